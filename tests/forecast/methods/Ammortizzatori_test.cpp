// The shock-absorber tables against a walk that follows the rules word by word (401-draw
// window read afresh for every wheel and draw, text keys sorted as text, the scales moved
// through lists of their texts), and a few tables worked by hand.
#include "ArchiviProva.h"

#include "forecast/methods/Ammortizzatori.h"

#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace forecast::ammortizzatori;

namespace prova_ammortizzatori_calcolo {

// Pads on the right or cuts, as resize works both ways: 7 in three places is the digit and two
// blanks.
std::string Sin(int v, std::size_t n) {
    std::string t = std::to_string(v);
    t.resize(n, ' ');
    return t;
}
std::string Des(int v, std::size_t n) {
    const std::string t = std::to_string(v);
    return std::string(n - std::min(n, t.size()), ' ') + t;
}
// Leading zeros make text order agree with number order, which the sorted keys depend on: 009
// comes before 010, while 9 would come after 10. The min keeps the unsigned difference from
// wrapping when the number is longer than n; it then stays whole.
std::string Zeri(int v, std::size_t n) {
    const std::string t = std::to_string(v);
    return std::string(n - std::min(n, t.size()), '0') + t;
}
// Blank fields have to read as 0 here, for the walk takes 0 in a scale to mean not filled yet.
int Val(const std::string& t) { return ValoreCampo(t.data(), t.size()); }

// One record as text, the rows as their 21 characters each.
struct TestoRecord {
    std::string testa;
    std::vector<std::string> righe; // 11
    std::string Unito() const {
        std::string s = testa;
        for (const auto& r : righe) s += r;
        return s;
    }
};

std::string Data(const common::RecordEstrazione& e) {
    return std::string(e.Data, 2) + "/" + std::string(e.Data + 2, 2) + "/" + std::string(e.Data + 4, 4);
}

// Builds the expected records in draw order, and the order matters: the scales of each are moved
// on from the record before it. For a draw it ranks the wheels by key, writes the rows, moves
// scale A and then scale B, and applies the completions last. The first record has no predecessor
// and starts with blank scales.
std::vector<TestoRecord> ParolaPerParola(const std::vector<common::RecordEstrazione>& a, const ParametriAmmortizzatori& p) {
    const int W = p.Ruote;
    std::vector<TestoRecord> out;
    for (int o = p.Primo; o <= p.Fino; ++o) {
        std::vector<std::string> chiavi;
        for (int w = 1; w <= W; ++w) {
            std::vector<int> c(91, 0);
            // Each list begins with a 0 in front of the outings, so that u[n][c[n]] is the last
            // one. A number not seen in the window gives that 0, hence a delay equal to the draw
            // number itself.
            std::vector<std::vector<int>> u(91, std::vector<int>(1, 0));
            // Both ends count, so a window of 40 reads 41 draws; those before the first are
            // skipped.
            for (int t = o - p.Finestra; t <= o; ++t) {
                if (t < 1) continue;
                for (int pos = 0; pos < 5; ++pos) {
                    const int n = a[static_cast<std::size_t>(t - 1)].Ruote[w - 1][pos];
                    // A zero ends the draw: numbers after it on that wheel are not counted either.
                    if (n == 0) break;
                    ++c[static_cast<std::size_t>(n)];
                    u[static_cast<std::size_t>(n)].push_back(t);
                }
            }
            int m = 0;
            std::vector<int> rit(91);
            for (int n = 1; n <= 90; ++n) {
                rit[static_cast<std::size_t>(n)] = o - u[static_cast<std::size_t>(n)][static_cast<std::size_t>(c[static_cast<std::size_t>(n)])];
                m = std::max(m, rit[static_cast<std::size_t>(n)]);
            }
            std::vector<int> cap;
            for (int n = 1; n <= 90; ++n)
                if (rit[static_cast<std::size_t>(n)] == m) cap.push_back(n);
            int rpd = 0;
            bool trovato = false;
            // Looks for the latest draw at which a number outside the leading group came out after
            // a gap longer than m - k, the delay the present leaders had k draws ago. With m at
            // 17, a number drawn now after 18 draws gives k = 0. If none is found, rpd stays 0.
            for (int k = 0; k <= p.Finestra && !trovato; ++k)
                for (int n = 1; n <= 90 && !trovato; ++n) {
                    // The leaders are left out because their own last outing is at k = m, where
                    // the limit has sunk to 0 and a gap of one draw would do.
                    if (std::find(cap.begin(), cap.end(), n) != cap.end()) continue;
                    const auto& un = u[static_cast<std::size_t>(n)];
                    // Stops at 2, since what stands before the first outing is the leading 0 and
                    // not a draw to measure a gap from.
                    for (int i = c[static_cast<std::size_t>(n)]; i >= 2 && !trovato; --i)
                        if (un[static_cast<std::size_t>(i)] == o - k &&
                            un[static_cast<std::size_t>(i)] - un[static_cast<std::size_t>(i - 1)] > m - k) {
                            rpd = k;
                            trovato = true;
                        }
                }
            // The key sorts by RPD, then delay, then wheel, in 3, 3 and 2 characters, with two
            // more for each leader. The delay is held at 999 because a fourth digit would shift
            // the fields after it.
            std::string chiave = Zeri(rpd, 3) + Zeri(std::min(m, 999), 3) + Zeri(w, 2);
            for (int n : cap) chiave += Des(n, 2);
            chiavi.push_back(chiave);
        }
        std::sort(chiavi.begin(), chiavi.end());
        TestoRecord r;
        r.testa = Data(a[static_cast<std::size_t>(o - 1)]) + Sin(o, 5) + "\r";
        std::vector<bool> uscito(12, false);
        for (int v = 1; v <= 11; ++v) {
            if (v > W) {
                r.righe.push_back(std::string(20, ' ') + "\r");
                continue;
            }
            // Reads the ascending keys from the end, so the largest RPD comes first and, among
            // equals, the longer delay and then the higher wheel number.
            const std::string& k = chiavi[static_cast<std::size_t>(W - v)];
            std::string riga = Sin(Val(k.substr(0, 3)), 3) + Sin(Val(k.substr(3, 3)), 3) + Des(Val(k.substr(6, 2)), 2);
            // Only four leaders fit in a row; the size test leaves blanks when the key has fewer.
            for (std::size_t e = 0; e < 4; ++e)
                riga += 8 + 2 * e + 2 <= k.size() ? Sin(Val(k.substr(8 + 2 * e, 2)), 2) : "  ";
            riga += "    \r";
            // RPD 0 marks the wheels that move the scales further down.
            if (Val(k.substr(0, 3)) == 0) uscito[static_cast<std::size_t>(Val(k.substr(6, 2)))] = true;
            r.righe.push_back(riga);
        }
        if (o > p.Primo) {
            const TestoRecord& P = out.back();
            auto scalaA = [](const std::string& riga) { return riga.substr(16, 2); };
            auto scalaB = [](const std::string& riga) { return riga.substr(18, 2); };
            // Fields not set by a scale keep the previous record's (the record buffer is reused).
            for (int v = 1; v <= W; ++v)
                r.righe[static_cast<std::size_t>(v - 1)].replace(16, 4, P.righe[static_cast<std::size_t>(v - 1)].substr(16, 4));
            // Gives each wheel its row in the previous record, because the scales hold those rows
            // and not wheel numbers.
            std::vector<int> posPrec(12, 0);
            for (int v = 1; v <= W; ++v) posPrec[static_cast<std::size_t>(Val(P.righe[static_cast<std::size_t>(v - 1)].substr(6, 2)))] = v;
            std::vector<std::string> lv, lstScalaA;
            int piene = 0;
            for (int v = 1; v <= W; ++v) {
                lv.push_back(scalaA(P.righe[static_cast<std::size_t>(v - 1)]));
                if (Val(lv.back()) > 0) ++piene;
            }
            lstScalaA = lv;
            std::vector<std::string> lstApp, lstAppB;
            for (int v = 1; v <= W; ++v) {
                const int uu = Val(r.righe[static_cast<std::size_t>(v - 1)].substr(6, 2));
                if (!uscito[static_cast<std::size_t>(uu)]) continue;
                const int pp = posPrec[static_cast<std::size_t>(uu)];
                // Takes the wheel's previous row out of the scale, or the first unfilled place
                // when it is not there, so that adding it at the end keeps W entries. On a blank
                // scale of ten, a wheel that stood in row 7 uses up one blank and leaves 7 at the
                // bottom.
                auto it = std::find_if(lv.begin(), lv.end(), [&](const std::string& t) { return Val(t) == pp; });
                if (it == lv.end()) it = std::find_if(lv.begin(), lv.end(), [](const std::string& t) { return Val(t) == 0; });
                if (it != lv.end()) lv.erase(it);
                lstApp.push_back(Des(pp, 2));
            }
            for (const auto& h : lstApp) {
                lv.push_back(h);
                for (std::size_t j = 0; j < lstScalaA.size(); ++j)
                    if (lstScalaA[j] == h) {
                        // Scale B records where in the previous scale A the value stood, counted
                        // from 1.
                        lstAppB.push_back(Des(static_cast<int>(j + 1), 2));
                        break;
                    }
            }
            // When there was nothing to remove the list has outgrown W, and the values copied from
            // the previous record stay.
            if (static_cast<int>(lv.size()) == W)
                for (int v = 1; v <= W; ++v) r.righe[static_cast<std::size_t>(v - 1)].replace(16, 2, lv[static_cast<std::size_t>(v - 1)]);
            // Scale B stands still until scale A of the previous record is filled in every row.
            if (piene == W) {
                std::vector<std::string> lvB;
                for (int v = 1; v <= W; ++v) lvB.push_back(scalaB(P.righe[static_cast<std::size_t>(v - 1)]));
                if (!lstAppB.empty()) {
                    for (const auto& h : lstAppB) {
                        auto it = std::find(lvB.begin(), lvB.end(), h);
                        // A place not found in scale B pushes out the first entry instead, so the
                        // length holds once the new ones are added at the end.
                        if (it == lvB.end()) it = lvB.begin();
                        lvB.erase(it);
                    }
                    for (const auto& h : lstAppB) lvB.push_back(h);
                }
                if (static_cast<int>(lvB.size()) == W)
                    for (int v = 1; v <= W; ++v) r.righe[static_cast<std::size_t>(v - 1)].replace(18, 2, lvB[static_cast<std::size_t>(v - 1)]);
            }
        }
        // A completion may fill only the top row, and only while that row is blank and the value
        // is in none of the others: {60, false, 7} then puts 7 in scale A of draw 60. Coming after
        // the moves, it still reaches the next record, which starts from this one.
        for (const Completamento& c : p.Completamenti) {
            if (c.Estrazione != o) continue;
            const std::size_t at = c.ScalaB ? 18 : 16;
            bool presente = false;
            for (int v = 2; v <= W; ++v) presente = presente || Val(r.righe[static_cast<std::size_t>(v - 1)].substr(at, 2)) == c.Valore;
            if (Val(r.righe[0].substr(at, 2)) == 0 && !presente) r.righe[0].replace(at, 2, Des(c.Valore, 2));
        }
        out.push_back(r);
    }
    return out;
}

std::string Testo(const RecordAmmortizzatori& r) { return std::string(Bytes(r)); }

TEST(AmmortizzatoriCalcolo, RecordsMatchTheWordByWordWalkOnRandomArchives) {
    struct Caso {
        int ruote;
        unsigned seme;
        int primo, fino, finestra;
        std::vector<Completamento> completamenti;
    };
    // Short windows make capolista outings frequent, so both scales fill and move; the
    // full window checks the real reach; one completion fires where the walk says it may.
    const std::vector<Caso> casi{
        {10, 3, 30, 420, 25, {{60, false, 7}, {90, true, 4}}},
        {11, 5, 40, 400, 30, {{45, false, 3}, {120, true, 7}}},
        {10, 8, 405, 440, 400, {}},
    };
    for (const Caso& k : casi) {
        auto a = prova::ArchivioCasuale(k.fino, "03/01/2006", k.seme);
        // A wheel with a blank draw and one with numbers missing after a position.
        a[20].Ruote[2][0] = 0;
        a[33].Ruote[4][3] = 0;
        ParametriAmmortizzatori p;
        p.Ruote = k.ruote;
        p.Primo = k.primo;
        p.Fino = k.fino;
        p.Finestra = k.finestra;
        p.Completamenti = k.completamenti;
        const auto atteso = ParolaPerParola(a, p);
        const auto r = CalcolaAmmortizzatori(a, p);
        ASSERT_EQ(r.Record.size(), atteso.size());
        EXPECT_FALSE(r.Fermato);
        EXPECT_EQ(r.Raggiunta, k.fino);
        int riempite = 0;
        for (std::size_t i = 0; i < atteso.size(); ++i) {
            ASSERT_EQ(Testo(r.Record[i]), atteso[i].Unito()) << "wheels " << k.ruote << " draw " << k.primo + static_cast<int>(i);
            if (Valore(r.Record[i].Posizioni[0].ScalaB) > 0) ++riempite;
        }
        if (k.finestra < 100) {
            EXPECT_GT(riempite, 0) << "scale B never filled: the walk proved little";
        }
    }
}

TEST(AmmortizzatoriCalcolo, ANumberAbsentFromTheWindowCapsTheDelayAndKeepsTheFourSmallestTies) {
    // Nazionale is not drawn before draw 1000: at draw 1003 only 20 of its numbers came out,
    // the others absent from its four draws. Bari draws only numbers 1 to 20 in turn.
    auto a = prova::ArchivioCasuale(1003, "03/01/2006", 11);
    for (int t = 1; t < 1000; ++t) std::memset(a[static_cast<std::size_t>(t - 1)].Ruote[10], 0, 5);
    // t % 16 + q + 1 is at most 15 + 4 + 1 = 20, so 21 and above never come out on this wheel and
    // their delay is the full 1003 draws.
    for (int t = 1; t <= 1003; ++t)
        for (int q = 0; q < 5; ++q) a[static_cast<std::size_t>(t - 1)].Ruote[0][q] = static_cast<std::uint8_t>(t % 16 + q + 1);
    ParametriAmmortizzatori p;
    p.Ruote = 11;
    p.Primo = 1003;
    p.Fino = 1003;
    const auto r = CalcolaAmmortizzatori(a, p);
    ASSERT_EQ(r.Record.size(), 1u);
    const RigaAmmortizzatori *nz = nullptr, *ba = nullptr;
    for (const auto& riga : r.Record[0].Posizioni) {
        if (Valore(riga.NumeroRuota) == 11) nz = &riga;
        if (Valore(riga.NumeroRuota) == 1) ba = &riga;
    }
    ASSERT_NE(nz, nullptr);
    ASSERT_NE(ba, nullptr);
    EXPECT_EQ(std::string(ba->RitardoCronologico, 3), "999") << "1003 draws without 21, in three figures";
    EXPECT_EQ(std::string(nz->RitardoCronologico, 3), "4  ") << "the draws before Nazionale began are none of its draws";
    EXPECT_EQ(std::string(nz->RPD, 3), "0  ");
    // The smallest numbers not drawn in the four Nazionale draws, ascending.
    std::vector<int> assenti;
    for (int n = 1; n <= 90 && assenti.size() < 4; ++n) {
        bool uscito = false;
        for (int t = 1000; t <= 1003; ++t)
            for (int x : a[static_cast<std::size_t>(t - 1)].Ruote[10]) uscito = uscito || x == n;
        if (!uscito) assenti.push_back(n);
    }
    std::string numeri;
    for (int n : assenti) numeri += Sin(n, 2);
    EXPECT_EQ(std::string(&nz->NumeriCapolista[0][0], 8), numeri);
    EXPECT_EQ(nz->Fine, '\r');
}

// Every wheel draws the same five numbers in turn, so every delay is known by hand: in a
// 90-number cycle of 18 draws, numbers 5t-4 .. 5t come out at draw t (mod 18).
TEST(AmmortizzatoriCalcolo, EqualWheelsRankByWheelIndexAndTheLayoutIsByteExact) {
    std::vector<common::RecordEstrazione> a;
    for (int t = 1; t <= 60; ++t) {
        const int b = ((t - 1) % 18) * 5;
        a.push_back(prova::EstrazioneUguale("0" + std::to_string(1 + t % 9) + "/01/2001", {b + 1, b + 2, b + 3, b + 4, b + 5}, t));
    }
    ParametriAmmortizzatori p;
    p.Ruote = 10;
    p.Primo = 50;
    p.Fino = 50;
    p.Finestra = 40;
    const auto r = CalcolaAmmortizzatori(a, p);
    ASSERT_EQ(r.Record.size(), 1u);
    // Draw 50 drew 66..70 ((50 - 1) mod 18 = 13). The five numbers of draw 51's turn, 71..75,
    // last came out at draw 33: delay 17, and only the smallest four fit the row. Draw 50's
    // numbers came out after 18 draws, longer than 17: RPD 0.
    std::string atteso = std::string(a[49].Data, 2) + "/" + std::string(a[49].Data + 2, 2) + "/" +
                         std::string(a[49].Data + 4, 4) + "50   \r";
    // The keys differ only in the wheel, so the wheel alone decides and 10 comes first. The scales
    // are blank because draw 50 is the first record calculated.
    for (int w = 10; w >= 1; --w) atteso += "0  17 " + Des(w, 2) + "71727374" + "    \r";
    // With ten wheels the eleventh row is still there, blank, so the record keeps its length.
    atteso += std::string(20, ' ') + "\r";
    EXPECT_EQ(Testo(r.Record[0]), atteso);
}

TEST(AmmortizzatoriCalcolo, AStopKeepsTheDrawsBeforeItAndFillerHasBlankRows) {
    const auto a = prova::ArchivioCasuale(80, "03/01/2006", 2);
    ParametriAmmortizzatori p;
    p.Primo = 40;
    p.Fino = 80;
    p.Finestra = 20;
    const auto intero = CalcolaAmmortizzatori(a, p);
    // The draw for which this answers true is not calculated: 40 to 54 are 15 records. They must
    // equal those of the full run, because nothing in a record depends on later draws.
    p.Stop = [](std::int32_t o) { return o == 55; };
    const auto fermato = CalcolaAmmortizzatori(a, p);
    EXPECT_TRUE(fermato.Fermato);
    EXPECT_EQ(fermato.Raggiunta, 54);
    ASSERT_EQ(fermato.Record.size(), 15u);
    for (std::size_t i = 0; i < fermato.Record.size(); ++i) EXPECT_EQ(Testo(fermato.Record[i]), Testo(intero.Record[i]));

    const std::string riempitivo = Testo(RecordRiempitivo(a, 7));
    EXPECT_EQ(riempitivo.substr(0, 16), DataDi(a, 7) + "7    \r");
    // Row v starts at 16 + 21 v, after ten characters of date, five of draw number and the
    // carriage return.
    for (int v = 0; v < 11; ++v) EXPECT_EQ(riempitivo.substr(16 + 21 * static_cast<std::size_t>(v), 21), std::string(20, ' ') + "\r");
}

} // namespace prova_ammortizzatori_calcolo

// The precursors of the 90 numbers in the three games on small archives worked by hand:
// ranks, positions, restrictions, look-backs cut by a wheel not drawn, the 10eLotto and
// SuperEnalotto draws and the forecast; literal walks of the rule on random archives; the
// SuperEnalotto window driven through its calculation, sentence, report and printout.
#include "GiochiProva.h"
#include "PrecursoriProva.h"
#include "RigheStampate.h"

#include "common/Deriva10eLotto.h"
#include "stats/games/Precursori.h"
#include "stats/games/frmPrecursoriSuperEnalotto.h"
#include "support/ColonneLista.h"
#include "vb/vb.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <sstream>

using stats::CalcolaPrecursori;
using stats::ParametriPrecursori;
using prova::Estrazione;
using prova::Ruota;

namespace {

using precursoriprova::Cinque;

ParametriPrecursori Parametri(std::int32_t fine, std::int32_t n) {
    ParametriPrecursori p;
    p.Periodo.Inizio = 1;
    p.Periodo.Fine = fine;
    p.Estrazioni = n;
    return p;
}

// The ranks of a number as "number:count" texts.
std::vector<std::string> Ranghi(const stats::RisultatoPrecursori& r, int n) {
    std::vector<std::string> out;
    for (std::size_t k = 1; k <= 5; ++k) {
        const auto& x = r.Precursori[static_cast<std::size_t>(n)][k];
        out.push_back(std::to_string(x.Numero) + ":" + std::to_string(x.Conteggio));
    }
    return out;
}

std::vector<std::string> Previsione(const stats::RisultatoPrecursori& r) {
    std::vector<std::string> out;
    for (const auto& a : r.Previsione) out.push_back(std::to_string(a.Numero) + ":" + std::to_string(a.Punteggio));
    return out;
}

using V = std::vector<std::string>;

TEST(Precursori, RanksScoresAndForecastOfTheHandWorkedWheel) {
    const auto a = Cinque();
    const auto r = CalcolaPrecursori(a, {}, Parametri(5, 1));
    ASSERT_EQ(r.Numeri.size(), 90u);
    // 1 came out in draws 1, 3 and 5: nothing before draw 1, then draws 2 and 4; 6 twice.
    EXPECT_EQ(Ranghi(r, 1), (V{"6:2", "2:1", "7:1", "8:1", "9:1"}));
    EXPECT_EQ(Ranghi(r, 6), (V{"1:2", "2:1", "3:1", "4:1", "5:1"}));
    EXPECT_EQ(Ranghi(r, 3), (V{"0:0", "0:0", "0:0", "0:0", "0:0"})); // only in the first draw
    EXPECT_EQ(Ranghi(r, 90), (V{"0:0", "0:0", "0:0", "0:0", "0:0"}));
    for (int n : {1, 7, 20, 21, 22}) EXPECT_EQ(r.PresenzeRecenti[static_cast<std::size_t>(n)], 1);
    // 6 scores 2 (1 twice before it, present once now), above two thirds of the best; then
    // the whole level 1, as fewer than five are listed; 1 and 7 came out and are left out.
    EXPECT_EQ(r.PunteggioMassimo, 2);
    EXPECT_EQ(Previsione(r), (V{"6:2", "2:1", "8:1", "9:1", "10:1", "11:1", "12:1", "13:1", "14:1", "15:1", "16:1",
                                "17:1"}));
}

TEST(Precursori, OverlappingLookBacksCountEachOutingAndTheNumberItself) {
    // N = 2: 1's outings in draws 3 and 5 both reach back over draw... 3 sees 2 and 1, 5 sees 4 and 3.
    const auto r = CalcolaPrecursori(Cinque(), {}, Parametri(5, 2));
    EXPECT_EQ(Ranghi(r, 1), (V{"1:2", "2:2", "6:2", "3:1", "4:1"}));
    // The two latest draws make the recent presences.
    EXPECT_EQ(r.PresenzeRecenti[2], 1);
    EXPECT_EQ(r.PresenzeRecenti[1], 1);
}

TEST(Precursori, DeterminedPositionsRestrictTheOutingsOnly) {
    auto p = Parametri(5, 1);
    p.Posizioni = {false, false, true, false, false, false};
    const auto r = CalcolaPrecursori(Cinque(), {}, p);
    // 6 stands second only in draw 4: its look-back is draw 3, all five positions.
    EXPECT_EQ(Ranghi(r, 6), (V{"1:1", "11:1", "12:1", "13:1", "14:1"}));
    // 1 never stands second.
    EXPECT_EQ(Ranghi(r, 1)[0], "0:0");
}

TEST(Precursori, ExcludedNumbersHaveNoRowAreNeverCountedNorAnnounced) {
    auto p = Parametri(5, 1);
    p.Filtro.Numeri[6] = false;
    const auto r = CalcolaPrecursori(Cinque(), {}, p);
    EXPECT_EQ(r.Numeri.size(), 89u);
    EXPECT_EQ(Ranghi(r, 1), (V{"2:1", "7:1", "8:1", "9:1", "10:1"}));
    for (const auto& x : r.Previsione) EXPECT_NE(x.Numero, 6);
}

TEST(Precursori, AWheelNotDrawnEndsTheLookBack) {
    // Nazionale: drawn in draws 1 and 3, not in draw 2; 1 comes out in draw 3.
    std::vector<common::RecordEstrazione> a;
    for (const auto& [data, nz] : std::vector<std::pair<const char*, Ruota>>{
             {"05/01/2021", {50, 51, 52, 53, 54}}, {"07/01/2021", {0, 0, 0, 0, 0}}, {"09/01/2021", {1, 2, 3, 4, 5}}}) {
        auto e = Estrazione(data);
        for (std::size_t q = 0; q < 5; ++q) e.Ruote[10][q] = static_cast<std::uint8_t>(nz[q]);
        a.push_back(e);
    }
    auto p = Parametri(3, 2);
    p.Ruota = 11;
    const auto r = CalcolaPrecursori(a, {}, p);
    EXPECT_EQ(Ranghi(r, 1)[0], "0:0");
    // Draw 2 is not an outing of anything either; the two latest draws still count it.
    EXPECT_EQ(r.PresenzeRecenti[1], 1);
    EXPECT_EQ(r.PresenzeRecenti[50], 0);
}

TEST(Precursori, AReversedPeriodFindsNoOutingButReadsItsEndDraw) {
    auto p = Parametri(2, 1);
    p.Periodo.Inizio = 4;
    const auto r = CalcolaPrecursori(Cinque(), {}, p);
    for (int n = 1; n <= 90; ++n) EXPECT_EQ(Ranghi(r, n)[0], "0:0");
    EXPECT_EQ(r.PresenzeRecenti[6], 1);
    EXPECT_TRUE(r.Previsione.empty());
}

// A Lotto draw whose ten regional wheels give the twenty numbers primo..primo+19 as their
// first two numbers; with vuota Bari's first number is missing, so no 10eLotto draw.
common::RecordEstrazione Dieci(const char* data, int primo, bool vuota = false) {
    auto e = Estrazione(data);
    for (std::size_t w = 0; w < 10; ++w) {
        const Ruota r{primo + 2 * static_cast<int>(w), primo + 2 * static_cast<int>(w) + 1, 81, 82, 83};
        for (std::size_t q = 0; q < 5; ++q) e.Ruote[w][q] = static_cast<std::uint8_t>(r[q]);
    }
    if (vuota) e.Ruote[0][0] = 0;
    return e;
}

TEST(Precursori, TenELottoReadsTheTwentyDerivedNumbersAndSkipsUnderivableDraws) {
    const std::vector<common::RecordEstrazione> a{Dieci("05/01/2021", 1), Dieci("07/01/2021", 21),
                                                  Dieci("09/01/2021", 41, true), Dieci("12/01/2021", 1)};
    auto p = Parametri(4, 1);
    p.Gioco = common::Gioco10eLotto;
    const auto r = CalcolaPrecursori(a, {}, p);
    // 1's second outing looks back past the underivable draw 3 to draw 2.
    EXPECT_EQ(Ranghi(r, 1), (V{"21:1", "22:1", "23:1", "24:1", "25:1"}));
    EXPECT_EQ(Ranghi(r, 41)[0], "0:0");
    // Draw 4 is the recent draw: its twenty numbers are present, 21 to 40 each score 5.
    EXPECT_EQ(r.PresenzeRecenti[20], 1);
    ASSERT_EQ(r.Previsione.size(), 20u);
    EXPECT_EQ(r.Previsione.front().Numero, 21);
    EXPECT_EQ(r.Previsione.front().Punteggio, 5);
    EXPECT_EQ(r.Previsione.back().Numero, 40);
}

TEST(Precursori, ForecastSentenceTakesItsOneDrawForm) {
    EXPECT_EQ(stats::FrasePrevisione(1, "14/01/2021"),
              "I numeri sopra esposti hanno maggiore probabilità di sortita nell'estrazione successiva al 14/01/2021");
    EXPECT_EQ(stats::FrasePrevisione(3, "14/01/2021"),
              "I numeri sopra esposti hanno maggiore probabilità di sortita nei 3 colpi successivi al 14/01/2021");
}

// --- The precursors walked number by number, draw by draw, as the rule reads ------------

struct PrecursoriLetterali {
    std::array<std::array<stats::Precursore, 6>, 91> Precursori{};
    std::array<std::int32_t, 91> Presenze{};
    std::array<std::int64_t, 91> Punteggio{};
    std::vector<std::string> Previsione;
};

// The numbers of draw d as the walk reads them: the wheel's five in order (0 where missing)
// or the twenty derived ones; false when the draw is refused or cannot be derived.
bool NumeriLetterali(const std::vector<common::RecordEstrazione>& a, const ParametriPrecursori& p, std::int32_t d,
                     std::vector<std::int32_t>& out) {
    const auto& r = a[static_cast<std::size_t>(d - 1)];
    out.clear();
    if (!p.Filtro.ValidaEstrazione(std::string_view(r.Data, 8), r.GiornoSettimana)) return false;
    if (p.Gioco == common::Gioco10eLotto) {
        std::array<std::int32_t, 21> venti{};
        if (common::Deriva10eLotto(r, venti) < 0) return false;
        out.assign(venti.begin() + 1, venti.end());
    } else {
        for (std::size_t q = 0; q < 5; ++q) out.push_back(r.Ruote[static_cast<std::size_t>(p.Ruota - 1)][q]);
    }
    return true;
}

PrecursoriLetterali CamminoLetterale(const std::vector<common::RecordEstrazione>& a, const ParametriPrecursori& p) {
    PrecursoriLetterali r;
    const std::int32_t da = p.Periodo.Inizio, fino = p.Periodo.Fine, N = p.Estrazioni;
    std::vector<std::int32_t> numeri, indietro;
    for (std::int32_t n = 1; n <= 90; ++n) {
        if (!p.Filtro.NumeroConsentito(n)) continue;
        std::array<std::int32_t, 91> conta{};
        std::int32_t massimo = 0;
        for (std::int32_t d = fino; d >= da; --d) {
            if (!NumeriLetterali(a, p, d, numeri)) continue;
            bool uscita = false, manca = false;
            for (std::size_t q = 0; q < numeri.size(); ++q) {
                if (p.Gioco != common::Gioco10eLotto && !p.Posizioni[q + 1]) continue;
                if (numeri[q] == 0) manca = true;
                if (numeri[q] == n) uscita = true;
            }
            if (manca || !uscita) continue;
            std::int32_t k = 0;
            for (std::int32_t e = d - 1; k < N && e >= da; --e) {
                if (!NumeriLetterali(a, p, e, indietro)) continue;
                bool fine = false;
                for (std::int32_t v : indietro) {
                    if (v == 0) {
                        fine = true;
                        break;
                    }
                    if (p.Filtro.NumeroConsentito(v)) massimo = std::max(massimo, ++conta[static_cast<std::size_t>(v)]);
                }
                if (fine) break;
                ++k;
            }
        }
        std::size_t rango = 1;
        for (std::int32_t livello = massimo; livello >= 1 && rango <= 5; --livello)
            for (std::int32_t x = 1; x <= 90 && rango <= 5; ++x)
                if (p.Filtro.NumeroConsentito(x) && conta[static_cast<std::size_t>(x)] == livello)
                    r.Precursori[static_cast<std::size_t>(n)][rango++] = {x, livello};
    }
    std::int32_t d = fino, k = 0;
    do {
        if (k >= N) break;
        if (NumeriLetterali(a, p, d, numeri)) {
            for (std::int32_t v : numeri)
                if (v != 0 && (p.Gioco == common::Gioco10eLotto || p.Filtro.NumeroConsentito(v))) ++r.Presenze[static_cast<std::size_t>(v)];
            ++k;
        }
        --d;
    } while (d >= da && d >= 1);
    std::int64_t migliore = 0;
    for (std::size_t m = 1; m <= 90; ++m) {
        for (std::size_t q = 1; q <= 5; ++q) {
            const auto& x = r.Precursori[m][q];
            if (x.Numero > 0 && r.Presenze[static_cast<std::size_t>(x.Numero)] > 0)
                r.Punteggio[m] += std::int64_t{x.Conteggio} * r.Presenze[static_cast<std::size_t>(x.Numero)];
        }
        migliore = std::max(migliore, r.Punteggio[m]);
    }
    std::size_t elencati = 0;
    for (std::int64_t livello = migliore; livello >= 1; --livello) {
        if (!(static_cast<double>(livello) > static_cast<double>(migliore) / 1.5 || elencati < 5)) continue;
        for (std::size_t m = 1; m <= 90; ++m)
            if (r.Presenze[m] == 0 && r.Punteggio[m] == livello) {
                r.Previsione.push_back(std::to_string(m) + ":" + std::to_string(livello));
                ++elencati;
            }
    }
    return r;
}

TEST(Precursori, AgreeWithTheWalkNumberByNumberOnRandomArchives) {
    struct Caso {
        std::int32_t inizio, fine, n, ruota;
        bool dieci, posizioni, restrizioni;
    };
    const Caso casi[] = {
        {1, 260, 1, 1, false, false, false},  {40, 260, 3, 1, false, true, true},  {1, 200, 7, 11, false, false, true},
        {100, 180, 15, 11, false, true, false}, {150, 140, 2, 1, false, false, false}, {1, 260, 4, 3, false, true, false},
        {1, 260, 2, 1, true, false, true},
        {120, 250, 9, 1, true, false, false},
    };
    auto a = prova::ArchivioCasuale(260, "02/01/2001", 11);
    std::mt19937 gen(5);
    for (std::size_t d = 0; d < a.size(); ++d) {
        // Nazionale begins at draw 60; now and then Bari, Cagliari or a regional first number is missing.
        if (d < 60) std::fill(std::begin(a[d].Ruote[10]), std::end(a[d].Ruote[10]), std::uint8_t{0});
        if (gen() % 23 == 0) std::fill(std::begin(a[d].Ruote[0]), std::end(a[d].Ruote[0]), std::uint8_t{0});
        if (gen() % 31 == 0) a[d].Ruote[2][0] = 0;
        // A few numbers come out far more often, so that counts and scores tie and differ.
        if (gen() % 3 == 0) a[d].Ruote[0][gen() % 5] = static_cast<std::uint8_t>(gen() % 2 ? 7 : 77);
    }
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::to_string(c.inizio) + "-" + std::to_string(c.fine) + " N " + std::to_string(c.n) + " ruota " +
                     std::to_string(c.ruota) + (c.dieci ? " 10eLotto" : ""));
        ParametriPrecursori p = Parametri(c.fine, c.n);
        p.Periodo.Inizio = c.inizio;
        p.Ruota = c.ruota;
        p.Gioco = c.dieci ? common::Gioco10eLotto : common::GiocoLotto;
        if (c.posizioni) p.Posizioni = {false, true, false, true, false, false};
        if (c.restrizioni) {
            for (int n : {7, 13, 45, 90}) p.Filtro.Numeri[static_cast<std::size_t>(n)] = false;
            p.Filtro.Estrazioni.Attivo = true;
            p.Filtro.Estrazioni.Giorno.fill(true);
            for (auto& mese : p.Filtro.Estrazioni.GiornoMese) mese.fill(true);
            for (auto& mese : p.Filtro.Estrazioni.GiornoMese)
                for (std::size_t g = 10; g <= 16; ++g) mese[g] = false;
        }
        const auto atteso = CamminoLetterale(a, p);
        const auto r = CalcolaPrecursori(a, {}, p);
        for (int n = 1; n <= 90; ++n) {
            std::vector<std::string> v;
            for (std::size_t k = 1; k <= 5; ++k) {
                const auto& x = atteso.Precursori[static_cast<std::size_t>(n)][k];
                v.push_back(std::to_string(x.Numero) + ":" + std::to_string(x.Conteggio));
            }
            EXPECT_EQ(Ranghi(r, n), v) << n;
        }
        EXPECT_EQ(r.PresenzeRecenti, atteso.Presenze);
        EXPECT_EQ(r.Punteggio, atteso.Punteggio);
        EXPECT_EQ(Previsione(r), atteso.Previsione);
    }
}

// --- SuperEnalotto ---------------------------------------------------------------------


bool Usabile(const common::RecordSuperEnalotto& r) {
    return std::none_of(r.Numeri, r.Numeri + 6, [](std::uint8_t x) { return x == 0; });
}

// The SuperEnalotto rule walked as it reads: its recent presences are the latest usable
// draws of the period only, none when the period is reversed.
TEST(Precursori, SlotsScoresAndProposalsMatchALiteralWalk) {
    struct Caso {
        std::int32_t inizio, fine;
        int n;
    };
    for (unsigned seme : {1u, 6u}) {
        const auto d = giochiprova::SuperCasuale(120, 30, seme, true);
        for (const Caso& caso : {Caso{3, 118, 1}, Caso{3, 118, 4}, Caso{40, 120, 15}, Caso{90, 30, 2}}) {
            const int n = caso.n;
            stats::ParametriPrecursori p;
            p.Periodo.Inizio = caso.inizio;
            p.Periodo.Fine = caso.fine;
            p.Estrazioni = n;
            p.Gioco = common::GiocoSuperEnalotto;
            p.Filtro.Numeri[7] = false;
            const auto r = stats::CalcolaPrecursori({}, d, p);
            std::array<std::int64_t, 91> presenze{};
            int lette = 0;
            for (int i = p.Periodo.Fine; i >= p.Periodo.Inizio && lette < n; --i) {
                const auto& e = d[static_cast<std::size_t>(i - 1)];
                if (!Usabile(e)) continue;
                ++lette;
                for (std::uint8_t y : e.Numeri) ++presenze[y];
            }
            for (std::size_t y = 1; y <= 90; ++y) EXPECT_EQ(r.PresenzeRecenti[y], presenze[y]) << y;
            std::array<std::int64_t, 91> punteggi{};
            for (int x = 1; x <= 90; ++x) {
                EXPECT_EQ(std::count(r.Numeri.begin(), r.Numeri.end(), x), x != 7 ? 1 : 0);
                if (x == 7) continue;
                std::array<int, 91> conta{};
                for (int i = p.Periodo.Fine; i >= p.Periodo.Inizio; --i) {
                    const auto& e = d[static_cast<std::size_t>(i - 1)];
                    if (!Usabile(e) || std::count(e.Numeri, e.Numeri + 6, x) == 0) continue;
                    int prese = 0;
                    for (int j = i - 1; j >= p.Periodo.Inizio && prese < n; --j) {
                        const auto& q = d[static_cast<std::size_t>(j - 1)];
                        if (!Usabile(q)) continue;
                        ++prese;
                        for (std::uint8_t y : q.Numeri)
                            if (y != 7) ++conta[y];
                    }
                }
                int slot = 0;
                const int massima = *std::max_element(conta.begin(), conta.end());
                for (int livello = massima; livello >= 1 && slot < 5; --livello)
                    for (int y = 1; y <= 90 && slot < 5; ++y)
                        if (conta[static_cast<std::size_t>(y)] == livello) {
                            const auto& s = r.Precursori[static_cast<std::size_t>(x)][static_cast<std::size_t>(++slot)];
                            EXPECT_EQ(s.Numero, y) << "x " << x;
                            EXPECT_EQ(s.Conteggio, livello) << "x " << x;
                            punteggi[static_cast<std::size_t>(x)] += presenze[static_cast<std::size_t>(y)] * livello;
                        }
                EXPECT_EQ(r.Punteggio[static_cast<std::size_t>(x)], punteggi[static_cast<std::size_t>(x)]);
            }
            const std::int64_t massimo = *std::max_element(punteggi.begin(), punteggi.end());
            std::vector<std::pair<int, std::int64_t>> attesi;
            for (std::int64_t l = massimo; l >= 1; --l) {
                if (!(static_cast<double>(l) > static_cast<double>(massimo) / 1.5 || attesi.size() < 5)) continue;
                for (int e = 1; e <= 90; ++e)
                    if (punteggi[static_cast<std::size_t>(e)] == l && presenze[static_cast<std::size_t>(e)] == 0)
                        attesi.emplace_back(e, l);
            }
            std::vector<std::pair<int, std::int64_t>> proposti;
            for (const auto& a : r.Previsione) proposti.emplace_back(a.Numero, a.Punteggio);
            EXPECT_EQ(proposti, attesi) << "seed " << seme << " n " << n;
        }
    }
}

class PrecursoriFinestra : public giochiprova::Cartella {
protected:
    void SetUp() override {
        giochiprova::Cartella::SetUp();
        SuperEnalotto(giochiprova::SeiEstrazioni());
        Gioca(common::GiocoSuperEnalotto);
    }
    stats::frmPrecursoriSuperEnalotto& f() { return ui::form<stats::frmPrecursoriSuperEnalotto>(); }
};

TEST_F(PrecursoriFinestra, ListsSentenceReportAndPrintout) {
    Esegui("open frmPrecursoriSuperEnalotto\nset frmPrecursoriSuperEnalotto.DTPickerDa 02/01/2020\n"
           "set frmPrecursoriSuperEnalotto.DTPickerA 14/01/2020\nclick frmPrecursoriSuperEnalotto.cmdCalcola\n");
    EXPECT_EQ(f().cboNumeroEstrazioni.Text(), "1");
    ASSERT_EQ(f().ListView[0].Count(), 90);
    // 1 came out in the 2nd and 5th usable draws: the draws before them hold 1 to 6 and 2, 30 to 34.
    const auto& uno = f().ListView[0].Item(1);
    EXPECT_EQ(uno.Text(), "    1");
    EXPECT_EQ(testsupport::Cella(f().ListView[0], 1, "1"), "  2");
    EXPECT_EQ(testsupport::Cella(f().ListView[0], 1, "2"), "  1");
    EXPECT_EQ(f().Label5.Caption(),
              "I numeri sopra esposti hanno maggiore probabilità di sortita nell'estrazione successiva al 14/01/2020");
    ASSERT_GT(f().ListView[1].Count(), 0);
    // 1 came out in the last usable draw: the numbers it preceded (10 to 14, 20 to 25) are proposed.
    EXPECT_EQ(f().ListView[1].Item(1).Text(), "    10");
    EXPECT_EQ(f().ListView[1].Count(), 11);

    // The report takes the rows as listed, whatever the cells show afterwards.
    f().ListView[0].Item(1).SetSubItem(testsupport::Colonna(f().ListView[0], "1"), "99");
    f().ListView[1].Item(1).SetSubItem(testsupport::Colonna(f().ListView[1], "Valore precursori"), "99");
    const auto file = dir / "prec.txt";
    Esegui("answer save " + file.string() + "\nclick frmPrecursoriSuperEnalotto.cmdPrintToFile\n");
    EXPECT_EQ(platform.EventsOf("ShowSave").at(0).args.at(2), "Numeri_precursori_Superenalotto");
    const auto linee = giochiprova::Linee(file);
    ASSERT_EQ(linee.size(), 11u + 90u);
    EXPECT_EQ(linee[11].substr(0, 42), "          1     2    1    3    4    5     ");
    EXPECT_EQ(linee[11].substr(43), "10    (Precursori :    1)  ");
    EXPECT_EQ(linee.back().size(), 40u);

    Esegui("answer printer 2\nclick frmPrecursoriSuperEnalotto.cmdStampa\nclick frmPrecursoriSuperEnalotto.cmdHelp\n");
    ASSERT_EQ(platform.Documents().size(), 2u) << "each copy a document";
    EXPECT_EQ(platform.Documents()[0].Pages.size(), 2u);
    EXPECT_EQ(platform.EventsOf("Help").at(0).args.at(1), "4170");
}

// Esc stops the count: the inputs are off while it runs, both lists and the sentence stay
// empty, the inputs come back, and the next count lists the same rows.
TEST_F(PrecursoriFinestra, EscStopsTheCountAndItListsNothing) {
    const std::string calcola = "click frmPrecursoriSuperEnalotto.cmdCalcola\n";
    Esegui("open frmPrecursoriSuperEnalotto\nset frmPrecursoriSuperEnalotto.DTPickerDa 02/01/2020\n"
           "set frmPrecursoriSuperEnalotto.DTPickerA 14/01/2020\n" + calcola);
    const auto precursori = f().ListView[0].Dump(), proposti = f().ListView[1].Dump();
    const std::string frase = f().Label5.Caption();
    const std::string durante = Esegui("during-yield dump frmPrecursoriSuperEnalotto.cmdCalcola enabled\n"
                                       "during-yield dump frmPrecursoriSuperEnalotto.cboNumeroEstrazioni enabled\n"
                                       "during-yield esc\n" + calcola);
    EXPECT_EQ(durante, "False\nFalse\n");
    EXPECT_EQ(f().ListView[0].Count(), 0);
    EXPECT_EQ(f().ListView[1].Count(), 0);
    EXPECT_EQ(f().Label5.Caption(), "");
    EXPECT_TRUE(f().cmdCalcola.Enabled());
    Esegui(calcola);
    EXPECT_EQ(f().ListView[0].Dump(), precursori);
    EXPECT_EQ(f().ListView[1].Dump(), proposti);
    EXPECT_EQ(f().Label5.Caption(), frase);
}

} // namespace

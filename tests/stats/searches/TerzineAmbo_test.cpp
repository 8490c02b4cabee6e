// The terzine searches against a walk that follows every triple at every draw as the
// analysis is described (delays aged one by one), on random archives; and a few cases
// worked by hand.
#include "ArchiviProva.h"
#include "SceltaProva.h"

#include "stats/searches/TerzineAmbo.h"
#include "vb/vb.h"

#include <algorithm>
#include <random>
#include <string_view>

using common::RecordEstrazione;
using prova::Estrazione;
using sceltaprova::Ruote;
using stats::AnalisiTerzine;

namespace {

struct Terzina {
    int a, b, c;
};
const std::vector<Terzina>& Tutte() {
    static const std::vector<Terzina> v = [] {
        std::vector<Terzina> t;
        for (int a = 1; a <= 88; ++a)
            for (int b = a + 1; b <= 89; ++b)
                for (int c = b + 1; c <= 90; ++c) t.push_back({a, b, c});
        return t;
    }();
    return v;
}
std::string Allineata(const Terzina& t) {
    return vb::ADestra(t.a, 2) + "." + vb::ADestra(t.b, 2) + "." + vb::ADestra(t.c, 2);
}
std::string Semplice(const Terzina& t) {
    return std::to_string(t.a) + "." + std::to_string(t.b) + "." + std::to_string(t.c);
}
std::string Data(const std::vector<RecordEstrazione>& arch, std::int32_t n) {
    const char* d =
        arch[static_cast<std::size_t>(std::clamp<std::int32_t>(n, 1, static_cast<std::int32_t>(arch.size())) - 1)].Data;
    return std::string(d, 2) + "/" + std::string(d + 2, 2) + "/" + std::string(d + 4, 4);
}
using Righe = std::vector<stats::RigaTerzine>;
struct Attese {
    Righe totale, relativo, meno, piu;
};

// The rows the walk expects of one group, built the way the list shows them.
Attese Cammino(const std::vector<RecordEstrazione>& arch, const std::vector<int>& ruote, std::int32_t soglia) {
    Attese attese;
    const auto& tt = Tutte();
    const std::size_t T = tt.size(), S = ruote.size();
    std::vector<std::vector<std::int32_t>> rit(S, std::vector<std::int32_t>(T)), fre(S, std::vector<std::int32_t>(T));
    // A triple's relative delay: running, longest closed, the draws that closed and began
    // that one, the first draw of the running one.
    std::vector<std::int32_t> ritRel(T), maxRel(T), fineRel(T), dalRel(T), inizioRel(T), ambi(T);
    // The delays count the draws where one of the group's wheels came out, each wheel's
    // share its own draws; the frequencies the draws where all of them did.
    std::int32_t migliore = 0, estrazioneMigliore = 0, conteggiate = 0, conteggiateTutte = 0;
    std::string terzinaMigliore, dettaglioMigliore;
    const std::string gruppo = stats::TestoGruppo(ruote), gruppoColonna = stats::TestoGruppo(ruote, S == 3);
    const auto dettaglio = [&](std::size_t i, std::int32_t totale) {
        std::string d;
        std::int32_t f = 0;
        for (std::size_t s = 0; s < S; ++s) {
            d += (s ? " + " : "") + std::to_string(rit[s][i]) + "-" + std::to_string(fre[s][i]);
            f += fre[s][i];
        }
        return S == 1 ? vb::ADestra(totale, 5) + " - " + std::to_string(fre[0][i])
                      : vb::ADestra(totale, 5) + "-" + std::to_string(f) + " (" + d + ")";
    };
    for (std::int32_t n = 1; n <= static_cast<std::int32_t>(arch.size()); ++n) {
        const RecordEstrazione& rec = arch[static_cast<std::size_t>(n - 1)];
        bool conta = false, tutte = true;
        for (int w : ruote) {
            conta = conta || rec.Ruote[w - 1][0] != 0;
            tutte = tutte && rec.Ruote[w - 1][0] != 0;
        }
        if (!conta) continue;
        ++conteggiate;
        conteggiateTutte += tutte ? 1 : 0;
        // Plain pointers: the walk's inner loops stay fast without an optimised build.
        std::vector<char> uscitaV(T);
        char* uscita = uscitaV.data();
        const Terzina* t = tt.data();
        std::int32_t* rr = ritRel.data();
        std::int32_t* mr = maxRel.data();
        std::int32_t* fr = fineRel.data();
        std::int32_t* dr = dalRel.data();
        std::int32_t* ir = inizioRel.data();
        std::int32_t* am = ambi.data();
        for (std::size_t s = 0; s < S; ++s) {
            if (rec.Ruote[ruote[s] - 1][0] == 0) continue;
            int estratto[91] = {};
            for (int q = 0; q < 5; ++q) estratto[rec.Ruote[ruote[s] - 1][q]] = 1;
            estratto[0] = 0;
            std::int32_t* r = rit[s].data();
            std::int32_t* f = fre[s].data();
            for (std::size_t i = 0; i < T; ++i) {
                const int k = estratto[t[i].a] + estratto[t[i].b] + estratto[t[i].c];
                if (k >= 2) {
                    r[i] = 0;
                    ++f[i];
                    if (tutte) am[i] += k == 3 ? 3 : 1;
                    if (mr[i] < rr[i]) {
                        mr[i] = rr[i];
                        fr[i] = n;
                        dr[i] = ir[i];
                    }
                    rr[i] = 0;
                    uscita[i] = 1;
                } else {
                    ++r[i];
                }
            }
        }
        std::int32_t* r0 = rit[0].data();
        std::int32_t* r1 = S > 1 ? rit[1].data() : nullptr;
        std::int32_t* r2 = S > 2 ? rit[2].data() : nullptr;
        for (std::size_t i = 0; i < T; ++i) {
            if (!uscita[i] && rr[i]++ == 0) ir[i] = n;
            const std::int32_t totale = r0[i] + (r1 ? r1[i] : 0) + (r2 ? r2[i] : 0);
            if (totale > 100 && totale > migliore) {
                migliore = totale;
                estrazioneMigliore = n;
                terzinaMigliore = Allineata(tt[i]);
                dettaglioMigliore = dettaglio(i, totale);
            }
        }
    }
    {
        Righe& righe = attese.totale;
        std::vector<std::string> attuali;
        std::int32_t massimo = 0;
        std::size_t scelta = T;
        for (std::size_t i = 0; i < T; ++i) {
            std::int32_t totale = 0;
            for (std::size_t s = 0; s < S; ++s) totale += rit[s][i];
            if (S > 1 && soglia > 0) {
                if (totale >= soglia) attuali.push_back(dettaglio(i, totale) + ": " + Allineata(tt[i]));
            } else if (totale > massimo) {
                massimo = totale;
                scelta = i;
            }
        }
        if (scelta < T)
            attuali.push_back(S == 1 ? dettaglio(scelta, massimo) + ": " + Semplice(tt[scelta])
                                     : dettaglio(scelta, massimo) + ": " + Allineata(tt[scelta]));
        righe.push_back({terzinaMigliore, migliore ? dettaglioMigliore : (S == 1 ? "    0 - " : "    0-0 ()"),
                         gruppoColonna, " - ", Data(arch, estrazioneMigliore), attuali.empty() ? " - " : attuali[0],
                         false});
        for (std::size_t i = 1; i < attuali.size(); ++i)
            righe.push_back({" ", " - ", gruppoColonna, " - ", " - ", attuali[i], false});
    }
    if (conteggiate == 0) return attese;
    {
        Righe& righe = attese.relativo;
        std::int32_t m = *std::max_element(maxRel.begin(), maxRel.end());
        bool record = false;
        for (std::size_t i = 0; i < T; ++i)
            if (ritRel[i] > m) {
                m = ritRel[i];
                record = true;
            }
        std::string attuale = "--";
        if (!record) {
            std::int32_t c = 0;
            for (std::size_t i = 0; i < T; ++i)
                if (ritRel[i] > c) {
                    c = ritRel[i];
                    attuale = vb::ADestra(c, 5) + ":  " + Semplice(tt[i]);
                }
        }
        for (std::size_t i = 0; i < T; ++i) {
            if (maxRel[i] != m && ritRel[i] != m) continue;
            // A delay runs from the first counted draw after a win to the win that closes it.
            if (maxRel[i] == m)
                righe.push_back({Allineata(tt[i]), vb::ADestra(m, 5), gruppo, Data(arch, dalRel[i]),
                                 Data(arch, fineRel[i]), attuale, false});
            else
                righe.push_back({Allineata(tt[i]), vb::ADestra(m, 5), gruppo, Data(arch, inizioRel[i]), "In corso",
                                 attuale, true});
        }
    }
    if (conteggiateTutte == 0) return attese;
    for (const bool meno : {true, false}) {
        const std::int32_t m =
            meno ? *std::min_element(ambi.begin(), ambi.end()) : *std::max_element(ambi.begin(), ambi.end());
        for (std::size_t i = 0; i < T; ++i)
            if (ambi[i] == m)
                (meno ? attese.meno : attese.piu)
                    .push_back({Semplice(tt[i]),
                                vb::ADestra(m, 5) + "  (" + vb::Format(m * 100.0 / conteggiateTutte, "#0.00", true) + " %)",
                                gruppo, "--", "--", "--", false});
    }
    return attese;
}

void Confronta(const std::vector<stats::RigaTerzine>& avute, const std::vector<stats::RigaTerzine>& attese,
               const std::string& dove) {
    ASSERT_EQ(avute.size(), attese.size()) << dove;
    for (std::size_t i = 0; i < attese.size(); ++i) {
        const auto& x = avute[i];
        const auto& y = attese[i];
        // Tens of thousands of tied rows: compared plainly, told only when they differ.
        if (std::tie(x.Terzina, x.Valore, x.Ruote, x.Dal, x.Al, x.Attuale, x.InCorso) !=
            std::tie(y.Terzina, y.Valore, y.Ruote, y.Dal, y.Al, y.Attuale, y.InCorso)) {
            ADD_FAILURE() << dove << " row " << i << ": " << x.Terzina << "|" << x.Valore << "|" << x.Dal << "|" << x.Al
                          << "|" << x.Attuale << " expected " << y.Terzina << "|" << y.Valore << "|" << y.Dal << "|"
                          << y.Al << "|" << y.Attuale;
            return;
        }
    }
}

stats::ParametriTerzineAmbo Parametri(AnalisiTerzine analisi, int contemporanee, std::array<bool, 12> ruote) {
    stats::ParametriTerzineAmbo p;
    p.Periodo.Fine = 100000;
    p.Analisi = analisi;
    p.Contemporanee = contemporanee;
    p.Ruote = ruote;
    return p;
}

TEST(TerzineAmbo, EveryGroupAndAnalysisMatchesTheWalkOnARandomArchive) {
    // Long enough that ties stay few and totals pass 100.
    auto arch = prova::ArchivioCasuale(200, "05/01/2021", 31);
    // A wheel left undrawn in a few draws: there the delays of a group holding it count the
    // other wheels' draws, and its frequencies no draw.
    for (std::size_t d : {3u, 17u, 29u, 150u}) std::fill(std::begin(arch[d].Ruote[1]), std::end(arch[d].Ruote[1]), 0);
    for (int insieme : {1, 2, 3}) {
        const std::int32_t soglia = insieme == 3 ? 450 : 0;
        const auto ruote = insieme == 3 ? Ruote({1, 2, 3}) : insieme == 2 ? Ruote({1, 2}) : Ruote({2});
        const auto gruppi = stats::GruppiRuote(ruote, insieme);
        std::vector<Attese> attese;
        for (const auto& g : gruppi) attese.push_back(Cammino(arch, g, soglia));
        for (AnalisiTerzine a : {AnalisiTerzine::RitardoTotale, AnalisiTerzine::RitardoRelativo,
                                 AnalisiTerzine::MenoFrequente, AnalisiTerzine::PiuFrequente}) {
            auto p = Parametri(a, insieme, ruote);
            p.SogliaMinima = soglia;
            const auto r = stats::CercaTerzine(arch, p);
            ASSERT_FALSE(r.Interrotta);
            ASSERT_EQ(r.Gruppi.size(), gruppi.size());
            for (std::size_t g = 0; g < gruppi.size(); ++g) {
                const Attese& x = attese[g];
                const Righe& righe = a == AnalisiTerzine::RitardoTotale     ? x.totale
                                     : a == AnalisiTerzine::RitardoRelativo ? x.relativo
                                     : a == AnalisiTerzine::MenoFrequente   ? x.meno
                                                                            : x.piu;
                Confronta(r.Gruppi[g].Righe(), righe,
                          "analysis " + std::to_string(static_cast<int>(a)) + " group " +
                              stats::TestoGruppo(gruppi[g]));
            }
        }
    }
}

// The frequency analyses as described, over a period and the restrictions: at each draw
// where every wheel of the group came out, on each wheel the ten triples of three of its
// numbers win three ambi and the 850 of two of them one; then every triple holding the least
// (from 100000 down) or the most (from 0 up) is listed in order.
Righe CamminoFrequenze(const std::vector<RecordEstrazione>& arch, const stats::ParametriTerzineAmbo& p,
                       const std::vector<int>& ruote) {
    std::vector<std::int32_t> ambi(91 * 91 * 91, 0);
    const auto cella = [](int a, int b, int c) { return (static_cast<std::size_t>(a) * 91 + static_cast<std::size_t>(b)) * 91 + static_cast<std::size_t>(c); };
    std::int32_t contate = 0;
    for (std::int32_t n = p.Periodo.Inizio; n <= p.Periodo.Fine; ++n) {
        const RecordEstrazione& rec = arch[static_cast<std::size_t>(n - 1)];
        if (!p.Filtro.ValidaEstrazione(std::string_view(rec.Data, 8), rec.GiornoSettimana)) continue;
        if (std::any_of(ruote.begin(), ruote.end(), [&](int w) { return rec.Ruote[w - 1][0] == 0; })) continue;
        ++contate;
        for (int w : ruote) {
            std::array<bool, 91> estratto{};
            for (std::uint8_t x : rec.Ruote[w - 1]) estratto[x] = true;
            std::vector<int> v;
            for (int x = 1; x <= 90; ++x)
                if (estratto[static_cast<std::size_t>(x)]) v.push_back(x);
            for (std::size_t i = 0; i < v.size(); ++i)
                for (std::size_t j = i + 1; j < v.size(); ++j) {
                    for (std::size_t z = j + 1; z < v.size(); ++z) ambi[cella(v[i], v[j], v[z])] += 3;
                    for (int e = 1; e <= 90; ++e) {
                        if (estratto[static_cast<std::size_t>(e)]) continue;
                        std::array<int, 3> t{e, v[i], v[j]};
                        std::sort(t.begin(), t.end());
                        ambi[cella(t[0], t[1], t[2])] += 1;
                    }
                }
        }
    }
    Righe righe;
    if (contate == 0) return righe;
    const bool meno = p.Analisi == AnalisiTerzine::MenoFrequente;
    std::int32_t m = meno ? 100000 : 0;
    for (const Terzina& t : Tutte()) {
        const std::int32_t x = ambi[cella(t.a, t.b, t.c)];
        if (meno ? x < m : x > m) m = x;
    }
    const std::string valore = vb::ADestra(m, 5) + "  (" + vb::Format(m * 100.0 / contate, "#0.00", true) + " %)";
    for (const Terzina& t : Tutte())
        if (ambi[cella(t.a, t.b, t.c)] == m) righe.push_back({Semplice(t), valore, stats::TestoGruppo(ruote), "--", "--", "--", false});
    return righe;
}

// The frequencies over selections a user makes: any wheels one, two or three at a time, a
// period inside the archive, the days of the week restricted, wheels missing in some draws
// and a number drawn twice on a wheel.
TEST(TerzineAmbo, TheFrequenciesOfRandomSelectionsMatchTheWalk) {
    for (unsigned seme = 1; seme <= 6; ++seme) {
        std::mt19937 g(seme * 104729);
        auto arch = prova::ArchivioCasuale(20 + static_cast<int>(g() % 60), "05/01/2021", seme);
        for (int i = 0; i < 12; ++i) {
            auto& ruota = arch[g() % arch.size()].Ruote[g() % 11];
            std::fill(std::begin(ruota), std::end(ruota), 0);
        }
        auto& doppio = arch[g() % arch.size()].Ruote[0];
        doppio[1] = doppio[0];
        // Three to five wheels anywhere among the eleven.
        std::array<bool, 12> ruote{};
        for (std::size_t scelte = 0; scelte < 3 + seme % 3;) {
            const std::size_t w = 1 + g() % 11;
            scelte += ruote[w] ? 0 : 1;
            ruote[w] = true;
        }
        const int insieme = 1 + static_cast<int>(seme % 3);
        auto p = Parametri(AnalisiTerzine::PiuFrequente, insieme, ruote);
        p.Periodo.Inizio = static_cast<std::int32_t>(1 + g() % 10);
        p.Periodo.Fine = static_cast<std::int32_t>(arch.size() - g() % 10);
        p.Filtro.Estrazioni.Attivo = seme % 2 == 0;
        for (auto& mese : p.Filtro.Estrazioni.GiornoMese) mese.fill(true);
        for (char giorno = '1'; giorno <= '7'; ++giorno)
            p.Filtro.Estrazioni.Giorno[static_cast<unsigned char>(giorno)] = g() % 3 != 0;
        const auto gruppi = stats::GruppiRuote(ruote, insieme);
        for (AnalisiTerzine a : {AnalisiTerzine::MenoFrequente, AnalisiTerzine::PiuFrequente}) {
            // Over so few draws the least frequent are most of the triples: two seeds list them.
            if (a == AnalisiTerzine::MenoFrequente && seme % 3 != 0) continue;
            p.Analisi = a;
            const auto r = stats::CercaTerzine(arch, p);
            ASSERT_EQ(r.Gruppi.size(), gruppi.size());
            for (std::size_t i = 0; i < gruppi.size(); ++i)
                Confronta(r.Gruppi[i].Righe(), CamminoFrequenze(arch, p, gruppi[i]),
                          "seed " + std::to_string(seme) + " analysis " + std::to_string(static_cast<int>(a)) +
                              " group " + stats::TestoGruppo(gruppi[i]));
        }
    }
}

TEST(TerzineAmbo, APeriodInsideTheArchiveWithWheelsMissingApartMatchesTheWalkOverThatPeriod) {
    // Two wheels each missing in draws of their own, some inside the period and some on
    // its edges: a group counts the draws where one of its wheels came out, each wheel its
    // own, and neither the draws before the start nor those after the end move a delay.
    auto arch = prova::ArchivioCasuale(260, "05/01/2021", 57);
    for (std::size_t d : {30u, 31u, 44u, 120u, 229u, 240u})
        std::fill(std::begin(arch[d].Ruote[1]), std::end(arch[d].Ruote[1]), 0);
    for (std::size_t d : {12u, 45u, 121u, 122u, 200u})
        std::fill(std::begin(arch[d].Ruote[2]), std::end(arch[d].Ruote[2]), 0);
    const std::int32_t inizio = 31, fine = 230;
    const std::vector<RecordEstrazione> periodo(arch.begin() + (inizio - 1), arch.begin() + fine);
    for (int insieme : {2, 3}) {
        const auto ruote = Ruote({1, 2, 3});
        const auto gruppi = stats::GruppiRuote(ruote, insieme);
        std::vector<Attese> attese;
        for (const auto& g : gruppi) attese.push_back(Cammino(periodo, g, 0));
        for (AnalisiTerzine a : {AnalisiTerzine::RitardoTotale, AnalisiTerzine::RitardoRelativo}) {
            auto p = Parametri(a, insieme, ruote);
            p.Periodo.Inizio = inizio;
            p.Periodo.Fine = fine;
            const auto r = stats::CercaTerzine(arch, p);
            ASSERT_EQ(r.Gruppi.size(), gruppi.size());
            for (std::size_t g = 0; g < gruppi.size(); ++g) {
                if (g == 0) EXPECT_EQ(r.Gruppi[g].Conteggiate, 200);
                Confronta(r.Gruppi[g].Righe(), a == AnalisiTerzine::RitardoTotale ? attese[g].totale : attese[g].relativo,
                          "period, analysis " + std::to_string(static_cast<int>(a)) + " group " +
                              stats::TestoGruppo(gruppi[g]));
            }
        }
    }
}

TEST(TerzineAmbo, AFewDrawsTieMostTriplesAndEveryTiedRowMatchesTheWalk) {
    // Over a few draws most triples never win: the longest delay is a running one shared by
    // almost all of them, and over two wheels a low minimum total lists most of them with
    // their frequencies. A wheel left undrawn in two draws, one of them the first.
    auto arch = prova::ArchivioCasuale(30, "05/01/2021", 8);
    for (std::size_t d : {0u, 19u}) std::fill(std::begin(arch[d].Ruote[1]), std::end(arch[d].Ruote[1]), 0);
    for (int insieme : {1, 2, 3}) {
        const std::int32_t soglia = insieme == 3 ? 70 : insieme == 2 ? 40 : 0;
        const auto ruote = insieme == 3 ? Ruote({1, 2, 3}) : insieme == 2 ? Ruote({1, 2}) : Ruote({2});
        const auto gruppi = stats::GruppiRuote(ruote, insieme);
        std::vector<Attese> tutte;
        for (const auto& g : gruppi) tutte.push_back(Cammino(arch, g, soglia));
        for (AnalisiTerzine a : {AnalisiTerzine::RitardoTotale, AnalisiTerzine::RitardoRelativo}) {
            auto p = Parametri(a, insieme, ruote);
            p.SogliaMinima = soglia;
            const auto r = stats::CercaTerzine(arch, p);
            ASSERT_EQ(r.Gruppi.size(), gruppi.size());
            for (std::size_t g = 0; g < gruppi.size(); ++g) {
                const Righe& attese = a == AnalisiTerzine::RitardoTotale ? tutte[g].totale : tutte[g].relativo;
                // One wheel's totals stay under the 100 a total must pass: a single row.
                if (insieme > 1 || a == AnalisiTerzine::RitardoRelativo)
                    EXPECT_GT(attese.size(), 1000u) << "the case ties thousands of rows";
                Confronta(r.Gruppi[g].Righe(), attese,
                          "few draws, analysis " + std::to_string(static_cast<int>(a)) + " group " +
                              stats::TestoGruppo(gruppi[g]));
            }
        }
    }
}

TEST(TerzineAmbo, ThePeriodOfTheLastDrawAloneTiesEveryTripleItsGroupDidNotDraw) {
    // "Dal" on the last draw of a longer archive: one counted draw, every triple not drawn on
    // the group ties at a delay of 1 still running since that draw, and the least frequent are
    // nearly all of them; Cagliari missing in that draw, so its groups count Bari's and
    // Firenze's wheels alone, and its frequencies no draw.
    auto arch = prova::ArchivioCasuale(60, "05/01/2021", 41);
    std::fill(std::begin(arch.back().Ruote[1]), std::end(arch.back().Ruote[1]), 0);
    const std::int32_t ultima = static_cast<std::int32_t>(arch.size());
    const std::vector<RecordEstrazione> periodo(arch.end() - 1, arch.end());
    const auto ruote = Ruote({1, 2, 3});
    for (int insieme : {1, 2, 3}) {
        const auto gruppi = stats::GruppiRuote(ruote, insieme);
        std::vector<Attese> attese;
        for (const auto& g : gruppi) attese.push_back(Cammino(periodo, g, 0));
        for (AnalisiTerzine a : {AnalisiTerzine::RitardoRelativo, AnalisiTerzine::MenoFrequente, AnalisiTerzine::PiuFrequente}) {
            auto p = Parametri(a, insieme, ruote);
            p.Periodo.Inizio = p.Periodo.Fine = ultima;
            const auto r = stats::CercaTerzine(arch, p);
            ASSERT_EQ(r.Gruppi.size(), gruppi.size());
            for (std::size_t g = 0; g < gruppi.size(); ++g) {
                const Righe& righe = a == AnalisiTerzine::RitardoRelativo ? attese[g].relativo
                                     : a == AnalisiTerzine::MenoFrequente ? attese[g].meno
                                                                          : attese[g].piu;
                EXPECT_EQ(r.Gruppi[g].Quante(), righe.size());
                Confronta(r.Gruppi[g].Righe(), righe,
                          "last draw, analysis " + std::to_string(static_cast<int>(a)) + " group " +
                              stats::TestoGruppo(gruppi[g]));
                // Row by row as the list asks for them, from the last; every row of a group of
                // one wheel.
                for (std::size_t i : {righe.size() - 1, std::size_t{0}})
                    if (i < righe.size()) EXPECT_EQ(r.Gruppi[g].Riga(i).Terzina, righe[i].Terzina);
                if (insieme == 1)
                    for (std::size_t i = 0; i < righe.size(); ++i) {
                        const stats::RigaTerzine x = r.Gruppi[g].Riga(i);
                        const stats::RigaTerzine& y = righe[i];
                        if (std::tie(x.Terzina, x.Valore, x.Ruote, x.Dal, x.Al, x.Attuale, x.InCorso) !=
                            std::tie(y.Terzina, y.Valore, y.Ruote, y.Dal, y.Al, y.Attuale, y.InCorso)) {
                            ADD_FAILURE() << "analysis " << static_cast<int>(a) << " group " << stats::TestoGruppo(gruppi[g])
                                          << ", Riga(" << i << "): " << x.Terzina << " expected " << y.Terzina;
                            break;
                        }
                    }
            }
        }
    }
}

TEST(TerzineAmbo, AMinimumOfOneOverTheLastDrawsListsNearlyEveryTripleWithItsWheelsAsTheWalk) {
    // The last three draws of a longer archive over three wheels, Cagliari missing in the second:
    // nearly every triple's total reaches 1, and each lists its wheels' delays and frequencies,
    // row by row as the list asks for them.
    auto arch = prova::ArchivioCasuale(60, "05/01/2021", 47);
    std::fill(std::begin(arch[58].Ruote[1]), std::end(arch[58].Ruote[1]), 0);
    const std::int32_t inizio = 58, fine = static_cast<std::int32_t>(arch.size());
    const std::vector<RecordEstrazione> periodo(arch.begin() + (inizio - 1), arch.end());
    {
        const int insieme = 3;
        const auto ruote = Ruote({1, 2, 3});
        Righe attese = Cammino(periodo, stats::GruppiRuote(ruote, insieme).at(0), 1).totale;
        ASSERT_GT(attese.size(), 117000u);
        // No total passes 100 in three draws: the group's row dates its best at index 0, the
        // archive's first draw, not the period's.
        attese[0].Al = Data(arch, 0);
        auto p = Parametri(AnalisiTerzine::RitardoTotale, insieme, ruote);
        p.Periodo.Inizio = inizio;
        p.Periodo.Fine = fine;
        p.SogliaMinima = 1;
        const auto r = stats::CercaTerzine(arch, p);
        ASSERT_EQ(r.Gruppi.size(), 1u);
        const stats::GruppoTerzine& g = r.Gruppi[0];
        ASSERT_EQ(g.Quante(), attese.size());
        for (std::size_t i = 0; i < attese.size(); ++i) {
            const stats::RigaTerzine x = g.Riga(i);
            const stats::RigaTerzine& y = attese[i];
            if (std::tie(x.Terzina, x.Valore, x.Ruote, x.Dal, x.Al, x.Attuale) != std::tie(y.Terzina, y.Valore, y.Ruote, y.Dal, y.Al, y.Attuale)) {
                ADD_FAILURE() << "row " << i << ": " << x.Terzina << "|" << x.Valore << "|" << x.Al << "|"
                              << x.Attuale << " expected " << y.Terzina << "|" << y.Valore << "|" << y.Al << "|" << y.Attuale;
                break;
            }
        }
    }
}

TEST(TerzineAmbo, WheelsStartingLateOrMissingDrawsGiveEveryGroupTheRowsOfTheWalk) {
    // Groups of the same wheels that count different draws: a wheel that starts later, one
    // missing a few draws and one missing every other draw for a while, so that a wheel's
    // draws are counted from different first draws and with gaps of other wheels' making.
    auto arch = prova::ArchivioCasuale(120, "05/01/2021", 77);
    const auto togli = [&](std::size_t d, int ruota) {
        std::fill(std::begin(arch[d].Ruote[ruota - 1]), std::end(arch[d].Ruote[ruota - 1]), 0);
    };
    for (std::size_t d = 0; d < 40; ++d) togli(d, 4);
    for (std::size_t d : {9u, 55u, 56u, 100u, 119u}) togli(d, 2);
    for (std::size_t d = 40; d < 120; d += 2) togli(d, 3);
    const auto ruote = Ruote({1, 2, 3, 4});
    for (int insieme : {3}) {
        const auto gruppi = stats::GruppiRuote(ruote, insieme);
        std::vector<Attese> attese;
        for (const auto& g : gruppi) attese.push_back(Cammino(arch, g, 0));
        for (AnalisiTerzine a : {AnalisiTerzine::RitardoTotale, AnalisiTerzine::RitardoRelativo}) {
            const auto r = stats::CercaTerzine(arch, Parametri(a, insieme, ruote));
            ASSERT_EQ(r.Gruppi.size(), gruppi.size());
            for (std::size_t g = 0; g < gruppi.size(); ++g)
                Confronta(r.Gruppi[g].Righe(), a == AnalisiTerzine::RitardoTotale ? attese[g].totale : attese[g].relativo,
                          "late and missing, analysis " + std::to_string(static_cast<int>(a)) + " group " +
                              stats::TestoGruppo(gruppi[g]));
        }
    }
}

TEST(TerzineAmbo, AWinInADrawAnotherWheelDidNotDrawCountsForItsWheel) {
    // 1.2.3 never wins on Bari or Cagliari but once on Bari, in a draw without Cagliari: the
    // win ends its delay on Bari, so it no longer ties the longest total of the triples that
    // never won, which heads the list; Cagliari's share counts Cagliari's own draws.
    auto arch = prova::ArchivioCasuale(150, "05/01/2021", 21);
    for (auto& rec : arch)
        for (int w = 0; w < 2; ++w) {
            std::uint8_t* r = rec.Ruote[w];
            for (int q = 0; q < 5; ++q)
                if (r[q] <= 3)
                    for (std::uint8_t altro = 90; altro > 3; --altro)
                        if (std::find(r, r + 5, altro) == r + 5) {
                            r[q] = altro;
                            break;
                        }
        }
    const std::uint8_t bari[5] = {2, 40, 3, 1, 77};
    std::copy(std::begin(bari), std::end(bari), arch[74].Ruote[0]);
    std::fill(std::begin(arch[74].Ruote[1]), std::end(arch[74].Ruote[1]), 0);
    const auto ruote = Ruote({1, 2});
    const Attese attese = Cammino(arch, {1, 2}, 0);
    ASSERT_NE(attese.totale.front().Terzina, " 1. 2. 3");
    auto p = Parametri(AnalisiTerzine::RitardoTotale, 2, ruote);
    auto r = stats::CercaTerzine(arch, p);
    ASSERT_EQ(r.Gruppi.size(), 1u);
    Confronta(r.Gruppi[0].Righe(), attese.totale, "a win in a draw without the other wheel");
    // With a minimum, its own row: Bari's 75 draws since the win, Cagliari's 149.
    p.SogliaMinima = 224;
    r = stats::CercaTerzine(arch, p);
    ASSERT_EQ(r.Gruppi.size(), 1u);
    const auto righe = r.Gruppi[0].Righe();
    const auto riga = std::find_if(righe.begin(), righe.end(),
                                   [](const stats::RigaTerzine& x) { return x.Attuale.ends_with(" 1. 2. 3"); });
    ASSERT_NE(riga, righe.end());
    EXPECT_EQ(riga->Attuale, "  224-1 (75-1 + 149-0):  1. 2. 3");
}

TEST(TerzineAmbo, GroupsFollowTheChosenWheelsInOrder) {
    auto g = stats::GruppiRuote(Ruote({1, 2, 3}), 3);
    ASSERT_EQ(g.size(), 1u);
    EXPECT_EQ(stats::TestoGruppo(g[0]), "BA - CA - FI");
    EXPECT_EQ(stats::TestoGruppo(g[0], true), "BA-CA-FI");
    EXPECT_TRUE(stats::GruppiRuote(Ruote({1, 2}), 3).empty());
    EXPECT_EQ(stats::GruppiRuote(Ruote({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}), 3).size(), 165u);
    EXPECT_EQ(stats::GruppiRuote(Ruote({2, 11}), 2), (std::vector<std::vector<int>>{{2, 11}}));
}

TEST(TerzineAmbo, OneDrawOfOneToFiveMakesTheTenTriplesTheMostFrequent) {
    const std::vector<RecordEstrazione> arch = {Estrazione("05/01/2021", {{1, 2, 3, 4, 5}})};
    auto r = stats::CercaTerzine(arch, Parametri(AnalisiTerzine::PiuFrequente, 1, Ruote({1})));
    ASSERT_EQ(r.Gruppi.size(), 1u);
    const auto& righe = r.Gruppi[0].Righe();
    ASSERT_EQ(righe.size(), 10u);
    EXPECT_EQ(righe[0].Terzina, "1.2.3");
    EXPECT_EQ(righe[0].Valore, "    3  (300,00 %)");
    EXPECT_EQ(righe[9].Terzina, "3.4.5");
    r = stats::CercaTerzine(arch, Parametri(AnalisiTerzine::MenoFrequente, 1, Ruote({1})));
    EXPECT_EQ(r.Gruppi[0].Righe().size(), 117480u - 10u - 850u);
    EXPECT_EQ(r.Gruppi[0].Righe()[0].Valore, "    0  (0,00 %)");
}

TEST(TerzineAmbo, APeriodWithoutCountedDrawsListsNothing) {
    const std::vector<RecordEstrazione> arch = {Estrazione("05/01/2021", {{1, 2, 3, 4, 5}})};
    for (AnalisiTerzine a : {AnalisiTerzine::RitardoRelativo, AnalisiTerzine::PiuFrequente}) {
        auto p = Parametri(a, 1, Ruote({2})); // Cagliari was not drawn
        const auto r = stats::CercaTerzine(arch, p);
        ASSERT_EQ(r.Gruppi.size(), 1u);
        EXPECT_EQ(r.Gruppi[0].Conteggiate, 0);
        EXPECT_TRUE(r.Gruppi[0].Righe().empty()) << "not 117,480 ties";
    }
}

TEST(TerzineAmbo, AStopKeepsTheFinishedGroups) {
    const auto arch = prova::ArchivioCasuale(120, "05/01/2021", 3);
    int gruppi = 0;
    const auto r = stats::CercaTerzine(
        arch, Parametri(AnalisiTerzine::PiuFrequente, 1, Ruote({1, 2, 3})), [&](std::int32_t) { return gruppi == 2; },
        [&](const std::vector<int>&) { ++gruppi; });
    EXPECT_TRUE(r.Interrotta);
    ASSERT_EQ(r.Gruppi.size(), 1u);
    EXPECT_EQ(r.Gruppi[0].Ruote, std::vector<int>{1});
}

} // namespace

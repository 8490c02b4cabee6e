// The analyses that put delays together (different wheels, sums of consecutive delays,
// global and isochronous delays, position delays, the leaders of all wheels) on archives
// whose values can be told by hand, and against the definitions on random archives.
#include "ArchiviProva.h"
#include "forecast/ambatadelays/LetturaRitardi.h"
#include "forecast/ambatadelays/RitardiAmbata.h"
#include "vb/vb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

namespace ritardiinsiemeprova {

namespace ra = forecast::ritardiambata;
using prova::Estrazione;
using Righe = std::vector<std::string>;

std::vector<common::RecordEstrazione> Cinque() {
    return {Estrazione("05/01/2021", {{1, 2, 3, 4, 5}, {1, 30, 31, 32, 33}}),
            Estrazione("07/01/2021", {{6, 7, 8, 9, 10}, {34, 35, 36, 37, 38}}),
            Estrazione("09/01/2021", {{1, 11, 12, 13, 14}, {39, 40, 41, 42, 43}}),
            Estrazione("12/01/2021", {{15, 16, 17, 18, 19}, {20, 44, 45, 46, 47}}),
            Estrazione("14/01/2021", {{2, 20, 21, 22, 23}, {48, 49, 50, 51, 52}})};
}

// count draws two days apart with 1 to 5 on every wheel: 6 to 90 wait alike everywhere.
std::vector<common::RecordEstrazione> Uguali(int count) {
    std::int32_t giorno = 0;
    vb::ParseData("02/01/2020", giorno);
    std::vector<common::RecordEstrazione> a;
    for (int i = 0; i < count; ++i) a.push_back(prova::EstrazioneUguale(vb::FormatData(giorno + 2 * i), {1, 2, 3, 4, 5}));
    return a;
}

ra::Parametri Scelte(std::initializer_list<int> ruote, std::int32_t fine, std::int32_t inizio = 1) {
    ra::Parametri p;
    p.Periodo.Inizio = inizio;
    p.Periodo.Fine = fine;
    for (int w : ruote) p.Ruote[static_cast<std::size_t>(w)] = true;
    p.PrimaEstrazioneRuota.fill(1);
    p.QuantiRisultati = 3;
    return p;
}

// A section as the window lists it.
Righe Elenco(const ra::Analisi& an, bool storico) {
    const ra::Controllo c;
    if (an.Prepara) {
        EXPECT_TRUE(an.Prepara(c));
    }
    const auto s = storico ? an.Storico(c) : an.Correnti(c);
    EXPECT_TRUE(s.has_value());
    const bool elencate = storico ? an.StoricoElencato : an.CorrentiElencate;
    if (!elencate) return forecast::MiglioriCandidati(*s, 3);
    Righe r;
    for (const auto& c2 : *s) r.push_back(c2.Testo);
    return r;
}

TEST(RitardiInsiemeRuoteDiverse, TheGreatestWheelMaximaPairAndTrio) {
    const auto a = Cinque();
    // Cagliari's 90 ranks above Bari's at the same delay; the empty Firenze has no delay.
    const auto p = Scelte({1, 2, 3}, 5);
    EXPECT_EQ(Elenco(ra::RitardoNumeriRuoteDiverse(a, p, 2), false), Righe{"  10 :  90 rit.    5 su CA - 90 rit.    5 su BA"});
    EXPECT_EQ(Elenco(ra::RitardoNumeriRuoteDiverse(a, p, 3), false),
              Righe{"  15 :  90 rit.   5 su CA - 90 rit.   5 su BA - 89 rit.   5 su CA"});
    // The same pair leads at every draw: shown once, at its greatest total.
    const auto an = ra::RitardoNumeriRuoteDiverse(a, p, 2);
    EXPECT_EQ(an.TitoloStorico, "Ritardo cronologico assoluto 2 numeri in ruote diverse - Storico");
    EXPECT_EQ(Elenco(an, true), Righe{"  10 :  90 rit.    5 su CA - 90 rit.    5 su BA il 14/01/2021"});
    // The trio's middle entry keeps its leading blank: its number ends at column 32 and its
    // wheel stands at 46, the third's number at 52 and wheel at 67.
    EXPECT_EQ(Elenco(ra::RitardoNumeriRuoteDiverse(a, p, 3), true),
              Righe{"  15 :  90 rit.   5 su CA  -  90 rit.   5 su BA  - 89 rit.   5 su CA il 14/01/2021"});
    // A single draw gives one group line, which is never visited.
    EXPECT_TRUE(Elenco(ra::RitardoNumeriRuoteDiverse(a, Scelte({1, 2}, 3, 3), 2), true).empty());
    EXPECT_EQ(ra::RitardoNumeriRuoteDiverse(a, Scelte({1, 2}, 5), 3).Rifiuto, "E' necessario selezionare almeno 3 ruote !");
}

// The history of the pairs and trios against the list texts themselves: at every draw the
// wheel-maximum entries sorted as text, the group line cut from them by character, the group
// lines sorted as text and visited from the last down to the second, a group told by the
// two-character fields at its identity columns.
TEST(RitardiInsiemeRuoteDiverse, HistoryMatchesTheListTexts) {
    auto chiave = [](std::int64_t v) {
        const std::string t = std::to_string(v);
        return std::string(t.size() < 4 ? 4 - t.size() : 0, '0') + t;
    };
    for (unsigned seme = 1; seme <= 3; ++seme)
        for (int quanti : {2, 3}) {
            SCOPED_TRACE(std::to_string(seme) + " " + std::to_string(quanti));
            auto a = prova::ArchivioCasuale(140, "02/01/2020", seme);
            std::mt19937 rng(seme);
            for (int i = 0; i < 15; ++i) a[rng() % a.size()].Ruote[rng() % 3][rng() % 5] = 0;
            auto p = Scelte({1, 3, 4, 11}, 140 - static_cast<std::int32_t>(rng() % 10), 40 + static_cast<std::int32_t>(rng() % 20));
            p.Posizioni = {false, true, seme != 2, true, seme != 3, seme == 1};
            p.PrimaEstrazioneRuota[11] = 70;
            p.QuantiRisultati = 12;
            std::vector<std::string> gruppi;
            for (std::int32_t d = p.Periodo.Inizio; d <= p.Periodo.Fine; ++d) {
                std::vector<std::string> voci;
                for (int w : {1, 3, 4, 11}) {
                    if (p.PrimaEstrazioneRuota[static_cast<std::size_t>(w)] > d) continue;
                    const int ruota[1] = {w};
                    const auto r = ra::RitardiCorrenti(a, d, ruota, p.Posizioni);
                    const std::int32_t m = *std::max_element(r.begin() + 1, r.end());
                    for (int n = 1; n <= 90; ++n)
                        if (r[static_cast<std::size_t>(n)] == m)
                            voci.push_back(chiave(m) + " " + vb::ADestra(n, 3) + (quanti == 2 ? " rit. " : " rit.") +
                                           vb::ADestra(m, 4) + " su " + std::string(common::SigleRuoteLotto[static_cast<std::size_t>(w)]) +
                                           " il " + ra::DataDi(a, d));
                }
                std::sort(voci.begin(), voci.end());
                if (voci.size() < static_cast<std::size_t>(quanti)) continue;
                const auto ultima = voci.size() - 1;
                std::int64_t totale = 0;
                for (int j = 0; j < quanti; ++j) totale += std::stoi(voci[ultima - static_cast<std::size_t>(j)].substr(0, 4));
                std::string g = chiave(totale) + voci[ultima].substr(4, 20) + " -";
                if (quanti == 3) g += voci[ultima - 1].substr(4, 20) + " -";
                gruppi.push_back(g + voci[ultima + 1 - static_cast<std::size_t>(quanti)].substr(5));
            }
            std::sort(gruppi.begin(), gruppi.end());
            const std::vector<std::size_t> colonne = quanti == 2 ? std::vector<std::size_t>{7, 23, 28, 44}
                                                                 : std::vector<std::size_t>{7, 22, 29, 44, 50, 65};
            std::set<std::string> mostrati;
            Righe attese;
            for (std::size_t i = gruppi.size(); i-- > 1 && attese.size() < static_cast<std::size_t>(p.QuantiRisultati);) {
                std::string chi;
                for (std::size_t c : colonne) chi += gruppi[i].substr(c - 1, 2);
                if (!mostrati.insert(chi).second) continue;
                attese.push_back(vb::ADestra(std::stoi(gruppi[i].substr(0, 4)), 4) + " :" + gruppi[i].substr(4));
            }
            ASSERT_GT(attese.size(), 2u);
            EXPECT_EQ(Elenco(ra::RitardoNumeriRuoteDiverse(a, p, quanti), true), attese);
        }
}

// The delays kept draw by draw agree with the backward scan from every draw, holes included.
TEST(RitardiInsiemeRuoteDiverse, RunningDelaysMatchTheBackwardScan) {
    for (unsigned seme = 1; seme <= 4; ++seme) {
        auto a = prova::ArchivioCasuale(160, "02/01/2020", seme);
        std::mt19937 rng(seme);
        for (int i = 0; i < 20; ++i) a[rng() % a.size()].Ruote[0][rng() % 5] = 0;
        std::array<bool, 6> pos{false, true, seme % 2 == 0, true, false, true};
        ra::lettura::RitardiInCorso r;
        const int bari[1] = {1};
        for (std::int32_t d = 1; d <= 160; ++d) {
            r.Leggi(a[static_cast<std::size_t>(d - 1)], 1, pos);
            const auto attesi = ra::RitardiCorrenti(a, d, bari, pos);
            for (int n = 1; n <= 90; ++n) ASSERT_EQ(r.Ritardo(n), attesi[static_cast<std::size_t>(n)]) << seme << " " << d << " " << n;
        }
    }
}

TEST(RitardiInsiemeSomma, CurrentSumsAndTheirBreakdown) {
    const auto a = Cinque();
    auto p = Scelte({1}, 5);
    p.Livello = 2;
    const auto an = ra::SommaRitardiConsecutivi(a, p);
    EXPECT_EQ(an.Titolo, "Somma di  2 ritardi consecutivi");
    // 2: three draws between its outings, none since; 1: one gap of 1, then 2 in progress.
    EXPECT_EQ(Elenco(an, false), (Righe{"   2 su BA rit.    3 (  3+  0)", "   1 su BA rit.    3 (  1+  2)", "  90 su BA rit.    0"}));
    // The period holds no greater window: the current sums stand.
    EXPECT_EQ(Elenco(an, true)[0], "   2 su BA rit.    3  ---> STORICO IN CORSO");
    p.Livello = 1;
    EXPECT_EQ(ra::SommaRitardiConsecutivi(a, p).Rifiuto, "Inserire un valore uguale o superiore a 2!");
}

TEST(RitardiInsiemeSomma, MatchesTheWalkOfTheDefinitions) {
    for (unsigned seme = 1; seme <= 4; ++seme) {
        SCOPED_TRACE(seme);
        const auto a = prova::ArchivioCasuale(200, "02/01/2020", seme);
        std::mt19937 rng(seme);
        auto p = Scelte({2}, 200 - static_cast<std::int32_t>(rng() % 20), 1 + static_cast<std::int32_t>(rng() % 50));
        p.Livello = 2 + static_cast<int>(seme % 3);
        p.Filtro.Numeri[1 + rng() % 90] = false;
        p.QuantiRisultati = 90;
        const auto c = ra::SommaRitardiConsecutivi(a, p).Correnti({}).value();
        const auto h = ra::SommaRitardiConsecutivi(a, p).Storico({}).value();
        ASSERT_EQ(c.size(), 90u);
        ASSERT_EQ(h.size(), 90u);
        const auto livello = static_cast<std::size_t>(p.Livello);
        for (int n = 1; n <= 90; ++n) {
            auto uscito = [&](std::int32_t d) {
                for (int k = 0; k < 5; ++k)
                    if (a[static_cast<std::size_t>(d - 1)].Ruote[1][k] == n) return true;
                return false;
            };
            // Current: the delay in progress and the gaps before it, back over the archive.
            std::vector<std::int32_t> indietro;
            std::int32_t dopo = p.Periodo.Fine + 1;
            for (std::int32_t d = p.Periodo.Fine; d >= 1 && indietro.size() < livello; --d)
                if (uscito(d)) {
                    indietro.push_back(dopo == p.Periodo.Fine + 1 ? p.Periodo.Fine - d : dopo - d - 1);
                    dopo = d;
                }
            std::int64_t corrente = 0;
            if (indietro.size() == livello)
                for (auto g : indietro) corrente += g;
            EXPECT_EQ(c[static_cast<std::size_t>(n - 1)].Chiave, corrente) << n;
            // History: the greatest window of consecutive gaps of the period, if greater.
            std::vector<std::int32_t> gap;
            std::int32_t prima = 0;
            std::int64_t massimo = corrente;
            for (std::int32_t d = p.Periodo.Inizio, j = 1; d <= p.Periodo.Fine; ++d, ++j)
                if (p.Filtro.NumeroConsentito(n) && uscito(d)) {
                    gap.push_back(j - prima - 1);
                    prima = j;
                    if (gap.size() >= livello) {
                        std::int64_t s = 0;
                        for (std::size_t i = gap.size() - livello; i < gap.size(); ++i) s += gap[i];
                        massimo = std::max(massimo, s);
                    }
                }
            const auto& riga = h[static_cast<std::size_t>(n - 1)];
            EXPECT_EQ(riga.Chiave, massimo) << n;
            EXPECT_EQ(riga.Testo.find("STORICO IN CORSO") != std::string::npos, massimo == corrente) << riga.Testo;
        }
    }
}

TEST(RitardiInsiemeFormazione, KNumbersOfAGroupTogether) {
    const auto a = Cinque();
    auto p = Scelte({1, 2}, 5);
    p.TipoFormazione = "Decina Naturale";
    p.Gruppi = {{0, " 1. 2", {1, 2}}};
    const auto an = ra::RitardoNumeriInFormazione(a, p);
    EXPECT_EQ(an.Titolo, "Ritardo di 1 n. in Decina Naturale");
    // Bari: out in the first, third and last draws; of the equal closed delays the later
    // stands. Cagliari: out in the first draw only.
    EXPECT_EQ(Elenco(an, false), (Righe{" Decina Naturale  0:  1. 2  su CA  rit.   4", " Decina Naturale  0:  1. 2  su BA  rit.   0"}));
    EXPECT_EQ(Elenco(an, true), (Righe{" Decina Naturale  0:  1. 2  su BA  rit.   1 il 14/01/2021",
                                       " Decina Naturale  0:  1. 2  su CA  rit.   0 il 05/01/2021"}));
    // Both numbers in one draw: only the first.
    p.NumeriInFormazione = 2;
    EXPECT_EQ(Elenco(ra::RitardoNumeriInFormazione(a, p), false)[0], " Decina Naturale  0:  1. 2  su CA  rit.   5");
    p.Posizioni = {false, true, false, false, false, false};
    EXPECT_EQ(ra::RitardoNumeriInFormazione(a, p).Rifiuto, "E' necessario selezionare almeno 2 posizioni estrattive !");
}

TEST(RitardiInsiemeGlobaleIsocrono, EqualWaitsOnEveryWheel) {
    const auto a = Uguali(60);
    const auto p = Scelte({1, 2, 3}, 60);
    const std::string ultima = "  il " + vb::FormatData(prova::Data(a.back()));
    EXPECT_EQ(Elenco(ra::RitardoGlobale(a, p, 2), false)[0], "   90 su CA (  60) - FI (  60)  rit. globale  120");
    // Each number and pair once, at the greatest global delay it led with.
    EXPECT_EQ(Elenco(ra::RitardoGlobale(a, p, 2), true),
              (Righe{"   90 su CA (  60) - FI (  60)  rit. globale  120" + ultima,
                     "   90 su BA (  60) - FI (  60)  rit. globale  120" + ultima,
                     "   90 su BA (  60) - CA (  60)  rit. globale  120" + ultima}));
    // Triples: told apart by their first two wheels only.
    EXPECT_EQ(Elenco(ra::RitardoGlobale(a, p, 3), true),
              (Righe{"   90 su BA (  60) - CA (  60) - FI (  60)  rit. globale  180" + ultima,
                     "   89 su BA (  60) - CA (  60) - FI (  60)  rit. globale  180" + ultima,
                     "   88 su BA (  60) - CA (  60) - FI (  60)  rit. globale  180" + ultima}));
    EXPECT_EQ(Elenco(ra::RitardoIsocrono(a, p, 2), false)[0], "  90 su CA - FI rit. isocrono   60");
    EXPECT_EQ(Elenco(ra::RitardoIsocrono(a, p, 3), true)[0],
              "  90 su BA - CA - FI rit. isocrono   60 il " + vb::FormatData(prova::Data(a.back())));
    // Pairs record only above 50: ten draws short of that, nothing.
    EXPECT_TRUE(Elenco(ra::RitardoIsocrono(a, Scelte({1, 2}, 50), 2), true).empty());
    EXPECT_EQ(Elenco(ra::RitardoIsocrono(a, Scelte({1, 2}, 51), 2), true)[0],
              "  90 su BA - CA rit. isocrono   51 il " + vb::FormatData(prova::Data(a[50])));
    // Triples under 61 record nothing.
    EXPECT_TRUE(Elenco(ra::RitardoGlobale(a, Scelte({1, 2, 3}, 20), 3), true).empty());
}

// The history of the global and isochronous delays against a plain walk: running delays
// per wheel, every group read at every counted draw, records ranked by their text.
TEST(RitardiInsiemeGlobaleIsocrono, MatchesThePlainWalk) {
    for (unsigned seme = 1; seme <= 3; ++seme) {
        SCOPED_TRACE(seme);
        auto a = prova::ArchivioCasuale(220, "02/01/2020", seme);
        std::mt19937 rng(seme);
        for (int i = 0; i < 10; ++i) a[rng() % a.size()].Ruote[rng() % 4][rng() % 5] = 0;
        auto p = Scelte({1, 2, 3, 4}, 220, 1 + static_cast<std::int32_t>(rng() % 30));
        p.QuantiRisultati = 25;
        p.Filtro.Numeri[1 + rng() % 90] = false;
        for (int k : {2, 3})
            for (bool globale : {true, false}) {
                SCOPED_TRACE(k * 10 + globale);
                std::vector<std::vector<int>> gruppi;
                for (int x = 1; x <= 4; ++x)
                    for (int y = x + 1; y <= 4; ++y) {
                        if (k == 2) gruppi.push_back({x, y});
                        for (int z = y + 1; k == 3 && z <= 4; ++z) gruppi.push_back({x, y, z});
                    }
                std::array<std::array<std::int32_t, 91>, 5> rit{};
                std::vector<std::pair<forecast::Candidato, std::vector<int>>> registro;
                for (std::int32_t d = p.Periodo.Inizio; d <= p.Periodo.Fine; ++d) {
                    const auto& r = a[static_cast<std::size_t>(d - 1)];
                    for (int w = 1; w <= 4; ++w) {
                        bool completa = true;
                        for (int q = 0; q < 5; ++q) completa = completa && r.Ruote[w - 1][q] != 0;
                        if (!completa) continue;
                        for (int n = 1; n <= 90; ++n) ++rit[static_cast<std::size_t>(w)][static_cast<std::size_t>(n)];
                        // The global delay sets every drawn number back; the isochronous one
                        // only those the restriction allows.
                        for (int q = 0; q < 5; ++q)
                            if (globale || p.Filtro.NumeroConsentito(r.Ruote[w - 1][q]))
                                rit[static_cast<std::size_t>(w)][r.Ruote[w - 1][q]] = 0;
                    }
                    auto val = [&](int w, int n) { return rit[static_cast<std::size_t>(w)][static_cast<std::size_t>(n)]; };
                    const std::string data = ra::DataDi(a, d);
                    std::int64_t m = 0;
                    for (const auto& g : gruppi)
                        for (int n = 1; n <= 90; ++n) {
                            std::int64_t s = 0;
                            for (int w : g) s += val(w, n);
                            m = std::max(m, s);
                        }
                    for (int n = 1; n <= 90; ++n)
                        for (const auto& g : gruppi) {
                            std::string testo;
                            std::int64_t chiave = 0;
                            std::vector<int> chi{n, g[0], g[1]};
                            if (globale) {
                                std::int64_t s = 0;
                                testo = " " + vb::ADestra(n, 4) + " su ";
                                for (std::size_t j = 0; j < g.size(); ++j) {
                                    testo += (j ? ") - " : "") + ra::lettura::Sigla(g[j]) + " (" + vb::ADestra(val(g[j], n), 4);
                                    s += val(g[j], n);
                                }
                                if (s != m || (k == 3 && m <= 60)) continue;
                                testo += ")  rit. globale " + vb::ADestra(s, 4) + "  il " + data;
                                chiave = s;
                            } else {
                                bool uguali = true;
                                for (int w : g) uguali = uguali && val(w, n) == val(g[0], n);
                                if (!uguali || val(g[0], n) <= (k == 2 ? 50 : 0)) continue;
                                testo = " " + vb::ADestra(n, 3) + " su ";
                                for (std::size_t j = 0; j < g.size(); ++j) testo += (j ? " - " : "") + ra::lettura::Sigla(g[j]);
                                testo += " rit. isocrono " + vb::ADestra(val(g[0], n), 4) + " il " + data;
                                chiave = val(g[0], n);
                                if (k == 3) chi.push_back(g[2]);
                            }
                            registro.push_back({{chiave, testo}, chi});
                        }
                }
                std::stable_sort(registro.begin(), registro.end(),
                                 [](const auto& x, const auto& y) { return ra::lettura::Precede(y.first, x.first); });
                Righe attese;
                std::set<std::vector<int>> presi;
                for (const auto& [riga, chi] : registro)
                    if (attese.size() < 25 && presi.insert(chi).second) attese.push_back(riga.Testo);
                const auto an = globale ? ra::RitardoGlobale(a, p, k) : ra::RitardoIsocrono(a, p, k);
                const auto storico = an.Storico({});
                ASSERT_TRUE(storico.has_value());
                Righe ottenute;
                for (const auto& c : *storico) ottenute.push_back(c.Testo);
                EXPECT_EQ(ottenute, attese);
            }
    }
}

TEST(RitardiInsiemePosizione, RunsAtAPlaceAndTheirRecords) {
    const auto a = Uguali(60);
    const auto an = ra::RitardoDiPosizione(a, Scelte({1}, 60));
    EXPECT_EQ(an.RigaVuota, "     ");
    // Ranked from the 51st draw: 6 to 90 share place 1 for ten draws; 1 to 5, just drawn, are left out.
    EXPECT_EQ(Elenco(an, false), (Righe{" 90 su BA in  1' pos. per  10 colpi (Rc =  60 - 0,167 %)",
                                        " 89 su BA in  1' pos. per  10 colpi (Rc =  60 - 0,167 %)",
                                        " 88 su BA in  1' pos. per  10 colpi (Rc =  60 - 0,167 %)"}));
    // The current lines stay beside the records in the history.
    EXPECT_EQ(Elenco(an, true),
              (Righe{" 90 su BA in  1' pos. per  10 colpi (Rc =  60 - 0,167 %) il " + vb::FormatData(prova::Data(a.back())),
                     " 90 su BA in  1' pos. per  10 colpi (Rc =  60 - 0,167 %)",
                     " 89 su BA in  1' pos. per  10 colpi (Rc =  60 - 0,167 %) il " + vb::FormatData(prova::Data(a.back()))}));
    // Fifty draws: no ranking at all.
    EXPECT_TRUE(Elenco(ra::RitardoDiPosizione(a, Scelte({1}, 50)), true).empty());
}

TEST(RitardiInsiemePosizione, DensePlaces) {
    // On Bari 1, 2 and 3 come in turn beside 10 to 13 at every draw: at the end the one
    // just drawn waits 0, the others 1 and 2, everything else 60.
    std::vector<common::RecordEstrazione> a = Uguali(60);
    for (std::size_t i = 0; i < a.size(); ++i) {
        const std::array<int, 5> numeri{static_cast<int>(1 + i % 3), 10, 11, 12, 13};
        for (std::size_t k = 0; k < 5; ++k) a[i].Ruote[0][k] = static_cast<std::uint8_t>(numeri[k]);
    }
    const auto an = ra::RitardoDiPosizione(a, Scelte({1}, 60));
    const auto righe = Elenco(an, false);
    // Places 1, 2 and 3, with no gap for the delays that nobody holds.
    ASSERT_FALSE(righe.empty());
    EXPECT_EQ(righe[0].substr(0, 18), " 90 su BA in  1' p");
    const auto tutte = an.Correnti({}).value();
    bool secondo = false, terzo = false;
    for (const auto& c : tutte) {
        secondo = secondo || c.Testo.find(" in  2' pos.") != std::string::npos;
        terzo = terzo || c.Testo.find(" in  3' pos.") != std::string::npos;
        EXPECT_EQ(c.Testo.find(" in  4' pos."), std::string::npos) << c.Testo;
    }
    EXPECT_TRUE(secondo);
    EXPECT_TRUE(terzo);
}

// The places by sort agree with the walk of every delay value from the greatest down.
TEST(RitardiInsiemePosizione, PlacesMatchTheWalkOfTheValues) {
    std::mt19937 rng(7);
    for (int prova = 0; prova < 200; ++prova) {
        ra::lettura::Progressivi r{};
        const auto tetto = 1 + static_cast<std::int32_t>(rng() % (prova < 100 ? 20 : 400));
        for (std::size_t n = 1; n <= 90; ++n) r[n] = static_cast<std::int32_t>(rng() % static_cast<unsigned>(tetto));
        std::array<std::int32_t, 91> attesi{};
        std::int32_t posto = 0;
        for (std::int32_t v = tetto; v >= 0; --v) {
            bool presente = false;
            for (std::size_t n = 1; n <= 90; ++n) presente = presente || r[n] == v;
            if (!presente) continue;
            ++posto;
            for (std::size_t n = 1; n <= 90; ++n)
                if (r[n] == v) attesi[n] = posto;
        }
        ASSERT_EQ(ra::lettura::PostiDensi(r), attesi) << prova;
    }
}

TEST(RitardiInsiemeDerivata, EveryLeaderKeepsItsOwnList) {
    // 935 pairs lead together at every draw after the run-in: each keeps a list of its own.
    const auto a = Uguali(300);
    const auto p = Scelte({}, 300, 260);
    const auto an = ra::RitardoPosizioneDerivata(a, p);
    EXPECT_TRUE(an.Rifiuto.empty());
    const ra::Controllo c;
    ASSERT_TRUE(an.Prepara(c));
    const auto correnti = an.Correnti(c).value();
    ASSERT_EQ(correnti.size(), 3u);
    EXPECT_EQ(correnti[0].Testo, "RPD  41 --> 90 su VE - Rc 291 ");
    EXPECT_EQ(correnti[1].Testo, "RPD  41 --> 90 su TO - Rc 291 ");
    EXPECT_EQ(an.Storico(c).value()[0].Testo, "RPD  41 --> 90 su VE - Rc 291 ");
    // Too short before the end draw.
    EXPECT_EQ(ra::RitardoPosizioneDerivata(a, Scelte({}, 240, 240)).Rifiuto,
              "Numero di estrazioni troppo basso per eseguire l'elaborazione!");
}

TEST(RitardiInsiemeDerivata, ALeadThatPausesSplitsItsRuns) {
    // 1 to 89 come round on every wheel, 90 every tenth draw but on Bari, where it never
    // comes: Bari's 90 leads alone. A 30-day pause in the draws splits its run in two.
    std::int32_t giorno = 0;
    vb::ParseData("02/01/2020", giorno);
    std::vector<common::RecordEstrazione> a;
    for (int i = 0; i < 270; ++i) {
        auto r = prova::Estrazione(vb::FormatData(giorno + 2 * i + (i >= 260 ? 30 : 0)));
        for (int w = 0; w < 11; ++w) {
            for (int k = 0; k < 5; ++k) r.Ruote[w][k] = static_cast<std::uint8_t>((5 * i + k + 7 * w) % 89 + 1);
            if (w > 0 && i % 10 == 0) r.Ruote[w][4] = 90;
        }
        a.push_back(r);
    }
    const auto an = ra::RitardoPosizioneDerivata(a, Scelte({}, 270, 255));
    ASSERT_TRUE(an.Prepara({}));
    // Leaders from draw 255: six lines before the pause, ten after it up to the end draw.
    const auto correnti = an.Correnti({}).value();
    ASSERT_EQ(correnti.size(), 1u);
    EXPECT_EQ(correnti[0].Testo, "Rpd  10 --> 90 su BA - Rc 266 ");
    const auto storico = an.Storico({}).value();
    ASSERT_EQ(storico.size(), 2u);
    EXPECT_EQ(storico[0].Testo, "Rpd  10 --> 90 su BA - Rc 266 ");
    EXPECT_EQ(storico[1].Testo, "Rpd   6 --> 90 su BA - Rc 256  il " + ra::DataDi(a, 260));
}

} // namespace ritardiinsiemeprova

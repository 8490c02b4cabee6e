// The delay types on five draws worked by hand, and their history passes against a walk of
// the definitions over random archives.
#include "ArchiviProva.h"
#include "forecast/ambatadelays/RitardiAmbata.h"
#include "vb/vb.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

namespace ritardiambataprova {

namespace ra = forecast::ritardiambata;
using prova::Estrazione;

// Bari and Cagliari over five draws; Bari's fourth draw lacks its third number when asked.
std::vector<common::RecordEstrazione> Cinque(bool buco = false) {
    return {Estrazione("05/01/2021", {{1, 2, 3, 4, 5}, {1, 30, 31, 32, 33}}),
            Estrazione("07/01/2021", {{6, 7, 8, 9, 10}, {34, 35, 36, 37, 38}}),
            Estrazione("09/01/2021", {{1, 11, 12, 13, 14}, {39, 40, 41, 42, 43}}),
            Estrazione("12/01/2021", {{15, 16, buco ? 0 : 17, 18, 19}, {20, 44, 45, 46, 47}}),
            Estrazione("14/01/2021", {{2, 20, 21, 22, 23}, {48, 49, 50, 51, 52}})};
}

ra::Parametri Parametri(std::initializer_list<int> ruote, std::int32_t fine = 5) {
    ra::Parametri p;
    p.Periodo.Fine = fine;
    for (int w : ruote) p.Ruote[static_cast<std::size_t>(w)] = true;
    p.PrimaEstrazioneRuota.fill(1);
    return p;
}

// Each line of a section by its text, with its ranking value.
std::map<std::string, std::int64_t> Righe(const ra::Sezione& s) {
    std::map<std::string, std::int64_t> m;
    for (const auto& c : s.value()) m[c.Testo] = c.Chiave;
    return m;
}

std::vector<std::string> Prime(const ra::Sezione& s, std::size_t quante) {
    return forecast::MiglioriCandidati(s.value(), quante);
}

TEST(RitardiAmbataCronologico, OneWheelCurrentDelaysAndHistoricalMaxima) {
    const auto archivio = Cinque(true);
    auto p = Parametri({1});
    p.Filtro.Numeri[20] = false;
    const auto an = ra::RitardoCronologico(archivio, p, 1);
    EXPECT_EQ(an.Titolo, "Ritardo cronologico assoluto");
    EXPECT_EQ(an.TitoloStorico, "Ritardo cronologico assoluto - Storico ");
    // Reading back: the fourth draw is read up to its gap but not counted; the numbers it
    // never reached (17) and those never drawn get the four complete draws.
    const auto correnti = an.Correnti({});
    const auto c = Righe(correnti);
    EXPECT_EQ(c.at("   2 su BA rit.    0"), 0);
    EXPECT_EQ(c.at("  15 su BA rit.    1"), 1);
    EXPECT_EQ(c.at("   1 su BA rit.    1"), 1);
    EXPECT_EQ(c.at("   6 su BA rit.    2"), 2);
    EXPECT_EQ(c.at("   3 su BA rit.    3"), 3);
    EXPECT_EQ(c.at("  17 su BA rit.    4"), 4);
    EXPECT_EQ(Prime(correnti, 2), (std::vector<std::string>{"  90 su BA rit.    4", "  89 su BA rit.    4"}));
    // History: the draw with the gap shares its count with the next counted one, so 2's
    // run before the last draw is 2; 20 is refused and keeps its current delay.
    const auto h = Righe(an.Storico({}));
    EXPECT_TRUE(h.contains("  15 su BA rit.    3 il 12/01/2021"));
    EXPECT_TRUE(h.contains("   2 su BA rit.    2 il 14/01/2021"));
    EXPECT_TRUE(h.contains("  21 su BA rit.    3 il 14/01/2021"));
    EXPECT_TRUE(h.contains("  20 su BA rit.    0  ---> STORICO IN CORSO"));
    EXPECT_TRUE(h.contains("   1 su BA rit.    1  ---> STORICO IN CORSO"));
    EXPECT_TRUE(h.contains("  90 su BA rit.    4  ---> STORICO IN CORSO"));
}

TEST(RitardiAmbataCronologico, WheelGroupsCountOneOutingPerDraw) {
    const auto archivio = Cinque();
    const auto p = Parametri({1, 2});
    const auto an = ra::RitardoCronologico(archivio, p, 2);
    EXPECT_TRUE(an.Rifiuto.empty());
    EXPECT_EQ(ra::RitardoCronologico(archivio, Parametri({1}), 2).Rifiuto, "E' necessario selezionare almeno 2 ruote !");
    const auto c = Righe(an.Correnti({}));
    EXPECT_EQ(c.size(), 90u);
    EXPECT_EQ(c.at("   1 su BA-CA rit.    2"), 2);
    EXPECT_EQ(c.at("  20 su BA-CA rit.    0"), 0);
    EXPECT_EQ(c.at("  47 su BA-CA rit.    1"), 1);
    const auto storico = an.Storico({});
    const auto h = Righe(storico);
    // 1 on both wheels in the first draw is one outing; its next run ends in the third.
    EXPECT_TRUE(h.contains("   1 su BA-CA rit.    1 il 09/01/2021"));
    EXPECT_TRUE(h.contains("  20 su BA-CA rit.    3 il 12/01/2021"));
    // A number never ending a run keeps 0 and the first draw's date.
    EXPECT_TRUE(h.contains("  90 su BA-CA rit.    0 il 05/01/2021"));
    EXPECT_EQ(Prime(storico, 1), (std::vector<std::string>{"  52 su BA-CA rit.    4 il 14/01/2021"}));
    // Three wheels need three chosen; a wheel of the triple that drew nothing takes nothing
    // from the draws the other two drew: the triple counts as the pair does.
    auto p3 = Parametri({1, 2, 3});
    const auto an3 = ra::RitardoCronologico(archivio, p3, 3);
    EXPECT_EQ(an3.Titolo, "Ritardo cronologico assoluto di 1 n. in 3 ruote");
    const auto c3 = Righe(an3.Correnti({}));
    EXPECT_EQ(c3.at("   1 su BA-CA-FI rit.    2"), 2);
    EXPECT_EQ(c3.at("  47 su BA-CA-FI rit.    1"), 1);
    const auto h3 = Righe(an3.Storico({}));
    EXPECT_TRUE(h3.contains("   1 su BA-CA-FI rit.    1 il 09/01/2021"));
    EXPECT_TRUE(h3.contains("  20 su BA-CA-FI rit.    3 il 12/01/2021"));
}

TEST(RitardiAmbataCoppia, TheTwoMostDelayedNumbersOfAWheel) {
    const auto archivio = Cinque();
    const auto p = Parametri({1, 2});
    const auto an = ra::RitardoNumeriStessaRuota(archivio, p, 2);
    // The two lowest numbers never drawn on each wheel, five draws each.
    EXPECT_EQ(Prime(an.Correnti({}), 5),
              (std::vector<std::string>{"  10 :  24 rit.    5 -  25 rit.    5 su BA", "  10 :   2 rit.    5 -   3 rit.    5 su CA"}));
    // History: the best draw of each wheel by its sum; equal sums in descending text order.
    EXPECT_EQ(Prime(an.Storico({}), 5),
              (std::vector<std::string>{"  10 :  24 rit.    5 -  25 rit.    5 su BA il 14/01/2021",
                                        "  10 :   2 rit.    5 -   3 rit.    5 su CA il 14/01/2021"}));
    // A single counted draw: every number not drawn stands at 1.
    auto uno = Parametri({1}, 1);
    EXPECT_EQ(Prime(ra::RitardoNumeriStessaRuota(archivio, uno, 2).Storico({}), 1),
              (std::vector<std::string>{"   2 :   6 rit.    1 -   7 rit.    1 su BA il 05/01/2021"}));
}

TEST(RitardiAmbataScansione, StopsAtDrawOneAndExtendsByTens) {
    // 120 draws of the same five numbers: the others are never met, so the scan runs to draw 1.
    std::vector<common::RecordEstrazione> uguali;
    for (int i = 0; i < 120; ++i) uguali.push_back(prova::EstrazioneUguale("05/01/2021", {1, 2, 3, 4, 5}));
    const int bari[1] = {1};
    const auto r = ra::RitardiCorrenti(uguali, 120, bari, {false, true, true, true, true, true});
    EXPECT_EQ(r[1], 0);
    EXPECT_EQ(r[90], 120);
}

TEST(RitardiAmbataStop, AStopEndsTheSectionWithoutLines) {
    const auto archivio = Cinque();
    const auto p = Parametri({1, 2, 3});
    int chiamate = 0;
    ra::Controllo fermo{[&chiamate] { return ++chiamate == 2; }, {}};
    EXPECT_FALSE(ra::RitardoCronologico(archivio, p, 2).Correnti(fermo).has_value());
    chiamate = 0;
    EXPECT_FALSE(ra::RitardoCronologico(archivio, p, 1).Storico(fermo).has_value());
}

// --- The history passes against the definitions on random archives ---

struct Uscite {
    std::vector<std::int32_t> Estrazione; // the draw of each counted draw
    std::array<std::vector<std::int32_t>, 91> Indici; // counted-draw indexes of each number's outings
};

Uscite Conta(const std::vector<common::RecordEstrazione>& a, const ra::Parametri& p, std::span<const int> ruote) {
    Uscite u;
    for (std::int32_t d = p.Periodo.Inizio; d <= p.Periodo.Fine; ++d) {
        u.Estrazione.push_back(d);
        const auto j = static_cast<std::int32_t>(u.Estrazione.size());
        for (int n = 1; n <= 90; ++n) {
            if (!p.Filtro.NumeroConsentito(n)) continue;
            bool uscito = false;
            for (int w : ruote)
                for (int pos = 1; pos <= 5; ++pos)
                    uscito = uscito || (p.Posizioni[static_cast<std::size_t>(pos)] &&
                                        a[static_cast<std::size_t>(d - 1)].Ruote[w - 1][pos - 1] == n);
            if (uscito) u.Indici[static_cast<std::size_t>(n)].push_back(j);
        }
    }
    return u;
}

// Draws since each number last came out, over the whole archive back from the end.
std::int32_t Corrente(const std::vector<common::RecordEstrazione>& a, std::int32_t fine, std::span<const int> ruote,
                      const std::array<bool, 6>& pos, int n) {
    for (std::int32_t d = fine; d >= 1; --d)
        for (int w : ruote)
            for (int k = 1; k <= 5; ++k)
                if (pos[static_cast<std::size_t>(k)] && a[static_cast<std::size_t>(d - 1)].Ruote[w - 1][k - 1] == n)
                    return fine - d;
    return fine;
}

TEST(RitardiAmbataStorico, MatchesTheWalkOfTheDefinitions) {
    for (unsigned seme = 1; seme <= 6; ++seme) {
        const auto a = prova::ArchivioCasuale(150, "02/01/2020", seme);
        std::mt19937 rng(seme);
        auto p = Parametri({1, 3, 11}, 150 - static_cast<std::int32_t>(rng() % 20));
        p.Periodo.Inizio = 1 + static_cast<std::int32_t>(rng() % 40);
        p.Filtro.Numeri[1 + rng() % 90] = false;
        if (seme % 2 == 0) p.Posizioni = {false, true, false, true, false, true};
        SCOPED_TRACE(seme);

        // One wheel: the greater of the current delay and the longest run an outing ended.
        const auto h1 = Righe(ra::RitardoCronologico(a, p, 1).Storico({}));
        // Groups: the longest run, from 0.
        const auto h2 = Righe(ra::RitardoCronologico(a, p, 2).Storico({}));
        // Pairs of one wheel: the counted draw with the greatest sum of the two longest running delays.
        const auto coppie = ra::RitardoNumeriStessaRuota(a, p, 2).Storico({}).value();
        const auto terne = ra::RitardoNumeriStessaRuota(a, p, 3).Storico({}).value();
        for (int w : {1, 3, 11}) {
            const int g1[1] = {w};
            const auto u = Conta(a, p, g1);
            std::int64_t migliore = -1, migliore3 = -1;
            for (std::size_t j = 1; j <= u.Estrazione.size(); ++j) {
                std::vector<std::int32_t> rit;
                for (std::size_t n = 1; n <= 90; ++n) {
                    std::int32_t ultima = 0;
                    for (std::int32_t o : u.Indici[n])
                        if (o <= static_cast<std::int32_t>(j)) ultima = o;
                    rit.push_back(static_cast<std::int32_t>(j) - ultima);
                }
                std::sort(rit.rbegin(), rit.rend());
                migliore = std::max<std::int64_t>(migliore, rit[0] + rit[1]);
                migliore3 = std::max<std::int64_t>(migliore3, rit[0] + rit[1] + rit[2]);
            }
            const std::string sigla(common::SigleRuoteLotto[static_cast<std::size_t>(w)]);
            for (auto [righe, atteso] : {std::pair{&coppie, migliore}, std::pair{&terne, migliore3}}) {
                int trovate = 0;
                for (const auto& c : *righe)
                    if (c.Testo.find(" su " + sigla + " il ") != std::string::npos) {
                        EXPECT_EQ(c.Chiave, atteso) << c.Testo;
                        ++trovate;
                    }
                EXPECT_EQ(trovate, 1);
            }
            for (int n = 1; n <= 90; ++n) {
                std::int32_t massimo = Corrente(a, p.Periodo.Fine, g1, p.Posizioni, n);
                std::int32_t fine = 0, prima = 0;
                for (std::int32_t o : u.Indici[static_cast<std::size_t>(n)]) {
                    if (o - prima - 1 > massimo) {
                        massimo = o - prima - 1;
                        fine = u.Estrazione[static_cast<std::size_t>(o - 1)];
                    }
                    prima = o;
                }
                const std::string base = " " + vb::ADestra(n, 3) + " su " + sigla + " rit. " + vb::ADestra(massimo, 4);
                EXPECT_TRUE(h1.contains(base + (fine ? " il " + ra::DataDi(a, fine) : "  ---> STORICO IN CORSO"))) << base;
            }
        }
        for (auto [w1, w2] : {std::pair{1, 3}, std::pair{1, 11}, std::pair{3, 11}}) {
            const int g[2] = {w1, w2};
            const auto u = Conta(a, p, g);
            for (int n = 1; n <= 90; ++n) {
                std::int32_t massimo = 0, fine = 0, prima = 0;
                for (std::int32_t o : u.Indici[static_cast<std::size_t>(n)]) {
                    if (o - prima - 1 > massimo) {
                        massimo = o - prima - 1;
                        fine = u.Estrazione[static_cast<std::size_t>(o - 1)];
                    }
                    prima = o;
                }
                const std::string riga = " " + vb::ADestra(n, 3) + " su " + std::string(common::SigleRuoteLotto[static_cast<std::size_t>(w1)]) +
                                         "-" + std::string(common::SigleRuoteLotto[static_cast<std::size_t>(w2)]) + " rit. " +
                                         vb::ADestra(massimo, 4) + " il " + ra::DataDi(a, fine);
                EXPECT_TRUE(h2.contains(riga)) << riga;
            }
        }
    }
}

} // namespace ritardiambataprova

// The level delays: a hand-worked archive for the walk's rules (a number scores once a
// draw, a draw counts where one of the wheels drew, refused draws and numbers count for
// nothing, the looks at 30 and every 10 draws), the orders and the computed means; and
// the walk against the plain definition on random archives.
#include "ArchiviProva.h"
#include "RitardiLivelliProva.h"
#include "SceltaProva.h"

#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "stats/multilevel/RitardiLivelli.h"
#include "vb/vb.h"

#include <algorithm>
#include <optional>
#include <random>

using common::RecordEstrazione;
using prova::Ruota;

namespace {

using sceltaprova::Posizioni;
using sceltaprova::Restrizioni;
using sceltaprova::Ruote;

class RitMultiCalcolo : public prova::Cartella {
protected:
    // Only the numbers given pass the number restriction.
    void SoloNumeri(std::initializer_list<int> numeri) {
        std::string flag(90, '0');
        for (int n : numeri) flag[static_cast<std::size_t>(n - 1)] = '1';
        Restrizioni({{"Numero", "Y"}, {"Numeri", flag}});
    }
    // Sundays refused (one draw a day from Friday 1 January 2021: draws 3, 10, 17, 24, 31).
    void SenzaDomeniche(bool si) { Restrizioni({{"Giorno", si ? "Y" : "N"}, {"Giorni", "NYYYYYY"}}); }
};

using livelliprova::ArchivioLivelli;
using livelliprova::FillerBA;

using Attesi = std::optional<std::array<std::int32_t, 3>>; // delays of 1, 2, 3; none: no result

TEST_F(RitMultiCalcolo, HandWorkedLevelsOfOneTwoAndThree) {
    const auto a = ArchivioLivelli();
    SoloNumeri({1, 2, 3});
    struct Caso {
        const char* nome;
        bool domeniche;
        std::array<bool, 12> ruote;
        std::array<bool, 6> posizioni;
        std::array<Attesi, 5> livelli; // levels 1 to 5
    } casi[] = {
        // Draw 28 (no Cagliari) scores 3 and counts, Bari drew it; 2 scores once in draw 29;
        // the hole of draw 25 hides its 3, and the draw counts; Sunday 24 is nothing.
        {"Bari and Cagliari", true, Ruote({1, 2}), Posizioni(),
         {Attesi{{0, 1, 2}}, Attesi{{3, 4, 3}}, Attesi{{4, 7, 6}}, Attesi{{22, 22, 22}}, std::nullopt}},
        // Sunday 24 takes part: it scores 2 and 3 and counts.
        {"with Sundays", false, Ruote({1, 2}), Posizioni(),
         {Attesi{{0, 1, 2}}, Attesi{{3, 4, 3}}, Attesi{{4, 6, 6}}, Attesi{{25, 8, 7}}, std::nullopt}},
        // Without Cagliari the 3 of draw 27 is not seen.
        {"Bari alone", true, Ruote({1}), Posizioni(),
         {Attesi{{0, 1, 2}}, Attesi{{3, 4, 6}}, Attesi{{4, 7, 22}}, std::nullopt, std::nullopt}},
        // First place only: the 1 of draw 26 is not read, the hole of draw 25 is not met.
        {"first place", true, Ruote({1, 2}), Posizioni({1}),
         {Attesi{{0, 1, 2}}, Attesi{{3, 4, 3}}, Attesi{{22, 7, 6}}, std::nullopt, std::nullopt}},
    };
    for (const auto& c : casi) {
        SenzaDomeniche(c.domeniche);
        const stats::ParametriRitardiLivelli p{30, c.ruote, c.posizioni, common::FiltroCorrente()};
        const auto insieme = stats::CalcolaRitardiLivelli(a, p, {1, 2, 3, 4, 5});
        for (int l = 1; l <= 5; ++l) {
            const auto& atteso = c.livelli[static_cast<std::size_t>(l - 1)];
            for (const auto& r : {stats::CalcolaRitardiLivello(a, p, l), insieme[static_cast<std::size_t>(l - 1)]}) {
                EXPECT_EQ(r.Disponibile, atteso.has_value()) << c.nome << " level " << l;
                if (atteso && r.Disponibile) {
                    EXPECT_EQ((std::array<std::int32_t, 3>{r.Ritardo[1], r.Ritardo[2], r.Ritardo[3]}), *atteso)
                        << c.nome << " level " << l;
                }
            }
        }
    }
}

TEST_F(RitMultiCalcolo, OrdersByDelayThenNumberOrByNumber) {
    const auto a = ArchivioLivelli();
    SoloNumeri({1, 2, 3});
    SenzaDomeniche(true);
    const stats::ParametriRitardiLivelli p{30, Ruote({1, 2}), Posizioni(), common::FiltroCorrente()};
    using Righe = std::vector<std::pair<int, std::int32_t>>;
    EXPECT_EQ(stats::OrdinaRitardiLivello(stats::CalcolaRitardiLivello(a, p, 3), false, common::FiltroCorrente()), (Righe{{2, 7}, {3, 6}, {1, 4}}));
    EXPECT_EQ(stats::OrdinaRitardiLivello(stats::CalcolaRitardiLivello(a, p, 3), true, common::FiltroCorrente()), (Righe{{1, 4}, {2, 7}, {3, 6}}));
    // Level 2: 1 and 3 share delay 3; level 4: all three share 22.
    EXPECT_EQ(stats::OrdinaRitardiLivello(stats::CalcolaRitardiLivello(a, p, 2), false, common::FiltroCorrente()), (Righe{{2, 4}, {1, 3}, {3, 3}}));
    EXPECT_EQ(stats::OrdinaRitardiLivello(stats::CalcolaRitardiLivello(a, p, 4), false, common::FiltroCorrente()), (Righe{{1, 22}, {2, 22}, {3, 22}}));
    EXPECT_TRUE(stats::OrdinaRitardiLivello(stats::CalcolaRitardiLivello(a, p, 5), false, common::FiltroCorrente()).empty());

    // Every number refused: the level is complete at once and lists nothing.
    Restrizioni({{"Numero", "Y"}, {"Numeri", std::string(90, '0')}});
    const auto vuoto = stats::CalcolaRitardiLivello(a, {30, Ruote({1, 2}), Posizioni(), common::FiltroCorrente()}, 30);
    EXPECT_TRUE(vuoto.Disponibile);
    EXPECT_TRUE(stats::OrdinaRitardiLivello(vuoto, false, common::FiltroCorrente()).empty());
}

// Only 1 is allowed and it comes out once: the level is filled when the walk reads that
// draw, but only a look (after 30 draws read, then every 10) can say so before draw 1.
TEST_F(RitMultiCalcolo, OnlyALookBeforeTheFirstDrawGivesAResult) {
    SoloNumeri({1});
    struct Caso {
        int draws, fine, uscita;
        bool domeniche;
        std::optional<std::int32_t> atteso;
    } casi[] = {
        {35, 35, 6, false, 29},            // read 30th: the first look finds it
        {35, 35, 5, false, std::nullopt},  // read 31st: the next look would be at 40
        {40, 40, 5, false, 35},            // read 36th, the look at 40 finds it
        {45, 40, 5, false, 35},            // draws after the end date play no part
        {35, 60, 6, false, 29},            // an end beyond the archive is its last draw
        {29, 29, 29, false, std::nullopt}, // fewer than 30 draws: never a look
        {35, 35, 6, true, 25},             // refused Sundays 10, 17, 24, 31 are read, not counted
    };
    for (const auto& c : casi) {
        SenzaDomeniche(c.domeniche);
        std::vector<std::vector<Ruota>> d(static_cast<std::size_t>(c.draws), {FillerBA});
        d[static_cast<std::size_t>(c.uscita - 1)] = {{1, 81, 82, 83, 84}};
        const auto r = stats::CalcolaRitardiLivello(ritardiprova::Archivio(d), {c.fine, Ruote({1}), Posizioni(), common::FiltroCorrente()}, 1);
        EXPECT_EQ(r.Disponibile, c.atteso.has_value()) << c.draws << " " << c.fine << " " << c.uscita;
        if (c.atteso && r.Disponibile) {
            EXPECT_EQ(r.Ritardo[1], *c.atteso) << c.draws << " " << c.fine << " " << c.uscita;
        }
    }
}

TEST(RitMultiMedia, LevelTimesEighteenOverWheelsAndFiveOverPositions) {
    struct Caso {
        int livello, ruote;
        bool determinate;
        int posizioni;
        double media;
    } casi[] = {
        {3, 1, false, 0, 54.0},  {3, 1, true, 2, 135.0}, {3, 1, true, 0, 0.0}, {3, 0, false, 0, 0.0},
        {3, 0, true, 2, 0.0},    {1, 10, false, 0, 1.8}, {30, 11, true, 5, 30 * 18.0 / 11},
    };
    for (const auto& c : casi)
        EXPECT_DOUBLE_EQ(stats::MediaLivello(c.livello, c.ruote, c.determinate, c.posizioni), c.media)
            << c.livello << " " << c.ruote << " " << c.determinate << " " << c.posizioni;
}

// --- Against the plain definition ---------------------------------------------------

// The numbers a draw shows at the chosen wheels and positions (each wheel read up to its
// first hole), and whether it counts: accepted by the restrictions and one of the chosen
// wheels drew (holds a number anywhere).
bool Leggi(const RecordEstrazione& rec, const stats::ParametriRitardiLivelli& p, std::array<bool, 91>& visti) {
    visti.fill(false);
    if (!common::FiltroCorrente().ValidaEstrazione(std::string_view(rec.Data, 8), rec.GiornoSettimana)) return false;
    bool estratta = false;
    for (int w = 1; w <= 11; ++w) {
        if (!p.Ruote[static_cast<std::size_t>(w)]) continue;
        for (int q = 1; q <= 5; ++q) estratta = estratta || rec.Ruote[w - 1][q - 1] != 0;
        for (int q = 1; q <= 5; ++q) {
            if (!p.Posizioni[static_cast<std::size_t>(q)]) continue;
            const int v = rec.Ruote[w - 1][q - 1];
            if (v == 0) break;
            if (v <= 90) visti[static_cast<std::size_t>(v)] = true;
        }
    }
    return estratta;
}

// What every draw shows, read once: its numbers and whether it counts.
struct Letta {
    std::array<bool, 91> visti{};
    bool conta = false;
};
std::vector<Letta> LeggiTutte(const std::vector<RecordEstrazione>& a, const stats::ParametriRitardiLivelli& p) {
    std::vector<Letta> l(a.size());
    for (std::size_t d = 0; d < a.size(); ++d) l[d].conta = Leggi(a[d], p, l[d].visti);
    return l;
}

// Each allowed number walked back alone from the end draw to its L-th outing; the result
// exists when a look at 30, 40, ... draws read (at most all of them) sees them all there.
stats::RitardiLivello Riferimento(const std::vector<Letta>& lette, std::int32_t fineChiesta, int livello) {
    stats::RitardiLivello r;
    const int fine = std::min<int>(fineChiesta, static_cast<int>(lette.size()));
    int servono = 0; // draws to read before every allowed number reached the level
    for (int n = 1; n <= 90; ++n) {
        if (!common::FiltroCorrente().NumeroConsentito(n)) continue;
        int uscite = 0, contate = 0, d = fine;
        for (; d >= 1; --d) {
            const Letta& l = lette[static_cast<std::size_t>(d - 1)];
            if (l.visti[static_cast<std::size_t>(n)] && ++uscite == livello) {
                r.Ritardo[static_cast<std::size_t>(n)] = contate;
                break;
            }
            if (l.conta) ++contate;
        }
        if (d < 1) return r;
        servono = std::max(servono, fine - d + 1);
    }
    for (int look = 30; look <= fine; look += 10)
        if (servono <= look) {
            r.Disponibile = true;
            break;
        }
    return r;
}

TEST_F(RitMultiCalcolo, AgreesWithThePlainDefinitionOnRandomArchives) {
    int disponibili = 0, mancanti = 0;
    for (unsigned seme = 1; seme <= 300; ++seme) {
        std::mt19937 g(seme);
        auto tra = [&](int da, int a) { return std::uniform_int_distribution<int>(da, a)(g); };
        // Numbers mostly from 1 to 15, so that levels fill and numbers repeat in a draw;
        // now and then a wheel not drawn or a hole inside a wheel.
        const int quante = tra(20, 140);
        std::vector<std::vector<Ruota>> d(static_cast<std::size_t>(quante));
        for (auto& estrazione : d)
            for (int w = 0; w < 11; ++w) {
                Ruota ruota{};
                for (int& v : ruota) v = tra(1, 10) <= 7 ? tra(1, 15) : tra(1, 90);
                if (tra(1, 25) == 1) ruota = {};
                if (tra(1, 40) == 1) ruota[static_cast<std::size_t>(tra(0, 4))] = 0;
                estrazione.push_back(ruota);
            }
        const auto a = ritardiprova::Archivio(d);
        // The restrictions change every ten seeds: each change is a settings write.
        if (seme % 10 == 1) {
            const unsigned gruppo = seme / 10;
            std::string numeri(90, '0');
            for (int n = 1; n <= 15; ++n) numeri[static_cast<std::size_t>(n - 1)] = tra(1, 6) == 1 ? '0' : '1';
            Restrizioni({{"Numero", gruppo % 5 == 4 ? "N" : "Y"},
                         {"Numeri", numeri},
                         {"Giorno", gruppo % 3 == 0 ? "Y" : "N"},
                         {"Giorni", "NYYNYYY"}});
        }
        stats::ParametriRitardiLivelli p{tra(1, quante + 5), {}, {}, common::FiltroCorrente()};
        while (std::count(p.Ruote.begin(), p.Ruote.end(), true) == 0)
            for (int w = 1; w <= 11; ++w) p.Ruote[static_cast<std::size_t>(w)] = tra(1, 3) == 1;
        while (std::count(p.Posizioni.begin(), p.Posizioni.end(), true) == 0)
            for (int q = 1; q <= 5; ++q) p.Posizioni[static_cast<std::size_t>(q)] = tra(1, 2) == 1;
        std::array<int, 5> livelli{};
        for (int& l : livelli) l = tra(1, 10) == 1 ? tra(1, 30) : tra(1, 6);
        const auto insieme = stats::CalcolaRitardiLivelli(a, p, livelli);
        const auto lette = LeggiTutte(a, p);
        for (std::size_t i = 0; i < 5; ++i) {
            const auto atteso = Riferimento(lette, p.Fine, livelli[i]);
            const auto& r = insieme[i];
            ASSERT_EQ(r.Disponibile, atteso.Disponibile) << "seed " << seme << " level " << livelli[i];
            (r.Disponibile ? disponibili : mancanti)++;
            if (!r.Disponibile) continue;
            for (int n = 1; n <= 90; ++n)
                if (common::FiltroCorrente().NumeroConsentito(n)) {
                    ASSERT_EQ(r.Ritardo[static_cast<std::size_t>(n)], atteso.Ritardo[static_cast<std::size_t>(n)])
                        << "seed " << seme << " level " << livelli[i] << " number " << n;
                }
            EXPECT_EQ(stats::CalcolaRitardiLivello(a, p, livelli[i]).Ritardo, r.Ritardo) << "seed " << seme;
        }
    }
    // The archives must exercise both outcomes.
    EXPECT_GT(disponibili, 200);
    EXPECT_GT(mancanti, 200);
}

} // namespace

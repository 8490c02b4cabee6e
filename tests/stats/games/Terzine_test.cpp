// The SuperEnalotto terzine: formation classes, the hand-worked counts, and both lists
// against a literal walk of the slot ranking on small random archives.
#include "GiochiProva.h"
#include "GruppiFamiglie.h"

#include "stats/games/Terzine.h"
#include "vb/vb.h"

#include <random>
#include <set>

namespace {

using stats::ParametriTerzine;
using stats::TipoFormazione;

// Checks the three-number groups from the classes that generate them up to the two ranked lists.
// Class membership and group totals are tested first, because the reference count used later takes
// its classes from the same library call. A hand-worked archive then fixes the order of ties and
// the effect of refused numbers. Finally both lists are compared, row by row, with a slow
// reference that counts every group in every draw and ranks them by plain scanning.
TEST(Terzine, FormationClassesAndTheirSizes) {
    const common::Filtro tutti;
    // Class 0 starts with 90, so formation order is not numeric order; the ranking ties below
    // depend on this.
    EXPECT_EQ(stats::MembriClasse(TipoFormazione::Decina, 0, tutti), (std::vector<int>{90, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(stats::MembriClasse(TipoFormazione::Cadenza, 0, tutti).back(), 90);
    EXPECT_EQ(stats::MembriClasse(TipoFormazione::Figura, 9, tutti).back(), 90);
    // Classes of fifteen count from 1: the sixth starts at 5 * 15 + 1 = 76.
    EXPECT_EQ(stats::MembriClasse(TipoFormazione::Quindicina, 6, tutti).front(), 76);
    EXPECT_EQ(stats::TestoFormazione({5, 17, 88}), " 5.17.88");
    const auto d = giochiprova::SuperCasuale(5, 90, 1);
    struct Caso {
        TipoFormazione tipo;
        int classe;
        int totale;
    };
    // Totals are the ways to choose 3 from a class, whatever was drawn: 8 twins give 56, the 9
    // numbers ending in 3 give 84, 10 numbers give 120, 15 give 455 and all 90 give 117480. Class
    // -1 takes every class, but groups never mix classes, hence 9 * 120 for the decine.
    for (const Caso& c : {Caso{TipoFormazione::Gemelli, -1, 56}, Caso{TipoFormazione::Cadenza, 3, 84},
                          Caso{TipoFormazione::Figura, 2, 120}, Caso{TipoFormazione::Decina, 0, 120},
                          Caso{TipoFormazione::Quindicina, 4, 455}, Caso{TipoFormazione::Decina, -1, 9 * 120},
                          Caso{TipoFormazione::Tutti, -1, 117480}}) {
        ParametriTerzine p;
        p.Periodo.Fine = 5;
        p.Tipo = c.tipo;
        p.Classe = c.classe;
        EXPECT_EQ(stats::RitardiTerzine(d, p).Totale, c.totale) << static_cast<int>(c.tipo) << " " << c.classe;
    }
}

// The classes of every type over the 90 numbers, as the formation table defines them (the
// decine by tens digit, class 0 being 90 and 1 to 9, whether one class or all are taken), with
// the numbers the restrictions refuse left out.
TEST(Terzine, EveryClassOfEveryTypeAsTheTableDefinesIt) {
    using namespace famiglieprova;
    common::Filtro filtro;
    // None of the refused numbers is a twin, so the twins are expected whole further down.
    for (int n : {1, 20, 45, 90}) filtro.Numeri[static_cast<std::size_t>(n)] = false;
    // Removes refused numbers without reordering the rest, since formation order must survive the
    // restrictions.
    auto consentiti = [&](std::vector<int> m) {
        std::erase_if(m, [&](int n) { return !filtro.NumeroConsentito(n); });
        return m;
    };
    for (int t = 0; t <= 3; ++t) {
        const TipoFormazione tipo = static_cast<TipoFormazione>(t);
        std::vector<int> cifre;
        std::vector<std::vector<int>> tutte;
        for (int d = Cifre(t).first; d <= Cifre(t).second; ++d) {
            cifre.push_back(d);
            tutte.push_back(consentiti(Membri(t, d, true)));
            // Even a single class comes back as a list holding one class.
            EXPECT_EQ(stats::ClassiScelte(tipo, d, filtro), std::vector<std::vector<int>>{tutte.back()}) << t << " " << d;
        }
        EXPECT_EQ(stats::ClassiDelTipo(tipo), cifre) << t;
        // With -1 the classes follow the order of their digits, which fixes the formation order
        // across classes.
        EXPECT_EQ(stats::ClassiScelte(tipo, -1, filtro), tutte) << t;
    }
    // Twins and the full set have one class only, so the digit passed makes no difference.
    for (int d : {-1, 0, 3}) {
        EXPECT_EQ(stats::ClassiScelte(TipoFormazione::Gemelli, d, filtro), std::vector<std::vector<int>>{DaA(11, 88, 11)});
        EXPECT_EQ(stats::ClassiScelte(TipoFormazione::Tutti, d, filtro),
                  std::vector<std::vector<int>>{consentiti(DaA(1, 90, 1))});
    }
    EXPECT_TRUE(stats::ClassiDelTipo(TipoFormazione::Gemelli).empty());
    EXPECT_TRUE(stats::ClassiDelTipo(TipoFormazione::Tutti).empty());
}

TEST(Terzine, ADrawOfOneToSixAndTheRestrictionsOnNumbers) {
    // The numbers of the first draw are deliberately out of order: groups are expected in
    // formation order, not in the order drawn.
    std::vector<common::RecordSuperEnalotto> d{prova::Super("02/01/2020", {6, 2, 3, 4, 5, 1}),
                                               prova::Super("04/01/2020", {90, 1, 2, 40, 41, 42}),
                                               prova::Super("07/01/2020", {0, 1, 2, 3, 4, 5})};
    ParametriTerzine p;
    p.Periodo.Fine = 3;
    p.Tipo = TipoFormazione::Decina;
    p.Classe = 0;
    // More than the 120 groups of the class, so no row is cut off.
    p.Risultati = 500;
    const auto r = stats::RitardiTerzine(d, p);
    EXPECT_EQ(r.Analizzate, 2) << "the incomplete draw is not analysed";
    EXPECT_EQ(r.Totale, 120);
    // The first draw holds the 20 groups of 1 to 6; the second shares only 90, 1 and 2 with the
    // class, which is one more. That leaves 99 never drawn.
    EXPECT_EQ(r.MaiUscite, 120 - 20 - 1);
    // Never drawn first in formation order (90 leading), then the oldest appearance;
    // equal appearances latest in formation order first.
    EXPECT_EQ(r.Righe[0].Numeri, (std::array<std::uint8_t, 3>{90, 1, 3}));
    // Rows 0 to 98 are the never-drawn groups, so this is the first drawn one. All 20 groups of
    // the first draw tie, and 4.5.6 is the last of them in formation order.
    const auto& primaUscita = r.Righe[99];
    EXPECT_EQ(primaUscita.Numeri, (std::array<std::uint8_t, 3>{4, 5, 6}));
    // The delay counts analysed draws since the last appearance: 2 - 1 = 1. The incomplete draw
    // adds nothing.
    EXPECT_EQ(primaUscita.Ritardo, 1);
    EXPECT_EQ(primaUscita.Frequenza, 1);
    EXPECT_EQ(r.Righe.back().Numeri, (std::array<std::uint8_t, 3>{90, 1, 2}));
    EXPECT_EQ(r.Righe.back().Ritardo, 0);

    p.Inverso = true;
    const auto inverso = stats::RitardiTerzine(d, p);
    // The inverse list leaves out never-drawn groups and keeps the 20 + 1 drawn ones, most recent
    // first. Ties still go to the latest in formation order.
    ASSERT_EQ(inverso.Righe.size(), 21u);
    EXPECT_EQ(inverso.Righe[0].Numeri, (std::array<std::uint8_t, 3>{90, 1, 2}));
    EXPECT_EQ(inverso.Righe[1].Numeri, (std::array<std::uint8_t, 3>{4, 5, 6}));

    p.Inverso = false;
    // Leaves 90, 1, 2, 7, 8 and 9, which make 20 groups. The first draw keeps only 1 and 2, too
    // few for a group, while both draws still count as analysed.
    p.Filtro.Numeri[3] = p.Filtro.Numeri[4] = p.Filtro.Numeri[5] = p.Filtro.Numeri[6] = false;
    const auto ristretto = stats::FrequenzeTerzine(d, p);
    EXPECT_EQ(ristretto.Analizzate, 2);
    ASSERT_EQ(ristretto.Righe.size(), 1u) << "1 2 and 90 are all that is left";
    EXPECT_EQ(ristretto.Righe[0].Frequenza, 1);
    EXPECT_EQ(ristretto.Totale, 20);
}

// The slot ranking walked as it is described: slot by slot, the group in formation order.
struct RiferimentoTerzine {
    std::vector<std::array<int, 3>> terzine; // formation order
    // Parallel to terzine by index. ultima holds the ordinal of the last draw within the period,
    // counted from 1, so 0 means never drawn.
    std::vector<int> ultima, frequenza;
    int analizzate = 0;
};

// Counts by brute force, independently of the tested counting. Every record in the period is
// counted without checking for zeros, so the archive must hold complete draws for the ordinals to
// agree.
RiferimentoTerzine Conta(const std::vector<common::RecordSuperEnalotto>& d, const ParametriTerzine& p) {
    RiferimentoTerzine r;
    for (const auto& m : stats::ClassiScelte(p.Tipo, p.Classe, p.Filtro))
        for (std::size_t i = 0; i < m.size(); ++i)
            for (std::size_t j = i + 1; j < m.size(); ++j)
                for (std::size_t k = j + 1; k < m.size(); ++k) r.terzine.push_back({m[i], m[j], m[k]});
    r.ultima.assign(r.terzine.size(), 0);
    r.frequenza.assign(r.terzine.size(), 0);
    for (int n = p.Periodo.Inizio; n <= p.Periodo.Fine; ++n) {
        // Period positions count from 1, vector indexes from 0.
        const auto& e = d[static_cast<std::size_t>(n - 1)];
        ++r.analizzate;
        for (std::size_t t = 0; t < r.terzine.size(); ++t) {
            int dentro = 0;
            // Adds at most one for each number of the group, so 3 means that all of them were
            // drawn.
            for (int x : r.terzine[t]) dentro += std::count(e.Numeri, e.Numeri + 6, x) > 0 ? 1 : 0;
            if (dentro == 3) {
                r.ultima[t] = r.analizzate;
                ++r.frequenza[t];
            }
        }
    }
    return r;
}

TEST(Terzine, BothListsMatchTheSlotRankingOnRandomArchives) {
    for (unsigned seme : {2u, 8u, 31u}) {
        const auto d = giochiprova::SuperCasuale(60, 24, seme);
        for (auto [tipo, classe] : {std::pair{TipoFormazione::Quindicina, 1}, std::pair{TipoFormazione::Decina, -1},
                                    std::pair{TipoFormazione::Figura, 3}}) {
            for (bool inverso : {false, true}) {
                ParametriTerzine p;
                // Starting after the first draw shows that ordinals run from the start of the
                // period: archive draw 5 has ordinal 1.
                p.Periodo.Inizio = 5;
                p.Periodo.Fine = 60;
                p.Tipo = tipo;
                p.Classe = classe;
                p.Risultati = 25;
                p.Inverso = inverso;
                const RiferimentoTerzine ref = Conta(d, p);
                std::vector<std::array<int, 3>> attese;
                // Never-drawn groups open the normal list and are not limited by Risultati, which
                // bounds only the slots filled below.
                for (std::size_t t = 0; t < ref.terzine.size(); ++t)
                    if (ref.frequenza[t] == 0 && !inverso) attese.push_back(ref.terzine[t]);
                std::vector<std::size_t> scelte;
                for (int s = 0; s < p.Risultati; ++s) {
                    // Both starting values let the first eligible group in: ordinals here reach at
                    // most 56, and none is below 0.
                    int valore = inverso ? 0 : 100000;
                    std::optional<std::size_t> presa;
                    for (std::size_t t = 0; t < ref.terzine.size(); ++t) {
                        const int u = ref.ultima[t];
                        // An equal value is not skipped, so a later group replaces an earlier one.
                        // With last appearances 3, 1, 1 the normal order takes the third group,
                        // then the second, then the first.
                        if (ref.frequenza[t] == 0 || (inverso ? u < valore : u > valore)) continue;
                        // A group already placed in a slot cannot take another.
                        if (std::find(scelte.begin(), scelte.end(), t) != scelte.end()) continue;
                        valore = u;
                        presa = t;
                    }
                    // Once the drawn groups run out the remaining slots stay empty, and the
                    // expected list is shorter than Risultati.
                    if (presa) scelte.push_back(*presa);
                }
                for (std::size_t t : scelte) attese.push_back(ref.terzine[t]);
                const auto r = stats::RitardiTerzine(d, p);
                // Equal lengths must hold before the rows are compared by index.
                ASSERT_EQ(r.Righe.size(), attese.size()) << seme;
                for (std::size_t i = 0; i < attese.size(); ++i) {
                    const auto& riga = r.Righe[i];
                    EXPECT_EQ((std::array<int, 3>{riga.Numeri[0], riga.Numeri[1], riga.Numeri[2]}), attese[i])
                        << "seed " << seme << " row " << i;
                }
            }
            ParametriTerzine p;
            p.Periodo.Inizio = 5;
            p.Periodo.Fine = 60;
            p.Tipo = tipo;
            p.Classe = classe;
            p.Risultati = 30;
            const RiferimentoTerzine ref = Conta(d, p);
            std::vector<std::array<int, 3>> attese;
            // Needs at least one group, as the result of max_element is dereferenced at once.
            int massima = *std::max_element(ref.frequenza.begin(), ref.frequenza.end());
            // Walks the frequencies downwards and stops at 1, leaving never-drawn groups out. Here
            // ties keep formation order, the opposite of the delay list, and the limit of 30 may
            // fall in the middle of a tie.
            for (int f = massima; f >= 1 && attese.size() < 30; --f)
                for (std::size_t t = 0; t < ref.terzine.size() && attese.size() < 30; ++t)
                    if (ref.frequenza[t] == f) attese.push_back(ref.terzine[t]);
            const auto r = stats::FrequenzeTerzine(d, p);
            ASSERT_EQ(r.Righe.size(), attese.size());
            for (std::size_t i = 0; i < attese.size(); ++i)
                EXPECT_EQ((std::array<int, 3>{r.Righe[i].Numeri[0], r.Righe[i].Numeri[1], r.Righe[i].Numeri[2]}),
                          attese[i]);
        }
    }
}

} // namespace

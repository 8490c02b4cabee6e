// The multilevel consecutive delays: the fast calculation against the plain walk on random
// archives in every mode, and small archives worked out by hand for the level rule, the
// restrictions, the ranking with its ties, the Nazionale refusal and the stop.
#include "ArchiviProva.h"
#include "RitardiMultilivelloRiferimento.h"
#include "RitardiProva.h"
#include "SceltaProva.h"

#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "stats/multilevel/RitardiMultilivello.h"

#include <random>
#include <sstream>

using stats::EsitoMultilivello;
using stats::ModoRuoteMultilivello;
using stats::ParametriMultilivello;
using stats::RisultatoMultilivello;

namespace {

using sceltaprova::Posizioni;
using sceltaprova::Restrizioni;
using sceltaprova::Ruote;

class RitardiMultilivelloCalcolo : public prova::Cartella {
protected:
    // Only the numbers given pass the number restriction.
    void SoloNumeri(std::initializer_list<int> numeri) {
        std::string s(90, '0');
        for (int n : numeri) s[static_cast<std::size_t>(n - 1)] = '1';
        Restrizioni({{"Numero", "Y"}, {"Numeri", s}});
    }
};

std::string Esito(EsitoMultilivello e) {
    switch (e) {
    case EsitoMultilivello::Completo: return "Completo";
    case EsitoMultilivello::Interrotto: return "Interrotto";
    case EsitoMultilivello::RifiutoNazionale: return "RifiutoNazionale";
    case EsitoMultilivello::RuoteInsufficienti: return "RuoteInsufficienti";
    }
    return "?";
}

std::string Riga(const RisultatoMultilivello& r, const stats::GruppoRitardo& g) {
    std::ostringstream o;
    o << '[' << stats::TestoGruppo(g) << " | " << g.Ruote << ':';
    for (auto w : r.Combinazioni.at(g.Ruote)) o << ' ' << int(w);
    o << " | " << g.Ritardo << ']';
    return o.str();
}

::testing::AssertionResult Uguali(const RisultatoMultilivello& a, const RisultatoMultilivello& b) {
    if (a.Esito != b.Esito) return ::testing::AssertionFailure() << "outcome " << Esito(a.Esito) << " vs " << Esito(b.Esito);
    if (a.Combinazioni != b.Combinazioni) return ::testing::AssertionFailure() << "wheel sets differ";
    if (a.Liste.size() != b.Liste.size()) return ::testing::AssertionFailure() << "list count differs";
    for (std::size_t l = 0; l < a.Liste.size(); ++l) {
        const auto& x = a.Liste[l];
        const auto& y = b.Liste[l];
        for (std::size_t i = 0; i < std::max(x.size(), y.size()); ++i) {
            if (i < x.size() && i < y.size() && x[i].Numeri == y[i].Numeri && x[i].Ruote == y[i].Ruote &&
                x[i].Ritardo == y[i].Ritardo)
                continue;
            const std::string rx = i < x.size() ? Riga(a, x[i]) : "(none)";
            const std::string ry = i < y.size() ? Riga(b, y[i]) : "(none)";
            if (rx != ry)
                return ::testing::AssertionFailure() << "list " << l << " row " << i << ": " << rx << " vs " << ry
                                                     << " (sizes " << x.size() << ", " << y.size() << ")";
        }
    }
    return ::testing::AssertionSuccess();
}

// A list as (group text, delay) rows.
std::vector<std::pair<std::string, int>> Righe(const std::vector<stats::GruppoRitardo>& lista) {
    std::vector<std::pair<std::string, int>> r;
    for (const auto& g : lista) r.emplace_back(stats::TestoGruppo(g), g.Ritardo);
    return r;
}

using Attese = std::vector<std::pair<std::string, int>>;

// Random parameters that keep the plain walk quick: few numbers for the larger groups.
TEST_F(RitardiMultilivelloCalcolo, FastCalculationMatchesThePlainWalk) {
    for (unsigned seed = 1; seed <= 120; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 rng(seed);
        auto caso = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
        const int quante = 60 + caso(140);
        const auto archivio = prova::ArchivioCasuale(quante, "02/01/2001", seed);

        ParametriMultilivello p;
        p.Modo = static_cast<ModoRuoteMultilivello>(seed % 4);
        p.Quanti = 1 + static_cast<int>((seed / 4) % 3);
        p.PerNumero = (seed / 12) % 2 == 1;
        p.Periodo.Fine = quante - caso(15) + (caso(10) == 0 ? 5 : 0);
        p.Periodo.Inizio = 1 + caso(8);
        p.InizioNazionale = caso(3) == 0 ? p.Periodo.Inizio : p.Periodo.Fine - 20 + caso(25);
        const int ruote = p.Modo == ModoRuoteMultilivello::Tutte ? caso(12) : 1 + caso(6);
        for (int i = 0; i < ruote; ++i) p.Ruote[static_cast<std::size_t>(1 + caso(11))] = true;
        if (caso(3) == 0) p.Ruote[11] = true;
        p.Posizioni = Posizioni();
        if (caso(3) == 0)
            for (int q = 1; q <= 5; ++q) p.Posizioni[static_cast<std::size_t>(q)] = caso(2) == 0;
        const int livelli = 1 + caso(5);
        for (int i = 0; i < livelli; ++i) p.Livelli.push_back(1 + caso(p.Quanti == 1 ? 9 : 6));

        // The number restriction keeps the groups few; the draw restriction drops some days.
        std::string numeri(90, '1');
        const int tenuti = p.Quanti == 1 ? 90 - caso(40) : p.Quanti == 2 ? 20 + caso(20) : 8 + caso(10);
        for (int i = 0; i < 90 - tenuti;) {
            auto& c = numeri[static_cast<std::size_t>(caso(90))];
            if (c == '1') c = '0', ++i;
        }
        Restrizioni({{"Numero", "Y"}, {"Numeri", numeri}, {"Giorno", caso(2) == 0 ? "Y" : "N"},
                     {"Giorni", caso(2) == 0 ? "YYYYYYN" : "YYNYYYY"}});

        std::vector<std::pair<int, int>> passiVeloci, passiRiferimento;
        const int ferma = caso(4) == 0 ? 1 + caso(8) : -1;
        auto passi = [ferma](std::vector<std::pair<int, int>>& v) {
            return [&v, ferma](int fatti, int totale) {
                v.emplace_back(fatti, totale);
                return fatti == ferma;
            };
        };
        p.Filtro = common::FiltroCorrente();
        const auto veloce = stats::CalcolaRitardiMultilivello(archivio, p, passi(passiVeloci));
        const auto atteso = riferimento::RitardiMultilivello(archivio, p, passi(passiRiferimento));
        ASSERT_TRUE(Uguali(veloce, atteso));
        EXPECT_EQ(passiVeloci, passiRiferimento);
    }
}

// Every three-number group of all ninety numbers, on a triple of wheels and pooled.
TEST_F(RitardiMultilivelloCalcolo, AllTriplesMatchThePlainWalk) {
    const auto archivio = prova::ArchivioCasuale(90, "02/01/2001", 7);
    for (auto modo : {ModoRuoteMultilivello::Tre, ModoRuoteMultilivello::Tutte}) {
        ParametriMultilivello p;
        p.Modo = modo;
        p.Quanti = 3;
        p.Periodo.Fine = 90;
        p.Periodo.Inizio = 3;
        p.Ruote = Ruote({2, 5, 9});
        p.Posizioni = Posizioni();
        p.Livelli = {3, 1};
        p.Filtro = common::FiltroCorrente();
        const auto veloce = stats::CalcolaRitardiMultilivello(archivio, p);
        EXPECT_TRUE(Uguali(veloce, riferimento::RitardiMultilivello(archivio, p)));
        if (modo == ModoRuoteMultilivello::Tutte) {
            EXPECT_EQ(veloce.Liste[0].size(), 117480u);
        }
    }
}

// Bari over eight draws, one a day from Friday 1 January 2021; only 2, 7, 9 and 40 pass
// the number restriction and Sundays are refused, so draw 3 counts for nothing. Counted
// draws: 1 2 4 5 6 7 8 (seven).
//   7 out in 8, 5, 2       -> levels 0, 3, 5, then 6
//   9 out in 7, 1          -> levels 1, 6, then 6
//   2 out in 5, 2          -> levels 3, 5, then 6
//   40 out in 4            -> levels 4, then 6
std::vector<common::RecordEstrazione> ArchivioMano() {
    return ritardiprova::Archivio({{{9, 81, 82, 83, 84}},
                                   {{7, 2, 81, 82, 83}},
                                   {{7, 9, 40, 81, 82}}, // Sunday
                                   {{40, 81, 82, 83, 84}},
                                   {{81, 2, 7, 82, 83}},
                                   {{81, 82, 83, 84, 85}},
                                   {{81, 82, 83, 84, 9}},
                                   {{81, 82, 7, 83, 84}}});
}

ParametriMultilivello Mano(int quanti, std::vector<int> livelli, bool perNumero = false) {
    ParametriMultilivello p;
    p.Periodo.Fine = 8;
    p.Periodo.Inizio = 1;
    p.Ruote = Ruote({1});
    p.Posizioni = Posizioni();
    p.Quanti = quanti;
    p.Livelli = std::move(livelli);
    p.Filtro = common::FiltroCorrente();
    p.PerNumero = perNumero;
    return p;
}

TEST_F(RitardiMultilivelloCalcolo, LevelsCountTheAcceptedDrawsAfterTheOuting) {
    SoloNumeri({2, 7, 9, 40});
    Restrizioni({{"Giorno", "Y"}, {"Giorni", "NYYYYYY"}});
    const auto a = ArchivioMano();
    const auto r = stats::CalcolaRitardiMultilivello(a, Mano(1, {1, 2, 3, 4}));
    ASSERT_EQ(r.Esito, EsitoMultilivello::Completo);
    ASSERT_EQ(r.Liste.size(), 4u);
    // Level 1: 7, drawn in the end draw, is at 0 and falls out of the three.
    EXPECT_EQ(Righe(r.Liste[0]), (Attese{{"40", 4}, {" 2", 3}, {" 9", 1}}));
    // Level 2: equal delays in group order; 7 (3) is fourth.
    EXPECT_EQ(Righe(r.Liste[1]), (Attese{{" 9", 6}, {"40", 6}, {" 2", 5}}));
    // Level 3: fewer outings than the level give the counted draws less one.
    EXPECT_EQ(Righe(r.Liste[2]), (Attese{{" 2", 6}, {" 9", 6}, {"40", 6}}));
    // Level 4: all tied with the third, so all four are kept.
    EXPECT_EQ(Righe(r.Liste[3]), (Attese{{" 2", 6}, {" 7", 6}, {" 9", 6}, {"40", 6}}));

    // By number: one-digit numbers first.
    const auto n = stats::CalcolaRitardiMultilivello(a, Mano(1, {1}, true));
    EXPECT_EQ(Righe(n.Liste[0]), (Attese{{" 2", 3}, {" 9", 1}, {"40", 4}}));

    // Pairs by number: 2 and 7 drawn together in 5 and 2 are one outing each time, so the
    // pair's level 2 is 3, not 0; (7, 9) at 1 is not among the three and their ties.
    const auto c = stats::CalcolaRitardiMultilivello(a, Mano(2, {2}, true));
    EXPECT_EQ(Righe(c.Liste[0]), (Attese{{" 2. 7", 3}, {" 2. 9", 3}, {" 2.40", 4}, {" 7.40", 3}, {" 9.40", 4}}));
}

TEST_F(RitardiMultilivelloCalcolo, FewerGroupsThanThreeAreAllListed) {
    SoloNumeri({7, 9});
    const auto a = ArchivioMano();
    const auto uno = stats::CalcolaRitardiMultilivello(a, Mano(1, {1, 2}));
    EXPECT_EQ(Righe(uno.Liste[0]), (Attese{{" 9", 1}, {" 7", 0}}));
    EXPECT_EQ(Righe(uno.Liste[1]), (Attese{{" 9", 5}, {" 7", 3}}));
    // Two numbers make no triple: nothing to list, and no step is left out.
    auto p = Mano(3, {1});
    p.Ruote = Ruote({1, 2});
    int passi = 0;
    p.Filtro = common::FiltroCorrente();
    const auto terne = stats::CalcolaRitardiMultilivello(a, p, [&](int, int) { return ++passi, false; });
    EXPECT_EQ(terne.Esito, EsitoMultilivello::Completo);
    EXPECT_TRUE(terne.Liste[0].empty());
    EXPECT_EQ(passi, 2);
}

TEST_F(RitardiMultilivelloCalcolo, PairsOnOneDrawAndRefusedDays) {
    SoloNumeri({2, 7, 9, 40});
    const auto a = ArchivioMano();
    // Without the Sunday refusal draw 3 is an outing of 7, 9 and 40: 9 is out in 7, 3, 1.
    const auto tutti = stats::CalcolaRitardiMultilivello(a, Mano(1, {2, 3}, true));
    EXPECT_EQ(Righe(tutti.Liste[0]), (Attese{{" 2", 6}, {" 9", 5}, {"40", 5}}));
    EXPECT_EQ(Righe(tutti.Liste[1]), (Attese{{" 2", 7}, {" 9", 7}, {"40", 7}}));

    Restrizioni({{"Giorno", "Y"}, {"Giorni", "NYYYYYY"}});
    // Pairs, by delay. (2,7) out in 8, 5, 2; (2,9) 7, 5, 2, 1; (2,40) 5, 4, 2;
    // (7,9) 8, 7, 5, 2, 1; (7,40) 8, 5, 4, 2; (9,40) 7, 4, 1.
    const auto c = stats::CalcolaRitardiMultilivello(a, Mano(2, {1, 2, 3}));
    EXPECT_EQ(Righe(c.Liste[0]), (Attese{{" 2.40", 3}, {" 2. 9", 1}, {" 9.40", 1}}));
    EXPECT_EQ(Righe(c.Liste[1]), (Attese{{" 2.40", 4}, {" 9.40", 4}, {" 2. 7", 3}, {" 2. 9", 3}, {" 7.40", 3}}));
    EXPECT_EQ(Righe(c.Liste[2]), (Attese{{" 9.40", 6}, {" 2. 7", 5}, {" 2. 9", 5}, {" 2.40", 5}}));
}

TEST_F(RitardiMultilivelloCalcolo, WheelSetsRankAndTheNazionaleRefusal) {
    SoloNumeri({2, 7, 9, 40});
    auto a = ArchivioMano();
    // The Nazionale from draw 5: 2 and 7 in draw 5, 9 and 40 in draw 6, nothing after.
    auto nazionale = [](common::RecordEstrazione& r, prova::Ruota numeri) {
        for (std::size_t q = 0; q < 5; ++q) r.Ruote[10][q] = static_cast<std::uint8_t>(numeri[q]);
    };
    for (auto& r : a) nazionale(r, {81, 82, 83, 84, 85});
    nazionale(a[4], {2, 7, 81, 82, 83});
    nazionale(a[5], {9, 40, 81, 82, 83});
    auto p = Mano(1, {1});
    p.Ruote = Ruote({1, 11});
    p.InizioNazionale = 5;
    // Level 1 needs one outing from draw 5 on: every group has it. Bari: 40 at 4, 2 at 3,
    // 9 at 1, 7 at 0; NZ: 2 and 7 at 3, 9 and 40 at 2 (all four kept). Equal delays by wheel set.
    p.Filtro = common::FiltroCorrente();
    auto r = stats::CalcolaRitardiMultilivello(a, p);
    ASSERT_EQ(r.Esito, EsitoMultilivello::Completo);
    ASSERT_EQ(r.Combinazioni.size(), 2u);
    std::vector<std::string> ruote;
    for (const auto& g : r.Liste[0]) ruote.push_back(stats::TestoRuote(r, g, p.Modo));
    EXPECT_EQ(Righe(r.Liste[0]), (Attese{{"40", 4}, {" 2", 3}, {" 2", 3}, {" 7", 3}, {" 9", 2}, {"40", 2}, {" 9", 1}}));
    EXPECT_EQ(ruote, (std::vector<std::string>{"BA", "BA", "NZ", "NZ", "NZ", "NZ", "BA"}));

    // Level 2 needs a second outing before draw 5 on the Nazionale: refused, and the
    // lists keep the wheel sets done before (Bari).
    p.Livelli = {1, 2};
    r = stats::CalcolaRitardiMultilivello(a, p);
    EXPECT_EQ(r.Esito, EsitoMultilivello::RifiutoNazionale);
    for (const auto& lista : r.Liste)
        for (const auto& g : lista) EXPECT_EQ(stats::TestoRuote(r, g, p.Modo), "BA");
    EXPECT_TRUE(Uguali(r, riferimento::RitardiMultilivello(a, p)));

    // The walk stops for good at the Nazionale's first draw: an outing in the draw before
    // it is never reached. 40 on the Nazionale in 8 and 4, the others twice from 5 on.
    auto b = a;
    nazionale(b[3], {40, 81, 82, 83, 84});
    nazionale(b[4], {2, 7, 81, 82, 83});
    nazionale(b[5], {9, 81, 82, 83, 84});
    nazionale(b[6], {2, 7, 9, 81, 82});
    nazionale(b[7], {40, 81, 82, 83, 84});
    p.Livelli = {2};
    EXPECT_EQ(stats::CalcolaRitardiMultilivello(b, p).Esito, EsitoMultilivello::RifiutoNazionale);
    p.InizioNazionale = 4;
    EXPECT_EQ(stats::CalcolaRitardiMultilivello(b, p).Esito, EsitoMultilivello::Completo);
    p.InizioNazionale = 5;

    // An end before the Nazionale's first draw is refused at level 1.
    p.Livelli = {1};
    p.Periodo.Fine = 4;
    EXPECT_EQ(stats::CalcolaRitardiMultilivello(a, p).Esito, EsitoMultilivello::RifiutoNazionale);

    // Pooled, the walk goes on below the Nazionale's first draw.
    p.Modo = ModoRuoteMultilivello::Tutte;
    p.Periodo.Fine = 8;
    p.Livelli = {2};
    r = stats::CalcolaRitardiMultilivello(a, p);
    EXPECT_EQ(r.Esito, EsitoMultilivello::Completo);
    EXPECT_EQ(r.Liste[0].size(), 4u);

    // Two wheels a set need two chosen wheels.
    p.Modo = ModoRuoteMultilivello::Due;
    p.Ruote = Ruote({11});
    EXPECT_EQ(stats::CalcolaRitardiMultilivello(a, p).Esito, EsitoMultilivello::RuoteInsufficienti);
}

TEST_F(RitardiMultilivelloCalcolo, PooledWithoutWheelsAndStops) {
    SoloNumeri({2, 7, 9, 40});
    const auto a = ArchivioMano();
    auto p = Mano(2, {1, 5});
    p.Modo = ModoRuoteMultilivello::Tutte;
    p.Ruote = {};
    // No wheel: every group is listed, and no draw counts where no wheel drew.
    p.Filtro = common::FiltroCorrente();
    auto r = stats::CalcolaRitardiMultilivello(a, p);
    ASSERT_EQ(r.Liste[1].size(), 6u);
    for (const auto& g : r.Liste[1]) EXPECT_EQ(g.Ritardo, 0);

    // A stop after the first number keeps its groups: 2 with 7, 9 and 40.
    p.Ruote = Ruote({1});
    std::vector<std::pair<int, int>> passi;
    r = stats::CalcolaRitardiMultilivello(a, p, [&](int fatti, int totale) {
        passi.emplace_back(fatti, totale);
        return true;
    });
    EXPECT_EQ(r.Esito, EsitoMultilivello::Interrotto);
    EXPECT_EQ(passi, (std::vector<std::pair<int, int>>{{1, 3}}));
    p.PerNumero = true;
    r = stats::CalcolaRitardiMultilivello(a, p, [](int, int) { return true; });
    EXPECT_EQ(Righe(r.Liste[0]), (Attese{{" 2. 7", 0}, {" 2. 9", 1}, {" 2.40", 3}}));
}

} // namespace

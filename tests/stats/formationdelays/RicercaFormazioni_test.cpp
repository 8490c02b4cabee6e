// The formation searches for ambo and terno: the reading pass on hand-made draws, and
// every search against the slow walk of its rules on small random archives, ties and
// stops included.
#include "formationdelays/RiferimentoFormazioni.h"

#include "stats/formationdelays/FormazioniConsecutive.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>

namespace {

namespace rf = stats::ritformazioni;
using formazioniprova::ArchivioAffollato;
using formazioniprova::Riferimento;

rf::ParametriFormazioni Parametri(int sorte, std::int32_t fine) {
    rf::ParametriFormazioni p;
    p.Sorte = sorte;
    p.Periodo.Fine = fine;
    for (int w = 1; w <= 10; ++w) p.Ruote[static_cast<std::size_t>(w)] = true;
    return p;
}

std::string Testo(const std::vector<rf::FormazioneTrovata>& v) {
    std::string s;
    for (const auto& f : v) s += rf::TestoFormazione(f.Numeri) + "=" + std::to_string(f.Valore) + " ";
    return s;
}

// The lists of the groups' best sets made for any walk however small (the window makes them for
// the longest walks only), as the window makes them or cut short, so that every cut is met on
// the few numbers of a test.
rf::LimitiInsiemi SempreInsiemi(bool corti) {
    rf::LimitiInsiemi l = corti ? rf::LimitiInsiemi{400, 1000, 3000, 300} : rf::LimitiInsiemi{};
    l.formazioni = 0;
    return l;
}

// The rows of the search as the window runs it, the same as with the lists.
std::string Cercate(const rf::TabelleFormazioni& t, const rf::ParametriFormazioni& p) {
    const std::string righe = Testo(rf::CercaFormazioni(t, p).Trovate);
    EXPECT_EQ(Testo(rf::CercaFormazioni(t, p, {}, SempreInsiemi(true)).Trovate), righe) << "with the lists";
    return righe;
}

TEST(FormazioniSorteLettura, AmboTablesCountWheelsAndSkipEmptyDraws) {
    const std::vector<common::RecordEstrazione> a = {
        prova::Estrazione("01/01/2021", {{12, 40, 1, 2, 3}}),
        prova::Estrazione("02/01/2021", {{}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {12, 40, 5, 6, 7}}),
        prova::Estrazione("04/01/2021", {{}, {}, {}, {}, {}, {}, {}, {12, 40, 8, 9, 10}}),
    };
    rf::ParametriFormazioni p = Parametri(2, 3);
    auto t = rf::LeggiTabelle(a, p);
    ASSERT_TRUE(t);
    // The Nazionale-only draw is no analysed draw.
    EXPECT_EQ(t->EstrazioniValide, 2);
    EXPECT_EQ(t->Frequenza(12, 40), 2);
    EXPECT_EQ(t->Frequenza(40, 12), 2);
    EXPECT_EQ(t->Ultima(40, 12), 2);

    p.Filtro.Numeri[40] = false;
    t = rf::LeggiTabelle(a, p);
    EXPECT_EQ(t->Frequenza(12, 40), 0) << "a refused number pairs with nothing";
    EXPECT_EQ(t->Frequenza(12, 1), 1);

    // The delay run over all 90: the last four draw indexes add 20 a wheel.
    p.Filtro = {};
    p.Ruote = {};
    p.Ruote[1] = p.Ruote[8] = true;
    const std::vector<common::RecordEstrazione> b = {
        prova::Estrazione("01/01/2021", {{12, 40, 1, 2, 3}, {}, {}, {}, {}, {}, {}, {12, 41, 42, 43, 44}}),
    };
    p.Periodo.Fine = 1;
    t = rf::LeggiTabelle(b, p);
    EXPECT_EQ(t->FrequenzaNumeri[12], 2 + 40);
    EXPECT_EQ(t->FrequenzaNumeri[41], 1 + 20);
    p.Frequenze = true;
    t = rf::LeggiTabelle(b, p);
    EXPECT_EQ(t->FrequenzaNumeri[12], 2);
}

TEST(FormazioniSorteLettura, TernoTablesAndStop) {
    const std::vector<common::RecordEstrazione> a = {
        prova::Estrazione("01/01/2021", {{1, 2, 3, 4, 5}, {3, 2, 1, 60, 70}}),
        prova::Estrazione("04/01/2021", {{7, 8, 9, 10, 11}}),
    };
    rf::ParametriFormazioni p = Parametri(3, 2);
    auto t = rf::LeggiTabelle(a, p);
    EXPECT_EQ(t->EstrazioniValide, 2);
    EXPECT_EQ(t->Frequenza(3, 1, 2), 2) << "the same terno on two wheels of one draw";
    EXPECT_EQ(t->Ultima(2, 3, 1), 1);
    EXPECT_EQ(t->Ultima(9, 7, 11), 2);
    // Two allowed numbers on a wheel make no terno.
    p.Filtro.Numeri.fill(false);
    p.Filtro.Numeri[7] = p.Filtro.Numeri[8] = true;
    t = rf::LeggiTabelle(a, p);
    EXPECT_EQ(t->Frequenza(7, 8, 9), 0);
    int chiamate = 0;
    EXPECT_FALSE(rf::LeggiTabelle(a, p, [&] { return ++chiamate == 2; }));

    // The delay run over all 90: the last fifteen accepted draws of a wheel add 20 a number.
    std::vector<common::RecordEstrazione> b;
    for (int d = 1; d <= 20; ++d) b.push_back(prova::Estrazione(vb::FormatData(40000 + 2 * d), {{d == 1 ? 33 : 1, 2, 3, 4, 5}}));
    rf::ParametriFormazioni q = Parametri(3, 20);
    q.Ruote = {};
    q.Ruote[1] = true;
    const auto t2 = rf::LeggiTabelle(b, q);
    EXPECT_EQ(t2->FrequenzaNumeri[33], 1);
    EXPECT_EQ(t2->FrequenzaNumeri[1], 19 + 15 * 20);
    EXPECT_EQ(t2->FrequenzaNumeri[2], 20 + 15 * 20);
}

TEST(FormazioniSorteRiga, AmboRowValues) {
    // Ten analysed draws on Bari; 1 and 2 together at the 3rd and 7th.
    std::vector<common::RecordEstrazione> a;
    for (int d = 1; d <= 10; ++d) {
        const bool ambo = d == 3 || d == 7;
        a.push_back(prova::Estrazione(vb::FormatData(40000 + 2 * d), {{ambo ? 1 : 50, ambo ? 2 : 51, 60, 61, 62}}));
    }
    rf::ParametriFormazioni p = Parametri(2, 10);
    p.Ruote = {};
    p.Ruote[1] = true;
    const auto t = rf::LeggiTabelle(a, p);
    const rf::RigaFormazione r = rf::RigaDiFormazione(a, p, *t, {3, 2, 1}, true);
    EXPECT_EQ(r.Testo, " 1. 2. 3");
    EXPECT_EQ(r.Ritardo, 3);
    EXPECT_EQ(r.Frequenza, 2);
    EXPECT_EQ(r.RitardoMedio, 7);
    EXPECT_EQ(r.RitardoMassimo, 3);
    const rf::RigaFormazione mai = rf::RigaDiFormazione(a, p, *t, {20, 21, 22}, true);
    EXPECT_EQ(mai.Ritardo, 10);
    EXPECT_EQ(mai.RitardoMedio, 10);
    EXPECT_EQ(mai.RitardoMassimo, 0);
    // Terno: the mean raised to the next whole number.
    rf::ParametriFormazioni q = Parametri(3, 10);
    q.Ruote = p.Ruote;
    const auto t3 = rf::LeggiTabelle(a, q);
    const rf::RigaFormazione r3 = rf::RigaDiFormazione(a, q, *t3, {60, 61, 62, 20}, true);
    EXPECT_EQ(r3.Ritardo, 0);
    EXPECT_EQ(r3.Frequenza, 10);
    EXPECT_EQ(r3.RitardoMedio, 8) << "(0 + 10 + 10 + 10) / 4 = 7.5 raised";
}

struct CasoRicerca {
    int sorte;
    rf::Gruppo tipo;
    int cifra, k, n, capogioco, precisione;
    bool frequenze;
    int draws;
    unsigned semi = 6; // random archives tried
    int consentiti = 0; // the number restriction allows only 1 .. consentiti; 0 none
};

class FormazioniSorteBruta : public ::testing::TestWithParam<CasoRicerca> {};

TEST_P(FormazioniSorteBruta, SameRowsAsTheRankByRankWalk) {
    const CasoRicerca c = GetParam();
    for (unsigned seme = 1; seme <= c.semi; ++seme) {
        const auto a = ArchivioAffollato(c.draws, seme * 7919u + static_cast<unsigned>(c.k));
        rf::ParametriFormazioni p = Parametri(c.sorte, c.draws);
        p.Periodo.Inizio = 2;
        p.Tipo = c.tipo;
        p.Cifra = c.cifra;
        p.Dimensione = c.k;
        p.Risultati = c.n;
        p.Capogioco = c.capogioco;
        p.Precisione = c.precisione;
        p.Frequenze = c.frequenze;
        p.Algoritmo = 1 + static_cast<int>(seme % 4);
        if (seme % 2 == 0) p.Filtro.Numeri[static_cast<std::size_t>(seme * 3)] = false;
        for (int q = c.consentiti + 1; c.consentiti > 0 && q <= 90; ++q) p.Filtro.Numeri[static_cast<std::size_t>(q)] = false;
        if (seme % 3 == 0) p.Ruote[1] = p.Ruote[2] = false;
        const auto t = rf::LeggiTabelle(a, p);
        ASSERT_TRUE(t);
        const rf::EsitoRicerca e = rf::CercaFormazioni(*t, p);
        EXPECT_FALSE(e.Interrotta);
        EXPECT_EQ(Testo(e.Trovate), Testo(Riferimento(*t, p))) << "seed " << seme;
        if (c.frequenze && c.sorte == 3 && c.k >= 7) EXPECT_EQ(Cercate(*t, p), Testo(e.Trovate)) << "seed " << seme;

        // Stopped at some stop point: the rows of what was walked before it.
        if (!c.frequenze && (c.sorte == 2 && c.k < 5)) continue;
        for (int ferma : {1, 3, 17}) {
            int domande = 0;
            const rf::EsitoRicerca s = rf::CercaFormazioni(*t, p, [&](const rf::PuntoRicerca& pt) {
                return pt.Fermabile && ++domande == ferma;
            });
            if (!s.Interrotta) continue;
            if (!c.frequenze) {
                EXPECT_TRUE(s.Trovate.empty()) << "no rank is finished";
                continue;
            }
            EXPECT_EQ(Testo(s.Trovate), Testo(Riferimento(*t, p, &s.Arresto))) << "seed " << seme << " stop " << ferma;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casi, FormazioniSorteBruta,
    ::testing::Values(
        // ambo, delay
        CasoRicerca{2, rf::Gruppo::Decina, 1, 4, 10, 0, 70, false, 25},
        CasoRicerca{2, rf::Gruppo::Decina, -1, 5, 20, 0, 70, false, 30},
        CasoRicerca{2, rf::Gruppo::Cadenza, -1, 3, 15, 0, 70, false, 40},
        CasoRicerca{2, rf::Gruppo::Quindicina, 2, 6, 50, 22, 70, false, 20, 2},
        CasoRicerca{2, rf::Gruppo::Gemelli, 0, 3, 40, 0, 70, false, 60},
        CasoRicerca{2, rf::Gruppo::Figura, -1, 4, 30, 0, 70, false, 30},
        CasoRicerca{2, rf::Gruppo::Tutti, 0, 3, 10, 0, 70, false, 15, 2},
        CasoRicerca{2, rf::Gruppo::Tutti, 0, 3, 5, 17, 70, false, 15, 2},
        // ambo, frequency
        CasoRicerca{2, rf::Gruppo::Decina, 2, 4, 10, 0, 70, true, 30},
        CasoRicerca{2, rf::Gruppo::Decina, -1, 5, 15, 0, 70, true, 30},
        CasoRicerca{2, rf::Gruppo::Quindicina, -1, 6, 20, 0, 70, true, 12},
        CasoRicerca{2, rf::Gruppo::Cadenza, -1, 3, 50, 0, 70, true, 12},
        CasoRicerca{2, rf::Gruppo::Tutti, 0, 3, 20, 0, 60, true, 20, 2},
        CasoRicerca{2, rf::Gruppo::Tutti, 0, 5, 10, 80, 60, true, 10, 2},
        // terno, delay
        CasoRicerca{3, rf::Gruppo::Decina, 1, 4, 10, 0, 70, false, 25},
        CasoRicerca{3, rf::Gruppo::Quindicina, -1, 5, 20, 0, 70, false, 30},
        CasoRicerca{3, rf::Gruppo::Gemelli, 0, 5, 50, 0, 70, false, 60},
        CasoRicerca{3, rf::Gruppo::Cadenza, 4, 6, 10, 14, 70, false, 30},
        // terno, frequency: quartine keep the first of equals, larger sizes the last
        CasoRicerca{3, rf::Gruppo::Decina, -1, 4, 10, 0, 70, true, 30},
        CasoRicerca{3, rf::Gruppo::Quindicina, 1, 5, 15, 0, 70, true, 30},
        CasoRicerca{3, rf::Gruppo::Figura, -1, 6, 5, 0, 70, true, 20},
        CasoRicerca{3, rf::Gruppo::Quindicina, -1, 5, 20, 22, 70, true, 30, 3},
        CasoRicerca{3, rf::Gruppo::Tutti, 0, 4, 10, 0, 60, true, 15, 2},
        CasoRicerca{3, rf::Gruppo::Tutti, 0, 4, 10, 45, 60, true, 15, 2},
        // Short archives, where most ambi and terni never came out and most formations tie:
        // the delay ranks among formations worth 0, the frequency lists among equal sums.
        CasoRicerca{2, rf::Gruppo::Tutti, 0, 3, 50, 0, 70, false, 2, 3},
        CasoRicerca{2, rf::Gruppo::Cadenza, -1, 6, 50, 0, 70, false, 3},
        CasoRicerca{3, rf::Gruppo::Quindicina, -1, 7, 50, 0, 70, false, 3},
        CasoRicerca{3, rf::Gruppo::Cadenza, -1, 6, 50, 0, 70, false, 2, 3},
        CasoRicerca{3, rf::Gruppo::Decina, -1, 5, 40, 0, 70, false, 200, 2},
        CasoRicerca{2, rf::Gruppo::Tutti, 0, 6, 50, 0, 70, true, 2, 4, 16},
        CasoRicerca{2, rf::Gruppo::Tutti, 0, 8, 20, 7, 70, true, 30, 3, 16},
        CasoRicerca{3, rf::Gruppo::Tutti, 0, 5, 50, 0, 70, true, 2, 4, 16},
        CasoRicerca{3, rf::Gruppo::Tutti, 0, 6, 30, 0, 70, true, 4, 4, 16},
        CasoRicerca{3, rf::Gruppo::Tutti, 0, 7, 10, 12, 70, true, 30, 3, 16},
        CasoRicerca{3, rf::Gruppo::Tutti, 0, 8, 50, 0, 70, true, 60, 3, 16},
        // Enough formations for the search to spread over several threads.
        CasoRicerca{3, rf::Gruppo::Tutti, 0, 5, 50, 0, 70, true, 30, 1, 20},
        CasoRicerca{3, rf::Gruppo::Quindicina, -1, 6, 50, 0, 70, true, 2, 4},
        // A capogioco among candidates ranked by frequency: the walk's order of positions is not
        // the numbers' order, so among equals the last walked need not hold the greatest key.
        CasoRicerca{3, rf::Gruppo::Tutti, 0, 6, 6, 9, 60, true, 5, 6, 16},
        CasoRicerca{3, rf::Gruppo::Tutti, 0, 7, 20, 3, 60, true, 3, 6, 14}));

TEST(FormazioniSorteRicerca, TerniOutThousandsOfTimesRankAsInTheWalk) {
    // Years of draws of the numbers 1 to 10 alone on every wheel: their terni count in the
    // thousands, so that the sums the search weighs outgrow sixteen bits; the rows must not
    // change for it.
    auto a = ArchivioAffollato(40, 3);
    std::mt19937 rng(11);
    std::int32_t giorno = 0;
    vb::ParseData("01/01/2021", giorno);
    for (int e = 0; e < 3000; ++e) {
        std::array<int, 10> dieci{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        std::shuffle(dieci.begin(), dieci.end(), rng);
        const prova::Ruota r{dieci[0], dieci[1], dieci[2], dieci[3], dieci[4]};
        a.push_back(prova::Estrazione(vb::FormatData(giorno + 2 * e), std::vector<prova::Ruota>(11, r), e + 1));
    }
    rf::ParametriFormazioni p = Parametri(3, static_cast<std::int32_t>(a.size()));
    p.Frequenze = true;
    p.Risultati = 20;
    const auto t = rf::LeggiTabelle(a, p);
    ASSERT_TRUE(t);
    ASSERT_GT(t->RigaFrequenza(1, 2)[3], 32767 / 24);
    // Settine: their 35 terni keep a formation's sum below 100000, which the frequency's five
    // digits hold.
    for (const auto tipo : {rf::Gruppo::Quindicina, rf::Gruppo::Decina}) {
        p.Tipo = tipo;
        p.Cifra = -1;
        p.Dimensione = 7;
        EXPECT_EQ(Cercate(*t, p), Testo(Riferimento(*t, p))) << static_cast<int>(tipo);
    }
}

TEST(FormazioniSorteRicerca, TerniOutOverSixteenBitsForLargeFormationsRankAsInTheWalk) {
    // Four hundred draws of sixteen numbers alone, drawn three times over, then two hundred in
    // which every wheel holds 1, 2 and 3 with two numbers the formations leave out: 1.2.3 comes
    // out about 2,400 times, so that for settine to decine (a pair weighed with up to 3k - 6
    // terni) the sums outgrow sixteen bits, while a formation's sum stays below the 100000 that
    // the frequency's five digits hold. The rows must not change for it.
    std::mt19937 rng(43);
    std::vector<std::vector<prova::Ruota>> giro;
    for (int e = 0; e < 400; ++e) {
        std::vector<prova::Ruota> ruote;
        for (int w = 0; w < 11; ++w) {
            std::array<int, 16> sedici{};
            for (int i = 0; i < 16; ++i) sedici[static_cast<std::size_t>(i)] = i + 1;
            std::shuffle(sedici.begin(), sedici.end(), rng);
            ruote.push_back({sedici[0], sedici[1], sedici[2], sedici[3], sedici[4]});
        }
        giro.push_back(std::move(ruote));
    }
    std::vector<common::RecordEstrazione> a;
    std::int32_t giorno = 0;
    vb::ParseData("01/01/2000", giorno);
    const auto aggiungi = [&](const std::vector<prova::Ruota>& ruote) {
        const int e = static_cast<int>(a.size());
        a.push_back(prova::Estrazione(vb::FormatData(giorno + 2 * e), ruote, e % 150 + 1));
    };
    for (int volta = 0; volta < 3; ++volta)
        for (const auto& ruote : giro) aggiungi(ruote);
    for (int e = 0; e < 200; ++e) {
        std::vector<prova::Ruota> ruote;
        for (int w = 0; w < 11; ++w) {
            const int x = 40 + static_cast<int>(rng() % 25);
            ruote.push_back({3, x, 1, x + 25, 2});
        }
        aggiungi(ruote);
    }
    rf::ParametriFormazioni p = Parametri(3, static_cast<std::int32_t>(a.size()));
    p.Frequenze = true;
    p.Precisione = 100;
    for (int q = 17; q <= 90; ++q) p.Filtro.Numeri[static_cast<std::size_t>(q)] = false;
    const auto t = rf::LeggiTabelle(a, p);
    ASSERT_TRUE(t);
    ASSERT_GT(t->RigaFrequenza(1, 2)[3] * (3 * 7 - 6), 32767) << "the sums of settine and larger in 32 bits";
    struct Caso {
        rf::Gruppo tipo;
        int k, n;
    };
    for (const Caso& c : {Caso{rf::Gruppo::Decina, 10, 10}, Caso{rf::Gruppo::Tutti, 10, 50}, Caso{rf::Gruppo::Tutti, 9, 20},
                          Caso{rf::Gruppo::Tutti, 8, 50}, Caso{rf::Gruppo::Tutti, 7, 30}, Caso{rf::Gruppo::Quindicina, 9, 30}}) {
        p.Tipo = c.tipo;
        p.Cifra = c.tipo == rf::Gruppo::Tutti ? 0 : -1;
        p.Dimensione = c.k;
        p.Risultati = c.n;
        EXPECT_EQ(Cercate(*t, p), Testo(Riferimento(*t, p)))
            << static_cast<int>(c.tipo) << " k " << c.k << " n " << c.n;
    }
}

TEST(FormazioniSorteRicerca, TerniAlikeOverManyDrawsRankAsInTheWalk) {
    // Hundreds of draws of sixteen numbers alone: every terno came out about as often as any
    // other, as over the whole history, where the terni among five to seven numbers still to
    // come are bounded by the best five to seven numbers of the group. Drawn at random the sums
    // differ; drawn in turn (each wheel the numbers 3 apart from a start that moves by 5, so
    // that shifting every number by one gives the same draws) formations tie by sixteen, and
    // the 10th and the 50th places fall among equals.
    struct Archivio {
        const char* nome;
        std::vector<common::RecordEstrazione> a;
    };
    std::vector<Archivio> archivi{{"a caso", {}}, {"in giro", {}}};
    std::mt19937 rng(29);
    std::int32_t giorno = 0;
    vb::ParseData("01/01/2021", giorno);
    for (int e = 0; e < 400; ++e) {
        std::vector<prova::Ruota> caso, giro;
        for (int w = 0; w < 11; ++w) {
            std::array<int, 16> sedici{};
            for (int i = 0; i < 16; ++i) sedici[static_cast<std::size_t>(i)] = i + 1;
            std::shuffle(sedici.begin(), sedici.end(), rng);
            caso.push_back({sedici[0], sedici[1], sedici[2], sedici[3], sedici[4]});
            prova::Ruota r{};
            for (int i = 0; i < 5; ++i) r[static_cast<std::size_t>(i)] = (5 * e + 7 * w + 3 * i) % 16 + 1;
            giro.push_back(r);
        }
        archivi[0].a.push_back(prova::Estrazione(vb::FormatData(giorno + 2 * e), caso, e + 1));
        archivi[1].a.push_back(prova::Estrazione(vb::FormatData(giorno + 2 * e), giro, e + 1));
    }
    struct Caso {
        rf::Gruppo tipo;
        int k, n, capogioco;
    };
    for (const Archivio& x : archivi) {
        rf::ParametriFormazioni p = Parametri(3, static_cast<std::int32_t>(x.a.size()));
        p.Frequenze = true;
        p.Precisione = 60;
        for (int q = 17; q <= 90; ++q) p.Filtro.Numeri[static_cast<std::size_t>(q)] = false;
        const auto t = rf::LeggiTabelle(x.a, p);
        ASSERT_TRUE(t);
        for (const Caso& c : {Caso{rf::Gruppo::Tutti, 7, 50, 0}, Caso{rf::Gruppo::Tutti, 8, 10, 0},
                              Caso{rf::Gruppo::Tutti, 10, 50, 0}, Caso{rf::Gruppo::Tutti, 9, 10, 0},
                              Caso{rf::Gruppo::Tutti, 8, 50, 6}, Caso{rf::Gruppo::Quindicina, 9, 50, 0}}) {
            p.Tipo = c.tipo;
            p.Cifra = c.tipo == rf::Gruppo::Tutti ? 0 : -1;
            p.Dimensione = c.k;
            p.Risultati = c.n;
            p.Capogioco = c.capogioco;
            EXPECT_EQ(Cercate(*t, p), Testo(Riferimento(*t, p)))
                << x.nome << " " << static_cast<int>(c.tipo) << " k " << c.k << " n " << c.n << " capogioco " << c.capogioco;
        }
    }
}

TEST(FormazioniSorteRicerca, TerniAlikeOverTwentyNumbersRankAsInTheWalk) {
    // Twenty numbers alone, drawn at random for years: more sets of six and seven of them near
    // the top than the search lists to bound the terni among the numbers still to come, so its
    // lists are cut below the best, and the rows must not change for it.
    std::mt19937 rng(31);
    std::vector<common::RecordEstrazione> a;
    std::int32_t giorno = 0;
    vb::ParseData("01/01/2001", giorno);
    for (int e = 0; e < 600; ++e) {
        std::vector<prova::Ruota> ruote;
        for (int w = 0; w < 11; ++w) {
            std::array<int, 20> venti{};
            for (int i = 0; i < 20; ++i) venti[static_cast<std::size_t>(i)] = i + 1;
            std::shuffle(venti.begin(), venti.end(), rng);
            ruote.push_back({venti[0], venti[1], venti[2], venti[3], venti[4]});
        }
        a.push_back(prova::Estrazione(vb::FormatData(giorno + 2 * e), ruote, e % 150 + 1));
    }
    rf::ParametriFormazioni p = Parametri(3, static_cast<std::int32_t>(a.size()));
    p.Frequenze = true;
    p.Precisione = 100;
    p.Tipo = rf::Gruppo::Tutti;
    p.Cifra = 0;
    for (int q = 21; q <= 90; ++q) p.Filtro.Numeri[static_cast<std::size_t>(q)] = false;
    const auto t = rf::LeggiTabelle(a, p);
    ASSERT_TRUE(t);
    p.Dimensione = 9;
    p.Risultati = 50;
    const std::string attese = Testo(Riferimento(*t, p));
    EXPECT_EQ(Cercate(*t, p), attese);
    EXPECT_EQ(Testo(rf::CercaFormazioni(*t, p, {}, SempreInsiemi(false)).Trovate), attese) << "with the window's lists";
}

TEST(FormazioniSorteRicerca, AllDrawsAlikeTieAsInTheWalk) {
    // The same five numbers on every wheel of every draw: every formation that holds them has
    // the greatest frequency, and which of those equals stay is the walk's to say (the greatest
    // keys; for terno, the last met).
    for (const int sorte : {2, 3}) {
        for (const prova::Ruota cinque : {prova::Ruota{1, 2, 3, 4, 5}, prova::Ruota{15, 2, 11, 7, 13}}) {
            std::vector<common::RecordEstrazione> a;
            std::int32_t giorno = 0;
            vb::ParseData("01/01/2021", giorno);
            for (int e = 0; e < 40; ++e)
                a.push_back(prova::Estrazione(vb::FormatData(giorno + 2 * e), std::vector<prova::Ruota>(11, cinque), e + 1));
            rf::ParametriFormazioni p = Parametri(sorte, static_cast<std::int32_t>(a.size()));
            p.Frequenze = true;
            const auto t = rf::LeggiTabelle(a, p);
            ASSERT_TRUE(t);
            struct Caso {
                rf::Gruppo tipo;
                int k, n, consentiti;
            };
            for (const Caso& c : {Caso{rf::Gruppo::Quindicina, 7, 50, 0}, Caso{rf::Gruppo::Quindicina, 9, 10, 0},
                                  Caso{rf::Gruppo::Decina, 8, 20, 0}, Caso{rf::Gruppo::Tutti, 8, 50, 16},
                                  Caso{rf::Gruppo::Tutti, 10, 30, 16}}) {
                p.Tipo = c.tipo;
                p.Cifra = -1;
                p.Dimensione = c.k;
                p.Risultati = c.n;
                p.Precisione = 60;
                p.Filtro = {};
                for (int q = c.consentiti + 1; c.consentiti > 0 && q <= 90; ++q) p.Filtro.Numeri[static_cast<std::size_t>(q)] = false;
                EXPECT_EQ(Cercate(*t, p), Testo(Riferimento(*t, p)))
                    << sorte << " " << cinque[0] << " " << static_cast<int>(c.tipo) << " " << c.k;
            }
        }
    }
}

TEST(FormazioniSorteRicerca, TiesWithNoOutingGoToTheLastWalked) {
    // No draw: every formation is worth 0; rank 1 is the last formation of the walk.
    const std::vector<common::RecordEstrazione> a = {prova::Estrazione("01/01/2021", {})};
    rf::ParametriFormazioni p = Parametri(2, 1);
    p.Tipo = rf::Gruppo::Gemelli;
    p.Dimensione = 7;
    p.Risultati = 10;
    const auto t = rf::LeggiTabelle(a, p);
    const auto e = rf::CercaFormazioni(*t, p);
    ASSERT_EQ(e.Trovate.size(), 8u) << "only 8 settine of the gemelli";
    EXPECT_EQ(rf::TestoFormazione(e.Trovate[0].Numeri), "22.33.44.55.66.77.88");
    EXPECT_EQ(rf::TestoFormazione(e.Trovate[7].Numeri), "11.22.33.44.55.66.77");
}

TEST(FormazioniSorteRicerca, AStopIsHeardBelowTheStopPoints) {
    // Between two stop points of the delay search a walk may go a long way; it asks below
    // them too, so the stop window is answered at once whatever the size.
    const auto a = ArchivioAffollato(40, 11);
    for (const int sorte : {2, 3}) {
        rf::ParametriFormazioni p = Parametri(sorte, 40);
        p.Dimensione = 8;
        p.Risultati = 50;
        const auto t = rf::LeggiTabelle(a, p);
        const auto e = rf::CercaFormazioni(*t, p, [&](const rf::PuntoRicerca& pt) { return pt.Profondita > 4; });
        EXPECT_TRUE(e.Interrotta) << sorte;
        EXPECT_GT(e.Arresto.Profondita, 4) << sorte;
        EXPECT_TRUE(e.Trovate.empty()) << "no rank is finished";
    }
}

TEST(FormazioniSorteRicerca, CandidatesOfTheFrequencySearches) {
    std::vector<common::RecordEstrazione> a = {prova::Estrazione("01/01/2021", {{5, 6, 7, 8, 9}, {5, 6, 1, 2, 3}})};
    rf::ParametriFormazioni p = Parametri(2, 1);
    p.Frequenze = true;
    p.Precisione = 60;
    auto t = rf::LeggiTabelle(a, p);
    auto c = rf::CandidatiTutti(*t, p);
    ASSERT_EQ(c.size(), 50u);
    EXPECT_EQ(std::vector<int>(c.begin(), c.begin() + 8), (std::vector<int>{5, 6, 1, 2, 3, 7, 8, 9}));
    EXPECT_EQ(c.back(), 50) << "then the numbers never drawn, ascending: 4, 10, 11, ..."; 
    p.Capogioco = 88;
    EXPECT_EQ(rf::CandidatiTutti(*t, p).back(), 88) << "ambo: the capogioco takes the last place";
    p.Sorte = 3;
    EXPECT_EQ(rf::CandidatiTutti(*t, p).front(), 88) << "terno: the first";
    // The number restriction caps the candidates.
    p.Filtro.Numeri.fill(false);
    for (int n = 1; n <= 30; ++n) p.Filtro.Numeri[static_cast<std::size_t>(n)] = true;
    p.Capogioco = 0;
    EXPECT_EQ(rf::CandidatiTutti(*t, p).size(), 30u);
}

TEST(FormazioniSorteRicerca, CapogiocoOfTheGroup) {
    struct Caso {
        rf::Gruppo tipo;
        int cifra, capogioco;
        bool ammesso;
    } casi[] = {
        {rf::Gruppo::Cadenza, 5, 25, true},  {rf::Gruppo::Cadenza, 5, 26, false}, {rf::Gruppo::Cadenza, 0, 7, true},
        {rf::Gruppo::Gemelli, 0, 33, true},  {rf::Gruppo::Gemelli, 0, 34, false}, {rf::Gruppo::Decina, -1, 5, true},
        {rf::Gruppo::Tutti, 0, 90, true},    {rf::Gruppo::Quindicina, 2, 16, true},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(rf::CapogiocoAmmesso(c.tipo, c.cifra, c.capogioco), c.ammesso) << c.capogioco;
}

TEST(FormazioniSorteConsecutive, RunsOfConsecutiveNumbers) {
    const std::vector<common::RecordEstrazione> a = {
        prova::Estrazione("01/01/2021", {{1, 2, 3, 50, 60}, {2, 1, 70, 71, 72}}),
        prova::Estrazione("04/01/2021", {{44, 43, 80, 81, 82}}),
        prova::Estrazione("06/01/2021", {{20, 30, 40, 50, 60}}),
        prova::Estrazione("08/01/2021", {{13, 12, 10, 15, 16}}),
    };
    rf::ParametriFormazioni p = Parametri(2, 4);
    p.Ruote = {};
    p.Ruote[1] = p.Ruote[2] = true;
    p.Dimensione = 3;
    p.Filtro.Numeri[2] = false; // the number restriction changes nothing here
    const auto e = rf::CercaFormazioniConsecutive(a, p);
    ASSERT_EQ(e.Righe.size(), 88u);
    EXPECT_EQ(e.EstrazioniValide, 4);
    EXPECT_EQ(e.Righe[0].Testo, " 1. 2. 3");
    EXPECT_EQ(e.Righe[0].Frequenza, 3 + 1) << "three numbers on Bari, the ambo again on Cagliari";
    EXPECT_EQ(e.Righe[0].Ritardo, 3);
    EXPECT_EQ(e.Righe[0].RitardoMassimo, 0);
    EXPECT_EQ(e.Righe[11].Testo, "12.13.14");
    EXPECT_EQ(e.Righe[11].Ritardo, 0);
    EXPECT_EQ(e.Righe[11].RitardoMassimo, 3);
    // 42.43.44: ambo 43-44 in the 2nd draw (delay 2), the others never (4): (2 + 4 + 4) / 3 = 3.33 -> 3.
    EXPECT_EQ(e.Righe[41].RitardoMedio, 3);
    EXPECT_EQ(e.Righe[87].Testo, "88.89.90");
    const auto s = rf::CercaFormazioniConsecutive(a, p, [](int inizio) { return inizio == 10; });
    EXPECT_TRUE(s.Interrotta);
    EXPECT_EQ(s.Righe.size(), 9u);
    p.Dimensione = 15;
    EXPECT_EQ(rf::CercaFormazioniConsecutive(a, p).Righe.size(), 76u);
}

} // namespace

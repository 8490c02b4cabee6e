#include "forecast/spymethod/AnalisiRiga.h"

#include "spies/SpieProva.h"

#include <gtest/gtest.h>

using namespace forecast::metodospia;
namespace spie = forecast::spie;

namespace {

using prova::Estrazione;

// Bari only:  d1  5 12 30 40 50 | d2  1  2  3  4  5 | d3 12  7  8  9 10
//             d4  5  7 11 21 31 | d5 60 61 62 63 64 | d6  1  7 20 22 24
// Spy 5 (out at d1 p1, d2 p5, d4 p1) and spied 7 on Bari.
class SpyDetailsSei : public ::testing::Test {
protected:
    std::vector<common::RecordEstrazione> arc = spieprova::Sei();
    spie::TabellaEstrazioni t = spie::TabellaLotto(arc, 1, 6, {});
    RigaDaAnalizzare Riga(int presenze, int su) {
        RigaDaAnalizzare r;
        r.Spia = 5, r.Spiato = 7;
        r.RuoteRicerca = {1, 0};
        r.RuoteGioco = {1, 0, 0};
        r.Presenze = presenze, r.Su = su;
        return r;
    }
    ParametriAnalisi Parametri(int colpi, int abbinamenti) {
        ParametriAnalisi p;
        p.Periodo.Inizio = 1, p.Periodo.Fine = 6, p.Colpi = colpi, p.Abbinamenti = abbinamenti;
        return p;
    }
};

TEST_F(SpyDetailsSei, OutingsHitsPairingsAndTheStopRule) {
    AnalisiRiga a = AnalizzaRiga(t, Riga(3, 3), Parametri(2, 1));
    // d4: 7 in the second colpo (d6); d2: 7 in d3 and d4, the first written; d1: 7 in d3.
    ASSERT_EQ(a.Sortite.size(), 3u);
    const std::int32_t uscite[] = {4, 2, 1}, colpiti[] = {6, 3, 3};
    const int colpo[] = {2, 1, 2};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(a.Sortite[i].Estrazione, uscite[i]);
        ASSERT_TRUE(a.Sortite[i].Esito);
        EXPECT_EQ(a.Sortite[i].Esito->Estrazione, colpiti[i]);
        EXPECT_EQ(a.Sortite[i].Esito->Colpo, colpo[i]);
        EXPECT_EQ(a.Sortite[i].Esito->Posizione, 2);
    }
    EXPECT_EQ(TestoRuoteSortita(a.Sortite[1], 5), "BA 5 p5");
    EXPECT_EQ(a.PresenzeSpiato, 3);
    EXPECT_EQ(a.Positivi, 3);
    // Pairings: 1 20 22 24 once (d6), 5 11 21 31 once (d4), 8 9 10 12 twice (d3 after d2 and d1).
    EXPECT_EQ(a.MassimoAbbinamenti, 2);
    ASSERT_EQ(a.Abbinati.size(), 4u);
    const int attesi[] = {8, 9, 10, 12};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(a.Abbinati[i].Numero, attesi[i]);
        EXPECT_EQ(a.Abbinati[i].Conta, 2);
    }
    EXPECT_EQ(PercentualeAbbinato(2, a.Positivi), "67,0");
    EXPECT_EQ(RighePresenze(a, 7, SoloSpiato), std::vector<std::string>{" 7 :   3   presenze"});

    // The ambi of the first two pairings, only where they stand with 7 in the hit draw.
    const int primi[] = {8, 9};
    ScriviAmbi(t, 7, primi, a.Sortite);
    EXPECT_EQ(TestoAmbi(7, a.Sortite[0].Ambi), "   ==");
    EXPECT_EQ(TestoAmbi(7, a.Sortite[1].Ambi), "7 8 - 7 9");
    EXPECT_EQ(TagSortita("0100010000xxxx", a.Sortite[1]), "0100010000" "00002" "00003" "01");

    // Only one outing listed: the scan goes on counting W and the pairings past it.
    a = AnalizzaRiga(t, Riga(3, 1), Parametri(2, 1));
    EXPECT_EQ(a.Sortite.size(), 1u);
    EXPECT_EQ(a.Uscite, 3);
    EXPECT_EQ(a.Positivi, 3);
    EXPECT_EQ(a.PresenzeSpiato, 1);
    EXPECT_EQ(a.Abbinati.size(), 4u);
    // Fewer positive outings than "Pres.": M is never measured and the pairing list stays empty.
    a = AnalizzaRiga(t, Riga(4, 3), Parametri(2, 1));
    EXPECT_EQ(a.MassimoAbbinamenti, 0);
    EXPECT_TRUE(a.Abbinati.empty());
    // No pairings wanted: nothing is scanned.
    a = AnalizzaRiga(t, Riga(3, 3), Parametri(2, 0));
    EXPECT_TRUE(a.Sortite.empty());
    EXPECT_EQ(a.Uscite, 0);
}

TEST_F(SpyDetailsSei, SpacedOutingsAndTheLastDrawOfThePeriod) {
    // Two colpi apart at least: d2 is two draws before d4 and is passed over.
    ParametriAnalisi p = Parametri(2, 1);
    p.DoppieSfaldature = true;
    AnalisiRiga a = AnalizzaRiga(t, Riga(9, 9), p);
    ASSERT_EQ(a.Sortite.size(), 2u);
    EXPECT_EQ(a.Sortite[0].Estrazione, 4);
    EXPECT_EQ(a.Sortite[1].Estrazione, 1);
    // An outing in the period's last draw has no colpo inside it.
    p = Parametri(2, 1);
    p.Periodo.Fine = 4;
    a = AnalizzaRiga(t, Riga(9, 9), p);
    ASSERT_FALSE(a.Sortite.empty());
    EXPECT_EQ(a.Sortite[0].Estrazione, 4);
    EXPECT_FALSE(a.Sortite[0].Esito);
}

TEST(SpyDetailsLaterali, RingNeighbours) {
    EXPECT_EQ(CalcolaLaterali(1), (std::array<int, 2>{90, 2}));
    EXPECT_EQ(CalcolaLaterali(90), (std::array<int, 2>{89, 1}));
    EXPECT_EQ(CalcolaLaterali(45), (std::array<int, 2>{44, 46}));
}

// Spy 23 and spied 45 (laterali 44 and 46) on Bari, two colpi:
// d1 23 1 2 3 4 | d2 46 9 10 45 11 | d3 50.. | d4 60 61 62 23 63 | d5 70.. | d6 44 80 81 82 83 | d7 23 30 31 32 33
// with 23 also at position 4 of Cagliari in d4.
std::vector<common::RecordEstrazione> Laterali() {
    return {Estrazione("04/01/2022", {{23, 1, 2, 3, 4}}),     Estrazione("06/01/2022", {{46, 9, 10, 45, 11}}),
            Estrazione("08/01/2022", {{50, 51, 52, 53, 54}}), Estrazione("11/01/2022", {{60, 61, 62, 23, 63}, {5, 6, 7, 23, 8}}),
            Estrazione("13/01/2022", {{70, 71, 72, 73, 74}}), Estrazione("15/01/2022", {{44, 80, 81, 82, 83}}),
            Estrazione("18/01/2022", {{23, 30, 31, 32, 33}})};
}

TEST(SpyDetailsViste, EachViewWritesItsOwnOutcomes) {
    const auto arc = Laterali();
    const spie::TabellaEstrazioni t = spie::TabellaLotto(arc, 1, 7, {});
    RigaDaAnalizzare r;
    r.Spia = 23, r.Spiato = 45, r.RuoteRicerca = {1, 2}, r.RuoteGioco = {1, 0, 0}, r.Presenze = 1, r.Su = 3;
    ParametriAnalisi p;
    p.Periodo.Inizio = 1, p.Periodo.Fine = 7, p.Colpi = 2, p.Abbinamenti = 1;
    struct Caso {
        int vista;
        int tipo4, tipo1;   // outcome of the d4 and d1 outings: -1 none, else its kind
        bool visibile1;     // whether d1's outcome is shown
        int positivi;
        std::vector<std::string> presenze;
    } casi[] = {
        {SoloSpiato, -1, 0, true, 1, {"45 :   1   presenze"}},
        // 45 out after d1: hidden, yet kept; 44 only after d4: its purple hit.
        {LateraliSeAssente, 1, 0, false, 2, {"44 :   1   presenze", "46 :   0   presenze"}},
        // 46 stands before 45 on the first game wheel: the green hit, 45 still counts in W.
        {PrimoDeiTre, 1, 2, true, 1, {"45 :   0   presenze", "44 :   1   presenze", "46 :   1   presenze"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.vista);
        p.Vista = c.vista;
        const AnalisiRiga a = AnalizzaRiga(t, r, p);
        ASSERT_EQ(a.Sortite.size(), 3u);
        EXPECT_FALSE(a.Sortite[0].Esito) << "the last draw has no colpo";
        EXPECT_EQ(TestoRuoteSortita(a.Sortite[1], 23), "BA 23 p4 CA p4");
        EXPECT_EQ(a.Sortite[1].Esito ? a.Sortite[1].Esito->Tipo : -1, c.tipo4);
        ASSERT_TRUE(a.Sortite[2].Esito);
        EXPECT_EQ(a.Sortite[2].Esito->Tipo, c.tipo1);
        EXPECT_EQ(a.Sortite[2].EsitoVisibile, c.visibile1);
        EXPECT_EQ(a.Positivi, c.positivi);
        EXPECT_EQ(RighePresenze(a, 45, c.vista), c.presenze);
    }
    p.Vista = SoloSpiato;
    const AnalisiRiga a = AnalizzaRiga(t, r, p);
    EXPECT_EQ(TestoEsito(*a.Sortite[2].Esito, "06/01/22"), "06/01/22 : BA 45  p4   1' C");
    // Restricted to the spied positions 1 to 3, 45 at position 4 is no hit.
    r.PostiSpiati = PostiDaTesto("1 2 3");
    EXPECT_FALSE(AnalizzaRiga(t, r, p).Sortite[2].Esito);
    // A refused draw is no outing: d4's weekday refused leaves d7 and d1.
    common::Filtro f;
    f.Estrazioni.Attivo = true;
    for (char g = '1'; g <= '7'; ++g) f.Estrazioni.Giorno[static_cast<unsigned char>(g)] = g != '2';
    for (auto& mese : f.Estrazioni.GiornoMese) mese.fill(true);
    auto giorni = arc;
    for (auto& e : giorni) e.GiornoSettimana = '1';
    giorni[3].GiornoSettimana = '2';
    const auto ristretta = spie::TabellaLotto(giorni, 1, 7, f);
    r.PostiSpiati = PostiDaTesto("tutte");
    const AnalisiRiga b = AnalizzaRiga(ristretta, r, p);
    ASSERT_EQ(b.Sortite.size(), 2u);
    EXPECT_EQ(b.Sortite[1].Estrazione, 1);
}

TEST_F(SpyDetailsSei, PairingStatisticsCountTheDrawsThatExist) {
    // 7 at d6, d4, d3: delays 0, 1, 0; 17 x 3 - 3; over three presences with three colpi
    // back (d3's window holds only d2 and d1), 5 and 12 stand before every one, and 5 is in d4.
    const Completamento c = StatisticheNumero(t, 7, {1, 0, 0}, 6, 3, 36, 1);
    EXPECT_EQ(c.Ritardi, (std::array<int, 4>{0, 1, 0, -1}));
    EXPECT_EQ(c.Scompenso, 48);
    EXPECT_EQ(PrecursoriAbbinato(c), "5 ");
    // Two wheels together: 3 x 18 / 2 - 6.
    EXPECT_EQ(StatisticheNumero(t, 7, {1, 0, 0}, 6, 3, 36, 2).Scompenso, 21);
    EXPECT_EQ(PrecursoriAbbinato(StatisticheNumero(t, 64, {1, 0, 0}, 6, 3, 36, 1)), "No");
}

TEST(SpyDetailsRiga, TheRowAsTheListShowsIt) {
    const RigaDaAnalizzare r =
        LeggiRigaRisultato("  23", " 7", "1 3", "tutte", "   4", "  10", "0103" "020511" "00010000002000000300");
    EXPECT_EQ(r.Spia, 23);
    EXPECT_EQ(r.Spiato, 7);
    EXPECT_EQ(r.PostiSpia, spie::Posto(1) | spie::Posto(3));
    EXPECT_EQ(r.PostiSpiati, spie::TuttiIPosti(5));
    EXPECT_EQ(r.Presenze, 4);
    EXPECT_EQ(r.Su, 10);
    EXPECT_EQ(r.RuoteRicerca, (std::array<int, 2>{1, 3}));
    EXPECT_EQ(r.RuoteGioco, (std::array<int, 3>{2, 5, 11}));
    EXPECT_EQ(PosizioniDalTag("0103020511" "00010000002000000300"), (std::array<int, 5>{1, 0, 20, 0, 300}));
    EXPECT_EQ(PosizioniDalTag("01"), (std::array<int, 5>{}));
}

} // namespace

namespace {

// Random archives of few numbers with refused draws: whatever the row and view, every written
// outcome is the spied number or a laterale standing where the outcome says, within the colpi
// after its outing, and the counters agree with the rows.
TEST(SpyDetailsCasuali, OutcomesStandWhereTheySay) {
    for (unsigned seme = 1; seme <= 24; ++seme) {
        SCOPED_TRACE(seme);
        std::mt19937 rng(seme);
        const auto arc = spieprova::Casuale(rng, 60, 12);
        const auto t = spie::TabellaLotto(arc, 1, 60, spieprova::FiltroCasuale(rng, 12));
        RigaDaAnalizzare r;
        r.Spia = 1 + static_cast<int>(rng() % 12);
        r.Spiato = 1 + static_cast<int>(rng() % 12);
        r.RuoteRicerca = {1 + static_cast<int>(rng() % 11), seme % 2 ? 0 : 11};
        r.RuoteGioco = {1 + static_cast<int>(rng() % 11), seme % 3 ? 0 : 10, 0};
        r.PostiSpia = 1 + rng() % 31;
        r.PostiSpiati = 1 + rng() % 31;
        r.Presenze = static_cast<int>(rng() % 8);
        r.Su = 1 + static_cast<int>(rng() % 12);
        ParametriAnalisi p;
        p.Periodo.Inizio = 1 + static_cast<std::int32_t>(rng() % 10);
        p.Periodo.Fine = 50 + static_cast<std::int32_t>(rng() % 11);
        p.Colpi = 1 + static_cast<int>(rng() % 6);
        p.Abbinamenti = 1 + static_cast<int>(rng() % 4);
        p.DoppieSfaldature = rng() % 2;
        p.Vista = static_cast<int>(rng() % 3);
        const AnalisiRiga a = AnalizzaRiga(t, r, p);
        ASSERT_LE(static_cast<int>(a.Sortite.size()), r.Su);
        EXPECT_LE(static_cast<int>(a.Sortite.size()), a.Uscite);
        EXPECT_LE(a.Positivi, a.Uscite);
        int scritti[3] = {};
        std::int32_t prima = p.Periodo.Fine + 1;
        for (const SortitaSpia& s : a.Sortite) {
            EXPECT_LT(s.Estrazione, prima);
            EXPECT_GE(s.Estrazione, p.Periodo.Inizio);
            prima = s.Estrazione;
            for (const auto& [w, q] : s.Ruote) EXPECT_EQ(t.Ruota(s.Estrazione, w)[q - 1], r.Spia);
            if (!s.Esito) continue;
            const EsitoSortita& e = *s.Esito;
            ++scritti[e.Tipo];
            EXPECT_EQ(e.Estrazione, s.Estrazione + e.Colpo);
            EXPECT_LE(e.Colpo, p.Colpi);
            EXPECT_LE(e.Estrazione, p.Periodo.Fine);
            EXPECT_EQ(t.Ruota(e.Estrazione, e.Ruota)[e.Posizione - 1], e.Tipo == 0 ? r.Spiato : a.Laterali[e.Tipo - 1]);
            EXPECT_TRUE(r.PostiSpiati & spie::Posto(e.Posizione));
        }
        EXPECT_EQ(scritti[0], a.PresenzeSpiato);
        EXPECT_EQ(scritti[1], a.PresenzeL1);
        EXPECT_EQ(scritti[2], a.PresenzeL2);
        for (std::size_t i = 1; i < a.Abbinati.size(); ++i)
            EXPECT_TRUE(a.Abbinati[i - 1].Conta > a.Abbinati[i].Conta ||
                        (a.Abbinati[i - 1].Conta == a.Abbinati[i].Conta && a.Abbinati[i - 1].Numero < a.Abbinati[i].Numero));
    }
}

} // namespace

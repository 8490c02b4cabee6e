// Where each slip layout puts its dots, read from the printed page.
#include "SchedinaProva.h"

#include "bets/slips/modStampaSChedinaF.h"
#include "bets/slips/modStampaSchedina.h"
#include "bets/slips/modStampaSchedinaC.h"
#include "bets/slips/modStampaSchedinaD.h"
#include "bets/slips/modStampaSchedinaE.h"
#include "bets/slips/modStampaSchedinaG.h"
#include "common/Errore.h"

using namespace bets;
using prova::Posto;

namespace {

using Punto = std::pair<double, double>;

// One dot to check: cosa names the case in failure messages, segna makes the marking call, and
// atteso is the expected x and y on the page.
struct CasoPunto {
    const char* cosa;
    std::function<void()> segna;
    Punto atteso;
};

class Layout : public prova::Stampa {
protected:
    // Each case marks exactly one dot, at the expected place.
    void Verifica(const std::vector<CasoPunto>& casi) {
        for (const auto& c : casi) {
            auto punti = Punti(c.segna);
            // The size has to be asserted before punti[0] is read. A failed ASSERT leaves only
            // Verifica, so the remaining cases of that list are skipped while the calling test
            // goes on.
            ASSERT_EQ(punti.size(), 1u) << c.cosa;
            EXPECT_EQ(Posto(punti[0]), c.atteso) << c.cosa;
            EXPECT_EQ(punti[0].Color, ui::vbBlack) << c.cosa;
        }
    }
    // Layouts G, E and F where their calibration windows' defaults put them.
    void VerificaDefaultFinestre();
};

TEST_F(Layout, LottoWithoutStoredKeys) {
    ImpostaSchedinaLotto();
    // Numbers stand ten to a row, 393 apart across and 388 down: 45 is row 5, column 5, at 281 + 4
    // * 393 = 1853 and 1467 + 4 * 388 = 3019. Wheels are 291 apart, with index 0 placed after the
    // tenth wheel and 11 after that. Stake row 7 sits eight pitches below 5500, not seven, because
    // the position boxes lie in between, at 8083.
    Verifica({
        {"number 1", [] { StampaPuntoNumero(1); }, {281, 1467}},
        {"number 10", [] { StampaPuntoNumero(10); }, {3818, 1467}},
        {"number 45", [] { StampaPuntoNumero(45); }, {1853, 3019}},
        {"number 90", [] { StampaPuntoNumero(90); }, {3818, 4571}},
        {"Bari", [] { StampaPuntoRuota(1); }, {4997, 1452}},
        {"Venezia", [] { StampaPuntoRuota(10); }, {4997, 4071}},
        {"Tutte", [] { StampaPuntoRuota(0); }, {4997, 4362}},
        {"Nazionale", [] { StampaPuntoRuota(11); }, {4997, 4653}},
        {"200 on the Estratto", [] { StampaImportoLotto(Importo::Centesimi(20000), 1); }, {1074, 5879}},
        {"0.05 on the Estratto determinato", [] { StampaImportoLotto(Importo::Centesimi(5), 6); }, {4974, 7774}},
        {"1 on the Ambetto", [] { StampaImportoLotto(Importo::Centesimi(100), 7); }, {3674, 8532}},
        {"1st Estratto", [] { StampaCasellaLotto(1); }, {2401, 8083}},
        {"5th Estratto", [] { StampaCasellaLotto(5); }, {5001, 8083}},
    });
    // Reads the table directly, to cover the boxes between the first and the fifth as well.
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(common::ctx().CasellePosizioni[k].X, 2401 + 650 * (k - 1)) << "position box " << k;
}

TEST_F(Layout, LottoFollowsItsCalibration) {
    Imposta("MargineSupC", "1000");
    Imposta("MargineSxC", "300");
    Imposta("DistanzaVertC", "400");
    Imposta("DistanzaOrizzC", "350");
    Imposta("MargineSupGiocateC", "6000");
    Imposta("MargineSxGiocateC", "1200");
    // The setup call fills the tables from the stored keys, so the keys must be stored before it.
    ImpostaSchedinaLotto();
    // The wheels follow the number grid only in part: their x is the left margin plus 12 column
    // pitches, 300 + 12 * 350 = 4500, and they start 15 above the top margin, but their own pitch
    // stays 291, so Genova lies at 985 + 3 * 291 = 1858. The stake rows and position boxes move
    // with the two Giocate margins and keep their fixed pitches.
    Verifica({
        {"number 37: row 4, column 7", [] { StampaPuntoNumero(37); }, {2400, 2200}},
        {"Nazionale", [] { StampaPuntoRuota(11); }, {4500, 4186}},
        {"Genova", [] { StampaPuntoRuota(4); }, {4500, 1858}},
        {"5 on the Terno", [] { StampaImportoLotto(Importo::Centesimi(500), 3); }, {2825, 7137}},
        {"0.05 on the Ambetto", [] { StampaImportoLotto(Importo::Centesimi(5), 7); }, {5100, 9032}},
        {"3rd Estratto", [] { StampaCasellaLotto(3); }, {3827, 8583}},
    });
}

TEST_F(Layout, StoredTextIsReadAsItsLeadingNumber) {
    struct {
        const char* valore;
        Punto numero1;
    } casi[] = {
        {"", {0, 1467}},        // present but empty: 0, not the default
        {"abc", {0, 1467}},     // no number at all
        {"300mm", {300, 1467}}, // the leading number
        {"280.5", {280, 1467}}, // halves to the even whole
        {"281.5", {282, 1467}},
        {"-40", {-40, 1467}},   // used as it stands
        {"1d999", {281, 1467}}, // past any number: the measure's default, never an overflow
    };
    for (const auto& c : casi) {
        // Only the left margin changes, so y stays at its default of 1467 throughout.
        Imposta("MargineSxC", c.valore);
        ImpostaSchedinaLotto();
        Verifica({{c.valore, [] { StampaPuntoNumero(1); }, c.numero1}});
    }
}

TEST_F(Layout, TenELottoD) {
    // The Lotto setup runs first to fill the stake rows that the next setup has to clear.
    ImpostaSchedinaLotto();
    ImpostaSchedina10eLotto();
    Verifica({
        {"number 1", [] { StampaPuntoNumero(1); }, {562, 2288}},
        {"number 10", [] { StampaPuntoNumero(10); }, {4648, 2288}},
        {"number 11", [] { StampaPuntoNumero(11); }, {562, 2726}},
        {"number 90", [] { StampaPuntoNumero(90); }, {4648, 5792}},
    });
    // Amount boxes use the number columns, 454 apart, and skip the fourth: box 3 is at 562 + 2 *
    // 454 = 1470 and box 4 at 562 + 4 * 454 = 2378.
    const double x[] = {562, 1016, 1470, 2378, 2832, 3286};
    for (int k = 1; k <= 6; ++k) {
        auto b = common::ctx().CaselleImporti[k][0];
        EXPECT_EQ(Punto(b.X, b.Y), Punto(x[k - 1], 6924)) << "amount box " << k;
    }
    // The Lotto stake rows are gone until the Lotto slip is set up again.
    for (int r = 1; r <= 7; ++r)
        for (int j = 0; j <= 12; ++j)
            if (j > 0 || r > 6) {
                EXPECT_EQ(common::ctx().CaselleImporti[r][j], common::CasellaSchedina{}) << r << "," << j;
            }
}

TEST_F(Layout, TenELottoG) {
    // The first element names std::pair, and the others take their type from it.
    for (const auto& [chiave, valore] : {std::pair{"MargineSupG", "1800"}, {"MargineSxG", "474"},
                                         {"DistanzaPannelliG", "1500"}, {"DistanzaVertG", "200"},
                                         {"DistanzaOrizzG", "250"}})
        Imposta(chiave, valore);
    ImpostaSchedina10eLotto2();
    // Numbers stand fifteen to a row in six rows, so 90 is at 474 + 14 * 250 and 1800 + 5 * 200.
    // The amount boxes form two columns and three rows below the last panel. Box 1 is 500 left of
    // the margin, hence the negative x, and at 1800 + 7 * 200 + 4 * 1500 + 40 = 9240. Box 6 is one
    // column and two rows on, with pitches widened by 30 and 25: -26 + 280 = 254 and 9240 + 2 *
    // 225 = 9690.
    Verifica({
        {"number 1", [] { StampaNumero10eLotto2(1, 0); }, {474, 1800}},
        {"number 15", [] { StampaNumero10eLotto2(15, 0); }, {3974, 1800}},
        {"number 16", [] { StampaNumero10eLotto2(16, 0); }, {474, 2000}},
        {"number 90", [] { StampaNumero10eLotto2(90, 0); }, {3974, 2800}},
        {"number 1, panel 4", [] { StampaNumero10eLotto2(1, 4); }, {474, 7800}},
        {"box 1", [] { StampaImporto10eLotto2(Importo::Centesimi(100)); }, {-26, 9240}},
        {"box 6", [] { StampaImporto10eLotto2(Importo::Centesimi(1000)); }, {254, 9690}},
    });
}

// Before any calibration a slip prints with the measures its calibration window shows, and
// the window's first save moves no dot.
TEST_F(Layout, SlipsWithoutStoredKeysTakeTheirCalibrationWindowsMeasures) {
    const std::vector<std::pair<const char*, const char*>> finestre{
        {"MargineSupG", "924"},  {"MargineSxG", "930"},   {"DistanzaPannelliG", "1728"}, {"DistanzaVertG", "281"},
        {"DistanzaOrizzG", "286"}, {"MargineSupE", "1672"}, {"MargineSxE", "508"},         {"DistanzaVertE", "200"},
        {"DistanzaOrizzE", "284"}, {"DistanzaPannelliE", "1398"}, {"MargineSupF", "512"}, {"MargineSxF", "1201"},
        {"DistanzaVertF", "280"},  {"DistanzaOrizzF", "249"},  {"DistanzaPannelliF", "2000"}};
    // The pass without keys must come first, because the second pass stores them and nothing
    // removes them in between. Both passes expect the same positions.
    for (bool salvate : {false, true}) {
        SCOPED_TRACE(salvate ? "the window's values stored" : "no key stored");
        if (salvate)
            for (const auto& [chiave, valore] : finestre) Imposta(chiave, valore);
        VerificaDefaultFinestre();
    }
}

void Layout::VerificaDefaultFinestre() {
    // The three layouts share the number table, so each group of checks must directly follow its
    // own setup call.
    ImpostaSchedina10eLotto2();
    Verifica({
        {"G number 1", [] { StampaNumero10eLotto2(1, 0); }, {930, 924}},
        {"G number 90, panel 4", [] { StampaNumero10eLotto2(90, 4); }, {4934, 2329 + 4 * 1728}},
        {"G box 1", [] { StampaImporto10eLotto2(Importo::Centesimi(100)); }, {430, 9843}},
        {"G box 4", [] { StampaImporto10eLotto2(Importo::Centesimi(300)); }, {746, 10149}},
        {"G box 5", [] { StampaImporto10eLotto2(Importo::Centesimi(500)); }, {430, 10455}},
    });
    ImpostaSchedinaSuperenalotto();
    Verifica({
        {"E number 1", [] { StampaNumeroSuperenalotto(1, 0, false); }, {508, 1672}},
        {"E number 90", [] { StampaNumeroSuperenalotto(90, 0, false); }, {4484, 2672}},
    });
    ImpostaSchedinaSuperenalotto2();
    // On F the top margin is taken away from 4450, giving x = 4450 - 512 = 3938, and the left
    // margin gives y. SuperStar 90 in panel 1 is 5 rows and one panel to the left, 3938 - 1400 -
    // 2000 = 538, and 14 + 16 columns down, 1201 + 30 * 249 = 8671.
    Verifica({
        {"F number 1", [] { StampaNumeroSuperenalotto2(1, 0, false); }, {3938, 1201}},
        {"F number 90", [] { StampaNumeroSuperenalotto2(90, 0, false); }, {2538, 4687}},
        {"F SuperStar 90, panel 1", [] { StampaNumeroSuperenalotto2(90, 1, true); }, {538, 8671}},
    });
}

// The page a slip prints on with no key stored: the dot width and size its calibration
// window shows; the turned form F lies across a portrait page.
TEST_F(Layout, PagesWithoutStoredKeys) {
    struct Caso {
        Schedina schedina;
        int raggio, larghezza, altezza;
    } casi[] = {
        {Schedina::C, 45, 5670, 11622}, {Schedina::D, 45, 5670, 11622}, {Schedina::E, 40, 5670, 12472},
        {Schedina::F, 45, 5385, 11055}, {Schedina::G, 40, 5670, 12472},
    };
    for (const Caso& c : casi) {
        const PaginaSchedina pagina = LeggiPaginaSchedina(c.schedina);
        EXPECT_EQ(pagina.Raggio, c.raggio) << static_cast<char>(c.schedina);
        EXPECT_EQ(pagina.Larghezza, c.larghezza) << static_cast<char>(c.schedina);
        EXPECT_EQ(pagina.Altezza, c.altezza) << static_cast<char>(c.schedina);
    }
    // The form's height key sets the page width, since F is printed turned.
    Imposta("AltezzaF", "6000");
    EXPECT_EQ(LeggiPaginaSchedina(Schedina::F).Larghezza, 6000);
}

TEST_F(Layout, GRefusesAPanelDistanceThatIsNotANumber) {
    ImpostaSchedinaLotto();
    // A copy of the filled Lotto table, to show that a refused setup leaves it untouched.
    const auto prima = common::ctx().CaselleNumeri;
    // Stricter than the Lotto margin, where text such as 300mm is read as 300: here trailing
    // letters are an error.
    for (const char* valore : {"", "abc", "12abc"}) {
        Imposta("DistanzaPannelliG", valore);
        try {
            ImpostaSchedina10eLotto2();
            ADD_FAILURE() << valore << ": no error";
        } catch (const common::ErroreRuntime& e) {
            EXPECT_EQ(e.Numero(), 13) << valore;
        }
        // Holds only if the panel distance is read before the first number box is written.
        EXPECT_EQ(common::ctx().CaselleNumeri, prima) << valore << ": no table written";
    }
    // Spaces around the number and a decimal comma are accepted, and 1500,4 is rounded to 1500
    // before it is multiplied. Four panels at 1500.4 would add 1.6 to the y checked below.
    Imposta("DistanzaPannelliG", " 1500,4 ");
    ImpostaSchedina10eLotto2();
    EXPECT_EQ(common::ctx().CaselleImporti[1][0].Y, 924 + 7 * 281 + 4 * 1500 + 40);
}

TEST_F(Layout, SuperEnalottoE) {
    for (const auto& [chiave, valore] : {std::pair{"MargineSupE", "1800"}, {"MargineSxE", "474"},
                                         {"DistanzaVertE", "200"}, {"DistanzaOrizzE", "250"}})
        Imposta(chiave, valore);
    ImpostaSchedinaLotto();
    // The Lotto setup has just filled the wheels, so any write to them by E would show in the
    // comparison at the end.
    const auto ruote = common::ctx().CaselleRuote;
    ImpostaSchedinaSuperenalotto();
    // No panel distance is stored, so the default of 1398 applies: panel 1 starts at 1800 + 1398 =
    // 3198. The true flag moves the dot 400 further down, so panel 5 gives 1800 + 5 * 1398 + 400 =
    // 9190.
    Verifica({
        {"number 1", [] { StampaNumeroSuperenalotto(1, 0, false); }, {474, 1800}},
        {"number 15", [] { StampaNumeroSuperenalotto(15, 0, false); }, {3974, 1800}},
        {"number 16", [] { StampaNumeroSuperenalotto(16, 0, false); }, {474, 2000}},
        {"number 90", [] { StampaNumeroSuperenalotto(90, 0, false); }, {3974, 2800}},
        {"number 1, panel 1", [] { StampaNumeroSuperenalotto(1, 1, false); }, {474, 3198}},
        {"number 1, panel 5, moved", [] { StampaNumeroSuperenalotto(1, 5, true); }, {474, 9190}},
    });
    EXPECT_EQ(common::ctx().CaselleRuote, ruote) << "E writes the numbers only";
}

TEST_F(Layout, SuperEnalottoFTurnedOnThePage) {
    for (const auto& [chiave, valore] : {std::pair{"MargineSupF", "1800"}, {"MargineSxF", "474"},
                                         {"DistanzaVertF", "200"}, {"DistanzaOrizzF", "250"}})
        Imposta(chiave, valore);
    ImpostaSchedinaSuperenalotto2();
    // Rows of numbers run leftwards and columns run down the page: 16 opens the second row, at
    // 2650 - 200 = 2450, and 15 ends the first, at 474 + 14 * 250 = 3974. Panel 1 is a further
    // 2000 to the left, the default distance, so the last case ends at a negative x.
    Verifica({
        {"number 1", [] { StampaNumeroSuperenalotto2(1, 0, false); }, {2650, 474}},
        {"number 15", [] { StampaNumeroSuperenalotto2(15, 0, false); }, {2650, 3974}},
        {"number 16", [] { StampaNumeroSuperenalotto2(16, 0, false); }, {2450, 474}},
        {"number 90", [] { StampaNumeroSuperenalotto2(90, 0, false); }, {1650, 3974}},
        {"number 1, panel 1", [] { StampaNumeroSuperenalotto2(1, 1, false); }, {650, 474}},
        // The SuperStar grid sixteen column pitches after the numbers.
        {"SuperStar 1, panel 0", [] { StampaNumeroSuperenalotto2(1, 0, true); }, {2650, 4474}},
        {"SuperStar 90, panel 1", [] { StampaNumeroSuperenalotto2(90, 1, true); }, {-350, 7974}},
    });
}

// A measure edited by hand beyond any slip is held to the largest one, whose products with
// the rows and columns still fit a Long; the dot falls off the page, no error.
TEST_F(Layout, AMeasureBeyondAnySlipIsHeldToTheLargest) {
    // The first value fits a 32-bit integer, but fourteen times it does not; the second does not
    // fit at all.
    for (const char* valore : {"2000000000", "1e300"}) {
        SCOPED_TRACE(valore);
        Imposta("DistanzaVertF", valore);
        Imposta("DistanzaOrizzF", valore);
        ImpostaSchedinaSuperenalotto2();
        Verifica({
            {"number 15", [] { StampaNumeroSuperenalotto2(15, 0, false); }, {3938, 1201 + 14 * MisuraMassimaSchedina}},
            {"number 16", [] { StampaNumeroSuperenalotto2(16, 0, false); }, {3938 - MisuraMassimaSchedina, 1201}},
            {"SuperStar 1", [] { StampaNumeroSuperenalotto2(1, 0, true); }, {3938, 1201 + 16 * MisuraMassimaSchedina}},
        });
    }
    // The limit works below zero too. Rows are subtracted from x, so a negative pitch moves number
    // 16 to the right. It stands in the first column, so the huge column pitch still stored has no
    // effect on it.
    Imposta("DistanzaVertF", "-1e300");
    ImpostaSchedinaSuperenalotto2();
    Verifica({{"number 16, held below",
               [] { StampaNumeroSuperenalotto2(16, 0, false); },
               {3938 + MisuraMassimaSchedina, 1201}}});
}

TEST_F(Layout, IndexesOutsideTheTablesMarkNothing) {
    ImpostaSchedinaLotto();
    // Tries indexes just outside the ranges: 0 and 91 for numbers, 0 and 6 for position boxes, but
    // -1 and 12 for wheels, where 0 is a valid index. One capture holds the nine calls, so a
    // single stray dot fails the test.
    auto punti = Punti([] {
        StampaPuntoNumero(0);
        StampaPuntoNumero(91);
        StampaPuntoRuota(-1);
        StampaPuntoRuota(12);
        StampaCasellaLotto(0);
        StampaCasellaLotto(6);
        StampaNumero10eLotto2(91, 0);
        StampaNumeroSuperenalotto(0, 0, false);
        StampaNumeroSuperenalotto2(-5, 0, true);
    });
    EXPECT_TRUE(punti.empty());
}

} // namespace

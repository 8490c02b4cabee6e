// The delay band window driven as the user drives it: calculate, the band headers and the
// summary, clearing, navigation, the text report and the printout.
#include "FasceProva.h"
#include "FinestreProva.h"
#include "PaginaStampabile.h"
#include "RigheStampate.h"

#include "common/frmDati.h"
#include "forecast/ambata/frmAmbataFasce.h"
#include "script/Runner.h"
#include "ui/Palette.h"
#include "vb/vb.h"

#include <algorithm>

using testsupport::ReadFile;

namespace {

class AmbataFasceFinestra : public prova::Cartella {
protected:
    void Apri() {
        Lotto(fasceprova::Undici());
        finestreprova::RegistraFinestre();
        ui::form<common::frmDati>().txtNumEstrazioneInizio.SetText("1");
        Esegui("open frmAmbataFasce\n"
               "set frmAmbataFasce.chkRuota(1) 1\n"
               "set frmAmbataFasce.chkRuota(2) 1\n"
               "set frmAmbataFasce.DTPickerA 28/01/2021\n");
    }
    forecast::frmAmbataFasce& f() { return ui::form<forecast::frmAmbataFasce>(); }
};

// Esc stops the pass: the window shows nothing new (the results the new date cleared stay
// cleared), its inputs come back, and the next runs list as before.
TEST_F(AmbataFasceFinestra, EscStopsThePassAndShowsNothingNew) {
    Apri();
    Esegui("click frmAmbataFasce.cmdCalcola\n");
    const auto righe = f().ListView[0].Dump();
    ASSERT_EQ(righe.size(), 91u);
    const std::string durante = Esegui("set frmAmbataFasce.DTPickerA 26/01/2021\n"
                                       "during-yield dump frmAmbataFasce.cmdCalcola enabled\nduring-yield esc\n"
                                       "click frmAmbataFasce.cmdCalcola\n");
    EXPECT_EQ(durante, "False\n");
    EXPECT_EQ(f().ListView[0].Count(), 0);
    EXPECT_EQ(f().lblFascia[0].Caption(), "");
    EXPECT_TRUE(f().cmdCalcola.Enabled());
    EXPECT_TRUE(f().chkRuota[1].Enabled());
    Esegui("click frmAmbataFasce.cmdCalcola\n");
    EXPECT_EQ(f().ListView[0].Count(), 90);
    Esegui("set frmAmbataFasce.DTPickerA 28/01/2021\nclick frmAmbataFasce.cmdCalcola\n");
    EXPECT_EQ(f().ListView[0].Dump(), righe);
}

TEST_F(AmbataFasceFinestra, CalculatesClearsAndNavigates) {
    Apri();
    Esegui("click frmAmbataFasce.cmdCalcola\n");
    const auto righe = f().ListView[0].Dump();
    ASSERT_EQ(righe.size(), 91u);
    EXPECT_EQ(righe[0], "N.\tRit.\tFascia 0 - 8\tFascia  9 - 18\tFascia  19 - 26\tFascia  27 - 36\tFascia  37 - 44\tFascia  44 +");
    EXPECT_EQ(righe[1], "     1\t  0\t- 9\t\t\t\t\t");
    EXPECT_EQ(righe[40], "    40\t 11\t\t- 8\t\t\t\t");
    EXPECT_EQ(f().lblFascia[0].Caption(), "14");
    EXPECT_EQ(f().lblFascia[6].Caption(), "60");
    EXPECT_EQ(f().lblRit2[1].Caption(), "1 (8)");
    EXPECT_EQ(f().TestoRuote, "BA CA ");
    EXPECT_TRUE(f().cmdStampa.Enabled());

    const auto file = dir / "fasce.txt";
    Esegui("answer save " + file.string() + "\nclick frmAmbataFasce.cmdPrintToFile\n");
    const auto testo = prova::RigheCrLf(ReadFile(file));
    ASSERT_GE(testo.size(), 100u);
    EXPECT_EQ(testo[0], "    Quintara - Fasce di ritardo su BA CA al 28/01/2021");
    EXPECT_EQ(testo[5], "   | N.   | Rit.  |   0 -   8 |   9 -  18 |  19 -  26 |  27 -  36 |  37 -  44 |   45+     |");
    EXPECT_EQ(testo[8], std::string(8, ' ') + "1" + std::string(7, ' ') + "0" + std::string(5, ' ') + "- 9" +
                            std::string(85, ' '));
    EXPECT_EQ(testo.back(), "  *-----------------*-----------*-----------*-----------*-----------*-----------*-----------*");
    EXPECT_EQ(testo[testo.size() - 4].substr(0, 22), "  Rit. dell'estratto  ");

    // Two copies: four pages in one document, each copy on sheets of its own numbered from 1,
    // so that no sheet holds the end of one copy under the start of the next; numbers in blue,
    // delays in red.
    platform.AnswerPrinter(2);
    Esegui("click frmAmbataFasce.cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 1u);
    const auto& pagine = platform.Documents()[0].Pages;
    EXPECT_EQ(prova::TestiFuoriPagina(platform.Documents()[0]), std::vector<std::string>{});
    ASSERT_EQ(pagine.size(), 4u);
    const auto prima = prova::RigheStampate(pagine[0]);
    EXPECT_EQ(prima[1], std::string(static_cast<std::size_t>(vb::RientroCentrato(testo[0].substr(4))) - 1, ' ') + testo[0].substr(4));
    // "Pag. n" on its line and inside the width of the portrait page, which has no column 128.
    EXPECT_EQ(vb::Trim(prima[4]), "Pag. 1");
    EXPECT_EQ(prova::NumeriPagina(platform.Documents()[0]).size(), 4u) << "one heading a sheet";
    EXPECT_EQ(prova::NumeriPaginaFuoriPosto(platform.Documents()[0]), std::vector<std::string>{});
    EXPECT_EQ(prova::TestiColore(pagine[0], ui::Blu).front(), "     1");
    EXPECT_EQ(prova::TestiColore(pagine[0], ui::Rosso).front(), "  0");
    for (std::size_t n = 0; n < 4; ++n) {
        const auto foglio = prova::RigheStampate(pagine[n]);
        EXPECT_EQ(vb::Trim(foglio.at(4)), "Pag. " + std::to_string(n % 2 + 1)) << n;
        EXPECT_NE(foglio.at(1).find("Fasce di ritardo su BA CA"), std::string::npos) << n;
    }

    Esegui("click frmAmbataFasce.cmdGioca\nclick frmAmbataFasce.cmdHelp\n");
    EXPECT_TRUE(ui::app().FindLoaded("frmGiocate"));
    EXPECT_EQ(platform.EventsOf("Help")[0].args.at(1), "2060");

    // The previous draw: results cleared, the band headers back to their names.
    Esegui("click frmAmbataFasce.cmdPrecedente\n");
    EXPECT_EQ(vb::FormatData(f().DTPickerA.Value()), "26/01/2021");
    EXPECT_EQ(f().ListView[0].Count(), 0);
    EXPECT_EQ(f().ListView[0].ColumnHeaders()[2].Text, "1° Fascia");
    EXPECT_EQ(f().lblFascia[0].Caption(), "");
    // With the list cleared the outputs do nothing.
    Esegui("click frmAmbataFasce.cmdPrintToFile\n");
    Esegui("click frmAmbataFasce.cmdUltima\n");
    EXPECT_EQ(vb::FormatData(f().DTPickerA.Value()), "28/01/2021");
}

TEST_F(AmbataFasceFinestra, ReportRowsFollowTheSortedList) {
    Apri();
    // "Rit." sorted: the report lists the rows as the list now shows them.
    Esegui("click frmAmbataFasce.cmdCalcola\ncolumn frmAmbataFasce.ListView(0) 2\n");
    const auto& lista = f().ListView[0];
    ASSERT_EQ(lista.Count(), 90);
    const auto file = dir / "fasce.txt";
    Esegui("answer save " + file.string() + "\nclick frmAmbataFasce.cmdPrintToFile\n");
    const auto testo = prova::RigheCrLf(ReadFile(file));
    ASSERT_GE(testo.size(), 98u);
    for (int i = 1; i <= 90; ++i)
        EXPECT_EQ(vb::Trim(testo[static_cast<std::size_t>(7 + i)].substr(0, 9)), vb::Trim(lista.Item(i).Text())) << i;
    // The summary carries the panel's figures: the effective quantity of the first band.
    const auto effettiva = std::find_if(testo.begin(), testo.end(),
                                        [](const std::string& r) { return r.find("Q.tà effettiva") != std::string::npos; });
    ASSERT_NE(effettiva, testo.end());
    EXPECT_NE(effettiva->find(" " + f().lblFascia[0].Caption() + " "), std::string::npos) << *effettiva;
}

TEST_F(AmbataFasceFinestra, RefusesNoWheelAndNoPosition) {
    Apri();
    Esegui("set frmAmbataFasce.chkRuota(1) 0\nset frmAmbataFasce.chkRuota(2) 0\nclick frmAmbataFasce.cmdCalcola\n"
           "set frmAmbataFasce.chkRuota(1) 1\nset frmAmbataFasce.chkPosDet 1\nclick frmAmbataFasce.cmdCalcola\n");
    EXPECT_EQ(Messaggi(), (std::vector<std::string>{"Selezionare almeno una ruota!",
                                                    "E' necessario selezionare almeno una posizione estrattiva !"}));
    EXPECT_EQ(f().ListView[0].Count(), 0);
}

} // namespace

// The metric distances window driven as the user drives it: the steps to the draws with a
// figure, a pick with its marks and numbers to play, the outcome check, a refused date.
#include "ArchiviProva.h"

#include "common/ArchivioLotto.h"
#include "common/Windows.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "cyclometry/Windows.h"
#include "cyclometry/distances/frmDistanzeMetriche.h"
#include "cyclometry/distances/frmReportDistanzeMetriche.h"
#include "ui/App.h"
#include "ui/Palette.h"
#include "vb/vb.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Drives the window with scripted user commands over a four-draw archive that holds a single
// figure, and compares labels, boxes, lists, report rows and settings with values worked out by
// hand. Each test calls Apri first, which writes the archive and registers the windows, and then
// opens what it needs through Esegui. Inside a test the scripts build on each other: the draw
// reached, the figure picked and the report computed by one are what the next acts on, so their
// order matters.
class DistanzeMetricheFinestra : public prova::Cartella {
protected:
    void Apri() {
        // Draws count from 1, so the figure sits on draw 2 and the last draw is 4. The 4 on Bari
        // in draw 1 feeds the backward check, and 48, 4 and 45 in draw 3 the forward one; changing
        // them changes the expected rows.
        Lotto({
            prova::Estrazione("02/01/2021", {{4, 60, 61, 62, 63}, {64, 65, 66, 67, 68}}),
            // Bari 1 - 47 and Cagliari 2 - 46: the one figure of the archive.
            prova::Estrazione("05/01/2021", {{1, 47, 3, 5, 6}, {2, 46, 7, 8, 9}}),
            prova::Estrazione("07/01/2021", {{48, 4, 45, 20, 21}, {22, 23, 4, 24, 25}}),
            prova::Estrazione("09/01/2021", {{26, 27, 28, 29, 30}, {31, 32, 33, 34, 35}}),
        });
        common::CaricaNomiRuote();
        common::InizializzaPrimaEstrazioneRuote();
        common::SettaRestrizioni();
        common::RegisterCommonWindows();
        cyclometry::RegisterCyclometryWindows();
    }
    cyclometry::frmDistanzeMetriche& f() { return ui::form<cyclometry::frmDistanzeMetriche>(); }
    cyclometry::frmReportDistanzeMetriche& r() { return ui::form<cyclometry::frmReportDistanzeMetriche>(); }
};

TEST_F(DistanzeMetricheFinestra, StepPickAndOutcomes) {
    Apri();
    Esegui("open frmDistanzeMetriche\n");
    EXPECT_EQ(f().lblDataEstrazione.Caption(), "09/01/2021");
    EXPECT_EQ(f().ListView1.Count(), 0);
    EXPECT_EQ(f().txtEstratto[11].Text(), "-") << "a missing wheel";

    // "<" passes over the draw without a figure to the nearest one with a figure.
    Esegui("click frmDistanzeMetriche.cmdPrecedente\n");
    EXPECT_EQ(f().lblDataEstrazione.Caption(), "05/01/2021");
    ASSERT_EQ(f().ListView1.Count(), 1);
    EXPECT_EQ(f().ListView1.Item(1).Text(), "BA - CA");
    // The tag holds wheels 01 and 02, then the positions of the figure's numbers: 1 and 2 on Bari,
    // 1 and 2 on Cagliari.
    EXPECT_EQ(f().ListView1.Item(1).Tag, "01021212");

    Esegui("click frmDistanzeMetriche.ListView1 1\n");
    const std::vector<std::string> giocare = {"4", "1", "45", "48", "", ""};
    for (int i = 0; i <= 5; ++i) EXPECT_EQ(f().txtAmbata[i].Text(), giocare[static_cast<std::size_t>(i)]) << i;
    EXPECT_EQ(f().lblR1.Caption(), "1");
    EXPECT_EQ(f().lblR2.Caption(), "2");
    EXPECT_EQ(f().lblCheckAmbata.Caption(), "il  4 è uscito 1 estrazione addietro");
    // Boxes run five to a wheel, (wheel - 1) * 5 + position, so Bari's 1 and 47 are boxes 1 and 2
    // and Cagliari's 2 and 46 are boxes 6 and 7.
    for (int e : {1, 2, 6, 7}) EXPECT_EQ(f().txtEstratto[e].BackColor(), ui::Rosso) << e;
    EXPECT_NE(f().txtEstratto[3].BackColor(), ui::Rosso);

    // The check plays on the figure's wheels, whatever the hidden labels were set to since.
    f().lblR1.SetCaption("5");
    f().lblR2.SetCaption("6");
    Esegui("click frmDistanzeMetriche.cmdControlla\n");
    ASSERT_EQ(f().lstRisultati.ListCount(), 2);
    EXPECT_EQ(f().lstRisultati.List(0), " 4 in 2° pos  48 in 1° pos  45 in 3° pos  su Bari al 1° colpo");
    EXPECT_EQ(f().lstRisultati.List(1), " 4 in 3° pos  su Cagliari al 1° colpo");
    // The ambata 4 comes out once on each wheel. Bari's 48, 4 and 45 form three pairs, but the
    // count is 2, which matches the pairs that contain the ambata: 4-48 and 4-45.
    EXPECT_EQ(f().lblVincite.Caption(), "Vincite:  2 ambate   2 ambi");
    EXPECT_EQ(f().txtAmbata[1].ForeColor(), ui::Nero) << "1 did not come out";
    EXPECT_EQ(f().txtAmbata[3].ForeColor(), ui::Rosso);
    // The wheels stay, so the check runs again backwards.
    Esegui("set frmDistanzeMetriche.cboSuccPrec #1\nclick frmDistanzeMetriche.cmdControlla\n");
    ASSERT_EQ(f().lstRisultati.ListCount(), 1);
    EXPECT_EQ(f().lstRisultati.List(0), " 4 in 1° pos  su Bari  1 estrazione fa");
    EXPECT_EQ(f().lblVincite.Caption(), "Usciti:  1 ambata  ");

    // ">" finds no later figure: it stops on the last draw with an empty list.
    Esegui("click frmDistanzeMetriche.cmdSuccessiva\n");
    EXPECT_EQ(f().lblDataEstrazione.Caption(), "09/01/2021");
    EXPECT_EQ(f().ListView1.Count(), 0);
    EXPECT_EQ(f().txtAmbata[0].Text(), "");
    EXPECT_EQ(f().lstRisultati.ListCount(), 0);

    // A refused date stops the step with the date search's message.
    Esegui("set frmDistanzeMetriche.txtDataFine 11/01/2021\nclick frmDistanzeMetriche.cmdPrecedente\n");
    // rfind with position 0 returns 0 only when the message starts with this text, so the rest of
    // the wording is free. The date asked for, 11/01, lies after the archive's last draw, 09/01.
    EXPECT_EQ(Messaggi().back().rfind("La data non può essere superiore", 0), 0u) << Messaggi().back();
    EXPECT_EQ(f().IndiceEstrazione, 4);

    Esegui("set frmDistanzeMetriche.UpDown1 12\nclose frmDistanzeMetriche\n");
    EXPECT_EQ(common::LeggiIni("Quintara11", "Options", "NumeroColpi", ""), "12");
}

TEST_F(DistanzeMetricheFinestra, StoredColpiAreBroughtWithinTheUpDown) {
    Apri();
    // Written before the window opens, because the stored value is read on opening: 40 is shown as
    // 36.
    common::ScriviImpostazioni("Options", {{"NumeroColpi", "40"}});
    Esegui("open frmDistanzeMetriche\n");
    EXPECT_EQ(f().lblColpi.Caption(), "36");
    Esegui("set frmDistanzeMetriche.UpDown1 5\nclose frmDistanzeMetriche\n");
    EXPECT_EQ(common::LeggiIni("Quintara11", "Options", "NumeroColpi", ""), "5");
}

TEST_F(DistanzeMetricheFinestra, ReportPrintAndTextFile) {
    Apri();
    Esegui("open frmDistanzeMetriche\nclick frmDistanzeMetriche.cmdReport\n");
    EXPECT_FALSE(r().cmdStampa.Enabled());
    Esegui("set frmReportDistanzeMetriche.DTPickerDa 02/01/2021\nclick frmReportDistanzeMetriche.cmdCalcola\n");
    const auto righe = r().Righe();
    ASSERT_GE(righe.size(), 10u);
    EXPECT_EQ(righe[0], "     Distanze metriche");
    EXPECT_EQ(vb::RTrim(righe[4]), " Mese GEN/2021:  1 Casi utili. Date ed esito:");
    // The archive has one month, which is therefore also the last: row 4 is its heading, row 5 its
    // counts and row 6 its first date.
    EXPECT_EQ(righe[6], "05/01/2021") << "the period's last month: its dates after its counts";
    EXPECT_NE(std::find(righe.begin(), righe.end(),
                        " Totale periodo :     1 casi utili e     1 casi positivi (100,00 %)" + std::string(18, ' ')),
              righe.end());
    EXPECT_TRUE(r().cmdStampa.Enabled());
    EXPECT_TRUE(r().cmdCalcola.Enabled()) << "the inputs come back after the run";

    Esegui("answer printer 1\nclick frmReportDistanzeMetriche.cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 1u);
    const auto file = dir / "report.txt";
    // The answer to the save dialog is queued before the click that asks for it. Every row in the
    // file ends in CR LF, the last one included.
    Esegui("answer save " + file.string() + "\nclick frmReportDistanzeMetriche.cmdPrintToFile\n");
    std::string atteso;
    for (const auto& s : righe) atteso += s + "\r\n";
    EXPECT_EQ(testsupport::ReadFile(file), atteso);

    // A start of 3 against an end of 2 is a negative range. The refusal comes before the old
    // report is touched, so the rows from the earlier run must still be there.
    Esegui("set frmReportDistanzeMetriche.UpDown2 3\nset frmReportDistanzeMetriche.UpDown1 2\n"
           "click frmReportDistanzeMetriche.cmdCalcola\n");
    EXPECT_EQ(Messaggi().back(), "Verificare i colpi successivi <Da - A> minore di zero!");
    EXPECT_EQ(r().Righe(), righe);
}

} // namespace

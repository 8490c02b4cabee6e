// The imbalanced numbers over their last outings driven through the scenario runner:
// wheels and seats, the table by grouping, the refusals, the date buttons, the printout
// and the text report.
#include "RigheStampate.h"
#include "ScompensatiProva.h"

#include "common/ArchivioLotto.h"
#include "common/Windows.h"
#include "stats/Windows.h"
#include "stats/imbalance/frmScompensatiRaz.h"
#include "ui/Constants.h"
#include "ui/Palette.h"
#include "vb/vb.h"

using testsupport::ReadFile;

namespace {

class frmScompensatiRazFinestra : public scompensatiprova::Finestre {
protected:
    void SetUp() override { scompensatiprova::Finestre::Apri(scompensatiprova::Archivio()); }
    stats::frmScompensatiRaz& f() { return ui::form<stats::frmScompensatiRaz>(); }
    // Bari alone, one outing, up to the last draw.
    void ApriSuBari() {
        Esegui("open frmScompensatiRaz\n"
               "set frmScompensatiRaz.chkRuota(1) 1\n"
               "set frmScompensatiRaz.chkRuota(11) 0\n"
               "set frmScompensatiRaz.txtNumeroVolte 1\n");
    }
    std::string Valore(int k) { return f().lblScompenso[k].Caption(); }
};

TEST_F(frmScompensatiRazFinestra, FillsTheTableByGroupWithTheSums) {
    Esegui("open frmScompensatiRaz\n");
    EXPECT_EQ(f().Caption(), "Numeri scompensati");
    EXPECT_EQ(f().chkRuota[0].Value(), ui::vbChecked) << "all wheels and Nazionale by default";
    EXPECT_EQ(f().NumeroRuoteScelte, 11);
    EXPECT_EQ(f().txtNumeroVolte.Text(), "36");
    EXPECT_EQ(f().txtDataFine.Text(), "06/01/2021");

    ApriSuBari();
    EXPECT_EQ(f().NumeroRuoteScelte, 1);
    Esegui("click frmScompensatiRaz.cmdCalcola\n");
    EXPECT_EQ(f().lblTitolo.Caption(), "Scompensati Bari");
    EXPECT_EQ(f().Label[0].Caption(), "Decina");
    // 17 x U - A: 1 out in draw 5 after one draw without, 3 in the end draw, 4 in draw 1
    // after four without, 90 never out in five draws: draw 3, which Bari did not draw, counts
    // for nothing.
    EXPECT_EQ(f().lblDescrizione[1].Caption(), "1");
    EXPECT_EQ(Valore(1), "+16");
    EXPECT_EQ(Valore(3), "+17");
    EXPECT_EQ(Valore(4), "+13");
    EXPECT_EQ(Valore(90), "-5");
    EXPECT_EQ(f().lblScompenso[90].ForeColor(), 192);
    EXPECT_EQ(f().lblSomma[1].Caption(), "+69");
    EXPECT_EQ(f().lblDescrizioneDecina[9].Caption(), "8");
    EXPECT_EQ(f().lblDescrizioneDecina[10].Caption(), "");

    // Cadenze: row 10 holds the cadenza 0, the tenth cell of every row stays empty.
    Esegui("set frmScompensatiRaz.cboFormazione Cadenze\n");
    EXPECT_EQ(Valore(1), "") << "a new grouping empties the table";
    Esegui("click frmScompensatiRaz.cmdCalcola\n");
    EXPECT_EQ(f().Label[0].Caption(), "Cadenza");
    EXPECT_EQ(f().lblDescrizioneDecina[10].Caption(), "0");
    EXPECT_EQ(f().lblDescrizione[91].Caption(), "10");
    EXPECT_EQ(f().lblDescrizione[10].Caption(), "");

    // Gemelli: eight cells and one sum.
    Esegui("set frmScompensatiRaz.cboFormazione Gemelli\nclick frmScompensatiRaz.cmdCalcola\n");
    EXPECT_EQ(f().lblDescrizione[8].Caption(), "88");
    EXPECT_EQ(f().lblDescrizione[9].Caption(), "");
    EXPECT_EQ(f().lblSomma[2].Caption(), "");
}

TEST_F(frmScompensatiRazFinestra, SeatsNameTheTitleAndNoWheelIsRefused) {
    ApriSuBari();
    Esegui("click frmScompensatiRaz.cmdSede(2)\nclick frmScompensatiRaz.cmdCalcola\n");
    EXPECT_EQ(f().NumeroRuoteScelte, 3);
    EXPECT_EQ(f().lblTitolo.Caption(), "Scompensati Sede estraz. di Napoli");
    // Bari and Cagliari by hand: the codes.
    Esegui("click frmScompensatiRaz.cmdSede(0)\nset frmScompensatiRaz.chkRuota(1) 1\nclick frmScompensatiRaz.cmdCalcola\n");
    EXPECT_EQ(f().lblTitolo.Caption(), "Scompensati BA CA FI RO NZ ");

    for (int i : {1, 2, 3, 8, 11}) Esegui("set frmScompensatiRaz.chkRuota(" + std::to_string(i) + ") 0\n");
    EXPECT_EQ(f().NumeroRuoteScelte, 0);
    EXPECT_EQ(Messaggi().back(), "E' necessario selezionare almeno una ruota!");
    Esegui("click frmScompensatiRaz.cmdCalcola\n");
    EXPECT_EQ(f().lblTitolo.Caption(), "Scompensati ");
    EXPECT_EQ(Valore(1), "");

    // A date the search refuses ends the calculation with its own message.
    Esegui("set frmScompensatiRaz.chkRuota(1) 1\nset frmScompensatiRaz.txtDataFine 31/12/2030\n"
           "click frmScompensatiRaz.cmdCalcola\n");
    EXPECT_EQ(Valore(1), "");
}

TEST_F(frmScompensatiRazFinestra, DateButtonsStopAtDraw19AndAtTheLast) {
    Lotto(prova::ArchivioCasuale(25, "05/01/2021", 7));
    Esegui("open frmScompensatiRaz\n");
    const std::string ultima = f().txtDataFine.Text();
    Esegui("click frmScompensatiRaz.cmdDataSucc\n");
    EXPECT_EQ(f().txtDataFine.Text(), ultima);
    for (int i = 0; i < 6; ++i) Esegui("click frmScompensatiRaz.cmdDataPrec\n");
    EXPECT_EQ(f().txtDataFine.Text(), common::DataEstrazione(19));
    Esegui("click frmScompensatiRaz.cmdDataSucc\n");
    EXPECT_EQ(f().txtDataFine.Text(), common::DataEstrazione(20));
    Esegui("click frmScompensatiRaz.cmdUltima\n");
    EXPECT_EQ(f().txtDataFine.Text(), ultima);
}

TEST_F(frmScompensatiRazFinestra, PrintsAndWritesTheTable) {
    ApriSuBari();
    // No table before a search: the print button prints nothing.
    Esegui("answer printer 1\nclick frmScompensatiRaz.cmdStampa\n");
    EXPECT_TRUE(platform.Documents().empty());
    Esegui("click frmScompensatiRaz.cmdCalcola\nclick frmScompensatiRaz.cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 1u);
    const auto& pagina = platform.Documents()[0].Pages.at(0);
    const auto righe = prova::RigheStampate(pagina);
    const std::string h = "Ricerca dei numeri scompensati per 1 volte a retrocedere dal 06/01/2021";
    EXPECT_EQ(righe.at(2), "  " + h);
    EXPECT_EQ(righe.at(5), "|Decina" + std::string(34, ' ') + "Scompensati Bari" + std::string(14, ' ') + "|   Somma   |");
    EXPECT_EQ(righe.at(8).substr(0, 19), "           1     2 ");
    // Negatives a column to the left, in dark red.
    EXPECT_EQ(prova::TestiColore(pagina, 192).front(), "-5");
    EXPECT_EQ(righe.at(9).substr(0, 60), "    0      +16   +16   +17   +13   +13  -5    -5    -5    -5");

    const auto file = dir / "raz.txt";
    Esegui("answer save " + file.string() + "\nclick frmScompensatiRaz.cmdPrintToFile\n");
    EXPECT_EQ(platform.EventsOf("ShowSave").at(0).args.at(2), "Scompensati Bari");
    const auto testo = prova::RigheCrLf(ReadFile(file));
    ASSERT_EQ(testo.size(), 7u + 30u);
    EXPECT_EQ(testo[1], "  " + h + std::string(90 - 2 - h.size(), ' '));
    EXPECT_EQ(testo[4].substr(0, 50), "|Decina" + std::string(27, ' ') + "Scompensati Bari");
    EXPECT_EQ(testo[8].substr(0, 62), " 0         +16   +16   +17   +13   +13  -5    -5    -5    -5  ");

    // Labels changed on screen, their colours too: the report keeps the table as the search wrote it.
    f().lblTitolo.SetCaption("Scompensati Roma");
    f().lblScompenso[1].SetCaption("+99");
    f().lblScompenso[6].SetForeColor(0);
    f().lblDescrizioneDecina[1].SetCaption("X");
    const auto ancora = dir / "ancora.txt";
    Esegui("answer save " + ancora.string() + "\nclick frmScompensatiRaz.cmdPrintToFile\n");
    EXPECT_EQ(platform.EventsOf("ShowSave").at(1).args.at(2), "Scompensati Bari");
    EXPECT_EQ(prova::RigheCrLf(ReadFile(ancora)), testo);
}

} // namespace

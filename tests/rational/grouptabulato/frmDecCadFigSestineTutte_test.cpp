// The multi-wheel group tabulato driven as the user drives it: wheels and seats, date steps,
// families, grid stepping and highlight, tendency, pairings, sums, close-all, report and printout.
#include "ArchiviProva.h"

#include "common/ArchivioLotto.h"
#include "common/Context.h"
#include "common/FileAtomico.h"
#include "common/Windows.h"
#include "rational/Windows.h"
#include "rational/grouptabulato/frmDecCadFigSestineTutte.h"
#include "rational/grouptabulato/frmEvoluzione.h"
#include "rational/grouptabulato/frmSfaldamenti.h"
#include "shell/Windows.h"
#include "ui/TextMetrics.h"
#include "shell/frmProbabiliAbbinamenti.h"
#include "shell/frmTabelline.h"
#include "shell/frmTendenza.h"

namespace {

using namespace rational::tabulatogruppi;

// Every test starts with Apri, which prepares a random archive and opens the window, then drives
// it with script lines. Expected values are recalculated from the same archive through the
// calculation functions, so these tests check that the window passes on the right parameters and
// shows the result, not the arithmetic itself.
class TabulatoFinestra : public prova::Cartella {
protected:
    frmDecCadFigSestineTutte& Apri(int quante = 120) {
        Lotto(prova::ArchivioCasuale(quante, "04/01/2005", 63));
        // The windows must be registered before the script line below can open one by its name.
        common::RegisterCommonWindows();
        shell::RegisterShellWindows();
        rational::RegisterRationalWindows();
        Esegui("open frmDecCadFigSestineTutte\n");
        return ui::form<frmDecCadFigSestineTutte>();
    }
    // The tabulato of the archive as the calculation makes it.
    TabulatoGruppi Atteso(std::vector<int> ruote, Famiglia f, std::int32_t fine, int volte, int limite = 0,
                          bool zero = false) {
        // The whole archive goes into the source, also when fine is earlier; the end draw is
        // applied by the calculation, as a parameter.
        const auto a = common::ctx().Estrazioni.Tutti();
        const SorgenteTabulato s(common::TabellaLotto(a, 1, static_cast<std::int32_t>(a.size()), {}));
        return CalcolaTabulato(s, {std::move(ruote), f, fine, volte, limite, zero});
    }
    template <class F>
    static std::vector<F*> Tutte() {
        // The result is a snapshot in the order of the application's forms. It must be taken again
        // after windows are opened or closed, since its pointers do not follow them.
        std::vector<F*> v;
        for (ui::Form* w : ui::app().Forms())
            if (auto* x = dynamic_cast<F*>(w)) v.push_back(x);
        return v;
    }
};

TEST_F(TabulatoFinestra, WheelsSeatsAndDescriptions) {
    auto& f = Apri();
    EXPECT_EQ(f.Caption(), "Quintara - Tabulato decine/cadenze/figure/sestine Lumira");
    EXPECT_EQ(f.cboPercentuale.Text(), "50");
    EXPECT_EQ(f.lblDescrizioneDecina.Caption(), "Decina  1");
    Esegui("click frmDecCadFigSestineTutte.cmdSede(0)\n");
    EXPECT_EQ(f.DescrizioneRuote, "Sede di Roma");
    // Roma is wheels 2, 3, 8 and 11, the boxes cleared one by one below.
    EXPECT_EQ(f.NumeroRuote, 4);
    // The short-term tendency is worked out on a single wheel, so its button is enabled again once
    // Bari alone is ticked.
    EXPECT_FALSE(f.cmdTendenzaBreve.Enabled());
    // Ticking the wheels of Napoli one by one: the seat only with the last of them.
    Esegui("set frmDecCadFigSestineTutte.chkRuota(0) 0\n");
    for (int r : {2, 3, 8, 11}) Esegui("set frmDecCadFigSestineTutte.chkRuota(" + std::to_string(r) + ") 0\n");
    Esegui("set frmDecCadFigSestineTutte.chkRuota(1) 1\n");
    EXPECT_EQ(f.DescrizioneRuote, "Bari");
    EXPECT_EQ(f.RuotaSingola, 1);
    EXPECT_TRUE(f.cmdTendenzaBreve.Enabled());
    Esegui("set frmDecCadFigSestineTutte.chkRuota(6) 1\n");
    EXPECT_EQ(f.DescrizioneRuote, "BA NA ");
    Esegui("set frmDecCadFigSestineTutte.chkRuota(7) 1\n");
    // Wheels 1, 6 and 7 are exactly the seat of Napoli. With two of them, or with Venezia added as
    // a fourth, the description falls back to the wheel codes, each followed by a space.
    EXPECT_EQ(f.DescrizioneRuote, "Sede di Napoli");
    Esegui("set frmDecCadFigSestineTutte.chkRuota(10) 1\n");
    EXPECT_EQ(f.DescrizioneRuote, "BA NA PA VE ");
    Esegui("set frmDecCadFigSestineTutte.chkRuota(0) 1\nset frmDecCadFigSestineTutte.chkRuota(11) 1\n");
    // Box 0 stands for the wheels 1 to 10 together and box 11 for the Nazionale, hence the count
    // of 11 wheels.
    EXPECT_EQ(f.DescrizioneRuote, "Tutte + NZ");
    EXPECT_EQ(f.NumeroRuote, 11);
}

TEST_F(TabulatoFinestra, CalculatesEachFamilyOnWheelsAndSeat) {
    auto& f = Apri();
    const std::int32_t ultima = common::ctx().NumeroEstrazioni;
    Esegui("click frmDecCadFigSestineTutte.cmdSede(2)\nset frmDecCadFigSestineTutte.txtNumeroVolte 5\n"
           "click frmDecCadFigSestineTutte.cmdCalcola\n");
    ASSERT_NE(f.Tabulato(), nullptr);
    // The seat button must have selected wheels 1, 6 and 7, and the quota must be the 5 typed in
    // the box, for the counts to agree.
    auto atteso = Atteso({1, 6, 7}, Famiglia::Decine, ultima, 5);
    EXPECT_EQ(f.Tabulato()->Conteggi, atteso.Conteggi);
    const auto righe = RigheTabulato(atteso, "Sede di Napoli");
    ASSERT_EQ(f.ListView1.Count(), static_cast<int>(righe.size()));
    EXPECT_EQ(f.ListView1.Item(1).Text(), righe[0]);
    EXPECT_EQ(f.ListView1.Item(5).Text(), righe[4]);
    const auto g = Griglia(&atteso, Famiglia::Decine, 1, false);
    // The grid is compared in both text and bold; bold marks the highest value of each row, as "by
    // row" is the reading in force here.
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(f.lblTabella.Cell(i).Caption, g.Celle[static_cast<std::size_t>(i)]);
        EXPECT_EQ(f.lblTabella.Cell(i).Bold, g.Evidenziate[static_cast<std::size_t>(i)]);
    }

    // Each family with its options, on the wheels Bari and Cagliari; draw zero and a colpi limit.
    Esegui("set frmDecCadFigSestineTutte.chkRuota(0) 0\nset frmDecCadFigSestineTutte.chkRuota(11) 0\n");
    // Clearing 3 to 10 after boxes 0 and 11 leaves just the two wheels ticked next, whatever the
    // seat of Napoli had set.
    for (int r = 3; r <= 10; ++r) Esegui("set frmDecCadFigSestineTutte.chkRuota(" + std::to_string(r) + ") 0\n");
    Esegui("set frmDecCadFigSestineTutte.chkRuota(1) 1\nset frmDecCadFigSestineTutte.chkRuota(2) 1\n"
           "set frmDecCadFigSestineTutte.chkTipoAnalisi 1\nset frmDecCadFigSestineTutte.optColpi(2) 1\n");
    for (int t = 0; t < 4; ++t) {
        Esegui("set frmDecCadFigSestineTutte.optTipo(" + std::to_string(t) + ") 1\nclick frmDecCadFigSestineTutte.cmdCalcola\n");
        // The tick on chkTipoAnalisi becomes the draw zero flag and optColpi(2) the limit of 2;
        // the quota of 5 is still the one typed earlier. After the loop, atteso holds the Lumira
        // sestine, which the highlight check further down relies on.
        atteso = Atteso({1, 2}, FamigliaDiIndice(t), ultima, 5, 2, true);
        ASSERT_NE(f.Tabulato(), nullptr);
        EXPECT_EQ(f.Tabulato()->Conteggi, atteso.Conteggi) << t;
        // The cadenze are listed from group 0 and the other families from group 1, so the first
        // heading differs for index 1.
        EXPECT_EQ(f.ListView1.Item(1).Text(), IntestazioneGruppo(FamigliaDiIndice(t), t == 1 ? 0 : 1, "BA CA ")) << t;
    }
    // Lumira sestine: the 6 x 6 block only; sestina 12 stays shown after a new calculation.
    EXPECT_EQ(f.lblDescrizioneDecina.Caption(), "Sestina Lumira  1");
    EXPECT_EQ(f.lblTabella.Cell(6).Caption, "");
    // With ten cells to a row, cell 55 is row 6, column 6, the last corner of the block. Cell 6 is
    // the seventh column of the first row and cell 66 the seventh of the seventh row, both outside
    // it.
    EXPECT_NE(f.lblTabella.Cell(55).Caption, "");
    EXPECT_EQ(f.lblTabella.Cell(66).Caption, "");
    // Twenty steps on fifteen sestine: the stepping must stop at the last one and not wrap round.
    // Three steps back from there give sestina 12.
    for (int i = 0; i < 20; ++i) Esegui("click frmDecCadFigSestineTutte.cmdSuccessiva\n");
    EXPECT_EQ(f.lblDescrizioneDecina.Caption(), "Sestina Lumira  15");
    for (int i = 0; i < 3; ++i) Esegui("click frmDecCadFigSestineTutte.cmdPrecedente\n");
    Esegui("set frmDecCadFigSestineTutte.optEvidenzia(1) 1\n");
    EXPECT_EQ(f.lblDescrizioneDecina.Caption(), "Sestina Lumira  12");
    EXPECT_EQ(f.lblEtic[0].Caption(), "12");
    // Headings 0 to 9 belong to one side of the grid and 10 to 19 to the other. Entry 15 is thus
    // the sixth member of sestina 12, which runs 12, 27, 42, 57, 72, 87.
    EXPECT_EQ(f.lblEtic[15].Caption(), "87");
    const auto verticale = Griglia(&atteso, Famiglia::SestineLumira, 12, true);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(f.lblTabella.Cell(i).Bold, verticale.Evidenziate[static_cast<std::size_t>(i)]);
    Esegui("click frmDecCadFigSestineTutte.cmdCalcola\n");
    EXPECT_EQ(f.lblDescrizioneDecina.Caption(), "Sestina Lumira  12");
    // Cadenze reach 0 and stop there; the family switch clears the results.
    Esegui("set frmDecCadFigSestineTutte.optTipo(1) 1\n");
    EXPECT_EQ(f.ListView1.Count(), 0);
    // The group boxes follow the family: the cadenze run from 0 to 9, so box 12 goes out of use
    // and box 0 comes into it.
    EXPECT_FALSE(f.chkDecina[12].Enabled());
    EXPECT_TRUE(f.chkDecina[0].Enabled());
    Esegui("click frmDecCadFigSestineTutte.cmdCalcola\nclick frmDecCadFigSestineTutte.cmdPrecedente\n"
           "click frmDecCadFigSestineTutte.cmdPrecedente\n");
    EXPECT_EQ(f.lblDescrizioneDecina.Caption(), "Cadenza  0");
    // Cadenza 0 ends with 90 as its ninth member, which leaves the tenth column (cell 9) and the
    // tenth row (cell 90) empty.
    EXPECT_EQ(f.lblEtic[8].Caption(), "90");
    EXPECT_EQ(f.lblTabella.Cell(9).Caption, "");
    EXPECT_EQ(f.lblTabella.Cell(90).Caption, "");
}

TEST_F(TabulatoFinestra, DateStepsAndRefusedInputs) {
    auto& f = Apri(40);
    Esegui("set frmDecCadFigSestineTutte.txtDataFine " + common::DataEstrazione(21) + "\n");
    for (int i = 0; i < 5; ++i) Esegui("click frmDecCadFigSestineTutte.cmdDataPrec\n");
    // Five clicks back from draw 21 end at draw 19, so stepping back stops there even though the
    // archive has earlier draws.
    EXPECT_EQ(f.txtDataFine.Text(), common::DataEstrazione(19));
    Esegui("set frmDecCadFigSestineTutte.txtDataFine " + common::DataEstrazione(39) + "\n");
    for (int i = 0; i < 3; ++i) Esegui("click frmDecCadFigSestineTutte.cmdDataSucc\n");
    // Going forward the limit is the last draw: three clicks from draw 39 stop at 40.
    EXPECT_EQ(f.txtDataFine.Text(), common::DataEstrazione(40));
    // A refused date: its message, no step, nothing calculated.
    Esegui("set frmDecCadFigSestineTutte.txtDataFine 31/02/2005\nanswer msgbox ok\nclick frmDecCadFigSestineTutte.cmdDataPrec\n");
    EXPECT_EQ(f.txtDataFine.Text(), "31/02/2005");
    // The refused date is still in the box, so the calculation meets it too and shows its own
    // message, which needs its own answer.
    Esegui("answer msgbox ok\nclick frmDecCadFigSestineTutte.cmdCalcola\n");
    EXPECT_EQ(f.ListView1.Count(), 0);
    EXPECT_EQ(f.Tabulato(), nullptr);
    // A dropped key still clears the results; N of 0 lists "S" everywhere.
    Esegui("set frmDecCadFigSestineTutte.txtDataFine " + common::DataEstrazione(40) + "\nclick frmDecCadFigSestineTutte.cmdCalcola\n");
    EXPECT_GT(f.ListView1.Count(), 0);
    Esegui("type frmDecCadFigSestineTutte.txtNumeroVolte x\n");
    EXPECT_EQ(f.ListView1.Count(), 0);
    // The letter is dropped and the box keeps its 27, yet the key press alone has emptied the
    // list.
    EXPECT_EQ(f.txtNumeroVolte.Text(), "27");
    Esegui("set frmDecCadFigSestineTutte.txtNumeroVolte 0\nclick frmDecCadFigSestineTutte.cmdCalcola\n");
    // With a quota of 0 no outing is taken, so each of the ten members has a count of zero and
    // prints S.
    EXPECT_EQ(f.ListView1.Item(5).Text(), "      S   S   S   S   S   S   S   S   S   S   %");
}

TEST_F(TabulatoFinestra, TendencyPairsSumsCloseAllReportAndPrint) {
    auto& f = Apri();
    // Report and printout before a calculation: nothing asked, nothing written.
    Esegui("click frmDecCadFigSestineTutte.cmdPrintToFile\nclick frmDecCadFigSestineTutte.cmdStampa\n");
    EXPECT_TRUE(platform.EventsOf("ShowSave").empty());
    EXPECT_TRUE(platform.EventsOf("ShowPrinter").empty());

    Esegui("set frmDecCadFigSestineTutte.chkRuota(0) 0\nset frmDecCadFigSestineTutte.chkRuota(11) 0\n");
    for (int r = 2; r <= 10; ++r) Esegui("set frmDecCadFigSestineTutte.chkRuota(" + std::to_string(r) + ") 0\n");
    Esegui("set frmDecCadFigSestineTutte.chkRuota(1) 1\nset frmDecCadFigSestineTutte.cboPercentuale 10\n");
    // The tendency button works with one wheel, so the rest of the test depends on Bari being the
    // single choice.
    ASSERT_EQ(f.RuotaSingola, 1);
    // The tendency calculates first when the list is empty; each click opens one more window.
    Esegui("click frmDecCadFigSestineTutte.cmdTendenzaBreve\nclick frmDecCadFigSestineTutte.cmdTendenzaBreve\n");
    // No click on cmdCalcola has been made so far; these lines can only come from the calculation
    // that the tendency ran for itself.
    EXPECT_GT(f.ListView1.Count(), 0);
    auto tendenze = Tutte<shell::frmTendenza>();
    ASSERT_EQ(tendenze.size(), 2u);
    EXPECT_EQ(tendenze[0]->lblDescrizione.Caption(), "Tendenza a breve su Bari dopo il " + f.txtDataFine.Text());
    // Each further window opens 280 units lower, so that it does not hide the one before.
    EXPECT_EQ(tendenze[1]->Top() - tendenze[0]->Top(), 280);
    Esegui("click frmDecCadFigSestineTutte.Command1\n");
    EXPECT_TRUE(Tutte<shell::frmTendenza>().empty());
    // Besides closing the windows, the button must empty the list the main window keeps of them,
    // or it would go on holding closed ones.
    EXPECT_TRUE(f.FinestreAperte().empty());

    // Pairings of the grid shown, twice appended; closing the shared window.
    Esegui("click frmDecCadFigSestineTutte.cmdProbabiliAbbinamenti\nclick frmDecCadFigSestineTutte.cmdProbabiliAbbinamenti\n");
    auto& pa = ui::form<shell::frmProbabiliAbbinamenti>();
    EXPECT_EQ(pa.Label1.Caption(), "Probabili abbinamenti in decina su Bari");
    const auto attese = RigheProbabili(Griglia(f.Tabulato(), Famiglia::Decine, 1, false));
    // An empty expectation would make the doubled count below hold trivially and leave no first
    // line to compare.
    ASSERT_FALSE(attese.empty());
    // Unlike the tendency, the pairings share one window: the second click adds the same lines
    // again below the first ones.
    ASSERT_EQ(pa.lstPronostico.ListCount(), static_cast<int>(2 * attese.size()));
    EXPECT_EQ(pa.lstPronostico.List(0), attese[0]);
    Esegui("click frmDecCadFigSestineTutte.cmdCancellaAbbinamenti\n");
    EXPECT_TRUE(Tutte<shell::frmProbabiliAbbinamenti>().empty());

    // The table of sums opens a new window per click.
    Esegui("click frmDecCadFigSestineTutte.cmdTabellina\nclick frmDecCadFigSestineTutte.cmdTabellina\n");
    EXPECT_EQ(Tutte<shell::frmTabelline>().size(), 2u);

    // Report: the default name from the wheels and the end date, one line per number.
    const auto file = dir.path() / "tab.txt";
    // The answer to the save dialog is queued before the click, because the dialog is asked for
    // while the click is being handled.
    Esegui("answer save " + file.string() + "\nclick frmDecCadFigSestineTutte.cmdPrintToFile\n");
    const std::string d = f.txtDataFine.Text();
    // The name takes day, month and the last two figures of the year from the date: 11/01/2024
    // would give Bari110124.
    EXPECT_EQ(platform.EventsOf("ShowSave").back().args[2], "Bari" + d.substr(0, 2) + d.substr(3, 2) + d.substr(8, 2));
    std::string testo;
    ASSERT_TRUE(common::LeggiFileIntero(file, testo));
    const auto righe = RigheRapporto(*f.Tabulato(), "Bari", d);
    EXPECT_EQ(testo.substr(0, righe[0].size()), righe[0]);
    // Ninety lines for the numbers and two more, so index 91 is the last line. Finding it in the
    // file shows that the report was written to its end.
    ASSERT_EQ(righe.size(), 92u);
    EXPECT_NE(testo.find(righe[91]), std::string::npos);

    // Printout: one page per ticked group; with no group ticked it says so and asks for no printer.
    Esegui("click frmDecCadFigSestineTutte.cmdStampa\n");
    EXPECT_TRUE(platform.EventsOf("ShowPrinter").empty());
    // The message is checked to exist before its text is read, since back() on an empty list is
    // undefined.
    ASSERT_FALSE(platform.EventsOf("MsgBox").empty());
    EXPECT_EQ(platform.EventsOf("MsgBox").back().args[0], "Non c'è nulla da stampare!");
    EXPECT_TRUE(platform.Documents().empty());
    Esegui("set frmDecCadFigSestineTutte.chkDecina(1) 1\nset frmDecCadFigSestineTutte.chkDecina(9) 1\nanswer printer 1\n"
           "click frmDecCadFigSestineTutte.cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 1u);
    // Groups 1 and 9 are ticked, which makes two pages in one document rather than two documents.
    EXPECT_EQ(platform.Documents()[0].Pages.size(), 2u);
}

TEST_F(TabulatoFinestra, EvolutionWindowsRecountFollowAndCloseAll) {
    auto& f = Apri();
    Esegui("set frmDecCadFigSestineTutte.chkRuota(0) 0\nset frmDecCadFigSestineTutte.chkRuota(11) 0\n");
    // Every wheel but Genova is cleared; the evolution is then expected on wheel 4 alone.
    for (int r = 1; r <= 10; ++r)
        if (r != 4) Esegui("set frmDecCadFigSestineTutte.chkRuota(" + std::to_string(r) + ") 0\n");
    Esegui("set frmDecCadFigSestineTutte.chkRuota(4) 1\n");
    ASSERT_EQ(f.RuotaSingola, 4);
    // Before a calculation the button does nothing.
    Esegui("click frmDecCadFigSestineTutte.cmdEvoluzione\n");
    EXPECT_TRUE(Tutte<frmEvoluzione>().empty());
    // The end is set five draws before the last one, so a window that took the archive's end
    // instead of the date in the box would fail the comparisons below.
    const std::int32_t fine = common::ctx().NumeroEstrazioni - 5;
    Esegui("set frmDecCadFigSestineTutte.txtDataFine " + common::DataEstrazione(fine) + "\nset frmDecCadFigSestineTutte.optTipo(2) 1\n"
           "set frmDecCadFigSestineTutte.txtNumeroVolte 9\nclick frmDecCadFigSestineTutte.cmdCalcola\n"
           "click frmDecCadFigSestineTutte.cmdSuccessiva\nclick frmDecCadFigSestineTutte.cmdEvoluzione\n"
           "click frmDecCadFigSestineTutte.cmdSuccessiva\nclick frmDecCadFigSestineTutte.cmdEvoluzione\n");
    auto finestre = Tutte<frmEvoluzione>();
    // The group moves on between the two clicks, from figura 2 to figura 3, and each window must
    // keep the group it was opened on.
    ASSERT_EQ(finestre.size(), 2u);
    frmEvoluzione& e = *finestre[0];
    EXPECT_EQ(e.Caption(), " Evoluzione");
    EXPECT_EQ(e.lblRuotaConsiderata.Caption(), "Genova");
    EXPECT_EQ(e.lblDescrizioneElemento.Caption(), "Figura 2");
    EXPECT_EQ(finestre[1]->lblDescrizioneElemento.Caption(), "Figura 3");
    // The eighteen rows run up to the end draw, which stands in the last one.
    EXPECT_EQ(e.lblDataEst[18].Caption(), common::DataEstrazione(fine));
    // Each block under its heading, each column under its own, as the printout has them.
    const char* colonne[] = {"N.", "n. previsti", "%", "esito"};
    // The labels of a block follow each other in runs of eighteen, so block 2 starts at 18 * 1 + 1
    // = 19. The column titles go by four: the last one of block 3 is 4 * 2 + 3 + 1 = 12.
    for (int b = 1; b <= 3; ++b) {
        const ui::Label& titolo = e.lblTitoloBlocco[b];
        EXPECT_EQ(titolo.Caption(), std::to_string(b) + "° Numero");
        const ui::Label* celle[] = {&e.lblNumeroUscito[18 * (b - 1) + 1], &e.lblNumeriPrevisti[18 * (b - 1) + 1],
                                    &e.lblPercentuale[18 * (b - 1) + 1], &e.lblEsiti[18 * (b - 1) + 1]};
        EXPECT_LE(titolo.Left(), celle[0]->Left());
        // The block title must reach from the left edge of the first column to the right edge of
        // the fourth, or it would not read as the heading of the four.
        EXPECT_GE(titolo.Left() + titolo.Width(), celle[3]->Left() + celle[3]->Width());
        for (int c = 0; c < 4; ++c) {
            const ui::Label& t = e.lblTitoloColonna[4 * (b - 1) + c + 1];
            EXPECT_EQ(t.Caption(), colonne[c]);
            EXPECT_EQ(t.Left(), celle[c]->Left());
            EXPECT_GT(t.Top(), titolo.Top());
            // The + 1 lets the title's lower edge touch the cell's upper edge but not overlap it.
            EXPECT_LT(t.Top() + t.Height(), celle[c]->Top() + 1);
            EXPECT_TRUE(t.Visible());
        }
    }
    const auto a = common::ctx().Estrazioni.Tutti();
    const SorgenteTabulato s(common::TabellaLotto(a, 1, static_cast<std::int32_t>(a.size()), {}));
    // Figura 2 up to the chosen end draw, on wheel 4 with a quota of 9; the final false means
    // reading by row, and the recalculation below passes true.
    const Evoluzione atteso = CalcolaEvoluzione(s, {Famiglia::Figure, 2, fine, 4, 9, false});
    for (int r = 1; r <= 18; ++r) {
        const auto& b = atteso.Righe[static_cast<std::size_t>(r - 1)].Blocchi[0];
        // A row whose Uscito is 0 has no number to show and displays a dash in each of its cells,
        // not a zero.
        EXPECT_EQ(e.lblNumeroUscito[r].Caption(), b.Uscito ? std::to_string(b.Uscito) : "-");
        EXPECT_EQ(e.lblPercentuale[r].Caption(), b.Uscito ? std::to_string(b.Percentuale) : "-");
    }
    // Reading by column, recalculated on the window's own group and end draw.
    Esegui("set frmEvoluzione.cboLettura #1\n");
    e.cmdAggiorna.Click();
    const Evoluzione verticale = CalcolaEvoluzione(s, {Famiglia::Figure, 2, fine, 4, 9, true});
    // The main window has since moved on to figura 3; the recalculation must still be on figura 2,
    // the group of this window.
    EXPECT_EQ(e.Risultato().Descrizione, "Figura 2");
    for (int r = 1; r <= 18; ++r) {
        const auto& b = verticale.Righe[static_cast<std::size_t>(r - 1)].Blocchi[0];
        std::string previsti;
        // Each number is followed by a space, the last one included, so the expected caption ends
        // with a space too.
        for (int x : b.Previsti) previsti += std::to_string(x) + " ";
        EXPECT_EQ(e.lblNumeriPrevisti[r].Caption(), b.Uscito ? previsti : "-");
    }
    // The text file, appended on Yes.
    const auto file = dir.path() / "evo.txt";
    Esegui("answer save " + file.string() + "\n");
    e.cmdPrintToFile.Click();
    EXPECT_EQ(platform.EventsOf("ShowSave").back().args[2], "Evoluzione_Figura 2_GENOVA");
    // The file exists by now, so a second answer is queued for the question whether to append.
    Esegui("answer save " + file.string() + "\nanswer msgbox yes\n");
    e.cmdPrintToFile.Click();
    std::string testo;
    ASSERT_TRUE(common::LeggiFileIntero(file, testo));
    const std::string titolo = "   Evoluzione Figura 2 su GENOVA\r\n";
    ASSERT_EQ(testo.find(titolo), 0u);
    // The search starts after the first title, so a hit means that the second save was added
    // behind the first and did not replace it.
    EXPECT_NE(testo.find(titolo, 1), std::string::npos);
    // Close-all closes them, also after the user closed one by hand: "Ok" only closes, so a
    // reading typed that no item names is dropped, without a word.
    {
        // The frame is in force just for this block, around the simulated user's focus, typing and
        // click.
        ui::HandlerFrame frame;
        ASSERT_TRUE(finestre[1]->cboLettura.UserFocus());
        finestre[1]->cboLettura.UserType("xyz");
        // Earlier messages are cleared, so the check after the block sees just what the Ok click
        // may cause.
        platform.ClearEvents();
        EXPECT_TRUE(finestre[1]->cmdOk.UserFocus() && finestre[1]->cmdOk.UserClick());
    }
    EXPECT_TRUE(platform.EventsOf("MsgBox").empty());
    EXPECT_EQ(Tutte<frmEvoluzione>().size(), 1u);
    Esegui("click frmDecCadFigSestineTutte.cmdCancellaEvoluzioni\n");
    EXPECT_TRUE(Tutte<frmEvoluzione>().empty());
    // One of the two windows was already closed by hand, so the button has to cope with that and
    // still leave the list empty.
    EXPECT_TRUE(f.FinestreEvoluzione().empty());
}

TEST_F(TabulatoFinestra, SfaldamentiOfEachMemberAndSearch) {
    auto& f = Apri();
    Esegui("click frmDecCadFigSestineTutte.cmdSede(1)\nset frmDecCadFigSestineTutte.txtNumeroVolte 4\n"
           "set frmDecCadFigSestineTutte.optTipo(3) 1\n");
    // Zero colpi or outings are refused before anything runs.
    Esegui("set frmDecCadFigSestineTutte.txtColpi 0\nclick frmDecCadFigSestineTutte.cmdRicercaSfaldamenti\n");
    EXPECT_EQ(Messaggi().back(), "Devi inserire il n. di colpi ed il numero delle sortite!");
    // The empty list shows that the refusal comes before the calculation which the search would
    // otherwise start.
    EXPECT_EQ(f.ListView1.Count(), 0);
    // The search calculates first, then lists the members found.
    Esegui("set frmDecCadFigSestineTutte.txtColpi 6\nset frmDecCadFigSestineTutte.txtSortite 3\n"
           "click frmDecCadFigSestineTutte.cmdRicercaSfaldamenti\n");
    ASSERT_NE(f.Tabulato(), nullptr);
    const auto a = common::ctx().Estrazioni.Tutti();
    const auto t = common::TabellaLotto(a, 1, static_cast<std::int32_t>(a.size()), {});
    const std::int32_t fine = common::ctx().NumeroEstrazioni;
    // Wheels 4, 5, 9 and 10 are the seat of Milano. The last two arguments are the 6 colpi and 3
    // outings typed above; swapping them would ask a different question.
    const auto attesi = NumeriSfaldati(t, {4, 5, 9, 10}, Famiglia::SestineLumira, 1, fine, 6, 3);
    auto& ns = ui::form<frmNumeriSfaldati>();
    EXPECT_EQ(ns.Label1.Caption(), "Numeri sfaldati in Sestina Lumira  1 su Sede di Milano");
    // Both figures are padded to two places, hence the double space before 3 and 6.
    EXPECT_EQ(ns.Label2.Caption(), "nelle ultime  3 sortite entro  6 colpi");
    ASSERT_EQ(ns.lstPronostico.ListCount(), static_cast<int>(attesi.size()));
    for (std::size_t i = 0; i < attesi.size(); ++i) EXPECT_EQ(ns.lstPronostico.List(static_cast<int>(i)), std::to_string(attesi[i]));

    // One window per member, cascading; close-all closes them.
    Esegui("click frmDecCadFigSestineTutte.cmdProbabilitaGenerali\n");
    auto finestre = Tutte<frmProbabiliDecCadFigure>();
    // Sestina 1 has the six members 1, 16, 31, 46, 61 and 76, and the windows open in that order;
    // index 1 is therefore the window of 16.
    ASSERT_EQ(finestre.size(), 6u);
    EXPECT_EQ(finestre[1]->Caption(), "Sfaldamento sestina Lumira  1 - n.  16");
    EXPECT_EQ(finestre[1]->lblTitolo.Caption(), "Analisi n.16 in sestina Lumira");
    EXPECT_EQ(finestre[2]->Top() - finestre[1]->Top(), 280);
    // The quota here is the 4 of txtNumeroVolte, not the 3 outings of the search.
    const auto campi = CampiSfaldamento(SfaldamentoDelNumero(t, {4, 5, 9, 10}, Famiglia::SestineLumira, 16, fine, 4),
                                        [](std::int32_t d) { return common::DataEstrazione(d); });
    ASSERT_EQ(finestre[1]->ListView2.Count(), static_cast<int>(campi.size()));
    EXPECT_EQ(finestre[1]->ListView2.Item(1).Text(), campi[0][0]);
    // Every cell whole in its column: the spy's date of ten figures, the codes of the seat's wheels.
    for (const auto* w : finestre) {
        const ui::ListView& l = w->ListView2;
        for (int r = 1; r <= l.Count(); ++r)
            for (std::size_t k = 0; k < l.ColumnHeaders().size(); ++k) {
                const std::string cella = l.Item(r).SubItem(static_cast<int>(k));
                // The 120 units are the margin a cell needs besides its text; with less the text
                // would count as cut by the column.
                EXPECT_LE(ui::TextWidth(cella, l.Font()) + 120, l.ColumnHeaders()[k].Width) << "\"" << cella << "\"";
            }
    }
    const auto file = dir.path() / "sfald.txt";
    Esegui("answer save " + file.string() + "\n");
    // Six windows of this kind are open, so the button is reached through the pointer to the one
    // wanted.
    finestre[1]->cmdPrintToFile.Click();
    std::string testo;
    ASSERT_TRUE(common::LeggiFileIntero(file, testo));
    EXPECT_NE(testo.find(RigaStampaSfaldamento(campi[0])), std::string::npos);
    Esegui("click frmDecCadFigSestineTutte.cmdCancellaElenco\n");
    EXPECT_TRUE(Tutte<frmProbabiliDecCadFigure>().empty());
}

TEST_F(TabulatoFinestra, SameSeatFrameSignalsAndTotals) {
    auto& f = Apri();
    Esegui("set frmDecCadFigSestineTutte.chkRuota(0) 0\nset frmDecCadFigSestineTutte.chkRuota(11) 0\n");
    // Palermo alone stays ticked, which makes it the wheel whose outings of the spy number are
    // followed.
    for (int r = 1; r <= 10; ++r)
        if (r != 7) Esegui("set frmDecCadFigSestineTutte.chkRuota(" + std::to_string(r) + ") 0\n");
    Esegui("set frmDecCadFigSestineTutte.chkRuota(7) 1\nset frmDecCadFigSestineTutte.txtNumeroVolte 6\n");
    // Before a calculation the frame stays hidden.
    Esegui("click frmDecCadFigSestineTutte.cmdSfaldamentiInSede\n");
    EXPECT_FALSE(f.fraSfaldamenti.Visible());
    Esegui("click frmDecCadFigSestineTutte.cmdCalcola\n");
    // The spies offered and the numbers checked are the ones the window put there, whatever the
    // headings and slots show later.
    for (int i = 0; i < 20; ++i) f.lblEtic[i].SetCaption("77");
    Esegui("click frmDecCadFigSestineTutte.cmdSfaldamentiInSede\n");
    ASSERT_TRUE(f.fraSfaldamenti.Visible());
    // The check covers the whole seat of the ticked wheel: Palermo belongs to Napoli, so Bari and
    // Napoli are included although their boxes are empty. With three wheels the fourth code stays
    // blank.
    EXPECT_EQ(f.lblDescrizioneRuote.Caption(), "Verifica segnalazioni sulle ruote di BA NA PA");
    EXPECT_EQ(f.lblSiglaRuota[3].Caption(), "");
    EXPECT_EQ(f.cboNumero.Text(), "1");
    // Nothing ticked: the message.
    Esegui("click frmDecCadFigSestineTutte.cmdTrovaSfaldamenti\n");
    EXPECT_EQ(Messaggi().back(), "Selezionare almeno un numero da controllare!");
    // The slots are the spy row's highlighted cells.
    const auto g = Griglia(f.Tabulato(), Famiglia::Decine, 1, false);
    // Row 1 of the grid is the row of the spy number 1, so cell k stands for the number k + 1.
    // There are six slots, so a seventh highlighted cell would be left out.
    std::vector<int> segnalati;
    for (int k = 0; k < 10; ++k)
        if (g.Evidenziate[static_cast<std::size_t>(k)] && segnalati.size() < 6) segnalati.push_back(k + 1);
    ASSERT_FALSE(segnalati.empty());
    EXPECT_EQ(f.lblNumeroSegnalato[0].Caption(), std::to_string(segnalati[0]));
    // The slot now shows a false number; the search must still check the one the window had put
    // there.
    f.lblNumeroSegnalato[0].SetCaption("77");
    Esegui("set frmDecCadFigSestineTutte.chkSegnalato(0) 1\nclick frmDecCadFigSestineTutte.cmdTrovaSfaldamenti\n");
    const auto a = common::ctx().Estrazioni.Tutti();
    const auto t = common::TabellaLotto(a, 1, static_cast<std::int32_t>(a.size()), {});
    ParametriSede p;
    p.RuotaSpia = 7;
    p.Ruote = {1, 6, 7};
    p.Spia = 1;
    // One slot is ticked, so the other five are passed as 0, meaning no number to check.
    p.Controllati = {segnalati[0], 0, 0, 0, 0, 0};
    p.Fine = common::ctx().NumeroEstrazioni;
    p.Volte = 6;
    const EsitoSede e = SfaldamentiInSede(t, p);
    EXPECT_EQ(f.lvSfaldamenti.Count(), static_cast<int>(e.Righe.size()));
    EXPECT_EQ(f.lblTotale[0].Caption(), std::to_string(e.Totali[1][0]));
    // The totals have six slots per wheel, in the order of the seat: Bari starts at 0, Napoli at 6
    // and Palermo at 12. The expected totals are indexed by wheel number instead, hence 7.
    EXPECT_EQ(f.lblTotale[12].Caption(), std::to_string(e.Totali[7][0]));
    // A slot that was not ticked has a blank total, which tells it apart from a checked number
    // that was never found.
    EXPECT_EQ(f.lblTotale[1].Caption(), "");
    // A group step refreshes the frame; "Esci" hides it.
    Esegui("click frmDecCadFigSestineTutte.cmdSuccessiva\n");
    // The next decina runs from 11 to 20, so the spy offered first becomes 11.
    EXPECT_EQ(f.cboNumero.Text(), "11");
    Esegui("click frmDecCadFigSestineTutte.cmdOkSfaldamenti\n");
    EXPECT_FALSE(f.fraSfaldamenti.Visible());
}

TEST_F(TabulatoFinestra, NumbersOfOnesChoice) {
    auto& f = Apri();
    Esegui("click frmDecCadFigSestineTutte.cmdSede(0)\nset frmDecCadFigSestineTutte.txtNumeroVolte 5\n"
           "set frmDecCadFigSestineTutte.chkInputNumeri 1\nset frmDecCadFigSestineTutte.optTipo(1) 1\n");
    EXPECT_TRUE(f.txtEtic[0].Visible());
    EXPECT_EQ(f.lblDescrizioneDecina.Caption(), "Cadenza  1");
    EXPECT_EQ(f.lblEtic[8].Caption(), "81");
    // Cadenza 1 ends with 81 as its ninth member, so the tenth heading is blank.
    EXPECT_EQ(f.lblEtic[9].Caption(), "");
    Esegui("click frmDecCadFigSestineTutte.cmdPrecedente\nclick frmDecCadFigSestineTutte.cmdPrecedente\n");
    EXPECT_EQ(f.lblDescrizioneDecina.Caption(), "Cadenza  0");
    // Letters never reach the boxes; a duplicate is told on the later box.
    Esegui("type frmDecCadFigSestineTutte.txtEtic(0) 1x2\nset frmDecCadFigSestineTutte.txtEtic(3) 12\n"
           "click frmDecCadFigSestineTutte.cmdCalcola\n");
    EXPECT_EQ(f.txtEtic[0].Text(), "12");
    // The duplicate of 12 in box 3 stops the calculation, and the list is still empty afterwards.
    EXPECT_EQ(Messaggi().back(), "Non è possibile inserire numeri doppi !");
    EXPECT_EQ(f.ListView1.Count(), 0);
    // The group counted is the cadenza chosen, not what its headings show.
    for (int i = 0; i < 10; ++i) f.lblEtic[i].SetCaption("77");
    Esegui("set frmDecCadFigSestineTutte.txtEtic(3) 40\nclick frmDecCadFigSestineTutte.cmdCalcola\n");
    const auto a = common::ctx().Estrazioni.Tutti();
    const SorgenteTabulato s(common::TabellaLotto(a, 1, static_cast<std::int32_t>(a.size()), {}));
    ParametriScelti p;
    p.Ruote = {2, 3, 8, 11};
    // The ten slots for the members are always given; cadenza 0 has nine, so the last is 0.
    p.Membri = {10, 20, 30, 40, 50, 60, 70, 80, 90, 0};
    // The positions matter as well as the numbers: 12 was typed in box 0 and 40 in box 3, and the
    // boxes between them are empty.
    p.Numeri = {12, 0, 0, 40};
    p.Fine = common::ctx().NumeroEstrazioni;
    p.Volte = 5;
    const auto r = ContaNumeriScelti(s, p);
    const auto g = GrigliaDeiScelti(r, false);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(f.lblTabella.Cell(i).Caption, g.Celle[static_cast<std::size_t>(i)]) << i;
    // The label at index 11 carries the total of the first row.
    EXPECT_EQ(f.lblTotaleTabella[11].Caption(), std::to_string(g.TotaliRighe[0]));
    const auto righe = RigheScelti(r, g, "Sede di Roma");
    ASSERT_EQ(f.ListView1.Count(), static_cast<int>(righe.size()));
    EXPECT_EQ(f.ListView1.Item(3).Text(), righe[2]);
    // Turning the mode off clears the grid; the group grid comes back with the next calculation.
    Esegui("set frmDecCadFigSestineTutte.chkInputNumeri 0\n");
    EXPECT_FALSE(f.txtEtic[0].Visible());
    // The results of the chosen numbers must not stay on view once the mode that explains them is
    // off.
    EXPECT_EQ(f.ListView1.Count(), 0);
}

} // namespace

// The result windows the tabulato windows share: placement, accumulation, print and
// text report.
#include "Programma.h"

#include "common/Context.h"
#include "shell/frmProbabiliAbbinamenti.h"
#include "shell/frmTabelline.h"
#include "shell/frmTendenza.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Printer.h"

using namespace prova;

namespace {

// Checks the windows that receive results from others: where they open, how they collect rows, and
// what they print or save. Tabulato makes a stand-alone caller window at a known place and
// Abbinamenti sends it through the pairing request, so positions and captions can be worked out by
// hand. Dialog answers are set before the click that needs them, and the test platform then gives
// back the recorded dialogs and printed documents. Tendency, sum table and draw summary windows
// are opened directly.
class Risultati : public Programma {
protected:
    void SetUp() override {
        Programma::SetUp();
        ASSERT_EQ(Avvia(), 0);
        Esegui("close frmTip");
        // Drops the messages of the start, because later checks compare the whole message list.
        Messaggi();
    }
    // A tabulato window at a place of its own.
    ui::Form& Tabulato(const std::string& nome, int left, int top) {
        // A plain form with the caller's name and position is enough for the placement rule. Adopt
        // takes ownership, so the reference lasts only while the program keeps the window.
        auto& f = ui::app().Adopt(std::make_unique<ui::Form>(nome));
        f.Move(left, top);
        f.Show();
        return f;
    }
    // The pairing protocol of a tabulato window.
    shell::frmProbabiliAbbinamenti& Abbinamenti(ui::Form& chi, const std::vector<std::string>& righe,
                                                const std::string& descrizione) {
        return shell::frmProbabiliAbbinamenti::Aggiungi(chi, "Probabili abbinamenti su " + descrizione, descrizione, righe);
    }
};

TEST_F(Risultati, PairingsAccumulateInOneWindowPlacedBelowTheFirstCaller) {
    ui::Form& a = Tabulato("frmDecineCompleteTutte", 1000, 2000);
    ui::Form& b = Tabulato("frmQuindicine", 4000, 100);
    auto& f = Abbinamenti(a, {"12 - 34"}, "decine");
    // The window opens 850 to the right of its caller and 1250 below it: 1000 + 850 and 2000 +
    // 1250. The second request adds its rows and changes caption and tag, but does not move the
    // window.
    EXPECT_EQ(f.Left(), 1850);
    EXPECT_EQ(f.Top(), 3250);
    Abbinamenti(b, {"5 - 6", "7 - 8"}, "quindicine");
    EXPECT_EQ(&f, ui::app().FindLoaded("frmProbabiliAbbinamenti"));
    EXPECT_EQ(Esegui("dump frmProbabiliAbbinamenti.lstPronostico"), "  12 - 34\n  5 - 6\n  7 - 8\n");
    EXPECT_EQ(f.Left(), 1850);
    EXPECT_EQ(f.Label1.Caption(), "Probabili abbinamenti su quindicine");
    EXPECT_EQ(f.Tag(), "quindicine");
    // Closed, it forgets its caller; the next request places it below the new one.
    Esegui("click frmProbabiliAbbinamenti.cmdOk");
    EXPECT_EQ(common::ctx().FormChiamante, nullptr);
    // Use g from here on, as f was closed. The place now follows the second caller (4000 + 850,
    // 100 + 1250), and an empty request lists a notice in place of rows.
    auto& g = Abbinamenti(b, {}, "vuoto");
    EXPECT_EQ(g.Left(), 4850);
    EXPECT_EQ(g.Top(), 1350);
    EXPECT_EQ(Esegui("dump frmProbabiliAbbinamenti.lstPronostico"),
              "  Nessun abbinamento valido con la\n  percentuale impostata.\n");
    // Without a caller it stays where the system puts it.
    Esegui("click frmProbabiliAbbinamenti.cmdOk\nopen frmProbabiliAbbinamenti");
    EXPECT_EQ(ui::app().FindLoaded("frmProbabiliAbbinamenti")->Left(), 0);
}

TEST_F(Risultati, PrintOfAListWithItsTitle) {
    ui::Form& a = Tabulato("frmLibro", 0, 0);
    auto& f = Abbinamenti(a, {"1 - 2"}, "libro");
    Esegui("click frmProbabiliAbbinamenti.cmdCancellaElenco\nclick frmProbabiliAbbinamenti.cmdStampa");
    EXPECT_TRUE(platform.EventsOf("ShowPrinter").empty()); // an empty list prints nothing
    f.lstPronostico.AddItem("3 - 4");
    Esegui("answer printer cancel\nclick frmProbabiliAbbinamenti.cmdStampa");
    EXPECT_TRUE(platform.Documents().empty());
    // With no answer queued the printer dialog is accepted, so the one document comes from this
    // click and not from the cancelled one.
    Esegui("click frmProbabiliAbbinamenti.cmdStampa");
    ASSERT_EQ(platform.Documents().size(), 1u);
    std::string stampa = ui::Dump(platform.Documents()[0]);
    EXPECT_NE(stampa.find("Courier New"), std::string::npos);
    EXPECT_LT(stampa.find("Probabili abbinamenti su libro"), stampa.find("3 - 4"));
}

TEST_F(Risultati, ReportFilesAddOrRewriteAndNeverHalfWrite) {
    ui::Form& a = Tabulato("frmLibro", 0, 0);
    Abbinamenti(a, {"1 - 2"}, "Ruote: BA/CA?");
    const auto file = dir / "rapporto.txt";
    // One report block: a line of ten spaces, the caption, the rows, then fifty underscores, each
    // line ended by CR LF.
    const std::string blocco = std::string(10, ' ') + "\r\nProbabili abbinamenti su Ruote: BA/CA?\r\n1 - 2\r\n" +
                               std::string(50, '_') + "\r\n";
    Esegui("answer save " + file.string() + "\nclick frmProbabiliAbbinamenti.cmdPrintToFile");
    // The suggested name joins a fixed prefix and the window's tag. The characters : / ? become
    // underscores, while the space stays.
    EXPECT_EQ(platform.EventsOf("ShowSave").back().args[2], "ProbabiliAbbinamenti_Ruote_ BA_CA_");
    EXPECT_EQ(testsupport::ReadFile(file), blocco);
    // Yes appends, leaving two blocks; the No further down rewrites the file, leaving one.
    Esegui("answer save " + file.string() + "\nanswer msgbox yes\nclick frmProbabiliAbbinamenti.cmdPrintToFile");
    EXPECT_EQ(testsupport::ReadFile(file), blocco + blocco);
    EXPECT_EQ(Messaggi(), std::vector<std::string>{"Il file " + file.string() +
                                                   " è già esistente. Le informazioni vanno aggiunte in calce ?"});
    Esegui("answer save " + file.string() + "\nanswer msgbox no\nclick frmProbabiliAbbinamenti.cmdPrintToFile");
    EXPECT_EQ(testsupport::ReadFile(file), blocco);
    // Takes away the question asked by the rewrite, so the next comparison sees only the write
    // error.
    Messaggi();
    // A file that cannot be written: a message, and nothing left behind.
    const auto cartella = dir / "manca" / "rapporto.txt";
    Esegui("answer save " + cartella.string() + "\nclick frmProbabiliAbbinamenti.cmdPrintToFile");
    EXPECT_EQ(Messaggi(), std::vector<std::string>{"Impossibile scrivere il file " + cartella.string() + ": la cartella " +
                                                   (dir / "manca").string() + " non esiste."});
    EXPECT_FALSE(std::filesystem::exists(dir / "manca"));
    // Cancelled: nothing written.
    Esegui("answer save cancel\nclick frmProbabiliAbbinamenti.cmdPrintToFile");
    EXPECT_EQ(testsupport::ReadFile(file), blocco);
}

TEST_F(Risultati, TendencyReportNamesItsWheel) {
    struct Caso {
        std::string tag, nome;
    };
    for (const Caso& c : {Caso{"3", "TendenzaBreve_FI"}, Caso{"SuperEnalotto", "TendenzaBreve_Tu"},
                          Caso{"11", "TendenzaBreve_NZ"}}) {
        auto& t = shell::frmTendenza::Apri("Tendenza", c.tag, {});
        t.Show();
        platform.AnswerSave("");
        // The button is clicked on the object itself, because from the second round on several
        // windows share the name a script line would use.
        t.cmdPrintToFile.UserClick();
        EXPECT_EQ(platform.EventsOf("ShowSave").back().args[2], c.nome) << c.tag;
    }
    EXPECT_EQ(ui::app().Forms().size(), 5u); // a new window for each request
    // An empty tendency list still writes its block.
    auto& t = dynamic_cast<shell::frmTendenza&>(*ui::app().Forms().back());
    platform.AnswerSave((dir / "t.txt").string());
    t.cmdPrintToFile.UserClick();
    EXPECT_EQ(testsupport::ReadFile(dir / "t.txt"), std::string(10, ' ') + "\r\nTendenza\r\n" + std::string(50, '_') + "\r\n");
}

TEST_F(Risultati, TablesOfSumsCascade) {
    auto nuova = [] {
        auto& f = ui::app().OpenForm("frmTabelline");
        f.Show();
        return &f;
    };
    ui::Form* prima = nuova();
    ui::Form* seconda = nuova();
    seconda->SetCaption("Tabella delle somme - sestine");
    nuova();
    ui::Form* terza = nuova();
    // terza is the fourth window opened, and one of those before it had its caption changed. The
    // offset from the first must still be 600 both across and down.
    EXPECT_EQ(terza->Left() - prima->Left(), 600);
    EXPECT_EQ(terza->Top() - prima->Top(), 600);
    auto& tabella = dynamic_cast<shell::frmTabelline&>(*terza);
    // Label i shows i + 1 in at most two digits, so index 99 shows 00 for 100.
    EXPECT_EQ(tabella.lblTabella[0].Caption(), "1");
    EXPECT_EQ(tabella.lblTabella[99].Caption(), "00");
    EXPECT_EQ(tabella.lblEtic[21].Caption(), "Sct");
    platform.AnswerPrinter(1);
    tabella.cmdStampa.UserClick();
    EXPECT_EQ(platform.Documents().size(), 1u);
    EXPECT_TRUE(tabella.cmdStampa.Visible());
}

TEST_F(Risultati, DrawSummaryPrintsAndStopsOnCancel) {
    Esegui("open frmAnalisi");
    ui::Form& f = *ui::app().FindLoaded("frmAnalisi");
    f.SetCaption("Estrazione del 11/03/2023");
    // The list is reached by control name through the general form type. The caption set above has
    // to turn up in the printed page, and only after the print that was not cancelled.
    auto* lista = dynamic_cast<ui::ListBox*>(f.FindControl("lstAnalisi"));
    lista->AddItem("Somma 123");
    Esegui("answer printer cancel\nclick frmAnalisi.cmdStampa");
    EXPECT_TRUE(platform.Documents().empty());
    Esegui("click frmAnalisi.cmdStampa");
    ASSERT_EQ(platform.Documents().size(), 1u);
    EXPECT_NE(ui::Dump(platform.Documents()[0]).find("Estrazione del 11/03/2023"), std::string::npos);
}

} // namespace

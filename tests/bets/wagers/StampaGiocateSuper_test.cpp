// SuperEnalotto bets on the two slips, their panels packed onto sheets, the range dialog,
// and the bet list as a paged table.
#include "SchedinaProva.h"

#include "bets/Windows.h"
#include "bets/wagers/frmGiocateSuper.h"
#include "bets/slips/modStampaSChedinaF.h"
#include "bets/slips/modStampaSchedinaE.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Platform.h"

#include <variant>

namespace {

using Posti = std::vector<std::pair<double, double>>;

class StampaSuper : public prova::Stampa {
protected:
    // The base set-up comes first because dir is used right after it, and the windows are
    // registered before one is shown.
    void SetUp() override {
        Stampa::SetUp();
        std::filesystem::create_directories(dir / "Giocate");
        bets::RegisterBetsWindows();
        f = &bets::MostraGiocateSuper();
    }
    // All twenty boxes are emptied first, or a short or empty panel would keep numbers of the bet
    // before. Panel a starts at box 1 and panel b at box 11, so neither may hold more than ten
    // numbers. A superstar of 0 leaves its box empty.
    void Aggiungi(const std::vector<int>& a, const std::vector<int>& b, int supA, int supB) {
        for (int i = 1; i <= 20; ++i) f->txtEstratto[i].SetText("");
        for (std::size_t i = 0; i < a.size(); ++i) f->txtEstratto[static_cast<int>(i) + 1].SetText(std::to_string(a[i]));
        for (std::size_t i = 0; i < b.size(); ++i) f->txtEstratto[static_cast<int>(i) + 11].SetText(std::to_string(b[i]));
        f->txtSuper[0].SetText(supA ? std::to_string(supA) : "");
        f->txtSuper[1].SetText(supB ? std::to_string(supB) : "");
        f->cmdAggiungi.UserClick();
    }
    // Where the layout puts number n of panel p (the superstar grid with the flag).
    std::pair<double, double> Dove(bool f2, int n, int p, bool superstar) {
        // The place is found by printing just this number as a document of its own and reading
        // back its last dot. Every call therefore adds a document to the platform's list, so a
        // test must count or copy the documents it cares about before asking for expected places.
        auto& printer = ui::ThePrinter();
        printer.KillDoc();
        printer.ScaleMode = ui::vbTwips;
        if (f2) {
            bets::ImpostaSchedinaSuperenalotto2();
            bets::StampaNumeroSuperenalotto2(n, p, superstar);
        } else {
            bets::ImpostaSchedinaSuperenalotto();
            bets::StampaNumeroSuperenalotto(n, p, superstar);
        }
        printer.EndDoc();
        auto punti = prova::Stampa::Punti(platform.Documents().back().Pages.back());
        return prova::Posto(punti.back());
    }
    // The dots expected for a panel's numbers (and its superstar, 0 for none).
    Posti Pannello(bool f2, const std::vector<int>& numeri, int p, int superstar) {
        // The order matters, since the lists are compared as vectors: numbers as given, then the
        // superstar.
        Posti out;
        for (int n : numeri) out.push_back(Dove(f2, n, p, false));
        if (superstar) out.push_back(Dove(f2, superstar, p, true));
        return out;
    }
    static Posti DellaPagina(const ui::PrintPage& page) {
        Posti out;
        for (const auto& p : prova::Stampa::Punti(page)) out.push_back(prova::Posto(p));
        return out;
    }
    // Clicks the slip print with the range chosen in the dialog; the printed document.
    std::vector<ui::PrintPage> StampaBollette(const std::string& dalla, const std::string& alla) {
        // The answers are set before the click because both dialogs run inside it. The printer
        // answer is the number of copies, and 0 stands for a cancelled dialog.
        platform.AnswerPrinter(1);
        platform.OnModal([&](ui::Form& d) {
            d.FindControl("txtDalla")->UserSet(dalla);
            d.FindControl("txtAlla")->UserSet(alla);
            d.FindControl("cmdOk")->UserClick();
        });
        // Without this count a print that produced nothing would hand back the pages of an older
        // document.
        const auto prima = platform.Documents().size();
        f->cmdStampaBollette.UserClick();
        if (platform.Documents().size() == prima) return {};
        // The expected places are worked out after the print, which recorded its own document.
        std::vector<ui::PrintPage> pagine = platform.Documents().back().Pages;
        // The pages are a copy, so the documents that later Dove calls add do not touch them.
        return pagine;
    }

    bets::frmGiocateSuper* f = nullptr;
};

// The two panels share no number, so a dot tells which panel it came from.
const std::vector<int> kA{1, 2, 3, 4, 5, 6}, kB{10, 20, 30, 40, 50, 60};

TEST_F(StampaSuper, PanelsArePackedFiveOrTwoASheetWithSuperstarsOnlyOnTheSecondSlip) {
    Aggiungi(kA, kB, 7, 9);
    Aggiungi(kA, kB, 7, 9);
    Aggiungi(kA, kB, 7, 9);

    // Slip "2": one bet a sheet, each superstar beside its own panel.
    f->cboSchedina.SetListIndex(1);
    // Three bets of two panels make six panels, and this slip takes two a sheet: three equal
    // sheets.
    auto pagine = StampaBollette("1", "3");
    ASSERT_EQ(pagine.size(), 3u);
    EXPECT_EQ(pagine[0].Width, 5385) << "no size stored: the calibration window's, turned";
    EXPECT_EQ(pagine[0].Height, 11055);
    Posti bet = Pannello(true, kA, 0, 7), b = Pannello(true, kB, 1, 9);
    bet.insert(bet.end(), b.begin(), b.end());
    for (const auto& p : pagine) EXPECT_EQ(DellaPagina(p), bet);

    // Slip "1": five panels on the first sheet, the last panel alone on the second, no superstar.
    f->cboSchedina.SetListIndex(0);
    pagine = StampaBollette("1", "3");
    ASSERT_EQ(pagine.size(), 2u);
    EXPECT_EQ(pagine[0].Width, 5670);
    EXPECT_EQ(pagine[0].Height, 12472);
    Posti primo;
    // The first sheet reads A B A B A, so the third bet is split: its panel B opens the second
    // sheet in place 0.
    for (int p = 0; p < 5; ++p) {
        auto pannello = Pannello(false, p % 2 ? kB : kA, p, 0);
        primo.insert(primo.end(), pannello.begin(), pannello.end());
    }
    EXPECT_EQ(DellaPagina(pagine[0]), primo);
    EXPECT_EQ(DellaPagina(pagine[1]), Pannello(false, kB, 0, 0));
}

TEST_F(StampaSuper, ABetOfOnePanelLeavesTheNextPanelToTheFollowingBet) {
    Aggiungi(kA, {}, 7, 0);
    Aggiungi(kB, kA, 8, 9);
    f->cboSchedina.SetListIndex(1);
    auto pagine = StampaBollette("1", "2");
    ASSERT_EQ(pagine.size(), 2u);
    // Three panels fill places 0 and 1 of the first sheet and place 0 of the second. The second
    // bet is split, and each superstar travels with its panel: 8 stays with kB in place 1, while 9
    // goes with kA to the next sheet.
    Posti primo = Pannello(true, kA, 0, 7), secondo = Pannello(true, kB, 1, 8);
    primo.insert(primo.end(), secondo.begin(), secondo.end());
    EXPECT_EQ(DellaPagina(pagine[0]), primo);
    EXPECT_EQ(DellaPagina(pagine[1]), Pannello(true, kA, 0, 9));
    EXPECT_EQ(ui::ThePrinter().SaveSettings(), printerStart) << "the printer gets its settings back";
}

TEST_F(StampaSuper, WrongRangesAndCancelledDialogsPrintNothing) {
    Aggiungi(kA, kB, 0, 0);
    Aggiungi(kA, {}, 0, 0);
    struct Caso {
        const char* dalla;
        const char* alla;
        const char* fuoco;
    };
    // The list holds two bets, so only 1 to 2 is valid. A start of 0, an empty start and a start
    // after the end send the focus back to the first box; an end of 3, past the last bet, sends it
    // to the second.
    for (const Caso& c : {Caso{"0", "1", "txtDalla"}, Caso{"", "1", "txtDalla"}, Caso{"2", "1", "txtDalla"},
                          Caso{"1", "3", "txtAlla"}}) {
        platform.AnswerPrinter(1);
        platform.OnModal([&](ui::Form& d) {
            d.FindControl("txtDalla")->UserSet(c.dalla);
            d.FindControl("txtAlla")->UserSet(c.alla);
            d.FindControl("cmdOk")->UserClick();
            ASSERT_TRUE(d.Loaded()) << "the dialog stays open";
            EXPECT_EQ(d.ActiveControl()->Name(), c.fuoco) << c.dalla << "-" << c.alla;
            // A refused range does not close the dialog, so it has to be left by hand for the
            // click below to return.
            d.FindControl("cmdEsci")->UserClick();
        });
        f->cmdStampaBollette.UserClick();
    }
    EXPECT_EQ(Messaggi(), std::vector<std::string>(4, "Valore errato!"));
    EXPECT_TRUE(platform.Documents().empty());

    // A cancelled printer dialog: nothing printed, nothing said, in every print.
    for (ui::CommandButton* b : {&f->cmdStampa, &f->cmdStampaBollette, &f->cmdStampaTabulato}) {
        // The boxes get a valid panel before each button, since cmdStampa checks the bet before it
        // shows the printer dialog.
        for (int i = 1; i <= 6; ++i) f->txtEstratto[i].SetText(std::to_string(i));
        platform.AnswerPrinter(0);
        b->UserClick();
    }
    // The double click opens the row in the detail frame, which is what the archive print works
    // from.
    f->ListView1.SetSelectedIndex(1);
    f->ListView1.UserDblClick();
    platform.AnswerPrinter(0);
    f->cmdStampaBollettainArchivio.UserClick();
    EXPECT_TRUE(platform.Documents().empty());
    // Still the four messages of the wrong ranges: no cancelled dialog added one.
    EXPECT_EQ(Messaggi().size(), 4u);
    EXPECT_EQ(ui::ThePrinter().SaveSettings(), printerStart);

    // A bet the check refuses opens no printer dialog.
    f->txtEstratto[6].SetText("");
    f->cmdStampa.UserClick();
    EXPECT_EQ(Messaggi().back(), "Inserire almeno sei numeri nel 1° pannello!");
    // Four wrong ranges, three buttons and the archive print make eight printer dialogs; the
    // refused bet adds no ninth.
    EXPECT_EQ(platform.CountOf("ShowPrinter"), 8u);
}

TEST_F(StampaSuper, TheBetInTheBoxesAndTheSelectedRowPrintOnOneSheet) {
    Aggiungi(kA, kB, 7, 9);
    f->cboSchedina.SetListIndex(1);
    for (int i = 1; i <= 20; ++i) f->txtEstratto[i].SetText("");
    // Boxes 10 down to 5 receive 10 up to 60 and boxes 1 to 4 stay empty. The dots are still
    // expected from 10 to 60, so neither gaps nor the order of typing may show in the print.
    for (int i = 0; i < 6; ++i) f->txtEstratto[10 - i].SetText(std::to_string(kB[static_cast<std::size_t>(i)]));
    f->txtSuper[0].SetText("5");
    platform.AnswerPrinter(1);
    f->cmdStampa.UserClick();
    ASSERT_EQ(platform.Documents().size(), 1u);
    auto pagine = platform.Documents().back().Pages;
    ASSERT_EQ(pagine.size(), 1u);
    EXPECT_EQ(DellaPagina(pagine[0]), Pannello(true, kB, 0, 5));

    // The row last double-clicked.
    f->ListView1.SetSelectedIndex(1);
    f->ListView1.UserDblClick();
    ASSERT_TRUE(f->fraDettaglio.Visible());
    platform.AnswerPrinter(1);
    // Counted only now, because the expected panel above printed seven documents of its own, six
    // numbers and a superstar.
    const auto stampati = platform.Documents().size();
    f->cmdStampaBollettainArchivio.UserClick();
    ASSERT_EQ(platform.Documents().size(), stampati + 1);
    const ui::PrintPage riga = platform.Documents().back().Pages.at(0);
    Posti atteso = Pannello(true, kA, 0, 7), b = Pannello(true, kB, 1, 9);
    atteso.insert(atteso.end(), b.begin(), b.end());
    EXPECT_EQ(DellaPagina(riga), atteso);
}

// Seven header lines and 61 rows fill a page (68 lines of Courier New 10 in the printable
// area); the 65 rows take two pages a copy.
TEST_F(StampaSuper, TheListPrintsTheRowsThatFitAPageForEachCopy) {
    for (int i = 0; i < 65; ++i) Aggiungi(kA, {}, 0, 0);
    platform.AnswerPrinter(2);
    f->cmdStampaTabulato.UserClick();
    ASSERT_EQ(platform.Documents().size(), 1u);
    const auto& pagine = platform.Documents().back().Pages;
    ASSERT_EQ(pagine.size(), 4u);
    // Texts come back in the order they were printed, which lets the checks below address them by
    // index.
    auto testi = [](const ui::PrintPage& p) {
        std::vector<std::string> out;
        for (const auto& op : p.Ops)
            if (auto* t = std::get_if<ui::TextOp>(&op)) out.push_back(t->Text);
        return out;
    };
    const std::vector<std::string> intestazione{"Quintara by Verdane - Archivio bollette: Default", "Pag. 1",
                                                " N.    Pannello A                      Pannello B                    SuperA SuperB"};
    auto prima = testi(pagine[0]);
    ASSERT_GE(prima.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(prima.begin(), prima.begin() + 3), intestazione);
    EXPECT_EQ(prima[3], "    1");
    EXPECT_EQ(prima[4], " 1. 2. 3. 4. 5. 6");
    // Three header texts, then two for each of the 61 rows, its number and panel A: 125. The empty
    // panel B and the missing superstars print no text at all.
    EXPECT_EQ(prima.size(), 3u + 61u * 2u);
    auto seconda = testi(pagine[1]);
    EXPECT_EQ(seconda[1], "Pag. 2");
    EXPECT_EQ(seconda[3], "   62");
    // The 4 rows left over, 62 to 65, give 3 + 8 = 11 texts.
    EXPECT_EQ(seconda.size(), 3u + 4u * 2u);
    EXPECT_EQ(testi(pagine[2])[1], "Pag. 1") << "each copy starts again at page 1";
    EXPECT_EQ(testi(pagine[3])[1], "Pag. 2");
    for (const auto& op : pagine[0].Ops)
        if (auto* t = std::get_if<ui::TextOp>(&op)) {
            EXPECT_EQ(t->Font.Name, "Courier New");
            // Only the three header texts are bold; the rows are not.
            EXPECT_EQ(t->Font.Bold, t->Text.starts_with("Quintara") || t->Text.starts_with("Pag") || t->Text.starts_with(" N."));
        }
}

} // namespace

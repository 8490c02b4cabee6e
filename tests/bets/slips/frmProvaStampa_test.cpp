// The five calibration windows driven as the user drives them: load, change, save,
// reopen, reset, and the test slip through the printer dialog.
#include "ArchiviProva.h"
#include "SchedinaProva.h"

#include "bets/Windows.h"
#include "bets/slips/frmProvaStampaC.h"
#include "bets/slips/frmProvaStampaF.h"
#include "bets/slips/frmProvaStampaG.h"
#include "common/FileAtomico.h"
#include "common/clsIni.h"
#include "script/Runner.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Platform.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <sstream>
#include <variant>

namespace {

// Drives the windows mostly through script lines and checks three places: what the controls show,
// what the settings file holds and what the headless platform recorded.
class Calibrazione : public prova::Stampa {
protected:
    void SetUp() override {
        // The windows are registered after the base set-up, which resets the application and
        // points the settings at the fresh folder.
        Stampa::SetUp();
        bets::RegisterBetsWindows();
    }
    // Runs the script lines; every line must work.
    std::string Script(const std::string& righe) {
        return prova::EseguiScript(platform, dir.path(), righe);
    }
    // A key that is missing reads as "<assente>", which keeps it apart from a key stored empty.
    std::string Ini(const std::string& chiave) { return common::LeggiIni("Quintara11", "Schedina", chiave, "<assente>"); }
    // The lines of section Schedina as the file holds them, in order.
    std::vector<std::string> Sezione() {
        // Reads the file itself and not through the settings functions, so that the order of the
        // keys and any extra key are seen too.
        std::istringstream in(testsupport::ReadFile(dir / "IniFile/Quintara11.ini"));
        std::vector<std::string> righe;
        bool dentro = false;
        for (std::string r; std::getline(in, r);) {
            // getline stops at the line feed and leaves the carriage return of a Windows line end,
            // which would spoil the comparisons.
            if (!r.empty() && r.back() == '\r') r.pop_back();
            // Each line opening with a bracket decides anew whether the reader is inside, so the
            // next section ends the collection.
            if (r.starts_with("[")) dentro = r == "[Schedina]";
            else if (dentro && !r.empty()) righe.push_back(r);
        }
        return righe;
    }
    // Needs at least one printed document, since back() on an empty list is undefined; tests check
    // the count first or print just before.
    const ui::PrintDocument& UltimoStampato() { return platform.Documents().back(); }
};

TEST_F(Calibrazione, ChangesSurviveASaveAndAReopen) {
    std::string out = Script(R"(open frmProvaStampaC
dump frmProvaStampaC.lblMargineSup caption
dump frmProvaStampaC.txtAltezzaScheda
set frmProvaStampaC.UpDownMargineSuperiore 1400
set frmProvaStampaC.UpDownRaggio 60
set frmProvaStampaC.txtLarghezzaScheda 5700
click frmProvaStampaC.cmdOk
dump forms
close frmProvaStampaC
open frmProvaStampaC
dump frmProvaStampaC.lblMargineSup caption
dump frmProvaStampaC.lblLarghezzaPunto caption
dump frmProvaStampaC.txtLarghezzaScheda
)");
    // The first two values are the defaults of a folder with no stored calibration. The list of
    // forms still has the window after OK, so OK saves without closing, and the last three values
    // come from the file after a real close and reopen.
    EXPECT_EQ(out, "1467\n11622\nfrmProvaStampaC shown \"Calibrazione stampa schedina Lotto\"\n1400\n60\n5700\n");
    // Every key of the layout, in the window's order, also those left untouched.
    EXPECT_EQ(Sezione(), (std::vector<std::string>{"MargineSupC=1400", "MargineSxC=281", "MargineSxGiocateC=1074",
                                                    "MargineSupGiocateC=5500", "RaggioC=60", "DistanzaVertC=388",
                                                    "DistanzaOrizzC=393", "AltezzaC=11622", "LarghezzaC=5700"}));
}

TEST_F(Calibrazione, StoredValuesTheSpinnersRefuseLeaveThemWhereTheyStand) {
    Imposta("MargineSupC", "5000");   // above 1500
    Imposta("DistanzaVertC", "abc");  // reads 0: the spinner keeps its starting 280
    Imposta("RaggioC", "47.6");       // 48, off the spinner's step of 5 but in range
    // The bad values must be stored before this line, because the window reads its settings when
    // it loads.
    auto& f = ui::form<bets::frmProvaStampaC>();
    EXPECT_EQ(f.lblMargineSup.Caption(), "1467");
    EXPECT_EQ(f.lblDistanzaVerticale.Caption(), "280");
    EXPECT_EQ(f.lblLarghezzaPunto.Caption(), "48");
    EXPECT_EQ(f.UpDownRaggio.Value(), 48);
    f.SalvaParametri();
    // Saving writes what the spinners show, so the refused 5000 and "abc" are replaced in the file
    // by 1467 and 280.
    EXPECT_EQ(Ini("MargineSupC"), "1467");
    EXPECT_EQ(Ini("DistanzaVertC"), "280");
    EXPECT_TRUE(errors.empty());
}

TEST_F(Calibrazione, ASizeIsSavedAsTypedOnlyWhenItIsANumberOfAtLeastOne) {
    // The order of the cases matters a little: 12000.5 is saved just before 0.5 is tried, so
    // getting 11622 there shows that a refused size falls back to the layout's default and not to
    // the value saved last.
    struct {
        const char* finestra;
        const char* chiave;
        const char* testo;
        const char* salvato;
    } casi[] = {
        {"frmProvaStampaC", "AltezzaC", "0", "11622"},
        {"frmProvaStampaC", "AltezzaC", "12000.5", "12000.5"},
        {"frmProvaStampaC", "AltezzaC", "0.5", "11622"},
        {"frmProvaStampaC", "AltezzaC", "-300", "11622"},
        {"frmProvaStampaC", "AltezzaC", "", "11622"},
        {"frmProvaStampaC", "AltezzaC", "12cm", "11622"},
        {"frmProvaStampaE", "AltezzaE", "0", "12472"},
        {"frmProvaStampaF", "LarghezzaF", "x", "11055"},
    };
    for (const auto& c : casi) {
        // The start of the key picks the text box: AltezzaC goes to txtAltezzaScheda, LarghezzaF
        // to txtLarghezzaScheda. The text is put in quotes so that the empty case still gives the
        // set line a value.
        Script(std::string("open ") + c.finestra + "\nset " + c.finestra + ".txt" +
               (std::string(c.chiave).starts_with("Altezza") ? "AltezzaScheda" : "LarghezzaScheda") + " \"" +
               c.testo + "\"\nclick " + c.finestra + ".cmdOk\n");
        EXPECT_EQ(Ini(c.chiave), c.salvato) << c.finestra << " " << c.testo;
    }
}

TEST_F(Calibrazione, ResetAsksThenStoresTheDefaultsAtOnce) {
    Imposta("MargineSupF", "900");
    Imposta("RaggioF", "30");
    // The spinner is moved without saving, so after the answer No the 2500 must still be on the
    // label while the file has no such key.
    Script(R"(open frmProvaStampaF
set frmProvaStampaF.UpDownDistanzaPannelli 2500
answer msgbox no
click frmProvaStampaF.cmdReimposta
)");
    auto& f = ui::form<bets::frmProvaStampaF>();
    EXPECT_EQ(f.lblDistanzaPannelli.Caption(), "2500") << "No changes nothing";
    EXPECT_EQ(Ini("DistanzaPannelliF"), "<assente>");
    auto domanda = platform.EventsOf("MsgBox").at(0);
    // The recorded arguments are text, flags and title. The flags make the second button, No, the
    // default, so a hasty Enter resets nothing.
    EXPECT_EQ(domanda.args, (std::vector<std::string>{
                                "Tutti i parametri saranno reimpostati ai valori di default. Confermi?",
                                std::to_string(ui::vbYesNo + ui::vbDefaultButton2 + ui::vbExclamation), "Conferma"}));

    // Leaving with cmdEsci after the reset shows that the defaults are already in the file and do
    // not wait for OK.
    Script("answer msgbox yes\nclick frmProvaStampaF.cmdReimposta\nclick frmProvaStampaF.cmdEsci\n");
    // All eight measures are written, also those never stored before; 900 and 30 go back to 512
    // and 45. The order is that of this layout, with the dot size in second place.
    EXPECT_EQ(Sezione(), (std::vector<std::string>{"MargineSupF=512", "RaggioF=45", "MargineSxF=1201",
                                                    "DistanzaPannelliF=2000", "DistanzaVertF=280",
                                                    "DistanzaOrizzF=249", "AltezzaF=5385", "LarghezzaF=11055"}));
}

TEST_F(Calibrazione, PreviewFollowsTheDotSize) {
    auto& f = ui::form<bets::frmProvaStampaC>();
    // One step down is 5, so the default 45 becomes 40 and the circle's radius 40 x 5 = 200.
    f.UpDownRaggio.UserStep(-1);
    const auto& ops = f.Picture1.Ops();
    // Exactly one operation is expected, so a redraw that left an older circle underneath would
    // fail here.
    ASSERT_EQ(ops.size(), 1u);
    auto cerchio = std::get<ui::CircleOp>(ops[0]);
    EXPECT_EQ(cerchio.X, 600);
    EXPECT_EQ(cerchio.Y, 375);
    EXPECT_EQ(cerchio.Radius, 200) << "dot size 40, five times enlarged";
    EXPECT_TRUE(cerchio.Fill.has_value());
}

// What a test slip must look like: number of dots, page size in twips, and raggio, which despite
// its name is compared with the dot's full width.
struct ProvaAttesa {
    const char* finestra;
    std::size_t punti;
    double larghezza, altezza;
    int raggio;
};

TEST_F(Calibrazione, TestSlipMarksEveryBoxOnAPageOfTheSlipsSize) {
    // For layout C the 198 dots are 90 numbers, 12 wheels, 7 x 13 = 91 stakes and 5 positions.
    const ProvaAttesa casi[] = {
        {"frmProvaStampaC", 198, 5670, 11622, 45}, {"frmProvaStampaD", 96, 5670, 11622, 45},
        {"frmProvaStampaE", 540, 5670, 12472, 40}, {"frmProvaStampaF", 360, 5385, 11055, 45},
        {"frmProvaStampaG", 456, 5670, 12472, 40},
    };
    // Landscape and an uneven font size are set before the settings are saved, so that a window
    // which changes them and does not put them back is noticed, and so that the one layout
    // choosing portrait stands out.
    ui::ThePrinter().SetOrientation(ui::vbPRORLandscape);
    ui::ThePrinter().Font.Size = 8.25;
    const auto prima = ui::ThePrinter().SaveSettings();
    for (const auto& c : casi) {
        const auto documenti = platform.Documents().size();
        Script(std::string("open ") + c.finestra + "\nclick " + c.finestra + ".cmdProva\n");
        // Counting from before the click proves that this window printed one document, not that an
        // earlier one is being read again.
        ASSERT_EQ(platform.Documents().size(), documenti + 1) << c.finestra;
        const auto& doc = UltimoStampato();
        ASSERT_EQ(doc.Pages.size(), 1u) << c.finestra;
        EXPECT_EQ(doc.PaperSize, ui::vbPRPSUser) << c.finestra;
        const auto& pagina = doc.Pages[0];
        auto punti = Punti(pagina);
        EXPECT_EQ(punti.size(), c.punti) << c.finestra;
        EXPECT_EQ(punti.size(), pagina.Ops.size()) << c.finestra << ": dots only";
        EXPECT_EQ(punti.at(0).Width, c.raggio) << c.finestra;
        EXPECT_EQ(pagina.Width, c.larghezza) << c.finestra;
        EXPECT_EQ(pagina.Height, c.altezza) << c.finestra;
        // Only the turned form chooses portrait; the others print on the orientation in use.
        EXPECT_EQ(doc.Orientation, std::string(c.finestra) == "frmProvaStampaF" ? ui::vbPRORPortrait
                                                                                : ui::vbPRORLandscape)
            << c.finestra;
        EXPECT_EQ(ui::ThePrinter().SaveSettings(), prima) << c.finestra << ": the printer gets its settings back";
        EXPECT_EQ(ui::ThePrinter().Font.Size, 8.25);
    }
    EXPECT_TRUE(Messaggi().empty());
    EXPECT_NE(Ini("RaggioG"), "<assente>") << "the test slip stores the values first";
}

TEST_F(Calibrazione, TestSlipOfLayoutCPutsTheDotsWhereTheWindowSays) {
    Script(R"(open frmProvaStampaC
set frmProvaStampaC.UpDownMargineSinistro 300
set frmProvaStampaC.UpDownDistanzaOrizzontale 400
click frmProvaStampaC.cmdProva
)");
    // Dots come in the order printed: numbers at 0 to 89, wheels at 90 to 101, stakes at 102 to
    // 192, positions at 193 to 197. A change in the drawing order breaks these indexes even when
    // the slip looks the same.
    auto punti = Punti(UltimoStampato().Pages.at(0));
    ASSERT_EQ(punti.size(), 198u);
    EXPECT_EQ(prova::Posto(punti[0]), std::make_pair(300.0, 1467.0)) << "number 1 first";
    // Nine steps of 400 from the margin of 300 give 3900, on the same row as number 1. The places
    // are whole numbers, so comparing doubles for equality is exact here.
    EXPECT_EQ(prova::Posto(punti[9]), std::make_pair(300.0 + 9 * 400, 1467.0)) << "number 10";
    EXPECT_EQ(prova::Posto(punti[90]), std::make_pair(300.0 + 12 * 400, 1467.0 + 2895)) << "Tutte first of the wheels";
    EXPECT_EQ(prova::Posto(punti[102]), std::make_pair(1074.0, 5500.0 + 379)) << "200 on the Estratto";
    // The last dot lies at 1074 + 3900 + 27 = 5001 across and 5500 + 2583 = 8083 down; the stakes
    // have margins of their own and do not follow the two values changed above.
    EXPECT_EQ(prova::Posto(punti[197]), std::make_pair(1074.0 + 325 * 12 + 27, 5500.0 + 2583)) << "5th Estratto last";
}

TEST_F(Calibrazione, CancelledPrinterDialogPrintsNothingButKeepsTheValues) {
    const auto prima = ui::ThePrinter().SaveSettings();
    // The answer must be queued before the click, since the dialog opens while the click is being
    // handled. The new margin is in the file afterwards, so storing comes before the dialog and is
    // not undone by Cancel.
    Script(R"(open frmProvaStampaD
set frmProvaStampaD.UpDownMargineSuperiore 2000
answer printer cancel
click frmProvaStampaD.cmdProva
)");
    EXPECT_TRUE(platform.Documents().empty());
    EXPECT_TRUE(Messaggi().empty());
    EXPECT_EQ(Ini("MargineSupD"), "2000");
    EXPECT_EQ(ui::ThePrinter().SaveSettings(), prima);
}

TEST_F(Calibrazione, APrinterWithoutUserPaperStillPrintsTheSlipOnItsOwn) {
    // The last value says that the device takes no user-defined paper. The document then stays on
    // A4 and the slip keeps all its dots.
    ui::ThePrinter().SetDevice({"Vecchia stampante", 300, false});
    Script("open frmProvaStampaC\nclick frmProvaStampaC.cmdProva\n");
    ASSERT_EQ(platform.Documents().size(), 1u);
    EXPECT_EQ(UltimoStampato().PaperSize, ui::vbPRPSA4);
    EXPECT_EQ(Punti(UltimoStampato().Pages.at(0)).size(), 198u);
    EXPECT_TRUE(Messaggi().empty());
}

TEST_F(Calibrazione, ADotSizeOutsideFiveToAHundredPrintsTheLayoutsDefault) {
    for (auto [finestra, atteso] : {std::pair<const char*, int>{"frmProvaStampaC", 45}, {"frmProvaStampaF", 45},
                                    {"frmProvaStampaG", 40}}) {
        // Both casts are unchecked: each window listed must derive from CalibrazioneSchedina and
        // its lblLarghezzaPunto must be a Label.
        auto& f = static_cast<bets::CalibrazioneSchedina&>(ui::app().OpenForm(finestra));
        // The caption is written directly, going round the spinner and its limits, because the
        // print takes the dot size from the label.
        static_cast<ui::Label*>(f.FindControl("lblLarghezzaPunto"))->SetCaption("3");
        Script(std::string("click ") + finestra + ".cmdProva\n");
        EXPECT_EQ(Punti(UltimoStampato().Pages.at(0)).at(0).Width, atteso) << finestra;
    }
}

TEST_F(Calibrazione, ASizeThatIsNotANumberEndsTheTestSlipWithOneMessage) {
    const auto prima = ui::ThePrinter().SaveSettings();
    Script(R"(open frmProvaStampaC
set frmProvaStampaC.txtAltezzaScheda undici
click frmProvaStampaC.cmdProva
open frmProvaStampaF
set frmProvaStampaF.txtLarghezzaScheda ""
click frmProvaStampaF.cmdProva
)");
    // Each click gives one message, and the number of the line and the name of the procedure are
    // part of the text the user sees, so they are compared whole.
    EXPECT_EQ(Messaggi(), (std::vector<std::string>{
                              "Errore 13 : Tipo non corrispondente in riga 5 - Procedura ProvaStampaC",
                              "Errore 13 : Tipo non corrispondente in riga 11 - Procedura ProvaStampaF"}));
    EXPECT_EQ(platform.EventsOf("MsgBox").at(0).args.at(2), "Quintara11");
    EXPECT_TRUE(platform.Documents().empty());
    EXPECT_EQ(ui::ThePrinter().SaveSettings(), prima) << "settings given back";
    // Storing puts the default 11622 in place of "undici", but the print still stops on the text
    // left in the box, so a good value in the file does not mean that the slip can be printed.
    EXPECT_EQ(Ini("AltezzaC"), "11622") << "the values were stored, the size as a number";
}

TEST_F(Calibrazione, HelpTooltipsColoursAndPlace) {
    Script("open frmProvaStampaG\nclick frmProvaStampaG.cmdHelp\n");
    auto help = platform.EventsOf("Help");
    ASSERT_EQ(help.size(), 1u);
    EXPECT_EQ(help[0].args.at(1), "17010");
    auto& g = ui::form<bets::frmProvaStampaG>();
    EXPECT_EQ(g.cmdProva.ToolTipText(), "Stampa una bolletta di prova e salva i parametri attuali");
    EXPECT_EQ(g.UpDownDistanzaPannelli.ToolTipText(), "Aumenta o diminuisce la distanza verticale tra i pannelli");
    EXPECT_EQ(g.lblMargineSinistro.ToolTipText(), "Margine sinistro");
    EXPECT_EQ(g.Caption(), "Calibrazione stampa schedina 10eLotto (2)");

    EXPECT_TRUE(g.cmdOk.Default()) << "Enter saves";
    EXPECT_EQ(g.cmdEsci.ToolTipText(), "Esci senza modificare nulla");
    EXPECT_EQ(g.lblLarghezzaPunto.BackColor(), 9033978u) << "labels in the list colour";

    // The window's place is remembered even when it is left with cmdEsci, which drops only the
    // changes to the measures.
    g.Move(2400, 1800);
    Script("click frmProvaStampaG.cmdEsci\nopen frmProvaStampaG\n");
    // The window was closed and opened again, so the reference is asked for anew and the old one
    // is no longer used.
    auto& riaperta = ui::form<bets::frmProvaStampaG>();
    EXPECT_EQ(riaperta.Left(), 2400);
    EXPECT_EQ(riaperta.Top(), 1800);
}

// As each window opens, with no resize of the user's: the standard tooltips, the game's
// colours, and Enter saving what the spinners show.
TEST_F(Calibrazione, EachWindowOpensColouredWithItsTooltipsAndEnterSaves) {
    for (const char* lettera : {"C", "D", "E", "F", "G"}) {
        const std::string f = std::string("frmProvaStampa") + lettera;
        // Enter is sent to the window and not to a button, so the 60 reaches the file only if
        // cmdOk is the default button.
        const std::string out = Script("open " + f + "\nset " + f + ".UpDownRaggio 60\nkey " + f + " Enter\n" +
                                       "dump " + f + ".cmdHelp tooltip\ndump " + f + ".cmdEsci tooltip\ndump " + f +
                                       ".cmdOk tooltip\ndump " + f + ".lblLarghezzaPunto backcolor\nclose " + f + "\n");
        EXPECT_EQ(out, "Spiegazioni dettagliate sul form attuale\nEsci senza modificare nulla\nConferma\n9033978\n")
            << f;
        EXPECT_EQ(Ini(std::string("Raggio") + lettera), "60") << f << ": Enter pressed the default button";
    }
}

// Return right after opening, before anything is touched, saves what the window shows and
// asks nothing: the focus stands on the first spinner, not on "Reimposta".
TEST_F(Calibrazione, ReturnRightAfterOpeningSavesWithoutAskingToReset) {
    // The default top margin of each layout, which is what an untouched window shows and must
    // save.
    const std::pair<const char*, const char*> finestre[] = {
        {"C", "1467"}, {"D", "2288"}, {"E", "1672"}, {"F", "512"}, {"G", "924"}};
    for (const auto& [lettera, margine] : finestre) {
        const std::string f = std::string("frmProvaStampa") + lettera;
        // Without this a question asked by an earlier window would be counted against the present
        // one.
        platform.ClearEvents();
        Script("open " + f + "\nkey " + f + " Enter\nclose " + f + "\n");
        // The text after << is built only when the check fails, so at(0) is not reached on an
        // empty list of events.
        EXPECT_TRUE(platform.EventsOf("MsgBox").empty()) << f << " asked " << platform.EventsOf("MsgBox").at(0).Describe();
        EXPECT_EQ(Ini(std::string("MargineSup") + lettera), margine) << f << ": Return saved the spinners";
    }
}

TEST_F(Calibrazione, TheSlipIsDrawnWhereItsPictureWas) {
    Script("open frmProvaStampaC\n");
    auto& f = ui::form<bets::frmProvaStampaC>();
    // Returns copies of the boxes as they are at the time of the call, so the list taken before
    // the change stays as it was when the slip is redrawn.
    auto boxes = [&f] {
        std::vector<ui::BoxOp> out;
        for (const auto& op : f.picSchedina.Ops())
            if (const auto* b = std::get_if<ui::BoxOp>(&op)) out.push_back(*b);
        return out;
    };
    EXPECT_EQ(f.picSchedina.Left(), f.Image1.Left());
    EXPECT_EQ(f.picSchedina.Width(), f.Image1.Width());
    const auto prima = boxes();
    // The page, then a box on each of the 90 numbers, 12 wheels, 7 x 13 stakes and 5 positions.
    ASSERT_EQ(prima.size(), 1u + 90 + 12 + 7 * 13 + 5);
    // The two corners of a box may come in either order, hence min and max on each side.
    for (const auto& b : prima) {
        EXPECT_GE(std::min(b.X1, b.X2), 0);
        EXPECT_LE(std::max(b.X1, b.X2), f.picSchedina.Width());
        EXPECT_GE(std::min(b.Y1, b.Y2), 0);
        EXPECT_LE(std::max(b.Y1, b.Y2), f.picSchedina.Height());
    }
    // A smaller top margin moves number 1 up; the printer is not touched.
    Script("set frmProvaStampaC.UpDownMargineSuperiore 1400\nclick frmProvaStampaC.cmdOk\n");
    const auto dopo = boxes();
    ASSERT_EQ(dopo.size(), prima.size());
    // Box 0 is the sheet, so box 1 is number 1. The top margin goes from 1467 to 1400 and must
    // move it up but not sideways.
    EXPECT_LT(dopo[1].Y1, prima[1].Y1);
    EXPECT_EQ(dopo[1].X1, prima[1].X1);
    EXPECT_TRUE(platform.Documents().empty());
}

// On a fresh folder the slip drawn in the window is the one its boxes show and the test
// print prints: OK without changes draws the same slip, and a change shows before it is saved.
TEST_F(Calibrazione, ThePreviewShowsTheSlipTheBoxesShowBeforeAndAfterSaving) {
    for (const char* lettera : {"C", "D", "E", "F", "G"}) {
        const std::string f = std::string("frmProvaStampa") + lettera;
        SCOPED_TRACE(f);
        // The whole drawing is dumped as text, so two slips are equal only when every operation
        // agrees.
        const std::string disegno = "dump " + f + ".picSchedina picture\n";
        const std::string aperta = Script("open " + f + "\n" + disegno);
        EXPECT_EQ(Script("click " + f + ".cmdOk\n" + disegno), aperta) << "OK without changes";
        // This line changes the margin without saving, so the drawing must follow the spinner and
        // not the file; the save that comes next must leave it as it is.
        const std::string cambiata = Script("set " + f + ".UpDownMargineSinistro 1000\n" + disegno);
        EXPECT_NE(cambiata, aperta) << "a margin not yet saved";
        EXPECT_EQ(Script("click " + f + ".cmdOk\n" + disegno), cambiata);
        Script("close " + f + "\n");
    }
}

// Return saves and says so on the OK button, until the next change.
TEST_F(Calibrazione, ReturnSavesAndTheOkButtonSaysSo) {
    const std::string out = Script(R"(open frmProvaStampaE
dump frmProvaStampaE.cmdOk caption
key frmProvaStampaE Enter
dump frmProvaStampaE.cmdOk caption
set frmProvaStampaE.UpDownRaggio 50
dump frmProvaStampaE.cmdOk caption
key frmProvaStampaE Enter
dump frmProvaStampaE.cmdOk caption
set frmProvaStampaE.txtAltezzaScheda 12000
dump frmProvaStampaE.cmdOk caption
)");
    // Five readings: as opened, after the first save, after a spinner change, after the second
    // save, and after typing in a text box, which counts as a change like the spinner does.
    EXPECT_EQ(out, "OK\nSalvato\nOK\nSalvato\nOK\n");
    EXPECT_EQ(Ini("RaggioE"), "50");
}

// A calibration is one setting: whatever the user changed, OK and "Reimposta" put every measure of
// the layout in the file in one write, so that a program killed between two measures, or another
// program reading the file meanwhile, never meets a top margin new and a left margin old.
std::filesystem::path fileCalibrazione;
// The counter and the path stand outside the test because the function below has no other way to
// reach them.
int scrittureCalibrazione = 0;

// Counts the renames that put a new settings file in place, one for each finished write, and
// ignores other operations and files. Returning false lets the operation go on.
bool ContaScrittureCalibrazione(common::OperazioneDisco operazione, const std::filesystem::path& file) {
    if (operazione == common::OperazioneDisco::Rinomina && file == fileCalibrazione) ++scrittureCalibrazione;
    return false;
}

TEST_F(Calibrazione, OkAndResetWriteEveryMeasureOfTheLayoutInOneWrite) {
    // Must be spelled as in the fixture's set-up, because paths are compared as written and
    // another form of the same path would count nothing.
    fileCalibrazione = dir / "IniFile/Quintara11.ini";
    // The second case relies on the first: it opens no window and resets the one left open, with
    // four measures changed.
    struct {
        const char* righe;
        std::vector<std::string> sezione;
    } casi[] = {
        {"open frmProvaStampaC\nset frmProvaStampaC.UpDownMargineSuperiore 1400\n"
         "set frmProvaStampaC.UpDownMargineSinistro 300\nset frmProvaStampaC.UpDownRaggio 60\n"
         "set frmProvaStampaC.txtAltezzaScheda 12000\nclick frmProvaStampaC.cmdOk\n",
         {"MargineSupC=1400", "MargineSxC=300", "MargineSxGiocateC=1074", "MargineSupGiocateC=5500", "RaggioC=60",
          "DistanzaVertC=388", "DistanzaOrizzC=393", "AltezzaC=12000", "LarghezzaC=5670"}},
        {"answer msgbox yes\nclick frmProvaStampaC.cmdReimposta\n",
         {"MargineSupC=1467", "MargineSxC=281", "MargineSxGiocateC=1074", "MargineSupGiocateC=5500", "RaggioC=45",
          "DistanzaVertC=388", "DistanzaOrizzC=393", "AltezzaC=11622", "LarghezzaC=5670"}},
    };
    common::ImpostaGuastoDisco(ContaScrittureCalibrazione);
    for (const auto& c : casi) {
        // Starts again from 0 for each case, so writes made by the previous one are not added.
        scrittureCalibrazione = 0;
        Script(c.righe);
        EXPECT_EQ(scrittureCalibrazione, 1) << c.righe;
        EXPECT_EQ(Sezione(), c.sezione) << c.righe;
    }
    // Takes the counter off again, as it would otherwise go on being called in the tests that
    // follow.
    common::ImpostaGuastoDisco(nullptr);
    // Each measure is a key of the layout's one setting, which a write of one key alone would split.
    EXPECT_EQ(common::ChiaviInsieme("Schedina", "raggiof").size(), common::MisureCalibrazioneSchedina.size());
    // A single measure of the group is refused with logic_error.
    EXPECT_THROW(common::ScriviIni("Quintara11", "Schedina", "MargineSupC", "900"), std::logic_error);
}

} // namespace

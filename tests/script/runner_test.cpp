#include "UiFixture.h"

#include "script/Runner.h"
#include "support/testsupport.h"
#include "ui/Constants.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"
#include "ui/Platform.h"
#include "ui/Tasti.h"

#include "vb/vb.h"

#include <chrono>
#include <sstream>

using namespace ui;

namespace {

// A small analysis-like window: pick wheels, type a count, press Calcola, read the list.
class frmSomma : public Form {
public:
    frmSomma() : Form("frmSomma") {
        SetCaption("Somma");
        lvwRisultati.AddColumn("Ruota", 1200);
        lvwRisultati.AddColumn("Chiave", 0); // hidden sort key
        lvwRisultati.AddColumn("Valore", 900);
        cmdCalcola.Click = [this] { Calcola(); };
        cmdStop.Click = [this] { stop = true; };
    }
    ControlArray<CheckBox> chkRuota{Range(1, 3), [this](int i) {
        return std::make_unique<CheckBox>(*this, "chkRuota", Rect{}, "", i);
    }};
    TextBox txtQuanti{*this, "txtQuanti"};
    CommandButton cmdCalcola{*this, "cmdCalcola", {}, "Calcola"};
    CommandButton cmdStop{*this, "cmdStop", {}, "Stop"};
    ListView lvwRisultati{*this, "lvwRisultati"};
    bool stop = false;

private:
    void Calcola() {
        int n = int(vb::Val(txtQuanti.Text()));
        if (n <= 0) {
            MsgBox("Numero non valido", vbCritical, "Errore");
            return;
        }
        if (MsgBox("Calcolo " + std::to_string(n) + "?", vbYesNo + vbQuestion) == vbNo) return;
        lvwRisultati.Clear();
        lvwRisultati.SetSorted(true);
        lvwRisultati.SetSortKey(1);
        lvwRisultati.SetSortOrder(1);
        static const char* names[] = {"", "Bari", "Cagliari", "Firenze"};
        stop = false;
        for (int r = 1; r <= 3 && !stop; ++r) {
            DoEvents();
            if (chkRuota[r].Value() != 1) continue;
            int value = r * n;
            char key[16];
            std::snprintf(key, sizeof key, "%05d", value);
            lvwRisultati.Add(names[r], {key, std::to_string(value)});
        }
    }
};

class Runner : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        app().RegisterForm("frmSomma", Instancing::Single, [] { return std::make_unique<frmSomma>(); });
    }
    std::string Run(const std::string& text, int* failed = nullptr) {
        script::Runner runner(platform, home.path());
        std::istringstream in(text);
        std::ostringstream out;
        int f = runner.Run(in, out);
        if (failed) *failed = f;
        return out.str();
    }
    testsupport::TempDir home;
};

TEST_F(Runner, DrivesAWindowEndToEnd) {
    int failed = -1;
    std::string out = Run(R"(# wheels 1 and 3, count 5
open frmSomma
set frmSomma.chkRuota(1) 1
set frmSomma.chkRuota(3) 1
type frmSomma.txtQuanti 5
answer msgbox yes
click frmSomma.cmdCalcola
dump messages
dump frmSomma.lvwRisultati
dump forms
)", &failed);
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(out, "MsgBox \"Calcolo 5?\" \"36\" \"Quintara11\" -> 6\n"
                   "Ruota\tValore\n"
                   "Firenze\t15\n"
                   "Bari\t5\n"
                   "frmSomma shown \"Somma\"\n");
}

TEST_F(Runner, RefusedInputAndAStopDuringTheYieldShow) {
    std::string out = Run(R"(open frmSomma
set frmSomma.chkRuota(1) 1
set frmSomma.chkRuota(2) 1
set frmSomma.txtQuanti 0
click frmSomma.cmdCalcola
dump messages
set frmSomma.txtQuanti 2
during-yield click frmSomma.cmdStop
click frmSomma.cmdCalcola
dump frmSomma.lvwRisultati
)");
    EXPECT_EQ(out, "MsgBox \"Numero non valido\" \"16\" \"Errore\" -> 1\n"
                   "Ruota\tValore\n"
                   "Bari\t2\n"); // the stop lands after the first wheel
}

// A line kept for the next yield runs as written: its comment is gone, its quoted '#' stays.
TEST_F(Runner, ALineKeptForAYieldKeepsItsQuotedHash) {
    EXPECT_EQ(Run("open frmSomma\nset frmSomma.chkRuota(1) 1\nset frmSomma.txtQuanti 2\nanswer msgbox yes\n"
                  "during-yield echo \"#\" x   # at the first yield\nclick frmSomma.cmdCalcola\n"),
              "# x\n");
}

TEST_F(Runner, BadLinesAreReportedWithTheirNumberAndTheRestRuns) {
    int failed = 0;
    std::string out = Run("open frmNessuna\nset frmSomma.chkRuota(9) 1\nfrobnicate\necho still here\n", &failed);
    EXPECT_EQ(failed, 3);
    EXPECT_NE(out.find("error: line 1: no window frmNessuna"), std::string::npos);
    EXPECT_NE(out.find("error: line 2: no control frmSomma.chkRuota(9)"), std::string::npos);
    EXPECT_NE(out.find("error: line 3: unknown command frobnicate"), std::string::npos);
    EXPECT_NE(out.find("still here"), std::string::npos);
}

// Leaving a box raises its Validate, then its LostFocus; a cancel keeps the focus there.
TEST_F(Runner, LeavingABoxValidatesIt) {
    Run("open frmSomma\n");
    auto& f = dynamic_cast<frmSomma&>(*app().FindLoaded("frmSomma"));
    std::string eventi;
    f.txtQuanti.Validate = [&](int& cancel) {
        eventi += "Validate ";
        cancel = f.txtQuanti.Text() == "x";
    };
    f.txtQuanti.LostFocus = [&] { eventi += "LostFocus "; };
    EXPECT_EQ(Run("set frmSomma.txtQuanti 5\nleave frmSomma.txtQuanti\n"), "");
    EXPECT_EQ(eventi, "Validate LostFocus ");
    eventi.clear();
    EXPECT_EQ(Run("set frmSomma.txtQuanti x\nleave frmSomma.txtQuanti\n"), "ignored: leave frmSomma.txtQuanti\n");
    EXPECT_EQ(eventi, "Validate ");
}

// A user's click, a value set and a text typed put the focus on the control first: the box left
// validates and hears its LostFocus before the control does its work; a box that refuses its
// value keeps the focus and the line does nothing. A label takes no focus.
TEST_F(Runner, ClickSetAndTypeMoveTheFocusAsTheUsersClickDoes) {
    Run("open frmSomma\nanswer msgbox yes\n");
    auto& f = dynamic_cast<frmSomma&>(*app().FindLoaded("frmSomma"));
    Label lblNota{f, "lblNota"};
    std::string eventi;
    f.txtQuanti.Validate = [&](int& cancel) {
        eventi += "Validate ";
        cancel = f.txtQuanti.Text() == "x";
    };
    f.txtQuanti.LostFocus = [&] {
        eventi += "LostFocus ";
        f.txtQuanti.SetText(f.txtQuanti.Text() + "0"); // the box completes its value as it is left
    };
    f.chkRuota[1].GotFocus = [&] { eventi += "GotFocus "; };
    f.cmdCalcola.Click = [&] { eventi += "Calcola:" + f.txtQuanti.Text() + " "; };
    lblNota.Click = [&] { eventi += "Nota "; };
    struct Caso {
        const char* righe;
        const char* eventi;
        const char* fuoco;
    };
    const Caso casi[] = {
        {"type frmSomma.txtQuanti 4\nclick frmSomma.cmdCalcola\n", "Validate LostFocus Calcola:40 ", "cmdCalcola"},
        {"set frmSomma.txtQuanti 5\nset frmSomma.chkRuota(1) 1\n", "Validate LostFocus GotFocus ", "chkRuota"},
        {"set frmSomma.txtQuanti 6\nclick frmSomma.lblNota\n", "Nota ", "txtQuanti"},
        {"set frmSomma.txtQuanti x\nclick frmSomma.cmdCalcola\n", "Validate ", "txtQuanti"},
    };
    for (const Caso& c : casi) {
        Fuoco(f.cmdStop);
        eventi.clear();
        const std::string out = Run(c.righe);
        EXPECT_EQ(eventi, c.eventi) << c.righe;
        ASSERT_NE(f.ActiveControl(), nullptr) << c.righe;
        EXPECT_EQ(f.ActiveControl()->Name(), c.fuoco) << c.righe;
    }
    EXPECT_EQ(Run("click frmSomma.cmdCalcola\n"), "ignored: click frmSomma.cmdCalcola\n")
        << "the refused value still keeps the focus";
}

// The message boxes shown since the platform's events were cleared: one, starting with inizio,
// or none when inizio is empty.
void UnMessaggio(const HeadlessPlatform& platform, const char* inizio) {
    const auto messaggi = platform.EventsOf("MsgBox");
    if (!*inizio) {
        EXPECT_TRUE(messaggi.empty());
        return;
    }
    ASSERT_EQ(messaggi.size(), 1u);
    EXPECT_EQ(messaggi[0].args.at(0).rfind(inizio, 0), 0u) << messaggi[0].args.at(0);
}

// A date typed into a picker is read whole, key by key as on the screen: it goes in at its last
// figure, held to the picker's range, whatever month the picker showed; one that is no date is
// refused at once with the program's message, one typed in part as the picker is left, which
// keeps its date and the focus (the click that tried does nothing).
TEST_F(Runner, TypeReadsADateAsThePickerOnTheScreenDoes) {
    Run("open frmSomma\n");
    auto& f = dynamic_cast<frmSomma&>(*app().FindLoaded("frmSomma"));
    DatePicker dtpFine{f, "dtpFine"};
    dtpFine.MinDate = 1; // 31/12/1899
    dtpFine.MaxDate = 44926; // 31/12/2022
    std::string eventi;
    dtpFine.Change = [&] { eventi += "Change " + vb::FormatData(dtpFine.Value()) + " "; };
    dtpFine.LostFocus = [&] { eventi += "LostFocus "; };
    f.cmdCalcola.Click = [&] { eventi += "Calcola "; };
    struct Caso {
        const char* digitato;
        const char* eventi;
        const char* data;
        const char* messaggio; // the start of the message shown, or empty
        const char* fuoco;
    };
    const Caso casi[] = {
        {"31122020", "Change 31/12/2020 LostFocus Calcola ", "31/12/2020", "", "cmdCalcola"},
        {"1/3/2020", "Change 01/03/2020 LostFocus Calcola ", "01/03/2020", "", "cmdCalcola"},
        {"01.01.2030", "Change 31/12/2022 LostFocus Calcola ", "31/12/2022", "", "cmdCalcola"},
        {"31062021", "LostFocus Calcola ", "15/06/2021", "Data errata !", "cmdCalcola"},
        {"0503", "", "15/06/2021", "Inserire la data nel formato GG/MM/AAAA !", "dtpFine"},
        {"050321", "", "15/06/2021", "Inserire la data nel formato GG/MM/AAAA !", "dtpFine"},
    };
    for (const Caso& c : casi) {
        dtpFine.SetValue(44362); // 15/06/2021
        Fuoco(f.cmdStop);
        eventi.clear();
        platform.ClearEvents();
        Run(std::string("type frmSomma.dtpFine ") + c.digitato + "\nclick frmSomma.cmdCalcola\n");
        EXPECT_EQ(eventi, c.eventi) << c.digitato;
        EXPECT_EQ(vb::FormatData(dtpFine.Value()), c.data) << c.digitato;
        EXPECT_TRUE(dtpFine.Digitato().empty()) << c.digitato;
        UnMessaggio(platform, c.messaggio);
        ASSERT_NE(f.ActiveControl(), nullptr);
        EXPECT_EQ(f.ActiveControl()->Name(), c.fuoco) << c.digitato;
    }
    // A date typed in part then finished goes in whole; leaving confirms it as a click does.
    eventi.clear();
    EXPECT_EQ(Run("type frmSomma.dtpFine 0503\ntype frmSomma.dtpFine 2021\nleave frmSomma.dtpFine\n"), "");
    EXPECT_EQ(eventi, "Change 05/03/2021 LostFocus ");
}

// key on a picker acts as the keys on the screen: Up and Down step the field chosen (the day,
// or the month or the year chosen with Left, Right, Home and End) within the range, the day
// held to the month reached; Esc drops a date half typed; Backspace and Delete over the date,
// and Ctrl+A, begin a new date, typed whole after them, and left empty the date stays; Return
// confirms a date being typed, refusing one in part.
TEST_F(Runner, KeyOnAPickerStepsItsFieldsDropsAHalfDateAndBeginsANewOne) {
    Run("open frmSomma\n");
    auto& f = dynamic_cast<frmSomma&>(*app().FindLoaded("frmSomma"));
    DatePicker dtpFine{f, "dtpFine"};
    dtpFine.MinDate = 1; // 31/12/1899
    dtpFine.MaxDate = 44926; // 31/12/2022
    struct Caso {
        const char* via;
        const char* prima;
        const char* righe;
        const char* dopo;
        const char* messaggio; // the start of the message shown, or empty
    };
    const Caso casi[] = {
        {"the day up", "31/01/2020", "key frmSomma Up", "01/02/2020", ""},
        {"the month up, to February's last day", "31/01/2020", "key frmSomma Right\nkey frmSomma Up", "29/02/2020", ""},
        {"the month down past January", "15/01/2020", "key frmSomma Right\nkey frmSomma Down", "15/12/2019", ""},
        {"the year down from a leap day", "29/02/2020", "key frmSomma End\nkey frmSomma Down", "28/02/2019", ""},
        {"Left from the day keeps the day", "15/06/2021", "key frmSomma Left\nkey frmSomma Down", "14/06/2021", ""},
        {"held at the range's end", "30/12/2022", "key frmSomma Up\nkey frmSomma Up", "31/12/2022", ""},
        {"Esc drops a half date, the arrows step again", "15/06/2021",
         "type frmSomma.dtpFine 0503\nkey frmSomma Up\nkey frmSomma Esc\nkey frmSomma Up", "16/06/2021", ""},
        {"Backspace over the date, then a date", "15/06/2021", "key frmSomma Backspace\ntype frmSomma.dtpFine 1/3/2020",
         "01/03/2020", ""},
        {"Backspace takes back a figure typed", "15/06/2021",
         "type frmSomma.dtpFine 0503\nkey frmSomma Backspace\ntype frmSomma.dtpFine 42021", "05/04/2021", ""},
        {"Ctrl+A, then a date", "15/06/2021", "key frmSomma A ctrl\ntype frmSomma.dtpFine 31122020", "31/12/2020", ""},
        {"Delete over a half date begins again", "15/06/2021",
         "type frmSomma.dtpFine 0503\nkey frmSomma Delete\ntype frmSomma.dtpFine 01012021", "01/01/2021", ""},
        {"Delete, then left with nothing typed", "15/06/2021", "key frmSomma Delete\nleave frmSomma.dtpFine", "15/06/2021", ""},
        {"Return over a half date", "15/06/2021", "type frmSomma.dtpFine 0503\nkey frmSomma Enter", "15/06/2021",
         "Inserire la data nel formato GG/MM/AAAA !"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.via);
        std::int32_t prima = 0;
        ASSERT_TRUE(vb::ParseData(c.prima, prima));
        dtpFine.SetValue(prima);
        platform.ClearEvents();
        Run(std::string("click frmSomma.dtpFine\nkey frmSomma Home\n") + c.righe + "\n");
        EXPECT_EQ(vb::FormatData(dtpFine.Value()), c.dopo);
        UnMessaggio(platform, c.messaggio);
        dtpFine.AbbandonaDigitato();
    }
    // Begun and not typed yet, the date waits for its figures.
    Run("click frmSomma.dtpFine\nkey frmSomma Delete\n");
    EXPECT_TRUE(dtpFine.Digitando());
    EXPECT_EQ(Run("dump frmSomma.dtpFine\n"), "15/06/2021\ntyping \n");
}

// A set the control does not take says so, whether the control refused it or its window put the
// old value back at once: a wheel that must stay ticked, an item the list lacks, a number past the
// spinner's end, a text longer than the box holds. A value taken, or already there, is silent.
// A set line says what came of it: nothing when the control holds the value as the set read
// it (an item named in another case, any figure but 0 ticking a box), "ignored:" when the value
// was not taken or the window put the old one back, and "moved:" with what the control holds
// when the window or the control put another value in its place.
TEST_F(Runner, ASetSaysWhetherTheControlHoldsItsValue) {
    Run("open frmSomma\n");
    auto& f = dynamic_cast<frmSomma&>(*app().FindLoaded("frmSomma"));
    f.chkRuota[1].SetValue(1);
    f.chkRuota[1].Click = [&] { f.chkRuota[1].SetValue(1); }; // the one wheel left stays ticked
    ComboBox cboSorte{f, "cboSorte"};
    cboSorte.Style = 2;
    for (const char* voce : {"Estratto", "Ambo"}) cboSorte.AddItem(voce);
    UpDown updColpi{f, "updColpi"};
    updColpi.SetMax(10);
    f.txtQuanti.MaxLength = 2;
    OptionButton optA{f, "optA"}, optB{f, "optB"};
    optB.Click = [&] { optA.SetValue(true); }; // a choice the window does not allow
    // A date the window moves onto the draw of the week after, as the period pickers do.
    DatePicker dtpData{f, "dtpData"};
    std::int32_t estrazione = 0;
    vb::ParseData("08/01/1990", estrazione);
    dtpData.Change = [&] {
        if (dtpData.Value() < estrazione) dtpData.SetValue(estrazione);
    };
    const std::pair<const char*, const char*> casi[] = {
        {"set frmSomma.chkRuota(1) 0", "ignored:"},
        {"set frmSomma.chkRuota(2) 1", ""},
        {"set frmSomma.chkRuota(2) 1", ""},
        {"set frmSomma.chkRuota(3) 2", ""},
        {"set frmSomma.chkRuota(3) 2", ""},
        {"set frmSomma.cboSorte Ambo", ""},
        {"set frmSomma.cboSorte #0", ""},
        {"set frmSomma.cboSorte ambo", ""},
        {"set frmSomma.cboSorte Terno", "ignored:"},
        {"set frmSomma.cboSorte #5", "ignored:"},
        {"set frmSomma.updColpi 7", ""},
        {"set frmSomma.updColpi 12", "moved: -> 10"},
        {"set frmSomma.updColpi 12", "ignored:"},
        {"set frmSomma.txtQuanti 12", ""},
        {"set frmSomma.txtQuanti 123", "ignored:"},
        {"set frmSomma.optA 1", ""},
        {"set frmSomma.optB 1", "ignored:"},
        {"set frmSomma.dtpData 01/01/1990", "moved: -> 08/01/1990"},
        {"set frmSomma.dtpData 08/01/1990", ""},
        {"set frmSomma.dtpData 15/01/1990", ""},
    };
    for (const auto& [riga, esito] : casi) {
        const std::string e = esito;
        const std::string atteso = e.empty()             ? ""
                                   : e == "ignored:"     ? "ignored: " + std::string(riga) + "\n"
                                                         : "moved: " + std::string(riga) + e.substr(6) + "\n";
        EXPECT_EQ(Run(std::string(riga) + "\n"), atteso) << riga;
    }
    EXPECT_EQ(f.chkRuota[1].Value(), 1);
    EXPECT_EQ(f.chkRuota[3].Value(), 1);
    EXPECT_EQ(cboSorte.Text(), "Ambo");
    EXPECT_EQ(updColpi.Value(), 10);
}

// A window closed hands the keyboard to the window that owns it, else to the one active before
// it, as the screen's window manager does: that window hears its Activate at once.
TEST_F(Runner, AWindowClosedActivatesItsOwnerOrTheOneActiveBeforeIt) {
    for (const char* nome : {"frmFiglia", "frmAltra"})
        app().RegisterForm(nome, Instancing::Single, [nome] { return std::make_unique<Form>(nome); });
    Run("open frmSomma\nopen frmAltra\nopen frmFiglia\n");
    Form& somma = *app().FindLoaded("frmSomma");
    Form& altra = *app().FindLoaded("frmAltra");
    int attivazioniSomma = 0, attivazioniAltra = 0;
    somma.Activate = [&] { ++attivazioniSomma; };
    altra.Activate = [&] { ++attivazioniAltra; };
    app().FindLoaded("frmFiglia")->SetOwner(&somma);
    EXPECT_EQ(Run("close frmFiglia\n"), "");
    EXPECT_EQ(app().ActiveForm(), &somma);
    EXPECT_EQ(attivazioniSomma, 1);
    altra.UserActivate(); // the user goes to the other window
    Run("open frmFiglia\nclose frmFiglia\n");
    EXPECT_EQ(app().ActiveForm(), &altra) << "no owner: the window active before it";
    EXPECT_EQ(attivazioniAltra, 2);
    EXPECT_EQ(attivazioniSomma, 1);
}

// dump controls lists a window's controls as a scenario names them, with their kind, caption and
// tip and whether a click would reach them; a control the window lacks points to the listing.
TEST_F(Runner, DumpControlsListsAWindowsControlsAsAScenarioNamesThem) {
    Run("open frmSomma\n");
    auto& f = dynamic_cast<frmSomma&>(*app().FindLoaded("frmSomma"));
    Frame fraOpzioni{f, "fraOpzioni", {}, "Opzioni"};
    CheckBox chkNota{&fraOpzioni, "chkNota", {}, "Nota"};
    f.chkRuota[2].SetEnabled(false);
    f.chkRuota[3].SetToolTipText("Ruota di \"Firenze\"");
    fraOpzioni.SetVisible(false);
    EXPECT_EQ(Run("dump controls frmSomma\n"), "chkRuota(1) CheckBox \"\" enabled shown\n"
                                                 "chkRuota(2) CheckBox \"\" disabled shown\n"
                                                 "chkRuota(3) CheckBox \"\" enabled shown tip \"Ruota di \\\"Firenze\\\"\"\n"
                                                 "txtQuanti TextBox \"\" enabled shown\n"
                                                 "cmdCalcola CommandButton \"Calcola\" enabled shown\n"
                                                 "cmdStop CommandButton \"Stop\" enabled shown\n"
                                                 "lvwRisultati ListView \"\" enabled shown\n"
                                                 "fraOpzioni Frame \"Opzioni\" enabled hidden\n"
                                                 "chkNota CheckBox \"Nota\" enabled hidden\n");
    int failed = 0;
    const std::string out = Run("dump controls frmNessuna\ndump controls\nset frmSomma.chkRuota(0) 1\n", &failed);
    EXPECT_EQ(failed, 3) << out;
    EXPECT_NE(out.find("no control frmSomma.chkRuota(0) (dump controls frmSomma lists them)"), std::string::npos)
        << out;
}

// The clock stands at 12/12/2026 12:00 until a line sets it; advance moves it on.
TEST_F(Runner, TheClockLine) {
    using namespace std::chrono;
    EXPECT_EQ(platform.Now(), sys_days{year{2026} / 12 / 12} + hours{12});
    EXPECT_EQ(Run("clock 29/02/2024 08:30\nadvance 1500\n"), "");
    EXPECT_EQ(platform.Now(), sys_days{year{2024} / 2 / 29} + hours{8} + minutes{30} + milliseconds{1500});
    Run("clock 01/03/2025\n");
    EXPECT_EQ(platform.Now(), sys_days{year{2025} / 3 / 1});
    int failed = 0;
    const std::string out = Run("clock 30/02/2025\nclock 01/03/2025 25:00\nclock domani\n", &failed);
    EXPECT_EQ(failed, 3) << out;
    EXPECT_EQ(platform.Now(), sys_days{year{2025} / 3 / 1});
}

TEST_F(Runner, DumpsFilesOfTheProgramFolder) {
    testsupport::WriteFile(home / "Datiutente/Ritardi.dat", "12\n45\n");
    EXPECT_EQ(Run("dump file Datiutente/Ritardi.dat\n"), "12\n45\n");
}

// A key pressed on a window goes to the window's and the focused control's key events first;
// what they leave goes on: Esc to the cancel button, F1 to the window's help. Enter goes to the
// default button (the focused one when it is a button) past the box's own key events, which
// hear it only in a box that keeps Return for itself.
TEST_F(Runner, KeysGoToTheWindowAsTheUserPressesThem) {
    Run("open frmSomma\n");
    auto& f = dynamic_cast<frmSomma&>(*app().FindLoaded("frmSomma"));
    std::string eventi;
    f.cmdCalcola.SetDefault(true);
    f.cmdStop.SetCancel(true);
    f.cmdCalcola.Click = [&] { eventi += "Calcola "; };
    f.cmdStop.Click = [&] { eventi += "Stop "; };
    f.txtQuanti.KeyDown = [&](int& key, int shift) { eventi += "KeyDown" + std::to_string(key) + "/" + std::to_string(shift) + " "; };
    SetHelpKey([&](Form& form) { eventi += "Help:" + form.Name() + " "; });
    f.SetActiveControl(&f.txtQuanti);
    EXPECT_EQ(Run("key frmSomma Enter\n"), "");
    EXPECT_EQ(eventi, "Calcola ");
    EXPECT_EQ(f.ActiveControl(), &f.cmdCalcola) << "the default button takes the focus as a click on it would";
    eventi.clear();
    f.txtQuanti.KeepsReturn = true;
    f.SetActiveControl(&f.txtQuanti);
    EXPECT_EQ(Run("key frmSomma Enter\n"), "");
    EXPECT_EQ(eventi, "KeyDown13/0 Calcola ") << "what the box leaves of Return goes on to the button";
    f.txtQuanti.KeepsReturn = false;
    eventi.clear();
    f.SetActiveControl(&f.txtQuanti);
    EXPECT_EQ(Run("key frmSomma esc\nkey frmSomma F1 shift\nkey frmSomma Down\n"), "");
    EXPECT_EQ(eventi, "KeyDown27/0 Stop KeyDown112/1 Help:frmSomma KeyDown40/0 ");

    // A window that previews keys and takes F1 for itself keeps it from the help.
    eventi.clear();
    f.SetKeyPreview(true);
    f.KeyDown = [&](int& key, int) {
        if (key == vbKeyF1) key = 0;
    };
    EXPECT_EQ(Run("key frmSomma F1\n"), "");
    EXPECT_EQ(eventi, "");

    // Enter on a focused button presses that button, not the default one.
    f.SetActiveControl(&f.cmdStop);
    EXPECT_EQ(Run("key frmSomma Enter\n"), "");
    EXPECT_EQ(eventi, "Stop ");
    SetHelpKey(nullptr);

    int failed = 0;
    const std::string out = Run("key frmSomma F13\nkey frmSomma Enter meta\nkey frmSomma\n", &failed);
    EXPECT_EQ(failed, 3) << out;
    EXPECT_NE(out.find("unknown key F13"), std::string::npos) << out;
}

TEST(RunnerWords, QuotesKeepBlanks) {
    EXPECT_EQ(script::SplitWords(R"(set f.txt "Mario \"M\" Rossi"  x)"),
              (script::Args{"set", "f.txt", "Mario \"M\" Rossi", "x"}));
    EXPECT_THROW(script::SplitWords("echo \"open"), script::ScriptError);
}

// A comment after a line is a '#' standing alone; a '#' inside a value stays the value's.
TEST(RunnerWords, ALoneHashOpensAComment) {
    const std::pair<const char*, script::Args> casi[] = {
        {"dump frmMain.cboGioco                # SuperEnalotto", {"dump", "frmMain.cboGioco"}},
        {"status\t# ended 0: archives restored", {"status"}},
        {"echo fine #", {"echo", "fine"}},
        {"set f.cbo #6   # the seventh item", {"set", "f.cbo", "#6"}},
        {"type f.txt a#b", {"type", "f.txt", "a#b"}},
        {"type f.txt \"#\" # a hash typed", {"type", "f.txt", "#"}},
        {"echo \"a # b\"", {"echo", "a # b"}},
    };
    for (const auto& [riga, parole] : casi) EXPECT_EQ(script::SplitWords(riga), parole) << riga;
}

} // namespace

// A press on the real X screen over a value the box being left refuses: the mouse gives the focus
// before it delivers the press, so the box's refusal must end the press there, whatever the kind of
// the control clicked, as the scenario runner's click and set end there; the press after it is the
// user's again.
#include "ProgrammaSulloSchermo.h"

#include "gui/CampoData.h"
#include "ui/Controls.h"
#include "ui/Form.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QListView>
#include <QMessageBox>
#include <QTimer>
#include <QToolButton>

#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace schermo_x11;

// A box that refuses a number past 90 as it is left, with its message or without a word, beside a
// control of each kind a click reaches; each notes what its handlers heard.
class frmRifiuto : public ui::Form {
public:
    frmRifiuto() : Form("frmRifiuto") {
        SetCaption("Rifiuto");
        SetClientSize(9000, 4800);
        txtNumero.Validate = [this](int& annulla) {
            if (std::atoi(txtNumero.Text().c_str()) <= 90) return;
            if (avvisa) ui::MsgBox("inserisci un numero tra 1 e 90 !");
            annulla = 1;
        };
        cboSorte.Style = 2;
        for (const char* s : {"Estratti", "Ambi", "Terni"}) cboSorte.AddItem(s);
        cboSorte.SetListIndex(0);
        for (const char* s : {"Bari", "Cagliari", "Firenze"}) lstRuote.AddItem(s);
        sldAnni.SetMax(10);
        dtpData.SetValue(45000);
        for (ui::Control* c : Controls()) {
            auto nota = [this, c](const char* evento) {
                return [this, c, evento] { log.push_back(c->Name() + " " + evento); };
            };
            c->Click = nota("Click");
            c->Change = nota("Change");
        }
        txtNumero.Change = nullptr;
    }
    std::vector<std::string> log;
    bool avvisa = true;

    ui::TextBox txtNumero{*this, "txtNumero", {300, 300, 1500, 330}};
    ui::CommandButton cmdCalcola{*this, "cmdCalcola", {300, 900, 1500, 450}, "&Calcola"};
    ui::CheckBox chkSpunta{*this, "chkSpunta", {300, 1500, 1500, 300}, "Spunta"};
    ui::OptionButton optPrima{*this, "optPrima", {300, 1950, 1500, 300}, "Prima"};
    ui::ComboBox cboSorte{*this, "cboSorte", {300, 2400, 1500, 330}};
    ui::ListBox lstRuote{*this, "lstRuote", {2100, 300, 1500, 900}};
    ui::DatePicker dtpData{*this, "dtpData", {2100, 1500, 1800, 330}};
    ui::Slider sldAnni{*this, "sldAnni", {2100, 2100, 1800, 450}};
};

class RifiutoSchermo : public ProgrammaSulloSchermo {
protected:
    void SetUp() override {
        ProgrammaSulloSchermo::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        QObject::connect(&guardia, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                messaggi.push_back(box->text().toStdString());
                box->accept();
            }
        });
        guardia.start(50);
        f = &ui::form<frmRifiuto>();
        f->Show();
        ASSERT_TRUE(Mostrata(*f));
        ASSERT_TRUE(Aspetta([&] { return Attiva() == Finestra(*Win(*f)); }));
    }
    // The first button pressed at p and held down, until Rilascia lets it go.
    static bool Tieni(QPoint p) {
        const std::string dove = std::to_string(p.x()) + " " + std::to_string(p.y());
        return std::system(("xdotool mousemove " + dove + " mousedown 1").c_str()) == 0;
    }
    static bool Rilascia() { return std::system("xdotool mouseup 1") == 0; }
    QWidget* W(const ui::Control& c) { return Win(*f)->WidgetOf(c); }
    bool HaIlFuoco(const ui::Control& c) {
        return Aspetta([&] { return f->ActiveControl() == &c && QApplication::focusWidget() == W(c); });
    }

    QTimer guardia;
    std::vector<std::string> messaggi;
    frmRifiuto* f = nullptr;
};

// What every control holds, by name.
std::map<std::string, std::vector<std::string>> Stato(const ui::Form& f) {
    std::map<std::string, std::vector<std::string>> stato;
    for (const ui::Control* c : f.Controls()) stato[c->Name()] = c->Dump();
    return stato;
}

// 95 typed into the box, then a click on each kind of control, a press held down through the
// message, and a click where the box refuses without a word: the message on the number where the
// box gives it, no handler of the control pressed runs, every control holds what it held, and the
// keys stay in the box. Where a press opens a list of choices
// (the combo's, the date's calendar) one is chosen in it, as a user goes on to pick. With 12 in the
// box, the same clicks do their work.
TEST_F(RifiutoSchermo, AClickOnAnyControlOverANumberTheBoxRefusesDoesNothing) {
    ASSERT_TRUE(Clicca(Punto(*f, "txtNumero")));
    ASSERT_TRUE(HaIlFuoco(f->txtNumero));
    ASSERT_TRUE(Digita("95"));
    ASSERT_TRUE(Aspetta([&] { return f->txtNumero.Text() == "95"; }));
    const auto in = [this](const ui::Control& c, std::function<QPoint(QWidget&)> dove = {}) {
        return [this, &c, dove] {
            QWidget* w = W(c);
            return w->mapToGlobal(dove ? dove(*w) : w->rect().center());
        };
    };
    struct Caso {
        const char* cosa;
        std::function<QPoint()> dove;
        // What the click does with a number the box takes.
        const char* fa;
    } casi[] = {
        {"a button", in(f->cmdCalcola), "cmdCalcola Click"},
        {"a check box", in(f->chkSpunta), "chkSpunta Click"},
        {"an option button", in(f->optPrima), "optPrima Click"},
        {"a combo", in(f->cboSorte), "cboSorte Click"},
        {"a list's row other than the one chosen",
         [&] {
             auto* vista = qobject_cast<QListView*>(W(f->lstRuote));
             const QModelIndex riga = vista->model()->index(f->lstRuote.ListIndex() == 1 ? 2 : 1, 0);
             return vista->viewport()->mapToGlobal(vista->visualRect(riga).center());
         },
         "lstRuote Click"},
        {"a date's calendar button",
         [&] {
             QWidget* pulsante = static_cast<gui::CampoData*>(W(f->dtpData))->Pulsante();
             return pulsante->mapToGlobal(pulsante->rect().center());
         },
         "dtpData Change"},
        {"a slider's far end", in(f->sldAnni, [](QWidget& w) { return QPoint(w.width() - 4, w.height() / 3); }),
         "sldAnni Change"},
    };
    enum Modo { Clic, Tenuto, Muto };
    // The press, and a choice in the list it opened.
    const auto premi = [&](QPoint p, Modo modo) {
        ASSERT_TRUE(modo == Tenuto ? Tieni(p) : Clicca(p));
        if (modo == Tenuto) {
            EXPECT_TRUE(Aspetta([&] { return !messaggi.empty(); })) << "no message";
            AttendiEventi();
            ASSERT_TRUE(Rilascia());
        }
        Aspetta([] { return QApplication::activePopupWidget() != nullptr; }, 200);
        if (QWidget* scelte = QApplication::activePopupWidget()) {
            if (auto* vista = scelte->findChild<QAbstractItemView*>()) {
                const QModelIndex i = vista->model()->index(std::min(4, vista->model()->rowCount() - 1),
                                                            std::min(4, vista->model()->columnCount() - 1));
                Clicca(vista->viewport()->mapToGlobal(vista->visualRect(i).center()));
                Aspetta([] { return !QApplication::activePopupWidget(); });
            }
        }
        AttendiEventi();
    };
    for (const Caso& c : casi)
        for (const Modo modo : {Clic, Tenuto, Muto}) {
            SCOPED_TRACE(std::string(c.cosa) + (modo == Clic     ? ", clicked"
                                                : modo == Tenuto ? ", the button held down through the message"
                                                                 : ", clicked, the box refusing without a word"));
            const auto prima = Stato(*f);
            messaggi.clear();
            f->avvisa = modo != Muto;
            premi(c.dove(), modo);
            if (modo != Muto) EXPECT_TRUE(Aspetta([&] { return !messaggi.empty(); })) << "no message";
            EXPECT_TRUE(Aspetta([&] {
                return f->ActiveControl() == &f->txtNumero && QApplication::focusWidget() == W(f->txtNumero);
            }));
            AttendiEventi();
            EXPECT_EQ(messaggi, modo == Muto ? std::vector<std::string>{}
                                             : std::vector<std::string>{"inserisci un numero tra 1 e 90 !"});
            EXPECT_EQ(f->log, std::vector<std::string>{});
            EXPECT_EQ(Stato(*f), prima);
            f->log.clear();
        }
    f->avvisa = true;
    ASSERT_TRUE(Tasto("BackSpace BackSpace"));
    ASSERT_TRUE(Digita("12"));
    ASSERT_TRUE(Aspetta([&] { return f->txtNumero.Text() == "12"; })) << f->txtNumero.Text();
    messaggi.clear();
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.cosa) + ", 12 in the box");
        f->log.clear();
        premi(c.dove(), Clic);
        EXPECT_TRUE(Aspetta([&] { return !f->log.empty(); }));
        EXPECT_EQ(f->log, std::vector<std::string>{c.fa});
    }
    EXPECT_EQ(messaggi, std::vector<std::string>{});
}

// A refused click on Calcola, the number put right, Alt+C (it computes, the focus on Calcola), then
// Calcola clicked again: it computes again.
TEST_F(RifiutoSchermo, TheClickAfterARefusedOneIsTheUsersAgain) {
    ASSERT_TRUE(Clicca(Punto(*f, "txtNumero")));
    ASSERT_TRUE(HaIlFuoco(f->txtNumero));
    ASSERT_TRUE(Digita("95"));
    ASSERT_TRUE(Aspetta([&] { return f->txtNumero.Text() == "95"; }));
    ASSERT_TRUE(Clicca(Punto(*f, "cmdCalcola")));
    EXPECT_TRUE(Aspetta([&] { return !messaggi.empty(); })) << "no message";
    ASSERT_TRUE(HaIlFuoco(f->txtNumero));
    EXPECT_EQ(f->log, std::vector<std::string>{});
    ASSERT_TRUE(Tasto("BackSpace BackSpace"));
    ASSERT_TRUE(Digita("12"));
    ASSERT_TRUE(Aspetta([&] { return f->txtNumero.Text() == "12"; })) << f->txtNumero.Text();
    ASSERT_TRUE(Tasto("alt+c"));
    EXPECT_TRUE(Aspetta([&] { return f->log.size() == 1; }));
    EXPECT_TRUE(HaIlFuoco(f->cmdCalcola));
    ASSERT_TRUE(Clicca(Punto(*f, "cmdCalcola")));
    EXPECT_TRUE(Aspetta([&] { return f->log.size() == 2; }));
    EXPECT_EQ(f->log, (std::vector<std::string>{"cmdCalcola Click", "cmdCalcola Click"}));
    EXPECT_EQ(messaggi, std::vector<std::string>{"inserisci un numero tra 1 e 90 !"});
}

} // namespace

// Every registered window that stops at Esc: a run, then another run stopped by Esc during it,
// then each print and text-file button. What the stopped run leaves on the screen is what the
// outputs give out: the run before, when it still shows, printed as before; nothing, when the
// window shows no row, told as "Non c'è nulla da stampare!" before any dialog; never a sheet
// or a file of the headings of a run the window no longer shows.
#include "Programma.h"

#include "common/Esecuzione.h"
#include "common/StampaProtetta.h"
#include "support/GiroFinestre.h"
#include "ui/App.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"
#include "ui/Printer.h"
#include "vb/vb.h"

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace prova;

namespace {

// The windows that show their results in a table of labels, not in a list: a stopped pass
// leaves the table of the pass before, which is what they print.
const std::set<std::string>& TabelleDiEtichette() {
    static const std::set<std::string> finestre = {"frmRitardiSuperEnalotto"};
    return finestre;
}

class StampaDopoStop : public Programma {
protected:
    static bool Mostrato(const ui::Control& c) {
        for (const ui::Control* x = &c; x; x = x->Container())
            if (!x->Visible()) return false;
        return true;
    }
    // The command buttons that print or write a text file.
    static std::vector<ui::Control*> Uscite(const ui::Form& f) {
        std::vector<ui::Control*> out;
        for (ui::Control* c : f.Controls()) {
            if (!dynamic_cast<ui::CommandButton*>(c)) continue;
            const std::string nome = vb::MinuscoleAscii(c->Name());
            if (nome.rfind("cmdstampa", 0) == 0 || nome.find("printtofile") != std::string::npos ||
                nome.rfind("cmdtxt", 0) == 0)
                out.push_back(c);
        }
        return out;
    }
    static std::string Nome(const ui::Control& c) {
        return c.Parent().Name() + "." + c.Name() + (c.Index() >= 0 ? "(" + std::to_string(c.Index()) + ")" : "");
    }
    // What the window shows of its results: every label, box, list, grid and chart shown.
    static std::string Schermo(const ui::Form& f) {
        std::string s;
        for (const ui::Control* c : f.Controls()) {
            switch (c->kind()) {
            case ui::Kind::Label:
            case ui::Kind::TextBox:
            case ui::Kind::ListBox:
            case ui::Kind::ListView:
            case ui::Kind::LabelGrid:
            case ui::Kind::Chart:
                if (!Mostrato(*c)) break;
                s += Nome(*c) + ":";
                for (const std::string& r : c->Dump()) s += r + "|";
                s += "\n";
                break;
            default: break;
            }
        }
        return s;
    }
    // The rows the window's lists show.
    static int RigheElencate(const ui::Form& f) {
        int n = 0;
        for (ui::Control* c : f.Controls()) {
            if (!Mostrato(*c)) continue;
            if (auto* l = dynamic_cast<ui::ListView*>(c)) n += l->Count();
            else if (auto* b = dynamic_cast<ui::ListBox*>(c)) n += b->ListCount();
        }
        return n;
    }
    // Clicks the calculate button; with esc, Esc is pressed at the run's first yield. True
    // when the run saw it.
    bool Calcola(ui::Form& f, ui::Control& calcola, bool esc) {
        premuto_ = false;
        if (esc) Premi(f, ++giro_);
        {
            ui::HandlerFrame frame;
            calcola.UserClick();
        }
        ++giro_; // a press still waiting for a yield presses nothing now
        const bool vista = premuto_ && !platform.EscPending();
        platform.ForgetEsc();
        return vista;
    }
    // Esc pressed at the first yield of the window's run, as long as the walk is still at giro.
    void Premi(ui::Form& f, int giro) {
        platform.DuringYield([this, &f, giro] {
            if (giro != giro_) return;
            if (!common::Esecuzione::InCorso(f)) return Premi(f, giro);
            platform.PressEsc();
            premuto_ = true;
        });
    }
    // A press of an output button, the dialogs answered: what it printed or wrote, or
    // "refused" when it said there is nothing to print and showed no dialog.
    std::string Premi(ui::Control& b) {
        Messaggi();
        const auto file = dir.path() / ("uscita" + std::to_string(++uscite_) + ".txt");
        platform.AnswerPrinter(1);
        platform.AnswerSave(file.string());
        const size_t dialoghi = platform.EventsOf("ShowPrinter").size() + platform.EventsOf("ShowSave").size();
        const size_t fogli = platform.Documents().size();
        {
            ui::HandlerFrame frame;
            b.UserClick();
        }
        platform.ClearAnswers();
        const std::vector<std::string> m = Messaggi();
        if (platform.EventsOf("ShowPrinter").size() + platform.EventsOf("ShowSave").size() == dialoghi)
            return m == std::vector<std::string>{common::NullaDaStampare} ? "refused" : "nothing";
        std::string out;
        for (size_t i = fogli; i < platform.Documents().size(); ++i) out += ui::Dump(platform.Documents()[i]);
        if (std::filesystem::exists(file)) {
            out += testsupport::ReadFile(file);
            std::filesystem::remove(file);
        }
        return out;
    }
    // Every output of the window: a button that opens a choice of printouts is pressed again
    // before each of the choice's buttons.
    std::map<std::string, std::string> Stampe(ui::Form& f) {
        std::map<std::string, std::string> out;
        const std::vector<ui::Control*> uscite = Uscite(f);
        for (ui::Control* b : uscite) {
            if (!b->AcceptsInput()) continue;
            std::set<ui::Control*> prima;
            for (ui::Control* c : uscite)
                if (c->AcceptsInput()) prima.insert(c);
            const std::string r = Premi(*b);
            std::vector<ui::Control*> scelta;
            for (ui::Control* c : uscite)
                if (c->AcceptsInput() && !prima.count(c)) scelta.push_back(c);
            if (scelta.empty()) out[Nome(*b)] = r;
            for (ui::Control* c : scelta) {
                if (!c->AcceptsInput()) Premi(*b);
                if (c->AcceptsInput()) out[Nome(*c)] = Premi(*c);
            }
        }
        return out;
    }

    int uscite_ = 0, giro_ = 0;
    bool premuto_ = false;
};

TEST_F(StampaDopoStop, AfterARunStoppedByEscEveryOutputGivesOutWhatTheWindowShowsOrNothing) {
    ASSERT_EQ(Avvia(), 0);
    // The whole archive, so that a run finds rows to print.
    Esegui("set frmDati.dtpDataInizio 03/01/2023\n");
    Messaggi();
    int fermate = 0;
    OgniFinestraPronta([&](ui::Form& f) {
        ui::Control* calcola = testsupport::PulsanteCalcolo(f);
        if (!calcola) return;
        Calcola(f, *calcola, false);
        Messaggi();
        if (!ui::app().FindLoaded(f.Name()) || !calcola->AcceptsInput()) return;
        const std::string prima = Schermo(f);
        const std::map<std::string, std::string> stampePrima = Stampe(f);
        if (!calcola->AcceptsInput() || !Calcola(f, *calcola, true)) return;
        ++fermate;
        Messaggi();
        const std::string dopo = Schermo(f);
        const bool vuota = RigheElencate(f) == 0;
        const bool tabella = TabelleDiEtichette().count(f.Name()) != 0;
        for (const auto& [nome, stampa] : Stampe(f)) {
            const auto p = stampePrima.find(nome);
            const std::string prec = p == stampePrima.end() ? "" : p->second;
            if (dopo == prima || tabella) EXPECT_EQ(stampa, prec) << nome << ": the stop left the run before on the screen";
            else if (vuota) EXPECT_EQ(stampa, "refused") << nome << ": no row shown after the stop";
            else if (prec != "refused" && prec != "nothing")
                EXPECT_NE(stampa, prec) << nome << ": the run before printed over what the stop left";
        }
    });
    EXPECT_GT(fermate, 0);
}

} // namespace

// Every registered window: a run, then another run stopped by Esc during it, then each print
// and text-file button. What the stopped run leaves on the screen is what the outputs give
// out: the run before, when it still shows, printed as before; nothing, when the window shows
// no row, told as "Non c'è nulla da stampare!" before any dialog; never a sheet or a file of
// the headings of a run the window no longer shows.
// Then, with the run shown, every input a user can change, kind by kind, changed as the user
// changes it, without running again: a date typed key by key into its picker and the picker
// left, a number typed key by key over a box's text and the box left, a spin's arrow, an item
// picked, an option chosen, a box ticked. Each output gives out what it gave before, its
// heading the run's inputs over the rows they come from, or nothing when the change emptied
// the window's rows.
// Then every run made again with a calculation that cannot get its memory, and every press that
// starts one so: it says so, and the window shows and gives out nothing of a result never made.
// The archives are long enough for every window's run to give rows (the tables over the last
// 250 draws, the windows of 360 draws, the 200 draws a wheel needs before the period), and
// the period is their last 30 draws.
#include "ArchiviProva.h"
#include "Programma.h"

#include "common/Esecuzione.h"
#include "common/StampaProtetta.h"
#include "quintara-demo/demo_folder.h"
#include "rational/books/FinestraLibro.h"
#include "support/GiroFinestre.h"
#include "ui/App.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"
#include "ui/Printer.h"
#include "vb/vb.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <new>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using namespace prova;

namespace {

// The windows that show their results in a table of labels, not in a list: a stopped pass
// leaves the table of the pass before, which is what they print.
const std::set<std::string>& TabelleDiEtichette() {
    static const std::set<std::string> finestre = {"frmRitardiSuperEnalotto"};
    return finestre;
}

// The output buttons that make a run of their own before they print (the books' printout of
// the draws calculates on the inputs shown): they follow the inputs, not the run shown.
bool CalcolaDaSola(const std::string& uscita) { return uscita.find(".cmdStampaEstrazioni") != std::string::npos; }

// The boxes of results a window lets the user correct before printing: its printout reads them
// as they stand.
bool CorrettaDallUtente(const std::string& casella) { return casella.rfind("frmVantesi3.txtNumeroTrovato", 0) == 0; }

// The boxes that choose what a printout prints, not what a run counts: the books' group boxes
// pick the pages of the tabulato to print.
bool SceltaDiStampa(const ui::Control& c) {
    return dynamic_cast<const rational::libri::FinestraLibro*>(&c.Parent()) && c.Name() == "chkDecina";
}

// What a user gives a window before its run so that the run gives rows to print on the walk's
// archives, beyond the steps every walk takes (its date typed, its wheels, its numbers), and
// the button that runs it where it is not the first calculate button.
struct Preparazione {
    std::vector<testsupport::Passo> passi;
    std::string calcola;
};
const Preparazione& PreparazioneDi(const std::string& finestra) {
    static const std::map<std::string, Preparazione> preparazioni = {
        // Terni: no forecast on the Nazionale, which its boxes tick when the window opens.
        {"frmPrevisioneTerni", {{{"set", "chkRuota(11)", "0"}, {"set", "chkRuota(0)", "1"}}, ""}},
        // The list of the frequencies, over the two pickers: the delays' list starts at a
        // saved draw past the walk's SuperEnalotto archive.
        // (DA and A: the SuperEnalotto period of the walk; INIZIO: the start of its Lotto period.)
        {"frmAmbiSuperenalotto", {{{"type", "DTPickerDa", "DA"}, {"type", "DTPickerA", "A"}}, "cmdCalcola(1)"}},
        {"frmTerniSuperEnalotto", {{{"type", "DTPickerDa", "DA"}, {"type", "DTPickerA", "A"}}, "cmdCalcola(1)"}},
        {"frmRicercaNumeriSuperEnalotto",
         {{{"type", "DTPickerDa", "DA"}, {"type", "DTPickerA", "A"}, {"click", "lblTabella(39)", ""},
           {"click", "lblTabella(49)", ""}},
          ""}},
        // Six numbers more, from the start of the walk's Lotto period, any category from one
        // number up: draws to list.
        {"frmRicercaNumeri10eLotto",
         {{{"click", "lblTabella(1)", ""}, {"click", "lblTabella(2)", ""}, {"click", "lblTabella(3)", ""},
           {"click", "lblTabella(4)", ""}, {"click", "lblTabella(5)", ""}, {"click", "lblTabella(6)", ""},
           {"type", "DTPickerDa", "INIZIO"}, {"set", "cboSorte", "#0"}},
          ""}},
        // Five numbers on the wheel, for outings to list.
        {"frmRicercaNumeriLaterali",
         {{{"set", "txtNumero(2)", "20"}, {"set", "txtNumero(3)", "30"}, {"set", "txtNumero(4)", "40"},
           {"set", "txtNumero(5)", "50"}},
          ""}},
    };
    static const Preparazione nessuna;
    const auto it = preparazioni.find(finestra);
    return it == preparazioni.end() ? nessuna : it->second;
}

// While it lives, every calculation the runner starts runs fai first, which throws std::bad_alloc
// as a calculation that cannot get its memory does.
struct Guasto {
    explicit Guasto(std::function<void()> fai) { common::AllAvvioDelCalcolo = std::move(fai); }
    ~Guasto() { common::AllAvvioDelCalcolo = nullptr; }
    Guasto(const Guasto&) = delete;
    Guasto& operator=(const Guasto&) = delete;
};

class StampaDopoStop : public Programma {
protected:
    // 400 Lotto draws from Saturday 04/01/2020 (their backups 410), 4005 SuperEnalotto draws
    // from 02/01/1990, one every three days (backups 4015).
    void SetUp() override {
        Programma::SetUp();
        auto lotto = ArchivioCasuale(410, "04/01/2020", 7);
        testsupport::WriteFile(dir / "Backup/Estrazioni.ind", Bytes(lotto));
        testsupport::WriteFile(dir / "Backup/anni.ind", Bytes(IndiceAnni(lotto)));
        lotto.resize(400);
        inizioPeriodo_ = vb::FormatData(Data(lotto[370]));
        testsupport::WriteFile(dir / "Archivi/Estrazioni.ind", Bytes(lotto));
        testsupport::WriteFile(dir / "Archivi/anni.ind", Bytes(IndiceAnni(lotto)));
        // The SuperEnalotto windows count from the first draw of 1997 on, the archive's 3966th.
        std::vector<common::RecordSuperEnalotto> super;
        std::int32_t giorno = 0;
        vb::ParseData("02/01/1990", giorno);
        for (int i = 0; i < 4015; ++i)
            super.push_back(Super(vb::FormatData(giorno + 3 * i), {1 + i % 19, 20 + i % 10, 30 + i % 7, 40, 50, 60}, 70, 80,
                                  i + 1));
        testsupport::WriteFile(dir / "Backup/SuperEnalotto.ind", Bytes(super));
        super.resize(4005);
        superDa_ = vb::FormatData(giorno + 3 * 3970);
        superA_ = vb::FormatData(giorno + 3 * 4000);
        testsupport::WriteFile(dir / "Archivi/SuperEnalotto.ind", Bytes(super));
        // The ambi table the program installs, which the forecast of ambi reads.
        testsupport::WriteFile(dir / "Dati/Datiambi.dat", demo::MakeAmbiTable());
    }
    std::string inizioPeriodo_, superDa_, superA_;

    // A preparation's step: a date typed into a picker figure by figure and the picker left, or
    // the step as every walk takes it.
    void Prepara(ui::Form& f, const testsupport::Passo& passo) {
        ui::Control* c = f.FindControl(std::string(passo.controllo));
        if (auto* d = dynamic_cast<ui::DatePicker*>(c); d && passo.azione == "type") {
            ui::HandlerFrame frame;
            d->UserFocus();
            std::string data = passo.valore == "DA"       ? superDa_
                               : passo.valore == "A"      ? superA_
                               : passo.valore == "INIZIO" ? inizioPeriodo_
                                                          : std::string(passo.valore);
            data.erase(std::remove(data.begin(), data.end(), '/'), data.end());
            d->UserType(data);
            d->UserLeave();
        } else {
            testsupport::Esegui(f, passo, [this](int ms) { Attendi(ms); });
        }
        Messaggi();
    }
    // The window's calculate button for the walk.
    static ui::Control* PulsanteDi(ui::Form& f) {
        const std::string& nome = PreparazioneDi(f.Name()).calcola;
        if (nome.empty()) return testsupport::PulsanteCalcolo(f);
        const auto aperta = nome.find('(');
        return f.FindControl(nome.substr(0, aperta), aperta == std::string::npos ? -1 : std::stoi(nome.substr(aperta + 1)));
    }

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
    // What the window shows of its results: every label, box, list, grid and chart shown, by name.
    static std::map<std::string, std::string> Vista(const ui::Form& f) {
        std::map<std::string, std::string> v;
        for (const ui::Control* c : f.Controls()) {
            switch (c->kind()) {
            case ui::Kind::Label:
            case ui::Kind::TextBox:
            case ui::Kind::ListBox:
            case ui::Kind::ListView:
            case ui::Kind::LabelGrid:
            case ui::Kind::Chart: {
                if (!Mostrato(*c)) break;
                std::string& s = v[Nome(*c)];
                for (const std::string& r : c->Dump()) s += r + "|";
                break;
            }
            default: break;
            }
        }
        return v;
    }
    // The labels, grids and charts the window shows, by name: what it draws, not what the user types.
    static std::map<std::string, std::string> Etichette(const ui::Form& f) {
        std::map<std::string, std::string> v;
        for (const ui::Control* c : f.Controls())
            if ((c->kind() == ui::Kind::Label || c->kind() == ui::Kind::LabelGrid || c->kind() == ui::Kind::Chart) &&
                Mostrato(*c))
                for (const std::string& r : c->Dump()) v[Nome(*c)] += r + "|";
        return v;
    }
    // The rows the window shows: its lists, grids and charts.
    static std::string Righe(const ui::Form& f) {
        std::string s;
        for (const ui::Control* c : f.Controls())
            if ((c->kind() == ui::Kind::ListView || c->kind() == ui::Kind::ListBox ||
                 c->kind() == ui::Kind::LabelGrid || c->kind() == ui::Kind::Chart) &&
                Mostrato(*c))
                for (const std::string& r : c->Dump()) s += r + "\n";
        return s;
    }
    static std::string Schermo(const ui::Form& f) {
        std::string s;
        for (const auto& [nome, mostra] : Vista(f)) s += nome + ":" + mostra + "\n";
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
        const size_t dialoghi = platform.CountOf("ShowPrinter") + platform.CountOf("ShowSave");
        const size_t fogli = platform.Documents().size();
        {
            ui::HandlerFrame frame;
            b.UserClick();
        }
        platform.ClearAnswers();
        const std::vector<std::string> m = Messaggi();
        if (platform.CountOf("ShowPrinter") + platform.CountOf("ShowSave") == dialoghi)
            return m == std::vector<std::string>{common::NullaDaStampare} ? "refused" : "nothing";
        std::string out;
        for (size_t i = fogli; i < platform.Documents().size(); ++i) out += ui::Dump(platform.Documents()[i]);
        if (std::filesystem::exists(file)) {
            out += testsupport::ReadFile(file);
            std::filesystem::remove(file);
        }
        platform.ClearDocuments();
        return out;
    }
    // Every output of the window: a button that opens a choice of printouts is pressed again
    // before each of the choice's buttons. Without proprie, those that make their own run are
    // left alone.
    std::map<std::string, std::string> Stampe(ui::Form& f, bool proprie = true) {
        std::map<std::string, std::string> out;
        const std::vector<ui::Control*> uscite = Uscite(f);
        for (ui::Control* b : uscite) {
            if (!b->AcceptsInput() || (!proprie && CalcolaDaSola(Nome(*b)))) continue;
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

    static bool Caricata(const ui::Form& f) { return ui::app().FindLoaded(f.Name()) == &f; }
    // An input the walk changed: what it held, and for an option the one chosen in its group.
    struct Cambio {
        ui::Control* controllo;
        std::string prima;
        ui::Control* scelta = nullptr;
    };
    // The value an input holds, as UserSet takes it.
    static std::string Valore(const ui::Control& c) {
        switch (c.kind()) {
        case ui::Kind::ComboBox: return static_cast<const ui::ComboBox&>(c).Text();
        case ui::Kind::TextBox: return static_cast<const ui::TextBox&>(c).Text();
        case ui::Kind::CheckBox: return std::to_string(static_cast<const ui::CheckBox&>(c).Value());
        case ui::Kind::OptionButton: return static_cast<const ui::OptionButton&>(c).Value() ? "1" : "0";
        case ui::Kind::UpDown:
        case ui::Kind::Slider: return std::to_string(static_cast<const ui::RangeControl&>(c).Value());
        case ui::Kind::DatePicker: return vb::FormatData(static_cast<const ui::DatePicker&>(c).Value());
        default: return "";
        }
    }
    // Gives each shown input of the kind another value, as a user would: the next item of a
    // combo, an option not chosen in each group, the other tick, a step of a spin or slider,
    // a week back for a date (on, at the picker's first day), the next number for a text that
    // holds one (the one before at 90; 1 in an empty box).
    static std::vector<Cambio> Cambia(ui::Form& f, const std::set<ui::Kind>& tipi) {
        std::vector<Cambio> cambi;
        std::set<const ui::Control*> gruppi;
        const std::vector<ui::Control*> controlli = f.Controls();
        for (ui::Control* c : controlli) {
            if (!Caricata(f)) break;
            if (!tipi.count(c->kind()) || !Mostrato(*c) || !c->AcceptsInput() || CorrettaDallUtente(Nome(*c)) ||
                SceltaDiStampa(*c))
                continue;
            Cambio cambio{c, Valore(*c)};
            ui::HandlerFrame frame;
            bool fatto = false;
            switch (c->kind()) {
            case ui::Kind::ComboBox: {
                auto& b = static_cast<ui::ComboBox&>(*c);
                const int dopo = (std::max(0, b.ListIndex()) + 1) % std::max(1, b.ListCount());
                if (b.ListCount() > 1) fatto = b.UserSet("#" + std::to_string(dopo));
                break;
            }
            case ui::Kind::OptionButton:
                if (static_cast<ui::OptionButton&>(*c).Value() || !gruppi.insert(c->Container()).second) break;
                for (ui::OptionButton* o : f.ControlsOf<ui::OptionButton>())
                    if (o->Container() == c->Container() && o->Value()) cambio.scelta = o;
                fatto = c->UserClick();
                break;
            case ui::Kind::CheckBox: fatto = c->UserClick(); break;
            case ui::Kind::UpDown: {
                auto& r = static_cast<ui::UpDown&>(*c);
                const int prima = r.Value();
                r.UserStep(r.Value() < std::max(r.Min(), r.Max()) ? 1 : -1);
                fatto = r.Value() != prima;
                break;
            }
            case ui::Kind::Slider: {
                auto& r = static_cast<ui::RangeControl&>(*c);
                const int v = r.Value() < std::max(r.Min(), r.Max()) ? r.Value() + 1 : r.Value() - 1;
                fatto = r.UserSet(std::to_string(v));
                break;
            }
            case ui::Kind::DatePicker: {
                // A week back typed figure by figure, then the picker left.
                auto& d = static_cast<ui::DatePicker&>(*c);
                const std::int32_t v = d.Value() - 7 >= d.MinDate ? d.Value() - 7 : d.Value() + 7;
                std::string cifre;
                for (char ch : vb::FormatData(v))
                    if (ch != '/') cifre += ch;
                d.UserFocus();
                d.UserType(cifre);
                if (Caricata(f) && d.AcceptsInput()) d.UserLeave();
                fatto = Valore(d) != cambio.prima;
                break;
            }
            case ui::Kind::TextBox: {
                // The box's text chosen whole and the next number typed over it key by key, then
                // the box left.
                auto& t = static_cast<ui::TextBox&>(*c);
                const std::string x = t.Text();
                if (t.Locked || x.size() > 4 || x.find_first_not_of("0123456789") != std::string::npos) break;
                const int n = x.empty() ? 0 : std::stoi(x);
                t.UserFocus();
                t.SelStart = 0;
                t.SelLength = static_cast<int>(t.Text().size());
                t.UserType(std::to_string(n < 90 ? n + 1 : n - 1));
                if (Caricata(f) && t.AcceptsInput()) t.UserLeave();
                fatto = t.Text() != x;
                break;
            }
            default: break;
            }
            if (fatto) cambi.push_back(cambio);
        }
        return cambi;
    }
    // Gives the inputs changed back what they held, the last changed first. False when some
    // input does not hold it again (a window that bound one input to another).
    static bool Ripristina(ui::Form& f, const std::vector<Cambio>& cambi) {
        const auto rimesso = [](const Cambio& c) {
            return c.controllo->kind() == ui::Kind::OptionButton ? !c.scelta || Valore(*c.scelta) == "1"
                                                                 : Valore(*c.controllo) == c.prima;
        };
        for (int giro = 0; giro < 2; ++giro) {
            for (auto i = cambi.rbegin(); i != cambi.rend() && Caricata(f); ++i) {
                if (rimesso(*i) || !i->controllo->AcceptsInput()) continue;
                ui::HandlerFrame frame;
                if (i->scelta) i->scelta->UserClick();
                else if (i->controllo->UserSet(i->prima) && i->controllo->kind() != ui::Kind::CheckBox)
                    i->controllo->UserLeave();
            }
        }
        return Caricata(f) && std::all_of(cambi.begin(), cambi.end(), rimesso);
    }
    // The first line where two outputs differ, as each has it.
    static std::string Differenza(const std::string& prima, const std::string& dopo) {
        std::istringstream a(prima), b(dopo);
        std::string x, y;
        for (int riga = 1;; ++riga) {
            const bool ax = bool(std::getline(a, x)), by = bool(std::getline(b, y));
            if (!x.empty() && x.back() == '\r') x.pop_back();
            if (!y.empty() && y.back() == '\r') y.pop_back();
            if (!ax && !by) return "the same";
            if (!ax || !by || x != y)
                return "line " + std::to_string(riga) + " was \"" + (ax ? x.substr(0, 160) : "<end>") + "\", now \"" +
                       (by ? y.substr(0, 160) : "<end>") + "\"";
        }
    }
    // With the run shown, each kind of input changed in turn without running again (those a
    // change of which empties a window's results most often last): every output gives what it
    // gave with the run, or nothing once the changes emptied the window's lists; rows shown
    // again another way (the lists, or the labels and boxes of a window that lists no row) are
    // what the outputs follow from then on. Where the rows went while other kinds are
    // still to change, the inputs get back what the run had and the run is made again: a run
    // on the inputs changed could ask a window for millions of rows. The first output that
    // gives anything else, "" when none.
    std::string GuastoDopoICambi(ui::Form& f, ui::Control& calcola, std::map<std::string, std::string> prima,
                                 const std::set<std::string>& risultati) {
        const std::vector<std::set<ui::Kind>> passi = {{ui::Kind::DatePicker}, {ui::Kind::UpDown, ui::Kind::Slider},
                                                       {ui::Kind::TextBox}, {ui::Kind::OptionButton},
                                                       {ui::Kind::CheckBox}, {ui::Kind::ComboBox}};
        int righe = RigheElencate(f);
        std::string mostrate = Righe(f);
        std::map<std::string, std::string> vista = Vista(f), etichette = Etichette(f);
        std::vector<Cambio> fatti;
        for (std::size_t passo = 0; passo < passi.size(); ++passo) {
            const std::vector<Cambio> cambi = Cambia(f, passi[passo]);
            Messaggi();
            if (!Caricata(f)) return "";
            if (cambi.empty()) continue;
            fatti.insert(fatti.end(), cambi.begin(), cambi.end());
            std::string nomi;
            for (const Cambio& c : cambi) nomi += " " + Nome(*c.controllo);
            const bool svuotata = righe > 0 && RigheElencate(f) == 0;
            bool rimostrate = !svuotata && Righe(f) != mostrate;
            // A window that lists no row shows its results in labels and boxes: once those the
            // run filled show something else, it is another view of the run, or none. Labels the
            // run left as they were (a box's echo of a date, the draw a picker shows) are no result.
            // Its other labels drawn anew at the change itself (a grid's decina stepped, the
            // results of a run the typed count made at once) may be what an output follows.
            bool ridisegnata = false;
            if (righe == 0) {
                std::map<std::string, std::string> ora = Vista(f), prec = vista;
                for (auto* v : {&ora, &prec})
                    for (auto i = v->begin(); i != v->end();)
                        i = risultati.count(i->first) ? std::next(i) : v->erase(i);
                for (const Cambio& c : fatti) ora.erase(Nome(*c.controllo)), prec.erase(Nome(*c.controllo));
                rimostrate = ora != prec;
                ridisegnata = Etichette(f) != etichette;
            }
            const std::map<std::string, std::string> stampe = Stampe(f, false);
            std::string guasto;
            for (const auto& [nome, stampa] : stampe) {
                const auto p = prima.find(nome);
                const std::string prec = p == prima.end() ? "nothing" : p->second;
                if (rimostrate || CalcolaDaSola(nome) || stampa == prec || (svuotata && stampa == "refused")) continue;
                guasto = nome + " after a change of" + nomi + " without a run" +
                         (svuotata ? " that emptied the results" : "") + ": " + Differenza(prec, stampa);
                break;
            }
            // A window that lists no row may give out the run of its inputs as they now stand: it
            // ran again at the change (a count typed), or its printout is of a view the change
            // drew anew (a grid's decina stepped). Its labels then changed at the change itself,
            // and a run made now gives out the same. A heading read from the inputs over labels
            // the change left as they were is the fault the walk is there to find, however a
            // run made now would head them.
            if (!guasto.empty() && righe == 0 && ridisegnata && Caricata(f) && calcola.AcceptsInput()) {
                Calcola(f, calcola, false);
                Messaggi();
                if (!Caricata(f)) return "";
                if (Stampe(f, false) == stampe) guasto.clear(), rimostrate = true;
            }
            if (!guasto.empty()) return guasto;
            if (rimostrate) prima = stampe;
            mostrate = Righe(f);
            vista = Vista(f);
            etichette = Etichette(f);
            if (!svuotata) continue;
            bool altri = false;
            for (std::size_t dopo = passo + 1; dopo < passi.size(); ++dopo)
                for (const ui::Control* c : f.Controls())
                    altri = altri || (passi[dopo].count(c->kind()) && Mostrato(*c) && c->AcceptsInput());
            if (!altri || !Ripristina(f, fatti) || !calcola.AcceptsInput()) return "";
            fatti.clear();
            Calcola(f, calcola, false);
            Messaggi();
            if (!Caricata(f)) return "";
            prima = Stampe(f, false);
            righe = RigheElencate(f);
            mostrate = Righe(f);
            vista = Vista(f);
            etichette = Etichette(f);
        }
        return "";
    }

    int uscite_ = 0, giro_ = 0;
    bool premuto_ = false;
};

TEST_F(StampaDopoStop, AfterARunStoppedByEscOrAChangeOfInputEveryOutputGivesOutWhatTheWindowShowsOrNothing) {
    ASSERT_EQ(Avvia(), 0);
    // The archive's last 30 draws, so that a run finds rows to print.
    Esegui("set frmDati.dtpDataInizio " + inizioPeriodo_ + "\n");
    Messaggi();
    int fermate = 0;
    // The windows whose run listed rows, those whose run drew its results in labels, and those
    // whose outputs then gave something out.
    std::set<std::string> conRighe, conEtichette, conStampe;
    OgniFinestraPronta([&](ui::Form& f) {
        for (const testsupport::Passo& passo : PreparazioneDi(f.Name()).passi) Prepara(f, passo);
        ui::Control* calcola = PulsanteDi(f);
        if (!calcola || !Caricata(f)) return;
        const std::map<std::string, std::string> primaDelCalcolo = Vista(f);
        Calcola(f, *calcola, false);
        Messaggi();
        if (!Caricata(f) || !calcola->AcceptsInput()) return;
        // What the run filled: the labels, boxes, lists and charts it changed.
        std::set<std::string> risultati;
        for (const auto& [nome, mostra] : Vista(f)) {
            const auto p = primaDelCalcolo.find(nome);
            if (p == primaDelCalcolo.end() || p->second != mostra) risultati.insert(nome);
        }
        if (RigheElencate(f) > 0) conRighe.insert(f.Name());
        for (const auto& [nome, mostra] : Etichette(f))
            if (risultati.count(nome)) conEtichette.insert(f.Name());
        const std::string prima = Schermo(f);
        const std::map<std::string, std::string> stampePrima = Stampe(f);
        for (const auto& [nome, stampa] : stampePrima)
            if (stampa != "refused" && stampa != "nothing") conStampe.insert(f.Name());

        if (calcola->AcceptsInput() && Calcola(f, *calcola, true)) {
            ++fermate;
            Messaggi();
            const std::string dopo = Schermo(f);
            const bool vuota = RigheElencate(f) == 0;
            const bool tabella = TabelleDiEtichette().count(f.Name()) != 0;
            for (const auto& [nome, stampa] : Stampe(f)) {
                const auto p = stampePrima.find(nome);
                const std::string prec = p == stampePrima.end() ? "" : p->second;
                if (dopo == prima || tabella)
                    EXPECT_EQ(stampa, prec) << nome << ": the stop left the run before on the screen";
                else if (vuota) EXPECT_EQ(stampa, "refused") << nome << ": no row shown after the stop";
                else if (prec != "refused" && prec != "nothing")
                    EXPECT_NE(stampa, prec) << nome << ": the run before printed over what the stop left";
            }
            // The run again, for the changes of input.
            if (dopo != prima && Caricata(f) && calcola->AcceptsInput()) Calcola(f, *calcola, false);
            Messaggi();
        }
        if (!Caricata(f)) return;
        const std::string guasto =
            GuastoDopoICambi(f, *calcola, Schermo(f) == prima ? stampePrima : Stampe(f), risultati);
        EXPECT_EQ(guasto, "") << f.Name();
    });
    EXPECT_GT(fermate, 0);
    // The windows whose faults the walk is there to find list rows to print on its archives, or
    // draw their results in labels, and print them: their headings are compared.
    for (const char* finestra :
         {"frmPrevisioneTerni", "frmPrevisioneAmbi", "frmScompensati", "frmAmbiSuperenalotto", "frmTerniSuperEnalotto",
          "frmMorvela", "frmMorvelaSuper", "frmTabelloneClassico10eLotto", "frmRicercaNumeriSuperEnalotto",
          "frmDirettriciSestine", "frmRicercaNumeriLaterali", "frmRicercaNumeri10eLotto", "frmAmbataTempiAttesa", "frmMetodoRiFre", "frmRicercaNumeriAmpia", "frmAmbataCicli",
          "frmLibroCompleto", "frmLibroCompletoSuper", "frmDecineComplete", "frmDecineCompleteTutte",
          "frmQuindicineComplete", "frmSestineLumiraComplete", "frmSestineLumiraCompleteTutte"}) {
        EXPECT_TRUE(conRighe.count(finestra)) << finestra << " lists no row after its run";
        EXPECT_TRUE(conStampe.count(finestra)) << finestra << " gives nothing out after its run";
    }
    for (const char* finestra : {"frmSciaNumerica", "frmRitardiCaselle"}) {
        EXPECT_TRUE(conEtichette.count(finestra)) << finestra << " draws no result after its run";
        EXPECT_TRUE(conStampe.count(finestra)) << finestra << " gives nothing out after its run";
    }
}

// Every registered window: a run, then the same run again with a calculation that cannot get
// its memory, then each print and text-file button but those that make a run of their own. The
// user is told so in the memory message alone (no unexpected error, no message about the rows of
// a result never made), the window is usable, and it shows nothing new: each label, box, list and
// grid shows what it showed before the run, or what the window left in it as the calculation
// started (a list emptied for the run). Every output gives out nothing, or the run before, as it
// did, while its rows still show: never a sheet or a file of a result the calculation never made
// (a table of zeros, "0 di 0" draws analysed), nor of rows no longer shown.
TEST_F(StampaDopoStop, ARunOutOfMemorySaysSoAndLeavesWhatTheWindowShowedAndPrinted) {
    ASSERT_EQ(Avvia(), 0);
    Esegui("set frmDati.dtpDataInizio " + inizioPeriodo_ + "\n");
    Messaggi();
    // The labels that tell how far a run got, which a run out of memory ends as a stop does.
    const std::set<std::string> avanzamenti = {"frmFernoVask.lblInfo"};
    // What the window shows as its calculation starts, which then cannot get its memory.
    bool avviata = false;
    std::map<std::string, std::string> allAvvio;
    std::set<std::string> provate;
    OgniFinestraPronta([&](ui::Form& f) {
        for (const testsupport::Passo& passo : PreparazioneDi(f.Name()).passi) Prepara(f, passo);
        ui::Control* calcola = PulsanteDi(f);
        if (!calcola || !Caricata(f)) return;
        Calcola(f, *calcola, false);
        Messaggi();
        if (!Caricata(f) || !calcola->AcceptsInput()) return;
        const std::map<std::string, std::string> stampePrima = Stampe(f, false);
        const std::map<std::string, std::string> prima = Vista(f);
        const int righePrima = RigheElencate(f);
        const std::size_t avvisi = platform.CountOf("MsgBox");
        avviata = false;
        {
            const Guasto guasto([&] {
                if (!std::exchange(avviata, true)) allAvvio = Vista(f);
                throw std::bad_alloc();
            });
            Calcola(f, *calcola, false);
        }
        const std::vector<std::string> messaggi = Messaggi();
        // A button that runs nothing through the runner (a window that shows its draws) is no run.
        if (!avviata) return;
        provate.insert(f.Name());
        SCOPED_TRACE(f.Name());
        EXPECT_EQ(messaggi, std::vector<std::string>{common::MemoriaInsufficienteCalcolo});
        const auto avvisati = platform.EventsOf("MsgBox");
        for (std::size_t i = avvisi; i < avvisati.size(); ++i) EXPECT_NE(avvisati[i].args.at(2), "Errore inatteso");
        if (!Caricata(f)) return;
        EXPECT_TRUE(calcola->AcceptsInput());
        EXPECT_FALSE(common::Esecuzione::InCorso());
        for (const auto& [nome, mostra] : Vista(f)) {
            const auto p = prima.find(nome);
            const auto a = allAvvio.find(nome);
            const bool comePrima = p != prima.end() && p->second == mostra;
            const bool comeAllAvvio = a != allAvvio.end() && a->second == mostra;
            EXPECT_TRUE(comePrima || comeAllAvvio || avanzamenti.count(nome))
                << nome << " shows " << mostra.substr(0, 300);
        }
        const bool svuotata = righePrima > 0 && RigheElencate(f) == 0;
        for (const auto& [nome, stampa] : Stampe(f, false)) {
            const auto p = stampePrima.find(nome);
            const std::string prec = p == stampePrima.end() ? "nothing" : p->second;
            if (stampa == "refused" || stampa == "nothing" || (!svuotata && stampa == prec)) continue;
            ADD_FAILURE() << nome << " after a run out of memory" << (svuotata ? " that emptied the list" : "") << ": "
                          << Differenza(prec, stampa);
        }
    });
    EXPECT_GE(provate.size(), 100u);
    // The windows whose faults the walk is there to find run on its archives.
    for (const char* finestra :
         {"frmQuindicine", "frmLibro", "frmDecCadFigRazionale", "frmDecCadFigSestine", "frmMorvela", "frmMorvelaSuper"})
        EXPECT_TRUE(provate.count(finestra)) << finestra << " ran no calculation";
}

// Every button and menu entry of every window, pressed once the window showed a run, while no
// calculation can get its memory: a press that starts one ends by telling the user so (no
// unexpected error, nothing said after it of the rows of a result never made), and leaves the
// window's calculate button usable as it was.
TEST_F(StampaDopoStop, EveryPressOfACalculationOutOfMemorySaysSoLastAndLeavesTheWindowUsable) {
    ASSERT_EQ(Avvia(), 0);
    Esegui("set frmDati.dtpDataInizio " + inizioPeriodo_ + "\n");
    Messaggi();
    int corse = 0;
    OgniFinestraPronta([&](ui::Form& f) {
        for (const testsupport::Passo& passo : PreparazioneDi(f.Name()).passi) Prepara(f, passo);
        ui::Control* calcola = PulsanteDi(f);
        if (calcola && Caricata(f)) Calcola(f, *calcola, false);
        Messaggi();
        // A press may close the window, which is then gone: it is looked up by its name.
        const std::string finestra = f.Name();
        const auto aperta = [&] { return ui::app().FindLoaded(finestra) == &f; };
        for (ui::Control* c : testsupport::PulsantiPremibili(f)) {
            if (!aperta()) break;
            if (!c->AcceptsInput()) continue;
            const std::string pulsante = testsupport::NomeNelCopione(finestra, *c);
            const bool calcolabile = calcola && calcola->AcceptsInput();
            const std::size_t avvisi = platform.CountOf("MsgBox");
            bool avviata = false;
            platform.AnswerMsgBox(ui::vbYes);
            {
                const Guasto guasto([&] {
                    avviata = true;
                    throw std::bad_alloc();
                });
                ui::HandlerFrame frame;
                c->UserClick();
            }
            platform.ClearAnswers();
            const std::vector<std::string> messaggi = Messaggi();
            if (!avviata) continue;
            ++corse;
            ASSERT_FALSE(messaggi.empty()) << pulsante;
            EXPECT_EQ(messaggi.back(), common::MemoriaInsufficienteCalcolo) << pulsante;
            const auto avvisati = platform.EventsOf("MsgBox");
            for (std::size_t i = avvisi; i < avvisati.size(); ++i)
                EXPECT_NE(avvisati[i].args.at(2), "Errore inatteso") << pulsante << ": " << avvisati[i].args.at(0);
            EXPECT_FALSE(common::Esecuzione::InCorso()) << pulsante;
            if (aperta() && calcolabile) EXPECT_TRUE(calcola->AcceptsInput()) << pulsante;
            platform.ClearDocuments();
        }
    });
    EXPECT_GT(corse, 150);
}

// The faults the walk is there to find, each as a user meets it: a run, one input changed as
// the user changes it (a date typed into its picker and the picker left a week back, a figure
// typed over a count and the box left, a wheel ticked), then each text file and printout: the
// run's heading over its rows, or nothing once the change took the rows away.
TEST_F(StampaDopoStop, AnInputChangedAfterTheRunLeavesItsHeadingOrNothingToPrint) {
    ASSERT_EQ(Avvia(), 0);
    struct Caso {
        const char* finestra;
        std::vector<std::string> corsa; // the lines that make the run
        const char* picker;             // a picker typed a week back, if any
        std::vector<std::string> cambio; // the other lines of the change
        std::vector<const char*> uscite; // the outputs
        const char* attesa;             // in each output, or nullptr: nothing to print
        const char* vietata;            // never in an output
    } casi[] = {
        {"frmScompensati",
         {"set txtCicli 2", "set txtEstrazioniPerCiclo 18", "click cmdCalcola"},
         nullptr,
         {"type txtCicli 21", "leave txtCicli"},
         {"cmdPrintToFile", "cmdStampa"},
         "2 cicli da 18 estrazioni",
         "21 cicli"},
        // The list of the waiting times is the run's at its date: a date typed after it empties it.
        {"frmAmbataTempiAttesa",
         {"set txtSoglia 1", "click cmdCalcola"},
         "DTPickerA",
         {},
         {"cmdPrintToFile", "cmdStampa"},
         nullptr,
         nullptr},
        // The bands are the run's at its date: a date typed after it empties them.
        {"frmAmbataFasce",
         {"set chkRuota(1) 1", "click cmdCalcola"},
         "DTPickerA",
         {},
         {"cmdPrintToFile", "cmdStampa"},
         nullptr,
         nullptr},
        // The ambetti of the series they were generated from, whatever is typed in a box since.
        {"frmAmbetti",
         {"set txtNumero(0) 5", "set txtNumero(1) 7", "set txtNumero(2) 9", "click Command1"},
         nullptr,
         {"type txtNumero(3) 40", "leave txtNumero(3)"},
         {"cmdPrintToFile", "cmdStampa"},
         "Numeri :  5  7  9",
         " 9 40"},
        // A wheel ticked empties the list of the hits: the figures beside it are no report.
        {"frmRicercaNumeriAmpia",
         {"click lblTabella(11)", "click lblTabella(22)", "click lblTabella(33)", "set cboSorte #0",
          "click cmdCalcola(0)"},
         nullptr,
         {"click chkRuota(3)"},
         {"cmdPrintToFile", "cmdStampa"},
         nullptr,
         nullptr},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.finestra);
        const std::string w = std::string(c.finestra) + ".";
        std::string righe = "open " + std::string(c.finestra) + "\n";
        for (const std::string& r : c.corsa) righe += r.substr(0, r.find(' ') + 1) + w + r.substr(r.find(' ') + 1) + "\n";
        Esegui(righe);
        Messaggi();
        ui::Form* f = ui::app().FindLoaded(c.finestra);
        ASSERT_NE(f, nullptr);
        ASSERT_GT(RigheElencate(*f), 0) << "the run lists rows";
        righe.clear();
        if (c.picker) {
            auto* d = dynamic_cast<ui::DatePicker*>(f->FindControl(c.picker));
            ASSERT_NE(d, nullptr);
            std::string cifre;
            for (char ch : vb::FormatData(d->Value() - 7))
                if (ch != '/') cifre += ch;
            righe += "type " + w + c.picker + " " + cifre + "\nleave " + w + c.picker + "\n";
        }
        for (const std::string& r : c.cambio) righe += r.substr(0, r.find(' ') + 1) + w + r.substr(r.find(' ') + 1) + "\n";
        Esegui(righe);
        Messaggi();
        for (const char* uscita : c.uscite) {
            SCOPED_TRACE(uscita);
            ui::Control* b = f->FindControl(uscita);
            ASSERT_NE(b, nullptr);
            const std::string dato = Premi(*b);
            if (!c.attesa) {
                EXPECT_EQ(dato, "refused");
                continue;
            }
            EXPECT_NE(dato.find(c.attesa), std::string::npos) << dato.substr(0, 600);
            EXPECT_EQ(dato.find(c.vietata), std::string::npos) << dato.substr(0, 600);
        }
        Esegui("close " + std::string(c.finestra) + "\n");
        Messaggi();
    }
}

// The restrictions are changed in their editor after the run, as the user changes them: the
// window's rows stay the run's, and so does every printout's and text file's heading, which
// says what the run was made with. Each output gives out what it gave before the change.
// An output written "a+b" is b of the choice that a opens.
TEST_F(StampaDopoStop, ARestrictionChangedInItsEditorAfterTheRunLeavesTheRunsHeading) {
    ASSERT_EQ(Avvia(), 0);
    Esegui("set frmDati.dtpDataInizio " + inizioPeriodo_ + "\n");
    Messaggi();
    struct Caso {
        const char* finestra;
        int gioco;                       // 0 Lotto, 1 10eLotto, 2 SuperEnalotto
        std::vector<std::string> corsa;  // the lines that make the run
        std::vector<const char*> uscite; // the outputs
        const char* report = nullptr;    // the window the outputs are on, when the run fills another
    } casi[] = {
        {"frmAmbataFasce", 0, {"set chkRuota(1) 1", "click cmdCalcola"}, {"cmdStampa", "cmdPrintToFile"}},
        {"frmNumeriRipetuti",
         0,
         {"set chkRuota(0) 1", "click cmdCalcola"},
         {"cmdStampa+cmdStampaListaRipetuti", "cmdPrintToFile+cmdStampaListaRipetuti"}},
        {"frmNumeriRipetutiSuperEnalotto",
         2,
         {"click cmdCalcola"},
         {"cmdStampa+cmdStampaListaRipetuti", "cmdPrintToFile+cmdStampaListaRipetuti"}},
        {"frmEquilibrioInstabile",
         0,
         {"click lblTabella(0)", "click lblTabella(1)", "click lblTabella(2)", "set chkRuota(0) 1", "click cmdCalcola"},
         {"cmdStampa", "cmdPrintToFile"}},
        // The historical search, over the walk's period, of numbers chosen afresh (the window opens
        // with those chosen last).
        {"frmRitardiConsecutivi",
         0,
         {"click cmdCancella", "click lblTabella(0)", "click lblTabella(1)", "click lblTabella(2)", "set chkRuota(0) 1",
          "set txtRitConsecutivi 2", "type DTPickerStorico INIZIO", "click cmdStorici"},
         {"cmdStampa", "cmdPrintToFile"}},
        {"frmSpaziDeterminati", 0, {"click cmdCalcola"}, {"cmdStampa", "cmdPrintToFile"}},
        {"frmAmbi",
         0,
         {"set chkRuota(1) 1", "click cmdFormazione(0)", "click cmdNumero(3)", "click cmdCalcola(1)"},
         {"cmdStampa", "cmdPrintToFile"}},
        {"frmRitFreAmbetti",
         0,
         {"set chkRuota(1) 1", "click cmdFormazione(0)", "click cmdNumero(3)", "click cmdCalcola(0)"},
         {"cmdStampa", "cmdPrintToFile"}},
        {"frmFrequenze10eLotto", 1, {"type DTPickerDa INIZIO", "click cmdCalcola"}, {"cmdStampa", "cmdPrintToFile"}},
        {"frmFrequenzeSuperEnalotto",
         2,
         {"type DTPickerDa DA", "type DTPickerA A", "click cmdCalcola"},
         {"cmdStampa", "cmdPrintToFile"}},
        {"frmRitardi10eLotto", 1, {"click cmdCalcola"}, {"cmdStampa", "cmdPrintToFile"}},
        {"frmRitardiSuperEnalotto", 2, {"type DTPickerA A", "click cmdCalcola"}, {"cmdStampa", "cmdPrintToFile"}},
        // Wheel by wheel: the search fills the report window, whose outputs head its rows.
        {"frmRicercaNumeriAmpia",
         0,
         {"click lblTabella(11)", "click lblTabella(22)", "set cboSorte #0", "set chkRuota(0) 1",
          "set cboSceltaElaboraz Ruote distinte", "click cmdCalcola(0)"},
         {"cmdStampa", "cmdPrintToFile"},
         "frmRicNumeriRuoteDistinte"},
    };
    const auto cambiaGiorni = [this](bool solo) {
        Esegui(std::string("menu frmMain.mnuStrumentiRestrizioni\nset frmOpzioni.chkGiorni ") + (solo ? "1" : "0") +
               "\n" + (solo ? "set frmOpzioni.chkDay(2) 0\n" : "") + "click frmOpzioni.cmdOk\n");
        Messaggi();
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.finestra);
        Esegui("set frmMain.cboGioco #" + std::to_string(c.gioco) + "\nopen " + c.finestra + "\n");
        Messaggi();
        ui::Form* f = ui::app().FindLoaded(c.finestra);
        ASSERT_NE(f, nullptr);
        for (const std::string& r : c.corsa) {
            const auto blank = r.find(' '), altro = r.find(' ', blank + 1);
            const std::string azione = r.substr(0, blank);
            const std::string controllo =
                r.substr(blank + 1, altro == std::string::npos ? std::string::npos : altro - blank - 1);
            const std::string valore = altro == std::string::npos ? "" : r.substr(altro + 1);
            Prepara(*f, {azione, controllo, valore});
        }
        Messaggi();
        for (auto& m : Messaggi()) std::cerr << "DBG " << c.finestra << ": " << m << "\n";
        ui::Form* uscite = c.report ? ui::app().FindLoaded(c.report) : f;
        ASSERT_NE(uscite, nullptr);
        const auto premi = [&](const char* uscita) {
            const std::string u = uscita;
            const auto piu = u.find('+');
            if (piu != std::string::npos) {
                ui::Control* scelta = uscite->FindControl(u.substr(0, piu));
                if (!scelta) return std::string("no ") + u;
                ui::HandlerFrame frame;
                scelta->UserClick();
            }
            ui::Control* b = uscite->FindControl(piu == std::string::npos ? u : u.substr(piu + 1));
            return b ? Premi(*b) : "no " + u;
        };
        std::map<std::string, std::string> prima;
        for (const char* uscita : c.uscite) {
            prima[uscita] = premi(uscita);
            EXPECT_NE(prima[uscita], "refused") << uscita << ": the run gives something to print";
            EXPECT_NE(prima[uscita], "nothing") << uscita << ": the run gives something to print";
        }
        cambiaGiorni(true);
        for (const char* uscita : c.uscite) {
            SCOPED_TRACE(uscita);
            const std::string dopo = premi(uscita);
            EXPECT_TRUE(dopo == prima[uscita]) << Differenza(prima[uscita], dopo);
        }
        cambiaGiorni(false);
        if (c.report) Esegui(std::string("close ") + c.report + "\n");
        Esegui(std::string("close ") + c.finestra + "\n");
        Messaggi();
    }
}

} // namespace

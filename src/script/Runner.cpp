#include "script/Runner.h"

#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/LabelGrid.h"
#include "ui/ListView.h"
#include "ui/Menu.h"
#include "ui/PictureBox.h"
#include "ui/Printer.h"
#include "ui/Tasti.h"
#include "vb/vb.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace script {

Args SplitWords(const std::string& line) {
    Args words;
    std::string word;
    bool inWord = false, quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (quoted) {
            if (c == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) word += line[++i];
            else if (c == '"') quoted = false;
            else word += c;
        } else if (c == '"') {
            quoted = inWord = true;
        } else if (c == '#' && !inWord && (i + 1 == line.size() || line[i + 1] == ' ' || line[i + 1] == '\t')) {
            // A '#' standing as a word of its own opens a comment to the end of the line. Only
            // alone: "#6" (the n-th item), "a#b" and "\"#\"" are values.
            break;
        } else if (c == ' ' || c == '\t') {
            if (inWord) words.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (quoted) throw ScriptError("unterminated quote");
    if (inWord) words.push_back(word);
    return words;
}

namespace {

int AnswerNumber(const std::string& word) {
    static const std::map<std::string, int> names = {{"ok", ui::vbOK},       {"cancel", ui::vbCancel},
                                                     {"abort", ui::vbAbort}, {"retry", ui::vbRetry},
                                                     {"ignore", ui::vbIgnore}, {"yes", ui::vbYes},
                                                     {"no", ui::vbNo}};
    std::string lower;
    for (char c : word) lower += char(std::tolower((unsigned char)c));
    if (auto it = names.find(lower); it != names.end()) return it->second;
    int n = int(vb::Val(word));
    if (n < 1 || n > 7) throw ScriptError("unknown message-box answer: " + word);
    return n;
}

std::string Rest(const Args& args, size_t from) {
    std::string out;
    for (size_t i = from; i < args.size(); ++i) out += (i > from ? " " : "") + args[i];
    return out;
}

// The words from `from` on as a line that parses back into the same words: a line kept to
// run later (at a yield, in a modal window) must not lose its quotes.
std::string RestQuoted(const Args& args, size_t from) {
    std::string out;
    for (size_t i = from; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (i > from) out += ' ';
        if (!a.empty() && a != "#" && a.find_first_of(" \t\"\\") == std::string::npos) {
            out += a;
            continue;
        }
        out += '"';
        for (char ch : a) {
            if (ch == '"' || ch == '\\') out += '\\';
            out += ch;
        }
        out += '"';
    }
    return out;
}

void Need(const Args& args, size_t count, const char* usage) {
    if (args.size() < count) throw ScriptError(std::string("usage: ") + usage);
}

// The bold cells of a label grid (the highlighted ones) as "index:caption", blank-separated.
std::string BoldCells(const ui::Control& c) {
    auto* g = dynamic_cast<const ui::LabelGrid*>(&c);
    if (!g) throw ScriptError("bold is dumped for label grids only");
    std::string out;
    for (int i = g->FirstIndex(); i < g->FirstIndex() + g->CellCount(); ++i)
        if (g->Cell(i).Bold) out += (out.empty() ? "" : " ") + std::to_string(i) + ":" + g->Cell(i).Caption;
    return out;
}

// The picture a list view shows under its rows, or a picture box's drawing: one operation a line.
std::string PictureOps(const ui::Control& c) {
    if (auto* l = dynamic_cast<const ui::ListView*>(&c)) return ui::Dump(l->Picture());
    if (auto* p = dynamic_cast<const ui::PictureBox*>(&c)) return ui::Dump(p->Ops());
    throw ScriptError("picture is dumped for list views and picture boxes only");
}

// answer font NAME SIZE [bold] [italic] [underline] [strikethrough]
ui::Font FontAnswer(const Args& w) {
    const char* usage = "usage: answer font NAME SIZE [bold] [italic] [underline] [strikethrough]";
    if (w.size() < 4 || vb::Val(w[3]) <= 0) throw ScriptError(usage);
    ui::Font f;
    f.Name = w[2];
    f.Size = vb::Val(w[3]);
    for (size_t i = 4; i < w.size(); ++i) {
        if (w[i] == "bold") f.Bold = true;
        else if (w[i] == "italic") f.Italic = true;
        else if (w[i] == "underline") f.Underline = true;
        else if (w[i] == "strikethrough") f.Strikethrough = true;
        else throw ScriptError(usage);
    }
    return f;
}

// The key code of a key named in a script: F1 to F12, Esc, Enter, the keys that move and edit, a letter.
int KeyCode(const std::string& name) {
    static const std::map<std::string, int> keys = {
        {"esc", ui::vbKeyEscape}, {"enter", ui::vbKeyReturn}, {"pageup", 33}, {"pagedown", 34}, {"end", 35},
        {"home", 36},           {"left", 37},              {"up", 38},     {"right", 39},    {"down", 40},
        {"insert", 45},         {"delete", 46},            {"backspace", ui::vbKeyBack}};
    std::string lower;
    for (char c : name) lower += char(std::tolower((unsigned char)c));
    if (auto it = keys.find(lower); it != keys.end()) return it->second;
    // A letter, pressed with ctrl as a shortcut (ctrl+A).
    if (lower.size() == 1 && lower[0] >= 'a' && lower[0] <= 'z') return lower[0] - 'a' + 'A';
    // A figure, pressed with alt as an access key (alt+1).
    if (lower.size() == 1 && lower[0] >= '0' && lower[0] <= '9') return lower[0];
    if (lower.size() > 1 && lower[0] == 'f' && lower.find_first_not_of("0123456789", 1) == std::string::npos) {
        const int n = std::stoi(lower.substr(1));
        if (n >= 1 && n <= 12) return ui::vbKeyF1 + n - 1;
    }
    throw ScriptError("unknown key " + name + " (F1 to F12, Esc, Enter, Up, Down, Left, Right, PageUp, PageDown, "
                      "Home, End, Insert, Delete, Backspace, A to Z, 0 to 9)");
}

// shift, ctrl and alt after the key, as KeyDown's Shift takes them.
int ShiftState(const Args& w, size_t from) {
    int shift = 0;
    for (size_t i = from; i < w.size(); ++i) {
        std::string lower;
        for (char c : w[i]) lower += char(std::tolower((unsigned char)c));
        if (lower == "shift") shift |= 1;
        else if (lower == "ctrl") shift |= 2;
        else if (lower == "alt") shift |= 4;
        else throw ScriptError("usage: key WINDOW KEY [shift] [ctrl] [alt]");
    }
    return shift;
}

// "dd/mm/yyyy" and "hh:mm[:ss]" as a point on the platform's clock (the time of day read as
// the program reads every time: a plain wall-clock time, no time zone).
std::chrono::system_clock::time_point ClockTime(const std::string& date, const std::string& time) {
    using namespace std::chrono;
    unsigned d = 0, m = 0, h = 0, mi = 0, s = 0;
    int y = 0;
    char tail = 0;
    if (std::sscanf(date.c_str(), "%2u/%2u/%4d%c", &d, &m, &y, &tail) != 3)
        throw ScriptError("usage: clock dd/mm/yyyy [hh:mm[:ss]]");
    const int campi = std::sscanf(time.c_str(), "%2u:%2u:%2u%c", &h, &mi, &s, &tail);
    const year_month_day giorno{year{y}, month{m}, day{d}};
    if (!giorno.ok() || y < 1900 || (campi != 2 && campi != 3) || h > 23 || mi > 59 || s > 59)
        throw ScriptError("not a date and time: " + date + " " + time);
    return sys_days{giorno} + hours{h} + minutes{mi} + seconds{s};
}

// What the control holds, as a `set` line writes it: read before and after a set, and printed
// when the window put another value in place of the one set.
std::string Held(const ui::Control& c) {
    if (auto* d = dynamic_cast<const ui::DatePicker*>(&c)) return vb::FormatData(d->Value());
    if (auto* k = dynamic_cast<const ui::CheckBox*>(&c)) return std::to_string(k->Value());
    if (auto* o = dynamic_cast<const ui::OptionButton*>(&c)) return o->Value() ? "1" : "0";
    if (auto* t = dynamic_cast<const ui::TextBox*>(&c)) return t->Text();
    if (auto* r = dynamic_cast<const ui::RangeControl*>(&c)) return std::to_string(r->Value());
    if (auto* b = dynamic_cast<const ui::ComboBox*>(&c)) return b->Text();
    if (auto* l = dynamic_cast<const ui::ListControl*>(&c)) return l->ListIndex() >= 0 ? l->List(l->ListIndex()) : "";
    return "";
}

// Whether the control now holds the value a `set` gave it, read as the set read it (an item
// named in another case, any figure but 0 ticking a box): a window may turn a box back at
// once (the one wheel that must stay ticked), a list may lack the item, a range holds a
// number at its end, a window moves a date onto a draw's.
bool HoldsValue(const ui::Control& c, const std::string& value) {
    if (auto* d = dynamic_cast<const ui::DatePicker*>(&c)) {
        std::int32_t serial = 0;
        return vb::ParseData(value, serial) && d->Value() == serial;
    }
    if (auto* k = dynamic_cast<const ui::CheckBox*>(&c))
        return k->Value() == (vb::ValTroncato(value, vb::LimiteLng) != 0 ? ui::vbChecked : ui::vbUnchecked);
    if (auto* o = dynamic_cast<const ui::OptionButton*>(&c)) return o->Value();
    if (auto* t = dynamic_cast<const ui::TextBox*>(&c)) return t->Text() == value;
    if (auto* r = dynamic_cast<const ui::RangeControl*>(&c)) return r->Value() == vb::ValTroncato(value, vb::LimiteLng);
    if (auto* l = dynamic_cast<const ui::ListControl*>(&c)) {
        // An item named by its place or its text is held when it is the one chosen; a text no
        // item has, by an editable combo box showing it.
        if (const int n = l->ItemNamed(value); n >= 0) return l->ListIndex() == n;
        auto* b = dynamic_cast<const ui::ComboBox*>(&c);
        return b && b->Text() == value;
    }
    return true;
}

// A caption or tip written between quotes, its own quotes and backslashes escaped as a line
// writes them.
std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (char ch : text) {
        if (ch == '"' || ch == '\\') out += '\\';
        out += ch;
    }
    return out + '"';
}

// "name(index) Kind "caption" enabled|disabled shown|hidden [tip "tooltip"]", one control a line: what a
// scenario needs to name a control, and whether a click on it would reach it.
void DumpControls(const ui::Form& f, std::ostream& out) {
    for (const ui::Control* c : f.Controls()) {
        bool shown = c->Visible();
        for (const ui::Control* p = c->Container(); p && shown; p = p->Container()) shown = p->Visible();
        out << c->Name() << (c->Index() >= 0 ? "(" + std::to_string(c->Index()) + ")" : "") << " "
            << ui::KindName(c->kind()) << " " << Quoted(c->Caption()) << " " << (c->Enabled() ? "enabled" : "disabled")
            << " " << (shown ? "shown" : "hidden");
        // A box without a caption (the wheels beside a picture of their names) is told by its tip.
        if (!c->ToolTipText().empty()) out << " tip " << Quoted(c->ToolTipText());
        out << "\n";
    }
}

} // namespace

namespace {
// The runner in use: a line left for the next yield ("during-yield") may run after the
// runner that read it has gone, when a later script (a test's next call) calculates.
Runner*& Attivo() {
    static Runner* attivo = nullptr;
    return attivo;
}
} // namespace

Runner::~Runner() {
    *alive_ = false;
    if (Attivo() == this) Attivo() = nullptr;
}

Runner::Runner(ui::HeadlessPlatform& platform, std::filesystem::path home)
    : platform_(platform), home_(std::move(home)) {
    Attivo() = this;
    ui::app().SetErrorReporter([this, alive = alive_](const ui::HandlerError& e) {
        if (!*alive) return;
        handlerErrors_.push_back("error " + std::to_string(e.number) + " in " + e.form +
                                 (e.control.empty() ? "" : "." + e.control) + ": " + e.description);
    });
}

void Runner::RunKept(const std::string& line) {
    Runner* r = Attivo();
    if (!r) return;
    std::ostringstream altrove;
    r->RunLine(line, r->out_ ? *r->out_ : altrove);
}

void Runner::SeguiAttiva() {
    const ui::Form* attiva = ui::app().ActiveForm();
    if (!attiva) return;
    std::erase(attive_, attiva->Name());
    attive_.push_back(attiva->Name());
}

// The window a line closed hands the keyboard to the window that owns it, else to the one
// active before it, else to the last one still shown; that window hears its Activate (the
// main window shows the last draw again after an update). A window the line opened keeps
// it; one shown before the line (shown again as its code refreshes it) does not.
void Runner::PassaTastiera(const std::string& chiusa, const std::string& proprietaria,
                           const std::vector<std::string>& mostrate) {
    const ui::Form* attiva = ui::app().ActiveForm();
    const bool aperta = attiva && std::find(mostrate.begin(), mostrate.end(), attiva->Name()) == mostrate.end();
    if (chiusa.empty() || aperta || ui::app().FindLoaded(chiusa)) {
        SeguiAttiva();
        return;
    }
    std::erase(attive_, chiusa);
    const auto mostrata = [](const std::string& nome) {
        ui::Form* f = nome.empty() ? nullptr : ui::app().FindLoaded(nome);
        return f && f->Visible() ? f : nullptr;
    };
    ui::Form* prossima = mostrata(proprietaria);
    for (auto it = attive_.rbegin(); !prossima && it != attive_.rend(); ++it) prossima = mostrata(*it);
    if (!prossima)
        for (ui::Form* f : ui::app().Forms())
            if (f->Loaded() && f->Visible()) prossima = f;
    if (prossima) prossima->UserActivate();
    SeguiAttiva();
}

void Runner::AddCommand(const std::string& name, Command command) { commands_[name] = std::move(command); }

void Runner::CheckGate() const {
    if (!gate_) return;
    if (const std::string why = gate_(); !why.empty()) throw ScriptError(why);
}

ui::Form& Runner::ResolveForm(const std::string& name) {
    CheckGate();
    if (ui::Form* f = ui::app().FindLoaded(name)) return *f;
    if (!ui::app().HasForm(name)) throw ScriptError("no window " + name);
    {
        // Loading runs the window's own start, which may unload it at once or once the
        // program is idle, and a window unloaded goes when the last handler frame ends:
        // the load runs in a frame of its own and the live list says afterwards whether
        // the window stayed, never the reference the load handed back.
        ui::HandlerFrame frame;
        ui::app().OpenForm(name);
    }
    if (ui::Form* f = ui::app().FindLoaded(name)) return *f;
    throw ScriptError("window not loaded: " + name);
}

ui::Control& Runner::ResolveControl(const std::string& ref) {
    auto dot = ref.find('.');
    if (dot == std::string::npos) throw ScriptError("expected window.control: " + ref);
    ui::Form& f = ResolveForm(ref.substr(0, dot));
    std::string name = ref.substr(dot + 1);
    int index = -1;
    if (auto open = name.find('('); open != std::string::npos) {
        if (name.back() != ')') throw ScriptError("bad control index: " + ref);
        index = int(vb::Val(name.substr(open + 1, name.size() - open - 2)));
        name = name.substr(0, open);
    }
    ui::Control* c = f.FindControl(name, index);
    if (!c) throw ScriptError("no control " + ref + " (dump controls " + f.Name() + " lists them)");
    return *c;
}

void Runner::RunLine(const std::string& line, std::ostream& out) {
    struct Uscita {
        Runner& r;
        std::ostream* prima;
        ~Uscita() { r.out_ = prima; }
    } uscita{*this, out_};
    // A window closed hands the keyboard on, as the screen's window manager does (see
    // PassaTastiera).
    struct Passaggio {
        Runner* r = nullptr;
        std::string chiusa, proprietaria;
        std::vector<std::string> mostrate;
        ~Passaggio() {
            if (!r) return;
            // An error in the window's Activate is the window's, reported as any handler's.
            try {
                r->PassaTastiera(chiusa, proprietaria, mostrate);
            } catch (...) {
            }
        }
    } passaggio;
    // Every line, those a modal window runs too: the update's window closes inside them.
    SeguiAttiva();
    if (const ui::Form* attiva = ui::app().ActiveForm()) {
        passaggio.chiusa = attiva->Name();
        if (attiva->Owner()) passaggio.proprietaria = attiva->Owner()->Name();
        for (const ui::Form* f : ui::app().Forms())
            if (f->Loaded() && f->Visible()) passaggio.mostrate.push_back(f->Name());
    }
    passaggio.r = this;
    if (!out_) out_ = &out;
    Args w = SplitWords(line);
    if (w.empty() || w[0][0] == '#') return;
    const std::string cmd = w[0];
    auto refused = [&](bool accepted) {
        if (!accepted) out << "ignored: " << line << "\n";
    };

    if (auto it = commands_.find(cmd); it != commands_.end()) {
        it->second(Args(w.begin() + 1, w.end()), out);
    } else if (cmd == "open") {
        Need(w, 2, "open WINDOW");
        CheckGate();
        // As a menu click would: a window that refuses to open and unloads itself while
        // loading stays alive until this line is done with it.
        ui::HandlerFrame frame;
        ui::Form& f = ui::app().HasForm(w[1]) ? ui::app().OpenForm(w[1]) : ResolveForm(w[1]);
        f.Show();
    } else if (cmd == "close") {
        Need(w, 2, "close WINDOW");
        CheckGate();
        ui::Form* f = ui::app().FindLoaded(w[1]);
        if (!f) throw ScriptError("window not open: " + w[1]);
        ui::HandlerFrame frame;
        refused(f->UserClose());
    } else if (cmd == "set") {
        Need(w, 3, "set WINDOW.CONTROL[(INDEX)] VALUE");
        ui::Control& c = ResolveControl(w[1]);
        // The window stays while the value is read back, whatever its handlers did to it.
        ui::HandlerFrame frame;
        const std::string value = Rest(w, 2);
        const std::string prima = Held(c);
        if (!c.UserFocus() || !c.UserSet(value)) {
            refused(false);
        } else if (c.Parent().Loaded() && !HoldsValue(c, value)) {
            // The old value put back is a refusal; another value in place of the one set is
            // told with what the control holds.
            if (const std::string ora = Held(c); ora == prima) refused(false);
            else out << "moved: " << line << " -> " << ora << "\n";
        }
    } else if (cmd == "type") {
        Need(w, 3, "type WINDOW.CONTROL TEXT");
        ui::Control& c = ResolveControl(w[1]);
        if (auto* t = dynamic_cast<ui::TextBox*>(&c)) {
            refused(t->UserFocus() && t->UserType(Rest(w, 2)));
        } else if (auto* d = dynamic_cast<ui::DatePicker*>(&c)) {
            // Key by key, as on the screen: a date whole goes in at its last figure, a part
            // waits for the picker to be left.
            refused(d->UserFocus() && d->UserType(Rest(w, 2)));
        } else if (auto* cb = dynamic_cast<ui::ComboBox*>(&c); cb && cb->Style != 2) {
            refused(cb->UserFocus() && cb->UserType(Rest(w, 2)));
        } else {
            throw ScriptError("not a text box, an editable combo box or a date picker: " + w[1]);
        }
    } else if (cmd == "click") {
        Need(w, 2, "click WINDOW.CONTROL [ITEM]");
        ui::Control& c = ResolveControl(w[1]);
        // A user's click puts the focus on what it clicks before the click does its work:
        // the control left ends its edit first, and one that refuses its value keeps the focus.
        if (!c.UserFocus()) {
            refused(false);
        } else if (w.size() > 2) {
            int item = int(vb::Val(w[2]));
            if (auto* lv = dynamic_cast<ui::ListView*>(&c)) refused(lv->UserClickItem(item));
            else if (auto* g = dynamic_cast<ui::LabelGrid*>(&c)) refused(g->UserClickCell(item));
            else throw ScriptError("items can be clicked only in lists and grids");
        } else {
            refused(c.UserClick());
        }
    } else if (cmd == "leave") {
        Need(w, 2, "leave WINDOW.CONTROL");
        refused(ResolveControl(w[1]).UserLeave());
    } else if (cmd == "dblclick") {
        Need(w, 2, "dblclick WINDOW.CONTROL");
        ui::Control& c = ResolveControl(w[1]);
        refused(c.UserFocus() && c.UserDblClick());
    } else if (cmd == "wheel") {
        Need(w, 3, "wheel WINDOW.CONTROL DELTA");
        refused(ResolveControl(w[1]).UserMouseWheel(int(vb::Val(w[2]))));
    } else if (cmd == "key") {
        Need(w, 3, "key WINDOW KEY [shift] [ctrl] [alt]");
        const int code = KeyCode(w[2]);
        const int shift = ShiftState(w, 3);
        refused(ui::UserKey(ResolveForm(w[1]), code, shift));
    } else if (cmd == "column") {
        Need(w, 3, "column WINDOW.LISTVIEW N");
        auto* lv = dynamic_cast<ui::ListView*>(&ResolveControl(w[1]));
        if (!lv) throw ScriptError("not a list view: " + w[1]);
        refused(lv->UserClickColumn(int(vb::Val(w[2]))));
    } else if (cmd == "menu") {
        Need(w, 2, "menu WINDOW.MENU");
        auto* m = dynamic_cast<ui::Menu*>(&ResolveControl(w[1]));
        if (!m) throw ScriptError("not a menu entry: " + w[1]);
        refused(m->UserClick());
    } else if (cmd == "answer") {
        Need(w, 3, "answer msgbox|input|open|save|color|font|printer VALUE");
        const std::string& what = w[1];
        std::string value = Rest(w, 2);
        bool cancel = value == "cancel";
        if (what == "msgbox") platform_.AnswerMsgBox(AnswerNumber(value));
        else if (what == "input") platform_.AnswerInputBox(cancel ? "" : value);
        else if (what == "open") platform_.AnswerOpen(cancel ? "" : value);
        else if (what == "save") platform_.AnswerSave(cancel ? "" : value);
        else if (what == "color") platform_.AnswerColor(cancel ? -1 : long(vb::Val(value)));
        else if (what == "printer") platform_.AnswerPrinter(cancel ? 0 : int(vb::Val(value)));
        else if (what == "font") platform_.AnswerFont(cancel ? std::nullopt : std::optional(FontAnswer(w)));
        else throw ScriptError("cannot answer " + what);
    } else if (cmd == "modal") {
        // modal WINDOW: LINE; LINE; ...  runs when the next modal window appears.
        std::string rest = RestQuoted(w, 1);
        auto colon = rest.find(':');
        if (colon == std::string::npos) throw ScriptError("usage: modal WINDOW: LINE; LINE");
        std::string body = rest.substr(colon + 1);
        platform_.OnModal([body](ui::Form&) {
            std::stringstream lines(body);
            std::string one;
            while (std::getline(lines, one, ';')) RunKept(one);
        });
    } else if (cmd == "during-yield") {
        std::string body = RestQuoted(w, 1);
        platform_.DuringYield([body] { RunKept(body); });
    } else if (cmd == "esc") {
        platform_.PressEsc();
    } else if (cmd == "advance") {
        Need(w, 2, "advance MILLISECONDS");
        platform_.Advance(int(vb::Val(w[1])));
    } else if (cmd == "clock") {
        Need(w, 2, "clock dd/mm/yyyy [hh:mm[:ss]]");
        platform_.SetNow(ClockTime(w[1], w.size() > 2 ? w[2] : "00:00"));
    } else if (cmd == "echo") {
        out << Rest(w, 1) << "\n";
    } else if (cmd == "dump") {
        Dump(Args(w.begin() + 1, w.end()), out);
    } else {
        throw ScriptError("unknown command " + cmd);
    }
    for (auto& e : handlerErrors_) out << e << "\n";
    handlerErrors_.clear();
}

void Runner::Dump(const Args& args, std::ostream& out) {
    Need(args, 1, "dump messages|forms|controls WINDOW|file PATH|WINDOW.CONTROL [property]");
    const std::string& what = args[0];
    if (what == "messages") {
        // Only what happened since the last dump of messages.
        const auto& events = platform_.Events();
        for (size_t i = messagesShown_; i < events.size(); ++i)
            if (events[i].kind != "Print") out << events[i].Describe() << "\n";
        messagesShown_ = events.size();
    } else if (what == "printed") {
        // Documents printed since the last dump of printed pages.
        const auto& docs = platform_.Documents();
        for (size_t i = documentsShown_; i < docs.size(); ++i) out << ui::Dump(docs[i]);
        documentsShown_ = docs.size();
    } else if (what == "forms") {
        for (ui::Form* f : ui::app().Forms())
            out << f->Name() << (f->Visible() ? " shown" : " hidden") << " \"" << f->Caption() << "\"\n";
    } else if (what == "controls") {
        Need(args, 2, "dump controls WINDOW");
        DumpControls(ResolveForm(args[1]), out);
    } else if (what == "file") {
        Need(args, 2, "dump file PATH");
        std::ifstream in(home_ / args[1], std::ios::binary);
        if (!in) throw ScriptError("no file " + args[1]);
        std::stringstream ss;
        ss << in.rdbuf();
        out << vb::TextFromFile(ss.str());
        if (!ss.str().empty() && ss.str().back() != '\n') out << "\n";
    } else if (what.find('.') != std::string::npos) {
        ui::Control& c = ResolveControl(what);
        if (args.size() > 1) {
            const std::string& p = args[1];
            if (p == "caption" || p == "text") out << c.Caption() << "\n";
            else if (p == "enabled") out << (c.Enabled() ? "True" : "False") << "\n";
            else if (p == "visible") out << (c.Visible() ? "True" : "False") << "\n";
            else if (p == "forecolor") out << c.ForeColor() << "\n";
            else if (p == "backcolor") out << c.BackColor() << "\n";
            else if (p == "tooltip") out << c.ToolTipText() << "\n";
            else if (p == "bold") out << BoldCells(c) << "\n";
            else if (p == "picture") out << PictureOps(c);
            else if (auto* lista = dynamic_cast<ui::ListView*>(&c); lista && p == "top") out << lista->TopRow << "\n";
            else throw ScriptError("unknown property " + p);
        } else {
            for (auto& line : c.Dump()) out << line << "\n";
        }
    } else {
        throw ScriptError("cannot dump " + what);
    }
}

void Runner::End(const std::function<void()>& fine, std::ostream& out) {
    const size_t prima = platform_.Events().size();
    fine();
    const auto& events = platform_.Events();
    for (size_t i = prima; i < events.size(); ++i)
        if (events[i].kind != "Print") out << events[i].Describe() << "\n";
    messagesShown_ = events.size();
    for (auto& e : handlerErrors_) out << e << "\n";
    handlerErrors_.clear();
}

int Runner::Run(std::istream& script, std::ostream& out) {
    int failed = 0, number = 0;
    std::string line;
    while (std::getline(script, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        try {
            RunLine(line, out);
        } catch (const std::exception& e) {
            out << "error: line " << number << ": " << e.what() << "\n";
            ++failed;
        }
    }
    return failed;
}

} // namespace script

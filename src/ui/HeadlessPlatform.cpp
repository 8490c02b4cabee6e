/*
 * Stands in for the screen and the system: a dialog call takes the next queued reply of its kind
 * or falls back to a default, then logs the request and the outcome as a PlatformEvent. Nothing
 * here waits. Queued user actions run only inside DoEvents, EscPressed and RunModal, on the
 * caller's stack. Time stands still until Advance or SetNow moves it, and Advance alone fires
 * timers.
 */
#include "ui/HeadlessPlatform.h"

#include <sstream>

#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/Help.h"

#include <algorithm>
#include <filesystem>

namespace ui {

std::string PlatformEvent::Describe() const {
    std::string line = kind;
    for (auto& a : args) line += " \"" + a + "\"";
    // An empty answer leaves no arrow, so a cancelled ShowOpen reads like an event that has no
    // answer.
    if (!answer.empty()) line += " -> " + answer;
    return line;
}

int DefaultAnswer(int style) {
    static const std::vector<std::vector<int>> buttons = {
        {vbOK}, {vbOK, vbCancel}, {vbAbort, vbRetry, vbIgnore}, {vbYes, vbNo, vbCancel}, {vbYes, vbNo}, {vbRetry, vbCancel}};
    // The low three bits pick the button set; 6 and 7 have none and fall back to OK alone.
    int set = style & 7;
    if (set >= int(buttons.size())) set = 0;
    int which = (style & 768) / 256;
    const auto& b = buttons[size_t(set)];
    // The default button's position is clamped to the last button. Style 260 (4 + 256) gives set
    // 4, position 1, vbNo; style 516 asks for position 2 of the same two buttons and also gives
    // vbNo.
    return b[size_t(std::min<int>(which, int(b.size()) - 1))];
}

bool SafeUrl(const std::string& url) {
    auto startsWith = [&](const char* p) { return url.rfind(p, 0) == 0; };
    // The cast keeps bytes above 127 from comparing as negative, which would refuse them along
    // with the blanks and control characters.
    for (char c : url)
        if ((unsigned char)c <= ' ' || c == '"' || c == '\'' || c == '`' || c == '\\') return false;
    if (startsWith("mailto:")) {
        auto at = url.find('@');
        // The prefix is 7 characters long, so an @ at position 7 means nothing stands before it;
        // "mailto:a@b" has it at 8.
        return at != std::string::npos && at > 7 && at + 1 < url.size();
    }
    std::string rest;
    if (startsWith("http://")) rest = url.substr(7);
    else if (startsWith("https://")) rest = url.substr(8);
    else return false;
    // The host ends at the first slash, question mark or hash, so an @ later in the address is
    // accepted while one before the host is refused.
    std::string host = rest.substr(0, rest.find_first_of("/?#"));
    return !host.empty() && host.find('@') == std::string::npos;
}

HeadlessPlatform::HeadlessPlatform() : now_(std::chrono::sys_days(std::chrono::year(2026) / 12 / 12) + std::chrono::hours(12)) {}

// Returns false and leaves answer untouched when nothing is queued. A queued empty string still
// counts as an answer, which is how InputBox tells an emptied field from an unscripted one.
bool HeadlessPlatform::TakeAnswer(const std::string& kind, std::string& answer) {
    auto it = answers_.find(kind);
    if (it == answers_.end() || it->second.empty()) return false;
    answer = it->second.front();
    it->second.pop_front();
    return true;
}

void HeadlessPlatform::Record(std::string kind, std::vector<std::string> args, std::string answer) {
    events_.push_back(PlatformEvent{std::move(kind), std::move(args), std::move(answer)});
}

std::vector<PlatformEvent> HeadlessPlatform::EventsOf(const std::string& kind) const {
    std::vector<PlatformEvent> out;
    for (auto& e : events_)
        if (e.kind == kind) out.push_back(e);
    return out;
}

std::size_t HeadlessPlatform::CountOf(const std::string& kind) const {
    return std::size_t(std::count_if(events_.begin(), events_.end(), [&](const PlatformEvent& e) { return e.kind == kind; }));
}

void HeadlessPlatform::ClearEvents() { events_.clear(); }

int HeadlessPlatform::MsgBox(const std::string& prompt, int style, const std::string& title) {
    VerificaNessunaCartellaTenuta("MsgBox \"" + prompt + "\"");
    std::string a;
    // A scripted number is returned as it is, without checking that the style shows such a button.
    int answer = TakeAnswer("MsgBox", a) ? std::stoi(a) : DefaultAnswer(style);
    Record("MsgBox", {prompt, std::to_string(style), title}, std::to_string(answer));
    return answer;
}

std::string HeadlessPlatform::InputBox(const std::string& prompt, const std::string& title,
                                       const std::string& defaultText) {
    VerificaNessunaCartellaTenuta("InputBox \"" + prompt + "\"");
    std::string a;
    if (!TakeAnswer("InputBox", a)) a = defaultText;
    Record("InputBox", {prompt, title, defaultText}, a);
    return a;
}

namespace {
// What the screen's dialog hands back for a name typed in it: the file of that name in the folder
// the dialog shows (the request's folder, else the proposed file's, else the working folder), as a
// full path, as the dialog answers every choice.
std::string NelDialogo(const FileDialogRequest& r, const std::string& risposta) {
    // Empty means cancelled and must stay empty: joined to a folder it would become a path and
    // look like a choice.
    if (risposta.empty()) return risposta;
    namespace fs = std::filesystem;
    fs::path scelto(risposta);
    if (scelto.is_relative()) {
        // With InitDir "/data", "a.txt" becomes "/data/a.txt". When FileName has no folder either,
        // the name stays relative and is placed in the working folder below.
        fs::path cartella = !r.InitDir.empty() ? fs::path(r.InitDir) : fs::path(r.FileName).parent_path();
        scelto = cartella / scelto;
    }
    std::error_code ec;
    const fs::path assoluto = fs::absolute(scelto, ec);
    // Dots are resolved on the text alone, so the file need not exist; if the absolute path cannot
    // be had, the joined one is used.
    return (ec ? scelto : assoluto).lexically_normal().string();
}
} // namespace

std::string HeadlessPlatform::ShowOpen(const FileDialogRequest& r) {
    VerificaNessunaCartellaTenuta("ShowOpen \"" + r.DialogTitle + "\"");
    std::string a;
    TakeAnswer("ShowOpen", a);
    // The event keeps the answer as scripted, while the caller gets the full path.
    Record("ShowOpen", {r.DialogTitle, r.Filter, r.FileName}, a);
    return NelDialogo(r, a);
}

std::string HeadlessPlatform::ShowSave(const FileDialogRequest& r) {
    VerificaNessunaCartellaTenuta("ShowSave \"" + r.DialogTitle + "\"");
    std::string a;
    TakeAnswer("ShowSave", a);
    Record("ShowSave", {r.DialogTitle, r.Filter, r.FileName}, a);
    return NelDialogo(r, a);
}

bool HeadlessPlatform::ShowColor(Color& color) {
    VerificaNessunaCartellaTenuta("ShowColor");
    std::string a;
    // The test on TakeAnswer comes first, so stol never meets the empty string of an unscripted
    // call.
    bool chosen = TakeAnswer("ShowColor", a) && std::stol(a) >= 0;
    if (chosen) color = Color(std::stol(a));
    // Recorded after the assignment: a chosen colour appears both as argument and as answer, and
    // on cancel the argument is the colour proposed.
    Record("ShowColor", {std::to_string(color)}, chosen ? a : "cancel");
    return chosen;
}

namespace {
// "Arial Narrow 9 bold italic": the name, the size and the styles that are set.
std::string DescriviFont(const Font& f) {
    std::ostringstream size;
    size << f.Size;
    return f.Name + " " + size.str() + (f.Bold ? " bold" : "") + (f.Italic ? " italic" : "") +
           (f.Underline ? " underline" : "") + (f.Strikethrough ? " strikethrough" : "");
}
} // namespace

bool HeadlessPlatform::ShowFont(Font& font, const std::string& title) {
    VerificaNessunaCartellaTenuta("ShowFont \"" + title + "\"");
    // Described before font is overwritten, so the event holds both the proposed font and the
    // chosen one.
    const std::string attuale = DescriviFont(font);
    // Unscripted, the dialog is cancelled as every other dialog is.
    std::optional<Font> scelto;
    if (!fontAnswers_.empty()) {
        scelto = fontAnswers_.front();
        fontAnswers_.pop_front();
    }
    if (scelto) font = *scelto;
    Record("ShowFont", {title, attuale}, scelto ? DescriviFont(font) : "cancel");
    return scelto.has_value();
}

bool HeadlessPlatform::ShowPrinter(PrinterDialogRequest& request) {
    VerificaNessunaCartellaTenuta("ShowPrinter");
    std::string a;
    // Unlike the other dialogs, an unscripted printer dialog is accepted, with the copies already
    // in the request. A scripted 3 sets three copies; 0 cancels and leaves the request alone.
    bool chosen = !TakeAnswer("ShowPrinter", a) || std::stoi(a) > 0;
    if (chosen && !a.empty()) request.Copies = std::stoi(a);
    Record("ShowPrinter", {std::to_string(request.Copies)}, chosen ? std::to_string(request.Copies) : "cancel");
    return chosen;
}

void HeadlessPlatform::Print(const PrintDocument& document) {
    documents_.push_back(document);
    Record("Print", {document.Name, std::to_string(document.Pages.size())}, "");
}

Picture HeadlessPlatform::FormImage(Form& form) {
    // No screen: a blank image of the window's size in its background colour.
    Picture p;
    // Fifteen twips make a pixel, as in ScreenWidth: a window of 4800 by 3600 gives 320 by 240.
    // The minimum of 1 keeps the image from being empty.
    p.Width = std::max(1, form.Width() / 15);
    p.Height = std::max(1, form.Height() / 15);
    p.Pixels.assign(size_t(p.Width) * size_t(p.Height), form.BackColor() | 0xFF000000u);
    return p;
}

void HeadlessPlatform::SetClipboardText(const std::string& text) {
    clipboard_ = text;
    Record("Clipboard", {text}, "");
}

void HeadlessPlatform::ShowHelp(const std::string& helpFile, const std::string& topic) {
    // The page the viewer would show, "" for none.
    Record("Help", {helpFile, topic, HelpPage(helpFile, topic)}, "");
}

bool HeadlessPlatform::EscPressed() {
    // A calculation that holds input back between its steps polls Esc alone: there the poll
    // is what lets the test's queued actions in. One that yields has run them already.
    if (!yieldedSinceEsc_) {
        // The queue is emptied before its actions run, so one that queues another neither disturbs
        // this loop nor has the new one run in it.
        auto pending = std::move(yieldActions_);
        yieldActions_.clear();
        for (auto& action : pending) action();
    }
    // One yield covers one poll only: a second poll with no DoEvents between them runs the queued
    // actions itself.
    yieldedSinceEsc_ = false;
    // Read after the actions, so an Esc pressed by one of them is seen by this same poll; reading
    // it also uses it up.
    bool pressed = escPending_;
    escPending_ = false;
    return pressed;
}

void HeadlessPlatform::ForgetEsc() { escPending_ = false; }

void HeadlessPlatform::DoEvents() {
    ++yields_;
    yieldedSinceEsc_ = true;
    // Actions queued by the test run now, as clicks reaching the message loop would.
    auto pending = std::move(yieldActions_);
    yieldActions_.clear();
    for (auto& action : pending) action();
}

void HeadlessPlatform::TimerChanged(Timer& timer) {
    // Due times count on clockMs_, so SetNow never makes a timer due. Reporting an enabled timer
    // again restarts its wait from now. The map holds plain pointers: a timer must be reported
    // disabled before it is destroyed.
    if (timer.TimerEnabled()) timers_[&timer] = TimerState{clockMs_ + timer.Interval()};
    else timers_.erase(&timer);
}

void HeadlessPlatform::Advance(int milliseconds) {
    long long end = clockMs_ + milliseconds;
    // Each pass looks for the earliest due timer afresh, since a handler may start or stop timers.
    // From 0, Advance(1000) with intervals of 300 and 500 fires at 300, 500, 600, 900 and 1000,
    // the end included.
    for (;;) {
        Timer* next = nullptr;
        long long due = end + 1;
        for (auto& [t, s] : timers_)
            if (s.due <= end && s.due < due) {
                due = s.due;
                next = t;
            }
        if (!next) break;
        // The clock stands at the timer's due time while it fires: what its handler reads as
        // now is that moment.
        now_ += std::chrono::milliseconds(due - clockMs_);
        clockMs_ = due;
        // Rescheduled before it fires, so a handler that stops the timer or changes its interval
        // has the last word. The minimum of 1 keeps a zero interval from firing forever at the
        // same moment.
        timers_[next].due = due + std::max(1, next->Interval());
        HandlerFrame frame;
        next->Fire();
    }
    now_ += std::chrono::milliseconds(end - clockMs_);
    clockMs_ = end;
}

bool HeadlessPlatform::OpenUrl(const std::string& url) {
    bool ok = SafeUrl(url);
    // Nothing is opened: the result says only whether the address passes SafeUrl.
    Record("OpenUrl", {url}, ok ? "opened" : "refused");
    return ok;
}

bool HeadlessPlatform::StartProgram(const std::string& program, const std::vector<std::string>& args) {
    std::vector<std::string> all{program};
    all.insert(all.end(), args.begin(), args.end());
    Record("StartProgram", all, startOk_ ? "started" : "failed");
    return startOk_;
}

void HeadlessPlatform::FormShown(Form& form, bool modal) {
    // Kept apart from the events, so ClearEvents does not forget it.
    shown_.push_back(form.Name() + (modal ? " (modal)" : ""));
}

void HeadlessPlatform::FormHidden(Form&) {}
void HeadlessPlatform::FormUnloaded(Form&) {}

void HeadlessPlatform::RunModal(Form& form) {
    VerificaNessunaCartellaTenuta("modal window " + form.Name());
    if (!modalActions_.empty()) {
        auto action = std::move(modalActions_.front());
        // Removed before it runs, so a modal window opened by the action takes the next one in the
        // queue. With none queued, RunModal returns at once.
        modalActions_.pop_front();
        action(form);
    }
}

} // namespace ui

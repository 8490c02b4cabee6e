#pragma once
#include "ui/SoloFinestre.h"
// The platform without a screen: tests and the scenario runner script its answers in
// advance and read back everything the program asked or showed. Unscripted questions
// get the answer a user pressing Enter would give (a message box's default button, an
// input box's proposed text) and dialogs are cancelled.
#include "ui/Platform.h"

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace ui {

// One thing the program did through the platform: kind ("MsgBox", "InputBox", "ShowOpen",
// "ShowSave", "ShowColor", "ShowFont", "ShowPrinter", "Print", "Help", "OpenUrl", "StartProgram",
// "Clipboard"), its arguments and the answer given.
struct PlatformEvent {
    std::string kind;
    std::vector<std::string> args;
    std::string answer;
    std::string Describe() const;
};

class HeadlessPlatform : public Platform {
public:
    HeadlessPlatform();

    // Scripting. Answers queue per kind and are used in order.
    void AnswerMsgBox(int answer) { answers_["MsgBox"].push_back(std::to_string(answer)); }
    void AnswerInputBox(const std::string& text) { answers_["InputBox"].push_back(text); }
    // A path, or "" to cancel.
    void AnswerOpen(const std::string& path) { answers_["ShowOpen"].push_back(path); }
    void AnswerSave(const std::string& path) { answers_["ShowSave"].push_back(path); }
    // A colour, or -1 to cancel.
    void AnswerColor(long color) { answers_["ShowColor"].push_back(std::to_string(color)); }
    // The font chosen in the next font dialog, or nothing to cancel it.
    void AnswerFont(std::optional<Font> font) { fontAnswers_.push_back(std::move(font)); }
    // Copies, or 0 to cancel.
    void AnswerPrinter(int copies) { answers_["ShowPrinter"].push_back(std::to_string(copies)); }
    // Drops the answers no dialog took.
    void ClearAnswers() {
        answers_.clear();
        fontAnswers_.clear();
    }
    // Runs at the next yield, as if the user acted while a calculation was running.
    void DuringYield(std::function<void()> action) { yieldActions_.push_back(std::move(action)); }
    // Runs when the next modal window is shown, to act on it as the user would.
    void OnModal(std::function<void(Form&)> action) { modalActions_.push_back(std::move(action)); }
    void PressEsc() { escPending_ = true; }
    // An Esc pressed that no stop check has seen yet.
    bool EscPending() const { return escPending_; }
    void SetConnected(bool on) { connected_ = on; }
    void SetNow(std::chrono::system_clock::time_point t) { now_ = t; }
    // Moves the clock on and fires the timers that came due, in order.
    void Advance(int milliseconds);
    void SetStartProgramResult(bool ok) { startOk_ = ok; }

    // What happened.
    const std::vector<PlatformEvent>& Events() const { return events_; }
    std::vector<PlatformEvent> EventsOf(const std::string& kind) const;
    // How many of them, without copying them: a long walk asks it after every press.
    std::size_t CountOf(const std::string& kind) const;
    void ClearEvents();
    // Documents printed so far, in order.
    const std::vector<PrintDocument>& Documents() const { return documents_; }
    // Forgets them, so that a long walk keeps only the sheets it still reads.
    void ClearDocuments() { documents_.clear(); }
    int YieldCount() const { return yields_; }
    std::vector<std::string> ShownForms() const { return shown_; }

    // Platform
    int MsgBox(const std::string& prompt, int style, const std::string& title) override;
    std::string InputBox(const std::string& prompt, const std::string& title, const std::string& defaultText) override;
    std::string ShowOpen(const FileDialogRequest& request) override;
    std::string ShowSave(const FileDialogRequest& request) override;
    bool ShowColor(Color& color) override;
    bool ShowFont(Font& font, const std::string& title) override;
    bool ShowPrinter(PrinterDialogRequest& request) override;
    void Print(const PrintDocument& document) override;
    Picture FormImage(Form& form) override;
    void SetClipboardText(const std::string& text) override;
    std::string ClipboardText() override { return clipboard_; }
    void ShowHelp(const std::string& helpFile, const std::string& topic) override;
    void SetScreenMousePointer(int pointer) override { mousePointer_ = pointer; }
    int ScreenMousePointer() const override { return mousePointer_; }
    bool EscPressed() override;
    void ForgetEsc() override;
    void DoEvents() override;
    void TimerChanged(Timer& timer) override;
    bool OpenUrl(const std::string& url) override;
    bool StartProgram(const std::string& program, const std::vector<std::string>& args) override;
    bool Connected() override { return connected_; }
    int ScreenWidth() const override { return 1920 * 15; }
    int ScreenHeight() const override { return 1080 * 15; }
    std::chrono::system_clock::time_point Now() const override { return now_; }
    void FormShown(Form& form, bool modal) override;
    void FormHidden(Form& form) override;
    void FormUnloaded(Form& form) override;
    void RunModal(Form& form) override;
    void FormChanged(Form&) override {}

private:
    bool TakeAnswer(const std::string& kind, std::string& answer);
    void Record(std::string kind, std::vector<std::string> args, std::string answer);

    std::map<std::string, std::deque<std::string>> answers_;
    std::deque<std::optional<Font>> fontAnswers_;
    std::deque<std::function<void()>> yieldActions_;
    std::deque<std::function<void(Form&)>> modalActions_;
    std::vector<PlatformEvent> events_;
    std::vector<PrintDocument> documents_;
    std::string clipboard_;
    int mousePointer_ = 0;
    bool escPending_ = false;
    bool yieldedSinceEsc_ = false;
    bool connected_ = true;
    bool startOk_ = true;
    int yields_ = 0;
    std::chrono::system_clock::time_point now_;
    struct TimerState {
        long long due;
    };
    std::map<Timer*, TimerState> timers_;
    long long clockMs_ = 0;
    std::vector<std::string> shown_;
};

// The answer a user pressing Enter gives to a message box of that style.
int DefaultAnswer(int style);
// Checks an address before it is opened: http, https or mailto, with a host.
bool SafeUrl(const std::string& url);

} // namespace ui

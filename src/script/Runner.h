#pragma once
// The scenario runner: drives the program without a screen from a script of plain
// lines (open a window, set a control, click, answer the next message box, dump a
// list) and writes what it saw as plain text, one item a line. docs/scripting.md
// describes the language.
#include "ui/HeadlessPlatform.h"

#include <filesystem>
#include <functional>
#include <istream>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace ui {
class Control;
class Form;
} // namespace ui

namespace script {

// The words of one script line after the command, quotes removed.
using Args = std::vector<std::string>;

class Runner {
public:
    // The platform must be the one installed in ui::app(); home is the program folder
    // that "dump file" paths are relative to.
    Runner(ui::HeadlessPlatform& platform, std::filesystem::path home);
    ~Runner();
    Runner(const Runner&) = delete;
    Runner& operator=(const Runner&) = delete;

    // Later parts of the program add their own commands ("game", ...).
    using Command = std::function<void(const Args& args, std::ostream& out)>;
    void AddCommand(const std::string& name, Command command);
    // Asked before a line touches a window: a non-empty answer fails the line with it (the
    // program has ended, and no window may come back without it).
    void SetWindowsGate(std::function<std::string()> gate) { gate_ = std::move(gate); }

    // Runs every line; answers the number of failed lines (0 = all went well).
    int Run(std::istream& script, std::ostream& out);
    // Runs one line; throws ScriptError when it cannot.
    void RunLine(const std::string& line, std::ostream& out);
    // The end after the script's last line (fine ends the program, as closing the main window
    // does): the messages and dialogs it shows, and the errors of its handlers, are printed as
    // `dump messages` prints those of a line, since no line is left to ask for them.
    void End(const std::function<void()>& fine, std::ostream& out);

    // "frmRitardi.chkRuota(3)" -> the control; loads a registered single window when needed.
    ui::Control& ResolveControl(const std::string& ref);
    ui::Form& ResolveForm(const std::string& name);

private:
    void Dump(const Args& args, std::ostream& out);
    // A line kept to run later (at a yield, in a modal window) runs on the runner live at
    // that moment, into what that runner last wrote to: the one that kept it may be gone.
    static void RunKept(const std::string& line);
    void CheckGate() const;

    ui::HeadlessPlatform& platform_;
    std::filesystem::path home_;
    std::map<std::string, Command> commands_;
    std::function<std::string()> gate_;
    // False once the runner is gone: a line it kept for a yield or a modal window, and an
    // error reported after its end, are then dropped instead of reaching a dead runner.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    size_t messagesShown_ = 0;
    size_t documentsShown_ = 0;
    std::vector<std::string> handlerErrors_;
    // The output of the outermost line running, where a line left for a yield writes.
    std::ostream* out_ = nullptr;
    // The windows that were active, the latest last: a window closed hands the keyboard back
    // to the one active before it, as the screen's window manager does.
    std::vector<std::string> attive_;
    void SeguiAttiva();
    void PassaTastiera(const std::string& chiusa, const std::string& proprietaria,
                       const std::vector<std::string>& mostrate);
};

struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Splits a line into words; "double quotes" keep blanks, \" and \\ escape inside them. A '#'
// standing alone as a word, outside quotes, opens a comment that runs to the end of the line.
Args SplitWords(const std::string& line);

} // namespace script

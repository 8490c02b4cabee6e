#pragma once
#include "ui/SoloFinestre.h"
// Everything outside the form model: message and input boxes, common dialogs, the
// printer's output, clipboard, help, mouse pointer, keys, yielding, timers, URLs,
// other programs, connection state, screen and clock. Two implementations: the
// headless one for tests and the scenario runner, and the Qt backend.
#include "ui/Canvas.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/Printer.h"

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

class Form;
class Menu;
class Timer;

// What the open and save dialogs are asked and answer (the common dialog's properties).
struct FileDialogRequest {
    std::string DialogTitle;
    std::string Filter;     // "File di testo (*.Txt)|*.Txt|Tutti i file (*.*)|*.*"
    int FilterIndex = 1;
    std::string InitDir;
    std::string FileName;   // proposed name
    std::string DefaultExt;
    int Flags = 0;
};

struct PrinterDialogRequest {
    int Copies = 1;
    int Orientation = 1;
    std::string DeviceName;
};

class Platform : public PrintSink {
public:

    // style = buttons + icon + default button; title never empty here (App fills it).
    virtual int MsgBox(const std::string& prompt, int style, const std::string& title) = 0;
    // "" when the user cancelled, as the original input box answers.
    virtual std::string InputBox(const std::string& prompt, const std::string& title,
                                 const std::string& defaultText) = 0;
    // The chosen file's full path; "" when cancelled.
    virtual std::string ShowOpen(const FileDialogRequest& request) = 0;
    virtual std::string ShowSave(const FileDialogRequest& request) = 0;
    // false when cancelled; color starts at the current colour.
    virtual bool ShowColor(Color& color) = 0;
    // The font dialog with its title; false when cancelled; font starts at the current font
    // and receives the choice (name, size, bold, italic, underline, strikethrough).
    virtual bool ShowFont(Font& font, const std::string& title) = 0;
    // false when cancelled.
    virtual bool ShowPrinter(PrinterDialogRequest& request) = 0;
    // A finished printed document (the printer's EndDoc) comes through PrintSink::Print.
    // The image of a window as it shows now, for printing it.
    virtual Picture FormImage(Form& form) = 0;

    virtual void SetClipboardText(const std::string& text) = 0;
    virtual std::string ClipboardText() = 0;

    // Opens the help file at a topic: a context number ("0" its contents), a window's name
    // or a page with its section (ui/Help.h).
    virtual void ShowHelp(const std::string& helpFile, const std::string& topic) = 0;
    virtual void SetScreenMousePointer(int pointer) = 0;
    virtual int ScreenMousePointer() const = 0;
    // True when Esc is down now (or was pressed since the last ask). Asking lets pending input
    // reach the program first, as a poll of the keyboard does.
    virtual bool EscPressed() = 0;
    // Drops an Esc pressed before now, letting nothing else through: what a calculation does as
    // it starts, so that only a press made while it runs stops it.
    virtual void ForgetEsc() = 0;
    // Lets the message loop process what is pending: clicks, closes, repaints.
    virtual void DoEvents() = 0;
    // A timer was enabled, disabled or got a new interval.
    virtual void TimerChanged(Timer& timer) = 0;

    // http, https and mailto only; false when refused or failed.
    virtual bool OpenUrl(const std::string& url) = 0;
    // Starts a program without waiting; false when it could not start.
    virtual bool StartProgram(const std::string& program, const std::vector<std::string>& args) = 0;
    virtual bool Connected() = 0;

    virtual int ScreenWidth() const = 0;  // twips
    virtual int ScreenHeight() const = 0; // twips
    virtual std::chrono::system_clock::time_point Now() const = 0;

    // Window management hooks; the headless platform only records them.
    virtual void FormShown(Form& form, bool modal) = 0;
    virtual void FormHidden(Form& form) = 0;
    virtual void FormUnloaded(Form& form) = 0;
    // Blocks until the modal form is hidden or unloaded.
    virtual void RunModal(Form& form) = 0;
    virtual void FormChanged(Form& form) = 0;
    // The window's code moved the focus (SetFocus) while the window is shown.
    virtual void FocusChanged(Form& form) { (void)form; }
    // Shows the entries of a menu at the mouse pointer and returns once the user chose one
    // (whose Click has run) or dismissed it. Without a screen there is nothing to show.
    virtual void ShowPopupMenu(Menu& menu) { (void)menu; }
};

// A message box, a question or a dialog waits for the user as long as he takes, so none is shown while
// this program holds a folder for a write (common/Giornale.h): another program writing there meanwhile
// would wait for the answer and then be refused. The hold answers what it holds ("" for nothing).
using CartellaTenuta = std::string (*)();
void ImpostaCartellaTenuta(CartellaTenuta tenuta);
// The check each message box, input box, common dialog and modal window of the platform without a
// screen (the tests, the scenario runner) makes as it opens: one opened inside a hold is a fault of
// the program's code, and ends the program there, naming the dialog and the folder.
void VerificaNessunaCartellaTenuta(std::string_view dialogo);

// Why a print to a file may not write the file named (one of the program's own files, set by
// common/FileDelProgramma.h): the refusal to show, "" when it may. The screen's print dialog asks it
// before its own question.
using RifiutoFileProprio = std::string (*)(const std::string& file);
void ImpostaRifiutoFileProprio(RifiutoFileProprio rifiuto);
std::string RifiutoStampaSuFile(const std::string& file);

// The message box as the windows call it: an empty title gives the program's title.
int MsgBox(const std::string& prompt, int style = 0, const std::string& title = "");
std::string InputBox(const std::string& prompt, const std::string& title = "",
                     const std::string& defaultText = "");
void DoEvents();
// The window's PopupMenu: the entries of a menu as a popup at the mouse pointer.
void PopupMenu(Menu& menu);
// The printer object the windows draw on; its documents go to the platform.
Printer& ThePrinter();
// Prints the window's image on a page of its own, as the print-window command does.
void PrintForm(Form& form);

} // namespace ui

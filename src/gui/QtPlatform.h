#pragma once
// The platform on a real screen with Qt 6 Widgets: dialogs, printing to a printer or a
// PDF file, clipboard, pointer, Esc polling, yielding, timers, addresses, programs,
// and the windows of the forms through the Renderer.
#include "gui/HelpViewer.h"
#include "gui/QtTextMeasurer.h"
#include "gui/Renderer.h"
#include "gui/SegnoFuoco.h"
#include "ui/Platform.h"

#include <QElapsedTimer>
#include <QPointer>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

class QApplication;
class QEventLoop;
class QTimer;
class QTranslator;
class QWidget;

namespace gui {

class InputGate;

class QtPlatform : public ui::Platform {
public:
    // Makes the application object (Qt takes its own options out of argv: read the
    // command line before). argc must outlive the platform.
    QtPlatform(int& argc, char** argv);
    // Uses the application object that already exists.
    QtPlatform();
    ~QtPlatform() override;
    QtPlatform(const QtPlatform&) = delete;
    QtPlatform& operator=(const QtPlatform&) = delete;

    // Runs the event loop until the last form unloads; its exit code.
    int Run();
    Renderer& Windows() { return renderer_; }
    // Printed documents go to this PDF file instead of a printer ("" puts the printer back).
    void SetPdfOutput(const std::string& path) { pdfOutput_ = path; }

    int MsgBox(const std::string& prompt, int style, const std::string& title) override;
    std::string InputBox(const std::string& prompt, const std::string& title, const std::string& defaultText) override;
    std::string ShowOpen(const ui::FileDialogRequest& request) override;
    std::string ShowSave(const ui::FileDialogRequest& request) override;
    bool ShowColor(ui::Color& color) override;
    bool ShowFont(ui::Font& font, const std::string& title) override;
    bool ShowPrinter(ui::PrinterDialogRequest& request) override;
    void Print(const ui::PrintDocument& document) override;
    ui::Picture FormImage(ui::Form& form) override;
    void SetClipboardText(const std::string& text) override;
    std::string ClipboardText() override;
    void ShowHelp(const std::string& helpFile, const std::string& topic) override;
    // The help window, when help has been shown and the window is still open.
    HelpViewer* Help() const { return helpViewer_; }
    void SetScreenMousePointer(int pointer) override;
    int ScreenMousePointer() const override { return pointer_; }
    bool EscPressed() override;
    void ForgetEsc() override;
    void DoEvents() override;
    void TimerChanged(ui::Timer& timer) override;
    bool OpenUrl(const std::string& url) override;
    bool StartProgram(const std::string& program, const std::vector<std::string>& args) override;
    bool Connected() override;
    int ScreenWidth() const override;
    int ScreenHeight() const override;
    std::chrono::system_clock::time_point Now() const override { return std::chrono::system_clock::now(); }
    void FormShown(ui::Form& form, bool modal) override;
    void FormHidden(ui::Form& form) override;
    void FormUnloaded(ui::Form& form) override;
    void RunModal(ui::Form& form) override;
    void FormChanged(ui::Form& form) override;
    void FocusChanged(ui::Form& form) override;
    void ShowPopupMenu(ui::Menu& menu) override;

private:
    void Setup();
    // Lets the event loop run, at most once in a few tens of milliseconds; with
    // holdInput the user's clicks and keys wait until the program yields for real.
    void Pump(bool holdInput);
    QWidget* DialogParent() const;
    std::string AskPdfFile(const std::string& documentName);
    // The file a print to PDF is proposed or given: a new name (NewPdfPath) after the window that
    // prints, else the document, in the folder of the run's last PDF; the first one in the user's
    // documents folder, the home folder where there is none. besideLast keeps the last PDF's folder
    // even where it has gone (a print with no dialog, told when it can't be written there).
    std::string ProposedPdf(const std::string& documentName, bool besideLast = false) const;
    // The file the printer dialog named, for the document of the print it opened: "" when that
    // was printed already, or when the file changed since (the user agreed to lose the file as
    // it stood, not another).
    std::string TakeDialogFile();

    std::unique_ptr<QApplication> ownApp_;
    Renderer renderer_;
    QtTextMeasurer measurer_;
    std::unique_ptr<InputGate> gate_;
    std::unique_ptr<QTranslator> translator_;
    std::unique_ptr<SegnoFuoco> segnoFuoco_; // the ring around the control that has the keyboard
    std::map<ui::Timer*, QTimer*> timers_;
    std::map<ui::Form*, QEventLoop*> modalLoops_;
    QElapsedTimer lastPump_;
    int pointer_ = 0;
    bool overrideCursor_ = false;
    bool running_ = false;
    std::string pdfOutput_;
    // The printer the user chose in the printer dialog: a printer by name, or the file printer.
    std::string printerName_;
    bool printToFile_ = false;
    bool printerChosen_ = false;
    // A file as a print finds it: whether it is there, and when and how long written.
    struct FileState {
        bool Exists = false;
        std::filesystem::file_time_type Time{};
        std::uintmax_t Size = 0;
        bool operator==(const FileState&) const = default;
    };
    static FileState StateOf(const std::string& path);
    struct DialogFile {
        std::string Path;
        FileState State;
    };
    std::optional<DialogFile> dialogFile_;
    // The last PDF file of the run: the next one goes beside it.
    std::string lastPdf_;
    // The help window, one for the program; it goes when the user closes it.
    QPointer<HelpViewer> helpViewer_;
};

} // namespace gui

#pragma once
#include "ui/SoloFinestre.h"
// The application object of the platform layer: the list of loaded forms in load
// order, the form factory, the platform in use, the hook for errors that escape event
// handlers and the control factory for hosted controls. One per process; tests reset it.
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace ui {

class Form;
class Control;
class Platform;

enum class Instancing {
    Single,     // one window, brought back when opened again
    NewPerOpen  // a new window on every open
};

// An error that escaped an event handler, with where it happened.
struct HandlerError {
    std::string form;
    std::string control; // empty for a form event
    int number = 0;      // the runtime error number when the error carried one
    std::string description;
};

// An error with a runtime number, as the windows raise and test them.
class VbError : public std::runtime_error {
public:
    VbError(int number, const std::string& description)
        : std::runtime_error(description), number_(number) {}
    int Number() const { return number_; }
private:
    int number_;
};

class App {
public:
    using FormMaker = std::function<std::unique_ptr<Form>()>;
    using ControlMaker = std::function<std::unique_ptr<Control>(Form& form, const std::string& name)>;

    // The program's title: message boxes without a title show it.
    std::string Title = "Quintara11";

    Platform& platform() const;
    void SetPlatform(Platform* platform) { platform_ = platform; }

    // Form factory
    void RegisterForm(const std::string& name, Instancing instancing, FormMaker maker);
    bool HasForm(const std::string& name) const;
    std::vector<std::string> FormNames() const;
    // The single-instance form of that name, loaded (hidden) when it was not;
    // for a new-per-open form, a new loaded instance. A window that refused to open
    // (unloaded itself while loading) comes back unloaded, alive until the next frame ends.
    Form& OpenForm(const std::string& name);
    // The loaded form of that name, or nullptr.
    Form* FindLoaded(const std::string& name) const;
    // Loaded forms in load order.
    std::vector<Form*> Forms() const;

    // Hosted controls by class identifier ("TidebarLib.TidebarCtl").
    void RegisterControlClass(const std::string& progId, ControlMaker maker);
    bool HasControlClass(const std::string& progId) const { return controlClasses_.count(progId) > 0; }
    // A class not registered yet is looked for in the control library named after the
    // identifier's prefix (see LoadControlLibrary); error 711 when it cannot be had.
    std::unique_ptr<Control> CreateControl(const std::string& progId, Form& form, const std::string& name);

    // Errors that escape a handler go here; without a hook they are written to stderr.
    void SetErrorReporter(std::function<void(const HandlerError&)> reporter) { reporter_ = std::move(reporter); }
    const std::function<void(const HandlerError&)>& ErrorReporter() const { return reporter_; }
    void ReportError(const HandlerError& error);

    // Held around a window's close, with the windows that close with it, until the close is done:
    // the settings layer stores what they store there as one setting. None by default.
    void SetAmbitoChiusura(std::function<std::shared_ptr<void>()> apri) { ambitoChiusura_ = std::move(apri); }
    std::shared_ptr<void> ApriAmbitoChiusura() const { return ambitoChiusura_ ? ambitoChiusura_() : nullptr; }

    // The program's command line without the program's name, as it was started (before
    // any toolkit took its own options out of it); Command() joins it with blanks.
    void SetCommandLine(std::vector<std::string> arguments) { arguments_ = std::move(arguments); }
    const std::vector<std::string>& Arguments() const { return arguments_; }
    std::string Command() const;

    // Takes ownership of a form created outside the factory (tests, dialogs).
    Form& Adopt(std::unique_ptr<Form> form);

    // The window the user works in; activating another deactivates it.
    Form* ActiveForm() const { return active_; }
    void Activated(Form& form);
    // The window a dialog or message box belongs to, so that closing it gives that window the
    // focus back: the shown window whose handler runs innermost (the one that asks), else the
    // active one when shown; nullptr when neither is. The system's own idea of the active
    // window can lag or name another one (the main window, right after a file dialog closes).
    Form* DialogOwner() const;

    // Runs the action once no handler is on the stack any more (at once when none is):
    // a command that must not act under a calculation still yielding waits for it. An
    // action that works on a window names it as its owner: when the window goes before
    // the action's turn (another idle action closed it), the action goes with it.
    void RunWhenIdle(std::function<void()> action, const Form* owner = nullptr);

    // Dispatch bookkeeping, used by Form.
    void EnterHandler() { ++depth_; }
    void LeaveHandler();
    int HandlerDepth() const { return depth_; }
    void FormLoaded(Form& form);
    void FormUnloaded(Form& form);
    void EnterDispatch(Form& form) { dispatching_.push_back(&form); }
    void LeaveDispatch() {
        if (!dispatching_.empty()) dispatching_.pop_back();
    }

    // Drops every form; for tests and the end of the program. Registrations stay.
    void Reset();
    // Forgets every registered window: the factory starts empty (for tests).
    void ForgetFormClasses() { classes_.clear(); }

private:
    void Collect();
    // Loads the shared library of a class identifier's prefix ("TidebarLib" -> libTidebar.so,
    // else libTidebarLib.so) from beside the executable, beside this platform library or the
    // library path, and runs its exported registration function
    //     extern "C" long DllRegisterServer();
    // which registers its classes here and answers 0. True when progId is registered after it.
    bool LoadControlLibrary(const std::string& progId);

    struct FormClass {
        Instancing instancing;
        FormMaker maker;
    };
    Platform* platform_ = nullptr;
    std::map<std::string, FormClass> classes_;
    std::map<std::string, ControlMaker> controlClasses_;
    std::vector<std::unique_ptr<Form>> owned_;   // every live form object
    std::vector<Form*> loaded_;                  // in load order
    std::vector<Form*> unloadedPending_;         // unloaded, destroyed when no handler runs
    std::function<void(const HandlerError&)> reporter_;
    std::function<std::shared_ptr<void>()> ambitoChiusura_;
    struct IdleAction {
        std::function<void()> action;
        const Form* owner;
    };
    std::vector<IdleAction> idleActions_;
    std::vector<std::string> arguments_;
    int depth_ = 0;
    Form* active_ = nullptr;
    std::vector<Form*> dispatching_; // the forms whose handlers are on the stack, innermost last
};

App& app();

// One frame of the message loop around a user action or a handler: windows closed
// inside it are destroyed when the outermost frame ends, never under a running handler.
class HandlerFrame {
public:
    HandlerFrame() { app().EnterHandler(); }
    ~HandlerFrame() { app().LeaveHandler(); }
    HandlerFrame(const HandlerFrame&) = delete;
    HandlerFrame& operator=(const HandlerFrame&) = delete;
};

// The single-instance form of type T, loaded (hidden) when it was not: the way the
// windows touch one another ("frmDati.txtNumEstrazioneFine"). As with OpenForm, a window
// that refused to open comes back unloaded and alive until the next frame ends.
template <class T>
T& form() {
    for (Form* f : app().Forms())
        if (auto* t = dynamic_cast<T*>(f)) return *t;
    auto& made = static_cast<T&>(app().Adopt(std::make_unique<T>()));
    made.Load();
    return made;
}

// Registers window type T under its own name (T::FormName) with the form factory.
template <class T>
void RegisterForm(Instancing instancing) {
    app().RegisterForm(T::FormName, instancing, [] { return std::make_unique<T>(); });
}

// True when a form of type T is loaded; does not load it.
template <class T>
bool isLoaded() {
    for (Form* f : app().Forms())
        if (dynamic_cast<T*>(f)) return true;
    return false;
}

} // namespace ui

/*
 * Keeps the registries, owns the adopted forms and decides when a closed form may be destroyed.
 * Opening a form goes through Adopt, which takes ownership and raises Initialize, and then Load.
 * Unloading only queues the form in unloadedPending_; Collect destroys it once depth_, the count
 * of running handler frames, is back to zero. LeaveHandler drives that moment and then runs the
 * queued idle actions. Control classes come from a registry too, filled on demand from shared
 * libraries.
 */
#include "ui/App.h"

#include "ui/Constants.h"
#include "ui/Control.h"
#include "ui/Form.h"
#include "ui/HandlerErrors.h"
#include "ui/HeadlessPlatform.h"
#include "vb/vb.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iostream>
#include <new>

#include <dlfcn.h>

namespace ui {

// The instance is built on the first call, so code running during static initialisation can
// already register with it.
App& app() {
    static App instance;
    return instance;
}

Platform& App::platform() const {
    if (platform_) return *platform_;
    // Without a backend the program still runs, answering every question with its default.
    static HeadlessPlatform fallback;
    return fallback;
}

// Registering a name again replaces its earlier entry.
void App::RegisterForm(const std::string& name, Instancing instancing, FormMaker maker) {
    classes_[name] = FormClass{instancing, std::move(maker)};
}

bool App::HasForm(const std::string& name) const { return classes_.count(name) > 0; }

std::vector<std::string> App::FormNames() const {
    std::vector<std::string> out;
    for (auto& [name, _] : classes_) out.push_back(name);
    return out;
}

Form& App::OpenForm(const std::string& name) {
    auto it = classes_.find(name);
    if (it == classes_.end()) throw VbError(0, "unknown window " + name);
    if (it->second.instancing == Instancing::Single)
        if (Form* f = FindLoaded(name)) return *f;
    // The form is owned before Load runs, so one that unloads itself while loading can still be
    // found by Collect.
    Form& f = Adopt(it->second.maker());
    f.Load();
    return f;
}

Form* App::FindLoaded(const std::string& name) const {
    for (Form* f : loaded_)
        if (f->Name() == name) return f;
    return nullptr;
}

std::vector<Form*> App::Forms() const { return loaded_; }

void App::RegisterControlClass(const std::string& progId, ControlMaker maker) {
    controlClasses_[progId] = std::move(maker);
}

std::unique_ptr<Control> App::CreateControl(const std::string& progId, Form& form, const std::string& name) {
    auto it = controlClasses_.find(progId);
    // The lookup is repeated because the library adds its classes to the map while it registers.
    if (it == controlClasses_.end() && LoadControlLibrary(progId)) it = controlClasses_.find(progId);
    // The original answered an unregistered class with "Invalid class string".
    if (it == controlClasses_.end()) throw VbError(711, "Invalid class string: " + progId);
    return it->second(form, name);
}

namespace {

// Keeps the final slash, so a file name can be appended directly: "/opt/app/prog" gives
// "/opt/app/". A path without a slash gives an empty string, which the caller skips.
std::string FolderOf(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string ExecutableFolder() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : FolderOf(exe.string());
}

std::string PlatformLibraryFolder() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&app), &info) == 0 || !info.dli_fname) return {};
    return FolderOf(info.dli_fname);
}

} // namespace

bool App::LoadControlLibrary(const std::string& progId) {
    // On Windows the class identifier found its server in the registry; here the server is
    // the shared library named after the identifier's type library, installed with the program.
    std::string prefix = progId.substr(0, progId.find('.'));
    // Without a dot, find returns npos and the prefix is the whole identifier; equal sizes reveal
    // that case.
    if (prefix.empty() || prefix.size() == progId.size()) return false;
    // Only a plain name may become a file name: no path can be smuggled in.
    for (unsigned char ch : prefix)
        if (!std::isalnum(ch) && ch != '_') return false;

    std::vector<std::string> files;
    // "TidebarLib" yields libTidebar.so first, then libTidebarLib.so. The length test keeps a bare
    // "Lib" from yielding "lib.so".
    if (prefix.size() > 3 && prefix.ends_with("Lib")) files.push_back("lib" + prefix.substr(0, prefix.size() - 3) + ".so");
    files.push_back("lib" + prefix + ".so");
    std::vector<std::string> folders{ExecutableFolder(), PlatformLibraryFolder()};

    std::vector<std::string> candidates;
    // Files are the outer loop, so the first file name is tried in both folders and on the library
    // path before the second name gets a turn.
    for (const std::string& file : files) {
        for (const std::string& folder : folders) {
            std::error_code ec;
            if (!folder.empty() && std::filesystem::exists(folder + file, ec)) candidates.push_back(folder + file);
        }
        candidates.push_back(file); // the library path
    }
    for (const std::string& candidate : candidates) {
        void* library = dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!library) continue;
        // The library stays loaded for the rest of the run: its classes and windows live on.
        using Register = long (*)();
        auto registerServer = reinterpret_cast<Register>(dlsym(library, "DllRegisterServer"));
        // A library that loads but does not provide the class does not end the search; the next
        // candidate is tried.
        if (registerServer && registerServer() == 0 && HasControlClass(progId)) return true;
    }
    return false;
}

// Must be called from inside a catch block: the bare throw raises the current exception again to
// sort it by type, and with none active it ends the program. VbError is caught before
// std::exception, its base, or its number would be lost. Types without a number of their own
// report 0.
HandlerError CurrentHandlerError(std::string form, std::string control) {
    HandlerError e{std::move(form), std::move(control), 0, "unknown error"};
    try {
        throw;
    } catch (const VbError& x) {
        e.number = x.Number();
        e.description = x.what();
    } catch (const vb::Overflow&) {
        e.number = 6;
        e.description = "Overflow";
    } catch (const vb::DivisionByZero&) {
        e.number = 11;
        e.description = "Division by zero";
    } catch (const vb::InvalidArgument&) {
        e.number = 5;
        e.description = "Invalid procedure call or argument";
    } catch (const std::bad_alloc&) {
        e.number = 7;
        e.description = "Out of memory";
    } catch (const std::exception& x) {
        e.description = x.what();
    } catch (...) {
    }
    return e;
}

void App::ReportError(const HandlerError& error) {
    if (reporter_) {
        reporter_(error);
        return;
    }
    std::cerr << "Error " << error.number << " in " << error.form
              << (error.control.empty() ? "" : "." + error.control) << ": " << error.description << "\n";
}

std::string App::Command() const {
    std::string out;
    for (const auto& a : arguments_) out += (out.empty() ? "" : " ") + a;
    return out;
}

Form& App::Adopt(std::unique_ptr<Form> form) {
    Form& f = *form;
    owned_.push_back(std::move(form));
    // Raised only after the form is in owned_, so the handler already runs on an owned form.
    f.Raise(f.Initialize);
    return f;
}

void App::RunWhenIdle(std::function<void()> action, const Form* owner) {
    if (depth_ > 0) {
        idleActions_.push_back({std::move(action), owner});
        return;
    }
    // The frame makes windows closed by the action go when it ends, just as for a queued action.
    HandlerFrame frame;
    action();
}

void App::LeaveHandler() {
    if (--depth_ > 0) return;
    // A Reset inside a frame sets the depth to 0, so the frame's own exit would otherwise leave it
    // at -1.
    depth_ = 0;
    Collect();
    // Each action runs in a frame of its own, so what it closes goes before the next one.
    while (!idleActions_.empty()) {
        // The action leaves the queue before it runs, since it may append others or close windows
        // whose actions Collect erases. Actions it adds are queued, because the depth is 1
        // meanwhile, and this same loop runs them afterwards.
        auto action = std::move(idleActions_.front().action);
        idleActions_.erase(idleActions_.begin());
        ++depth_;
        try {
            action();
        } catch (...) {
            ReportError(CurrentHandlerError("", ""));
        }
        if (--depth_ == 0) Collect();
    }
    // The hourglass a handler set lasts only while it runs.
    Platform& p = platform();
    if (p.ScreenMousePointer() != vbDefault) p.SetScreenMousePointer(vbDefault);
}

void App::FormLoaded(Form& form) {
    if (std::find(loaded_.begin(), loaded_.end(), &form) == loaded_.end()) loaded_.push_back(&form);
    // A form loaded again before collection is taken off the pending list, or Collect would
    // destroy it while in use.
    unloadedPending_.erase(std::remove(unloadedPending_.begin(), unloadedPending_.end(), &form),
                           unloadedPending_.end());
}

void App::Activated(Form& form) {
    if (active_ == &form) return;
    Form* previous = active_;
    // Switched before either event is raised, so a handler that activates the same form again
    // returns at once instead of recursing.
    active_ = &form;
    if (previous) previous->Raise(previous->Deactivate);
    form.Raise(form.Activate);
}

Form* App::DialogOwner() const {
    for (auto it = dispatching_.rbegin(); it != dispatching_.rend(); ++it)
        if ((*it)->Loaded() && (*it)->Visible()) return *it;
    return active_ && active_->Loaded() && active_->Visible() ? active_ : nullptr;
}

void App::FormUnloaded(Form& form) {
    if (active_ == &form) active_ = nullptr;
    loaded_.erase(std::remove(loaded_.begin(), loaded_.end(), &form), loaded_.end());
    unloadedPending_.push_back(&form);
    // With no handler running, the form may be destroyed here, so the caller must not touch an
    // owned form afterwards.
    if (depth_ == 0) Collect();
}

void App::Collect() {
    // A window still inside its own Load stays: the caller that loaded it holds it until
    // its load returns, and a later collection takes it.
    std::vector<Form*> keep;
    while (!unloadedPending_.empty()) {
        Form* f = unloadedPending_.back();
        unloadedPending_.pop_back();
        if (f->Opening()) {
            keep.push_back(f);
            continue;
        }
        auto it = std::find_if(owned_.begin(), owned_.end(), [f](auto& p) { return p.get() == f; });
        // A form that is not in owned_ belongs to someone else and is left alone.
        if (it == owned_.end()) continue;
        // Moved out of owned_ before Terminate is called, because that handler may open or close
        // forms and change the vector. The form itself dies at the end of this pass.
        std::unique_ptr<Form> dying = std::move(*it);
        owned_.erase(it);
        std::erase_if(idleActions_, [f](const IdleAction& a) { return a.owner == f; });
        if (dying->Terminate) dying->Terminate();
    }
    // Forms were taken from the back, so reversing keep restores their original order. They are
    // put back only after the loop, which would otherwise never end.
    unloadedPending_.insert(unloadedPending_.end(), keep.rbegin(), keep.rend());
}

void App::Reset() {
    // The lists of plain pointers are emptied before owned_ destroys the forms they point to.
    loaded_.clear();
    unloadedPending_.clear();
    owned_.clear();
    reporter_ = nullptr;
    ambitoChiusura_ = nullptr;
    idleActions_.clear();
    depth_ = 0;
    active_ = nullptr;
    dispatching_.clear();
    platform_ = nullptr;
    arguments_.clear();
    Title = "Quintara11";
}

} // namespace ui

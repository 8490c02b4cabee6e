#pragma once
// How the main window opens the windows of other subsystems by name, and how its
// commands that close windows wait for a calculation that is still yielding.
#include "ui/App.h"

#include <functional>
#include <string>

namespace ui {
class Form;
}

namespace shell {

// Runs one step whose failure must not stop the steps after it, as the routines that
// ignore errors step by step do.
template <class F>
void Ignora(F&& passo) {
    try {
        passo();
    } catch (...) {
    }
}

// Shows the registered window of that name (loaded first when it is not), modal or
// modeless, with its owner; nullptr and nothing shown when no subsystem registered it.
ui::Form* ApriFinestra(const std::string& nome, int modale, ui::Form* proprietario);

// True when a window other than the main one is running a handler: a calculation
// that yields to the message loop, under whose feet no window may be unloaded.
bool CalcoloInCorso(const ui::Form& principale);

// When a calculation is yielding: raises the stop requests, asks the calculating
// windows to close once their calculation has returned, and runs the command when no
// handler runs any more (unless the main window has gone by then); answers true.
// Otherwise does nothing and answers false.
bool RimandaDopoCalcolo(const ui::Form& principale, std::function<void()> comando);

// Paints the loaded windows with the current game's colours, from the last loaded down
// to the second; the first, the main window, is left to its caller.
void RicoloraFinestre();

// While it lives, errors that escape the windows' handlers go to the given function
// instead of the program's error reporter.
class ErroriCatturati {
public:
    explicit ErroriCatturati(std::function<void(const ui::HandlerError&)> cattura);
    ~ErroriCatturati();
    ErroriCatturati(const ErroriCatturati&) = delete;
    ErroriCatturati& operator=(const ErroriCatturati&) = delete;

private:
    std::function<void(const ui::HandlerError&)> precedente_;
};

} // namespace shell

#pragma once
// Whether Qt can open a screen here, told before it tries: without one the toolkit would
// abort the program with a message of its own.
#include <functional>
#include <string>
#include <vector>

namespace gui {

// The program's words when no display is open (the same as "make run" gives).
extern const char* const SuggerimentoSenzaSchermo;

// True when the command line names a Qt platform ("-platform"), QT_QPA_PLATFORM names one,
// or a Wayland or X display named by WAYLAND_DISPLAY or DISPLAY is there to be reached (a
// local X display by its socket, a remote one taken on trust). ambiente reads a variable,
// nullptr when unset.
bool SchermoDisponibile(const std::vector<std::string>& args, const std::function<const char*(const char*)>& ambiente);

} // namespace gui

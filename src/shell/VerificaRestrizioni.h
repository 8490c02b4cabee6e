#pragma once
// The restriction summary: refreshes the restriction state of the current game from
// its settings section and lays out the summary panel of the main window (when it is
// loaded) with one line per active restriction, and the second panel of its status
// bar while the window is in its reduced mode.
namespace shell {

void VerificaRestrizioni();

} // namespace shell

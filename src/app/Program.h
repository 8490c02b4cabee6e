#pragma once
// The program as a whole: its windows registered with the form factory, its start and
// its end. The Qt executable and the scenario runner both start it here.
#include <functional>
#include <string>
#include <vector>

namespace script {
class Runner;
}

namespace quintara {

// Registers every window of the program with the form factory.
void RegisterWindows();

// The start-up procedure: registers the windows, makes the error reporter the handler
// of errors that escape the windows, creates the main window, runs its start-up and
// shows it. args are the command-line arguments without the program's name ("-debug"
// traces the start-up). Returns 0 when the main window is up; otherwise the start
// ended (archives missing, an unexpected failure) and the exit status is returned.
// The ui platform must be set before.
int Main(const std::vector<std::string>& args);

// Called once when the program ends while it runs: after the main window's shutdown
// (status 0) or at the immediate end of the reset (status 0). The windowed program
// quits its event loop with the status.
void OnEnd(std::function<void(int status)> handler);

// Starts the program without a screen for the scenario runner and adds the runner's
// program-specific commands (docs/scripting.md). Returns what Main returned.
int StartHeadless(script::Runner& runner);

// Unloads every window, as the program's end does; after an immediate end nothing runs.
void Shutdown();

} // namespace quintara

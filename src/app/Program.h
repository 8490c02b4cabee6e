#pragma once
// The program as a whole: its windows registered with the form factory, its start and
// its end. The Qt executable and the scenario runner both start it here.
namespace script {
class Runner;
}

namespace quintara {

// Registers every window of the program with the form factory.
void RegisterWindows();
// Starts the program without a screen for the scenario runner, adding the runner's
// program-specific commands.
void StartHeadless(script::Runner& runner);
// Unloads every window, as the program's end does.
void Shutdown();

} // namespace quintara

#pragma once
// Registers the windows of the application shell with the form factory.
namespace shell {

void RegisterShellWindows();

} // namespace shell

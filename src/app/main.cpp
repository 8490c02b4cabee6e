// Quintara11. Until the windowed backend is in place the program starts, registers its
// windows and ends; the scenario runner (quintara-script) drives it without a screen.
#include "app/Program.h"

#include <iostream>

int main() {
    quintara::RegisterWindows();
    std::cout << "Quintara11: the windowed interface is not built yet; "
                 "use quintara-script to drive the program.\n";
    quintara::Shutdown();
    return 0;
}

#include "archive/Windows.h"

#include "ui/App.h"

namespace archive {

void RegisterArchiveWindows() {
    // Each part of the archive windows adds its registrations here.
}

} // namespace archive

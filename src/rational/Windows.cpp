#include "rational/Windows.h"

#include "ui/App.h"

namespace rational {

// The tabulato, book and signal windows register here as they are built.
void RegisterRationalWindows() {}

} // namespace rational

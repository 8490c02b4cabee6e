#include "archive/Windows.h"

#include "archive/frmAggiornamenti.h"
#include "archive/frmInputEstrazioni.h"
#include "ui/App.h"

#include <memory>

namespace archive {

namespace {
template <class T>
void Registra(ui::Instancing instancing) {
    ui::app().RegisterForm(T::FormName, instancing, [] { return std::make_unique<T>(); });
}
} // namespace

void RegisterArchiveWindows() {
    // Each part of the archive windows adds its registrations here.
    Registra<frmInputEstrazioni>(ui::Instancing::Single);
    Registra<frmAggiornamenti>(ui::Instancing::Single);
}

} // namespace archive

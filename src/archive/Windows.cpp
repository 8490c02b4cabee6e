#include "archive/Windows.h"

#include "archive/frmElenco.h"
#include "archive/frmEvidenziaElenco.h"
#include "ui/App.h"

namespace archive {

void RegisterArchiveWindows() {
    // Each part of the archive windows adds its registrations here.
    ui::app().RegisterForm(frmElenco::FormName, ui::Instancing::Single, [] { return std::make_unique<frmElenco>(); });
    ui::app().RegisterForm(frmEvidenziaElenco::FormName, ui::Instancing::Single,
                           [] { return std::make_unique<frmEvidenziaElenco>(); });
}

} // namespace archive

#include "archive/Windows.h"

#include "archive/frmDecCadFig.h"
#include "archive/frmGraficoSomme.h"
#include "archive/frmSommeDistanze.h"
#include "archive/frmSommeDistanzeMeltrani.h"
#include "ui/App.h"

#include <memory>

namespace archive {

void RegisterArchiveWindows() {
    // Each part of the archive windows adds its registrations here.
    ui::app().RegisterForm(frmSommeDistanze::FormName, ui::Instancing::Single,
                           [] { return std::make_unique<frmSommeDistanze>(); });
    ui::app().RegisterForm(frmSommeDistanzeMeltrani::FormName, ui::Instancing::Single,
                           [] { return std::make_unique<frmSommeDistanzeMeltrani>(); });
    ui::app().RegisterForm(frmDecCadFig::FormName, ui::Instancing::Single,
                           [] { return std::make_unique<frmDecCadFig>(); });
    ui::app().RegisterForm(frmGraficoSomme::FormName, ui::Instancing::Single,
                           [] { return std::make_unique<frmGraficoSomme>(); });
}

} // namespace archive

#include "common/Windows.h"

#include "common/Context.h"
#include "common/frmDati.h"
#include "common/frmElaborazioni.h"
#include "common/frmFormazioniParticolari.h"
#include "common/frmFormazioniParticolariRitFre.h"
#include "common/frmStoppaElaborazioni.h"
#include "ui/App.h"

namespace common {

namespace {

template <class T>
void Registra() {
    ui::app().RegisterForm(T::FormName, ui::Instancing::Single, [] { return std::make_unique<T>(); });
}

} // namespace

void RegisterCommonWindows() {
    Registra<frmDati>();
    Registra<frmStoppaElaborazioni>();
    Registra<frmElaborazioni>();
    Registra<frmFormazioniParticolari>();
    Registra<frmFormazioniParticolariRitFre>();
    ctx().AggiornaPannelloDati = frmDati::SeguiUltimaEstrazione;
}

} // namespace common

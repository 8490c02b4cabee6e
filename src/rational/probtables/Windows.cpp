// The windows of this folder, registered with the form factory.
#include "ui/Registro.h"

#include "rational/probtables/frmRicerca9_18_27.h"
#include "rational/probtables/frmRicerca9_18_27Super.h"
#include "rational/probtables/frmRicerca9_18_27_Comparativa.h"

namespace rational::probtables {

QUINTARA_FINESTRE {
    ui::RegisterForm<frmRicerca9_18_27>(ui::Instancing::Single);
    ui::RegisterForm<frmRicerca9_18_27Super>(ui::Instancing::Single);
    ui::RegisterForm<frmRicerca9_18_27_Comparativa>(ui::Instancing::Single);
}

} // namespace rational::probtables

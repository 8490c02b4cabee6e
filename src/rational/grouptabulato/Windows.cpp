// The windows of this folder, registered with the form factory.
#include "ui/Registro.h"

#include "rational/grouptabulato/frmDecCadFigRazionale.h"
#include "rational/grouptabulato/frmDecCadFigSestine.h"

namespace rational {

QUINTARA_FINESTRE {
    ui::RegisterForm<grouptabulato::frmDecCadFigRazionale>(ui::Instancing::Single);
    ui::RegisterForm<grouptabulato::frmDecCadFigSestine>(ui::Instancing::Single);
}

} // namespace rational

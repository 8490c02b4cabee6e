// The windows of this folder, registered with the form factory.
#include "ui/Registro.h"

#include "rational/grouptabulato/frmDecCadFigRazionale.h"
#include "rational/grouptabulato/frmDecCadFigSestine.h"
#include "rational/grouptabulato/frmDecCadFigSestineTutte.h"
#include "rational/grouptabulato/frmEvoluzione.h"
#include "rational/grouptabulato/frmSfaldamenti.h"

namespace rational {

QUINTARA_FINESTRE {
    ui::RegisterForm<tabulatogruppi::frmDecCadFigSestineTutte>(ui::Instancing::Single);
    ui::RegisterForm<tabulatogruppi::frmEvoluzione>(ui::Instancing::NewPerOpen);
    ui::RegisterForm<tabulatogruppi::frmProbabiliDecCadFigure>(ui::Instancing::NewPerOpen);
    ui::RegisterForm<tabulatogruppi::frmNumeriSfaldati>(ui::Instancing::Single);
    ui::RegisterForm<grouptabulato::frmDecCadFigRazionale>(ui::Instancing::Single);
    ui::RegisterForm<grouptabulato::frmDecCadFigSestine>(ui::Instancing::Single);
}

} // namespace rational

// The windows of this folder, registered with the form factory.
#include "ui/Registro.h"

#include "stats/charts/frmFinestraEstrazionale.h"
#include "stats/charts/frmGrafico.h"
#include "stats/charts/frmGrafico10eLotto.h"
#include "stats/charts/frmGraficoSuper.h"
#include "stats/charts/frmTessardi.h"

namespace stats {

// Each window type has one line here, all with single instancing. A new window of this folder
// needs its header included above and its own RegisterForm line, or the factory does not learn of
// it here.
QUINTARA_FINESTRE {
    ui::RegisterForm<frmGrafico>(ui::Instancing::Single);
    ui::RegisterForm<frmGraficoSuper>(ui::Instancing::Single);
    ui::RegisterForm<frmGrafico10eLotto>(ui::Instancing::Single);
    ui::RegisterForm<frmFinestraEstrazionale>(ui::Instancing::Single);
    ui::RegisterForm<frmTessardi>(ui::Instancing::Single);
}

} // namespace stats

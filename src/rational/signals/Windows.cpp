#include "rational/signals/FinestraCinquina.h"
#include "ui/Registro.h"

QUINTARA_FINESTRE {
    using namespace rational::segnali;
    ui::RegisterForm<frmStatisticaCinquina>(ui::Instancing::Single);
    ui::RegisterForm<frmStatisticaCinquinaBis>(ui::Instancing::Single);
    ui::RegisterForm<frmStatisticaCinquinaDecine>(ui::Instancing::Single);
}

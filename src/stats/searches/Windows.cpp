// The windows of this folder, registered with the form factory.
#include "ui/Registro.h"

#include "stats/searches/frmGeneraTabellaRicercaNumeri.h"
#include "stats/searches/frmRicNumeriRuoteDistinte.h"
#include "stats/searches/frmRicercaNumeriAmpia.h"
#include "stats/searches/frmRicercaNumeriPravello.h"
#include "stats/searches/frmTerzineAmbo.h"

namespace stats {

// The number search is registered NewPerOpen and the other four windows Single. Code that opens a
// form by name relies on this: the number search's table button passes
// frmGeneraTabellaRicercaNumeri::FormName to OpenForm and casts the result to that class.
QUINTARA_FINESTRE {
    ui::RegisterForm<frmRicercaNumeriAmpia>(ui::Instancing::NewPerOpen);
    ui::RegisterForm<frmRicNumeriRuoteDistinte>(ui::Instancing::Single);
    ui::RegisterForm<frmGeneraTabellaRicercaNumeri>(ui::Instancing::Single);
    ui::RegisterForm<frmTerzineAmbo>(ui::Instancing::Single);
    ui::RegisterForm<frmRicercaNumeriPravello>(ui::Instancing::Single);
}

} // namespace stats

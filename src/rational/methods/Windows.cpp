/*
 * Registers the windows of the rational forecasting methods, each with Single instancing. The
 * check popup frmVerificaColpi is among them because the forecast window asks for it by type
 * through ui::form instead of creating it.
 */
#include "rational/methods/FinestraDirettrici.h"
#include "rational/methods/FinestraGruppiEstrazione.h"
#include "rational/methods/frmAmbiPosizione.h"
#include "rational/methods/frmExcelPrevisione.h"
#include "rational/methods/frmGruppiFormazione.h"
#include "rational/methods/frmGruppiFormazioneNew.h"
#include "ui/Registro.h"

// The using directive stays inside this body, so the namespace's names do not spread to the rest
// of the file.
QUINTARA_FINESTRE {
    using namespace rational::metodi;
    ui::RegisterForm<frmExcelPrevisione>(ui::Instancing::Single);
    ui::RegisterForm<frmVerificaColpi>(ui::Instancing::Single);
    ui::RegisterForm<frmDirettrici>(ui::Instancing::Single);
    ui::RegisterForm<frmDirettriciSestine>(ui::Instancing::Single);
    ui::RegisterForm<frmGruppiFormazione>(ui::Instancing::Single);
    ui::RegisterForm<frmGruppiFormazioneNew>(ui::Instancing::Single);
    ui::RegisterForm<frmGruppiFormazione2>(ui::Instancing::Single);
    ui::RegisterForm<frmGruppiFormazione3>(ui::Instancing::Single);
    ui::RegisterForm<frmAmbiPosizione>(ui::Instancing::Single);
}

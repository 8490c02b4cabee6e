/*
 * Registers the seven windows of the signals group with the ui registry, each with Single
 * instancing.
 */
#include "rational/signals/FinestraCinquina.h"
#include "rational/signals/frmSestineLumiraCompleteTutte.h"
#include "rational/signals/frmRicapitoloTabulati.h"
#include "rational/signals/frmRiepilogoPR.h"
#include "rational/signals/frmVerificaSegnalazioni.h"
#include "ui/Registro.h"

// RegisterForm takes the class as a template argument, so the header of a window added here must
// be included above as well.
QUINTARA_FINESTRE {
    using namespace rational::segnali;
    ui::RegisterForm<frmStatisticaCinquina>(ui::Instancing::Single);
    ui::RegisterForm<frmStatisticaCinquinaBis>(ui::Instancing::Single);
    ui::RegisterForm<frmStatisticaCinquinaDecine>(ui::Instancing::Single);
    ui::RegisterForm<frmVerificaSegnalazioni>(ui::Instancing::Single);
    ui::RegisterForm<frmSestineLumiraCompleteTutte>(ui::Instancing::Single);
    ui::RegisterForm<frmRiepilogoPR>(ui::Instancing::Single);
    ui::RegisterForm<frmRicapitoloTabulati>(ui::Instancing::Single);
}

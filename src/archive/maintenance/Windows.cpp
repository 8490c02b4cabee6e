// The windows of this folder, registered with the form factory.
#include "ui/Registro.h"

#include "archive/maintenance/frmAggiornaInternet.h"
#include "archive/maintenance/frmAggiornaSuperInternet.h"
#include "archive/maintenance/frmAggiornamenti.h"
#include "archive/maintenance/frmAggiornamentiSuper.h"
#include "archive/maintenance/frmConversioni.h"
#include "archive/maintenance/frmEsportazione.h"
#include "archive/maintenance/frmEsportazioneSuper.h"
#include "archive/maintenance/frmInputEstrazioni.h"
#include "archive/maintenance/frmInputEstrazioniSuperEnalotto.h"

namespace archive {

// Registers nine form classes with the ui form factory, each under Instancing::Single. Four tasks
// come as a pair of classes, one for Lotto and one for SuperEnalotto: typing draws, updating from
// a file, updating over the internet and exporting; the conversion window stands alone. A further
// window needs its header included above and its own RegisterForm call in this block.
QUINTARA_FINESTRE {
    ui::RegisterForm<frmInputEstrazioni>(ui::Instancing::Single);
    ui::RegisterForm<frmInputEstrazioniSuperEnalotto>(ui::Instancing::Single);
    ui::RegisterForm<frmAggiornamenti>(ui::Instancing::Single);
    ui::RegisterForm<frmAggiornamentiSuper>(ui::Instancing::Single);
    ui::RegisterForm<frmAggiornaInternet>(ui::Instancing::Single);
    ui::RegisterForm<frmAggiornaSuperInternet>(ui::Instancing::Single);
    ui::RegisterForm<frmEsportazione>(ui::Instancing::Single);
    ui::RegisterForm<frmEsportazioneSuper>(ui::Instancing::Single);
    ui::RegisterForm<frmConversioni>(ui::Instancing::Single);
}

} // namespace archive

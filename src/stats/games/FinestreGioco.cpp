#include "stats/games/FinestreGioco.h"

#include "bets/wagers/GiocaNumeri.h"
#include "bets/wagers/frmGiocateSuper.h"
#include "common/Context.h"
#include "common/modSettaggi.h"
#include "ui/App.h"
#include "ui/Constants.h"

namespace stats {

ArchivioGioco ArchivioCorrente(Gioco gioco, TipoSuper parte) {
    ArchivioGioco a;
    a.Tipo = gioco;
    a.Parte = parte;
    if (gioco == Gioco::SuperEnalotto)
        a.Super = common::ctx().SuperEnalotto.Tutti();
    else
        a.Lotto = common::ctx().Estrazioni.Tutti();
    a.Filtro = common::FiltroCorrente();
    return a;
}

void MostraGiocateGioco(Gioco gioco) {
    if (gioco == Gioco::DieciELotto) {
        bets::MostraGiocate10eLotto();
        return;
    }
    ui::form<bets::frmGiocateSuper>().Show(ui::vbModeless, nullptr);
}

} // namespace stats

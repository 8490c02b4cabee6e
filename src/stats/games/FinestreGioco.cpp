/*
 * Small services shared by the statistics windows: they bundle the loaded draws with the
 * restrictions, open the bet window, and write reports and number lists. They keep no state of
 * their own and take the archives from common::ctx() at each call.
 */
#include "stats/games/FinestreGioco.h"

#include "bets/wagers/GiocaNumeri.h"
#include "bets/wagers/frmGiocateSuper.h"
#include "common/Context.h"
#include "common/ElencoNumeriDat.h"
#include "common/Giornale.h"
#include "common/RapportoTesto.h"
#include "common/modSettaggi.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Platform.h"
#include "vb/vb.h"

namespace stats {

ArchivioGioco ArchivioCorrente(Gioco gioco, TipoSuper parte) {
    ArchivioGioco a;
    a.Tipo = gioco;
    a.Parte = parte;
    // Only the records of the chosen game are set; the other member stays at its default, so a
    // reader has to go by Tipo.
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
    // Reached for any game but the 10eLotto.
    ui::form<bets::frmGiocateSuper>().Show(ui::vbModeless, nullptr);
}

// The comparison is exact: other capitals or a trailing blank already give the empty prefix.
std::string PrefissoEstrazioniValide(const std::string& tipo) {
    if (tipo == "Sestina") return "Estrazioni valide per la ricerca della Sestina: ";
    if (tipo == "Jolly") return "Estrazioni valide per la ricerca del Jolly: ";
    if (tipo == "Superstar") return "Estrazioni valide per la ricerca del Superstar: ";
    return {};
}

void SalvaRapporto(bool vuoto, const std::string& nome, const std::function<std::vector<std::string>()>& righe) {
    const std::string file = common::ChiediFileRapporto(vuoto, nome);
    if (!file.empty()) common::ScriviRapporto(file, righe());
}

void ConsegnaNumeri(std::string_view file, std::vector<std::string> date, const std::vector<int>& numeri) {
    common::ElencoNumeriDat elenco;
    elenco.Date = std::move(date);
    // The list has 30 entries whatever the input: 12 numbers are followed by 18 zeros, and a 31st
    // number is dropped.
    for (std::size_t i = 0; i < 30; ++i) elenco.Numeri.push_back(i < numeri.size() ? numeri[i] : 0);
    if (!common::ScriviElencoNumeri(file, elenco))
        ui::MsgBox(common::MessaggioNonScritto("Impossibile scrivere il file", common::PercorsoFile(file)), ui::vbCritical,
                   "Errore");
}

} // namespace stats

/*
 * Checks the bets of one game against one draw and brings the results of three different checkers
 * into one row type. The SuperEnalotto and the 10eLotto return early with rows only, while the
 * Lotto also yields a grand total and a list of failed bets.
 */
#include "common/SoloCalcolo.h"
#include "bets/wagers/VerificaBollette.h"

#include "common/Selezione.h"

namespace bets {

EsitoVerificaBollette VerificaBollette(const ParametriVerifica& p) {
    EsitoVerificaBollette esito;
    if (p.Gioco == common::GiocoSuperEnalotto) {
        for (std::size_t i = 0; i < p.Super.size(); ++i) {
            // An empty description means nothing was won, so the bet gets no row. Bet numbers
            // count from 1.
            std::string d = DescrizioneVincita(p.Super[i], p.NumeriSuper);
            if (!d.empty()) esito.Righe.push_back({static_cast<std::int32_t>(i + 1), 0, Importo(), std::move(d)});
        }
        return esito;
    }
    if (p.Gioco == common::Gioco10eLotto) {
        for (RigaVincita10eLotto& r : VerificaGiocate10eLotto(p.DieciELotto, p.Numeri10eLotto))
            esito.Righe.push_back({r.Giocata, 0, r.Vincita, std::move(r.Punti)});
        return esito;
    }
    EsitoVerifica lotto;
    for (std::size_t i = 0; i < p.Lotto.size(); ++i) {
        const auto r = static_cast<std::int32_t>(i + 1);
        // VerificaGiocata appends to lotto as it goes and may throw midway, so the state before
        // each bet is kept for undoing.
        const std::size_t righe = lotto.Righe.size();
        const Importo totale = lotto.Totale;
        try {
            VerificaGiocata(p.Lotto[i], r, p.Estrazione, p.Premi, lotto);
        } catch (...) {
            // The failed bet leaves no half rows; the window asks whether to go on.
            lotto.Righe.resize(righe);
            lotto.Totale = totale;
            // Lotto rows are later copied one for one, so this row count is also a position in
            // esito.Righe: if bets 1 and 2 gave 3 rows and bet 3 fails, its Righe is 3.
            esito.Guasti.push_back({r, righe, totale, std::current_exception()});
        }
    }
    for (RigaVincita& r : lotto.Righe)
        esito.Righe.push_back({r.Giocata, r.Ruota, r.Vincita, std::move(r.Descrizione), r.Totale, r.Nota});
    esito.Totale = lotto.Totale;
    return esito;
}

} // namespace bets

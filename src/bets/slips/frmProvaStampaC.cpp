/*
 * Calibrates the Lotto slip: the constructor binds seven measures to their spinners and labels,
 * and the test print puts dots on the number, wheel, amount and position boxes. StampaProva lays
 * the boxes out first, because the dots that follow take their places from the shared context.
 * Through riga the caller learns which step was reached.
 */
#include "bets/slips/frmProvaStampaC.h"

#include "bets/slips/modStampaSchedinaC.h"
#include "common/Context.h"

namespace bets {

frmProvaStampaC::frmProvaStampaC() : CalibrazioneSchedina(FormName, Schedina::C, 7030) {
    SetCaption("Calibrazione stampa schedina Lotto");
    SetClientSize(9228, 7908);
    Image1.Stretch = true;
    Spinner(Misura::MargineSup, UpDownMargineSuperiore, lblMargineSup, 200, 1500, 1467);
    Spinner(Misura::MargineSx, UpDownMargineSinistro, lblMargineSin, 200, 2000, 281);
    Spinner(Misura::MargineSxGiocate, UpDownMargineSinistroGiocata, lblMargineGiocate, 200, 2000, 1074);
    Spinner(Misura::MargineSupGiocate, UpDownMargineSuperioreGiocata, lblMargineSupGiocata, 200, 10000, 5500);
    Spinner(Misura::Raggio, UpDownRaggio, lblLarghezzaPunto, 10, 75, 45, 5);
    Spinner(Misura::DistanzaVert, UpDownDistanzaVerticale, lblDistanzaVerticale, 200, 700, 280);
    Spinner(Misura::DistanzaOrizz, UpDownDistanzaOrizzontale, lblDistanzaOrizzontale, 200, 2000, 257);
    Collega({txtAltezzaScheda, txtLarghezzaScheda, lblLarghezzaPunto, Picture1, cmdReimposta, cmdOk, cmdProva,
             cmdHelp, cmdEsci});
}

void frmProvaStampaC::StampaProva(int& riga) {
    const auto& c = common::ctx();
    riga = 15;
    ImpostaSchedinaLotto();
    riga = 16;
    for (int n = 1; n <= 90; ++n) StampaPuntoNumero(n);
    riga = 17;
    for (int w = 0; w <= 11; ++w) StampaPuntoRuota(w);
    riga = 18;
    // Seven rows of thirteen amount boxes make 91 dots; rows count from 1, columns from 0.
    for (std::size_t r = 1; r <= 7; ++r)
        for (std::size_t j = 0; j <= 12; ++j) StampaPunto(c.CaselleImporti[r][j].X, c.CaselleImporti[r][j].Y);
    riga = 19;
    for (std::size_t k = 1; k <= 5; ++k) StampaPunto(c.CasellePosizioni[k].X, c.CasellePosizioni[k].Y);
}

} // namespace bets

/*
 * Calibrates the second 10eLotto slip: six measures are bound to controls, and the test print
 * marks five panels of ninety numbers and six amount boxes, 456 dots in all. The layout call comes
 * first because the amount places are read straight from the shared context.
 */
#include "bets/slips/frmProvaStampaG.h"

#include "bets/slips/modStampaSchedinaG.h"
#include "common/Context.h"

namespace bets {

frmProvaStampaG::frmProvaStampaG() : CalibrazioneSchedina(FormName, Schedina::G, 17010) {
    SetCaption("Calibrazione stampa schedina 10eLotto (2)");
    SetClientSize(9240, 7908);
    Image1.Stretch = true;
    Spinner(Misura::MargineSup, UpDownMargineSuperiore, lblMargineSuperiore, 300, 2500, 924);
    Spinner(Misura::MargineSx, UpDownMargineSinistro, lblMargineSinistro, 200, 2500, 930);
    Spinner(Misura::DistanzaPannelli, UpDownDistanzaPannelli, lblDistanzaPannelli, 500, 3000, 1728);
    Spinner(Misura::Raggio, UpDownRaggio, lblLarghezzaPunto, 10, 75, 40, 5);
    Spinner(Misura::DistanzaVert, UpDownDistanzaVerticale, lblDistanzaVerticale, 100, 400, 281);
    Spinner(Misura::DistanzaOrizz, UpDownDIstanzaOrizzontale, lblDistanzaOrizzontale, 100, 400, 284);
    Collega({txtAltezzaScheda, txtLarghezzaScheda, lblLarghezzaPunto, Picture1, cmdReimposta, cmdOk, cmdProva,
             cmdHelp, cmdEsci});
}

void frmProvaStampaG::StampaProva(int& riga) {
    const auto& c = common::ctx();
    riga = 15;
    ImpostaSchedina10eLotto2();
    riga = 16;
    for (int p = 0; p <= 4; ++p)
        for (int n = 1; n <= 90; ++n) StampaNumero10eLotto2(n, p);
    // Still part of step 16: an exception here leaves riga at the same number as one among the
    // panels.
    for (std::size_t k = 1; k <= 6; ++k) StampaPunto(c.CaselleImporti[k][0].X, c.CaselleImporti[k][0].Y);
}

} // namespace bets

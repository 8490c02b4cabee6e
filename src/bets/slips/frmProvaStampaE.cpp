/*
 * Calibrates the first SuperEnalotto slip: six measures are bound to controls, and the test print
 * covers six panels of ninety numbers, 540 dots. ImpostaSchedinaSuperenalotto runs before the
 * first dot.
 */
#include "bets/slips/frmProvaStampaE.h"

#include "bets/slips/modStampaSchedinaE.h"

namespace bets {

// The two stake margins are not bound: the defaults table holds 0 for both on layout E. The
// distance between panels takes their place.
frmProvaStampaE::frmProvaStampaE() : CalibrazioneSchedina(FormName, Schedina::E, 27010) {
    SetCaption("Calibrazione stampa schedina SuperEnalotto (1)");
    SetClientSize(9240, 7908);
    Image1.Stretch = true;
    Spinner(Misura::MargineSup, UpDownMargineSuperiore, lblMargineSup, 1000, 3000, 1672);
    Spinner(Misura::MargineSx, UpDownMargineSinistro, lblMargineSinistro, 200, 2000, 508);
    Spinner(Misura::DistanzaPannelli, UpDownDistanzaPannelli, lblDistanzaPannelli, 500, 3000, 1398);
    Spinner(Misura::Raggio, UpDownRaggio, lblLarghezzaPunto, 10, 75, 40, 5);
    Spinner(Misura::DistanzaVert, UpDownDistanzaVerticale, lblDistanzaVerticale, 100, 400, 200);
    Spinner(Misura::DistanzaOrizz, UpDownDIstanzaOrizzontale, lblDistanzaOrizzontale, 100, 400, 284);
    Collega({txtAltezzaScheda, txtLarghezzaScheda, lblLarghezzaPunto, Picture1, cmdReimposta, cmdOk, cmdProva,
             cmdHelp, cmdEsci});
}

void frmProvaStampaE::StampaProva(int& riga) {
    riga = 15;
    ImpostaSchedinaSuperenalotto();
    riga = 16;
    // The sixth panel is the SuperStar grid, further down than the panel pitch alone.
    for (int p = 0; p <= 5; ++p)
        for (int n = 1; n <= 90; ++n) StampaNumeroSuperenalotto(n, p, p == 5);
}

} // namespace bets

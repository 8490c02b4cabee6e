/*
 * Calibrates the second SuperEnalotto slip: six measures are bound to controls, and the test print
 * makes 360 dots, two panels of ninety numbers printed once as numbers and once as SuperStar. The
 * boxes of panel 0 are laid out first, since both passes derive their places from them.
 */
#include "bets/slips/frmProvaStampaF.h"

#include "bets/slips/modStampaSChedinaF.h"

namespace bets {

frmProvaStampaF::frmProvaStampaF() : CalibrazioneSchedina(FormName, Schedina::F, 27010) {
    SetCaption("Calibrazione stampa schedina SuperEnalotto (2)");
    SetClientSize(9780, 6708);
    Image1.Stretch = true;
    Spinner(Misura::MargineSup, UpDownMargineSuperiore, lblMargineSup, 200, 1500, 1500);
    Spinner(Misura::MargineSx, UpDownMargineSinistro, lblMargineSin, 200, 2000, 1500);
    Spinner(Misura::DistanzaPannelli, UpDownDistanzaPannelli, lblDistanzaPannelli, 1000, 4000, 2000);
    Spinner(Misura::Raggio, UpDownRaggio, lblLarghezzaPunto, 10, 75, 75, 5);
    Spinner(Misura::DistanzaVert, UpDownDistanzaVerticale, lblDistanzaVerticale, 200, 700, 700);
    Spinner(Misura::DistanzaOrizz, UpDownDIstanzaOrizzontale, lblDistanzaOrizzontale, 200, 2000, 1500);
    Collega({txtAltezzaScheda, txtLarghezzaScheda, lblLarghezzaPunto, Picture1, cmdReimposta, cmdOk, cmdProva,
             cmdHelp, cmdEsci});
}

void frmProvaStampaF::StampaProva(int& riga) {
    riga = 14;
    ImpostaSchedinaSuperenalotto2();
    riga = 15;
    for (int p = 0; p <= 1; ++p)
        for (int n = 1; n <= 90; ++n) StampaNumeroSuperenalotto2(n, p, false);
    // With superstar set, y grows by sixteen column pitches: 16 * 249 = 3984 twips at the default
    // pitch.
    riga = 16;
    for (int p = 0; p <= 1; ++p)
        for (int n = 1; n <= 90; ++n) StampaNumeroSuperenalotto2(n, p, true);
}

} // namespace bets

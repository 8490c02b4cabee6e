/*
 * Calibrates the first 10eLotto slip: the constructor binds seven measures to their controls, and
 * the test print marks ninety numbers and six amount boxes. The places come from the shared
 * context, so the layout call has to precede both loops.
 */
#include "bets/slips/frmProvaStampaD.h"

#include "bets/slips/modStampaSchedinaD.h"
#include "common/Context.h"

namespace bets {

frmProvaStampaD::frmProvaStampaD() : CalibrazioneSchedina(FormName, Schedina::D, 17010) {
    SetCaption("Calibrazione stampa schedina 10eLotto (1)");
    SetClientSize(9240, 7908);
    Image1.Stretch = true;
    Spinner(Misura::MargineSup, UpDownMargineSuperiore, lblMargineSup, 1000, 4000, 2288);
    Spinner(Misura::MargineSx, UpDownMargineSinistro, lblMargineSin, 200, 1500, 562);
    Spinner(Misura::MargineSxGiocate, UpDownMargineSinistroGiocata, lblMargineGiocate, 200, 2000, 1500);
    Spinner(Misura::MargineSupGiocate, UpDownMargineSuperioreGiocata, lblMargineSupGiocata, 200, 10000, 1500);
    Spinner(Misura::Raggio, UpDownRaggio, lblLarghezzaPunto, 10, 75, 75, 5);
    Spinner(Misura::DistanzaVert, UpDownDistanzaVerticale, lblDistanzaVerticale, 200, 700, 700);
    Spinner(Misura::DistanzaOrizz, UpDownDistanzaOrizzontale, lblDistanzaOrizzontale, 200, 2000, 1500);
    Collega({txtAltezzaScheda, txtLarghezzaScheda, lblLarghezzaPunto, Picture1, cmdReimposta, cmdOk, cmdProva,
             cmdHelp, cmdEsci});
}

void frmProvaStampaD::StampaProva(int& riga) {
    const auto& c = common::ctx();
    // Set ahead of the work it numbers, so if a call throws, the caller's variable still tells
    // which step was under way.
    riga = 15;
    ImpostaSchedina10eLotto();
    riga = 16;
    for (int n = 1; n <= 90; ++n) StampaPuntoNumero(n);
    riga = 18;
    // Only column 0 of rows 1 to 6 is read here.
    for (std::size_t k = 1; k <= 6; ++k) StampaPunto(c.CaselleImporti[k][0].X, c.CaselleImporti[k][0].Y);
}

} // namespace bets

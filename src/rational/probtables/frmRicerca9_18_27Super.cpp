/*
 * Loads the shared search settings and colours for the SuperEnalotto window, whose searches then
 * run in the base class.
 */
#include "rational/probtables/frmRicerca9_18_27Super.h"

#include "common/Context.h"
#include "common/modSettaggi.h"

namespace rational::probtables {

frmRicerca9_18_27Super::frmRicerca9_18_27Super() : FinestraRicerca9_18_27(FormName, true) {
    imgLogo.Picture = "logo-superenalotto";
    imgLogo.Stretch = true;
    FormLoad = [this] { Form_Load(); };
}

void frmRicerca9_18_27Super::Form_Load() {
    auto& c = common::ctx();
    c.FormCorrente = this;
    common::PosizionaForm(*this, c.PosizioneCentrata);
    common::CaricaSettaggiRicerca(true);
    common::ImpostaColoriForm(*this);
    CaricaComuni();
}

bool frmRicerca9_18_27Super::LeggiRuote(std::vector<int>& ruote) {
    // There is no wheel to choose, so the list is replaced by the single entry 1 and the answer is
    // always true.
    ruote = {1};
    return true;
}

} // namespace rational::probtables

/*
 * Opens the shared window with its own variant, which offers more sizes and hides the frame of the
 * group labels.
 */
#include "stats/formations/frmFormazioniClassiche10eLottoOttNovDec.h"

namespace stats {

namespace {

VarianteFormazioni10eLotto FinoASei() {
    VarianteFormazioni10eLotto v;
    // The smallest size is 11 - 5 = 6 numbers.
    v.Misure = 5;
    v.SpazioSelezionati = false;
    v.RitardoSenzaProposta = true;
    v.RitardoIniziale = "1";
    v.DescrizioneRicerca = "";
    v.GruppiVisibili = false;
    return v;
}

} // namespace

frmFormazioniClassiche10eLottoOttNovDec::frmFormazioniClassiche10eLottoOttNovDec()
    : FinestraFormazioniClassiche10eLotto(FormName, FinoASei()) {}

} // namespace stats

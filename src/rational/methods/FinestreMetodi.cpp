/*
 * Ties the tool windows to the state they share in common::ctx(): the current form, the last draw
 * found and the flag raised while settings load. A window is prepared first, which leaves the
 * saved wheel ticked; box clicks and date steps then update that state. Steps go through the date
 * search, so a refused date leaves the box untouched.
 */
#include "rational/methods/FinestreMetodi.h"

#include "common/ArchivioLotto.h"
#include "common/CercaEstrazione.h"
#include "common/Context.h"
#include "common/modSettaggi.h"
#include "rational/followup/ArchiviAperti.h"
#include "vb/vb.h"

#include <algorithm>
#include <cmath>

namespace rational::metodi {

Ruota RuotaLotto(int ruota) { return RuotaDi(seguito::ArchivioLotto(), ruota); }

std::optional<std::int32_t> CercaData(const std::string& data, bool precedente) {
    const auto trovata = common::CercaEstrazione(data, precedente);
    // Returning before the context is written keeps the previously found draw noted.
    if (trovata.ErroreData) return std::nullopt;
    common::ctx().EstrazioneTrovata = trovata.EstrazioneTrovata;
    return trovata.EstrazioneTrovata;
}

int PreparaFinestra(ui::Form& f, bool colori) {
    auto& c = common::ctx();
    c.FormCorrente = &f;
    common::PosizionaForm(f, c.PosizioneCentrata);
    common::CaricaSettaggiRicerca(true);
    if (colori) common::ImpostaColoriForm(f);
    // Read last, once the saved settings are in the boxes; an answer below 1 becomes wheel 1.
    return std::max(1, common::RuotaSpuntata(f));
}

bool CambiaRuota(ui::Form& f, const ui::ControlArray<ui::CheckBox>& chkRuota, int indice, int& ruotaScelta) {
    auto& c = common::ctx();
    if (c.CaricamentoImpostazioni) {
        // An unticked box leaves ruotaScelta as it was.
        if (chkRuota[indice].Value() == ui::vbChecked) ruotaScelta = indice;
        return false;
    }
    c.FormCorrente = &f;
    ruotaScelta = common::CambiaModificaCancellaRuotaSingola(f, indice);
    return true;
}

std::optional<std::int32_t> PassoData(ui::TextBox& data, int passo) {
    const auto d = CercaData(data.Text(), false);
    if (!d) return std::nullopt;
    // From draw 20 a step back gives 19; from 19 it is refused, though the search has already
    // noted 19 in the context.
    if (passo < 0 && *d < 20) return std::nullopt;
    if (passo > 0 && *d >= common::ctx().NumeroEstrazioni) return std::nullopt;
    const std::int32_t nuova = *d + passo;
    common::ctx().EstrazioneTrovata = nuova;
    data.SetText(common::DataEstrazione(nuova));
    return nuova;
}

int ValoreIntero(const std::string& testo) { return vb::ValArrotondato(testo, 1e6); }

std::string NomeRuota(int ruota) {
    return vb::Trim(common::ctx().NomiRuote[static_cast<std::size_t>(std::clamp(ruota, 0, 11))]);
}

std::string SiglaRuota(int ruota) { return common::ctx().SigleRuote[static_cast<std::size_t>(std::clamp(ruota, 0, 11))]; }

} // namespace rational::metodi

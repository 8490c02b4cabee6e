/*
 * A click on a wheel box stores the number a shared helper returns in RuotaTabella, then empties
 * the list. The rows requested, the file name and the printed title are all derived later from
 * that one number.
 */
#include "rational/probtables/FinestraTabellaRuota.h"

#include "common/Context.h"
#include "common/modSettaggi.h"
#include "stats/searches/TabellaRicercaNumeri.h"
#include "vb/vb.h"

namespace rational::probtables {

FinestraTabellaRuota::FinestraTabellaRuota(const char* nome, const char* titolo, Variante variante)
    : FinestraTabella(nome, titolo, variante) {
    orizzontale_ = &chkStampaOrizzontale;
    for (auto& [i, c] : chkRuota) {
        c->SetCaption(std::string(common::SigleRuoteLotto[static_cast<std::size_t>(i)]));
        // The init-capture copies the index, so each handler still holds its own wheel after the
        // loop ends.
        c->Click = [this, i = i] { chkRuota_Click(i); };
    }
}

void FinestraTabellaRuota::chkRuota_Click(int indice) {
    // Both dates are read before the helper runs, since every click but the first writes them back
    // afterwards.
    const std::string da = txtDataInizio.Text(), a = txtDataFine.Text();
    common::ctx().FormCorrente = this;
    RuotaTabella = common::CambiaModificaCancellaRuotaSingola(*this, indice);
    // The click raised while the window loads keeps the period it loaded; any later one
    // keeps the period the user typed.
    if (primoClic_) {
        txtDataInizio.SetText(da);
        txtDataFine.SetText(a);
    } else {
        primoClic_ = true;
    }
    SvuotaLista();
}

bool FinestraTabellaRuota::Parametri(ParametriTabella& p) {
    p.Ruota = RuotaTabella;
    return true;
}

std::string FinestraTabellaRuota::NomeFile() const {
    return (Tipo() == Variante::Quindicine ? "15_" : "") +
           common::ctx().SigleRuote[static_cast<std::size_t>(RuotaTabella)];
}

void FinestraTabellaRuota::TitoloStampa(stats::DatiStampaTabellaRicerca& d) const {
    d.Titolo = "Ruota di ";
    d.TitoloGrassetto = common::ctx().NomiRuote[static_cast<std::size_t>(RuotaTabella)];
}

} // namespace rational::probtables

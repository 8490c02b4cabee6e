#pragma once
// The probabilistic tables of one Lotto wheel (decine, quindicine, Lumira sestine): the
// eleven wheel boxes, one ticked at a time, and the landscape print option.
#include "rational/probtables/FinestraTabella.h"
#include "ui/ControlArray.h"

namespace rational::probtables {

class FinestraTabellaRuota : public FinestraTabella {
public:
    FinestraTabellaRuota(const char* nome, const char* titolo, Variante variante);

    ui::ControlArray<ui::CheckBox> chkRuota{ui::Range(1, 11), [this](int i) {
                                                return std::make_unique<ui::CheckBox>(
                                                    &fraContenitore, "chkRuota",
                                                    ui::Rect{120 + 480 * (i - 1), 120, 465, 375}, "", i);
                                            }};
    ui::CheckBox chkStampaOrizzontale{&fraContenitore, "chkStampaOrizzontale", {9050, 600, 1500, 315}, "Stampa orizz."};

    int RuotaTabella = 1;

protected:
    bool Parametri(ParametriTabella& p) override;
    std::string NomeFile() const override;
    void TitoloStampa(stats::DatiStampaTabellaRicerca& d) const override;

private:
    void chkRuota_Click(int indice);
    bool primoClic_ = false;
};

} // namespace rational::probtables

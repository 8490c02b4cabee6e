#pragma once
// "Tabella probabilistica decine SuperEnalotto": the probabilistic table of the SuperEnalotto
// draws over their six numbers, in nine decine, shown and printed.
#include "rational/probtables/FinestraTabella.h"

namespace rational::probtables {

class frmGeneraTabellaSuper : public FinestraTabella {
public:
    static constexpr const char* FormName = "frmGeneraTabellaSuper";
    frmGeneraTabellaSuper();

    ui::Image imgLogo{&fraContenitore, "imgLogo", {120, 60, 1200, 480}};

protected:
    bool Parametri(ParametriTabella&) override { return true; }
    void TitoloStampa(stats::DatiStampaTabellaRicerca& d) const override;
};

} // namespace rational::probtables

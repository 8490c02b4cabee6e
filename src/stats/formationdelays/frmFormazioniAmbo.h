#pragma once
// "Formazioni per ambo": formations of three to ten numbers of a group rated for ambo,
// and every run of three to fifteen consecutive numbers.
#include "stats/formationdelays/FinestraFormazioni.h"
#include "ui/Constants.h"

namespace stats {

class frmFormazioniAmbo : public FinestraFormazioni {
public:
    static constexpr const char* FormName = "frmFormazioniAmbo";
    frmFormazioniAmbo();

    ui::CheckBox chkConsecutivi{&Frame1, "chkConsecutivi", {120, 720, 2760, 255}, "Solo numeri consecutivi"};
    ui::ComboBox cboNumeroRisultatiFake{&frameRitardi, "cboNumeroRisultatiFake", {1260, 300, 1800, 315}};

protected:
    bool Consecutivi() const override { return chkConsecutivi.Value() == ui::vbChecked; }
    void CercaConsecutive(int indice) override;

private:
    void chkConsecutivi_Click();
};

} // namespace stats

#pragma once
// "Ritardi e frequenze delle terzine Superenalotto": the terzine of a chosen formation
// with their delays up to an end date (never-drawn ones included) and, apart, the most
// frequent ones over a date range; the printout and the text report of both lists.
#include "stats/games/FinestraFormazioniSuper.h"
#include "stats/games/StampaTerzine.h"

namespace stats {

class frmTerniSuperEnalotto : public FinestraFormazioniSuper {
public:
    static constexpr const char* FormName = "frmTerniSuperEnalotto";
    frmTerniSuperEnalotto();

    ui::CheckBox chkInverso{*this, "chkInverso", {3960, 1560, 1800, 255}, "Ordine inverso"};

    TerzineMostrate Mostrate();

private:
    void cmdCalcola_Click(int k);
    void cmdStampa_Click();
    void cmdPrintToFile_Click();
};

} // namespace stats

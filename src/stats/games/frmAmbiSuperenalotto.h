#pragma once
// "Ritardi e frequenze delle coppie SuperEnalotto": the pairs of a chosen formation (the
// ambi table's vertibili, complementari and simmetrici included) with their current,
// longest and mean delays and their frequency, in a delays list up to an end date and a
// frequencies list over a date range; the printout and the text report of both.
#include "stats/games/FinestraFormazioniSuper.h"
#include "stats/games/StampaCoppie.h"

namespace stats {

class frmAmbiSuperenalotto : public FinestraFormazioniSuper {
public:
    static constexpr const char* FormName = "frmAmbiSuperenalotto";
    frmAmbiSuperenalotto();

    ui::ComboBox cboOrdine{*this, "cboOrdine", {3900, 1530, 1800, 315}};
    ui::ControlArray<ui::CheckBox> chkInverso{ui::Range(0, 1), [this](int i) {
        return std::make_unique<ui::CheckBox>(*this, "chkInverso", ui::Rect{5820, 1560 + 480 * i, 1800, 255},
                                              "Ordine inverso", i);
    }};
    ui::CheckBox chkMax{*this, "chkMax", {7700, 1560, 900, 255}, "Check2"};
    ui::Label Label5{*this, "Label5", {120, 3000, 1000, 255}, "Ritardi"};
    ui::Label Label3{*this, "Label3", {4740, 3000, 1000, 255}, "Frequenze"};

    CoppieMostrate Mostrate();

private:
    void cmdCalcola_Click(int k);
    void cmdPrintToFile_Click();
};

} // namespace stats

/*
 * Declares the report window: its own inputs are built here as members, while the period and the
 * run itself come from the base class, which reaches this one through Calcola and AbilitaIngressi.
 */
#pragma once
// The double distance 45 replayed over a period: its useful and positive cases, ambate and
// ambi secchi month by month, and the wins by colpo.
#include "cyclometry/shared/FinestraRapportoStatistico.h"
#include "ui/ControlArray.h"

namespace cyclometry {

class frmReportDD45 : public FinestraRapportoStatistico {
public:
    static constexpr const char* FormName = "frmReportDD45";
    frmReportDD45();

    ui::Label lblFormula1{*this, "lblFormula1", {120, 1000, 4200, 255}, "Si gioca il numero mancante della formula"};
    ui::Label lblFormula2{*this, "lblFormula2", {120, 1300, 4200, 255}, "con la figura del più alto degli altri  3:"};
    // The index carries meaning: Calcola reads option 1 as even components and 2 as odd, so the
    // texts cannot be reordered alone. The options are stacked 250 apart, with tops at 1000, 1250
    // and 1500.
    ui::ControlArray<ui::OptionButton> optGiocati{ui::Range(0, 2), [this](int i) {
                                                      static const char* const testi[] = {
                                                          "Tutti i 10 componenti la figura", "Componenti pari figura",
                                                          "Componenti dispari figura"};
                                                      return std::make_unique<ui::OptionButton>(
                                                          *this, "optGiocati",
                                                          ui::Rect{4500, 1000 + 250 * i, 3000, 255}, testi[i], i);
                                                  }};
    ui::CheckBox chk90{*this, "chk90", {5900, 150, 2900, 255}, "Controlla la presenza del 90"};
    ui::Label lblNove{*this, "lblNove", {5900, 570, 2900, 255}, "nelle 9 estrazioni precedenti"};

protected:
    // Returns the finished rows, or nullopt when the run was interrupted.
    std::optional<std::vector<std::string>> Calcola(const RichiestaRapporto& r) override;
    // Covers only the inputs added here, chk90 and the three options.
    void AbilitaIngressi(bool si) override;
};

} // namespace cyclometry

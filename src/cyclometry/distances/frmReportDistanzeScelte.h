#pragma once
// The chosen distances replayed over a period, with the companions counted over the draws
// before or with the free section: useful and positive cases and their outcomes month by
// month. One window in two uses, as its opener.
#include "cyclometry/shared/FinestraRapportoStatistico.h"
#include "ui/ControlArray.h"

#include <array>

namespace cyclometry {

class FinestraReportDistanzeScelte : public FinestraRapportoStatistico {
public:
    FinestraReportDistanzeScelte(const char* nome, bool libera);

    const bool Libera;

    ui::Label lblFormula{*this, "lblFormula", {120, 1050, 1000, 255}, "Distanze"};
    ui::ControlArray<ui::TextBox> txtDistanza{ui::Range(1, 3), [this](int i) {
                                                  return std::make_unique<ui::TextBox>(
                                                      *this, "txtDistanza",
                                                      ui::Rect{1200 + 480 * (i - 1), 1020, 420, 315}, "", i);
                                              }};
    // The companions' search.
    ui::Label lblAbbinamenti{*this, "lblAbbinamenti", {2800, 1050, 1600, 255}, "Abbinamenti nelle"};
    ui::TextBox txtEstrazioniPrec{*this, "txtEstrazioniPrec", {4450, 1020, 700, 315}};
    ui::Label lblPrecedenti{*this, "lblPrecedenti", {5250, 1050, 2000, 255}, "estrazioni precedenti"};
    ui::ListView lstAbbinamenti{*this, "lstAbbinamenti", {8900, 690, 1600, 900}};
    // The free section.
    ui::Label lblNumeriInGioco{*this, "lblNumeriInGioco", {2800, 1050, 1700, 255}, "2°-3°-4°-5° numero"};
    ui::ControlArray<ui::Label> lblNumInGioco{ui::Range(1, 4), [this](int i) {
                                                  return std::make_unique<ui::Label>(
                                                      *this, "lblNumInGioco",
                                                      ui::Rect{4550 + 800 * (i - 1), 1050, 450, 255}, "", i);
                                              }};
    ui::ControlArray<ui::UpDown> UpDown{ui::Range(1, 4), [this](int i) {
                                            return std::make_unique<ui::UpDown>(
                                                *this, "UpDown", ui::Rect{5000 + 800 * (i - 1), 1020, 255, 315}, i);
                                        }};

    // The box whose distance was refused and takes the focus back, 1 + its index; 0 none.
    int DistanzaDaCorreggere = 0;

protected:
    std::optional<std::vector<std::string>> Calcola(const RichiestaRapporto& r) override;
    void AbilitaIngressi(bool si) override;
    void Carica() override;
};

class frmReportDistanzeScelte : public FinestraReportDistanzeScelte {
public:
    static constexpr const char* FormName = "frmReportDistanzeScelte";
    frmReportDistanzeScelte() : FinestraReportDistanzeScelte(FormName, false) {}
};

class frmReportDistanzeScelte1 : public FinestraReportDistanzeScelte {
public:
    static constexpr const char* FormName = "frmReportDistanzeScelte1";
    frmReportDistanzeScelte1() : FinestraReportDistanzeScelte(FormName, true) {}
};

} // namespace cyclometry

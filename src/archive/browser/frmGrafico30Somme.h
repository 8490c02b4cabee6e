#pragma once
// The chart of one pair of positions over the thirty draws of the sums and distances
// grid: sums and distances as two series, bars or lines.
#include "archive/browser/frmGraficoSomme.h"
#include "ui/Chart.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"

#include <string>
#include <vector>

namespace archive {

class frmGrafico30Somme : public ui::Form {
public:
    static constexpr const char* FormName = "frmGrafico30Somme";
    frmGrafico30Somme();

    ui::Label lblDescrizione{*this, "lblDescrizione", {120, 60, 7000, 285}};
    ui::Chart MSChart1{*this, "MSChart1", {0, 420, 11000, 4500}};
    ui::CommandButton cmdTipoGrafico{*this, "cmdTipoGrafico", {9440, 5040, 1500, 405}, "Grafico a barre"};
    ui::CommandButton cmdStampa{*this, "cmdStampa", {8360, 5040, 975, 405}};
    ui::ControlArray<ui::Label> Label1{ui::Range(0, 1), [this](int i) {
        return std::make_unique<ui::Label>(*this, "Label1", ui::Rect{120 + 1500 * i, 5100, 200, 200}, "", i);
    }};
    ui::Label lblSomme{*this, "lblSomme", {360, 5080, 900, 240}, "Somme"};
    ui::Label lblDistanze{*this, "lblDistanze", {1860, 5080, 900, 240}, "Distanze"};

    // The caller's fill: the description, then one label, sum and distance per row.
    void Riempi(const std::string& descrizione, const std::vector<frmGraficoSomme::Punto>& punti);

private:
    void cmdTipoGrafico_Click();
    void cmdStampa_Click();
};

} // namespace archive

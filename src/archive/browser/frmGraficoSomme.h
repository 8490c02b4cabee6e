#pragma once
// The sums and distances chart: two series over up to eleven points, filled by the
// window that opens it (a row or a pair column of a sums and distances grid).
#include "ui/Chart.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"

#include <string>

namespace archive {

class frmGraficoSomme : public ui::Form {
public:
    static constexpr const char* FormName = "frmGraficoSomme";
    frmGraficoSomme();

    ui::Label lblDescrizione{*this, "lblDescrizione", {120, 60, 7000, 285}};
    ui::Chart MSChart1{*this, "MSChart1", {0, 420, 9000, 4500}};
    ui::CommandButton cmdTipoGrafico{*this, "cmdTipoGrafico", {7440, 5040, 1500, 405}, "Grafico a barre"};
    ui::CommandButton cmdStampa{*this, "cmdStampa", {6360, 5040, 975, 405}};
    ui::ControlArray<ui::Label> Label1{ui::Range(0, 1), [this](int i) {
        return std::make_unique<ui::Label>(*this, "Label1", ui::Rect{120 + 1500 * i, 5100, 200, 200}, "", i);
    }};
    ui::Label lblSomme{*this, "lblSomme", {360, 5080, 900, 240}, "Somme"};
    ui::Label lblDistanze{*this, "lblDistanze", {1860, 5080, 900, 240}, "Distanze"};

    // What a caller hands over: the description, then one label, sum and distance per row.
    // A value below 1 is a cell showing "-": it has no value and its point is drawn at 0.
    struct Punto {
        std::string Etichetta;
        int Somma = 0, Distanza = 0;
    };
    void Riempi(const std::string& descrizione, const std::vector<Punto>& punti);

private:
    void Form_Load();
    void Form_Resize();
    void cmdTipoGrafico_Click();
    void cmdStampa_Click();
};

} // namespace archive

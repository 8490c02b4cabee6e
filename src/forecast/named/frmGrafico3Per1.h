#pragma once
// " Grafico": the values of the tris per tre list, one category per row and up to four
// series, as bars or lines.
#include "ui/Chart.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"

#include <string>
#include <vector>

namespace forecast::named {

class frmGrafico3Per1 : public ui::Form {
public:
    static constexpr const char* FormName = "frmGrafico3Per1";
    frmGrafico3Per1();

    ui::Label lblDescrizione{*this, "lblDescrizione", {3000, 60, 7000, 285}};
    ui::Chart MSChart1{*this, "MSChart1", {0, 420, 13500, 7100}};
    ui::CommandButton cmdTipoGrafico{*this, "cmdTipoGrafico", {6060, 7680, 1500, 405}, "Grafico a barre"};
    ui::CommandButton cmdStampa{*this, "cmdStampa", {12180, 7680, 975, 405}};
    ui::ControlArray<ui::Label> lblColore{ui::Range(1, 4), [this](int i) {
        return std::make_unique<ui::Label>(*this, "lblColore", ui::Rect{120 + 1400 * (i - 1), 7760, 200, 200}, "", i);
    }};
    ui::ControlArray<ui::Label> lblDescrizioneColonna{ui::Range(1, 4), [this](int i) {
        return std::make_unique<ui::Label>(*this, "lblDescrizioneColonna", ui::Rect{360 + 1400 * (i - 1), 7740, 1100, 240},
                                           "", i);
    }};

    struct Serie {
        std::string Titolo;
        std::vector<std::string> Valori; // the cells' texts; "-" has no value
    };
    void Riempi(const std::string& descrizione, const std::vector<std::string>& etichette, const std::vector<Serie>& serie);

private:
    void Form_Load();
    void Form_Resize();
};

} // namespace forecast::named

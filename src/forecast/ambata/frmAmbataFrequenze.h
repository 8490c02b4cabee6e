#pragma once
// "Ambata - Tipologie di Frequenza": single numbers, pairs and triples ranked by how often
// they came out on the chosen wheels, and the groups of a classic or personal formation by
// how often k of their numbers came out together, appended to the accumulating result list.
#include "common/FormazioniPersonali.h"
#include "forecast/ambata/FinestraAmbata.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

#include <vector>

namespace forecast {

class frmAmbataFrequenze : public FinestraAmbata {
public:
    static constexpr const char* FormName = "frmAmbataFrequenze";
    frmAmbataFrequenze();

    ui::Label Label5{*this, "Label5", {120, 1000, 3000, 255}, "TIPO DI RICERCA :", 1};
    ui::ControlArray<ui::OptionButton> optElaborazione{ui::Range(0, 7), [this](int i) {
        return std::make_unique<ui::OptionButton>(*this, "optElaborazione", ui::Rect{120, 1320 + 330 * i, 255, 255}, "", i);
    }};
    ui::ControlArray<ui::Label> Label1{ui::Range(0, 7), [this](int i) {
        static const char* const testi[] = {"Frequenza di 1 singolo numero",
                                            "Frequenza di 1 singolo numero in 2 ruote",
                                            "Frequenza di 1 singolo numero in 3 ruote",
                                            "Frequenza di 2 numeri (stessa ruota)",
                                            "Frequenza di 2 numeri (ruote diverse)",
                                            "Frequenza di 3 numeri (stessa ruota)",
                                            "Frequenza di 3 numeri (ruote diverse)",
                                            "Frequenza di              n. in"};
        return std::make_unique<ui::Label>(*this, "Label1", ui::Rect{420, 1320 + 330 * i, i == 7 ? 2820 : 3800, 255},
                                           testi[i], i);
    }};
    ui::TextBox txtNumeriInFormazione{*this, "txtNumeriInFormazione", {1680, 3600, 360, 285}, "1"};
    ui::ListView ListViewElementi{*this, "ListViewElementi", {0, 0, 0, 0}};

    // The personal formations read at load, one row per record, in name order.
    std::vector<common::RigaFormazione> Formazioni;
    // The chosen formation's elements as listed (the hidden list sorts them).
    common::RigheMostrate<common::RigaFormazione> ElementiMostrati;

private:

    void Form_Load();
    void cboTipoNumeri_Click();
    void optElaborazione_Click(int Index);
    void cmdCalcola_Click();
};

} // namespace forecast

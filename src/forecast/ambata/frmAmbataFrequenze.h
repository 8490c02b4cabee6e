#pragma once
// "Ambata - Tipologie di Frequenza": single numbers, pairs and triples ranked by how often
// they came out on the chosen wheels, and the groups of a classic or personal formation by
// how often k of their numbers came out together, appended to the accumulating result list.
#include "common/BarraAvanzamento.h"
#include "common/FormazioniPersonali.h"
#include "forecast/ambata/PannelliAmbata.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

#include <vector>

namespace forecast {

class frmAmbataFrequenze : public ui::Form {
public:
    static constexpr const char* FormName = "frmAmbataFrequenze";
    frmAmbataFrequenze();

    ui::ControlArray<ui::CheckBox> chkRuota{ui::Range(0, 11), [this](int i) {
        return std::make_unique<ui::CheckBox>(*this, "chkRuota", ui::Rect{120 + 420 * i, 120, 390, 390}, "", i);
    }};
    ui::CheckBox chkPosDet{*this, "chkPosDet", {120, 600, 2400, 255}, "Posizione determinata --->"};
    ui::ControlArray<ui::CheckBox> chkPosizione{ui::Range(1, 5), [this](int p) {
        return std::make_unique<ui::CheckBox>(*this, "chkPosizione", ui::Rect{2580 + 420 * (p - 1), 570, 390, 315},
                                              std::to_string(p), p);
    }};
    ui::ControlArray<ui::OptionButton> optElaborazione{ui::Range(0, 7), [this](int i) {
        return std::make_unique<ui::OptionButton>(*this, "optElaborazione", ui::Rect{120, 1020 + 330 * i, 255, 255}, "", i);
    }};
    ui::ControlArray<ui::Label> Label1{ui::Range(0, 7), [this](int i) {
        static const char* const testi[] = {"Frequenza di un numero (singola ruota)",
                                            "Frequenza di un numero (2 ruote)",
                                            "Frequenza di un numero (3 ruote)",
                                            "Frequenza di 2 numeri (stessa ruota)",
                                            "Frequenza di 2 numerii (ruote diverse)",
                                            "Frequenza di 3 numeri (stessa ruota)",
                                            "Frequenza di 3 numerii (ruote diverse)",
                                            "Frequenza di              n. in"};
        return std::make_unique<ui::Label>(*this, "Label1", ui::Rect{420, 1020 + 330 * i, 3800, 255}, testi[i], i);
    }};
    ui::TextBox txtNumeriInFormazione{*this, "txtNumeriInFormazione", {1680, 3300, 360, 285}, "1"};
    ui::ComboBox cboTipoNumeri{*this, "cboTipoNumeri", {4260, 3300, 2400, 315}};
    ui::Frame fraGruppi{*this, "fraGruppi", {120, 3720, 6400, 600}};
    ui::ControlArray<ui::Label> lblDescrizioneFormazione{ui::Range(0, 10), [this](int g) {
        return std::make_unique<ui::Label>(&fraGruppi, "lblDescrizioneFormazione",
                                           ui::Rect{60 + 575 * g, 240, 560, 255}, "", g);
    }};
    ui::ListView ListViewElementi{*this, "ListViewElementi", {0, 0, 0, 0}};
    PannelloPeriodo Periodo{*this, {6600, 1020, 6300, 2700}, false};
    ui::CommandButton cmdCalcola{*this, "cmdCalcola", {6600, 3900, 495, 495}};
    ui::CommandButton cmdHelp{*this, "cmdHelp", {7140, 3900, 495, 495}, "?"};
    ElencoAmbata Elenco{*this, {120, 4680, 12780, 3000}, "Quintara - Analisi frequenze ambate", "Frequenze Ambate.txt"};
    common::BarraAvanzamento ProgressBar1{*this, {120, 8400, 12780, 255}};

    // The personal formations read at load, one row per record, in name order.
    std::vector<common::RigaFormazione> Formazioni;

private:
    bool ricercaInCorso_ = false;

    void Form_Load();
    void cboTipoNumeri_Click();
    void optElaborazione_Click(int Index);
    void cmdCalcola_Click();
};

} // namespace forecast

#pragma once
// "Ricerca Formazioni classiche 10eLotto": for a sorte, the delays and frequencies of the
// groups of a classic formation kind, or the formations of eight, nine or ten of the
// ticked numbers whose delay reaches a minimum (a long search, with progress and a stop
// window); the printout and the text report of the list.
#include "common/BarraAvanzamento.h"
#include "stats/formations/StampaFormazioni.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

#include <array>
#include <memory>
#include <string>

namespace stats {

class frmFormazioniClassiche10eLotto : public ui::Form {
public:
    static constexpr const char* FormName = "frmFormazioniClassiche10eLotto";
    frmFormazioniClassiche10eLotto();

    ui::Frame fraNumeriScelti{*this, "fraNumeriScelti", {120, 60, 5400, 4200}, "Numeri da considerare"};
    ui::ControlArray<ui::CheckBox> chkNumero{ui::Range(1, 90), [this](int n) {
        return std::make_unique<ui::CheckBox>(&fraNumeriScelti, "chkNumero",
                                              ui::Rect{600 + 460 * ((n - 1) % 10), 600 + 300 * ((n - 1) / 10), 450, 255},
                                              std::to_string(n), n);
    }};
    ui::ControlArray<ui::CheckBox> chkDecina{ui::Range(0, 8), [this](int r) {
        return std::make_unique<ui::CheckBox>(&fraNumeriScelti, "chkDecina", ui::Rect{60, 600 + 300 * r, 480, 255},
                                              "d" + std::to_string(r), r);
    }};
    ui::ControlArray<ui::CheckBox> chkCadenza{ui::Range(1, 10), [this](int c) {
        return std::make_unique<ui::CheckBox>(&fraNumeriScelti, "chkCadenza",
                                              ui::Rect{600 + 460 * (c - 1), 300, 450, 255}, "c" + std::to_string(c), c);
    }};
    ui::CommandButton cmdSeleziona{&fraNumeriScelti, "cmdSeleziona", {60, 3400, 1500, 315}, "Seleziona tutti"};
    ui::CommandButton cmdElimina{&fraNumeriScelti, "cmdElimina", {1620, 3400, 1500, 315}, "Elimina tutti"};
    ui::Label lblSelezionati{&fraNumeriScelti, "lblSelezionati", {3240, 3430, 600, 255}};
    ui::Label Label2{&fraNumeriScelti, "Label2", {60, 3800, 1800, 255}, "Formazioni calcolate:"};
    ui::Label lblFormazioni{&fraNumeriScelti, "lblFormazioni", {1900, 3800, 2000, 255}};
    ui::Label Label5{*this, "Label5", {120, 4320, 1800, 255}, "Formazioni elaborate:"};
    ui::Label lblElaborate{*this, "lblElaborate", {1960, 4320, 2000, 255}};
    ui::Label Label3{*this, "Label3", {120, 4620, 1800, 255}, "Formazioni nella lista:"};
    ui::Label lblClassificate{*this, "lblClassificate", {1960, 4620, 2000, 255}};
    ui::Label Label1{*this, "Label1", {120, 4920, 2400, 255}, "Ritardo minimo da considerare"};
    ui::TextBox txtRitMin{*this, "txtRitMin", {2580, 4890, 800, 315}, "100"};

    ui::Frame fraOrdina{*this, "fraOrdina", {5640, 60, 3000, 3300}, "Formazione da ricercare"};
    ui::ComboBox cboTipoFormazioni{&fraOrdina, "cboTipoFormazioni", {1800, 240, 1100, 315}};
    ui::ControlArray<ui::OptionButton> optOrdine{ui::Range(0, 8), [this](int i) {
        static const char* testi[] = {" N. A SCELTA IN", " DECINA NATURALE", " DECINA CABALISTICA", " FIGURA",
                                      " CONTROFIGURA",   " CADENZA",         " CIFRA PURA",         " CIFRA IMPURA",
                                      " RADICALI"};
        return std::make_unique<ui::OptionButton>(&fraOrdina, "optOrdine", ui::Rect{120, 270 + 330 * i, 1650, 255},
                                                  testi[i], i);
    }};
    ui::Label lblSorte{*this, "Label4", {5640, 3480, 600, 255}, "Sorte"};
    ui::ComboBox cboSorte{*this, "cboSorte", {6300, 3450, 1400, 315}};
    ui::Frame fraGruppi{*this, "Frame1", {8760, 60, 3000, 3900}};
    ui::ControlArray<ui::Label> lblDescrizioneFormazione{ui::Range(0, 10), [this](int i) {
        return std::make_unique<ui::Label>(&fraGruppi, "lblDescrizioneFormazione", ui::Rect{120, 180 + 330 * i, 2760, 255},
                                           "", i);
    }};
    ui::Label Label6{*this, "Label6", {5640, 3900, 360, 255}, "Dal"};
    ui::DatePicker DTPickerDa{*this, "DTPickerDa", {6060, 3870, 1400, 315}};
    ui::Label Label7{*this, "Label7", {7560, 3900, 300, 255}, "al"};
    ui::DatePicker DTPickerA{*this, "DTPickerA", {7920, 3870, 1400, 315}};
    ui::CommandButton cmdCalcola{*this, "cmdCalcola", {5640, 4380, 495, 495}};
    ui::CommandButton cmdStampa{*this, "cmdStampa", {6180, 4380, 495, 495}};
    ui::CommandButton cmdPrintToFile{*this, "cmdPrintToFile", {6720, 4380, 495, 495}};
    ui::CommandButton cmdHelp{*this, "cmdHelp", {7260, 4380, 495, 495}};
    common::BarraAvanzamento ProgressBar1{*this, {120, 5340, 11640, 240}};
    ui::ListView ListView1{*this, "ListView1", {120, 5700, 11640, 4200}};

    // The ticked numbers by number; rebuilt by ContaNumeriScelti.
    std::array<bool, 91> NumeriScelti{};
    int FormazioneScelta = 0;

    FormazioniMostrate Mostrate();

private:
    bool inCorso_ = false; // a calculation is running (it yields while it searches)
    void ContaNumeriScelti();
    int Selezionati() const;
    void ImpostaRitardoMinimo();
    void PreparaGruppiFormazione();
    void AbilitaComandi(bool abilita);
    void cmdCalcola_Click();
    void CalcolaGruppi(std::int32_t da, std::int32_t a, int sorte);
    void CercaScelti(std::int32_t da, std::int32_t a, int sorte, double& esaminate);
    void cmdPrintToFile_Click();
};

} // namespace stats

#pragma once
// "Aurelan Vostrel - Markers": after each outing of a number on a wheel, the numbers drawn in
// each of the wheel's five positions in the following draws, ranked position by position.
#include "common/BarraAvanzamento.h"
#include "common/RigheMostrate.h"
#include "common/RisultatoCorsa.h"
#include "forecast/isotopy/Markers.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

#include <array>
#include <string>
#include <vector>

namespace forecast::isotopy {

class frmMarkers : public ui::Form {
public:
    static constexpr const char* FormName = "frmMarkers";
    frmMarkers();

    ui::ControlArray<ui::Frame> Frame1{ui::Range(0, 1), [this](int i) {
        return i == 1 ? std::make_unique<ui::Frame>(*this, "Frame1", ui::Rect{120, 120, 11400, 1920}, "Parametri di ricerca", 1)
                      : std::make_unique<ui::Frame>(*this, "Frame1", ui::Rect{120, 2160, 11400, 3840},
                                                    "Risultato elaborazione", 0);
    }};
    ui::ControlArray<ui::CheckBox> chkRuota{ui::Range(1, 11), [this](int i) {
        return std::make_unique<ui::CheckBox>(&Frame1[1], "chkRuota", ui::Rect{120 + 480 * (i - 1), 300, 435, 435}, "", i);
    }};
    ui::Label Label1{&Frame1[1], "Label1", {5580, 390, 400, 255}, "dal"};
    ui::TextBox txtDataInizio{&Frame1[1], "txtDataInizio", {6000, 360, 1500, 315}};
    ui::Label Label2{&Frame1[1], "Label2", {7620, 390, 300, 255}, "al"};
    ui::TextBox txtDataFine{&Frame1[1], "txtDataFine", {7980, 360, 1500, 315}};
    ui::Label Label3{&Frame1[1], "Label3", {120, 1050, 800, 255}, "Numero"};
    ui::ComboBox cboNumero{&Frame1[1], "cboNumero", {960, 1020, 900, 315}};
    ui::Label Label4{&Frame1[1], "Label4", {2100, 1050, 1700, 255}, "Ricerca nel/nei"};
    ui::CommandButton cmdMeno{&Frame1[1], "cmdMeno", {3840, 1020, 360, 315}, "<"};
    ui::TextBox txtNumeroEstrazioni{&Frame1[1], "txtNumeroEstrazioni", {4260, 1020, 500, 315}, "9"};
    ui::CommandButton cmdPiu{&Frame1[1], "cmdPiu", {4820, 1020, 360, 315}, ">"};
    ui::Label Label5{&Frame1[1], "Label5", {5280, 1050, 1800, 255}, "colpi successivi"};
    ui::CommandButton cmdCalcola{&Frame1[1], "cmdCalcola", {9240, 960, 600, 435}};
    ui::CommandButton cmdStampa{&Frame1[1], "cmdStampa", {9960, 960, 600, 435}};
    ui::CommandButton cmdHelp{&Frame1[1], "cmdHelp", {10680, 960, 600, 435}};

    ui::ControlArray<ui::Label> lblPosizione{ui::Range(1, 5), [this](int i) {
        return std::make_unique<ui::Label>(&Frame1[0], "lblPosizione", ui::Rect{120 + 2250 * (i - 1), 300, 2100, 255},
                                           vb::Ordinale(i) + " posizione", i);
    }};
    ui::ControlArray<ui::ListView> ListView{ui::Range(1, 5), [this](int i) {
        return std::make_unique<ui::ListView>(*this, "ListView", ui::Rect{240 + 2250 * (i - 1), 2760, 2100, 2640}, i);
    }};
    ui::Label lblCasi{&Frame1[0], "lblCasi", {120, 3360, 11100, 300}};
    common::BarraAvanzamento ProgressBar1{*this, {120, 6120, 11400, 300}};

    int RuotaSelezionata = 0;

private:
    // The rows each position's list shows, beside it.
    std::array<common::RigheMostrate<std::vector<std::string>>, 6> mostrate_;
    // The cases line as written under the lists: the printout takes it from here.
    std::string casi_;
    // The printout's words, and the label's where they differ (a count of 1 in the singular).
    void MostraCasi(const std::string& testo, const std::string& mostrato = {}) {
        casi_ = testo;
        lblCasi.SetCaption(mostrato.empty() ? testo : mostrato);
    }
    // The three lines under the title of the run the lists show: its number, wheel, period and
    // following draws, and its cases. A number, wheel or count chosen since keeps the lists until
    // the next run, and the period the run read from the settings may differ from the one the
    // window's boxes show since it opened.
    common::RisultatoCorsa<std::vector<std::string>> corsa_;
    void chkRuota_Click(int Index);
    void cmdCalcola_Click();
    void cmdStampa_Click();
};

} // namespace forecast::isotopy

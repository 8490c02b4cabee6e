#pragma once
// "Valori oggettivi dei 90 numeri": the delay, the frequency over the last draws or the
// convenience index of every Lotto number on each wheel and on all wheels at an end date,
// marked by colour, sortable by column, printed and written to a text file.
#include "common/RigheMostrate.h"
#include "common/RisultatoCorsa.h"
#include "stats/geometry/StampaValoriOggettivi.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

#include <array>
#include <memory>
#include <string>

namespace stats {

class frmValoriCredibili : public ui::Form {
public:
    static constexpr const char* FormName = "frmValoriCredibili";
    frmValoriCredibili();

    ui::ComboBox cboValoriVisualizzati{*this, "cboValoriVisualizzati", {120, 150, 2760, 315}};
    ui::Label Label1{*this, "Label1", {3000, 180, 900, 255}, "Cerca per"};
    ui::TextBox txtEstrazioni{*this, "txtEstrazioni", {3900, 150, 600, 315}, "360"};
    ui::Label Label2{*this, "Label2", {4560, 180, 1800, 255}, "estrazioni oppure per"};
    ui::TextBox txtCicli{*this, "txtCicli", {6360, 150, 600, 315}, "20"};
    ui::Label Label3{*this, "Label3", {7020, 180, 480, 255}, "cicli"};
    ui::Label Label4{*this, "Label4", {7680, 180, 360, 255}, "dal"};
    ui::DatePicker DTPickerDa{*this, "DTPickerDa", {8040, 150, 1380, 315}};
    ui::Label Label5{*this, "Label5", {9540, 180, 300, 255}, "al"};
    ui::DatePicker DTPickerA{*this, "DTPickerA", {9840, 150, 1380, 315}};
    ui::CheckBox chkPosDet{*this, "chkPosDet", {120, 600, 2400, 255}, "Posizione determinata --->"};
    ui::ControlArray<ui::CheckBox> chkPosizione{ui::Range(1, 5), [this](int p) {
        return std::make_unique<ui::CheckBox>(*this, "chkPosizione", ui::Rect{2640 + 450 * (p - 1), 600, 420, 255},
                                              std::to_string(p), p);
    }};
    ui::CommandButton cmdCalcola{*this, "cmdCalcola", {5160, 540, 495, 495}};
    ui::CommandButton cmdStampa{*this, "cmdStampa", {5760, 540, 495, 495}};
    ui::CommandButton cmdPrintToFile{*this, "cmdPrintToFile", {6360, 540, 495, 495}};
    ui::CommandButton cmdHelp{*this, "cmdHelp", {6960, 540, 495, 495}};
    ui::ListView ListView1{*this, "ListView1", {120, 1140, 17700, 7200}};

    // The table as shown (cell texts in the list's order) with the value kind and N read
    // from the controls now, for the printout and the text file.
    TabellaValoriMostrata Mostrata() const;

private:
    // The listed rows as shown, beside the list the user may sort.
    common::RigheMostrate<std::array<std::string, 13>> righe_;
    // The kind of value, count and date of the run listed, which head its rows.
    common::RisultatoCorsa<TabellaValoriMostrata> corsa_;
    TabellaValoriMostrata Impostazioni() const;
    void Form_Load();
    void cmdCalcola_Click();
    void chkPosDet_Click();
    void txtEstrazioni_Change();
    void txtCicli_Change();
    void ListView1_ColumnClick(int colonna);
    void cmdStampa_Click();
    void cmdPrintToFile_Click();

    bool InCambio = false; // the two length boxes writing each other
};

} // namespace stats

#pragma once
// "Tabella scompensati/sovramedia": on one Lotto wheel, each number's or group's
// frequency over C cycles of E draws set against one outing per cycle, less its delay;
// the list sorted by any column, printed and written to a text file.
#include "common/BarraAvanzamento.h"
#include "common/RigheMostrate.h"
#include "common/RisultatoCorsa.h"
#include "stats/imbalance/StampaScompensati.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace stats {

class frmScompensati : public ui::Form {
public:
    static constexpr const char* FormName = "frmScompensati";
    frmScompensati();

    ui::ControlArray<ui::CheckBox> chkRuota{ui::Range(1, 11), [this](int i) {
        return std::make_unique<ui::CheckBox>(*this, "chkRuota", ui::Rect{120 + 480 * (i - 1), 240, 460, 440}, "", i);
    }};
    ui::Label Label2{*this, "Label2", {5640, 300, 252, 252}, "al", 5};
    ui::CommandButton cmdPrecedente{*this, "cmdPrecedente", {5940, 240, 330, 360}, "<"};
    ui::DatePicker DTPickerA{*this, "DTPickerA", {6300, 240, 1332, 372}};
    ui::CommandButton cmdSuccessiva{*this, "cmdSuccessiva", {7620, 240, 330, 360}, ">"};
    ui::CommandButton cmdUltima{*this, "cmdUltima", {7968, 240, 330, 360}, ">|"};
    ui::CommandButton cmdHelp{*this, "cmdHelp", {8520, 240, 500, 375}, "?"};

    ui::Frame frame1{*this, "frame1", {45, 840, 8985, 855}, "Parametri di ricerca", 1};
    // Between the two boxes and after them, so that with them it reads "C cicli di E estrazioni cad.".
    ui::Label Label1{&frame1, "Label1", {915, 360, 690, 255}, "cicli di", 3};
    ui::TextBox txtCicli{&frame1, "txtCicli", {240, 320, 615, 360}};
    ui::TextBox txtEstrazioniPerCiclo{&frame1, "txtEstrazioniPerCiclo", {1635, 320, 615, 360}};
    ui::Label Label1_4{&frame1, "Label1", {2310, 360, 1590, 255}, "estrazioni cad.", 4};
    ui::ComboBox cboFormazione{&frame1, "cboFormazione", {3960, 320, 2025, 315}};
    ui::CommandButton cmdCalcola{&frame1, "cmdCalcola", {6240, 240, 820, 415}, "Calcola"};
    ui::CommandButton cmdStampa{&frame1, "cmdStampa", {7130, 240, 820, 415}, "Stampa"};
    ui::CommandButton cmdPrintToFile{&frame1, "cmdPrintToFile", {8020, 240, 820, 415}, "File"};

    ui::Frame Frame2{*this, "Frame2", {60, 1750, 8985, 3735}, ""};
    ui::ListView ListView{*this, "ListView", {135, 1990, 8775, 3315}, 0};
    common::BarraAvanzamento ProgressBar1{*this, {180, 5640, 8865, 255}};

    int RuotaScelta = 1;
    int TipoFormazione = 0;

    // The header of the printout and the report, with the wheel's code that names the file.
    struct Corsa : IntestazioneScompensati {
        std::string Sigla;
    };
    // The header as the window shows it now, which a run keeps for the rows it lists.
    Corsa Intestazione() const;
    std::vector<RigaScompensoMostrata> RigheMostrate() const;

private:
    // The listed rows as shown, beside the list the user sorts.
    common::RigheMostrate<RigaScompensoMostrata> righe_;
    common::RisultatoCorsa<Corsa> corsa_;
    void Form_Load();
    void chkRuota_Click(int Index);
    void cboFormazione_Click();
    void cmdCalcola_Click();
    void Sposta(int passo);
    void cmdUltima_Click();
    void cmdStampa_Click();
    void cmdPrintToFile_Click();
    void PulisciLista();
};

} // namespace stats

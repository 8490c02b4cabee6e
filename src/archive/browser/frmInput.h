#pragma once
// "Verifica cinquine": counts the ambi, the numbers and the decine of the cinquine the
// lateral-numbers search copied here, then prints or saves the counts.
#include "archive/browser/VerificaCinquine.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

#include <string>
#include <vector>

namespace archive {

class frmInput : public ui::Form {
public:
    static constexpr const char* FormName = "frmInput";
    frmInput();

    ui::ListBox lstCinquine{*this, "lstCinquine", {120, 120, 2700, 4800}};
    ui::Label lblCinquinePresenti{*this, "lblCinquinePresenti", {120, 5010, 1200, 255}, "0"};
    ui::CommandButton cmdElimina{*this, "cmdElimina", {120, 5400, 495, 435}};
    ui::Label Label1{*this, "Label1", {660, 5490, 1400, 255}, "Cancella tutto"};
    ui::ComboBox cboTipoVerifica{*this, "cboTipoVerifica", {3000, 120, 3000, 315}};
    ui::CommandButton cmdCalcola{*this, "cmdCalcola", {6120, 60, 615, 435}};
    ui::ListView ListView1{*this, "ListView1", {3000, 600, 3735, 4320}};
    ui::CommandButton cmdStampa{*this, "cmdStampa", {3000, 5400, 615, 435}};
    ui::CommandButton cmdPrintToFile{*this, "cmdPrintToFile", {3720, 5400, 615, 435}};

    // The entries of lstCinquine, first to last.
    std::vector<std::string> Cinquine() const;
    // Appends entries as the lateral-numbers search does, then comes forward owned by
    // it with the last entry selected and the count shown.
    void AggiungiCinquine(const std::vector<std::string>& cinquine, ui::Form* proprietario);

private:
    // The check's rows the list shows, in its order: what the printout and the report write.
    std::vector<RigaVerifica> righe_;
    void Form_Load();
    void cmdCalcola_Click();
    void lstCinquine_DblClick();
    void cmdElimina_Click();
    void cmdStampa_Click();
    void cmdPrintToFile_Click();
    void MostraConteggio();
};

} // namespace archive

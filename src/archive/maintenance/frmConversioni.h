#pragma once
// The maintenance window that writes the Lotto archive in the older three-file layout
// and as a semicolon-separated file, in the folder Test of the program's folder.
#include "common/BarraAvanzamento.h"
#include "ui/Controls.h"
#include "ui/Form.h"

namespace archive {

class frmConversioni : public ui::Form {
public:
    static constexpr const char* FormName = "frmConversioni";
    frmConversioni();

    ui::CommandButton cmdControlla{*this, "cmdControlla", {120, 120, 2000, 400}, "Avvia conversione"};
    ui::CommandButton cmdCsv{*this, "cmdCsv", {2250, 120, 2000, 400}, "Esporta CSV"};
    common::BarraAvanzamento ProgressBar{*this, {120, 700, 4130, 255}, "ProgressBar"};
    ui::Label Label1{*this, "Label1", {120, 1100, 2000, 255}, "Tot estrazioni"};
    ui::Label lblEstrazioni{*this, "lblEstrazioni", {2250, 1100, 1500, 255}};
    ui::Label Label2{*this, "Label2", {120, 1450, 2000, 255}, "Ultima data controllata"};
    ui::Label lblUltima{*this, "lblUltima", {2250, 1450, 1500, 255}};

private:
    void cmdControlla_Click();
    void cmdCsv_Click();
    // Writes the files; the message for the user when one could not be written, else "".
    std::string Scrivi(const std::vector<std::pair<const char*, std::string>>& file);
};

} // namespace archive

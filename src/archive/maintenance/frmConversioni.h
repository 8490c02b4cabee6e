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

    // As wide as the title needs beside the title bar's buttons: two columns, the buttons
    // over the captions and over their values, the bar across both.
    static constexpr int Larghezza = 5400;
    static constexpr int Colonna = (Larghezza - 3 * 120) / 2;
    static constexpr int Seconda = 2 * 120 + Colonna;
    ui::CommandButton cmdControlla{*this, "cmdControlla", {120, 120, Colonna, 400}, "Avvia conversione"};
    ui::CommandButton cmdCsv{*this, "cmdCsv", {Seconda, 120, Colonna, 400}, "Esporta CSV"};
    common::BarraAvanzamento ProgressBar{*this, {120, 700, Larghezza - 2 * 120, 255}, "ProgressBar"};
    ui::Label Label1{*this, "Label1", {120, 1100, Colonna, 255}, "Tot estrazioni"};
    ui::Label lblEstrazioni{*this, "lblEstrazioni", {Seconda, 1100, Colonna, 255}};
    ui::Label Label2{*this, "Label2", {120, 1450, Colonna, 255}, "Ultima data controllata"};
    ui::Label lblUltima{*this, "lblUltima", {Seconda, 1450, Colonna, 255}};

private:
    void cmdControlla_Click();
    void cmdCsv_Click();
    // Writes the files; the message for the user when one could not be written, else "".
    std::string Scrivi(const std::vector<std::pair<const char*, std::string>>& file);
};

} // namespace archive

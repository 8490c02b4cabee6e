#pragma once
// "Presenze dei singoli numeri": the 90 numbers grouped by their count in the presence
// table, from the smallest count to the greatest.
#include "forecast/formationtables/PresenzeQuarnel.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

#include <vector>

namespace forecast {

class frmPresenze : public ui::Form {
public:
    static constexpr const char* FormName = "frmPresenze";
    frmPresenze();

    ui::ListView ListViewPresenze{*this, "ListViewPresenze", {120, 120, 9500, 4300}};
    ui::CommandButton cmdStampa{*this, "cmdStampa", {3000, 4600, 1100, 435}, "Stampa"};
    ui::CommandButton cmdPrintToFile{*this, "cmdPrintToFile", {4200, 4600, 1100, 435}, "File"};
    ui::CommandButton cmdEsci{*this, "cmdEsci", {5400, 4600, 1100, 435}, "Esci"};

    // The rows replace those shown, the date the one kept.
    void MostraPresenze(const std::vector<quarnel::RigaPresenze>& righe, const std::string& data);

private:
    // The rows the list shows: the presences and their numbers.
    std::vector<quarnel::RigaPresenze> righe_;
    bool Caricamento = false;
    // The width in twips that shows the longest list of numbers whole.
    int LarghezzaNumeri() const;

    void Form_Load();
    void Form_Resize();
    void Form_Unload();
    void cmdStampa_Click();
    void cmdPrintToFile_Click();
};

} // namespace forecast

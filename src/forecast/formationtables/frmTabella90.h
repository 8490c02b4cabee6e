#pragma once
// "Tabella presenze": for each of the 90 numbers one letter per presence in the formations
// ticked on the Metodo Quarnel window, the initial of the wheel then chosen; the presences
// add up over the fillings until the table is cleared or closed.
#include "forecast/formationtables/PresenzeQuarnel.h"
#include "forecast/formationtables/StampaQuarnel.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

#include <string>
#include <vector>

namespace forecast {

class frmTabella90 : public ui::Form {
public:
    static constexpr const char* FormName = "frmTabella90";
    frmTabella90();

    ui::ListView ListView{*this, "ListView", {120, 120, 9375, 5700}};
    ui::CommandButton cmdPresenze{*this, "cmdPresenze", {120, 6000, 1200, 435}, "Presenze"};
    ui::CommandButton cmdStampa{*this, "cmdStampa", {2600, 6000, 1100, 435}, "Stampa"};
    ui::CommandButton cmdPrintToFile{*this, "cmdPrintToFile", {3800, 6000, 1100, 435}, "File"};
    ui::CommandButton cmdCancellaElenco{*this, "cmdCancellaElenco", {5000, 6000, 1100, 435}, "Cancella"};
    ui::CommandButton cmdEsci{*this, "cmdEsci", {6200, 6000, 1100, 435}, "Esci"};

    // The presence cells by number, what the list shows.
    quarnel::CellePresenze Celle = quarnel::CelleVuote();

    // One letter for each number of the formations, the cells put in order, the date kept.
    void AggiungiPresenze(const std::vector<std::string>& formazioni, char lettera, const std::string& data);
    void AzzeraTabella();

private:
    bool Caricamento = false;

    void Form_Load();
    void Form_Resize();
    void Form_Unload();
    void MostraCelle();
    void cmdPresenze_Click();
    quarnel::Tabella90Mostrata Mostrata(const std::string& data) const;
    void cmdStampa_Click();
    void cmdPrintToFile_Click();
};

} // namespace forecast

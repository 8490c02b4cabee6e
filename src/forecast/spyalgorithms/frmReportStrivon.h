#pragma once
// The summary of the technique picked on the search window, and the detail of its wins.
#include "forecast/spyalgorithms/ReplicaTecnica.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

#include <functional>
#include <string>
#include <vector>

namespace forecast::strivon {

class frmReportStrivon : public ui::Form {
public:
    static constexpr const char* FormName = "frmReportStrivon";
    frmReportStrivon();

    ui::ListBox lstReport{*this, "lstReport", {120, 120, 8400, 5400}};
    ui::CommandButton cmdDettaglio{*this, "cmdDettaglio", {120, 5640, 2200, 375}, "Dettaglio vincite"};
    ui::CommandButton cmdStampa{*this, "cmdStampa", {4800, 5640, 1100, 375}, "Stampa"};
    ui::CommandButton cmdPrintToFile{*this, "cmdPrintToFile", {6000, 5640, 1100, 375}, "File"};
    ui::CommandButton cmdOk{*this, "cmdOk", {7200, 5640, 1320, 375}, "Esci"};

    // The detail of the same technique, asked of the search window.
    std::function<void()> Dettaglio;

    // Lists the summary's lines and keeps them for the printout and the text file.
    void Mostra(const std::vector<std::string>& righe);
    void cmdStampa_Click();
    void cmdPrintToFile_Click();

private:
    std::vector<std::string> righe_;
};

class frmDettaglioStrivon : public ui::Form {
public:
    static constexpr const char* FormName = "frmDettaglioStrivon";
    frmDettaglioStrivon();

    ui::Label lblDescrizione{*this, "lblDescrizione", {120, 120, 11400, 255}};
    ui::Label lblDescrizione2{*this, "lblDescrizione2", {120, 420, 11400, 255}};
    ui::ListView lvDettaglioVincite{*this, "lvDettaglioVincite", {120, 780, 11400, 5000}};
    ui::CommandButton cmdStampa{*this, "cmdStampa", {7800, 5940, 1100, 375}, "Stampa"};
    ui::CommandButton cmdPrintToFile{*this, "cmdPrintToFile", {9000, 5940, 1100, 375}, "File"};
    ui::CommandButton cmdOk{*this, "cmdOk", {10200, 5940, 1320, 375}, "Esci"};

    void Riempi(const std::vector<RigaDettaglio>& righe);
    // The condition and the weekdays over the list, kept for the printout and the text file.
    void Descrivi(const std::string& descrizione, const std::string& descrizione2);
    // The list's i-th row (from 1), as filled.
    RigaDettaglio Riga(int i) const;
    void cmdStampa_Click();
    void cmdPrintToFile_Click();

private:
    std::vector<RigaDettaglio> righe_; // the rows the list shows, in its order
    std::string descrizione_, descrizione2_;
};

} // namespace forecast::strivon

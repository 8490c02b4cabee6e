#pragma once
// " Abbinamenti probabili ": the one window in which the tabulato windows append their
// probable pairings; it places itself below the window that asked for it.
#include "ui/Controls.h"
#include "ui/Form.h"

#include <string>
#include <vector>

namespace shell {

class frmProbabiliAbbinamenti : public ui::Form {
public:
    static constexpr const char* FormName = "frmProbabiliAbbinamenti";
    frmProbabiliAbbinamenti();
    // Appends the probable pairings of a tabulato window: the one window opens below the caller
    // when it is not open yet, takes the title and the report name, and lists the lines, or the
    // notice that none reaches the threshold.
    static frmProbabiliAbbinamenti& Aggiungi(ui::Form& chiamante, const std::string& titolo,
                                             const std::string& descrizione, const std::vector<std::string>& righe);

    ui::Label Label1{*this, "Label1", {120, 120, 5400, 255}, "Probabili abbinamenti"};
    ui::ListBox lstPronostico{*this, "lstPronostico", {120, 480, 5400, 3600}};
    ui::CommandButton cmdCancellaElenco{*this, "cmdCancellaElenco", {120, 4200, 700, 400}};
    ui::CommandButton cmdStampa{*this, "cmdStampa", {900, 4200, 700, 400}};
    ui::CommandButton cmdPrintToFile{*this, "cmdPrintToFile", {1680, 4200, 700, 400}};
    ui::CommandButton cmdOk{*this, "cmdOk", {4320, 4200, 1200, 400}, "Ok"};
};

} // namespace shell

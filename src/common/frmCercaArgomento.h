#pragma once
// "Cerca argomento": the search of the help. A word finds the sections of the help pages
// whose title or text hold it; a double click (or "Mostra") opens the one chosen.
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/Help.h"

#include <vector>

namespace common {

class frmCercaArgomento : public ui::Form {
public:
    static constexpr const char* FormName = "frmCercaArgomento";
    frmCercaArgomento();

    ui::Label lblParola{*this, "lblParola", {120, 165, 1815, 255}, "Parola da cercare:"};
    ui::TextBox txtParola{*this, "txtParola", {1980, 120, 3000, 315}};
    ui::CommandButton cmdCerca{*this, "cmdCerca", {5100, 90, 1095, 375}, "Cerca"};
    ui::Label lblEsito{*this, "lblEsito", {120, 600, 6075, 255}};
    ui::ListBox lstArgomenti{*this, "lstArgomenti", {120, 930, 6075, 3015}};
    ui::CommandButton cmdMostra{*this, "cmdMostra", {3840, 4080, 1095, 375}, "Mostra"};
    ui::CommandButton cmdChiudi{*this, "cmdChiudi", {5100, 4080, 1095, 375}, "Chiudi"};

private:
    void Cerca();
    void MostraScelto();
    // The sections listed, in the order of lstArgomenti.
    std::vector<ui::HelpMatch> trovati_;
};

} // namespace common

#pragma once
// "Ritardi multilivello TOP 20": the summary of a Top 20 calculation of the multilevel
// delays window, with the most frequent numbers in red and bold, its printout and its
// text report. No menu opens it: the calculation shows and fills it through Mostra.
#include "common/RigheMostrate.h"
#include "stats/multilevel/RitardiMultilivello.h"
#include "stats/multilevel/Top20Livelli.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

#include <string>
#include <vector>

namespace stats {

class frmRitMulti3Top10 : public ui::Form {
public:
    static constexpr const char* FormName = "frmRitMulti3Top10";
    frmRitMulti3Top10();

    ui::ListView ListViewTop{*this, "ListViewTop", {120, 240, 3840, 4860}};
    ui::TextBox txtDataElaborazione{*this, "txtDataElaborazione", {4080, 240, 1200, 315}};
    ui::CommandButton cmdStampa{*this, "cmdStampa", {120, 5220, 495, 375}};
    ui::CommandButton cmdPrintToFile{*this, "cmdPrintToFile", {660, 5220, 495, 375}};
    ui::CommandButton cmdChiudi{*this, "cmdChiudi", {2760, 5220, 1200, 375}, "Chiudi"};

    // Rebuilds the columns for groups of quanti numbers, takes the end date as the user
    // left it, shows the window beside its owner and fills it: lists 0-9 of livelli come
    // from primoPasso.Liste, 10-19 from secondoPasso.Liste.
    void Mostra(ui::Form& proprietario, const RisultatoMultilivello& primoPasso,
                const RisultatoMultilivello& secondoPasso, const std::vector<int>& livelli, int quanti,
                ModoRuoteMultilivello modo, const std::string& data);

    // The summary's rows as the list shows them, in the list's order.
    std::vector<RigaTop20> RigheMostrate() const;

private:
    common::RigheMostrate<RigaTop20> righe_;
    void Form_Load();
    void PreparaColonne(int quanti);
    void cmdStampa_Click();
    void cmdPrintToFile_Click();
    void cmdChiudi_Click();
    int quanti_ = 1;
    std::string data_; // the end date handed over, as txtDataElaborazione shows it
};

} // namespace stats

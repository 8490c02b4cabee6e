#pragma once
// "Tabella probabilistica (decine) da numeri ricercati": the probabilistic table of the
// draws an advanced number search listed, in decine or quindicine, whole draws or one
// row per position. It keeps its own copy of the listed rows, taken again from the
// number search window that showed it while that window is still open.
#include "common/BarraAvanzamento.h"
#include "common/RigheMostrate.h"
#include "stats/searches/TabellaRicercaNumeri.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

#include <string>
#include <vector>

namespace stats {

class frmGeneraTabellaRicercaNumeri : public ui::Form {
public:
    static constexpr const char* FormName = "frmGeneraTabellaRicercaNumeri";
    frmGeneraTabellaRicercaNumeri();

    ui::Frame fraContenitore{*this, "fraContenitore", {0, 0, 15240, 520}};
    ui::Label Label4{&fraContenitore, "Label4", {120, 150, 700, 255}, "minimo"};
    ui::ComboBox cboMinimo{&fraContenitore, "cboMinimo", {840, 100, 700, 315}};
    ui::ComboBox cboVisualizza{&fraContenitore, "cboVisualizza", {1680, 100, 3300, 315}};
    ui::ComboBox cboDecineQuindicine{&fraContenitore, "cboDecineQuindicine", {5100, 100, 1700, 315}};
    ui::CommandButton cmdCalcola{&fraContenitore, "cmdCalcola", {6960, 60, 495, 375}};
    ui::CommandButton cmdStampa{&fraContenitore, "cmdStampa", {7560, 60, 495, 375}};
    ui::ListView ListView2{*this, "ListView2", {0, 540, 15240, 5400}};
    ui::ListView ListView1{*this, "ListView1", {0, 540, 15240, 5400}};
    common::BarraAvanzamento ProgressBar1{*this, {0, 6000, 15240, 255}};

    // The listed rows' tags of the number search window that shows the table.
    void PrendiRighe(const ui::ListView& risultati);
    void PreparaTabella();

private:
    void cboDecineQuindicine_Click();
    void cmdCalcola_Click();
    void cmdStampa_Click();
    ui::ListView& TabellaVisibile();
    // The rows the visible table keeps beside it.
    common::RigheMostrate<RigaTabellaRicerca>& RigheVisibili();
    int Gruppo() const { return cboDecineQuindicine.ListIndex() == 1 ? 15 : 10; }
    void Aggiungi(const RigaTabellaRicerca& riga);

    std::vector<std::string> tag_;
    // The rows each table shows, which the printout takes: decine, quindicine.
    common::RigheMostrate<RigaTabellaRicerca> righeDecine_, righeQuindicine_;
};

} // namespace stats

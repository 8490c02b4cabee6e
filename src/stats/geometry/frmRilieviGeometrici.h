#pragma once
// " I rilievi geometrici (simmetrie)": a figure marked on a grid of ten draws by five
// positions, followed on one wheel from every start draw of a period until it breaks up;
// the record wait, the record before a running one and the figure waiting longest now.
#include "common/BarraAvanzamento.h"
#include "common/RigheMostrate.h"
#include "common/RisultatoCorsa.h"
#include "stats/geometry/StampaRilieviGeometrici.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

#include <memory>
#include <string>

namespace stats {

class frmRilieviGeometrici : public ui::Form {
public:
    static constexpr const char* FormName = "frmRilieviGeometrici";
    frmRilieviGeometrici();

    ui::Frame Frame1{*this, "Frame1", {120, 60, 2400, 3960}, "Posizioni da ricercare"};
    ui::ControlArray<ui::Label> lblTabella{ui::Range(0, 49), [this](int i) {
        return std::make_unique<ui::Label>(&Frame1, "lblTabella",
                                           ui::Rect{200 + 400 * (i % 5), 300 + 360 * (i / 5), 390, 345}, "", i);
    }};
    ui::CommandButton cmdCancella{*this, "cmdCancella", {120, 4140, 2400, 375}, "C&ancella tutto"};
    ui::Frame Frame2{*this, "Frame2", {120, 4620, 2400, 720}, "Sorte minima da rilevare"};
    ui::ComboBox cboSorte{&Frame2, "cboSorte", {120, 300, 2160, 315}};
    ui::ControlArray<ui::CheckBox> chkRuota{ui::Range(1, 11), [this](int i) {
        return std::make_unique<ui::CheckBox>(*this, "chkRuota", ui::Rect{2640, 60 + 435 * (i - 1), 420, 420}, "", i);
    }};
    ui::Label Label1{*this, "Label1", {3240, 120, 420, 255}, "Dal"};
    ui::DatePicker DTPickerDa{*this, "DTPickerDa", {3660, 90, 1380, 315}};
    ui::Label Label2{*this, "Label2", {5160, 120, 300, 255}, "al"};
    ui::DatePicker DTPickerA{*this, "DTPickerA", {5460, 90, 1380, 315}};
    ui::TextBox txtDataFine{*this, "txtDataFine", {6960, 90, 1200, 315}};
    ui::CommandButton cmdCalcola{*this, "cmdCalcola", {3240, 540, 495, 495}};
    ui::CommandButton cmdStampa{*this, "cmdStampa", {3840, 540, 495, 495}};
    ui::CommandButton cmdPrintToFile{*this, "cmdPrintToFile", {4440, 540, 495, 495}};
    ui::CommandButton cmdHelp{*this, "cmdHelp", {5040, 540, 495, 495}};
    ui::Frame Frame3{*this, "Frame3", {3240, 1140, 7200, 960}, "Statistiche"};
    ui::Label Label3{&Frame3, "Label3", {120, 270, 2100, 255}, "Estrazioni analizzate : "};
    ui::Label lblNUmeroEstrazioni{&Frame3, "lblNUmeroEstrazioni", {2280, 270, 900, 255}};
    ui::Label lblSpacer{&Frame3, "lblSpacer", {3240, 270, 180, 255}};
    ui::Label lblDescrizioneSorte{&Frame3, "lblDescrizioneSorte", {3480, 270, 2400, 255}};
    ui::ControlArray<ui::Label> lblestratti{ui::Range(0, 0), [this](int i) {
        return std::make_unique<ui::Label>(&Frame3, "lblestratti", ui::Rect{120, 600, 5760, 255}, "", i);
    }};
    ui::Frame Frame4{*this, "Frame4", {3240, 2160, 7200, 3180}, "Risultati"};
    // The list sits over the frame.
    ui::ListView ListView1{*this, "ListView1", {3360, 2430, 6960, 2790}};
    common::BarraAvanzamento ProgressBar1{*this, {120, 5460, 10320, 300}};

    // The cells marked at the last calculation, rows 1 to 10 by positions 1 to 5.
    CaselleGriglia CaselleFigura{};
    std::int16_t QuanteCaselle = 0;
    std::int16_t RuotaScelta = 0;

    // What the report prints: the rows and figures the window shows, under the wheel and dates
    // of the search they come from (read now only before any search, for the file's name).
    RilieviMostrati Mostrati() const;

private:
    // The listed rows as the printout and the report take them, in the list's order.
    common::RigheMostrate<RigaRilievo> righe_;
    // The heading of the search the list shows (its wheel and period), taken as it ends; none
    // before a search, after one stopped, and once the results are emptied.
    common::RisultatoCorsa<RilieviMostrati> corsa_;
    // The figures under the list as written: the draws analysed and the run's description.
    std::string estrazioni_, descrizione_;
    void MostraEstrazioni(const std::string& testo);
    void MostraDescrizione(const std::string& testo);
    void Form_Load();
    void lblTabella_Click(int Index);
    void chkRuota_Click(int Index);
    void cmdCancella_Click();
    void cmdCalcola_Click();
    void SvuotaRisultati();
    void cmdStampa_Click();
    void cmdPrintToFile_Click();
};

} // namespace stats

#pragma once
// "Quintara - Ricerca Formazioni classiche": the groups of a classic formation or a fixed
// list of ambi by current delay, historical delay or frequency, on each of the eleven
// wheels apart; the printout and the text report.
#include "common/BarraAvanzamento.h"
#include "common/RigheMostrate.h"
#include "common/RisultatoCorsa.h"
#include "stats/terni/StampaFormazioniClassiche.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

namespace stats {

class frmFormazioniClassiche : public ui::Form {
public:
    static constexpr const char* FormName = "frmFormazioniClassiche";
    frmFormazioniClassiche();

    ui::Frame fraOrdina{*this, "fraOrdina", {120, 60, 3000, 4200}, "Formazione da ricercare"};
    // Index 11 is not offered.
    ui::ControlArray<ui::OptionButton> optOrdine{ui::Range(1, 13), [this](int i) {
        return std::make_unique<ui::OptionButton>(&fraOrdina, "optOrdine", ui::Rect{120, 240 + 300 * (i - 1), 255, 255},
                                                  "", i);
    }};
    // The formations by option index, as their labels show them and the titles name them.
    static constexpr const char* NomiOrdine[] = {"",           " DECINA NATURALE", " DECINA CABALISTICA", " FIGURA",
                                                 " CONTROFIGURA", " CADENZA",       " CIFRA PURA",         " CIFRA IMPURA",
                                                 " RADICALI",  " COMPLEMENTARI",   " SIMMETRICI",         "",
                                                 " VERTIBILI", " GEMELLI"};
    ui::ControlArray<ui::Label> lblOrdine{ui::Range(1, 13), [this](int i) {
        return std::make_unique<ui::Label>(&fraOrdina, "lblOrdine", ui::Rect{420, 240 + 300 * (i - 1), 2400, 255},
                                           NomiOrdine[i], i);
    }};
    ui::Frame Frame2{*this, "Frame2", {3240, 60, 2200, 700}, "Sorte da ricercare"};
    ui::ComboBox cboSorte{&Frame2, "cboSorte", {120, 270, 1900, 315}};
    ui::Frame Frame3{*this, "Frame3", {5520, 60, 2200, 700}, "Tipo ricerca"};
    ui::ComboBox cboTipoRicerca{&Frame3, "cboTipoRicerca", {120, 270, 1900, 315}};
    ui::Label Label4{*this, "Label4", {7860, 180, 360, 255}, "Dal"};
    ui::DatePicker DTPickerDa{*this, "DTPickerDa", {8220, 120, 1380, 315}};
    ui::Label Label7{*this, "Label7", {9660, 180, 240, 255}, "al"};
    ui::DatePicker DTPickerA{*this, "DTPickerA", {9960, 120, 1380, 315}};
    ui::Frame Frame_2_3{*this, "Frame_2_3", {3240, 840, 8100, 3420}};
    ui::ControlArray<ui::Label> lblDescrizioneFormazione{ui::Range(0, 10), [this](int i) {
        return std::make_unique<ui::Label>(&Frame_2_3, "lblDescrizioneFormazione",
                                           ui::Rect{120, 120 + 300 * i, 7800, 255}, "", i);
    }};
    ui::ListView ListView1{*this, "ListView1", {120, 4380, 11220, 3600}};
    common::BarraAvanzamento ProgressBar1{*this, {2400, 8100, 8940, 255}};
    ui::CommandButton cmdCalcola{*this, "cmdCalcola", {120, 8040, 495, 495}};
    ui::CommandButton cmdStampa{*this, "cmdStampa", {660, 8040, 495, 495}};
    ui::CommandButton cmdPrintToFile{*this, "cmdPrintToFile", {1200, 8040, 495, 495}};
    ui::CommandButton cmdHelp{*this, "cmdHelp", {1740, 8040, 495, 495}};

    int FormazioneScelta = 1;

    // The list and the headings of the run it shows, for the printout and the report: the
    // formation, sorte, search type and period that run was made with, whatever the controls
    // read since.
    FormazioniClassicheMostrate Mostrate();

private:
    void Form_Load();
    void CaricaGruppiPredefiniti();
    void cmdCalcola_Click();
    void cmdStampa_Click();
    void cmdPrintToFile_Click();
    // The listed rows as the calculation wrote them, for the outputs in the list's order.
    common::RigheMostrate<RigaClassicaMostrata> righe_;
    // The headings of the run shown (no rows), taken as it lists them; none once the list is reset.
    common::RisultatoCorsa<FormazioniClassicheMostrate> corsa_;
    FormazioniClassicheMostrate IntestazioneControlli() const;
};

} // namespace stats

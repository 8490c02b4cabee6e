/*
 * Declares the SuperEnalotto window: its controls, built in place by their initialisers, and the
 * state that its handlers pass to one another. A search fills Risultato; the display step turns
 * that into the rows and totals recorded in Mostrata and the numbers in Sestina, which the
 * printout reads back. EstrazioniScelte is held by shared pointer because viewers opened from a
 * row change the same flags.
 */
#pragma once
// "Morvela Superenalotto": the pairing search of the SuperEnalotto. Every menu click opens
// a new instance; each keeps its own tables and its own choice of signal draws, shared
// only with the viewers it opened.
#include "common/DataScritta.h"
#include "common/RisultatoCorsa.h"
#include "forecast/pairingsearch/ListeAbbinamenti.h"
#include "forecast/pairingsearch/RicercaAbbinamenti.h"
#include "forecast/pairingsearch/StampaAbbinamenti.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

#include <array>
#include <memory>
#include <string>

namespace forecast::pairingsearch {

// The controls are public because the layout and list helpers receive them, or the whole form,
// from outside the class. The initialisers capture this, so an instance is tied to the place where
// it was built.
class frmMorvelaSuper : public ui::Form {
public:
    static constexpr const char* FormName = "frmMorvelaSuper";
    frmMorvelaSuper();

    // Comes before its children because their initialisers take its address.
    ui::Frame fraContenitore{*this, "fraContenitore", {40, 0, 14055, 1335}};
    ui::CommandButton cmdOpzioni{&fraContenitore, "cmdOpzioni", {120, 160, 1100, 375}, "Opzioni..."};
    ui::CommandButton cmdCalcola{&fraContenitore, "cmdCalcola", {1320, 120, 495, 440}};
    ui::CommandButton cmdStampa{&fraContenitore, "cmdStampa", {1860, 120, 495, 440}};
    ui::CommandButton cmdPrintToFile{&fraContenitore, "cmdPrintToFile", {2400, 120, 495, 440}};
    ui::Label Label4{&fraContenitore, "Label4", {3000, 200, 400, 255}, "Dal"};
    ui::DatePicker DTPickerDa{&fraContenitore, "DTPickerDa", {3420, 160, 1380, 315}};
    // An array with the single slot 0, so code reaches the label as Label7[0].
    ui::ControlArray<ui::Label> Label7{ui::Range(0, 0), [this](int i) {
        return std::make_unique<ui::Label>(&fraContenitore, "Label7", ui::Rect{4880, 200, 300, 255}, "al", i);
    }};
    ui::DatePicker DTPickerA{&fraContenitore, "DTPickerA", {5200, 160, 1380, 315}};
    ui::CommandButton cmdDataPrec{&fraContenitore, "cmdDataPrec", {6660, 160, 400, 315}, "<"};
    ui::CommandButton cmdDataSucc{&fraContenitore, "cmdDataSucc", {7100, 160, 400, 315}, ">"};
    ui::CommandButton cmdUltima{&fraContenitore, "cmdUltima", {7540, 160, 400, 315}, ">|"};
    ui::Label Label1{&fraContenitore, "Label1", {8100, 200, 1000, 255}, "Suddivisione"};
    // Entry 1 means groups of fifteen; any other index, even with nothing selected, counts as
    // groups of ten.
    ui::ComboBox cboDecQui{&fraContenitore, "cboDecQui", {9160, 160, 1400, 315}};
    // Labels run from 1 to 6 while Sestina runs from 0 to 5, so label i shows Sestina[i - 1].
    ui::ControlArray<ui::Label> lblNumero{ui::Range(1, 6), [this](int i) {
        return std::make_unique<ui::Label>(&fraContenitore, "lblNumero", ui::Rect{10700 + 480 * (i - 1), 180, 440, 285}, "", i);
    }};
    ui::TextBox txtDataInizio{&fraContenitore, "txtDataInizio", {12800, 560, 1150, 315}};
    ui::TextBox txtDataFine{&fraContenitore, "txtDataFine", {12800, 920, 1150, 315}};
    // Nine columns hold the 90 numbers in tens; in fifteens they make six groups. The totals below
    // use the same x formula, which keeps each under its heading.
    ui::ControlArray<ui::Label> lblDecina{ui::Range(0, 8), [this](int i) {
        return std::make_unique<ui::Label>(&fraContenitore, "lblDecina", ui::Rect{3000 + 740 * i, 660, 700, 255}, "", i);
    }};
    ui::ControlArray<ui::Label> lblRisultatoDecina{ui::Range(0, 8), [this](int i) {
        return std::make_unique<ui::Label>(&fraContenitore, "lblRisultatoDecina", ui::Rect{3000 + 740 * i, 960, 700, 255}, "0", i);
    }};

    ui::ControlArray<ui::ListView> ListView1{ui::Range(0, 1), [this](int i) {
        return std::make_unique<ui::ListView>(*this, "ListView1", ui::Rect{i == 0 ? 120 : 7200, 1400, 6795, 8415}, i);
    }};

    // Covers part of the first list while visible; cmdOpzioni shows it and cmdOk hides it.
    ui::Frame fraOpzioni{*this, "fraOpzioni", {120, 1500, 2920, 2655}, "Opzioni di ricerca"};
    ui::Label Label2{&fraOpzioni, "Label2", {120, 260, 2600, 255}, "Analizza solo le estrazioni:"};
    // Box k sets entry k of EstrazioniAnalizzate. Five go to a column, so box 7 is in the second
    // column, third row, at x 1420 and y 1200.
    ui::ControlArray<ui::CheckBox> chkEstraMeno{ui::Range(0, 9), [this](int k) {
        return std::make_unique<ui::CheckBox>(&fraOpzioni, "chkEstraMeno",
                                              ui::Rect{120 + 1300 * (k / 5), 600 + 300 * (k % 5), 1200, 255},
                                              k == 0 ? std::string("  0") : "- " + std::to_string(k), k);
    }};
    ui::CommandButton cmdOk{&fraOpzioni, "cmdOk", {1800, 2160, 900, 375}, "Ok"};

    // The window's state: the draws of the last search and its tables.
    std::int32_t EstrazioneDal = 0, EstrazioneAl = 0;
    // The ticks as they were when the last search was started, not as the boxes stand now.
    Scostamenti EstrazioniAnalizzate{};
    // Its Riferimento doubles as a flag: 0 tells the print and save commands that no search has
    // filled the tables.
    AbbinamentiSuper Risultato;
    // The group totals and the lists' rows as last written, and the sestina's numbers.
    VistaMostrata Mostrata;
    // Kept as text, with an empty string where no number is shown, so the printout and the report
    // can use it directly.
    std::array<std::string, 6> Sestina;
    bool CaricamentoForm = false;
    // The signal draws' flags of this instance and of the viewers it opened.
    std::shared_ptr<Scostamenti> EstrazioniScelte = std::make_shared<Scostamenti>();

    void AzzeraRisultati();
    // Its callback writes txtDataFine and clears the results. Being declared after the picker it
    // watches, it is destroyed before it.
    common::DataScritta data_;
    void RiempiElenchi();
    IntestazioneAbbinamenti Intestazione() const;
    std::array<std::string, 6> NumeriMostrati() const;

private:
    // The heading of the run shown, which its printouts and file read.
    common::RisultatoCorsa<IntestazioneAbbinamenti> corsa_;
    void Form_Load();
    void Form_Resize();
    void Form_Unload();
    void cmdCalcola_Click();
    // A negative or positive verso steps one way or the other and 0 asks for the last draw.
    void Naviga(int verso);
    void cboDecQui_Click();
    void ListView1_ItemClick(int lista, int riga);
    void cmdStampa_Click();
    void cmdPrintToFile_Click();
};

} // namespace forecast::pairingsearch

/*
 * Builds the Lotto search window from member controls, each made in place by its own initialiser,
 * and declares the state that a search leaves behind for display and printing. One frame on top
 * holds the wheel boxes, the dates and the group totals; two lists fill the space below it, and
 * two smaller frames lie over them. Risultato holds what was found and Mostrata what the screen
 * shows, while corsa_ keeps the heading of the run on view, so that a printout can describe that
 * run even after the controls have changed.
 */
#pragma once
// "Morvela": the three-shared-numbers pairing search of the Lotto. Every menu click opens a
// new instance; each keeps its own choice of recent draws, shared only with the viewers it
// opened.
#include "common/BarraAvanzamento.h"
#include "common/DataScritta.h"
#include "common/RisultatoCorsa.h"
#include "forecast/pairingsearch/ListeAbbinamenti.h"
#include "forecast/pairingsearch/RicercaAbbinamenti.h"
#include "forecast/pairingsearch/StampaAbbinamenti.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

#include <memory>
#include <string>

namespace forecast::pairingsearch {

// The initialisers capture this and take the address of the frames, so an instance is tied to the
// place where it was built. Controls and display state are public; the event handlers and corsa_
// are private.
class frmMorvela : public ui::Form {
public:
    static constexpr const char* FormName = "frmMorvela";
    frmMorvela();

    // Must stay declared before the controls it holds: members are built in declaration order, and
    // the children take this frame's address in their initialisers.
    ui::Frame fraContenitore{*this, "fraContenitore", {40, 0, 14055, 1815}};
    // Index order is not screen order. Box 1 starts at 120 and box 10 at 4350, ending at 4810; box
    // 0 then takes 4840 to 5545 and box 11 starts at 5560. Code that walks the boxes by position
    // has to treat 0 apart.
    ui::ControlArray<ui::CheckBox> chkRuota{ui::Range(0, 11), [this](int i) {
        // Bari to Venezia from the left, then "Tutte" (wider) and Nazionale; each box shows its
        // wheel's picture, as the main window's wheels.
        const int x = i >= 1 && i <= 10 ? 120 + 470 * (i - 1) : (i == 0 ? 4840 : 5560);
        return std::make_unique<ui::CheckBox>(&fraContenitore, "chkRuota", ui::Rect{x, 120, i == 0 ? 705 : 460, 440}, "", i);
    }};
    ui::CommandButton cmdCalcola{&fraContenitore, "cmdCalcola", {6120, 120, 495, 440}};
    ui::CommandButton cmdStampa{&fraContenitore, "cmdStampa", {6660, 120, 495, 440}};
    ui::CommandButton cmdPrintToFile{&fraContenitore, "cmdPrintToFile", {7200, 120, 495, 440}};
    ui::Label lblDal{&fraContenitore, "lblDal", {7800, 200, 400, 255}, "Dal"};
    ui::DatePicker DTPickerDa{&fraContenitore, "DTPickerDa", {8220, 160, 1380, 315}};
    ui::Label lblAl{&fraContenitore, "lblAl", {9680, 200, 300, 255}, "al"};
    ui::DatePicker DTPickerA{&fraContenitore, "DTPickerA", {10000, 160, 1380, 315}};
    ui::CommandButton cmdDataPrec{&fraContenitore, "cmdDataPrec", {11460, 160, 400, 315}, "<"};
    ui::CommandButton cmdDataSucc{&fraContenitore, "cmdDataSucc", {11900, 160, 400, 315}, ">"};
    ui::CommandButton cmdUltima{&fraContenitore, "cmdUltima", {12340, 160, 400, 315}, ">|"};
    ui::TextBox txtDataInizio{&fraContenitore, "txtDataInizio", {12800, 160, 1150, 315}};
    ui::TextBox txtDataFine{&fraContenitore, "txtDataFine", {12800, 520, 1150, 315}};

    // The buttons are 1980 wide on a step of 2040, so they start at 120, 2160 and 4200 and the
    // last ends at 6180, just short of cboRuota at 6300. A longer caption has no room to grow
    // into.
    ui::ControlArray<ui::CommandButton> cmdSede{ui::Range(0, 2), [this](int i) {
        static const char* const testi[] = {"Sede estraz. di Roma", "Sede estraz. di Milano", "Sede estraz. di Napoli"};
        return std::make_unique<ui::CommandButton>(&fraContenitore, "cmdSede", ui::Rect{120 + 2040 * i, 660, 1980, 375},
                                                   testi[i], i);
    }};
    ui::ComboBox cboRuota{&fraContenitore, "cboRuota", {6300, 680, 1500, 315}};
    // Numbered from 1, hence the i - 1 in the position: label 1 is at 7900 and label 5 at 9820.
    ui::ControlArray<ui::Label> lblNumero{ui::Range(1, 5), [this](int i) {
        return std::make_unique<ui::Label>(&fraContenitore, "lblNumero", ui::Rect{7900 + 480 * (i - 1), 700, 440, 285}, "", i);
    }};
    ui::Label lblSuddivisione{&fraContenitore, "lblSuddivisione", {10400, 720, 1000, 255}, "Suddivisione"};
    ui::ComboBox cboDecQui{&fraContenitore, "cboDecQui", {11460, 680, 1400, 315}};

    ui::Label lblVisualizza{&fraContenitore, "lblVisualizza", {120, 1260, 900, 255}, "Visualizza"};
    ui::ComboBox CboSceltaVisualizzazione{&fraContenitore, "CboSceltaVisualizzazione", {1050, 1220, 1500, 315}};
    ui::CommandButton cmdOpzioni{&fraContenitore, "cmdOpzioni", {2640, 1200, 1100, 375}, "Opzioni..."};
    // Label i heads the total with the same index in lblRisultatoDecina. The two arrays share the
    // formula 3840 + 740 * i, so a change to one column position must be made in both.
    ui::ControlArray<ui::Label> lblDecina{ui::Range(0, 8), [this](int i) {
        return std::make_unique<ui::Label>(&fraContenitore, "lblDecina", ui::Rect{3840 + 740 * i, 1100, 700, 255}, "", i);
    }};
    ui::ControlArray<ui::Label> lblRisultatoDecina{ui::Range(0, 8), [this](int i) {
        return std::make_unique<ui::Label>(&fraContenitore, "lblRisultatoDecina", ui::Rect{3840 + 740 * i, 1400, 700, 255}, "0", i);
    }};
    ui::CheckBox chkSeconda{&fraContenitore, "chkSeconda", {10600, 1240, 1500, 255}, "Vedi 2° ruota"};
    ui::ComboBox cboRuota2{&fraContenitore, "cboRuota2", {12200, 1220, 1500, 315}};

    // The lists belong to the form and not to the upper frame. List 0 spans 120 to 6915 and list 1
    // spans 7200 to 13995.
    ui::ControlArray<ui::ListView> ListView1{ui::Range(0, 1), [this](int i) {
        return std::make_unique<ui::ListView>(*this, "ListView1", ui::Rect{i == 0 ? 120 : 7200, 1800, 6795, 8415}, i);
    }};
    common::BarraAvanzamento ProgressBar1{*this, {120, 10320, 13900, 255}};

    // Its rectangle falls inside that of the first list, so it hides some rows for as long as it
    // is visible.
    ui::Frame fraOpzioni{*this, "fraOpzioni", {120, 1900, 2920, 2655}, "Opzioni di ricerca ruota singola "};
    ui::Label lblAnalizza{&fraOpzioni, "lblAnalizza", {120, 260, 2600, 255}, "Analizza solo le estrazioni:"};
    // Filled by columns of five: k / 5 gives the column and k % 5 the row. Box 7 is in column 1,
    // row 2, at x 1420 and y 1200.
    ui::ControlArray<ui::CheckBox> chkEstraMeno{ui::Range(0, 9), [this](int k) {
        return std::make_unique<ui::CheckBox>(&fraOpzioni, "chkEstraMeno",
                                              ui::Rect{120 + 1300 * (k / 5), 600 + 300 * (k % 5), 1200, 255},
                                              k == 0 ? std::string("  0") : "- " + std::to_string(k), k);
    }};
    ui::CommandButton cmdOk{&fraOpzioni, "cmdOk", {1800, 2160, 900, 375}, "Ok"};

    // Lies over the upper part of the second list and groups the choice between printing every
    // page, printing the current one and cancelling.
    ui::Frame frameSceltaStampa{*this, "frameSceltaStampa", {10100, 1900, 3900, 1815}};
    ui::CommandButton cmdStampaAnalitica{&frameSceltaStampa, "cmdStampaAnalitica", {120, 240, 3000, 420}, "Stampa tutte le pagine"};
    ui::CommandButton cmdStampaSintetica{&frameSceltaStampa, "cmdStampaSintetica", {120, 780, 3000, 420}, "Stampa pagina corrente"};
    ui::CommandButton cmdAnnulla{&frameSceltaStampa, "cmdAnnulla", {3240, 240, 495, 495}};

    // The window's state.
    bool BloccoEventi = false;
    bool CaricamentoForm = false;
    int NumeroRuote = 0;
    std::string DescrizioneRuote;
    AbbinamentiTrovati Risultato;
    // The wheel's cinquina, the group totals and the lists' rows as last written.
    VistaMostrata Mostrata;
    // The recent draws' flags of this instance and of the viewers it opened.
    std::shared_ptr<Scostamenti> EstrazioniScelte = std::make_shared<Scostamenti>();

    void PulisciRisultati();
    // Declared after the date pickers, so it is destroyed before them.
    common::DataScritta data_;
    // Inside this class the name hides the free MostraAbbinamenti that the SuperEnalotto window
    // calls, so a call to that one from here needs its namespace in front.
    void MostraAbbinamenti();
    // What the reports take from the window.
    IntestazioneAbbinamenti Intestazione() const;
    // The heading of the rows shown, their run's period and wheels.
    IntestazioneAbbinamenti IntestazioneMostrata() const;

private:
    // The heading of the run shown, which its printouts and file read.
    common::RisultatoCorsa<IntestazioneAbbinamenti> corsa_;
    void Form_Load();
    void Form_Resize();
    void Form_Unload();
    void chkRuota_Click(int i);
    void cmdSede_Click(int i);
    void cmdCalcola_Click();
    void Naviga(int verso);
    void cboDecQui_Click();
    void CboSceltaVisualizzazione_Click();
    void ListView1_ItemClick(int lista, int riga);
    void cmdStampaAnalitica_Click();
    void cmdStampaSintetica_Click();
    void cmdPrintToFile_Click();
    bool RisultatiMostrati() const;
};

} // namespace forecast::pairingsearch

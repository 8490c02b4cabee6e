#pragma once
// "Quintara - Ritardo e frequenze di terzine <--> sestine per AMBETTO": the formations of
// three to six numbers of a group with the greatest ambetto delay or frequency on the
// chosen wheels over a period, filtered by a capogioco and by distance.
#include "common/BarraAvanzamento.h"
#include "common/RigheMostrate.h"
#include "common/RisultatoCorsa.h"
#include "stats/terni/GruppiNumeri.h"
#include "stats/terni/StampaFormazioniAmbetto.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

#include <string>

namespace stats {

class frmFormazioniAmbetto : public ui::Form {
public:
    static constexpr const char* FormName = "frmFormazioniAmbetto";
    frmFormazioniAmbetto();

    ui::ControlArray<ui::CheckBox> chkRuota{ui::Range(0, 11), [this](int i) {
        return std::make_unique<ui::CheckBox>(*this, "chkRuota", ui::Rect{120 + 420 * i, 120, 405, 405}, "", i);
    }};
    // Index 4 is not used: the gemelli are button 5 and all 90 numbers button 6.
    ui::ControlArray<ui::CommandButton> cmdFormazione{std::vector<int>{0, 1, 2, 3, 5, 6}, [this](int i) {
        static constexpr const char* nomi[] = {"Cadenza", "Decina", "Figura", "Quindicina", "", "Gemelli", "Tutti i 90 num."};
        const int posto = i < 4 ? i : i - 1;
        return std::make_unique<ui::CommandButton>(*this, "cmdFormazione", ui::Rect{120 + 1260 * posto, 660, 1215, 375},
                                                   nomi[i], i);
    }};
    ui::ControlArray<ui::CommandButton> cmdNumero{ui::Range(0, 9), [this](int d) {
        return std::make_unique<ui::CommandButton>(*this, "cmdNumero", ui::Rect{120 + 450 * d, 1140, 405, 375},
                                                   std::to_string(d), d);
    }};
    ui::Label Label1{*this, "Label1", {4800, 1200, 2100, 255}, "La ricerca verrà estesa a :"};
    ui::Label lblDescrizione{*this, "lblDescrizione", {6900, 1200, 3000, 255}, DescrizioneIniziale};

    ui::CheckBox chkCapo{*this, "chkCapo", {120, 1680, 255, 255}};
    ui::Label Label6{*this, "Label6", {420, 1680, 1200, 255}, "Capogioco  -->"};
    ui::TextBox txtNumeroDefinito{*this, "txtNumeroDefinito", {1680, 1650, 495, 315}};
    ui::CheckBox chkIntere{*this, "chkIntere", {2400, 1680, 255, 255}};
    ui::Label Label2{*this, "Label2", {2700, 1620, 2500, 420}, "Solo formazioni con distanza interna maggiore di 1"};

    ui::Frame frameTipo{*this, "frameTipo", {5400, 1560, 2700, 735}, "Tipo ricerca"};
    ui::ComboBox cboFormazione{*this, "cboFormazione", {5520, 1830, 2460, 315}};
    ui::ComboBox cboNumeroRisultati{*this, "cboNumeroRisultati", {8280, 1830, 1500, 315}};

    ui::Frame frameRitardi{*this, "frameRitardi", {120, 2400, 4500, 735}, "Risultati"};
    ui::ControlArray<ui::CommandButton> cmdCalcola{ui::Range(0, 1), [this](int i) {
        return std::make_unique<ui::CommandButton>(*this, "cmdCalcola", ui::Rect{240 + 1200 * i, 2640, 1095, 375},
                                                   i == 0 ? "Ritardi" : "Frequenze", i);
    }};
    ui::Label Label3{*this, "Label3", {4800, 2700, 375, 255}, "Dal"};
    ui::DatePicker DTPickerDa{*this, "DTPickerDa", {5220, 2640, 1335, 315}};
    ui::Label Label4{*this, "Label4", {6660, 2700, 300, 255}, "al"};
    ui::DatePicker DTPickerA{*this, "DTPickerA", {7020, 2640, 1335, 315}};

    ui::ListView ListView{*this, "ListView", {120, 3240, 5520, 3900}, 0};
    ui::Label lblEstrazioniConsiderate{*this, "lblEstrazioniConsiderate", {5880, 3300, 3000, 255}, "Estrazioni analizzate"};
    ui::Label lblTempo{*this, "lblTempo", {5880, 3660, 1500, 255}};
    ui::CommandButton cmdStampa{*this, "cmdStampa", {5880, 4080, 375, 375}};
    ui::CommandButton cmdPrintToFile{*this, "cmdPrintToFile", {6300, 4080, 375, 375}};
    ui::CommandButton cmdHelp{*this, "cmdHelp", {6720, 4080, 375, 375}, "?"};
    common::BarraAvanzamento ProgressBar1{*this, {120, 7260, 9660, 255}};

    // The marked kind (button index) and digit (-1 when none).
    int TipoScelto() const;
    int CifraScelta() const;
    bool InCorso() const;
    // The rows shown, headed with the group, size, wheels, capogioco, period and restrictions
    // of the search that found them, whatever the controls read since.
    AmbettiMostrati Mostrati() const;

private:
    // The listed rows as the printout takes them, in the list's order.
    common::RigheMostrate<RigaAmbettoMostrata> righe_;
    // The headings of the search shown (no rows), taken as it ends; none once its list is emptied.
    common::RisultatoCorsa<AmbettiMostrati> corsa_;
    AmbettiMostrati IntestazioneControlli() const;
    // The numbers the search extends to, as lblDescrizione shows them and the outputs head.
    static constexpr const char* DescrizioneIniziale = " Tutti i 90 numeri";
    std::string descrizione_ = DescrizioneIniziale;
    void Descrivi(std::string testo);
    void Form_Load();
    void cmdFormazione_Click(int i);
    void cmdNumero_Click(int d);
    void chkCapo_Click();
    void txtNumeroDefinito_LostFocus();
    void AzzeraRisultati();
    void cmdCalcola_Click(int index);
    void cmdStampa_Click();
    void cmdPrintToFile_Click();

};

} // namespace stats

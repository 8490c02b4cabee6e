#pragma once
// "Ritardo di posizione degli ambi": the ambi of a formation ranked by absence on the
// chosen wheels up to a date, each with its positional delay, its chronological delay,
// their ratio and its place; the pass can be stopped from the stop window. Printout, text
// report, the bet window and the help topic.
#include "common/BarraAvanzamento.h"
#include "common/RigheMostrate.h"
#include "common/RisultatoCorsa.h"
#include "stats/delays/Ambi.h"
#include "stats/multilevel/RitardiPosizioneAmbi.h"
#include "stats/multilevel/StampaRitardiPosizioneAmbi.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"
#include "ui/PictureBox.h"

#include <string>

namespace stats {

class frmRitPosAmbi : public ui::Form {
public:
    static constexpr const char* FormName = "frmRitPosAmbi";
    frmRitPosAmbi();

    // --- Wheels
    ui::ControlArray<ui::CheckBox> chkRuota{ui::Range(0, 11), [this](int i) {
        return std::make_unique<ui::CheckBox>(*this, "chkRuota", ui::Rect{120 + 420 * i, 120, 405, 405}, "", i);
    }};

    // --- Formation panel
    ui::PictureBox Picture3{*this, "Picture3", {120, 600, 5280, 3000}};
    ui::ControlArray<ui::CommandButton> cmdFormazione{ui::Range(0, 8), [this](int i) {
        return std::make_unique<ui::CommandButton>(&Picture3, "cmdFormazione",
                                                   ui::Rect{60 + 1740 * (i % 3), 60 + 420 * (i / 3), 1695, 375},
                                                   CaptionFormazione(i), i);
    }};
    ui::PictureBox Picture4{&Picture3, "Picture4", {60, 1380, 5160, 480}};
    ui::ControlArray<ui::CommandButton> cmdNumero{ui::Range(0, 9), [this](int d) {
        return std::make_unique<ui::CommandButton>(&Picture4, "cmdNumero", ui::Rect{60 + 510 * d, 60, 465, 375},
                                                   std::to_string(d), d);
    }};
    ui::Label Label1{&Picture3, "Label1", {60, 1980, 2100, 255}, "La ricerca verrà estesa a :"};
    ui::Label lblDescrizione{&Picture3, "lblDescrizione", {2160, 1980, 3060, 255}, DescrizioneIniziale};
    ui::CommandButton cmdHelp{&Picture3, "cmdHelp", {60, 2460, 375, 375}, "?"};
    ui::CommandButton cmdPrintToFile{&Picture3, "cmdPrintToFile", {480, 2460, 375, 375}};
    ui::CommandButton cmdStampa{&Picture3, "cmdStampa", {900, 2460, 375, 375}};

    // --- Calculation panel
    ui::PictureBox Picture1{*this, "Picture1", {5520, 600, 7560, 7200}};
    ui::CheckBox chkRitardiFormazione{&Picture1, "chkRitardiFormazione", {60, 60, 255, 255}};
    ui::Label lblChek1{&Picture1, "lblChek1", {360, 60, 3600, 255}, "considera le sole estrazioni in cui è sortito"};
    ui::Label lblChek2{&Picture1, "lblChek2", {360, 300, 3600, 255}, "almeno un ambo nella formazione selez."};
    ui::ControlArray<ui::CommandButton> cmdCalcola{ui::Range(0, 0), [this](int i) {
        return std::make_unique<ui::CommandButton>(&Picture1, "cmdCalcola", ui::Rect{60, 660, 1095, 375}, "Calcola", i);
    }};
    ui::Label Label7{&Picture1, "Label7", {1260, 720, 2700, 255}, "Ritardo di posizione degli ambi al"};
    ui::DatePicker DTPickerA{&Picture1, "DTPickerA", {4020, 660, 1335, 315}};
    // The list view lies on the panel's area; it is a control of the window itself.
    ui::ControlArray<ui::ListView> ListView{ui::Range(0, 0), [this](int i) {
        return std::make_unique<ui::ListView>(*this, "ListView", ui::Rect{5580, 1740, 7440, 6000}, i);
    }};

    // --- Bottom row; the period controls the search routines fill stay hidden.
    ui::CommandButton cmdGioca{*this, "cmdGioca", {120, 3720, 1095, 375}, "Gioca"};
    common::BarraAvanzamento ProgressBar1{*this, {120, 7920, 12960, 255}};
    ui::Label lblEstrazioniConsiderate{*this, "lblEstrazioniConsiderate", {120, 8280, 12960, 255}};
    ui::Label Label4{*this, "Label4", {120, 4200, 375, 255}, "Dal"};
    ui::DatePicker DTPickerDa{*this, "DTPickerDa", {540, 4200, 1335, 315}};
    ui::TextBox txtDataFine{*this, "txtDataFine", {1920, 4200, 1215, 315}};

    // The chosen formation (the first formation button tagged "1") and family number (the
    // first number button tagged "1", -1 for the whole family).
    FamigliaAmbi FormazioneScelta() const;
    int NumeroScelto() const;
    // The list as it stands now, under the header of the search that filled it, for the
    // printout and the report.
    DatiRitPosAmbi DatiStampa() const;

private:
    static std::string CaptionFormazione(int i);
    void Form_Load();
    void chkRuota_Click(int i);
    void cmdFormazione_Click(int i);
    void cmdNumero_Click(int d);
    void cmdCalcola_Click();
    void ListView_ColumnClick(int colonna);
    void SvuotaLista();
    void RiempiLista(const RisultatoPosizioneAmbi& r);
    // The listed rows as shown; the list's items point at them.
    common::RigheMostrate<RigaRitPosAmbi> righe_;
    // The header of the search listed (end date, ambi, wheels), taken as it ends.
    common::RisultatoCorsa<DatiRitPosAmbi> corsa_;
    DatiRitPosAmbi TestataControlli() const;
    // The ambi the search extends to, as lblDescrizione shows them and the outputs head.
    static constexpr const char* DescrizioneIniziale = " Tutti i 4005 Ambi";
    std::string descrizione_ = DescrizioneIniziale;
    void Descrivi(std::string testo);
};

} // namespace stats

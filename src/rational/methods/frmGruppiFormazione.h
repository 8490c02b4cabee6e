#pragma once
// "Gruppi di formazione": for one wheel and a range of draws, one line per draw with its
// formation group on a 90-character grid and its five numbers, optional highlight lines, the
// summary of the last 27 draws, and the printouts of both.
#include "common/BarraAvanzamento.h"
#include "rational/methods/GruppiFormazione.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

#include <memory>
#include <vector>

namespace rational::metodi {

class frmGruppiFormazione : public ui::Form {
public:
    static constexpr const char* FormName = "frmGruppiFormazione";
    frmGruppiFormazione();

    ui::Frame fraContenitore{*this, "fraContenitore", {60, 60, 14700, 1500}, ""};
    ui::ControlArray<ui::CheckBox> chkRuota{ui::Range(1, 11), [this](int i) {
        return std::make_unique<ui::CheckBox>(&fraContenitore, "chkRuota", ui::Rect{120 + 480 * (i - 1), 200, 460, 440}, "", i);
    }};
    ui::Label Label2{&fraContenitore, "Label2", {5450, 260, 2000, 255}, "Visualizza gruppi dal"};
    ui::TextBox txtDataInizio{&fraContenitore, "txtDataInizio", {7500, 220, 1100, 315}};
    ui::Label Label3{&fraContenitore, "Label3", {8650, 260, 250, 255}, "al"};
    ui::TextBox txtDataFine{&fraContenitore, "txtDataFine", {8950, 220, 1100, 315}};
    ui::Label Label4{&fraContenitore, "Label4", {10100, 260, 400, 255}, "alla"};
    ui::ComboBox cboQuante{&fraContenitore, "cboQuante", {10550, 220, 700, 315}};
    ui::CommandButton cmdCalcola{&fraContenitore, "cmdCalcola", {11350, 160, 820, 415}, "Calcola"};
    ui::CommandButton cmdStampa{&fraContenitore, "cmdStampa", {12250, 160, 820, 415}, "Stampa"};
    ui::CheckBox chkEvidenzia{&fraContenitore, "chkEvidenzia", {120, 800, 2600, 255}, "Evidenzia numeri ripetuti"};
    ui::CheckBox chkEvidenziaSortiti{&fraContenitore, "chkEvidenziaSortiti", {2900, 800, 3700, 255},
                                     "Evidenzia numeri già sortiti nelle ultime"};
    ui::TextBox txtNumeroEstrazioni{&fraContenitore, "txtNumeroEstrazioni", {6650, 770, 400, 315}, "5"};
    ui::Label Label1{&fraContenitore, "Label1", {7100, 800, 900, 255}, "estrazioni", 2};
    ui::CommandButton cmdRiepilogo{&fraContenitore, "cmdRiepilogo", {8050, 740, 1100, 375}, "Riepilogo"};
    ui::Label Label5{&fraContenitore, "Label5", {9250, 800, 3900, 255}, "ultime 27 con evidenziazione minima di --->"};
    ui::ComboBox cboMinimo{&fraContenitore, "cboMinimo", {13200, 770, 700, 315}};
    ui::ListView ListView2{*this, "ListView2", {60, 1650, 14700, 6600}};
    // The summary comes up in the list's place and covers it whole: no row of the list shows
    // at its edges.
    ui::Frame fraRiepilogo{*this, "fraRiepilogo", {60, 1650, 14700, 6600}, "Riepilogo Gruppi ultime 27 estrazioni"};
    ui::ListView ListView3{&fraRiepilogo, "ListView3", {120, 300, 14460, 5450}};
    ui::TextBox txtRisultato{&fraRiepilogo, "txtRisultato", {120, 5910, 11700, 315}};
    ui::CommandButton cmdOk{&fraRiepilogo, "cmdOk", {11940, 5880, 1100, 375}, "Ok"};
    ui::CommandButton cmdStampaRiepilogo{&fraRiepilogo, "cmdStampaRiepilogo", {13180, 5880, 1400, 375}, "Stampa"};
    common::BarraAvanzamento ProgressBar1{*this, {60, 8350, 14700, 255}};

    int RuotaScelta = 1;
    int MinimoRiepilogo = 9;
    // What the lists show, as calculated: the printouts read these.
    const std::vector<RigaGruppi>& Righe() const { return righe_; }
    const RiepilogoGruppi& UltimoRiepilogo() const { return riepilogo_; }

private:
    void Form_Load();
    void chkRuota_Click(int Index);
    void cmdCalcola_Click();
    void cmdRiepilogo_Click();
    void cmdStampa_Click();
    void cmdStampaRiepilogo_Click();
    void AggiungiIntestazione(ui::ListView& lista);
    void MostraRiga(const RigaGruppi& r);

    std::vector<RigaGruppi> righe_;
    RiepilogoGruppi riepilogo_;
    bool caricata_ = false;
};

} // namespace rational::metodi

/*
 * Declares a window whose controls are laid out by default member initialisers, each giving its
 * parent, its starting position inside that parent and often a caption. C++ builds members in
 * declaration order, so a frame has to stay above the controls that take its address. Controls
 * that repeat come from indexed arrays filled by small factory lambdas. The selection lives in
 * plain fields for wheel, kind, group and percentages, while the last calculation is kept in
 * risultato_ with its heading in testata_, so that the outputs describe the rows shown rather than
 * controls changed since.
 */
#pragma once
// "Riepilogo tabulati Previsionistica Razionale": for one wheel and the last N draws up to a
// date, the listed numbers of one group with their members' percentages, marks and the four
// summary rows; the recapitulation over every group of the kind on the wheel or on all eleven
// into frmRicapitoloTabulati; print and text report.
#include "common/modRazionale.h"
#include "common/BarraAvanzamento.h"
#include "common/DataScritta.h"
#include "common/Esecuzione.h"
#include "rational/signals/StampaRiepilogoPR.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

#include <memory>
#include <string>

namespace rational::segnali {

// The array factories capture this and the controls hold references or pointers to the window and
// its frames, so an instance has to stay at one address for its whole life.
class frmRiepilogoPR : public ui::Form {
public:
    static constexpr const char* FormName = "frmRiepilogoPR";
    frmRiepilogoPR();

    // Indices run from 1 to 11, so index 0 does not exist here and the position uses i - 1: box 1
    // starts at 120, box 11 at 120 + 480 * 10 = 4920. Each is 460 wide, which leaves a gap of 20.
    // The boxes sit on the window itself, not in Frame1.
    ui::ControlArray<ui::CheckBox> chkRuota{ui::Range(1, 11), [this](int i) {
                                                return std::make_unique<ui::CheckBox>(
                                                    *this, "chkRuota", ui::Rect{120 + 480 * (i - 1), 120, 460, 440}, "",
                                                    i);
                                            }};
    // Parent of the parameter controls below, whose coordinates are relative to it. Moving this
    // declaration under any of them would hand them the address of a frame not yet built.
    ui::Frame Frame1{*this, "Frame1", {120, 640, 16100, 2700}, "Parametri di ricerca"};
    ui::ComboBox cboFormazione{&Frame1, "cboFormazione", {120, 300, 2000, 315}};
    ui::CommandButton cmdPrecedente{&Frame1, "cmdPrecedente", {2200, 300, 380, 315}, "<"};
    ui::Label lblDescrizioneDecina{&Frame1, "lblDescrizioneDecina", {2620, 340, 1900, 255}};
    ui::CommandButton cmdSuccessiva{&Frame1, "cmdSuccessiva", {4540, 300, 380, 315}, ">"};
    // The two tables are read with the control's index, so widening the range needs a new entry in
    // both, or the factory reads past their end. Labels 0 and 1 stand on either side of
    // txtNumeroVolte, and 2 and 3 on either side of txtNumeroEstrazioni, so the captions read as
    // sentences with the box values inside.
    ui::ControlArray<ui::Label> Label1{ui::Range(0, 3), [this](int i) {
                                           static constexpr const char* testi[] = {"Ricerca del primo sortito per ",
                                                                                   "volte", "Ultime", "estrazioni al"};
                                           static constexpr ui::Rect posti[] = {{120, 760, 2500, 255},
                                                                                {3200, 760, 600, 255},
                                                                                {5100, 340, 700, 255},
                                                                                {6450, 340, 1200, 255}};
                                           return std::make_unique<ui::Label>(&Frame1, "Label1", posti[i], testi[i], i);
                                       }};
    // The count is held as text and has to be converted before use. With the starting value the
    // line reads "Ricerca del primo sortito per 27 volte".
    ui::TextBox txtNumeroVolte{&Frame1, "txtNumeroVolte", {2650, 720, 500, 315}, "27"};
    // Also text: the starting value asks for the last 10 draws up to the date in DTPickerA.
    ui::TextBox txtNumeroEstrazioni{&Frame1, "txtNumeroEstrazioni", {5850, 300, 500, 315}, "10"};
    ui::DatePicker DTPickerA{&Frame1, "DTPickerA", {7700, 300, 1400, 315}};
    ui::CommandButton cmdDataPrec{&Frame1, "cmdDataPrec", {9150, 300, 380, 315}, "<"};
    ui::CommandButton cmdDataSucc{&Frame1, "cmdDataSucc", {9550, 300, 380, 315}, ">"};
    ui::CommandButton cmdUltima{&Frame1, "cmdUltima", {9950, 300, 450, 315}, ">|"};
    // Second level of nesting: Label6 and optColpi are placed relative to this frame, so it must
    // come after Frame1 and before both of them.
    ui::Frame fraColpi{&Frame1, "fraColpi", {3900, 680, 6300, 440}, "Limite colpi"};
    ui::Label Label6{&fraColpi, "Label6", {120, 180, 700, 255}, "Entro il:"};
    // The first option is wider than the others, hence the two formulas. Option 0 covers 900 to
    // 2350, option 1 starts at 900 + 1500 = 2400, and option 3 starts at 5000 and ends at 6250,
    // just inside the 6300 of fraColpi. The captions come from the shared
    // common::TestiLimiteColpi, which must hold an entry for each index from 0 to 3.
    ui::ControlArray<ui::OptionButton> optColpi{
        ui::Range(0, 3), [this](int i) {
            return std::make_unique<ui::OptionButton>(
                &fraColpi, "optColpi",
                ui::Rect{900 + (i == 0 ? 0 : 1500 + 1300 * (i - 1)), 160, i == 0 ? 1450 : 1250, 255}, common::TestiLimiteColpi[i], i);
        }};
    ui::CheckBox chkTipoAnalisi{
        &Frame1, "chkTipoAnalisi", {120, 1200, 4200, 255}, "Analisi anche dell'estraz. zero e precedenti"};
    ui::CheckBox chk90{&Frame1, "chk90", {4400, 1200, 2400, 255}, "Tutti i 90 numeri"};
    ui::CheckBox chkResetSegnalazioni{
        &Frame1, "chkResetSegnalazioni", {6900, 1200, 4200, 255}, "Azzera le segnalazioni all'uscita del numero"};
    ui::CheckBox chkNumeriOrdinati{&Frame1, "chkNumeriOrdinati", {120, 1500, 3000, 255}, "Numeri in ordine crescente"};
    ui::CheckBox chkVediTuttiNumeri{
        &Frame1, "chkVediTuttiNumeri", {3200, 1500, 3400, 255}, "Vedi tutti i numeri dell'estrazione"};
    ui::CheckBox chkEstrazioniVuote{
        &Frame1, "chkEstrazioniVuote", {6700, 1500, 2600, 255}, "Vedi estrazioni senza dati"};
    ui::CheckBox chkSeparazioneRighe{
        &Frame1, "chkSeparazioneRighe", {9400, 1500, 4000, 255}, "Inserisci riga vuota tra le estrazioni"};
    // The accented letter is written as its two UTF-8 bytes. The space after the second escape
    // matters: a hexadecimal escape takes in every hex digit that follows, so a letter such as c
    // placed directly after it would become part of the number.
    ui::ControlArray<ui::Label> Label{ui::Range(0, 2), [this](int i) {
                                          static constexpr const char* testi[] = {"Percentuale minima da visualizzare",
                                                                                  "Ricap.",
                                                                                  "% Probabilit\xC3\xA0 considerate:"};
                                          static constexpr ui::Rect posti[] = {
                                              {120, 1860, 3000, 255}, {11300, 780, 700, 255}, {120, 2240, 2500, 255}};
                                          return std::make_unique<ui::Label>(&Frame1, "Label", posti[i], testi[i], i);
                                      }};
    ui::ComboBox cboPercentualeVisualizzazione{&Frame1, "cboPercentualeVisualizzazione", {3200, 1820, 800, 315}};
    ui::ControlArray<ui::Label> Label2{
        ui::Range(0, 2), [this](int i) {
            static constexpr const char* testi[] = {"Percentuale minima da segnalare (O)",
                                                    "Percentuale minima da segnalare (V)",
                                                    "Somma valori minima da visualizzare"};
            static constexpr ui::Rect posti[] = {
                {4200, 1860, 3000, 255}, {4200, 2240, 3000, 255}, {8400, 1860, 3000, 255}};
            return std::make_unique<ui::Label>(&Frame1, "Label2", posti[i], testi[i], i);
        }};
    // The index picks the signal mark, 0 for the (O) label and 1 for the (V) label of Label2. The
    // row step of 380 keeps each combo level with its label: tops 1820 and 2200 against 1860 and
    // 2240.
    ui::ControlArray<ui::ComboBox> cboPercentualeSegnalazione{ui::Range(0, 1), [this](int i) {
                                                                  return std::make_unique<ui::ComboBox>(
                                                                      &Frame1, "cboPercentualeSegnalazione",
                                                                      ui::Rect{7300, 1820 + 380 * i, 800, 315}, i);
                                                              }};
    ui::TextBox txtSommaMinima{&Frame1, "txtSommaMinima", {11500, 1820, 800, 315}, "0"};
    ui::CommandButton cmdCalcola{&Frame1, "cmdCalcola", {10600, 240, 1000, 440}, "Calcola"};
    ui::CommandButton cmdStampa{&Frame1, "cmdStampa", {11650, 240, 1000, 440}, "Stampa"};
    ui::CommandButton cmdPrintToFile{&Frame1, "cmdPrintToFile", {12700, 240, 1000, 440}, "File"};
    // The index passed to cmdRicapitolo_Click is the scope of the recapitulation: 0 for the wheel,
    // 1 for all of them. The buttons start at 12050 and 13050, after the "Ricap." label that ends
    // at 12000.
    ui::ControlArray<ui::CommandButton> cmdRicapitolo{
        ui::Range(0, 1), [this](int i) {
            return std::make_unique<ui::CommandButton>(
                &Frame1, "cmdRicapitolo", ui::Rect{12050 + 1000 * i, 720, 950, 440}, i == 0 ? "Ruota" : "Tutte", i);
        }};
    // Hidden: no behaviour of their own.
    ui::CommandButton cmdPrecedenteConsiderata{&Frame1, "cmdPrecedenteConsiderata", {0, 0, 380, 315}, "<"};
    ui::CommandButton cmdSuccessivaConsiderata{&Frame1, "cmdSuccessivaConsiderata", {0, 0, 380, 315}, ">"};
    ui::TextBox txtDataInizio{&Frame1, "txtDataInizio", {0, 0, 1200, 315}};
    ui::TextBox txtDataFine{&Frame1, "txtDataFine", {0, 0, 1200, 315}};
    // The considered decina's heading and description: the window never changes them.
    static constexpr const char* IntestazioneDecinaConsiderata = "Decina considerata";
    static constexpr const char* DescrizioneDecinaConsiderata = "";
    ui::Label lblIntestazioneDecinaConsiderata{
        &Frame1, "lblIntestazioneDecinaConsiderata", {0, 0, 1800, 255}, IntestazioneDecinaConsiderata};
    ui::Label lblDescrizioneDecinaConsiderata{&Frame1, "lblDescrizioneDecinaConsiderata", {0, 0, 1800, 255}, DescrizioneDecinaConsiderata};

    // The starting layout stacks downwards with small gaps: Frame1 ends at 640 + 2700 = 3340, this
    // list covers 3420 to 8220, the summary list 8280 to 10030, and the progress bar starts at
    // 10100. A change of one height has to be carried to the controls below it.
    ui::ListView ListView1{*this, "ListView1", {120, 3420, 16100, 4800}};
    ui::ListView ListViewRiepiloghi{*this, "ListViewRiepiloghi", {120, 8280, 16100, 1750}};
    common::BarraAvanzamento ProgressBar1{*this, {120, 10100, 16100, 255}};

    // The window's state.
    int RuotaCorrente = 1;
    int TipoFormazione = 0;
    // Starts equal to PrimoGruppo, so the first group is the one selected before any choice is
    // made.
    int GruppoConsiderato = 1;
    std::int32_t PercentualeVisualizzazione = 0;
    std::int32_t PercentualeSegnalazioneO = 0;
    std::int32_t PercentualeSegnalazioneV = 0;
    int UltimaColonnaGruppo = 11;
    // The starting bounds 1 and 9 give nine groups. They are variables rather than constants, so
    // code that steps through the groups should read them instead of assuming nine.
    int PrimoGruppo = 1;
    int UltimoGruppo = 9;
    bool RicapitoloInCorso = false;

    // The rows the two lists show, as calculated (empty when the lists are).
    const Riepilogo& Risultato() const { return risultato_; }
    // The member headings and widths of the group, and both lists emptied.
    void ImpostaColonneGruppo(int gruppo);
    // The title block of the printouts as the window's controls stand now.
    TestataRiepilogo Testata() const;
    // The group's description over the lists: the kind and group chosen.
    std::string GruppoMostrato() const;

private:
    void Form_Load();
    void Form_Unload();
    void Form_Resize();
    void chkRuota_Click(int Index);
    void cboFormazione_Click();
    void PassoGruppo(int verso);
    bool LeggiCombo();
    void PassoData(int verso);
    void cmdUltima_Click();
    void chk90_Click();
    void cmdCalcola_Click();
    void cmdRicapitolo_Click(int Index);
    void cmdStampa_Click();
    void cmdPrintToFile_Click();
    // Risultato() promises no rows when the lists are empty, so the lists and risultato_ have to
    // be cleared together.
    void SvuotaListe();
    common::DataScritta data_;
    void Mostra(const Riepilogo& r);
    // A click that would start a second calculation while one runs asks it to stop instead.
    bool FermaSeInCorso();
    // The runner's options of both runs: every input off but the calculate and group buttons.
    common::OpzioniEsecuzione Opzioni();
    // The parameters of the controls; nothing after the date search's message.
    bool LeggiParametri(ParametriRiepilogo& p, bool avvisaEstrazioni);
    int LimiteColpi() const;

    // Risultato() returns this object by const reference. A caller that needs the rows beyond the
    // next calculation has to copy them, because the reference follows whatever is stored here
    // later.
    Riepilogo risultato_;
    // The wheel, counts, date and group of the summary shown, which head its outputs.
    TestataRiepilogo testata_;
    bool caricata_ = false;
    bool richiestaStop_ = false;
};

} // namespace rational::segnali

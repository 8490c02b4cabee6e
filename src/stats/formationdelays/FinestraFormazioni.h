#pragma once
// The window both formation searches share, for ambo and for terno: the group chooser
// (a cadenza, decina, figura, quindicina, the gemelli or all 90 numbers), the size, the
// capogioco, the two sliders, the wheels and the period; the delay and the frequency
// runs with their stop window; the rows, the printout and the text report.
#include "common/BarraAvanzamento.h"
#include "common/RigheMostrate.h"
#include "common/RisultatoCorsa.h"
#include "stats/formationdelays/RicercaFormazioni.h"
#include "stats/formationdelays/StampaFormazioniSorte.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

#include <array>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace stats {

class FinestraFormazioni : public ui::Form {
public:
    FinestraFormazioni(const char* nome, int sorte);

    const int Sorte; // 2 ambo, 3 terno

    ui::Frame Frame1{*this, "Frame1", {120, 60, 3000, 1080}, "Tipo ricerca"};
    ui::ComboBox cboFormazione{&Frame1, "cboFormazione", {120, 300, 2760, 315}};
    ui::Frame Frame3{*this, "Frame3", {3240, 60, 8040, 1920}};
    ui::ControlArray<ui::CommandButton> cmdFormazione{ui::Range(0, 6), [this](int i) {
        static const char* testi[] = {"Cadenza", "Decina", "Figura", "Quindicina", "C", "Gemelli", "Tutti i 90 num."};
        return std::make_unique<ui::CommandButton>(&Frame3, "cmdFormazione", ui::Rect{120 + 1100 * i, 240, 1050, 375},
                                                   testi[i], i);
    }};
    ui::ControlArray<ui::CommandButton> cmdNumero{ui::Range(0, 9), [this](int d) {
        return std::make_unique<ui::CommandButton>(&Frame3, "cmdNumero", ui::Rect{120 + 450 * d, 720, 405, 375},
                                                   std::to_string(d), d);
    }};
    ui::Label Label6{&Frame3, "Label6", {4800, 780, 1400, 255}, "Capogioco  -->"};
    ui::CheckBox chkCapo{&Frame3, "chkCapo", {6240, 780, 255, 255}};
    ui::TextBox txtNumeroDefinito{&Frame3, "txtNumeroDefinito", {6600, 750, 600, 315}};
    ui::Label Label1{&Frame3, "Label1", {120, 1260, 2300, 255}, "La ricerca verrà estesa a :"};
    ui::Label lblDescrizione{&Frame3, "lblDescrizione", {2460, 1260, 3500, 255}, DescrizioneIniziale};

    ui::Frame fraAlgoritmoF{*this, "fraAlgoritmoF", {120, 1200, 3000, 1000}, "Frequenze"};
    ui::Frame fraAlgoritmoR{*this, "fraAlgoritmoR", {120, 2280, 3000, 1000}, "Ritardi"};
    ui::ControlArray<ui::Label> Label2{ui::Range(0, 1), [this](int i) {
        return std::make_unique<ui::Label>(i == 1 ? &fraAlgoritmoF : &fraAlgoritmoR, "Label2",
                                           ui::Rect{120, 240, 2760, 255},
                                           i == 1 ? "Precisione algoritmo di ricerca" : "Selezione algoritmo di ricerca",
                                           i);
    }};
    // The sliders lie over their frames, shown and hidden with them.
    ui::Slider Slider1{*this, "Slider1", {240, 1740, 1900, 375}};
    ui::TextBox txtPrecisione{&fraAlgoritmoF, "txtPrecisione", {2200, 540, 700, 315}};
    ui::Slider Slider2{*this, "Slider2", {240, 2820, 1900, 375}};
    ui::TextBox txtAlgoritmo{&fraAlgoritmoR, "txtAlgoritmo", {2200, 540, 700, 315}};

    ui::ControlArray<ui::CheckBox> chkRuota{ui::Range(0, 11), [this](int i) {
        return std::make_unique<ui::CheckBox>(*this, "chkRuota", ui::Rect{3240 + 420 * i, 2100, 405, 405}, "", i);
    }};
    ui::Frame frameRitardi{*this, "frameRitardi", {3240, 2640, 8040, 780}, "Risultati"};
    ui::ControlArray<ui::CommandButton> cmdCalcola{ui::Range(0, 1), [this](int i) {
        return std::make_unique<ui::CommandButton>(&frameRitardi, "cmdCalcola", ui::Rect{120 + 540 * i, 240, 495, 495},
                                                   "", i);
    }};
    ui::ComboBox cboNumeroRisultati{&frameRitardi, "cboNumeroRisultati", {1260, 300, 1800, 315}};
    ui::Label Label4{&frameRitardi, "Label4", {3200, 330, 300, 255}, "Dal"};
    ui::DatePicker DTPickerDa{&frameRitardi, "DTPickerDa", {3540, 300, 1400, 315}};
    ui::Label Label7{&frameRitardi, "Label7", {5040, 330, 255, 255}, "al"};
    ui::DatePicker DTPickerA{&frameRitardi, "DTPickerA", {5340, 300, 1400, 315}};
    ui::ControlArray<ui::ListView> ListView{ui::Range(0, 0), [this](int i) {
        return std::make_unique<ui::ListView>(*this, "ListView", ui::Rect{3240, 3540, 8040, 4140}, i);
    }};
    ui::Frame Frame2{*this, "Frame2", {120, 3360, 3000, 720}};
    // Two lines high: the formations left of the widest search ("5720645481903 iterazioni da
    // eseguire") wrap under the count.
    ui::Label lblEstrazioniConsiderate{&Frame2, "lblEstrazioniConsiderate", {120, 180, 2760, 480}};
    ui::CommandButton cmdStampa{*this, "cmdStampa", {120, 4200, 495, 495}};
    ui::CommandButton cmdPrintToFile{*this, "cmdPrintToFile", {660, 4200, 495, 495}};
    ui::CommandButton cmdGioca{*this, "cmdGioca", {1200, 4200, 495, 495}};
    ui::CommandButton cmdHelp{*this, "cmdHelp", {1740, 4200, 495, 495}};
    ui::Label lblPer{*this, "lblPer", {120, 4860, 1400, 255}};
    ui::Label lblTempo{*this, "lblTempo", {1620, 4860, 1400, 255}};
    common::BarraAvanzamento ProgressBar1{*this, {120, 7800, 11160, 255}};

    // The printout and the text report of the rows shown, in the list's order, headed with the
    // size, group, wheels, capogioco, period, completion and restrictions of the run that found
    // them, whatever the controls read since.
    DatiStampaFormazioni DatiStampa() const;

protected:
    // The completion shown under the list ("37 %", "Risultati parziali"), kept as shown.
    void MostraPer(const std::string& testo);
    // The listed rows as the printout and the report take them, in the list's order.
    common::RigheMostrate<std::array<std::string, 5>> righe_;
    // The window's own parts: the size names ("... per ambo"), the group kinds' largest
    // size, the columns, the help topic, consecutive mode.
    virtual bool Consecutivi() const { return false; }
    virtual void CercaConsecutive(int indice) { (void)indice; }
    virtual void TipoScelto(int indice) { (void)indice; }

    std::string NomeDimensione(int k) const;
    int DimensioneDaTesto(const std::string& testo) const;
    void RiempiDimensioni(int massima);
    int PrimaDimensione() const { return Sorte == 2 ? 3 : 4; }

    void AzzeraRisultati();
    // Empties the list, its rows and the headings of the run they came from, as a run starts.
    void SvuotaElenco();
    void MostraAlgoritmi(bool mostra);
    void AbilitaInput(bool abilita);
    bool InCorso() const;
    void AggiornaTempo();
    // The period and the wheels into the parameters; false after the message that says why not.
    bool LeggiPeriodoRuote(ritformazioni::ParametriFormazioni& p);
    // The end of every run (also a stopped one): the labels, the buttons, the time.
    void ConcludiRicerca(std::int32_t estrazioni, bool interrotta);
    void ScriviRiga(const ritformazioni::RigaFormazione& r);

    int DimensioneFormazione = 3;
    std::chrono::system_clock::time_point OraInizioRicerca{};

private:
    static constexpr const char* DescrizioneIniziale = " Tutti i 90 numeri";
    std::string descrizione_ = DescrizioneIniziale;
    std::string per_;
    // The headings of the run shown (no rows), taken as it ends; none once its list is emptied.
    common::RisultatoCorsa<DatiStampaFormazioni> corsa_;
    DatiStampaFormazioni IntestazioneControlli() const;
    void MostraDescrizione(const std::string& testo);

    void Form_Load();
    void cmdFormazione_Click(int i);
    void cmdNumero_Click(int d);
    void chkCapo_Click();
    void txtNumeroDefinito_LostFocus();
    void cmdCalcola_Click(int indice);
    void cmdStampa_Click();
    void cmdPrintToFile_Click();
    int TipoGruppo() const;
    int CifraGruppo(int tipo) const;
};

} // namespace stats

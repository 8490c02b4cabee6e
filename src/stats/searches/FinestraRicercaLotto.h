#pragma once
// What the number search windows have alike: frmRicercaNumeri (figures), frmRicercaNumeriAmpia
// and frmRicercaNumeriPravello. The 90-number grid, the wheels and positions, the minimum sorte,
// the mode and the period, the progress bar, the statistics panel, the result list with its
// rows and the output buttons, and what happens when these are clicked. Each window adds how
// its numbers are chosen, its own search and its outputs.
#include "common/BarraAvanzamento.h"
#include "common/RapportoTesto.h"
#include "common/StampaProtetta.h"
#include "stats/searches/PannelloRicerca.h"
#include "stats/searches/RicercaNumeri.h"
#include "stats/searches/StampaRicercaNumeri.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace stats {

// Where the windows place the grid and the choices beside it: the figure search's twin has
// rows of cells 330 apart, the others 345.
struct GrigliaRicercaLotto {
    int AltezzaCella, PassoRighe;    // a grid cell's height and the step between rows
    int AltezzaFrame1;               // "Numeri da ricercare"
    int YSelezionati, YCancella;     // Label1 and lblSelezionati; cmdCancella
    int YSorte, YSceltaElaborazione; // Frame7; cboSceltaElaboraz
    int YDateTesto;                  // txtDataInizio and txtDataFine
};
inline constexpr GrigliaRicercaLotto GrigliaBassa{300, 330, 3780, 3390, 3300, 2520, 2790, 3700};
inline constexpr GrigliaRicercaLotto GrigliaAlta{345, 345, 3840, 3480, 3420, 2580, 2850, 3660};

// The statistics panel under the grid (the ambi's row reads "Ambetti:" after a search of ambetti).
inline constexpr AspettoPannello PannelloLotto{
    {120, 4320, 9480, 1860},
    1800,
    {"Estrazioni analizzate : ", "Estratti :  ", "Ambi:", "Terni :  ", "Quaterne :  ", "Cinquine :  "},
    false};

// Where each window places what they share.
struct AspettoRicercaLotto {
    const char* Titolo;
    int Larghezza; // of the client area
    GrigliaRicercaLotto Griglia;
    int LarghezzaRisultati;        // the progress bar, and the frame of the results
    bool FrameRisultati;           // the list sits in a frame "Risultati", the print choice in it
    ui::Rect Elenco, SceltaStampa; // ListView1, frameSceltaStampa (inside "Risultati" when there is one)
    int XUscite;                   // cmdStampa, then cmdPrintToFile and cmdHelp 540 apart
};

class FinestraRicercaLotto : public ui::Form {
public:
    const AspettoRicercaLotto& Aspetto;

    ui::Frame Frame1{*this, "Frame1", {120, 60, 4800, Aspetto.Griglia.AltezzaFrame1}, "Numeri da ricercare"};
    ui::ControlArray<ui::Label> lblTabella{ui::Range(0, 89), [this](int k) {
                                               return std::make_unique<ui::Label>(
                                                   &Frame1, "lblTabella",
                                                   ui::Rect{120 + 453 * (k % 10),
                                                            300 + Aspetto.Griglia.PassoRighe * (k / 10), 390,
                                                            Aspetto.Griglia.AltezzaCella},
                                                   std::to_string(k + 1), k);
                                           }};
    // Under the last row of numbers, 81 to 90.
    ui::Label Label1{&Frame1, "Label1", {120, Aspetto.Griglia.YSelezionati, 1000, 255}, "Selezionati:"};
    ui::Label lblSelezionati{&Frame1, "lblSelezionati", {1140, Aspetto.Griglia.YSelezionati, 600, 255}, "0"};
    ui::CommandButton cmdCancella{&Frame1, "cmdCancella", {4200, Aspetto.Griglia.YCancella, 495, 375}};

    ui::ControlArray<ui::CheckBox> chkRuota{
        ui::Range(0, 11), [this](int i) {
            return std::make_unique<ui::CheckBox>(*this, "chkRuota", ui::Rect{5040 + 360 * i, 1440, 345, 435}, "", i);
        }};
    ui::CheckBox chkPosDet{*this, "chkPosDet", {5040, 2040, 255, 255}};
    ui::ControlArray<ui::CheckBox> chkPosizione{
        ui::Range(1, 5), [this](int i) {
            return std::make_unique<ui::CheckBox>(*this, "chkPosizione", ui::Rect{7560 + 380 * (i - 1), 2040, 345, 345},
                                                  std::to_string(i), i);
        }};
    ui::Frame Frame7{*this, "Frame7", {5040, Aspetto.Griglia.YSorte, 2160, 660}, "Sorte minima da rilevare"};
    ui::ComboBox cboSorte{&Frame7, "cboSorte", {120, 270, 1900, 315}};
    ui::ComboBox cboSceltaElaboraz{*this, "cboSceltaElaboraz", {7320, Aspetto.Griglia.YSceltaElaborazione, 2280, 315}};
    ui::Label Label4{*this, "Label4", {5040, 3360, 300, 255}, "dal"};
    ui::DatePicker DTPickerDa{*this, "DTPickerDa", {5400, 3330, 1300, 315}};
    ui::Label Label7{*this, "Label7", {6780, 3360, 240, 255}, "al"};
    ui::DatePicker DTPickerA{*this, "DTPickerA", {7080, 3330, 1300, 315}};
    // Loaded with the period and never shown.
    ui::TextBox txtDataInizio{*this, "txtDataInizio", {5400, Aspetto.Griglia.YDateTesto, 1300, 285}};
    ui::TextBox txtDataFine{*this, "txtDataFine", {7080, Aspetto.Griglia.YDateTesto, 1300, 285}};
    common::BarraAvanzamento ProgressBar1{*this, {120, 3960, Aspetto.LarghezzaRisultati, 255}};

    PannelloStatistiche Pannello{*this, PannelloLotto};

    std::unique_ptr<ui::Frame> Frame5 =
        Aspetto.FrameRisultati
            ? std::make_unique<ui::Frame>(*this, "Frame5", ui::Rect{120, 6240, Aspetto.LarghezzaRisultati, 3000},
                                          "Risultati")
            : nullptr;
    // In the frame with the print choice, which is declared after it so that it shows over
    // the list: a list beside the frame would be painted over everything the frame holds.
    ui::ListView ListView1 = Aspetto.FrameRisultati ? ui::ListView(Frame5.get(), "ListView1", Aspetto.Elenco)
                                                    : ui::ListView(*this, "ListView1", Aspetto.Elenco);
    // The rows the list shows, which the printouts and the report take.
    RigheRicerca RigheElenco;
    ui::Frame frameSceltaStampa = Aspetto.FrameRisultati
                                      ? ui::Frame(Frame5.get(), "frameSceltaStampa", Aspetto.SceltaStampa)
                                      : ui::Frame(*this, "frameSceltaStampa", Aspetto.SceltaStampa);
    ui::CommandButton cmdStampaAnalitica{&frameSceltaStampa, "cmdStampaAnalitica", {120, 200, 4000, 375}};
    ui::CommandButton cmdStampaSintetica{
        &frameSceltaStampa, "cmdStampaSintetica", {120, 600, 4000, 375}, "Stampa solo statistiche finali"};
    ui::CommandButton cmdAnnulla{&frameSceltaStampa, "cmdAnnulla", {120, 1000, 495, 375}};
    ui::CommandButton cmdStampa{*this, "cmdStampa", {Aspetto.XUscite, 9300, 495, 375}};
    ui::CommandButton cmdPrintToFile{*this, "cmdPrintToFile", {Aspetto.XUscite + 540, 9300, 495, 375}};
    ui::CommandButton cmdHelp{*this, "cmdHelp", {Aspetto.XUscite + 1080, 9300, 495, 375}};

    int RuotaAnalisi = 0; // 1 while (and after) the ten wheels are searched one by one
    int NumeroPosizioni = 5;
    bool PosizioneDeterminata = false;

    // The results of the last search cleared; the sorti the chosen numbers and the
    // positions allow, into cboSorte.
    virtual void AzzeraRisultati() = 0;
    virtual void CaricaSorti() = 0;

protected:
    FinestraRicercaLotto(const char* nome, const AspettoRicercaLotto& aspetto);

    // The window's inputs and outputs while its run yields, and given back after.
    virtual void BloccaInput(bool bloccato) = 0;
    // The search cmdCalcola asks for, as the program's one calculation.
    virtual void Calcola(common::Esecuzione& e) = 0;
    // A wheel box clicked: the wheels' rule of the window (Nazionale with the others by default).
    virtual void CambiaRuota(int i);

    // Runs Calcola with the window locked; nothing while any search runs.
    void cmdCalcola_Click();
    // The print choice opened over the results (not while a search runs).
    void cmdStampa_Click();
    // The mode combo enabled with "Tutte" (never while the window's run yields), on this
    // colour; gray without "Tutte". The colour is kept for the run's lock.
    void AbilitaSceltaElaborazione(ui::Color fondo);
    ui::Color FondoScelta() const { return fondo_; }
    // The colour of the lists from the settings.
    static ui::Color ColoreListe();
    // The list and the statistics panel emptied.
    void AzzeraElenco();
    // The ambi's row of the panel titled for a search of ambetti or of ambi.
    void TitoloAmbi(bool ambetti);
    // The count of chosen numbers shown in lblSelezionati as testo, and kept for the sorti
    // and the search; true when the text shown changed.
    bool MostraSelezionati(int n, const std::string& testo);
    int Selezionati() const { return selezionati_; }
    // The output buttons of a window whose printouts and report take Dati, which dati()
    // makes of the search shown as each output starts (none shown: nothing to print): the list of hits (a printout beyond 700
    // pages only when confirmed), the final statistics, and the text report.
    template <class Dati>
    void CollegaStampe(std::function<Dati()> dati, void (*analitica)(ui::Printer&, const Dati&, int),
                       void (*sintetica)(ui::Printer&, const Dati&, int),
                       std::vector<std::string> (*rapporto)(const Dati&)) {
        cmdStampaAnalitica.Click = [this, dati, analitica] {
            frameSceltaStampa.SetVisible(false);
            if (common::RifiutaStampaVuota(Pannello.Corsa.Vuoto())) return;
            const Dati d = dati();
            if (common::RifiutaStampaVuota(d.Righe.empty())) return;
            if (!ConfermaPagine(static_cast<std::size_t>(PagineRicercaNumeri(d.Righe.size())))) return;
            common::StampaConDialogo([&](ui::Printer& p, int copie) { analitica(p, d, copie); });
        };
        cmdStampaSintetica.Click = [this, dati, sintetica] {
            frameSceltaStampa.SetVisible(false);
            const Dati d = dati();
            common::StampaConDialogo(Pannello.Corsa, [&](ui::Printer& p, int copie) { sintetica(p, d, copie); });
        };
        cmdPrintToFile.Click = [this, dati, rapporto] {
            if (common::Esecuzione::InCorso(*this)) return;
            const Dati d = dati();
            const std::string file = common::ChiediFileRapporto(Pannello.Corsa, NomeRapportoRicercaNumeri(d));
            if (!file.empty()) common::ScriviRapporto(file, rapporto(d));
        };
    }
    // What the outputs print of the search shown, its heading as it was asked for.
    DatiRicercaNumeri DatiSchermo();

    // The print buttons' state to come back once a search ends.
    bool stampabile_ = false;

private:
    ui::Color fondo_ = 0xC0FFFF;
    int selezionati_ = 0;
    std::string testoSelezionati_ = "0"; // as lblSelezionati starts
};

// The two windows that also choose their numbers by whole formations: the digits of a
// cadenza, decina or figura, or the gemelli, at a click.
class FinestraRicercaFormazioni : public FinestraRicercaLotto {
public:
    ui::Frame Frame3{*this, "Frame3", {5040, 60, 4560, 1260}, "Formazioni"};
    ui::ControlArray<ui::CommandButton> cmdFormazione{
        ui::Range(0, 3), [this](int i) {
            static const char* testi[] = {"&Cadenza", "&Decina", "&Figura", "&Gemelli"};
            return std::make_unique<ui::CommandButton>(&Frame3, "cmdFormazione",
                                                       ui::Rect{120 + 1100 * i, 270, 1050, 375}, testi[i], i);
        }};
    ui::ControlArray<ui::CommandButton> cmdNumero{ui::Range(0, 9), [this](int i) {
                                                      return std::make_unique<ui::CommandButton>(
                                                          &Frame3, "cmdNumero", ui::Rect{120 + 430 * i, 780, 375, 375},
                                                          "&" + std::to_string(i), i);
                                                  }};

    int TipoFormazione = 0; // 0 cadenza, 1 decina, 2 figura, 3 gemelli

    // The chosen numbers in ascending order, as the grid shows them.
    std::vector<int> NumeriScelti() const;

    // Counts the chosen numbers into lblSelezionati, refilling the sorti when the count
    // changes; the calculate button is enabled with at least one.
    virtual int ContaNumeriSelezionati() = 0;

protected:
    FinestraRicercaFormazioni(const char* nome, const AspettoRicercaLotto& aspetto);

    // A kind chosen: its digits enabled (the gemelli chosen at once). Nothing while a search runs.
    void cmdFormazione_Click(int i);
    // A digit: the numbers of that formation of the kind chosen, that the restrictions allow.
    void cmdNumero_Click(int i);
    // What else the window does when a kind is chosen.
    virtual void FormazioneScelta() {}
    // The search the window asks for, read from its controls once it has counted its
    // numbers: the period of its pickers (moved to their draws and shown, and left for the
    // outputs in IndiceInizioRicerca and IndiceFineRicerca), the positions, the sorte, the
    // chosen numbers and wheels; the results cleared again once the sorte is known. Nothing
    // after the message that says what is missing.
    std::optional<ParametriRicercaNumeri> LeggiRicercaNumeri();
};

} // namespace stats

#pragma once
// "Quintara - Ricerca numeri 10eLotto" and its SuperEnalotto twin: a set of numbers chosen
// on a grid or by group, scored against the draws of a period; the draws reaching a
// minimum score, the statistics of every score, and the game's bet window.
#include "common/BarraAvanzamento.h"
#include "common/RisultatoCorsa.h"
#include "common/Esecuzione.h"
#include "common/Periodo.h"
#include "common/RigheMostrate.h"
#include "stats/games/EstrazioniGioco.h"
#include "stats/pairings/StampaRicerca10eLotto.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"
#include "ui/Printer.h"

#include <array>
#include <cstdint>
#include <vector>

namespace stats {

// What the two games' windows share: the grid of the 90 numbers, the groups, the minimum
// category, the period, the result list, the progress, the buttons and the print choice.
class FinestraRicercaNumeri : public ui::Form {
public:
    FinestraRicercaNumeri(const char* nome, Gioco gioco);
    const Gioco GiocoFinestra;

    ui::Frame Frame1{*this, "Frame1", {120, 60, 5400, 3300}, "Numeri da ricercare"};
    ui::ControlArray<ui::Label> lblTabella{ui::Range(0, 89), [this](int i) {
        return std::make_unique<ui::Label>(&Frame1, "lblTabella",
                                           ui::Rect{120 + 520 * (i % 10), 240 + 330 * (i / 10), 480, 300},
                                           std::to_string(i + 1), i);
    }};
    ui::Label Label1{*this, "Label1", {120, 3420, 1000, 255}, "Selezionati:"};
    ui::Label lblSelezionati{*this, "lblSelezionati", {1140, 3420, 600, 255}, "0"};
    ui::Frame Frame2{*this, "Frame2", {5640, 60, 3000, 1500}, "Formazioni"};
    ui::ControlArray<ui::CommandButton> cmdFormazione{ui::Range(0, 2), [this](int i) {
        static constexpr const char* nomi[] = {"&Cadenza", "&Decina", "&Figura"};
        return std::make_unique<ui::CommandButton>(&Frame2, "cmdFormazione", ui::Rect{120 + 960 * i, 240, 900, 375},
                                                   nomi[i], i);
    }};
    ui::ControlArray<ui::CommandButton> cmdNumero{ui::Range(0, 9), [this](int d) {
        return std::make_unique<ui::CommandButton>(&Frame2, "cmdNumero", ui::Rect{120 + 285 * d, 720, 270, 375},
                                                   "&" + std::to_string(d), d);
    }};
    ui::Frame Frame3{*this, "Frame3", {5640, 1620, 3000, 700},
                     GiocoFinestra == Gioco::SuperEnalotto ? "Sorte minima da rilevare" : "Sorte minima da visualizzare"};
    ui::ComboBox cboSorte{&Frame3, "cboSorte", {120, 270, 2700, 315}};
    ui::Frame Frame4{*this, "Frame4", {8760, 60, 3500, 1100}, "Intervallo di ricerca"};
    ui::Label Label2{&Frame4, "Label2", {120, 300, 360, 255}, "dal"};
    ui::DatePicker DTPickerDa{&Frame4, "DTPickerDa", {480, 270, 1300, 315}};
    ui::Label Label3{&Frame4, "Label3", {1820, 300, 240, 255}, "al"};
    ui::DatePicker DTPickerA{&Frame4, "DTPickerA", {2100, 270, 1300, 315}};
    ui::TextBox txtDataInizio{&Frame4, "txtDataInizio", {480, 660, 1300, 315}};
    ui::TextBox txtDataFine{&Frame4, "txtDataFine", {2100, 660, 1300, 315}};
    ui::Frame Frame5{*this, "Frame5", {5640, 2400, 6600, 2100}, "Statistiche"};
    ui::Label lblNumeroEstrazioni{*this, "lblNumeroEstrazioni", {5640, 4560, 6600, 255}};
    ui::ListView ListView1{*this, "ListView1", {120, 4920, 12120, 3000}};
    common::BarraAvanzamento ProgressBar1{*this, {120, 8040, 12120, 255}};
    ui::CommandButton cmdCalcola{*this, "cmdCalcola", {120, 3780, 495, 495}};
    ui::CommandButton cmdCancella{*this, "cmdCancella", {660, 3780, 495, 495}};
    ui::CommandButton cmdStampa{*this, "cmdStampa", {1200, 3780, 495, 495}};
    ui::CommandButton cmdPrintToFile{*this, "cmdPrintToFile", {1740, 3780, 495, 495}};
    ui::CommandButton cmdGioca{*this, "cmdGioca", {2280, 3780, 495, 495}};
    ui::CommandButton cmdHelp{*this, "cmdHelp", {2820, 3780, 495, 495}};
    ui::Frame frameSceltaStampa{*this, "frameSceltaStampa", {120, 4320, 5400, 540}};
    ui::CommandButton cmdStampaAnalitica{&frameSceltaStampa, "cmdStampaAnalitica", {60, 120, 2400, 315}};
    // "Stampa solo statistiche finali" whole, beside an "Annulla" no wider than its word.
    ui::CommandButton cmdStampaSintetica{&frameSceltaStampa, "cmdStampaSintetica", {2490, 120, 2220, 315},
                                         "Stampa solo statistiche finali"};
    ui::CommandButton cmdAnnulla{&frameSceltaStampa, "cmdAnnulla", {4740, 120, 630, 315}, "Annulla"};

    std::int16_t TipoGruppo = 0;
    // The selected numbers, ascending.
    std::vector<int> NumeriScelti() const;

protected:
    bool Super() const { return GiocoFinestra == Gioco::SuperEnalotto; }
    // The game's part: its statistics emptied, its search run through the runner and shown
    // (false, with nothing shown, when it was stopped), its outputs.
    virtual void PulisciStatistiche() = 0;
    virtual bool Cerca(const common::Periodo& periodo, const std::vector<int>& scelti, int minimo, int k) = 0;
    // How the search runs: Esc and the close box stop it, on the window's bar.
    common::OpzioniEsecuzione OpzioniRicerca();
    // What heads the outputs: the period and the numbers chosen, as the window shows them when
    // a search starts, which the search keeps (corsa_) for the rows it shows.
    struct TestataRicerca {
        std::string DataDa, DataA, Numeri;
    };
    TestataRicerca TestataOra() const;
    common::RisultatoCorsa<TestataRicerca> corsa_;
    virtual int Pagine() = 0;
    virtual void Stampa(ui::Printer& p, int copie, bool analitica) = 0;
    virtual std::vector<std::string> Rapporto() = 0;
    // The minimum categories the count of selected numbers allows.
    void RicostruisciSorte();
    // "Estrazioni analizzate : n" (or nothing) shown, and kept for the outputs.
    void MostraConteggio(const std::string& testo);
    std::string conteggio_;

private:
    void Form_Load();
    void lblTabella_Click(int i);
    void Seleziona(int i, bool scelto);
    void ContaNumeriScelti();
    // The count of selected numbers, and the text lblSelezionati shows for it.
    void MostraScelti(int scelti, std::string testo);
    int scelti_ = 0;
    std::string testoScelti_ = "0";
    void cmdFormazione_Click(int i);
    void cmdNumero_Click(int d);
    void cmdCancella_Click();
    void PulisciRisultati();
    void cmdCalcola_Click();
    void cmdStampa_Click();
    void StampaScelta(bool analitica);
    void cmdPrintToFile_Click();
};

class frmRicercaNumeri10eLotto : public FinestraRicercaNumeri {
public:
    static constexpr const char* FormName = "frmRicercaNumeri10eLotto";
    frmRicercaNumeri10eLotto();

    // The categories' row titles, which the outputs print whatever the labels show.
    static constexpr std::array<const char*, 11> Categorie = {"Zero :", "Uno :",  "Due :",  "Tre :",
                                                              "Quattro :", "Cinque :", "Sei :", "Sette :",
                                                              "Otto :", "Nove :", "Dieci :"};
    // The headings of the two columns, Zero to Cinque and Sei to Dieci: each value stands
    // under its word.
    ui::ControlArray<ui::Label> lblIntestazione{ui::Range(0, 1), [this](int c) {
        return std::make_unique<ui::Label>(&Frame5, "lblIntestazione", ui::Rect{1020 + PassoColonne * c, 240, 4500, 255},
                                           "Frequenza        -        Ritardo        -        Ritardo storico", c);
    }};
    ui::ControlArray<ui::Label> Label8{ui::Range(0, 10), [this](int k) {
        return std::make_unique<ui::Label>(&Frame5, "Label8",
                                           ui::Rect{120 + PassoColonne * (k / 6), 540 + 280 * (k % 6), 900, 255},
                                           Categorie[static_cast<std::size_t>(k)], k);
    }};
    ui::ControlArray<ui::Label> lblFreq{ui::Range(0, 10), [this](int k) { return Statistica("lblFreq", k, 1020); }};
    ui::ControlArray<ui::Label> lblRitardo{ui::Range(0, 10), [this](int k) { return Statistica("lblRitardo", k, 2460); }};
    ui::ControlArray<ui::Label> lblRitardoMax{ui::Range(0, 10),
                                              [this](int k) { return Statistica("lblRitardoMax", k, 4020); }};

    // The window's result as shown, for the printouts and the report.
    Ricerca10eLottoMostrata Mostrata();

private:
    // Score k's frequency, delay and historical delay shown, and kept for the outputs.
    void MostraStatistica(int k, const std::array<std::string, 3>& valori);
    std::array<std::array<std::string, 3>, 11> statistiche_{};
    // The rows listed, kept as the search wrote them: the outputs follow the list's order.
    common::RigheMostrate<RigaRicercaMostrata> righe_;
    static constexpr int PassoColonne = 6000;
    std::unique_ptr<ui::Label> Statistica(const char* nome, int k, int x) {
        return std::make_unique<ui::Label>(&Frame5, nome,
                                           ui::Rect{x + PassoColonne * (k / 6), 540 + 280 * (k % 6), 660, 255}, "0", k);
    }
    void PulisciStatistiche() override;
    bool Cerca(const common::Periodo& periodo, const std::vector<int>& scelti, int minimo, int k) override;
    int Pagine() override;
    void Stampa(ui::Printer& p, int copie, bool analitica) override;
    std::vector<std::string> Rapporto() override;
};

} // namespace stats

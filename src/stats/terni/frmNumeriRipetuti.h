#pragma once
// "Quintara - Ricerca Numeri/Coppie/Terzine ripetute": the numbers, pairs, ambetti or
// triples that came out at least twice in a stretch of draws on the chosen wheels, and
// the draws of the one clicked, hits in red. One window for the Lotto and the
// SuperEnalotto, whose draws give six numbers and no wheels, positions or ambetti.
#include "common/BarraAvanzamento.h"
#include "common/RigheMostrate.h"
#include "common/RisultatoCorsa.h"
#include "stats/terni/NumeriRipetuti.h"
#include "stats/terni/StampaNumeriRipetuti.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

namespace stats {

class FinestraNumeriRipetuti : public ui::Form {
public:
    FinestraNumeriRipetuti(const char* nome, bool super);
    const bool Super; // the SuperEnalotto window

    ui::Frame fraTipoRicerca{*this, "fraTipoRicerca", {120, 660, 5400, 1500}, "Periodo di ricerca"};
    ui::ControlArray<ui::OptionButton> optPeriodo{ui::Range(0, 3), [this](int i) {
        static constexpr const char* testi[] = {"Ultime", "Ultimo anno", "Dall'inizio dell'anno in corso", "Dal"};
        return std::make_unique<ui::OptionButton>(&fraTipoRicerca, "optPeriodo",
                                                  ui::Rect{120, 240 + 300 * i, i == 0 || i == 3 ? 960 : 2400, 255}, testi[i], i);
    }};
    ui::TextBox txtNumeroEstrazioni{&fraTipoRicerca, "txtNumeroEstrazioni", {1100, 220, 600, 285}, "100"};
    ui::Label Label1{&fraTipoRicerca, "Label1", {1800, 240, 1000, 255}, "estrazioni"};
    ui::DatePicker DTPickerDa{&fraTipoRicerca, "DTPickerDa", {1100, 1120, 1300, 315}};
    ui::Label Label2{&fraTipoRicerca, "Label2", {2460, 1140, 240, 255}, "al"};
    ui::DatePicker DTPickerA{&fraTipoRicerca, "DTPickerA", {2760, 1120, 1300, 315}};
    ui::TextBox txtDataInizio{*this, "txtDataInizio", {5640, 1500, 1300, 315}};
    ui::TextBox txtDataFine{*this, "txtDataFine", {7000, 1500, 1300, 315}};
    ui::ControlArray<ui::CheckBox> chkRuota{ui::Range(0, 11), [this](int i) {
        return std::make_unique<ui::CheckBox>(*this, "chkRuota", ui::Rect{120 + 420 * i, 120, 405, 405}, "", i);
    }};
    // Tall enough to give the position check box a row of its own, whole.
    ui::Frame Frame7{*this, "Frame7", {5640, 660, 4200, 1440}, "Sorte da rilevare"};
    ui::ComboBox cboSorte{&Frame7, "cboSorte", {120, 270, 1600, 315}};
    ui::CheckBox chkPosDet{&Frame7, "chkPosDet", {120, 690, 4000, 255}, "Posizione determinata (solo per estratti)"};
    ui::ControlArray<ui::CheckBox> chkPosizione{ui::Range(1, 5), [this](int p) {
        return std::make_unique<ui::CheckBox>(&Frame7, "chkPosizione", ui::Rect{420 + 420 * (p - 1), 1020, 400, 300},
                                              std::to_string(p), p);
    }};
    ui::CommandButton cmdCalcola{*this, "cmdCalcola", {9960, 660, 495, 495}};
    ui::Frame Frame5{*this, "Frame5", {120, 2220, 11400, 5000}, "Risultati"};
    ui::ListView ListView2{*this, "ListView2", {240, 2460, 3600, 4600}};
    ui::ListView ListView1{*this, "ListView1", {3960, 2460, 7400, 4600}};
    ui::CommandButton cmdBest{*this, "cmdBest", {9900, 1260, 1700, 375}, "Migliore coppia di Ruote"};
    ui::CommandButton cmdStampa{*this, "cmdStampa", {9960, 1680, 495, 495}};
    ui::CommandButton cmdPrintToFile{*this, "cmdPrintToFile", {10500, 1680, 495, 495}};
    ui::Frame frameSceltaStampa{*this, "frameSceltaStampa", {3960, 2460, 7400, 540}};
    ui::CommandButton cmdStampaListaRipetuti{&frameSceltaStampa, "cmdStampaListaRipetuti", {60, 120, 2800, 315}};
    ui::CommandButton cmdStampaListaEstrazioni{&frameSceltaStampa, "cmdStampaListaEstrazioni", {2940, 120, 2800, 315}};
    ui::CommandButton cmdAnnulla{&frameSceltaStampa, "cmdAnnulla", {5820, 120, 1000, 315}, "Annulla"};
    ui::CommandButton cmdGioca{*this, "cmdGioca", {10500, 660, 495, 495}};
    ui::CommandButton cmdHelp{*this, "cmdHelp", {11040, 660, 495, 495}};
    common::BarraAvanzamento ProgressBar1{*this, {120, 7320, 11400, 255}};

    // The stretch, wheels and positions of the last calculation.
    ParametriRipetuti Ultimi;

    // The two lists and the headings as shown, for the printouts and the files.
    RipetutiMostrati Mostrati();

private:
    void Form_Load();
    void AzzeraRisultati();
    void optPeriodo_Click(int i);
    void cboSorte_Click();
    // The stretch, kind, positions and wheels from the controls; false after the message
    // that says what is wrong.
    bool LeggiParametri(ParametriRipetuti& p);
    void cmdCalcola_Click();
    void cmdBest_Click();
    void ListView2_Click(int riga);
    void MostraScelta(bool stampa);
    void StampaOSalva(bool ripetuti, bool stampa);
    SorteRipetuti SorteScelta() const;

    // A row of ListView2: the formation and, for the best pair of wheels, its two wheels
    // (0 when the row stands for the wheels chosen), with the texts the lists print.
    struct RigaRipetuta {
        FormazioneRipetuta Formazione;
        int Ruota1 = 0, Ruota2 = 0;
        RipetutiMostrati::Ripetuto Testo;
    };
    common::RigheMostrate<RigaRipetuta> ripetuti_;
    common::RigheMostrate<RipetutiMostrati::Estrazione> estrazioni_;
    // The clicked row as the draw list's heading reads it ("" before a click).
    std::string rigaScelta_;
    // What heads the lists of the run shown: its title, wheels, positions and the restrictions
    // it ran under, whatever is set since.
    struct Testata {
        std::string Titolo, Ruote, Restrizioni, Posizioni;
    };
    Testata TestataOra();
    common::RisultatoCorsa<Testata> corsa_;
    // Whether the choice of list was opened by the print button rather than the save one.
    bool stampa_ = false;
};

class frmNumeriRipetuti : public FinestraNumeriRipetuti {
public:
    static constexpr const char* FormName = "frmNumeriRipetuti";
    frmNumeriRipetuti() : FinestraNumeriRipetuti(FormName, false) {}
};

} // namespace stats

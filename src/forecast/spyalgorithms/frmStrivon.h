#pragma once
// "Strivon by Verdane": the spy-triggered algorithm search. The user picks a spy (a number, or
// the sum or difference of two numbers of one wheel), the search and game wheels, the period and
// the colpi; the search ranks the algorithms whose value came out after the spy's outings, and a
// clicked row becomes the capogioco whose value on a chosen draw the window shows.
#include "common/BarraAvanzamento.h"
#include "common/CercaEstrazione.h"
#include "common/RigheMostrate.h"
#include "forecast/algorithms/Algoritmo.h"
#include "forecast/spyalgorithms/RicercaAlgoritmiSpia.h"
#include "forecast/spyalgorithms/RigheStrivon.h"
#include "forecast/spymethod/mMetodoSpia.h"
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

namespace forecast::strivon {

class frmStrivon : public ui::Form, public metodospia::FinestraRuoteSpia {
public:
    static constexpr const char* FormName = "frmStrivon";
    frmStrivon();

    ui::Frame fraCosa{*this, "fraCosa", {120, 60, 2400, 1620}, "Cosa ricercare"};
    ui::ControlArray<ui::OptionButton> optSpia{ui::Range(0, 2), [this](int i) {
        static const char* const testi[] = {"Numero spia", "Somma spia", "Differenza spia"};
        return std::make_unique<ui::OptionButton>(&fraCosa, "optSpia", ui::Rect{120, 320 + 380 * i, 2160, 285}, testi[i], i);
    }};

    ui::Frame fraTipologia{*this, "fraTipologia", {2640, 60, 6360, 1620}, "Tipologia spia"};
    ui::ControlArray<ui::OptionButton> optTipo{ui::Range(0, 2), [this](int i) {
        static const ui::Rect posti[] = {{120, 280, 1800, 285}, {120, 600, 1800, 285}, {120, 940, 6120, 285}};
        return std::make_unique<ui::OptionButton>(&fraTipologia, "optTipo", posti[i], "", i);
    }};
    ui::ComboBox cboNumero{&fraTipologia, "cboNumero", {1980, 240, 720, 315}};
    ui::DatePicker DTPRicerca{&fraTipologia, "DTPRicerca", {1920, 920, 1500, 315}};
    ui::CheckBox chkPosDet{&fraTipologia, "chkPosDet", {3000, 280, 1900, 255}, "Pos. determinata"};
    ui::ControlArray<ui::CheckBox> chkPosizione{ui::Range(1, 5), [this](int p) {
        return std::make_unique<ui::CheckBox>(&fraTipologia, "chkPosizione", ui::Rect{3000 + 420 * (p - 1), 580, 390, 315},
                                              std::to_string(p), p);
    }};
    ui::CheckBox chkStessaPosizione{&fraTipologia, "chkStessaPosizione", {120, 1260, 2400, 255}, "Stessa posizione"};

    ui::Frame fraColpi{*this, "fraColpi", {9120, 60, 2880, 1620}, "Colpi di gioco"};
    ui::Label lblColpi{&fraColpi, "lblColpi", {120, 320, 900, 255}, "N. colpi :"};
    ui::ComboBox cboColpi{&fraColpi, "cboColpi", {1080, 280, 720, 315}};
    ui::CheckBox chkUltime{&fraColpi, "chkUltime", {120, 760, 2680, 255}, "Controllo delle ultime 6 estraz."};

    ui::Frame fraRuote{*this, "fraRuote", {120, 1740, 5400, 1560}, "Ruote"};
    ui::Label lblRuoteRicerca{&fraRuote, "lblRuoteRicerca", {120, 240, 2400, 255}, "Ruote di ricerca"};
    ui::ControlArray<ui::CheckBox> chkRuota{ui::Range(0, 11), [this](int i) {
        return std::make_unique<ui::CheckBox>(&fraRuote, "chkRuota", ui::Rect{120 + 420 * i, 500, 390, 375}, "", i);
    }};
    ui::Label lblRuoteGioco{&fraRuote, "lblRuoteGioco", {120, 900, 2400, 255}, "Ruote di gioco"};
    ui::ControlArray<ui::CheckBox> chkRuotaG{ui::Range(0, 11), [this](int i) {
        return std::make_unique<ui::CheckBox>(&fraRuote, "chkRuotaG", ui::Rect{120 + 420 * i, 1160, 390, 375}, "", i);
    }};

    ui::Frame fraIntervallo{*this, "fraIntervallo", {5640, 1740, 3360, 1560}, "Intervallo di ricerca"};
    ui::ControlArray<ui::OptionButton> optPeriodo{ui::Range(0, 1), [this](int i) {
        return std::make_unique<ui::OptionButton>(&fraIntervallo, "optPeriodo", ui::Rect{120, i == 0 ? 300 : 1100, 255, 255}, "", i);
    }};
    ui::Label lblDal{&fraIntervallo, "lblDal", {420, 320, 380, 255}, "Dal"};
    ui::DatePicker DTPickerDa{&fraIntervallo, "DTPickerDa", {840, 280, 1500, 315}};
    ui::Label lblAl{&fraIntervallo, "lblAl", {420, 700, 380, 255}, "al"};
    ui::DatePicker DTPickerA{&fraIntervallo, "DTPickerA", {840, 660, 1500, 315}};
    ui::ComboBox cboSortite{&fraIntervallo, "cboSortite", {420, 1060, 720, 315}};
    ui::Label lblDescriviRicerca{&fraIntervallo, "lblDescriviRicerca", {1200, 1100, 2100, 255}, "sortite del numero spia"};

    ui::Frame fraValidita{*this, "fraValidita", {9120, 1740, 2880, 1560}, "Validità algoritmo"};
    ui::Label lblPosizioneA{&fraValidita, "lblPosizioneA", {120, 260, 2680, 255}, "Posizione definita del capogioco"};
    ui::ControlArray<ui::CheckBox> chkPosizioneA{ui::Range(1, 5), [this](int p) {
        return std::make_unique<ui::CheckBox>(&fraValidita, "chkPosizioneA", ui::Rect{120 + 480 * (p - 1), 560, 420, 315},
                                              std::to_string(p), p);
    }};
    ui::CommandButton cmdCalcola{&fraValidita, "cmdCalcola", {120, 980, 495, 495}};
    ui::CommandButton cmdHelp{&fraValidita, "cmdHelp", {720, 980, 495, 495}};

    common::BarraAvanzamento ProgressBar1{*this, {120, 3360, 11880, 255}};
    ui::Label lblSortite{*this, "lblSortite", {120, 3660, 11880, 255}};
    ui::Label lblAlgoritmiTrovati{*this, "lblAlgoritmiTrovati", {120, 3960, 3000, 255}, " Algoritmi trovati"};
    ui::ListView ListViewOrdin2{*this, "ListViewOrdin2", {120, 4230, 7200, 4080}};

    ui::Label lblCapogioco{*this, "lblCapogioco", {7440, 3960, 2000, 255}, " Capogioco"};
    ui::TextBox txtCapogioco{*this, "txtCapogioco", {7440, 4230, 3000, 315}};
    ui::Label lblCapo{*this, "lblCapo", {10560, 4230, 1440, 315}};
    ui::Label lblVediNumeri{*this, "lblVediNumeri", {7440, 4620, 4560, 255}, "Vedi i numeri da giocare dopo il"};
    ui::TextBox txtDataFine{*this, "txtDataFine", {7440, 4890, 1400, 315}};
    ui::CommandButton cmdPrecedente{*this, "cmdPrecedente", {8940, 4890, 420, 315}, "<"};
    ui::CommandButton cmdSuccessiva{*this, "cmdSuccessiva", {9420, 4890, 420, 315}, ">"};
    ui::CommandButton cmdVediNumeri{*this, "cmdVediNumeri", {9960, 4890, 1200, 315}, "Vedi"};

    ui::Label lblAlgoAbbinati{*this, "lblAlgoAbbinati", {7440, 5340, 2200, 255}, " Algoritmi abbinati"};
    ui::ListBox lstAlgoritmiAbbinati{*this, "lstAlgoritmiAbbinati", {7440, 5610, 2200, 1800}};
    ui::CommandButton cmdCancellaAlgoritmiAbbinati{*this, "cmdCancellaAlgoritmiAbbinati", {7440, 7500, 2200, 375}, "Cancella"};
    ui::Label lblNumAbbinati{*this, "lblNumAbbinati", {9800, 5340, 2200, 255}, " N.abbinati"};
    ui::ListBox lstNumeriAbbinati{*this, "lstNumeriAbbinati", {9800, 5610, 2200, 1800}};
    ui::CommandButton cmdCancellaNumeriAbbinati{*this, "cmdCancellaNumeriAbbinati", {9800, 7500, 2200, 375}, "Cancella"};

    ui::Label lblRicercaAlgo{*this, "lblRicercaAlgo", {120, 8460, 900, 255}, "Ricerca di"};
    ui::ComboBox cboAlgoAbbinati{*this, "cboAlgoAbbinati", {1080, 8400, 720, 315}};
    ui::Label lblRicercaAlgo2{*this, "lblRicercaAlgo2", {1860, 8460, 3900, 255}, "algoritmi abbinati all'algoritmo capogioco"};
    ui::CommandButton cmdAlgoAbbinati{*this, "cmdAlgoAbbinati", {5820, 8400, 1000, 375}, "Cerca"};
    ui::Label lblRicercaNum{*this, "lblRicercaNum", {120, 8940, 900, 255}, "Ricerca di"};
    ui::ComboBox cboNumAbbinati{*this, "cboNumAbbinati", {1080, 8880, 720, 315}};
    ui::Label lblRicercaNum2{*this, "lblRicercaNum2", {1860, 8940, 3900, 255}, "numeri abbinati al capogioco"};
    ui::CommandButton cmdNumAbbinati{*this, "cmdNumAbbinati", {5820, 8880, 1000, 375}, "Cerca"};

    ui::CommandButton cmdReport{*this, "cmdReport", {7440, 8400, 4560, 375}, "Riepilogo della tecnica selezionata", 0};

    // FinestraRuoteSpia
    ui::Form& Finestra() override { return *this; }
    ui::CheckBox& RuotaGioco(int i) override { return chkRuotaG[i]; }
    ui::TextBox* TestoDataFine() override { return &txtDataFine; }
    ui::DatePicker* DataDa() override { return &DTPickerDa; }
    ui::DatePicker* DataA() override { return &DTPickerA; }

    // What the last search left for the operations that follow it.
    std::int32_t EstrazioneIniziale = 0, EstrazioneFinale = 0;
    std::array<bool, 12> RuoteRicerca{}, RuoteGioco{};
    std::array<bool, 6> PosizioniSpia{}, PosizioniValide{};
    std::vector<std::string> AlgoritmiAbbinati;
    // What the lists show, kept as written: the algorithms' rows, and the paired algorithms'
    // descriptions and paired numbers' lines of the list boxes. The click on an algorithm,
    // the summary and the capogioco window take them from here, not from the lists.
    common::RigheMostrate<TestiRigaStrivon> algoritmiMostrati_;
    std::vector<std::string> descrizioniAbbinate_, numeriAbbinati_;
    void SvuotaAlgoritmiAbbinati() {
        lstAlgoritmiAbbinati.Clear();
        descrizioniAbbinate_.clear();
    }
    void SvuotaNumeriAbbinati() {
        lstNumeriAbbinati.Clear();
        numeriAbbinati_.clear();
    }
    // The paired numbers' own numbers: the last two characters of their lines.
    std::string TestoNumeriAbbinati() const;
    std::int32_t EstrazioneLetta = 0;
    // A date typed into txtDataFine and left: the capogioco's number on its draw, read as
    // "Vedi" reads the date (between two draws, the later one).
    void DataFineScritta();
    std::string dataFineEntrando_; // txtDataFine as it stood when it took the focus
    // A search of this window is running (the runner keeps the record).
    bool RicercaInCorso() const;

    void AzzeraRisultati();
    int ContaRuoteRicerca() const;
    void cmdCalcola_Click();
    void RicercaPerData();
    void cmdAlgoAbbinati_Click();
    void cmdNumAbbinati_Click();
    void cmdVediNumeri_Click();
    // 0 the summary of the capogioco's technique, 1 the detail of its wins.
    void cmdReport_Click(int indice);
    algoritmi::TipoSpia TipoSpiaScelto() const;

private:
    void Form_Load();
    void Form_Unload();
    void AbilitaModoData();
    void ListViewOrdin2_Click();
    void Sposta(int passo);
    // An algorithm's value on draw n, 0 with its message when the code cannot be used.
    int ValoreCodice(const std::string& codice, std::int32_t n);
    // The period the search would use, read without moving any control; nullopt after the
    // message that refuses it.
    std::optional<std::pair<std::int32_t, std::int32_t>> Periodo();
    bool Esegui(const ParametriRicercaSpia& par, const std::vector<SpiaCercata>& voci, std::size_t quante, bool soloPari);
    // Runs one calculation with the stop window up and the window's inputs locked; false when
    // the user stopped it. The progress bar follows the draws from fine back over passi draws.
    bool Elabora(std::int32_t fine, std::int32_t passi, const std::function<bool(const ContinuaRicerca&)>& lavoro);
    void Blocca(bool blocca);
    // The colpi, warned about and focused when below 1.
    int Colpi();
    // The search range of a period: refused with its message when empty once the colpi are off.
    bool Intervallo(std::pair<std::int32_t, std::int32_t> periodo, int colpi, ParametriRicercaSpia& par);
    // The listed paired algorithms' values on draw n, kept apart from the capogioco's value.
    std::vector<int> ValoriAbbinati(std::int32_t n, int valore);
    // The draw of txtDataFine (a date between two draws: the later one) for the operations on
    // the capogioco, once a capogioco is chosen and the colpi are usable; nullopt after the
    // message that refuses.
    std::optional<common::RisultatoCercaEstrazione> DopoIlGiorno(int& colpi);
    // " Tutte", " Tutte + NZ" or the game wheels' codes.
    std::string TestoRuoteGioco() const;
    void SpostaPeriodo(std::pair<std::int32_t, std::int32_t> periodo);
    bool SpostandoPeriodo = false;
    void AggiungiRighe(const EsitoValoreSpia& esito);
};

} // namespace forecast::strivon

#pragma once
// "Quintara - Frequenze": how often each Lotto number came out in a period, as a grid
// of 90 cells graded against the expected frequency, as the top 15 of each wheel, or
// split by decina and quindicina; the 30 most frequent numbers handed to the system
// builders, up to five numbers highlighted, the printout and the text report.
#include "common/BarraAvanzamento.h"
#include "common/RisultatoCorsa.h"
#include "stats/delays/Frequenze.h"
#include "stats/delays/StampaFrequenze.h"
#include "ui/Color.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"
#include "ui/PictureBox.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace stats {

class frmFrequenze : public ui::Form {
public:
    static constexpr const char* FormName = "frmFrequenze";
    frmFrequenze();

    // --- Wheels, positions, period and order
    ui::ControlArray<ui::CheckBox> chkRuota{ui::Range(0, 11), [this](int i) {
        return std::make_unique<ui::CheckBox>(*this, "chkRuota", ui::Rect{120 + 435 * i, 120, 420, 420}, "", i);
    }};
    ui::Frame FraTop{*this, "FraTop", {5400, 60, 1320, 540}};
    ui::CheckBox chkTop15{&FraTop, "chkTop15", {120, 210, 255, 255}};
    ui::Label Label1{&FraTop, "Label1", {420, 225, 780, 255}, "top 15"};
    ui::CheckBox chkPosDet{*this, "chkPosDet", {120, 660, 2100, 255}, "Posizione determinata"};
    ui::ControlArray<ui::CheckBox> chkPosizione{ui::Range(1, 5), [this](int p) {
        return std::make_unique<ui::CheckBox>(*this, "chkPosizione", ui::Rect{2280 + 450 * (p - 1), 660, 420, 255},
                                              std::to_string(p), p);
    }};
    ui::CheckBox chkDecineQuindicine{*this, "chkDecineQuindicine", {120, 1020, 3000, 255},
                                     "Suddivisione decine e quindicine"};
    ui::Frame Frame2{*this, "Frame2", {6840, 60, 3720, 1260}, "Intervallo di ricerca"};
    ui::Label Label3{&Frame2, "Label3", {120, 300, 360, 255}, "Dal"};
    ui::DatePicker DTPickerDa{&Frame2, "DTPickerDa", {480, 270, 1380, 315}};
    ui::Label Label4{&Frame2, "Label4", {1920, 300, 240, 255}, "al"};
    ui::DatePicker DTPickerA{&Frame2, "DTPickerA", {2220, 270, 1380, 315}};
    ui::CheckBox chkSpeciale{&Frame2, "chkSpeciale", {120, 720, 255, 255}};
    ui::ComboBox cboSceltaTipo{&Frame2, "cboSceltaTipo", {480, 690, 3120, 315}};
    ui::TextBox txtDataInizio{&Frame2, "txtDataInizio", {480, 1020, 1380, 315}};
    ui::TextBox txtDataFine{&Frame2, "txtDataFine", {2220, 1020, 1380, 315}};
    ui::Frame fraOrdina{*this, "fraOrdina", {10680, 60, 2040, 900}, "Ordinamento"};
    ui::OptionButton optFrequenza{&fraOrdina, "optFrequenza", {120, 270, 1800, 255}, "per &frequenza"};
    ui::OptionButton optNumero{&fraOrdina, "optNumero", {120, 570, 1800, 255}, "per &numero"};

    // --- Buttons and the search panel
    ui::CommandButton cmdCalcola{*this, "cmdCalcola", {120, 1380, 495, 495}};
    ui::Label Label5{*this, "Label5", {660, 1500, 2000, 255}, "Calcola le frequenze ..."};
    ui::CommandButton cmdStampa{*this, "cmdStampa", {2760, 1380, 495, 495}};
    ui::CommandButton cmdPrintToFile{*this, "cmdPrintToFile", {3300, 1380, 495, 495}};
    ui::CommandButton cmdHelp{*this, "cmdHelp", {3840, 1380, 495, 495}};
    ui::CommandButton cmdTrova{*this, "cmdTrova", {4500, 1440, 1000, 375}, "Trova..."};
    ui::PictureBox picEvidenzia{*this, "picEvidenzia", {5640, 1380, 7080, 495}};
    ui::Label Label7{&picEvidenzia, "Label7", {60, 120, 1900, 255}, "Trova i seguenti numeri:"};
    ui::ControlArray<ui::TextBox> txtEstratto{ui::Range(1, 5), [this](int i) {
        return std::make_unique<ui::TextBox>(&picEvidenzia, "txtEstratto", ui::Rect{2000 + 480 * (i - 1), 75, 420, 315},
                                             "", i);
    }};
    ui::CommandButton cmdOk{&picEvidenzia, "cmdOk", {4500, 75, 900, 315}, "Ok"};
    ui::CommandButton cmdAnnulla{&picEvidenzia, "cmdAnnulla", {5460, 75, 1000, 315}, "Annulla"};

    // --- The grid of the 90 numbers: five rows of 18 cells, number over frequency over strip
    ui::Frame FrameSingole{*this, "FrameSingole", {120, 1980, 12600, 6060}};
    ui::ControlArray<ui::Label> lblDescrizioni{ui::Range(0, 9), [this](int i) {
        return std::make_unique<ui::Label>(&FrameSingole, "lblDescrizioni",
                                           ui::Rect{120, 300 + 960 * (i / 2) + 255 * (i % 2), 420, 255},
                                           i % 2 ? "Freq." : "N.", i);
    }};
    ui::ControlArray<ui::Label> lblNumero{ui::Range(0, 89), [this](int k) { return Cella("lblNumero", k, 0, 255); }};
    ui::ControlArray<ui::Label> lblValore{ui::Range(0, 89), [this](int k) { return Cella("lblValore", k, 255, 255); }};
    ui::ControlArray<ui::Label> lblColor{ui::Range(0, 89), [this](int k) { return Cella("lblColor", k, 510, 180); }};
    ui::Label Label2{&FrameSingole, "Label2", {120, 5160, 12300, 255}};
    ui::ControlArray<ui::Label> lblDemo{ui::Range(0, 12), [this](int c) {
        return std::make_unique<ui::Label>(&FrameSingole, "lblDemo", ui::Rect{600 + 900 * c, 5520, 900, 180}, "", c);
    }};
    ui::Label Label12{&FrameSingole, "Label12", {600, 5760, 11700, 255},
                      "<------------  Numeri caldi  ----------------  Nella media  ----------------  Numeri freddi  "
                      "------------>"};

    // --- The top 15 of each wheel Bari to Venezia: number over frequency
    ui::Frame FrameTop15{*this, "FrameTop15", {120, 1980, 12600, 6060}};
    ui::ControlArray<ui::PictureBox> picRuota{ui::Range(0, 9), [this](int w) {
        return std::make_unique<ui::PictureBox>(&FrameTop15, "picRuota", ui::Rect{120, 240 + 570 * w, 480, 480}, w);
    }};
    ui::ControlArray<ui::Label> lblDescrizioniTop{ui::Range(0, 19), [this](int i) {
        return std::make_unique<ui::Label>(&FrameTop15, "lblDescrizioniTop",
                                           ui::Rect{660, 240 + 570 * (i / 2) + 255 * (i % 2), 480, 255},
                                           i % 2 ? "Freq." : "Num.", i);
    }};
    ui::ControlArray<ui::Label> lblTop10{ui::Range(0, 149), [this](int i) { return CellaTop("lblTop10", i, 0); }};
    ui::ControlArray<ui::Label> lblRitTop10{ui::Range(0, 149), [this](int i) { return CellaTop("lblRitTop10", i, 255); }};

    // --- The decina and quindicina split
    ui::Frame fraDecineQuindicine{*this, "fraDecineQuindicine", {120, 1980, 12600, 6060}, "Decine e quindicine"};
    ui::CheckBox chkQta{&fraDecineQuindicine, "chkQta", {120, 300, 4000, 255}, "Visualizza quantità dei singoli numeri"};
    // The lists sit over the panel and follow its visibility.
    ui::ControlArray<ui::ListView> ListView{ui::Range(0, 1), [this](int i) {
        return std::make_unique<ui::ListView>(*this, "ListView", ui::Rect{240 + 6240 * i, 2640, 6120, 5280}, i);
    }};

    common::BarraAvanzamento ProgressBar1{*this, {120, 8160, 12600, 300}};

    // Window state.
    double SortitaMedia = 0;
    std::array<std::int16_t, 6> NumeriEvidenziati{}; // 1 to 5; 0 an empty slot
    std::array<ui::Color, 13> ColoriClasse{};
    bool CaricamentoInCorso = false;

    // The colour class of a frequency for the current SortitaMedia, 0 to 12.
    int Cercacolore(std::int32_t frequenza) const { return ClasseColore(frequenza, SortitaMedia); }

    // The result and headings as shown, for the printout and the report.
    FrequenzeMostrate Mostrate();

private:
    // What the grid, the top-15 table and the two group lists show, as the calculation
    // wrote them: the printout and the report take these.
    std::array<std::string, 90> numeriMostrati_{}, valoriMostrati_{};
    std::array<std::array<std::string, 15>, 10> numeriTop_{}, frequenzeTop_{};
    std::array<std::vector<GruppoFrequenzeMostrato>, 2> gruppi_;
    // The heading of the frequencies shown (period, wheels, restrictions, positions, Top 15),
    // taken as their count ends; none once the outputs go off.
    common::RisultatoCorsa<FrequenzeMostrate> corsa_;
    FrequenzeMostrate TestataControlli();
    void SvuotaGruppi();
    std::unique_ptr<ui::Label> Cella(const char* nome, int k, int scarto, int altezza) {
        return std::make_unique<ui::Label>(&FrameSingole, nome,
                                           ui::Rect{600 + 660 * (k % 18), 300 + 960 * (k / 18) + scarto, 630, altezza},
                                           "", k);
    }
    std::unique_ptr<ui::Label> CellaTop(const char* nome, int i, int scarto) {
        return std::make_unique<ui::Label>(&FrameTop15, nome,
                                           ui::Rect{1200 + 740 * (i % 15), 240 + 570 * (i / 15) + scarto, 720, 255}, "",
                                           i);
    }

    void Form_Load();
    void Form_Unload();
    void cmdCalcola_Click();
    // Empties the grid, its summary line and, for a top-15 run, the top-15 table.
    void SvuotaRisultato(bool top15);
    void MostraNormale(const RisultatoFrequenze& r, int ruote, int posizioni, const ParametriFrequenze& parametri);
    void MostraTop15(const RisultatoFrequenze& r, const ParametriFrequenze& parametri);
    void MostraCella(int k, int numero, std::int32_t frequenza);
    void ScriviFileFrequenze();
    void chkRuota_Click(int i);
    void chkPosDet_Click();
    void chkPosizione_Click();
    void chkTop15_Click();
    void Ordine_Click();
    void chkDecineQuindicine_Click();
    void chkSpeciale_Click();
    void txtEstratto_Validate(int i, int& annulla);
    void cmdOk_Click();
    void cmdAnnulla_Click();
    void cmdStampa_Click();
    void cmdPrintToFile_Click();

    void EvidenziaNumeriElenco();
    void EvidenziaNumeriTop15();
    void AzzeraEvidenziaElenco();
    void AzzeraEvidenziaTop15();
    void ImpostaPeriodoRapido();
    void SvuotaGriglia();
    void MostraSuddivisione(bool visibile);
    void DisabilitaUscite();
};

} // namespace stats

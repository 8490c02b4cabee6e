#pragma once
// "Frequenze" of the SuperEnalotto and of the 10eLotto: how often each number came out
// between two dates, in a grid of five rows of 18 cells ordered by count or by number,
// each count over a colour bar of its class against the average count, with the legend
// of the 13 classes; the number finder; the 30 most frequent numbers written to the
// game's hand-over file; the printout and the text report. One window for both games:
// the SuperEnalotto adds the part of the draw (sestina, jolly, superstar).
#include "common/BarraAvanzamento.h"
#include "common/RisultatoCorsa.h"
#include "stats/games/EstrazioniGioco.h"
#include "stats/games/StampaFrequenzeGioco.h"
#include "stats/shared/TrovaNumeri.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace stats {

class frmFrequenzeGioco : public ui::Form {
public:
    frmFrequenzeGioco(const char* nome, Gioco gioco);
    const Gioco GiocoFinestra;

    ui::Frame Frame2;
    std::unique_ptr<ui::ComboBox> cboTipo; // SuperEnalotto only
    ui::Label Label4{&Frame2, "Label4", {120, 690, 360, 255}, "Dal"};
    ui::DatePicker DTPickerDa{&Frame2, "DTPickerDa", {480, 660, 1380, 315}};
    ui::ControlArray<ui::Label> Label7{ui::Range(0, 0), [this](int i) {
        return std::make_unique<ui::Label>(&Frame2, "Label7", ui::Rect{1920, 690, 240, 255}, "al", i);
    }};
    ui::DatePicker DTPickerA{&Frame2, "DTPickerA", {2220, 660, 1380, 315}};
    std::unique_ptr<ui::TextBox> txtDataInizio, txtDataFine; // SuperEnalotto only
    // The order: in Frame2 on the SuperEnalotto, in a frame of its own on the 10eLotto.
    std::unique_ptr<ui::Frame> fraOrdina;
    std::unique_ptr<ui::OptionButton> optFrequenza, optNumero;

    ui::CommandButton cmdCalcola{*this, "cmdCalcola", {120, 1500, 495, 495}};
    ui::CommandButton cmdStampa{*this, "cmdStampa", {660, 1500, 495, 495}};
    ui::CommandButton cmdPrintToFile{*this, "cmdPrintToFile", {1200, 1500, 495, 495}};
    ui::CommandButton cmdGioca{*this, "cmdGioca", {1740, 1500, 495, 495}};
    ui::CommandButton cmdHelp{*this, "cmdHelp", {2280, 1500, 495, 495}};
    common::BarraAvanzamento ProgressBar1{*this, {120, 2100, 12600, 240}};

    // Cell k stands in row k / 18, column k % 18: number, count and colour bar.
    ui::Frame FrameSingole{*this, "FrameSingole", {120, 2400, 12600, 6300}};
    ui::ControlArray<ui::Label> lblDescrizioni{ui::Range(0, 9), [this](int i) {
        return std::make_unique<ui::Label>(&FrameSingole, "lblDescrizioni",
                                           ui::Rect{120, 300 + 960 * (i / 2) + 300 * (i % 2), 420, 255},
                                           i % 2 ? "Freq." : "N.", i);
    }};
    ui::ControlArray<ui::Label> lblNumero{ui::Range(0, 89), [this](int k) { return Cella("lblNumero", k, 0, 300, 300); }};
    ui::ControlArray<ui::Label> lblValore{ui::Range(0, 89), [this](int k) { return Cella("lblValore", k, 300, 450, 225); }};
    ui::ControlArray<ui::Label> lblColor{ui::Range(0, 89), [this](int k) { return Cella("lblColor", k, 540, 450, 180); }};
    ui::Label Label2{&FrameSingole, "Label2", {120, 5160, 12300, 255}};
    ui::ControlArray<ui::Label> lblDemo{ui::Range(0, 12), [this](int k) {
        return std::make_unique<ui::Label>(&FrameSingole, "lblDemo", ui::Rect{1800 + 700 * k, 5820, 450, 180}, "", k);
    }};
    ui::Label Label12{&FrameSingole, "Label12", {1800, 5520, 9000, 255},
                      "<------------  Numeri caldi  ----------------  Nella media  ----------------  Numeri freddi  "
                      "------------>"};

    TrovaNumeri Trova{*this, lblNumero, {2880, 1560, 1000, 375}, {4000, 1500, 7080, 495}, "Label7", 1};

    // The average count of the last calculation; 0 before the first.
    double SortitaMedia = 0;
    // The class of a count against the last average; none when there is no average or
    // the count lies beyond +-2000 %.
    std::optional<int> Cercacolore(std::int32_t frequenza) const;

    // The grid as shown, kept when it was drawn, with the headings the outputs print.
    FrequenzeGiocoMostrate Mostrate();

private:
    std::array<std::string, 90> numeri_{}, valori_{};
    // What heads the rows of the run shown: its period and the restrictions it ran under.
    struct Corsa {
        std::string DataInizio, DataFine, Restrizioni;
    };
    Corsa CorsaOra() const;
    common::RisultatoCorsa<Corsa> corsa_;

    std::unique_ptr<ui::Label> Cella(const char* nome, int k, int scarto, int larghezza, int altezza) {
        return std::make_unique<ui::Label>(&FrameSingole, nome,
                                           ui::Rect{660 + 660 * (k % 18), 300 + 960 * (k / 18) + scarto, larghezza,
                                                    altezza},
                                           "", k);
    }
    bool Super() const { return GiocoFinestra == Gioco::SuperEnalotto; }

    void Form_Load();
    void Ordine_Click();
    void cmdCalcola_Click();
    void ScriviConsegna(const std::vector<int>& numeri);
    void cmdPrintToFile_Click();
};

class frmFrequenzeSuperEnalotto : public frmFrequenzeGioco {
public:
    static constexpr const char* FormName = "frmFrequenzeSuperEnalotto";
    frmFrequenzeSuperEnalotto() : frmFrequenzeGioco(FormName, Gioco::SuperEnalotto) {}
};

class frmFrequenze10eLotto : public frmFrequenzeGioco {
public:
    static constexpr const char* FormName = "frmFrequenze10eLotto";
    frmFrequenze10eLotto() : frmFrequenzeGioco(FormName, Gioco::DieciELotto) {}
};

} // namespace stats

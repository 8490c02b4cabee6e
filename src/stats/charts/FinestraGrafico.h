#pragma once
// The chart window of a group of numbers, one implementation for the three games: the
// Lotto window has the wheels, the positions and the end date of the delays; the
// SuperEnalotto and 10eLotto windows hide them. The window of draws lives in three hidden
// labels that the opening and the draw-window dialog write.
#include "stats/charts/Grafico.h"
#include "stats/charts/StampaGrafico.h"
#include "ui/Chart.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/PictureBox.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace stats {

class FinestraGrafico : public ui::Form {
public:
    FinestraGrafico(const char* nome, GiocoGrafico gioco);
    GiocoGrafico Gioco() const { return gioco_; }

    ui::PictureBox Picture1{*this, "Picture1", {120, 60, 10875, 3555}};
    ui::Frame Frame1{&Picture1, "Frame1", {0, 0, 10875, 2955}};
    ui::Label lblTipoNumeri{&Frame1, "Label1", {120, 180, 2175, 240}, "Tipo numeri"};
    ui::ComboBox cboTipoNumeri{&Frame1, "cboTipoNumeri", {120, 420, 2175, 315}};
    ui::Label lblSorte{&Frame1, "Label2", {120, 840, 2175, 240}, "Sorte da ricercare"};
    ui::ComboBox cboSorte{&Frame1, "cboSorte", {120, 1080, 2175, 315}};
    ui::Label lblFormazione{&Frame1, "Label5", {2400, 180, 3435, 240}, "Formazione"};
    ui::ComboBox cboFormazione{&Frame1, "cboFormazione", {2400, 420, 3435, 315}};
    ui::CommandButton cmdAggiorna{&Frame1, "cmdAggiorna", {5940, 420, 375, 315}};
    ui::Label lblNumeri{&Frame1, "Label6", {2400, 840, 3435, 240}, "Numeri da ricercare"};
    ui::ControlArray<ui::TextBox> txtEstratto{ui::Range(1, 20), [this](int i) {
        const int x = 2400 + 420 * ((i - 1) % 10), y = i <= 10 ? 1080 : 1500;
        return std::make_unique<ui::TextBox>(&Frame1, "txtEstratto", ui::Rect{x, y, 390, 390}, "", i);
    }};
    ui::CommandButton cmdCancella{&Frame1, "cmdCancella", {6720, 1200, 375, 375}};
    ui::CheckBox chkGiorni{&Frame1, "chkGiorni", {120, 1560, 2175, 315}, "Solo estrazioni del:"};
    ui::ControlArray<ui::CheckBox> chkDay{ui::Range(3, 7), [this](int i) {
        static const char* const nomi[] = {"Martedì", "Mercoledì", "Giovedì", "Venerdì", "Sabato"};
        static const int x[] = {120, 120, 1200, 120, 1200}, y[] = {2040, 2280, 2280, 2520, 2520};
        const auto k = static_cast<std::size_t>(i - 3);
        return std::make_unique<ui::CheckBox>(&Frame1, "chkDay", ui::Rect{x[k], y[k], 1080, 240}, nomi[k], i);
    }};
    ui::CheckBox chkPosDet{&Frame1, "chkPosDet", {2520, 2100, 2000, 255}, "Posizione determinata"};
    ui::ControlArray<ui::CheckBox> chkPosizione{ui::Range(1, 5), [this](int i) {
        return std::make_unique<ui::CheckBox>(&Frame1, "chkPosizione", ui::Rect{2340 + 450 * (i - 1), 2400, 420, 420},
                                              std::to_string(i), i);
    }};
    ui::ControlArray<ui::CheckBox> chkRuota{ui::Range(0, 11), [this](int i) {
        const int x = i == 0 ? 9540 : i == 11 ? 10260 : 4740 + 480 * (i - 1);
        return std::make_unique<ui::CheckBox>(&Frame1, "chkRuota", ui::Rect{x, 2400, 460, 440}, "", i);
    }};
    ui::Label lblTipoRicerca{&Frame1, "Label7", {7800, 270, 1100, 255}, "Tipo ricerca"};
    ui::ComboBox cboTipoRicerca{&Frame1, "cboTipoRicerca", {8950, 240, 1800, 315}};
    ui::CommandButton cmdFinestraEstrazionale{&Frame1, "cmdFinestraEstrazionale", {7560, 720, 3100, 390},
                                              "Finestra estrazionale..."};
    // "Ultimi [n] ritardi": the box between the label and the rest of its words.
    ui::Label lblRitardi{&Frame1, "lblRitardi", {8100, 780, 620, 255}, "Ultimi"};
    ui::TextBox txtRitardi{&Frame1, "txtRitardi", {8760, 750, 600, 315}, "30"};
    ui::Label lblRitardiFine{&Frame1, "lblRitardiFine", {9420, 780, 1200, 255}, "ritardi"};
    ui::Label Label4{&Frame1, "Label4", {8400, 1170, 300, 255}, "al"};
    ui::DatePicker DTPickerA{&Frame1, "DTPickerA", {8760, 1140, 1500, 315}};
    ui::CommandButton cmdCalcola{&Frame1, "cmdCalcola", {8100, 1740, 855, 615}, "Calcola"};
    ui::CommandButton cmdStampa{&Frame1, "cmdStampa", {8980, 1740, 855, 615}, "Stampa"};
    ui::CommandButton cmdHelp{&Frame1, "cmdHelp", {9860, 1740, 855, 615}, "?"};
    ui::Frame fraStampe{&Frame1, "fraStampe", {3720, 840, 2835, 1815}};
    ui::CommandButton cmdStampaGrafico{&fraStampe, "cmdStampaGrafico", {240, 240, 2355, 420}, "Stampa grafico"};
    ui::CommandButton cmdStampaListato{&fraStampe, "cmdStampaListato", {240, 720, 2355, 420}, "Stampa listato"};
    ui::CommandButton cmdAnnulla{&fraStampe, "cmdAnnulla", {240, 1200, 2355, 420}, "Annulla"};
    ui::Label Label3{&Picture1, "Label3", {120, 3105, 1500, 255}, "Dividi grafico in :"};
    ui::ComboBox cboDivisione{&Picture1, "cboDivisione", {1680, 3060, 1800, 315}};
    ui::Label lblDescrizioneFinestraE{&Picture1, "lblDescrizioneFinestraE", {3720, 3060, 6915, 390}};
    // The chart's kind between the settings and the chart, over neither.
    ui::CommandButton cmdTipoGrafico{*this, "cmdTipoGrafico", {4663, 3660, 1750, 390}, "Grafico a barre"};
    ui::Chart MSChart1{*this, "MSChart1", {0, 4110, 11025, 3945}};
    // The window of draws, out of sight behind the chart.
    ui::Label lblInizio{*this, "lblInizio", {120, 4200, 100, 100}};
    ui::Label lblFine{*this, "lblFine", {240, 4200, 100, 100}};
    ui::Label lblMese{*this, "lblMese", {360, 4200, 100, 100}};
    ui::ListBox List1{*this, "List1", {480, 4200, 100, 100}};

    // Ten empty points labelled R1 to R10; printing waits for the next result.
    void AzzeraGrafico();
    // The description of the draw window; every write resets the chart.
    void ScriviDescrizione(const std::string& testo);
    // The draw window of the frequencies: first and last draw, and the month ("01".."12")
    // when it is one month of each year, "" otherwise. The hidden labels show it.
    struct FinestraEstrazioni {
        std::int32_t Inizio = 0, Fine = 0;
        std::string Mese;
    };
    void ImpostaFinestra(const FinestraEstrazioni& finestra);
    const FinestraEstrazioni& Finestra() const { return finestra_; }

private:
    FinestraEstrazioni finestra_;
    std::string descrizione_;
    // The points the chart shows, as it was drawn.
    std::vector<PuntoGrafico> punti_;
    // The heading of the chart drawn, from the inputs of its run (none while none is drawn).
    std::optional<ListatoGrafico> listato_;
    ListatoGrafico Listato();

    void Form_Load();
    void Form_Activate();
    void Form_Resize();
    void cboTipoRicerca_Click();
    void cboTipoNumeri_Click();
    void chkRuota_Click(int Index);
    void cmdAggiorna_Click();
    void cmdCancella_Click();
    void cmdTipoGrafico_Click();
    void cmdFinestraEstrazionale_Click();
    void cmdCalcola_Click();
    void cmdStampaGrafico_Click();
    void cmdStampaListato_Click();
    // The input checks; false after their message.
    bool LeggiParametri(ParametriGrafico& p);
    void Frequenze(ParametriGrafico& p);
    void Ritardi(ParametriGrafico& p);
    void Riempi(const std::vector<PuntoGrafico>& punti);
    void FinestraPredefinita();
    bool Lotto() const { return gioco_ == GiocoGrafico::Lotto; }

    GiocoGrafico gioco_;
};

} // namespace stats

#pragma once
// The window frame of the cyclometric formula searches: one draw of the Lotto archive on
// the board, the steps to earlier and later draws, the figures the window's formula finds
// in the draw shown, the numbers to play of the figure picked and their outcome check.
// A window gives its formula through the hooks; what differs between windows is a
// parameter of the frame, not a copy of it.
#include "cyclometry/shared/ControlloEsiti.h"
#include "cyclometry/shared/TavolaEstrazione.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace cyclometry {

// A row of the figures found: its text and the tag the window reads back on a pick.
struct RigaFigura {
    std::string Testo, Codice;
};

class FinestraFormule : public ui::Form {
public:
    struct Parametri {
        const char* Caption;
        bool FinoAFigura;         // a step goes on to the nearest draw with a figure
        const char* NomeReport;   // the name of the report button
        // The check starts by clearing the whole outcome area (last exit of the ambata and
        // the red numbers too); otherwise only the list of hits is emptied.
        bool PulisceTuttoAlControllo;
        // The window checks outcomes over a number of colpi, which it saves at closing.
        bool ConColpi;
    };
    FinestraFormule(const char* nome, const Parametri& parametri);

    ui::ControlArray<ui::TextBox> txtEstratto{
        ui::Range(1, 55), [this](int e) {
            return std::make_unique<ui::TextBox>(
                *this, "txtEstratto", ui::Rect{1080 + 450 * ((e - 1) % 5), 600 + 345 * ((e - 1) / 5), 420, 315}, "", e);
        }};
    ui::ControlArray<ui::Image> imgRuota{
        ui::Range(0, 9), [this](int i) {
            // The wheel's name badge: Bari on row 0 to Venezia on row 9.
            auto img = std::make_unique<ui::Image>(*this, "imgRuota", ui::Rect{120, 600 + 345 * i, 420, 315}, i);
            img->Picture = "ruota-" + std::to_string(i + 1);
            return img;
        }};
    ui::Label lblNazionale{*this, "lblNazionale", {120, 4080, 900, 255}, "Nazionale"};
    ui::Label lblDataEstrazione{*this, "lblDataEstrazione", {120, 180, 1300, 255}};
    ui::CommandButton cmdPrecedente{*this, "cmdPrecedente", {1500, 120, 495, 375}, "<"};
    ui::CommandButton cmdSuccessiva{*this, "cmdSuccessiva", {2050, 120, 495, 375}, ">"};
    ui::TextBox txtDataFine{*this, "txtDataFine", {2600, 120, 1200, 315}};
    ui::Label lblCombinazioni{*this, "lblCombinazioni", {3860, 120, 2240, 255}, "Combinazioni trovate"};
    ui::ListView ListView1{*this, "ListView1", {3500, 420, 2600, 1800}};
    ui::Label lblNumeri{*this, "lblNumeri", {3500, 2340, 2400, 255}, "Numeri da giocare"};
    ui::ControlArray<ui::TextBox> txtAmbata{
        ui::Range(0, 5), [this](int i) {
            return std::make_unique<ui::TextBox>(*this, "txtAmbata", ui::Rect{3500 + 480 * i, 2640, 420, 315}, "", i);
        }};
    ui::CommandButton cmdCancellaNumeri{*this, "cmdCancellaNumeri", {6400, 2610, 495, 375}};
    ui::Label lblR1{*this, "lblR1", {6300, 420, 500, 255}};
    ui::Label lblR2{*this, "lblR2", {6300, 720, 500, 255}};
    ui::Label lblCheckAmbata{*this, "lblCheckAmbata", {3500, 3060, 4000, 255}};
    ui::Label lblControllo{*this, "lblControllo", {3500, 3420, 1700, 255}, "Controllo esiti nei"};
    ui::Label lblColpi{*this, "lblColpi", {5250, 3420, 400, 255}, "9"};
    ui::UpDown UpDown1{*this, "UpDown1", {5650, 3390, 255, 315}};
    ui::ComboBox cboSuccPrec{*this, "cboSuccPrec", {6000, 3390, 1600, 315}};
    ui::CommandButton cmdControlla{*this, "cmdControlla", {3500, 3780, 1800, 375}, "Controlla esiti"};
    ui::ListBox lstRisultati{*this, "lstRisultati", {3500, 4260, 4100, 1500}};
    ui::Label lblVincite{*this, "lblVincite", {3500, 5820, 4100, 255}};
    ui::CommandButton cmdReport;

    // The window's state.
    std::int32_t IndiceEstrazione = 0;
    bool FineScorrimento = false;
    TavolaEstrazione Tavola;

    void MostraEstrazione();
    void PulisciEsiti();
    // The window's search over the draw shown: fills the list, sets FineScorrimento.
    void CercaFigure();

protected:
    // The figures of a draw, in the order they are listed.
    virtual std::vector<RigaFigura> Figure(const common::RecordEstrazione& e) = 0;
    // A pick of row riga of ListView1 (the board's marks already cleared).
    virtual void Seleziona(int riga) = 0;
    // The outcome check of the numbers to play on the wheels of the figure picked.
    virtual EsitoControllo Controlla(std::span<const common::RecordEstrazione> archivio, int colpi, bool precedenti,
                                     std::span<const int> ruote, const std::array<int, 6>& giocare);
    virtual void ApriReport() = 0;
    // Asked before a step leaves the draw shown; false keeps it.
    virtual bool ConsentiPasso() { return true; }
    virtual void Carica() {}
    virtual void Scarica() {}
    // Paints the window's own marks over the board, after the board is shown and after
    // the figures are found.
    virtual void Colora() {}
    // The draw shown, or nullptr before there is one.
    const common::RecordEstrazione* Estrazione() const;
    // The two wheels of the figure picked, which the outcome check plays on (hidden labels).
    void MostraRuote(int r1, int r2);
    void SvuotaRuote();

private:
    void Form_Load();
    void Form_Unload();
    void Scorri(int direzione);
    void cmdControlla_Click();
    void PulisciControllo();
    void MostraFigure(const std::vector<RigaFigura>& righe);

    Parametri parametri_;
    std::array<int, 2> ruote_{}; // the wheels MostraRuote set, 0 while none
};

} // namespace cyclometry

#pragma once
// "FernoVask - Dettaglio spia, spiati e risultati ottenuti": the analysis of one row of the
// spy-method list, its spy's outings with what followed each, the numbers out with the spied
// number and the presences of the spied number and its laterali.
#include "common/RigheMostrate.h"
#include "forecast/spymethod/StampaDettagli.h"
#include "ui/Color.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

#include <memory>
#include <string>

namespace forecast::metodospia {

class frmFernoVask;

// A listed pairing: its number, its values in report order and the colours its printout gives them.
struct RigaAbbinatoMostrata {
    int Numero = 0;
    ValoriAbbinato Valori;
    std::array<ui::Color, 9> Colori{};
};

class frmFernoVaskDettagli : public ui::Form {
public:
    static constexpr const char* FormName = "frmFernoVaskDettagli";
    frmFernoVaskDettagli();

    ui::Frame fraDettagli{*this, "fraDettagli", {0, 0, 16080, 8220}, ""};
    ui::Label lblDettaglioSpiato{&fraDettagli, "lblDettaglioSpiato", {120, 120, 2400, 255}, "Numero spiato"};
    ui::TextBox txtDettaglioSpiato{&fraDettagli, "txtDettaglioSpiato", {120, 380, 2400, 315}};
    ui::Label lblValore{&fraDettagli, "lblValore", {2580, 120, 1000, 255}, "Valore"};
    ui::TextBox txtValore{&fraDettagli, "txtValore", {2580, 380, 1000, 315}};
    ui::Label lblPercentuale{&fraDettagli, "lblPercentuale", {3640, 120, 800, 255}, "%"};
    ui::TextBox txtPercentuale{&fraDettagli, "txtPercentuale", {3640, 380, 800, 315}};
    ui::Label lblRatt{&fraDettagli, "lblRatt", {4500, 120, 1000, 255}, "Rit. att."};
    ui::TextBox txtRatt{&fraDettagli, "txtRatt", {4500, 380, 1000, 315}};
    ui::Label lblR1{&fraDettagli, "lblR1", {5560, 120, 700, 255}, "R1 "};
    ui::TextBox TxtR1{&fraDettagli, "TxtR1", {5560, 380, 700, 315}};
    ui::Label lblR2{&fraDettagli, "lblR2", {6320, 120, 700, 255}, "R 2"};
    ui::TextBox TxtR2{&fraDettagli, "TxtR2", {6320, 380, 700, 315}};
    ui::Label lblR3{&fraDettagli, "lblR3", {7080, 120, 700, 255}, "R 3"};
    ui::TextBox txtR3{&fraDettagli, "txtR3", {7080, 380, 700, 315}};
    ui::Label lblScompenso{&fraDettagli, "lblScompenso", {7840, 120, 1200, 255}, "Scompenso"};
    ui::TextBox txtScompenso{&fraDettagli, "txtScompenso", {7840, 380, 1200, 315}};
    ui::Label lblDettaglioSpia{&fraDettagli, "lblDettaglioSpia", {9100, 120, 3300, 255}, "Numero spia"};
    ui::TextBox txtDettaglioSpia{&fraDettagli, "txtDettaglioSpia", {9100, 380, 3300, 315}};
    ui::Label lblContoItems{&fraDettagli, "lblContoItems", {12460, 420, 3500, 255}};
    ui::ControlArray<ui::Label> lblPos{ui::Range(1, 5), [this](int p) {
        return std::make_unique<ui::Label>(&fraDettagli, "lblPos", ui::Rect{120 + 780 * (p - 1), 780, 720, 255},
                                           "Pos. " + std::to_string(p), p);
    }};
    ui::ControlArray<ui::TextBox> txtPos{ui::Range(1, 5), [this](int p) {
        return std::make_unique<ui::TextBox>(&fraDettagli, "txtPos", ui::Rect{120 + 780 * (p - 1), 1040, 720, 315}, "", p);
    }};
    ui::Label lblPrecursori{&fraDettagli, "lblPrecursori", {4080, 780, 4900, 255}, "Precursori presenti"};
    ui::TextBox txtPrecursori{&fraDettagli, "txtPrecursori", {4080, 1040, 4900, 315}};
    ui::CommandButton cmdStampaRiepilogoSpia{&fraDettagli, "cmdStampaRiepilogoSpia", {14760, 860, 495, 495}};
    ui::CommandButton cmdTxaRiepilogoSpia{&fraDettagli, "cmdTxaRiepilogoSpia", {15360, 860, 495, 495}};
    ui::ListView ListViewAbbinamenti{*this, "ListViewAbbinamenti", {120, 1500, 8400, 5880}};
    ui::ListView listViewSpia{*this, "listViewSpia", {8640, 1500, 7320, 4080}};
    ui::ControlArray<ui::OptionButton> optVisualizzazioneSortite{ui::Range(0, 2), [this](int i) {
        static const char* const testi[] = {"Vedi le sortite del solo spiato",
                                            "Vedi le sortite dei laterali se spiato non presente nei colpi",
                                            "Vedi le sortite del primo dei 3 (spiato + laterali)"};
        return std::make_unique<ui::OptionButton>(&fraDettagli, "optVisualizzazioneSortite",
                                                  ui::Rect{8640, 5700 + 320 * i, 7200, 285}, testi[i], i);
    }};
    ui::ListBox lstPresenze{&fraDettagli, "lstPresenze", {8640, 6720, 3000, 1080}};
    ui::CommandButton cmdStampaRiepilogo{&fraDettagli, "cmdStampaRiepilogo", {120, 7500, 495, 495}};
    ui::CommandButton cmdTxtRiepilogo{&fraDettagli, "cmdTxtRiepilogo", {720, 7500, 495, 495}};
    ui::CommandButton cmdChiudi{&fraDettagli, "cmdChiudi", {7320, 7560, 1200, 375}, "Chiudi"};

    // The view option selected, 0 to 2.
    int Vista() const;
    // The detail boxes as they were last filled, which the reports repeat.
    const DettagliSpiato& Dettagli() const { return dettagli_; }
    void MostraDettagli(const DettagliSpiato& d);
    // The rows the two lists show.
    common::RigheMostrate<RigaAbbinatoMostrata> Abbinati;
    common::RigheMostrate<ValoriSortita> Sortite;
    void cmdStampaRiepilogo_Click();
    void cmdTxtRiepilogo_Click();
    void cmdStampaRiepilogoSpia_Click();
    void cmdTxaRiepilogoSpia_Click();

private:
    void Form_Load();
    DettagliSpiato dettagli_;
};

// Analyses the row selected in the method window's list and shows it in the details window;
// nothing when no row is selected or a search is running.
void AnalizzaItem(frmFernoVask& f);

} // namespace forecast::metodospia

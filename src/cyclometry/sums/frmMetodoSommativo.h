/*
 * Lays out the window as members, each control built in place with the form as its parent, so the
 * layout is read here and the behaviour is attached in the constructor. Control arrays build their
 * elements from an index, and that index links a control to its data: board positions for the
 * cells, offset numbers for the captions and their spin buttons. The private handlers work on the
 * public state kept after the controls.
 */
#pragma once
// The Metodo sommativo: a Lotto draw on a board of 55 extracts, two marked extracts turned
// into an ambata with two companions, its vertibile with two more, the ambata's last outing,
// the board stepped draw by draw with the marks kept in place, and the outcome check.
#include "cyclometry/shared/TavolaEstrazione.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace cyclometry {

class frmMetodoSommativo : public ui::Form {
public:
    static constexpr const char* FormName = "frmMetodoSommativo";
    frmMetodoSommativo();

    // Positions run along the rows, five to a wheel. Cell 12 has column (12 - 1) % 5 = 1 and row
    // (12 - 1) / 5 = 2, so it stands at left 1530 and top 1290.
    ui::ControlArray<ui::Label> lblEstratto{
        ui::Range(1, 55), [this](int e) {
            return std::make_unique<ui::Label>(
                *this, "lblEstratto", ui::Rect{1080 + 450 * ((e - 1) % 5), 600 + 345 * ((e - 1) / 5), 420, 315}, "", e);
        }};
    // Ten images serve the first ten rows. The eleventh row starts at 600 + 345 * 10 = 4050 and is
    // named by lblNazionale instead.
    ui::ControlArray<ui::Image> imgRuota{
        ui::Range(0, 9), [this](int i) {
            return std::make_unique<ui::Image>(*this, "imgRuota", ui::Rect{120, 600 + 345 * i, 420, 315}, i);
        }};
    ui::Label lblNazionale{*this, "lblNazionale", {120, 4080, 900, 255}, "Nazionale"};
    ui::Label lblDataEstrazione{*this, "lblDataEstrazione", {120, 180, 1300, 255}};
    ui::CommandButton cmdPrecedente{*this, "cmdPrecedente", {1500, 120, 495, 375}, "<"};
    ui::CommandButton cmdSuccessiva{*this, "cmdSuccessiva", {2050, 120, 495, 375}, ">"};
    ui::TextBox txtDataFine{*this, "txtDataFine", {120, 4500, 1200, 315}};

    ui::Label Label1{*this, "Label1", {3500, 120, 2800, 255}, "Numeri da giocare"};
    // The second label's left edge is 3500 + 2400 = 5900, the same as that of txtAmbata[5].
    ui::ControlArray<ui::Label> Label5{ui::Range(0, 1), [this](int i) {
                                           return std::make_unique<ui::Label>(
                                               *this, "Label5", ui::Rect{3500 + 2400 * i, 720, 420, 255},
                                               i == 0 ? "C" : "V", i);
                                       }};
    // Filled in the order of the strings MetodoSommativo returns: box 0 is the ambata and box 5
    // the vertibile.
    ui::ControlArray<ui::TextBox> txtAmbata{
        ui::Range(0, 5), [this](int i) {
            return std::make_unique<ui::TextBox>(*this, "txtAmbata", ui::Rect{3500 + 480 * i, 420, 420, 315}, "", i);
        }};
    ui::Label Label2{*this, "Label2", {3500, 1080, 3000, 255}, " Operazioni sui numeri trovati"};
    ui::ControlArray<ui::Label> lblNumInGioco{ui::Range(1, 4), [this](int i) {
                                                  return std::make_unique<ui::Label>(
                                                      *this, "lblNumInGioco",
                                                      ui::Rect{3500 + 780 * (i - 1), 1410, 480, 255}, "", i);
                                              }};
    // A spin button begins where its caption ends: 3500 + 480 = 3980 for the first.
    ui::ControlArray<ui::UpDown> UpDown{
        ui::Range(1, 4), [this](int i) {
            return std::make_unique<ui::UpDown>(*this, "UpDown", ui::Rect{3980 + 780 * (i - 1), 1380, 255, 315}, i);
        }};
    ui::Label lblCheckAmbata{*this, "lblCheckAmbata", {3500, 1860, 4100, 255}};
    ui::Label Label3{*this, "Label3", {3500, 2280, 1700, 255}, "Controllo esiti nei"};
    ui::Label lblColpi{*this, "lblColpi", {5250, 2280, 400, 255}, "9"};
    ui::UpDown UpDown1{*this, "UpDown1", {5650, 2250, 255, 315}};
    ui::ComboBox cboSuccPrec{*this, "cboSuccPrec", {6000, 2250, 1600, 315}};
    ui::CommandButton cmdControlla{*this, "cmdControlla", {3500, 2700, 1800, 375}, "Controlla esiti"};
    ui::ListBox lstRisultati{*this, "lstRisultati", {3500, 3180, 4100, 1500}};
    ui::Label lblVincite{*this, "lblVincite", {3500, 4740, 4100, 255}};

    // The window's state: the draw shown, its numbers and the marks on the board.
    std::int32_t IndiceEstrazione = 0;
    // Its Segni and Numeri are read with the board position 1..55 as index, without subtracting 1.
    TavolaEstrazione Tavola;
    // This and the next colour paint the unmarked cells. Form_Load must set both before the first
    // MostraSegni.
    ui::Color ColoreEstratti = 0;
    ui::Color ColoreTestoEstratti = 0;

    // The spin buttons pass true; board clicks and draw steps use the default, which has the
    // offsets checked first.
    void CalcolaMetodo(bool saltaVerifica = false);

private:
    void Form_Load();
    void Form_Unload();
    void MostraEstrazione();
    void MostraSegni();
    void lblEstratto_Click(int k);
    void Scorri(int direzione);
    void cmdControlla_Click();
    void PulisciNumeri();
    void PulisciControllo();
    std::vector<int> Segnati() const;
};

} // namespace cyclometry

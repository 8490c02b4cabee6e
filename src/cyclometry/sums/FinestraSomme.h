#pragma once
// The board window of the sum methods: a Lotto draw on a board of 55 extracts whose marks live
// in the board model, stepping one draw at a time with the marks kept on their positions, and
// the outcome-check controls. Each method's window adds its boxes, its marks and its check.
#include "cyclometry/shared/TavolaEstrazione.h"
#include "cyclometry/sums/MetodiSommativi.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace cyclometry {

class FinestraSomme : public ui::Form {
public:
    // Where the outcome-check controls stand, on the right of the board; report is the
    // period report's window that "Report statistico" opens.
    FinestraSomme(const char* nome, const char* report, int yControllo, int xControllo = 3500);

    ui::ControlArray<ui::Label> lblEstratto{
        ui::Range(1, 55), [this](int e) {
            return std::make_unique<ui::Label>(
                *this, "lblEstratto", ui::Rect{1080 + 450 * ((e - 1) % 5), 600 + 345 * ((e - 1) / 5), 420, 315}, "", e);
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
    ui::TextBox txtDataFine{*this, "txtDataFine", {120, 4500, 1200, 315}};
    ui::Label Label3;
    ui::Label lblColpi;
    ui::UpDown UpDown1;
    ui::ComboBox cboSuccPrec;
    ui::CommandButton cmdControlla;
    ui::ListBox lstRisultati;
    ui::Label lblVincite;
    ui::CommandButton cmdReport;

    // The window's state: the draw shown, its numbers and the marks on the board.
    std::int32_t IndiceEstrazione = 0;
    TavolaEstrazione Tavola;
    ui::Color ColoreEstratti = 0;
    ui::Color ColoreTestoEstratti = 0;

    // The marked extracts in board order.
    std::vector<int> Segnati() const;
    bool Precedenti() const { return cboSuccPrec.Text() == "colpi preced."; }

protected:
    // The last draw that may stand on the board.
    virtual std::int32_t UltimaMostrabile() const;
    // After the board took a draw by stepping: the method computed again.
    virtual void DopoPasso() = 0;
    // The boxes' colours back to black with the summary and the list emptied.
    virtual void PulisciControllo();
    virtual void CaricaImpostazioni() {}
    virtual void SalvaImpostazioni() {}
    virtual void MostraEstrazione();
    void MostraSegni();
    // Draws the check's lines into the list.
    void ScriviRighe(const std::vector<somme::RigaSomme>& righe);

private:
    void Form_Load();
    void Form_Unload();
    void Scorri(int direzione);
};

} // namespace cyclometry

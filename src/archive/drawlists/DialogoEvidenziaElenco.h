#pragma once
// What the highlight dialogs of the SuperEnalotto and 10eLotto grids share: the board
// of the 90 numbers, the formation and digit buttons, the count of chosen numbers and
// the minimum sorte. Every choice repaints the game's grid through its hidden button.
#include "archive/drawlists/EvidenziaElenco.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/LabelGrid.h"

#include <string>
#include <vector>

namespace archive {

class DialogoEvidenziaElenco : public ui::Form {
public:
    ui::Frame Frame1{*this, "Frame1", {0, 0, 4695, 4050}, "Numeri da evidenziare"};
    ui::LabelGrid lblTabella{*this, "lblTabella", {120, 240, 4470, 3225}, 9, 10, 0, 390, 345};
    ui::CommandButton cmdCancella{*this, "cmdCancella", {120, 3540, 2280, 385}};
    ui::Label Label1{*this, "Label1", {3075, 3600, 1000, 240}, "Selezionati:"};
    ui::Label lblSelezionati{*this, "lblSelezionati", {4185, 3600, 400, 240}};
    ui::Frame Frame2{*this, "Frame2", {0, 4050, 4695, 1695}, "Formazioni"};
    ui::ControlArray<ui::CommandButton> cmdFormazione{std::vector<int>{0, 1, 2, 3, 6, 7}, [this](int f) {
        static const char* testi[] = {"&Cadenza", "&Decina", "&Figura", "&Gemelli", "", "", "Controfigura", "Radicali"};
        const int riga = f < 4 ? 0 : 1, colonna = f < 4 ? f : f - 5;
        return std::make_unique<ui::CommandButton>(
            *this, "cmdFormazione", ui::Rect{120 + 1145 * colonna, 4290 + 480 * riga, 1050, 375}, testi[f], f);
    }};
    ui::ControlArray<ui::CommandButton> cmdNumero{ui::Range(0, 9), [this](int d) {
        return std::make_unique<ui::CommandButton>(*this, "cmdNumero", ui::Rect{120 + 453 * d, 5250, 400, 375},
                                                   "&" + std::to_string(d), d);
    }};
    ui::Frame Frame3{*this, "Frame3", {0, 5760, 4695, 720}};
    ui::ComboBox cboSorte{*this, "cboSorte", {120, 6000, 2000, 315}};

protected:
    // scelta: the game's choices; griglia: the name of the grid it repaints; sorti: the
    // items of the minimum-sorte list.
    DialogoEvidenziaElenco(const char* nome, SceltaEvidenziazione& scelta, const char* griglia,
                           std::vector<std::string> sorti);

    // Presses the grid's hidden button; a closed grid takes the choices at its next display.
    void Ridisegna();
    // Runs after the list has taken its first item.
    virtual void DopoCaricamento() {}

    SceltaEvidenziazione& scelta_;

private:
    void AggiornaSelezionati();
    void Seleziona(int n, bool scelto);
    void cmdFormazione_Click(int f);
    void cmdNumero_Click(int d);

    const char* griglia_;
    std::vector<std::string> sorti_;
    int TipoFormazione = 0;
};

} // namespace archive

#pragma once
// The number finder of the statistics grids: a "Trova..." button and a hidden panel of
// five number boxes; the numbers chosen there stay highlighted (yellow on red) wherever
// they stand in the grid, through every new calculation, until "Annulla" clears them.
#include "ui/Color.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/PictureBox.h"

#include <array>
#include <functional>

namespace stats {

class TrovaNumeri {
public:
    // The grid's number labels; the panel's controls belong to finestra under their
    // own names (cmdTrova, picEvidenzia, txtEstratto(1..5), cmdOk, cmdAnnulla) and the
    // panel's caption label under etichetta(indice).
    TrovaNumeri(ui::Form& finestra, ui::ControlArray<ui::Label>& numeri, ui::Rect bottone, ui::Rect pannello,
                const char* etichetta, int indice);

    ui::CommandButton cmdTrova;
    ui::PictureBox picEvidenzia;
    ui::Label Etichetta;
    ui::ControlArray<ui::TextBox> txtEstratto;
    ui::CommandButton cmdOk;
    ui::CommandButton cmdAnnulla;

    // Places 1..5, 0 for none.
    std::array<int, 6> Scelti{};
    // The text colour of a number that is not highlighted.
    ui::Color ColoreNumero = ui::RGB(0, 0, 192);
    // Run after "Ok" has highlighted the numbers (the window's focus move), when set.
    std::function<void()> DopoOk;

    // Every number label back to the window's background and ColoreNumero.
    void TogliEvidenziazione();
    // The chosen numbers highlighted where the grid shows them.
    void EvidenziaNumeri();

private:
    ui::Form& finestra_;
    ui::ControlArray<ui::Label>& numeri_;
};

} // namespace stats

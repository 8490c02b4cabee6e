#pragma once
// What the highlight dialogs of the three draw grids share: the board of the 90
// numbers, the formation and digit buttons, the count of chosen numbers and the minimum
// sorte. Every choice repaints the game's grid through its hidden button. The Lotto
// dialog is laid out apart and adds the pattern modes, two of them on formation buttons.
#include "archive/drawlists/EvidenziaElenco.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/LabelGrid.h"

#include <string>
#include <vector>

namespace archive {

class DialogoEvidenziaElenco : public ui::Form {
protected:
    // Set first: the controls below are placed by it.
    const bool lotto_;

public:
    // The dialog is as wide as its longest title, the SuperEnalotto's, needs beside the title
    // bar's buttons; the board and the button rows spread over that width, the buttons of a
    // row on the columns of the board they stand under.
    static constexpr int Margine = 120;
    static constexpr int LarghezzaCella = 600;
    // The four columns of the formation buttons.
    static constexpr int LarghezzaColonna = 10 * LarghezzaCella / 4;
    static constexpr int LarghezzaFrame = 2 * Margine + 10 * LarghezzaCella;
    static constexpr int Larghezza = LarghezzaFrame + 60;
    // A button stands this far inside the columns it covers.
    static constexpr int Rientro = 30;
    static constexpr int Destra = Margine + 10 * LarghezzaCella - Rientro;

    ui::Frame Frame1{*this, "Frame1", {0, 0, LarghezzaFrame, 4050}, "Numeri da evidenziare"};
    ui::LabelGrid lblTabella{
        *this, "lblTabella", {Margine, 240, 10 * LarghezzaCella, lotto_ ? 3105 : 3225}, 9, 10, 0, LarghezzaCella, 345};
    ui::CommandButton cmdCancella{*this, "cmdCancella",
                                  lotto_ ? ui::Rect{Destra - 420, 3480, 420, 420}
                                         : ui::Rect{Margine + Rientro, 3540, 5 * LarghezzaCella - 2 * Rientro, 385}};
    ui::Label Label1{*this, "Label1",
                     lotto_ ? ui::Rect{Margine, 3600, 900, 240} : ui::Rect{Destra - 1510, 3600, 1000, 240},
                     "Selezionati:"};
    ui::Label lblSelezionati{*this, "lblSelezionati",
                             lotto_ ? ui::Rect{1080, 3600, 400, 240} : ui::Rect{Destra - 400, 3600, 400, 240}};
    ui::Frame Frame2{*this, "Frame2", {0, 4050, LarghezzaFrame, 1695}, "Formazioni"};
    // 4 and 5 (Vertibili, Complementari) are the Lotto's pattern modes.
    ui::ControlArray<ui::CommandButton> cmdFormazione{
        lotto_ ? ui::Range(0, 7) : std::vector<int>{0, 1, 2, 3, 6, 7}, [this](int f) {
            static const char* testi[] = {"&Cadenza",  "&Decina",     "&Figura",      "&Gemelli",
                                          "Vertibili", "Complement.", "Controfigura", "Radicali"};
            const int riga = lotto_ || f < 4 ? f / 4 : 1, colonna = lotto_ || f < 4 ? f % 4 : f - 5;
            const int x = Margine + colonna * LarghezzaColonna + Rientro, larghezza = LarghezzaColonna - 2 * Rientro;
            const ui::Rect r = lotto_ ? ui::Rect{x, 4290 + 420 * riga, larghezza, 380}
                                      : ui::Rect{x, 4290 + 480 * riga, larghezza, 375};
            return std::make_unique<ui::CommandButton>(*this, "cmdFormazione", r, testi[f], f);
        }};
    ui::ControlArray<ui::CommandButton> cmdNumero{
        ui::Range(0, 9), [this](int d) {
            const int x = Margine + LarghezzaCella * d + Rientro, larghezza = LarghezzaCella - 2 * Rientro;
            const ui::Rect r = lotto_ ? ui::Rect{x, 5160, larghezza, 380} : ui::Rect{x, 5250, larghezza, 375};
            return std::make_unique<ui::CommandButton>(*this, "cmdNumero", r, "&" + std::to_string(d), d);
        }};
    ui::Frame Frame3{*this, "Frame3", {0, 5760, LarghezzaFrame, 720}};
    ui::ComboBox cboSorte{*this, "cboSorte", {120, 6000, 2000, 315}};

protected:
    // scelta: the game's choices; griglia: the name of the grid it repaints; sorti: the
    // items of the minimum-sorte list.
    DialogoEvidenziaElenco(const char* nome, SceltaEvidenziazione& scelta, const char* griglia,
                           std::vector<std::string> sorti, bool lotto = false);

    // Presses the grid's hidden button; a closed grid takes the choices at its next display.
    void Ridisegna();
    // Runs after the list has taken its first item.
    virtual void DopoCaricamento() {}
    // A pattern mode (1..6) instead of the chosen numbers: the choice is emptied and the
    // minimum sorte does not apply.
    void ModoSchema(int tipo);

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

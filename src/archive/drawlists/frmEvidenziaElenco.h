#pragma once
// The highlight dialog of the Lotto draw grid: the numbers to mark, chosen one by one or
// by formation, the minimum sorte per wheel, and the pattern modes. Every change
// repaints the grid through its hidden button.
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/LabelGrid.h"

namespace archive {

class frmEvidenziaElenco : public ui::Form {
public:
    static constexpr const char* FormName = "frmEvidenziaElenco";
    frmEvidenziaElenco();

    ui::Frame Frame1{*this, "Frame1", {0, 0, 4695, 4050}, "Numeri da evidenziare"};
    ui::LabelGrid lblTabella{*this, "lblTabella", {120, 240, 3900, 3105}, 9, 10, 0, 390, 345};
    ui::CommandButton cmdCancella{*this, "cmdCancella", {4150, 3480, 420, 420}};
    ui::Label Label1{*this, "Label1", {120, 3600, 900, 240}, "Selezionati:"};
    ui::Label lblSelezionati{*this, "lblSelezionati", {1080, 3600, 400, 240}};
    ui::Frame Frame2{*this, "Frame2", {0, 4050, 4695, 1695}, "Formazioni"};
    ui::ControlArray<ui::CommandButton> cmdFormazione{ui::Range(0, 7), [this](int f) {
        static const char* testi[] = {"&Cadenza", "&Decina",     "&Figura",      "&Gemelli",
                                      "Vertibili", "Complement.", "Controfigura", "Radicali"};
        return std::make_unique<ui::CommandButton>(*this, "cmdFormazione",
                                                   ui::Rect{120 + 1140 * (f % 4), 4290 + 420 * (f / 4), 1100, 380},
                                                   testi[f], f);
    }};
    ui::ControlArray<ui::CommandButton> cmdNumero{ui::Range(0, 9), [this](int d) {
        return std::make_unique<ui::CommandButton>(*this, "cmdNumero", ui::Rect{120 + 450 * d, 5160, 420, 380},
                                                   "&" + std::to_string(d), d);
    }};
    ui::Frame Frame3{*this, "Frame3", {0, 5760, 4695, 720}, "Sorte minima da rilevare (ogni ruota)"};
    ui::ComboBox cboSorte{*this, "cboSorte", {120, 6000, 2000, 315}};
    ui::ControlArray<ui::CommandButton> cmdRipetuti{std::vector<int>{1, 2, 3, 6}, [this](int k) {
        const int y = k == 6 ? 8040 : 6600 + 480 * (k - 1);
        return std::make_unique<ui::CommandButton>(*this, "cmdRipetuti", ui::Rect{60, y, 800, 380}, "Calcola", k);
    }};
    ui::ControlArray<ui::Label> lblRipetuti{std::vector<int>{1, 2, 3, 6}, [this](int k) {
        static const char* testi[] = {"", "N. ripetuti in 2 estrazioni successive (A ruota)",
                                      "Ambi  ripetuti in 2 estraz. successive (A ruota)",
                                      "Ambi ripetuti stessa estrazione (Tutte le ruote)", "", "",
                                      "N. ripetuti a estraz. altern. + successiva sortita"};
        const int y = k == 6 ? 8040 : 6600 + 480 * (k - 1);
        return std::make_unique<ui::Label>(*this, "lblRipetuti", ui::Rect{900, y + 60, 3800, 300}, testi[k], k);
    }};

private:
    void Ridisegna();
    void AggiornaSelezionati();
    void Seleziona(int n, bool scelto);
    void cmdFormazione_Click(int f);
    void cmdNumero_Click(int d);
    void ModoSchema(int tipo);

    int TipoFormazione = 0;
};

} // namespace archive

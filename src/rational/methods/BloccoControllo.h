#pragma once
// The control block of the last 18 draws as the three windows show it: the draws block
// (dates, the five numbers of each draw, the current draw's numbers) and the control grids,
// each with its header row, 18 rows of cells and its four totals. The grid reads its group's
// numbers back from its header captions.
#include "rational/methods/GrigliaControllo.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"

#include <string>
#include <vector>

namespace ui {
class Printer;
}

namespace rational::metodi {

class BloccoDisegnato {
public:
    BloccoDisegnato(ui::Form& f, int left, int top);
    ui::ControlArray<ui::Label> lblDataEst;
    ui::ControlArray<ui::Label> lblNumero;
    ui::ControlArray<ui::Label> lblEstrazione;

    void Mostra(const BloccoEstrazioni& b);
    // The numbers as the labels show them, rows 1..18.
    BloccoEstrazioni Letto() const;
    // Draw d's rows; rows below draw 1 show no date and "0".
    void VisualizzaEstrazioni(const Ruota& ruota, std::int32_t d);
};

class GrigliaDisegnata {
public:
    // nome: "Decine" or "Quindicine"; colonne: 10, 15 or 6.
    GrigliaDisegnata(ui::Form& f, const std::string& nome, int colonne, int left, int top, const std::string& titolo);
    const int Colonne;
    ui::ControlArray<ui::Label> lblDescrizione; // 0 the title, 1..colonne the numbers
    ui::ControlArray<ui::Label> lblControllo;   // row r column c at colonne·(r-1)+c
    ui::ControlArray<ui::Label> lblTotale;      // 0 the grand total, 1..3 the partial ones

    // Headers and title of group v.
    void Intesta(TipoGriglia tipo, int v);
    // The header numbers read back ("-" reads 0).
    std::vector<int> Intestazione() const;
    // The cells and totals rebuilt over the block; the grid it shows is returned.
    Griglia Riempi(const BloccoEstrazioni& b, TipoGriglia tipo);
};

// The printout of a grid: title, header, the 18 rows with the date and the separators, the
// rule, the partial totals and the grand total, column by column.
std::vector<std::string> RigheStampaGriglia(const std::string& ruota, const std::string& titolo,
                                            const BloccoEstrazioni& b, const Griglia& g);

} // namespace rational::metodi

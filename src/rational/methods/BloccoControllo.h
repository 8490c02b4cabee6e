#pragma once
// The control block of the last 18 draws as the three windows show it: the draws block
// (dates, the five numbers of each draw, the current draw's numbers) and the control grids,
// each with its header row, 18 rows of cells and its four totals. Each keeps what it last
// showed, so the forecasts, highlights and printouts start from the values, not the captions.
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
    // The block last shown, rows 1..18 (before the first, no dates and the labels' 88s).
    const BloccoEstrazioni& Letto() const { return mostrato_; }
    // The current draw's five numbers as shown under the block (0 before the first).
    const std::array<int, 5>& Estratti() const { return estratti_; }
    // Draw d's rows; rows below draw 1 show no date and "0".
    void VisualizzaEstrazioni(const Ruota& ruota, std::int32_t d);

private:
    BloccoEstrazioni mostrato_;
    std::array<int, 5> estratti_{};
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
    // The header numbers shown (0 while a header shows "-") and the title.
    const std::vector<int>& Intestazione() const { return intestazione_; }
    const std::string& Titolo() const { return titolo_; }
    // The cells and totals rebuilt over the block; the grid it shows is returned.
    Griglia Riempi(const BloccoEstrazioni& b, TipoGriglia tipo);

private:
    std::vector<int> intestazione_;
    std::string titolo_;
};

// The printout of a grid: title, header, the 18 rows with the date and the separators, the
// rule, the partial totals and the grand total, column by column.
std::vector<std::string> RigheStampaGriglia(const std::string& ruota, const std::string& titolo,
                                            const BloccoEstrazioni& b, const Griglia& g);

} // namespace rational::metodi

#pragma once
// What the unstable equilibrium and consecutive delays windows share around their
// searches: the saved choice of numbers, the boxes read as whole numbers, the counter of
// formations, the date stepped draw by draw and the list handed to the printout.
#include "stats/imbalance/StampaMetodi.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/ListView.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace stats {

// A box's whole number (0 for a text that is none, such as "1a"); a value far beyond any
// archive stays in range.
std::int32_t NumeroMetodo(const std::string& testo);
// A count with "." between groups of three digits ("4.005").
std::string MigliaiaMetodo(std::int64_t v);

// Options/NumeriScelti, shared by both windows: the window closed last decides.
void CaricaNumeriScelti(ui::ControlArray<ui::Label>& tabella);
void SalvaNumeriScelti(const ui::ControlArray<ui::Label>& tabella);
// The chosen numbers 1..90 of the table.
std::array<bool, 91> NumeriScelti(const ui::ControlArray<ui::Label>& tabella);

// Moves the picker by one draw (passo -1 or +1), or to the last draw with passo 0,
// emptying the list when it moves. Nothing happens past either end of the archive; a draw
// before the picker's earliest date keeps the date and empties the list all the same.
void PassoEstrazione(ui::DatePicker& data, int passo, ui::ListView& lista);

// An "Errore" box for a refused input, the box to correct taking the focus.
void RifiutaMetodo(const char* testo, ui::TextBox* fuoco);

// The codes of the chosen wheels, each followed by a blank.
std::string SigleMetodo(const std::array<bool, 12>& ruote);

// The listed rows (first cell, then the others) under the list's columns, for the printout
// and the report: each row has a cell for every column, empty where it shows none; headed by
// the positions and restrictions the run that listed them was made with.
ListaMetodo ListaDaRighe(MetodoLista metodo, const std::vector<ui::ColumnHeader>& colonne,
                         std::vector<std::vector<std::string>> righe, const std::string& sigle,
                         const std::string& descrizione, const std::string& posizioni, const std::string& restrizioni);
// The print and print-to-file buttons of both windows: an empty list does nothing.
void StampaVista(const ListaMetodo& l);
void RapportoVista(const ListaMetodo& l);

} // namespace stats

#pragma once
// The printout and the text report of the multilevel delays window: its ten visible lists
// in four blocks (lists 0-2, 3-5 and 6-8 side by side, list 9 alone), from the cells the
// lists show. Built as lines first, so that the pages and the report can be checked
// without a printer; a cell too wide for its place pushes only what follows it on its
// own line, never cut and never onto the next line.
#include "common/TestataRapporto.h"
#include "ui/Printer.h"

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace stats {

// One visible list as shown: its level text and its rows' three cells (numbers, wheels,
// delay), held in Righe or, for the longest lists, read one at a time through Leggi. The
// row of a list without results is {"--", "N.D.", ""}.
struct ListaMultilivelloMostrata {
    using Cella3 = std::array<std::string, 3>;
    std::string Livello;
    std::vector<Cella3> Righe;
    std::size_t Quante = 0;                       // rows behind Leggi
    std::function<Cella3(std::size_t riga)> Leggi; // riga from 0

    std::size_t Conta() const { return Leggi ? Quante : Righe.size(); }
    Cella3 Riga(std::size_t i) const { return Leggi ? Leggi(i) : Righe[i]; }
};
using ListeMultilivelloMostrate = std::array<ListaMultilivelloMostrata, 10>;

// A text at a character column (from 1) of a printed line.
struct PezzoStampa {
    int Colonna = 1;
    std::string Testo;
    bool Grassetto = false;
};
using RigaStampa = std::vector<PezzoStampa>; // no piece: an empty line
using PaginaStampa = std::vector<RigaStampa>;

// The blocks: lists 0-2, 3-5, 6-8 and list 9 alone.
constexpr std::size_t BlocchiMultilivello = 4;
// The page header of block b (from 0) on page pagina; adesso is "dd/mm/yyyy - hh:mm:ss".
PaginaStampa TestataRitardiMultilivello(const common::IntestazioneAnalisi& t, const ListeMultilivelloMostrate& liste,
                                        std::size_t blocco, const std::string& adesso, int pagina);
// The rows of block b, one printed line each.
PaginaStampa RigheBloccoMultilivello(const ListeMultilivelloMostrate& liste, std::size_t blocco);
// Each copy as a print job of its own in Courier New 10: every block from a new page, its
// rows over as many pages as they fill, each page under the block's header and numbered
// from 1 through the job.
void StampaRitardiMultilivello(ui::Printer& p, int copie, const common::IntestazioneAnalisi& t,
                               const ListeMultilivelloMostrate& liste, const std::string& adesso);

// The report's default name (no extension): "Ritardi_multilivello__Tutte", "Ritardi_multilivello__BA_NA".
std::string NomeRapportoRitardiMultilivello(const common::IntestazioneAnalisi& t);
// The report's lines.
std::vector<std::string> RapportoRitardiMultilivello(const common::IntestazioneAnalisi& t,
                                                     const ListeMultilivelloMostrate& liste, const std::string& adesso);

} // namespace stats

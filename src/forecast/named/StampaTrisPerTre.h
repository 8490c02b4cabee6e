#pragma once
// The paged printout of the tris per tre list: titled, in a fixed-pitch font, each field at
// its own character column.
#include <array>
#include <cstddef>
#include <limits>
#include <string>
#include <vector>

namespace forecast::named {

struct StampaTris {
    std::string Ruote;       // "Su tutte le ruote + Naz." and the like
    std::string Posizioni;   // "" when positions are not restricted
    std::string Limitazioni, Descrizione;
    std::string IntestazioneGlobale;            // the sixth header as the last run left it
    std::vector<std::array<std::string, 6>> Righe; // the list's cells, in its displayed order
};

struct PaginaTris {
    int Grassetto = 0; // the first lines, printed bold
    std::vector<std::string> Righe;
};

// The wheel line of the heading, from the ticked wheel boxes 0 to 11.
std::string RigaRuoteTris(const std::array<bool, 12>& spuntate);
// One copy's pages: 62 rows on the first page, 68 on each following one, each page at most
// righeFoglio lines (what a sheet holds in the printout's font).
std::vector<PaginaTris> PagineTris(const StampaTris& s,
                                   std::size_t righeFoglio = std::numeric_limits<std::size_t>::max());

} // namespace forecast::named

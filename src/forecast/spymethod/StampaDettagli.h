#pragma once
// The details window's reports: the pairing summary with the detail boxes, and the spy's
// outings, each value at a fixed character position, copied from the lists as they stand.
#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace forecast::metodospia {

// A pairing row in report order: Abb., Presenze, Perc., R. att., R 1, R 2, R 3, Scomp., Precursori.
using ValoriAbbinato = std::array<std::string, 9>;
inline constexpr std::array<std::size_t, 9> PosizioniAbbinati{3, 10, 18, 27, 34, 40, 46, 52, 59};
// An outing row: Data, Ruota, Esito ambata, Esito ambi.
using ValoriSortita = std::array<std::string, 4>;
inline constexpr std::array<std::size_t, 4> PosizioniSortite{2, 14, 29, 52};

// The detail boxes as the window shows them.
struct DettagliSpiato {
    std::string Spiato, Valore, Percentuale, Ratt, R1, R2, R3, Scompenso;
    std::array<std::string, 5> Posizioni;
    std::string Precursori, Spia;
};

// Lines A, B, C, ruler and heading of the pairing summary; the file's line A opens with " - ".
std::vector<std::string> TestataRiepilogo(const DettagliSpiato& d, bool file);
// The spy line, ruler and heading of the outings report; the print's heading says "Ruota/e".
std::vector<std::string> TestataSortite(const DettagliSpiato& d, bool file);
// Text-file rows: 100 and 90 characters, the first value trimmed.
std::string RigaFileAbbinato(const ValoriAbbinato& v);
std::string RigaFileSortita(const ValoriSortita& v);
// The whole text files.
std::vector<std::string> RapportoRiepilogo(const DettagliSpiato& d, const std::vector<ValoriAbbinato>& righe);
std::vector<std::string> RapportoSortite(const DettagliSpiato& d, const std::vector<ValoriSortita>& righe);

} // namespace forecast::metodospia

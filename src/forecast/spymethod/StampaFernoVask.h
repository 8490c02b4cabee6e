#pragma once
// The spy-method reports: the same header and fifteen columns for the printout and the text
// file, each value at a fixed character position, taken from the list rows as shown.
#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace forecast::metodospia {

// One list row as the reports read it: the fifteen values in report order (Spia, R. ricerca,
// Pos. R, Spiato, R. gioco, Pos. G, Presenze, Perc., R. att., R 1, R 2, R 3, Scomp., Spia
// presente, Precursori), untrimmed but for Presenze, already "Pres./Su".
using ValoriRiga = std::array<std::string, 15>;

// The 1-based positions of the fifteen values.
inline constexpr std::array<std::size_t, 15> PosizioniFernoVask{3, 8, 18, 26, 32, 41, 50, 59, 68, 75, 81, 87, 93, 99, 118};

struct TestataFernoVask {
    std::string RuoteRicerca, RuoteGioco;
    int Periodo = 0;                     // the selected optDalEstrazioni
    std::string Dal, Al, Estrazioni, Sortite, Colpi;
    std::string PosizioniSpia, PosizioniSpiati;
};

// Title, period line, positions line ("" when none), ruler, heading.
std::vector<std::string> RigheTestata(const TestataFernoVask& t);
// A text-file row: 130 characters with every value written from its position, the Spia,
// Pos. R and Precursori values trimmed.
std::string RigaFileFernoVask(const ValoriRiga& v);
// The whole text file.
std::vector<std::string> RapportoFernoVask(const TestataFernoVask& t, const std::vector<ValoriRiga>& righe);

// The method's printouts, its own and its details', open every page of rows with the column
// heading: a blank line, ruler, titles, ruler, a blank line.
template <class Stampante>
void IntestazioneColonne(Stampante& pr, const std::string& righello, const std::string& titoli) {
    for (const std::string& s : {std::string(), righello, titoli, righello, std::string()}) pr.Print(s);
}

} // namespace forecast::metodospia

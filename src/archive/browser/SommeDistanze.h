#pragma once
// Sums and distances of the ten position pairs of rows of five numbers, and the
// marking of equal values along rows or along columns.
#include <array>
#include <string>
#include <vector>

namespace archive {

// The ten pairs of positions (p, q), p < q, in the order of the grid's columns.
struct CoppiaPosizioni {
    int p, q;
};
extern const std::array<CoppiaPosizioni, 10> CoppiePosizioni;
// The caption of the k-th pair (from 0) over its column: "1 - 2".
std::string EtichettaCoppia(int k);

// Sum folded into 1..90 (a sum of exactly 90 stays 90); below 1 means no value.
int SommaCoppia(int a, int b);
// Circular distance, 0..45.
int DistanzaCoppia(int a, int b);
// The cell text: the value in decimal, "-" below 1.
std::string TestoValore(int v);

using RigaCinque = std::array<int, 5>;

struct CellaSommaDistanza {
    int Somma = 0;
    int Distanza = 0;
    bool SommaEvidenziata = false;
    bool DistanzaEvidenziata = false;
};

using GrigliaSommeDistanze = std::vector<std::array<CellaSommaDistanza, 10>>;

// One row of cells per row of five numbers (an empty box reads 0), then the equal
// values marked along the columns (perColonne) or along the rows. Values below 1 are never marked.
GrigliaSommeDistanze CalcolaSommeDistanze(const std::vector<RigaCinque>& righe, bool perColonne);

// Sets of equal non-zero values within each group (each row of ten pairs, or each pair
// column when perColonne), one colour pair per set: the first set takes primoColore,
// each new set the next, wrapping after 24. Returns the colour of each cell, -1 unmarked.
std::vector<std::array<int, 10>> ColoriValoriUguali(const std::vector<std::array<int, 10>>& valori, bool perColonne,
                                                     int primoColore);

// The grid's text layout shared by printouts and reports: the five frame lines and the
// closing line (76 characters), and a row line of 78: the caption from column 6, "|" at
// column 16, then per pair the sum and the distance right-aligned in two characters.
const std::array<std::string, 5>& CorniceSommeDistanze();
const std::string& ChiusuraSommeDistanze();
std::string RigaSommeDistanze(const std::string& didascalia, const std::array<std::string, 10>& somme,
                              const std::array<std::string, 10>& distanze);
// The same line from a row of cells; without cells (a grid never filled) the values are blank.
std::string RigaSommeDistanze(const std::string& didascalia, const std::array<CellaSommaDistanza, 10>* celle);

} // namespace archive

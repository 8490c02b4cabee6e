/*
 * Turns rows of five numbers into ten sums and ten distances each, finds equal values among them
 * and lays a row out as fixed-width text. CoppiePosizioni sets the order of the ten columns for
 * the calculation and the captions, and the header text in CorniceSommeDistanze follows the same
 * order. The marking comes in two independent forms: flags on the cells in CalcolaSommeDistanze,
 * and colour indexes in ColoriValoriUguali.
 */
#include "common/SoloCalcolo.h"
#include "archive/browser/SommeDistanze.h"
#include "vb/vb.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace archive {

const std::array<CoppiaPosizioni, 10> CoppiePosizioni{
    {{1, 2}, {1, 3}, {1, 4}, {1, 5}, {2, 3}, {2, 4}, {2, 5}, {3, 4}, {3, 5}, {4, 5}}};

std::string EtichettaCoppia(int k) {
    // at() throws for a k outside 0..9, where the plain index used in the loops below would not
    // check.
    const auto& c = CoppiePosizioni.at(static_cast<std::size_t>(k));
    return std::to_string(c.p) + " - " + std::to_string(c.q);
}

int SommaCoppia(int a, int b) {
    int s = a + b;
    // Two numbers up to 90 add up to 180 at most, so one subtraction brings the sum back: 60 + 45
    // = 105 gives 15, and 90 + 90 gives 90.
    if (s > 90) s -= 90;
    return s;
}

int DistanzaCoppia(int a, int b) {
    int d = std::abs(a - b);
    // The numbers are taken as a circle of 90: 5 and 88 are 83 apart one way and 7 the other, and
    // the shorter way counts.
    if (d > 45) d = 90 - d;
    return d;
}

std::string TestoValore(int v) { return v < 1 ? "-" : std::to_string(v); }

GrigliaSommeDistanze CalcolaSommeDistanze(const std::vector<RigaCinque>& righe, bool perColonne) {
    GrigliaSommeDistanze g(righe.size());
    for (std::size_t r = 0; r < righe.size(); ++r) {
        for (std::size_t k = 0; k < 10; ++k) {
            const int a = righe[r][static_cast<std::size_t>(CoppiePosizioni[k].p - 1)];
            const int b = righe[r][static_cast<std::size_t>(CoppiePosizioni[k].q - 1)];
            // An empty box reads 0: only a pair missing both numbers has no value.
            g[r][k].Somma = SommaCoppia(a, b);
            g[r][k].Distanza = DistanzaCoppia(a, b);
        }
    }
    // Sets flags and never clears them, so with three equal cells all are marked whatever the
    // order of the comparisons.
    auto confronta = [](CellaSommaDistanza& x, CellaSommaDistanza& y) {
        if (x.Somma > 0 && x.Somma == y.Somma) x.SommaEvidenziata = y.SommaEvidenziata = true;
        if (x.Distanza > 0 && x.Distanza == y.Distanza) x.DistanzaEvidenziata = y.DistanzaEvidenziata = true;
    };
    if (perColonne) {
        for (std::size_t k = 0; k < 10; ++k)
            for (std::size_t r1 = 0; r1 < g.size(); ++r1)
                for (std::size_t r2 = r1 + 1; r2 < g.size(); ++r2) confronta(g[r1][k], g[r2][k]);
    } else {
        for (auto& riga : g)
            for (std::size_t k1 = 0; k1 < 10; ++k1)
                for (std::size_t k2 = k1 + 1; k2 < 10; ++k2) confronta(riga[k1], riga[k2]);
    }
    return g;
}

std::vector<std::array<int, 10>> ColoriValoriUguali(const std::vector<std::array<int, 10>>& valori, bool perColonne,
                                                     int primoColore) {
    std::vector<std::array<int, 10>> colore(valori.size());
    for (auto& r : colore) r.fill(-1);
    // The colour counter runs on through all the groups, so equal values in two different rows or
    // columns get separate colours.
    int k = primoColore;
    auto gruppo = [&](std::vector<std::pair<std::size_t, std::size_t>> celle) {
        for (std::size_t i = 0; i < celle.size(); ++i) {
            for (std::size_t j = i + 1; j < celle.size(); ++j) {
                const auto [ri, ci] = celle[i];
                const auto [rj, cj] = celle[j];
                const int vi = valori[ri][ci];
                if (vi == 0 || vi != valori[rj][cj]) continue;
                int& ti = colore[ri][ci];
                int& tj = colore[rj][cj];
                // A cell already coloured passes its colour on, which keeps three or more equal
                // values in one set.
                if (ti >= 0) tj = ti;
                else if (tj >= 0) ti = tj;
                else {
                    ti = tj = k;
                    // Starting from 24, the values 5, 7, 5, 7 give the fives colour 24 and the
                    // sevens colour 0.
                    if (++k > 24) k = 0;
                }
            }
        }
    };
    if (perColonne) {
        for (std::size_t c = 0; c < 10; ++c) {
            std::vector<std::pair<std::size_t, std::size_t>> celle;
            for (std::size_t r = 0; r < valori.size(); ++r) celle.emplace_back(r, c);
            gruppo(celle);
        }
    } else {
        for (std::size_t r = 0; r < valori.size(); ++r) {
            std::vector<std::pair<std::size_t, std::size_t>> celle;
            for (std::size_t c = 0; c < 10; ++c) celle.emplace_back(r, c);
            gruppo(celle);
        }
    }
    return colore;
}

const std::array<std::string, 5>& CorniceSommeDistanze() {
    // Built once and kept for the whole run, so the references returned here and by
    // ChiusuraSommeDistanze stay valid.
    static const std::array<std::string, 5> righe{
        "*----------*-----*-----*-----*-----*-----*-----*-----*-----*-----*-----*",
        "|          | 1-2 | 1-3 | 1-4 | 1-5 | 2-3 | 2-4 | 2-5 | 3-4 | 3-5 | 4-5 |",
        "*----------*-----*-----*-----*-----*-----*-----*-----*-----*-----*-----*",
        "           |So Di|So Di|So Di|So Di|So Di|So Di|So Di|So Di|So Di|So Di|",
        "           *-----*-----*-----*-----*-----*-----*-----*-----*-----*-----*"};
    return righe;
}

const std::string& ChiusuraSommeDistanze() { return CorniceSommeDistanze()[4]; }

std::string RigaSommeDistanze(const std::string& didascalia, const std::array<std::string, 10>& somme,
                              const std::array<std::string, 10>& distanze) {
    std::string riga(78, ' ');
    // Replaces as many blanks as the caption has characters, ten at most, so the line keeps its 78
    // characters and the "|" at index 15 is never covered.
    riga.replace(5, std::min<std::size_t>(didascalia.size(), 10), didascalia.substr(0, 10));
    riga[15] = '|';
    for (std::size_t j = 0; j < 10; ++j) {
        const std::string cella = vb::ADestra(somme[j], 2) + " " + vb::ADestra(distanze[j], 2) + "|";
        // A cell is 2 + 1 + 2 + 1 = 6 characters; the tenth starts at index 70 and ends at 75,
        // leaving two blanks at the end.
        riga.replace(16 + 6 * j, cella.size(), cella);
    }
    return riga;
}

std::string RigaSommeDistanze(const std::string& didascalia, const std::array<CellaSommaDistanza, 10>* celle) {
    std::array<std::string, 10> somme, distanze;
    // Without cells the texts stay empty and print as blanks, unlike a cell without a value, which
    // prints "-".
    if (celle) {
        for (std::size_t k = 0; k < 10; ++k) {
            somme[k] = TestoValore((*celle)[k].Somma);
            distanze[k] = TestoValore((*celle)[k].Distanza);
        }
    }
    return RigaSommeDistanze(didascalia, somme, distanze);
}

} // namespace archive

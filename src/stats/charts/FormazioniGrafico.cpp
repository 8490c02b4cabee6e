/*
 * Builds the classic groups of numbers between 1 and 90 as fixed-width text. A type name is
 * compared with literal strings, its groups are generated by arithmetic or taken from tables, and
 * each group is then turned into one line. The names compared here must stay identical to those in
 * the type list, since an unmatched name gives an empty result and no error.
 */
#include "stats/charts/FormazioniGrafico.h"

#include "vb/vb.h"

namespace stats {

namespace {

std::string Testo(const std::vector<int>& numeri) {
    std::string t;
    for (int n : numeri) t += vb::ADestra(n, 3);
    return t;
}

// Adds no range check, so primo + passo * (quanti - 1) must stay within 90: Serie(9, 9, 10) ends
// exactly at 90.
std::vector<int> Serie(int primo, int passo, int quanti) {
    std::vector<int> v;
    for (int i = 0; i < quanti; ++i) v.push_back(primo + passo * i);
    return v;
}

} // namespace

const std::vector<std::string>& TipiFormazione() {
    static const std::vector<std::string> tipi{"Numeri a scelta", "Decina Naturale", "Decina Cabalistica",
                                               "Cadenza",         "Figura",          "Cifra Pura",
                                               "Cifra Impura",    "Radicali",        "Gemelli"};
    return tipi;
}

std::vector<std::string> FormazioniTipo(const std::string& tipo) {
    std::vector<std::vector<int>> f;
    if (tipo == "Decina Naturale") {
        for (int d = 0; d < 9; ++d) f.push_back(Serie(d * 10 + 1, 1, 10));
    } else if (tipo == "Decina Cabalistica") {
        // 90 stands where 0 would be, so this group cannot come from Serie; the others run 10-19
        // up to 80-89.
        f.push_back({90, 1, 2, 3, 4, 5, 6, 7, 8, 9});
        for (int d = 1; d < 9; ++d) f.push_back(Serie(d * 10, 1, 10));
    } else if (tipo == "Cadenza") {
        for (int c = 1; c <= 9; ++c) f.push_back(Serie(c, 10, 9));
        f.push_back(Serie(10, 10, 9));
    } else if (tipo == "Figura") {
        for (int k = 1; k <= 9; ++k) f.push_back(Serie(k, 9, 10));
    } else if (tipo == "Cifra Pura") {
        f = {{1, 11, 13, 15, 17, 19, 31, 51, 71}, {2, 20, 22, 24, 26, 28, 42, 62, 82},
             {3, 13, 31, 33, 35, 37, 39, 53, 73}, {4, 24, 40, 42, 44, 46, 48, 64, 84},
             {5, 15, 35, 51, 53, 55, 57, 59, 75}, {6, 26, 46, 60, 62, 64, 66, 68, 86},
             {7, 17, 37, 57, 71, 73, 75, 77, 79}, {8, 28, 48, 68, 80, 82, 84, 86, 88},
             {9, 19, 39, 59, 79, 20, 40, 60, 80}};
    } else if (tipo == "Cifra Impura") {
        f = {{10, 12, 14, 16, 18, 21, 41, 61, 81}, {12, 21, 23, 25, 27, 29, 32, 52, 72},
             {23, 30, 32, 34, 36, 38, 43, 63, 83}, {14, 34, 41, 43, 45, 47, 49, 54, 74},
             {25, 45, 50, 52, 54, 56, 58, 65, 85}, {16, 36, 56, 61, 63, 65, 67, 69, 76},
             {27, 47, 67, 70, 72, 74, 76, 78, 87}, {18, 38, 58, 78, 81, 83, 85, 87, 89},
             {10, 30, 50, 70, 90, 29, 49, 69, 89}};
    } else if (tipo == "Radicali") {
        // Stops at 8 because 9 would give 99; r = 2 gives 2, 20, 22, 29.
        for (int r = 1; r <= 8; ++r) f.push_back({r, r * 10, r * 11, r * 10 + 9});
    } else if (tipo == "Gemelli") {
        f.push_back(Serie(11, 11, 8));
    }
    std::vector<std::string> testi;
    for (const auto& numeri : f) testi.push_back(Testo(numeri));
    return testi;
}

} // namespace stats

/*
 * Builds the member lists of the nine formation types and converts a list to and from its label
 * text. The position of a name in TipiFormazione and NomiFormazioni is the type number that
 * GruppiClassici switches on, so the three must keep the same order. TestoGruppo and LeggiGruppo
 * depend on each other's layout of two characters and a separator.
 */
#include "common/SoloCalcolo.h"
#include "forecast/ambata/FormazioniClassiche.h"

namespace forecast {

const std::array<const char*, 9> TipiFormazione{"Decina Naturale", "Decina Cabalistica", "Figura",
                                                "Controfigura",    "Cadenza",            "Cifra Pura",
                                                "Cifra Impura",    "Radicali",           "Gemelli"};
const std::array<const char*, 9> NomiFormazioni{"Decina naturale", "Decina cabalistica", "Figura",
                                                "Controfigura",    "Cadenza",            "Cifra pura",
                                                "Cifra impura",    "Radicali",           "Gemelli"};

namespace {

// The lists that follow no rule, labels 1 to 9.
const std::array<std::vector<std::int32_t>, 9> CifraPura{{
    {1, 11, 13, 15, 17, 19, 31, 51, 71}, {2, 20, 22, 24, 26, 28, 42, 62, 82}, {3, 13, 31, 33, 35, 37, 39, 53, 73},
    {4, 24, 40, 42, 44, 46, 48, 64, 84}, {5, 15, 35, 51, 53, 55, 57, 59, 75}, {6, 26, 46, 60, 62, 64, 66, 68, 86},
    {7, 17, 37, 57, 71, 73, 75, 77, 79}, {8, 28, 48, 68, 80, 82, 84, 86, 88}, {9, 19, 39, 59, 79, 20, 40, 60, 80}}};
// Entry 0 belongs to label 1. Groups may overlap: 12 is in both the first and the second.
const std::array<std::vector<std::int32_t>, 9> CifraImpura{{
    {10, 12, 14, 16, 18, 21, 41, 61, 81}, {12, 21, 23, 25, 27, 29, 32, 52, 72}, {23, 30, 32, 34, 36, 38, 43, 63, 83},
    {14, 34, 41, 43, 45, 47, 49, 54, 74}, {25, 45, 50, 52, 54, 56, 58, 65, 85}, {16, 36, 56, 61, 63, 65, 67, 69, 76},
    {27, 47, 67, 70, 72, 74, 76, 78, 87}, {18, 38, 58, 78, 81, 83, 85, 87, 89}, {10, 30, 50, 70, 90, 29, 49, 69, 89}}};

} // namespace

GruppiFormazione GruppiClassici(int tipo) {
    GruppiFormazione g;
    auto serie = [](std::int32_t da, std::int32_t passo, int quanti) {
        std::vector<std::int32_t> v;
        for (int i = 0; i < quanti; ++i) v.push_back(da + passo * i);
        return v;
    };
    switch (tipo) {
    case 0:
        // Label 0 holds 1 to 10 and label 8 holds 81 to 90; labels 9 and 10 stay empty.
        for (int i = 0; i <= 8; ++i) g[static_cast<std::size_t>(i)] = serie(10 * i + 1, 1, 10);
        break;
    case 1:
        // The first group is written out because 90 takes the place of 0 ahead of 1 to 9.
        g[0] = {90, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        for (int i = 1; i <= 8; ++i) g[static_cast<std::size_t>(i)] = serie(10 * i, 1, 10);
        break;
    case 2:
        for (int i = 1; i <= 9; ++i) g[static_cast<std::size_t>(i)] = serie(i, 9, 10);
        break;
    case 3:
        // Steps of 11 from 1 or 2 give nine numbers, ending at 89 and 90. From 3 on, a ninth step
        // would pass 90 (3 + 88 = 91), so eight are taken and a multiple of 11 completes the
        // group: 11 for label 3, up to 88 for label 10. Each number thus falls in exactly one
        // group.
        for (int i = 1; i <= 10; ++i) {
            auto& v = g[static_cast<std::size_t>(i)];
            if (i <= 2) {
                v = serie(i, 11, 9);
            } else {
                v = serie(i, 11, 8);
                v.push_back(11 * (i - 2));
            }
        }
        break;
    case 4:
        g[0] = serie(10, 10, 9);
        for (int i = 1; i <= 9; ++i) g[static_cast<std::size_t>(i)] = serie(i, 10, 9);
        break;
    case 5:
    case 6:
        for (std::size_t i = 1; i <= 9; ++i) g[i] = (tipo == 5 ? CifraPura : CifraImpura)[i - 1];
        break;
    case 7:
        // Label 1 gives 1, 10, 11, 19. The loop ends at 8 because 9 would produce 99.
        for (int i = 1; i <= 8; ++i) g[static_cast<std::size_t>(i)] = {i, 10 * i, 11 * i, 10 * i + 9};
        break;
    case 8: g[1] = serie(11, 11, 8); break;
    default: break;
    }
    return g;
}

std::string TestoGruppo(const std::vector<std::int32_t>& membri) {
    std::string t;
    for (std::int32_t n : membri) {
        if (!t.empty()) t += ".";
        t += n < 10 ? " " + std::to_string(n) : std::to_string(n);
    }
    return t;
}

std::vector<std::int32_t> LeggiGruppo(std::string_view testo) {
    std::vector<std::int32_t> membri;
    // The step of three jumps over the separator, and a last lone character is ignored. " 1.11.13"
    // is read at 0, 3 and 6 as 1, 11 and 13; the padding space is skipped as a non-digit. An empty
    // text gives no members.
    for (std::size_t p = 0; p + 1 < testo.size(); p += 3) {
        std::int32_t v = 0;
        for (char ch : testo.substr(p, 2))
            if (ch >= '0' && ch <= '9') v = v * 10 + (ch - '0');
        membri.push_back(v);
    }
    return membri;
}

} // namespace forecast

#pragma once
// Ten draws of Bari for the waiting-times method, the spy 1 out in draws 1, 4 (at position 2)
// and 7; 5 out in draws 2 and 6; 9 out with the spy in draw 7; every other number once.
#include "ArchiviProva.h"

namespace attesaprova {

inline std::vector<common::RecordEstrazione> Dieci() {
    using prova::Ruota;
    const char* date[] = {"05/01/2021", "07/01/2021", "09/01/2021", "12/01/2021", "14/01/2021",
                          "16/01/2021", "19/01/2021", "21/01/2021", "23/01/2021", "26/01/2021"};
    const Ruota bari[] = {{1, 20, 21, 22, 23},  {5, 24, 25, 26, 27},  {28, 29, 30, 31, 32}, {33, 1, 34, 35, 36},
                          {37, 38, 39, 40, 41}, {5, 42, 43, 44, 45},  {1, 9, 46, 47, 48},   {49, 50, 51, 52, 53},
                          {54, 55, 56, 57, 58}, {59, 60, 61, 62, 63}};
    std::vector<common::RecordEstrazione> a;
    for (int d = 0; d < 10; ++d) a.push_back(prova::Estrazione(date[d], {bari[d]}));
    return a;
}

} // namespace attesaprova

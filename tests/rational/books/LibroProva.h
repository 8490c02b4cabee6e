#pragma once
// A book made by hand: the counts of the cells named, every other count 0.
#include "rational/books/Libro.h"

#include <tuple>
#include <vector>

namespace libroprova {

inline rational::libri::Libro Fatto(rational::libri::FamigliaLibro f, std::vector<std::tuple<int, int, int>> celle) {
    rational::libri::Libro l;
    l.Famiglia = f;
    for (auto [n, x, v] : celle) l.Primi[static_cast<std::size_t>(n * 91 + x)] = v;
    return l;
}

} // namespace libroprova

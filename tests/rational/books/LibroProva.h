#pragma once
// Books made by hand, small Lotto archives of a few wheels as the books' tables, and the last
// opened window of a kind.
#include "rational/books/Libro.h"
#include "ui/App.h"

#include <algorithm>
#include <array>
#include <random>
#include <tuple>
#include <vector>

namespace libroprova {

// A book made by hand: the counts of the cells named, every other count 0.
inline rational::libri::Libro Fatto(rational::libri::FamigliaLibro f, std::vector<std::tuple<int, int, int>> celle) {
    rational::libri::Libro l;
    l.Famiglia = f;
    for (auto [n, x, v] : celle) l.Primi[static_cast<std::size_t>(n * 91 + x)] = v;
    return l;
}

// Lotto draws of R wheels of five numbers ([draw - 1][wheel - 1]), 0 for a missing number.
template <std::size_t R>
using ArchivioRuote = std::vector<std::array<std::array<int, 5>, R>>;

template <std::size_t R>
forecast::spie::TabellaSpie TabellaRuote(const ArchivioRuote<R>& a) {
    forecast::spie::TabellaSpie t;
    t.Ruote = static_cast<int>(R);
    t.Posizioni = 5;
    t.Fine = static_cast<std::int32_t>(a.size());
    t.Valida.assign(a.size(), 1);
    for (const auto& e : a)
        for (const auto& r : e)
            for (int x : r) t.Valori.push_back(static_cast<std::uint8_t>(x));
    return t;
}

// Numbers from a small pool, so that outings and hits are frequent; the last wheel is empty
// (zeros) in the first vuote draws.
template <std::size_t R>
ArchivioRuote<R> CasualeRuote(std::mt19937& rng, int quante, int vuote, int massimo) {
    ArchivioRuote<R> a;
    std::uniform_int_distribution<int> num(1, massimo);
    for (int d = 0; d < quante; ++d) {
        std::array<std::array<int, 5>, R> e{};
        for (std::size_t r = 0; r < R; ++r) {
            if (r + 1 == R && d < vuote) continue;
            for (std::size_t p = 0; p < 5; ++p) {
                int x;
                do x = num(rng);
                while (std::find(e[r].begin(), e[r].begin() + static_cast<long>(p), x) !=
                       e[r].begin() + static_cast<long>(p));
                e[r][p] = x;
            }
        }
        a.push_back(e);
    }
    return a;
}

// The last opened window of that kind.
template <class F>
F* Ultima() {
    F* trovata = nullptr;
    for (ui::Form* w : ui::app().Forms())
        if (auto* x = dynamic_cast<F*>(w)) trovata = x;
    return trovata;
}

} // namespace libroprova

#pragma once
// Random Lotto archives of up to eleven wheels as the program keeps them, for the windows of the
// Lotto books, and a list's texts.
#include "ArchiviProva.h"

#include "ui/ListView.h"
#include "vb/vb.h"

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <vector>

namespace ruoteprova {

// N distinct numbers of 1..massimo, in the order drawn.
template <std::size_t N>
std::array<int, N> Distinti(std::mt19937& rng, int massimo) {
    std::uniform_int_distribution<int> num(1, massimo);
    std::array<int, N> e{};
    for (std::size_t p = 0; p < N; ++p) {
        int x;
        do x = num(rng);
        while (std::find(e.begin(), e.begin() + static_cast<long>(p), x) != e.begin() + static_cast<long>(p));
        e[p] = x;
    }
    return e;
}
// Five distinct numbers of 1..massimo.
inline std::array<int, 5> Cinquina(std::mt19937& rng, int massimo) { return Distinti<5>(rng, massimo); }

// A Lotto archive of that many draws, every third day from 04/01/2005, on the first ruote wheels.
inline std::string Giorno(int i) { return vb::FormatData(vb::DateSerial(2005, 1, 4) + 3 * i); }
inline std::vector<common::RecordEstrazione> ArchivioLotto(unsigned seme, int quante, int ruote, int massimo) {
    std::mt19937 rng(seme);
    std::vector<common::RecordEstrazione> a;
    for (int i = 0; i < quante; ++i) {
        std::vector<prova::Ruota> r;
        for (int k = 0; k < ruote; ++k) r.push_back(Cinquina(rng, massimo));
        a.push_back(prova::Estrazione(Giorno(i), r, i + 1));
    }
    return a;
}

inline std::vector<std::string> Testi(const ui::ListView& l) {
    std::vector<std::string> v;
    for (int i = 1; i <= l.Count(); ++i) v.push_back(l.Item(i).Text());
    return v;
}

} // namespace ruoteprova

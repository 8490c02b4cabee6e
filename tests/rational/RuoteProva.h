#pragma once
// What the rational tests of the Lotto books build their fixtures from: random archives of a few
// wheels as a draw table, random Lotto archives of eleven wheels as the program keeps them, the
// last window of a kind and a list's texts.
#include "ArchiviProva.h"

#include "forecast/spies/UsciteSpia.h"
#include "ui/App.h"
#include "ui/ListView.h"

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <vector>

namespace ruoteprova {

template <std::size_t R>
using Archivio = std::vector<std::array<std::array<int, 5>, R>>; // [draw - 1][wheel - 1]

// Five distinct numbers of 1..massimo.
inline std::array<int, 5> Cinquina(std::mt19937& rng, int massimo) {
    std::uniform_int_distribution<int> num(1, massimo);
    std::array<int, 5> e{};
    for (std::size_t p = 0; p < 5; ++p) {
        int x;
        do x = num(rng);
        while (std::find(e.begin(), e.begin() + static_cast<long>(p), x) != e.begin() + static_cast<long>(p));
        e[p] = x;
    }
    return e;
}

// Numbers from a small pool make outings, hits and numbers drawn on two wheels frequent; the last
// wheel is empty (zeros) in the first vuote draws.
template <std::size_t R>
Archivio<R> Casuale(std::mt19937& rng, int quante, int vuote, int massimo) {
    Archivio<R> a;
    for (int d = 0; d < quante; ++d) {
        std::array<std::array<int, 5>, R> e{};
        for (std::size_t r = 0; r < R; ++r)
            if (r + 1 < R || d >= vuote) e[r] = Cinquina(rng, massimo);
        a.push_back(e);
    }
    return a;
}

template <std::size_t R>
forecast::spie::TabellaSpie Tabella(const Archivio<R>& a) {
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

// The last opened window of that kind.
template <class F>
F* Ultima() {
    F* trovata = nullptr;
    for (ui::Form* w : ui::app().Forms())
        if (auto* x = dynamic_cast<F*>(w)) trovata = x;
    return trovata;
}

inline std::vector<std::string> Testi(const ui::ListView& l) {
    std::vector<std::string> v;
    for (int i = 1; i <= l.Count(); ++i) v.push_back(l.Item(i).Text());
    return v;
}

} // namespace ruoteprova

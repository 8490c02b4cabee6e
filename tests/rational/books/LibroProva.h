#pragma once
// Books made by hand, small Lotto archives of a few wheels as the books' tables, and the last
// opened window of a kind.
#include "common/Lotto.h"
#include "rational/books/Libro.h"
#include "ui/App.h"
#include "ui/HeadlessPlatform.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <array>
#include <map>
#include <random>
#include <string>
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
common::TabellaEstrazioni TabellaRuote(const ArchivioRuote<R>& a) {
    common::TabellaEstrazioni t;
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

// The decina passes of the tabulato of the wheels ticked, written out draw by draw as the window
// runs them: the reference its counts, comparison and ambi are tested against.

struct PassiAttesi {
    std::vector<std::int32_t> Primi = std::vector<std::int32_t>(91 * 91, 0);
    std::vector<std::int32_t> Confronto = std::vector<std::int32_t>(91 * 91, 0);
    std::map<std::tuple<int, int, int>, std::int32_t> Ambi;
    std::array<std::int32_t, 91> Massimo{};
};

template <std::size_t R>
PassiAttesi PassiDecine(const ArchivioRuote<R>& a, const std::vector<int>& ruote, std::int32_t fine, int volte,
                        int limite, int differenza) {
    PassiAttesi l;
    std::map<std::tuple<int, int, int>, std::int32_t> ambi;
    auto numeri = [&](std::int32_t j, int r) {
        return a[static_cast<std::size_t>(j - 1)][static_cast<std::size_t>(r - 1)];
    };
    for (int o = 1; o <= 9; ++o)
        for (int n = 1; n <= 90; ++n) {
            int uscite = 0, incontrate = 0, e = 0;
            bool completato = false;
            for (std::int32_t j = fine; j >= 1; --j) {
                if (uscite >= volte && completato && e == differenza) break;
                int cnt = 0;
                for (int r : ruote)
                    for (int x : numeri(j, r)) cnt += x == n;
                if (cnt == 0 || j == fine) continue;
                if (uscite >= volte) {
                    completato = true;
                    ++e;
                }
                uscite += cnt;
                ++incontrate;
                if (o == 1 && !completato)
                    for (int r : ruote) {
                        const auto s = numeri(j + 1, r);
                        for (int p = 0; p < 5; ++p)
                            for (int q = p + 1; q < 5; ++q) {
                                if (s[p] == 0 || s[q] == 0) continue;
                                const int x = std::min(s[p], s[q]), y = std::max(s[p], s[q]);
                                l.Massimo[static_cast<std::size_t>(n)] =
                                    std::max(l.Massimo[static_cast<std::size_t>(n)], ++ambi[{n, x, y}]);
                            }
                    }
                int colpo = 0;
                for (std::int32_t t = j + 1;; ++t) {
                    if (t > fine) {
                        uscite -= cnt;
                        break;
                    }
                    if (limite > 0) {
                        if (++colpo > 3) break;
                        if (colpo > limite) continue;
                    }
                    bool trovata = false;
                    for (int r : ruote)
                        for (int x : numeri(t, r)) {
                            if (x == 0 || common::Decina(x) != o) continue;
                            if (!completato) ++l.Primi[static_cast<std::size_t>(n * 91 + x)], trovata = true;
                            if (incontrate > differenza)
                                ++l.Confronto[static_cast<std::size_t>(n * 91 + x)], trovata = true;
                        }
                    if (trovata) break;
                }
            }
        }
    l.Ambi = ambi;
    return l;
}

// The last opened window of that kind.
template <class F>
F* Ultima() {
    F* trovata = nullptr;
    for (ui::Form* w : ui::app().Forms())
        if (auto* x = dynamic_cast<F*>(w)) trovata = x;
    return trovata;
}

// A book's print of the drawn pages with every one of its groups unticked, after a calculation:
// no printer dialog and no document, and the user is told there is nothing to print. esegui runs
// script lines.
template <class E>
void StampaSenzaGruppi(E esegui, ui::HeadlessPlatform& platform, const std::string& w, int gruppi) {
    esegui("open " + w + "\nclick " + w + ".cmdCalcola\n");
    for (int i = 1; i <= gruppi; ++i) {
        EXPECT_EQ(esegui("dump " + w + ".chkDecina(" + std::to_string(i) + ")\n"), "1\n") << w << " " << i;
        esegui("set " + w + ".chkDecina(" + std::to_string(i) + ") 0\n");
    }
    esegui("click " + w + ".cmdStampa\n");
    EXPECT_TRUE(platform.EventsOf("ShowPrinter").empty()) << w;
    const auto messaggi = platform.EventsOf("MsgBox");
    ASSERT_FALSE(messaggi.empty()) << w;
    EXPECT_EQ(messaggi.back().args[0], "Non c'è nulla da stampare!") << w;
    EXPECT_TRUE(platform.Documents().empty()) << w;
    esegui("close " + w + "\n");
}

} // namespace libroprova

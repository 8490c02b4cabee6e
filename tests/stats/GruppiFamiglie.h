#pragma once
// The groups of the family buttons of the ambi, ambetti and SuperEnalotto formation windows
// (0 cadenza, 1 decina, 2 figura, 3 quindicina), written from their definitions: each group
// runs from a first number to a last one in a fixed step, and its pairs are scanned first
// number ascending, then second number ascending.
#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

namespace famiglieprova {

// The digits a family offers: cadenze 0-9, decine 0-8, figure 1-9, quindicine 1-6.
inline std::pair<int, int> Cifre(int famiglia) {
    static const std::pair<int, int> cifre[] = {{0, 9}, {0, 8}, {1, 9}, {1, 6}};
    return cifre[famiglia];
}

// The members of digit d in scan order: cadenza d is d, d + 10, ..., d + 80 (cadenza 0 is 10,
// 20, ..., 90), figura d is d, d + 9, ..., d + 81, quindicina d is 15d - 14 to 15d; the decina
// of a chosen digit is 10d + 1 to 10d + 10, the decina by tens digit 10d to 10d + 9 with 0
// standing for 90 (so {90, 1..9} first).
inline std::vector<int> Membri(int famiglia, int d, bool perDecine) {
    int primo = 0, ultimo = 0, passo = 1;
    switch (famiglia) {
    case 0: primo = d == 0 ? 10 : d, ultimo = primo + 80, passo = 10; break;
    case 1: primo = perDecine ? 10 * d : 10 * d + 1, ultimo = primo + 9; break;
    case 2: primo = d, ultimo = d + 81, passo = 9; break;
    default: primo = 15 * d - 14, ultimo = 15 * d; break;
    }
    std::vector<int> m;
    for (int n = primo; n <= ultimo; n += passo) m.push_back(n == 0 ? 90 : n);
    return m;
}

// The groups of a family: digit d, or every digit in ascending order (the decine then by tens
// digit). The groups of every digit hold each of the 90 numbers once.
inline std::vector<std::vector<int>> Gruppi(int famiglia, int d) {
    if (d >= 0) return {Membri(famiglia, d, false)};
    std::vector<std::vector<int>> g;
    std::array<int, 91> volte{};
    for (int c = Cifre(famiglia).first; c <= Cifre(famiglia).second; ++c) {
        g.push_back(Membri(famiglia, c, true));
        for (int n : g.back()) ++volte[static_cast<std::size_t>(n)];
    }
    for (int n = 1; n <= 90; ++n) EXPECT_EQ(volte[static_cast<std::size_t>(n)], 1) << "family " << famiglia << " n " << n;
    return g;
}

// The pairs of the groups in scan order.
inline std::vector<std::pair<int, int>> Coppie(const std::vector<std::vector<int>>& gruppi) {
    std::vector<std::pair<int, int>> c;
    for (const auto& g : gruppi)
        for (std::size_t i = 0; i < g.size(); ++i)
            for (std::size_t j = i + 1; j < g.size(); ++j) c.emplace_back(g[i], g[j]);
    return c;
}

inline std::vector<int> DaA(int primo, int ultimo, int passo) {
    std::vector<int> m;
    for (int n = primo; n <= ultimo; n += passo) m.push_back(n);
    return m;
}

} // namespace famiglieprova

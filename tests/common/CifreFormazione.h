#pragma once
// The classes the digit buttons of the number grids choose, written from their definitions:
// cadenza d (0-9) the numbers ending in d, decina d (0-8) 10d + 1 to 10d + 10, figura d (1-9)
// d, d + 9, ... up to 90. A check walks every digit of a class over the 90 numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace cifreprova {

enum Classe { Cadenza, Decina, Figura };

inline std::vector<int> Membri(Classe c, int d) {
    std::vector<int> m;
    for (int n = 1; n <= 90; ++n) {
        const bool dentro = c == Cadenza  ? n % 10 == d
                            : c == Decina ? n >= 10 * d + 1 && n <= 10 * d + 10
                                          : n >= d && (n - d) % 9 == 0;
        if (dentro) m.push_back(n);
    }
    return m;
}

// nella(d, n) must hold exactly for the members of digit d of the class, for every digit the
// class offers.
inline void OgniCifra(Classe c, const std::function<bool(int, int)>& nella) {
    const int da = c == Figura ? 1 : 0, a = c == Decina ? 8 : 9;
    for (int d = da; d <= a; ++d) {
        const std::vector<int> m = Membri(c, d);
        for (int n = 1; n <= 90; ++n)
            EXPECT_EQ(nella(d, n), std::find(m.begin(), m.end(), n) != m.end())
                << "class " << c << " digit " << d << " n " << n;
    }
}

} // namespace cifreprova

/*
 * Chooses the rows of a frequency list that stay, working on plain texts and counts without
 * touching a control. Each function answers with flags in the order of the rows it was given, so
 * the caller must apply them before that order changes. Nothing is kept between calls.
 */
#include "common/SoloCalcolo.h"
#include "forecast/cyclic/FiltriCicli.h"

#include "vb/vb.h"

#include <algorithm>
#include <string_view>

namespace forecast::cicliche {

// Whole pieces are compared, not characters: in "12-45-90" the number 45 is found and 4 is not.
std::vector<bool> FiltroCapo(const std::vector<std::string>& testi, int a, bool mantieni) {
    std::vector<bool> resta(testi.size(), true);
    if (testi.empty()) return resta;
    const std::string& primo = testi.front();
    const char sep = primo.find('-') != std::string::npos ? '-' : primo.find('.') != std::string::npos ? '.' : '\0';
    for (std::size_t i = 0; i < testi.size(); ++i) {
        bool ha = false;
        std::string_view t = testi[i];
        while (true) {
            // Without a separator p is npos, so the whole text is read as one number and the loop
            // ends after one turn. The number is tested before the break, or the last piece would
            // be missed.
            const auto p = sep == '\0' ? std::string_view::npos : t.find(sep);
            if (vb::CLng(vb::Val(t.substr(0, p))) == a) ha = true;
            if (p == std::string_view::npos) break;
            t.remove_prefix(p + 1);
        }
        resta[i] = mantieni ? ha : !ha;
    }
    return resta;
}

std::vector<bool> DuePresenzeCiclo(const std::vector<std::vector<std::int32_t>>& cicli, int k) {
    std::vector<bool> scelte(cicli.size(), false);
    std::vector<int> d(cicli.size(), 0);
    int massimo = 0;
    for (std::size_t i = 0; i < cicli.size(); ++i) {
        d[i] = static_cast<int>(std::count_if(cicli[i].begin(), cicli[i].end(), [](std::int32_t f) { return f > 1; }));
        massimo = std::max(massimo, d[i]);
    }
    int prese = 0;
    // Going down level by level gives the order without sorting. With counts 1, 3, 3, 0 and k = 2,
    // level 3 takes the second and third rows and both loops stop.
    for (int l = massimo; l >= 1 && prese < k; --l)
        for (std::size_t i = 0; i < cicli.size() && prese < k; ++i)
            if (d[i] == l) {
                scelte[i] = true;
                ++prese;
            }
    return scelte;
}

// With rows {1,0,1}, {0,2,0} and {0,1,1} the first two gain 2 and 1 cycles. Row 1 is taken, row 2
// completes the cover, and row 3 is dropped.
Copertura CoperturaTotale(const std::vector<std::vector<std::int32_t>>& cicli) {
    Copertura r;
    const std::size_t righe = cicli.size();
    r.Scelte.assign(righe, false);
    if (righe == 0) return r;
    const std::size_t c = cicli.front().size();
    std::vector<bool> coperto(c, false);
    // The gain depends on what is covered so far, so it is worked out again after every row taken.
    auto guadagno = [&](std::size_t i) {
        int g = 0;
        for (std::size_t k = 0; k < c && k < cicli[i].size(); ++k) g += !coperto[k] && cicli[i][k] > 0 ? 1 : 0;
        return g;
    };
    auto prendi = [&](std::size_t i) {
        r.Scelte[i] = true;
        for (std::size_t k = 0; k < c && k < cicli[i].size(); ++k)
            if (cicli[i][k] > 0 && !coperto[k]) {
                coperto[k] = true;
                ++r.Coperti;
            }
    };
    // No row ever came out: there is nothing to choose between, so nothing is dropped.
    std::size_t primo = 0;
    int meglio = -1;
    for (std::size_t i = 0; i < righe; ++i)
        if (const int g = guadagno(i); g > meglio) meglio = g, primo = i;
    if (meglio <= 0) {
        r.Scelte.assign(righe, true);
        return r;
    }
    prendi(primo);
    std::size_t scelte = 1;
    const auto tutti = static_cast<int>(c);
    // scelte < righe guarantees that a free row is left, so migliore is a valid index when prendi
    // gets it.
    for (int passo = 0; passo < 4 && r.Coperti < tutti && scelte < righe; ++passo) {
        std::size_t migliore = righe;
        int g = -1;
        for (std::size_t i = 0; i < righe; ++i) {
            if (r.Scelte[i]) continue;
            const int gi = guadagno(i);
            if (r.Coperti + gi == tutti) {
                migliore = i;
                break;
            }
            if (gi > g) g = gi, migliore = i;
        }
        prendi(migliore);
        ++scelte;
    }
    for (std::size_t i = 0; i < righe && r.Coperti < tutti; ++i)
        if (!r.Scelte[i] && guadagno(i) > 0) {
            // Only the cycles still missing, in order, until none is.
            for (std::size_t k = 0; k < c && k < cicli[i].size() && r.Coperti < tutti; ++k)
                if (cicli[i][k] > 0 && !coperto[k]) {
                    coperto[k] = true;
                    ++r.Coperti;
                    r.Scelte[i] = true;
                }
        }
    return r;
}

} // namespace forecast::cicliche

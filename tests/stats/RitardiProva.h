#pragma once
// Small Lotto archives for the delays: one draw a day from Friday 1 January 2021.
#include "ArchiviProva.h"

#include "vb/vb.h"

#include <vector>

namespace ritardiprova {

inline constexpr prova::Ruota Vuota{0, 0, 0, 0, 0};
// The tested number in first place, the rest always the same.
inline prova::Ruota Con(int n) { return {n, 81, 82, 83, 84}; }

// Draw i (from 1) on day i of January 2021; the wheels given fill Bari onwards.
inline std::vector<common::RecordEstrazione> Archivio(const std::vector<std::vector<prova::Ruota>>& ruote) {
    std::vector<common::RecordEstrazione> a;
    for (std::size_t i = 0; i < ruote.size(); ++i)
        a.push_back(prova::Estrazione(vb::FormatData(vb::DateSerial(2021, 1, static_cast<int>(i) + 1)), ruote[i]));
    return a;
}

// Bari only. Counted draws (c) are numbered from 0; draw 3 has no Bari and is not counted.
// Over draws 1-13: 7 current 2, historical 4 (runs 0, 4, 3); 8 current 1, historical 7
// (the run before its first outing); 5 current 0, historical 11; 80 current 3,
// historical 1; 81-84 always out; the other numbers never out, current 12.
inline std::vector<common::RecordEstrazione> ArchivioBari() {
    return Archivio({{Con(7)},   // 1  c0
                     {Con(80)},  // 2  c1
                     {Vuota},    // 3  not counted
                     {Con(80)},  // 4  c2
                     {Con(80)},  // 5  c3
                     {Con(80)},  // 6  c4
                     {Con(7)},   // 7  c5
                     {Con(80)},  // 8  c6
                     {Con(8)},   // 9  c7
                     {Con(80)},  // 10 c8
                     {Con(7)},   // 11 c9
                     {Con(8)},   // 12 c10
                     {Con(5)}}); // 13 c11
}

} // namespace ritardiprova

#pragma once
// Small archives worked by hand for the isotopy methods.
//   Ambo isotopies: draw 1 has Bari 31 12 42 65 87 (cadenze 1 2 2 5 7) and Cagliari
//   70 52 33 24 86 (figure 7 7 6 6 5): cadenza 2 on Bari's positions 2-3 with Cagliari's 52,
//   and figura 6 on Cagliari's positions 3-4 with Bari's 42. Draws 2 and 3 follow it.
//   Distance isotopy: Bari 9 12 8 45 7 and Roma 6 23 5 67 90 share distance 1 at positions 2
//   and 4 and nothing else; draw 2 follows it.
#include "ArchiviProva.h"

namespace isotopieprova {

inline std::vector<common::RecordEstrazione> Ambiche() {
    return {prova::Estrazione("05/01/2021", {{31, 12, 42, 65, 87}, {70, 52, 33, 24, 86}}),
            prova::Estrazione("07/01/2021", {{1, 2, 3, 4, 5}, {1, 6, 7, 8, 9}}),
            prova::Estrazione("09/01/2021", {{1, 2, 10, 11, 13}, {14, 0, 0, 0, 0}})};
}

inline std::vector<common::RecordEstrazione> Distanza() {
    const prova::Ruota vuota{0, 0, 0, 0, 0};
    return {prova::Estrazione("05/01/2021", {{9, 12, 8, 45, 7}, vuota, vuota, vuota, vuota, vuota, vuota, {6, 23, 5, 67, 90}}),
            prova::Estrazione("07/01/2021", {{1, 2, 3, 4, 5}, vuota, vuota, vuota, vuota, vuota, vuota, {1, 10, 20, 30, 40}})};
}

} // namespace isotopieprova

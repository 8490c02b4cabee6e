#pragma once
// The archive of the level-delay tests: thirty draws on Bari and Cagliari, one a day
// from Friday 1 January 2021 (Sundays are draws 3, 10, 17, 24); the numbers 1, 2 and 3
// are the ones the tests allow, the others fill the wheels.
#include "RitardiProva.h"

namespace livelliprova {

inline constexpr prova::Ruota FillerBA{81, 82, 83, 84, 85}, FillerCA{86, 87, 88, 89, 90};

inline std::vector<common::RecordEstrazione> ArchivioLivelli() {
    std::vector<std::vector<prova::Ruota>> d(30, {FillerBA, FillerCA});
    auto at = [&](int n) -> std::vector<prova::Ruota>& { return d[static_cast<std::size_t>(n - 1)]; };
    at(30) = {{1, 81, 82, 83, 84}, FillerCA};
    at(29) = {{2, 81, 82, 83, 84}, {2, 86, 87, 88, 89}}; // twice in one draw
    at(28) = {{3, 81, 82, 83, 84}, {0, 0, 0, 0, 0}};     // Cagliari not drawn
    at(27) = {{1, 81, 82, 83, 84}, {3, 86, 87, 88, 89}};
    at(26) = {{2, 1, 81, 82, 83}, FillerCA};             // 1 in second place
    at(25) = {{81, 0, 3, 82, 83}, FillerCA};             // a hole: the 3 after it is not read
    at(24) = {{2, 3, 81, 82, 83}, FillerCA};             // a Sunday
    at(23) = {{3, 81, 82, 83, 84}, FillerCA};
    at(22) = {{2, 81, 82, 83, 84}, FillerCA};
    at(5) = {{1, 2, 3, 81, 82}, FillerCA};
    return ritardiprova::Archivio(d);
}

} // namespace livelliprova

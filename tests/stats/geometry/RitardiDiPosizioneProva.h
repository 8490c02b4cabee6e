#pragma once
// Small Lotto archives for the position delays.
#include "RitardiProva.h"

#include <vector>

namespace ritardidiposizioneprova {

// Bari cycles through the 90 numbers in groups of five (draw i holds group (i - 1) % 18,
// numbers 5g + 1 to 5g + 5) for `ciclici` draws, then draws group 0 `ripetute` more times.
inline std::vector<common::RecordEstrazione> Ciclico(int ciclici, int ripetute) {
    std::vector<std::vector<prova::Ruota>> ruote;
    auto gruppo = [](int g) { return prova::Ruota{5 * g + 1, 5 * g + 2, 5 * g + 3, 5 * g + 4, 5 * g + 5}; };
    for (int i = 1; i <= ciclici; ++i) ruote.push_back({gruppo((i - 1) % 18)});
    for (int i = 0; i < ripetute; ++i) ruote.push_back({gruppo(0)});
    std::vector<common::RecordEstrazione> a;
    for (std::size_t i = 0; i < ruote.size(); ++i)
        a.push_back(prova::Estrazione(vb::FormatData(vb::DateSerial(2021, 1, 1) + static_cast<int>(i)), ruote[i]));
    return a;
}

// Ten draws; Bari holds one of 1 to 5 first and 81 to 84 after it: 1, 2, 3, 1, 4, 5, 2,
// 3, 4, 5. Cagliari holds only 81 to 85. Allowing only 1 to 5 makes 1 the Bari leader
// (delay 6) and every wheel but Bari a tie of five never drawn.
inline std::vector<common::RecordEstrazione> Capolista() {
    std::vector<std::vector<prova::Ruota>> ruote;
    for (int n : {1, 2, 3, 1, 4, 5, 2, 3, 4, 5}) ruote.push_back({{n, 81, 82, 83, 84}, {81, 82, 83, 84, 85}});
    return ritardiprova::Archivio(ruote);
}

} // namespace ritardidiposizioneprova

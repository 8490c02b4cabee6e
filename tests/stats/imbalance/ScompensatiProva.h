#pragma once
// Small Bari archives for the imbalance windows, one draw a day from 1 January 2021.
#include "RitardiProva.h"

#include "common/ArchivioLotto.h"
#include "common/Windows.h"
#include "stats/Windows.h"

#include <vector>

namespace scompensatiprova {

using ritardiprova::Vuota;

// Bari over six draws (draw 3 without numbers, no draw of Bari). With 2 cycles of 2 draws the
// stretch is draws 3-6; delays from draw 6: 3 and 21-24 0, 1 2 50 60 70 1, 11-14 2,
// 10 20 30 40 3, 4 5 4, every other number 5 (never out).
inline std::vector<common::RecordEstrazione> Archivio() {
    return ritardiprova::Archivio({{{1, 2, 3, 4, 5}},
                                   {{1, 10, 20, 30, 40}},
                                   {Vuota},
                                   {{2, 11, 12, 13, 14}},
                                   {{1, 2, 50, 60, 70}},
                                   {{3, 21, 22, 23, 24}}});
}

// Bari: cycles of two draws back from draw 7 (7-6, 5-4, 3-2). Outings of 1, 2, 3 by
// cycle: 1 -> 1 1 1, 2 -> 1 0 1, 3 -> 1 1 0; draw 1 lies before the cycles, draw 6 has
// no numbers.
inline std::vector<common::RecordEstrazione> ArchivioEquilibrio() {
    return ritardiprova::Archivio({{{1, 2, 3, 50, 51}},
                                   {{1, 2, 52, 53, 54}},
                                   {{40, 41, 42, 43, 44}},
                                   {{3, 55, 56, 57, 58}},
                                   {{1, 59, 60, 61, 62}},
                                   {Vuota},
                                   {{1, 2, 3, 63, 64}}});
}

// Bari draws five numbers at a time in a cycle of 18 draws: draw i holds 5(i-1)+1 ..
// 5(i-1)+5 taken round 90; one draw a day from 2 January 2020. Every number's delay
// falls back to 0 each cycle, so the boxes move as a whole and are worked by hand.
inline std::string DataCiclico(int i) { return vb::FormatData(vb::DateSerial(2020, 1, 1) + i); }
inline std::vector<common::RecordEstrazione> Ciclico(int quante) {
    std::vector<common::RecordEstrazione> a;
    for (int i = 1; i <= quante; ++i) {
        prova::Ruota r{};
        for (int j = 0; j < 5; ++j) r[static_cast<std::size_t>(j)] = ((i - 1) * 5 + j) % 90 + 1;
        a.push_back(prova::Estrazione(DataCiclico(i), {r}));
    }
    return a;
}

// A program folder on the archive with the wheel names and every window registered, as
// the window tests drive them.
class Finestre : public prova::Cartella {
protected:
    void Apri(const std::vector<common::RecordEstrazione>& archivio) {
        prova::Cartella::SetUp();
        Lotto(archivio);
        common::CaricaNomiRuote();
        common::RegisterCommonWindows();
        stats::RegisterStatsWindows();
    }
};

} // namespace scompensatiprova

#pragma once
// The formations, terni and pairings windows driven on a small archive: the archive opened
// as the program opens it, the statistics windows registered, and list rows read back.
#include "ArchiviProva.h"

#include "common/ArchivioLotto.h"
#include "common/modSettaggi.h"
#include "stats/Windows.h"
#include "support/ColonneLista.h"
#include "ui/Color.h"
#include "ui/ListView.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace finestreprova {

class Finestra : public prova::Cartella {
protected:
    void Apri(const std::vector<common::RecordEstrazione>& archivio) {
        Lotto(archivio);
        common::CaricaNomiRuote();
        common::SettaRestrizioni();
        stats::RegisterStatsWindows();
    }
};

// Row r (from 1) as its text and every cell after it, each after a "|".
inline std::string Riga(const ui::ListView& lista, int r) {
    const ui::ListItem& it = lista.Item(r);
    std::string s = it.Text();
    for (int c = 1; c < static_cast<int>(it.cells.size()); ++c) s += "|" + it.SubItem(c);
    return s;
}

// Every cell of the list written over, text, colour and weight: what the screen then shows
// says nothing of the rows the window kept, which its outputs must still print.
inline void ScriviSopra(ui::ListView& lista) {
    for (int r = 1; r <= lista.Count(); ++r)
        for (ui::ListCell& cella : lista.Item(r).cells) cella = {"xx", ui::RGB(0, 0, 0), false, true};
}

// The cell of row r (from 1) under the column headed titolo, with its colour and weight.
inline const ui::ListCell& CellaSotto(const ui::ListView& lista, int r, std::string_view titolo) {
    return lista.Item(r).cells.at(static_cast<std::size_t>(testsupport::Colonna(lista, titolo)));
}

} // namespace finestreprova

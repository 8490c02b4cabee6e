#pragma once
// The table a table window shows, as the windows opened from it read it: the three leading
// rows (once the table is prepared) and the rows of the calculation, numbered from 1 as the
// list numbers them. The table window owns it; a grid window holds a weak reference, so a
// grid whose table window has gone finds nothing to read.
#include "rational/probtables/TabellaProbabilistica.h"

#include <vector>

namespace rational::probtables {

struct TabellaMostrata {
    bool Intestata = false;         // the leading rows are there (the list has been prepared)
    std::vector<RigaTabella> Righe; // list rows 4 on

    int Conta() const { return Intestata ? 3 + static_cast<int>(Righe.size()) : 0; }
    // List row r (from 4); nullptr for the leading rows and past the end.
    const RigaTabella* Riga(int r) const {
        return r >= 4 && r <= Conta() ? &Righe[static_cast<std::size_t>(r - 4)] : nullptr;
    }
    void Svuota() {
        Intestata = false;
        Righe.clear();
    }
};

} // namespace rational::probtables

#pragma once
// The date searches: a date text dd/mm/yyyy becomes a draw index. Set CercaPrecedente
// (which draw a date between two draws gives: true the earlier, false the later), call,
// then test ErroreData and read EstrazioneTrovata and DataEstrazioneTrovata at once.
#include <string_view>

namespace common {

// Over the Lotto archive (also the 10eLotto, which shares its index).
void CercaEstrazione(std::string_view data);
// Over the SuperEnalotto archive, from 04/01/1947 (draw EstrazioneInizio1947) on.
void CercaEstrazioneSuperEnalotto(std::string_view data);

} // namespace common

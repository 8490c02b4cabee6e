#include "common/ElencoNumeriDat.h"

#include "common/Context.h"
#include "common/FileAtomico.h"
#include "common/Giornale.h"
#include "common/NumeroFile.h"
#include "vb/vb.h"

#include <filesystem>
#include <sstream>

namespace common {

bool ScriviElencoNumeri(std::string_view percorsoRelativo, const ElencoNumeriDat& elenco) {
    std::string testo = elenco.Ruote + "\r\n";
    for (const auto& d : elenco.Date) testo += d + "\r\n";
    for (int n : elenco.Numeri) testo += (n > 0 ? std::to_string(n) : std::string()) + "\r\n";
    // Held, and written whatever the file holds: a hand-over list is the program's own note from one
    // window to the next, made whole each time, never a file the user edits and saves back.
    return ScriviFileAtomico(PercorsoFile(percorsoRelativo), testo);
}

bool LeggiElencoNumeri(std::string_view percorsoRelativo, int righeData, ElencoNumeriDat& elenco) {
    std::string byte;
    if (!LeggiFileIntero(PercorsoFile(percorsoRelativo), byte)) return false;
    std::istringstream in(vb::TextFromFile(byte));
    elenco = {};
    std::string riga;
    int n = 0;
    while (std::getline(in, riga)) {
        if (!riga.empty() && riga.back() == '\r') riga.pop_back();
        if (n == 0) {
            elenco.Ruote = riga;
        } else if (n <= righeData) {
            std::int32_t giorno = 0;
            elenco.Date.push_back(vb::ParseData(vb::Trim(riga), giorno) ? riga : std::string());
        } else {
            // An empty line is an empty grid row; a line that is no number ("1d999") none a
            // writer writes, which the reader refuses as it refuses a number past 90.
            elenco.Numeri.push_back(vb::Trim(riga).empty() ? 0 : NumeroFile(riga, 0, 90).value_or(-1));
        }
        ++n;
    }
    return n > 0;
}

std::string DescriviElencoNumeri(const ElencoNumeriDat& elenco) {
    const std::string data = elenco.Date.empty() ? std::string() : elenco.Date.front();
    if (elenco.Ruote.rfind("Tu", 0) == 0) return "Tutte le ruote al " + data;
    return "Ruota di " + vb::Trim(elenco.Ruote) + " al " + data;
}

} // namespace common

/*
 * Splits texts into lines and places text at fixed columns, counted from 1.
 */
#include "stats/shared/TestataRapporto.h"

#include "vb/vb.h"

namespace stats {

std::vector<std::string> RigheDiTesto(const std::string& testo) {
    std::vector<std::string> righe;
    std::size_t inizio = 0;
    while (true) {
        const std::size_t fine = testo.find('\n', inizio);
        std::string riga = testo.substr(inizio, fine == std::string::npos ? std::string::npos : fine - inizio);
        // "a\r\nb\n" gives "a", "b" and a last empty line.
        if (!riga.empty() && riga.back() == '\r') riga.pop_back();
        righe.push_back(std::move(riga));
        if (fine == std::string::npos) return righe;
        inizio = fine + 1;
    }
}

void MettiInColonna(std::string& riga, std::size_t colonna, const std::string& testo) {
    if (colonna < 1) colonna = 1;
    // Putting "XY" at column 5 of "AB" first widens the line to 6, giving "AB  XY".
    if (riga.size() < colonna - 1 + testo.size()) riga.resize(colonna - 1 + testo.size(), ' ');
    riga.replace(colonna - 1, testo.size(), testo);
}

void MettiAllineato(std::string& riga, std::size_t ultima, const std::string& testo) {
    // With ultima 10, three characters start at column 8; twelve start at 1 and run past the
    // field.
    MettiInColonna(riga, testo.size() >= ultima ? 1 : ultima + 1 - testo.size(), testo);
}

} // namespace stats

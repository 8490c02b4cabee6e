/*
 * Turns lists of numbers into three-character cells and back, judges stored formulas by parsing
 * those cells, and splits or joins the lines of archive files. NumeriCelle checks each cell, while
 * ParteNonValida adds the limits on how many numbers there may be. RigheFile reads back what
 * BytesFile wrote as long as no line holds a CR or LF itself.
 */
#include "common/SoloCalcolo.h"
#include "cyclometry/shared/FormuleTesto.h"

namespace cyclometry {

std::string CelleNumeri(const std::vector<int>& numeri) {
    std::string s;
    for (int n : numeri) {
        const std::string t = std::to_string(n);
        // The size test keeps the unsigned subtraction from wrapping when a number has more than
        // three digits.
        s += std::string(t.size() < 3 ? 3 - t.size() : 0, ' ') + t;
    }
    return s;
}

bool NumeriCelle(std::string_view campo, std::vector<int>& numeri) {
    // An empty field succeeds with no numbers, which is why ParteNonValida also tests for an empty
    // list. On false, the list holds the numbers before the bad cell.
    numeri.clear();
    for (std::size_t i = 0; i < campo.size(); i += 3) {
        std::string_view cella = campo.substr(i, 3);
        while (!cella.empty() && cella.front() == ' ') cella.remove_prefix(1);
        if (cella.empty() || cella.size() > 2) return false;
        int n = 0;
        for (char c : cella) {
            if (c < '0' || c > '9') return false;
            n = n * 10 + (c - '0');
        }
        if (n < 1 || n > 90) return false;
        numeri.push_back(n);
    }
    return true;
}

int ParteNonValida(const FormulaRicerca& f) {
    std::vector<int> cercare, giocare;
    if (!NumeriCelle(f.NumeriDaCercare, cercare) || cercare.empty() || cercare.size() > 4) return 1;
    if (!NumeriCelle(f.NumeriDaGiocare, giocare) || giocare.empty() || giocare.size() > 6) return 2;
    return 0;
}

bool FormulaValida(const FormulaRicerca& f) { return ParteNonValida(f) == 0; }

std::vector<std::string> RigheFile(std::string_view bytes) {
    std::vector<std::string> righe;
    std::size_t inizio = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n') continue;
        righe.emplace_back(bytes.substr(inizio, i - inizio));
        // Steps over the LF of a CR LF pair, which would otherwise add an empty line.
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        inizio = i + 1;
    }
    if (inizio < bytes.size()) righe.emplace_back(bytes.substr(inizio));
    return righe;
}

std::string BytesFile(const std::vector<std::string>& righe) {
    std::string s;
    for (const auto& r : righe) s += r + "\r\n";
    return s;
}

} // namespace cyclometry

/*
 * Joins numbers into a row of digits and reduces it row by row to a single digit, keeping each
 * row's digit sum.
 */
#include "common/SoloCalcolo.h"
#include "forecast/named/Piramide.h"

namespace forecast::named {

std::string PrimaRigaPiramide(const std::vector<int>& valori) {
    std::string riga;
    for (int v : valori) {
        if (v < 1) continue;
        // Only the last two digits are kept: 5 and 105 both give "05".
        riga += static_cast<char>('0' + v / 10 % 10);
        riga += static_cast<char>('0' + v % 10);
    }
    return riga;
}

std::vector<RigaPiramide> SviluppoPiramide(const std::string& primaRiga) {
    std::vector<RigaPiramide> righe;
    std::string corrente = primaRiga;
    while (!corrente.empty()) {
        RigaPiramide r{corrente, 0};
        for (char c : corrente) r.Somma += c - '0';
        righe.push_back(r);
        std::string prossima;
        // A single digit leaves the next row empty, which ends the outer loop.
        for (std::size_t p = 0; p + 1 < corrente.size(); ++p) {
            int s = (corrente[p] - '0') + (corrente[p + 1] - '0');
            // The result stays one digit: 7 + 8 = 15 gives 6, and 9 + 9 = 18 gives 9.
            if (s > 9) s -= 9;
            prossima += static_cast<char>('0' + s);
        }
        corrente = std::move(prossima);
    }
    return righe;
}

std::string TestoRigaPiramide(const RigaPiramide& riga, int numero) {
    return riga.Cifre + "  - R." + std::to_string(numero) + " = " + std::to_string(riga.Somma);
}

} // namespace forecast::named

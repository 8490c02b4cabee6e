#pragma once
// The algorithms of the spy-triggered and cycle searches: one number of a Lotto draw, taken at
// a wheel and position, combined with a constant or with the number at a second place of the
// same draw by sum, difference or product, brought back into 1..90. An algorithm travels as a
// short text code (in the Tags of result rows and of the capogioco) and is evaluated on a draw.
#include "common/RecordEstrazione.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace forecast::algoritmi {

// The three operations "fuori 90". Operands are 0..90 (0 a missing number), so one correction
// always lands in 1..90; only 0 + 0 and 0 - 90 give 0.
constexpr int AlgoSomma(int a, int b) {
    const int r = a + b;
    return r > 90 ? r - 90 : r;
}
constexpr int AlgoDifferenza(int a, int b) {
    const int r = a - b;
    return r < 1 ? r + 90 : r;
}
constexpr int AlgoProdotto(int a, int b) {
    const int r = (a * b) % 90;
    return r == 0 ? 90 : r;
}
// Whether a value came out among the five numbers of a wheel. A wheel not drawn that day holds
// 0s: a missing number is no outing, so a value of 0 never comes out.
constexpr bool UscitoSullaRuota(const std::uint8_t* ruota, int valore) {
    if (valore < 1) return false;
    for (int p = 0; p < 5; ++p)
        if (ruota[p] == valore) return true;
    return false;
}
// op is '+', '-' or 'x'.
constexpr int Applica(char op, int a, int b) {
    return op == '+' ? AlgoSomma(a, b) : op == '-' ? AlgoDifferenza(a, b) : AlgoProdotto(a, b);
}

// The spy kind an algorithm was found for.
enum class TipoSpia : int { Numero = 0, Somma = 1, Differenza = 2 };

struct Algoritmo {
    int Posizione1 = 1, Ruota1 = 1;
    char Operazione = '+';
    int Posizione2 = 0, Ruota2 = 0; // 0 and 0: the second operand is Costante
    int Costante = 0;               // 0..89
    // The search that produced the algorithm: no part of its value.
    TipoSpia Tipo = TipoSpia::Numero;
    int ValoreSpia = 0;
    std::array<bool, 5> MascheraPosizioni{true, true, true, true, true}; // spy numbers only

    bool ConCostante() const { return Posizione2 == 0 || Ruota2 == 0; }
};

// The code: 17 characters for a spy number, 12 for a spy sum or difference, and the first nine
// alone (no spy fields) for a paired algorithm.
std::string CodiceAlgoritmo(const Algoritmo& a);
std::string CodiceAbbinato(const Algoritmo& a);
// " 1' su BA + 45", " 3' su NA x  7", " 1' su BA +  2' su CA".
std::string DescrizioneAlgoritmo(const Algoritmo& a);

// A code read back: the algorithm, or the message that refuses it. Spy fields past the ninth
// character are read when present and never refuse a code.
struct CodiceLetto {
    Algoritmo Valore;
    std::string Rifiuto; // empty when the code is usable
    bool Valido() const { return Rifiuto.empty(); }
};
CodiceLetto LeggiCodice(std::string_view codice);

// The algorithm's value on a draw's numbers (0 a missing number enters the operation as 0).
int ValoreAlgoritmo(const Algoritmo& a, const std::uint8_t (&ruote)[11][5]);

// CalcolaAlgoritmo on a draw: Valore 1..90 (or 0 from two missing numbers summed), or 0 with
// the refusal message; a refused code is never evaluated.
struct EsitoAlgoritmo {
    int Valore = 0;
    std::string Rifiuto;
    bool Valido() const { return Rifiuto.empty(); }
};
EsitoAlgoritmo CalcolaAlgoritmo(std::string_view codice, const common::RecordEstrazione& estrazione);

} // namespace forecast::algoritmi

#pragma once
// The inverse trail method: the numbers drawn on a wheel in the K draws before each outing of
// a number form its trail; the seven commonest numbers of each number's trail over the period
// score the numbers drawn in the K draws that end at the detection draw, and the best scored
// numbers not on the wheel in the archive's last draw are the forecast.
#include "forecast/isotopy/modAurelan.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace forecast::isotopy {

struct ParametriScia {
    std::int32_t Inizio = 1;      // the first draw of the search
    std::int32_t Rilevazione = 1; // the detection draw, not before Inizio
    int Ruota = 1;                // 1 to 11
    int K = 3;                    // 1 to 18
};

struct VoceScia {
    int Numero = 0;
    std::int32_t Frequenza = 0;
};

struct RisultatoScia {
    bool Interrotto = false;
    bool SenzaRecenti = false;                        // no number on the wheel in the K recent draws
    std::array<std::array<VoceScia, 7>, 91> Scie{};   // number 1 to 90, ranks 0 to 6
    std::vector<int> Recenti;                         // detection draw first, repetitions kept
    std::array<std::int32_t, 91> Punteggi{};
    std::vector<VoceScia> Previsti;                   // seven ranks: number and score
};

// The points where the window shows progress and may stop the run: Numero before each
// number's trail (the window shows it and yields), Barra with the draws scanned back from the
// detection draw, Ferma before each trail and each recent number (true stops the run).
struct AvanzamentoScia {
    std::function<void(int numero)> Numero;
    std::function<void(std::int32_t valore)> Barra;
    std::function<bool()> Ferma;
};

RisultatoScia CalcolaScia(Estrazioni a, const ParametriScia& p, const AvanzamentoScia& avanzamento = {});

} // namespace forecast::isotopy

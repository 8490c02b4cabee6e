#pragma once
// The forecast from frequencies, delays and precursors over one Lotto wheel at a chosen draw:
// each chosen number's outings in the last D draws, its delay, its usual precursors present
// in the last Q draws, one combined score, and for every examined ambo of the chosen numbers
// its delay, the present precursors and a precursor score.
#include "common/RecordEstrazione.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace forecast::named {

inline constexpr int VantesiMassimoNumeri = 10;
inline constexpr int VantesiMassimoCapogioco = 2;
inline constexpr int VantesiMassimePrecursori = 15;

enum class TipoPrecursoriVantesi : int { Numeri = 0, Ambi = 1, Entrambi = 2 };

struct ParametriVantesi {
    std::int32_t Estrazione = 0;  // E, the draw of the forecast, from 1
    int Ruota = 1;                // W, 1 to 11
    std::int32_t Frequenze = 180; // D, at least 1 and at most E
    int Precursori = 5;           // Q, 1 to 15
    TipoPrecursoriVantesi Tipo = TipoPrecursoriVantesi::Numeri;
    std::vector<int> Numeri;      // 3 to 10 different numbers, ascending
    std::vector<bool> Capogioco;  // beside Numeri: at most two marked
};

// A precursor table entry: the number and its weight.
using PrecursoreVantesi = std::pair<int, std::int32_t>;

struct NumeroVantesi {
    int Numero = 0;
    std::int32_t Frequenza = 0;
    std::array<std::int32_t, 6> FrequenzaPosizione{}; // 1 to 5
    std::int32_t Ritardo = 0;
    std::array<std::int32_t, 6> RitardoPosizione{};   // 1 to 5
    std::vector<PrecursoreVantesi> TabellaPrecursori; // at most 5, by decreasing count
    std::int32_t PunteggioPrecursori = 0;             // S
    std::string TestoPrecursori;                      // "  12  45  (p.34)" or "  Nessuno"
    double Valore = 0;                                // V
    std::string TestoPosizioni;                       // "Posizioni probabili: 3' e 5'"
};

struct AmboVantesi {
    int Primo = 0, Secondo = 0;
    std::int32_t Ritardo = 0;                         // in valid draws
    std::vector<PrecursoreVantesi> TabellaPrecursori; // weights 4 x count
    std::string Presenti;                             // "12  45  " or "Nessuno"
    std::int32_t Punteggio = 0;
};

struct RisultatoVantesi {
    std::vector<NumeroVantesi> Numeri;    // ascending
    std::vector<int> PerFrequenza;        // indexes into Numeri, column 1
    std::vector<int> PerRitardo;          // column 2
    std::vector<int> PerValore;           // column 4
    std::vector<AmboVantesi> Ambi;        // the examined ambi, in ambo order
    bool Interrotto = false;              // stopped before the last ambo: nothing to show
};

// Which input check refuses the run; the window shows the matching message.
enum class ErroreVantesi { Nessuno, Estrazioni, NumeroErrato, PocheNumeri, NumeriUguali, TroppiCapogioco };

struct InputVantesi {
    ErroreVantesi Errore = ErroreVantesi::Nessuno;
    int Casella = 0;             // the number box (1 to 10) a wrong number stands in
    std::vector<int> Numeri;     // sorted
    std::vector<bool> Capogioco; // beside Numeri
};

// The boxes as typed (an empty box is 0): the checks in the window's order, gaps between
// filled boxes closed up, then the numbers sorted with their capogioco marks.
InputVantesi LeggiNumeriVantesi(std::int32_t estrazioni, const std::array<std::int32_t, 10>& caselle,
                                const std::array<bool, 10>& capogioco);

// stop, when given, is asked before each number and each ambo, avanzamento told the ambi done
// before each ambo: a true answer ends the calculation there, marked Interrotto.
RisultatoVantesi CalcolaVantesi(std::span<const common::RecordEstrazione> archivio, const ParametriVantesi& p,
                                const std::function<void(double)>& avanzamento = {},
                                const std::function<bool()>& stop = {});

// Points of a criterion: N for the highest value, equal values sharing the highest of their
// places, the places below them giving nothing.
std::vector<int> PuntiVantesi(const std::vector<double>& valori);

// "Posizioni probabili: " with the position of the fewest outings and, when it differs,
// that of the smallest positional delay.
std::string TestoPosizioniVantesi(const NumeroVantesi& n);

// The list cells of an ambo row.
std::string CellaAmboVantesi(const AmboVantesi& a);

} // namespace forecast::named

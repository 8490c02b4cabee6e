#pragma once
// A betting progression for one Lotto sorte: for each draw the stake, the outlay so far,
// the win the stake would bring and the net gain, raised so that a hit in any draw
// returns the target. Its theoretical probability and the rows of its reports.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bets {

inline constexpr int MaxDrawsProgressione = 150;

// Prize per unit stake by sorte (1..7) and numbers played (1..10), tax and franchise.
struct TabellaPremiProgressione {
    std::array<std::array<double, 11>, 8> Premi{};
    double Aliquota = 0;
    double Franchigia = 0;
};
// A prize-table text as the progression reads it: "." or the first "," as decimal point,
// three decimals.
double ValorePremioProgressione(std::string_view campo);

struct ParametriProgressione {
    int Sorte = 0;      // 1..7
    int Numeri = 0;     // whole part of the numbers per slip
    int Durata = 0;     // whole part of the duration
    int Ruote = 0;      // wheels, rounded
    int Bollette = 0;   // slips, rounded
    int Posizioni = 1;  // Estratto determinato
    std::optional<double> Puntata; // nothing when the stake text is not a number
    double Somma = 0;   // target sum
    double Minimo = 0;  // minimum gain, rounded
    double Percentuale = 0; // target percentage, rounded; 0 for "N/A"
};

struct MessaggioProgressione {
    std::string Testo;
    int Stile = 0;
    std::string Titolo;
};

struct RigaProgressione {
    int Giocata = 0;
    double Puntata = 0, Totale = 0, Vincita = 0, Utile = 0;
};

struct EsitoProgressione {
    std::vector<RigaProgressione> Righe;
    std::vector<MessaggioProgressione> Messaggi;
    bool Completa = false;       // every draw produced: the reports may be written
    bool FocusPuntata = false;   // the stake was refused
};

// The progression. The target check (no percentage and no sum) is the caller's, before
// it reads the prize table.
EsitoProgressione CalcolaProgressione(const ParametriProgressione& p, const TabellaPremiProgressione& premi);

// The theoretical chance of success in percent, cut to two decimals: that the sorte comes at
// least once over the draws, wheels and slips played, 1 - (1 - p)^(draws x wheels x slips),
// with p the chance on one wheel, one slip, one draw (the combinations the slip holds over
// the sorte's base odds; n/18 for the estratto, n x positions/90 for the estratto
// determinato). Nothing when it can't be had (no combination in the slip, a count of 0).
std::optional<double> CalcolaProbabilita(int sorte, int numeri, int durata, int ruote, int bollette, int posizioni);

// The 47-character row: draw number in 3, then the four amounts in 11 each.
std::string TestoRigaProgressione(const RigaProgressione& riga);
// "###,##0.0" with Italian separators.
std::string ImportoProgressione(double x);

// Which sorti are offered for a count of numbers per slip (index 1..7).
std::array<bool, 8> SortiAbilitate(int numeri);

} // namespace bets

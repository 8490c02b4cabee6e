#pragma once
// The draws around each of the last N outings of the five numbers of one draw on one wheel: for
// every number of the cinquina, walking back from the chosen draw over its outings on the wheel,
// the numbers drawn on that wheel at each asked offset from the outing are counted. The three
// cinquina statistics are this one count with their own offsets (-1/0/+1, +1/+2/+3, 0..K) and
// their own grid.
#include "common/TabellaEstrazioni.h"
#include "rational/methods/GruppiEstrazione.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace rational::segnali {

struct ParametriCinquina {
    int Ruota = 1;                    // 1..11
    std::int32_t Limite = 0;          // the chosen draw: never an outing, never passed by a follow-up
    std::array<int, 5> Numeri{};      // the cinquina as drawn (0 for a missing number)
    int Volte = 18;                   // outings looked for per number, 1..999
    std::vector<int> Scarti{-1, 0, 1}; // offsets from the outing's draw, each counted apart
};

struct ConteggiCinquina {
    std::vector<int> Scarti;
    // [(s * 5 + p) * 91 + n]: how many times n came out on the wheel at offset Scarti[s] from an
    // outing of Numeri[p]; n 0 collects missing numbers. At offset 0 the number itself is skipped.
    std::vector<std::int32_t> Conteggi;
    std::array<int, 5> Trovate{};     // outings found per number (below Volte: the warning)

    std::int32_t Conteggio(int s, int p, int n) const {
        return Conteggi[(static_cast<std::size_t>(s) * 5 + static_cast<std::size_t>(p)) * 91 + static_cast<std::size_t>(n)];
    }
};

// The message for a Volte outside 1..999, or empty.
std::string ControllaVolte(int volte);
// Throws std::invalid_argument on a Volte outside 1..999 or a wheel the table lacks.
ConteggiCinquina ContaCinquina(const common::TabellaEstrazioni& t, const ParametriCinquina& p);
// The warning for a number of the cinquina that fell short of Volte.
std::string AvvisoLimite(int numero, int volte);

// ---- What the grids show.

// One character for a count: digits, then "A".. for 10 up to "z" for 67, "*" up to 100000,
// nothing outside 0..100000.
std::string CarattereConteggio(std::int64_t v);

// The grids are the rational family's rows of nine ten-character decina cells.
using RigaCinquina = metodi::RigaGriglia;

// A row of one number of the cinquina: "@@   p" and one character per number of 1..90
// ("." below soglia).
RigaCinquina RigaNumero(int numero, int posizione, const std::array<std::int32_t, 91>& conteggi,
                        std::int64_t soglia, const std::string& strato);
// A row of decina totals of the counts: "  @@@@    " per decina, the largest ones marked.
RigaCinquina RigaTotali(const std::string& testo, const std::array<std::int32_t, 91>& conteggi,
                        const std::string& strato);
RigaCinquina RigaVuota();

// The grid at -1/0/+1 (38 rows) from a count made with the offsets -1, 0, +1.
std::vector<RigaCinquina> GrigliaMenoUnoPiuUno(const ParametriCinquina& p, const ConteggiCinquina& c,
                                               std::int64_t soglia);
// The grid at +1/+2/+3 (37 rows) from a count made with the offsets 1, 2, 3.
std::vector<RigaCinquina> GrigliaPiuTre(const ParametriCinquina& p, const ConteggiCinquina& c, std::int64_t soglia);
// The decina grid (12 rows) from a count made with the offsets 0..K: per number only its own
// decina shows, "-" elsewhere.
std::vector<RigaCinquina> GrigliaDecina(const ParametriCinquina& p, const ConteggiCinquina& c, std::int64_t soglia);

// The summary of the 90 numbers at +1/+2/+3: per number the sum over the five numbers of the
// cinquina of its total and its count at each offset.
struct RigaRiepilogo {
    int Numero = 0;
    std::array<std::int32_t, 4> Valori{}; // total, +1, +2, +3
};
std::vector<RigaRiepilogo> RiepilogoPiuTre(const ConteggiCinquina& c);

// " Ruota di <wheel> - Estrazione del <date> - Numeri sortiti: " and the five numbers.
std::string DescrizioneCinquina(const std::string& ruota, const std::string& data, const std::array<int, 5>& numeri);

} // namespace rational::segnali

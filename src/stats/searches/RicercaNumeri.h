#pragma once
// The number search: every wheel of every analysed draw of a period on which at least a
// minimum sorte of a group of numbers came out (or an ambetto of them), the hits totalled
// by sorte, set beside the counts chance gives, and measured in delays. Delays count
// analysed draws: draws the restrictions accept in which at least one searched wheel drew.
#include "common/Filtro.h"
#include "common/Periodo.h"
#include "common/RecordEstrazione.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace stats {

// What a chosen entry stands for: a number, or a figure of the numbers.
enum class TipoFigura { Nessuna, Classica, Estesa };

// The class of number n (1..90) under the kind: the number itself; its classic figure
// (digital root, 1 to 9); its extended figure (decade index plus last digit, 0 to 17).
int ClasseNumero(int n, TipoFigura tipo);

struct ParametriRicercaNumeri {
    common::Periodo Periodo;           // first and last draw index, from 1
    std::vector<int> Numeri;           // the chosen numbers (or figures), ascending
    TipoFigura Figure = TipoFigura::Nessuna;
    std::array<bool, 12> Ruote{};    // wheels 1 to 11; element 0 unused
    std::array<bool, 6> Posizioni{}; // positions 1 to 5; element 0 unused
    int Sorte = 1;                   // minimum sorte 1 (estratto) to 5 (cinquina)
    bool Ambetti = false;            // sorte 2 counted as ambetti of the numbers
    common::Filtro Filtro;
    std::array<bool, 13> Mesi = TuttiIMesi(); // months 1 to 12 taken; element 0 unused

    static constexpr std::array<bool, 13> TuttiIMesi() {
        std::array<bool, 13> m{};
        m.fill(true);
        return m;
    }
};

// Whether the draw's month is among the chosen ones.
bool MeseScelto(const std::array<bool, 13>& mesi, const common::RecordEstrazione& rec);

// A wheel of a draw on which the minimum sorte came out. With figures a wheel qualifies
// when at least the minimum sorte of its positions carry chosen figures, and as many
// different chosen figures come out, or all of them.
struct RigaRicercaNumeri {
    std::int32_t Estrazione = 0; // draw index
    int Ruota = 0;               // 1 to 11
    std::array<int, 5> Numeri{}; // the wheel's five numbers by position
    std::array<bool, 5> Colpiti{};
    // Analysed draws since the previous listed row; -1 for a further row of the same draw.
    std::int32_t Ritardo = 0;
};

struct RisultatoRicercaNumeri {
    std::int32_t Analizzate = 0;      // A: analysed draws
    std::int64_t RuoteAnalizzate = 0; // W: analysed wheel-draws
    int Posizioni = 0;                // P: positions in play
    std::int32_t CoppieAmbetti = 0;   // pairs of the ambetti list
    bool Ambetti = false;             // an ambetti search: its rows hit no position
    // By sorte 1 to 5 (2 holds the ambetti in an ambetti search); element 0 unused by
    // the hits, used by the delays for "any listed row".
    std::array<std::int64_t, 6> Uscite{};
    std::array<std::int32_t, 6> Ultima{}, Massimo{};
    std::vector<RigaRicercaNumeri> Righe;

    // The current delay of sorte j: analysed draws since its last hit.
    std::int32_t RitardoAttuale(int j) const { return Analizzate - Ultima[static_cast<std::size_t>(j)]; }
};

// One pass over draws p.Inizio..p.Fine (cut to the archive; none when the start lies
// after the end). avanzamento, when given, is told d - Inizio at every 50th draw, and then
// stop is asked: a true answer ends the pass there, with what it counted so far. ogniEstrazione,
// when given, is told d - Inizio at every draw the restrictions admit (the figure search's
// wheel-by-wheel rows follow their pass draw by draw).
RisultatoRicercaNumeri CercaNumeri(std::span<const common::RecordEstrazione> archivio, const ParametriRicercaNumeri& p,
                                   const std::function<void(std::int32_t)>& avanzamento = {},
                                   const std::function<bool()>& stop = {},
                                   const std::function<void(std::int32_t)>& ogniEstrazione = {});

// The hits chance gives for sorte j (2 with ambetti: the ambetti) over the pass:
// C(N, j) / (C(90, j) / C(5, j)) x W x P / 5, the ambetti counting the pairs instead.
double UsciteTeoriche(const RisultatoRicercaNumeri& r, std::size_t numeri, int sorte, bool ambetti);
// The expected hits as shown: estratti to the nearest whole number with halves away
// from zero, the other sorti with halves to even.
std::string TestoUsciteTeoriche(double valore, int sorte);

// The binomial coefficient C(n, k) as a double (0 when k > n).
double Combinazioni(std::size_t n, int k);

} // namespace stats

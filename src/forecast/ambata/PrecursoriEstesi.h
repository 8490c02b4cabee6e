#pragma once
// The extended precursors of one number: for every outing of it in the period, which
// numbers came out in the N draws before; then single numbers, the best pairs and triples,
// and sets of 4 to 15 numbers gathered from them, ranked by how many outings they preceded.
#include "common/Filtro.h"
#include "common/Periodo.h"
#include "common/RecordEstrazione.h"
#include "common/RecordSuperEnalotto.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace forecast {

// What the archive pass leaves: one row of numbers per outing, the latest outing first.
struct TabellaPresenze {
    std::vector<std::bitset<91>> Uscite;     // the numbers met in the look-back of each outing
    std::array<std::int32_t, 91> PresenzeNumero{}; // in how many look-backs each number came out
    std::int32_t MassimoPresenze = 0;
    std::int32_t NumeroSortite() const { return static_cast<std::int32_t>(Uscite.size()); }
};

struct ParametriPassata {
    common::Periodo Periodo;            // draw indexes of the period
    std::int32_t Estrazioni = 9;        // N, the draws looked back before each outing
    std::int32_t NumeroCercato = 1;
    std::int32_t UltimeSortite = 0;     // stop after this many outings from the end; 0 = all
    std::int32_t Ruota = 1;             // Lotto: 1 to 11
};

// Told d before each draw is read; true stops the pass (the result is then partial).
using StopPassata = std::function<bool(std::int32_t d)>;

// The Lotto pass over one wheel, and the SuperEnalotto pass over the six numbers. No search
// restriction applies. Answers nothing when stopped.
std::optional<TabellaPresenze> PassataLotto(std::span<const common::RecordEstrazione> archivio,
                                            const ParametriPassata& p, const StopPassata& stop = {});
std::optional<TabellaPresenze> PassataSuper(std::span<const common::RecordSuperEnalotto> archivio,
                                            const ParametriPassata& p, const StopPassata& stop = {});

// A pair or triple with the count of outings whose row holds all of its numbers; a triple's
// third number is 0 for a pair. The order is the ranking's: count, then numbers.
struct Gruppo {
    std::int32_t Conteggio = 0;
    std::array<std::int32_t, 3> Numeri{};
    auto operator<=>(const Gruppo&) const = default;
};

// The singles (presences, number), the 20 best pairs and triples of one presence table,
// each ascending by the ranking; built once and reused for every set size of 4 to 15.
struct ListeInsiemi {
    std::vector<std::pair<std::int32_t, std::int32_t>> Singoli;
    std::vector<Gruppo> Coppie, Terzine;
};

struct RigaInsieme {
    std::string Testo, Percentuale, Presenze;
};

struct RisultatoInsiemi {
    std::string Sortite;           // the summary line over the list
    std::vector<RigaInsieme> Righe;
    bool Interrotta = false;       // stopped by the user: no final check
};

// Told (maximum, value) once per first number of the pair and triple selections; true stops.
using PassoRicerca = std::function<bool(std::int32_t massimo, std::int32_t valore)>;

// The set sizes of the result combo box: 1, 2, 3, 4, 5, 7, 9, 12 or 15; any other size gives
// no row. liste is the cache of the lists of sizes 4 to 15: used when present, filled when
// built in full.
RisultatoInsiemi CalcolaInsiemiPrecursori(const TabellaPresenze& t, std::int32_t numeroCercato,
                                          std::int32_t dimensione, std::optional<ListeInsiemi>& liste,
                                          const PassoRicerca& passo = {});

// The numbers of a result row as the row click reads them: two characters at every third
// position from the first, those above 0, at most 15.
std::vector<std::int32_t> NumeriDellaRiga(const std::string& testo);

// The rows of the list of the precursors present now: the numbers of the set met in the N
// latest draws up to fine, back to the latest outing of the searched number.
struct ParametriPresenti {
    std::int32_t Fine = 0, Estrazioni = 9, NumeroCercato = 1, Ruota = 1;
    std::vector<std::int32_t> Numeri;
};
std::vector<std::string> PrecursoriPresentiLotto(std::span<const common::RecordEstrazione> archivio,
                                                 const ParametriPresenti& p);
// SuperEnalotto: only draws whose record reads and that the restrictions accept are scanned.
std::vector<std::string> PrecursoriPresentiSuper(std::span<const common::RecordSuperEnalotto> archivio,
                                                 const ParametriPresenti& p, const common::Filtro& filtro);

} // namespace forecast

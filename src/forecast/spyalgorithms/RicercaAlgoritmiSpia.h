#pragma once
// The spy-case algorithm search: the draws where a spy number, sum or difference came out on the
// search wheels are the cases; on each case every algorithm built from the case's numbers is
// judged against the numbers drawn on the game wheels in the following colpi, counting in how
// many cases its value came out (presences) and how many times (quantities).
#include "common/Filtro.h"
#include "common/RecordEstrazione.h"
#include "forecast/algorithms/Algoritmo.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace forecast::strivon {

struct ParametriRicercaSpia {
    std::int32_t Inizio = 1, Fine = 0; // the last draw already lowered by the colpi when asked
    int Colpi = 1;
    std::array<bool, 12> RuoteRicerca{}, RuoteGioco{};        // 1..11
    std::array<bool, 6> PosizioniSpia{}, PosizioniValide{};   // 1..5
    algoritmi::TipoSpia Tipo = algoritmi::TipoSpia::Numero;
    int Sortite = 0; // by outings: the cases to find counting back from Fine; 0 searches by dates
};

struct RigaAlgoritmoSpia {
    algoritmi::Algoritmo Algoritmo;
    int Presenze = 0, Quantita = 0;
};

struct EsitoValoreSpia {
    int Valore = 0;
    int CasiTrovati = 0, SortiteSpia = 0;
    // Every algorithm with a quantity, best first: presences, then quantities, ties in the
    // order constant algorithms (sum, difference, product per constant), two-place sums and
    // differences, two-place products.
    std::vector<RigaAlgoritmoSpia> Righe;
};

// Asked once per draw examined; false stops the search, which then returns nothing.
using ContinuaRicerca = std::function<bool(std::int32_t estrazione)>;

// The draws of the archive are 1-based: draw d is archivio[d - 1].
bool CercaAlgoritmiSpia(std::span<const common::RecordEstrazione> archivio, const common::Filtro& filtro,
                        const ParametriRicercaSpia& parametri, int valore, EsitoValoreSpia& esito,
                        const ContinuaRicerca& continua = {});

// The rows a value passes to the result list: the first five, or with all values only those
// tied with the first.
std::vector<RigaAlgoritmoSpia> MiglioriRighe(const std::vector<RigaAlgoritmoSpia>& righe, bool tuttiIValori);

} // namespace forecast::strivon

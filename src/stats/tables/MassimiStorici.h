#pragma once
// The historical maxima of one wheel's table at one level: going back from the end of a
// period through the stored tables, the first table in which a row stands at the level shows
// it at its highest delays there; the best rows by the chosen column are kept.
#include "common/RecordEstrazione.h"
#include "common/RecordSuperEnalotto.h"
#include "stats/tables/TabelloneAnalitico.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace stats {

// N numbers a row: 5 on a Lotto wheel, 6 for the SuperEnalotto.
template <std::size_t N>
struct RigaMassimoGioco {
    std::string RC;                    // right-aligned in 3
    std::array<std::string, N> Numeri; // "" where the number came out again
    std::string RLS;                   // right-aligned in 3, blanks for 0
    std::string Rapporto;              // "0.000" when RC and RLS are above 0, else "---"
    std::string Data;                  // dd/mm/yyyy of the stored table's draw
    std::string Chiave;                // the entry's numbers and draw bytes: the row at this level
};

using RigaMassimo = RigaMassimoGioco<5>;
using RigaMassimoSuper = RigaMassimoGioco<6>;

template <std::size_t N>
struct RisultatoMassimiGioco {
    std::vector<RigaMassimoGioco<N>> Righe; // best first
    std::int32_t Raggiunta = 0;             // the earliest draw scanned
    bool Fermato = false;
};
using RisultatoMassimi = RisultatoMassimiGioco<5>;
using RisultatoMassimiSuper = RisultatoMassimiGioco<6>;

// Walks a store's records (lunghezza bytes a draw) from fine down to inizio, never past the
// records it holds or the archive's draws; continua, when given, is asked before each draw.
// False when it stopped the walk; raggiunta is the earliest draw read.
bool ScorriTabelle(std::string_view tabella, std::size_t lunghezza, std::size_t draws, std::int32_t inizio,
                   std::int32_t fine, const std::function<bool(std::int32_t)>& continua, std::int32_t& raggiunta,
                   const std::function<void(std::int32_t k, std::string_view record)>& leggi);

// Scans the table file's bytes (720 per draw) from fine down to inizio, never past the
// records the file holds. continua, when given, is asked before each draw and stops the scan
// when it answers false. Equal cells keep the row found first (the later draw) ahead.
RisultatoMassimi CercaMassimiStorici(std::string_view tabella, std::span<const common::RecordEstrazione> archivio,
                                     std::int32_t inizio, std::int32_t fine, int livello, OrdineTabellone ordine,
                                     std::size_t quanti = 20, const std::function<bool(std::int32_t)>& continua = {});

// The same over the SuperEnalotto table file's bytes (660 per draw), the dates from the
// SuperEnalotto archive.
RisultatoMassimiSuper CercaMassimiStoriciSuper(std::string_view tabella,
                                               std::span<const common::RecordSuperEnalotto> archivio,
                                               std::int32_t inizio, std::int32_t fine, int livello,
                                               OrdineTabellone ordine, std::size_t quanti = 20,
                                               const std::function<bool(std::int32_t)>& continua = {});

} // namespace stats

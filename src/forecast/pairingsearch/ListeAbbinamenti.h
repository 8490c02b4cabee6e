#pragma once
// What the pairing search window shows of the pair table: one row per number (1-45 in the
// first list, 46-90 in the second, a blank row between groups), its partners, their count
// and its signals; the reference cinquina of the wheel on view and the group totals.
#include "forecast/pairingsearch/RicercaAbbinamenti.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace forecast::pairingsearch {

struct VistaAbbinamenti {
    int PrimaRuota = 0;    // the wheel on view, as an index into ElencoRuote
    int SecondaRuota = 0;  // the second wheel, the same way
    bool Seconda = false;  // "Vedi 2° ruota" ticked
    bool Totale = false;   // view "Totale" rather than "Singola ruota"
    int Ampiezza = 15;     // 10 "Decine", 15 "Quindicine"
    Scostamenti Scelte{};  // the draws before the reference whose numbers count as recent
};

// Colours as the lists show them (&H blue-green-red).
inline constexpr std::uint32_t ColoreRiferimento = 0xC0;      // dark red
inline constexpr std::uint32_t ColoreEntrambe = 0xC000C0;     // purple
inline constexpr std::uint32_t ColoreSecondaRuota = 0xFF0000; // blue
inline constexpr std::uint32_t ColoreCompagni = 0x8000;       // green
inline constexpr std::uint32_t ColoreTotale = 0xFF0000;       // blue
inline constexpr std::uint32_t ColoreSegnali = 0xFF;          // red

struct RigaAbbinamenti {
    std::string Numero = " ";    // " " on a separator row
    std::string Abbinamenti, Totale, Segnali;
    std::uint32_t Colore = 0;
    bool Grassetto = false;
    bool Separatore = true;
};

struct ListeAbbinamenti {
    std::array<std::vector<RigaAbbinamenti>, 2> Liste;
    std::array<int, 6> Cinquina{};      // 1..5, the first wheel's reference cinquina
    std::array<std::int32_t, 9> Totali{}; // by group; only 0..5 with groups of fifteen
    std::array<int, 7> Sestina{};       // 1..6, the SuperEnalotto reference sestina
};

// The partners as the lists write them: increasing, joined by "-".
std::string TestoCompagni(const std::array<bool, 91>& compagni);
// The first wheel's letter ("B", ..., "N" for Nazionale) and the second's ("Z" for Nazionale).
char LetteraRuota(int ruota, bool seconda);

ListeAbbinamenti MostraAbbinamenti(std::span<const common::RecordEstrazione> archivio, const AbbinamentiTrovati& a,
                                   const VistaAbbinamenti& v);
// The SuperEnalotto lists: the partners of each number, their count, "[m] " with m the
// partners among the numbers of the chosen recent draws, and an "X" for each number of the
// reference sestina that has it as a partner. Only Ampiezza and Scelte of the view count.
ListeAbbinamenti MostraAbbinamenti(std::span<const common::RecordSuperEnalotto> archivio, const AbbinamentiSuper& a,
                                   const VistaAbbinamenti& v);

} // namespace forecast::pairingsearch

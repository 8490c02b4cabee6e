#pragma once
// Orthogonal systems of 11 to 30 numbers: schede (sestine, cinquine, quartine, then
// terzine and single ambi) in which every ambo of the chosen numbers is played exactly
// once. How many sestine, cinquine and quartine to aim for comes from the shipped table
// "\Sistemi\Ortogonali.ini": three lines for each count of numbers from 11 to 30.
#include "bets/slips/Importo.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace bets {

inline constexpr int MinNumeriOrtogonale = 11;
inline constexpr int MaxNumeriOrtogonale = 30;
inline constexpr const char* FileTabellaOrtogonali = "\\Sistemi\\Ortogonali.ini";

// Sestine, cinquine and quartine to form.
using GruppiDaFormare = std::array<int, 3>;

// The row of n (11 to 30) of the table file. A missing file, or one with fewer lines than
// the row needs, gives nothing and the message to show in errore.
std::optional<GruppiDaFormare> LeggiTabellaOrtogonali(const std::filesystem::path& file, int n, std::string& errore);
// The same row out of the table's text; file names the table in the messages.
std::optional<GruppiDaFormare> RigaTabellaOrtogonali(std::string_view testo, int n, const std::filesystem::path& file,
                                                     std::string& errore);

struct SchedaOrtogonale {
    std::array<std::uint8_t, 6> Numeri{};
    std::uint8_t Quanti = 0;
    std::span<const std::uint8_t> numeri() const { return {Numeri.data(), Quanti}; }
    // The ambi the scheda plays: 15, 10, 6, 3 or 1.
    int Ambi() const { return Quanti * (Quanti - 1) / 2; }
};

struct SistemaOrtogonale {
    std::vector<SchedaOrtogonale> Schede;
    int Sestine = 0, Cinquine = 0, Quartine = 0, Terzine = 0, AmbiSingoli = 0;
    int TotaleAmbi() const { return 15 * Sestine + 10 * Cinquine + 6 * Quartine + 3 * Terzine + AmbiSingoli; }
};

// Builds the system of the chosen numbers (ascending, distinct, at most 30) with the
// table's targets; a target the walk cannot reach forms fewer and leaves the rest to the
// later kinds.
SistemaOrtogonale SviluppaOrtogonale(std::span<const int> numeri, const GruppiDaFormare& gruppi);

// An amount as plain number text: no grouping, decimals only as far as needed ("55",
// "35.25"), with the given decimal separator.
std::string TestoImportoSemplice(Importo importo, char separatore = '.');

// The six lines of the system's summary; stake is the amount per ambo.
std::array<std::string, 6> DescrizioneOrtogonale(const SistemaOrtogonale& sistema, Importo puntataAmbo);

} // namespace bets

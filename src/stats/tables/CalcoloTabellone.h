#pragma once
// The analytic table of one Lotto wheel at one draw: every earlier draw of a look-back whose
// numbers have not all come out again, with its chronological delay (RC), the time it has
// stood at its present level (RLS) and its residual numbers; and the 720-byte record and
// 5-byte level record the wheel's table store keeps for each draw.
#include "common/RecordEstrazione.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace stats {

// One row of a table: a valid draw of the look-back (all five numbers of the wheel drawn).
struct RigaAnalitica {
    std::array<std::int32_t, 5> Numeri{}; // drawing order, 0 once the number came out again
    std::int32_t RLS = 0;
    std::int32_t Estrazione = 0; // the row's draw index
    int Livello = 0;             // residual numbers, 0 when none (the row is never shown)
    std::int32_t RC = 0;         // valid draws after the row up to the newest one
};

// The rows of wheel ruota (1..11) built from draws primo..ultimo (clamped to the archive,
// whose index 0 holds draw 1), oldest first, rows without residual numbers included (level 0).
std::vector<RigaAnalitica> RigheTabellone(std::span<const common::RecordEstrazione> archivio, std::int32_t primo,
                                          std::int32_t ultimo, int ruota);

// RC of rows kept oldest first: the rows after each one up to the newest.
template <class Riga>
void NumeraRC(std::vector<Riga>& righe) {
    const auto m = static_cast<std::int32_t>(righe.size());
    for (std::int32_t i = 0; i < m; ++i) righe[static_cast<std::size_t>(i)].RC = m - 1 - i;
}

inline constexpr std::int32_t LookBackTabellone = 280;
inline constexpr int VociTabellone = 60;
inline constexpr int BytesRigaTabellone = 12;

using RecordTabellone = std::array<std::uint8_t, VociTabellone * BytesRigaTabellone>;
using RecordLivelli = std::array<std::uint8_t, 5>;

// The two bytes of a draw index: the first two and the last two of its digits written with
// at least four (8175 gives 81 and 75, 10234 gives 10 and 34).
std::array<std::uint8_t, 2> BytesEstrazione(std::int32_t indice);

// The draw's date as the tables show it, dd/mm/yyyy.
inline std::string DataTabellone(const common::RecordEstrazione& r) {
    return std::string(r.Data, 2) + "/" + std::string(r.Data + 2, 2) + "/" + std::string(r.Data + 4, 4);
}

// The table record and level counts of draw n on wheel ruota over draws n - 279 to n. A draw
// below 280 has the empty record (zero bytes) and levels of five 255s. A table of more rows
// than the record holds keeps its oldest sixty (they carry the longest delays) and counts
// every row in the levels, so a store grows over any archive.
void CalcolaRecordTabellone(std::span<const common::RecordEstrazione> archivio, std::int32_t n, int ruota,
                            RecordTabellone& record, RecordLivelli& livelli);

} // namespace stats

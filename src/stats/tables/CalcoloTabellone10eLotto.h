#pragma once
// The 10eLotto analytic table right after a Lotto draw: the derivable 10eLotto draws of a
// look-back whose twenty numbers have not all come out again, and the 1000-byte record the
// 10eLotto table store keeps for each draw.
#include "common/RecordEstrazione.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace stats {

struct Riga10eLotto {
    std::array<std::int32_t, 20> Numeri{}; // ascending, 0 once the number came out again
    std::int32_t RLS = 0;
    std::int32_t Estrazione = 0;
    int Livello = 0; // residual numbers, 0 when none
    std::int32_t RC = 0;
};

// The rows from draws primo..ultimo (clamped to the archive), oldest first; a draw whose
// 10eLotto numbers can't be derived gives no row and counts for nothing.
std::vector<Riga10eLotto> RigheTabellone10eLotto(std::span<const common::RecordEstrazione> archivio,
                                                 std::int32_t primo, std::int32_t ultimo);

inline constexpr std::int32_t LookBackTabellone10eLotto = 70;
inline constexpr int VociTabellone10eLotto = 40;
inline constexpr int BytesRiga10eLotto = 25;

using RecordTabellone10eLotto = std::array<std::uint8_t, VociTabellone10eLotto * BytesRiga10eLotto>;

// The record of draw n over draws n - 69 to n; zero bytes below draw 70. More rows with
// residual numbers than the record holds keep the oldest forty, so the store always grows.
void CalcolaRecordTabellone10eLotto(std::span<const common::RecordEstrazione> archivio, std::int32_t n,
                                    RecordTabellone10eLotto& record);

} // namespace stats

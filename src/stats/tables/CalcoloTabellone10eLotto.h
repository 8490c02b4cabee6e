#pragma once
// The 10eLotto analytic table right after a Lotto draw: the derivable 10eLotto draws of a
// look-back whose twenty numbers have not all come out again, and the 1000-byte record the
// 10eLotto table store keeps for each draw.
#include "common/RecordEstrazione.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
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

// One line of the classic 10eLotto table as its list shows it.
struct VoceTabelloneClassico {
    std::string RC;                     // right-aligned in 6
    std::vector<std::string> Residui;   // the residual numbers, ascending, packed from the left
    std::string RLS;                    // "@@@", three blanks for 0
    std::string Rapporto;               // RLS / RC as "0.000", "0.000" when RC is 0
    std::string Data;                   // dd/mm/yyyy
    int Livello = 0;
};

inline constexpr std::int32_t DrawsTabelloneClassico = 250;

// The classic 10eLotto table at Lotto draw fine over draws fine - 249 to fine, rows in row
// order; livello 0 lists every level, 1..20 only that one. An end draw below 250 would read
// before draw 1: it gives no table.
std::vector<VoceTabelloneClassico> CalcolaTabelloneClassico10eLotto(std::span<const common::RecordEstrazione> archivio,
                                                                    std::int32_t fine, int livello);

} // namespace stats

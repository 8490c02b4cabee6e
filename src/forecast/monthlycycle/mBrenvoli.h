#pragma once
// The calendar the monthly-cycle search walks: the month of every Lotto draw, the k-th draw of
// its month and the mark of each month's last draw, plus the game-wheel mask kept in the settings.
#include "common/RecordEstrazione.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace forecast::brenvoli {

// Indexes 0..N like the archive's draws; element 0 is no draw.
struct CalendarioMensile {
    std::vector<std::int16_t> MeseEstrazione;  // 1..12
    std::vector<std::int32_t> IndiceMensile;   // 1 for the month's first draw
    std::vector<std::uint8_t> FineMese;        // 1 on the month's last draw
    std::int32_t NumeroEstrazioni() const { return static_cast<std::int32_t>(MeseEstrazione.size()) - 1; }
};

// The month of each draw read from its "ddmmyyyy"; a record without a readable month gives 0.
std::vector<std::int16_t> CaricaMesiEstrazioni(std::span<const common::RecordEstrazione> archivio);

// The game-wheel mask: eleven letters, "Y" for the ticked wheel. Reading ticks every "Y"
// (a missing letter is no tick); the game wheel is the last ticked one, 0 when none.
std::array<bool, 12> LeggiMascheraRuotaGioco(std::string_view maschera);
int RuotaGiocoDaMaschera(const std::array<bool, 12>& spunte);
// The mask of one ticked wheel 1..11; any other index gives the default, Bari alone.
std::string MascheraRuotaGioco(int ruota);
inline constexpr std::string_view MascheraRuotaGiocoPredefinita = "YNNNNNNNNNN";

} // namespace forecast::brenvoli

namespace forecast::brenvoli {
// The calendar of the given Lotto draws; giorniEstrazione is the "Giorni estrazione" setting
// that decides whether the archive's last draw closes its month.
CalendarioMensile CalendarioDaArchivio(std::span<const common::RecordEstrazione> archivio,
                                       std::string_view giorniEstrazione);
} // namespace forecast::brenvoli

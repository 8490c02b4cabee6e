#pragma once
// The number classes of the 90 Lotto numbers (their groups are in common/GruppiNumeri.h),
// the file test, the first usable draw of a wheel and the progress of the formation searches.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

namespace common {

std::int32_t Decina(std::int32_t n);             // 1-10 -> 1 ... 81-90 -> 9
std::int32_t DecinaIndice(std::int32_t n);       // Decina - 1
std::int32_t Cadenza(std::int32_t n);            // last digit, |n| mod 10
std::int32_t SommaDecinaCadenza(std::int32_t n); // DecinaIndice + Cadenza, 0 for n <= 0
std::int32_t Quindicina(std::int32_t n);         // 1-15 -> 1 ... 76-90 -> 6
std::string Figura(std::int32_t n);              // repeated digit sum, as text
std::int32_t Controfigura(std::int32_t n);       // 1 to 10
// The Lumira sestina of n: 1 to 15 for n from 1 to 90 (1, 16, 31, 46, 61, 76 -> 1), else 0.
std::int32_t SestinaLumira(std::int32_t n);

// True when the path names an existing ordinary file that is not hidden; any
// failure of the lookup gives false.
bool EsisteFile(const std::filesystem::path& path);

// The larger of the index and the first draw with numbers on the wheel (0 to 11).
std::int32_t InizioValidoRuota(std::int32_t indice, std::int32_t ruota);

// The first draw of each wheel in the archive that starts with the first draw of 1871:
// Bari from 174, Cagliari and Genova from 3575, the Nazionale from 7440 (04/05/2005).
inline constexpr std::array<std::int32_t, 12> PrimeEstrazioniArchivioCompleto{0, 174, 3575, 1, 3575, 1,
                                                                              1, 1,   1,    1, 1,    7440};

// Progress of an enumeration of the combinations of k numbers out of n, after the
// first element has passed q of them: "0" to "100". Each call leaves C(i, k) in
// TabellaCombinazioni(i) for i = 0 to 90.
std::string PercentualeTerzine(std::int32_t n, std::int32_t q);
std::string PercentualeQuartine(std::int32_t n, std::int32_t q);
std::string PercentualeCinquine(std::int32_t n, std::int32_t q);
std::string PercentualeSestine(std::int32_t n, std::int32_t q);
std::string PercentualeSettine(std::int32_t n, std::int32_t q);
std::string PercentualeOttine(std::int32_t n, std::int32_t q);
std::string PercentualeNovine(std::int32_t n, std::int32_t q);
std::string PercentualeDecine(std::int32_t n, std::int32_t q);

} // namespace common

// The number classes apart from the rest of the Lotto module, so the calculations can
// use them without the program-wide state.
#include "common/Lotto.h"

#include <cstdlib>
#include <string>

namespace common {

namespace {

// The class of n in groups of m: 1..m -> 1, m+1..2m -> 2; 0 and negatives follow the same rule.
std::int32_t Classe(std::int32_t n, std::int32_t m) {
    std::int32_t q = n / m;
    if (n % m != 0 && n < 0) --q; // floor
    return n % m == 0 ? q : q + 1;
}

} // namespace

std::int32_t Decina(std::int32_t n) { return Classe(n, 10); }

std::int32_t DecinaIndice(std::int32_t n) { return Classe(n, 10) - 1; }

std::int32_t Quindicina(std::int32_t n) { return Classe(n, 15); }

std::int32_t Cadenza(std::int32_t n) { return static_cast<std::int32_t>(std::llabs(static_cast<long long>(n)) % 10); }

std::int32_t SommaDecinaCadenza(std::int32_t n) { return n <= 0 ? 0 : DecinaIndice(n) + Cadenza(n); }

std::string Figura(std::int32_t n) {
    if (n <= 9) return std::to_string(n);
    std::string cifre = std::to_string(n);
    int s = (cifre.front() - '0') + (cifre.back() - '0');
    if (s > 9) s -= 9;
    return std::to_string(s);
}

std::int32_t Controfigura(std::int32_t n) {
    for (std::int32_t i = 1; i <= 10; ++i) {
        std::int32_t passi = i <= 2 ? 8 : 7;
        if (n >= i && (n - i) % 11 == 0 && (n - i) / 11 <= passi) return i;
    }
    // The doubles 11..88 and every value outside 1..90: the last digit plus 2.
    std::string testo = std::to_string(n);
    return (testo.back() - '0') + 2;
}

std::int32_t SestinaLumira(std::int32_t n) { return (n >= 1 && n <= 90) ? (n - 1) % 15 + 1 : 0; }

} // namespace common

#include "common/Lotto.h"

#include "common/Context.h"
#include "vb/vb.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

namespace common {

namespace {

// The class of n in groups of m: 1..m -> 1, m+1..2m -> 2; 0 and negatives follow the same rule.
std::int32_t Gruppo(std::int32_t n, std::int32_t m) {
    std::int32_t q = n / m;
    if (n % m != 0 && n < 0) --q; // floor
    return n % m == 0 ? q : q + 1;
}

double Combinazioni(std::int32_t i, std::int32_t k) {
    if (i < k) return 0;
    std::uint64_t c = 1;
    for (std::int32_t j = 1; j <= k; ++j) c = c * static_cast<std::uint64_t>(i - k + j) / static_cast<std::uint64_t>(j);
    return static_cast<double>(c);
}

std::string Percentuale(std::int32_t k, std::int32_t n, std::int32_t q) {
    auto& tabella = ctx().TabellaCombinazioni;
    // Every count, also those below 10, so the callers' "iterations left" is right to the end.
    for (std::int32_t i = 0; i <= 90; ++i) tabella[static_cast<std::size_t>(i)] = Combinazioni(i, k);
    n = std::clamp(n, 0, 90);
    q = std::clamp(q, 0, n);
    double a = tabella[static_cast<std::size_t>(n)], b = tabella[static_cast<std::size_t>(n - q)];
    // Fewer than k numbers give no combination at all: nothing is left to do.
    if (a == 0) return "100";
    return vb::Format((a - b) * 100 / a, "##0");
}

} // namespace

std::int32_t Decina(std::int32_t n) { return Gruppo(n, 10); }

std::int32_t DecinaIndice(std::int32_t n) { return Gruppo(n, 10) - 1; }

std::int32_t Quindicina(std::int32_t n) { return Gruppo(n, 15); }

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

bool EsisteFile(const std::filesystem::path& path) {
    std::error_code ec;
    if (path.empty() || !std::filesystem::is_regular_file(path, ec) || ec) return false;
    std::string nome = path.filename().string();
    return !nome.empty() && nome.front() != '.';
}

std::int32_t InizioValidoRuota(std::int32_t indice, std::int32_t ruota) {
    if (ruota < 0 || ruota > 11) return indice;
    return std::max(indice, ctx().PrimaEstrazioneRuota[static_cast<std::size_t>(ruota)]);
}

std::string PercentualeTerzine(std::int32_t n, std::int32_t q) { return Percentuale(3, n, q); }
std::string PercentualeQuartine(std::int32_t n, std::int32_t q) { return Percentuale(4, n, q); }
std::string PercentualeCinquine(std::int32_t n, std::int32_t q) { return Percentuale(5, n, q); }
std::string PercentualeSestine(std::int32_t n, std::int32_t q) { return Percentuale(6, n, q); }
std::string PercentualeSettine(std::int32_t n, std::int32_t q) { return Percentuale(7, n, q); }
std::string PercentualeOttine(std::int32_t n, std::int32_t q) { return Percentuale(8, n, q); }
std::string PercentualeNovine(std::int32_t n, std::int32_t q) { return Percentuale(9, n, q); }
std::string PercentualeDecine(std::int32_t n, std::int32_t q) { return Percentuale(10, n, q); }

} // namespace common

#include "common/Lotto.h"

#include "common/Context.h"
#include "vb/vb.h"

#include <algorithm>
#include <system_error>

namespace common {

namespace {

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

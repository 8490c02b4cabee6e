#include "common/SoloCalcolo.h"
// Reading a file's number needs nothing but its bytes: the readers of the calculations use it too.
#include "common/NumeroFile.h"

namespace common {

namespace {
bool Riempitivo(char c) { return c == ' ' || c == '\t' || c == '\0'; }
} // namespace

std::optional<std::int32_t> NumeroFile(std::string_view campo, std::int32_t minimo, std::int32_t massimo) {
    while (!campo.empty() && Riempitivo(campo.front())) campo.remove_prefix(1);
    while (!campo.empty() && Riempitivo(campo.back())) campo.remove_suffix(1);
    bool negativo = false;
    if (!campo.empty() && (campo.front() == '-' || campo.front() == '+')) {
        negativo = campo.front() == '-';
        campo.remove_prefix(1);
    }
    if (campo.empty()) return std::nullopt;
    std::int64_t v = 0;
    for (char c : campo) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
        // Past any 32-bit range already: no need to read on.
        if (v > (std::int64_t{1} << 32)) return std::nullopt;
    }
    if (negativo) v = -v;
    if (v < minimo || v > massimo) return std::nullopt;
    return static_cast<std::int32_t>(v);
}

} // namespace common

#include "common/modSort.h"

#include "common/Errore.h"

#include <algorithm>

namespace common {

namespace {

// Equal elements can't be told apart, so any correct sort gives the one result.
template <class T>
void Ordina(std::span<T> a, int lo, int hi) {
    if (hi <= lo) return;
    if (lo < 0 || static_cast<std::size_t>(hi) >= a.size()) SollevaErrore(ErrIndiceFuoriIntervallo);
    std::sort(a.begin() + lo, a.begin() + hi + 1);
}

} // namespace

void OrdinaInteri(std::span<std::int16_t> a, int lo, int hi) { Ordina(a, lo, hi); }
void OrdinaLong(std::span<std::int32_t> a, int lo, int hi) { Ordina(a, lo, hi); }
void OrdinaStringhe(std::span<std::string> a, int lo, int hi) { Ordina(a, lo, hi); }
void OrdinaVettore(std::span<std::int16_t> a) { Ordina(a, 0, static_cast<int>(a.size()) - 1); }

} // namespace common

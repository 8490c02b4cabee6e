#include "common/Calcola10eLotto.h"

#include "common/Context.h"

#include <array>

namespace common {

namespace {
// The table of the 10eLotto draw list starts here.
constexpr std::int32_t PrimaEstrazioneTabella10eLotto = 3862;
} // namespace

std::int32_t Calcola10eLotto(std::int32_t n) {
    if (n < 1) return -1;
    Context& c = ctx();
    c.EstrazioneCorrente = c.Estrazioni.Leggi(n);
    const auto& ruote = c.EstrazioneCorrente.Ruote;
    std::array<bool, 91> presi{};
    int distinti = 0;
    auto segna = [&](std::uint8_t x) {
        if (x >= 1 && x <= 90 && !presi[x]) {
            presi[x] = true;
            ++distinti;
        }
    };
    // The first and second numbers of Bari to Venezia; Nazionale never takes part.
    for (int ruota = 0; ruota < 10; ++ruota) {
        for (int pos = 0; pos < 2; ++pos) {
            if (ruote[ruota][pos] == 0) return -1;
            segna(ruote[ruota][pos]);
        }
    }
    // Then the 3rd numbers of the ten wheels, the 4th, the 5th, until twenty are taken.
    std::int32_t extra = 0;
    while (distinti < 20) {
        if (extra == 30) return -1;
        segna(ruote[extra % 10][2 + extra / 10]);
        ++extra;
    }
    int k = 1;
    for (int x = 1; x <= 90; ++x)
        if (presi[static_cast<std::size_t>(x)]) c.Numeri10eLotto[static_cast<std::size_t>(k++)] = x;
    return extra;
}

void CaricaTabella10eLotto() {
    Context& c = ctx();
    c.Tabella10eLotto.assign(static_cast<std::size_t>(c.NumeroEstrazioni) + 1, {});
    for (std::int32_t i = PrimaEstrazioneTabella10eLotto; i <= c.NumeroEstrazioni; ++i) {
        if (Calcola10eLotto(i) < 0) continue;
        auto& riga = c.Tabella10eLotto[static_cast<std::size_t>(i)];
        for (std::size_t k = 1; k <= 20; ++k) riga[k] = c.Numeri10eLotto[k];
    }
}

} // namespace common

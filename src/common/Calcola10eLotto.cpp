/*
 * Derives 10eLotto draws through the shared context: a call for draw 1 or later overwrites
 * EstrazioneCorrente and, on success, Numeri10eLotto, from which the table loader copies each row.
 */
#include "common/Calcola10eLotto.h"

#include "common/Context.h"
#include "common/Estrazione10eLotto.h"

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
    std::array<std::uint8_t, 20> numeri{};
    const std::int32_t extra = Deriva10eLotto(c.EstrazioneCorrente, numeri);
    if (extra < 0) return extra;
    for (std::size_t k = 0; k < 20; ++k) c.Numeri10eLotto[k + 1] = numeri[k];
    return extra;
}

void CaricaTabella10eLotto() {
    Context& c = ctx();
    // Rows keep the Lotto draw's index, so row 0, the rows before the first draw used and those of
    // draws that can't be derived hold only default values.
    c.Tabella10eLotto.assign(static_cast<std::size_t>(c.NumeroEstrazioni) + 1, {});
    for (std::int32_t i = PrimaEstrazioneTabella10eLotto; i <= c.NumeroEstrazioni; ++i) {
        if (Calcola10eLotto(i) < 0) continue;
        auto& riga = c.Tabella10eLotto[static_cast<std::size_t>(i)];
        for (std::size_t k = 1; k <= 20; ++k) riga[k] = c.Numeri10eLotto[k];
    }
}

} // namespace common

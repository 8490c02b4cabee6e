/*
 * Shows a game's bet window and, when numbers are given, copies them into its boxes; one template
 * and one helper serve both games.
 */
#include "bets/wagers/GiocaNumeri.h"

#include "bets/wagers/frmGiocate.h"
#include "bets/wagers/frmGiocate10eLotto.h"
#include "ui/App.h"
#include "ui/Constants.h"

#include <string>

namespace bets {

namespace {

template <class Finestra>
Finestra& Mostra() {
    auto& f = ui::form<Finestra>();
    f.Show(ui::vbModeless, nullptr);
    return f;
}

// A skipped number keeps its place: {5, 0, 12} fills boxes 1 and 3 and leaves box 2 unchanged.
void Scrivi(FinestraGiocate& f, std::span<const int> numeri) {
    for (std::size_t i = 0; i < numeri.size() && i < 10; ++i)
        if (numeri[i] > 0) f.txtEstratto[static_cast<int>(i) + 1].SetText(std::to_string(numeri[i]));
}

} // namespace

void MostraGiocate() { Mostra<frmGiocate>(); }
void GiocaNumeri(std::span<const int> numeri) { Scrivi(Mostra<frmGiocate>(), numeri); }
void MostraGiocate10eLotto() { Mostra<frmGiocate10eLotto>(); }
void GiocaNumeri10eLotto(std::span<const int> numeri) { Scrivi(Mostra<frmGiocate10eLotto>(), numeri); }

} // namespace bets

#pragma once
// The terzine window's list of a run: virtual, a row's text made from the run's groups when
// it is shown, sorted or printed, so that the million rows of a short period cost their
// groups' sets of tied triples and no text.
#include "stats/searches/TerzineAmbo.h"
#include "ui/ListView.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace stats {

class ElencoTerzine {
public:
    // The run's rows into the list, group after group (none: the list emptied), put in the
    // list's order (Ordina).
    void Mostra(ui::ListView& lista, RisultatoTerzineAmbo r);
    // The list's rows put in its order now. Should memory run short they stay in the order they
    // had, the list no longer kept sorted, and the failure goes on to the caller to tell.
    static void Ordina(ui::ListView& lista);
    // The run's row the list shows at its row i (from 1).
    RigaTerzine RigaMostrata(const ui::ListView& lista, int i) const;

private:
    RisultatoTerzineAmbo elencate_;
    // inizio_[g]: the first row (from 0) of group g.
    std::vector<std::size_t> inizio_;
    // The row last made, asked again for each of its cells.
    mutable std::optional<std::pair<std::size_t, RigaTerzine>> ultima_;
    const RigaTerzine& Riga(std::size_t sorgente) const;
    void ChiaviOrdine(int colonna, std::vector<std::uint32_t>& chiavi) const;
    void ChiaviVoci(int colonna, std::vector<std::uint32_t>& chiavi) const;
};

} // namespace stats

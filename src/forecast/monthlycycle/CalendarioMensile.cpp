/*
 * Builds the monthly calendar the search and the check walk on: months from the archive, then
 * monthly indices and month-end flags computed from the draw dates.
 */
#include "archive/drawlists/modIndiceMensile.h"
#include "common/ArchivioLotto.h"
#include "forecast/monthlycycle/mBrenvoli.h"
#include "vb/vb.h"

namespace forecast::brenvoli {

CalendarioMensile CalendarioDaArchivio(std::span<const common::RecordEstrazione> archivio,
                                       std::string_view giorniEstrazione) {
    CalendarioMensile c;
    c.MeseEstrazione = CaricaMesiEstrazioni(archivio);
    std::vector<std::int32_t> date(archivio.size() + 1, 0);
    const std::int32_t riserva = vb::DateSerial(1871, 1, 7);
    for (std::size_t i = 0; i < archivio.size(); ++i) {
        std::int32_t s = 0;
        // Slot i + 1 keeps draws 1-based; an undecodable date gets the reserve value, so later
        // draws keep their places.
        date[i + 1] = common::DataRecord(archivio[i], s) ? s : riserva;
    }
    archive::TabelleElenco t;
    archive::CalcolaIndiceMensile(date, giorniEstrazione, t);
    c.IndiceMensile = std::move(t.IndiceMensile);
    c.FineMese.assign(t.FineMese.begin(), t.FineMese.end());
    return c;
}

} // namespace forecast::brenvoli

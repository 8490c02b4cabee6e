#pragma once
// The group chooser's kinds (their groups are common::GruppiScelti) and the walk over the
// draws the terni searches share.
#include "common/Filtro.h"
#include "common/GruppiNumeri.h"
#include "common/RecordEstrazione.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace stats {

using TipoGruppo = common::TipoGruppoScelto;

// Calls visita(d, record) for each draw Inizio..Fine the restrictions accept, in index
// order; a period outside the archive is cut to it. A visita that answers a bool ends the
// walk by answering false.
template <class Visita>
void PerOgniEstrazioneValida(std::span<const common::RecordEstrazione> archivio, std::int32_t inizio, std::int32_t fine,
                             const common::Filtro& filtro, Visita&& visita) {
    fine = std::min(fine, static_cast<std::int32_t>(archivio.size()));
    for (std::int32_t d = std::max<std::int32_t>(inizio, 1); d <= fine; ++d) {
        const common::RecordEstrazione& rec = archivio[static_cast<std::size_t>(d - 1)];
        if (!filtro.ValidaEstrazione(std::string_view(rec.Data, 8), rec.GiornoSettimana)) continue;
        if constexpr (std::is_same_v<std::invoke_result_t<Visita&, std::int32_t, const common::RecordEstrazione&>, bool>) {
            if (!visita(d, rec)) return;
        } else {
            visita(d, rec);
        }
    }
}

} // namespace stats

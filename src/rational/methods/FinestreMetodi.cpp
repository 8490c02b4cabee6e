#include "rational/methods/FinestreMetodi.h"

#include "common/CercaEstrazione.h"
#include "common/Context.h"
#include "vb/vb.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace rational::metodi {

const Ruota& RuotaLotto(int ruota) {
    static std::unique_ptr<ArchivioRuote> archivio;
    const auto tutti = common::ctx().Estrazioni.Tutti();
    if (!archivio || !archivio->Uguale(tutti)) archivio = std::make_unique<ArchivioRuote>(tutti);
    return archivio->DiRuota(ruota);
}

int RuotaSpuntata(const ui::ControlArray<ui::CheckBox>& chkRuota) {
    for (int i = 1; i <= 11; ++i)
        if (chkRuota[i].Value() == ui::vbChecked) return i;
    return 1;
}

std::optional<std::int32_t> CercaData(const std::string& data, bool precedente) {
    const auto trovata = common::CercaEstrazione(data, precedente);
    if (trovata.ErroreData) return std::nullopt;
    common::ctx().EstrazioneTrovata = trovata.EstrazioneTrovata;
    return trovata.EstrazioneTrovata;
}

int ValoreIntero(const std::string& testo) {
    return static_cast<int>(std::nearbyint(std::clamp(vb::Val(testo), -1e6, 1e6)));
}

std::string NomeRuota(int ruota) {
    return vb::Trim(common::ctx().NomiRuote[static_cast<std::size_t>(std::clamp(ruota, 0, 11))]);
}

std::string SiglaRuota(int ruota) { return common::ctx().SigleRuote[static_cast<std::size_t>(std::clamp(ruota, 0, 11))]; }

} // namespace rational::metodi

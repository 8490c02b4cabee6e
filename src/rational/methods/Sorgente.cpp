/*
 * Gives the calculations one wheel of the archive together with its decine indexes, and formats
 * its dates. RuotaDi assembles a wheel from the shared archive state, and ArchivioRuote keeps the
 * wheels already built so that their indexes are requested once.
 */
#include "common/SoloCalcolo.h"
#include "rational/methods/Sorgente.h"

#include "common/GruppiNumeri.h"

#include <algorithm>

namespace rational::metodi {

bool Ruota::Esce(std::int32_t d, int n) const {
    if (!Contiene(d) || n < 1) return false;
    const std::uint8_t* v = Numeri(d);
    return std::find(v, v + 5, n) != v + 5;
}

std::string Ruota::Data(std::int32_t d, bool annoBreve) const {
    if (Archivio.empty()) return {};
    // A draw out of range gets the date of the nearest end of the archive, so callers wanting a
    // blank must test Contiene first.
    const auto& r = Archivio[static_cast<std::size_t>(std::clamp<std::int32_t>(d, 1, static_cast<std::int32_t>(Archivio.size())) - 1)];
    std::string s(r.Data, 2);
    s += '/';
    s.append(r.Data + 2, 2);
    s += '/';
    // The stored date is ddmmyyyy without separators: offset 4 starts the full year, offset 6 its
    // last two digits.
    s.append(r.Data + (annoBreve ? 6 : 4), annoBreve ? 2 : 4);
    return s;
}

std::string Ruota::DataChiave(std::int32_t d) const {
    const std::string s = Data(d);
    // Puts the year first so that text order is date order: 05/01/1998 becomes 19980105.
    return s.size() == 10 ? s.substr(6, 4) + s.substr(3, 2) + s.substr(0, 2) : s;
}

Ruota RuotaDi(std::shared_ptr<const seguito::StatoArchivio> stato, int ruota) {
    if (ruota < 1 || ruota > 11) ruota = 1;
    auto decine = stato->IndiciDi({ruota}, seguito::GruppiDi(seguito::Famiglia::Decine));
    // stato is moved last, and braces evaluate left to right, so the earlier uses still see it.
    // The wheel's own share keeps the table pointed to alive.
    return Ruota{stato->Lotto(), &stato->Tabella(), std::move(decine), ruota, std::move(stato)};
}

ArchivioRuote::ArchivioRuote(std::span<const common::RecordEstrazione> archivio)
    : stato_(std::make_shared<const seguito::StatoArchivio>(archivio)) {}

ArchivioRuote::ArchivioRuote(std::shared_ptr<const seguito::StatoArchivio> stato) : stato_(std::move(stato)) {}

const Ruota& ArchivioRuote::DiRuota(int ruota) const {
    if (ruota < 1 || ruota > 11) ruota = 1;
    auto& voce = ruote_[static_cast<std::size_t>(ruota)];
    // Filled at the first request, even though the method is const; the reference returned points
    // into this cache.
    if (!voce) voce = RuotaDi(stato_, ruota);
    return *voce;
}

namespace {

// The decine count from 0 (1-10 is 0), the sestine from 1.
common::TipoGruppi TipoDi(Raggruppamento tipo) {
    return tipo == Raggruppamento::Decine ? common::TipoGruppi::DecinaNaturale : common::TipoGruppi::SestinaLumira;
}

} // namespace

std::vector<int> MembriGruppo(Raggruppamento tipo, int gruppo) { return common::GruppoDi(TipoDi(tipo), gruppo); }

int GruppoDi(Raggruppamento tipo, int n) { return common::EtichettaDi(TipoDi(tipo), n); }

} // namespace rational::metodi

/*
 * Turns the archives of two games into one stream of valid draws. Leggi decides by game and part
 * whether a draw counts and fills the caller's buffer; PerOgniEstrazioneLetta limits the range and
 * calls it draw by draw; PerOgniEstrazione wraps that walk and filters, sorts and deduplicates the
 * numbers. Its visitor can therefore receive fewer numbers than the draw holds, even none, and is
 * still called.
 */
#include "common/SoloCalcolo.h"
#include "stats/games/EstrazioniGioco.h"

#include "common/Deriva10eLotto.h"

#include <algorithm>

namespace stats {

TipoSuper TipoSuperDaTesto(std::string_view testo) {
    if (testo == "Jolly") return TipoSuper::Jolly;
    if (testo == "Superstar") return TipoSuper::Superstar;
    return TipoSuper::Sestina;
}

std::int32_t ArchivioGioco::Conta() const {
    return static_cast<std::int32_t>(Tipo == Gioco::SuperEnalotto ? Super.size() : Lotto.size());
}

namespace {

// Callers reset Quanti first and add at most the numbers of one draw, well within the 20 places.
void Aggiungi(NumeriEstrazione& numeri, std::uint8_t n) {
    if (n >= 1 && n <= 90) numeri.Numeri[static_cast<std::size_t>(numeri.Quanti++)] = n;
}

// The eight characters carry no terminator, hence the explicit lengths: "05031998" becomes
// "05/03/1998".
std::string DataDi(const char (&d)[8]) {
    return std::string(d, 2) + "/" + std::string(d + 2, 2) + "/" + std::string(d + 4, 4);
}

} // namespace

bool ArchivioGioco::Leggi(std::int32_t n, NumeriEstrazione& numeri) const {
    // Reset before any return, so a refused draw leaves an empty range and not the previous draw's
    // numbers in a reused buffer.
    numeri.Quanti = 0;
    if (n < 1 || n > Conta()) return false;
    const auto i = static_cast<std::size_t>(n - 1);
    if (Tipo == Gioco::DieciELotto) {
        const common::RecordEstrazione& rec = Lotto[i];
        if (!Filtro.ValidaEstrazione(std::string_view(rec.Data, 8), rec.GiornoSettimana)) return false;
        // The derivation writes straight into the array; Quanti becomes 20 only once it has
        // succeeded.
        if (common::Deriva10eLotto(rec, numeri.Numeri) < 0) return false;
        numeri.Quanti = 20;
        return true;
    }
    const common::RecordSuperEnalotto& rec = Super[i];
    if (!Filtro.ValidaEstrazione(std::string_view(rec.Data, 8), rec.GiornoSettimana)) return false;
    // A draw with one of its six numbers missing is incomplete for every part.
    for (std::uint8_t x : rec.Numeri)
        if (x < 1) return false;
    switch (Parte) {
    case TipoSuper::Jolly:
        // Zero refuses the whole draw, so it is not counted. A value above 90 is dropped by
        // Aggiungi instead, and the draw still counts with no numbers.
        if (rec.Jolly == 0) return false;
        Aggiungi(numeri, rec.Jolly);
        break;
    case TipoSuper::Superstar:
        if (rec.SuperStar == 0) return false;
        Aggiungi(numeri, rec.SuperStar);
        break;
    case TipoSuper::Sestina:
        for (std::uint8_t x : rec.Numeri) Aggiungi(numeri, x);
        break;
    }
    return true;
}

std::string ArchivioGioco::Data(std::int32_t n) const {
    if (n < 1 || n > Conta()) return {};
    const auto i = static_cast<std::size_t>(n - 1);
    return Tipo == Gioco::SuperEnalotto ? DataDi(Super[i].Data) : DataDi(Lotto[i].Data);
}

bool PerOgniEstrazioneLetta(const ArchivioGioco& archivio, std::int32_t inizio, std::int32_t fine,
                            const std::function<void(std::int32_t)>& avanzamento,
                            const std::function<void(std::int32_t, const NumeriEstrazione&)>& visita,
                            const std::function<bool()>& stop) {
    // Limited before the loop, so progress is measured from the adjusted start. An end before the
    // start visits nothing and returns false.
    inizio = std::max<std::int32_t>(inizio, 1);
    fine = std::min(fine, archivio.Conta());
    NumeriEstrazione numeri;
    for (std::int32_t n = inizio; n <= fine; ++n) {
        // From a start of 101 this falls at draws 101, 151 and 201, reporting 0, 50 and 100. The
        // test precedes the read so that refused draws cannot delay a stop.
        if ((n - inizio) % 50 == 0) {
            if (avanzamento) avanzamento(n - inizio);
            if (stop && stop()) return true;
        }
        if (archivio.Leggi(n, numeri)) visita(n, numeri);
    }
    return false;
}

bool PerOgniEstrazione(const ArchivioGioco& archivio, std::int32_t inizio, std::int32_t fine,
                       const std::function<void(std::int32_t)>& avanzamento,
                       const std::function<void(const std::vector<int>&)>& visita, const std::function<bool()>& stop) {
    // One vector serves every visit, so a visitor that needs the numbers later must copy them.
    std::vector<int> consentiti;
    return PerOgniEstrazioneLetta(
        archivio, inizio, fine, avanzamento,
        [&](std::int32_t, const NumeriEstrazione& numeri) {
            consentiti.clear();
            for (std::uint8_t x : numeri)
                if (archivio.Filtro.NumeroConsentito(x)) consentiti.push_back(x);
            std::sort(consentiti.begin(), consentiti.end());
            // std::unique removes only neighbouring repeats, so the sort has to come first.
            consentiti.erase(std::unique(consentiti.begin(), consentiti.end()), consentiti.end());
            visita(consentiti);
        },
        stop);
}

} // namespace stats

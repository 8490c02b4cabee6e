/*
 * Counts the outings of each number over a period, then rates and orders those counts.
 * SortitaMedia from the count is the average that ClasseFrequenzaGioco measures against, and
 * Frequenze is what OrdinaFrequenzeGioco sorts by.
 */
#include "common/SoloCalcolo.h"
#include "stats/games/FrequenzeGioco.h"

#include <algorithm>

namespace stats {

RisultatoFrequenzeGioco CalcolaFrequenzeGioco(const ArchivioGioco& archivio, std::int32_t inizio, std::int32_t fine,
                                              const std::function<void(std::int32_t)>& avanzamento,
                                              const std::function<bool()>& stop) {
    RisultatoFrequenzeGioco r;
    inizio = std::max<std::int32_t>(inizio, 1);
    // If the start now lies beyond the end, the loop does not run and the average is 0, which has
    // no colour class.
    fine = std::min(fine, archivio.Conta());
    NumeriEstrazione numeri;
    for (std::int32_t n = inizio; n <= fine; ++n) {
        if ((n - inizio) % 50 == 0) {
            if (avanzamento) avanzamento(n - inizio);
            if (stop && stop()) {
                r.Interrotto = true;
                return r;
            }
        }
        if (!archivio.Leggi(n, numeri)) continue;
        for (std::uint8_t x : numeri)
            if (archivio.Filtro.NumeroConsentito(x)) r.FrequenzaMassima = std::max(r.FrequenzaMassima, ++r.Frequenze[x]);
        // A readable draw is valid even when the restrictions refuse all its numbers.
        ++r.EstrazioniValide;
    }
    // Six numbers of 90 a SuperEnalotto draw, one jolly, one superstar; twenty of 90 a 10eLotto draw.
    const double diviso = archivio.Tipo == Gioco::DieciELotto ? 4.5 : archivio.Parte == TipoSuper::Sestina ? 15.0 : 90.0;
    // The divisors are 90/20, 90/6 and 90/1: 300 valid sestina draws give an average of 20.
    r.SortitaMedia = r.EstrazioniValide / diviso;
    return r;
}

std::optional<int> ClasseFrequenzaGioco(std::int32_t frequenza, double sortitaMedia) {
    if (sortitaMedia == 0) return std::nullopt;
    // Against an average of 20, a count of 26 gives +30 and class 0, while 14 gives -30 and class
    // 12.
    const double d = static_cast<double>(frequenza) * 100.0 / sortitaMedia - 100.0;
    if (d > 2000 || d < -2000) return std::nullopt;
    // The hot bounds, each the lowest deviation of its class; the cold ones mirror them.
    static constexpr std::array<double, 6> caldi{30, 20, 14, 8, 4, 1};
    // The bounds fall, so the first one reached decides: +10 passes 30, 20 and 14 and stops at 8,
    // class 3. A deviation under 1 either way reaches none.
    for (std::size_t c = 0; c < caldi.size(); ++c) {
        if (d >= caldi[c]) return static_cast<int>(c);
        if (d <= -caldi[c]) return 12 - static_cast<int>(c);
    }
    return 6;
}

std::vector<int> OrdinaFrequenzeGioco(const RisultatoFrequenzeGioco& r, bool perFrequenza, const common::Filtro& filtro) {
    std::vector<int> numeri;
    for (int x = 1; x <= 90; ++x)
        if (filtro.NumeroConsentito(x)) numeri.push_back(x);
    // The list is already ascending, and the stable sort keeps that order among equal counts.
    if (perFrequenza)
        std::stable_sort(numeri.begin(), numeri.end(), [&](int a, int b) {
            return r.Frequenze[static_cast<std::size_t>(a)] > r.Frequenze[static_cast<std::size_t>(b)];
        });
    return numeri;
}

} // namespace stats

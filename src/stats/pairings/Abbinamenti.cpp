/*
 * Counts how often each number came out beside a chosen one, then turns the counts into sorted
 * lists. CalcolaAbbinamenti makes the single pass over the archive and fills the frequencies;
 * ListaAbbinamenti only reads them, so one result serves all four classes. The number and filter
 * given to the second step have to match those of the count, or the list mixes two searches.
 */
#include "common/SoloCalcolo.h"
#include "stats/pairings/Abbinamenti.h"

#include "common/GruppiNumeri.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace stats {

RisultatoAbbinamenti CalcolaAbbinamenti(std::span<const common::RecordEstrazione> archivio,
                                        const ParametriAbbinamenti& p) {
    RisultatoAbbinamenti r;
    // Cutting both ends to the archive keeps d - 1 a valid index; an end before the start leaves
    // the inner loop with nothing to do.
    const std::int32_t inizio = std::max<std::int32_t>(p.Periodo.Inizio, 1);
    const std::int32_t fine = std::min(p.Periodo.Fine, static_cast<std::int32_t>(archivio.size()));
    for (int w = 1; w <= 11; ++w) {
        if (!p.Ruote[static_cast<std::size_t>(w)]) continue;
        for (std::int32_t d = fine; d >= inizio; --d) {
            const common::RecordEstrazione& rec = archivio[static_cast<std::size_t>(d - 1)];
            if (p.Filtro.ValidaEstrazione(std::string_view(rec.Data, 8), rec.GiornoSettimana)) {
                const std::uint8_t* numeri = rec.Ruote[w - 1];
                bool caso = false, completa = true;
                for (int pos = 1; pos <= 5; ++pos) {
                    // A zero drops the whole wheel-draw even when the number was already met, so
                    // nothing is counted until all five positions are read.
                    if (numeri[pos - 1] == 0) {
                        completa = false;
                        break;
                    }
                    if (numeri[pos - 1] == p.Numero && p.Posizioni[static_cast<std::size_t>(pos)]) caso = true;
                }
                if (caso && completa) {
                    ++r.Casi;
                    for (int pos = 0; pos < 5; ++pos) {
                        const int n = numeri[pos];
                        // The chosen number passes here too, so when the filter allows it Massima
                        // is at least Casi.
                        if (n > 90 || !p.Filtro.NumeroConsentito(n)) continue;
                        r.Massima = std::max(r.Massima, ++r.Frequenza[static_cast<std::size_t>(n)]);
                    }
                }
            }
            // Casi runs on across wheels: 12 cases on the first and 6 on the second end the walk,
            // and later wheels are not visited.
            if (p.Ultime18 && r.Casi == 18) return r;
        }
    }
    return r;
}

namespace {

// The group of n in the class (the decine counted from 1); 0 for every number in Assoluto.
int Classe(ClasseAbbinamento classe, int n) {
    switch (classe) {
    case ClasseAbbinamento::Decina: return common::EtichettaDi(common::TipoGruppi::DecinaNaturale, n, 1);
    case ClasseAbbinamento::Cadenza: return common::EtichettaDi(common::TipoGruppi::Cadenza, n);
    case ClasseAbbinamento::Figura: return common::EtichettaDi(common::TipoGruppi::Figura, n);
    case ClasseAbbinamento::Assoluto: break;
    }
    return 0;
}

} // namespace

std::vector<std::pair<int, std::int32_t>> ListaAbbinamenti(const RisultatoAbbinamenti& r, ClasseAbbinamento classe,
                                                            int numero, const common::Filtro& filtro) {
    std::vector<std::pair<int, std::int32_t>> lista;
    // In Assoluto this is 0 and so is the class of every n, so the class test below lets all of
    // them through.
    const int propria = Classe(classe, numero);
    for (int n = 1; n <= 90; ++n)
        if (n != numero && filtro.NumeroConsentito(n) && Classe(classe, n) == propria)
            lista.emplace_back(n, r.Frequenza[static_cast<std::size_t>(n)]);
    // The list is built in ascending order and the sort is stable, which is what keeps equal
    // frequencies in number order.
    std::stable_sort(lista.begin(), lista.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    return lista;
}

} // namespace stats

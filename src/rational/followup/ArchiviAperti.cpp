/*
 * Hands out the indexed state of each open archive, rebuilt only when the draws no longer match
 * the state held.
 */
#include "rational/followup/ArchiviAperti.h"

#include "common/Context.h"

namespace rational::seguito {

namespace {

// The reference lets a renewed state replace the caller's static one; whoever still holds the
// earlier pointer keeps that state alive.
template <typename Record>
std::shared_ptr<const StatoArchivio> Aggiornato(std::shared_ptr<const StatoArchivio>& stato,
                                                std::span<const Record> estrazioni) {
    if (!stato || !stato->Uguale(estrazioni)) stato = std::make_shared<const StatoArchivio>(estrazioni);
    return stato;
}

} // namespace

std::shared_ptr<const StatoArchivio> ArchivioLotto() {
    static std::shared_ptr<const StatoArchivio> stato;
    return Aggiornato(stato, common::ctx().Estrazioni.Tutti());
}

std::shared_ptr<const StatoArchivio> ArchivioSuperEnalotto() {
    static std::shared_ptr<const StatoArchivio> stato;
    return Aggiornato(stato, common::ctx().SuperEnalotto.Tutti());
}

} // namespace rational::seguito

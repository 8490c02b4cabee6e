/*
 * Adapts the period printout to SuperEnalotto: the overrides pass range, filter, month and day on
 * to the Super functions and hold no data. The draw indexes count within the SuperEnalotto
 * archive, so they must not be used on the Lotto records.
 */
#include "archive/drawlists/frmStampaEstrazioniSuperEnalotto.h"

#include "common/Context.h"

namespace archive {

frmStampaEstrazioniSuperEnalotto::frmStampaEstrazioniSuperEnalotto()
    : StampaPeriodo(FormName, "Quintara - Stampa estrazioni SuperEnalotto") {
    // The base class has already built both buttons when this body runs, so they can be moved
    // here.
    cmdStampa.Move(1790, 3180);
    cmdPrintToFile.Move(3290, 3180);
}

std::int32_t frmStampaEstrazioniSuperEnalotto::PrimaEstrazione() const { return common::EstrazioneInizio1947; }

// The SuperEnalotto archive has its own count.
std::int32_t frmStampaEstrazioniSuperEnalotto::UltimaEstrazione() const { return common::ctx().NumeroEstrazioniSuper; }

std::vector<std::string> frmStampaEstrazioniSuperEnalotto::RigheStampa(std::int32_t inizio, std::int32_t fine,
                                                                      FiltroStampa filtro) {
    return RigheStampaSuper(inizio, fine, filtro);
}

// The page header carries the table heads only: no title and no filter line.
CopiaConTestata frmStampaEstrazioniSuperEnalotto::Pagine(const std::vector<std::string>& righe, const std::string&,
                                                         const std::string&) {
    return PagineSuper(righe);
}

std::vector<std::string> frmStampaEstrazioniSuperEnalotto::RigheFile(std::int32_t inizio, std::int32_t fine, int mese,
                                                                     int giorno) {
    return RigheFileSuper(inizio, fine, mese, giorno);
}

} // namespace archive

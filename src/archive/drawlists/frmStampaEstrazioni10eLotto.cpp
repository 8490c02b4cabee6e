/*
 * Supplies the 10eLotto side of the shared StampaPeriodo window: the range of draws, the rows to
 * print, the pages and the lines of the text file. Each answer comes straight from a constant, a
 * counter or a 10eLotto function, so the class keeps no data of its own.
 */
#include "archive/drawlists/frmStampaEstrazioni10eLotto.h"

#include "common/Context.h"

namespace archive {

frmStampaEstrazioni10eLotto::frmStampaEstrazioni10eLotto()
    : StampaPeriodo(FormName, "Quintara - Stampa estrazioni 10eLotto") {}

std::int32_t frmStampaEstrazioni10eLotto::PrimaEstrazione() const { return common::EstrazioneInizio1947; }

// Bounded by the Lotto count, since these draws are derived from that archive.
std::int32_t frmStampaEstrazioni10eLotto::UltimaEstrazione() const { return common::ctx().NumeroEstrazioni; }

std::vector<std::string> frmStampaEstrazioni10eLotto::RigheStampa(std::int32_t inizio, std::int32_t fine,
                                                                 FiltroStampa filtro) {
    return RigheStampa10eLotto(inizio, fine, filtro);
}

CopiaConTestata frmStampaEstrazioni10eLotto::Pagine(const std::vector<std::string>& righe, const std::string& titolo,
                                                    const std::string& sottotitolo) {
    return Pagine10eLotto(titolo, sottotitolo, righe);
}

std::vector<std::string> frmStampaEstrazioni10eLotto::RigheFile(std::int32_t inizio, std::int32_t fine, int mese,
                                                                int giorno) {
    return RigheFile10eLotto(inizio, fine, mese, giorno);
}

} // namespace archive

#pragma once
// The SuperEnalotto draws of a date range as a table (date, numbers, jolly, superstar)
// or a text file, with the filters of the 10eLotto printout.
#include "archive/drawlists/StampaPeriodo.h"

namespace archive {

class frmStampaEstrazioniSuperEnalotto : public StampaPeriodo {
public:
    static constexpr const char* FormName = "frmStampaEstrazioniSuperEnalotto";
    frmStampaEstrazioniSuperEnalotto();

protected:
    bool Super() const override { return true; }
    std::int32_t PrimaEstrazione() const override;
    std::int32_t UltimaEstrazione() const override;
    std::string NomeFile() const override { return "Archivio_Estrazioni_Superenalotto.txt"; }
    std::vector<std::string> RigheStampa(std::int32_t inizio, std::int32_t fine, FiltroStampa filtro) override;
    CopiaConTestata Pagine(const std::vector<std::string>& righe, const std::string& titolo,
                           const std::string& sottotitolo) override;
    std::vector<std::string> RigheFile(std::int32_t inizio, std::int32_t fine, int mese, int giorno) override;
};

} // namespace archive

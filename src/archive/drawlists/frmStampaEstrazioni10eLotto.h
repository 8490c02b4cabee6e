#pragma once
// The 10eLotto draws of a date range, derived from the Lotto archive, printed or written
// to a text file, optionally one month of every year or the first draw of each year on
// or after a chosen day.
#include "archive/drawlists/StampaPeriodo.h"

namespace archive {

class frmStampaEstrazioni10eLotto : public StampaPeriodo {
public:
    static constexpr const char* FormName = "frmStampaEstrazioni10eLotto";
    frmStampaEstrazioni10eLotto();

protected:
    bool Super() const override { return false; }
    std::int32_t PrimaEstrazione() const override;
    std::int32_t UltimaEstrazione() const override;
    std::string NomeFile() const override { return "Archivio_Estrazioni_10eLotto.txt"; }
    std::vector<std::string> RigheStampa(std::int32_t inizio, std::int32_t fine, FiltroStampa filtro) override;
    CopiaConTestata Pagine(const std::vector<std::string>& righe, const std::string& titolo,
                           const std::string& sottotitolo) override;
    std::vector<std::string> RigheFile(std::int32_t inizio, std::int32_t fine, int mese, int giorno) override;
};

} // namespace archive

#pragma once
// What the Aurelan window tests open their windows with: a small archive, the Lotto period and
// wheel in the settings, the pack's help file in the program folder.
#include "ArchiviProva.h"
#include "RigheStampate.h"
#include "ambata/FinestreProva.h"

#include "common/clsIni.h"
#include "quintara-demo/demo_folder.h"

namespace aurelanprova {

class Finestra : public prova::Cartella {
protected:
    void Apri(const std::vector<common::RecordEstrazione>& archivio, int fine, const std::string& ruota = "YNNNNNNNNNN") {
        Lotto(archivio);
        testsupport::WriteFile(dir / demo::kHelpFile, demo::MakeHelpFile());
        common::ScriviImpostazioni("Settings", {{"InizioRicerca", "1"}});
        common::ScriviImpostazioni("Settings", {{"FineRicerca", std::to_string(fine)}});
        common::ScriviImpostazioni("Settings", {{"Ruota", ruota}});
        finestreprova::RegistraFinestre();
    }
    // The lines of page k of the last document printed.
    std::vector<std::string> Pagina(std::size_t k = 0) const {
        return prova::RigheStampate(platform.Documents().back().Pages.at(k));
    }
    // The same without the title line, which carries the time of printing.
    std::vector<std::string> PaginaSenzaOra(std::size_t k = 0) const {
        auto righe = Pagina(k);
        if (righe.size() > 2) righe.erase(righe.begin() + 2);
        return righe;
    }
};

} // namespace aurelanprova

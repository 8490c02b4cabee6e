#pragma once
// The small archive and the setup of the sum boards' window tests: four draws of Bari and
// Cagliari in January 2021, every other wheel missing (or an archive of the test's own).
#include "ArchiviProva.h"

#include "common/ArchivioLotto.h"
#include "common/Windows.h"
#include "common/modSettaggi.h"
#include "cyclometry/Windows.h"
#include "cyclometry/sums/FinestraSomme.h"

#include <string>
#include <vector>

namespace sommeprova {

class FinestreSomme : public prova::Cartella {
protected:
    void Apri() {
        Apri({
            prova::Estrazione("05/01/2021", {{3, 40, 50, 60, 70}, {8, 41, 42, 43, 44}}),
            prova::Estrazione("07/01/2021", {{11, 12, 20, 21, 22}, {30, 31, 32, 33, 34}}),
            prova::Estrazione("09/01/2021", {{5, 6, 7, 9, 10}, {19, 29, 1, 2, 3}}),
            prova::Estrazione("12/01/2021", {{4, 7, 13, 14, 15}, {16, 17, 18, 23, 24}}),
        });
    }
    void Apri(const std::vector<common::RecordEstrazione>& archivio) {
        Lotto(archivio);
        common::CaricaNomiRuote();
        common::InizializzaPrimaEstrazioneRuote();
        common::SettaRestrizioni();
        common::RegisterCommonWindows();
        cyclometry::RegisterCyclometryWindows();
    }
    static std::vector<std::string> Lista(const cyclometry::FinestraSomme& w) {
        std::vector<std::string> l;
        for (int i = 0; i < w.lstRisultati.ListCount(); ++i) l.push_back(w.lstRisultati.List(i));
        return l;
    }
};

} // namespace sommeprova

#pragma once
// The two classic formations windows of the 10eLotto opened through the script on a
// random archive of 300 draws, the period over all of them.
#include "ArchiviProva.h"

#include "common/ArchivioLotto.h"
#include "common/Windows.h"
#include "stats/Windows.h"

#include <string>

namespace prova {

template <class Finestra>
class FinestraFormazioniProva : public Cartella {
protected:
    void SetUp() override {
        Cartella::SetUp();
        Lotto(ArchivioCasuale(300, "02/01/2018", 9));
        common::ctx().GiocoCorrente = common::Gioco10eLotto;
        common::RegisterCommonWindows();
        stats::RegisterStatsWindows();
        const std::string nome = Finestra::FormName;
        Esegui("open " + nome + "\nset " + nome + ".DTPickerDa " + common::DataEstrazione(1) + "\nset " + nome +
               ".DTPickerA " + common::DataEstrazione(300) + "\n");
    }
    Finestra& f() { return ui::form<Finestra>(); }
};

} // namespace prova

// The main window's last draw follows an update from a file as soon as the update's window
// closes, as on the screen, where the main window is active again.
#include "Programma.h"

#include "ArchiviProva.h"
#include "common/ArchivioLotto.h"
#include "common/RecordEstrazione.h"
#include "support/testsupport.h"
#include "vb/vb.h"

#include <vector>

using namespace prova;

namespace {

using UltimaEstrazione = Programma;

TEST_F(UltimaEstrazione, AnUpdateShowsItsLastDrawInTheMainWindowOnceItsWindowCloses) {
    ASSERT_EQ(Avvia(), 0);
    // The archive's last draw and the one after it, as the same seed writes them.
    const auto lotto = ArchivioCasuale(40, "03/01/2023", 7);
    testsupport::WriteFile(dir / "agg.bin", Bytes(std::vector<common::RecordEstrazione>{lotto[29], lotto[30]}));
    const std::string prima = Esegui("dump frmMain.lblUltimaEstrazione caption\n");
    const std::string dopo = Esegui("menu frmMain.mnuEstrazioniAggiorna\nanswer open " + (dir / "agg.bin").string() +
                                    "\nclick frmAggiornamenti.cmdApri\nclick frmAggiornamenti.cmdAggiorna\n"
                                    "dump frmMain.lblUltimaEstrazione caption\n");
    EXPECT_EQ(Messaggi(), std::vector<std::string>{"Aggiornamento archivi al " + common::DataEstrazione(31) +
                                                   " effettuato (1 estrazione aggiunta)"});
    EXPECT_NE(prima.find(" del " + common::DataEstrazione(30)), std::string::npos) << prima;
    const std::string ultima = "n." + vb::Str(int(lotto[30].NumeroAnno)) + " del " + common::DataEstrazione(31) + "\n";
    EXPECT_EQ(dopo.substr(dopo.rfind("n.")), ultima) << dopo;
}

} // namespace

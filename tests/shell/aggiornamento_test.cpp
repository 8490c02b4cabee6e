// While an update downloads, the main window and the game switch wait for it.
#include "Programma.h"

#include "common/Context.h"
#include "common/clsIni.h"
#include "support/HttpServer.h"

using namespace prova;

namespace {

class Aggiornamento : public Programma {};

TEST_F(Aggiornamento, GameSwitchAndMainCloseRefusedDuringADownload) {
    ASSERT_EQ(Avvia(), 0);
    testsupport::HttpServer server;
    // Part of the file, then a wait: the user acts meanwhile.
    server.Servi("AggiornamentoQnt.bin", testsupport::HttpServer::Risposta{200, std::string(660, 'x'), 66, 800});
    common::ScriviIni("", "Options", "Url", server.Base());
    std::string out = Esegui(R"(open frmAggiornaInternet
during-yield game SuperEnalotto
click frmAggiornaInternet.cmdScarica
during-yield close frmMain
click frmAggiornaInternet.cmdScarica
status
dump frmMain.cboGioco
)");
    EXPECT_EQ(common::ctx().GiocoCorrente, common::GiocoLotto);
    EXPECT_NE(out.find("running"), std::string::npos) << out;
    EXPECT_NE(out.find(">Gioco del lotto"), std::string::npos) << out;
    EXPECT_EQ(common::ctx().ArchivioInAggiornamento, 0);
    // Once the run is over the switch works again.
    Esegui("game SuperEnalotto\n");
    EXPECT_EQ(common::ctx().GiocoCorrente, common::GiocoSuperEnalotto);
}

} // namespace

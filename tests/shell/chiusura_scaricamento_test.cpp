// The program closed from its main window while an update downloads: the download is
// cancelled, the update window goes and then the program ends, nothing written.
#include "Programma.h"

#include "common/clsIni.h"
#include "support/HttpServer.h"
#include "support/testsupport.h"
#include "ui/App.h"

#include <chrono>

using namespace prova;

namespace {

using ChiusuraScaricamento = Programma;

TEST_F(ChiusuraScaricamento, ClosingTheMainWindowCancelsTheDownloadThenEnds) {
    testsupport::HttpServer server;
    // Part of the notice, then a wait far longer than the test allows.
    server.Servi("Downloads/Messaggio.txt", testsupport::HttpServer::Risposta{200, std::string(500, 'x'), 10, 3000});
    ASSERT_EQ(Avvia(), 0);
    common::ScriviImpostazioni("Options", {{"Url", server.Base()}});
    std::string archivio = testsupport::ReadFile(dir / "Archivi/Estrazioni.ind");
    auto inizio = std::chrono::steady_clock::now();
    Esegui("open frmAggiornaInternet\nduring-yield close frmMain\nclick frmAggiornaInternet.cmdScarica\n");
    EXPECT_LT(std::chrono::steady_clock::now() - inizio, std::chrono::milliseconds(2500));
    EXPECT_EQ(ui::app().FindLoaded("frmAggiornaInternet"), nullptr);
    EXPECT_EQ(ui::app().FindLoaded("frmMain"), nullptr);
    EXPECT_EQ(testsupport::ReadFile(dir / "Archivi/Estrazioni.ind"), archivio);
}

} // namespace

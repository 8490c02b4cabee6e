// The updates over the internet, driven as the scenario runner drives them, against a
// server on 127.0.0.1 started by the test.
#include "ArchiviProva.h"

#include "archive/Windows.h"
#include "archive/maintenance/frmAggiornaInternet.h"
#include "archive/maintenance/frmAggiornaSuperInternet.h"
#include "common/Windows.h"
#include "common/clsIni.h"
#include "script/Runner.h"
#include "shell/Windows.h"
#include "support/HttpServer.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>

using testsupport::HttpServer;
using testsupport::ReadFile;
using testsupport::WriteFile;

namespace {

class AggiornaInternet : public prova::Cartella {
protected:
    void SetUp() override {
        prova::Cartella::SetUp();
        common::RegisterCommonWindows();
        shell::RegisterShellWindows();
        archive::RegisterArchiveWindows();
        Lotto({prova::Estrazione("02/04/2024", {}, 40), prova::Estrazione("04/04/2024", {}, 41)});
        SuperEnalotto({prova::Super("02/04/2024", {1, 2, 3, 4, 5, 6}, 7, 8, 40)});
        common::ScriviImpostazioni("Options", {{"Url", server.Base()}});
        common::ScriviImpostazioni("Options", {{"Versione", "110"}});
        // Each transfer gives up quickly: the stalled-server cases stay short.
        auto& lotto = ui::form<archive::frmAggiornaInternet>();
        lotto.TempoConnessioneMs = 2000;
        lotto.TempoInattivitaMs = 300;
        ui::form<archive::frmAggiornaSuperInternet>().TempoInattivitaMs = 300;
    }
    std::string Esegui(const std::string& testo) {
        platform.ClearEvents();
        script::Runner runner(platform, dir.path());
        std::istringstream in(testo);
        std::ostringstream out;
        EXPECT_EQ(runner.Run(in, out), 0) << out.str();
        return out.str();
    }
    std::string Archivio() { return ReadFile(dir / "Archivi/Estrazioni.ind"); }

    HttpServer server;
    // Draws of 4 April and 14 July: their dates hold the bytes "404" and "407"-like runs.
    std::string aggiornamento = prova::Bytes(std::vector{prova::Estrazione("04/04/2024", {{4, 14, 24, 40, 44}}, 41),
                                                  prova::Estrazione("14/07/2024", {{40, 4, 7, 70, 74}}, 42),
                                                  prova::Estrazione("24/07/2024", {{1, 2, 3, 4, 5}}, 43)});
};

TEST_F(AggiornaInternet, NoticesThenTheUpdateThenNothingNew) {
    server.Servi("Downloads/Messaggio.txt", "&$$ Archivi aggiornati ogni sera");
    server.Servi("Downloads/Versione.txt", "\r\nVersione 111 del 2024");
    server.Servi("AggiornamentoQnt.bin", aggiornamento);
    std::string out = Esegui(R"(open frmAggiornaInternet
modal frmMessaggi: dump frmMessaggi.Label1 caption
modal frmAvviso: echo avviso
click frmAggiornaInternet.cmdScarica
dump messages
)");
    EXPECT_EQ(out.rfind("Archivi aggiornati ogni sera\navviso\n", 0), 0u) << out;
    EXPECT_NE(out.find("\"Aggiornamento archivi al 24/07/2024 effettuato (2 estrazioni aggiunte)\" \"64\""),
              std::string::npos)
        << out;
    EXPECT_EQ(Archivio().size(), 4u * 66);
    EXPECT_EQ(ReadFile(dir / "Archivi/AggiornamentoQnt.bin"), aggiornamento);
    EXPECT_EQ(common::ctx().NumeroEstrazioni, 4);

    // The same file again, with no notices on the site: nothing to do, nothing written.
    server.Servi("Downloads/Messaggio.txt", HttpServer::Risposta{404, "<html>404</html>"});
    server.Servi("Downloads/Versione.txt", "\r\nVersione 110");
    out = Esegui("open frmAggiornaInternet\nclick frmAggiornaInternet.cmdScarica\ndump messages\n");
    EXPECT_EQ(out, "MsgBox \"Per il momento non ci sono aggiornamenti utili\" \"0\" \"Quintara11\" -> 1\n");
    EXPECT_EQ(Archivio().size(), 4u * 66);
}

// The notice compares the number made of every figure of the text, in order, with the one stored.
TEST_F(AggiornaInternet, TheVersionNoticeReadsEveryFigureOfTheText) {
    server.Servi("Downloads/Messaggio.txt", HttpServer::Risposta{404, "<html>404</html>"});
    server.Servi("AggiornamentoQnt.bin", HttpServer::Risposta{404, "<html>404</html>"});
    struct Caso {
        const char* testo;
        bool avviso;
    } casi[] = {
        {"\r\nVersione 1.1.0", false},
        {"\r\nVersione 1.1.1", true},
        {"\r\nRel. 1 - Versione 10", false}, // figures before the word count too
        {"\r\nVersione 110", false},
        {"\r\nVersione 111", true},
        {"Versione 111", false}, // the first byte is not read: no word, no notice
    };
    for (const auto& c : casi) {
        server.Servi("Downloads/Versione.txt", c.testo);
        std::string out = Esegui("open frmAggiornaInternet\nmodal frmAvviso: echo avviso\n"
                                 "click frmAggiornaInternet.cmdScarica\n");
        EXPECT_EQ(out.rfind("avviso\n", 0) == 0, c.avviso) << c.testo << "\n" << out;
    }
}

TEST_F(AggiornaInternet, ADownloadWithABadDrawIsRefusedWhole) {
    server.Servi("Downloads/Messaggio.txt", HttpServer::Risposta{404, "<html>404</html>"});
    server.Servi("Downloads/Versione.txt", "\r\nVersione 110");
    std::string guasto = aggiornamento;
    guasto[2 * 66 + 2] = 0; // the third draw's number within its year
    server.Servi("AggiornamentoQnt.bin", guasto);
    std::string archivio = Archivio();
    std::string out = Esegui("open frmAggiornaInternet\nclick frmAggiornaInternet.cmdScarica\ndump messages\n");
    EXPECT_NE(out.find("\"Il file di aggiornamento contiene un'estrazione non valida (record 3: numero "
                       "dell'estrazione 0) - Aggiornamento impossibile\" \"16\""),
              std::string::npos)
        << out;
    EXPECT_EQ(Archivio(), archivio);
}

TEST_F(AggiornaInternet, FailedDownloadsKeepArchiveAndSavedFile) {
    WriteFile(dir / "Archivi/AggiornamentoQnt.bin", "precedente");
    std::string archivio = Archivio();
    struct Caso {
        const char* nome;
        HttpServer::Risposta risposta;
        const char* messaggio;
    } casi[] = {
        {"404", {404, "<html>Not found</html>"}, "File non trovato sul server - Verificare l'indirizzo internet"},
        {"407", {407, "<html>Proxy</html>"}, "Il server proxy richiede l'autenticazione - Aggiornamento impossibile"},
        {"truncated", {200, aggiornamento, 100},
         "Errore di connessione: il trasferimento si è interrotto prima della fine del file dopo il passaggio"},
        // In the program's words only, the library's English left out.
        {"stalled", {200, aggiornamento, 70, 3000}, "Errore di connessione: il server non risponde o trasmette troppo "
                                                    "lentamente dopo il passaggio"},
        // A steady trickle far below the floor rate is as good as a stall.
        {"trickle", {200, std::string(5000, 'x'), 10, 0, 100}, "Errore di connessione: il server non risponde"},
        // Named by the address it came from (it is never saved), with the record and why.
        {"partial record", {200, aggiornamento.substr(0, 100)},
         "/AggiornamentoQnt.bin corrotto o mancante !\r\n(record 2: record incompleto (34 byte su 66))"},
        {"html page", {200, std::string(200, 'h')},
         "corrotto o mancante !\r\n(lunghezza di 200 byte, non multipla dei 66 byte di un record)"},
        {"server error", {500, "oops"}, "Errore n. 500 "},
        // Whole records, one of them a bad draw: refused, and the good copy stays.
        {"bad draw", {200, aggiornamento.substr(0, 66) + std::string(66, '\x01')},
         "AggiornamentoQnt.bin corrotto o mancante !\r\n(record 2: data non valida)"},
        {"invalid draw", {200, [&] {
             std::string b = aggiornamento;
             b[2 * 66 + 2] = 0;
             return b;
         }()},
         "estrazione non valida (record 3"},
    };
    for (const auto& c : casi) {
        server.Servi("AggiornamentoQnt.bin", c.risposta);
        std::string out = Esegui("open frmAggiornaInternet\nclick frmAggiornaInternet.cmdScarica\ndump messages\n"
                                 "dump frmAggiornaInternet.cmdScarica enabled\n");
        EXPECT_NE(out.find(c.messaggio), std::string::npos) << c.nome << "\n" << out;
        EXPECT_EQ(out.substr(out.size() - 5), "True\n") << c.nome;
        EXPECT_EQ(Archivio(), archivio) << c.nome;
        EXPECT_EQ(ReadFile(dir / "Archivi/AggiornamentoQnt.bin"), "precedente") << c.nome;
    }
    // A host that does not exist: the program's words, with the server's name.
    common::ScriviImpostazioni("Options", {{"Url", "http://quintara-aggiornamenti.invalid/"}});
    std::string fuori = Esegui("click frmAggiornaInternet.cmdScarica\ndump messages\n");
    EXPECT_NE(fuori.find("MsgBox \"Errore di connessione: server non trovato (quintara-aggiornamenti.invalid) "
                         "dopo il passaggio n. 17"),
              std::string::npos)
        << fuori;
    common::ScriviImpostazioni("Options", {{"Url", server.Base()}});
    // A connection error belongs to its run: the next run updates.
    server.Servi("AggiornamentoQnt.bin", aggiornamento);
    std::string out = Esegui("click frmAggiornaInternet.cmdScarica\ndump messages\n");
    EXPECT_NE(out.find("effettuato (2 estrazioni aggiunte)"), std::string::npos) << out;
}

// The status line follows each transfer: looking up the server, its address found,
// connecting, connected, then the file arriving.
TEST_F(AggiornaInternet, TheStatusLineShowsEachStateOfTheTransfer) {
    server.Servi("AggiornamentoQnt.bin", HttpServer::Risposta{200, aggiornamento, 3 * 66 - 1, 0, 1});
    struct Registro {
        bool attivo = true;
        std::vector<std::string> stati;
    };
    auto registro = std::make_shared<Registro>();
    // At every yield: the status line read, and the reading queued for the next one.
    auto ascolta = std::make_shared<std::function<void()>>();
    *ascolta = [this, registro, stesso = std::weak_ptr(ascolta)] {
        if (!registro->attivo) return;
        const std::string testo = ui::form<archive::frmAggiornaInternet>().lblStatus.Caption();
        if (registro->stati.empty() || registro->stati.back() != testo) registro->stati.push_back(testo);
        platform.DuringYield([ascolta = stesso.lock()] { (*ascolta)(); });
    };
    platform.DuringYield([ascolta] { (*ascolta)(); });
    Esegui("open frmAggiornaInternet\nclick frmAggiornaInternet.cmdScarica\n");
    registro->attivo = false;
    const auto& v = registro->stati;
    // The last transfer, the update file's, from its first state.
    const auto inizio = std::find(v.rbegin(), v.rend(), "Ricerca IP...");
    ASSERT_NE(inizio, v.rend()) << testing::PrintToString(v);
    EXPECT_EQ(std::vector<std::string>(inizio.base() - 1, v.end()),
              (std::vector<std::string>{"Ricerca IP...", "IP trovato...", "Connessione...", "Connesso...",
                                        "Scarico il file..."}))
        << testing::PrintToString(v);
    EXPECT_EQ(common::ctx().NumeroEstrazioni, 4);
}

// The download checked but not kept in \Archivi (the file's place is taken by a folder):
// the open step's error, and nothing appended.
TEST_F(AggiornaInternet, ADownloadThatCannotBeKeptIsTheOpenStepsError) {
    std::filesystem::create_directories(dir / "Archivi/AggiornamentoQnt.bin/cartella");
    const std::string archivio = Archivio();
    server.Servi("AggiornamentoQnt.bin", aggiornamento);
    std::string out = Esegui("open frmAggiornaInternet\nclick frmAggiornaInternet.cmdScarica\ndump messages\n"
                             "dump frmAggiornaInternet.lblStatus caption\n");
    EXPECT_EQ(out, "MsgBox \"Errore di apertura file. Se il file è stato scaricato da internet, provare a scaricarlo di "
                   "nuovo\" \"0\" \"Quintara11\" -> 1\nErrore di apertura file !\n");
    EXPECT_EQ(Archivio(), archivio);
    EXPECT_TRUE(std::filesystem::is_directory(dir / "Archivi/AggiornamentoQnt.bin"));
    // The next run, with the place free, updates.
    std::filesystem::remove_all(dir / "Archivi/AggiornamentoQnt.bin");
    out = Esegui("click frmAggiornaInternet.cmdScarica\ndump messages\n");
    EXPECT_NE(out.find("effettuato (2 estrazioni aggiunte)"), std::string::npos) << out;
}

// The notices, the version and the file share one deadline: three transfers each well
// within it, slow enough together to pass it, end the update at the third.
TEST_F(AggiornaInternet, OneDeadlineCoversTheWholeUpdate) {
    auto lento = [](std::string corpo) { return HttpServer::Risposta{200, corpo, static_cast<long>(corpo.size()) - 2, 0, 300}; };
    server.Servi("Downloads/Messaggio.txt", lento("&$$ avviso"));
    server.Servi("Downloads/Versione.txt", lento("\r\nVersione 110"));
    server.Servi("AggiornamentoQnt.bin", lento(aggiornamento));
    auto& f = ui::form<archive::frmAggiornaInternet>();
    f.TempoInattivitaMs = 30000;
    f.TempoTotaleMs = 1000;
    std::string archivio = Archivio();
    std::string out = Esegui("open frmAggiornaInternet\nmodal frmMessaggi: close frmMessaggi\n"
                             "click frmAggiornaInternet.cmdScarica\ndump messages\n");
    EXPECT_NE(out.find("MsgBox \"Errore di connessione: il server non risponde o trasmette troppo lentamente"),
              std::string::npos)
        << out;
    EXPECT_EQ(Archivio(), archivio);
}

// A close during a download (the close box, Esci, the program's end) cancels the
// transfer and then closes the window; Annulla cancels and the window stays.
TEST_F(AggiornaInternet, CloseOrCancelDuringTheDownloadStopsItAndChangesNothing) {
    WriteFile(dir / "Archivi/AggiornamentoSuperEnalotto.bin", "precedente");
    std::string super = ReadFile(dir / "Archivi/SuperEnalotto.ind");
    std::string nuovi = prova::Bytes(std::vector{prova::Super("02/04/2024", {1, 2, 3, 4, 5, 6}, 7, 8, 40),
                                          prova::Super("04/04/2024", {11, 12, 13, 14, 15, 16}, 17, 0, 41)});
    // The server sends part of the file, then waits far longer than any test: each close
    // must end the run at once.
    for (const char* chiusura : {"close frmAggiornaSuperInternet", "click frmAggiornaSuperInternet.cmdEsci"}) {
        SCOPED_TRACE(chiusura);
        server.Servi("AggiornamentoSuperEnalotto.bin", HttpServer::Risposta{200, nuovi, 20, 3000});
        ui::form<archive::frmAggiornaSuperInternet>().TempoInattivitaMs = 30000;
        auto inizio = std::chrono::steady_clock::now();
        std::string out = Esegui("open frmAggiornaSuperInternet\nduring-yield " + std::string(chiusura) +
                                 "\nclick frmAggiornaSuperInternet.cmdScarica\ndump forms\ndump messages\n");
        EXPECT_LT(std::chrono::steady_clock::now() - inizio, std::chrono::seconds(10));
        EXPECT_EQ(out.find("frmAggiornaSuperInternet shown"), std::string::npos) << out;
        EXPECT_EQ(out.find("MsgBox"), std::string::npos) << out;
        EXPECT_FALSE(ui::app().FindLoaded("frmAggiornaSuperInternet"));
        EXPECT_EQ(common::ctx().ArchivioInAggiornamento, 0);
        EXPECT_EQ(ReadFile(dir / "Archivi/SuperEnalotto.ind"), super);
        EXPECT_EQ(ReadFile(dir / "Archivi/AggiornamentoSuperEnalotto.bin"), "precedente");
    }
    std::string out;
    server.Servi("AggiornamentoSuperEnalotto.bin", HttpServer::Risposta{200, nuovi, 20, 2000});
    // Meanwhile the main window's close and the game switch see an archive being updated.
    int inAggiornamento = 0, inCorso = 0;
    platform.DuringYield([&] {
        inAggiornamento = common::ctx().ArchivioInAggiornamento;
        inCorso = common::ctx().ElaborazioneInCorso();
    });
    out = Esegui(R"(open frmAggiornaSuperInternet
during-yield click frmAggiornaSuperInternet.cmdAnnulla
click frmAggiornaSuperInternet.cmdScarica
dump frmAggiornaSuperInternet.lblStatus caption
dump messages
)");
    EXPECT_EQ(out, "Azione annullata\n");
    EXPECT_EQ(inAggiornamento, 1);
    EXPECT_EQ(inCorso, 1);
    EXPECT_EQ(common::ctx().ArchivioInAggiornamento, 0);
    EXPECT_EQ(ReadFile(dir / "Archivi/SuperEnalotto.ind"), super);
    EXPECT_EQ(ReadFile(dir / "Archivi/AggiornamentoSuperEnalotto.bin"), "precedente");

    // The whole file: the question first; No writes nothing, Yes appends.
    server.Servi("AggiornamentoSuperEnalotto.bin", nuovi);
    out = Esegui("answer msgbox no\nclick frmAggiornaSuperInternet.cmdScarica\ndump messages\n");
    EXPECT_NE(out.find("E' disponibile l'aggiornamento estrazioni SuperEnalotto al 04/04/2024. Confermi "
                       "allineamento archivio locale ?\" \"324\" \"Aggiornamento estrazioni\" -> 7"),
              std::string::npos)
        << out;
    EXPECT_EQ(ReadFile(dir / "Archivi/SuperEnalotto.ind"), super);
    out = Esegui("answer msgbox yes\nclick frmAggiornaSuperInternet.cmdScarica\ndump messages\n");
    EXPECT_NE(out.find("Aggiornamento archivi SuperEnalotto al 04/04/2024 effettuato (1 estrazione aggiunta)"),
              std::string::npos)
        << out;
    EXPECT_EQ(common::ctx().NumeroEstrazioniSuper, 2);
    EXPECT_EQ(ReadFile(dir / "Archivi/SuperEnalotto.ind"), super + nuovi.substr(20));
}

} // namespace

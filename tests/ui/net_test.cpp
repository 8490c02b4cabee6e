// Downloads judged by what the server answered, against a real server on 127.0.0.1.
#include "support/HttpServer.h"
#include "ui/Net.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace {

using testsupport::HttpServer;
using ui::net::Esito;

ui::net::Risposta Scarica(const std::string& url, long inattivitaMs = 2000, std::size_t massimo = 1 << 20) {
    ui::net::Richiesta r;
    r.url = url;
    r.connessioneMs = 2000;
    r.inattivitaMs = inattivitaMs;
    r.massimo = massimo;
    return ui::net::Scarica(r);
}

TEST(Net, StatusBodyAndFailures) {
    HttpServer server;
    // Binary data holding "404" and "HTML" is data like any other.
    std::string dati("x404HTML\0\xff" "407", 12);
    server.Servi("dati.bin", dati);
    server.Servi("proxy", HttpServer::Risposta{407, "<html>auth</html>"});
    server.Servi("tronco", HttpServer::Risposta{200, std::string(5000, 'a'), 1000});
    server.Servi("grande", std::string(4000, 'b'));

    auto ok = Scarica(server.Base() + "dati.bin");
    EXPECT_TRUE(ok.Riuscita());
    EXPECT_EQ(ok.status, 200);
    EXPECT_EQ(ok.corpo, dati);

    auto manca = Scarica(server.Base() + "manca.bin");
    EXPECT_EQ(manca.esito, Esito::Completo);
    EXPECT_EQ(manca.status, 404);
    EXPECT_FALSE(manca.Riuscita());
    EXPECT_EQ(Scarica(server.Base() + "proxy").status, 407);

    auto tronco = Scarica(server.Base() + "tronco");
    EXPECT_EQ(tronco.esito, Esito::Errore);
    EXPECT_FALSE(tronco.Riuscita());
    EXPECT_TRUE(tronco.corpo.empty());

    EXPECT_EQ(Scarica(server.Base() + "grande", 2000, 1000).esito, Esito::TroppoGrande);
    EXPECT_EQ(Scarica("file:///etc/passwd").esito, Esito::Errore);
}

TEST(Net, TheCallbackHearsEachStateOfTheTransferInOrder) {
    HttpServer server;
    server.Servi("dati.bin", std::string(4000, 'd'));
    ui::net::Richiesta r;
    r.url = server.Base() + "dati.bin";
    std::vector<ui::net::Stato> stati;
    r.avanzamento = [&](ui::net::Stato stato, std::size_t) {
        if (stati.empty() || stati.back() != stato) stati.push_back(stato);
        return true;
    };
    ASSERT_TRUE(ui::net::Scarica(r).Riuscita());
    using S = ui::net::Stato;
    ASSERT_GE(stati.size(), 4u);
    EXPECT_EQ(std::vector<S>(stati.begin(), stati.begin() + 4),
              (std::vector<S>{S::RicercaServer, S::ServerTrovato, S::Connessione, S::Connesso}));
    EXPECT_TRUE(std::is_sorted(stati.begin(), stati.end())) << "no state comes back";

    // A no from the callback in any of them stops the transfer there.
    for (S fermo : {S::RicercaServer, S::ServerTrovato, S::Connessione, S::Connesso}) {
        r.avanzamento = [fermo](S stato, std::size_t) { return stato != fermo; };
        EXPECT_EQ(ui::net::Scarica(r).esito, Esito::Annullato) << static_cast<int>(fermo);
    }
    r.avanzamento = [](S stato, std::size_t) -> bool {
        if (stato == S::Connesso) throw std::runtime_error("dal ciclo dei messaggi");
        return true;
    };
    EXPECT_THROW(ui::net::Scarica(r), std::runtime_error);
}

TEST(Net, StalledServerTimesOutAndProgressCancels) {
    HttpServer server;
    server.Servi("stallo", HttpServer::Risposta{200, std::string(3000, 'c'), 100, 5000});
    auto t0 = std::chrono::steady_clock::now();
    auto stallo = Scarica(server.Base() + "stallo", 300);
    EXPECT_EQ(stallo.esito, Esito::Scaduto);
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(3));

    ui::net::Richiesta r;
    r.url = server.Base() + "stallo";
    int chiamate = 0;
    r.avanzamento = [&](ui::net::Stato, std::size_t) { return ++chiamate < 3; };
    EXPECT_EQ(ui::net::Scarica(r).esito, Esito::Annullato);
    // An error of the callback (the message loop runs in it) stops the transfer and comes
    // out of Scarica, the transfer's resources freed (the leak checker watches).
    r.avanzamento = [](ui::net::Stato, std::size_t) -> bool { throw std::runtime_error("dal ciclo dei messaggi"); };
    EXPECT_THROW(ui::net::Scarica(r), std::runtime_error);

    // Nothing listens on a closed port: a connection error, no status.
    int porta;
    {
        HttpServer chiuso;
        porta = std::stoi(chiuso.Base().substr(17));
    }
    auto rifiutata = Scarica("http://127.0.0.1:" + std::to_string(porta) + "/x");
    EXPECT_EQ(rifiutata.esito, Esito::Errore);
    EXPECT_EQ(rifiutata.status, 0);
}

TEST(Net, TricklingServerIsCutByTheDeadlineOrTheRateFloor) {
    // A byte every half second never looks idle, yet would take days for the declared length.
    struct Caso {
        const char* nome;
        long totaleMs, inattivitaMs;
    } casi[] = {
        {"deadline", 1000, 5000},
        {"rate floor", 60000, 1000},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        // A server each: one that serves a client at a time trickles on for a while to a client gone.
        HttpServer server;
        server.Servi("goccia", HttpServer::Risposta{200, std::string(100000, 'd'), 1, 0, 500});
        server.Servi("normale", std::string(50000, 'e'));
        ui::net::Richiesta r;
        r.connessioneMs = 2000;
        r.totaleMs = c.totaleMs;
        r.inattivitaMs = c.inattivitaMs;
        // The same limits leave a normal download alone.
        r.url = server.Base() + "normale";
        auto normale = ui::net::Scarica(r);
        EXPECT_TRUE(normale.Riuscita()) << normale.messaggio;
        EXPECT_EQ(normale.corpo.size(), 50000u);

        r.url = server.Base() + "goccia";
        auto t0 = std::chrono::steady_clock::now();
        auto lenta = ui::net::Scarica(r);
        EXPECT_EQ(lenta.esito, Esito::Scaduto);
        EXPECT_FALSE(lenta.messaggio.empty());
        EXPECT_TRUE(lenta.corpo.empty());
        // Uncut, the trickle would last 50,000 s: any bound far below that proves the cut.
        EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(60));
    }
}

TEST(Net, FailuresAreDescribedInItalianWithTheServerNamed) {
    using ui::net::Esito;
    struct Caso {
        Esito esito;
        int codice;
        std::string atteso;
    } casi[] = {
        {Esito::Errore, 6, "server non trovato (www.esempio.it)"},            // could not resolve host
        {Esito::Errore, 7, "impossibile collegarsi al server (www.esempio.it)"}, // could not connect
        {Esito::Errore, 18, "il trasferimento si è interrotto prima della fine del file"},
        {Esito::Errore, 60, "il certificato del server non è valido (www.esempio.it)"},
        {Esito::Errore, 47, "troppi reindirizzamenti dal server"},
        {Esito::Errore, 9999, "trasferimento non riuscito (errore 9999)"},
        {Esito::Scaduto, 28, "il server non risponde o trasmette troppo lentamente"},
        {Esito::Annullato, 42, "trasferimento annullato"},
    };
    for (const Caso& c : casi) {
        ui::net::Risposta r;
        r.esito = c.esito;
        r.codice = c.codice;
        r.messaggio = "Could not resolve host: www.esempio.it";
        r.server = "www.esempio.it";
        EXPECT_EQ(r.Descrizione(), c.atteso) << c.codice;
    }
    // The server of an address, as a failed transfer names it.
    ui::net::Richiesta richiesta;
    richiesta.url = "http://utente@quintara-prova.invalid:8080/percorso?x=1";
    richiesta.connessioneMs = 2000;
    EXPECT_EQ(ui::net::Scarica(richiesta).server, "quintara-prova.invalid");
}

} // namespace

#pragma once
#include "ui/SoloFinestre.h"
// HTTP downloads for the update windows: one whole resource fetched as bytes on the
// window thread. The caller's progress callback runs while the transfer waits, so it
// can let the message loop run and cancel the transfer. Works the same with or
// without a screen: tests point it at a server on 127.0.0.1.
#include <cstddef>
#include <functional>
#include <string>

namespace ui::net {

// What the transfer is doing, as the progress callback is told, in the order they come:
// the callback hears each new one at once, then the current one again while it lasts.
enum class Stato {
    RicercaServer, // resolving the host's name
    ServerTrovato, // the name gave an address
    Connessione,   // connecting to it
    Connesso,      // connected: the request goes out
    Ricezione,     // bytes of the response are arriving
};

struct Richiesta {
    std::string url;
    long connessioneMs = 15000;        // time allowed to connect
    long inattivitaMs = 30000;         // longest wait with no byte received
    long totaleMs = 120000;            // the whole transfer, however steadily bytes arrive
    // Slower than this over the idle window is as good as idle: a server trickling a byte
    // now and then would otherwise hold the transfer until the deadline.
    long minimoBytesAlSecondo = 256;
    std::size_t massimo = 16u << 20;   // larger bodies are refused
    // Called often while the transfer runs; returning false cancels it.
    std::function<bool(Stato stato, std::size_t ricevuti)> avanzamento;
};

enum class Esito {
    Completo,    // the whole body arrived; see status for what the server answered
    Annullato,   // the progress callback asked to stop
    Scaduto,     // no connection, no byte, too slow or past the deadline
    TroppoGrande,
    Errore,      // connection refused, truncated body, bad address...
};

struct Risposta {
    Esito esito = Esito::Errore;
    long status = 0;     // the HTTP status, 0 when none arrived
    std::string corpo;   // the body: complete only when esito is Completo
    std::string messaggio; // the transfer library's description of a failure (English, for logs)
    int codice = 0;        // the transfer library's code of a failure, 0 when none
    std::string server;    // the host of the address asked for

    bool Riuscita() const { return esito == Esito::Completo && status >= 200 && status < 300; }
    // What went wrong in the program's words, with the server named where it helps:
    // "server non trovato (www.esempio.it)"; a failure the program has no words for gives
    // the library's code number, never its English text.
    std::string Descrizione() const;
};

// Fetches the address; only http and https addresses are accepted.
Risposta Scarica(const Richiesta& richiesta);

} // namespace ui::net

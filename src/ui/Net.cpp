/*
 * Fetches one HTTP resource with libcurl, blocking the caller until it ends. Scarica puts a
 * Trasferimento on its stack and hands its address to the library's callbacks, which collect the
 * body, move the state forward and call the caller's progress function. A callback that wants to
 * stop sets a flag there and returns a failure value; once the library has returned, Scarica reads
 * the flags to choose the outcome. Descrizione later turns that outcome into Italian text.
 */
#include "ui/Net.h"

#include <algorithm>
#include <chrono>
#include <curl/curl.h>
#include <exception>
#include <mutex>

namespace ui::net {

namespace {

using Orologio = std::chrono::steady_clock;

// State shared by the callbacks of one transfer. The flags record why a callback stopped it, which
// the library's own return code does not tell apart.
struct Trasferimento {
    const Richiesta* richiesta = nullptr;
    std::string corpo;
    bool troppoGrande = false;
    bool annullato = false;
    bool scaduto = false;
    Orologio::time_point ultimoByte;
    std::size_t visti = 0;
    Stato stato = Stato::RicercaServer;
    bool annunciato = false; // the callback has heard the first state
    // An exception of the progress callback (the message loop runs inside it) must not
    // cross the library's C frames: it stops the transfer and is thrown again after it.
    std::exception_ptr eccezione;
};

// Checks before appending, so the body stays within massimo even when the server declared no
// length. Returning fewer bytes than offered makes the library fail with a write error;
// troppoGrande keeps the true reason.
size_t Scrivi(char* dati, size_t size, size_t n, void* userp) {
    auto* t = static_cast<Trasferimento*>(userp);
    std::size_t quanti = size * n;
    if (t->corpo.size() + quanti > t->richiesta->massimo) {
        t->troppoGrande = true;
        return 0; // stops the transfer
    }
    t->corpo.append(dati, quanti);
    return quanti;
}

// The transfer has reached stato: the callback hears it when it is new. False cancels.
bool Passa(Trasferimento* t, Stato stato) {
    // States only move forward: a redirect or a second address connects again, and its earlier
    // states are not told twice. annunciato lets the first call through, since RicercaServer is
    // already the initial value.
    if (t->annunciato && stato <= t->stato) return true;
    t->annunciato = true;
    t->stato = std::max(t->stato, stato);
    const auto& cb = t->richiesta->avanzamento;
    if (cb && !cb(t->stato, t->corpo.size())) {
        t->annullato = true;
        return false;
    }
    return true;
}

// The library's callbacks run inside its C frames: an exception of the progress callback
// is kept and thrown again after the transfer, and the transfer stops.
template <class F>
bool Protetto(Trasferimento* t, F&& f) {
    try {
        return f();
    } catch (...) {
        t->eccezione = std::current_exception();
        return false;
    }
}

// Called once the socket to the resolved address exists, before it connects.
int Presa(void* userp, curl_socket_t, curlsocktype tipo) {
    auto* t = static_cast<Trasferimento*>(userp);
    if (tipo != CURLSOCKTYPE_IPCXN) return CURL_SOCKOPT_OK;
    // The library gives one signal for two states, so both are told here, in order; a cancel at
    // the first skips the second.
    const bool avanti =
        Protetto(t, [t] { return Passa(t, Stato::ServerTrovato) && Passa(t, Stato::Connessione); });
    return avanti ? CURL_SOCKOPT_OK : CURL_SOCKOPT_ERROR;
}

// Called once connected, before the request is sent.
int Collegato(void* userp, char*, char*, int, int) {
    auto* t = static_cast<Trasferimento*>(userp);
    return Protetto(t, [t] { return Passa(t, Stato::Connesso); }) ? CURL_PREREQFUNC_OK : CURL_PREREQFUNC_ABORT;
}

int Controlla(Trasferimento* t) {
    auto adesso = Orologio::now();
    // Growth of the body since the last call stands for a byte received; the time noted is that of
    // this call, not of the arrival.
    if (t->corpo.size() != t->visti) {
        t->visti = t->corpo.size();
        t->ultimoByte = adesso;
    }
    // The idle limit counts from the last byte received, in milliseconds: the library's own
    // low-speed limit only counts whole seconds.
    if (!t->corpo.empty() &&
        adesso - t->ultimoByte > std::chrono::milliseconds(t->richiesta->inattivitaMs)) {
        t->scaduto = true;
        return 1;
    }
    // Passa already calls the progress function for the new state, so this returns rather than
    // calling it twice in one round.
    if (!t->corpo.empty() && t->stato < Stato::Ricezione) return Passa(t, Stato::Ricezione) ? 0 : 1;
    const auto& cb = t->richiesta->avanzamento;
    if (cb && !cb(t->stato, t->corpo.size())) {
        t->annullato = true;
        return 1;
    }
    return 0;
}

// The library calls this throughout the transfer, also while it waits, and a nonzero answer aborts
// it. Its byte counts are ignored: the progress function is given the size of the body collected.
int Avanzamento(void* userp, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* t = static_cast<Trasferimento*>(userp);
    try {
        return Controlla(t);
    } catch (...) {
        t->eccezione = std::current_exception();
        return 1;
    }
}

bool IndirizzoHttp(const std::string& url) {
    auto inizia = [&](const char* p) { return url.rfind(p, 0) == 0 && url.size() > std::char_traits<char>::length(p); };
    return inizia("http://") || inizia("https://");
}

// The host of an address: what follows "://" up to the port, path or query.
std::string Server(const std::string& url) {
    const auto inizio = url.find("://");
    if (inizio == std::string::npos) return "";
    std::string resto = url.substr(inizio + 3);
    // The path goes first, so an '@' or ':' inside it can't be taken for part of the host:
    // "u@host:8080/a:b" becomes "u@host:8080", then "host:8080", then "host".
    resto = resto.substr(0, resto.find_first_of("/?#"));
    if (const auto at = resto.rfind('@'); at != std::string::npos) resto = resto.substr(at + 1);
    // A bracketed IPv6 address has colons of its own, so it is cut at the bracket: "[::1]:80"
    // gives "[::1]".
    if (!resto.empty() && resto[0] == '[') return resto.substr(0, resto.find(']') + 1);
    return resto.substr(0, resto.find(':'));
}

} // namespace

Risposta Scarica(const Richiesta& richiesta) {
    static std::once_flag avvio;
    // The library's global set-up must run once per process, before the first handle is made.
    std::call_once(avvio, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    Risposta r;
    r.server = Server(richiesta.url);
    if (!IndirizzoHttp(richiesta.url)) {
        // esito stays at its default, Errore; this code leads Descrizione to "indirizzo internet
        // non valido".
        r.codice = CURLE_URL_MALFORMAT;
        r.messaggio = richiesta.url;
        return r;
    }
    CURL* curl = curl_easy_init();
    if (!curl) {
        r.codice = CURLE_FAILED_INIT;
        r.messaggio = "Impossibile avviare il trasferimento";
        return r;
    }
    Trasferimento t;
    t.richiesta = &richiesta;
    t.ultimoByte = Orologio::now();
    char errore[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, richiesta.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    // Keeps the library from using signals for its timeouts, which would act on the whole process.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, richiesta.connessioneMs);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, richiesta.totaleMs);
    // Waiting for the first byte counts as idle too.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, std::max(1L, richiesta.minimoBytesAlSecondo));
    // Rounded up to whole seconds: 2500 ms gives 3. At least 1 for both settings, as 0 would
    // switch the limit off.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, std::max(1L, (richiesta.inattivitaMs + 999) / 1000));
    // Refuses at once a body whose declared length is too large; Scrivi catches the undeclared
    // ones.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(richiesta.massimo));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Scrivi);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Avanzamento);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &t);
    // Progress calls are off by default; without this Avanzamento would not run, nor the idle
    // limit and cancelling it carries.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_SOCKOPTFUNCTION, Presa);
    curl_easy_setopt(curl, CURLOPT_SOCKOPTDATA, &t);
    curl_easy_setopt(curl, CURLOPT_PREREQFUNCTION, Collegato);
    curl_easy_setopt(curl, CURLOPT_PREREQDATA, &t);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errore);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "Quintara/11");
    // The name's look-up comes first: told before the library starts it.
    const bool via = Protetto(&t, [&t] { return Passa(&t, Stato::RicercaServer); });
    CURLcode rc = via ? curl_easy_perform(curl) : CURLE_ABORTED_BY_CALLBACK;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &r.status);
    // The handle is released before an exception is thrown again, or it would leak; the status
    // must be read while it still exists.
    curl_easy_cleanup(curl);
    if (t.eccezione) std::rethrow_exception(t.eccezione);
    // An HTTP error status ends here too, since the library isn't told to fail on one: a 404 is
    // Completo with status 404, and Riuscita tells it apart.
    if (rc == CURLE_OK) {
        r.esito = Esito::Completo;
        r.corpo = std::move(t.corpo);
        return r;
    }
    // The buffer stays empty when the library wrote no detail, or when the transfer was cancelled
    // before it started.
    r.messaggio = errore[0] ? errore : curl_easy_strerror(rc);
    r.codice = static_cast<int>(rc);
    // The flags come before the library's code: a cancel and an idle stop both end as "aborted by
    // callback".
    if (t.annullato) r.esito = Esito::Annullato;
    else if (t.troppoGrande || rc == CURLE_FILESIZE_EXCEEDED) r.esito = Esito::TroppoGrande;
    else if (t.scaduto || rc == CURLE_OPERATION_TIMEDOUT) r.esito = Esito::Scaduto;
    else r.esito = Esito::Errore;
    return r;
}

// For an answer that failed Riuscita: a Completo is described as an invalid response whatever its
// status.
std::string Risposta::Descrizione() const {
    std::string testo;
    switch (esito) {
    case Esito::Completo:
        testo = "risposta del server non valida (codice " + std::to_string(status) + ")";
        break;
    case Esito::Annullato: testo = "trasferimento annullato"; break;
    case Esito::Scaduto: testo = "il server non risponde o trasmette troppo lentamente"; break;
    case Esito::TroppoGrande: testo = "il file sul server supera la dimensione massima consentita"; break;
    case Esito::Errore: {
        // The server's name where the failure is about reaching it.
        const std::string presso = server.empty() ? "" : " (" + server + ")";
        switch (static_cast<CURLcode>(codice)) {
        case CURLE_COULDNT_RESOLVE_HOST: testo = "server non trovato" + presso; break;
        case CURLE_COULDNT_RESOLVE_PROXY: testo = "server proxy non trovato"; break;
        case CURLE_COULDNT_CONNECT: testo = "impossibile collegarsi al server" + presso; break;
        case CURLE_PARTIAL_FILE:
        case CURLE_RECV_ERROR:
        case CURLE_GOT_NOTHING: testo = "il trasferimento si è interrotto prima della fine del file"; break;
        case CURLE_SEND_ERROR: testo = "invio dei dati al server non riuscito"; break;
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_URL_MALFORMAT: testo = "indirizzo internet non valido"; break;
        case CURLE_PEER_FAILED_VERIFICATION: testo = "il certificato del server non è valido" + presso; break;
        case CURLE_SSL_CONNECT_ERROR: testo = "collegamento sicuro con il server non riuscito" + presso; break;
        case CURLE_TOO_MANY_REDIRECTS: testo = "troppi reindirizzamenti dal server"; break;
        case CURLE_HTTP_RETURNED_ERROR: testo = "il server ha risposto con un errore"; break;
        case CURLE_WRITE_ERROR: testo = "impossibile salvare i dati ricevuti"; break;
        case CURLE_OUT_OF_MEMORY: testo = "memoria insufficiente per il trasferimento"; break;
        case CURLE_FAILED_INIT: testo = "impossibile avviare il trasferimento"; break;
        // Codes without words show their number: 56 has words above, an unlisted 23456 would give
        // "(errore 23456)".
        default: testo = "trasferimento non riuscito (errore " + std::to_string(codice) + ")"; break;
        }
        break;
    }
    }
    return testo;
}

} // namespace ui::net

#pragma once
// A tiny HTTP server on 127.0.0.1 for the download tests, running on its own thread
// from construction to destruction. Each path answers as it was set up: a status, a
// body, a body cut short of its declared length, or a stall after some bytes.
#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

class HttpServer {
public:
    struct Risposta {
        int status = 200;
        std::string corpo;
        // Bytes of the body actually sent before closing; the header still declares all of it.
        long inviati = -1;
        // After sending `inviati` bytes, wait this long before closing (a stalled server).
        int stalloMs = 0;
        // Then the rest of the body one byte at a time, this far apart (a trickling server).
        int gocciaMs = 0;
    };

    HttpServer();
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // What GET of "/" + path answers; unknown paths answer 404 with a small HTML page.
    void Servi(const std::string& path, Risposta risposta);
    void Servi(const std::string& path, const std::string& corpo) { Servi(path, Risposta{200, corpo}); }
    // "http://127.0.0.1:PORT/"
    std::string Base() const;
    // The paths requested so far, in order.
    std::vector<std::string> Richieste() const;

private:
    void Ciclo();
    void Rispondi(int client);

    int socket_ = -1;
    int porta_ = 0;
    std::atomic<bool> fine_{false};
    mutable std::mutex mutex_;
    std::map<std::string, Risposta> risposte_;
    std::vector<std::string> richieste_;
    std::thread thread_;
};

} // namespace testsupport

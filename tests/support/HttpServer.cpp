/*
 * Serves prepared answers on a loopback socket from one background thread, one connection at a
 * time. The constructor binds and listens, learns the port and starts Ciclo, which accepts a
 * client and hands it to Rispondi; that records the path, looks up the answer and sends it. Test
 * threads share the answers and the request log with the server thread under mutex_, and the
 * atomic fine_ tells the waiting loops to give up so that destruction does not hang on a stalled
 * answer.
 */
#include "support/HttpServer.h"

#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace testsupport {

namespace {

// Also true on a hang-up or an error, which poll reports unasked; the recv that follows then
// returns at once. A timeout and a failed poll both give false.
bool Attendi(int fd, short eventi, int ms) {
    pollfd p{fd, eventi, 0};
    return ::poll(&p, 1, ms) > 0;
}

// send may take only part of the data, so the loop resumes at the first unsent byte; an error
// drops the rest. MSG_NOSIGNAL makes a write to a closed connection return an error instead of
// raising SIGPIPE, which would end the test program.
void Invia(int fd, const std::string& dati) {
    std::size_t fatti = 0;
    while (fatti < dati.size()) {
        ssize_t n = ::send(fd, dati.data() + fatti, dati.size() - fatti, MSG_NOSIGNAL);
        if (n <= 0) return;
        fatti += static_cast<std::size_t>(n);
    }
}

const char* Motivo(int status) {
    switch (status) {
    case 200: return "OK";
    case 404: return "Not Found";
    case 407: return "Proxy Authentication Required";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

} // namespace

HttpServer::HttpServer() {
    socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
    if (socket_ < 0) throw std::runtime_error("socket");
    int si = 1;
    ::setsockopt(socket_, SOL_SOCKET, SO_REUSEADDR, &si, sizeof si);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick a free one; getsockname below reads back which.
    a.sin_port = 0;
    if (::bind(socket_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(socket_, 8) != 0)
        throw std::runtime_error("bind");
    socklen_t l = sizeof a;
    ::getsockname(socket_, reinterpret_cast<sockaddr*>(&a), &l);
    porta_ = ntohs(a.sin_port);
    thread_ = std::thread([this] { Ciclo(); });
}

HttpServer::~HttpServer() {
    // The flag comes before join, or Ciclo would never end; the socket closes last because the
    // thread polls it until then.
    fine_ = true;
    thread_.join();
    ::close(socket_);
}

void HttpServer::Servi(const std::string& path, Risposta risposta) {
    std::lock_guard l(mutex_);
    risposte_[path] = std::move(risposta);
}

std::string HttpServer::Base() const { return "http://127.0.0.1:" + std::to_string(porta_) + "/"; }

std::vector<std::string> HttpServer::Richieste() const {
    std::lock_guard l(mutex_);
    return richieste_;
}

void HttpServer::Ciclo() {
    while (!fine_) {
        if (!Attendi(socket_, POLLIN, 20)) continue;
        int client = ::accept(socket_, nullptr, nullptr);
        if (client < 0) continue;
        Rispondi(client);
        ::close(client);
    }
}

void HttpServer::Rispondi(int client) {
    std::string richiesta;
    auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (richiesta.find("\r\n\r\n") == std::string::npos && std::chrono::steady_clock::now() < limite && !fine_) {
        if (!Attendi(client, POLLIN, 20)) continue;
        char buf[2048];
        ssize_t n = ::recv(client, buf, sizeof buf, 0);
        if (n <= 0) return;
        richiesta.append(buf, static_cast<std::size_t>(n));
    }
    // "GET /path HTTP/1.1"
    std::size_t a = richiesta.find(' '), b = richiesta.find(' ', a + 1);
    if (a == std::string::npos || b == std::string::npos) return;
    // Drops the space and the slash: in "GET /a.bin HTTP/1.1" a is 3 and b is 10, so substr(5, 5)
    // gives "a.bin".
    std::string path = richiesta.substr(a + 2, b - a - 2);
    Risposta r;
    {
        // The answer is copied out, so a stall or a trickle never holds the lock against Servi or
        // Richieste.
        std::lock_guard l(mutex_);
        richieste_.push_back(path);
        auto it = risposte_.find(path);
        if (it != risposte_.end()) r = it->second;
        else r = Risposta{404, "<html><body>404 Not Found</body></html>"};
    }
    std::string testa = "HTTP/1.1 " + std::to_string(r.status) + " " + Motivo(r.status) +
                        "\r\nContent-Length: " + std::to_string(r.corpo.size()) +
                        "\r\nContent-Type: application/octet-stream\r\nConnection: close\r\n\r\n";
    std::size_t inviati = r.inviati < 0 ? r.corpo.size() : static_cast<std::size_t>(r.inviati);
    Invia(client, testa + r.corpo.substr(0, inviati));
    auto fineStallo = std::chrono::steady_clock::now() + std::chrono::milliseconds(r.stalloMs);
    while (std::chrono::steady_clock::now() < fineStallo && !fine_) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    for (std::size_t i = inviati; r.gocciaMs > 0 && i < r.corpo.size() && !fine_; ++i) {
        auto goccia = std::chrono::steady_clock::now() + std::chrono::milliseconds(r.gocciaMs);
        while (std::chrono::steady_clock::now() < goccia && !fine_) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // The client gone, the trickle stops.
        if (::send(client, r.corpo.data() + i, 1, MSG_NOSIGNAL) != 1) return;
    }
}

} // namespace testsupport

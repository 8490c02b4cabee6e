#include "common/Esclusione.h"

#include "ui/Constants.h"
#include "ui/Platform.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace common {

namespace {

// The folders this program holds (EsclusioneScrittura), each once whatever the path that named it,
// with the descriptor its lock lies on and how many holds of this program are on it.
struct Tenuta {
    dev_t dispositivo;
    ino_t nodo;
    int fd;
    int volte;
    std::filesystem::path cartella;
};

std::vector<Tenuta>& Tenute() {
    static std::vector<Tenuta> tenute;
    return tenute;
}

// What the platform's dialogs ask before they open (ui::VerificaNessunaCartellaTenuta): the first
// folder held, "" for none.
std::string CartellaTenutaOra() { return Tenute().empty() ? std::string() : Tenute().front().cartella.string(); }

enum class EsitoTenuta { Tenuta, Occupata, Libera };

// Holds the folder, waiting while another program holds it. Libera: nothing to hold there (no such
// folder, a file system without locks), and nothing is held. Occupata: held by another program, or
// the lock interrupted, all the wait.
EsitoTenuta TieniCartella(const std::filesystem::path& cartella, AttesaBlocco& attesa,
                          std::pair<dev_t, ino_t>& chiave) {
    const int fd = ::open(cartella.empty() ? "." : cartella.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return EsitoTenuta::Libera;
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        return EsitoTenuta::Libera;
    }
    chiave = {st.st_dev, st.st_ino};
    for (Tenuta& t : Tenute())
        if (t.dispositivo == st.st_dev && t.nodo == st.st_ino) {
            // A lock of another descriptor of this very program would wait for itself.
            ++t.volte;
            ::close(fd);
            return EsitoTenuta::Tenuta;
        }
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            static const bool verificata = (ui::ImpostaCartellaTenuta(&CartellaTenutaOra), true);
            (void)verificata;
            Tenute().push_back({st.st_dev, st.st_ino, fd, 1, cartella});
            return EsitoTenuta::Tenuta;
        }
        const int errore = errno;
        if (errore != EWOULDBLOCK && errore != EINTR) {
            ::close(fd);
            return EsitoTenuta::Libera;
        }
        if (attesa.Scaduta()) {
            ::close(fd);
            return EsitoTenuta::Occupata;
        }
        attesa.Aspetta();
    }
}

// What is left of the start's one wait, while AttesaUnica lives.
std::optional<std::chrono::steady_clock::duration>& RestoAttesa() {
    static std::optional<std::chrono::steady_clock::duration> resto;
    return resto;
}

void LasciaCartella(const std::pair<dev_t, ino_t>& chiave) {
    auto& tenute = Tenute();
    const auto it = std::find_if(tenute.begin(), tenute.end(), [&chiave](const Tenuta& t) {
        return t.dispositivo == chiave.first && t.nodo == chiave.second;
    });
    if (it == tenute.end() || --it->volte > 0) return;
    ::flock(it->fd, LOCK_UN);
    ::close(it->fd);
    tenute.erase(it);
}

} // namespace

EsclusioneScrittura::EsclusioneScrittura(std::vector<std::filesystem::path> cartelle,
                                         std::chrono::milliseconds attesa) {
    std::error_code ec;
    for (auto& c : cartelle) c = std::filesystem::absolute(c, ec).lexically_normal();
    std::sort(cartelle.begin(), cartelle.end());
    cartelle.erase(std::unique(cartelle.begin(), cartelle.end()), cartelle.end());
    AttesaBlocco blocco(attesa);
    for (const auto& c : cartelle) {
        std::pair<dev_t, ino_t> chiave{};
        const EsitoTenuta esito = TieniCartella(c, blocco, chiave);
        if (esito == EsitoTenuta::Tenuta) prese_.push_back(chiave);
        if (esito != EsitoTenuta::Occupata) continue;
        Lascia();
        occupata_ = c;
        return;
    }
}

EsclusioneScrittura::~EsclusioneScrittura() { Lascia(); }

AttesaBlocco::AttesaBlocco(std::chrono::milliseconds massimo)
    : entro_(std::chrono::steady_clock::now() +
             std::min(RestoAttesa() ? *RestoAttesa()
                                    : std::chrono::duration_cast<std::chrono::steady_clock::duration>(AttesaEsclusione),
                      std::chrono::duration_cast<std::chrono::steady_clock::duration>(massimo))) {}

AttesaBlocco::~AttesaBlocco() {
    if (!attesa_) return;
    if (auto& resto = RestoAttesa()) *resto -= std::min(*resto, std::chrono::steady_clock::now() - inizio_);
}

bool AttesaBlocco::Scaduta() const { return std::chrono::steady_clock::now() >= entro_; }

void AttesaBlocco::Aspetta() {
    if (!attesa_) {
        attesa_ = true;
        inizio_ = std::chrono::steady_clock::now();
        puntatore_.SetPointer(ui::vbHourglass);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

AttesaUnica::AttesaUnica() { RestoAttesa() = AttesaEsclusione; }
AttesaUnica::~AttesaUnica() { RestoAttesa().reset(); }

void EsclusioneScrittura::Lascia() {
    for (auto p = prese_.rbegin(); p != prese_.rend(); ++p) LasciaCartella(*p);
    prese_.clear();
    presa_ = false;
}

} // namespace common

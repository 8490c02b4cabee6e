#include "stats/delays/TabellaAmbi.h"

#include "common/Context.h"
#include "common/GestisciErrore.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace stats {

namespace {

constexpr std::array<DescrizioneSezioneAmbi, 4> Sezioni{{
    {"Vertibili", 28, 1},
    {"Simmetrici", 45, 58},
    {"Complementari", 44, 149},
    {" DISTANZA 45", 45, 238},
}};

std::size_t Indice(SezioneAmbi s) { return static_cast<std::size_t>(static_cast<int>(s) - 1); }

// The line's number 1..90, or 0 when it holds anything else.
int NumeroRiga(std::string_view riga) {
    const auto primo = riga.find_first_not_of(" \t");
    if (primo == std::string_view::npos) return 0;
    const auto ultimo = riga.find_last_not_of(" \t");
    const std::string_view cifre = riga.substr(primo, ultimo - primo + 1);
    if (cifre.size() > 2) return 0;
    int n = 0;
    for (char c : cifre) {
        if (c < '0' || c > '9') return 0;
        n = n * 10 + (c - '0');
    }
    return n >= 1 && n <= 90 ? n : 0;
}

} // namespace

const DescrizioneSezioneAmbi& Descrizione(SezioneAmbi sezione) { return Sezioni[Indice(sezione)]; }

std::optional<TabellaAmbi> TabellaAmbi::Leggi(std::string_view testo, std::string* errore) {
    auto rifiuta = [errore](const std::string& perche) -> std::optional<TabellaAmbi> {
        if (errore) *errore = perche;
        return std::nullopt;
    };
    std::vector<std::string_view> righe;
    while (!testo.empty() && static_cast<int>(righe.size()) < RigheTabellaAmbi) {
        const auto fine = testo.find('\n');
        std::string_view riga = testo.substr(0, fine);
        if (!riga.empty() && riga.back() == '\r') riga.remove_suffix(1);
        righe.push_back(riga);
        testo = fine == std::string_view::npos ? std::string_view{} : testo.substr(fine + 1);
    }
    if (static_cast<int>(righe.size()) < RigheTabellaAmbi)
        return rifiuta(std::to_string(righe.size()) + " righe invece di " + std::to_string(RigheTabellaAmbi));

    TabellaAmbi t;
    for (int s = 1; s <= 4; ++s) {
        const auto& d = Sezioni[static_cast<std::size_t>(s - 1)];
        auto& ambi = t.sezioni_[static_cast<std::size_t>(s - 1)];
        for (int k = 0; k < d.Ambi; ++k) {
            const int riga = d.RigheSaltate + 2 * k; // 0-based index of the ambo's first line
            const int a = NumeroRiga(righe[static_cast<std::size_t>(riga)]);
            const int b = NumeroRiga(righe[static_cast<std::size_t>(riga + 1)]);
            if (a == 0) return rifiuta("riga " + std::to_string(riga + 1));
            if (b == 0) return rifiuta("riga " + std::to_string(riga + 2));
            // Readers that find an ambo by its text build it smaller number first.
            if (a >= b) return rifiuta("righe " + std::to_string(riga + 1) + "-" + std::to_string(riga + 2));
            ambi.push_back({a, b});
        }
    }
    return t;
}

const std::vector<AmboTabella>& TabellaAmbi::Sezione(SezioneAmbi sezione) const { return sezioni_[Indice(sezione)]; }

const TabellaAmbi* TabellaAmbiInstallata(bool quiet) {
    // The file belongs to the installation: it is checked once, then kept; a new copy put
    // in its place (another size or time) is read again.
    struct Letta {
        std::filesystem::path percorso;
        std::filesystem::file_time_type quando{};
        std::uintmax_t dimensione = 0;
        std::optional<TabellaAmbi> tabella;
        bool caricata = false;
    };
    static Letta letta;
    const std::filesystem::path percorso = common::PercorsoFile(FileTabellaAmbi);
    std::error_code ec;
    const auto quando = std::filesystem::last_write_time(percorso, ec);
    const auto dimensione = ec ? 0 : std::filesystem::file_size(percorso, ec);
    if (ec) {
        letta = {};
    } else if (!letta.caricata || letta.percorso != percorso || letta.quando != quando || letta.dimensione != dimensione) {
        std::ifstream in(percorso, std::ios::binary);
        std::ostringstream byte;
        byte << in.rdbuf();
        letta = {percorso, quando, dimensione, in ? TabellaAmbi::Leggi(byte.str()) : std::nullopt, true};
    }
    if (letta.tabella) return &*letta.tabella;
    if (!quiet) common::MessaggioFileCorrotto(percorso.string());
    return nullptr;
}

} // namespace stats

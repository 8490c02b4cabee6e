/*
 * Turns the text of the ambi table into four lists of number pairs, one per section. Leggi cuts
 * the text into lines, then walks the sections by their fixed positions and checks each number
 * through NumeroRiga. The first bad line ends the reading with no table at all, so a caller holds
 * either all four sections complete or nothing.
 */
#include "common/SoloCalcolo.h"
#include "stats/delays/TabellaAmbi.h"

#include <iterator>

namespace stats {

namespace {

// Each start is the previous start plus two lines per ambo plus one separator: 1 + 2 * 28 + 1 =
// 58, 58 + 2 * 45 + 1 = 149. A changed count shifts every later section and RigheTabellaAmbi.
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
    // The length limit keeps n small and refuses padded forms: "07" reads as 7, "007" is refused.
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
        // A line break at the very end adds no empty line, because the loop stops once nothing is
        // left.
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

} // namespace stats

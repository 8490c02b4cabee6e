#include "common/Giornale.h"

#include "common/FileAtomico.h"

#include <cstdio>
#include <set>
#include <system_error>

namespace common {

namespace {

PassoScrittura passoScrittura = nullptr;

void Passo(std::string_view nome) {
    if (passoScrittura) passoScrittura(nome);
}

// The journal's text: a heading, the state ("P" while the temporaries are being
// written, "C" once they are all on disk), then one entry per file: "S" with the file
// and its temporary, or "R" with the file. Paths go as length:bytes, so that no
// character of a name can break the reading.
constexpr std::string_view Intestazione = "Quintara giornale 1\n";

struct Voce {
    std::filesystem::path file, temporaneo;
};

struct Contenuto {
    char stato = 0;
    std::vector<Voce> voci;
};

void AggiungiPercorso(std::string& testo, const std::filesystem::path& p) {
    const std::string s = p.string();
    testo += std::to_string(s.size()) + ":" + s + "\n";
}

bool LeggiPercorso(std::string_view& testo, std::filesystem::path& p) {
    const std::size_t duePunti = testo.find(':');
    if (duePunti == std::string_view::npos || duePunti == 0 || duePunti > 9) return false;
    std::size_t lunghezza = 0;
    for (char ch : testo.substr(0, duePunti)) {
        if (ch < '0' || ch > '9') return false;
        lunghezza = lunghezza * 10 + static_cast<std::size_t>(ch - '0');
    }
    testo.remove_prefix(duePunti + 1);
    if (lunghezza == 0 || testo.size() < lunghezza + 1 || testo[lunghezza] != '\n') return false;
    p = std::string(testo.substr(0, lunghezza));
    testo.remove_prefix(lunghezza + 1);
    return true;
}

bool Leggi(std::string_view testo, Contenuto& c) {
    if (testo.substr(0, Intestazione.size()) != Intestazione) return false;
    testo.remove_prefix(Intestazione.size());
    if (testo.size() < 2 || (testo[0] != 'P' && testo[0] != 'C') || testo[1] != '\n') return false;
    c.stato = testo[0];
    testo.remove_prefix(2);
    while (!testo.empty()) {
        if (testo.size() < 2 || testo[1] != '\n' || (testo[0] != 'S' && testo[0] != 'R')) return false;
        const bool sostituisci = testo[0] == 'S';
        testo.remove_prefix(2);
        Voce v;
        if (!LeggiPercorso(testo, v.file)) return false;
        if (sostituisci && !LeggiPercorso(testo, v.temporaneo)) return false;
        c.voci.push_back(std::move(v));
    }
    return true;
}

std::string Testo(char stato, const std::vector<Voce>& voci) {
    std::string testo(Intestazione);
    testo += stato;
    testo += '\n';
    for (const Voce& v : voci) {
        testo += v.temporaneo.empty() ? "R\n" : "S\n";
        AggiungiPercorso(testo, v.file);
        if (!v.temporaneo.empty()) AggiungiPercorso(testo, v.temporaneo);
    }
    return testo;
}

bool RimuoviSeEsiste(const std::filesystem::path& p) {
    std::error_code ec;
    std::filesystem::remove(p, ec);
    return !ec;
}

// Each folder once, named by a file it holds.
void SincronizzaCartelle(const std::vector<Voce>& voci, bool temporanei) {
    std::set<std::filesystem::path> cartelle;
    for (const Voce& v : voci) {
        const std::filesystem::path& f = temporanei && !v.temporaneo.empty() ? v.temporaneo : v.file;
        if (cartelle.insert(f.parent_path()).second) SincronizzaCartellaDi(f);
    }
}

// The temporaries that may exist, then the journal: the files stay as they were.
void Annulla(const std::filesystem::path& giornale, const std::vector<Voce>& voci) {
    for (const Voce& v : voci)
        if (!v.temporaneo.empty()) RimuoviSeEsiste(v.temporaneo);
    if (RimuoviSeEsiste(giornale)) SincronizzaCartellaDi(giornale);
}

// Every temporary still there goes over its file, every file to remove goes. Each step
// can be run again: a temporary already renamed is simply no longer there.
bool Completa(const std::filesystem::path& giornale, const std::vector<Voce>& voci) {
    bool ok = true;
    for (const Voce& v : voci) {
        std::error_code ec;
        if (v.temporaneo.empty()) {
            ok = RimuoviSeEsiste(v.file) && ok;
        } else if (std::filesystem::exists(std::filesystem::symlink_status(v.temporaneo, ec))) {
            ok = std::rename(v.temporaneo.c_str(), v.file.c_str()) == 0 && ok;
        }
        Passo("file-sostituito");
    }
    SincronizzaCartelle(voci, false);
    if (!ok) return false;
    if (!RimuoviSeEsiste(giornale)) return false;
    SincronizzaCartellaDi(giornale);
    Passo("giornale-chiuso");
    return true;
}

} // namespace

void ImpostaPassoScrittura(PassoScrittura passo) { passoScrittura = passo; }

void ScritturaGiornale::Sostituisci(const std::filesystem::path& file, std::string bytes) {
    // Absolute: the journal may be read from another working folder.
    const std::filesystem::path assoluto = std::filesystem::absolute(file);
    cambi_.push_back({assoluto, PercorsoTemporaneo(assoluto), std::move(bytes)});
}

void ScritturaGiornale::Rimuovi(const std::filesystem::path& file) {
    cambi_.push_back({std::filesystem::absolute(file), {}, {}});
}

bool ScritturaGiornale::Esegui() {
    // A journal left behind is finished first: this write starts from settled files.
    if (!CompletaGiornale(giornale_)) return false;
    if (cambi_.empty()) return true;
    // A file that a rename could not replace (a folder of that name) is found now, while
    // nothing has changed, rather than halfway through.
    for (const Cambio& c : cambi_) {
        std::error_code ec;
        if (std::filesystem::is_directory(std::filesystem::symlink_status(c.file, ec))) return false;
    }
    std::vector<Voce> voci;
    for (const Cambio& c : cambi_) voci.push_back({c.file, c.temporaneo});
    if (!ScriviFileAtomico(giornale_, Testo('P', voci))) return false;
    Passo("giornale-aperto");
    for (const Cambio& c : cambi_) {
        if (c.temporaneo.empty()) continue;
        const std::string& bytes = c.bytes;
        if (!ScriviTemporaneo(c.temporaneo, c.file, [&bytes](const ScriviPezzo& scrivi) { return scrivi(bytes); })) {
            Annulla(giornale_, voci);
            return false;
        }
        Passo("temporaneo-scritto");
    }
    SincronizzaCartelle(voci, true);
    // From this rename on the change is made: a crash is completed at the next start.
    if (!ScriviFileAtomico(giornale_, Testo('C', voci))) {
        Annulla(giornale_, voci);
        return false;
    }
    Passo("giornale-confermato");
    return Completa(giornale_, voci);
}

bool CompletaGiornale(const std::filesystem::path& giornale) {
    std::string testo;
    std::error_code ec;
    if (!std::filesystem::exists(giornale, ec)) return true;
    if (!LeggiFileIntero(giornale, testo)) return false;
    Contenuto c;
    // Only a whole journal is ever renamed into place: one that does not read is no
    // journal of ours, and names nothing to touch.
    if (!Leggi(testo, c)) return RimuoviSeEsiste(giornale);
    if (c.stato == 'P') {
        Annulla(giornale, c.voci);
        return true;
    }
    return Completa(giornale, c.voci);
}

} // namespace common

#include "common/Giornale.h"

#include "common/FileAtomico.h"

#include <cstdio>
#include <set>
#include <system_error>
#include <unistd.h>

namespace common {

namespace {

PassoScrittura passoScrittura = nullptr;
Rinomina rinomina = nullptr;

void SegnaPasso(std::string_view nome) {
    if (passoScrittura) passoScrittura(nome);
}

// Every rename that puts a journal's files in place, or back.
bool RinominaFile(const std::filesystem::path& da, const std::filesystem::path& a) {
    return (rinomina ? rinomina(da.c_str(), a.c_str()) : std::rename(da.c_str(), a.c_str())) == 0;
}

// The journals a write of this run left confirmed but not completed: the files they name
// changed under whoever read them before.
std::set<std::filesystem::path>& Lasciati() {
    static std::set<std::filesystem::path> lasciati;
    return lasciati;
}

// The journal's text: a heading, the state ("P" while the temporaries are being
// written, "C" once they are all on disk), then one entry per file: "S" with the file
// and its temporary, or "R" with the file, each followed by "B" with the second name of
// the file's old content when the file was there (a journal without them reads as well).
// Paths go as length:bytes, so that no character of a name can break the reading.
constexpr std::string_view Intestazione = "Quintara giornale 1\n";

// Paths relative to the journal's folder.
struct Voce {
    std::filesystem::path file, temporaneo;
    // A second name of the file's old content while a write runs, named like a temporary of
    // the file; empty for none.
    std::filesystem::path copia;
};

struct Contenuto {
    char stato = 0;
    std::vector<Voce> voci;
};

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
        if (!LeggiPercorsoContato(testo, v.file)) return false;
        if (sostituisci && !LeggiPercorsoContato(testo, v.temporaneo)) return false;
        if (testo.starts_with("B\n")) {
            testo.remove_prefix(2);
            if (!LeggiPercorsoContato(testo, v.copia)) return false;
        }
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
        AggiungiPercorsoContato(testo, v.file);
        if (!v.temporaneo.empty()) AggiungiPercorsoContato(testo, v.temporaneo);
        if (!v.copia.empty()) {
            testo += "B\n";
            AggiungiPercorsoContato(testo, v.copia);
        }
    }
    return testo;
}

// A name that stays below the folder whatever the folder: relative, with no "." or ".."
// step, and not the journal itself.
bool NomeInterno(const std::filesystem::path& p) {
    if (p.empty() || p.has_root_name() || p.has_root_directory() || p == NomeGiornale) return false;
    for (const auto& parte : p)
        if (parte.empty() || parte == "." || parte == "..") return false;
    return true;
}

bool Collegamento(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::is_symlink(std::filesystem::symlink_status(p, ec));
}

// What is wrong with the entry, "" when it names a file of the folder: a name that leaves
// it, a temporary that is not one of its file's, a folder on the way or a temporary that
// is a link (a rename or removal there would reach where the link points).
std::string VoceEsterna(const std::filesystem::path& cartella, const Voce& v) {
    const std::string nome = v.file.generic_string();
    if (!NomeInterno(v.file)) return nome;
    if (!v.temporaneo.empty() &&
        (!NomeInterno(v.temporaneo) || v.temporaneo.parent_path() != v.file.parent_path() ||
         !NomeTemporaneoDi(v.temporaneo.filename().string(), v.file.filename().string())))
        return v.temporaneo.generic_string();
    std::filesystem::path passo = cartella;
    for (const auto& parte : v.file.parent_path()) {
        passo /= parte;
        if (Collegamento(passo)) return nome;
    }
    if (!v.temporaneo.empty() && Collegamento(cartella / v.temporaneo)) return v.temporaneo.generic_string();
    // The copy is another temporary of the same file.
    if (!v.copia.empty() && (!NomeInterno(v.copia) || v.copia.parent_path() != v.file.parent_path() ||
                             !NomeTemporaneoDi(v.copia.filename().string(), v.file.filename().string()) ||
                             Collegamento(cartella / v.copia)))
        return v.copia.generic_string();
    return {};
}

std::string MessaggioRifiuto(const std::filesystem::path& giornale, const std::string& voce) {
    return "Il giornale delle scritture " + giornale.string() + " nomina un file fuori dalla sua cartella (" + voce +
           "): non è stato eseguito e nessun file è stato toccato.\r\nEliminarlo se non è stato lasciato da Quintara.";
}

bool RimuoviSeEsiste(const std::filesystem::path& p) {
    std::error_code ec;
    std::filesystem::remove(p, ec);
    return !ec;
}

// Each folder once, named by a file it holds.
void SincronizzaCartelle(const std::filesystem::path& cartella, const std::vector<Voce>& voci, bool temporanei) {
    std::set<std::filesystem::path> cartelle;
    for (const Voce& v : voci) {
        const std::filesystem::path f = cartella / (temporanei && !v.temporaneo.empty() ? v.temporaneo : v.file);
        if (cartelle.insert(f.parent_path()).second) SincronizzaCartellaDi(f);
    }
}

void RimuoviCopie(const std::filesystem::path& cartella, const std::vector<Voce>& voci) {
    for (const Voce& v : voci)
        if (!v.copia.empty()) RimuoviSeEsiste(cartella / v.copia);
}

// The temporaries that may exist, then the journal: the files stay as they were.
void Annulla(const std::filesystem::path& giornale, const std::vector<Voce>& voci) {
    const std::filesystem::path cartella = giornale.parent_path();
    for (const Voce& v : voci)
        if (!v.temporaneo.empty()) RimuoviSeEsiste(cartella / v.temporaneo);
    RimuoviCopie(cartella, voci);
    if (RimuoviSeEsiste(giornale)) SincronizzaCartellaDi(giornale);
}

bool Esiste(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(p, ec));
}

// The old content of a file that is there gets its second name: a hard link, else a copy.
// False when neither could be made.
bool FaiCopia(const std::filesystem::path& cartella, const Voce& v) {
    if (v.copia.empty()) return true;
    const std::filesystem::path file = cartella / v.file, copia = cartella / v.copia;
    if (::link(file.c_str(), copia.c_str()) == 0) return true;
    std::string bytes;
    return LeggiFileIntero(file, bytes) &&
           ScriviTemporaneo(copia, file, [&bytes](const ScriviPezzo& scrivi) { return scrivi(bytes); });
}

// A confirmed change that could not be completed is taken back: each file already replaced
// or removed gets its old content again from its copy. The journal stays confirmed until every
// file is back, and each file replaced goes back under its temporary's name first, so that a
// crash on the way still completes the whole change at the next start; once the journal is
// gone, the change is undone. False when some step failed: the journal then stays.
bool Disfa(const std::filesystem::path& giornale, const std::vector<Voce>& voci) {
    const std::filesystem::path cartella = giornale.parent_path();
    for (const Voce& v : voci) {
        const std::filesystem::path file = cartella / v.file;
        if (!v.temporaneo.empty()) {
            if (Esiste(cartella / v.temporaneo)) continue; // not put in place
            if (Esiste(file) && !RinominaFile(file, cartella / v.temporaneo)) return false;
        } else if (Esiste(file)) {
            continue; // not removed
        }
        if (!v.copia.empty() && !RinominaFile(cartella / v.copia, file)) return false;
    }
    SincronizzaCartelle(cartella, voci, false);
    if (!RimuoviSeEsiste(giornale)) return false;
    SincronizzaCartellaDi(giornale);
    // The sweep of the next start would take them as well.
    for (const Voce& v : voci)
        if (!v.temporaneo.empty()) RimuoviSeEsiste(cartella / v.temporaneo);
    RimuoviCopie(cartella, voci);
    return true;
}

// Every temporary still there goes over its file, every file to remove goes. Each step
// can be run again: a temporary already renamed is simply no longer there.
bool Completa(const std::filesystem::path& giornale, const std::vector<Voce>& voci) {
    const std::filesystem::path cartella = giornale.parent_path();
    bool ok = true;
    for (const Voce& v : voci) {
        const std::filesystem::path file = cartella / v.file;
        if (v.temporaneo.empty()) {
            ok = RimuoviSeEsiste(file) && ok;
        } else if (const std::filesystem::path temporaneo = cartella / v.temporaneo; Esiste(temporaneo)) {
            ok = RinominaFile(temporaneo, file) && ok;
        }
        SegnaPasso("file-sostituito");
    }
    SincronizzaCartelle(cartella, voci, false);
    if (!ok) return false;
    // Every file is new: the old contents are no longer needed to go back.
    RimuoviCopie(cartella, voci);
    if (!RimuoviSeEsiste(giornale)) return false;
    SincronizzaCartellaDi(giornale);
    SegnaPasso("giornale-chiuso");
    return true;
}

} // namespace

void ImpostaPassoScrittura(PassoScrittura passo) { passoScrittura = passo; }
void ImpostaRinomina(Rinomina r) { rinomina = r; }

bool GiornaleInSospeso(const std::filesystem::path& giornale) {
    return Lasciati().count(giornale.lexically_normal()) > 0;
}

namespace {

// The file's name relative to the journal's folder; empty when it lies outside it.
std::filesystem::path Relativo(const std::filesystem::path& giornale, const std::filesystem::path& file) {
    const std::filesystem::path cartella = std::filesystem::absolute(giornale.parent_path()).lexically_normal();
    const std::filesystem::path rel = std::filesystem::absolute(file).lexically_normal().lexically_relative(cartella);
    return NomeInterno(rel) ? rel : std::filesystem::path();
}

} // namespace

void ScritturaGiornale::Sostituisci(const std::filesystem::path& file, std::string bytes) {
    const std::filesystem::path rel = Relativo(giornale_, file);
    if (rel.empty()) {
        fuori_ = true;
        return;
    }
    const std::filesystem::path cartella = giornale_.parent_path();
    cambi_.push_back({rel, PercorsoTemporaneo(cartella / rel).lexically_relative(cartella), std::move(bytes)});
}

void ScritturaGiornale::Rimuovi(const std::filesystem::path& file) {
    const std::filesystem::path rel = Relativo(giornale_, file);
    if (rel.empty()) fuori_ = true;
    else cambi_.push_back({rel, {}, {}});
}

bool ScritturaGiornale::Esegui() {
    // A journal left behind is finished first: this write starts from settled files. One that
    // a write of this run left changed its files after the caller read them to make this
    // write: refused, so that the caller reads them again rather than write over the change.
    const std::filesystem::path chiave = giornale_.lexically_normal();
    if (fuori_ || !CompletaGiornale(giornale_)) return false;
    if (Lasciati().erase(chiave) > 0) return false;
    if (cambi_.empty()) return true;
    const std::filesystem::path cartella = giornale_.parent_path();
    std::vector<Voce> voci;
    for (const Cambio& c : cambi_) {
        const std::filesystem::path file = cartella / c.file;
        // The old content keeps a second name while the files are put in place.
        std::filesystem::path copia;
        if (Esiste(file)) copia = PercorsoTemporaneo(file).lexically_relative(cartella);
        voci.push_back({c.file, c.temporaneo, std::move(copia)});
    }
    // A file that a rename could not replace (a folder of that name), or one reached
    // through a link, is found now, while nothing has changed, rather than halfway through.
    for (const Voce& v : voci) {
        std::error_code ec;
        if (std::filesystem::is_directory(std::filesystem::symlink_status(cartella / v.file, ec))) return false;
        if (!VoceEsterna(cartella, v).empty()) return false;
    }
    // A file alone in a folder the start-up does not sweep (an export the user placed): its
    // temporary and copy are noted first, so that a crash leaves neither there for good; without
    // them the file is whole, old or new. (Several files there would be left to their journal.)
    struct Annotati {
        std::vector<std::filesystem::path> percorsi;
        ~Annotati() {
            for (const auto& p : percorsi) TogliNotaTemporaneo(p);
        }
    } annotati;
    if (voci.size() == 1)
        for (const std::filesystem::path& p : {voci[0].temporaneo, voci[0].copia})
            if (!p.empty() && AnnotaTemporaneo(cartella / p)) annotati.percorsi.push_back(cartella / p);
    if (!ScriviFileAtomico(giornale_, Testo('P', voci))) return false;
    SegnaPasso("giornale-aperto");
    for (const Cambio& c : cambi_) {
        if (c.temporaneo.empty()) continue;
        const std::string& bytes = c.bytes;
        if (!ScriviTemporaneo(cartella / c.temporaneo, cartella / c.file,
                              [&bytes](const ScriviPezzo& scrivi) { return scrivi(bytes); })) {
            Annulla(giornale_, voci);
            return false;
        }
        SegnaPasso("temporaneo-scritto");
    }
    for (const Voce& v : voci)
        if (!FaiCopia(cartella, v)) {
            Annulla(giornale_, voci);
            return false;
        }
    SincronizzaCartelle(cartella, voci, true);
    // From this rename on the change is made: a crash is completed at the next start.
    if (!ScriviFileAtomico(giornale_, Testo('C', voci))) {
        Annulla(giornale_, voci);
        return false;
    }
    SegnaPasso("giornale-confermato");
    // A failure now would leave some files new and some old, with the journal waiting for the
    // next start: memory, disk and what the caller says would disagree. The change is finished
    // at once, a failed rename being tried again; failing that, it is taken back.
    if (Completa(giornale_, voci) || Completa(giornale_, voci)) return true;
    if (!Disfa(giornale_, voci)) Lasciati().insert(chiave);
    return false;
}

bool CompletaGiornale(const std::filesystem::path& giornale, std::string* rifiuto) {
    std::string testo;
    if (!Esiste(giornale)) return true;
    // A link in the journal's place is no journal of ours, and is not followed.
    if (Collegamento(giornale)) {
        if (rifiuto) *rifiuto = MessaggioRifiuto(giornale, giornale.filename().string());
        return false;
    }
    if (!LeggiFileIntero(giornale, testo)) return false;
    Contenuto c;
    // Only a whole journal is ever renamed into place: one that does not read is no
    // journal of ours, and names nothing to touch.
    if (!Leggi(testo, c)) return RimuoviSeEsiste(giornale);
    for (const Voce& v : c.voci) {
        const std::string esterna = VoceEsterna(giornale.parent_path(), v);
        if (esterna.empty()) continue;
        if (rifiuto) *rifiuto = MessaggioRifiuto(giornale, esterna);
        return false;
    }
    if (c.stato == 'P') {
        Annulla(giornale, c.voci);
        return true;
    }
    return Completa(giornale, c.voci);
}

std::vector<std::string> SistemaCartelle(const std::filesystem::path& programma,
                                         const std::vector<std::filesystem::path>& cartelle) {
    std::vector<std::string> rifiuti;
    std::string rifiuto;
    const bool radice = CompletaGiornale(programma / NomeGiornale, &rifiuto);
    if (!rifiuto.empty()) rifiuti.push_back(rifiuto);
    // The program folder's journal is itself written through a temporary beside it.
    if (radice) RimuoviTemporaneiRimasti(programma);
    for (const auto& cartella : cartelle) {
        rifiuto.clear();
        const bool sistemata = CompletaGiornale(cartella / NomeGiornale, &rifiuto);
        if (!rifiuto.empty()) rifiuti.push_back(rifiuto);
        if (radice && sistemata) RimuoviTemporaneiRimasti(cartella);
    }
    // Then those a crash left beside files elsewhere, as noted; this run's are noted anew.
    const std::filesystem::path nota = programma / NomeNotaTemporanei;
    RimuoviTemporaneiNotati(nota);
    std::vector<std::filesystem::path> spazzate{programma};
    spazzate.insert(spazzate.end(), cartelle.begin(), cartelle.end());
    ImpostaNotaTemporanei(nota, std::move(spazzate));
    return rifiuti;
}

} // namespace common

#include "common/Giornale.h"

#include "common/FileAtomico.h"
#include "common/FileAtomicoInterno.h"
#include "ui/MotivoScrittura.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <map>
#include <set>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace common {

namespace {

PassoScrittura passoScrittura = nullptr;

void SegnaPasso(std::string_view nome) {
    if (passoScrittura) passoScrittura(nome);
}

bool Rinomina(const std::filesystem::path& da, const std::filesystem::path& a) { return RinominaFile(da, a) == 0; }

// The journals a write of this run left confirmed but not completed: the files they name
// changed under whoever read them before.
std::set<std::filesystem::path>& Lasciati() {
    static std::set<std::filesystem::path> lasciati;
    return lasciati;
}

// The journal's text: a heading, the state ("P" while the temporaries are being
// written, "C" once they are all on disk), then one entry per file: "S" with the file
// and its temporary, or "R" with the file, each followed by "B" with the second name of
// the file's old content when the file was there, and a removal by "I" with what the file
// removed was (a journal without them reads as well).
// Paths go as length:bytes, so that no character of a name can break the reading.
constexpr std::string_view Intestazione = "Quintara giornale 1\n";

// Paths relative to the journal's folder.
struct Voce {
    std::filesystem::path file, temporaneo;
    // A second name of the file's old content while a write runs, named like a temporary of
    // the file; empty for none.
    std::filesystem::path copia;
    // A removal's file as it was when the change was confirmed (see Impronta); empty in a
    // journal written before it was recorded.
    std::string impronta;
};

// What tells a file apart from one written in its place later: its size and a hash of its content,
// "h:size:hash"; "-" for no file there. A journal carried out again after it was completed (one
// that could not be closed) thus never removes a file saved since. Nothing a copy changes: not the
// device (the program folder copied to another disk, a removable disk mounted again), nor the inode
// or time (a removal taken back from a copy of the old content, FaiCopia, puts back the very content).
constexpr std::string_view PrefissoImpronta = "h:";

// FNV-1a: no adversary here, only a file changed by hand or saved again. Carried on from piece to
// piece, it is the same for a file read whole and for one read in pieces.
constexpr std::uint64_t InizioHash = 14695981039346656037ull;

std::uint64_t HashContenuto(std::string_view bytes, std::uint64_t h = InizioHash) {
    for (unsigned char ch : bytes) h = (h ^ ch) * 1099511628211ull;
    return h;
}

std::string ImprontaDi(std::uintmax_t dimensione, std::uint64_t hash) {
    char testo[17];
    std::snprintf(testo, sizeof testo, "%016llx", static_cast<unsigned long long>(hash));
    return std::string(PrefissoImpronta) + std::to_string(dimensione) + ":" + testo;
}

std::string ImprontaDi(std::string_view bytes) { return ImprontaDi(bytes.size(), HashContenuto(bytes)); }

std::string Impronta(const std::filesystem::path& file) {
    // Not told: the removal is made as a journal without the record makes it.
    if (!EsisteSulDisco(file)) return "-";
    // Read in pieces: a file of any size (a system's bet file of many megabytes, a report the user
    // saves over) is told by its bytes without being held in memory whole.
    std::uint64_t hash = InizioHash;
    std::uintmax_t dimensione = 0;
    const bool letto = LeggiFileAPezzi(file, [&](std::string_view pezzo) {
        hash = HashContenuto(pezzo, hash);
        dimensione += pezzo.size();
        return true;
    });
    return letto ? ImprontaDi(dimensione, hash) : "";
}

// Whether a file is the one a removal recorded: yes, no (another file, saved since), or not to be
// told (a record that does not read, or one of no file while a file is there).
enum class Riscontro { Stesso, Altro, Incerto };

bool SoloCifre(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
}

Riscontro Confronta(const std::filesystem::path& file, const std::string& impronta) {
    // A journal written before the record was kept: the file it names is removed.
    if (impronta.empty() || !EsisteSulDisco(file)) return Riscontro::Stesso;
    if (impronta.starts_with(PrefissoImpronta)) {
        const std::string_view resto = std::string_view(impronta).substr(PrefissoImpronta.size());
        const std::size_t duePunti = resto.find(':');
        const std::string_view hash = duePunti == std::string_view::npos ? "" : resto.substr(duePunti + 1);
        if (!SoloCifre(resto.substr(0, duePunti)) || hash.size() != 16 ||
            !std::all_of(hash.begin(), hash.end(),
                         [](char ch) { return (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f'); }))
            return Riscontro::Incerto;
        const std::string ora = Impronta(file);
        if (ora.empty()) return Riscontro::Incerto;
        return ora == impronta ? Riscontro::Stesso : Riscontro::Altro;
    }
    // The older record, "device:size:seconds.nanoseconds", is matched on size and time alone.
    const std::size_t a = impronta.find(':'), b = impronta.find(':', a + 1), punto = impronta.find('.', b + 1);
    if (a == std::string::npos || b == std::string::npos || punto == std::string::npos) return Riscontro::Incerto;
    const std::string_view r(impronta);
    if (!SoloCifre(r.substr(0, a)) || !SoloCifre(r.substr(a + 1, b - a - 1)) ||
        !SoloCifre(r.substr(b + 1, punto - b - 1)) || !SoloCifre(r.substr(punto + 1)))
        return Riscontro::Incerto;
    struct stat st {};
    if (::lstat(file.c_str(), &st) != 0) return Riscontro::Incerto;
    const std::string ora =
        std::to_string(st.st_size) + ":" + std::to_string(st.st_mtim.tv_sec) + "." + std::to_string(st.st_mtim.tv_nsec);
    return impronta.substr(a + 1) == ora ? Riscontro::Stesso : Riscontro::Altro;
}

// A record that does not read: no file matches it.
constexpr const char* ImprontaIlleggibile = "?";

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
        if (!sostituisci && testo.starts_with("I\n")) {
            testo.remove_prefix(2);
            std::filesystem::path impronta;
            if (std::string_view resto = testo; LeggiPercorsoContato(resto, impronta)) {
                testo = resto;
                v.impronta = impronta.generic_string();
            } else {
                // A record damaged on the disk keeps the rest of the journal readable: the removal is
                // then decided by the change's state (MettiAlPosto).
                const std::size_t fine = testo.find('\n');
                if (fine == std::string_view::npos) return false;
                testo.remove_prefix(fine + 1);
                v.impronta = ImprontaIlleggibile;
            }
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
        if (v.temporaneo.empty() && !v.impronta.empty()) {
            testo += "I\n";
            AggiungiPercorsoContato(testo, v.impronta);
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

std::string MessaggioCollegamento(const std::filesystem::path& giornale) {
    std::error_code ec;
    return "Il giornale delle scritture " + giornale.string() + " è un collegamento a " +
           std::filesystem::read_symlink(giornale, ec).string() +
           ", che non viene seguito: non è stato eseguito e nessun file è stato toccato.\r\nEliminarlo se non è stato "
           "lasciato da Quintara.";
}

bool RimuoviSeEsiste(const std::filesystem::path& p) { return RimuoviFile(p) == 0; }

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

bool ScriviTemporaneoCon(const std::filesystem::path& temporaneo, const std::filesystem::path& file,
                         const std::string& bytes) {
    return ScriviTemporaneo(temporaneo, file, [&bytes](const ScriviPezzo& scrivi) { return scrivi(bytes); });
}

// The old content of a file that is there gets its second name: a hard link, else a copy.
// False when neither could be made.
bool FaiCopia(const std::filesystem::path& cartella, const Voce& v) {
    if (v.copia.empty()) return true;
    const std::filesystem::path file = cartella / v.file, copia = cartella / v.copia;
    if (CollegaFile(file, copia) == 0) return true;
    std::string bytes;
    if (!LeggiFileIntero(file, bytes) || !ScriviTemporaneoCon(copia, file, bytes)) return false;
    // Put back, it looks as the file did; a removal knows it by its content alone (Impronta).
    CopiaDataScrittura(file, copia);
    return true;
}

// The journal's own text replaced whole, or left as it was.
bool ScriviGiornale(const std::filesystem::path& giornale, char stato, const std::vector<Voce>& voci) {
    return ScriviFileNonTrattenuto(giornale, Testo(stato, voci));
}

std::string MessaggioRimozioneIncerta(const std::filesystem::path& giornale, const std::filesystem::path& file) {
    return "Il giornale delle scritture " + giornale.string() + " doveva eliminare il file " + file.string() +
           ", ma non si può stabilire che sia ancora lo stesso file: è stato lasciato com'è, e le altre modifiche "
           "del giornale sono state completate.\r\nControllarlo ed eliminarlo se non serve più.";
}

// Every temporary still there goes over its file, every file to remove goes. Each step
// can be run again: a temporary already renamed is simply no longer there. True when every
// file is as the change wants it. A removal goes when its file is the one recorded. While the
// change is still being made (a temporary of it still there, or it replaces nothing) no session
// has run since its confirmation, so a record that can't tell goes by the change: the file goes
// with the rest. Once made (the journal carried out again) such a file stays, and so does one
// saved since; lasciati receives those kept that leave something undone or undecided.
bool MettiAlPosto(const std::filesystem::path& cartella, const std::vector<Voce>& voci,
                  std::vector<std::filesystem::path>* lasciati = nullptr) {
    bool inCorso = true;
    for (const Voce& v : voci)
        if (!v.temporaneo.empty()) {
            inCorso = false;
            break;
        }
    for (const Voce& v : voci)
        if (!v.temporaneo.empty() && EsisteSulDisco(cartella / v.temporaneo)) {
            inCorso = true;
            break;
        }
    bool ok = true;
    for (const Voce& v : voci) {
        const std::filesystem::path file = cartella / v.file;
        if (v.temporaneo.empty()) {
            const Riscontro r = Confronta(file, v.impronta);
            if (r == Riscontro::Stesso || (r == Riscontro::Incerto && inCorso)) ok = RimuoviSeEsiste(file) && ok;
            else if (lasciati && (r == Riscontro::Incerto || inCorso)) lasciati->push_back(file);
        } else if (const std::filesystem::path temporaneo = cartella / v.temporaneo; EsisteSulDisco(temporaneo)) {
            if (!Rinomina(temporaneo, file)) ok = false;
            // A temporary that is a second name of the file itself (left by a way back cut short)
            // stays after the rename: it goes too, or is left to the sweep.
            else if (EsisteSulDisco(temporaneo)) RimuoviSeEsiste(temporaneo);
        }
        SegnaPasso("file-sostituito");
    }
    SincronizzaCartelle(cartella, voci, false);
    return ok;
}

// Every file is in place, so the change is made whatever happens to the journal now. Its old
// contents go, then the journal; a journal that can't be removed is made one that changes
// nothing (undone with nothing left to undo), so that no later completion repeats it over files
// changed since. Whatever stays is finished by the next journalled write or start. False when
// the journal stays confirmed: every completion then carries it out again, and its removals
// spare the files saved since.
bool Chiudi(const std::filesystem::path& giornale, const std::vector<Voce>& voci) {
    RimuoviCopie(giornale.parent_path(), voci);
    // As a last resort rewritten in place as a journal of no change: one emptied or cut short is
    // never taken for a closed one, but kept and told (CompletaGiornale).
    const bool chiuso = RimuoviSeEsiste(giornale) || ScriviGiornale(giornale, 'P', voci) ||
                        SvuotaFile(giornale, Testo('P', {})) == 0;
    SincronizzaCartellaDi(giornale);
    SegnaPasso("giornale-chiuso");
    return chiuso;
}

// The journals whose write of this run made its change but could not close them.
std::set<std::filesystem::path>& NonChiusi() {
    static std::set<std::filesystem::path> nonChiusi;
    return nonChiusi;
}

std::string MessaggioNonChiuso(const std::filesystem::path& giornale) {
    return "Il giornale delle scritture " + giornale.string() +
           " non può essere né eliminato né svuotato: le modifiche che descrive sono state completate, ma il giornale "
           "resta sul disco e a ogni avvio sarà ripreso, senza toccare i file salvati dopo.\r\n"
           "Controllare il disco ed eliminare il file appena possibile.";
}

// The new content of a file put in place gets the temporary's name back: a second name of the
// file, else a copy written whole under a name of its own and only then renamed there. The journal,
// confirmed, puts that name in place at the next start: it never holds a file cut short.
bool ConservaNuovo(const std::filesystem::path& file, const std::filesystem::path& temporaneo,
                   const std::string& bytes) {
    if (CollegaFile(file, temporaneo) == 0) return true;
    const std::filesystem::path proprio = PercorsoTemporaneo(file);
    if (!ScriviTemporaneoCon(proprio, file, bytes)) return false;
    if (Rinomina(proprio, temporaneo)) return true;
    RimuoviSeEsiste(proprio);
    return false;
}

// A confirmed change that could not be completed is taken back: each file already replaced
// or removed gets its old content again from its second name. The journal stays confirmed, and
// the new content of each file keeps a temporary's name (ConservaNuovo) before
// the old one comes back over it, so that every file is always there and a crash on the way
// still completes the whole change at the next start. With every file old again, the journal is
// turned into one that only removes the temporaries, then goes. False when some step failed: the
// confirmed journal then stays, and the next start completes the change.
bool Disfa(const std::filesystem::path& giornale, const std::vector<Voce>& voci,
           const std::vector<const std::string*>& nuovi) {
    const std::filesystem::path cartella = giornale.parent_path();
    for (std::size_t i = 0; i < voci.size(); ++i) {
        const Voce& v = voci[i];
        const std::filesystem::path file = cartella / v.file, copia = cartella / v.copia;
        if (!v.temporaneo.empty()) {
            const std::filesystem::path temporaneo = cartella / v.temporaneo;
            if (EsisteSulDisco(temporaneo) || !EsisteSulDisco(file)) continue; // not put in place
            if (!ConservaNuovo(file, temporaneo, *nuovi[i])) return false;
            SegnaPasso("nuovo-conservato");
            if (!(v.copia.empty() ? RimuoviSeEsiste(file) : Rinomina(copia, file))) return false;
        } else {
            if (EsisteSulDisco(file) || v.copia.empty()) continue; // not removed, or there was nothing
            if (!Rinomina(copia, file)) return false;
        }
        SegnaPasso("file-ripristinato");
    }
    SincronizzaCartelle(cartella, voci, false);
    if (ScriviGiornale(giornale, 'P', voci)) {
        SegnaPasso("giornale-annullato");
        Annulla(giornale, voci);
        return true;
    }
    if (!RimuoviSeEsiste(giornale)) return false;
    SincronizzaCartellaDi(giornale);
    for (const Voce& v : voci)
        if (!v.temporaneo.empty()) RimuoviSeEsiste(cartella / v.temporaneo);
    RimuoviCopie(cartella, voci);
    return true;
}

} // namespace

void ImpostaPassoScrittura(PassoScrittura passo) { passoScrittura = passo; }

bool GiornaleInSospeso(const std::filesystem::path& giornale) {
    return Lasciati().count(giornale.lexically_normal()) > 0;
}

std::string GiornaleNonChiuso(const std::filesystem::path& giornale) {
    return NonChiusi().erase(giornale.lexically_normal()) > 0 ? MessaggioNonChiuso(giornale) : std::string();
}

namespace {

// Why the last journalled write of each folder was refused with nothing touched.
std::map<std::filesystem::path, std::string>& Rifiutati() {
    static std::map<std::filesystem::path, std::string> rifiutati;
    return rifiutati;
}

// The file's name relative to the journal's folder; empty when it lies outside it.
std::filesystem::path Relativo(const std::filesystem::path& giornale, const std::filesystem::path& file) {
    const std::filesystem::path cartella = std::filesystem::absolute(giornale.parent_path()).lexically_normal();
    const std::filesystem::path rel = std::filesystem::absolute(file).lexically_normal().lexically_relative(cartella);
    return NomeInterno(rel) ? rel : std::filesystem::path();
}

// A journal of ours lying where the start settles nothing (a folder of the program that is a link,
// a folder of the user's): told, never carried out. "" for a file that is no journal of ours.
std::string GiornaleFuori(const std::filesystem::path& giornale) {
    std::string testo;
    Contenuto c;
    if (!LeggiFileIntero(giornale, testo) || !Leggi(testo, c)) return {};
    std::error_code ec;
    const std::filesystem::path reale = std::filesystem::weakly_canonical(giornale, ec);
    const bool collegato = !ec && reale != std::filesystem::absolute(giornale, ec).lexically_normal();
    return "Il giornale delle scritture " + giornale.string() +
           (collegato ? " si trova fuori dalla cartella del programma (" + reale.string() +
                            ", raggiunta attraverso un collegamento)"
                      : std::string(" si trova fuori dalle cartelle del programma")) +
           ": non è stato eseguito e nessun file è stato toccato.\r\nEliminarlo se non è stato lasciato da Quintara.";
}

constexpr std::string_view SuffissoConservato = ".illeggibile";

// A journal kept so in the folder (a file, not a link), empty when none.
std::filesystem::path GiornaleConservato(const std::filesystem::path& cartella) {
    const std::string base = std::string(NomeGiornale) + std::string(SuffissoConservato);
    std::error_code ec;
    std::filesystem::directory_iterator it(cartella, ec), fine;
    for (; !ec && it != fine; it.increment(ec)) {
        const std::string nome = it->path().filename().string();
        std::error_code ecFile;
        if (nome.starts_with(base) && it->is_regular_file(ecFile) && !it->is_symlink(ecFile)) return it->path();
    }
    return {};
}

constexpr const char* NienteToccato =
    "nessun file della cartella è stato toccato, né i file temporanei che il giornale potrebbe nominare";

std::string MessaggioIlleggibile(const std::filesystem::path& giornale, const std::filesystem::path& conservato) {
    return "Il giornale delle scritture " + giornale.string() +
           " non si legge: è vuoto, danneggiato o non è un giornale di Quintara. Un'operazione interrotta (come il "
           "ripristino delle impostazioni iniziali) potrebbe essere rimasta a metà: il giornale " +
           (conservato == giornale ? std::string("è rimasto al suo posto")
                                   : "è stato conservato come " + conservato.string()) +
           ", e " + NienteToccato + ".\r\nControllare gli archivi e le impostazioni, quindi eliminare " +
           conservato.string() + ".";
}

std::string MessaggioNotaIlleggibile(const std::filesystem::path& nota, const std::filesystem::path& conservata) {
    return "La nota dei file temporanei " + nota.string() +
           " non si legge: è danneggiata o non è una nota di Quintara. Nessun file che potrebbe nominare è stato "
           "eliminato, e la nota " +
           (conservata == nota ? std::string("è rimasta al suo posto") : "è stata conservata come " + conservata.string()) +
           ".\r\nEliminarla dopo aver controllato i file salvati fuori dalle cartelle del programma.";
}

std::string MessaggioGiornaleNonLetto(const std::filesystem::path& giornale) {
    return "Impossibile leggere il giornale delle scritture " + giornale.string() + ": è rimasto al suo posto, e " +
           NienteToccato + ".\r\nControllare il disco, quindi riavviare il programma.";
}

std::string MessaggioConservato(const std::filesystem::path& conservato) {
    return "Nella cartella " + conservato.parent_path().string() + " resta il giornale delle scritture non leggibile " +
           conservato.string() +
           ": finché c'è, i file temporanei della cartella non vengono eliminati all'avvio.\r\nEliminarlo dopo aver "
           "controllato gli archivi e le impostazioni.";
}

std::string MessaggioNomeOccupato(const std::filesystem::path& giornale) {
    return "Il file " + giornale.string() +
           " non è un giornale delle scritture di Quintara e occupa il suo nome: non viene sostituito, e nessun file "
           "è stato toccato.\r\nSpostarlo o rinominarlo, quindi riprovare.";
}

// The folders of the files a journal names, beside its own.
std::vector<std::filesystem::path> CartelleDi(const std::filesystem::path& giornale,
                                              const std::vector<std::filesystem::path>& file) {
    std::vector<std::filesystem::path> cartelle{giornale.parent_path()};
    for (const auto& f : file) cartelle.push_back((giornale.parent_path() / f).parent_path());
    return cartelle;
}

} // namespace

EsclusioneGiornale::EsclusioneGiornale(const std::filesystem::path& giornale)
    : EsclusioneScrittura(std::vector<std::filesystem::path>{giornale.parent_path()}) {
    const std::filesystem::path chiave = giornale.lexically_normal();
    if (!Presa()) {
        Rifiutati()[chiave] = MessaggioCartellaOccupata(Occupata());
        return;
    }
    // What another program's crash left half made is made whole before the files are read.
    std::string rifiuto;
    if (CompletaGiornale(giornale, &rifiuto)) return;
    if (!rifiuto.empty()) Rifiutati()[chiave] = rifiuto;
    Lascia();
}

ContenutoLetto ContenutoLetto::Di(std::string_view bytes) { return ContenutoLetto(ImprontaDi(bytes)); }
ContenutoLetto ContenutoLetto::Mancante() { return ContenutoLetto("-"); }
ContenutoLetto ContenutoLetto::SulDisco(const std::filesystem::path& file) { return ContenutoLetto(Impronta(file)); }

namespace {

// Whether a file, as it is now, is still what the store read there or last wrote (letto known), so
// that its save may replace it, or its removal remove it: the same bytes, or nothing in both. An empty
// file and no file hold the same nothing: one made empty since (a window that opens the file makes it
// so) or removed empty keeps no one's save. A file already gone is what a removal asks, whoever
// removed it.
bool AncoraComeLetto(const ContenutoLetto& ora, const ContenutoLetto& letto, bool rimozione) {
    if (ora == letto || (rimozione && ora == ContenutoLetto::Mancante())) return true;
    const auto nulla = [](const ContenutoLetto& x) {
        return x == ContenutoLetto::Mancante() || x == ContenutoLetto::Di("");
    };
    return nulla(ora) && nulla(letto);
}

} // namespace

std::string MessaggioFileCambiato(const std::filesystem::path& file) {
    return "Il file " + file.string() +
           " è stato modificato da un altro programma dopo essere stato letto: non è stato sostituito, e nessun file "
           "è stato toccato.";
}

bool RifiutoFileCambiato(std::string_view motivo, const std::filesystem::path& file) {
    return motivo == MessaggioFileCambiato(file.parent_path() / file.filename());
}

namespace {

// The journal of a file written alone, beside it: a file named without its folder (a tool's file in the
// working folder) lies in ".".
std::filesystem::path GiornaleAccanto(const std::filesystem::path& file) {
    return (file.has_parent_path() ? file.parent_path() : std::filesystem::path(".")) / NomeGiornale;
}

} // namespace

bool SalvaFileLetto(const std::filesystem::path& file, std::string bytes, ContenutoLetto& letto) {
    ContenutoLetto scritto = ContenutoLetto::Di(bytes);
    // One file alone: the journal's write of it is the whole-file write, made inside the hold.
    ScritturaGiornale scrittura(GiornaleAccanto(file));
    scrittura.Sostituisci(file, std::move(bytes), letto);
    if (!scrittura.Esegui()) return false;
    letto = std::move(scritto);
    return true;
}

bool RimuoviFileLetto(const std::filesystem::path& file, ContenutoLetto& letto) {
    ScritturaGiornale scrittura(GiornaleAccanto(file));
    scrittura.Rimuovi(file, letto);
    if (!scrittura.Esegui()) return false;
    letto = ContenutoLetto::Mancante();
    return true;
}

bool ScriviFileAtomico(const std::filesystem::path& target, std::string_view bytes) {
    return ScriviFileAtomicoAPezzi(target, [bytes](const ScriviPezzo& scrivi) { return scrivi(bytes); });
}

bool ScriviFileAtomicoAPezzi(const std::filesystem::path& target,
                             const std::function<bool(const ScriviPezzo&)>& produci) {
    return SalvaFileLettoAPezzi(target, produci, {});
}

bool SalvaFileLettoAPezzi(const std::filesystem::path& file, const std::function<bool(const ScriviPezzo&)>& produci,
                          const ContenutoLetto& letto) {
    // Told as the journalled writes of the folder are (RifiutoSalvataggio).
    const std::filesystem::path chiave = (file.parent_path() / NomeGiornale).lexically_normal();
    Rifiutati().erase(chiave);
    // Made before the hold, as for the journalled writes: a missing folder holds nothing.
    CreaCartellaDi(file);
    const EsclusioneScrittura esclusione(std::vector<std::filesystem::path>{file.parent_path()});
    if (!esclusione.Presa()) {
        Rifiutati()[chiave] = MessaggioCartellaOccupata(esclusione.Occupata());
        return false;
    }
    if (letto.Noto() && !AncoraComeLetto(ContenutoLetto::SulDisco(file), letto, false)) {
        Rifiutati()[chiave] = MessaggioFileCambiato(file.parent_path() / file.filename());
        return false;
    }
    return ScriviFileNonTrattenutoAPezzi(file, produci);
}

std::string RifiutoSalvataggio(const std::filesystem::path& file) {
    return GiornaleRifiutato(file.parent_path() / NomeGiornale);
}

std::string MessaggioNonScritto(std::string_view impossibile, const std::filesystem::path& file,
                                std::string_view nonFatto) {
    std::string rifiuto;
    return MessaggioNonScritto(impossibile, file, nonFatto, rifiuto);
}

std::string MessaggioNonScritto(std::string_view impossibile, const std::filesystem::path& file,
                                std::string_view nonFatto, std::string& rifiuto) {
    std::string testo = std::string(impossibile) + " " + file.string();
    rifiuto = RifiutoSalvataggio(file);
    if (!rifiuto.empty()) {
        if (!nonFatto.empty()) testo += ": " + std::string(nonFatto);
        return testo + (nonFatto.empty() ? ".\r\n\r\n" : "\r\n\r\n") + rifiuto;
    }
    // What stands in the way on the disk, in the words of the settings and the printer (naming the
    // folder where that is where it lies), else what the system answered the write.
    std::string causa = ui::MotivoNonScrivibile(file);
    if (causa.empty() && ErroreScritturaDi(file) != 0) causa = ui::TestoErroreSistema(ErroreScritturaDi(file));
    if (causa.empty()) causa = "errore di scrittura del disco";
    if (nonFatto.empty()) return testo + ": " + causa + ".";
    return testo + " (" + causa + "): " + std::string(nonFatto);
}

std::string MessaggioNonLetto(const std::filesystem::path& file, std::string_view nonFatto, std::uintmax_t massimo) {
    // A regular file within its size that did not read: the system's answer to the read, or to a
    // read asked now; else what the disk shows there.
    std::string causa;
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec) && std::filesystem::file_size(file, ec) <= massimo && !ec) {
        if (const int errore = ErroreLetturaDi(file)) causa = ui::TestoErroreSistema(errore);
        else if (::access(file.c_str(), R_OK) != 0) causa = ui::TestoErroreSistema(errno);
    }
    if (causa.empty()) causa = ui::MotivoNonLeggibile(file, massimo);
    const std::string testo = "Impossibile leggere il file " + file.string();
    if (nonFatto.empty()) return testo + ": " + causa + ".";
    return testo + " (" + causa + "): " + std::string(nonFatto);
}

std::string MessaggioCartellaOccupata(const std::filesystem::path& cartella) {
    return "Un altro programma sta scrivendo nella cartella " + cartella.string() +
           ": nessun file è stato toccato.\r\nRiprovare quando avrà finito.";
}

std::string GiornaleRifiutato(const std::filesystem::path& giornale) {
    const auto it = Rifiutati().find(giornale.lexically_normal());
    if (it == Rifiutati().end()) return {};
    std::string testo = std::move(it->second);
    Rifiutati().erase(it);
    return testo;
}

void ScritturaGiornale::Sostituisci(const std::filesystem::path& file, std::string bytes, ContenutoLetto letto) {
    const std::filesystem::path rel = Relativo(giornale_, file);
    if (rel.empty()) {
        fuori_ = true;
        return;
    }
    const std::filesystem::path cartella = giornale_.parent_path();
    cambi_.push_back(
        {rel, PercorsoTemporaneo(cartella / rel).lexically_relative(cartella), std::move(bytes), std::move(letto)});
}

void ScritturaGiornale::Rimuovi(const std::filesystem::path& file, ContenutoLetto letto) {
    const std::filesystem::path rel = Relativo(giornale_, file);
    if (rel.empty()) fuori_ = true;
    else cambi_.push_back({rel, {}, {}, std::move(letto)});
}

bool ScritturaGiornale::Esegui() {
    // A journal left behind is finished first: this write starts from settled files. One that
    // a write of this run left changed its files after the caller read them to make this
    // write: refused, so that the caller reads them again rather than write over the change.
    const std::filesystem::path chiave = giornale_.lexically_normal();
    Rifiutati().erase(chiave);
    if (fuori_) return false;
    std::vector<std::filesystem::path> nomi;
    for (const Cambio& c : cambi_) nomi.push_back(c.file);
    // A missing folder of the program's is made before the hold: a folder that is not there
    // holds nothing, and two programs making their first file in it would both write unheld.
    CreaCartellaDi(giornale_);
    for (const Cambio& c : cambi_)
        if (!c.temporaneo.empty()) CreaCartellaDi(giornale_.parent_path() / c.file);
    const EsclusioneScrittura esclusione(CartelleDi(giornale_, nomi));
    if (!esclusione.Presa()) {
        Rifiutati()[chiave] = MessaggioCartellaOccupata(esclusione.Occupata());
        return false;
    }
    std::string rifiuto;
    if (!CompletaGiornale(giornale_, &rifiuto)) {
        if (!rifiuto.empty()) Rifiutati()[chiave] = rifiuto;
        return false;
    }
    if (Lasciati().erase(chiave) > 0) return false;
    if (cambi_.empty()) return true;
    const std::filesystem::path cartella = giornale_.parent_path();
    // Checked inside the hold: a file another program saved since it was read is not written over
    // with what was made from the old one.
    for (const Cambio& c : cambi_) {
        if (!c.letto.Noto()) continue;
        if (AncoraComeLetto(ContenutoLetto::SulDisco(cartella / c.file), c.letto, c.temporaneo.empty())) continue;
        Rifiutati()[chiave] = MessaggioFileCambiato(cartella / c.file);
        return false;
    }
    // One file alone needs no journal: its rename (or removal) is whole by itself, and a journal
    // left in a folder the start does not settle (an export the user placed) would stay there.
    if (cambi_.size() == 1) {
        const Cambio& c = cambi_[0];
        const std::filesystem::path file = cartella / c.file;
        if (!VoceEsterna(cartella, {c.file, c.temporaneo, {}, {}}).empty()) return false;
        if (c.temporaneo.empty()) return RimuoviSeEsiste(file);
        std::error_code ec;
        if (std::filesystem::is_directory(std::filesystem::symlink_status(file, ec))) return false;
        if (!ScriviFileNonTrattenuto(file, c.bytes)) return false;
        SegnaPasso("file-sostituito");
        return true;
    }
    // Where the start settles nothing, a file of someone else's in the journal's place stays as it is.
    if (!CartellaSpazzata(cartella) && EsisteSulDisco(giornale_)) {
        Rifiutati()[chiave] = MessaggioNomeOccupato(giornale_);
        return false;
    }
    std::vector<Voce> voci;
    std::vector<const std::string*> nuovi;
    for (const Cambio& c : cambi_) {
        const std::filesystem::path file = cartella / c.file;
        // The old content keeps a second name while the files are put in place.
        std::filesystem::path copia;
        if (EsisteSulDisco(file)) copia = PercorsoTemporaneo(file).lexically_relative(cartella);
        voci.push_back({c.file, c.temporaneo, std::move(copia), c.temporaneo.empty() ? Impronta(file) : ""});
        nuovi.push_back(&c.bytes);
    }
    // A file that a rename could not replace (a folder of that name), or one reached
    // through a link, is found now, while nothing has changed, rather than halfway through.
    for (const Voce& v : voci) {
        std::error_code ec;
        if (std::filesystem::is_directory(std::filesystem::symlink_status(cartella / v.file, ec))) return false;
        if (!VoceEsterna(cartella, v).empty()) return false;
    }
    if (!ScriviGiornale(giornale_, 'P', voci)) return false;
    SegnaPasso("giornale-aperto");
    for (std::size_t i = 0; i < cambi_.size(); ++i) {
        const Cambio& c = cambi_[i];
        if (c.temporaneo.empty()) continue;
        if (!ScriviTemporaneoCon(cartella / c.temporaneo, cartella / c.file, c.bytes)) {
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
    if (!ScriviGiornale(giornale_, 'C', voci)) {
        Annulla(giornale_, voci);
        return false;
    }
    SegnaPasso("giornale-confermato");
    // A failure now would leave some files new and some old, with the journal waiting for the
    // next start: memory, disk and what the caller says would disagree. The change is finished
    // at once, a failed rename being tried again; failing that, it is taken back.
    if (MettiAlPosto(cartella, voci) || MettiAlPosto(cartella, voci)) {
        if (!Chiudi(giornale_, voci)) NonChiusi().insert(chiave);
        return true;
    }
    if (!Disfa(giornale_, voci, nuovi)) Lasciati().insert(chiave);
    return false;
}

bool CompletaGiornale(const std::filesystem::path& giornale, std::string* rifiuto) {
    std::string testo;
    if (!EsisteSulDisco(giornale)) return true;
    // A link in the journal's place is no journal of ours, and is not followed.
    if (Collegamento(giornale)) {
        if (rifiuto) *rifiuto = MessaggioCollegamento(giornale);
        return false;
    }
    // Where the start settles nothing, nothing is carried out nor removed while the program runs
    // either: a journal of ours is told, a file of someone else's left alone.
    if (!CartellaSpazzata(giornale.parent_path())) {
        const std::string fuori = GiornaleFuori(giornale);
        if (fuori.empty()) return true;
        if (rifiuto) *rifiuto = fuori;
        return false;
    }
    // A journal another program is carrying out is that program's: it is left to it.
    const EsclusioneScrittura esclusione(std::vector<std::filesystem::path>{giornale.parent_path()});
    if (!esclusione.Presa()) {
        if (rifiuto) *rifiuto = MessaggioCartellaOccupata(esclusione.Occupata());
        return false;
    }
    if (!LeggiFileIntero(giornale, testo)) {
        if (rifiuto) *rifiuto = MessaggioGiornaleNonLetto(giornale);
        return false;
    }
    Contenuto c;
    // Only a whole journal is ever renamed into place: one that does not read names nothing we
    // may carry out. Yet it may be one of ours damaged after its confirmation (emptied, cut, its
    // line ends changed), whose temporaries hold the rest of a change half made: it is kept under
    // a name of its own and told, and nothing it may name is touched (nor swept, SistemaCartelle).
    if (!Leggi(testo, c)) {
        const std::filesystem::path conservato = NomeConservato(giornale);
        const bool spostato = Rinomina(giornale, conservato);
        if (spostato) SincronizzaCartellaDi(giornale);
        if (rifiuto) *rifiuto = MessaggioIlleggibile(giornale, spostato ? conservato : giornale);
        return false;
    }
    for (const Voce& v : c.voci) {
        const std::string esterna = VoceEsterna(giornale.parent_path(), v);
        if (esterna.empty()) continue;
        if (rifiuto) *rifiuto = MessaggioRifiuto(giornale, esterna);
        return false;
    }
    std::vector<std::filesystem::path> nomi;
    for (const Voce& v : c.voci) nomi.push_back(v.file);
    const EsclusioneScrittura voci(CartelleDi(giornale, nomi));
    if (!voci.Presa()) {
        if (rifiuto) *rifiuto = MessaggioCartellaOccupata(voci.Occupata());
        return false;
    }
    if (c.stato == 'P') {
        Annulla(giornale, c.voci);
        return true;
    }
    std::vector<std::filesystem::path> lasciati;
    if (!MettiAlPosto(giornale.parent_path(), c.voci, &lasciati)) return false;
    std::string avvisi;
    const auto aggiungi = [&avvisi](const std::string& avviso) {
        avvisi += (avvisi.empty() ? "" : "\r\n\r\n") + avviso;
    };
    for (const auto& file : lasciati) aggiungi(MessaggioRimozioneIncerta(giornale, file));
    if (!Chiudi(giornale, c.voci)) aggiungi(MessaggioNonChiuso(giornale));
    if (rifiuto && !avvisi.empty()) *rifiuto = avvisi;
    return true;
}

namespace {

// Whether the folder lies in the real program folder with no link below it; a missing one will be
// made there. One that is a link (to a folder of the user's, say) is none of the program's.
bool CartellaDelProgramma(const std::filesystem::path& programma, const std::filesystem::path& cartella) {
    if (!EsisteSulDisco(cartella)) return true;
    std::error_code ec;
    const std::filesystem::path reale = std::filesystem::canonical(programma, ec);
    if (ec) return false;
    return CartellaSenzaCollegamenti((reale / cartella.lexically_relative(programma)).lexically_normal());
}

} // namespace

std::vector<std::string> SistemaCartelle(const std::filesystem::path& programma,
                                         const std::vector<std::filesystem::path>& cartelle) {
    std::vector<std::string> rifiuti;
    std::string rifiuto;
    // A start begins a run: what an earlier one left is settled below, not refused; the folders
    // are those of this start, named below.
    Lasciati().clear();
    Rifiutati().clear();
    ImpostaNotaTemporanei({}, {});
    // A journal kept because it did not read may name temporaries anywhere below its folder: while
    // it is there, they stay.
    const auto conservato = [&rifiuti](const std::filesystem::path& cartella) {
        const std::filesystem::path c = GiornaleConservato(cartella);
        if (!c.empty()) rifiuti.push_back(MessaggioConservato(c));
        return !c.empty();
    };
    // A folder another program is writing in is left to it: the journal and the temporaries there
    // are that write's. That program settles what a crash left there before it writes.
    bool radice = false;
    if (const EsclusioneScrittura esclusione(std::vector<std::filesystem::path>{programma}); esclusione.Presa()) {
        radice = CompletaGiornale(programma / NomeGiornale, &rifiuto);
        if (!rifiuto.empty()) rifiuti.push_back(rifiuto);
        if (radice && conservato(programma)) radice = false;
        // The program folder's journal is itself written through a temporary beside it.
        if (radice) RimuoviTemporaneiRimasti(programma);
    }
    std::vector<std::filesystem::path> spazzate{programma};
    for (const auto& cartella : cartelle) {
        // Through a link nothing is settled or swept; what the program writes there has its
        // temporaries noted by their real names instead.
        if (!CartellaDelProgramma(programma, cartella)) {
            if (std::string fuori = GiornaleFuori(cartella / NomeGiornale); !fuori.empty()) rifiuti.push_back(fuori);
            continue;
        }
        spazzate.push_back(cartella);
        const EsclusioneScrittura esclusione(std::vector<std::filesystem::path>{cartella});
        if (!esclusione.Presa()) continue;
        rifiuto.clear();
        bool sistemata = CompletaGiornale(cartella / NomeGiornale, &rifiuto);
        if (!rifiuto.empty()) rifiuti.push_back(rifiuto);
        if (sistemata && conservato(cartella)) sistemata = false;
        if (radice && sistemata) RimuoviTemporaneiRimasti(cartella);
    }
    // Then those a crash left beside files elsewhere, as noted; this run's are noted anew.
    const std::filesystem::path nota = programma / NomeNotaTemporanei;
    const std::filesystem::path conservata = RimuoviTemporaneiNotati(nota);
    if (!conservata.empty()) rifiuti.push_back(MessaggioNotaIlleggibile(nota, conservata));
    // A note that does not read and stays in its place is not written over by this run's notes.
    ImpostaNotaTemporanei(conservata == nota ? std::filesystem::path() : nota, std::move(spazzate));
    return rifiuti;
}

std::filesystem::path NomeConservato(const std::filesystem::path& file) {
    const std::string base = file.filename().string() + std::string(SuffissoConservato);
    std::filesystem::path p = file.parent_path() / base;
    for (int n = 2; EsisteSulDisco(p); ++n) p = file.parent_path() / (base + "-" + std::to_string(n));
    return p;
}

} // namespace common

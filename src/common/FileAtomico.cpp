#include "common/FileAtomico.h"
#include "common/FileAtomicoInterno.h"

#include "common/Context.h"
#include "common/Esclusione.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <iterator>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace common {

namespace {

bool ScriviTutto(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t written = ::write(fd, p, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

constexpr std::string_view SuffissoTemporaneo = ".tmp-";
constexpr std::size_t LettereCasuali = 6; // mkstemp's XXXXXX

bool NomeTemporaneo(std::string_view nome) {
    const std::size_t minimo = 1 + 1 + SuffissoTemporaneo.size() + LettereCasuali;
    if (nome.size() < minimo || nome.front() != '.') return false;
    const std::size_t coda = nome.size() - LettereCasuali;
    if (nome.substr(coda - SuffissoTemporaneo.size(), SuffissoTemporaneo.size()) != SuffissoTemporaneo) return false;
    for (char ch : nome.substr(coda)) {
        const bool alnum = (ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z');
        if (!alnum) return false;
    }
    return true;
}

PassoFile passoFile = nullptr;
GuastoDisco guastoDisco = nullptr;
GuastoLettura guastoLettura = nullptr;

bool Guasto(OperazioneDisco operazione, const std::filesystem::path& file) {
    if (!guastoDisco || !guastoDisco(operazione, file)) return false;
    errno = operazione == OperazioneDisco::Collega ? EPERM : EIO;
    return true;
}

// The note of the temporaries made outside the swept folders: a heading, then one absolute
// path a line as length:bytes, so that no character of a name can break the reading.
constexpr std::string_view IntestazioneNota = "Quintara temporanei 1\n";

struct NotaTemporanei {
    std::filesystem::path file; // empty: this run notes nothing
    std::vector<std::filesystem::path> cartelle; // as weakly_canonical gives them
    std::vector<std::filesystem::path> voci;     // the temporaries now being written
};

NotaTemporanei& Nota() {
    static NotaTemporanei nota;
    return nota;
}

std::filesystem::path Canonica(const std::filesystem::path& p) {
    std::error_code ec;
    std::filesystem::path c = std::filesystem::weakly_canonical(p, ec);
    if (ec) c = std::filesystem::absolute(p, ec).lexically_normal();
    return c;
}

std::string TestoNota(const std::vector<std::filesystem::path>& voci) {
    std::string testo(IntestazioneNota);
    for (const auto& v : voci) AggiungiPercorsoContato(testo, v);
    return testo;
}

// False for a text that is no whole note.
bool LeggiNota(std::string_view testo, std::vector<std::filesystem::path>& voci) {
    if (!testo.starts_with(IntestazioneNota)) return false;
    testo.remove_prefix(IntestazioneNota.size());
    while (!testo.empty()) {
        std::filesystem::path p;
        if (!LeggiPercorsoContato(testo, p)) return false;
        voci.push_back(std::move(p));
    }
    return true;
}

// A file, its folder's canonical path then its own name: a link in the file's own place is
// named, not followed.
std::filesystem::path CanonicaCartella(const std::filesystem::path& file) {
    return Canonica(file.parent_path().empty() ? "." : file.parent_path()) / file.filename();
}

// A temporary as the note names it.
std::filesystem::path VoceNota(const std::filesystem::path& temporaneo) { return CanonicaCartella(temporaneo); }

std::filesystem::file_type Tipo(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::symlink_status(p, ec).type();
}

// Whether the note's place holds the note or nothing: anything else there (a link, a folder, a
// pipe) is not ours, and the note is never written through it.
bool PostoDellaNota(const std::filesystem::path& nota) {
    const auto tipo = Tipo(nota);
    return tipo == std::filesystem::file_type::regular || tipo == std::filesystem::file_type::not_found;
}

// The note written over in place, for when renames or removals fail: a note cut short there
// does not read whole, and names nothing.
void ScriviNotaSulPosto(const std::filesystem::path& nota, std::string_view testo) {
    const int fd = ::open(nota.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return;
    if (ScriviTutto(fd, testo)) ::fsync(fd);
    ::close(fd);
}

// The note's entries as it stands on disk; false when it is not there whole.
bool LeggiVociNota(const std::filesystem::path& nota, std::vector<std::filesystem::path>& voci) {
    std::string testo;
    return Tipo(nota) == std::filesystem::file_type::regular && LeggiFileIntero(nota, testo) && LeggiNota(testo, voci);
}

// The note written whole with these entries; with none left, no note.
void RiscriviNota(const std::filesystem::path& nota, const std::vector<std::filesystem::path>& voci) {
    if (voci.empty()) {
        if (RimuoviFile(nota) != 0) ScriviNotaSulPosto(nota, IntestazioneNota);
        return;
    }
    // The note lies in the program folder, which is swept: its own write is noted nowhere.
    const std::string testo = TestoNota(voci);
    if (!ScriviFileNonTrattenuto(nota, testo)) ScriviNotaSulPosto(nota, testo);
}

// The note as it stands now: this run's temporaries, and those another program working on the
// folder noted that are still on disk (its own, being written, or a crash's for the next start to
// remove). Read and written back while no other program does the same, so that neither drops the
// other's; held by another program all the wait, the note is let be (only a leftover could stay).
void ScriviNota() {
    NotaTemporanei& n = Nota();
    if (n.file.empty()) return;
    if (!PostoDellaNota(n.file)) {
        n.file.clear();
        return;
    }
    const EsclusioneScrittura esclusione(std::vector<std::filesystem::path>{n.file.parent_path()});
    if (!esclusione.Presa()) return;
    std::vector<std::filesystem::path> voci = n.voci, scritte;
    if (LeggiVociNota(n.file, scritte))
        for (auto& v : scritte)
            if (std::find(voci.begin(), voci.end(), v) == voci.end() && EsisteSulDisco(v)) voci.push_back(std::move(v));
    RiscriviNota(n.file, voci);
}

// A temporary the program is writing holds an exclusive lock on its open file from its creation
// until it is renamed into place or removed, so that another program's start tells it from one a
// crash left: the lock goes with the process, killed too. Where the file system has no locks,
// nothing is held, and the temporary is removed as one left behind. Any other failure (the lock
// refused on a descriptor it does not accept, a call interrupted all the wait) tells nothing: no
// lock, and no sign that nobody holds one.
enum class EsitoBlocco { Preso, Occupato, SenzaBlocchi, Incerto };

EsitoBlocco Blocca(int fd) {
    AttesaBlocco attesa;
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) return EsitoBlocco::Occupato;
        if (errno == EOPNOTSUPP || errno == ENOTSUP) return EsitoBlocco::SenzaBlocchi;
        if (errno != EINTR || attesa.Scaduta()) return EsitoBlocco::Incerto;
        attesa.Aspetta();
    }
    return EsitoBlocco::Preso;
}

bool StessoFile(int fd, const std::filesystem::path& p) {
    struct stat aperto {}, nome {};
    return ::fstat(fd, &aperto) == 0 && ::lstat(p.c_str(), &nome) == 0 && aperto.st_dev == nome.st_dev &&
           aperto.st_ino == nome.st_ino;
}

// Creates the temporary (it must not exist yet), held as above; -1 with errno set when it can't
// be, EEXIST when its name is taken, EWOULDBLOCK when another program's start took it in the
// instant between its creation and its lock (a fresh name does then).
int CreaTemporaneo(const std::filesystem::path& temporaneo) {
    const int fd = ::open(temporaneo.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return -1;
    // Unheld where no lock can be had: the write goes on as on a disk without locks.
    const EsitoBlocco blocco = Blocca(fd);
    if (blocco == EsitoBlocco::SenzaBlocchi || blocco == EsitoBlocco::Incerto ||
        (blocco == EsitoBlocco::Preso && StessoFile(fd, temporaneo)))
        return fd;
    // Taken by that start, which removes it: it is no longer ours to touch.
    ::close(fd);
    errno = EWOULDBLOCK;
    return -1;
}

// Fills the temporary created on fd with what produci hands over and flushes it to disk; true
// with the lock still held by the descriptor left in tenuto, for the caller to close once the
// temporary is renamed or removed. On failure nothing remains, fd included, and errno tells why:
// the failing call's error, or EIO when produci gave up with none (what it copies did not read).
bool RiempiTemporaneo(int fd, const std::filesystem::path& temporaneo, const std::filesystem::path& target,
                      const std::function<bool(const ScriviPezzo&)>& produci, int& tenuto) {
    tenuto = -1;
    if (passoFile) passoFile("temporaneo-creato");
    // Keep the permissions of a file being replaced; a new file gets the usual ones.
    struct stat st {};
    mode_t mode = 0644;
    if (::stat(target.c_str(), &st) == 0) mode = st.st_mode & 07777;
    ::fchmod(fd, mode);
    bool scritto = true;
    bool ok = false;
    // Cleared first: an error left by an earlier call (the stat above, of a new file) is no reason.
    errno = 0;
    try {
        ok = produci([fd, &scritto](std::string_view pezzo) { return scritto = scritto && ScriviTutto(fd, pezzo); });
    } catch (...) {
        RimuoviFile(temporaneo);
        ::close(fd);
        throw;
    }
    ok = ok && scritto;
    int errore = ok ? 0 : errno;
    if (ok && ::fsync(fd) != 0) {
        errore = errno;
        ok = false;
    }
    // A second descriptor of the same open file keeps the lock while the first one's close tells
    // whether every byte reached the disk.
    if (ok && (tenuto = ::fcntl(fd, F_DUPFD_CLOEXEC, 0)) < 0) {
        errore = errno;
        ok = false;
    }
    if (::close(fd) != 0 && ok) {
        errore = errno;
        ok = false;
    }
    if (!ok) {
        RimuoviFile(temporaneo);
        if (tenuto >= 0) ::close(tenuto);
        tenuto = -1;
        errno = errore != 0 ? errore : EIO;
    }
    return ok;
}

// Removes a temporary left behind, true when it is gone: only a regular file owned by the
// program's user, opened without following a link, whose lock it took (or on a disk without
// locks). One another program is writing is left to it, and so is one whose lock could be neither
// taken nor found held. Opened for writing where it may be: a network disk refuses an exclusive
// lock on a file opened only for reading.
bool RimuoviSeLasciato(const std::filesystem::path& temporaneo) {
    int fd = ::open(temporaneo.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0 && errno == EACCES) fd = ::open(temporaneo.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT;
    struct stat st {};
    bool tolto = false;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid()) {
        const EsitoBlocco blocco = Blocca(fd);
        if ((blocco == EsitoBlocco::Preso || blocco == EsitoBlocco::SenzaBlocchi) && StessoFile(fd, temporaneo))
            tolto = RimuoviFile(temporaneo) == 0;
    }
    ::close(fd);
    return tolto;
}

} // namespace

void ImpostaPassoFile(PassoFile passo) { passoFile = passo; }
void ImpostaGuastoDisco(GuastoDisco guasto) { guastoDisco = guasto; }
void ImpostaGuastoLettura(GuastoLettura guasto) { guastoLettura = guasto; }

bool EsisteSulDisco(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(p, ec));
}

bool CreaFileVuotoSeManca(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0) {
        ::close(fd);
        SincronizzaCartellaDi(file);
        return true;
    }
    return errno == EEXIST && EsisteSulDisco(file);
}

namespace {

// The file of the last write or removal that failed and the system's error number, for the message that
// tells why (ErroreScritturaDi); 0 once written or removed.
std::pair<std::filesystem::path, int>& UltimoErroreScrittura() {
    static std::pair<std::filesystem::path, int> ultimo;
    return ultimo;
}

} // namespace

int RinominaFile(const std::filesystem::path& da, const std::filesystem::path& a) {
    return Guasto(OperazioneDisco::Rinomina, a) ? -1 : std::rename(da.c_str(), a.c_str());
}

int CollegaFile(const std::filesystem::path& esistente, const std::filesystem::path& nuovo) {
    return Guasto(OperazioneDisco::Collega, nuovo) ? -1 : ::link(esistente.c_str(), nuovo.c_str());
}

int RimuoviFile(const std::filesystem::path& file) {
    const int esito = Guasto(OperazioneDisco::Rimuovi, file) || (::unlink(file.c_str()) != 0 && errno != ENOENT) ? -1 : 0;
    UltimoErroreScrittura() = {file, esito == 0 ? 0 : errno};
    return esito;
}

int CopiaDataScrittura(const std::filesystem::path& da, const std::filesystem::path& a) {
    if (Guasto(OperazioneDisco::Data, a)) return -1;
    struct stat st {};
    if (::stat(da.c_str(), &st) != 0) return -1;
    const timespec tempi[2] = {st.st_atim, st.st_mtim};
    return ::utimensat(AT_FDCWD, a.c_str(), tempi, AT_SYMLINK_NOFOLLOW);
}

int SvuotaFile(const std::filesystem::path& file, std::string_view resta) {
    if (Guasto(OperazioneDisco::Svuota, file)) return -1;
    const int fd = ::open(file.c_str(), O_WRONLY | O_TRUNC | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return -1;
    const bool ok = ScriviTutto(fd, resta) && ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok ? 0 : -1;
}

// Notes the temporary when its folder is not swept; true when it was noted.
bool AnnotaTemporaneo(const std::filesystem::path& temporaneo) {
    NotaTemporanei& n = Nota();
    if (n.file.empty()) return false;
    const std::filesystem::path voce = VoceNota(temporaneo);
    if (voce.parent_path() == n.file.parent_path()) return false;
    for (const auto& c : n.cartelle)
        if (c == voce.parent_path()) return false;
    n.voci.push_back(voce);
    ScriviNota();
    return true;
}

void TogliNotaTemporaneo(const std::filesystem::path& temporaneo) {
    NotaTemporanei& n = Nota();
    const auto it = std::find(n.voci.begin(), n.voci.end(), VoceNota(temporaneo));
    if (it == n.voci.end()) return;
    // One that could not be removed stays noted, for the next start to remove.
    if (EsisteSulDisco(temporaneo)) return;
    n.voci.erase(it);
    ScriviNota();
}

void ImpostaNotaTemporanei(const std::filesystem::path& nota, std::vector<std::filesystem::path> cartelleSpazzate) {
    NotaTemporanei& n = Nota();
    n = {};
    if (nota.empty()) return;
    n.file = CanonicaCartella(nota);
    if (!PostoDellaNota(n.file)) n.file.clear();
    for (const auto& c : cartelleSpazzate) n.cartelle.push_back(Canonica(c));
}

void AggiungiPercorsoContato(std::string& testo, const std::filesystem::path& p) {
    const std::string s = p.generic_string();
    testo += std::to_string(s.size()) + ":" + s + "\n";
}

bool LeggiPercorsoContato(std::string_view& testo, std::filesystem::path& p) {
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

std::filesystem::path RimuoviTemporaneiNotati(const std::filesystem::path& nota) {
    std::error_code ec;
    const auto stato = std::filesystem::symlink_status(nota, ec);
    if (stato.type() != std::filesystem::file_type::regular) return {};
    // Read and written back as the running programs write it, none of them at once.
    const EsclusioneScrittura esclusione(std::vector<std::filesystem::path>{nota.parent_path()});
    if (!esclusione.Presa()) return {};
    std::vector<std::filesystem::path> voci, rimaste;
    // Only a whole note was ever renamed into place: one that does not read is none this program
    // wrote, or one damaged since. Nothing it may name is removed, and it is kept beside itself so
    // that this run's notes do not take its place.
    if (!LeggiVociNota(nota, voci)) {
        const std::filesystem::path conservata = NomeConservato(nota);
        if (RinominaFile(nota, conservata) != 0) return nota;
        SincronizzaCartellaDi(nota);
        return conservata;
    }
    {
        for (const auto& v : voci) {
            if (!v.is_absolute() || !NomeTemporaneo(v.filename().string())) continue;
            // As this run's notes name them: a folder reached through a link is none of ours.
            if (!CartellaSenzaCollegamenti(v.parent_path())) continue;
            struct stat st {};
            if (::lstat(v.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) continue;
            // One a running program is writing stays noted, and so does one that could not go.
            if (!RimuoviSeLasciato(v) && EsisteSulDisco(v)) rimaste.push_back(v);
        }
    }
    RiscriviNota(nota, rimaste);
    return {};
}

bool CartellaSpazzata(const std::filesystem::path& cartella) {
    const NotaTemporanei& n = Nota();
    if (n.cartelle.empty()) return true;
    const std::filesystem::path reale = Canonica(cartella);
    return std::find(n.cartelle.begin(), n.cartelle.end(), reale) != n.cartelle.end();
}

bool CartellaSenzaCollegamenti(const std::filesystem::path& cartella) {
    std::error_code ec;
    const std::filesystem::path reale = std::filesystem::canonical(cartella, ec);
    return !ec && reale == cartella;
}

bool NomeTemporaneoDi(std::string_view nome, std::string_view file) {
    return NomeTemporaneo(nome) && nome.size() == 1 + file.size() + SuffissoTemporaneo.size() + LettereCasuali &&
           nome.substr(1, file.size()) == file;
}

std::filesystem::path PercorsoTemporaneo(const std::filesystem::path& target) {
    static constexpr char lettere[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    std::random_device caso;
    std::uniform_int_distribution<std::size_t> scelta(0, sizeof lettere - 2);
    std::string nome = "." + target.filename().string() + std::string(SuffissoTemporaneo);
    for (std::size_t i = 0; i < LettereCasuali; ++i) nome += lettere[scelta(caso)];
    return target.parent_path() / nome;
}

// Once the rename is done the data is in place; a folder that can't be flushed only
// means the rename might not outlive a power cut, so the write still counts as done.
void SincronizzaCartellaDi(const std::filesystem::path& file) {
    std::filesystem::path cartella = file.parent_path();
    if (cartella.empty()) cartella = ".";
    int fd = ::open(cartella.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool ScriviTemporaneo(const std::filesystem::path& temporaneo, const std::filesystem::path& target,
                      const std::function<bool(const ScriviPezzo&)>& produci) {
    const int fd = CreaTemporaneo(temporaneo);
    if (fd < 0) return false;
    int tenuto = -1;
    if (!RiempiTemporaneo(fd, temporaneo, target, produci, tenuto)) return false;
    ::close(tenuto);
    return true;
}

bool CreaCartella(const std::filesystem::path& cartella) {
    // Both compared made absolute: a save dialog answers with an absolute path, and the program
    // folder may be named relative to the working folder (QUINTARA_HOME=casa). The folder asked
    // for is not normalised, so that a ".." on its way is still seen below.
    std::error_code ec;
    std::filesystem::path posto = std::filesystem::absolute(cartella, ec);
    if (ec) return false;
    if (!posto.has_filename()) posto = posto.parent_path();
    if (std::find(CartelleProgramma.begin(), CartelleProgramma.end(), posto.filename().string()) ==
        CartelleProgramma.end())
        return false;
    // Only in the program folder: one of that name elsewhere (a folder the user names in a save
    // dialog) is the user's. Below it the way down is the program's own: no "..", and no link on
    // it, could lead out of it.
    if (ctx().PercorsoApp.empty()) return false;
    std::filesystem::path programma = std::filesystem::absolute(ctx().PercorsoApp, ec);
    if (ec) return false;
    // The program folder as it is named (with a ".." of its own, say), or else as its name reads.
    const auto dentro = [&posto](std::filesystem::path& base) {
        if (!base.has_filename()) base = base.parent_path();
        std::filesystem::path rel = posto.lexically_relative(base);
        return rel.empty() || *rel.begin() == ".." ? std::filesystem::path{} : rel;
    };
    std::filesystem::path sotto = dentro(programma);
    if (sotto.empty()) sotto = dentro(programma = programma.lexically_normal());
    if (sotto.empty()) return false;
    std::filesystem::path passo = programma;
    for (auto parte = sotto.begin(); std::next(parte) != sotto.end(); ++parte)
        if (*parte == ".." || Tipo(passo /= *parte) != std::filesystem::file_type::directory) return false;
    // Not followed: a link in its place, even one to a missing folder, is none of the program's.
    if (Tipo(posto) == std::filesystem::file_type::not_found) {
        if (!std::filesystem::is_directory(posto.parent_path().empty() ? "." : posto.parent_path(), ec)) return false;
        if (::mkdir(posto.c_str(), 0777) != 0 && errno != EEXIST) return false;
    }
    return Tipo(posto) == std::filesystem::file_type::directory;
}

void CreaCartellaDi(const std::filesystem::path& file) {
    const std::filesystem::path cartella = file.parent_path();
    if (cartella.lexically_normal().filename() != "Archivi") CreaCartella(cartella);
}

int ErroreScritturaDi(const std::filesystem::path& file) {
    const auto& [scritto, errore] = UltimoErroreScrittura();
    return scritto.lexically_normal() == file.lexically_normal() ? errore : 0;
}

bool ScriviFileNonTrattenuto(const std::filesystem::path& target, std::string_view bytes) {
    return ScriviFileNonTrattenutoAPezzi(target, [bytes](const ScriviPezzo& scrivi) { return scrivi(bytes); });
}

bool ScriviFileNonTrattenutoAPezzi(const std::filesystem::path& target,
                                   const std::function<bool(const ScriviPezzo&)>& produci) {
    CreaCartellaDi(target);
    // Why it failed, for the message that tells it (ErroreScritturaDi): the error of the failing call,
    // kept as it was, and set once the note of the temporary below is written back, which is a write too.
    struct Esito {
        const std::filesystem::path& file;
        int errore = EIO;
        bool Fallito() {
            errore = errno != 0 ? errno : EIO;
            return false;
        }
        ~Esito() { UltimoErroreScrittura() = {file, errore}; }
    } esito{target};
    // Hidden and named after the target, so that a leftover is told apart from the
    // user's own files by its name alone. A name taken already is drawn again.
    std::filesystem::path temporaneo;
    // Outside the folders the start-up sweeps, the temporary is noted before it is made.
    struct Annotato {
        std::filesystem::path temporaneo;
        bool si = false;
        void Togli() {
            if (si) TogliNotaTemporaneo(temporaneo);
            si = false;
        }
        ~Annotato() { Togli(); }
    } annotato;
    int fd = -1;
    for (int tentativo = 0; tentativo < 8 && fd < 0; ++tentativo) {
        temporaneo = PercorsoTemporaneo(target);
        if (EsisteSulDisco(temporaneo)) continue;
        annotato.temporaneo = temporaneo;
        annotato.si = AnnotaTemporaneo(temporaneo);
        fd = CreaTemporaneo(temporaneo);
        if (fd >= 0) break;
        const int errore = errno;
        annotato.Togli();
        if (errore != EEXIST && errore != EWOULDBLOCK) {
            errno = errore;
            return esito.Fallito();
        }
    }
    if (fd < 0) return esito.Fallito();
    // Held until the temporary is renamed into place or removed: closed at the end of this block.
    int tenuto = -1;
    if (!RiempiTemporaneo(fd, temporaneo, target, produci, tenuto)) return esito.Fallito();
    struct Chiudi {
        int fd;
        ~Chiudi() { ::close(fd); }
    } chiudi{tenuto};
    if (passoFile) passoFile("temporaneo-pronto");
    // A rename that fails once is tried again before the write is given up.
    if (RinominaFile(temporaneo, target) == 0 || RinominaFile(temporaneo, target) == 0) {
        SincronizzaCartellaDi(target);
        esito.errore = 0;
        return true;
    }
    esito.Fallito();
    RimuoviFile(temporaneo);
    return false;
}

void RimuoviTemporaneiRimasti(const std::filesystem::path& cartella) {
    std::error_code ec;
    std::filesystem::directory_iterator it(cartella, ec), fine;
    for (; !ec && it != fine; it.increment(ec)) {
        if (!NomeTemporaneo(it->path().filename().string())) continue;
        std::error_code ecFile;
        // A link or folder of that name is not ours.
        if (!it->is_regular_file(ecFile) || it->is_symlink(ecFile)) continue;
        RimuoviSeLasciato(it->path());
    }
}

namespace {

// The file of the last read the system refused and its error number, for the message that tells why
// (ErroreLetturaDi); forgotten once that file is read, or found to be no file to read (a folder, a pipe,
// one too large: the disk itself tells that). The reads of other files in between (the note of the
// temporaries a failed write takes back) leave it.
std::pair<std::filesystem::path, int>& UltimoErroreLettura() {
    static std::pair<std::filesystem::path, int> ultimo;
    return ultimo;
}

void AnnotaLettura(const std::filesystem::path& file, int errore) {
    auto& ultimo = UltimoErroreLettura();
    if (errore != 0) ultimo = {file, errore};
    else if (ultimo.first == file) ultimo = {};
}

// The descriptor of the regular file at the name, with its size; -1 when it can't be opened or is no
// regular file. What is there is told by the open file, not by the name: a pipe or a device put in
// the file's place after any check opens without blocking and is refused unread. A link is followed,
// as every reader of the program's files follows it.
int ApriPerLeggere(const std::filesystem::path& file, std::uintmax_t& dimensione) {
    std::error_code ec;
    // Not even opened when the name shows no file: a device is never touched.
    if (!std::filesystem::is_regular_file(file, ec)) {
        AnnotaLettura(file, 0);
        return -1;
    }
    if (guastoLettura && guastoLettura(file)) {
        AnnotaLettura(file, EIO);
        return -1;
    }
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        AnnotaLettura(file, errno);
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size < 0) {
        AnnotaLettura(file, 0);
        ::close(fd);
        return -1;
    }
    dimensione = static_cast<std::uintmax_t>(st.st_size);
    return fd;
}

// Up to quanti bytes into p; how many were read (fewer at the end of the file), -1 on a read error.
ssize_t Leggi(int fd, char* p, std::size_t quanti) {
    std::size_t letti = 0;
    while (letti < quanti) {
        const ssize_t n = ::read(fd, p + letti, quanti - letti);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return -1;
        if (n == 0) break;
        letti += static_cast<std::size_t>(n);
    }
    return static_cast<ssize_t>(letti);
}

struct Descrittore {
    int fd;
    ~Descrittore() {
        if (fd >= 0) ::close(fd);
    }
};

} // namespace

bool LeggiFileIntero(const std::filesystem::path& file, std::string& bytes, std::uintmax_t massimo) {
    bytes.clear();
    std::uintmax_t dimensione = 0;
    const Descrittore d{ApriPerLeggere(file, dimensione)};
    // Measured on the open file: one larger than the limit costs neither time nor memory.
    if (d.fd < 0) return false;
    if (dimensione > massimo) {
        AnnotaLettura(file, 0);
        return false;
    }
    bytes.resize(static_cast<std::size_t>(dimensione));
    const ssize_t letti = Leggi(d.fd, bytes.data(), bytes.size());
    // Cut short while read: not the whole file it was.
    if (letti != static_cast<ssize_t>(bytes.size())) {
        AnnotaLettura(file, letti < 0 ? errno : EIO);
        bytes.clear();
        return false;
    }
    AnnotaLettura(file, 0);
    return true;
}

bool LeggiFileAPezzi(const std::filesystem::path& file, const std::function<bool(std::string_view)>& pezzo) {
    std::uintmax_t dimensione = 0;
    const Descrittore d{ApriPerLeggere(file, dimensione)};
    if (d.fd < 0) return false;
    std::string buffer(std::size_t{256} << 10, '\0');
    for (;;) {
        const ssize_t letti = Leggi(d.fd, buffer.data(), buffer.size());
        if (letti < 0) {
            AnnotaLettura(file, errno);
            return false;
        }
        AnnotaLettura(file, 0);
        if (letti == 0) return true;
        if (!pezzo(std::string_view(buffer.data(), static_cast<std::size_t>(letti)))) return false;
    }
}

int ErroreLetturaDi(const std::filesystem::path& file) {
    const auto& [letto, errore] = UltimoErroreLettura();
    return letto.lexically_normal() == file.lexically_normal() ? errore : 0;
}

EsitoLettura LeggiFileStore(const std::filesystem::path& file, std::string& bytes, std::uintmax_t massimo) {
    bytes.clear();
    std::error_code ec;
    // A file whose presence can't even be told is no missing file.
    const std::filesystem::file_status stato = std::filesystem::symlink_status(file, ec);
    if (stato.type() == std::filesystem::file_type::not_found) return EsitoLettura::Mancante;
    if (ec) return EsitoLettura::NonLetto;
    return LeggiFileIntero(file, bytes, massimo) ? EsitoLettura::Letto : EsitoLettura::NonLetto;
}

} // namespace common

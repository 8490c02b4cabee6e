#include "common/FileDelProgramma.h"

#include "common/Context.h"
#include "common/FileAtomico.h"
#include "common/Giornale.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <optional>
#include <string_view>
#include <sys/stat.h>
#include <system_error>
#include <utility>

namespace common {

namespace {

constexpr const char* CosaArchivio = "un archivio del programma";
constexpr const char* CosaCopia = "la copia di un archivio che il programma ripristina";
constexpr const char* CosaImpostazioni = "il file delle impostazioni del programma";
constexpr const char* CosaNota = "l'elenco dei file temporanei del programma";
constexpr const char* CosaGiornale = "il giornale delle scritture del programma";
constexpr const char* NomeImpostazioni = "Quintara11.ini";
constexpr const char* NomiArchivi[] = {"Estrazioni.ind", "anni.ind", "SuperEnalotto.ind"};

bool StessoNome(std::string_view a, std::string_view b) { return vb::MinuscoleAscii(a) == vb::MinuscoleAscii(b); }

// What the name is to the program when it keeps that name for a file of its own in any folder, "" when
// it does not: the archives in a folder named Archivi and the reset's copies in one named Backup, the
// settings file, and the names it gives wherever a write of its takes place (the journal of a folder
// and the copy kept of an unreadable one, the note of temporaries, a temporary's name, which the start
// removes).
std::string PerNome(const std::filesystem::path& file) {
    std::error_code ec;
    const auto vera = std::filesystem::weakly_canonical(std::filesystem::absolute(file, ec), ec);
    const std::string nome = vera.filename().string(), cartella = vera.parent_path().filename().string();
    for (const char* archivio : NomiArchivi) {
        if (!StessoNome(nome, archivio)) continue;
        if (StessoNome(cartella, "Archivi")) return CosaArchivio;
        if (StessoNome(cartella, "Backup")) return CosaCopia;
    }
    const std::string giornale = vb::MinuscoleAscii(NomeGiornale);
    if (StessoNome(nome, giornale) || vb::MinuscoleAscii(nome).starts_with(giornale + ".illeggibile")) return CosaGiornale;
    if (StessoNome(nome, NomeNotaTemporanei)) return CosaNota;
    if (StessoNome(nome, NomeImpostazioni)) return CosaImpostazioni;
    constexpr std::size_t coda = std::string_view(".tmp-XXXXXX").size();
    if (nome.size() > 1 + coda && NomeTemporaneoDi(nome, nome.substr(1, nome.size() - 1 - coda)))
        return "un file temporaneo del programma, che il suo avvio elimina";
    return "";
}

// A file of a program folder, by its folder there ("" the folder itself) and its name ("" every file of
// the folder), and what it is to the program.
struct Proprio {
    std::string_view cartella, nome;
    const char* cosa;
};

std::vector<Proprio> FileInCartella() {
    std::vector<Proprio> file;
    for (const char* archivio : NomiArchivi) {
        file.push_back({"Archivi", archivio, CosaArchivio});
        file.push_back({"Backup", archivio, CosaCopia});
    }
    file.push_back({"IniFile", NomeImpostazioni, CosaImpostazioni});
    file.push_back({"", NomeNotaTemporanei, CosaNota});
    file.push_back({"", NomeGiornale, CosaGiornale});
    for (std::string_view cartella : CartelleProgramma) file.push_back({cartella, NomeGiornale, CosaGiornale});
    // Installed with the program and read as it stands (the prize table, the ambi table, the tips), and
    // the tables it stores draw by draw.
    file.push_back({"Dati", "Premio.ind", "la tabella dei premi del programma"});
    file.push_back({"Dati", "", "un file dei dati del programma"});
    file.push_back({"Tabelle", "", "una tabella memorizzata dal programma"});
    // The formula archives of the free searches, which the program keeps whole through its journal,
    // and what ships beside them: the orthogonal systems' table and the help's topic map.
    for (const char* formule : {"Formule1.ind", "Formule2.ind", "Formule3.ind", "Formule1Singola.ind", "Formule2Singola.ind",
                                "Formule3Singola.ind"})
        file.push_back({"Formule", formule, "un archivio delle formule del programma"});
    file.push_back({"Sistemi", "Ortogonali.ini", "la tabella dei sistemi ortogonali del programma"});
    file.push_back({"IniFile", "Help.ini", "la mappa della guida del programma"});
    // What the windows keep for the user and read back as records (the personal formations, the numbers
    // handed to the systems, the scoring files).
    file.push_back({"Datiutente", "", "un file dei dati che il programma tiene per l'utente"});
    return file;
}

using Id = std::pair<dev_t, ino_t>;

// The device and inode of what the path names, links followed; none when nothing is there.
std::optional<Id> Identita(const std::filesystem::path& percorso) {
    struct stat st {};
    if (::stat(percorso.c_str(), &st) != 0) return std::nullopt;
    return Id{st.st_dev, st.st_ino};
}

// Whether a file of the folder is the very file id.
bool InCartella(const std::filesystem::path& cartella, const Id& id) {
    std::error_code ec;
    for (std::filesystem::directory_iterator it(cartella, ec), fine; !ec && it != fine; it.increment(ec))
        if (Identita(it->path()) == id) return true;
    return false;
}

// What the file named is to a program folder: the file itself by device and inode, whatever name reaches
// it (a hard link, a second name of its folder that is no link, as a bind mount gives); else its folder
// so and its name; a folder not there yet by its name in the program folder.
std::string PerPosto(const std::filesystem::path& file, const std::vector<std::filesystem::path>& programmi) {
    std::error_code ec;
    const std::filesystem::path assoluto = std::filesystem::absolute(file, ec);
    if (ec) return "";
    const auto id = Identita(assoluto);
    const std::filesystem::path padre = assoluto.parent_path();
    const auto idCartella = Identita(padre);
    const std::string nome = assoluto.filename().string();
    for (const std::filesystem::path& programma : programmi) {
        if (programma.empty()) continue;
        const auto idProgramma = Identita(programma);
        if (!idProgramma) continue;
        for (const Proprio& f : FileInCartella()) {
            const std::filesystem::path suaCartella = f.cartella.empty() ? programma : programma / f.cartella;
            if (id && (f.nome.empty() ? InCartella(suaCartella, *id) : Identita(suaCartella / f.nome) == id)) return f.cosa;
            if (!f.nome.empty() && !StessoNome(nome, f.nome)) continue;
            if (idCartella ? Identita(suaCartella) == idCartella
                           : !f.cartella.empty() && StessoNome(padre.filename().string(), f.cartella) &&
                                 Identita(padre.parent_path()) == idProgramma)
                return f.cosa;
        }
    }
    return "";
}

std::string RifiutoStampa(const std::string& file) { return RifiutoFileDelProgramma(file); }

// The screen's print to a file asks the same before its own question.
const bool stampaImpostata = (ui::ImpostaRifiutoFileProprio(&RifiutoStampa), true);

} // namespace

std::string FileDelProgramma(const std::filesystem::path& file, const std::vector<std::filesystem::path>& programmi) {
    if (file.empty()) return "";
    if (std::string cosa = PerPosto(file, programmi); !cosa.empty()) return cosa;
    return PerNome(file);
}

std::string RifiutoFileDelProgramma(const std::filesystem::path& file) {
    (void)stampaImpostata;
    const std::string cosa = FileDelProgramma(file, {ctx().PercorsoApp});
    if (cosa.empty()) return "";
    return "Il file " + file.string() + " è " + cosa + ": non viene sovrascritto.\r\nScegliere un altro nome.";
}

} // namespace common

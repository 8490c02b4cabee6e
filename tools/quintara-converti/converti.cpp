#include "quintara-converti/converti.h"

#include "common/ArchivioDimostrativo.h"
#include "common/Context.h"
#include "common/DimensioneFile.h"
#include "common/FileAtomico.h"
#include "common/Giornale.h"
#include "quintara-demo/demo_folder.h"
#include "ui/MotivoScrittura.h"
#include "vb/vb.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <ostream>
#include <sstream>
#include <utility>

#include <sys/stat.h>

namespace converti {

namespace {

using namespace std::chrono;

std::string Minuscolo(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool SoloCifre(std::string_view s) {
    return !s.empty() && s.size() <= 9 && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Wheel 1 (Bari) to 11 (Nazionale), 0 when the field names none.
int Ruota(std::string_view campo) {
    static const std::map<std::string, int> nomi{
        {"ba", 1},     {"bari", 1},    {"ca", 2},       {"cagliari", 2}, {"fi", 3},   {"firenze", 3},
        {"ge", 4},     {"genova", 4},  {"mi", 5},       {"milano", 5},   {"na", 6},   {"napoli", 6},
        {"pa", 7},     {"palermo", 7}, {"rm", 8},       {"ro", 8},       {"roma", 8}, {"to", 9},
        {"torino", 9}, {"ve", 10},     {"venezia", 10}, {"rn", 11},      {"nz", 11},  {"nazionale", 11}};
    const auto i = nomi.find(Minuscolo(campo));
    return i == nomi.end() ? 0 : i->second;
}

// dd/mm/yyyy or yyyy/mm/dd, with '/', '-' or '.' between the parts.
bool Data(std::string_view campo, year_month_day& data) {
    std::array<std::string, 3> parti;
    std::size_t p = 0;
    for (char c : campo) {
        if (c == '/' || c == '-' || c == '.') {
            if (++p == 3) return false;
        } else if (c >= '0' && c <= '9') {
            parti[p] += c;
        } else {
            return false;
        }
    }
    if (p != 2 || parti[0].empty() || parti[1].empty() || parti[2].empty()) return false;
    const bool annoPrima = parti[0].size() == 4;
    const std::string& a = annoPrima ? parti[0] : parti[2];
    const std::string& g = annoPrima ? parti[2] : parti[0];
    if (a.size() != 4 || g.size() > 2 || parti[1].size() > 2) return false;
    data = year{std::stoi(a)} / month{static_cast<unsigned>(std::stoi(parti[1]))} /
           day{static_cast<unsigned>(std::stoi(g))};
    return data.ok();
}

std::vector<std::string> Campi(const std::string& riga) {
    std::vector<std::string> campi;
    std::string campo;
    for (char c : riga) {
        if (c == ' ' || c == '\t' || c == ',' || c == ';' || c == '|' || c == '\r') {
            if (!campo.empty()) campi.push_back(std::move(campo));
            campo.clear();
        } else {
            campo += c;
        }
    }
    if (!campo.empty()) campi.push_back(std::move(campo));
    return campi;
}

std::string TestoData(const year_month_day& d) {
    // Room for any year the type can hold; the record keeps its first eight characters.
    char testo[24];
    std::snprintf(testo, sizeof testo, "%02u%02u%04d", static_cast<unsigned>(d.day()), static_cast<unsigned>(d.month()),
                  static_cast<int>(d.year()));
    return std::string(testo, 8);
}

constexpr year_month_day kPrimaEstrazione{year{1871}, January, day{7}};
constexpr year_month_day kEstrazione1947{year{1947}, January, day{4}};
constexpr std::size_t kIndice1947 = 3966;

char CifraGiorno(sys_days giorno) { return static_cast<char>('1' + weekday{giorno}.c_encoding()); }

// One record a Saturday from 07/01/1871 up to the day before primo; riempi gets the record,
// its date and its number within the year.
template <class Record, class Riempi>
std::vector<Record> Vuote(year_month_day primo, Riempi riempi) {
    std::vector<Record> vuote;
    int anno = 0, numero = 0;
    for (sys_days g{kPrimaEstrazione}; g < sys_days{primo}; g += days{7}) {
        const year_month_day data{g};
        numero = static_cast<int>(data.year()) == anno ? numero + 1 : 1;
        anno = static_cast<int>(data.year());
        Record r{};
        riempi(r, data, static_cast<std::uint8_t>(numero));
        vuote.push_back(r);
    }
    return vuote;
}

year_month_day DataDi(const char (&campo)[8]) {
    const std::string d(campo, 8);
    return year{std::stoi(d.substr(4))} / month{static_cast<unsigned>(std::stoi(d.substr(2, 2)))} /
           day{static_cast<unsigned>(std::stoi(d.substr(0, 2)))};
}

std::string TestoLeggibile(const char (&campo)[8]) {
    const std::string d(campo, 8);
    return d.substr(0, 2) + "/" + d.substr(2, 2) + "/" + d.substr(4);
}

std::string TestoLeggibile(const year_month_day& data) {
    char campo[8];
    std::memcpy(campo, TestoData(data).data(), 8);
    return TestoLeggibile(campo);
}

// True when the draws, after the empty ones that precede them, give 04/01/1947 the index
// the program pairs with it and every later draw the index of the full archive.
template <class Record>
bool IndiciDelProgramma(const std::vector<Record>& estrazioni, std::size_t vuote) {
    const auto d = DataDi(estrazioni.front().Data);
    if (sys_days{d} > sys_days{kEstrazione1947}) return false;
    for (std::size_t i = 0; i < estrazioni.size(); ++i)
        if (DataDi(estrazioni[i].Data) == kEstrazione1947) return vuote + i + 1 == kIndice1947;
    return false;
}

// A line of the history; the first loses the UTF-8 byte order mark that files saved from a
// spreadsheet often begin with.
bool LeggiRiga(std::istream& testo, std::string& riga, std::size_t n) {
    if (!std::getline(testo, riga)) return false;
    if (n == 1 && riga.starts_with("\xEF\xBB\xBF")) riga.erase(0, 3);
    return true;
}

bool HaCifre(std::string_view s) {
    return std::any_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

struct Concorso {
    int numero = 0; // within the year, 0 when the history does not give it
    std::array<std::array<std::uint8_t, 5>, 11> ruote{};
};

} // namespace

Storico LeggiStorico(std::istream& testo) {
    Storico s;
    std::map<sys_days, Concorso> concorsi;
    std::string riga;
    for (std::size_t n = 1; LeggiRiga(testo, riga, n); ++n) {
        auto errore = [&](const std::string& motivo) {
            s.errore = "riga " + std::to_string(n) + ": " + motivo;
            s.estrazioni.clear();
            return s;
        };
        if (!HaCifre(riga)) continue;
        const auto campi = Campi(riga);
        year_month_day data;
        if (!Data(campi[0], data)) {
            // A heading names its columns: a digit where the date goes is a draw that does not read.
            if (concorsi.empty() && !HaCifre(campi[0])) continue;
            return errore("data non valida \"" + campi[0] + "\"");
        }
        // The fields' count tells the layout: date, wheel and five numbers, or the draw's number
        // within its year between date and wheel.
        if (campi.size() != 7 && campi.size() != 8) return errore("servono la data, la ruota e cinque numeri");
        const std::size_t i = campi.size() - 6;
        int numero = 0;
        if (i == 2) {
            if (!SoloCifre(campi[1]))
                return Ruota(campi[1]) != 0 ? errore("servono la data, la ruota e cinque numeri")
                                            : errore("numero dell'estrazione \"" + campi[1] + "\" non valido");
            numero = std::stoi(campi[1]);
            if (numero < 1 || numero > 255) return errore("numero dell'estrazione \"" + campi[1] + "\" non valido");
        }
        const int ruota = Ruota(campi[i]);
        if (ruota == 0) return errore("ruota non riconosciuta \"" + campi[i] + "\"");
        std::array<std::uint8_t, 5> numeri{};
        for (std::size_t k = 0; k < 5; ++k) {
            const std::string& c = campi[i + 1 + k];
            const int x = SoloCifre(c) ? std::stoi(c) : 0;
            if (x < 1 || x > 90) return errore("numero \"" + c + "\" fuori da 1-90");
            if (std::find(numeri.begin(), numeri.begin() + static_cast<std::ptrdiff_t>(k), x) !=
                numeri.begin() + static_cast<std::ptrdiff_t>(k))
                return errore("numero \"" + c + "\" ripetuto");
            numeri[k] = static_cast<std::uint8_t>(x);
        }
        Concorso& c = concorsi[sys_days{data}];
        if (numero != 0 && c.numero != 0 && c.numero != numero)
            return errore("numero dell'estrazione \"" + campi[1] + "\" diverso dal " + std::to_string(c.numero) +
                          " di un'altra riga del " + campi[0]);
        if (numero != 0) c.numero = numero;
        auto& posto = c.ruote[static_cast<std::size_t>(ruota - 1)];
        if (posto[0] != 0 && posto != numeri)
            return errore("la ruota \"" + campi[i] + "\" del " + campi[0] + " compare con numeri diversi");
        posto = numeri;
    }
    // Draws without their number are numbered by their place among the year's draws in the
    // history: a first year the history takes up only after its first week is numbered from 1
    // from its first draw on, not as in the whole year.
    if (!concorsi.empty() && concorsi.begin()->second.numero == 0) {
        const year_month_day primo{concorsi.begin()->first};
        if (sys_days{primo} - sys_days{primo.year() / January / 1} >= days{7}) {
            const std::string anno = std::to_string(static_cast<int>(primo.year()));
            s.avviso = "Nota: lo storico comincia il " + TestoLeggibile(primo) + ", a " + anno +
                       " iniziato, senza il numero delle estrazioni nell'anno: le estrazioni del " + anno +
                       " sono numerate da 1 a partire da quella del " + TestoLeggibile(primo) +
                       ", non come nell'anno intero.";
        }
    }
    int anno = 0, contati = 0;
    for (const auto& [giorno, c] : concorsi) {
        const year_month_day data{giorno};
        contati = static_cast<int>(data.year()) == anno ? contati + 1 : 1;
        anno = static_cast<int>(data.year());
        common::RecordEstrazione r{};
        const char cifraGiorno = static_cast<char>('1' + weekday{giorno}.c_encoding());
        r.GiornoSettimana = r.GiornoData = cifraGiorno;
        const int numero = c.numero != 0 ? c.numero : contati;
        if (numero > 255) {
            s.errore = "più di 255 estrazioni nel " + std::to_string(anno);
            s.estrazioni.clear();
            return s;
        }
        r.NumeroAnno = static_cast<std::uint8_t>(numero);
        std::memcpy(r.Data, TestoData(data).data(), 8);
        for (std::size_t w = 0; w < 11; ++w) std::copy(c.ruote[w].begin(), c.ruote[w].end(), r.Ruote[w]);
        s.estrazioni.push_back(r);
    }
    return s;
}

StoricoSuperEnalotto LeggiStoricoSuperEnalotto(std::istream& testo) {
    StoricoSuperEnalotto s;
    struct Riga {
        std::size_t n;
        std::array<int, 12> v; // -1 for a field that is no number
        std::string data;      // day, month and year as the line writes them
        int anno;              // the year the numbers within the years give
    };
    std::vector<Riga> righe;
    auto errore = [&s](std::size_t n, const std::string& motivo) {
        s.errore = "riga " + std::to_string(n) + ": " + motivo;
        s.estrazioni.clear();
        s.correzioni.clear();
        return s;
    };
    std::string riga;
    for (std::size_t n = 1; LeggiRiga(testo, riga, n); ++n) {
        if (!HaCifre(riga)) continue;
        const auto campi = Campi(riga);
        if (campi.size() != 12)
            return errore(n, "servono sei numeri, jolly, superstar, numero dell'estrazione, giorno, mese e anno");
        Riga r{n, {}, campi[9] + "/" + campi[10] + "/" + campi[11], 0};
        for (std::size_t i = 0; i < 12; ++i) r.v[i] = SoloCifre(campi[i]) ? std::stoi(campi[i]) : -1;
        for (std::size_t i = 0; i < 7; ++i) {
            if (r.v[i] < 1 || r.v[i] > 90) return errore(n, "numero \"" + campi[i] + "\" fuori da 1-90");
            for (std::size_t j = 0; j < i; ++j)
                if (r.v[j] == r.v[i]) return errore(n, "numero \"" + campi[i] + "\" ripetuto");
        }
        if (r.v[7] < 0 || r.v[7] > 90) return errore(n, "superstar \"" + campi[7] + "\" fuori da 0-90");
        if (r.v[8] < 1 || r.v[8] > 255) return errore(n, "numero dell'estrazione \"" + campi[8] + "\" non valido");
        if (r.v[9] < 0 || r.v[10] < 0 || r.v[11] < 0) return errore(n, "data non valida \"" + r.data + "\"");
        // A year's draws are numbered from 1: a number that does not grow opens the next year.
        r.anno = righe.empty() ? r.v[11] : righe.back().anno + (r.v[8] <= righe.back().v[8] ? 1 : 0);
        righe.push_back(r);
    }
    auto data = [](const Riga& r, int mese) {
        return year{r.anno} / month{static_cast<unsigned>(mese)} / day{static_cast<unsigned>(r.v[9])};
    };
    std::vector<year_month_day> date;
    for (std::size_t k = 0; k < righe.size(); ++k) {
        const Riga& r = righe[k];
        year_month_day d = data(r, r.v[10]);
        if (r.v[10] < 1 || r.v[10] > 12 || !d.ok()) return errore(r.n, "data non valida \"" + r.data + "\"");
        if (r.anno != r.v[11])
            s.correzioni.push_back("riga " + std::to_string(r.n) + ": anno " + std::to_string(r.v[11]) +
                                   " corretto in " + std::to_string(r.anno));
        const bool dopo = date.empty() || sys_days{d} > sys_days{date.back()};
        const bool primaDellaSeguente = k + 1 == righe.size() || !data(righe[k + 1], righe[k + 1].v[10]).ok() ||
                                        sys_days{d} < sys_days{data(righe[k + 1], righe[k + 1].v[10])};
        if (!dopo || !primaDellaSeguente) {
            // A slip of the month: the only month that puts the date between its neighbours.
            std::vector<year_month_day> mesi;
            for (int m = 1; m <= 12; ++m) {
                const auto c = data(r, m);
                const auto seguente = k + 1 < righe.size() ? data(righe[k + 1], righe[k + 1].v[10]) : c;
                if (c.ok() && (date.empty() || sys_days{c} > sys_days{date.back()}) &&
                    (k + 1 == righe.size() || !seguente.ok() || sys_days{c} < sys_days{seguente}))
                    mesi.push_back(c);
            }
            if (mesi.size() == 1) {
                s.correzioni.push_back("riga " + std::to_string(r.n) + ": data " + TestoLeggibile(d) + " corretta in " +
                                       TestoLeggibile(mesi.front()));
                d = mesi.front();
            } else if (!dopo) {
                return errore(r.n, "data \"" + TestoLeggibile(d) + "\" non successiva alla precedente");
            }
        }
        date.push_back(d);
        common::RecordSuperEnalotto e{};
        e.Concorso = static_cast<std::uint8_t>(r.v[8]);
        std::memcpy(e.Data, TestoData(d).data(), 8);
        for (std::size_t i = 0; i < 6; ++i) e.Numeri[i] = static_cast<std::uint8_t>(r.v[i]);
        e.Jolly = static_cast<std::uint8_t>(r.v[6]);
        e.SuperStar = static_cast<std::uint8_t>(r.v[7]);
        e.GiornoSettimana = e.GiornoData = CifraGiorno(sys_days{d});
        s.estrazioni.push_back(e);
    }
    return s;
}

std::vector<common::RecordEstrazione> EstrazioniVuoteLotto(year_month_day primo) {
    return Vuote<common::RecordEstrazione>(primo, [](common::RecordEstrazione& r, year_month_day d, std::uint8_t n) {
        r.GiornoSettimana = r.GiornoData = CifraGiorno(sys_days{d});
        r.NumeroAnno = n;
        std::memcpy(r.Data, TestoData(d).data(), 8);
    });
}

std::vector<common::RecordSuperEnalotto> EstrazioniVuoteSuperEnalotto(year_month_day primo) {
    return Vuote<common::RecordSuperEnalotto>(primo,
                                              [](common::RecordSuperEnalotto& r, year_month_day d, std::uint8_t n) {
                                                  r.GiornoSettimana = r.GiornoData = CifraGiorno(sys_days{d});
                                                  r.Concorso = n;
                                                  std::memcpy(r.Data, TestoData(d).data(), 8);
                                              });
}

std::string FileAggiornamento(const std::vector<common::RecordSuperEnalotto>& estrazioni) {
    return std::string(reinterpret_cast<const char*>(estrazioni.data()),
                       estrazioni.size() * sizeof(common::RecordSuperEnalotto));
}

std::string FileAggiornamento(const std::vector<common::RecordEstrazione>& estrazioni) {
    return std::string(reinterpret_cast<const char*>(estrazioni.data()),
                       estrazioni.size() * sizeof(common::RecordEstrazione));
}

namespace {

constexpr const char* kArchivioLotto = "Archivi/Estrazioni.ind";
constexpr const char* kAnniLotto = "Archivi/anni.ind";
constexpr const char* kArchivioSuper = "Archivi/SuperEnalotto.ind";

// Whether the bytes read as update records of the game: a whole number of records, each with
// a calendar date "ddmmyyyy" and both weekday digits. An empty file holds nothing to lose.
template <class Record>
bool FileDiAggiornamento(const std::string& bytes) {
    if (bytes.size() % sizeof(Record) != 0) return false;
    for (std::size_t i = 0; i < bytes.size(); i += sizeof(Record)) {
        Record r;
        std::memcpy(&r, bytes.data() + i, sizeof(Record));
        const std::string_view data(r.Data, 8);
        const auto cifra = [](char c) { return c >= '0' && c <= '9'; };
        if (!std::all_of(data.begin(), data.end(), cifra) || !DataDi(r.Data).ok()) return false;
        for (char giorno : {r.GiornoSettimana, r.GiornoData})
            if (giorno < '1' || giorno > '7') return false;
    }
    return true;
}

bool StessoNome(std::string_view a, std::string_view b) { return vb::MinuscoleAscii(a) == vb::MinuscoleAscii(b); }

// What the name is to the program when it keeps that name for a file of its own, "" when it does
// not: the archives in Archivi and the reset's copies of them in Backup, the settings file, and the
// names it gives anywhere a write of its may take place (the journal of a folder and the copy kept
// of an unreadable one, the note of temporaries, a temporary's name, which the start removes).
// Such a name is never an update file: the program would read it, settle it or remove it. Names
// are compared without regard to letter case, as a disk that ignores it (a USB stick) finds them.
std::string NomeDelProgramma(const std::filesystem::path& uscita) {
    std::error_code ec;
    const auto vera = std::filesystem::weakly_canonical(std::filesystem::absolute(uscita, ec), ec);
    const std::string nome = vera.filename().string(), cartella = vera.parent_path().filename().string();
    for (const char* archivio : {kArchivioLotto, kAnniLotto, kArchivioSuper}) {
        const std::filesystem::path a(archivio);
        if (!StessoNome(nome, a.filename().string())) continue;
        if (StessoNome(cartella, a.parent_path().string())) return "un archivio del programma";
        if (StessoNome(cartella, "Backup")) return "la copia di un archivio che il programma ripristina";
    }
    const std::string giornale = vb::MinuscoleAscii(common::NomeGiornale);
    if (StessoNome(nome, giornale) || vb::MinuscoleAscii(nome).starts_with(giornale + ".illeggibile"))
        return "il giornale delle scritture del programma";
    if (StessoNome(nome, common::NomeNotaTemporanei)) return "l'elenco dei file temporanei del programma";
    if (StessoNome(nome, "Quintara11.ini")) return "il file delle impostazioni del programma";
    constexpr std::size_t coda = std::string_view(".tmp-XXXXXX").size();
    if (nome.size() > 1 + coda && common::NomeTemporaneoDi(nome, nome.substr(1, nome.size() - 1 - coda)))
        return "un file temporaneo del programma, che il suo avvio elimina";
    return "";
}

// A file of a program folder, by its folder there ("" the folder itself) and its name, and what it
// is to the program.
struct FileDelProgramma {
    std::string cartella, nome;
    const char* cosa;
};

std::vector<FileDelProgramma> FileDelProgrammaInCartella() {
    std::vector<FileDelProgramma> file;
    for (const char* archivio : {kArchivioLotto, kAnniLotto, kArchivioSuper}) {
        const std::filesystem::path a(archivio);
        file.push_back({a.parent_path().string(), a.filename().string(), "un archivio del programma"});
        file.push_back({"Backup", a.filename().string(), "la copia di un archivio che il programma ripristina"});
    }
    file.push_back({"IniFile", "Quintara11.ini", "il file delle impostazioni del programma"});
    file.push_back({"", common::NomeNotaTemporanei, "l'elenco dei file temporanei del programma"});
    file.push_back({"", common::NomeGiornale, "il giornale delle scritture del programma"});
    for (std::string_view cartella : common::CartelleProgramma)
        file.push_back({std::string(cartella), common::NomeGiornale, "il giornale delle scritture del programma"});
    return file;
}

// The device and inode of what the path names, links followed; none when nothing is there.
std::optional<std::pair<dev_t, ino_t>> Identita(const std::filesystem::path& percorso) {
    struct stat st {};
    if (::stat(percorso.c_str(), &st) != 0) return std::nullopt;
    return std::pair{st.st_dev, st.st_ino};
}

// What the file named is to a program folder, "" when nothing: the file itself, by device and
// inode, whatever name reaches it (a hard link, a second name of its folder that is no link, as a
// bind mount gives); for a file not there yet, its folder so and its name.
std::string FileDiUnProgramma(const std::filesystem::path& uscita, const std::vector<std::filesystem::path>& programmi) {
    std::error_code ec;
    const std::filesystem::path assoluto = std::filesystem::absolute(uscita, ec);
    if (ec) return "";
    const auto file = Identita(assoluto);
    const auto cartella = file ? std::nullopt : Identita(assoluto.parent_path());
    if (!file && !cartella) return "";
    const std::string nome = assoluto.filename().string();
    for (const std::filesystem::path& programma : programmi) {
        if (programma.empty()) continue;
        for (const FileDelProgramma& f : FileDelProgrammaInCartella()) {
            const std::filesystem::path suaCartella = f.cartella.empty() ? programma : programma / f.cartella;
            if (file ? Identita(suaCartella / f.nome) == file
                     : StessoNome(nome, f.nome) && Identita(suaCartella) == cartella)
                return f.cosa;
        }
    }
    return "";
}

// Why the update file may not be written where it is named, "" when it may: the history itself
// (by any path or link), a file of one of the program folders named, by what it is whatever the
// path, a name the program keeps for itself, an existing file that is no update file of the game,
// or any other file that holds something unless the user said to write over it (an update file of
// an earlier run, or a copy of an archive, which reads as one). An empty or missing file holds
// nothing to lose. confermato receives what the file held when it was let be written over, which the
// write replaces only while it still holds that: a file another program writes there while the history
// is read is not lost.
std::string UscitaRifiutata(const std::filesystem::path& storico, const std::filesystem::path& uscita, bool super,
                            bool sovrascrivi, const std::vector<std::filesystem::path>& programmi,
                            common::ContenutoLetto& confermato) {
    std::error_code ec;
    confermato = common::ContenutoLetto::Mancante();
    if (std::filesystem::equivalent(storico, uscita, ec)) return "è lo storico da convertire";
    if (const std::string cosa = FileDiUnProgramma(uscita, programmi); !cosa.empty())
        return "è " + cosa + ", non un file di aggiornamento";
    if (const std::string nome = NomeDelProgramma(uscita); !nome.empty())
        return "è " + nome + ", non un file di aggiornamento";
    if (!common::EsisteSulDisco(uscita)) return "";
    // Empty, it holds the nothing no file holds.
    if (std::filesystem::is_regular_file(uscita, ec) && std::filesystem::file_size(uscita, ec) == 0 && !ec) return "";
    std::string bytes;
    const bool nostro = common::LeggiFileIntero(uscita, bytes, MassimoStorico) &&
                        (super ? FileDiAggiornamento<common::RecordSuperEnalotto>(bytes)
                               : FileDiAggiornamento<common::RecordEstrazione>(bytes));
    if (!nostro)
        return std::string("esiste e non è un file di aggiornamento ") + (super ? "del SuperEnalotto" : "del Lotto") +
               ": non viene sovrascritto";
    confermato = common::ContenutoLetto::Di(bytes);
    if (sovrascrivi) return "";
    return "esiste già (" + std::to_string(bytes.size()) + " byte): viene sostituito soltanto con --sovrascrivi";
}

// Whether the folder holds the game's archive: anything in its place but an empty file (a link
// or a folder too) is the user's, which --inizia never replaces.
bool HaArchivio(const std::filesystem::path& archivio) {
    if (!common::EsisteSulDisco(archivio)) return false;
    std::error_code ec;
    return !std::filesystem::is_regular_file(std::filesystem::symlink_status(archivio, ec)) ||
           std::filesystem::file_size(archivio, ec) != 0 || ec;
}

// The history's bytes, within its bound, or why not: a file past the bound is told by its size
// on disk before anything is read, a pipe once it has brought more.
std::string LeggiStoricoIntero(const std::filesystem::path& storico, std::string& bytes) {
    const std::string troppo =
        storico.string() + ": file più grande di " + std::to_string(MassimoStorico >> 20) + " MB; nessun file scritto";
    const std::string illeggibile = "impossibile leggere " + storico.string();
    std::error_code ec;
    if (std::filesystem::is_regular_file(storico, ec)) {
        if (!common::DimensioneAmmessa(storico, MassimoStorico)) return troppo;
        return common::LeggiFileIntero(storico, bytes, MassimoStorico) ? "" : illeggibile;
    }
    std::ifstream in(storico, std::ios::binary);
    std::vector<char> pezzo(64 * 1024);
    while (in) {
        in.read(pezzo.data(), static_cast<std::streamsize>(pezzo.size()));
        bytes.append(pezzo.data(), static_cast<std::size_t>(in.gcount()));
        if (bytes.size() > MassimoStorico) return troppo;
    }
    return in.eof() && !in.bad() ? "" : illeggibile;
}

// The files of a game: what the update file holds, and what --inizia writes into the folder.
struct Conversione {
    std::size_t quante = 0;
    std::string prima, ultima, aggiornamento;
    std::vector<std::pair<std::filesystem::path, std::string>> archivio;
    std::vector<std::string> correzioni;
    std::vector<std::string> avvisi;
    bool indiciDelProgramma = false;
    std::string errore;
};

// The history's draws into c, and in inizio the archive that --inizia starts: the empty
// draws before the history, then its first draw. False (c.errore set) when the history was
// refused or holds no draw.
template <class Record, class Vuote>
bool Riempi(Conversione& c, const std::string& errore, const std::vector<Record>& estrazioni, Vuote vuote,
            std::vector<Record>& inizio) {
    if (!errore.empty() || estrazioni.empty()) {
        c.errore = errore.empty() ? "nessuna estrazione" : errore;
        return false;
    }
    inizio = vuote(DataDi(estrazioni.front().Data));
    c.quante = estrazioni.size();
    c.prima = TestoLeggibile(estrazioni.front().Data);
    c.ultima = TestoLeggibile(estrazioni.back().Data);
    c.aggiornamento = FileAggiornamento(estrazioni);
    c.indiciDelProgramma = IndiciDelProgramma(estrazioni, inizio.size());
    inizio.push_back(estrazioni.front());
    return true;
}

Conversione ConversioneLotto(std::istream& testo) {
    Conversione c;
    const Storico s = LeggiStorico(testo);
    std::vector<common::RecordEstrazione> inizio;
    if (!Riempi(c, s.errore, s.estrazioni, EstrazioniVuoteLotto, inizio)) return c;
    const auto anni = demo::MakeYearIndex(inizio);
    c.archivio = {{kArchivioLotto, FileAggiornamento(inizio)},
                  {kAnniLotto,
                   std::string(reinterpret_cast<const char*>(anni.data()), anni.size() * sizeof(common::RecordAnno))}};
    if (!s.avviso.empty()) c.avvisi.push_back(s.avviso);
    return c;
}

Conversione ConversioneSuperEnalotto(std::istream& testo) {
    Conversione c;
    const StoricoSuperEnalotto s = LeggiStoricoSuperEnalotto(testo);
    std::vector<common::RecordSuperEnalotto> inizio;
    if (!Riempi(c, s.errore, s.estrazioni, EstrazioniVuoteSuperEnalotto, inizio)) return c;
    // Only 04/01/1947 on 3966 matters here: the SuperEnalotto archive pairs no other index,
    // and an empty draw on it is the draw of that date the program expects.
    c.indiciDelProgramma = c.indiciDelProgramma || inizio.size() > kIndice1947;
    c.correzioni = s.correzioni;
    c.archivio = {{kArchivioSuper, FileAggiornamento(inizio)}};
    return c;
}

} // namespace

int RunConverti(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    static const char* const kUso =
        "uso: quintara-converti [--superenalotto] [--sovrascrivi] <storico> <file aggiornamento> "
        "[--inizia <cartella>]\n"
        "  --sovrascrivi  sostituisce il file di aggiornamento che esiste già e non è vuoto\n";
    std::vector<std::string> file;
    std::filesystem::path cartella;
    bool super = false, sovrascrivi = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--inizia" && i + 1 < args.size()) {
            cartella = args[++i];
        } else if (args[i] == "--superenalotto") {
            super = true;
        } else if (args[i] == "--sovrascrivi") {
            sovrascrivi = true;
        } else if (args[i].starts_with("-") || file.size() == 2) {
            err << "quintara-converti: argomento inatteso '" << args[i] << "'\n" << kUso;
            return 1;
        } else {
            file.push_back(args[i]);
        }
    }
    if (file.size() != 2) {
        err << kUso;
        return 1;
    }
    // The program folder the program finds (QUINTARA_HOME), and the one to start.
    const std::vector<std::filesystem::path> programmi{common::PercorsoAppPredefinito(), cartella};
    common::ContenutoLetto confermato;
    if (const std::string motivo = UscitaRifiutata(file[0], file[1], super, sovrascrivi, programmi, confermato);
        !motivo.empty()) {
        err << "quintara-converti: " << file[1] << ' ' << motivo << "; nessun file scritto\n";
        return 1;
    }
    const char* gioco = super ? "del SuperEnalotto" : "del Lotto";
    if (const char* archivio = super ? kArchivioSuper : kArchivioLotto;
        !cartella.empty() && HaArchivio(cartella / archivio)) {
        // Something that is no file in the archive's place (a folder, a pipe, a device) is neither
        // read nor replaced: said for what it is.
        std::error_code ec;
        if (!std::filesystem::is_regular_file(cartella / archivio, ec)) {
            err << "quintara-converti: " << (cartella / archivio).string() << " non è un archivio "
                << gioco << " (" << ui::MotivoNonLeggibile(cartella / archivio, common::MassimoFileIntero)
                << "): --inizia non lo sostituisce; nessun file scritto.\n";
            return 1;
        }
        err << "quintara-converti: " << cartella.string() << " ha già l'archivio " << gioco << " (" << archivio
            << "): --inizia comincia soltanto una cartella senza quell'archivio; nessun file scritto.\n";
        // The demo's invented draws run past a real history's, so an update of it would add nothing.
        if (common::CartellaDellaDemo(cartella))
            err << cartella.string() << " è la cartella dimostrativa: le sue estrazioni sono inventate e \"Aggiorna da "
                   "file\" aggiunge solo quelle dopo la sua ultima, quindi le estrazioni reali non vi aggiungerebbero "
                   "nulla. Le estrazioni reali vanno in una cartella del programma a sé: convertire lo storico con "
                   "--inizia e una cartella nuova.\n";
        else
            err << "Per aggiornare l'archivio di " << cartella.string()
                << ", convertire lo storico senza --inizia e caricare " << file[1]
                << " nel programma con \"Aggiorna da file\".\n";
        return 1;
    }
    std::string bytes;
    if (const std::string errore = LeggiStoricoIntero(file[0], bytes); !errore.empty()) {
        err << "quintara-converti: " << errore << '\n';
        return 1;
    }
    std::istringstream testo(std::move(bytes));
    const Conversione c = super ? ConversioneSuperEnalotto(testo) : ConversioneLotto(testo);
    if (!c.errore.empty()) {
        err << "quintara-converti: " << file[0] << ": " << c.errore << "; nessun file scritto\n";
        return 1;
    }
    // The folders named are made when missing: the update file's, the program folder and, inside
    // it, the archives' folder.
    const auto creaCartella = [&err](const std::filesystem::path& nuova) {
        std::error_code ec;
        if (nuova.empty() || std::filesystem::is_directory(nuova, ec)) return true;
        std::filesystem::create_directories(nuova, ec);
        if (std::filesystem::is_directory(nuova, ec)) return true;
        err << "quintara-converti: impossibile creare la cartella " << nuova.string() << "; nessun file scritto\n";
        return false;
    };
    const std::filesystem::path aggiornamento(file[1]);
    if (!creaCartella(aggiornamento.parent_path())) return 1;
    if (!cartella.empty() && !creaCartella(cartella)) return 1;
    // The update file first: when the archive can't be written after it, the folder is as it was.
    if (!common::SalvaFileLetto(aggiornamento, c.aggiornamento, confermato)) {
        err << "quintara-converti: impossibile scrivere " << file[1] << "; nessun file scritto";
        if (const std::string motivo = common::RifiutoSalvataggio(aggiornamento); !motivo.empty()) err << ": " << motivo;
        err << '\n';
        return 1;
    }
    if (!cartella.empty()) {
        // The archive must hold a draw for the program to start, and the update file must
        // reach back to the archive's last draw: the history's first draw does both, after
        // the empty draws that give the history the program's indexes. The Lotto archive and
        // its year index change together.
        const std::filesystem::path archivi = (cartella / c.archivio.front().first).parent_path();
        std::error_code ec;
        // The folder started is the program folder its Archivi is made in.
        const std::filesystem::path percorsoApp = std::exchange(common::ctx().PercorsoApp, cartella);
        const bool fatta = std::filesystem::is_directory(archivi, ec) || common::CreaCartella(archivi);
        common::ctx().PercorsoApp = percorsoApp;
        if (!fatta) {
            err << "quintara-converti: impossibile creare la cartella " << archivi.string()
                << "; l'archivio non è stato modificato\n";
            return 1;
        }
        const std::filesystem::path giornale = archivi / common::NomeGiornale;
        common::ScritturaGiornale scrittura(giornale);
        // The game's archive only where the folder had none (HaArchivio above): one another program
        // made there meanwhile stays.
        for (const auto& [nome, byte] : c.archivio)
            scrittura.Sostituisci(cartella / nome, byte,
                                  nome == c.archivio.front().first ? common::ContenutoLetto::Mancante()
                                                                   : common::ContenutoLetto{});
        if (!scrittura.Esegui()) {
            err << "quintara-converti: impossibile scrivere " << (cartella / c.archivio.front().first).string()
                << "; l'archivio non è stato modificato";
            if (const std::string motivo = common::GiornaleRifiutato(giornale); !motivo.empty()) err << ": " << motivo;
            err << '\n';
            return 1;
        }
        if (const std::string motivo = common::GiornaleNonChiuso(giornale); !motivo.empty()) err << motivo << '\n';
    }
    for (const auto& correzione : c.correzioni) out << "Corretta " << correzione << '\n';
    out << c.quante << " estrazioni dal " << c.prima << " al " << c.ultima << " scritte in " << file[1] << '\n';
    for (const auto& avviso : c.avvisi) out << avviso << '\n';
    // The indexes are the archive's: an update file alone writes none.
    if (!cartella.empty() && !c.indiciDelProgramma)
        out << "Nota: lo storico non comprende l'estrazione del 04/01/1947 al suo posto (3966): gli indici delle "
               "estrazioni non coincidono con quelli dell'archivio completo.\n";
    if (!cartella.empty())
        out << "L'archivio " << gioco << " di " << cartella.string() << " ora termina con la sola estrazione del "
            << c.prima << ", dopo le estrazioni vuote che la precedono: aggiornarlo con \"Aggiorna da file\".\n";
    // The program starts only with both archives: a folder made from nothing needs both histories.
    if (!cartella.empty()) {
        const char* altro = super ? kArchivioLotto : kArchivioSuper;
        const std::uintmax_t record = super ? sizeof(common::RecordEstrazione) : sizeof(common::RecordSuperEnalotto);
        std::error_code ec;
        const std::uintmax_t dimensione = std::filesystem::file_size(cartella / altro, ec);
        if (ec || dimensione < record)
            out << "Nota: " << cartella.string() << " non ha ancora l'archivio "
                << (super ? "del Lotto" : "del SuperEnalotto") << " (" << altro
                << "), senza il quale il programma non si avvia: convertire anche uno storico "
                << (super ? "del Lotto" : "del SuperEnalotto con --superenalotto") << " e --inizia "
                << cartella.string() << ".\n";
    }
    return 0;
}

} // namespace converti

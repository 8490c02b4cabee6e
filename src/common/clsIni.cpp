#include "common/clsIni.h"

#include "common/Context.h"
#include "common/ArchivioLotto.h"
#include "common/FileAtomico.h"
#include "common/Giornale.h"
#include "ui/Constants.h"
#include "ui/MotivoScrittura.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

namespace common {

namespace {

std::string_view Trim(std::string_view s, std::string_view blanks = " \t") {
    auto first = s.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    auto last = s.find_last_not_of(blanks);
    return s.substr(first, last - first + 1);
}

bool UgualeSenzaMaiuscole(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               auto lower = [](unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + 32 : c; };
               return lower(static_cast<unsigned char>(x)) == lower(static_cast<unsigned char>(y));
           });
}

// The first max characters of a UTF-8 text.
std::string_view PrimiCaratteri(std::string_view text, std::size_t max) {
    std::size_t chars = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            if (chars == max) return text.substr(0, i);
            ++chars;
        }
    }
    return text;
}

// The file's text past a byte-order mark and the line break it uses. A look-up reads the lines
// where they stand in the text; a write keeps them as strings of their own, to change them.
struct TestoIni {
    TestoIni() = default;
    TestoIni(const TestoIni&) = delete; // corpo points into testo
    TestoIni& operator=(const TestoIni&) = delete;
    std::string testo;
    std::string_view corpo;
    std::string_view aCapo = "\r\n";
};

struct FileIni {
    std::vector<std::string> righe;
    std::string_view aCapo = "\r\n";
};

// Calls f with each line of the text, its line break left out, until f returns false.
template <class F>
void OgniRiga(std::string_view text, F&& f) {
    std::size_t start = 0;
    while (start < text.size()) {
        auto end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string_view riga = text.substr(start, end - start);
        if (!riga.empty() && riga.back() == '\r') riga.remove_suffix(1);
        if (!f(riga)) return;
        start = end + 1;
    }
}

bool Leggi(const std::string& fileName, TestoIni& ini) {
    std::string bytes;
    if (fileName.empty() || !LeggiFileIntero(fileName, bytes)) return false;
    ini.testo = vb::TextFromFile(bytes);
    ini.corpo = ini.testo;
    if (ini.corpo.starts_with("\xEF\xBB\xBF")) ini.corpo.remove_prefix(3);
    auto nl = ini.corpo.find('\n');
    if (nl != std::string::npos && (nl == 0 || ini.corpo[nl - 1] != '\r')) ini.aCapo = "\n";
    return true;
}

std::vector<std::string> Righe(const TestoIni& ini) {
    std::vector<std::string> righe;
    OgniRiga(ini.corpo, [&righe](std::string_view riga) {
        righe.emplace_back(riga);
        return true;
    });
    return righe;
}

bool Leggi(const std::string& fileName, FileIni& ini) {
    TestoIni letto;
    if (!Leggi(fileName, letto)) return false;
    ini.righe = Righe(letto);
    ini.aCapo = letto.aCapo;
    return true;
}

// The section named by a line "[name]", or nothing.
std::optional<std::string_view> NomeSezione(std::string_view riga) {
    // Every look-up passes over the lines before its section: a line whose first character
    // past the blanks is no "[" is told at once.
    const char* c = riga.data();
    const char* const fine = c + riga.size();
    while (c != fine && (*c == ' ' || *c == '\t')) ++c;
    if (c == fine || *c != '[') return std::nullopt;
    riga = Trim(riga);
    if (riga.empty() || riga.front() != '[') return std::nullopt;
    auto close = riga.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    return Trim(riga.substr(1, close - 1));
}

// Key and value of a line "key=value"; comments and other lines give nothing.
bool ChiaveValore(std::string_view riga, std::string_view& chiave, std::string_view& valore) {
    auto eq = riga.find('=');
    std::string_view trimmed = Trim(riga);
    if (eq == std::string_view::npos || trimmed.empty() || trimmed.front() == ';') return false;
    chiave = Trim(riga.substr(0, eq));
    valore = Trim(riga.substr(eq + 1));
    return true;
}

// Lines [first, last) of the section's body; first == npos when the section is missing.
struct Intervallo {
    std::size_t first = std::string::npos, last = std::string::npos;
};

Intervallo TrovaSezione(const FileIni& ini, std::string_view section) {
    Intervallo r;
    for (std::size_t i = 0; i < ini.righe.size(); ++i) {
        auto nome = NomeSezione(ini.righe[i]);
        if (!nome) continue;
        if (r.first != std::string::npos) {
            r.last = i;
            return r;
        }
        if (UgualeSenzaMaiuscole(*nome, section)) r.first = i + 1;
    }
    if (r.first != std::string::npos) r.last = ini.righe.size();
    return r;
}

// Whether the line is the key's, "key=value" with the key in any case.
bool RigaDellaChiave(std::string_view riga, std::string_view key) {
    // The key before "=" is matched first: the whole line is read only for the key sought.
    const auto eq = riga.find('=');
    if (eq == std::string_view::npos || !UgualeSenzaMaiuscole(Trim(riga.substr(0, eq)), key)) return false;
    std::string_view chiave, valore;
    return ChiaveValore(riga, chiave, valore) && UgualeSenzaMaiuscole(chiave, key);
}

std::size_t TrovaChiave(const FileIni& ini, Intervallo sezione, std::string_view key) {
    for (std::size_t i = sezione.first; i < sezione.last; ++i)
        if (RigaDellaChiave(ini.righe[i], key)) return i;
    return std::string::npos;
}

// A value enclosed in a pair of matching quotes is read without them.
std::string_view SenzaVirgolette(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

// Blanks at both ends and control characters gone.
std::string PulisciValore(std::string_view text) {
    std::string out;
    for (char c : Trim(text, " "))
        if (static_cast<unsigned char>(c) >= 32) out += c;
    return out;
}

// The text after "=" a value is written as (none: the key removed). A line break inside it would split
// the line, and the reader drops control characters anyway, so they are not written; blanks at its
// ends are read as none.
std::optional<std::string> TestoScritto(const std::optional<std::string_view>& valore) {
    if (!valore) return std::nullopt;
    std::string testo;
    for (char c : *valore)
        if (c != '\r' && c != '\n') testo += c;
    return std::string(Trim(testo));
}

// What a key reads as, from the text after "=" of its line; none: the key is missing, and the default
// is read instead. Quotes round the text (not round the default), blanks and control characters go,
// and the value is cut to the reader's buffer before it is cleaned. The one reading of a value: what
// the file holds, what a write stores, and what a press gathered before it is written read alike.
std::string ValoreLetto(const std::optional<std::string_view>& testo, std::string_view predefinito) {
    return PulisciValore(PrimiCaratteri(testo ? SenzaVirgolette(*testo) : Trim(predefinito), clsIni::MaxCaratteri));
}

// The text after "=" of the key's first line in the section, none when the key is missing.
std::optional<std::string> TestoChiave(const FileIni& ini, std::string_view section, std::string_view key) {
    const Intervallo sezione = TrovaSezione(ini, section);
    if (sezione.first == std::string::npos) return std::nullopt;
    const std::size_t riga = TrovaChiave(ini, sezione, key);
    std::string_view chiave, valore;
    if (riga == std::string::npos || !ChiaveValore(ini.righe[riga], chiave, valore)) return std::nullopt;
    return std::string(valore);
}

// The same from the text as it stands, read up to the key's line: the first section of the
// name ends at the next section's line.
std::optional<std::string> TestoChiave(const TestoIni& ini, std::string_view section, std::string_view key) {
    std::optional<std::string> testo;
    bool dentro = false;
    OgniRiga(ini.corpo, [&](std::string_view riga) {
        if (const auto nome = NomeSezione(riga)) {
            if (dentro) return false;
            dentro = UgualeSenzaMaiuscole(*nome, section);
            return true;
        }
        if (!dentro || !RigaDellaChiave(riga, key)) return true;
        std::string_view chiave, valore;
        ChiaveValore(riga, chiave, valore);
        testo = std::string(valore);
        return false;
    });
    return testo;
}

std::string MinuscoleAscii(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return out;
}

std::string ChiaveNota(std::string_view section, std::string_view key) {
    return MinuscoleAscii(Trim(section, " ")) + "\n" + MinuscoleAscii(Trim(key));
}

} // namespace

void clsIni::FileName(std::string_view value) {
    fileName_ = std::string(Trim(value, " "));
    // Another file: nothing is known of it yet.
    noti_.clear();
    fotografato_ = false;
}

void clsIni::ApplicationKey(std::string_view value) { applicationKey_ = std::string(Trim(value, " ")); }

std::string clsIni::GetValue(std::string_view key, std::string_view defaultValue) const {
    // A missing file, section or key gives the default, cleaned like a value read.
    TestoIni ini;
    const bool letto = Leggi(fileName_, ini);
    const std::optional<std::string> testo =
        letto ? TestoChiave(ini, applicationKey_, Trim(key)) : std::optional<std::string>();
    std::string valore = ValoreLetto(testo, defaultValue);
    std::error_code ec;
    if (letto || (!fileName_.empty() && !std::filesystem::exists(fileName_, ec) && !ec)) {
        if (!fotografato_) Fotografa(Righe(ini));
        noti_[ChiaveNota(applicationKey_, key)] = {testo, valore};
    }
    return valore;
}

void clsIni::Fotografa(const std::vector<std::string>& righe) const {
    if (fotografato_) return;
    fotografato_ = true;
    std::string sezione;
    for (const auto& riga : righe) {
        if (auto nome = NomeSezione(riga)) {
            sezione = std::string(*nome);
            continue;
        }
        std::string_view chiave, valore;
        if (!ChiaveValore(riga, chiave, valore)) continue;
        // The first line of a key is the one read.
        noti_.try_emplace(ChiaveNota(sezione, chiave), Noto{std::string(valore), ValoreLetto(valore, {})});
    }
}

bool clsIni::SetValue(std::string_view key, std::optional<std::string_view> value) const {
    return SetValues({{std::string(key), value ? std::optional<std::string>(*value) : std::nullopt}});
}

namespace {

// The key's line set to testo (none: the key removed), its section added when missing; whether a
// line changed.
bool Applica(FileIni& ini, const std::string& section, std::string_view chiave, const std::optional<std::string>& testo) {
    const std::string riga = testo ? std::string(chiave) + "=" + *testo : std::string();
    Intervallo sezione = TrovaSezione(ini, section);
    if (sezione.first == std::string::npos) {
        if (!testo) return false;
        ini.righe.push_back("[" + section + "]");
        ini.righe.push_back(riga);
        return true;
    }
    const std::size_t at = TrovaChiave(ini, sezione, chiave);
    if (at != std::string::npos) {
        // The same line again would rewrite the file for nothing, and the period
        // panel stores its keys at every step of a slider.
        if (testo && ini.righe[at] == riga) return false;
        if (testo)
            ini.righe[at] = riga;
        else
            ini.righe.erase(ini.righe.begin() + static_cast<std::ptrdiff_t>(at));
        return true;
    }
    if (!testo) return false;
    // After the section's last non-blank line, so blank separators stay between sections.
    std::size_t pos = sezione.last;
    while (pos > sezione.first && Trim(ini.righe[pos - 1]).empty()) --pos;
    ini.righe.insert(ini.righe.begin() + static_cast<std::ptrdiff_t>(pos), riga);
    return true;
}

} // namespace

bool clsIni::SetValues(const std::vector<Valore>& valori) const {
    std::vector<ValoreInSezione> inSezione;
    inSezione.reserve(valori.size());
    for (const Valore& v : valori) inSezione.push_back({applicationKey_, v});
    return SetValues(inSezione);
}

bool clsIni::SetValues(const std::vector<ValoreInSezione>& valori) const {
    occupata_.clear();
    if (fileName_.empty()) return false;
    // Read and written back inside the hold: what another program writes meanwhile is read, not undone.
    const std::filesystem::path parent = std::filesystem::path(fileName_).parent_path();
    const EsclusioneScrittura esclusione(std::vector<std::filesystem::path>{parent});
    if (!esclusione.Presa()) {
        occupata_ = esclusione.Occupata();
        return false;
    }
    FileIni ini;
    std::error_code ec;
    if (!Leggi(fileName_, ini)) {
        // Only a file that does not exist yet may be created; its folder must exist.
        if (std::filesystem::exists(fileName_, ec)) return false;
        if (!parent.empty() && !std::filesystem::is_directory(parent, ec)) return false;
    }
    Fotografa(ini.righe);

    struct Scrittura {
        std::string sezione;
        std::string chiave;
        std::optional<std::string> testo; // the text after "="; none: the key removed
        std::string valore;
        bool scrivi = true;
    };
    std::vector<Scrittura> scritture;
    // The keys of every setting this write changes, section and name in lower case.
    std::map<std::string, std::pair<std::string, std::string>> insieme;
    for (const ValoreInSezione& vs : valori) {
        const Valore& v = vs.valore;
        Scrittura s{std::string(Trim(vs.sezione, " ")), std::string(Trim(v.chiave)), TestoScritto(v.valore), {}, true};
        if (s.testo) s.valore = ValoreLetto(s.testo, {});
        // The value this program last read or wrote, written again, is no change of its own (a window
        // storing its state as it closes): another program's value stored since stays.
        const auto it = noti_.find(ChiaveNota(s.sezione, s.chiave));
        const bool cambio =
            it == noti_.end() || (v.valore ? it->second.valore != s.valore : it->second.testo.has_value());
        if (!cambio && TestoChiave(ini, s.sezione, s.chiave) != it->second.testo) s.scrivi = false;
        if (cambio)
            for (const std::string& k : ChiaviInsieme(s.sezione, s.chiave))
                insieme.emplace(ChiaveNota(s.sezione, k), std::make_pair(s.sezione, k));
        scritture.push_back(std::move(s));
    }
    // A setting of several keys is written whole, as this program has it: a key of it left as another
    // program stored it would make, with this program's change, a setting neither chose.
    for (Scrittura& s : scritture)
        if (insieme.erase(ChiaveNota(s.sezione, s.chiave))) s.scrivi = true;
    for (const auto& [minuscole, nome] : insieme) {
        const auto it = noti_.find(ChiaveNota(nome.first, nome.second));
        if (it == noti_.end()) continue; // never read here: nothing of this program's to write
        scritture.push_back({nome.first, nome.second, it->second.testo, it->second.valore, true});
    }

    bool cambiato = false;
    for (const Scrittura& s : scritture)
        if (s.scrivi) cambiato = Applica(ini, s.sezione, s.chiave, s.testo) || cambiato;
    if (cambiato) {
        std::string out;
        for (const auto& r : ini.righe) out.append(r).append(ini.aCapo);
        if (!ScriviFileAtomico(fileName_, out)) return false;
    }
    for (const Scrittura& s : scritture)
        if (s.scrivi) noti_[ChiaveNota(s.sezione, s.chiave)] = {s.testo, s.valore};
    return true;
}

std::string LeggiIni(std::string_view, std::string_view section, std::string_view key,
                     std::string_view defaultValue) {
    // What the press under way stores is what it reads back, before the file holds it.
    const auto& raccolte = ctx().ImpostazioniRaccolte;
    for (auto it = raccolte.rbegin(); it != raccolte.rend(); ++it)
        if (UgualeSenzaMaiuscole(Trim(it->sezione, " "), Trim(section, " ")) &&
            UgualeSenzaMaiuscole(Trim(it->valore.chiave), Trim(key)))
            return ValoreLetto(TestoScritto(it->valore.valore), defaultValue);
    auto& ini = ctx().IniApp;
    ini.ApplicationKey(section);
    return ini.GetValue(key, defaultValue);
}

std::string MessaggioImpostazioniNonSalvate(const std::filesystem::path& file) {
    std::string motivo = ui::MotivoNonScrivibile(file);
    std::error_code ec;
    if (motivo.empty() && std::filesystem::exists(file, ec)) return MessaggioNonLetto(file, ModificheNonSalvate);
    if (motivo.empty()) motivo = "errore di scrittura del disco";
    return "Impossibile salvare le impostazioni nel file " + file.string() + ": " + motivo +
           ".\r\nLe impostazioni cambiate non vengono conservate.";
}

namespace {

// The keys that make one setting together, in the sections named: read together, each means
// something only beside the others.
struct Insieme {
    std::vector<std::string_view> sezioni;
    std::vector<std::string_view> chiavi;
};

const std::vector<Insieme>& Insiemi() {
    static const std::vector<std::string_view> periodo{"Settings", "Settings10", "SettingsSuper"};
    static const std::vector<std::string_view> restrizioni{"Restrizioni", "Restrizioni10", "RestrizioniSuper"};
    static const std::vector<Insieme> insiemi = {
        // The analysis period panel: its start, its end, the flag that makes the end follow the last
        // draw, the lock on its length and the dates of its draws.
        {periodo,
         {"InizioRicerca", "DataInizioRicerca", "FineRicerca", "DataFineRicerca", "UltimaEstrazione", "Blocco"}},
        // Each restriction: its switch and what it lets through.
        {restrizioni, {"Numero", "Numeri"}},
        {restrizioni, {"Giorno", "Giorni"}},
        {restrizioni, {"Mese", "Mesi"}},
        {restrizioni, {"Periodo", "Dal", "Al"}},
        {restrizioni, {"DalAl", "GiornoDal", "GiornoAl"}},
        // The pairing search's range of distances.
        {{"Settings"}, {"AbbinamentiDalla", "AbbinamentiAlla"}},
        // The cyclic frequencies window: a choice among option buttons, each a key, with the values
        // that go with the option chosen.
        {{"Options"}, {"CicliOptPeriodo0", "CicliOptPeriodo1", "CicliOptPeriodo2", "CicliNEstrazioni"}},
        {{"Options"},
         {"CicliOptSuddivisione0", "CicliOptSuddivisione1", "CicliNumeroEstrazioniPerCiclo",
          "CicliOptSuddivisioneCalcoloAut", "CicliOptSuddivisioneAdeguamento", "CicliOptSuddivisioneMesi",
          "CicliOptSuddivisioneRaggrupopamento"}},
        {{"Options"},
         {"CiclioptOrdinamento0", "CiclioptOrdinamento1", "CiclioptOrdinamento2", "CiclioptOrdinamento3",
          "CiclioptOrdinamento4"}},
        {{"Options"}, {"CicliPosDet", "CicliPosDet1", "CicliPosDet2", "CicliPosDet3", "CicliPosDet4", "CicliPosDet5"}},
        {{"Options"}, {"CicliChkPilota", "CicliNPilota"}},
        // The print font: its name and its size.
        {{"Options"}, {"NomeFontStampa", "SizeFontStampa"}},
        // A list's sort: the column and the direction.
        {{"Options"}, {"ColSortRicercaLibera1", "OrdineSortRicercaLibera1"}},
        {{"Options"}, {"ColSortRicercaLibera2", "OrdineSortRicercaLibera2"}},
        {{"Options"}, {"TipoOrdinamento3per1", "MaxOrdinamento3per1"}},
    };
    return insiemi;
}

// A window's place and size: its name followed by "Left", "Top", "Width" and "Height".
constexpr std::string_view Misure[] = {"Left", "Top", "Width", "Height"};

} // namespace

std::vector<std::string> ChiaviInsieme(std::string_view section, std::string_view key) {
    section = Trim(section, " ");
    key = Trim(key);
    for (const Insieme& insieme : Insiemi()) {
        const bool sezione = std::any_of(insieme.sezioni.begin(), insieme.sezioni.end(),
                                         [&](std::string_view s) { return UgualeSenzaMaiuscole(s, section); });
        if (!sezione) continue;
        for (std::string_view chiave : insieme.chiavi)
            if (UgualeSenzaMaiuscole(chiave, key)) return {insieme.chiavi.begin(), insieme.chiavi.end()};
    }
    if (UgualeSenzaMaiuscole(section, SezioneCalibrazioneSchedina) && key.size() >= 2)
        for (std::string_view misura : MisureCalibrazioneSchedina)
            if (key.size() == misura.size() + 1 && UgualeSenzaMaiuscole(key.substr(0, misura.size()), misura)) {
                std::vector<std::string> chiavi;
                for (std::string_view m : MisureCalibrazioneSchedina) chiavi.push_back(std::string(m) + key.back());
                return chiavi;
            }
    if (UgualeSenzaMaiuscole(section, "Forms"))
        for (std::string_view misura : Misure)
            if (key.size() > misura.size() && UgualeSenzaMaiuscole(key.substr(key.size() - misura.size()), misura)) {
                const std::string_view finestra = key.substr(0, key.size() - misura.size());
                std::vector<std::string> chiavi;
                for (std::string_view m : Misure) chiavi.push_back(std::string(finestra) + std::string(m));
                return chiavi;
            }
    return {std::string(key)};
}

namespace {

// Settings written in one write of the file under the settings folder's hold, waiting at most attesa
// for another program to let it go; the folder it held when it could not.
bool ScriviImpostazione(const std::vector<clsIni::ValoreInSezione>& valori, std::chrono::milliseconds attesa,
                        std::filesystem::path& occupata) {
    Context& c = ctx();
    const std::filesystem::path cartella = std::filesystem::path(c.IniApp.FileName()).parent_path();
    // The settings folder held first: another program's reset under way holds it until its end.
    const EsclusioneScrittura esclusione(std::vector<std::filesystem::path>{cartella}, attesa);
    if (!esclusione.Presa()) {
        occupata = esclusione.Occupata();
        return false;
    }
    // What a program killed in its reset left half made, the settings file among its files, is made
    // whole before the settings are read.
    if (!c.PercorsoApp.empty() && EsisteSulDisco(GiornaleProgramma())) CompletaGiornale(GiornaleProgramma());
    const bool scritta = c.IniApp.SetValues(valori);
    occupata = c.IniApp.Occupata();
    return scritta;
}

// The settings kept back, before the ones written now: what is written now comes after them, so
// a key both hold ends as written now.
std::vector<clsIni::ValoreInSezione> ConInSospeso(const std::vector<clsIni::ValoreInSezione>& valori) {
    std::vector<clsIni::ValoreInSezione> tutti;
    for (const auto& [nome, valore] : ctx().ImpostazioniInSospeso) tutti.push_back({nome.first, {nome.second, valore}});
    tutti.insert(tutti.end(), valori.begin(), valori.end());
    return tutti;
}

// The settings kept back written in one write, waiting at most attesa; the folder another program
// held when that kept them back again.
std::filesystem::path ScriviInSospeso(std::chrono::milliseconds attesa) {
    Context& c = ctx();
    if (c.IniApp.FileName().empty() || c.ImpostazioniInSospeso.empty()) return {};
    std::filesystem::path occupata;
    if (ScriviImpostazione(ConInSospeso({}), attesa, occupata) || occupata.empty()) {
        // Written, or not writable at all, as told when they were kept.
        c.ImpostazioniInSospeso.clear();
        return {};
    }
    return occupata;
}

// Settings written now, in one write with those kept back: kept back in their turn while another
// program holds the folder; a failure told once a run.
void ScriviValori(const std::vector<clsIni::ValoreInSezione>& valori) {
    Context& c = ctx();
    // No file set is no settings file to keep (the program has ended).
    if (c.IniApp.FileName().empty() || valori.empty()) return;
    // Once told that another program writes there, the next settings go by without waiting again.
    const std::chrono::milliseconds attesa =
        c.ImpostazioniOccupateDette ? std::chrono::milliseconds(0) : AttesaEsclusione;
    std::filesystem::path occupata;
    if (ScriviImpostazione(ConInSospeso(valori), attesa, occupata)) {
        c.ImpostazioniInSospeso.clear();
        c.ImpostazioniOccupateDette = false;
        return;
    }
    if (!occupata.empty()) {
        // Kept for the next write that lands, or the end: the change is not lost.
        for (const clsIni::ValoreInSezione& v : valori)
            c.ImpostazioniInSospeso[{v.sezione, v.valore.chiave}] = v.valore.valore;
        if (c.ImpostazioniOccupateDette) return;
        c.ImpostazioniOccupateDette = true;
        ui::MsgBox("Un altro programma sta scrivendo nella cartella " + occupata.string() +
                       ": le impostazioni cambiate ora non sono ancora salvate nel file " + c.IniApp.FileName() +
                       ".\r\nSaranno salvate con la prossima impostazione scritta quando l'altro programma avrà "
                       "finito, o alla chiusura: la chiusura aspetta l'altro programma come ogni scrittura, e avvisa "
                       "se non può salvarle.",
                   ui::vbExclamation, "Errore");
        return;
    }
    // A failure is told once a run, as the start and the windows write their keys at every step.
    if (c.ImpostazioniNonSalvateDette) return;
    c.ImpostazioniNonSalvateDette = true;
    ui::MsgBox(MessaggioImpostazioniNonSalvate(c.IniApp.FileName()), ui::vbExclamation, "Errore");
}

} // namespace

void ScriviImpostazioniInSospeso() {
    Context& c = ctx();
    // The program ending inside a press: what the press gathered is written now, while there is a file.
    if (!c.ImpostazioniRaccolte.empty()) ScriviValori(std::exchange(c.ImpostazioniRaccolte, {}));
    if (c.ImpostazioniInSospeso.empty()) return;
    // The close waits as every write does, once for all the settings kept back.
    std::filesystem::path occupata;
    {
        const AttesaUnica attesa;
        occupata = ScriviInSospeso(AttesaEsclusione);
    }
    if (occupata.empty()) return;
    c.ImpostazioniInSospeso.clear();
    ui::MsgBox("Un altro programma sta ancora scrivendo nella cartella " + occupata.string() +
                   ": le impostazioni cambiate non sono state salvate nel file " + c.IniApp.FileName() +
                   " e si perdono con la chiusura del programma.",
               ui::vbExclamation, "Errore");
}

void ScriviImpostazioni(std::string_view section, const std::vector<clsIni::Valore>& valori) {
    Context& c = ctx();
    c.IniApp.ApplicationKey(section);
    std::vector<clsIni::ValoreInSezione> inSezione;
    inSezione.reserve(valori.size());
    for (const clsIni::Valore& v : valori) inSezione.push_back({c.IniApp.ApplicationKey(), v});
    if (c.ImpostazioniUnicheAperte > 0) {
        c.ImpostazioniRaccolte.insert(c.ImpostazioniRaccolte.end(), inSezione.begin(), inSezione.end());
        return;
    }
    ScriviValori(inSezione);
}

ImpostazioneUnica::ImpostazioneUnica() { ++ctx().ImpostazioniUnicheAperte; }

ImpostazioneUnica::~ImpostazioneUnica() {
    Context& c = ctx();
    if (--c.ImpostazioniUnicheAperte > 0) return;
    std::vector<clsIni::ValoreInSezione> raccolte = std::move(c.ImpostazioniRaccolte);
    c.ImpostazioniRaccolte.clear();
    // Nothing may leave a destructor: a write that cannot be made was told by the write itself.
    try {
        ScriviValori(raccolte);
    } catch (...) {
    }
}

void ScriviIni(std::string_view, std::string_view section, std::string_view key,
               std::optional<std::string_view> value) {
    if (ChiaviInsieme(section, key).size() > 1)
        throw std::logic_error("l'impostazione " + std::string(key) + " di [" + std::string(section) +
                               "] fa parte di un'impostazione di più chiavi: va scritta con ScriviImpostazioni");
    ScriviImpostazioni(section, {{std::string(key), value ? std::optional<std::string>(*value) : std::nullopt}});
}

namespace {

namespace fs = std::filesystem;

// The folder names of a path written with either separator.
std::vector<std::string> Parti(std::string_view testo) {
    std::vector<std::string> parti;
    std::string parte;
    for (char c : testo) {
        if (c == '/' || c == '\\') {
            if (!parte.empty()) parti.push_back(std::move(parte));
            parte.clear();
        } else {
            parte += c;
        }
    }
    if (!parte.empty()) parti.push_back(std::move(parte));
    return parti;
}

// Absolute on this system or on the one that wrote the settings: a leading separator, or a
// drive letter ("C:\...").
bool Assoluto(std::string_view testo) {
    if (!testo.empty() && (testo.front() == '/' || testo.front() == '\\')) return true;
    return testo.size() >= 2 && std::isalpha(static_cast<unsigned char>(testo[0])) && testo[1] == ':';
}

// The path relative to the program folder when it lies inside it, compared as written
// (a link is not followed: the bet windows refuse one that leads out when they open it).
std::optional<fs::path> DentroProgramma(const fs::path& file) {
    std::error_code ec;
    const fs::path programma = fs::absolute(ctx().PercorsoApp, ec).lexically_normal();
    if (ec) return std::nullopt;
    const fs::path assoluto = fs::absolute(file, ec).lexically_normal();
    if (ec) return std::nullopt;
    const fs::path rel = assoluto.lexically_relative(programma);
    if (rel.empty() || *rel.begin() == ".." || *rel.begin() == ".") return std::nullopt;
    return rel;
}

} // namespace

std::string PercorsoPerIni(const fs::path& file) {
    if (file.empty()) return {};
    if (auto rel = DentroProgramma(file)) return rel->generic_string();
    return file.string();
}

std::optional<fs::path> CodaInCartella(std::string_view testo, std::string_view cartella) {
    const std::vector<std::string> parti = Parti(testo);
    for (std::size_t i = parti.size(); i-- > 0;) {
        if (!UgualeSenzaMaiuscole(parti[i], cartella)) continue;
        if (i + 1 == parti.size()) return std::nullopt;
        fs::path coda;
        for (std::size_t j = i + 1; j < parti.size(); ++j) coda /= parti[j];
        return coda;
    }
    return std::nullopt;
}

fs::path PercorsoDaIni(std::string_view testo, std::string_view cartella) {
    if (testo.empty()) return {};
    if (!Assoluto(testo)) return PercorsoFile(testo);
    const fs::path scritto{std::string(testo)};
    if (DentroProgramma(scritto)) return scritto;
    if (auto coda = CodaInCartella(testo, cartella)) {
        const fs::path qui = ctx().PercorsoApp / std::string(cartella) / *coda;
        std::error_code ec;
        if (fs::exists(qui, ec) || !fs::exists(scritto, ec)) return qui;
    }
    return scritto;
}

fs::path LeggiPercorsoIni(std::string_view sezione, std::string_view chiave, std::string_view predefinito,
                          std::string_view cartella) {
    return PercorsoDaIni(LeggiIni("Quintara11", sezione, chiave, PercorsoPerIni(PercorsoFile(predefinito))),
                         cartella);
}

void ScriviPercorsoIni(std::string_view sezione, std::string_view chiave, const fs::path& file) {
    ScriviIni("Quintara11", sezione, chiave, PercorsoPerIni(file));
}

} // namespace common

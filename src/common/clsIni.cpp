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

// The file split into lines, with the line break it uses.
struct FileIni {
    std::vector<std::string> righe;
    std::string_view aCapo = "\r\n";
};

bool Leggi(const std::string& fileName, FileIni& ini) {
    std::string bytes;
    if (fileName.empty() || !LeggiFileIntero(fileName, bytes)) return false;
    std::string text = vb::TextFromFile(bytes);
    if (text.starts_with("\xEF\xBB\xBF")) text = text.substr(3);
    auto nl = text.find('\n');
    if (nl != std::string::npos && (nl == 0 || text[nl - 1] != '\r')) ini.aCapo = "\n";
    std::size_t start = 0;
    while (start < text.size()) {
        auto end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string riga = text.substr(start, end - start);
        if (!riga.empty() && riga.back() == '\r') riga.pop_back();
        ini.righe.push_back(std::move(riga));
        start = end + 1;
    }
    return true;
}

// The section named by a line "[name]", or nothing.
std::optional<std::string_view> NomeSezione(std::string_view riga) {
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

std::size_t TrovaChiave(const FileIni& ini, Intervallo sezione, std::string_view key) {
    for (std::size_t i = sezione.first; i < sezione.last; ++i) {
        std::string_view chiave, valore;
        if (ChiaveValore(ini.righe[i], chiave, valore) && UgualeSenzaMaiuscole(chiave, key)) return i;
    }
    return std::string::npos;
}

// A value enclosed in a pair of matching quotes is read without them.
std::string_view SenzaVirgolette(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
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

std::string clsIni::PulisciValore(std::string_view text) {
    std::string out;
    for (char c : Trim(text, " "))
        if (static_cast<unsigned char>(c) >= 32) out += c;
    return out;
}

std::string clsIni::GetValue(std::string_view key, std::string_view defaultValue) const {
    // A missing file, section or key gives the default, cleaned like a value read.
    FileIni ini;
    const bool letto = Leggi(fileName_, ini);
    const std::optional<std::string> testo =
        letto ? TestoChiave(ini, applicationKey_, Trim(key)) : std::optional<std::string>();
    // The value is cut to the reader's buffer before it is cleaned.
    std::string valore =
        PulisciValore(PrimiCaratteri(testo ? SenzaVirgolette(*testo) : Trim(defaultValue), MaxCaratteri));
    std::error_code ec;
    if (letto || (!fileName_.empty() && !std::filesystem::exists(fileName_, ec) && !ec)) {
        Fotografa(ini.righe);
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
        noti_.try_emplace(ChiaveNota(sezione, chiave), Noto{std::string(valore),
                                                             PulisciValore(PrimiCaratteri(SenzaVirgolette(valore),
                                                                                          MaxCaratteri))});
    }
}

bool clsIni::SetValue(std::string_view key, std::optional<std::string_view> value) const {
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
    std::string_view chiave = Trim(key);
    std::string riga;
    if (value) {
        // A line break inside a value would split the line: the reader drops control
        // characters anyway, so they are not written.
        riga = std::string(chiave) + "=";
        for (char c : *value)
            if (c != '\r' && c != '\n') riga += c;
    }
    // The value this program last read or wrote, written again, is no change of its own (a window
    // storing its state as it closes): another program's value stored since stays.
    const std::string nota = ChiaveNota(applicationKey_, chiave);
    const std::optional<std::string> testo = TestoChiave(ini, applicationKey_, chiave);
    std::optional<std::string> nuovo;
    if (value) nuovo = std::string(Trim(std::string_view(riga).substr(chiave.size() + 1)));
    const std::string valore =
        nuovo ? PulisciValore(PrimiCaratteri(SenzaVirgolette(*nuovo), MaxCaratteri)) : std::string();
    if (const auto it = noti_.find(nota); it != noti_.end()) {
        const bool nessunCambio = value ? it->second.valore == valore : !it->second.testo;
        if (nessunCambio && testo != it->second.testo) return true;
    }
    const auto conosci = [&] {
        noti_[nota] = {nuovo, valore};
        return true;
    };

    Intervallo sezione = TrovaSezione(ini, applicationKey_);
    if (sezione.first == std::string::npos) {
        if (!value) return conosci();
        ini.righe.push_back("[" + applicationKey_ + "]");
        ini.righe.push_back(riga);
    } else {
        std::size_t at = TrovaChiave(ini, sezione, chiave);
        if (at != std::string::npos) {
            // The same line again would rewrite the file for nothing, and the period
            // panel stores its keys at every step of a slider.
            if (value && ini.righe[at] == riga) return conosci();
            if (value)
                ini.righe[at] = riga;
            else
                ini.righe.erase(ini.righe.begin() + static_cast<std::ptrdiff_t>(at));
        } else if (value) {
            // After the section's last non-blank line, so blank separators stay between sections.
            std::size_t pos = sezione.last;
            while (pos > sezione.first && Trim(ini.righe[pos - 1]).empty()) --pos;
            ini.righe.insert(ini.righe.begin() + static_cast<std::ptrdiff_t>(pos), riga);
        } else {
            return conosci();
        }
    }
    std::string out;
    for (const auto& r : ini.righe) out.append(r).append(ini.aCapo);
    return ScriviFileAtomico(fileName_, out) && conosci();
}

std::string LeggiIni(std::string_view, std::string_view section, std::string_view key,
                     std::string_view defaultValue) {
    auto& ini = ctx().IniApp;
    ini.ApplicationKey(section);
    return ini.GetValue(key, defaultValue);
}

std::string MessaggioImpostazioniNonSalvate(const std::filesystem::path& file) {
    std::string motivo = ui::MotivoNonScrivibile(file);
    std::error_code ec;
    if (motivo.empty() && std::filesystem::exists(file, ec)) return MessaggioFileNonLetto(file);
    if (motivo.empty()) motivo = "errore di scrittura del disco";
    return "Impossibile salvare le impostazioni nel file " + file.string() + ": " + motivo +
           ".\r\nLe impostazioni cambiate non vengono conservate.";
}

namespace {

// One setting written under the settings folder's hold, waiting at most attesa for another program
// to let it go; the folder it held when it could not.
bool ScriviImpostazione(std::string_view section, std::string_view key, std::optional<std::string_view> value,
                        std::chrono::milliseconds attesa, std::filesystem::path& occupata) {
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
    c.IniApp.ApplicationKey(section);
    const bool scritta = c.IniApp.SetValue(key, value);
    occupata = c.IniApp.Occupata();
    return scritta;
}

} // namespace

void ScriviImpostazioniInSospeso() {
    Context& c = ctx();
    if (c.IniApp.FileName().empty()) return;
    const std::string sezione = c.IniApp.ApplicationKey();
    for (auto it = c.ImpostazioniInSospeso.begin(); it != c.ImpostazioniInSospeso.end();) {
        std::filesystem::path occupata;
        const std::optional<std::string_view> valore =
            it->second ? std::optional<std::string_view>(*it->second) : std::nullopt;
        if (!ScriviImpostazione(it->first.first, it->first.second, valore, std::chrono::milliseconds(0), occupata) &&
            !occupata.empty())
            break;
        it = c.ImpostazioniInSospeso.erase(it);
    }
    c.IniApp.ApplicationKey(sezione);
}

void ScriviIni(std::string_view, std::string_view section, std::string_view key,
               std::optional<std::string_view> value) {
    Context& c = ctx();
    c.IniApp.ApplicationKey(section);
    // No file set is no settings file to keep (the program has ended).
    if (c.IniApp.FileName().empty()) return;
    // Once told that another program writes there, the next settings go by without waiting again.
    const std::chrono::milliseconds attesa =
        c.ImpostazioniOccupateDette ? std::chrono::milliseconds(0) : AttesaEsclusione;
    std::filesystem::path occupata;
    const std::pair<std::string, std::string> nome{std::string(section), std::string(key)};
    if (ScriviImpostazione(section, key, value, attesa, occupata)) {
        c.ImpostazioniInSospeso.erase(nome);
        c.ImpostazioniOccupateDette = false;
        ScriviImpostazioniInSospeso();
        return;
    }
    if (!occupata.empty()) {
        // Kept for the next write that lands, or the end: the change is not lost.
        c.ImpostazioniInSospeso[nome] = value ? std::optional<std::string>(*value) : std::nullopt;
        if (c.ImpostazioniOccupateDette) return;
        c.ImpostazioniOccupateDette = true;
        ui::MsgBox("Un altro programma sta scrivendo nella cartella " + occupata.string() +
                       ": le impostazioni cambiate ora non sono ancora salvate nel file " + c.IniApp.FileName() +
                       ".\r\nSaranno salvate appena l'altro programma avrà finito, o alla chiusura del programma.",
                   ui::vbExclamation, "Errore");
        return;
    }
    // A failure is told once a run, as the start and the windows write their keys at every step.
    if (c.ImpostazioniNonSalvateDette) return;
    c.ImpostazioniNonSalvateDette = true;
    ui::MsgBox(MessaggioImpostazioniNonSalvate(c.IniApp.FileName()), ui::vbExclamation, "Errore");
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

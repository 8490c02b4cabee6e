#include "common/RapportoTesto.h"

#include "common/Context.h"
#include "common/FileAtomico.h"
#include "common/Giornale.h"
#include "common/RisultatoCorsa.h"
#include "common/StampaProtetta.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <utility>

namespace common {

namespace {

// The file the last report dialog chose, with what it held when the user was asked to replace it
// (Mancante for a new name): the report written there replaces only that, as a bet list named in its
// dialog does, so that a report another program wrote there since is not lost unsaid.
struct Confermato {
    std::filesystem::path file;
    ContenutoLetto letto;
};
Confermato& UltimoConfermato() {
    static Confermato confermato;
    return confermato;
}

} // namespace

std::string NomeFileValido(std::string nome) {
    bool inizio = true;
    for (char& c : nome) {
        inizio = inizio && c == '.';
        if (inizio || static_cast<unsigned char>(c) < 32 || std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos)
            c = '_';
    }
    return nome;
}

std::string ChiediFileTesto(bool vuoto, const std::string& nomeProposto, const char* filtro) {
    if (RifiutaStampaVuota(vuoto)) return {};
    ui::FileDialogRequest richiesta;
    richiesta.DialogTitle = "Salva risultati su file";
    richiesta.Filter = filtro;
    richiesta.FileName = NomeFileValido(nomeProposto);
    richiesta.InitDir = PercorsoFile("").string();
    return ui::app().platform().ShowSave(richiesta);
}

bool ContenutoDaSostituire(const std::filesystem::path& file, ContenutoLetto& confermato) {
    confermato = ContenutoLetto::SulDisco(file);
    if (confermato.Noto()) return true;
    ui::MsgBox(MessaggioFileNonLetto(file), ui::vbCritical, "Errore");
    return false;
}

bool ConfermaSovrascrittura(const std::filesystem::path& file, ContenutoLetto& confermato) {
    // Whatever is there is asked about, a hidden file too: what the user agrees to replace is the file
    // as it is while asked.
    if (!ContenutoDaSostituire(file, confermato)) return false;
    return confermato == ContenutoLetto::Mancante() ||
           ui::MsgBox("Il file " + file.string() + " \xC3\xA8 gi\xC3\xA0 esistente. Sovrascrivi ?",
                      ui::vbYesNo + ui::vbExclamation + ui::vbDefaultButton2, "Conferma") == ui::vbYes;
}

std::string ChiediFileRapporto(bool vuoto, const std::string& nomeProposto, const char* filtro) {
    const std::string file = ChiediFileTesto(vuoto, nomeProposto, filtro);
    if (file.empty()) return {};
    ContenutoLetto letto;
    if (!ConfermaSovrascrittura(file, letto)) return {};
    UltimoConfermato() = {file, std::move(letto)};
    return file;
}

std::string ChiediFileRapporto(const RisultatoTenuto& risultato, const std::string& nomeProposto, const char* filtro) {
    return ChiediFileRapporto(risultato.Vuoto(), nomeProposto, filtro);
}

bool ScriviRapporto(const std::string& file, const std::vector<std::string>& righe) {
    std::string testo;
    for (const std::string& r : righe) testo += r + "\r\n";
    return ScriviTestoRapporto(file, testo);
}

bool ScriviTestoRapporto(const std::string& file, std::string_view testo) {
    ContenutoLetto letto;
    if (UltimoConfermato().file == std::filesystem::path(file)) letto = std::exchange(UltimoConfermato(), {}).letto;
    return ScriviTestoRapportoLetto(file, std::string(testo), std::move(letto));
}

bool ScriviTestoRapportoLetto(const std::string& file, std::string testo, ContenutoLetto letto) {
    if (SalvaFileLetto(file, std::move(testo), letto)) return true;
    ui::MsgBox(MessaggioNonScritto("Impossibile scrivere il file", file), ui::vbCritical, "Errore");
    return false;
}

std::string Adesso(const char* formato) {
    const std::time_t adesso = std::chrono::system_clock::to_time_t(ui::app().platform().Now());
    std::tm t{};
    localtime_r(&adesso, &t);
    char testo[64];
    return std::strftime(testo, sizeof testo, formato, &t) ? testo : "";
}

std::int32_t Oggi() {
    const std::chrono::year_month_day g{std::chrono::floor<std::chrono::days>(ui::app().platform().Now())};
    return vb::DateSerial(int(g.year()), int(unsigned(g.month())), int(unsigned(g.day())));
}

std::string DataOraTitolo() { return Adesso("%d/%m/%Y - %H:%M:%S"); }

} // namespace common

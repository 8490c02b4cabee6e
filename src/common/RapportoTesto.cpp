#include "common/RapportoTesto.h"

#include "common/Context.h"
#include "common/FileAtomico.h"
#include "common/FileDelProgramma.h"
#include "common/Giornale.h"
#include "common/RisultatoCorsa.h"
#include "common/StampaProtetta.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/MotivoScrittura.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <system_error>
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
    confermato = {};
    // One of the program's own files is no file to save over, whatever the user would answer.
    if (const std::string rifiuto = RifiutoFileDelProgramma(file); !rifiuto.empty()) {
        ui::MsgBox(rifiuto, ui::vbCritical, "Errore");
        return false;
    }
    confermato = ContenutoLetto::SulDisco(file);
    if (confermato.Noto()) return true;
    // No file in its place (a folder, a device) is nothing to write over; a file that can't be read is
    // one whose bytes the save could not keep from being lost to another program's.
    std::error_code ec;
    std::string testo;
    if (std::filesystem::is_regular_file(file, ec))
        testo = MessaggioNonLetto(file, "non viene sovrascritto.");
    else
        testo = "Impossibile scrivere il file " + file.string() + ": " + ui::MotivoNonLeggibile(file, MassimoFileIntero) + ".";
    ui::MsgBox(testo, ui::vbCritical, "Errore");
    return false;
}

bool SalvaRigheInCalce(bool vuoto, const std::string& nomeProposto, const std::vector<std::string>& righe, int pulsanti) {
    const std::string file = ChiediFileTesto(vuoto, nomeProposto, "File di testo (*.Txt)|*.Txt");
    if (file.empty()) return false;
    ContenutoLetto letto;
    if (!ContenutoDaSostituire(file, letto)) return false;
    bool inCalce = false;
    if (letto != ContenutoLetto::Mancante()) {
        const int risposta = ui::MsgBox("Il file " + file + " \xC3\xA8 gi\xC3\xA0 esistente. Le informazioni vanno aggiunte in calce ?",
                                        pulsanti + ui::vbExclamation + ui::vbDefaultButton2, "Conferma");
        if (risposta == ui::vbCancel) return false;
        inCalce = risposta == ui::vbYes;
        // The lines go at the foot of what is there once the answer is given, lines another program added
        // while asked included.
        if (inCalce && !ContenutoDaSostituire(file, letto)) return false;
    }
    std::string testo;
    for (const std::string& r : righe) testo += r + "\r\n";
    // What is there is copied inside the save's hold, once the save has found it is what the question
    // saw. A copy that stops because the file does not read (a read error, the file gone while asked) is
    // told as the read it is, not as a write.
    bool nonLetto = false;
    const bool scritto = SalvaFileLettoAPezzi(
        file,
        [&](const ScriviPezzo& scrivi) {
            bool copiato = true;
            if (inCalce && !LeggiFileAPezzi(file, [&](std::string_view pezzo) { return copiato = scrivi(pezzo); })) {
                nonLetto = copiato;
                return false;
            }
            return copiato && scrivi(testo);
        },
        letto);
    if (!scritto)
        ui::MsgBox(nonLetto ? MessaggioNonLetto(file, "le informazioni non sono state aggiunte in calce.")
                            : MessaggioNonScritto("Impossibile scrivere il file", file),
                   ui::vbCritical, "Errore");
    return scritto;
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

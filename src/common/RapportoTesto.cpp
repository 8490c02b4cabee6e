#include "common/RapportoTesto.h"

#include "common/Context.h"
#include "common/FileAtomico.h"
#include "common/StampaProtetta.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace common {

std::string NomeFileValido(std::string nome) {
    bool inizio = true;
    for (char& c : nome) {
        inizio = inizio && c == '.';
        if (inizio || static_cast<unsigned char>(c) < 32 || std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos)
            c = '_';
    }
    return nome;
}

std::string ChiediFileTesto(bool vuoto, const std::string& nomeProposto, const char* filtro, bool cartellaProgramma) {
    if (RifiutaStampaVuota(vuoto)) return {};
    ui::FileDialogRequest richiesta;
    richiesta.DialogTitle = "Salva risultati su file";
    richiesta.Filter = filtro;
    richiesta.FileName = NomeFileValido(nomeProposto);
    if (cartellaProgramma) richiesta.InitDir = PercorsoFile("").string();
    return ui::app().platform().ShowSave(richiesta);
}

std::string ChiediFileRapporto(bool vuoto, const std::string& nomeProposto, const char* filtro) {
    // The name starts in the program folder, not wherever the program was started from.
    const std::string file = ChiediFileTesto(vuoto, nomeProposto, filtro, true);
    if (file.empty()) return {};
    std::error_code ec;
    if (std::filesystem::exists(file, ec) &&
        ui::MsgBox("Il file " + file + " \xC3\xA8 gi\xC3\xA0 esistente. Sovrascrivi ?",
                   ui::vbYesNo + ui::vbExclamation + ui::vbDefaultButton2, "Conferma") == ui::vbNo)
        return {};
    return file;
}

bool ScriviRapporto(const std::string& file, const std::vector<std::string>& righe) {
    std::string testo;
    for (const std::string& r : righe) testo += r + "\r\n";
    return ScriviTestoRapporto(file, testo);
}

bool ScriviTestoRapporto(const std::string& file, std::string_view testo) {
    if (ScriviFileAtomico(file, testo)) return true;
    ui::MsgBox("Impossibile scrivere il file " + file, ui::vbCritical, "Errore");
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

#include "common/GestisciErrore.h"

#include "common/Context.h"
#include "common/Esecuzione.h"
#include "common/FileAtomico.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Form.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <ctime>
#include <fstream>

namespace common {

namespace {

std::string Versione() {
    return std::to_string(VersioneMajor) + "." + std::to_string(VersioneMinor) + "." + std::to_string(VersioneRevision);
}

std::string DataOraCorrente() {
    std::time_t now = std::time(nullptr);
    std::tm t{};
    localtime_r(&now, &t);
    char buf[32];
    std::strftime(buf, sizeof buf, "%d/%m/%Y %H:%M:%S", &t);
    return buf;
}

std::string Risposta(std::int16_t risposta) {
    switch (risposta) {
    case ui::vbOK: return " 1-Risposto ok ";
    case ui::vbCancel: return " 2-Risposto no ";
    case ui::vbAbort: return " 3-Interrotto ";
    case ui::vbRetry: return " 4-Riprovato ";
    case ui::vbIgnore: return " 5-Ignorato ";
    case ui::vbYes: return " 6-Ignorato ";
    case ui::vbNo: return " 7-Interrotto ";
    default: return {};
    }
}


} // namespace

std::int16_t GestisciErrore(const Errore& err, std::string_view luogo, std::int32_t& pulsanti,
                            std::string_view procedura, std::string_view riga, std::string_view info) {
    if (err.Numero == 0 || err.Numero == ErrDialogoAnnullato) return 0;

    std::string dove(luogo);
    if (!procedura.empty()) dove.append(".").append(procedura);
    if (!riga.empty()) dove.append(" riga ").append(riga);

    std::string testo = " Il programma Quintara " + Versione() + " ha prodotto l'errore\r\n " +
                        std::to_string(err.Numero) + " : " + err.Descrizione + "\r\n " + dove;
    if (pulsanti == ui::vbYesNoCancel || pulsanti == ui::vbYesNo) {
        testo += "\r\n Vuoi continuare l'elaborazione ?";
        pulsanti += ui::vbExclamation;
    } else if (pulsanti == 0) {
        pulsanti = ui::vbExclamation;
    }
    std::int16_t risposta = static_cast<std::int16_t>(ui::MsgBox(testo, pulsanti, "Errore inatteso"));

    if (LeggiIni("Quintara11", "Options", "LogFile", "1") != "1") return risposta;

    std::string linea = DataOraCorrente() + " Il programma " + err.Origine + " " + Versione() +
                        " ha prodotto l'errore " + std::to_string(err.Numero) + " : " + err.Descrizione +
                        " in " + dove;
    if (!info.empty()) linea += " Info " + std::string(info);
    linea += Risposta(risposta) + ". Restrizioni:" + Restrizioni();

    // The message has been shown; a log that can't be written (a missing folder, a
    // read-only file) must not raise a second error from inside the reporter.
    try {
        const std::filesystem::path file = PercorsoFile("\\IniFile\\Errori.log");
        CreaCartellaDi(file);
        // Neither held nor checked: a line is only ever added at the end (each write appended whole
        // by the system), so no program's lines are replaced, and a reporter must not wait.
        std::ofstream log(file, std::ios::binary | std::ios::app);
        if (log) log << linea << "\r\n";
    } catch (...) {
    }
    return risposta;
}

void InstallaGestoreErrori() {
    ui::app().SetErrorReporter([](const ui::HandlerError& e) {
        // Memory the system could not give is no fault of the program's: the user is told so as
        // a calculation that runs out of it says, and the window goes on.
        if (e.number == ErrMemoriaEsaurita) {
            const ui::Form* f = ui::app().FindLoaded(e.form);
            AvvisaMemoriaInsufficiente(f ? f->Caption() : std::string());
            return;
        }
        // An escaping error without a runtime number is still an error to show.
        Errore err{e.number != 0 ? e.number : ErrArgomentoNonValido, e.description, "Qnt11"};
        std::int32_t pulsanti = ui::vbOKOnly;
        GestisciErrore(err, e.form, pulsanti, e.control);
    });
}

void MessaggioFileCorrotto(std::string_view file) {
    ui::MsgBox(std::string(file) + " corrotto o mancante !", ui::vbCritical, "Errore");
}

std::string TrimVar(double valore) { return vb::Trim(vb::Str(valore)); }

std::string TrimVar(std::string_view valore) { return vb::Trim(valore); }

} // namespace common

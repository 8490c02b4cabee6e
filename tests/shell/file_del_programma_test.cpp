// Every save, file, store and export button of every registered window, pressed once what a calculation
// needs is filled in and the calculation run, its save dialog answered with each of the program's own
// files, as a user picking a name would reach it (the full path, a bare name in the folder the dialog
// shows, "../" from another folder, other letter case, a hard link), and every question answered yes. The
// file is refused with a message that names it as the program's own, and not one of its bytes changes:
// the next start would read a report as its archive, its settings or its journal.
#include "Programma.h"

#include "common/ArchivioLotto.h"
#include "support/GiroFinestre.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "vb/vb.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

using namespace prova;

namespace {

namespace fs = std::filesystem;

// What a name holds: its bytes, or nothing there.
std::optional<std::string> Contenuto(const fs::path& p) {
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(p, ec))) return std::nullopt;
    return testsupport::ReadFile(p);
}

// A button a user presses to write a file: its name, caption or tip says so.
bool Scrive(const ui::Control& c) {
    const std::string testo = vb::MinuscoleAscii(c.Name() + " " + c.Caption() + " " + c.ToolTipText());
    for (const char* parola : {"file", "salva", "esport", "memoriz", "txt", "txa", "csv", "excel", "archivio"})
        if (testo.find(parola) != std::string::npos) return true;
    return false;
}

// What a user fills in, past what a calculation needs, before the window has something to save: a count
// of cycles the small archive holds, a wheel, the bet panel's wheel and stake.
// The bet windows' new list: the list of the window's start kept, a new one with its bet.
std::vector<testsupport::Passo> PrimaDelSalvataggio(const std::string& finestra) {
    static const std::string primaData = common::DataEstrazione(1), ultimaData = common::DataEstrazione(30);
    if (finestra.rfind("frmGiocate", 0) == 0) {
        std::vector<testsupport::Passo> passi{{"click", "cmdNuovo", ""}};
        const auto& bet = testsupport::ScenarioDi(finestra).dopo;
        passi.insert(passi.end(), bet.begin(), bet.end());
        return passi;
    }
    static const std::map<std::string, std::vector<testsupport::Passo>> passi = {
        {"frmScompensati", {{"set", "txtCicli", "1"}, {"set", "txtEstrazioniPerCiclo", "10"}, {"click", "cmdCalcola", ""}}},
        {"frmLunghette", {{"set", "chkRuota(2)", "1"}, {"set", "DTPickerDa", primaData}, {"set", "DTPickerA", ultimaData},
                          {"set", "DTPickerTab", ultimaData}, {"set", "txtTabulati", "3"},
                          {"click", "cmdGeneraLunghetta", ""}}},
        {"frmSistemi", {{"click", "cmdSalva", ""}, {"set", "chkRuota(1)", "1"}, {"set", "txtImporto(2)", "1"}}},
    };
    const auto it = passi.find(finestra);
    return it == passi.end() ? std::vector<testsupport::Passo>{} : it->second;
}

class FileDelProgrammaSalvato : public Programma {};

TEST_F(FileDelProgrammaSalvato, EverySaveOverOneOfTheProgramsFilesIsRefusedAndKeepsEveryByte) {
    ASSERT_EQ(Avvia(), 0);
    Messaggi();
    fs::create_directories(dir / "vista");
    fs::create_directories(dir / "altrove");
    fs::create_hard_link(dir / "Archivi/Estrazioni.ind", dir / "vista/copia.ind");
    const fs::path casa = dir.path();
    // The answer typed in the save dialog, the file it names, and whether it names it whatever folder the
    // dialog shows (a bare name is taken there, so it reaches the program's file only from its folder).
    struct Risposta {
        std::string risposta;
        fs::path file;
        bool sempre = true;
    };
    const std::vector<Risposta> risposte = {
        {(casa / "Archivi/Estrazioni.ind").string(), casa / "Archivi/Estrazioni.ind"},
        {"Archivi/anni.ind", casa / "Archivi/anni.ind", false},
        {"../Archivi/SuperEnalotto.ind", casa / "Archivi/SuperEnalotto.ind", false},
        {(casa / "ARCHIVI/estrazioni.IND").string(), casa / "ARCHIVI/estrazioni.IND"},
        {(casa / "vista/copia.ind").string(), casa / "Archivi/Estrazioni.ind"},
        {(casa / "Backup/Estrazioni.ind").string(), casa / "Backup/Estrazioni.ind"},
        {(casa / "Backup/anni.ind").string(), casa / "Backup/anni.ind"},
        {(casa / "IniFile/Quintara11.ini").string(), casa / "IniFile/Quintara11.ini"},
        {(casa / "Dati/Premio.ind").string(), casa / "Dati/Premio.ind"},
        {(casa / "Dati/Datiambi.dat").string(), casa / "Dati/Datiambi.dat"},
        {(casa / "Tabelle/BA__Tab.ind").string(), casa / "Tabelle/BA__Tab.ind"},
        {(casa / "Temporanei.dat").string(), casa / "Temporanei.dat"},
        {(casa / "altrove/Giornale.dat").string(), casa / "altrove/Giornale.dat"},
        {(casa / "Archivi/Giornale.dat").string(), casa / "Archivi/Giornale.dat"},
    };
    std::map<std::string, int> rifiutati; // button: refusals seen
    OgniFinestraPronta([&](ui::Form& f) {
        const std::string finestra = f.Name();
        std::vector<ui::Control*> pulsanti;
        ui::Control* calcola = testsupport::PulsanteCalcolo(f);
        if (calcola) pulsanti.push_back(calcola);
        for (ui::Control* c : f.Controls())
            if (dynamic_cast<ui::CommandButton*>(c) && c != calcola && Scrive(*c)) pulsanti.push_back(c);
        if (calcola) {
            ui::HandlerFrame frame;
            calcola->UserClick();
        }
        const auto attendi = [this](int ms) { Attendi(ms); };
        for (const testsupport::Passo& passo : testsupport::ScenarioDi(finestra).dopo) testsupport::Esegui(f, passo, attendi);
        for (const testsupport::Passo& passo : PrimaDelSalvataggio(finestra)) testsupport::Esegui(f, passo, attendi);
        Messaggi();
        // Twice: a save button a first press shows (a system's "Salva in archivio") is pressed the second time.
        for (int giro = 0; giro < 2; ++giro)
            for (ui::Control* c : pulsanti) {
                if (ui::app().FindLoaded(finestra) != &f) return; // closed by a button
                if (!c->AcceptsInput()) continue;
                const std::string pulsante =
                    finestra + "." + c->Name() + (c->Index() >= 0 ? "(" + std::to_string(c->Index()) + ")" : "");
                for (const Risposta& r : risposte) {
                    platform.ClearAnswers();
                    platform.AnswerSave(r.risposta);
                    for (int i = 0; i < 8; ++i) platform.AnswerMsgBox(ui::vbYes);
                    const auto prima = Contenuto(r.file);
                    const size_t dialoghi = platform.EventsOf("ShowSave").size();
                    {
                        ui::HandlerFrame frame;
                        c->UserClick();
                    }
                    const std::vector<std::string> detti = Messaggi();
                    if (platform.EventsOf("ShowSave").size() == dialoghi) break; // no save here
                    EXPECT_EQ(Contenuto(r.file), prima) << pulsante << " answered " << r.risposta;
                    if (!r.sempre) continue;
                    bool detto = false;
                    for (const std::string& m : detti)
                        detto = detto || (m.rfind("Il file " + r.risposta + " è ", 0) == 0 &&
                                          m.find(" programma") != std::string::npos &&
                                          m.find(": non viene sovrascritto") != std::string::npos);
                    EXPECT_TRUE(detto) << pulsante << " answered " << r.risposta << ": not told";
                    rifiutati[pulsante] += detto;
                    if (ui::app().FindLoaded(finestra) != &f) return;
                }
            }
    });
    platform.ClearAnswers();
    // The walk reaches the saves the issue's own walk found writing over the program's files.
    for (const char* pulsante : {"frmScompensati.cmdPrintToFile", "frmGiocate.cmdSalva", "frmGiocateSuper.cmdSalva",
                                 "frmGiocate10eLotto.cmdSalva", "frmLunghette.cmdSalva", "frmSistemi.cmdSalvaInArchivio",
                                 "frmEsportazioneSuper.cmdEsporta", "frmTendenza.cmdPrintToFile"})
        EXPECT_GT(rifiutati[pulsante], 0) << pulsante << " not reached";
    RecordProperty("pulsanti", static_cast<int>(rifiutati.size()));
}

} // namespace

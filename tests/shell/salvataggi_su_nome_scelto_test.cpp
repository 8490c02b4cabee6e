// The saves over a name the user chose in a save dialog.
// Every save, file, store and export button of every registered window, pressed once what a calculation
// needs is filled in and the calculation run, its save dialog answered with each of the program's own
// files, as a user picking a name would reach it (the full path, a bare name in the folder the dialog
// shows, "../" from another folder, other letter case, a hard link), and every question answered yes. The
// file is refused with a message that names it as the program's own, and not one of its bytes changes:
// the next start would read a report as its archive, its settings or its journal.
// Then the saves of each kind over a file larger than a whole-file read, and the reason a failed save
// tells.
#include "Programma.h"

#include "common/ArchivioLotto.h"
#include "common/FileAtomico.h"
#include "support/CartellaSolaLettura.h"
#include "support/GiroFinestre.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "vb/vb.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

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
        {(casa / "Datiutente/FormazioniPersonali.ind").string(), casa / "Datiutente/FormazioniPersonali.ind"},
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
                    const size_t dialoghi = platform.CountOf("ShowSave");
                    {
                        ui::HandlerFrame frame;
                        c->UserClick();
                    }
                    const std::vector<std::string> detti = Messaggi();
                    if (platform.CountOf("ShowSave") == dialoghi) break; // no save here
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

// One save of each kind, a window at a time as a user reaches it: a text report, a report that may go at
// the foot of a file there, a system's store, a lunghetta, a list of bets.
struct Salvataggio {
    std::string finestra, pulsante, estensione;
};

const std::vector<Salvataggio>& Salvataggi() {
    static const std::vector<Salvataggio> s = {
        {"frmScompensati", "cmdPrintToFile", ".txt"}, {"frmTendenza", "cmdPrintToFile", ".txt"},
        {"frmSistemi", "cmdSalvaInArchivio", ".Gio"}, {"frmLunghette", "cmdSalva", ".LZQ"},
        {"frmGiocate", "cmdSalva", ".gio"},
    };
    return s;
}

class SalvataggioScelto : public Programma {
protected:
    void SetUp() override {
        Programma::SetUp();
        ASSERT_EQ(Avvia(), 0);
        // The numbers a system is built on, as the delays window hands them over.
        Esegui("open frmRitardi\nset frmRitardi.chkRuota(1) 1\nclick frmRitardi.cmdCalcola\nclose frmRitardi\n");
        ASSERT_TRUE(fs::exists(dir / "Datiutente/Ritardi.dat"));
        Messaggi();
    }
    // The window opened afresh and brought to its save as a user does: what its calculation needs, the
    // calculation, what its save needs.
    ui::Form& Pronta(const std::string& finestra) {
        testsupport::ChiudiAltreFinestre();
        platform.ClearAnswers();
        Messaggi();
        if (finestra == "frmLunghette") {
            // A lunghetta of the whole small archive on Bari.
            Esegui("open frmLunghette\nset frmLunghette.chkRuota(1) 1\nset frmLunghette.DTPickerDa " +
                   common::DataEstrazione(1) + "\nset frmLunghette.DTPickerA " + common::DataEstrazione(30) +
                   "\nset frmLunghette.DTPickerTab " + common::DataEstrazione(30) +
                   "\nset frmLunghette.txtTabulati 3\nclick frmLunghette.cmdGeneraLunghetta\n");
            EXPECT_EQ(Messaggi(), std::vector<std::string>{});
            return *ui::app().FindLoaded(finestra);
        }
        Esegui("open " + finestra + "\n");
        ui::Form* f = ui::app().FindLoaded(finestra);
        EXPECT_NE(f, nullptr) << finestra;
        const auto attendi = [this](int ms) { Attendi(ms); };
        for (const testsupport::Passo& passo : testsupport::ScenarioDi(finestra).prima) testsupport::Esegui(*f, passo, attendi);
        if (ui::Control* calcola = testsupport::PulsanteCalcolo(*f)) {
            ui::HandlerFrame frame;
            calcola->UserClick();
        }
        for (const testsupport::Passo& passo : testsupport::ScenarioDi(finestra).dopo) testsupport::Esegui(*f, passo, attendi);
        std::string detto;
        for (const testsupport::Passo& passo : PrimaDelSalvataggio(finestra)) detto += testsupport::Esegui(*f, passo, attendi);
        EXPECT_EQ(detto, "") << finestra << testing::PrintToString(Messaggi());
        Messaggi();
        return *f;
    }
    // The save pressed, its dialog answered with the file and every question with yes; what it said.
    std::vector<std::string> Salva(const Salvataggio& s, const fs::path& file) {
        Pronta(s.finestra);
        const std::string detto = Esegui("answer save " + file.string() + "\nanswer msgbox yes\nanswer msgbox yes\nclick " +
                                         s.finestra + "." + s.pulsante + "\n");
        EXPECT_EQ(detto, "") << s.finestra;
        return Messaggi();
    }
};

// A file past the size a whole-file read takes (sparse: it costs no disk) is what the question saw when it
// is saved over a moment later: the save goes through, told by its content read in pieces. The report
// that goes at the foot of it keeps every byte it had.
TEST_F(SalvataggioScelto, ASaveOverAFileLargerThanAWholeReadGoesThrough) {
    for (const Salvataggio& s : Salvataggi()) {
        const fs::path file = dir / ("Grande" + s.estensione);
        testsupport::WriteFile(file, "vecchio");
        fs::resize_file(file, common::MassimoFileIntero + 1);
        const std::vector<std::string> detti = Salva(s, file);
        for (const std::string& m : detti) EXPECT_EQ(m.find("Impossibile"), std::string::npos) << s.finestra << ": " << m;
        const auto dimensione = fs::file_size(file);
        if (s.finestra == "frmTendenza") {
            ASSERT_GT(dimensione, common::MassimoFileIntero + 1) << "nothing added at its foot";
            std::ifstream in(file, std::ios::binary);
            std::string inizio(7, '\0');
            in.read(inizio.data(), 7);
            EXPECT_EQ(inizio, "vecchio");
        } else {
            EXPECT_LT(dimensione, common::MassimoFileIntero) << s.finestra << ": not written over " << testing::PrintToString(detti);
            EXPECT_GT(dimensione, 0u) << s.finestra;
        }
        fs::remove(file);
    }
}

// Why a save failed, in the words the settings and the printer use, after the words that say it and name
// the file; nothing is left where it was to go, and what was there stays.
TEST_F(SalvataggioScelto, AFailedSaveSaysWhy) {
    fs::create_directories(dir / "sola");
    fs::create_directories(dir / "occupato");
    const std::string negato = ::geteuid() == 0 ? "operazione non permessa" : "permesso negato";
    struct Caso {
        std::string come;
        fs::path cartella;
        std::string perche;
        std::function<void(const fs::path&)> prepara;
    };
    const std::vector<Caso> casi = {
        {"into a folder not there", dir / "manca", "la cartella " + (dir / "manca").string() + " non esiste", {}},
        {"over a folder", dir / "occupato", "al suo posto c'è una cartella",
         [](const fs::path& file) { fs::create_directories(file); }},
        {"into a folder that takes no file", dir / "sola",
         "la cartella " + (dir / "sola").string() + " non consente la scrittura (" + negato + ")", {}},
        // As the system answers a write past what the disk takes for the file.
        {"past the size the disk takes", dir / "limitata", "il file supera la dimensione che il disco consente", {}},
    };
    fs::create_directories(dir / "limitata");
    for (const Caso& c : casi)
        for (const Salvataggio& s : Salvataggi()) {
            const fs::path file = c.cartella / ("rapporto" + s.estensione);
            if (c.prepara) c.prepara(file);
            std::optional<CartellaSolaLettura> sola;
            if (c.cartella == dir / "sola") {
                sola.emplace(c.cartella);
                if (!sola->Riuscita()) continue;
            }
            std::vector<std::string> detti;
            if (c.cartella == dir / "limitata") {
                Pronta(s.finestra);
                const auto segnale = std::signal(SIGXFSZ, SIG_IGN);
                rlimit prima{};
                ::getrlimit(RLIMIT_FSIZE, &prima);
                rlimit stretto = prima;
                stretto.rlim_cur = 8;
                ::setrlimit(RLIMIT_FSIZE, &stretto);
                Esegui("answer save " + file.string() + "\nanswer msgbox yes\nclick " + s.finestra + "." + s.pulsante + "\n");
                ::setrlimit(RLIMIT_FSIZE, &prima);
                std::signal(SIGXFSZ, segnale);
                detti = Messaggi();
            } else {
                detti = Salva(s, file);
            }
            sola.reset();
            bool detto = false;
            for (const std::string& m : detti)
                detto = detto || ((m.starts_with("Impossibile scrivere il file ") || m.starts_with("Impossibile salvare il file ")) &&
                                  m.ends_with(" " + file.string() + ": " + c.perche + "."));
            EXPECT_TRUE(detto) << s.finestra << " " << c.come << ": " << testing::PrintToString(detti);
            for (const std::string& m : detti) EXPECT_EQ(m.find("errore 75"), std::string::npos) << m;
            if (c.prepara) EXPECT_TRUE(fs::is_directory(file)) << s.finestra << " " << c.come;
            else EXPECT_FALSE(fs::exists(file)) << s.finestra << " " << c.come;
            if (fs::is_directory(c.cartella) && !c.prepara)
                for (const auto& e : fs::directory_iterator(c.cartella)) ADD_FAILURE() << "left behind: " << e.path();
            if (c.prepara) fs::remove_all(file);
        }
}

} // namespace

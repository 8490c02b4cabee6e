// The bet files the three bet windows and the verification windows keep in the settings:
// a text file named there, a new list that has no file yet, and a program folder copied or
// moved elsewhere (a backup put back, a new machine), driven as the user drives them.
#include "ArchiviProva.h"
#include "SchedinaProva.h"

#include "bets/Windows.h"
#include "common/Windows.h"
#include "common/FileAtomico.h"
#include "common/clsIni.h"

#include <filesystem>

namespace {

namespace fs = std::filesystem;

// One bet window of a game: its settings key, its extension, the size of one record and
// the lines that add one valid bet.
struct Finestra {
    const char* nome;
    const char* chiave;
    const char* estensione;
    std::size_t record;
    const char* giocata;
};

const Finestra finestre[] = {
    {"frmGiocateSuper", "File_BolletteSuper", ".gis", 22,
     "set frmGiocateSuper.txtEstratto(1) 1\nset frmGiocateSuper.txtEstratto(2) 2\nset frmGiocateSuper.txtEstratto(3) 3\n"
     "set frmGiocateSuper.txtEstratto(4) 4\nset frmGiocateSuper.txtEstratto(5) 5\nset frmGiocateSuper.txtEstratto(6) 6\n"
     "click frmGiocateSuper.cmdAggiungi\n"},
    {"frmGiocate", "File_Bollette", ".gio", 118,
     "set frmGiocate.txtEstratto(1) 5\nset frmGiocate.txtEstratto(2) 6\nset frmGiocate.chkRuota(1) 1\n"
     "set frmGiocate.txtImporto(2) 1\nclick frmGiocate.cmdAggiungi\n"},
    {"frmGiocate10eLotto", "File_Bollette10eLotto", ".gi1", 15,
     "set frmGiocate10eLotto.txtEstratto(1) 5\nset frmGiocate10eLotto.txtEstratto(2) 6\n"
     "set frmGiocate10eLotto.optImporto(2) 1\nclick frmGiocate10eLotto.cmdAggiungi\n"},
};

class PercorsiGiocate : public prova::Stampa {
protected:
    void SetUp() override {
        Stampa::SetUp();
        common::RegisterCommonWindows();
        bets::RegisterBetsWindows();
        fs::create_directories(dir / "Giocate");
    }
    // Each run's "dump messages" shows what that run met.
    std::string Script(const std::string& righe) {
        platform.ClearEvents();
        return prova::EseguiScript(platform, Cartella(), righe);
    }
    fs::path Cartella() const { return common::ctx().PercorsoApp; }
    // The program folder copied to a new place (or moved there, when the old one goes) and
    // the program pointed at it, as a new start there would.
    fs::path Copia(const fs::path& dove, bool sposta) {
        const fs::path vecchia = Cartella();
        fs::copy(vecchia, dove, fs::copy_options::recursive);
        if (sposta) fs::remove_all(vecchia);
        common::ctx().PercorsoApp = dove;
        common::ctx().IniApp.FileName((dove / "IniFile/Quintara11.ini").string());
        return dove;
    }
    // The Lotto verification opens only with its prize table: one with no prize will do.
    void ScriviPremioVuoto() {
        std::string righe;
        for (int n = 1; n <= 11; ++n) {
            for (int k = 1; k <= 7; ++k) righe += "--        ";
            righe += '\r';
        }
        fs::create_directories(dir / "Dati");
        testsupport::WriteFile(dir / "Dati/Premio.ind", righe);
    }
    static std::string Chiave(const char* chiave) { return common::LeggiIni("Quintara11", "Settings", chiave, "?"); }
    static std::string Righe(const std::string& w) { return "dump " + w + ".ListView1\n"; }
    static std::size_t ContaRighe(const std::string& testo, const std::string& inizio) {
        std::size_t n = 0;
        for (std::size_t p = 0; (p = testo.find("\n" + inizio, p)) != std::string::npos; ++p) ++n;
        return n;
    }
};

const std::string domandaNuovo = "L'elenco nuovo non è ancora salvato in un file. Vuoi salvarlo ?";

// A text file named in the settings is no bet list: the window says so when it opens, and
// the bets typed then are a new list, whose save asks for a bet file's name; the text file
// is never touched.
TEST_F(PercorsiGiocate, ATextFileInTheSettingsIsToldAndItsBetsAskForABetFileName) {
    for (const Finestra& f : finestre) {
        SCOPED_TRACE(f.nome);
        const std::string w = f.nome;
        const fs::path testo = dir / "Giocate/mie.txt", nuovo = dir / (std::string("Giocate/Mie") + f.estensione);
        const std::string contenuto(22 * 118 * 59, 'a');
        testsupport::WriteFile(testo, contenuto);
        common::ScriviImpostazioni("Settings", {{f.chiave, testo.string()}});
        std::string out = Script("open " + w + "\ndump messages\ndump " + w + ".lblNomeArchivio caption\n" + f.giocata +
                                 "answer save " + nuovo.string() + "\nclick " + w + ".cmdSalva\ndump messages\ndump " + w +
                                 ".lblNomeArchivio caption\nclose " + w + "\ndump messages\n");
        EXPECT_EQ(out.find("MsgBox \"Il file delle giocate " + testo.string() +
                           " indicato nelle impostazioni è un file di testo: non viene aperto.\" \"48\" \"Errore\""),
                  0u)
            << out;
        EXPECT_NE(out.find("ShowSave \"Scegli il nome del File\""), std::string::npos) << out;
        EXPECT_NE(out.find("-> " + nuovo.string() + "\nMie\n"), std::string::npos) << "saved under its name: " << out;
        EXPECT_EQ(ContaRighe(out, "MsgBox"), 0u) << "closing after the save asks nothing: " << out;
        EXPECT_EQ(testsupport::ReadFile(testo), contenuto);
        ASSERT_TRUE(fs::exists(nuovo));
        EXPECT_EQ(fs::file_size(nuovo), f.record);
        // The next opening finds the bet.
        out = Script("open " + w + "\ndump messages\n" + Righe(w) + "close " + w + "\n");
        EXPECT_EQ(out.find("MsgBox"), std::string::npos) << out;
        EXPECT_NE(out.find("\n1\t"), std::string::npos) << out;

        // Closing without a save asks for the list that has no file: No drops it knowingly,
        // Yes asks for a name.
        common::ScriviImpostazioni("Settings", {{f.chiave, testo.string()}});
        out = Script("open " + w + "\ndump messages\n" + f.giocata + "answer msgbox yes\nanswer save cancel\nclose " + w +
                     "\ndump messages\ndump forms\n");
        EXPECT_NE(out.find("MsgBox \"" + domandaNuovo + "\""), std::string::npos) << out;
        EXPECT_NE(out.find("ShowSave \"Scegli il nome del File\""), std::string::npos) << out;
        EXPECT_NE(out.find(w + " shown"), std::string::npos) << "a cancelled save keeps the window and its bets: " << out;
        out = Script("answer msgbox no\nclose " + w + "\ndump forms\n");
        EXPECT_EQ(out.find(w + " shown"), std::string::npos) << out;
        EXPECT_EQ(testsupport::ReadFile(testo), contenuto);
    }
}

// Closing a bet window saves the bets added to a list that has its file, without a
// question (whose default answer would drop them); only a new list without a file asks,
// for it needs a name. The program unloading the window as it ends saves them the same way.
TEST_F(PercorsiGiocate, ClosingSavesAListThatHasItsFileWithoutAQuestion) {
    for (const Finestra& f : finestre) {
        SCOPED_TRACE(f.nome);
        const std::string w = f.nome;
        const fs::path file = dir / (std::string("Giocate/Default") + f.estensione);
        std::string out = Script("open " + w + "\n" + f.giocata + "close " + w + "\ndump messages\ndump forms\n");
        EXPECT_EQ(out.find("MsgBox"), std::string::npos) << out;
        EXPECT_EQ(out.find(w + " shown"), std::string::npos) << out;
        ASSERT_TRUE(fs::exists(file));
        EXPECT_EQ(fs::file_size(file), f.record);
        out = Script("open " + w + "\n" + f.giocata + f.giocata + "close " + w + "\ndump messages\n");
        EXPECT_EQ(out, "");
        EXPECT_EQ(fs::file_size(file), 3 * f.record);
        // The program unloading the window as it ends.
        out = Script("open " + w + "\n" + f.giocata);
        ASSERT_NE(ui::app().FindLoaded(w), nullptr);
        EXPECT_TRUE(ui::app().FindLoaded(w)->Unload(ui::vbFormCode));
        EXPECT_EQ(Script("dump messages\n"), "");
        EXPECT_EQ(fs::file_size(file), 4 * f.record);
    }
}

// A save at closing that the disk refuses is told in the same words in every game, and the window
// stays open with its bets and the file as it was; once the disk works again, closing saves them all.
TEST_F(PercorsiGiocate, ClosingWhenTheSaveFailsKeepsTheWindowItsBetsAndTheOldFile) {
    for (const Finestra& f : finestre) {
        SCOPED_TRACE(f.nome);
        const std::string w = f.nome;
        const fs::path file = dir / (std::string("Giocate/Default") + f.estensione);
        Script("open " + w + "\n" + f.giocata + "close " + w + "\n");
        ASSERT_EQ(fs::file_size(file), f.record);
        const std::string prima = testsupport::ReadFile(file);
        Script("open " + w + "\n" + f.giocata);
        // The new file can be put in place neither by a rename nor by a link.
        common::ImpostaGuastoDisco([](common::OperazioneDisco operazione, const fs::path&) {
            return operazione == common::OperazioneDisco::Rinomina || operazione == common::OperazioneDisco::Collega;
        });
        const auto nomiIn = [this] {
            std::size_t n = 0;
            for (const auto& voce : fs::directory_iterator(dir / "Giocate")) n += voce.is_regular_file() ? 1 : 0;
            return n;
        };
        const std::size_t nomi = nomiIn();
        std::string out = Script("close " + w + "\ndump messages\n");
        common::ImpostaGuastoDisco(nullptr);
        EXPECT_NE(out.find("MsgBox \"Impossibile salvare il file " + file.string() +
                           ": errore di lettura o scrittura del disco.\" \"16\" \"Errore\""),
                  std::string::npos)
            << out;
        ASSERT_NE(ui::app().FindLoaded(w), nullptr) << out;
        EXPECT_EQ(testsupport::ReadFile(file), prima);
        EXPECT_EQ(ContaRighe(Script(Righe(w)), "2\t"), 1u) << "both bets still listed";
        EXPECT_EQ(nomiIn(), nomi) << "no temporary left beside the file";
        out = Script("close " + w + "\ndump messages\n");
        EXPECT_EQ(out, "");
        EXPECT_EQ(ui::app().FindLoaded(w), nullptr);
        EXPECT_EQ(fs::file_size(file), 2 * f.record);
    }
}

// After "Nuovo" the list has no file and no name: the question about unsaved bets says so,
// at the next "Nuovo", at "Apri" and at closing; a named list keeps its own question.
TEST_F(PercorsiGiocate, AfterNuovoTheQuestionSpeaksOfAListWithoutAFile) {
    for (const Finestra& f : finestre) {
        SCOPED_TRACE(f.nome);
        const std::string w = f.nome;
        const fs::path nuovo = dir / (std::string("Giocate/Nuovo") + f.estensione);
        std::string out = Script("open " + w + "\nclick " + w + ".cmdNuovo\n" + f.giocata + "answer msgbox no\nclick " + w +
                                 ".cmdNuovo\n" + f.giocata + "answer msgbox no\nanswer open cancel\nclick " + w +
                                 ".cmdApri\n" + "answer msgbox yes\nanswer save " + nuovo.string() + "\nclose " + w +
                                 "\ndump messages\n");
        EXPECT_EQ(ContaRighe("\n" + out, "MsgBox \"" + domandaNuovo + "\""), 3u) << out;
        EXPECT_EQ(out.find("Il file  è"), std::string::npos) << out;
        ASSERT_TRUE(fs::exists(nuovo)) << out;
        // The saved list is named: its question names its file.
        out = Script("open " + w + "\n" + f.giocata + "answer msgbox no\nclick " + w + ".cmdNuovo\ndump messages\nclose " +
                     w + "\n");
        EXPECT_NE(out.find("MsgBox \"Il file Nuovo è variato. Vuoi salvarlo ?\""), std::string::npos) << out;
    }
}

// A bet list the settings name is opened only when its real place, links followed, lies
// inside the program folder, and never when it is a text file, whatever the letter case:
// each bet window and its verification window refuse it alike, with the same words, and
// list, check and price nothing from it; the open dialog still opens any file.
TEST_F(PercorsiGiocate, EveryWindowRefusesASettingsListOutsideTheFolderOrOfText) {
    struct Gioco {
        const char* estensione;
        std::string giocata; // one valid bet as the file holds it
        const char* chiaveGiocate;
        const char* chiaveVerifica;
    };
    std::string lotto(118, '\0');
    lotto[0] = 5, lotto[1] = 6;
    lotto.replace(10, 12, "10000000000 ");
    lotto.replace(30, 88, std::string(88, ' ')).replace(38, 4, "1,00");
    const Gioco giochi[] = {
        {".gio", lotto, "File_Bollette", "File_Verifica"},
        {".gis", std::string("\1\2\3\4\5\6", 6) + std::string(16, '\0'), "File_BolletteSuper", "File_BolletteSuper"},
        {".gi1", std::string("\5\6", 2) + std::string(8, '\0') + "1,00 ", "File_Bollette10eLotto",
         "File_Bollette10eLotto"},
    };
    const std::pair<const char*, const char*> finestrePerGioco[] = {{"frmGiocate", "frmVerifica"},
                                                                    {"frmGiocateSuper", "frmVerificaSuperenalotto"},
                                                                    {"frmGiocate10eLotto", "frmVerifica10eLotto"}};
    ScriviPremioVuoto();
    // The program folder two levels down a folder of the user's, so that "../.." lies in it.
    testsupport::TempDir utente;
    fs::create_directories(utente / "a/b");
    const fs::path programma = Copia(utente / "a/b/programma", false);
    const std::string fuori = "fuori dalle cartelle del programma: non viene aperto.\"";
    const std::string testo = "un file di testo: non viene aperto.\"";
    for (std::size_t g = 0; g < 3; ++g) {
        const Gioco& gioco = giochi[g];
        const std::string x = std::string("x") + gioco.estensione;
        for (const fs::path& p :
             {utente / "a" / x, utente / "a/b" / x, utente / "mie" / ("Default" + std::string(gioco.estensione))}) {
            fs::create_directories(p.parent_path());
            testsupport::WriteFile(p, gioco.giocata);
        }
        fs::create_symlink(utente / "a" / x, programma / "Giocate" / ("collegato" + std::string(gioco.estensione)));
        for (const char* coda : {".txt", ".TXT", ".Txt"})
            testsupport::WriteFile(programma / "Giocate" / ("y" + std::string(gioco.estensione) + coda), gioco.giocata);
        struct Caso {
            std::string impostato; // the settings' text; "" none (the default file)
            bool giocateCollegata; // the program's "Giocate" is a link to a folder of the user's
            const std::string& rifiuto;
        };
        const Caso casi[] = {
            {"../../" + x, false, fuori},
            {"Giocate/../../" + x, false, fuori},
            {(utente / "a" / x).string(), false, fuori},
            {"Giocate/collegato" + std::string(gioco.estensione), false, fuori},
            {"", true, fuori},
            {"Giocate/y" + std::string(gioco.estensione) + ".txt", false, testo},
            {"Giocate/y" + std::string(gioco.estensione) + ".TXT", false, testo},
            {"Giocate/y" + std::string(gioco.estensione) + ".Txt", false, testo},
        };
        for (const Caso& caso : casi) {
            if (caso.giocateCollegata) {
                fs::rename(programma / "Giocate", programma / "Giocate.vera");
                fs::create_symlink(utente / "mie", programma / "Giocate");
            }
            for (const char* w : {finestrePerGioco[g].first, finestrePerGioco[g].second}) {
                SCOPED_TRACE(std::string(w) + " " + caso.impostato);
                const bool verifica = std::string(w).find("Verifica") != std::string::npos;
                const char* chiave = verifica ? gioco.chiaveVerifica : gioco.chiaveGiocate;
                common::ScriviImpostazioni("Settings", {{chiave, caso.impostato.empty() ? std::nullopt
                                                         : std::optional<std::string>(caso.impostato)}});
                const std::string nome = w;
                std::string righe = "open " + nome + "\ndump messages\n" + Righe(nome);
                if (verifica) righe += "click " + nome + ".cmdVerifica\ndump " + nome + ".ListView2\n";
                const std::string out = Script(righe + "close " + nome + "\n");
                const std::size_t messaggio = out.find("MsgBox \"Il file delle giocate ");
                ASSERT_NE(messaggio, std::string::npos) << out;
                EXPECT_NE(out.find(" indicato nelle impostazioni è " + caso.rifiuto, messaggio), std::string::npos)
                    << out;
                EXPECT_EQ(out.find("\n1\t"), std::string::npos) << "nothing listed, nothing checked: " << out;
            }
            if (caso.giocateCollegata) {
                fs::remove(programma / "Giocate");
                fs::rename(programma / "Giocate.vera", programma / "Giocate");
            }
        }
        for (const fs::path& p : {utente / "a" / x, utente / "a/b" / x})
            EXPECT_EQ(testsupport::ReadFile(p), gioco.giocata);
        // Chosen in the open dialog, the same outside file is the user's choice: it opens; a
        // text file is refused there too, in every window.
        for (const char* w : {finestrePerGioco[g].first, finestrePerGioco[g].second}) {
            SCOPED_TRACE(w);
            const std::string nome = w;
            const fs::path diTesto = programma / "Giocate" / ("y" + std::string(gioco.estensione) + ".Txt");
            const std::string out =
                Script("open " + nome + "\nanswer open " + diTesto.string() + "\nclick " + nome +
                       ".cmdApri\ndump messages\n" + Righe(nome) + "answer open " + (utente / "a" / x).string() +
                       "\nclick " + nome + ".cmdApri\n" + Righe(nome) + "close " + nome + "\n");
            const std::size_t rifiuto = out.find("MsgBox \"Scegliere un nome di file valido!\"");
            ASSERT_NE(rifiuto, std::string::npos) << out;
            EXPECT_EQ(out.find("\n1\t"), out.rfind("\n1\t")) << "only the outside file's bet is listed: " << out;
            EXPECT_GT(out.find("\n1\t"), rifiuto) << out;
        }
    }
}

// A copied or moved program folder finds its bet files where they now stand: the settings
// keep the files inside the folder relative to it, and the placeholder of a new list means
// no file chosen wherever the folder stands.
TEST_F(PercorsiGiocate, ACopiedOrMovedFolderKeepsItsBetFiles) {
    testsupport::TempDir altrove;
    int passo = 0;
    for (const Finestra& f : finestre) {
        SCOPED_TRACE(f.nome);
        const std::string w = f.nome;
        std::string out = Script("open " + w + "\n" + f.giocata + "close " + w + "\n");
        const std::string predefinito = std::string("Default") + f.estensione;
        ASSERT_TRUE(fs::exists(Cartella() / "Giocate" / predefinito)) << out;

        // Moved: the old folder is gone.
        Copia(altrove / ("spostata" + std::to_string(++passo)), true);
        out = Script("open " + w + "\ndump messages\n" + Righe(w) + "dump " + w + ".lblNomeArchivio caption\n" +
                     "click " + w + ".cmdNuovo\nclose " + w + "\n");
        EXPECT_EQ(out.find("MsgBox"), std::string::npos) << out;
        EXPECT_NE(out.find("\n1\t"), std::string::npos) << "the bet is read from the moved folder: " << out;
        EXPECT_NE(out.find("\nDefault\n"), std::string::npos) << out;

        // Copied after a "Nuovo": the copy opens a new list without a file, and creates none.
        Copia(altrove / ("copiata" + std::to_string(passo)), false);
        out = Script("open " + w + "\ndump messages\n" + Righe(w) + "dump " + w + ".lblNomeArchivio caption\nclose " + w +
                     "\n");
        EXPECT_EQ(out.find("MsgBox"), std::string::npos) << out;
        EXPECT_EQ(out.find("\n1\t"), std::string::npos) << out;
        EXPECT_FALSE(fs::exists(Cartella() / "Giocate/XXX"));
        EXPECT_EQ(out.find("\nDefault\n"), std::string::npos) << "the copy of a new list names no file: " << out;
    }
}

// Settings written before the paths were kept relative hold absolute paths of the folder's
// old place, perhaps of another system: a file in the old "Giocate" folder is read from this
// folder's "Giocate", the old placeholder means no file chosen, in every window that keeps a
// bet file; a path that never was inside a program folder is still refused.
TEST_F(PercorsiGiocate, OldAbsolutePathsOfAnotherPlaceAreReadInThisFolder) {
    struct Caso {
        const char* finestra;
        const char* chiave;
        const char* vecchio; // as the old settings hold it
        const char* nome;    // the name label this folder then shows ("" no file)
    };
    const Caso casi[] = {
        {"frmGiocateSuper", "File_BolletteSuper", "/home/vecchio/Quintara/Giocate/Default.gis", "Default"},
        {"frmGiocate", "File_Bollette", "C:\\Programmi\\Quintara\\Giocate\\Mie.gio", "Mie"},
        {"frmGiocate10eLotto", "File_Bollette10eLotto", "/mnt/backup/Quintara/Giocate/XXX", ""},
        {"frmVerifica", "File_Verifica", "D:\\Quintara\\Giocate\\Mie.gio", "Mie"},
        {"frmVerificaSuperenalotto", "File_BolletteSuper", "/media/chiavetta/Giocate/Default.gis", "Default"},
        {"frmVerifica10eLotto", "File_Bollette10eLotto", "/media/chiavetta/Giocate/Default.gi1", "Default"},
    };
    testsupport::WriteFile(dir / "Giocate/Mie.gio", "");
    ScriviPremioVuoto();
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.finestra);
        common::ScriviImpostazioni("Settings", {{c.chiave, c.vecchio}});
        const std::string w = c.finestra;
        const std::string out =
            Script("open " + w + "\ndump messages\ndump " + w + ".lblNomeArchivio caption\nclose " + w + "\n");
        EXPECT_EQ(out, std::string(c.nome) + "\n");
        EXPECT_FALSE(fs::exists(dir / "Giocate/XXX"));
    }
    testsupport::TempDir fuori;
    common::ScriviImpostazioni("Settings", {{"File_Bollette", (fuori / "estraneo.gio").string()}});
    EXPECT_NE(Script("open frmGiocate\ndump messages\nclose frmGiocate\n").find("fuori dalle cartelle del programma"),
              std::string::npos);
}

// "Cancella elenco" on a file the disk will not remove: every game says it could not delete the file,
// and keeps the list, its name and the file; once the disk works again the same command removes the
// file and leaves a list without a name.
TEST_F(PercorsiGiocate, AListFileThatCannotBeDeletedIsToldAndKeepsTheList) {
    for (const Finestra& f : finestre) {
        SCOPED_TRACE(f.nome);
        const std::string w = f.nome;
        const fs::path file = dir / (std::string("Giocate/Default") + f.estensione);
        Script("open " + w + "\n" + f.giocata + "click " + w + ".cmdSalva\n");
        ASSERT_EQ(fs::file_size(file), f.record);
        static fs::path bloccato;
        bloccato = file;
        common::ImpostaGuastoDisco([](common::OperazioneDisco operazione, const fs::path& p) {
            return operazione == common::OperazioneDisco::Rimuovi && p == bloccato;
        });
        const std::string cancella = "answer msgbox yes\nclick " + w + ".cmdCancellaElenco\ndump messages\ndump " + w +
                                     ".lblNomeArchivio caption\n" + Righe(w);
        std::string out = Script(cancella);
        common::ImpostaGuastoDisco(nullptr);
        EXPECT_NE(out.find("MsgBox \"Impossibile cancellare il file " + file.string() +
                           ": errore di lettura o scrittura del disco.\" \"16\" \"Errore\""),
                  std::string::npos)
            << out;
        EXPECT_NE(out.find("\nDefault\n"), std::string::npos) << "the name kept: " << out;
        EXPECT_EQ(ContaRighe(out, "1\t"), 1u) << "the bet kept: " << out;
        EXPECT_EQ(fs::file_size(file), f.record);

        out = Script(cancella);
        EXPECT_EQ(out.find("Impossibile"), std::string::npos) << out;
        EXPECT_EQ(ContaRighe(out, "1\t"), 0u) << out;
        EXPECT_EQ(out.find("\nDefault\n"), std::string::npos) << out;
        EXPECT_FALSE(fs::exists(file));
        Script("close " + w + "\n");
    }
}

} // namespace

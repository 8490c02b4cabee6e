// The bet files the three bet windows and the verification windows keep in the settings:
// a text file named there, a new list that has no file yet, and a program folder copied or
// moved elsewhere (a backup put back, a new machine), driven as the user drives them.
#include "ArchiviProva.h"
#include "SchedinaProva.h"

#include "bets/Windows.h"
#include "common/Windows.h"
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
        common::ScriviIni("Quintara11", "Settings", f.chiave, testo.string());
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
        common::ScriviIni("Quintara11", "Settings", f.chiave, testo.string());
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

// A copied or moved program folder finds its bet files where they now stand: the settings
// keep the files inside the folder relative to it, and the placeholder of a new list means
// no file chosen wherever the folder stands.
TEST_F(PercorsiGiocate, ACopiedOrMovedFolderKeepsItsBetFiles) {
    testsupport::TempDir altrove;
    int passo = 0;
    for (const Finestra& f : finestre) {
        SCOPED_TRACE(f.nome);
        const std::string w = f.nome;
        std::string out = Script("open " + w + "\n" + f.giocata + "answer msgbox yes\nclose " + w + "\n");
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
    // The Lotto verification opens only with its prize table: one with no prize will do.
    fs::create_directories(dir / "Dati");
    testsupport::WriteFile(dir / "Dati/Premio.ind", [] {
        std::string righe;
        for (int n = 1; n <= 11; ++n) {
            for (int k = 1; k <= 7; ++k) righe += "--        ";
            righe += '\r';
        }
        return righe;
    }());
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.finestra);
        common::ScriviIni("Quintara11", "Settings", c.chiave, c.vecchio);
        const std::string w = c.finestra;
        const std::string out =
            Script("open " + w + "\ndump messages\ndump " + w + ".lblNomeArchivio caption\nclose " + w + "\n");
        EXPECT_EQ(out, std::string(c.nome) + "\n");
        EXPECT_FALSE(fs::exists(dir / "Giocate/XXX"));
    }
    testsupport::TempDir fuori;
    common::ScriviIni("Quintara11", "Settings", "File_Bollette", (fuori / "estraneo.gio").string());
    EXPECT_NE(Script("open frmGiocate\ndump messages\nclose frmGiocate\n").find("fuori dalle cartelle del programma"),
              std::string::npos);
}

} // namespace

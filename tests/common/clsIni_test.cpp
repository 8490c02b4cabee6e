/*
 * Checks the settings store from the bytes of its file up to the functions that windows call. A
 * clsIni is given a file name and a section, then reads and writes single keys; LeggiIni,
 * ScriviIni and ScriviImpostazioni go through the one store held in the shared context. Tests
 * compare whole file contents, so layout, key order and line breaks count as results too. Later
 * groups cover two stores on one file, writes gathered during a press, writes that fail, and file
 * paths kept relative to the program folder. Tests that use the context reset it before and after,
 * since it outlives their temporary folder.
 */
#include "common/clsIni.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

using common::clsIni;
using testsupport::ReadFile;
using testsupport::WriteFile;

namespace {

// One read: the file's text, the section and key asked for, the default handed in and the text
// that must come back.
struct Lettura {
    const char* caso;
    const char* file; // nullptr: no file at all
    const char* sezione;
    const char* chiave;
    const char* predefinito;
    std::string atteso;
};

class Ini : public ::testing::Test {
protected:
    void SetUp() override { ini.FileName((dir / "Quintara11.ini").string()); }
    // Gives the file as it stands on disk, so comparisons see the \r\n pairs and the order of the
    // lines.
    std::string Contenuto() const { return ReadFile(dir / "Quintara11.ini"); }
    // Declared before the store, so the folder is created first and removed last.
    testsupport::TempDir dir;
    clsIni ini;
};

TEST_F(Ini, ReadsFollowThePrivateProfileRules) {
    const std::string lungo(1500, 'x');
    const std::string fileLungo = "[S]\r\nK=" + lungo + "\r\n";
    // The rows also fix how rules combine: blanks next to the equals sign go, but blanks inside
    // quotes stay, so " a b " in quotes gives " a b ". An empty value counts as found, and the
    // default is used only when the key is missing.
    const Lettura casi[] = {
        {"missing file gives the default", nullptr, "Options", "Gioco", "0", "0"},
        {"missing section gives the default", "[Altro]\r\nGioco=2\r\n", "Options", "Gioco", "0", "0"},
        {"missing key gives the default", "[Options]\r\nAltro=2\r\n", "Options", "Gioco", "0", "0"},
        {"value found", "[Options]\r\nGioco=2\r\n", "Options", "Gioco", "0", "2"},
        {"empty value is the empty text, not the default", "[Options]\r\nGioco=\r\n", "Options", "Gioco", "0", ""},
        {"blanks around names and value", "[ Options ]\r\n  Gioco  =   2 1  \r\n", "Options", "Gioco", "0", "2 1"},
        {"tab inside a value is dropped", "[S]\r\nK=a\tb\r\n", "S", "K", "", "ab"},
        {"section and key names ignore letter case", "[options]\r\nGIOCO=2\r\n", "OPTIONS", "gioco", "0", "2"},
        {"key names may hold blanks", "[Options]\r\nShow Tips at Startup=1\r\n", "Options", "show tips at startup", "0", "1"},
        {"key of another section is not found", "[A]\r\nK=1\r\n[B]\r\nJ=2\r\n", "B", "K", "d", "d"},
        {"first of two equal keys wins", "[S]\r\nK=1\r\nK=2\r\n", "S", "K", "", "1"},
        {"value after the first equals sign", "[S]\r\nUrl=http://x/?a=b\r\n", "S", "Url", "", "http://x/?a=b"},
        {"a value in quotes comes back without them", "[S]\r\nK=\" a b \"\r\n", "S", "K", "", "a b"},
        {"line feeds only", "[S]\nK=1\n[T]\nK=2\n", "T", "K", "", "2"},
        {"default is cleaned too", nullptr, "S", "K", "  d\t ", "d"},
        {"Windows-1252 file reads as UTF-8", "[S]\r\nK=Citt\xE0\r\n", "S", "K", "", "Citt\xC3\xA0"},
        {"comment line is no key", "[S]\r\n;K=1\r\n", "S", ";K", "d", "d"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        // Removed first, so that a row with a null file really meets no file instead of the
        // previous row's.
        std::filesystem::remove(dir / "Quintara11.ini");
        if (c.file) WriteFile(dir / "Quintara11.ini", c.file);
        ini.ApplicationKey(c.sezione);
        // One store serves all the rows, so each read has to reflect the file just rewritten and
        // not what was read for the row before.
        EXPECT_EQ(ini.GetValue(c.chiave, c.predefinito), c.atteso);
    }
    WriteFile(dir / "Quintara11.ini", fileLungo);
    ini.ApplicationKey("S");
    EXPECT_EQ(ini.GetValue("K", ""), lungo.substr(0, 999)) << "a long value is cut to 999 characters";
    // 998 letters and two accented letters of two bytes each make 1000 characters in 1002 bytes.
    // Cutting at 999 characters keeps one accented letter, 1000 bytes in all; a cut at 999 bytes
    // would split it in half.
    WriteFile(dir / "Quintara11.ini", "[S]\r\nK=" + std::string(998, 'x') + "\xC3\xA0\xC3\xA0\r\n");
    EXPECT_EQ(ini.GetValue("K", ""), std::string(998, 'x') + "\xC3\xA0") << "the cut counts characters, not bytes";
}

TEST_F(Ini, WritesCreateReplaceAndRemove) {
    ini.ApplicationKey("Options");
    EXPECT_TRUE(ini.SetValue("Gioco", "1"));
    EXPECT_EQ(Contenuto(), "[Options]\r\nGioco=1\r\n") << "first write creates file, section and key";

    EXPECT_TRUE(ini.SetValue("LogFile", "1"));
    ini.ApplicationKey("Forms");
    EXPECT_TRUE(ini.SetValue("MainLeft", "120"));
    // The section is matched without regard to case and its header keeps the old spelling, while
    // the replaced line takes the key's new one: [Options] stays, Gioco becomes gioco.
    ini.ApplicationKey("OPTIONS");
    EXPECT_TRUE(ini.SetValue("gioco", "2"));
    EXPECT_EQ(Contenuto(), "[Options]\r\ngioco=2\r\nLogFile=1\r\n[Forms]\r\nMainLeft=120\r\n")
        << "replaced in place, added at the end of its section, new section at the end";

    // Empty text and an absent value are different requests: the first leaves "Gioco=" in the
    // file, the second takes the line out.
    EXPECT_TRUE(ini.SetValue("Gioco", ""));
    EXPECT_EQ(ini.GetValue("Gioco", "d"), "") << "the empty text keeps the key";
    EXPECT_TRUE(ini.SetValue("Gioco", std::nullopt));
    EXPECT_EQ(ini.GetValue("Gioco", "d"), "d") << "an absent value removes the key";
    EXPECT_EQ(Contenuto(), "[Options]\r\nLogFile=1\r\n[Forms]\r\nMainLeft=120\r\n");
    EXPECT_TRUE(ini.SetValue("Mai", std::nullopt)) << "removing a missing key is no failure";

    // Written as it is, the "b" would become a line of its own in the file; dropping the break
    // characters joins the parts instead.
    EXPECT_TRUE(ini.SetValue("Url", "a\r\nb"));
    EXPECT_EQ(ini.GetValue("Url", ""), "ab") << "a line break can't split the line";

    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        EXPECT_EQ(e.path().filename(), "Quintara11.ini") << "no temporary file is left behind";
}

TEST_F(Ini, KeepsTheFileLayoutAndLineBreaks) {
    // A file with bare line feeds, a comment and a blank line between sections. The new key goes
    // after K=1 and before the blank line, with the file's own line ending, and the rest stays
    // byte for byte.
    WriteFile(dir / "Quintara11.ini", "; settings\n[A]\nK=1\n\n[B]\nJ=2\n");
    ini.ApplicationKey("A");
    ASSERT_TRUE(ini.SetValue("New", "x"));
    EXPECT_EQ(Contenuto(), "; settings\n[A]\nK=1\nNew=x\n\n[B]\nJ=2\n");
}

TEST_F(Ini, FailsQuietlyWithoutItsFolder) {
    clsIni altrove;
    altrove.FileName((dir / "manca/Quintara11.ini").string());
    altrove.ApplicationKey("S");
    // A write creates a missing file but not a missing folder: it returns false, and a read still
    // gives the default.
    EXPECT_FALSE(altrove.SetValue("K", "1"));
    EXPECT_EQ(altrove.GetValue("K", "d"), "d");
    EXPECT_FALSE(std::filesystem::exists(dir / "manca"));
    // A store that was never given a file name refuses the write as well.
    clsIni senzaNome;
    EXPECT_FALSE(senzaNome.SetValue("K", "1"));
}

// Two stores on one file are two programs: each read the file, then the other one stored its own
// values; this one then writes one key. A key that makes one setting with others takes them along
// with this store's values, so the file holds one program's whole setting; a key written unchanged
// leaves the other's setting alone, and a key of its own changes alone.
TEST_F(Ini, TheKeysOfOneSettingAreWrittenTogether) {
    struct Caso {
        const char* nome;
        const char* sezione;
        const char* letto;  // the section's body both programs read
        const char* altro;  // the other program's keys, written after
        const char* chiave; // this program's write
        const char* valore;
        const char* atteso; // the section's body after it
    } casi[] = {
        {"the period's end moved back after the other put it on the last draw", "Settings",
         "InizioRicerca=1\r\nFineRicerca=15\r\nUltimaEstrazione=N\r\n", "FineRicerca=20\r\nUltimaEstrazione=Y\r\n",
         "FineRicerca", "14", "InizioRicerca=1\r\nFineRicerca=14\r\nUltimaEstrazione=N\r\n"},
        {"the period's start, in another game's section", "SettingsSuper",
         "InizioRicerca=3966\r\nDataInizioRicerca=04/01/1947\r\n", "InizioRicerca=4000\r\nDataInizioRicerca=01/03/1947\r\n",
         "DataInizioRicerca", "08/01/1947", "InizioRicerca=3966\r\nDataInizioRicerca=08/01/1947\r\n"},
        {"a window moved across only", "Forms", "frmRitardiLeft=100\r\nfrmRitardiTop=200\r\n",
         "frmRitardiLeft=300\r\nfrmRitardiTop=400\r\n", "frmRitardiLeft", "150",
         "frmRitardiLeft=150\r\nfrmRitardiTop=200\r\n"},
        {"a window stored where it was read", "Forms", "frmRitardiLeft=100\r\nfrmRitardiTop=200\r\n",
         "frmRitardiLeft=300\r\nfrmRitardiTop=400\r\n", "frmRitardiLeft", "100",
         "frmRitardiLeft=300\r\nfrmRitardiTop=400\r\n"},
        {"a restriction's months, its switch off elsewhere", "Restrizioni10", "Mese=Y\r\nMesi=YYYYYYNNNNNN\r\n",
         "Mese=N\r\n", "Mesi", "YYYYYYYYYNNN", "Mese=Y\r\nMesi=YYYYYYYYYNNN\r\n"},
        {"the print font chosen, its size unchanged", "Options", "NomeFontStampa=Arial Narrow\r\nSizeFontStampa=9\r\n",
         "NomeFontStampa=Courier New\r\nSizeFontStampa=14\r\n", "NomeFontStampa", "Tahoma",
         "NomeFontStampa=Tahoma\r\nSizeFontStampa=9\r\n"},
        {"a key of its own", "Settings", "Ruote=YYYYYYYYYYY\r\nRuota=NNNNNNNNNNN\r\n",
         "Ruote=YNNNNNNNNNN\r\nRuota=YNNNNNNNNNN\r\n", "Ruote", "YYNNNNNNNNN",
         "Ruote=YYNNNNNNNNN\r\nRuota=YNNNNNNNNNN\r\n"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const std::string testa = "[" + std::string(c.sezione) + "]\r\n";
        WriteFile(dir / "Quintara11.ini", testa + c.letto);
        // Two separate stores, each with its own memory of what it read; that memory is what the
        // row's outcome depends on.
        clsIni questo, altro;
        for (clsIni* programma : {&questo, &altro}) {
            programma->FileName((dir / "Quintara11.ini").string());
            programma->ApplicationKey(c.sezione);
            // Which key is asked for doesn't matter, and some rows don't even have it. The read
            // makes both stores take in the file before either of them writes.
            programma->GetValue("InizioRicerca", "");
        }
        const std::string_view righe = c.altro;
        // Splits the text into key and value. For "FineRicerca=20\r\n" the equals sign is at 11
        // and the line end at 14, so the value is the 2 characters from 12 and the next line
        // starts at 16. Neither search is checked for failure, so each line in a row needs its
        // equals sign and its \r\n.
        for (std::size_t at = 0; at < righe.size();) {
            const std::size_t uguale = righe.find('=', at), fine = righe.find("\r\n", at);
            ASSERT_TRUE(altro.SetValue(righe.substr(at, uguale - at), righe.substr(uguale + 1, fine - uguale - 1)));
            at = fine + 2;
        }
        // In the first row this store read 1, 15, N and the file now holds 1, 20, Y. Writing 14
        // must give 1, 14, N: taking 14 alone would leave Y beside an end that is no longer on the
        // last draw. In the row that writes back the 100 it had read, nothing changes and the
        // other program's 300 and 400 stay.
        ASSERT_TRUE(questo.SetValue(c.chiave, c.valore));
        EXPECT_EQ(Contenuto(), testa + c.atteso);
    }
}

TEST_F(Ini, NamesAreTrimmed) {
    ini.FileName("  " + (dir / "Quintara11.ini").string() + "  ");
    ini.ApplicationKey("  Options ");
    // The getters return the trimmed text, so a section or path given with blanks compares equal
    // to one given without.
    EXPECT_EQ(ini.ApplicationKey(), "Options");
    EXPECT_EQ(ini.FileName(), (dir / "Quintara11.ini").string());
}

} // namespace

#include "common/Context.h"
#include "common/FileAtomico.h"
#include "ui/App.h"
#include "ui/HeadlessPlatform.h"

#include <functional>

namespace {

TEST(LeggiScriviIni, GoThroughTheOneStoreOfTheContext) {
    testsupport::TempDir dir;
    common::ResetContext();
    common::ctx().IniApp.FileName((dir / "Quintara11.ini").string());
    common::ScriviIni("Quintara11", "Settings10", "Ruote", "YYYYYYYYYYN");
    // ScriviIni leaves its section selected in the shared store, so code that uses IniApp directly
    // afterwards works on that section.
    EXPECT_EQ(common::ctx().IniApp.ApplicationKey(), "Settings10");
    // The first argument plays no part in the lookup: another name there still finds the value.
    EXPECT_EQ(common::LeggiIni("ignored", "settings10", "RUOTE", "N"), "YYYYYYYYYYN");
    // Section names are compared whole, so "Settings" doesn't pick up the key of "Settings10".
    EXPECT_EQ(common::LeggiIni("Quintara11", "Settings", "Ruote", "N"), "N");
    common::ScriviIni("Quintara11", "Settings10", "Ruote", std::nullopt);
    EXPECT_EQ(common::LeggiIni("Quintara11", "Settings10", "Ruote", "N"), "N");
    // The context must not keep pointing at a folder that is deleted when the test ends.
    common::ResetContext();
}

// What a press gathered reads, before it is written, as the file reads it once the press has written
// it: a window reading back the setting it just chose meets the value it will find at the next start.
TEST(LeggiScriviIni, APressReadsWhatItGatheredAsTheFileWillHoldIt) {
    struct Caso {
        const char* nome;
        std::optional<std::string> valore; // none: the key removed
        // Expected at three moments: during the press, after it, and through another store. In the
        // last row 998 letters, a line break and "yz" leave 1000 characters once the break is
        // dropped, so the cut at 999 keeps "y" and loses "z".
        std::string atteso;
    } casi[] = {
        {"blanks round it", "  1 2  ", "1 2"},
        {"quotes, then a line break", "\"a b\"\r\n", "a b"},
        {"a line break, then quotes", "\n\"a b\"", "a b"},
        {"a line break inside", "a\r\nb", "ab"},
        {"the key removed reads as the default, quotes and all", std::nullopt, "\"d\""},
        {"a line break does not count towards the cut", std::string(998, 'x') + "\r\nyz", std::string(998, 'x') + "y"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        testsupport::TempDir dir;
        common::ResetContext();
        common::ctx().IniApp.FileName((dir / "Quintara11.ini").string());
        // A value already on disk, so a read that missed the gathered write would show "prima",
        // and the removal row has a key to remove.
        common::ScriviIni("Quintara11", "Options", "Prova", "prima");
        std::string durante;
        {
            // While this object lives, writes are gathered; the file gets them when the scope
            // ends. The read below must therefore be made inside the scope.
            const common::ImpostazioneUnica press;
            common::ScriviIni("Quintara11", "Options", "Prova", c.valore);
            durante = common::LeggiIni("Quintara11", "Options", "Prova", "\"d\"");
        }
        EXPECT_EQ(durante, c.atteso) << "during the press";
        EXPECT_EQ(common::LeggiIni("Quintara11", "Options", "Prova", "\"d\""), c.atteso) << "once written";
        // A fresh store has nothing in memory, so what it returns can only come from the file.
        clsIni altro;
        altro.FileName((dir / "Quintara11.ini").string());
        altro.ApplicationKey("Options");
        EXPECT_EQ(altro.GetValue("Prova", "\"d\""), c.atteso) << "by another program";
    }
    common::ResetContext();
}

// A setting that can't be written is told the first time in a run, with the file and why; the
// keys written after it say nothing more, and a file not read whole is kept as it is.
TEST(LeggiScriviIni, ASettingNotWrittenIsToldOnceWithTheFileAndWhy) {
    testsupport::TempDir dir;
    const std::filesystem::path file = dir / "IniFile/Quintara11.ini";
    const std::string inizio = "Impossibile salvare le impostazioni nel file " + file.string() + ": ";
    const std::string fine = ".\r\nLe impostazioni cambiate non vengono conservate.";
    struct Caso {
        const char* nome;
        // Brings the disk into the state that makes the write fail; each case starts with the
        // IniFile folder removed.
        std::function<void()> guasta;
        std::string messaggio;
    } casi[] = {
        {"its folder gone", [] {}, inizio + "la cartella " + (dir / "IniFile").string() + " non esiste" + fine},
        {"a folder in the file's place", [&] { std::filesystem::create_directories(file); },
         inizio + "al suo posto c'è una cartella" + fine},
        {"a file too large to read whole",
         [&] {
             WriteFile(file, "[Settings]\r\n");
             // One byte over the limit is the smallest size that must be refused.
             std::filesystem::resize_file(file, common::MassimoFileIntero + 1);
         },
         "Impossibile leggere il file " + file.string() +
             " (è più grande di 64 MB): non viene sovrascritto e le modifiche non sono state salvate."},
    };
    for (const Caso& c : casi) {
        std::filesystem::remove_all(dir / "IniFile");
        c.guasta();
        // Each case has to count as a new run: the message is given once per run, so later cases
        // would otherwise find none.
        common::ResetContext();
        ui::HeadlessPlatform platform;
        ui::app().SetPlatform(&platform);
        common::ctx().IniApp.FileName(file.string());
        // Two keys are written in one call, yet exactly one message is expected below.
        common::ScriviImpostazioni("Settings", {{"DataInizioRicerca", "07/01/1939"}, {"InizioRicerca", "3549"}});
        std::vector<std::string> messaggi;
        for (const auto& e : platform.EventsOf("MsgBox")) messaggi.push_back(e.args[0]);
        EXPECT_EQ(messaggi, std::vector<std::string>{c.messaggio}) << c.nome;
        // The refused value isn't kept in memory either: the read gives the default "1" and not
        // "3549".
        EXPECT_EQ(common::LeggiIni("Quintara11", "Settings", "InizioRicerca", "1"), "1") << c.nome;
        // Holds only for the oversized file; its unchanged size shows that it wasn't overwritten.
        if (std::filesystem::is_regular_file(file)) {
            EXPECT_EQ(std::filesystem::file_size(file), common::MassimoFileIntero + 1) << c.nome;
        }
        // The platform is local to this round, so the application must let go of it before it is
        // destroyed.
        ui::app().Reset();
    }
    common::ResetContext();
}

} // namespace

namespace {

// A stored file path as the program folder reads it where it now stands: the folder lies at
// "cartella"; an older place of it, gone or still there, is "vecchia".
TEST(PercorsoIni, FilesOfTheProgramFolderAreKeptRelativeAndFoundWhereItStands) {
    namespace fs = std::filesystem;
    testsupport::TempDir dir;
    const fs::path qui = dir / "cartella", vecchia = dir / "vecchia";
    fs::create_directories(qui / "Giocate/Mie");
    fs::create_directories(vecchia / "Giocate");
    // The file names tell the cases apart: Presente.gio and Sotto.gio exist here, SoloLa.gio only
    // in the older place, and Nuovo.gio in neither.
    WriteFile(qui / "Giocate/Presente.gio", "");
    WriteFile(qui / "Giocate/Mie/Sotto.gio", "");
    WriteFile(vecchia / "Giocate/SoloLa.gio", "");
    common::ResetContext();
    common::ctx().PercorsoApp = qui;

    EXPECT_EQ(common::PercorsoPerIni(qui / "Giocate/Default.gio"), "Giocate/Default.gio");
    // The path is normalised before it is made relative, so a detour through ".." leaves no trace
    // in the stored text. The file need not exist.
    EXPECT_EQ(common::PercorsoPerIni(qui / "Giocate/../Giocate/XXX"), "Giocate/XXX");
    EXPECT_EQ(common::PercorsoPerIni(vecchia / "Giocate/SoloLa.gio"), (vecchia / "Giocate/SoloLa.gio").string())
        << "a file elsewhere is kept whole";
    EXPECT_EQ(common::PercorsoPerIni(qui), qui.string()) << "the folder itself is no file of it";

    // The part after the Giocate folder is looked for under the present folder. Nuovo.gio, found
    // nowhere, is still placed here, while SoloLa.gio keeps its old path because the file exists
    // only there. A path without that folder, or with nothing after it, comes back unchanged.
    const struct {
        const char* caso;
        std::string salvato;
        fs::path atteso;
    } casi[] = {
        {"relative", "Giocate/Presente.gio", qui / "Giocate/Presente.gio"},
        {"relative with backslashes", "Giocate\\Mie\\Sotto.gio", qui / "Giocate/Mie/Sotto.gio"},
        {"absolute inside", (qui / "Giocate/Presente.gio").string(), qui / "Giocate/Presente.gio"},
        {"older place, gone", "/non/piu/qui/Giocate/Nuovo.gio", qui / "Giocate/Nuovo.gio"},
        {"older place on another system", "C:\\Quintara\\giocate\\Mie\\Sotto.gio", qui / "Giocate/Mie/Sotto.gio"},
        {"older place still there, the file here too", (vecchia / "Giocate/../Giocate/Presente.gio").string(),
         qui / "Giocate/Presente.gio"},
        {"older place still there, the file only there", (vecchia / "Giocate/SoloLa.gio").string(),
         vecchia / "Giocate/SoloLa.gio"},
        {"no such folder in it", "/altrove/Documenti/mie.gio", "/altrove/Documenti/mie.gio"},
        {"nothing after the folder", "D:\\Giocate\\", "D:\\Giocate\\"},
        {"empty", "", ""},
    };
    // Both sides are normalised, so only the place counts and not the way it is spelled.
    for (const auto& c : casi)
        EXPECT_EQ(common::PercorsoDaIni(c.salvato, "Giocate").lexically_normal(), c.atteso.lexically_normal()) << c.caso;

    // Gives what follows the folder's name, accepting either slash and any letter case, and
    // nothing when the folder isn't in the path.
    EXPECT_EQ(common::CodaInCartella("C:\\Quintara\\Giocate\\XXX", "Giocate"), fs::path("XXX"));
    EXPECT_EQ(common::CodaInCartella("Giocate/XXX", "giocate"), fs::path("XXX"));
    EXPECT_FALSE(common::CodaInCartella("/altrove/XXX", "Giocate"));
    common::ResetContext();
}

} // namespace

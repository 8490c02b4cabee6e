// A journal placed in a program folder by someone else, naming files outside it: the
// start names it in a message and touches nothing, neither those files nor the folder's
// temporaries; the program starts on the archives as they are.
#include "ArchiviProva.h"
#include "Avvio.h"

#include "archive/maintenance/Esportazione.h"
#include "archive/maintenance/InputEstrazioni.h"
#include "common/ArchivioLotto.h"
#include "common/Context.h"
#include "common/FileAtomico.h"
#include "script/Runner.h"
#include "ui/App.h"
#include "vb/vb.h"

#include <sstream>

namespace {

namespace fs = std::filesystem;
using testsupport::ReadFile;
using testsupport::WriteFile;

std::string Voce(const std::string& p) { return std::to_string(p.size()) + ":" + p + "\n"; }

// A program folder the start opens without a word: its archives (the Lotto ones returned) and settings.
std::vector<common::RecordEstrazione> Programma(const fs::path& dir) {
    const auto lotto = prova::ArchivioCasuale(20, "03/01/2023", 3);
    WriteFile(dir / "Archivi/Estrazioni.ind", prova::Bytes(lotto));
    WriteFile(dir / "Archivi/anni.ind", prova::Bytes(prova::IndiceAnni(lotto)));
    WriteFile(dir / "Archivi/SuperEnalotto.ind",
              prova::Bytes(std::vector{prova::Super("01/02/2024", {1, 2, 3, 4, 5, 6}, 7, 8, 1)}));
    WriteFile(dir / "IniFile/Quintara11.ini", "[Options]\r\nFirstTime=1\r\nShow Tips at Startup=0\r\nVersione=110\r\n");
    return lotto;
}

TEST(GiornaleEstraneo, IsRefusedAtTheStartWithAMessageAndTouchesNothing) {
    testsupport::TempDir dir, fuori;
    const auto lotto = Programma(dir.path());
    WriteFile(fuori / "importante.txt", "da non toccare");
    WriteFile(dir / "Tabelle/.BA__Tab.ind.tmp-QQQQQQ", "in attesa");
    const std::string fuoriFile = (fuori / "importante.txt").string();
    // The archive folder's journal removes a file outside; the tables' one renames a
    // temporary of its folder over a file outside.
    WriteFile(dir / "Archivi/Giornale.dat", "Quintara giornale 1\nC\nR\n" + Voce(fuoriFile));
    WriteFile(dir / "Tabelle/Giornale.dat",
              "Quintara giornale 1\nC\nS\n" + Voce("../../" + fuori.path().filename().string() + "/importante.txt") +
                  Voce(".BA__Tab.ind.tmp-QQQQQQ"));

    const std::string messaggi = prova::MessaggiDellAvvio(dir.path());
    EXPECT_NE(messaggi.find("Il giornale delle scritture " + (dir / "Archivi/Giornale.dat").string() +
                            " nomina un file fuori dalla sua cartella (" + fuoriFile + ")"),
              std::string::npos)
        << messaggi;
    EXPECT_NE(messaggi.find("Il giornale delle scritture " + (dir / "Tabelle/Giornale.dat").string()), std::string::npos)
        << messaggi;
    EXPECT_EQ(ReadFile(fuori / "importante.txt"), "da non toccare");
    EXPECT_EQ(ReadFile(dir / "Tabelle/.BA__Tab.ind.tmp-QQQQQQ"), "in attesa") << "a refused journal's folder is not swept";
    EXPECT_TRUE(fs::exists(dir / "Archivi/Giornale.dat"));
    EXPECT_EQ(ReadFile(dir / "Archivi/Estrazioni.ind"), prova::Bytes(lotto));
}

// The program's bets folder a link to a folder of the user's: the start carries out no journal
// there, removes no file named like a temporary of ours nor the user's own "Giornale.dat", and
// tells the journal it left alone.
TEST(GiornaleEstraneo, TheStartActsThroughNoLinkedFolder) {
    testsupport::TempDir dir, utente;
    Programma(dir.path());
    WriteFile(utente / "Elenco.gio", "le giocate dell'utente");
    WriteFile(utente / ".Elenco.gio.tmp-AAAAAA", "un'altra lista");
    WriteFile(utente / ".Appunti.txt.tmp-BBBBBB", "di un altro programma");
    fs::create_directory_symlink(utente.path(), dir / "Giocate");
    const auto nomi = [&] {
        std::string s;
        for (const auto& voce : fs::directory_iterator(utente.path()))
            s += voce.path().filename().string() + "=" + ReadFile(voce.path()) + "\n";
        return s;
    };

    WriteFile(utente / "Giornale.dat", "Quintara giornale 1\nC\nS\n" + Voce("Elenco.gio") + Voce(".Elenco.gio.tmp-AAAAAA"));
    std::string prima = nomi();
    std::string messaggi = prova::MessaggiDellAvvio(dir.path());
    EXPECT_EQ(nomi(), prima);
    EXPECT_NE(messaggi.find("Il giornale delle scritture " + (dir / "Giocate/Giornale.dat").string()), std::string::npos)
        << messaggi;

    WriteFile(utente / "Giornale.dat", "il diario dell'utente");
    prima = nomi();
    messaggi = prova::MessaggiDellAvvio(dir.path());
    EXPECT_EQ(nomi(), prima);
    EXPECT_EQ(messaggi.find("Il giornale delle scritture"), std::string::npos) << messaggi;
    common::ImpostaNotaTemporanei({}, {});
}

// A folder of the program that is a link to a folder of the user's holding a journal of ours (one
// that removes the user's notes): the start tells it "non è stato eseguito", and no write of the run
// carries it out or replaces it after: not the start's rebuild of the year index, nor a draw stored
// by hand, nor the formula archive's "Salva" with Formule the linked folder. Each write is refused
// with a message that says why, and the user's file stays; so does a file of the user's that
// only bears the journal's name, in a linked folder or where an export is saved.
TEST(GiornaleEstraneo, AJournalThroughALinkIsNeverCarriedOutByAWriteOfTheRun) {
    const std::string giornale = "Quintara giornale 1\nC\nR\n" + Voce("Note.txt");
    const std::string nonEseguito = "non è stato eseguito e nessun file è stato toccato";
    {
        testsupport::TempDir dir, utente;
        WriteFile(utente / "Note.txt", "gli appunti dell'utente");
        WriteFile(utente / "Giornale.dat", giornale);
        fs::create_directory_symlink(utente.path(), dir / "Archivi");
        const auto lotto = Programma(dir.path());
        // A year index that disagrees with the archive: the start rebuilds it.
        const std::string anni = prova::Bytes(std::vector{common::NuovoRecordAnno(2023, 5)});
        WriteFile(dir / "Archivi/anni.ind", anni);
        ui::HeadlessPlatform platform;
        std::unique_ptr<script::Runner> runner;
        ASSERT_EQ(prova::AvviaSu(platform, dir.path(), runner), 0);
        std::istringstream in("dump messages\n");
        std::ostringstream out;
        runner->Run(in, out);
        EXPECT_NE(out.str().find(nonEseguito), std::string::npos) << out.str();
        EXPECT_TRUE(fs::exists(utente / "Note.txt")) << "carried out by the rebuild of the year index";
        EXPECT_EQ(ReadFile(utente / "anni.ind"), anni);
        auto nuova = prova::ArchivioCasuale(21, "03/01/2023", 3).back();
        const std::string rifiuto = archive::MemorizzaEstrazione(0, nuova, true);
        prova::Termina();
        EXPECT_NE(rifiuto.find("l'estrazione non è stata memorizzata"), std::string::npos) << rifiuto;
        EXPECT_NE(rifiuto.find(nonEseguito), std::string::npos) << rifiuto;
        EXPECT_TRUE(fs::exists(utente / "Note.txt")) << "carried out by a draw stored";
        EXPECT_EQ(ReadFile(utente / "Giornale.dat"), giornale);
        EXPECT_EQ(ReadFile(utente / "Estrazioni.ind"), prova::Bytes(lotto));
    }
    struct Caso {
        const char* nome;
        std::string giornale, messaggio;
    } casi[] = {{"a journal of ours", giornale, nonEseguito},
                {"a file of the user's", "il diario dell'utente", "non è un giornale delle scritture di Quintara"}};
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        testsupport::TempDir dir, utente;
        Programma(dir.path());
        WriteFile(utente / "Note.txt", "gli appunti dell'utente");
        WriteFile(utente / "Formule1.ind", " 12 30\r\n");
        WriteFile(utente / "Formule2.ind", " 42\r\n");
        WriteFile(utente / "Formule3.ind", "vecchio\r\n");
        WriteFile(utente / "Giornale.dat", k.giornale);
        fs::create_directory_symlink(utente.path(), dir / "Formule");
        ui::HeadlessPlatform platform;
        std::unique_ptr<script::Runner> runner;
        ASSERT_EQ(prova::AvviaSu(platform, dir.path(), runner), 0);
        std::istringstream in(
            "open frmRicercaLiberaDoppia\nset frmRicercaLiberaDoppia.txtDistanza(1) 12\n"
            "set frmRicercaLiberaDoppia.txtDistanza(2) 31\nset frmRicercaLiberaDoppia.txtAmbata(0) 42\n"
            "set frmRicercaLiberaDoppia.txtAmbata(1) 43\nset frmRicercaLiberaDoppia.txtNomeGruppo prova\n"
            "click frmRicercaLiberaDoppia.cmdAggiungi\nclick frmRicercaLiberaDoppia.cmdSalva\n"
            "dump messages\n");
        std::ostringstream out;
        runner->Run(in, out);
        prova::Termina();
        const std::string salva = out.str().substr(out.str().rfind("MsgBox"));
        EXPECT_NE(salva.find("le modifiche non sono state salvate"), std::string::npos) << out.str();
        EXPECT_NE(salva.find(k.messaggio), std::string::npos) << out.str();
        EXPECT_TRUE(fs::exists(utente / "Note.txt"));
        EXPECT_EQ(ReadFile(utente / "Giornale.dat"), k.giornale);
        EXPECT_EQ(ReadFile(utente / "Formule3.ind"), "vecchio\r\n");
    }
    // An export saved in a folder of the user's leaves the user's own "Giornale.dat" there.
    testsupport::TempDir dir, utente;
    Programma(dir.path());
    std::vector<common::RecordSuperEnalotto> super;
    for (int i = 0; i < archive::PrimaEsportataSuper + 2; ++i)
        super.push_back(prova::Super(vb::FormatData(vb::DateSerial(1950, 1, 3) + 3 * i), {1, 2, 3, 4, 5, 6}, 7, 0, 1));
    WriteFile(dir / "Archivi/SuperEnalotto.ind", prova::Bytes(super));
    WriteFile(utente / "Giornale.dat", "il diario dell'utente");
    ui::HeadlessPlatform platform;
    std::unique_ptr<script::Runner> runner;
    ASSERT_EQ(prova::AvviaSu(platform, dir.path(), runner), 0);
    const bool esportato = archive::EsportaArchivio(true, utente / "Super.bin").scritto;
    prova::Termina();
    EXPECT_TRUE(esportato);
    EXPECT_EQ(ReadFile(utente / "Giornale.dat"), "il diario dell'utente");
    common::ImpostaNotaTemporanei({}, {});
}

// The program folder's journal made a link while the program runs: the reset carries out nothing
// through it, changes no archive nor the settings, and says why in its refusal, as every other write.
TEST(GiornaleEstraneo, AResetRefusedThroughALinkedJournalSaysWhy) {
    testsupport::TempDir dir, utente;
    const auto lotto = Programma(dir.path());
    const auto copia = prova::ArchivioCasuale(30, "03/01/2023", 4);
    WriteFile(dir / "Backup/Estrazioni.ind", prova::Bytes(copia));
    WriteFile(dir / "Backup/anni.ind", prova::Bytes(prova::IndiceAnni(copia)));
    WriteFile(dir / "Backup/SuperEnalotto.ind", prova::Bytes(std::vector{prova::Super("01/02/2023", {1, 2, 3, 4, 5, 6})}));
    ui::HeadlessPlatform platform;
    std::unique_ptr<script::Runner> runner;
    ASSERT_EQ(prova::AvviaSu(platform, dir.path(), runner), 0);
    WriteFile(utente / "Note.txt", "gli appunti dell'utente");
    fs::create_symlink(utente / "Note.txt", dir / "Giornale.dat");
    std::istringstream in("answer msgbox yes\nmenu frmMain.mnuStrumentiRipristinoImpostazioni\ndump messages\n");
    std::ostringstream out;
    runner->Run(in, out);
    // The reset removes the settings file; its windows may move their places in it.
    const bool impostazioni = fs::exists(dir / "IniFile/Quintara11.ini");
    prova::Termina();
    EXPECT_NE(out.str().find("archivi e impostazioni non sono stati modificati.\r\n\r\nIl giornale delle scritture " +
                             (dir / "Giornale.dat").string()),
              std::string::npos)
        << out.str();
    EXPECT_NE(out.str().find("non è stato eseguito e nessun file è stato toccato"), std::string::npos) << out.str();
    EXPECT_EQ(ReadFile(dir / "Archivi/Estrazioni.ind"), prova::Bytes(lotto));
    EXPECT_TRUE(impostazioni);
    EXPECT_TRUE(fs::is_symlink(dir / "Giornale.dat"));
    EXPECT_EQ(ReadFile(utente / "Note.txt"), "gli appunti dell'utente");
}

} // namespace

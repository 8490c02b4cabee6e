// A journal placed in a program folder by someone else, naming files outside it: the
// start names it in a message and touches nothing, neither those files nor the folder's
// temporaries; the program starts on the archives as they are.
#include "ArchiviProva.h"
#include "Avvio.h"

#include "common/Context.h"
#include "common/FileAtomico.h"
#include "script/Runner.h"
#include "ui/App.h"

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

// What the start says, the program ended again after it.
std::string MessaggiDellAvvio(const fs::path& dir) {
    ui::HeadlessPlatform platform;
    std::unique_ptr<script::Runner> runner;
    EXPECT_EQ(prova::AvviaSu(platform, dir, runner), 0);
    std::istringstream in("dump messages\n");
    std::ostringstream out;
    runner->Run(in, out);
    prova::Termina();
    return out.str();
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

    const std::string messaggi = MessaggiDellAvvio(dir.path());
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
    std::string messaggi = MessaggiDellAvvio(dir.path());
    EXPECT_EQ(nomi(), prima);
    EXPECT_NE(messaggi.find("Il giornale delle scritture " + (dir / "Giocate/Giornale.dat").string()), std::string::npos)
        << messaggi;

    WriteFile(utente / "Giornale.dat", "il diario dell'utente");
    prima = nomi();
    messaggi = MessaggiDellAvvio(dir.path());
    EXPECT_EQ(nomi(), prima);
    EXPECT_EQ(messaggi.find("Il giornale delle scritture"), std::string::npos) << messaggi;
    common::ImpostaNotaTemporanei({}, {});
}

} // namespace

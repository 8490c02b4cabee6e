// The export of both archives and the conversion to the test files, driven as the
// scenario runner drives them.
#include "ArchiviProva.h"

#include "archive/maintenance/EsportazioneArchivio.h"
#include "archive/maintenance/Esportazione.h"
#include "archive/Windows.h"
#include "common/Windows.h"
#include "script/Runner.h"
#include "vb/vb.h"

#include <sstream>

using testsupport::ReadFile;
using testsupport::WriteFile;

namespace {

// Drives the two export windows and the conversion window with scripts, then compares the files
// they leave with the bytes of the stored records. A test builds draws with LottoDi or SuperDi,
// stores them, and hands window commands to Esegui, which returns the dumped text in script order.
// Windows stay loaded between two Esegui calls of a test, so a later script can go on without
// opening them again. Several target files are filled with junk beforehand, so that appending or a
// leftover tail would show.
class Esportazione : public prova::Cartella {
protected:
    void SetUp() override {
        prova::Cartella::SetUp();
        common::RegisterCommonWindows();
        archive::RegisterArchiveWindows();
    }
    // Events are cleared first, so a dump of messages does not list those of an earlier script. A
    // failing script is reported through EXPECT, so the test goes on and still gets the output to
    // compare.
    std::string Esegui(const std::string& testo) {
        platform.ClearEvents();
        script::Runner runner(platform, dir.path());
        std::istringstream in(testo);
        std::ostringstream out;
        EXPECT_EQ(runner.Run(in, out), 0) << out.str();
        return out.str();
    }
    // A Lotto archive of n draws whose last two are dated 31/12/2023 and 02/01/2024.
    std::vector<common::RecordEstrazione> LottoDi(int n) {
        // n must be at least 2, because the last two random records are replaced; with a smaller n
        // the cast index would wrap to a huge value.
        auto draws = prova::ArchivioCasuale(n, "07/01/1871", 7);
        draws[static_cast<std::size_t>(n - 2)] = prova::Estrazione("30/12/2023", {{90, 0, 3, 4, 5}}, 200);
        draws[static_cast<std::size_t>(n - 1)] = prova::Estrazione("02/01/2024", {{1, 2, 3, 4, 5}}, 1);
        return draws;
    }
    std::vector<common::RecordSuperEnalotto> SuperDi(int n) {
        std::vector<common::RecordSuperEnalotto> v;
        // Draws are three days apart from 03/01/1950 and their numbers run 1 to 150, then start
        // again.
        std::int32_t d = vb::DateSerial(1950, 1, 3);
        for (int i = 0; i < n; ++i, d += 3) v.push_back(prova::Super(vb::FormatData(d), {1, 2, 3, 4, 5, 6}, 7, 0, 1 + i % 150));
        return v;
    }
};

TEST_F(Esportazione, LottoExportWritesTheNewestDrawsAfresh) {
    // Export starts at position PrimaEsportataLotto, counted from 1, so one draw more than that
    // leaves exactly two records to write.
    auto draws = LottoDi(archive::PrimaEsportataLotto + 1);
    // A draw number above 127 and missing numbers come out byte for byte.
    draws.back().NumeroAnno = 200;
    Lotto(draws);
    auto destinazione = archive::EsportazioneArchivio::DestinazioneLotto();
    std::filesystem::create_directories(destinazione.parent_path());
    // 1000 bytes are more than the 132 expected, so an overwrite that did not truncate would leave
    // x characters behind.
    WriteFile(destinazione, std::string(1000, 'x'));
    std::string atteso(reinterpret_cast<const char*>(&draws[draws.size() - 2]), 2 * 66);
    // The second pass finds the file of the first one: it must come out the same, not twice as
    // long.
    for (int giro = 0; giro < 2; ++giro) {
        std::string out = Esegui("open frmEsportazione\ndump frmEsportazione.lblUltima caption\n"
                                 "click frmEsportazione.cmdEsporta\ndump messages\ndump forms\n");
        EXPECT_EQ(out.substr(0, out.find('\n')), "02/01/2024");
        EXPECT_NE(out.find("MsgBox \"Esportazione archivio  al 02/01/2024 effettuata\r\nDestinazione : " +
                           destinazione.string() + "\" \"64\" \"Esportazione archivi\""),
                  std::string::npos)
            << out;
        // The window is gone from the list of forms once the export has succeeded.
        EXPECT_EQ(out.find("frmEsportazione "), std::string::npos) << out;
        EXPECT_EQ(ReadFile(destinazione), atteso);
    }
}

TEST_F(Esportazione, NothingToExportWritesNothing) {
    // One draw short of the first position that is exported.
    Lotto(LottoDi(archive::PrimaEsportataLotto - 1));
    std::string out = Esegui("open frmEsportazione\nclick frmEsportazione.cmdEsporta\ndump messages\n");
    EXPECT_NE(out.find("Nessuna estrazione da esportare"), std::string::npos) << out;
    EXPECT_FALSE(std::filesystem::exists(archive::EsportazioneArchivio::DestinazioneLotto()));
}

TEST_F(Esportazione, SuperExportToAChosenFileNeverOverAnArchive) {
    Lotto(LottoDi(10));
    // Exactly as many draws as the first exported position, so a single 20-byte record is due.
    auto draws = SuperDi(archive::PrimaEsportataSuper);
    SuperEnalotto(draws);
    std::string archivio = ReadFile(dir / "Archivi/SuperEnalotto.ind");
    // Three attempts that must write nothing: a cancelled choice, the SuperEnalotto archive
    // itself, and the Lotto archive spelled through "..", which a plain comparison of path text
    // would not recognise.
    std::string out = Esegui("open frmEsportazioneSuper\nanswer save cancel\nclick frmEsportazioneSuper.cmdEsporta\n"
                             "answer save " + (dir / "Archivi/SuperEnalotto.ind").string() +
                             "\nclick frmEsportazioneSuper.cmdEsporta\n"
                             "answer save " + (dir / "Archivi/../Archivi/Estrazioni.ind").string() +
                             "\nclick frmEsportazioneSuper.cmdEsporta\ndump messages\n");
    EXPECT_NE(out.find("è un archivio del programma"), std::string::npos) << out;
    EXPECT_EQ(out.find("effettuata"), std::string::npos) << out;
    EXPECT_EQ(ReadFile(dir / "Archivi/SuperEnalotto.ind"), archivio);
    EXPECT_EQ(ReadFile(dir / "Archivi/Estrazioni.ind").size(), 10u * 66);

    out = Esegui("answer save " + (dir / "super.bin").string() + "\nclick frmEsportazioneSuper.cmdEsporta\ndump messages\n");
    // Data holds eight characters, ddmmyyyy, so the length is given explicitly and the slashes are
    // put in below.
    std::string d(draws.back().Data, 8);
    EXPECT_NE(out.find("\"Esportazione archivio SuperEnalotto " + (dir / "super.bin").string() + " al " +
                       d.substr(0, 2) + "/" + d.substr(2, 2) + "/" + d.substr(4) +
                       " effettuata\" \"64\" \"Esportazione archivio\""),
              std::string::npos)
        << out;
    EXPECT_EQ(ReadFile(dir / "super.bin"), archivio.substr(archivio.size() - 20));
}

TEST_F(Esportazione, ConversionFilesAreWrittenAfresh) {
    auto draws = LottoDi(archive::PrimaConvertita + 1);
    // Draws 3548, 3549, 3550: 28/12/2023, 30/12/2023, 02/01/2024.
    draws[archive::PrimaConvertita - 2] = prova::Estrazione("28/12/2023", {{9, 9, 9, 9, 9}}, 199);
    Lotto(draws);
    // Dates come from the records whatever the current game.
    common::ctx().GiocoCorrente = common::GiocoSuperEnalotto;
    // Five old records against the two expected, so a file that was not cut would be too long.
    WriteFile(dir / "Test/RUOTE.IND", std::string(58 * 5, 'z'));
    for (int giro = 0; giro < 2; ++giro)
        Esegui("open frmConversioni\nclick frmConversioni.cmdControlla\nclick frmConversioni.cmdCsv\n");
    EXPECT_EQ(Esegui("dump frmConversioni.lblUltima caption\ndump messages\n"), "02/01/2024\n");
    std::string ruote = ReadFile(dir / "Test/RUOTE.IND");
    ASSERT_EQ(ruote.size(), 2u * 58);
    // The length 5 is needed because the second number is a zero byte, which would otherwise end
    // the string. A record is 50 number bytes followed by the 8 of the date.
    EXPECT_EQ(ruote.substr(0, 5), std::string("\x5a\x00\x03\x04\x05", 5));
    EXPECT_EQ(ruote.substr(50, 8), "30122023");
    // Day numbers 14245 + 2 and then + 3 across the new year, low byte first.
    EXPECT_EQ(ReadFile(dir / "Test/COD_LOT.IND"),
              std::string("\x1e\x0c\x14\x17\xc8\xa7\x37" "\x02\x01\x14\x18\x01\xaa\x37", 14));
    EXPECT_EQ(ReadFile(dir / "Test/ANNI.IND"), "2023 1     \r2024 2     \r");
    std::string csv = ReadFile(dir / "Test/ArchivioQnt.csv");
    // The text after the first line end is the row of the first converted draw, since one header
    // line comes before it.
    std::string riga1 = csv.substr(csv.find("\r\n") + 2);
    std::string zeri;
    for (int i = 0; i < 50; ++i) zeri += ";0";
    EXPECT_EQ(riga1.substr(0, riga1.find("\r\n")), "1;30/12/2023;200;90;0;3;4;5" + zeri);
    // Four line ends: two converted draws and the header written twice.
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 4);
}

// The conversion runs through the runner: both buttons are off while it converts; Esc or the
// close box stops it, and a stopped conversion writes none of the three files and shows nothing.
TEST_F(Esportazione, AStoppedConversionWritesNothing) {
    Lotto(LottoDi(archive::PrimaConvertita + 1));
    const std::string vecchio(58 * 5, 'z');
    WriteFile(dir / "Test/RUOTE.IND", vecchio);
    // The during-yield commands are queued before the click and run while the conversion yields.
    // The two empty lines are the captions, still blank after the stop, and both buttons are
    // enabled again.
    EXPECT_EQ(Esegui("open frmConversioni\nduring-yield dump frmConversioni.cmdControlla enabled\n"
                     "during-yield dump frmConversioni.cmdCsv enabled\nduring-yield esc\n"
                     "click frmConversioni.cmdControlla\n"
                     "dump frmConversioni.lblEstrazioni caption\ndump frmConversioni.lblUltima caption\n"
                     "dump frmConversioni.cmdControlla enabled\ndump frmConversioni.cmdCsv enabled\ndump messages\n"),
              "False\nFalse\n\n\nTrue\nTrue\n");
    EXPECT_EQ(ReadFile(dir / "Test/RUOTE.IND"), vecchio);
    EXPECT_FALSE(std::filesystem::exists(dir / "Test/COD_LOT.IND"));
    EXPECT_FALSE(std::filesystem::exists(dir / "Test/ANNI.IND"));
    // A stop leaves the window usable: the next click converts in full and replaces the old file.
    Esegui("click frmConversioni.cmdControlla\n");
    EXPECT_EQ(ReadFile(dir / "Test/RUOTE.IND").size(), 2u * 58);
    Esegui("during-yield close frmConversioni\nclick frmConversioni.cmdControlla\n");
    EXPECT_EQ(ui::app().FindLoaded("frmConversioni"), nullptr);
}

TEST(Conversione, ShortArchiveWritesTheHeaderTwice) {
    common::ResetContext();
    std::string csv = archive::ArchivioCsv();
    // With no draws there are no rows between the headers, so the text is two equal halves.
    EXPECT_EQ(csv.substr(0, csv.size() / 2), csv.substr(csv.size() / 2));
    EXPECT_EQ(archive::ConversioneArchivio().convertite, 0);
}

} // namespace

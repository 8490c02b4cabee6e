// A date in the archive that is no date: the start-up names the record, and the windows
// that read the archive then work on the draws before it, with no type-mismatch box.
#include "ArchiviProva.h"
#include "Avvio.h"

#include "app/Program.h"
#include "archive/maintenance/AggiornamentoLotto.h"
#include "archive/maintenance/InputEstrazioni.h"
#include "common/Context.h"
#include "script/Runner.h"
#include "ui/App.h"

#include <sstream>

namespace {

namespace fs = std::filesystem;
using testsupport::ReadFile;
using testsupport::WriteFile;

class ArchivioDanneggiato : public ::testing::Test {
protected:
    void SetUp() override {
        auto lotto = prova::ArchivioCasuale(30, "03/01/2023", 7);
        std::string bytes = prova::Bytes(lotto);
        // The last record's date field, as a torn or hand-edited file leaves it.
        bytes.replace(29 * 66 + 3, 8, "abcdefgh");
        WriteFile(dir / "Archivi/Estrazioni.ind", bytes);
        WriteFile(dir / "Archivi/anni.ind", prova::Bytes(prova::IndiceAnni(lotto)));
        std::vector<common::RecordSuperEnalotto> super;
        for (int i = 1; i <= 6; ++i)
            super.push_back(prova::Super("0" + std::to_string(i) + "/02/2024", {i, 2 + i, 30, 40, 50, 60}, 70, 80, i));
        std::string superBytes = prova::Bytes(super);
        superBytes.replace(5 * 20 + 1, 8, "abcdefgh");
        WriteFile(dir / "Archivi/SuperEnalotto.ind", superBytes);
        WriteFile(dir / "IniFile/Quintara11.ini",
                  "[Options]\r\nFirstTime=1\r\nShow Tips at Startup=0\r\nVersione=110\r\n");
    }
    void TearDown() override { prova::Termina(); }
    std::string Esegui(const std::string& righe) {
        std::istringstream in(righe);
        std::ostringstream out;
        runner->Run(in, out);
        return out.str();
    }

    testsupport::TempDir dir;
    ui::HeadlessPlatform platform;
    std::unique_ptr<script::Runner> runner;
};

TEST_F(ArchivioDanneggiato, IsNamedOnceAndTheWindowsWorkOnTheSoundDraws) {
    ASSERT_EQ(prova::AvviaSu(platform, dir.path(), runner), 0);
    const std::string avvio = Esegui("dump messages\n");
    EXPECT_NE(avvio.find("L'archivio delle estrazioni del Lotto è danneggiato: il record 30 (data ab/cd/efgh)"),
              std::string::npos)
        << avvio;
    EXPECT_EQ(common::ctx().NumeroEstrazioni, 29);
    EXPECT_NE(avvio.find("L'archivio delle estrazioni del SuperEnalotto è danneggiato: il record 6 (data ab/cd/efgh)"),
              std::string::npos)
        << avvio;
    EXPECT_EQ(common::ctx().NumeroEstrazioniSuper, 5);

    const std::string out = Esegui(R"(open frmConsultaEstrazioni
click frmConsultaEstrazioni.cmdFastSucc
click frmConsultaEstrazioni.cmdPrecedente
dump frmMain.lblUltimaEstrazione caption
dump frmDati.txtNumEstrazioneFine
open frmRitardi
click frmRitardi.cmdCalcola
open frmFrequenze
click frmFrequenze.cmdCalcola
open frmAmbi
click frmAmbi.cmdCalcola(0)
dump messages
)");
    EXPECT_EQ(out.find("Tipo non corrispondente"), std::string::npos) << out;
    EXPECT_EQ(out.find("error"), std::string::npos) << out;
    EXPECT_NE(out.find("29\n"), std::string::npos) << out;
    EXPECT_EQ(ReadFile(dir / "Archivi/Estrazioni.ind").size(), 30u * 66) << "nothing is written over the damage";

    // A new draw would land after the damaged one, where no window reads it: refused with
    // the same message, and the update from a file likewise changes nothing.
    const auto nuova = prova::ArchivioCasuale(31, "03/01/2023", 7).back();
    EXPECT_EQ(archive::MemorizzaEstrazione(0, nuova, true)
                  .rfind("L'archivio delle estrazioni del Lotto è danneggiato: "
                         "il record 30 (data ab/cd/efgh)",
                         0),
              0u);
    EXPECT_FALSE(archive::AccodaEstrazioni({nuova}));
    EXPECT_EQ(ReadFile(dir / "Archivi/Estrazioni.ind").size(), 30u * 66);
}

// A day past its month's end in the calendar's last year is no date either: the start names
// the record as for any damaged date and goes on, where it used to end on an overflow.
TEST_F(ArchivioDanneggiato, ADayPastTheCalendarsLastMonthIsNamedAsDamaged) {
    auto lotto = prova::ArchivioCasuale(12, "03/01/2023", 7);
    std::string bytes = prova::Bytes(lotto);
    bytes.replace(11 * 66 + 3, 8, "99129999");
    WriteFile(dir / "Archivi/Estrazioni.ind", bytes);
    WriteFile(dir / "Archivi/anni.ind", prova::Bytes(prova::IndiceAnni(lotto)));
    std::string super = ReadFile(dir / "Archivi/SuperEnalotto.ind");
    super.replace(5 * 20 + 1, 8, "32129999");
    WriteFile(dir / "Archivi/SuperEnalotto.ind", super);
    ASSERT_EQ(prova::AvviaSu(platform, dir.path(), runner), 0);
    const std::string avvio = Esegui("dump messages\n");
    EXPECT_EQ(avvio.find("Overflow"), std::string::npos) << avvio;
    EXPECT_NE(avvio.find("L'archivio delle estrazioni del Lotto è danneggiato: il record 12 (data 99/12/9999)"),
              std::string::npos)
        << avvio;
    EXPECT_NE(avvio.find("L'archivio delle estrazioni del SuperEnalotto è danneggiato: il record 6 (data 32/12/9999)"),
              std::string::npos)
        << avvio;
    EXPECT_EQ(common::ctx().NumeroEstrazioni, 11);
    EXPECT_EQ(common::ctx().NumeroEstrazioniSuper, 5);
    EXPECT_EQ(ReadFile(dir / "Archivi/Estrazioni.ind"), bytes);
}

// A year index whose first draw is no number, past any number ("1d999"): the start rebuilds
// it from the archive as for any index that disagrees with it, where it used to end on an overflow.
TEST_F(ArchivioDanneggiato, AYearIndexFieldThatIsNoNumberIsRebuilt) {
    auto lotto = prova::ArchivioCasuale(12, "03/01/2023", 7);
    WriteFile(dir / "Archivi/Estrazioni.ind", prova::Bytes(lotto));
    const std::string indice = prova::Bytes(prova::IndiceAnni(lotto));
    std::string guasto = indice;
    guasto.replace(4, 7, "1d999  ");
    WriteFile(dir / "Archivi/anni.ind", guasto);
    ASSERT_EQ(prova::AvviaSu(platform, dir.path(), runner), 0);
    const std::string avvio = Esegui("dump messages\n");
    EXPECT_EQ(avvio.find("Overflow"), std::string::npos) << avvio;
    EXPECT_EQ(ReadFile(dir / "Archivi/anni.ind"), indice);
}

// A file ending with part of a record (a torn copy, a hand-made file): the start names
// the archive, the last whole record and the bytes past it, and reads the whole records.
TEST_F(ArchivioDanneggiato, ATrailingPartOfARecordIsNamed) {
    auto lotto = prova::ArchivioCasuale(12, "03/01/2023", 7);
    WriteFile(dir / "Archivi/Estrazioni.ind", prova::Bytes(lotto) + std::string(40, '\x07'));
    WriteFile(dir / "Archivi/anni.ind", prova::Bytes(prova::IndiceAnni(lotto)));
    ASSERT_EQ(prova::AvviaSu(platform, dir.path(), runner), 0);
    const std::string avvio = Esegui("dump messages\n");
    EXPECT_NE(avvio.find("L'archivio delle estrazioni del Lotto è danneggiato: dopo il record 12 restano 40 byte"),
              std::string::npos)
        << avvio;
    EXPECT_EQ(common::ctx().NumeroEstrazioni, 12);
}

// The SuperEnalotto twin: its draw list and period work on the five sound draws.
TEST_F(ArchivioDanneggiato, TheSuperEnalottoWindowsWorkOnTheSoundDrawsToo) {
    ASSERT_EQ(prova::AvviaSu(platform, dir.path(), runner), 0);
    Esegui("dump messages\n");
    const std::string out = Esegui(R"(game SuperEnalotto
open frm10EstrazioniSuperEnaLotto
click frm10EstrazioniSuperEnaLotto.cmdFastSucc
dump frmMain.lblUltimaEstrazione caption
dump messages
)");
    EXPECT_EQ(out.find("Tipo non corrispondente"), std::string::npos) << out;
    EXPECT_EQ(out.find("error"), std::string::npos) << out;
    EXPECT_EQ(out.rfind("n. 5 del 05/02/2024\n", 0), 0u) << out;
    const auto nuova = prova::Super("07/02/2024", {7, 9, 30, 40, 50, 60}, 70, 80, 7);
    EXPECT_EQ(
        archive::MemorizzaEstrazioneSuper(0, nuova, true).rfind("L'archivio delle estrazioni del SuperEnalotto", 0),
        0u);
    EXPECT_FALSE(archive::AccodaEstrazioniSuper({nuova}));
    EXPECT_EQ(ReadFile(dir / "Archivi/SuperEnalotto.ind").size(), 6u * 20);
}

} // namespace

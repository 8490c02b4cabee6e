// The update from a file driven as the scenario runner drives it.
#include "ArchiviProva.h"

#include "archive/Windows.h"
#include "common/FileAtomico.h"
#include "common/Giornale.h"
#include "common/Windows.h"
#include "script/Runner.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <sstream>

using testsupport::ReadFile;
using testsupport::WriteFile;

namespace {

class Aggiornamenti : public prova::Cartella {
protected:
    void SetUp() override {
        prova::Cartella::SetUp();
        common::RegisterCommonWindows();
        archive::RegisterArchiveWindows();
        Lotto({prova::Estrazione("02/04/2024", {}, 40), prova::Estrazione("04/04/2024", {}, 41)});
    }
    // The output without the open dialogs' lines.
    static std::string SenzaDialoghi(const std::string& out) {
        std::string resto;
        std::istringstream righe(out);
        for (std::string r; std::getline(righe, r);)
            if (r.rfind("ShowOpen", 0) != 0) resto += r + "\n";
        return resto;
    }
    std::string Apri(const std::string& file) {
        return "open frmAggiornamenti\nanswer open " + (dir / file).string() + "\nclick frmAggiornamenti.cmdApri\n";
    }
};

TEST_F(Aggiornamenti, AppendsTheNewDrawsThenNothingIsNew) {
    // Draws of 4 April and 14 July: binary dates that hold "404"-like bytes are ordinary draws.
    WriteFile(dir / "agg.bin", prova::Bytes({prova::Estrazione("04/04/2024", {{1, 2, 3, 4, 5}}, 41),
                                                 prova::Estrazione("14/07/2024", {{6, 7, 8, 9, 10}}, 42)}));
    std::string out = Esegui(Apri("agg.bin") + R"(dump frmAggiornamenti.lblFile caption
click frmAggiornamenti.cmdAggiorna
dump messages
dump forms
)");
    EXPECT_EQ(out.rfind("14/07/2024\n", 0), 0u) << out;
    EXPECT_NE(out.find("MsgBox \"Aggiornamento archivi al 14/07/2024 effettuato (1 estrazione aggiunta)\" \"64\" "
                       "\"Aggiornamento archivi\""),
              std::string::npos)
        << out;
    EXPECT_EQ(out.find("frmAggiornamenti shown"), std::string::npos) << out;
    EXPECT_EQ(ReadFile(dir / "Archivi/Estrazioni.ind").size(), 3u * 66);
    // The same file again: nothing new, the button stays off and the window says why (a folder
    // that is no demo's is told nothing of the demo).
    platform.ClearEvents();
    EXPECT_EQ(SenzaDialoghi(Esegui(Apri("agg.bin") + "dump frmAggiornamenti.cmdAggiorna enabled\ndump messages\n")),
              "False\nMsgBox \"Il file non contiene estrazioni successive all'ultima dell'archivio (14/07/2024): non "
              "c'è nulla da aggiungere.\" \"64\" \"Aggiornamento archivi\" -> 1\n");
}

TEST_F(Aggiornamenti, DamagedOrDiscontinuousFilesChangeNothing) {
    std::string archivio = ReadFile(dir / "Archivi/Estrazioni.ind");
    WriteFile(dir / "corto.bin", prova::Bytes({prova::Estrazione("04/04/2024"), prova::Estrazione("06/04/2024")}) + "x");
    WriteFile(dir / "buco.bin", prova::Bytes({prova::Estrazione("06/04/2024", {{1, 2, 3, 4, 5}})}));
    std::string out = Esegui(Apri("corto.bin") + "dump messages\n" + Apri("buco.bin") +
                             "dump frmAggiornamenti.cmdAggiorna enabled\ndump messages\n");
    EXPECT_EQ(SenzaDialoghi(out),
              "MsgBox \"" + (dir / "corto.bin").string() +
                  " corrotto o mancante !\r\n(record 3: record incompleto (1 byte su 66))\" \"16\" \"Errore\" -> 1\n"
                  "False\n"
              "MsgBox \"Discontinuità di memorizzazione - Aggiornamento impossibile\" \"16\" "
              "\"Aggiornamento archivi\" -> 1\n");
    EXPECT_EQ(ReadFile(dir / "Archivi/Estrazioni.ind"), archivio);
}

// A day past the calendar's last month: the file is refused naming the record, where Apri used
// to end on an overflow.
TEST_F(Aggiornamenti, ADateNoCalendarHoldsIsRefusedNamingItsRecord) {
    std::string archivio = ReadFile(dir / "Archivi/Estrazioni.ind");
    std::string bytes = prova::Bytes({prova::Estrazione("04/04/2024"), prova::Estrazione("06/04/2024")});
    bytes.replace(66 + 3, 8, "32129999");
    WriteFile(dir / "oltre.bin", bytes);
    std::string out = Esegui(Apri("oltre.bin") + "dump frmAggiornamenti.cmdAggiorna enabled\ndump messages\n");
    EXPECT_EQ(SenzaDialoghi(out), "False\nMsgBox \"" + (dir / "oltre.bin").string() +
                                      " corrotto o mancante !\r\n(record 2: data non valida)\" \"16\" \"Errore\" -> 1\n");
    EXPECT_EQ(ReadFile(dir / "Archivi/Estrazioni.ind"), archivio);
}

// A sound file of the other game is named for what it is, not as a damaged file: the game it
// holds first, then what gave it away.
TEST_F(Aggiornamenti, AFileOfTheOtherGameSaysWhichGameItHolds) {
    common::ctx().GiocoCorrente = common::GiocoSuperEnalotto;
    SuperEnalotto({prova::Super("02/04/2024", {1, 2, 3, 4, 5, 6}, 7, 8, 40)});
    const std::string archivio = ReadFile(dir / "Archivi/SuperEnalotto.ind");
    WriteFile(dir / "lotto.bin", prova::Bytes({prova::Estrazione("04/04/2024", {{1, 2, 3, 4, 5}}, 41),
                                               prova::Estrazione("06/04/2024", {{6, 7, 8, 9, 10}}, 42)}));
    std::string out = Esegui("open frmAggiornamentiSuper\nanswer open " + (dir / "lotto.bin").string() +
                             "\nclick frmAggiornamentiSuper.cmdApri\ndump messages\n");
    EXPECT_EQ(SenzaDialoghi(out), "MsgBox \"" + (dir / "lotto.bin").string() +
                                      " \xC3\xA8 un file del Lotto, non del SuperEnalotto !\r\n(lunghezza di 132 byte, "
                                      "non multipla dei 20 byte di un record)\" \"16\" \"Errore\" -> 1\n");
    EXPECT_EQ(ReadFile(dir / "Archivi/SuperEnalotto.ind"), archivio);

    common::ctx().GiocoCorrente = common::GiocoLotto;
    std::vector<common::RecordSuperEnalotto> super;
    for (int i = 0; i < 33; ++i) super.push_back(prova::Super("04/04/2024", {1, 2, 3, 4, 5, 6}, 7, 8, 41));
    WriteFile(dir / "super.bin", std::string(reinterpret_cast<const char*>(super.data()), super.size() * 20));
    out = Esegui(Apri("super.bin") + "dump messages\n");
    EXPECT_NE(out.find("MsgBox \"" + (dir / "super.bin").string() + " \xC3\xA8 un file del SuperEnalotto, non del Lotto !"),
              std::string::npos)
        << out;
    EXPECT_EQ(out.find("corrotto o mancante"), std::string::npos) << out;
}

TEST_F(Aggiornamenti, AFileLargerThanAnyUpdateIsRefusedUnread) {
    std::string archivio = ReadFile(dir / "Archivi/Estrazioni.ind");
    // Sparse: 3 GB on paper, nothing on disk.
    WriteFile(dir / "enorme.bin", prova::Bytes({prova::Estrazione("06/04/2024", {{1, 2, 3, 4, 5}}, 42)}));
    std::filesystem::resize_file(dir / "enorme.bin", 3ull << 30);
    std::string out = Esegui(Apri("enorme.bin") + "dump frmAggiornamenti.cmdAggiorna enabled\ndump messages\n");
    EXPECT_EQ(SenzaDialoghi(out), "False\nMsgBox \"" + (dir / "enorme.bin").string() +
                                      " corrotto o mancante !\r\n(file più grande di 16 MB)\" \"16\" \"Errore\" -> 1\n");
    EXPECT_EQ(ReadFile(dir / "Archivi/Estrazioni.ind"), archivio);
}

TEST_F(Aggiornamenti, AFileWithOneBadDrawIsRefusedWhole) {
    std::string archivio = ReadFile(dir / "Archivi/Estrazioni.ind");
    auto guasta = prova::Estrazione("09/04/2024", {{1, 2, 3, 4, 5}}, 43);
    guasta.Ruote[0][2] = 255;
    WriteFile(dir / "guasto.bin", prova::Bytes({prova::Estrazione("04/04/2024", {{1, 2, 3, 4, 5}}, 41),
                                                prova::Estrazione("06/04/2024", {{6, 7, 8, 9, 10}}, 42), guasta}));
    std::string out = Esegui(Apri("guasto.bin") + "dump frmAggiornamenti.cmdAggiorna enabled\n"
                                                  "dump frmAggiornamenti.lblFile caption\ndump messages\n");
    EXPECT_EQ(SenzaDialoghi(out), "False\n\n"
                                  "MsgBox \"Il file di aggiornamento contiene un'estrazione non valida (record 3: "
                                  "numero 255 sulla ruota BA) - Aggiornamento impossibile\" \"16\" "
                                  "\"Aggiornamento archivi\" -> 1\n");
    EXPECT_EQ(ReadFile(dir / "Archivi/Estrazioni.ind"), archivio);
}

TEST_F(Aggiornamenti, SuperEnalottoFileAppendsItsNewDraws) {
    common::ctx().GiocoCorrente = common::GiocoSuperEnalotto;
    SuperEnalotto({prova::Super("02/04/2024", {1, 2, 3, 4, 5, 6}, 7, 8, 40)});
    std::vector<common::RecordSuperEnalotto> file{prova::Super("02/04/2024", {1, 2, 3, 4, 5, 6}, 7, 8, 40),
                                                  prova::Super("04/04/2024", {9, 2, 3, 4, 5, 6}, 7, 0, 41)};
    std::string bytes(reinterpret_cast<const char*>(file.data()), file.size() * 20);
    WriteFile(dir / "super.bin", bytes);
    WriteFile(dir / "corto.bin", bytes.substr(0, 21));
    std::string out = Esegui("open frmAggiornamentiSuper\nanswer open " + (dir / "corto.bin").string() +
                             "\nclick frmAggiornamentiSuper.cmdApri\nanswer open " + (dir / "super.bin").string() +
                             "\nclick frmAggiornamentiSuper.cmdApri\nclick frmAggiornamentiSuper.cmdAggiorna\n"
                             "dump messages\n");
    EXPECT_EQ(SenzaDialoghi(out),
              "MsgBox \"" + (dir / "corto.bin").string() +
                  " corrotto o mancante !\r\n(record 2: record incompleto (1 byte su 20))\" \"16\" \"Errore\" -> 1\n"
                  "MsgBox \"Aggiornamento archivi SuperEnalotto al 04/04/2024 effettuato (1 estrazione aggiunta)\" "
              "\"64\" \"Aggiornamento archivi\" -> 1\n");
    EXPECT_EQ(ReadFile(dir / "Archivi/SuperEnalotto.ind"), bytes);
}

// The disk's answer to the renames that put the archive and its year index in place.
int rinomine = 0;
std::string rifiutato;   // a file whose every rename fails
int fallisceUnaVolta = 0; // the rename of the archive, counted from 1, that fails once
bool RinominaGuasta(common::OperazioneDisco operazione, const std::filesystem::path& a) {
    if (operazione != common::OperazioneDisco::Rinomina) return false;
    const std::string nome = a.filename().string();
    if (!rifiutato.empty() && nome == rifiutato) return true;
    return nome == "Estrazioni.ind" && ++rinomine == fallisceUnaVolta;
}

// An update that crosses into a new year changes the archive and its year index together: a
// rename that fails while they are put in place leaves them both new, and the window says the
// update is in (the rename tried again), or both old, and then "not changed" is true, in memory
// as on disk; the next start finds nothing left to apply.
TEST_F(Aggiornamenti, AFailedRenameOfTheArchiveLeavesItAndItsYearIndexAgreeingWithTheMessage) {
    WriteFile(dir / "agg.bin", prova::Bytes({prova::Estrazione("04/04/2024", {{1, 2, 3, 4, 5}}, 41),
                                                 prova::Estrazione("02/01/2025", {{6, 7, 8, 9, 10}}, 1)}));
    const std::string archivio = ReadFile(dir / "Archivi/Estrazioni.ind"), anni = ReadFile(dir / "Archivi/anni.ind");
    common::ImpostaGuastoDisco(RinominaGuasta);
    rinomine = 0;
    rifiutato = "Estrazioni.ind";
    std::string out = Esegui(Apri("agg.bin") + "click frmAggiornamenti.cmdAggiorna\ndump messages\n");
    EXPECT_NE(out.find("l'archivio non è stato modificato."), std::string::npos) << out;
    EXPECT_EQ(ReadFile(dir / "Archivi/Estrazioni.ind"), archivio);
    EXPECT_EQ(ReadFile(dir / "Archivi/anni.ind"), anni) << "the year index went back as well";
    EXPECT_FALSE(std::filesystem::exists(dir / "Archivi/Giornale.dat"));
    EXPECT_EQ(common::ctx().NumeroEstrazioni, 2);

    // Failing once, the archive's rename is tried again: the update is in, and said so.
    platform.ClearEvents();
    rinomine = 0;
    rifiutato.clear();
    fallisceUnaVolta = 1;
    out = Esegui("close frmAggiornamenti\n" + Apri("agg.bin") + "click frmAggiornamenti.cmdAggiorna\ndump messages\n");
    common::ImpostaGuastoDisco(nullptr);
    EXPECT_NE(out.find("Aggiornamento archivi al 02/01/2025 effettuato (1 estrazione aggiunta)"), std::string::npos)
        << out;
    EXPECT_EQ(ReadFile(dir / "Archivi/Estrazioni.ind").size(), 3u * 66);
    EXPECT_NE(ReadFile(dir / "Archivi/anni.ind"), anni);
    EXPECT_FALSE(std::filesystem::exists(dir / "Archivi/Giornale.dat"));
    EXPECT_EQ(common::ctx().NumeroEstrazioni, 3);
}

// When even the way back fails, the update is said to be completed at the next start, as it is.
TEST_F(Aggiornamenti, AnUpdateThatCanGoNeitherWayIsSaidToBeCompletedAtTheNextStart) {
    WriteFile(dir / "agg.bin", prova::Bytes({prova::Estrazione("04/04/2024", {{1, 2, 3, 4, 5}}, 41),
                                                 prova::Estrazione("02/01/2025", {{6, 7, 8, 9, 10}}, 1)}));
    rinomine = 0;
    // Every rename after the archive's.
    struct Dopo {
        static bool Rinomina(common::OperazioneDisco operazione, const std::filesystem::path& a) {
            if (operazione != common::OperazioneDisco::Rinomina) return false;
            if (a.filename() == "Estrazioni.ind" && rinomine == 0) return ++rinomine, false;
            return rinomine > 0;
        }
    };
    common::ImpostaGuastoDisco(Dopo::Rinomina);
    const std::string out = Esegui(Apri("agg.bin") + "click frmAggiornamenti.cmdAggiorna\ndump messages\n");
    common::ImpostaGuastoDisco(nullptr);
    EXPECT_NE(out.find("Errore scrivendo l'archivio delle estrazioni: l'aggiornamento sarà completato al prossimo "
                       "avvio del programma."),
              std::string::npos)
        << out;
    EXPECT_TRUE(std::filesystem::exists(dir / "Archivi/Giornale.dat"));
    ASSERT_TRUE(common::CompletaGiornale(dir / "Archivi/Giornale.dat"));
    EXPECT_EQ(ReadFile(dir / "Archivi/Estrazioni.ind").size(), 3u * 66) << "the next start finds the update whole";
}

} // namespace

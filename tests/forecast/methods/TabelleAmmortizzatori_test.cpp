// The table files read back byte by byte after a first build, an extension, a stopped
// extension, a rebuild and a stopped rebuild; and the files the table test refuses.
#include "ArchiviProva.h"

#include "forecast/methods/TabelleAmmortizzatori.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace forecast::ammortizzatori;
using testsupport::ReadFile;
using testsupport::WriteFile;

namespace prova_tabelle_ammortizzatori {

// Runs the table file through build, extension, stop, rebuild and refusal, and compares what lies
// on disk with bytes worked out afresh from the same draws. EstendiTabella appends to the file,
// RicostruisciTabella replaces it and EsaminaTabella reads its state without changing it.
// Parametri fixes everything but the last draw, so files built in different steps stay comparable.
// Atteso reads the archive at the moment of the call, so a test that alters a draw gets
// expectations for the altered archive.
class TabelleAmmortizzatoriFile : public ::testing::Test {
protected:
    // Declared before file, whose initializer calls dir.path(); members are initialized in
    // declaration order.
    testsupport::TempDir dir;
    std::filesystem::path file = PercorsoTabella(dir.path(), false);
    std::vector<common::RecordEstrazione> archivio = prova::ArchivioCasuale(90, "03/01/2006", 4);
    // The tables lie in the program folder, which makes their folder.
    void SetUp() override { common::ctx().PercorsoApp = dir.path(); }
    // The context is shared by the whole program, so the folder set for one test must not reach
    // the next.
    void TearDown() override { common::ResetContext(); }

    ParametriAmmortizzatori Parametri(std::int32_t fino) const {
        ParametriAmmortizzatori p;
        p.Primo = 30;
        p.Fino = fino;
        p.Finestra = 20;
        p.Completamenti = {{40, false, 7}};
        return p;
    }
    // The bytes a file built in one go up to fino holds.
    std::string Atteso(std::int32_t fino) const {
        std::string b;
        // Draws before Primo get filler, which puts record n at byte (n - 1) * LunghezzaRecord:
        // record 40 starts at 39 * LunghezzaRecord.
        for (std::int32_t n = 1; n < 30; ++n) b += Bytes(RecordRiempitivo(archivio, n));
        for (const auto& r : CalcolaAmmortizzatori(archivio, Parametri(fino)).Record) b += Bytes(r);
        return b;
    }
};

TEST_F(TabelleAmmortizzatoriFile, BuildExtendAndStoppedExtendAppendWholeRecordsOnly) {
    EXPECT_EQ(PercorsoTabella(dir.path(), true).filename(), "Ammortizzatori11.ind");
    EXPECT_EQ(file.parent_path().filename(), "Tabelle");
    EXPECT_EQ(EsaminaTabella(file).Stato, StatoTabella::Vuota);
    EXPECT_FALSE(std::filesystem::exists(file)) << "looking at a table creates no file";

    // 50 records: 29 of filler for draws 1 to 29, then 21 tables for draws 30 to 50.
    auto r = EstendiTabella(file, archivio, Parametri(50));
    EXPECT_EQ(r.Esito, EsitoTabella::Pronta);
    EXPECT_EQ(r.Record, 50);
    EXPECT_EQ(ReadFile(file), Atteso(50));

    // A stop at draw 61 keeps 51..60; the next press goes on to the same bytes as one build.
    auto p = Parametri(80);
    // Stop is asked with a draw number, and answering true at 61 leaves that draw without a
    // record.
    p.Stop = [](std::int32_t o) { return o == 61; };
    r = EstendiTabella(file, archivio, p);
    EXPECT_EQ(r.Esito, EsitoTabella::Fermata);
    EXPECT_EQ(r.Record, 60);
    EXPECT_EQ(ReadFile(file), Atteso(60));
    EXPECT_EQ(EsaminaTabella(file).Record, 60);
    // Appends 61 to 80 to a file that already holds 60 records; equal bytes show that the seam
    // leaves no trace.
    r = EstendiTabella(file, archivio, Parametri(80));
    EXPECT_EQ(r.Esito, EsitoTabella::Pronta);
    EXPECT_EQ(ReadFile(file), Atteso(80));

    // Asking for a stored draw writes nothing.
    const auto prima = std::filesystem::last_write_time(file);
    EXPECT_EQ(EstendiTabella(file, archivio, Parametri(70)).Esito, EsitoTabella::Pronta);
    EXPECT_EQ(std::filesystem::last_write_time(file), prima);
}

TEST_F(TabelleAmmortizzatoriFile, AStopBeforeTheFirstTableLeavesTheFillerWhole) {
    auto p = Parametri(50);
    // Answers true at the first question, so no table is stored, yet the 29 filler records are
    // there and the next call continues from them.
    p.Stop = [](std::int32_t) { return true; };
    const auto r = EstendiTabella(file, archivio, p);
    EXPECT_EQ(r.Esito, EsitoTabella::Fermata);
    EXPECT_EQ(r.Record, 29);
    EXPECT_EQ(ReadFile(file), Atteso(29));
    EXPECT_EQ(EstendiTabella(file, archivio, Parametri(50)).Record, 50);
    EXPECT_EQ(ReadFile(file), Atteso(50));
}

TEST_F(TabelleAmmortizzatoriFile, ARebuildReplacesTheFileOnlyWhenComplete) {
    // A file built over draws since corrected: the rebuild takes in the archive as it is now.
    ASSERT_EQ(EstendiTabella(file, archivio, Parametri(70)).Record, 70);
    const std::string vecchio = ReadFile(file);
    // Draw 45 gets the second wheel's numbers on its first wheel too. Atteso sees the change at
    // once, while the file keeps the old tables until it is rebuilt.
    std::copy(std::begin(archivio[44].Ruote[1]), std::end(archivio[44].Ruote[1]), std::begin(archivio[44].Ruote[0]));

    auto p = Parametri(70);
    p.Stop = [](std::int32_t o) { return o == 50; };
    EXPECT_EQ(RicostruisciTabella(file, archivio, p).Esito, EsitoTabella::Fermata);
    EXPECT_EQ(ReadFile(file), vecchio);
    // Counts the folder's entries: the table file itself is the one expected.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1) << "no temporary left";

    // Ends at 65 where the old file had 70 records, so the replacement must also leave no old tail
    // behind.
    const auto r = RicostruisciTabella(file, archivio, Parametri(65));
    EXPECT_EQ(r.Esito, EsitoTabella::Pronta);
    EXPECT_EQ(r.Record, 65);
    EXPECT_EQ(ReadFile(file), Atteso(65));
    // Both sides are cut to 65 records, so the difference comes from the corrected draw and not
    // from the shorter length.
    EXPECT_NE(ReadFile(file).substr(0, 65 * LunghezzaRecord), vecchio.substr(0, 65 * LunghezzaRecord));
}

TEST_F(TabelleAmmortizzatoriFile, FilesThatAreNoTableAreRefusedAndLeftAlone) {
    ASSERT_EQ(EstendiTabella(file, archivio, Parametri(40)).Record, 40);
    const std::string buono = ReadFile(file);
    struct Caso {
        const char* nome;
        std::string bytes;
    };
    std::string altroUltimo = buono;
    // Record 40 carries its draw number in five characters from offset 10, left-justified; here it
    // claims to be draw 39 while the file length still says 40.
    altroUltimo.replace(39 * LunghezzaRecord + 10, 5, "39   ");
    std::string nessunNumero = buono;
    // Starts with a digit but is no number as a whole, so the field has to be checked to its end.
    nessunNumero.replace(39 * LunghezzaRecord + 10, 5, "1d999");
    const std::vector<Caso> casi{
        {"one byte more", buono + "x"},
        {"one byte less", buono.substr(0, buono.size() - 1)},
        {"last record of another draw", altroUltimo},
        {"last record's draw no number", nessunNumero},
    };
    for (const Caso& c : casi) {
        WriteFile(file, c.bytes);
        EXPECT_EQ(EsaminaTabella(file).Stato, StatoTabella::Incongruente) << c.nome;
        // An extension must refuse such a file before it appends anything, which the byte
        // comparison below confirms.
        EXPECT_EQ(EstendiTabella(file, archivio, Parametri(60)).Esito, EsitoTabella::Errore) << c.nome;
        EXPECT_EQ(ReadFile(file), c.bytes) << c.nome;
    }
    // An existing file of zero bytes counts as an empty table, just like a missing file, and is
    // not refused.
    WriteFile(file, "");
    EXPECT_EQ(EsaminaTabella(file).Stato, StatoTabella::Vuota);
}

} // namespace prova_tabelle_ammortizzatori

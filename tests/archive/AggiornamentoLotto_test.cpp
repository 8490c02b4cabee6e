// The Lotto update file: validated whole before anything is appended.
#include "ArchiviProva.h"

#include "archive/AggiornamentoLotto.h"
#include "common/ArchivioLotto.h"
#include "vb/vb.h"

using namespace archive;
using Esito = FileAggiornamento::Esito;
using testsupport::ReadFile;

namespace {

// Lays the records end to end exactly as they stand in memory, which is the form the update file
// is read in.
std::string Bytes(const std::vector<common::RecordEstrazione>& r) {
    return std::string(reinterpret_cast<const char*>(r.data()), r.size() * sizeof(common::RecordEstrazione));
}

TEST(ControllaFileAggiornamento, WholeFileChecks) {
    auto e = [](const char* d) { return prova::Estrazione(d); };
    // The archive's last draw. In the good file two dates are not after it and two are, hence the
    // 2 new records expected from the first case.
    std::int32_t ultima = vb::DateSerial(2024, 4, 10);
    std::string buono = Bytes({e("04/04/2024"), e("10/04/2024"), e("14/04/2024"), e("24/04/2024")});
    std::string medioRotto = buono;
    // Spoils a single byte beyond the first record, so a check of only the first or the last
    // record would still accept the file.
    medioRotto[66 + 3] = 'x';
    struct Caso {
        const char* nome;
        std::string bytes;
        std::int32_t ultima;
        Esito esito;
        std::size_t nuovi;
    } casi[] = {
        {"normal, overlapping", buono, ultima, Esito::Valido, 2},
        {"empty", "", ultima, Esito::Corrotto, 0},
        {"partial last record", buono + "abc", ultima, Esito::Corrotto, 0},
        {"malformed middle record", medioRotto, ultima, Esito::Corrotto, 0},
        {"duplicate dates", Bytes({e("04/04/2024"), e("14/04/2024"), e("14/04/2024")}), ultima, Esito::Corrotto, 0},
        {"out of order", Bytes({e("04/04/2024"), e("24/04/2024"), e("14/04/2024")}), ultima, Esito::Corrotto, 0},
        {"gap after the archive", Bytes({e("14/04/2024"), e("24/04/2024")}), ultima, Esito::Discontinuo, 0},
        {"nothing new", Bytes({e("04/04/2024"), e("10/04/2024")}), ultima, Esito::Valido, 0},
        {"empty archive takes all", Bytes({e("04/04/2024"), e("14/07/2024")}), 0, Esito::Valido, 2},
    };
    // Every refused case expects 0 new records, so a rejected file never hands over a usable part.
    // The gap case starts on 14/04, after the archive's 10/04, with no draw in common. With a last
    // date of 0 no overlap is asked for, and both records are new.
    for (const auto& c : casi) {
        auto f = ControllaFileAggiornamento(c.bytes, c.ultima);
        EXPECT_EQ(f.esito, c.esito) << c.nome;
        EXPECT_EQ(f.nuovi.size(), c.nuovi) << c.nome;
    }
}

class Accoda : public prova::Cartella {};

TEST_F(Accoda, AppendsWithYearRecordsAndFailsWhole) {
    Lotto({prova::Estrazione("28/12/2023", {}, 150), prova::Estrazione("30/12/2023", {}, 151)});
    EXPECT_TRUE(AccodaEstrazioni({prova::Estrazione("02/01/2024", {}, 1), prova::Estrazione("04/01/2024", {}, 2)}));
    EXPECT_EQ(common::ctx().NumeroEstrazioni, 4);
    std::string anni = ReadFile(dir / "Archivi/anni.ind");
    // The archive held two draws of 2023, so the first draw of 2024 is record 3: the year, then
    // that position, padded to a 12-byte record ending in CR.
    EXPECT_EQ(anni.substr(anni.size() - 12), "20243      \r");
    EXPECT_EQ(anni.size(), 2u * 12);

    std::string archivio = ReadFile(dir / "Archivi/Estrazioni.ind");
    // A directory now stands where the index file should be, so the index can't be written. The
    // draw is of 2025 because a new year needs a new index record.
    std::filesystem::remove(dir / "Archivi/anni.ind");
    std::filesystem::create_directories(dir / "Archivi/anni.ind");
    EXPECT_FALSE(AccodaEstrazioni({prova::Estrazione("02/01/2025", {}, 1)}));
    // Neither the archive's bytes nor the count in memory may move when the index fails: still 4
    // draws, not 5.
    EXPECT_EQ(ReadFile(dir / "Archivi/Estrazioni.ind"), archivio);
    EXPECT_EQ(common::ctx().NumeroEstrazioni, 4);
}

} // namespace

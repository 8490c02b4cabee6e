// The Lotto update file: validated whole before anything is appended.
#include "ArchiviProva.h"

#include "archive/maintenance/AggiornamentoLotto.h"
#include "common/ArchivioLotto.h"
#include "vb/vb.h"

#include <csignal>
#include <sys/resource.h>

using namespace archive;
using Esito = FileAggiornamento::Esito;
using testsupport::ReadFile;

namespace {

TEST(ControllaFileAggiornamento, WholeFileChecks) {
    auto e = [](const char* d) { return prova::Estrazione(d); };
    std::int32_t ultima = vb::DateSerial(2024, 4, 10);
    std::string buono = prova::Bytes({e("04/04/2024"), e("10/04/2024"), e("14/04/2024"), e("24/04/2024")});
    std::string medioRotto = buono;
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
        {"duplicate dates", prova::Bytes({e("04/04/2024"), e("14/04/2024"), e("14/04/2024")}), ultima, Esito::Corrotto, 0},
        {"out of order", prova::Bytes({e("04/04/2024"), e("24/04/2024"), e("14/04/2024")}), ultima, Esito::Corrotto, 0},
        {"gap after the archive", prova::Bytes({e("14/04/2024"), e("24/04/2024")}), ultima, Esito::Discontinuo, 0},
        {"nothing new", prova::Bytes({e("04/04/2024"), e("10/04/2024")}), ultima, Esito::Valido, 0},
        {"empty archive takes all", prova::Bytes({e("04/04/2024"), e("14/07/2024")}), 0, Esito::Valido, 2},
    };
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
    EXPECT_EQ(anni.substr(anni.size() - 12), "20243      \r");
    EXPECT_EQ(anni.size(), 2u * 12);

    std::string archivio = ReadFile(dir / "Archivi/Estrazioni.ind");
    std::filesystem::remove(dir / "Archivi/anni.ind");
    std::filesystem::create_directories(dir / "Archivi/anni.ind");
    EXPECT_FALSE(AccodaEstrazioni({prova::Estrazione("02/01/2025", {}, 1)}));
    EXPECT_EQ(ReadFile(dir / "Archivi/Estrazioni.ind"), archivio);
    EXPECT_EQ(common::ctx().NumeroEstrazioni, 4);
}

} // namespace

namespace {

TEST_F(Accoda, SuperEnalottoFileChecksAndAFailedAppendLeavesTheArchive) {
    Lotto({prova::Estrazione("28/12/2023", {}, 150)});
    SuperEnalotto({prova::Super("02/04/2024", {1, 2, 3, 4, 5, 6}, 7, 8, 40)});
    auto s = [](const char* d, int n) { return prova::Super(d, {1, 2, 3, 4, 5, 6}, 7, 0, n); };
    std::vector<common::RecordSuperEnalotto> file{s("02/04/2024", 40), s("04/04/2024", 41), s("14/07/2024", 42)};
    std::string bytes(reinterpret_cast<const char*>(file.data()), file.size() * 20);
    std::int32_t ultima = vb::DateSerial(2024, 4, 2);
    EXPECT_EQ(ControllaFileAggiornamentoSuper(bytes, ultima).nuovi.size(), 2u);
    EXPECT_EQ(ControllaFileAggiornamentoSuper(bytes + "x", ultima).esito, FileAggiornamentoSuper::Esito::Corrotto);
    EXPECT_EQ(ControllaFileAggiornamentoSuper(bytes.substr(20), ultima).esito,
              FileAggiornamentoSuper::Esito::Discontinuo);

    // A file size limit just above the archive: the write fails as on a full disk.
    std::string archivio = ReadFile(dir / "Archivi/SuperEnalotto.ind");
    auto vecchio = std::signal(SIGXFSZ, SIG_IGN);
    rlimit prima;
    getrlimit(RLIMIT_FSIZE, &prima);
    rlimit stretto = prima;
    stretto.rlim_cur = archivio.size() + 10;
    setrlimit(RLIMIT_FSIZE, &stretto);
    bool ok = AccodaEstrazioniSuper(ControllaFileAggiornamentoSuper(bytes, ultima).nuovi);
    setrlimit(RLIMIT_FSIZE, &prima);
    std::signal(SIGXFSZ, vecchio);
    EXPECT_FALSE(ok);
    EXPECT_EQ(ReadFile(dir / "Archivi/SuperEnalotto.ind"), archivio);
    EXPECT_EQ(common::ctx().NumeroEstrazioniSuper, 1);

    EXPECT_TRUE(AccodaEstrazioniSuper(ControllaFileAggiornamentoSuper(bytes, ultima).nuovi));
    EXPECT_EQ(ReadFile(dir / "Archivi/SuperEnalotto.ind"), archivio + bytes.substr(20));
    EXPECT_EQ(common::ctx().NumeroEstrazioniSuper, 3);
}

} // namespace

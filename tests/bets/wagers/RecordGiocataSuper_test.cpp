// The SuperEnalotto bet file: records byte for byte, files that are not whole records, and
// the list texts the window and the slip print read back.
#include "bets/wagers/RecordGiocataSuper.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>
#include <cstring>
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace {

using bets::EsitoGiocateSuper;
using bets::RecordGiocataSuper;

// Writes lists of 22-byte bet records, reads them back and checks what becomes of the files.
// ScriviGiocateSuper and LeggiGiocateSuper work on the same path, and the bytes on disk are
// checked first, so an error shared by both can't cancel itself out. A save that fails must keep
// the old bytes. The last test turns panels and the Superstar into list text and back without a
// file.
TEST(RecordGiocataSuper, FilesRoundTripByteForByteAndOnlyWholeRecordsAreRead) {
    testsupport::TempDir dir;
    RecordGiocataSuper a{{3, 15, 27, 41, 66, 89}, {}, 0, 0};
    RecordGiocataSuper b{{1, 2, 3, 4, 5, 6, 7}, {10, 20, 30, 40, 50, 60}, 90, 7};
    const std::vector<RecordGiocataSuper> giocate{a, b};
    ASSERT_TRUE(bets::ScriviGiocateSuper(dir / "Due.gis", giocate));
    const std::string byte = testsupport::ReadFile(dir / "Due.gis");
    // Two panels of 10 bytes and two single bytes make 22 per record. The second record starts at
    // 22, so its 90 and 7 sit at 42 and 43.
    ASSERT_EQ(byte.size(), 44u);
    EXPECT_EQ(byte.substr(0, 22), std::string("\x03\x0f\x1b\x29\x42\x59", 6) + std::string(16, '\0'));
    EXPECT_EQ(static_cast<unsigned char>(byte[42]), 90);
    EXPECT_EQ(static_cast<unsigned char>(byte[43]), 7);

    auto letto = bets::LeggiGiocateSuper(dir / "Due.gis");
    EXPECT_EQ(letto.Esito, EsitoGiocateSuper::Letto);
    ASSERT_EQ(letto.Giocate.size(), 2u);
    EXPECT_EQ(std::memcmp(letto.Giocate.data(), giocate.data(), 44), 0);

    struct Caso {
        std::size_t lunghezza;
        EsitoGiocateSuper esito;
        std::size_t giocate;
    };
    for (const Caso& c : {Caso{0, EsitoGiocateSuper::Vuoto, 0}, Caso{23, EsitoGiocateSuper::NonValido, 0},
                          Caso{21, EsitoGiocateSuper::NonValido, 0}, Caso{44, EsitoGiocateSuper::Letto, 2}}) {
        // The lengths lie on both sides of one record: 23 bytes hold a whole record and one byte
        // more, yet nothing is taken from them.
        testsupport::WriteFile(dir / "x.gis", (byte + byte).substr(0, c.lunghezza));
        auto r = bets::LeggiGiocateSuper(dir / "x.gis");
        EXPECT_EQ(r.Esito, c.esito) << c.lunghezza;
        EXPECT_EQ(r.Giocate.size(), c.giocate) << c.lunghezza;
        EXPECT_EQ(testsupport::ReadFile(dir / "x.gis").size(), c.lunghezza) << "a refused file is left alone";
    }
    EXPECT_EQ(bets::LeggiGiocateSuper(dir / "manca.gis").Esito, EsitoGiocateSuper::Vuoto);
    EXPECT_FALSE(std::filesystem::exists(dir / "manca.gis")) << "reading creates nothing";

    ASSERT_TRUE(bets::ScriviGiocateSuper(dir / "Due.gis", {}));
    EXPECT_EQ(testsupport::ReadFile(dir / "Due.gis"), "");
}


TEST(RecordGiocataSuper, ASaveThatFailsHalfWayLeavesTheOldFile) {
    testsupport::TempDir dir;
    testsupport::WriteFile(dir / "a.gis", std::string(22, '\x05'));
    RecordGiocataSuper r{{1, 2, 3, 4, 5, 6}, {}, 0, 0};
    bool scritto = true;
    {
        // The limit of 30 falls inside the second of the two records to write, 44 bytes in all.
        // The object is gone at the closing brace, before the folder and the old file are
        // examined.
        testsupport::FullDisk pieno(30);
        scritto = bets::ScriviGiocateSuper(dir / "a.gis", std::vector{r, r});
    }
    EXPECT_FALSE(scritto);
    EXPECT_EQ(testsupport::ReadFile(dir / "a.gis"), std::string(22, '\x05'));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << "no temporary file is left";
}

TEST(RecordGiocataSuper, ListTextsTakeThreeCharactersANumber) {
    std::uint8_t pannello[10] = {3, 15, 0, 27, 41, 66, 89};
    // The 0 in third place is passed over, so the text holds six numbers in 17 characters: two for
    // each and five points between.
    EXPECT_EQ(bets::TestoPannello(pannello), " 3.15.27.41.66.89");
    std::uint8_t vuoto[10] = {};
    EXPECT_EQ(bets::TestoPannello(vuoto), "");
    EXPECT_EQ(bets::TestoSuperstar(7, ""), " 7");
    EXPECT_EQ(bets::TestoSuperstar(0, " "), " ");

    std::uint8_t letto[10];
    bets::PannelloDaTesto(" 3.15.27.41.66.89", letto);
    const std::uint8_t atteso[10] = {3, 15, 27, 41, 66, 89};
    EXPECT_EQ(std::memcmp(letto, atteso, 10), 0);
    // letto still holds six numbers here, so an empty text has to clear them.
    bets::PannelloDaTesto("", letto);
    EXPECT_EQ(std::memcmp(letto, vuoto, 10), 0);
    EXPECT_EQ(bets::SuperstarDaTesto(" "), 0);
    EXPECT_EQ(bets::SuperstarDaTesto("90"), 90);
    EXPECT_EQ(bets::SuperstarDaTesto(""), 0);

    // The last three letters decide, in either case and without needing a dot.
    for (const char* nome : {"a.txt", "A.TXT", "elenco.Txt", "txt"}) EXPECT_TRUE(bets::NomeFileTesto(nome)) << nome;
    for (const char* nome : {"a.gis", "txt.gis", "tx", ""}) EXPECT_FALSE(bets::NomeFileTesto(nome)) << nome;
}

} // namespace

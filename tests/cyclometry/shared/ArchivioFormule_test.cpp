// The formula archive read and written byte by byte: the three parallel files, their faults
// when read, the shared list of one file set and its save through temporaries.
#include "cyclometry/shared/ArchivioFormule.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using cyclometry::FormulaRicerca;
using cyclometry::FormuleMultiruota;

// Googletest builds a new fixture for each test, so each starts in a folder of its own with an
// empty Formule directory. Leggi and Scrivi take the number that stands in the file name, 1 to 3,
// and handle raw bytes, which lets the tests see line ends, padding and code page characters as
// they are on disk.
class ArchivioFormuleFile : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::create_directories(dir / "Formule"); }
    std::string Leggi(int i) const {
        return testsupport::ReadFile(dir / "Formule" / ("Formule" + std::to_string(i) + ".ind"));
    }
    void Scrivi(int i, const std::string& bytes) const {
        testsupport::WriteFile(dir / "Formule" / ("Formule" + std::to_string(i) + ".ind"), bytes);
    }
    testsupport::TempDir dir;
};

// Row n of a formula is put together from row n of each file, in file order: numbers to search,
// numbers to play, group. The blank last line of the third file is therefore a row with an empty
// group and not the end of the list.
TEST_F(ArchivioFormuleFile, ReadsTheThreeFilesAndWritesThemBackByteForByte) {
    // A group in the code page (0xE0 is "à") and an empty group.
    Scrivi(1, "  5 45 12 78\r\n 12  7\r\n");
    Scrivi(2, " 15 16 14 25  5\r\n  1  2\r\n");
    Scrivi(3, "Citt\xE0\r\n\r\n");
    const auto l = cyclometry::LeggiFormule(dir.path(), FormuleMultiruota);
    EXPECT_EQ(l.Avviso, "");
    ASSERT_EQ(l.Formule.size(), 2u);
    // The leading blanks stay in the fields, while the single byte 0xE0 has become the source
    // file's own encoding of "à". The save below has to turn it back into one byte.
    EXPECT_EQ(l.Formule[0], (FormulaRicerca{"  5 45 12 78", " 15 16 14 25  5", "Città"}));
    EXPECT_EQ(l.Formule[1], (FormulaRicerca{" 12  7", "  1  2", ""}));
    ASSERT_TRUE(cyclometry::ScriviFormule(dir.path(), FormuleMultiruota, l.Formule));
    EXPECT_EQ(Leggi(1), "  5 45 12 78\r\n 12  7\r\n");
    EXPECT_EQ(Leggi(2), " 15 16 14 25  5\r\n  1  2\r\n");
    EXPECT_EQ(Leggi(3), "Citt\xE0\r\n\r\n");
}

// Each case gives the content of the three files, the number of rows that must load and whether a
// warning is due.
TEST_F(ArchivioFormuleFile, FaultyFilesAreToldAndOnlyWholeRowsLoad) {
    struct Caso {
        const char* nome;
        // A null pointer and an empty string are different cases: the first leaves no file on
        // disk, the second a file of zero bytes. Three missing files give no warning, but one
        // missing beside two does.
        std::array<const char*, 3> file; // nullptr: missing
        std::size_t righe;
        bool avviso;
    };
    const std::vector<Caso> casi = {
        {"three missing files: an empty archive", {nullptr, nullptr, nullptr}, 0, false},
        {"a shorter file: the rows all three hold, none repeated",
         {" 12 30\r\n 10 20\r\n  1  2\r\n", " 42\r\n 43\r\n", "a\r\nb\r\nc\r\n"},
         2,
         true},
        {"an empty third file", {" 12 30\r\n", " 42\r\n", ""}, 0, true},
        {"a missing file beside two", {" 12 30\r\n", " 42\r\n", nullptr}, 0, true},
        // Said, with their count and the first of them: a file of nothing else loaded
        // no formula without a word.
        {"lines the windows never write are passed over",
         {"\r\n 12 30 40 50 60\r\n ab 30\r\n 12 30\r\n 12 30\r\n",
          " 42\r\n 42\r\n 42\r\n  1  2  3  4  5  6  7\r\n 42\r\n", "a\r\nb\r\nc\r\nd\r\ne\r\n"},
         1,
         true},
        {"nothing but unreadable lines", {"\x01\x02\r\nxx\r\n", "zz\r\n\r\n", "a\r\nb\r\n"}, 0, true},
    };
    for (const Caso& c : casi) {
        for (int i = 1; i <= 3; ++i) {
            // Scrivi is not called for a null entry, so without this removal a file of the
            // preceding case would stand in for the missing one.
            std::filesystem::remove(dir / "Formule" / ("Formule" + std::to_string(i) + ".ind"));
            if (c.file[static_cast<std::size_t>(i - 1)]) Scrivi(i, c.file[static_cast<std::size_t>(i - 1)]);
        }
        const auto l = cyclometry::LeggiFormule(dir.path(), FormuleMultiruota);
        EXPECT_EQ(l.Formule.size(), c.righe) << c.nome;
        EXPECT_EQ(!l.Avviso.empty(), c.avviso) << c.nome << ": " << l.Avviso;
        if (std::string(c.nome).rfind("lines the windows", 0) == 0) {
            // Four of the five rows fall out: row 1 has no numbers to search, row 2 has five of
            // them, row 3 has letters, and row 4 has seven numbers to play. Only row 5, 12 30 with
            // 42, loads.
            EXPECT_NE(l.Avviso.find("contiene 4 righe che non sono formule valide (la prima è la riga 1 di "),
                      std::string::npos)
                << l.Avviso;
        }
        if (std::string(c.nome).rfind("a shorter", 0) == 0) {
            // The second file ends after two rows, so the first file's third row and the group "c"
            // have no partner and are dropped; the rows before them stay aligned.
            EXPECT_EQ(l.Formule[1], (FormulaRicerca{" 10 20", " 43", "b"}));
            EXPECT_EQ(Leggi(1), " 12 30\r\n 10 20\r\n  1  2\r\n") << "nothing written back on reading";
        }
    }
}

// The first row that is no formula is named by the file that holds its fault: the numbers to
// search are the first file's, the numbers to play the second's.
TEST_F(ArchivioFormuleFile, ARowThatIsNoFormulaIsToldWithItsOwnFileAndRow) {
    // The fields riga and dove are the row and the file the warning must name. In the second case
    // both rows are faulty, row 1 through 91, which is above 90, and row 2 through seven numbers
    // to play; the earlier row is the one told.
    struct Caso {
        const char* nome;
        std::array<const char*, 3> file;
        const char* riga;
        const char* dove;
    } casi[] = {
        {"the numbers to play of row 2", {" 12 30\r\n 10 20\r\n", " 42\r\n 4x\r\n", "a\r\nb\r\n"}, "2", "Formule2.ind"},
        {"the numbers to search of row 1, before a fault of the second file",
         {" 12 91\r\n 10 20\r\n", " 42\r\n  1  2  3  4  5  6  7\r\n", "a\r\nb\r\n"}, "1", "Formule1.ind"},
        {"seven numbers to play in row 1", {" 12 30\r\n", "  1  2  3  4  5  6  7\r\n", "a\r\n"}, "1", "Formule2.ind"},
    };
    for (const Caso& c : casi) {
        for (int i = 1; i <= 3; ++i) Scrivi(i, c.file[static_cast<std::size_t>(i - 1)]);
        const auto l = cyclometry::LeggiFormule(dir.path(), FormuleMultiruota);
        // The warning carries the whole path, and the closing parenthesis right after it makes
        // sure that nothing else follows the file name.
        const std::string atteso =
            std::string("(la prima è la riga ") + c.riga + " di " + (dir / "Formule" / c.dove).string() + ")";
        EXPECT_NE(l.Avviso.find(atteso), std::string::npos) << c.nome << ": " << l.Avviso;
    }
}

// Files of different lengths say how many whole formulas load, in the singular for one.
TEST_F(ArchivioFormuleFile, TheCountOfWholeFormulasIsToldInItsNumber) {
    const std::string testa = "I file dell'archivio delle formule hanno un numero di righe diverso: ";
    struct Caso {
        const char* primo;
        std::string avviso;
    } casi[] = {
        {"", testa + "non viene caricata nessuna formula."},
        {" 12 30\r\n", testa + "viene caricata solo la formula completa."},
        {" 12 30\r\n 10 20\r\n", testa + "vengono caricate solo le 2 formule complete."},
    };
    for (const Caso& c : casi) {
        // The other two files keep three rows throughout, so the first file's length, 0, 1 or 2,
        // is the number of whole formulas.
        Scrivi(1, c.primo);
        Scrivi(2, " 42\r\n 43\r\n 44\r\n");
        Scrivi(3, "a\r\nb\r\nc\r\n");
        EXPECT_EQ(cyclometry::LeggiFormule(dir.path(), FormuleMultiruota).Avviso, c.avviso) << c.primo;
    }
}

// The steps build on each other: each save starts from the list and the files the step before left
// behind.
TEST_F(ArchivioFormuleFile, SharedListAddDeleteClearAndSave) {
    Scrivi(1, " 12 30\r\n");
    Scrivi(2, " 42\r\n");
    Scrivi(3, "a\r\n");
    std::string avviso;
    auto uno = cyclometry::ApriElencoFormule(dir.path(), FormuleMultiruota, avviso);
    auto due = cyclometry::ApriElencoFormule(dir.path(), FormuleMultiruota, avviso);
    EXPECT_EQ(uno, due) << "one list for the file set while it is in use";

    uno->Aggiungi({" 10 20", "  1  2", "b"});
    due->Aggiungi({"  5  5", "  7", ""});
    EXPECT_TRUE(uno->Modificato());
    EXPECT_EQ(Leggi(1), " 12 30\r\n") << "nothing written until the save";
    // Looks the Id up by present position. Positions shift after a save or a removal, so an Id has
    // to be fetched before the call that moves the rows.
    const auto id = [&](std::size_t i) { return uno->Voci()[i].Id; };
    // Before the save the rows are 12 30, 10 20 and 5 5. The order names the third and the first;
    // 10 20 is not named, yet it is kept and written after them.
    ASSERT_TRUE(uno->Salva({id(2), id(0)})); // the saving window's order first
    EXPECT_FALSE(due->Modificato());
    EXPECT_EQ(Leggi(1), "  5  5\r\n 12 30\r\n 10 20\r\n");
    EXPECT_EQ(Leggi(2), "  7\r\n 42\r\n  1  2\r\n");
    EXPECT_EQ(Leggi(3), "\r\na\r\nb\r\n");

    // The save has also reordered the list in memory, so position 1 is now 12 30 and no longer 10
    // 20.
    due->Rimuovi(uno->Voci()[1].Id);
    // An empty order leaves the rows in the order they already have.
    ASSERT_TRUE(due->Salva({}));
    EXPECT_EQ(Leggi(1), "  5  5\r\n 10 20\r\n");
    EXPECT_EQ(Leggi(3), "\r\nb\r\n");

    uno->Svuota();
    ASSERT_TRUE(uno->Salva({}));
    // An empty list is saved as three files of zero bytes; they are not deleted.
    EXPECT_EQ(Leggi(1) + Leggi(2) + Leggi(3), "");
    EXPECT_TRUE(std::filesystem::exists(dir / "Formule" / "Formule3.ind"));

    // Once no window holds it, the list is read again from the files.
    uno.reset();
    // Both pointers have to be let go. While one is held, opening would give back the emptied list
    // instead of the row written next.
    due.reset();
    Scrivi(1, " 12 30\r\n");
    Scrivi(2, " 42\r\n");
    Scrivi(3, "a\r\n");
    EXPECT_EQ(cyclometry::ApriElencoFormule(dir.path(), FormuleMultiruota, avviso)->Voci().size(), 1u);
}

TEST_F(ArchivioFormuleFile, AFailedSaveKeepsTheFilesAndTheChanges) {
    Scrivi(1, " 12 30\r\n");
    Scrivi(2, " 42\r\n");
    Scrivi(3, "a\r\n");
    std::string avviso;
    auto elenco = cyclometry::ApriElencoFormule(dir.path(), FormuleMultiruota, avviso);
    elenco->Aggiungi({" 10 20", "  1  2", "b"});
    {
        // The braces limit the full disk to this one save, so the checks that follow run after it
        // has gone.
        testsupport::FullDisk pieno(4);
        EXPECT_FALSE(elenco->Salva({}));
    }
    // The list still counts as modified and keeps both rows, so the change is not lost with the
    // failed save.
    EXPECT_TRUE(elenco->Modificato());
    EXPECT_EQ(elenco->Voci().size(), 2u);
    EXPECT_EQ(Leggi(1), " 12 30\r\n");
    EXPECT_EQ(Leggi(2), " 42\r\n");
    EXPECT_EQ(Leggi(3), "a\r\n");
    std::vector<std::string> resti;
    for (const auto& f : std::filesystem::directory_iterator(dir / "Formule"))
        resti.push_back(f.path().filename().string());
    // A directory is listed in no particular order, so the names are sorted before the comparison.
    std::sort(resti.begin(), resti.end());
    EXPECT_EQ(resti, (std::vector<std::string>{"Formule1.ind", "Formule2.ind", "Formule3.ind"}))
        << "no temporary is left";

    std::filesystem::remove_all(dir / "Formule");
    testsupport::WriteFile(dir / "Formule", "un file");
    EXPECT_FALSE(elenco->Salva({})) << "a file in the folder's place is a failed save";
    EXPECT_EQ(testsupport::ReadFile(dir / "Formule"), "un file");
}

} // namespace

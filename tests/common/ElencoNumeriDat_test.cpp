/*
 * Writes and reads back the number lists kept under Datiutente: a line of wheels, one or more date
 * lines, then one number per line. The caller must say how many date lines to expect, as nothing
 * in the file marks where they end.
 */
#include "common/Context.h"
#include "common/ElencoNumeriDat.h"
#include "support/testsupport.h"
#include "vb/vb.h"

#include <gtest/gtest.h>

using namespace common;

namespace {

class ElencoNumeri : public ::testing::Test {
protected:
    void SetUp() override {
        // Reset first, then point the path at this test's own folder.
        ResetContext();
        ctx().PercorsoApp = dir.path();
    }
    testsupport::TempDir dir;
};

TEST_F(ElencoNumeri, WritesCrLfLinesAndReadsThemBack) {
    // The 0 is written as an empty line and read back as 0, so positions hold; the final line end
    // adds no fifth number.
    const ElencoNumeriDat scritto{"BA NA ", {"12/12/2026"}, {7, 45, 0, 90}};
    ASSERT_TRUE(ScriviElencoNumeri(FileRitardi, scritto));
    EXPECT_EQ(testsupport::ReadFile(dir.path() / "Datiutente" / "Ritardi.dat"),
              "BA NA \r\n12/12/2026\r\n7\r\n45\r\n\r\n90\r\n");
    ElencoNumeriDat letto;
    ASSERT_TRUE(LeggiElencoNumeri(FileRitardi, 1, letto));
    EXPECT_EQ(letto.Ruote, "BA NA ");
    EXPECT_EQ(letto.Date, std::vector<std::string>{"12/12/2026"});
    EXPECT_EQ(letto.Numeri, (std::vector<int>{7, 45, 0, 90}));
    EXPECT_EQ(DescriviElencoNumeri(letto), "Ruota di BA NA al 12/12/2026");
}

TEST_F(ElencoNumeri, ReadsTwoDateLinesBlanksAndDescribesAllWheels) {
    testsupport::WriteFile(dir.path() / "Datiutente" / "Frequenze.dat",
                           "Tutte\r\n01/01/2000\r\n12/12/2026\r\n 5 \n12\r\n");
    ElencoNumeriDat letto;
    ASSERT_TRUE(LeggiElencoNumeri(FileFrequenze, 2, letto));
    EXPECT_EQ(letto.Date.size(), 2u);
    EXPECT_EQ(letto.Numeri, (std::vector<int>{5, 12}));
    // Only the first of the two dates is shown.
    EXPECT_EQ(DescriviElencoNumeri(letto), "Tutte le ruote al 01/01/2000");
}

TEST_F(ElencoNumeri, MissingFileIsReported) {
    ElencoNumeriDat letto;
    EXPECT_FALSE(LeggiElencoNumeri(FileSimpatici, 2, letto));
}

TEST(Trim, RemovesBlanksOnly) {
    // The tab stops the trimming from the right.
    EXPECT_EQ(vb::Trim("  a b \t "), "a b \t");
    EXPECT_EQ(vb::LTrim("  a "), "a ");
    EXPECT_EQ(vb::RTrim("  a "), "  a");
    EXPECT_EQ(vb::Trim("   "), "");
}

} // namespace

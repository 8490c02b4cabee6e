// The prize table file: its fields as text and numbers, reading and writing it whole, the
// table shipped with the program and the message when it is missing.
#include "SchedinaProva.h"

#include "bets/wagers/Premio.h"
#include "quintara-demo/demo_folder.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace {

using bets::NumeroPremio;

TEST(Premio, FieldsReadTheLeadingDecimalNumber) {
    struct Caso {
        const char* testo;
        double valore;
    };
    const Caso casi[] = {
        {"11.23     ", 11.23}, {"--        ", 0},  {"          ", 0}, {"0.00", 0},   {"4500", 4500},
        {"12.5 euro", 12.5},   {"12,5", 12},       {"abc", 0},        {"0.50", 0.5}, {"1.2.3", 1.2},
    };
    for (const auto& c : casi) EXPECT_DOUBLE_EQ(NumeroPremio(c.testo), c.valore) << c.testo;
    EXPECT_DOUBLE_EQ(bets::NumeroConVirgola("12,5"), 12.5);
    EXPECT_DOUBLE_EQ(bets::NumeroConVirgola("8"), 8);
}

TEST(Premio, FieldsAreCutToTenCharactersAndPaddedWithBlanks) {
    bets::RecordPremio r = bets::RecordPremioVuoto();
    bets::ImpostaCampoPremio(r, bets::premio::EstrattoDeterminato, "12.5");
    bets::ImpostaCampoPremio(r, bets::premio::Estratto, "12345678901234");
    EXPECT_EQ(bets::CampoPremio(r, 6), "12.5      ");
    EXPECT_EQ(bets::CampoPremio(r, 1), "1234567890");
    EXPECT_EQ(bets::CampoPremio(r, 2), std::string(10, ' '));
    EXPECT_EQ(r.Fine, '\r');
}

class FilePremio : public prova::Stampa {};

TEST_F(FilePremio, TheShippedTableRoundTripsByteForByte) {
    demo::WriteDemoFolder(dir.path(), demo::kDefaultSeed);
    const std::string byte = testsupport::ReadFile(dir / "Dati/Premio.ind");
    ASSERT_EQ(byte.size(), 11u * 71u);
    auto tabella = bets::LeggiPremio(bets::PercorsoPremio());
    ASSERT_TRUE(tabella);
    EXPECT_DOUBLE_EQ(tabella->Premio(1, bets::premio::Estratto), 11.23);
    EXPECT_DOUBLE_EQ(tabella->Premio(3, bets::premio::Ambo), 83.33);
    EXPECT_DOUBLE_EQ(tabella->Premio(3, bets::premio::Terno), 4500);
    EXPECT_DOUBLE_EQ(tabella->Premio(2, bets::premio::Ambetto), 50);
    EXPECT_DOUBLE_EQ(tabella->Premio(2, bets::premio::Terno), 0) << "a sorte the count cannot make reads 0";
    EXPECT_EQ(tabella->Tasse(), "8");
    EXPECT_DOUBLE_EQ(tabella->ValoreFranchigia(), 500);

    ASSERT_TRUE(bets::ScriviPremio(dir / "Dati/Copia.ind", *tabella));
    EXPECT_EQ(testsupport::ReadFile(dir / "Dati/Copia.ind"), byte);

    // A table the user edited is kept when the demo folder is written again.
    testsupport::WriteFile(dir / "Dati/Premio.ind", std::string(71, ' '));
    demo::WriteDemoFolder(dir.path(), demo::kDefaultSeed);
    EXPECT_EQ(testsupport::ReadFile(dir / "Dati/Premio.ind").size(), 71u);
}

TEST_F(FilePremio, AShortTableReadsItsMissingFieldsAsZero) {
    std::filesystem::create_directories(dir / "Dati");
    std::string record(71, ' ');
    record.replace(0, 5, "11.23");
    testsupport::WriteFile(dir / "Dati/Premio.ind", record + "5.61");
    auto tabella = bets::LeggiPremio(bets::PercorsoPremio());
    ASSERT_TRUE(tabella);
    EXPECT_DOUBLE_EQ(tabella->Premio(1, 1), 11.23);
    EXPECT_DOUBLE_EQ(tabella->Premio(2, 1), 5.61);
    EXPECT_DOUBLE_EQ(tabella->Premio(3, 1), 0);
    EXPECT_EQ(tabella->Tasse(), "");
}

// The table is part of the program: a folder without one gets it, whole; a table of the
// folder's own, even an empty one, is read as it stands.
TEST_F(FilePremio, AFolderWithoutATableGetsTheShippedOneAndAnEmptyOneGivesTheMessage) {
    ASSERT_FALSE(std::filesystem::exists(dir / "Dati"));
    auto tabella = bets::ApriVincite();
    ASSERT_TRUE(tabella);
    EXPECT_EQ(testsupport::ReadFile(dir / "Dati/Premio.ind"), bets::TabellaPremioSpedita());
    EXPECT_EQ(bets::TabellaPremioSpedita(), demo::MakePrizeTable()) << "the demo folder gets the same table";
    EXPECT_DOUBLE_EQ(tabella->Premio(5, bets::premio::Cinquina), 6000000);
    EXPECT_EQ(tabella->Tasse(), "8");
    EXPECT_TRUE(Messaggi().empty());

    testsupport::WriteFile(dir / "Dati/Premio.ind", "");
    EXPECT_FALSE(bets::ApriVincite());
    EXPECT_EQ(testsupport::ReadFile(dir / "Dati/Premio.ind"), "");
    EXPECT_EQ(Messaggi(), (std::vector<std::string>{"Archivio PREMIO.IND mancante"}));
}

} // namespace

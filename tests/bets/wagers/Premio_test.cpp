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

// A table damaged on disk (cut short, grown, a field that is no number, a record's end
// lost) is no prize table: it is told, the program's own table serves, and the file is kept.
TEST_F(FilePremio, ADamagedTableIsToldAndTheShippedOneServes) {
    std::filesystem::create_directories(dir / "Dati");
    const std::string buona(bets::TabellaPremioSpedita());
    ASSERT_TRUE(bets::PremioLeggibile(buona));
    const auto cambia = [&](std::size_t dove, std::string_view con) {
        std::string b = buona;
        b.replace(dove, con.size(), con);
        return b;
    };
    struct Caso {
        const char* nome;
        std::string byte;
    } casi[] = {
        {"cut short", buona.substr(0, 71 + 4)},
        {"one byte more", buona + "x"},
        {"a prize that is no number", cambia(71 * 2 + 10, "1d999     ")},
        {"a prize with a letter", cambia(0, "11.2x     ")},
        {"a tax rate past 100", cambia(71 * 10, "150       ")},
        {"a franchise that is no number", cambia(71 * 10 + 10, "5,5       ")},
        {"a record's end lost", cambia(70, " ")},
    };
    const std::string messaggio = "Il file " + bets::PercorsoPremio().string() +
                                  " non è valido: valgono i premi predefiniti del programma.";
    for (const Caso& c : casi) {
        platform.ClearEvents();
        testsupport::WriteFile(dir / "Dati/Premio.ind", c.byte);
        EXPECT_FALSE(bets::PremioLeggibile(c.byte)) << c.nome;
        EXPECT_FALSE(bets::LeggiPremio(bets::PercorsoPremio())) << c.nome;
        auto tabella = bets::ApriVincite();
        ASSERT_TRUE(tabella) << c.nome;
        EXPECT_TRUE(tabella->Danneggiata) << c.nome;
        EXPECT_DOUBLE_EQ(tabella->Premio(3, bets::premio::Ambo), 83.33) << c.nome;
        EXPECT_EQ(tabella->Tasse(), "8") << c.nome;
        EXPECT_EQ(Messaggi(), std::vector<std::string>{messaggio}) << c.nome;
        EXPECT_EQ(testsupport::ReadFile(dir / "Dati/Premio.ind"), c.byte) << c.nome;
    }
}

// A folder where the table should be is named as what it is, not as a missing table.
TEST_F(FilePremio, AFolderInTheTablesPlaceIsNamed) {
    std::filesystem::create_directories(dir / "Dati/Premio.ind");
    EXPECT_FALSE(bets::ApriVincite());
    EXPECT_EQ(Messaggi(), std::vector<std::string>{"Impossibile leggere il file " + bets::PercorsoPremio().string() +
                                                   ": al suo posto c'è una cartella."});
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

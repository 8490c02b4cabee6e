#include "ArchiviProva.h"

#include "common/modSettaggi.h"

#include <cstdlib>

using namespace common;

namespace {

class Restrizioni : public prova::Cartella {};

TEST_F(Restrizioni, NumeroConsentitoReadsOnlyItsTable) {
    EXPECT_TRUE(NumeroConsentito(90)) << "restriction off";
    EXPECT_TRUE(NumeroConsentito(0));
    ctx().Restrizioni.Numero = "Y";
    ctx().NumeriConsentiti[90] = ctx().NumeriConsentiti[0] = false;
    struct Caso {
        std::int32_t n;
        bool atteso;
    } casi[] = {{1, true}, {90, false}, {0, false}, {91, false}, {-1, false}, {1000000, false}};
    for (const auto& c : casi) EXPECT_EQ(NumeroConsentito(c.n), c.atteso) << c.n;
    ctx().Restrizioni.Numero = "N";
    EXPECT_FALSE(NumeroConsentito(91)) << "outside 0..90 never passes";
}

TEST_F(Restrizioni, ValidaEstrazione) {
    EXPECT_TRUE(ValidaEstrazione("07011871", '7'));
    EXPECT_FALSE(ValidaEstrazione(std::string(8, '0'), '1')) << "not a date, whatever the switches";
    EXPECT_FALSE(ValidaEstrazione("31042001", '1'));
    EXPECT_TRUE(ValidaEstrazione("29022000", '3'));
    EXPECT_FALSE(ValidaEstrazione("29021900", '5'));

    auto& r = ctx().Restrizioni;
    r.Giorno = "Y";
    ctx().GiorniConsentiti.fill(true);
    ctx().GiorniConsentiti[1] = false;
    EXPECT_TRUE(ValidaEstrazione("06012001", '7'));
    EXPECT_FALSE(ValidaEstrazione("07012001", '1'));
    for (char giorno : {'0', '8', ' ', '\x7F'}) EXPECT_FALSE(ValidaEstrazione("06012001", giorno)) << int(giorno);
    r.Giorno = "N";

    r.DalAl = "Y";
    r.GiornoDal = "10";
    r.GiornoAl = "20";
    EXPECT_FALSE(ValidaEstrazione("09012001", '3'));
    EXPECT_TRUE(ValidaEstrazione("10012001", '4'));
    EXPECT_TRUE(ValidaEstrazione("20012001", '7'));
    r.DalAl = "N";

    r.Mese = "Y";
    ctx().MesiConsentiti[1] = false;
    EXPECT_FALSE(ValidaEstrazione("20012001", '7'));
    EXPECT_TRUE(ValidaEstrazione("20022001", '3'));
    r.Mese = "N";

    r.Periodo = "Y";
    ctx().GiorniAnnoConsentiti.fill(false);
    ctx().GiorniAnnoConsentiti[58] = true; // 28 February
    EXPECT_TRUE(ValidaEstrazione("28022001", '4'));
    EXPECT_TRUE(ValidaEstrazione("29022000", '3')) << "29 February counts as the 28th";
    EXPECT_FALSE(ValidaEstrazione("01032001", '5'));
}

TEST_F(Restrizioni, SummaryForTheLog) {
    EXPECT_EQ(common::Restrizioni(), "no");
    ScriviIni("Quintara11", "Restrizioni", "Giorno", "Y");
    EXPECT_EQ(common::Restrizioni(), " - Giorni NNYYYNY") << "a weekday set other than all seven is shown";
    ScriviIni("Quintara11", "Restrizioni", "Giorni", "YYYYYYY");
    EXPECT_EQ(common::Restrizioni(), "no");
    ScriviIni("Quintara11", "Restrizioni", "Periodo", "Y");
    EXPECT_EQ(common::Restrizioni(), " - Periodo 01gennaio 31dicembre");
    ScriviIni("Quintara11", "Restrizioni", "Periodo", "N");
    ScriviIni("Quintara11", "Restrizioni", "Numero", "Y");
    ScriviIni("Quintara11", "Restrizioni", "Numeri", std::string(89, '1') + "0");
    EXPECT_EQ(common::Restrizioni(), "89 Numeri");
    EXPECT_EQ(ctx().QuantiNumeriConsentiti, 89);
    ctx().GiocoCorrente = GiocoSuperEnalotto;
    EXPECT_EQ(common::Restrizioni(), "no") << "each game has its own section";
    EXPECT_EQ(SezioneRestrizioni(), "RestrizioniSuper");
    EXPECT_EQ(SezioneSettings(), "SettingsSuper");
}

TEST(Contesto, ProgramFolderAndReset) {
    const char* prima = std::getenv("QUINTARA_HOME");
    std::string salvato = prima ? prima : "";
    ::setenv("QUINTARA_HOME", "/tmp/quintara-casa", 1);
    ResetContext();
    EXPECT_EQ(ctx().PercorsoApp, "/tmp/quintara-casa");
    EXPECT_EQ(PercorsoFile("\\Archivi\\Estrazioni.ind"), "/tmp/quintara-casa/Archivi/Estrazioni.ind");
    ::unsetenv("QUINTARA_HOME");
    ResetContext();
    EXPECT_TRUE(std::filesystem::exists(ctx().PercorsoApp / "common_tests")) << "the executable's folder";

    ctx().GiocoCorrente = 2;
    ctx().NumeroEstrazioni = 5;
    ResetContext();
    EXPECT_EQ(ctx().GiocoCorrente, 0);
    EXPECT_EQ(ctx().NumeroEstrazioni, 0);
    EXPECT_EQ(ctx().NomiRuote[1], "Bari      ");
    if (prima) ::setenv("QUINTARA_HOME", salvato.c_str(), 1);
    ResetContext();
}

} // namespace

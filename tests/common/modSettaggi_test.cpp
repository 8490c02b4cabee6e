/*
 * Checks how the restrictions stored in the settings become a filter on draws and numbers, how
 * they are described in words, and how numbers are read from settings text. Carica writes a
 * section and then has SettaRestrizioni build the tables in the shared context, which
 * FiltroCorrente answers from until the next load. The current game picks the section read, so a
 * test that changes the game also changes where the restrictions come from. Other tests cover the
 * reset of the context and the default used when a value is too large to hold.
 */
#include "ArchiviProva.h"

#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "vb/vb.h"

#include <cstdlib>
#include <map>

using namespace common;

namespace {

using Chiavi = std::map<std::string, std::string>;

class Restrizioni : public prova::Cartella {
protected:
    // A fresh restriction section for Lotto, loaded into the tables.
    void Carica(const Chiavi& chiavi) {
        // The keys of the previous case have to go first. Otherwise a switch such as Mese would
        // stay on and restrict the next case too.
        for (const char* k : {"Numero", "Numeri", "Giorno", "Giorni", "Mese", "Mesi", "Periodo", "Dal", "Al", "DalAl",
                              "GiornoDal", "GiornoAl"})
            ScriviImpostazioni("Restrizioni", {{k, std::nullopt}});
        for (const auto& [k, v] : chiavi) ScriviImpostazioni("Restrizioni", {{k, v}});
        // Writing the settings does not touch the filter, so the tables must be built again after
        // the last key is written.
        SettaRestrizioni();
    }
};

// A draw of that date, with its true weekday unless one is given.
struct Estratta {
    // The fixed dd/mm/yyyy layout matters, because Record cuts the text at columns 0, 3 and 6.
    const char* data; // dd/mm/yyyy
    bool passa;
    char giorno = 0;
};

// Drops the slashes to get the ddmmyyyy text the filter takes: 09/01/2001 becomes 09012001.
std::string Record(std::string_view data) {
    return std::string(data.substr(0, 2)) + std::string(data.substr(3, 2)) + std::string(data.substr(6, 4));
}

char Giorno(std::string_view data) {
    std::int32_t serial = 0;
    vb::ParseData(data, serial);
    // Weekday counts from Sunday as 1 to Saturday as 7, so Tuesday 09/01/2001 gives the character
    // 3.
    return static_cast<char>('0' + vb::Weekday(serial));
}

// Giorni holds one mark per weekday from Sunday and Mesi one per month from January, so NNYYYNY
// lets through marks 3, 4, 5 and 7. A weekday character of 0 or 8 has no mark and is refused when
// the weekday switch is on. A period whose start falls later in the year than its end runs over
// the new year. In the last case each refused draw breaks a single rule: 19/06 the day range,
// 06/06 the weekday and 03/07 the month.
TEST_F(Restrizioni, ValidaEstrazioneOverWeekdaysMonthsDaysOfMonthAndPeriods) {
    struct Caso {
        const char* nome;
        Chiavi chiavi;
        std::vector<Estratta> estrazioni;
    } casi[] = {
        {"none", {}, {{"07/01/1871", true}, {"29/02/2000", true}, {"15/08/2001", true}}},
        {"weekdays Tue Wed Thu Sat",
         {{"Giorno", "Y"}, {"Giorni", "NNYYYNY"}},
         {{"09/01/2001", true}, {"10/01/2001", true}, {"13/01/2001", true}, {"08/01/2001", false},
          {"12/01/2001", false}, {"07/01/2001", false}, {"09/01/2001", false, '0'}, {"09/01/2001", false, '8'}}},
        {"weekday switch on, no weekday set stored", {{"Giorno", "Y"}}, {{"07/01/2001", true}, {"12/01/2001", true}}},
        {"weekday set stored, switch off", {{"Giorno", "N"}, {"Giorni", "NNNNNNN"}}, {{"07/01/2001", true}}},
        {"months but January",
         {{"Mese", "Y"}, {"Mesi", "NYYYYYYYYYYY"}},
         {{"31/01/2001", false}, {"01/02/2001", true}, {"31/12/1999", true}}},
        {"period across the new year",
         {{"Periodo", "Y"}, {"Dal", "15dicembre"}, {"Al", "15gennaio"}},
         {{"14/12/2001", false}, {"15/12/2001", true}, {"31/12/1999", true}, {"01/01/2002", true},
          {"15/01/2002", true}, {"16/01/2002", false}, {"15/06/2001", false}}},
        {"period of one day",
         {{"Periodo", "Y"}, {"Dal", "10marzo"}, {"Al", "10marzo"}},
         {{"10/03/1950", true}, {"09/03/1950", false}, {"11/03/1950", false}}},
        {"29 February is the 28th",
         {{"Periodo", "Y"}, {"Dal", "28febbraio"}, {"Al", "28febbraio"}},
         {{"29/02/2000", true}, {"28/02/2001", true}, {"01/03/2000", false}}},
        {"29 February outside a March period",
         {{"Periodo", "Y"}, {"Dal", "01marzo"}, {"Al", "31marzo"}},
         {{"29/02/2000", false}, {"01/03/2000", true}}},
        {"a month name that is none of the twelve",
         {{"Periodo", "Y"}, {"Dal", "01January"}, {"Al", "31dicembre"}},
         {{"01/01/2001", false}, {"15/07/2001", false}}},
        {"days of the month 10 to 20",
         {{"DalAl", "Y"}, {"GiornoDal", "10"}, {"GiornoAl", "20"}},
         {{"09/05/2001", false}, {"10/05/2001", true}, {"20/05/2001", true}, {"21/05/2001", false}}},
        {"day range stored, switch off", {{"DalAl", "N"}, {"GiornoDal", "10"}}, {{"09/05/2001", true}}},
        {"every switch together",
         {{"Giorno", "Y"}, {"Giorni", "NNYNNNN"}, {"Mese", "Y"}, {"Mesi", "NNNNNYNNNNNN"}, {"DalAl", "Y"},
          {"GiornoDal", "1"}, {"GiornoAl", "15"}},
         {{"05/06/2001", true}, {"19/06/2001", false}, {"06/06/2001", false}, {"03/07/2001", false}}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        Carica(c.chiavi);
        for (const auto& e : c.estrazioni) {
            // The cases that give a weekday themselves use 0 and 8, which no real date can
            // produce.
            char giorno = e.giorno ? e.giorno : Giorno(e.data);
            EXPECT_EQ(FiltroCorrente().ValidaEstrazione(Record(e.data), giorno), e.passa) << e.data << " weekday " << giorno;
        }
        // Whatever the switches, a record whose date is no date never passes.
        for (const char* data : {"00000000", "31042001", "29021900", "3101200", "ab012001"})
            EXPECT_FALSE(FiltroCorrente().ValidaEstrazione(data, '1')) << data;
    }
}

TEST_F(Restrizioni, ADayItsMonthDoesNotHaveIsReportedAndStopsEveryDraw) {
    // Numeri is only "0", which excludes number 1, so the test can tell whether the number table
    // was built before the period failed.
    Carica({{"Periodo", "Y"}, {"Dal", "31aprile"}, {"Al", "10maggio"}, {"Numero", "Y"}, {"Numeri", "0"}});
    EXPECT_EQ(Messaggi(), std::vector<std::string>{"Errore 13 Tipo non corrispondente nella sub modSettaggi/SettaRestrizioni"});
    // 5 May 2001 was a Saturday and comes before 10 May, so it is the failed period that refuses
    // it and not a bound.
    EXPECT_FALSE(FiltroCorrente().ValidaEstrazione("05052001", '7'));
    EXPECT_FALSE(FiltroCorrente().NumeroConsentito(1)) << "the tables built before the error stay";
}

// Numeri holds one mark per number from 1, and a 0 excludes that number. The text "10" excludes 2
// and says nothing of 3 to 90, which stay allowed. Below 0 and above 90 the answer is no, even
// without restrictions.
TEST_F(Restrizioni, NumeroConsentitoIsItsTable) {
    struct Caso {
        const char* nome;
        Chiavi chiavi;
        std::vector<std::pair<std::int32_t, bool>> numeri;
    } casi[] = {
        {"no section", {}, {{1, true}, {90, true}, {0, true}, {91, false}, {-1, false}}},
        {"1 and 90 excluded",
         {{"Numero", "Y"}, {"Numeri", "0" + std::string(88, '1') + "0"}},
         {{1, false}, {2, true}, {89, true}, {90, false}, {0, false}, {91, false}, {1000000, false}}},
        {"excluded numbers with the switch off", {{"Numero", "N"}, {"Numeri", std::string(90, '0')}}, {{5, true}}},
        {"a short text allows the numbers past its end", {{"Numero", "Y"}, {"Numeri", "10"}}, {{2, false}, {3, true}, {90, true}}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        Carica(c.chiavi);
        for (auto [n, atteso] : c.numeri) EXPECT_EQ(FiltroCorrente().NumeroConsentito(n), atteso) << n;
        // Number 0 shares the answer of 90, so excluding 90 must also exclude 0.
        EXPECT_EQ(ctx().NumeriConsentiti[0], ctx().NumeriConsentiti[90]) << "0 answers like 90";
    }
}

TEST_F(Restrizioni, TablesAreThoseOfTheLastLoad) {
    Carica({{"Mese", "Y"}, {"Mesi", "YNNNNNNNNNNN"}});
    ScriviImpostazioni("Restrizioni", {{"Mese", "N"}});
    // 1 February 2001 is refused by the table loaded with January alone, although the stored
    // switch is now off.
    EXPECT_FALSE(FiltroCorrente().ValidaEstrazione("01022001", '5')) << "the file alone changes nothing";
    // The namespace is needed: inside these tests the plain name Restrizioni means the fixture
    // class.
    common::Restrizioni();
    DescrizioneRestrizioni();
    EXPECT_FALSE(FiltroCorrente().ValidaEstrazione("01022001", '5')) << "nor do the describers";
    SettaRestrizioni();
    EXPECT_TRUE(FiltroCorrente().ValidaEstrazione("01022001", '5'));
    ctx().GiocoCorrente = GiocoSuperEnalotto;
    ScriviImpostazioni("RestrizioniSuper", {{"Mese", "Y"}});
    ScriviImpostazioni("RestrizioniSuper", {{"Mesi", "NYYYYYYYYYYY"}});
    SettaRestrizioni();
    // The Lotto section has its month switch off by now, so this refusal of a January draw can
    // only come from the section of the other game.
    EXPECT_FALSE(FiltroCorrente().ValidaEstrazione("02012001", '3')) << "each game its own section";
}

// A switch that is on does not always count as a restriction: seven weekdays or days 1 to 31
// exclude nothing and are reported as none. A period does count even when it covers the whole
// year, as the last case shows. There Dal, Al and GiornoDal are missing and take 01gennaio,
// 31dicembre and 1.
TEST_F(Restrizioni, EveryActiveRestrictionIsDescribed) {
    const std::string crlf = "\r\n";
    struct Caso {
        const char* nome;
        Chiavi chiavi;
        std::string sommario, descrizione;
        RestrizioniAttive attive;
    } casi[] = {
        {"none", {}, "no", "     Non sono state applicate restrizioni nella ricerca", {}},
        {"numbers",
         {{"Numero", "Y"}, {"Numeri", std::string(45, '1') + std::string(45, '0')}},
         "45 Numeri",
         "     Sono stati esclusi alcuni numeri dalle ricerche" + crlf,
         {true, false, false, false, false}},
        {"weekdays Tue Wed Thu Sat are a restriction like any other",
         {{"Giorno", "Y"}, {"Giorni", "NNYYYNY"}},
         " - Giorni NNYYYNY",
         "     Solo estrazioni avvenute nei giorni di: mar mer gio sab " + crlf,
         {false, true, false, false, false}},
        {"all seven weekdays", {{"Giorno", "Y"}, {"Giorni", "YYYYYYY"}}, "no",
         "     Non sono state applicate restrizioni nella ricerca", {}},
        {"months",
         {{"Mese", "Y"}, {"Mesi", "YNNNNNNNNNNY"}},
         " - Mesi YNNNNNNNNNNY",
         "     Solo estrazioni avvenute nei mesi di  : gen dic " + crlf,
         {false, false, true, false, false}},
        {"period",
         {{"Periodo", "Y"}, {"Dal", "05marzo"}, {"Al", "20aprile"}},
         " - Periodo 05marzo 20aprile",
         "     Solo estrazioni avvenute tra il 05 marzo e il 20 aprile",
         {false, false, false, true, false}},
        {"days of the month",
         {{"DalAl", "Y"}, {"GiornoDal", "10"}, {"GiornoAl", "20"}},
         " - Dal giorno 10 al giorno 20",
         "     Solo estrazioni avvenute dal giorno 10 al giorno 20 del mese",
         {false, false, false, false, true}},
        {"days 1 to 31 keep every draw", {{"DalAl", "Y"}, {"GiornoDal", "1"}, {"GiornoAl", "31"}}, "no",
         "     Non sono state applicate restrizioni nella ricerca", {}},
        {"period and days of the month",
         {{"Periodo", "Y"}, {"DalAl", "Y"}, {"GiornoAl", "15"}},
         " - Periodo 01gennaio 31dicembre - Dal giorno 1 al giorno 15",
         "     Solo estrazioni avvenute tra il 01 gennaio e il 31 dicembre" + crlf +
             "     Solo estrazioni avvenute dal giorno 1 al giorno 15 del mese",
         {false, false, false, true, true}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        Carica(c.chiavi);
        EXPECT_EQ(common::Restrizioni(), c.sommario);
        EXPECT_EQ(DescrizioneRestrizioni(), c.descrizione);
        RestrizioniAttive a = LeggiRestrizioniAttive();
        EXPECT_EQ(std::tie(a.Numeri, a.Giorni, a.Mesi, a.Periodo, a.GiorniMese),
                  std::tie(c.attive.Numeri, c.attive.Giorni, c.attive.Mesi, c.attive.Periodo, c.attive.GiorniMese));
        // The flags and the summary text must agree: the word "no" appears exactly when no flag is
        // set.
        EXPECT_EQ(a.Nessuna(), c.sommario == "no");
    }
    Carica({{"Numero", "Y"}, {"Numeri", "0" + std::string(89, '1')}, {"Mese", "Y"}, {"Mesi", "NYYYYYYYYYYY"}});
    // Number 1 is excluded as well, but the argument true leaves the sentence about numbers out,
    // so only the months remain.
    EXPECT_EQ(DescrizioneRestrizioni(true), "     Solo estrazioni avvenute nei mesi di  : feb mar apr mag giu lug ago set ott nov dic " + crlf);
    LeggiRestrizioniAttive();
    EXPECT_EQ(ctx().QuantiNumeriConsentiti, 89);
    // An empty load has to bring the count back to 90, or the 89 of the case above would linger.
    Carica({});
    LeggiRestrizioniAttive();
    EXPECT_EQ(ctx().QuantiNumeriConsentiti, 90);
    EXPECT_EQ(SezioneSettings(), "Settings");
    // Both section names follow the current game, so the suffix 10 appears as soon as the game is
    // changed.
    ctx().GiocoCorrente = Gioco10eLotto;
    EXPECT_EQ(SezioneRestrizioni(), "Restrizioni10");
    EXPECT_EQ(SezioneSettings(), "Settings10");
}

TEST(Contesto, ProgramFolderAndReset) {
    const char* prima = std::getenv("QUINTARA_HOME");
    // The value is copied because a later setenv or unsetenv may invalidate the pointer that
    // getenv returned. Afterwards the pointer only tells whether the variable was set.
    std::string salvato = prima ? prima : "";
    ::setenv("QUINTARA_HOME", "/tmp/quintara-casa", 1);
    // The folder is taken from the environment during the reset, so each change of the variable
    // needs a new ResetContext before it shows.
    ResetContext();
    EXPECT_EQ(ctx().PercorsoApp, "/tmp/quintara-casa");
    // Backslashes in the stored path become slashes and the leading one does not make the path
    // absolute. Neither file nor folder has to exist.
    EXPECT_EQ(PercorsoFile("\\Archivi\\Estrazioni.ind"), "/tmp/quintara-casa/Archivi/Estrazioni.ind");
    ::unsetenv("QUINTARA_HOME");
    ResetContext();
    // This relies on the test program being called common_tests. Renaming it would make the check
    // fail.
    EXPECT_TRUE(std::filesystem::exists(ctx().PercorsoApp / "common_tests")) << "the executable's folder";

    // Values other than 0 are set first, so that the zeros below can only come from the reset.
    ctx().GiocoCorrente = 2;
    ctx().NumeroEstrazioni = 5;
    ResetContext();
    EXPECT_EQ(ctx().GiocoCorrente, 0);
    EXPECT_EQ(ctx().NumeroEstrazioni, 0);
    // Wheel names are padded with blanks to ten characters.
    EXPECT_EQ(ctx().NomiRuote[1], "Bari      ");
    if (prima) ::setenv("QUINTARA_HOME", salvato.c_str(), 1);
    // The context is shared by the whole program, so it is rebuilt once more after the variable is
    // restored. Later tests would otherwise keep the folder found while it was unset.
    ResetContext();
}

} // namespace

namespace {

// Every number the settings hold is read one way: the leading number as Val reads it, and the
// key's default for a value no number can hold, so that a damaged file stops nothing.
TEST(NumeriDelleImpostazioni, TheLeadingNumberOrTheDefaultForAValueOutOfAllMeasure) {
    // 309 nines come to about 1e309, beyond the largest double of about 1.8e308.
    const std::string cifre309(309, '9');
    const struct {
        std::string valore;
        double numero;         // NumeroIni with default -7
        std::int32_t intero;   // InteroIni with default -7, rounded
        std::int32_t troncato; // InteroIni with default -7, cut
    } casi[] = {
        {"12", 12, 12, 12},
        {" 12 abc", 12, 12, 12},
        {"abc", 0, 0, 0},
        {"", 0, 0, 0},
        {"2.5", 2.5, 2, 2},
        {"3.5", 3.5, 4, 3},
        {"-3.9", -3.9, -4, -3},
        {"1e3", 1000, 1000, 1000},
        {"&HFFFF", -1, -1, -1},
        {"1e10", 1e10, -7, -7},
        {"-2147483648", -2147483648.0, -2147483647 - 1, -2147483647 - 1},
        {"1e309", -7, -7, -7},
        {"-1e309", -7, -7, -7},
        {cifre309, -7, -7, -7},
        {"&H1FFFFFFFF", -7, -7, -7},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.valore.substr(0, 12));
        EXPECT_EQ(common::NumeroIni(c.valore, -7), c.numero);
        EXPECT_EQ(common::InteroIni(c.valore, -7), c.intero);
        EXPECT_EQ(common::InteroIni(c.valore, -7, true), c.troncato);
    }
}

TEST_F(Restrizioni, AKeysNumberIsItsDefaultWhenMissingOrOutOfMeasureAndZeroWhenEmpty) {
    EXPECT_EQ(common::LeggiNumeroIni("Options", "Manca", 9), 9);
    EXPECT_EQ(common::LeggiInteroIni("Options", "Manca", 72), 72);
    // The key exists but its text is empty. That reads as 0, unlike the missing key above, which
    // gives the default.
    ScriviImpostazioni("Options", {{"Vuota", ""}});
    EXPECT_EQ(common::LeggiNumeroIni("Options", "Vuota", 9), 0);
    ScriviImpostazioni("Options", {{"Misura", "1e309"}});
    EXPECT_EQ(common::LeggiNumeroIni("Options", "Misura", 9), 9);
    EXPECT_EQ(common::LeggiInteroIni("Options", "Misura", 72, true), 72);
    // A day of the month out of measure leaves every day in, as the key's default does.
    Carica({{"DalAl", "Y"}, {"GiornoDal", "1e309"}, {"GiornoAl", std::string(309, '9')}});
    // Both bounds fall back to their defaults. The switch is on, yet no draw is excluded and the
    // restriction counts as inactive.
    EXPECT_FALSE(LeggiRestrizioniAttive().GiorniMese);
}

} // namespace

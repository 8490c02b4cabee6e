// The frequency count, its expected frequency and colour classes, the listings by
// frequency and the decina and quindicina split, on archives worked out by hand.
#include "ArchiviProva.h"
#include "RitardiProva.h"

#include "common/ArchivioLotto.h"
#include "common/TestataRapporto.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "stats/delays/Frequenze.h"
#include "vb/vb.h"

#include <initializer_list>

using prova::Estrazione;
using stats::CalcolaFrequenze;
using stats::ParametriFrequenze;

namespace {

using ritardiprova::Vuota;

// Bari, Cagliari and Nazionale on three draws; the Thursday draw has Bari alone.
std::vector<common::RecordEstrazione> ArchivioFrequenze() {
    // The list starts from Bari in slot 0 and puts Nazionale in slot 10, while Parametri numbers
    // the same wheels 1 and 11.
    auto ruote = [](prova::Ruota ba, prova::Ruota ca, prova::Ruota nz) {
        std::vector<prova::Ruota> r(11, Vuota);
        r[0] = ba;
        r[1] = ca;
        r[10] = nz;
        return r;
    };
    return {
        Estrazione("05/01/2021", ruote({1, 2, 3, 4, 5}, {1, 11, 21, 31, 41}, {1, 90, 89, 88, 87})),  // Tuesday
        Estrazione("07/01/2021", ruote({1, 6, 7, 8, 9}, Vuota, Vuota)),                             // Thursday
        Estrazione("09/01/2021", ruote({2, 1, 12, 13, 14}, {2, 22, 32, 42, 52}, {2, 3, 4, 5, 6})), // Saturday
    };
}

// Sets the flags of the chosen wheels and positions, both numbered from 1, over a period with both
// ends included. The defaults take all five positions of the three draws.
ParametriFrequenze Parametri(std::initializer_list<int> ruote, std::initializer_list<int> posizioni = {1, 2, 3, 4, 5},
                             std::int32_t inizio = 1, std::int32_t fine = 3) {
    ParametriFrequenze p;
    p.Periodo.Inizio = inizio;
    p.Periodo.Fine = fine;
    for (int w : ruote) p.Ruote[static_cast<std::size_t>(w)] = true;
    for (int q : posizioni) p.Posizioni[static_cast<std::size_t>(q)] = true;
    return p;
}

// Fixture for the counts on the archive held by the program. Lotto must run in SetUp, since Conta
// takes its draws from the program's context and not from a parameter.
class FrequenzeCalcolo : public prova::Cartella {
protected:
    void SetUp() override {
        prova::Cartella::SetUp();
        Lotto(ArchivioFrequenze());
        common::SettaRestrizioni();
    }
    // The window's way: the restrictions in force go with the parameters.
    stats::RisultatoFrequenze Conta(ParametriFrequenze p) {
        // This overwrites any filter already in p, so in these tests restrictions are set through
        // Restrizione, before Conta is called.
        p.Filtro = common::FiltroCorrente();
        return CalcolaFrequenze(common::ctx().Estrazioni.Tutti(), p);
    }
    // Writes the switch and its list, then reloads, so both are in place when the filter is
    // rebuilt.
    void Restrizione(const char* chiave, const std::string& valore, const char* interruttore) {
        common::ScriviImpostazioni("Restrizioni", {{interruttore, "Y"}});
        common::ScriviImpostazioni("Restrizioni", {{chiave, valore}});
        common::SettaRestrizioni();
    }
};

TEST_F(FrequenzeCalcolo, CountsChosenWheelsPositionsAndDraws) {
    // perRuota holds the considered draws of each wheel. Slot 0 is unused and the slots left out
    // of a list are zero, so {0, 3, 2} means three draws for Bari, two for Cagliari and none
    // elsewhere.
    struct Caso {
        const char* nome;
        ParametriFrequenze p;
        std::vector<std::pair<int, int>> frequenze; // number, frequency
        int massima, considerate;
        std::array<std::int32_t, 12> perRuota;
    } casi[] = {
        {"Bari and Cagliari, a wheel missing on Thursday",
         Parametri({1, 2}),
         {{1, 4}, {2, 3}, {3, 1}, {52, 1}, {6, 1}, {90, 0}, {10, 0}},
         4, 3, {0, 3, 2}},
        {"first position only", Parametri({1, 2}, {1}), {{1, 3}, {2, 2}, {3, 0}, {11, 0}}, 3, 3, {0, 3, 2}},
        {"second and fifth positions", Parametri({1}, {2, 5}), {{1, 1}, {2, 1}, {5, 1}, {6, 1}, {9, 1}, {14, 1}, {3, 0}}, 1, 3,
         {0, 3}},
        {"Nazionale alone: its missing draw is not considered",
         Parametri({11}),
         {{1, 1}, {90, 1}, {2, 1}, {6, 1}},
         1, 2, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2}},
        {"a period inside the archive", Parametri({1, 2}, {1, 2, 3, 4, 5}, 2, 2), {{1, 1}, {2, 0}, {6, 1}}, 1, 1,
         {0, 1}},
        {"a period past the archive's end is cut to it", Parametri({1}, {1, 2, 3, 4, 5}, 3, 40), {{2, 1}, {1, 1}}, 1,
         1, {0, 1}},
        {"Cagliari on Thursday alone: nothing considered", Parametri({2}, {1, 2, 3, 4, 5}, 2, 2), {{1, 0}}, 0, 0, {}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const auto r = Conta(c.p);
        // Without Top15, row 0 sums the chosen wheels. In the first case number 1 is out three
        // times on Bari and once on Cagliari, which makes 4.
        for (auto [n, f] : c.frequenze) EXPECT_EQ(r.Frequenze[0][static_cast<std::size_t>(n)], f) << n;
        EXPECT_EQ(r.FrequenzaMassima, c.massima);
        // A draw is considered when at least one chosen wheel has numbers. Thursday counts for
        // Bari and Cagliari together, but not for Cagliari or Nazionale alone.
        EXPECT_EQ(r.EstrazioniConsiderate, c.considerate);
        EXPECT_EQ(r.EstrazioniRuota, c.perRuota);
    }
}

TEST_F(FrequenzeCalcolo, RejectedDrawsAreSkippedWhileExcludedNumbersStillCount) {
    // The string has one letter per weekday starting from Sunday, so the N in fifth place is
    // Thursday.
    Restrizione("Giorni", "YYYYNYY", "Giorno"); // no Thursdays
    Restrizione("Numeri", "0" + std::string(89, '1'), "Numero");
    const auto r = Conta(Parametri({1, 2}));
    // The four outings of 1 lose Thursday's and become 3, although 1 is itself excluded: the
    // number filter does not touch the count.
    EXPECT_EQ(r.Frequenze[0][1], 3);
    EXPECT_EQ(r.Frequenze[0][6], 0);
    EXPECT_EQ(r.EstrazioniConsiderate, 2);
    EXPECT_EQ(r.EstrazioniRuota[1], 2);
    // Only the listing leaves the excluded number out.
    const auto numeri = stats::NumeriPerFrequenza(r.Frequenze[0], common::FiltroCorrente(), true);
    // Numbers that did not come out are listed too, so 90 less the excluded one leaves 89.
    ASSERT_EQ(numeri.size(), 89u);
    EXPECT_EQ(numeri.front(), 2);
    EXPECT_EQ(stats::NumeriConsentitiInOrdine(common::FiltroCorrente()).front(), 2);
}

// The restrictions reach the count through its parameters alone: no settings are read
// here, so a count that went back to the program's own would see none and fail.
TEST(FrequenzeFiltro, TheRestrictionsComeWithTheParameters) {
    common::Filtro filtro;
    filtro.Estrazioni.Attivo = true;
    // All weekdays and all days of the months are allowed first, so that Thursday is the single
    // reason a draw can be rejected.
    filtro.Estrazioni.Giorno.fill(true);
    // The weekdays are indexed by the character of their digit, not by the digit: '5' is a
    // different slot from 5.
    filtro.Estrazioni.Giorno['5'] = false; // no Thursdays
    for (auto& mese : filtro.Estrazioni.GiornoMese) mese.fill(true);
    filtro.Numeri[1] = false;
    ParametriFrequenze p = Parametri({1, 2});
    p.Filtro = filtro;
    // The archive is passed directly too, so neither the draws nor the filter come from the
    // program's context.
    const auto r = CalcolaFrequenze(ArchivioFrequenze(), p);
    EXPECT_EQ(r.Frequenze[0][6], 0) << "Thursday's numbers";
    EXPECT_EQ(r.Frequenze[0][1], 3) << "an excluded number still counts";
    EXPECT_EQ(r.EstrazioniConsiderate, 2);
    EXPECT_EQ(stats::NumeriConsentitiInOrdine(filtro).front(), 2);
    EXPECT_EQ(stats::NumeriPerFrequenza(r.Frequenze[0], filtro, true).size(), 89u);
}

TEST_F(FrequenzeCalcolo, TopFifteenCountsBariToVeneziaWhateverTheWheels) {
    auto p = Parametri({11});
    // With Top15 the rows change meaning: row 0 is Bari and row 1 is Cagliari, no longer a sum of
    // the chosen wheels. Here Nazionale is the wheel chosen, and the count ignores that choice.
    p.Top15 = true;
    const auto r = Conta(p);
    EXPECT_EQ(r.Frequenze[0][1], 3); // Bari
    EXPECT_EQ(r.Frequenze[0][2], 2);
    EXPECT_EQ(r.Frequenze[1][1], 1); // Cagliari
    EXPECT_EQ(r.Frequenze[1][52], 1);
    for (const auto& ruota : r.Frequenze) EXPECT_EQ(ruota[90], 0) << "Nazionale is never part of it";
    // The greatest frequency is taken within a single wheel: 1 on Bari gives 3, and its outing on
    // Cagliari is not added.
    EXPECT_EQ(r.FrequenzaMassima, 3);

    // Most frequent first; least frequent first starts with the numbers never out.
    const auto piu = stats::NumeriPerFrequenza(r.Frequenze[0], common::FiltroCorrente(), true, 15);
    // Numbers of equal frequency go in ascending order. Twelve numbers came out on Bari, so the
    // last three of the fifteen places go to 10, 11 and 15, which have frequency 0.
    EXPECT_EQ(piu, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 14, 10, 11, 15}));
    const auto meno = stats::NumeriPerFrequenza(r.Frequenze[0], common::FiltroCorrente(), false, 15);
    // Ties stay ascending in this direction too. More than fifteen numbers have frequency 0, so
    // the list is cut before any number that came out.
    EXPECT_EQ(meno, (std::vector<int>{10, 11, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27}));
}

// The mean draws per wheel are rounded to a whole number first, then divided by 18 and multiplied
// by the wheels and by a fifth for each position. Draws of 3 and 2 average 2.5, which goes to 2
// and gives 2 / 18 * 2. Rounding at the end would give another result.
TEST(FrequenzeMedia, AverageDrawsPerWheelRoundHalfToEven) {
    struct Caso {
        std::array<std::int32_t, 12> perRuota;
        int ruote, posizioni;
        double attesa;
    } casi[] = {
        {{0, 1800, 1800, 1800, 1800, 1800, 1800, 1800, 1800, 1800, 1800}, 10, 5, 1000.0},
        {{0, 3, 2}, 2, 5, 2.0 / 18 * 2},         // 2.5 goes to 2
        {{0, 4, 3}, 2, 5, 4.0 / 18 * 2},         // 3.5 goes to 4
        {{0, 90}, 1, 1, 90.0 / 18 * 1 * 0.2},    // one position
        {{}, 1, 5, 0.0},
    };
    for (const Caso& c : casi) {
        stats::RisultatoFrequenze r;
        // The draws per wheel are the one field filled in, so the mean cannot depend on the
        // frequencies counted.
        r.EstrazioniRuota = c.perRuota;
        EXPECT_DOUBLE_EQ(stats::SortitaMedia(r, c.ruote, c.posizioni), c.attesa);
    }
}

// The class comes from the percentage deviation from the mean and runs from 0, far above, to 12,
// far below, with 6 in the middle. The limits mirror each other at 1, 4, 8, 14, 20 and 30 per
// cent: 104 against 100 is +4 and gives 4, 96 is -4 and gives 8. A limit belongs to the class
// further from the mean. A mean of zero gives class 0.
TEST(FrequenzeMedia, ColourClassOfTheDeviationFromTheMean) {
    struct Caso {
        std::int32_t frequenza;
        double media;
        int classe;
    } casi[] = {
        {1300, 1000, 0},   {700, 1000, 12},   {1000, 1000, 6},   {5, 0, 0},        {0, 100, 12},
        {70, 100, 12},     {71, 100, 11},     {80, 100, 11},     {81, 100, 10},    {86, 100, 10},
        {87, 100, 9},      {92, 100, 9},      {93, 100, 8},      {96, 100, 8},     {97, 100, 7},
        {99, 100, 7},      {100, 100, 6},     {101, 100, 5},     {104, 100, 4},    {108, 100, 3},
        {114, 100, 2},     {119, 100, 2},     {120, 100, 1},     {129, 100, 1},    {130, 100, 0},
        {2200, 100, 0},    // beyond the last range
        {1400001, 2e6, 11}, // -29.99995, between two ranges: the one nearer the mean
        {2019999, 2e6, 6},  // 0.99995
        {2079999, 2e6, 5},  // 3.99995
        {1980001, 2e6, 6},  // -0.99995
    };
    for (const Caso& c : casi) EXPECT_EQ(stats::ClasseColore(c.frequenza, c.media), c.classe) << c.frequenza << " " << c.media;
    EXPECT_EQ(stats::ColoreClasse(0), 1179783u);
    EXPECT_EQ(stats::ColoreClasse(6), 12105912u);
    EXPECT_EQ(stats::ColoreClasse(12), 8847400u);
}

TEST(FrequenzeSuddivisione, GroupsTheNumbersOutWithTheirTotals) {
    // The table is indexed by the number itself, so slot 0 is not a number, and the slots not set
    // below count as never out.
    stats::TabellaNumeri f{};
    f[3] = 2;
    f[7] = 1;
    f[15] = 4;
    f[16] = 1;
    f[90] = 12345;
    const auto decine = stats::SuddivisioneDecine(f, false);
    // There are nine groups labelled from 0, and 90 falls in the last one, labelled 8, rather than
    // in a tenth.
    ASSERT_EQ(decine.size(), 9u);
    EXPECT_EQ(decine[0].Etichetta, "    0");
    // The total adds the frequencies, 2 + 1 = 3, not how many numbers are listed.
    EXPECT_EQ(decine[0].Totale, "   3");
    EXPECT_EQ(decine[0].Numeri, " 3. 7.");
    EXPECT_EQ(decine[1].Numeri, "15.16.");
    // A group with no numbers out keeps its row, so a group's position in the list does not depend
    // on the data.
    EXPECT_EQ(decine[2].Totale, "   0");
    EXPECT_EQ(decine[2].Numeri, "");
    EXPECT_EQ(decine[8].Etichetta, "    8");
    EXPECT_EQ(decine[8].Totale, "12345"); // wider than its field, never cut
    // The second argument adds the frequency in brackets after each number.
    EXPECT_EQ(stats::SuddivisioneDecine(f, true)[0].Numeri, " 3 (2). 7 (1).");

    // Here the labels start from 1, unlike the decades. 15 closes the first group and 16 opens the
    // second, so the first total is 2 + 1 + 4 = 7.
    const auto quindicine = stats::SuddivisioneQuindicine(f, false);
    ASSERT_EQ(quindicine.size(), 6u);
    EXPECT_EQ(quindicine[0].Etichetta, "    1");
    EXPECT_EQ(quindicine[0].Numeri, " 3. 7.15.");
    EXPECT_EQ(quindicine[0].Totale, "   7");
    EXPECT_EQ(quindicine[1].Numeri, "16.");
    EXPECT_EQ(quindicine[5].Etichetta, "    6");
}

// The margin is half of what is left of 80 columns, with halves going to the even number: 45
// characters leave 35, and 17.5 becomes 18, while 47 leave 33, and 16.5 becomes 16. A text wider
// than the page gets no margin.
TEST(FrequenzeRapporto, TextsCentreOverEightyColumnsHalvesToEven) {
    struct Caso {
        std::string testo;
        int rientro;
    } casi[] = {
        {std::string(45, 'x'), 18}, {std::string(47, 'x'), 16}, {std::string(44, 'x'), 18},
        {"", 40},                   {std::string(80, 'x'), 0},  {std::string(81, 'x'), 0},
        {"\xC3\xA8" + std::string(44, 'x'), 18}, // an accented letter is one column
    };
    for (const Caso& c : casi) EXPECT_EQ(vb::RientroCentrato(c.testo), c.rientro) << c.testo.size();
    // An empty title line is still centred, so it comes out as its 40 column margin and not as an
    // empty string.
    EXPECT_EQ(common::TestataRapporto({{"T"}, {"", "", ""}})[5], std::string(40, ' '));
    // A line break at the end of the text yields one more, empty line.
    EXPECT_EQ(common::RigheDiTesto("a\r\nb\r\n"), (std::vector<std::string>{"a", "b", ""}));
}

} // namespace

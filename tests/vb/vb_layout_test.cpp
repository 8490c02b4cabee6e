/*
 * Pins the helpers that lay out and word Italian report lines: right alignment, centring,
 * character counts, articles before numbers, singular and plural, and the degree sign. Widths are
 * counted in characters while the strings hold UTF-8 bytes, so accented rows would fail if a
 * helper counted bytes. The wording tests run from small rules to whole report lines, where the
 * degree sign and the singular are expected together. Some literals hold accented letters
 * directly, so this source must stay saved as UTF-8.
 */
#include "vb/vb.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(VbADestra, Table) {
    struct Case {
        std::string text;
        // A minimum, not a limit: a longer text pushes the columns after it to the right.
        std::size_t width;
        std::string expected;
    } cases[] = {
        {"7", 3, "  7"},
        {"", 3, "   "},
        {"123", 3, "123"},      // exact width: nothing added
        {"12345", 3, "12345"},  // longer: kept whole, never cut
        {"", 0, ""},
        {"citt\xC3\xA0", 6, " citt\xC3\xA0"}, // an accented letter is one column
    };
    for (const auto& c : cases) EXPECT_EQ(vb::ADestra(c.text, c.width), c.expected) << '"' << c.text << "\" " << c.width;
    // The minus sign takes a column of its own: "-12" fills three of the five, leaving two spaces.
    EXPECT_EQ(vb::ADestra(-12, 5), "  -12");
    EXPECT_EQ(vb::ADestra(123456, 2), "123456");
}

TEST(VbLen, CountsCharactersNotBytes) {
    EXPECT_EQ(vb::Len(""), 0u);
    EXPECT_EQ(vb::Len("Pag. 1"), 6u);
    EXPECT_EQ(vb::Len("\xE2\x82\xAC 5"), 3u);         // "€ 5": the euro sign is three bytes
    EXPECT_EQ(vb::Len("gioved\xC3\xAC"), 7u);          // "giovedì"
    // Ten characters in fourteen bytes: the degree sign takes two and the last character four.
    EXPECT_EQ(vb::Len("1\xC2\xB0 colpo \xF0\x9F\x8E\xB2"), 10u); // a four-byte character is one too
}

// The indent is half of what the text leaves of an 80-column line, rounded half to even: three
// characters leave 77, and 38.5 gives 38.
TEST(VbCentrato, Table) {
    struct Case {
        // In the last row the literal is split because a hex escape runs on through hex digits,
        // and "ab" would be read as part of it.
        std::string text;
        int rientro;
    } cases[] = {
        {"", 40},
        {"x", 40},                  // 39.5: the half goes to the even 40
        {"abc", 38},                // 38.5 -> 38
        {"abcd", 38},
        {std::string(79, 'x'), 0},  // 0.5 -> 0
        {std::string(80, 'x'), 0},  // exact width
        {std::string(95, 'x'), 0},  // longer: never a negative indent
        {"\xC3\xA8" "ab", 38},      // three characters, four bytes
    };
    for (const auto& c : cases) {
        EXPECT_EQ(vb::RientroCentrato(c.text), c.rientro) << c.text.size() << " bytes";
        // Only the left side is padded. The cast needs an indent of zero or more, since a negative
        // one would turn into a huge length.
        EXPECT_EQ(vb::Centrato(c.text), std::string(static_cast<std::size_t>(c.rientro), ' ') + c.text);
    }
}

} // namespace

// Among these rows 1, 8, 11 and the eighties elide, while 18 and 90 do not, so testing the first
// digit alone is not enough. Elision also changes the article itself: "il" becomes "l'", "del"
// becomes "dell'".
TEST(VbConArticolo, ElidedBeforeTheNumbersReadWithAVowel) {
    const struct {
        const char* articolo;
        long long numero;
        const char* atteso;
    } casi[] = {
        {"del", 8, "dell'8"}, {"del", 1, "dell'1"},   {"del", 11, "dell'11"}, {"del", 80, "dell'80"},
        {"del", 89, "dell'89"}, {"del", 90, "del 90"}, {"del", 18, "del 18"},  {"del", 7, "del 7"},
        {"il", 8, "l'8"},      {"il", 5, "il 5"},     {"al", 83, "all'83"},   {"dal", 11, "dall'11"},
        {"nel", 81, "nell'81"}, {"il", 0, "il 0"},
    };
    for (const auto& c : casi) EXPECT_EQ(vb::ConArticolo(c.articolo, c.numero), c.atteso) << c.articolo << " " << c.numero;
}

TEST(VbQuanti, TheNounAgreesWithTheCount) {
    EXPECT_EQ(vb::Quanti(1, "ciclo", "cicli"), "1 ciclo");
    // Zero takes the plural; 1 alone takes the singular.
    EXPECT_EQ(vb::Quanti(0, "ciclo", "cicli"), "0 cicli");
    EXPECT_EQ(vb::Quanti(12, "estrazione", "estrazioni"), "12 estrazioni");
}

TEST(VbOrdinaliConGrado, OnlyTheApostropheAfterANumberBecomesTheDegreeSign) {
    // The apostrophe must follow a digit and not be followed by one: "dell'8" fails the first
    // condition, "12'30" the second. The pairs are read in both directions below, so a new row
    // must also convert back to its own input.
    const std::pair<const char*, const char*> casi[] = {
        {"1' C", "1° C"},       {"101' C", "101° C"}, {"dal 1' al 9' colpo", "dal 1° al 9° colpo"},
        {"dell'8", "dell'8"},   {"E' vero", "E' vero"}, {"12'30", "12'30"},
        {"", ""},               {"'", "'"},
    };
    for (const auto& [testo, atteso] : casi) EXPECT_EQ(vb::OrdinaliConGrado(testo), atteso) << testo;
    for (const auto& [testo, atteso] : casi) EXPECT_EQ(vb::OrdinaliConApostrofo(atteso), testo) << atteso;
    // A degree sign with no digit before it is left alone.
    EXPECT_EQ(vb::OrdinaliConApostrofo("temperatura °C"), "temperatura °C");
}

TEST(VbUnoAlSingolare, OnlyACountOfOneBeforeAKnownPluralTurnsSingular) {
    // The adjective or participle after the noun changes too, even a few words on, as in
    // "suddiviso". The 1 must be the whole number, which excludes 11, 21 and 2,1, and the plural
    // must be a whole word: "ambità" starts with "ambi" but goes on with a letter outside ASCII.
    // Two spaces before the noun also stop the change.
    const std::pair<const char*, const char*> casi[] = {
        {"1 ambi singoli", "1 ambo singolo"},
        {"1 sestine - 1 cinquine", "1 sestina - 1 cinquina"},
        {"1 ambi in gioco suddivisi in :", "1 ambo in gioco suddiviso in :"},
        {"1 schede da compilare", "1 scheda da compilare"},
        {" 72 su BA in  1' pos. per   1 colpi (Rc", " 72 su BA in  1' pos. per   1 colpo (Rc"},
        {"1 Ambi", "1 Ambo"},
        {"1 Estratti semplici", "1 Estratto semplice"},
        {"11 ambi singoli", "11 ambi singoli"},
        {"21 colpi", "21 colpi"},
        {"2,1 colpi", "2,1 colpi"},
        {"1 ambità", "1 ambità"},
        {"1  colpi", "1  colpi"},
        {"6 quartine - 6 terzine", "6 quartine - 6 terzine"},
        {"", ""},
        {"1", "1"},
    };
    for (const auto& [testo, atteso] : casi) EXPECT_EQ(vb::UnoAlSingolare(testo), atteso) << testo;
}

// The lines of the cyclometry and sum reports as their windows show them.
TEST(VbComeSulloSchermo, AReportLineTakesTheDegreeSignAndTheSingularOfOne) {
    // Each expected line has as many characters as its input, so padded columns stay aligned after
    // the change.
    const std::pair<const char*, const char*> casi[] = {
        {"Controllo degli esiti dal 1' al 9' colpo successivo", "Controllo degli esiti dal 1° al 9° colpo successivo"},
        {"    1 ambate,     1 ambi secchi,     1 ambi,    1 terni,   1 quaterne",
         "    1 ambata,     1 ambo secco,     1 ambo,    1 terno,   1 quaterna"},
        {"Gen 2023:  1 Casi utili. ", "Gen 2023:  1 Caso utile. "},
        {" Totale periodo :     1 casi utili e     1 casi positivi", " Totale periodo :     1 caso utile e     1 caso positivo"},
        {"1' estratto su BA", "1° estratto su BA"},
        {"nei  1 colpi successivi", "nei  1 colpo successivo"},
        {"   12 ambi secchi, 10 terni", "   12 ambi secchi, 10 terni"},
        {"4' su RO x 46", "4° su RO x 46"},
    };
    for (const auto& [testo, atteso] : casi) EXPECT_EQ(vb::ComeSulloSchermo(testo), atteso) << testo;
}

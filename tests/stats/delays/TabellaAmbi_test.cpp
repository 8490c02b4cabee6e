// The installed ambi table: its sections as the families read them, and the refusal of a
// file that is short or holds what no ambo can be.
#include "ArchiviProva.h"

#include "quintara-demo/demo_folder.h"
#include "stats/delays/TabellaAmbi.h"

#include <sstream>

using stats::AmboTabella;
using stats::SezioneAmbi;
using stats::TabellaAmbi;

namespace {

// getline yields no extra empty element after the final line feed, so the size is the true number
// of lines. Cutting at the first carriage return makes both kinds of line ending give the same
// text.
std::vector<std::string> Righe(const std::string& testo) {
    std::vector<std::string> righe;
    std::istringstream in(testo);
    for (std::string r; std::getline(in, r);) righe.push_back(r.substr(0, r.find('\r')));
    return righe;
}

// The ending goes after the last line too, so Righe applied to the result finds the same number of
// lines.
std::string Testo(const std::vector<std::string>& righe, const char* fine = "\r\n") {
    std::string t;
    for (const auto& r : righe) t += r + fine;
    return t;
}

// The shipped table with line n (from 1) replaced.
std::string ConRiga(int n, const std::string& testo) {
    auto righe = Righe(demo::MakeAmbiTable());
    // n has to lie within the table, because the index n - 1 is used unchecked.
    righe[static_cast<std::size_t>(n - 1)] = testo;
    return Testo(righe);
}

} // namespace

TEST(AmbiTabella, SectionsOfTheShippedTableStartAfterTheirSkippedLines) {
    const auto t = TabellaAmbi::Leggi(demo::MakeAmbiTable());
    ASSERT_TRUE(t);
    const struct {
        SezioneAmbi sezione;
        std::size_t ambi;
        AmboTabella primo, ultimo;
    } casi[] = {
        {SezioneAmbi::Vertibili, 28, {12, 21}, {78, 87}},
        {SezioneAmbi::Simmetrici, 45, {1, 46}, {45, 90}},
        {SezioneAmbi::Complementari, 44, {1, 89}, {44, 46}}, // lines 150-151 and 236-237
        {SezioneAmbi::Distanza45, 45, {1, 46}, {45, 90}},
    };
    for (const auto& c : casi) {
        const auto& s = t->Sezione(c.sezione);
        // An empty section must stop the test here, before front() and back() read from it.
        ASSERT_EQ(s.size(), c.ambi) << stats::Descrizione(c.sezione).Nome;
        EXPECT_EQ(s.front(), c.primo);
        EXPECT_EQ(s.back(), c.ultimo);
        for (const auto& a : s) EXPECT_LT(a.Primo, a.Secondo);
    }
    // Vertibili: the same two digits 1..8 swapped.
    for (const auto& a : t->Sezione(SezioneAmbi::Vertibili)) EXPECT_EQ(a.Secondo, a.Primo % 10 * 10 + a.Primo / 10);

    // Lines past 328, bare line feeds and blanks around a number read the same.
    auto righe = Righe(demo::MakeAmbiTable());
    righe[1] = "  12 ";
    righe.push_back("anything");
    righe.push_back("0");
    const auto lunga = TabellaAmbi::Leggi(Testo(righe, "\n"));
    ASSERT_TRUE(lunga);
    for (int s = 1; s <= 4; ++s)
        EXPECT_EQ(lunga->Sezione(SezioneAmbi(s)), t->Sezione(SezioneAmbi(s))) << s;
}

TEST(AmbiTabella, RefusesShortFilesBadNumbersAndLargerFirst) {
    auto corta = Righe(demo::MakeAmbiTable());
    corta.pop_back();
    // A bad number is reported with its own line, a wrongly ordered pair with both of its lines.
    // Several cases sit on the edges of sections: 59, 150 and 239 open one, 237 and 328 close one.
    const struct {
        const char* caso;
        std::string testo;
        std::string errore;
    } casi[] = {
        {"empty", "", "0 righe invece di 328"},
        {"327 lines", Testo(corta), "327 righe invece di 328"},
        {"0", ConRiga(150, "0"), "riga 150"},
        {"91", ConRiga(151, "91"), "riga 151"},
        {"a word", ConRiga(2, "dodici"), "riga 2"},
        {"two numbers", ConRiga(328, "45 90"), "riga 328"},
        {"a decimal", ConRiga(59, "1.5"), "riga 59"},
        {"an empty line", ConRiga(239, ""), "riga 239"},
        {"larger first", ConRiga(3, "9"), "righe 2-3"}, // 12 then 9
        {"equal numbers", ConRiga(237, "44"), "righe 236-237"},
    };
    for (const auto& c : casi) {
        // Declared inside the loop so that a message left by one case cannot satisfy the next.
        std::string errore;
        EXPECT_FALSE(TabellaAmbi::Leggi(c.testo, &errore)) << c.caso;
        EXPECT_EQ(errore, c.errore) << c.caso;
    }
    // Title and separators are free text.
    EXPECT_TRUE(TabellaAmbi::Leggi(ConRiga(58, "12")));
}

class AmbiTabellaInstallata : public prova::Cartella {};

// The steps build on each other: no file, then a good one, then a damaged one over it, with the
// messages adding up along the way.
TEST_F(AmbiTabellaInstallata, ReadOnceAndRefusedWithAMessageWhenMissingOrDamaged) {
    const auto file = dir / "Dati" / "Datiambi.dat";
    const std::string messaggio = common::PercorsoFile(stats::FileTabellaAmbi).string() + " corrotto o mancante !";
    EXPECT_EQ(stats::TabellaAmbiInstallata(), nullptr);
    EXPECT_EQ(Messaggi(), std::vector<std::string>{messaggio});
    EXPECT_EQ(platform.EventsOf("MsgBox")[0].args[2], "Errore");

    std::filesystem::create_directories(file.parent_path());
    testsupport::WriteFile(file, demo::MakeAmbiTable());
    // The failed read above is not remembered: once the file exists, the same call finds it.
    const auto* t = stats::TabellaAmbiInstallata();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(stats::TabellaAmbiInstallata(), t); // kept, not read again
    EXPECT_EQ(t->Sezione(SezioneAmbi::Simmetrici).size(), 45u);

    // A damaged copy put in its place is refused.
    testsupport::WriteFile(file, ConRiga(100, "100"));
    // Holding a good table does not hide the change on disk: the replaced file is noticed without
    // asking for a new read.
    EXPECT_EQ(stats::TabellaAmbiInstallata(), nullptr);
    EXPECT_EQ(stats::TabellaAmbiInstallata(true), nullptr);
    // Three refusals but two messages: one for the missing file and one for the damaged one, so
    // the call with true returned null silently.
    EXPECT_EQ(Messaggi(), (std::vector<std::string>{messaggio, messaggio}));
}

// The SuperEnalotto board: the record of one draw worked by hand and against the routine
// written the long way (every draw compared with every earlier row) on random archives; the
// store read back byte by byte after an extension, a rebuild, a stop, a draw of too many rows
// and a crash at every step of its write; the board's rows and the historical maxima.
#include "ArchiviProva.h"
#include "TabelloneSuperProva.h"
#include "common/Giornale.h"
#include "stats/tables/MassimiStorici.h"
#include "stats/tables/StampaTabellone.h"
#include "stats/tables/StoreTabellone.h"
#include "stats/tables/TabelloneSuper.h"
#include "support/testsupport.h"
#include "vb/vb.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using common::RecordSuperEnalotto;
using stats::EsitoStore;
using testsupport::ReadFile;

// The date is the same for each draw unless a test overwrites it. A 0 among the numbers stands for
// a missing one.
RecordSuperEnalotto SE(std::array<int, 6> n) { return prova::Super("01/01/2000", n); }

// Draws 1..228 the same six numbers, 229 strikes 1 and 2 of 228, 230 misses a number (and
// would strike 1 if it counted), 231 strikes 3 of 228.
std::vector<RecordSuperEnalotto> SuperAMano() {
    // Each of draws 1 to 227 is struck whole by the equal draw after it, so of this block only 228
    // can still have numbers waiting.
    std::vector<RecordSuperEnalotto> a(228, SE({1, 2, 3, 4, 5, 6}));
    a.push_back(SE({1, 2, 13, 14, 15, 16}));
    a.push_back(SE({1, 0, 40, 41, 42, 43}));
    a.push_back(SE({3, 20, 21, 22, 23, 24}));
    // Indices 227, 228 and 230 are draws 228, 229 and 231, the three that have a row in the table
    // of draw 231.
    std::copy_n("03052008", 8, a[227].Data);
    std::copy_n("06052008", 8, a[228].Data);
    std::copy_n("10052008", 8, a[230].Data);
    return a;
}

// Random draws of six numbers out of the first quanti (so they come out again often), some
// with a missing number.
std::vector<RecordSuperEnalotto> SuperCasuale(int draws, int quanti, unsigned seme) {
    std::mt19937 g(seme);
    std::vector<RecordSuperEnalotto> a;
    for (int d = 0; d < draws; ++d) {
        std::array<int, 6> n{};
        // The numbers are drawn one by one with no check for repeats, so a draw may hold the same
        // number twice. About one draw in forty then has a number set to 0.
        for (auto& x : n) x = std::uniform_int_distribution<int>(1, quanti)(g);
        if (g() % 40 == 0) n[g() % 6] = 0;
        a.push_back(SE(n));
    }
    return a;
}

// Takes both record types, the 660 bytes of a table record and the 6 of a level record, so that
// either can be compared with file text or appended to it.
std::string BytesSuper(const auto& r) { return std::string(reinterpret_cast<const char*>(r.data()), r.size()); }

TEST(TabelloneSuper, RecordWorkedByHand) {
    const auto a = SuperAMano();
    const stats::UsciteSuper u(a);
    stats::RecordTabelloneSuper r;
    stats::RecordLivelliSuper l;
    ASSERT_TRUE(stats::CalcolaRigaTabelloneSuper(u, 231, r, l));
    // An entry is eleven bytes: RC, RLS, the level as a digit character, six numbers with 0 for a
    // struck one, then the draw's index split by 100, so 228 is 2, 28. Row 228 has RC 2 from draws
    // 229 and 231, and RLS 0 because 231 struck its 3.
    const std::vector<std::uint8_t> attese{
        2, 0, '3', 0, 0,  0,  4,  5,  6,  2, 28,  // 228: 1, 2 then 3 struck
        1, 1, '6', 1, 2,  13, 14, 15, 16, 2, 29,  // 229: the missing draw counts for nothing
        0, 0, '6', 3, 20, 21, 22, 23, 24, 2, 31}; // the draw itself
    EXPECT_TRUE(std::equal(attese.begin(), attese.end(), r.begin()));
    // Three entries take 3 * 11 = 33 bytes; the rest of the record must be zero.
    EXPECT_TRUE(std::all_of(r.begin() + 33, r.end(), [](std::uint8_t b) { return b == 0; }));
    // Rows counted by level, level 1 first: one row of three numbers and two rows of six.
    EXPECT_EQ(l, (stats::RecordLivelliSuper{0, 0, 1, 0, 0, 2}));
    // Before draw 230 there aren't enough draws to look back on. The call still succeeds, but
    // gives a zero table record and level counts of 255, which sets a draw without a table apart
    // from a count of 0.
    for (std::int32_t n : {1, 2, 229}) {
        ASSERT_TRUE(stats::CalcolaRigaTabelloneSuper(u, n, r, l));
        EXPECT_TRUE(std::all_of(r.begin(), r.end(), [](std::uint8_t b) { return b == 0; })) << n;
        EXPECT_EQ(l, (stats::RecordLivelliSuper{255, 255, 255, 255, 255, 255})) << n;
    }
    ASSERT_TRUE(stats::CalcolaRigaTabelloneSuper(u, 230, r, l)) << "a missing number in the draw itself";
    // The first entry is draw 228's: RC 1 because 229 is the one later draw that counts, and level
    // 4 with 3, 4, 5 and 6 left. Draw 230 has no row of its own.
    EXPECT_EQ(r[0], 1);
    EXPECT_EQ(r[2], '4');
    EXPECT_EQ(l, (stats::RecordLivelliSuper{0, 0, 0, 1, 0, 1}));
}

TEST(TabelloneSuper, IndexBytesBeyondFourDigits) {
    EXPECT_EQ(stats::BytesEstrazioneSuper(8175), (std::array<std::uint8_t, 2>{81, 75})) << "as four digits";
    EXPECT_EQ(stats::BytesEstrazioneSuper(230), (std::array<std::uint8_t, 2>{2, 30}));
    // The first byte may go past 99, as 12345 is 123, 45. 25599 is the largest index the two bytes
    // can hold, as 255, 99.
    for (std::int32_t i : {9999, 10000, 12345, 25599}) {
        const auto b = stats::BytesEstrazioneSuper(i);
        EXPECT_EQ(stats::IndiceDaBytesSuper(b[0], b[1]), i);
    }
    EXPECT_EQ(stats::BytesEstrazioneSuper(12345), (std::array<std::uint8_t, 2>{123, 45}));
}

TEST(TabelloneSuper, EqualsTheLongWayOnRandomArchives) {
    // Pairs of highest number and seed. With 12 numbers the rows are struck out quickly; with 90
    // they wait longer and the records are fuller.
    for (const auto& [quanti, seme] : std::vector<std::pair<int, unsigned>>{{12, 1}, {30, 2}, {90, 3}, {90, 4}}) {
        const auto a = SuperCasuale(300, quanti, seme);
        const stats::UsciteSuper u(a);
        // Starts at 225 to take in both sides of draw 230, the first one with a table.
        for (std::int32_t n = 225; n <= 300; ++n) {
            stats::RecordTabelloneSuper r, atteso;
            stats::RecordLivelliSuper l, livelli;
            // Filled with 7 so that a byte the routine fails to write shows up in the comparison.
            r.fill(7);
            l.fill(7);
            const bool ok = prova::RecordSuperLetterale(a, n, atteso, livelli);
            ASSERT_EQ(stats::CalcolaRigaTabelloneSuper(u, n, r, l), ok) << quanti << " " << n;
            // When both routines refuse the draw, what they leave in the records is not compared.
            if (!ok) continue;
            ASSERT_EQ(BytesSuper(r), BytesSuper(atteso)) << quanti << " " << n;
            ASSERT_EQ(l, livelli) << quanti << " " << n;
        }
    }
}

// Draws whose sixth number is new in each of the last ones: every such draw keeps a number
// waiting, so past sixty of them the record can't hold the rows.
std::vector<RecordSuperEnalotto> SuperTroppeRighe() {
    std::vector<RecordSuperEnalotto> a;
    // The sixth number runs from 6 to 25 in a cycle of twenty, so at draw 250 twenty rows still
    // wait. The next fifty draws add a row each, with numbers 30 to 79 that don't come back: draw
    // 290 has 60 rows and 291 would need 61.
    for (int d = 1; d <= 250; ++d) a.push_back(SE({1, 2, 3, 4, 5, 6 + d % 20}));
    for (int k = 0; k < 50; ++k) a.push_back(SE({1, 2, 3, 4, 5, 30 + k}));
    return a;
}

TEST(TabelloneSuper, MoreRowsThanTheRecordHoldsIsRefused) {
    const auto a = SuperTroppeRighe();
    const stats::UsciteSuper u(a);
    stats::RecordTabelloneSuper r, atteso;
    stats::RecordLivelliSuper l, livelli;
    std::int32_t primo = 0;
    for (std::int32_t n = 230; n <= 300 && primo == 0; ++n)
        if (!prova::RecordSuperLetterale(a, n, atteso, livelli)) primo = n;
    // If the loop finds nothing primo stays 0 and the test ends here. Being above 230 also means
    // that primo - 1 is still a draw with a table.
    ASSERT_GT(primo, 230);
    EXPECT_FALSE(stats::CalcolaRigaTabelloneSuper(u, primo, r, l));
    // The draw just before has exactly sixty rows and must still be accepted: the record is full,
    // not overfull.
    EXPECT_TRUE(stats::CalcolaRigaTabelloneSuper(u, primo - 1, r, l));
}

// The expected bytes come from the long-way routine, so these tests check the values and their
// layout in the files together. Attesi also fails if a draw it is asked for has more than sixty
// rows.
class StoreTabelloneSuper : public ::testing::Test {
protected:
    testsupport::TempDir dir;
    std::vector<RecordSuperEnalotto> archivio = SuperCasuale(300, 40, 9);
    stats::FileTabellone file = stats::PercorsiTabelloneSuper(dir / "Tabelle");
    // The stores lie in the program folder, which makes their folder.
    void SetUp() override { common::ctx().PercorsoApp = dir.path(); }
    void TearDown() override {
        // The step hook is set for the process, not for one test, so the stop used by the crash
        // test must be taken off before the next test writes.
        common::ImpostaPassoScrittura(nullptr);
        common::ResetContext();
    }
    std::pair<std::string, std::string> Attesi(std::int32_t fino) const {
        std::string tab, liv;
        for (std::int32_t n = 1; n <= fino; ++n) {
            stats::RecordTabelloneSuper r;
            stats::RecordLivelliSuper l;
            EXPECT_TRUE(prova::RecordSuperLetterale(archivio, n, r, l));
            tab += BytesSuper(r);
            liv += BytesSuper(l);
        }
        return {tab, liv};
    }
    void AttesoFino(std::int32_t fino) const {
        const auto [tab, liv] = Attesi(fino);
        EXPECT_EQ(ReadFile(file.Tabella).size(), tab.size());
        EXPECT_TRUE(ReadFile(file.Tabella) == tab) << "table file differs";
        EXPECT_TRUE(ReadFile(file.Livelli) == liv) << "level file differs";
    }
};

TEST_F(StoreTabelloneSuper, ExtendsRebuildsAndKeepsWhatAStopDid) {
    EXPECT_EQ(file.Tabella.filename(), "Superenalotto_Tab.ind");
    EXPECT_EQ(file.Livelli.filename(), "Superenalotto_Liv.ind");
    ASSERT_EQ(stats::AggiornaTabelloneSuper(file, archivio, 240), EsitoStore::Aggiornato);
    AttesoFino(240);
    std::vector<std::int32_t> visti;
    ASSERT_EQ(stats::AggiornaTabelloneSuper(file, archivio, 999,
                                            [&](std::int32_t n, std::int32_t) { return visti.push_back(n), true; }),
              EsitoStore::Aggiornato);
    EXPECT_EQ(visti.front(), 241) << "only the missing draws are computed";
    AttesoFino(300);
    EXPECT_EQ(stats::DrawsTabelloneSuper(file, archivio), 300);

    const auto ferma = [](std::int32_t n, std::int32_t) { return n < 260; };
    // The callback says stop at draw 260, and that draw is still kept. A stopped rebuild here puts
    // what it has in place of the 300 draws stored, unlike the store of the wheels, which keeps
    // its old files.
    EXPECT_EQ(stats::RicostruisciTabelloneSuper(file, archivio, 300, ferma), EsitoStore::Fermato);
    AttesoFino(260);
    // This works only if the stop left a pair in line, since an extension of a pair out of line is
    // refused.
    EXPECT_EQ(stats::AggiornaTabelloneSuper(file, archivio, 300), EsitoStore::Aggiornato) << "goes on from there";
    AttesoFino(300);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / "Tabelle"), {}), 2) << "no temporary left";
}

TEST_F(StoreTabelloneSuper, PairOutOfLineIsRefusedThenRebuilt) {
    ASSERT_EQ(stats::AggiornaTabelloneSuper(file, archivio, 250), EsitoStore::Aggiornato);
    const auto [tab, liv] = Attesi(250);
    // Each case is a label and the full bytes of both files. 240 * 660 is the start of draw 241's
    // record: offset 3 is the first number, where 0x5b is 91, and offset 9 the hundreds of the
    // entry's draw, where 9 means 900 or later. 240 * 6 is the same draw in the level file, given
    // a count of 0x3c, or 60.
    for (const auto& [nome, tabella, livelli] : std::vector<std::tuple<const char*, std::string, std::string>>{
             {"level file a record short", tab, liv.substr(6)},
             {"table file not whole records", tab + "x", liv},
             {"level file missing", tab, ""},
             // One record in the middle overwritten: every record is read, not only the last.
             {"a record of RC 250 and numbers 99 to 94",
              tab.substr(0, 240 * 660) + std::string("\xfa\x01\x36\x63\x62\x61\x60\x5f\x5e\x02\x1e", 11) +
                  tab.substr(240 * 660 + 11),
              liv},
             {"a number beyond 90", tab.substr(0, 240 * 660 + 3) + "\x5b" + tab.substr(240 * 660 + 4), liv},
             {"an entry's draw after the record's", tab.substr(0, 240 * 660 + 9) + "\x09" + tab.substr(240 * 660 + 10),
              liv},
             {"the level counts out of step", tab, liv.substr(0, 240 * 6) + "\x3c" + liv.substr(240 * 6 + 1)},
             {"a draw before the look-back not empty", tab.substr(0, 7 * 660) + "\x01" + tab.substr(7 * 660 + 1),
              liv}}) {
        SCOPED_TRACE(nome);
        testsupport::WriteFile(file.Tabella, tabella);
        testsupport::WriteFile(file.Livelli, livelli);
        EXPECT_EQ(stats::DrawsTabelloneSuper(file, archivio), -1);
        EXPECT_EQ(stats::AggiornaTabelloneSuper(file, archivio, 300), EsitoStore::Incongruente);
        EXPECT_TRUE(ReadFile(file.Tabella) == tabella) << "nothing written";
        // 270 differs from both the 250 draws stored and the 300 refused, so the files can match
        // only if this rebuild wrote them.
        EXPECT_EQ(stats::RicostruisciTabelloneSuper(file, archivio, 270), EsitoStore::Aggiornato);
        AttesoFino(270);
    }
}

TEST_F(StoreTabelloneSuper, ADrawOfTooManyRowsStopsWithTheFilesOnTheDrawBefore) {
    archivio = SuperTroppeRighe();
    std::int32_t primo = 0;
    stats::RecordTabelloneSuper r;
    stats::RecordLivelliSuper l;
    for (std::int32_t n = 230; n <= 300 && primo == 0; ++n)
        if (!prova::RecordSuperLetterale(archivio, n, r, l)) primo = n;
    // The extension to 240 has to succeed before the one to 300 can run into the refused draw,
    // which is 291 with this archive.
    ASSERT_GT(primo, 240);
    ASSERT_EQ(stats::AggiornaTabelloneSuper(file, archivio, 240), EsitoStore::Aggiornato);
    EXPECT_EQ(stats::AggiornaTabelloneSuper(file, archivio, 300), EsitoStore::Incalcolabile);
    // The draws computed before the refused one are written, so 241 to 290 aren't lost.
    AttesoFino(primo - 1);
    EXPECT_EQ(stats::DrawsTabelloneSuper(file, archivio), primo - 1) << "in line";
}

// A type of its own, so that EXPECT_THROW can tell the staged stop from an error raised by the
// store.
struct ArrestoSuper {};
std::string passoArrestoSuper;
// Throwing from the hook breaks off the write at the chosen step. The step's name comes through a
// global because a plain function can't carry it.
void FermaSuperA(std::string_view passo) {
    if (passo == passoArrestoSuper) throw ArrestoSuper{};
}

// A crash at any step of the journalled write, completed as the next start does: the pair
// holds either the old draws or the new ones, never a mix.
TEST_F(StoreTabelloneSuper, ACrashLeavesOldOrNewPairInLine) {
    ASSERT_EQ(stats::AggiornaTabelloneSuper(file, archivio, 240), EsitoStore::Aggiornato);
    const std::string tab = ReadFile(file.Tabella), liv = ReadFile(file.Livelli);
    common::ImpostaPassoScrittura(FermaSuperA);
    // The bool says whether the new draws must win. The turning point is giornale-confermato:
    // stopped before it the pair stays at 240, stopped there or later it ends at 280.
    for (const auto& [passo, nuovo] : std::vector<std::pair<const char*, bool>>{{"giornale-aperto", false},
                                                                                {"temporaneo-scritto", false},
                                                                                {"giornale-confermato", true},
                                                                                {"file-sostituito", true},
                                                                                {"giornale-chiuso", true}}) {
        SCOPED_TRACE(passo);
        // Each pass starts again from the pair at 240, since the pass before may have left 280.
        testsupport::WriteFile(file.Tabella, tab);
        testsupport::WriteFile(file.Livelli, liv);
        passoArrestoSuper = passo;
        EXPECT_THROW(stats::AggiornaTabelloneSuper(file, archivio, 280), ArrestoSuper);
        // Cleared so that the hook, which is still set, doesn't stop the recovery as well.
        passoArrestoSuper.clear();
        // This call has to come before AttesoFino, which reads the files directly: opening the
        // store is what completes or drops the write left halfway.
        EXPECT_EQ(stats::DrawsTabelloneSuper(file, archivio), nuovo ? 280 : 240) << "settled before it is read";
        AttesoFino(nuovo ? 280 : 240);
    }
}

// The board the long way: 250 draws, each compared with every earlier row.
stats::RisultatoTabelloneSuper BoardSuperLetterale(const std::vector<RecordSuperEnalotto>& a, std::int32_t e,
                                                   int livello) {
    // A row as it ages: the numbers still waiting, with 0 in a struck place, the counted draws
    // since its last strike and the draw it came from.
    struct Riga {
        std::array<int, 6> n;
        int rls;
        std::int32_t d;
    };
    std::vector<Riga> righe;
    // The window is 250 draws, wider than the 230 of a stored record. The first index read is e -
    // 250, so e must be at least 250.
    for (std::int32_t d = e - 249; d <= e; ++d) {
        const auto& r = a[static_cast<std::size_t>(d - 1)];
        // A draw with a missing number strikes nothing and adds no row, so it doesn't count in RC
        // or RLS either.
        if (std::find(r.Numeri, r.Numeri + 6, 0) != r.Numeri + 6) continue;
        // The older rows are struck before the new one is added; the other way round a draw would
        // strike itself out.
        for (auto& k : righe) {
            bool colpita = false;
            for (auto& x : k.n)
                if (x != 0 && std::find(r.Numeri, r.Numeri + 6, x) != r.Numeri + 6) x = 0, colpita = true;
            k.rls = colpita ? 0 : k.rls + 1;
        }
        righe.push_back({{r.Numeri[0], r.Numeri[1], r.Numeri[2], r.Numeri[3], r.Numeri[4], r.Numeri[5]}, 0, d});
    }
    stats::RisultatoTabelloneSuper out;
    // RC comes from a row's place in the list: m - 1 - k rows were added after row k, one for each
    // complete draw. Rows struck out whole therefore stay in the list and are skipped below, as
    // removing them would lower the RC of older rows.
    const int m = static_cast<int>(righe.size());
    for (int k = 0; k < m; ++k) {
        const auto& riga = righe[static_cast<std::size_t>(k)];
        const int liv = static_cast<int>(std::count_if(riga.n.begin(), riga.n.end(), [](int x) { return x > 0; }));
        // The skip comes before Quantita is added to, so a chosen level filters the totals too.
        if (liv == 0 || (livello > 0 && liv != livello)) continue;
        stats::VoceTabelloneSuper v;
        v.RC = vb::ADestra(m - 1 - k, 6);
        for (std::size_t p = 0; p < 6; ++p)
            if (riga.n[p]) v.Numeri[p] = std::to_string(riga.n[p]);
        v.RLS = riga.rls == 0 ? "   " : vb::ADestra(riga.rls, 3);
        // The newest row has RC 0, so its ratio is set to 0 instead of being divided.
        v.Rapporto = vb::Format(m - 1 - k == 0 ? 0.0 : double(riga.rls) / (m - 1 - k), "0.000", true);
        v.Data = stats::DataTabellone(a[static_cast<std::size_t>(riga.d - 1)]);
        v.Livello = liv;
        // Counts numbers, not rows: three rows of level 2 add up to 6.
        out.Quantita[static_cast<std::size_t>(liv)] += liv;
        out.Voci.push_back(v);
    }
    return out;
}

TEST(TabelloneSuper, BoardEqualsTheLongWay) {
    for (unsigned seme : {5u, 6u}) {
        // Seed 5 goes with 25 numbers, where rows are struck often, and seed 6 with 90, where they
        // wait longer. The board ends at draw 600 and so covers draws 351 to 600.
        const auto a = SuperCasuale(600, seme == 5 ? 25 : 90, seme);
        for (int livello : {0, 2, 6}) {
            const auto atteso = BoardSuperLetterale(a, 600, livello);
            const auto r = stats::CalcolaTabelloneSuper(a, 600, livello);
            EXPECT_EQ(r.Quantita, atteso.Quantita);
            ASSERT_EQ(r.Voci.size(), atteso.Voci.size());
            for (std::size_t i = 0; i < r.Voci.size(); ++i) {
                const auto& x = r.Voci[i];
                const auto& y = atteso.Voci[i];
                // std::tie compares the fields together without needing an equality operator on
                // the row type.
                ASSERT_EQ(std::tie(x.RC, x.Numeri, x.RLS, x.Rapporto, x.Data, x.Livello),
                          std::tie(y.RC, y.Numeri, y.RLS, y.Rapporto, y.Data, y.Livello))
                    << i;
            }
        }
    }
}

TEST(TabelloneSuper, LevelDeviationsFromTheLevelFile) {
    // Twelve counted draws whose level-2 bytes add up to 36, and a draw without a table.
    std::string file(6, static_cast<char>(255));
    for (int i = 0; i < 12; ++i) file += std::string{1, 3, 0, 0, 0, 2};
    // The mean is 36 rows * 2 numbers / 12 draws = 6. Nine rows now hold 18 numbers, hence +12;
    // three hold 6, hence 0; two hold 4, hence -2. The record of 255s must stay out of the mean.
    for (const auto& [righe, atteso] : std::vector<std::pair<int, std::string>>{{9, "+12"}, {3, "0"}, {2, "-2"}}) {
        const auto e = stats::ScostamentiLivelliSuper(file, {0, 0, 2 * righe, 0, 0, 0, 12}, 0);
        EXPECT_EQ(e[2], atteso);
        EXPECT_EQ(e[6], "0") << "six draws of two rows of six: 12";
    }
    EXPECT_EQ(stats::ScostamentiLivelliSuper(file, {}, 3)[2], "-") << "another level chosen";
    EXPECT_EQ(stats::ScostamentiLivelliSuper(file.substr(1), {}, 0)[2], "-") << "not whole records";
    // Twelve bytes of 255 are two whole records without a table, so there is no draw to take a
    // mean over.
    EXPECT_EQ(stats::ScostamentiLivelliSuper(std::string(12, static_cast<char>(255)), {}, 0)[1], "-")
        << "no table at all";
}

TEST(TabelloneSuper, MaximaOverTheStoredTables) {
    testsupport::TempDir dir;
    common::ctx().PercorsoApp = dir.path();
    const auto a = SuperAMano();
    const auto file = stats::PercorsiTabelloneSuper(dir / "Tabelle");
    ASSERT_EQ(stats::AggiornaTabelloneSuper(file, a, 231), EsitoStore::Aggiornato);
    const std::string tabella = ReadFile(file.Tabella);
    // Going back from 231, the first sight of a row at the level is its maximum. Row 228 isn't
    // found: it is down to three numbers at 231 and four at 230, and the records before 230 are
    // empty.
    auto l6 = stats::CercaMassimiStoriciSuper(tabella, a, 1, 231, 6, stats::OrdineTabellone::RC);
    ASSERT_EQ(l6.Righe.size(), 2u) << "229's state at 230 is the one found at 231";
    EXPECT_EQ(l6.Righe[0].RC, "  1");
    EXPECT_EQ(l6.Righe[0].Rapporto, "1,000");
    EXPECT_EQ(l6.Righe[0].Data, "10/05/2008") << "the date of the latest draw it stood there";
    EXPECT_EQ(l6.Righe[1].RLS, "   ");
    EXPECT_EQ(l6.Righe[1].Rapporto, "---");
    // Level 4 is found one draw further back: at 230 row 228 still has 3, 4, 5 and 6, before 231
    // strikes the 3.
    auto l4 = stats::CercaMassimiStoriciSuper(tabella, a, 1, 231, 4, stats::OrdineTabellone::RLS);
    ASSERT_EQ(l4.Righe.size(), 1u);
    EXPECT_EQ(l4.Righe[0].Numeri, (std::array<std::string, 6>{"", "", "3", "4", "5", "6"}));
    EXPECT_EQ(l4.Righe[0].RC, "  1");
    // The callback says stop at 230, so 231 is the one draw scanned and Raggiunta names it.
    const auto fermo = stats::CercaMassimiStoriciSuper(tabella, a, 1, 231, 6, stats::OrdineTabellone::RC, 20,
                                                       [](std::int32_t k) { return k > 230; });
    EXPECT_TRUE(fermo.Fermato);
    EXPECT_EQ(fermo.Raggiunta, 231);
    EXPECT_TRUE(stats::CercaMassimiStoriciSuper(tabella, a, 231, 200, 6, stats::OrdineTabellone::RC).Righe.empty())
        << "start after the end";

    const auto report = stats::RigheReportMassimiSuper("Tabellone analitico Superenalotto", "Max storici L6", l6.Righe);
    EXPECT_EQ(report[1], std::string(24, ' ') + "Tabellone analitico Superenalotto");
    EXPECT_EQ(report[2], std::string(33, ' ') + "Max storici L6");
    // The subtitle takes a line of its own, so the first row is at index 8, one further down than
    // in the board's report.
    EXPECT_EQ(report[8], std::string(11, ' ') + "  1    1    2   13   14   15   16     1   1,000  10/05/2008");
    EXPECT_EQ(stats::RigaStampaMassimoSuper(l6.Righe[0]),
              "     |   1 |  1 |  2 | 13 | 14 | 15 |  16|   1 | 1,000 | 10/05/2008")
        << "the sixth number's three characters reach the next column";
    // There is no fixture here, so the program folder set above is cleared by hand for the tests
    // that follow.
    common::ResetContext();
}

TEST(TabelloneSuper, BoardReportAndPrintLines) {
    stats::VoceTabelloneSuper v;
    v.RC = "     2";
    // Three struck places and an RLS of 0 check that blanks keep the width of their columns, both
    // in the report and on paper.
    v.Numeri = {"", "", "", "4", "5", "6"};
    v.RLS = "   ";
    v.Rapporto = "0,000";
    v.Data = "03/05/2008";
    const auto righe = stats::RigheReportTabelloneSuper(stats::TitoloTabelloneSuper("10/05/2008"), {v});
    EXPECT_EQ(righe[1], std::string(13, ' ') + " Tabellone analitico Superenalotto al 10/05/2008");
    EXPECT_EQ(righe[4], "     |  RC | 1' | 2' | 3' | 4' | 5' | 6' | RLS | RLS/RC|   DATA   |");
    EXPECT_EQ(righe[7], "         2                   4    5    6         0,000  03/05/2008")
        << "the sixth number in two characters, as the others";
    EXPECT_EQ(stats::RigaStampaTabelloneSuper(v), "     |   2 |    |    |    |  4 |  5 |   6|     | 0,000 | 03/05/2008")
        << "on paper the sixth in three";
}

} // namespace

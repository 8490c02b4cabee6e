// The table records of a wheel and of 10eLotto, against tables worked by hand.
#include "TabelloneProva.h"
#include "stats/tables/CalcoloTabellone.h"
#include "stats/tables/CalcoloTabellone10eLotto.h"

#include <gtest/gtest.h>

namespace {

using prova::Bari;
using stats::RecordLivelli;
using stats::RecordTabellone;

// An entry is 12 bytes: three RC characters, RLS, the level as a digit character, five numbers and
// two draw index bytes. Entry 2 is thus bytes 24 to 35.
std::vector<std::uint8_t> Voce(const RecordTabellone& r, int i) {
    return {r.begin() + i * 12, r.begin() + (i + 1) * 12};
}
// Builds an entry in the layout Voce cuts out. rc must be padded to three characters; a and b are
// the draw's hundreds and remainder, 2 and 77 for 277.
std::vector<std::uint8_t> Attesa(const char* rc, int rls, char livello, prova::Ruota numeri, int a, int b) {
    std::vector<std::uint8_t> v(rc, rc + 3);
    v.push_back(static_cast<std::uint8_t>(rls));
    v.push_back(static_cast<std::uint8_t>(livello));
    for (int x : numeri) v.push_back(static_cast<std::uint8_t>(x));
    v.push_back(static_cast<std::uint8_t>(a));
    v.push_back(static_cast<std::uint8_t>(b));
    return v;
}

TEST(TabelloneRuota, RecordOfAHandWorkedTable) {
    // 1..277 repeat 1-5, so only 277 survives them; 278 strikes 1 and 2 of it; Bari is not
    // drawn in 279; 280 strikes 3 and leaves 278 waiting one draw.
    std::vector<common::RecordEstrazione> a(277, Bari({1, 2, 3, 4, 5}));
    a.push_back(Bari({1, 2, 60, 61, 62}));
    a.push_back(Bari({0, 0, 0, 0, 0}));
    a.push_back(Bari({3, 70, 71, 72, 73}));
    RecordTabellone r;
    RecordLivelli l;
    stats::CalcolaRecordTabellone(a, 280, 1, r, l);
    // Two valid draws follow 277, as 279 does not count, so RC is 2; 280 struck its 3, so RLS is
    // 0. Struck numbers leave zeros, and 4 and 5 keep their places.
    EXPECT_EQ(Voce(r, 0), Attesa("2  ", 0, '2', {0, 0, 0, 4, 5}, 2, 77));
    EXPECT_EQ(Voce(r, 1), Attesa("1  ", 1, '5', {1, 2, 60, 61, 62}, 2, 78));
    EXPECT_EQ(Voce(r, 2), Attesa("0  ", 0, '5', {3, 70, 71, 72, 73}, 2, 80));
    EXPECT_TRUE(std::all_of(r.begin() + 36, r.end(), [](std::uint8_t b) { return b == 0; }));
    // Slot n - 1 counts the rows with n numbers left: one at level 2, two at level 5.
    EXPECT_EQ(l, (RecordLivelli{0, 1, 0, 0, 2}));

    // When the draw itself is not valid the newest valid draw has RC 0.
    stats::CalcolaRecordTabellone(a, 279, 1, r, l);
    // r still held the rows of 280, so this also checks that they are cleared.
    EXPECT_TRUE(std::all_of(r.begin(), r.end(), [](std::uint8_t b) { return b == 0; })) << "below 280: empty";
    EXPECT_EQ(l, (RecordLivelli{255, 255, 255, 255, 255}));
    a.push_back(Bari({0, 0, 0, 0, 0}));
    stats::CalcolaRecordTabellone(a, 281, 1, r, l);
    EXPECT_EQ(Voce(r, 2), Attesa("0  ", 0, '5', {3, 70, 71, 72, 73}, 2, 80));
}

TEST(TabelloneRuota, LongWaitCapsRlsAndOverflowKeepsTheOldest) {
    std::vector<common::RecordEstrazione> a(9, Bari({1, 2, 3, 4, 5}));
    a.push_back(Bari({80, 81, 82, 83, 84}));
    // Draws 11 to 280 repeat 1-5, so nothing strikes draw 10.
    a.resize(280, Bari({1, 2, 3, 4, 5}));
    RecordTabellone r;
    RecordLivelli l;
    stats::CalcolaRecordTabellone(a, 280, 1, r, l);
    // RC is text and shows 280 - 10 = 270; RLS is a single byte and stops at 255.
    EXPECT_EQ(Voce(r, 0), Attesa("270", 255, '5', {80, 81, 82, 83, 84}, 0, 10));
    EXPECT_EQ(l, (RecordLivelli{0, 0, 0, 0, 2}));

    // 215 keeps 90, each of 216..279 keeps its own number: 66 rows, the record holds 60.
    std::vector<common::RecordEstrazione> b(215, Bari({86, 87, 88, 89, 90}));
    for (int i = 1; i <= 65; ++i) b.push_back(Bari({i, 86, 87, 88, 89}));
    stats::CalcolaRecordTabellone(b, 280, 1, r, l);
    // The counts include the rows that found no room in the record.
    EXPECT_EQ(l, (RecordLivelli{65, 0, 0, 0, 1}));
    // Draw 216 struck 86 to 89, the row's last hit, so RLS is 280 - 216 = 64.
    EXPECT_EQ(Voce(r, 0), Attesa("65 ", 64, '1', {0, 0, 0, 0, 90}, 2, 15));
    // Rows go oldest first: entry 59 is draw 215 + 59 = 274, and 275 to 280 are left out.
    EXPECT_EQ(Voce(r, 59), Attesa("6  ", 5, '1', {59, 0, 0, 0, 0}, 2, 74));
}

TEST(TabelloneRuota, DrawIndexBytes) {
    EXPECT_EQ(stats::BytesEstrazione(8175), (std::array<std::uint8_t, 2>{81, 75}));
    EXPECT_EQ(stats::BytesEstrazione(10234), (std::array<std::uint8_t, 2>{10, 34}));
    EXPECT_EQ(stats::BytesEstrazione(7), (std::array<std::uint8_t, 2>{0, 7}));
}

TEST(Tabellone10eLotto, RecordOfAHandWorkedTable) {
    // A repeats to 67; 68 can't be derived; 69 strikes 1-10 of A, 70 strikes 11.
    prova::ArchivioDieci dieci(67);
    const auto& a = dieci.a;
    const auto b = dieci.B;
    auto c = dieci.C;
    stats::RecordTabellone10eLotto r;
    stats::CalcolaRecordTabellone10eLotto(a, 70, r);
    // Entries here are 25 bytes, with RC and level as plain numbers, then twenty number places and
    // the draw index.
    auto voce = [&](int i) { return std::vector<int>(r.begin() + i * 25, r.begin() + (i + 1) * 25); };
    // The hundreds byte is fixed at 0, so e must stay below 100.
    auto attesa = [](int rc, int rls, int livello, std::array<int, 20> numeri, int e) {
        std::vector<int> v{rc, rls, livello};
        v.insert(v.end(), numeri.begin(), numeri.end());
        v.push_back(0);
        v.push_back(e);
        return v;
    };
    std::array<int, 20> resto = prova::Consecutivi(1);
    for (int i = 0; i < 11; ++i) resto[static_cast<std::size_t>(i)] = 0;
    EXPECT_EQ(voce(0), attesa(2, 0, 9, resto, 67));
    EXPECT_EQ(voce(1), attesa(1, 1, 20, b, 69));
    // The record is expected to list a draw's numbers in ascending order.
    std::sort(c.begin(), c.end());
    EXPECT_EQ(voce(2), attesa(0, 0, 20, c, 70));
    EXPECT_TRUE(std::all_of(r.begin() + 75, r.end(), [](std::uint8_t x) { return x == 0; }));

    stats::CalcolaRecordTabellone10eLotto(a, 69, r);
    EXPECT_TRUE(std::all_of(r.begin(), r.end(), [](std::uint8_t x) { return x == 0; })) << "below 70: empty";
}

} // namespace

namespace {

TEST(TabelloneClassico10eLotto, CellsOfAHandWorkedTableAndTheShortArchive) {
    // As the stored record's table, over 250 draws: A up to 247, 248 not derivable, B, C.
    prova::ArchivioDieci dieci(247);
    auto& a = dieci.a;
    std::copy_n("07022000", 8, a[246].Data);
    const auto voci = stats::CalcolaTabelloneClassico10eLotto(a, 250, 0);
    ASSERT_EQ(voci.size(), 3u);
    EXPECT_EQ(voci[0].RC, "     2");
    // Unlike in the record, struck numbers are dropped rather than kept as zeros.
    EXPECT_EQ(voci[0].Residui, (std::vector<std::string>{"12", "13", "14", "15", "16", "17", "18", "19", "20"}));
    EXPECT_EQ(voci[0].RLS, "   ");
    EXPECT_EQ(voci[0].Data, "07/02/2000");
    EXPECT_EQ(voci[1].RLS, "  1");
    // The ratio is RLS over RC, here 1 / 1; the draw's own row, with RC 0, shows 0,000.
    EXPECT_EQ(voci[1].Rapporto, "1,000");
    EXPECT_EQ(voci[2].Rapporto, "0,000");
    // The last argument selects by level, 0 keeping every row: only draw 247 has nine numbers
    // left, the others have twenty.
    EXPECT_EQ(stats::CalcolaTabelloneClassico10eLotto(a, 250, 9).size(), 1u);
    EXPECT_TRUE(stats::CalcolaTabelloneClassico10eLotto(a, 249, 0).empty()) << "no read before draw 1";
}

} // namespace

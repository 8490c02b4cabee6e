/*
 * Checks the ninety-cell rows of outing counts against tallies worked out by hand on archives
 * written for the purpose. The fixture stores a Lotto archive before each test, a test may store
 * another over it, and L and S fetch what the shared context holds for the function under test.
 * That function looks for earlier outings of a drawn number at its own position and counts what
 * came out in a window of draws placed around each outing. Riga builds the expected row, so its
 * cell order must match the row compared. The last test checks the fixed tables of wheels and
 * seats.
 */
#include "ArchiviProva.h"

#include "common/SediEstrazionali.h"
#include "common/modRazionale.h"

#include <map>

using namespace common;
using prova::Estrazione;
using prova::Ruota;

namespace {

// A row of dots with the given cells (number -> character), in natural or sestina order.
std::string Riga(const std::map<int, char>& celle, bool sestine = false) {
    // A dot stands for a count below the threshold asked for. With threshold 0 a row holds the
    // character 0 instead, so the two kinds of empty cell must not be mixed up.
    std::string r(90, '.');
    // Sestina order puts numbers 15 apart side by side: 1 goes to cell 0, 16 to cell 1, 2 to cell
    // 6 and 90 to cell 89.
    for (auto [y, ch] : celle) r[static_cast<std::size_t>(sestine ? ((y - 1) % 15) * 6 + (y - 1) / 15 : y - 1)] = ch;
    return r;
}

class Razionale : public prova::Cartella {
protected:
    // The context is asked at each call, so a test that stores other draws with Lotto reads the
    // new ones.
    static ArchivioEstrazioni L() { return ctx().Estrazioni.Tutti(); }
    static ArchivioSuper S() { return ctx().SuperEnalotto.Tutti(); }
    // Bari only: 1 2 3 4 5 / 6 7 8 9 10 / 1 12 13 14 15 / 1 2 20 21 22 (the draw analysed).
    void SetUp() override {
        prova::Cartella::SetUp();
        Lotto({Estrazione("02/01/2001", {{1, 2, 3, 4, 5}}), Estrazione("04/01/2001", {{6, 7, 8, 9, 10}}),
               Estrazione("06/01/2001", {{1, 12, 13, 14, 15}}), Estrazione("09/01/2001", {{1, 2, 20, 21, 22}}),
               Estrazione("11/01/2001", {{1, 0, 20, 21, 22}})});
    }
    // Counts of draw 4 by hand: position 1 follows draws 3 and 1, position 2 draw 1; the
    // windows reach draw 5, past the draw analysed.
    std::map<int, char> Celle() const {
        // Number 1 gets 7 at position 1: the window from draw 3 holds it in draws 3, 4 and 5, and
        // the window from draw 1 holds it in draws 1, 3, 4 and 5. Position 2 alone would give it
        // 4, and the larger count is written.
        std::map<int, char> c{{1, '7'}, {2, '3'}, {3, '1'}, {4, '1'}, {5, '1'}};
        for (int y : {6, 7, 8, 9, 10}) c[y] = '1';
        for (int y : {12, 13, 14, 15}) c[y] = '2';
        for (int y : {20, 21, 22}) c[y] = '4';
        return c;
    }
};

TEST_F(Razionale, AllPositionsTakeTheLargestCount) {
    EXPECT_EQ(CalcolaRigaTabella(L(), 4, 1, 1), Riga(Celle()));
    std::map<int, char> soglia3;
    // Digits rise in code order, so characters compare like counts. At threshold 3 only 1, 2 and
    // 20 to 22 keep their marks.
    for (auto [y, ch] : Celle())
        if (ch >= '3') soglia3[y] = ch;
    EXPECT_EQ(CalcolaRigaTabella(L(), 4, 1, 3), Riga(soglia3));
    // The last three arguments are the outings sought and the first and last draw of the window,
    // counted from the outing. Offset 0 is the outing's own draw.
    EXPECT_EQ(CalcolaRigaSestine(L(), 4, 1, 1, 8, 0, 9), Riga(Celle(), true));
    EXPECT_EQ(CalcolaRigaSestine(L(), 4, 1, 1, 8, 0, 9).substr(0, 6), "7.....") << "1, 16, 31, 46, 61, 76";
}

TEST_F(Razionale, OutingsAndWindowsOfTheSestinaGenerator) {
    // One outing per position, window the draw after it: position 1 -> draw 4, position 2 -> draw 2.
    std::map<int, char> c{{1, '1'}, {2, '1'}, {20, '1'}, {21, '1'}, {22, '1'}};
    for (int y : {6, 7, 8, 9, 10}) c[y] = '1';
    // A window from 1 to 1 leaves out the outing's own draw, so 12 to 15, drawn beside number 1 in
    // draw 3, stay dots.
    EXPECT_EQ(CalcolaRigaSestine(L(), 4, 1, 1, 1, 1, 1), Riga(c, true));
}

TEST_F(Razionale, SinglePosition) {
    std::map<int, char> c{{1, '4'}, {2, '2'}, {3, '1'}, {4, '1'}, {5, '1'}, {20, '2'}, {21, '2'}, {22, '2'}};
    for (int y : {6, 7, 8, 9, 10, 12, 13, 14, 15}) c[y] = '1';
    EXPECT_EQ(CalcolaRigaPosizione(L(), 4, 1, 1, 2), Riga(c));
    EXPECT_EQ(CalcolaRigaSestinePosizione(L(), 4, 1, 1, 2, 8, 0, 9), Riga(c, true));
    // Draw 5 misses its second number; its third, 20, followed draw 4 (window draws 4 and 5).
    EXPECT_EQ(CalcolaRigaPosizione(L(), 5, 1, 1, 3), Riga({{1, '2'}, {2, '1'}, {20, '2'}, {21, '2'}, {22, '2'}}));
}

TEST_F(Razionale, RowsOfDots) {
    const std::string puntini(90, '.');
    EXPECT_EQ(CalcolaRigaTabella(L(), 5, 1, 1), puntini) << "a missing number in the draw analysed";
    EXPECT_EQ(CalcolaRigaPosizione(L(), 5, 1, 1, 2), puntini);
    EXPECT_EQ(CalcolaRigaTabella(L(), 4, 2, 0), puntini) << "a wheel not drawn";
    EXPECT_EQ(CalcolaRigaTabella(L(), 4, 12, 0), puntini);
    EXPECT_EQ(CalcolaRigaTabella(L(), 0, 1, 0), puntini);
    EXPECT_EQ(CalcolaRigaTabella(L(), 6, 1, 0), puntini) << "past the archive's last draw";
    EXPECT_EQ(CalcolaRigaSestine(L(), 4, 1, 0, 0, 0, 9), std::string(90, '0')) << "no outing sought: every count 0";
    // The threshold is 0 here, so a position that was counted would give zeros. Dots show that the
    // position was refused.
    EXPECT_EQ(CalcolaRigaPosizione(L(), 4, 1, 0, 6), puntini) << "no position past the fifth is read";
    EXPECT_EQ(CalcolaRigaTabella(L(), 1, 1, 1), puntini) << "the first draw has no earlier draw";
    EXPECT_EQ(CalcolaRigaTabella(L(), 1, 1, 0), std::string(90, '0'));
    // Offsets -5 to -1 from draw 1 reach draws -4 to 0, none of which exists.
    EXPECT_EQ(CalcolaRigaSestinePosizione(L(), 3, 1, 1, 1, 8, -5, -1), Riga({}, true))
        << "the one outing, draw 1, has its window before draw 1: skipped";
}

TEST_F(Razionale, SeatsLookForOutingsOnEveryWheelOfTheSeat) {
    // Napoli seat: Napoli, Bari, Palermo, none. Draw 2's Napoli first number 33 came out
    // at position 1 on Bari and on Palermo in draw 1, on Napoli itself nowhere.
    Lotto({Estrazione("02/01/2001", {{33, 2, 3, 4, 5}, {}, {}, {}, {}, {50, 51, 52, 53, 54}, {33, 60, 61, 62, 63}}),
           Estrazione("04/01/2001", {{6, 7, 8, 9, 10}, {}, {}, {}, {}, {33, 70, 71, 72, 73}, {80, 81, 82, 83, 84}})});
    const RuoteDellaSede napoli{6, 1, 7, 0};
    std::map<int, char> c;
    // Each window is read on the wheel where the outing happened. Napoli had none, so its own 50
    // to 54 and 70 to 73 are absent.
    for (int y : {33, 2, 3, 4, 5, 6, 7, 8, 9, 10, 60, 61, 62, 63, 80, 81, 82, 83, 84}) c[y] = '1';
    c[33] = '2';
    EXPECT_EQ(CalcolaRigaSediPosizione(L(), napoli, 2, 6, 1, 1), Riga(c));
    EXPECT_EQ(CalcolaRigaSedi(L(), napoli, 2, 6, 1), Riga(c)) << "Napoli's other numbers have no outing";
    EXPECT_EQ(CalcolaRigaSediPosizione(L(), {6, 0, 0, 0}, 2, 6, 1, 1), Riga({}));
    EXPECT_EQ(CalcolaRigaSedi(L(), napoli, 3, 6, 0), RigaVuota()) << "a draw past the archive's end";
}

TEST_F(Razionale, CountsAreWrittenAsOneMark) {
    // 250 equal draws; window of the outing alone, so the count of 1 is the outings sought.
    Lotto(std::vector<RecordEstrazione>(250, Estrazione("02/01/2001", {{1, 2, 3, 4, 5}})), false);
    struct Caso {
        std::int16_t v;
        std::string segno;
    } casi[] = {{9, "9"},        {10, "A"},           {35, "Z"},           {36, "["},
                {72, "\x7F"},    {73, "\xE2\x82\xAC"}, {200, "\xC3\xBF"},  {201, "\xC3\xBF"},
                {249, "\xC3\xBF"}};
    // Up to 9 the mark is the digit, and from 10 on it is the character with code count plus 55:
    // 10 gives 65, the letter A, and 200 gives 255. Larger counts stay at 255.
    for (const auto& c : casi) {
        SCOPED_TRACE(c.v);
        std::string riga = CalcolaRigaSestinePosizione(L(), 250, 1, 1, 1, c.v, 0, 0);
        // MidRiga counts characters and not bytes. The mark for 73 takes three bytes, so a plain
        // substr would miss the cells after it.
        EXPECT_EQ(MidRiga(riga, 1, 1), c.segno);
        EXPECT_EQ(MidRiga(riga, 2, 5), ".....");
        EXPECT_EQ(MidRiga(riga, 7, 1), c.segno) << "number 2 opens the second sestina";
        EXPECT_EQ(MidRiga(riga, 90, 1), ".");
    }
}

TEST_F(Razionale, SuperEnalottoRows) {
    SuperEnalotto({prova::Super("03/12/1997", {1, 2, 3, 4, 5, 6}, 40, 41),
                   prova::Super("06/12/1997", {7, 8, 9, 10, 11, 12}, 42, 43),
                   prova::Super("10/12/1997", {20, 21, 22, 23, 24, 6}, 44, 45),
                   prova::Super("13/12/1997", {20, 0, 22, 23, 24, 6})});
    // Only the sixth number has an outing (draw 1); its window is draws 1 to 4, main numbers only.
    std::map<int, char> c;
    for (int y : {1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 21}) c[y] = '1';
    for (int y : {20, 22, 23, 24}) c[y] = '2';
    c[6] = '3';
    EXPECT_EQ(CalcolaRigaSuper(S(), 3, 1), Riga(c));
    EXPECT_EQ(CalcolaRigaSuperPosizione(S(), 3, 1, 6), Riga(c));
    EXPECT_EQ(CalcolaRigaSuperPosizione(S(), 3, 1, 1), Riga({}));
    EXPECT_EQ(CalcolaRigaSuper(S(), 4, 1), Riga({})) << "a missing number";
    // The row of all positions is dropped when one number is missing, but a single position needs
    // only its own number.
    EXPECT_NE(CalcolaRigaSuperPosizione(S(), 4, 1, 6), Riga({}));
    EXPECT_EQ(CalcolaRigaSuperPosizione(S(), 3, 1, 7), Riga({})) << "no position past the sixth is read";
    EXPECT_EQ(CalcolaRigaSuperPosizione(S(), 3, 1, 0), Riga({}));
}

// The seat table: Nazionale in Roma, Palermo's seat listed Bari, Napoli, Palermo, and
// each seat's own city first for the seat's table.
TEST(SediEstrazionali, SeatOfAWheelAndItsWheelsInTableOrder) {
    // The index is the wheel, from 1 to 11, and the value is the seat, from 0 to 2. Wheels 0 and
    // 12 lie outside and give -1.
    const std::vector<int> attese{-1, 2, 0, 0, 1, 1, 2, 2, 0, 1, 1, 0, -1};
    for (int w = 0; w <= 12; ++w) EXPECT_EQ(SedeDellaRuota(w), attese[static_cast<std::size_t>(w)]) << w;
    EXPECT_EQ(RuoteDellaSedeDi(11), (std::vector<int>{2, 3, 8, 11}));
    EXPECT_EQ(RuoteDellaSedeDi(7), (std::vector<int>{1, 6, 7}));
    EXPECT_TRUE(RuoteDellaSedeDi(0).empty());
    EXPECT_EQ(InizializzaSedi()[2].Ruote.size(), 3u) << "Napoli has three wheels";
    // The argument here is a seat index, while RuoteDellaSedeDi above takes a wheel.
    EXPECT_EQ(RuoteConPropriaPrima(0), (std::vector<int>{8, 2, 3, 11}));
    EXPECT_EQ(RuoteConPropriaPrima(1), (std::vector<int>{5, 4, 9, 10}));
    EXPECT_EQ(RuoteConPropriaPrima(2), (std::vector<int>{6, 1, 7}));
    std::array<bool, 12> napoli{};
    for (int w : {1, 6, 7}) napoli[static_cast<std::size_t>(w)] = true;
    EXPECT_EQ(SedeDelleRuote(napoli), 2);
    napoli[0] = true;
    EXPECT_EQ(SedeDelleRuote(napoli), 2) << "box 0 is not read";
}

} // namespace

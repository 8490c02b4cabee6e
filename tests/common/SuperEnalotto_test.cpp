/*
 * Writes small draw archives into the test folder, then checks the raw record bytes, the
 * single-draw reader, the table loader and the writer against them. Reader and loader leave their
 * results in the shared ctx(), so each check must follow the call that filled it. Draws are
 * numbered from 1.
 */
#include "ArchiviProva.h"

#include "common/Errore.h"
#include "common/SuperEnalotto.h"

using namespace common;
using prova::Super;

namespace {

class SuperEna : public prova::Cartella {};

TEST_F(SuperEna, RecordLayoutIsByteExact) {
    SuperEnalotto({Super("03/12/1997", {1, 22, 33, 44, 55, 90}, 45, 12, 100)});
    std::string bytes = testsupport::ReadFile(dir / "Archivi/SuperEnalotto.ind");
    ASSERT_EQ(bytes.size(), 20u);
    EXPECT_EQ(bytes[0], 100);
    EXPECT_EQ(bytes.substr(1, 8), "03121997");
    // The six numbers fill bytes 9 to 14, one byte each, so 90 is the last of them.
    EXPECT_EQ(static_cast<unsigned char>(bytes[14]), 90);
    EXPECT_EQ(bytes[15], 45);
    EXPECT_EQ(bytes[16], 12);
    EXPECT_EQ(bytes.substr(17, 2), "44") << "03/12/1997 was a Wednesday";
}

TEST_F(SuperEna, LeggiEstrazioneSuperEnalotto) {
    SuperEnalotto({
        Super("03/12/1997", {1, 2, 0, 4, 5, 6}, 7, 8),
        Super("06/12/1997", {1, 2, 3, 4, 5, 6}, 0, 12, 9),
        Super("10/12/1997", {1, 2, 3, 4, 5, 6}, 45, 0, 100),
        Super("13/12/1997", {1, 2, 3, 4, 5, 6}),
        Super("17/12/1997", {1, 2, 3, 4, 5, 6}, 45, 12),
    });
    using N = std::array<std::int32_t, 8>;
    // With six numbers present the result tells which extras are nonzero: 1 neither, 2 the
    // seventh, 3 the eighth, 4 both. Order matters: draw 4 follows one that left 45 in the seventh
    // slot, so its 0 shows that old values are cleared.
    struct Caso {
        std::int32_t n;
        std::int16_t risultato;
        N numeri;
        const char* concorso;
    } casi[] = {
        {1, 0, {1, 2, 0, 0, 0, 0, 0, 0}, "1"}, // a missing third number stops the reading
        {2, 3, {1, 2, 3, 4, 5, 6, 0, 12}, "9"},
        {3, 2, {1, 2, 3, 4, 5, 6, 45, 0}, "100"},
        {4, 1, {1, 2, 3, 4, 5, 6, 0, 0}, "1"},
        {5, 4, {1, 2, 3, 4, 5, 6, 45, 12}, "1"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(LeggiEstrazioneSuperEnalotto(c.n), c.risultato);
        EXPECT_EQ(ctx().NumeriSuper, c.numeri);
        EXPECT_EQ(ctx().ConcorsoSuper, c.concorso);
    }
    // Still the date of draw 5, the last one read by the loop.
    EXPECT_EQ(ctx().DataSuper, "17/12/1997");
    EXPECT_THROW(LeggiEstrazioneSuperEnalotto(6), ErroreRuntime) << "a read past the archive reaches the caller";
    EXPECT_THROW(LeggiEstrazioneSuperEnalotto(0), ErroreRuntime);
}

TEST_F(SuperEna, CaricaTabellaSuperEnalotto) {
    // Fillers take every place before EstrazioneInizio1947, so the next draw added gets exactly
    // that number.
    std::vector<RecordSuperEnalotto> draws(EstrazioneInizio1947 - 1, Super("01/01/1900", {1, 2, 3, 4, 5, 6}));
    draws.push_back(Super("04/01/1947", {11, 12, 13, 14, 15, 16}, 17, 18));
    draws.push_back(Super("08/01/1947", {11, 12, 0, 14, 15, 16}, 17, 18));
    SuperEnalotto(draws);
    CaricaTabellaSuperEnalotto();
    const auto& t = ctx().TabellaSuperEnalotto;
    // EstrazioneInizio1947 + 1 draws, plus the unused row 0.
    ASSERT_EQ(t.size(), static_cast<std::size_t>(EstrazioneInizio1947 + 2));
    EXPECT_EQ(t[EstrazioneInizio1947], (std::array<std::int32_t, 9>{0, 11, 12, 13, 14, 15, 16, 17, 18}));
    // Unlike the single reader, which keeps the numbers before the gap, the table blanks the whole
    // row.
    EXPECT_EQ(t[EstrazioneInizio1947 + 1], (std::array<std::int32_t, 9>{})) << "a draw with a missing number";
    EXPECT_EQ(t[EstrazioneInizio1947 - 1], (std::array<std::int32_t, 9>{})) << "rows before 1947 stay empty";

    SuperEnalotto({Super("03/12/1997", {1, 2, 3, 4, 5, 6})});
    CaricaTabellaSuperEnalotto();
    // The second load replaces the long table rather than keeping its rows.
    ASSERT_EQ(ctx().TabellaSuperEnalotto.size(), 2u);
    EXPECT_EQ(ctx().TabellaSuperEnalotto[1], (std::array<std::int32_t, 9>{})) << "an archive ending before 3966";
}

TEST_F(SuperEna, WritesAppendAndCorrect) {
    SuperEnalotto({Super("03/12/1997", {1, 2, 3, 4, 5, 6})});
    RecordSuperEnalotto nuova = Super("06/12/1997", {7, 8, 9, 10, 11, 12});
    ScriviEstrazioniSuper(2, std::span(&nuova, 1));
    EXPECT_EQ(ctx().NumeroEstrazioniSuper, 2);
    nuova.Jolly = 50;
    // Same position again: the record is overwritten, so the count stays 2 and the file 2 * 20
    // bytes.
    ScriviEstrazioniSuper(2, std::span(&nuova, 1));
    EXPECT_EQ(ctx().NumeroEstrazioniSuper, 2);
    // Result 2 instead of 1 proves the corrected Jolly reached the archive.
    EXPECT_EQ(LeggiEstrazioneSuperEnalotto(2), 2);
    EXPECT_EQ(testsupport::ReadFile(dir / "Archivi/SuperEnalotto.ind").size(), 40u);
}

} // namespace

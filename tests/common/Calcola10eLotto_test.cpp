/*
 * Checks how twenty numbers are derived from one archived draw: the first two numbers of the ten
 * regional wheels, then third numbers for the places that repeats leave open. Tests build wheels
 * with Ruote, store them through Lotto, derive by a draw number that starts at 1, and compare what
 * ctx() then holds with an expected list. The last test checks the table built for the whole
 * archive, whose rows share that numbering.
 */
#include "ArchiviProva.h"

#include "common/Calcola10eLotto.h"

#include <algorithm>

using namespace common;
using prova::Estrazione;
using prova::Ruota;

namespace {

class DieciELotto : public prova::Cartella {};

// Ten regional wheels whose first two numbers are 1..20, third numbers from terzi.
std::vector<Ruota> Ruote(std::array<int, 10> terzi, Ruota nazionale = {81, 82, 83, 84, 85}) {
    // For w from 0 to 9 the first two numbers run from 1, 2 up to 19, 20 without a repeat. The
    // fourth and fifth, 60 to 79, are in no expected list, so one taken by mistake would show.
    std::vector<Ruota> r;
    for (int w = 0; w < 10; ++w) r.push_back({2 * w + 1, 2 * w + 2, terzi[static_cast<std::size_t>(w)], 60 + w, 70 + w});
    r.push_back(nazionale);
    return r;
}

std::vector<std::int32_t> Numeri() {
    const auto& n = ctx().Numeri10eLotto;
    return {n.begin() + 1, n.end()};
}

// Sorted because the derived numbers are expected in ascending order, extras included.
std::vector<std::int32_t> Da1A(int k, std::vector<std::int32_t> extra = {}) {
    std::vector<std::int32_t> v;
    for (int i = 1; i <= k; ++i) v.push_back(i);
    v.insert(v.end(), extra.begin(), extra.end());
    std::sort(v.begin(), v.end());
    return v;
}

TEST_F(DieciELotto, TwentyDistinctBaseNumbersNeedNoExtra) {
    Lotto({Estrazione("04/01/1947", Ruote({31, 32, 33, 34, 35, 36, 37, 38, 39, 40}))});
    EXPECT_EQ(Calcola10eLotto(1), 0);
    EXPECT_EQ(Numeri(), Da1A(20)) << "Nazionale's numbers never enter";
}

TEST_F(DieciELotto, RepeatedBaseNumbersTakeExtrasInWheelOrder) {
    auto dueDoppi = Ruote({31, 32, 33, 34, 35, 36, 37, 38, 39, 40});
    // The tenth wheel held 19 and 20; repeating 1 and 2 leaves 1 to 18, so two extras are due.
    dueDoppi[9][0] = 1;
    dueDoppi[9][1] = 2; // 18 distinct
    auto terzoRipetuto = dueDoppi;
    terzoRipetuto[0][2] = 5; // Bari's third repeats a base number
    auto terzoMancante = dueDoppi;
    terzoMancante[0][2] = 0; // Bari's third is missing: passed over
    auto conNazionale = dueDoppi;
    conNazionale[10] = {31, 32, 33, 34, 35};
    Lotto({Estrazione("04/01/1947", dueDoppi), Estrazione("07/01/1947", terzoRipetuto),
           Estrazione("09/01/1947", terzoMancante), Estrazione("11/01/1947", conNazionale)});
    // The result is the position of the wheel that gave the last extra, not the count of extras:
    // with Bari passed over, 32 and 33 come from wheels 2 and 3 and the result is 3.
    struct Caso {
        std::int32_t n, risultato;
        std::vector<std::int32_t> numeri;
    } casi[] = {
        {1, 2, Da1A(18, {31, 32})},
        {2, 3, Da1A(18, {32, 33})},
        {3, 3, Da1A(18, {32, 33})},
        {4, 2, Da1A(18, {31, 32})},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(Calcola10eLotto(c.n), c.risultato);
        EXPECT_EQ(Numeri(), c.numeri);
    }
}

TEST_F(DieciELotto, DrawsThatCanNotBeDerived) {
    auto buona = Ruote({31, 32, 33, 34, 35, 36, 37, 38, 39, 40});
    auto mancante = buona;
    mancante[6][1] = 0; // Palermo's second number missing
    std::vector<Ruota> pochi(10, Ruota{1, 2, 1, 2, 3});
    Lotto({Estrazione("04/01/1947", buona), Estrazione("07/01/1947", mancante), Estrazione("09/01/1947", pochi)});
    ASSERT_EQ(Calcola10eLotto(1), 0);
    // A copy, not a reference, so it keeps draw 1's numbers while the failing calls run.
    const auto prima = ctx().Numeri10eLotto;
    EXPECT_EQ(Calcola10eLotto(2), -1);
    EXPECT_EQ(Calcola10eLotto(3), -1) << "fewer than twenty distinct numbers in all";
    EXPECT_EQ(Calcola10eLotto(0), -1);
    EXPECT_EQ(ctx().Numeri10eLotto, prima) << "a failed derivation leaves the last draw";
}

TEST_F(DieciELotto, CaricaTabella10eLotto) {
    auto buona = Ruote({31, 32, 33, 34, 35, 36, 37, 38, 39, 40});
    auto mancante = buona;
    mancante[0][0] = 0;
    // These fillers could be derived, so an empty row 3861 shows the starting limit at work, not
    // bad numbers.
    std::vector<RecordEstrazione> draws(3861, Estrazione("01/01/1900", buona));
    draws.push_back(Estrazione("02/01/1946", buona));
    draws.push_back(Estrazione("05/01/1946", mancante));
    Lotto(draws, false);
    CaricaTabella10eLotto();
    const auto& t = ctx().Tabella10eLotto;
    // Row 0 belongs to no draw, so 3863 draws make 3864 rows. Asserted because the checks below
    // index up to 3863.
    ASSERT_EQ(t.size(), 3864u);
    EXPECT_EQ(t[3861], (std::array<std::int32_t, 21>{})) << "rows before 3862 stay empty";
    EXPECT_EQ(t[3862][1], 1);
    EXPECT_EQ(t[3862][20], 20);
    EXPECT_EQ(t[3863], (std::array<std::int32_t, 21>{}));
}

} // namespace

// The wheel-set finder against a plain enumeration of every set of wheels on random draws,
// and the cases worked by hand.
#include "ArchiviProva.h"

#include "cyclometry/shared/InsiemiRuote.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace {

using cyclometry::InsiemeRuote;
using cyclometry::OpzioniInsiemi;

// Every set of k wheels taken whole: each wheel in turn matches, position by position, the
// first unmatched number of the list with its value; the set is kept when each wheel
// matches something new, the list is complete only after the last wheel, no wheel has a
// missing number, and the options hold.
std::vector<std::string> Enumerazione(const common::RecordEstrazione& e, const std::vector<int>& numeri,
                                      const OpzioniInsiemi& o) {
    std::vector<std::string> trovati;
    // A wheel's row in Posizioni has one column for each number, four in all. Longer lists, like
    // empty ones, yield no set.
    if (numeri.empty() || numeri.size() > 4) return trovati;
    for (unsigned maschera = 0; maschera < (1u << 11); ++maschera) {
        // Bit w - 1 stands for wheel w, so only masks with as many bits as wheels wanted are sets
        // of the right size. Filling Ruote from the lowest bit up leaves the wheels in ascending
        // order.
        if (__builtin_popcount(maschera) != o.Ruote) continue;
        InsiemeRuote s;
        s.Quante = o.Ruote;
        int r = 0;
        for (int w = 1; w <= 11; ++w)
            if (maschera >> (w - 1) & 1u) s.Ruote[static_cast<std::size_t>(r++)] = w;
        std::vector<bool> preso(numeri.size(), false);
        bool valido = true;
        for (r = 0; r < o.Ruote && valido; ++r) {
            const int w = s.Ruote[static_cast<std::size_t>(r)];
            const auto& ruota = e.Ruote[w - 1];
            // Scelte is indexed by the wheel number, 1 to 11, whereas the draw's wheels start at
            // index 0.
            if (!o.Scelte[static_cast<std::size_t>(w)]) valido = false;
            for (int p = 0; p < 5; ++p) valido = valido && ruota[p] != 0;
            // Wheel 1 does not follow wheel 11: only a step of exactly one upwards counts as
            // consecutive.
            if (o.Consecutive && r > 0 && w != s.Ruote[static_cast<std::size_t>(r - 1)] + 1) valido = false;
            int nuovi = 0;
            for (int p = 0; p < 5 && valido; ++p)
                for (std::size_t k = 0; k < numeri.size(); ++k)
                    if (!preso[k] && numeri[k] == ruota[p]) {
                        // A number once taken is closed to the later wheels, and the break lets
                        // one position take one entry only. With 12 and 12 a single wheel
                        // therefore fills just the first entry, and a second wheel is needed for
                        // the other.
                        preso[k] = true;
                        // Positions are stored from 1, so a 0 in the row means that this wheel did
                        // not supply the number.
                        s.Posizioni[static_cast<std::size_t>(r)][k] = p + 1;
                        ++nuovi;
                        break;
                    }
            const bool completo = std::all_of(preso.begin(), preso.end(), [](bool b) { return b; });
            // The comparison refuses two things at once: a list already complete before the last
            // wheel and one still incomplete after it. With 12 and 30 both on the first wheel, the
            // set ends here.
            if (nuovi == 0 || completo != (r == o.Ruote - 1)) valido = false;
        }
        if (!valido) continue;
        if (o.Isotopi) {
            // Counts the positions at which each wheel of the set has a matched number.
            int comuni = 0;
            for (int p = 1; p <= 5; ++p) {
                int ruoteConP = 0;
                for (int q = 0; q < o.Ruote; ++q)
                    for (int k = 0; k < 4; ++k)
                        if (s.Posizioni[static_cast<std::size_t>(q)][static_cast<std::size_t>(k)] == p) {
                            // The break counts a wheel once for a position, so ruoteConP can equal
                            // the number of wheels only when all of them take part.
                            ++ruoteConP;
                            break;
                        }
                comuni += ruoteConP == o.Ruote ? 1 : 0;
            }
            // Four numbers on two wheels need two common positions, for example 1 and 3 on both;
            // in the other cases one is enough.
            if (comuni < (o.Ruote == 2 && numeri.size() == 4 ? 2 : 1)) continue;
        }
        trovati.push_back(cyclometry::CodiceCombinazione(s));
    }
    // Masks do not run in the order of the codes: wheels 2 and 3 (mask 6) come before 1 and 4
    // (mask 9), but 0203 sorts after 0104. The finder's list can be compared only after this sort.
    std::sort(trovati.begin(), trovati.end());
    return trovati;
}

// Collects the finder's sets as codes without sorting them, so that the order in which they arrive
// is checked too.
std::vector<std::string> Finder(const common::RecordEstrazione& e, const std::vector<int>& numeri,
                                const OpzioniInsiemi& o) {
    std::vector<std::string> trovati;
    cyclometry::TrovaInsiemiRuote(e, numeri, o, [&](const InsiemeRuote& s) {
        trovati.push_back(cyclometry::CodiceCombinazione(s));
        return true;
    });
    EXPECT_TRUE(std::is_sorted(trovati.begin(), trovati.end())) << "sets come in ascending order of their wheels";
    return trovati;
}

TEST(CyclometryInsiemiRuote, MatchesThePlainEnumerationOnRandomDraws) {
    // The fixed seed repeats the same draws on each run, so the draw number in a failure can be
    // found again.
    std::mt19937 rng(4177);
    // Numbers stop at 14 so that five on a wheel often meet the searched ones; with 1 to 90 nearly
    // all results would be empty. A value of moneta from 0 to 9 serves for chances in tenths.
    std::uniform_int_distribution<int> numero(1, 14), moneta(0, 9);
    int confronti = 0, nonVuoti = 0;
    for (int prova = 0; prova < 3000; ++prova) {
        common::RecordEstrazione e{};
        for (int w = 0; w < 11; ++w) {
            std::set<int> usati;
            for (int p = 0; p < 5; ++p) {
                int n;
                do n = numero(rng);
                while (!usati.insert(n).second);
                e.Ruote[w][p] = static_cast<std::uint8_t>(n);
            }
            if (moneta(rng) == 0) e.Ruote[w][moneta(rng) % 5] = 0; // a missing number
        }
        // One to four numbers are searched. Lists shorter than the number of wheels stay in on
        // purpose of coverage: both sides must then find nothing.
        std::vector<int> numeri(static_cast<std::size_t>(1 + moneta(rng) % 4));
        for (int& n : numeri) n = numero(rng);
        if (moneta(rng) < 3 && numeri.size() >= 2) numeri[1] = numeri[0]; // equal numbers
        OpzioniInsiemi o;
        o.Ruote = 2 + moneta(rng) % 3;
        o.Isotopi = moneta(rng) < 3;
        o.Consecutive = moneta(rng) < 2;
        // Each wheel is left out of the choice about one time in ten.
        for (int w = 1; w <= 11; ++w) o.Scelte[static_cast<std::size_t>(w)] = moneta(rng) != 0;
        const auto atteso = Enumerazione(e, numeri, o);
        ASSERT_EQ(Finder(e, numeri, o), atteso) << "draw " << prova;
        ++confronti;
        nonVuoti += atteso.empty() ? 0 : 1;
    }
    // Two empty lists are equal as well, so more than 300 of the 3000 draws must give at least one
    // set.
    EXPECT_GT(nonVuoti, confronti / 10) << "the random draws must find sets often enough to mean something";
}

TEST(CyclometryInsiemiRuote, HandWorkedDraws) {
    using prova::Ruota;
    // Filler for wheels that must not match: none of these numbers is searched in the cases.
    const Ruota fuori{60, 61, 62, 63, 64};
    struct Caso {
        const char* nome;
        // The place in the list is the wheel: the first is Bari, the second Cagliari, the fifth
        // Milano.
        std::vector<Ruota> ruote;
        std::vector<int> numeri;
        OpzioniInsiemi o;
        std::vector<std::string> attesi;
    };
    OpzioniInsiemi isotopi;
    isotopi.Isotopi = true;
    OpzioniInsiemi consecutive;
    consecutive.Consecutive = true;
    OpzioniInsiemi quattro;
    quattro.Ruote = 4;
    // Copied after Ruote is set, so it keeps the four wheels and adds the isotopic condition.
    OpzioniInsiemi quattroIsotopi = quattro;
    quattroIsotopi.Isotopi = true;
    // A code has two digits for each wheel, then four digits for each wheel with the position of
    // each searched number, 0 where the wheel lacks it. 010230000100 reads as wheels 01 and 02,
    // then 3000 (first number at 3) and 0100 (second number at 1).
    const std::vector<Caso> casi = {
        {"12 on Bari at 3, 30 on Cagliari at 1", {{1, 2, 12, 4, 5}, {30, 6, 7, 8, 9}}, {12, 30}, {}, {"010230000100"}},
        {"Milano holds both: never a first wheel",
         {{12, 2, 3, 4, 5}, fuori, fuori, fuori, {12, 30, 7, 8, 9}},
         {12, 30},
         {},
         {"010510000200"}},
        {"12 and 12: every pair of wheels holding 12",
         {{12, 2, 3, 4, 5}, {6, 12, 7, 8, 9}, fuori, {12, 20, 21, 22, 23}},
         {12, 12},
         {},
         {"010210000200", "010410000100", "020420000100"}},
        {"isotopic, three numbers: two on Bari at 1 and 3, one on Cagliari at 3",
         {{10, 2, 20, 4, 5}, {6, 7, 30, 8, 9}},
         {10, 20, 30},
         isotopi,
         {"010213000030"}},
        {"isotopic, the Cagliari number at 2: nothing",
         {{10, 2, 20, 4, 5}, {6, 30, 7, 8, 9}},
         {10, 20, 30},
         isotopi,
         {}},
        {"consecutive: Venezia - Nazionale but not Bari - Nazionale",
         {{12, 2, 3, 4, 5}, fuori, fuori, fuori, fuori, fuori, fuori, fuori, fuori, {12, 6, 7, 8, 9}, {30, 6, 7, 8, 9}},
         {12, 30},
         consecutive,
         {"101110000100"}},
        {"a wheel with a missing number takes part in nothing", {{12, 2, 3, 4, 0}, {30, 6, 7, 8, 9}}, {12, 30}, {}, {}},
        {"four wheels, 12 12 30 45 one on each of four wheels",
         {{12, 2, 3, 4, 5}, {6, 12, 7, 8, 9}, {30, 61, 62, 63, 64}, {45, 20, 21, 22, 23}},
         {12, 12, 30, 45},
         quattro,
         {"010203041000020000100001"}},
        {"four wheels, isotopic: the four numbers at one position",
         {{12, 2, 3, 4, 5}, {13, 6, 7, 8, 9}, {30, 61, 62, 63, 64}, {20, 45, 21, 22, 23}, {45, 20, 21, 22, 23}},
         {12, 13, 30, 45},
         quattroIsotopi,
         {"010203051000010000100001"}},
        {"four wheels need four numbers",
         {{12, 2, 3, 4, 5}, {13, 6, 7, 8, 9}, {30, 61, 62, 63, 64}},
         {12, 13, 30},
         quattro,
         {}},
    };
    for (const Caso& c : casi) {
        const auto e = prova::Estrazione("05/01/2021", c.ruote);
        EXPECT_EQ(Finder(e, c.numeri, c.o), c.attesi) << c.nome;
    }
}

TEST(CyclometryInsiemiRuote, KeyAndText) {
    InsiemeRuote s;
    ASSERT_TRUE(cyclometry::LeggiCodiceCombinazione("010203041000020000100001", s));
    // Each wheel takes two digits and four positions, so 24 characters mean four wheels and 12
    // mean two.
    EXPECT_EQ(s.Quante, 4);
    EXPECT_EQ(cyclometry::TestoCombinazione(s), "BA - CA - FI - GE");
    EXPECT_EQ(cyclometry::CodiceCombinazione(s), "010203041000020000100001");
    ASSERT_TRUE(cyclometry::LeggiCodiceCombinazione("101130000100", s));
    EXPECT_EQ(cyclometry::TestoCombinazione(s), "VE - NZ");
    // Refused in turn: an empty code, one of ten characters, wheel 12 where 11 is the last, a
    // letter among the digits, and position 9 where a wheel has five.
    for (const char* sbagliato : {"", "0102300001", "120130000100", "01023000010x", "010290000100"})
        EXPECT_FALSE(cyclometry::LeggiCodiceCombinazione(sbagliato, s)) << sbagliato;
}

} // namespace

/*
 * Checks the grouping of the numbers 1 to 90 from three sides: the tables of members by label, the
 * lookup from a number to its label, and the order in which members are listed. The first test
 * walks each table and compares it with a rule written out as a function, then asks the lookup the
 * same question. The second rebuilds the groups from arithmetic series to check labels shifted to
 * a caller's first number. The third compares literal member lists and their text form. The tests
 * share no state, so they can run in any order.
 */
#include "common/GruppiNumeri.h"
#include "common/Lotto.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace common;

namespace {

// Each kind that parts the 90 numbers: the label every number belongs to, by its class.
TEST(GruppiNumeri, EachPartingKindHoldsEveryNumberOnceUnderItsClass) {
    // One kind with its expected rule: etichetta gives the label a number must have, so tables and
    // lookups are judged against something other than themselves.
    struct Caso {
        TipoGruppi tipo;
        const char* nome;
        std::function<int(int)> etichetta;
    };
    // The remainder rules subtract 1 first so labels run from 1: for the cinquina, 37 gives 36 %
    // 18 + 1 = 1, the same group as 1, 19, 55 and 73. In the cabalistic decina, 90 % 90 / 10 = 0
    // puts 90 with 1 to 9. Figura returns text, hence the stoi.
    const Caso casi[] = {
        {TipoGruppi::DecinaNaturale, "decina naturale", [](int n) { return DecinaIndice(n); }},
        {TipoGruppi::DecinaCabalistica, "decina cabalistica", [](int n) { return n % 90 / 10; }},
        {TipoGruppi::Figura, "figura", [](int n) { return std::stoi(Figura(n)); }},
        {TipoGruppi::Controfigura, "controfigura", [](int n) { return Controfigura(n); }},
        {TipoGruppi::Cadenza, "cadenza", [](int n) { return Cadenza(n); }},
        {TipoGruppi::Quindicina, "quindicina", [](int n) { return Quindicina(n); }},
        {TipoGruppi::SestinaLumira, "sestina", [](int n) { return SestinaLumira(n); }},
        {TipoGruppi::CinquinaPentagonale, "cinquina", [](int n) { return (n - 1) % 18 + 1; }},
        {TipoGruppi::TerzinaSimmetrica, "terzina", [](int n) { return (n - 1) % 30 + 1; }},
        {TipoGruppi::QuindicinaPiu6, "quindicina +6", [](int n) { return (n - 1) % 6 + 1; }},
        {TipoGruppi::DiciottinaPiu5, "diciottina +5", [](int n) { return (n - 1) % 5 + 1; }},
        {TipoGruppi::AmboDiametrale, "ambo diametrale", [](int n) { return (n - 1) % 45 + 1; }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // 91 slots let each number be its own index; slot 0 stays unused.
        std::array<int, 91> volte{};
        const auto& tabella = TabellaGruppi(c.tipo);
        // The position in the table is the label itself. For kinds labelled from 1, entry 0 must
        // therefore be empty, since no number has the label 0.
        for (std::size_t l = 0; l < tabella.size(); ++l)
            for (int n : tabella[l]) {
                // ASSERT rather than EXPECT: an out-of-range member must end the test before it is
                // used to index volte.
                ASSERT_GE(n, 1);
                ASSERT_LE(n, 90);
                ++volte[static_cast<std::size_t>(n)];
                EXPECT_EQ(c.etichetta(n), static_cast<int>(l)) << n;
            }
        for (int n = 1; n <= 90; ++n) {
            // A count of 0 means the number is in no group, 2 or more that it is repeated.
            EXPECT_EQ(volte[static_cast<std::size_t>(n)], 1) << n;
            EXPECT_EQ(EtichettaDi(c.tipo, n), c.etichetta(n)) << n;
        }
        // The numbers just outside the range get -1, not the label that the remainder would give
        // them.
        EXPECT_EQ(EtichettaDi(c.tipo, 0), -1);
        EXPECT_EQ(EtichettaDi(c.tipo, 91), -1);
    }
    // A kind that leaves numbers out: only the gemelli are in group 1.
    for (int n = 1; n <= 90; ++n) EXPECT_EQ(EtichettaDi(TipoGruppi::Gemelli, n), n % 11 == 0 && n <= 88 ? 1 : -1) << n;
    // The even and odd decine part the 90 numbers between them.
    std::array<int, 91> volte{};
    // One tally spans both kinds, so it reaches 1 everywhere only if together they cover 1 to 90
    // without overlap.
    for (TipoGruppi t : {TipoGruppi::DecinaPari, TipoGruppi::DecinaDispari})
        for (std::size_t l = 0; l <= 8; ++l)
            for (int n : GruppoDi(t, static_cast<int>(l))) {
                ++volte[static_cast<std::size_t>(n)];
                const bool pari = t == TipoGruppi::DecinaPari;
                EXPECT_EQ(n % 2 == 0, pari) << n;
                // The even ones go with the cabalistic decina, the odd ones with the natural.
                EXPECT_EQ(pari ? n % 90 / 10 : DecinaIndice(n), static_cast<int>(l)) << n;
            }
    for (int n = 1; n <= 90; ++n) EXPECT_EQ(volte[static_cast<std::size_t>(n)], 1) << n;
}

// Callers number the same groups their own way: the decine from 1 (1-10 is decina 1, a
// multiple of 10 closing its decina), the quindicine and the Lumira sestine from 0 or 1.
TEST(GruppiNumeri, GroupsNumberedFromTheCallersFirstLabel) {
    struct Caso {
        TipoGruppi tipo;
        int prima;                         // the label the caller gives the kind's first group
        int gruppi;                        // how many groups the kind has
        std::function<Gruppo(int)> membri; // the members of the caller's group c
    };
    // The rows of casi capture this by reference, so it has to stay in scope while they are
    // called.
    auto serie = [](int primo, int passo, int quanti) { return SerieNumeri(primo, passo, quanti); };
    const Caso casi[] = {
        {TipoGruppi::DecinaNaturale, 1, 9, [&](int c) { return serie(10 * c - 9, 1, 10); }},
        {TipoGruppi::DecinaNaturale, 0, 9, [&](int c) { return serie(10 * c + 1, 1, 10); }},
        {TipoGruppi::Cadenza, 0, 10, [&](int c) { return serie(c == 0 ? 10 : c, 10, 9); }},
        {TipoGruppi::Figura, 1, 9, [&](int c) { return serie(c, 9, 10); }},
        {TipoGruppi::Quindicina, 1, 6, [&](int c) { return serie(15 * c - 14, 1, 15); }},
        {TipoGruppi::Quindicina, 0, 6, [&](int c) { return serie(15 * c + 1, 1, 15); }},
        {TipoGruppi::SestinaLumira, 1, 15, [&](int c) { return serie(c, 15, 6); }},
        {TipoGruppi::SestinaLumira, 0, 15, [&](int c) { return serie(c + 1, 15, 6); }},
    };
    for (const Caso& c : casi) {
        // Packs kind and first label into one number, with the last digit being prima, because the
        // same kind appears twice.
        SCOPED_TRACE(static_cast<int>(c.tipo) * 10 + c.prima);
        std::array<int, 91> gruppo;
        // Starting from -1 exposes any number the series below fail to reach. Without that check,
        // a hole would match a lookup that also returned -1.
        gruppo.fill(-1);
        for (int g = c.prima; g < c.prima + c.gruppi; ++g)
            for (int n : c.membri(g)) gruppo[static_cast<std::size_t>(n)] = g;
        for (int n = 1; n <= 90; ++n) {
            ASSERT_NE(gruppo[static_cast<std::size_t>(n)], -1) << n;
            // With quindicine, 16 is in group 2 when prima is 1 (15 * 2 - 14 = 16) and in group 1
            // when prima is 0 (15 * 1 + 1 = 16).
            EXPECT_EQ(EtichettaDi(c.tipo, n, c.prima), gruppo[static_cast<std::size_t>(n)]) << n;
        }
        EXPECT_EQ(EtichettaDi(c.tipo, 0, c.prima), -1);
        EXPECT_EQ(EtichettaDi(c.tipo, 91, c.prima), -1);
    }
    // The decine and cadenze start from 0, the other kinds from 1.
    for (auto [t, l] :
         {std::pair{TipoGruppi::DecinaNaturale, 0}, std::pair{TipoGruppi::DecinaCabalistica, 0},
          std::pair{TipoGruppi::Cadenza, 0}, std::pair{TipoGruppi::Figura, 1}, std::pair{TipoGruppi::Quindicina, 1},
          std::pair{TipoGruppi::SestinaLumira, 1}, std::pair{TipoGruppi::Gemelli, 1}})
        EXPECT_EQ(PrimaEtichetta(t), l) << static_cast<int>(t);
    // The gemelli's own label is 1, so a first label of 0 moves it down to 0. A number outside the
    // group keeps -1 and is not shifted to -2.
    EXPECT_EQ(EtichettaDi(TipoGruppi::Gemelli, 44, 0), 0);
    EXPECT_EQ(EtichettaDi(TipoGruppi::Gemelli, 45, 0), -1);
}

// The groups in the order the labels and the late-formation lists show their members.
TEST(GruppiNumeri, MembersInTheirShownOrder) {
    struct Caso {
        TipoGruppi tipo;
        int etichetta;
        Gruppo membri;
    };
    // Several lists are not ascending: 90 leads cabalistic decina 0, and 11 closes controfigura 3
    // after the steps of 11 from 3 to 80. The last two rows ask for labels without a group, one
    // below and one past the labels in use, and expect an empty result.
    const Caso casi[] = {
        {TipoGruppi::DecinaCabalistica, 0, {90, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {TipoGruppi::DecinaCabalistica, 8, {80, 81, 82, 83, 84, 85, 86, 87, 88, 89}},
        {TipoGruppi::DecinaNaturale, 8, {81, 82, 83, 84, 85, 86, 87, 88, 89, 90}},
        {TipoGruppi::Controfigura, 3, {3, 14, 25, 36, 47, 58, 69, 80, 11}},
        {TipoGruppi::Cadenza, 0, {10, 20, 30, 40, 50, 60, 70, 80, 90}},
        {TipoGruppi::CifraPura, 9, {9, 19, 39, 59, 79, 20, 40, 60, 80}},
        {TipoGruppi::CifraImpura, 1, {10, 12, 14, 16, 18, 21, 41, 61, 81}},
        {TipoGruppi::Radicali, 8, {8, 80, 88, 89}},
        {TipoGruppi::Gemelli, 1, {11, 22, 33, 44, 55, 66, 77, 88}},
        {TipoGruppi::SestinaLumira, 15, {15, 30, 45, 60, 75, 90}},
        {TipoGruppi::DecinaPari, 0, {90, 2, 4, 6, 8}},
        {TipoGruppi::DecinaDispari, 8, {81, 83, 85, 87, 89}},
        {TipoGruppi::Radicali, 0, {}},
        {TipoGruppi::Figura, 10, {}},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(GruppoDi(c.tipo, c.etichetta), c.membri) << static_cast<int>(c.tipo) << " " << c.etichetta;
    // The text keeps the group's order and puts a dot and a space between members, with nothing
    // after the last. Reading such text gives the members back in the same order, 90 still first.
    EXPECT_EQ(TestoGruppo(GruppoDi(TipoGruppi::DecinaCabalistica, 0)), "90. 1. 2. 3. 4. 5. 6. 7. 8. 9");
    EXPECT_EQ(LeggiGruppo("90. 1. 2"), (Gruppo{90, 1, 2}));
    EXPECT_TRUE(GruppiClassici(9)[1].empty());
}

} // namespace

// The ambi's delays and frequencies worked out by hand on small archives: the scan over the
// chosen wheels, the families' ambi, the delays ranking and the frequencies list.
#include "AmbiProva.h"
#include "GruppiFamiglie.h"
#include "ArchiviProva.h"

#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "quintara-demo/demo_folder.h"
#include "stats/delays/Ambi.h"

#include <map>

using prova::Estrazione;
using stats::AmboTabella;
using stats::FamigliaAmbi;
using stats::OrdineAmbi;

namespace {

using SceltaRuote = std::array<bool, 12>;
// Wheels are numbered from 1 as the count expects, so Solo({1}) is Bari alone and slot 0 stays
// false. A wheel number must be 1 to 11, because the twelve slots are indexed without a bounds
// check.
SceltaRuote Solo(std::initializer_list<int> ruote) {
    SceltaRuote r{};
    for (int w : ruote) r[static_cast<std::size_t>(w)] = true;
    return r;
}

// Fixture for the ambi tests. Conta reads the filter in force at the moment of the call, so a test
// that needs restrictions must call Restrizioni before it counts.
class AmbiCalcolo : public prova::Cartella {
protected:
    void SetUp() override {
        prova::Cartella::SetUp();
        common::SettaRestrizioni();
    }
    // Writes the keys one by one and reloads the restrictions once at the end. A switch such as
    // Numero and its list Numeri must both be written before that reload, or the filter would be
    // built from half the pair.
    void Restrizioni(const std::map<std::string, std::string>& chiavi) {
        for (const auto& [k, v] : chiavi) common::ScriviImpostazioni("Restrizioni", {{k, v}});
        common::SettaRestrizioni();
    }
    // Counts over the whole archive. Draw numbers start from 1 and both ends belong to the period,
    // hence 1 to size.
    stats::UsciteAmbi Conta(const std::vector<common::RecordEstrazione>& a, SceltaRuote ruote) {
        return stats::ContaUsciteAmbi(a, 1, static_cast<std::int32_t>(a.size()), ruote, common::FiltroCorrente());
    }
};

// Bari, Cagliari and Nazionale of five Tuesdays, Thursdays and Saturdays of 2021.
std::vector<common::RecordEstrazione> ArchivioAmbi() {
    // Five zeros stand for a wheel that did not draw. Whether a draw counts depends on finding
    // numbers on a chosen wheel, so these empty wheels decide N in the tests below.
    const prova::Ruota vuota{0, 0, 0, 0, 0};
    // The slots here start from 0 while the chosen wheels start from 1: r[0] is wheel 1, r[1] is
    // wheel 2 and r[10] is wheel 11.
    auto e = [&](const char* data, prova::Ruota ba, prova::Ruota ca, prova::Ruota nz) {
        std::vector<prova::Ruota> r(11, vuota);
        r[0] = ba;
        r[1] = ca;
        r[10] = nz;
        return Estrazione(data, r);
    };
    return {
        e("05/01/2021", {1, 2, 3, 4, 5}, vuota, vuota),
        e("07/01/2021", {10, 20, 30, 40, 50}, {20, 10, 7, 8, 9}, vuota),
        e("09/01/2021", {1, 2, 60, 70, 80}, {11, 12, 13, 14, 15}, {1, 2, 3, 4, 5}),
        e("12/01/2021", vuota, vuota, vuota), // no chosen wheel drew: not counted
        e("14/01/2021", {11, 12, 13, 14, 15}, vuota, {6, 7, 8, 9, 10}),
        e("16/01/2021", {1, 60, 61, 62, 63}, vuota, {1, 2, 21, 22, 23}),
    };
}

// Expected figures of one ambo. ultima is a position among the counted draws, not in the archive:
// with Bari alone 12-13 comes out in archive draw 5, which is the 4th counted, so ultima is 4.
// attuale is N less ultima, and a never drawn ambo has ultima 0 and so a delay of N. medio is
// ultima over frequenza rounded down, as 5 / 2 = 2 for 1-60, or 0 when never drawn.
struct AmboAtteso {
    int a, b, ultima, frequenza, massimo, attuale, medio;
};

// Compares the stored figures and the two derived delays with the hand-worked ones. The case name
// and the ambo go into each message, since one call checks several pairs.
void Controlla(const stats::UsciteAmbi& u, std::initializer_list<AmboAtteso> attesi, const char* caso) {
    for (const auto& x : attesi) {
        const auto& s = u.Di(x.a, x.b);
        EXPECT_EQ(s.UltimaUscita, x.ultima) << caso << " " << x.a << "-" << x.b;
        EXPECT_EQ(s.Frequenza, x.frequenza) << caso << " " << x.a << "-" << x.b;
        EXPECT_EQ(s.RitardoMassimo, x.massimo) << caso << " " << x.a << "-" << x.b;
        EXPECT_EQ(u.RitardoAttuale(x.b, x.a), x.attuale) << caso << " " << x.a << "-" << x.b; // either order
        EXPECT_EQ(u.RitardoMedio(x.a, x.b), x.medio) << caso << " " << x.a << "-" << x.b;
    }
}

TEST_F(AmbiCalcolo, DelaysAndFrequenciesOverTheChosenWheels) {
    const auto a = ArchivioAmbi();
    // Bari alone: draws 1, 2, 3, 5, 6 count (N = 5).
    const auto bari = Conta(a, Solo({1}));
    // Archive draw 4 has no numbers on any wheel, so archive draws 5 and 6 become counted draws 4
    // and 5.
    EXPECT_EQ(bari.Estrazioni, 5);
    // The greatest delay covers the gaps before an outing, not the one still running: 3-4 has
    // waited four draws since the first, yet its greatest delay is 0.
    Controlla(bari,
              {
                  {1, 2, 3, 2, 1, 2, 1},  // draws 1 and 3: one between, two after
                  {3, 4, 1, 1, 0, 4, 1},  // only the first counted draw
                  {60, 70, 3, 1, 2, 2, 3}, // first drawn in the 3rd: two before it
                  {1, 60, 5, 2, 2, 0, 2},
                  {12, 13, 4, 1, 3, 1, 4},
                  {1, 90, 0, 0, 0, 5, 0}, // never drawn
              },
              "Bari");
    EXPECT_EQ(bari.FrequenzaMassima, 2);

    // Bari and Cagliari: 10-20 twice in draw 2 makes 2 outings and no delay of -1.
    const auto due = Conta(a, Solo({1, 2}));
    EXPECT_EQ(due.Estrazioni, 5);
    // 11-12 comes out on Cagliari in counted draw 3 and on Bari in counted draw 4, so the two
    // wheels feed a single history: two outings, two draws before the first, one after the last.
    Controlla(due, {{10, 20, 2, 2, 1, 3, 1}, {11, 12, 4, 2, 2, 1, 2}}, "Bari+Cagliari");

    // Nazionale alone: the draws before its first numbers don't count.
    const auto nz = Conta(a, Solo({11}));
    // Nazionale has numbers in archive draws 3, 5 and 6, which become counted draws 1, 2 and 3.
    EXPECT_EQ(nz.Estrazioni, 3);
    // 1-2 comes out in counted draws 1 and 3, with one draw between and none after. 6-7 comes out
    // in the 2nd, so one draw lies before it and one after.
    Controlla(nz, {{1, 2, 3, 2, 1, 0, 1}, {6, 7, 2, 1, 1, 1, 2}}, "Nazionale");

    // Every wheel 1..10 ("Tutte"): a draw counts when any of them has numbers.
    SceltaRuote tutte{};
    // Slot 11 stays false, so Nazionale takes no part in this count.
    for (int w = 1; w <= 10; ++w) tutte[static_cast<std::size_t>(w)] = true;
    EXPECT_EQ(Conta(a, tutte).Estrazioni, 5);

    // A period inside the archive: draws 3..6, counted from 1 again.
    const auto periodo = stats::ContaUsciteAmbi(a, 3, 6, Solo({1}), common::FiltroCorrente());
    // Archive draws 3, 5 and 6 count as 1, 2 and 3. The outing of 1-2 in archive draw 1 lies
    // outside the period and must leave no trace: its frequency is 1 and no earlier delay is
    // carried in.
    EXPECT_EQ(periodo.Estrazioni, 3);
    Controlla(periodo, {{1, 2, 1, 1, 0, 2, 1}, {1, 60, 3, 2, 1, 0, 1}}, "3..6");
}

// An excluded number and an excluded draw act differently: the number takes its ambi out of the
// count but leaves N alone, while the draw also lowers N and so shortens the delays.
TEST_F(AmbiCalcolo, RestrictionsLeaveOutNumbersAndDraws) {
    const auto a = ArchivioAmbi();
    // Number 2 excluded; draws of 09/01 (a Saturday) excluded.
    Restrizioni({{"Numero", "Y"}, {"Numeri", "1" + std::string("0") + std::string(88, '1')},
                 {"Giorno", "Y"}, {"Giorni", "YYYYYYN"}});
    const auto u = Conta(a, Solo({1}));
    EXPECT_EQ(u.Estrazioni, 3); // draws 1, 2 and 5: 16/01 is a Saturday too
    // Draw 1 is accepted and holds both 1 and 2, so the zero comes from the excluded number and
    // not from the day.
    EXPECT_EQ(u.Di(1, 2).Frequenza, 0);
    // 1-60 comes out on the two Saturdays alone, so it ends as never drawn with a delay of N = 3.
    // 12-13 moves from counted draw 4 to 3, and its greatest delay drops from 3 to 2.
    Controlla(u, {{1, 3, 1, 1, 0, 2, 1}, {12, 13, 3, 1, 2, 0, 3}, {1, 60, 0, 0, 0, 3, 0}}, "restricted");
}

TEST_F(AmbiCalcolo, FamiliesScanTheirGroupsInOrder) {
    const auto tabella = stats::TabellaAmbi::Leggi(demo::MakeAmbiTable());
    ASSERT_TRUE(tabella);
    // cifra picks one group of the family and -1 takes all of them. The number of ambi follows
    // from the group size: 9 numbers give 36 pairs, 10 give 45 and 15 give 105, so the six
    // quindicine give 630. righe is the number of result rows: the ambi of the scan up to 50,
    // while the family of all ambi takes the 150 passed in.
    const struct {
        FamigliaAmbi f;
        int cifra;
        std::size_t ambi;
        AmboTabella primo, ultimo;
        int righe;
    } casi[] = {
        {FamigliaAmbi::Cadenza, 3, 36, {3, 13}, {73, 83}, 36},
        {FamigliaAmbi::Cadenza, 0, 36, {10, 20}, {80, 90}, 36},
        {FamigliaAmbi::Cadenza, -1, 360, {10, 20}, {79, 89}, 50},
        {FamigliaAmbi::Decina, 0, 45, {1, 2}, {9, 10}, 45},
        {FamigliaAmbi::Decina, 8, 45, {81, 82}, {89, 90}, 45},
        {FamigliaAmbi::Decina, -1, 405, {90, 1}, {88, 89}, 50}, // {90, 1..9}, {10..19} .. {80..89}
        {FamigliaAmbi::Figura, 9, 45, {9, 18}, {81, 90}, 45},
        {FamigliaAmbi::Figura, -1, 405, {1, 10}, {81, 90}, 50},
        {FamigliaAmbi::Quindicina, 6, 105, {76, 77}, {89, 90}, 50},
        {FamigliaAmbi::Quindicina, -1, 630, {1, 2}, {89, 90}, 50},
        {FamigliaAmbi::Vertibili, -1, 28, {12, 21}, {78, 87}, 28},
        {FamigliaAmbi::Complementari, -1, 44, {1, 89}, {44, 46}, 44},
        {FamigliaAmbi::Simmetrici, -1, 45, {1, 46}, {45, 90}, 45},
        {FamigliaAmbi::Gemelli, -1, 28, {11, 22}, {77, 88}, 28},
        {FamigliaAmbi::TuttiGliAmbi, -1, 4005, {1, 2}, {89, 90}, 150},
    };
    for (const auto& c : casi) {
        const auto ambi = stats::AmbiFamiglia(c.f, c.cifra, &*tabella);
        const std::string caso = std::string(stats::NomeFamiglia(c.f)) + " " + std::to_string(c.cifra);
        // The size must stop the test when wrong, because front and back on an empty list would be
        // undefined.
        ASSERT_EQ(ambi.size(), c.ambi) << caso;
        EXPECT_EQ(ambi.front(), c.primo) << caso;
        EXPECT_EQ(ambi.back(), c.ultimo) << caso;
        EXPECT_EQ(stats::RisultatiFamiglia(c.f, c.cifra, 150), c.righe) << caso;
    }
    // Families worked out by arithmetic need no table, so null is accepted here. A family read
    // from the table, such as the vertibili, gives an empty list instead.
    const auto decine = stats::AmbiFamiglia(FamigliaAmbi::Decina, -1, nullptr);
    EXPECT_EQ(decine[9], (AmboTabella{1, 2}));   // after the nine ambi of 90
    EXPECT_EQ(decine[45], (AmboTabella{10, 11})); // then the decade 10..19
    EXPECT_TRUE(stats::AmbiFamiglia(FamigliaAmbi::Vertibili, -1, nullptr).empty());
    // The key pads both numbers to two columns and keeps the order of the pair, so 90-1 is not
    // turned into 1-90.
    EXPECT_EQ(stats::ChiaveAmbo({5, 15}), " 5.15");
    EXPECT_EQ(stats::ChiaveAmbo({90, 1}), "90. 1");
}

// Turns ranked rows into their keys, so that a whole ranking, ties included, is compared as one
// list.
std::vector<std::string> Chiavi(const std::vector<stats::RigaAmbo>& righe) {
    std::vector<std::string> out;
    for (const auto& r : righe) out.push_back(stats::ChiaveAmbo(r.Ambo));
    return out;
}

using ambiprova::Cadenza3;

TEST_F(AmbiCalcolo, DelaysRankingPutsTheNeverDrawnFirstAndBreaksTiesInReverseScanOrder) {
    const auto u = Conta(Cadenza3(), Solo({1}));
    const auto ambi = stats::AmbiFamiglia(FamigliaAmbi::Cadenza, 3, nullptr);
    // The six ambi of draw 1 share the same delays. The scan meets them as 3-13, 3-23 and so on to
    // 23-33, and they stand here in the opposite order. That order holds in both directions of the
    // ranking.
    const std::vector<std::string> pari = {"23.33", "13.33", "13.23", " 3.33", " 3.23", " 3.13"};
    auto con = [](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const struct {
        OrdineAmbi ordine;
        bool inverso;
        std::size_t vergini;
        // Eight of the 36 ambi were drawn, which leaves 28 never drawn. They are listed when the
        // ranking starts from the greatest delay and left out when it is inverted.
        std::vector<std::string> classifica;
    } casi[] = {
        {OrdineAmbi::Attuale, false, 28, con(pari, {"43.53", "63.73"})},
        {OrdineAmbi::Attuale, true, 0, con({"63.73", "43.53"}, pari)},
        // Greatest delays: 63-73 2 (before draw 3), 43-53 1, the six of draw 1 none.
        {OrdineAmbi::MaxStorico, false, 28, con({"63.73", "43.53"}, pari)},
        {OrdineAmbi::MaxStorico, true, 0, con(pari, {"43.53", "63.73"})},
    };
    for (const auto& c : casi) {
        const auto r = stats::ClassificaRitardiAmbi(u, ambi, false, 36, c.ordine, c.inverso);
        EXPECT_EQ(r.Vergini.size(), c.vergini) << c.inverso;
        if (!r.Vergini.empty()) {
            EXPECT_EQ(stats::ChiaveAmbo(r.Vergini.front().Ambo), " 3.43");
            EXPECT_TRUE(r.Vergini.front().Vergine);
        }
        EXPECT_EQ(Chiavi(r.Classifica), c.classifica) << c.inverso;
    }
    // In the inverted ranking 63-73 leads because it came out in the last draw. Its mean delay is
    // the last outing over the frequency, 4 / 2 = 2.
    const auto primo = stats::ClassificaRitardiAmbi(u, ambi, false, 36, OrdineAmbi::Attuale, true).Classifica.front();
    EXPECT_EQ(primo.Ritardo, 0);
    EXPECT_EQ(primo.RitardoMassimo, 2);
    EXPECT_EQ(primo.RitardoMedio, 2);
    EXPECT_EQ(primo.Frequenza, 2);

    // More never-drawn ambi than rows: all listed, none ranked.
    const auto tutti = stats::AmbiFamiglia(FamigliaAmbi::TuttiGliAmbi, -1, nullptr);
    // With a limit of 10 the never drawn fill the rows by themselves and are still not cut to it.
    // Four draws give 40 pairs, and the repeat of 63-73 leaves 39 different ones.
    const auto r = stats::ClassificaRitardiAmbi(u, tutti, false, 10, OrdineAmbi::Attuale, false);
    EXPECT_EQ(r.Vergini.size(), 4005u - 39u); // 63-73 twice
    EXPECT_TRUE(r.Classifica.empty());
}

TEST_F(AmbiCalcolo, TableFamiliesListNeverDrawnAlwaysAndRankAnAmboOnce) {
    // Vertibili with 12-21 written twice (in place of 13-31); 12-21 and 23-32 drawn.
    std::string testo = demo::MakeAmbiTable();
    // Both strings are 10 characters long, so the rest of the table keeps its place. If the text
    // were not found, replace would throw on npos and the test would stop here.
    testo.replace(testo.find("\r\n13\r\n31\r\n"), 10, "\r\n12\r\n21\r\n");
    const auto tabella = stats::TabellaAmbi::Leggi(testo);
    ASSERT_TRUE(tabella);
    const auto ambi = stats::AmbiFamiglia(FamigliaAmbi::Vertibili, -1, &*tabella);
    const std::vector<common::RecordEstrazione> a = {Estrazione("05/01/2021", {{12, 21, 1, 2, 3}}),
                                                     Estrazione("07/01/2021", {{23, 32, 4, 5, 6}})};
    // Number 14 excluded: 14-41 is neither listed nor ranked.
    Restrizioni({{"Numero", "Y"}, {"Numeri", std::string(13, '1') + "0" + std::string(76, '1')}});
    const auto u = Conta(a, Solo({1}));
    // The third argument marks a family read from the table: its never drawn ambi are listed even
    // with the inverted order, unlike the cadenza above.
    const auto r = stats::ClassificaRitardiAmbi(u, ambi, true, 28, OrdineAmbi::Attuale, true);
    EXPECT_EQ(r.Vergini.size(), 28u - 3u - 1u); // 12-21 twice, 23-32, 14-41
    // The scan meets 12-21 twice, then 14-41, which is excluded, so 15-51 is the first never drawn
    // ambo.
    EXPECT_EQ(stats::ChiaveAmbo(r.Vergini.front().Ambo), "15.51");
    // 12-21 stands twice in the scan but once in the ranking. 23-32 came out in the last draw with
    // delay 0 and so precedes it.
    EXPECT_EQ(Chiavi(r.Classifica), (std::vector<std::string>{"23.32", "12.21"}));
    EXPECT_EQ(r.Classifica.back().Ritardo, 1);
}

TEST_F(AmbiCalcolo, FrequenciesGoDownFromTheGreatestOrUpFromZero) {
    const auto u = Conta(Cadenza3(), Solo({1}));
    const auto ambi = stats::AmbiFamiglia(FamigliaAmbi::Cadenza, 3, nullptr);
    const auto giu = stats::ClassificaFrequenzeAmbi(u, ambi, 36, false);
    // Ambi of equal frequency stay in scan order here, the reverse of how the delays ranking
    // breaks its ties.
    EXPECT_EQ(Chiavi(giu), (std::vector<std::string>{"63.73", " 3.13", " 3.23", " 3.33", "13.23", "13.33", "23.33",
                                                     "43.53"}));
    EXPECT_EQ(giu.front().Frequenza, 2);
    EXPECT_EQ(stats::ClassificaFrequenzeAmbi(u, ambi, 3, false).size(), 3u);

    const auto su = stats::ClassificaFrequenzeAmbi(u, ambi, 36, true);
    // Going up, the never drawn ambi belong to the list: 28 with frequency 0, seven with 1, then
    // 63-73 with 2 fill the 36 rows.
    ASSERT_EQ(su.size(), 36u);
    EXPECT_EQ(stats::ChiaveAmbo(su.front().Ambo), " 3.43"); // never drawn, in scan order
    EXPECT_EQ(su.front().Frequenza, 0);
    EXPECT_EQ(su.front().Ritardo, 4); // N
    EXPECT_EQ(su.front().RitardoMassimo, 0);
    EXPECT_EQ(stats::ChiaveAmbo(su.back().Ambo), "63.73");
}

// Every digit of every worked-out family, and every family without a digit, scans the pairs
// of its groups as the family table defines them; the gemelli and all 90 numbers are one group.
TEST(AmbiFamiglie, EveryDigitScansThePairsOfItsGroup) {
    using namespace famiglieprova;
    auto ambi = [](FamigliaAmbi f, int d) {
        std::vector<std::pair<int, int>> c;
        for (const AmboTabella& a : stats::AmbiFamiglia(f, d, nullptr)) c.emplace_back(a.Primo, a.Secondo);
        return c;
    };
    // The values 0 to 3 serve both as the enum and as the index into the helpers' family table, so
    // the two must keep the same order.
    for (int f = 0; f <= 3; ++f) {
        const FamigliaAmbi famiglia = static_cast<FamigliaAmbi>(f);
        for (int d = Cifre(f).first; d <= Cifre(f).second; ++d)
            EXPECT_EQ(ambi(famiglia, d), Coppie(Gruppi(f, d))) << "family " << f << " digit " << d;
        EXPECT_EQ(ambi(famiglia, -1), Coppie(Gruppi(f, -1))) << "family " << f;
        // A digit the family does not offer scans every group.
        EXPECT_EQ(ambi(famiglia, Cifre(f).second + 1), Coppie(Gruppi(f, -1))) << "family " << f;
    }
    // These two families have no digit, so any value passed must give the same scan.
    for (int d : {-1, 0, 5}) {
        EXPECT_EQ(ambi(FamigliaAmbi::Gemelli, d), Coppie({DaA(11, 88, 11)}));
        EXPECT_EQ(ambi(FamigliaAmbi::TuttiGliAmbi, d), Coppie({DaA(1, 90, 1)}));
    }
}

} // namespace

// The delays of the SuperEnalotto parts and of the 10eLotto on small archives worked by hand.
#include "ArchiviProva.h"

#include "common/Deriva10eLotto.h"
#include "stats/games/FrequenzeGioco.h"
#include "stats/games/RitardiGioco.h"

#include <random>

namespace {

using stats::ArchivioGioco;
using stats::Gioco;
using stats::TipoSuper;

// Five draws and one with a number missing: sestina, jolly, superstar.
std::vector<common::RecordSuperEnalotto> CinqueEstrazioni() {
    // The first, third and fifth draws have a jolly (7, 7, 9), and the second and third a
    // superstar (8, 8). The last record has a zero among its six, so its 50 and 51 must not count
    // either.
    return {prova::Super("02/01/2020", {1, 2, 3, 4, 5, 6}, 7, 0),
            prova::Super("04/01/2020", {1, 10, 11, 12, 13, 14}, 0, 8),
            prova::Super("07/01/2020", {20, 21, 22, 23, 24, 25}, 7, 8),
            prova::Super("09/01/2020", {2, 30, 31, 32, 33, 34}, 0, 0),
            prova::Super("11/01/2020", {1, 40, 41, 42, 43, 44}, 9, 0),
            prova::Super("14/01/2020", {45, 0, 46, 47, 48, 49}, 50, 51)};
}

ArchivioGioco Super(const std::vector<common::RecordSuperEnalotto>& d, TipoSuper parte) {
    ArchivioGioco a;
    a.Parte = parte;
    a.Super = d;
    return a;
}

TEST(RitardiGioco, SestinaCountsValidDrawsAndTheOpeningRunWhole) {
    const auto d = CinqueEstrazioni();
    const auto esito = stats::CalcolaRitardiGioco(Super(d, TipoSuper::Sestina), 1, 6);
    const auto& r = esito.Ritardi;
    EXPECT_EQ(esito.EstrazioniValide, 5) << "the incomplete draw is no draw";
    // The hundredths are the current delay times 100 over the historical one, cut to a whole
    // number: 1 over 3 gives 33. Where the historical delay is 0 the expected value is 0, as for
    // number 3 with its current delay of 4.
    struct Atteso {
        int n, attuale, storico, centesimi;
    };
    // 2: out in the 1st and 4th valid draws, 1 draw since; the run before a number's first
    // appearance counts whole, as in the Lotto delays: 10 first out at the 2nd valid draw
    // has 1, 20 at the 3rd has 2, 30 at the 4th 3, 40 at the 5th 4; 45 never counted (its
    // draw is incomplete).
    for (const Atteso& a : {Atteso{1, 0, 2, 0}, Atteso{2, 1, 2, 50}, Atteso{3, 4, 0, 0}, Atteso{10, 3, 1, 300},
                            Atteso{20, 2, 2, 100}, Atteso{30, 1, 3, 33}, Atteso{40, 0, 4, 0}, Atteso{45, 5, 0, 0},
                            Atteso{90, 5, 0, 0}}) {
        const auto n = static_cast<std::size_t>(a.n);
        EXPECT_EQ(r.Attuale[n], a.attuale) << a.n;
        EXPECT_EQ(r.Storico[n], a.storico) << a.n;
        EXPECT_EQ(r.Centesimi[n], a.centesimi) << a.n;
    }
    // 10 to 14 share the highest ratio, 300, and come in number order. 20 opens the next group, at
    // 100.
    const auto ordinati = stats::OrdinaRitardi(r, stats::OrdineRitardi::Rapporto, common::Filtro{});
    EXPECT_EQ(std::vector<int>(ordinati.begin(), ordinati.begin() + 6), (std::vector<int>{10, 11, 12, 13, 14, 20}));
}

TEST(RitardiGioco, JollyAndSuperstarCountOnlyTheDrawsThatHaveThem) {
    const auto d = CinqueEstrazioni();
    // Only the three draws with a jolly form the sequence. 9 is in the last of them and 7 in the
    // first two, so 7 has delay 1 and no gap between its appearances. 1 came out only in the
    // sestina, so here it is late by all three.
    const auto jolly = stats::CalcolaRitardiGioco(Super(d, TipoSuper::Jolly), 1, 6);
    EXPECT_EQ(jolly.EstrazioniValide, 3);
    EXPECT_EQ(jolly.Ritardi.Attuale[9], 0);
    EXPECT_EQ(jolly.Ritardi.Attuale[7], 1);
    EXPECT_EQ(jolly.Ritardi.Attuale[1], 3);
    EXPECT_EQ(jolly.Ritardi.Storico[7], 0);
    EXPECT_EQ(jolly.Ritardi.Storico[9], 2) << "first out at the third valid draw: a run of two";
    EXPECT_EQ(jolly.Ritardi.Attuale[50], 3) << "the jolly of an incomplete draw counts for nothing";
    // The two superstar draws both have 8, which leaves neither a current delay nor a gap.
    const auto star = stats::CalcolaRitardiGioco(Super(d, TipoSuper::Superstar), 1, 6);
    EXPECT_EQ(star.EstrazioniValide, 2);
    EXPECT_EQ(star.Ritardi.Attuale[8], 0);
    EXPECT_EQ(star.Ritardi.Storico[8], 0);
}

TEST(RitardiGioco, RestrictionsAStartPastTheEndAndBadBytes) {
    auto d = CinqueEstrazioni();
    d[4].Numeri[1] = 200; // a damaged byte: passed over, never an index
    // Only Saturdays (04/01 and 11/01/2020): the other draws neither count nor break a run.
    common::Filtro f;
    f.Estrazioni.Attivo = true;
    // Every day of every month is allowed, so the weekday set below is the only thing that
    // restricts the draws.
    for (auto& mese : f.Estrazioni.GiornoMese) mese.fill(true);
    f.Estrazioni.Giorno['7'] = true;
    ArchivioGioco a = Super(d, TipoSuper::Sestina);
    a.Filtro = f;
    // The second and fifth draws remain, and the fifth still counts despite its damaged byte. 1 is
    // in both; 10 is only in the earlier one, so its delay is 1. 2 came out on excluded days only
    // and is late by both draws.
    const auto esito = stats::CalcolaRitardiGioco(a, 1, 6);
    EXPECT_EQ(esito.EstrazioniValide, 2);
    EXPECT_EQ(esito.Ritardi.Attuale[1], 0);
    EXPECT_EQ(esito.Ritardi.Storico[1], 0);
    EXPECT_EQ(esito.Ritardi.Attuale[10], 1);
    EXPECT_EQ(esito.Ritardi.Attuale[2], 2);

    // The start lies after the end, so the period has no draws and no historical delay. The
    // current delay still looks back from draw 3: 1 is not there but is in draw 2, which gives 1.
    const auto vuoto = stats::CalcolaRitardiGioco(Super(d, TipoSuper::Sestina), 5, 3);
    EXPECT_EQ(vuoto.EstrazioniValide, 0);
    EXPECT_EQ(vuoto.Ritardi.Storico[1], 0);
    EXPECT_EQ(vuoto.Ritardi.Attuale[1], 1) << "current delays are read back from the end draw";
    // Limits outside the archive are brought back to it: from -4 to 99 the same five valid draws
    // are found.
    const auto fuori = stats::CalcolaRitardiGioco(Super(d, TipoSuper::Sestina), -4, 99);
    EXPECT_EQ(fuori.EstrazioniValide, 5);
}

// Every wheel Bari..Venezia given its first and second numbers; Nazionale never counts.
common::RecordEstrazione Lotto10(std::string_view data, const std::vector<prova::Ruota>& ruote) {
    auto r = prova::Estrazione(data, ruote);
    // 90 is on no other wheel in these tests, so if this row were read, 90 would turn up among the
    // derived numbers and lose its full delay.
    for (int n = 0; n < 5; ++n) r.Ruote[10][n] = 90;
    return r;
}

TEST(Estrazione10eLotto, FirstAndSecondNumbersThenThirdsFourthsAndFifths) {
    std::vector<prova::Ruota> ruote;
    // The ten pairs are 1-2, 3-4 and so on to 19-20, all different. They already make twenty
    // numbers, so no third is taken and the result is 0.
    for (int w = 0; w < 10; ++w) ruote.push_back({2 * w + 1, 2 * w + 2, 60 + w, 70 + w, 80 + w});
    std::array<std::uint8_t, 20> n{};
    EXPECT_EQ(common::Deriva10eLotto(Lotto10("02/01/2020", ruote), n), 0);
    EXPECT_EQ(n[0], 1);
    EXPECT_EQ(n[19], 20);
    // Bari's and Cagliari's pairs repeated elsewhere: four thirds are needed (60 to 63).
    ruote[2] = {1, 2, 62, 71, 81};
    ruote[3] = {3, 4, 63, 72, 82};
    // The result is how many numbers had to be added. The pairs now give 16 different numbers, 1
    // to 4 and 9 to 20, and the thirds of the first four wheels fill places 16 to 19.
    EXPECT_EQ(common::Deriva10eLotto(Lotto10("02/01/2020", ruote), n), 4);
    EXPECT_EQ(n[16], 60);
    EXPECT_EQ(n[19], 63);
    // One missing number among the pairs is enough to make the draw impossible to derive, which is
    // reported as -1.
    ruote[9][1] = 0;
    EXPECT_EQ(common::Deriva10eLotto(Lotto10("02/01/2020", ruote), n), -1);
}

// The same twenty numbers at every valid draw is all a delay needs to see.
TEST(RitardiGioco, TenELottoDrawsFromTheLottoArchiveSkipThoseThatCannotBeDerived) {
    // The two sets, 1 to 20 and 41 to 60, share no number and have no repeated pairs, so the zeros
    // in third to fifth place are never needed.
    std::vector<prova::Ruota> pari, dispari;
    for (int w = 0; w < 10; ++w) {
        pari.push_back({2 * w + 1, 2 * w + 2, 0, 0, 0});
        dispari.push_back({41 + 2 * w, 42 + 2 * w, 0, 0, 0});
    }
    std::vector<common::RecordEstrazione> lotto{Lotto10("02/01/2020", pari), Lotto10("04/01/2020", dispari),
                                                prova::Estrazione("07/01/2020"), Lotto10("09/01/2020", dispari)};
    ArchivioGioco a;
    a.Tipo = Gioco::DieciELotto;
    a.Lotto = lotto;
    const auto esito = stats::CalcolaRitardiGioco(a, 1, 4);
    EXPECT_EQ(esito.EstrazioniValide, 3);
    EXPECT_EQ(esito.Ritardi.Attuale[41], 0);
    EXPECT_EQ(esito.Ritardi.Attuale[1], 2);
    EXPECT_EQ(esito.Ritardi.Attuale[90], 3);
    EXPECT_EQ(esito.Ritardi.Storico[41], 1)
        << "the one valid draw before it; none between its two, the empty Lotto draw between is no draw";
    // The frequencies skip the empty draw as the delays do. Twenty numbers out of 90 at each draw
    // make the average the valid draws over 4.5.
    const auto freq = stats::CalcolaFrequenzeGioco(a, 1, 4);
    EXPECT_EQ(freq.Frequenze[41], 2);
    EXPECT_EQ(freq.Frequenze[1], 1);
    EXPECT_EQ(freq.EstrazioniValide, 3);
    EXPECT_DOUBLE_EQ(freq.SortitaMedia, 3 / 4.5);
}

TEST(FrequenzeGioco, CountsAverageAndTheColourClassesOnTheirBounds) {
    const auto d = CinqueEstrazioni();
    common::Filtro f;
    f.Numeri[2] = false;
    ArchivioGioco a = Super(d, TipoSuper::Sestina);
    a.Filtro = f;
    const auto r = stats::CalcolaFrequenzeGioco(a, 1, 6);
    EXPECT_EQ(r.EstrazioniValide, 5);
    EXPECT_EQ(r.Frequenze[1], 3);
    EXPECT_EQ(r.Frequenze[2], 0) << "an excluded number is not counted";
    EXPECT_EQ(r.FrequenzaMassima, 3);
    // Six numbers a draw over 90 is one fifteenth. The average stays at 5 / 15 even though the
    // filter leaves 2 out.
    EXPECT_DOUBLE_EQ(r.SortitaMedia, 5 / 15.0);
    // With 2 excluded 89 numbers are left. 1 leads with three appearances, then those with one
    // follow in number order; 2, out twice, would otherwise have come second.
    const auto ordine = stats::OrdinaFrequenzeGioco(r, true, f);
    EXPECT_EQ(ordine.size(), 89u);
    EXPECT_EQ(std::vector<int>(ordine.begin(), ordine.begin() + 3), (std::vector<int>{1, 3, 4}));
    // The jolly is a single number a draw, so three valid draws share out over all 90.
    a.Parte = TipoSuper::Jolly;
    EXPECT_DOUBLE_EQ(stats::CalcolaFrequenzeGioco(a, 1, 6).SortitaMedia, 3 / 90.0);

    struct Caso {
        std::int32_t conta;
        double media;
        std::optional<int> classe;
    };
    // The classes run from 0, at 30% above the average, through 6 at the average, to 12 at 30%
    // below. 201 over 200 is only half a percent above and stays in 6, while 101 over 100 reaches
    // 5. A count of 1 over 1/90 is 90 times the average and has no class, nor does any count over
    // an average of 0.
    const Caso casi[] = {{13, 10, 0},     {12, 10, 1},    {11, 10, 3},     {10, 10, 6},   {9, 10, 9},
                         {8, 10, 11},     {7, 10, 12},    {101, 100, 5},   {99, 100, 7},  {201, 200, 6},
                         {130, 100, 0},   {70, 100, 12},  {1, 1 / 90.0, std::nullopt},    {0, 1 / 90.0, 12},
                         {29, 100 / 4.5, 0}, {20, 100 / 4.5, 9}, {5, 0, std::nullopt}};
    for (const Caso& c : casi)
        EXPECT_EQ(stats::ClasseFrequenzaGioco(c.conta, c.media), c.classe) << c.conta << " over " << c.media;
}

} // namespace

// The chart calculation on small archives worked by hand: what a draw adds to its month
// in each game, the periods and their labels at month and year edges, the one-month
// filter, the weekday filter and the delays of the outings.
#include "ArchiviProva.h"

#include "stats/charts/Grafico.h"

#include <gtest/gtest.h>

using stats::EstrazioneGrafico;
using stats::GiocoGrafico;
using stats::ParametriGrafico;
using stats::PuntoGrafico;

namespace {

using RuoteG = std::vector<prova::Ruota>;
const prova::Ruota NienteG{80, 81, 82, 83, 84};

// Lotto draws: date and wheels from Bari on; wheels not given are not drawn.
std::vector<EstrazioneGrafico> LottoG(const std::vector<std::pair<const char*, RuoteG>>& estrazioni) {
    std::vector<EstrazioneGrafico> a;
    for (const auto& [data, ruote] : estrazioni) a.push_back(stats::DaLotto(prova::Estrazione(data, ruote)));
    return a;
}

// Every wheel but Nazionale drawing 80..84: nothing for the groups below.
std::vector<EstrazioneGrafico> DateG(const std::vector<const char*>& date) {
    std::vector<std::pair<const char*, RuoteG>> e;
    for (const char* d : date) e.push_back({d, RuoteG(10, NienteG)});
    return LottoG(e);
}

ParametriGrafico LottoTutte(std::vector<int> numeri, int sorte, std::int32_t inizio, std::int32_t fine) {
    ParametriGrafico p;
    p.Numeri = std::move(numeri);
    p.Sorte = sorte;
    for (std::size_t i = 1; i <= 5; ++i) p.Posizioni[i] = true;
    for (std::size_t w = 1; w <= 10; ++w) p.Ruote[w] = true;
    p.ContaRuote = 10;
    p.Periodo.Inizio = inizio;
    p.Periodo.Fine = fine;
    p.FineRitardi = fine;
    return p;
}

std::vector<std::pair<std::string, std::int64_t>> CoppieG(const std::vector<PuntoGrafico>& punti) {
    std::vector<std::pair<std::string, std::int64_t>> v;
    for (const auto& p : punti) v.emplace_back(p.Etichetta, p.Valore);
    return v;
}

using AttesiG = std::vector<std::pair<std::string, std::int64_t>>;

} // namespace

TEST(GraficoFrequenze, WhatOneDrawAddsToItsMonthInEachGame) {
    // Bari draws three of the group, Roma one: four estratti; the ambi are Bari's three.
    const prova::Ruota bari{1, 2, 3, 40, 41}, roma{1, 50, 51, 52, 53};
    RuoteG ruote(10, NienteG);
    ruote[0] = bari;
    ruote[7] = roma;
    const auto a = LottoG({{"04/01/2005", ruote}, {"06/01/2005", RuoteG(10, NienteG)}});
    auto p = LottoTutte({1, 2, 3}, 1, 1, 2);
    EXPECT_EQ(CoppieG(stats::FrequenzePeriodi(a, p)), (AttesiG{{"01/05", 4}}));
    p.Sorte = 2;
    EXPECT_EQ(CoppieG(stats::FrequenzePeriodi(a, p)), (AttesiG{{"01/05", 3}}));
    // Positions: only position 1 chosen, Bari and Roma give one estratto each.
    p.Sorte = 1;
    p.Posizioni = {false, true, false, false, false, false};
    EXPECT_EQ(stats::FrequenzePeriodi(a, p)[0].Valore, 2);

    // A wheel with a missing number adds nothing, whatever it matched before it.
    RuoteG mancante(10, NienteG);
    mancante[0] = {1, 2, 0, 0, 0};
    mancante[1] = {1, 60, 61, 62, 63};
    const auto b = LottoG({{"04/01/2005", mancante}, {"06/01/2005", RuoteG(10, NienteG)}});
    EXPECT_EQ(stats::FrequenzePeriodi(b, LottoTutte({1, 2}, 1, 1, 2))[0].Valore, 1);

    // SuperEnalotto: the ambi of six numbers all drawn are 15; the jolly never counts.
    ParametriGrafico s;
    s.Gioco = GiocoGrafico::SuperEnalotto;
    s.Numeri = {1, 2, 3, 4, 5, 6};
    s.Sorte = 2;
    s.Periodo.Inizio = 1;
    s.Periodo.Fine = 2;
    const std::vector<EstrazioneGrafico> super{stats::DaSuperEnalotto(prova::Super("04/01/2005", {1, 2, 3, 4, 5, 6}, 7)),
                                               stats::DaSuperEnalotto(prova::Super("06/01/2005", {1, 9, 10, 11, 12, 13}, 2))};
    EXPECT_EQ(stats::FrequenzePeriodi(super, s)[0].Valore, 15);
    // 10eLotto: a draw holding five of the group counts once for the terno.
    ParametriGrafico d = s;
    d.Gioco = GiocoGrafico::DieciELotto;
    d.Numeri = {1, 2, 3, 4, 5};
    d.Sorte = 3;
    std::vector<std::int32_t> venti;
    for (int n = 1; n <= 20; ++n) venti.push_back(n);
    const auto r = prova::Estrazione("04/01/2005");
    const std::vector<EstrazioneGrafico> dieci{stats::Da10eLotto(r, venti), stats::Da10eLotto(r, {})};
    EXPECT_EQ(CoppieG(stats::FrequenzePeriodi(dieci, d)), (AttesiG{{"01/05", 1}}));
    // A first draw that holds no draw of its game charts nothing.
    d.Periodo.Inizio = 2;
    d.Periodo.Fine = 2;
    EXPECT_TRUE(stats::FrequenzePeriodi(dieci, d).empty());
}

TEST(GraficoFrequenze, PeriodsFollowTheCalendarAcrossMonthAndYearEdges) {
    // The group {1} comes out on Bari in the draws marked; a leap day and a new year's day among them.
    const auto esce = [](const char* data) { return std::pair<const char*, RuoteG>{data, RuoteG{{1, 2, 3, 4, 5}}}; };
    const auto vuota = [](const char* data) { return std::pair<const char*, RuoteG>{data, RuoteG{NienteG}}; };
    const auto a = LottoG({esce("10/02/2004"), esce("29/02/2004"), vuota("02/03/2004"), esce("30/04/2004"),
                          esce("20/07/2004"), esce("31/12/2004"), esce("01/01/2005"), vuota("15/03/2005")});
    auto p = LottoTutte({1}, 1, 1, 8);
    struct Caso {
        int mesi;
        AttesiG punti;
    };
    const Caso casi[] = {
        // Months: March, May, June with no outing, August to November with no draw at all.
        {1, {{"02/04", 2}, {"03/04", 0}, {"04/04", 1}, {"05/04", 0}, {"06/04", 0}, {"07/04", 1}, {"08/04", 0},
             {"09/04", 0}, {"10/04", 0}, {"11/04", 0}, {"12/04", 1}, {"01/05", 1}, {"02/05", 0}, {"03/05", 0}}},
        // The first and last periods hold only the months of the window.
        {2, {{"1B/04", 2}, {"2B/04", 1}, {"3B/04", 0}, {"4B/04", 1}, {"5B/04", 0}, {"6B/04", 1}, {"1B/05", 1}, {"2B/05", 0}}},
        {3, {{"1t/04", 2}, {"2t/04", 1}, {"3t/04", 1}, {"4t/04", 1}, {"1t/05", 1}}},
        {4, {{"1Q/04", 3}, {"2Q/04", 1}, {"3Q/04", 1}, {"1Q/05", 1}}},
        {6, {{"1S/04", 3}, {"2S/04", 2}, {"1S/05", 1}}},
        {12, {{"   04", 5}, {"   05", 1}}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.mesi);
        p.MesiPeriodo = c.mesi;
        EXPECT_EQ(CoppieG(stats::FrequenzePeriodi(a, p)), c.punti);
    }
    // A window of two draws inside one bimester: one point.
    p.MesiPeriodo = 2;
    p.Periodo.Inizio = 1;
    p.Periodo.Fine = 2;
    EXPECT_EQ(CoppieG(stats::FrequenzePeriodi(a, p)), (AttesiG{{"1B/04", 2}}));
}

TEST(GraficoFrequenze, OneMonthOfEachYear) {
    const auto esce = [](const char* data) { return std::pair<const char*, RuoteG>{data, RuoteG{{7, 2, 3, 4, 5}}}; };
    // Starting on the last draw of February: March of each year, February left out.
    const auto a = LottoG({esce("27/02/2001"), esce("06/03/2001"), esce("08/03/2001"), esce("05/03/2002"),
                          esce("04/01/2003"), esce("04/03/2003")});
    auto p = LottoTutte({7}, 1, 1, 6);
    p.Mese = 3;
    EXPECT_EQ(CoppieG(stats::FrequenzePeriodi(a, p)), (AttesiG{{"03/01", 2}, {"03/02", 1}, {"03/03", 1}}));
    // Starting in December: that year gives no January; the window ends before March 2003.
    const auto b = LottoG({esce("30/12/2000"), esce("02/01/2001"), esce("04/01/2001"), esce("03/01/2002"),
                          esce("05/03/2002")});
    p = LottoTutte({7}, 1, 1, 5);
    p.Mese = 1;
    EXPECT_EQ(CoppieG(stats::FrequenzePeriodi(b, p)), (AttesiG{{"01/01", 2}, {"01/02", 1}}));
}

TEST(GraficoFrequenze, WeekdayFilterAndLongWindows) {
    // Saturday only: the Tuesday draws neither count nor open their year, but the first
    // draw of the window still sets the first year and month.
    const auto esce = [](const char* data) { return std::pair<const char*, RuoteG>{data, RuoteG{{9, 2, 3, 4, 5}}}; };
    const auto a = LottoG({esce("28/12/2004"), esce("04/01/2005"), esce("08/01/2005"), esce("11/01/2005")});
    auto p = LottoTutte({9}, 1, 1, 4);
    p.FiltroGiorni = true;
    p.Giorni[7] = true;
    EXPECT_EQ(CoppieG(stats::FrequenzePeriodi(a, p)), (AttesiG{{"12/04", 0}, {"01/05", 1}}));
    EXPECT_TRUE(stats::GiornoSelezionato(p, '1'));  // Sunday has no box: never excluded
    EXPECT_FALSE(stats::GiornoSelezionato(p, '3'));
    // 250 years of yearly draws: the tables grow with the window.
    std::vector<const char*> date;
    std::vector<std::string> testi;
    for (int anno = 1760; anno < 2010; ++anno) testi.push_back("05/06/" + std::to_string(anno));
    for (const auto& t : testi) date.push_back(t.c_str());
    auto q = LottoTutte({80}, 1, 1, 250);
    q.MesiPeriodo = 12;
    const auto punti = stats::FrequenzePeriodi(DateG(date), q);
    ASSERT_EQ(punti.size(), 250u);
    EXPECT_EQ(punti.back().Etichetta, "   09");
    EXPECT_EQ(punti.back().Valore, 10);
}

TEST(GraficoRitardi, DelaysOfTheOutingsInEachGame) {
    const prova::Ruota esce{5, 6, 7, 8, 9};
    RuoteG bariERoma(10, NienteG);
    bariERoma[0] = esce;
    bariERoma[7] = esce;
    // Draws: 1 none, 2 none, 3 out on Bari and Roma (one outing), 4 out, 5 none, 6 out.
    const auto a = LottoG({{"04/01/2005", RuoteG(10, NienteG)}, {"06/01/2005", RuoteG(10, NienteG)}, {"08/01/2005", bariERoma},
                          {"11/01/2005", RuoteG{esce}}, {"13/01/2005", RuoteG(10, NienteG)}, {"15/01/2005", RuoteG{esce}}});
    auto p = LottoTutte({5}, 1, 1, 6);
    auto uscite = stats::ElencoRitardi(a, p);
    ASSERT_EQ(uscite.size(), 3u);
    // Lotto counts only the draws without an outing: consecutive outings have delay 0.
    EXPECT_EQ(uscite[0].Ritardo, 2);
    EXPECT_EQ(uscite[1].Ritardo, 0);
    EXPECT_EQ(uscite[2].Ritardo, 1);
    EXPECT_EQ(uscite[1].Data, "11/01/2005");
    // Nazionale alone: the draws where it was not drawn do not count.
    RuoteG nazionale(11, NienteG);
    nazionale[10] = esce;
    RuoteG senza(10, NienteG);
    const auto b = LottoG({{"04/01/2005", senza}, {"06/01/2005", senza}, {"08/01/2005", RuoteG(11, NienteG)},
                          {"11/01/2005", nazionale}});
    p.Ruote = {};
    p.Ruote[11] = true;
    p.ContaRuote = 1;
    p.FineRitardi = 4;
    uscite = stats::ElencoRitardi(b, p);
    ASSERT_EQ(uscite.size(), 1u);
    EXPECT_EQ(uscite[0].Ritardo, 1);

    // SuperEnalotto counts every draw, the outing's own: consecutive outings have delay 1.
    ParametriGrafico s;
    s.Gioco = GiocoGrafico::SuperEnalotto;
    s.Numeri = {1, 2};
    s.Sorte = 2;
    s.FineRitardi = 4;
    const std::vector<EstrazioneGrafico> super{
        stats::DaSuperEnalotto(prova::Super("04/01/2005", {10, 11, 12, 13, 14, 15})),
        stats::DaSuperEnalotto(prova::Super("06/01/2005", {1, 2, 12, 13, 14, 15})),
        stats::DaSuperEnalotto(prova::Super("08/01/2005", {0, 0, 0, 0, 0, 0})), // no draw: not counted
        stats::DaSuperEnalotto(prova::Super("11/01/2005", {2, 1, 12, 13, 14, 15}))};
    uscite = stats::ElencoRitardi(super, s);
    ASSERT_EQ(uscite.size(), 2u);
    EXPECT_EQ(uscite[0].Ritardo, 2);
    EXPECT_EQ(uscite[1].Ritardo, 1);
}

TEST(GraficoRitardi, LastOutingsAndLongDelays) {
    std::vector<stats::UscitaGrafico> uscite;
    for (int i = 1; i <= 200; ++i) uscite.push_back({i, "15/01/1872", i});
    auto punti = stats::UltimiRitardi(uscite, 5);
    ASSERT_EQ(punti.size(), 5u);
    EXPECT_EQ(punti.front().Valore, 196);
    EXPECT_EQ(punti.back().Valore, 200);
    EXPECT_EQ(punti.front().Etichetta, "15/01/72");
    uscite.resize(12);
    EXPECT_EQ(stats::UltimiRitardi(uscite, 30).size(), 12u);

    // A delay beyond 32,767 draws is counted whole.
    std::vector<EstrazioneGrafico> a(40001, stats::DaLotto(prova::Estrazione("04/01/2005", RuoteG(10, NienteG))));
    a.back() = stats::DaLotto(prova::Estrazione("06/01/2005", RuoteG{{33, 1, 2, 3, 4}}));
    auto p = LottoTutte({33}, 1, 1, 40001);
    const auto lunghe = stats::ElencoRitardi(a, p);
    ASSERT_EQ(lunghe.size(), 1u);
    EXPECT_EQ(lunghe[0].Ritardo, 40000);
    EXPECT_EQ(stats::RigaUscita(1, lunghe[0]), "   1  06/01/2005 40000        ");
}

TEST(GraficoRitardi, HiddenListLines) {
    EXPECT_EQ(stats::RigaPunto({"2t/08", 17}), "2t/08        17");
    EXPECT_EQ(stats::RigaPunto({"   05", 0}), "   05         0");
    EXPECT_EQ(stats::RigaUscita(7, {1, "15/01/1872", 12}), "   7  15/01/1872   12         ");
}

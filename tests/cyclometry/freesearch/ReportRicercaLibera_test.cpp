// The period report of a free-search formula on archives worked by hand: month blocks and
// their edges, colpi beyond the archive, the kinds of outcome and the wins by colpo.
#include "ArchiviProva.h"

#include "cyclometry/freesearch/RicercaLibera.h"

#include <gtest/gtest.h>

namespace {

using cyclometry::freesearch::ParametriReportLibero;
using prova::Ruota;

// Runs the period report on small archives whose outcomes can be counted by hand, and compares its
// text lines and totals. A case is a draw where the searched numbers stand spread over a set of
// wheels; the draws that follow it are its colpi, in which the numbers to play are looked for on
// those same wheels. The tests share an archive and a parameter builder, then change single fields
// to reach one edge at a time. Later tests call the outcome counter and the number check directly.
// The wheel below is filler: its values are neither searched nor played.
const Ruota altriReport{60, 61, 62, 63, 64};

// 12 and 30 come out over Bari - Cagliari on 30/01 and over Bari - Firenze and Cagliari -
// Firenze on 05/02; the ambata 42 and its companions 43, 44 and 50 follow.
std::vector<common::RecordEstrazione> Cinque() {
    return {
        prova::Estrazione("30/01/2021", {{12, 1, 2, 3, 4}, {30, 5, 6, 7, 8}, altriReport}),
        prova::Estrazione("01/02/2021", {{42, 43, 9, 10, 11}, {50, 13, 14, 15, 16}, altriReport}),
        prova::Estrazione("03/02/2021", {{17, 18, 19, 20, 21}, {22, 23, 24, 25, 26}, altriReport}),
        prova::Estrazione("05/02/2021", {{12, 1, 2, 3, 4}, {12, 5, 6, 7, 8}, {30, 61, 62, 63, 64}}),
        prova::Estrazione("06/02/2021", {{44, 43, 42, 3, 4}, {1, 5, 6, 7, 8}, altriReport}),
    };
}

ParametriReportLibero Parametri(std::vector<int> numeri, int colpoA) {
    ParametriReportLibero p;
    p.Numeri = std::move(numeri);
    // The first number is the ambata and the others its companions; zeros are empty boxes. The
    // sixth, 50, also counts as an ambata when it comes out.
    p.Giocare = {42, 43, 44, 0, 0, 50};
    p.Scelte.fill(true);
    // Wheels are numbered from 1 for Bari, so slot 0 stands for no wheel.
    p.Scelte[0] = false;
    // Draws count from 1 and both ends are included: 1 to 5 covers the whole of the five-draw
    // archive.
    p.Periodo = {{.Inizio = 1, .Fine = 5}, 1, colpoA};
    return p;
}

// Report lines of this kind start with a space and fill 85 columns. resize would also cut a longer
// text, so the expected text must stay within 84 characters.
std::string Larga(const std::string& t) {
    std::string s = " " + t;
    s.resize(85, ' ');
    return s;
}

TEST(CyclometryReportRicercaLibera, MonthBlocksTotalsAndWinsByColpo) {
    // January's case wins at its first colpo, 01/02: 42 on Bari and 50 on Cagliari are two ambate,
    // 42 with 43 one ambo secco. The win is booked under the month of the case, not of the winning
    // draw. In February the Bari - Firenze case meets 42, 43 and 44 on Bari, while Cagliari -
    // Firenze wins nothing. Outcomes total 3 + 3 + 1 = 7, hence 42,86% for 3 of them; the colpo
    // percentages are taken on the 2 positive cases.
    const auto r = cyclometry::freesearch::ReportRicercaLibera(Cinque(), Parametri({12, 30}, 2));
    const std::vector<std::string> attese = {
        Larga("Mese GEN/2021:  1 Casi utili. Date ed esito:"),
        "30/01/2021",
        Larga("    2 ambate,     1 ambi secchi,     0 ambi,    0 terni,   0 quaterne,  0 cinquine."),
        std::string(85, '-'),
        // The last month: outcomes before dates, and no dashes.
        Larga("Mese FEB/2021:  2 Casi utili. Date ed esito:"),
        Larga("    1 ambate,     2 ambi secchi,     1 ambi,    0 terni,   0 quaterne,  0 cinquine."),
        "05/02/2021 - 05/02/2021",
        std::string(85, '='),
        Larga("Totale periodo :     3 casi utili e     2 casi positivi (66,67 %)"),
        Larga(""),
        "3 ambate (42,86%)",
        "3 ambi secchi (42,86%)",
        "1 ambi (14,29%)",
        "0 terni (0,00%)",
        "0 quaterne (0,00%)",
        "0 cinquine (0,00%)",
        Larga(""),
        "Previsioni vincenti AL:",
        "1' colpo 2 (100,00%)",
        "2' colpo 0 (0,00%)",
        Larga(""),
        "Previsioni vincenti ENTRO IL:",
        "1' colpo 2 (100,00%)",
        "2' colpo 2 (100,00%)",
        std::string(85, '='),
    };
    EXPECT_EQ(r.Righe, attese);
    EXPECT_EQ(r.Casi, 3);
    EXPECT_EQ(r.Positivi, 2);
}

TEST(CyclometryReportRicercaLibera, ChosenWheelsColpiFromDaAndNoCase) {
    // Without Firenze the February cases are gone; from colpo 2 the January case wins nothing.
    auto p = Parametri({12, 30}, 2);
    p.Scelte[3] = false;
    p.Periodo.ColpoDa = 2;
    const auto r = cyclometry::freesearch::ReportRicercaLibera(Cinque(), p);
    EXPECT_EQ(r.Casi, 1);
    EXPECT_EQ(r.Positivi, 0);
    // The case is still counted and its month still printed, though its win at colpo 1 lies before
    // the first colpo checked.
    EXPECT_EQ(r.Righe[1], Larga("    0 ambate,     0 ambi secchi,     0 ambi,    0 terni,   0 quaterne,  0 cinquine."));

    // Neither number is in the archive. With no case the month blocks and the list of outcome
    // kinds drop out, and the colpo percentages read "( 0,00%)" with a space after the bracket.
    const auto vuoto = cyclometry::freesearch::ReportRicercaLibera(Cinque(), Parametri({77, 78}, 2));
    const std::vector<std::string> attese = {
        std::string(85, '='),
        Larga("Totale periodo :     0 casi utili e     0 casi positivi (0,00 %)"),
        Larga(""),
        Larga(""),
        "Previsioni vincenti AL:",
        "1' colpo 0 ( 0,00%)",
        "2' colpo 0 ( 0,00%)",
        Larga(""),
        "Previsioni vincenti ENTRO IL:",
        "1' colpo 0 ( 0,00%)",
        "2' colpo 0 ( 0,00%)",
        std::string(85, '='),
    };
    EXPECT_EQ(vuoto.Righe, attese);
}

TEST(CyclometryReportRicercaLibera, SevenCasesInAMonthAndColpiPastTheArchive) {
    std::vector<common::RecordEstrazione> a;
    for (int g = 1; g <= 7; ++g) {
        const std::string data = (g < 10 ? "0" : "") + std::to_string(g) + "/03/2021";
        a.push_back(prova::Estrazione(data, {{12, 1, 2, 3, 4}, {30, 5, 6, 7, 8}, altriReport}));
    }
    auto p = Parametri({12, 30}, 36);
    // Takes in the seventh draw, which has no draw after it.
    p.Periodo.Periodo.Fine = 7;
    const auto r = cyclometry::freesearch::ReportRicercaLibera(a, p);
    ASSERT_GE(r.Righe.size(), 4u);
    EXPECT_EQ(r.Righe[0], Larga("Mese MAR/2021:  7 Casi utili. Date ed esito:"));
    // Six dates fill a line and the seventh starts another. March is also the last month, so its
    // outcomes are at index 1, before the dates.
    EXPECT_EQ(r.Righe[2], "01/03/2021 - 02/03/2021 - 03/03/2021 - 04/03/2021 - 05/03/2021 - 06/03/2021");
    EXPECT_EQ(r.Righe[3], "07/03/2021");
    EXPECT_EQ(r.Casi, 7) << "a case in the last draw counts with no colpo to check";
}

TEST(CyclometryReportRicercaLibera, OutcomeKindsOfOneWheel) {
    struct Caso {
        const char* nome;
        Ruota uscita;
        // Slots 1 to 6 count ambate, ambi secchi, ambi, terni, quaterne and cinquine; slot 0 stays
        // zero here.
        cyclometry::EsitiReport atteso;
    };
    // Ambi secchi pair the ambata 42 with a companion, while ambi and higher kinds count
    // companions alone. So 42, 43, 44 is one ambata, two ambi secchi and one ambo, not a terno.
    // Five companions give one cinquina and no lower kinds, plus an ambata for the 50.
    const std::array<int, 6> g{42, 43, 44, 45, 46, 50};
    for (const Caso& c : std::vector<Caso>{
             {"ambata and two companions", {42, 43, 44, 1, 2}, {0, 1, 2, 1, 0, 0, 0}},
             {"the sixth number alone", {50, 1, 2, 3, 4}, {0, 1, 0, 0, 0, 0, 0}},
             {"five companions", {43, 44, 45, 46, 50}, {0, 1, 0, 0, 0, 0, 1}},
             {"ambata with the sixth", {42, 50, 1, 2, 3}, {0, 2, 1, 0, 0, 0, 0}},
         }) {
        cyclometry::EsitiReport e{};
        const auto estrazione = prova::Estrazione("01/03/2021", {c.uscita});
        const bool vinto = cyclometry::freesearch::EsitiRicercaLibera(g, {1, {1, 0, 0, 0}}, estrazione, e);
        EXPECT_EQ(e, c.atteso) << c.nome;
        EXPECT_TRUE(vinto) << c.nome;
    }
}

TEST(CyclometryReportRicercaLibera, RefusedNumbers) {
    using cyclometry::freesearch::ControllaNumeri;
    using R = cyclometry::freesearch::RifiutoNumeri;
    // Over two wheels a value may be repeated once but not twice, and there must be at least as
    // many numbers as wheels.
    const std::vector<int> uno{12}, tre{12, 12, 12}, due{12, 12}, tre4{12, 30, 45};
    EXPECT_EQ(ControllaNumeri(uno, 2, true), R::Pochi);
    EXPECT_EQ(ControllaNumeri(uno, 2, false), R::Nessuno) << "stepping one draw at a time refuses nothing";
    EXPECT_EQ(ControllaNumeri(tre, 2, true), R::TreUguali);
    EXPECT_EQ(ControllaNumeri(due, 2, true), R::Nessuno);
    EXPECT_EQ(ControllaNumeri(tre4, 4, true), R::Pochi);
    // The last argument picks the wording: "da ricercare" with the plain count when true, "almeno"
    // when false.
    EXPECT_EQ(cyclometry::freesearch::MessaggioNumeri(R::Pochi, 4, true),
              "Devono essere valorizzati 4 numeri da ricercare!");
    EXPECT_EQ(cyclometry::freesearch::MessaggioNumeri(R::Pochi, 2, false),
              "Devono essere valorizzati almeno 2 numeri!");
}

TEST(CyclometryReportRicercaLibera, FourWheelsOneNumberEach) {
    // The two 12s come out on the second and third wheels of the set: every wheel takes one
    // number of the list, whichever wheel holds the repeated value.
    const std::vector<common::RecordEstrazione> a = {
        prova::Estrazione("04/03/2021",
                          {{30, 1, 2, 3, 4}, {12, 5, 6, 7, 8}, {9, 12, 10, 11, 13}, {45, 14, 15, 16, 17}}),
        prova::Estrazione("06/03/2021", {{42, 1, 2, 3, 4}, altriReport, altriReport, {43, 42, 44, 18, 19}}),
    };
    auto p = Parametri({12, 12, 30, 45}, 1);
    p.Ruote = 4;
    p.Giocare = {42, 43, 44, 0, 0, 0};
    p.Periodo.Periodo.Fine = 2;
    const auto r = cyclometry::freesearch::ReportRicercaLibera(a, p);
    EXPECT_EQ(r.Casi, 1);
    EXPECT_EQ(r.Positivi, 1);
    ASSERT_GE(r.Righe.size(), 2u);
    // At the one colpo checked, Bari has 42 and the fourth wheel has 43, 42, 44. That makes two
    // ambate, two ambi secchi on the fourth wheel, and the ambo 43-44.
    EXPECT_EQ(r.Righe[1], Larga("    2 ambate,     2 ambi secchi,     1 ambi,    0 terni,   0 quaterne,  0 cinquine."));
    // Three numbers never spread over four wheels.
    EXPECT_EQ(cyclometry::freesearch::ReportRicercaLibera(a,
                                                          [&] {
                                                              auto q = p;
                                                              q.Numeri = {12, 30, 45};
                                                              return q;
                                                          }())
                  .Casi,
              0);
}

TEST(CyclometryReportRicercaLibera, StopEndsTheWalkWithAnInterruptedReport) {
    // 120 copies of the first draw: a case in every one, the progress told at 50 and 100.
    std::vector<common::RecordEstrazione> a(120, Cinque()[0]);
    auto p = Parametri({12, 30}, 1);
    p.Periodo.Periodo.Fine = 120;
    std::vector<std::int32_t> avanzamenti;
    int domande = 0;
    // The stop question follows the progress call: its second asking answers yes once 100 has been
    // told. Asked at each draw, it would have ended the walk before 50.
    const auto fermato = cyclometry::freesearch::ReportRicercaLibera(
        a, p, [&](std::int32_t d) { avanzamenti.push_back(d); }, [&] { return ++domande == 2; });
    EXPECT_TRUE(fermato.Interrotto);
    EXPECT_TRUE(fermato.Righe.empty());
    // Cases had been found by then, but an interrupted report gives back none of them.
    EXPECT_EQ(fermato.Casi, 0);
    EXPECT_EQ(avanzamenti, (std::vector<std::int32_t>{50, 100}));

    // An empty progress function is accepted, and a stop that answers no lets the walk reach the
    // last draw.
    const auto intero = cyclometry::freesearch::ReportRicercaLibera(a, p, {}, [] { return false; });
    EXPECT_FALSE(intero.Interrotto);
    EXPECT_EQ(intero.Casi, 120);
}

} // namespace

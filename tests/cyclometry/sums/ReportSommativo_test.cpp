// The period report of the Metodo sommativo on a hand-worked archive: month blocks, cases
// without a marked wheel, colpi beyond the period and beyond the archive, shares, wins by colpo.
#include "ArchiviProva.h"

#include "cyclometry/sums/MetodiSommativi.h"
#include "cyclometry/sums/ReportSommativo.h"

#include <gtest/gtest.h>

namespace {

using namespace cyclometry::somme;

std::string LargaSomme(const std::string& t) { return cyclometry::RigaLarga(t); }

// Bari (extract 1) and Cagliari (extract 6) are marked.
std::vector<common::RecordEstrazione> Archivio() {
    return {
        prova::Estrazione("28/01/2021", {{3, 40, 41, 42, 43}, {8, 44, 45, 46, 47}}),     // A 11: 12 10 29 9 19
        prova::Estrazione("30/01/2021", {{11, 12, 10, 1, 2}}),                           // no Cagliari: no case
        prova::Estrazione("02/02/2021", {{50, 51, 52, 53, 54}, {29, 9, 19, 55, 56}}),    // A 79: 80 78 87 67 77
        prova::Estrazione("04/02/2021", {{79, 1, 2, 3, 4}, {80, 5, 6, 7, 8}}),           // A 69
        prova::Estrazione("06/02/2021", {{1, 2, 3, 4, 5}, {6, 7, 9, 10, 11}}),           // colpi past the archive
    };
}

ParametriSommativo Parametri(std::int32_t inizio, std::int32_t fine, int da, int a) {
    ParametriSommativo p;
    p.Estratto1 = 1;
    p.Estratto2 = 6;
    p.Periodo = {{.Inizio = inizio, .Fine = fine}, da, a};
    return p;
}

TEST(SommeReportSommativo, MonthBlocksTotalsAndWinsByColpo) {
    const auto a = Archivio();
    const auto r = ReportSommativo(a, Parametri(1, 5, 1, 2));
    const std::string meno(85, '-'), uguale(85, '=');
    const std::vector<std::string> attese = {
        LargaSomme("Mese GEN/2021:  1 estrazioni. Esito:"),
        LargaSomme("    1 ambate,     2 ambi secchi,     1 ambi,    1 terni,   0 quaterne,  0 cinquine."),
        meno,
        LargaSomme("Mese FEB/2021:  3 estrazioni. Esito:"),
        LargaSomme("    1 ambate,     0 ambi secchi,     0 ambi,    0 terni,   0 quaterne,  0 cinquine."),
        uguale,
        LargaSomme("Totale periodo :     4 casi utili e     2 casi positivi (50,00 %)"),
        LargaSomme(""),
        "2 ambate (33,33%)",
        "2 ambi secchi (33,33%)",
        "1 ambi (16,67%)",
        "1 terni (16,67%)",
        "0 quaterne (0,00%)",
        "0 cinquine (0,00%)",
        LargaSomme(""),
        "Previsioni vincenti AL:",
        "1' colpo 2 (66,67%)",
        "2' colpo 1 (33,33%)",
        LargaSomme(""),
        "Previsioni vincenti ENTRO IL:",
        "1' colpo 2 (66,67%)",
        "2' colpo 3 (100,00%)",
        uguale,
    };
    EXPECT_EQ(r.Righe, attese);
    EXPECT_EQ(r.Casi, 4);
    EXPECT_EQ(r.Positivi, 2);
}

TEST(SommeReportSommativo, PeriodEdges) {
    const auto a = Archivio();
    // The period ends on draw 1, its outcomes still come from draws 2 and 3.
    const auto uno = ReportSommativo(a, Parametri(1, 1, 1, 2));
    EXPECT_EQ(uno.Righe[0], LargaSomme("Mese GEN/2021:  1 estrazioni. Esito:"));
    EXPECT_EQ(uno.Righe[2], std::string(85, '=')) << "the last month has no rule line";
    EXPECT_EQ(uno.Positivi, 1);
    // A period of one draw that is no case still gets its month block.
    const auto vuoto = ReportSommativo(a, Parametri(2, 2, 1, 1));
    EXPECT_EQ(vuoto.Righe[0], LargaSomme("Mese GEN/2021:  0 estrazioni. Esito:"));
    // A month between two others without a case gets no block and adds no case.
    const std::vector<common::RecordEstrazione> mesi = {
        prova::Estrazione("28/01/2021", {{3, 40, 41, 42, 43}, {8, 44, 45, 46, 47}}),
        prova::Estrazione("02/02/2021", {{11, 12, 10, 1, 2}}),
        prova::Estrazione("02/03/2021", {{50, 51, 52, 53, 54}, {29, 9, 19, 55, 56}}),
    };
    const auto salto = ReportSommativo(mesi, Parametri(1, 3, 1, 1));
    ASSERT_GE(salto.Righe.size(), 6u);
    EXPECT_EQ(salto.Righe[0], LargaSomme("Mese GEN/2021:  1 estrazioni. Esito:"));
    EXPECT_EQ(salto.Righe[1],
              LargaSomme("    1 ambate,     2 ambi secchi,     1 ambi,    0 terni,   0 quaterne,  0 cinquine."));
    EXPECT_EQ(salto.Righe[3], LargaSomme("Mese MAR/2021:  1 estrazioni. Esito:"));
    EXPECT_EQ(salto.Righe[5], std::string(85, '='));
    EXPECT_EQ(salto.Casi, 2);
    // A start after the end: no month block, nothing won.
    const auto rovescio = ReportSommativo(a, Parametri(4, 3, 3, 3));
    EXPECT_EQ(rovescio.Righe[1], LargaSomme("Totale periodo :     0 casi utili e     0 casi positivi (0,00 %)"));
    EXPECT_EQ(rovescio.Righe[5], "3' colpo 0 ( 0,00%)");
}

TEST(SommeReportSommativo, BothMarksOnOneWheelCountItOnce) {
    // 10 + 20 = 30 with 31, 29 and the vertibile 3; Bari next draws 30, 31 and 29.
    const std::vector<common::RecordEstrazione> a = {
        prova::Estrazione("05/01/2021", {{10, 20, 1, 2, 3}}),
        prova::Estrazione("07/01/2021", {{30, 31, 29, 4, 5}}),
    };
    auto p = Parametri(1, 1, 1, 3);
    p.Estratto2 = 2;
    const auto r = ReportSommativo(a, p);
    EXPECT_EQ(r.Esiti, (cyclometry::EsitiReport{4, 1, 2, 1, 0, 0, 0}));
    EXPECT_EQ(r.VinciteColpo[1], 1);
    EXPECT_EQ(r.Positivi, 1);
}

TEST(SommeReportSommativo, NumbersInPlayDropRepeats) {
    // Repeats drop out: ambata 88 has vertibile 89 = 88 + 1; ambata 12 gives 11 twice.
    EXPECT_EQ(NumeriInGioco(44, 44, {1, -1, 10, -10}), (std::array<int, 6>{88, 0, 87, 9, 79, 89}));
    EXPECT_EQ(NumeriInGioco(5, 7, {1, -1, 10, -10}), (std::array<int, 6>{12, 13, 11, 31, 0, 21}));
}

} // namespace

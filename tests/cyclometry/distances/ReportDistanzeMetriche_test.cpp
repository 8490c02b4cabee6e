// The metric distances report on a hand-worked archive (month blocks, a missing second
// wheel, colpi beyond the archive), its cases against the window's finder on every draw,
// and case counters past 32,767.
#include "ArchiviProva.h"
#include "ReportProva.h"

#include "cyclometry/distances/ReportDistanzeMetriche.h"

#include <gtest/gtest.h>

namespace {

using cyclometry::distances::ParametriReportMetriche;

// One figure on 05/01 (ambata 4, components 1, 45, 48 on Bari and Cagliari); on 07/01 the
// ambata on both wheels and two components on Bari; on 09/01 the three components on Bari
// with Cagliari missing; on 02/02 the ambata on Bari.
std::vector<common::RecordEstrazione> ArchivioMetriche() {
    return {
        prova::Estrazione("05/01/2021", {{1, 47, 3, 5, 6}, {2, 46, 7, 8, 9}}),
        prova::Estrazione("07/01/2021", {{48, 4, 45, 20, 21}, {22, 23, 4, 24, 25}}),
        prova::Estrazione("09/01/2021", {{1, 45, 48, 10, 11}}),
        prova::Estrazione("02/02/2021", {{4, 30, 31, 32, 33}, {50, 51, 52, 53, 54}}),
    };
}

ParametriReportMetriche Parametri(std::int32_t inizio, std::int32_t fine, int da, int a) {
    ParametriReportMetriche p;
    static_cast<cyclometry::PeriodoReport&>(p) = prova::PeriodoProva(inizio, fine, da, a, "05/01/2021", "02/02/2021");
    return p;
}

TEST(ReportDistanzeMetriche, HandWorkedArchive) {
    const auto a = ArchivioMetriche();
    const auto r = cyclometry::distances::CalcolaReportMetriche(a, Parametri(1, 4, 1, 3));
    const std::vector<std::string> attese = {
        "     Distanze metriche",
        prova::Larga("Controllo degli esiti dal 1' al 3' colpo successivo"),
        prova::Larga("Periodo considerato: dal 05/01/2021 al 02/02/2021"),
        prova::Larga(""),
        prova::Larga("Mese GEN/2021:  1 Casi utili. Date ed esito:"),
        "05/01/2021",
        prova::Larga("    2 ambate,     2 ambi secchi,     1 ambi in terzina,    1 terni in terzina. "),
        std::string(85, '-'),
        prova::Larga("Mese FEB/2021:  0 Casi utili. Date ed esito:"),
        prova::Larga("    0 ambate,     0 ambi secchi,     0 ambi in terzina,    0 terni in terzina. "),
        std::string(85, '='),
        prova::Larga("Totale periodo :     1 casi utili e     1 casi positivi (100,00 %)"),
        prova::Larga(""),
        "2 ambate (50,00%)",
        "2 ambi secchi (50,00%)",
        "1 ambi in terzina (25,00%)",
        "1 terni in terzina (25,00%)",
        prova::Larga(""),
        "Previsioni vincenti AL:",
        "1' colpo 2 (100,00%)",
        "2' colpo 0 (0,00%)",
        "3' colpo 0 (0,00%)",
        prova::Larga(""),
        "Previsioni vincenti ENTRO IL:",
        "1' colpo 2 (100,00%)",
        "2' colpo 2 (100,00%)",
        "3' colpo 2 (100,00%)",
        std::string(85, '='),
    };
    EXPECT_EQ(r.Righe, attese);

    // With the positions fixed the missing Cagliari only passes that draw over: the ambata
    // of 02/02 counts at colpo 3.
    auto p = Parametri(1, 4, 1, 3);
    p.Opzioni.Isotopi = true;
    const auto isotopi = cyclometry::distances::CalcolaReportMetriche(a, p);
    EXPECT_EQ(isotopi.Esiti, (std::array<std::int32_t, 5>{0, 3, 2, 1, 1}));
    EXPECT_EQ(isotopi.VinciteColpo[3], 1);

    // Colpi beyond the archive are passed over; the case stays useful.
    const auto oltre = cyclometry::distances::CalcolaReportMetriche(a, Parametri(1, 1, 4, 9));
    EXPECT_EQ(oltre.Casi, 1);
    EXPECT_EQ(oltre.Positivi, 0);
    EXPECT_EQ(oltre.Righe[oltre.Righe.size() - 10], "9' colpo 0 ( 0,00%)");

    // A reversed period: no month, totals at zero.
    const auto vuoto = cyclometry::distances::CalcolaReportMetriche(a, Parametri(4, 1, 1, 2));
    EXPECT_EQ(vuoto.Righe[4], std::string(85, '='));
    EXPECT_EQ(vuoto.Righe[5], prova::Larga("Totale periodo :     0 casi utili e     0 casi positivi (0,00 %)"));
    EXPECT_EQ(vuoto.Righe[9], "1' colpo 0 ( 0,00%)");
}

TEST(ReportDistanzeMetriche, UsefulCasesAreTheWindowFiguresOfEveryDraw) {
    const auto a = prova::ArchivioCasuale(400, "02/01/2020", 7);
    for (const bool consecutive : {false, true}) {
        auto p = Parametri(1, 400, 1, 9);
        p.Opzioni.Consecutive = consecutive;
        std::int32_t figure = 0;
        for (const auto& e : a)
            figure += static_cast<std::int32_t>(cyclometry::distances::TrovaFigureMetriche(e, p.Opzioni).size());
        const auto r = cyclometry::distances::CalcolaReportMetriche(a, p);
        EXPECT_EQ(r.Casi, figure) << consecutive;
        EXPECT_GT(figure, 0);
    }
}

TEST(ReportDistanzeMetriche, CaseCountersGoPast32767AndTheStopIsHeard) {
    // Every wheel 1 47 2 46: two figures on each of the 55 pairs of wheels, 110 a draw, and
    // their ambata 4 in the next draw.
    std::vector<common::RecordEstrazione> a;
    for (int i = 0; i < 300; ++i) {
        a.push_back(prova::EstrazioneUguale("05/01/2021", {1, 47, 2, 46, 4}));
    }
    const auto r = cyclometry::distances::CalcolaReportMetriche(a, Parametri(1, 300, 1, 1));
    EXPECT_EQ(r.Casi, 33000);
    EXPECT_EQ(r.Positivi, 32890) << "the cases of the last draw have no colpo";

    int chiamate = 0;
    std::vector<std::int32_t> avanzamenti;
    const auto fermato = cyclometry::distances::CalcolaReportMetriche(
        a, Parametri(1, 300, 1, 1), [&](std::int32_t d) { avanzamenti.push_back(d); }, [&] { return ++chiamate == 2; });
    EXPECT_TRUE(fermato.Interrotto);
    EXPECT_EQ(avanzamenti, (std::vector<std::int32_t>{50, 100}));
}

} // namespace

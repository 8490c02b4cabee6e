// The chosen distances report on a hand-worked archive (month blocks, colpi beyond the
// archive, a missing wheel), in both uses; its cases and numbers to play against the
// window's finder on every draw of a period.
#include "ArchiviProva.h"
#include "ReportProva.h"

#include "cyclometry/distances/ReportDistanzeScelte.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using cyclometry::distances::ParametriReportScelte;

const prova::Ruota Riempitivo{60, 61, 62, 63, 64};

// The triangle 10 - 28 - 55 on Bari and Milano on 05/01 and again on 04/02 (the last draw);
// ambata 3. The free section plays 3, 4, 2, 13, 83 and 73 (the diametral of 28).
std::vector<common::RecordEstrazione> ArchivioScelte() {
    const std::vector<prova::Ruota> triangolo = {{10, 28, 1, 2, 60}, Riempitivo, Riempitivo, Riempitivo,
                                                 {55, 4, 5, 6, 7}};
    return {
        prova::Estrazione("05/01/2021", triangolo),
        // Colpo 1: ambata, 4 and 2 on Bari; 73, 13 and 83 on Milano.
        prova::Estrazione("07/01/2021", {{3, 4, 2, 70, 71}, Riempitivo, Riempitivo, Riempitivo, {73, 13, 83, 50, 51}}),
        // Colpo 2: the ambata on Bari; Milano missing.
        prova::Estrazione("09/01/2021", {{3, 60, 61, 62, 63}}),
        // Colpo 3: nothing.
        prova::Estrazione("02/02/2021", {Riempitivo, Riempitivo}),
        prova::Estrazione("04/02/2021", triangolo),
    };
}

ParametriReportScelte ParametriScelte(bool libera) {
    ParametriReportScelte p;
    static_cast<cyclometry::PeriodoReport&>(p) = prova::PeriodoProva(1, 5, 1, 3, "05/01/2021", "04/02/2021");
    p.Libera = libera;
    p.Precedenti = 200;
    p.TestoPrecedenti = "200";
    return p;
}

TEST(ReportDistanzeScelte, HandWorkedFreeSection) {
    const auto r = cyclometry::distances::CalcolaReportScelte(ArchivioScelte(), ParametriScelte(true));
    const std::string conteggi = "    2 ambate,     2 ambi secchi,     1 ambi,    1 terni,   0 quaterne,  0 cinquine.";
    const std::vector<std::string> attese = {
        prova::Larga("Report per la formula: 18-27-45"),
        prova::Larga("Ricerca dei 4 numeri da giocare:1,-1,10,-10 rispetto all'ambata principale"),
        prova::Larga("Controllo degli esiti dal 1' al 3' colpo successivo"),
        prova::Larga("Periodo considerato: dal 05/01/2021 al 04/02/2021"),
        prova::Larga(""),
        prova::Larga("Mese GEN/2021:  1 Casi utili. Esito:"),
        prova::Larga(conteggi),
        std::string(85, '-'),
        prova::Larga("Mese FEB/2021:  1 Casi utili. Esito:"),
        prova::Larga("    0 ambate,     0 ambi secchi,     0 ambi,    0 terni,   0 quaterne,  0 cinquine."),
        prova::Larga(""),
        std::string(85, '='),
        prova::Larga("Totale periodo :     2 casi utili e     1 casi positivi (50,00 %)"),
        prova::Larga(conteggi),
        std::string(85, '='),
    };
    EXPECT_EQ(r.Righe, attese);
}

TEST(ReportDistanzeScelte, CompanionsVertibileAndTwiceGivenNumbers) {
    auto a = ArchivioScelte();
    // Over draws 1..1 the ambata 3 never came out: companions 1, 2, 4, 5 by number; the
    // vertibile of 3 is 30, played and counted by its own rule too.
    a[1] = prova::Estrazione("07/01/2021", {{3, 1, 2, 30, 71}, Riempitivo, Riempitivo, Riempitivo, {30, 4, 5, 50, 51}});
    const auto r = cyclometry::distances::CalcolaReportScelte(a, ParametriScelte(false));
    EXPECT_EQ(r.Righe[1], prova::Larga("Ricerca degli abbinamenti nelle 200 estrazioni precedenti"));
    // Bari: ambata, 1 and 2 with it (ambi secchi), 30 (vertibile ambata and companion): ambata
    // 1 + 1 + 1 from colpo 2; three companions make a terno. Milano: 30 as vertibile, 4 and 5 with
    // 30 a terno.
    EXPECT_EQ(r.Esiti, (cyclometry::EsitiReport{0, 4, 3, 0, 2, 0, 0}));
    EXPECT_EQ(r.Casi, 2);
    EXPECT_EQ(r.Positivi, 1);

    // Offsets +45 and -45 give one number twice: it is played once.
    auto p = ParametriScelte(true);
    p.Scostamenti = {45, -45, 1, -1};
    a[1] = prova::Estrazione("07/01/2021", {{3, 48, 4, 70, 71}});
    const auto doppio = cyclometry::distances::CalcolaReportScelte(a, p);
    EXPECT_EQ(doppio.Esiti, (cyclometry::EsitiReport{0, 2, 2, 1, 0, 0, 0}));
}

TEST(ReportDistanzeScelte, EmptyPeriodAndStop) {
    auto p = ParametriScelte(true);
    p.Periodo.Inizio = 4;
    p.Periodo.Fine = 3;
    const auto r = cyclometry::distances::CalcolaReportScelte(ArchivioScelte(), p);
    ASSERT_EQ(r.Righe.size(), 9u);
    EXPECT_EQ(r.Righe[5], std::string(85, '='));
    EXPECT_EQ(r.Righe[6], prova::Larga("Totale periodo :     0 casi utili e     0 casi positivi (0,00 %)"));

    const auto a = prova::ArchivioCasuale(120, "02/01/2020", 3);
    p.Periodo.Inizio = 1;
    p.Periodo.Fine = 120;
    const auto fermato = cyclometry::distances::CalcolaReportScelte(a, p, {}, [] { return true; });
    EXPECT_TRUE(fermato.Interrotto);
}

// Every case of the period is a triangle the window lists in its draw, played with the
// numbers the window proposes for it.
TEST(ReportDistanzeScelte, CasesAndNumbersAreTheWindowsOnEveryDraw) {
    const auto a = prova::ArchivioCasuale(400, "02/01/2020", 17);
    for (const bool libera : {false, true}) {
        auto p = ParametriScelte(libera);
        p.Periodo.Inizio = 201;
        p.Periodo.Fine = 400;
        p.ColpoA = 1;
        p.Precedenti = 200;
        const cyclometry::distances::UsciteRuote uscite(a);
        std::int32_t casi = 0, positivi = 0;
        for (std::int32_t d = 201; d <= 400; ++d)
            for (const auto& t : cyclometry::distances::TrovaTriangoli(a[static_cast<std::size_t>(d - 1)], p.Distanze)) {
                ++casi;
                const auto g = cyclometry::distances::GiocataCaso(a, uscite, d, t, p);
                // The window's companions: the ambata's pairings over the 200 draws up to d.
                const int ambata = cyclometry::distances::AmbataTriangolo(t);
                const auto atteso =
                    libera ? cyclometry::distances::GiocataLibera(t, p.Scostamenti)
                           : cyclometry::distances::GiocataAbbinamenti(
                                 ambata, cyclometry::distances::OrdineAbbinamenti(
                                             cyclometry::distances::Abbinamenti(a, cyclometry::distances::UsciteRuote(
                                                                                       std::span(a).first(
                                                                                           static_cast<std::size_t>(d))),
                                                                                d - 199, d, t.R1, t.R2, ambata),
                                             ambata));
                ASSERT_EQ(g.Numeri, atteso.Numeri) << d;
                cyclometry::EsitiReport e{};
                if (d < 400 && cyclometry::distances::GiocaColpoScelto(g, libera, t, a[static_cast<std::size_t>(d)], e))
                    ++positivi;
            }
        const auto r = cyclometry::distances::CalcolaReportScelte(a, p);
        EXPECT_EQ(r.Casi, casi);
        EXPECT_EQ(r.Positivi, positivi);
        EXPECT_GT(casi, 10);
    }
}

} // namespace

// The period reports of the single-wheel and three-wheel free searches: a small archive
// worked by hand, and the useful cases of a random archive against the window's finder
// draw by draw.
#include "ArchiviProva.h"

#include "cyclometry/freesearch/RicercaLibera.h"

#include <gtest/gtest.h>

namespace {

using cyclometry::freesearch::ParametriReportLibero;

ParametriReportLibero ParametriSingola(std::vector<int> numeri, int ruote, std::int32_t fine) {
    ParametriReportLibero p;
    p.Ruote = ruote;
    p.Numeri = std::move(numeri);
    p.Giocare = {42, 43, 44, 0, 0, 50};
    p.Scelte.fill(true);
    p.Scelte[0] = false;
    p.Periodo = {{.Inizio = 1, .Fine = fine}, 1, 2};
    return p;
}

TEST(CyclometryReportRicercaLiberaSingola, CasesPerWheelMissingWheelsAndColpiBeyondTheArchive) {
    const prova::Ruota altre{60, 61, 62, 63, 64}, mancante{0, 0, 0, 0, 0};
    const std::vector<common::RecordEstrazione> archivio = {
        // 12 on Bari and on Cagliari: two cases on one date.
        prova::Estrazione("30/01/2021", {{12, 30, 1, 2, 3}, {12, 5, 6, 7, 8}, altre}),
        prova::Estrazione("01/02/2021", {{42, 43, 9, 10, 11}, {44, 45, 42, 50, 1}, altre}),
        // Cagliari not drawn: its colpo counts nothing.
        prova::Estrazione("03/02/2021", {{12, 17, 18, 19, 20}, mancante, altre}),
        prova::Estrazione("04/02/2021", {{42, 50, 21, 22, 23}, {1, 2, 3, 4, 5}, altre}),
    };
    const auto r = cyclometry::freesearch::ReportRicercaLibera(archivio, ParametriSingola({12}, 1, 3));
    EXPECT_EQ(r.Casi, 3);
    EXPECT_EQ(r.Positivi, 3);
    // Bari: 42 with 43. Cagliari: 42 with 44 and 50, 50 also an ambata, and an ambo. The
    // February case on Bari: 42 and 50 at its first colpo, its second beyond the archive.
    EXPECT_EQ(std::vector<std::int32_t>(r.Esiti.begin() + 1, r.Esiti.end()),
              (std::vector<std::int32_t>{5, 4, 1, 0, 0, 0}));
    EXPECT_EQ(r.VinciteColpo[1], 3);
    EXPECT_EQ(r.VinciteColpo[2], 0);
    EXPECT_NE(std::find(r.Righe.begin(), r.Righe.end(), "30/01/2021 - 30/01/2021"), r.Righe.end());

    // Numbers that must stand together on one wheel: 12 and 30 only on Bari.
    const auto insieme = cyclometry::freesearch::ReportRicercaLibera(archivio, ParametriSingola({12, 30}, 1, 4));
    EXPECT_EQ(insieme.Casi, 1);
    auto senzaBari = ParametriSingola({12}, 1, 4);
    senzaBari.Scelte[1] = false;
    EXPECT_EQ(cyclometry::freesearch::ReportRicercaLibera(archivio, senzaBari).Casi, 1) << "Cagliari alone";
}

TEST(CyclometryReportRicercaLiberaTre, UsefulCasesAreTheWindowsFindsOnEveryDraw) {
    const auto archivio = prova::ArchivioCasuale(600, "03/01/2015", 77);
    struct Caso {
        int Ruote;
        std::vector<int> Numeri;
    };
    for (const Caso& c :
         std::vector<Caso>{{3, {5, 17, 80}}, {3, {5, 5, 80, 33}}, {3, {1, 2, 3, 4}}, {1, {45}}, {1, {45, 46}}}) {
        auto p = ParametriSingola(c.Numeri, c.Ruote, static_cast<std::int32_t>(archivio.size()));
        p.Scelte[4] = false; // Genova is not played
        cyclometry::OpzioniInsiemi o;
        o.Ruote = c.Ruote;
        o.Scelte = p.Scelte;
        std::int32_t attesi = 0;
        for (const auto& e : archivio)
            attesi += static_cast<std::int32_t>(cyclometry::freesearch::CercaCombinazioni(e, c.Numeri, o).size());
        const auto r = cyclometry::freesearch::ReportRicercaLibera(archivio, p);
        EXPECT_EQ(r.Casi, attesi) << c.Ruote << " wheels, " << c.Numeri.size() << " numbers";
        EXPECT_GT(attesi, 0);
    }
}

} // namespace

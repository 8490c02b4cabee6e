// The geometric figures worked by hand on six Bari draws: the record, the record before a
// running one, the figure waiting longest, the dropped start draws and the result rows.
#include "RitardiProva.h"

#include "stats/geometry/RilieviGeometrici.h"

#include <gtest/gtest.h>

namespace {

using stats::TipoRigaRilievo;

// Bari: 1 2 3 4 5 / 6 7 8 9 10 / 1 11 12 13 14 / 15 16 17 18 19 / 6 20 21 22 23 / 24 25 26 27 28.
std::vector<common::RecordEstrazione> SeiEstrazioni() {
    return ritardiprova::Archivio({{{1, 2, 3, 4, 5}},
                                   {{6, 7, 8, 9, 10}},
                                   {{1, 11, 12, 13, 14}},
                                   {{15, 16, 17, 18, 19}},
                                   {{6, 20, 21, 22, 23}},
                                   {{24, 25, 26, 27, 28}}});
}

stats::ParametriRilievi UnaCasella(std::int32_t fine) {
    stats::ParametriRilievi p;
    p.Periodo.Inizio = 1;
    p.Periodo.Fine = fine;
    p.Caselle[1][1] = true;
    return p;
}

TEST(RilieviGeometrici, ARunningRecordListsTheRecordBeforeIt) {
    const auto a = SeiEstrazioni();
    const auto p = UnaCasella(6);
    const auto r = stats::CalcolaRilievi(a, p);
    EXPECT_TRUE(r.InCorso);
    EXPECT_EQ(r.Massimo.Ritardo, 3);
    EXPECT_EQ(r.Massimo.Inizio, 3);
    EXPECT_EQ(r.Massimo.Sfaldamento, -1);
    EXPECT_EQ(r.Precedente.Ritardo, 2);
    EXPECT_EQ(r.Precedente.Sfaldamento, 5);
    EXPECT_EQ(r.AttesaInizio, 4) << "recorded, but not listed under a running record";
    const auto righe = stats::RigheRilievi(a, p, r);
    ASSERT_EQ(righe.size(), 7u);
    EXPECT_EQ(righe[0].Celle[0], "02/01/2021");
    EXPECT_EQ(righe[0].Celle[1], " 6");
    EXPECT_EQ(righe[0].Grassetto, (std::array<bool, 5>{true, false, false, false, false}));
    EXPECT_EQ(righe[0].Celle[7], "<--- figura (max storico prec.)");
    EXPECT_EQ(righe[1].Tipo, TipoRigaRilievo::Separatore);
    EXPECT_EQ(righe[2].Celle[0], "05/01/2021");
    EXPECT_EQ(righe[2].Celle[6], "   2");
    EXPECT_EQ(righe[2].Celle[7], "Sfaldamento (max storico prec.)");
    EXPECT_TRUE(righe[2].Grassetto[0]);
    EXPECT_EQ(righe[4].Celle[7], "<--- figura (max storico)");
    EXPECT_EQ(righe[6].Celle[6], "   3");
    EXPECT_EQ(righe[6].Celle[7], "Max in corso");
}

TEST(RilieviGeometrici, ABrokenRecordAndTheFigureWaitingLongest) {
    const auto a = SeiEstrazioni();
    const auto p = UnaCasella(5);
    const auto r = stats::CalcolaRilievi(a, p);
    EXPECT_FALSE(r.InCorso);
    EXPECT_EQ(r.Massimo.Ritardo, 2);
    EXPECT_EQ(r.Massimo.Sfaldamento, 5);
    EXPECT_EQ(r.AttesaInizio, 3) << "its wait equals the record: it stays the waiting figure";
    EXPECT_EQ(r.AttesaRitardo, 2);
    const auto righe = stats::RigheRilievi(a, p, r);
    std::vector<std::string> testi;
    for (const auto& riga : righe) testi.push_back(riga.Celle[7]);
    EXPECT_EQ(testi, (std::vector<std::string>{"<--- figura (max storico)", " ", "Sfaldamento (max storico)", " ",
                                               "<--- figura (attualmente in rit.)", " ", "Ritardo attuale"}));
    EXPECT_EQ(righe.back().Celle[6], "   2");
    EXPECT_EQ(righe.back().Celle[0], " ");
}

TEST(RilieviGeometrici, DroppedStartsAndShortPeriods) {
    // Ambi on 1-2 over 2-1: the figure breaks up inside its own span, every start dropped.
    auto a = ritardiprova::Archivio({{{1, 2, 3, 4, 5}}, {{2, 1, 6, 7, 8}}, {{1, 2, 9, 10, 11}}, {{12, 13, 14, 15, 16}}});
    stats::ParametriRilievi p;
    p.Periodo.Fine = 4;
    p.Caselle[1][1] = p.Caselle[1][2] = p.Caselle[2][1] = true;
    p.SorteMinima = 2;
    auto r = stats::CalcolaRilievi(a, p);
    EXPECT_EQ(r.Massimo.Inizio, 0);
    EXPECT_EQ(r.AttesaInizio, 0);
    // Start 2 is not dropped: 2 1 then 1 2 gives 2, 1, 1 (equal numbers): dropped too.
    EXPECT_EQ(stats::RigheRilievi(a, p, r).size(), 4u);

    // A period shorter than the figure: no start draw at all.
    p = UnaCasella(1);
    r = stats::CalcolaRilievi(SeiEstrazioni(), p);
    const auto righe = stats::RigheRilievi(SeiEstrazioni(), p, r);
    ASSERT_EQ(righe.size(), 4u);
    EXPECT_EQ(righe[1].Celle[7], "Nessun risultato");
    EXPECT_EQ(righe[3].Celle[6], "   0");

    // A missing number while following drops the start; a stop ends the scan.
    a = SeiEstrazioni();
    a[3].Ruote[0][4] = 0;
    r = stats::CalcolaRilievi(a, UnaCasella(6));
    // Starts 2 and 3 meet the gap; start 4 only needs its first position and runs.
    EXPECT_EQ(r.Precedente.Inizio, 1);
    EXPECT_EQ(r.Massimo.Inizio, 4);
    EXPECT_EQ(r.Massimo.Ritardo, 2);
    EXPECT_TRUE(stats::CalcolaRilievi(SeiEstrazioni(), UnaCasella(6), [](std::int32_t) { return true; }).Interrotto);
}

} // namespace

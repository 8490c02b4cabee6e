// The determined spaces worked by hand on a seven-draw archive that follows number 1,
// and the historical list's order, spacing and length.
#include "ArchiviProva.h"

#include "common/ArchivioLotto.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "stats/delays/SpaziDeterminati.h"
#include "stats/delays/SpaziDeterminatiStampe.h"

#include <string>
#include <vector>

using prova::Estrazione;
using prova::Ruota;

namespace {

// Where number 1 comes out: draw (1..7), wheel, position.
struct Uscita {
    int estrazione, ruota, posizione;
};

// Every wheel draws its own fillers w+10, w+20 ... except where number 1 comes out. Draw 2
// lacks Roma and draw 6 lacks Napoli.
std::vector<common::RecordEstrazione> ArchivioSpazi() {
    const std::vector<Uscita> uscite{{1, 3, 3}, {2, 5, 3}, {3, 7, 3}, {4, 4, 1}, {5, 2, 3}, {5, 9, 3}, {6, 10, 3}};
    const char* date[] = {"05/01/2021", "07/01/2021", "09/01/2021", "12/01/2021",
                          "14/01/2021", "16/01/2021", "19/01/2021"};
    std::vector<common::RecordEstrazione> a;
    for (int d = 1; d <= 7; ++d) {
        std::vector<Ruota> ruote;
        for (int w = 1; w <= 11; ++w) {
            Ruota r{w + 10, w + 20, w + 30, w + 40, w + 50};
            for (const Uscita& u : uscite)
                if (u.estrazione == d && u.ruota == w) r[static_cast<std::size_t>(u.posizione - 1)] = 1;
            if ((d == 2 && w == 8) || (d == 6 && w == 6)) r = {0, 0, 0, 0, 0};
            ruote.push_back(r);
        }
        a.push_back(Estrazione(date[d - 1], ruote));
    }
    return a;
}

// Wheel, RS and RC of number 1 in spaces 1..10.
struct Spazio {
    int ruota, rs, rc;
};

std::vector<Spazio> SpaziDiUno(const stats::TabellaSpazi& t) {
    std::vector<Spazio> v;
    for (int s = 1; s <= 10; ++s) v.push_back({t.Spazi[1][static_cast<std::size_t>(s)].Ruota,
                                               t.Spazi[1][static_cast<std::size_t>(s)].RitardoSpazio,
                                               t.RitardoCorrente(1, s)});
    return v;
}

bool operator==(const Spazio& a, const Spazio& b) { return a.ruota == b.ruota && a.rs == b.rs && a.rc == b.rc; }
std::ostream& operator<<(std::ostream& o, const Spazio& s) {
    return o << "{" << s.ruota << "," << s.rs << "," << s.rc << "}";
}

class SpaziDeterminatiCalcolo : public prova::Cartella {};

// Built from draw 3 to draw 7. At draw 3 the delays of 1 are Bari..Venezia
// 3 3 2 3 1 3 0 2 3 3 (Roma skips draw 2, which lacks it), so the spaces start
// 10 9 6 4 2 1 8 3 5 7, equal delays putting the higher wheel first. Draw 4 brings 1 on
// Genova, draw 5 on Cagliari and Torino at once (both spaces hit, Torino ends in space
// 10), draw 6 lacks Napoli: it takes part, Napoli keeps its delay while Venezia's 1 moves
// the others up, and Bari, now the longest missing, goes back before it; draw 7 has no 1.
TEST_F(SpaziDeterminatiCalcolo, TableWorkedByHandWithPositionsAndRestrictions) {
    struct Caso {
        const char* nome;
        std::array<bool, 6> posizioni;
        const char* giorni; // the weekday restriction, "" for none
        std::vector<Spazio> attesi;
        int partecipanti;
    };
    const std::array<bool, 6> tutte{false, true, true, true, true, true}, terza{false, false, false, true, false, false};
    const std::vector<Caso> casi{
        {"all positions", tutte, "",
         {{1, 1, 7}, {6, 2, 6}, {8, 4, 6}, {3, 2, 6}, {5, 4, 5}, {7, 4, 4}, {4, 4, 3}, {2, 4, 2}, {9, 4, 2}, {10, 4, 1}},
         4},
        // Genova's 1 of draw 4 stands in position 1: not read, so no space is hit there.
        {"third position", terza, "",
         {{4, 1, 7}, {1, 2, 7}, {6, 4, 6}, {8, 4, 6}, {3, 2, 6}, {5, 4, 5}, {7, 4, 4}, {2, 4, 2}, {9, 4, 2}, {10, 4, 1}},
         4},
        // No Thursdays: draws 2 and 5 are skipped in both passes.
        {"no thursdays", tutte, "YYYYNYY",
         {{9, 1, 5}, {8, 3, 5}, {5, 3, 5}, {2, 3, 5}, {1, 3, 5}, {6, 2, 4}, {3, 3, 4}, {7, 3, 3}, {4, 3, 2}, {10, 3, 1}},
         3},
    };
    Lotto(ArchivioSpazi());
    for (const Caso& k : casi) {
        common::ScriviImpostazioni("Restrizioni", {{"Giorno", *k.giorni ? "Y" : "N"}});
        common::ScriviImpostazioni("Restrizioni", {{"Giorni", *k.giorni ? k.giorni : "YYYYYYY"}});
        common::SettaRestrizioni();
        const auto r = stats::CalcolaSpaziDeterminati(common::ctx().Estrazioni.Tutti(), 3, 7, k.posizioni, false, common::FiltroCorrente());
        EXPECT_EQ(SpaziDiUno(r.Tabella), k.attesi) << k.nome;
        EXPECT_EQ(r.Partecipanti, k.partecipanti) << k.nome;
        EXPECT_TRUE(r.Candidati.empty());
    }
}

TEST_F(SpaziDeterminatiCalcolo, MaximumCellsLabelAndProgress) {
    Lotto(ArchivioSpazi());
    common::CaricaNomiRuote();
    std::vector<std::int32_t> avanzamento;
    auto r = stats::CalcolaSpaziDeterminati(common::ctx().Estrazioni.Tutti(), 3, 7,
                                            {false, true, true, true, true, true}, true, common::FiltroCorrente(),
                                            [&](std::int32_t v) { avanzamento.push_back(v); });
    EXPECT_TRUE(avanzamento.empty()); // told every 50th draw only
    // Number 1 holds RS 4 in seven spaces; numbers never drawn keep 4 in all ten.
    const auto m = stats::MassimoRitardoSpazio(r.Tabella);
    EXPECT_EQ(m.Valore, 4);
    ASSERT_GE(m.Celle.size(), 7u);
    EXPECT_EQ(m.Celle[0].Numero, 1);
    EXPECT_EQ(m.Celle[0].Spazio, 3);
    EXPECT_EQ(m.Celle[1].Spazio, 5);
    // One candidate per draw that took part (draw 6, without Napoli, among them): the first
    // cell reaching the greatest RS. Number 2, never drawn, holds the same values in every
    // space: number 1 comes first, in space 1 until Venezia's 1 of draw 6 hits it.
    ASSERT_EQ(r.Candidati.size(), 4u);
    const std::array<std::array<std::int32_t, 3>, 4> attesi{{{4, 1, 1}, {5, 2, 1}, {6, 3, 3}, {7, 4, 3}}};
    for (std::size_t i = 0; i < attesi.size(); ++i) {
        EXPECT_EQ(r.Candidati[i].Estrazione, attesi[i][0]);
        EXPECT_EQ(r.Candidati[i].Valore, attesi[i][1]);
        EXPECT_EQ(r.Candidati[i].Numero, 1);
        EXPECT_EQ(r.Candidati[i].Spazio, attesi[i][2]);
    }

    // A single cell, as the label shows it.
    stats::TabellaSpazi t;
    t.Spazi[45][3] = {123, 1};
    const auto solo = stats::MassimoRitardoSpazio(t);
    EXPECT_EQ(stats::TestoMassimoSpazi(t, solo, common::ctx().SigleRuote), "Max RS : n. 45, S3 (BA) = 123");
    t.Spazi[90][10] = {123, 10};
    EXPECT_EQ(stats::TestoMassimoSpazi(t, stats::MassimoRitardoSpazio(t), common::ctx().SigleRuote),
              "Max RS : n. 45, S3 (BA) -  n. 90, S10 (VE) = 123");
}

TEST_F(SpaziDeterminatiCalcolo, WindowLengthsAndRefusedRanges) {
    EXPECT_EQ(stats::LunghezzaFinestraSpazi(1), 1500);
    EXPECT_EQ(stats::LunghezzaFinestraSpazi(2), 1250);
    EXPECT_EQ(stats::LunghezzaFinestraSpazi(3), 1000);
    EXPECT_EQ(stats::LunghezzaFinestraSpazi(4), 750);
    EXPECT_EQ(stats::LunghezzaFinestraSpazi(5), 300);
    Lotto(ArchivioSpazi());
    const std::array<bool, 6> tutte{false, true, true, true, true, true};
    for (auto [inizio, fine] : std::vector<std::pair<int, int>>{{0, 7}, {7, 7}, {5, 4}})
        EXPECT_EQ(stats::CalcolaSpaziDeterminati(common::ctx().Estrazioni.Tutti(), inizio, fine, tutte, true, common::FiltroCorrente()).Partecipanti, 0);
}

// Candidates by value, equal values the later draw first; an entry of the same number
// and space listed before keeps out a candidate less than 1000 days before it or after it.
TEST_F(SpaziDeterminatiCalcolo, HistoricalListOrderSpacingAndLength) {
    std::vector<common::RecordEstrazione> a;
    for (const char* d : {"01/01/2000", "26/09/2002", "27/09/2002", "01/01/2005"}) a.push_back(Estrazione(d));
    const std::vector<stats::CandidatoStorico> candidati{
        {40, 1, 7, 2}, // 1000 days before the entry of draw 3: listed
        {50, 2, 7, 2}, // one day before it: left out
        {50, 3, 7, 2},
        {45, 4, 7, 2}, // after it: left out, however far
        {45, 1, 8, 2}, // another number
    };
    const auto elenco = stats::ElencoMassimiStorici(a, candidati);
    std::vector<std::string> testi;
    std::vector<std::int32_t> estrazioni;
    for (const auto& v : elenco) {
        testi.push_back(v.Testo);
        estrazioni.push_back(v.Estrazione);
    }
    EXPECT_EQ(testi, (std::vector<std::string>{"Rit di spazio   50 il 27/09/2002 - n.  7 S  2 ",
                                                "Rit di spazio   45 il 01/01/2000 - n.  8 S  2 ",
                                                "Rit di spazio   40 il 01/01/2000 - n.  7 S  2 "}));
    EXPECT_EQ(estrazioni, (std::vector<std::int32_t>{3, 1, 1}));

    // Four-digit values keep their place; no more than eleven entries.
    std::vector<stats::CandidatoStorico> molti;
    for (int n = 1; n <= 15; ++n) molti.push_back({1000 + n, 4, n, 1});
    const auto lungo = stats::ElencoMassimiStorici(a, molti);
    ASSERT_EQ(lungo.size(), 11u);
    EXPECT_EQ(lungo[0].Testo, "Rit di spazio 1015 il 01/01/2005 - n. 15 S  1 ");
    EXPECT_EQ(lungo[10].Testo.substr(0, 18), "Rit di spazio 1005");
}

} // namespace

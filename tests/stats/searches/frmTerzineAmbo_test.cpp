// The terzine window driven as the user drives it: the analysis and grouping choices,
// the list of a search, the refusals, closing and stopping during a search, the printout.
#include "ScenarioAmbetti.h"

#include "archive/RigheStampate.h"
#include "stats/searches/frmTerzineAmbo.h"
#include "support/ColonneLista.h"
#include "ui/Constants.h"
#include "vb/vb.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <set>

using prova::Estrazione;
using testsupport::Cella;

namespace {

class TerzineFinestra : public prova::ScenarioAmbetti {
protected:
    stats::frmTerzineAmbo& f() { return ui::form<stats::frmTerzineAmbo>(); }
    // Bari alone, the analysis by its text.
    void Cerca(const std::string& analisi, const std::string& extra = "") {
        Esegui("open frmTerzineAmbo\nset frmTerzineAmbo.chkRuota(0) 0\n"
               "set frmTerzineAmbo.chkRuota(11) 0\n" +
               std::string("set frmTerzineAmbo.chkRuota(1) 1\n") + "set frmTerzineAmbo.cboAnalisi \"" + analisi +
               "\"\n" + extra + "click frmTerzineAmbo.cmdCalcola\n");
    }
};

TEST_F(TerzineFinestra, TheMostFrequentTriplesOfOneDrawAndThePrintout) {
    Apri({Estrazione("05/01/2021", {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}})});
    Cerca("Terzina più freq.");
    ASSERT_EQ(f().ListView.Count(), 10);
    EXPECT_EQ(f().ListView.CellText(1, 0), "1.2.3");
    EXPECT_EQ(Cella(f().ListView, 1, "Frequenza massima"), "    3  (300,00 %)");
    EXPECT_EQ(Cella(f().ListView, 1, "Ruote"), "BA");
    EXPECT_EQ(f().lblElabRuote.Caption(), "BA");
    EXPECT_FALSE(f().RicercaInCorso());
    EXPECT_EQ(common::ctx().ElaborazioneInCorso(), 0);
    EXPECT_EQ(ui::app().FindLoaded("frmElaborazioni"), nullptr) << "the stop window goes with the search";

    platform.AnswerPrinter(1);
    Esegui("click frmTerzineAmbo.cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 1u);
    const auto righe = prova::RigheStampate(platform.Documents()[0].Pages[0]);
    ASSERT_GE(righe.size(), 17u);
    EXPECT_NE(righe[1].find("Ricerca storica terzine per ambo su 1 Ruota - "), std::string::npos) << righe[1];
    EXPECT_EQ(righe[5], "  Terzina    Frequenza massima   Ruote");
    // The value fills its field up to the wheels' column.
    EXPECT_EQ(righe[7], "  1.2.3             3  (300,00 %)BA" + std::string(16, ' '));
}

TEST_F(TerzineFinestra, FromTheLastDrawTypedBariThenNazionaleListEveryTripleNeitherDrew) {
    // Nazionale drawn only in the last six draws; "dal" typed key by key as the last draw's date,
    // Bari ticked and then Nazionale, two wheels at a time: one group, one counted draw, and
    // every triple that won no ambo on either wheel then waits 1 draw, still running.
    auto arch = prova::ArchivioCasuale(30, "05/01/2021", 19);
    for (std::size_t d = 0; d + 6 < arch.size(); ++d) std::fill(std::begin(arch[d].Ruote[10]), std::end(arch[d].Ruote[10]), 0);
    const common::RecordEstrazione& ultima = arch.back();
    Apri(arch);
    const std::string data = std::string(ultima.Data, 2) + "/" + std::string(ultima.Data + 2, 2) + "/" + std::string(ultima.Data + 4, 4);
    Esegui("open frmTerzineAmbo\nset frmTerzineAmbo.chkRuota(0) 0\nset frmTerzineAmbo.chkRuota(11) 0\n"
           "type frmTerzineAmbo.DTPickerDa " + std::string(ultima.Data, 8) + "\nset frmTerzineAmbo.chkRuota(1) 1\n"
           "set frmTerzineAmbo.chkRuota(11) 1\nset frmTerzineAmbo.cboContemporanee \"2 Ruote\"\n"
           "click frmTerzineAmbo.cmdCalcola\n");
    EXPECT_EQ(Esegui("dump frmTerzineAmbo.DTPickerDa\n"), data + "\n");
    // The walk: a triple wins with two of its numbers among a wheel's five.
    std::vector<std::string> attese;
    for (int a = 1; a <= 88; ++a)
        for (int b = a + 1; b <= 89; ++b)
            for (int c = b + 1; c <= 90; ++c) {
                bool vinta = false;
                for (int w : {0, 10}) {
                    int presi = 0;
                    for (int x : {a, b, c}) presi += std::count(std::begin(ultima.Ruote[w]), std::end(ultima.Ruote[w]), x);
                    vinta = vinta || presi >= 2;
                }
                if (!vinta) attese.push_back(vb::ADestra(a, 2) + "." + vb::ADestra(b, 2) + "." + vb::ADestra(c, 2));
            }
    const ui::ListView& l = f().ListView;
    ASSERT_EQ(l.Count(), static_cast<int>(attese.size()));
    EXPECT_GT(attese.size(), 115000u);
    for (int r : {1, 2, l.Count() / 2, l.Count()}) {
        SCOPED_TRACE(r);
        EXPECT_EQ(l.CellText(r, 0), attese[static_cast<std::size_t>(r - 1)]);
        EXPECT_EQ(Cella(l, r, "Ritardo max storico"), "    1");
        EXPECT_EQ(Cella(l, r, "Ruote"), "BA - NZ");
        EXPECT_EQ(Cella(l, r, "Dal"), data);
        EXPECT_EQ(Cella(l, r, "Al"), "In corso");
        EXPECT_EQ(Cella(l, r, "Max attuale e terzina"), "--");
    }
}

TEST_F(TerzineFinestra, TheMinimumTotalIsOfferedForTotalDelayOverSeveralWheels) {
    Apri({Estrazione("05/01/2021", {{1, 2, 3, 4, 5}})});
    Esegui("open frmTerzineAmbo\nset frmTerzineAmbo.cboAnalisi \"Ritardo totale\"\n");
    EXPECT_FALSE(f().chkSommaMinima.Visible());
    Esegui("set frmTerzineAmbo.cboContemporanee \"2 Ruote\"\nset frmTerzineAmbo.chkSommaMinima 1\n");
    EXPECT_TRUE(f().chkSommaMinima.Visible());
    Esegui("set frmTerzineAmbo.txtSommaMinima \"\"\nclick frmTerzineAmbo.cmdCalcola\n");
    EXPECT_EQ(Messaggi().back(), "Inserire il valore minimo da ricercare!");
    Esegui("set frmTerzineAmbo.cboAnalisi \"Ritardo relativo\"\n");
    EXPECT_FALSE(f().chkSommaMinima.Visible());
    EXPECT_EQ(f().chkSommaMinima.Value(), ui::vbUnchecked);
}

TEST_F(TerzineFinestra, APeriodWithoutCountedDrawsIsRefusedWithAMessage) {
    // Cagliari never drawn: no draw counts for it.
    Apri({Estrazione("05/01/2021", {{1, 2, 3, 4, 5}})});
    Esegui("open frmTerzineAmbo\nset frmTerzineAmbo.chkRuota(0) 0\nset frmTerzineAmbo.chkRuota(11) 0\n"
           "set frmTerzineAmbo.chkRuota(2) 1\nclick frmTerzineAmbo.cmdCalcola\n");
    EXPECT_EQ(f().ListView.Count(), 0);
    EXPECT_EQ(Messaggi().back(), "Nessuna estrazione valida nel periodo indicato per CA !");
    // Bari drawn, Nazionale not: Bari's rows stand and the message names the wheel it is about;
    // a pair's frequency counts the draws of both wheels, so the pair is named.
    struct Caso {
        const char* analisi;
        const char* contemporanee;
        const char* messaggio;
        bool righe;
    } casi[] = {
        {"Ritardo relativo", "1 Ruota", "Nessuna estrazione valida nel periodo indicato per NZ !", true},
        {"Terzina più freq.", "2 Ruote", "Nessuna estrazione valida nel periodo indicato per BA - NZ !", false},
    };
    for (const Caso& c : casi) {
        Esegui("set frmTerzineAmbo.chkRuota(2) 0\nset frmTerzineAmbo.chkRuota(1) 1\nset frmTerzineAmbo.chkRuota(11) 1\n"
               "set frmTerzineAmbo.cboAnalisi \"" + std::string(c.analisi) + "\"\nset frmTerzineAmbo.cboContemporanee \"" +
               c.contemporanee + "\"\nclick frmTerzineAmbo.cmdCalcola\n");
        EXPECT_EQ(Messaggi().back(), c.messaggio) << c.analisi;
        EXPECT_EQ(f().ListView.Count() > 0, c.righe) << c.analisi;
    }
}

TEST_F(TerzineFinestra, TheStopButtonKeepsTheFinishedGroupsAndClosingIsRefusedWhileItSearches) {
    Apri(prova::ArchivioCasuale(160, "05/01/2021", 5));
    Esegui("open frmTerzineAmbo\nset frmTerzineAmbo.cboAnalisi \"Terzina più freq.\"\n"
           "click frmTerzineAmbo.cmdCalcola\n");
    const int tutte = f().ListView.Count();
    ASSERT_GT(tutte, 0);
    Esegui("during-yield click frmElaborazioni.cmdStop\nclick frmTerzineAmbo.cmdCalcola\n");
    EXPECT_LT(f().ListView.Count(), tutte);
    EXPECT_FALSE(f().RicercaInCorso());
    EXPECT_TRUE(f().cboAnalisi.Enabled());
    EXPECT_EQ(common::ctx().ElaborazioneInCorso(), 0);
    // Closing while it searches is refused: the search runs to its end and the window stays.
    Esegui("during-yield close frmTerzineAmbo\nclick frmTerzineAmbo.cmdCalcola\n");
    ASSERT_NE(ui::app().FindLoaded("frmTerzineAmbo"), nullptr);
    EXPECT_EQ(f().ListView.Count(), tutte);
    EXPECT_EQ(ui::app().FindLoaded("frmElaborazioni"), nullptr);
    EXPECT_EQ(common::ctx().ElaborazioneInCorso(), 0);
    // Once it is over the window closes as usual.
    Esegui("close frmTerzineAmbo\n");
    EXPECT_EQ(ui::app().FindLoaded("frmTerzineAmbo"), nullptr);
}

} // namespace

namespace {

// The pairs of numbers lo..hi, save the one of senza, in blocks of five, greedily: each
// block opens with the first pair not yet drawn and adds the numbers that draw most new ones.
std::vector<prova::Ruota> Copertura(int lo, int hi, std::pair<int, int> senza) {
    std::set<std::pair<int, int>> mancano;
    for (int a = lo; a <= hi; ++a)
        for (int b = a + 1; b <= hi; ++b)
            if (std::pair(a, b) != senza) mancano.insert({a, b});
    const auto nuova = [&](int x, int y) { return mancano.count({std::min(x, y), std::max(x, y)}) != 0; };
    std::vector<prova::Ruota> blocchi;
    while (!mancano.empty()) {
        std::vector<int> b = {mancano.begin()->first, mancano.begin()->second};
        while (b.size() < 5) {
            int scelto = 0, migliore = -1;
            for (int x = lo; x <= hi; ++x) {
                if (std::find(b.begin(), b.end(), x) != b.end()) continue;
                if ((x == senza.first && std::find(b.begin(), b.end(), senza.second) != b.end()) ||
                    (x == senza.second && std::find(b.begin(), b.end(), senza.first) != b.end()))
                    continue;
                int n = 0;
                for (int y : b) n += nuova(x, y) ? 1 : 0;
                if (n > migliore) {
                    migliore = n;
                    scelto = x;
                }
            }
            b.push_back(scelto);
        }
        for (int x : b)
            for (int y : b) mancano.erase({x, y});
        blocchi.push_back({b[0], b[1], b[2], b[3], b[4]});
    }
    return blocchi;
}

// Bari's draws built so that every triple wins over and over, each pair at the same place
// in every round, but 1 with 2 and 46 with 47 only when a round's closing blocks hold them:
// the 45 triples 1.2.y (y of 46..90) win only through 1-2 and the 45 x.46.47 (x of 1..45)
// only through 46-47, and nothing else waits as long as they do.
//   A: three rounds with 1-2 and 46-47;  S: two rounds without 1-2, and three draws inside
//   them where Bari was not drawn;  E: one draw of 1 2 3 4 5;  T: two rounds without 46-47.
struct ArchivioTerzine {
    std::vector<common::RecordEstrazione> arch;
    std::int32_t giro = 0, fineA = 0, fineS = 0, e = 0; // draw indexes from 1
    std::string DataDi(std::int32_t n) const {
        const char* d = arch[static_cast<std::size_t>(n - 1)].Data;
        return std::string(d, 2) + "/" + std::string(d + 2, 2) + "/" + std::string(d + 4, 4);
    }
    ArchivioTerzine() {
        const auto prima = Copertura(1, 45, {1, 2}), seconda = Copertura(46, 90, {46, 47});
        const auto unGiro = [&](bool unoDue, bool quarantasei) {
            std::vector<prova::Ruota> r = prima;
            r.insert(r.end(), seconda.begin(), seconda.end());
            r.push_back(unoDue ? prova::Ruota{1, 2, 3, 4, 5} : prova::Ruota{3, 4, 5, 6, 7});
            r.push_back(quarantasei ? prova::Ruota{46, 47, 48, 49, 50} : prova::Ruota{48, 49, 50, 51, 52});
            return r;
        };
        std::vector<prova::Ruota> bari;
        for (int i = 0; i < 3; ++i)
            for (const auto& b : unGiro(true, true)) bari.push_back(b);
        giro = static_cast<std::int32_t>(unGiro(true, true).size());
        fineA = static_cast<std::int32_t>(bari.size());
        std::vector<prova::Ruota> s;
        for (int i = 0; i < 2; ++i)
            for (const auto& b : unGiro(false, true)) s.push_back(b);
        // Bari not drawn three times in the middle of S.
        s.insert(s.begin() + giro, 3, prova::Ruota{0, 0, 0, 0, 0});
        bari.insert(bari.end(), s.begin(), s.end());
        fineS = static_cast<std::int32_t>(bari.size());
        bari.push_back({1, 2, 3, 4, 5});
        e = static_cast<std::int32_t>(bari.size());
        for (int i = 0; i < 2; ++i)
            for (const auto& b : unGiro(true, false)) bari.push_back(b);
        arch = prova::ArchivioCasuale(static_cast<int>(bari.size()), "03/01/1950", 11);
        for (std::size_t i = 0; i < bari.size(); ++i)
            for (std::size_t q = 0; q < 5; ++q) arch[i].Ruote[0][q] = static_cast<std::uint8_t>(bari[i][q]);
    }
};

TEST_F(TerzineFinestra, ALongestDelayRunsFromTheFirstDrawAfterTheWinBeforeItAcrossDrawsBariMissed) {
    const ArchivioTerzine a;
    Apri(a.arch);
    Cerca("Ritardo relativo");
    // 1.2.y waited from the draw after A's last round to E, S's missing draws not counted;
    // x.46.47 wait from E to the end just as long, still running.
    const int m = 1 + 2 * a.giro;
    ASSERT_EQ(f().ListView.Count(), 90);
    const std::string valore = vb::ADestra(m, 5);
    for (int riga = 1; riga <= 45; ++riga) {
        SCOPED_TRACE(riga);
        EXPECT_EQ(f().ListView.CellText(riga, 0), " 1. 2." + std::to_string(45 + riga));
        EXPECT_EQ(Cella(f().ListView, riga, "Ritardo max storico"), valore);
        EXPECT_EQ(Cella(f().ListView, riga, "Dal"), a.DataDi(a.fineA)) << "the first draw the delay missed";
        EXPECT_EQ(Cella(f().ListView, riga, "Al"), a.DataDi(a.e));
        EXPECT_EQ(Cella(f().ListView, riga, "Max attuale e terzina"), valore + ":  1.46.47");
    }
    // A running delay as long as the longest closed one: it runs from its first draw on.
    EXPECT_EQ(f().ListView.CellText(46, 0), " 1.46.47");
    EXPECT_EQ(Cella(f().ListView, 46, "Dal"), a.DataDi(a.e));
    EXPECT_EQ(Cella(f().ListView, 46, "Al"), "In corso");

    platform.AnswerPrinter(1);
    Esegui("click frmTerzineAmbo.cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 1u);
    const auto righe = prova::RigheStampate(platform.Documents()[0].Pages[0]);
    ASSERT_GE(righe.size(), 8u);
    // The fields from their columns: 2, 16, 28, 43, 56 and 69 of the line printed from column 2.
    EXPECT_EQ(righe[7].substr(0, 69), "  " + std::string(" 1. 2.46") + std::string(6, ' ') + valore +
                                          std::string(7, ' ') + "BA" + std::string(13, ' ') + a.DataDi(a.fineA) +
                                          std::string(3, ' ') + a.DataDi(a.e) + std::string(3, ' '));
}

TEST_F(TerzineFinestra, ADelayStillRunningStartsAfterTheLastWinNotAfterTheLongestClosedOne) {
    // Ended before E: 1.2.y have waited since A's last round, longer than any delay closed;
    // their own longest closed one ended a round earlier.
    const ArchivioTerzine a;
    Apri(a.arch);
    Cerca("Ritardo relativo", "set frmTerzineAmbo.DTPickerA " + a.DataDi(a.fineS) + "\n");
    ASSERT_EQ(f().ListView.Count(), 45);
    EXPECT_EQ(Cella(f().ListView, 1, "Ritardo max storico"), vb::ADestra(1 + 2 * a.giro, 5));
    EXPECT_EQ(Cella(f().ListView, 1, "Dal"), a.DataDi(a.fineA));
    EXPECT_EQ(Cella(f().ListView, 1, "Al"), "In corso");
    EXPECT_EQ(Cella(f().ListView, 1, "Max attuale e terzina"), "--");
}

TEST_F(TerzineFinestra, SortingByEachColumnOrdersTheRowsByTheirTextsAndThePrintoutFollows) {
    // Bari's 90 tied rows, closed and running, and Cagliari's own after them.
    const ArchivioTerzine a;
    Apri(a.arch);
    Cerca("Ritardo relativo", "set frmTerzineAmbo.chkRuota(2) 1\n");
    const ui::ListView& l = f().ListView;
    using Riga = std::array<std::string, 6>;
    std::vector<Riga> attese;
    for (int r = 1; r <= l.Count(); ++r) {
        Riga x;
        for (int c = 0; c < 6; ++c) x[std::size_t(c)] = l.CellText(r, c);
        attese.push_back(x);
    }
    ASSERT_GT(attese.size(), 90u);
    ASSERT_EQ(attese[90][2], "CA");
    // Each click sorts the rows as they stand, stably, up and down in turn.
    bool crescente = true;
    for (const int colonna : {5, 1, 4, 3, 0, 0, 2, 4}) {
        SCOPED_TRACE(colonna);
        Esegui("column frmTerzineAmbo.ListView " + std::to_string(colonna + 1) + "\n");
        const auto chiave = [&](const Riga& x) {
            std::string t = x[std::size_t(colonna)];
            for (char& ch : t) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            return t;
        };
        std::stable_sort(attese.begin(), attese.end(),
                         [&](const Riga& x, const Riga& y) { return crescente ? chiave(x) < chiave(y) : chiave(y) < chiave(x); });
        crescente = !crescente;
        ASSERT_EQ(l.Count(), static_cast<int>(attese.size()));
        for (int r = 1; r <= l.Count(); ++r) {
            for (int c = 0; c < 6; ++c) ASSERT_EQ(l.CellText(r, c), attese[std::size_t(r - 1)][std::size_t(c)]) << r;
            const ui::ListCell stile = l.CellStyle(r, 4);
            EXPECT_EQ(stile.Bold && stile.hasColor && stile.ForeColor == 0xFF, attese[std::size_t(r - 1)][4] == "In corso") << r;
        }
    }
    platform.AnswerPrinter(1);
    Esegui("click frmTerzineAmbo.cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 1u);
    const auto righe = prova::RigheStampate(platform.Documents()[0].Pages[0]);
    ASSERT_GE(righe.size(), 10u);
    for (std::size_t r = 0; r < 3; ++r) EXPECT_EQ(righe[7 + r].substr(2, 8), attese[r][0]) << r;
}

TEST_F(TerzineFinestra, APrintoutOfMoreThanSevenHundredPagesIsConfirmedFirst) {
    Apri({Estrazione("05/01/2021", {{1, 2, 3, 4, 5}})});
    Cerca("Terzina meno freq.");
    ASSERT_EQ(f().ListView.Count(), 117480 - 860);
    Esegui("answer msgbox no\nclick frmTerzineAmbo.cmdStampa\n");
    EXPECT_EQ(Messaggi().back(), "Sono previste 2083 pagine. Confermi?");
    EXPECT_TRUE(platform.EventsOf("ShowPrinter").empty()) << "refused: not even the printer dialog";
}

} // namespace

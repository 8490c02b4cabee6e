// The multilevel delays window driven as the user drives it: wheels, mode, group size and
// levels, the lists checked against a plain walk written here; the Top 20 mode; stops
// during a pass (Esc, the close box); the refusals; header sorting; printout and report.
#include "ArchiviProva.h"
#include "PaginaStampabile.h"
#include "support/ColonneLista.h"
#include "RigheStampate.h"

#include "common/ArchivioLotto.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "stats/Windows.h"
#include "stats/multilevel/frmRitMulti3.h"
#include "stats/multilevel/frmRitMulti3Top10.h"
#include "ui/Constants.h"
#include "vb/vb.h"

#include <algorithm>
#include <sstream>

using testsupport::ReadFile;

namespace {

constexpr int Inizio1947 = 3966;
const char* const Sigle[] = {"", "BA", "CA", "FI", "GE", "MI", "NA", "PA", "RO", "TO", "VE", "NZ"};

// 4,100 draws from 1935: draw 3966 falls in 1960, the last in 1961.
class RitMulti3Finestra : public prova::Cartella {
protected:
    void Apri(unsigned seme = 7, int quante = 4100, std::string_view primaData = "01/01/1935") {
        archivio = prova::ArchivioCasuale(quante, primaData, seme);
        // As in a real archive of these years, the Nazionale is not drawn yet.
        for (auto& r : archivio) std::fill(std::begin(r.Ruote[10]), std::end(r.Ruote[10]), std::uint8_t{0});
        Lotto(archivio);
        common::CaricaNomiRuote();
        common::SettaRestrizioni();
        stats::RegisterStatsWindows();
    }
    stats::frmRitMulti3& f() { return ui::form<stats::frmRitMulti3>(); }
    std::string DataDi(int estrazione) const {
        return vb::FormatData(prova::Data(archivio[static_cast<std::size_t>(estrazione - 1)]));
    }
    // Opens the window on these wheels alone, a mode and a group size, ending at draw fine.
    std::string Scelta(std::initializer_list<int> ruote, const char* modo, const char* quanti, int fine) const {
        std::string s = "open frmRitMulti3\nset frmRitMulti3.chkRuota(0) 0\nset frmRitMulti3.chkRuota(11) 0\n";
        for (int w : ruote) s += "set frmRitMulti3.chkRuota(" + std::to_string(w) + ") 1\n";
        return s + "set frmRitMulti3.cboRuoteDaElaborare \"" + modo + "\"\nset frmRitMulti3.cboQuanti \"" + quanti +
               "\"\nset frmRitMulti3.DTPickerA " + DataDi(fine) + "\n";
    }

    // The level-L delay of a group on a wheel set, walking back draw by draw.
    int Ritardo(int fine, const std::vector<int>& ruote, const std::vector<int>& gruppo, int livello) const {
        int ritardo = 0, uscite = 0;
        for (int m = fine; m >= Inizio1947 && uscite < livello; --m) {
            bool uscito = false;
            for (int w : ruote)
                for (int q = 0; q < 5; ++q)
                    for (int n : gruppo) uscito = uscito || archivio[static_cast<std::size_t>(m - 1)].Ruote[w - 1][q] == n;
            if (uscito && ++uscite == 1) continue;
            ++ritardo;
        }
        return ritardo;
    }
    // The rows a list should show, as "numbers<TAB>wheels<TAB>delay".
    std::vector<std::string> Attese(int fine, const std::vector<int>& scelte, int perSet, int quanti, int livello) const {
        std::vector<std::vector<int>> insiemi, gruppi;
        if (perSet == 0) insiemi.push_back(scelte);
        const auto k = scelte.size();
        for (std::size_t a = 0; a < k && perSet > 0; ++a) {
            if (perSet == 1) insiemi.push_back({scelte[a]});
            for (std::size_t b = a + 1; b < k && perSet > 1; ++b) {
                if (perSet == 2) insiemi.push_back({scelte[a], scelte[b]});
                for (std::size_t c = b + 1; c < k && perSet > 2; ++c) insiemi.push_back({scelte[a], scelte[b], scelte[c]});
            }
        }
        for (int a = 1; a <= 90; ++a)
            for (int b = quanti >= 2 ? a + 1 : 91; b <= (quanti >= 2 ? 90 : 91); ++b)
                for (int c = quanti == 3 ? b + 1 : 92; c <= (quanti == 3 ? 90 : 92); ++c) {
                    std::vector<int> g{a};
                    if (quanti >= 2) g.push_back(b);
                    if (quanti == 3) g.push_back(c);
                    gruppi.push_back(g);
                }
        std::vector<std::pair<int, std::string>> righe;
        for (const auto& s : insiemi) {
            std::vector<std::pair<int, std::string>> set;
            std::string ruote;
            for (int w : s) ruote += (ruote.empty() ? "" : " ") + std::string(Sigle[w]);
            if (perSet == 0) ruote = "Tutte sel.";
            for (const auto& g : gruppi) {
                std::string numeri;
                for (int n : g) numeri += (numeri.empty() ? "" : ".") + vb::FormatText(std::to_string(n), "@@");
                const int r = Ritardo(fine, s, g, livello);
                set.emplace_back(r, numeri + "\t" + ruote + "\t" + vb::FormatText(std::to_string(r), "@@@@"));
            }
            std::stable_sort(set.begin(), set.end(), [](auto& x, auto& y) { return x.first > y.first; });
            std::size_t tieni = perSet == 0 ? set.size() : std::min<std::size_t>(3, set.size());
            while (tieni < set.size() && set[tieni].first == set[tieni - 1].first) ++tieni;
            righe.insert(righe.end(), set.begin(), set.begin() + static_cast<std::ptrdiff_t>(tieni));
        }
        std::stable_sort(righe.begin(), righe.end(), [](auto& x, auto& y) { return x.first > y.first; });
        std::vector<std::string> out;
        for (auto& r : righe) out.push_back(r.second);
        return out;
    }
    std::vector<std::string> Righe(int lista) {
        auto d = f().ListView[lista].Dump();
        return {d.begin() + 1, d.end()};
    }
    bool Top10Aperta() const { return ui::app().FindLoaded("frmRitMulti3Top10") != nullptr; }

    std::vector<common::RecordEstrazione> archivio;
};

TEST_F(RitMulti3Finestra, ListsMatchAPlainWalkInEveryWheelMode) {
    Apri();
    struct Caso {
        std::vector<int> ruote;
        const char* modo;
        int perSet;
        const char* quanti;
        int numeri;
    };
    const Caso casi[] = {
        {{1, 2}, "1 Ruota", 1, "1 Numero", 1},
        {{1, 4, 9}, "2 Ruote", 2, "1 Numero", 1},
        {{2, 3, 5, 7}, "3 Ruote", 3, "1 Numero", 1},
        {{6}, "1 Ruota", 1, "2 Numeri", 2},
        {{3, 8}, "Tutte le ruote selez.", 0, "1 Numero", 1},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.modo + std::string(" ") + c.quanti);
        std::string s = "open frmRitMulti3\nset frmRitMulti3.chkRuota(0) 0\nset frmRitMulti3.chkRuota(11) 0\n";
        for (int w = 1; w <= 10; ++w) s += "set frmRitMulti3.chkRuota(" + std::to_string(w) + ") 0\n";
        for (int w : c.ruote) s += "set frmRitMulti3.chkRuota(" + std::to_string(w) + ") 1\n";
        // Larger groups are slow to walk: two lists are enough there.
        for (int l = 2; l <= 9; ++l)
            s += std::string("set frmRitMulti3.chkListaAttiva(") + std::to_string(l) + ") " + (c.numeri > 1 ? "0" : "1") + "\n";
        s += "set frmRitMulti3.cboRuoteDaElaborare \"" + std::string(c.modo) + "\"\nset frmRitMulti3.cboQuanti \"" +
             c.quanti + "\"\nset frmRitMulti3.cboLivello(1) #6\nset frmRitMulti3.DTPickerA " + DataDi(4100) +
             "\nclick frmRitMulti3.cmdCalcola\n";
        Esegui(s);
        EXPECT_TRUE(Messaggi().empty());
        EXPECT_EQ(Righe(0), Attese(4100, c.ruote, c.perSet, c.numeri, 1));
        EXPECT_EQ(Righe(1), Attese(4100, c.ruote, c.perSet, c.numeri, 7));
        if (c.numeri == 1) {
            EXPECT_EQ(Righe(9), Attese(4100, c.ruote, c.perSet, c.numeri, 10));
        } else {
            EXPECT_EQ(f().ListView[9].Count(), 0) << "an inactive list stays empty";
        }
        EXPECT_TRUE(f().cmdStampa.Enabled());
        EXPECT_TRUE(f().cmdPrintToFile.Enabled());
        EXPECT_EQ(f().ProgressBar1.Value(), f().ProgressBar1.Max());
    }
}

TEST_F(RitMulti3Finestra, EndDateBetweenDrawsTakesTheEarlierAndTheYearMustBe1960OrLater) {
    Apri();
    // The day after draw 4090 (no draw on it) ends the analysis at draw 4090 and shows its date.
    Esegui(Scelta({1}, "1 Ruota", "1 Numero", 4100) + "set frmRitMulti3.DTPickerA " +
           vb::FormatData(prova::Data(archivio[4089]) + 1) +
           "\nclick frmRitMulti3.cmdCalcola\n");
    EXPECT_EQ(vb::FormatData(f().DTPickerA.Value()), DataDi(4090));
    EXPECT_EQ(Righe(0), Attese(4090, {1}, 1, 1, 1));

    // 1959 is refused and leaves the lists and the print buttons as they were; 1960 is taken.
    int del1959 = 1, del1960 = 1;
    while (DataDi(del1959 + 1).substr(6) != "1960") ++del1959;
    del1960 = del1959 + 1;
    const auto prima = Righe(0);
    Esegui("set frmRitMulti3.DTPickerA " + DataDi(del1959) + "\nclick frmRitMulti3.cmdCalcola\n");
    EXPECT_EQ(Messaggi().back(), "Non è possibile effettuare la ricerca con data inferiore all'anno 1960!");
    EXPECT_EQ(Righe(0), prima);
    EXPECT_TRUE(f().cmdStampa.Enabled());
    const auto messaggi = Messaggi().size();
    Esegui("set frmRitMulti3.DTPickerA " + DataDi(del1960) + "\nclick frmRitMulti3.cmdCalcola\n");
    EXPECT_EQ(Messaggi().size(), messaggi);
    EXPECT_GT(f().ListView[0].Count(), 0);
}

TEST_F(RitMulti3Finestra, RefusalsBeforeAnyWalk) {
    Apri();
    struct Caso {
        std::string righe, messaggio, titolo;
    };
    const std::string nessuna =
        "set frmRitMulti3.chkRuota(0) 0\nset frmRitMulti3.chkRuota(11) 0\nset frmRitMulti3.chkRuota(1) 0\n";
    const Caso casi[] = {
        // Every calculation needs a wheel, the pooled one too.
        {nessuna + "set frmRitMulti3.cboRuoteDaElaborare \"Tutte le ruote selez.\"\n",
         "E' necessario selezionare almeno una ruota!", "Errore"},
        {nessuna + "set frmRitMulti3.chkRuota(1) 1\nset frmRitMulti3.chkRuota(2) 1\n"
                   "set frmRitMulti3.cboRuoteDaElaborare \"3 Ruote\"\n",
         "Numero ruote selezionate insufficiente !", "Errore"},
        {"set frmRitMulti3.chkPosDet 1\n", "E' necessario selezionare almeno una posizione estrattiva !", ""},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.messaggio);
        Esegui(Scelta({1}, "1 Ruota", "1 Numero", 4100) + "click frmRitMulti3.cmdCalcola\n");
        ASSERT_GT(f().ListView[0].Count(), 0);
        platform.ClearEvents();
        Esegui(c.righe + "set frmRitMulti3.DTPickerA " + DataDi(4100) + "\nclick frmRitMulti3.cmdCalcola\n");
        const auto box = platform.EventsOf("MsgBox");
        ASSERT_EQ(box.size(), 1u);
        EXPECT_EQ(box[0].args.at(0), c.messaggio);
        if (!c.titolo.empty()) {
            EXPECT_EQ(box[0].args.at(2), c.titolo);
        }
        EXPECT_EQ(f().ListView[0].Count(), 0);
        EXPECT_FALSE(f().cmdStampa.Enabled());
        EXPECT_FALSE(f().cmdPrintToFile.Enabled());
        EXPECT_TRUE(f().cmdCalcola.Enabled()) << "the window's inputs come back";
        EXPECT_TRUE(f().chkRuota[3].Enabled());
        Esegui("set frmRitMulti3.chkPosDet 0\n");
    }
}

TEST_F(RitMulti3Finestra, TheNazionaleRefusalEndsTheWholeCalculation) {
    Apri();
    // Bari's lists are done before the set with the Nazionale refuses; in the Top 20 mode
    // no second pass runs and no report opens.
    Esegui(Scelta({1, 11}, "1 Ruota", "1 Numero", 4100) + "set frmRitMulti3.chkTop10 1\nclick frmRitMulti3.cmdCalcola\n");
    ASSERT_EQ(Messaggi().size(), 1u);
    EXPECT_EQ(Messaggi()[0], "Non è possibile portare a termine la ricerca: la ruota NZ\r\n"
                             "ha iniziato l'attività nel maggio 2005 e alla data \r\n"
                             "impostata non sono state effettuate estrazioni sufficienti.\r\n"
                             "Per effettuare l'elaborazione deselezionare la ruota NZ.");
    EXPECT_EQ(platform.EventsOf("MsgBox")[0].args.at(2), "Errore");
    EXPECT_EQ(Righe(0), Attese(4100, {1}, 1, 1, 1));
    EXPECT_EQ(Righe(9), Attese(4100, {1}, 1, 1, 10));
    EXPECT_EQ(f().ListView[10].Count(), 0);
    EXPECT_FALSE(Top10Aperta());
    EXPECT_EQ(f().ProgressBar1.Value(), f().ProgressBar1.Max());
    EXPECT_TRUE(f().cmdStampa.Enabled()) << "the lists hold Bari's rows";

    // The Nazionale alone: nothing computed, nothing to print, no placeholder rows.
    Esegui("set frmRitMulti3.chkTop10 0\nset frmRitMulti3.chkRuota(1) 0\nset frmRitMulti3.chkRuota(11) 1\n"
           "click frmRitMulti3.cmdCalcola\n");
    EXPECT_EQ(Messaggi().size(), 2u);
    EXPECT_EQ(f().ListView[0].Count(), 0);
    EXPECT_FALSE(f().cmdStampa.Enabled());
    EXPECT_FALSE(f().cmdPrintToFile.Enabled());
    EXPECT_EQ(f().ProgressBar1.Value(), f().ProgressBar1.Max());

    // Pooled there is no refusal: the Nazionale, which has not drawn yet, counts no draw, so
    // every delay is 0.
    Esegui("set frmRitMulti3.cboRuoteDaElaborare \"Tutte le ruote selez.\"\nclick frmRitMulti3.cmdCalcola\n");
    EXPECT_EQ(Messaggi().size(), 2u);
    std::vector<std::string> zeri;
    for (int n = 1; n <= 90; ++n) zeri.push_back(vb::FormatText(std::to_string(n), "@@") + "\tTutte sel.\t   0");
    EXPECT_EQ(Righe(0), zeri);
}

TEST_F(RitMulti3Finestra, Top20ModeComputesLevelsOneToTwenty) {
    Apri();
    // A day without a draw: the lists end at the draw before it, the summary keeps the day.
    const std::string dataScelta = vb::FormatData(prova::Data(archivio[4098]) + 1);
    Esegui(Scelta({2, 5}, "1 Ruota", "1 Numero", 4100) + "set frmRitMulti3.chkListaAttiva(4) 0\n"
           "set frmRitMulti3.chkTop10 1\nset frmRitMulti3.DTPickerA " + dataScelta + "\nclick frmRitMulti3.cmdCalcola\n");
    EXPECT_TRUE(Messaggi().empty());
    for (int l = 0; l <= 19; ++l) {
        EXPECT_EQ(vb::Val(f().cboLivello[l].Text()), l + 1);
        EXPECT_EQ(f().chkListaAttiva[l].Value(), ui::vbChecked);
    }
    EXPECT_EQ(Righe(4), Attese(4099, {2, 5}, 1, 1, 5)) << "every list is ticked again";
    EXPECT_EQ(Righe(10), Attese(4099, {2, 5}, 1, 1, 11));
    EXPECT_EQ(Righe(19), Attese(4099, {2, 5}, 1, 1, 20));
    EXPECT_FALSE(f().ListView[19].Visible());
    EXPECT_EQ(vb::FormatData(f().DTPickerA.Value()), DataDi(4099));
    ASSERT_TRUE(Top10Aperta());
    auto& top = ui::form<stats::frmRitMulti3Top10>();
    EXPECT_TRUE(top.Visible());
    EXPECT_EQ(top.Owner(), &f());
    EXPECT_EQ(top.txtDataElaborazione.Text(), dataScelta) << "the date as the user left it";
}

// The turn of 1960: the first day of 1960 holds no draw, so both passes end at the last draw of
// 1959, while the report keeps the day as typed and shows what both passes found.
TEST_F(RitMulti3Finestra, Top20FromTheFirstDayOf1960EndsBothPassesOnTheLastDrawOf1959) {
    // Draws on Tuesdays, Thursdays and Saturdays from 1930 to February 1960.
    Apri(7, 4720, "01/01/1930");
    int fine = Inizio1947;
    while (DataDi(fine + 1).substr(6) != "1960") ++fine;
    ASSERT_EQ(DataDi(fine), "31/12/1959");
    // A calculation on the last draw fills the report first.
    Esegui(Scelta({1, 2}, "Tutte le ruote selez.", "1 Numero", 4720) +
           "set frmRitMulti3.chkTop10 1\nclick frmRitMulti3.cmdCalcola\n");
    ASSERT_TRUE(Top10Aperta());
    Esegui("set frmRitMulti3.DTPickerA 01/01/1960\nclick frmRitMulti3.cmdCalcola\n");
    EXPECT_TRUE(Messaggi().empty()) << Messaggi().front();
    EXPECT_EQ(vb::FormatData(f().DTPickerA.Value()), "31/12/1959");
    EXPECT_EQ(Righe(0), Attese(fine, {1, 2}, 0, 1, 1));
    EXPECT_EQ(Righe(10), Attese(fine, {1, 2}, 0, 1, 11));
    EXPECT_EQ(Righe(19), Attese(fine, {1, 2}, 0, 1, 20));
    auto& top = ui::form<stats::frmRitMulti3Top10>();
    EXPECT_EQ(top.txtDataElaborazione.Text(), "01/01/1960");
    // Each level's rows are the groups tied at the top of its list.
    for (int livello : {1, 11, 20}) {
        const auto attese = Attese(fine, {1, 2}, 0, 1, livello);
        const std::string massimo = attese.front().substr(attese.front().rfind('\t') + 1);
        std::vector<std::string> righe;
        for (int r = 1; r <= top.ListViewTop.Count(); ++r)
            if (vb::Val(top.ListViewTop.Item(r).Text()) == livello)
                righe.push_back(testsupport::Cella(top.ListViewTop, r, "Rit."));
        std::size_t pari = 0;
        while (pari < attese.size() && attese[pari].substr(attese[pari].rfind('\t') + 1) == massimo) ++pari;
        EXPECT_EQ(righe, std::vector<std::string>(pari, massimo)) << "level " << livello;
    }
}

TEST_F(RitMulti3Finestra, AStopDuringAPassEndsTheWholeCalculation) {
    Apri();
    platform.PressEsc(); // before the calculation: stops nothing
    // Esc during the first pass of the Top 20 mode: Bari's set is done, the pass ends as a
    // normal end, and nothing follows. The inputs are off while the pass yields.
    const std::string out = Esegui(Scelta({1, 2, 3}, "1 Ruota", "1 Numero", 4100) +
                                   "set frmRitMulti3.chkTop10 1\n"
                                   "during-yield esc\n"
                                   "during-yield dump frmRitMulti3.cmdCalcola enabled\n"
                                   "during-yield dump frmRitMulti3.chkRuota(1) enabled\n"
                                   "during-yield dump frmRitMulti3.cboLivello(0) enabled\n"
                                   "click frmRitMulti3.cmdCalcola\n");
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 3) << out;
    EXPECT_EQ(out.find("True"), std::string::npos) << out;
    EXPECT_EQ(Righe(0), Attese(4100, {1}, 1, 1, 1));
    EXPECT_EQ(f().ListView[10].Count(), 0) << "no second pass";
    EXPECT_FALSE(Top10Aperta());
    EXPECT_EQ(f().ProgressBar1.Value(), f().ProgressBar1.Max());
    EXPECT_TRUE(f().cmdStampa.Enabled());
    EXPECT_TRUE(f().cmdCalcola.Enabled());
    EXPECT_TRUE(f().chkRuota[1].Enabled());

    // The close box while a pass yields is a stop: the window closes when the pass ends.
    Esegui("during-yield close frmRitMulti3\nclick frmRitMulti3.cmdCalcola\n");
    EXPECT_FALSE(ui::app().FindLoaded("frmRitMulti3"));
    EXPECT_FALSE(Top10Aperta());
}

TEST_F(RitMulti3Finestra, EscDuringTheHeavyPassKeepsTheFirstWheelSet) {
    Apri();
    // Triples of numbers on triples of the ten wheels, Top 20: Esc stops after the first set.
    Esegui(Scelta({}, "3 Ruote", "3 Numeri", 4100) + "set frmRitMulti3.chkRuota(0) 1\nset frmRitMulti3.chkTop10 1\n"
           "during-yield esc\nclick frmRitMulti3.cmdCalcola\n");
    EXPECT_TRUE(Messaggi().empty());
    for (int l = 0; l <= 9; ++l) {
        ASSERT_GE(f().ListView[l].Count(), 3) << l;
        for (int r = 1; r <= f().ListView[l].Count(); ++r) ASSERT_EQ(testsupport::Cella(f().ListView[l], r, "Ruote"), "BA CA FI");
    }
    EXPECT_EQ(f().ListView[10].Count(), 0);
    EXPECT_FALSE(Top10Aperta());
    EXPECT_EQ(f().ProgressBar1.Value(), f().ProgressBar1.Max());
}

TEST_F(RitMulti3Finestra, PooledTriplesListEveryGroup) {
    Apri();
    std::string s = Scelta({}, "Tutte le ruote selez.", "3 Numeri", 4100) + "set frmRitMulti3.chkRuota(0) 1\n";
    for (int l = 1; l <= 9; ++l) s += "set frmRitMulti3.chkListaAttiva(" + std::to_string(l) + ") 0\n";
    Esegui(s + "click frmRitMulti3.cmdCalcola\ncolumn frmRitMulti3.ListView(0) 1\n");
    auto& lista = f().ListView[0];
    ASSERT_EQ(lista.Count(), 117480);
    EXPECT_EQ(lista.CellText(1, 0), " 1. 2. 3");
    EXPECT_EQ(lista.CellText(117480, 0), "88.89.90");
    EXPECT_EQ(testsupport::Cella(lista, 117480, "Ruote"), "Tutte sel.");
}

TEST_F(RitMulti3Finestra, HeaderClicksSortByNumbersAndDelays) {
    Apri();
    Esegui(Scelta({4}, "Tutte le ruote selez.", "1 Numero", 4100) + "click frmRitMulti3.cmdCalcola\n");
    auto& lista = f().ListView[0];
    ASSERT_EQ(lista.Count(), 90);
    auto colonna = [&](const char* titolo) {
        std::vector<std::string> v;
        for (int r = 1; r <= lista.Count(); ++r) v.push_back(testsupport::Cella(lista, r, titolo));
        return v;
    };
    // Sorted by delay, greatest first: the first click orders ascending, the next descending.
    Esegui("column frmRitMulti3.ListView(0) 1\n");
    EXPECT_EQ(lista.CellText(1, 0), " 1");
    EXPECT_EQ(lista.CellText(90, 0), "90");
    Esegui("column frmRitMulti3.ListView(0) 1\n");
    EXPECT_EQ(lista.CellText(1, 0), "90");
    Esegui("column frmRitMulti3.ListView(0) 3\n");
    const auto ritardi = colonna("Rit."), numeri = colonna("N.");
    for (int r = 1; r < 90; ++r) {
        const auto i = static_cast<std::size_t>(r);
        ASSERT_LE(vb::Val(ritardi[i - 1]), vb::Val(ritardi[i])) << r;
        if (ritardi[i - 1] == ritardi[i]) {
            EXPECT_LT(numeri[i - 1], numeri[i]) << "equal delays by number";
        }
    }
}

TEST_F(RitMulti3Finestra, ListsWithoutResultsShowTheirPlaceholderRow) {
    Apri();
    common::ScriviImpostazioni("Restrizioni", {{"Numero", "Y"}});
    common::ScriviImpostazioni("Restrizioni", {{"Numeri", std::string(90, '0')}});
    common::SettaRestrizioni();
    Esegui(Scelta({1}, "1 Ruota", "1 Numero", 4100) + "set frmRitMulti3.chkListaAttiva(3) 0\nclick frmRitMulti3.cmdCalcola\n");
    EXPECT_EQ(f().ListView[0].Dump(), (std::vector<std::string>{"N.\tRuote\tRit.", "--\tN.D.\t"}));
    EXPECT_EQ(f().ListView[3].Count(), 0) << "an inactive list gets no placeholder";
    EXPECT_EQ(f().ListView[9].Count(), 1);
    EXPECT_TRUE(f().cmdStampa.Enabled());
    Esegui("column frmRitMulti3.ListView(0) 3\n");
    EXPECT_EQ(testsupport::Cella(f().ListView[0], 1, "Ruote"), "N.D.");

    // The report puts "N.D." in the delay field and nothing under the wheels.
    const auto file = dir / "vuoto.txt";
    Esegui("answer save " + file.string() + "\nclick frmRitMulti3.cmdPrintToFile\n");
    std::istringstream in(ReadFile(file));
    std::vector<std::string> righe;
    for (std::string r; std::getline(in, r, '\n');) righe.push_back(r.substr(0, r.size() - 1));
    std::string attesa(95, ' ');
    for (std::size_t k = 0; k < 3; ++k) {
        attesa.replace(28 * k + 4, 2, "--");
        attesa.replace(28 * k + 25, 4, "N.D.");
    }
    EXPECT_NE(std::find(righe.begin(), righe.end(), attesa), righe.end()) << "the placeholder rows of lists 0-2";
}

TEST_F(RitMulti3Finestra, PrintsFourBlocksAndWritesTheReport) {
    Apri();
    platform.SetNow(std::chrono::system_clock::from_time_t(0));
    // Pooled: 90 rows a list. The printable area holds 68 lines of Courier New 10: a block of
    // three takes two pages (its 11 header lines and 57 rows, then the header again and 33
    // rows), list 9 alone two (10 and 58, then 10 and 32).
    Esegui(Scelta({1, 6}, "Tutte le ruote selez.", "1 Numero", 4100) +
           "click frmRitMulti3.cmdCalcola\nanswer printer 2\nclick frmRitMulti3.cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 2u) << "each copy a job of its own";
    const auto& pagine = platform.Documents()[1].Pages;
    EXPECT_EQ(prova::TestiFuoriPagina(platform.Documents()[1]), std::vector<std::string>{});
    ASSERT_EQ(pagine.size(), 8u);
    const auto p1 = prova::RigheStampate(pagine[0]), p2 = prova::RigheStampate(pagine[1]);
    EXPECT_EQ(p1.at(3), std::string(20, ' ') + " Sulla ruota/e di BA NA  al " + DataDi(4100));
    EXPECT_EQ(p1.at(7), "  *---------------------------*---------------------------*---------------------------* P.1");
    EXPECT_EQ(p1.size(), 11u + 57u);
    ASSERT_EQ(p2.size(), 11u + 33u);
    // Every page opens with the header of its block and its own number, copy 2 from P.1 again;
    // every row of the block once, in order, over its two pages.
    for (std::size_t n = 0; n < pagine.size(); ++n) {
        SCOPED_TRACE(n);
        const auto righe = prova::RigheStampate(pagine[n]);
        const std::size_t testata = n < 6 ? 11 : 10;
        ASSERT_GT(righe.size(), testata);
        EXPECT_EQ(righe.at(1), p1.at(1));
        EXPECT_EQ(righe.at(3), p1.at(3));
        const std::string numero = " P." + std::to_string(n + 1);
        EXPECT_EQ(righe.at(7).substr(righe.at(7).size() - numero.size()), numero);
        EXPECT_EQ(righe.at(testata - 1), righe.at(7).substr(0, righe.at(7).size() - numero.size()));
        if (n % 2 == 1) {
            auto blocco = prova::RigheStampate(pagine[n - 1]);
            blocco.erase(blocco.begin(), blocco.begin() + static_cast<long>(testata));
            std::vector<std::string> resto(righe.begin() + static_cast<long>(testata), righe.end());
            blocco.insert(blocco.end(), resto.begin(), resto.end());
            ASSERT_EQ(blocco.size(), 90u);
            for (std::size_t i = 0; i < 90; ++i)
                EXPECT_EQ(vb::Trim(blocco[i].substr(0, 6)),
                          vb::Trim(f().ListView[n < 6 ? 3 * (n / 2) : 9].CellText(static_cast<int>(i + 1), 0)))
                    << "row " << i + 1;
        }
    }
    EXPECT_EQ(prova::RigheStampate(platform.Documents()[0].Pages[0]).at(7), p1.at(7)) << "copy 1 from P.1";
    const auto ultima = prova::RigheStampate(pagine[7]);
    EXPECT_EQ(ultima.at(7), "  *---------------------------* P.8");
    EXPECT_EQ(ultima.at(8), "  | Liv.  10                  |");
    const auto riga = Righe(0)[0];
    EXPECT_EQ(p1.at(11).substr(0, 34),
              "    " + vb::FormatText(vb::Trim(f().ListView[0].CellText(1, 0)), "@@") + std::string(8, ' ') +
                  "Tutte sel." + vb::FormatText(vb::Trim(testsupport::Cella(f().ListView[0], 1, "Rit.")), "@@@") + "     " +
                  vb::FormatText(vb::Trim(f().ListView[1].CellText(1, 0)), "@@"));

    const auto file = dir / "multi.txt";
    Esegui("answer save " + file.string() + "\nclick frmRitMulti3.cmdPrintToFile\n");
    EXPECT_EQ(platform.EventsOf("ShowSave").at(0).args.at(2), "Ritardi_multilivello__BA_NA");
    std::vector<std::string> righe;
    std::istringstream in(ReadFile(file));
    for (std::string r; std::getline(in, r, '\n');) righe.push_back(r.substr(0, r.size() - 1));
    ASSERT_EQ(righe.size(), 3 * (13 + 90 + 2) + (13 + 90 + 2));
    EXPECT_EQ(righe[1].find("Quintara - Ritardi multilivello - "), 12u) << righe[1];
    EXPECT_EQ(righe[2], std::string(33, ' ') + "Ruote : BA NA ");
    EXPECT_EQ(righe[3], std::string(34, ' ') + "Al " + DataDi(4100));
    EXPECT_EQ(righe[13].size(), 95u);
    EXPECT_EQ(righe[13].substr(13, 10), "Tutte sel.");
    EXPECT_EQ(righe[3 * 105 + 13].size(), 30u);

    // A file that can't be written is told.
    Esegui("answer save " + (dir / "manca/multi.txt").string() + "\nclick frmRitMulti3.cmdPrintToFile\n");
    EXPECT_EQ(Messaggi().back(), "Impossibile scrivere il file " + (dir / "manca/multi.txt").string() + ": la cartella " + (dir / "manca").string() + " non esiste.");
}

TEST_F(RitMulti3Finestra, ClicksOnWheelsAndPositionsClearTheLists) {
    Apri();
    Esegui(Scelta({1}, "1 Ruota", "1 Numero", 4100) + "click frmRitMulti3.cmdCalcola\n");
    ASSERT_GT(f().ListView[0].Count(), 0);
    Esegui("set frmRitMulti3.chkListaAttiva(2) 0\n");
    EXPECT_FALSE(f().ListView[2].Enabled());
    EXPECT_FALSE(f().cboLivello[2].Enabled());
    EXPECT_GT(f().ListView[2].Count(), 0) << "switching a list off keeps its rows";
    Esegui("set frmRitMulti3.chkPosDet 1\n");
    EXPECT_TRUE(f().chkPosizione[3].Enabled());
    EXPECT_EQ(f().ListView[0].Count(), 0);
    EXPECT_FALSE(f().cmdStampa.Enabled());
    Esegui("set frmRitMulti3.chkPosizione(3) 1\nclick frmRitMulti3.cmdCalcola\nset frmRitMulti3.chkRuota(2) 1\n");
    EXPECT_EQ(f().ListView[0].Count(), 0);
    EXPECT_EQ(common::LeggiIni("Quintara11", "Settings", "RuoteConNz", ""), "YYNNNNNNNNN");
    Esegui("click frmRitMulti3.cmdHelp\n");
    EXPECT_EQ(platform.EventsOf("Help").back().args.at(1), "4080");
}

} // namespace

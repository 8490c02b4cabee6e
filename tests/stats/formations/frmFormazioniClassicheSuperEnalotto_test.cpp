// The SuperEnalotto classic formations: the groups over the sestina against a plain walk and
// a hand-worked archive, and the window driven through its kinds, sorte, printout and report.
#include "ArchiviProva.h"
#include "RigheStampate.h"

#include "common/Periodo.h"
#include "common/Windows.h"
#include "stats/Windows.h"
#include "stats/formations/FormazioniClassiche.h"
#include "stats/formations/frmFormazioniClassicheSuperEnalotto.h"
#include "support/ColonneLista.h"
#include "vb/vb.h"

#include <algorithm>
#include <functional>
#include <random>
#include <set>

namespace {

using stats::TipoFormazioneClassica;

// Checks the exact-hit statistics of the classic groups against a second count written here and
// against five draws worked by hand, then drives the window over a random archive. ConRiempitivo
// puts zero-filled records in front of the given draws, so that the first real one gets the number
// EstrazioneInizio1947. Casuale makes the draws and blanks a number in some of them. The
// statistics tests use draws without the padding, while the fixture loads the padded archive,
// keeps a copy for the expected figures and opens the window on it.
std::vector<common::RecordSuperEnalotto> ConRiempitivo(std::vector<common::RecordSuperEnalotto> d) {
    std::vector<common::RecordSuperEnalotto> a(common::EstrazioneInizio1947 - 1, prova::Super("01/01/1900", {0, 0, 0, 0, 0, 0}));
    a.insert(a.end(), d.begin(), d.end());
    return a;
}

// One draw a day from 2 January 2020. The engine's sequence is fixed by the standard but the way
// std::shuffle uses it isn't, so the same seed can give other draws with another library. Compare
// with figures computed from the archive, not with literals.
std::vector<common::RecordSuperEnalotto> Casuale(int quante, unsigned seme) {
    std::mt19937 g(seme);
    std::vector<common::RecordSuperEnalotto> d;
    for (int i = 0; i < quante; ++i) {
        // The set refuses repeats, so six different numbers come out. It also sorts them, hence
        // the shuffle below, which restores a random order of drawing.
        std::set<int> s;
        while (s.size() < 6) s.insert(static_cast<int>(g() % 90) + 1);
        std::array<int, 6> n{};
        std::copy(s.begin(), s.end(), n.begin());
        std::shuffle(n.begin(), n.end(), g);
        if (i % 23 == 4) n[5] = 0; // incomplete: neither counts nor breaks a run
        // The jolly is picked from 1 to 90 on its own, so it can repeat one of the six.
        d.push_back(prova::Super(vb::FormatData(vb::DateSerial(2020, 1, 2) + i), n, static_cast<int>(g() % 90) + 1));
    }
    return d;
}

// Draws before 21 and after 380 stay in the archive, so a count that ran over either end of the
// period would differ from the walk.
TEST(FormazioniClassicheSuper, ExactHitsOfTheSestinaMatchAPlainWalk) {
    const auto d = Casuale(400, 3);
    stats::ArchivioGioco a;
    a.Super = d;
    for (int tipo = 1; tipo <= 8; ++tipo)
        for (const std::string& testo : stats::GruppiFormazione(static_cast<TipoFormazioneClassica>(tipo))) {
            // An entry of the table can be blank; it holds no group to count.
            if (testo.empty()) continue;
            const auto gruppo = stats::NumeriDelGruppo(testo);
            // The groups of kind 8 have four numbers, so five or six hits can't occur.
            for (int sorte = 1; sorte <= (tipo == 8 ? 4 : 6); ++sorte) {
                // The window's loop: n valid draws, the last with exactly sorte, the longest run.
                std::int32_t n = 0, ultima = 0, frequenza = 0, massimo = 0;
                // Indices 20 to 379 are draws 21 to 380 for StatisticaFormazione, which numbers
                // draws from 1 and includes both ends.
                for (std::size_t i = 20; i < 380; ++i) {
                    const auto& r = d[i];
                    if (std::find(std::begin(r.Numeri), std::end(r.Numeri), 0) != std::end(r.Numeri)) continue;
                    // Delays are measured in complete draws: n doesn't move on an incomplete one,
                    // so it neither lengthens nor ends a gap.
                    ++n;
                    int x = 0;
                    for (int v : r.Numeri) x += std::find(gruppo.begin(), gruppo.end(), v) != gruppo.end();
                    // The match is exact, not "at least": two numbers of the group in one draw
                    // don't count for sorte 1, and the delay runs on.
                    if (x != sorte) continue;
                    ++frequenza;
                    // A hit closes the gap before it. Hits at positions 3 and 7 give gaps of 2 and
                    // 3, so the longest is 3. With ultima still 0 the first gap runs from the
                    // start of the period.
                    if (n - ultima - 1 >= massimo) massimo = n - ultima - 1;
                    ultima = n;
                }
                const auto s = stats::StatisticaFormazione(a, 21, 380, gruppo, sorte);
                EXPECT_EQ(s.Frequenza, frequenza) << testo << " sorte " << sorte;
                // The complete draws after the last hit. With no hit ultima is still 0 and the
                // delay is the whole of n.
                EXPECT_EQ(s.Ritardo, n - ultima) << testo << " sorte " << sorte;
                EXPECT_EQ(s.Storico, massimo) << testo << " sorte " << sorte;
            }
        }
}

TEST(FormazioniClassicheSuper, HandWorkedDecadeAndTheJollyLeftOut) {
    // Decade 1-10, sorte Uno: the draws hold 1, 2 (two: a Due), 3 + jolly 4, none, 5.
    stats::ArchivioGioco a;
    const std::vector<common::RecordSuperEnalotto> d{
        prova::Super("02/01/2020", {1, 20, 30, 40, 50, 60}), prova::Super("04/01/2020", {2, 3, 30, 40, 50, 60}),
        prova::Super("07/01/2020", {3, 20, 30, 40, 50, 60}, 4), prova::Super("09/01/2020", {11, 20, 30, 40, 50, 60}, 1),
        prova::Super("11/01/2020", {5, 20, 30, 40, 50, 60})};
    a.Super = d;
    const auto gruppo = stats::NumeriDelGruppo(stats::GruppiFormazione(TipoFormazioneClassica::DecinaNaturale)[0]);
    const auto uno = stats::StatisticaFormazione(a, 1, 5, gruppo, 1);
    // Draws 1, 3 and 5 hit; the second holds two numbers of the decade and so misses.
    EXPECT_EQ(uno.Frequenza, 3);
    EXPECT_EQ(uno.Ritardo, 0);
    // The gaps are 0, 1 and 1. This is the line that catches a counted jolly: the third draw would
    // then have two hits and the fourth one, leaving the frequency at 3 but stretching the longest
    // gap to 2.
    EXPECT_EQ(uno.Storico, 1);
    const auto sei = stats::StatisticaFormazione(a, 1, 5, gruppo, 6);
    EXPECT_EQ(sei.Frequenza, 0);
    EXPECT_EQ(sei.Ritardo, 5);
    // Only a hit closes a gap, so five draws without one leave the longest at 0 and show in
    // Ritardo alone.
    EXPECT_EQ(sei.Storico, 0);
}

// Opens the SuperEnalotto window with a period that takes in the 300 real draws.
class FormazioniSuper : public prova::Cartella {
protected:
    void SetUp() override {
        // The base goes first. The archive, the current game and the registered windows then have
        // to be in place before the script opens the window by name, and the dates come last
        // because they are set on the open window.
        prova::Cartella::SetUp();
        archivio = ConRiempitivo(Casuale(300, 11));
        SuperEnalotto(archivio);
        common::ctx().GiocoCorrente = common::GiocoSuperEnalotto;
        common::RegisterCommonWindows();
        stats::RegisterStatsWindows();
        Esegui("open frmFormazioniClassicheSuperEnalotto\nset frmFormazioniClassicheSuperEnalotto.DTPickerDa 02/01/2020\n"
               "set frmFormazioniClassicheSuperEnalotto.DTPickerA " + vb::FormatData(vb::DateSerial(2020, 1, 2) + 299) + "\n");
    }
    stats::frmFormazioniClassicheSuperEnalotto& f() { return ui::form<stats::frmFormazioniClassicheSuperEnalotto>(); }
    // Kept with its padding, so a draw's number is its index plus 1.
    std::vector<common::RecordSuperEnalotto> archivio;
};

TEST_F(FormazioniSuper, KindsSortePrintoutAndReport) {
    EXPECT_EQ(f().Caption(), "Quintara - Ricerca Formazioni classiche SuperEnalotto");
    EXPECT_EQ(f().FormazioneScelta, 1);
    EXPECT_EQ(f().lblDescrizioneFormazione[0].Caption(), " 1. 2. 3. 4. 5. 6. 7. 8. 9.10");
    EXPECT_EQ(f().cboSorte.ListCount(), 6);
    EXPECT_FALSE(f().fraNumeriScelti.Visible());
    Esegui("set frmFormazioniClassicheSuperEnalotto.cboSorte Due\nclick frmFormazioniClassicheSuperEnalotto.cmdCalcola\n");
    ASSERT_EQ(f().ListView1.Count(), 9);
    stats::ArchivioGioco a;
    a.Super = archivio;
    // The period skips the padding: it goes from the first real draw to the last record, whose
    // number is the size of the archive.
    const auto s = stats::StatisticaFormazione(a, common::EstrazioneInizio1947, static_cast<std::int32_t>(archivio.size()),
                                               stats::NumeriDelGruppo(f().lblDescrizioneFormazione[3].Caption()), 2);
    // Labels are numbered from 0 and list rows from 1, so label 3 describes row 4.
    EXPECT_EQ(testsupport::Cella(f().ListView1, 4, "Ritardo"), std::to_string(s.Ritardo));
    EXPECT_EQ(testsupport::Cella(f().ListView1, 4, "Frequenza"), std::to_string(s.Frequenza));
    EXPECT_TRUE(f().cmdStampa.Enabled());

    // Radicals: four numbers, so no Cinque; the list stays empty.
    Esegui("click frmFormazioniClassicheSuperEnalotto.optOrdine(8)\nset frmFormazioniClassicheSuperEnalotto.cboSorte Cinque\n"
           "click frmFormazioniClassicheSuperEnalotto.cmdCalcola\n");
    EXPECT_EQ(Messaggi().back(), "Impossibile cercare la sorte selezionata!");
    // The refused run also has to clear the nine rows left by the one before.
    EXPECT_EQ(f().ListView1.Count(), 0);

    Esegui("click frmFormazioniClassicheSuperEnalotto.optOrdine(3)\nset frmFormazioniClassicheSuperEnalotto.cboSorte Uno\n"
           "click frmFormazioniClassicheSuperEnalotto.cmdCalcola\nanswer printer 1\n"
           "click frmFormazioniClassicheSuperEnalotto.cmdStampa\n");
    EXPECT_EQ(f().ListView1.Count(), 9);
    const auto righe = prova::RigheStampate(platform.Documents().at(0).Pages.at(0));
    EXPECT_EQ(vb::Trim(righe.at(0)), "Quintara - Formazioni classiche Superenalotto");
    EXPECT_EQ(vb::Trim(righe.at(1)), "Ricerca di  FIGURA - Sorte ricercata : Uno");
    // An empty line under the period, the headings, then two empty lines before the first row.
    ASSERT_GE(righe.size(), 8u);
    EXPECT_EQ(vb::Trim(righe.at(3)), "");
    EXPECT_EQ(vb::Trim(righe.at(4)).substr(0, 10), "Formazione");
    EXPECT_EQ(vb::Trim(righe.at(5)), "");
    EXPECT_EQ(vb::Trim(righe.at(6)), "");
    // A printed row starts after a margin of two characters.
    EXPECT_EQ(righe.at(7).substr(2, f().ListView1.Item(1).Text().size()), f().ListView1.Item(1).Text());
    // The report's headings are the list's own, whatever the header shows afterwards.
    f().ListView1.ColumnHeaders()[testsupport::Colonna(f().ListView1, "Rit. storico")].Text = "Storico";
    const auto file = dir / "figure.txt";
    Esegui("answer save " + file.string() + "\nclick frmFormazioniClassicheSuperEnalotto.cmdPrintToFile\n");
    EXPECT_EQ(platform.EventsOf("ShowSave").at(0).args.at(2), "Superenalotto_ FIGURA");
    const auto testo = testsupport::ReadFile(file);
    EXPECT_NE(testo.find("Quintara - Formazioni classiche Superenalotto"), std::string::npos);
    EXPECT_NE(testo.find("Rit. storico"), std::string::npos);
    Esegui("click frmFormazioniClassicheSuperEnalotto.cmdHelp\n");
    EXPECT_EQ(platform.EventsOf("Help").at(0).args.at(1), "4240");
}

// The groups of a classic kind, in both windows that list them, are counted through the runner:
// the inputs are off meanwhile, Esc or the close box stops the count, and a stopped count lists
// no group (the next run lists them all again).
TEST_F(FormazioniSuper, EscOrTheCloseBoxStopsTheGroupsAndTheyShowNothingNew) {
    // apri brings the named window to the point where only the sorte is still to be set.
    struct Caso {
        std::string finestra;
        std::function<void()> apri;
    };
    // SetUp has already opened the first window, so its step is empty. The second case replaces
    // the archive and the current game, so it has to come last.
    const Caso casi[] = {
        {"frmFormazioniClassicheSuperEnalotto", [] {}},
        {"frmFormazioniClassiche10eLotto",
         [this] {
             // The draws are loaded before the script text is put together, because DataEstrazione
             // needs draws 1 and 300 to be there.
             Lotto(prova::ArchivioCasuale(300, "02/01/2018", 9));
             common::ctx().GiocoCorrente = common::Gioco10eLotto;
             Esegui("open frmFormazioniClassiche10eLotto\nset frmFormazioniClassiche10eLotto.DTPickerDa " +
                    common::DataEstrazione(1) + "\nset frmFormazioniClassiche10eLotto.DTPickerA " +
                    common::DataEstrazione(300) + "\nclick frmFormazioniClassiche10eLotto.optOrdine(1)\n");
         }},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.finestra);
        caso.apri();
        const std::string w = caso.finestra;
        const std::string calcola = "click " + w + ".cmdCalcola\n";
        Esegui("set " + w + ".cboSorte Due\n" + calcola);
        const std::string lista = "dump " + w + ".ListView1\n";
        // The list of a complete run, kept as the reference for the stopped run and for the
        // repeated one.
        const std::string righe = Esegui(lista);
        // One line of headings and nine groups.
        ASSERT_EQ(std::count(righe.begin(), righe.end(), '\n'), 1 + 9);
        // The queued lines run while the count yields: two show the inputs as off, then Esc stops
        // it. They have to be queued before the click that starts the count.
        EXPECT_EQ(Esegui("during-yield dump " + w + ".cmdCalcola enabled\nduring-yield dump " + w +
                         ".cboSorte enabled\nduring-yield esc\n" + calcola),
                  "False\nFalse\n");
        // The text up to the first line break, with the break itself, is the heading line.
        EXPECT_EQ(Esegui(lista), righe.substr(0, righe.find('\n') + 1)) << "the headings only";
        EXPECT_EQ(Esegui("dump " + w + ".cmdCalcola enabled\ndump " + w + ".cboSorte enabled\n"), "True\nTrue\n");
        Esegui(calcola);
        // A complete run after the stop has to give the very same text, so nothing of the stopped
        // count may carry over.
        EXPECT_EQ(Esegui(lista), righe);
        Esegui("during-yield close " + w + "\n" + calcola);
        // Closing during the count unloads the window, so this step can only come at the end of a
        // case.
        EXPECT_EQ(ui::app().FindLoaded(w), nullptr);
    }
}

} // namespace

// The SuperEnalotto number search against the window's loop written out on random archives
// and a hand-worked archive, and the window driven through its grid, search, statistics,
// printouts and report.
#include "ArchiviProva.h"
#include "RigheStampate.h"
#include "terni/FinestreProva.h"

#include "common/Periodo.h"
#include "stats/pairings/RicercaNumeri10eLotto.h"
#include "stats/pairings/frmRicercaNumeriSuperEnalotto.h"
#include "vb/vb.h"

#include <random>
#include <set>

namespace {

// Puts draws of zeros ahead of d so that its first draw gets archive number EstrazioneInizio1947,
// numbering from 1. A search that reached the filler would pass over it as incomplete, without
// adding to counts or delays.
std::vector<common::RecordSuperEnalotto> ConRiempitivo(std::vector<common::RecordSuperEnalotto> d) {
    std::vector<common::RecordSuperEnalotto> a(common::EstrazioneInizio1947 - 1, prova::Super("01/01/1900", {0, 0, 0, 0, 0, 0}));
    a.insert(a.end(), d.begin(), d.end());
    return a;
}

// The hand-worked draws: three hits; none; five hits with the jolly chosen; an incomplete
// draw; one hit.
std::vector<common::RecordSuperEnalotto> Mano() {
    // With 1 to 6 chosen, the second draw has its jolly, 1, among them and still scores nothing,
    // because the jolly matters only beside five hits. The fourth would score like the third but
    // for its zero.
    return {prova::Super("02/01/2021", {1, 2, 3, 40, 41, 42}, 50), prova::Super("04/01/2021", {10, 11, 12, 13, 14, 15}, 1),
            prova::Super("07/01/2021", {1, 20, 2, 3, 4, 5}, 6), prova::Super("09/01/2021", {1, 0, 2, 3, 4, 5}, 6),
            prova::Super("11/01/2021", {6, 30, 31, 32, 33, 34}, 7)};
}

TEST(RicercaNumeriSuper, MatchesTheWindowsLoopOnRandomArchives) {
    for (unsigned seme : {2u, 9u, 77u}) {
        std::mt19937 g(seme);
        std::vector<common::RecordSuperEnalotto> d;
        for (int i = 0; i < 400; ++i) {
            // The numbers come from 1 to 20 instead of 1 to 90; with about half of those chosen,
            // high scores and five plus one turn up far more often than on the full range.
            std::set<int> s;
            while (s.size() < 6) s.insert(static_cast<int>(g() % 20) + 1);
            std::array<int, 6> n{};
            std::copy(s.begin(), s.end(), n.begin());
            std::shuffle(n.begin(), n.end(), g);
            // Applied after the shuffle, so the number lost is a random one. Indices 3, 32, 61 and
            // so on become incomplete draws, which the search has to skip.
            if (i % 29 == 3) n[4] = 0;
            d.push_back(prova::Super("02/01/2021", n, static_cast<int>(g() % 20) + 1));
        }
        stats::ArchivioGioco a;
        a.Super = d;
        std::vector<int> scelti;
        for (int n = 1; n <= 20; ++n)
            if (g() % 2) scelti.push_back(n);
        for (int minimo = 1; minimo <= 6; ++minimo) {
            // The range 5 to 390 leaves out draws at both ends of the 400, which checks that the
            // bounds are kept and that Indice is the archive position from 1, not the place within
            // the range.
            const auto r = stats::CercaNumeriSuper(a, 5, 390, scelti, minimo);
            // The loop as the window writes it.
            std::int32_t n = 0, rit = 0, prog = 0;
            // Slots 1 to 6 stand for the hits and 7 for five plus one; slot 0 stays zero and is
            // compared with the rest.
            std::array<std::int32_t, 8> uscite{}, ultima{}, massimo{};
            // The draws missed are those strictly between two hits: a first hit at n = 3 gives 3 -
            // 0 - 1 = 2. The maximum has to be taken before ultima is overwritten.
            const auto prendi = [&](int c) {
                const auto i = static_cast<std::size_t>(c);
                if (n - ultima[i] - 1 >= massimo[i]) massimo[i] = n - ultima[i] - 1;
                ultima[i] = n;
            };
            std::size_t riga = 0;
            for (int i = 5; i <= 390; ++i) {
                const auto& e = d[static_cast<std::size_t>(i - 1)];
                // The skip comes before n grows, so an incomplete draw lengthens no delay.
                if (std::find(std::begin(e.Numeri), std::end(e.Numeri), 0) != std::end(e.Numeri)) continue;
                ++n;
                int colpiti = 0;
                for (int x : e.Numeri) colpiti += std::find(scelti.begin(), scelti.end(), x) != scelti.end();
                const bool jolly = std::find(scelti.begin(), scelti.end(), e.Jolly) != scelti.end();
                // A draw under the minimum adds to the row delay and to no category, even when it
                // has hits: with minimum 3, two hits leave the counts for one and two as they
                // were.
                if (colpiti < minimo) {
                    ++rit;
                    continue;
                }
                ++prog;
                // Stops the test before an index past the end if the search returned too few rows;
                // the size check after the loop catches too many.
                ASSERT_LT(riga, r.Righe.size());
                EXPECT_EQ(r.Righe[riga].Indice, i);
                EXPECT_EQ(r.Righe[riga].Ritardo, rit);
                EXPECT_EQ(r.Righe[riga].Progressivo, prog);
                EXPECT_EQ(r.Righe[riga].CinquePiuUno, colpiti == 5 && jolly);
                ++riga;
                rit = 0;
                static const int binomi[7][7] = {{1}, {1, 1}, {1, 2, 1}, {1, 3, 3, 1}, {1, 4, 6, 4, 1}, {1, 5, 10, 10, 5, 1},
                                                 {1, 6, 15, 20, 15, 6, 1}};
                // A score also counts the lower ones contained in it: five hits add 5 ones, 10
                // twos, 10 threes, 5 fours and 1 five, and each of these categories restarts its
                // delay.
                for (int c = 1; c <= colpiti; ++c) {
                    uscite[static_cast<std::size_t>(c)] += binomi[colpiti][c];
                    prendi(c);
                }
                if (colpiti == 5 && jolly) {
                    ++uscite[7];
                    prendi(7);
                }
            }
            EXPECT_EQ(r.Righe.size(), riga);
            EXPECT_EQ(r.Analizzate, n);
            EXPECT_EQ(r.Uscite, uscite) << "seed " << seme << " minimum " << minimo;
            EXPECT_EQ(r.UltimaUscita, ultima);
            EXPECT_EQ(r.RitardoMassimo, massimo);
        }
    }
}

TEST(RicercaNumeriSuper, HandWorkedStatistics) {
    const auto d = Mano();
    stats::ArchivioGioco a;
    a.Super = d;
    const auto r = stats::CercaNumeriSuper(a, 1, 5, {1, 2, 3, 4, 5, 6}, 3);
    // The draw with a zero is left out, so four of the five count. The second draw gets no row,
    // which gives the row of 07/01 its delay of 1.
    EXPECT_EQ(r.Analizzate, 4);
    ASSERT_EQ(r.Righe.size(), 2u);
    EXPECT_EQ(r.Righe[1].Ritardo, 1);
    EXPECT_TRUE(r.Righe[1].CinquePiuUno);
    const auto testi = [&](int c, int k, int minimo) {
        const auto s = stats::StatisticaCategoriaSuper(r, c, k, minimo);
        return s[0] + "|" + s[1] + "|" + s[2];
    };
    // Categories under the minimum of 3 are N.d. because draws that score less than that were not
    // collected.
    EXPECT_EQ(testi(1, 6, 3), "N.d.|Ritardo max  -|attuale  -");
    // Three hits give 1 three and five hits give 10, 11 in all. They fall at counted draws 1 and
    // 3, so the longest gap is 3 - 1 - 1 = 1 and the current delay 4 - 3 = 1.
    EXPECT_EQ(testi(3, 6, 3), "11 |Ritardo max 1|attuale 1");
    EXPECT_EQ(testi(4, 6, 3), "5 |Ritardo max 2|attuale 1");
    // Six hits are possible with six numbers but did not occur: zero times, no longest gap to
    // report, and a current delay of all 4 draws.
    EXPECT_EQ(testi(6, 6, 3), "0 |Ritardo max  -|attuale 4");
    EXPECT_EQ(testi(7, 6, 3), "1 |Ritardo max 2|attuale 1");
    // Four numbers are too few for six hits, and here the current delay reads N.d. too; in the
    // next case five plus one falls under a minimum of 6 and gets a dash instead.
    EXPECT_EQ(testi(6, 4, 3), "N.d.|Ritardo max  -|attuale  N.d.");
    EXPECT_EQ(testi(7, 6, 6), "N.d.|Ritardo max  -|attuale  -");
}

class RicercaSuper : public finestreprova::Finestra {
protected:
    void SetUp() override {
        prova::Cartella::SetUp();
        Apri({prova::Estrazione("02/01/2021", {{1, 2, 3, 4, 5}})});
        SuperEnalotto(ConRiempitivo(Mano()));
        // The current game lives in the shared context, so it is set here before a test opens the
        // window.
        common::ctx().GiocoCorrente = common::GiocoSuperEnalotto;
    }
    stats::frmRicercaNumeriSuperEnalotto& f() { return ui::form<stats::frmRicercaNumeriSuperEnalotto>(); }
};

// The search stops on Esc: the grid takes no click while it runs (so the calculate button
// keeps the state the run gives back); stopped, it shows no row, count or statistic, and the
// next search shows them in full.
TEST_F(RicercaSuper, EscStopsTheSearchAndShowsNothing) {
    Esegui("open frmRicercaNumeriSuperEnalotto\n");
    for (int i = 0; i <= 4; ++i) Esegui("click frmRicercaNumeriSuperEnalotto.lblTabella(" + std::to_string(i) + ")\n");
    Esegui("set frmRicercaNumeriSuperEnalotto.DTPickerDa 02/01/2021\nset frmRicercaNumeriSuperEnalotto.DTPickerA "
           "11/01/2021\n"
           "click frmRicercaNumeriSuperEnalotto.cmdCalcola\n");
    const auto righe = f().ListView1.Dump();
    const std::string tre = f().lblTre[0].Caption() + f().lblTre[1].Caption() + f().lblTre[2].Caption();
    ASSERT_EQ(f().ListView1.Count(), 2);
    ASSERT_TRUE(f().cmdStampa.Enabled());
    // These clicks would take all five chosen numbers off again; the check below that five remain
    // shows that none was accepted.
    std::string deseleziona;
    for (int i = 0; i <= 4; ++i)
        deseleziona += "during-yield click frmRicercaNumeriSuperEnalotto.lblTabella(" + std::to_string(i) + ")\n";
    const std::string durante =
        Esegui("during-yield dump frmRicercaNumeriSuperEnalotto.cmdCancella enabled\n" + deseleziona +
               "during-yield esc\nclick frmRicercaNumeriSuperEnalotto.cmdCalcola\n");
    EXPECT_EQ(durante, "False\n");
    EXPECT_EQ(f().ListView1.Count(), 0);
    EXPECT_EQ(f().lblNumeroEstrazioni.Caption(), "");
    EXPECT_EQ(f().lblTre[0].Caption(), "");
    EXPECT_EQ(f().NumeriScelti().size(), 5u);
    EXPECT_TRUE(f().cmdCalcola.Enabled());
    EXPECT_FALSE(f().cmdStampa.Enabled()) << "the cleared results are nothing to print";
    EXPECT_FALSE(f().cmdPrintToFile.Enabled());
    Esegui("click frmRicercaNumeriSuperEnalotto.cmdCalcola\n");
    EXPECT_EQ(f().ListView1.Dump(), righe);
    EXPECT_EQ(f().lblTre[0].Caption() + f().lblTre[1].Caption() + f().lblTre[2].Caption(), tre);
}

TEST_F(RicercaSuper, GridSearchStatisticsPrintoutsAndReport) {
    Esegui("open frmRicercaNumeriSuperEnalotto\n");
    EXPECT_EQ(f().Caption(), "Quintara - Ricerca numeri SuperEnalotto");
    for (int i = 0; i <= 5; ++i) Esegui("click frmRicercaNumeriSuperEnalotto.lblTabella(" + std::to_string(i) + ")\n");
    EXPECT_EQ(f().lblSelezionati.Caption(), " 6");
    EXPECT_EQ(f().cboSorte.ListCount(), 6);
    EXPECT_EQ(f().cboSorte.Text(), "Tre");
    // A second click on 6 takes it off, and with five numbers the last entry joins five and five
    // plus one. The next click puts 6 back for the search.
    Esegui("click frmRicercaNumeriSuperEnalotto.lblTabella(5)\n");
    EXPECT_EQ(f().cboSorte.ListCount(), 5);
    EXPECT_EQ(f().cboSorte.List(4), "Cinque o cinque + 1");
    Esegui("click frmRicercaNumeriSuperEnalotto.lblTabella(5)\nset frmRicercaNumeriSuperEnalotto.DTPickerDa 02/01/2021\n"
           "set frmRicercaNumeriSuperEnalotto.DTPickerA 11/01/2021\nclick frmRicercaNumeriSuperEnalotto.cmdCalcola\n");
    EXPECT_EQ(f().lblNumeroEstrazioni.Caption(), "Estrazioni analizzate : 4");
    EXPECT_EQ(f().lblTre[0].Caption() + f().lblTre[1].Caption() + f().lblTre[2].Caption(), "11 Ritardo max 1attuale 1");
    EXPECT_EQ(f().lblUno[0].Caption(), "N.d.");
    EXPECT_EQ(f().lblCinque1[1].Caption(), "Ritardo max 2");
    ASSERT_EQ(f().ListView1.Count(), 2);
    using finestreprova::CellaSotto;
    const auto& lista = f().ListView1;
    EXPECT_EQ(lista.Item(2).Text(), "07/01/2021  ");
    EXPECT_EQ(CellaSotto(lista, 2, "Jolly").Text, " 6");
    EXPECT_TRUE(CellaSotto(lista, 2, "Jolly").Bold) << "a Cinque + 1 row shows its jolly in red and bold";
    EXPECT_EQ(CellaSotto(lista, 2, "Prog.").Text, "     2");
    EXPECT_EQ(CellaSotto(lista, 2, "Ritar.").Text, "     1");
    EXPECT_FALSE(CellaSotto(lista, 1, "Jolly").Bold);
    EXPECT_TRUE(f().cmdStampa.Enabled());

    Esegui("click frmRicercaNumeriSuperEnalotto.cmdStampa\n");
    EXPECT_EQ(f().cmdStampaAnalitica.Caption(), "Stampa la lista (circa 1 pagina)");
    Esegui("answer printer 1\nclick frmRicercaNumeriSuperEnalotto.cmdStampaAnalitica\n");
    const auto righe = prova::RigheStampate(platform.Documents().at(0).Pages.at(0));
    EXPECT_EQ(vb::Trim(righe.at(1)), "Quintara - Ricerca numeri Superenalotto dal 02/01/2021 al 11/01/2021");
    EXPECT_EQ(vb::Trim(righe.at(3)), "Numeri :  1- 2- 3- 4- 5- 6");
    bool jolly = false;
    // The row may stand at any line of the page, but jolly and delay must be on the same one,
    // which singles out the draw of 07/01.
    for (const auto& r : righe) jolly = jolly || (r.find("J:  6") != std::string::npos && r.find("Rit:  1") != std::string::npos);
    EXPECT_TRUE(jolly);
    Esegui("click frmRicercaNumeriSuperEnalotto.cmdStampa\nanswer printer 1\nclick frmRicercaNumeriSuperEnalotto.cmdStampaSintetica\n");
    const auto sintesi = prova::RigheStampate(platform.Documents().at(1).Pages.at(0));
    bool cinque1 = false;
    for (const auto& r : sintesi) cinque1 = cinque1 || r.find("Cinque + 1") != std::string::npos;
    EXPECT_TRUE(cinque1);

    const auto file = dir / "ricerca.txt";
    Esegui("answer save " + file.string() + "\nclick frmRicercaNumeriSuperEnalotto.cmdPrintToFile\n");
    EXPECT_EQ(platform.EventsOf("ShowSave").at(0).args.at(2), "Ricerca_numeri_superenalotto");
    const auto t = prova::RigheCrLf(testsupport::ReadFile(file));
    ASSERT_EQ(t.size(), 4u + 1u + 1u + 1u + 7u + 2u + 2u + 2u);
    EXPECT_EQ(vb::Trim(t[1]), "Quintara - Ricerca numeri superenalotto Dal 02/01/2021 al 11/01/2021");
    EXPECT_EQ(t[4], "  Numeri :  1- 2- 3- 4- 5- 6");
    EXPECT_EQ(t[5], "  Estrazioni analizzate : 4");
    ASSERT_EQ(t[9].size(), 55u);
    EXPECT_EQ(t[9].substr(0, 50), "  Tre :       11     Ritardo max 1       attuale 1");
    EXPECT_EQ(t[16], "      " + std::string("   Data     Numeri   Estratti     Jolly       Rit."));
    std::string attesa(60, ' ');
    // Columns are counted from 1, hence colonna - 1. Each text replaces as many blanks as it has
    // characters, which keeps the row at 60. The numbers follow the drawn order, with 20 in second
    // place, and are not sorted.
    for (const auto& [colonna, testo] : std::vector<std::pair<std::size_t, std::string>>{
             {7, "07/01/2021"}, {19, " 1"}, {22, "20"}, {25, " 2"}, {28, " 3"}, {31, " 4"}, {34, " 5"}, {42, " 6"}, {50, "     1"}})
        attesa.replace(colonna - 1, testo.size(), testo);
    EXPECT_EQ(t[19], attesa);

    Esegui("click frmRicercaNumeriSuperEnalotto.cmdHelp\n");
    EXPECT_EQ(platform.EventsOf("Help").at(0).args.at(1), "22070");
    EXPECT_NE(Esegui("click frmRicercaNumeriSuperEnalotto.cmdGioca\ndump forms\n").find("frmGiocateSuper"), std::string::npos);
    // Clearing leaves no number to search, so the button goes off until one is chosen again; index
    // 89 is number 90.
    Esegui("click frmRicercaNumeriSuperEnalotto.cmdCancella\n");
    EXPECT_FALSE(f().cmdCalcola.Enabled());
    EXPECT_EQ(f().ListView1.Count(), 0);
    EXPECT_EQ(f().lblTre[0].Caption(), "");
    Esegui("click frmRicercaNumeriSuperEnalotto.lblTabella(89)\n");
    EXPECT_TRUE(f().cmdCalcola.Enabled());
}

// The outputs print the panel as the search wrote it, whatever its labels show later.
TEST_F(RicercaSuper, TheOutputsKeepThePanelTheSearchWrote) {
    Esegui("open frmRicercaNumeriSuperEnalotto\n");
    for (int i = 0; i <= 5; ++i) Esegui("click frmRicercaNumeriSuperEnalotto.lblTabella(" + std::to_string(i) + ")\n");
    Esegui("set frmRicercaNumeriSuperEnalotto.DTPickerDa 02/01/2021\nset frmRicercaNumeriSuperEnalotto.DTPickerA 11/01/2021\n"
           "click frmRicercaNumeriSuperEnalotto.cmdCalcola\n");
    const auto uscite = [&](const std::string& nome) {
        // Taken before printing, this count is the index of the document the call is about to add,
        // whichever call it is.
        const std::size_t stampati = platform.Documents().size();
        const auto file = dir / nome;
        Esegui("answer save " + file.string() + "\nclick frmRicercaNumeriSuperEnalotto.cmdPrintToFile\n"
               "answer printer 1\nclick frmRicercaNumeriSuperEnalotto.cmdStampa\n"
               "click frmRicercaNumeriSuperEnalotto.cmdStampaSintetica\n");
        return std::make_pair(testsupport::ReadFile(file), prova::RigheStampate(platform.Documents().at(stampati).Pages.at(0)));
    };
    const auto prima = uscite("prima.txt");
    const auto t = prova::RigheCrLf(prima.first);
    ASSERT_GT(t.size(), 9u);
    EXPECT_EQ(t[5], "  Estrazioni analizzate : 4");
    EXPECT_EQ(t[9].substr(0, 50), "  Tre :       11     Ritardo max 1       attuale 1");
    f().lblNumeroEstrazioni.SetCaption("scritta sopra");
    for (int k = 0; k <= 6; ++k) f().Label8[k].SetCaption("scritta sopra");
    // Category c runs from 1 to 7, with 7 for five plus one, and each has three labels: count,
    // highest delay and current delay.
    for (int c = 1; c <= 7; ++c)
        for (int i = 0; i <= 2; ++i) f().ValoriCategoria(c)[i].SetCaption("scritta sopra");
    // The listed rows too: the outputs print the rows the search wrote, not the cells shown.
    ASSERT_GT(f().ListView1.Count(), 0);
    finestreprova::ScriviSopra(f().ListView1);
    const auto dopo = uscite("dopo.txt");
    EXPECT_EQ(dopo.first, prima.first);
    EXPECT_EQ(dopo.second, prima.second);
}

} // namespace

// The SuperEnalotto repeated numbers, pairs and triples against a plain count on random
// archives, and the window driven through its period, kinds, draws, printouts and files.
#include "ArchiviProva.h"
#include "RigheStampate.h"
#include "terni/FinestreProva.h"

#include "common/Periodo.h"
#include "stats/terni/NumeriRipetuti.h"
#include "stats/terni/frmNumeriRipetutiSuperEnalotto.h"
#include "vb/vb.h"

#include <map>
#include <random>
#include <set>

namespace {

using stats::SorteRipetuti;

// Puts all-zero draws ahead of the given ones, so that the first given draw lands at position
// EstrazioneInizio1947, counted from 1.
std::vector<common::RecordSuperEnalotto> ConRiempitivo(std::vector<common::RecordSuperEnalotto> d) {
    std::vector<common::RecordSuperEnalotto> a(common::EstrazioneInizio1947 - 1, prova::Super("01/01/1900", {0, 0, 0, 0, 0, 0}));
    a.insert(a.end(), d.begin(), d.end());
    return a;
}

TEST(NumeriRipetutiSuper, CountsMatchAPlainCountOfTheValidDraws) {
    std::mt19937 g(5);
    std::vector<common::RecordSuperEnalotto> d;
    for (int i = 0; i < 250; ++i) {
        // A set keeps the six numbers distinct. It also sorts them, so they are shuffled below to
        // put them in the draw in no particular order.
        std::set<int> s;
        while (s.size() < 6) s.insert(static_cast<int>(g() % 25) + 1);
        std::array<int, 6> n{};
        std::copy(s.begin(), s.end(), n.begin());
        std::shuffle(n.begin(), n.end(), g);
        // Eight draws (2, 33, 64 and so on up to 219) get a zero and become invalid; the count
        // must pass over them whole, not just over the zero.
        if (i % 31 == 2) n[1] = 0;
        d.push_back(prova::Super(vb::FormatData(vb::DateSerial(2020, 1, 2) + i), n, static_cast<int>(g() % 25) + 1));
    }
    stats::ArchivioGioco a;
    a.Super = d;
    a.Filtro.Numeri[7] = false; // 7 is never counted, alone or with others
    // Positions count from 1 and both ends are included, hence the i - 1 below.
    const common::Periodo periodo{10, 240};
    for (SorteRipetuti sorte : {SorteRipetuti::Numeri, SorteRipetuti::Coppie, SorteRipetuti::Terzine}) {
        const int k = sorte == SorteRipetuti::Numeri ? 1 : sorte == SorteRipetuti::Coppie ? 2 : 3;
        std::map<std::vector<int>, int> conta;
        for (int i = periodo.Inizio; i <= periodo.Fine; ++i) {
            std::vector<int> n(std::begin(d[static_cast<std::size_t>(i - 1)].Numeri), std::end(d[static_cast<std::size_t>(i - 1)].Numeri));
            if (std::find(n.begin(), n.end(), 0) != n.end()) continue;
            std::erase(n, 7);
            // Sorted numbers give each combination one key in the map, whatever the order of the
            // draw.
            std::sort(n.begin(), n.end());
            // Every subset of k numbers.
            std::vector<bool> scelta(n.size(), false);
            // The mask with its last k places set is the first permutation, so the loop visits
            // every choice of k. Six numbers taken in pairs give 15; a draw that has lost its 7
            // has five left and gives 10.
            std::fill(scelta.end() - k, scelta.end(), true);
            do {
                std::vector<int> f;
                for (std::size_t j = 0; j < n.size(); ++j)
                    if (scelta[j]) f.push_back(n[j]);
                ++conta[f];
            } while (std::next_permutation(scelta.begin(), scelta.end()));
        }
        std::vector<std::pair<int, std::vector<int>>> attese;
        for (const auto& [f, c] : conta)
            if (c >= 2) attese.emplace_back(c, f);
        // The map lists combinations in ascending order and the stable sort keeps that order
        // within equal counts, so the expected rows are fixed for ties too.
        std::stable_sort(attese.begin(), attese.end(), [](const auto& x, const auto& y) { return x.first > y.first; });
        const auto r = stats::CalcolaRipetuti(a, periodo, sorte);
        ASSERT_EQ(r.size(), attese.size()) << k;
        for (std::size_t i = 0; i < r.size(); ++i) {
            EXPECT_EQ(r[i].Conteggio, attese[i].first) << k << " row " << i;
            // Numeri is compared up to Quanti, the number of places in use for the kind.
            EXPECT_EQ(std::vector<int>(r[i].Numeri.begin(), r[i].Numeri.begin() + r[i].Quanti), attese[i].second) << k << " row " << i;
        }
    }
}

class RipetutiSuper : public finestreprova::Finestra {
protected:
    void SetUp() override {
        prova::Cartella::SetUp();
        Apri({prova::Estrazione("02/01/2021", {{1, 2, 3, 4, 5}})});
        // Three valid draws and a fourth with a zero. 5 and 12 are in all three and 33 in the
        // first and third, which gives the counts the tests expect; the second draw carries 33 as
        // its jolly.
        SuperEnalotto(ConRiempitivo({prova::Super("02/01/2021", {33, 5, 12, 1, 2, 3}),
                                     prova::Super("04/01/2021", {12, 5, 40, 41, 42, 43}, 33),
                                     prova::Super("07/01/2021", {5, 12, 33, 60, 61, 62}),
                                     prova::Super("09/01/2021", {5, 0, 70, 71, 72, 73})}));
        common::ctx().GiocoCorrente = common::GiocoSuperEnalotto;
    }
    stats::frmNumeriRipetutiSuperEnalotto& f() { return ui::form<stats::frmNumeriRipetutiSuperEnalotto>(); }
    std::string Riga(ui::ListView& l, int r) { return finestreprova::Riga(l, r); }
};

TEST_F(RipetutiSuper, KindsDrawsPrintoutsAndFiles) {
    Esegui("open frmNumeriRipetutiSuperEnalotto\nclick frmNumeriRipetutiSuperEnalotto.optPeriodo(3)\n"
           "set frmNumeriRipetutiSuperEnalotto.DTPickerDa 01/01/2021\nset frmNumeriRipetutiSuperEnalotto.DTPickerA 09/01/2021\n"
           "click frmNumeriRipetutiSuperEnalotto.cmdCalcola\n");
    EXPECT_EQ(f().Caption(), "Quintara - Numeri/Coppie/Terzine ripetute SuperEnalotto");
    EXPECT_EQ(vb::FormatData(f().DTPickerDa.Value()), "02/01/2021") << "moved to the draw found";
    // 5 and 12 come three times and 33 twice. The fourth draw also has a 5, but its zero makes it
    // invalid, so 5 does not reach four.
    ASSERT_EQ(f().ListView2.Count(), 3);
    EXPECT_EQ(Riga(f().ListView2, 1), "  3 volte : | 5");
    // The count is written on the first row of a group; rows with the same count leave it blank.
    EXPECT_EQ(Riga(f().ListView2, 2), " |12");
    EXPECT_EQ(Riga(f().ListView2, 3), "  2 volte : |33") << "the jolly 33 of the second draw is not counted";

    Esegui("set frmNumeriRipetutiSuperEnalotto.cboSorte Terzine\nclick frmNumeriRipetutiSuperEnalotto.cmdCalcola\n");
    ASSERT_EQ(f().ListView2.Count(), 1);
    // The triple is in the first and third draws, in a different order each time.
    EXPECT_EQ(Riga(f().ListView2, 1), "  2 volte : | 5-12-33");
    Esegui("set frmNumeriRipetutiSuperEnalotto.cboSorte Coppie\nclick frmNumeriRipetutiSuperEnalotto.cmdCalcola\n"
           "click frmNumeriRipetutiSuperEnalotto.ListView2 1\n");
    EXPECT_EQ(Riga(f().ListView2, 1), "  3 volte : | 5-12");
    EXPECT_EQ(Riga(f().ListView2, 3), " |12-33");
    // Clicking the pair 5-12 lists the three draws that hold it.
    ASSERT_EQ(f().ListView1.Count(), 3);
    // The numbers keep the order of the draw, 12 before 5. That is why the bold cells checked next
    // are the first two, and the third, 40, stays plain.
    EXPECT_EQ(Riga(f().ListView1, 2), "04/01/2021|12| 5|40|41|42|43|    2");
    EXPECT_TRUE(finestreprova::CellaSotto(f().ListView1, 2, "1°").Bold);
    EXPECT_TRUE(finestreprova::CellaSotto(f().ListView1, 2, "2°").Bold);
    EXPECT_FALSE(finestreprova::CellaSotto(f().ListView1, 2, "3°").Bold);

    Esegui("answer printer 1\nclick frmNumeriRipetutiSuperEnalotto.cmdStampa\n"
           "click frmNumeriRipetutiSuperEnalotto.cmdStampaListaRipetuti\n");
    const auto righe = prova::RigheStampate(platform.Documents().at(0).Pages.at(0));
    EXPECT_EQ(vb::Trim(righe.at(1)), "Lista Coppie ripetuti Superenalotto dal 02/01/2021 al 09/01/2021");
    bool pagina = false;
    for (const auto& r : righe) pagina = pagina || (r.find("Ricorrenze     Numeri         Ricorrenze") != std::string::npos && r.find("Pag. 1") != std::string::npos);
    EXPECT_TRUE(pagina);

    const auto ripetuti = dir / "rip.txt", estrazioni = dir / "estr.txt";
    // cmdPrintToFile is clicked before the list is printed, and the answer for the save window is
    // queued ahead of the click that asks for it. The second file below repeats the same steps.
    Esegui("click frmNumeriRipetutiSuperEnalotto.cmdPrintToFile\nanswer save " + ripetuti.string() +
           "\nclick frmNumeriRipetutiSuperEnalotto.cmdStampaListaRipetuti\n");
    EXPECT_EQ(platform.EventsOf("ShowSave").at(0).args.at(2), "NumeriRipetuti_Superenalotto");
    const auto r = prova::RigheCrLf(testsupport::ReadFile(ripetuti));
    ASSERT_GE(r.size(), 8u + 50u);
    EXPECT_EQ(r[1], "Lista Coppie ripetuti Superenalotto dal 02/01/2021 al 09/01/2021    ");
    EXPECT_EQ(r[2], "    Ruote : ");
    // The list body is the last 50 lines, so rows are found by counting from the end: the column
    // heading stands two lines above the first of them.
    EXPECT_EQ(r[r.size() - 50 - 2], "   Ricorrenze     Numeri         Ricorrenze     Numeri");
    // 23 characters of text and 37 blanks: rows are padded to 60 columns.
    EXPECT_EQ(r[r.size() - 50], "     3 volte :     5-12" + std::string(37, ' '));
    Esegui("click frmNumeriRipetutiSuperEnalotto.cmdPrintToFile\nanswer save " + estrazioni.string() +
           "\nclick frmNumeriRipetutiSuperEnalotto.cmdStampaListaEstrazioni\n");
    EXPECT_EQ(platform.EventsOf("ShowSave").at(1).args.at(2), "Estrazioni_NumeriRipetuti_Superenalotto");
    const auto e = prova::RigheCrLf(testsupport::ReadFile(estrazioni));
    ASSERT_GE(e.size(), 3u);
    EXPECT_EQ(e[e.size() - 7], "     3 volte :   5-12");
    ASSERT_EQ(e.back().size(), 60u);
    EXPECT_EQ(e.back().substr(0, 35), "     07/01/2021    5 12 33 60 61 62");
    EXPECT_EQ(e.back()[46], '3');

    // A new kind empties both lists; the bet window is the SuperEnalotto one.
    Esegui("set frmNumeriRipetutiSuperEnalotto.cboSorte Numeri\n");
    EXPECT_EQ(f().ListView1.Count(), 0);
    EXPECT_FALSE(f().cmdStampa.Enabled());
    EXPECT_NE(Esegui("click frmNumeriRipetutiSuperEnalotto.cmdGioca\ndump forms\n").find("frmGiocateSuper"), std::string::npos);
}

} // namespace

namespace {

// The SuperEnalotto count stops as the Lotto one does: inputs off while it runs, Esc lists
// nothing, the next run lists in full.
TEST_F(RipetutiSuper, EscStopsTheCountAndListsNothing) {
    Esegui("open frmNumeriRipetutiSuperEnalotto\nclick frmNumeriRipetutiSuperEnalotto.optPeriodo(3)\n"
           "set frmNumeriRipetutiSuperEnalotto.DTPickerDa 01/01/2021\nset frmNumeriRipetutiSuperEnalotto.DTPickerA "
           "09/01/2021\n"
           "click frmNumeriRipetutiSuperEnalotto.cmdCalcola\n");
    // Kept to compare with the run that follows the stopped one.
    const auto righe = f().ListView2.Dump();
    ASSERT_EQ(f().ListView2.Count(), 3);
    // The during-yield commands wait until the count gives way to the window: the first reads the
    // state of the combo box in mid-run, the second then presses Esc.
    const std::string durante = Esegui("during-yield dump frmNumeriRipetutiSuperEnalotto.cboSorte enabled\n"
                                       "during-yield esc\nclick frmNumeriRipetutiSuperEnalotto.cmdCalcola\n");
    EXPECT_EQ(durante, "False\n");
    // The three rows of the earlier run are gone as well, so a stopped count does not leave old
    // results on show.
    EXPECT_EQ(f().ListView2.Count(), 0);
    EXPECT_FALSE(f().cmdStampa.Enabled());
    EXPECT_TRUE(f().cboSorte.Enabled());
    Esegui("click frmNumeriRipetutiSuperEnalotto.cmdCalcola\n");
    // Same text as the first full run: the stop leaves nothing behind that changes the next count.
    EXPECT_EQ(f().ListView2.Dump(), righe);
}

} // namespace

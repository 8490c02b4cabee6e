// " Tabellone analitico 10eLotto - Max storici" driven through the scenario runner from the
// classic table's "MAX Storici": the store built and checked, the maxima by level and order,
// the level-1 choices, the cancel of the update, the stop and the close during the scan.
#include "ArchiviProva.h"
#include "TabelloneProva.h"

#include "common/Context.h"
#include "common/Windows.h"
#include "stats/Windows.h"
#include "stats/tables/StoreTabellone.h"
#include "stats/tables/frmMaxStorici10eLotto.h"
#include "support/ColonneLista.h"
#include "support/testsupport.h"
#include "vb/vb.h"

#include <filesystem>
#include <string_view>

namespace {

// 72 dated draws: A = 1-20 up to 68, 69 not derivable, B at 70 strikes 1-10 of A, C at 71
// strikes 11, D = 50-69 at 72 strikes nothing.
std::vector<common::RecordEstrazione> ArchivioMassimi10() {
    prova::ArchivioDieci dieci(68);
    dieci.a.push_back(prova::Dieci(prova::Consecutivi(50)));
    auto a = prova::ArchivioCasuale(72, "05/01/2010", 9);
    for (std::size_t d = 0; d < a.size(); ++d) std::copy_n(&dieci.a[d].Ruote[0][0], 55, &a[d].Ruote[0][0]);
    return a;
}

class MaxStorici10Finestra : public prova::Cartella {
protected:
    void SetUp() override {
        prova::Cartella::SetUp();
        archivio = ArchivioMassimi10();
        Lotto(archivio);
        common::RegisterCommonWindows();
        stats::RegisterStatsWindows();
        store = common::ctx().PercorsoApp / "Tabelle" / "Stor_10eLotto_Tab.ind";
    }
    std::string DataDi(std::int32_t n) const { return vb::FormatData(prova::Data(archivio[static_cast<std::size_t>(n - 1)])); }
    // Opens the maxima from the classic table with that period, at a level, and calculates.
    void Calcola(std::int32_t da, std::int32_t a, int livello, const std::string& prima = "") {
        Esegui("open frmTabelloneClassico10eLotto\n"
               "set frmTabelloneClassico10eLotto.DTPickerDa " + DataDi(da) + "\n"
               "set frmTabelloneClassico10eLotto.DTPickerA " + DataDi(a) + "\n"
               "click frmTabelloneClassico10eLotto.cmdMaxStorici\n"
               "set frmMaxStorici10eLotto.optLivello(" + std::to_string(livello) + ") 1\n" + prima +
               "click frmMaxStorici10eLotto.cmdCalcola\n");
    }
    stats::frmMaxStorici10eLotto& f() { return ui::form<stats::frmMaxStorici10eLotto>(); }
    // The cells of the list under the heading, top to bottom.
    std::vector<std::string> Colonna(std::string_view titolo) {
        std::vector<std::string> v;
        auto& l = f().ListView[1];
        for (int i = 1; i <= l.Count(); ++i) v.push_back(testsupport::Cella(l, i, titolo));
        return v;
    }
    std::vector<common::RecordEstrazione> archivio;
    std::filesystem::path store;
};

using Celle10 = std::vector<std::string>;

TEST_F(MaxStorici10Finestra, BuildsTheStoreAndListsTheMaximaByLevelAndOrder) {
    Calcola(1, 72, 20);
    ASSERT_EQ(std::filesystem::file_size(store), 72u * 1000) << "one record per draw of the archive";
    EXPECT_TRUE(Messaggi().empty());
    EXPECT_EQ(Colonna("RC"), (Celle10{"  2", "  1", "  0"})) << "B, C and D in the table after draw 72";
    EXPECT_EQ(Colonna("RLS"), (Celle10{"  2", "  1", "   "}));
    EXPECT_EQ(Colonna("RLS/RC"), (Celle10{"1,000", "1,000", "---"}));
    EXPECT_EQ(Colonna("QUANDO"), (Celle10{DataDi(72), DataDi(72), DataDi(72)}));
    EXPECT_EQ(testsupport::Cella(f().ListView[1], 1, "11°"), "21");
    EXPECT_EQ(f().ListView[1].Item(1).Key.size(), 22u);
    EXPECT_TRUE(f().ListView[1].Visible());
    EXPECT_FALSE(f().ListView[0].Visible());
    Esegui("column frmMaxStorici10eLotto.ListView(1) 23\n");
    EXPECT_EQ(Colonna("RC"), (Celle10{"  0", "  2", "  1"})) << "ascending on the ratio: no ratio first, ties stay";
    Calcola(1, 72, 20);
    EXPECT_EQ(Colonna("RC"), (Celle10{"  0", "  1", "  2"})) << "the next calculation keeps the ascending order";
    Esegui("column frmMaxStorici10eLotto.ListView(1) 1\n");
    EXPECT_EQ(Colonna("RC"), (Celle10{"  2", "  1", "  0"}));

    // A keeps 12-20 from C on: its best is the table after 72, RC 3 and one draw at level 9.
    Esegui("set frmMaxStorici10eLotto.cboOrdinamento \"Per rapporto RLS/RC\"\n");
    EXPECT_EQ(f().ListView[1].Count(), 0) << "a new order empties the list";
    Calcola(1, 72, 9);
    EXPECT_EQ(Colonna("RC"), (Celle10{"  3"}));
    EXPECT_EQ(Colonna("RLS/RC"), (Celle10{"0,333"}));
    EXPECT_EQ(Colonna("1°"), (Celle10{"12"}));
    EXPECT_EQ(Colonna("9°"), (Celle10{"20"}));
    EXPECT_EQ(Colonna("10°"), (Celle10{""}));

    // A period of one draw: that draw's table only; the store is not written again.
    const auto scritto = std::filesystem::last_write_time(store);
    Calcola(70, 70, 10);
    EXPECT_EQ(Colonna("RC"), (Celle10{"  1"}));
    EXPECT_EQ(Colonna("QUANDO"), (Celle10{DataDi(70)}));
    EXPECT_EQ(std::filesystem::last_write_time(store), scritto);
    // Start after end: nothing.
    Calcola(72, 71, 20);
    EXPECT_EQ(f().ListView[1].Count(), 0);
    EXPECT_TRUE(f().cmdCalcola.Enabled());
}

TEST_F(MaxStorici10Finestra, ResultCountFollowsTheLevelAndTheRepeatBox) {
    Esegui("open frmTabelloneClassico10eLotto\nclick frmTabelloneClassico10eLotto.cmdMaxStorici\n");
    auto voci = [&] {
        std::vector<std::string> v;
        for (int i = 0; i < f().cboQta.ListCount(); ++i) v.push_back(f().cboQta.List(i));
        return v;
    };
    EXPECT_EQ(f().Livello(), 1);
    EXPECT_TRUE(f().chkRipetizione.Visible());
    EXPECT_EQ(voci(), (Celle10{"10", "20", "30", "40", "50"}));
    EXPECT_EQ(f().cboQta.Text(), "20");
    Esegui("set frmMaxStorici10eLotto.chkRipetizione 1\nset frmMaxStorici10eLotto.cboQta 90\n");
    EXPECT_EQ(voci().back(), "90");
    EXPECT_EQ(f().cboQta.Text(), "90");
    Esegui("set frmMaxStorici10eLotto.optLivello(2) 1\n");
    EXPECT_FALSE(f().chkRipetizione.Visible());
    EXPECT_EQ(voci().back(), "50");
    EXPECT_EQ(f().cboQta.Text(), "20") << "90 is no longer offered";
}

TEST_F(MaxStorici10Finestra, CancelStopCloseAndAStoreThatDisagrees) {
    // "Annulla" during the update: nothing written, nothing listed, the window idle again.
    Calcola(1, 72, 20, "during-yield click frmMaxStorici10eLotto.cmdAnnulla\n");
    EXPECT_FALSE(std::filesystem::exists(store));
    EXPECT_EQ(f().ListView[1].Count(), 0);
    EXPECT_TRUE(f().optLivello[3].Enabled());
    EXPECT_FALSE(stats::TabelloneInAggiornamento);

    // A close during the update waits for the store to be whole, then stops the scan.
    Calcola(1, 72, 20, "during-yield close frmMaxStorici10eLotto\n");
    EXPECT_EQ(ui::app().FindLoaded("frmMaxStorici10eLotto"), nullptr);
    EXPECT_EQ(std::filesystem::file_size(store), 72000u);
    EXPECT_FALSE(stats::TabelloneInAggiornamento);

    // The stop button of the work window: a partial scan with its range shown.
    Calcola(1, 72, 20, "during-yield click frmElaborazioni.cmdStop\n");
    EXPECT_TRUE(f().lblElaborazioneParziale[0].Visible());
    EXPECT_EQ(f().lblElaborazioneParziale[4].Caption(), DataDi(72));
    EXPECT_FALSE(f().lblElaborazioneParziale[3].Caption().empty());

    // A store one record short of a whole number: rebuilt only after a yes.
    std::filesystem::resize_file(store, 71500);
    Calcola(1, 72, 20, "answer msgbox no\n");
    EXPECT_EQ(std::filesystem::file_size(store), 71500u);
    EXPECT_EQ(f().ListView[1].Count(), 0);
    Calcola(1, 72, 20, "answer msgbox yes\n");
    EXPECT_EQ(std::filesystem::file_size(store), 72000u);
    EXPECT_EQ(f().ListView[1].Count(), 3);

    // Closing during the scan stops it first, then the window goes.
    Calcola(1, 72, 20, "during-yield close frmMaxStorici10eLotto\n");
    EXPECT_EQ(ui::app().FindLoaded("frmMaxStorici10eLotto"), nullptr);
    EXPECT_EQ(ui::app().FindLoaded("frmElaborazioni"), nullptr);
    EXPECT_EQ(common::ctx().ElaborazioneInCorso(), 0);
}

} // namespace

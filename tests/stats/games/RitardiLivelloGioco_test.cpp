// The 10eLotto multilevel delays against a walk that counts them number by number, and
// the window driven through its calculation, orders, averages, printout and report.
#include "GiochiProva.h"
#include "RigheStampate.h"

#include "common/ArchivioLotto.h"
#include "common/Deriva10eLotto.h"
#include "stats/games/RitardiLivelloGioco.h"
#include "stats/games/frmRitMulti10eLotto.h"
#include "support/ColonneLista.h"
#include "vb/vb.h"

#include <filesystem>
#include <sstream>

namespace {

// The level delay of n the plain way: the valid draws after its L-th appearance back
// from fine; -1 when it has fewer.
int Livello(const std::vector<common::RecordEstrazione>& a, int fine, int n, int livello) {
    int visti = 0, dopo = 0;
    for (int d = fine; d >= 1; --d) {
        std::array<std::uint8_t, 20> numeri{};
        if (common::Deriva10eLotto(a[static_cast<std::size_t>(d - 1)], numeri) < 0) continue;
        if (std::find(numeri.begin(), numeri.end(), n) != numeri.end() && ++visti == livello) return dopo;
        ++dopo;
    }
    return -1;
}

TEST(RitardiLivelloGioco, MatchesTheNumberByNumberWalkOnRandomArchives) {
    for (unsigned seme : {3u, 17u, 99u}) {
        auto a = prova::ArchivioCasuale(400, "02/01/2018", seme);
        a[395].Ruote[4][1] = 0; // a draw with no 10eLotto draw: neither counted nor searched
        stats::ArchivioGioco g;
        g.Tipo = stats::Gioco::DieciELotto;
        g.Lotto = a;
        const std::array<int, 5> livelli{1, 2, 5, 12, 300};
        const auto r = stats::CalcolaRitardiLivelliGioco(g, 400, livelli);
        for (std::size_t k = 0; k < 4; ++k) {
            ASSERT_TRUE(r[k].Disponibile) << seme << " L" << livelli[k];
            for (int n = 1; n <= 90; ++n)
                EXPECT_EQ(r[k].Ritardo[static_cast<std::size_t>(n)], Livello(a, 400, n, livelli[k]))
                    << "seed " << seme << " level " << livelli[k] << " number " << n;
        }
        // A level no number reaches before draw 1, and an end below the first look at 30.
        EXPECT_FALSE(r[4].Disponibile);
        EXPECT_FALSE(stats::CalcolaRitardiLivelliGioco(g, 29, {1, 1, 1, 1, 1})[0].Disponibile);
        // With only 7 allowed, only 7 need to come out; the others are never listed.
        common::Filtro f;
        f.Numeri.fill(false);
        f.Numeri[7] = true;
        g.Filtro = f;
        const auto sette = stats::CalcolaRitardiLivelliGioco(g, 400, {3, 3, 3, 3, 3})[0];
        ASSERT_TRUE(sette.Disponibile);
        const auto righe = stats::OrdinaRitardiLivello(sette, false, f);
        ASSERT_EQ(righe.size(), 1u);
        EXPECT_EQ(righe[0], (std::pair<int, std::int32_t>{7, Livello(a, 400, 7, 3)}));
    }
}

class RitMulti10 : public giochiprova::Cartella {
protected:
    void SetUp() override {
        giochiprova::Cartella::SetUp();
        archivio = prova::ArchivioCasuale(200, "02/01/2018", 5);
        Lotto(archivio);
        Gioca(common::Gioco10eLotto);
    }
    stats::frmRitMulti10eLotto& f() { return ui::form<stats::frmRitMulti10eLotto>(); }
    std::vector<common::RecordEstrazione> archivio;
};

TEST_F(RitMulti10, FiveLevelsTheirAveragesOrdersAndOutputs) {
    const std::string fine = common::DataEstrazione(200);
    Esegui("open frmRitMulti10eLotto\nset frmRitMulti10eLotto.DTPickerA " + fine + "\n");
    EXPECT_EQ(f().lbMedia[4].Caption(), "Media : 22,5");
    Esegui("set frmRitMulti10eLotto.cboLivello(4) \" 2\"\nclick frmRitMulti10eLotto.cmdCalcola\n");
    EXPECT_EQ(f().lbMedia[4].Caption(), "Media : 9,0");
    EXPECT_TRUE(f().cmdStampa.Enabled());
    const auto& l1 = f().ListView[0];
    ASSERT_EQ(l1.Count(), 90);
    int massimo = 0;
    for (int n = 1; n <= 90; ++n) massimo = std::max(massimo, Livello(archivio, 200, n, 1));
    EXPECT_EQ(vb::Val(testsupport::Cella(l1, 1, "Rit.")), massimo);
    EXPECT_EQ(testsupport::Cella(l1, 1, "Rit.").size(), 4u);
    const int primo = static_cast<int>(vb::Val(l1.Item(1).Text()));
    EXPECT_EQ(Livello(archivio, 200, primo, 1), massimo);
    for (int r = 1; r <= 90; ++r)
        EXPECT_EQ(testsupport::Cella(f().ListView[1], r, "Rit."), testsupport::Cella(f().ListView[4], r, "Rit."))
            << "the same level twice";

    Esegui("set frmRitMulti10eLotto.cboOrdinamento \"Ordina per numero\"\nclick frmRitMulti10eLotto.cmdCalcola\n");
    EXPECT_EQ(f().ListView[2].Item(1).Text(), " 1");
    EXPECT_EQ(vb::Val(testsupport::Cella(f().ListView[2], 1, "Rit.")), Livello(archivio, 200, 1, 3));

    Esegui("answer printer 1\nclick frmRitMulti10eLotto.cmdStampa\n");
    const auto righe = prova::RigheStampate(platform.Documents().at(0).Pages.at(0));
    ASSERT_GE(righe.size(), 55u);
    EXPECT_NE(righe[2].find("Quintara - Ritardo multilivello 10eLotto al " + fine), std::string::npos);
    EXPECT_EQ(righe[7], "  |   Liv.   1   |   Liv.   2   |   Liv.   3   |   Liv.   4   |   Liv.   2   |");
    // A header click sorts the third list: the report follows its order, with the rows as
    // listed whatever the cells show afterwards.
    Esegui("column frmRitMulti10eLotto.ListView(2) 2\n");
    const auto& l3 = f().ListView[2];
    const std::string riga = l3.Item(1).Text() + " " + vb::ADestra(vb::Trim(testsupport::Cella(l3, 1, "Rit.")), 3) +
                             "  " + l3.Item(46).Text() + " " +
                             vb::ADestra(vb::Trim(testsupport::Cella(l3, 46, "Rit.")), 3) + "|";
    f().ListView[2].Item(1).SetSubItem(testsupport::Colonna(l3, "Rit."), "999");
    const auto file = dir / "multi.txt";
    Esegui("answer save " + file.string() + "\nclick frmRitMulti10eLotto.cmdPrintToFile\n");
    EXPECT_EQ(platform.EventsOf("ShowSave").at(0).args.at(2), "Ritardi_multilivello_10eLotto");
    const auto linee = giochiprova::Linee(file);
    ASSERT_EQ(linee.size(), 55u);
    // Row 1 of each level beside its row 46.
    EXPECT_EQ(linee[10].substr(33, 15), riga);

    // An end draw before the first look at 30 draws: every list "--" / "N.D.".
    Esegui("set frmRitMulti10eLotto.DTPickerA " + common::DataEstrazione(20) + "\nclick frmRitMulti10eLotto.cmdCalcola\n");
    EXPECT_EQ(f().ListView[0].Count(), 1);
    EXPECT_EQ(f().ListView[0].Item(1).Text(), "--");
    EXPECT_EQ(testsupport::Cella(f().ListView[0], 1, "Rit."), "N.D.");
    Esegui("click frmRitMulti10eLotto.cmdHelp\n");
    EXPECT_EQ(platform.EventsOf("Help").at(0).args.at(1), "4070");
}

} // namespace

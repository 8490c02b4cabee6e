// The SuperEnalotto multilevel delays against a walk that counts them number by number, and
// the window driven through its calculation, average, printout and report.
#include "GiochiProva.h"
#include "RigheStampate.h"

#include "bets/wagers/frmGiocateSuper.h"
#include "common/ArchivioLotto.h"
#include "stats/games/RitardiLivelloGioco.h"
#include "stats/games/frmRitMultiSuperEnalotto.h"
#include "support/ColonneLista.h"
#include "vb/vb.h"

namespace {

// The level delay of n the plain way: the valid draws after its L-th appearance among the
// six numbers back from fine; -1 when it has fewer.
int Livello(const std::vector<common::RecordSuperEnalotto>& a, int fine, int n, int livello) {
    // Going backwards means dopo holds the valid draws later than d, while visti counts how often
    // n has been met so far.
    int visti = 0, dopo = 0;
    for (int d = fine; d >= 1; --d) {
        const auto& r = a[static_cast<std::size_t>(d - 1)];
        // A zero marks an incomplete record. It is skipped before either counter moves, so it
        // cannot hold an appearance or lengthen a delay.
        if (std::find(std::begin(r.Numeri), std::end(r.Numeri), 0) != std::end(r.Numeri)) continue;
        // The return comes before ++dopo, so the draw holding the wanted appearance is not
        // counted, but nearer appearances are. If n came out in the last and third-last valid
        // draws, level 1 gives 0 and level 2 gives 2.
        if (std::find(std::begin(r.Numeri), std::end(r.Numeri), n) != std::end(r.Numeri) && ++visti == livello) return dopo;
        ++dopo;
    }
    return -1;
}

TEST(RitardiLivelloSuper, MatchesTheNumberByNumberWalkOnRandomArchives) {
    for (unsigned seme : {4u, 21u}) {
        const auto a = giochiprova::ConRiempitivo(giochiprova::SuperCasuale(700, 90, seme, true));
        stats::ArchivioGioco g;
        g.Super = a;
        const auto fine = static_cast<std::int32_t>(a.size());
        // The first four levels are compared number by number. The fifth is there to be out of
        // reach: a number is expected about 700 * 6 / 90, or 47, times.
        const std::array<int, 5> livelli{1, 2, 4, 9, 300};
        const auto r = stats::CalcolaRitardiLivelliGioco(g, fine, livelli);
        for (std::size_t k = 0; k < 4; ++k) {
            ASSERT_TRUE(r[k].Disponibile) << seme << " L" << livelli[k];
            for (int n = 1; n <= 90; ++n)
                EXPECT_EQ(r[k].Ritardo[static_cast<std::size_t>(n)], Livello(a, fine, n, livelli[k]))
                    << "seed " << seme << " level " << livelli[k] << " number " << n;
        }
        EXPECT_FALSE(r[4].Disponibile) << "no number comes out 300 times in 700 draws";
    }
}

class RitMultiSuper : public giochiprova::Cartella {
protected:
    // The base SetUp has to run first. The archive is also kept as a member, so that the expected
    // delays are walked on the same records the window reads.
    void SetUp() override {
        giochiprova::Cartella::SetUp();
        archivio = giochiprova::ConRiempitivo(giochiprova::SuperCasuale(400, 90, 8));
        SuperEnalotto(archivio);
        Gioca(common::GiocoSuperEnalotto);
    }
    stats::frmRitMultiSuperEnalotto& f() { return ui::form<stats::frmRitMultiSuperEnalotto>(); }
    std::vector<common::RecordSuperEnalotto> archivio;
};

TEST_F(RitMultiSuper, LevelsAverageOutputsAndTheSharedIndexesLeftAlone) {
    const auto fine = static_cast<int>(archivio.size());
    // This date must select the last record, because the walk below starts from archivio.size().
    // Here 2 January 2020 plus 399 days is 4 February 2021.
    const std::string data = vb::FormatData(vb::DateSerial(2020, 1, 2) + 399);
    Esegui("open frmRitMultiSuperEnalotto\nset frmRitMultiSuperEnalotto.DTPickerA " + data + "\n");
    // A marker value, written after the window has opened and taken its date. If the calculation
    // stored its own end in the shared index, the 4000 checked below would be gone.
    common::ctx().IndiceFineRicerca = 4000;
    EXPECT_EQ(f().Caption(), "Quintara - Ritardi multilivello SuperEnalotto (consecutivi)");
    // Six numbers out of 90 give one appearance every 15 draws, so the average of a level is 15
    // times the level: 15 for level 1 and 105 for level 7.
    EXPECT_EQ(f().lbMedia[0].Caption(), "Media : 15,0");
    Esegui("set frmRitMultiSuperEnalotto.cboLivello(4) \" 7\"\nclick frmRitMultiSuperEnalotto.cmdCalcola\n");
    EXPECT_EQ(f().lbMedia[4].Caption(), "Media : 105,0");
    EXPECT_EQ(common::ctx().IndiceFineRicerca, 4000);
    const auto& l1 = f().ListView[0];
    ASSERT_EQ(l1.Count(), 90);
    // By delay from the highest down, ties by number.
    for (int r = 1; r <= 90; ++r) {
        const int n = static_cast<int>(vb::Val(l1.Item(r).Text()));
        EXPECT_EQ(vb::Val(testsupport::Cella(l1, r, "Rit.")), Livello(archivio, fine, n, 1)) << n;
        if (r > 1) {
            // Comparing each row with the one before it is enough to prove the order of the whole
            // list.
            const double prima = vb::Val(testsupport::Cella(l1, r - 1, "Rit.")),
                         ora = vb::Val(testsupport::Cella(l1, r, "Rit."));
            EXPECT_TRUE(prima > ora || (prima == ora && vb::Val(l1.Item(r - 1).Text()) < n));
        }
    }
    // The list is sorted from the highest delay, so its first row must equal the maximum of the
    // walk. Starting m at 0 keeps a -1 from the walk out of the result.
    EXPECT_EQ(vb::Val(testsupport::Cella(f().ListView[4], 1, "Rit.")), [&] {
        int m = 0;
        for (int n = 1; n <= 90; ++n) m = std::max(m, Livello(archivio, fine, n, 7));
        return m;
    }());

    Esegui("answer printer 1\nclick frmRitMultiSuperEnalotto.cmdStampa\n");
    const auto righe = prova::RigheStampate(platform.Documents().at(0).Pages.at(0));
    EXPECT_NE(righe.at(2).find("Quintara - Ritardo multilivello Superenalotto al " + data), std::string::npos);
    const auto file = dir / "multi.txt";
    Esegui("answer save " + file.string() + "\nclick frmRitMultiSuperEnalotto.cmdPrintToFile\n");
    EXPECT_EQ(platform.EventsOf("ShowSave").at(0).args.at(2), "Ritardi_multilivello_Superenalotto");
    const auto linee = giochiprova::Linee(file);
    ASSERT_EQ(linee.size(), 55u);
    EXPECT_EQ(vb::Trim(linee[1]), "Quintara - Ritardi multilivello Superenalotto al " + data);
    Esegui("click frmRitMultiSuperEnalotto.cmdGioca\n");
    EXPECT_TRUE(ui::form<bets::frmGiocateSuper>().Visible());
}

} // namespace

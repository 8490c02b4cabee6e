// The one cache of draw tables and follow-up indexes: the same state while the draws stay, a new
// one when they change, and a state already handed out that keeps reading its own draws.
#include "ArchiviProva.h"
#include "rational/followup/ArchiviAperti.h"

#include <gtest/gtest.h>

namespace {

using namespace rational::seguito;

class ArchiviAperti : public prova::Cartella {};

TEST_F(ArchiviAperti, OneStatePerArchiveStateRebuiltWhenTheDrawsChange) {
    auto draws = prova::ArchivioCasuale(30, "02/01/2001", 7);
    Lotto(draws);
    SuperEnalotto({prova::Super("02/01/2001", {1, 2, 3, 4, 5, 6}, 7, 8)});

    const auto lotto = ArchivioLotto();
    EXPECT_EQ(ArchivioLotto(), lotto) << "unchanged draws share one state";
    const Gruppi decine = GruppiDi(Famiglia::Decine);
    const Indici& bari = lotto->IndiciDi({1}, decine);
    EXPECT_EQ(&ArchivioLotto()->IndiciDi({1}, decine), &bari) << "the indexes are built once per state";
    EXPECT_EQ(&lotto->IndiciDi({1, 99}, decine), &bari) << "a wheel out of range names the same indexes";
    EXPECT_NE(&lotto->IndiciDi({1, 1}, decine), &bari) << "a wheel named twice is another source";
    EXPECT_EQ(lotto->Tabella().Fine, 30);

    const auto super = ArchivioSuperEnalotto();
    EXPECT_NE(super, lotto);
    EXPECT_EQ(super->Tabella().Ruote, 1);
    EXPECT_EQ(super->Tabella().Posizioni, 6);
    EXPECT_EQ(std::vector<int>(super->Tabella().Ruota(1, 1), super->Tabella().Ruota(1, 1) + 6),
              (std::vector<int>{1, 2, 3, 4, 5, 6}))
        << "never the jolly or the superstar";

    // A corrected number: a new state; the one handed out before still reads the draws it was made of.
    const int prima = draws[9].Ruote[0][0];
    draws[9].Ruote[0][0] = static_cast<std::uint8_t>(prima == 90 ? 89 : prima + 1);
    Lotto(draws);
    const auto corretto = ArchivioLotto();
    EXPECT_NE(corretto, lotto);
    EXPECT_EQ(corretto->Tabella().Ruota(10, 1)[0], draws[9].Ruote[0][0]);
    EXPECT_EQ(lotto->Tabella().Ruota(10, 1)[0], prima);
    EXPECT_EQ(lotto->Lotto()[9].Ruote[0][0], prima);
    EXPECT_EQ(ArchivioSuperEnalotto(), super) << "the other game's state stays";

    // A draw added.
    draws.push_back(prova::Estrazione("05/03/2001", {{1, 2, 3, 4, 5}}));
    Lotto(draws);
    EXPECT_EQ(ArchivioLotto()->Tabella().Fine, 31);
    EXPECT_EQ(ArchivioLotto()->IndiciDi({1}, decine).Uscite(1).back().Estrazione, 31);
}

} // namespace

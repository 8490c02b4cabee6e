// The one cache of draw tables and follow-up indexes: the same state while the draws stay, a new
// one when they change, and a state already handed out that keeps reading its own draws.
#include "ArchiviProva.h"
#include "rational/followup/ArchiviAperti.h"

#include <gtest/gtest.h>

#include <algorithm>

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
    const auto bari = lotto->IndiciDi({1}, decine);
    EXPECT_EQ(ArchivioLotto()->IndiciDi({1}, decine), bari) << "the indexes are built once per state";
    EXPECT_EQ(lotto->IndiciDi({1, 99}, decine), bari) << "a wheel out of range names the same indexes";
    EXPECT_NE(lotto->IndiciDi({1, 1}, decine), bari) << "a wheel named twice is another source";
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
    EXPECT_EQ(ArchivioLotto()->IndiciDi({1}, decine)->Uscite(1).back().Estrazione, 31);
}

// Stepping through the 11 single wheels and the 55 pairs of an archive of the real history's
// length would hold about twice the limit: the least recently asked go first, and an index
// dropped stays whole for whoever still holds it.
TEST_F(ArchiviAperti, TheIndexesKeptStayWithinTheLimitLeastRecentlyAskedOutFirst) {
    Lotto(prova::ArchivioCasuale(10000, "07/01/1871", 5));
    const auto stato = ArchivioLotto();
    const Gruppi decine = GruppiDi(Famiglia::Decine);
    std::vector<std::vector<int>> insiemi;
    for (int a = 1; a <= 11; ++a) insiemi.push_back({a});
    for (int a = 1; a <= 11; ++a)
        for (int b = a + 1; b <= 11; ++b) insiemi.push_back({a, b});
    ASSERT_EQ(insiemi.size(), 66u);

    const auto primo = stato->IndiciDi(insiemi[0], decine);
    const auto usciteDelPrimo = std::vector(primo->Uscite(7).begin(), primo->Uscite(7).end());
    std::size_t chiesti = 0;
    for (const auto& ruote : insiemi) {
        const auto ix = stato->IndiciDi(ruote, decine);
        chiesti += ix->Byte();
        EXPECT_LE(stato->ByteIndici(), StatoArchivio::LimiteIndici);
        EXPECT_EQ(stato->IndiciTenuti().front(), ix) << "the one asked last is kept, first";
    }
    ASSERT_GT(chiesti, 3 * StatoArchivio::LimiteIndici / 2) << "the walk asks for well beyond the limit";

    // What is kept: the most recently asked, in that order, as many as the limit holds.
    const auto tenuti = stato->IndiciTenuti();
    ASSERT_LT(tenuti.size(), insiemi.size());
    std::size_t byte = 0;
    for (std::size_t i = 0; i < tenuti.size(); ++i) {
        EXPECT_TRUE(std::ranges::equal(tenuti[i]->Ruote(), insiemi[insiemi.size() - 1 - i])) << i;
        byte += tenuti[i]->Byte();
    }
    EXPECT_EQ(stato->ByteIndici(), byte);
    const std::size_t prossimo = insiemi.size() - 1 - tenuti.size();
    EXPECT_GT(byte + Indici(stato->Tabella(), insiemi[prossimo], decine).Byte(), StatoArchivio::LimiteIndici)
        << "the last one dropped did not fit";

    // Asked again, a kept index comes first without being built again...
    const auto vecchio = tenuti.back();
    EXPECT_EQ(stato->IndiciDi(std::vector<int>(vecchio->Ruote().begin(), vecchio->Ruote().end()), decine), vecchio);
    EXPECT_EQ(stato->IndiciTenuti().front(), vecchio);
    // ...and a dropped one is built again, equal to the one its holder still reads whole.
    const auto ancora = stato->IndiciDi(insiemi[0], decine);
    EXPECT_NE(ancora, primo);
    EXPECT_TRUE(std::ranges::equal(ancora->Uscite(7), usciteDelPrimo, [](const auto& a, const auto& b) {
        return a.Estrazione == b.Estrazione && a.Volte == b.Volte;
    }));
    EXPECT_TRUE(std::ranges::equal(primo->Uscite(7), usciteDelPrimo, [](const auto& a, const auto& b) {
        return a.Estrazione == b.Estrazione && a.Volte == b.Volte;
    }));
}

} // namespace

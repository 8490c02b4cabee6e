// The first draw of each wheel comes from the archive, so a history that starts on another
// draw than the full archive's, or whose Nazionale starts a draw earlier, counts every draw.
#include "ArchiviProva.h"
#include "common/ArchivioLotto.h"
#include "common/Context.h"
#include "common/Lotto.h"
#include "common/modSettaggi.h"

#include <gtest/gtest.h>

namespace {

using prova::Estrazione;

class PrimeEstrazioni : public prova::Cartella {};

constexpr prova::Ruota Nessuno{0, 0, 0, 0, 0};

TEST_F(PrimeEstrazioni, EachWheelStartsOnItsFirstDrawWithNumbers) {
    std::vector<prova::Ruota> otto(10, prova::Ruota{1, 2, 3, 4, 5});
    otto[1] = otto[3] = Nessuno; // Cagliari and Genova not yet drawn
    std::vector<prova::Ruota> dieci(10, prova::Ruota{6, 7, 8, 9, 10});
    std::vector<prova::Ruota> undici(11, prova::Ruota{11, 12, 13, 14, 15});
    Lotto({Estrazione("02/01/2024", otto, 1), Estrazione("04/01/2024", dieci, 2), Estrazione("05/01/2024", undici, 3)});
    const auto& prime = common::ctx().PrimaEstrazioneRuota;
    EXPECT_EQ(prime, (std::array<std::int32_t, 12>{0, 1, 2, 1, 2, 1, 1, 1, 1, 1, 1, 3}));
    EXPECT_EQ(common::InizioValidoRuota(1, 11), 3);
    EXPECT_EQ(common::InizioValidoRuota(1, 1), 1) << "a history starting after 1871 counts Bari from its first draw";
}

TEST_F(PrimeEstrazioni, AWheelNotYetDrawnKeepsTheFullArchiveIndexUntilAnUpdateBringsIt) {
    Lotto({Estrazione("02/01/2024", std::vector<prova::Ruota>(10, prova::Ruota{1, 2, 3, 4, 5}), 1)});
    EXPECT_EQ(common::ctx().PrimaEstrazioneRuota[11], 7440);
    EXPECT_EQ(common::ctx().PrimaEstrazioneRuota[2], 1) << "Cagliari is drawn on the archive's first draw";
    // The first draw with the Nazionale, appended as an update appends it.
    const auto nuova = Estrazione("04/01/2024", std::vector<prova::Ruota>(11, prova::Ruota{6, 7, 8, 9, 10}), 2);
    common::ScriviEstrazioni(2, std::vector<common::RecordEstrazione>{nuova});
    common::RicontaArchivi();
    EXPECT_EQ(common::ctx().PrimaEstrazioneRuota[11], 2);
}

TEST_F(PrimeEstrazioni, TheRealNazionaleStartsOnDraw7440OfTheFullArchive) {
    // The full archive has the Nazionale's first draw, 04/05/2005, on draw 7440: it counts.
    auto draws = prova::ArchivioCasuale(7445, "07/01/1871", 5);
    for (std::size_t i = 0; i < 7439; ++i) std::fill(std::begin(draws[i].Ruote[10]), std::end(draws[i].Ruote[10]), 0);
    Lotto(draws);
    EXPECT_EQ(common::ctx().PrimaEstrazioneRuota[11], 7440);
    EXPECT_EQ(common::InizioValidoRuota(7000, 11), 7440);
}

} // namespace

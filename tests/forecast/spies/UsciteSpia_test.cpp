// The engine's presence index: where each value stands, draws refused by the restrictions passed
// over, a value twice in a wheel kept as one entry, and an index of chosen values only.
#include "SpieProva.h"

#include "forecast/spies/UsciteSpia.h"

namespace {

using namespace forecast::spie;

TEST(SpieIndicePresenze, PositionsNextOutingAndChosenValues) {
    auto archivio = spieprova::Sei();
    archivio[2].GiornoSettimana = '2'; // d3 refused below
    common::Filtro filtro;
    filtro.Estrazioni.Attivo = true;
    for (char g = '1'; g <= '7'; ++g) filtro.Estrazioni.Giorno[static_cast<unsigned char>(g)] = g != '2';
    for (auto& mese : filtro.Estrazioni.GiornoMese) mese.fill(true);
    const TabellaSpie t = TabellaLotto(archivio, 1, 6, filtro);
    const IndicePresenze indice(t);
    const auto sette = indice.Di(1, 7);
    ASSERT_EQ(sette.size(), 3u);
    EXPECT_EQ(sette[0].Estrazione, 3);
    EXPECT_EQ(sette[0].Posti, Posto(2));
    EXPECT_EQ(indice.Prossima(1, 7, ~0u, 1, 6), 4) << "d3 is refused";
    EXPECT_EQ(indice.Prossima(1, 5, Posto(1), 1, 6), 4) << "position 1 only: d2 holds 5 at position 5";
    EXPECT_EQ(indice.Prossima(1, 7, ~0u, 4, 5), 0) << "none up to the end given";
    EXPECT_TRUE(indice.Di(2, 7).empty()) << "Cagliari holds nothing";
    EXPECT_TRUE(indice.Di(1, 0).empty());

    // 5 + 12 in d1; 7 + 10 and 8 + 9 in d3: one entry with both pairs.
    const TabellaSpie somme = TabellaSomme(t, 179);
    const std::array<int, 1> solo{17};
    const IndicePresenze diciassette(somme, solo);
    const auto voci = diciassette.Di(1, 17);
    ASSERT_EQ(voci.size(), 2u);
    EXPECT_EQ(voci[0].Estrazione, 1);
    EXPECT_EQ(voci[1].Estrazione, 3);
    EXPECT_EQ(voci[1].Posti, Posto(7) | Posto(8)) << "(2,5) 7 + 10 and (3,4) 8 + 9";
    EXPECT_TRUE(diciassette.Di(1, 45).empty()) << "a value not asked for is never found";
}

} // namespace

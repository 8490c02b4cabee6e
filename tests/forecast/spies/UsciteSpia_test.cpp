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
    const TabellaEstrazioni t = TabellaLotto(archivio, 1, 6, filtro);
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
    const TabellaEstrazioni somme = TabellaSomme(t, 179);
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

namespace {

std::string Elenco(const std::vector<RigaSpiata>& righe) {
    std::string s;
    for (const auto& r : righe) {
        s += std::to_string(r.Quanti) + ":" + std::to_string(r.Numeri[0]) + "-" + std::to_string(r.Numeri[1]) + "-" +
             std::to_string(r.Numeri[2]) + "=" + std::to_string(r.Sortite);
        for (int p = 1; p <= 5; ++p) s += "," + std::to_string(r.PerPosizione[static_cast<std::size_t>(p)]);
        s += "\n";
    }
    return s;
}

std::string Elenco(const std::vector<RigaCombinazione>& righe) {
    std::string s;
    for (const auto& r : righe) s += r.Testo + "=" + std::to_string(r.Sortite) + "\n";
    return s;
}

// The list made straight from the outings (terni in their packed table) against the public
// counts, made all at once and outing by outing, and the outings grouped by their values against
// their texts grouped: same rows in the same order, on Lotto numbers and on pair sums.
TEST(SpieConteggiTutte, PackedListAndGroupsMatchThePublicCounts) {
    for (unsigned seme = 1; seme <= 80; ++seme) {
        SCOPED_TRACE("seed " + std::to_string(seme));
        std::mt19937 rng(seme);
        const int massimo = 10 + static_cast<int>(rng() % 12);
        const auto archivio = spieprova::Casuale(rng, 30, massimo);
        const common::Filtro filtro = rng() % 2 ? spieprova::FiltroCasuale(rng, massimo) : common::Filtro{};
        const TabellaEstrazioni numeri = TabellaLotto(archivio, 1, 30, filtro, rng() % 2 == 0);
        const bool somme = rng() % 3 == 0;
        const TabellaEstrazioni spie = somme ? TabellaSomme(numeri, rng() % 2 ? 90 : 179) : numeri;

        CriteriSpie cs;
        for (int x = 1; x <= (somme ? 2 * massimo : massimo) && cs.Spie.size() < 12; ++x)
            if (rng() % 3 == 0) cs.Spie.push_back(x);
        if (cs.Spie.empty()) cs.Spie.push_back(3);
        cs.Minimo = 1 + static_cast<int>(rng() % 2);
        cs.Posti = 1 + rng() % (somme ? 1023 : 31);
        for (int w = 1; w <= 11; ++w) cs.Ruote[static_cast<std::size_t>(w)] = rng() % 2 == 0;
        cs.Consecutive = rng() % 4 == 0;
        cs.Periodo.Inizio = 1 + static_cast<std::int32_t>(rng() % 4);
        cs.Periodo.Fine = 22 + static_cast<std::int32_t>(rng() % 8);
        const auto uscite = TrovaUscite(spie, cs).Uscite;

        std::vector<std::string> testi;
        for (const auto& u : uscite) testi.push_back(TestoCombinazione(u.Valori));
        EXPECT_EQ(Elenco(RaggruppaUscite(uscite)), Elenco(RaggruppaCombinazioni(testi)));

        CriteriSpiati c;
        c.Tipo = static_cast<Sorte>(1 + rng() % 3);
        c.Successive = rng() % 4 == 0 ? 0 : 1 + static_cast<std::int32_t>(rng() % 5);
        c.Posti = 1 + rng() % 31;
        c.Fine = 30 - static_cast<std::int32_t>(rng() % 3);
        c.DopoConsecutiva = rng() % 3 == 0;
        c.SoloUltima = rng() % 3 == 0;
        c.VuotaNonConta = !c.SoloUltima && rng() % 2 == 0;
        for (int x = 1; x <= massimo; ++x) c.Escluse[static_cast<std::size_t>(x)] = rng() % 5 == 0;

        ConteggiSpiati tutte(c.Tipo), una(c.Tipo);
        ContaSpiatiTutte(numeri, uscite, c, filtro, tutte);
        for (const auto& u : uscite) ContaSpiati(numeri, u, c, filtro, una);
        const std::string atteso = Elenco(ElencaSpiati(una, c.Tipo, filtro));
        EXPECT_EQ(Elenco(ElencaSpiati(tutte, c.Tipo, filtro)), atteso);
        EXPECT_EQ(Elenco(ElencaSpiatiTutte(numeri, uscite, c, filtro)), atteso);
    }
}

} // namespace

// The many-spy walk against the one-spy search looped over the same spies, on small random
// archives of few numbers (so ties abound): the same cases, outings and listed rows in order.
#include "AlgoritmiProva.h"
#include "ArchiviProva.h"
#include "forecast/spyalgorithms/RicercaAlgoritmiSpia.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using namespace forecast::strivon;
using forecast::algoritmi::CodiceAlgoritmo;
using forecast::algoritmi::TipoSpia;

// Numbers start at 1, so no place is missing unless a test sets it to 0, and one wheel may repeat
// a number. The generator is taken by reference, so a second call with it would go on to other
// numbers.
std::vector<common::RecordEstrazione> Casuale(std::mt19937& rng, int estrazioni, int massimo) {
    std::vector<common::RecordEstrazione> archivio;
    for (int i = 0; i < estrazioni; ++i) {
        auto e = prova::Estrazione("05/01/2021", {});
        for (auto& ruota : e.Ruote)
            for (auto& n : ruota) n = static_cast<std::uint8_t>(std::uniform_int_distribution<int>(1, massimo)(rng));
        archivio.push_back(e);
    }
    return archivio;
}

// Runs the many-spy walk once, then the one-spy search for each entry, and compares the outcomes
// by index. It returns void because the ASSERT macros leave the function with a bare return; a
// failed one ends this helper only, and the calling test goes on.
void ComeUnaAllaVolta(std::span<const common::RecordEstrazione> archivio, const ParametriRicercaSpia& par,
                      const std::vector<SpiaCercata>& voci, std::size_t quante, bool soloPari, const std::string& caso,
                      const common::Filtro& filtro = {}) {
    std::vector<EsitoValoreSpia> esiti;
    ASSERT_TRUE(CercaAlgoritmiSpie(archivio, filtro, par, voci, quante, soloPari, esiti));
    ASSERT_EQ(esiti.size(), voci.size());
    int conRighe = 0;
    for (std::size_t v = 0; v < voci.size(); ++v) {
        // The one-spy search reads its positions from the settings, so each entry's own are copied
        // in; the many-spy walk has to take them from the entry.
        auto uno = par;
        uno.PosizioniSpia = voci[v].PosizioniSpia;
        EsitoValoreSpia atteso;
        ASSERT_TRUE(CercaAlgoritmiSpia(archivio, filtro, uno, voci[v].Valore, atteso));
        // The one-spy search gives back every row with a hit, the other walk only those to list,
        // so the same cut is applied here before comparing.
        const auto righe = MiglioriRighe(atteso.Righe, quante, soloPari);
        const std::string dove = caso + " value " + std::to_string(voci[v].Valore);
        EXPECT_EQ(esiti[v].Valore, voci[v].Valore) << dove;
        EXPECT_EQ(esiti[v].CasiTrovati, atteso.CasiTrovati) << dove;
        EXPECT_EQ(esiti[v].SortiteSpia, atteso.SortiteSpia) << dove;
        // The sizes must agree before the loop indexes both lists.
        ASSERT_EQ(esiti[v].Righe.size(), righe.size()) << dove;
        conRighe += !righe.empty();
        for (std::size_t i = 0; i < righe.size(); ++i) {
            EXPECT_EQ(CodiceAlgoritmo(esiti[v].Righe[i].Algoritmo), CodiceAlgoritmo(righe[i].Algoritmo)) << dove << " row " << i;
            EXPECT_EQ(esiti[v].Righe[i].Presenze, righe[i].Presenze) << dove;
            EXPECT_EQ(esiti[v].Righe[i].Quantita, righe[i].Quantita) << dove;
        }
    }
    EXPECT_GT(conRighe, 0) << caso << ": a comparison over nothing";
}

TEST(StrivonRicercaSpie, AllValuesGiveTheRowsOfTheOneValueSearchLooped) {
    for (unsigned seme = 1; seme <= 6; ++seme) {
        std::mt19937 rng(seme);
        auto archivio = Casuale(rng, 12, 10 + static_cast<int>(seme));
        if (seme % 2 == 0) archivio[5].Ruote[10][0] = 0; // a missing Nazionale number
        ParametriRicercaSpia par;
        // Twelve draws with a period of 2 to 11 leave one outside at each end. The draw given a
        // missing number, the sixth, lies within the period.
        par.Periodo.Inizio = 2;
        par.Periodo.Fine = 11;
        par.Colpi = 1 + static_cast<int>(seme % 3);
        par.Tipo = static_cast<TipoSpia>(seme % 3);
        par.Sortite = seme >= 5 ? 3 : 0;
        for (int r = 1; r <= 11; ++r) {
            par.RuoteRicerca[static_cast<std::size_t>(r)] = (r + static_cast<int>(seme)) % 4 == 0;
            // Seeds 3 and 6 play on all eleven wheels, since the product is a multiple of 3; seed
            // 1 leaves out 1, 4, 7 and 10. Wheel 11 is in play for seeds 4 and 6, where its
            // missing number must not count as a hit.
            par.RuoteGioco[static_cast<std::size_t>(r)] = (r * static_cast<int>(seme)) % 3 != 1;
        }
        for (int p = 1; p <= 5; ++p) {
            par.PosizioniSpia[static_cast<std::size_t>(p)] = p != static_cast<int>(seme % 5) + 1;
            par.PosizioniValide[static_cast<std::size_t>(p)] = p % 2 == 1 || seme > 4;
        }
        const std::string caso = "seed " + std::to_string(seme);
        // Odd seeds refuse Tuesdays, for the cases and the colpi alike.
        if (seme % 2 == 1)
            for (std::size_t i = 0; i < archivio.size(); ++i) archivio[i].GiornoSettimana = static_cast<char>('1' + i % 7);
        const common::Filtro filtro = strivonprova::FiltroSenzaMartedi(seme % 2 == 1);
        // All values list ties of the best only, up to five; a fixed value its first five.
        ComeUnaAllaVolta(archivio, par, TuttiIValori(par), 5, true, caso, filtro);
        ComeUnaAllaVolta(archivio, par, {SpiaCercata{7, par.PosizioniSpia}}, 5, false, caso + " fixed", filtro);
    }
}

TEST(StrivonRicercaSpie, DateModeEntriesKeepTheirOwnPositionsAndRepeats) {
    std::mt19937 rng(42);
    const auto archivio = Casuale(rng, 10, 9);
    ParametriRicercaSpia par;
    par.Periodo.Fine = 10;
    par.Colpi = 2;
    par.RuoteRicerca[3] = true;
    par.RuoteGioco[1] = par.RuoteGioco[3] = par.RuoteGioco[11] = true;
    par.PosizioniValide = {true, true, true, true, true, true};
    // The spies come from wheel 3 of draw 10, the last of the period, which has no later draws to
    // check; hits can come only from earlier cases.
    const auto valori = SpieDelGiorno(archivio[9], 3, TipoSpia::Numero);
    std::vector<SpiaCercata> voci;
    for (std::size_t s = 0; s < valori.size(); ++s) {
        // The empty braces turn all positions off; s + 1 then turns on the one the number was
        // drawn in, as the flags count from 1.
        SpiaCercata v{valori[s], {}};
        v.PosizioniSpia[s + 1] = true; // "Stessa posizione"
        voci.push_back(v);
    }
    // Value and position both match the first entry, so the walk must give two full outcomes and
    // not merge them.
    voci.push_back(voci.front()); // an equal value searched twice
    ComeUnaAllaVolta(archivio, par, voci, 3, true, "same position");
    for (TipoSpia tipo : {TipoSpia::Somma, TipoSpia::Differenza}) {
        // The type belongs to the settings, not to the entries, so it is set before either search
        // runs.
        par.Tipo = tipo;
        std::vector<SpiaCercata> coppie;
        for (int v : SpieDelGiorno(archivio[9], 3, tipo)) coppie.push_back(SpiaCercata{v, par.PosizioniSpia});
        ComeUnaAllaVolta(archivio, par, coppie, 3, true, tipo == TipoSpia::Somma ? "sums" : "differences");
    }
}

TEST(StrivonRicercaSpie, AStopReturnsNothing) {
    std::mt19937 rng(3);
    const auto archivio = Casuale(rng, 6, 9);
    ParametriRicercaSpia par;
    par.Periodo.Fine = 6;
    par.RuoteRicerca[1] = par.RuoteGioco[1] = true;
    par.PosizioniSpia = par.PosizioniValide = {true, true, true, true, true, true};
    std::vector<EsitoValoreSpia> esiti;
    // A stopped walk leaves no outcomes at all, rather than one empty outcome for each spy, so the
    // caller cannot index esiti by entry after a false.
    EXPECT_FALSE(CercaAlgoritmiSpie(archivio, common::Filtro{}, par, TuttiIValori(par), 5, true, esiti,
                                    [](std::int32_t d) { return d > 3; }));
    EXPECT_TRUE(esiti.empty());
}

} // namespace

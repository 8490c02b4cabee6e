// The paired algorithms of a capogioco against a literal walk, the paired numbers on a hand-made
// archive, and the capogioco code checks of both operations.
#include "spyalgorithms/AlgoritmiProva.h"
#include "ArchiviProva.h"
#include "forecast/spyalgorithms/NumeriAbbinati.h"
#include "forecast/spyalgorithms/RicercaAlgoritmiSpia.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string_view>

namespace {

using namespace forecast::strivon;
using forecast::algoritmi::Algoritmo;
using forecast::algoritmi::CodiceAbbinato;
using forecast::algoritmi::TipoSpia;

// The expected result is rebuilt the slow way: find each case, follow its window, and for each
// number drawn beside the capogioco's value try every algorithm on the case's draw. The search
// must give the same outings, points, order and percentages.
TEST(StrivonAbbinati, PairedAlgorithmsMatchTheLiteralWalk) {
    // 18810 algorithms: 55 places with 267 constant forms each (90 sums, 89 differences, 88
    // products), and 1375 pairs of places with three operations. Their order matters, as it
    // settles ties.
    const auto tutti = strivonprova::TuttiGliAlgoritmi();
    // The seed also drives the settings below, so each run mixes operation, spy type, wheels and
    // shots differently.
    for (unsigned seme = 1; seme <= 5; ++seme) {
        std::mt19937 rng(seme);
        std::vector<common::RecordEstrazione> archivio;
        for (int i = 0; i < 14; ++i) {
            auto e = prova::Estrazione("05/01/2021", {});
            for (auto& ruota : e.Ruote) {
                // Five numbers out of twelve instead of ninety, so that spies and outings turn up
                // often enough in 14 draws for every seed to give rows.
                std::vector<int> n{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
                std::shuffle(n.begin(), n.end(), rng);
                for (int p = 0; p < 5; ++p) ruota[p] = static_cast<std::uint8_t>(n[static_cast<std::size_t>(p)]);
            }
            // The days run from '1' to '7' and start again, so '3', the refused one, falls on
            // draws 3 and 10, both inside the period.
            e.GiornoSettimana = static_cast<char>('1' + i % 7);
            archivio.push_back(e);
        }
        if (seme % 2 == 0) archivio[6].Ruote[10][0] = archivio[6].Ruote[10][1] = 0; // a silent Nazionale
        // Odd seeds refuse Tuesdays: such a draw is no case, yet it still counts inside a window.
        const common::Filtro filtro = strivonprova::FiltroSenzaMartedi(seme % 2 == 1);
        ParametriRicercaSpia par;
        // Draws are numbered from 1. With three shots the case of draw 11 reads draws 12 to 14,
        // beyond Fine but still in the archive: Fine limits the cases and not their windows.
        par.Periodo.Inizio = 2;
        par.Periodo.Fine = 11; // the windows of the last cases reach past the end
        par.Colpi = 2 + static_cast<int>(seme % 2);
        // 0 sets no limit; seed 4 stops at three cases.
        par.Sortite = seme == 4 ? 3 : 0;
        // Index 0 is unused, as wheels go from 1 to 11. Seed 1 searches on wheels 3, 7 and 11, and
        // seed 3 plays on all eleven.
        for (int r = 1; r <= 11; ++r) {
            par.RuoteRicerca[static_cast<std::size_t>(r)] = (r + static_cast<int>(seme)) % 4 == 0;
            par.RuoteGioco[static_cast<std::size_t>(r)] = (r * static_cast<int>(seme)) % 3 != 1;
        }
        Algoritmo capo;
        capo.Ruota1 = 1 + static_cast<int>(seme % 11);
        capo.Posizione1 = 1 + static_cast<int>(seme % 5);
        // Seeds 1 to 5 take '-', 'x', '+', '-', 'x'. Odd seeds combine two places, even ones a
        // place and the constant 1.
        capo.Operazione = "+-x"[seme % 3];
        if (seme % 2) capo.Ruota2 = 11, capo.Posizione2 = 2;
        else capo.Costante = 1;
        capo.Tipo = static_cast<TipoSpia>(seme % 3);
        capo.ValoreSpia = 5;
        capo.MascheraPosizioni = {true, seme != 1, true, false, true};
        EsitoAbbinati esito;
        // The 14 passed here is the number of rows to keep; the 14 in the walk below is the last
        // draw of the archive. They are equal by chance and must be changed separately.
        ASSERT_TRUE(CercaAlgoritmiAbbinati(archivio, filtro, par, capo, 14, esito));

        // The literal walk.
        std::vector<int> punti(tutti.size());
        int uscite = 0, casi = 0;
        // Newest first, which matters once the cases are limited: seed 4 keeps the three latest.
        for (std::int32_t d = par.Periodo.Fine; d >= par.Periodo.Inizio; --d) {
            if (par.Sortite > 0 && casi >= par.Sortite) break;
            const auto& e = archivio[static_cast<std::size_t>(d - 1)];
            if (!filtro.ValidaEstrazione(std::string_view(e.Data, 8), e.GiornoSettimana)) continue;
            if (!strivonprova::CasoLetterale(e, par.RuoteRicerca, capo.Tipo, capo.MascheraPosizioni, capo.ValoreSpia)) continue;
            ++casi;
            // Worked out once on the draw of the case and then looked for, unchanged, through its
            // whole window.
            const int v = forecast::algoritmi::ValoreAlgoritmo(capo, e.Ruote);
            for (std::int32_t k = d + 1; k <= d + par.Colpi && k <= 14; ++k)
                for (int w = 1; w <= 11; ++w)
                    for (int p = 0; p < 5; ++p) {
                        // The wheels of a record count from 0, those of the parameters from 1.
                        const auto* n = archivio[static_cast<std::size_t>(k - 1)].Ruote[w - 1];
                        if (!par.RuoteGioco[static_cast<std::size_t>(w)] || n[p] != v || v == 0) continue;
                        // An outing does not close the window, so a value drawn on two wheels, or
                        // again at the next shot, counts each time.
                        ++uscite;
                        // The algorithms are valued on the draw of the case, not on the one where
                        // the value came out. The numbers of a wheel differ, so an algorithm earns
                        // at most one point per outing and no percentage can pass 100.
                        for (int q = 0; q < 5; ++q)
                            if (q != p && n[q] != 0)
                                for (std::size_t a = 0; a < tutti.size(); ++a)
                                    punti[a] += forecast::algoritmi::ValoreAlgoritmo(tutti[a], e.Ruote) == n[q];
                    }
        }
        EXPECT_EQ(esito.UsciteCapogioco, uscite) << "seed " << seme;
        std::vector<std::size_t> ordine;
        for (std::size_t a = 0; a < tutti.size(); ++a)
            if (punti[a] > 0) ordine.push_back(a);
        // The sort has to be stable: algorithms with equal points keep their listing order, and
        // the cut at 14 can fall among them.
        std::stable_sort(ordine.begin(), ordine.end(), [&](std::size_t a, std::size_t b) { return punti[a] > punti[b]; });
        if (ordine.size() > 14) ordine.resize(14);
        ASSERT_EQ(esito.Righe.size(), ordine.size()) << "seed " << seme;
        ASSERT_FALSE(ordine.empty()) << "seed " << seme;
        for (std::size_t i = 0; i < ordine.size(); ++i) {
            const auto& r = esito.Righe[i];
            EXPECT_EQ(CodiceAbbinato(r.Algoritmo), CodiceAbbinato(tutti[ordine[i]])) << "seed " << seme << " row " << i;
            EXPECT_EQ(r.Punti, punti[ordine[i]]);
            // A half goes to the even number in the default rounding mode: 1 point in 8 outings is
            // 12.5 and shows as 12. A row exists only if there was an outing, so the divisor is
            // not 0.
            EXPECT_EQ(r.Percentuale, static_cast<int>(std::nearbyint(punti[ordine[i]] * 100.0 / uscite)));
        }
    }
}

// A capogioco worth 0, a silent wheel's place plus 0: the silent game wheels' 0s are no outing
// of it, and no number stands beside it.
TEST(StrivonAbbinati, ACapogiocoOfAMissingNumberNeverComesOut) {
    using prova::Estrazione;
    std::vector<common::RecordEstrazione> archivio;
    for (const char* data : {"05/01/2021", "07/01/2021", "09/01/2021", "12/01/2021"})
        archivio.push_back(Estrazione(data, {{5, 12, 30, 40, 50}}));
    ParametriRicercaSpia par;
    par.Periodo.Inizio = 1;
    par.Periodo.Fine = 4;
    par.Colpi = 2;
    par.RuoteRicerca[1] = true;
    // Nazionale plays although it is silent, so its 0s equal the capogioco's value; a search
    // comparing numbers alone would count them.
    par.RuoteGioco[1] = par.RuoteGioco[11] = true;
    Algoritmo capo;
    capo.Ruota1 = 11, capo.Posizione1 = 1, capo.Operazione = '+', capo.Costante = 0;
    // The 5 opens Bari in all four draws, so there are cases and the zero below does not come from
    // a lack of them.
    capo.ValoreSpia = 5;
    capo.MascheraPosizioni = {true, true, true, true, true};
    EsitoAbbinati esito;
    ASSERT_TRUE(CercaAlgoritmiAbbinati(archivio, common::Filtro{}, par, capo, 14, esito));
    EXPECT_EQ(esito.UsciteCapogioco, 0);
    EXPECT_TRUE(esito.Righe.empty());
}

TEST(StrivonAbbinati, CapogiocoCodeChecks) {
    // The second argument begins the message for an empty code, the third that for the other
    // refusals. Left out, the third gives "Calcolo impossibile: ", so the two operations word the
    // same fault differently except on the empty code.
    const std::string a = "Impossibile calcolare gli abbinamenti: ";
    // Length alone does not decide: 101+00045112 passes with twelve characters, while 101+00045023
    // has as many and is refused for lacking its positions. A constant of 90 is refused where 45
    // is accepted.
    const struct {
        const char* codice;
        const char* algoritmi; // the paired algorithms' message
        const char* numeri;    // the paired numbers' message
    } casi[] = {
        {"", "Impossibile calcolare gli abbinamenti: capogioco mancante.", "Impossibile calcolare gli abbinamenti: capogioco mancante."},
        {"101+000450231111", "Impossibile calcolare gli abbinamenti: capogioco mancante.", "Calcolo impossibile: capogioco mancante."},
        {"101+00045023", "Impossibile calcolare gli abbinamenti: capogioco mancante.", "Calcolo impossibile: capogioco mancante."},
        {"101+000451121111", "Impossibile calcolare gli abbinamenti: capogioco mancante.", "Calcolo impossibile: capogioco mancante."},
        {"601+0004502311111", "Impossibile calcolare gli abbinamenti: posizione non valida.", "Calcolo impossibile: posizione non valida."},
        {"112+0004502311111", "Impossibile calcolare gli abbinamenti: ruota 1 non valida.", "Calcolo impossibile: ruota 1 non valida."},
        {"101X0004502311111", "Impossibile calcolare gli abbinamenti: operazione non valida.", "Calcolo impossibile: operazione non valida."},
        {"101+6000002311111", "Impossibile calcolare gli abbinamenti: posizione 2 non valida.", "Calcolo impossibile: posizione 2 non valida."},
        {"101+1120002311111", "Impossibile calcolare gli abbinamenti: ruota 2 non valida.", "Calcolo impossibile: ruota 2 non valida."},
        {"101+00090112", "Impossibile calcolare gli abbinamenti: numero non valido (operazione).",
         "Calcolo impossibile: numero non valido (operazione)."},
        {"101+00045112", "", ""},
        {"201-3060002311010", "", ""},
    };
    for (const auto& c : casi) {
        EXPECT_EQ(LeggiCapogioco(c.codice, a, a).Rifiuto, c.algoritmi) << c.codice;
        EXPECT_EQ(LeggiCapogioco(c.codice, a).Rifiuto, c.numeri) << c.codice;
    }
    // The last five digits, 11010, are the positions one by one, and the 23 before them is the spy
    // number.
    const auto letto = LeggiCapogioco("201-3060002311010", a, a).Valore;
    EXPECT_EQ(letto.ValoreSpia, 23);
    EXPECT_EQ(letto.MascheraPosizioni, (std::array<bool, 5>{true, true, false, true, false}));
}

TEST(StrivonNumeriAbbinati, CountsEachNumberOncePerCaseAndListsByLevel) {
    using prova::Estrazione;
    // Bari and Cagliari play; 7 is the capogioco's value.
    const std::vector<common::RecordEstrazione> archivio{
        Estrazione("05/01/2021", {{1, 2, 3, 4, 5}, {1, 2, 3, 4, 6}}),
        Estrazione("07/01/2021", {{7, 1, 2, 30, 40}, {60, 61, 62, 63, 64}}),
        Estrazione("09/01/2021", {{1, 2, 8, 9, 10}, {7, 2, 3, 50, 51}}),
        Estrazione("12/01/2021", {{11, 12, 13, 14, 15}, {1, 2, 3, 4, 5}}),
    };
    std::array<bool, 12> ruote{};
    ruote[1] = ruote[2] = true;
    // Draws 1 to 4, value 7, at most six numbers. Each case reads its own wheel in the draw
    // before, its own draw and the one after.
    const auto esito = CercaNumeriAbbinati(archivio, common::Filtro{}, ruote, 1, 4, 7, 6);
    // Case Cagliari d3 (with d2 and d4): 2, 3 in d3 and d4 count once; case Bari d2 (with d1, d3).
    EXPECT_EQ(esito.Casi, 2);
    ASSERT_EQ(esito.Numeri.size(), 6u);
    // Ties in ascending order, cut at six in the middle of the lower level.
    const int attesi[][2] = {{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {8, 1}};
    // 1 to 5 stand in both cases. The 6 of Cagliari in d1 is read by neither, so the lower level
    // opens with 8; 9, 10 and the rest fall to the cut.
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(esito.Numeri[i].Numero, attesi[i][0]);
        EXPECT_EQ(esito.Numeri[i].Presenze, attesi[i][1]);
    }
    // The share is of the cases, with a decimal comma and padded to the width of 100,0: 4 in 11 is
    // 36.36 and shows as 36,4.
    EXPECT_EQ(RigaNumeroAbbinato(esito.Numeri[0], esito.Casi), "100,0%  n.    1");
    EXPECT_EQ(RigaNumeroAbbinato({7, 4}, 10), " 40,0%  n.    7");
    EXPECT_EQ(RigaNumeroAbbinato({23, 4}, 11), " 36,4%  n.   23");

    // A capogioco worth 0 (a place of a silent wheel plus 0) never comes out: Nazionale, not yet
    // drawn, gives no case with its 0s.
    ruote[11] = true;
    EXPECT_EQ(CercaNumeriAbbinati(archivio, common::Filtro{}, ruote, 1, 4, 0, 6).Casi, 0);
    ruote[11] = false;

    // Ten cases end the scan after the draw that reaches them.
    std::vector<common::RecordEstrazione> lunga(8, Estrazione("05/01/2021", {{7, 1, 2, 3, 4}, {7, 5, 6, 8, 9}}));
    EXPECT_EQ(CercaNumeriAbbinati(lunga, common::Filtro{}, ruote, 1, 8, 7, 14).Casi, 10);
}

} // namespace

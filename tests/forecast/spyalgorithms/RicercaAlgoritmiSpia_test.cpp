// The spy-case algorithm search: a hand-worked Bari archive (cases, outings, the colpi window,
// the search by outings), and random archives of few numbers against a literal walk that builds
// every algorithm as a code and evaluates it on each case.
#include "ArchiviProva.h"
#include "spyalgorithms/AlgoritmiProva.h"
#include "forecast/spyalgorithms/RicercaAlgoritmiSpia.h"
#include "forecast/spyalgorithms/RigheStrivon.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string_view>

namespace {

using namespace forecast::strivon;
using forecast::algoritmi::Algoritmo;
using forecast::algoritmi::CodiceAlgoritmo;
using forecast::algoritmi::TipoSpia;

// Builds the settings the tests start from and then alter: draws 1 to fine, Bari (wheel 1) as both
// search and game wheel, all five positions on for the spy and for the hits. The wheel and
// position flags count from 1, so element 0 is left alone here, while Ruote in a draw counts from
// 0.
ParametriRicercaSpia SoloBari(std::int32_t fine, int colpi) {
    ParametriRicercaSpia p;
    p.Periodo.Inizio = 1;
    p.Periodo.Fine = fine;
    p.Colpi = colpi;
    p.RuoteRicerca[1] = p.RuoteGioco[1] = true;
    for (int i = 1; i <= 5; ++i) p.PosizioniSpia[static_cast<std::size_t>(i)] = p.PosizioniValide[static_cast<std::size_t>(i)] = true;
    return p;
}

// Keys each row by its full code: position, two-digit wheel, operation, five-digit constant,
// three-digit spy, then one digit per spy position. "101+00002" "00511111" is thus place 1 of
// wheel 1 plus 2, for spy 5 at any position. The pair holds the cases with a hit and the total
// hits. Looking up an absent code with [] inserts {0, 0}, so absence has to be tested with count.
std::map<std::string, std::pair<int, int>> PerCodice(const EsitoValoreSpia& esito) {
    std::map<std::string, std::pair<int, int>> m;
    for (const auto& r : esito.Righe) m[CodiceAlgoritmo(r.Algoritmo)] = {r.Presenze, r.Quantita};
    return m;
}

// Bari: d1 5 12 30 40 50 | d2 1 2 3 4 5 | d3 12 7 8 9 10 | d4 5 7 11 21 31; other wheels silent.
std::vector<common::RecordEstrazione> Quattro() {
    using prova::Estrazione;
    return {Estrazione("05/01/2021", {{5, 12, 30, 40, 50}}), Estrazione("07/01/2021", {{1, 2, 3, 4, 5}}),
            Estrazione("09/01/2021", {{12, 7, 8, 9, 10}}), Estrazione("12/01/2021", {{5, 7, 11, 21, 31}})};
}

TEST(StrivonRicercaSpia, HandWorkedCasesAndWindows) {
    auto archivio = Quattro();
    const common::Filtro filtro;
    EsitoValoreSpia esito;
    // With two colpi d1 looks at d2 and d3, d2 at d3 and d4, and d4, the last draw of the period,
    // at nothing. A case without later draws still counts, hence three cases but at most two of
    // them with hits.
    ASSERT_TRUE(CercaAlgoritmiSpia(archivio, filtro, SoloBari(4, 2), 5, esito));
    EXPECT_EQ(esito.CasiTrovati, 3) << "d1, d2 and d4; d4 has no window";
    EXPECT_EQ(esito.SortiteSpia, 3);
    auto m = PerCodice(esito);
    EXPECT_EQ(m["101+00002" "00511111"], std::make_pair(1, 1)) << "d1: 5 + 2 = 7 in d3";
    EXPECT_EQ(m["201+00005" "00511111"], std::make_pair(1, 2)) << "d2: 2 + 5 = 7 twice in d3, d4";
    EXPECT_EQ(m.count("501-00004" "00511111"), 0u) << "46 and 1 never come out: no row";
    // Silent Cagliari enters as 0: 0 + 7 = 7 after d1 once and after d2 twice.
    EXPECT_EQ(m["102+00007" "00511111"], std::make_pair(2, 3));
    for (std::size_t i = 1; i < esito.Righe.size(); ++i) {
        const auto &a = esito.Righe[i - 1], &b = esito.Righe[i];
        ASSERT_TRUE(a.Presenze > b.Presenze || (a.Presenze == b.Presenze && a.Quantita >= b.Quantita));
    }

    // Only position 1: d2 (5 at position 5) is no case.
    auto soloPrimo = SoloBari(4, 2);
    // Element 0 belongs to no position; the lone true is position 1. The chosen positions also
    // form the last five digits of the code, which therefore ends in 10000.
    soloPrimo.PosizioniSpia = {false, true, false, false, false, false};
    ASSERT_TRUE(CercaAlgoritmiSpia(archivio, filtro, soloPrimo, 5, esito));
    EXPECT_EQ(esito.CasiTrovati, 2);
    EXPECT_EQ(CodiceAlgoritmo(esito.Righe.front().Algoritmo).substr(12), "10000");

    // The same spy on two search wheels of one draw: one case, two outings.
    archivio[0].Ruote[1][2] = 5;
    // Ruote[1][2] above is the third place of wheel 2, which RuoteRicerca calls 2. d1 now shows 5
    // on both wheels, so the outings are 2 + 1 + 1 = 4. The changed archive stays for the searches
    // below, but they look for the spy on Bari alone and do not count the added 5.
    auto dueRuote = SoloBari(4, 2);
    dueRuote.RuoteRicerca[2] = true;
    ASSERT_TRUE(CercaAlgoritmiSpia(archivio, filtro, dueRuote, 5, esito));
    EXPECT_EQ(esito.CasiTrovati, 3);
    EXPECT_EQ(esito.SortiteSpia, 4);

    // By outings: two cases counted back from the end, d4 and d2.
    auto dueSortite = SoloBari(4, 2);
    // The limit is spent on d4 first, although it has no window; d2 takes the second place and the
    // walk ends before d1, the one case where place 1 plus 2 gave a hit.
    dueSortite.Sortite = 2;
    ASSERT_TRUE(CercaAlgoritmiSpia(archivio, filtro, dueSortite, 5, esito));
    EXPECT_EQ(esito.CasiTrovati, 2);
    EXPECT_EQ(PerCodice(esito).count("101+00002" "00511111"), 0u) << "d1 is no case";

    // A stop returns nothing.
    EXPECT_FALSE(CercaAlgoritmiSpia(archivio, filtro, SoloBari(4, 2), 5, esito, [](std::int32_t d) { return d > 2; }));
    EXPECT_TRUE(esito.Righe.empty());
}

// Quattro's silent wheels stand for Nazionale before it was drawn: a missing number is no
// outing, so an algorithm worth 0 (a silent wheel's place plus 0) is never a hit, and the date
// mode's spies taken from a silent wheel (0, or 90 for a difference) find no case.
TEST(StrivonRicercaSpia, AMissingNumberIsNoOutingAndNeverAHit) {
    const auto archivio = Quattro();
    const common::Filtro filtro;
    auto par = SoloBari(4, 2);
    // Nazionale joins the game wheels with its five places at 0. Were a 0 an outing, place 1 of
    // wheel 2 plus 0 would hit five times in each later draw, ten for d1 and ten for d2, and head
    // the list.
    par.RuoteGioco[11] = true;
    EsitoValoreSpia esito;
    ASSERT_TRUE(CercaAlgoritmiSpia(archivio, filtro, par, 5, esito));
    EXPECT_EQ(esito.CasiTrovati, 3);
    auto m = PerCodice(esito);
    for (int w = 2; w <= 11; ++w)
        for (int p = 1; p <= 5; ++p) {
            // The wheel must be padded to two digits: a code of another shape would match no row
            // and the check would pass without testing anything.
            const std::string codice = std::to_string(p) + (w < 10 ? "0" : "") + std::to_string(w) + "+00000" "00511111";
            EXPECT_EQ(m.count(codice), 0u) << codice;
        }
    EXPECT_EQ(m["101+00002" "00511111"], std::make_pair(1, 1)) << "Bari's outings count as before";
    EXPECT_EQ(m["102+00007" "00511111"], std::make_pair(2, 3)) << "a silent place plus 7 is worth 7";
    ASSERT_FALSE(esito.Righe.empty());
    EXPECT_EQ(esito.Righe.front().Presenze, 2);

    auto silente = SoloBari(4, 2);
    // Clearing the flags first leaves wheel 2 as the only search wheel, the same one the spies are
    // read from.
    silente.RuoteRicerca = {};
    silente.RuoteRicerca[2] = true;
    for (TipoSpia tipo : {TipoSpia::Numero, TipoSpia::Somma, TipoSpia::Differenza}) {
        silente.Tipo = tipo;
        std::vector<SpiaCercata> voci;
        // The entries repeat one value, five times for numbers and ten for differences, and each
        // still gets an outcome of its own.
        for (int v : SpieDelGiorno(archivio[0], 2, tipo)) voci.push_back({v, silente.PosizioniSpia});
        std::vector<EsitoValoreSpia> esiti;
        ASSERT_TRUE(CercaAlgoritmiSpie(archivio, filtro, silente, voci, 3, true, esiti));
        ASSERT_EQ(esiti.size(), voci.size());
        for (const auto& e : esiti) {
            EXPECT_EQ(e.CasiTrovati, 0) << static_cast<int>(tipo);
            EXPECT_TRUE(e.Righe.empty());
        }
    }
}

// Sums and differences pair two numbers of one wheel and are brought back within 90: 60 + 50 = 110
// - 90 = 20, and 20 - 70 = -50 + 90 = 40. With one colpo, d1 is checked on d2 and d2 on d3.
TEST(StrivonRicercaSpia, SumAndDifferenceSpies) {
    using prova::Estrazione;
    // 60 + 50 = 20 fuori 90; 20 - 70 = 40 (earlier minus later), never 50.
    const std::vector<common::RecordEstrazione> archivio{Estrazione("05/01/2021", {{60, 50, 1, 2, 3}}),
                                                         Estrazione("07/01/2021", {{20, 70, 4, 6, 8}}),
                                                         Estrazione("09/01/2021", {{11, 12, 13, 14, 15}})};
    const common::Filtro filtro;
    EsitoValoreSpia esito;
    auto somma = SoloBari(3, 1);
    somma.Tipo = TipoSpia::Somma;
    ASSERT_TRUE(CercaAlgoritmiSpia(archivio, filtro, somma, 20, esito));
    EXPECT_EQ(esito.CasiTrovati, 1);
    auto differenza = SoloBari(3, 1);
    differenza.Tipo = TipoSpia::Differenza;
    ASSERT_TRUE(CercaAlgoritmiSpia(archivio, filtro, differenza, 40, esito));
    EXPECT_EQ(esito.CasiTrovati, 1);
    // A code for a pair stops after the spy, nine characters plus three, with no position digits.
    EXPECT_EQ(CodiceAlgoritmo(esito.Righe.front().Algoritmo).size(), 12u);
    // Only 70 - 20, the pair taken backwards, would give 50. The rows found for 40 must not
    // survive in the reused esito.
    ASSERT_TRUE(CercaAlgoritmiSpia(archivio, filtro, differenza, 50, esito));
    EXPECT_EQ(esito.CasiTrovati, 0);
    EXPECT_TRUE(esito.Righe.empty());
}

// The standard does not fix the output of uniform_int_distribution, so a seed may give other
// numbers with another library. That does not upset the comparison, because both sides read the
// same archive and no expected count is written down.
TEST(StrivonRicercaSpia, MatchesLiteralWalkOnRandomArchives) {
    const auto tutti = strivonprova::TuttiGliAlgoritmi();
    // Pinning the count keeps a shortened list from quietly narrowing the comparison.
    ASSERT_EQ(tutti.size(), 18810u);
    for (unsigned seme = 1; seme <= 6; ++seme) {
        std::mt19937 rng(seme);
        std::vector<common::RecordEstrazione> archivio;
        // Fourteen draws against a period of 2 to 13 leave one draw outside at each end, so a case
        // or window straying past the limits can change the counts.
        for (int i = 0; i < 14; ++i) {
            auto e = prova::Estrazione("05/01/2021", {});
            for (auto& ruota : e.Ruote)
                for (auto& n : ruota) n = static_cast<std::uint8_t>(std::uniform_int_distribution<int>(1, 12)(rng));
            if (seme % 2 == 0) e.Ruote[10][0] = 0; // a missing Nazionale number
            e.GiornoSettimana = static_cast<char>('1' + i % 7);
            archivio.push_back(e);
        }
        // Odd seeds refuse Tuesdays: no case there, and no colpo either.
        const common::Filtro filtro = strivonprova::FiltroSenzaMartedi(seme % 2 == 1);
        auto ammessa = [&](const common::RecordEstrazione& e) {
            return filtro.ValidaEstrazione(std::string_view(e.Data, 8), e.GiornoSettimana);
        };
        ParametriRicercaSpia par;
        par.Periodo.Inizio = 2;
        par.Periodo.Fine = 13;
        par.Colpi = 1 + static_cast<int>(seme % 3);
        par.Tipo = static_cast<TipoSpia>(seme % 3);
        par.Sortite = seme == 5 ? 3 : 0;
        for (int r = 1; r <= 11; ++r) {
            // Seed 1 searches wheels 3, 7 and 11 and plays on 2, 5, 8 and 11; no seed leaves
            // either set empty. Among the even seeds only seed 4 plays on wheel 11, so there the
            // missing number could be mistaken for a hit.
            par.RuoteRicerca[static_cast<std::size_t>(r)] = (r + static_cast<int>(seme)) % 4 == 0;
            par.RuoteGioco[static_cast<std::size_t>(r)] = (r + static_cast<int>(seme)) % 3 == 0;
        }
        for (int p = 1; p <= 5; ++p) {
            // Each seed drops one spy position: seed 1 drops 2, seed 5 drops 1. Seeds 1 to 3
            // accept hits in positions 1, 3 and 5 only, the later ones in all five.
            par.PosizioniSpia[static_cast<std::size_t>(p)] = p != static_cast<int>(seme % 5) + 1;
            par.PosizioniValide[static_cast<std::size_t>(p)] = p % 2 == 1 || seme > 3;
        }
        const int valore = par.Tipo == TipoSpia::Numero ? 7 : 14;
        EsitoValoreSpia esito;
        ASSERT_TRUE(CercaAlgoritmiSpia(archivio, filtro, par, valore, esito));

        // The literal walk.
        std::vector<std::pair<int, int>> conti(tutti.size());
        int casi = 0;
        // Going back from the end makes the limit on cases keep the latest ones, as the search
        // does.
        for (std::int32_t d = par.Periodo.Fine; d >= par.Periodo.Inizio; --d) {
            if (par.Sortite > 0 && casi >= par.Sortite) break;
            const auto& e = archivio[static_cast<std::size_t>(d - 1)];
            if (!ammessa(e)) continue;
            std::array<bool, 5> posti{};
            for (std::size_t p = 0; p < 5; ++p) posti[p] = par.PosizioniSpia[p + 1];
            if (!strivonprova::CasoLetterale(e, par.RuoteRicerca, par.Tipo, posti, valore)) continue;
            ++casi;
            for (std::size_t a = 0; a < tutti.size(); ++a) {
                // The value is worked out once on the case's draw, then looked for unchanged in
                // the draws that follow.
                const int v = forecast::algoritmi::ValoreAlgoritmo(tutti[a], e.Ruote);
                int volte = 0, colpo = 0;
                // colpo grows only on admitted draws, so a refused one lengthens the window
                // instead of using up a colpo. The period's end cuts the window short.
                for (std::int32_t s = d + 1; s <= par.Periodo.Fine && colpo < par.Colpi; ++s) {
                    if (!ammessa(archivio[static_cast<std::size_t>(s - 1)])) continue;
                    ++colpo;
                    for (int r = 1; r <= 11; ++r)
                        for (int p = 1; p <= 5; ++p)
                            if (par.RuoteGioco[static_cast<std::size_t>(r)] && par.PosizioniValide[static_cast<std::size_t>(p)] &&
                                archivio[static_cast<std::size_t>(s - 1)].Ruote[r - 1][p - 1] == v && v != 0)
                                ++volte;
                }
                // A case adds at most 1 to the first count, however many hits it has; the second
                // takes them all.
                conti[a].first += volte > 0;
                conti[a].second += volte;
            }
        }
        EXPECT_EQ(esito.CasiTrovati, casi) << "seed " << seme;
        std::vector<std::size_t> ordine;
        for (std::size_t a = 0; a < tutti.size(); ++a)
            if (conti[a].second > 0) ordine.push_back(a);
        // Pairs compare by cases, then by hits. The stable sort leaves ties in the order of tutti,
        // so the search has to list equal rows in that same order.
        std::stable_sort(ordine.begin(), ordine.end(), [&](std::size_t a, std::size_t b) { return conti[a] > conti[b]; });
        ASSERT_EQ(esito.Righe.size(), ordine.size()) << "seed " << seme;
        for (std::size_t i = 0; i < ordine.size(); ++i) {
            const auto& riga = esito.Righe[i];
            // The first nine characters are the algorithm without spy and positions, the form
            // CodiceAbbinato gives.
            ASSERT_EQ(CodiceAlgoritmo(riga.Algoritmo).substr(0, 9), forecast::algoritmi::CodiceAbbinato(tutti[ordine[i]]))
                << "seed " << seme << " row " << i;
            ASSERT_EQ(std::make_pair(riga.Presenze, riga.Quantita), conti[ordine[i]]);
        }
    }
}

TEST(StrivonRicercaSpia, BestRowsFixedValueAndTiesOnly) {
    std::vector<RigaAlgoritmoSpia> righe(7);
    const int presenze[] = {4, 4, 4, 3, 3, 2, 1};
    for (std::size_t i = 0; i < righe.size(); ++i) righe[i].Presenze = presenze[i], righe[i].Quantita = 5;
    EXPECT_EQ(MiglioriRighe(righe, 5, false).size(), 5u) << "a fixed value: five, tied or not";
    EXPECT_EQ(MiglioriRighe(righe, 5, true).size(), 3u) << "all values: ties of the first only";
    // The third row still equals the first, yet only one row is expected: the run of ties ends at
    // the first row that differs.
    righe[1].Quantita = 4;
    EXPECT_EQ(MiglioriRighe(righe, 5, true).size(), 1u) << "a tie needs equal quantities too";
    for (auto& r : righe) r.Presenze = 4, r.Quantita = 5;
    EXPECT_EQ(MiglioriRighe(righe, 5, true).size(), 5u) << "at most five ties";
    EXPECT_EQ(MiglioriRighe(righe, 3, true).size(), 3u) << "the date mode: at most three";
    EXPECT_TRUE(MiglioriRighe({}, 5, true).empty());
}

TEST(StrivonRicercaSpia, RowTextsWithTheDecimalComma) {
    RigaAlgoritmoSpia r;
    r.Algoritmo.Posizione1 = 3, r.Algoritmo.Ruota1 = 6, r.Algoritmo.Operazione = 'x', r.Algoritmo.Costante = 7;
    r.Algoritmo.ValoreSpia = 23;
    struct Caso {
        int presenze, quantita, casi;
        const char* pq;
        const char* percentuale;
    };
    // The percentage is cases with a hit over all cases, whatever the quantity: 2 of 3 gives 66,7.
    // 1 of 16 is exactly 6.25 and must read 06,3, so a half rounds up, where a round-half-to-even
    // format would give 6,2.
    for (const Caso& c : {Caso{2, 9, 3, "    2 /     9", " 66,7 %"}, Caso{3, 12, 3, "    3 /    12", "100,0 %"},
                          Caso{1, 1, 16, "    1 /     1", " 06,3 %"}}) {
        r.Presenze = c.presenze, r.Quantita = c.quantita;
        const TestiRigaStrivon t = TestiRiga(r, 23, c.casi);
        EXPECT_EQ(t.PresQuantita, c.pq);
        EXPECT_EQ(t.Percentuale, c.percentuale) << c.presenze << " of " << c.casi;
        EXPECT_EQ(t.Descrizione, " 3' su NA x  7");
        EXPECT_EQ(t.Valore, "23");
        EXPECT_EQ(t.Codice, "306x0000702311111");
    }
}

TEST(StrivonRicercaSpia, DateModeValuesAndSamePosition) {
    using prova::Estrazione;
    auto giorno = Estrazione("05/01/2021", {{20, 70, 45, 45, 1}});
    EXPECT_EQ(SpieDelGiorno(giorno, 1, TipoSpia::Numero), (std::vector<int>{20, 70, 45, 45, 1}));
    // Pairs run first with each later number, then second with each later one. 70 + 45 = 115 gives
    // 25, while 20 + 70 stays 90. Repeats are kept.
    EXPECT_EQ(SpieDelGiorno(giorno, 1, TipoSpia::Somma), (std::vector<int>{90, 65, 65, 21, 25, 25, 71, 90, 46, 46}));
    // Two equal numbers differ by 90, not 0, and 20 - 45 = -25 gives 65.
    EXPECT_EQ(SpieDelGiorno(giorno, 1, TipoSpia::Differenza), (std::vector<int>{40, 65, 65, 19, 25, 25, 69, 90, 44, 44}));
    EXPECT_EQ(SpieDelGiorno(giorno, 2, TipoSpia::Numero), (std::vector<int>(5, 0))) << "a silent wheel";
    EXPECT_EQ(SpieDelGiorno(giorno, 2, TipoSpia::Differenza), (std::vector<int>(10, 90)));

    // "Stessa posizione": the entry from position 3 counts only where it stands third.
    const std::vector<common::RecordEstrazione> archivio{Estrazione("07/01/2021", {{45, 2, 3, 4, 5}}),
                                                         Estrazione("09/01/2021", {{1, 2, 45, 4, 5}}),
                                                         Estrazione("12/01/2021", {{6, 7, 8, 9, 10}})};
    auto par = SoloBari(3, 1);
    // The first draw has 45 in first place and is no case; the second has it third and is checked
    // on the last draw.
    par.PosizioniSpia = {false, false, false, true, false, false};
    EsitoValoreSpia esito;
    ASSERT_TRUE(CercaAlgoritmiSpia(archivio, common::Filtro{}, par, 45, esito));
    EXPECT_EQ(esito.CasiTrovati, 1);
    EXPECT_EQ(CodiceAlgoritmo(esito.Righe.front().Algoritmo).substr(12), "00100");
}

} // namespace

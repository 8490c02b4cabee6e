// The SuperEnalotto pairs: the counts worked by hand, and both lists against a literal
// walk of the rank-by-rank choice on small random archives.
#include "GiochiProva.h"

#include "stats/games/Coppie.h"
#include "vb/vb.h"

#include <random>
#include <set>

namespace {

using stats::ParametriCoppie;
using stats::TipoCoppie;

// Tests the pair lists in two ways. The first test uses seven draws whose figures can be followed
// by hand, and checks where never-drawn pairs go in the delay and frequency lists, plain and
// reversed. The second builds the expected delay list from scratch: Cammina finds last position,
// frequency and longest gap of the pairs, then a slow choice fills the rows one rank at a time.
// The outcome has to equal RitardiCoppie in order as well as in content, so the handling of ties
// matters.
TEST(Coppie, CurrentLongestAndMeanDelaysWorkedByHand) {
    // 1-2 at the 2nd and 5th analysed draws of six; the 4th draw is incomplete.
    std::vector<common::RecordSuperEnalotto> d{
        prova::Super("02/01/2020", {10, 11, 12, 13, 14, 15}), prova::Super("03/01/2020", {1, 2, 20, 21, 22, 23}),
        prova::Super("04/01/2020", {30, 31, 32, 33, 34, 35}), prova::Super("05/01/2020", {1, 2, 0, 3, 4, 5}),
        prova::Super("06/01/2020", {40, 41, 42, 43, 44, 45}), prova::Super("07/01/2020", {2, 50, 51, 52, 53, 1}),
        prova::Super("08/01/2020", {60, 61, 62, 63, 64, 65})};
    ParametriCoppie p;
    p.Periodo.Fine = 7;
    p.Tipo = TipoCoppie::Decina;
    p.Classe = 0;
    const auto r = stats::RitardiCoppie(d, p);
    // Seven draws less the incomplete fourth. That one holds 1 and 2 as well, so counting it would
    // also raise the frequency below to 3.
    EXPECT_EQ(r.Analizzate, 6);
    // Ten numbers make 45 pairs: 44 never drawn, which come first, and 1-2 in the last row, index
    // 44.
    ASSERT_EQ(r.Righe.size(), 45u);
    EXPECT_TRUE(r.Righe[0].Vergine);
    EXPECT_EQ(r.Righe[0].Primo, 90) << "decina 0 pairs 90 with 1 to 9 first";
    EXPECT_EQ(r.Righe[0].Secondo, 1);
    const auto& c12 = r.Righe[44];
    // The second hit was drawn with 2 before 1, yet the row has the smaller number first.
    EXPECT_EQ(std::pair(c12.Primo, c12.Secondo), std::pair(1, 2));
    EXPECT_EQ(c12.Frequenza, 2);
    // The last hit is the fifth of six analysed draws, so one has passed since.
    EXPECT_EQ(c12.Ritardo, 1);
    EXPECT_EQ(c12.Massimo, 2) << "the longest of 1 (before the first) and 2 (between)";
    // Integer division: 2.5 is expected as 2.
    EXPECT_EQ(c12.Medio, 5 / 2);

    p.Inverso = true;
    const auto inverso = stats::RitardiCoppie(d, p);
    ASSERT_EQ(inverso.Righe.size(), 1u) << "no never-drawn rows in the reversed order";
    p.Inverso = false;
    const auto f = stats::FrequenzeCoppie(d, p);
    // By frequency it is the other way round: the plain order has drawn pairs only, and the
    // reversed one starts with those never drawn.
    ASSERT_EQ(f.Righe.size(), 1u);
    p.Inverso = true;
    const auto fi = stats::FrequenzeCoppie(d, p);
    ASSERT_EQ(fi.Righe.size(), 45u);
    EXPECT_TRUE(fi.Righe[0].Vergine);
    // A pair never drawn has waited through the six analysed draws.
    EXPECT_EQ(fi.Righe[0].Ritardo, 6);
}

// Figures for a list of pairs, the vectors sharing one index. Positions start at 1, so an ultima
// of 0 means never drawn.
struct Walk {
    std::vector<std::pair<int, int>> coppie;
    std::vector<int> ultima, frequenza, massimo;
};

// Walks the draws from Inizio to Fine, both included and numbered from 1. It doesn't look for
// incomplete draws, which RitardiCoppie leaves out, so the archive passed in must have none or the
// positions drift apart.
Walk Cammina(const std::vector<common::RecordSuperEnalotto>& d, const ParametriCoppie& p,
             const std::vector<std::pair<int, int>>& coppie) {
    Walk w{coppie, {}, {}, {}};
    w.ultima.assign(coppie.size(), 0);
    w.frequenza.assign(coppie.size(), 0);
    w.massimo.assign(coppie.size(), 0);
    int n = 0;
    for (int i = p.Periodo.Inizio; i <= p.Periodo.Fine; ++i) {
        const auto& e = d[static_cast<std::size_t>(i - 1)];
        ++n;
        for (std::size_t c = 0; c < coppie.size(); ++c) {
            const bool a = std::count(e.Numeri, e.Numeri + 6, coppie[c].first) > 0;
            const bool b = std::count(e.Numeri, e.Numeri + 6, coppie[c].second) > 0;
            if (!a || !b) continue;
            // This has to come before ultima is updated; afterwards the gap would be n - n - 1, or
            // -1, and the longest would stay 0.
            w.massimo[c] = std::max(w.massimo[c], n - w.ultima[c] - 1);
            w.ultima[c] = n;
            ++w.frequenza[c];
        }
    }
    return w;
}

TEST(Coppie, DelayRanksMatchTheRankByRankChoiceForEveryKeyAndOrder) {
    // An ambi section with a pair twice, once turned round: it takes one rank only.
    const std::vector<stats::AmboTabella> sezione{{3, 12}, {5, 9}, {12, 3}, {1, 2}, {7, 14}, {2, 11}, {4, 6}};
    for (unsigned seme : {4u, 21u}) {
        const auto d = giochiprova::SuperCasuale(80, 15, seme);
        for (TipoCoppie tipo : {TipoCoppie::Vertibili, TipoCoppie::Quindicina}) {
            for (bool perMassimo : {false, true})
                for (bool inverso : {false, true}) {
                    ParametriCoppie p;
                    // Starting at 3 keeps draw numbers and positions apart: draw 3 is position 1
                    // in the walk.
                    p.Periodo.Inizio = 3;
                    p.Periodo.Fine = 80;
                    p.Tipo = tipo;
                    p.Classe = 1;
                    p.Sezione = sezione;
                    p.Inverso = inverso;
                    p.PerMassimo = perMassimo;
                    std::vector<std::pair<int, int>> coppie;
                    if (tipo == TipoCoppie::Vertibili)
                        for (const auto& a : sezione) coppie.emplace_back(a.Primo, a.Secondo);
                    else
                        for (int a = 1; a <= 15; ++a)
                            for (int b = a + 1; b <= 15; ++b) coppie.emplace_back(a, b);
                    const Walk w = Cammina(d, p, coppie);
                    std::vector<std::pair<int, int>> attese;
                    const bool ambi = tipo == TipoCoppie::Vertibili;
                    for (std::size_t c = 0; c < coppie.size(); ++c)
                        if (w.frequenza[c] == 0 && (!inverso || ambi)) attese.push_back(coppie[c]);
                    const int righe = ambi ? 28 : 50;
                    std::vector<std::string> presi;
                    // Never-drawn pairs use up rows first. The sum is signed, so if they fill the
                    // list posti is 0 or less and no rank is chosen.
                    const int posti = righe - static_cast<int>(attese.size());
                    for (int r = 0; r < posti; ++r) {
                        const bool discendente = !inverso;
                        // The longest current delay has the smallest last position, so that key
                        // runs opposite to the longest gap. valore starts high where the smallest
                        // key wins and at 0 where the largest does.
                        int valore = (!perMassimo && discendente) || (perMassimo && !discendente) ? 100000 : 0;
                        std::optional<std::size_t> presa;
                        for (std::size_t c = 0; c < coppie.size(); ++c) {
                            if (w.frequenza[c] == 0) continue;
                            const int chiave = perMassimo ? w.massimo[c] : w.ultima[c];
                            // Equal keys are accepted too, so the last pair of a tie wins the rank
                            // and the earlier ones follow in later ranks.
                            const bool buona = perMassimo ? (discendente ? chiave >= valore : chiave <= valore)
                                                          : (discendente ? chiave <= valore : chiave >= valore);
                            if (!buona) continue;
                            const auto [a, b] = coppie[c];
                            const std::string cod = std::to_string(a) + "." + std::to_string(b);
                            const std::string inv = std::to_string(b) + "." + std::to_string(a);
                            // 3-12 and 12-3 have the same key: 12-3 comes later, wins the tie and
                            // then shuts out the other.
                            if (std::find(presi.begin(), presi.end(), cod) != presi.end() ||
                                std::find(presi.begin(), presi.end(), inv) != presi.end())
                                continue;
                            valore = chiave;
                            presa = c;
                        }
                        // The section has six different pairs for 28 rows, so there the candidates
                        // run out before the rows do.
                        if (!presa) break;
                        const auto [a, b] = coppie[*presa];
                        presi.push_back(std::to_string(a) + "." + std::to_string(b));
                        attese.push_back(coppie[*presa]);
                    }
                    const auto r = stats::RitardiCoppie(d, p);
                    std::vector<std::pair<int, int>> avute;
                    for (const auto& x : r.Righe) avute.emplace_back(x.Primo, x.Secondo);
                    EXPECT_EQ(avute, attese) << "seed " << seme << " type " << static_cast<int>(tipo) << " max "
                                             << perMassimo << " reversed " << inverso;
                }
        }
    }
}

} // namespace

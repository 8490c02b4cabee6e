// The delay/frequency method: hand-worked measures on tiny archives and the whole ranking
// against a brute-force walk that ranks fixed-width text keys, on small random archives.
#include "ArchiviProva.h"

#include "forecast/methods/MetodoRiFre.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>

using forecast::rifre::CalcolaRiFre;
using forecast::rifre::ParametriRiFre;
using forecast::rifre::RigaRiFre;
using forecast::rifre::TipoRiFre;

namespace {

const RigaRiFre& Trova(const std::vector<RigaRiFre>& righe, int ruota, int primo, int secondo) {
    static const RigaRiFre nessuna{};
    auto it = std::find_if(righe.begin(), righe.end(), [&](const RigaRiFre& r) {
        return r.Ruota == ruota && r.Primo == primo && r.Secondo == secondo;
    });
    return it == righe.end() ? nessuna : *it;
}

struct MisuraAttesa {
    int Ruota, Primo, Secondo, Ritardo, Frequenza, UltimoRitardo;
};

void ControllaMisure(const std::vector<RigaRiFre>& righe, const std::vector<MisuraAttesa>& attese) {
    for (const MisuraAttesa& a : attese) {
        const RigaRiFre& r = Trova(righe, a.Ruota, a.Primo, a.Secondo);
        SCOPED_TRACE(std::to_string(a.Ruota) + ":" + std::to_string(a.Primo) + "-" + std::to_string(a.Secondo));
        EXPECT_EQ(r.Primo, a.Primo);
        EXPECT_EQ(r.Ritardo, a.Ritardo);
        EXPECT_EQ(r.Frequenza, a.Frequenza);
        EXPECT_EQ(r.UltimoRitardo, a.UltimoRitardo);
    }
}

} // namespace

// Bari only; the window is draws 3 and 4, the delays look back past it to draw 1.
TEST(MetodoRiFreCalcolo, AmbateMeasureFrequencyInTheWindowAndDelaysOverTheArchive) {
    using prova::Estrazione;
    const std::vector<common::RecordEstrazione> a{
        Estrazione("05/01/2021", {{1, 2, 3, 4, 5}}), Estrazione("07/01/2021", {{1, 6, 7, 8, 9}}),
        Estrazione("09/01/2021", {{2, 10, 11, 12, 13}}), Estrazione("12/01/2021", {{1, 14, 15, 16, 17}})};
    const auto righe = CalcolaRiFre(a, {TipoRiFre::Ambate, 4, 2, true});
    ASSERT_EQ(righe.size(), 900u);
    ControllaMisure(righe, {
                               {1, 1, 0, 0, 1, 1},   // drawn in the end draw: delay 0; draws 2 and 4
                               {1, 2, 0, 1, 1, 1},   // draws 1 and 3
                               {1, 3, 0, 3, 0, 0},   // met once, in draw 1: the earlier outing stands at draw 0
                               {1, 6, 0, 2, 0, 1},   // met once in draw 2
                               {1, 18, 0, 4, 0, -1}, // never met: delay from draw 0
                               {5, 1, 0, 0, 0, -1},  // a wheel never drawn: no draw of it
                           });
}

// A pair drawn on two wheels of one draw counts twice, an empty draw neither counts nor
// ages a delay, a pair never drawn has delay L and last delay -1.
TEST(MetodoRiFreCalcolo, AmbiCountWheelsOnceADrawAndSkipEmptyDraws) {
    using prova::Estrazione;
    const std::vector<common::RecordEstrazione> a{
        Estrazione("05/01/2021", {{1, 2, 3, 4, 5}}), Estrazione("07/01/2021", {}),
        Estrazione("09/01/2021", {{12, 2, 10, 11, 1}, {1, 2, 20, 21, 22}}),
        Estrazione("12/01/2021", {{30, 31, 32, 33, 34}})};
    const auto righe = CalcolaRiFre(a, {TipoRiFre::Ambi, 4, 4, true});
    ASSERT_EQ(righe.size(), 4005u);
    ControllaMisure(righe, {
                               {0, 1, 2, 1, 3, 0},   // counted draws 0 and 1: the empty draw between is not there
                               {0, 1, 3, 2, 1, -1},  // once, in the first counted draw
                               {0, 30, 31, 0, 1, 1}, // once, in the last: as if drawn before at index 0
                               {0, 50, 60, 2, 0, -1},
                           });
}

TEST(MetodoRiFreCalcolo, AWindowOutsideTheArchiveGivesNothing) {
    const auto a = prova::ArchivioCasuale(30, "05/01/2021", 7);
    for (const ParametriRiFre& p : {ParametriRiFre{TipoRiFre::Ambate, 30, 31, false}, ParametriRiFre{TipoRiFre::Ambi, 31, 10, false},
                                    ParametriRiFre{TipoRiFre::Ambi, 10, 0, false}})
        EXPECT_TRUE(CalcolaRiFre(a, p).empty()) << p.Fine << " " << p.Estrazioni;
    EXPECT_EQ(CalcolaRiFre(a, {TipoRiFre::Ambate, 30, 30, false}).size(), 900u);
}

namespace {

std::string Cifre(long long v, int n) {
    std::string s = std::to_string(v);
    return std::string(static_cast<std::size_t>(std::max(0, n - static_cast<int>(s.size()))), '0') + s;
}

// The straightforward reading of the method: every measure from the list of outings of the
// candidate, every ranking from sorted 14-digit text keys.
std::vector<RigaRiFre> RiFreForzaBruta(const std::vector<common::RecordEstrazione>& a, const ParametriRiFre& p) {
    const int g = p.Fine, f = p.Fine - p.Estrazioni + 1;
    std::vector<RigaRiFre> c;
    if (p.Tipo == TipoRiFre::Ambate) {
        for (int w = 0; w < 10; ++w)
            for (int n = 1; n <= 90; ++n) {
                // The outings of n on w as the draws of the wheel back from G before each,
                // latest first: a draw the wheel did not draw is none of its draws.
                std::vector<int> uscite;
                int freq = 0, tirate = 0;
                for (int d = g; d >= 1; --d) {
                    const auto& r = a[static_cast<std::size_t>(d - 1)].Ruote[w];
                    if (std::count(r, r + 5, 0) == 5) continue;
                    if (std::count(r, r + 5, n) != 0) {
                        uscite.push_back(tirate);
                        if (d >= f) ++freq;
                    }
                    ++tirate;
                }
                const int ra = uscite.empty() ? tirate : uscite[0];
                const int ld = uscite.empty() ? -1 : (uscite.size() > 1 ? uscite[1] : tirate) - ra - 1;
                c.push_back({w + 1, n, 0, ra, freq, ld, 0});
            }
    } else {
        std::vector<int> contati;
        for (int d = f; d <= g; ++d) {
            bool vuota = true;
            for (int w = 0; w < 10; ++w) vuota = vuota && a[static_cast<std::size_t>(d - 1)].Ruote[w][0] == 0;
            if (!vuota) contati.push_back(d);
        }
        const int l = static_cast<int>(contati.size()) - 1;
        // Which numbers each wheel of each counted draw holds.
        std::vector<std::array<std::array<bool, 91>, 10>> tiene(contati.size());
        for (std::size_t i = 0; i < contati.size(); ++i)
            for (int w = 0; w < 10; ++w) {
                const auto& r = a[static_cast<std::size_t>(contati[i] - 1)].Ruote[w];
                tiene[i][static_cast<std::size_t>(w)].fill(false);
                if (r[0] != 0)
                    for (int k = 0; k < 5; ++k) tiene[i][static_cast<std::size_t>(w)][r[k]] = true;
            }
        for (int x = 1; x <= 89; ++x)
            for (int y = x + 1; y <= 90; ++y) {
                std::set<int> indici;
                int freq = 0;
                for (int i = 0; i <= l; ++i)
                    for (const auto& numeri : tiene[static_cast<std::size_t>(i)]) {
                        if (numeri[static_cast<std::size_t>(x)] && numeri[static_cast<std::size_t>(y)]) {
                            ++freq;
                            indici.insert(i);
                        }
                    }
                const int ult = indici.empty() ? 0 : *indici.rbegin();
                const int pen = indici.size() < 2 ? 0 : *std::next(indici.rbegin());
                c.push_back({0, x, y, l - ult, freq, ult - pen - 1, 0});
            }
    }
    auto chiave = [](const RigaRiFre& r, long long v1, long long v2) {
        return Cifre(v1, 5) + Cifre(v2, 5) + Cifre(r.Ruota ? r.Ruota : r.Primo, 2) + Cifre(r.Ruota ? r.Primo : r.Secondo, 2);
    };
    auto posti = [&](auto chiaveDi, bool dallUltima) {
        std::vector<std::pair<std::string, std::size_t>> k;
        for (std::size_t i = 0; i < c.size(); ++i) k.emplace_back(chiaveDi(c[i]), i);
        std::sort(k.begin(), k.end());
        if (dallUltima) std::reverse(k.begin(), k.end());
        for (std::size_t i = 0; i < k.size(); ++i) c[k[i].second].Punti += static_cast<int>(i + 1);
    };
    posti([&](const RigaRiFre& r) { return chiave(r, r.Ritardo, 10000 - r.Frequenza); }, true);
    posti([&](const RigaRiFre& r) { return chiave(r, r.Frequenza, 10000 - r.Ritardo); }, false);
    if (p.UltimoRitardo) posti([&](const RigaRiFre& r) { return chiave(r, r.UltimoRitardo + 1, r.Ritardo); }, true);
    // By points, each value's candidates in their natural order.
    std::vector<std::vector<RigaRiFre>> perPunti(12016);
    for (const RigaRiFre& r : c) perPunti[static_cast<std::size_t>(r.Punti)].push_back(r);
    std::vector<RigaRiFre> righe;
    for (const auto& v : perPunti) righe.insert(righe.end(), v.begin(), v.end());
    return righe;
}

bool operator==(const RigaRiFre& x, const RigaRiFre& y) {
    return x.Ruota == y.Ruota && x.Primo == y.Primo && x.Secondo == y.Secondo && x.Ritardo == y.Ritardo &&
           x.Frequenza == y.Frequenza && x.UltimoRitardo == y.UltimoRitardo && x.Punti == y.Punti;
}

} // namespace

TEST(MetodoRiFreCalcolo, RankingMatchesABruteForceWalk) {
    for (unsigned seme : {3u, 11u}) {
        auto a = prova::ArchivioCasuale(120, "05/01/2021", seme);
        // Wheels missing here and there, and one draw with no wheel at all.
        std::mt19937 rng(seme);
        for (auto& e : a)
            for (int w = 0; w < 10; ++w)
                if (rng() % 9 == 0) std::fill(e.Ruote[w], e.Ruote[w] + 5, std::uint8_t{0});
        for (int w = 0; w < 11; ++w) std::fill(a[100].Ruote[w], a[100].Ruote[w] + 5, std::uint8_t{0});
        for (const ParametriRiFre& p :
             {ParametriRiFre{TipoRiFre::Ambate, 120, 40, false}, ParametriRiFre{TipoRiFre::Ambate, 110, 110, true},
              ParametriRiFre{TipoRiFre::Ambi, 120, 50, false}, ParametriRiFre{TipoRiFre::Ambi, 105, 105, true}}) {
            SCOPED_TRACE(std::to_string(seme) + " " + std::to_string(static_cast<int>(p.Tipo)) + " " +
                         std::to_string(p.Fine) + "/" + std::to_string(p.Estrazioni) + " " + std::to_string(p.UltimoRitardo));
            const auto atteso = RiFreForzaBruta(a, p);
            const auto ottenuto = CalcolaRiFre(a, p);
            ASSERT_EQ(ottenuto.size(), atteso.size());
            for (std::size_t i = 0; i < atteso.size(); ++i)
                ASSERT_TRUE(ottenuto[i] == atteso[i]) << "row " << i << ": " << ottenuto[i].Primo << "-" << ottenuto[i].Secondo
                                                       << " points " << ottenuto[i].Punti << " against " << atteso[i].Primo
                                                       << "-" << atteso[i].Secondo << " " << atteso[i].Punti;
        }
    }
}

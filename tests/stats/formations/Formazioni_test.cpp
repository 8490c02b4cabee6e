// The 10eLotto classic formations and the search of formations of chosen numbers against
// plain walks over small random archives.
#include "ArchiviProva.h"

#include "common/Deriva10eLotto.h"
#include "stats/formations/FormazioniClassiche.h"
#include "stats/formations/FormazioniScelte.h"

namespace {

using stats::TipoFormazioneClassica;

// Wraps plain Lotto draws as a 10eLotto archive. The twenty numbers aren't stored in it: they are
// derived from each Lotto draw, as Estratti does below.
stats::ArchivioGioco DieciELotto(const std::vector<common::RecordEstrazione>& a) {
    stats::ArchivioGioco g;
    g.Tipo = stats::Gioco::DieciELotto;
    g.Lotto = a;
    return g;
}

// The twenty numbers of each derivable draw, in archive order.
std::vector<std::vector<int>> Estratti(const std::vector<common::RecordEstrazione>& a, int da, int a_) {
    std::vector<std::vector<int>> v;
    // Draws are numbered from 1 and the vector from 0. A period whose start is after its end gives
    // an empty result.
    for (int d = da; d <= a_; ++d) {
        std::array<std::uint8_t, 20> n{};
        // A negative result means the draw can't be derived, and it is skipped. The result can
        // thus be shorter than the period, and a position in it isn't a draw number.
        if (common::Deriva10eLotto(a[static_cast<std::size_t>(d - 1)], n) < 0) continue;
        v.emplace_back(n.begin(), n.end());
    }
    return v;
}

// Counts the numbers of the group found in the draw: {1, 2, 3} against a draw holding 2, 3 and 50
// gives 2.
int Colpiti(const std::vector<int>& estratti, const std::vector<int>& gruppo) {
    int c = 0;
    for (int n : gruppo) c += std::count(estratti.begin(), estratti.end(), n) > 0 ? 1 : 0;
    return c;
}

TEST(FormazioniClassiche, GroupsOfEachKindAndTheSorteThatCanBeAsked) {
    const auto cabalistica = stats::GruppiFormazione(TipoFormazioneClassica::DecinaCabalistica);
    EXPECT_EQ(cabalistica[0], "90. 1. 2. 3. 4. 5. 6. 7. 8. 9");
    const auto controfigura = stats::GruppiFormazione(TipoFormazioneClassica::Controfigura);
    // Index 0 has no group here, yet the entry exists and is empty. Code that walks the groups has
    // to skip it, as the next test does.
    EXPECT_EQ(controfigura[0], "");
    EXPECT_EQ(controfigura[2], " 2.13.24.35.46.57.68.79.90");
    // The numbers go up by 11 while they stay within 90. Group 2 gets nine that way, but 80 + 11
    // is 91, so group 3 closes with 11 instead, and group 10 closes with 88 after 87.
    EXPECT_EQ(controfigura[3], " 3.14.25.36.47.58.69.80.11");
    EXPECT_EQ(controfigura[10], "10.21.32.43.54.65.76.87.88");
    EXPECT_EQ(stats::GruppiFormazione(TipoFormazioneClassica::Figura)[9], " 9.18.27.36.45.54.63.72.81.90");
    EXPECT_EQ(stats::GruppiFormazione(TipoFormazioneClassica::Cadenza)[0], "10.20.30.40.50.60.70.80.90");
    EXPECT_EQ(stats::GruppiFormazione(TipoFormazioneClassica::Radicali)[8], " 8.80.88.89");
    // Reading a group back must cope with the blank that pads numbers below ten.
    EXPECT_EQ(stats::NumeriDelGruppo("90. 1. 2"), (std::vector<int>{90, 1, 2}));
    EXPECT_TRUE(stats::SorteConsentita(TipoFormazioneClassica::DecinaNaturale, 10));
    EXPECT_FALSE(stats::SorteConsentita(TipoFormazioneClassica::CifraPura, 10));
    // A group can't be hit more times than it has numbers. The radicali of 8 are 8, 80, 88 and 89,
    // so sorte 4 can be asked and 5 can't.
    EXPECT_FALSE(stats::SorteConsentita(TipoFormazioneClassica::Radicali, 5));
    EXPECT_TRUE(stats::SorteConsentita(TipoFormazioneClassica::Radicali, 4));
    // This count is far beyond 32 bits, so the type that carries it has to be wider. Asking for
    // more numbers than there are, as 10 out of 9, gives 0.
    EXPECT_EQ(stats::MigliaiaPunti(stats::FormazioniPossibili(90, 10)), "5.720.645.481.903");
    EXPECT_EQ(stats::FormazioniPossibili(10, 8), 45);
    EXPECT_EQ(stats::FormazioniPossibili(9, 10), 0);
}

TEST(FormazioniClassiche, ExactHitsOfEachGroupMatchAPlainWalk) {
    const auto a = prova::ArchivioCasuale(300, "02/01/2018", 12);
    const auto g = DieciELotto(a);
    const auto estratti = Estratti(a, 40, 300);
    for (auto tipo : {TipoFormazioneClassica::DecinaNaturale, TipoFormazioneClassica::Radicali}) {
        for (const std::string& testo : stats::GruppiFormazione(tipo)) {
            if (testo.empty()) continue;
            const auto gruppo = stats::NumeriDelGruppo(testo);
            for (int sorte : {1, 2, 3}) {
                // conta is the position of the current draw and ultima that of the last hit, 0
                // before the first. With hits at 3 and 8 out of 10 draws the gaps are 2 and 4, so
                // storico is 4 and the current delay is 10 - 8 = 2.
                int conta = 0, ultima = 0, storico = 0, freq = 0;
                for (const auto& e : estratti) {
                    ++conta;
                    // The hits must be exactly sorte: a draw with three numbers of the group
                    // doesn't count for sorte 2. The formations of chosen numbers further down
                    // count sorte or more.
                    if (Colpiti(e, gruppo) != sorte) continue;
                    ++freq;
                    storico = std::max(storico, conta - ultima - 1);
                    ultima = conta;
                }
                const auto s = stats::StatisticaFormazione(g, 40, 300, gruppo, sorte);
                EXPECT_EQ(s.Ritardo, conta - ultima) << testo << " sorte " << sorte;
                EXPECT_EQ(s.Storico, storico) << testo << " sorte " << sorte;
                EXPECT_EQ(s.Frequenza, freq) << testo << " sorte " << sorte;
            }
        }
    }
    // A period that ends before it starts holds no draws, and the result is zeros, not an error.
    const auto vuoto = stats::StatisticaFormazione(g, 300, 40, {1, 2, 3}, 1);
    EXPECT_EQ(vuoto.Ritardo, 0);
    EXPECT_EQ(vuoto.Frequenza, 0);
}

// Every formation of k of the numbers, in lexicographic order, with its delay found by a
// plain walk over the draws (most recent first); those below the minimum are left out.
std::vector<std::pair<std::string, int>> FormazioniAttese(const std::vector<std::vector<int>>& estratti,
                                                          const std::vector<int>& numeri, int k, int sorte,
                                                          int minimo) {
    std::vector<std::pair<std::string, int>> attese;
    // The flags are indexed by the number itself, so 91 places are needed to reach 90; place 0
    // stays unused.
    std::vector<std::array<bool, 91>> presenti(estratti.size());
    for (std::size_t d = 0; d < estratti.size(); ++d)
        for (int n : estratti[d]) presenti[d][static_cast<std::size_t>(n)] = true;
    std::vector<int> idx(static_cast<std::size_t>(k));
    const int g = static_cast<int>(numeri.size());
    // Fills idx one level at a time with rising positions, so each combination comes up once. The
    // order is lexicographic only if numeri is sorted, which the callers see to. The type is
    // spelled out as std::function because the lambda calls itself.
    std::function<void(int, int)> scegli = [&](int da, int livello) {
        if (livello == k) {
            std::vector<int> f;
            for (int i : idx) f.push_back(numeri[static_cast<std::size_t>(i)]);
            // This starting value stays when no draw reaches the sorte, so a formation never hit
            // has the whole count as its delay. Otherwise the first hit from the most recent draw
            // gives it: a hit in the latest draw is a delay of 0.
            int rit = static_cast<int>(estratti.size());
            for (std::size_t d = 0; d < estratti.size(); ++d)
                if (std::count_if(f.begin(), f.end(),
                                  [&](int n) { return presenti[d][static_cast<std::size_t>(n)]; }) >= sorte) {
                    rit = static_cast<int>(d);
                    break;
                }
            if (rit >= minimo) {
                std::string t;
                // The text has to match Testo() to the character, with a blank before numbers
                // below ten, as in " 2. 5.11".
                for (int n : f) t += (t.empty() ? "" : ".") + std::string(n < 10 ? " " : "") + std::to_string(n);
                attese.emplace_back(t, rit);
            }
            return;
        }
        for (int i = da; i < g; ++i) {
            idx[static_cast<std::size_t>(livello)] = i;
            scegli(i + 1, livello + 1);
        }
    };
    scegli(0, 0);
    return attese;
}

TEST(FormazioniScelte, EveryFormationsDelayMatchesAPlainWalkOverTheCappedDraws) {
    struct Caso {
        unsigned seme;
        std::vector<int> numeri;
        int limite; // draws loaded
        int minimo;
    };
    // The caps of 130 and 250 cut the draws short, while 1000 is more than the archive holds and
    // loads them all.
    const std::vector<Caso> casi = {
        {7, {2, 5, 11, 17, 23, 30, 38, 44, 51, 60, 77, 89}, 130, 1},
        {7, {2, 5, 11, 17, 23, 30, 38, 44, 51, 60, 77, 89}, 1000, 1},
        {21, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 1000, 4},
        {58, {9, 18, 27, 36, 45, 54, 63, 72, 81, 90, 13, 31}, 250, 2},
    };
    for (const Caso& c : casi) {
        const auto a = prova::ArchivioCasuale(400, "02/01/2018", c.seme);
        const auto g = DieciELotto(a);
        // The archive has 400 draws but the search ends at 390, so a search that ran past its
        // period would give different delays.
        auto estratti = Estratti(a, 1, 390);
        std::reverse(estratti.begin(), estratti.end());
        // The cut comes after the reversal, so that the most recent draws are the ones kept. The
        // minimum stops resize from adding empty draws when the cap is above the count.
        estratti.resize(std::min<std::size_t>(estratti.size(), static_cast<std::size_t>(c.limite)));
        const stats::PresenzeFormazioni presenze(g, 1, 390, c.limite);
        EXPECT_EQ(presenze.Caricate(), static_cast<std::int32_t>(estratti.size()));
        auto numeri = c.numeri;
        // The last case lists 13 and 31 after 90. Unsorted numbers would change both the order and
        // the text of the expected formations.
        std::sort(numeri.begin(), numeri.end());
        const int n = static_cast<int>(numeri.size());
        for (int k : {10, 8, 7, 6})
            for (int sorte : {1, 3, 5, 7}) {
                const auto esito = stats::CercaFormazioniScelte(presenze, numeri, k, sorte, c.minimo);
                // The count covers all the formations looked at, including those left out for a
                // delay below the minimum: 12 numbers in sixes make 924.
                EXPECT_EQ(esito.Esaminate, stats::FormazioniPossibili(n, k));
                EXPECT_FALSE(esito.Interrotta);
                std::vector<std::pair<std::string, int>> avute;
                for (const auto& f : esito.Trovate) avute.emplace_back(f.Testo(), f.Ritardo);
                EXPECT_EQ(avute, FormazioniAttese(estratti, numeri, k, sorte, c.minimo))
                    << "seed " << c.seme << " cap " << c.limite << " K " << k << " sorte " << sorte;
            }
    }
}

TEST(FormazioniScelte, SevenAndSixLookBackOverMoreThanEightThousandDraws) {
    EXPECT_EQ(stats::LimiteEstrazioniFormazioni(10), 3000);
    EXPECT_EQ(stats::LimiteEstrazioniFormazioni(9), 4500);
    EXPECT_EQ(stats::LimiteEstrazioniFormazioni(8), 5500);
    EXPECT_EQ(stats::LimiteEstrazioniFormazioni(7), 10000);
    EXPECT_EQ(stats::LimiteEstrazioniFormazioni(6), 10000);
    const auto a = prova::ArchivioCasuale(8600, "02/01/1960", 11);
    auto estratti = Estratti(a, 1, 8600);
    // Draws that can't be derived drop out, so this makes sure enough are left to go past eight
    // thousand.
    ASSERT_GT(estratti.size(), 8000u);
    // From here on back() is the oldest draw, from which the eight numbers below are taken.
    std::reverse(estratti.begin(), estratti.end());
    const stats::PresenzeFormazioni presenze(DieciELotto(a), 1, 8600, stats::LimiteEstrazioniFormazioni(6));
    EXPECT_EQ(presenze.Caricate(), static_cast<std::int32_t>(estratti.size()));
    // Sixes of eight of the oldest draw's numbers: six of them together wait for the
    // oldest draws, seven never come.
    std::vector<int> vecchia(estratti.back().begin(), estratti.back().begin() + 8);
    std::sort(vecchia.begin(), vecchia.end());
    for (int sorte : {5, 6, 7}) {
        const auto esito = stats::CercaFormazioniScelte(presenze, vecchia, 6, sorte, 1);
        std::vector<std::pair<std::string, int>> avute;
        for (const auto& f : esito.Trovate) avute.emplace_back(f.Testo(), f.Ritardo);
        const auto attese = FormazioniAttese(estratti, vecchia, 6, sorte, 1);
        EXPECT_EQ(avute, attese) << "sorte " << sorte;
        if (sorte == 7) {
            // Guards the front() below, which must not be called on an empty vector.
            ASSERT_FALSE(attese.empty());
            EXPECT_EQ(attese.front().second, static_cast<int>(estratti.size())) << "never reached: every draw loaded";
        }
    }
}

TEST(FormazioniScelte, StopsAtTheTenThousandthFormationWhenAsked) {
    const auto a = prova::ArchivioCasuale(100, "02/01/2018", 3);
    const stats::PresenzeFormazioni presenze(DieciELotto(a), 1, 100, 3000);
    std::vector<int> numeri;
    for (int n = 1; n <= 20; ++n) numeri.push_back(n);
    int chiamate = 0;
    // The callback is asked once every 10,000 formations, and returning false ends the search. It
    // agrees at the first call and refuses at the second, so 20,000 of the 184,756 tens of twenty
    // numbers are examined.
    const auto esito = stats::CercaFormazioniScelte(presenze, numeri, 10, 10, 1, [&](double esaminate, const auto&) {
        ++chiamate;
        EXPECT_EQ(esaminate, 10000.0 * chiamate);
        return chiamate < 2;
    });
    EXPECT_TRUE(esito.Interrotta);
    EXPECT_EQ(esito.Esaminate, 20000);
    EXPECT_EQ(esito.Trovate.size(), 20000u) << "no draw can hit ten of them: every delay is the whole count";
}

} // namespace

// The Lotto win check against one draw: the worked examples and a table of hit patterns.
#include "ArchiviProva.h"

#include "bets/wagers/VerificaVincite.h"

using bets::GiocataLotto;
using bets::Importo;
using bets::RigaVincita;

namespace {

Importo E(double euro) { return Importo::Da(euro); }

GiocataLotto Giocata(std::vector<int> numeri, std::vector<int> ruote, std::vector<std::pair<int, double>> poste) {
    GiocataLotto g;
    g.Numeri = std::move(numeri);
    for (int w : ruote) g.Ruote[static_cast<std::size_t>(w)] = true;
    for (auto [slot, euro] : poste) g.Importi[static_cast<std::size_t>(slot)] = E(euro);
    return g;
}

bets::TabellaPremiLotto Premi(std::vector<std::tuple<int, int, double>> voci, double tasse = 6, double franchigia = 500) {
    bets::TabellaPremiLotto t;
    for (auto [n, k, v] : voci) t.Premi[static_cast<std::size_t>(n)][static_cast<std::size_t>(k)] = v;
    t.AliquotaTasse = tasse;
    t.Franchigia = franchigia;
    return t;
}

// "ruota importo descrizione" per row, "T" marking a total and "!" a note.
std::vector<std::string> Righe(const bets::EsitoVerifica& e) {
    std::vector<std::string> out;
    for (const RigaVincita& r : e.Righe)
        out.push_back(std::to_string(r.Giocata) + (r.Totale ? " T " : r.Nota ? " ! " : " " + std::to_string(r.Ruota) + " ") +
                      std::to_string(r.Vincita.Unita()) + " " + r.Descrizione);
    return out;
}

const common::RecordEstrazione Vuota = prova::Estrazione("02/01/2024");

} // namespace

TEST(VerificaVincite, AmboOnTwoWheelsSplitsTheStake) {
    // Bari holds 10 and 20, Napoli all three.
    auto draw = prova::Estrazione("02/01/2024", {{10, 20, 1, 2, 3}, {}, {}, {}, {}, {30, 4, 20, 5, 10}});
    GiocataLotto g = Giocata({10, 20, 30}, {1, 6}, {{2, 2.0}});
    auto e = bets::VerificaGiocate(std::span(&g, 1), draw, Premi({{3, 2, 83.33}}));
    EXPECT_EQ(Righe(e), (std::vector<std::string>{"1 1 833300 1 Ambi", "1 6 2499900 3 Ambi",
                                                  "1 T 3333200 Totale NETTO bolletta 1"}));
    EXPECT_EQ(e.Totale, E(333.32));
}

TEST(VerificaVincite, TaxIsTakenAboveTheFranchiseOnly) {
    EXPECT_EQ(bets::NettoTasse(E(1200), 6, 500), E(1158));
    EXPECT_EQ(bets::NettoTasse(E(500), 6, 500), E(500));
    EXPECT_EQ(bets::NettoTasse(E(400), 6, 500), E(400));
}

TEST(VerificaVincite, EstrattoDeterminatoPaysOncePerPositionHit) {
    // 10 in the staked first place and 30 in the fourth: the other hit adds no factor.
    auto draw = prova::Estrazione("02/01/2024", {{10, 1, 2, 30, 3}});
    GiocataLotto g = Giocata({10, 20, 30}, {1}, {{6, 1.0}});
    auto premi = Premi({{3, 6, 18.33}});
    auto e = bets::VerificaGiocate(std::span(&g, 1), draw, premi);
    EXPECT_EQ(Righe(e), (std::vector<std::string>{"1 1 183300 Estratto det. in  1 pos.", "1 T 183300 Totale NETTO bolletta 1"}));
    // 10 drawn in the second place: nothing for the first.
    auto altrove = prova::Estrazione("02/01/2024", {{1, 10, 2, 30, 3}});
    EXPECT_TRUE(bets::VerificaGiocate(std::span(&g, 1), altrove, premi).Righe.empty());
}

TEST(VerificaVincite, AmbettoExamples) {
    struct Caso {
        std::vector<int> numeri;
        prova::Ruota bari;
        std::int64_t unita; // 0: no Ambetto row
        std::string descrizione;
    };
    const std::vector<Caso> casi{
        {{10, 20}, {10, 21, 1, 2, 3}, 500000, "1 Ambetti"},    // q = 4
        {{10, 11}, {9, 11, 1, 2, 3}, 1000000, "1 Ambetti"},    // q = 2
        {{10, 12, 20}, {11, 20, 1, 2, 3}, 333333, "2 Ambetti"}, // q = 12, 11-20 twice
        {{1, 90}, {89, 1, 5, 6, 7}, 1000000, "1 Ambetti"},     // the 90-cycle wraps: q = 2
        {{1, 90}, {2, 90, 5, 6, 7}, 1000000, "1 Ambetti"},
        {{10}, {9, 10, 11, 2, 3}, 0, ""},                      // one number: no pairs
        {{10, 20}, {10, 20, 1, 2, 3}, 0, ""},                  // the numbers themselves are no ambetto
    };
    for (const Caso& c : casi) {
        GiocataLotto g = Giocata(c.numeri, {1}, {{11, 1.0}});
        auto e = bets::VerificaGiocate(std::span(&g, 1), prova::Estrazione("02/01/2024", {c.bari}), Premi({{2, 7, 50.0}}));
        if (c.unita == 0) {
            EXPECT_TRUE(e.Righe.empty()) << c.numeri.size();
            continue;
        }
        ASSERT_EQ(e.Righe.size(), 2u) << c.descrizione;
        EXPECT_EQ(e.Righe[0].Vincita.Unita(), c.unita) << c.descrizione;
        EXPECT_EQ(e.Righe[0].Descrizione, c.descrizione);
    }
}

TEST(VerificaVincite, HitPatternsPerSorte) {
    // Five numbers, 1 euro on each of Estratto to Cinquina; prize 1 per combination so the
    // win in euro is the count of winning combinations.
    auto premi = Premi({{5, 1, 1}, {5, 2, 1}, {5, 3, 1}, {5, 4, 1}, {5, 5, 1}}, 0, 0);
    GiocataLotto g = Giocata({1, 2, 3, 4, 5}, {1}, {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}});
    struct Caso {
        prova::Ruota bari;
        std::vector<std::string> descrizioni;
    };
    const std::vector<Caso> casi{
        {{1, 80, 81, 82, 83}, {"1 Estratti semplici"}},
        {{1, 2, 81, 82, 83}, {"2 Estratti semplici", "1 Ambi"}},
        {{1, 2, 3, 82, 83}, {"3 Estratti semplici", "3 Ambi", "1 Terni"}},
        {{4, 2, 3, 1, 83}, {"4 Estratti semplici", "6 Ambi", "4 Terni", "1 Quaterne"}},
        {{5, 4, 3, 2, 1}, {"5 Estratti semplici", "10 Ambi", "10 Terni", "5 Quaterne", "1 Cinquine"}},
        {{80, 81, 82, 83, 84}, {}},
    };
    for (const Caso& c : casi) {
        auto e = bets::VerificaGiocate(std::span(&g, 1), prova::Estrazione("02/01/2024", {c.bari}), premi);
        std::vector<std::string> descr;
        for (const auto& r : e.Righe)
            if (!r.Totale) descr.push_back(r.Descrizione);
        EXPECT_EQ(descr, c.descrizioni);
    }
}

TEST(VerificaVincite, EstrattoOnTwoWheelsAndZeroOrSmallPrizes) {
    auto draw = prova::Estrazione("02/01/2024", {{7, 1, 2, 3, 4}});
    GiocataLotto g = Giocata({7}, {1, 2}, {{1, 1.0}});
    EXPECT_EQ(Righe(bets::VerificaGiocate(std::span(&g, 1), draw, Premi({{1, 1, 11.24}}))),
              (std::vector<std::string>{"1 1 56200 1 Estratti semplici", "1 T 56200 Totale NETTO bolletta 1"}));
    // A prize that reads 0 still gives its row, and no total.
    EXPECT_EQ(Righe(bets::VerificaGiocate(std::span(&g, 1), draw, Premi({}))),
              (std::vector<std::string>{"1 1 0 1 Estratti semplici"}));
    // Prizes below 1 are used as stored; more than two decimals are cut to two.
    EXPECT_DOUBLE_EQ(bets::PremioVerifica("0.50      "), 0.50);
    EXPECT_DOUBLE_EQ(bets::PremioVerifica("83.333"), 83.33);
    EXPECT_DOUBLE_EQ(bets::PremioVerifica("--"), 0.0);
    EXPECT_DOUBLE_EQ(bets::ValoreTassa(" 12,5 "), 12.5);
}

TEST(VerificaVincite, ABetWithoutWheelsIsSkippedAndTheOthersCount) {
    auto draw = prova::Estrazione("02/01/2024", {{7, 1, 2, 3, 4}});
    std::vector<GiocataLotto> giocate{Giocata({7}, {1}, {{1, 1.0}}), Giocata({7}, {}, {{1, 1.0}}),
                                      Giocata({7}, {1}, {{1, 2.0}})};
    auto e = bets::VerificaGiocate(giocate, draw, Premi({{1, 1, 10.0}}));
    EXPECT_EQ(Righe(e), (std::vector<std::string>{"1 1 100000 1 Estratti semplici", "1 T 100000 Totale NETTO bolletta 1",
                                                  "2 ! 0 Nessuna ruota giocata: bolletta non verificata",
                                                  "3 1 200000 1 Estratti semplici", "3 T 200000 Totale NETTO bolletta 3"}));
    EXPECT_EQ(e.Totale, E(30));
    // The Nazionale wheel of a draw without it never hits.
    GiocataLotto nz = Giocata({7}, {11}, {{1, 1.0}});
    EXPECT_TRUE(bets::VerificaGiocate(std::span(&nz, 1), Vuota, Premi({{1, 1, 10.0}})).Righe.empty());
}

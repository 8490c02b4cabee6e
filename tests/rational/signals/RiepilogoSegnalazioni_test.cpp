// The summary of signals of the Lumira tabulato: its rows on hand-made tables against the
// worked examples and edge cases, against a literal walk of its loops on random tables, and its
// text-file lines.
#include "rational/signals/RiepilogoSegnalazioni.h"
#include "rational/signals/StampaRiepilogoSegnalazioni.h"
#include "ui/Printer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <tuple>

namespace {

using namespace rational::segnali;

using Tabella = std::vector<std::int32_t>;

Tabella Fatta(std::vector<std::tuple<int, int, int>> celle) {
    Tabella t(91 * 91, 0);
    for (auto [n, x, c] : celle) t[static_cast<std::size_t>(n * 91 + x)] = c;
    return t;
}

const RigaSegnalati Sep{" ", " ", " "};

TEST(RiepilogoSegnalazioni, WorkedExamplesAndEdgeCases) {
    struct Caso {
        const char* nome;
        Tabella tabella;
        std::array<int, 5> estratti;
        int soglia;
        std::vector<RigaSegnalati> attese;
    };
    const Caso casi[] = {
        // 5 signals 20 and 65 at 80 and 3 at 91: its rows, then the "Tutti" rows, each followed
        // by a separator.
        {"example",
         Fatta({{5, 20, 8}, {5, 65, 8}, {5, 3, 10}, {5, 4, 7}}),
         {5, 0, 0, 0, 0},
         80,
         {{"5", "80", "20 65 "}, {"5", "91", " 3 "}, Sep, {"Tutti", "80", "20 65 "}, Sep, {"Tutti", "91", " 3 "}, Sep}},
        // The best at 70 under a threshold of 80: nothing.
        {"below", Fatta({{5, 20, 7}}), {5, 6, 7, 8, 9}, 80, {}},
        // 40 reads 121 and is summarised at 120 with 39 (120 itself).
        {"ceiling",
         Fatta({{7, 1, 40}, {7, 2, 39}, {7, 3, 38}}),
         {7, 0, 0, 0, 0},
         99,
         {{"7", "119", " 3 "},
          {"7", "120", " 1  2 "},
          Sep,
          {"Tutti", "119", " 3 "},
          Sep,
          {"Tutti", "120", " 1  2 "},
          Sep}},
        // Two drawn numbers signalling 45 at 91: "45(2) " in the "Tutti" row; the positions without
        // rows between them add no second separator; a missing number (0) gives nothing.
        {"shared",
         Fatta({{11, 45, 10}, {12, 45, 10}, {12, 46, 10}}),
         {11, 0, 13, 12, 0},
         91,
         {{"11", "91", "45 "}, Sep, {"12", "91", "45 46 "}, Sep, {"Tutti", "91", "45(2) 46 "}, Sep}},
    };
    for (const Caso& c : casi) EXPECT_EQ(RigheRiepilogo(c.tabella, c.estratti, c.soglia), c.attese) << c.nome;
}

TEST(RiepilogoSegnalazioni, ThresholdOfEachListItem) {
    const std::pair<int, int> casi[] = {{0, 10}, {6, 70}, {7, 80}, {8, 90}, {9, 91}, {12, 94}, {17, 99}};
    for (auto [indice, soglia] : casi) EXPECT_EQ(SogliaRiepilogo(indice), soglia) << indice;
}

// The loops of the summary as written, on random tables: five positions, percentages T..120,
// a separator flag that every added row clears.
std::vector<RigaSegnalati> Letterale(const Tabella& t, const std::array<int, 5>& n, int soglia) {
    auto perc = [&](int p, int x) {
        const int c = n[static_cast<std::size_t>(p)] == 0
                          ? 0
                          : t[static_cast<std::size_t>(n[static_cast<std::size_t>(p)] * 91 + x)];
        const int v = c == 0 ? 0 : c <= 9 ? 10 * c : c + 81;
        return v > 120 ? 120 : v;
    };
    auto d2 = [](int x) { return (x < 10 ? " " : "") + std::to_string(x); };
    std::vector<RigaSegnalati> r;
    bool flag = false;
    for (int p = 0; p < 5; ++p) {
        for (int v = soglia; v <= 120; ++v) {
            std::string s;
            for (int x = 1; x <= 90; ++x)
                if (perc(p, x) == v) s += d2(x) + " ";
            if (!s.empty()) {
                r.push_back({std::to_string(n[static_cast<std::size_t>(p)]), std::to_string(v), s});
                flag = false;
            }
        }
        if (!r.empty() && !flag) {
            r.push_back(Sep);
            flag = true;
        }
    }
    for (int v = soglia; v <= 120; ++v) {
        bool almeno = false;
        std::string s;
        for (int x = 1; x <= 90; ++x) {
            int k = 0;
            for (int p = 0; p < 5; ++p)
                if (perc(p, x) == v) ++k;
            almeno = almeno || k > 0;
            if (k >= 2) s += d2(x) + "(" + std::to_string(k) + ") ";
            if (k == 1) s += d2(x) + " ";
        }
        if (almeno) {
            r.push_back({"Tutti", std::to_string(v), s});
            flag = false;
        }
        if (!r.empty() && !flag) {
            r.push_back(Sep);
            flag = true;
        }
    }
    return r;
}

TEST(RiepilogoSegnalazioni, AgreesWithTheLiteralLoopsOnRandomTables) {
    std::mt19937 rng(48103);
    std::uniform_int_distribution<int> conta(0, 45), numero(0, 90), indice(0, 17);
    for (int prova = 0; prova < 200; ++prova) {
        Tabella t(91 * 91, 0);
        for (int n = 1; n <= 90; ++n)
            for (int x = 1; x <= 90; ++x)
                if (rng() % 9 == 0) t[static_cast<std::size_t>(n * 91 + x)] = conta(rng) % (prova % 3 ? 12 : 46);
        std::array<int, 5> e{};
        for (int& x : e) x = numero(rng) % (prova % 4 ? 91 : 20);
        const int soglia = SogliaRiepilogo(indice(rng));
        ASSERT_EQ(RigheRiepilogo(t, e, soglia), Letterale(t, e, soglia)) << prova;
    }
}

TEST(RiepilogoSegnalazioni, TextFileLinesAndNames) {
    const std::string titolo = TitoloRiepilogo("dei numeri estratti il 12/03/2024 su ", "BA", "80");
    EXPECT_EQ(titolo, "Riepilogo segnalazioni dei numeri estratti il 12/03/2024 su BA - Perc. minima: 80%");
    EXPECT_EQ(NomeFileRiepilogo("80", "BA"), "Riepilogo_segnalati_al_80_su_BA");
    std::string lunghi;
    for (int x = 1; x <= 40; ++x) lunghi += (x < 10 ? " " : "") + std::to_string(x) + " ";
    const auto righe = RigheFileRiepilogo(titolo, {{"5", "80", "20 65 "}, Sep, {"Tutti", "91", lunghi}});
    ASSERT_EQ(righe.size(), 8u);
    const std::string dieci(10, ' ');
    EXPECT_EQ(std::vector<std::string>(righe.begin(), righe.begin() + 5),
              (std::vector<std::string>{dieci, titolo, dieci, " Numero  Perc.  Segnalati", dieci}));
    EXPECT_EQ(righe[5], "  5       80     20 65 " + std::string(100 - 23, ' '));
    EXPECT_EQ(righe[6], std::string(100, ' '));
    EXPECT_EQ(righe[7].size(), 100u);
    EXPECT_EQ(righe[7].substr(0, 20), "  Tutti   91      1 ");
    EXPECT_EQ(righe[7].substr(17), lunghi.substr(0, 83));
    EXPECT_EQ(RigheFileRiepilogo(titolo, {}).size(), 5u);
}

} // namespace

// The printed summary runs on over the sheets without a heading; a row whose signalled numbers
// take several lines is not split between two sheets.
TEST(RiepilogoSegnalazioni, APrintedRowOfSeveralLinesStaysOnOneSheet) {
    struct Raccolta : ui::PrintSink {
        std::vector<ui::PrintDocument> documenti;
        void Print(const ui::PrintDocument& d) override { documenti.push_back(d); }
    } raccolta;
    ui::Printer p;
    p.SetSink(&raccolta);
    std::string tutti;
    for (int n = 1; n <= 90; ++n) tutti += (n < 10 ? " " : "") + std::to_string(n) + " ";
    // Five heading lines and 61 rows leave two lines of the sheet for the four of the last row.
    std::vector<RigaSegnalati> righe(61, RigaSegnalati{"5", "80", "20 65 "});
    righe.push_back({"Tutti", "10", tutti});
    StampaRiepilogo(p, "Riepilogo segnalazioni", righe);
    p.EndDoc();
    ASSERT_EQ(raccolta.documenti.size(), 1u);
    const auto& pagine = raccolta.documenti[0].Pages;
    ASSERT_EQ(pagine.size(), 2u);
    auto testi = [&](std::size_t pagina) {
        std::vector<std::string> t;
        for (const auto& op : pagine[pagina].Ops)
            if (const auto* testo = std::get_if<ui::TextOp>(&op)) t.push_back(testo->Text);
        return t;
    };
    const auto prima = testi(0), seconda = testi(1);
    EXPECT_EQ(std::count(prima.begin(), prima.end(), "20 65 "), 61);
    ASSERT_EQ(seconda.size(), 6u) << "the number, its percentage and four lines of numbers";
    EXPECT_EQ(seconda[0], "Tutti");
    std::string stampati;
    for (std::size_t i = 2; i < seconda.size(); ++i) stampati += seconda[i] + " ";
    EXPECT_EQ(stampati.find(" 1  2  3"), 0u);
    EXPECT_NE(stampati.find("88 89 90"), std::string::npos);
}

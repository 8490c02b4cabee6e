// The Lotto book of the 90 numbers by decina on a set of wheels: its counts, comparison and ambi
// against a literal walk of the decina passes, draw by draw, on small random archives of three
// wheels.
#include "LibroProva.h"
#include "common/Lotto.h"

#include <map>
#include <random>
#include <tuple>

namespace decineruote {

using namespace rational::libri;

using Archivio = libroprova::ArchivioRuote<3>;

TEST(DecineRuoteCasuale, CountsComparisonAndAmbiAgreeWithTheLiteralPasses) {
    std::mt19937 rng(45110);
    for (int prova = 0; prova < 8; ++prova) {
        const auto a = libroprova::CasualeRuote<3>(rng, 40, 6, prova % 2 ? 90 : 30);
        for (const std::vector<int>& ruote : {std::vector<int>{2}, std::vector<int>{1, 3}, std::vector<int>{1, 2, 3}}) {
            const SorgenteLibro s(libroprova::TabellaRuote<3>(a), ruote, FamigliaLibro::Decine);
            for (std::int32_t fine : {1, 7, 40}) {
                ParametriLibro p;
                p.Fine = fine;
                p.Volte = prova % 5 == 0 ? 0 : 1 + prova % 4;
                p.LimiteColpi = prova % 4;
                p.Differenza = prova % 3;
                const Libro l = CalcolaLibro(s, p);
                const auto atteso = libroprova::PassiDecine(a, ruote, fine, p.Volte, p.LimiteColpi, p.Differenza);
                ASSERT_EQ(l.Primi, atteso.Primi) << prova << " end " << fine;
                ASSERT_EQ(l.Confronto, atteso.Confronto) << prova << " end " << fine;
                std::map<std::tuple<int, int, int>, std::int32_t> ambi;
                for (int n = 1; n <= 90; ++n)
                    for (const auto& am : l.Ambi[static_cast<std::size_t>(n)]) ambi[{n, am.A, am.B}] = am.Volte;
                ASSERT_EQ(ambi, atteso.Ambi) << prova << " end " << fine;
                ASSERT_EQ(l.MassimoAmbo, atteso.Massimo) << prova << " end " << fine;
            }
        }
    }
}

// A number drawn on two wheels of the set is two outings' worth, and a member drawn on two of
// them is credited twice; without a comparison the table stays empty.
TEST(DecineRuoteCasi, TwoWheelsOfTheSetCountTwice) {
    Archivio a(4);
    a[0] = {{{5, 0, 0, 0, 0}, {5, 0, 0, 0, 0}, {}}};
    a[1] = {{{12, 0, 0, 0, 0}, {12, 0, 0, 0, 0}, {}}};
    a[2] = {{{5, 0, 0, 0, 0}, {}, {}}};
    a[3] = {{{1, 2, 0, 0, 0}, {}, {}}};
    const SorgenteLibro s(libroprova::TabellaRuote<3>(a), std::vector<int>{1, 2}, FamigliaLibro::Decine);
    ParametriLibro p;
    p.Fine = 4;
    p.Volte = 2;
    p.Differenza = 0;
    const Libro l = CalcolaLibro(s, p);
    // Draw 3's outing (one position) counts 1 of N = 2; draw 1's (two positions) completes it.
    EXPECT_EQ(l.Conteggio(5, 12), 2);
    EXPECT_EQ(l.Conteggio(5, 1), 1);
    EXPECT_EQ(l.Conteggio(5, 2), 1);
    EXPECT_EQ(l.Confrontato(5, 12), 2);
    p.Differenza = -1;
    EXPECT_TRUE(CalcolaLibro(s, p).Confronto.empty());
}

} // namespace decineruote

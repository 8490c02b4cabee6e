// The Terminator search: the weight totals of the 90 numbers, the double-figure rule, and the
// drawn formations and formulas against a brute-force walk over small random archives.
#include "ArchiviProva.h"

#include "forecast/isotopy/Terminator.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace forecast::isotopy {
namespace {

// Takes the figure from the tested module's own text form, so the brute-force walk shares the
// figure rule with the search and is independent only in how it walks the draws.
int Fig(int n) { return std::stoi(FiguraTesto(n)); }

TEST(TerminatorCalcolo, DoubleFigures) {
    struct Caso {
        // A three-number formation leaves the fourth figure at 0.
        int f[4];
        bool doppie;
    };
    // Only a repeated 6, 7, 8 or 9 makes a double figure: 5-5-5 repeats and is still false, while
    // 6-7-8-9 has high figures but no repeat. The equal figures need not be adjacent, as 9-1-9
    // shows.
    for (const Caso& c : {Caso{{6, 6, 1, 0}, true}, Caso{{6, 7, 8, 9}, false}, Caso{{9, 1, 9, 0}, true},
                          Caso{{5, 5, 5, 0}, false}, Caso{{1, 8, 2, 8}, true}})
        EXPECT_EQ(HaDoppieFigure(c.f[0], c.f[1], c.f[2], c.f[3]), c.doppie) << c.f[0] << c.f[1] << c.f[2] << c.f[3];
    EXPECT_EQ(TestoFormazione({61, 5, 23}), "05-23-61");
    // Numbers are reduced first and sorted afterwards: 61, 5, 23, 80 give 7, 5, 5, 8 and so
    // 5-5-7-8.
    EXPECT_EQ(TestoFormula({61, 5, 23, 80}), "5-5-7-8");
}

TEST(TerminatorCalcolo, WeightTotalsWithoutFilters) {
    // Bari never shows the weight number, so no formation is drawn: the totals stand alone.
    const std::vector<common::RecordEstrazione> a{prova::Estrazione("05/01/2021", {{1, 2, 3, 4, 5}})};
    // Each figure belongs to ten of the 90 numbers, so the totals can be worked by hand. Weight 23
    // with three numbers is 9-9-5, 9-7-7 and 8-8-7 at 45 * 10 = 450 each, plus 9-8-6 at 1000: 2350
    // in all. Weights from 29 up here use four numbers.
    for (const auto& [peso, totale] : std::vector<std::pair<int, std::int32_t>>{
             {23, 2350}, {24, 1570}, {25, 900}, {29, 45100}, {30, 31150}, {31, 20400}, {32, 12435}}) {
        ParametriTerminator p;
        p.Peso = peso;
        p.Periodo.Fine = 1;
        const RisultatoTerminator r = CalcolaTerminator(a, p);
        EXPECT_EQ(r.TotalePeso, totale) << peso;
        EXPECT_EQ(r.Candidati, totale) << peso;
        // Weight 29 is turned away for its number of quaterne, yet its totals and its cases line
        // are filled in like the others.
        EXPECT_EQ(r.Esito, peso == 29 ? EsitoTerminator::TroppeQuaterne : EsitoTerminator::NessunaFormazione) << peso;
        EXPECT_EQ(r.Casi, "Sortite del " + std::string(" ") + std::to_string(peso) +
                              " nel periodo considerato :  0 su 1 estrazioni");
        // On screen a count of 1 takes the singular.
        EXPECT_EQ(r.CasiMostrati, "Sortite del " + std::string(" ") + std::to_string(peso) +
                                      " nel periodo considerato :  0 su 1 estrazione");
    }
    ParametriTerminator p;
    p.Peso = 29;
    p.Periodo.Fine = 1;
    EXPECT_EQ(CalcolaTerminator(a, p).Isolate, "Isolate : 45100 su 45100  di peso 29   (100,0 %)");
}

TEST(TerminatorCalcolo, RefusalsAndStop) {
    const std::vector<common::RecordEstrazione> a{prova::Estrazione("05/01/2021", {{1, 2, 3, 4, 5}})};
    ParametriTerminator p;
    p.Periodo.Fine = 1;
    // Two equal capogioco are refused only when they are set: 0 stands for none, and the other
    // tests run with both left alone.
    p.Capogioco1 = p.Capogioco2 = 7;
    EXPECT_EQ(CalcolaTerminator(a, p).Esito, EsitoTerminator::CapogiocoUguali);
    p.Capogioco2 = 0;
    p.Periodo.Inizio = 2;
    EXPECT_EQ(CalcolaTerminator(a, p).Esito, EsitoTerminator::FineMinoreInizio);
    p.Periodo.Inizio = 1;
    AvanzamentoTerminator av;
    // Stopping at the first check leaves the scan unfinished and the cases line empty, so a
    // partial count is never shown as a result.
    av.Ferma = [] { return true; };
    const RisultatoTerminator r = CalcolaTerminator(a, p, av);
    EXPECT_EQ(r.Esito, EsitoTerminator::Interrotto);
    EXPECT_FALSE(r.ScansioneFinita);
    EXPECT_TRUE(r.Casi.empty());
}

// What the search finds, walked by brute force: each formation with its drawn dates, each
// formula with its matches, on the draws after every outing of the weight number.
struct Attesa {
    // Dates are kept in a set, so a draw that falls in the windows of two cases counts once for
    // its formation.
    std::map<std::string, std::set<std::string>> Formazioni;
    // Matches are plain counts here: the same draw reached from two cases adds to its formula
    // twice.
    std::map<std::string, int> Formule;
};

Attesa ForzaBruta(const std::vector<common::RecordEstrazione>& a, const ParametriTerminator& p) {
    Attesa att;
    // Three figures reach 27 at most; the walk uses three numbers up to weight 25 and four above
    // it.
    const int m = p.Peso <= 25 ? 3 : 4;
    // Wheels are numbered from 1 and stored from 0. A value of 0 means the number is missing.
    const auto num = [&](std::size_t d, int q) { return static_cast<int>(a[d].Ruote[p.Ruota - 1][q]); };
    for (std::size_t i = static_cast<std::size_t>(p.Periodo.Inizio - 1); i < static_cast<std::size_t>(p.Periodo.Fine);
         ++i) {
        bool c = false, vuota = false;
        for (int q = 0; q < 5; ++q) {
            c = c || num(i, q) == p.Peso;
            vuota = vuota || num(i, q) == 0;
        }
        // A draw with any number missing is no case, even when the weight number is among those
        // present.
        if (!c || vuota) continue;
        // The window covers the next Colpi draws and is cut at the end of the archive, not at the
        // end of the period, so a case in the period's last draw can still read later draws.
        for (std::size_t f = i + 1; f <= i + static_cast<std::size_t>(p.Colpi) && f < a.size(); ++f) {
            bool mancante = false;
            for (int q = 0; q < 5; ++q) mancante = mancante || num(f, q) == 0;
            // A draw with a gap closes the window for this case; the draws after it are not read.
            if (mancante) break;
            // Each bit stands for one of the five positions in the draw, so the masks with m bits
            // set are its combinations: 10 of three numbers or 5 of four.
            for (int mask = 0; mask < 32; ++mask) {
                if (__builtin_popcount(static_cast<unsigned>(mask)) != m) continue;
                std::vector<int> n;
                int somma = 0;
                for (int q = 0; q < 5; ++q)
                    if (mask & (1 << q)) {
                        n.push_back(num(f, q));
                        somma += Fig(num(f, q));
                    }
                if (somma != p.Peso) continue;
                // Counted ahead of the capogioco test, so the formula counts cover all drawn
                // formations of the weight whatever capogioco is set.
                ++att.Formule[TestoFormula(n)];
                if (p.Capogioco1 && std::find(n.begin(), n.end(), p.Capogioco1) == n.end()) continue;
                att.Formazioni[TestoFormazione(n)].insert(std::string(a[f].Data, 8));
            }
        }
    }
    return att;
}

TEST(TerminatorCalcolo, DrawnFormationsMatchABruteForceWalk) {
    for (const unsigned seme : {3u, 11u}) {
        const auto a = prova::ArchivioCasuale(300, "02/01/2020", seme);
        // One weight of three numbers and one of four, so both formation sizes are walked.
        for (const int peso : {24, 31}) {
            ParametriTerminator p;
            p.Peso = peso;
            p.Colpi = 12;
            p.Ruota = 3;
            p.Periodo.Fine = 300;
            const Attesa att = ForzaBruta(a, p);
            const RisultatoTerminator r = CalcolaTerminator(a, p);
            ASSERT_EQ(r.Esito, EsitoTerminator::Completo) << seme << " " << peso;
            std::set<std::string> attese;
            for (const auto& [formazione, date] : att.Formazioni)
                attese.insert("(" + std::to_string(date.size()) + ")  " + formazione);
            // Compared as sets because the map is ordered by formation while the list is ordered
            // by its text, which begins with the count. The order is checked on its own below.
            EXPECT_EQ(std::set<std::string>(r.Sortite.begin(), r.Sortite.end()), attese) << seme << " " << peso;
            EXPECT_TRUE(std::is_sorted(r.Sortite.begin(), r.Sortite.end()));
            EXPECT_EQ(r.TotaleSortite, "Sortite : " + std::to_string(att.Formazioni.size()));
            // Drawn and never drawn formations must split the weight's total between them, with
            // none lost and none in both.
            EXPECT_EQ(r.Vergini.size() + att.Formazioni.size(), static_cast<std::size_t>(r.TotalePeso));
            for (const std::string& v : r.Vergini) EXPECT_EQ(att.Formazioni.count(v), 0u) << v;

            // The formula switch keeps the formula with most matches (ties: the last as text).
            std::string migliore;
            int piu = -1;
            // The map runs in text order and >= lets a later formula replace an equal one: with
            // counts 7, 9, 9 the third is kept.
            for (const auto& [formula, quante] : att.Formule)
                if (quante >= piu) {
                    piu = quante;
                    migliore = formula;
                }
            p.Formula = true;
            const RisultatoTerminator rf = CalcolaTerminator(a, p);
            EXPECT_EQ(rf.FormulaFrequente, migliore) << seme << " " << peso;
            for (const std::string& s : rf.Sortite) {
                std::vector<int> n;
                const std::string f = s.substr(s.find(")  ") + 3);
                // Numbers are two digits and a dash, so they start at 0, 3, 6 and so on:
                // "06-09-18" gives 6, 9, 18.
                for (std::size_t k = 0; k < f.size(); k += 3) n.push_back(std::stoi(f.substr(k, 2)));
                EXPECT_EQ(TestoFormula(n), migliore) << s;
            }

            // A capogioco keeps the formations that hold it, drawn and never drawn alike.
            p.Formula = false;
            p.Capogioco1 = 45;
            const Attesa attCapo = ForzaBruta(a, p);
            const RisultatoTerminator rc = CalcolaTerminator(a, p);
            EXPECT_EQ(rc.Sortite.size(), attCapo.Formazioni.size());
            // Two-digit groups parted by dashes mean that "45" can match only a whole number,
            // never the end of one and the start of the next.
            for (const std::string& v : rc.Vergini) EXPECT_NE(v.find("45"), std::string::npos) << v;
        }
    }
}

TEST(TerminatorCalcolo, SameDrawReachedFromTwoCasesCountsOnce) {
    // 24 comes out in draws 1 and 2; draw 3 holds 9-6-9 (figures 9+6+9 = 24) inside both windows.
    const std::vector<common::RecordEstrazione> a{prova::Estrazione("05/01/2021", {{24, 1, 2, 3, 4}}),
                                                  prova::Estrazione("07/01/2021", {{24, 10, 20, 30, 40}}),
                                                  prova::Estrazione("09/01/2021", {{9, 6, 18, 31, 50}})};
    ParametriTerminator p;
    p.Peso = 24;
    // Draw 1 reads draws 2 and 3, and draw 2 reads draw 3 alone because the archive ends there.
    // Draw 3 is thus met twice, but its formation must show (1).
    p.Colpi = 2;
    p.Periodo.Fine = 3;
    const RisultatoTerminator r = CalcolaTerminator(a, p);
    ASSERT_FALSE(r.Sortite.empty());
    EXPECT_EQ(r.Sortite.front(), "(1)  06-09-18");
    EXPECT_EQ(r.Casi, "Sortite del  24 nel periodo considerato :  2 su 3 estrazioni");
}

} // namespace
} // namespace forecast::isotopy

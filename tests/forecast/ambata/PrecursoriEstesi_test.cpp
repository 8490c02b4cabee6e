// The extended precursor search: the archive passes on small archives worked by hand, and
// the pair, triple and set choices against a reference that ranks as sorted text lists do,
// on random presence tables.
#include "ArchiviProva.h"
#include "PrecursoriEstesiProva.h"

#include "forecast/ambata/PrecursoriEstesi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

using forecast::TabellaPresenze;
using prova::Estrazione;

namespace {

using precursoriprova::Sei;

// Joins the three columns of a row into one string, so that a single comparison covers text,
// percentage and count. The Sortite heading is left out and needs its own check.
std::vector<std::string> Righe(const forecast::RisultatoInsiemi& r) {
    std::vector<std::string> out;
    for (const auto& x : r.Righe) out.push_back(x.Testo + "|" + x.Percentuale + "|" + x.Presenze);
    return out;
}

// Covers all six draws with 9 as the searched number; n is how many draws before each outing are
// examined.
forecast::ParametriPassata Passata(std::int32_t n) {
    forecast::ParametriPassata p;
    p.Periodo.Inizio = 1;
    p.Periodo.Fine = 6;
    p.Estrazioni = n;
    p.NumeroCercato = 9;
    return p;
}

TEST(PrecursoriEstesi, LottoPassRecordsEachOutingsLookBackOnce) {
    const auto t = forecast::PassataLotto(Sei(), Passata(2));
    ASSERT_TRUE(t);
    // Outings, latest first: draw 6 (draws 5, 4), draw 5 (draws 4, 3), draw 3 (draws 2, 1).
    ASSERT_EQ(t->NumeroSortite(), 3);
    // Row 0 is the latest outing, draw 6: 17 comes from draw 5 and 14 from draw 4. Draw 5 also
    // holds 9, which must stay unmarked.
    EXPECT_TRUE(t->Uscite[0][17] && t->Uscite[0][14] && !t->Uscite[0][9]);
    // Number 1 is in both draws examined for the outing of draw 3, yet that outing counts once: 3
    // outings, not 4 appearances.
    EXPECT_EQ(t->PresenzeNumero[1], 3);
    EXPECT_EQ(t->PresenzeNumero[2], 3);
    EXPECT_EQ(t->PresenzeNumero[14], 2);
    // Draw 3 opens with 9 and 10 follows it, so the Lotto pass reads a draw beyond the searched
    // number, which the SuperEnalotto pass does not.
    EXPECT_EQ(t->PresenzeNumero[10], 1);
    EXPECT_EQ(t->PresenzeNumero[9], 0); // the searched number is never its own precursor
    EXPECT_EQ(t->MassimoPresenze, 3);

    std::optional<forecast::ListeInsiemi> liste;
    const auto singoli = forecast::CalcolaInsiemiPrecursori(*t, 9, 1, liste);
    EXPECT_EQ(singoli.Sortite, "  Sortite del 9 nel periodo considerato : 3");
    ASSERT_GE(singoli.Righe.size(), 4u);
    EXPECT_EQ(Righe(singoli)[0], "1| 100 %| 3");
    EXPECT_EQ(Righe(singoli)[1], "2| 100 %| 3");
    // Among equal counts single numbers run upwards, so 14 comes before 15 and 16, the opposite of
    // the pairs below.
    EXPECT_EQ(Righe(singoli)[2], "14| 66 %| 2"); // 200 / 3 rounded down
    const auto coppie = forecast::CalcolaInsiemiPrecursori(*t, 9, 2, liste);
    EXPECT_EQ(Righe(coppie)[0], " 1. 2| 100 %| 3");
    EXPECT_EQ(Righe(coppie)[1], "15.16| 67 %| 2"); // ties come by descending text; 200 / 3 rounded
    EXPECT_FALSE(liste); // only set sizes build the lists
}

TEST(PrecursoriEstesi, LastOutingsAndNoOutings) {
    auto p = Passata(1);
    p.UltimeSortite = 2;
    // Three outings lie in the period; the limit of two cuts the table itself, not just the rows
    // shown.
    EXPECT_EQ(forecast::PassataLotto(Sei(), p)->NumeroSortite(), 2);
    p.NumeroCercato = 90;
    const auto t = forecast::PassataLotto(Sei(), p);
    std::optional<forecast::ListeInsiemi> liste;
    // A number that is not drawn still gives a table, with no outings. Percentages are shares of
    // the outings, so this case must end with the heading and no rows, and must not look like a
    // stopped search.
    const auto r = forecast::CalcolaInsiemiPrecursori(*t, 90, 4, liste);
    EXPECT_EQ(r.Sortite, "  Sortite del 90 nel periodo considerato : 0");
    EXPECT_TRUE(r.Righe.empty());
    EXPECT_FALSE(r.Interrotta);
    // A stop during the pass gives nothing.
    EXPECT_FALSE(forecast::PassataLotto(Sei(), Passata(1), [](std::int32_t d) { return d == 4; }));
}

TEST(PrecursoriEstesi, SuperEnalottoLookBackStopsAtTheSearchedNumber) {
    const std::vector<common::RecordSuperEnalotto> a{prova::Super("05/01/2021", {1, 2, 9, 3, 4, 5}),
                                                     prova::Super("07/01/2021", {6, 7, 8, 10, 11, 12}),
                                                     prova::Super("09/01/2021", {9, 13, 14, 15, 16, 17})};
    auto p = Passata(2);
    p.Periodo.Fine = 3;
    const auto t = forecast::PassataSuper(a, p);
    ASSERT_EQ(t->NumeroSortite(), 2);
    EXPECT_EQ(t->PresenzeNumero[6], 1);
    // This 1 comes from the look back of draw 3, which reads draw 1 up to the 9. Draw 1 is an
    // outing as well, but it has no draw before it and its own numbers add nothing.
    EXPECT_EQ(t->PresenzeNumero[1], 1);
    EXPECT_EQ(t->PresenzeNumero[3], 0); // after 9 in draw 1
}

TEST(PrecursoriEstesi, RowTextsReadBackAsNumbers) {
    using V = std::vector<std::int32_t>;
    // Covers the row layouts: a bare single number, blank-padded pairs and triples, and
    // zero-padded sets with a closing dot. The message shown in place of rows must give no
    // numbers.
    const std::vector<std::pair<std::string, V>> casi{
        {"5", {5}}, {"23", {23}}, {" 5.37", {5, 37}}, {" 5.37.81", {5, 37, 81}}, {"05.12.23.67.", {5, 12, 23, 67}},
        {"Nessun dato da visualizzare", {}}};
    for (const auto& [testo, numeri] : casi) EXPECT_EQ(forecast::NumeriDellaRiga(testo), numeri) << testo;
}

TEST(PrecursoriEstesi, PresentNowListsTheSetBackToTheSearchedNumber) {
    forecast::ParametriPresenti p;
    p.Fine = 6;
    p.Estrazioni = 3;
    p.NumeroCercato = 9;
    p.Numeri = {1, 21, 14, 23};
    // Draw 6 holds 1, 21, 23 before 9 and is the latest: 9 closes the list at once.
    EXPECT_EQ(forecast::PrecursoriPresentiLotto(Sei(), p),
              (std::vector<std::string>{" 1", " 21", " 23", " ", "E' presente il 9", "(numero cercato)",
                                        "nell'ultima estraz."}));
    // The numbers found do not follow the order of p.Numeri: 14, 1 comes out as 1, 14. The draws
    // are counted from the latest as 1, so the 9 of draw 3 is 2 draws back from draw 4.
    p.Fine = 4;
    p.Numeri = {14, 1};
    EXPECT_EQ(forecast::PrecursoriPresentiLotto(Sei(), p),
              (std::vector<std::string>{" 1", " 14", " ", "E' presente il 9", "(numero cercato)", "2 estrazioni fa"}));
    p.Fine = 2;
    p.Numeri = {50};
    // Three draws back from draw 2 reach before the archive: the scan stops at draw 1.
    EXPECT_EQ(forecast::PrecursoriPresentiLotto(Sei(), p), (std::vector<std::string>{"Precursore/i non", "presente"}));
}

// --- The reference: the hidden sorted text lists, item by item ------------------------

std::string Tre(std::int64_t v) {
    // Zero padding makes text order agree with number order: 010 sorts after 009. The min keeps
    // the unsigned subtraction from wrapping when the number has more than three digits.
    std::string s = std::to_string(v);
    return std::string(3 - std::min<std::size_t>(3, s.size()), '0') + s;
}
// A blank sorts before any digit, so blank-padded numbers also keep their numeric order inside a
// text.
std::string Bl(std::int32_t n) { return n < 10 ? " " + std::to_string(n) : std::to_string(n); }
std::string Zz(std::int32_t n) { return n < 10 ? "0" + std::to_string(n) : std::to_string(n); }
// stoi skips leading blanks and stops at the first character that is not a digit, so both padded
// forms read back.
int Num(const std::string& s) { return std::stoi(s); }

// Kept in ascending text order: the front is the weakest entry and the back the strongest. The
// code below relies on this when it drops from the front and takes from the back.
struct Lista {
    std::vector<std::string> v;
    void Add(const std::string& s) { v.insert(std::upper_bound(v.begin(), v.end(), s), s); }
};

// Counts the outings whose row holds every number given, which is the presence count of a pair or
// triple.
int Conta(const TabellaPresenze& t, std::initializer_list<int> numeri) {
    int c = 0;
    for (const auto& riga : t.Uscite) {
        bool tutti = true;
        for (int n : numeri) tutti = tutti && riga[static_cast<std::size_t>(n)];
        c += tutti;
    }
    return c;
}

// Keeps the 20 best pairs or triples. With tutti, combinations of count 0 also fill the list, so
// it reaches 20 entries on any table; without it, the list may stay shorter.
Lista Selezione(const TabellaPresenze& t, bool terzine, bool tutti) {
    Lista l;
    auto testo = [](int i, int j, int k) { return Bl(i) + "." + Bl(j) + (k ? "." + Bl(k) : ""); };
    auto proponi = [&](int c, int i, int j, int k) {
        if (l.v.size() < 20) {
            // Once the list is full a newcomer needs a strictly higher count than the front entry.
            // With 002 in front, another 2 is refused and a 3 replaces it, so the order of the
            // loops decides which ties stay.
            if (tutti || c >= 1) l.Add(Tre(c) + " " + testo(i, j, k));
        } else if (Num(l.v[0].substr(0, 3)) < c) {
            l.v.erase(l.v.begin());
            l.Add(Tre(c) + " " + testo(i, j, k));
        }
    };
    for (int i = 1; i <= (terzine ? 88 : 89); ++i)
        for (int j = i + 1; j <= (terzine ? 89 : 90); ++j) {
            if (!terzine) proponi(Conta(t, {i, j}), i, j, 0);
            else
                for (int k = j + 1; k <= 90; ++k) proponi(Conta(t, {i, j, k}), i, j, k);
        }
    return l;
}

// The four selections of a table, made once.
struct Selezioni {
    // The triples alone are 117480, each checked against all the rows, so the selections are made
    // once per table and shared by every size.
    explicit Selezioni(const TabellaPresenze& t)
        : coppie(Selezione(t, false, false)), terzine(Selezione(t, true, false)), tutteCoppie(Selezione(t, false, true)),
          tutteTerzine(Selezione(t, true, true)) {}
    Lista coppie, terzine, tutteCoppie, tutteTerzine;
};

std::vector<std::string> Riferimento(const TabellaPresenze& t, const Selezioni& sel, int dimensione) {
    const int K = t.NumeroSortite();
    std::vector<std::string> righe;
    if (dimensione <= 3) {
        const Lista& l = dimensione == 3 ? sel.terzine : sel.coppie;
        // Reading from the back gives the highest count first and, among equals, the highest text
        // first.
        for (int idx = 19; idx >= 0; --idx) {
            if (idx >= static_cast<int>(l.v.size())) continue;
            const std::string& voce = l.v[static_cast<std::size_t>(idx)];
            const int c = Num(voce.substr(0, 3));
            const long pct = std::lrint(c * 100.0 / K);
            righe.push_back(voce.substr(4) + "| " + std::to_string(pct) + " %| " + std::to_string(c));
        }
        return righe;
    }
    // One row per set size: how many sets to make, then how many singles, pairs and triples each
    // round takes. The size asked for must be one of those in the table.
    struct Piano {
        int dim, insiemi, s, c, t;
    };
    const Piano piani[] = {{4, 4, 1, 1, 2}, {5, 4, 1, 2, 2}, {7, 3, 2, 3, 3}, {9, 3, 3, 4, 4}, {12, 2, 4, 6, 6}, {15, 4, 5, 8, 8}};
    const Piano piano = *std::find_if(std::begin(piani), std::end(piani), [&](const Piano& x) { return x.dim == dimensione; });
    Lista singoli, coppie, terzine;
    for (int p = t.MassimoPresenze; p >= 1; --p)
        for (int n = 1; n <= 90; ++n)
            if (t.PresenzeNumero[static_cast<std::size_t>(n)] == p) singoli.Add(Tre(p) + "." + Bl(n));
    // Replaces the blank after the count with a dot, giving for example 007. 5.37, so that the
    // numbers sit at offsets 4, 7 and, for triples, 10.
    for (const auto& v : sel.tutteCoppie.v) coppie.Add(v.substr(0, 3) + "." + v.substr(v.size() - 5));
    for (const auto& v : sel.tutteTerzine.v) terzine.Add(v.substr(0, 3) + "." + v.substr(v.size() - 8));
    Lista ordin;
    std::array<bool, 91> segnato{};
    int raccolti = 0, scritti = 0;
    long precedente = 0;
    // The first weight given to a number stays. One taken as a single with count 5 keeps 5, even
    // if a triple would later bring it 3 * 4 = 12.
    auto aggiungi = [&](int peso, const std::string& num) {
        const int n = Num(num);
        if (segnato[static_cast<std::size_t>(n)]) return;
        ordin.Add(Tre(peso) + "." + num);
        segnato[static_cast<std::size_t>(n)] = true;
        ++raccolti;
    };
    for (;;) {
        // Rounds go on until enough different numbers are gathered. One round runs even when the
        // leftovers of the previous set would already do.
        do {
            for (int s = 0; s < piano.s; ++s) {
                while (!singoli.v.empty() && segnato[static_cast<std::size_t>(Num(singoli.v.back().substr(4)))])
                    singoli.v.pop_back();
                if (singoli.v.empty()) break;
                const std::string voce = singoli.v.back();
                ordin.Add(voce);
                segnato[static_cast<std::size_t>(Num(voce.substr(4)))] = true;
                ++raccolti;
                singoli.v.pop_back();
            }
            for (int s = 0; s < piano.c && !coppie.v.empty(); ++s) {
                const std::string voce = coppie.v.back();
                coppie.v.pop_back();
                const int c = Num(voce.substr(0, 3));
                aggiungi(2 * c, voce.substr(4, 2));
                aggiungi(2 * c, voce.substr(7, 2));
            }
            for (int s = 0; s < piano.t; ++s) {
                // Singles and pairs may run out without ending the work, but running out of
                // triples ends it at once: the sets already written are returned and the numbers
                // gathered for the next are dropped.
                if (terzine.v.empty()) return righe;
                const std::string voce = terzine.v.back();
                terzine.v.pop_back();
                const int c = Num(voce.substr(0, 3));
                aggiungi(3 * c, voce.substr(4, 2));
                aggiungi(3 * c, voce.substr(7, 2));
                aggiungi(3 * c, voce.substr(10, 2));
            }
        } while (raccolti < dimensione);
        ++scritti;
        Lista ordin1;
        long somma = 0;
        for (int s = 0; s < dimensione && !ordin.v.empty(); ++s) {
            const std::string voce = ordin.v.back();
            ordin.v.pop_back();
            const int peso = Num(voce.substr(0, 3));
            // A number of weight 0 uses up one of the places without entering the set, so a set
            // can be shorter than its size while the mean is still taken over the full size.
            if (peso > 0) {
                somma += peso;
                ordin1.Add(Zz(Num(voce.substr(4))));
            }
        }
        std::string testo;
        for (const auto& n : ordin1.v) testo += n + ".";
        long punti = std::lrint(static_cast<double>(somma) / dimensione);
        // A later set may not score above the one before it, so its points are lowered to the
        // previous value.
        if (scritti > 1)
            while (punti > precedente) --punti;
        precedente = punti;
        if (punti >= 1) righe.push_back(testo + "| " + std::to_string(punti * 100 / K) + " %|--");
        if (scritti == piano.insiemi) return righe;
        // Numbers not used stay in ordin and start the next set, so the marks are rebuilt from
        // them. The numbers just used lose their mark and can return through another pair or
        // triple.
        segnato.fill(false);
        for (const auto& v : ordin.v) segnato[static_cast<std::size_t>(Num(v.substr(4)))] = true;
        raccolti = static_cast<int>(ordin.v.size());
    }
}

// A random presence table: k outings, each row holding numbers with the given density,
// a few numbers much likelier so that counts tie and differ.
TabellaPresenze Casuale(unsigned seme, int k, double densita) {
    std::mt19937 gen(seme);
    std::uniform_real_distribution<double> u(0, 1);
    TabellaPresenze t;
    for (int r = 0; r < k; ++r) {
        t.Uscite.emplace_back();
        for (int n = 1; n <= 90; ++n) {
            // The eight multiples of 11 are the likelier numbers.
            const double p = n % 11 == 0 ? 0.6 : densita;
            if (u(gen) < p) {
                t.Uscite.back()[static_cast<std::size_t>(n)] = true;
                // Counts and maximum are updated together with the row, since the reference reads
                // all three and they have to agree.
                t.MassimoPresenze = std::max(t.MassimoPresenze, ++t.PresenzeNumero[static_cast<std::size_t>(n)]);
            }
        }
    }
    return t;
}

TEST(PrecursoriEstesi, PairsTriplesAndSetsMatchTheSortedListReference) {
    for (unsigned seme = 1; seme <= 4; ++seme) {
        // Seeds 1 to 4 give 8, 15, 22 and 29 outings.
        const int k = 1 + static_cast<int>(seme * 7 % 40);
        const TabellaPresenze t = Casuale(seme, k, seme % 2 ? 0.05 : 0.15);
        const Selezioni sel(t);
        std::optional<forecast::ListeInsiemi> liste;
        for (int dimensione : {2, 3, 4, 5, 7, 9, 12, 15}) {
            SCOPED_TRACE("seme " + std::to_string(seme) + " dimensione " + std::to_string(dimensione));
            EXPECT_EQ(Righe(forecast::CalcolaInsiemiPrecursori(t, 1, dimensione, liste)), Riferimento(t, sel, dimensione));
        }
        // Without this check two empty results would also match.
        EXPECT_FALSE(Riferimento(t, sel, 4).empty());
        // The lists built once serve every size, giving the same sets again.
        ASSERT_TRUE(liste);
        // Size 5 is asked again after size 15, which would show if building a set used up the
        // shared lists.
        EXPECT_EQ(Righe(forecast::CalcolaInsiemiPrecursori(t, 1, 5, liste)), Riferimento(t, sel, 5));
    }
}

TEST(PrecursoriEstesi, AStopDuringTheListsLeavesThemUnbuilt) {
    const TabellaPresenze t = Casuale(3, 10, 0.1);
    std::optional<forecast::ListeInsiemi> liste;
    // 88 is the upper end of the first number of a triple, as in the reference, while pairs end at
    // 89. The stop therefore falls among the triples, and half-made lists must not be kept for the
    // next call.
    const auto r = forecast::CalcolaInsiemiPrecursori(t, 1, 4, liste, [](int massimo, int i) { return massimo == 88 && i == 5; });
    EXPECT_TRUE(r.Interrotta);
    EXPECT_FALSE(liste);
}

} // namespace

// The lunghetta run against a literal walk of its loops (the Omnia pairs of each search draw
// compared 25 pairs at a time, the four counting variants outing by outing, the marks) over
// small random archives, and the tables of marks and count codes.
#include "ArchiviProva.h"

#include "common/Lotto.h"
#include "rational/lunghette/Lunghette.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using namespace rational::lunghette;
using Archivio = std::vector<common::RecordEstrazione>;

// Builds n draws that all carry the same date, since only their position matters to the loops. A
// smaller massimo makes wheels share numbers more often: with 15 the three-number matches the
// Omnia step needs are frequent, with 90 they are rare. massimo must be at least 5, or the redraw
// below could never find a fifth distinct number.
Archivio Casuale(std::mt19937& rng, int n, int massimo) {
    Archivio a;
    std::uniform_int_distribution<int> num(1, massimo), vuota(0, 25);
    for (int d = 0; d < n; ++d) {
        auto r = prova::Estrazione("07/01/2020");
        for (int w = 0; w < 11; ++w) {
            // One wheel in about 26 keeps what Estrazione gave it, so the loops also meet wheels
            // that were not filled.
            if (vuota(rng) == 0) continue;
            for (int p = 0; p < 5; ++p) {
                int x;
                // Redraws until x differs from the p numbers already placed. Distinct numbers on a
                // wheel are what lets OmniaLetterale read its count of equal pairs as a count of
                // shared numbers.
                do x = num(rng);
                while (std::find(r.Ruote[w], r.Ruote[w] + p, x) != r.Ruote[w] + p);
                r.Ruote[w][p] = static_cast<std::uint8_t>(x);
            }
        }
        a.push_back(r);
    }
    return a;
}

// Draws and wheels count from 1 here, while the vector and Ruote count from 0: draw 1, wheel 1 is
// a[0].Ruote[0]. The pointer goes into the archive itself, so it lasts only while the archive is
// unchanged.
const std::uint8_t* Cinquina(const Archivio& a, std::int32_t d, int w) {
    return a[static_cast<std::size_t>(d - 1)].Ruote[w - 1];
}

bool In(const Archivio& a, std::int32_t d, int w, int n) {
    const auto* c = Cinquina(a, d, w);
    return std::find(c, c + 5, n) != c + 5;
}

// ---- The loops as written, kept here only as the reference.

// The Omnia step: (wheel, x, y) over the analysed offsets, the scanned draws and the wheels.
std::vector<int> OmniaLetterale(const Archivio& a, const ParametriLunghetta& p, std::int32_t indiceA,
                                std::array<std::array<int, 6>, 12>& cinquine) {
    // Flat table indexed (w * 91 + x) * 91 + y. Wheel 11 with the pair 90, 90 gives 99371, the
    // last of its 99372 cells; the cells of index 0 stay unused so that wheels and numbers can be
    // used as they are.
    std::vector<int> t(12 * 91 * 91, 0);
    for (int w = 1; w <= 11; ++w) {
        if (!p.Ruote[static_cast<std::size_t>(w)]) continue;
        for (int k = 0; k <= 9; ++k) {
            // An offset that would reach before draw 1 is passed over, not clamped, so no draw is
            // analysed twice.
            if (!p.Scostamenti[static_cast<std::size_t>(k)] || indiceA - k < 1) continue;
            const auto* cinque = Cinquina(a, indiceA - k, w);
            // Only offset 0, the search draw itself, fills cinquine, in places 1 to 5. A wheel
            // outside p.Ruote keeps zeros there, so the lunghetta's own wheel has to be among the
            // calculation wheels.
            if (k == 0)
                for (int q = 0; q < 5; ++q)
                    cinquine[static_cast<std::size_t>(w)][static_cast<std::size_t>(q + 1)] = cinque[q];
            for (std::int32_t j = indiceA - k - 1; j >= p.Inizio; --j)
                for (int v = 1; v <= 11; ++v) {
                    if (!p.Ruote[static_cast<std::size_t>(v)]) continue;
                    const auto* c = Cinquina(a, j, v);
                    // Exactly three shared numbers are wanted. 1 2 3 4 5 against 1 2 3 40 50 gives
                    // 3 and leaves the pair 40, 50; four or five in common are skipped. This test
                    // also guarantees that altri holds two numbers when it is indexed below.
                    int uguali = 0;
                    for (int x = 0; x < 5; ++x)
                        for (int y = 0; y < 5; ++y) uguali += cinque[x] == c[y];
                    if (uguali != 3) continue;
                    std::vector<int> altri;
                    for (int y = 0; y < 5; ++y)
                        if (std::find(cinque, cinque + 5, c[y]) == cinque + 5) altri.push_back(c[y]);
                    // Both orders are credited, so the table is symmetric and OmniaMarcheLetterali
                    // may read a pair from either of its numbers.
                    ++t[static_cast<std::size_t>((w * 91 + altri[0]) * 91 + altri[1])];
                    ++t[static_cast<std::size_t>((w * 91 + altri[1]) * 91 + altri[0])];
                }
        }
    }
    return t;
}

// One target group to follow after a number's outings. Each counter has its own scan and its own
// tally of outings, so two counters of the same number may stop at different draws.
struct Contatore {
    int Bersaglio; // 1..9 decina or 1..6 quindicina of the target group
    bool Decina;   // the target is a decina
    int Slot = 0;  // the book slot (every group with the book), else 0
};

// Groups count from 1: with width 10, 10 is in group 1 and 11 in group 2; with width 15, 90 is in
// group 6. A 0 would also land in group 1, because the division truncates, so callers rule out
// numbers below 1 first.
int Gruppo(int n, int ampiezza) { return (n - 1) / ampiezza + 1; }

// One counter's backward scan and follower searches.
void Scansiona(const Archivio& a, int w, std::int32_t t, int volte, int limite, int n, const Contatore& c,
               std::vector<std::int64_t>& tab, int ampiezza) {
    // Counts only the outings that are settled, by a follower or by the fourth colpo. One still
    // open when the draws run out at t is left out, and the scan goes further back to make up the
    // requested volte.
    int contate = 0;
    const auto nelGruppo = [&](int m) {
        if (m < 1 || m > 90) return false;
        return c.Decina ? common::Decina(m) == c.Bersaglio : Gruppo(m, ampiezza) == c.Bersaglio;
    };
    for (std::int32_t i = t; i >= 1 && contate < volte; --i) {
        // An outing in draw t itself has no later draw to be followed in, so it is neither
        // searched nor counted.
        if (!In(a, i, w, n) || i == t) continue;
        int colpo = 0;
        for (std::int32_t g = i + 1; g <= t; ++g) {
            // With a limit, the fourth draw after the outing closes it as counted without credit.
            // With limite 1 and an outing at draw 10, draw 11 is searched, 12 and 13 are passed
            // over and 14 closes it; if t is 13 the outing is not counted. With limite 0 the
            // search runs on to t.
            if (limite > 0) {
                ++colpo;
                if (colpo >= 4) {
                    ++contate;
                    break;
                }
                // Continues instead of breaking, so that the fourth draw can still be reached and
                // the outing counted.
                if (colpo > limite) continue;
            }
            bool trovato = false;
            // All the group's numbers in this draw are credited, not just the first one found, yet
            // the outing counts once. A group's credits can therefore add up to more than volte.
            for (int q = 0; q < 5; ++q) {
                const int m = Cinquina(a, g, w)[q];
                if (!nelGruppo(m)) continue;
                ++tab[static_cast<std::size_t>((n * 91 + m) * 7 + c.Slot)];
                trovato = true;
            }
            if (trovato) {
                ++contate;
                break;
            }
        }
    }
}

// The four variants' tables: [(n * 91 + m) * 7 + slot].
std::vector<std::int64_t> TabulatoLetterale(const Archivio& a, const OpzioniTabulato& o, std::int32_t t) {
    // The two decine that each quindicina touches, by quindicina from 1: the second, 16 to 30,
    // touches decine 2 and 3, the third, 31 to 45, decine 4 and 5. Entry 0 is unused.
    static constexpr int d1[7] = {0, 1, 2, 4, 5, 7, 8}, d2[7] = {0, 2, 3, 5, 6, 8, 9};
    std::vector<std::int64_t> tab(91 * 91 * 7, 0);
    for (int n = 1; n <= 90; ++n) {
        std::vector<Contatore> contatori;
        const int q = common::Quindicina(n);
        if (!o.Tutti90 && !o.Libro) contatori.push_back({Gruppo(n, o.Ampiezza), false});
        if (o.Tutti90 && !o.Libro)
            for (int g = 1; g <= 90 / o.Ampiezza; ++g) contatori.push_back({g, false});
        // Two separate scans for the decine of n's own quindicina. They can share slot 0 because
        // the two decine never coincide, so no cell is credited by both.
        if (!o.Tutti90 && o.Libro) {
            contatori.push_back({d1[q], true});
            contatori.push_back({d2[q], true});
        }
        // Here the slot keeps the quindicine apart. Decina 2 is reached from quindicina 1 and
        // again from quindicina 2; in a single slot its counts would be doubled.
        if (o.Tutti90 && o.Libro)
            for (int passo = 1; passo <= 2; ++passo)
                for (int s = 1; s <= 6; ++s) contatori.push_back({passo == 1 ? d1[s] : d2[s], true, s});
        for (const auto& c : contatori) Scansiona(a, o.Ruota, t, o.Volte, o.LimiteColpi, n, c, tab, o.Ampiezza);
    }
    return tab;
}

// Counts up to 5 give '0', then 6 to 9 give '1' to '4', and 10 or more give '5'. The index relies
// on v not being negative, which holds for counts that start at zero and only grow.
char Marca(std::int64_t v) {
    static const char tabella[] = "000000123455";
    return v <= 10 ? tabella[v] : '5';
}

void SegnaLetterale(const std::vector<std::int64_t>& tab, const std::array<int, 6>& lbl, const OpzioniTabulato& o,
                    int soglia, TestiLunghetta& l) {
    // The drawn numbers are the inner loop, so the characters added for n follow the order of the
    // five places on the wheel.
    for (int n = 1; n <= 90; ++n)
        for (int k = 1; k <= 5; ++k) {
            const int m = lbl[static_cast<std::size_t>(k)];
            std::int64_t v;
            if (!o.Tutti90) {
                // Without every group, a drawn number marks only its own group, and a 0 marks
                // nothing. With every group there is no such test: a 0 reads row 0, which no scan
                // fills, and so yields 'S'.
                if (m < 1 || Gruppo(m, o.Ampiezza) != Gruppo(n, o.Ampiezza)) continue;
                v = tab[static_cast<std::size_t>((m * 91 + n) * 7)];
            } else if (!o.Libro) {
                v = tab[static_cast<std::size_t>((m * 91 + n) * 7)];
            } else {
                // The slot is that of n, the number being marked, matching the quindicina under
                // which its credits were stored.
                v = tab[static_cast<std::size_t>((m * 91 + n) * 7 + common::Quindicina(n))];
            }
            // Zero is tested before the threshold because it has a mark of its own, which adds no
            // segnalazione. A count from 1 to soglia - 1 leaves no character at all.
            if (v == 0) {
                l.Tabulati[static_cast<std::size_t>(n)] += 'S';
            } else if (v >= soglia) {
                l.Tabulati[static_cast<std::size_t>(n)] += Marca(v);
                ++l.Segnalazioni[static_cast<std::size_t>(n)];
            }
        }
}

void OmniaMarcheLetterali(const std::vector<int>& omnia, const std::array<int, 6>& cinque, int w, bool totale, int t,
                          TestiLunghetta& l) {
    const std::string c = std::to_string(t);
    for (int p = 1; p <= 5; ++p) {
        const int x = cinque[static_cast<std::size_t>(p)];
        ++l.Segnalazioni[static_cast<std::size_t>(x)];
        l.Omnia[static_cast<std::size_t>(x)] += c;
        l.EstrattiOmnia[static_cast<std::size_t>(x)] += c;
    }
    // punti holds, for each k, how many of the five drawn numbers have a pair with it; senza flags
    // the numbers that have no pair at all.
    std::array<int, 91> punti{};
    std::array<bool, 91> senza{};
    const auto conta = [&](int e, int i, int k) { return omnia[static_cast<std::size_t>((e * 91 + i) * 91 + k)]; };
    for (int i = 1; i <= 90; ++i) {
        bool alcuno = false;
        const bool estratto = std::find(cinque.begin() + 1, cinque.end(), i) != cinque.end();
        for (int k = 1; k <= 90; ++k) {
            bool corr = conta(w, i, k) > 0;
            // The total looks at the wheels together, but a pair still gives one point for each
            // drawn number, however many wheels or draws it came from.
            if (totale)
                for (int e = 0; e <= 11; ++e) corr = corr || conta(e, i, k) > 0;
            if (!corr) continue;
            alcuno = true;
            if (estratto) ++punti[static_cast<std::size_t>(k)];
        }
        senza[static_cast<std::size_t>(i)] = !alcuno;
    }
    // A second pass, because punti is complete only once each i has been visited. A number gets
    // either pair marks or the '0', never both, since the pair table is symmetric.
    for (int k = 1; k <= 90; ++k) {
        for (int i = 0; i < punti[static_cast<std::size_t>(k)]; ++i) l.Omnia[static_cast<std::size_t>(k)] += c[0];
        l.Segnalazioni[static_cast<std::size_t>(k)] += punti[static_cast<std::size_t>(k)];
        if (senza[static_cast<std::size_t>(k)]) l.Omnia[static_cast<std::size_t>(k)] += '0';
    }
}

Lunghetta RunLetterale(const Archivio& a, const ParametriLunghetta& p) {
    Lunghetta l;
    const auto ultima = static_cast<std::int32_t>(a.size());
    std::int32_t ric = p.Ricerca, tab = p.Tabulato;
    // Steps back without going below 1, and the loop below steps forward before each tabulato.
    // From 10 with three tabulati this gives 7, then 8, 9, 10; from 2 it stops at 1 and the run
    // covers 2, 3, 4.
    for (int i = 0; i < p.NumeroTabulati; ++i) {
        if (ric >= 2) --ric;
        if (!p.Unica && tab >= 2) --tab;
    }
    std::vector<std::int64_t> conteggi;
    std::int32_t indiceTabulato = 0;
    for (int t = 1; t <= p.NumeroTabulati; ++t) {
        if (ric < ultima) ++ric;
        if (!p.Unica && tab < ultima) ++tab;
        // The search draw never moves backwards, so only the first tabulato can fail here; Fatti
        // then keeps its initial value.
        if (ric < p.Inizio) {
            l.ErroreData = true;
            break;
        }
        std::array<std::array<int, 6>, 12> cinquine{};
        const auto omnia = OmniaLetterale(a, p, ric, cinquine);
        const auto& cinque = cinquine[static_cast<std::size_t>(p.Opzioni.Ruota)];
        OmniaMarcheLetterali(omnia, cinque, p.Opzioni.Ruota, p.Totale, t, l.Testi);
        // With Unica the counts are made once, at the first tabulato, and reused; otherwise they
        // follow the tabulato draw as it advances.
        if (!p.Unica || t == 1) {
            indiceTabulato = tab;
            conteggi = TabulatoLetterale(a, p.Opzioni, indiceTabulato);
        }
        SegnaLetterale(conteggi, cinque, p.Opzioni, p.IndicePercMinima, l.Testi);
        l.Fatti = t;
    }
    return l;
}

TEST(Lunghetta, RunAgreesWithTheLiteralLoopsOnRandomArchives) {
    std::mt19937 rng(4242);
    for (int caso = 0; caso < 60; ++caso) {
        // The number range cycles through 90, 30 and 15, to cover both sparse and crowded tables.
        const int massimo = caso % 3 == 0 ? 90 : (caso % 3 == 1 ? 30 : 15);
        const Archivio a = Casuale(rng, 40 + static_cast<int>(rng() % 30), massimo);
        const auto tabella = common::TabellaLotto(a, 1, static_cast<std::int32_t>(a.size()), common::Filtro{});
        ParametriLunghetta p;
        p.Opzioni.Ruota = 1 + static_cast<int>(rng() % 11);
        p.Opzioni.Volte = 1 + static_cast<int>(rng() % 6);
        p.Opzioni.LimiteColpi = static_cast<int>(rng() % 4);
        p.Opzioni.Ampiezza = rng() % 2 ? 10 : 15;
        p.Opzioni.Tutti90 = rng() % 2;
        p.Opzioni.Libro = rng() % 2;
        // Set before the random wheels, because the marks are read from this wheel's numbers and
        // they are stored only for calculation wheels.
        p.Ruote[static_cast<std::size_t>(p.Opzioni.Ruota)] = true;
        for (int w = 1; w <= 11; ++w)
            if (rng() % 3 == 0) p.Ruote[static_cast<std::size_t>(w)] = true;
        const int numero = static_cast<int>(std::count(p.Ruote.begin() + 1, p.Ruote.end(), true));
        forecast::pairingsearch::Scostamenti caselle{};
        for (auto& c : caselle) c = rng() % 2;
        caselle[0] = true;
        p.Scostamenti = forecast::pairingsearch::ScostamentiAnalizzati(numero, caselle);
        p.NumeroRuote = numero;
        const auto n = static_cast<std::int32_t>(a.size());
        p.Inizio = 1 + static_cast<std::int32_t>(rng() % 5);
        p.Ricerca = n - static_cast<std::int32_t>(rng() % 10);
        p.Tabulato = n - static_cast<std::int32_t>(rng() % 10);
        p.NumeroTabulati = 1 + static_cast<int>(rng() % 4);
        p.Unica = rng() % 2;
        p.Totale = rng() % 2;
        p.IndicePercMinima = 1 + static_cast<int>(rng() % 3);
        if (caso == 7) p.Ricerca = 4; // the run walks before the period's start
        SCOPED_TRACE("caso " + std::to_string(caso));

        // The Omnia counts of the search draw, through the pairing search.
        {
            forecast::pairingsearch::ParametriAbbinamenti pa;
            pa.Ruote = p.Ruote;
            pa.Analizzate = p.Scostamenti;
            pa.Inizio = p.Inizio;
            pa.Riferimento = p.Ricerca;
            // Checked at p.Ricerca alone, apart from the run, so that a wrong pair count shows up
            // here by wheel and pair instead of as a differing text.
            const auto trovati = forecast::pairingsearch::CercaAbbinamenti(a, pa);
            std::array<std::array<int, 6>, 12> cinquine{};
            const auto omnia = OmniaLetterale(a, p, p.Ricerca, cinquine);
            for (int w = 1; w <= 11; ++w)
                for (int x = 1; x <= 90; ++x)
                    for (int y = 1; y <= 90; ++y)
                        ASSERT_EQ(trovati.Conteggio(w, x, y), omnia[static_cast<std::size_t>((w * 91 + x) * 91 + y)])
                            << w << " " << x << " " << y;
        }

        const Lunghetta atteso = RunLetterale(a, p);
        const Lunghetta l = GeneraLunghetta(a, tabella, p);
        EXPECT_EQ(l.Fatti, atteso.Fatti);
        EXPECT_EQ(l.ErroreData, atteso.ErroreData);
        for (int k = 1; k <= 90; ++k) {
            const auto i = static_cast<std::size_t>(k);
            ASSERT_EQ(l.Testi.Omnia[i], atteso.Testi.Omnia[i]) << k;
            ASSERT_EQ(l.Testi.Tabulati[i], atteso.Testi.Tabulati[i]) << k;
            ASSERT_EQ(l.Testi.EstrattiOmnia[i], atteso.Testi.EstrattiOmnia[i]) << k;
            ASSERT_EQ(l.Testi.Segnalazioni[i], atteso.Testi.Segnalazioni[i]) << k;
        }
    }
}

TEST(Lunghetta, ProgressReachesItsMaximumAndAStopKeepsTheTabulatiDone) {
    std::mt19937 rng(7);
    const Archivio a = Casuale(rng, 50, 90);
    const auto tabella = common::TabellaLotto(a, 1, 50, common::Filtro{});
    ParametriLunghetta p;
    p.Ruote[1] = p.Ruote[2] = true;
    p.NumeroRuote = 2;
    p.Scostamenti = {true, true, true, true};
    p.Ricerca = p.Tabulato = 50;
    p.NumeroTabulati = 3;
    double ultimo = 0;
    const Lunghetta l = GeneraLunghetta(a, tabella, p, [&](double v) { ultimo = v; });
    EXPECT_EQ(l.Fatti, 3);
    EXPECT_EQ(ultimo, 3 * 2 * 2);
    EXPECT_EQ(l.Ricerca, 50);

    int chiamate = 0;
    // The stop answers no twice and yes at the third call, which must leave two complete tabulati.
    // The third would have added its "3" to the drawn numbers, hence the search for that
    // character.
    const Lunghetta ferma = GeneraLunghetta(a, tabella, p, {}, [&] { return ++chiamate > 2; });
    EXPECT_TRUE(ferma.Fermata);
    EXPECT_EQ(ferma.Fatti, 2);
    for (int k = 1; k <= 90; ++k)
        EXPECT_EQ(ferma.Testi.EstrattiOmnia[static_cast<std::size_t>(k)].find('3'), std::string::npos);
}

TEST(Lunghetta, StepsStopAtTheArchiveEnds) {
    EXPECT_EQ(PassiLunghetta(10, 3, 20), (std::vector<std::int32_t>{8, 9, 10}));
    EXPECT_EQ(PassiLunghetta(2, 3, 20), (std::vector<std::int32_t>{2, 3, 4}));
    EXPECT_EQ(PassiLunghetta(20, 2, 20), (std::vector<std::int32_t>{19, 20}));
}

TEST(Lunghetta, MarksAndCountCodes) {
    struct Caso {
        std::int64_t Conta;
        char Marca;
        const char* Codice;
    };
    // The codes above 9 run along the character table: 10 is A, 35 is Z, 36 the bracket that
    // follows it, 42 is a and 67 is z. From 68 on there is a single asterisk. The cases sit on
    // both sides of these changes.
    const Caso casi[] = {{0, '0', "."},   {5, '0', "5"},   {6, '1', "6"},    {9, '4', "9"},  {10, '5', "A"},
                         {35, '5', "Z"},  {36, '5', "["},  {42, '5', "a"},   {67, '5', "z"}, {68, '5', "*"},
                         {100, '5', "*"}, {101, '5', "*"}, {40000, '5', "*"}};
    for (const auto& c : casi) {
        EXPECT_EQ(MarcaConteggio(c.Conta), c.Marca) << c.Conta;
        EXPECT_EQ(CarattereConteggio(c.Conta), c.Codice) << c.Conta;
    }
    EXPECT_EQ(CarattereConteggio(-1), "");
}

TEST(Lunghetta, MarkingFollowsGroupsThresholdAndLargeCounts) {
    // One cell per pair, without the seven slots of the literal table: the row is the drawn
    // number, the column the number that followed it.
    ConteggiTabulato c(91 * 91, 0);
    c[5 * 91 + 7] = 150; // beyond the old table of marks: still "5", and the marking goes on
    c[5 * 91 + 8] = 1;
    c[5 * 91 + 60] = 9;
    OpzioniTabulato o;
    o.Ampiezza = 10;
    TestiLunghetta l;
    SegnaTabulato(c, {5, 0, 0, 0, 0}, o, 2, l);
    EXPECT_EQ(l.Tabulati[7], "5");
    EXPECT_EQ(l.Tabulati[8], "");  // below the threshold
    EXPECT_EQ(l.Tabulati[9], "S"); // never followed 5
    EXPECT_EQ(l.Tabulati[60], ""); // another decina: not marked against 5
    EXPECT_EQ(l.Segnalazioni[7], 1);

    // "99" asks for 18 follow-ups: 17 gives nothing, 18 its mark.
    c[5 * 91 + 3] = 17;
    c[5 * 91 + 4] = 18;
    TestiLunghetta alta;
    SegnaTabulato(c, {5, 0, 0, 0, 0}, o, 18, alta);
    EXPECT_EQ(alta.Tabulati[3], "");
    EXPECT_EQ(alta.Tabulati[4], "5");

    // With every group, a search number 0 (no number on the wheel) leaves "S" five times.
    o.Tutti90 = true;
    TestiLunghetta vuoto;
    SegnaTabulato(c, {0, 0, 0, 0, 0}, o, 1, vuoto);
    EXPECT_EQ(vuoto.Tabulati[33], "SSSSS");
    o.Tutti90 = false;
    TestiLunghetta nulla;
    // The same zeros without every group: 0 belongs to no group, so not even an "S" is written.
    SegnaTabulato(c, {0, 0, 0, 0, 0}, o, 1, nulla);
    EXPECT_EQ(nulla.Tabulati[33], "");
}

} // namespace

// The short-term tendency of the Lotto quindicine tabulati against a literal reading of its steps
// on random archives and random counts: the one-wheel windows (own quindicina) and the books of
// the 90 numbers (every number, laterals in the decina), both summarised by quindicina.
#include "RuoteProva.h"
#include "common/Lotto.h"
#include "rational/followup/Prodotti.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace {

namespace seguito = rational::seguito;

std::string Destra3(int v) {
    std::string s = std::to_string(v);
    return std::string(s.size() < 3 ? 3 - s.size() : 0, ' ') + s;
}

// unaRuota: the Libro and Quindicine tabulato; otherwise the books of the 90 numbers.
std::vector<std::string> TendenzaLetteraleQuindicine(const std::vector<std::int32_t>& tab,
                                                     const std::vector<std::array<int, 5>>& a, std::int32_t fine, int T,
                                                     bool laterali, bool unaRuota) {
    // The table is read as rows of 91, so n and x index it directly from 1 to 90 without an
    // offset.
    auto v = [&](int n, int x) { return seguito::PercentualeTabulato(tab[static_cast<std::size_t>(n * 91 + x)]); };
    auto Q = [](int x) { return common::Quindicina(x); };
    std::vector<std::string> L;
    int prodotte = 0;
    std::string ultima;
    std::array<bool, 91> segnati{};
    const auto& d = a[static_cast<std::size_t>(fine - 1)];
    for (int k = 0; k < 5; ++k) {
        const int n = d[static_cast<std::size_t>(k)];
        if (n == 0) continue;
        auto candidato = [&](int x) { return !unaRuota || Q(x) == Q(n); };
        // M starts at 0 and the comparison is strict, so 0 after the scan means that no candidate
        // reached T, and n is then passed over.
        int M = 0;
        for (int x = 1; x <= 90; ++x)
            if (candidato(x) && v(n, x) >= T && v(n, x) > M) M = v(n, x);
        if (M == 0) continue;
        std::vector<int> S;
        for (int x = 1; x <= 90; ++x)
            if (candidato(x) && v(n, x) == M) S.push_back(x);
        std::string testata = " " + std::to_string(n) + " -->";
        for (std::size_t i = 0; i < S.size(); ++i) testata += (i ? " e " : " ") + std::to_string(S[i]);
        testata += " al " + std::to_string(M) + "%";
        // Three or more numbers tied at M produce nothing, not even the heading.
        if (S.size() >= 3) continue;
        std::array<int, 2> slot{S[0], S.size() > 1 ? S[1] : 0};
        // A signalled number that came out in the same draw as n is dropped. Position k is exempt,
        // so n may signal itself.
        for (int& s : slot)
            for (int j = 0; j < 5; ++j)
                if (j != k && d[static_cast<std::size_t>(j)] == s) s = 0;
        bool scritta = false;
        int trovate = 0;
        // Walks back from the draw before fine to the two latest ones holding n and reads up to
        // three draws after each, fine included: with fine 25 and n drawn in 24 and 23, that is
        // draw 25, then 24 and, if nothing stops it, 25.
        for (std::int32_t e = fine - 1; e >= 1 && trovate < 2; --e) {
            const auto& w = a[static_cast<std::size_t>(e - 1)];
            if (std::find(w.begin(), w.end(), n) == w.end()) continue;
            ++trovate;
            for (int c = 1; c <= 3 && e + c <= fine; ++c) {
                bool fermo = false;
                for (int x : a[static_cast<std::size_t>(e + c - 1)]) {
                    if (x == 0) continue;
                    if (unaRuota && Q(x) != Q(n)) continue;
                    // On one wheel a number of n's quindicina ends the follow-up even when it hits
                    // neither slot; in the books it takes a hit, further down. The break waits
                    // until the whole draw has been read, so its other numbers are still tested.
                    if (unaRuota) fermo = true;
                    for (int sl = 0; sl < 2; ++sl) {
                        const int s = slot[static_cast<std::size_t>(sl)];
                        if (s == 0) continue;
                        // With unaRuota both x and s already share n's quindicina, so this test
                        // can reject laterals only in the books, where s - 1 or s + 1 must stay in
                        // the decina of s.
                        const bool stessoGruppo = unaRuota ? Q(x) == Q(s) : common::Decina(x) == common::Decina(s);
                        if (!(x == s || (laterali && (x == s - 1 || x == s + 1) && stessoGruppo))) continue;
                        if (!unaRuota) fermo = true;
                        if (!scritta) {
                            L.push_back(" ");
                            L.push_back(testata);
                            scritta = true;
                        }
                        const std::string riga =
                            "d" + std::to_string(e) + ":" + Destra3(x) + " al " + std::to_string(c) + "' colpo ";
                        // With slots 22 and 24 and laterals on, 23 hits both: slot 0 writes the
                        // line, slot 1 finds it equal to ultima and skips it, while prodotte
                        // counts both. Because ultima starts empty, a slot 1 hit that comes first
                        // of all is written.
                        if (sl == 0 || riga != ultima) L.push_back(riga);
                        ultima = riga;
                        ++prodotte;
                        segnati[static_cast<std::size_t>(x)] = true;
                    }
                }
                if (fermo) break;
            }
        }
    }
    L.push_back(" ");
    if (prodotte == 0) {
        L.push_back("Nessuna tendenza a breve");
        return L;
    }
    L.push_back("Evoluzioni:");
    L.push_back(" ");
    // Neighbours enter the summary whatever laterali says, provided they share the quindicina; the
    // set removes duplicates and keeps each row ascending.
    std::set<int> sommario;
    for (int x = 1; x <= 90; ++x)
        if (segnati[static_cast<std::size_t>(x)]) {
            sommario.insert(x);
            if (x > 1 && Q(x - 1) == Q(x)) sommario.insert(x - 1);
            if (x < 90 && Q(x + 1) == Q(x)) sommario.insert(x + 1);
        }
    for (int q = 1; q <= 6; ++q) {
        std::string riga;
        for (int x : sommario)
            if (Q(x) == q) riga += Destra3(x) + " ";
        if (!riga.empty()) L.push_back(riga);
    }
    return L;
}

TEST(TendenzaQuindicineCasuale, AgreesWithTheLiteralSteps) {
    std::mt19937 rng(46105);
    std::uniform_int_distribution<int> num(1, 30), conta(0, 12);
    int conEvoluzioni = 0;
    for (int prova = 0; prova < 300; ++prova) {
        std::vector<std::array<int, 5>> a;
        common::TabellaEstrazioni t;
        t.Ruote = 1;
        t.Posizioni = 5;
        t.Fine = 25;
        t.Valida.assign(25, 1);
        for (int d = 0; d < 25; ++d) {
            std::array<int, 5> e = ruoteprova::Cinquina(rng, 30);
            if (prova % 7 == 0 && d % 5 == 0) e.fill(0); // a wheel without numbers
            a.push_back(e);
            for (int x : e) t.Valori.push_back(static_cast<std::uint8_t>(x));
        }
        std::vector<std::int32_t> tab(91 * 91, 0);
        // conta is drawn again at each test of the inner loop, so a row receives one to four
        // writes, perhaps to the same column. Odd trials use counts 1 to 4, which makes ties
        // frequent; even ones use 1 to 13.
        for (int n = 1; n <= 90; ++n)
            for (int j = 0; j <= conta(rng) % 4; ++j)
                tab[static_cast<std::size_t>(n * 91 + num(rng))] = 1 + conta(rng) % (prova % 2 ? 4 : 13);
        const bool unaRuota = prova % 2 == 0;
        seguito::OpzioniTendenza o;
        o.Soglia = prova % 5 == 0 ? 91 : 10 * (1 + prova % 9);
        o.Laterali = prova % 3 != 1;
        o.SoloDecina = unaRuota;
        o.GruppoProprio = common::TipoGruppi::Quindicina;
        o.GruppoLaterali = unaRuota ? common::TipoGruppi::Quindicina : common::TipoGruppi::DecinaNaturale;
        o.Sommario = common::TipoGruppi::Quindicina;
        o.PrimaDelSecondo = true;
        // Draw 1 has no draw before it, so there the literal steps always end in no tendency.
        for (std::int32_t D : {25, 12, 1}) {
            const auto r =
                seguito::TendenzaBreve(tab, t, 1, D, o, [](std::int32_t d) { return "d" + std::to_string(d); });
            ASSERT_EQ(r, TendenzaLetteraleQuindicine(tab, a, D, o.Soglia, o.Laterali, unaRuota)) << prova << " D " << D;
            conEvoluzioni += std::find(r.begin(), r.end(), "Evoluzioni:") != r.end();
        }
    }
    EXPECT_GT(conEvoluzioni, 100); // the archives do exercise the hits
}

} // namespace

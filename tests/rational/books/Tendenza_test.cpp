// The books' short-term tendency against a literal reading of its steps on random archives and
// random counts, by quindicina and by Lumira sestina, and the forecast maps against their table.
#include "LibroProva.h"
#include "common/Lotto.h"
#include "rational/books/ListeLibro.h"
#include "rational/followup/Prodotti.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace {

using namespace rational::libri;
namespace seguito = rational::seguito;

std::string A3(int v) {
    std::string s = std::to_string(v);
    return std::string(s.size() < 3 ? 3 - s.size() : 0, ' ') + s;
}

std::vector<std::string> TendenzaLetterale(const std::vector<std::int32_t>& tab, const std::vector<std::array<int, 6>>& a,
                                           std::int32_t D, int U, bool laterali, bool quindicine) {
    auto valore = [&](int d, int x) { return seguito::PercentualeTabulato(tab[static_cast<std::size_t>(d * 91 + x)]); };
    // A neighbour counts only inside the group of s: the decina in the quindicine books, although
    // their summary is by quindicina, and the Lumira sestina in the others. A cleared signal, 0,
    // has no neighbours.
    auto vicino = [&](int s, int x) {
        if (s == 0 || !laterali) return false;
        if (x == s - 1) return quindicine ? common::Decina(s - 1) == common::Decina(s) : common::SestinaLumira(s - 1) == common::SestinaLumira(s);
        if (x == s + 1) return quindicine ? common::Decina(s + 1) == common::Decina(s) : common::SestinaLumira(s + 1) == common::SestinaLumira(s);
        return false;
    };
    auto data = [](std::int32_t d) { return "d" + std::to_string(d); };
    // L is the text returned; evoluzioni keeps every hit, including those not written to L, and
    // serves both to recognise a repeated line and to tell whether there was a hit at all.
    std::vector<std::string> L, evoluzioni;
    std::array<bool, 91> colpiti{};
    const auto& E = a[static_cast<std::size_t>(D - 1)];
    for (int k = 0; k < 6; ++k) {
        const int d = E[static_cast<std::size_t>(k)];
        if (d == 0) continue; // a missing number signals nothing
        int B = 0;
        for (int x = 1; x <= 90; ++x)
            if (valore(d, x) >= U && valore(d, x) > B) B = valore(d, x);
        if (B == 0) continue;
        std::vector<int> S;
        for (int x = 1; x <= 90; ++x)
            if (valore(d, x) == B) S.push_back(x);
        std::string testo = " " + std::to_string(d) + " -->";
        for (std::size_t i = 0; i < S.size(); ++i) testo += (i ? " e " : " ") + std::to_string(S[i]);
        testo += " al " + std::to_string(B) + "%";
        // testo is complete here but reaches L only at the first hit, so a number with more than
        // two tied signals, or without hits, writes nothing.
        if (S.size() > 2) continue;
        int S1 = S[0], S2 = S.size() > 1 ? S[1] : 0;
        // Signals that came out in draw D at another position are cleared to 0. One may go while
        // the other stays, so S1 can be 0 with S2 still active.
        for (int p = 0; p < 6; ++p)
            if (p != k) {
                if (E[static_cast<std::size_t>(p)] == S1) S1 = 0;
                if (E[static_cast<std::size_t>(p)] == S2) S2 = 0;
            }
        bool testata = false;
        int uscite = 0;
        // Starts before D because an outing needs at least one later draw to be followed, and t +
        // s <= D keeps the reading from going past the draw under examination: for D 12 and an
        // outing in 11, only draw 12 is read.
        for (std::int32_t t = D - 1; t >= 1 && uscite < 2; --t) {
            const auto& v = a[static_cast<std::size_t>(t - 1)];
            if (std::find(v.begin(), v.end(), d) == v.end()) continue;
            ++uscite;
            for (int s = 1; s <= 3 && t + s <= D; ++s) {
                bool colpito = false;
                for (int x : a[static_cast<std::size_t>(t + s - 1)]) {
                    if (x == 0) continue;
                    const std::string riga = data(t) + ":" + A3(x) + " al " + std::to_string(s) + "' colpo ";
                    if (S1 != 0 && (x == S1 || vicino(S1, x))) {
                        if (!testata) {
                            L.push_back(" ");
                            L.push_back(testo);
                            testata = true;
                        }
                        colpito = true;
                        evoluzioni.push_back(riga);
                        L.push_back(riga);
                        colpiti[static_cast<std::size_t>(x)] = true;
                    }
                    if (S2 != 0 && (x == S2 || vicino(S2, x))) {
                        if (!testata) {
                            L.push_back(" ");
                            L.push_back(testo);
                            testata = true;
                        }
                        colpito = true;
                        // A number can answer both signals: with S1 22, S2 24 and laterals by
                        // decina, 23 is written for S1, then finds its own line at the back and is
                        // not repeated, yet it is recorded again. An S2 hit is also left out of L
                        // when no hit was recorded before it; its heading and its mark in colpiti
                        // remain.
                        if (!evoluzioni.empty() && evoluzioni.back() != riga) L.push_back(riga);
                        evoluzioni.push_back(riga);
                        colpiti[static_cast<std::size_t>(x)] = true;
                    }
                }
                // The draw is read whole before stopping, so one outing can give several hits, all
                // at the same distance s.
                if (colpito) break;
            }
        }
    }
    L.push_back(" ");
    if (evoluzioni.empty()) {
        L.push_back("Nessuna tendenza a breve");
        return L;
    }
    L.push_back("Evoluzioni:");
    L.push_back(" ");
    // Neighbours in the summary follow this group and ignore laterali, so a hit can bring in
    // numbers that would not count as hits themselves.
    auto gruppo = [&](int n) { return quindicine ? common::Quindicina(n) : common::SestinaLumira(n); };
    std::set<int> segni;
    for (int n = 1; n <= 90; ++n)
        if (colpiti[static_cast<std::size_t>(n)]) {
            segni.insert(n);
            if (n > 1 && gruppo(n - 1) == gruppo(n)) segni.insert(n - 1);
            if (n < 90 && gruppo(n + 1) == gruppo(n)) segni.insert(n + 1);
        }
    for (int g = 1; g <= (quindicine ? 6 : 15); ++g) {
        std::string riga;
        for (int n : segni)
            if (gruppo(n) == g) riga += A3(n) + " ";
        if (!riga.empty()) L.push_back(riga);
    }
    return L;
}

TEST(LibroTendenzaCasuale, AgreesWithTheLiteralSteps) {
    std::mt19937 rng(42106);
    std::uniform_int_distribution<int> num(1, 30), conta(0, 12);
    int conEvoluzioni = 0;
    for (int prova = 0; prova < 300; ++prova) {
        // Few numbers, so that outings, hits and laterals are frequent.
        std::vector<std::array<int, 6>> a;
        common::TabellaEstrazioni t;
        t.Ruote = 1;
        t.Posizioni = 6;
        t.Fine = 25;
        t.Valida.assign(25, 1);
        for (int d = 0; d < 25; ++d) {
            std::array<int, 6> e{};
            for (std::size_t p = 0; p < 6; ++p) {
                // Only the p positions already filled are searched for a repeat, so the six
                // numbers are distinct and the zeros still waiting in e play no part.
                int x;
                do x = num(rng) + (prova % 3 == 0 ? 30 : 0);
                while (std::find(e.begin(), e.begin() + static_cast<long>(p), x) != e.begin() + static_cast<long>(p));
                e[p] = x;
            }
            // Leaves a gap in draws 1, 6, 11, 16 and 21, so the checks for 0 are exercised, also
            // in the signalling draw when D is 1.
            if (prova % 7 == 0 && d % 5 == 0) e[2] = 0;
            a.push_back(e);
            for (int x : e) t.Valori.push_back(static_cast<std::uint8_t>(x));
        }
        // Each number signals one to three numbers of the archive's range, some at equal values.
        std::vector<std::int32_t> tab(91 * 91, 0);
        // The shift of 30 matches the one used for the draws; without it the numbers signalled in
        // those trials, 1 to 30, could not appear among draws of 31 to 60.
        for (int n = 1; n <= 90; ++n)
            for (int j = 0; j <= conta(rng) % 3; ++j)
                tab[static_cast<std::size_t>(n * 91 + num(rng) + (prova % 3 == 0 ? 30 : 0))] = 1 + conta(rng) % (prova % 2 ? 4 : 13);
        const bool quindicine = prova % 2 == 0;
        seguito::OpzioniTendenza o;
        o.Soglia = prova % 5 == 0 ? 91 : 10 * (1 + prova % 9);
        o.Laterali = prova % 3 != 1;
        o.Estratti = 6;
        o.GruppoLaterali = quindicine ? common::TipoGruppi::DecinaNaturale : common::TipoGruppi::SestinaLumira;
        o.Sommario = quindicine ? common::TipoGruppi::Quindicina : common::TipoGruppi::SestinaLumira;
        for (std::int32_t D : {25, 12, 1}) {
            const auto r = seguito::TendenzaBreve(tab, t, 1, D, o, [](std::int32_t d) { return "d" + std::to_string(d); });
            ASSERT_EQ(r, TendenzaLetterale(tab, a, D, o.Soglia, o.Laterali, quindicine)) << prova << " D " << D;
            conEvoluzioni += std::find(r.begin(), r.end(), "Evoluzioni:") != r.end();
        }
    }
    EXPECT_GT(conEvoluzioni, 100); // the archives do exercise the hits
}

TEST(LibroMappeCasuali, MapsAgreeWithTheirTable) {
    std::mt19937 rng(42109);
    // Runs past 18, the last count with a symbol, so the dot for larger counts is tested too.
    std::uniform_int_distribution<int> conta(0, 22);
    for (int prova = 0; prova < 40; ++prova) {
        const FamigliaLibro f = prova % 2 ? FamigliaLibro::SestineLumira : FamigliaLibro::Quindicine;
        Libro l;
        l.Famiglia = f;
        for (auto& c : l.Primi) c = conta(rng);
        const int c = prova % 5 == 0 ? 95 : 10 * (1 + prova % 9);
        for (int n = 1; n <= 90; n += 7) {
            const std::string m = MappaPrevisione(l, n, c);
            for (int v = 1; v <= 90; ++v) {
                // The quindicine map is in plain order, while the sestine map steps by 15 within
                // each run of six: positions 1 to 6 stand for 1, 16, 31, 46, 61 and 76, position 7
                // for 2, and position 90 for 90.
                const int x = f == FamigliaLibro::Quindicine ? v : (v - 1) / 6 + 1 + 15 * ((v - 1) % 6);
                const int k = l.Conteggio(n, x), p = seguito::PercentualeTabulato(k);
                // Counts 1 to 9 print as digits and 10 to 18 as A to I, so 12 gives C; zero, a
                // count above 18 or a percentage below c leaves the dot.
                char atteso = '.';
                if (k >= 1 && k <= 9 && p >= c) atteso = static_cast<char>('0' + k);
                if (k >= 10 && k <= 18 && p >= c) atteso = static_cast<char>('A' + (k - 10));
                ASSERT_EQ(m[static_cast<std::size_t>(v - 1)], atteso) << prova << " n " << n << " v " << v;
            }
        }
    }
}

} // namespace

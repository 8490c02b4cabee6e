/*
 * Counts how often numbers and formations come out on each wheel and writes the counts as
 * candidate lines keyed by frequency. There are two separate paths: ContaFrequenzeNumeri fills a
 * table that CandidatiFrequenza combines according to the search type, while ContaFormazioni fills
 * one row per group that CandidatiFormazione words. Both counts clamp the period to the archive
 * and admit draws through DelPeriodo. If stopped, both return what they have counted so far, with
 * nothing in the result to say so.
 */
#include "common/SoloCalcolo.h"
#include "forecast/ambata/FrequenzeAmbata.h"

#include "vb/vb.h"

#include <algorithm>
#include <string_view>

namespace forecast {

namespace {

// The month is taken from the third and fourth characters of the date: a Data beginning 1503
// matches Mese "03". An empty Mese accepts all months.
bool DelPeriodo(const common::RecordEstrazione& e, const ParametriFrequenzeAmbata& p) {
    return p.Filtro.ValidaEstrazione(std::string_view(e.Data, 8), e.GiornoSettimana) &&
           (p.Mese.empty() || std::string_view(e.Data + 2, 2) == p.Mese);
}

std::string N3(std::int32_t n) { return vb::ADestra(n, 3); }
std::string C4(std::int64_t n) { return vb::ADestra(n, 4); }
std::string W(std::size_t w) { return std::string(common::SigleRuoteLotto[w]); }

// The chosen wheels come back in ascending order, which the nested loops of CandidatiFrequenza use
// to form each pair or triple once.
std::vector<std::size_t> Scelte(const std::array<bool, 12>& ruote) {
    std::vector<std::size_t> v;
    for (std::size_t w = 1; w <= 11; ++w)
        if (ruote[w]) v.push_back(w);
    return v;
}

// The wheel's numbers by count, most frequent first, a higher number first among equals.
std::vector<std::int32_t> Classifica(const std::array<std::int32_t, 91>& c) {
    // All 90 numbers are kept even when their count is 0, so callers can read the first ten places
    // without checking the size. With 12 and 45 at 7 and 3 at 5, the order is 45, 12, 3.
    std::vector<std::int32_t> n;
    for (std::int32_t x = 1; x <= 90; ++x) n.push_back(x);
    std::sort(n.begin(), n.end(), [&](std::int32_t a, std::int32_t b) {
        const auto ca = c[static_cast<std::size_t>(a)], cb = c[static_cast<std::size_t>(b)];
        return ca != cb ? ca > cb : a > b;
    });
    return n;
}

// The lowest numbers (at most four) that reach the wheel's highest count.
std::vector<std::int32_t> Massimi(const std::array<std::int32_t, 91>& c) {
    // The search skips slot 0, which stands for no number. On a wheel with no counts the maximum
    // is 0, all numbers tie, and 1, 2, 3 and 4 are returned.
    const std::int32_t m = *std::max_element(c.begin() + 1, c.end());
    std::vector<std::int32_t> v;
    for (std::int32_t x = 1; x <= 90 && v.size() < 4; ++x)
        if (c[static_cast<std::size_t>(x)] == m) v.push_back(x);
    return v;
}

// The number of ways to choose k of the h members that came out; impossible cases give 0.
std::int64_t Combinazioni(int h, int k) {
    if (h < k || h > 5 || k < 1) return 0;
    std::int64_t r = 1;
    // Multiplying before dividing keeps each division exact, because r is a binomial coefficient
    // after every step. For h = 4 and k = 2, r goes 4, then 4 * 3 / 2 = 6.
    for (int i = 0; i < k; ++i) r = r * (h - i) / (i + 1);
    return r;
}

} // namespace

TabellaFrequenzeAmbata ContaFrequenzeNumeri(std::span<const common::RecordEstrazione> archivio,
                                            const ParametriFrequenzeAmbata& p,
                                            const std::function<void(std::int32_t)>& avanzamento,
                                            const std::function<bool()>& stop) {
    TabellaFrequenzeAmbata t{};
    const std::int32_t fine = std::min(p.Periodo.Fine, static_cast<std::int32_t>(archivio.size()));
    const std::int32_t inizio = std::max<std::int32_t>(p.Periodo.Inizio, 1);
    for (std::int32_t i = inizio; i <= fine; ++i) {
        // The test stands before the filter, so progress and the stop request are served even
        // through long stretches of excluded draws.
        if ((i - inizio) % 50 == 0) {
            if (avanzamento) avanzamento(i - inizio);
            if (stop && stop()) return t;
        }
        const auto& e = archivio[static_cast<std::size_t>(i - 1)];
        if (!DelPeriodo(e, p)) continue;
        for (std::size_t w = 1; w <= 11; ++w) {
            if (!p.Ruote[w]) continue;
            for (std::size_t q = 1; q <= 5; ++q) {
                if (!p.Posizioni[q]) continue;
                const std::uint8_t n = e.Ruote[w - 1][q - 1];
                // A 0 ends this wheel's positions for the draw and keeps slot 0 of the table
                // uncounted.
                if (n == 0) break;
                if (p.Filtro.NumeroConsentito(n)) ++t[w][n];
            }
        }
    }
    return t;
}

// The type numbers are those of RuoteNecessarie and CandidatiFrequenza, so a change to one list
// concerns all three.
const char* TitoloRicerca(int tipo) {
    static const char* const titoli[] = {"Frequenza di un singolo numero",
                                         "Frequenza di un singolo numero in 2 ruote",
                                         "Frequenza di un singolo numero in 3 ruote",
                                         "Frequenza di 2 numeri stessa ruota",
                                         "Frequenza di 2 numeri in ruote diverse",
                                         "Frequenza di 3 numeri stessa ruota",
                                         "Frequenza di 3 numeri in ruote diverse"};
    return tipo >= 0 && tipo <= 6 ? titoli[tipo] : "";
}

// With fewer wheels than this, the inner loops of CandidatiFrequenza find no further wheel and the
// search yields no candidates. Unknown types answer 1.
int RuoteNecessarie(int tipo) {
    switch (tipo) {
    case 1:
    case 4: return 2;
    case 2:
    case 6: return 3;
    default: return 1;
    }
}

std::vector<Candidato> CandidatiFrequenza(const TabellaFrequenzeAmbata& t, const std::array<bool, 12>& ruote, int tipo) {
    std::vector<Candidato> c;
    const auto scelte = Scelte(ruote);
    auto f = [&](std::size_t w, std::int32_t n) -> std::int64_t { return t[w][static_cast<std::size_t>(n)]; };
    switch (tipo) {
    // Each chosen wheel gives 90 candidates, numbers with a count of 0 included.
    case 0:
        for (std::size_t w : scelte)
            for (std::int32_t n = 1; n <= 90; ++n) c.push_back({f(w, n), " " + N3(n) + " su " + W(w) + " freq. " + C4(f(w, n))});
        break;
    case 1:
    case 2:
        // Because b starts after a, and d after b, no set of wheels is repeated: three wheels give
        // three pairs (270 candidates) for type 1 and one triple (90 candidates) for type 2.
        for (std::size_t a = 0; a < scelte.size(); ++a)
            for (std::size_t b = a + 1; b < scelte.size(); ++b) {
                const std::size_t w1 = scelte[a], w2 = scelte[b];
                if (tipo == 1) {
                    for (std::int32_t n = 1; n <= 90; ++n) {
                        const std::int64_t tot = f(w1, n) + f(w2, n);
                        c.push_back({tot, " " + N3(n) + " su " + W(w1) + "-" + W(w2) + " freq. " + C4(tot) + "  (" +
                                              C4(f(w1, n)) + "+" + C4(f(w2, n)) + ")"});
                    }
                    // Type 1 is complete with the pair, so the loop over a third wheel is skipped.
                    continue;
                }
                for (std::size_t d = b + 1; d < scelte.size(); ++d) {
                    const std::size_t w3 = scelte[d];
                    for (std::int32_t n = 1; n <= 90; ++n) {
                        const std::int64_t tot = f(w1, n) + f(w2, n) + f(w3, n);
                        c.push_back({tot, " " + N3(n) + " su " + W(w1) + "-" + W(w2) + "-" + W(w3) + " freq. " + C4(tot) +
                                              "  (" + C4(f(w1, n)) + "+" + C4(f(w2, n)) + "+" + C4(f(w3, n)) + ")"});
                    }
                }
            }
        break;
    case 3:
    case 5:
        for (std::size_t w : scelte) {
            // Not every combination is tried. Type 3 joins the wheel's most frequent number to
            // each of the next nine, and type 5 joins the top two to each of the next eight. The
            // total is the sum of the single counts, not the number of draws in which they came
            // out together: 20 and 18 give 38.
            const auto r = Classifica(t[w]);
            if (tipo == 3) {
                for (std::size_t k = 1; k < 10; ++k) {
                    const std::int64_t tot = f(w, r[0]) + f(w, r[k]);
                    c.push_back({tot, " " + N3(r[0]) + " -" + N3(r[k]) + " su " + W(w) + " freq. " + C4(tot) + " (" +
                                          C4(f(w, r[0])) + " +" + C4(f(w, r[k])) + ")"});
                }
            } else {
                for (std::size_t k = 2; k < 10; ++k) {
                    const std::int64_t tot = f(w, r[0]) + f(w, r[1]) + f(w, r[k]);
                    c.push_back({tot, " " + N3(r[0]) + " -" + N3(r[1]) + " -" + N3(r[k]) + " su " + W(w) + " freq. " +
                                          C4(tot) + " (" + C4(f(w, r[0])) + " +" + C4(f(w, r[1])) + " +" + C4(f(w, r[k])) + ")"});
                }
            }
        }
        break;
    case 4:
    case 6: {
        // The lists are indexed by wheel number. Since a wheel keeps only numbers at its highest
        // count, all candidates of one pair or triple of wheels have the same total. Two wheels
        // keeping 2 and 3 numbers give 6 pairs, and the same number may appear on both.
        std::array<std::vector<std::int32_t>, 12> tenuti;
        for (std::size_t w : scelte) tenuti[w] = Massimi(t[w]);
        for (std::size_t a = 0; a < scelte.size(); ++a)
            for (std::int32_t x : tenuti[scelte[a]])
                for (std::size_t b = a + 1; b < scelte.size(); ++b)
                    for (std::int32_t y : tenuti[scelte[b]]) {
                        const std::size_t w1 = scelte[a], w2 = scelte[b];
                        if (tipo == 4) {
                            const std::int64_t tot = f(w1, x) + f(w2, y);
                            c.push_back({tot, " " + N3(x) + " su " + W(w1) + " -" + N3(y) + " su " + W(w2) + " freq. " +
                                                  C4(tot) + "  (" + C4(f(w1, x)) + "+" + C4(f(w2, y)) + ")"});
                            continue;
                        }
                        // When b is already the last chosen wheel, this loop adds nothing, so
                        // incomplete triples are never written.
                        for (std::size_t d = b + 1; d < scelte.size(); ++d)
                            for (std::int32_t z : tenuti[scelte[d]]) {
                                const std::size_t w3 = scelte[d];
                                const std::int64_t tot = f(w1, x) + f(w2, y) + f(w3, z);
                                c.push_back({tot, " " + N3(x) + " su " + W(w1) + " -" + N3(y) + " su " + W(w2) + " -" + N3(z) +
                                                      " su " + W(w3) + " freq. " + C4(tot) + "  (" + C4(f(w1, x)) + "+" +
                                                      C4(f(w2, y)) + "+" + C4(f(w3, z)) + ")"});
                            }
                    }
        break;
    }
    default: break;
    }
    return c;
}

std::vector<std::array<std::int64_t, 12>> ContaFormazioni(std::span<const common::RecordEstrazione> archivio,
                                                          const ParametriFrequenzeAmbata& p,
                                                          const std::vector<GruppoFormazione>& gruppi, int k,
                                                          const std::function<bool()>& stop) {
    // Each group has a row of zeros, in the order of gruppi.
    std::vector<std::array<std::int64_t, 12>> conteggi(gruppi.size());
    const std::int32_t fine = std::min(p.Periodo.Fine, static_cast<std::int32_t>(archivio.size()));
    const std::int32_t inizio = std::max<std::int32_t>(p.Periodo.Inizio, 1);
    for (std::int32_t i = inizio; i <= fine; ++i) {
        if ((i - inizio) % 50 == 0 && stop && stop()) return conteggi;
        const auto& e = archivio[static_cast<std::size_t>(i - 1)];
        if (!DelPeriodo(e, p)) continue;
        for (std::size_t w = 1; w <= 11; ++w) {
            // All wheels with numbers are counted here, whatever p.Ruote says; the choice of
            // wheels is made in CandidatiFormazione.
            if (e.Ruote[w - 1][0] == 0) continue;
            for (std::size_t g = 0; g < gruppi.size(); ++g) {
                int h = 0;
                // Only the chosen positions contribute to h, and a member listed twice in the
                // group would count twice.
                for (std::size_t q = 1; q <= 5; ++q)
                    if (p.Posizioni[q])
                        h += static_cast<int>(std::count(gruppi[g].Membri.begin(), gruppi[g].Membri.end(),
                                                         static_cast<std::int32_t>(e.Ruote[w - 1][q - 1])));
                // A draw adds the combinations it contains, not just one: with k = 2, three
                // members out add 3 and a single one adds 0.
                conteggi[g][w] += Combinazioni(h, k);
            }
        }
    }
    return conteggi;
}

std::vector<Candidato> CandidatiFormazione(const std::vector<GruppoFormazione>& gruppi,
                                           const std::vector<std::array<std::int64_t, 12>>& conteggi,
                                           const std::array<bool, 12>& ruote, const std::string& tipo) {
    std::vector<Candidato> c;
    // Rows are matched to groups by index, so conteggi must come from this same gruppi, in the
    // same order.
    for (std::size_t w : Scelte(ruote))
        for (std::size_t g = 0; g < gruppi.size(); ++g) {
            const std::int64_t n = conteggi[g][w];
            // Groups that never came out are dropped, unlike the zero counts in
            // CandidatiFrequenza.
            if (n <= 0) continue;
            // Only the exact name "Gemelli" goes without its index; another type shows it in two
            // places, as in " Figura  3: ".
            const std::string testa =
                tipo == "Gemelli" ? " Gemelli" : " " + tipo + " " + vb::ADestra(gruppi[g].Indice, 2);
            c.push_back({n, testa + ": " + gruppi[g].Testo + "  su " + W(w) + "  freq." + C4(n)});
        }
    return c;
}

} // namespace forecast

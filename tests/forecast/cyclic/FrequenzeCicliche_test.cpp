// The cyclic frequencies against a literal walk: every element's outings counted draw by draw
// from the records, the per-estratto listings by the two-pass method (keys stored in a first
// pass, then one enumeration per key level from the highest), the per-ambo terzine and
// quartine by the threshold insertion into a list of N rows.
#include "ArchiviProva.h"
#include "forecast/cyclic/FrequenzeCicliche.h"
#include "vb/vb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

namespace {

using namespace forecast::cicliche;
using common::RecordEstrazione;

// Draws of random dates whose wheels hold five distinct numbers of 1..massimo.
std::vector<RecordEstrazione> ArchivioStretto(int quante, int massimo, unsigned seme) {
    // Dates and weekdays stay as ArchivioCasuale made them; only the numbers on the wheels are
    // replaced below.
    auto a = prova::ArchivioCasuale(quante, "03/01/2006", seme);
    // Seeded from the same value as the archive, so one seed gives the same draws at each run and
    // a failing case can be repeated.
    std::mt19937 rng(seme * 7 + 1);
    std::vector<int> v(static_cast<std::size_t>(massimo));
    std::iota(v.begin(), v.end(), 1);
    for (auto& e : a)
        for (auto& ruota : e.Ruote) {
            // The first five of a shuffled 1..massimo are distinct by construction. It needs
            // massimo of at least 5, since v is read up to index 4. A small massimo makes the same
            // numbers and ambi come back often, so counts, ties and delays are not nearly all
            // zero.
            std::shuffle(v.begin(), v.end(), rng);
            for (std::size_t q = 0; q < 5; ++q) ruota[q] = static_cast<std::uint8_t>(v[q]);
        }
    return a;
}

// ---- the literal reference ----

struct Letterale {
    // The result of one element, be it a number, pair, terzina or quartina. Numeri is in rising
    // order, and Cicli holds the outings of each cycle, index 0 being the first.
    std::vector<int> Numeri;
    std::vector<std::int32_t> Cicli;
    // A start value above any delay the test archives can give, so the first std::min in Misura
    // replaces it.
    std::int32_t Ritardo = 100000;
    // Prossimo stays -1 when there is no whole cycle after the period, which differs from 0, a
    // next cycle without outings.
    std::int64_t Totale = 0, Prossimo = -1;
    // Cycles with at least one outing, not the number of outings: cycles of 2, 0 and 1 give 2 here
    // and 3 in Totale.
    std::int32_t Presenze = 0;
};

// Data is read as eight characters with no separators, day, month and year. Misura relies on the
// same layout when it takes the month from positions 2 and 3.
bool Valida(const RecordEstrazione& e, const ParametriCicli& p) {
    return p.Filtro.ValidaEstrazione(std::string_view(e.Data, 8), e.GiornoSettimana);
}

// Outings of the element in one draw on the chosen wheels.
int UsciteInEstrazione(const RecordEstrazione& e, const ParametriCicli& p, const std::vector<int>& f) {
    // Number kinds count drawn numbers and ambo kinds count pairs. The parameters index wheels and
    // positions from 1, the record from 0, hence the "- 1" on the record's side.
    int s = 0;
    for (std::size_t w = 1; w <= 11; ++w) {
        if (!p.Ruote[w]) continue;
        if (!PerAmbo(p.Tipo)) {
            for (std::size_t q = 1; q <= 5; ++q) {
                if (!p.Posizioni[q]) continue;
                const int n = e.Ruote[w - 1][q - 1];
                // A zero means the wheel has no number there, so the rest of it is skipped. For
                // the number kinds the number filter is not asked here: Enumera has already left
                // refused numbers out of f.
                if (n == 0) break;
                // std::count, not a mere membership test: a number listed twice in f would count
                // twice.
                s += static_cast<int>(std::count(f.begin(), f.end(), n));
            }
            continue;
        }
        // Declared inside the wheel loop so that an ambo needs both its numbers on the same wheel.
        // The chosen positions play no part for ambi.
        std::vector<int> presenti;
        for (std::size_t q = 0; q < 5; ++q) {
            const int n = e.Ruote[w - 1][q];
            if (n != 0 && p.Filtro.NumeroConsentito(n) && std::count(f.begin(), f.end(), n)) presenti.push_back(n);
        }
        const int h = static_cast<int>(presenti.size());
        // With h numbers of the element on the wheel, the ambi are the pairs among them: 2 give 1,
        // 3 give 3, 4 give 6, while 0 or 1 give none.
        s += h * (h - 1) / 2;
    }
    return s;
}

// Delay of one number: accepted draws with a chosen wheel drawn, after its latest outing.
std::int32_t RitardoNumero(std::span<const RecordEstrazione> a, const ParametriCicli& p, int n) {
    // Walks back from the end of the period down to draw 1, past the period's start. A number that
    // never came out gets the count of all the draws that qualify.
    std::int32_t r = 0;
    for (std::int32_t d = p.Periodo.Fine; d >= 1; --d) {
        const auto& e = a[static_cast<std::size_t>(d - 1)];
        if (!Valida(e, p)) continue;
        // Tested before the draw is counted, so an outing in the last accepted draw gives a delay
        // of 0.
        if (UsciteInEstrazione(e, p, {n}) > 0) return r;
        bool estratta = false;
        for (std::size_t w = 1; w <= 11; ++w) {
            if (!p.Ruote[w]) continue;
            // Here a wheel counts as drawn when none of its chosen positions is zero. One such
            // wheel is enough, and a draw adds at most 1 however many wheels are chosen.
            bool completa = true;
            for (std::size_t q = 1; q <= 5; ++q)
                if (p.Posizioni[q] && e.Ruote[w - 1][q - 1] == 0) completa = false;
            estratta = estratta || completa;
        }
        r += estratta ? 1 : 0;
    }
    return r;
}

// Delay of one ambo, within the period, every draw with a chosen wheel drawn counting.
std::int32_t RitardoAmbo(std::span<const RecordEstrazione> a, const ParametriCicli& p, int x, int y) {
    // Unlike RitardoNumero, this stops at the period's start and does not call Valida, so refused
    // draws add to the delay and an outing in one of them ends it.
    std::int32_t r = 0;
    for (std::int32_t d = p.Periodo.Fine; d >= p.Periodo.Inizio; --d) {
        const auto& e = a[static_cast<std::size_t>(d - 1)];
        if (UsciteInEstrazione(e, p, {x, y}) > 0) return r;
        bool estratta = false;
        // For ambi the first position alone tells whether the wheel was drawn, since the chosen
        // positions do not apply to them.
        for (std::size_t w = 1; w <= 11; ++w) estratta = estratta || (p.Ruote[w] && e.Ruote[w - 1][0] != 0);
        r += estratta ? 1 : 0;
    }
    return r;
}

// Measures one element in three steps: fills Cicli by the division in use, derives the totals from
// it, then adds the next cycle and the delay. The month division is tested first, so a pilot would
// have no effect with it.
Letterale Misura(std::span<const RecordEstrazione> a, const ParametriCicli& p, const std::vector<int>& f) {
    Letterale l;
    l.Numeri = f;
    const std::int32_t n = p.EstrazioniPerCiclo;
    if (p.Divisione == Suddivisione::Mesi) {
        // The twelve calendar months, or one cycle per month and year met among the draws
        // of the chosen months (refused draws included), in date order.
        if (p.Raggruppa) l.Cicli.assign(12, 0);
        std::string ultima;
        for (std::int32_t d = p.Periodo.Inizio; d <= p.Periodo.Fine; ++d) {
            const auto& e = a[static_cast<std::size_t>(d - 1)];
            // The month is read from its two digits: "28012006" gives 0 * 10 + 1 = 1.
            const int m = (e.Data[2] - '0') * 10 + (e.Data[3] - '0');
            // A month that was not chosen is skipped before a cycle can be opened for it, so it
            // leaves no empty cycle behind.
            if (!p.Mesi[static_cast<std::size_t>(m)]) continue;
            // Compares month and year together, so January 2006 and January 2007 are two cycles.
            // Only the latest month is remembered, which is enough because the draws are in date
            // order.
            if (!p.Raggruppa && std::string(e.Data + 2, 6) != ultima) {
                ultima = std::string(e.Data + 2, 6);
                l.Cicli.push_back(0);
            }
            // Validity is asked only after the cycle was opened: a month whose draws are all
            // refused still shows as a cycle of 0. Grouped months go to slot m - 1, the others to
            // the last cycle opened.
            if (Valida(e, p)) l.Cicli[p.Raggruppa ? static_cast<std::size_t>(m - 1) : l.Cicli.size() - 1] += UsciteInEstrazione(e, p, f);
        }
    } else if (p.Pilota != 0) {
        // A cycle of the N draws after each accepted draw holding the pilot on a chosen wheel
        // (chosen positions for numbers, any position for ambi), restrictions not applied
        // inside it; an outing whose cycle would pass the end ends the scan.
        for (std::int32_t d = p.Periodo.Inizio; d <= p.Periodo.Fine; ++d) {
            const auto& e = a[static_cast<std::size_t>(d - 1)];
            if (!Valida(e, p)) continue;
            // A flag and not a count: the pilot on two wheels of one draw opens one cycle, not
            // two.
            bool uscita = false;
            for (std::size_t w = 1; w <= 11; ++w)
                for (std::size_t q = 1; q <= 5; ++q)
                    uscita = uscita || (p.Ruote[w] && (PerAmbo(p.Tipo) || p.Posizioni[q]) && e.Ruote[w - 1][q - 1] == p.Pilota);
            if (!uscita) continue;
            // With cycles of 3 and a period ending at 6, a pilot at draw 4 would need draws 5 to
            // 7. Since 4 + 3 > 6 the scan ends, and later pilots could not fit either.
            if (d + n > p.Periodo.Fine) break;
            std::int32_t u = 0;
            // Starts at d + 1, so the outings in the pilot's own draw do not count. Cycles may
            // overlap, and a draw shared by two of them is counted in both.
            for (std::int32_t k = d + 1; k <= d + n; ++k) u += UsciteInEstrazione(a[static_cast<std::size_t>(k - 1)], p, f);
            l.Cicli.push_back(u);
        }
    } else {
        // Division rounded up, so a last incomplete cycle has its place: draws 1 to 10 by 3 give
        // (9 + 3) / 3 = 4 cycles, draws 1 to 9 give 11 / 3 = 3.
        const std::int32_t cicli = (p.Periodo.Fine - p.Periodo.Inizio + n) / n;
        l.Cicli.assign(static_cast<std::size_t>(cicli), 0);
        for (std::int32_t d = p.Periodo.Inizio; d <= p.Periodo.Fine; ++d) {
            const auto& e = a[static_cast<std::size_t>(d - 1)];
            // The cycle comes from the draw's place in the period and not from a count of accepted
            // draws, so a refused draw still takes up its place. From draw 3 by 3, draws 3 to 5
            // fall in cycle 0 and draw 6 in cycle 1.
            if (Valida(e, p))
                l.Cicli[static_cast<std::size_t>((d - p.Periodo.Inizio) / n)] += UsciteInEstrazione(e, p, f);
        }
    }
    // Done once for all three divisions, so Totale and Presenze agree with Cicli whichever branch
    // filled it.
    for (const auto u : l.Cicli) {
        l.Totale += u;
        l.Presenze += u > 0 ? 1 : 0;
    }
    // The next cycle exists only for plain cycles and only when all its draws are in the archive.
    // With 44 draws and cycles of 6, a period ending at 38 has one and a period ending at 39 keeps
    // -1.
    if (p.Divisione == Suddivisione::Cicli && p.Pilota == 0 &&
        p.Periodo.Fine + n <= static_cast<std::int32_t>(a.size())) {
        l.Prossimo = 0;
        for (std::int32_t d = p.Periodo.Fine + 1; d <= p.Periodo.Fine + n; ++d)
            if (Valida(a[static_cast<std::size_t>(d - 1)], p)) l.Prossimo += UsciteInEstrazione(a[static_cast<std::size_t>(d - 1)], p, f);
    }
    // The delay of an element is the smallest among its numbers, or among its ambi for the ambo
    // kinds: numbers with delays 4, 0 and 7 give 0.
    for (std::size_t i = 0; i < f.size(); ++i) {
        if (!PerAmbo(p.Tipo)) l.Ritardo = std::min(l.Ritardo, RitardoNumero(a, p, f[i]));
        for (std::size_t j = i + 1; j < f.size() && PerAmbo(p.Tipo); ++j)
            l.Ritardo = std::min(l.Ritardo, RitardoAmbo(a, p, f[i], f[j]));
    }
    return l;
}

// The value the rows are ordered by, highest first. It is never negative, which the countdown to
// level 0 in ListaLetterale relies on.
std::int64_t Chiave(const Letterale& l, const ParametriCicli& p) {
    switch (p.Ordine) {
    case Criterio::Ritardo: return l.Ritardo;
    case Criterio::Frequenza: return l.Totale;
    case Criterio::Presenze: return l.Presenze;
    case Criterio::FrequenzaMese:
        // Mese counts from 1. A cycle beyond those measured reads as 0, so such rows tie and stay
        // in numeric order instead of reading past the end.
        return p.Mese <= static_cast<int>(l.Cicli.size()) ? l.Cicli[static_cast<std::size_t>(p.Mese - 1)] : 0;
    // One key for all rows: the stable sorts then leave the order of Enumera as it is.
    case Criterio::Numerico: return 0;
    }
    return 0;
}

// Keeps only the elements present in all cycles, when that is asked. With no cycles at all, 0
// equals 0 and the element passes.
bool Passa(const Letterale& l, const ParametriCicli& p) {
    return !p.OnniPresenti || l.Presenze == static_cast<std::int32_t>(l.Cicli.size());
}

// All the combinations of allowed numbers, each rising and the list in numeric order. That order
// decides ties in the listings below. Nine allowed numbers give 9 singles, 36 pairs, 84 terzine
// and 126 quartine.
std::vector<std::vector<int>> Enumera(const ParametriCicli& p) {
    std::vector<std::vector<int>> out;
    std::vector<int> cur;
    const int k = NumeriPerSorte(p.Tipo);
    // The lambda receives itself as an argument because it cannot name itself while being defined.
    auto rec = [&](auto&& self, int da) -> void {
        if (static_cast<int>(cur.size()) == k) {
            out.push_back(cur);
            return;
        }
        for (int n = da; n <= 90; ++n) {
            if (!p.Filtro.NumeroConsentito(n)) continue;
            cur.push_back(n);
            // Going on from n + 1 keeps the numbers rising, so no combination appears twice in
            // another order.
            self(self, n + 1);
            cur.pop_back();
        }
    };
    rec(rec, 1);
    return out;
}

// Measures every combination, then picks the rows by the procedure of the kind: insertion with a
// threshold, key levels from the top, or a full sort.
std::vector<Letterale> ListaLetterale(std::span<const RecordEstrazione> a, const ParametriCicli& p) {
    std::vector<Letterale> tutte;
    for (const auto& f : Enumera(p)) tutte.push_back(Misura(a, p, f));
    const auto limite = static_cast<std::size_t>(p.QuantiRisultati);
    std::vector<Letterale> lista;
    if (p.Tipo == Sorte::TerzinePerAmbo || p.Tipo == Sorte::QuartinePerAmbo) {
        // Rows enter a list kept sorted by key; once full, only a key above the N-th row's
        // enters, and the row pushed to place N + 1 leaves.
        std::int64_t soglia = 0;
        for (const auto& l : tutte) {
            if (!Passa(l, p)) continue;
            if (lista.size() < limite) {
                lista.push_back(l);
            } else if (p.Ordine == Criterio::Numerico) {
                // All the keys are equal in this ordering, so no later row could displace one
                // already in the list.
                break;
            } else if (Chiave(l, p) > soglia) {
                // Takes the list to N + 1 rows for a moment; the sort puts the row in place and
                // pop_back drops the last.
                lista.push_back(l);
            } else {
                continue;
            }
            // The sort must be stable: a new row goes behind those with the same key. With N = 3
            // and keys 5, 3, 3, a row of key 4 gives 5, 4, 3, and the earlier of the two 3s
            // remains.
            std::stable_sort(lista.begin(), lista.end(),
                             [&](const auto& x, const auto& y) { return Chiave(x, p) > Chiave(y, p); });
            if (lista.size() > limite) lista.pop_back();
            // Set only once the list is full; until then rows enter whatever their key, 0
            // included.
            if (lista.size() == limite) soglia = Chiave(lista.back(), p);
        }
        return lista;
    }
    if (p.Tipo == Sorte::TerzinePerEstratto || p.Tipo == Sorte::QuartinePerEstratto) {
        // The maximum is taken over all rows, even those Passa refuses, so the highest levels may
        // yield no row.
        std::int64_t massimo = 0;
        for (const auto& l : tutte) massimo = std::max(massimo, Chiave(l, p));
        std::size_t contatore = 0;
        for (std::int64_t livello = massimo; livello >= 0; --livello)
            for (const auto& l : tutte) {
                if (Chiave(l, p) != livello) continue;
                // The counter is raised before the row is tested, so the listing ends on meeting
                // one candidate more than N. The list already holds its N rows by then.
                if (++contatore > limite) return lista;
                if (!Passa(l, p)) {
                    // Gives the place back: a refused row must not use up one of the N.
                    --contatore;
                    continue;
                }
                lista.push_back(l);
            }
        return lista;
    }
    // Numbers, pairs and ambi: every row, then the list's sort and the first N.
    for (const auto& l : tutte)
        if (Passa(l, p)) lista.push_back(l);
    // Stable, so rows with equal keys stay in numeric order, and the cut that follows drops the
    // later ones.
    std::stable_sort(lista.begin(), lista.end(), [&](const auto& x, const auto& y) { return Chiave(x, p) > Chiave(y, p); });
    if (lista.size() > limite) lista.resize(limite);
    return lista;
}

// The information box's record lines of "Estratti": a presence row per number and cycle with
// outings, an absence row each time a run of empty cycles ties or passes the longest so far;
// both lists sorted by text, descending, and read from the top while the value holds.
std::pair<std::vector<std::string>, std::vector<std::string>> RecordLetterali(std::span<const RecordEstrazione> a,
                                                                                const ParametriCicli& p) {
    const bool mesi = p.Divisione == Suddivisione::Mesi;
    // Months grouped over the years do not follow one another in time, so no run of absences is
    // built from them.
    const bool consecutivi = !mesi || !p.Raggruppa;
    std::vector<std::string> presenze, assenze;
    // Shared by all the numbers, while run starts again for each. Once one number has a run of 5,
    // the shorter runs of later numbers leave no row.
    std::int32_t massima = 0;
    for (const auto& f : Enumera(p)) {
        const auto l = Misura(a, p, f);
        if (!Passa(l, p)) continue;
        std::int32_t run = 0;
        for (std::size_t c = 1; c <= l.Cicli.size(); ++c) {
            const auto u = l.Cicli[c - 1];
            if (u > 0) {
                run = 0;
                // The count is padded to four places, so sorting the rows as text also sorts them
                // by value.
                presenze.push_back(vb::ADestra(u, 4) + (u == 1 ? " presenza: n. " : " presenze: n. ") + vb::ADestra(f[0], 2) +
                                   " nel " + vb::ADestra(vb::Ordinale(c), 6) + (mesi ? " mese" : " ciclo"));
            } else if (consecutivi && ++run > 1 && run >= massima) {
                // A growing run leaves a row at each step: four empty cycles in a row can give
                // rows for 2, 3 and 4. The shorter ones are discarded later by cima. A single
                // empty cycle gives none.
                massima = run;
                assenze.push_back("Assente per " + vb::ADestra(run, 4) + (mesi ? " mesi" : " cicli") + " consecutivi: n. " +
                                  vb::ADestra(f[0], 2));
            }
        }
    }
    // Keeps the leading rows whose number, read from the given part of the text, equals that of
    // the first row. Empty input gives empty output.
    auto cima = [](std::vector<std::string> v, std::size_t da, std::size_t quanti) {
        std::sort(v.begin(), v.end(), std::greater<>());
        std::vector<std::string> out;
        for (const auto& t : v) {
            if (!out.empty() && vb::Val(t.substr(da, quanti)) != vb::Val(out.front().substr(da, quanti))) break;
            out.push_back(t);
        }
        return out;
    };
    // The count opens a presence row, while in an absence row it follows the twelve characters of
    // "Assente per ".
    return {cima(presenze, 0, 4), cima(assenze, 12, std::string::npos)};
}

// ---- the cases ----

TEST(CicliFrequenzeCalcolo, EveryKindAndOrderingMatchesTheLiteralListing) {
    // Seven kinds by five orderings, with and without the condition on all cycles, for six seeds:
    // 420 comparisons, each with its own random parameters.
    const Sorte sorti[] = {Sorte::Estratti,     Sorte::Coppie,         Sorte::TerzinePerEstratto, Sorte::QuartinePerEstratto,
                           Sorte::Ambi,         Sorte::TerzinePerAmbo, Sorte::QuartinePerAmbo};
    const Criterio criteri[] = {Criterio::Numerico, Criterio::Ritardo, Criterio::Frequenza, Criterio::Presenze,
                                Criterio::FrequenzaMese};
    for (unsigned seme = 1; seme <= 6; ++seme) {
        auto archivio = ArchivioStretto(44, 12, seme);
        // Wheels not drawn: Nazionale before its start, and now and then one other wheel.
        for (std::size_t d = 0; d < archivio.size(); ++d) {
            if (seme % 2 == 1 && d < 12) std::fill(std::begin(archivio[d].Ruote[10]), std::end(archivio[d].Ruote[10]), 0);
            // On each seventh draw, at a place that depends on the seed, one wheel is emptied; the
            // wheel changes with the draw.
            if (d % 7 == seme % 7) std::fill(std::begin(archivio[d].Ruote[d % 11]), std::end(archivio[d].Ruote[d % 11]), 0);
        }
        // One generator serves all the cases of a seed in turn: adding or removing a call to rng()
        // changes the parameters of all the cases after it.
        std::mt19937 rng(seme);
        for (const Sorte s : sorti)
            for (const Criterio c : criteri)
                for (const bool onni : {false, true}) {
                    // Built anew for each case, so a pilot, months or weekday limits from the case
                    // before do not carry over.
                    ParametriCicli p;
                    p.Tipo = s;
                    p.Ordine = c;
                    p.OnniPresenti = onni;
                    p.Periodo.Inizio = 3 + static_cast<int>(rng() % 4);
                    p.Periodo.Fine = 30 + static_cast<int>(rng() % 14); // sometimes no whole next cycle
                    p.EstrazioniPerCiclo = 3 + static_cast<int>(rng() % 6);
                    p.Mese = 1 + static_cast<int>(rng() % 12); // beyond the cycles too
                    // 500 is above the 126 quartine that nine numbers can form, so that size
                    // compares whole listings, while the small ones test where the cut falls among
                    // ties.
                    p.QuantiRisultati = std::array{1, 3, 7, 10, 500}[rng() % 5];
                    for (std::size_t w = 1; w <= 11; ++w) p.Ruote[w] = rng() % 3 == 0;
                    // The random choice above may leave no wheel at all; this makes sure of at
                    // least one. The positions get the same treatment below.
                    p.Ruote[1 + rng() % 11] = true;
                    for (std::size_t q = 1; q <= 5; ++q) p.Posizioni[q] = rng() % 4 != 0;
                    p.Posizioni[1 + rng() % 5] = true;
                    // Nine numbers of the twelve drawn are allowed: the refused ones break ambi.
                    p.Filtro.Numeri.fill(false);
                    for (int n : {1, 2, 3, 5, 6, 8, 9, 11, 12}) p.Filtro.Numeri[static_cast<std::size_t>(n)] = true;
                    // The pilot is taken from all twelve numbers drawn, so it may be one the
                    // number filter refuses.
                    if (rng() % 4 == 0) p.Pilota = 1 + static_cast<int>(rng() % 12);
                    // Months are tried only without a pilot, so that a case has one way of
                    // dividing the period.
                    if (p.Pilota == 0 && rng() % 3 == 0) {
                        p.Divisione = Suddivisione::Mesi;
                        p.Raggruppa = rng() % 2 == 0;
                        for (std::size_t m = 1; m <= 12; ++m) p.Mesi[m] = rng() % 3 != 0;
                    }
                    // Thursdays refused now and then: they keep their place in the cycles.
                    if (rng() % 2 == 0) {
                        p.Filtro.Estrazioni.Attivo = true;
                        p.Filtro.Estrazioni.Giorno.fill(true);
                        // The weekday table is indexed by the character code of the day, not by
                        // its numeric value.
                        p.Filtro.Estrazioni.Giorno[static_cast<unsigned char>('5')] = false;
                        for (auto& mese : p.Filtro.Estrazioni.GiornoMese) mese.fill(true);
                    }

                    const auto r = CalcolaFrequenzeCicliche(archivio, p);
                    const auto atteso = ListaLetterale(archivio, p);
                    // The record lines are compared for single numbers in numeric order only, as
                    // RecordLetterali is written for elements of one number.
                    if (s == Sorte::Estratti && c == Criterio::Numerico) {
                        const auto [massimo, assenza] = RecordLetterali(archivio, p);
                        EXPECT_EQ(r.RigheMassimo, massimo) << "seed " << seme;
                        EXPECT_EQ(r.RigheAssenza, assenza) << "seed " << seme;
                    }
                    SCOPED_TRACE(testing::Message() << "seed " << seme << " kind " << static_cast<int>(s) << " key "
                                                    << static_cast<int>(c) << " all cycles " << onni << " N "
                                                    << p.QuantiRisultati);
                    ASSERT_FALSE(r.Interrotto);
                    // An ASSERT and not an EXPECT, because the loop below reads both lists at the
                    // same index.
                    ASSERT_EQ(r.Righe.size(), atteso.size());
                    for (std::size_t i = 0; i < atteso.size(); ++i) {
                        const auto& g = r.Righe[i];
                        const auto& e = atteso[i];
                        // Only the first Quanti entries of Numeri belong to the row.
                        ASSERT_EQ(std::vector<int>(g.Numeri.begin(), g.Numeri.begin() + g.Quanti), e.Numeri) << "row " << i;
                        EXPECT_EQ(g.Cicli, e.Cicli) << "row " << i;
                        EXPECT_EQ(g.Totale, e.Totale) << "row " << i;
                        EXPECT_EQ(g.Presenze, e.Presenze) << "row " << i;
                        EXPECT_EQ(g.Ritardo, e.Ritardo) << "row " << i;
                        EXPECT_EQ(g.Prossimo, e.Prossimo) << "row " << i;
                    }
                }
    }
}

TEST(CicliFrequenzeCalcolo, RowTextsFollowTheKind) {
    const auto archivio = ArchivioStretto(20, 12, 3);
    ParametriCicli p;
    p.Periodo.Inizio = 1;
    p.Periodo.Fine = 20;
    p.Ruote[1] = true;
    p.Ordine = Criterio::Numerico;
    p.QuantiRisultati = 1;
    // With one result in numeric order the row is the first combination, 1, 2, 3 and so on. The
    // texts differ in the margin: two leading spaces, except for the terzine and quartine per
    // ambo, which have none.
    const std::pair<Sorte, const char*> casi[] = {
        {Sorte::Estratti, "  01"},           {Sorte::Coppie, "  01-02"},    {Sorte::TerzinePerEstratto, "  01-02-03"},
        {Sorte::QuartinePerEstratto, "  01-02-03-04"}, {Sorte::Ambi, "  01-02"}, {Sorte::TerzinePerAmbo, "01-02-03"},
        {Sorte::QuartinePerAmbo, "01-02-03-04"}};
    for (const auto& [s, testo] : casi) {
        p.Tipo = s;
        const auto r = CalcolaFrequenzeCicliche(archivio, p);
        ASSERT_EQ(r.Righe.size(), 1U);
        EXPECT_EQ(r.Righe[0].Testo, testo);
    }
}

// Pilot 7 on Bari: outings at draws 2 (on two wheels), 4 and 9; cycles of 3 draws.
TEST(CicliFrequenzeCalcolo, PilotCyclesOverlapAndStopAtTheEnd) {
    std::vector<RecordEstrazione> a;
    const char* date[] = {"03/01/2006", "05/01/2006", "07/01/2006", "10/01/2006", "12/01/2006",
                          "14/01/2006", "17/01/2006", "19/01/2006", "21/01/2006", "24/01/2006"};
    for (int i = 0; i < 10; ++i) {
        prova::Ruota r{20, 21, 22, 23, 24}, r2{30, 31, 32, 33, 34};
        // The index counts from 0, so this is draw 2. Its 40 must not count, since the cycle opens
        // only with the next draw.
        if (i == 1) r = {7, 40, 41, 42, 43}, r2 = {7, 44, 45, 46, 47};
        if (i == 3 || i == 8) r = {50, 7, 51, 52, 53};
        // Draw 5, the one that both cycles share, brings the only outing of 40 inside them.
        if (i == 4) r = {40, 60, 61, 62, 63};
        a.push_back(prova::Estrazione(date[i], {r, r2}));
    }
    ParametriCicli p;
    p.Periodo.Inizio = 1;
    p.Periodo.Fine = 8;
    p.Ruote[1] = p.Ruote[2] = true;
    p.Pilota = 7;
    p.EstrazioniPerCiclo = 3;
    p.Ordine = Criterio::Numerico;
    p.Tipo = Sorte::Estratti;
    p.Filtro.Numeri.fill(false);
    // The pilot 7 is itself outside the allowed numbers and must open cycles all the same.
    p.Filtro.Numeri[40] = true;
    const auto r = CalcolaFrequenzeCicliche(a, p);
    // Draw 2 makes draws 3-5, draw 4 makes 5-7 (sharing draw 5); draw 9 lies outside the period.
    EXPECT_EQ(r.NumeroCicli, 2);
    EXPECT_FALSE(r.ProssimoDisponibile);
    ASSERT_EQ(r.Righe.size(), 1U);
    // The single outing at draw 5 shows once in each cycle, because the two overlap there.
    EXPECT_EQ(r.Righe[0].Cicli, (std::vector<std::int32_t>{1, 1}));

    p.Periodo.Fine = 6; // draw 4's cycle would run past the end: the scan ends there
    EXPECT_EQ(CalcolaFrequenzeCicliche(a, p).NumeroCicli, 1);

    p.Pilota = 89; // never drawn: a run with no cycles still completes
    const auto vuoto = CalcolaFrequenzeCicliche(a, p);
    EXPECT_EQ(vuoto.NumeroCicli, 0);
    // The number keeps its row even with nothing to count.
    ASSERT_EQ(vuoto.Righe.size(), 1U);
    EXPECT_TRUE(vuoto.Righe[0].Cicli.empty());
}

// The window counts every run into its one space: a result it keeps keeps its rows whatever
// runs after it, and a run into a space that other kinds and periods filled before gives what
// a run into a fresh one gives.
TEST(CicliFrequenzeCalcolo, AKeptResultsRowsOutliveLaterRunsIntoTheSameSpace) {
    const auto archivio = ArchivioStretto(60, 12, 5);
    ParametriCicli p;
    p.Periodo.Inizio = 1;
    p.Periodo.Fine = 60;
    p.EstrazioniPerCiclo = 4;
    p.QuantiRisultati = 500;
    for (std::size_t w = 1; w <= 11; ++w) p.Ruote[w] = true;
    // Each row as its text, delay, total, cycles present, next cycle and cycles.
    const auto cicliDi = [](const RisultatoCicli& r) {
        std::vector<std::string> v;
        for (const auto& riga : r.Righe) {
            std::string t = riga.Testo + " " + std::to_string(riga.Ritardo) + " " + std::to_string(riga.Totale) + " " +
                            std::to_string(riga.Presenze) + " " + std::to_string(riga.Prossimo) + ":";
            for (const std::int32_t f : riga.Cicli) t += " " + std::to_string(f);
            v.push_back(std::move(t));
        }
        return v;
    };
    // One space for all the runs below; the kept results must not depend on what it holds
    // afterwards.
    SpazioCicli spazio;
    std::vector<RisultatoCicli> tenuti;
    std::vector<std::vector<std::string>> copie;
    const Sorte sorti[] = {Sorte::Estratti, Sorte::Ambi, Sorte::Coppie, Sorte::TerzinePerAmbo};
    for (const Sorte s : sorti) {
        p.Tipo = s;
        p.Ordine = s == Sorte::Ambi || s == Sorte::Coppie ? Criterio::Presenze : Criterio::Frequenza;
        tenuti.push_back(CalcolaFrequenzeCicliche(archivio, p, spazio));
        copie.push_back(cicliDi(tenuti.back()));
        // The call without a space gives the reference. From the second kind on, the space has
        // already been filled by other runs.
        EXPECT_EQ(copie.back(), cicliDi(CalcolaFrequenzeCicliche(archivio, p))) << "kind " << static_cast<int>(s);
        // Runs of every kind over other periods and cycles, grouped months among them, their
        // results dropped at once.
        for (const Sorte altra : sorti) {
            ParametriCicli q = p;
            q.Tipo = altra;
            // Gives the space another shape: draws 9 to 60 by 3 make 18 cycles, against the 15 of
            // the kept runs, and the grouped months below make 12.
            q.Periodo.Inizio = 9;
            q.EstrazioniPerCiclo = 3;
            CalcolaFrequenzeCicliche(archivio, q, spazio);
            q.Divisione = Suddivisione::Mesi;
            q.Raggruppa = true;
            q.Mesi.fill(true);
            CalcolaFrequenzeCicliche(archivio, q, spazio);
        }
    }
    // Compared only after all the runs are over, so the first result has been through the most
    // later runs.
    for (std::size_t k = 0; k < tenuti.size(); ++k) {
        // Two empty lists would compare equal and prove nothing.
        ASSERT_FALSE(tenuti[k].Righe.empty());
        EXPECT_EQ(cicliDi(tenuti[k]), copie[k]) << "kind " << k;
    }
}

TEST(CicliFrequenzeCalcolo, MonthsGroupedAndInDateOrder) {
    std::vector<RecordEstrazione> a;
    const std::pair<const char*, int> draws[] = {{"28/01/2006", 5}, {"02/02/2006", 5}, {"04/02/2006", 6},
                                                 {"04/03/2006", 5}, {"07/01/2007", 5}, {"09/02/2007", 9}};
    for (const auto& [data, n] : draws) a.push_back(prova::Estrazione(data, {{n, 70, 71, 72, 73}}));
    ParametriCicli p;
    p.Periodo.Inizio = 1;
    p.Periodo.Fine = 6;
    p.Ruote[1] = true;
    p.Divisione = Suddivisione::Mesi;
    p.Mesi[1] = p.Mesi[2] = true; // March is left out
    p.Ordine = Criterio::Numerico;
    p.Filtro.Numeri.fill(false);
    p.Filtro.Numeri[5] = true;

    auto r = CalcolaFrequenzeCicliche(a, p);
    // A month appears as soon as it has a draw, even if the number did not come out: February 2007
    // is listed although 5 is not in it.
    EXPECT_EQ(r.EtichetteMesi, (std::vector<std::string>{"01/06", "02/06", "01/07", "02/07"}));
    // Six draws less the one of March.
    EXPECT_EQ(r.EstrazioniValide, 5);
    ASSERT_EQ(r.Righe.size(), 1U);
    EXPECT_EQ(r.Righe[0].Cicli, (std::vector<std::int32_t>{1, 1, 1, 0}));
    // Months have no next cycle, so the value for "none" is expected.
    EXPECT_EQ(r.Righe[0].Prossimo, -1);

    p.Raggruppa = true;
    p.Ordine = Criterio::FrequenzaMese;
    p.Mese = 1;
    r = CalcolaFrequenzeCicliche(a, p);
    // Grouping always gives the twelve calendar months, chosen or not.
    EXPECT_EQ(r.NumeroCicli, 12);
    ASSERT_EQ(r.Righe.size(), 1U);
    // January 2006 and January 2007 are added together.
    EXPECT_EQ(r.Righe[0].Cicli[0], 2);
    EXPECT_EQ(r.Righe[0].Cicli[1], 1);
    // Number 5 did come out in March, but the month was not chosen, so its slot stays at 0.
    EXPECT_EQ(r.Righe[0].Cicli[2], 0);
    EXPECT_TRUE(r.RigheAssenza.empty()); // grouped months are not consecutive
}

// Number 3 drawn in cycles 1 and 4 of 4 (twice in cycle 4), number 4 in none: the record
// lines read as the information box shows them.
TEST(CicliFrequenzeCalcolo, RecordLinesOfNumbers) {
    std::vector<RecordEstrazione> a;
    const char* date[] = {"03/01/2006", "05/01/2006", "07/01/2006", "10/01/2006"};
    for (int i = 0; i < 4; ++i)
        a.push_back(prova::Estrazione(date[i], {i == 0 || i == 3 ? prova::Ruota{3, 80, 81, 82, 83} : prova::Ruota{80, 81, 82, 83, 84},
                                                i == 3 ? prova::Ruota{3, 85, 86, 87, 88} : prova::Ruota{85, 86, 87, 88, 89}}));
    ParametriCicli p;
    p.Periodo.Inizio = 1;
    p.Periodo.Fine = 4;
    p.Ruote[1] = p.Ruote[2] = true;
    // One draw per cycle, so cycle numbers and draw numbers are the same.
    p.EstrazioniPerCiclo = 1;
    p.Filtro.Numeri.fill(false);
    p.Filtro.Numeri[3] = p.Filtro.Numeri[4] = true;
    const auto r = CalcolaFrequenzeCicliche(a, p);
    // At draw 4 number 3 is on both wheels, 2 outings in one cycle. Its single outing in cycle 1
    // is below that maximum and gets no line.
    EXPECT_EQ(r.RigheMassimo, (std::vector<std::string>{"   2 presenze: n.  3 nel     4° ciclo"}));
    // Number 3 is absent for cycles 2 and 3, a run of 2; number 4 for all four. Only the longest
    // run is shown.
    EXPECT_EQ(r.RigheAssenza, (std::vector<std::string>{"Assente per    4 cicli consecutivi: n.  4"}));
}

TEST(CicliFrequenzeCalcolo, RefusalsStopsAndBadNumbers) {
    auto a = ArchivioStretto(30, 12, 9);
    ParametriCicli p;
    p.Ruote[1] = true;
    // A period of a single draw is refused for ambi, with a message and no rows, but accepted for
    // numbers.
    p.Periodo.Inizio = p.Periodo.Fine = 10;
    p.Tipo = Sorte::Ambi;
    const auto rifiuto = CalcolaFrequenzeCicliche(a, p);
    EXPECT_FALSE(rifiuto.Errore.empty());
    EXPECT_TRUE(rifiuto.Righe.empty());
    p.Tipo = Sorte::Estratti; // one draw is a period for the numbers
    EXPECT_TRUE(CalcolaFrequenzeCicliche(a, p).Errore.empty());

    // A stored value above 90 is no number: it counts for nothing and breaks nothing.
    p.Periodo.Inizio = 1;
    p.Periodo.Fine = 30;
    // Draw 5 on the first wheel, which is the chosen one, so both runs below do read the value.
    a[4].Ruote[0][0] = 200;
    p.Ordine = Criterio::Frequenza;
    p.QuantiRisultati = 90;
    for (const Sorte s : {Sorte::Estratti, Sorte::Ambi}) {
        p.Tipo = s;
        const auto r = CalcolaFrequenzeCicliche(a, p);
        EXPECT_TRUE(r.Errore.empty());
        EXPECT_FALSE(r.Righe.empty());
    }

    int chiamate = 0;
    // Asks to stop from the third call on. The quartine of 90 numbers are over two and a half
    // million, so the run is long enough to ask that often.
    p.Stop = [&] { return ++chiamate > 2; };
    p.Tipo = Sorte::QuartinePerEstratto;
    EXPECT_TRUE(CalcolaFrequenzeCicliche(a, p).Interrotto);
}

TEST(CicliFrequenzeCalcolo, FormationsSumTheirNumbers) {
    std::vector<RecordEstrazione> a;
    const char* date[] = {"03/01/2006", "05/01/2006", "07/01/2006", "10/01/2006"};
    // Each draw has 11 and, in turn, 1, 2, 3 and 4, which makes the sums easy to follow.
    for (int i = 0; i < 4; ++i) a.push_back(prova::Estrazione(date[i], {{1 + i, 11, 30, 40, 50}}));
    ParametriCicli p;
    p.Periodo.Inizio = 1;
    p.Periodo.Fine = 4;
    p.Ruote[1] = true;
    p.EstrazioniPerCiclo = 2;
    p.Ordine = Criterio::Frequenza;
    // The names are free text, returned as the row's text. The last formation has no number from 1
    // to 90.
    const std::vector<FormazioneCiclica> f = {{" 1. 2", {1, 2}}, {" 3. 3.11", {3, 3, 11}}, {"fuori", {0, 95}}};
    const auto r = CalcolaFormazioniCicliche(a, p, f);
    ASSERT_EQ(r.Righe.size(), 3U);
    // 3 counts twice where listed twice; 11 comes out in every draw.
    EXPECT_EQ(r.Righe[0].Testo, " 3. 3.11");
    // Cycle 1 has 11 twice, so 2; cycle 2 has 11 twice and 3 once, counted double, so 4. The total
    // of 6 puts this row first.
    EXPECT_EQ(r.Righe[0].Cicli, (std::vector<std::int32_t>{2, 4}));
    EXPECT_EQ(r.Righe[0].Ritardo, 0);
    EXPECT_EQ(r.Righe[1].Cicli, (std::vector<std::int32_t>{2, 0}));
    // The latest outing is that of 2 at draw 2, with two draws after it.
    EXPECT_EQ(r.Righe[1].Ritardo, 2);
    EXPECT_EQ(r.Righe[2].Totale, 0);
    // With no valid number there is no delay to measure, and this fixed value is expected instead.
    EXPECT_EQ(r.Righe[2].Ritardo, 50000);
    EXPECT_EQ(r.Righe[2].Prossimo, -1);
}

TEST(CicliFrequenzeCalcolo, ProgressFollowsTheFirstNumber) {
    using forecast::cicliche::ValoreAvanzamento;
    // For numbers and pairs the expected value is the first number itself; for the other kinds it
    // moves in steps of ten and stays at 90 near the end.
    struct Caso {
        Sorte s;
        int a, valore;
    } casi[] = {{Sorte::Estratti, 37, 37}, {Sorte::Coppie, 89, 89},      {Sorte::TerzinePerEstratto, 3, 0},
                {Sorte::TerzinePerEstratto, 4, 10}, {Sorte::TerzinePerAmbo, 47, 80}, {Sorte::TerzinePerAmbo, 48, 90},
                {Sorte::QuartinePerEstratto, 39, 90}, {Sorte::QuartinePerAmbo, 5, 20}, {Sorte::Ambi, 4, 0},
                {Sorte::Ambi, 62, 90},           {Sorte::Ambi, 89, 90}};
    for (const auto& c : casi) EXPECT_EQ(ValoreAvanzamento(c.s, c.a), c.valore) << static_cast<int>(c.s) << " " << c.a;
}

TEST(CicliFrequenzeCalcolo, CycleCountAndTheoreticalDivisor) {
    struct Caso {
        std::int32_t estrazioni, perCiclo;
        bool adegua;
        DivisioneCicli atteso;
    };
    // 170 draws by 18 make 9 whole cycles and 8 draws over. Unadjusted, these form a tenth cycle
    // in progress; adjusted, they are taken off. Ten draws by 18 are kept even when adjusting, as
    // there is no whole cycle to fall back on.
    const Caso casi[] = {{170, 18, false, {10, 8, 0}}, {170, 18, true, {9, 0, 8}}, {10, 18, true, {1, 10, 0}},
                         {36, 18, true, {2, 0, 0}},    {100, 18, false, {6, 10, 0}}};
    for (const auto& c : casi) {
        const auto d = DividiInCicli(c.estrazioni, c.perCiclo, c.adegua);
        EXPECT_EQ(d.Cicli, c.atteso.Cicli) << c.estrazioni << " " << c.adegua;
        EXPECT_EQ(d.InCorso, c.atteso.InCorso) << c.estrazioni << " " << c.adegua;
        EXPECT_EQ(d.Tolte, c.atteso.Tolte) << c.estrazioni << " " << c.adegua;
    }
    // For the number kinds this is 90 / 5 = 18, then divided by the numbers in the element: 9 for
    // a pair, 4.5 for a quartina. The ambo kinds expect whole numbers.
    const std::pair<Sorte, float> uno[] = {{Sorte::Estratti, 18.0F},      {Sorte::Coppie, 9.0F},
                                           {Sorte::QuartinePerEstratto, 4.5F}, {Sorte::Ambi, 400.0F},
                                           {Sorte::QuartinePerAmbo, 67.0F}};
    for (const auto& [s, v] : uno) EXPECT_FLOAT_EQ(DivisoreTeorico(s, 5, 1), v);
    // The last argument divides the result as well: 18 / 10 = 1.8. The one before it divides the
    // 90, so 2 gives 45.
    EXPECT_FLOAT_EQ(DivisoreTeorico(Sorte::Estratti, 5, 10), 1.8F);
    EXPECT_FLOAT_EQ(DivisoreTeorico(Sorte::Estratti, 2, 1), 45.0F);
    // Kept in single precision once: 90 / 5 / 10 / 3 is the float nearest 0.6, not one below.
    EXPECT_EQ(DivisoreTeorico(Sorte::TerzinePerEstratto, 5, 10), static_cast<float>(0.6));
    // Exact equality on purpose, as EXPECT_FLOAT_EQ would accept a neighbouring float: 90 / 3 / 7
    // / 3 is 10 / 7 and must be rounded to single precision only once.
    EXPECT_EQ(DivisoreTeorico(Sorte::TerzinePerEstratto, 3, 7), static_cast<float>(10.0 / 7.0));
}

} // namespace

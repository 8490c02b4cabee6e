// The SuperEnalotto cyclic frequencies against a literal walk of the draws: every formation's
// outings counted draw by draw from the six numbers, the per-estratto terzine and quartine by
// the two-pass method (keys stored first, then one enumeration per key level from the highest),
// the per-ambo terzine and quartine by the threshold insertion into a list of N rows, the other
// kinds by a sort of every row and a cut.
#include "ArchiviProva.h"
#include "forecast/cyclic/FrequenzeCicliche.h"
#include "vb/vb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

namespace {

using namespace forecast::cicliche;
using common::RecordSuperEnalotto;

// Draws on the Lotto days from 03/01/2006, six distinct numbers of 1..massimo in random
// order; now and then a draw misses its numbers from one position on.
std::vector<RecordSuperEnalotto> SuperStretto(int quante, int massimo, unsigned seme) {
    // Only the date and weekday of these random Lotto draws are used; the numbers are drawn
    // separately below.
    const auto date = prova::ArchivioCasuale(quante, "03/01/2006", seme);
    std::mt19937 rng(seme * 11 + 3);
    // massimo must be at least 6, because the first six entries are read after each shuffle.
    std::vector<int> v(static_cast<std::size_t>(massimo));
    std::iota(v.begin(), v.end(), 1);
    std::vector<RecordSuperEnalotto> a;
    for (const auto& d : date) {
        std::shuffle(v.begin(), v.end(), rng);
        std::array<int, 6> sei{};
        for (std::size_t q = 0; q < 6; ++q) sei[q] = v[q];
        // About one draw in nine is cut. The cut may start at position 0, which leaves a draw with
        // no numbers at all, so the delay rules for incomplete and empty draws are both exercised.
        if (rng() % 9 == 0)
            for (std::size_t q = rng() % 6; q < 6; ++q) sei[q] = 0;
        // The date passed here is a placeholder. The next two lines put the real date and its
        // weekday in place together, since the filter reads both.
        auto r = prova::Super("01/01/2006", sei);
        std::copy(d.Data, d.Data + 8, r.Data);
        r.GiornoSettimana = d.GiornoSettimana;
        a.push_back(r);
    }
    return a;
}

// Expected values of one formation. Ritardo starts above any delay these archives can give because
// it is lowered by successive minimums; Prossimo stays -1 unless a whole next cycle exists, so 0
// means that cycle was there without outings.
struct MisuraSuper {
    std::vector<int> Numeri;
    std::vector<std::int32_t> Cicli;
    std::int32_t Ritardo = 100000;
    std::int64_t Totale = 0, Prossimo = -1;
    std::int32_t Presenze = 0;
};

bool Accettata(const RecordSuperEnalotto& e, const ParametriCicli& p) {
    return p.Filtro.ValidaEstrazione(std::string_view(e.Data, 8), e.GiornoSettimana);
}

// The numbers of a draw in archive order up to the first missing one.
std::vector<int> FinoAlVuoto(const RecordSuperEnalotto& e) {
    std::vector<int> v;
    for (const auto n : e.Numeri) {
        if (n == 0) break;
        v.push_back(n);
    }
    return v;
}

// Outings of the formation in one draw: its numbers drawn (per estratto), or the ambi of
// allowed numbers it holds (per ambo).
int Uscite(const RecordSuperEnalotto& e, const ParametriCicli& p, const std::vector<int>& f) {
    // Per estratto the filter is not consulted here, because the enumeration only builds
    // formations from allowed numbers. A draw holding two numbers of a terzina gives 2.
    if (!PerAmbo(p.Tipo)) {
        int s = 0;
        for (const int n : FinoAlVuoto(e)) s += static_cast<int>(std::count(f.begin(), f.end(), n));
        return s;
    }
    int h = 0;
    for (const auto n : e.Numeri)
        if (n != 0 && p.Filtro.NumeroConsentito(n) && std::count(f.begin(), f.end(), n)) ++h;
    // h matching numbers form h(h-1)/2 pairs: 3 numbers give 3 ambi, 4 give 6, and a single one
    // gives 0.
    return h * (h - 1) / 2;
}

bool Completa(const RecordSuperEnalotto& e) { return std::find(e.Numeri, e.Numeri + 6, 0) == e.Numeri + 6; }

// Measures one formation by walking the draws again for every figure, with nothing shared between
// formations. The month split is looked at first, then the pilot, then the fixed blocks of draws;
// totals and delays follow for all three.
MisuraSuper Misurata(std::span<const RecordSuperEnalotto> a, const ParametriCicli& p, const std::vector<int>& f) {
    MisuraSuper l;
    l.Numeri = f;
    const std::int32_t n = p.EstrazioniPerCiclo;
    // Draw numbers count from 1, as in the period bounds, while the span counts from 0.
    const auto draw = [&](std::int32_t d) -> const RecordSuperEnalotto& { return a[static_cast<std::size_t>(d - 1)]; };
    if (p.Divisione == Suddivisione::Mesi) {
        // Grouped months always have twelve columns, one per calendar month whatever the year, so
        // a deselected month stays as a column of 0.
        if (p.Raggruppa) l.Cicli.assign(12, 0);
        std::string ultima;
        for (std::int32_t d = p.Periodo.Inizio; d <= p.Periodo.Fine; ++d) {
            const auto& e = draw(d);
            const int m = (e.Data[2] - '0') * 10 + (e.Data[3] - '0');
            // The month is tested before a cycle is opened, so without grouping a deselected month
            // adds no column.
            if (!p.Mesi[static_cast<std::size_t>(m)]) continue;
            // Month and year are compared together, so March 2006 and March 2007 are two cycles.
            // The cycle is opened before the draw is checked against the filter: a month whose
            // draws are all refused still counts as a cycle with 0 outings.
            if (!p.Raggruppa && std::string(e.Data + 2, 6) != ultima) {
                ultima = std::string(e.Data + 2, 6);
                l.Cicli.push_back(0);
            }
            // A draw of March goes to column 2 when grouped, otherwise to the cycle opened last.
            if (Accettata(e, p))
                l.Cicli[p.Raggruppa ? static_cast<std::size_t>(m - 1) : l.Cicli.size() - 1] += Uscite(e, p, f);
        }
    } else if (p.Pilota != 0) {
        // The spy among the six numbers of an accepted draw opens the next N draws, counted
        // accepted or not; for the numbers a draw missing a number ends its cycle.
        for (std::int32_t d = p.Periodo.Inizio; d <= p.Periodo.Fine; ++d) {
            const auto& e = draw(d);
            if (!Accettata(e, p) || std::count(e.Numeri, e.Numeri + 6, p.Pilota) == 0) continue;
            // A cycle that would run past the period is dropped, and so would be those of later
            // draws. With 3 draws per cycle and a period ending at 9, a pilot in draw 7 opens
            // nothing, since 10 > 9.
            if (d + n > p.Periodo.Fine) break;
            std::int32_t u = 0;
            for (std::int32_t k = d + 1; k <= d + n; ++k) {
                // The outings are added before the completeness test, so the numbers present in
                // the incomplete draw still count. Each pilot draw opens its own cycle, and two
                // cycles may share draws.
                u += Uscite(draw(k), p, f);
                if (!PerAmbo(p.Tipo) && !Completa(draw(k))) break;
            }
            l.Cicli.push_back(u);
        }
    } else {
        // Rounded up, so a shorter last cycle is kept: draws 3 to 40 in cycles of 7 give (37 + 7)
        // / 7 = 6 cycles, the last with 3 draws. Refused draws add nothing but still take up their
        // place.
        l.Cicli.assign(static_cast<std::size_t>((p.Periodo.Fine - p.Periodo.Inizio + n) / n), 0);
        for (std::int32_t d = p.Periodo.Inizio; d <= p.Periodo.Fine; ++d)
            if (Accettata(draw(d), p)) l.Cicli[static_cast<std::size_t>((d - p.Periodo.Inizio) / n)] += Uscite(draw(d), p, f);
        // The next cycle is measured only if the archive holds all its draws. With 60 draws and a
        // period ending at 55, cycles of 5 fit and cycles of 6 leave -1.
        if (p.Periodo.Fine + n <= static_cast<std::int32_t>(a.size())) {
            l.Prossimo = 0;
            for (std::int32_t d = p.Periodo.Fine + 1; d <= p.Periodo.Fine + n; ++d)
                if (Accettata(draw(d), p)) l.Prossimo += Uscite(draw(d), p, f);
        }
    }
    for (const auto u : l.Cicli) {
        l.Totale += u;
        l.Presenze += u > 0 ? 1 : 0;
    }
    // Delays: of a number, the accepted complete draws since its outing, back through the
    // archive; of an ambo, the period's draws holding a first number since its outing.
    for (std::size_t i = 0; i < f.size(); ++i) {
        // The formation's delay is the smallest among its numbers. The scan goes back to draw 1,
        // before the period's start if need be; an incomplete draw does not lengthen the delay,
        // yet a number found in it ends the scan.
        if (!PerAmbo(p.Tipo)) {
            std::int32_t r = 0;
            for (std::int32_t d = p.Periodo.Fine; d >= 1; --d) {
                const auto& e = draw(d);
                if (!Accettata(e, p)) continue;
                const auto v = FinoAlVuoto(e);
                if (std::count(v.begin(), v.end(), f[i])) break;
                r += Completa(e) ? 1 : 0;
            }
            l.Ritardo = std::min(l.Ritardo, r);
            continue;
        }
        // Per ambo the delay is the smallest among all pairs, three for a terzina and six for a
        // quartina. Unlike the branch above, this scan stops at the period's start and does not
        // ask the draw filter, so refused draws both lengthen and end a delay.
        for (std::size_t j = i + 1; j < f.size(); ++j) {
            std::int32_t r = 0;
            for (std::int32_t d = p.Periodo.Fine; d >= p.Periodo.Inizio; --d) {
                if (Uscite(draw(d), p, {f[i], f[j]}) > 0) break;
                r += draw(d).Numeri[0] != 0 ? 1 : 0;
            }
            l.Ritardo = std::min(l.Ritardo, r);
        }
    }
    return l;
}

// Sort key, highest first. The numeric order gives every row 0, which leaves the rows in
// enumeration order under a stable sort.
std::int64_t ChiaveDi(const MisuraSuper& l, const ParametriCicli& p) {
    switch (p.Ordine) {
    case Criterio::Ritardo: return l.Ritardo;
    case Criterio::Frequenza: return l.Totale;
    case Criterio::Presenze: return l.Presenze;
    case Criterio::FrequenzaMese:
        // Mese is a cycle number counted from 1. A month past the last cycle gives 0 instead of
        // reading outside the vector: month 12 with 8 cycles has key 0.
        return p.Mese <= static_cast<int>(l.Cicli.size()) ? l.Cicli[static_cast<std::size_t>(p.Mese - 1)] : 0;
    case Criterio::Numerico: return 0;
    }
    return 0;
}

// With no cycles at all both sides are 0 and the formation is kept.
bool InTuttiICicli(const MisuraSuper& l, const ParametriCicli& p) {
    return !p.OnniPresenti || l.Presenze == static_cast<std::int32_t>(l.Cicli.size());
}

// Builds the expected list in three steps: enumerate the formations, measure each one, then select
// rows by the method that belongs to the kind. Ties at the cut depend on the enumeration order, so
// that order must stay ascending.
std::vector<MisuraSuper> ElencoAtteso(std::span<const RecordSuperEnalotto> a, const ParametriCicli& p) {
    std::vector<std::vector<int>> formazioni;
    std::vector<int> cur;
    const int k = NumeriPerSorte(p.Tipo);
    // The lambda receives itself as an argument in order to recurse. Starting each level at n + 1
    // gives every combination once, in ascending order: 1-2, 1-3, 1-5 and so on over the allowed
    // numbers.
    auto enumera = [&](auto&& self, int da) -> void {
        if (static_cast<int>(cur.size()) == k) {
            formazioni.push_back(cur);
            return;
        }
        for (int n = da; n <= 90; ++n) {
            if (!p.Filtro.NumeroConsentito(n)) continue;
            cur.push_back(n);
            self(self, n + 1);
            cur.pop_back();
        }
    };
    enumera(enumera, 1);
    std::vector<MisuraSuper> tutte;
    for (const auto& f : formazioni) tutte.push_back(Misurata(a, p, f));
    const auto limite = static_cast<std::size_t>(p.QuantiRisultati);
    // Strictly greater, so equal keys compare as equivalent and the stable sorts keep their
    // earlier order.
    const auto perChiave = [&](const MisuraSuper& x, const MisuraSuper& y) { return ChiaveDi(x, p) > ChiaveDi(y, p); };
    std::vector<MisuraSuper> lista;
    if (p.Tipo == Sorte::TerzinePerAmbo || p.Tipo == Sorte::QuartinePerAmbo) {
        // The threshold matters only once the list is full; until then every eligible row enters.
        // With a limit of 3 and keys 5, 2, 4 the list becomes 5, 4, 2 and the threshold 2: another
        // 2 is skipped, while a 3 pushes the 2 out and raises the threshold to 3.
        std::int64_t soglia = 0;
        for (const auto& l : tutte) {
            if (!InTuttiICicli(l, p)) continue;
            if (lista.size() < limite)
                lista.push_back(l);
            else if (p.Ordine == Criterio::Numerico)
                break;
            else if (ChiaveDi(l, p) > soglia)
                lista.push_back(l);
            else
                continue;
            // A new row lands after those with the same key, so the one found first stays ahead.
            std::stable_sort(lista.begin(), lista.end(), perChiave);
            if (lista.size() > limite) lista.pop_back();
            if (lista.size() == limite) soglia = ChiaveDi(lista.back(), p);
        }
        return lista;
    }
    if (p.Tipo == Sorte::TerzinePerEstratto || p.Tipo == Sorte::QuartinePerEstratto) {
        std::int64_t massimo = 0;
        // The maximum is taken over all rows, including those the every-cycle condition will
        // refuse; a level left without eligible rows just adds nothing. Keys are never negative,
        // so going down to 0 reaches every row.
        for (const auto& l : tutte) massimo = std::max(massimo, ChiaveDi(l, p));
        std::size_t scritte = 0;
        for (std::int64_t livello = massimo; livello >= 0; --livello)
            for (const auto& l : tutte) {
                if (ChiaveDi(l, p) != livello || !InTuttiICicli(l, p)) continue;
                // The return comes at the first row beyond the limit, before it is stored.
                if (++scritte > limite) return lista;
                lista.push_back(l);
            }
        return lista;
    }
    for (const auto& l : tutte)
        if (InTuttiICicli(l, p)) lista.push_back(l);
    std::stable_sort(lista.begin(), lista.end(), perChiave);
    if (lista.size() > limite) lista.resize(limite);
    return lista;
}

TEST(CicliSuperEnalotto, EveryKindAndOrderingMatchesTheLiteralListing) {
    const Sorte sorti[] = {Sorte::Estratti,     Sorte::Coppie,         Sorte::TerzinePerEstratto, Sorte::QuartinePerEstratto,
                           Sorte::Ambi,         Sorte::TerzinePerAmbo, Sorte::QuartinePerAmbo};
    const Criterio criteri[] = {Criterio::Numerico, Criterio::Ritardo, Criterio::Frequenza, Criterio::Presenze,
                                Criterio::FrequenzaMese};
    for (unsigned seme = 1; seme <= 10; ++seme) {
        // Only 13 different numbers are drawn, so even quartine come out often enough for keys and
        // ties to vary.
        const auto archivio = SuperStretto(60, 13, seme);
        std::mt19937 rng(seme + 100);
        for (const Sorte s : sorti)
            for (const Criterio c : criteri)
                for (const bool onni : {false, true}) {
                    ParametriCicli p;
                    p.Tipo = s;
                    p.Ordine = c;
                    p.OnniPresenti = onni;
                    p.Periodo.Inizio = 1 + static_cast<int>(rng() % 6);
                    // The period ends between 40 and 59 in an archive of 60 draws. Ending at 59,
                    // even the shortest cycle of 2 has no whole successor.
                    p.Periodo.Fine = 40 + static_cast<int>(rng() % 20); // sometimes no whole next cycle
                    p.EstrazioniPerCiclo = 2 + static_cast<int>(rng() % 7);
                    p.Mese = 1 + static_cast<int>(rng() % 12);
                    // Small lists make ties at the cut; 500 keeps every formation.
                    p.QuantiRisultati = std::array{1, 3, 7, 10, 500}[rng() % 5];
                    // Ten numbers of the thirteen drawn are allowed: the refused ones break ambi.
                    p.Filtro.Numeri.fill(false);
                    for (int n : {1, 2, 3, 5, 6, 7, 8, 9, 11, 13}) p.Filtro.Numeri[static_cast<std::size_t>(n)] = true;
                    // The pilot is picked among all thirteen numbers, so it may be one the number
                    // filter refuses; it still opens cycles, because the walk looks for it among
                    // the raw six.
                    if (rng() % 4 == 0) p.Pilota = 1 + static_cast<int>(rng() % 13);
                    // Months are tried only without a pilot, since the walk tests the month split
                    // first and would ignore the pilot.
                    if (p.Pilota == 0 && rng() % 3 == 0) {
                        p.Divisione = Suddivisione::Mesi;
                        p.Raggruppa = rng() % 2 == 0;
                        for (std::size_t m = 1; m <= 12; ++m) p.Mesi[m] = rng() % 3 != 0;
                    }
                    // Thursdays refused now and then: they keep their place in the cycles.
                    if (rng() % 2 == 0) {
                        // The weekday table is indexed by the character code, not by the digit's
                        // value. All days of the month are switched on so that only the weekday
                        // can refuse a draw.
                        p.Filtro.Estrazioni.Attivo = true;
                        p.Filtro.Estrazioni.Giorno.fill(true);
                        p.Filtro.Estrazioni.Giorno[static_cast<unsigned char>('5')] = false;
                        for (auto& mese : p.Filtro.Estrazioni.GiornoMese) mese.fill(true);
                    }
                    // The wheels and positions of the Lotto are no part of a SuperEnalotto run.
                    p.Posizioni = {false, true, false, false, false, false};

                    SCOPED_TRACE(testing::Message() << "seed " << seme << " kind " << static_cast<int>(s) << " key "
                                                    << static_cast<int>(c) << " all cycles " << onni << " N "
                                                    << p.QuantiRisultati << " pilot " << p.Pilota);
                    const auto r = CalcolaFrequenzeCicliche(archivio, p);
                    const auto atteso = ElencoAtteso(archivio, p);
                    ASSERT_FALSE(r.Interrotto);
                    ASSERT_EQ(r.Righe.size(), atteso.size());
                    for (std::size_t i = 0; i < atteso.size(); ++i) {
                        const auto& g = r.Righe[i];
                        const auto& e = atteso[i];
                        // Only the first Quanti entries belong to the formation. A different
                        // formation stops the test here, as comparing its figures would say
                        // nothing.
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

// Cycles of 2 draws over 250 draws: 125 cycles, the first 25 of them sharing the "Primi" column.
TEST(CicliSuperEnalotto, MoreThanAHundredCycles) {
    const auto archivio = SuperStretto(260, 20, 4);
    ParametriCicli p;
    p.Periodo.Inizio = 1;
    p.Periodo.Fine = 250;
    p.EstrazioniPerCiclo = 2;
    p.Tipo = Sorte::QuartinePerAmbo;
    p.Ordine = Criterio::Presenze;
    p.QuantiRisultati = 5;
    // Nine allowed numbers give 126 quartine, few enough for the literal walk.
    p.Filtro.Numeri.fill(false);
    for (int n = 1; n <= 9; ++n) p.Filtro.Numeri[static_cast<std::size_t>(n)] = true;
    const auto r = CalcolaFrequenzeCicliche(archivio, p);
    EXPECT_EQ(r.NumeroCicli, 125);
    EXPECT_EQ(r.CicliRaggruppati, 25);
    const auto atteso = ElencoAtteso(archivio, p);
    ASSERT_EQ(r.Righe.size(), atteso.size());
    // The rows are compared cycle by cycle over all 125, so the sharing of a column must not merge
    // the figures held in the rows.
    for (std::size_t i = 0; i < atteso.size(); ++i) {
        EXPECT_EQ(r.Righe[i].Cicli, atteso[i].Cicli) << i;
        EXPECT_EQ(r.Righe[i].Presenze, atteso[i].Presenze) << i;
    }
}

// Spy 7 in draws 2 and 4, cycles of 3 draws; draw 5 misses its last number and draw 6 holds 40.
TEST(CicliSuperEnalotto, PilotCyclesOfTheNumbersEndAtADrawMissingANumber) {
    std::vector<RecordSuperEnalotto> a;
    const char* date[] = {"03/01/2006", "05/01/2006", "07/01/2006", "10/01/2006", "12/01/2006",
                          "14/01/2006", "17/01/2006", "19/01/2006", "21/01/2006", "24/01/2006"};
    for (int i = 0; i < 10; ++i) {
        std::array<int, 6> sei{20, 21, 22, 23, 24, 25};
        // The index counts from 0: 1 and 3 are draws 2 and 4.
        if (i == 1 || i == 3) sei = {7, 41, 42, 43, 44, 45};
        if (i == 4) sei = {40, 41, 42, 43, 44, 0};
        if (i == 5) sei = {40, 41, 42, 43, 44, 46};
        a.push_back(prova::Super(date[i], sei));
    }
    ParametriCicli p;
    p.Periodo.Inizio = 1;
    p.Periodo.Fine = 9;
    p.Pilota = 7;
    p.EstrazioniPerCiclo = 3;
    p.Ordine = Criterio::Numerico;
    p.Filtro.Numeri.fill(false);
    p.Filtro.Numeri[40] = p.Filtro.Numeri[41] = true;
    // Draw 2 opens draws 3 to 5 and draw 4 draws 5 to 7: draw 5 ends both, so 40 counts once in each.
    auto r = CalcolaFrequenzeCicliche(a, p);
    EXPECT_EQ(r.NumeroCicli, 2);
    ASSERT_EQ(r.Righe.size(), 2U);
    // The first cycle meets 40 only in draw 5. The second starts at draw 5 and would also count
    // draw 6, giving 2, if the incomplete draw did not end it.
    EXPECT_EQ(r.Righe[0].Cicli, (std::vector<std::int32_t>{1, 1}));
    EXPECT_EQ(r.Righe[0].Prossimo, -1);
    // The ambo 40-41 is counted through the whole cycle: draws 5 and 6.
    p.Tipo = Sorte::Ambi;
    r = CalcolaFrequenzeCicliche(a, p);
    ASSERT_EQ(r.Righe.size(), 1U);
    // Draw 4 holds 41 without 40, so the first cycle has only the pair of draw 5.
    EXPECT_EQ(r.Righe[0].Cicli, (std::vector<std::int32_t>{1, 2}));
}

TEST(CicliSuperEnalotto, ListedFormationsAndTheTheoreticalDivisor) {
    std::vector<RecordSuperEnalotto> a;
    const char* date[] = {"03/01/2006", "05/01/2006", "07/01/2006", "10/01/2006"};
    // The draws hold 1, 2, 3 and 4 in turn, and 11 comes out in all four.
    for (int i = 0; i < 4; ++i) a.push_back(prova::Super(date[i], {1 + i, 11, 30, 40, 50, 60}));
    ParametriCicli p;
    p.Periodo.Inizio = 1;
    p.Periodo.Fine = 4;
    p.EstrazioniPerCiclo = 2;
    p.Ordine = Criterio::Frequenza;
    // The listed formations cover a repeated number and one with no number in 1..90.
    const std::vector<FormazioneCiclica> f = {{" 1. 2", {1, 2}}, {" 3. 3.11", {3, 3, 11}}, {"fuori", {0, 95}}};
    const auto r = CalcolaFormazioniCicliche(a, p, f);
    ASSERT_EQ(r.Righe.size(), 3U);
    EXPECT_EQ(r.Righe[0].Testo, " 3. 3.11");
    // The repeated 3 counts twice. Draws 1 and 2 give one 11 each, so 2; draw 3 gives 3 + 3 + 11,
    // so 3, and draw 4 one more 11, so 4. The total of 6 puts this row ahead of the 2 of the next.
    EXPECT_EQ(r.Righe[0].Cicli, (std::vector<std::int32_t>{2, 4}));
    EXPECT_EQ(r.Righe[1].Cicli, (std::vector<std::int32_t>{2, 0}));
    // Number 2 last came out in draw 2, two draws before the end, and 1 three draws before; the
    // smaller delay is the one reported.
    EXPECT_EQ(r.Righe[1].Ritardo, 2);
    // A formation without a usable number keeps its row, last by frequency, with this fixed delay.
    EXPECT_EQ(r.Righe[2].Ritardo, 50000);

    // For single numbers 90 / 6 = 15, divided by the size of the formation: 15 / 4 = 3.75 for
    // quartine. For ambi 4005 pairs over the 15 in a draw give 267, divided by the pairs held: 267
    // / 3 = 89, while 267 / 6 = 44.5 is expected as 44.
    const std::pair<Sorte, float> divisori[] = {{Sorte::Estratti, 15.0F},           {Sorte::Coppie, 7.5F},
                                                {Sorte::TerzinePerEstratto, 5.0F},  {Sorte::QuartinePerEstratto, 3.75F},
                                                {Sorte::Ambi, 267.0F},              {Sorte::TerzinePerAmbo, 89.0F},
                                                {Sorte::QuartinePerAmbo, 44.0F}};
    for (const auto& [s, v] : divisori) EXPECT_EQ(DivisoreTeoricoSuperEnalotto(s), v);
}

} // namespace

/*
 * Scores a few chosen numbers on one wheel, and the pairs they form, as of a given draw.
 * LeggiNumeriVantesi checks the boxes and gives the numbers in ascending order with their
 * capogioco flags at the same indexes. CalcolaVantesi then counts the recent outings of all ninety
 * numbers, measures each chosen number, and ranks the measures against each other once all are
 * known. The pairs come last because they can reuse the precursor tables built for their two
 * numbers.
 */
#include "common/SoloCalcolo.h"
#include "forecast/named/PrevisioneFreqRitPrec.h"

#include "common/RitardoRuota.h"

#include "vb/vb.h"

#include <algorithm>
#include <numeric>

namespace forecast::named {

namespace {

constexpr double AttesaNumero = 18.0; // 90 numbers, 5 drawn: one outing every 18 draws
constexpr std::int32_t FinestraRitardo = 501;
constexpr std::int32_t FinestraRitardoPosizione = 2001;
constexpr std::int32_t FinestraUsciteNumero = 1800;
constexpr std::int32_t FinestraUsciteAmbo = 4006;
constexpr std::size_t VociPrecursori = 5;
constexpr std::int32_t PesoAmbo = 4;

// Draws and wheels both count from 1 here, so d must lie between 1 and the archive's size.
const std::uint8_t* RuotaVantesi(std::span<const common::RecordEstrazione> a, std::int32_t d, int ruota) {
    return a[static_cast<std::size_t>(d - 1)].Ruote[ruota - 1];
}

bool EstrattoVantesi(const std::uint8_t* r, int n) { return std::find(r, r + 5, n) != r + 5; }

// The numbers of the wheel in the q draws before d (never before draw 1) added to the counts.
void ContaPrecedenti(std::span<const common::RecordEstrazione> a, std::int32_t d, int ruota, int q,
                     std::array<std::int32_t, 91>& conta) {
    // Draw d itself is left out, and d = 1 adds nothing. A 0 in a record goes to slot 0, which
    // TabellaDa does not read; the slots end at 90.
    for (std::int32_t e = d - 1; e >= std::max(1, d - q); --e)
        for (int p = 0; p < 5; ++p) ++conta[RuotaVantesi(a, e, ruota)[p]];
}

std::vector<PrecursoreVantesi> TabellaDa(const std::array<std::int32_t, 91>& conta, std::int32_t peso) {
    std::vector<PrecursoreVantesi> t;
    for (int n = 1; n <= 90; ++n)
        if (conta[static_cast<std::size_t>(n)] >= 1) t.emplace_back(n, conta[static_cast<std::size_t>(n)]);
    // The numbers enter in ascending order and the sort is stable, so on equal counts the lower
    // number comes first. This also decides which ones survive the cut to VociPrecursori.
    std::stable_sort(t.begin(), t.end(), [](const auto& x, const auto& y) { return x.second > y.second; });
    if (t.size() > VociPrecursori) t.resize(VociPrecursori);
    // The weight comes after the ranking and cannot change it: a count of 3 with PesoAmbo becomes
    // 12.
    for (auto& v : t) v.second *= peso;
    return t;
}

// Indexes of the numbers by a decreasing value, equal values in ascending number order.
std::vector<int> OrdineDecrescente(const std::vector<std::int32_t>& valori) {
    std::vector<int> o(valori.size());
    std::iota(o.begin(), o.end(), 0);
    std::stable_sort(o.begin(), o.end(), [&](int x, int y) { return valori[static_cast<std::size_t>(x)] > valori[static_cast<std::size_t>(y)]; });
    return o;
}

} // namespace

InputVantesi LeggiNumeriVantesi(std::int32_t estrazioni, const std::array<std::int32_t, 10>& caselle,
                                const std::array<bool, 10>& capogioco) {
    InputVantesi r;
    if (estrazioni < 1) {
        r.Errore = ErroreVantesi::Estrazioni;
        return r;
    }
    std::vector<std::pair<int, bool>> scelti;
    // A box holding 0 is empty and is skipped together with its flag. Errors name the box from 1,
    // and the first check that fails decides the one reported.
    for (int k = 0; k < 10; ++k) {
        const std::int32_t v = caselle[static_cast<std::size_t>(k)];
        if (v < 0 || v > 90) {
            r.Errore = ErroreVantesi::NumeroErrato;
            r.Casella = k + 1;
            return r;
        }
        if (v > 0) scelti.emplace_back(v, capogioco[static_cast<std::size_t>(k)]);
    }
    if (scelti.size() < 3) {
        r.Errore = ErroreVantesi::PocheNumeri;
        return r;
    }
    for (std::size_t i = 0; i < scelti.size(); ++i)
        for (std::size_t j = i + 1; j < scelti.size(); ++j)
            if (scelti[i].first == scelti[j].first) {
                r.Errore = ErroreVantesi::NumeriUguali;
                return r;
            }
    if (std::count_if(scelti.begin(), scelti.end(), [](const auto& s) { return s.second; }) > VantesiMassimoCapogioco) {
        r.Errore = ErroreVantesi::TroppiCapogioco;
        return r;
    }
    // The numbers are distinct by now, so the pairs sort by number alone and each flag moves with
    // its number.
    std::sort(scelti.begin(), scelti.end());
    for (const auto& [n, capo] : scelti) {
        r.Numeri.push_back(n);
        r.Capogioco.push_back(capo);
    }
    return r;
}

// Each value gets the size of the list less the count of strictly greater values, so the highest
// gets full points and equal ones share theirs: 7, 7, 3 give 3, 3, 1.
std::vector<int> PuntiVantesi(const std::vector<double>& valori) {
    const int n = static_cast<int>(valori.size());
    std::vector<int> punti;
    for (double v : valori)
        punti.push_back(n - static_cast<int>(std::count_if(valori.begin(), valori.end(), [v](double w) { return w > v; })));
    return punti;
}

std::string TestoPosizioniVantesi(const NumeroVantesi& n) {
    int p1 = 1, p2 = 1;
    for (int p = 2; p <= 5; ++p) {
        // p1 ends on the position with the fewest outings and p2 on the one with the shortest
        // delay. The strict comparisons keep the lower position on a tie.
        if (n.FrequenzaPosizione[static_cast<std::size_t>(p)] < n.FrequenzaPosizione[static_cast<std::size_t>(p1)]) p1 = p;
        if (n.RitardoPosizione[static_cast<std::size_t>(p)] < n.RitardoPosizione[static_cast<std::size_t>(p2)]) p2 = p;
    }
    std::string t = "Posizioni probabili: " + std::to_string(p1) + "'";
    if (p2 != p1) t += " e " + std::to_string(p2) + "'";
    return t;
}

std::string CellaAmboVantesi(const AmboVantesi& a) { return vb::ADestra(a.Primo, 2) + "-" + vb::ADestra(a.Secondo, 2); }

RisultatoVantesi CalcolaVantesi(std::span<const common::RecordEstrazione> a, const ParametriVantesi& p,
                                const std::function<void(double)>& avanzamento, const std::function<bool()>& stop) {
    RisultatoVantesi r;
    const auto fermato = [&stop] { return stop && stop(); };
    // A stop returns this result, which carries only the flag, so that no half-filled lists reach
    // the caller.
    RisultatoVantesi interrotto;
    interrotto.Interrotto = true;
    const std::int32_t e = p.Estrazione;
    const int w = p.Ruota;
    const int q = p.Precursori;
    const std::size_t quanti = p.Numeri.size();

    // Pres(n): the outings of every number in the last Q draws.
    std::array<std::int32_t, 91> presenze{};
    // Unlike ContaPrecedenti, this window includes its last draw: with e = 100 and q = 3 it reads
    // draws 98 to 100.
    for (std::int32_t d = e; d >= std::max(1, e - q + 1); --d)
        for (int i = 0; i < 5; ++i) ++presenze[RuotaVantesi(a, d, w)[i]];
    auto presenza = [&](int n) { return presenze[static_cast<std::size_t>(n)]; };

    for (int x : p.Numeri) {
        if (fermato()) return interrotto;
        NumeroVantesi n;
        n.Numero = x;
        for (std::int32_t d = std::max(1, e - p.Frequenze + 1); d <= e; ++d) {
            const std::uint8_t* ru = RuotaVantesi(a, d, w);
            for (int i = 0; i < 5; ++i)
                if (ru[i] == x) {
                    ++n.Frequenza;
                    ++n.FrequenzaPosizione[static_cast<std::size_t>(i + 1)];
                }
        }
        // The delays count the draws the wheel drew; a number absent from a delay window is at
        // least as late as the window is long.
        n.Ritardo = common::RitardoSullaRuota(a, w, e, FinestraRitardo, [x, w](const common::RecordEstrazione& rec) {
            return EstrattoVantesi(rec.Ruote[w - 1], x);
        });
        for (int pos = 1; pos <= 5; ++pos)
            n.RitardoPosizione[static_cast<std::size_t>(pos)] = common::RitardoSullaRuota(
                a, w, e, FinestraRitardoPosizione,
                [x, w, pos](const common::RecordEstrazione& rec) { return rec.Ruote[w - 1][pos - 1] == x; });
        // Counts what came out in the q draws before each outing of x. Windows of close outings
        // overlap, and a shared draw counts for each: with q = 2 and outings at 50 and 49, draw 48
        // counts twice.
        std::array<std::int32_t, 91> conta{};
        for (std::int32_t d = e; d >= std::max(1, e - FinestraUsciteNumero + 1); --d)
            if (EstrattoVantesi(RuotaVantesi(a, d, w), x)) ContaPrecedenti(a, d, w, q, conta);
        n.TabellaPrecursori = TabellaDa(conta, 1);

        // A sorted copy lists the precursors by number in the text, while the table itself keeps
        // its order by count.
        std::vector<PrecursoreVantesi> crescenti = n.TabellaPrecursori;
        std::sort(crescenti.begin(), crescenti.end());
        for (const auto& [num, c] : crescenti) {
            // A precursor matters only if it came out in the last q draws. A count of 7 with 2
            // recent outings adds 14.
            if (presenza(num) <= 0) continue;
            n.TestoPrecursori += "  " + std::to_string(num);
            n.PunteggioPrecursori += c * presenza(num);
        }
        n.TestoPrecursori = n.TestoPrecursori.empty()
                                ? "  Nessuno"
                                : n.TestoPrecursori + "  (p." + std::to_string(n.PunteggioPrecursori) + ")";
        n.TestoPosizioni = TestoPosizioniVantesi(n);
        r.Numeri.push_back(std::move(n));
    }

    std::vector<std::int32_t> freq, rit, prec;
    for (const NumeroVantesi& n : r.Numeri) {
        freq.push_back(n.Frequenza);
        rit.push_back(n.Ritardo);
        prec.push_back(n.PunteggioPrecursori);
    }
    // These orders hold indexes into r.Numeri, not the numbers themselves.
    r.PerFrequenza = OrdineDecrescente(freq);
    r.PerRitardo = OrdineDecrescente(rit);
    const auto reali = [](const std::vector<std::int32_t>& v) { return std::vector<double>(v.begin(), v.end()); };
    const std::vector<int> puntiR = PuntiVantesi(reali(rit)), puntiF = PuntiVantesi(reali(freq)),
                           puntiS = PuntiVantesi(reali(prec));
    std::vector<double> arrotondati;
    for (std::size_t k = 0; k < quanti; ++k) {
        NumeroVantesi& n = r.Numeri[k];
        // Delay and frequency are measured against what is expected, then the three rankings'
        // points are added. With Frequenze 180, ten outings are expected: a delay of 36, 12
        // outings and points 3, 2 and 1 give 2 + 1.2 + 6 = 9.2. Frequenze must be above 0.
        n.Valore = n.Ritardo / AttesaNumero + puntiR[k] + n.Frequenza / (p.Frequenze / AttesaNumero) + puntiF[k] + puntiS[k];
        // The rounded copy serves only the ordering below; Valore keeps its full precision.
        arrotondati.push_back(vb::Round(n.Valore, 2));
    }
    r.PerValore.resize(quanti);
    std::iota(r.PerValore.begin(), r.PerValore.end(), 0);
    // Equal scores at two decimals: the higher number first.
    std::stable_sort(r.PerValore.begin(), r.PerValore.end(), [&](int x, int y) {
        const auto ux = static_cast<std::size_t>(x), uy = static_cast<std::size_t>(y);
        if (arrotondati[ux] != arrotondati[uy]) return arrotondati[ux] > arrotondati[uy];
        return r.Numeri[ux].Numero > r.Numeri[uy].Numero;
    });

    const bool conCapo = std::find(p.Capogioco.begin(), p.Capogioco.end(), true) != p.Capogioco.end();
    // The window holds FinestraUsciteAmbo draws ending at e: for e = 5000 it starts at 995.
    const std::int32_t limiteAmbo = e - FinestraUsciteAmbo + 1;
    double fatti = 0;
    for (std::size_t i = 0; i < quanti; ++i)
        for (std::size_t j = i + 1; j < quanti; ++j) {
            // Progress is reported before the capogioco test, so skipped pairs count too: five
            // numbers give ten steps, 0 to 9.
            if (avanzamento) avanzamento(fatti++);
            if (fermato()) return interrotto;
            // Once a number is marked, a pair needs at least one marked member. Capogioco must be
            // as long as Numeri, since both share the indexes.
            if (conCapo && !p.Capogioco[i] && !p.Capogioco[j]) continue;
            AmboVantesi am;
            am.Primo = p.Numeri[i];
            am.Secondo = p.Numeri[j];
            std::array<std::int32_t, 91> conta{};
            std::int32_t valide = 0;
            bool trovato = false;
            // The search for the latest joint outing may go back to draw 1, but precursors are
            // gathered only from limiteAmbo on. A pair last seen before that limit gets its delay
            // and an empty table.
            for (std::int32_t d = e; d >= 1; --d) {
                if (trovato && d < limiteAmbo) break; // nothing below can change the ambo
                const std::uint8_t* ru = RuotaVantesi(a, d, w);
                if (common::RuotaEstratta(a[static_cast<std::size_t>(d - 1)], w)) ++valide;
                if (!EstrattoVantesi(ru, am.Primo) || !EstrattoVantesi(ru, am.Secondo)) continue;
                if (!trovato) {
                    trovato = true;
                    // Draw d is already in valide, hence the 1 taken off: a pair that came out in
                    // draw e itself has delay 0.
                    am.Ritardo = valide - 1;
                }
                if (d >= limiteAmbo) ContaPrecedenti(a, d, w, q, conta);
            }
            if (!trovato) am.Ritardo = valide - 1;
            am.TabellaPrecursori = TabellaDa(conta, PesoAmbo);

            std::vector<const std::vector<PrecursoreVantesi>*> fonti;
            // Tipo chooses the sources: the two numbers' tables, the pair's own table, or all
            // three together.
            if (p.Tipo != TipoPrecursoriVantesi::Ambi) {
                fonti.push_back(&r.Numeri[i].TabellaPrecursori);
                fonti.push_back(&r.Numeri[j].TabellaPrecursori);
            }
            if (p.Tipo != TipoPrecursoriVantesi::Numeri) fonti.push_back(&am.TabellaPrecursori);
            std::array<bool, 91> inFonte{};
            for (const auto* f : fonti)
                for (const auto& [num, peso] : *f) {
                    if (presenza(num) <= 0) continue;
                    inFonte[static_cast<std::size_t>(num)] = true;
                    am.Punteggio += peso * presenza(num);
                }
            for (int num = 1; num <= 90; ++num)
                if (inFonte[static_cast<std::size_t>(num)]) am.Presenti += std::to_string(num) + "  ";
            if (am.Presenti.empty()) am.Presenti = "Nessuno";
            r.Ambi.push_back(std::move(am));
        }
    return r;
}

} // namespace forecast::named

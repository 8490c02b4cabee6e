/*
 * Derives a text key from the recent draws of a group and finds the draws where that key appears.
 * CercaRicorrenze recomputes the key with CalcolaDirettrice at each draw up to the bound set by
 * LimiteRicerca, and records what the group did next. ColpiDi and MediaColpi then summarise the
 * recorded delays for one number.
 */
#include "common/SoloCalcolo.h"
#include "rational/methods/Direttrici.h"

#include "vb/vb.h"

#include <algorithm>

namespace rational::metodi {

// Goes back from draw p until 27 complete draws are counted, and lists members whose position is
// not yet closed. Gives an empty string if p is below 27 or not on the wheel, or if the group has
// no members.
std::string CalcolaDirettrice(const Ruota& ruota, Raggruppamento tipo, int gruppo, std::int32_t p) {
    if (p < 27 || !ruota.Contiene(p)) return {};
    const std::vector<int> membri = MembriGruppo(tipo, gruppo);
    if (membri.empty()) return {};
    // Positions 1..k of the members, with 0 and k + 1 for the neighbours of the ends.
    const int k = static_cast<int>(membri.size());
    // Twelve slots cover positions 0 to k + 1 for groups of up to ten members.
    std::array<bool, 12> chiusa{};
    std::vector<int> lista;
    int complete = 0;
    for (std::int32_t d = p; d >= 1 && complete < 27; --d) {
        const std::uint8_t* v = ruota.Numeri(d);
        std::array<bool, 12> presente{};
        bool completa = true;
        for (int q = 0; q < 5; ++q) {
            const int n = v[q];
            if (n == 0) {
                completa = false;
                break;
            }
            const auto it = std::find(membri.begin(), membri.end(), n);
            if (it == membri.end()) continue;
            const auto pos = static_cast<std::size_t>(it - membri.begin() + 1);
            if (!chiusa[pos]) lista.push_back(n);
            presente[pos] = true;
        }
        // An incomplete draw neither counts towards the 27 nor closes positions.
        if (!completa) continue;
        ++complete;
        // Positions are closed only after the whole draw is read, so neighbours drawn together
        // both enter the list. Positions 4 and 5 in one draw are both listed, and then close 3 to
        // 6 for the older draws.
        for (int pos = 1; pos <= k; ++pos)
            if (presente[static_cast<std::size_t>(pos)])
                for (int vicina = pos - 1; vicina <= pos + 1; ++vicina) chiusa[static_cast<std::size_t>(vicina)] = true;
    }
    // Sorting makes the text independent of the order of extraction, which the comparison with
    // p.Direttrice needs.
    std::sort(lista.begin(), lista.end());
    std::string s;
    for (int n : lista) s += (s.empty() ? "" : "-") + vb::ADestra(n, 2);
    return s;
}

namespace {

bool HaGruppo(const Ruota& ruota, Raggruppamento tipo, int gruppo, std::int32_t d) {
    const std::uint8_t* v = ruota.Numeri(d);
    for (int q = 0; q < 5; ++q)
        if (GruppoDi(tipo, v[q]) == gruppo) return true;
    return false;
}

} // namespace

// With fine = 1000 and the group last seen at 990 the limit is 988; if it is absent from draws 899
// to 999, the limit is 899.
std::int32_t LimiteRicerca(const Ruota& ruota, Raggruppamento tipo, int gruppo, std::int32_t fine) {
    for (std::int32_t d = fine - 1; d >= fine - 101 && d >= 1; --d)
        if (ruota.Contiene(d) && HaGruppo(ruota, tipo, gruppo, d)) return d - 2;
    return fine - 101;
}

EsitoDirettrici CercaRicorrenze(const Ruota& ruota, const ParametriDirettrici& p,
                                const std::function<bool(std::int32_t)>& avanza) {
    EsitoDirettrici e;
    const std::int32_t fine = std::min(p.Periodo.Fine, ruota.Ultima());
    e.Limite = LimiteRicerca(ruota, p.Tipo, p.Gruppo, fine);
    if (p.Direttrice.empty()) return e;
    const std::int32_t inizio = std::max(p.Periodo.Inizio, 1);
    std::string precedente;
    for (std::int32_t i = inizio; i <= e.Limite; ++i) {
        // A true result from avanza stops the search, and the recurrences found so far are still
        // returned.
        if (avanza && avanza(i - inizio)) break;
        std::string d = CalcolaDirettrice(ruota, p.Tipo, p.Gruppo, i);
        // A key that stays the same over consecutive draws counts once, at its first draw. If it
        // changes and later comes back, that is a new recurrence.
        if (d == precedente) continue;
        precedente = std::move(d);
        if (precedente != p.Direttrice) continue;
        Ricorrenza r{i, ruota.Data(i), ruota.DataChiave(i), {}};
        std::int32_t k = i + 1;
        while (k <= fine && !HaGruppo(ruota, p.Tipo, p.Gruppo, k)) ++k;
        if (k <= fine) {
            // The delay in draws: a key found at 500 with the group out at 503 gives 3. Sortite
            // counts the number at any delay, PerColpo only up to ColpiRegistrati.
            const std::int32_t colpo = k - i;
            for (int q = 0; q < 5; ++q) {
                const int n = ruota.Numeri(k)[q];
                if (GruppoDi(p.Tipo, n) != p.Gruppo) continue;
                ++e.Sortite[static_cast<std::size_t>(n)];
                r.Sortiti += vb::ADestra(n, 2) + " ";
                if (colpo <= ColpiRegistrati) ++e.PerColpo[static_cast<std::size_t>(colpo)][static_cast<std::size_t>(n)];
            }
        } else {
            // Marks a recurrence with no outing of the group up to fine.
            r.Sortiti = " ";
        }
        e.Ricorrenze.push_back(std::move(r));
    }
    return e;
}

std::vector<RigaColpo> ColpiDi(const EsitoDirettrici& e, int n) {
    std::vector<RigaColpo> v;
    if (n < 1 || n > 90) return v;
    for (int j = 1; j <= ColpiRegistrati; ++j)
        if (const int w = e.PerColpo[static_cast<std::size_t>(j)][static_cast<std::size_t>(n)]; w > 0) v.push_back({w, j});
    return v;
}

// Mean delay weighted by occurrences: 3 times at colpo 1 and once at colpo 5 give 8 / 4 = 2. An
// empty list gives 0 and avoids the division.
double MediaColpi(const std::vector<RigaColpo>& colpi) {
    long long somma = 0, volte = 0;
    for (const RigaColpo& c : colpi) {
        somma += static_cast<long long>(c.Volte) * c.Colpo;
        volte += c.Volte;
    }
    return volte == 0 ? 0.0 : static_cast<double>(somma) / static_cast<double>(volte);
}

} // namespace rational::metodi

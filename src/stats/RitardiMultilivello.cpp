/*
 * Computes how many accepted draws have passed since a group of one to three numbers last came
 * out, or came out for the second, third or later time, on sets of wheels. The draws are first
 * reduced to a table with one cell per draw, wheel and number, and each wheel set, level and group
 * then walks that table back from the newest draw. Each level has its own list in the result. An
 * entry refers to its wheel set by index, which TestoRuote later resolves.
 */
#include "stats/RitardiMultilivello.h"

#include "common/modSettaggi.h"
#include "vb/vb.h"

#include <algorithm>
#include <string_view>

namespace stats {

namespace {

// The ascending order matters: sets built from it are ascending too, so wheel 11, when chosen, is
// always the last of its set.
std::vector<int> RuoteScelte(const ParametriMultilivello& p) {
    std::vector<int> r;
    for (int w = 1; w <= 11; ++w)
        if (p.Ruote[static_cast<std::size_t>(w)]) r.push_back(w);
    return r;
}

// Relies on the enumerators' values: the result is compared with the count of chosen wheels, so
// Una, Due and Tre have to be 1, 2 and 3.
int Dimensione(ModoRuoteMultilivello m) { return static_cast<int>(m); }

// Unused places of a triple hold 0. Wheels 2, 5 and 11 in mode Due give 2-5, 2-11 and 5-11;
// starting b after a keeps out mirrored pairs.
std::vector<std::array<std::uint8_t, 3>> Combinazioni(const ParametriMultilivello& p) {
    std::vector<std::array<std::uint8_t, 3>> c;
    const auto r = RuoteScelte(p);
    const int k = static_cast<int>(r.size());
    switch (p.Modo) {
    case ModoRuoteMultilivello::Tutte: c.push_back({0, 0, 0}); break;
    case ModoRuoteMultilivello::Una:
        for (int a = 0; a < k; ++a) c.push_back({static_cast<std::uint8_t>(r[a]), 0, 0});
        break;
    case ModoRuoteMultilivello::Due:
        for (int a = 0; a < k; ++a)
            for (int b = a + 1; b < k; ++b)
                c.push_back({static_cast<std::uint8_t>(r[a]), static_cast<std::uint8_t>(r[b]), 0});
        break;
    case ModoRuoteMultilivello::Tre:
        for (int a = 0; a < k; ++a)
            for (int b = a + 1; b < k; ++b)
                for (int d = b + 1; d < k; ++d)
                    c.push_back({static_cast<std::uint8_t>(r[a]), static_cast<std::uint8_t>(r[b]),
                                 static_cast<std::uint8_t>(r[d])});
        break;
    }
    return c;
}

} // namespace

// Gives the size of the list from Combinazioni without building it, so the two must change
// together. Four wheels in mode Tre make 4 * 3 * 2 / 6 = 4, and too few wheels make 0.
int ContaCombinazioni(const ParametriMultilivello& p) {
    const int k = static_cast<int>(RuoteScelte(p).size());
    switch (p.Modo) {
    case ModoRuoteMultilivello::Tutte: return 1;
    case ModoRuoteMultilivello::Una: return k;
    case ModoRuoteMultilivello::Due: return k * (k - 1) / 2;
    case ModoRuoteMultilivello::Tre: return k * (k - 1) * (k - 2) / 6;
    }
    return 0;
}

// A plain walk over a table of outings, one group, wheel set and level at a time. It is
// slow for the large modes.
RisultatoMultilivello CalcolaRitardiMultilivello(std::span<const common::RecordEstrazione> archivio,
                                                 const ParametriMultilivello& p,
                                                 const std::function<bool(int, int)>& avanza) {
    RisultatoMultilivello ris;
    ris.Liste.resize(p.Livelli.size());
    const auto scelte = RuoteScelte(p);
    // On this early return the result still has one empty list for each level.
    if (p.Modo != ModoRuoteMultilivello::Tutte && static_cast<int>(scelte.size()) < Dimensione(p.Modo)) {
        ris.Esito = EsitoMultilivello::RuoteInsufficienti;
        return ris;
    }
    ris.Combinazioni = Combinazioni(p);
    // Draws count from 1 and archivio from 0, so the clamps keep m - 1 inside it. An empty range
    // makes span 0 and skips the loops over m.
    const std::int32_t fine = std::min<std::int32_t>(p.Fine, static_cast<std::int32_t>(archivio.size()));
    const std::int32_t inizio = std::max<std::int32_t>(p.Inizio, 1);
    const bool pooled = p.Modo == ModoRuoteMultilivello::Tutte;
    // cella[(m - inizio) * 12 + w][n]: 0 not drawn, 1 drawn, 2 draw refused. Pooled: w = 0.
    const std::size_t span = fine >= inizio ? static_cast<std::size_t>(fine - inizio + 1) : 0;
    std::vector<std::array<std::uint8_t, 91>> cella(span * 12);
    for (std::int32_t m = inizio; m <= fine; ++m) {
        const auto& rec = archivio[static_cast<std::size_t>(m - 1)];
        auto* riga = &cella[static_cast<std::size_t>(m - inizio) * 12];
        if (!common::ValidaEstrazione(std::string_view(rec.Data, 8), rec.GiornoSettimana)) {
            // The whole row is marked, so the pooled wheel 0 and the single wheels alike see the
            // draw as refused.
            for (int w = 0; w <= 11; ++w) riga[w].fill(2);
            continue;
        }
        for (int w : scelte)
            for (int q = 1; q <= 5; ++q) {
                if (!p.Posizioni[static_cast<std::size_t>(q)]) continue;
                const int n = rec.Ruote[w - 1][q - 1];
                if (n >= 1 && n <= 90 && common::NumeroConsentito(n)) riga[pooled ? 0 : w][n] = 1;
            }
    }
    std::vector<std::array<std::uint8_t, 3>> gruppi;
    for (int a = 1; a <= 90; ++a) {
        // One number gives 90 groups, two give 4005, and any other Quanti falls through to the
        // 117480 triples.
        if (p.Quanti == 1) {
            gruppi.push_back({static_cast<std::uint8_t>(a), 0, 0});
            continue;
        }
        for (int b = a + 1; b <= 90; ++b) {
            if (p.Quanti == 2) {
                gruppi.push_back({static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b), 0});
                continue;
            }
            for (int c = b + 1; c <= 90; ++c)
                gruppi.push_back({static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b), static_cast<std::uint8_t>(c)});
        }
    }
    std::erase_if(gruppi, [](const auto& g) {
        for (auto n : g)
            if (n != 0 && !common::NumeroConsentito(n)) return true;
        return false;
    });
    const int totale = static_cast<int>(ris.Combinazioni.size());
    for (std::size_t ci = 0; ci < ris.Combinazioni.size(); ++ci) {
        std::vector<int> ruote;
        if (pooled) ruote.push_back(0);
        else
            for (auto w : ris.Combinazioni[ci])
                if (w != 0) ruote.push_back(w);
        const bool nazionale = !pooled && ruote.back() == 11;
        for (std::size_t li = 0; li < p.Livelli.size(); ++li) {
            const int livello = p.Livelli[li];
            std::vector<GruppoRitardo> righe;
            for (const auto& g : gruppi) {
                std::int32_t ritardo = 0;
                int uscite = 0;
                // The delay ends as the count of accepted draws newer than the hit that completes
                // the level. At level 2, reading newest first, miss, miss, hit, miss, hit gives 1,
                // 2, 2, 3, 4.
                for (std::int32_t m = fine; m >= inizio; --m) {
                    if (uscite == livello) break;
                    // Tested only while the level is still open, so a walk that finds its hits in
                    // time is not refused. A refusal ends the whole calculation and skips the
                    // final sort.
                    if (nazionale && m < p.InizioNazionale) {
                        ris.Esito = EsitoMultilivello::RifiutoNazionale;
                        return ris;
                    }
                    const auto* riga = &cella[static_cast<std::size_t>(m - inizio) * 12];
                    // One number of the group on one wheel of the set is enough for a hit. A
                    // refused cell outweighs it, and the draw is then not counted at all.
                    bool esclusa = false, uscito = false;
                    for (int w : ruote)
                        for (auto n : g) {
                            if (n == 0) continue;
                            if (riga[w][n] == 2) esclusa = true;
                            else if (riga[w][n] == 1) uscito = true;
                        }
                    if (esclusa) continue;
                    if (uscito) {
                        ++uscite;
                        if (uscite > 1) ++ritardo;
                    } else {
                        ++ritardo;
                    }
                }
                righe.push_back({g, static_cast<std::uint16_t>(ci), ritardo});
            }
            if (!pooled) {
                std::stable_sort(righe.begin(), righe.end(),
                                 [](const auto& x, const auto& y) { return x.Ritardo > y.Ritardo; });
                // Keeps three rows plus those tied with the third: delays 40, 38, 35, 35, 30 keep
                // four. With no rows the loop condition fails before tieni - 1 is used.
                std::size_t tieni = std::min<std::size_t>(3, righe.size());
                while (tieni < righe.size() && righe[tieni].Ritardo == righe[tieni - 1].Ritardo) ++tieni;
                righe.resize(tieni);
            }
            auto& lista = ris.Liste[li];
            lista.insert(lista.end(), righe.begin(), righe.end());
        }
        // The callback is optional. When it returns true the run stops after this wheel set, and
        // the sets already done are still sorted below.
        if (avanza && avanza(static_cast<int>(ci) + 1, totale)) {
            ris.Esito = EsitoMultilivello::Interrotto;
            break;
        }
    }
    for (auto& lista : ris.Liste) {
        if (p.PerNumero)
            std::stable_sort(lista.begin(), lista.end(),
                             [](const auto& x, const auto& y) { return x.Numeri < y.Numeri; });
        else
            std::stable_sort(lista.begin(), lista.end(),
                             [](const auto& x, const auto& y) { return x.Ritardo > y.Ritardo; });
    }
    return ris;
}

std::string TestoGruppo(const GruppoRitardo& g) {
    std::string t;
    for (auto n : g.Numeri) {
        if (n == 0) break;
        if (!t.empty()) t += '.';
        t += vb::FormatText(std::to_string(n), "@@");
    }
    return t;
}

std::string TestoRuote(const RisultatoMultilivello& r, const GruppoRitardo& g, ModoRuoteMultilivello modo) {
    if (modo == ModoRuoteMultilivello::Tutte) return "Tutte sel.";
    std::string t;
    // Uses at(), so a group paired with a result that lacks its wheel set throws instead of
    // reading past the end.
    for (auto w : r.Combinazioni.at(g.Ruote)) {
        if (w == 0) break;
        if (!t.empty()) t += ' ';
        t += common::ctx().SigleRuote[w];
    }
    return t;
}

} // namespace stats

/*
 * Ranks formations by brute force and returns rows that a test can compare with another search's.
 * Riferimento asks rf for the number groups, has Cammina visit every combination of the wanted
 * size, and scores each one through Valore or Frequenza against tables prepared beforehand.
 * Nothing is shared between calls, but all branches lean on one thing: the walk order, which
 * settles ties between equal delays, numbers the formations, and gives PrimaDi its meaning of
 * before and after a stop. ArchivioAffollato supplies repeatable draws, the same for the same
 * seed.
 */
#pragma once
// The formation searches done the slow way, as their rules read: the delay search rank
// by rank with a full walk per rank, the frequency rankings as sorted lists of text
// entries topped up formation by formation. The fast searches must give the same rows.
#include "ArchiviProva.h"

#include "stats/formationdelays/RicercaFormazioni.h"
#include "vb/vb.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace formazioniprova {

namespace rf = stats::ritformazioni;

// A small archive whose draws crowd the numbers 1..30, so the groups there see their
// ambi and terni, some wheels left empty now and then.
inline std::vector<common::RecordEstrazione> ArchivioAffollato(int quante, unsigned seme) {
    // Every random choice comes from this one generator, so adding, dropping or moving a single
    // rng() call changes all the draws that follow it for a given seed.
    std::mt19937 rng(seme);
    std::vector<common::RecordEstrazione> out;
    std::int32_t giorno = 0;
    vb::ParseData("01/01/2020", giorno);
    for (int e = 0; e < quante; ++e) {
        std::vector<prova::Ruota> ruote;
        for (int w = 0; w < 11; ++w) {
            prova::Ruota r{};
            // About one wheel in 13 keeps its five zeros, which is how an empty wheel is written
            // here. It is still pushed, so the wheel positions do not shift.
            if (rng() % 13 == 0) {
                ruote.push_back(r);
                continue;
            }
            // About two wheels in three draw from 1..30 and the rest from 1..90, so the high
            // numbers still turn up now and then.
            const int massimo = rng() % 3 == 0 ? 90 : 30;
            std::set<int> presi;
            for (int i = 0; i < 5; ++i) {
                int n;
                // Draws again until the number is new to this wheel, so the five are distinct.
                // They stay in drawn order, not sorted.
                do n = static_cast<int>(rng() % static_cast<unsigned>(massimo)) + 1;
                while (presi.count(n));
                presi.insert(n);
                r[static_cast<std::size_t>(i)] = n;
            }
            ruote.push_back(r);
        }
        // Draws are two days apart and numbered from 1: e = 0 gives 01/01/2020 as number 1, e = 1
        // gives 03/01/2020 as number 2.
        out.push_back(prova::Estrazione(vb::FormatData(giorno + 2 * e), ruote, e + 1));
    }
    return out;
}

// Calls visita(gruppo, posizioni, numeri) for every formation in walk order.
inline void Cammina(const std::vector<std::vector<int>>& gruppi, int k,
                    const std::function<void(int, const std::vector<int>&, const std::vector<int>&)>& visita) {
    for (std::size_t g = 0; g < gruppi.size(); ++g) {
        const auto& m = gruppi[g];
        const int n = static_cast<int>(m.size());
        // A group with fewer than k numbers has no formation and is passed over, though its index
        // g still counts.
        if (n < k) continue;
        std::vector<int> pos(static_cast<std::size_t>(k)), numeri(static_cast<std::size_t>(k));
        for (int i = 0; i < k; ++i) pos[static_cast<std::size_t>(i)] = i;
        while (true) {
            // Both vectors are reused from one formation to the next, so a visitor that wants to
            // keep them must copy them.
            for (int i = 0; i < k; ++i)
                numeri[static_cast<std::size_t>(i)] = m[static_cast<std::size_t>(pos[static_cast<std::size_t>(i)])];
            visita(static_cast<int>(g), pos, numeri);
            // Moves to the next combination in lexicographic order: find the rightmost position
            // not yet at its limit, raise it, and restart those after it just behind. With n = 5
            // and k = 3, positions 0,3,4 have the last two at their limits, so the next are 1,2,3.
            // When all are at the limit, as in 2,3,4, the group is finished.
            int i = k - 1;
            while (i >= 0 && pos[static_cast<std::size_t>(i)] == n - k + i) --i;
            if (i < 0) break;
            ++pos[static_cast<std::size_t>(i)];
            for (int j = i + 1; j < k; ++j) pos[static_cast<std::size_t>(j)] = pos[static_cast<std::size_t>(j - 1)] + 1;
        }
    }
}

// The value of a formation is the largest Ultima among its pairs (Sorte 2) or else its triples, so
// one recent entry is enough to raise the whole formation. It is 0 if the formation is too short
// to hold any.
inline std::int32_t Valore(const rf::TabelleFormazioni& t, const std::vector<int>& x) {
    std::int32_t v = 0;
    const std::size_t k = x.size();
    for (std::size_t a = 0; a < k; ++a)
        for (std::size_t b = a + 1; b < k; ++b) {
            if (t.Sorte() == 2) {
                v = std::max(v, t.Ultima(x[a], x[b]));
                continue;
            }
            for (std::size_t c = b + 1; c < k; ++c) v = std::max(v, t.Ultima(x[a], x[b], x[c]));
        }
    return v;
}
// Adds up the counts of every pair or triple inside the formation: four numbers give 6 pairs for
// Sorte 2, or 4 triples otherwise.
inline std::int64_t Frequenza(const rf::TabelleFormazioni& t, const std::vector<int>& x) {
    std::int64_t f = 0;
    const std::size_t k = x.size();
    for (std::size_t a = 0; a < k; ++a)
        for (std::size_t b = a + 1; b < k; ++b) {
            if (t.Sorte() == 2) {
                f += t.Frequenza(x[a], x[b]);
                continue;
            }
            for (std::size_t c = b + 1; c < k; ++c) f += t.Frequenza(x[a], x[b], x[c]);
        }
    return f;
}
inline bool Contiene(const std::vector<int>& x, int n) { return std::find(x.begin(), x.end(), n) != x.end(); }
inline std::string Chiave(const std::vector<int>& x) { return rf::TestoFormazione(x); }

// Whether the formation comes before the stop point in walk order.
inline bool PrimaDi(int g, const std::vector<int>& pos, const rf::PuntoRicerca* arresto) {
    if (arresto == nullptr) return true;
    if (g != arresto->Gruppo) return g < arresto->Gruppo;
    // Only the first Profondita positions are compared. With depth 2 and stop positions 0,3, the
    // formation 0,2,5 comes before, while 0,3,4 does not: a formation sharing the whole prefix
    // counts as not reached.
    for (int i = 0; i < arresto->Profondita; ++i) {
        const int a = pos[static_cast<std::size_t>(i)], b = arresto->Posizioni[static_cast<std::size_t>(i)];
        if (a != b) return a < b;
    }
    return false;
}

// The rows (numbers in walk order, value) the slow way; arresto: the walk stopped there.
inline std::vector<rf::FormazioneTrovata> Riferimento(const rf::TabelleFormazioni& t, const rf::ParametriFormazioni& p,
                                                      const rf::PuntoRicerca* arresto = nullptr) {
    const std::vector<int> candidati = p.Tipo == rf::Gruppo::Tutti ? rf::CandidatiTutti(t, p) : std::vector<int>{};
    const auto gruppi = rf::GruppiFormazioni(p.Tipo, p.Cifra, candidati);
    const int k = p.Dimensione;
    std::vector<rf::FormazioneTrovata> righe;
    if (!p.Frequenze) {
        int n = p.Risultati;
        // For Gemelli a request of 30 or more becomes 28, while smaller requests are left alone.
        if (p.Tipo == rf::Gruppo::Gemelli && n >= 30) n = 28;
        // Each rank walks every formation again and keeps the last of least value not
        // taken by an earlier rank; the values, which no rank changes, are read once.
        std::vector<std::pair<std::int32_t, std::uint32_t>> valori;
        std::uint32_t indice = 0;
        Cammina(gruppi, k, [&](int, const std::vector<int>&, const std::vector<int>& x) {
            // The index advances before any formation is refused, so it numbers the whole walk.
            // The second walk below counts the same way, and the two must agree for the numbers to
            // be found again.
            const std::uint32_t i = indice++;
            for (int q : x)
                if (!p.Filtro.NumeroConsentito(q)) return;
            if (p.Capogioco != 0 && !Contiene(x, p.Capogioco)) return;
            valori.push_back({Valore(t, x), i});
        });
        std::vector<bool> presa(indice, false);
        std::vector<std::pair<std::uint32_t, std::int32_t>> ranghi;
        for (int r = 1; r <= n; ++r) {
            std::int32_t migliore = 100000;
            std::int64_t scelta = -1;
            // The <= lets a later formation replace an equal one. With values 7, 4, 4 in walk
            // order, rank 1 takes the third, rank 2 the second and rank 3 the first.
            for (const auto& [v, i] : valori)
                if (!presa[i] && v <= migliore) {
                    migliore = v;
                    scelta = i;
                }
            // No formation is left for this rank, so fewer rows than requested come back.
            if (scelta < 0) continue;
            presa[static_cast<std::size_t>(scelta)] = true;
            ranghi.push_back({static_cast<std::uint32_t>(scelta), migliore});
        }
        std::map<std::uint32_t, std::vector<int>> numeri;
        // Only the chosen indices get a slot, so the second walk copies the numbers of those few
        // formations instead of storing them all.
        for (const auto& rg : ranghi) numeri[rg.first] = {};
        indice = 0;
        Cammina(gruppi, k, [&](int, const std::vector<int>&, const std::vector<int>& x) {
            const auto it = numeri.find(indice++);
            if (it != numeri.end()) it->second = x;
        });
        for (const auto& [i, v] : ranghi) righe.push_back({numeri[i], v});
        return righe;
    }
    char buf[16];
    // An entry is the count on five digits, then a point and two characters per number, as in
    // 00012.15.27. The fixed width makes text order follow the count, then the numbers; this holds
    // for counts up to 99999.
    const auto voce = [&](std::int64_t f, const std::vector<int>& x) {
        std::snprintf(buf, sizeof buf, "%05lld", static_cast<long long>(f));
        std::string s = buf;
        for (int q : x) s += "." + vb::ADestra(q, 2);
        return s;
    };
    const auto leggi = [&](const std::string& s) {
        rf::FormazioneTrovata f;
        f.Valore = std::stoll(s.substr(0, 5));
        // The first number starts at character 6, after five digits and a point, and each
        // following one is 3 further on.
        for (std::size_t i = 6; i < s.size(); i += 3) f.Numeri.push_back(std::stoi(s.substr(i, 2)));
        return f;
    };
    if (p.Sorte == 2) {
        // The bare "00000" keeps the list from being empty, so begin() can be read from the first
        // formation on. It sorts below every real entry and takes up one of the places until it is
        // pushed out.
        std::multiset<std::string> lista{"00000"};
        Cammina(gruppi, k, [&](int g, const std::vector<int>& pos, const std::vector<int>& x) {
            if (!PrimaDi(g, pos, arresto)) return;
            if (p.Capogioco != 0 && !Contiene(x, p.Capogioco)) return;
            const std::int64_t f = Frequenza(t, x);
            // A count equal to the lowest still goes in, and the smallest text is then dropped.
            // With 00007.13.19 lowest in a full list, 00007.13.22 enters and 13.19 leaves.
            if (f < std::stoll(lista.begin()->substr(0, 5))) return;
            lista.insert(voce(f, x));
            if (static_cast<int>(lista.size()) > p.Risultati) lista.erase(lista.begin());
        });
        // Read backwards, so the highest count comes first; the size test leaves out the bare
        // "00000" if it is still there.
        for (auto it = lista.rbegin(); it != lista.rend(); ++it)
            if (it->size() > 5) righe.push_back(leggi(*it));
        return righe;
    }
    std::vector<std::string> classifica;
    Cammina(gruppi, k, [&](int g, const std::vector<int>& pos, const std::vector<int>& x) {
        if (!PrimaDi(g, pos, arresto)) return;
        if (p.Capogioco != 0 && !Contiene(x, p.Capogioco)) return;
        const std::int64_t f = Frequenza(t, x);
        if (static_cast<int>(classifica.size()) >= p.Risultati) {
            const std::int64_t v = std::stoll(classifica.front().substr(0, 5));
            // Once the list is full, a quartina must beat the lowest count to enter, while other
            // sizes also enter on a tie, replacing the front entry.
            if (k == 4 ? f <= v : f < v) return;
            classifica.front() = voce(f, x);
            std::sort(classifica.begin(), classifica.end());
            return;
        }
        classifica.push_back(voce(f, x));
        // Sorting starts only when the list fills up, which puts the lowest entry in front. If
        // there are fewer formations than requested, the rows stay in walk order.
        if (static_cast<int>(classifica.size()) == p.Risultati) std::sort(classifica.begin(), classifica.end());
    });
    // Unlike the ambo branch, these rows are read forwards, so a full list comes out with its
    // lowest count first.
    for (const auto& s : classifica) {
        // The terno entries put a point before every number.
        rf::FormazioneTrovata f;
        f.Valore = std::stoll(s.substr(0, 5));
        for (std::size_t i = 6; i < s.size(); i += 3) f.Numeri.push_back(std::stoi(s.substr(i, 2)));
        righe.push_back(f);
    }
    return righe;
}

} // namespace formazioniprova

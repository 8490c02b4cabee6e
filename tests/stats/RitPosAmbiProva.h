#pragma once
// Small archives for the positional delays of the ambi: one draw a day from 1 January 2000,
// and a set of wheels that holds every ambo at least once.
#include "ArchiviProva.h"

#include "vb/vb.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <random>
#include <vector>

namespace ritposprova {

// Draw i (from 1) on day i; the wheels given fill Bari onwards, a missing wheel has no numbers.
inline common::RecordEstrazione Estrazione(int giorno, std::vector<prova::Ruota> ruote) {
    return prova::Estrazione(vb::FormatData(vb::DateSerial(2000, 1, 1) + giorno - 1), std::move(ruote));
}

inline std::vector<common::RecordEstrazione> Archivio(const std::vector<std::vector<prova::Ruota>>& estrazioni) {
    std::vector<common::RecordEstrazione> a;
    for (const auto& ruote : estrazioni) a.push_back(Estrazione(static_cast<int>(a.size()) + 1, ruote));
    return a;
}

// Wheels of five numbers that together hold every ambo but those of salta (a < b), each
// wheel taking the first ambo still missing and the three numbers that add most new ones.
inline std::vector<prova::Ruota> Copertura(const std::vector<std::array<int, 2>>& salta = {}) {
    std::array<std::array<bool, 91>, 91> visto{};
    for (const auto& s : salta) visto[static_cast<std::size_t>(s[0])][static_cast<std::size_t>(s[1])] = true;
    auto vietato = [&](int x, int y) {
        return std::any_of(salta.begin(), salta.end(),
                           [&](const auto& s) { return s[0] == std::min(x, y) && s[1] == std::max(x, y); });
    };
    std::vector<prova::Ruota> ruote;
    for (int a = 1; a <= 89; ++a)
        for (int b = a + 1; b <= 90; ++b) {
            if (visto[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)]) continue;
            std::vector<int> r{a, b};
            while (r.size() < 5) {
                int migliore = 0, nuovi = -1;
                for (int c = 1; c <= 90; ++c) {
                    if (std::find(r.begin(), r.end(), c) != r.end()) continue;
                    if (std::any_of(r.begin(), r.end(), [&](int x) { return vietato(x, c); })) continue;
                    int n = 0;
                    for (int x : r) n += !visto[static_cast<std::size_t>(std::min(x, c))][static_cast<std::size_t>(std::max(x, c))];
                    if (n > nuovi) {
                        nuovi = n;
                        migliore = c;
                    }
                }
                r.push_back(migliore);
            }
            for (int i = 0; i < 5; ++i)
                for (int j = i + 1; j < 5; ++j)
                    visto[static_cast<std::size_t>(std::min(r[i], r[j]))][static_cast<std::size_t>(std::max(r[i], r[j]))] = true;
            ruote.push_back({r[0], r[1], r[2], r[3], r[4]});
        }
    return ruote;
}

// The wheels in draws of up to ten wheels each (Bari to Venezia).
inline std::vector<std::vector<prova::Ruota>> InEstrazioni(const std::vector<prova::Ruota>& ruote) {
    std::vector<std::vector<prova::Ruota>> out;
    for (std::size_t i = 0; i < ruote.size(); i += 10)
        out.emplace_back(ruote.begin() + static_cast<std::ptrdiff_t>(i),
                         ruote.begin() + static_cast<std::ptrdiff_t>(std::min(ruote.size(), i + 10)));
    return out;
}

// Draws of eleven whole wheels of random numbers.
inline std::vector<std::vector<prova::Ruota>> Casuali(std::mt19937& rng, int quante) {
    std::vector<std::vector<prova::Ruota>> out;
    std::array<int, 90> numeri;
    std::iota(numeri.begin(), numeri.end(), 1);
    for (int i = 0; i < quante; ++i) {
        std::vector<prova::Ruota> ruote;
        for (int w = 0; w < 11; ++w) {
            std::shuffle(numeri.begin(), numeri.end(), rng);
            ruote.push_back({numeri[0], numeri[1], numeri[2], numeri[3], numeri[4]});
        }
        out.push_back(ruote);
    }
    return out;
}

// Every ambo out on Bari to Venezia in the first draws, then quante random draws: the ambo
// of longest absence then came out in one of the first draws.
inline std::vector<common::RecordEstrazione> ArchivioCompleto(unsigned seed, int quante) {
    std::mt19937 rng(seed);
    auto draws = InEstrazioni(Copertura());
    for (auto& d : Casuali(rng, quante)) draws.push_back(d);
    return Archivio(draws);
}

} // namespace ritposprova

#pragma once
// Small archives for the spy searches: six Bari draws worked by hand, and random archives of
// few numbers (so spies come out often) with silent wheels, refused weekdays and refused numbers.
#include "ArchiviProva.h"
#include "common/Filtro.h"

#include <random>

namespace spieprova {

// Bari only:  d1  5 12 30 40 50 | d2  1  2  3  4  5 | d3 12  7  8  9 10
//             d4  5  7 11 21 31 | d5 60 61 62 63 64 | d6  1  7 20 22 24
inline std::vector<common::RecordEstrazione> Sei() {
    using prova::Estrazione;
    return {Estrazione("05/01/2021", {{5, 12, 30, 40, 50}}), Estrazione("07/01/2021", {{1, 2, 3, 4, 5}}),
            Estrazione("09/01/2021", {{12, 7, 8, 9, 10}}),   Estrazione("12/01/2021", {{5, 7, 11, 21, 31}}),
            Estrazione("14/01/2021", {{60, 61, 62, 63, 64}}), Estrazione("16/01/2021", {{1, 7, 20, 22, 24}})};
}

// Draws of five distinct numbers from 1..massimo on every wheel; a wheel is silent in about one
// draw in eight; the weekday digit chosen at input is random.
inline std::vector<common::RecordEstrazione> Casuale(std::mt19937& rng, int quante, int massimo) {
    std::vector<common::RecordEstrazione> out;
    std::vector<int> tutti(static_cast<std::size_t>(massimo));
    for (int i = 0; i < massimo; ++i) tutti[static_cast<std::size_t>(i)] = i + 1;
    for (int i = 0; i < quante; ++i) {
        std::vector<prova::Ruota> ruote;
        for (int w = 0; w < 11; ++w) {
            std::shuffle(tutti.begin(), tutti.end(), rng);
            if (rng() % 8 == 0)
                ruote.push_back({0, 0, 0, 0, 0});
            else
                ruote.push_back({tutti[0], tutti[1], tutti[2], tutti[3], tutti[4]});
        }
        auto r = prova::Estrazione("01/02/2021", ruote);
        r.Data[0] = static_cast<char>('0' + (i % 28 + 1) / 10);
        r.Data[1] = static_cast<char>('0' + (i % 28 + 1) % 10);
        r.GiornoSettimana = static_cast<char>('1' + rng() % 7);
        out.push_back(r);
    }
    return out;
}

// Refuses one or two weekday digits and a few numbers.
inline common::Filtro FiltroCasuale(std::mt19937& rng, int massimo) {
    common::Filtro f;
    f.Estrazioni.Attivo = true;
    for (char g = '1'; g <= '7'; ++g) f.Estrazioni.Giorno[static_cast<unsigned char>(g)] = rng() % 5 != 0;
    for (auto& mese : f.Estrazioni.GiornoMese) mese.fill(true);
    for (int i = 0; i < 2; ++i) f.Numeri[static_cast<std::size_t>(1 + rng() % static_cast<unsigned>(massimo))] = false;
    return f;
}

} // namespace spieprova

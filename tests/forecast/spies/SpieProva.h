#pragma once
// Small archives for the spy searches: six Bari draws worked by hand, and random archives of
// few numbers (so spies come out often) with silent wheels, refused weekdays and refused numbers.
#include "ArchiviProva.h"
#include "common/Filtro.h"
#include "forecast/spies/NumeriSimpatici.h"

#include <algorithm>
#include <map>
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

// What a literal walk of a spy search counted, and its check against the search.
struct Letterale {
    std::map<std::vector<int>, std::array<std::int32_t, 6>> Conti; // [0] the count, [p] by position
    std::map<std::string, int> Testi;
    std::int32_t Considerate = 0;

    // The ambi or terni of the numbers gathered from one draw.
    void Formazioni(std::vector<int> presi, forecast::spie::Sorte tipo) {
        std::sort(presi.begin(), presi.end());
        const auto m = presi.size();
        for (std::size_t i = 0; i < m; ++i)
            for (std::size_t j = i + 1; j < m; ++j) {
                if (tipo == forecast::spie::Sorte::Ambi) ++Conti[{presi[i], presi[j]}][0];
                if (tipo == forecast::spie::Sorte::Terni)
                    for (std::size_t k = j + 1; k < m; ++k) ++Conti[{presi[i], presi[j], presi[k]}][0];
            }
    }
    void Estratto(int x, int posizione) {
        ++Conti[{x}][0];
        ++Conti[{x}][static_cast<std::size_t>(posizione)];
    }

    void Confronta(const forecast::spie::RisultatoSimpatici& r, forecast::spie::Sorte tipo) const {
        EXPECT_EQ(r.Considerate, Considerate);
        std::map<std::string, int> testi;
        for (const auto& g : r.Ricercati) testi[g.Testo] = g.Sortite;
        EXPECT_EQ(testi, Testi);
        std::map<std::vector<int>, std::array<std::int32_t, 6>> conti;
        for (std::size_t i = 0; i < r.Spiati.size(); ++i) {
            const auto& s = r.Spiati[i];
            std::vector<int> chiave(s.Numeri.begin(), s.Numeri.begin() + s.Quanti);
            conti[chiave] = tipo == forecast::spie::Sorte::Estratti ? s.PerPosizione : std::array<std::int32_t, 6>{};
            conti[chiave][0] = s.Sortite;
            if (i > 0) {
                const auto& prima = r.Spiati[i - 1];
                EXPECT_TRUE(prima.Sortite > s.Sortite || (prima.Sortite == s.Sortite && prima.Numeri < s.Numeri));
            }
        }
        EXPECT_EQ(conti, Conti);
    }
};

} // namespace spieprova

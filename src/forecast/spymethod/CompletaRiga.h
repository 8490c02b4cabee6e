#pragma once
// What the spy-method rows add once the search is over, measured back from the period's last
// draw with no restriction: the spied number's current and three previous delays on the game
// wheels, its imbalance, whether the spy is in play now, and whether the spied number is already
// out in the current colpi or which of its precursors are.
#include "forecast/spymethod/ValutaConfigurazione.h"

#include <array>
#include <string>
#include <vector>

namespace forecast::metodospia {

struct ParametriCompletamento {
    std::int32_t Fine = 0;     // E
    int Colpi = 5;             // C
    int LimiteScompensi = 36;  // L, the outings the imbalance is measured over
    int RuoteInsieme = 1;      // G, game wheels taken together
    bool SfaldatiDopoSpia = false;
};

struct Completamento {
    std::array<int, 4> Ritardi{-1, -1, -1, -1}; // current, then the three before; -1 not found
    int Scompenso = 0;
    std::int32_t SpiaUscita = 0;     // X, the spy's latest outing in the last C draws; 0 none
    bool Sfaldato = false;
    std::vector<int> Precursori;     // in the order they stand in the last C draws

    // The cells "R. attuale".."R 3", "Scomp.", "Ordin", "Spia presente", "Precursori presenti".
    std::string Ritardo(int i) const;
    std::string TestoScompenso() const;
    std::string OrdinScompenso() const;
    // "14/03/09 - 3 colpi", as the printout and the report write it (the list shows a count of 1
    // in the singular).
    std::string SpiaPresente(std::int32_t fine, int colpi, const std::string& dataBreve) const;
    std::string PrecursoriPresenti() const;
};

// Whether wheel g (0 none) of draw d holds x at one of the positions.
inline bool Tiene(const spie::TabellaEstrazioni& t, std::int32_t d, int g, int x, std::uint32_t posti = spie::TuttiIPosti(5)) {
    if (g == 0 || !t.Contiene(d)) return false;
    const std::uint8_t* v = t.Ruota(d, g);
    for (int q = 1; q <= 5; ++q)
        if ((posti & spie::Posto(q)) && v[q - 1] == x) return true;
    return false;
}

// The delays of x from E back on the game wheels and its imbalance over its last L presences
// there, a draw with x on two wheels being two presences.
Completamento RitardiEScompenso(const spie::TabellaEstrazioni& t, int x, const std::array<int, 3>& gioco, std::int32_t fine,
                                int limite, int insieme);
// The precursors of x standing in the last C draws, in the order they stand there: on each game
// wheel, the numbers whose count in the C draws before each of the last C outings of x, over C,
// comes to 75 per cent or more once rounded (on the first wheel a number counts once an outing,
// on the others once a draw).
std::vector<int> PrecursoriNumero(const spie::TabellaEstrazioni& t, int x, const std::array<int, 3>& gioco, std::int32_t fine,
                                  int colpi);

Completamento CompletaRiga(const ArchivioSpie& a, const RigaValutazione& r, const ParametriCompletamento& p);

} // namespace forecast::metodospia

#pragma once
// The drawing seats: the groups of Lotto wheels whose numbers are drawn at the same place.
// Kept in one place so every window that groups wheels by seat reads the same table.
#include <array>
#include <string_view>
#include <vector>

namespace common {

struct SedeEstrazionale {
    std::string_view Nome;  // "Roma", "Milano", "Napoli"
    std::string_view Sigla; // "RM", "MI", "NA": the seat's code in file names
    int Propria = 0;        // the wheel of the seat's own city
    std::vector<int> Ruote; // wheel indexes 1..11 in table order (ascending)
};

// Seat 1 Roma (Cagliari, Firenze, Roma, Nazionale), 2 Milano (Genova, Milano, Torino,
// Venezia), 3 Napoli (Bari, Napoli, Palermo), as elements 0 to 2.
const std::array<SedeEstrazionale, 3>& InizializzaSedi();

// The seat (0 to 2) whose wheels are exactly the chosen ones (flags 1..11), -1 for none.
int SedeDelleRuote(const std::array<bool, 12>& ruote);
// The seat (0 to 2) a wheel 1..11 is drawn in, -1 for any other index.
int SedeDellaRuota(int ruota);
// The wheels of the seat of a wheel, in table order (Palermo: Bari, Napoli, Palermo);
// empty for an index outside 1..11.
std::vector<int> RuoteDellaSedeDi(int ruota);
// The seat's wheels with its own city first, then the others in table order (Roma: Roma,
// Cagliari, Firenze, Nazionale): the order of the rows of a seat's probabilistic table.
std::vector<int> RuoteConPropriaPrima(int sede);

} // namespace common

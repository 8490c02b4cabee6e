#pragma once
// The drawing seats: the groups of Lotto wheels whose numbers are drawn at the same place.
// Kept on their own so every window that groups wheels by seat reads the same table.
#include <array>
#include <string_view>
#include <vector>

namespace forecast::pairingsearch {

struct SedeEstrazionale {
    std::string_view Nome;   // "Roma", "Milano", "Napoli"
    std::vector<int> Ruote;  // wheel indexes 1..11, in the order a seat button ticks them
};

// Seat 1 Roma (Cagliari, Firenze, Roma, Nazionale), 2 Milano (Genova, Milano, Torino,
// Venezia), 3 Napoli (Bari, Napoli, Palermo), as elements 0 to 2.
const std::array<SedeEstrazionale, 3>& InizializzaSedi();

// The seat (0 to 2) whose wheels are exactly the chosen ones (flags 1..11), -1 for none.
int SedeDelleRuote(const std::array<bool, 12>& ruote);

} // namespace forecast::pairingsearch

#pragma once
// Wheel and position choices, and the restrictions, as the statistics tests set them.
#include "common/clsIni.h"
#include "common/modSettaggi.h"

#include <array>
#include <initializer_list>
#include <string>
#include <utility>

namespace sceltaprova {

// Wheels 1..11 chosen; element 0 unused.
inline std::array<bool, 12> Ruote(std::initializer_list<int> scelte) {
    std::array<bool, 12> r{};
    for (int w : scelte) r[static_cast<std::size_t>(w)] = true;
    return r;
}

// Positions 1..5 used; element 0 unused.
inline std::array<bool, 6> Posizioni(std::initializer_list<int> scelte = {1, 2, 3, 4, 5}) {
    std::array<bool, 6> p{};
    for (int x : scelte) p[static_cast<std::size_t>(x)] = true;
    return p;
}

// Writes the keys of the Restrizioni section and applies them.
inline void Restrizioni(std::initializer_list<std::pair<const char*, std::string>> chiavi) {
    for (const auto& [k, v] : chiavi) common::ScriviImpostazioni("Restrizioni", {{k, v}});
    common::SettaRestrizioni();
}

} // namespace sceltaprova

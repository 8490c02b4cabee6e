#pragma once
// Groups of numbers 1 to 90 written as text joined by "-" (12-57-80): the quadrature of a
// group, the convergences of two groups, the numbers looked for among the marked ones and
// the one-step shifts of a group.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace forecast::quarnel {

// A group's pieces as numbers read from the start of each piece to the nearest whole
// number (a piece with no leading number reads 0); nothing when a piece does not fit a
// 32-bit whole number.
std::optional<std::vector<long long>> LeggiGruppo(std::string_view gruppo);

// Boxes 1 to 3 of the quadrature of a base group: 90 - n, the diametral d (n + 45, or
// n - 45 above 90) and 90 - d, with 90 in place of 0. Nothing when a piece is not 1..90.
std::optional<std::array<std::string, 3>> Quadratura(std::string_view base);

enum class EsitoConvergenze { Fatto, FuoriPrimo, DoppioPrimo, FuoriSecondo, DoppioSecondo, NonLeggibile };
struct Convergenze {
    EsitoConvergenze Esito = EsitoConvergenze::Fatto;
    std::string Comuni; // ascending, joined by "-"
    int Primo = 0, Secondo = 0, Quante = 0;
};
Convergenze TrovaConvergenze(std::string_view primo, std::string_view secondo);

// The numbers looked for, flagged once each; nothing when a piece is not 1..90.
std::optional<std::array<bool, 91>> NumeriRicercati(std::string_view gruppo);

// Every piece one up (a result above 90 is 1) or one down (below 1 is 90); a piece that is
// not a number becomes 1 going up and 90 going down.
std::string SpostaGruppo(std::string_view gruppo, int verso);

} // namespace forecast::quarnel

#pragma once
// The number classes the paged draw browsers light up on their page of ten draws.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace archive {

enum class CategoriaEvidenza { Nessuna, Decina, Cadenza, Figura, Gemelli, Radicali, Pari, Dispari, Sortiti, NonSortiti };

// The radical groups: for c = 1 to 8, c, 10c, 11c and 10c + 9.
using TabellaRadicali = std::array<std::array<std::int32_t, 4>, 8>;
TabellaRadicali CostruisciTabellaRadicali();

// The numbers drawn in the draw before a row's draw; nothing when that draw does not
// exist or cannot be formed.
using EstrattiPrecedenti = std::optional<std::array<bool, 91>>;

// Which cells of the page light up: righe holds each row's numbers (0 for an empty or
// "-" cell, which never lights up); numero is the class number of decina (0-8),
// cadenza (0-9) and figura (1-9); precedenti, one per row, serves the two
// previous-draw classes, and a row without its previous draw lights up nothing.
std::vector<std::vector<bool>> EvidenziaCategoria(const std::vector<std::vector<std::int32_t>>& righe,
                                                  CategoriaEvidenza categoria, int numero,
                                                  const std::vector<EstrattiPrecedenti>& precedenti = {});

} // namespace archive

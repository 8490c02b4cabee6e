#pragma once
// The catalogue of classic formations the chart windows insert into their number boxes.
#include <string>
#include <vector>

namespace stats {

// The types, in the order of their list.
const std::vector<std::string>& TipiFormazione();
// The formations of a type, each as one text with every number in three characters,
// right-aligned ("  1  2  3"); none for "Numeri a scelta" or an unknown type.
std::vector<std::string> FormazioniTipo(const std::string& tipo);

} // namespace stats

#pragma once
// The preset formations of the lunghetta analysis, in the order the type combo lists
// them: decine naturali and cabalistiche, figure, controfigure, cadenze, cifra pura and
// impura, radicali. Each element is a row as the formation lists hold it: the type's
// name, the element's identifier and its numbers text (" 1. 2. 3").
#include "common/FormazioniPersonali.h"

#include <string>
#include <vector>

namespace stats {

const std::vector<std::string>& TipiFormazioniLunghette();
const std::vector<common::RigaFormazione>& FormazioniLunghette();

} // namespace stats

#pragma once
// The formation types of the SuperEnalotto terzine and pairs windows and their classes:
// cadenze, decine by tens digit (decina 0 is 90 and 1 to 9), figure, quindicine, the
// twins and all 90 numbers.
#include "common/Filtro.h"
#include "common/GruppiNumeri.h"

#include <string>
#include <vector>

namespace stats {

using TipoFormazione = common::TipoGruppoScelto;

// The class numbers a type offers (none for the twins and all 90 numbers).
std::vector<int> ClassiDelTipo(TipoFormazione tipo);
// The members of class d in their order (decina 0 starts with 90, taken as 0), the
// numbers the restrictions refuse left out; none for a class the type does not offer.
std::vector<int> MembriClasse(TipoFormazione tipo, int d, const common::Filtro& filtro);
// The classes a calculation walks: class d, or every class of the type when d < 0 (the
// twins and all 90 numbers have a single class).
std::vector<std::vector<int>> ClassiScelte(TipoFormazione tipo, int d, const common::Filtro& filtro);

// " 5.17.88": each number right-aligned in two characters, joined by ".".
std::string TestoFormazione(const std::vector<int>& numeri);

} // namespace stats

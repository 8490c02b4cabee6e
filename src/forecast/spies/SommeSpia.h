#pragma once
// The spy sums: up to twelve sums of two extracts of a Lotto wheel as spies, and the numbers,
// ambi or terni drawn on the same wheel with them, in the same draw or in the next N draws.
#include "forecast/spies/NumeriSimpatici.h"

namespace forecast::spie {

// The spy-number search's parameters with the sums, in box order, as its spies (Spie) and all ten
// pairs searched.
struct ParametriSomme : ParametriSimpatici {
    bool Fuori90 = false; // sums above 90 lose 90
};

// stop, when given, is asked between the spies' outings: a true answer ends the search
// there, marked Interrotta.
RisultatoSimpatici CercaSommeSpia(std::span<const common::RecordEstrazione> archivio, const ParametriSomme& p,
                                  const std::function<bool()>& stop = {});

} // namespace forecast::spie

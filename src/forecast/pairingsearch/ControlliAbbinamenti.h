#pragma once
// What the pairing windows share about their controls and settings.
#include "ui/Constants.h"
#include "ui/Controls.h"

namespace forecast::pairingsearch {

// The application key the settings routines take.
inline constexpr const char* AppIni = "Quintara11";


} // namespace forecast::pairingsearch

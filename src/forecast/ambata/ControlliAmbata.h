#pragma once
// What the ambata windows ask of their controls alike.
#include "ui/Constants.h"
#include "ui/Controls.h"
#include "vb/vb.h"

#include <cstdint>
#include <string>

namespace forecast {


// A typed text's leading number to the nearest whole number (halves to even), 0 without
// one; beyond a thousand million it stays at the bound.
inline std::int32_t ValoreIntero(const std::string& testo) {
    const double v = vb::Round(vb::Val(testo));
    return v > 1e9 ? 1000000000 : v < -1e9 ? -1000000000 : static_cast<std::int32_t>(v);
}

} // namespace forecast

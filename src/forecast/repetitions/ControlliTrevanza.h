#pragma once
// The small readings both halves of the repetition window make of their controls and records.
#include "common/RecordEstrazione.h"
#include "ui/Constants.h"
#include "ui/Controls.h"
#include "ui/Palette.h"
#include "vb/vb.h"

#include <algorithm>
#include <string>

namespace forecast::trevanzaui {

inline void Spunta(ui::CheckBox& c, bool v) { c.SetValue(v ? ui::vbChecked : ui::vbUnchecked); }

// The colour of an ambi kind's mark in the found draw, kinds 1..5.
inline ui::Color ColoreTipoAmbo(int k) {
    switch (k) {
    case 1: return ui::RossoMedio;
    case 2: return ui::VerdeScuro;
    case 3: return ui::RGB(255, 128, 0);
    case 4: return ui::RGB(128, 128, 0);
    default: return ui::Viola;
    }
}

// The record's ddmmyyyy as dd/mm/yyyy.
inline std::string DataDelRecord(const common::RecordEstrazione& r) {
    const std::string d(r.Data, 8);
    return d.substr(0, 2) + "/" + d.substr(2, 2) + "/" + d.substr(4, 4);
}

} // namespace forecast::trevanzaui

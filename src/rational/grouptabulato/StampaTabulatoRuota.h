#pragma once
// The printed single-wheel tabulato: one page per chosen group, each member a boxed number with
// an arrow to a rule, the group's members above the rule and the member's percentages below.
#include "rational/followup/Seguito.h"
#include "ui/Printer.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace rational::grouptabulato {

// Pages for the groups with the given labels (those the family lacks are passed over), in the
// order given; ruota is the wheel's name in capitals.
void StampaPagineTabulato(ui::Printer& p, std::span<const std::int32_t> tabella91, const seguito::Gruppi& famiglia,
                          const std::vector<int>& gruppi, std::string_view ruota, int limiteColpi);

} // namespace rational::grouptabulato

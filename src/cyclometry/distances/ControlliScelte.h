#pragma once
// The controls the chosen-distance windows and their reports share: the three distance
// boxes, the four offsets of the free section, and the checks that end a step or a run
// with their messages.
#include "ui/ControlArray.h"
#include "ui/Controls.h"

#include <array>
#include <string>

namespace cyclometry::distances {

inline constexpr const char* DistanzePredefinite[] = {"18", "27", "45"};
inline constexpr const char* ChiaviScostamento[] = {"1Numero", "2Numero", "3Numero", "4Numero"};
inline constexpr const char* ScostamentiPredefiniti[] = {"+1", "-1", "+10", "-10"};
// The four offsets as the settings hold them.
std::array<std::string, 4> ScostamentiSalvati();

// Number boxes of two characters; a distance above 45 is told when its box is left, and
// the next entry into a distance box goes back to it (daCorreggere, 1 + its index).
void ImpostaCaselleDistanza(ui::ControlArray<ui::TextBox>& caselle, int& daCorreggere);
std::array<int, 3> LeggiDistanze(const ui::ControlArray<ui::TextBox>& caselle);
// The checks of the three distances with their messages; a sum under 90 asks first. True
// when the search may go on.
bool ConfermaDistanze(const std::array<int, 3>& distanze);

// The box of the previous draws: four characters, at least 200 (told, and the focus kept,
// when it is left below).
void ImpostaCasellaPrecedenti(ui::TextBox& casella);
// N below 200 is told and the focus goes back to its box; false then.
bool PrecedentiSufficienti(ui::TextBox& casella);

// The offsets' arrows from -89 to 89, each writing its label with a "+" before a positive
// value; LeggiScostamenti reads the labels into the arrows, from the texts given.
void ImpostaScostamenti(ui::ControlArray<ui::Label>& etichette, ui::ControlArray<ui::UpDown>& frecce);
void MostraScostamenti(ui::ControlArray<ui::Label>& etichette, ui::ControlArray<ui::UpDown>& frecce,
                       const std::array<std::string, 4>& testi);
// The four offsets when they pass the checks (told otherwise); false when refused.
bool LeggiScostamenti(const ui::ControlArray<ui::Label>& etichette, std::array<int, 4>& scostamenti);

} // namespace cyclometry::distances

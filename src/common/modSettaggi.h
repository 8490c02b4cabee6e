#pragma once
// Shared search settings: the settings sections of the current game and the
// restriction tests that every analysis runs on every draw and every number.
#include <cstdint>
#include <string>
#include <string_view>

namespace common {

// "Settings", "Settings10" or "SettingsSuper" for the current game.
std::string SezioneSettings();
// "Restrizioni", "Restrizioni10" or "RestrizioniSuper" for the current game.
std::string SezioneRestrizioni();

// Whether number n (0 to 90; 0 answers like 90) passes the number restriction.
// Numbers outside 0..90 never pass.
bool NumeroConsentito(std::int32_t n);
// Whether a draw passes the draw restrictions: data is the record's "ddmmyyyy",
// giorno its weekday digit "1" to "7". A date that is not a calendar date, or a
// weekday digit outside 1..7 under the weekday restriction, never passes.
bool ValidaEstrazione(std::string_view data, char giorno);
// One-line summary of the current game's restrictions for the error log, "no" when none.
std::string Restrizioni();

} // namespace common

#pragma once
// Small shared helpers of the main program.
#include <chrono>
#include <string>

namespace common {

// Time from start to now as hh:mm:ss, the hours with at least two digits (123:00:05).
std::string TempoTrascorso(std::chrono::system_clock::time_point inizio, std::chrono::system_clock::time_point adesso);
// The same up to the platform's clock now.
std::string TempoTrascorso(std::chrono::system_clock::time_point inizio);

} // namespace common

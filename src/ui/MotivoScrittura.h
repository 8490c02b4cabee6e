#pragma once
// Why a file can't be written where it is named, in the program's words: the message of a
// failed write names the file and gives this reason, as the system's own dialogs do.
#include <cstdint>
#include <filesystem>
#include <string>

namespace ui {

// The system's text for an error number (errno), in Italian and lower case: "permesso negato".
std::string TestoErroreSistema(int numero);

// What on the disk stands in the way of writing the file, naming the folder where that is
// where it lies: the folder missing, a file or a link to nothing in its place, a folder that
// may not be written (with the system's reason), a folder in the file's own place, a full
// disk. "" when the disk shows nothing in the way.
std::string MotivoNonScrivibile(const std::filesystem::path& file);

// Why a file can't be read whole, as a refusal names what it found there: a folder in its
// place, a link to nothing, something that is no file (a pipe, a device), a file larger than
// massimo bytes, else a failure of the read.
std::string MotivoNonLeggibile(const std::filesystem::path& file, std::uintmax_t massimo);

} // namespace ui

#pragma once
// Why a file can't be written where it is named, in the program's words: the message of a
// failed write names the file and gives this reason, as the system's own dialogs do.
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

} // namespace ui

#pragma once
// The program's own files: the archives of the three games and the year index in Archivi, the reset's
// copies of them in Backup, the settings, the journal of its writes and the note of its temporaries, the
// prize table and the other installed files of Dati, the stored tables of Tabelle, the files Datiutente
// keeps for the user. A save over a name
// the user chose (a report, a list, a system, an export, a print to a file) never writes over one of
// them, nor does the converter's update file: the program would read a report as its archive, its
// settings or its journal at the next start.
#include <filesystem>
#include <string>
#include <vector>

namespace common {

// What the file named is to a program folder among programmi ("un archivio del programma", ...),
// "" when it is none of their files. Found whatever name reaches it: by device and inode (a hard link,
// "..", a link, a second name of its folder), and for a name not there yet by its folder and its name;
// names compared without regard to letter case, as a disk that ignores it (a USB stick) finds them.
// Some names are the program's in any folder: the journal of a folder and the copy kept of an
// unreadable one, the note of temporaries, the settings file, a temporary's name, and the archives'
// names in a folder named Archivi or Backup.
std::string FileDelProgramma(const std::filesystem::path& file, const std::vector<std::filesystem::path>& programmi);

// The refusal of a save over the file when it is one of this program folder's own: the message that
// names it so and keeps it; "" when it is none of them.
std::string RifiutoFileDelProgramma(const std::filesystem::path& file);

} // namespace common

#pragma once
// The bare steps of the program's writes, for common's own use alone (the journal, the whole-file
// write, the note of temporaries, the settings, each inside the hold it takes): none of them takes the
// folder's hold or checks what the file holds. Windows and stores reach a user's file only through the
// held calls (common/Giornale.h's ScriviFileAtomico, SalvaFileLetto, RimuoviFileLetto and
// ScritturaGiornale), and the include check refuses this header outside common.
#include "common/FileAtomico.h"

#include <filesystem>
#include <functional>
#include <string_view>

namespace common {

// The whole-file write itself, made by whoever holds the folder already: the bytes go to a temporary
// beside the target, flushed, renamed over it; on failure the target is as it was and no temporary
// remains.
bool ScriviFileNonTrattenuto(const std::filesystem::path& target, std::string_view bytes);
bool ScriviFileNonTrattenutoAPezzi(const std::filesystem::path& target,
                                   const std::function<bool(const ScriviPezzo&)>& produci);

// The system's error number (errno) of the last whole-file write above, or of the last removal, when it
// was of this file and failed; 0 when it was done, or the last was of another file.
int ErroreScritturaDi(const std::filesystem::path& file);
// The same for the last read (LeggiFileIntero, LeggiFileAPezzi) when it was of this file and the system
// refused it (no permission, a read error of the disk); 0 when it read, when what is there is no file
// to read (a folder, a pipe, one too large: the disk tells that itself), or the last was of another file.
int ErroreLetturaDi(const std::filesystem::path& file);

// Creates temporaneo (it must not exist yet) holding what produci hands over, flushed to
// disk, with the permissions of target when target exists. On failure nothing remains. While a
// temporary is being written its open file holds an exclusive lock, which the sweeps of
// common/FileAtomico.h respect; a whole-file write holds it on until its rename is done (a
// journalled write's temporaries are kept from the sweeps by the hold of their folder,
// common/Esclusione.h).
bool ScriviTemporaneo(const std::filesystem::path& temporaneo, const std::filesystem::path& target,
                      const std::function<bool(const ScriviPezzo&)>& produci);

// The renames, hard links and removals that put the program's writes in place or take them back
// (these writes, the journals of common/Giornale.h, the note), each answering as the system call
// does: 0, or -1 with errno set. Removing a file that is not there counts as done.
int RinominaFile(const std::filesystem::path& da, const std::filesystem::path& a);
int CollegaFile(const std::filesystem::path& esistente, const std::filesystem::path& nuovo);
int RimuoviFile(const std::filesystem::path& file);
// Empties a file in place (never through a link), leaving it only resta: the last resort for a
// journal that can be neither removed nor replaced.
int SvuotaFile(const std::filesystem::path& file, std::string_view resta = {});
// Gives the file a the time of last write of the file da, as a copy that stands for it keeps it.
int CopiaDataScrittura(const std::filesystem::path& da, const std::filesystem::path& a);
// The name a journal or a note that does not read is kept under beside itself:
// "Giornale.dat.illeggibile", then numbered, never over another.
std::filesystem::path NomeConservato(const std::filesystem::path& file);

} // namespace common

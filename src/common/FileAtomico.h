#pragma once
// The ground of the program's writes: the temporaries beside a file and their sweep, the program's
// folders, whole-file reads. A write itself, held and never leaving half a file behind, is
// common/Giornale.h's (ScriviFileAtomico, SalvaFileLetto, ScritturaGiornale): the bytes go to a
// temporary file beside the target, are flushed to disk, and only then is the temporary renamed
// over the target.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace common {

// The pieces of a write too large to hold at once (common/Giornale.h's ScriviFileAtomicoAPezzi):
// each is handed to the writer, which answers false once a write failed.
using ScriviPezzo = std::function<bool(std::string_view)>;

// The folders the program keeps its files in, inside the program folder: the start settles and
// sweeps each, and the first write into one that is missing makes it, so that a folder started
// from nothing but its archives saves its first bet.
inline constexpr std::array<std::string_view, 11> CartelleProgramma{"Archivi",   "Giocate", "Datiutente",    "Dati",
                                                                    "IniFile",   "Tabelle", "Formule",       "Sistemi",
                                                                    "Lunghette", "Test",    "Archivi export"};
// Makes cartella, one of those folders, when nothing is in its place and the folder holding it is
// there; true when it is now a folder. Never through a link or "..": a link in its place (one to a
// missing folder too), a file, or a ".." on its way below the program folder makes nothing, and
// neither does a name that is none of the program's folders, nor one outside the program folder (a
// folder the user named in a save dialog stays the user's to make).
bool CreaCartella(const std::filesystem::path& cartella);
// What the program's writes (common/Giornale.h) do for each file they write: its
// folder is made as above, unless it is "Archivi". The archives there were opened by this run, so
// their folder gone missing is no folder to start again: only the reset and the converter, which
// write whole archives, make it (by CreaCartella).
void CreaCartellaDi(const std::filesystem::path& file);

// The steps of those writes, for writes that put several files in place together
// (common/Giornale.h). A fresh hidden name beside the target for its temporary, of the
// form the start-up sweep below recognises.
std::filesystem::path PercorsoTemporaneo(const std::filesystem::path& target);
// Flushes the folder holding the file, so that a rename or removal there outlives a power cut.
void SincronizzaCartellaDi(const std::filesystem::path& file);

// Whether nome is a name PercorsoTemporaneo gives a temporary of a file named file.
bool NomeTemporaneoDi(std::string_view nome, std::string_view file);

// Removes from the folder (not its subfolders) the temporaries a write cut short by a
// crash left behind: only regular files named exactly as above and owned by the program's user,
// never a link. Run once at start-up, before anything is written; missing folders, files that
// can't be removed and the temporaries another running program is writing (their lock is held)
// are let be.
void RimuoviTemporaneiRimasti(const std::filesystem::path& cartella);

// Lists of paths on disk (the journal, the note of temporaries) hold each as length:bytes and a
// newline, so that no character of a name can break their reading.
void AggiungiPercorsoContato(std::string& testo, const std::filesystem::path& p);
// Takes one such path off the front of the text; false when the text does not begin with one.
bool LeggiPercorsoContato(std::string_view& testo, std::filesystem::path& p);

// A temporary beside a file outside the folders the start-up sweeps (a report, a list, a bet
// file the user saves elsewhere) is noted first in the note file, inside the program folder,
// and taken off it once the temporary is gone; the next start removes the temporaries a crash
// left noted. Programs working on one folder share the note: each writes it back, one at a time
// (common::EsclusioneScrittura on the program folder), with its own temporaries and those the
// others noted that are still on disk. Set at start-up with the folders swept (an empty note notes nothing). A note that
// can't be written does not stop the write: only a leftover could stay. The note is never
// written, replaced or removed through a link: when its place holds anything but a file of its
// own (a link, a folder), this run notes nothing, and a save cut short there may leave its
// hidden temporary beside the file saved.
// The note's name in the program folder.
inline constexpr const char* NomeNotaTemporanei = "Temporanei.dat";
void ImpostaNotaTemporanei(const std::filesystem::path& nota, std::vector<std::filesystem::path> cartelleSpazzate);
// The same for a write that makes its temporaries itself (common/Giornale.h): the temporary
// is noted when its folder is not swept (true then), and taken off the note again.
bool AnnotaTemporaneo(const std::filesystem::path& temporaneo);
void TogliNotaTemporaneo(const std::filesystem::path& temporaneo);
// At start-up, before anything is written: removes the temporaries the note names that are
// still there, then writes the note again with those it left (those another running program is
// writing, and those that could not be removed), or removes it when none is left. Only a whole note
// is acted on, and of it only the names this run's notes are made of: absolute and canonical (no
// link on the way), of a regular file named as a temporary and owned by the program's user; a note
// that is a link is neither read nor removed. A note that does not read (damaged, none of ours)
// removes nothing and is kept beside itself as "Temporanei.dat.illeggibile": the name it is
// kept under (the note itself when it could not be moved), empty when it read or there is none.
std::filesystem::path RimuoviTemporaneiNotati(const std::filesystem::path& nota);

// Whether the start swept the folder this run (links resolved), or set up no folders at all (a tool,
// a test): only there is a journal found carried out or removed (common/Giornale.h).
bool CartellaSpazzata(const std::filesystem::path& cartella);

// Whether the folder is there and reached through no link: its real path, links resolved, is the
// very path named. The start settles and sweeps only such folders of the program, and removes only
// temporaries noted in such a folder: nothing is removed, renamed or written through a link.
bool CartellaSenzaCollegamenti(const std::filesystem::path& cartella);

// Test hook: called with "temporaneo-creato" as soon as a temporary's name exists, before its
// bytes are written, and with "temporaneo-pronto" when a whole-file write's temporary is on disk,
// before the rename, so that a test can stop the process there.
using PassoFile = void (*)(std::string_view passo);
void ImpostaPassoFile(PassoFile passo);

// Whether anything is there, a link not followed.
bool EsisteSulDisco(const std::filesystem::path& p);

// Makes an empty file where nothing is (the archives a start opens, the personal formations a window
// opens), and touches nothing that is there: the creation itself is the check, so it needs no hold.
// True when the file is there now.
bool CreaFileVuotoSeManca(const std::filesystem::path& file);

// Test hook: asked before each rename, hard link, removal, emptying and time setting of the program's
// writes (common/FileAtomicoInterno.h) (the file named is the rename's or the link's
// target, the file removed or emptied, or the one whose time is set); true makes the call fail,
// a link with EPERM as on a file system without hard links (vfat, some network disks), the
// others with EIO as a failing disk would, so that a test can break any step of a write.
enum class OperazioneDisco { Rinomina, Collega, Rimuovi, Svuota, Data };
using GuastoDisco = bool (*)(OperazioneDisco operazione, const std::filesystem::path& file);
void ImpostaGuastoDisco(GuastoDisco guasto);

// The most a file read whole may hold unless its reader says otherwise: several times any
// file the program writes (the longest, a wheel's table over the whole history, is about
// 8 MB), far below what memory holds.
inline constexpr std::uintmax_t MassimoFileIntero = std::uintmax_t{64} << 20;
// The whole content of a file as bytes; false when it is no regular file (a link is followed), can't
// be opened or read, or is larger than massimo: that is told by its size, before anything is read, so
// a huge or sparse file costs neither time nor memory. What is there is told by the file opened, never
// blocking: a pipe or a device put in the file's place, even after it was looked at, is refused unread.
bool LeggiFileIntero(const std::filesystem::path& file, std::string& bytes, std::uintmax_t massimo = MassimoFileIntero);
// The content of a regular file of any size, opened as above, handed to pezzo a piece at a time
// (never more than a few hundred kilobytes held) for as long as pezzo answers true; false when it is
// no regular file, can't be opened or read to its end, or pezzo stopped it.
bool LeggiFileAPezzi(const std::filesystem::path& file, const std::function<bool(std::string_view)>& pezzo);
// Test hook: asked before each such read; true makes it fail as a read error of the disk would.
using GuastoLettura = bool (*)(const std::filesystem::path& file);
void ImpostaGuastoLettura(GuastoLettura guasto);

// How a store that writes its file back (a list the user edits and saves) found that file.
// One not read whole is never written over: a save from the little that was read would lose
// what the file still holds, so the save is refused, told, and the file kept as it is.
enum class EsitoLettura {
    Letto,    // read whole
    Mancante, // no file there: the store starts empty, and its save makes the file
    NonLetto, // there, but not read whole (a folder in its place, a read error, too large)
};
EsitoLettura LeggiFileStore(const std::filesystem::path& file, std::string& bytes,
                            std::uintmax_t massimo = MassimoFileIntero);
// What such a store tells when it refuses to save over a file it did not read whole: common/Giornale.h's
// MessaggioNonLetto with ModificheNonSalvate.

} // namespace common

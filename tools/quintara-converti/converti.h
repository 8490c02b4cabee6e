#pragma once
// The converter from the common public text layouts of past draws (Lotto: a line per draw and
// wheel, date, wheel, five numbers; SuperEnalotto: a line per draw) to the program's update
// files, which "Aggiorna da file" loads. Glue for loading real draws, like the demo generator:
// no part of the program.
//
// The program counts its draws from the Lotto's first, 07/01/1871, and takes fixed indexes
// from that count (04/01/1947 is draw 3966 in both archives). A history that starts later is
// preceded in the archive that --inizia writes by empty draws, one each Saturday from
// 07/01/1871 as the Lotto drew until 1947, so its draws keep the indexes of the full archive.
#include "common/RecordEstrazione.h"
#include "common/RecordSuperEnalotto.h"

#include <chrono>

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace converti {

// The draws read from a history, oldest first, or the first fault found ("riga N: ...").
struct Storico {
    std::vector<common::RecordEstrazione> estrazioni;
    std::string errore;
    // When the draws carry no number within their year and the history begins after its first
    // year's first week: the note that says that year's draws are numbered from 1 from the
    // history's first draw.
    std::string avviso;
};

// Reads a history. A line holds fields separated by blanks, tabs, commas, semicolons or
// bars: a date (dd/mm/yyyy or yyyy/mm/dd, with '/', '-' or '.'), optionally the draw's
// number within its year, the wheel (name or code: BA, CA, FI, GE, MI, NA, PA, RM or RO,
// TO, VE, RN or NZ) and five numbers from 1 to 90; seven fields or eight (with the number)
// tell which is which. Lines in any order; a UTF-8 byte order mark before the first line,
// blank lines, lines without a digit and lines before the first draw whose first field holds
// no digit (headings) are skipped; the same wheel repeated with the same numbers on a date
// counts once. A refusal quotes the field it refuses. A draw without its number within the
// year takes its place among that year's draws in the history.
Storico LeggiStorico(std::istream& testo);

// The draws of a SuperEnalotto history and the dates it had to mend ("riga N: ...").
struct StoricoSuperEnalotto {
    std::vector<common::RecordSuperEnalotto> estrazioni;
    std::vector<std::string> correzioni;
    std::string errore;
};

// Reads a SuperEnalotto history, oldest first, a line per draw of twelve numbers separated
// by commas, semicolons, blanks or tabs: the six numbers, the jolly, the superstar (0 when
// none), the draw's number within its year, day, month and year. Lines without a digit are
// skipped. The number within the year, which starts again at 1 with each year, gives a date
// its year when the written one disagrees (a January draw filed under the old year, or a
// 29 February in a year without one); a date still out of order between its neighbours
// takes the one month that puts it in order. Any other fault stops it with the line.
StoricoSuperEnalotto LeggiStoricoSuperEnalotto(std::istream& testo);

// The empty draws that precede a history starting on primo: one each Saturday from
// 07/01/1871 up to the day before primo, numbered within their years, every number 0.
std::vector<common::RecordEstrazione> EstrazioniVuoteLotto(std::chrono::year_month_day primo);
std::vector<common::RecordSuperEnalotto> EstrazioniVuoteSuperEnalotto(std::chrono::year_month_day primo);

// The most a history may hold: a history of every Lotto draw since 1871 is a few MB, and the
// program's own update file is bounded so too. A larger one is refused by its size, unread.
inline constexpr std::uintmax_t MassimoStorico = std::uintmax_t{32} << 20;

// The bytes of the update file: the draws' 66-byte (20-byte) records one after another.
std::string FileAggiornamento(const std::vector<common::RecordEstrazione>& estrazioni);
std::string FileAggiornamento(const std::vector<common::RecordSuperEnalotto>& estrazioni);

// The command line: quintara-converti [--superenalotto] [--sovrascrivi] <storico> <file aggiornamento>
// [--inizia <cartella>]; args without the program name. --inizia starts the game's archive
// of a program folder that holds none (for the Lotto with its year index) with the empty draws
// before the history and the history's first draw, so the update file loads into it whole; a
// folder that holds it is refused. The update file is never written over the history, a file of the
// program folder (the one the program finds, QUINTARA_HOME, and the one --inizia starts) known by
// device and inode whatever name reaches it (its archives and their copies in Backup, a journal, the
// settings file; for a file not there yet, by its folder and name), a name the program keeps for a
// file of its own anywhere, in any letter case, or an existing file that is no update file of the
// game; over any other file
// that is not empty (an update file of an earlier run, a copy of an archive kept elsewhere) only
// with --sovrascrivi.
// Returns 0 written, 1 refused or failed (with the message on err).
int RunConverti(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace converti

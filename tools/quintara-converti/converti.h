#pragma once
// The converter from the common public text layout of past Lotto draws (a line per draw and
// wheel: date, wheel, five numbers) to the program's Lotto update file, which "Aggiorna da
// file" loads. Glue for loading real draws, like the demo generator: no part of the program.
#include "common/RecordEstrazione.h"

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
};

// Reads a history. A line holds fields separated by blanks, tabs, commas, semicolons or
// bars: a date (dd/mm/yyyy or yyyy/mm/dd, with '/', '-' or '.'), optionally the draw's
// number within its year, the wheel (name or code: BA, CA, FI, GE, MI, NA, PA, RM or RO,
// TO, VE, RN or NZ) and five numbers from 1 to 90. Lines in any order; blank lines, lines
// without a digit and lines before the first draw that start with no digit (headings) are
// skipped; the same wheel repeated with the same
// numbers on a date counts once. A draw without its number within the year takes its
// place among that year's draws.
Storico LeggiStorico(std::istream& testo);

// The bytes of the update file: the draws' 66-byte records one after another.
std::string FileAggiornamento(const std::vector<common::RecordEstrazione>& estrazioni);

// The command line: quintara-converti <storico> <file aggiornamento> [--inizia <cartella>];
// args without the program name. --inizia replaces the Lotto archive and year index of a
// program folder with the history's first draw, so the update file loads into it whole.
// Returns 0 written, 1 refused or failed (with the message on err).
int RunConverti(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace converti

#pragma once
// What a printed document must hold on every sheet, as a user reads the paper: nothing drawn
// outside the printable area, no blank sheet (texts of blanks alone are blank), no sheet of a
// few lines between full ones, no text that fits the line's width broken at a blank, one page
// label a sheet, the heading and the sheet's number within its copy where the printout has
// them, and each row of its list printed once a copy. The faults found are returned as lines
// of text, empty when the document holds.
#include "ui/Printer.h"

#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace stampe {

struct Attese {
    // A text every sheet holds (the printout's heading); empty when it has none.
    std::string Testata;
    // The word before the sheet's number ("Pag."), when the printout numbers its sheets: the
    // number is the sheet's within its copy, so a new copy starts where it goes back to 1. A
    // sheet shows it once ("Pag." is looked for on the sheets of any printout).
    std::string Pagina;
    // The copies asked for in the printer dialog.
    int Copie = 1;
    // The lines of the list (a sheet's texts on one line, left to right, joined by a blank)
    // that match: each is printed once a copy; and, when set, so many of them a copy.
    std::optional<std::regex> Righe;
    std::optional<int> RigheCopia;
    // A printout that starts a sheet of its own for each part (a table a sheet) may leave
    // sheets of a few lines among full ones.
    bool FogliLiberi = false;
};

// A sheet's lines of text, top to bottom, each its texts left to right joined by a blank.
std::vector<std::string> Linee(const ui::PrintPage& page);

// The faults of the documents of one print, against what the printout promises.
std::vector<std::string> Difetti(const std::vector<ui::PrintDocument>& documenti, const Attese& attese);

// The texts drawn over one another, as the paper shows them: each text's ink from its first to
// its last character that is not a blank, one line high, measured by the printed pages' metric;
// a pair whose boxes meet by more than a twip is a fault, told with the sheet and both texts.
std::vector<std::string> Sovrapposti(const std::vector<ui::PrintDocument>& documenti);

} // namespace stampe

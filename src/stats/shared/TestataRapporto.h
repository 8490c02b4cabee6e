#pragma once
// The frame every text report and printout of the statistics windows shares: texts
// centred over 80 columns, the header of a report, multi-line texts as lines, texts
// placed at fixed columns.
#include <string>
#include <vector>

namespace stats {

// The ten blanks that open the header lines of the statistics reports.
inline const std::string Dieci(10, ' ');

// What the headings of an analysis window's printout and report say, read from the
// window when the output starts.
struct IntestazioneAnalisi {
    std::string DataFine;           // dd/mm/yyyy, the end date as the window shows it
    bool Tutte = false;             // "Tutte" ticked
    std::vector<std::string> Sigle; // the codes of the ticked wheels, in wheel order
    std::string Restrizioni;        // the restriction lines, CR LF between them
    std::string Posizioni;          // the positions line, "" when positions are not restricted
};

// A text of several lines (CR LF or LF between them) as its lines; "" gives one empty line.
std::vector<std::string> RigheDiTesto(const std::string& testo);

// The text written over a line of blanks from column colonna (from 1), the line
// growing when the text runs past its end.
void MettiInColonna(std::string& riga, std::size_t colonna, const std::string& testo);
// The text right-aligned so that it ends at column ultima (from 1): in front of it when
// it is longer than the field, never cut.
void MettiAllineato(std::string& riga, std::size_t ultima, const std::string& testo);

} // namespace stats

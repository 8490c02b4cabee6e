#pragma once
// The heading every text report and printout opens with: texts centred over 80 columns,
// the groups of a report parted by a line of ten blanks; multi-line texts as lines, texts
// placed at fixed columns.
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ui {
class Printer;
}

namespace common {

// The ten blanks that open the header lines of the reports.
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

// A line of ten blanks before each group of centred texts and one more after the last:
// TestataRapporto({{titolo}, {ruote, periodo}}) gives ten blanks, the title, ten blanks,
// the wheels, the period, ten blanks.
std::vector<std::string> TestataRapporto(std::initializer_list<std::vector<std::string>> gruppi);

// The text centred over 80 columns on a line of its own of the printout.
void StampaCentrata(ui::Printer& p, const std::string& testo);
// The heading block of an analysis printout, in the printer's current font: the texts
// centred, a blank line, the restriction lines, the positions line when there is one,
// a blank line.
void StampaTestata(ui::Printer& p, std::span<const std::string> centrate, std::span<const std::string> restrizioni,
                   const std::string& posizioni);

// The column (from 1) at which a text centred over 100 columns starts: (100 - characters) / 2,
// a half to the even number, and column 1 for a text as wide as the line or wider.
int ColonnaCentrataSuCento(std::string_view testo);

// The column (from 1) of a page number: 128 where the page is wide enough to hold the text
// there (a landscape page), else the last column from which it still ends inside the
// printable width, so that it reaches the paper in either orientation.
int ColonnaPagina(const ui::Printer& p, std::string_view testo);
// "Pag. n" of the printer's current page on a line of its own, at ColonnaPagina.
void StampaNumeroPagina(ui::Printer& p);
// "Pag. n" of the sheet numbered pagina (a printout that numbers the sheets of each copy).
void StampaNumeroPagina(ui::Printer& p, int pagina);

// A text of several lines (CR LF or LF between them) as its lines; "" gives one empty line.
std::vector<std::string> RigheDiTesto(const std::string& testo);

// The text written over a line of blanks from column colonna (from 1; below 1 is 1), the
// line growing when the text runs past its end. Columns count characters, whatever bytes
// each takes in the line and in the text.
void MettiInColonna(std::string& riga, std::ptrdiff_t colonna, std::string_view testo);
// Blanks after the line up to column colonna (from 1), so that a text appended next starts
// there; a line already reaching it stays as it is. Columns count characters.
void RiempiFinoAColonna(std::string& riga, std::size_t colonna);
// The text right-aligned so that it ends at column ultima (from 1): in front of it when
// it is longer than the field, never cut.
void MettiAllineato(std::string& riga, std::size_t ultima, const std::string& testo);
// The line cut after its first n characters; a shorter line stays as it is.
void TagliaACaratteri(std::string& riga, std::size_t n);

} // namespace common

#pragma once
// The printouts and text reports of the spy windows: the two result lists laid out in pages
// (printout) or blocks (report) of 100 entries in two columns of 50 rows, each row a line of
// blanks into which every field is written from its fixed column and cut at the row's end.
#include <array>
#include <cstddef>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace forecast::spie {

// One row of a result list as the list holds it.
struct VoceSpia {
    std::string Testo, Sortite;
    std::array<std::string, 5> Posizioni; // positions 1 to 5, spied lists of Lotto Estratti only
};

enum class Disposizione {
    Unita8,    // text right-aligned in 8 at 8, " uscito ", count in 4, " volte"; the right one at 39
    Divisa15,  // text in 15 at 8, the count text at 23 ending in "|"; text at 42, count at 57
    Divisa18,  // text in 18 at 5, the count text at 23 ending in "|"; text at 42, count at 60
    Divisa21,  // text in 21 at 2, the count text at 23 ending in "|"; text at 42, count at 63
    Unita21,   // text in 21 at 2 followed by the count text; the right one at 42
    Posizioni, // number in 3 at 4, count in 4 at 13, the positions in 4 at 20..40; right at 54, 63, 70..90
};

inline constexpr std::string_view TitoloPosizioniSpie =
    " Estratto  Sortite   p1'  p2'  p3'  p4'  p5'       Estratto  Sortite   p1'  p2'  p3'  p4'  p5'";
// An empty line of the text reports.
inline const std::string RigaVuotaSpie(10, ' ');

// The text written over the line from column colonna (from 1), cut at the line's end.
void ScriviInColonna(std::string& riga, std::size_t colonna, std::string_view testo);
// The half-to-even whole number nearest to (larghezza - length) / 2.
int MetaPari(int larghezza, std::string_view testo);

// The rows of a block: two entries each, side by side.
inline constexpr std::size_t RigheBloccoSpie = 50;
// How many pages or blocks a list of that many entries takes, righe rows a block: at least one.
std::size_t QuantiBlocchi(std::size_t voci, std::size_t righe = RigheBloccoSpie);
// The lines of block b (from 0), righe of them: entries 2 righe b + 1 to 2 righe b + righe on the
// left, the next righe on the right; missing entries leave their columns blank. parola is
// " uscito " or " uscita ".
std::vector<std::string> BloccoSpie(const std::vector<VoceSpia>& voci, std::size_t blocco, Disposizione d,
                                    std::size_t larghezza, std::string_view parola = " uscito ",
                                    std::size_t righe = RigheBloccoSpie);

// A list printout: per page the lines, the first Grassetto of them in bold.
struct PaginaSpie {
    std::vector<std::string> Righe;
    std::size_t Grassetto = 0;
};
struct StampaElencoSpie {
    std::vector<std::string> Testata;     // centred on Larghezza
    int Larghezza = 80;
    std::vector<std::string> Restrizioni; // the restriction lines
    std::string DopoRestrizioni;          // printed after them when not empty
    std::string Didascalia;
    std::size_t ColonnaDidascalia = 29;
    bool TitoloPosizioni = false;         // the positions heading before the rows
    std::vector<VoceSpia> Voci;
    Disposizione Righe = Disposizione::Unita8;
    std::size_t LarghezzaRighe = 100;
    std::string Parola = " uscito ";
};
// The lines a printed text takes on the sheet (more than one where the sheet is narrower).
using LineeTesto = std::function<std::size_t(const std::string&)>;
// The pages of a list printout: blocks of 50 rows, or of the rows a sheet of righeFoglio lines
// holds under the heading when it holds fewer, so a page never runs onto a second sheet.
std::vector<PaginaSpie> PagineElencoSpie(const StampaElencoSpie& s,
                                         std::size_t righeFoglio = std::numeric_limits<std::size_t>::max(),
                                         const LineeTesto& linee = {});

// The text report of both lists.
struct RapportoElenchiSpie {
    std::vector<std::string> Testata;      // centred on 90 by leading blanks
    std::vector<std::string> Restrizioni;
    bool RigaPosizioniVuota = false;       // the twins' positions line, written with no characters
    std::vector<VoceSpia> Spiati;
    Disposizione RigheSpiati = Disposizione::Posizioni;
    std::size_t LarghezzaSpiati = 100;
    bool TitoloPosizioni = false;
    std::string ParolaSpiati = " uscito ";
    std::vector<VoceSpia> Ricercati;       // always Unita8 on 80
};
std::vector<std::string> RigheRapportoSpie(const RapportoElenchiSpie& r);

} // namespace forecast::spie

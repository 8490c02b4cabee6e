#pragma once
// The analytic tables of the eleven wheels side by side at one draw: each of the draw and
// the 300 before it that still holds a residual number on some wheel is a row, and each
// wheel shows there the numbers whose current delay that draw is, in their drawn places.
// Over the rows: the figure marks (the oldest row of a wheel keeping exactly 5, 4, 3 or 2
// numbers), the 36-row screen with its stripes, marks, next-draw numbers and saturation,
// and the lines of the text report and printout.
#include "common/RecordEstrazione.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace stats::undici {

inline constexpr std::int32_t PrimaEstrazione = 5300; // the lowest draw the tables show
inline constexpr std::int32_t Campo = 301;            // the draw and the 300 before it
inline constexpr int Ruote = 11;
inline constexpr int Celle = Ruote * 5;               // cells of a row, wheel by wheel
inline constexpr int RigheSchermo = 36;
inline constexpr int CelleSchermo = RigheSchermo * Celle;

struct Tabelloni {
    std::int32_t Estrazione = 0;                            // 0: nothing loaded
    std::vector<std::int32_t> Rit;                          // per row, strictly increasing
    std::vector<std::array<std::uint8_t, Celle>> Numeri;    // per row, cell 5(w - 1) + (p - 1)
    int Righe() const { return static_cast<int>(Rit.size()); }
};

// The rows of draw a; an empty table (Estrazione 0) when a is outside 5300..the archive's end.
Tabelloni CaricaTabelloni(std::span<const common::RecordEstrazione> archivio, std::int32_t a);

// Figure marks of the kinds 5 (cinquine) to 8 (coppie), one bit per kind (bit kind - 5).
using SegniFigura = std::vector<std::array<std::uint8_t, Celle>>;
// Marks kind 5..8: per wheel the oldest row but row 0 with exactly 10 - kind numbers.
void EvidenziaFigura(const Tabelloni& t, int kind, SegniFigura& segni);
void CancellaFigura(int kind, SegniFigura& segni);

// Numbers (1..90) drawn on each wheel (1..11) in draw b; nothing when b is past the archive.
using NumeriSortiti = std::array<std::array<bool, 91>, 12>;
NumeriSortiti CaricaSortiti(std::span<const common::RecordEstrazione> archivio, std::int32_t b);

// Colours as the system stores them, red in the low byte.
inline constexpr std::uint32_t SfondoRigaChiara = 16777215, SfondoRigaScura = 12648447, SfondoRit = 12640511;
inline constexpr std::uint32_t Nero = 0, Giallo = 65535, Rosso = 255;
inline constexpr std::array<std::uint32_t, 9> SfondoEvidenza = {0, 192, 16711680, 32768, 65535, 12632319, 12632256, 16711935, 33023};
inline constexpr std::array<std::uint32_t, 9> TestoEvidenza = {65535, 65535, 65535, 65535, 0, 0, 0, 65535, 0};
inline constexpr std::array<std::uint32_t, 12> ColoriRuote = {0, 16777215, 12632319, 12640511, 12648447, 12648384,
                                                              16777152, 16761024, 16761087, 14737632, 8421631, 8438015};

struct CellaSchermo {
    std::uint8_t Numero = 0; // 0: empty
    std::uint32_t Sfondo = SfondoRigaChiara, Testo = Nero;
    bool Grassetto = false;
};

// What the grid shows: screen row r (1 the highest .. 36 the lowest) holds cells
// 55(r - 1) .. 55r - 1 and Rit[r - 1] (-1 where no row falls).
struct Schermo {
    int Primo = 0; // the row shown on the lowest screen row
    std::array<std::int32_t, RigheSchermo> Rit{};
    std::array<CellaSchermo, CelleSchermo> Celle{};
};

// The screen from row p (brought within 0..R - 36) upwards; rigaAlternata is the stripe
// state kept from one display to the next. With saturazione the runs of full rows are
// painted (threshold 30 cells).
void VisualizzaTabelloni(const Tabelloni& t, const SegniFigura& segni, const NumeriSortiti& sortiti, int p,
                         bool& rigaAlternata, bool saturazione, Schermo& schermo);
// Paints runs of full rows of a wheel (at least n cells) over the bottom 18 screen rows,
// and the wheels full together (three or more) on each of the middle 18 screen rows.
void EvidenziaSaturazione(Schermo& schermo, const NumeriSortiti& sortiti, int n);

// Report lines.
std::string TitoloTabelloni(const std::string& data);
extern const char* const TestataFileTabelloni;
extern const char* const TestataStampaTabelloni;
std::string RigaTabelloni(const Tabelloni& t, int riga); // 190 characters
// The text report: title, blanks, header, rows oldest first, blanks, header.
std::vector<std::string> RigheReportTabelloni(const Tabelloni& t, const std::string& data);
// The printed lines of one copy: a blank, the title, the print header and a blank, then the
// rows oldest first, each one column to the right; and the lines that open every page after
// the first, the print header between blanks.
std::vector<std::string> RigheStampaTabelloni(const Tabelloni& t, const std::string& data);
std::vector<std::string> TestataPagineTabelloni();

} // namespace stats::undici

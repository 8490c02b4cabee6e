#pragma once
// The probabilistic table of the draws an advanced number search listed: for every
// listed draw and wheel the 90-character row code of the probabilistic tables, cut into
// decine or quindicine, with the numbers drawn on that wheel; or one row per position.
#include "common/modRazionale.h"
#include "ui/Printer.h"

#include <array>
#include <string>
#include <vector>

namespace stats {

struct RigaTabellaRicerca {
    bool Salto = false;                 // a separator between occurrences
    std::string Testo;                  // the date (dd/mm/yy), " " or ""
    std::string Codice;                 // 90 characters, one per number; "" on empty rows
    std::array<std::string, 6> Numeri{}; // the number columns (the sixth for SuperEnalotto)
    std::string Ruota;                  // the wheel's code
};

// The threshold a character of the minimum box stands for: "0".."9" 0 to 9, "A".."Z" 10 to 35.
int SogliaDaCarattere(char c);
// The three leading rows: the tens digits, the units digits, an empty row.
std::vector<RigaTabellaRicerca> RigheIntestazioneTabella();
// The rows of the listed tags ("WWDDDDD" wheel and draw, "salto" between occurrences) over
// the archive given. A tag naming no draw of the archive or no wheel 1..11, or a wheel not
// drawn, gives no row.
std::vector<RigaTabellaRicerca> RigheTabellaRicerca(common::ArchivioEstrazioni archivio, const std::vector<std::string>& tag,
                                                    int soglia, bool posizioni);

struct DatiStampaTabellaRicerca {
    std::vector<RigaTabellaRicerca> Righe; // the table's rows after the leading three
    bool Posizioni = false;                // one row per position
    int Gruppo = 10;                       // 10 decine, 15 quindicine, 6 Lumira sestine
    std::string Font = "Arial Narrow";
    int Dimensione = 9;
    int RighePagina = 72;
    // The probabilistic tables' page header has a title line between two empty lines: the
    // normal text, then the bold one ("Ruota di " and the wheel). None when both are empty.
    std::string Titolo, TitoloGrassetto;
    int Passo = 90, Margine = 800; // the width of a character slot and the left edge of slot 0, twips
    int QuantiNumeri = 5;          // drawn numbers after the code (6 for SuperEnalotto)
    // The wheel code's slot after the first number's slot, whole draws and positions.
    int ScartoRuota = 15, ScartoRuotaPosizioni = 10;
};
// The rows per page of a table printout: the stored count corrected by the font size
// (portrait +6 at 8 points, -8, -16, -24 at 10, 11, 12; landscape +3, -4, -8, -12).
int RighePaginaTabella(int righe, int dimensione, bool orizzontale);
// The digit headings and every row, the drawn numbers red and underlined in the code.
void StampaTabellaRicerca(ui::Printer& p, const DatiStampaTabellaRicerca& d);

} // namespace stats

#pragma once
// The probabilistic tables: every draw of a period turned into a row of 90 marks (one per
// number) by the row generators of common/modRazionale.h, for one Lotto wheel, for the
// wheels of a drawing seat or for SuperEnalotto, whole draws or one row per drawn position.
//
// The rows are those of the generators called draw by draw; the walks back over the archive
// are answered from the outing lists of each (wheel, position, number), so a row costs its
// outings' windows, not a scan of the archive.
#include "common/Periodo.h"
#include "common/modRazionale.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace rational::probtables {

enum class Variante {
    Decine,     // one Lotto wheel, shown in decine
    Quindicine, // the same rows, shown in quindicine
    Super,      // SuperEnalotto, six numbers
    Sestine,    // one Lotto wheel, V outings and windows from..to, cells in Lumira sestina order
    Sedi,       // the wheels of a drawing seat, outings sought on the whole seat
};

struct ParametriTabella {
    // Lotto draw indexes; for SuperEnalotto the indexes of its own archive.
    common::Periodo Periodo;
    Variante Tipo = Variante::Decine;
    int Ruota = 1;                 // the wheel 1..11 of the single-wheel variants
    common::RuoteDellaSede Sede{}; // the seat's wheels, its own city first; 0 = none
    int Soglia = 9;                // 0..35
    bool Posizioni = false;        // one row per drawn position, then a separator
    int Volte = 8, Da = 0, A = 9;  // the sestine's outings and window
};

struct RigaTabella {
    bool Separatore = false; // the empty row after a draw's position rows
    std::string Data;        // dd/mm/yy on a draw's first row, " " on its other position rows
    std::string Codice;      // 90 characters (UTF-8), one per number in the variant's order
    // Whole draws: the numbers drawn (five, six for SuperEnalotto). Positions: the number
    // drawn there, "", and the position as "1'".
    std::vector<std::string> Numeri;
    int Ruota = 0; // the row's wheel (0 for SuperEnalotto)
};

// The rows of the period; stop(draw) is asked before every draw and ends the table there.
std::vector<RigaTabella> CalcolaTabella(common::ArchivioEstrazioni lotto, common::ArchivioSuper super,
                                        const ParametriTabella& p, const std::function<bool(std::int32_t)>& stop = {});

// The same rows through the generators called draw by draw: the definition, for checking.
std::vector<RigaTabella> CalcolaTabellaPasso(common::ArchivioEstrazioni lotto, common::ArchivioSuper super,
                                             const ParametriTabella& p);

} // namespace rational::probtables

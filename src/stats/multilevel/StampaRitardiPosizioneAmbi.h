#pragma once
// The printout and the text report of the positional delays of the ambi: the rows in the
// list's order, 100 to a block, 50 lines of two rows side by side (rows f..f+49 on the
// left, f+50..f+99 on the right), under three centred header lines.
#include "ui/Printer.h"

#include <string>
#include <vector>

namespace stats {

// One row as the list shows it: ambo, RP, RC, RP/RC and place.
struct RigaRitPosAmbi {
    std::string Ambo, RP, RC, Rapporto, Posizione;
};

struct DatiRitPosAmbi {
    std::string Data;                // the end date, dd/mm/yyyy
    std::string Descrizione;         // the formation as the window names it
    bool Tutte = false;              // "Tutte" ticked
    std::vector<std::string> Sigle;  // else the codes of the ticked wheels, in wheel order
    std::vector<RigaRitPosAmbi> Righe;
};

// "Quintara - Ritardo di posizione degli ambi al <date>", "Elaborazione effettuata su<formation>"
// and "Ruota/e : Tutte" or "Ruota/e : BA NA".
std::vector<std::string> TestateRitPosAmbi(const DatiRitPosAmbi& d);
// The 50 lines (100 characters) of the block whose first row is primo (from 0).
std::vector<std::string> BloccoRitPosAmbi(const std::vector<RigaRitPosAmbi>& righe, std::size_t primo);
// Pages the printout needs: one a block of 100 rows (a last block that is not full too).
int PagineRitPosAmbi(std::size_t righe);
// "Ritardo_posizione_ambi_Tutte" or "Ritardo_posizione_ambi_ BA NA", without extension.
std::string NomeRapportoRitPosAmbi(const DatiRitPosAmbi& d);
// The report's lines.
std::vector<std::string> RapportoRitPosAmbi(const DatiRitPosAmbi& d);
// Every copy of the printout in Courier New 10, each copy from a new page.
void StampaRitPosAmbi(ui::Printer& p, int copie, const DatiRitPosAmbi& d);

// cmdStampa: nothing for an empty list; else the page question, then the printer dialog.
void StampaConDomandaRitPosAmbi(const DatiRitPosAmbi& d);
// cmdPrintToFile: nothing for an empty list; else the save dialog and the report.
void ScriviRapportoRitPosAmbi(const DatiRitPosAmbi& d);

} // namespace stats

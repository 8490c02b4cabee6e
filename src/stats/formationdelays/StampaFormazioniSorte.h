#pragma once
// The printout and the text report of the formation searches for ambo and for terno:
// the heading read from the window when the output starts, then the rows of the list in
// fixed columns.
#include <array>
#include <string>
#include <vector>

namespace ui {
class Printer;
}

namespace stats {

struct DatiStampaFormazioni {
    int Sorte = 2;                  // 2 ambo, 3 terno
    std::string Formazione;         // the size chosen, trimmed
    std::string Descrizione;        // the group described, from its leading blank
    bool Tutte = false;             // "Tutte" ticked
    std::vector<std::string> Sigle; // the codes of the ticked wheels
    std::string Capogioco;          // as typed; "" when its value is 0
    std::string DataDa, DataA, Per; // the period and the percentage label
    bool Consecutivi = false;       // ambo: "Solo numeri consecutivi"
    std::string Restrizioni;        // the restriction lines, CR LF between them
    std::string DataOra;            // "dd/mm/yyyy - hh:mm:ss"
    std::vector<std::array<std::string, 5>> Righe; // the formation and its value cells as the list shows them
};

// "Formazioni_x_ambo" or "Formazioni_x_terno" and the wheels.
std::string NomeRapportoFormazioni(const DatiStampaFormazioni& d);
std::vector<std::string> RapportoFormazioniSorte(const DatiStampaFormazioni& d);
void StampaFormazioniSorte(ui::Printer& p, int copie, const DatiStampaFormazioni& d);

} // namespace stats

#pragma once
// The repeated-numbers window's printed and saved lists: the repeated formations in
// blocks of two columns, and the draws of the clicked formation.
#include "ui/Printer.h"

#include <array>
#include <string>
#include <vector>

namespace stats {

struct RipetutiMostrati {
    // The SuperEnalotto lists: six numbers a draw, no wheels, no positions line, repeats
    // in columns from characters 4 and 34, the page number after a blank.
    bool Super = false;
    std::string Titolo;      // "Quintara - Lista Coppie ripetuti ultime 100 estrazioni"
    std::string Ruote;       // "Tutte" or "BA, CA"
    std::string Restrizioni; // CR LF between lines
    std::string Posizioni;   // "" when positions are not restricted
    std::string RigaScelta;  // the clicked row's text, a blank and its formation
    struct Ripetuto {
        std::string Testo, Numeri, Ruote;
    };
    std::vector<Ripetuto> Ripetuti;
    struct Estrazione {
        std::string Data;
        std::array<std::string, 6> Numeri;  // the sixth only in the SuperEnalotto
        std::array<bool, 6> Colpito{};
        std::string Ruota, Prog;
    };
    std::vector<Estrazione> Estrazioni;
};

// The period words of the title for the period option 0 to 3; the SuperEnalotto title
// reads "Lista Numeri ripetuti Superenalotto ultime 100 estrazioni".
std::string TitoloRipetuti(const std::string& sorte, int opzione, const std::string& quante, const std::string& dal,
                           const std::string& al, bool super = false);
std::vector<std::string> RapportoRipetuti(const RipetutiMostrati& m);
std::vector<std::string> RapportoEstrazioniRipetute(const RipetutiMostrati& m);
void StampaRipetuti(ui::Printer& p, int copie, const RipetutiMostrati& m);
void StampaEstrazioniRipetute(ui::Printer& p, int copie, const RipetutiMostrati& m);

} // namespace stats

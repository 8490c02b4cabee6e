#pragma once
// Printout and text report of the shock-absorber table shown and of the historical values:
// the lines built from what the window shows, in fixed character columns.
#include "ui/Color.h"

#include <array>
#include <string>
#include <vector>

namespace ui {
class Printer;
}

namespace forecast::ammortizzatori {

struct CellaStampa {
    std::string Testo;
    bool Grassetto = false;
    ui::Color Colore = 0;
};

struct RigaTabellaStampa {
    CellaStampa Numeri;
    std::string Ruota, Rpd, Ritardo, Rapporto;
    CellaStampa ScalaA, ScalaB;
};

struct TabellaStampa {
    std::string Data, NumeroEstrazione, InVetta;
    bool Nazionale = false;
    std::vector<RigaTabellaStampa> Righe;
};

struct StoriciStampa {
    std::string Da, A;
    bool Nazionale = false;
    std::string Misura;                  // the text of the measure box
    std::string Condizione;              // the rank, or the first scale condition
    std::vector<std::string> AltreCondizioni; // " e Sc A Indicatore 2 entro la posizione 3", one per further row
    std::string IntestazioneMisura;      // "R.P.D." or "Attesa"
    std::vector<std::array<std::string, 4>> Righe;
};

std::vector<std::string> TestataTabella(const TabellaStampa& t);
std::vector<std::string> RapportoTabella(const TabellaStampa& t);
void StampaTabella(ui::Printer& p, int copie, const TabellaStampa& t);

// The heading lines; the printout's first line starts with a blank.
std::vector<std::string> TestataStorici(const StoriciStampa& s, bool stampa);
std::vector<std::string> RapportoStorici(const StoriciStampa& s);
void StampaStorici(ui::Printer& p, int copie, const StoriciStampa& s);

} // namespace forecast::ammortizzatori

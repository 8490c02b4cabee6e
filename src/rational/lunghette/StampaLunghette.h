#pragma once
// The printout and the report of a lunghetta, laid out in character columns from the rows the
// window shows (VisualizzaRisultati): three heading lines, the two number lists side by side,
// the summary grid.
#include "rational/lunghette/Riepiloghi.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace rational::lunghette {

// What the headings read from the window when a button is pressed.
struct IntestazioneLunghetta {
    std::string DataRicerca, DataTabulato, Ruota; // H1: the dates and the wheel's text
    bool Tutte = false, ConNazionale = false;     // H2: the calculation wheels
    std::array<bool, 12> Ruote{};
    std::string Tabulati; // H3
    int LimiteColpi = 0;
    bool Tutti90 = false;
    std::string PercMinima;
};

std::string IntestazioneDate(const IntestazioneLunghetta& t);
// lead: "Calcolo effettuato su " (printout) or " - Calcolo effettuato su " (report).
std::string IntestazioneRuote(const IntestazioneLunghetta& t, const std::string& lead);
std::string IntestazioneParametri(const IntestazioneLunghetta& t);

// A text at a character column (from 1) in its colours.
struct PezzoStampa {
    int Colonna = 1;
    std::string Testo;
    std::uint32_t Colore = Nero;
    bool Grassetto = false;
};

struct StampaLunghetta {
    std::vector<std::string> Intestazione;               // H1, H2, H3 from column 3
    std::string IntestazioneListe;                       // 120 characters
    std::vector<std::vector<PezzoStampa>> Liste;         // a row of both lists a line
    std::string IntestazioneRiepilogo;                   // 125 characters
    std::vector<std::pair<std::string, bool>> Riepilogo; // 125 characters, red
};

StampaLunghetta PaginaLunghetta(const IntestazioneLunghetta& t, const VistaLunghetta& v);
std::vector<std::string> RapportoLunghetta(const IntestazioneLunghetta& t, const VistaLunghetta& v);

} // namespace rational::lunghette

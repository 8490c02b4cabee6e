#pragma once
// What the lunghette window shows of a lunghetta: the two number lists (1 to 45, 46 to 90) with
// the Omnia and tabulato texts, and the summary grid by group, each beside a compared lunghetta
// when there is one. The printout and the report are built from these rows.
#include "rational/lunghette/Lunghette.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace rational::lunghette {

inline constexpr std::uint32_t Blu = 0xFF0000, VerdeScuro = 0x8000, Rosso = 0xFF, Nero = 0;

// A lunghetta as the window keeps it: its texts and the run parameters shown beside them.
struct DatiLunghetta {
    TestiLunghetta Testi;
    std::string DataRicerca, DataTabulato;
    std::string NumeroVolte, NumeroRuoteTesto, NumeroTabulati, PercMinima;
    bool UsaLibro = false;
};

struct CellaMostrata {
    std::string Testo;
    std::uint32_t Colore = Nero;
    bool Grassetto = false;
    bool Colorata = false; // false: the list's own colour
};

// One item of a number list: the number and its five cells, or a separator (" ", no cells).
struct RigaNumero {
    bool Separatore = false;
    CellaMostrata Numero;
    std::array<CellaMostrata, 5> Celle;
};

struct RigaRiepilogo {
    CellaMostrata Testo;
    std::vector<CellaMostrata> Celle; // groups 1..G, then the repetition and parameter columns
};

struct VistaLunghetta {
    int Ampiezza = 15;
    std::array<std::vector<RigaNumero>, 2> Liste;
    // The number lists' headings: "N.", "Omnia", the compared search date, "Tabulati", the
    // compared tabulato date, "Tab.Sort." (the compared ones empty without a comparison).
    std::array<std::string, 6> Intestazioni;
    std::vector<std::string> Colonne;     // the grid's headings: "Data", the groups, the last two
    std::vector<RigaRiepilogo> Riepilogo; // the two heading rows first
};

struct OpzioniVista {
    int Ampiezza = 15;
    bool Correlati = true;   // "0" kept on the Omnia side
    bool Scompensati = true; // "S" kept on the tabulato side
};

// A sums text centred in a field of w characters as the grid writes it.
std::string CentraSomme(const std::string& testo, int w);
// The grid's headings and its two rows of the tens and units digits of every number.
std::vector<std::string> ColonneRiepilogo(int ampiezza);
std::vector<RigaRiepilogo> IntestaRiepiloghi(int ampiezza);

VistaLunghetta VisualizzaRisultati(const DatiLunghetta& corrente, const DatiLunghetta* confronto,
                                   const OpzioniVista& o);

} // namespace rational::lunghette

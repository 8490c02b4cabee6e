#pragma once
// The printouts of the synchronous level delays: each page's list as a fixed-pitch table
// in "Courier New" 12, under a three-line heading and a page label on every page. They
// print the calculation's rows in the order the page lists them.
#include "stats/delays/RitardoSincrono.h"
#include "ui/Printer.h"

#include <array>
#include <string>
#include <vector>

namespace stats {

// What each page lists: the last calculation's result and its rows in the listed order.
struct PaginaSituazione {
    std::vector<GruppoSincrono> Gruppi;
    std::vector<VoceSituazione> Elenco;
};
struct PaginaRls1Globale {
    RisultatoRls1Globale Risultato;
    std::vector<int> Elenco;
    int Livello = 0; // the level the list's headings name
};
struct PaginaRls1Multiruota {
    RisultatoRls1Multiruota Risultato;
    std::vector<int> Elenco;
};
struct PagineSincrone {
    PaginaSituazione Situazione;
    PaginaRls1Globale Globale;
    PaginaRls1Multiruota Multiruota;
};

// A ratio as the lists and printouts show it.
std::string TestoRapportoSincrono(double v);
// The headings of the two RLS1 Globale columns of level livello.
std::string IntestazioneRls1Attuale(int livello);
std::string IntestazioneRls1Storico(int livello);
// The note of number x on the RLS1 Globale page: "Max storico", "Max in corso" or nothing.
std::string NotaRls1Globale(const RisultatoRls1Globale& r, int x);

// Prints page indice (0 the situation, 1 RLS1 Globale, 2 RLS1 Multiruota) copie times,
// one copy after the other in the same document, each from a sheet of its own numbered
// from 1. livello
// is the RLS1 Globale level, whose width sets that table's columns. Does not end the
// document.
void StampaRitardoSincrono(ui::Printer& p, int indice, const PagineSincrone& pagine,
                           const std::array<std::string, 3>& testata, int livello, int copie);

} // namespace stats

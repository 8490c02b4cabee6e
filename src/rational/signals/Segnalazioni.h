#pragma once
// The signals of the tabulato summary on one wheel: for the last N draws up to the end draw,
// each listed number's percentages towards the members of one group (a decina, cadenza, figura,
// Lumira sestina or quindicina, or a quindicina read as the book of its two decine), the row
// marks (O) and column marks (V), and the four summary rows "Segnalati", "Somma val.",
// "Ritardo" and "Scompenso" per member.
//
// A group kind counts, over the last K outings of the listed number x before its draw, how often
// each member came first of the group after the outing, following it up to the end draw (an
// outing still open there is taken back, an older one counted instead). The book counts each
// member on its own decina, following the outing up to the listed draw itself. Only the counts of
// the listed numbers are computed.
#include "common/Periodo.h"
#include "rational/followup/StatoArchivio.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace rational::segnali {

// The kinds of grouping in the order of the window's list.
enum class Formazione { Decine, Cadenze, Figure, SestineLumira, Quindicine, QuindicineLibro };
inline constexpr int QuanteFormazioni = 6;

struct DatiFormazione {
    int PrimoGruppo = 1, UltimoGruppo = 9;
    const char* Parola = "Decina "; // the label's word
    const char* Voce = "Decine";    // the list's item
};
DatiFormazione DatiDi(Formazione f);
// The members of group g of the kind, ascending (empty for a group the kind lacks).
std::vector<int> MembriDi(Formazione f, int gruppo);
// The group of n in the kind; -1 for a number of no group (0 is in none).
int GruppoDelNumero(Formazione f, int n);
// The label of the group considered: the kind's word and the number right-aligned in two.
std::string DescrizioneGruppo(Formazione f, int gruppo);

// Colours as the window system stores them (red in the low byte).
inline constexpr std::uint32_t ColoreNero = 0, ColoreBlu = 0xFF0000, ColoreVerde = 0xC000, ColoreRosso = 0xFF;

struct Cella {
    std::string Testo;
    // A tabulato cell: the percentage the marks and sums read, 0 for "S", "-" and blanks. A
    // summary cell: the number it shows (0 when blank).
    std::int32_t Valore = 0;
    std::uint32_t Colore = ColoreNero;
    bool Grassetto = false;
};

// A row of the tabulato or of the summary: the date (or the summary row's name), the number
// column, one cell per member of the group.
struct RigaSegnali {
    Cella Data, Numero;
    std::vector<Cella> Membri;
};

struct ParametriRiepilogo {
    // The listed draws: the last N up to the end draw (Inizio past Fine lists none); the
    // follow-ups of the group kinds, the delays and the imbalances read up to Fine.
    common::Periodo Periodo;
    int Ruota = 1; // 1..11
    Formazione Tipo = Formazione::Decine;
    int Gruppo = 1;
    int Volte = 27;      // K, outings per listed number
    int LimiteColpi = 0; // 0 none, 1..3
    std::int32_t SommaMinima = 0;
    std::int32_t PercentualeVisualizzazione = 10;
    std::int32_t SegnalazioneO = 50, SegnalazioneV = 40;
    bool Tutti90 = false;          // "Tutti i 90 numeri"
    bool AnalisiZero = false;      // the outing draw and the draws before it too (group kinds)
    bool EstrazioniVuote = false;  // "Vedi estrazioni senza dati"
    bool VediTuttiNumeri = false;  // "Vedi tutti i numeri dell'estrazione"
    bool NumeriOrdinati = true;    // "Numeri in ordine crescente"
    bool SeparazioneRighe = false; // "Inserisci riga vuota tra le estrazioni"
    bool ResetSegnalazioni = true; // "Azzera le segnalazioni all'uscita del numero"
};

struct Riepilogo {
    std::vector<int> Membri;           // the members heading the member columns
    std::vector<RigaSegnali> Tabulato; // the listed rows
    std::vector<RigaSegnali> Sommario; // "Segnalati", "Somma val.", "Ritardo", "Scompenso"
    bool Fermato = false;              // the listing stopped early; marks and summary cover its rows
};

// The summary. stop is asked once before each listed draw (true ends the listing there);
// avanzamento gets the count of draws listed so far. The table's draws must cover Periodo.Fine.
Riepilogo CalcolaRiepilogo(const seguito::StatoArchivio& archivio, const ParametriRiepilogo& p,
                           const std::function<bool()>& stop = {}, const std::function<void(int)>& avanzamento = {});

// Indexes of the summary rows.
inline constexpr std::size_t RigaDeiSegnalati = 0, RigaSomma = 1, RigaRitardo = 2, RigaScompenso = 3;

} // namespace rational::segnali

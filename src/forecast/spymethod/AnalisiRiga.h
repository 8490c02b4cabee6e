#pragma once
// The analysis of one spy-method row: the spy's outings replayed back from the end of the
// searched period, what the spied number (or its laterali, by the view) did in the colpi after
// each, and the numbers drawn with the spied number, with their delays, imbalance and precursors.
#include "common/Periodo.h"
#include "forecast/spies/UsciteSpia.h"
#include "forecast/spymethod/CompletaRiga.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace forecast::metodospia {

// What the analysis takes of a result row.
struct RigaDaAnalizzare {
    int Spia = 0, Spiato = 0;
    std::array<int, 2> RuoteRicerca{}; // 0 = none
    std::array<int, 3> RuoteGioco{};   // 0 = none
    std::uint32_t PostiSpia = spie::TuttiIPosti(5);
    std::uint32_t PostiSpiati = spie::TuttiIPosti(5);
    int Presenze = 0; // "Pres.", the stop rule's target of positive outings
    int Su = 0;       // S, the outings listed
};

// "tutte" is all five positions, otherwise the positions whose digit the text holds.
std::uint32_t PostiDaTesto(const std::string& testo);
// The row as the list shows it: " Spia", "Spiato", "Pos. R", "Pos. G", "Pres.", "Su" and the tag.
RigaDaAnalizzare LeggiRigaRisultato(const std::string& spia, const std::string& spiato, const std::string& posR,
                                    const std::string& posG, const std::string& pres, const std::string& su,
                                    const std::string& tag);
// The five position counts of the tag, 0 where the tag is short.
std::array<int, 5> PosizioniDalTag(const std::string& tag);

// The numbers next to n on the ring 1..90.
std::array<int, 2> CalcolaLaterali(int n);

enum VistaSortite : int { SoloSpiato = 0, LateraliSeAssente = 1, PrimoDeiTre = 2 };

struct ParametriAnalisi {
    common::Periodo Periodo;            // B and E of the last search
    int Colpi = 5;                      // C
    int Abbinamenti = 0;                // A, the pairings wanted
    int RuoteInsieme = 1;               // K, game wheels played together
    int LimiteScompensi = 36;           // T
    bool DoppieSfaldature = false;
    int Vista = SoloSpiato;
};

// A written outcome: the first hit of an outing in the order colpo, wheel, position.
struct EsitoSortita {
    std::int32_t Estrazione = 0;
    int Ruota = 0, Numero = 0, Posizione = 0, Colpo = 0;
    int Tipo = 0; // 0 the spied number, 1 the lower laterale, 2 the upper one
};

struct SortitaSpia {
    std::int32_t Estrazione = 0;
    std::vector<std::pair<int, int>> Ruote; // (search wheel, position) where the spy stands
    std::optional<EsitoSortita> Esito;      // what the row's tag keeps
    bool EsitoVisibile = false;             // the view may hide a hit of the spied number
    std::vector<int> Ambi;                  // the pairing numbers out with the spied number in the hit
};

struct AbbinatoSpiato {
    int Numero = 0, Conta = 0;
    Completamento Statistiche; // delays, imbalance and precursors; SpiaUscita unused
};

struct AnalisiRiga {
    std::array<int, 2> Laterali{};
    std::vector<SortitaSpia> Sortite; // the rows of the outings list, newest first
    int Uscite = 0;                   // O, outings counted, listed or not
    int PresenzeSpiato = 0, PresenzeL1 = 0, PresenzeL2 = 0;
    int Positivi = 0;                 // W
    int MassimoAbbinamenti = 0;       // M
    std::array<int, 91> ContaAbbinati{};
    std::vector<AbbinatoSpiato> Abbinati; // count descending, then number ascending
};

// The scan, the pairing list and each pairing's statistics. The table holds draws 1..E at least;
// the outings are looked for only in the draws it admits. A = 0 does nothing but the laterali.
AnalisiRiga AnalizzaRiga(const spie::TabellaEstrazioni& t, const RigaDaAnalizzare& r, const ParametriAnalisi& p);

// The ambi of each listed outing whose outcome is a hit of the spied number: the numbers of
// primi (the first A pairings as the list holds them) standing on the hit wheel of the hit draw.
void ScriviAmbi(const spie::TabellaEstrazioni& t, int spiato, std::span<const int> primi, std::vector<SortitaSpia>& sortite);

// The delays from E back, the imbalance over the last T presences on the game wheels and the
// precursors standing in the last C draws, for a number on the given game wheels.
Completamento StatisticheNumero(const spie::TabellaEstrazioni& t, int x, const std::array<int, 3>& gioco, std::int32_t fine,
                                int colpi, int limite, int insieme);

// Cell texts.
std::string TestoRuoteSortita(const SortitaSpia& s, int spia);                 // "BA 23 p1 CA p4"
std::string TestoEsito(const EsitoSortita& e, const std::string& dataBreve); // "15/03/05 : MI 45  p2   3' C"
std::string TestoAmbi(int spiato, const std::vector<int>& ambi);             // "45 12 - 45 7", "   ==" when none
std::string TagSortita(const std::string& tagRiga, const SortitaSpia& s);     // 22 characters
std::string PercentualeAbbinato(int conta, int positivi);                    // "38,0"
std::string PrecursoriAbbinato(const Completamento& c);                      // "12 7 " or "No"
// The lines of lstPresenze for the view.
std::vector<std::string> RighePresenze(const AnalisiRiga& a, int spiato, int vista);

} // namespace forecast::metodospia

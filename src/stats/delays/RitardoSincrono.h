#pragma once
// The synchronous level delays of one wheel: how the five numbers of a draw come out
// again one by one. Every later draw of the wheel removes from a draw's group the numbers
// it brings out again; the numbers still waiting (the survivors) make a group of level 5
// down to 1 (RLS1: one number left). Three views: the groups of the last 250 draws, the
// RLS1 ratios of each number of one wheel over a period (Globale), and the numbers in
// RLS1 now on the ten regional wheels (Multiruota). A draw in which the wheel did not
// draw (its first number is 0) counts for nothing: it adds no group, advances no delay
// and removes nothing. A missing number (0) inside a drawn draw is no number either.
#include "common/RecordEstrazione.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace stats {

// How many draws the situation and the multi-wheel view reach back over (end draw included).
constexpr std::int32_t EstrazioniSituazione = 250;
constexpr std::int32_t EstrazioniMultiruota = 401;

// --- Situation of the last 250 draws ------------------------------------------------

// What the lists and their order read of a group, in either game: its two delays and
// its level (0 for an empty group).
struct RitardiGruppo {
    int Sincrono = 0;
    int Cronologico = 0;
    int Livello = 0;
    // The ratio that is worth showing: both delays above 0 and different.
    bool HaRapporto() const { return Sincrono > 0 && Cronologico > 0 && Sincrono != Cronologico; }
    double Rapporto() const { return static_cast<double>(Sincrono) / Cronologico; }
};

struct GruppoSincrono {
    std::int32_t Estrazione = 0; // draw index
    std::array<int, 5> Numeri{}; // the survivors at positions 1..5 (elements 0..4), 0 once removed
    int Livello = 0;             // number of survivors; 0 is an empty group
    int RitardoSincrono = 0;     // drawn draws after the last removal (or after its own draw); 0 when empty
    int RitardoCronologico = 0;  // drawn draws after its own draw up to the end draw
    RitardiGruppo Ritardi() const { return {RitardoSincrono, RitardoCronologico, Livello}; }
    bool HaRapporto() const { return Ritardi().HaRapporto(); }
    double Rapporto() const { return Ritardi().Rapporto(); }
};

// The groups of the drawn draws of wheel ruota (1..11) among the 250 draws ending at
// fine, oldest first. archivio holds draw n at element n - 1; a window that starts
// before the first draw is cut at draw 1. stop, when given, is asked before each group:
// a true answer ends the calculation there, with the groups done.
std::vector<GruppoSincrono> SituazioneAttuale(std::span<const common::RecordEstrazione> archivio, int ruota,
                                              std::int32_t fine, const std::function<bool()>& stop = {});

enum class OrdineSituazione { Sincrono, Cronologico, Rapporto };

struct VoceSituazione {
    std::size_t Gruppo = 0; // index into the groups
    bool Migliore = false;  // the first of its level in this order: "Migliore ambata" ... "Migliore cinquina"
};

// The groups as listed, never an empty one. Sincrono: by synchronous delay, greatest
// first; Cronologico: oldest first; Rapporto: groups with a synchronous delay above 0
// that lost at least one number, by synchronous / chronological delay, greatest first.
// Equal values keep the older group first.
std::vector<VoceSituazione> ElencoSituazione(const std::vector<GruppoSincrono>& gruppi, OrdineSituazione ordine);

// The same order for the games whose groups are kept otherwise.
std::vector<VoceSituazione> OrdinaSituazione(const std::vector<RitardiGruppo>& gruppi, OrdineSituazione ordine);

// The note of the first listed group of level livello (1 to 6): "Migliore ambata" ...
// "Migliore sestina".
const char* EtichettaMigliore(int livello);

// --- RLS1 Globale -------------------------------------------------------------------

struct Rls1Numero {
    // RLS1 length / interval length of each interval in which the number was left alone
    // in its group, the most recent interval first.
    std::vector<double> Rapporti;
    bool InRls1Ora = false; // the open interval (after its last appearance) is one of them
    double Attuale = 0;     // sum of the first n ratios when in RLS1 now, else 0
    double Storico = 0;     // greatest sum of n consecutive ratios before the open interval; 0 for none
    bool MaxInCorso() const { return Attuale > 0 && Storico > 0 && Attuale > Storico; }
};

struct RisultatoRls1Globale {
    std::array<Rls1Numero, 91> Numeri{}; // 1..90
    int MaxStorico = 0;                  // the number of greatest Storico (lowest among equals); 0 for none
};

// Wheel ruota (1..11) over draws inizio..fine, level n (1 or more). An out-of-range
// period is cut to the archive. Before number x, avanzamento (when given) is told x - 1
// and then stop is asked: a true answer ends the calculation there.
RisultatoRls1Globale Rls1Globale(std::span<const common::RecordEstrazione> archivio, int ruota, std::int32_t inizio,
                                 std::int32_t fine, int livello, const std::function<void(double)>& avanzamento = {},
                                 const std::function<bool()>& stop = {});

// Fills the sums of one number from its ratios at level livello (1 or more): Attuale when
// it is in RLS1 now, Storico over the windows of livello ratios before the open interval.
void SommeRls1(Rls1Numero& numero, int livello);
// The number of greatest Storico, the lowest among equals; 0 when every Storico is 0.
int NumeroMaxStorico(const RisultatoRls1Globale& r);

enum class OrdineRls1 { Attuale, Storico, Numero };
// All 90 numbers: by the value, greatest first and the higher number first among
// equals; or 1 to 90.
std::vector<int> ElencoRls1Globale(const RisultatoRls1Globale& r, OrdineRls1 ordine);

// --- RLS1 Multiruota ----------------------------------------------------------------

struct VoceMultiruota {
    int Ritardo = 0; // drawn draws since its latest appearance within the 401 draws; 0 for none
    int Rls1 = 0;    // of them, those after the last of its companions came out; 0 when not in RLS1
    bool Presente() const { return Rls1 > 0; }
    double Rapporto() const { return Presente() ? static_cast<double>(Rls1) / Ritardo : 0.0; }
};

struct RisultatoRls1Multiruota {
    std::array<std::array<VoceMultiruota, 91>, 11> Voci{}; // [wheel 1..10][number 1..90]
    std::array<double, 91> Totale{};                       // sum of the ratios over the wheels
    std::array<int, 91> RuotaMigliore{};                   // greatest ratio, first wheel among equals; 0 for none
};

// The wheels Bari to Venezia over the 401 draws ending at fine. Before wheel w,
// avanzamento (when given) is told w - 1 and then stop is asked: a true answer ends the
// calculation there.
RisultatoRls1Multiruota Rls1Multiruota(std::span<const common::RecordEstrazione> archivio, std::int32_t fine,
                                       const std::function<void(double)>& avanzamento = {},
                                       const std::function<bool()>& stop = {});

enum class OrdineMultiruota { RapportoTotale, Numero };
// RapportoTotale: the numbers with a total above 0, greatest first, the lower number
// first among equals; Numero: 1 to 90.
std::vector<int> ElencoRls1Multiruota(const RisultatoRls1Multiruota& r, OrdineMultiruota ordine);

} // namespace stats

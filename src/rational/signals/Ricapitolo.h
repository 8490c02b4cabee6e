#pragma once
// The recapitulation of the tabulato summary: the summary of every group of one kind on one
// wheel or on several, collecting each member whose value sum the summary shows, with its
// marks, sum, delay and imbalance, in wheel order, then group order, then member order.
#include "rational/signals/Segnalazioni.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace rational::segnali {

struct RigaRicapitolo {
    int Ruota = 1;
    int Numero = 0;
    // The member's cells of "Segnalati", "Somma val.", "Ritardo" and "Scompenso".
    Cella Segnalati, Somma, Ritardo, Scompenso;
};

// The rows one summary of wheel `ruota` adds: its members whose "Somma val." is not blank.
std::vector<RigaRicapitolo> RigheRicapitolo(int ruota, const Riepilogo& r);

struct Ricapitolo {
    std::vector<RigaRicapitolo> Righe;
    bool Fermato = false; // stopped after the wheel in progress
};

// Every group of p.Tipo on each wheel of `ruote` in the order given (p.Ruota and p.Gruppo are
// set per summary). stop is asked after each group; once it answers true the wheel in progress
// is finished and the run ends. avanzamento gets the count of summaries made.
Ricapitolo CalcolaRicapitolo(const seguito::StatoArchivio& archivio, ParametriRiepilogo p,
                             const std::vector<int>& ruote, const std::function<bool()>& stop = {},
                             const std::function<void(int)>& avanzamento = {});

// The recap list's columns 2 to 7 of a row: the member "@@", the marks "@@@", the sum
// "@@@@@@@", the delay "@@@", the imbalance as it stands, and the imbalance's sort key (its value
// plus 10000 in six digits).
std::vector<std::string> CelleRicapitolo(const RigaRicapitolo& r);

} // namespace rational::segnali

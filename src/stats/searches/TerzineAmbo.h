#pragma once
// The 117,480 triples of the Lotto numbers as bets for ambo over groups of one, two or
// three wheels: the total delay summed over the group's wheels ("Ritardo totale"), the
// longest delay closed or running ("Ritardo relativo"), and the least and most frequent
// triples. A triple wins an ambo on a wheel when two of its numbers come out there,
// three ambi when all three do. A triple's delay is the counted draws since its last
// outing; the delay analyses follow each triple through the outings of its three pairs,
// and a triple's ambi are the outings of its three pairs added up.
#include "common/Filtro.h"
#include "common/Periodo.h"
#include "common/RecordEstrazione.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace stats {

enum class AnalisiTerzine : int { RitardoRelativo = 0, RitardoTotale = 1, MenoFrequente = 2, PiuFrequente = 3 };

struct ParametriTerzineAmbo {
    common::Periodo Periodo;           // draw indexes, from 1
    std::array<bool, 12> Ruote{};      // wheels 1 to 11; element 0 unused
    int Contemporanee = 1;             // wheels searched together, 1 to 3
    AnalisiTerzine Analisi = AnalisiTerzine::RitardoRelativo;
    std::int32_t SogliaMinima = 0; // "Ritardo totale" with two or three wheels; 0: none
    common::Filtro Filtro;
};

// The groups of chosen wheels, in the order they are searched.
std::vector<std::vector<int>> GruppiRuote(const std::array<bool, 12>& ruote, int contemporanee);

// One list row: the triple, the value, the wheels, from, to, the current maximum.
struct RigaTerzine {
    std::string Terzina, Valore, Ruote, Dal, Al, Attuale;
    bool InCorso = false; // "Al" reads "In corso" (red, bold)
};

struct GruppoTerzine {
    std::vector<int> Ruote;
    std::int32_t Conteggiate = 0; // counted draws of the group
    std::vector<RigaTerzine> Righe;
};

struct RisultatoTerzineAmbo {
    std::vector<GruppoTerzine> Gruppi; // the finished groups
    bool Interrotta = false;
};

// Runs the analysis over every group. controllo, when given, is called at every draw
// index that is a multiple of 50 with that index and the group's position; true stops
// the run, keeping the groups already finished. inizioGruppo is told each group first.
RisultatoTerzineAmbo CercaTerzine(std::span<const common::RecordEstrazione> archivio, const ParametriTerzineAmbo& p,
                              const std::function<bool(std::int32_t)>& controllo = {},
                              const std::function<void(const std::vector<int>&)>& inizioGruppo = {});

// "BA - CA" (or "BA-CA-FI" in the list's column for three wheels when compatto).
std::string TestoGruppo(const std::vector<int>& ruote, bool compatto = false);

} // namespace stats

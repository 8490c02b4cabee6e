#pragma once
// The verification of the signals of one decina on one wheel: every number's decade follow-ups
// over its last N outings up to the end draw (the decine tabulato of the follow-up engine), the
// ten-by-ten part of the chosen decina on the percentage scale with its row or column maxima,
// the decina's most recent outings as signals and the scores they give.
#include "rational/followup/Seguito.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace rational::segnali {

struct ParametriVerifica {
    std::int32_t Fine = 0; // the end draw: an outing there has no follow-up
    int Volte = 27;        // N, follow-ups wanted per number; 0 leaves the table at zero
    int Decina = 0;        // 0..8: the numbers 10d+1..10d+10
    int Segnali = 3;       // K, at least this many of the decina's latest numbers
    int Esclusione = 0;    // E: numbers drawn in the E draws after the end draw are not signalled
};

// A count c on the percentage scale: c x 10 up to 9, c + 81 from 10 on.
std::int32_t Percentuale(std::int32_t c);

struct Segnale {
    int Numero = 0;
    int Uscite = 0;            // its outings among the signals
    std::vector<int> Seguiti;  // the follow-ups that scored, row maxima first
    std::string Riga;          // as the results list shows it
};

struct Verifica {
    int Decina = 0;
    // [a][b]: the follow-up count of the decina's a-th number by its b-th, on the percentage scale.
    std::array<std::array<std::int32_t, 10>, 10> Valori{};
    std::vector<Segnale> Segnali;          // signalled numbers, ascending
    std::vector<int> Esclusi;              // numbers of the signals left out by the exclusion, ascending
    std::array<std::int32_t, 91> Punteggi{};
    std::vector<std::pair<int, std::int32_t>> Classifica; // (number, score): score, then number, descending
};

// Whether cell (a, b) is a highest positive value of its row (orizzontale) or of its column.
std::array<std::array<bool, 10>, 10> Evidenziate(const std::array<std::array<std::int32_t, 10>, 10>& v,
                                                 bool orizzontale);

// ix: the indexes of the one wheel over the decine.
Verifica VerificaSegnali(const seguito::Indici& ix, const ParametriVerifica& p);

// The ranking list: its heading, a blank line, then " n: score" lines.
std::vector<std::string> RigheClassifica(const Verifica& v);
// What to tell the user when no number is signalled, or nothing when some are: the signals all
// came out in the excluded draws (`dopoEsclusione` is the caption after the count of draws), or
// the decina never came out up to the end date.
std::string AvvisoNessunSegnale(const Verifica& v, int esclusione, const std::string& dopoEsclusione,
                                const std::string& data);
// "Quintara - Verifica degli ultimi K numeri sortiti in decina d al date", from the boxes' texts.
std::string TitoloVerifica(const std::string& segnali, const std::string& decina, const std::string& data);
// The report's lines: the title, the results and the ranking, each after ten blanks.
std::vector<std::string> RigheRapportoVerifica(const std::string& titolo, const Verifica& v);

} // namespace rational::segnali

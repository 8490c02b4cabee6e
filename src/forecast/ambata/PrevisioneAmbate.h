#pragma once
// The ambata forecast: the numbers of the chosen wheels due within a few draws of the end
// draw, by cyclicity, by mean delay or by prevalent delay over the last N draws.
#include "common/RecordEstrazione.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace forecast {

enum class RegolaAmbate { Ciclicita = 0, RitardoPrevalente = 1, RitardoMedio = 2 };

struct ParametriPrevisioneAmbate {
    std::int32_t Fine = 0;          // the end draw F
    std::int32_t Estrazioni = 180;  // N, the draws analysed up to F
    std::array<bool, 12> Ruote{};   // 1 to 11; element 0 unused
    RegolaAmbate Regola = RegolaAmbate::Ciclicita;
};

struct RigaPrevisioneAmbate {
    std::int32_t Numero = 0, Valore = 0, Ritardo = 0, Entro = 0;
};

struct RisultatoPrevisioneAmbate {
    std::int32_t Inizio = 1;                        // the first draw analysed
    std::array<std::int32_t, 91> RitardoAttuale{};  // by number
    std::vector<RigaPrevisioneAmbate> Righe;        // by number
    bool Interrotto = false;                        // stopped before the end: no rows
};

// N from the cycles: cycles x 18 / wheels, to the nearest whole number (halves to even);
// 0 without a wheel.
std::int32_t EstrazioniDaCicli(double cicli, int ruote);

// The passes over draws max(1, F - N + 1) to F. A number not met walking back from F to the
// first draw takes the delay of all the draws walked. Every 50 draws of a pass avanzamento,
// when given, is told the draws passed, and then stop is asked: a true answer ends the
// calculation there, marked Interrotto.
RisultatoPrevisioneAmbate CalcolaPrevisioneAmbate(std::span<const common::RecordEstrazione> archivio,
                                                  const ParametriPrevisioneAmbate& p,
                                                  const std::function<void(std::int32_t)>& avanzamento = {},
                                                  const std::function<bool()>& stop = {});

// The header of column 2 for the rule: "Frequenza", "Rit. medio" or "Rit. prevalente".
std::string IntestazioneValore(RegolaAmbate r);
// Column 4: E right-aligned in 2 and " estrazione" or " estrazioni".
std::string TestoEntro(std::int32_t entro);

} // namespace forecast

#pragma once
// The winning sestine of the SuperEnalotto draws of a period, or of one month of the year
// in it: every draw with its six numbers (no restriction applies), the sum of the six,
// the extreme sums and the most and least frequent number of the listed draws.
#include "common/RecordSuperEnalotto.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace stats {

struct RigaSestina {
    std::string Data; // dd/mm/yyyy
    std::array<int, 6> Numeri{};
    int Jolly = 0, Superstar = 0; // 0 when the draw has none
    int Somma = 0;
};

struct RisultatoSestine {
    std::vector<RigaSestina> Righe;
    // Filled only when a draw is listed; a tie keeps the earlier draw, the smaller number.
    int SommaMassima = 0, SommaMinima = 0;
    std::string DataMassima, DataMinima;
    int PiuFrequente = 0, FrequenzaMassima = 0, MenoFrequente = 0, FrequenzaMinima = 0;
    bool Interrotto = false; // stopped before the end of the period: the rows so far, no summary
};

// mese 1..12 keeps only the draws of that month; 0 keeps all. At every 50th draw index
// avanzamento, when given, is told the draws passed, and then stop is asked: a true answer
// ends the listing there, marked Interrotto.
RisultatoSestine CalcolaSestine(std::span<const common::RecordSuperEnalotto> archivio, std::int32_t inizio,
                                std::int32_t fine, int mese, const std::function<void(std::int32_t)>& avanzamento = {},
                                const std::function<bool()>& stop = {});

} // namespace stats

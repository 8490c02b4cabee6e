#pragma once
// The real Lotto history for the searches whose cost depends on what was really drawn (how
// far a bound cuts): read once per benchmark run from the shared data folder, outside the
// project, and preceded by the empty Saturdays from 07/01/1871 as the program's archive
// started from it is, so draw indexes are the program's. QUINTARA_STORICO names another
// file; a run without it skips the benchmarks that need it.
#include "common/RecordEstrazione.h"
#include "quintara-converti/converti.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <span>
#include <string>
#include <vector>

namespace statsbench {

inline const std::vector<common::RecordEstrazione>& StoricoReale() {
    static const std::vector<common::RecordEstrazione> archivio = [] {
        const char* nome = std::getenv("QUINTARA_STORICO");
        std::ifstream in(nome ? nome : "/work/shared/data/lotto-history.csv");
        if (!in) return std::vector<common::RecordEstrazione>{};
        const converti::Storico s = converti::LeggiStorico(in);
        if (!s.errore.empty() || s.estrazioni.empty()) return std::vector<common::RecordEstrazione>{};
        const auto& d = s.estrazioni.front().Data;
        const auto giorno = std::chrono::year_month_day{
            std::chrono::year{std::stoi(std::string(d + 4, 4))}, std::chrono::month{static_cast<unsigned>(std::stoi(std::string(d + 2, 2)))},
            std::chrono::day{static_cast<unsigned>(std::stoi(std::string(d, 2)))}};
        std::vector<common::RecordEstrazione> a = converti::EstrazioniVuoteLotto(giorno);
        a.insert(a.end(), s.estrazioni.begin(), s.estrazioni.end());
        return a;
    }();
    return archivio;
}

// The history, or false with the benchmark skipped when it cannot be read.
inline bool StoricoPresente(benchmark::State& state) {
    if (!StoricoReale().empty()) return true;
    state.SkipWithError("storico reale non leggibile (QUINTARA_STORICO)");
    return false;
}

// The last quanti draws of the history: a short archive of the same draws.
inline std::span<const common::RecordEstrazione> UltimeReali(std::size_t quante) {
    const auto& a = StoricoReale();
    return std::span<const common::RecordEstrazione>(a).subspan(a.size() - std::min(quante, a.size()));
}

} // namespace statsbench

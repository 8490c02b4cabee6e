// A full Lotto run of the weighted scoring method, every criterion on with its largest
// count, over the whole demo archive, the ranges of the dated rows from the first draw to
// the forecast draw (the last).
//
// Criteria 12 and 13 as written scan all 117,480 triples once for the never-out terzine and
// once more per place left (5 on this archive), then once for the largest sum and once per
// sum level from there down until the places are filled (9 levels on the demo archive's
// Bari, N = 15): 16 full scans, about 1.9 million triple visits a run. Keeping the best few
// triples of each order in one pass makes it 3 scans (350,000 visits), same places, same
// ties. Measured: about 5 ms a run for the whole method (Release, one core).
#include "StatsDemo.h"

#include "common/Context.h"
#include "forecast/scoring/Kestrel.h"

#include <benchmark/benchmark.h>

namespace {

forecast::InputKestrel TuttiICriteri(const forecast::EstrazioniKestrel& estrazioni, std::int32_t ultima) {
    forecast::InputKestrel in;
    in.Gioco = forecast::GiocoKestrel::Lotto;
    in.Estrazioni = &estrazioni;
    static const int massimo[15] = {0, 15, 15, 2, 15, 15, 10, 9, 10, 10, 9, 10, 15, 15, 5};
    for (int k = 1; k <= 14; ++k)
        in.Parametri[static_cast<std::size_t>(k - 1)] =
            forecast::RecordRiga("01", k, {"3", std::to_string(massimo[k]), "07/01/1871", "", 1, ultima});
    in.Parametri[14] = forecast::RecordPrevisione("01", "", ultima);
    return in;
}

void KestrelLottoCompleto(benchmark::State& state) {
    statsbench::CartellaDemo();
    const auto& archivio = common::ctx().Estrazioni;
    for (auto _ : state) {
        const forecast::EstrazioniKestrel estrazioni = forecast::EstrazioniLotto(archivio.Tutti(), 1);
        benchmark::DoNotOptimize(forecast::EseguiKestrel(TuttiICriteri(estrazioni, archivio.Conta())));
    }
}
BENCHMARK(KestrelLottoCompleto)->Unit(benchmark::kMillisecond);

} // namespace

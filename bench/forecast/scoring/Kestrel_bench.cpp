// A full Lotto run of the weighted scoring method, every criterion on with its largest
// count, over the whole demo archive, the ranges of the dated rows from the first draw to
// the forecast draw (the last).
//
// Criteria 12 and 13 as written scan all 117,480 triples once per terzina place left after
// the never-out ones (5 on a full archive) and once per sum level from the highest down
// until the places are filled (one or more each), so at least 6 full scans, 700,000 triple
// visits and more; here each keeps its best few triples in one scan, 2 full scans a run.
// Measured: about 5 ms a run (Release, one core).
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

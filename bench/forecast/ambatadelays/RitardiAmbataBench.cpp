// Each of the fifteen ambata delay analyses over the whole demo archive, all eleven wheels,
// every position, the period from the first draw to the last, both sections (target under
// 1 s each). The formation analysis measures the natural decades, the sum analysis N = 3.
#include "StatsDemo.h"

#include "common/Context.h"
#include "common/GruppiNumeri.h"
#include "common/modSettaggi.h"
#include "forecast/ambatadelays/LetturaRitardi.h"
#include "forecast/ambatadelays/RitardiAmbata.h"

#include <benchmark/benchmark.h>

namespace {

void RitardiAmbataAnalisi(benchmark::State& state) {
    statsbench::CartellaDemo();
    common::InizializzaPrimaEstrazioneRuote();
    const auto archivio = common::ctx().Estrazioni.Tutti();
    forecast::ritardiambata::Parametri p;
    p.Periodo.Fine = static_cast<std::int32_t>(archivio.size());
    for (std::size_t w = 1; w <= 11; ++w) p.Ruote[w] = true;
    p.PrimaEstrazioneRuota = common::ctx().PrimaEstrazioneRuota;
    p.QuantiRisultati = 50;
    p.Livello = 3;
    p.TipoFormazione = "Decina Naturale";
    const auto classici = common::GruppiClassici(0);
    for (int g = 0; g <= 8; ++g)
        p.Gruppi.push_back(
            {g, common::TestoGruppo(classici[static_cast<std::size_t>(g)]), classici[static_cast<std::size_t>(g)]});
    const int opzione = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const auto an = forecast::ritardiambata::PerOpzione(archivio, p, opzione);
        const forecast::ritardiambata::Controllo c;
        if (an.Prepara) benchmark::DoNotOptimize(an.Prepara(c));
        benchmark::DoNotOptimize(an.Correnti(c));
        benchmark::DoNotOptimize(an.Storico(c));
    }
}
BENCHMARK(RitardiAmbataAnalisi)->DenseRange(0, 14)->Unit(benchmark::kMillisecond);

} // namespace

// One ranking of the position delay: the sort it uses beside the walk of every delay value
// from the greatest down (about 90 x 150 steps a ranking, 1.5e9 over the archive's
// 10 000 draws on eleven wheels).
namespace {

forecast::ritardiambata::lettura::Progressivi RitardiTipici() {
    forecast::ritardiambata::lettura::Progressivi r{};
    std::uint32_t x = 12345;
    for (std::size_t n = 1; n <= 90; ++n) {
        x = x * 1103515245u + 12345u;
        r[n] = static_cast<std::int32_t>((x >> 8) % 150);
    }
    r[17] = 150;
    return r;
}

void PostiDensiOrdinati(benchmark::State& state) {
    const auto r = RitardiTipici();
    for (auto _ : state) benchmark::DoNotOptimize(forecast::ritardiambata::lettura::PostiDensi(r));
}
BENCHMARK(PostiDensiOrdinati);

void PostiDensiLetterali(benchmark::State& state) {
    const auto r = RitardiTipici();
    for (auto _ : state) {
        std::array<std::int32_t, 91> posto{};
        std::int32_t p = 0;
        for (std::int32_t v = 150; v >= 0; --v) {
            bool presente = false;
            for (std::size_t n = 1; n <= 90; ++n)
                if (r[n] == v) {
                    if (!presente) ++p;
                    presente = true;
                    posto[n] = p;
                }
        }
        benchmark::DoNotOptimize(posto);
    }
}
BENCHMARK(PostiDensiLetterali);

} // namespace

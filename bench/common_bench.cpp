// A full pass over a Lotto archive of the size of the real one (about 10,500 draws),
// through the readers the analyses use, and the other per-draw routines of the common modules.
#include "common/ArchivioLotto.h"
#include "common/Calcola10eLotto.h"
#include "common/CercaEstrazione.h"
#include "common/Context.h"
#include "common/modRazionale.h"
#include "common/modSettaggi.h"
#include "vb/vb.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <random>

namespace {

// Counts draws, not days: at three draws a week, 10,500 of them span 3,500 weeks, so the generated
// archive runs from 1871 to about 1938.
constexpr int Estrazioni = 10500;

// A program folder with the archive and its year index, built once.
struct Cartella {
    std::filesystem::path dir;
    // The date text of each draw in archive order, so date[0] belongs to draw 1; the date search
    // picks its keys here and so looks only for dates the archive holds.
    std::vector<std::string> date;

    Cartella() {
        dir = std::filesystem::temp_directory_path() / ("quintara-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "Archivi");
        // The fixed seed gives the same numbers at each run, which keeps timings comparable.
        std::mt19937 rng(1871);
        std::array<int, 90> tutti;
        std::iota(tutti.begin(), tutti.end(), 1);
        std::vector<common::RecordEstrazione> draws;
        std::vector<common::RecordAnno> anni;
        std::int32_t giorno = vb::DateSerial(1871, 1, 7);
        int ultimoAnno = 0;
        // The day advances on every pass, but only weekdays 3, 5 and 7 add a draw (Tuesday,
        // Thursday and Saturday when Sunday counts as 1).
        while (static_cast<int>(draws.size()) < Estrazioni) {
            int wd = vb::Weekday(giorno);
            if (wd == 3 || wd == 5 || wd == 7) {
                int y, m, d;
                vb::SplitDate(giorno, y, m, d);
                common::RecordEstrazione r{};
                std::string testo = vb::FormatData(giorno);
                date.push_back(testo);
                // Drops the two separators: "07/01/1871" becomes "07011871", exactly the 8 bytes
                // copied into Data, with no terminator.
                std::string ddmmyyyy = testo.substr(0, 2) + testo.substr(3, 2) + testo.substr(6, 4);
                std::memcpy(r.Data, ddmmyyyy.data(), 8);
                r.GiornoSettimana = r.GiornoData = static_cast<char>('0' + wd);
                // Must run before the draw is appended: size() + 1 is then the 1-based number of
                // the year's first draw. As ultimoAnno starts at 0, 1871 gets its entry with draw
                // 1.
                if (y != ultimoAnno) anni.push_back(common::NuovoRecordAnno(y, static_cast<std::int32_t>(draws.size() + 1)));
                ultimoAnno = y;
                for (auto& ruota : r.Ruote) {
                    std::shuffle(tutti.begin(), tutti.end(), rng);
                    // The first five of a shuffled 1 to 90 are distinct, as in a real draw. The
                    // array needs no reset between wheels, since it stays a permutation.
                    for (int p = 0; p < 5; ++p) ruota[p] = static_cast<std::uint8_t>(tutti[static_cast<std::size_t>(p)]);
                }
                draws.push_back(r);
            }
            ++giorno;
        }
        // The vector is written as raw bytes, so 66 here and 12 below must equal the sizes of the
        // two record types. Each temporary stream closes at the end of its statement, so the data
        // is on disk before Apri reads it.
        std::ofstream(dir / "Archivi/Estrazioni.ind", std::ios::binary)
            .write(reinterpret_cast<const char*>(draws.data()), static_cast<std::streamsize>(draws.size() * 66));
        std::ofstream(dir / "Archivi/anni.ind", std::ios::binary)
            .write(reinterpret_cast<const char*>(anni.data()), static_cast<std::streamsize>(anni.size() * 12));
    }
    ~Cartella() { std::filesystem::remove_all(dir); }

    // The folder is set after the reset and before the opening, because ApriArchivi takes no
    // argument and finds it through the context.
    void Apri() const {
        common::ResetContext();
        common::ctx().PercorsoApp = dir;
        common::ApriArchivi();
    }
};

const Cartella& Archivio() {
    // Built on the first call and removed at exit. The benchmarks call this before their timed
    // loop, so writing the archive is not measured.
    static Cartella cartella;
    return cartella;
}

void BM_ApriArchivi(benchmark::State& state) {
    const auto& c = Archivio();
    for (auto _ : state) c.Apri();
}
BENCHMARK(BM_ApriArchivi)->Unit(benchmark::kMillisecond);

// Every wheel of every draw, sorted and filtered by the number restriction.
void BM_LeggiNumeriRuota(benchmark::State& state) {
    Archivio().Apri();
    // Set after Apri, which resets the context, and before the filter is taken from it.
    common::ctx().Restrizioni.Numero = "Y";
    const common::Filtro filtro = common::FiltroCorrente();
    for (auto _ : state) {
        long somma = 0;
        for (std::int32_t n = 1; n <= common::ctx().NumeroEstrazioni; ++n) {
            if (!filtro.ValidaEstrazione(common::ctx().Estrazioni[n].Data, common::ctx().Estrazioni[n].GiornoSettimana))
                continue;
            for (int ruota = 1; ruota <= 11; ++ruota) {
                auto numeri = common::LeggiNumeriRuota(n, ruota, true, true);
                for (int i = 1; i <= numeri.UBound(); ++i) somma += numeri[i];
            }
        }
        benchmark::DoNotOptimize(somma);
    }
    // Counts the wheels of draws the filter skips too: 10,500 x 11 = 115,500 a pass.
    state.SetItemsProcessed(state.iterations() * common::ctx().NumeroEstrazioni * 11);
}
BENCHMARK(BM_LeggiNumeriRuota)->Unit(benchmark::kMillisecond);

// Every position of every wheel of every draw.
void BM_LeggiEstratto(benchmark::State& state) {
    Archivio().Apri();
    const common::Filtro filtro = common::FiltroCorrente();
    for (auto _ : state) {
        long somma = 0;
        for (std::int32_t n = 1; n <= common::ctx().NumeroEstrazioni; ++n)
            for (int ruota = 1; ruota <= 11; ++ruota)
                for (int pos = 1; pos <= 5; ++pos)
                    if (filtro.NumeroConsentito(common::LeggiEstratto(n, ruota, pos))) somma += pos;
        benchmark::DoNotOptimize(somma);
    }
    // 55 is 11 wheels by 5 positions.
    state.SetItemsProcessed(state.iterations() * common::ctx().NumeroEstrazioni * 55);
}
BENCHMARK(BM_LeggiEstratto)->Unit(benchmark::kMillisecond);

void BM_Calcola10eLotto(benchmark::State& state) {
    Archivio().Apri();
    for (auto _ : state) {
        long somma = 0;
        for (std::int32_t n = 1; n <= common::ctx().NumeroEstrazioni; ++n) somma += common::Calcola10eLotto(n);
        benchmark::DoNotOptimize(somma);
    }
    state.SetItemsProcessed(state.iterations() * common::ctx().NumeroEstrazioni);
}
BENCHMARK(BM_Calcola10eLotto)->Unit(benchmark::kMillisecond);

void BM_CercaEstrazione(benchmark::State& state) {
    const auto& c = Archivio();
    c.Apri();
    std::mt19937 rng(7);
    // Both bounds are inclusive, hence size() - 1.
    std::uniform_int_distribution<std::size_t> quale(0, c.date.size() - 1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(common::CercaEstrazione(c.date[quale(rng)], true).EstrazioneTrovata);
    }
}
BENCHMARK(BM_CercaEstrazione)->Unit(benchmark::kMicrosecond);

// One probabilistic-table row per draw of the last 500.
void BM_CalcolaRigaTabella(benchmark::State& state) {
    Archivio().Apri();
    const std::int32_t ultimo = common::ctx().NumeroEstrazioni;
    // Both ends are included: with 10,500 draws, 10,001 to 10,500. One iteration therefore times
    // 500 rows, and the archive must hold at least 500 draws.
    for (auto _ : state)
        for (std::int32_t n = ultimo - 499; n <= ultimo; ++n) benchmark::DoNotOptimize(common::CalcolaRigaTabella(common::ctx().Estrazioni.Tutti(), n, 1, 1));
}
BENCHMARK(BM_CalcolaRigaTabella)->Unit(benchmark::kMillisecond);

} // namespace

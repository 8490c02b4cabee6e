// The largest number-system requests: 40 numbers developed in sestine, integral and
// reduced a garanzia di cinquina, the worst case for the builder's walk and list; and the
// largest text lists of formations opened in Verifica sfaldamenti.
#include "StatsDemo.h"

#include "bets/Windows.h"
#include "bets/systems/Sistemi.h"
#include "bets/systems/TabulatoSistema.h"
#include "bets/wagers/SpoglioEstrazioni.h"
#include "bets/wagers/frmSpoglioEstrazioni.h"
#include "common/Windows.h"
#include "ui/App.h"
#include "ui/HeadlessPlatform.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>

#include <fstream>
#include <numeric>
#include <string>
#include <vector>

namespace {

// The process's peak resident memory so far.
double PiccoMB() {
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return static_cast<double>(uso.ru_maxrss) / 1024.0;
}

// The process's resident memory, now ("VmRSS") or at its peak ("VmHWM"), in MB.
double MemoriaMB(const std::string& voce) {
    std::ifstream status("/proc/self/status");
    for (std::string riga; std::getline(status, riga);)
        if (riga.rfind(voce + ":", 0) == 0) return std::stod(riga.substr(voce.size() + 1)) / 1024.0;
    return 0;
}

// From here on the peak is measured anew.
void AzzeraPicco() { std::ofstream("/proc/self/clear_refs") << "5"; }

// A text list of Verifica sfaldamenti: its name, then righe formations of the numbers 1 to numeri.
std::string ListaTesto(std::size_t righe, int numeri) {
    std::string riga;
    for (int k = 1; k <= numeri; ++k) riga += std::string(k < 10 ? "00" : k < 100 ? "0" : "") + std::to_string(k);
    std::string testo = "Lista\r\n";
    testo.reserve(testo.size() + righe * (riga.size() + 2));
    for (std::size_t i = 0; i < righe; ++i) testo += riga + "\r\n";
    return testo;
}

// A list opened in the window as the user opens it: the file read, its formations held and its
// entries listed, or the list refused. Args: lines, numbers a line. The peak is what the
// opening adds to the memory the window had before, against the file's size. At the bound of
// 200.000 lines of one number (1 MB), of ten (6.4 MB), of 33 (20 MB, the largest list of 20
// MB that opens) and of 100 (60 MB, near the largest file read whole); and 20 MB of one-number
// lines (4 million), which is refused by its count of lines: before the bound, held a line at a
// time, it took 6 s and 770 MB. Measured (Release):
// 77 ms and 25 MB (26 times the file: each entry of the list costs more than its short line),
// 126 ms and 42 MB (7 times), 204 ms and 82 MB (4 times), 530 ms and 220 MB (3.8 times); the 20
// MB refused in 49 ms at 38 MB (twice the file, its bytes and their text).
void ListaSfaldamenti(benchmark::State& state) {
    statsbench::CartellaDemo();
    static ui::HeadlessPlatform platform;
    ui::app().SetPlatform(&platform);
    common::RegisterCommonWindows();
    bets::RegisterBetsWindows();
    const std::filesystem::path file = statsbench::CartellaDemo() / "lista.txt";
    {
        std::ofstream(file, std::ios::binary) << ListaTesto(static_cast<std::size_t>(state.range(0)),
                                                            static_cast<int>(state.range(1)));
    }
    auto& f = ui::form<bets::frmSpoglioEstrazioni>();
    f.Show();
    double picco = 0;
    for (auto _ : state) {
        state.PauseTiming();
        f.lstArchivio.Clear();
        f.TabellaFormazioni = {};
        platform.ClearEvents();
        // What was freed goes back to the system, so the opening's own memory is counted whole.
        ::malloc_trim(0);
        const double prima = MemoriaMB("VmRSS");
        AzzeraPicco();
        platform.AnswerOpen(file.string());
        state.ResumeTiming();
        f.cmdApri.Raise(f.cmdApri.Click);
        state.PauseTiming();
        picco = std::max(picco, MemoriaMB("VmHWM") - prima);
        state.ResumeTiming();
    }
    const double mb = static_cast<double>(std::filesystem::file_size(file)) / (1024.0 * 1024.0);
    state.counters["file_MB"] = mb;
    state.counters["formazioni"] = static_cast<double>(f.lstArchivio.ListCount());
    state.counters["picco_MB"] = picco;
    state.counters["volte_il_file"] = picco / mb;
    f.Unload();
    ui::app().Reset();
    std::filesystem::remove(file);
}
BENCHMARK(ListaSfaldamenti)
    ->Args({static_cast<std::int64_t>(bets::MassimoFormazioniTesto), 1})
    ->Args({static_cast<std::int64_t>(bets::MassimoFormazioniTesto), 10})
    ->Args({static_cast<std::int64_t>(bets::MassimoFormazioniTesto), 33})
    ->Args({static_cast<std::int64_t>(bets::MassimoFormazioniTesto), 100})
    ->Args({4000000, 1})
    ->Unit(benchmark::kMillisecond);

std::vector<int> Quaranta() {
    std::vector<int> v(40);
    std::iota(v.begin(), v.end(), 1);
    return v;
}

void Sviluppo(benchmark::State& state) {
    auto numeri = Quaranta();
    const int g = static_cast<int>(state.range(0));
    for (auto _ : state) {
        auto r = bets::SviluppaSistema(numeri, 6, g, [](std::uint64_t, std::uint64_t) { return true; });
        benchmark::DoNotOptimize(r.Schede.size());
        state.counters["schede"] = static_cast<double>(r.QuantiRidotto);
        state.counters["MB"] = static_cast<double>(r.Schede.Byte()) / 1e6;
    }
    state.counters["picco_MB"] = PiccoMB();
}
BENCHMARK(Sviluppo)->Arg(0)->Arg(5)->Arg(4)->Arg(2)->Unit(benchmark::kMillisecond);

void TestoDiOgniScheda(benchmark::State& state) {
    auto numeri = Quaranta();
    auto r = bets::SviluppaSistema(numeri, 6, 5);
    for (auto _ : state) {
        std::size_t totale = 0;
        for (std::size_t i = 0; i < r.Schede.size(); ++i) totale += r.Schede.Testo(i).size();
        benchmark::DoNotOptimize(totale);
    }
}
BENCHMARK(TestoDiOgniScheda)->Unit(benchmark::kMillisecond);

// The text report of the longest list: 3,838,380 lines.
void RapportoIntegrale(benchmark::State& state) {
    auto numeri = Quaranta();
    auto r = bets::SviluppaSistema(numeri, 6, 0);
    const bets::DatiTabulato d{"Sestine", "Integrale", "", &r.Schede};
    for (auto _ : state) {
        auto testo = bets::TestoRapportoSistema(d);
        benchmark::DoNotOptimize(testo.size());
    }
    state.counters["picco_MB"] = PiccoMB();
}
BENCHMARK(RapportoIntegrale)->Unit(benchmark::kMillisecond);

} // namespace

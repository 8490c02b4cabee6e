// Every list a calculation fills, window by window, as a user fills it: the window opened in
// its game, what it needs filled in, its calculate button pressed (and what it opens then),
// on two program folders: the whole archive with the analysis period at its last draw, and an
// archive of 40 draws. Per window the rows of every list of the windows then open, the time of
// the whole and the peak memory of the process while it ran (from its memory just before);
// a window past 400 MB is marked as an error. Over a short period the rows of some searches are
// nearly every formation tied (the terzine per ambo: a million rows for one wheel at a time),
// held by their lists without a text per row.
//
// On this machine (release, the real history, 261 windows each way): the last draw, the most
// rows 1,282,820 (frmTerzineAmbo, "Ritardo relativo" one wheel at a time, 31 ms), the slowest
// 0.66 s (frmMaxStorici10eLotto), the highest peak 69 MB; the 40 draws, the most rows 964,505
// (frmTerzineAmbo) and 117,140 (frmTerni, 73 ms and the highest peak, 94 MB). The terzine over
// two and three wheels at a time are TerzineBreve's (stats_bench): 19 million rows, 165-175 MB;
// with a minimum total of 1, 19.4 million rows, 180-205 MB.
//
// The Lotto archive is the real history when it can be read (QUINTARA_STORICO), else the
// demo's; the SuperEnalotto archive is the demo's. --benchmark_filter picks windows by name
// (ListeCalcoli/UltimaEstrazione/frmTerzineAmbo).
#include "PiccoMemoria.h"
#include "StoricoReale.h"

#include "app/Program.h"
#include "common/Context.h"
#include "common/clsIni.h"
#include "quintara-demo/demo_folder.h"
#include "script/Runner.h"
#include "support/GiroFinestre.h"
#include "ui/App.h"
#include "ui/HeadlessPlatform.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

enum class Cartella { UltimaEstrazione, QuarantaEstrazioni };
const char* Nome(Cartella c) { return c == Cartella::UltimaEstrazione ? "UltimaEstrazione" : "Quaranta"; }

template <class R>
std::string Byte(const std::vector<R>& r) {
    return std::string(reinterpret_cast<const char*>(r.data()), r.size() * sizeof(R));
}

// The two program folders, written once: the demo's tree and tables, the archives replaced.
std::filesystem::path Scrivi(Cartella c) {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("quintara-liste-bench-" + std::to_string(::getpid()) + "-" + Nome(c));
    demo::WriteDemoFolder(dir, demo::kDefaultSeed);
    std::vector<common::RecordEstrazione> lotto = statsbench::StoricoReale();
    if (lotto.empty()) lotto = demo::MakeLottoArchive(demo::kDefaultSeed);
    auto super = demo::MakeSuperEnalottoArchive(lotto, demo::kDefaultSeed);
    if (c == Cartella::QuarantaEstrazioni) {
        lotto.erase(lotto.begin(), lotto.end() - 40);
        super.erase(super.begin(), super.end() - 40);
    }
    for (const char* cartella : {"Archivi", "Backup"}) {
        demo::WriteFileWhole(dir / cartella / "Estrazioni.ind", Byte(lotto));
        demo::WriteFileWhole(dir / cartella / "anni.ind", Byte(demo::MakeYearIndex(lotto)));
        demo::WriteFileWhole(dir / cartella / "SuperEnalotto.ind", Byte(super));
    }
    std::filesystem::remove(dir / "Archivi" / "Dimostrativo.txt");
    // The period of every game as the period panel stores it: from the last draw to the last
    // draw, or the whole archive of 40.
    std::filesystem::create_directories(dir / "IniFile");
    std::ostringstream ini;
    for (const auto& [sezione, n] : {std::pair{"Settings", lotto.size()}, std::pair{"Settings10", lotto.size()},
                                     std::pair{"SettingsSuper", super.size()}})
        ini << "[" << sezione << "]\r\nInizioRicerca=" << (c == Cartella::UltimaEstrazione ? n : 1) << "\r\nFineRicerca=" << n
            << "\r\nUltimaEstrazione=N\r\n";
    demo::WriteFileWhole(dir / "IniFile" / "Quintara11.ini", ini.str());
    return dir;
}

// The program started headless on one folder at a time, as quintara-script starts it.
struct Programma {
    ui::HeadlessPlatform piattaforma;
    std::unique_ptr<script::Runner> runner;
    std::optional<Cartella> su;
    std::map<Cartella, std::filesystem::path> cartelle;

    ~Programma() {
        Ferma();
        std::error_code ec;
        for (const auto& [c, dir] : cartelle) std::filesystem::remove_all(dir, ec);
    }
    void Ferma() {
        if (!su) return;
        quintara::Shutdown();
        ui::app().Reset();
        common::ResetContext();
        runner.reset();
        su.reset();
    }
    std::string Esegui(const std::string& righe) {
        std::istringstream in(righe);
        std::ostringstream out;
        runner->Run(in, out);
        return out.str();
    }
    void Avvia(Cartella c) {
        if (su == c) return;
        Ferma();
        if (!cartelle.count(c)) cartelle[c] = Scrivi(c);
        // The program folder is read as the context starts.
        setenv("QUINTARA_HOME", cartelle[c].c_str(), 1);
        common::ResetContext();
        ui::app().Reset();
        ui::app().SetPlatform(&piattaforma);
        runner = std::make_unique<script::Runner>(piattaforma, cartelle[c]);
        quintara::StartHeadless(*runner);
        Esegui("close frmTip\n");
        su = c;
    }
};

Programma& Il() {
    static Programma p;
    return p;
}

int RigheElencate() {
    int n = 0;
    for (ui::Form* f : ui::app().Forms()) {
        if (f->Name() == shell::frmMain::FormName) continue;
        for (ui::Control* c : f->Controls()) {
            if (auto* l = dynamic_cast<ui::ListView*>(c)) n += l->Count();
            else if (auto* b = dynamic_cast<ui::ListBox*>(c)) n += b->ListCount();
        }
    }
    return n;
}

// Windows whose steps in the window walks are there to keep a test quick: here they calculate
// as they open, with the window's own choices.
const std::set<std::string> ConLeProprieScelte = {"frmTerzineAmbo"};

void Finestra(benchmark::State& state, Cartella cartella, const std::string& nome) {
    Programma& p = Il();
    p.Avvia(cartella);
    double righe = 0, picco = 0;
    for (auto _ : state) {
        const int gioco = testsupport::GiocoDellaFinestra(nome);
        if (common::ctx().GiocoCorrente != gioco) p.Esegui("set frmMain.cboGioco #" + std::to_string(gioco) + "\n");
        statsbench::AzzeraPicco();
        p.Esegui("open " + nome + "\n");
        if (ui::Form* f = ui::app().FindLoaded(nome)) {
            const testsupport::Scenario& s = testsupport::ScenarioDi(nome);
            const auto attendi = [&](int ms) { p.Esegui("advance " + std::to_string(ms) + "\n"); };
            if (!ConLeProprieScelte.count(nome))
                for (const testsupport::Passo& passo : s.prima) testsupport::Esegui(*f, passo, attendi);
            if (ui::Control* calcola = testsupport::PulsanteCalcolo(*f)) {
                ui::HandlerFrame frame;
                calcola->UserClick();
            }
            if (ui::app().FindLoaded(nome))
                for (const testsupport::Passo& passo : s.dopo) testsupport::Esegui(*f, passo, attendi);
        }
        righe = RigheElencate();
        picco = statsbench::PiccoMB();
        p.Esegui("close " + nome + "\n");
        testsupport::ChiudiAltreFinestre();
    }
    state.counters["rows"] = righe;
    state.counters["peak_MB"] = picco;
    if (picco > 400) state.SkipWithError(("oltre 400 MB: " + std::to_string(int(picco)) + " MB").c_str());
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // The windows as the program registers them.
    Il().Avvia(Cartella::QuarantaEstrazioni);
    const std::vector<std::string> nomi = testsupport::FinestrePerGioco();
    for (const Cartella c : {Cartella::UltimaEstrazione, Cartella::QuarantaEstrazioni})
        for (const std::string& nome : nomi) {
            if (nome == shell::frmMain::FormName) continue;
            benchmark::RegisterBenchmark(("ListeCalcoli/" + std::string(Nome(c)) + "/" + nome).c_str(),
                                         [c, nome](benchmark::State& s) { Finestra(s, c, nome); })
                ->Iterations(1)
                ->Unit(benchmark::kMillisecond);
        }
    benchmark::RunSpecifiedBenchmarks();
    Il().Ferma();
    benchmark::Shutdown();
    return 0;
}

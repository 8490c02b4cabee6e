// Every write of several files, or of a large one, killed with SIGKILL at each of its
// steps and at random moments: the archives, the export, the conversion and the reset,
// the analytic-table store, the formula archive, the shock-absorber table and the
// weighted method's pair of files. After a restart the program folder holds the old or
// the new state, never a mix, with the year index in step with the archive and no
// temporary or journal left behind.
// The child is a fork of the test running the program without a screen; the restart is
// the program's own start-up on the folder. AFFIDABILITA_UCCISIONI=N kills each path N
// times at random instead of the suite's few, AFFIDABILITA_SEME picks the seed.
#include "ArchiviProva.h"
#include "Avvio.h"

#include "app/Program.h"
#include "archive/maintenance/Esportazione.h"
#include "archive/maintenance/InputEstrazioni.h"
#include "common/ArchivioLotto.h"
#include "common/Context.h"
#include "common/FileAtomico.h"
#include "common/Giornale.h"
#include "cyclometry/shared/ArchivioFormule.h"
#include "forecast/methods/TabelleAmmortizzatori.h"
#include "script/Runner.h"
#include "stats/tables/StoreTabellone.h"
#include "support/HttpServer.h"
#include "ui/App.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <iostream>
#include <map>
#include <poll.h>
#include <random>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using common::RecordEstrazione;
using testsupport::ReadFile;
using testsupport::WriteFile;

// The archive's draws end on Saturday 30/12/2023: the next ones open 2024 and a year in
// the index. As many as the export needs to have something to export.
constexpr std::size_t N = 7800;
const std::vector<RecordEstrazione>& Serie() {
    static const auto serie = prova::ArchivioCasuale(N + 10, "05/03/1974", 11);
    return serie;
}
std::string Da(std::size_t primo, std::size_t fine) {
    return prova::Bytes(std::vector(Serie().begin() + static_cast<std::ptrdiff_t>(primo),
                                    Serie().begin() + static_cast<std::ptrdiff_t>(fine)));
}
std::vector<RecordEstrazione> Prime(std::size_t n) { return {Serie().begin(), Serie().begin() + n}; }

std::vector<common::RecordSuperEnalotto> SerieSuper(int n) {
    std::vector<common::RecordSuperEnalotto> out;
    for (int i = 1; i <= n; ++i)
        out.push_back(
            prova::Super((i < 10 ? "0" : "") + std::to_string(i) + "/02/2024", {i, 20 + i, 30, 40, 50, 60}, 70, 80, i));
    return out;
}

// What a write may change: every file of the folders written; a reset also takes the
// settings file (its marker) away.
struct Stato {
    std::map<std::string, std::string> file;
    bool segno = false;
    bool operator==(const Stato&) const = default;
};

Stato StatoDi(const fs::path& dir) {
    Stato s;
    for (const char* cartella : {"Archivi", "Archivi export", "Test", "Tabelle", "Formule", "Datiutente"}) {
        if (!fs::exists(dir / cartella)) continue;
        for (const auto& voce : fs::recursive_directory_iterator(dir / cartella)) {
            const std::string nome = fs::relative(voce.path(), dir).string();
            // The copy of the last download is kept apart from the archives it updates: it
            // is saved once checked, before they change, and is no part of their state.
            if (nome.rfind("Archivi/Aggiornamento", 0) == 0) continue;
            if (voce.is_regular_file()) s.file[nome] = ReadFile(voce.path());
        }
    }
    const fs::path ini = dir / "IniFile/Quintara11.ini";
    s.segno = fs::exists(ini) && ReadFile(ini).find("Segno=1") != std::string::npos;
    return s;
}

// Inconsistencies of the folder as the restart left it, and of the program's count of its
// draws, "" when none.
std::string Incoerenze(const fs::path& dir) {
    std::string out = prova::CartellaIncoerente(dir);
    const std::size_t lotto = ReadFile(dir / "Archivi/Estrazioni.ind").size() / sizeof(RecordEstrazione);
    if (common::ctx().NumeroEstrazioni != static_cast<std::int32_t>(lotto))
        out += "the program counts " + std::to_string(common::ctx().NumeroEstrazioni) + " draws\n";
    return out;
}

// The child's stop: the named step at its n-th time, or a record of every step.
std::string passoArresto;
int volteArresto = 0;
int registroPassi = -1;
void FermaOAnnota(std::string_view passo) {
    if (registroPassi >= 0) {
        std::string riga = std::string(passo) + "\n";
        if (::write(registroPassi, riga.data(), riga.size()) < 0) ::_exit(6);
        return;
    }
    if (passo == passoArresto && --volteArresto == 0) ::raise(SIGKILL);
}

struct Percorso {
    const char* nome;
    // Runs the write in the started program; false when it did not succeed.
    std::function<bool(script::Runner&, const fs::path& dir)> scrivi;
};

bool Righe(script::Runner& runner, const std::string& righe) {
    std::istringstream in(righe);
    std::ostringstream out;
    const bool ok = runner.Run(in, out) == 0;
    return ok;
}

const Percorso percorsi[] = {
    {"inserimento",
     [](script::Runner&, const fs::path&) { return archive::MemorizzaEstrazione(0, Serie()[N], true).empty(); }},
    {"correzione",
     [](script::Runner&, const fs::path&) {
         RecordEstrazione r = Serie()[N - 1];
         for (int i = 0; i < 5; ++i) r.Ruote[0][i] = static_cast<std::uint8_t>(i + 1);
         return archive::MemorizzaEstrazione(N, r, false).empty();
     }},
    {"superenalotto",
     [](script::Runner&, const fs::path&) {
         return archive::MemorizzaEstrazioneSuper(0, SerieSuper(13).back(), true).empty();
     }},
    {"aggiornamento_da_file",
     [](script::Runner& runner, const fs::path& dir) {
         return Righe(runner, "open frmAggiornamenti\nanswer open " + (dir / "agg.bin").string() +
                                  "\nclick frmAggiornamenti.cmdApri\nclick frmAggiornamenti.cmdAggiorna\n");
     }},
    {"aggiornamento_internet",
     [](script::Runner& runner, const fs::path&) {
         return Righe(runner, "open frmAggiornaInternet\nclick frmAggiornaInternet.cmdScarica\n");
     }},
    {"esportazione",
     [](script::Runner&, const fs::path& dir) {
         return archive::EsportaArchivio(false, dir / "Archivi export/Estrazioni.bin").scritto;
     }},
    {"conversione",
     [](script::Runner& runner, const fs::path&) {
         return Righe(runner, "open frmConversioni\nclick frmConversioni.cmdControlla\n");
     }},
    {"ripristino",
     [](script::Runner& runner, const fs::path&) {
         return Righe(runner, "answer msgbox yes\nmenu frmMain.mnuStrumentiRipristinoImpostazioni\n");
     }},
    // The table file and the level file of a wheel's store change together.
    {"tabellone",
     [](script::Runner&, const fs::path& dir) {
         stats::FileTabellone f;
         return stats::PercorsiTabellone(dir / "Tabelle", 1, "", f) &&
                stats::AggiornaTabellone(f, common::ctx().Estrazioni.Tutti(), 1, 600) == stats::EsitoStore::Aggiornato;
     }},
    // 20,000 formulas over three files, over a smaller archive of the same formulas.
    {"formule",
     [](script::Runner&, const fs::path& dir) {
         std::vector<cyclometry::FormulaRicerca> formule;
         for (int i = 0; i < 20000; ++i)
             formule.push_back({" " + std::to_string(10 + i % 80) + " 30", " 42 " + std::to_string(1 + i % 90),
                                "gruppo " + std::to_string(i)});
         return cyclometry::ScriviFormule(dir, cyclometry::FormuleMultiruota, formule);
     }},
    // The first build of the ten wheels' shock-absorber table: about a megabyte at once.
    {"ammortizzatori",
     [](script::Runner&, const fs::path& dir) {
         namespace a = forecast::ammortizzatori;
         return a::EstendiTabella(a::PercorsoTabella(dir, false), common::ctx().Estrazioni.Tutti(),
                                  a::ParametriInsieme(false, 4100))
                    .Esito == a::EsitoTabella::Pronta;
     }},
    // The weighted method's parameters and ranking, which a stored play reads together.
    {"metodo_pesato",
     [](script::Runner& runner, const fs::path&) {
         return Righe(runner, "open frmKestrel\nclick frmKestrel.cmdCalcola\n");
     }},
};

int Intero(const char* variabile, int predefinito) {
    const char* v = std::getenv(variabile);
    return v && *v ? std::atoi(v) : predefinito;
}

class Interruzioni : public ::testing::TestWithParam<Percorso> {
protected:
    void SetUp() override {
        const fs::path m = modello.path();
        WriteFile(m / "Archivi/Estrazioni.ind", prova::Bytes(Prime(N)));
        WriteFile(m / "Archivi/anni.ind", prova::Bytes(prova::IndiceAnni(Prime(N))));
        WriteFile(m / "Archivi/SuperEnalotto.ind", prova::Bytes(SerieSuper(12)));
        WriteFile(m / "Backup/Estrazioni.ind", prova::Bytes(Serie()));
        WriteFile(m / "Backup/anni.ind", prova::Bytes(prova::IndiceAnni(Serie())));
        WriteFile(m / "Backup/SuperEnalotto.ind", prova::Bytes(SerieSuper(15)));
        // Update files start with the archive's last draw.
        WriteFile(m / "agg.bin", Da(N - 1, N + 6));
        WriteFile(m / "IniFile/Quintara11.ini", "[Options]\r\nFirstTime=1\r\nShow Tips at Startup=0\r\nVersione=110\r\n"
                                                "Url=" +
                                                    server.Base() + "\r\n[Prova]\r\nSegno=1\r\n");
        fs::create_directories(m / "Archivi export");
        // The old state of the writes that replace files: a smaller formula archive, a
        // weighted method's pair of an earlier run.
        WriteFile(m / "Formule/Formule1.ind", " 12 30\r\n");
        WriteFile(m / "Formule/Formule2.ind", " 42\r\n");
        WriteFile(m / "Formule/Formule3.ind", "vecchio\r\n");
        server.Servi("Downloads/Versione.txt", "\r\nVersione 110");
        server.Servi("AggiornamentoQnt.bin", Da(N - 1, N + 8));
    }

    void Ripristina() {
        fs::remove_all(cartella.path());
        fs::copy(modello.path(), cartella.path(), fs::copy_options::recursive);
    }

    struct Esito {
        int stato = -1;          // exit status, or -signal
        double millisecondi = 0; // the write alone, when it was let finish
    };

    // Forks the program on the folder and runs the write; the child stops at the step
    // named, or is killed ritardoUs after it starts writing, or records its steps.
    Esito Figlio(const std::string& passo, int volta, long ritardoUs, const fs::path& registro) {
        int pronto[2];
        if (::pipe(pronto) != 0) return {};
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(pronto[0]);
            static ui::HeadlessPlatform piattaforma;
            std::unique_ptr<script::Runner> runner;
            if (prova::AvviaSu(piattaforma, cartella.path(), runner) != 0) ::_exit(4);
            passoArresto = passo;
            volteArresto = volta;
            if (!registro.empty()) registroPassi = ::open(registro.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
            common::ImpostaPassoScrittura(FermaOAnnota);
            common::ImpostaPassoFile(FermaOAnnota);
            if (::write(pronto[1], "x", 1) != 1) ::_exit(7);
            bool ok = false;
            try {
                ok = GetParam().scrivi(*runner, cartella.path());
            } catch (...) {
                ::_exit(3);
            }
            if (::write(pronto[1], "y", 1) != 1) ::_exit(7);
            ::_exit(ok ? 0 : 5);
        }
        ::close(pronto[1]);
        Esito e;
        pollfd p{pronto[0], POLLIN, 0};
        char c;
        const bool partito = ::poll(&p, 1, 60000) == 1 && ::read(pronto[0], &c, 1) == 1;
        const auto inizio = std::chrono::steady_clock::now();
        if (partito && ritardoUs >= 0) {
            std::this_thread::sleep_for(std::chrono::microseconds(ritardoUs));
            ::kill(pid, SIGKILL);
        } else if (partito && ::poll(&p, 1, 60000) == 1 && ::read(pronto[0], &c, 1) == 1) {
            e.millisecondi =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inizio).count();
        }
        ::close(pronto[0]);
        int status = 0;
        for (int attesa = 0; ::waitpid(pid, &status, WNOHANG) == 0; ++attesa) {
            if (attesa == 60000) ::kill(pid, SIGKILL); // a hung child: the check below fails
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        e.stato = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
        return e;
    }

    // Restarts the program on the folder: the state it finds, after checking it is whole.
    Stato Riavvia(const std::string& caso) {
        ui::HeadlessPlatform piattaforma;
        std::unique_ptr<script::Runner> runner;
        EXPECT_EQ(prova::AvviaSu(piattaforma, cartella.path(), runner), 0) << caso;
        const std::string incoerenze = Incoerenze(cartella.path());
        EXPECT_EQ(incoerenze, "") << caso;
        if (!incoerenze.empty()) ++incoerenti;
        prova::Termina();
        return StatoDi(cartella.path());
    }

    testsupport::HttpServer server;
    testsupport::TempDir modello, cartella;
    int incoerenti = 0; // restarts that found the folder inconsistent
};

TEST_P(Interruzioni, AKillAnywhereLeavesTheOldOrTheNewStateWhole) {
    const Percorso& percorso = GetParam();
    const fs::path registro = cartella.path().parent_path() / (cartella.path().filename().string() + ".passi");

    // The whole write once: its steps, its new state, its length.
    Ripristina();
    const Stato vecchio = StatoDi(cartella.path());
    const Esito intero = Figlio("", 0, -1, registro);
    ASSERT_EQ(intero.stato, 0) << percorso.nome;
    const Stato nuovo = StatoDi(cartella.path());
    ASSERT_NE(nuovo, vecchio) << percorso.nome;
    EXPECT_EQ(Riavvia("whole"), nuovo);
    std::vector<std::pair<std::string, int>> passi;
    {
        std::map<std::string, int> volte;
        std::istringstream righe(ReadFile(registro));
        for (std::string r; std::getline(righe, r);) passi.emplace_back(r, ++volte[r]);
        fs::remove(registro);
    }
    // A file written alone has its temporary ready, then in place; several go through the journal.
    ASSERT_GE(passi.size(), 2u) << "the write reports its steps";

    int vecchi = 0, nuovi = 0, misti = 0, uccisi = 0;
    auto verifica = [&](const std::string& caso, const Esito& e) {
        if (e.stato == -SIGKILL) ++uccisi;
        const Stato dopo = Riavvia(caso);
        if (dopo == vecchio) ++vecchi;
        else if (dopo == nuovo) ++nuovi;
        else {
            ADD_FAILURE() << caso << ": neither the old nor the new state";
            ++misti;
        }
    };
    for (const auto& [passo, volta] : passi) {
        Ripristina();
        const std::string caso = std::string(percorso.nome) + " at " + passo + " #" + std::to_string(volta);
        const Esito e = Figlio(passo, volta, -1, {});
        EXPECT_EQ(e.stato, -SIGKILL) << caso;
        verifica(caso, e);
    }
    const unsigned seme = static_cast<unsigned>(Intero("AFFIDABILITA_SEME", 24));
    std::mt19937 caso(seme);
    const long finoA = static_cast<long>(intero.millisecondi * 1000) + 1;
    const int aCaso = Intero("AFFIDABILITA_UCCISIONI", 3);
    for (int i = 0; i < aCaso; ++i) {
        Ripristina();
        const long ritardo = std::uniform_int_distribution<long>(0, finoA)(caso);
        verifica(std::string(percorso.nome) + " after " + std::to_string(ritardo) + " us", Figlio("", 0, ritardo, {}));
    }
    std::cout << "[ kill -9 ] " << percorso.nome << ": " << uccisi << " kills (" << passi.size() << " at the steps, "
              << aCaso << " at random, seed " << seme << "): " << vecchi << " old, " << nuovi << " new, " << misti
              << " mixed states; " << incoerenti << " inconsistent folders\n";
}

INSTANTIATE_TEST_SUITE_P(Scritture, Interruzioni, ::testing::ValuesIn(percorsi),
                         [](const auto& p) { return std::string(p.param.nome); });

} // namespace

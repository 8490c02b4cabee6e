// The way back of a journalled change on a file system without hard links (vfat, some network and
// removable disks: a link fails with EPERM), killed at every call it makes: the Lotto update whose
// year index can't be put in place (its rename fails, and fails again), the reset whose last archive
// can't be, and the reset again where the time of the settings' copy can't be set either. After the
// restart every archive is old or new and whole, the settings on the same side as the archives,
// and nothing of the journal is left. Then the reset killed once its journal is confirmed and the
// program folder copied to another disk, times kept: the next start ends the reset whole.
#include "ArchiviProva.h"
#include "Avvio.h"

#include "common/ArchivioLotto.h"
#include "common/Context.h"
#include "common/FileAtomico.h"
#include "common/Giornale.h"
#include "script/Runner.h"
#include "ui/App.h"
#include "vb/vb.h"

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Op = common::OperazioneDisco;
using testsupport::ReadFile;
using testsupport::WriteFile;

// The archives and whether the settings the reset removes are still there.
std::string StatoArchivi(const fs::path& dir) {
    std::string s;
    for (const char* f : {"Archivi/Estrazioni.ind", "Archivi/anni.ind", "Archivi/SuperEnalotto.ind"})
        s += std::string(f) + "=" + std::to_string(std::hash<std::string>{}(ReadFile(dir / f))) + "\n";
    const fs::path ini = dir / "IniFile/Quintara11.ini";
    s += fs::exists(ini) && ReadFile(ini).find("Segno=1") != std::string::npos ? "impostazioni\n" : "reimpostate\n";
    return s;
}

// The child's faults and its kill: every disk call and every step of the write is an event; from
// the journal's confirmation on (that step the first) they are counted, and the one numbered
// uccidiRitorno is killed (0: none).
struct GuastiRitorno {
    std::string rinominaGuasta; // the file no rename can put in place
    bool dataGuasta = false;    // a copy's time can't be set
};
GuastiRitorno guastiRitorno;
bool confermatoRitorno = false;
int eventiRitorno = 0, uccidiRitorno = 0;
void EventoRitorno() {
    if (confermatoRitorno && ++eventiRitorno == uccidiRitorno) ::raise(SIGKILL);
}
void PassoRitorno(std::string_view passo) {
    confermatoRitorno = confermatoRitorno || passo == "giornale-confermato";
    EventoRitorno();
}
bool DiscoSenzaCollegamenti(Op op, const fs::path& file) {
    EventoRitorno();
    return op == Op::Collega || (op == Op::Rinomina && file.filename() == guastiRitorno.rinominaGuasta) ||
           (op == Op::Data && guastiRitorno.dataGuasta);
}

struct CasoRitorno {
    const char* nome;
    GuastiRitorno guasti;
    bool reset; // else the Lotto update
};

class ViaDelRitorno : public ::testing::Test {
protected:
    void SetUp() override {
        // An archive whose update opens a new year: the archive and its index change together.
        const auto serie = prova::ArchivioCasuale(700, "03/01/2019", 9);
        std::size_t n = 600;
        while (std::string(serie[n].Data + 4, 4) == std::string(serie[n - 1].Data + 4, 4)) ++n;
        const auto da = [&serie](std::size_t a, std::size_t b) {
            return std::vector(serie.begin() + static_cast<std::ptrdiff_t>(a),
                               serie.begin() + static_cast<std::ptrdiff_t>(b));
        };
        const fs::path m = modello.path();
        WriteFile(m / "Archivi/Estrazioni.ind", prova::Bytes(da(0, n)));
        WriteFile(m / "Archivi/anni.ind", prova::Bytes(prova::IndiceAnni(da(0, n))));
        WriteFile(m / "Archivi/SuperEnalotto.ind",
                  prova::Bytes(std::vector{prova::Super("01/02/2024", {1, 2, 3, 4, 5, 6}, 7, 8, 1)}));
        WriteFile(m / "agg.bin", prova::Bytes(da(n - 1, n + 3)));
        WriteFile(m / "Backup/Estrazioni.ind", prova::Bytes(da(0, n + 40)));
        WriteFile(m / "Backup/anni.ind", prova::Bytes(prova::IndiceAnni(da(0, n + 40))));
        WriteFile(m / "Backup/SuperEnalotto.ind",
                  prova::Bytes(std::vector{prova::Super("01/02/2024", {1, 2, 3, 4, 5, 6}, 7, 8, 1),
                                           prova::Super("03/02/2024", {11, 12, 13, 14, 15, 16}, 17, 18, 2)}));
        WriteFile(m / "IniFile/Quintara11.ini",
                  "[Options]\r\nFirstTime=1\r\nShow Tips at Startup=0\r\nVersione=110\r\n[Prova]\r\nSegno=1\r\n");
    }
    void Ripristina() {
        fs::remove_all(cartella.path());
        fs::copy(modello.path(), cartella.path(), fs::copy_options::recursive);
    }
    std::string Righe(bool reset) const {
        return reset ? "answer msgbox yes\nmenu frmMain.mnuStrumentiRipristinoImpostazioni\n"
                     : "open frmAggiornamenti\nanswer open " + (cartella / "agg.bin").string() +
                           "\nclick frmAggiornamenti.cmdApri\nclick frmAggiornamenti.cmdAggiorna\n";
    }
    // Runs the write in a child on the folder: its exit status (-signal when killed) and, when it
    // ran to its end, how many events followed the confirmation.
    std::pair<int, int> Figlio(const CasoRitorno& k, bool conGuasti, int uccisione) {
        int canale[2];
        if (::pipe(canale) != 0) return {-1, 0};
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(canale[0]);
            static ui::HeadlessPlatform piattaforma;
            std::unique_ptr<script::Runner> runner;
            if (prova::AvviaSu(piattaforma, cartella.path(), runner) != 0) ::_exit(4);
            guastiRitorno = k.guasti;
            confermatoRitorno = false;
            eventiRitorno = 0;
            uccidiRitorno = uccisione;
            common::ImpostaPassoScrittura(PassoRitorno);
            common::ImpostaPassoFile(PassoRitorno);
            if (conGuasti) common::ImpostaGuastoDisco(DiscoSenzaCollegamenti);
            std::istringstream in(Righe(k.reset));
            std::ostringstream out;
            runner->Run(in, out);
            if (::write(canale[1], &eventiRitorno, sizeof eventiRitorno) != sizeof eventiRitorno) ::_exit(7);
            ::_exit(0);
        }
        ::close(canale[1]);
        int contati = 0;
        if (::read(canale[0], &contati, sizeof contati) != sizeof contati) contati = -1;
        ::close(canale[0]);
        int status = 0;
        ::waitpid(pid, &status, 0);
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status), contati};
    }
    // The restart on the folder: whether the program started, then the state it found.
    std::string Riavvia(const fs::path& dir, const std::string& caso) {
        ui::HeadlessPlatform piattaforma;
        std::unique_ptr<script::Runner> runner;
        EXPECT_EQ(prova::AvviaSu(piattaforma, dir, runner), 0) << caso;
        prova::Termina();
        common::ImpostaNotaTemporanei({}, {});
        EXPECT_EQ(prova::CartellaIncoerente(dir), "") << caso;
        return StatoArchivi(dir);
    }

    testsupport::TempDir modello, cartella;
};

TEST_F(ViaDelRitorno, AKillAtAnyCallOfTheWayBackWithoutHardLinksLeavesEveryArchiveOldOrNew) {
    const CasoRitorno casi[] = {
        {"the Lotto update, the year index never renamed", {"anni.ind", false}, false},
        {"the reset, the SuperEnalotto archive never renamed", {"SuperEnalotto.ind", false}, true},
        {"the reset, and the settings' copy keeps no time", {"SuperEnalotto.ind", true}, true},
    };
    for (const CasoRitorno& k : casi) {
        Ripristina();
        const std::string vecchio = StatoArchivi(cartella.path());
        ASSERT_EQ(Figlio(k, false, 0).first, 0) << k.nome;
        const std::string nuovo = Riavvia(cartella.path(), k.nome);
        ASSERT_NE(nuovo, vecchio) << k.nome;
        // The whole write with its faults: the way back takes it back, and counts its calls.
        Ripristina();
        const auto [stato, dopoConferma] = Figlio(k, true, 0);
        ASSERT_EQ(stato, 0) << k.nome;
        ASSERT_GT(dopoConferma, 10) << k.nome;
        EXPECT_EQ(Riavvia(cartella.path(), k.nome), vecchio) << k.nome << ": taken back";
        int vecchi = 0, nuovi = 0;
        for (int i = 1; i <= dopoConferma; ++i) {
            const std::string caso = std::string(k.nome) + ", killed at call " + std::to_string(i);
            Ripristina();
            EXPECT_EQ(Figlio(k, true, i).first, -SIGKILL) << caso;
            const std::string dopo = Riavvia(cartella.path(), caso);
            vecchi += dopo == vecchio;
            nuovi += dopo == nuovo;
            EXPECT_TRUE(dopo == vecchio || dopo == nuovo) << caso << ": neither the old nor the new state\n" << dopo;
        }
        EXPECT_GT(nuovi, 0) << k.nome << ": a kill on the way back is completed at the restart";
        EXPECT_GT(vecchi, 0) << k.nome;
    }
}

// The reset killed right after its journal is confirmed, then the program folder copied whole,
// times kept (cp -a), to another file system: the next start there completes the archives and
// removes the old settings with them.
TEST_F(ViaDelRitorno, AResetCutShortEndsWholeOnTheCopyOfItsFolderOnAnotherDisk) {
    const fs::path altro = "/dev/shm";
    struct stat qui {
    }, la{};
    if (::stat(cartella.path().c_str(), &qui) != 0 || ::stat(altro.c_str(), &la) != 0 || qui.st_dev == la.st_dev)
        GTEST_SKIP() << "no other file system at " << altro;
    const CasoRitorno reset{"the reset", {}, true};
    Ripristina();
    ASSERT_EQ(Figlio(reset, false, 0).first, 0);
    const std::string nuovo = Riavvia(cartella.path(), "whole");
    Ripristina();
    // At the confirmation itself: nothing of the change is in place yet.
    ASSERT_EQ(Figlio(reset, false, 1).first, -SIGKILL);
    const fs::path copia = altro / ("quintara-" + std::to_string(::getpid()));
    fs::remove_all(copia);
    ASSERT_EQ(std::system(("cp -a '" + cartella.path().string() + "' '" + copia.string() + "'").c_str()), 0);
    EXPECT_EQ(Riavvia(copia, "copied to another disk"), nuovo);
    fs::remove_all(copia);
}

} // namespace

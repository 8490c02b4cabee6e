// Two programs on one folder. The first one's write of an archive is held between its reading of
// the archive and the rename that puts the new one in place, as on a slow disk: meanwhile the
// second one's typed draw and update are refused and say that another program is writing, and
// once the first is done the second's update lands after its draws. Nothing either stores is
// lost. An update checked before another program added its draws tells what it added itself.
// The first program is a fork of the test running the program without a screen, so that the
// two are really two processes; the second runs in the test.
#include "ArchiviProva.h"
#include "Avvio.h"

#include "archive/maintenance/Esportazione.h"
#include "common/Context.h"
#include "common/FileAtomico.h"
#include "common/Giornale.h"
#include "common/RapportoTesto.h"
#include "common/frmDati.h"
#include "support/AltroProgramma.h"
#include "ui/Constants.h"
#include "ui/Form.h"
#include "ui/ListView.h"
#include "vb/vb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <poll.h>
#include <set>
#include <sstream>
#include <utility>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

// Every lock the program takes goes through here (the test program is linked with --wrap=flock),
// so that a test can make its disk behave as a network disk does, which refuses an exclusive lock
// on a file opened only for reading, or have every lock interrupted by a signal, for ever.
namespace dueprogrammi {
enum class Blocchi { Locali, DiscoDiRete, SempreInterrotti };
Blocchi blocchi = Blocchi::Locali;
// Called before each lock is asked for, so that a test can stop a program there or have another
// program act in that instant.
void (*primaDelBlocco)(int fd, int operazione) = nullptr;
} // namespace dueprogrammi

extern "C" int __real_flock(int fd, int operazione);
extern "C" int __wrap_flock(int fd, int operazione) {
    using dueprogrammi::Blocchi;
    if (dueprogrammi::primaDelBlocco) dueprogrammi::primaDelBlocco(fd, operazione);
    if (dueprogrammi::blocchi == Blocchi::SempreInterrotti) {
        errno = EINTR;
        return -1;
    }
    if (dueprogrammi::blocchi == Blocchi::DiscoDiRete && (operazione & LOCK_EX) &&
        (::fcntl(fd, F_GETFL) & O_ACCMODE) == O_RDONLY) {
        errno = EBADF;
        return -1;
    }
    return __real_flock(fd, operazione);
}

// Named apart: the test files of this folder build as one unit.
namespace dueprogrammi {

namespace fs = std::filesystem;
using testsupport::ReadFile;
using testsupport::WriteFile;

constexpr int Conta = 20;

// Lotto draws from Tuesday 07/11/2023: the 20th is on 21/12/2023, the 25th opens 2024.
const std::vector<common::RecordEstrazione>& Lotto() {
    static const auto serie = prova::ArchivioCasuale(Conta + 18, "07/11/2023", 7);
    return serie;
}

const std::vector<common::RecordSuperEnalotto>& Super() {
    static const auto serie = [] {
        std::vector<common::RecordSuperEnalotto> out;
        const std::int32_t primo = vb::DateSerial(2024, 1, 2);
        for (int i = 0; i < Conta + 18; ++i)
            out.push_back(prova::Super(vb::FormatData(primo + 2 * i), {1 + i % 25, 30, 40, 50, 60, 70}, 80, 0, 1 + i));
        return out;
    }();
    return serie;
}

struct Gioco {
    const char* nome;
    const char* archivio;
    std::size_t lunghezza;
    const char* input;
    const char* aggiornamenti;
    const char* incolla; // a whole draw pasted into the input window
    std::string (*serie)(std::size_t primo, std::size_t fine);
    std::int32_t (*data)(const std::string& archivio, std::size_t record); // record from 0
};

template <class R>
std::string Tratto(const std::vector<R>& serie, std::size_t primo, std::size_t fine) {
    return prova::Bytes(std::vector<R>(serie.begin() + static_cast<std::ptrdiff_t>(primo),
                                       serie.begin() + static_cast<std::ptrdiff_t>(fine)));
}

template <class R>
std::int32_t DataRecord(const std::string& archivio, std::size_t record) {
    R r;
    std::memcpy(&r, archivio.data() + record * sizeof(R), sizeof(R));
    std::int32_t d = 0;
    common::DataRecord(r, d);
    return d;
}

std::string Cinquantacinque() {
    std::string t = "\"";
    for (int w = 0; w < 11; ++w)
        for (int p = 1; p <= 5; ++p) t += std::to_string(w * 5 + p) + " ";
    return t + "\"";
}

const Gioco lotto{"Lotto",
                  "Estrazioni.ind",
                  sizeof(common::RecordEstrazione),
                  "frmInputEstrazioni",
                  "frmAggiornamenti",
                  "",
                  [](std::size_t p, std::size_t f) { return Tratto(Lotto(), p, f); },
                  DataRecord<common::RecordEstrazione>};
const Gioco super{"SuperEnalotto",
                  "SuperEnalotto.ind",
                  sizeof(common::RecordSuperEnalotto),
                  "frmInputEstrazioniSuperEnalotto",
                  "frmAggiornamentiSuper",
                  "\"0102030405060708\"",
                  [](std::size_t p, std::size_t f) { return Tratto(Super(), p, f); },
                  DataRecord<common::RecordSuperEnalotto>};

// What a user does in either program.
std::string Digita(const Gioco& g) {
    const std::string f = g.input;
    return "open " + f + "\nclick " + f + ".cmdNuova\nset " + f + ".Text1 " +
           (*g.incolla ? std::string(g.incolla) : Cinquantacinque()) + "\nclick " + f + ".cmdInserisci\nclick " + f +
           ".cmdMemorizza\n";
}
std::string ApriAggiornamento(const Gioco& g, const fs::path& file) {
    const std::string f = g.aggiornamenti;
    return "open " + f + "\nanswer open " + file.string() + "\nclick " + f + ".cmdApri\n";
}
std::string Aggiorna(const Gioco& g) { return "click " + std::string(g.aggiornamenti) + ".cmdAggiorna\n"; }

std::string Esegui(script::Runner& runner, const std::string& righe) {
    std::istringstream in(righe);
    std::ostringstream out;
    runner.Run(in, out);
    return out.str();
}

// The folder both programs run on: Conta draws of each game, and the settings of a program
// started before, on the game given.
void Prepara(const fs::path& dir, const Gioco& g) {
    const std::vector<common::RecordEstrazione> prime(Lotto().begin(), Lotto().begin() + Conta);
    WriteFile(dir / "Archivi/Estrazioni.ind", prova::Bytes(prime));
    WriteFile(dir / "Archivi/anni.ind", prova::Bytes(prova::IndiceAnni(prime)));
    WriteFile(dir / "Archivi/SuperEnalotto.ind", super.serie(0, Conta));
    WriteFile(dir / "IniFile/Quintara11.ini", "[Options]\r\nFirstTime=1\r\nShow Tips at Startup=0\r\nVersione=110\r\n"
                                              "Gioco=" +
                                                  std::string(&g == &super ? "2" : "0") + "\r\n");
}

// The first program's stop: at the n-th time of the named step it says so on its pipe and waits
// for the word to go on.
std::string passoFermo;
int volteFermo = 0;
int detto = -1, atteso = -1;
fs::path fileFermo;

// The temporaries on disk beside the file.
std::vector<fs::path> Temporanei(const fs::path& file) {
    std::vector<fs::path> out;
    std::error_code ec;
    for (const auto& voce : fs::directory_iterator(file.parent_path(), ec))
        if (common::NomeTemporaneoDi(voce.path().filename().string(), file.filename().string()))
            out.push_back(voce.path());
    return out;
}

void Ferma(std::string_view passo) {
    if (passo != passoFermo || (!fileFermo.empty() && Temporanei(fileFermo).empty()) || --volteFermo != 0) return;
    char c = 'h';
    if (::write(detto, &c, 1) != 1 || ::read(atteso, &c, 1) != 1) ::_exit(7);
}

// The first program's platform: each message box it shows is a step "messaggio" too, as a user reading
// it leaves the program standing there.
class FermaAlMessaggio : public ui::HeadlessPlatform {
public:
    int MsgBox(const std::string& prompt, int style, const std::string& title) override {
        Ferma("messaggio");
        return ui::HeadlessPlatform::MsgBox(prompt, style, title);
    }
};

// The step before the program asks for the lock of a folder (the file named is the folder): where a
// write takes its hold, before anything of the write is done.
constexpr std::string_view BloccoCartella = "blocco-cartella";

// Whether the lock asked for is the hold of that folder.
bool PresaDi(int fd, int operazione, const fs::path& cartella) {
    struct stat aperto {}, suo {};
    return (operazione & LOCK_EX) && ::fstat(fd, &aperto) == 0 && ::stat(cartella.c_str(), &suo) == 0 &&
           aperto.st_dev == suo.st_dev && aperto.st_ino == suo.st_ino;
}

void FermaAlBlocco(int fd, int operazione) {
    if (!PresaDi(fd, operazione, fileFermo) || --volteFermo != 0) return;
    char c = 'h';
    if (::write(detto, &c, 1) != 1 || ::read(atteso, &c, 1) != 1) ::_exit(7);
}

// The first program: started on the folder, it runs its lines when told to, stopping at the step
// named (when given) until told to go on; with a file named, only that step met while a temporary
// of the file is on disk counts.
class Primo {
public:
    Primo(const fs::path& dir, std::string righe, std::string passo, int volta, fs::path file = {}) {
        int a[2], b[2];
        if (::pipe(a) != 0 || ::pipe(b) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(a[0]);
            ::close(b[1]);
            detto = a[1];
            atteso = b[0];
            static FermaAlMessaggio piattaforma;
            std::unique_ptr<script::Runner> runner;
            if (prova::AvviaSu(piattaforma, dir, runner) != 0) ::_exit(4);
            char c = 'r';
            if (::write(detto, &c, 1) != 1 || ::read(atteso, &c, 1) != 1) ::_exit(7);
            passoFermo = std::move(passo);
            volteFermo = volta;
            fileFermo = std::move(file);
            if (passoFermo == BloccoCartella) primaDelBlocco = FermaAlBlocco;
            common::ImpostaPassoFile(Ferma);
            common::ImpostaPassoScrittura(Ferma);
            const std::string out = Esegui(*runner, righe + "dump messages\n");
            WriteFile(dir / "primo.txt", out);
            common::ImpostaPassoFile(nullptr);
            common::ImpostaPassoScrittura(nullptr);
            prova::Termina();
            c = 'y';
            if (::write(detto, &c, 1) != 1) ::_exit(7);
            ::_exit(0);
        }
        ::close(a[1]);
        ::close(b[0]);
        da_ = a[0];
        a_ = b[1];
    }
    ~Primo() {
        ::close(a_);
        ::close(da_);
        Fine();
    }
    // The next word the first program says: 'r' started, 'h' held at its step, 'y' its lines run.
    char Dice() {
        pollfd p{da_, POLLIN, 0};
        char c = 0;
        if (::poll(&p, 1, 60000) != 1 || ::read(da_, &c, 1) != 1) return 0;
        return c;
    }
    void Uccidi() { ::kill(pid_, SIGKILL); }
    void Vai() {
        char c = 'g';
        EXPECT_EQ(::write(a_, &c, 1), 1);
    }
    // Its exit status, once it ended.
    int Fine() {
        if (pid_ <= 0) return -1;
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = 0;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }

private:
    pid_t pid_ = -1;
    int da_ = -1, a_ = -1;
};

std::string Archivio(const fs::path& dir, const Gioco& g) { return ReadFile(dir / "Archivi" / g.archivio); }

// An archive's draws by their dates, to be read when they differ.
std::vector<std::string> Date(const Gioco& g, const std::string& archivio) {
    std::vector<std::string> out;
    for (std::size_t r = 0; r < archivio.size() / g.lunghezza; ++r) out.push_back(vb::FormatData(g.data(archivio, r)));
    return out;
}
#define EXPECT_ARCHIVIO(g, a, b)                                                                                       \
    do {                                                                                                               \
        EXPECT_EQ(Date(g, a), Date(g, b));                                                                             \
        EXPECT_TRUE((a) == (b));                                                                                       \
    } while (0)

// The first program's write, and the step it is held at: the rename of a single archive has its
// temporary ready before it; a change of the archive and its year index is confirmed before its
// renames.
struct Trattenuta {
    const char* nome;
    const Gioco& gioco;
    bool aggiornamento; // else a typed draw
    const char* passo;
};

const Trattenuta trattenute[] = {
    {"a typed Lotto draw", lotto, false, "temporaneo-pronto"},
    {"a Lotto update into a new year", lotto, true, "giornale-confermato"},
    {"a typed SuperEnalotto draw", super, false, "temporaneo-pronto"},
    {"a SuperEnalotto update", super, true, "temporaneo-pronto"},
};

TEST(DueProgrammi, AWriteHeldByOneProgramIsNeitherUndoneNorUndoingTheOther) {
    for (const Trattenuta& t : trattenute) {
        SCOPED_TRACE(t.nome);
        const Gioco& g = t.gioco;
        testsupport::TempDir dir;
        Prepara(dir.path(), g);
        // The first one's update brings six draws past the archive's last; the second one's brings
        // twelve, from the same draw on.
        WriteFile(dir / "primo.bin", g.serie(Conta - 1, Conta + 6));
        WriteFile(dir / "secondo.bin", g.serie(Conta - 1, Conta + 12));
        const std::string righe = t.aggiornamento ? ApriAggiornamento(g, dir / "primo.bin") + Aggiorna(g) : Digita(g);
        Primo primo(dir.path(), righe, t.passo, 1);
        ASSERT_EQ(primo.Dice(), 'r');

        ui::HeadlessPlatform platform;
        std::unique_ptr<script::Runner> secondo;
        ASSERT_EQ(prova::AvviaSu(platform, dir.path(), secondo), 0);
        Esegui(*secondo, "dump messages\n");
        const std::string prima = Archivio(dir.path(), g);
        primo.Vai();
        ASSERT_EQ(primo.Dice(), 'h');
        bool temporaneo = false;
        for (const auto& voce : fs::directory_iterator(dir / "Archivi"))
            temporaneo =
                temporaneo || voce.path().filename().string().starts_with("." + std::string(g.archivio) + ".tmp-");
        ASSERT_TRUE(temporaneo) << "held in the archive's write";

        const std::string occupata = "Un altro programma sta scrivendo nella cartella " + (dir / "Archivi").string();
        const std::string digitata =
            Esegui(*secondo, Digita(g) + "dump messages\nanswer msgbox no\nclose " + g.input + "\n");
        EXPECT_NE(digitata.find(occupata), std::string::npos) << digitata;
        EXPECT_NE(digitata.find("l'estrazione non è stata memorizzata"), std::string::npos) << digitata;
        const std::string aggiornata = Esegui(*secondo, ApriAggiornamento(g, dir / "secondo.bin") + Aggiorna(g) +
                                                            "dump messages\necho retry:\ndump " + g.aggiornamenti +
                                                            ".cmdAggiorna enabled\n");
        EXPECT_NE(aggiornata.find(occupata), std::string::npos) << aggiornata;
        EXPECT_EQ(aggiornata.find("effettuato ("), std::string::npos) << aggiornata;
        // The file stays chosen: "Riprovare quando avrà finito" is one more press of Aggiorna.
        EXPECT_NE(aggiornata.find("retry:\nTrue"), std::string::npos) << aggiornata;
        EXPECT_ARCHIVIO(g, Archivio(dir.path(), g), prima);

        primo.Vai();
        EXPECT_EQ(primo.Dice(), 'y');
        EXPECT_EQ(primo.Fine(), 0);
        const std::string delPrimo = Archivio(dir.path(), g);
        ASSERT_GT(delPrimo.size(), prima.size()) << "the first program's write is in place";
        EXPECT_ARCHIVIO(g, delPrimo.substr(0, prima.size()), prima);

        // Tried again once the first is done, without opening the file again: the draws past the
        // first one's last, every one once.
        const std::string dopo = Esegui(*secondo, Aggiorna(g) + "dump messages\n");
        prova::Termina();
        const std::string fine = Archivio(dir.path(), g);
        std::string attesa = delPrimo;
        const std::int32_t ultima = g.data(delPrimo, delPrimo.size() / g.lunghezza - 1);
        std::size_t aggiunte = 0;
        const std::string file = g.serie(Conta - 1, Conta + 12);
        for (std::size_t r = 0; r < file.size() / g.lunghezza; ++r)
            if (g.data(file, r) > ultima) {
                attesa += file.substr(r * g.lunghezza, g.lunghezza);
                ++aggiunte;
            }
        EXPECT_ARCHIVIO(g, fine, attesa);
        EXPECT_NE(dopo.find("effettuato (" + std::to_string(aggiunte) + " estrazioni aggiunte)"), std::string::npos)
            << dopo;
        EXPECT_EQ(prova::CartellaIncoerente(dir.path()), "");
    }
}

// What the first program's lines printed, once they ran.
std::string DettoDalPrimo(const fs::path& dir) { return ReadFile(dir / "primo.txt"); }

// The folder made ready for a first program that updates the Lotto archive into a new year from a
// file of six new draws: its lines.
std::string AggiornamentoInUnNuovoAnno(const fs::path& dir) {
    Prepara(dir, lotto);
    WriteFile(dir / "primo.bin", lotto.serie(Conta - 1, Conta + 6));
    return ApriAggiornamento(lotto, dir / "primo.bin") + Aggiorna(lotto);
}

// The second program started while the first one's change of the archive and its year index is
// under way leaves that change alone, its journal and its temporaries: the first one then makes it
// whole and says so.
TEST(DueProgrammi, AProgramStartedWhileAnotherWritesLeavesThatWriteAlone) {
    testsupport::TempDir dir;
    Primo primo(dir.path(), AggiornamentoInUnNuovoAnno(dir.path()), "temporaneo-scritto", 1);
    ASSERT_EQ(primo.Dice(), 'r');
    primo.Vai();
    ASSERT_EQ(primo.Dice(), 'h');
    ui::HeadlessPlatform platform;
    std::unique_ptr<script::Runner> secondo;
    ASSERT_EQ(prova::AvviaSu(platform, dir.path(), secondo), 0);
    const std::string avvio = Esegui(*secondo, "dump messages\n");
    primo.Vai();
    EXPECT_EQ(primo.Dice(), 'y');
    EXPECT_EQ(primo.Fine(), 0);
    prova::Termina();
    EXPECT_EQ(avvio, "");
    const std::string fatto = DettoDalPrimo(dir.path());
    EXPECT_NE(fatto.find("effettuato (6 estrazioni aggiunte)"), std::string::npos) << fatto;
    EXPECT_ARCHIVIO(lotto, Archivio(dir.path(), lotto), lotto.serie(0, Conta + 6));
    EXPECT_EQ(prova::CartellaIncoerente(dir.path()), "");
}

// The first program killed while its change of the archive and its year index is confirmed: its
// hold goes with it, and the second one's typed draw, held from before its reading, first makes that
// change whole and then reads it. Its draw, dated before the first one's last, is refused and told,
// and none of the first one's draws is lost.
TEST(DueProgrammi, AProgramKilledInItsWriteHoldsNothingAndItsChangeIsMadeWhole) {
    testsupport::TempDir dir;
    Primo primo(dir.path(), AggiornamentoInUnNuovoAnno(dir.path()), "giornale-confermato", 1);
    ASSERT_EQ(primo.Dice(), 'r');
    ui::HeadlessPlatform platform;
    std::unique_ptr<script::Runner> secondo;
    ASSERT_EQ(prova::AvviaSu(platform, dir.path(), secondo), 0);
    primo.Vai();
    ASSERT_EQ(primo.Dice(), 'h');
    primo.Uccidi();
    EXPECT_EQ(primo.Fine(), -SIGKILL);

    const std::string out =
        Esegui(*secondo, Digita(lotto) + "dump messages\nanswer msgbox no\nclose " + lotto.input + "\n");
    prova::Termina();
    const std::string ultima = vb::FormatData(prova::Data(Lotto()[Conta + 5]));
    EXPECT_NE(out.find("La data dell'estrazione deve essere successiva a quella dell'ultima estrazione in archivio (" +
                       ultima + ")"),
              std::string::npos)
        << out;
    EXPECT_ARCHIVIO(lotto, Archivio(dir.path(), lotto), lotto.serie(0, Conta + 6));
    EXPECT_EQ(prova::CartellaIncoerente(dir.path()), "");
}

// The second program checked its update file before the first one added some of its draws, or
// all of them: its update adds the rest, and tells how many it added.
TEST(DueProgrammi, AnUpdateTellsTheDrawsItAddedNotThoseAnotherProgramAdded) {
    struct Caso {
        std::size_t delPrimo; // the draws past the archive's last that the first program adds
        const char* detto;
    };
    const Caso casi[] = {
        {15, "(0 estrazioni aggiunte)"}, {14, "(1 estrazione aggiunta)"}, {10, "(5 estrazioni aggiunte)"}};
    for (const Gioco* g : {&lotto, &super})
        for (const Caso& c : casi) {
            SCOPED_TRACE(std::string(g->nome) + ", " + std::to_string(c.delPrimo) + " added by the first");
            testsupport::TempDir dir;
            Prepara(dir.path(), *g);
            WriteFile(dir / "primo.bin", g->serie(Conta - 1, Conta + c.delPrimo));
            WriteFile(dir / "secondo.bin", g->serie(Conta - 1, Conta + 15));

            ui::HeadlessPlatform platform;
            std::unique_ptr<script::Runner> secondo;
            ASSERT_EQ(prova::AvviaSu(platform, dir.path(), secondo), 0);
            const std::string aperto = Esegui(*secondo, ApriAggiornamento(*g, dir / "secondo.bin") + "dump " +
                                                            g->aggiornamenti + ".cmdAggiorna enabled\ndump messages\n");
            EXPECT_TRUE(aperto.starts_with("True\n")) << aperto;
            {
                Primo primo(dir.path(), ApriAggiornamento(*g, dir / "primo.bin") + Aggiorna(*g), "", 0);
                ASSERT_EQ(primo.Dice(), 'r');
                primo.Vai();
                EXPECT_EQ(primo.Dice(), 'y');
                EXPECT_EQ(primo.Fine(), 0);
            }
            const std::string out = Esegui(*secondo, Aggiorna(*g) + "dump messages\n");
            prova::Termina();
            EXPECT_NE(out.find(c.detto), std::string::npos) << out;
            EXPECT_ARCHIVIO(*g, Archivio(dir.path(), *g), g->serie(0, Conta + 15));
        }
}

// A SuperEnalotto bet added in its window, which saves the list as it closes: to its own file, or
// to a new file named in the save dialog.
const std::string giocata = "set frmGiocateSuper.txtEstratto(1) 1\nset frmGiocateSuper.txtEstratto(2) 2\n"
                            "set frmGiocateSuper.txtEstratto(3) 3\nset frmGiocateSuper.txtEstratto(4) 4\n"
                            "set frmGiocateSuper.txtEstratto(5) 5\nset frmGiocateSuper.txtEstratto(6) 6\n"
                            "click frmGiocateSuper.cmdAggiungi\n";
constexpr std::uintmax_t UnaGiocata = 22;
std::string SalvaGiocata() { return "open frmGiocateSuper\n" + giocata + "close frmGiocateSuper\n"; }
std::string SalvaGiocataCome(const fs::path& file) {
    return "open frmGiocateSuper\nclick frmGiocateSuper.cmdNuovo\n" + giocata + "answer msgbox yes\nanswer save " +
           file.string() + "\nclose frmGiocateSuper\n";
}

std::string Nota(const fs::path& dir) {
    const fs::path nota = dir / common::NomeNotaTemporanei;
    return fs::exists(nota) ? ReadFile(nota) : "";
}

// A program started while another one has the temporary of a bet file on disk, about to be
// renamed over the file, in the bets folder the start sweeps or outside it (noted): the start
// leaves it, and its note; the other program's save then lands, and nothing is left behind.
TEST(DueProgrammi, AStartLeavesTheTemporaryAnotherProgramIsSaving) {
    for (const auto& [fuori, disco] : {std::pair{false, Blocchi::Locali}, std::pair{true, Blocchi::Locali},
                                       std::pair{false, Blocchi::DiscoDiRete}}) {
        SCOPED_TRACE(fuori ? "a bet file saved outside the program's folders" : "the bets folder's own file");
        SCOPED_TRACE(disco == Blocchi::DiscoDiRete ? "on a network disk" : "on a local disk");
        testsupport::TempDir dir, utente;
        Prepara(dir.path(), super);
        const fs::path file = fuori ? fs::weakly_canonical(utente.path()) / "Mie.gis" : dir / "Giocate/Default.gis";
        Primo primo(dir.path(), fuori ? SalvaGiocataCome(file) : SalvaGiocata(), "temporaneo-pronto", 1, file);
        ASSERT_EQ(primo.Dice(), 'r');
        primo.Vai();
        ASSERT_EQ(primo.Dice(), 'h');
        const std::vector<fs::path> temporanei = Temporanei(file);
        ASSERT_EQ(temporanei.size(), 1u);
        const std::string voce = std::to_string(temporanei[0].string().size()) + ":" + temporanei[0].string() + "\n";
        if (fuori) {
            ASSERT_NE(Nota(dir.path()).find(voce), std::string::npos) << Nota(dir.path());
        }

        blocchi = disco;
        EXPECT_EQ(prova::MessaggiDellAvvio(dir.path()), "");
        blocchi = Blocchi::Locali;
        EXPECT_EQ(Temporanei(file), temporanei) << "the start left the temporary being written";
        if (fuori) {
            EXPECT_NE(Nota(dir.path()).find(voce), std::string::npos) << "and its note: " << Nota(dir.path());
        }

        primo.Vai();
        EXPECT_EQ(primo.Dice(), 'y');
        EXPECT_EQ(primo.Fine(), 0);
        const std::string fatto = DettoDalPrimo(dir.path());
        EXPECT_EQ(fatto.find("Impossibile salvare"), std::string::npos) << fatto;
        ASSERT_TRUE(fs::exists(file)) << fatto;
        EXPECT_EQ(fs::file_size(file), UnaGiocata);
        EXPECT_EQ(Temporanei(file), std::vector<fs::path>{});
        EXPECT_EQ(Nota(dir.path()), "");
        EXPECT_EQ(prova::CartellaIncoerente(dir.path()), "");
    }
}

// A program killed while the temporary of a bet file it saves outside the program's folders is
// noted, after another program running on the same folder noted and took off a temporary of its
// own: the next start still finds the dead one's temporary noted, and removes it. Each saves in a
// folder of its own, as the first one's save holds its folder until its rename.
TEST(DueProgrammi, AKilledProgramsNotedTemporaryOutlivesAnotherProgramsNote) {
    testsupport::TempDir dir, utente, altro;
    Prepara(dir.path(), super);
    const fs::path fuori = fs::weakly_canonical(utente.path()), altrove = fs::weakly_canonical(altro.path());
    const fs::path delPrimo = fuori / "Prima.gis", delSecondo = altrove / "Seconda.gis";
    Primo primo(dir.path(), SalvaGiocataCome(delPrimo), "temporaneo-pronto", 1, delPrimo);
    ASSERT_EQ(primo.Dice(), 'r');
    ui::HeadlessPlatform platform;
    std::unique_ptr<script::Runner> secondo;
    ASSERT_EQ(prova::AvviaSu(platform, dir.path(), secondo), 0);
    primo.Vai();
    ASSERT_EQ(primo.Dice(), 'h');
    ASSERT_EQ(Temporanei(delPrimo).size(), 1u);

    const std::string salvato = Esegui(*secondo, SalvaGiocataCome(delSecondo) + "dump messages\n");
    EXPECT_EQ(salvato.find("Impossibile salvare"), std::string::npos) << salvato;
    ASSERT_TRUE(fs::exists(delSecondo)) << salvato;
    EXPECT_EQ(fs::file_size(delSecondo), UnaGiocata);
    primo.Uccidi();
    EXPECT_EQ(primo.Fine(), -SIGKILL);
    prova::Termina();
    ASSERT_EQ(Temporanei(delPrimo).size(), 1u) << "the kill left the temporary";

    EXPECT_EQ(prova::MessaggiDellAvvio(dir.path()), "");
    std::set<std::string> nomi;
    for (const fs::path& cartella : {fuori, altrove})
        for (const auto& voce : fs::directory_iterator(cartella)) nomi.insert(voce.path().filename().string());
    EXPECT_EQ(nomi, (std::set<std::string>{"Seconda.gis"}));
    EXPECT_EQ(Nota(dir.path()), "");
}

// A lock interrupted again and again is given up as a lock held by another program is, once the
// wait is over: the start (whose folders and leftover temporary it cannot lock) ends, leaving the
// temporary it could not tell from one being written. Run apart, so that a start that never ends is
// seen to.
TEST(DueProgrammi, AStartWhoseLocksAreAlwaysInterruptedEndsItsWait) {
    testsupport::TempDir dir;
    Prepara(dir.path(), lotto);
    const fs::path rimasto = dir / "Giocate/.Default.gio.tmp-a1B2c3";
    WriteFile(rimasto, "mezza");
    const pid_t pid = ::fork();
    if (pid == 0) {
        blocchi = Blocchi::SempreInterrotti;
        ui::HeadlessPlatform platform;
        std::unique_ptr<script::Runner> runner;
        const int avvio = prova::AvviaSu(platform, dir.path(), runner);
        blocchi = Blocchi::Locali;
        prova::Termina();
        ::_exit(avvio == 0 ? 0 : 4);
    }
    ASSERT_GT(pid, 0);
    int status = 0;
    const auto fine = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (::waitpid(pid, &status, WNOHANG) == 0 && std::chrono::steady_clock::now() < fine)
        ::usleep(20000);
    if (::waitpid(pid, &status, WNOHANG) == 0) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        FAIL() << "the start never ended its wait";
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(ReadFile(rimasto), "mezza") << "a temporary whose lock could not be tried is let be";
}

// The platform's mouse pointer as the program sets it, every change in order.
class PuntatoreRegistrato : public ui::HeadlessPlatform {
public:
    void SetScreenMousePointer(int pointer) override {
        cambi.push_back(pointer);
        ui::HeadlessPlatform::SetScreenMousePointer(pointer);
    }
    int Clessidre() const { return static_cast<int>(std::count(cambi.begin(), cambi.end(), ui::vbHourglass)); }
    std::string Cambi() const {
        std::string t;
        for (int c : cambi) t += std::to_string(c) + " ";
        return t;
    }
    std::vector<int> cambi;
};

// The first program's reset holds the program folder, Archivi and IniFile until its change is made.
// A program started meanwhile waits for the three together, once, with the hourglass for pointer,
// and starts leaving them to the reset; its typed draw then waits with the hourglass again, and is
// refused. The pointer is the arrow again after each wait.
TEST(DueProgrammi, AStartDuringAnotherProgramsResetWaitsOnceWithTheHourglass) {
    testsupport::TempDir dir;
    Prepara(dir.path(), lotto);
    fs::create_directories(dir / "Backup");
    for (const char* archivio : {"Estrazioni.ind", "anni.ind", "SuperEnalotto.ind"})
        fs::copy_file(dir / "Archivi" / archivio, dir / "Backup" / archivio);
    Primo primo(dir.path(), "answer msgbox yes\nmenu frmMain.mnuStrumentiRipristinoImpostazioni\n",
                "temporaneo-scritto", 1);
    ASSERT_EQ(primo.Dice(), 'r');
    primo.Vai();
    ASSERT_EQ(primo.Dice(), 'h');
    ASSERT_TRUE(fs::exists(dir / common::NomeGiornale)) << "held inside the reset";

    PuntatoreRegistrato platform;
    std::unique_ptr<script::Runner> secondo;
    const auto inizio = std::chrono::steady_clock::now();
    ASSERT_EQ(prova::AvviaSu(platform, dir.path(), secondo), 0);
    const auto avvio = std::chrono::steady_clock::now() - inizio;
    EXPECT_EQ(platform.Clessidre(), 1) << platform.Cambi();
    ASSERT_FALSE(platform.cambi.empty());
    EXPECT_EQ(platform.cambi.back(), ui::vbDefault) << platform.Cambi();
    // One wait of the three folders, not one for each (and the program folder's again for the note).
    EXPECT_LT(avvio, 2 * common::AttesaEsclusione);
    EXPECT_TRUE(fs::exists(dir / common::NomeGiornale)) << "the reset's journal is the reset's";

    platform.cambi.clear();
    const std::string digitata = Esegui(*secondo, Digita(lotto) + "dump messages\nanswer msgbox no\nclose " +
                                                      std::string(lotto.input) + "\n");
    EXPECT_NE(digitata.find("Un altro programma sta scrivendo nella cartella " + (dir / "Archivi").string()),
              std::string::npos)
        << digitata;
    EXPECT_GE(platform.Clessidre(), 1) << platform.Cambi();
    ASSERT_FALSE(platform.cambi.empty());
    EXPECT_EQ(platform.cambi.back(), ui::vbDefault) << platform.Cambi();

    primo.Vai();
    EXPECT_EQ(primo.Dice(), 'y');
    EXPECT_EQ(primo.Fine(), 0);
    prova::Termina();
    EXPECT_EQ(prova::CartellaIncoerente(dir.path()), "");
}

// --- Lists saved back by two programs -----------------------------------------------------------

// The first program, started before the second, runs its lines to their end while the second waits:
// what they printed.
std::string Finisci(Primo& primo, const fs::path& dir) {
    primo.Vai();
    if (primo.Dice() != 'y' || primo.Fine() != 0) return "not ended";
    return DettoDalPrimo(dir);
}

constexpr const char* Cambiato = "è stato modificato da un altro programma";

// A bet window of each game, with the list file it opens and the bytes a bet takes there.
struct ElencoGiocate {
    const char* gioco;
    const char* finestra;
    const char* file;
    std::size_t record;
};
const ElencoGiocate elenchi[] = {
    {"Lotto", "frmGiocate", "Giocate/Default.gio", 118},
    {"10eLotto", "frmGiocate10eLotto", "Giocate/Default.gi1", 15},
    {"SuperEnalotto", "frmGiocateSuper", "Giocate/Default.gis", UnaGiocata},
};

// A bet from number n on: three numbers (six in a SuperEnalotto panel), with a stake where the game asks one.
std::string Giocata(const ElencoGiocate& e, int n) {
    const std::string f = e.finestra;
    std::string righe;
    const int quanti = f == "frmGiocateSuper" ? 6 : 3;
    for (int i = 1; i <= quanti; ++i)
        righe += "set " + f + ".txtEstratto(" + std::to_string(i) + ") " + std::to_string(n + i - 1) + "\n";
    if (f == "frmGiocate") righe += "set frmGiocate.chkRuota(1) 1\nset frmGiocate.txtImporto(2) 1\n";
    if (f == "frmGiocate10eLotto") righe += "set frmGiocate10eLotto.optImporto(2) 1\n";
    return righe + "click " + f + ".cmdAggiungi\n";
}

// Two programs have one bet list open; the first adds a bet and saves it. The second one's save of
// the list it read before is refused and told, the file keeps the first one's bet, and the second
// one's bet, kept in its window, is saved under another name.
TEST(DueProgrammi, ABetListSavedByAnotherProgramIsNotUndoneByASave) {
    for (const ElencoGiocate& e : elenchi) {
        SCOPED_TRACE(e.finestra);
        const std::string f = e.finestra;
        testsupport::TempDir dir;
        Prepara(dir.path(), lotto);
        const std::string apri = "game " + std::string(e.gioco) + "\nopen " + f + "\n";
        Primo delPrimo(dir.path(), apri + Giocata(e, 11) + "click " + f + ".cmdSalva\nclose " + f + "\n", "", 0);
        ASSERT_EQ(delPrimo.Dice(), 'r');
        ui::HeadlessPlatform platform;
        std::unique_ptr<script::Runner> secondo;
        ASSERT_EQ(prova::AvviaSu(platform, dir.path(), secondo), 0);
        Esegui(*secondo, apri + "dump messages\n");

        const std::string primo = Finisci(delPrimo, dir.path());
        EXPECT_EQ(primo.find("Impossibile"), std::string::npos) << primo;
        const fs::path file = dir / e.file;
        ASSERT_TRUE(fs::exists(file)) << primo;
        const std::string scritto = ReadFile(file);
        EXPECT_EQ(scritto.size(), e.record);

        const std::string salvato = Esegui(*secondo, Giocata(e, 44) + "click " + f + ".cmdSalva\ndump messages\n");
        EXPECT_NE(salvato.find("Impossibile salvare il file " + file.string()), std::string::npos) << salvato;
        EXPECT_NE(salvato.find(Cambiato), std::string::npos) << salvato;
        EXPECT_TRUE(ReadFile(file) == scritto) << "the first program's bet is kept";

        const fs::path altro = dir / "Giocate" / ("Secondo" + fs::path(e.file).extension().string());
        const std::string altrove = Esegui(*secondo, "answer save " + altro.string() + "\nclick " + f +
                                                         ".cmdSalva\ndump messages\nclose " + f + "\ndump messages\n");
        prova::Termina();
        EXPECT_EQ(altrove.find("Impossibile"), std::string::npos) << altrove;
        EXPECT_NE(altrove.find("ShowSave"), std::string::npos) << "the list has no file any more: " << altrove;
        ASSERT_TRUE(fs::exists(altro)) << altrove;
        EXPECT_EQ(fs::file_size(altro), e.record) << "the second program's bet, under its new name";
        EXPECT_TRUE(ReadFile(altro) != scritto);
        EXPECT_TRUE(ReadFile(file) == scritto);
        EXPECT_EQ(prova::CartellaIncoerente(dir.path()), "");
    }
}

// A folder whose bet list of the game holds one bet, saved by a program that ended since.
void PreparaElenco(const fs::path& dir, const ElencoGiocate& e) {
    Prepara(dir, lotto);
    ui::HeadlessPlatform platform;
    std::unique_ptr<script::Runner> runner;
    ASSERT_EQ(prova::AvviaSu(platform, dir, runner), 0);
    const std::string f = e.finestra;
    Esegui(*runner, "game " + std::string(e.gioco) + "\nopen " + f + "\n" + Giocata(e, 1) + "click " + f +
                        ".cmdSalva\nclose " + f + "\n");
    prova::Termina();
    ASSERT_EQ(fs::file_size(dir / e.file), e.record);
}

// A user who, asked a question, takes the time another program needs to run its lines to their end.
class RispostaLenta : public ui::HeadlessPlatform {
public:
    int MsgBox(const std::string& prompt, int style, const std::string& title) override {
        if (mentre && prompt.find(domanda) != std::string::npos) std::exchange(mentre, nullptr)();
        return ui::HeadlessPlatform::MsgBox(prompt, style, title);
    }
    std::string domanda;
    std::function<void()> mentre;
};

// The other program's change of the list, against the one this program makes from what it saw: the
// other holds Giocate at the rename of its save (this one's change waits for it, then gives up), or
// saves while this one's user is asked (this one's change finds the file changed since).
struct Incrocio {
    const char* nome;
    bool trattenuto;
    const char* detto;
};
const Incrocio incroci[] = {
    {"the first held at its rename", true, "Un altro programma sta scrivendo nella cartella"},
    {"the first saving while the second asks", false, Cambiato},
};

// A new list saved under the name of the list another program saves ("Sovrascrivi ?" confirmed): the
// save is refused and told, the file keeps the other's bets, and the bet stays in the window, to be
// saved under another name.
TEST(DueProgrammi, ANewListSavedOverAListAnotherProgramSavesIsRefused) {
    for (const ElencoGiocate& e : elenchi)
        for (const Incrocio& c : incroci) {
            SCOPED_TRACE(e.finestra);
            SCOPED_TRACE(c.nome);
            const std::string f = e.finestra;
            testsupport::TempDir dir;
            PreparaElenco(dir.path(), e);
            const fs::path file = dir / e.file;
            const std::string apri = "game " + std::string(e.gioco) + "\nopen " + f + "\n";
            Primo delPrimo(dir.path(), apri + Giocata(e, 11) + "click " + f + ".cmdSalva\nclose " + f + "\n",
                           c.trattenuto ? "temporaneo-pronto" : "", 1, c.trattenuto ? file : fs::path());
            ASSERT_EQ(delPrimo.Dice(), 'r');
            if (c.trattenuto) {
                delPrimo.Vai();
                ASSERT_EQ(delPrimo.Dice(), 'h');
            }
            RispostaLenta platform;
            std::unique_ptr<script::Runner> secondo;
            ASSERT_EQ(prova::AvviaSu(platform, dir.path(), secondo), 0);
            std::string primo;
            platform.domanda = "Sovrascrivi ?";
            if (!c.trattenuto) platform.mentre = [&] { primo = Finisci(delPrimo, dir.path()); };
            const std::string salvato =
                Esegui(*secondo, apri + "click " + f + ".cmdNuovo\n" + Giocata(e, 44) + "answer save " + file.string() +
                                     "\nanswer msgbox yes\nclick " + f + ".cmdSalva\ndump messages\n");
            if (c.trattenuto) primo = Finisci(delPrimo, dir.path());
            EXPECT_EQ(primo.find("Impossibile"), std::string::npos) << primo;
            EXPECT_NE(salvato.find("Sovrascrivi ?"), std::string::npos) << salvato;
            EXPECT_NE(salvato.find("Impossibile salvare il file " + file.string()), std::string::npos) << salvato;
            EXPECT_NE(salvato.find(c.detto), std::string::npos) << salvato;
            EXPECT_EQ(fs::file_size(file), 2 * e.record) << "the first program's two bets";

            const fs::path altro = dir / "Giocate" / ("Secondo" + fs::path(e.file).extension().string());
            const std::string altrove = Esegui(*secondo, "answer save " + altro.string() + "\nclick " + f +
                                                             ".cmdSalva\nclose " + f + "\ndump messages\n");
            prova::Termina();
            EXPECT_EQ(altrove.find("Impossibile"), std::string::npos) << altrove;
            ASSERT_TRUE(fs::exists(altro)) << altrove;
            EXPECT_EQ(fs::file_size(altro), e.record) << "the second program's bet, under its new name";
            EXPECT_EQ(fs::file_size(file), 2 * e.record);
            EXPECT_EQ(prova::CartellaIncoerente(dir.path()), "");
        }
}

// Another program making the file empty where nothing is, as a window that opens a file makes it: a
// real second process, ended when the file is there.
bool FattoVuotoDaUnAltro(const fs::path& file) {
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(common::CreaFileVuotoSeManca(file) ? 0 : 1);
    int status = 0;
    return pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The folder in which the next lock asked for is to find an empty file made by another program, and
// whether it was made.
fs::path cartellaDelVuoto, fileVuoto;
bool vuotoFatto = false;
void FaiVuotoPrimaDelBlocco(int fd, int operazione) {
    if (!PresaDi(fd, operazione, cartellaDelVuoto)) return;
    primaDelBlocco = nullptr;
    vuotoFatto = FattoVuotoDaUnAltro(fileVuoto);
}

// A system's bets saved in the archive under a new name, where another program made an empty file after
// the save dialog and before the save holds the folder: an empty file holds nobody's bets, so the save
// goes in, as a list's save does.
TEST(DueProgrammi, ASystemSavedUnderANewNameWhereAnEmptyFileAppearedIsSaved) {
    testsupport::TempDir dir;
    Prepara(dir.path(), lotto);
    WriteFile(dir / "Datiutente/Ritardi.dat", "BA NA \r\n29/12/2008\r\n45\r\n3\r\n77\r\n12\r\n60\r\n81\r\n9\r\n"
                                              "33\r\n21\r\n5\r\n70\r\n66\r\n");
    fs::create_directories(dir / "Giocate");
    const fs::path file = dir / "Giocate/Sistema.gio";
    ui::HeadlessPlatform platform;
    std::unique_ptr<script::Runner> runner;
    ASSERT_EQ(prova::AvviaSu(platform, dir.path(), runner), 0);
    Esegui(*runner, "open frmSistemi\nset frmSistemi.optNumeri(2) 1\nset frmSistemi.cboNumeroNumeri(2) 10\n"
                    "click frmSistemi.cmdInserisci(2)\nset frmSistemi.cboSviluppo Quartine\n"
                    "set frmSistemi.cboGaranzia Terno\nclick frmSistemi.cmdCalcola\nclick frmSistemi.cmdSalva\n"
                    "set frmSistemi.chkRuota(1) 1\nset frmSistemi.txtImporto(2) 1\ndump messages\n");
    cartellaDelVuoto = dir / "Giocate";
    fileVuoto = file;
    vuotoFatto = false;
    primaDelBlocco = FaiVuotoPrimaDelBlocco;
    const std::string salvato =
        Esegui(*runner, "answer save " + file.string() + "\nclick frmSistemi.cmdSalvaInArchivio\ndump messages\n");
    primaDelBlocco = nullptr;
    prova::Termina();
    EXPECT_TRUE(vuotoFatto);
    EXPECT_NE(salvato.find("Archivio " + file.string() + " salvato"), std::string::npos) << salvato;
    EXPECT_EQ(salvato.find("Impossibile"), std::string::npos) << salvato;
    const auto bytes = fs::file_size(file);
    EXPECT_GT(bytes, 0u);
    EXPECT_EQ(bytes % 118, 0u);
}

// The first file into a folder of the program's that has gone missing since the start: the write
// makes the folder before it takes the hold, so it holds what it makes, and another program saving
// there meanwhile waits and is told rather than having its list put under the first one's rename.
TEST(DueProgrammi, AFolderAWriteMakesIsHeldByIt) {
    const ElencoGiocate& e = elenchi[0];
    const std::string f = e.finestra;
    testsupport::TempDir dir;
    Prepara(dir.path(), lotto);
    const fs::path file = dir / e.file;
    const std::string apri = "game " + std::string(e.gioco) + "\nopen " + f + "\n";
    Primo delPrimo(dir.path(), apri + Giocata(e, 11) + "click " + f + ".cmdSalva\nclose " + f + "\n",
                   "temporaneo-pronto", 1, file);
    ASSERT_EQ(delPrimo.Dice(), 'r');
    fs::remove_all(dir / "Giocate");
    delPrimo.Vai();
    ASSERT_EQ(delPrimo.Dice(), 'h');
    ui::HeadlessPlatform platform;
    std::unique_ptr<script::Runner> secondo;
    ASSERT_EQ(prova::AvviaSu(platform, dir.path(), secondo), 0);
    const std::string salvato =
        Esegui(*secondo, apri + Giocata(e, 44) + "click " + f + ".cmdSalva\nclose " + f + "\ndump messages\n");
    const std::string primo = Finisci(delPrimo, dir.path());
    prova::Termina();
    EXPECT_EQ(primo.find("Impossibile"), std::string::npos) << primo;
    EXPECT_NE(salvato.find("Un altro programma sta scrivendo nella cartella"), std::string::npos) << salvato;
    EXPECT_EQ(fs::file_size(file), e.record) << "the first program's bet";
}

// "Cancella elenco" of a list another program saves: refused and told, the file keeps the other's bets,
// and the window keeps its list and its name.
TEST(DueProgrammi, AListAnotherProgramSavesIsNotDeletedUnsaid) {
    for (const ElencoGiocate& e : elenchi)
        for (const Incrocio& c : incroci) {
            SCOPED_TRACE(e.finestra);
            SCOPED_TRACE(c.nome);
            const std::string f = e.finestra;
            testsupport::TempDir dir;
            PreparaElenco(dir.path(), e);
            const fs::path file = dir / e.file;
            const std::string apri = "game " + std::string(e.gioco) + "\nopen " + f + "\n";
            Primo delPrimo(dir.path(), apri + Giocata(e, 11) + "click " + f + ".cmdSalva\nclose " + f + "\n",
                           c.trattenuto ? "temporaneo-pronto" : "", 1, c.trattenuto ? file : fs::path());
            ASSERT_EQ(delPrimo.Dice(), 'r');
            if (c.trattenuto) {
                delPrimo.Vai();
                ASSERT_EQ(delPrimo.Dice(), 'h');
            }
            RispostaLenta platform;
            std::unique_ptr<script::Runner> secondo;
            ASSERT_EQ(prova::AvviaSu(platform, dir.path(), secondo), 0);
            std::string primo;
            platform.domanda = "Confermi la cancellazione del file";
            if (!c.trattenuto) platform.mentre = [&] { primo = Finisci(delPrimo, dir.path()); };
            const std::string cancellato =
                Esegui(*secondo, apri + "answer msgbox yes\nclick " + f + ".cmdCancellaElenco\ndump messages\ndump " + f +
                                     ".lblNomeArchivio caption\ndump " + f + ".ListView1\n");
            if (c.trattenuto) primo = Finisci(delPrimo, dir.path());
            EXPECT_EQ(primo.find("Impossibile"), std::string::npos) << primo;
            EXPECT_NE(cancellato.find("Impossibile cancellare il file " + file.string()), std::string::npos)
                << cancellato;
            EXPECT_NE(cancellato.find(c.detto), std::string::npos) << cancellato;
            EXPECT_NE(cancellato.find("\nDefault\n"), std::string::npos) << "the name kept: " << cancellato;
            EXPECT_NE(cancellato.find("\n1\t"), std::string::npos) << "the bet kept: " << cancellato;
            ASSERT_TRUE(fs::exists(file));
            EXPECT_EQ(fs::file_size(file), 2 * e.record) << "the first program's two bets";
            prova::Termina();
            EXPECT_EQ(prova::CartellaIncoerente(dir.path()), "");
        }
}

// --- Every write of a user's file, while another program holds its folder ----------------------------

using testsupport::Trattiene;

// One way the program writes a file of the user's: the folder it lies in, what the program does first
// (the file made, the window opened), and the write, refused in the words given.
struct ScritturaUtente {
    const char* nome;
    const char* cartella; // inside the program folder, "" for a folder of the user's
    const char* file;
    std::string prima, righe;
    std::function<void(const fs::path& file)> azione; // instead of righe, for the shared report writers
    const char* detto;
};

std::string GiocataLotto(int n) {
    return "set frmGiocate.txtEstratto(1) " + std::to_string(n) + "\nset frmGiocate.txtEstratto(2) " +
           std::to_string(n + 1) + "\nset frmGiocate.chkRuota(1) 1\nset frmGiocate.txtImporto(2) 1\n"
           "click frmGiocate.cmdAggiungi\n";
}
std::string Giocata10eLotto(int n) {
    return "set frmGiocate10eLotto.txtEstratto(1) " + std::to_string(n) + "\nset frmGiocate10eLotto.txtEstratto(2) " +
           std::to_string(n + 1) + "\nset frmGiocate10eLotto.optImporto(2) 1\nclick frmGiocate10eLotto.cmdAggiungi\n";
}

// With another program holding the file's folder all the wait, every write of a user's file is refused
// and told with the same words, and the file stays as it was: a bet list saved back, saved under the
// name of one there, deleted; the prize table edited; a text report and a list of results written over
// a file the user confirmed.
TEST(DueProgrammi, EveryWriteOfAUsersFileWaitsForTheFolderAndIsToldWhenItStaysHeld) {
    const ScritturaUtente scritture[] = {
        {"a Lotto bet list saved", "Giocate", "Giocate/Default.gio",
         "open frmGiocate\n" + GiocataLotto(1) + "click frmGiocate.cmdSalva\n",
         GiocataLotto(5) + "click frmGiocate.cmdSalva\ndump messages\n", {}, "Impossibile salvare il file"},
        {"a SuperEnalotto bet list saved under the name of one there", "Giocate", "Giocate/Altro.gis",
         "game SuperEnalotto\nopen frmGiocateSuper\nclick frmGiocateSuper.cmdNuovo\n" + giocata + "answer save {file}\nclick frmGiocateSuper.cmdSalva\n",
         "click frmGiocateSuper.cmdNuovo\n" + giocata + giocata +
             "answer save {file}\nanswer msgbox yes\nclick frmGiocateSuper.cmdSalva\ndump messages\n",
         {}, "Impossibile salvare il file"},
        {"a 10eLotto bet list deleted", "Giocate", "Giocate/Default.gi1",
         "game 10eLotto\nopen frmGiocate10eLotto\n" + Giocata10eLotto(1) + "click frmGiocate10eLotto.cmdSalva\n",
         "answer msgbox yes\nclick frmGiocate10eLotto.cmdCancellaElenco\ndump messages\n", {},
         "Impossibile cancellare il file"},
        {"the prize table edited", "Dati", "Dati/Premio.ind", "open frmVincite\n",
         "click frmVincite.cmdModifica\nset frmVincite.txtTasse 10\nclick frmVincite.cmdMemorizza\ndump messages\n", {},
         "Impossibile salvare il file"},
        {"a text report written over a file", "", "Rapporto.txt", "", "",
         [](const fs::path&) {
             const std::string scelto = common::ChiediFileRapporto(false, "Rapporto");
             if (!scelto.empty()) common::ScriviRapporto(scelto, {"nuovo"});
         },
         "Impossibile scrivere il file"},
        {"a list of results added to a file", "", "Elenco.txt", "", "",
         [](const fs::path&) { common::SalvaRigheInCalce(false, "Elenco", {"nuovo"}, ui::vbYesNo); },
         "Impossibile scrivere il file"},
    };
    for (const ScritturaUtente& s : scritture) {
        SCOPED_TRACE(s.nome);
        testsupport::TempDir dir, utente;
        Prepara(dir.path(), lotto);
        const fs::path cartella = *s.cartella ? dir / s.cartella : fs::weakly_canonical(utente.path());
        const fs::path file = cartella / fs::path(s.file).filename();
        const auto conFile = [&file](std::string righe) {
            for (std::size_t p; (p = righe.find("{file}")) != std::string::npos;) righe.replace(p, 6, file.string());
            return righe;
        };
        ui::HeadlessPlatform platform;
        std::unique_ptr<script::Runner> runner;
        ASSERT_EQ(prova::AvviaSu(platform, dir.path(), runner), 0);
        Esegui(*runner, conFile(s.prima));
        if (!*s.cartella) WriteFile(file, "vecchio\r\n");
        ASSERT_TRUE(fs::exists(file)) << s.prima;
        const std::string prima = ReadFile(file);
        std::string risposta;
        {
            const Trattiene occupante(cartella);
            ASSERT_TRUE(occupante.Presa());
            Esegui(*runner, "dump messages\n");
            if (s.azione) {
                Esegui(*runner, "answer save " + file.string() + "\nanswer msgbox yes\n");
                s.azione(file);
                risposta = Esegui(*runner, "dump messages\n");
            } else {
                risposta = Esegui(*runner, conFile(s.righe));
            }
            EXPECT_TRUE(ReadFile(file) == prima) << "the file as it was";
            EXPECT_EQ(Temporanei(file), std::vector<fs::path>{});
        }
        prova::Termina();
        EXPECT_NE(risposta.find(std::string(s.detto) + " " + file.string()), std::string::npos) << risposta;
        EXPECT_NE(risposta.find("Un altro programma sta scrivendo nella cartella " + cartella.string()), std::string::npos)
            << risposta;
    }
}

// Another program writing the file whole, as a copy of the program saving there would: a real second
// process, ended when the file is in place.
bool ScrittoDaUnAltro(const fs::path& file, const std::string& contenuto) {
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(common::ScriviFileAtomico(file, contenuto) ? 0 : 1);
    int status = 0;
    return pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A file the user confirmed writing over (a text report, a list of results replaced), or the prize table
// the editor read: another program writes it meanwhile, while the user is asked or before the save. The
// write is refused and told, and the other program's file stays. A list added to is read after the
// answer: its lines go after the other program's.
TEST(DueProgrammi, AFileAnotherProgramWroteSinceTheUserConfirmedIsNotWrittenOver) {
    struct Caso {
        const char* nome;
        const char* file; // in the program folder; a bare name for a folder of the user's
        const char* prima;
        const char* domanda; // the question the other program writes in; "" for before the write
        const char* risposta;
        std::function<void(script::Runner&)> scrivi;
        const char* detto;
    };
    const Caso casi[] = {
        {"a text report", "Rapporto.txt", "", "Sovrascrivi ?", "yes",
         [](script::Runner&) {
             const std::string scelto = common::ChiediFileRapporto(false, "Rapporto");
             if (!scelto.empty()) common::ScriviRapporto(scelto, {"nuovo"});
         },
         "Impossibile scrivere il file"},
        {"a list of results added to", "Elenco.txt", "", "aggiunte in calce", "yes",
         [](script::Runner&) { common::SalvaRigheInCalce(false, "Elenco", {"nuovo"}, ui::vbYesNo); }, ""},
        {"a list of results replaced", "Elenco.txt", "", "aggiunte in calce", "no",
         [](script::Runner&) { common::SalvaRigheInCalce(false, "Elenco", {"nuovo"}, ui::vbYesNo); },
         "Impossibile scrivere il file"},
        {"the prize table edited", "Dati/Premio.ind", "open frmVincite\n", "", "yes",
         [](script::Runner& r) {
             Esegui(r, "click frmVincite.cmdModifica\nset frmVincite.txtTasse 10\nclick frmVincite.cmdMemorizza\n");
         },
         "Impossibile salvare il file"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        testsupport::TempDir dir, utente;
        Prepara(dir.path(), lotto);
        const fs::path file =
            fs::path(c.file).has_parent_path() ? dir / c.file : fs::weakly_canonical(utente.path()) / c.file;
        RispostaLenta platform;
        std::unique_ptr<script::Runner> runner;
        ASSERT_EQ(prova::AvviaSu(platform, dir.path(), runner), 0);
        Esegui(*runner, c.prima);
        if (!fs::exists(file)) WriteFile(file, "vecchio\r\n");
        const std::string altro = ReadFile(file) + "dell'altro\r\n";
        bool scritto = false;
        if (*c.domanda) {
            platform.domanda = c.domanda;
            platform.mentre = [&] { scritto = ScrittoDaUnAltro(file, altro); };
        } else {
            scritto = ScrittoDaUnAltro(file, altro);
        }
        Esegui(*runner, "answer save " + file.string() + "\nanswer msgbox " + c.risposta + "\n");
        c.scrivi(*runner);
        const std::string messaggi = Esegui(*runner, "dump messages\n");
        EXPECT_TRUE(scritto);
        if (!*c.detto) {
            EXPECT_EQ(messaggi.find("Impossibile"), std::string::npos) << messaggi;
            EXPECT_TRUE(ReadFile(file) == altro + "nuovo\r\n") << ReadFile(file);
            prova::Termina();
            continue;
        }
        EXPECT_TRUE(ReadFile(file) == altro) << "the other program's file stays";
        prova::Termina();
        EXPECT_NE(messaggi.find(std::string(c.detto) + " " + file.string()), std::string::npos) << messaggi;
        EXPECT_NE(messaggi.find(Cambiato), std::string::npos) << messaggi;
    }
}

// The SuperEnalotto export over a file the user chose in its save dialog, asked "Sovrascrivi ?": No
// writes nothing; Yes while another program writes the file (between the dialog and the write) is
// refused and told, and the other program's file stays; Yes with the file as it was asked about
// exports over it.
TEST(DueProgrammi, TheSuperEnalottoExportAsksAndWritesOnlyOverTheFileItAskedAbout) {
    struct Caso {
        const char* nome;
        const char* risposta;
        bool altro; // another program writes the file while the user is asked
    };
    const Caso casi[] = {{"No", "no", false}, {"Yes, the file replaced meanwhile", "yes", true}, {"Yes", "yes", false}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        testsupport::TempDir dir, utente;
        Prepara(dir.path(), super);
        std::vector<common::RecordSuperEnalotto> archivio;
        const std::int32_t primo = vb::DateSerial(1950, 1, 3);
        for (std::int32_t i = 0; i <= archive::PrimaEsportataSuper; ++i)
            archivio.push_back(prova::Super(vb::FormatData(primo + 3 * i), {1, 2, 3, 4, 5, 6}, 7, 0, 1 + i % 150));
        WriteFile(dir / "Archivi/SuperEnalotto.ind", prova::Bytes(archivio));
        const fs::path file = fs::weakly_canonical(utente.path()) / "Super.bin";
        WriteFile(file, "vecchio");
        RispostaLenta platform;
        std::unique_ptr<script::Runner> runner;
        ASSERT_EQ(prova::AvviaSu(platform, dir.path(), runner), 0);
        bool scritto = false;
        platform.domanda = "Sovrascrivi ?";
        if (c.altro) platform.mentre = [&] { scritto = ScrittoDaUnAltro(file, "dell'altro"); };
        const std::string esportato =
            Esegui(*runner, "open frmEsportazioneSuper\nanswer save " + file.string() + "\nanswer msgbox " +
                                c.risposta + "\nclick frmEsportazioneSuper.cmdEsporta\ndump messages\ndump forms\n");
        prova::Termina();
        EXPECT_NE(esportato.find("MsgBox \"Il file " + file.string() + " \xC3\xA8 gi\xC3\xA0 esistente. Sovrascrivi ?\" \"308\" \"Conferma\""),
                  std::string::npos)
            << esportato;
        if (std::string(c.risposta) == "yes" && !c.altro) {
            EXPECT_NE(esportato.find(" effettuata\""), std::string::npos) << esportato;
            EXPECT_EQ(ReadFile(file), prova::Bytes(std::vector(archivio.end() - 2, archivio.end())));
            continue;
        }
        EXPECT_EQ(esportato.find("effettuata\""), std::string::npos) << esportato;
        EXPECT_NE(esportato.find("frmEsportazioneSuper"), std::string::npos) << "the window stays open: " << esportato;
        EXPECT_TRUE(ReadFile(file) == (c.altro ? "dell'altro" : "vecchio")) << ReadFile(file);
        if (!c.altro) continue;
        EXPECT_TRUE(scritto);
        EXPECT_NE(esportato.find("Impossibile scrivere il file " + file.string()), std::string::npos) << esportato;
        EXPECT_NE(esportato.find(Cambiato), std::string::npos) << esportato;
    }
}

std::string NuovaFormazione(const std::string& nome, int numero) {
    const std::string f = "frmFormazioniParticolari.";
    return "click " + f + "cmdNuovaFormazione\nset " + f + "txtNuovaFormazione " + nome + "\nclick " + f +
           "cmdOk\nclick " + f + "ListViewFormazioni 1\nclick " + f + "cmdNuovoElemento\nset " + f + "txtId 1\nset " +
           f + "txtNumero(0) " + std::to_string(numero) + "\nclick " + f + "cmdOkElemento\nclick " + f +
           "cmdEsciElemento\n";
}

// The personal formations, saved as their window closes: the second program, which opened them before
// the first one saved a formation, closes without a change and leaves the first one's formation, saying
// nothing, though the file it read was written by hand in another order than the window's; with a
// formation of its own it is told, and the file keeps the first one's.
TEST(DueProgrammi, PersonalFormationsSavedByAnotherProgramAreKept) {
    for (const bool cambia : {false, true}) {
        SCOPED_TRACE(cambia ? "the second program adds a formation" : "the second program changes nothing");
        testsupport::TempDir dir;
        Prepara(dir.path(), lotto);
        WriteFile(dir / "Datiutente/FormazioniPersonali.ind",
                  prova::RecordFormazione("Zeta", "1", {9}) + prova::RecordFormazione("Alfa", "2", {1, 2}));
        const std::string righe =
            "open frmFormazioniParticolari\n" + NuovaFormazione("Prima", 7) + "close frmFormazioniParticolari\n";
        Primo delPrimo(dir.path(), righe, "", 0);
        ASSERT_EQ(delPrimo.Dice(), 'r');
        ui::HeadlessPlatform platform;
        std::unique_ptr<script::Runner> secondo;
        ASSERT_EQ(prova::AvviaSu(platform, dir.path(), secondo), 0);
        Esegui(*secondo, "open frmFormazioniParticolari\ndump messages\n");

        const std::string primo = Finisci(delPrimo, dir.path());
        EXPECT_EQ(primo.find("Impossibile"), std::string::npos) << primo;
        const fs::path file = dir / "Datiutente/FormazioniPersonali.ind";
        ASSERT_TRUE(fs::exists(file)) << primo;
        const std::string scritto = ReadFile(file);

        const std::string chiuso =
            Esegui(*secondo, (cambia ? NuovaFormazione("Seconda", 8) : std::string()) +
                                 "answer msgbox yes\nclose frmFormazioniParticolari\ndump messages\n");
        prova::Termina();
        if (cambia) {
            EXPECT_NE(chiuso.find(Cambiato), std::string::npos) << chiuso;
        } else {
            EXPECT_EQ(chiuso, "");
        }
        EXPECT_TRUE(ReadFile(file) == scritto) << "the first program's formation is kept";
    }
}

// No personal formations file yet. The second program's editor is open on none; the first program
// opens an analysis window offering the formations, which makes the missing file (held where it takes
// the hold of Datiutente to do so, if it takes one), and the second one then saves a formation. The
// formation is in the file, and neither program says anything of the file.
TEST(DueProgrammi, AWindowMakingTheMissingFormationsFileKeepsAnotherProgramsFormation) {
    for (const char* finestra : {"frmAmbataCicli", "frmAmbataSortiECicli", "frmAmbataFrequenze"}) {
        SCOPED_TRACE(finestra);
        testsupport::TempDir dir;
        Prepara(dir.path(), lotto);
        const fs::path file = dir / "Datiutente/FormazioniPersonali.ind";
        Primo delPrimo(dir.path(), "open " + std::string(finestra) + "\n", std::string(BloccoCartella), 1,
                       dir / "Datiutente");
        ASSERT_EQ(delPrimo.Dice(), 'r');
        ui::HeadlessPlatform platform;
        std::unique_ptr<script::Runner> secondo;
        ASSERT_EQ(prova::AvviaSu(platform, dir.path(), secondo), 0);
        Esegui(*secondo, "open frmFormazioniParticolari\ndump messages\n");
        delPrimo.Vai();
        const char fermo = delPrimo.Dice();
        ASSERT_TRUE(fermo == 'h' || fermo == 'y') << fermo;
        const std::string salvato =
            Esegui(*secondo, NuovaFormazione("A0", 7) + "answer msgbox yes\nclose frmFormazioniParticolari\ndump messages\n");
        if (fermo == 'h') {
            delPrimo.Vai();
            ASSERT_EQ(delPrimo.Dice(), 'y');
        }
        ASSERT_EQ(delPrimo.Fine(), 0);
        prova::Termina();
        // The window's own words on the short archive aside, nothing about the file.
        const std::string primo = DettoDalPrimo(dir.path());
        for (const char* parola : {"Impossibile", "Formazioni", "formazioni"}) {
            EXPECT_EQ(primo.find(parola), std::string::npos) << primo;
            EXPECT_EQ(salvato.find(parola), std::string::npos) << salvato;
        }
        EXPECT_TRUE(ReadFile(file) == prova::RecordFormazione("A0", "1", {7})) << ReadFile(file).size() << " bytes";
    }
}

std::string NuovaFormula(int distanza) {
    const std::string f = "frmRicercaLiberaDoppia.";
    return "set " + f + "txtDistanza(1) " + std::to_string(distanza) + "\nset " + f + "txtDistanza(2) 30\nset " + f +
           "txtAmbata(0) 42\nset " + f + "txtNomeGruppo prova\nclick " + f + "cmdAggiungi\n";
}

// A formula saved by one program, then the second one's save of the formulas it read when its
// window opened: refused and told, and the first one's formula stays in the three files.
TEST(DueProgrammi, AFormulaSavedByAnotherProgramIsNotUndoneByASave) {
    testsupport::TempDir dir;
    Prepara(dir.path(), lotto);
    Primo delPrimo(dir.path(),
                   "open frmRicercaLiberaDoppia\n" + NuovaFormula(12) +
                       "click frmRicercaLiberaDoppia.cmdSalva\nclose frmRicercaLiberaDoppia\n",
                   "", 0);
    ASSERT_EQ(delPrimo.Dice(), 'r');
    ui::HeadlessPlatform platform;
    std::unique_ptr<script::Runner> secondo;
    ASSERT_EQ(prova::AvviaSu(platform, dir.path(), secondo), 0);
    Esegui(*secondo, "open frmRicercaLiberaDoppia\ndump messages\n");

    const std::string primo = Finisci(delPrimo, dir.path());
    EXPECT_EQ(primo.find("Impossibile"), std::string::npos) << primo;
    std::array<std::string, 3> scritte;
    for (int i = 0; i < 3; ++i) scritte[i] = ReadFile(dir / "Formule" / ("Formule" + std::to_string(i + 1) + ".ind"));
    EXPECT_EQ(scritte[0], " 12 30\r\n");

    const std::string salvato =
        Esegui(*secondo, NuovaFormula(15) + "click frmRicercaLiberaDoppia.cmdSalva\ndump messages\n");
    EXPECT_NE(salvato.find("Impossibile salvare l'archivio delle formule"), std::string::npos) << salvato;
    EXPECT_NE(salvato.find(Cambiato), std::string::npos) << salvato;
    Esegui(*secondo, "answer msgbox no\nclose frmRicercaLiberaDoppia\n");
    prova::Termina();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(ReadFile(dir / "Formule" / ("Formule" + std::to_string(i + 1) + ".ind")), scritte[i]);
    EXPECT_EQ(prova::CartellaIncoerente(dir.path()), "");
}

// --- Stored plays of the scoring method ---------------------------------------------------------

// Ends the second program once, when told or at the end of the test, whichever comes first: a test
// stopped by a failed assertion leaves no window on a platform that is gone.
class TerminaUnaVolta {
public:
    ~TerminaUnaVolta() { (*this)(); }
    void operator()() {
        if (!std::exchange(fatto_, true)) prova::Termina();
    }

private:
    bool fatto_ = false;
};

// A Lotto archive long enough for the scoring run, whose play can be stored.
void PreparaKestrel(const fs::path& dir) {
    Prepara(dir, lotto);
    static const auto archivio = prova::ArchivioCasuale(900, "03/01/2017", 5);
    WriteFile(dir / "Archivi/Estrazioni.ind", prova::Bytes(archivio));
    WriteFile(dir / "Archivi/anni.ind", prova::Bytes(prova::IndiceAnni(archivio)));
}

constexpr const char* Memorizza = "open frmKestrel\nclick frmKestrel.cmdCalcola\nclick frmKestrel.cmdMemoGiocata\n";
constexpr std::size_t UnaGiocataKestrel = 231;

// The first program's store of a play held at its rename: the second one's store, made meanwhile, is
// refused and told rather than stored and then lost under the first one's file; stored again, it
// lands after the first one's play.
TEST(DueProgrammi, APlayStoredWhileAnotherProgramStoresOneIsToldOrKept) {
    testsupport::TempDir dir;
    PreparaKestrel(dir.path());
    const fs::path file = dir / "Datiutente/Giocate.ind";
    Primo primo(dir.path(), Memorizza, "temporaneo-pronto", 1, file);
    ASSERT_EQ(primo.Dice(), 'r');
    ui::HeadlessPlatform platform;
    std::unique_ptr<script::Runner> secondo;
    ASSERT_EQ(prova::AvviaSu(platform, dir.path(), secondo), 0);
    TerminaUnaVolta termina;
    Esegui(*secondo, "open frmKestrel\nclick frmKestrel.cmdCalcola\ndump messages\n");
    primo.Vai();
    ASSERT_EQ(primo.Dice(), 'h');

    const std::string rifiutata = Esegui(*secondo, "click frmKestrel.cmdMemoGiocata\ndump messages\n");
    EXPECT_NE(rifiutata.find("Un altro programma sta scrivendo nella cartella " + (dir / "Datiutente").string()),
              std::string::npos)
        << rifiutata;
    EXPECT_NE(rifiutata.find("la giocata non è stata memorizzata"), std::string::npos) << rifiutata;
    EXPECT_EQ(rifiutata.find("effettuata"), std::string::npos) << rifiutata;

    primo.Vai();
    EXPECT_EQ(primo.Dice(), 'y');
    EXPECT_EQ(primo.Fine(), 0);
    EXPECT_NE(DettoDalPrimo(dir.path()).find("effettuata"), std::string::npos) << DettoDalPrimo(dir.path());
    const std::string delPrimo = ReadFile(file);
    ASSERT_EQ(delPrimo.size(), UnaGiocataKestrel);

    const std::string memorizzata = Esegui(*secondo, "click frmKestrel.cmdMemoGiocata\ndump messages\n");
    termina();
    EXPECT_NE(memorizzata.find("effettuata"), std::string::npos) << memorizzata;
    const std::string dopo = ReadFile(file);
    ASSERT_EQ(dopo.size(), 2 * UnaGiocataKestrel);
    EXPECT_TRUE(dopo.substr(0, UnaGiocataKestrel) == delPrimo) << "the first program's play is kept";
    EXPECT_EQ(prova::CartellaIncoerente(dir.path()), "");
}

// The headless platform, with something done while one message is asked, as another program works
// while the user reads the question.
class PiattaformaDurante : public ui::HeadlessPlatform {
public:
    std::string domanda;
    std::function<void()> intanto;
    int MsgBox(const std::string& prompt, int style, const std::string& title) override {
        if (intanto && prompt == domanda) std::exchange(intanto, nullptr)();
        return ui::HeadlessPlatform::MsgBox(prompt, style, title);
    }
};

// The second program asks "Sei sicuro …?" about its play; meanwhile the first one stores a play. The
// deletion is refused and told, and both plays stay; asked again, it blanks the second one's play alone.
TEST(DueProgrammi, APlayStoredByAnotherProgramWhileADeletionIsAskedIsKept) {
    testsupport::TempDir dir;
    PreparaKestrel(dir.path());
    const fs::path file = dir / "Datiutente/Giocate.ind";
    Primo primo(dir.path(), Memorizza, "", 0);
    ASSERT_EQ(primo.Dice(), 'r');
    PiattaformaDurante platform;
    std::unique_ptr<script::Runner> secondo;
    ASSERT_EQ(prova::AvviaSu(platform, dir.path(), secondo), 0);
    TerminaUnaVolta termina;
    Esegui(*secondo, std::string(Memorizza) +
                         "click frmKestrel.cmdComandi(2)\nset frmKestrel.DTPickerDa(15) 01/01/2017\n"
                         "click frmKestrel.cmdVediGiocate\nclick frmKestrel.ListView2 1\ndump messages\n");
    const std::string mia = ReadFile(file);
    ASSERT_EQ(mia.size(), UnaGiocataKestrel);

    std::string delPrimo;
    platform.domanda = "Sei sicuro di voler cancellare la giocata selezionata ?";
    platform.intanto = [&] { delPrimo = Finisci(primo, dir.path()); };
    const std::string rifiutata =
        Esegui(*secondo, "answer msgbox yes\nclick frmKestrel.cmdCancellaGiocata\ndump messages\n");
    EXPECT_NE(delPrimo.find("effettuata"), std::string::npos) << delPrimo;
    EXPECT_NE(rifiutata.find(Cambiato), std::string::npos) << rifiutata;
    EXPECT_NE(rifiutata.find("la giocata non è stata cancellata"), std::string::npos) << rifiutata;
    EXPECT_EQ(rifiutata.find("Giocata cancellata"), std::string::npos) << rifiutata;
    const std::string due = ReadFile(file);
    ASSERT_EQ(due.size(), 2 * UnaGiocataKestrel) << "the first program's play is kept";
    EXPECT_TRUE(due.substr(0, UnaGiocataKestrel) == mia) << "the play asked about is not blanked";

    const std::string cancellata =
        Esegui(*secondo, "answer msgbox yes\nclick frmKestrel.cmdCancellaGiocata\ndump messages\n");
    termina();
    EXPECT_NE(cancellata.find("Giocata cancellata"), std::string::npos) << cancellata;
    const std::string dopo = ReadFile(file);
    ASSERT_EQ(dopo.size(), 2 * UnaGiocataKestrel);
    EXPECT_EQ(dopo.substr(0, UnaGiocataKestrel), std::string(230, ' ') + "\r");
    EXPECT_TRUE(dopo.substr(UnaGiocataKestrel) == due.substr(UnaGiocataKestrel));
    EXPECT_EQ(prova::CartellaIncoerente(dir.path()), "");
}

// The same while the second program asks "Sei sicuro …?" about deleting every play: the plays file,
// which now holds the first one's play too, is not removed, and that is told.
TEST(DueProgrammi, APlayStoredByAnotherProgramWhileTheWholeArchiveIsDeletedIsKept) {
    testsupport::TempDir dir;
    PreparaKestrel(dir.path());
    const fs::path file = dir / "Datiutente/Giocate.ind";
    Primo primo(dir.path(), Memorizza, "", 0);
    ASSERT_EQ(primo.Dice(), 'r');
    PiattaformaDurante platform;
    std::unique_ptr<script::Runner> secondo;
    ASSERT_EQ(prova::AvviaSu(platform, dir.path(), secondo), 0);
    TerminaUnaVolta termina;
    Esegui(*secondo, std::string(Memorizza) + "click frmKestrel.cmdComandi(2)\ndump messages\n");

    std::string delPrimo;
    platform.domanda = "Sei sicuro di voler cancellare tutto l'archivio giocate ?";
    platform.intanto = [&] { delPrimo = Finisci(primo, dir.path()); };
    const std::string rifiutata =
        Esegui(*secondo, "answer msgbox yes\nclick frmKestrel.cmdCancellaArcGiocate\ndump messages\n");
    termina();
    EXPECT_NE(delPrimo.find("effettuata"), std::string::npos) << delPrimo;
    EXPECT_NE(rifiutata.find("Impossibile cancellare il file " + file.string()), std::string::npos) << rifiutata;
    EXPECT_NE(rifiutata.find(Cambiato), std::string::npos) << rifiutata;
    EXPECT_EQ(rifiutata.find("Archivio giocate cancellato"), std::string::npos) << rifiutata;
    std::error_code ec;
    EXPECT_EQ(fs::file_size(file, ec), 2 * UnaGiocataKestrel) << "both plays stay";
    EXPECT_EQ(prova::CartellaIncoerente(dir.path()), "");
}

// The second program selected its play; then the first one deleted every play and stored one of its
// own, which now lies where the selected play was. "Cancella giocata" leaves it, and says why.
TEST(DueProgrammi, ThePlayInTheSelectedPlaysPlaceIsNotDeletedWhenAnotherProgramPutItThere) {
    testsupport::TempDir dir;
    PreparaKestrel(dir.path());
    const fs::path file = dir / "Datiutente/Giocate.ind";
    Primo primo(dir.path(),
                "open frmKestrel\nclick frmKestrel.cmdComandi(2)\nanswer msgbox yes\n"
                "click frmKestrel.cmdCancellaArcGiocate\nclick frmKestrel.cmdComandi(1)\n"
                "set frmKestrel.cboRuota #3\nclick frmKestrel.cmdCalcola\nclick frmKestrel.cmdMemoGiocata\n",
                "", 0);
    ASSERT_EQ(primo.Dice(), 'r');
    ui::HeadlessPlatform platform;
    std::unique_ptr<script::Runner> secondo;
    ASSERT_EQ(prova::AvviaSu(platform, dir.path(), secondo), 0);
    TerminaUnaVolta termina;
    Esegui(*secondo, std::string(Memorizza) +
                         "click frmKestrel.cmdComandi(2)\nset frmKestrel.DTPickerDa(15) 01/01/2017\n"
                         "click frmKestrel.cmdVediGiocate\nclick frmKestrel.ListView2 1\ndump messages\n");
    const std::string delPrimo = Finisci(primo, dir.path());
    EXPECT_NE(delPrimo.find("Archivio giocate cancellato"), std::string::npos) << delPrimo;
    const std::string suo = ReadFile(file);
    EXPECT_EQ(suo.size(), UnaGiocataKestrel) << delPrimo;

    const std::string rifiutata =
        Esegui(*secondo, "answer msgbox yes\nclick frmKestrel.cmdCancellaGiocata\ndump messages\n");
    termina();
    EXPECT_NE(rifiutata.find(Cambiato), std::string::npos) << rifiutata;
    EXPECT_EQ(rifiutata.find("Giocata cancellata"), std::string::npos) << rifiutata;
    EXPECT_TRUE(ReadFile(file) == suo) << "the first program's play stays";
}

// The first program stores a play and its message stays unanswered, told done or refused (its plays file
// not read whole): meanwhile the second one's run, which writes its parameters there, and its formation
// saved in the same folder go at once, as they would alone.
TEST(DueProgrammi, NoWriteWaitsForTheMessageOfAStoredPlay) {
    const std::pair<const char*, bool> casi[] = {{"the play stored", false}, {"the plays file not read whole", true}};
    for (const auto& [nome, illeggibile] : casi) {
        SCOPED_TRACE(nome);
        testsupport::TempDir dir;
        PreparaKestrel(dir.path());
        if (illeggibile) fs::create_directories(dir / "Datiutente/Giocate.ind");
        Primo primo(dir.path(), Memorizza, "messaggio", 1);
        ASSERT_EQ(primo.Dice(), 'r');
        ui::HeadlessPlatform platform;
        std::unique_ptr<script::Runner> secondo;
        ASSERT_EQ(prova::AvviaSu(platform, dir.path(), secondo), 0);
        TerminaUnaVolta termina;
        Esegui(*secondo, "open frmKestrel\nopen frmFormazioniParticolari\ndump messages\n");
        primo.Vai();
        ASSERT_EQ(primo.Dice(), 'h');

        const std::string intanto = Esegui(*secondo, "click frmKestrel.cmdCalcola\n" + NuovaFormazione("Prima", 7) +
                                                      "close frmFormazioniParticolari\ndump messages\n");
        EXPECT_EQ(intanto, "");
        EXPECT_EQ(ReadFile(dir / "Datiutente/Parame.ind").size(), 15 * 38u);
        EXPECT_TRUE(fs::exists(dir / "Datiutente/FormazioniPersonali.ind"));

        const std::string delPrimo = Finisci(primo, dir.path());
        EXPECT_NE(delPrimo.find(illeggibile ? "Impossibile" : "effettuata"), std::string::npos) << delPrimo;
        termina();
    }
}

// --- Stored analytic tables ---------------------------------------------------------------------

// 521 Lotto draws whose Bari draws 1 2 3 4 5 each time: every table of the wheel is small.
const std::vector<common::RecordEstrazione>& ArchivioTabellone() {
    static const auto archivio = [] {
        auto a = prova::ArchivioCasuale(521, "05/01/2010", 3);
        for (auto& d : a)
            for (std::size_t p = 0; p < 5; ++p) d.Ruote[0][p] = static_cast<std::uint8_t>(p + 1);
        return a;
    }();
    return archivio;
}

void PreparaTabellone(const fs::path& dir) {
    Prepara(dir, lotto);
    WriteFile(dir / "Archivi/Estrazioni.ind", prova::Bytes(ArchivioTabellone()));
    WriteFile(dir / "Archivi/anni.ind", prova::Bytes(prova::IndiceAnni(ArchivioTabellone())));
}

// The analytic table of Bari at draw 520, calculated.
std::string TabelloneBari() {
    const std::string f = "frmAmbataTabellone.";
    return "open frmAmbataTabellone\nset " + f + "chkRuota(1) 1\nset " + f + "DTPickerA " +
           vb::FormatData(prova::Data(ArchivioTabellone()[519])) + "\nclick " + f + "cmdPrecedente\nclick " + f +
           "cmdSuccessiva\nclick " + f + "cmdCalcola\n";
}
constexpr const char* MaxStorici =
    "click frmAmbataTabellone.cmdMaxStorici\nclick frmAmbataTabelloneStorico.cmdCalcola\n";

// The first program's run while the second one is about to put its empty level file in place.
Primo* primoNelPasso = nullptr;
fs::path livelloNelPasso;
std::string dettoNelPasso;
void FinisciNelPasso(std::string_view passo) {
    if (!primoNelPasso || passo != "temporaneo-pronto" || Temporanei(livelloNelPasso).empty()) return;
    Primo* primo = std::exchange(primoNelPasso, nullptr);
    dettoNelPasso = Finisci(*primo, livelloNelPasso.parent_path().parent_path());
}

// Another program writing in Tabelle all the wait: the analytic table is calculated and shown, and the
// level file it could not make is told, in the words of every write refused so.
TEST(DueProgrammi, TheAnalyticTableWhoseLevelFileCannotBeMadeIsShownAndTold) {
    testsupport::TempDir dir;
    PreparaTabellone(dir.path());
    fs::create_directories(dir / "Tabelle");
    ui::HeadlessPlatform platform;
    std::unique_ptr<script::Runner> programma;
    ASSERT_EQ(prova::AvviaSu(platform, dir.path(), programma), 0);
    TerminaUnaVolta termina;
    std::string risposta;
    {
        const Trattiene altro(dir / "Tabelle");
        ASSERT_TRUE(altro.Presa());
        risposta = Esegui(*programma, TabelloneBari() + "dump messages\n");
    }
    EXPECT_NE(risposta.find("Impossibile creare il file " + (dir / "Tabelle/BA__Liv.ind").string()), std::string::npos)
        << risposta;
    EXPECT_NE(risposta.find("Un altro programma sta scrivendo nella cartella " + (dir / "Tabelle").string() +
                         ": nessun file è stato toccato."),
              std::string::npos)
        << risposta;
    EXPECT_FALSE(fs::exists(dir / "Tabelle/BA__Liv.ind"));
    ui::Form* finestra = ui::app().FindLoaded("frmAmbataTabellone");
    ASSERT_NE(finestra, nullptr);
    const auto* lista = dynamic_cast<const ui::ListView*>(finestra->FindControl("ListView", -1));
    ASSERT_NE(lista, nullptr);
    EXPECT_GT(lista->Count(), 0) << "the table on view";
}

// The table window of the second program finds no level file and makes an empty one; before it is in
// place the first program builds the wheel's store. The store is never left beside an empty level
// file (whatever the first program could not build it says), and the next "Max storici" finds its
// two files agreeing, with nothing to reset.
TEST(DueProgrammi, TheEmptyLevelFileIsNeverPutBesideAStoreAnotherProgramBuilt) {
    testsupport::TempDir dir;
    PreparaTabellone(dir.path());
    const fs::path tabella = dir / "Tabelle/BA__Tab.ind", livelli = dir / "Tabelle/BA__Liv.ind";
    Primo primo(dir.path(), TabelloneBari() + MaxStorici, "", 0);
    ASSERT_EQ(primo.Dice(), 'r');
    ui::HeadlessPlatform platform;
    std::unique_ptr<script::Runner> secondo;
    ASSERT_EQ(prova::AvviaSu(platform, dir.path(), secondo), 0);
    TerminaUnaVolta termina;
    primoNelPasso = &primo;
    livelloNelPasso = livelli;
    common::ImpostaPassoFile(FinisciNelPasso);
    Esegui(*secondo, TabelloneBari() + "dump messages\n");
    common::ImpostaPassoFile(nullptr);
    ASSERT_EQ(primoNelPasso, nullptr) << "the first program ran while the level file was written";
    primoNelPasso = nullptr;

    std::error_code ec;
    const std::uintmax_t righe = fs::exists(tabella) ? fs::file_size(tabella) / 720 : 0;
    EXPECT_EQ(fs::exists(livelli) ? fs::file_size(livelli, ec) / 5 : 0, righe) << "the two files agree";
    if (righe == 0)
        EXPECT_NE(dettoNelPasso.find("Un altro programma sta scrivendo nella cartella"), std::string::npos)
            << dettoNelPasso;

    const std::string dopo = Esegui(*secondo, std::string(MaxStorici) + "answer msgbox no\ndump messages\n");
    termina();
    EXPECT_EQ(dopo.find("Verranno azzerate"), std::string::npos) << dopo;
    EXPECT_EQ(fs::file_size(tabella, ec), 520u * 720u) << dopo;
    EXPECT_EQ(fs::file_size(livelli, ec), 520u * 5u) << dopo;
}

// The 10eLotto store: 72 Lotto draws whose 10eLotto numbers are 1 to 20 each time.
const std::vector<common::RecordEstrazione>& ArchivioTabellone10eLotto() {
    static const auto archivio = [] {
        auto a = prova::ArchivioCasuale(72, "05/01/2010", 9);
        for (auto& d : a)
            for (std::size_t w = 0; w < 10; ++w)
                for (std::size_t p = 0; p < 5; ++p) d.Ruote[w][p] = static_cast<std::uint8_t>(2 * w + (p == 1 ? 2 : 1));
        return a;
    }();
    return archivio;
}
void PreparaTabellone10eLotto(const fs::path& dir) {
    Prepara(dir, lotto);
    WriteFile(dir / "Archivi/Estrazioni.ind", prova::Bytes(ArchivioTabellone10eLotto()));
    WriteFile(dir / "Archivi/anni.ind", prova::Bytes(prova::IndiceAnni(ArchivioTabellone10eLotto())));
}

// The SuperEnalotto store: 521 draws of 1 to 6, two or three days apart from 05/01/2010.
std::int32_t GiornoSuper(int d) {
    std::int32_t giorno = vb::DateSerial(2010, 1, 5);
    for (int i = 1; i < d; ++i) giorno += i % 3 == 0 ? 3 : 2;
    return giorno;
}
void PreparaTabelloneSuper(const fs::path& dir) {
    Prepara(dir, lotto);
    std::vector<common::RecordSuperEnalotto> a;
    for (int d = 1; d <= 521; ++d) a.push_back(prova::Super(vb::FormatData(GiornoSuper(d)), {1, 2, 3, 4, 5, 6}));
    WriteFile(dir / "Archivi/SuperEnalotto.ind", prova::Bytes(a));
}

// A historical-maxima window of each game, opened as its board opens it, and the files of its store.
struct Massimi {
    const char* nome;
    void (*prepara)(const fs::path& dir);
    std::string apri;
    std::string calcola;
    std::vector<const char*> file;
};

// The second program's "Max storici" reads the store and extends it; meanwhile the first one builds it.
// The second one's extension is refused, told as the file changed since it was read (not as an error
// of the calculation), and the first one's store is left as it wrote it.
TEST(DueProgrammi, AStoreAnotherProgramBuiltSinceItWasReadIsLeftAndTold) {
    const std::string dieci = "frmTabelloneClassico10eLotto.", tabelloneSuper = "frmAmbataTabelloneSuper.";
    const Massimi massimi[] = {
        {"Lotto", PreparaTabellone, TabelloneBari() + "click frmAmbataTabellone.cmdMaxStorici\n",
         "click frmAmbataTabelloneStorico.cmdCalcola\n", {"BA__Tab.ind", "BA__Liv.ind"}},
        {"10eLotto", PreparaTabellone10eLotto,
         "open frmTabelloneClassico10eLotto\nset " + dieci + "DTPickerDa " +
             vb::FormatData(prova::Data(ArchivioTabellone10eLotto().front())) + "\nset " + dieci + "DTPickerA " +
             vb::FormatData(prova::Data(ArchivioTabellone10eLotto().back())) + "\nclick " + dieci + "cmdMaxStorici\n",
         "click frmMaxStorici10eLotto.cmdCalcola\n", {"Stor_10eLotto_Tab.ind"}},
        {"SuperEnalotto", PreparaTabelloneSuper,
         "open frmAmbataTabelloneSuper\nset " + tabelloneSuper + "DTPickerA " + vb::FormatData(GiornoSuper(520)) +
             "\nclick " + tabelloneSuper + "cmdPrecedente\nclick " + tabelloneSuper + "cmdSuccessiva\nclick " +
             tabelloneSuper + "cmdCalcola\nclick " + tabelloneSuper + "cmdMaxStorici\n",
         "click frmTabelloneStoricoSuperenalotto.cmdCalcola\n", {"Superenalotto_Tab.ind", "Superenalotto_Liv.ind"}},
    };
    for (const Massimi& m : massimi) {
        SCOPED_TRACE(m.nome);
        testsupport::TempDir dir;
        m.prepara(dir.path());
        Primo primo(dir.path(), m.apri + m.calcola, "", 0);
        ASSERT_EQ(primo.Dice(), 'r');
        ui::HeadlessPlatform platform;
        std::unique_ptr<script::Runner> secondo;
        ASSERT_EQ(prova::AvviaSu(platform, dir.path(), secondo), 0);
        TerminaUnaVolta termina;
        Esegui(*secondo, m.apri + "dump messages\n");
        const fs::path primoFile = dir / "Tabelle" / m.file.front();
        ASSERT_FALSE(fs::exists(primoFile));

        std::string delPrimo;
        std::vector<std::string> scritti;
        platform.DuringYield([&] {
            delPrimo = Finisci(primo, dir.path());
            for (const char* f : m.file) scritti.push_back(ReadFile(dir / "Tabelle" / f));
        });
        const std::string rifiutato = Esegui(*secondo, m.calcola + "dump messages\n");
        termina();
        EXPECT_EQ(delPrimo.find("Errore"), std::string::npos) << delPrimo;
        EXPECT_NE(rifiutato.find("Il file " + primoFile.string() + " " + Cambiato), std::string::npos) << rifiutato;
        EXPECT_EQ(rifiutato.find("Errore nel calcolo del tabellone"), std::string::npos) << rifiutato;
        ASSERT_EQ(scritti.size(), m.file.size());
        EXPECT_FALSE(scritti.front().empty()) << "the first program built the store";
        for (std::size_t i = 0; i < m.file.size(); ++i)
            EXPECT_TRUE(ReadFile(dir / "Tabelle" / m.file[i]) == scritti[i]) << m.file[i] << " as the first one wrote it";
        EXPECT_EQ(prova::CartellaIncoerente(dir.path()), "");
    }
}

// --- Settings of two programs ------------------------------------------------------------------

fs::path Impostazioni(const fs::path& dir) { return dir / "IniFile/Quintara11.ini"; }

// The settings as a program that ran before on the folder left them, its analysis period among them.
void PreparaImpostazioni(const fs::path& dir) {
    Prepara(dir, lotto);
    const std::string periodo = "[Settings]\r\nDataInizioRicerca=" + vb::FormatData(prova::Data(Lotto()[0])) +
                                "\r\nInizioRicerca=1\r\nDataFineRicerca=" +
                                vb::FormatData(prova::Data(Lotto()[Conta - 1])) + "\r\nFineRicerca=" +
                                std::to_string(Conta) + "\r\nBlocco=N\r\nUltimaEstrazione=Y\r\n";
    WriteFile(Impostazioni(dir), ReadFile(Impostazioni(dir)) + periodo);
}

// The first program moves the end of the analysis period back by one draw and ends; the second,
// which changed none of its settings, ends after it: the first one's period stays in the file.
TEST(DueProgrammi, AProgramEndingLeavesTheSettingsAnotherProgramChanged) {
    testsupport::TempDir dir;
    PreparaImpostazioni(dir.path());
    ui::HeadlessPlatform platform;
    std::unique_ptr<script::Runner> secondo;
    ASSERT_EQ(prova::AvviaSu(platform, dir.path(), secondo), 0);
    Esegui(*secondo, "dump messages\n");
    {
        Primo primo(dir.path(), "click frmDati.cmdCambioData(5)\n", "", 0);
        ASSERT_EQ(primo.Dice(), 'r');
        EXPECT_EQ(Finisci(primo, dir.path()), "");
    }
    const std::string delPrimo = ReadFile(Impostazioni(dir.path()));
    ASSERT_NE(delPrimo.find("FineRicerca=" + std::to_string(Conta - 1) + "\r\n"), std::string::npos) << delPrimo;
    EXPECT_EQ(Esegui(*secondo, "dump messages\n"), "");
    prova::Termina();
    const std::string fine = ReadFile(Impostazioni(dir.path()));
    for (const std::string chiave :
         {"\r\nFineRicerca=", "\r\nUltimaEstrazione=", "\r\nDataFineRicerca=", "\r\nInizioRicerca="}) {
        const auto riga = [&chiave](const std::string& testo) {
            const std::size_t at = testo.find(chiave);
            return at == std::string::npos ? std::string("missing") : testo.substr(at, testo.find('\r', at + 2) - at);
        };
        EXPECT_EQ(riga(fine), riga(delPrimo));
    }
}

// Two programs write many keys of their own into one settings file at once: every key of both is there.
TEST(DueProgrammi, TwoProgramsWritingSettingsAtOnceKeepEveryKey) {
    constexpr int Chiavi = 300;
    testsupport::TempDir dir;
    Prepara(dir.path(), lotto);
    const auto scrivi = [](const char* prefisso) {
        for (int i = 0; i < Chiavi; ++i)
            common::ScriviImpostazioni("Prova", {{prefisso + std::to_string(i), std::to_string(i)}});
    };
    // The first program started, then the second; then both write at once, and each ends as a
    // program does, so what another program's hold kept back goes at its close.
    int via[2], pronto[2];
    ASSERT_EQ(::pipe(via), 0);
    ASSERT_EQ(::pipe(pronto), 0);
    const pid_t figlio = ::fork();
    if (figlio == 0) {
        static ui::HeadlessPlatform piattaforma;
        std::unique_ptr<script::Runner> runner;
        if (prova::AvviaSu(piattaforma, dir.path(), runner) != 0) ::_exit(4);
        char c = 'r';
        if (::write(pronto[1], &c, 1) != 1 || ::read(via[0], &c, 1) != 1) ::_exit(7);
        scrivi("Primo");
        prova::Termina();
        ::_exit(0);
    }
    char c = 0;
    ASSERT_EQ(::read(pronto[0], &c, 1), 1);
    ui::HeadlessPlatform platform;
    std::unique_ptr<script::Runner> secondo;
    ASSERT_EQ(prova::AvviaSu(platform, dir.path(), secondo), 0);
    EXPECT_EQ(::write(via[1], "g", 1), 1);
    scrivi("Secondo");
    int status = 0;
    ::waitpid(figlio, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    for (int p : {via[0], via[1], pronto[0], pronto[1]}) ::close(p);
    prova::Termina();
    const std::string ini = ReadFile(Impostazioni(dir.path()));
    std::vector<std::string> mancanti;
    for (const char* prefisso : {"Primo", "Secondo"})
        for (int i = 0; i < Chiavi; ++i)
            if (ini.find("\n" + std::string(prefisso) + std::to_string(i) + "=" + std::to_string(i) + "\r\n") ==
                std::string::npos)
                mancanti.push_back(prefisso + std::to_string(i));
    EXPECT_EQ(mancanti, std::vector<std::string>{});
}

// A folder with the reset's copies in Backup, the first program held in its reset once its change
// is confirmed, before its renames, and the second program started beside it.
struct ResetTrattenuto {
    testsupport::TempDir dir;
    std::unique_ptr<Primo> primo;
    ui::HeadlessPlatform platform;
    std::unique_ptr<script::Runner> secondo;

    // False, with the failure told, when either program could not be brought there.
    bool Avvia() {
        PreparaImpostazioni(dir.path());
        for (const char* nome : {"Estrazioni.ind", "anni.ind", "SuperEnalotto.ind"})
            WriteFile(dir / "Backup" / nome, ReadFile(dir / "Archivi" / nome));
        primo = std::make_unique<Primo>(dir.path(), "answer msgbox yes\nmenu frmMain.mnuStrumentiRipristinoImpostazioni\n",
                                        "giornale-confermato", 1);
        if (primo->Dice() != 'r') return ADD_FAILURE() << "the first program did not start", false;
        if (prova::AvviaSu(platform, dir.path(), secondo) != 0) return ADD_FAILURE() << "the second did not start", false;
        Esegui(*secondo, "dump messages\n");
        primo->Vai();
        if (primo->Dice() != 'h') return ADD_FAILURE() << "the first program is not held in its reset", false;
        return true;
    }
};

// The first program's reset held once its change is confirmed, before its renames: the second one's
// change of a setting waits, then is told that another program writes there and lands nowhere. The
// reset then completes whole, as it says, settings included.
TEST(DueProgrammi, ASettingChangedDuringAnotherProgramsResetIsToldAndLeavesTheResetWhole) {
    ResetTrattenuto r;
    ASSERT_TRUE(r.Avvia());
    auto& dir = r.dir;
    Primo& primo = *r.primo;
    script::Runner& secondo = *r.secondo;
    const std::string prima = ReadFile(Impostazioni(dir.path()));

    const std::string cambiata = Esegui(secondo, "click frmDati.cmdCambioData(5)\ndump messages\n");
    EXPECT_NE(cambiata.find("Un altro programma sta scrivendo nella cartella " + (dir / "IniFile").string()),
              std::string::npos)
        << cambiata;
    EXPECT_EQ(ReadFile(Impostazioni(dir.path())), prima) << "the settings as the reset found them";

    primo.Vai();
    EXPECT_EQ(primo.Dice(), 'y');
    EXPECT_EQ(primo.Fine(), 0);
    const std::string fatto = DettoDalPrimo(dir.path());
    EXPECT_NE(fatto.find("Impostazioni iniziali ripristinate!"), std::string::npos) << fatto;
    EXPECT_EQ(fatto.find("non si può stabilire"), std::string::npos) << fatto;
    EXPECT_FALSE(fs::exists(Impostazioni(dir.path()))) << ReadFile(Impostazioni(dir.path()));
    // Told once while the other program writes: the next change, once it is done, lands.
    EXPECT_EQ(Esegui(secondo, "click frmDati.cmdCambioData(5)\ndump messages\n"), "");
    prova::Termina();
    EXPECT_TRUE(fs::exists(Impostazioni(dir.path())));
    EXPECT_FALSE(fs::exists(dir / common::NomeGiornale));
}

// The first program killed in its reset, once its change is confirmed: the second one's change of a
// setting first makes the reset whole, then lands in the settings it left, and the next start finds
// nothing half made.
TEST(DueProgrammi, ASettingChangedAfterAProgramKilledInItsResetMakesTheResetWhole) {
    ResetTrattenuto r;
    ASSERT_TRUE(r.Avvia());
    auto& dir = r.dir;
    Primo& primo = *r.primo;
    script::Runner& secondo = *r.secondo;
    primo.Uccidi();
    EXPECT_EQ(primo.Fine(), -SIGKILL);

    EXPECT_EQ(Esegui(secondo, "click frmDati.cmdCambioData(5)\ndump messages\n"), "");
    EXPECT_FALSE(fs::exists(dir / common::NomeGiornale)) << "the reset was made whole";
    const std::string ini = ReadFile(Impostazioni(dir.path()));
    EXPECT_EQ(ini.find("Gioco="), std::string::npos) << "the reset's settings file is the one written: " << ini;
    EXPECT_NE(ini.find("FineRicerca=" + std::to_string(Conta - 1) + "\r\n"), std::string::npos) << ini;
    prova::Termina();
    EXPECT_EQ(prova::MessaggiDellAvvio(dir.path()).find("Il giornale delle scritture"), std::string::npos);
}

// The period panel's start and end as a start shows them on the folder.
std::pair<int, int> PeriodoAllAvvio(const fs::path& dir) {
    ui::HeadlessPlatform platform;
    std::unique_ptr<script::Runner> runner;
    EXPECT_EQ(prova::AvviaSu(platform, dir, runner), 0);
    const auto& pannello = ui::form<common::frmDati>();
    const std::pair<int, int> periodo{pannello.SliderDal.Value(), pannello.SliderAl.Value()};
    prova::Termina();
    return periodo;
}

// One program moves the start of the analysis period on by one draw; the other then changes the
// period its own way and ends; the first moves the end back by one draw. The first one changed the
// period last: the next start shows its start and its end, not a mix of its keys and the other's.
TEST(DueProgrammi, APeriodChangedLastIsThePeriodTheNextStartShows) {
    struct Caso {
        const char* nome;
        const char* altro;
    } casi[] = {
        {"the other program puts the end on the last draw", "click frmDati.cmdCambioData(10)\n"},
        {"the other program resets the settings", "answer msgbox yes\nmenu frmMain.mnuStrumentiRipristinoImpostazioni\n"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        testsupport::TempDir dir;
        Prepara(dir.path(), lotto);
        for (const char* nome : {"Estrazioni.ind", "anni.ind", "SuperEnalotto.ind"})
            WriteFile(dir / "Backup" / nome, ReadFile(dir / "Archivi" / nome));
        // From the first draw to the 15th of 20.
        WriteFile(Impostazioni(dir.path()),
                  ReadFile(Impostazioni(dir.path())) + "[Settings]\r\nDataInizioRicerca=" +
                      vb::FormatData(prova::Data(Lotto()[0])) + "\r\nInizioRicerca=1\r\nDataFineRicerca=" +
                      vb::FormatData(prova::Data(Lotto()[14])) +
                      "\r\nFineRicerca=15\r\nBlocco=N\r\nUltimaEstrazione=N\r\n");
        ui::HeadlessPlatform platform;
        std::unique_ptr<script::Runner> primo;
        ASSERT_EQ(prova::AvviaSu(platform, dir.path(), primo), 0);
        EXPECT_EQ(Esegui(*primo, "click frmDati.cmdCambioData(4)\ndump messages\n"), "");
        {
            Primo altro(dir.path(), c.altro, "", 0);
            ASSERT_EQ(altro.Dice(), 'r');
            EXPECT_NE(Finisci(altro, dir.path()), "not ended");
        }
        EXPECT_EQ(Esegui(*primo, "click frmDati.cmdCambioData(5)\ndump messages\n"), "");
        prova::Termina();
        EXPECT_EQ(PeriodoAllAvvio(dir.path()), std::make_pair(2, 14)) << ReadFile(Impostazioni(dir.path()));
    }
}

// A program whose pointer, the first time it becomes the hourglass once armed, does what it is told.
class AllaClessidra : public ui::HeadlessPlatform {
public:
    void SetScreenMousePointer(int pointer) override {
        if (pointer == ui::vbHourglass && azione) std::exchange(azione, nullptr)();
        ui::HeadlessPlatform::SetScreenMousePointer(pointer);
    }
    std::function<void()> azione;
};

// A program changes the analysis period while another program's reset holds the settings folder: the
// change is told and kept back. Then it closes. Its close waits for the other program as every write
// does: when the other one lets the folder go during that wait, the change lands; when it holds it all
// the wait, the close says once that the changed settings were not saved.
TEST(DueProgrammi, ASettingKeptBackIsWrittenByTheCloseOrToldLost) {
    for (const bool lascia : {true, false}) {
        SCOPED_TRACE(lascia ? "the other program lets the folder go during the close" : "it holds it all the close");
        testsupport::TempDir dir;
        PreparaImpostazioni(dir.path());
        for (const char* nome : {"Estrazioni.ind", "anni.ind", "SuperEnalotto.ind"})
            WriteFile(dir / "Backup" / nome, ReadFile(dir / "Archivi" / nome));
        Primo altro(dir.path(), "answer msgbox yes\nmenu frmMain.mnuStrumentiRipristinoImpostazioni\n",
                    "giornale-confermato", 1);
        ASSERT_EQ(altro.Dice(), 'r');
        AllaClessidra platform;
        std::unique_ptr<script::Runner> primo;
        ASSERT_EQ(prova::AvviaSu(platform, dir.path(), primo), 0);
        Esegui(*primo, "dump messages\n");
        altro.Vai();
        ASSERT_EQ(altro.Dice(), 'h') << "the other program is not held in its reset";

        const std::string cambiata = Esegui(*primo, "click frmDati.cmdCambioData(5)\ndump messages\n");
        EXPECT_NE(cambiata.find("Un altro programma sta scrivendo nella cartella " + (dir / "IniFile").string()),
                  std::string::npos)
            << cambiata;
        bool lasciata = false;
        if (lascia)
            platform.azione = [&] {
                lasciata = true;
                altro.Vai();
            };
        const std::size_t prima = platform.CountOf("MsgBox");
        prova::Termina();
        if (!lasciata) altro.Vai();
        EXPECT_EQ(altro.Dice(), 'y');
        EXPECT_EQ(altro.Fine(), 0);

        const std::vector<ui::PlatformEvent> messaggi = platform.EventsOf("MsgBox");
        std::vector<std::string> detti;
        for (std::size_t i = prima; i < messaggi.size(); ++i) detti.push_back(messaggi[i].args.at(0));
        const std::string ini = fs::exists(Impostazioni(dir.path())) ? ReadFile(Impostazioni(dir.path())) : "";
        if (lascia) {
            EXPECT_EQ(detti, std::vector<std::string>{});
            EXPECT_NE(ini.find("\r\nFineRicerca=" + std::to_string(Conta - 1) + "\r\n"), std::string::npos) << ini;
            EXPECT_NE(ini.find("\r\nUltimaEstrazione=N\r\n"), std::string::npos) << ini;
        } else {
            ASSERT_EQ(detti.size(), 1u);
            EXPECT_NE(detti[0].find("le impostazioni cambiate non sono state salvate nel file " +
                                    Impostazioni(dir.path()).string()),
                      std::string::npos)
                << detti[0];
            EXPECT_EQ(ini.find("FineRicerca="), std::string::npos) << "the reset's file, as it left it: " << ini;
        }
    }
}

} // namespace dueprogrammi

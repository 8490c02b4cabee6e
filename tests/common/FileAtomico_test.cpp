// Whole-file writes and the clean-up of what a crash left behind.
#include "common/FileAtomico.h"
#include "common/Giornale.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <sys/stat.h>
#include <thread>

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <set>
#include <string>
#include <sys/file.h>
#include <unistd.h>
#include <vector>

namespace {

std::set<std::string> NomiIn(const std::filesystem::path& cartella) {
    std::set<std::string> nomi;
    for (const auto& voce : std::filesystem::directory_iterator(cartella)) nomi.insert(voce.path().filename().string());
    return nomi;
}

TEST(FileAtomico, ReplacesTheTargetAndLeavesNoTemporary) {
    testsupport::TempDir dir;
    testsupport::WriteFile(dir / "Estrazioni.ind", "vecchio contenuto, piu lungo");
    ASSERT_TRUE(common::ScriviFileAtomico(dir / "Estrazioni.ind", "nuovo"));
    EXPECT_EQ(testsupport::ReadFile(dir / "Estrazioni.ind"), "nuovo");
    ASSERT_TRUE(common::ScriviFileAtomico(dir / "Nuovo.ini", ""));
    EXPECT_EQ(NomiIn(dir.path()), (std::set<std::string>{"Estrazioni.ind", "Nuovo.ini"}));
}

TEST(FileAtomico, AFailedWriteLeavesNoTemporary) {
    testsupport::TempDir dir;
    testsupport::WriteFile(dir / "Giocate.dat", "resta");
    EXPECT_FALSE(common::ScriviFileAtomicoAPezzi(dir / "Giocate.dat", [](const common::ScriviPezzo& scrivi) {
        scrivi("a meta");
        return false;
    }));
    EXPECT_EQ(testsupport::ReadFile(dir / "Giocate.dat"), "resta");
    EXPECT_EQ(NomiIn(dir.path()), (std::set<std::string>{"Giocate.dat"}));
}

// A temporary the write really makes is swept; names that only look like one stay.
TEST(FileAtomico, SweepRemovesOnlyTheTemporariesOfInterruptedWrites) {
    testsupport::TempDir dir;
    const std::set<std::string> estranei = {
        "Estrazioni.ind.tmp-a1B2c3", // the target's name without the leading dot
        ".Estrazioni.ind.tmp-a1B2c",  // five random letters
        ".Estrazioni.ind.tmp-a1B2c34", // seven
        ".Estrazioni.ind.tmp-a1_2c3", // not a letter or digit
        ".Estrazioni.ind.tmp-",
        "..tmp-a1B2c3",               // no name
        ".Estrazioni.ind.bak-a1B2c3",
        "Estrazioni.ind",
    };
    for (const auto& nome : estranei) testsupport::WriteFile(dir / nome, "x");
    testsupport::WriteFile(dir / ".Estrazioni.ind.tmp-a1B2c3", "rimasto");
    testsupport::WriteFile(dir / ".Quintara11.ini.tmp-ZZZ999", "rimasto");
    // A folder of that name, and a temporary one level down, are not this folder's leftovers.
    std::filesystem::create_directories(dir / ".Vecchi.tmp-AAAAAA");
    testsupport::WriteFile(dir / "Sotto/.Giocate.dat.tmp-BBBBBB", "x");

    // The name the write itself gives its temporary, caught while the write is under way.
    std::string nomeVero;
    common::ScriviFileAtomicoAPezzi(dir / "Giocate.dat", [&](const common::ScriviPezzo&) {
        for (const auto& nome : NomiIn(dir.path()))
            if (nome.rfind(".Giocate.dat.tmp-", 0) == 0) nomeVero = nome;
        return false;
    });
    ASSERT_FALSE(nomeVero.empty());
    testsupport::WriteFile(dir / nomeVero, "rimasto");

    common::RimuoviTemporaneiRimasti(dir.path());
    std::set<std::string> attesi = estranei;
    attesi.insert({".Vecchi.tmp-AAAAAA", "Sotto"});
    EXPECT_EQ(NomiIn(dir.path()), attesi);
    EXPECT_TRUE(std::filesystem::exists(dir / "Sotto/.Giocate.dat.tmp-BBBBBB"));
    common::RimuoviTemporaneiRimasti(dir / "Manca"); // no folder: nothing to do, no throw
}

} // namespace

namespace {

// A file of any size on disk is measured before it is read: one beyond the limit is refused
// at once, whatever memory it would take (a 20 GB sparse file costs no disk).
TEST(LeggiFileIntero, AFileBeyondItsLimitIsRefusedByItsSizeAlone) {
    testsupport::TempDir dir;
    const auto enorme = dir / "enorme.ind";
    testsupport::WriteFile(enorme, "x");
    std::filesystem::resize_file(enorme, std::uintmax_t{20} << 30);
    std::string bytes = "old";
    EXPECT_FALSE(common::LeggiFileIntero(enorme, bytes));
    EXPECT_TRUE(bytes.empty());

    const auto file = dir / "dieci.txt";
    testsupport::WriteFile(file, "0123456789");
    EXPECT_TRUE(common::LeggiFileIntero(file, bytes, 10));
    EXPECT_EQ(bytes, "0123456789");
    EXPECT_FALSE(common::LeggiFileIntero(file, bytes, 9));
    EXPECT_TRUE(bytes.empty());
    EXPECT_FALSE(common::LeggiFileIntero(dir.path(), bytes)) << "a folder is no file";
}

// A pipe put in a file's place after the reader looked at the name (the read's own hook runs then) is
// refused unread, never waited on. A pipe waited on would wait for ever: the helper opens it for
// writing as soon as a reader is there, and closes it, so that such a read ends, empty.
std::filesystem::path scambiato;
bool MettiTuboAlPosto(const std::filesystem::path& file) {
    if (file == scambiato) {
        std::filesystem::remove(file);
        ::mkfifo(file.c_str(), 0600);
    }
    return false;
}

TEST(LeggiFileIntero, APipeSwappedInAfterTheNameWasLookedAtIsRefusedWithoutWaiting) {
    testsupport::TempDir dir;
    scambiato = dir / "Giocate.dat";
    common::ImpostaGuastoLettura(MettiTuboAlPosto);
    std::atomic<bool> fatto = false;
    std::thread sblocca([&] {
        while (!fatto) {
            const int fd = ::open(scambiato.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) ::close(fd);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
    struct Caso {
        const char* come;
        std::function<bool()> leggi;
    } casi[] = {
        {"whole", [] {
             std::string bytes;
             return common::LeggiFileIntero(scambiato, bytes);
         }},
        {"in pieces", [] { return common::LeggiFileAPezzi(scambiato, [](std::string_view) { return true; }); }},
    };
    for (const Caso& c : casi) {
        std::filesystem::remove(scambiato);
        testsupport::WriteFile(scambiato, "due giocate");
        EXPECT_FALSE(c.leggi()) << c.come;
        EXPECT_EQ(std::filesystem::status(scambiato).type(), std::filesystem::file_type::fifo) << c.come;
    }
    fatto = true;
    sblocca.join();
    common::ImpostaGuastoLettura(nullptr);
}

// A read in pieces goes on only while its reader wants more.
TEST(LeggiFileAPezzi, StopsWhenThePieceIsRefused) {
    testsupport::TempDir dir;
    testsupport::WriteFile(dir / "grande.txt", std::string((std::size_t{256} << 10) * 3, 'x'));
    int pezzi = 0;
    EXPECT_FALSE(common::LeggiFileAPezzi(dir / "grande.txt", [&](std::string_view) { return ++pezzi < 2; }));
    EXPECT_EQ(pezzi, 2);
    pezzi = 0;
    EXPECT_TRUE(common::LeggiFileAPezzi(dir / "grande.txt", [&](std::string_view) { return ++pezzi > 0; }));
    EXPECT_EQ(pezzi, 3);
}

} // namespace

namespace {

std::filesystem::path notaOsservata;
std::string testoOsservato;
void OsservaNota(std::string_view) {
    testoOsservato = std::filesystem::exists(notaOsservata) ? testsupport::ReadFile(notaOsservata) : "(nessuna)";
}

std::string VoceNota(const std::filesystem::path& p) { return std::to_string(p.string().size()) + ":" + p.string() + "\n"; }

// A file saved outside the swept folders has its temporary noted in the program folder while
// it is on disk, and nothing once the write is over; a write inside them notes nothing.
TEST(NotaTemporanei, ATemporaryOutsideTheSweptFoldersIsNotedWhileItLives) {
    testsupport::TempDir programma, fuori;
    std::filesystem::create_directories(programma / "Archivi");
    notaOsservata = programma / common::NomeNotaTemporanei;
    common::ImpostaNotaTemporanei(notaOsservata, {programma.path(), programma / "Archivi"});
    common::ImpostaPassoFile(OsservaNota);
    ASSERT_TRUE(common::ScriviFileAtomico(fuori / "Rapporto.txt", "nuovo"));
    const std::string prefisso = "Quintara temporanei 1\n";
    ASSERT_EQ(testoOsservato.rfind(prefisso, 0), 0u) << testoOsservato;
    const std::string voce = testoOsservato.substr(prefisso.size());
    const std::string cartella = std::filesystem::weakly_canonical(fuori.path()).string() + "/.Rapporto.txt.tmp-";
    EXPECT_NE(voce.find(":" + cartella), std::string::npos) << voce;
    EXPECT_FALSE(std::filesystem::exists(notaOsservata)) << "the write over, nothing noted";
    EXPECT_EQ(testsupport::ReadFile(fuori / "Rapporto.txt"), "nuovo");

    ASSERT_TRUE(common::ScriviFileAtomico(programma / "Archivi/Estrazioni.ind", "x"));
    EXPECT_EQ(testoOsservato, "(nessuna)") << "a swept folder's temporary is not noted";
    common::ImpostaPassoFile(nullptr);
    common::ImpostaNotaTemporanei({}, {});
}

// The start removes exactly the temporaries noted: never a file not named as one, a link, a
// folder or a relative name, and nothing at all from a note that does not read whole or is a link.
TEST(NotaTemporanei, TheStartRemovesOnlyTheTemporariesNoted) {
    testsupport::TempDir programma, fuori;
    const std::filesystem::path f = std::filesystem::weakly_canonical(fuori.path());
    const auto nota = programma / common::NomeNotaTemporanei;
    testsupport::WriteFile(f / ".Rapporto.txt.tmp-AbC123", "rimasto");
    testsupport::WriteFile(f / "Rapporto.txt", "dell'utente");
    testsupport::WriteFile(f / ".Altro.txt.tmp-ZZZZZZ", "non annotato");
    testsupport::WriteFile(f / "bersaglio", "dell'utente");
    std::filesystem::create_symlink(f / "bersaglio", f / ".Link.txt.tmp-LLLLLL");
    std::filesystem::create_directories(f / ".Cartella.tmp-DDDDDD");
    const std::string testa = "Quintara temporanei 1\n";
    // A temporary of the user's own reached through a linked folder, and one owned by another
    // user (the start may run as root): neither is named as the program's notes name theirs.
    testsupport::WriteFile(f / "vera/.Dentro.txt.tmp-Ab12Cd", "dell'utente");
    std::filesystem::create_directory_symlink(f / "vera", f / "collegata");
    testsupport::WriteFile(f / ".Altrui.txt.tmp-Ot12Us", "di un altro utente");
    const bool radice = ::geteuid() == 0;
    if (radice) ASSERT_EQ(::chown((f / ".Altrui.txt.tmp-Ot12Us").c_str(), 1, 1), 0);
    const std::string estranei = VoceNota(f / "Rapporto.txt") + VoceNota(f / ".Link.txt.tmp-LLLLLL") +
                                 VoceNota(f / ".Cartella.tmp-DDDDDD") + VoceNota(".Relativo.txt.tmp-RRRRRR") +
                                 VoceNota(f / "collegata/.Dentro.txt.tmp-Ab12Cd") +
                                 VoceNota(f / "vera/../vera/.Dentro.txt.tmp-Ab12Cd") +
                                 (radice ? VoceNota(f / ".Altrui.txt.tmp-Ot12Us") : "");
    const auto intatti = [&] {
        return std::filesystem::exists(f / "Rapporto.txt") && std::filesystem::exists(f / ".Altro.txt.tmp-ZZZZZZ") &&
               testsupport::ReadFile(f / "bersaglio") == "dell'utente" &&
               std::filesystem::is_symlink(f / ".Link.txt.tmp-LLLLLL") &&
               std::filesystem::is_directory(f / ".Cartella.tmp-DDDDDD") &&
               std::filesystem::exists(f / "vera/.Dentro.txt.tmp-Ab12Cd") &&
               std::filesystem::exists(f / ".Altrui.txt.tmp-Ot12Us");
    };
    struct Caso {
        const char* nome;
        std::string testo;
        bool rimosso;
    } casi[] = {
        {"a whole note", testa + estranei + VoceNota(f / ".Rapporto.txt.tmp-AbC123"), true},
        {"a note cut short", testa + estranei + VoceNota(f / ".Rapporto.txt.tmp-AbC123").substr(0, 10), false},
        {"no heading", estranei + VoceNota(f / ".Rapporto.txt.tmp-AbC123"), false},
    };
    for (const Caso& c : casi) {
        testsupport::WriteFile(f / ".Rapporto.txt.tmp-AbC123", "rimasto");
        testsupport::WriteFile(nota, c.testo);
        const std::filesystem::path conservata = common::RimuoviTemporaneiNotati(nota);
        EXPECT_EQ(!std::filesystem::exists(f / ".Rapporto.txt.tmp-AbC123"), c.rimosso) << c.nome;
        EXPECT_TRUE(intatti()) << c.nome;
        EXPECT_FALSE(std::filesystem::exists(nota)) << c.nome;
        // A note that does not read is kept whole beside itself, where this run's notes leave it.
        EXPECT_EQ(conservata, c.rimosso ? std::filesystem::path() : std::filesystem::path(nota.string() + ".illeggibile"))
            << c.nome;
        if (!c.rimosso) {
            EXPECT_EQ(testsupport::ReadFile(conservata), c.testo) << c.nome;
            std::filesystem::remove(conservata);
        }
    }
    // A link in the note's place is not followed, nor removed.
    testsupport::WriteFile(f / ".Rapporto.txt.tmp-AbC123", "rimasto");
    testsupport::WriteFile(f / "nota", testa + VoceNota(f / ".Rapporto.txt.tmp-AbC123"));
    std::filesystem::create_symlink(f / "nota", nota);
    common::RimuoviTemporaneiNotati(nota);
    EXPECT_TRUE(std::filesystem::exists(f / ".Rapporto.txt.tmp-AbC123"));
    EXPECT_TRUE(std::filesystem::is_symlink(nota));
    common::RimuoviTemporaneiNotati(programma / "Manca.dat"); // no note: nothing to do
}

} // namespace

namespace {

// A note that is a link is never written through, replaced or removed: the file it points to, in
// a folder of the user's, stays as it was, and so does the link; the save is made without a note.
TEST(NotaTemporanei, ANoteThatIsALinkIsNeverWrittenThrough) {
    testsupport::TempDir programma, fuori, altrove;
    testsupport::WriteFile(altrove / "lettera.txt", "dell'utente");
    const auto nota = programma / common::NomeNotaTemporanei;
    std::filesystem::create_symlink(altrove / "lettera.txt", nota);
    common::RimuoviTemporaneiNotati(nota);
    common::ImpostaNotaTemporanei(nota, {programma.path()});
    ASSERT_TRUE(common::ScriviFileAtomico(fuori / "Rapporto.txt", "in calce"));
    EXPECT_EQ(testsupport::ReadFile(altrove / "lettera.txt"), "dell'utente");
    EXPECT_TRUE(std::filesystem::is_symlink(nota));
    EXPECT_EQ(testsupport::ReadFile(fuori / "Rapporto.txt"), "in calce");
    EXPECT_EQ(NomiIn(fuori.path()), (std::set<std::string>{"Rapporto.txt"}));
    EXPECT_EQ(NomiIn(altrove.path()), (std::set<std::string>{"lettera.txt"}));

    // A link put in the note's place while the program runs is not followed either.
    std::filesystem::remove(nota);
    common::ImpostaNotaTemporanei(nota, {programma.path()});
    std::filesystem::create_symlink(altrove / "lettera.txt", nota);
    ASSERT_TRUE(common::ScriviFileAtomico(fuori / "Rapporto.txt", "di nuovo"));
    EXPECT_EQ(testsupport::ReadFile(altrove / "lettera.txt"), "dell'utente");
    EXPECT_TRUE(std::filesystem::is_symlink(nota));
    common::ImpostaNotaTemporanei({}, {});
}

// A temporary another running program is writing holds its lock (here an open file of the test's
// own, locked as that program's is): neither the sweep of a folder nor the start's reading of the
// note removes it, and the note is written again with it alone. Once the lock is let go, the next
// start removes it, and the note goes.
TEST(NotaTemporanei, TheStartLeavesATemporaryWhoseLockIsHeldAndNotesItAgain) {
    testsupport::TempDir programma, dentro;
    const std::filesystem::path fuori = std::filesystem::weakly_canonical(dentro.path());
    const auto nota = programma / common::NomeNotaTemporanei;
    const auto giocate = programma / "Giocate";
    const std::filesystem::path tenuto = fuori / ".Tenuto.txt.tmp-AAAAAA", lasciato = fuori / ".Lasciato.txt.tmp-BBBBBB";
    const std::filesystem::path tenutoDentro = giocate / ".Default.gio.tmp-CCCCCC",
                                lasciatoDentro = giocate / ".Default.gio.tmp-DDDDDD";
    for (const auto& f : {tenuto, lasciato, tenutoDentro, lasciatoDentro}) testsupport::WriteFile(f, "in corso");
    const std::string testa = "Quintara temporanei 1\n";
    testsupport::WriteFile(nota, testa + VoceNota(tenuto) + VoceNota(lasciato));
    std::vector<int> prese;
    for (const auto& f : {tenuto, tenutoDentro}) {
        prese.push_back(::open(f.c_str(), O_WRONLY | O_CLOEXEC));
        ASSERT_EQ(::flock(prese.back(), LOCK_EX | LOCK_NB), 0);
    }

    common::RimuoviTemporaneiRimasti(giocate);
    common::RimuoviTemporaneiNotati(nota);
    EXPECT_EQ(NomiIn(giocate), (std::set<std::string>{tenutoDentro.filename().string()}));
    EXPECT_EQ(NomiIn(fuori), (std::set<std::string>{tenuto.filename().string()}));
    EXPECT_EQ(testsupport::ReadFile(nota), testa + VoceNota(tenuto));

    for (const int fd : prese) ::close(fd);
    common::RimuoviTemporaneiRimasti(giocate);
    common::RimuoviTemporaneiNotati(nota);
    EXPECT_EQ(NomiIn(giocate), std::set<std::string>{});
    EXPECT_EQ(NomiIn(fuori), std::set<std::string>{});
    EXPECT_FALSE(std::filesystem::exists(nota));
}

// Another program on the same folder noted temporaries of its own: each write of this run's note
// keeps those still on disk beside its own, and drops those gone.
TEST(NotaTemporanei, TheNoteKeepsWhatAnotherProgramNotedWhileItIsOnDisk) {
    testsupport::TempDir programma, dentro;
    const std::filesystem::path fuori = std::filesystem::weakly_canonical(dentro.path());
    const std::filesystem::path suo = fuori / ".Suo.txt.tmp-AAAAAA", finito = fuori / ".Finito.txt.tmp-BBBBBB";
    testsupport::WriteFile(suo, "in corso");
    notaOsservata = programma / common::NomeNotaTemporanei;
    const std::string testa = "Quintara temporanei 1\n";
    testsupport::WriteFile(notaOsservata, testa + VoceNota(suo) + VoceNota(finito));
    common::ImpostaNotaTemporanei(notaOsservata, {programma.path()});
    common::ImpostaPassoFile(OsservaNota);
    ASSERT_TRUE(common::ScriviFileAtomico(fuori / "Rapporto.txt", "nuovo"));
    common::ImpostaPassoFile(nullptr);
    common::ImpostaNotaTemporanei({}, {});
    EXPECT_NE(testoOsservato.find(VoceNota(suo)), std::string::npos) << testoOsservato;
    EXPECT_NE(testoOsservato.find(":" + (fuori / ".Rapporto.txt.tmp-").string()), std::string::npos) << testoOsservato;
    EXPECT_EQ(testoOsservato.find(finito.string()), std::string::npos) << testoOsservato;
    EXPECT_EQ(testsupport::ReadFile(notaOsservata), testa + VoceNota(suo));
    EXPECT_EQ(testsupport::ReadFile(fuori / "Rapporto.txt"), "nuovo");
}

bool RinomineERimozioniGuaste(common::OperazioneDisco operazione, const std::filesystem::path& file) {
    return operazione != common::OperazioneDisco::Collega && file.filename() != common::NomeNotaTemporanei;
}

// A temporary that could be neither renamed into place nor removed stays noted (the note written
// in place when its own rename fails too), so that the next start removes it: nothing of ours is
// left beside the user's file, which keeps its old content.
TEST(NotaTemporanei, ATemporaryThatCannotBeRemovedStaysNotedForTheNextStart) {
    testsupport::TempDir programma, fuori;
    testsupport::WriteFile(fuori / "Super.bin", "vecchio");
    const auto nota = programma / common::NomeNotaTemporanei;
    common::ImpostaNotaTemporanei(nota, {programma.path()});
    common::ImpostaGuastoDisco(RinomineERimozioniGuaste);
    EXPECT_FALSE(common::ScriviFileAtomico(fuori / "Super.bin", "nuovo"));
    common::ImpostaGuastoDisco([](common::OperazioneDisco, const std::filesystem::path&) { return true; });
    EXPECT_FALSE(common::ScriviFileAtomico(fuori / "Super.bin", "nuovissimo"));
    common::ImpostaGuastoDisco(nullptr);
    common::ImpostaNotaTemporanei({}, {});
    EXPECT_EQ(NomiIn(fuori.path()).size(), 3u) << "two temporaries beside the file";
    common::RimuoviTemporaneiNotati(nota);
    EXPECT_EQ(NomiIn(fuori.path()), (std::set<std::string>{"Super.bin"}));
    EXPECT_EQ(testsupport::ReadFile(fuori / "Super.bin"), "vecchio");
    EXPECT_FALSE(std::filesystem::exists(nota));
}

} // namespace

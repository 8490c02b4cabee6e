// Journalled writes of several files: all or nothing, whatever step a crash stops at; a
// journal touches nothing outside its own folder; the start-up settles every journal
// before it sweeps the leftover temporaries.
#include "common/FileAtomico.h"
#include "common/Giornale.h"
#include "support/testsupport.h"
#include "ui/App.h"
#include "ui/Form.h"
#include "ui/HeadlessPlatform.h"

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

using testsupport::ReadFile;
using testsupport::WriteFile;

namespace {

// Every file under the folder with its content; the journal and temporaries included.
std::map<std::string, std::string> Contenuto(const std::filesystem::path& cartella) {
    std::map<std::string, std::string> out;
    for (const auto& voce : std::filesystem::recursive_directory_iterator(cartella))
        if (voce.is_regular_file())
            out[std::filesystem::relative(voce.path(), cartella).string()] = ReadFile(voce.path());
    return out;
}

// The crash: the step named, at its n-th time, stops the write where it stands.
struct Arresto {};
std::string passoArresto;
int volteArresto = 0;
void FermaA(std::string_view passo) {
    if (passo == passoArresto && --volteArresto == 0) throw Arresto{};
}

class Giornale : public ::testing::Test {
protected:
    void SetUp() override {
        WriteFile(dir / "Archivi/Estrazioni.ind", "vecchie estrazioni");
        WriteFile(dir / "Archivi/anni.ind", "vecchi anni");
        WriteFile(dir / "IniFile/Quintara11.ini", "[Options]");
        WriteFile(dir / "Esterna/Export.bin", "vecchio export");
    }
    void TearDown() override {
        common::ImpostaPassoScrittura(nullptr);
        common::ImpostaNotaTemporanei({}, {});
    }
    common::ScritturaGiornale Scrittura() {
        common::ScritturaGiornale s(giornale);
        s.Sostituisci(dir / "Archivi/Estrazioni.ind", "nuove estrazioni");
        s.Sostituisci(dir / "Archivi/anni.ind", "nuovi anni");
        s.Sostituisci(dir / "Esterna/Export.bin", "nuovo export");
        s.Sostituisci(dir / "Archivi/SuperEnalotto.ind", "nuovo archivio");
        s.Rimuovi(dir / "IniFile/Quintara11.ini");
        return s;
    }
    testsupport::TempDir dir;
    // The program folder's journal, which the reset uses: its files lie in subfolders.
    std::filesystem::path giornale = dir / "Giornale.dat";
};

TEST_F(Giornale, WritesEveryFileAndLeavesNothingBehind) {
    const auto prima = Contenuto(dir.path());
    ASSERT_TRUE(Scrittura().Esegui());
    EXPECT_EQ(Contenuto(dir.path()), (std::map<std::string, std::string>{
                                         {"Archivi/Estrazioni.ind", "nuove estrazioni"},
                                         {"Archivi/anni.ind", "nuovi anni"},
                                         {"Archivi/SuperEnalotto.ind", "nuovo archivio"},
                                         {"Esterna/Export.bin", "nuovo export"},
                                     }));
    EXPECT_NE(Contenuto(dir.path()), prima);
}

// Stopped at every step, then completed as the next start does: before the journal is
// confirmed the files are as they were, from then on as they will be; nothing else stays.
TEST_F(Giornale, ACrashAtAnyStepEndsOldOrNewAtTheNextStart) {
    const auto vecchio = Contenuto(dir.path());
    struct Caso {
        const char* passo;
        int volta;
        bool nuovo;
    } casi[] = {{"giornale-aperto", 1, false},    {"temporaneo-scritto", 1, false}, {"temporaneo-scritto", 4, false},
                {"giornale-confermato", 1, true}, {"file-sostituito", 1, true},     {"file-sostituito", 3, true},
                {"file-sostituito", 5, true},     {"giornale-chiuso", 1, true}};
    common::ImpostaPassoScrittura(FermaA);
    for (const Caso& c : casi) {
        for (const auto& [nome, testo] : vecchio) WriteFile(dir / nome, testo);
        std::filesystem::remove(dir / "Archivi/SuperEnalotto.ind");
        passoArresto = c.passo;
        volteArresto = c.volta;
        EXPECT_THROW(Scrittura().Esegui(), Arresto) << c.passo << " " << c.volta;
        ASSERT_TRUE(common::CompletaGiornale(giornale));
        const auto dopo = Contenuto(dir.path());
        if (c.nuovo) {
            EXPECT_EQ(dopo.at("Archivi/Estrazioni.ind"), "nuove estrazioni") << c.passo << " " << c.volta;
            EXPECT_EQ(dopo.at("Archivi/anni.ind"), "nuovi anni");
            EXPECT_EQ(dopo.at("Esterna/Export.bin"), "nuovo export");
            EXPECT_EQ(dopo.at("Archivi/SuperEnalotto.ind"), "nuovo archivio");
            EXPECT_EQ(dopo.size(), 4u) << c.passo << " " << c.volta;
        } else {
            EXPECT_EQ(dopo, vecchio) << c.passo << " " << c.volta;
        }
    }
}

TEST_F(Giornale, AFailedWriteChangesNothing) {
    const auto prima = Contenuto(dir.path());
    // A folder where a file should go: refused before anything is touched.
    std::filesystem::create_directories(dir / "Archivi/SuperEnalotto.ind");
    EXPECT_FALSE(Scrittura().Esegui());
    std::filesystem::remove(dir / "Archivi/SuperEnalotto.ind");
    EXPECT_EQ(Contenuto(dir.path()), prima);

    // A folder that can't be written: the temporaries that were made go again.
    std::filesystem::permissions(dir / "Esterna",
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const bool radice = ::geteuid() == 0;
    if (!radice) {
        EXPECT_FALSE(Scrittura().Esegui());
    }
    std::filesystem::permissions(dir / "Esterna", std::filesystem::perms::owner_all);
    if (!radice) {
        EXPECT_EQ(Contenuto(dir.path()), prima);
    }
}

// A journal found on disk, whoever wrote it, names only files of its folder: an absolute
// path, a ".." step, a link on the way, a temporary that is not one of its file's or is a
// link are refused whole with a message, and nothing is touched, the journal included.
TEST_F(Giornale, AJournalReachingOutsideItsFolderIsRefusedAndTouchesNothing) {
    testsupport::TempDir fuori;
    WriteFile(fuori / "passwd", "root:x:0:0");
    WriteFile(fuori / ".passwd.tmp-AAAAAA", "intruso");
    std::filesystem::create_symlink(fuori.path(), dir / "Archivi/Collegamento");
    WriteFile(dir / "Archivi/.Estrazioni.ind.tmp-BBBBBB", "temporaneo");
    std::filesystem::create_symlink(fuori / "passwd", dir / "Archivi/.anni.ind.tmp-CCCCCC");
    auto voce = [](const std::string& p) { return std::to_string(p.size()) + ":" + p + "\n"; };
    const std::string testa = "Quintara giornale 1\nC\n";
    const std::string assoluto = (fuori / "passwd").string();
    const std::string casi[] = {
        testa + "R\n" + voce(assoluto),
        testa + "S\n" + voce(assoluto) + voce((fuori / ".passwd.tmp-AAAAAA").string()),
        testa + "R\n" + voce("../passwd"),
        testa + "R\n" + voce("Archivi/../../passwd"),
        testa + "R\n" + voce("Archivi/Collegamento/passwd"),
        testa + "R\n" + voce("Archivi/anni.ind") + "R\n" + voce("./Archivi/Estrazioni.ind"),
        // The temporary is another file of the folder, or a link out of it.
        testa + "S\n" + voce("Archivi/anni.ind") + voce("Archivi/Estrazioni.ind"),
        testa + "S\n" + voce("Archivi/anni.ind") + voce("Archivi/.anni.ind.tmp-CCCCCC"),
        "Quintara giornale 1\nP\nS\n" + voce("Archivi/Estrazioni.ind") + voce("../.passwd.tmp-AAAAAA"),
    };
    const auto prima = Contenuto(dir.path());
    const auto primaFuori = Contenuto(fuori.path());
    for (const std::string& testo : casi) {
        WriteFile(giornale, testo);
        std::string rifiuto;
        EXPECT_FALSE(common::CompletaGiornale(giornale, &rifiuto)) << testo;
        EXPECT_NE(rifiuto.find("nomina un file fuori dalla sua cartella"), std::string::npos) << testo;
        EXPECT_EQ(ReadFile(giornale), testo) << "the journal stays as it was";
        std::filesystem::remove(giornale);
        EXPECT_EQ(Contenuto(dir.path()), prima) << testo;
        EXPECT_EQ(Contenuto(fuori.path()), primaFuori) << testo;
    }
    // A link in the journal's place is not followed either.
    testsupport::TempDir altrove;
    WriteFile(altrove / "Giornale.dat", testa + "R\n" + voce("Archivi/anni.ind"));
    std::filesystem::create_symlink(altrove / "Giornale.dat", giornale);
    std::string rifiutoLink;
    EXPECT_FALSE(common::CompletaGiornale(giornale, &rifiutoLink));
    EXPECT_EQ(rifiutoLink, "Il giornale delle scritture " + giornale.string() + " è un collegamento a " +
                               (altrove / "Giornale.dat").string() +
                               ", che non viene seguito: non è stato eseguito e nessun file è stato toccato.\r\n"
                               "Eliminarlo se non è stato lasciato da Quintara.");
    EXPECT_TRUE(std::filesystem::is_symlink(giornale));
    std::filesystem::remove(giornale);
    EXPECT_EQ(Contenuto(dir.path()), prima);

    // Nor does a write name such a file: refused before anything is written.
    for (const std::filesystem::path& p : {fuori / "passwd", dir / "Archivi/Collegamento/passwd", dir / "../x"}) {
        common::ScritturaGiornale s(giornale);
        s.Sostituisci(dir / "Archivi/anni.ind", "nuovi anni");
        s.Sostituisci(p, "sovrascritto");
        EXPECT_FALSE(s.Esegui()) << p;
        EXPECT_EQ(Contenuto(dir.path()), prima) << p;
        EXPECT_EQ(Contenuto(fuori.path()), primaFuori) << p;
    }
}

// The start-up settles each folder's journal before sweeping its temporaries: a store
// killed between its two renames ends whole; a refused journal keeps its folder's
// temporaries, and its message is handed back.
TEST_F(Giornale, TheStartUpSettlesEveryJournalBeforeTheSweep) {
    WriteFile(dir / "Tabelle/BA__Tab.ind", "vecchia tabella");
    WriteFile(dir / "Tabelle/BA__Liv.ind", "vecchi livelli");
    common::ScritturaGiornale s(dir / "Tabelle/Giornale.dat");
    s.Sostituisci(dir / "Tabelle/BA__Tab.ind", "nuova tabella");
    s.Sostituisci(dir / "Tabelle/BA__Liv.ind", "nuovi livelli");
    passoArresto = "file-sostituito";
    volteArresto = 1;
    common::ImpostaPassoScrittura(FermaA);
    EXPECT_THROW(s.Esegui(), Arresto);
    common::ImpostaPassoScrittura(nullptr);
    ASSERT_EQ(ReadFile(dir / "Tabelle/BA__Tab.ind"), "nuova tabella");
    ASSERT_EQ(ReadFile(dir / "Tabelle/BA__Liv.ind"), "vecchi livelli");
    // A leftover of another write, and a refused journal beside a temporary in Formule.
    WriteFile(dir / "Tabelle/.Altro.ind.tmp-ZZZZZZ", "resto");
    WriteFile(dir / "Formule/Giornale.dat", "Quintara giornale 1\nC\nR\n9:/etc/x.db\n");
    WriteFile(dir / "Formule/.Formule1.ind.tmp-YYYYYY", "in attesa");

    const auto rifiuti = common::SistemaCartelle(dir.path(), {dir / "Archivi", dir / "Tabelle", dir / "Formule"});
    ASSERT_EQ(rifiuti.size(), 1u);
    EXPECT_NE(rifiuti[0].find((dir / "Formule/Giornale.dat").string() + " nomina un file fuori dalla sua cartella (/etc/x.db)"),
              std::string::npos)
        << rifiuti[0];
    EXPECT_EQ(ReadFile(dir / "Tabelle/BA__Liv.ind"), "nuovi livelli");
    EXPECT_FALSE(std::filesystem::exists(dir / "Tabelle/Giornale.dat"));
    EXPECT_FALSE(std::filesystem::exists(dir / "Tabelle/.Altro.ind.tmp-ZZZZZZ"));
    EXPECT_TRUE(std::filesystem::exists(dir / "Formule/.Formule1.ind.tmp-YYYYYY"));
    EXPECT_TRUE(std::filesystem::exists(dir / "Formule/Giornale.dat"));
}

// A note of temporaries that does not read (damaged, or no note of ours) removes nothing it might
// name: the start keeps it beside itself and tells it, once; the next start has nothing to tell.
TEST_F(Giornale, ANoteOfTemporariesThatDoesNotReadIsKeptAndToldOnce) {
    testsupport::TempDir utente;
    WriteFile(utente / ".Rapporto.txt.tmp-AbC123", "rimasto");
    const std::string guasta = "Quintara nota\n" + (utente / ".Rapporto.txt.tmp-AbC123").string().substr(0, 9);
    WriteFile(dir / "Temporanei.dat", guasta);
    auto rifiuti = common::SistemaCartelle(dir.path(), {dir / "Archivi"});
    const std::string conservata = (dir / "Temporanei.dat.illeggibile").string();
    ASSERT_EQ(rifiuti.size(), 1u);
    EXPECT_EQ(rifiuti[0], "La nota dei file temporanei " + (dir / "Temporanei.dat").string() +
                              " non si legge: è danneggiata o non è una nota di Quintara. Nessun file che potrebbe "
                              "nominare è stato eliminato, e la nota è stata conservata come " + conservata +
                              ".\r\nEliminarla dopo aver controllato i file salvati fuori dalle cartelle del programma.");
    EXPECT_EQ(ReadFile(conservata), guasta);
    EXPECT_TRUE(std::filesystem::exists(utente / ".Rapporto.txt.tmp-AbC123"));
    rifiuti = common::SistemaCartelle(dir.path(), {dir / "Archivi"});
    EXPECT_TRUE(rifiuti.empty()) << rifiuti[0];
    EXPECT_EQ(ReadFile(conservata), guasta);
    common::ImpostaNotaTemporanei({}, {});
}

// A folder of the program that is a link to a folder of the user's is no folder of the program:
// the start neither settles a journal found there nor sweeps it, and removes, renames and writes
// nothing through the link; a journal of ours there is told. The program folder itself reached
// through a link (where the user placed it) is the program's own.
TEST_F(Giornale, TheStartUpActsThroughNoLinkedFolder) {
    testsupport::TempDir utente, altrove;
    auto voce = [](const std::string& p) { return std::to_string(p.size()) + ":" + p + "\n"; };
    WriteFile(utente / "Elenco.gio", "le giocate dell'utente");
    WriteFile(utente / ".Elenco.gio.tmp-AAAAAA", "un'altra lista");
    WriteFile(utente / ".Note.txt.tmp-BBBBBB", "di un altro programma");
    WriteFile(utente / "Giornale.dat",
              "Quintara giornale 1\nC\nS\n" + voce("Elenco.gio") + voce(".Elenco.gio.tmp-AAAAAA"));
    std::filesystem::create_directory_symlink(utente.path(), dir / "Giocate");
    WriteFile(dir / "Archivi/.Estrazioni.ind.tmp-CCCCCC", "rimasto");
    const auto prima = Contenuto(utente.path());
    auto rifiuti = common::SistemaCartelle(dir.path(), {dir / "Archivi", dir / "Giocate"});
    EXPECT_EQ(Contenuto(utente.path()), prima);
    ASSERT_EQ(rifiuti.size(), 1u);
    EXPECT_NE(rifiuti[0].find("Il giornale delle scritture " + (dir / "Giocate/Giornale.dat").string()), std::string::npos)
        << rifiuti[0];
    EXPECT_NE(rifiuti[0].find("non è stato eseguito e nessun file è stato toccato"), std::string::npos) << rifiuti[0];
    EXPECT_FALSE(std::filesystem::exists(dir / "Archivi/.Estrazioni.ind.tmp-CCCCCC")) << "a real folder is swept";

    // A file of the user's that only bears the journal's name: left as it is, and nothing to tell.
    WriteFile(utente / "Giornale.dat", "la lista della spesa");
    const auto primaLista = Contenuto(utente.path());
    rifiuti = common::SistemaCartelle(dir.path(), {dir / "Archivi", dir / "Giocate"});
    EXPECT_TRUE(rifiuti.empty()) << rifiuti[0];
    EXPECT_EQ(Contenuto(utente.path()), primaLista);

    std::filesystem::create_directory_symlink(dir.path(), altrove / "Quintara");
    WriteFile(dir / "Archivi/.anni.ind.tmp-DDDDDD", "rimasto");
    rifiuti = common::SistemaCartelle(altrove / "Quintara", {altrove / "Quintara/Archivi", altrove / "Quintara/Giocate"});
    EXPECT_TRUE(rifiuti.empty());
    EXPECT_FALSE(std::filesystem::exists(dir / "Archivi/.anni.ind.tmp-DDDDDD"));
    EXPECT_EQ(Contenuto(utente.path()), primaLista);
    common::ImpostaNotaTemporanei({}, {});
}

// A removal's record that can't tell the file (garbage, a record of no file, a NUL byte, a line that
// does not read) never leaves its change half done: while the change is being made the file goes
// with the rest. The older record, made with the device, still matches the file once the folder is
// copied to another disk. Once the change was made, a file such a record can't tell is kept, and told.
TEST_F(Giornale, ARemovalWhoseRecordCannotTellEndsWithItsChange) {
    const std::filesystem::path ini = dir / "IniFile/Quintara11.ini";
    struct stat st {};
    ASSERT_EQ(::stat(ini.c_str(), &st), 0);
    const std::string dimensione = std::to_string(st.st_size),
                      ora = std::to_string(st.st_mtim.tv_sec) + "." + std::to_string(st.st_mtim.tv_nsec);
    const auto voce = [](const std::string& p) { return std::to_string(p.size()) + ":" + p + "\n"; };
    const std::string casi[] = {"I\n" + voce("garbage"), "I\n" + voce("-"), "I\n" + voce(std::string("h:9\0x", 5)),
                                "I\ngarbage\n", "I\n" + voce("999:" + dimensione + ":" + ora)};
    const auto vecchio = Contenuto(dir.path());
    for (const std::string& record : casi) {
        for (const auto& [nome, testo] : vecchio) WriteFile(dir / nome, testo);
        std::filesystem::remove(dir / "Archivi/SuperEnalotto.ind");
        // The time it had when the older record was made of it.
        ASSERT_EQ(::utimensat(AT_FDCWD, ini.c_str(), std::array<timespec, 2>{st.st_atim, st.st_mtim}.data(), 0), 0);
        passoArresto = "giornale-confermato";
        volteArresto = 1;
        common::ImpostaPassoScrittura(FermaA);
        EXPECT_THROW(Scrittura().Esegui(), Arresto);
        common::ImpostaPassoScrittura(nullptr);
        std::string testo = ReadFile(giornale);
        const std::size_t i = testo.rfind("I\n");
        ASSERT_NE(i, std::string::npos);
        WriteFile(giornale, testo.substr(0, i) + record);
        std::string avviso;
        EXPECT_TRUE(common::CompletaGiornale(giornale, &avviso));
        EXPECT_EQ(avviso, "");
        for (const char* cartella : {"Archivi", "Esterna", "IniFile"}) common::RimuoviTemporaneiRimasti(dir / cartella);
        EXPECT_EQ(Contenuto(dir.path()), (std::map<std::string, std::string>{
                                             {"Archivi/Estrazioni.ind", "nuove estrazioni"},
                                             {"Archivi/anni.ind", "nuovi anni"},
                                             {"Archivi/SuperEnalotto.ind", "nuovo archivio"},
                                             {"Esterna/Export.bin", "nuovo export"},
                                         }))
            << record;
    }
    // Made already, its journal carried out again: the settings saved since stay, and are told.
    WriteFile(ini, "[Settings]\r\nFinePeriodo=9000\r\n");
    WriteFile(giornale, "Quintara giornale 1\nC\nS\n" + voce("Archivi/anni.ind") +
                            voce("Archivi/.anni.ind.tmp-AAAAAA") + "R\n" + voce("IniFile/Quintara11.ini") + "I\n" +
                            voce("garbage"));
    std::string avviso;
    EXPECT_TRUE(common::CompletaGiornale(giornale, &avviso));
    EXPECT_EQ(ReadFile(ini), "[Settings]\r\nFinePeriodo=9000\r\n");
    EXPECT_NE(avviso.find("doveva eliminare il file " + ini.string()), std::string::npos) << avviso;
    EXPECT_FALSE(std::filesystem::exists(giornale));
}

// A journal that does not read carries out nothing and removes nothing: it is kept beside itself
// under a name of its own, never over an earlier one, and the answer says so.
TEST_F(Giornale, AJournalThatDoesNotReadNamesNothingAndIsKept) {
    auto atteso = Contenuto(dir.path());
    std::string conservato = "Giornale.dat.illeggibile";
    int n = 1;
    for (const std::string testo :
         {"", "Quintara giornale 1\nC\nS\n999:x\n", "Quintara giornale 1\nX\n", "Quintara giornale 1\nC\nR\n0:\n"}) {
        WriteFile(giornale, testo);
        std::string rifiuto;
        EXPECT_FALSE(common::CompletaGiornale(giornale, &rifiuto)) << testo;
        EXPECT_NE(rifiuto.find("è stato conservato come " + (dir / conservato).string()), std::string::npos) << rifiuto;
        atteso[conservato] = testo;
        EXPECT_EQ(Contenuto(dir.path()), atteso) << testo;
        conservato = "Giornale.dat.illeggibile-" + std::to_string(++n);
    }
    EXPECT_TRUE(common::CompletaGiornale(giornale)) << "no journal, nothing to do";
    // One that can't be read at all (a folder in its place) stays where it is, and is told too.
    std::filesystem::create_directory(giornale);
    std::string rifiuto;
    EXPECT_FALSE(common::CompletaGiornale(giornale, &rifiuto));
    EXPECT_EQ(rifiuto.rfind("Impossibile leggere il giornale delle scritture " + giornale.string(), 0), 0u) << rifiuto;
    EXPECT_TRUE(std::filesystem::is_directory(giornale));
}

} // namespace

namespace {

// The disk's answers: whether a rename, link or removal fails, told the file it names, how many
// times that call has named that file and how many calls of its kind the write has made, all
// counted from 1 (the journal's own renames included).
using Op = common::OperazioneDisco;
std::function<bool(Op, const std::filesystem::path&, int volteFile, int volteOp)> guasto;
std::map<std::pair<Op, std::string>, int> volteFile;
std::map<Op, int> volteOp;
bool DiscoGuasto(Op op, const std::filesystem::path& file) {
    const int perFile = ++volteFile[{op, file.string()}], perOp = ++volteOp[op];
    return guasto && guasto(op, file, perFile, perOp);
}
bool Nome(const std::filesystem::path& file, std::string_view nome) { return file.filename() == nome; }
void ContaDaCapo() {
    volteFile.clear();
    volteOp.clear();
}

// A confirmed change that fails while its files are put in place never stays half done in
// this run: finished at once when the rename works the second time, taken back when it keeps
// failing; once every file is in place it is made, whatever then fails (the removal of the
// journal or of the old contents' second names); only when even the way back fails does the
// journal wait, to be completed at the next start; then the next write of the folder in this run
// completes it and is refused, since its caller read the files before.
TEST_F(Giornale, AFailureAfterTheConfirmationIsFinishedOrTakenBackAtOnce) {
    const auto vecchio = Contenuto(dir.path());
    const std::map<std::string, std::string> nuovo{{"Archivi/Estrazioni.ind", "nuove estrazioni"},
                                                   {"Archivi/anni.ind", "nuovi anni"},
                                                   {"Archivi/SuperEnalotto.ind", "nuovo archivio"},
                                                   {"Esterna/Export.bin", "nuovo export"}};
    enum Esito { Nuovo, Vecchio, AlProssimoAvvio };
    struct Caso {
        const char* nome;
        std::function<bool(Op, const std::filesystem::path&, int, int)> guasto;
        Esito esito;
    } casi[] = {
        {"the year index's rename fails once",
         [](Op op, const auto& f, int n, int) { return op == Op::Rinomina && Nome(f, "anni.ind") && n == 1; }, Nuovo},
        {"the year index's rename always fails",
         [](Op op, const auto& f, int, int) { return op == Op::Rinomina && Nome(f, "anni.ind"); }, Vecchio},
        {"the last file's rename always fails",
         [](Op op, const auto& f, int, int) { return op == Op::Rinomina && Nome(f, "SuperEnalotto.ind"); }, Vecchio},
        {"the journal's removal fails, and again",
         [](Op op, const auto& f, int, int) { return op == Op::Rimuovi && Nome(f, "Giornale.dat"); }, Nuovo},
        {"every removal fails once the files are in place",
         [](Op op, const auto& f, int, int) { return op == Op::Rimuovi && !Nome(f, "Quintara11.ini"); }, Nuovo},
        {"the journal can be neither removed nor replaced",
         [](Op op, const auto& f, int n, int) {
             return Nome(f, "Giornale.dat") && (op == Op::Rimuovi || (op == Op::Rinomina && n > 2));
         },
         Nuovo},
        // The four old contents' second names are the write's first links.
        {"the way back can't link the new contents",
         [](Op op, const auto& f, int, int n) {
             return (op == Op::Rinomina && Nome(f, "SuperEnalotto.ind")) || (op == Op::Collega && n > 4);
         },
         Vecchio},
        {"the way back can't remove the journal",
         [](Op op, const auto& f, int, int) {
             return (op == Op::Rinomina && Nome(f, "SuperEnalotto.ind")) ||
                    (Nome(f, "Giornale.dat") && op == Op::Rimuovi);
         },
         Vecchio},
        {"every call fails from the confirmation on",
         [](Op op, const auto& f, int n, int) { return !(op == Op::Rinomina && Nome(f, "Giornale.dat") && n <= 2); },
         AlProssimoAvvio},
        {"every rename fails after the first file's",
         [](Op op, const auto& f, int, int n) { return op == Op::Rinomina && n > 3; }, AlProssimoAvvio},
        // Old contents kept as copies, not second names: the file removed comes back as a copy.
        {"nothing can be linked, and the way back can't close the journal",
         [](Op op, const auto& f, int n, int) {
             return op == Op::Collega || (op == Op::Rinomina && Nome(f, "SuperEnalotto.ind")) ||
                    (Nome(f, "Giornale.dat") && (op == Op::Rimuovi || (op == Op::Rinomina && n > 2)));
         },
         AlProssimoAvvio},
    };
    common::ImpostaGuastoDisco(DiscoGuasto);
    for (const Caso& c : casi) {
        for (const auto& [nome, testo] : vecchio) WriteFile(dir / nome, testo);
        std::filesystem::remove(dir / "Archivi/SuperEnalotto.ind");
        ContaDaCapo();
        guasto = c.guasto;
        EXPECT_EQ(Scrittura().Esegui(), c.esito == Nuovo) << c.nome;
        EXPECT_EQ(common::GiornaleInSospeso(giornale), c.esito == AlProssimoAvvio) << c.nome;
        if (c.esito != AlProssimoAvvio) EXPECT_EQ(Contenuto(dir.path()).at("Archivi/anni.ind"), c.esito == Nuovo ? "nuovi anni" : "vecchi anni") << c.nome;
        for (const char* f : {"Archivi/Estrazioni.ind", "Archivi/anni.ind", "Esterna/Export.bin"})
            EXPECT_TRUE(std::filesystem::exists(dir / f)) << c.nome << ": " << f << " is missing";
        guasto = nullptr;
        // What a failed removal left (a journal that changes nothing, a second name) is settled
        // as the next start settles it: the files stay as the answer said, or become new.
        common::SistemaCartelle(dir.path(), {dir / "Archivi", dir / "Esterna", dir / "IniFile"});
        common::ImpostaNotaTemporanei({}, {});
        EXPECT_EQ(Contenuto(dir.path()), c.esito == Vecchio ? vecchio : nuovo) << c.nome;
        // A new write of the folder finds it settled.
        common::ScritturaGiornale dopo(giornale);
        dopo.Sostituisci(dir / "Archivi/anni.ind", "anni riletti");
        dopo.Sostituisci(dir / "Archivi/Estrazioni.ind", "estrazioni rilette");
        EXPECT_TRUE(dopo.Esegui()) << c.nome;
    }

    // A write of the folder made in this run from the files before a change that waits: refused.
    for (const auto& [nome, testo] : vecchio) WriteFile(dir / nome, testo);
    ContaDaCapo();
    guasto = [](Op op, const auto&, int, int n) { return op == Op::Rinomina && n > 3; };
    common::ScritturaGiornale letta(giornale);
    letta.Sostituisci(dir / "Archivi/anni.ind", "scritto dai vecchi anni");
    letta.Sostituisci(dir / "Archivi/Estrazioni.ind", "scritte dalle vecchie estrazioni");
    EXPECT_FALSE(Scrittura().Esegui());
    guasto = nullptr;
    EXPECT_FALSE(letta.Esegui()) << "made from the files before the change: refused";
    EXPECT_FALSE(common::GiornaleInSospeso(giornale));
    const auto dopo = Contenuto(dir.path());
    for (const auto& [nome, testo] : nuovo) EXPECT_EQ(dopo.at(nome), testo) << nome;
    common::ImpostaGuastoDisco(nullptr);
}

// A change made whose journal can be neither removed, nor replaced, nor emptied (as on a failing
// block) is told once; the journal stays confirmed, and each later completion carries it out
// again without removing or replacing a file saved since. A journal of the older form, which does
// not record what it removes, still removes it at its first completion.
TEST_F(Giornale, AJournalThatCannotBeClosedNeverUndoesLaterWork) {
    const std::filesystem::path ini = dir / "IniFile/Quintara11.ini";
    const auto chiusura = [](int rinomineRiuscite) {
        return [rinomineRiuscite](Op op, const std::filesystem::path& f, int n, int) {
            return Nome(f, "Giornale.dat") &&
                   (op == Op::Rimuovi || op == Op::Svuota || (op == Op::Rinomina && n > rinomineRiuscite));
        };
    };
    common::ImpostaGuastoDisco(DiscoGuasto);
    ContaDaCapo();
    // The journal's two renames (opened, confirmed) work; from its closing on, nothing does.
    guasto = chiusura(2);
    ASSERT_TRUE(Scrittura().Esegui());
    EXPECT_EQ(ReadFile(dir / "Archivi/anni.ind"), "nuovi anni");
    EXPECT_FALSE(std::filesystem::exists(ini));
    ASSERT_EQ(ReadFile(giornale).rfind("Quintara giornale 1\nC\n", 0), 0u);
    const std::string avviso = common::GiornaleNonChiuso(giornale);
    EXPECT_NE(avviso.find("Il giornale delle scritture " + giornale.string() + " non può essere né eliminato né svuotato"),
              std::string::npos)
        << avviso;
    EXPECT_EQ(common::GiornaleNonChiuso(giornale), "") << "told once";

    // The session after saves its settings and an archive; the next start still can't close the
    // journal, the one after can.
    WriteFile(ini, "[Settings]\r\nFinePeriodo=9000\r\n");
    WriteFile(dir / "Archivi/anni.ind", "anni salvati dopo");
    for (int avvio = 0; avvio < 2; ++avvio) {
        ContaDaCapo();
        guasto = nullptr;
        if (avvio == 0) guasto = chiusura(0);
        const auto rifiuti = common::SistemaCartelle(dir.path(), {dir / "Archivi", dir / "Esterna", dir / "IniFile"});
        common::ImpostaNotaTemporanei({}, {});
        EXPECT_EQ(ReadFile(ini), "[Settings]\r\nFinePeriodo=9000\r\n") << avvio;
        EXPECT_EQ(ReadFile(dir / "Archivi/anni.ind"), "anni salvati dopo") << avvio;
        EXPECT_EQ(ReadFile(dir / "Archivi/SuperEnalotto.ind"), "nuovo archivio") << avvio;
        EXPECT_EQ(std::filesystem::exists(giornale), avvio == 0) << avvio;
        ASSERT_EQ(rifiuti.size(), avvio == 0 ? 1u : 0u) << avvio;
        if (avvio == 0) EXPECT_NE(rifiuti[0].find("non può essere né eliminato né svuotato"), std::string::npos) << rifiuti[0];
    }
    guasto = nullptr;

    WriteFile(giornale, "Quintara giornale 1\nC\nR\n22:IniFile/Quintara11.ini\n");
    EXPECT_TRUE(common::CompletaGiornale(giornale));
    EXPECT_FALSE(std::filesystem::exists(ini));
    EXPECT_FALSE(std::filesystem::exists(giornale));
    common::ImpostaGuastoDisco(nullptr);
}

// The way back, stopped at each of its steps and then settled as the next start settles it:
// every file is always there, and the folder ends wholly old or wholly new, nothing else left.
TEST_F(Giornale, ACrashOnTheWayBackEndsOldOrNewAtTheNextStart) {
    const auto vecchio = Contenuto(dir.path());
    common::ImpostaGuastoDisco(DiscoGuasto);
    common::ImpostaPassoScrittura(FermaA);
    struct Caso {
        const char* passo;
        int volta;
    } casi[] = {{"nuovo-conservato", 1}, {"file-ripristinato", 1}, {"nuovo-conservato", 2}, {"file-ripristinato", 2},
                {"file-ripristinato", 3}, {"giornale-annullato", 1}};
    for (const Caso& c : casi) {
        for (const auto& [nome, testo] : vecchio) WriteFile(dir / nome, testo);
        std::filesystem::remove(dir / "Archivi/SuperEnalotto.ind");
        // The new archive's rename always fails: the three files before it, and the settings
        // removed, go back.
        guasto = [](Op op, const auto& f, int, int) { return op == Op::Rinomina && Nome(f, "SuperEnalotto.ind"); };
        passoArresto = c.passo;
        volteArresto = c.volta;
        EXPECT_THROW(Scrittura().Esegui(), Arresto) << c.passo << " " << c.volta;
        guasto = nullptr;
        for (const char* f : {"Archivi/Estrazioni.ind", "Archivi/anni.ind", "Esterna/Export.bin"})
            EXPECT_TRUE(std::filesystem::exists(dir / f)) << f << " missing at " << c.passo << " " << c.volta;
        ASSERT_TRUE(common::CompletaGiornale(giornale));
        for (const char* cartella : {"Archivi", "Esterna", "IniFile"}) common::RimuoviTemporaneiRimasti(dir / cartella);
        const auto dopo = Contenuto(dir.path());
        if (dopo != vecchio) {
            EXPECT_EQ(dopo, (std::map<std::string, std::string>{{"Archivi/Estrazioni.ind", "nuove estrazioni"},
                                                                 {"Archivi/anni.ind", "nuovi anni"},
                                                                 {"Archivi/SuperEnalotto.ind", "nuovo archivio"},
                                                                 {"Esterna/Export.bin", "nuovo export"}}))
                << c.passo << " " << c.volta;
        }
    }
    common::ImpostaPassoScrittura(nullptr);
    common::ImpostaGuastoDisco(nullptr);
}

} // namespace

namespace {

std::filesystem::path notaGiornale;
std::string notaVista;
void GuardaNota(std::string_view passo) {
    if (passo == "temporaneo-pronto") notaVista = ReadFile(notaGiornale);
}

// A file alone written through its journal in a folder the start does not sweep (the export
// the user placed) has its temporary noted while it lives, and nothing noted once it is done:
// no journal, no second name of the old content is left there.
TEST_F(Giornale, AJournalledFileOutsideTheSweptFoldersHasItsTemporaryNoted) {
    testsupport::TempDir fuori;
    WriteFile(fuori / "Super.bin", "vecchio");
    notaGiornale = dir / common::NomeNotaTemporanei;
    common::ImpostaNotaTemporanei(notaGiornale, {dir.path(), dir / "Archivi"});
    common::ImpostaPassoFile(GuardaNota);
    common::ScritturaGiornale s(fuori / common::NomeGiornale);
    s.Sostituisci(fuori / "Super.bin", "nuovo");
    ASSERT_TRUE(s.Esegui());
    common::ImpostaPassoFile(nullptr);
    common::ImpostaNotaTemporanei({}, {});
    const std::string cartella = std::filesystem::weakly_canonical(fuori.path()).string();
    EXPECT_NE(notaVista.find(":" + cartella + "/.Super.bin.tmp-"), std::string::npos) << notaVista;
    EXPECT_FALSE(std::filesystem::exists(notaGiornale));
    EXPECT_EQ(Contenuto(fuori.path()), (std::map<std::string, std::string>{{"Super.bin", "nuovo"}}));
}

// A folder of the program that is a link is not swept: a file written there has its temporary
// noted by its real name while it lives, for the next start to remove should the write be cut short.
TEST_F(Giornale, AWriteThroughALinkedFolderHasItsTemporaryNoted) {
    testsupport::TempDir utente;
    std::filesystem::create_directory_symlink(utente.path(), dir / "Giocate");
    notaGiornale = dir / common::NomeNotaTemporanei;
    common::SistemaCartelle(dir.path(), {dir / "Archivi", dir / "Giocate"});
    notaVista.clear();
    common::ImpostaPassoFile(GuardaNota);
    ASSERT_TRUE(common::ScriviFileAtomico(dir / "Giocate/Elenco.gio", "le giocate"));
    common::ImpostaPassoFile(nullptr);
    common::ImpostaNotaTemporanei({}, {});
    const std::string cartella = std::filesystem::canonical(utente.path()).string();
    EXPECT_NE(notaVista.find(":" + cartella + "/.Elenco.gio.tmp-"), std::string::npos) << notaVista;
    EXPECT_FALSE(std::filesystem::exists(notaGiornale));
}

// A message, a question or a dialog waits for the user as long as he takes: one opened while a write
// holds its folder would keep another program's writes there waiting for the answer, and then refused.
// So none opens inside a hold: the platform ends the program there, naming it and the folder. Once
// the hold is let go, each opens.
TEST_F(Giornale, NoMessageQuestionOrDialogOpensWhileAFolderIsHeld) {
    ui::HeadlessPlatform platform;
    ui::app().SetPlatform(&platform);
    ui::Form finestra("frmProva");
    const std::pair<const char*, std::function<void()>> dialoghi[] = {
        {"MsgBox", [] { ui::MsgBox("Memorizzazione effettuata."); }},
        {"InputBox", [] { ui::InputBox("Nome della formazione"); }},
        {"ShowOpen", [&] { platform.ShowOpen({}); }},
        {"ShowSave", [&] { platform.ShowSave({}); }},
        {"ShowColor", [&] { ui::Color c = 0; platform.ShowColor(c); }},
        {"ShowFont", [&] { ui::Font f; platform.ShowFont(f, "Carattere"); }},
        {"ShowPrinter", [&] { ui::PrinterDialogRequest r; platform.ShowPrinter(r); }},
        {"modal window frmProva", [&] { platform.RunModal(finestra); }},
    };
    for (const auto& [nome, apri] : dialoghi) {
        SCOPED_TRACE(nome);
        EXPECT_DEATH(
            {
                const common::EsclusioneScrittura presa(std::vector<std::filesystem::path>{dir / "Archivi"});
                apri();
            },
            std::string(nome) + ".* shown while this program holds .*Archivi");
        {
            const common::EsclusioneScrittura presa(std::vector<std::filesystem::path>{dir / "Archivi"});
            ASSERT_TRUE(presa.Presa());
        }
        apri();
    }
}

// A file saved back from what was read, whole or handed over piece by piece (a system's bets): one rule
// for both. It is replaced only while it still holds what was read, and an empty file holds the same
// nothing as no file (a window that opens the file makes it so): a save from either goes in over the
// other. Anything else there was written since, and stays, told.
TEST(SalvaFileLetto, AFileIsReplacedOnlyWhileItIsWhatWasReadWholeOrInPieces) {
    using common::ContenutoLetto;
    struct Caso {
        const char* nome;
        ContenutoLetto letto;
        std::optional<std::string> sulDisco; // none: no file
        bool scritto;
    };
    const Caso casi[] = {
        {"new name, still no file", ContenutoLetto::Mancante(), std::nullopt, true},
        {"new name, an empty file made since", ContenutoLetto::Mancante(), "", true},
        {"new name, a file saved since", ContenutoLetto::Mancante(), "altro", false},
        {"empty file read, still empty", ContenutoLetto::Di(""), "", true},
        {"empty file read, removed since", ContenutoLetto::Di(""), std::nullopt, true},
        {"empty file read, a file saved since", ContenutoLetto::Di(""), "altro", false},
        {"file read, unchanged", ContenutoLetto::Di("vecchio"), "vecchio", true},
        {"file read, changed since", ContenutoLetto::Di("vecchio"), "altro", false},
        {"file read, emptied since", ContenutoLetto::Di("vecchio"), "", false},
        {"file read, removed since", ContenutoLetto::Di("vecchio"), std::nullopt, false},
    };
    for (const Caso& c : casi)
        for (const bool aPezzi : {false, true}) {
            SCOPED_TRACE(c.nome);
            SCOPED_TRACE(aPezzi ? "in pieces" : "whole");
            testsupport::TempDir dir;
            const std::filesystem::path file = dir / "Elenco.gio";
            if (c.sulDisco) WriteFile(file, *c.sulDisco);
            ContenutoLetto letto = c.letto;
            const auto aPezzo = [](const common::ScriviPezzo& scrivi) { return scrivi("nu") && scrivi("ovo"); };
            const bool scritto = aPezzi ? common::SalvaFileLettoAPezzi(file, aPezzo, letto)
                                        : common::SalvaFileLetto(file, "nuovo", letto);
            EXPECT_EQ(scritto, c.scritto);
            if (c.scritto) {
                EXPECT_EQ(ReadFile(file), "nuovo");
                continue;
            }
            EXPECT_EQ(common::RifiutoSalvataggio(file), common::MessaggioFileCambiato(file));
            EXPECT_EQ(std::filesystem::exists(file), c.sulDisco.has_value());
            if (c.sulDisco) EXPECT_EQ(ReadFile(file), *c.sulDisco);
        }
}

// A file that could not be read is told with why, in the words the failed writes use: what is there on
// the disk, else what the system answered the read; what is not done follows the reason.
bool LetturaGuasta(const std::filesystem::path&) { return true; }

TEST(MessaggioNonLetto, SaysWhyTheFileWasNotRead) {
    testsupport::TempDir dir;
    const std::filesystem::path file = dir / "Giocate.dat";
    struct Caso {
        const char* nome;
        std::function<void()> metti;
        std::string motivo;
    } casi[] = {
        {"nothing there", [] {}, "il file non esiste"},
        {"a folder", [&] { std::filesystem::create_directories(file / "dentro"); }, "al suo posto c'è una cartella"},
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }, "non è un file ordinario"},
        {"a link to nothing", [&] { std::filesystem::create_symlink(dir / "manca", file); },
         "è un collegamento a " + (dir / "manca").string() + ", che non esiste"},
        {"larger than its reader takes",
         [&] {
             WriteFile(file, "x");
             std::filesystem::resize_file(file, common::MassimoFileIntero + 1);
         },
         "è più grande di 64 MB"},
        {"a read error of the disk",
         [&] {
             WriteFile(file, "due giocate");
             common::ImpostaGuastoLettura(LetturaGuasta);
             std::string bytes;
             EXPECT_FALSE(common::LeggiFileIntero(file, bytes));
             common::ImpostaGuastoLettura(nullptr);
         },
         "errore di lettura o scrittura del disco"},
    };
    for (const Caso& c : casi) {
        std::filesystem::remove_all(file);
        c.metti();
        EXPECT_EQ(common::MessaggioNonLetto(file), "Impossibile leggere il file " + file.string() + ": " + c.motivo + ".")
            << c.nome;
        EXPECT_EQ(common::MessaggioNonLetto(file, common::ModificheNonSalvate),
                  "Impossibile leggere il file " + file.string() + " (" + c.motivo +
                      "): non viene sovrascritto e le modifiche non sono state salvate.")
            << c.nome;
    }
}

// A write whose content gave up with no call failing (what it copies did not read) says the disk's
// error, never the error some earlier call left behind (the look at a file not there yet).
TEST(MessaggioNonScritto, AWriteThatGaveUpIsNotToldAnEarlierCallsError) {
    testsupport::TempDir dir;
    const std::filesystem::path file = dir / "Nuovo.txt";
    EXPECT_FALSE(common::ScriviFileAtomicoAPezzi(file, [](const common::ScriviPezzo& scrivi) {
        scrivi("a meta");
        return false;
    }));
    EXPECT_EQ(common::MessaggioNonScritto("Impossibile scrivere il file", file),
              "Impossibile scrivere il file " + file.string() + ": errore di lettura o scrittura del disco.");
    EXPECT_FALSE(std::filesystem::exists(file));
}

} // namespace

// Journalled writes of several files: all or nothing, whatever step a crash stops at; a
// journal touches nothing outside its own folder; the start-up settles every journal
// before it sweeps the leftover temporaries.
#include "common/FileAtomico.h"
#include "common/Giornale.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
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
    void TearDown() override { common::ImpostaPassoScrittura(nullptr); }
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
    EXPECT_FALSE(common::CompletaGiornale(giornale));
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

TEST_F(Giornale, AJournalThatDoesNotReadNamesNothing) {
    const auto prima = Contenuto(dir.path());
    for (const std::string testo :
         {"", "Quintara giornale 1\nC\nS\n999:x\n", "Quintara giornale 1\nX\n", "Quintara giornale 1\nC\nR\n0:\n"}) {
        WriteFile(giornale, testo);
        EXPECT_TRUE(common::CompletaGiornale(giornale));
        EXPECT_EQ(Contenuto(dir.path()), prima) << testo;
    }
    EXPECT_TRUE(common::CompletaGiornale(giornale)) << "no journal, nothing to do";
}

} // namespace

namespace {

// The disk's answer to the renames that put files in place: which ones fail (counted from 1).
int rinomine = 0;
std::function<bool(int, std::string_view)> fallisce;
int RinominaGuasta(const char* da, const char* a) {
    ++rinomine;
    if (fallisce && fallisce(rinomine, a)) {
        errno = EIO;
        return -1;
    }
    return std::rename(da, a);
}

// A confirmed change that fails while its files are put in place never stays half done in
// this run: finished at once when the rename works the second time, taken back when it keeps
// failing; only when even the way back fails does the journal wait, and then the next write of
// the folder completes it and is refused, since its caller read the files before.
TEST_F(Giornale, AFailureAfterTheConfirmationIsFinishedOrTakenBackAtOnce) {
    const auto vecchio = Contenuto(dir.path());
    const std::map<std::string, std::string> nuovo{{"Archivi/Estrazioni.ind", "nuove estrazioni"},
                                                   {"Archivi/anni.ind", "nuovi anni"},
                                                   {"Archivi/SuperEnalotto.ind", "nuovo archivio"},
                                                   {"Esterna/Export.bin", "nuovo export"}};
    struct Caso {
        const char* nome;
        std::function<bool(int, std::string_view)> fallisce;
        bool riuscita;
    } casi[] = {
        {"the second file's rename fails once", [](int n, std::string_view) { return n == 2; }, true},
        {"the year index's rename always fails",
         [](int, std::string_view a) { return a.ends_with("anni.ind"); }, false},
        {"the last file's rename always fails",
         [](int, std::string_view a) { return a.ends_with("SuperEnalotto.ind"); }, false},
    };
    common::ImpostaRinomina(RinominaGuasta);
    for (const Caso& c : casi) {
        for (const auto& [nome, testo] : vecchio) WriteFile(dir / nome, testo);
        std::filesystem::remove(dir / "Archivi/SuperEnalotto.ind");
        rinomine = 0;
        fallisce = c.fallisce;
        EXPECT_EQ(Scrittura().Esegui(), c.riuscita) << c.nome;
        EXPECT_FALSE(common::GiornaleInSospeso(giornale)) << c.nome;
        EXPECT_EQ(Contenuto(dir.path()), c.riuscita ? nuovo : vecchio) << c.nome << ": no journal, copy or temporary stays";
    }

    // Every rename after the first fails: the way back fails too, and the journal waits.
    for (const auto& [nome, testo] : vecchio) WriteFile(dir / nome, testo);
    rinomine = 0;
    fallisce = [](int n, std::string_view) { return n > 1; };
    common::ScritturaGiornale letta(giornale);
    letta.Sostituisci(dir / "Archivi/anni.ind", "scritto dai vecchi anni");
    EXPECT_FALSE(Scrittura().Esegui());
    EXPECT_TRUE(common::GiornaleInSospeso(giornale));
    EXPECT_TRUE(std::filesystem::exists(giornale));
    fallisce = nullptr;
    EXPECT_FALSE(letta.Esegui()) << "made from the files before the change: refused";
    EXPECT_FALSE(common::GiornaleInSospeso(giornale));
    const auto dopo = Contenuto(dir.path());
    for (const auto& [nome, testo] : nuovo) EXPECT_EQ(dopo.at(nome), testo) << nome;
    common::ImpostaRinomina(nullptr);
    // Copies of the old files may stay: temporaries by name, for the start-up's sweep.
    common::SistemaCartelle(dir.path(), {dir / "Archivi", dir / "Esterna", dir / "IniFile"});
    EXPECT_EQ(Contenuto(dir.path()), nuovo);
    common::ScritturaGiornale dopoLettura(giornale);
    dopoLettura.Sostituisci(dir / "Archivi/anni.ind", "anni riletti");
    EXPECT_TRUE(dopoLettura.Esegui());
}

} // namespace

namespace {

std::filesystem::path notaGiornale;
std::string notaVista;
void GuardaNota(std::string_view passo) {
    if (passo == "temporaneo-scritto") notaVista = ReadFile(notaGiornale);
}

// A file alone written through its journal in a folder the start does not sweep (the export
// the user placed) has its temporary noted while it lives, and nothing noted once it is done.
TEST_F(Giornale, AJournalledFileOutsideTheSweptFoldersHasItsTemporaryNoted) {
    testsupport::TempDir fuori;
    WriteFile(fuori / "Super.bin", "vecchio");
    notaGiornale = dir / common::NomeNotaTemporanei;
    common::ImpostaNotaTemporanei(notaGiornale, {dir.path(), dir / "Archivi"});
    common::ImpostaPassoScrittura(GuardaNota);
    common::ScritturaGiornale s(fuori / common::NomeGiornale);
    s.Sostituisci(fuori / "Super.bin", "nuovo");
    ASSERT_TRUE(s.Esegui());
    common::ImpostaNotaTemporanei({}, {});
    const std::string cartella = std::filesystem::weakly_canonical(fuori.path()).string();
    EXPECT_NE(notaVista.find(":" + cartella + "/.Super.bin.tmp-"), std::string::npos) << notaVista;
    EXPECT_FALSE(std::filesystem::exists(notaGiornale));
    EXPECT_EQ(Contenuto(fuori.path()), (std::map<std::string, std::string>{{"Super.bin", "nuovo"}}));
}

} // namespace

// The program's folders are made by the first write that needs one, and never through a link or
// ".." out of the program folder; a folder that is none of the program's is the user's to make.
#include "ArchiviProva.h"

#include "common/Context.h"
#include "common/FileAtomico.h"
#include "common/Giornale.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace fs = std::filesystem;
using testsupport::ReadFile;
using testsupport::WriteFile;

namespace {

class CartelleProgramma : public prova::Cartella {
protected:
    void SetUp() override {
        prova::Cartella::SetUp();
        // A program folder with no folder of its own yet.
        fs::remove_all(dir / "Archivi");
        fs::remove_all(dir / "IniFile");
        fs::create_directories(fuori.path() / "esistente");
    }
    // What a walk finds under a folder, as relative names.
    static std::vector<std::string> Contenuto(const fs::path& cartella) {
        std::vector<std::string> nomi;
        for (const auto& voce : fs::recursive_directory_iterator(cartella))
            nomi.push_back(voce.path().lexically_relative(cartella).generic_string());
        std::sort(nomi.begin(), nomi.end());
        return nomi;
    }
    testsupport::TempDir fuori; // a folder of the user's, outside the program folder
};

TEST_F(CartelleProgramma, AWriteMakesTheProgramsMissingFolderButNoneThroughALinkOrDotDot) {
    const fs::path home = dir.path();
    fs::create_symlink(fuori.path() / "manca", home / "Formule");
    fs::create_symlink(fuori.path() / "esistente", home / "Collegata");
    WriteFile(home / "Sistemi", "un file al posto della cartella");
    struct Caso {
        fs::path file;
        bool scritto;
    } casi[] = {
        {home / "Giocate/Default.gio", true},
        {home / "Tabelle/BA__Tab.ind", true},
        {home / "Archivi export/AggiornamentoQnt.bin", true},
        // The archives' folder of a running program gone missing is not made again by a write.
        {home / "Archivi/Estrazioni.ind", false},
        // A folder the user named in a save dialog is the user's to make.
        {home / "Manca/rapporto.txt", false},
        // Nor one of the program's names outside the program folder.
        {fuori.path() / "esistente/Giocate/x.gio", false},
        // A link in the folder's place, even one to a missing folder, is not followed.
        {home / "Formule/Formule.ind", false},
        {home / "Sistemi/Ortogonali.ini", false},
        {home / "Collegata/Dati/Premio.ind", false},
        {home / "Giocate/../.." / fuori.path().filename() / "esistente/Dati/Premio.ind", false},
    };
    for (const Caso& c : casi) {
        EXPECT_EQ(common::ScriviFileAtomico(c.file, "giocate"), c.scritto) << c.file;
        if (c.scritto) {
            EXPECT_EQ(ReadFile(c.file), "giocate") << c.file;
        }
    }
    EXPECT_EQ(Contenuto(fuori.path()), std::vector<std::string>{"esistente"}) << "nothing made outside";
    EXPECT_TRUE(fs::is_symlink(home / "Formule"));
    EXPECT_EQ(ReadFile(home / "Sistemi"), "un file al posto della cartella");
    EXPECT_FALSE(fs::exists(home / "Archivi"));
    EXPECT_FALSE(fs::exists(home / "Manca"));

    // The program folder itself may be reached through a link, or named with "..": its folders
    // are made in it.
    const fs::path tramite = fuori.path() / "programma";
    fs::create_symlink(home, tramite);
    for (const fs::path& programma : {tramite, fuori.path() / "../" / home.filename()}) {
        common::ctx().PercorsoApp = programma;
        fs::remove_all(home / "Datiutente");
        EXPECT_TRUE(common::ScriviFileAtomico(programma / "Datiutente/f.ind", "f")) << programma;
        EXPECT_EQ(ReadFile(home / "Datiutente/f.ind"), "f");
    }
}

TEST_F(CartelleProgramma, AJournalMakesTheProgramsFoldersOfTheFilesItChanges) {
    const fs::path home = dir.path();
    // A store's journal in its own folder, not there yet.
    common::ScritturaGiornale tabelle(home / "Tabelle" / common::NomeGiornale);
    tabelle.Sostituisci(home / "Tabelle/t1.ind", "1");
    tabelle.Sostituisci(home / "Tabelle/t2.ind", "2");
    ASSERT_TRUE(tabelle.Esegui());
    EXPECT_EQ(ReadFile(home / "Tabelle/t1.ind") + ReadFile(home / "Tabelle/t2.ind"), "12");
    // The program folder's journal changes files of its folders.
    common::ScritturaGiornale programma(home / common::NomeGiornale);
    programma.Sostituisci(home / "IniFile/Quintara11.ini", "i");
    programma.Sostituisci(home / "Dati/Premio.ind", "p");
    ASSERT_TRUE(programma.Esegui());
    EXPECT_EQ(ReadFile(home / "IniFile/Quintara11.ini") + ReadFile(home / "Dati/Premio.ind"), "ip");
    EXPECT_EQ(Contenuto(home), (std::vector<std::string>{"Dati", "Dati/Premio.ind", "IniFile", "IniFile/Quintara11.ini",
                                                         "Tabelle", "Tabelle/t1.ind", "Tabelle/t2.ind"}))
        << "no journal, no temporary left";
    // Not the archives' folder: the reset makes it itself, before its journal.
    common::ScritturaGiornale archivi(home / common::NomeGiornale);
    archivi.Sostituisci(home / "Archivi/Estrazioni.ind", "e");
    archivi.Sostituisci(home / "Archivi/anni.ind", "a");
    EXPECT_FALSE(archivi.Esegui());
    EXPECT_FALSE(fs::exists(home / "Archivi"));
    EXPECT_TRUE(common::CreaCartella(home / "Archivi"));
    common::ScritturaGiornale reset(home / common::NomeGiornale);
    reset.Sostituisci(home / "Archivi/Estrazioni.ind", "e");
    reset.Sostituisci(home / "Archivi/anni.ind", "a");
    EXPECT_TRUE(reset.Esegui());
}

} // namespace

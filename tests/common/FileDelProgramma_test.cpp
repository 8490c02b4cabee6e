// The program's own files, told by what they are whatever name reaches them, and the user's files
// beside them told apart.
#include "common/FileDelProgramma.h"

#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

TEST(FileDelProgramma, TheProgramsFilesByPlaceLinkAndLetterCaseAndTheUsersBesideThem) {
    testsupport::TempDir dir;
    const fs::path casa = dir / "casa";
    for (const char* f : {"Archivi/Estrazioni.ind", "Archivi/anni.ind", "Archivi/SuperEnalotto.ind", "Backup/anni.ind",
                          "IniFile/Quintara11.ini", "Dati/Premio.ind", "Dati/Datiambi.dat", "Tabelle/BA__Tab.ind",
                          "Datiutente/FormazioniPersonali.ind", "Giocate/Default.gio", "Rapporto.txt"})
        testsupport::WriteFile(casa / f, "x");
    fs::create_directories(dir / "vista");
    fs::create_directories(casa / "Giocate/Dati");
    fs::create_hard_link(casa / "Archivi/anni.ind", dir / "vista/indice.bin");
    fs::create_hard_link(casa / "Dati/Datiambi.dat", dir / "vista/ambi.txt");
    fs::create_symlink(casa / "Tabelle", dir / "vista/tabelle");
    const std::string archivio = "un archivio del programma", dati = "un file dei dati del programma",
                      tabella = "una tabella memorizzata dal programma",
                      giornale = "il giornale delle scritture del programma";
    const struct {
        fs::path file;
        std::string cosa;
    } casi[] = {
        {casa / "Archivi/Estrazioni.ind", archivio},
        {casa / "Giocate/../Archivi/SuperEnalotto.ind", archivio},
        {casa / "archivi/ESTRAZIONI.IND", archivio},
        {casa / "Archivi/ANNI.ind", archivio},
        {dir / "vista/indice.bin", archivio},
        {casa / "Backup/anni.ind", "la copia di un archivio che il programma ripristina"},
        {casa / "Backup/SuperEnalotto.ind", "la copia di un archivio che il programma ripristina"},
        {casa / "IniFile/quintara11.INI", "il file delle impostazioni del programma"},
        {casa / "Dati/Premio.ind", "la tabella dei premi del programma"},
        {casa / "dati/premio.ind", "la tabella dei premi del programma"},
        {casa / "Dati/Datiambi.dat", dati},
        {dir / "vista/ambi.txt", dati},
        {casa / "Dati/TIPOFDAY.TXT", dati},
        {casa / "Tabelle/BA__Tab.ind", tabella},
        {dir / "vista/tabelle/RO__Liv.ind", tabella},
        {casa / "datiutente/FormazioniPersonali.ind", "un file dei dati che il programma tiene per l'utente"},
        {casa / "Formule/formule2.IND", "un archivio delle formule del programma"},
        {casa / "Formule/Formule3Singola.ind", "un archivio delle formule del programma"},
        {casa / "Sistemi/Ortogonali.ini", "la tabella dei sistemi ortogonali del programma"},
        {casa / "IniFile/Help.ini", "la mappa della guida del programma"},
        {casa / "Temporanei.dat", "l'elenco dei file temporanei del programma"},
        {casa / "Giornale.dat", giornale},
        {dir / "altrove/giornale.dat", giornale},
        {casa / "Giocate/Giornale.dat.illeggibile", giornale},
        // The user's: a bet list, a report, a folder of the user's named as one of the program's.
        {casa / "Giocate/Default.gio", ""},
        {casa / "Rapporto.txt", ""},
        {casa / "Giocate/Dati/Premio.ind", ""},
        {casa / "Archivi/Rapporto.txt", ""},
        {casa / "Formule/FormazioniQuarnelNew.txt", ""},
        {casa / "Sistemi/Sistema10.Gio", ""},
        {dir / "vista/copia.ind", ""},
    };
    for (const auto& c : casi) EXPECT_EQ(common::FileDelProgramma(c.file, {casa}), c.cosa) << c.file;
}

} // namespace

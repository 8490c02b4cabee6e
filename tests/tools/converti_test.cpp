// The converter of public draw histories: both common layouts, the faults it refuses, and its
// file loaded through the program's update window into a folder it started.
#include "ArchiviProva.h"

#include "archive/Windows.h"
#include "common/ArchivioLotto.h"
#include "common/Context.h"
#include "common/Windows.h"
#include "quintara-converti/converti.h"

#include <gtest/gtest.h>
#include <sstream>

using testsupport::ReadFile;
using testsupport::WriteFile;

namespace {

converti::Storico Leggi(const std::string& testo) {
    std::istringstream in(testo);
    return converti::LeggiStorico(in);
}

std::string Riga(const common::RecordEstrazione& r) {
    std::string s(1, r.GiornoSettimana);
    s += r.GiornoData;
    s += " " + std::to_string(r.NumeroAnno) + " " + std::string(r.Data, 8);
    for (const auto& ruota : r.Ruote) s += " " + std::to_string(ruota[0]) + "-" + std::to_string(ruota[4]);
    return s;
}

TEST(Converti, ReadsTheTabLayoutAndTheCsvWithDrawNumbers) {
    struct Caso {
        std::string testo;
        std::vector<std::string> attese;
    } casi[] = {
        // Invented draws. Tab layout, oldest first, codes: the number within the year is counted.
        {"2005/04/30\tBA\t1\t2\t3\t4\t5\n"
         "2005/04/30\tRM\t6\t7\t8\t9\t10\n"
         "\n"
         "2005/05/04\tRN\t11\t12\t13\t14\t15\n"
         "2005/05/04\tba\t16\t17\t18\t19\t20\r\n",
         {"77 1 30042005 1-5 0-0 0-0 0-0 0-0 0-0 0-0 6-10 0-0 0-0 0-0",
          "44 2 04052005 16-20 0-0 0-0 0-0 0-0 0-0 0-0 0-0 0-0 0-0 11-15"}},
        // CSV with a heading, newest first, names and the draw's own number within the year.
        {"Data estrazione,N. estr.,Ruota,1,2,3,4,5\n"
         "04/01/2024,2,Nazionale,1,2,3,4,5\n"
         "04/01/2024,2,Venezia,6,7,8,9,10\n"
         "30/12/2023,157,Bari,11,12,13,14,15\n",
         {"77 157 30122023 11-15 0-0 0-0 0-0 0-0 0-0 0-0 0-0 0-0 0-0 0-0",
          "55 2 04012024 0-0 0-0 0-0 0-0 0-0 0-0 0-0 0-0 0-0 6-10 1-5"}},
    };
    for (const Caso& c : casi) {
        const auto s = Leggi(c.testo);
        EXPECT_EQ(s.errore, "");
        std::vector<std::string> righe;
        for (const auto& r : s.estrazioni) righe.push_back(Riga(r));
        EXPECT_EQ(righe, c.attese);
        EXPECT_EQ(converti::FileAggiornamento(s.estrazioni).size(), c.attese.size() * 66);
    }
}

TEST(Converti, RefusesABadLineNamingIt) {
    const std::string buona = "04/01/2024 BA 1 2 3 4 5\n";
    struct Caso {
        std::string riga, errore;
    } casi[] = {
        {"31/02/2024 BA 1 2 3 4 5", "riga 2: data non valida \"31/02/2024\""},
        {"04/01/2024 XX 1 2 3 4 5", "riga 2: ruota non riconosciuta \"XX\""},
        {"04/01/2024 CA 1 2 3 4 91", "riga 2: numero \"91\" fuori da 1-90"},
        {"04/01/2024 CA 1 2 3 4 0", "riga 2: numero \"0\" fuori da 1-90"},
        {"04/01/2024 CA 1 2 3 4 3", "riga 2: numero 3 ripetuto"},
        {"04/01/2024 CA 1 2 3 4", "riga 2: servono la data, la ruota e cinque numeri"},
        {"04/01/2024 BA 1 2 3 4 6", "riga 2: la ruota BA del 04/01/2024 compare con numeri diversi"},
        {"04/01/2024 0 CA 1 2 3 4 5", "riga 2: numero dell'estrazione 0 non valido"},
    };
    for (const Caso& c : casi) {
        const auto s = Leggi(buona + c.riga + "\n");
        EXPECT_EQ(s.errore, c.errore) << c.riga;
        EXPECT_TRUE(s.estrazioni.empty()) << c.riga;
    }
    // The same line twice counts once.
    EXPECT_EQ(Leggi(buona + buona).estrazioni.size(), 1u);
}

class ConvertiCartella : public prova::Cartella {};

TEST_F(ConvertiCartella, TheFileLoadsThroughTheUpdateWindowIntoTheFolderItStarted) {
    common::RegisterCommonWindows();
    archive::RegisterArchiveWindows();
    // A folder with some other Lotto archive, as the demo folder has.
    Lotto({prova::Estrazione("02/04/2024", {{1, 2, 3, 4, 5}}, 40)});
    WriteFile(dir / "storico.txt", "2005/04/30\tBA\t1\t2\t3\t4\t5\n"
                                   "2005/05/04\tBA\t6\t7\t8\t9\t10\n"
                                   "2005/05/04\tRN\t11\t12\t13\t14\t15\n"
                                   "2006/01/05\tBA\t16\t17\t18\t19\t20\n"
                                   "2006/01/05\tRN\t21\t22\t23\t24\t25\n");
    std::ostringstream out, err;
    ASSERT_EQ(
        converti::RunConverti(
            {(dir / "storico.txt").string(), (dir / "agg.bin").string(), "--inizia", dir.path().string()}, out, err),
        0)
        << err.str();
    EXPECT_NE(out.str().find("3 estrazioni dal 30/04/2005 al 05/01/2006"), std::string::npos) << out.str();
    common::RicontaArchivi();
    ASSERT_EQ(common::ctx().NumeroEstrazioni, 1);
    const std::string script = "open frmAggiornamenti\nanswer open " + (dir / "agg.bin").string() +
                               "\nclick frmAggiornamenti.cmdApri\nclick frmAggiornamenti.cmdAggiorna\ndump messages\n";
    const std::string esito = Esegui(script);
    EXPECT_NE(esito.find("Aggiornamento archivi al 05/01/2006 effettuato (2 estrazioni aggiunte)"), std::string::npos)
        << esito;
    EXPECT_EQ(ReadFile(dir / "Archivi/Estrazioni.ind"), ReadFile(dir / "agg.bin"));
    EXPECT_EQ(ReadFile(dir / "Archivi/anni.ind"), "20051      \r20063      \r");
    // The Nazionale counts from its first draw in this archive.
    EXPECT_EQ(common::ctx().PrimaEstrazioneRuota[11], 2);
}

TEST(Converti, CommandLineFaultsWriteNothing) {
    testsupport::TempDir dir;
    WriteFile(dir / "storico.txt", "04/01/2024 BA 1 2 3 4 5\n04/01/2024 XX 1 2 3 4 5\n");
    std::ostringstream out, err;
    EXPECT_EQ(converti::RunConverti({(dir / "storico.txt").string(), (dir / "agg.bin").string()}, out, err), 1);
    EXPECT_NE(err.str().find("riga 2: ruota non riconosciuta \"XX\"; nessun file scritto"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir / "agg.bin"));
    EXPECT_EQ(converti::RunConverti({(dir / "manca.txt").string(), (dir / "agg.bin").string()}, out, err), 1);
    EXPECT_EQ(converti::RunConverti({(dir / "storico.txt").string()}, out, err), 1);
}

} // namespace

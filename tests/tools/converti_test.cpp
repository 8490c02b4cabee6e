// The converter of public draw histories: both common layouts, the faults it refuses, and its
// file loaded through the program's update window into a folder it started.
#include "ArchiviProva.h"

#include "archive/Windows.h"
#include "common/ArchivioDimostrativo.h"
#include "common/ArchivioLotto.h"
#include "common/Context.h"
#include "common/FileAtomico.h"
#include "common/Giornale.h"
#include "common/Periodo.h"
#include "common/Windows.h"
#include "quintara-converti/converti.h"
#include "quintara-demo/demo_folder.h"

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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
        {"04/01/2024 CA 1 2 3 4 3", "riga 2: numero \"3\" ripetuto"},
        {"04/01/2024 CA 1 2 3 4", "riga 2: servono la data, la ruota e cinque numeri"},
        {"04/01/2024 CA 1 2 3 4 5 6", "riga 2: servono la data, la ruota e cinque numeri"},
        {"04/01/2024 BA 1 2 3 4 6", "riga 2: la ruota \"BA\" del 04/01/2024 compare con numeri diversi"},
        {"04/01/2024 0 CA 1 2 3 4 5", "riga 2: numero dell'estrazione \"0\" non valido"},
        {"04/01/2024 2a CA 1 2 3 4 5", "riga 2: numero dell'estrazione \"2a\" non valido"},
        // The public CSV's layout: the wheel is the field after the draw's number.
        {"11/03/2023,30,Xyz,1,2,3,4,5", "riga 2: ruota non riconosciuta \"Xyz\""},
        {"11/03/2023,30,Bari,1,2,3,x,5", "riga 2: numero \"x\" fuori da 1-90"},
    };
    for (const Caso& c : casi) {
        const auto s = Leggi(buona + c.riga + "\n");
        EXPECT_EQ(s.errore, c.errore) << c.riga;
        EXPECT_TRUE(s.estrazioni.empty()) << c.riga;
    }
    // The same line twice counts once.
    EXPECT_EQ(Leggi(buona + buona).estrazioni.size(), 1u);
    EXPECT_EQ(Leggi("04/01/2024,2,Bari,1,2,3,4,5\n04/01/2024,3,Cagliari,6,7,8,9,10\n").errore,
              "riga 2: numero dell'estrazione \"3\" diverso dal 2 di un'altra riga del 04/01/2024");
}

// Draws without their number within the year take their place among the year's draws in the
// history: a first year the history takes up late is numbered from 1, and that is told.
TEST(Converti, APartialFirstYearWithoutDrawNumbersIsNumberedFromOneAndTold) {
    struct Caso {
        std::string testo;
        std::vector<int> numeri;
        bool avviso;
    } casi[] = {
        {"27/04/1889 BA 1 2 3 4 5\n04/05/1889 RM 6 7 8 9 10\n04/01/1890 BA 1 2 3 4 5\n", {1, 2, 1}, true},
        {"27/04/1889,17,Bari,1,2,3,4,5\n04/05/1889,18,Roma,6,7,8,9,10\n", {17, 18}, false},
        {"07/01/1871 BA 1 2 3 4 5\n14/01/1871 BA 6 7 8 9 10\n", {1, 2}, false},
        {"02/01/2024 BA 1 2 3 4 5\n04/01/2024 BA 6 7 8 9 10\n", {1, 2}, false},
    };
    for (const Caso& c : casi) {
        const auto s = Leggi(c.testo);
        ASSERT_EQ(s.errore, "") << c.testo;
        std::vector<int> numeri;
        for (const auto& r : s.estrazioni) numeri.push_back(r.NumeroAnno);
        EXPECT_EQ(numeri, c.numeri) << c.testo;
        EXPECT_EQ(!s.avviso.empty(), c.avviso) << c.testo << s.avviso;
    }
    testsupport::TempDir dir;
    WriteFile(dir / "storico.txt", casi[0].testo);
    std::ostringstream out, err;
    ASSERT_EQ(converti::RunConverti({(dir / "storico.txt").string(), (dir / "agg.bin").string()}, out, err), 0);
    EXPECT_NE(out.str().find("le estrazioni del 1889 sono numerate da 1 a partire da quella del 27/04/1889"),
              std::string::npos)
        << out.str();
    // An update file alone carries no index of the program's: nothing to note of them.
    EXPECT_EQ(out.str().find("04/01/1947"), std::string::npos) << out.str();
}

// The folder --inizia names may be empty, or not there at all: the converter makes it and its
// archives' folder, and says in Italian what it can't write.
TEST(Converti, StartsAnEmptyOrMissingFolderAndRefusesInItalian) {
    testsupport::TempDir dir;
    WriteFile(dir / "storico.csv", "Data estrazione,N. estr.,Ruota,1,2,3,4,5\n"
                                   "05/12/2026,150,Bari,1,2,3,4,5\n");
    std::filesystem::create_directory(dir / "vuota");
    for (const char* cartella : {"vuota", "nuova/programma"}) {
        std::ostringstream out, err;
        ASSERT_EQ(converti::RunConverti({(dir / "storico.csv").string(), (dir / "uscita/lotto.bin").string(),
                                         "--inizia", (dir / cartella).string()},
                                        out, err),
                  0)
            << err.str();
        const auto archivio = ReadFile(dir / cartella / "Archivi/Estrazioni.ind");
        EXPECT_EQ(archivio.size() % 66, 0u);
        EXPECT_EQ(archivio.substr(archivio.size() - 66), ReadFile(dir / "uscita/lotto.bin"));
        EXPECT_FALSE(ReadFile(dir / cartella / "Archivi/anni.ind").empty());
        std::vector<std::string> nomi;
        for (const auto& f : std::filesystem::directory_iterator(dir / cartella / "Archivi"))
            nomi.push_back(f.path().filename().string());
        std::sort(nomi.begin(), nomi.end());
        EXPECT_EQ(nomi, (std::vector<std::string>{"Estrazioni.ind", "anni.ind"})) << "no journal, no temporary left";
        std::filesystem::remove(dir / "uscita/lotto.bin");
    }
    // A file where the archives' folder should be: nothing of the folder changes.
    WriteFile(dir / "occupata/Archivi", "mio");
    std::ostringstream out, err;
    EXPECT_EQ(converti::RunConverti({(dir / "storico.csv").string(), (dir / "lotto.bin").string(), "--inizia",
                                     (dir / "occupata").string()},
                                    out, err),
              1);
    EXPECT_EQ(err.str(), "quintara-converti: impossibile creare la cartella " + (dir / "occupata/Archivi").string() +
                             "; l'archivio non è stato modificato\n");
    EXPECT_EQ(ReadFile(dir / "occupata/Archivi"), "mio");
    std::ostringstream out2, err2;
    EXPECT_EQ(converti::RunConverti({(dir / "storico.csv").string(), (dir / "occupata/Archivi/lotto.bin").string()},
                                    out2, err2),
              1);
    EXPECT_EQ(err2.str(), "quintara-converti: impossibile creare la cartella " + (dir / "occupata/Archivi").string() +
                              "; nessun file scritto\n");
}

// Another program writes where the converter is about to write, while the converter reads its history
// (a pipe that program fills): the update file named anew, or the archive of the folder it starts. What
// the other program wrote stays, and the converter says why it wrote nothing there.
TEST(Converti, AFileAnotherProgramWroteWhileTheHistoryWasReadIsNotWrittenOver) {
    struct Caso {
        const char* nome;
        const char* file;
        std::vector<std::string> altri;
    };
    const Caso casi[] = {{"the update file", "lotto.bin", {}},
                         {"the archive of the folder started", "casa/Archivi/Estrazioni.ind", {"--inizia", "casa"}}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        testsupport::TempDir dir;
        const std::filesystem::path storico = dir / "storico.csv", file = dir / c.file;
        ASSERT_EQ(::mkfifo(storico.c_str(), 0600), 0);
        const pid_t altro = ::fork();
        if (altro == 0) {
            const int fd = ::open(storico.c_str(), O_WRONLY);
            const std::string_view testo = "Data estrazione,N. estr.,Ruota,1,2,3,4,5\n05/12/2026,150,Bari,1,2,3,4,5\n";
            bool fatto = fd >= 0 && ::write(fd, testo.data(), testo.size()) == static_cast<ssize_t>(testo.size());
            std::error_code ec;
            std::filesystem::create_directories(file.parent_path(), ec);
            fatto = fatto && common::ScriviFileAtomico(file, "dell'altro");
            ::_exit(fatto && ::close(fd) == 0 ? 0 : 1);
        }
        std::vector<std::string> args{storico.string(), (dir / "lotto.bin").string()};
        for (const std::string& a : c.altri) args.push_back(a.starts_with("--") ? a : (dir / a).string());
        std::ostringstream out, err;
        EXPECT_EQ(converti::RunConverti(args, out, err), 1) << out.str();
        int stato = 0;
        ASSERT_EQ(::waitpid(altro, &stato, 0), altro);
        ASSERT_TRUE(WIFEXITED(stato) && WEXITSTATUS(stato) == 0);
        EXPECT_EQ(ReadFile(file), "dell'altro");
        EXPECT_NE(err.str().find(common::MessaggioFileCambiato(file)), std::string::npos) << err.str();
    }
}

class ConvertiCartella : public prova::Cartella {};

TEST_F(ConvertiCartella, TheFileLoadsThroughTheUpdateWindowIntoTheFolderItStarted) {
    common::RegisterCommonWindows();
    archive::RegisterArchiveWindows();
    // A folder that holds only the other game's archive.
    SuperEnalotto({prova::Super("09/01/1961", {1, 2, 3, 4, 5, 6}, 7)});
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
    EXPECT_NE(out.str().find("gli indici delle estrazioni non coincidono"), std::string::npos)
        << "a history after 1947 is told its indexes are its own";
    common::RicontaArchivi();
    // Empty Saturday draws from 07/01/1871 precede the history's first draw.
    const auto vuote =
        static_cast<std::int32_t>(converti::EstrazioniVuoteLotto(std::chrono::year{2005} / 4 / 30).size());
    ASSERT_EQ(common::ctx().NumeroEstrazioni, vuote + 1);
    const std::string script = "open frmAggiornamenti\nanswer open " + (dir / "agg.bin").string() +
                               "\nclick frmAggiornamenti.cmdApri\nclick frmAggiornamenti.cmdAggiorna\ndump messages\n";
    const std::string esito = Esegui(script);
    EXPECT_NE(esito.find("Aggiornamento archivi al 05/01/2006 effettuato (2 estrazioni aggiunte)"), std::string::npos)
        << esito;
    EXPECT_EQ(ReadFile(dir / "Archivi/Estrazioni.ind").substr(static_cast<std::size_t>(vuote) * 66),
              ReadFile(dir / "agg.bin"));
    EXPECT_EQ(common::DataEstrazione(common::EstrazioneInizio1947), "04/01/1947");
    const std::string anni = ReadFile(dir / "Archivi/anni.ind");
    ASSERT_EQ(anni.size(), (2006u - 1871u + 1u) * 12u) << "a record a year from 1871";
    std::string ultimo = "2006" + std::to_string(vuote + 3);
    ultimo.resize(11, ' ');
    EXPECT_EQ(anni.substr(anni.size() - 12), ultimo + "\r");
    // The Nazionale counts from its first draw in this archive.
    EXPECT_EQ(common::ctx().PrimaEstrazioneRuota[11], vuote + 2);
}

// The empty draws keep the full archive's indexes: the Lotto drew every Saturday from
// 07/01/1871, so a history from 27/04/1889 (draw 17 of its year) starts on draw 956 and
// 04/01/1947 falls on 3966.
TEST(Converti, EmptyDrawsGiveTheHistoryTheProgramsIndexes) {
    using namespace std::chrono;
    const auto vuote = converti::EstrazioniVuoteLotto(year{1889} / 4 / 27);
    ASSERT_EQ(vuote.size(), 955u);
    EXPECT_EQ(Riga(vuote.front()), "77 1 07011871 0-0 0-0 0-0 0-0 0-0 0-0 0-0 0-0 0-0 0-0 0-0");
    EXPECT_EQ(Riga(vuote.back()), "77 16 20041889 0-0 0-0 0-0 0-0 0-0 0-0 0-0 0-0 0-0 0-0 0-0");
    const auto super = converti::EstrazioniVuoteSuperEnalotto(year{1961} / 1 / 9);
    ASSERT_GT(super.size(), 3966u);
    EXPECT_EQ(std::string(super[3965].Data, 8), "04011947");
    EXPECT_EQ(super[3965].Numeri[0], 0);
    EXPECT_TRUE(converti::EstrazioniVuoteLotto(year{1871} / 1 / 7).empty());
}

converti::StoricoSuperEnalotto LeggiSuper(const std::string& testo) {
    std::istringstream in(testo);
    return converti::LeggiStoricoSuperEnalotto(in);
}

// Invented draws in the public SuperEnalotto layout, with the slips such files carry: a
// January filed under the old year, a 29 February of a year without one, a slipped month.
TEST(Converti, ReadsTheSuperEnalottoLayoutMendingItsDates) {
    const auto s = LeggiSuper("1,2,3,4,5,6,7,0,51,28,12,1991\n"
                              "11,12,13,14,15,16,17,0,1,4,1,1991\n"
                              "21,22,23,24,25,26,27,0,8,29,2,1991\n"
                              "31,32,33,34,35,36,37,0,9,7,3,1992\n"
                              "41,42,43,44,45,46,47,0,10,14,8,1992\n"
                              "51,52,53,54,55,56,57,12,11,21,3,1992\n");
    ASSERT_EQ(s.errore, "");
    std::vector<std::string> date;
    for (const auto& r : s.estrazioni)
        date.push_back(std::to_string(r.Concorso) + " " + std::string(r.Data, 8) + " " + r.GiornoData);
    EXPECT_EQ(date, (std::vector<std::string>{"51 28121991 7", "1 04011992 7", "8 29021992 7", "9 07031992 7",
                                              "10 14031992 7", "11 21031992 7"}));
    EXPECT_EQ(s.correzioni,
              (std::vector<std::string>{"riga 2: anno 1991 corretto in 1992", "riga 3: anno 1991 corretto in 1992",
                                        "riga 5: data 14/08/1992 corretta in 14/03/1992"}));
    EXPECT_EQ(s.estrazioni.back().Jolly, 57);
    EXPECT_EQ(s.estrazioni.back().SuperStar, 12);

    struct Caso {
        std::string riga, errore;
    } casi[] = {
        {"1,2,3,4,5,6,7,0,2,10,1,2000", "riga 2: data \"10/01/2000\" non successiva alla precedente"},
        {"1,2,3,4,5,91,7,0,2,20,1,2000", "riga 2: numero \"91\" fuori da 1-90"},
        {"1,2,3,4,5,6,6,0,2,20,1,2000", "riga 2: numero \"6\" ripetuto"},
        {"1,2,3,4,5,6,7,0,2,32,1,2000", "riga 2: data non valida \"32/1/2000\""},
        {"1,2,3,4,5,6,7,0,2,20,1o,2000", "riga 2: data non valida \"20/1o/2000\""},
        {"1,2,3,4,5,6,7,x,2,20,1,2000", "riga 2: superstar \"x\" fuori da 0-90"},
        {"1,2,3,4,5,6,7,0,n2,20,1,2000", "riga 2: numero dell'estrazione \"n2\" non valido"},
        {"1,2,3,4,5,6,7,0,2,20,1",
         "riga 2: servono sei numeri, jolly, superstar, numero dell'estrazione, giorno, mese e anno"},
    };
    for (const Caso& c : casi) {
        const auto e = LeggiSuper("1,2,3,4,5,6,7,0,1,15,1,2000\n" + c.riga + "\n");
        EXPECT_EQ(e.errore, c.errore) << c.riga;
        EXPECT_TRUE(e.estrazioni.empty());
    }
}

TEST_F(ConvertiCartella, TheSuperEnalottoFileLoadsThroughItsUpdateWindow) {
    common::RegisterCommonWindows();
    archive::RegisterArchiveWindows();
    Lotto({prova::Estrazione("02/04/2024", {{1, 2, 3, 4, 5}}, 40)});
    WriteFile(dir / "super.csv", "1,2,3,4,5,6,7,0,1,9,1,1961\n"
                                 "11,12,13,14,15,16,17,0,2,14,1,1961\n"
                                 "21,22,23,24,25,26,27,9,3,21,1,1961\n");
    std::ostringstream out, err;
    ASSERT_EQ(converti::RunConverti({"--superenalotto", (dir / "super.csv").string(), (dir / "super.bin").string(),
                                     "--inizia", dir.path().string()},
                                    out, err),
              0)
        << err.str();
    EXPECT_EQ(out.str().find("Nota"), std::string::npos) << out.str();
    common::RicontaArchivi();
    const auto vuote =
        static_cast<std::int32_t>(converti::EstrazioniVuoteSuperEnalotto(std::chrono::year{1961} / 1 / 9).size());
    ASSERT_EQ(common::ctx().NumeroEstrazioniSuper, vuote + 1);
    const std::string esito = Esegui("open frmAggiornamentiSuper\nanswer open " + (dir / "super.bin").string() +
                                     "\nclick frmAggiornamentiSuper.cmdApri\nclick frmAggiornamentiSuper.cmdAggiorna\n"
                                     "dump messages\n");
    EXPECT_NE(esito.find("2 estrazioni aggiunte"), std::string::npos) << esito;
    EXPECT_EQ(common::ctx().NumeroEstrazioniSuper, vuote + 3);
    EXPECT_EQ(ReadFile(dir / "Archivi/SuperEnalotto.ind").substr(static_cast<std::size_t>(vuote) * 20),
              ReadFile(dir / "super.bin"));
    EXPECT_EQ(ReadFile(dir / "Archivi/SuperEnalotto.ind").substr(3965 * 20 + 1, 8), "04011947");
}

// Every file under the folder, links as where they point, so that a refusal is seen to keep
// every byte.
std::map<std::string, std::string> Istantanea(const std::filesystem::path& cartella) {
    std::map<std::string, std::string> file;
    for (const auto& f : std::filesystem::recursive_directory_iterator(cartella)) {
        const auto nome = std::filesystem::relative(f.path(), cartella).string();
        if (f.is_symlink()) file[nome] = "-> " + std::filesystem::read_symlink(f.path()).string();
        else if (f.is_regular_file()) file[nome] = ReadFile(f.path());
    }
    return file;
}

// What stands in the archive's place of a folder --inizia names is read as the program reads a file:
// a pipe beside the demo's mark (whose check reads the archive's first draw) or a folder is never
// waited on nor replaced, and told for what it is.
TEST(Converti, IniziaTellsAPipeOrAFolderInTheArchivesPlaceWithoutWaiting) {
    testsupport::TempDir dir;
    WriteFile(dir / "lotto.txt", "07/01/1871 BA 1 2 3 4 5\n14/01/1871 BA 6 7 8 9 10\n");
    struct Caso {
        const char* nome;
        std::function<void(const std::filesystem::path&)> metti;
        const char* motivo;
    } casi[] = {
        {"a pipe", [](const std::filesystem::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
         "non è un file ordinario"},
        {"a folder", [](const std::filesystem::path& p) { std::filesystem::create_directories(p); },
         "al suo posto c'è una cartella"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const std::filesystem::path cartella = dir / c.nome;
        WriteFile(cartella / common::FileDimostrativo, std::string(common::AvvisoDimostrativo) + "\r\n00\r\n");
        c.metti(cartella / "Archivi/Estrazioni.ind");
        const std::filesystem::path uscita = dir / "errori.txt";
        // In a child of its own, so that a converter that waits is ended and told, not the test hung.
        const pid_t figlio = ::fork();
        if (figlio == 0) {
            ::alarm(20);
            std::ostringstream out, err;
            const int esito = converti::RunConverti(
                {(dir / "lotto.txt").string(), (dir / "lotto.bin").string(), "--inizia", cartella.string()}, out, err);
            WriteFile(uscita, err.str());
            ::_exit(esito);
        }
        int stato = 0;
        ASSERT_EQ(::waitpid(figlio, &stato, 0), figlio);
        ASSERT_TRUE(WIFEXITED(stato)) << "the converter waited on what stands in the archive's place";
        EXPECT_EQ(WEXITSTATUS(stato), 1);
        EXPECT_EQ(ReadFile(uscita), "quintara-converti: " + (cartella / "Archivi/Estrazioni.ind").string() +
                                        " non è un archivio del Lotto (" + c.motivo +
                                        "): --inizia non lo sostituisce; nessun file scritto.\n");
        EXPECT_FALSE(std::filesystem::exists(dir / "lotto.bin"));
    }
}

// --inizia starts a folder: over a folder that holds the game's archive (the demo folder, the
// wrong folder, the same command run twice) it writes nothing and tells how to update instead.
TEST(Converti, IniziaRefusesAFolderHoldingTheGamesArchiveKeepingEveryByte) {
    testsupport::TempDir dir;
    WriteFile(dir / "lotto.txt", "07/01/1871 BA 1 2 3 4 5\n14/01/1871 BA 6 7 8 9 10\n");
    WriteFile(dir / "super.csv", "1,2,3,4,5,6,7,0,1,9,1,1961\n11,12,13,14,15,16,17,0,2,14,1,1961\n");
    const auto lotto = [&](const std::string& cartella) {
        return std::vector<std::string>{(dir / "lotto.txt").string(), (dir / "lotto.bin").string(), "--inizia",
                                        (dir / cartella).string()};
    };
    const auto super = [&](const std::string& cartella) {
        return std::vector<std::string>{"--superenalotto", (dir / "super.csv").string(), (dir / "super.bin").string(),
                                        "--inizia", (dir / cartella).string()};
    };
    // A folder holding both games' archives, and one that a first run of each command started.
    WriteFile(dir / "piena/Archivi/Estrazioni.ind", prova::Bytes({prova::Estrazione("07/01/1871", {{1, 2, 3, 4, 5}})}));
    WriteFile(dir / "piena/Archivi/anni.ind", "1871 1     \r");
    WriteFile(dir / "piena/Archivi/SuperEnalotto.ind",
              prova::Bytes<common::RecordSuperEnalotto>({prova::Super("09/01/1961", {1, 2, 3, 4, 5, 6}, 7)}));
    WriteFile(dir / "piena/Giocate/Default.gio", "giocate");
    std::filesystem::create_directory(dir / "avviata");
    std::ostringstream primo, errPrimo;
    ASSERT_EQ(converti::RunConverti(lotto("avviata"), primo, errPrimo), 0) << errPrimo.str();
    ASSERT_EQ(converti::RunConverti(super("avviata"), primo, errPrimo), 0) << errPrimo.str();
    std::filesystem::remove(dir / "lotto.bin");
    std::filesystem::remove(dir / "super.bin");

    struct Caso {
        std::vector<std::string> args;
        std::string cartella, gioco, archivio;
    } casi[] = {
        {lotto("piena"), "piena", "del Lotto", "Archivi/Estrazioni.ind"},
        {super("piena"), "piena", "del SuperEnalotto", "Archivi/SuperEnalotto.ind"},
        {lotto("avviata"), "avviata", "del Lotto", "Archivi/Estrazioni.ind"},
        {super("avviata"), "avviata", "del SuperEnalotto", "Archivi/SuperEnalotto.ind"},
    };
    for (const Caso& c : casi) {
        const auto prima = Istantanea(dir / c.cartella);
        std::ostringstream out, err;
        EXPECT_EQ(converti::RunConverti(c.args, out, err), 1) << c.args[1];
        const std::string uscita = c.args[c.args.size() - 3];
        EXPECT_EQ(err.str(), "quintara-converti: " + (dir / c.cartella).string() + " ha già l'archivio " + c.gioco +
                                 " (" + c.archivio +
                                 "): --inizia comincia soltanto una cartella senza quell'archivio; nessun file "
                                 "scritto.\nPer aggiornare l'archivio di " +
                                 (dir / c.cartella).string() + ", convertire lo storico senza --inizia e caricare " +
                                 uscita + " nel programma con \"Aggiorna da file\".\n");
        EXPECT_EQ(out.str(), "");
        EXPECT_EQ(Istantanea(dir / c.cartella), prima) << c.args[1];
        EXPECT_FALSE(std::filesystem::exists(uscita));
    }
    // The demo folder: refused the same, and told that real draws would add nothing there.
    demo::WriteDemoFolder(dir / "demo", 20261218);
    const auto primaDemo = Istantanea(dir / "demo");
    std::ostringstream outDemo, errDemo;
    EXPECT_EQ(converti::RunConverti(lotto("demo"), outDemo, errDemo), 1);
    EXPECT_NE(errDemo.str().find((dir / "demo").string() + " è la cartella dimostrativa: le sue estrazioni sono inventate"),
              std::string::npos)
        << errDemo.str();
    EXPECT_NE(errDemo.str().find("Le estrazioni reali vanno in una cartella del programma a sé"), std::string::npos);
    EXPECT_EQ(errDemo.str().find("Per aggiornare l'archivio"), std::string::npos) << "no update to advise there";
    EXPECT_EQ(Istantanea(dir / "demo"), primaDemo);

    // The other game's archive, or an empty file in the archive's place, is no archive of the game.
    WriteFile(dir / "mezza/Archivi/Estrazioni.ind", "");
    WriteFile(dir / "mezza/Archivi/SuperEnalotto.ind", ReadFile(dir / "piena/Archivi/SuperEnalotto.ind"));
    std::ostringstream out, err;
    ASSERT_EQ(converti::RunConverti(lotto("mezza"), out, err), 0) << err.str();
    EXPECT_EQ(ReadFile(dir / "mezza/Archivi/Estrazioni.ind"), ReadFile(dir / "avviata/Archivi/Estrazioni.ind"));
    EXPECT_EQ(ReadFile(dir / "mezza/Archivi/SuperEnalotto.ind"), ReadFile(dir / "piena/Archivi/SuperEnalotto.ind"));
}

// The update file never replaces the history it is made from, by whatever path or link it is
// named, nor an existing file that is no update file of the game; a previous update file is
// written over, as running the same command again does.
TEST(Converti, TheUpdateFileReplacesNeitherTheHistoryNorAFileNotAnUpdate) {
    testsupport::TempDir dir;
    const std::string storico = "07/01/1871 BA 1 2 3 4 5\n14/01/1871 BA 6 7 8 9 10\n";
    WriteFile(dir / "storico.txt", storico);
    std::filesystem::create_directory(dir / "sotto");
    std::filesystem::create_symlink(dir / "storico.txt", dir / "collegamento.txt");
    std::filesystem::create_hard_link(dir / "storico.txt", dir / "stesso.txt");
    WriteFile(dir / "appunti.txt", "le mie note\n");
    const std::string archivio = prova::Bytes({prova::Estrazione("07/01/1871", {{1, 2, 3, 4, 5}})});
    WriteFile(dir / "casa/Archivi/Estrazioni.ind", archivio);
    WriteFile(dir / "super.bin",
              prova::Bytes<common::RecordSuperEnalotto>({prova::Super("09/01/1961", {1, 2, 3, 4, 5, 6}, 7)}));
    struct Caso {
        std::string uscita, errore;
    } casi[] = {
        {"storico.txt", "è lo storico da convertire"},
        {"sotto/../storico.txt", "è lo storico da convertire"},
        {"collegamento.txt", "è lo storico da convertire"},
        {"stesso.txt", "è lo storico da convertire"},
        {"appunti.txt", "esiste e non è un file di aggiornamento del Lotto: non viene sovrascritto"},
        {"super.bin", "esiste e non è un file di aggiornamento del Lotto: non viene sovrascritto"},
        {"casa/Archivi/Estrazioni.ind", "è un archivio del programma, non un file di aggiornamento"},
    };
    for (const Caso& c : casi) {
        const auto prima = Istantanea(dir.path());
        std::ostringstream out, err;
        EXPECT_EQ(converti::RunConverti({(dir / "storico.txt").string(), (dir / c.uscita).string()}, out, err), 1)
            << c.uscita;
        EXPECT_EQ(err.str(),
                  "quintara-converti: " + (dir / c.uscita).string() + " " + c.errore + "; nessun file scritto\n");
        EXPECT_EQ(Istantanea(dir.path()), prima) << c.uscita;
    }
    // The history named through a link to it, the update file beside it.
    std::ostringstream out, err;
    ASSERT_EQ(converti::RunConverti({(dir / "collegamento.txt").string(), (dir / "lotto.bin").string()}, out, err), 0)
        << err.str();
    const std::string scritto = ReadFile(dir / "lotto.bin");
    EXPECT_EQ(scritto.size(), 2u * 66u);
    // An empty file is written over; an update file of an earlier run only when told to.
    WriteFile(dir / "lotto.bin", scritto.substr(0, 66));
    WriteFile(dir / "vuoto.bin", "");
    for (const auto& [uscita, opzione] : {std::pair{"vuoto.bin", ""}, std::pair{"lotto.bin", "--sovrascrivi"}}) {
        std::ostringstream o, e;
        std::vector<std::string> args{(dir / "storico.txt").string(), (dir / uscita).string()};
        if (*opzione) args.insert(args.begin(), opzione);
        EXPECT_EQ(converti::RunConverti(args, o, e), 0) << e.str();
        EXPECT_EQ(ReadFile(dir / uscita), scritto);
    }
    EXPECT_EQ(ReadFile(dir / "storico.txt"), storico);
}

// An existing file that holds anything is written over only when the user says so, whatever it
// holds: a copy of an archive reads as an update file, and a user's copy outside the program folder
// is theirs to lose. The names the program keeps for its own files are refused even then: the
// reset's copies in Backup, a folder's journal (the next start would take the update file for an
// unreadable one), the settings file, the note and the names of temporaries (which a start removes).
TEST(Converti, AnExistingFileIsWrittenOverOnlyWhenToldAndTheProgramsOwnNamesNever) {
    testsupport::TempDir dir;
    WriteFile(dir / "lotto.txt", "07/01/1871 BA 1 2 3 4 5\n14/01/1871 BA 6 7 8 9 10\n");
    WriteFile(dir / "super.csv", "1,2,3,4,5,6,7,0,1,9,1,1961\n11,12,13,14,15,16,17,0,2,14,1,1961\n");
    const std::string lotto = prova::Bytes(prova::ArchivioCasuale(40, "07/01/1871", 3));
    const std::string super = prova::Bytes<common::RecordSuperEnalotto>(
        {prova::Super("09/01/1961", {1, 2, 3, 4, 5, 6}, 7), prova::Super("12/01/1961", {8, 9, 10, 11, 12, 13}, 14)});
    for (const char* cartella : {"casa/Archivi", "casa/Backup"}) {
        WriteFile(dir / cartella / "Estrazioni.ind", lotto);
        WriteFile(dir / cartella / "SuperEnalotto.ind", super);
    }
    WriteFile(dir / "utente/Estrazioni-2026.ind", lotto);
    WriteFile(dir / "utente/SuperEnalotto.ind", super);
    WriteFile(dir / "casa/IniFile/Quintara11.ini", "[Options]\r\nFirstTime=1\r\n");

    const std::string esiste = "esiste già (" + std::to_string(lotto.size()) +
                               " byte): viene sostituito soltanto con --sovrascrivi",
                      esisteSuper = "esiste già (" + std::to_string(super.size()) +
                                    " byte): viene sostituito soltanto con --sovrascrivi",
                      copia = "è la copia di un archivio che il programma ripristina, non un file di aggiornamento",
                      giornale = "è il giornale delle scritture del programma, non un file di aggiornamento";
    struct Caso {
        bool super;
        std::string uscita;
        std::vector<std::string> altri; // --sovrascrivi, --inizia FOLDER
        std::string errore;             // "" written
    } casi[] = {
        {false, "casa/Backup/Estrazioni.ind", {}, copia},
        {false, "casa/Backup/Estrazioni.ind", {"--sovrascrivi"}, copia},
        {true, "casa/Backup/SuperEnalotto.ind", {}, copia},
        {true, "casa/Backup/SuperEnalotto.ind", {"--sovrascrivi"}, copia},
        {false, "utente/Estrazioni-2026.ind", {}, esiste},
        {true, "utente/SuperEnalotto.ind", {}, esisteSuper},
        {false, "n3/Archivi/Giornale.dat", {"--inizia", "n3"}, giornale},
        {false, "n4/Giornale.dat", {"--sovrascrivi", "--inizia", "n4"}, giornale},
        {true, "casa/Archivi/Giornale.dat", {"--sovrascrivi"}, giornale},
        {false, "casa/Giornale.dat.illeggibile", {"--sovrascrivi"}, giornale},
        {false, "casa/Temporanei.dat", {"--sovrascrivi"},
         "è l'elenco dei file temporanei del programma, non un file di aggiornamento"},
        {false, "casa/IniFile/Quintara11.ini", {"--sovrascrivi"},
         "è il file delle impostazioni del programma, non un file di aggiornamento"},
        {false, "casa/Giocate/.lotto.bin.tmp-a1B2c3", {},
         "è un file temporaneo del programma, che il suo avvio elimina, non un file di aggiornamento"},
        // Told to: the user's copies are replaced by the update file.
        {false, "utente/Estrazioni-2026.ind", {"--sovrascrivi"}, ""},
        {true, "utente/SuperEnalotto.ind", {"--sovrascrivi"}, ""},
    };
    for (const Caso& c : casi) {
        std::vector<std::string> args{(dir / (c.super ? "super.csv" : "lotto.txt")).string(), (dir / c.uscita).string()};
        if (c.super) args.insert(args.begin(), "--superenalotto");
        for (const std::string& a : c.altri) args.push_back(a == "n3" || a == "n4" ? (dir / a).string() : a);
        const std::string caso = c.uscita + (c.altri.empty() ? "" : " " + c.altri.front());
        const auto prima = Istantanea(dir.path());
        std::ostringstream out, err;
        if (!c.errore.empty()) {
            EXPECT_EQ(converti::RunConverti(args, out, err), 1) << caso;
            EXPECT_EQ(err.str(),
                      "quintara-converti: " + (dir / c.uscita).string() + " " + c.errore + "; nessun file scritto\n")
                << caso;
            EXPECT_EQ(Istantanea(dir.path()), prima) << caso;
            continue;
        }
        EXPECT_EQ(converti::RunConverti(args, out, err), 0) << caso << err.str();
        const std::string scritto = ReadFile(dir / c.uscita);
        EXPECT_EQ(scritto.size(), 2 * (c.super ? sizeof(common::RecordSuperEnalotto) : sizeof(common::RecordEstrazione)))
            << caso;
        auto dopo = Istantanea(dir.path());
        EXPECT_EQ(dopo.erase(c.uscita), 1u);
        auto attesa = prima;
        attesa.erase(c.uscita);
        EXPECT_EQ(dopo, attesa) << "only the file named changes: " << caso;
    }
}

// A program folder with its archives, their copies in Backup (no year index there) and its settings,
// the folder the program finds (QUINTARA_HOME) while it lives, and the two histories beside it.
struct ProgrammaTrovato {
    testsupport::TempDir dir;
    std::filesystem::path casa = dir / "casa";
    std::optional<std::string> casaPrima;

    ProgrammaTrovato() {
        WriteFile(dir / "lotto.txt", "07/01/1871 BA 1 2 3 4 5\n14/01/1871 BA 6 7 8 9 10\n");
        WriteFile(dir / "super.csv", "1,2,3,4,5,6,7,0,1,9,1,1961\n11,12,13,14,15,16,17,0,2,14,1,1961\n");
        const std::string lotto = prova::Bytes(prova::ArchivioCasuale(40, "07/01/1871", 3));
        const std::string super = prova::Bytes<common::RecordSuperEnalotto>(
            {prova::Super("09/01/1961", {1, 2, 3, 4, 5, 6}, 7), prova::Super("12/01/1961", {8, 9, 10, 11, 12, 13}, 14)});
        for (const char* cartella : {"Archivi", "Backup"}) {
            WriteFile(casa / cartella / "Estrazioni.ind", lotto);
            WriteFile(casa / cartella / "SuperEnalotto.ind", super);
        }
        WriteFile(casa / "Archivi/anni.ind", "");
        WriteFile(casa / "IniFile/Quintara11.ini", "[Options]\r\nFirstTime=1\r\n");
        if (const char* home = std::getenv("QUINTARA_HOME")) casaPrima = home;
        setenv("QUINTARA_HOME", casa.c_str(), 1);
    }
    ~ProgrammaTrovato() {
        if (casaPrima) setenv("QUINTARA_HOME", casaPrima->c_str(), 1);
        else unsetenv("QUINTARA_HOME");
    }

    struct Caso {
        bool super;
        const char* uscita;
        const char* errore;
    };
    // Each written over with --sovrascrivi: refused, and nothing of the program folder changes.
    void Rifiutati(const std::vector<Caso>& casi) {
        for (const Caso& c : casi) {
            SCOPED_TRACE(c.uscita);
            std::vector<std::string> args{"--sovrascrivi", (dir / (c.super ? "super.csv" : "lotto.txt")).string(),
                                          (dir / c.uscita).string()};
            if (c.super) args.insert(args.begin(), "--superenalotto");
            const auto prima = Istantanea(casa);
            std::ostringstream out, err;
            EXPECT_EQ(converti::RunConverti(args, out, err), 1);
            EXPECT_EQ(err.str(), "quintara-converti: " + (dir / c.uscita).string() + " è " + c.errore +
                                     ", non un file di aggiornamento; nessun file scritto\n");
            EXPECT_EQ(Istantanea(casa), prima);
            EXPECT_FALSE(std::filesystem::exists(casa / "Backup/anni.ind"));
        }
    }
};

constexpr const char* UnArchivio = "un archivio del programma";
constexpr const char* UnaCopia = "la copia di un archivio che il programma ripristina";

// A second name of one of the program's files that is no link, a hard link, and a disk that ignores
// letter case: the program folder's archives, their copies and its settings are refused by what they
// are, whatever the path, even with --sovrascrivi. A file of the user's beside them is written over.
TEST(Converti, TheProgramsFilesAreRefusedByWhatTheyAreWhateverTheirName) {
    ProgrammaTrovato p;
    const auto& dir = p.dir;
    std::filesystem::create_directories(dir / "vista");
    std::filesystem::create_hard_link(p.casa / "Archivi/Estrazioni.ind", dir / "vista/Estrazioni.ind");
    std::filesystem::create_hard_link(p.casa / "Backup/SuperEnalotto.ind", dir / "vista/super.ind");
    std::filesystem::create_hard_link(p.casa / "IniFile/Quintara11.ini", dir / "vista/impostazioni.bin");
    std::filesystem::create_directories(dir / "usb/ARCHIVI");
    std::filesystem::create_directories(dir / "usb/backup");
    p.Rifiutati({
        {false, "vista/Estrazioni.ind", UnArchivio},
        {true, "vista/super.ind", UnaCopia},
        {false, "vista/impostazioni.bin", "il file delle impostazioni del programma"},
        {false, "usb/ARCHIVI/ESTRAZIONI.IND", UnArchivio},
        {true, "usb/backup/superenalotto.ind", UnaCopia},
    });
    std::ostringstream out, err;
    EXPECT_EQ(converti::RunConverti({"--sovrascrivi", (dir / "lotto.txt").string(), (dir / "vista/lotto.bin").string()},
                                    out, err),
              0)
        << err.str();
}

// Archivi and Backup mounted a second time under other names (a bind mount, where this system lets
// the test mount one): their files are refused through the second name, and so is a file not there
// yet whose folder is the program's Backup and whose name the program keeps there.
TEST(Converti, TheProgramsFoldersReachedUnderAnotherNameAreRefused) {
    ProgrammaTrovato p;
    const auto& dir = p.dir;
    struct Montate {
        std::vector<std::filesystem::path> cartelle;
        bool Monta(const std::filesystem::path& cartella, const std::filesystem::path& dove) {
            std::filesystem::create_directories(dove);
            const std::string comando = "mount --bind '" + cartella.string() + "' '" + dove.string() + "' >/dev/null 2>&1";
            if (std::system(comando.c_str()) != 0) return false;
            cartelle.push_back(dove);
            return true;
        }
        ~Montate() {
            for (const auto& m : cartelle) (void)std::system(("umount '" + m.string() + "' >/dev/null 2>&1").c_str());
        }
    } montate;
    if (!montate.Monta(p.casa / "Archivi", dir / "VISTA") || !montate.Monta(p.casa / "Backup", dir / "COPIE"))
        GTEST_SKIP() << "this system does not let the test mount a folder a second time";
    p.Rifiutati({
        {false, "VISTA/Estrazioni.ind", UnArchivio},
        {true, "VISTA/SuperEnalotto.ind", UnArchivio},
        {false, "COPIE/Estrazioni.ind", UnaCopia},
        {true, "COPIE/SuperEnalotto.ind", UnaCopia},
        {false, "COPIE/anni.ind", UnaCopia},
    });
}

// Files saved from a spreadsheet often begin with a UTF-8 byte order mark: it is no part of the
// first line. A first line that holds a digit where the date goes but does not read is refused,
// not skipped as a heading, so no wheel of the first draw goes missing.
TEST(Converti, AByteOrderMarkIsSkippedAndAnUnreadableFirstLineRefused) {
    const std::string bom = "\xEF\xBB\xBF", nbsp = "\xC2\xA0";
    const std::string seguito = "07/01/1871 RM 6 7 8 9 10\n";
    for (const std::string& primo : {bom + "07/01/1871 BA 1 2 3 4 5\n", bom + "07/01/1871\tBA\t1\t2\t3\t4\t5\r\n",
                                     bom + "Data,Ruota,1,2,3,4,5\n07/01/1871,BA,1,2,3,4,5\n"}) {
        const auto s = Leggi(primo + seguito);
        ASSERT_EQ(s.errore, "") << primo;
        ASSERT_EQ(s.estrazioni.size(), 1u);
        EXPECT_EQ(Riga(s.estrazioni[0]), "77 1 07011871 1-5 0-0 0-0 0-0 0-0 0-0 0-0 6-10 0-0 0-0 0-0") << primo;
    }
    struct Caso {
        std::string riga, campo;
    } casi[] = {
        {nbsp + "07/01/1871 BA 1 2 3 4 5", nbsp + "07/01/1871"},
        {"'07/01/1871 BA 1 2 3 4 5", "'07/01/1871"},
        {"\"07/01/1871\",\"BA\",1,2,3,4,5", "\"07/01/1871\""},
        {bom + bom + "07/01/1871 BA 1 2 3 4 5", bom + "07/01/1871"},
        {"07.01.71 BA 1 2 3 4 5", "07.01.71"},
    };
    for (const Caso& c : casi) {
        const auto s = Leggi(c.riga + "\n" + seguito);
        EXPECT_EQ(s.errore, "riga 1: data non valida \"" + c.campo + "\"") << c.riga;
        EXPECT_TRUE(s.estrazioni.empty());
    }
    const auto super = LeggiSuper(bom + "1,2,3,4,5,6,7,0,1,9,1,1961\n");
    ASSERT_EQ(super.errore, "");
    ASSERT_EQ(super.estrazioni.size(), 1u);
    EXPECT_EQ(super.estrazioni[0].Numeri[0], 1);
}

// A history is bounded as the program's own update file is: a file past the bound is refused by
// its size, before any of it is read, and one that never ends (a device, a pipe) once it has
// brought more.
TEST(Converti, RefusesAHistoryPastItsBoundNamingTheSize) {
    testsupport::TempDir dir;
    const auto grande = dir / "grande.txt";
    WriteFile(grande, "07/01/1871 BA 1 2 3 4 5\n");
    std::filesystem::resize_file(grande, converti::MassimoStorico + 1);
    const std::vector<std::string> lotto{grande.string(), (dir / "agg.bin").string(), "--inizia",
                                         (dir / "casa").string()};
    std::vector<std::string> super = lotto, infinito = lotto;
    super.insert(super.begin(), "--superenalotto");
    infinito[0] = "/dev/zero";
    for (const auto& args : {lotto, super, infinito}) {
        std::ostringstream out, err;
        EXPECT_EQ(converti::RunConverti(args, out, err), 1);
        EXPECT_EQ(err.str(),
                  "quintara-converti: " + args[args.size() - 4] + ": file più grande di 32 MB; nessun file scritto\n");
        EXPECT_FALSE(std::filesystem::exists(dir / "agg.bin"));
        EXPECT_FALSE(std::filesystem::exists(dir / "casa"));
    }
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

namespace {

// The real public histories, when QUINTARA_STORICI names the folder that holds them
// (lotto-history.csv, superenalotto-history.csv): both convert and load whole, on the
// program's indexes. They are never part of the repository.
TEST_F(ConvertiCartella, RealHistoriesConvertAndLoad) {
    const char* storici = std::getenv("QUINTARA_STORICI");
    if (!storici || !std::filesystem::exists(std::filesystem::path(storici) / "lotto-history.csv"))
        GTEST_SKIP() << "QUINTARA_STORICI names no folder with the public histories";
    common::RegisterCommonWindows();
    archive::RegisterArchiveWindows();
    const std::filesystem::path cartella(storici);
    std::ostringstream out, err;
    ASSERT_EQ(converti::RunConverti({(cartella / "lotto-history.csv").string(), (dir / "lotto.bin").string(),
                                     "--inizia", dir.path().string()},
                                    out, err),
              0)
        << err.str();
    ASSERT_EQ(converti::RunConverti({"--superenalotto", (cartella / "superenalotto-history.csv").string(),
                                     (dir / "super.bin").string(), "--inizia", dir.path().string()},
                                    out, err),
              0)
        << err.str();
    EXPECT_EQ(out.str().find("indici delle estrazioni non coincidono"), std::string::npos) << out.str();
    common::RicontaArchivi();
    Esegui("open frmAggiornamenti\nanswer open " + (dir / "lotto.bin").string() +
           "\nclick frmAggiornamenti.cmdApri\nclick frmAggiornamenti.cmdAggiorna\n"
           "open frmAggiornamentiSuper\nanswer open " +
           (dir / "super.bin").string() +
           "\nclick frmAggiornamentiSuper.cmdApri\nclick frmAggiornamentiSuper.cmdAggiorna\n");
    const auto& c = common::ctx();
    EXPECT_EQ(c.NumeroEstrazioni, 10210);
    EXPECT_EQ(common::DataEstrazione(c.NumeroEstrazioni), "11/03/2023");
    EXPECT_EQ(common::DataEstrazione(common::EstrazioneInizio1947), "04/01/1947");
    EXPECT_EQ(ReadFile(dir / "Archivi/SuperEnalotto.ind").substr(3965 * 20 + 1, 8), "04011947");
    EXPECT_EQ(ReadFile(dir / "Archivi/SuperEnalotto.ind").size() % 20, 0u);
    EXPECT_EQ(
        ReadFile(dir / "Archivi/SuperEnalotto.ind").substr(ReadFile(dir / "Archivi/SuperEnalotto.ind").size() - 19, 8),
        "21012020");
}

} // namespace

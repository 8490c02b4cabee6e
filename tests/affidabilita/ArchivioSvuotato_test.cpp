// An archive emptied, removed or cut from outside while the program runs: the update from a file,
// the update over the internet and a draw typed by hand, in both games, write nothing over it (never
// an archive of the new draws alone) and say so once, naming the file; the program keeps the
// draws it read.
#include "ArchiviProva.h"
#include "Avvio.h"

#include "common/Context.h"
#include "support/HttpServer.h"
#include "vb/vb.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <sstream>

// Named apart: the test files of this folder build as one unit.
namespace svuotato {

namespace fs = std::filesystem;
using testsupport::ReadFile;
using testsupport::WriteFile;

// Draws on disk when the program starts. The "20 letti" in the expected refusals below is this
// number written out, so the two change together.
constexpr int Conta = 20;

// Draws two days apart from 02/01/2024, so their dates rise strictly. The first number is 1 + i
// and stays distinct from the fixed 30 only while n is at most 29; the test asks for 26.
std::vector<common::RecordSuperEnalotto> SerieSuper(int n) {
    std::vector<common::RecordSuperEnalotto> out;
    const std::int32_t primo = vb::DateSerial(2024, 1, 2);
    for (int i = 0; i < n; ++i)
        out.push_back(prova::Super(vb::FormatData(primo + 2 * i), {1 + i, 30, 40, 50, 60, 70}, 80, 0, 1 + i));
    return out;
}

// The folder as file name to content. Comparing two of these shows a changed file, a new or
// leftover one and a missing one alike, the year index included; the map makes the directory's
// listing order irrelevant.
std::map<std::string, std::string> Archivi(const fs::path& dir) {
    std::map<std::string, std::string> out;
    for (const auto& voce : fs::directory_iterator(dir / "Archivi"))
        out[voce.path().filename().string()] = ReadFile(voce.path());
    return out;
}

// Counts overlapping matches too, since the search resumes one character after each hit.
std::size_t Volte(const std::string& testo, const std::string& parte) {
    std::size_t n = 0;
    for (std::size_t at = testo.find(parte); at != std::string::npos; at = testo.find(parte, at + 1)) ++n;
    return n;
}

// What differs between the two games; lunghezza is the size of one record, by which an archive is
// cut at a whole draw.
struct Gioco {
    const char* nome;
    const char* archivio;
    bool super;
    std::size_t lunghezza;
};

// One way of adding draws, as two pieces of scenario: prima runs on the whole archive and dopo
// once it is damaged. They are functions because the window names depend on the game and the paths
// on each run's own folder.
struct Scrittura {
    const char* nome;
    // The lines before the archive is emptied, and those after it.
    std::function<std::string(const Gioco&, const fs::path& dir)> prima, dopo;
};

const Gioco giochi[] = {{"Lotto", "Estrazioni.ind", false, sizeof(common::RecordEstrazione)},
                        {"SuperEnalotto", "SuperEnalotto.ind", true, sizeof(common::RecordSuperEnalotto)}};

std::string Finestra(const Gioco& g, const char* lotto, const char* super) { return g.super ? super : lotto; }

// A whole draw as text to paste, quotes included: eight two-digit numbers for SuperEnalotto, or 1
// to 55 separated by spaces for Lotto, five for each of 11 wheels.
std::string Digitata(const Gioco& g) {
    if (g.super) return "\"0102030405060708\"";
    std::string t = "\"";
    for (int w = 0; w < 11; ++w)
        for (int p = 1; p <= 5; ++p) t += std::to_string(w * 5 + p) + " ";
    return t + "\"";
}

const Scrittura scritture[] = {
    {"the update from a file, emptied before it is opened",
     [](const Gioco&, const fs::path&) { return std::string(); },
     [](const Gioco& g, const fs::path& dir) {
         const std::string f = Finestra(g, "frmAggiornamenti", "frmAggiornamentiSuper");
         // The answer to the file dialog is given before the click that asks for it.
         return "open " + f + "\nanswer open " + (dir / "agg.bin").string() + "\nclick " + f + ".cmdApri\nclick " + f +
                ".cmdAggiorna\n";
     }},
    {"the update from a file, emptied between opening the file and the update",
     [](const Gioco& g, const fs::path& dir) {
         // The same steps as above, split after cmdApri: here the update file has already been
         // opened against the whole archive, and only cmdAggiorna meets the damaged one.
         const std::string f = Finestra(g, "frmAggiornamenti", "frmAggiornamentiSuper");
         return "open " + f + "\nanswer open " + (dir / "agg.bin").string() + "\nclick " + f + ".cmdApri\n";
     },
     [](const Gioco& g, const fs::path&) {
         return "click " + Finestra(g, "frmAggiornamenti", "frmAggiornamentiSuper") + ".cmdAggiorna\n";
     }},
    {"the update over the internet",
     [](const Gioco&, const fs::path&) { return std::string(); },
     [](const Gioco& g, const fs::path&) {
         const std::string f = Finestra(g, "frmAggiornaInternet", "frmAggiornaSuperInternet");
         return "open " + f + "\nanswer msgbox yes\nclick " + f + ".cmdScarica\n";
     }},
    {"a draw typed by hand",
     [](const Gioco& g, const fs::path&) {
         // The draw is typed and inserted while the archive is whole, so only cmdMemorizza comes
         // after the damage.
         const std::string f = Finestra(g, "frmInputEstrazioni", "frmInputEstrazioniSuperEnalotto");
         return "open " + f + "\nclick " + f + ".cmdNuova\nset " + f + ".Text1 " + Digitata(g) + "\nclick " + f +
                ".cmdInserisci\n";
     },
     [](const Gioco& g, const fs::path&) {
         return "answer msgbox yes\nclick " + Finestra(g, "frmInputEstrazioni", "frmInputEstrazioniSuperEnalotto") +
                ".cmdMemorizza\n";
     }},
};

// One way of damaging the archive from outside. fai works directly on the file, so the running
// program has no part in it.
struct Svuotamento {
    const char* nome;
    std::function<void(const fs::path& archivio, std::size_t lunghezza)> fai;
    std::string detto; // what the refusal says of the file
};

// The cut leaves a file that looks sound by itself, five whole records; only the count read at the
// start tells that draws are gone. A removed file has its own wording rather than a count of 0.
const Svuotamento svuotamenti[] = {
    {"emptied", [](const fs::path& a, std::size_t) { fs::resize_file(a, 0); }, "(0 record sul disco, 20 letti)"},
    {"removed", [](const fs::path& a, std::size_t) { fs::remove(a); }, "(file mancante, 20 letti)"},
    {"cut to five whole draws", [](const fs::path& a, std::size_t l) { fs::resize_file(a, 5 * l); },
     "(5 record sul disco, 20 letti)"},
};

// Runs 2 games x 4 writes x 3 kinds of damage, 24 cases, each on a new folder with a new start of
// the program.
TEST(ArchivioSvuotato, NoWriteRebuildsAnArchiveEmptiedUnderTheRunningProgram) {
    testsupport::HttpServer server;
    // Six draws more than go on disk: the first 20 make the archive, and the update is cut from
    // the 20th to the 26th, seven records of which one is already stored.
    const auto lotto = prova::ArchivioCasuale(Conta + 6, "03/01/2023", 5);
    const auto super = SerieSuper(Conta + 6);
    for (const Gioco& g : giochi)
        for (const Scrittura& s : scritture)
            for (const Svuotamento& v : svuotamenti) {
                SCOPED_TRACE(std::string(g.nome) + ", " + s.nome + ", " + v.nome);
                testsupport::TempDir dir;
                const std::vector<common::RecordEstrazione> lottoLette(lotto.begin(), lotto.begin() + Conta);
                WriteFile(dir / "Archivi/Estrazioni.ind", prova::Bytes(lottoLette));
                // Built from the same 20 draws, so that the index agrees with the archive at the
                // start.
                WriteFile(dir / "Archivi/anni.ind", prova::Bytes(prova::IndiceAnni(lottoLette)));
                WriteFile(dir / "Archivi/SuperEnalotto.ind",
                          prova::Bytes(std::vector(super.begin(), super.begin() + Conta)));
                // Gioco chooses the game the program opens on, and Url sends the internet update
                // to the local server.
                WriteFile(dir / "IniFile/Quintara11.ini",
                          "[Options]\r\nFirstTime=1\r\nShow Tips at Startup=0\r\nVersione=110\r\nGioco=" +
                              std::string(g.super ? "2" : "0") + "\r\nUrl=" + server.Base() + "\r\n");
                // Each update starts with the archive's last draw and brings six more.
                const std::string aggiornamento =
                    g.super ? prova::Bytes(std::vector(super.begin() + Conta - 1, super.end()))
                            : prova::Bytes(std::vector(lotto.begin() + Conta - 1, lotto.end()));
                // The same bytes are the file to open and, below, the download, so each way of
                // updating brings the same draws.
                WriteFile(dir / "agg.bin", aggiornamento);
                server.Servi("Downloads/Versione.txt", "\r\nVersione 110");
                server.Servi(g.super ? "AggiornamentoSuperEnalotto.bin" : "AggiornamentoQnt.bin", aggiornamento);

                ui::HeadlessPlatform platform;
                std::unique_ptr<script::Runner> runner;
                ASSERT_EQ(prova::AvviaSu(platform, dir.path(), runner), 0);
                const auto esegui = [&](const std::string& righe) {
                    std::istringstream in(righe);
                    std::ostringstream out;
                    runner->Run(in, out);
                    return out.str();
                };
                esegui(s.prima(g, dir.path()));
                // Drops what the start and the preparation showed, so that the single MsgBox
                // counted below can only come from the write after the damage.
                platform.ClearEvents();
                const fs::path archivio = dir / "Archivi" / g.archivio;
                v.fai(archivio, g.lunghezza);
                // Taken after the damage and before the write: the folder is expected to stay
                // damaged, not to get its old archive back.
                const auto svuotati = Archivi(dir.path());
                const std::string out = esegui(s.dopo(g, dir.path()) + "dump messages\n");
                // Read before Termina, which resets the context and the count with it.
                const std::int32_t tenute =
                    g.super ? common::ctx().NumeroEstrazioniSuper : common::ctx().NumeroEstrazioni;
                // Ended before the folder is compared, so that anything written while closing
                // would show up too.
                prova::Termina();

                EXPECT_EQ(Archivi(dir.path()), svuotati) << "something was written\n" << out;
                EXPECT_EQ(out.find("effettuato ("), std::string::npos) << out;
                // Exactly one: a silent refusal fails here as much as a repeated one.
                EXPECT_EQ(Volte(out, "MsgBox"), 1u) << out;
                EXPECT_NE(out.find("L'archivio " + archivio.string() +
                                   " è stato svuotato, eliminato o accorciato mentre il programma era aperto " + v.detto),
                          std::string::npos)
                    << out;
                EXPECT_NE(out.find("e l'archivio non è stato modificato"), std::string::npos) << out;
                // Still 20 in memory, although the file now holds 0 or 5 draws or is gone.
                EXPECT_EQ(tenute, Conta) << "the draws read are kept";
            }
}

} // namespace svuotato

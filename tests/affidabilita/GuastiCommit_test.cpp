// The three kinds of commit (the Lotto update that changes the archive and its year index, the
// SuperEnalotto export over a file in a folder of the user's, the reset of archives and settings),
// each with the disk failing at the steps of its own commit: the retry, the way back, the removal
// of the journal and of the old contents' second names. What the window says is true in this run
// and after a restart: "effettuato" means new, "non modificato"/"non effettuata" old, "prossimo
// avvio" new once restarted; and the user's folder holds the user's file whole, nothing of ours.
#include "ArchiviProva.h"
#include "Avvio.h"

#include "archive/maintenance/InputEstrazioni.h"
#include "common/ArchivioLotto.h"

#include "common/Context.h"
#include "common/FileAtomico.h"
#include "common/clsIni.h"
#include "common/Giornale.h"
#include "script/Runner.h"
#include "vb/vb.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using Op = common::OperazioneDisco;
using testsupport::ReadFile;
using testsupport::WriteFile;

// The disk's answer to each rename, link and removal of a case: told the call, the file it names
// and what the case has seen so far, true to fail it.
struct Visti {
    std::map<std::string, int> volte; // the calls that named each file, this one included
    bool avviato = false;             // the commit has made its first rename
};
using Guasto = std::function<bool(Op, const fs::path&, Visti&)>;
Guasto guasto;
Visti visti;
bool Disco(Op op, const fs::path& file) {
    ++visti.volte[file.filename().string()];
    return guasto && guasto(op, file, visti);
}

// The files a commit renames: its journal, the note of temporaries, the files it changes.
bool DelCommit(const fs::path& f) {
    static const std::set<std::string> nomi{common::NomeGiornale, common::NomeNotaTemporanei, "Estrazioni.ind",
                                            "anni.ind", "SuperEnalotto.ind", "Super.bin"};
    return nomi.count(f.filename().string()) > 0;
}
bool Cambiato(const fs::path& f) { return DelCommit(f) && f.filename() != common::NomeGiornale && f.filename() != common::NomeNotaTemporanei; }

bool Nostro(const fs::path& file) {
    const std::string nome = file.filename().string();
    return nome == common::NomeGiornale || nome.find(".tmp-") != std::string::npos;
}

enum class Esito { Nuovo, Vecchio, AlProssimoAvvio };

struct Commit {
    const char* nome;
    std::string righe;                          // what the user does
    std::vector<std::string> fatto, nonFatto;   // the words of each answer
    std::string prossimoAvvio; // "" for a commit that is never left for the next start
};

class GuastiCommit : public ::testing::Test {
protected:
    void SetUp() override {
        // A Lotto archive whose update opens a new year: the archive and its index change together.
        const auto serie = prova::ArchivioCasuale(700, "03/01/2019", 9);
        std::size_t n = 600;
        while (std::string(serie[n].Data + 4, 4) == std::string(serie[n - 1].Data + 4, 4)) ++n;
        const std::vector<common::RecordEstrazione> archivio(serie.begin(), serie.begin() + static_cast<std::ptrdiff_t>(n));
        const std::vector<common::RecordEstrazione> tutte(serie.begin(), serie.begin() + static_cast<std::ptrdiff_t>(n + 3));
        WriteFile(dir / "Archivi/Estrazioni.ind", prova::Bytes(archivio));
        WriteFile(dir / "Archivi/anni.ind", prova::Bytes(prova::IndiceAnni(archivio)));
        WriteFile(dir / "agg.bin", prova::Bytes({serie.begin() + static_cast<std::ptrdiff_t>(n - 1), serie.begin() + static_cast<std::ptrdiff_t>(n + 3)}));
        std::vector<common::RecordSuperEnalotto> super;
        std::int32_t d = vb::DateSerial(1950, 1, 3);
        for (int i = 0; i < 8090; ++i, d += 3)
            super.push_back(prova::Super(vb::FormatData(d), {1 + i % 80, 82, 83, 84, 85, 86}, 7, 0, 1 + i % 150));
        WriteFile(dir / "Archivi/SuperEnalotto.ind", prova::Bytes(super));
        WriteFile(dir / "Backup/Estrazioni.ind", prova::Bytes(tutte));
        WriteFile(dir / "Backup/anni.ind", prova::Bytes(prova::IndiceAnni(tutte)));
        WriteFile(dir / "Backup/SuperEnalotto.ind", prova::Bytes(std::vector(super.begin(), super.begin() + 10)));
        WriteFile(dir / "IniFile/Quintara11.ini", "[Options]\r\nFirstTime=1\r\nShow Tips at Startup=0\r\nVersione=110\r\n[Prova]\r\nSegno=1\r\n");
        WriteFile(utente / "Super.bin", "l'esportazione di ieri");
    }
    void TearDown() override {
        common::ImpostaGuastoDisco(nullptr);
        common::ImpostaGuastoLettura(nullptr);
        common::ImpostaPassoScrittura(nullptr);
        prova::Termina();
        common::ImpostaNotaTemporanei({}, {});
    }

    // The state the commit changes: the archives, the settings file there or not, the user's folder.
    std::string Stato() {
        std::string s;
        for (const char* f : {"Archivi/Estrazioni.ind", "Archivi/anni.ind", "Archivi/SuperEnalotto.ind"})
            s += std::string(f) + "=" + std::to_string(std::hash<std::string>{}(ReadFile(dir / f))) + "\n";
        // The settings the reset removes carry a mark; a start without them writes them anew.
        const fs::path ini = dir / "IniFile/Quintara11.ini";
        s += fs::exists(ini) && ReadFile(ini).find("Segno=1") != std::string::npos ? "impostazioni\n" : "reimpostate\n";
        // What the failing disk could not remove of ours is the restart's to remove.
        for (const auto& voce : fs::directory_iterator(utente.path()))
            if (!Nostro(voce.path())) s += voce.path().filename().string() + "=" + ReadFile(voce.path()) + "\n";
        return s;
    }
    // What of ours a restart leaves in the program's folders.
    std::string Avanzi() {
        std::string out;
        for (const auto& voce : fs::recursive_directory_iterator(dir.path()))
            if (Nostro(voce.path())) out += voce.path().string() + "\n";
        return out;
    }
    std::string Esegui(const std::string& righe) {
        std::istringstream in(righe + "\ndump messages\nstatus\n");
        std::ostringstream out;
        runner->Run(in, out);
        return out.str();
    }
    void Avvia() {
        prova::Termina();
        ASSERT_EQ(prova::AvviaSu(piattaforma, dir.path(), runner), 0);
    }

    testsupport::TempDir dir, utente;
    ui::HeadlessPlatform piattaforma;
    std::unique_ptr<script::Runner> runner;
};

TEST_F(GuastiCommit, WhatTheWindowSaysIsTrueNowAndAfterARestart) {
    const Commit commit[] = {
        {"the Lotto update",
         "open frmAggiornamenti\nanswer open " + (dir / "agg.bin").string() +
             "\nclick frmAggiornamenti.cmdApri\nclick frmAggiornamenti.cmdAggiorna",
         {"effettuato"},
         {"l'archivio non è stato modificato."},
         "sarà completato al prossimo avvio"},
        {"the SuperEnalotto export",
         "open frmEsportazioneSuper\nanswer save " + (utente / "Super.bin").string() +
             "\nanswer msgbox yes\nclick frmEsportazioneSuper.cmdEsporta",
         {" effettuata\""},
         {"esportazione non effettuata."},
         // A file alone is whole after its rename: never left for the next start.
         ""},
        {"the reset",
         "answer msgbox yes\nmenu frmMain.mnuStrumentiRipristinoImpostazioni",
         {"Impostazioni iniziali ripristinate!"},
         {"non sono state ripristinate"},
         "sarà completato al prossimo avvio"},
    };
    // The last file each commit puts in place.
    const auto ultimo = [](const fs::path& f) {
        return f.filename() == "anni.ind" || f.filename() == "Super.bin" || f.filename() == "SuperEnalotto.ind";
    };
    struct Caso {
        const char* nome;
        Guasto guasto;
        Esito lotto, super, reset;
    } casi[] = {
        {"no failure", nullptr, Esito::Nuovo, Esito::Nuovo, Esito::Nuovo},
        {"the last file's rename fails once",
         [ultimo](Op op, const fs::path& f, Visti& v) {
             return op == Op::Rinomina && ultimo(f) && v.volte[f.filename().string()] == 1;
         },
         Esito::Nuovo, Esito::Nuovo, Esito::Nuovo},
        {"the last file's rename always fails",
         [ultimo](Op op, const fs::path& f, Visti&) { return op == Op::Rinomina && ultimo(f); }, Esito::Vecchio,
         Esito::Vecchio, Esito::Vecchio},
        {"the journal's removal fails on the first try and on the retry",
         [](Op op, const fs::path& f, Visti&) { return op == Op::Rimuovi && f.filename() == common::NomeGiornale; },
         Esito::Nuovo, Esito::Nuovo, Esito::Nuovo},
        {"every removal fails but the settings file's",
         [](Op op, const fs::path& f, Visti&) { return op == Op::Rimuovi && f.filename() != "Quintara11.ini"; },
         Esito::Nuovo, Esito::Nuovo, Esito::Nuovo},
        {"no hard link can be made", [](Op op, const fs::path&, Visti&) { return op == Op::Collega; }, Esito::Nuovo,
         Esito::Nuovo, Esito::Nuovo},
        {"every call fails after the first file's rename",
         [](Op op, const fs::path& f, Visti& v) {
             if (v.avviato) return true;
             v.avviato = op == Op::Rinomina && Cambiato(f);
             return false;
         },
         Esito::AlProssimoAvvio, Esito::Nuovo, Esito::AlProssimoAvvio},
        {"every call fails from the commit's first rename on",
         [](Op op, const fs::path& f, Visti& v) { return v.avviato = v.avviato || (op == Op::Rinomina && DelCommit(f)); },
         Esito::Vecchio, Esito::Vecchio, Esito::Vecchio},
    };
    const std::string ripristino = dir.path().string() + ".prima";
    fs::copy(dir.path(), ripristino, fs::copy_options::recursive);
    const std::string utenteRipristino = utente.path().string() + ".prima";
    fs::copy(utente.path(), utenteRipristino, fs::copy_options::recursive);
    for (const Commit& k : commit) {
        for (const Caso& c : casi) {
            const std::string nome = std::string(k.nome) + ", " + c.nome;
            fs::remove_all(dir.path());
            fs::copy(ripristino, dir.path(), fs::copy_options::recursive);
            fs::remove_all(utente.path());
            fs::copy(utenteRipristino, utente.path(), fs::copy_options::recursive);
            Avvia();
            const std::string vecchio = Stato();
            visti = {};
            guasto = c.guasto;
            common::ImpostaGuastoDisco(Disco);
            const std::string out = Esegui(k.righe);
            common::ImpostaGuastoDisco(nullptr);
            const std::string adesso = Stato();
            const Esito atteso = &k == &commit[0] ? c.lotto : &k == &commit[1] ? c.super : c.reset;
            EXPECT_EQ(out.find("Errore inatteso"), std::string::npos) << nome << "\n" << out;
            const auto dice = [&out](const std::vector<std::string>& parole) {
                for (const auto& p : parole)
                    if (out.find(p) != std::string::npos) return true;
                return false;
            };
            switch (atteso) {
            case Esito::Nuovo:
                EXPECT_TRUE(dice(k.fatto)) << nome << "\n" << out;
                EXPECT_NE(adesso, vecchio) << nome;
                break;
            case Esito::Vecchio:
                EXPECT_TRUE(dice(k.nonFatto)) << nome << "\n" << out;
                EXPECT_EQ(adesso, vecchio) << nome;
                break;
            case Esito::AlProssimoAvvio:
                EXPECT_FALSE(k.prossimoAvvio.empty()) << nome;
                EXPECT_NE(out.find(k.prossimoAvvio), std::string::npos) << nome << "\n" << out;
                break;
            }
            // A reset left for the next start closes the program, as a finished one does: no
            // later write of this run builds on the archives as they are now.
            if (&k == &commit[2]) {
                EXPECT_NE(out.find(atteso == Esito::Vecchio ? "running" : "ended 0"), std::string::npos) << nome << "\n" << out;
            }
            Avvia();
            const std::string riavviato = Stato();
            if (atteso == Esito::Vecchio) EXPECT_EQ(riavviato, vecchio) << nome;
            else if (atteso == Esito::Nuovo) EXPECT_EQ(riavviato, adesso) << nome;
            else EXPECT_NE(riavviato, vecchio) << nome << ": completed at the restart";
            EXPECT_EQ(Avanzi(), "") << nome;
            std::set<std::string> nomiUtente;
            for (const auto& voce : fs::directory_iterator(utente.path())) nomiUtente.insert(voce.path().filename().string());
            EXPECT_EQ(nomiUtente, std::set<std::string>{"Super.bin"}) << nome;
        }
    }
    fs::remove_all(ripristino);
    fs::remove_all(utenteRipristino);
}

// The reset made, its journal then neither removed, nor replaced, nor emptied, as on a failing
// block: the reset says so once, and the settings the next session saves outlive every later
// start, the disk still failing or mended.
TEST_F(GuastiCommit, AResetWhoseJournalCannotBeClosedKeepsTheSettingsSavedLater) {
    Avvia();
    const fs::path giornale = dir / common::NomeGiornale;
    int rinomine = 0, riuscite = 2; // the reset's journal, opened and confirmed
    guasto = [&](Op op, const fs::path& f, Visti&) {
        if (f != giornale) return false;
        return op == Op::Rimuovi || op == Op::Svuota || (op == Op::Rinomina && ++rinomine > riuscite);
    };
    visti = {};
    common::ImpostaGuastoDisco(Disco);
    const std::string avviso = "Il giornale delle scritture " + giornale.string() + " non può essere né eliminato né svuotato";
    std::string out = Esegui("answer msgbox yes\nmenu frmMain.mnuStrumentiRipristinoImpostazioni");
    EXPECT_NE(out.find("Impostazioni iniziali ripristinate!"), std::string::npos) << out;
    ASSERT_NE(out.find(avviso), std::string::npos) << out;
    EXPECT_EQ(out.find(avviso, out.find(avviso) + 1), std::string::npos) << "told once\n" << out;
    ASSERT_TRUE(fs::exists(giornale));

    // The next session saves a setting of its own; the start after it still can't close the journal.
    riuscite = 0;
    Avvia();
    common::ScriviImpostazioni("Prova", {{"Segno", "2"}});
    Avvia();
    out = Esegui("");
    EXPECT_NE(out.find(avviso), std::string::npos) << out;
    EXPECT_EQ(common::LeggiIni("Quintara11", "Prova", "Segno", ""), "2");
    common::ImpostaGuastoDisco(nullptr);
    guasto = nullptr;
    Avvia();
    EXPECT_EQ(common::LeggiIni("Quintara11", "Prova", "Segno", ""), "2");
    EXPECT_FALSE(fs::exists(giornale));
}

// Reads of the Lotto archive once the update is made: those numbered in the set fail (0: all).
bool fatto = false;
int letture = 0;
std::set<int> guaste;
void DopoLaChiusura(std::string_view passo) { fatto = fatto || passo == "giornale-chiuso"; }
bool LetturaGuasta(const fs::path& f) {
    if (!fatto || f.filename() != "Estrazioni.ind") return false;
    ++letture;
    return guaste.count(0) > 0 || guaste.count(letture) > 0;
}
bool LetturaGuastaOgni(const fs::path& f) { return f.filename() == "SuperEnalotto.ind" || LetturaGuasta(f); }

// A Lotto update made (the files in place, the journal gone), then the archive read again with
// the disk failing: a read that fails once is tried again; one that can't be read at all is said,
// with what to do. Either way the window tells the update made, never an error, and the disk
// holds it.
TEST_F(GuastiCommit, AMadeUpdateIsToldMadeWhateverTheReadingAfterIt) {
    const std::string archivio = ReadFile(dir / "Archivi/Estrazioni.ind"), anni = ReadFile(dir / "Archivi/anni.ind");
    const std::int32_t conta = static_cast<std::int32_t>(archivio.size() / sizeof(common::RecordEstrazione));
    const std::string righe = "open frmAggiornamenti\nanswer open " + (dir / "agg.bin").string() +
                              "\nclick frmAggiornamenti.cmdApri\nclick frmAggiornamenti.cmdAggiorna";
    struct Caso {
        const char* nome;
        std::set<int> guaste;
        bool riletto;
    } casi[] = {
        {"the read of the update's own write fails", {1}, true},
        {"the archives' read after the update fails once", {2}, true},
        {"both fail", {1, 2}, true},
        {"every read fails", {0}, false},
    };
    // Unread before the write: nothing is written, least of all an archive of the new draws alone.
    {
        Avvia();
        Esegui("open frmAggiornamenti\nanswer open " + (dir / "agg.bin").string() + "\nclick frmAggiornamenti.cmdApri");
        fatto = true;
        guaste = {0};
        common::ImpostaGuastoLettura(LetturaGuasta);
        const std::string out = Esegui("click frmAggiornamenti.cmdAggiorna");
        common::ImpostaGuastoLettura(nullptr);
        EXPECT_EQ(out.find("Errore inatteso"), std::string::npos) << out;
        EXPECT_NE(out.find("Impossibile leggere l'archivio delle estrazioni: l'aggiornamento non è stato effettuato"),
                  std::string::npos)
            << out;
        EXPECT_TRUE(ReadFile(dir / "Archivi/Estrazioni.ind") == archivio) << "the archive was written over";
    }
    for (const Caso& k : casi) {
        WriteFile(dir / "Archivi/Estrazioni.ind", archivio);
        WriteFile(dir / "Archivi/anni.ind", anni);
        Avvia();
        fatto = false;
        letture = 0;
        guaste = k.guaste;
        common::ImpostaPassoScrittura(DopoLaChiusura);
        common::ImpostaGuastoLettura(LetturaGuasta);
        const std::string out = Esegui(righe);
        const std::int32_t adesso = common::ctx().NumeroEstrazioni;
        common::ImpostaGuastoLettura(nullptr);
        common::ImpostaPassoScrittura(nullptr);
        EXPECT_EQ(out.find("Errore inatteso"), std::string::npos) << k.nome << "\n" << out;
        EXPECT_NE(out.find("effettuato (3 estrazioni aggiunte)"), std::string::npos) << k.nome << "\n" << out;
        const std::string rileggere = "chiudere e riaprire il programma";
        EXPECT_EQ(out.find(rileggere) == std::string::npos, k.riletto) << k.nome << "\n" << out;
        if (k.riletto) {
            EXPECT_EQ(adesso, conta + 3) << k.nome;
        }
        Avvia();
        EXPECT_EQ(common::ctx().NumeroEstrazioni, conta + 3) << k.nome;
    }
}

// The archives unreadable (every read fails): a draw stored by hand, in either game, or any write
// of the archive from what little is in memory, is refused and writes nothing, rather than an
// archive of that draw alone.
TEST_F(GuastiCommit, AnArchiveThatCannotBeReadIsNeverWrittenOver) {
    Avvia();
    const std::string lotto = ReadFile(dir / "Archivi/Estrazioni.ind"), super = ReadFile(dir / "Archivi/SuperEnalotto.ind");
    const std::string agg = ReadFile(dir / "agg.bin");
    common::RecordEstrazione nuova;
    std::memcpy(&nuova, agg.data() + agg.size() - sizeof nuova, sizeof nuova);
    const auto nuovaSuper = prova::Super(vb::FormatData(vb::DateSerial(1950, 1, 3) + 3 * 8090), {1, 82, 83, 84, 85, 86}, 7, 0, 141);
    fatto = true;
    guaste = {0};
    common::ImpostaGuastoLettura(LetturaGuastaOgni);
    const std::string rifiuto = "Impossibile leggere l'archivio delle estrazioni: l'estrazione non è stata memorizzata";
    EXPECT_EQ(archive::MemorizzaEstrazione(0, nuova, true).rfind(rifiuto, 0), 0u);
    EXPECT_EQ(archive::MemorizzaEstrazioneSuper(0, nuovaSuper, true).rfind(rifiuto, 0), 0u);
    EXPECT_THROW(common::ScriviEstrazioni(1, std::span<const common::RecordEstrazione>(&nuova, 1)), common::ErroreRuntime);
    common::ImpostaGuastoLettura(nullptr);
    EXPECT_TRUE(ReadFile(dir / "Archivi/Estrazioni.ind") == lotto) << "the Lotto archive was written over";
    EXPECT_TRUE(ReadFile(dir / "Archivi/SuperEnalotto.ind") == super) << "the SuperEnalotto archive was written over";
}

} // namespace

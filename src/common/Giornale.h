#pragma once
// Writes that change several files at once (the Lotto archive and its year index, the
// reset of every archive) and must survive a crash whole: after it the files are either
// all as before or all as after. The journal file lists the temporaries holding the new
// contents and the files they replace; it is written twice, once before any temporary
// (so that a crash then removes them) and once when every temporary is on disk (from
// then on a crash is completed at the next start). One file alone needs no journal: it is
// written through a temporary renamed over it (ScriviFileAtomico, SalvaFileLetto below), whole by
// itself, and leaves no journal behind in a folder the start does not settle.
#include "common/Esclusione.h"
#include "common/FileAtomico.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace common {

// What a store read of its file, or last wrote there (a list the user edits and saves back): the
// file's size and a hash of its bytes, or no file at all. A journalled write that names it replaces
// or removes the file only while the file is still that: one another program saved meanwhile is
// left as it is, nothing is written, and GiornaleRifiutato tells why. An empty one checks nothing.
class ContenutoLetto {
public:
    ContenutoLetto() = default;
    // A file read whole with these bytes, or written with them.
    static ContenutoLetto Di(std::string_view bytes);
    // No file there.
    static ContenutoLetto Mancante();
    // What is on disk now: Mancante where nothing is, not even a link; else the file read through any
    // link; empty when that is no file that can be read (a folder, a device, a link to nothing, a read
    // error). Read in pieces: a file of any size is told so.
    static ContenutoLetto SulDisco(const std::filesystem::path& file);
    bool Noto() const { return !impronta_.empty(); }
    bool operator==(const ContenutoLetto&) const = default;

private:
    explicit ContenutoLetto(std::string impronta) : impronta_(std::move(impronta)) {}
    std::string impronta_;
};

// What a write tells when its file is no longer what the program read: nothing was touched.
std::string MessaggioFileCambiato(const std::filesystem::path& file);
// Whether a refusal GiornaleRifiutato told is that one, for that file.
bool RifiutoFileCambiato(std::string_view motivo, const std::filesystem::path& file);

// One file written whole: true when the target now holds exactly these bytes. On failure the target
// is left as it was and no temporary file remains. Held as every write (common/Esclusione.h's
// EsclusioneScrittura on the target's folder): another program writing there is waited for, and
// when it holds the folder all the wait nothing is written and RifiutoSalvataggio(target) tells
// why. It checks nothing the file holds: a file the program read and writes back goes through
// SalvaFileLetto instead, which replaces only what was read.
bool ScriviFileAtomico(const std::filesystem::path& target, std::string_view bytes);
// The same for content too large to hold at once: produci hands its bytes, piece by piece, to the
// writer it is given (which answers false once a write failed) and answers false to give up; the
// target changes only when it answered true and every piece reached the disk. An exception from
// produci leaves no temporary file and goes on.
bool ScriviFileAtomicoAPezzi(const std::filesystem::path& target,
                             const std::function<bool(const ScriviPezzo&)>& produci);

// One file a store writes back whole from what it read (a bet list, the personal formations): held as
// every write, and replaced only while it is still letto. A file named anew in a save dialog has letto
// as the dialog found it when the user confirmed the name (ContenutoLetto::Mancante for a new file):
// one another program saved or made there since is not written over. With letto empty it is written
// whatever it holds, still inside the hold. Then letto is what it holds now. False when nothing was
// written; RifiutoSalvataggio(file) then tells why when it is not a failure of the disk (the file
// changed since, the folder held).
bool SalvaFileLetto(const std::filesystem::path& file, std::string bytes, ContenutoLetto& letto);
// The same for a file too large to hold at once (a system's bet file), its bytes handed over by produci
// as ScriviFileAtomicoAPezzi takes them.
bool SalvaFileLettoAPezzi(const std::filesystem::path& file, const std::function<bool(const ScriviPezzo&)>& produci,
                          const ContenutoLetto& letto);
// The removal beside it (a bet list's "Cancella elenco"): held as every write, and made only while the
// file is still letto (a file already gone is removed already). Then letto is Mancante. False when the
// file stays; RifiutoSalvataggio(file) then tells why as above.
bool RimuoviFileLetto(const std::filesystem::path& file, ContenutoLetto& letto);
std::string RifiutoSalvataggio(const std::filesystem::path& file);
// What a window tells when a file of its could not be written: the words that say so and name the file
// ("Impossibile scrivere il file <file>"), then why, then what was not done (nonFatto, when given). Why:
// the refusal of the write (another program writing in its folder, the file changed since it was read:
// RifiutoSalvataggio), else what stands in its way on the disk in the words of the settings and the
// printer ("la cartella … non esiste", a folder in its place, no permission, the disk full), else the
// system's answer to the write. So the same failure reads in the same words from every window.
std::string MessaggioNonScritto(std::string_view impossibile, const std::filesystem::path& file,
                                std::string_view nonFatto = {});
// The same, handing back in rifiuto the refusal it told ("" when the write was not refused), as
// RifiutoSalvataggio tells it only once: for a window that goes on by what refused the write (the file
// changed since it was read, RifiutoFileCambiato).
std::string MessaggioNonScritto(std::string_view impossibile, const std::filesystem::path& file,
                                std::string_view nonFatto, std::string& rifiuto);
// The same for a file that could not be read (whole, when massimo bytes are its most):
// "Impossibile leggere il file <file>: <why>.", or with what is not done "Impossibile leggere il file
// <file> (<why>): <nonFatto>". Why: what is there on the disk in the same words (nothing, a folder in
// its place, no file, a link to nothing, larger than massimo), else the system's answer to the read (no
// permission, a read error of the disk).
std::string MessaggioNonLetto(const std::filesystem::path& file, std::string_view nonFatto = {},
                              std::uintmax_t massimo = MassimoFileIntero);
// What is not done when a store that writes its file back refuses to save over a file it did not read
// whole (common/FileAtomico.h's EsitoLettura::NonLetto).
inline constexpr std::string_view ModificheNonSalvate = "non viene sovrascritto e le modifiche non sono state salvate.";

// The journal's name in the folder whose files it changes: the archive folder for the
// archives, the program folder for the reset (archives and settings together).
inline constexpr const char* NomeGiornale = "Giornale.dat";

// A journal names only files inside its own folder, by names relative to it: no "..",
// no absolute path, no link on the way. So a journal found on disk, whoever put it
// there, can touch nothing outside the folder it lies in.
class ScritturaGiornale {
public:
    // giornale: the journal file; every file named below must lie inside its folder (else Esegui
    // refuses, touching nothing). A missing folder of the program's, the journal's or a file's,
    // is made (common::CreaCartellaDi); any other folder must exist.
    explicit ScritturaGiornale(std::filesystem::path giornale) : giornale_(std::move(giornale)) {}

    // The file will hold exactly these bytes; with letto known, only while it is still what was read.
    void Sostituisci(const std::filesystem::path& file, std::string bytes, ContenutoLetto letto = {});
    // The file will be gone (nothing to do when it is already missing); likewise.
    void Rimuovi(const std::filesystem::path& file, ContenutoLetto letto = {});

    // Runs the changes. True when every file is as asked: once every file is in place the
    // change is made, even when the journal can't be removed (it is then made harmless, or left
    // for the next journalled write or start to finish as a done change; GiornaleNonChiuso
    // tells). False when they could not be made: the files are then as they were. Only when a change that failed while its
    // files were put in place could neither be finished nor taken back does the journal stay
    // (the next start completes it; GiornaleInSospeso tells, and the next write of the folder in
    // this run settles it and is refused, since it was made from the files as they were before).
    bool Esegui();

private:
    struct Cambio {
        std::filesystem::path file;
        std::filesystem::path temporaneo; // empty: the file is removed
        std::string bytes;
        ContenutoLetto letto;
    };
    std::filesystem::path giornale_;
    std::vector<Cambio> cambi_;
    bool fuori_ = false; // a file outside the journal's folder was named
};

// Completes or undoes what a journal left by a crash names, then removes it. Run at
// start-up before the leftover temporaries are swept, and before every journalled write.
// False when a journal was there but some change could not be completed (it stays). One that
// can't be read, or does not read as a journal (emptied, cut short, its line ends changed, a line
// added, another file), may be ours damaged halfway through a change: nothing it may name is
// touched, it is kept beside itself as "Giornale.dat.illeggibile" (numbered when that is taken),
// the answer is false and rifiuto says so. A
// journal naming a file outside its folder is refused whole: nothing is touched, it
// stays, and rifiuto (when given) receives the message that says so. So is a journal of ours in a
// folder the start did not settle (common::CartellaSpazzata: a folder of the program that is a
// link, a folder of the user's), at the start and at every write of the run alike; a file there
// that is no journal of ours is left alone. A completed change whose
// journal can't be closed (neither removed, nor replaced, nor emptied) answers true, and rifiuto
// receives the message that says so: the journal stays confirmed, and each completion carries it
// out again without removing a file saved after the change was made. Each removal goes only while
// its file is the one recorded (its size and content); a record that can't tell goes with the
// change still being made, and once it was made a file kept so is told in rifiuto too.
bool CompletaGiornale(const std::filesystem::path& giornale, std::string* rifiuto = nullptr);

// At start-up, before anything is written: the program folder's journal (then the
// temporaries beside it), then in each folder its own journal and only then its leftover
// temporaries (those of a journal that could not be settled stay, and so does every temporary
// when the program folder's journal, which reaches into the folders, could not). Then the
// temporaries noted outside those folders (common/FileAtomico.h), and the note is set up for
// this run. A folder that is a link, or has one on its way below the program folder, is none of
// the program's: nothing there is settled, swept or written through the link (the temporaries
// written there are noted instead), and a journal of ours found there is told; the folders it
// settles are the only ones where a journal is carried out for the rest of the run. A folder holding
// a journal kept because it did not read (CompletaGiornale) is not swept while it is there (the
// program folder's: none is), and that is told at each start. The messages of the journals
// refused, left alone, kept or not closed, and of the removals they could not decide.
std::vector<std::string> SistemaCartelle(const std::filesystem::path& programma,
                                         const std::vector<std::filesystem::path>& cartelle);

// Whether a write of this run left the journal confirmed but not completed.
bool GiornaleInSospeso(const std::filesystem::path& giornale);
// What to tell when a write of this run made its change but could not close its journal: the
// message once, then "" until another write leaves it so again.
std::string GiornaleNonChiuso(const std::filesystem::path& giornale);
// Why the last write of this journal's folder was refused with nothing touched (a journal there
// it may not carry out, one naming a file outside the folder, someone else's file in its place):
// the message once; "" when it was not refused so.
std::string GiornaleRifiutato(const std::filesystem::path& giornale);

// For a write made from what is read in the journal's folder (the archives, before a draw is
// appended): holds the folder and settles the journal left there (CompletaGiornale), so that what is
// read next is whole. Not held: another program held it all the wait, or the journal could not be
// settled; GiornaleRifiutato(giornale) then tells why.
class EsclusioneGiornale : public EsclusioneScrittura {
public:
    explicit EsclusioneGiornale(const std::filesystem::path& giornale);
};

// What a write tells when another program held its folder all the wait: nothing was touched.
std::string MessaggioCartellaOccupata(const std::filesystem::path& cartella);

// Test hook: called at each step of a journalled write with the step's name
// ("giornale-aperto", "temporaneo-scritto", "giornale-confermato", "file-sostituito",
// "giornale-chiuso"; on the way back "nuovo-conservato", "file-ripristinato",
// "giornale-annullato"), so a test can stop the process exactly there. A file written alone
// reports only "file-sostituito" (and common/FileAtomico.h's "temporaneo-creato" and, before its
// rename, "temporaneo-pronto"). Every rename, link, removal and emptying goes through
// common/FileAtomico.h, whose hook can make any of them fail.
using PassoScrittura = void (*)(std::string_view passo);
void ImpostaPassoScrittura(PassoScrittura passo);

} // namespace common

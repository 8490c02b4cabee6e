#pragma once
// The update files of the two archives: their checks, and the append of their new
// draws as one change of the archive (and, for Lotto, its year index).
#include "common/RecordEstrazione.h"
#include "common/RecordSuperEnalotto.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace archive {

template <class Record>
struct FileAggiornamentoDi {
    enum class Esito { Valido, Corrotto, Discontinuo, NonValido } esito = Esito::Corrotto;
    std::vector<Record> nuovi;   // draws after the archive's last, in file order
    std::int32_t dataUltima = 0; // date of the file's last record
    // NonValido, and Corrotto when a record is to blame: the first bad record (1 = the
    // file's first; 0 for the file as a whole) and what is wrong with it.
    std::size_t recordErrato = 0;
    std::string motivo;
    // "è un file del Lotto" ("del SuperEnalotto") when the bytes are the other game's records.
    std::string altroGioco;
};
using FileAggiornamento = FileAggiornamentoDi<common::RecordEstrazione>;
using FileAggiornamentoSuper = FileAggiornamentoDi<common::RecordSuperEnalotto>;

// Checks an update file against the archive's last draw date (0 for an empty archive)
// as its bytes arrive, holding no more of it than the new draws: a whole, non-empty
// number of records, every date a calendar date, dates strictly increasing, and a first
// draw no later than the archive's last (an empty archive takes any file). Then every
// record's contents (MotivoRecordNonValido, no date later than oggi): one bad record
// refuses the whole file as NonValido. Only the draws newer than the archive's last are
// kept. The answer is the same however the bytes are cut into pieces.
template <class Record>
class ControlloFile {
public:
    ControlloFile(std::int32_t ultimaArchivio, std::int32_t oggi) : ultimaArchivio_(ultimaArchivio), oggi_(oggi) {}
    void Aggiungi(std::string_view pezzo);
    // The verdict on the bytes given so far, as a whole file.
    FileAggiornamentoDi<Record> Fine();

private:
    void Record1(const Record& r);

    std::int32_t ultimaArchivio_, oggi_;
    std::string resto_;         // the bytes of a record not whole yet
    std::size_t records_ = 0;
    std::int32_t prima_ = 0, precedente_ = 0;
    bool corrotto_ = false;
    std::size_t byte_ = 0; // every byte given, read or not
    std::string inizio_;   // the first bytes, as many as the longer record of the two games
    FileAggiornamentoDi<Record> f_;
};

// The whole file in hand.
template <class Record>
FileAggiornamentoDi<Record> ControllaFile(std::string_view bytes, std::int32_t ultimaArchivio, std::int32_t oggi);
inline FileAggiornamento ControllaFileAggiornamento(std::string_view bytes, std::int32_t ultimaArchivio,
                                                    std::int32_t oggi) {
    return ControllaFile<common::RecordEstrazione>(bytes, ultimaArchivio, oggi);
}
inline FileAggiornamentoSuper ControllaFileAggiornamentoSuper(std::string_view bytes, std::int32_t ultimaArchivio,
                                                              std::int32_t oggi) {
    return ControllaFile<common::RecordSuperEnalotto>(bytes, ultimaArchivio, oggi);
}

// What is wrong with one dated record's contents, "" when nothing: Lotto numbers 1..90,
// each wheel whole with distinct numbers or wholly missing (five 0s), not every wheel
// missing; SuperEnalotto six distinct numbers 1..90, a jolly 1..90 apart from them, a
// superstar 0 (none) to 90; in both a draw number of 1 at least, both weekday digits
// '1'..'7', the date's own digit the weekday the date falls on.
std::string MotivoRecordNonValido(const common::RecordEstrazione& r, std::int32_t data);
std::string MotivoRecordNonValido(const common::RecordSuperEnalotto& r, std::int32_t data);

// Appends draws to the Lotto archive, with a year-index record for each draw whose year
// is later than the index's last year. All or nothing: on failure both files stay as
// they were, the archives are read again and the answer is false; so too when the archives
// can't be read first (a write from what little was read would lose the rest). Once appended
// the archives are read again. riletto (when given) is false when the archives could not be read,
// even at a retry: before the write (nothing written), or after it (the update made all the same).
bool AccodaEstrazioni(const std::vector<common::RecordEstrazione>& nuove, bool* riletto = nullptr);
// The same for the SuperEnalotto archive, which has no year index.
bool AccodaEstrazioniSuper(const std::vector<common::RecordSuperEnalotto>& nuove, bool* riletto = nullptr);
// What an update tells once its draws are appended: the date of the file's last draw and how many
// were added; when the archive could not be read again, that the program must be started again
// to work on them; when the write could not close its journal, that too.
std::string MessaggioAccodaFatta(bool super, std::int32_t dataFile, std::int32_t quante, bool riletto);
// What an update tells when its draws could not be appended: the archive as it was or, when
// a change that failed halfway could neither be finished nor taken back, that the next start
// completes it; letti false: the archive could not be read, and nothing was written.
std::string MessaggioAccodaFallita(bool letti = true);
// What an update file that ends on or before the archive's last draw (ultima, 0 when undated)
// tells: only the draws after it are added, so a file of real draws adds nothing to the demo
// folder, whose invented draws run later; there it says where real draws go.
std::string MessaggioNienteDaAggiungere(std::int32_t ultima);
// What a write of draws tells when it failed: esito says what became of it, then why, when the
// write was refused with nothing touched (common::GiornaleRifiutato: a journal it may not carry out).
std::string MessaggioScritturaFallita(std::string_view esito);
// What a write of draws tells when the archives could not be read before it (RicontaArchivi):
// esito says what was not done; nothing was written. An archive emptied, removed or cut from
// outside (common::ArchivioRidotto) is named.
std::string MessaggioArchiviNonLetti(std::string_view esito);

// The date of an archive's last draw, 0 when it is empty or undated.
std::int32_t DataUltimaLotto();
std::int32_t DataUltimaSuper();

} // namespace archive

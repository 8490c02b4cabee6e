#pragma once
// One game's update file in hand, as the update windows of both games use it: the
// archive's last draw, the check of the file's bytes, and the append of its new draws.
#include "archive/maintenance/AggiornamentoLotto.h"
#include "common/VerificaStop.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace archive {

// Held while an archive is written or an update downloaded: the main window refuses to
// close and the game switch refuses to switch meanwhile.
class ScritturaArchivi {
public:
    ScritturaArchivi();
    ~ScritturaArchivi();
    ScritturaArchivi(const ScritturaArchivi&) = delete;
    ScritturaArchivi& operator=(const ScritturaArchivi&) = delete;

private:
    common::GuardiaElaborazione occupato_;
};

// No update file, downloaded or read from disk, is larger: anything bigger is refused
// before it is held in memory.
inline constexpr std::size_t MassimoFileAggiornamento = 16u << 20;

// ArchivioNonLetto: the archives could not be read whole before the check (RicontaArchivi), so
// the file is not checked against them, and nothing may be appended.
enum class EsitoFile { Valido, Corrotto, Discontinuo, NonValido, ArchivioNonLetto };

class Aggiornamento {
public:
    explicit Aggiornamento(bool super) : super_(super) {}

    bool Super() const { return super_; }
    std::size_t LunghezzaRecord() const { return super_ ? 20 : 66; }

    // The archive's last draw: its number within the year, its year and its date (0 when none).
    struct Ultima {
        std::string numero, anno;
        std::int32_t data = 0;
    };
    Ultima UltimaArchivio() const;

    // Checks the file's bytes against the archive as it is now and the platform's today,
    // and keeps its new draws; the archives not read whole again give ArchivioNonLetto.
    EsitoFile Controlla(std::string_view bytes);
    // The same for a file on disk, checked as it is read a piece at a time: a file larger
    // than MassimoFileAggiornamento, or one that grows past it while being read, is
    // refused as Corrotto before any more of it is read.
    EsitoFile ControllaFile(const std::filesystem::path& file);
    // After NonValido: the refusal naming the file's first bad record.
    std::string MessaggioNonValido() const;
    // After Corrotto: the file named as the user knows it (its path, or the address it
    // came from), and where and why it is damaged when that is known.
    std::string MessaggioCorrotto(const std::string& nome) const;
    std::size_t Nuovi() const { return super_ ? super_file_.nuovi.size() : lotto_.nuovi.size(); }
    std::int32_t DataFile() const { return super_ ? super_file_.dataUltima : lotto_.dataUltima; }
    // Appends the new draws kept by Controlla as one change of the archive; false when the
    // archive could not be written (it is then as it was). The draws are forgotten either way,
    // but when another program held the archive folder: then they are kept for a retry.
    bool Accoda();
    // After an Accoda: whether the archives could be read (before the write when it answered
    // false, after it when true; see AccodaEstrazioni).
    bool Riletto() const { return riletto_; }
    // What the window tells after an Accoda that answered true (MessaggioAccodaFatta), with the
    // draws it wrote.
    std::string MessaggioFatto(std::int32_t dataFile) const;
    void Chiudi();

private:
    // Runs the check over the bytes leggi hands to the checker it is given; leggi answers
    // false when the bytes could not all be had.
    template <class Leggi>
    EsitoFile Verifica(Leggi&& leggi);

    bool super_;
    std::string corrotto_; // why the file was refused as Corrotto, "" when unknown
    std::string altroGioco_; // "è un file del Lotto" when the file refused holds the other game's draws
    FileAggiornamento lotto_;
    FileAggiornamentoSuper super_file_;
    std::size_t aggiunte_ = 0;
    bool riletto_ = true;
};

} // namespace archive

#pragma once
// The stored tables under \Tabelle: per wheel and archive a table file ("_Tab.ind", one
// 720-byte record per draw) and a level file ("_Liv.ind", 5 bytes per draw), the one
// 10eLotto table file (1000 bytes per draw), and the SuperEnalotto pair
// "Superenalotto_Tab.ind" (660 bytes per draw) and "Superenalotto_Liv.ind" (6 bytes per
// draw). They grow draw by draw, oldest first; every change goes through the folder's
// journal, so a stop or a crash leaves whole files and the two files of a pair always
// change together.
#include "common/RecordEstrazione.h"
#include "common/RecordSuperEnalotto.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string_view>

namespace stats {

struct FileTabellone {
    std::filesystem::path Tabella;
    std::filesystem::path Livelli;
};

// The pair of wheel ruota (1..11) for the archive name (empty for the program's own
// archive) in cartella. False when the name would reach outside the folder.
bool PercorsiTabellone(const std::filesystem::path& cartella, int ruota, std::string_view nomeArchivio,
                       FileTabellone& file);
std::filesystem::path PercorsoTabellone10eLotto(const std::filesystem::path& cartella);
FileTabellone PercorsiTabelloneSuper(const std::filesystem::path& cartella);

// Told the draw just computed and the last one to compute; answering false stops the work.
using AvanzamentoStore = std::function<bool(std::int32_t fatto, std::int32_t ultimo)>;

// True while a historical-maxima window writes its table files: neither such window closes then.
inline bool TabelloneInAggiornamento = false;

enum class EsitoStore {
    Aggiornato,    // the files hold every draw up to the one asked for
    Fermato,       // stopped: the files are as they were (SuperEnalotto: they keep the draws done)
    Incalcolabile, // a draw's record could not be made: the files hold every draw before it
    Incongruente,  // the files disagree with each other or with the archive: nothing written
    Errore,        // the files could not be written: they are as they were
};

// Draws the store holds, or -1 when its files disagree with each other or with the archive
// (more draws than the archive, a length that is no whole number of records, a last record
// that the archive's draws no longer give).
std::int32_t DrawsTabellone(const FileTabellone& file, std::span<const common::RecordEstrazione> archivio, int ruota);
std::int32_t DrawsTabellone10eLotto(const std::filesystem::path& file,
                                    std::span<const common::RecordEstrazione> archivio);

// Appends the draws missing up to fino (at most the archive's last).
EsitoStore AggiornaTabellone(const FileTabellone& file, std::span<const common::RecordEstrazione> archivio,
                             int ruota, std::int32_t fino, const AvanzamentoStore& avanzamento = {});
// Builds the files again from draw 1 up to fino; the old files stay until it is complete.
EsitoStore RicostruisciTabellone(const FileTabellone& file, std::span<const common::RecordEstrazione> archivio,
                                 int ruota, std::int32_t fino, const AvanzamentoStore& avanzamento = {});

EsitoStore AggiornaTabellone10eLotto(const std::filesystem::path& file,
                                     std::span<const common::RecordEstrazione> archivio, std::int32_t fino,
                                     const AvanzamentoStore& avanzamento = {});
EsitoStore RicostruisciTabellone10eLotto(const std::filesystem::path& file,
                                         std::span<const common::RecordEstrazione> archivio, std::int32_t fino,
                                         const AvanzamentoStore& avanzamento = {});

// The SuperEnalotto pair. A stop keeps the draws computed so far, and a draw with more rows
// than its record holds ends the work with the files holding every draw before it.
std::int32_t DrawsTabelloneSuper(const FileTabellone& file, std::span<const common::RecordSuperEnalotto> archivio);
EsitoStore AggiornaTabelloneSuper(const FileTabellone& file, std::span<const common::RecordSuperEnalotto> archivio,
                                  std::int32_t fino, const AvanzamentoStore& avanzamento = {});
EsitoStore RicostruisciTabelloneSuper(const FileTabellone& file, std::span<const common::RecordSuperEnalotto> archivio,
                                      std::int32_t fino, const AvanzamentoStore& avanzamento = {});

} // namespace stats

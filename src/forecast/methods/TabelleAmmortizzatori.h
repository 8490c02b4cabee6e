#pragma once
// The shock-absorber table files under \Tabelle: record k holds draw k, filler before the
// set's first table. A file only grows by whole records appended after its last one, or is
// built again whole through a temporary file that replaces it once complete.
#include "forecast/methods/Ammortizzatori.h"

#include <filesystem>

namespace forecast::ammortizzatori {

std::filesystem::path PercorsoTabella(const std::filesystem::path& percorsoApp, bool nazionale);

enum class StatoTabella {
    Vuota,        // missing or empty
    Incongruente, // no whole number of records, or a last record that is not its own draw
    Pronta,
};

struct InfoTabella {
    StatoTabella Stato = StatoTabella::Vuota;
    std::int32_t Record = 0; // records held when Pronta
};

InfoTabella EsaminaTabella(const std::filesystem::path& file);

enum class EsitoTabella {
    Pronta,  // the file holds every draw up to the one asked for
    Fermata, // stopped: an extension kept the whole records written, a rebuild the old file
    Errore,  // nothing could be written, or the file is no longer a table: it is as it was
};

struct RisultatoTabella {
    EsitoTabella Esito = EsitoTabella::Errore;
    std::int32_t Record = 0; // records the file holds afterwards
    std::vector<std::string> Avvisi;
};

// Appends the filler and tables after the records the file holds, up to p.Fino; a missing
// file is created. Draws already stored are computed again in memory, never read back.
RisultatoTabella EstendiTabella(const std::filesystem::path& file, std::span<const common::RecordEstrazione> archivio,
                                const ParametriAmmortizzatori& p);
// The whole file again, from draw 1 up to p.Fino.
RisultatoTabella RicostruisciTabella(const std::filesystem::path& file,
                                     std::span<const common::RecordEstrazione> archivio,
                                     const ParametriAmmortizzatori& p);

// Every whole record of the file; false when it can't be read.
bool LeggiTabella(const std::filesystem::path& file, std::vector<RecordAmmortizzatori>& record);

} // namespace forecast::ammortizzatori

#pragma once
// The Lotto update file: its checks, and the append of its new draws as one change of
// the archive and its year index.
#include "common/RecordEstrazione.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace archive {

struct FileAggiornamento {
    enum class Esito { Valido, Corrotto, Discontinuo } esito = Esito::Corrotto;
    std::vector<common::RecordEstrazione> nuovi; // draws after the archive's last, in file order
    std::int32_t dataUltima = 0;                 // date of the file's last record
};

// Checks a whole update file against the archive's last draw date (0 for an empty
// archive): a whole, non-empty number of records, every date a calendar date, dates
// strictly increasing, and a first draw no later than the archive's last (an empty
// archive takes any file). Only the draws newer than the archive's last are kept.
FileAggiornamento ControllaFileAggiornamento(std::string_view bytes, std::int32_t ultimaArchivio);

// Appends draws to the Lotto archive, with a year-index record for each draw whose year
// is later than the index's last year. All or nothing: on failure both files stay as
// they were, the archives are read again and the answer is false.
bool AccodaEstrazioni(const std::vector<common::RecordEstrazione>& nuove);

} // namespace archive

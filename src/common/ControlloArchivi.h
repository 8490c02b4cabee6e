#pragma once
// The start-up check of the draw archives: a record damaged on disk is named once,
// up front, instead of surfacing later as a type mismatch inside the analyses.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/RecordEstrazione.h"
#include "common/RecordSuperEnalotto.h"

namespace common {

// The first damaged record (1 = the archive's first), 0 when every record is sound.
// Damaged: a date that is no calendar "ddmmyyyy", a weekday digit outside '1'..'7'
// or a number above 90 (0 stays a missing number).
std::int32_t PrimoRecordDanneggiato(std::span<const RecordEstrazione> records);
std::int32_t PrimoRecordDanneggiato(std::span<const RecordSuperEnalotto> records);

// How many records, from the first, the analyses can read: those before the first whose
// date is no date. Every window then works on what is sound, never meeting a date it
// would read as a type mismatch; the start-up names the damaged record.
std::int32_t RecordUtilizzabili(std::span<const RecordEstrazione> records);
std::int32_t RecordUtilizzabili(std::span<const RecordSuperEnalotto> records);

// The message naming the archive ("Lotto", "SuperEnalotto"), the record and its raw date.
std::string MessaggioArchivioDanneggiato(const std::string& gioco, std::int32_t record, const char (&data)[8]);

// For the open archive of the game (Lotto or SuperEnalotto): the damaged-archive message
// naming the first record the analyses can't read, "" when they read them all. A draw
// appended after such a record would never be seen, so nothing is appended then.
std::string RifiutoPerDanno(bool super);

// The message naming the archive whose file ends with part of a record: after which record,
// and how many bytes.
std::string MessaggioRecordIncompleto(const std::string& gioco, std::int32_t record, std::size_t avanzo);

// Why the bytes of a backup copy of the game's archive can't take the archive's place, read as the
// start reads an archive: no draw at all, a file that ends with part of a record, or a damaged
// record; for the Lotto, a copy of the year index beside it (anni, when there is one) that does not
// match its draws. That is the archive's copy at fault when the index names the years of more draws
// than it holds, as a copy cut short by whole records leaves it; else the index's own (damaged, cut,
// another file). Empty motivo when the copies are sound.
struct DannoCopia {
    std::string motivo;
    bool indice = false; // the year index's copy is at fault, not the archive's
    explicit operator bool() const { return !motivo.empty(); }
};
DannoCopia DannoCopiaArchivio(std::string_view bytes, bool super, const std::string* anni = nullptr);

// The messages for the open Lotto and SuperEnalotto archives: a file ending with part of
// a record, and the first damaged record of each.
std::vector<std::string> ControllaArchivi();

} // namespace common

#pragma once
// What the Lotto draw input window computes and stores, apart from the window: the
// decoding of a pasted draw, the proposed date of the next draw, and the storing of
// one draw as one change of the archive and its year index.
#include "common/RecordEstrazione.h"
#include "common/RecordSuperEnalotto.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace archive {

// The runs of digits of a pasted text, in order, at most 55; anything else separates them.
std::vector<std::string> TokenTesto(std::string_view testo);

// The first date after `ultima` whose weekday is a draw day. `giorni` is the setting
// "Giorni estrazione": character i (1 = Sunday) "Y" marks a draw day; none marked means Saturday.
std::int32_t ProssimaDataEstrazione(std::int32_t ultima, std::string_view giorni);

// Numbers per draw: 55 from the Nazionale's first draw on (`primaNazionale`, the archive's
// PrimaEstrazioneRuota of the Nazionale), 50 before it.
inline int NumeriPerEstrazione(std::int32_t record, std::int32_t primaNazionale) {
    return record >= primaNazionale ? 55 : 50;
}

// Stores one draw. A new draw (`nuova`) is appended after the archive's current last draw
// and must be dated after it; when its year is later than the year index's last year a
// year-index record follows. A correction overwrites record `cod`, must keep its year and
// stay between the neighbouring draws. Archive and year index change together or not at
// all: on any failure both files are as they were, the archives are read again and the
// answer is the message for the user; an empty answer means stored.
std::string MemorizzaEstrazione(std::int32_t cod, const common::RecordEstrazione& record, bool nuova);

// A pasted SuperEnalotto draw: runs of digits cut every two digits, at most 8 tokens
// (six numbers, jolly, superstar).
std::vector<std::string> TokenTestoSuper(std::string_view testo);

// Stores one SuperEnalotto draw, with the same date rules as MemorizzaEstrazione; the
// archive has no year index. An empty answer means stored.
std::string MemorizzaEstrazioneSuper(std::int32_t cod, const common::RecordSuperEnalotto& record, bool nuova);

} // namespace archive

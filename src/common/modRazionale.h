#pragma once
// Rows of the probabilistic tables: for one draw, one cell per number 1 to 90 saying
// how often that number followed the earlier outings of the numbers drawn.
//
// A row is 90 characters: "." where the count stays below the threshold, else the
// count written as "0"-"9", "A"-"Z" (10-35), then the single-byte character of code
// count + 55 in the Windows-1252 code page, as UTF-8. A count above 200 has no such
// character (code 255 is the last one) and shows the last one, the mark of 200.
//
// These generators walk the archive back draw by draw, as the rows are defined; a table
// of many rows answers the same walks from outing lists (rational/probtables).
#include "common/RecordEstrazione.h"
#include "common/RecordSuperEnalotto.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace common {

// The captions of the colpi limit's options, the same in every window that offers it: the
// ordinal with its degree sign, as a user reads it ("1° colpo").
inline constexpr const char* TestiLimiteColpi[] = {"nessun limite", "1° colpo", "2° colpo", "3° colpo"};

using ArchivioEstrazioni = std::span<const RecordEstrazione>;
using ArchivioSuper = std::span<const RecordSuperEnalotto>;

// Lotto, one wheel (1 to 11), eight outings per position, windows of the outing and the 9 draws after it.
std::string CalcolaRigaTabella(ArchivioEstrazioni archivio, std::int32_t indice, std::int16_t ruota,
                               std::int32_t soglia);
std::string CalcolaRigaPosizione(ArchivioEstrazioni archivio, std::int32_t indice, std::int16_t ruota,
                                 std::int32_t soglia, std::int16_t posizione);
// The same with V outings and windows from..to after the outing, cells in sestina order
// (1, 16, 31, 46, 61, 76, 2, 17, ..., 90). V below 1 seeks no outing.
std::string CalcolaRigaSestine(ArchivioEstrazioni archivio, std::int32_t indice, std::int16_t ruota,
                               std::int32_t soglia, std::int16_t v, std::int16_t da, std::int16_t a);
std::string CalcolaRigaSestinePosizione(ArchivioEstrazioni archivio, std::int32_t indice, std::int16_t ruota,
                                        std::int32_t soglia, std::int16_t posizione, std::int16_t v, std::int16_t da,
                                        std::int16_t a);
// Outings sought on every wheel of the seat (entries 0 to 3, 0 = none), each counting
// that wheel's numbers.
using RuoteDellaSede = std::array<std::int16_t, 4>;
std::string CalcolaRigaSedi(ArchivioEstrazioni archivio, const RuoteDellaSede& ruoteSede, std::int32_t indice,
                            std::int16_t ruota, std::int32_t soglia);
std::string CalcolaRigaSediPosizione(ArchivioEstrazioni archivio, const RuoteDellaSede& ruoteSede, std::int32_t indice,
                                     std::int16_t ruota, std::int32_t soglia, std::int16_t posizione);
// SuperEnalotto, the six main numbers.
std::string CalcolaRigaSuper(ArchivioSuper archivio, std::int32_t indice, std::int32_t soglia);
std::string CalcolaRigaSuperPosizione(ArchivioSuper archivio, std::int32_t indice, std::int32_t soglia,
                                      std::int16_t posizione);

// Characters inizio (from 1) to inizio + lunghezza - 1 of a row, for cutting it into blocks.
std::string MidRiga(std::string_view riga, int inizio, int lunghezza);

// The counts of one position, entry n for number n (0 unused), and the row they give: each
// number takes its highest count over the tables, written in natural or sestina order.
using ConteggiRiga = std::array<std::int32_t, 91>;
std::string RigaDaConteggi(std::span<const ConteggiRiga> tabelle, std::int32_t soglia, bool sestine);
// The number character i (1..90) of a row stands for: i, or in sestina order the numbers
// of the Lumira sestine one sestina after the other (1, 16, 31, 46, 61, 76, 2, ...).
inline int NumeroDelCarattere(int i, bool sestine) { return sestine ? ((i - 1) % 6) * 15 + (i - 1) / 6 + 1 : i; }
// The row of dots of a draw that gives no counts.
inline std::string RigaVuota() { return std::string(90, '.'); }

} // namespace common

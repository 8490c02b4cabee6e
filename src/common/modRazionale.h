#pragma once
// Rows of the probabilistic tables: for one draw, one cell per number 1 to 90 saying
// how often that number followed the earlier outings of the numbers drawn.
//
// A row is 90 characters: "." where the count stays below the threshold, else the
// count written as "0"-"9", "A"-"Z" (10-35), then the single-byte character of code
// count + 55 in the Windows-1252 code page, as UTF-8. A count above 200 has no such
// character (code 255 is the last one) and shows the last one, the mark of 200.
#include <cstdint>
#include <string>
#include <string_view>

namespace common {

// Lotto, one wheel (1 to 11), eight outings per position, windows of the outing and the 9 draws after it.
std::string CalcolaRigaTabella(std::int32_t indice, std::int16_t ruota, std::int32_t soglia);
std::string CalcolaRigaPosizione(std::int32_t indice, std::int16_t ruota, std::int32_t soglia, std::int16_t posizione);
// The same with V outings and windows from..to after the outing, cells in sestina order
// (1, 16, 31, 46, 61, 76, 2, 17, ..., 90).
std::string CalcolaRigaSestine(std::int32_t indice, std::int16_t ruota, std::int32_t soglia, std::int16_t v,
                               std::int16_t da, std::int16_t a);
std::string CalcolaRigaSestinePosizione(std::int32_t indice, std::int16_t ruota, std::int32_t soglia,
                                        std::int16_t posizione, std::int16_t v, std::int16_t da, std::int16_t a);
// Outings sought on every wheel of RuoteSede, counting that wheel's numbers.
std::string CalcolaRigaSedi(std::int32_t indice, std::int16_t ruota, std::int32_t soglia);
std::string CalcolaRigaSediPosizione(std::int32_t indice, std::int16_t ruota, std::int32_t soglia,
                                     std::int16_t posizione);
// SuperEnalotto, the six main numbers.
std::string CalcolaRigaSuper(std::int32_t indice, std::int32_t soglia);
std::string CalcolaRigaSuperPosizione(std::int32_t indice, std::int32_t soglia, std::int16_t posizione);

// Characters inizio (from 1) to inizio + lunghezza - 1 of a row, for cutting it into blocks.
std::string MidRiga(std::string_view riga, int inizio, int lunghezza);

} // namespace common

#pragma once
// The print-to-file buttons of the analysis windows: a save dialog titled "Salva
// risultati su file" for text files with a proposed name, a question before an
// existing file is overwritten, and the report written whole or not at all.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace common {

// The save dialog's filter of the semicolon-separated exports.
inline constexpr const char* FiltroCsv = "File di excel (*.Csv)|*.Csv";
// The chosen file; "" when the user cancelled or would not overwrite.
std::string ChiediFileRapporto(const std::string& nomeProposto, const char* filtro = "File di testo (*.Txt)|*.Txt");
// Writes the lines, each ended by CR LF, over the file through a temporary file. A file
// that can't be written is told to the user and left as it was; false then.
bool ScriviRapporto(const std::string& file, const std::vector<std::string>& righe);
// The same for a report already joined into its text (lines ended by CR LF), as the
// longest reports are built to keep a single copy in memory.
bool ScriviTestoRapporto(const std::string& file, std::string_view testo);

// The platform's clock in local time through a strftime format: tests set the clock there.
std::string Adesso(const char* formato);
// "dd/mm/yyyy - hh:mm:ss" of the platform's clock, the time stamp in the titles of
// printouts and reports.
std::string DataOraTitolo();
// Today's date as a date serial, the day of the platform's clock (UTC).
std::int32_t Oggi();

} // namespace common

#pragma once
// The print-to-file buttons of the analysis windows: a save dialog titled "Salva
// risultati su file" for text files with a proposed name, a question before an
// existing file is overwritten, and the report written whole or not at all.
#include "common/Giornale.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace common {

class RisultatoTenuto;

// The save dialog's filter of the semicolon-separated exports.
inline constexpr const char* FiltroCsv = "File di excel (*.Csv)|*.Csv";
// A name a save dialog proposes, as a file name can hold it wherever the file is copied to
// (Windows included): the separators and the characters a name cannot hold become "_", and so
// do leading dots, which would make it a folder ("..") or hide it. A name is put together from
// a window's values, and a value can hold anything typed: every proposed name goes through it.
std::string NomeFileValido(std::string nome);
// The save dialog of every text-file button, titled "Salva risultati su file", on the name
// proposed made valid: "" when cancelled. A window with nothing to write (vuoto: before a
// calculation, after one refused, a result with no row) is refused before the dialog with the
// print buttons' one refusal, so no file of a title and headings alone is left. The dialog opens
// in the program folder, where a bare name lands, not wherever the program was started from.
std::string ChiediFileTesto(bool vuoto, const std::string& nomeProposto, const char* filtro);
// What a save over the name the user chose in a save dialog may replace: the file as it is now
// (ContenutoLetto::Mancante where nothing is), which the save then replaces only while it still holds
// that (SalvaFileLetto). False, after MessaggioFileNonLetto, when something is there that can't be read
// whole (a folder, a file unreadable or too large): nothing may be written over it.
bool ContenutoDaSostituire(const std::filesystem::path& file, ContenutoLetto& confermato);
// The question of every save over a file that is there, asked before it is written over: "Il file …
// è già esistente. Sovrascrivi ?" (Yes and No, No the default, title "Conferma"). True when the save is
// to go on: nothing is there, or the user answered Yes; confermato is then what the file held while
// asked (ContenutoDaSostituire), so that a file another program wrote there since is not written over.
bool ConfermaSovrascrittura(const std::filesystem::path& file, ContenutoLetto& confermato);
// The chosen file; "" when the user cancelled or would not overwrite. The proposed name is
// a name, never a path: it is offered in the program folder. Refused with nothing to write, as
// ChiediFileTesto: every text-file button says whether there is anything.
std::string ChiediFileRapporto(bool vuoto, const std::string& nomeProposto,
                               const char* filtro = "File di testo (*.Txt)|*.Txt");
// The same for the rows of a run the window shows (none: refused).
std::string ChiediFileRapporto(const RisultatoTenuto& risultato, const std::string& nomeProposto,
                               const char* filtro = "File di testo (*.Txt)|*.Txt");
// A call that does not say whether there is anything to write is no call.
std::string ChiediFileRapporto(const std::string& nomeProposto, const char* filtro = nullptr) = delete;
// Writes the lines, each ended by CR LF, over the file through a temporary file. A file
// that can't be written is told to the user and left as it was; false then.
bool ScriviRapporto(const std::string& file, const std::vector<std::string>& righe);
// The same for a report already joined into its text (lines ended by CR LF), as the
// longest reports are built to keep a single copy in memory.
bool ScriviTestoRapporto(const std::string& file, std::string_view testo);
// The same for a text made from what the file held (letto: what the user was asked about, or what was
// read to add to it): written only while the file still holds that, else told and the file kept.
bool ScriviTestoRapportoLetto(const std::string& file, std::string testo, ContenutoLetto letto);

// The platform's clock in local time through a strftime format: tests set the clock there.
std::string Adesso(const char* formato);
// "dd/mm/yyyy - hh:mm:ss" of the platform's clock, the time stamp in the titles of
// printouts and reports.
std::string DataOraTitolo();
// Today's date as a date serial, the day of the platform's clock (UTC).
std::int32_t Oggi();

} // namespace common

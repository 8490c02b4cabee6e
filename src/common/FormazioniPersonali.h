#pragma once
// The user's personal formations, "\Datiutente\FormazioniPersonali.ind": one 33-byte
// record per element, no header; a formation is the set of records that share a name.
// The editor is the file's only writer; every reader goes through LeggiFormazioniPersonali.
#include "common/Giornale.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace common {

struct RecordFormazionePersonale {
    char Nome[20];            // Windows-1252, left-aligned, blank-padded
    char Elemento[3];         // the identifier's digits, right-aligned, blank-padded
    std::uint8_t Numeri[10];  // the numbers in the order entered, then 0s
};
static_assert(sizeof(RecordFormazionePersonale) == 33, "the formations record is 33 bytes on disk");

// One element of a formation, as the lists hold it: the name with its 20 characters,
// the identifier with its 3, and the numbers text (" 5.12.90").
struct RigaFormazione {
    std::string Nome;
    std::string Elemento;
    std::string Numeri;
    bool operator==(const RigaFormazione&) const = default;
};

std::filesystem::path FileFormazioniPersonali();

// The numbers as two characters each, right-aligned, joined by "."; 0s are skipped.
std::string TestoNumeri(const std::vector<int>& numeri);
// The numbers of a numbers text, in order; pieces that are no number count as 0.
std::vector<int> NumeriDaTesto(std::string_view testo);
// Blanks removed at both ends.
std::string Pulito(std::string_view testo);
// Whether a name fits the file: at most 20 characters, each one Windows-1252 can store.
bool NomeFormazioneValido(std::string_view nome);

enum class EsitoFormazioni {
    Ok,
    NonValido,  // a length that is no multiple of 33
    Illeggibile // the file exists but can't be read
};
// Every record, in name order (stable: a name's records keep their file order). A
// missing or empty file gives no rows. letto, when given, receives what was read, for the editor's
// save back (ScriviFormazioniPersonali).
EsitoFormazioni LeggiFormazioniPersonali(std::vector<RigaFormazione>& righe, ContenutoLetto* letto = nullptr);
// Names of the formations, walking the rows in order: a new one wherever the trimmed name changes.
std::vector<std::string> NomiFormazioni(const std::vector<RigaFormazione>& righe);
// The names as the analysis windows offer them, walking the rows in order: a new one wherever the
// name as stored changes, so that two names told apart only by their blanks give two entries (each
// of which, trimmed, lists the elements of both).
std::vector<std::string> NomiFormazioniScritte(const std::vector<RigaFormazione>& righe);

// The file opened as an analysis window opens it when it loads: a missing one is made, empty (its
// folder too), only while nothing is there (common::CreaFileVuotoSeManca), and the file there is then
// read whole into righe. False, after "Archivio Formazioni non valido!", for a
// length that is no multiple of 33 (the file is left as it is): the window does not open. A file
// that can't be read is told and gives no rows, so the classic types stay at hand.
bool ApriFormazioniPersonali(std::vector<RigaFormazione>& righe);
// The rows of the formation of that name (names compared trimmed), in row order.
std::vector<RigaFormazione> ElementiFormazione(const std::vector<RigaFormazione>& righe, std::string_view nome);
// Whether name a sorts before name b: trimmed, letter case aside first, then byte for byte.
bool NomePrecede(std::string_view a, std::string_view b);
// Puts rows in order of their trimmed names: letter case aside first, then byte for
// byte, then the names as stored; equal names keep their order.
void OrdinaPerNome(std::vector<RigaFormazione>& righe);

// Rewrites the file from the rows, through a temporary file renamed over the old one; no rows leave
// no file. The rows are saved back from what letto says was read (a file missing, or its bytes): held
// as every write, nothing is written when they are what letto holds, and the file is replaced or
// removed only while it is still that (common::SalvaFileLetto; RifiutoSalvataggio tells). Then letto
// is what the file holds. False when nothing was written: the old file stays.
bool ScriviFormazioniPersonali(const std::vector<RigaFormazione>& righe, ContenutoLetto& letto);

} // namespace common

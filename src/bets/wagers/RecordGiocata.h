#pragma once
// The bet files of Lotto (*.gio, 118-byte RecordGiocata) and 10eLotto (*.gi1, 15-byte
// RecordGiocata10eLotto): fixed-length records, no header, record n is bet n of the list.
// The records keep their on-disk layout byte for byte; the helpers below turn them into
// the texts of the bet lists and back, and read or write a whole file at once. Writes go
// through a temporary file renamed over the old one, so a failed save leaves it intact.
#include "bets/slips/Importo.h"
#include "common/Giornale.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace bets {

// One Lotto bet.
struct RecordGiocata {
    // The numbers 1 to 90, one byte each, in the bet's order; bytes 0 after the last one.
    std::array<std::uint8_t, 10> Numeri{};
    // Eleven "0"/"1" wheel flags, Bari to Nazionale, then a space.
    std::array<char, 12> Ruote{};
    // Stake texts of 8 characters, left-aligned, padded with spaces; slot 0 is never
    // written and stays 8 bytes 0; slots 1 to 11 follow SorteGiocata.
    std::array<std::array<char, 8>, 12> Importi{};
};
static_assert(sizeof(RecordGiocata) == 118);

// One 10eLotto bet.
struct RecordGiocata10eLotto {
    std::array<std::uint8_t, 10> Numeri{};
    // "1,00" ... "10,00" left-aligned, padded with spaces; 5 spaces for no stake.
    std::array<char, 5> Importo{};
};
static_assert(sizeof(RecordGiocata10eLotto) == 15);

// The stake slots of a Lotto bet, in the order of the bet window's stake boxes.
enum SorteGiocata : int {
    ImportoEstratto = 1,
    ImportoAmbo = 2,
    ImportoTerno = 3,
    ImportoQuaterna = 4,
    ImportoCinquina = 5,
    ImportoDeterminato1 = 6, // Estratto determinato on position 1; 7 to 10 positions 2 to 5
    ImportoDeterminato5 = 10,
    ImportoAmbetto = 11,
};
inline constexpr int NumeroSorti = 11;

// The two wheel codes: every regional wheel, and every wheel with Nazionale.
inline constexpr std::string_view CodiceTutte = "11111111110";
inline constexpr std::string_view CodiceTutteNZ = "11111111111";

// --- Record fields -------------------------------------------------------------------

// The non-zero number bytes, wherever they stand.
std::vector<int> NumeriRecord(std::span<const std::uint8_t, 10> numeri);
// The number bytes of a bet as every game draws them: each a number of 1 to 90 (bytes 0
// are no number), none standing twice. A file written elsewhere, or damaged, that repeats
// one would have it counted as two hits, and a byte above 90 is no number drawn: the
// readers of every bet file take such a file as not valid, as one of a wrong length.
bool NumeriGiocata(std::span<const std::uint8_t> numeri);
// A single number byte as the same rule takes it: 0 (none) or 1 to 90.
bool NumeroGiocata(std::uint8_t numero);
// Up to ten numbers as bytes (each taken modulo 256, as one byte holds it), bytes 0 after.
void ImpostaNumeriRecord(std::span<std::uint8_t, 10> numeri, std::span<const int> valori);

// Wheel flags as written: the text left-aligned and padded with spaces to 12.
void ImpostaRuoteRecord(RecordGiocata& record, std::string_view codice);
// The 12 characters of the wheels field.
std::string CodiceRuoteRecord(const RecordGiocata& record);
// Wheel w (1 Bari to 11 Nazionale) is played: its flag is "1".
bool RuotaGiocata(const RecordGiocata& record, int ruota);

// Slot 1 to 11: the text left-aligned and padded with spaces to 8 (longer texts are cut).
void ImpostaImportoRecord(RecordGiocata& record, int slot, std::string_view testo);
// Slot 1 to 11 with its spaces and bytes 0 trimmed.
std::string TestoImportoRecord(const RecordGiocata& record, int slot);
// The slot's stake; a text that holds no amount is 0.
Importo ImportoRecord(const RecordGiocata& record, int slot);

void ImpostaImportoRecord(RecordGiocata10eLotto& record, std::string_view testo);
// The whole 5-character field as it stands (bytes 0 become spaces).
std::string TestoImportoRecord(const RecordGiocata10eLotto& record);

// --- List texts ----------------------------------------------------------------------

// The numbers each right-aligned in two characters, joined by ".": 5, 12, 90 give " 5.12.90".
std::string TestoNumeri(std::span<const int> numeri);
// Back from that text: two characters at positions 1, 4, 7 ..., each read as a number.
std::vector<int> NumeriDaTesto(std::string_view testo);
// The wheels in words: "Tutte", "Tutte e NZ", or the codes of the played wheels each
// followed by one space ("BA NA ").
std::string TestoRuote(std::string_view codice);
// A stake as the Lotto bet file writes it: "##0.00" with the Italian comma ("2,50").
std::string TestoImportoLotto(Importo importo);
// A stake text as an amount: the number it holds with a comma or a point before its
// decimals (files written under either separator read alike); anything else is 0.
Importo ImportoDaTesto(std::string_view testo);

// --- Whole files ---------------------------------------------------------------------

enum class EsitoFileGiocate {
    Valido,      // records read
    Vuoto,       // an empty file, or no file at all: an empty list
    NonValido,   // length not a whole number of records, bad wheel flags or a bet whose
                 // numbers NumeriGiocata refuses: nothing read
    Illeggibile, // the file exists but could not be read
};

// Reads a whole Lotto bet file. Valid when its length is a multiple of 118, the first
// record's eleven wheel flags are all "0" or "1" (only the first record is tested) and
// every bet's numbers pass NumeriGiocata. letto, when given, receives what was read of a file
// valid or empty (or missing), for a save back to it (common::SalvaFileLetto).
EsitoFileGiocate LeggiFileGiocate(const std::filesystem::path& file, std::vector<RecordGiocata>& records,
                                  common::ContenutoLetto* letto = nullptr);
// Reads a whole 10eLotto bet file; valid when its length is a multiple of 15 and every
// bet's numbers pass NumeriGiocata.
EsitoFileGiocate LeggiFileGiocate10eLotto(const std::filesystem::path& file,
                                          std::vector<RecordGiocata10eLotto>& records,
                                          common::ContenutoLetto* letto = nullptr);
// The records as file bytes.
std::string BytesGiocate(std::span<const RecordGiocata> records);
std::string BytesGiocate10eLotto(std::span<const RecordGiocata10eLotto> records);
// Writes the whole list over the file through a temporary file; false, with the old
// file untouched, when it could not be written. With letto given, the window's list saved back:
// only while the file is still what letto says (common::SalvaFileLetto).
bool ScriviFileGiocate(const std::filesystem::path& file, std::span<const RecordGiocata> records,
                       common::ContenutoLetto* letto = nullptr);
bool ScriviFileGiocate10eLotto(const std::filesystem::path& file, std::span<const RecordGiocata10eLotto> records,
                               common::ContenutoLetto* letto = nullptr);

// --- Paths ---------------------------------------------------------------------------

// The path of a list that has no file yet: PercorsoApp + "\Giocate\XXX".
std::filesystem::path PercorsoSegnaposto();
bool EPercorsoSegnaposto(const std::filesystem::path& file);
// A bet file path read from the settings file: "" when it lies inside the program
// folder (links followed), else the message refusing it. The settings file is no
// choice the user made in a dialog: a path it names outside the program's folders is
// not opened, so that no later save or reset of the list writes over a file there; a
// text file is no bet list, and the user hears why the list is not there.
std::string RifiutoPercorsoImpostazioni(const std::filesystem::path& file);
// The path ends in ".gio", whatever the letter case.
bool EstensioneGio(const std::filesystem::path& file);
// The path ends in "txt", whatever the letter case: never a bet file.
bool NomeFileTesto(const std::filesystem::path& file);
// No bet file in use: the placeholder of a list without a file, or a text file's name,
// which the bet windows never read, write or delete.
bool SenzaFileGiocate(const std::filesystem::path& file);
// The list's name as the bet windows show it: the file name without its extension; empty
// for the placeholder.
std::string NomeElenco(const std::filesystem::path& file);

} // namespace bets

#pragma once
// The SuperEnalotto bet files (*.gis): one 22-byte record a bet, in list order, no header.
// The whole file is read at once and written at once through a temporary file, so a
// save that fails half-way leaves the old file as it was.
// NomeFileTesto, shared by every bet file.
#include "bets/wagers/RecordGiocata.h"
#include "common/Giornale.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace bets {

struct RecordGiocataSuper {
    std::uint8_t NumeriA[10]; // panel A, 1..90, zeros after the last number
    std::uint8_t NumeriB[10]; // panel B the same; all zero when the bet has one panel
    std::uint8_t SuperstarA;  // 0 = none
    std::uint8_t SuperstarB;  // 0 = none
};
static_assert(sizeof(RecordGiocataSuper) == 22, "a SuperEnalotto bet is 22 bytes on disk");

enum class EsitoGiocateSuper {
    Vuoto,      // empty or missing file: an empty list
    Letto,      // one or more bets
    NonValido,  // length not a whole number of records, a panel whose numbers NumeriGiocata
                // refuses, or a superstar above 90 (a superstar may be one of its panel's
                // numbers): nothing read
    Illeggibile // the file exists but cannot be read
};

struct FileGiocateSuper {
    EsitoGiocateSuper Esito = EsitoGiocateSuper::Vuoto;
    std::vector<RecordGiocataSuper> Giocate;
    // What was read of a file read whole or missing, for a save back to it (common::SalvaFileLetto).
    common::ContenutoLetto Letto;
};

FileGiocateSuper LeggiGiocateSuper(const std::filesystem::path& file);
// Writes the bets whole (an empty list leaves an empty file); false on failure, the old
// file then unchanged. With letto given, the window's list saved back: only while the file is
// still what letto says (common::SalvaFileLetto).
bool ScriviGiocateSuper(const std::filesystem::path& file, std::span<const RecordGiocataSuper> giocate,
                        common::ContenutoLetto* letto = nullptr);

// The list texts of a bet. A panel: each number as two characters right-aligned, "."
// between them, zero bytes skipped (" 3.15.27.41.66.89"). A superstar: two characters
// right-aligned, or the given text when it is 0.
std::string TestoPannello(const std::uint8_t (&numeri)[10]);
std::string TestoSuperstar(std::uint8_t numero, std::string_view nessuno);
// Back from a panel text: every third character starts a two-character number; the places
// after the last number hold 0.
void PannelloDaTesto(std::string_view testo, std::uint8_t (&numeri)[10]);
// A superstar text: 0 when empty or not above 0.
std::uint8_t SuperstarDaTesto(std::string_view testo);

} // namespace bets

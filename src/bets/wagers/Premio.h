#pragma once
// The prize table "\Dati\Premio.ind": eleven records of 71 bytes. Records 1 to 10 hold,
// for a bet of that many numbers, the prize per unit of stake of one winning combination
// of each sorte; record 11 holds the tax rate and the franchise. The table is small, so
// every reader takes it whole into memory; the editor writes it whole through a temporary
// file, so a failed store leaves the old table in place.
#include "common/Giornale.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace bets {

// The sorte order of the prize table, of the win calculator and of the progressions
// (premio::Ambo), apart from the stake slots of the bet files.
namespace premio {
enum Sorte : int {
    Estratto = 1,
    Ambo = 2,
    Terno = 3,
    Quaterna = 4,
    Cinquina = 5,
    EstrattoDeterminato = 6,
    Ambetto = 7,
};
} // namespace premio
inline constexpr int NumeroSortiPremio = 7;
inline constexpr int NumeroRecordPremio = 11; // 1..10 prizes by count of numbers, 11 taxes
inline constexpr int RecordTasse = 11;
inline constexpr int LarghezzaCampoPremio = 10;

struct RecordPremio {
    char Importi[NumeroSortiPremio][LarghezzaCampoPremio]; // Importi(k) = Importi[k - 1]
    char Fine;                                             // carriage return
};
static_assert(sizeof(RecordPremio) == 71, "a prize record is 71 bytes on disk");

// A record of blanks ending in a carriage return.
RecordPremio RecordPremioVuoto();
// Field k (1..7) as stored, trailing blanks included.
std::string CampoPremio(const RecordPremio& record, int sorte);
// Stores the text left-aligned in field k, cut to 10 characters, blanks on the right.
void ImpostaCampoPremio(RecordPremio& record, int sorte, std::string_view testo);

// The decimal number at the start of a text, the point as separator, up to the first other
// character; "--", blanks and a text without a leading number read 0.
double NumeroPremio(std::string_view testo);
// The same after the first comma became a point: the tax box and record 11 keep a comma.
double NumeroConVirgola(std::string_view testo);

struct TabellaPremio {
    std::array<RecordPremio, NumeroRecordPremio> Record; // Record[n - 1] is record n
    // What the file held when the table was read from it (empty for a table made in memory): the
    // editor's save replaces the file only while it still holds that.
    common::ContenutoLetto Letto;
    // The folder's file was no prize table (cut short, grown, a field that is no number): this is
    // the program's own table served in its place, and the file is never written over from it.
    bool Danneggiata = false;

    TabellaPremio();
    const RecordPremio& Riga(int n) const { return Record[static_cast<std::size_t>(n - 1)]; }
    RecordPremio& Riga(int n) { return Record[static_cast<std::size_t>(n - 1)]; }

    // Prize per unit of stake of sorte k with n numbers played (1..10), as stored.
    double Premio(int numeri, int sorte) const;
    // Record 11: the texts as typed in the editor, without surrounding blanks.
    std::string Tasse() const;
    std::string Franchigia() const;
    // The same read as numbers (the tax rate may hold a decimal comma).
    double AliquotaTasse() const;
    double ValoreFranchigia() const;
};

// PercorsoApp followed by "\Dati\Premio.ind".
std::filesystem::path PercorsoPremio();

// The table shipped with the program (Premio.ind beside this file, built in), as the file
// holds it: the standard Lotto prizes per unit of stake, then the tax rate and the franchise.
std::string_view TabellaPremioSpedita();

// Whether the bytes are a prize table as the editor writes it: eleven records each ending in a
// carriage return; each field blank, "--" or a number (figures, at most one point; a comma too in
// record 11), the tax rate at most 100 and the franchise whole.
bool PremioLeggibile(std::string_view byte);

// The program folder's table. A folder without one gets the shipped table first, written
// whole or not at all; when it cannot be written the shipped table is read all the same.
// A table of the folder's own is read as it stands; one that is no prize table
// (PremioLeggibile) gives the shipped table, marked Danneggiata; nothing when it is unreadable.
std::optional<TabellaPremio> CaricaPremio();

// The table from a file. Nothing when the file is missing, unreadable or no prize table
// (PremioLeggibile: empty, cut short, a field that is no number).
std::optional<TabellaPremio> LeggiPremio(const std::filesystem::path& file);
// Writes the eleven records whole, held; with letto given (the editor saving back the table it read
// from that file) only while the file still holds that, letto then being what it holds now. False (and
// the old file untouched) on failure, common::RifiutoSalvataggio telling why when it is not the disk's.
bool ScriviPremio(const std::filesystem::path& file, const TabellaPremio& tabella,
                  common::ContenutoLetto* letto = nullptr);

// What every pricing window does when it loads: the table CaricaPremio() gives (a damaged file
// told first, the shipped table serving), or a message saying why the file can't be read
// ("Archivio PREMIO.IND mancante" where there is none) and nothing, after which the window closes.
std::optional<TabellaPremio> ApriVincite();
// What is told of a prize table that is no prize table: the file, and that the program's own serves.
std::string MessaggioPremioDanneggiato();

} // namespace bets

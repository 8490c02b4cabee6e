#pragma once
// The Lotto archive and its year index, and the small readers built on them.
// A draw is named everywhere by its record number, 1 to NumeroEstrazioni.
#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/RecordAnno.h"
#include "common/RecordEstrazione.h"
#include "common/RecordSuperEnalotto.h"

namespace common {

// Opens the three archives under PercorsoApp and counts their draws. Missing
// files give empty archives; start-up decides what to say about them. A year index
// that disagrees with the Lotto archive's dates (or is missing beside draws) is
// rebuilt from them without a word: it is derived data the user never sees, and
// what the archive says is what every search must find.
void ApriArchivi();
// Reads the three archives again and recounts them; a read that fails is tried once more. False
// when an archive that is there could not be read even then: it counts as empty until read again.
bool RicontaArchivi();
// After a RicontaArchivi that answered false: the archive found emptied, removed or cut from
// outside since this run read it (Archivio::Ridotto), named with what the disk holds; "" when
// none was (a read error).
std::string ArchivioRidotto();

// Stores Lotto draws from index n on (n up to NumeroEstrazioni + 1 appends) with the
// year index they give, both through one journalled write (common/Giornale.h), then
// reopens and recounts. Throws ErroreRuntime on failure, with both files as they were.
void ScriviEstrazioni(std::int32_t n, std::span<const RecordEstrazione> records);
// The Lotto archive's file: the one open, else the one the program opens ("\Archivi\Estrazioni.ind").
std::filesystem::path FileEstrazioni();
// The journal of every archive write, "\Archivi\Giornale.dat".
std::filesystem::path GiornaleArchivi();
// The journal of a write that changes files of several folders of the program folder
// (the reset: archives and settings), "\Giornale.dat".
std::filesystem::path GiornaleProgramma();

// The year index the draws' dates give: each year after the last one seen, with the
// record of its first draw. A record whose date is no date belongs to no year.
std::vector<RecordAnno> IndiceAnni(std::span<const RecordEstrazione> estrazioni);
// True when the index names the same years and first draws, whatever its blanks.
bool IndiceAnniCoerente(std::span<const RecordAnno> anni, std::span<const RecordEstrazione> estrazioni);
// Record of the year index: year as four digits, index left-aligned in seven characters, CR.
RecordAnno NuovoRecordAnno(int anno, std::int32_t primaEstrazione);

// Date serial of a record's "ddmmyyyy"; false when it is not a calendar date.
bool DataRecord(std::string_view ddmmyyyy, std::int32_t& serial);
inline bool DataRecord(const RecordEstrazione& r, std::int32_t& serial) {
    return DataRecord(std::string_view(r.Data, 8), serial);
}
inline bool DataRecord(const RecordSuperEnalotto& r, std::int32_t& serial) {
    return DataRecord(std::string_view(r.Data, 8), serial);
}

// Fills NomiRuote and SigleRuote; calling it again changes nothing.
void CaricaNomiRuote();

// Draw n of the current game's archive as dd/mm/yyyy (or dd/mm/yy, the long date,
// yyyy/mm/dd). An index out of range takes the first or last draw; an empty archive
// or any other failure gives "07/01/1871".
std::string DataEstrazione(std::int32_t n, bool annoBreve = false, bool dataLunga = false,
                           bool annoPrima = false);
// The date of draw n as a date serial, for the date pickers.
std::int32_t SerialeEstrazione(std::int32_t n);

// The numbers of one wheel in one draw, indexed like the program's arrays: element 0
// is 0 (or -1 when a sorted filtered read kept nothing), elements 1 to UBound() the numbers.
struct NumeriRuota {
    std::array<std::int32_t, 6> v{};
    int ub = 0;
    std::int32_t operator[](int i) const { return v[static_cast<std::size_t>(i)]; }
    std::int32_t& operator[](int i) { return v[static_cast<std::size_t>(i)]; }
    int UBound() const { return ub; }
};
// Wheel 1..11 of Lotto draw n; filter keeps the numbers the number restriction allows
// (a missing number ends the reading), sort puts them in ascending order.
NumeriRuota LeggiNumeriRuota(std::int32_t n, std::int32_t ruota, bool ordina, bool filtra);
// The number at position 1..5 of wheel 1..11 in Lotto draw n, 0 when missing or out of range.
std::int16_t LeggiEstratto(std::int32_t n, std::int32_t ruota, std::int32_t posizione);

// After a draw of the current game was stored: moves the analysis-period panel to the new last draw.
void AggiornaUltimaEstrazione();

} // namespace common

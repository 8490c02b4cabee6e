#pragma once
// The draw printouts of the three games, without a window: which draws of a range a
// filter lets through, the lines of their text files and the pages of their prints.
// The windows resolve the range, ask the user and hand the lines to the printer or a file.
#include "common/RecordEstrazione.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace archive {

// The filters of a print: the month of the one-month filter (1 to 12, 0 none) and the
// key month × 100 + day of the near-date filter (0 none). The two never hold together.
struct FiltroStampa {
    int Mese = 0;
    int ChiaveVicina = 0;
};

// A day and month the near-date filter refuses with "Data errata !": 29 to 31 February,
// 31 April, June, September or November.
bool DataVicinaErrata(int giorno, int mese);

// The print's selection, draw by draw in ascending order. With the near-date filter it
// takes the first draw of each year dated on or after the key; a draw it takes uses up
// its year even when the caller then leaves it out.
class SelezioneStampa {
public:
    explicit SelezioneStampa(FiltroStampa filtro) : filtro_(filtro) {}
    // ddmmyyyy: the Data field of a record.
    bool Passa(std::string_view ddmmyyyy);

private:
    FiltroStampa filtro_;
    std::string anno_;
    bool annoPreso_ = false;
};

// The text file's selection: the draw dated dd/mm/yyyy passes when the month (1 to 12,
// 0 any) and the day (1 to 31, 0 any) are its own.
bool PassaCodici(std::string_view data, int mese, int giorno);

// "dd/mm/yyyy" from a record's ddmmyyyy.
std::string DataTesto(std::string_view ddmmyyyy);

// One printed line: its text placed by character columns (leading blanks move it to its
// column), printed bold or regular. An empty text is an empty line.
struct RigaStampa {
    std::string Testo;
    bool Grassetto = false;
};
using PaginaStampa = std::vector<RigaStampa>;

// One copy of a print whose page header opens every page: the first page as built, its
// rows running on over as many pages as they fill; each page the printer starts opens
// with the header of its number (2, 3, ...).
struct CopiaConTestata {
    PaginaStampa Righe; // the first page's header and every row; nothing to print when empty
    std::function<PaginaStampa(int numero)> Testata;
};

// --- Lotto -------------------------------------------------------------------------

// A 30-character line of the Lotto text file: date, wheel code, five numbers "00".
std::string RigaFileLotto(const common::RecordEstrazione& r, int ruota);
// The date, two blanks and the five number cells of one wheel (27 characters).
std::string RigaRuotaLotto(const common::RecordEstrazione& r, int ruota);
// True when the wheel has all five numbers in the draw.
bool RuotaCompleta(const common::RecordEstrazione& r, int ruota);

// The all-wheels print of one copy: three blocks to a band, four bands to a page.
std::vector<PaginaStampa> PagineTutteLeRuote(const std::vector<common::RecordEstrazione>& estrazioni);
// The one-wheel print of one copy: rows in two columns of 50 under the page header.
std::vector<PaginaStampa> PagineRuota(const std::string& titolo, const std::string& sottotitolo,
                                      const std::vector<std::string>& righe);

// --- 10eLotto ----------------------------------------------------------------------

// The 72-character printed row: date, two blanks, twenty fields of three characters.
std::string RigaStampa10eLotto(std::string_view data, const std::array<std::int32_t, 21>& numeri);
// The 72-character text-file line: date, three blanks, twenty numbers "00".
std::string RigaFile10eLotto(std::string_view data, const std::array<std::int32_t, 21>& numeri);
// The rows under the page header of every page; nothing to print when there is no row.
CopiaConTestata Pagine10eLotto(const std::string& titolo, const std::string& sottotitolo,
                                         const std::vector<std::string>& righe);

// --- SuperEnalotto -----------------------------------------------------------------

// The printed row of a draw: numbers 0-5, 6 jolly, 7 superstar.
std::string RigaStampaSuper(std::string_view data, const std::array<std::int32_t, 8>& numeri);
// The 42-character text-file line.
std::string RigaFileSuper(std::string_view data, const std::array<std::int32_t, 8>& numeri);
// The rows under the table header of every page; a print without rows still has its first page.
CopiaConTestata PagineSuper(const std::vector<std::string>& righe);

// --- The draws of a range, as each print and text file takes them ------------------

// The rows of the Lotto print for wheel 0 (all: the records whose blocks make the bands)
// or one wheel (the records with all five numbers).
std::vector<common::RecordEstrazione> EstrazioniStampaLotto(std::int32_t inizio, std::int32_t fine,
                                                            FiltroStampa filtro, int ruota);
// The Lotto text file: eleven lines a draw for wheel 0, else one.
std::vector<std::string> RigheFileLotto(std::int32_t inizio, std::int32_t fine, int mese, int giorno, int ruota);
// The 10eLotto print rows: a draw the filter takes uses up its year even when its
// numbers can't be derived, and then gives no row.
std::vector<std::string> RigheStampa10eLotto(std::int32_t inizio, std::int32_t fine, FiltroStampa filtro);
std::vector<std::string> RigheFile10eLotto(std::int32_t inizio, std::int32_t fine, int mese, int giorno);
// The SuperEnalotto print rows: an incomplete record is left out before the filter, so
// it never uses up its year.
std::vector<std::string> RigheStampaSuper(std::int32_t inizio, std::int32_t fine, FiltroStampa filtro);
std::vector<std::string> RigheFileSuper(std::int32_t inizio, std::int32_t fine, int mese, int giorno);

} // namespace archive

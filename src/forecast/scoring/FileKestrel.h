#pragma once
// The three files of the weighted scoring method of each game: the parameters of the last
// run (15 records of 38 bytes), its ranking (90 records of 11 bytes) and the stored plays
// (231 bytes each). Fields are fixed-width text, left-aligned and blank-padded, each record
// ending with a carriage return; numbers read by their numeric value (blanks and zero
// bytes read as 0).
#include "common/Filtro.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace forecast {

enum class GiocoKestrel { Lotto, DieciELotto, SuperEnalotto };

// "\Datiutente\Parame.ind", "\Datiutente\Parame10.ind", "\Datiutente\ParameSuper.ind".
const char* FileParametri(GiocoKestrel gioco);
// "\Datiutente\Rank.ind", "\Datiutente\Rank10.ind", "\Datiutente\rankSuper.ind" (lower case r).
const char* FileClassifica(GiocoKestrel gioco);
// "\Datiutente\Giocate.ind", "\Datiutente\Giocate10.ind", "\Datiutente\GiocateSuper.ind".
const char* FileGiocate(GiocoKestrel gioco);

struct RecordParametriMetodo {
    char Ruota[2];
    char Peso[1];
    char DataDal[10];
    char IndiceDal[6];
    char DataAl[10];
    char IndiceAl[6];
    char Quanti[2];
    char Fine;
};
static_assert(sizeof(RecordParametriMetodo) == 38);

struct RecordPunteggio {
    char Punteggio[10];
    char Fine;
};
static_assert(sizeof(RecordPunteggio) == 11);

struct RecordGiocataMetodo {
    char Ruota[3];
    char DataPrevisione[10];
    char IndicePrevisione[5];
    char Numeri[10][3];
    char Pesi[14][1];
    char Inizi[14][5];
    char Fini[14][5];
    char Quanti[14][2];
    char Fine;
};
static_assert(sizeof(RecordGiocataMetodo) == 231);

// The numeric value of a fixed field: an optional sign and digits between blanks or zero
// bytes; a field of blanks, or of anything else ("1d999"), reads as 0.
std::int32_t ValoreCampo(std::string_view campo);
template <std::size_t N>
std::int32_t Valore(const char (&campo)[N]) {
    return ValoreCampo(std::string_view(campo, N));
}
template <std::size_t N>
std::string Testo(const char (&campo)[N]) {
    return std::string(campo, N);
}
// Writes the text left-aligned, padded with blanks, cut on the right.
template <std::size_t N>
void Scrivi(char (&campo)[N], std::string_view testo) {
    for (std::size_t i = 0; i < N; ++i) campo[i] = i < testo.size() ? testo[i] : ' ';
}
// A whole number as the runtime's signed text: " 125", "-3".
std::string TestoConSegno(std::int32_t valore);

// --- Parameters

// Rows of the grid that have a draw range: 1, 2, 4, 5, 6, 7, 8 and 13.
bool RigaDatata(int k);

// One row of the grid as the run reads it: the weight and count texts as typed, the dates
// of its pickers and the draws they found (dated rows only).
struct RigaGriglia {
    std::string Peso = "2";
    std::string Quanti;
    std::string DataDal, DataAl; // dd/mm/yyyy
    std::int32_t IndiceDal = 0, IndiceAl = 0;
};

// Record k (1 to 14) of the parameters file for the row; codiceRuota is "01" to "10" on
// Lotto, two blanks on the other games.
RecordParametriMetodo RecordRiga(std::string_view codiceRuota, int k, const RigaGriglia& riga);
// Record 15, the forecast.
RecordParametriMetodo RecordPrevisione(std::string_view codiceRuota, std::string_view data, std::int32_t indice);
// The 15 records, record k at element k - 1.
using ParametriKestrel = std::array<RecordParametriMetodo, 15>;
std::string BytesParametri(const ParametriKestrel& parametri);
// Whole records of the file's bytes (a trailing part of a record is dropped).
std::vector<RecordParametriMetodo> LeggiParametri(std::string_view bytes);
// Whether the bytes are a parameters file as a run writes it: 15 records, each ending with
// a carriage return, the wheel two digits or two blanks, the draw indexes numbers, the
// dates blank or dd/mm/yyyy, the weight and count (kept as typed) free of control bytes.
bool ParametriLeggibili(std::string_view bytes);

// --- Ranking

// The 90 scores as the ranking file holds them: "0" for a number no criterion rewarded,
// its total as signed text otherwise.
std::string BytesClassifica(const std::array<std::int32_t, 91>& punteggi);
// The scores of a ranking file, 0 for records it lacks.
std::array<std::int32_t, 91> LeggiClassifica(std::string_view bytes);
// Whether the bytes are a ranking file as a run writes it: 90 records, each a signed
// whole number left-aligned, blank-padded, ending with a carriage return.
bool ClassificaLeggibile(std::string_view bytes);

// --- Orders of the ranking

// Every allowed number with a score of 0 or more, greatest score first, equal scores by
// number: the results list by score, whose first ten numbers make the play.
std::vector<int> OrdinePerPunteggio(const std::array<std::int32_t, 91>& punteggi, const common::Filtro& filtro);
// The Lotto play stored from the ranking: the ten best allowed numbers with a score above 0.
std::vector<int> MiglioriDieci(const std::array<std::int32_t, 91>& punteggi, const common::Filtro& filtro);

// --- Stored plays

// The play record: the forecast and, row by row, the parameters of the run. Lotto writes
// the numbers left-aligned ("7  ") with blanks for empty places; the other games right
// aligned in two characters and a blank (" 7 ") with zero bytes for empty places.
RecordGiocataMetodo NuovaGiocata(GiocoKestrel gioco, const ParametriKestrel& parametri, const std::vector<int>& numeri);
// 230 blanks and a carriage return.
RecordGiocataMetodo GiocataCancellata();
std::string BytesGiocata(const RecordGiocataMetodo& giocata);
std::vector<RecordGiocataMetodo> LeggiGiocate(std::string_view bytes);

// A stored play, as the game's lists take it: on Lotto a wheel whose value is not 0 and a
// forecast date; on the other games a forecast date alone.
bool GiocataPresente(GiocoKestrel gioco, const RecordGiocataMetodo& giocata);
// The play's numbers 1 to 10, 0 for an empty place.
std::array<int, 11> NumeriGiocati(const RecordGiocataMetodo& giocata);
// "12.45.7 ": the numbers above 0, each followed by a dot, the last dot a blank.
std::string TestoNumeriGiocati(const RecordGiocataMetodo& giocata);

} // namespace forecast

#pragma once
// The saved lunghette: text files of four lines (";" between fields, CR LF after each) in the
// folder \Lunghette. Line 1 the header (wheel code, the 90 counts of marks, day, month and year
// of the search date, tabulati, repetitions, minimum percentage, number of wheels, all-90 flag,
// wheel mask, draw index); "T1" the Omnia texts and the search date; "T2" the tabulato texts,
// the tabulato date and the book flag; "T3" the drawn counters and the search date. Older
// files lack the end of line 3 and line 4.
//
// The readers check the whole file before anything of it is used: the first failed check is
// the message the window shows, and a file that fails changes nothing.
#include "rational/lunghette/Riepiloghi.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace rational::lunghette {

inline constexpr const char* CartellaLunghette = "Lunghette";
inline constexpr const char* EstensioneLunghette = "LZQ";
// The longest text a file may give one number (a run of 32767 tabulati stays far below it).
inline constexpr std::size_t LunghezzaMassimaTesto = 400000;
// The most a file of the format holds: a run of 32767 tabulati writes about 57 MB. A larger
// file is refused by its size on disk, before it is read.
inline constexpr std::uintmax_t DimensioneMassimaLunghetta = std::uintmax_t{64} << 20;

struct FileLunghetta {
    std::string Sigla; // "BA" .. "NZ"
    std::array<std::int32_t, 91> Segnalazioni{};
    std::string DataRicerca; // dd/mm/yyyy
    std::string Tabulati, Volte, PercMinima, NumeroRuote;
    int Tutti90 = 0;
    std::string Maschera; // 12 characters "0"/"1": all wheels, Bari .. Nazionale
    std::string IndiceEstrazione;
    TestiLunghetta Testi;     // Segnalazioni there is left as read above
    std::string DataRiga2;    // the search date on line 2 ("" on older files)
    std::string DataTabulato; // line 3's date ("" when absent)
    int Libro = -1;           // line 3's book flag, -1 when absent
    int CampiRiga3 = 93;
    bool ConEstratti = true; // line 4 present
};

// The four lines of the file, each ended by CR LF.
std::string TestoFileLunghetta(const FileLunghetta& f);

enum class ModoLettura { Apri, Confronta };

struct LetturaLunghetta {
    FileLunghetta File;
    std::string Errore;           // the message of the first failed check; empty when the file is sound
    bool ErroreDopoRuota = false; // the failed check comes after the wheel code's (the comparison asks first)
};

// Reads a file for the load (the values go to the window's boxes, which accept only their own
// values) or for the comparison. numeroEstrazioni bounds the stored draw index.
LetturaLunghetta LeggiFileLunghetta(std::string_view testo, ModoLettura modo, std::int32_t numeroEstrazioni);

// The lunghetta a file holds, with its dates as the load or the comparison reads them.
DatiLunghetta DatiDelFile(const FileLunghetta& f, ModoLettura modo);

// Whether a file's first line names the lunghetta saved for the draw before `indice`, on the
// wheel `sigla`, with `tabulati` tabulati.
bool FilePrecedenteDi(std::string_view primaRiga, std::string_view sigla, std::int32_t indice, std::int32_t tabulati);

// "BA_2007_05_12_5", "_90_" before the tabulati with all 90 numbers: the default name of the
// saved file and, with ".txt", of the report. Only the letters of the code and the digits of the
// date and the count are kept.
std::string NomeLunghetta(std::string_view sigla, std::string_view dataRicerca, bool tutti90,
                          std::string_view tabulati);

// Whether dd/mm/yyyy is a calendar date.
bool DataValida(std::string_view data);

} // namespace rational::lunghette

#pragma once
// The free tabulato: for every number of a vertical group (the rows) its last N outings on the
// chosen wheels up to an end draw, each followed to the first later draw bringing a number of
// the horizontal group (the columns); every column number found there adds to its cell. And the
// pairings by percentage: the same count of the 90 numbers against each of the nine decine.
#include "common/TabellaEstrazioni.h"
#include "rational/followup/Seguito.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace rational::lunghette {

// The text of the chosen wheels: the one wheel's name (nomi 1..11, trimmed), a drawing seat
// ("Sede di Roma" ...), "Tutte" or "Tutte + NZ" with the all-wheels box, else the codes each
// followed by a blank.
std::string DescrizioneRuoteScelte(const std::array<bool, 12>& caselle, const std::array<std::string, 12>& nomi);
// Whether the description is one the choice keeps the results on screen with (one wheel or a seat).
bool RuoteSingolaOSede(const std::array<bool, 12>& caselle);

// The 31 entries of the group lists and the numbers each puts in the fifteen boxes.
std::vector<std::string> VociGruppi();
std::array<int, 16> NumeriDellaVoce(int voce); // places 1..15, 0 for empty; entry 0 all empty

// Typed group boxes read as the calculation reads them.
struct LetturaGruppo {
    std::array<int, 16> Numeri{};
    int Errore = 0; // 0 sound, 1 "Numero non valido !", 2 "Non è possibile inserire numeri doppi !", 3 empty group
    int Posto = 0;  // the box to focus
};
LetturaGruppo LeggiGruppo(const std::array<std::string, 16>& testi);

struct ParametriTabulatoLibero {
    std::array<int, 16> Verticali{}, Orizzontali{}; // places 1..15, 0 empty
    std::array<bool, 12> Ruote{};
    std::int32_t Fine = 0;
    int Volte = 27;
    int LimiteColpi = 0;
};

struct TabulatoLiberoCalcolato {
    std::array<std::array<std::int32_t, 16>, 16> Conteggi{}; // [row place][column place]
    std::array<std::int32_t, 16> Contate{};                  // outings counted per row place
};

// The engine's indexes the free tabulato reads: the chosen wheels, the horizontal group. They
// hold the table by reference and serve every end draw, N and colpi limit.
rational::seguito::Indici IndiciTabulatoLibero(const common::TabellaEstrazioni& t, const std::array<bool, 12>& ruote,
                                               const std::array<int, 16>& orizzontali);
// The counts; ix must be the indexes of p's wheels and horizontal group.
TabulatoLiberoCalcolato CalcolaTabulatoLibero(const rational::seguito::Indici& ix, const ParametriTabulatoLibero& p);
TabulatoLiberoCalcolato CalcolaTabulatoLibero(const common::TabellaEstrazioni& t, const ParametriTabulatoLibero& p);

// The grid's captions: "S" or the percentage for numbered rows and columns, else empty.
std::array<std::array<std::string, 16>, 16> CaptionTabulato(const ParametriTabulatoLibero& p,
                                                            const TabulatoLiberoCalcolato& c);
// The highlighted cells: the largest positive value of each row (or column), ties all.
std::array<std::array<bool, 16>, 16> MassimiTabulato(const std::array<std::array<std::string, 16>, 16>& caption,
                                                     bool orizzontale);
// The text view's lines: a title and a spacing line, then a block for each row of the grid (its
// numbers, their rule, the percentages and a spacing line).
std::vector<std::string> RigheTabulatoLibero(const ParametriTabulatoLibero& p, const TabulatoLiberoCalcolato& c,
                                             const std::string& descrizione);
// The lines of a block that belong together, and whether line i (from 0) starts a block.
inline constexpr int LineeBloccoTabulatoLibero = 3;
constexpr bool InizioBloccoTabulatoLibero(std::size_t i) { return i >= 2 && (i - 2) % 4 == 0; }
// The printed heading: "Bari: Ricerca alla -27 al 12/03/2005 (entro il 2' colpo) ".
std::string IntestazioneTabulatoLibero(const std::string& nomeRuota, const std::string& volte, const std::string& data,
                                       int limiteColpi);
// The report's default name: the description, then ddmmyy of the end date.
std::string NomeRapportoTabulatoLibero(const std::string& descrizione, const std::string& data);

// The pairings by percentage: [n * 91 + m], how often m came first in its decina after n; ix
// holds the chosen wheels and the decine.
rational::seguito::Indici IndiciAbbinamenti(const common::TabellaEstrazioni& t, const std::array<bool, 12>& ruote);
std::vector<std::int32_t> ConteggiAbbinamenti(const rational::seguito::Indici& ix, std::int32_t fine, int volte,
                                              int limiteColpi);
std::vector<std::int32_t> ConteggiAbbinamenti(const common::TabellaEstrazioni& t, const std::array<bool, 12>& ruote,
                                              std::int32_t fine, int volte, int limiteColpi);
// The numbers m with a count after n of at least the threshold's class (1..18), each followed by a blank.
std::string ElencoAbbinamenti(const std::vector<std::int32_t>& conteggi, int n, int classe);

} // namespace rational::lunghette

#pragma once
// What a book shows of its counts: the text tabulato, the pairing lists for the ambata and the
// ambo, the richiami, the grid of a considered group against a compared one (or of typed numbers),
// and the forecast map of a number. Plain builders over the book; the windows and the printouts of
// every book of the 90 numbers show these.
#include "rational/books/Libro.h"
#include "rational/followup/Prodotti.h"

#include <cstdint>
#include <string>
#include <vector>

namespace rational::libri {

// The tabulato: for each group, every number's block of value lines against every group. A Lotto
// book by quindicina heads each group with its wheel's name (as the wheel table pads it); a Lotto
// book by decina or by Lumira sestina with the text given (the wheel's name in capitals, or the
// wheels' description).
std::vector<std::string> RigheTabulato(const Libro& l, const std::string& ruota = {});
// The tabulato as its window's list shows it: the lines of the report, the sestine's headings naming
// Lumira and the SuperEnalotto as the program spells them.
std::vector<std::string> RigheTabulatoMostrate(const Libro& l, const std::string& ruota = {});
// The comparison of a book with its Differenza: for each decina block, every number's lines of the
// change of each count (blank for none, "+" before a rise), headed by the wheels' description.
std::vector<std::string> RigheConfronto(const Libro& l, const std::string& descrizione);
// A wheel's name without its blanks, in capitals ("BARI" for "Bari      ").
std::string RuotaMaiuscola(const std::string& ruota);
// The one-wheel tabulato of the quindicine: for each quindicina, every number's value line against
// its own quindicina, under the wheel's name.
std::vector<std::string> RigheTabulatoRuota(const Libro& l, const std::string& ruota);
// The Quindicine tabulato's text report: a title, a line of blanks, then each number's values
// against its own quindicina.
std::vector<std::string> RigheRapportoQuindicine(const Libro* l, const std::string& ruota, const std::string& data);
// The list of the pairings for the ambata at the class (1..18): its two heading lines and one line
// per number (split in pieces of 48 characters after the first 66). ClasseMassimoRiga takes each
// number's own highest count as its class.
std::vector<std::string> RigheAmbata(const Libro& l, int classe, const std::string& data);
inline constexpr int ClasseMassimoRiga = -1;
// The class of a threshold text of the Lotto tabulati: 1..18 for the 18 texts of the list, as they
// stand; any other text ClasseMassimoRiga.
int ClasseDelTesto(const std::string& testo);
// The list of the pairings for the ambo: the ambi that came most often, at least 3 times, after
// each number; "Nessun risultato da visualizzare" when no number has one.
std::vector<std::string> RigheAmbo(const Libro& l, const std::string& data);
// The richiami within each group at the minimum percentage. A count of 0 reads as 0: with
// ogniMinimo, a minimum of 0 or less (a typed text) makes every pair of a group a richiamo, as the
// one-wheel books by decina and the Lotto books by Lumira sestina read it; otherwise a count of 0 never is one.
std::vector<std::string> RigheRichiami(const Libro& l, int minimo, const std::string& data, bool ogniMinimo = false);
// What a list shows when nothing was written under its two heading lines.
inline constexpr const char* NessunRisultato = "Nessun risultato da visualizzare";

// The grid of a book: rows are the numbers of the considered group (or typed numbers, 0 for an
// empty box), columns those of the compared group; each cell the shown percentage of its count.
struct GrigliaLibro {
    std::vector<int> Righe, Colonne;
    std::vector<std::string> Celle;  // [r * columns + c]; empty for a row without a number
    std::vector<bool> Evidenziate;   // the highest of each row (or column) when at least 1
    // Typed numbers only: the sum of each column's and of each row's shown values, the highest of
    // each kind marked (every tie) when it is at least 1.
    std::vector<std::int32_t> Totali;
    std::vector<bool> TotaliEvidenziati;
    std::vector<std::int32_t> TotaliRighe;
    std::vector<bool> TotaliRigheEvidenziati;
    // The cells as the probable pairings read them.
    seguito::Griglia Valori() const;
};
// The book may be empty (no calculation): every count then reads 0.
GrigliaLibro Griglia(const Libro* l, FamigliaLibro f, int considerata, int confrontata, bool verticale);
// Typed numbers against a compared group, with the column and row totals; a number outside 1..90
// has an empty row (the counts exist only for the numbers 1 to 90). With somma each cell adds the
// other direction: how often the row's number came first after the column's.
GrigliaLibro GrigliaNumeriScelti(const Libro* l, FamigliaLibro f, const std::vector<int>& scelti, int confrontata,
                                 bool verticale, bool somma = false);

// The probable pairings of a grid, one line per row as the shared window lists them, the same
// rule for every book: 0 reads as any value (a row of zeros pairs every column at its highest
// value 0), and a column's highest value is looked for only in the columns the row paired.
std::vector<std::string> RigheProbabiliAbbinamenti(const GrigliaLibro& g);

// The forecast map of number n: for each map position (the numbers in the family's order) the
// digit of its count or the letter of its percentage when that reaches the minimum, else ".".
char CarattereMappa(std::int32_t conteggio, int minimo);
std::string MappaPrevisione(const Libro& l, int n, int minimo);
// The ruler column of map position v (1..90): groups of 15, 10 or 6 with a blank column between them.
int ColonnaMappa(FamigliaLibro f, int v);
// The two ruler lines above each draw of the forecast printout.
const std::string& Righello(FamigliaLibro f, int riga);

} // namespace rational::libri

#pragma once
// What the five methods of the Aurelan pack share: the classes a number is compared by
// (cadenza, cabalistic decade, figure, internal distance), the reading of one topic of the
// pack's help file, and the draws as the calculations see them.
#include "common/RecordEstrazione.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace forecast::isotopy {

// The Lotto archive, draw n (from 1) at index n - 1.
using Estrazioni = std::span<const common::RecordEstrazione>;
// The cells of one row of a result list, in column order.
using Riga = std::vector<std::string>;

// The number of wheel w (1 to 11) at position p (1 to 5) of draw n; 0 when missing.
inline int NumeroRuota(Estrazioni a, std::int32_t n, int w, int p) {
    return a[static_cast<std::size_t>(n - 1)].Ruote[w - 1][p - 1];
}
// The five numbers of wheel w in draw n into numeri; false when one of them is missing.
bool CinqueNumeri(Estrazioni a, std::int32_t n, int w, int (&numeri)[5]);

// The outings of a number over the draws examined, as the printout heads its page: "Sortite
// del  5 nel periodo considerato :  3 su 120 estrazioni". On screen (lblCasi) a count of 1
// takes the singular, "su 1 estrazione"; the printout keeps its words.
std::string TestoSortitePeriodo(int numero, std::int32_t sortite, std::int32_t esaminate, bool schermo);

// "0" for 1 to 9 and 90, "1" for 10 to 19, ... "8" for 80 to 89.
std::string DecinaCabalistica(int n);
// The repeated digit sum, "1" to "9" for 1 to 90; "0" for 0.
std::string FiguraTesto(int n);
// |d - (n - 10 d)| with d the cabalistic decade: the digit difference for 10 to 89, n itself
// for 1 to 9, and 90 for 90, which thus shares its distance with no other number.
int DistanzaInterna(int n);
// The class value of n in kind tipo: 0 cadenza (last digit), 1 decina, 2 figura.
std::string ClasseNumero(int tipo, int n);

// The period of the Lotto settings as the pack reads it (InizioRicerca, FineRicerca): the
// texts' whole values, with the defaults for missing keys already applied by the caller.
std::int32_t IndiceImpostazione(std::string_view testo);

// One topic of the help file "\IniFile\Help.ini": found at the first line that begins with
// the key; its title is the rest of that line; its text every following line up to the next
// line beginning with "[" or the end of the file.
struct ArgomentoAiuto {
    bool Trovato = false;
    std::string Titolo;
    std::vector<std::string> Righe;
    bool ChiusoDaChiave = false; // the text ended at the next topic's key line
};
// Lines end with CR, CR LF or LF alone.
ArgomentoAiuto LeggiArgomentoAiuto(std::string_view testo, std::string_view chiave);

} // namespace forecast::isotopy

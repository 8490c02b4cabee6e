#pragma once
// The printout and the text report of the extended precursor windows: the rows of the
// result list under a header that repeats the inputs as the window shows them.
#include <cstdint>
#include <string>
#include <vector>

namespace ui {
class Printer;
}

namespace forecast {

struct PrecursoriEstesiMostrati {
    bool Super = false;
    std::string Oggi;           // today's date, dd/mm/yyyy (Lotto title)
    std::string Estrazioni;     // the text of cboNumeroEstrazioni
    std::string Ruota;          // the wheel's name padded to 10 characters (Lotto)
    std::string Numero;         // the text of cboNumero
    std::int32_t Sortite = 0;
    std::string DataDa, DataA;  // dd/mm/yyyy of the pickers
    std::vector<std::vector<std::string>> Righe; // text and the sub-items it has, in list order
};

std::string NomeRapportoPrecursoriEstesi(const PrecursoriEstesiMostrati& m);
std::vector<std::string> RapportoPrecursoriEstesi(const PrecursoriEstesiMostrati& m);
// Every copy a document; nothing at all when the list is empty; a new page after rows 45, 90, 135, 180 and 225,
// then as each page fills, every page under the header with its number.
void StampaPrecursoriEstesi(ui::Printer& p, int copie, const PrecursoriEstesiMostrati& m);

} // namespace forecast

#pragma once
// The stored formulas of the free searches as text: the fields of a formula, their
// cells of three characters, and the bytes of the three parallel archive files.
#include <string>
#include <string_view>
#include <vector>

namespace cyclometry {

// One stored formula: numbers to search and to play, each number right-aligned in a
// cell of three characters, and the group name, free text (UTF-8 in memory).
struct FormulaRicerca {
    std::string NumeriDaCercare;
    std::string NumeriDaGiocare;
    std::string NomeGruppo;
    bool operator==(const FormulaRicerca&) const = default;
};

// The cells of a list of numbers: 5 and 45 give "  5 45".
std::string CelleNumeri(const std::vector<int>& numeri);
// The numbers of a field, cell by cell (a last shorter cell counts as one); false when a
// cell is not a whole number from 1 to 90.
bool NumeriCelle(std::string_view campo, std::vector<int>& numeri);
// True when the formula is one the windows write: 1 to 4 numbers to search, 1 to 6 to play,
// every cell a number from 1 to 90. Loading, picking and verifying pass over the others.
bool FormulaValida(const FormulaRicerca& f);
// Which part of the formula makes it not valid: 1 the numbers to search, 2 those to play (the
// first and second file of a set), 0 none.
int ParteNonValida(const FormulaRicerca& f);

// The lines of one archive file (CR LF, a lone LF or CR end a line; a last line without
// its end counts), as the code page holds them.
std::vector<std::string> RigheFile(std::string_view bytes);
// The bytes of one archive file: each line in the code page, ended by CR LF.
std::string BytesFile(const std::vector<std::string>& righe);

} // namespace cyclometry

#pragma once
// The count of a list of cinquine: each ambo, each ambo within one decina, each number,
// each number by decina. Works on the list's texts alone.
#include <string>
#include <vector>

namespace archive {

enum TipoVerifica { VerificaAmbi = 0, VerificaAmbiInDecina = 1, VerificaEstratti = 2, VerificaEstrattiInDecina = 3 };

struct RigaVerifica {
    std::string Testo;     // " 5 - 23", " 5   ", " 0   "
    std::string Conteggio; // a blank, then the count right-aligned in three ("   3", " 1234")
};

// The two column headers of a check type.
std::pair<std::string, std::string> IntestazioniVerifica(int tipo);

// Each entry is five numbers separated by blanks, in any order; numbers outside 1..90 count for nothing.
std::vector<RigaVerifica> VerificaCinquine(const std::vector<std::string>& cinquine, int tipo);

// The printout's and the report's table head: the border and the header of one block.
std::string IntestazioneBloccoVerifica(int tipo);

} // namespace archive

#pragma once
// The text reports of the summary and of its recapitulation: the save dialog with a proposed
// name; for a file already there, whether the report goes at its foot (Yes), over it (No) or
// nowhere (Cancel). The file is written whole or left as it was, and a failure is told.
#include <string>
#include <vector>

namespace rational::segnali {

// False when nothing was written (cancelled, failed, or refused before the dialog when vuoto).
bool SalvaRapportoInCalce(bool vuoto, const std::string& nomeProposto, const std::vector<std::string>& righe);

} // namespace rational::segnali

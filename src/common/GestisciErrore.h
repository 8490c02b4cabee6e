#pragma once
// The error reporter: shows a trapped run-time error in the program's fixed wording
// and appends it to the error log "IniFile/Errori.log"; and the small helpers beside it.
#include <cstdint>
#include <string>
#include <string_view>

#include "common/Errore.h"

namespace common {

// Reports err: a message box titled "Errore inatteso" and, unless Options / "LogFile"
// says otherwise, one line in the log. buttons is the message-box style the caller
// wants; on return it holds the style actually used. Returns the user's answer, or 0
// when nothing was reported (error 0, or a cancelled file dialog).
std::int16_t GestisciErrore(const Errore& err, std::string_view luogo, std::int32_t& pulsanti,
                            std::string_view procedura = {}, std::string_view riga = {},
                            std::string_view info = {});

// Makes GestisciErrore the reporter of errors that escape the windows' event handlers:
// the window is the place, the control the procedure.
void InstallaGestoreErrori();

// The message for a damaged or missing data file: the path and " corrotto o mancante !".
void MessaggioFileCorrotto(std::string_view file);

// A number as text with a point as decimal separator and no blanks: 1234, .5, -3.
std::string TrimVar(double valore);
std::string TrimVar(std::string_view valore);

} // namespace common

#pragma once
#include "ui/SoloFinestre.h"
// What an error that escaped a handler says, for the error report.
#include "ui/App.h"

#include <string>

namespace ui {

// Only inside a catch block: the exception being handled, with where it escaped. The
// runtime's own errors keep their numbers (6 overflow, 11 division by zero, 5 invalid
// argument), so the report names them instead of an unknown error.
HandlerError CurrentHandlerError(std::string form, std::string control);

} // namespace ui

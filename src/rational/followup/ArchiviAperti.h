#pragma once
// The one cache of the draw tables and follow-up indexes of the archives open now, shared by
// every window built on the engine. Each call compares the archive with the state kept and makes
// a new state when the draws have changed, so a window asking at the start of each calculation
// never reads draws that are no longer there; it keeps what it gets only for that calculation.
#include "rational/followup/StatoArchivio.h"

#include <memory>

namespace rational::seguito {

std::shared_ptr<const StatoArchivio> ArchivioLotto();
std::shared_ptr<const StatoArchivio> ArchivioSuperEnalotto();

} // namespace rational::seguito

#include "stats/Windows.h"

#include "ui/App.h"

namespace stats {

void RegisterStatsWindows() {
}

} // namespace stats

#pragma once
// The windows of the statistics directory, registered with the form factory.
namespace stats {

void RegisterStatsWindows();

} // namespace stats

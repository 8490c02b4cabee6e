#pragma once
// The windows of the bets directory, registered with the form factory.
namespace bets {

void RegisterBetsWindows();

} // namespace bets

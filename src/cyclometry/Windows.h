#pragma once
// The windows of the cyclometric searches, registered with the form factory.
namespace cyclometry {

void RegisterCyclometryWindows();

} // namespace cyclometry

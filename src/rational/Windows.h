#pragma once
// The windows of the rational family, registered with the form factory.
namespace rational {

void RegisterRationalWindows();

} // namespace rational

#pragma once
// The windows of the common modules, made known to the form factory.
namespace common {

// Registers frmDati, the two stop windows, the personal formations editor and its
// delays window, and lets the period panel follow newly stored draws.
void RegisterCommonWindows();

} // namespace common

#pragma once
// The mark of a calculation: a .cpp whose first include is this header builds in its folder's
// calculation library, <target>_calc (cmake/Quintara.cmake), which defines
// QUINTARA_CALCULATION and links no window, control or program-wide state
// (ui/SoloFinestre.h stops the build of a calculation that reaches for them).
// Include it first in the .cpp only, never in a header.
#ifndef QUINTARA_CALCULATION
#error "a calculation built outside its calculation library: run cmake again to move it there"
#endif

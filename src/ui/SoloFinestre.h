#pragma once
// Calculations are plain functions of their parameter record: they never see a window, a
// control or the program-wide state. Their build targets define QUINTARA_CALCULATION, so
// a calculation that includes any of these headers, even by way of another, stops here.
#ifdef QUINTARA_CALCULATION
#error "a calculation reaches for the platform layer or the program-wide state"
#endif

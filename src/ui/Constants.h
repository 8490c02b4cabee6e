#pragma once
#include "ui/SoloFinestre.h"
// The numeric constants of the original platform that the windows pass around:
// message-box styles and answers, unload reasons, mouse pointers, alignments.
namespace ui {

// Message-box button sets
constexpr int vbOKOnly = 0;
constexpr int vbOKCancel = 1;
constexpr int vbAbortRetryIgnore = 2;
constexpr int vbYesNoCancel = 3;
constexpr int vbYesNo = 4;
constexpr int vbRetryCancel = 5;
// Message-box icons
constexpr int vbCritical = 16;
constexpr int vbQuestion = 32;
constexpr int vbExclamation = 48;
constexpr int vbInformation = 64;
// Message-box default buttons
constexpr int vbDefaultButton1 = 0;
constexpr int vbDefaultButton2 = 256;
constexpr int vbDefaultButton3 = 512;
// Message-box answers
constexpr int vbOK = 1;
constexpr int vbCancel = 2;
constexpr int vbAbort = 3;
constexpr int vbRetry = 4;
constexpr int vbIgnore = 5;
constexpr int vbYes = 6;
constexpr int vbNo = 7;

// Why a window is being unloaded (the QueryUnload reason)
constexpr int vbFormControlMenu = 0; // close box or system menu
constexpr int vbFormCode = 1;        // the program's own Unload
constexpr int vbAppWindows = 2;      // the session ends
constexpr int vbAppTaskManager = 3;  // the task list
constexpr int vbFormMDIForm = 4;
constexpr int vbFormOwner = 5;       // the owner window is closing

// Mouse pointers
constexpr int vbDefault = 0;
constexpr int vbArrow = 1;
constexpr int vbHourglass = 11;
constexpr int vbCustom = 99;

// Check box values
constexpr int vbUnchecked = 0;
constexpr int vbChecked = 1;
constexpr int vbGrayed = 2;

// Text alignment
constexpr int vbLeftJustify = 0;
constexpr int vbRightJustify = 1;
constexpr int vbCenter = 2;

// Show styles
constexpr int vbModeless = 0;
constexpr int vbModal = 1;

// Errors the windows test for by number
constexpr int errCancel = 32755; // a common dialog closed with Cancel

// Keys
constexpr int vbKeyBack = 8;
constexpr int vbKeyReturn = 13;
constexpr int vbKeyEscape = 27;

} // namespace ui

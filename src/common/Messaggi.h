#pragma once
// Message boxes as the common modules use them: the runtime's style and answer numbers.
#include <cstdint>
#include <functional>
#include <string_view>

namespace common {

// Buttons.
inline constexpr std::int32_t vbOKOnly = 0, vbOKCancel = 1, vbAbortRetryIgnore = 2, vbYesNoCancel = 3,
                              vbYesNo = 4, vbRetryCancel = 5;
// Icons.
inline constexpr std::int32_t vbCritical = 16, vbQuestion = 32, vbExclamation = 48, vbInformation = 64;
// Answers.
inline constexpr std::int16_t vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7;

// Shows a message box and returns the answer; an empty title shows the program's title.
std::int16_t MsgBox(std::string_view testo, std::int32_t stile = vbOKOnly, std::string_view titolo = {});

// Where message boxes go; without one, every box answers with its first button.
using MostraMessaggio = std::function<std::int16_t(std::string_view testo, std::int32_t stile, std::string_view titolo)>;
void ImpostaMsgBox(MostraMessaggio mostra);

} // namespace common

#pragma once
// The rules of the system's dialogs that the Qt ones must follow: which buttons a
// message box style shows and in what order, which one Enter and Esc press, how a
// file dialog's filter text reads, and where the help pages of a help file lie.
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace gui {

struct MessageButton {
    int Answer;   // vbOK ... vbNo
    QString Text; // in the program's language
};

// The buttons of a style's button set (0 to 5; others count as OK only), left to right.
std::vector<MessageButton> MessageButtons(int style);
// Which of them is the default button (256: the second, 512: the third; the first when
// the set has no such button).
int DefaultButtonIndex(int style);
// The answer of Esc or the close box: Cancel when the set has it, OK for OK alone,
// 0 when the set gives no way out but its buttons (Yes/No, Abort/Retry/Ignore).
int EscapeAnswer(int style);

// "File di testo (*.Txt)|*.Txt|Tutti i file (*.*)|*.*" as Qt's name filters: one per
// pair, the description as written, the patterns matching names in any case ("*.*"
// matches every name, also one without a dot).
QStringList NameFilters(const std::string& filter);

// The page of a help topic: "<folder of the help file>/Help/<context>.html" (index.html
// for context 0 or a page that is missing); "" when there is no such folder or page.
std::string HelpPage(const std::string& helpFile, int context);

} // namespace gui

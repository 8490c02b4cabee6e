#pragma once
// The rules of the system's dialogs that the Qt ones must follow: which buttons a
// message box style shows and in what order, which one Enter and Esc press, how a
// file dialog's filter text reads, and where the help pages of a help file lie.
#include <QDateTime>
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
// The extension a save under the n-th filter (from 0) gives a name typed without one: the
// filter's only pattern "*.ext", in lower case ("*.Csv": "csv"); "" for a filter of several
// patterns or of wildcards.
QString FilterSuffix(const std::string& filter, int index);
// The name proposed for a print to PDF: the window's title (characters a file name cannot
// hold left out; "Quintara" when none is left) and the time, so a second print never
// takes the first one's name: "Ritardi 2026-12-18 02.21.38.pdf".
QString PdfFileName(const QString& title, const QDateTime& when);
// The file a print to PDF is given: PdfFileName in the folder, or where a file of that name
// is there already the first free of "... (2).pdf", "... (3).pdf": a print never takes the
// name of a file that is there, whether the user is asked or not.
QString NewPdfPath(const QString& folder, const QString& title, const QDateTime& when);
// Why a print can't go to the file, in Italian as the print dialog says it: "il file … non è
// scrivibile: " and what stands in the way (the folder gone or made read-only, a folder there).
std::string UnwritableFile(const std::string& path);

} // namespace gui

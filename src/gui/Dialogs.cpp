/*
 * Turns message box styles and file filter strings into what the dialogs show, and builds names
 * and error text for prints to PDF. Nothing is kept between calls, so they need no order. The
 * default button and the Esc answer are worked out from the same button list that is shown, which
 * keeps the three in step. Filter text is cut twice: bars part descriptions from patterns, then
 * semicolons part the patterns of one entry.
 */
#include "gui/Dialogs.h"

#include "ui/Constants.h"
#include "ui/MotivoScrittura.h"
#include "vb/vb.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <filesystem>

namespace gui {

std::vector<MessageButton> MessageButtons(int style) {
    const MessageButton ok{ui::vbOK, QStringLiteral("OK")};
    const MessageButton cancel{ui::vbCancel, QStringLiteral("Annulla")};
    const MessageButton abort{ui::vbAbort, QStringLiteral("Interrompi")};
    const MessageButton retry{ui::vbRetry, QStringLiteral("Riprova")};
    const MessageButton ignore{ui::vbIgnore, QStringLiteral("Ignora")};
    const MessageButton yes{ui::vbYes, QStringLiteral("Sì")};
    const MessageButton no{ui::vbNo, QStringLiteral("No")};
    // The low three bits pick the set, whatever higher bits are added: 292 (256 + 32 + 4) gives 4,
    // Yes and No.
    switch (style & 7) {
    case ui::vbOKCancel: return {ok, cancel};
    case ui::vbAbortRetryIgnore: return {abort, retry, ignore};
    case ui::vbYesNoCancel: return {yes, no, cancel};
    case ui::vbYesNo: return {yes, no};
    case ui::vbRetryCancel: return {retry, cancel};
    default: return {ok};
    }
}

int DefaultButtonIndex(int style) {
    // Bits 256 and 512 hold the index: 292 gives 1, the second button. 768 gives 3, past the end
    // of even a three-button set, so it falls back to 0.
    int wanted = (style & 768) / 256;
    int count = int(MessageButtons(style).size());
    return wanted < count ? wanted : 0;
}

int EscapeAnswer(int style) {
    for (const auto& b : MessageButtons(style))
        if (b.Answer == ui::vbCancel) return ui::vbCancel;
    int set = style & 7;
    // Sets with Cancel have already returned. Values 6 and 7 are shown as OK alone, so they answer
    // as OK too.
    return set == ui::vbOKOnly || set > ui::vbRetryCancel ? ui::vbOK : 0;
}

namespace {

// Empty parts are kept, since callers pair parts by position: "a||b" gives "a", "", "b", and an
// empty text gives one empty part.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}


// A pattern whose letters match either case: "*.Txt" -> "*.[tT][xX][tT]".
QString AnyCase(const std::string& pattern) {
    if (pattern == "*.*") return QStringLiteral("*");
    QString out;
    for (QChar c : QString::fromStdString(pattern)) {
        // Characters without two cases, such as digits, dots and wildcards, pass unchanged.
        if (c.isLetter() && c.toLower() != c.toUpper()) out += QLatin1Char('[') + c.toLower() + c.toUpper() + QLatin1Char(']');
        else out += c;
    }
    return out;
}

} // namespace

QStringList NameFilters(const std::string& filter) {
    QStringList out;
    auto parts = Split(filter, '|');
    // A last description with no pattern part after it is dropped.
    for (size_t i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const auto& p : Split(parts[i + 1], ';'))
            if (!vb::Trim(p).empty()) patterns << AnyCase(vb::Trim(p));
        if (patterns.isEmpty()) patterns << QStringLiteral("*");
        // Qt reads the patterns from the last parentheses of a filter: ours go there, and
        // the description stays as the program wrote it.
        out << QString::fromStdString(parts[i]) + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    if (out.isEmpty()) out << QStringLiteral("(*)");
    return out;
}

QString FilterSuffix(const std::string& filter, int index) {
    auto parts = Split(filter, '|');
    // Entry n has its patterns at part 2n + 1: index 1 reads part 3.
    const size_t at = size_t(index) * 2 + 1;
    if (index < 0 || at >= parts.size()) return {};
    std::vector<std::string> patterns;
    for (const auto& p : Split(parts[at], ';'))
        if (!vb::Trim(p).empty()) patterns.push_back(vb::Trim(p));
    if (patterns.size() != 1 || patterns[0].rfind("*.", 0) != 0) return {};
    const QString ext = QString::fromStdString(patterns[0].substr(2));
    // "*.*" gets this far with "*" as its extension and is turned away here.
    if (ext.isEmpty() || ext.contains(QLatin1Char('*')) || ext.contains(QLatin1Char('?'))) return {};
    return ext.toLower();
}

QString PdfFileName(const QString& title, const QDateTime& when) {
    QString name;
    for (QChar c : title.simplified())
        if (!QStringLiteral("/\\:*?\"<>|").contains(c)) name += c;
    // Dropping characters can bare a space at the end: "Ritardi /" leaves "Ritardi ".
    name = name.trimmed();
    if (name.isEmpty()) name = QStringLiteral("Quintara");
    return name + QLatin1Char(' ') + when.toString(QStringLiteral("yyyy-MM-dd HH.mm.ss")) + QStringLiteral(".pdf");
}

QString NewPdfPath(const QString& folder, const QString& title, const QDateTime& when) {
    const QDir dir(folder);
    const QString name = PdfFileName(title, when);
    QString path = dir.filePath(name);
    // Takes off the ".pdf" that PdfFileName ends with; the two must change together.
    const QString stem = name.chopped(4);
    for (int n = 2; QFileInfo::exists(path); ++n) path = dir.filePath(stem + QStringLiteral(" (%1).pdf").arg(n));
    return path;
}

std::string UnwritableFile(const std::string& path) {
    std::string why = ui::MotivoNonScrivibile(path);
    // With no cause found, the text for an input/output error keeps the message from ending at its
    // colon.
    if (why.empty()) why = ui::TestoErroreSistema(EIO);
    return "il file " + path + " non è scrivibile: " + why;
}

} // namespace gui

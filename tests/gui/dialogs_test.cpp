// The rules the Qt dialogs follow: message box buttons, default and escape answers,
// file dialog filters and the help pages of a help file.
#include "gui/Dialogs.h"
#include "support/testsupport.h"
#include "ui/Constants.h"

#include <QDir>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace ui;

namespace {

// A style adds a button set, an icon and a default button into one number, so each row also shows
// that the icon leaves the other two alone. Escape gives vbCancel where the set has that button
// and vbOK where OK stands alone; Abort/Retry/Ignore and Yes/No have no answer for it and give 0.
// The last row's 7 is past the sets named here and falls back to OK alone.
TEST(MessageBoxRules, ButtonSetsDefaultAndEscapeFollowTheStyle) {
    struct Case {
        int style;
        std::vector<int> answers;
        int defaultIndex;
        int escape;
    };
    const Case cases[] = {
        {vbOKOnly, {vbOK}, 0, vbOK},
        {vbOKCancel | vbQuestion, {vbOK, vbCancel}, 0, vbCancel},
        {vbAbortRetryIgnore | vbDefaultButton3, {vbAbort, vbRetry, vbIgnore}, 2, 0},
        {vbYesNoCancel | vbExclamation | vbDefaultButton2, {vbYes, vbNo, vbCancel}, 1, vbCancel},
        {vbYesNo | vbCritical | vbDefaultButton2, {vbYes, vbNo}, 1, 0},
        {vbYesNo | vbDefaultButton3, {vbYes, vbNo}, 0, 0}, // no third button: the first
        {vbRetryCancel | vbInformation, {vbRetry, vbCancel}, 0, vbCancel},
        {7, {vbOK}, 0, vbOK},
    };
    // The answers are gathered in the order of the buttons, so the comparison checks their order
    // too, and defaultIndex counts from 0 along that order.
    for (const Case& c : cases) {
        std::vector<int> answers;
        for (const auto& b : gui::MessageButtons(c.style)) answers.push_back(b.Answer);
        EXPECT_EQ(answers, c.answers) << "style " << c.style;
        EXPECT_EQ(gui::DefaultButtonIndex(c.style), c.defaultIndex) << "style " << c.style;
        EXPECT_EQ(gui::EscapeAnswer(c.style), c.escape) << "style " << c.style;
    }
    EXPECT_EQ(gui::MessageButtons(vbYesNo)[0].Text, QStringLiteral("Sì"));
    EXPECT_EQ(gui::MessageButtons(vbOKCancel)[1].Text, QStringLiteral("Annulla"));
}

// True when Qt's wildcard matching of a filter's patterns accepts the name.
bool Accepts(const QString& filter, const QString& name) {
    // The patterns stand in the last pair of brackets: a description may have brackets of its own,
    // as in "File di testo (*.Txt) (...)", so the search goes from the end. chopped(1) drops the
    // closing one.
    QString patterns = filter.mid(filter.lastIndexOf('(') + 1).chopped(1);
    // The expression is anchored to the whole name and made without a case-insensitive option, so
    // RITARDI.TXT passes only if the filter's own patterns allow for the case.
    for (const QString& p : patterns.split(' ', Qt::SkipEmptyParts))
        if (QRegularExpression(QRegularExpression::wildcardToRegularExpression(p)).match(name).hasMatch()) return true;
    return false;
}

TEST(FileDialogFilters, KeepTheDescriptionsAndMatchNamesInAnyCase) {
    QStringList filters = gui::NameFilters("File di testo (*.Txt)|*.Txt|Archivi (*.ind;*.dat)|*.ind;*.dat|Tutti i file (*.*)|*.*");
    ASSERT_EQ(filters.size(), 3);
    EXPECT_TRUE(filters[0].startsWith(QStringLiteral("File di testo (*.Txt) (")));
    struct Case {
        int filter;
        const char* name;
        bool accepted;
    };
    // LEGGIMI has no dot, which a literal *.* would ask for: the third filter has to carry a
    // pattern that takes such names too.
    for (const Case& c : {Case{0, "Ritardi.txt", true}, Case{0, "RITARDI.TXT", true}, Case{0, "Ritardi.Txt", true},
                          Case{0, "Ritardi.csv", false}, Case{1, "Estrazioni.IND", true}, Case{1, "lista.dat", true},
                          Case{1, "lista.txt", false}, Case{2, "LEGGIMI", true}, Case{2, "a.b", true}})
        EXPECT_EQ(Accepts(filters[c.filter], QString::fromUtf8(c.name)), c.accepted) << c.name;
}

TEST(FileDialogFilters, AnEmptyOrHalfFilterStillGivesOne) {
    EXPECT_EQ(gui::NameFilters("").size(), 1);
    // A description with no pattern after its bar has to become a filter that takes names of any
    // extension.
    QStringList half = gui::NameFilters("Testo|");
    ASSERT_EQ(half.size(), 1);
    EXPECT_TRUE(Accepts(half[0], "qualsiasi.nome"));
}

TEST(FileDialogFilters, ANameWithoutExtensionTakesTheOnlyOneOfItsFilter) {
    // Descriptions and patterns alternate between the bars, and the index counts the pairs from 0.
    // *.Csv gives its extension in lower case and without the dot; the ? in *.d?t leaves no fixed
    // extension to add.
    const std::string filtro = "File CSV (*.Csv)|*.Csv|Testo (*.txt;*.prn)|*.txt;*.prn|Tutti i file (*.*)|*.*|Dati|*.d?t";
    EXPECT_EQ(gui::FilterSuffix(filtro, 0), "csv");
    EXPECT_EQ(gui::FilterSuffix(filtro, 1), "") << "two patterns: no single extension";
    EXPECT_EQ(gui::FilterSuffix(filtro, 2), "");
    EXPECT_EQ(gui::FilterSuffix(filtro, 3), "");
    EXPECT_EQ(gui::FilterSuffix(filtro, 4), "") << "no such filter";
    EXPECT_EQ(gui::FilterSuffix(filtro, -1), "");
}

TEST(PdfNames, TheWindowAndTheTimeSoASecondPrintKeepsTheFirst) {
    const QDateTime ora(QDate(2026, 12, 18), QTime(2, 21, 38));
    // The time is written with dots, since a colon can't stand in a Windows file name.
    EXPECT_EQ(gui::PdfFileName("Ritardi", ora), "Ritardi 2026-12-18 02.21.38.pdf");
    // Outer spaces go, and the colon, slash and quotes are dropped with nothing in their place:
    // 1/2 becomes 12.
    EXPECT_EQ(gui::PdfFileName("  Quintara - Stampa: 1/2 \"a\"  ", ora), "Quintara - Stampa 12 a 2026-12-18 02.21.38.pdf");
    EXPECT_EQ(gui::PdfFileName("", ora), "Quintara 2026-12-18 02.21.38.pdf");
    EXPECT_NE(gui::PdfFileName("Ritardi", ora), gui::PdfFileName("Ritardi", ora.addSecs(1)));
}

// Two prints in the same second, or a file of that name left from before: the new print takes
// the next free name and the files that are there stay.
TEST(PdfNames, ANameThatIsThereAlreadyGivesTheNextFreeOne) {
    testsupport::TempDir dir;
    const QString folder = QString::fromStdString(dir.path().string());
    const QDateTime ora(QDate(2026, 12, 18), QTime(2, 21, 38));
    EXPECT_EQ(gui::NewPdfPath(folder, "Ritardi", ora), folder + "/Ritardi 2026-12-18 02.21.38.pdf");
    // The name depends on what the folder holds at the call, so each file is written before the
    // next name is asked for. The count starts at (2) and stands before the extension.
    testsupport::WriteFile(dir / "Ritardi 2026-12-18 02.21.38.pdf", "primo");
    EXPECT_EQ(gui::NewPdfPath(folder, "Ritardi", ora), folder + "/Ritardi 2026-12-18 02.21.38 (2).pdf");
    testsupport::WriteFile(dir / "Ritardi 2026-12-18 02.21.38 (2).pdf", "secondo");
    EXPECT_EQ(gui::NewPdfPath(folder, "Ritardi", ora), folder + "/Ritardi 2026-12-18 02.21.38 (3).pdf");
    EXPECT_EQ(testsupport::ReadFile(dir / "Ritardi 2026-12-18 02.21.38.pdf"), "primo");
}

} // namespace

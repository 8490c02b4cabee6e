#include "gui/Convert.h"

#include "ui/Menu.h"
#include "ui/Tasti.h"
#include "ui/TextMetrics.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <initializer_list>
#include <string_view>

namespace gui {

QColor ToQColor(ui::Color color) {
    ui::Color c = ui::TranslateColor(color);
    return QColor(ui::Red(c), ui::Green(c), ui::Blue(c));
}

ui::Color FromQColor(const QColor& color) { return ui::RGB(color.red(), color.green(), color.blue()); }

namespace {

bool SameNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

QString Resolved(const char* generic, QFont::StyleHint hint) {
    QFont f(QString::fromLatin1(generic));
    f.setStyleHint(hint);
    return QFontInfo(f).family();
}

// The first of the families that is installed; "" for none.
QString Installed(std::initializer_list<const char*> families) {
    const QStringList all = QFontDatabase::families();
    for (const char* name : families)
        if (all.contains(QString::fromLatin1(name), Qt::CaseInsensitive)) return QString::fromLatin1(name);
    return {};
}

// Lists and printouts place their fields at fixed columns, so the stand-in for the
// fixed-pitch names must be a family Qt itself measures as fixed pitch. Fontconfig's
// "monospace" alias may land on one it does not (Noto Sans Mono has double-width glyphs);
// the families the install script puts on every machine come first, the one with the
// metrics of Courier New before the rest, so the columns look the same whatever else is
// installed.
QString FixedPitchFamily() {
    for (const char* installed : {"Liberation Mono", "DejaVu Sans Mono"})
        if (QString f = Installed({installed}); !f.isEmpty() && QFontDatabase::isFixedPitch(f)) return f;
    if (QString alias = Resolved("monospace", QFont::Monospace); QFontDatabase::isFixedPitch(alias)) return alias;
    for (const QString& family : QFontDatabase::families())
        if (QFontDatabase::isFixedPitch(family) && !QFontDatabase::isPrivateFamily(family)) return family;
    return QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
}

// The windows were drawn for the widths of Arial and Times New Roman: the families with
// their metrics (installed with the program's packages) keep every caption inside the box
// the window gives it; a wider sans family would cut the ends off.
QString SansFamily() {
    QString f = Installed({"Liberation Sans", "Arimo"});
    return f.isEmpty() ? Resolved("sans-serif", QFont::SansSerif) : f;
}

QString SerifFamily() {
    QString f = Installed({"Liberation Serif", "Tinos"});
    return f.isEmpty() ? Resolved("serif", QFont::Serif) : f;
}

} // namespace

QString FontFamily(const std::string& name) {
    static const QString sans = SansFamily();
    static const QString mono = FixedPitchFamily();
    static const QString serif = SerifFamily();
    static constexpr std::array<std::string_view, 9> sansNames{
        "MS Sans Serif", "Microsoft Sans Serif", "Arial", "Tahoma", "Verdana", "Segoe UI", "Helvetica", "System", ""};
    static constexpr std::array<std::string_view, 3> serifNames{"Times New Roman", "MS Serif", "Times"};
    if (ui::IsFixedPitch(name)) return mono;
    for (auto n : sansNames)
        if (SameNoCase(n, name)) return sans;
    for (auto n : serifNames)
        if (SameNoCase(n, name)) return serif;
    QString family = Q(name);
    return QFontDatabase::families().contains(family, Qt::CaseInsensitive) ? family : sans;
}

QFont ToQFont(const ui::Font& font) {
    QFont f(FontFamily(font.Name));
    f.setPointSizeF(font.Size > 0 ? font.Size : 8.25);
    f.setBold(font.Bold);
    f.setItalic(font.Italic);
    f.setUnderline(font.Underline);
    f.setStrikeOut(font.Strikethrough);
    return f;
}

ui::Font FromQFont(const QFont& font) {
    ui::Font f;
    f.Name = font.family().toStdString();
    // A font sized in pixels has no point size: 96 pixels to the inch, 72 points.
    f.Size = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 0.75;
    f.Bold = font.bold();
    f.Italic = font.italic();
    f.Underline = font.underline();
    f.Strikethrough = font.strikeOut();
    return f;
}

double PixelsPerTwip() {
    static const double ratio = [] {
        const QScreen* screen = QGuiApplication::primaryScreen();
        double dpi = screen ? screen->logicalDotsPerInchX() : 96.0;
        return (dpi > 0 ? dpi : 96.0) / 1440.0;
    }();
    return ratio;
}

int ToPixels(double twips) { return static_cast<int>(std::lround(twips * PixelsPerTwip())); }

int ToTwips(int pixels) { return static_cast<int>(std::lround(pixels / PixelsPerTwip())); }

QRect ToPixels(const ui::Rect& r) {
    int left = ToPixels(r.Left), top = ToPixels(r.Top);
    return QRect(left, top, ToPixels(r.Left + r.Width) - left, ToPixels(r.Top + r.Height) - top);
}

Qt::CursorShape CursorShape(int pointer) {
    switch (pointer) {
    case 1: return Qt::ArrowCursor;
    case 2: return Qt::CrossCursor;
    case 3: return Qt::IBeamCursor;
    case 5: case 15: return Qt::SizeAllCursor;
    case 6: return Qt::SizeBDiagCursor;
    case 7: return Qt::SizeVerCursor;
    case 8: return Qt::SizeFDiagCursor;
    case 9: return Qt::SizeHorCursor;
    case 10: return Qt::UpArrowCursor;
    case 11: return Qt::WaitCursor;
    case 12: return Qt::ForbiddenCursor;
    case 13: return Qt::BusyCursor;
    case 14: return Qt::WhatsThisCursor;
    // The program's custom pointer is its pointing hand.
    case 99: return Qt::PointingHandCursor;
    default: return Qt::ArrowCursor;
    }
}

int VbKeyCode(int key) {
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return key;
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return key;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return 112 + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: case Qt::Key_Backtab: return 9;
    case Qt::Key_Return: case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    default: return 0;
    }
}

int VbShift(Qt::KeyboardModifiers modifiers) {
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
           (modifiers & Qt::AltModifier ? 4 : 0);
}

int KeyAscii(const QKeyEvent& event) {
    // One character, whatever its code: a wide one (a euro sign, a Greek letter, one past the
    // 16-bit plane) goes to the key filters as any other.
    const QList<uint> text = event.text().toUcs4();
    if (text.size() != 1) return 0;
    const int code = static_cast<int>(text.front());
    // Tab moves the focus and types nothing into the control.
    if (code == '\t' || !ui::TastoCarattere(code)) return 0;
    return code;
}

QString PlainCaption(const std::string& caption) { return Q(ui::PlainCaption(caption)); }

QImage ToQImage(const ui::Picture& picture) {
    QImage image(picture.Width, picture.Height, QImage::Format_ARGB32);
    for (int y = 0; y < picture.Height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < picture.Width; ++x) {
            std::uint32_t p = picture.At(x, y);
            line[x] = qRgba(int(p & 0xFF), int(p >> 8 & 0xFF), int(p >> 16 & 0xFF), int(p >> 24 & 0xFF));
        }
    }
    return image;
}

ui::Picture FromQImage(const QImage& source) {
    QImage image = source.convertToFormat(QImage::Format_ARGB32);
    ui::Picture p;
    p.Width = image.width();
    p.Height = image.height();
    p.Pixels.resize(size_t(p.Width) * size_t(p.Height));
    for (int y = 0; y < p.Height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < p.Width; ++x) {
            QRgb c = line[x];
            p.Pixels[size_t(y) * size_t(p.Width) + size_t(x)] =
                std::uint32_t(qRed(c)) | std::uint32_t(qGreen(c)) << 8 | std::uint32_t(qBlue(c)) << 16 |
                std::uint32_t(qAlpha(c)) << 24;
        }
    }
    return p;
}

} // namespace gui

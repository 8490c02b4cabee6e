#pragma once
// Conversions between the platform layer's values and Qt's: text, colours, fonts,
// twips and pixels, mouse pointers, key codes and pictures.
#include "ui/Canvas.h"
#include "ui/Color.h"
#include "ui/Control.h"
#include "ui/Font.h"

#include <QColor>
#include <QCursor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

#include <string>

class QKeyEvent;

namespace gui {

inline QString Q(const std::string& text) { return QString::fromStdString(text); }
inline std::string S(const QString& text) { return text.toStdString(); }

// Decimal RGB with red in the low byte; system colours take their scheme value.
QColor ToQColor(ui::Color color);
ui::Color FromQColor(const QColor& color);

// The installed family that stands for a font the windows name: the sans family with
// Arial's metrics ("Liberation Sans" where it is installed) for "MS Sans Serif", "Arial",
// "Tahoma" and the like, its serif sister for "Times New Roman", for "Courier New" and the
// other fixed-pitch names a family Qt measures as fixed pitch ("Liberation Mono" where it
// is installed), the font itself when it is installed.
QString FontFamily(const std::string& name);
QFont ToQFont(const ui::Font& font);
// A font chosen on screen in the program's terms: family, points, the four styles.
ui::Font FromQFont(const QFont& font);

// Screen pixels per twip: 15 twips a pixel at 96 dpi, scaled by the screen's logical dpi.
double PixelsPerTwip();
int ToPixels(double twips);
int ToTwips(int pixels);
// A control's place in pixels of its container; edges round separately, so neighbours
// that touch in twips touch on the screen.
QRect ToPixels(const ui::Rect& r);

Qt::CursorShape CursorShape(int pointer);

// The system's key code of a key (65 for A, 13 for Enter, 112 for F1), 0 for none.
int VbKeyCode(int qtKey);
// Shift 1, Ctrl 2, Alt 4.
int VbShift(Qt::KeyboardModifiers modifiers);
// The character code a key press types (KeyAscii), 0 when it types none.
int KeyAscii(const QKeyEvent& event);

// A caption without its access-key markers ("&File" -> "File", "&&" -> "&").
QString PlainCaption(const std::string& caption);

QImage ToQImage(const ui::Picture& picture);
ui::Picture FromQImage(const QImage& image);

} // namespace gui

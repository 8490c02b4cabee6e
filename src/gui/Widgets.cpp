/*
 * Supplies button faces chosen by name or tooltip, wheel badges and logos painted into images,
 * captions fitted to their room, and thin widgets and item models over the ui controls. The badge
 * functions share one layout, so the text is painted in the font and shape it was measured for.
 * The widgets hand their events to callbacks that may be unset. The models remember the counts
 * they last told Qt and compare them with the control's on Refresh; Detach cuts them off from the
 * control, and they then answer as empty.
 */
#include "gui/Widgets.h"

#include "gui/Convert.h"
#include "gui/QtCanvas.h"
#include "ui/App.h"

#include <QApplication>
#include <QColor>
#include <QHelpEvent>
#include <QIcon>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QToolButton>
#include <QToolTip>

#include <algorithm>
#include <cctype>
#include <string_view>

namespace gui {

QRect GridCellRect(const ui::LabelGrid& g, int row, int col) {
    int left = ToPixels(col * g.CellWidth());
    int top = ToPixels(g.RowTop(row));
    // A row ends where its cells end, or where the next row starts when that comes first
    // (cells a little taller than the row pitch share their border with the row below),
    // and never below the grid.
    int bottom = ToPixels(g.RowTop(row) + g.CellHeight());
    if (row + 1 < g.Rows()) bottom = std::min(bottom, ToPixels(g.RowTop(row + 1)));
    bottom = std::min(bottom, ToPixels(g.Height()));
    // The width is the difference of two converted edges, so a column ends exactly where the next
    // one begins; converting the cell width alone would let rounding errors add up across the
    // grid.
    return QRect(left, top, ToPixels((col + 1) * g.CellWidth()) - left, std::max(1, bottom - top));
}

// --- Pictures of our own -------------------------------------------------------------------

namespace {

// Ignores case. The length is checked first, because std::equal reads as many characters of text
// as the prefix has.
bool StartsWith(const std::string& text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               // tolower is undefined for negative values, which the bytes of accented UTF-8
               // letters are where char is signed.
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

// Only the text is lowered: a word with a capital letter would never be found.
bool Mentions(const std::string& text, std::string_view word) {
    QString t = Q(text).toLower();
    return t.contains(QString::fromLatin1(word.data(), qsizetype(word.size())));
}

// The theme draws many actions in a pale grey, the look its buttons take when disabled: such a
// picture is darkened, so that a button looks disabled only when it is (its disabled look is
// made paler from the darkened one).
QIcon Leggibile(const QIcon& icon) {
    if (icon.isNull()) return icon;
    QIcon scura;
    bool pallida = false;
    // Each size is judged by itself. One pale size is enough for the rebuilt icon to be returned,
    // with the sizes that were not pale copied into it unchanged.
    for (int lato : {16, 24, 32, 48}) {
        QImage img = icon.pixmap(lato, lato).toImage().convertToFormat(QImage::Format_ARGB32);
        double valore = 0, saturazione = 0;
        int pixel = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor c = img.pixelColor(x, y);
                // Mostly transparent pixels stay out of the averages, or the empty background
                // would sway them.
                if (c.alpha() <= 128) continue;
                valore += c.valueF();
                saturazione += c.hsvSaturationF();
                ++pixel;
            }
        // Pale means little colour and much light on average. A grey of value 0.8 passes and is
        // darkened to 0.44; a strongly coloured picture stays as it is. The pixel count is tested
        // first, as an empty picture would divide by zero.
        if (pixel > 0 && saturazione / pixel <= 0.3 && valore / pixel >= 0.7) {
            pallida = true;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x) {
                    const QColor c = img.pixelColor(x, y);
                    // Transparency is kept, so soft edges stay soft. A grey has hue -1, which
                    // fromHsvF accepts back.
                    img.setPixelColor(x, y, QColor::fromHsvF(c.hsvHueF(), c.hsvSaturationF(), c.valueF() * 0.55, c.alphaF()));
                }
        }
        scura.addPixmap(QPixmap::fromImage(img));
    }
    return pallida ? scura : icon;
}

QIcon ThemeIcon(const char* theme, QStyle::StandardPixmap standard) {
    QIcon icon = QIcon::fromTheme(QString::fromLatin1(theme));
    // SP_CustomBase in the table means that there is no standard picture to fall back on; the icon
    // may then stay null, and FaceOfButton shows the text instead.
    if (icon.isNull() && standard != QStyle::SP_CustomBase) icon = QApplication::style()->standardIcon(standard);
    return Leggibile(icon);
}

struct Azione {
    const char* name;    // the start of the button's name
    const char* word;    // or a word of its tooltip, lower case
    const char* theme;   // the icon theme's name of the picture
    QStyle::StandardPixmap standard;
    const char* text;    // the text when no picture is to be had
    const char* hint = nullptr; // what the picture does, when the text does not say it
};

// The buttons' common actions, the more particular names first.
constexpr Azione Azioni[] = {
    {"cmdHelp", "spiegazioni", "help-browser", QStyle::SP_DialogHelpButton, "?", "Aiuto"},
    {"cmdPrintToFile", "file di testo", "document-save-as", QStyle::SP_DialogSaveButton, "File",
     "Salva su file di testo"},
    {"cmdStampa", "stampa", "document-print", QStyle::SP_CustomBase, "Stampa"},
    {"cmdSalva", "salva", "document-save", QStyle::SP_DialogSaveButton, "Salva"},
    {"cmdApri", "apre", "document-open", QStyle::SP_DialogOpenButton, "Apri"},
    {"cmdCalcola", "elabora", "system-run", QStyle::SP_MediaPlay, "Calcola"},
    {"cmdVerifica", "verifica", "edit-find", QStyle::SP_FileDialogContentsView, "Verifica"},
    {"cmdOk", "conferma", "", QStyle::SP_DialogOkButton, "OK"},
    {"cmdAnnulla", "annulla", "", QStyle::SP_DialogCancelButton, "Annulla"},
    {"cmdStop", "", "process-stop", QStyle::SP_BrowserStop, "Stop", "Interrompi"},
    {"cmdEsci", "esci", "window-close", QStyle::SP_DialogCloseButton, "Esci"},
    {"cmdChiudi", "chiud", "window-close", QStyle::SP_DialogCloseButton, "Chiudi"},
    {"cmdInserisci", "inserisce", "list-add", QStyle::SP_CustomBase, "Inserisci"},
    {"cmdAggiorna", "aggiorna", "view-refresh", QStyle::SP_BrowserReload, "Aggiorna"},
    {"cmdCopia", "copia", "edit-copy", QStyle::SP_CustomBase, "Copia"},
    {"cmdCancella", "cancella", "edit-clear", QStyle::SP_DialogResetButton, "Cancella"},
    {"cmdElimina", "elimina", "edit-delete", QStyle::SP_TrashIcon, "Elimina"},
    {"cmdFastPrec", "indietro", "media-seek-backward", QStyle::SP_MediaSeekBackward, "<<", "Indietro"},
    {"cmdFastSucc", "avanti", "media-seek-forward", QStyle::SP_MediaSeekForward, ">>", "Avanti"},
    {"cmdPrecedente", "- 1", "go-previous", QStyle::SP_ArrowLeft, "<", "Precedente"},
    {"cmdSuccessiv", "+ 1", "go-next", QStyle::SP_ArrowRight, ">", "Successivo"},
    {"cmdScarica", "scarica", "go-down", QStyle::SP_ArrowDown, "Scarica"},
    {"cmdGioca", "giocata", "document-send", QStyle::SP_CustomBase, "Gioca"},
    {"cmdNuov", "nuova", "document-new", QStyle::SP_FileIcon, "Nuovo"},
    {"cmdMemorizza", "memorizza", "document-save", QStyle::SP_DialogSaveButton, "Memorizza"},
    {"cmdCorreggi", "correggi", "document-properties", QStyle::SP_FileDialogDetailedView, "Correggi"},
};

// The wheels' codes and colours, Tutte first.
constexpr const char* CodiciRuote[] = {"Tu", "BA", "CA", "FI", "GE", "MI", "NA", "PA", "RO", "TO", "VE", "NZ"};
// Indexed by wheel number, 0 to 11, in step with CodiciRuote and ColoriRuote: a change of order or
// length must be made in all three, and in the range checks against 11.
constexpr const char* NomiRuote[] = {"Tutte", "Bari", "Cagliari", "Firenze", "Genova", "Milano",
                                     "Napoli", "Palermo", "Roma", "Torino", "Venezia", "Nazionale"};
// The top byte is zero, yet the colours are opaque: QColor ignores the alpha of a QRgb.
constexpr QRgb ColoriRuote[] = {0xd0d0d0, 0x2f6fb5, 0xc0392b, 0x7b4ea3, 0xd35400, 0x27ae60, 0x1f8a9e,
                                0x8e44ad, 0xb03a2e, 0x5d6d7e, 0x16a085, 0xb7950b};

} // namespace

ButtonFace FaceOfButton(const std::string& name, const std::string& toolTip) {
    // The button's name says best what it does; its tooltip's words come second.
    const Azione* found = nullptr;
    // The first row that fits wins, in this pass and in the next, so the order of the table
    // matters where one name begins with another.
    for (const Azione& a : Azioni)
        if (!found && StartsWith(name, a.name)) found = &a;
    // A tooltip with both "stampa" and "salva" gets the print picture, whose row comes first. Rows
    // with an empty word are skipped, since a search for an empty text succeeds in any tooltip.
    for (const Azione& a : Azioni)
        if (!found && *a.word && Mentions(toolTip, a.word)) found = &a;
    if (found) {
        ButtonFace face;
        if (*found->theme || found->standard != QStyle::SP_CustomBase) face.icon = ThemeIcon(found->theme, found->standard);
        if (face.icon.isNull()) face.text = QString::fromUtf8(found->text);
        // The hint is filled even when the picture was found, since the text is then left empty.
        face.hint = QString::fromUtf8(found->hint ? found->hint : found->text);
        return face;
    }
    // Buttons named as labels hold a text the window writes in later (the rows of dates
    // of the distance sums): blank until then, as on the system they were made for.
    if (StartsWith(name, "lbl")) return {};
    // No action of its own: the first word of its tooltip, or its name without the prefix.
    QString text = Q(toolTip).trimmed().section(QLatin1Char(' '), 0, 0);
    // With no tooltip, "cmdOrdina" shows "Ordina"; a name without the prefix is shown whole.
    if (text.isEmpty()) text = Q(name).mid(StartsWith(name, "cmd") ? 3 : 0);
    return {QIcon(), text, {}};
}

// The plate test must agree with the one in WheelBadgeLayout, which also takes one pixel off each
// side. For wheel 1, a size of 60 by 20 gives 58 > 36 and so "Bari"; 20 by 20 gives 18 > 36, which
// is false, and so "BA".
QString WheelBadgeText(int wheel, QSize size) {
    if (wheel < 0 || wheel > 11) return {};
    // "Tutte" has no code a user reads as such ("Tu" reads as a cut word): it is written whole,
    // in a smaller font when the disc is small.
    const bool plate = size.width() - 2 > 2 * (size.height() - 2);
    return QString::fromLatin1(plate || wheel == 0 ? NomiRuote[wheel] : CodiciRuote[wheel]);
}

namespace {

// The largest bold font, from the size the badge suits down to the smallest legible one,
// that holds the text within room.
QFont BadgeFont(const QString& text, int size, qreal room) {
    QFont font = QApplication::font();
    font.setBold(true);
    font.setPixelSize(std::max(6, size));
    while (font.pixelSize() > 6 && QFontMetrics(font).horizontalAdvance(text) > room)
        font.setPixelSize(font.pixelSize() - 1);
    // At 6 pixels the text may still be wider than the room: BadgeText::Whole tells.
    return font;
}

// A wheel's code ("BA" ... "NZ"), not its name or "Tutte".
bool CodiceRuota(const QString& text) { return text.size() <= 2; }

} // namespace

bool BadgeText::Whole() const { return QFontMetrics(font).horizontalAdvance(text) <= room; }

// Lays the text out in a disc or a plate first, and leaves the disc for an upright box or a tile
// only when the text doesn't fit even at the smallest font. A plate is kept whether its name fits
// or not. A code in 20 by 20 has an inner square of 18, a room of 14 and a font that starts at 8
// pixels (18 * 0.45, cut to a whole number).
BadgeText WheelBadgeLayout(int wheel, QSize size) {
    BadgeText b;
    b.text = WheelBadgeText(wheel, size);
    // WheelBadge paints this same rectangle: change the margins in both or the text is measured
    // for another shape.
    const QRectF r = QRectF(QPointF(0, 0), QSizeF(size.expandedTo(QSize(1, 1)))).adjusted(1, 1, -1, -1);
    const bool plate = r.width() > 2 * r.height();
    b.room = r.width() - 4;
    b.font = BadgeFont(b.text, int(std::min(r.width(), r.height()) * (plate ? 0.6 : 0.45)), b.room);
    if (b.Whole() || plate) return b;
    // The rounded ends of a plate or the corners of a tile take little of its length. Only a
    // word ("Tutte") stands up a tall box: a code of two letters turned on its side reads as
    // no code at all, so it goes on a tile, smaller.
    if (r.height() > r.width() + 4 && !CodiceRuota(b.text)) {
        b.upright = true;
        // Upright, the text runs along the height, so the room comes from the height and the font
        // size from the width.
        b.room = r.height() - 2;
        b.font = BadgeFont(b.text, int(r.width() * 0.6), b.room);
    } else {
        b.tile = true;
        b.room = r.width() - 2;
        b.font = BadgeFont(b.text, int(r.height() * 0.45), b.room);
    }
    return b;
}

// Chooses the badge's size for a box: a square with some air around it if the text fits there,
// else a tall shape for a word in a tall box, else a larger square. A box of 30 by 22 tries 16 by
// 16 first and ends at 20 by 20. The floor of 8 pixels holds even for a smaller box.
QSize WheelBadgeSize(int wheel, QSize box) {
    const int side = std::max(8, std::min(box.width(), box.height()) - 6);
    const QSize square(side, side);
    if (WheelBadgeLayout(wheel, square).Whole()) return square;
    // A square is never a plate, so the text here is a code or "Tutte", and only "Tutte" can take
    // the tall shape.
    if (box.height() > box.width() + 4 && !CodiceRuota(WheelBadgeText(wheel, square)))
        return QSize(side, std::max(side, box.height() - 4));
    const int full = std::max(8, std::min(box.width(), box.height()) - 2);
    return QSize(full, full);
}

QImage WheelBadge(int wheel, QSize size, bool yellow) {
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // An unknown wheel gives a transparent picture of the size asked for, not a null one.
    if (wheel < 0 || wheel > 11) return image;
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The outline's pen straddles the edge of the rectangle: the pixel left on each side keeps it
    // from being cut.
    QRectF r = QRectF(image.rect()).adjusted(1, 1, -1, -1);
    QColor back = yellow ? QColor(255, 221, 0) : QColor(ColoriRuote[wheel]);
    p.setBrush(back);
    p.setPen(QPen(back.darker(150), 1));
    const BadgeText b = WheelBadgeLayout(wheel, size);
    // The disc is for the layouts that are neither plate, upright nor tile; the others get corners
    // rounded by a quarter of the short side.
    if (r.width() > 2 * r.height() || b.upright || b.tile)
        p.drawRoundedRect(r, std::min(r.width(), r.height()) / 4, std::min(r.width(), r.height()) / 4);
    else p.drawEllipse(r);
    p.setFont(b.font);
    // Black goes on the two light backgrounds, the yellow and the pale grey of wheel 0.
    p.setPen(yellow || wheel == 0 ? Qt::black : Qt::white);
    if (b.upright) {
        // Read from the bottom up, as the spine of a book.
        p.translate(r.center());
        p.rotate(-90);
        // The axes are turned by now, so width and height change places in a rectangle centred on
        // the new origin.
        p.drawText(QRectF(-r.height() / 2, -r.width() / 2, r.height(), r.width()), Qt::AlignCenter, b.text);
    } else {
        p.drawText(r, Qt::AlignCenter, b.text);
    }
    return image;
}

QString WheelName(int wheel) { return wheel >= 0 && wheel <= 11 ? QString::fromLatin1(NomiRuote[wheel]) : QString(); }

// Looks at the prefix only, and "ruota-" covers the yellow badges too. A key accepted here may
// still give a null picture ("ruota-x") or a transparent one ("ruota-99") from DrawnPicture.
bool IsDrawnPicture(const std::string& key) { return StartsWith(key, "ruota-") || StartsWith(key, "logo-"); }

QImage DrawnPicture(const std::string& key, QSize size) {
    auto number = [&](std::string_view prefix) {
        std::string rest = key.substr(prefix.size());
        // One or two digits are accepted, so stoi can neither fail nor overflow: "07" gives 7,
        // while "123" and "x" give -1.
        if (rest.empty() || rest.size() > 2 || !std::all_of(rest.begin(), rest.end(), ::isdigit)) return -1;
        return std::stoi(rest);
    };
    // The longer prefix has to be tested first: "ruota-" matches these keys as well and would
    // leave "gialla-3", which is no number.
    if (StartsWith(key, "ruota-gialla-")) return number("ruota-gialla-") >= 0 ? WheelBadge(number("ruota-gialla-"), size, true) : QImage();
    if (StartsWith(key, "ruota-")) return number("ruota-") >= 0 ? WheelBadge(number("ruota-"), size) : QImage();
    if (!StartsWith(key, "logo-")) return {};
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // A logo key other than the two compared here is drawn as SuperEnalotto.
    QString name = key == "logo-lotto" ? QStringLiteral("Lotto") : key == "logo-10elotto" ? QStringLiteral("10eLotto") : QStringLiteral("SuperEnalotto");
    QFont font = QApplication::font();
    font.setBold(true);
    font.setPixelSize(std::max(6, size.height() / 3));
    while (font.pixelSize() > 6 && QFontMetrics(font).horizontalAdvance(name) > size.width() - 4) font.setPixelSize(font.pixelSize() - 1);
    p.setFont(font);
    p.setPen(QColor(0, 90, 40));
    // A name still wider than the picture at the smallest size is narrowed to fit, never cut.
    const int advance = QFontMetrics(font).horizontalAdvance(name);
    if (advance > image.width() - 2 && advance > 0) {
        const qreal middle = image.width() / 2.0;
        p.translate(middle, 0);
        // Scaling around the middle keeps the name centred: an advance of 100 in a picture 52 wide
        // is scaled by 0.5.
        p.scale(qreal(std::max(1, image.width() - 2)) / advance, 1);
        p.translate(-middle, 0);
    }
    // Twice the advance leaves the name room before scaling, and the rectangle stays centred on
    // the picture.
    p.drawText(QRectF(image.width() / 2.0 - advance, 0, 2.0 * advance, image.height()), Qt::AlignCenter, name);
    return image;
}

// Fills each line with as many words as the width takes. The caption comes back untouched when it
// has breaks of its own, already fits, can't be split or would be too tall.
QString WrappedCaption(const QFontMetrics& metrics, const QString& caption, int width, int height) {
    if (caption.contains(QLatin1Char('\n')) || metrics.horizontalAdvance(caption) <= width) return caption;
    QStringList lines;
    QString line;
    for (const QString& word : caption.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        // The test for an empty line lets a word wider than the whole width stand alone, without a
        // blank line before it.
        if (!line.isEmpty() && metrics.horizontalAdvance(longer) > width) {
            lines << line;
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.isEmpty()) lines << line;
    // Three lines with a spacing of 15 need 45 pixels: at a height of 40 the caption stays on one
    // line.
    if (lines.size() < 2 || lines.size() * metrics.lineSpacing() > height) return caption;
    return lines.join(QLatin1Char('\n'));
}

QFont FittedFont(const QFont& font, const QString& caption, int width) {
    QString plain = caption;
    // The & marks the access key and is not drawn, so it must not count in the width.
    plain.remove(QLatin1Char('&'));
    if (plain.isEmpty() || plain.contains(QLatin1Char('\n')) || QFontMetrics(font).horizontalAdvance(plain) <= width)
        return font;
    QFont smaller = font;
    // Goes down by quarter points to seven eighths of the size: from 8 points it tries 7.75, 7.5,
    // 7.25 and 7, and if none fits the font is returned unchanged. A font sized in pixels reports
    // -1 points, so the loop doesn't run and that font is returned unchanged too.
    for (double size = font.pointSizeF() - 0.25; size >= font.pointSizeF() * 7 / 8; size -= 0.25) {
        smaller.setPointSizeF(size);
        if (QFontMetrics(smaller).horizontalAdvance(plain) <= width) return smaller;
    }
    return font;
}

// --- Painted widget ---------------------------------------------------------------------

PaintedWidget::PaintedWidget(QWidget* parent) : QWidget(parent) {}

void PaintedWidget::paintEvent(QPaintEvent*) {
    if (!paint) return;
    painting_ = true;
    QPainter painter(this);
    QtCanvas canvas(painter, width(), height());
    // The painter and the canvas over it live only for this call: the callback must not keep them.
    paint(painter, canvas);
    painting_ = false;
}

// The base class is not called, here or in the other mouse handlers, so the event stays accepted
// and doesn't go on to the parent unless the callback ignores it.
void PaintedWidget::mousePressEvent(QMouseEvent* event) {
    if (pressed) pressed(event);
}
void PaintedWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (released) released(event);
}
void PaintedWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    if (doubleClicked) doubleClicked(event);
}
void PaintedWidget::mouseMoveEvent(QMouseEvent* event) {
    if (moved) moved(event);
}

bool PaintedWidget::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip && toolTipAt) {
        auto* help = static_cast<QHelpEvent*>(event);
        QString tip = toolTipAt(help->pos());
        // An empty tip takes away the one still showing from another spot of the widget.
        if (tip.isEmpty()) QToolTip::hideText();
        else QToolTip::showText(help->globalPos(), tip, this);
        return true;
    }
    return QWidget::event(event);
}

// --- Up-down ----------------------------------------------------------------------------

UpDownWidget::UpDownWidget(QWidget* parent) : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this)) {
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {up_, down_}) {
        // A button held down keeps emitting clicked, so stepped is called again and again until it
        // is let go.
        b->setAutoRepeat(true);
        // A click on an arrow leaves the keyboard focus where it was.
        b->setFocusPolicy(Qt::NoFocus);
    }
    QObject::connect(up_, &QToolButton::clicked, this, [this] {
        if (stepped) stepped(1);
    });
    QObject::connect(down_, &QToolButton::clicked, this, [this] {
        if (stepped) stepped(-1);
    });
}

void UpDownWidget::resizeEvent(QResizeEvent*) {
    // The lower button takes the odd pixel: a height of 21 gives 10 and 11.
    int half = height() / 2;
    up_->setGeometry(0, 0, width(), half);
    down_->setGeometry(0, half, width(), height() - half);
}

// --- List model -------------------------------------------------------------------------

ListModel::ListModel(ui::ListControl* list, QObject* parent) : QAbstractListModel(parent), list_(list) {
    rows_ = list_ ? list_->ListCount() : 0;
}

// The reset makes the views drop their indexes; from then on the null list_ makes data answer
// nothing.
void ListModel::Detach() {
    beginResetModel();
    list_ = nullptr;
    rows_ = 0;
    endResetModel();
}

// Also guards the static_cast in data. After Detach the cast of a null pointer gives null, so the
// answer is false.
bool ListModel::CheckBoxes() const {
    auto* box = dynamic_cast<ui::ListBox*>(list_);
    return box && box->Style == 1;
}

// Until the reset, rowCount goes on answering the old rows_, because Qt wants the count to change
// only between begin and end. With an equal count the rows are just announced as changed, which
// leaves the views' selection alone.
void ListModel::Refresh() {
    int rows = list_ ? list_->ListCount() : 0;
    if (rows != rows_) {
        beginResetModel();
        rows_ = rows;
        endResetModel();
    } else if (rows > 0) {
        emit dataChanged(index(0), index(rows - 1));
    }
}

int ListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

QVariant ListModel::data(const QModelIndex& index, int role) const {
    // Checked against the control's own count, since the list may have become shorter than rows_
    // before Refresh is called.
    if (!list_ || index.row() < 0 || index.row() >= list_->ListCount()) return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole) return Q(list_->List(index.row()));
    if (role == Qt::CheckStateRole && CheckBoxes())
        return static_cast<ui::ListBox*>(list_)->Selected(index.row()) ? Qt::Checked : Qt::Unchecked;
    return {};
}

Qt::ItemFlags ListModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractListModel::flags(index);
    if (CheckBoxes()) f |= Qt::ItemIsUserCheckable;
    return f;
}

// --- List view model --------------------------------------------------------------------

ListViewModel::ListViewModel(ui::ListView* view, QObject* parent) : QAbstractTableModel(parent), view_(view) {
    // Unlike ListModel, this one needs a control that is not null.
    rows_ = view_->Count();
    // A list with no headers still gets one column, so that its rows have a cell to show.
    columns_ = std::max<int>(1, int(view_->ColumnHeaders().size()));
}

void ListViewModel::Detach() {
    beginResetModel();
    view_ = nullptr;
    rows_ = 0;
    columns_ = 0;
    endResetModel();
}

// Returns true when the model was reset, which makes views lose their selection and current row.
// Going from 10 rows to 11 resets; 10 rows with new texts only send change signals and return
// false.
bool ListViewModel::Refresh() {
    if (!view_) return false;
    int rows = view_->Count(), columns = std::max<int>(1, int(view_->ColumnHeaders().size()));
    if (rows != rows_ || columns != columns_) {
        beginResetModel();
        rows_ = rows;
        columns_ = columns;
        endResetModel();
        return true;
    }
    if (rows > 0) emit dataChanged(index(0, 0), index(rows - 1, columns - 1));
    emit headerDataChanged(Qt::Horizontal, 0, columns - 1);
    return false;
}

int ListViewModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }
int ListViewModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : columns_; }

QVariant ListViewModel::data(const QModelIndex& index, int role) const {
    // Read only: a row reached for change would tell the list it changed, and the screen would
    // draw it again for ever.
    const ui::ListView* list = view_;
    if (!list || index.row() >= list->Count()) return {};
    // The control counts rows from 1 and columns from 0: the model's first row is row 1 there.
    int row = index.row() + 1, column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return Q(list->CellText(row, column));
    case Qt::TextAlignmentRole: {
        const auto& columns = list->ColumnHeaders();
        // A column without a header, as in a list that has none, is aligned left.
        int a = size_t(column) < columns.size() ? columns[size_t(column)].Alignment : 0;
        Qt::Alignment h = a == 1 ? Qt::AlignRight : a == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
        return QVariant::fromValue(h | Qt::AlignVCenter);
    }
    case Qt::ForegroundRole:
    case Qt::FontRole: {
        const ui::ListCell cell = list->CellStyle(row, column);
        // An empty QVariant leaves the view its own colour; in the same way only bold cells bring
        // a font.
        if (role == Qt::ForegroundRole) return cell.hasColor ? QVariant(ToQColor(cell.ForeColor)) : QVariant();
        if (!cell.Bold) return {};
        QFont f = ToQFont(list->Font());
        f.setBold(true);
        return f;
    }
    case Qt::CheckStateRole:
        // Nothing is returned where there is no box to draw, so a virtual list is never asked for
        // an Item here.
        if (column != 0 || !list->Checkboxes || list->IsVirtual()) return {};
        return list->Item(row).Checked ? Qt::Checked : Qt::Unchecked;
    default:
        return {};
    }
}

bool ListViewModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!view_ || role != Qt::CheckStateRole || index.column() != 0 || view_->IsVirtual()) return false;
    // Refusing the change leaves the box as it was while the list is disabled or busy.
    if (!view_->Enabled() || view_->Busy()) return false;
    int row = index.row() + 1;
    ui::ListView* view = view_;
    // The new state is stored and announced before ItemCheck is raised, so a handler that reads
    // Checked finds the new value.
    view->Item(row).Checked = value.toInt() == Qt::Checked;
    emit dataChanged(index, index);
    // EnterHandler and LeaveHandler go in pairs around the event: a return added between them
    // would leave the application inside a handler.
    ui::app().EnterHandler();
    view->Raise(view->ItemCheck, row);
    ui::app().LeaveHandler();
    return true;
}

QVariant ListViewModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (!view_ || orientation != Qt::Horizontal) return {};
    const auto& columns = view_->ColumnHeaders();
    // The single column of a list without headers has no title. A negative section becomes a huge
    // number in the cast and is turned away as well.
    if (size_t(section) >= columns.size()) return {};
    if (role == Qt::DisplayRole) return Q(columns[size_t(section)].Text);
    if (role == Qt::TextAlignmentRole) {
        int a = columns[size_t(section)].Alignment;
        return QVariant::fromValue((a == 1 ? Qt::AlignRight : a == 2 ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    return {};
}

Qt::ItemFlags ListViewModel::flags(const QModelIndex& index) const {
    // Built without the base class's flags: no cell can be edited, and only the first column can
    // carry a check box.
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (view_ && view_->Checkboxes && index.column() == 0) f |= Qt::ItemIsUserCheckable;
    return f;
}

} // namespace gui

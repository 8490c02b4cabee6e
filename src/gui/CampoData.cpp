#include "gui/CampoData.h"

#include "gui/Convert.h"
#include "ui/DataDigitata.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QScreen>
#include <QStyle>
#include <QToolButton>
#include <QWheelEvent>

#include <algorithm>

namespace gui {

namespace {

constexpr int InizioCampo[] = {0, 3, 6};
constexpr int LunghezzaCampo[] = {2, 2, 4};

} // namespace

CampoData::CampoData(QWidget* parent) : QLineEdit(parent), pulsante_(new QToolButton(this)), calendario_(new QCalendarWidget(this)) {
    // Only the keys a date is typed with reach the line; nothing edits it in place.
    setContextMenuPolicy(Qt::NoContextMenu);
    setDragEnabled(false);
    setAcceptDrops(false);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    pulsante_->setArrowType(Qt::DownArrow);
    pulsante_->setFocusPolicy(Qt::NoFocus);
    pulsante_->setCursor(Qt::ArrowCursor);
    QObject::connect(pulsante_, &QToolButton::clicked, this, [this] { ApriCalendario(); });
    calendario_->setWindowFlags(Qt::Popup);
    calendario_->setLocale(QLocale(QLocale::Italian, QLocale::Italy));
    calendario_->setGridVisible(true);
    auto scegli = [this](QDate d) {
        calendario_->hide();
        if (d.isValid() && d != data_ && scelta) scelta(d);
    };
    QObject::connect(calendario_, &QCalendarWidget::clicked, this, scegli);
    QObject::connect(calendario_, &QCalendarWidget::activated, this, scegli);
}

void CampoData::Mostra(QDate giorno, QDate minimo, QDate massimo, bool digitando, const QString& inCorso, int campo) {
    data_ = giorno;
    minimo_ = minimo;
    massimo_ = std::max(minimo, massimo);
    digitando_ = digitando;
    digitato_ = inCorso;
    campo_ = std::clamp(campo, 0, 2);
    Aggiorna();
}

void CampoData::Aggiorna() {
    if (Digitando()) {
        if (text() != digitato_) setText(digitato_);
        setCursorPosition(int(digitato_.size()));
        return;
    }
    const QString testo = data_.toString(QStringLiteral("dd/MM/yyyy"));
    if (text() != testo) setText(testo);
    // The field chosen shows only while the picker has the keyboard, as the system's does.
    if (hasFocus()) setSelection(InizioCampo[campo_], LunghezzaCampo[campo_]);
    else deselect();
}

void CampoData::Scegli(int campo) {
    campo_ = std::clamp(campo, 0, 2);
    Aggiorna();
    if (campoScelto) campoScelto(campo_);
}

void CampoData::ApriCalendario() {
    calendario_->setDateRange(minimo_, massimo_);
    calendario_->setSelectedDate(data_);
    calendario_->adjustSize();
    QRect dove(mapToGlobal(QPoint(0, height())), calendario_->sizeHint());
    if (QScreen* schermo = screen()) {
        const QRect libero = schermo->availableGeometry();
        if (dove.bottom() > libero.bottom()) dove.moveBottom(mapToGlobal(QPoint(0, 0)).y() - 1);
        if (dove.right() > libero.right()) dove.moveRight(libero.right());
        if (dove.left() < libero.left()) dove.moveLeft(libero.left());
    }
    calendario_->setGeometry(dove);
    calendario_->show();
    calendario_->setFocus(Qt::PopupFocusReason);
}

void CampoData::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        QGuiApplication::clipboard()->setText(text());
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        // A date pasted goes in as if typed.
        if (digitato)
            for (QChar c : QGuiApplication::clipboard()->text())
                if (c.unicode() < 128) digitato(char(c.unicode()));
        return;
    }
    if (premuto && premuto(VbKeyCode(event->key()), VbShift(event->modifiers()))) return;
    const QString t = event->text();
    if (t.size() == 1 && t[0].unicode() < 128 && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        const char c = char(t[0].unicode());
        if ((c >= '0' && c <= '9') || ui::SeparatoreData(c)) {
            if (digitato) digitato(c);
            return;
        }
        // Any other character is no part of a date: the line stays as it is.
        if (t[0].isPrint()) return;
    }
    // Keys the picker does not use (Return, F1, Esc with no date typed) go on to the window.
    event->ignore();
}

void CampoData::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // Reached with Tab or Shift+Tab, the picker chooses the day, where a date is typed from.
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason) Scegli(0);
    else Aggiorna();
}

void CampoData::mousePressEvent(QMouseEvent* event) {
    event->accept();
    // A click chooses the field under it; the caret of a date being typed stays at its end.
    if (event->button() != Qt::LeftButton || Digitando()) return;
    const int dove = cursorPositionAt(event->position().toPoint());
    Scegli(dove <= 2 ? 0 : dove <= 5 ? 1 : 2);
}

void CampoData::mouseMoveEvent(QMouseEvent* event) { event->accept(); }
void CampoData::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }
void CampoData::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void CampoData::wheelEvent(QWheelEvent* event) {
    // Only the picker that has the keyboard turns with the wheel: scrolling past it changes nothing.
    const int delta = event->angleDelta().y();
    if (!hasFocus() || Digitando() || delta == 0) {
        event->ignore();
        return;
    }
    if (premuto) premuto(delta > 0 ? 38 : 40, 0);
    event->accept();
}

void CampoData::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    const int bordo = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    const int larghezza = std::min(style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this), std::max(0, width() / 3));
    pulsante_->setGeometry(width() - bordo - larghezza, bordo, larghezza, std::max(0, height() - 2 * bordo));
    setTextMargins(0, 0, larghezza, 0);
}

void CampoData::inputMethodEvent(QInputMethodEvent* event) { event->ignore(); }

} // namespace gui

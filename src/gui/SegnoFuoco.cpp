/*
 * Follows the application's focus changes and keeps one ring around the marked control that holds
 * the focus. Segui climbs from the focused widget to the marked one and moves the event filter
 * there; the filter calls Piazza again whenever that control moves, resizes, shows, hides or
 * changes parent. Control and ring are held by QPointer, since either may be destroyed along with
 * its window.
 */
#include "gui/SegnoFuoco.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

#include <vector>

namespace gui {

namespace {
constexpr int Margine = 3; // the ring's width outside the control: 1 light, 2 dark
constexpr const char* Proprieta = "quintaraControllo";
} // namespace

AnelloFuoco::AnelloFuoco(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setObjectName(QStringLiteral("anelloFuoco"));
}

void AnelloFuoco::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const auto anello = [&p](const QRect& fuori, int spessore, const QColor& c) {
        p.fillRect(QRect(fuori.left(), fuori.top(), fuori.width(), spessore), c);
        // QRect's bottom and right are the last pixels inside, hence the + 1: bottom 19 and
        // thickness 2 fill rows 18 and 19.
        p.fillRect(QRect(fuori.left(), fuori.bottom() - spessore + 1, fuori.width(), spessore), c);
        p.fillRect(QRect(fuori.left(), fuori.top(), spessore, fuori.height()), c);
        p.fillRect(QRect(fuori.right() - spessore + 1, fuori.top(), spessore, fuori.height()), c);
    };
    anello(rect(), 1, QColor(255, 255, 255));
    anello(rect().adjusted(1, 1, -1, -1), 2, QColor(0, 0, 0));
}

SegnoFuoco::SegnoFuoco() {
    // Needs the application object to exist already.
    QObject::connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { Segui(now); });
}

void SegnoFuoco::SegnaControllo(QWidget& widget) { widget.setProperty(Proprieta, true); }

QWidget* SegnoFuoco::ControlloDi(QWidget* focused) {
    for (QWidget* w = focused; w; w = w->parentWidget()) {
        if (w->property(Proprieta).toBool()) return w;
        // The window itself is tested before the climb stops, so a dialog never counts as part of
        // a control in its parent window.
        if (w->isWindow()) break;
    }
    return nullptr;
}

bool SegnoFuoco::EAnello(const QObject* object) { return dynamic_cast<const AnelloFuoco*>(object) != nullptr; }

QPixmap SegnoFuoco::FotoSenzaAnello(QWidget& widget) {
    // The ring has no meta-object of its own: found among the widgets by its class.
    std::vector<QPointer<QWidget>> nascosti;
    for (QWidget* figlio : widget.findChildren<QWidget*>())
        if (EAnello(figlio) && figlio->isVisible()) {
            // Only rings hidden here are shown again afterwards; one that was hidden before stays
            // hidden.
            figlio->hide();
            nascosti.emplace_back(figlio);
        }
    QPixmap foto = widget.grab();
    for (const QPointer<QWidget>& anello : nascosti)
        if (anello) anello->show();
    return foto;
}

void SegnoFuoco::Segui(QWidget* now) {
    QWidget* target = ControlloDi(now);
    if (target_ != target) {
        if (target_) target_->removeEventFilter(this);
        target_ = target;
        if (target_) target_->installEventFilter(this);
    }
    Piazza();
}

void SegnoFuoco::Piazza() {
    QWidget* parent = target_ ? target_->parentWidget() : nullptr;
    if (!target_ || !parent || !target_->isVisible()) {
        if (anello_) anello_->hide();
        return;
    }
    // setParent hides a widget, so the show() below is needed for a moved ring as well as for a
    // new one.
    if (!anello_) anello_ = new AnelloFuoco(parent);
    else if (anello_->parentWidget() != parent) anello_->setParent(parent);
    // Both are children of the same parent, so the coordinates agree: a control at 10,10 of 50 by
    // 20 gets a ring at 7,7 of 56 by 26.
    anello_->setGeometry(target_->geometry().adjusted(-Margine, -Margine, Margine, Margine));
    anello_->show();
    anello_->raise();
    anello_->update();
}

bool SegnoFuoco::eventFilter(QObject* watched, QEvent* event) {
    if (watched == target_) switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::ZOrderChange:
        case QEvent::ParentChange: Piazza(); break;
        default: break;
        }
    // The event is only observed: the control still receives it.
    return QObject::eventFilter(watched, event);
}

} // namespace gui

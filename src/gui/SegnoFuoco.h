#pragma once
// The mark that shows which control has the keyboard: a ring two pixels thick, dark inside a light
// edge so that it shows on any window colour, drawn around the control (button, wheel box, text
// box, list, grid, picker) that holds the focus. The style's own hint (a one-pixel line in the
// highlight colour, none on some kinds) is too faint to find at a glance.
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

namespace gui {

// The ring itself: a child of the control's parent, over the control and a little beyond it,
// drawing its edge only and letting the mouse through.
class AnelloFuoco : public QWidget {
public:
    explicit AnelloFuoco(QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;
};

// Follows the focus through the program and keeps the ring around the control that has it.
class SegnoFuoco : public QObject {
public:
    SegnoFuoco();
    // Marks a widget as a control's: the ring goes around it when it, or a part of it (the line
    // of a combo box, the field of a picker), has the focus.
    static void SegnaControllo(QWidget& widget);
    // The control's widget a focused widget belongs to; null for widgets that are no control's
    // (a dialog's, a window's own client area).
    static QWidget* ControlloDi(QWidget* focused);
    // Whether a widget is the ring: no control of its window's, so a walk over the controls
    // (the room beside a caption) passes it by.
    static bool EAnello(const QObject* object);
    // The widget as it is drawn, without the ring: a window printed on paper shows its controls,
    // not the keyboard's mark around the button that printed it.
    static QPixmap FotoSenzaAnello(QWidget& widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Segui(QWidget* now);
    void Piazza();

    QPointer<QWidget> target_;
    // Made anew when its window took it away with its own widgets.
    QPointer<AnelloFuoco> anello_;
};

} // namespace gui

#include "gui/Binder.h"

#include "gui/CampoData.h"
#include "gui/Convert.h"
#include "gui/FormWindow.h"
#include "gui/QtCanvas.h"
#include "gui/SegnoFuoco.h"
#include "gui/Widgets.h"
#include "ui/App.h"
#include "ui/ChartPainter.h"
#include "ui/Constants.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/LabelGrid.h"
#include "ui/ListView.h"
#include "ui/OpsPainter.h"
#include "ui/PictureBox.h"
#include "ui/Tasti.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QShortcutEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QWheelEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QStylePainter>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QStyleOptionButton>
#include <QStyle>
#include <QTableView>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace gui {

bool Accepts(const ui::Control& c) {
    if (!c.Enabled() || !c.Visible() || c.Busy()) return false;
    const ui::Form& f = c.Parent();
    if (!f.Enabled() || !f.Loaded()) return false;
    for (const ui::Control* k = c.Container(); k; k = k->Container())
        if (!k->Enabled() || !k->Visible()) return false;
    return true;
}

void AsUser(const std::function<void()>& action) {
    ui::HandlerFrame frame;
    action();
}

namespace {

int MouseButton(Qt::MouseButton b) { return b == Qt::LeftButton ? 1 : b == Qt::RightButton ? 2 : b == Qt::MiddleButton ? 4 : 0; }

// The system draws edit fields and lists on the window colour; the layer gives every
// control the button face, so that face on an input control means "not chosen".
QColor InputBack(ui::Color back) {
    ui::Color c = ui::TranslateColor(back);
    return c == ui::TranslateColor(ui::vbButtonFace) ? QColor(Qt::white) : ToQColor(c);
}

void SetRoles(QWidget* w, QPalette::ColorRole backRole, QColor back, QPalette::ColorRole foreRole, QColor fore) {
    QPalette p = w->palette();
    p.setColor(backRole, back);
    p.setColor(foreRole, fore);
    w->setPalette(p);
}

// A box the window colours, drawn disabled as the style draws a disabled box: its face and
// text pale, whatever colours the window gives it for use, so that it looks as unusable as it
// is. Enabled, it keeps the window's colours.
void ColoriSpentiDelloStile(QWidget* w) {
    QPalette p = w->palette();
    const QPalette stile = QApplication::palette(w);
    for (QPalette::ColorRole r : {QPalette::Base, QPalette::Text, QPalette::Window, QPalette::WindowText, QPalette::Button,
                                  QPalette::ButtonText})
        p.setColor(QPalette::Disabled, r, stile.color(QPalette::Disabled, r));
    w->setPalette(p);
}

QDate DateOf(std::int32_t serial) { return QDate(1899, 12, 30).addDays(serial); }

// "#n": a list's item by its number, as UserSet takes it.
std::string ItemNumber(int row) {
    std::string item(1, '#');
    item += std::to_string(row);
    return item;
}

const QImage& CachedImage(const std::string& file, QSize size = QSize(32, 32)) {
    static std::map<std::pair<std::string, std::pair<int, int>>, QImage> cache;
    // A picture file, or one of the pictures drawn here by key at the size of its box.
    const bool drawn = IsDrawnPicture(file);
    auto key = std::make_pair(file, drawn ? std::make_pair(size.width(), size.height()) : std::make_pair(0, 0));
    auto it = cache.find(key);
    if (it == cache.end()) it = cache.emplace(key, drawn ? DrawnPicture(file, size) : QImage(Q(file))).first;
    return it->second;
}

QIcon PictureIcon(const std::string& picture, QSize size) {
    if (picture.empty()) return {};
    const QImage& image = CachedImage(picture, size);
    return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
}

// A caption that neither fits its box nor wraps in it takes free room to the box's right,
// up to the next control there or the container's edge: the system's fonts showed these
// captions whole in the boxes the windows give them.
void GrowIntoFreeRoom(QWidget& w, const ui::Control& c, QStyle::SubElement contents) {
    const QString caption = Q(c.Caption());
    QWidget* parent = w.parentWidget();
    if (!parent || caption.isEmpty()) return;
    QStyleOptionButton opt;
    opt.initFrom(&w);
    const QRect room = w.style()->subElementRect(contents, &opt, &w);
    // A box no wider than its square is a bare box: its design caption ("Check1") never
    // showed, and growing it would lay the caption over the controls beside it.
    if (room.width() <= 0) return;
    // The control's own font: the widget's may be one made smaller to fit the box before.
    const QFontMetrics fm(ToQFont(c.Font()));
    if (WrappedCaption(fm, caption, room.width(), w.height()).contains(QLatin1Char('\n'))) return;
    const int needed = room.left() + fm.horizontalAdvance(QString(caption).remove(QLatin1Char('&'))) + 2;
    const QRect r = w.geometry();
    if (needed <= r.width()) return;
    int limit = parent->contentsRect().right();
    for (QObject* o : parent->children()) {
        auto* sibling = qobject_cast<QWidget*>(o);
        if (!sibling || sibling == &w || sibling->isHidden() || sibling->isWindow() || SegnoFuoco::EAnello(sibling))
            continue;
        const QRect g = sibling->geometry();
        if (g.bottom() < r.top() || g.top() > r.bottom() || g.left() <= r.left()) continue;
        limit = std::min(limit, g.left() - 1);
    }
    const int width = std::min(needed, limit - r.left() + 1);
    if (width > r.width()) w.resize(width, r.height());
}

// The caption of a check box or option button beside its box: on lines when it is too
// long for one and the box is tall enough, else in a font a little smaller when that
// makes it fit.
void ShowCaption(QAbstractButton& w, const ui::Control& c, QStyle::SubElement contents) {
    QStyleOptionButton opt;
    opt.initFrom(&w);
    const int room = w.style()->subElementRect(contents, &opt, &w).width();
    const QFont font = ToQFont(c.Font());
    const QString caption = WrappedCaption(QFontMetrics(font), Q(c.Caption()), room, w.height());
    if (QFont fitted = FittedFont(font, caption, room - 2); w.font() != fitted) w.setFont(fitted);
    if (w.text() != caption) w.setText(caption);
}

} // namespace

// The wheel a check box stands for when the window gives it no caption: the wheel check
// boxes (chkRuota, the game wheels chkRuotaG) are numbered by wheel, 0 all wheels, 1 Bari
// to 11 Nazionale; the advanced rows of chkRuotaAvanzate repeat Bari to Nazionale from 1.
int WheelOfCheck(const ui::CheckBox& c) {
    if (!c.Caption().empty() || c.Index() < 0) return -1;
    if (c.Name() == "chkRuota" || c.Name() == "chkRuotaG") return c.Index() <= 11 ? c.Index() : -1;
    if (c.Name() == "chkRuotaAvanzate") return c.Index() >= 1 ? (c.Index() - 1) % 11 + 1 : -1;
    return -1;
}

// --- The common part ----------------------------------------------------------------------

namespace {

// The binders whose control changed while the loop was about to come back: each draws once
// when it does. Emptied whenever the loop has nothing left to do.
std::vector<QPointer<Binder>>& InAttesa() {
    static std::vector<QPointer<Binder>> attesa;
    return attesa;
}

// Notes when the program last began to answer the user or a timer.
class Orologio : public QObject {
public:
    QElapsedTimer inizio;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto t = event->type();
        if (event->spontaneous() || t == QEvent::Timer || t == QEvent::MetaCall) inizio.restart();
        return QObject::eventFilter(watched, event);
    }
};

// Milliseconds since the program began to answer the event it is handling. A handler that
// returns at once (a click, a turn of the wheel) leaves the drawing to the loop, which draws
// each widget once in its final state, never a half-changed window; one that keeps the loop
// waiting (a calculation between two yields) draws at once, so its progress still shows.
qint64 SenzaCiclo() {
    static QPointer<QCoreApplication> seguita;
    static QPointer<Orologio> orologio;
    QCoreApplication* app = QCoreApplication::instance();
    if (app && app != seguita) {
        seguita = app;
        orologio = new Orologio;
        orologio->setParent(app);
        app->installEventFilter(orologio);
        if (QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance())
            QObject::connect(d, &QAbstractEventDispatcher::aboutToBlock, orologio, [] { InAttesa().clear(); });
    }
    // Nothing answered yet (the start-up, before the loop runs): drawn at once.
    return orologio && orologio->inizio.isValid() ? orologio->inizio.elapsed() : std::numeric_limits<qint64>::max();
}

} // namespace

Binder::Binder(FormWindow& window, ui::Control& control) : window_(window), control_(&control) {
    control.SetObserver(this);
}

Binder::~Binder() {
    if (control_) control_->SetObserver(nullptr);
}

void Binder::SetWidget(QWidget* widget) {
    widget_ = widget;
    widget->installEventFilter(this);
    // The mouse reaches a widget's parts past it (a list's rows are its viewport's): a press whose
    // focus was refused is stopped there too.
    for (QWidget* parte : widget->findChildren<QWidget*>()) parte->installEventFilter(this);
    SegnoFuoco::SegnaControllo(*widget);
    std::string name = control_->Name();
    if (control_->Index() >= 0) {
        name += '(';
        name += std::to_string(control_->Index());
        name += ')';
    }
    widget->setObjectName(Q(name));
}

bool Binder::Graphical() const {
    if (!control_) return false;
    auto k = control_->kind();
    return k == ui::Kind::Label || k == ui::Kind::Line || k == ui::Kind::Shape || k == ui::Kind::Image;
}

void Binder::ControlChanged(ui::Control&) {
    if (!control_ || !widget_) return;
    const bool presto = SenzaCiclo() < AttesaDisegnoMs;
    if (Deferred() || presto) {
        if (pending_) return;
        pending_ = true;
        if (!Deferred()) InAttesa().emplace_back(this);
        QMetaObject::invokeMethod(this, [this] {
            if (!pending_) return;
            pending_ = false;
            SyncNow();
        }, Qt::QueuedConnection);
        return;
    }
    // The handler has kept the loop waiting: what it changed early is drawn now with this.
    SyncPending();
    SyncNow();
}

void SyncPending() {
    auto attesa = std::move(InAttesa());
    InAttesa().clear();
    for (auto& b : attesa)
        if (b && b->pending_) {
            b->pending_ = false;
            b->SyncNow();
        }
}

void Binder::ControlDestroyed(ui::Control&) {
    control_ = nullptr;
    OnDetach();
    if (widget_) widget_->hide();
}

void Binder::Detach() {
    if (!control_) return;
    control_->SetObserver(nullptr);
    control_ = nullptr;
    OnDetach();
}

void Binder::SyncNow() {
    if (!control_ || !widget_) return;
    auto* painted = dynamic_cast<PaintedWidget*>(widget_.data());
    if (painted && painted->Painting()) {
        // Changed while it paints itself: what it paints is already the new state.
        widget_->update();
        return;
    }
    Sync();
    if (!PaintsAtOnce() || !widget_->isVisible()) return;
    // At once, but not more often than the eye follows: a change within a few tens of
    // milliseconds of the last drawing waits for the event loop.
    if (!lastPaint_.isValid() || lastPaint_.elapsed() >= 30) {
        widget_->repaint();
        lastPaint_.restart();
    } else {
        widget_->update();
    }
}

void Binder::Sync() {
    if (!control_ || !widget_) return;
    syncing_ = true;
    ApplyGeometry();
    widget_->setEnabled(control_->Enabled());
    if (!styled_ || !(font_ == control_->Font())) {
        font_ = control_->Font();
        widget_->setFont(ToQFont(font_));
    }
    QString tip = Q(control_->ToolTipText());
    if (!styled_ || tip != toolTip_) {
        toolTip_ = tip;
        widget_->setToolTip(tip);
    }
    if (pointer_ != control_->MousePointer()) {
        pointer_ = control_->MousePointer();
        if (pointer_ == ui::vbDefault) widget_->unsetCursor();
        else widget_->setCursor(CursorShape(pointer_));
    }
    styled_ = true;
    ApplyPalette();
    SyncState();
    widget_->setVisible(control_->Visible());
    syncing_ = false;
}

void Binder::ApplyPalette() {
    widget_->setAutoFillBackground(true);
    SetRoles(widget_, QPalette::Window, ToQColor(control_->BackColor()), QPalette::WindowText, ToQColor(control_->ForeColor()));
}

void Binder::ApplyGeometry() {
    QRect r = ToPixels(ui::Rect{control_->Left(), control_->Top(), control_->Width(), control_->Height()});
    if (widget_->geometry() != r) widget_->setGeometry(r);
}

void Binder::Act(const std::function<void(ui::Control&)>& action) {
    if (!control_) return;
    action(*control_);
    window_.AfterUserAction();
}

bool Binder::EndsRefusedPress(const QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (!pressRefused_) return false;
        // The message of the refusal took the button's release: the press ends here.
        if (QGuiApplication::mouseButtons() == Qt::NoButton) pressRefused_ = false;
        return true;
    case QEvent::MouseMove:
        return pressRefused_;
    case QEvent::MouseButtonRelease:
        return std::exchange(pressRefused_, false);
    default:
        return false;
    }
}

bool Binder::eventFilter(QObject* watched, QEvent* event) {
    if (!control_ || !widget_) return false;
    if (watched != widget_) return widget_->isAncestorOf(static_cast<QWidget*>(watched)) && EndsRefusedPress(event);
    if (EndsRefusedPress(event)) return true;
    switch (event->type()) {
    case QEvent::KeyPress:
        return KeyPressed(static_cast<QKeyEvent*>(event));
    case QEvent::KeyRelease: {
        auto* key = static_cast<QKeyEvent*>(event);
        int code = VbKeyCode(key->key());
        if (code && control_->KeyUp && Accepts(*control_)) {
            int shift = VbShift(key->modifiers());
            ui::Control& c = *control_;
            AsUser([&] { c.Raise(c.KeyUp, code, shift); });
        }
        return false;
    }
    case QEvent::FocusIn:
        // A window the system activates gets the focus on its first widget, which may come before
        // or after the window's own choice: the choice the form holds stays.
        if (static_cast<QFocusEvent*>(event)->reason() == Qt::ActiveWindowFocusReason && window_.KeepsFormFocus(*control_))
            return false;
        FocusIn(static_cast<QFocusEvent*>(event)->reason());
        // The handlers may have sent the focus on already (back to a box whose value they refused,
        // into a message): the widget does not take a focus it no longer has, or a box would start
        // blinking its caret beside the focused one's, with no focus-out to come and stop it.
        return !widget_ || !widget_->hasFocus();
    case QEvent::Shortcut: {
        // A caption's access key: the layer presses it as the mouse would, the focus first, so a
        // box being left that refuses its value ends the press there, whatever the control.
        auto* shortcut = static_cast<QShortcutEvent*>(event);
        if (!shortcut->isAmbiguous() || shortcut->key().isEmpty()) {
            Act([](ui::Control& target) { ui::UsaTastoAccesso(target); });
            return true;
        }
        // A letter several captions mark: the screen takes them in a turn of its own, whatever has
        // the focus; the layer moves the focus to the next of them after it, as the runner's key does.
        const int letter = VbKeyCode(shortcut->key()[0].key());
        Act([letter](ui::Control& target) { ui::PremiTastoAccesso(target.Parent(), letter); });
        return true;
    }
    case QEvent::Wheel: {
        // Windows that scroll by the wheel hook MouseWheel; one call per wheel event.
        if (!control_->MouseWheel) return false;
        const int delta = static_cast<QWheelEvent*>(event)->angleDelta().y();
        Act([&](ui::Control& target) { target.UserMouseWheel(delta); });
        return true;
    }
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        pressedInside_ = mouse->button() == Qt::LeftButton;
        QPointF p = mouse->position();
        int button = MouseButton(mouse->button());
        float x = float(ToTwips(int(p.x()))), y = float(ToTwips(int(p.y())));
        if (control_->MouseDown) Act([&](ui::Control& target) { target.UserMouseDown(button, x, y); });
        return false;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        QPointF p = mouse->position();
        int button = MouseButton(mouse->button());
        float x = float(ToTwips(int(p.x()))), y = float(ToTwips(int(p.y())));
        if (control_->MouseUp && Accepts(*control_)) {
            ui::Control& c = *control_;
            AsUser([&] { c.Raise(c.MouseUp, button, 0, x, y); });
        }
        bool click = pressedInside_ && mouse->button() == Qt::LeftButton && widget_ &&
                     widget_->rect().contains(p.toPoint());
        pressedInside_ = false;
        if (click && ClicksOnRelease()) Act([](ui::Control& target) { target.UserClick(); });
        return false;
    }
    case QEvent::MouseButtonDblClick:
        if (ClicksOnRelease()) Act([](ui::Control& target) { target.UserDblClick(); });
        return false;
    default:
        return false;
    }
}

bool Binder::KeyPressed(QKeyEvent* event) {
    if (!Accepts(*control_)) return false;
    ui::Control& c = *control_;
    ui::Form& form = c.Parent();
    const int code = VbKeyCode(event->key());
    const int shift = VbShift(event->modifiers());
    const int ascii = KeyAscii(*event);
    bool eaten = false;
    if (code == ui::vbKeyReturn) {
        const bool confermato = CommitEdit();
        if (!control_) return true;
        if (!confermato) {
            window_.AfterUserAction();
            return true;
        }
    }
    AsUser([&] {
        if (code) {
            int key = code;
            if (form.KeyPreview()) form.Raise(form.KeyDown, key, shift);
            // Return goes to the window's default button past the control's own key handling.
            if (key == ui::vbKeyReturn && control_ && ui::ReturnToDefault(form, &c)) {
                window_.PressDefault(c);
                eaten = true;
                return;
            }
            if (key && control_) c.Raise(c.KeyDown, key, shift);
            if (key == 0) eaten = true;
            // F1 that no handler took opens the window's help.
            if (key == ui::vbKeyF1) {
                ui::HelpKey(form);
                eaten = true;
            }
        }
        if (eaten || !ascii) return;
        int key = ascii;
        if (form.KeyPreview()) form.Raise(form.KeyPress, key);
        if (key && control_) c.Raise(c.KeyPress, key);
        if (!ui::TastoCarattere(key) || !control_) {
            eaten = true;
            return;
        }
        if (key != ascii) eaten = InsertKey(key);
        // Enter presses the focused button or the window's default button, Esc its
        // cancel button, once the control's own key handling has let the key through.
        if (!eaten && key == ui::vbKeyReturn) eaten = window_.PressDefault(c);
        if (!eaten && key == ui::vbKeyEscape) eaten = window_.PressCancel();
    });
    if (control_) window_.AfterUserAction();
    return eaten;
}

void Binder::ClickAfterFocus() {
    // The press put the focus here first; a box that refused its value as it was left kept it,
    // and the click does nothing, as in the scenario runner.
    if (PressRefused()) return;
    Act([](ui::Control& target) { target.UserClick(); });
}

void Binder::FocusIn(Qt::FocusReason reason) {
    ui::Control& c = *control_;
    ui::Form& form = c.Parent();
    ui::Control* old = form.ActiveControl();
    if (old == &c) {
        // The form gave it the focus already (an access key's press): no refused press is under way.
        pressRefused_ = false;
        AfterFocus();
        return;
    }
    bool refused = false;
    AsUser([&] { refused = !ui::PassaFuoco(c); });
    // The mouse hands the focus over before the press it comes with.
    pressRefused_ = refused && reason == Qt::MouseFocusReason;
    if (refused) {
        // The value left behind was refused: the focus goes back to where the form holds it.
        window_.FocusLater(form.ActiveControl());
        return;
    }
    if (control_) AfterFocus();
}

namespace {

// --- Label ------------------------------------------------------------------------------

class LabelBinder : public Binder {
public:
    LabelBinder(FormWindow& w, ui::Label& c, QWidget* parent) : Binder(w, c), label_(new QLabel(parent)) {
        label_->setTextFormat(Qt::PlainText);
        // A label's caption wraps at word boundaries inside its width, as the system's does.
        label_->setWordWrap(true);
        SetWidget(label_);
    }

protected:
    ui::Label& Model() const { return static_cast<ui::Label&>(*control_); }
    bool PaintsAtOnce() const override { return true; }
    bool ClicksOnRelease() const override { return true; }
    void ApplyPalette() override {
        label_->setAutoFillBackground(Model().BackStyleOpaque);
        SetRoles(label_, QPalette::Window, ToQColor(Model().BackColor()), QPalette::WindowText, ToQColor(Model().ForeColor()));
    }
    void SyncState() override {
        const ui::Label& l = Model();
        QString text = PlainCaption(l.Caption());
        if (label_->text() != text) label_->setText(text);
        Qt::Alignment h = l.Alignment == ui::vbRightJustify ? Qt::AlignRight
                          : l.Alignment == ui::vbCenter     ? Qt::AlignHCenter
                                                            : Qt::AlignLeft;
        label_->setAlignment(h | Qt::AlignTop);
        label_->setFrameStyle(l.BorderStyle ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
        label_->setWordWrap(!(l.AutoSize && !l.WordWrap));
    }
    void ApplyGeometry() override {
        Binder::ApplyGeometry();
        // A label that sizes itself grows to show its whole caption on one line.
        if (Model().AutoSize && !Model().WordWrap) {
            QRect r = label_->geometry();
            int wanted = label_->sizeHint().width();
            if (wanted > r.width()) label_->resize(wanted, std::max(r.height(), label_->sizeHint().height()));
        }
    }

private:
    QLabel* label_;
};

// --- Command button ---------------------------------------------------------------------

// A push button whose face can take a colour of the window's exactly, inside the style's bevel:
// the style's own face shades and pales any colour it is given. The command buttons and the
// graphical check boxes (a button that stays down while ticked) are drawn by it alike.
class PulsanteColorato : public QPushButton {
public:
    using QPushButton::QPushButton;
    void Colora(const QColor& colore) {
        if (colore_ == colore) return;
        colore_ = colore;
        update();
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        if (!colore_.isValid()) return QPushButton::paintEvent(event);
        QStylePainter p(this);
        QStyleOptionButton opt;
        initStyleOption(&opt);
        p.drawControl(QStyle::CE_PushButtonBevel, opt);
        const int bordo = std::max(2, style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, this));
        const QRect faccia = rect().adjusted(bordo, bordo, -bordo, -bordo);
        p.fillRect(faccia, colore_);
        // A box that stays down shows it by the shadow along its upper and left edges, as a
        // sunken face: its colour alone would not tell it from a box that is up.
        if (opt.state & QStyle::State_On) {
            const QColor ombra = colore_.darker(160);
            p.fillRect(QRect(faccia.topLeft(), QSize(faccia.width(), 1)), ombra);
            p.fillRect(QRect(faccia.topLeft(), QSize(1, faccia.height())), ombra);
        }
        opt.rect = style()->subElementRect(QStyle::SE_PushButtonContents, &opt, this);
        p.drawControl(QStyle::CE_PushButtonLabel, opt);
    }

private:
    QColor colore_;
};

// The colour a window gives a button's face, invalid where it leaves the system's face.
QColor ColoreDellaFaccia(const ui::Control& c) {
    const ui::Color back = ui::TranslateColor(c.BackColor());
    return back != ui::TranslateColor(ui::vbButtonFace) ? ToQColor(back) : QColor();
}

class ButtonBinder : public Binder {
public:
    ButtonBinder(FormWindow& w, ui::CommandButton& c, QWidget* parent) : Binder(w, c), button_(new PulsanteColorato(parent)) {
        button_->setAutoDefault(false);
        QObject::connect(button_, &QPushButton::clicked, this, [this] { ClickAfterFocus(); });
        SetWidget(button_);
    }

protected:
    // Standard buttons keep the system's face whatever colours the window sets.
    void ApplyPalette() override {}
    void SyncState() override {
        auto& b = static_cast<ui::CommandButton&>(*control_);
        const int side = std::clamp(std::min(button_->width(), button_->height()) - 8, 12, 32);
        button_->setIconSize(QSize(side, side));
        QString caption = Q(b.Caption());
        QIcon icon = PictureIcon(b.Picture, button_->iconSize());
        const QColor faccia = ColoreDellaFaccia(b);
        // A colour the window gives a button with a caption or a picture is its face: "Url
        // predefinita" marks the address in use green, the other light red.
        button_->Colora(!(caption.isEmpty() && icon.isNull()) ? faccia : QColor());
        if (caption.isEmpty() && icon.isNull()) {
            if (faccia.isValid()) {
                // A button the window paints in a colour shows that colour.
                QPixmap swatch(std::max(4, button_->width() - 10), std::max(4, button_->height() - 10));
                swatch.fill(faccia);
                button_->setIconSize(swatch.size());
                icon = QIcon(swatch);
            } else {
                ButtonFace face = FaceOfButton(b.Name(), b.ToolTipText());
                icon = face.icon;
                caption = face.text;
            }
        }
        const QFont font = ToQFont(b.Font());
        caption = WrappedCaption(QFontMetrics(font), caption, button_->width() - 6, button_->height() - 2);
        const int room = button_->width() - 6 - (icon.isNull() ? 0 : button_->iconSize().width() + 4);
        if (QFont fitted = FittedFont(font, caption, room); button_->font() != fitted) button_->setFont(fitted);
        if (button_->text() != caption) button_->setText(caption);
        button_->setDefault(b.Default());
        button_->setIcon(icon);
        // A picture without a word of the window's own says what it does when pointed at.
        if (caption.isEmpty() && b.ToolTipText().empty()) button_->setToolTip(FaceOfButton(b.Name(), "").hint);
    }

private:
    PulsanteColorato* button_;
};

// --- Check box and option button --------------------------------------------------------

// A check box too narrow for its box and caption side by side, or one that shows a wheel,
// is drawn as the system's graphical check box: a button that stays down while checked,
// with the caption or the wheel's badge on it (yellow while checked).
bool GraphicalCheck(const ui::CheckBox& c) {
    if (WheelOfCheck(c) >= 0) return true;
    // A wheel's box that the window writes a word on ("BA", "Tutte") is the same graphical box.
    if ((c.Name() == "chkRuota" || c.Name() == "chkRuotaG") && c.Index() >= 0 && c.Index() <= 11) return true;
    return !c.Caption().empty() && c.Caption().size() <= 3 && c.Width() <= c.Height() * 3 / 2;
}

class CheckBinder : public Binder {
public:
    CheckBinder(FormWindow& w, ui::CheckBox& c, QWidget* parent) : Binder(w, c) {
        if (GraphicalCheck(c)) {
            auto* button = new PulsanteColorato(parent);
            button->setCheckable(true);
            button->setAutoDefault(false);
            box_ = button;
        } else {
            box_ = new QCheckBox(parent);
        }
        // The box shows the control's value: Qt's own toggle is put right at once.
        QObject::connect(box_, &QAbstractButton::clicked, this, [this] {
            ClickAfterFocus();
            Sync();
        });
        SetWidget(box_);
    }

protected:
    void ApplyGeometry() override {
        Binder::ApplyGeometry();
        if (qobject_cast<QCheckBox*>(box_)) GrowIntoFreeRoom(*box_, *control_, QStyle::SE_CheckBoxContents);
    }
    void ApplyPalette() override {
        if (qobject_cast<QCheckBox*>(box_)) return Binder::ApplyPalette();
        // The face as a command button's: the colour the window gives it, exactly (the number
        // boxes of the restrictions light yellow while ticked), the text in its colour.
        QPalette p = box_->palette();
        p.setColor(QPalette::ButtonText, ToQColor(control_->ForeColor()));
        box_->setPalette(p);
        static_cast<PulsanteColorato*>(box_)->Colora(ColoreDellaFaccia(*control_));
    }
    void SyncState() override {
        auto& b = static_cast<ui::CheckBox&>(*control_);
        if (auto* check = qobject_cast<QCheckBox*>(box_)) {
            ShowCaption(*check, b, QStyle::SE_CheckBoxContents);
            Qt::CheckState s = b.Value() == ui::vbChecked ? Qt::Checked : b.Value() == ui::vbGrayed ? Qt::PartiallyChecked : Qt::Unchecked;
            if (check->checkState() != s) check->setCheckState(s);
            return;
        }
        int wheel = WheelOfCheck(b);
        if (wheel >= 0) {
            // From the box the window gives, which the widget may not have taken yet.
            const QSize badge = WheelBadgeSize(wheel, QSize(ToPixels(b.Width()), ToPixels(b.Height())));
            box_->setIconSize(badge);
            // The main window's two pictures of the wheel: its badge while up, the yellow
            // one while the box is down.
            QIcon icon(QPixmap::fromImage(WheelBadge(wheel, badge)));
            icon.addPixmap(QPixmap::fromImage(WheelBadge(wheel, badge, true)), QIcon::Normal, QIcon::On);
            box_->setIcon(icon);
            box_->setToolTip(box_->toolTip().isEmpty() ? WheelName(wheel) : box_->toolTip());
        } else if (box_->text() != Q(b.Caption())) {
            box_->setText(Q(b.Caption()));
        }
        if (box_->isChecked() != (b.Value() == ui::vbChecked)) box_->setChecked(b.Value() == ui::vbChecked);
    }

private:
    QAbstractButton* box_;
};

class OptionBinder : public Binder {
public:
    OptionBinder(FormWindow& w, ui::OptionButton& c, QWidget* parent) : Binder(w, c), radio_(new QRadioButton(parent)) {
        // The group rule is the layer's (one on per container), not Qt's.
        radio_->setAutoExclusive(false);
        QObject::connect(radio_, &QRadioButton::clicked, this, [this] {
            ClickAfterFocus();
            Sync();
        });
        SetWidget(radio_);
    }

protected:
    void ApplyGeometry() override {
        Binder::ApplyGeometry();
        GrowIntoFreeRoom(*radio_, *control_, QStyle::SE_RadioButtonContents);
    }
    void SyncState() override {
        auto& b = static_cast<ui::OptionButton&>(*control_);
        ShowCaption(*radio_, b, QStyle::SE_RadioButtonContents);
        if (radio_->isChecked() != b.Value()) radio_->setChecked(b.Value());
    }

private:
    QRadioButton* radio_;
};

// --- Text box ---------------------------------------------------------------------------

QString ToWidgetText(const std::string& text) {
    QString t = Q(text);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t;
}

std::string FromWidgetText(QString text, bool multiLine) {
    if (multiLine) text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return S(text);
}

class TextBinder : public Binder {
public:
    TextBinder(FormWindow& w, ui::TextBox& c, QWidget* parent) : Binder(w, c) {
        if (c.MultiLine) {
            multi_ = new QPlainTextEdit(parent);
            multi_->setTabChangesFocus(true);
            QObject::connect(multi_, &QPlainTextEdit::textChanged, this, [this] {
                if (!syncing_) Edited();
            });
            QObject::connect(multi_, &QPlainTextEdit::cursorPositionChanged, this, [this] { KeepSelection(); });
            SetWidget(multi_);
        } else {
            line_ = new QLineEdit(parent);
            line_->setFrame(true);
            QObject::connect(line_, &QLineEdit::textEdited, this, [this] { Edited(); });
            QObject::connect(line_, &QLineEdit::selectionChanged, this, [this] { KeepSelection(); });
            QObject::connect(line_, &QLineEdit::cursorPositionChanged, this, [this] { KeepSelection(); });
            SetWidget(line_);
        }
    }

protected:
    ui::TextBox& Model() const { return static_cast<ui::TextBox&>(*control_); }
    void ApplyPalette() override {
        SetRoles(widget_, QPalette::Base, InputBack(control_->BackColor()), QPalette::Text, ToQColor(control_->ForeColor()));
        ColoriSpentiDelloStile(widget_);
    }
    void SyncState() override {
        const ui::TextBox& t = Model();
        QString text = ToWidgetText(t.Text());
        Qt::Alignment h = t.Alignment == ui::vbRightJustify ? Qt::AlignRight : t.Alignment == ui::vbCenter ? Qt::AlignHCenter : Qt::AlignLeft;
        if (line_) {
            // The limit holds the typing only: Qt would cut a longer text the program wrote,
            // so the line takes at least that text (and no figure more typed onto it).
            line_->setMaxLength(t.MaxLength > 0 ? std::max<int>(t.MaxLength, int(text.size())) : 32767);
            line_->setReadOnly(t.Locked);
            line_->setAlignment(h | Qt::AlignVCenter);
            if (line_->text() != text) {
                int cursor = line_->cursorPosition();
                line_->setText(text);
                line_->setCursorPosition(std::min<int>(cursor, int(text.size())));
            }
        } else {
            multi_->setReadOnly(t.Locked);
            if (multi_->toPlainText() != text) multi_->setPlainText(text);
        }
    }
    bool InsertKey(int keyAscii) override {
        if (Model().Locked) return true;
        const char32_t carattere = static_cast<char32_t>(keyAscii);
        const QString s = QString::fromUcs4(&carattere, 1);
        if (keyAscii == ui::vbKeyBack) {
            if (line_) line_->backspace();
            else multi_->textCursor().deletePreviousChar();
        } else if (line_) {
            line_->insert(s);
        } else {
            multi_->insertPlainText(s);
        }
        Edited();
        return true;
    }
    void AfterFocus() override {
        if (!control_ || !line_) return;
        const ui::TextBox& t = Model();
        if (t.SelLength <= 0) return;
        // A click hands the focus over before the press puts the caret under the mouse, which
        // would undo the selection at once (or, pressed over it, start dragging it away): the
        // selection waits for the button to come up, as the box selects however it is entered.
        if (entrataColMouse_) selezioneAlClic_ = {t.SelStart, t.SelLength};
        else line_->setSelection(t.SelStart, t.SelLength);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool riga = line_ && watched == widget_;
        if (riga && event->type() == QEvent::FocusIn) {
            entrataColMouse_ = static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason;
            selezioneAlClic_ = {0, 0};
        }
        const bool preso = Binder::eventFilter(watched, event);
        if (riga && event->type() == QEvent::FocusIn) entrataColMouse_ = false;
        if (riga && event->type() == QEvent::FocusOut) selezioneAlClic_ = {0, 0};
        if (riga && event->type() == QEvent::MouseButtonRelease && selezioneAlClic_.second > 0) {
            // After the line has taken the release: what the user dragged over stays selected.
            QTimer::singleShot(0, line_, [this, sel = std::exchange(selezioneAlClic_, {0, 0})] {
                if (control_ && line_->hasFocus() && !line_->hasSelectedText()) line_->setSelection(sel.first, sel.second);
            });
        }
        return preso;
    }

private:
    void Edited() {
        if (!control_) return;
        std::string text = line_ ? S(line_->text()) : FromWidgetText(multi_->toPlainText(), true);
        Act([&](ui::Control& target) { static_cast<ui::TextBox&>(target).UserSet(text); });
        // A Change handler may have put another text in: show the control's own.
        if (control_) Sync();
    }
    void KeepSelection() {
        if (!control_ || syncing_) return;
        ui::TextBox& t = Model();
        if (line_) {
            t.SelStart = line_->hasSelectedText() ? line_->selectionStart() : line_->cursorPosition();
            t.SelLength = int(line_->selectedText().size());
        } else {
            QTextCursor cursor = multi_->textCursor();
            t.SelStart = cursor.selectionStart();
            t.SelLength = cursor.selectionEnd() - cursor.selectionStart();
        }
    }

    QLineEdit* line_ = nullptr;
    QPlainTextEdit* multi_ = nullptr;
    // The box is taking the focus from a click; what its GotFocus selected then, for the
    // button's release.
    bool entrataColMouse_ = false;
    std::pair<int, int> selezioneAlClic_{0, 0};
};

// --- List box, file list, combo box -----------------------------------------------------

class ListBinder : public Binder {
public:
    ListBinder(FormWindow& w, ui::ListControl& c, QWidget* parent) : Binder(w, c), view_(new QListView(parent)) {
        model_ = new ListModel(&c, view_);
        view_->setModel(model_);
        view_->setUniformItemSizes(true);
        view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        auto* box = dynamic_cast<ui::ListBox*>(&c);
        multi_ = box && (box->MultiSelect != 0 || box->Style == 1);
        view_->setSelectionMode(multi_ ? QAbstractItemView::MultiSelection : QAbstractItemView::SingleSelection);
        if (multi_) {
            QObject::connect(view_, &QListView::clicked, this, [this](const QModelIndex& i) { Choose(i.row()); });
        } else {
            // Mouse and arrow keys alike select the item. (The current item alone moves also
            // when the list just takes the focus: that chooses nothing.)
            QObject::connect(view_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                             [this](const QItemSelection& selected) {
                                 if (!syncing_ && !selected.indexes().isEmpty()) Choose(selected.indexes().first().row());
                             });
        }
        QObject::connect(view_, &QListView::doubleClicked, this, [this] {
            if (!PressRefused()) Act([](ui::Control& target) { target.UserDblClick(); });
        });
        SetWidget(view_);
    }

protected:
    bool Deferred() const override { return true; }
    void OnDetach() override { model_->Detach(); }
    void ApplyPalette() override {
        SetRoles(view_, QPalette::Base, InputBack(control_->BackColor()), QPalette::Text, ToQColor(control_->ForeColor()));
    }
    void SyncState() override {
        auto& list = static_cast<ui::ListControl&>(*control_);
        model_->Refresh();
        QItemSelectionModel* selection = view_->selectionModel();
        auto* box = dynamic_cast<ui::ListBox*>(&list);
        if (multi_ && box) {
            QItemSelection chosen;
            for (int i = 0; i < list.ListCount(); ++i)
                if (box->Selected(i)) chosen.select(model_->index(i), model_->index(i));
            selection->select(chosen, QItemSelectionModel::ClearAndSelect);
        } else if (list.ListIndex() >= 0) {
            QModelIndex i = model_->index(list.ListIndex());
            selection->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect);
            view_->scrollTo(i);
        } else {
            selection->clear();
        }
    }

private:
    void Choose(int row) {
        std::string item = ItemNumber(row);
        if (!PressRefused()) Act([&](ui::Control& target) { target.UserSet(item); });
        if (control_) Sync();
    }
    QListView* view_;
    ListModel* model_;
    bool multi_ = false;
};

class ComboBinder : public Binder {
public:
    ComboBinder(FormWindow& w, ui::ComboBox& c, QWidget* parent) : Binder(w, c), combo_(new QComboBox(parent)) {
        model_ = new ListModel(&c, combo_);
        combo_->setModel(model_);
        combo_->setEditable(c.Style != 2);
        combo_->setInsertPolicy(QComboBox::NoInsert);
        QObject::connect(combo_, qOverload<int>(&QComboBox::activated), this, [this](int row) {
            std::string item = ItemNumber(row);
            if (!PressRefused()) Act([&](ui::Control& target) { target.UserSet(item); });
            if (control_) Sync();
        });
        if (QLineEdit* edit = combo_->lineEdit()) {
            QObject::connect(edit, &QLineEdit::textEdited, this, [this](const QString& text) {
                std::string t = S(text);
                Act([&](ui::Control& target) { AsUser([&] { static_cast<ui::ComboBox&>(target).UserEdit(t); }); });
            });
        }
        SetWidget(combo_);
    }

protected:
    bool Deferred() const override { return true; }
    void OnDetach() override { model_->Detach(); }
    void ApplyPalette() override {
        SetRoles(combo_, QPalette::Base, InputBack(control_->BackColor()), QPalette::Text, ToQColor(control_->ForeColor()));
    }
    void SyncState() override {
        auto& c = static_cast<ui::ComboBox&>(*control_);
        model_->Refresh();
        QLineEdit* edit = combo_->lineEdit();
        const QString prima = edit ? edit->text() : QString();
        const int cursore = edit ? edit->cursorPosition() : 0;
        const bool altro = combo_->currentIndex() != c.ListIndex();
        // Typing moves the choice too (none for a text that is no item, so that the item chosen
        // before is a new pick); Qt rewrites the line as it follows, and the text typed comes
        // back with the caret where it was.
        if (altro) combo_->setCurrentIndex(c.ListIndex());
        if (combo_->isEditable() && combo_->currentText() != Q(c.Text())) combo_->setEditText(Q(c.Text()));
        if (altro && edit && edit->text() == prima) edit->setCursorPosition(std::min<int>(cursore, int(prima.size())));
    }

private:
    QComboBox* combo_;
    ListModel* model_;
};

// --- Frame ------------------------------------------------------------------------------

class FrameBinder : public Binder {
public:
    FrameBinder(FormWindow& w, ui::Frame& c, QWidget* parent) : Binder(w, c), box_(new QGroupBox(parent)) { SetWidget(box_); }

protected:
    bool ClicksOnRelease() const override { return true; }
    void SyncState() override {
        if (box_->title() != Q(control_->Caption())) box_->setTitle(Q(control_->Caption()));
    }
    // A frame that holds no controls only draws a border round what lies under it (the
    // draw grids' column of draw numbers): the labels beneath show and take their clicks.
    void ApplyPalette() override {
        Binder::ApplyPalette();
        const auto& all = control_->Parent().Controls();
        bool empty = std::none_of(all.begin(), all.end(), [this](const ui::Control* c) { return c->Container() == control_; });
        box_->setAutoFillBackground(!empty);
        box_->setAttribute(Qt::WA_TransparentForMouseEvents, empty);
    }

private:
    QGroupBox* box_;
};

// --- Widgets painted through the canvas -------------------------------------------------

class PaintedBinder : public Binder {
public:
    PaintedBinder(FormWindow& w, ui::Control& c, QWidget* parent) : Binder(w, c), painted_(new PaintedWidget(parent)) {
        painted_->paint = [this](QPainter& p, QtCanvas& canvas) {
            if (control_) Paint(p, canvas);
        };
        SetWidget(painted_);
    }

protected:
    virtual void Paint(QPainter& painter, QtCanvas& canvas) = 0;
    bool PaintsAtOnce() const override { return true; }
    void ApplyPalette() override {}
    PaintedWidget* painted_;
};

class PictureBinder : public PaintedBinder {
public:
    using PaintedBinder::PaintedBinder;

protected:
    bool ClicksOnRelease() const override { return true; }
    void Paint(QPainter& painter, QtCanvas& canvas) override {
        auto& box = static_cast<ui::PictureBox&>(*control_);
        canvas.FillRect({0, 0, canvas.Width(), canvas.Height()}, ui::TranslateColor(box.BackColor()));
        if (!box.Picture().empty()) {
            const QImage& image = CachedImage(box.Picture(), painted_->size());
            if (!image.isNull()) painter.drawImage(QPoint(0, 0), image);
        }
        ui::OpsScale scale;
        scale.PixelsPerTwip = PixelsPerTwip();
        ui::PaintOps(canvas, box.Ops(), scale);
        if (box.BorderStyle) canvas.DrawRect({0, 0, canvas.Width(), canvas.Height()}, ui::RGB(128, 128, 128));
    }
};

class ImageBinder : public PaintedBinder {
public:
    using PaintedBinder::PaintedBinder;

protected:
    bool ClicksOnRelease() const override { return true; }
    void Paint(QPainter& painter, QtCanvas&) override {
        auto& image = static_cast<ui::Image&>(*control_);
        if (image.Picture.empty()) return;
        const QImage& picture = CachedImage(image.Picture, painted_->size());
        if (picture.isNull()) return;
        if (image.Stretch) painter.drawImage(painted_->rect(), picture);
        else painter.drawImage(QPoint(0, 0), picture);
    }
};

class LineBinder : public PaintedBinder {
public:
    LineBinder(FormWindow& w, ui::LineControl& c, QWidget* parent) : PaintedBinder(w, c, parent) {
        painted_->setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    ui::LineControl& Model() const { return static_cast<ui::LineControl&>(*control_); }
    int Pen() const { return std::max(1, Model().BorderWidth); }
    void ApplyGeometry() override {
        // The widget holds the line's box and room for its pen on every side.
        QRect r = ToPixels(ui::Rect{control_->Left(), control_->Top(), control_->Width(), control_->Height()});
        r.adjust(-Pen(), -Pen(), Pen(), Pen());
        if (painted_->geometry() != r) painted_->setGeometry(r);
    }
    void Paint(QPainter&, QtCanvas& canvas) override {
        const ui::LineControl& l = Model();
        int w = canvas.Width() - 2 * Pen(), h = canvas.Height() - 2 * Pen();
        int x1 = Pen() + (l.X1 <= l.X2 ? 0 : w), x2 = Pen() + (l.X1 <= l.X2 ? w : 0);
        int y1 = Pen() + (l.Y1 <= l.Y2 ? 0 : h), y2 = Pen() + (l.Y1 <= l.Y2 ? h : 0);
        canvas.Line(x1, y1, x2, y2, ui::TranslateColor(l.BorderColor), Pen());
    }
};

class ShapeBinder : public PaintedBinder {
public:
    ShapeBinder(FormWindow& w, ui::Shape& c, QWidget* parent) : PaintedBinder(w, c, parent) {
        painted_->setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void Paint(QPainter& painter, QtCanvas& canvas) override {
        const auto& s = static_cast<ui::Shape&>(*control_);
        QRectF r(0.5, 0.5, canvas.Width() - 1, canvas.Height() - 1);
        // Squares and circles take the shorter side, centred.
        if (s.ShapeKind == 1 || s.ShapeKind == 3 || s.ShapeKind == 5) {
            double side = std::min(r.width(), r.height());
            r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
        }
        painter.setRenderHint(QPainter::Antialiasing, s.ShapeKind >= 2);
        painter.setPen(QPen(ToQColor(s.BorderColor), 1));
        painter.setBrush(s.FillStyle == ui::vbFSSolid ? QBrush(ToQColor(s.FillColor)) : QBrush(Qt::NoBrush));
        switch (s.ShapeKind) {
        case 2: case 3: painter.drawEllipse(r); break;
        case 4: case 5: painter.drawRoundedRect(r, r.width() / 8, r.height() / 8); break;
        default: painter.drawRect(r); break;
        }
    }
};

class ChartBinder : public PaintedBinder {
public:
    using PaintedBinder::PaintedBinder;

protected:
    bool ClicksOnRelease() const override { return true; }
    void Paint(QPainter& painter, QtCanvas& canvas) override {
        painter.setRenderHint(QPainter::Antialiasing, true);
        ui::PaintChart(canvas, static_cast<ui::Chart&>(*control_));
    }
};

class HostedBinder : public PaintedBinder {
public:
    using PaintedBinder::PaintedBinder;

protected:
    bool ClicksOnRelease() const override { return true; }
    void Paint(QPainter&, QtCanvas& canvas) override {
        canvas.FillRect({0, 0, canvas.Width(), canvas.Height()}, ui::TranslateColor(control_->BackColor()));
        control_->Paint(canvas);
    }
};

class StatusBinder : public PaintedBinder {
public:
    using PaintedBinder::PaintedBinder;

protected:
    // The main window's bar switches it between its size and the strip on a click.
    bool ClicksOnRelease() const override { return true; }
    // Docked along the bottom of the window, across its width.
    void ApplyGeometry() override { window_.DockBottom(*painted_, control_->Height()); }
    void Paint(QPainter&, QtCanvas& canvas) override {
        const auto& bar = static_cast<ui::StatusBar&>(*control_);
        canvas.FillRect({0, 0, canvas.Width(), canvas.Height()}, ui::TranslateColor(ui::vbButtonFace));
        int n = bar.PanelCount();
        for (int i = 0; i < n; ++i) {
            ui::PixelRect r{i * canvas.Width() / n + 1, 2, (i + 1) * canvas.Width() / n - 1, canvas.Height() - 1};
            canvas.DrawRect(r, ui::RGB(160, 160, 160));
            ui::PixelRect text{r.Left + 4, r.Top, r.Right - 2, r.Bottom};
            canvas.DrawTextAligned(text, bar.PanelText(i + 1), bar.Font(), ui::TranslateColor(bar.ForeColor()),
                                   ui::HAlign::Left, ui::VAlign::Center);
        }
    }
};

class LabelGridBinder : public PaintedBinder {
public:
    LabelGridBinder(FormWindow& w, ui::LabelGrid& c, QWidget* parent) : PaintedBinder(w, c, parent) {
        painted_->toolTipAt = [this](QPoint p) {
            int i = CellAt(p);
            return i == NoCell ? QString() : Q(Model().Cell(i).ToolTipText);
        };
        painted_->pressed = [this](QMouseEvent* e) { pressedCell_ = e->button() == Qt::LeftButton ? CellAt(e->position().toPoint()) : NoCell; };
        painted_->released = [this](QMouseEvent* e) {
            int cell = CellAt(e->position().toPoint());
            bool click = e->button() == Qt::LeftButton && cell != NoCell && cell == pressedCell_;
            pressedCell_ = NoCell;
            if (click) Act([cell](ui::Control& target) { static_cast<ui::LabelGrid&>(target).UserClickCell(cell); });
        };
        painted_->doubleClicked = [this](QMouseEvent* e) {
            int cell = CellAt(e->position().toPoint());
            if (cell == NoCell || !control_ || !Accepts(*control_)) return;
            Act([cell](ui::Control& target) {
                auto& grid = static_cast<ui::LabelGrid&>(target);
                AsUser([&] { grid.Raise(grid.CellDblClick, cell); });
            });
        };
    }

protected:
    static constexpr int NoCell = -2147483647;
    ui::LabelGrid& Model() const { return static_cast<ui::LabelGrid&>(*control_); }
    QRect CellRect(int row, int col) const { return GridCellRect(Model(), row, col); }
    int CellAt(QPoint p) const {
        if (!control_) return NoCell;
        const ui::LabelGrid& g = Model();
        for (int r = 0; r < g.Rows(); ++r)
            for (int c = 0; c < g.Cols(); ++c)
                if (CellRect(r, c).contains(p)) {
                    int index = g.FirstIndex() + r * g.Cols() + c;
                    return g.Cell(index).Visible ? index : NoCell;
                }
        return NoCell;
    }
    void Paint(QPainter&, QtCanvas& canvas) override {
        const ui::LabelGrid& g = Model();
        for (int r = 0; r < g.Rows(); ++r)
            for (int c = 0; c < g.Cols(); ++c) {
                const ui::GridCell& cell = g.Cell(g.FirstIndex() + r * g.Cols() + c);
                if (!cell.Visible) continue;
                QRect q = CellRect(r, c);
                ui::PixelRect box{q.left(), q.top(), q.left() + q.width(), q.top() + q.height()};
                canvas.FillRect(box, ui::TranslateColor(cell.BackColor));
                canvas.DrawRect(box, ui::RGB(128, 128, 128));
                ui::Font font = g.Font();
                font.Bold = cell.Bold;
                canvas.DrawTextAligned(box, cell.Caption, font, ui::TranslateColor(cell.ForeColor), ui::HAlign::Center,
                                       ui::VAlign::Center);
            }
    }

private:
    int pressedCell_ = NoCell;
};

// --- List view --------------------------------------------------------------------------

// A table that paints its list's picture under the rows, from the first row's corner, so
// that the picture scrolls with them.
class PictureTable : public QTableView {
public:
    explicit PictureTable(QWidget* parent) : QTableView(parent) {}
    const ui::ListView* list = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override {
        if (list && !list->Picture().empty()) {
            QPainter painter(viewport());
            QtCanvas canvas(painter, viewport()->width(), viewport()->height());
            const int top = model() && model()->rowCount() > 0 ? rowViewportPosition(0) : 0;
            painter.translate(-horizontalScrollBar()->value(), top);
            // The picture's rows are the layer's (its text and 4 pixels); they lie on this
            // table's rows, whatever height the screen's font gives these.
            const double rows = list->RowHeight() * PixelsPerTwip();
            if (rows > 0) painter.scale(1, verticalHeader()->defaultSectionSize() / rows);
            ui::OpsScale scale;
            scale.PixelsPerTwip = PixelsPerTwip();
            ui::PaintOps(canvas, list->Picture(), scale);
        }
        QTableView::paintEvent(event);
    }
};

class ListViewBinder : public Binder {
public:
    ListViewBinder(FormWindow& w, ui::ListView& c, QWidget* parent) : Binder(w, c), table_(new PictureTable(parent)) {
        table_->list = &c;
        model_ = new ListViewModel(&c, table_);
        table_->setModel(model_);
        table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        table_->setSelectionMode(QAbstractItemView::SingleSelection);
        table_->setWordWrap(false);
        // A value wider than its column ends in an ellipsis, never silently cut.
        table_->setTextElideMode(Qt::ElideRight);
        table_->setTabKeyNavigation(false);
        table_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
        table_->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
        // Rows of one height: a list of a hundred thousand rows costs no more than a short one.
        table_->verticalHeader()->hide();
        table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        table_->verticalHeader()->setDefaultSectionSize(QFontMetrics(ToQFont(c.Font())).height() + 4);
        QHeaderView* header = table_->horizontalHeader();
        header->setSectionsClickable(true);
        header->setHighlightSections(false);
        header->setStretchLastSection(false);
        header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        QObject::connect(table_, &QTableView::clicked, this, [this](const QModelIndex& i) { ClickRow(i.row()); });
        QObject::connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                         [this](const QItemSelection& selected) {
                             // Arrow keys select here; mouse clicks come through clicked (also on
                             // the row already selected).
                             if (syncing_ || selected.indexes().isEmpty() || QGuiApplication::mouseButtons() != Qt::NoButton) return;
                             ClickRow(selected.indexes().first().row());
                         });
        QObject::connect(table_, &QTableView::doubleClicked, this, [this] { Act([](ui::Control& target) { target.UserDblClick(); }); });
        QObject::connect(header, &QHeaderView::sectionClicked, this, [this](int column) {
            Act([column](ui::Control& target) { static_cast<ui::ListView&>(target).UserClickColumn(column + 1); });
        });
        // Rows scroll a whole row at a time: the bar's value is the first row shown, which the
        // control keeps (the user's scrolling, or the list's own when its rows shrink).
        QObject::connect(table_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int valore) {
            if (!syncing_ && control_) static_cast<ui::ListView&>(*control_).TopRow = valore + 1;
        });
        QObject::connect(header, &QHeaderView::sectionResized, this, [this](int column, int, int size) {
            // The user's widths are the control's widths: the windows read them back.
            if (syncing_ || !control_) return;
            auto& columns = static_cast<ui::ListView&>(*control_).ColumnHeaders();
            if (size_t(column) < columns.size() && size > 0) columns[size_t(column)].Width = ToTwips(size);
        });
        SetWidget(table_);
    }

protected:
    bool Deferred() const override { return true; }
    void OnDetach() override {
        table_->list = nullptr;
        model_->Detach();
    }
    void ApplyPalette() override {
        SetRoles(table_, QPalette::Base, InputBack(control_->BackColor()), QPalette::Text, ToQColor(control_->ForeColor()));
    }
    void SyncState() override {
        auto& v = static_cast<ui::ListView&>(*control_);
        model_->Refresh();
        // The rows shown from the one the control holds: where the user scrolled to, kept while
        // the rows change, and the first of a list cleared and filled again.
        QScrollBar* barra = table_->verticalScrollBar();
        if (barra->value() != v.TopRow - 1) barra->setValue(v.TopRow - 1);
        const auto& columns = v.ColumnHeaders();
        std::vector<int> widths;
        for (const auto& column : columns) widths.push_back(std::max(0, ToPixels(column.Width)));
        LeaveRoomForScrollBar(widths);
        for (size_t c = 0; c < widths.size(); ++c) {
            table_->setColumnHidden(int(c), widths[c] <= 0);
            if (widths[c] > 0 && table_->columnWidth(int(c)) != widths[c]) table_->setColumnWidth(int(c), widths[c]);
        }
        table_->horizontalHeader()->setVisible(!v.HideColumnHeaders && !columns.empty());
        table_->setShowGrid(v.GridLines);
        table_->setSelectionBehavior(v.FullRowSelect ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
        table_->horizontalHeader()->setSortIndicatorShown(v.Sorted());
        if (v.Sorted())
            table_->horizontalHeader()->setSortIndicator(v.SortKey(), v.SortOrder() == 1 ? Qt::DescendingOrder : Qt::AscendingOrder);
        QItemSelectionModel* selection = table_->selectionModel();
        if (v.SelectedIndex() > 0 && v.SelectedIndex() <= v.Count()) {
            QModelIndex i = model_->index(v.SelectedIndex() - 1, 0);
            if (selection->currentIndex().row() != i.row()) {
                selection->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
                table_->scrollTo(i);
                v.TopRow = barra->value() + 1;
            }
        } else {
            selection->clear();
        }
        // The picture under the rows may have changed where no row lies.
        if (!v.Picture().empty() || pictured_) table_->viewport()->update();
        pictured_ = !v.Picture().empty();
    }

private:
    // Windows give their columns the list's whole width, as the system's list shows them
    // beside its vertical scroll bar and inside its border; here the bar and the border
    // take that room from the viewport, so the widest column gives it up and the values
    // at the right edge stay whole. Lists whose columns run past the list scroll by design.
    void LeaveRoomForScrollBar(std::vector<int>& widths) const {
        int total = 0;
        size_t widest = widths.size();
        for (size_t c = 0; c < widths.size(); ++c) {
            total += widths[c];
            if (widths[c] > 0 && (widest == widths.size() || widths[c] > widths[widest])) widest = c;
        }
        const int bar = table_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, table_);
        const int room = table_->width() - 2 * table_->frameWidth() - bar;
        const int excess = total - room;
        if (excess > 0 && total <= table_->width() && widest < widths.size() && widths[widest] > 2 * excess)
            widths[widest] -= excess;
    }
    void ClickRow(int row) {
        if (PressRefused()) return Sync();
        Act([row](ui::Control& target) { static_cast<ui::ListView&>(target).UserClickItem(row + 1); });
    }
    PictureTable* table_;
    bool pictured_ = false;
    ListViewModel* model_;
};

// --- Date picker, up-down, slider, scroll bar, progress bar -----------------------------

class DateBinder : public Binder {
public:
    DateBinder(FormWindow& w, ui::DatePicker& c, QWidget* parent) : Binder(w, c), campo_(new CampoData(parent)) {
        // Each key goes to the control, which reads the date typed whole; the line then shows
        // what the control holds at once, so the next key is read against it.
        campo_->digitato = [this](char key) {
            bool preso = false;
            Act([&](ui::Control& target) { preso = static_cast<ui::DatePicker&>(target).UserTypeKey(key); });
            if (control_) Sync();
            return preso;
        };
        campo_->scelta = [this](QDate date) {
            if (syncing_) return;
            if (PressRefused()) return Sync();
            std::string text = S(date.toString(QStringLiteral("dd/MM/yyyy")));
            Act([&](ui::Control& target) {
                auto& picker = static_cast<ui::DatePicker&>(target);
                // A date chosen in the calendar takes the place of one half typed.
                picker.AbbandonaDigitato();
                picker.UserSet(text);
            });
            if (control_) Sync();
        };
        campo_->premuto = [this](int codice, int shift) {
            bool preso = false;
            Act([&](ui::Control& target) { preso = static_cast<ui::DatePicker&>(target).PremiTasto(codice, shift); });
            if (control_) Sync();
            return preso;
        };
        campo_->campoScelto = [this](int campo) {
            if (syncing_ || PressRefused()) return;
            Act([campo](ui::Control& target) { static_cast<ui::DatePicker&>(target).ScegliCampo(campo); });
        };
        SetWidget(campo_);
    }

protected:
    // Return confirms a date being typed before the window's button works on it; one refused
    // ends the key there.
    bool CommitEdit() override {
        bool confermata = true;
        AsUser([&] { confermata = static_cast<ui::DatePicker&>(*control_).ConfermaDigitato(); });
        if (control_) Sync();
        return confermata;
    }
    void ApplyPalette() override {
        SetRoles(campo_, QPalette::Base, InputBack(control_->BackColor()), QPalette::Text, ToQColor(control_->ForeColor()));
        // Its face, date and arrow too.
        ColoriSpentiDelloStile(campo_);
    }
    void SyncState() override {
        auto& d = static_cast<ui::DatePicker&>(*control_);
        campo_->Mostra(DateOf(d.Value()), DateOf(d.MinDate), DateOf(d.MaxDate), d.Digitando(), Q(d.Digitato()), d.Campo());
    }

private:
    CampoData* campo_;
};

class UpDownBinder : public Binder {
public:
    UpDownBinder(FormWindow& w, ui::UpDown& c, QWidget* parent) : Binder(w, c), arrows_(new UpDownWidget(parent)) {
        arrows_->stepped = [this](int direction) {
            Act([direction](ui::Control& target) { static_cast<ui::UpDown&>(target).UserStep(direction); });
        };
        SetWidget(arrows_);
    }

protected:
    void ApplyPalette() override {}

private:
    UpDownWidget* arrows_;
};

template <class W>
class RangeBinder : public Binder {
public:
    RangeBinder(FormWindow& w, ui::RangeControl& c, W* widget) : Binder(w, c), range_(widget) {
        QObject::connect(range_, &W::valueChanged, this, [this](int value) {
            if (syncing_) return;
            if (PressRefused()) return Sync();
            std::string text = std::to_string(value);
            Act([&](ui::Control& target) { target.UserSet(text); });
            if (control_) Sync();
        });
        SetWidget(range_);
    }

protected:
    void SyncState() override {
        auto& r = static_cast<ui::RangeControl&>(*control_);
        range_->setRange(std::min(r.Min(), r.Max()), std::max(r.Min(), r.Max()));
        range_->setSingleStep(std::max(1, r.SmallChange));
        range_->setPageStep(std::max(1, r.LargeChange));
        if (auto* slider = dynamic_cast<ui::Slider*>(&r)) {
            if constexpr (std::is_same_v<W, QSlider>) {
                range_->setOrientation(slider->Orientation == 0 ? Qt::Horizontal : Qt::Vertical);
                range_->setTickPosition(QSlider::TicksBelow);
                range_->setTickInterval(std::max(1, slider->TickFrequency));
            }
        }
        if (auto* bar = dynamic_cast<ui::FlatScrollBar*>(&r)) range_->setOrientation(bar->Orientation == 0 ? Qt::Vertical : Qt::Horizontal);
        if (range_->value() != r.Value()) range_->setValue(r.Value());
    }
    W* range_;
};

class ProgressBinder : public Binder {
public:
    ProgressBinder(FormWindow& w, ui::ProgressBar& c, QWidget* parent) : Binder(w, c), bar_(new QProgressBar(parent)) {
        bar_->setTextVisible(false);
        SetWidget(bar_);
    }

protected:
    bool PaintsAtOnce() const override { return true; }
    void SyncState() override {
        auto& r = static_cast<ui::ProgressBar&>(*control_);
        bar_->setRange(std::min(r.Min(), r.Max()), std::max(r.Min(), r.Max()));
        bar_->setValue(r.Value());
    }

private:
    QProgressBar* bar_;
};

} // namespace

std::unique_ptr<Binder> MakeBinder(FormWindow& window, ui::Control& control, QWidget* parent) {
    switch (control.kind()) {
    case ui::Kind::Label: return std::make_unique<LabelBinder>(window, static_cast<ui::Label&>(control), parent);
    case ui::Kind::CommandButton:
        return std::make_unique<ButtonBinder>(window, static_cast<ui::CommandButton&>(control), parent);
    case ui::Kind::CheckBox: return std::make_unique<CheckBinder>(window, static_cast<ui::CheckBox&>(control), parent);
    case ui::Kind::OptionButton:
        return std::make_unique<OptionBinder>(window, static_cast<ui::OptionButton&>(control), parent);
    case ui::Kind::TextBox: return std::make_unique<TextBinder>(window, static_cast<ui::TextBox&>(control), parent);
    case ui::Kind::ListBox:
    case ui::Kind::FileList: return std::make_unique<ListBinder>(window, static_cast<ui::ListControl&>(control), parent);
    case ui::Kind::ComboBox: return std::make_unique<ComboBinder>(window, static_cast<ui::ComboBox&>(control), parent);
    case ui::Kind::Frame: return std::make_unique<FrameBinder>(window, static_cast<ui::Frame&>(control), parent);
    case ui::Kind::PictureBox:
        if (!dynamic_cast<ui::PictureBox*>(&control)) return std::make_unique<HostedBinder>(window, control, parent);
        return std::make_unique<PictureBinder>(window, control, parent);
    case ui::Kind::Image:
        if (!dynamic_cast<ui::Image*>(&control)) return nullptr;
        return std::make_unique<ImageBinder>(window, control, parent);
    case ui::Kind::Line: return std::make_unique<LineBinder>(window, static_cast<ui::LineControl&>(control), parent);
    case ui::Kind::Shape: return std::make_unique<ShapeBinder>(window, static_cast<ui::Shape&>(control), parent);
    case ui::Kind::ListView: return std::make_unique<ListViewBinder>(window, static_cast<ui::ListView&>(control), parent);
    case ui::Kind::DatePicker: return std::make_unique<DateBinder>(window, static_cast<ui::DatePicker&>(control), parent);
    case ui::Kind::UpDown: return std::make_unique<UpDownBinder>(window, static_cast<ui::UpDown&>(control), parent);
    case ui::Kind::Slider:
        return std::make_unique<RangeBinder<QSlider>>(window, static_cast<ui::RangeControl&>(control), new QSlider(parent));
    case ui::Kind::FlatScrollBar:
        return std::make_unique<RangeBinder<QScrollBar>>(window, static_cast<ui::RangeControl&>(control), new QScrollBar(parent));
    case ui::Kind::ProgressBar: return std::make_unique<ProgressBinder>(window, static_cast<ui::ProgressBar&>(control), parent);
    case ui::Kind::StatusBar: return std::make_unique<StatusBinder>(window, control, parent);
    case ui::Kind::Chart: return std::make_unique<ChartBinder>(window, control, parent);
    case ui::Kind::LabelGrid: return std::make_unique<LabelGridBinder>(window, static_cast<ui::LabelGrid&>(control), parent);
    case ui::Kind::Hosted: return std::make_unique<HostedBinder>(window, control, parent);
    case ui::Kind::Timer:
    case ui::Kind::Menu: return nullptr;
    }
    return nullptr;
}

} // namespace gui

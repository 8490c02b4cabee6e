#include "gui/FormWindow.h"

#include "gui/Binder.h"
#include "gui/Convert.h"
#include "gui/MenuBinder.h"
#include "gui/Renderer.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Controls.h"
#include "ui/Menu.h"
#include "ui/Tasti.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMoveEvent>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionMenuItem>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <dlfcn.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace gui {

// The area under the menu bar where the controls sit; a click on it is the form's Click.
class ClientArea : public QWidget {
public:
    ClientArea(FormWindow& window) : QWidget(&window), window_(window) {}

protected:
    void resizeEvent(QResizeEvent*) override { window_.LayoutDocked(); }
    void mouseReleaseEvent(QMouseEvent* event) override {
        ui::Form* f = window_.Form();
        if (!f || event->button() != Qt::LeftButton || !window_.Alive() || !f->Enabled()) return;
        AsUser([f] { f->Raise(f->Click); });
        window_.AfterUserAction();
    }

private:
    FormWindow& window_;
};

FormWindow::FormWindow(Renderer& renderer, ui::Form& form) : QWidget(nullptr, Qt::Window), renderer_(renderer), form_(&form) {
    setObjectName(Q(form.Name()));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    BuildMenus();
    if (menuRows_) layout->setMenuBar(menuRows_);
    client_ = new ClientArea(*this);
    client_->setAutoFillBackground(true);
    layout->addWidget(client_);
    AdoptNewControls();
    flags_ = windowFlags();
    SyncForm();
}

FormWindow::~FormWindow() {
    Detach();
    // Binders go before the widgets they watch.
    binders_.clear();
    menus_.clear();
}

bool FormWindow::Alive() const {
    if (!form_) return false;
    auto forms = ui::app().Forms();
    return std::find(forms.begin(), forms.end(), form_) != forms.end();
}

Binder* FormWindow::BinderOf(const ui::Control& control) const {
    auto it = byControl_.find(&control);
    return it == byControl_.end() ? nullptr : it->second;
}

QWidget* FormWindow::WidgetOf(const ui::Control& control) const {
    Binder* b = BinderOf(control);
    return b ? b->Widget() : nullptr;
}

void FormWindow::AdoptNewControls() {
    if (!form_) return;
    std::vector<Binder*> made;
    for (ui::Control* c : form_->Controls()) {
        if (byControl_.count(c) || c->kind() == ui::Kind::Menu || c->kind() == ui::Kind::Timer) continue;
        QWidget* parent = client_;
        if (c->Container())
            if (Binder* container = BinderOf(*c->Container())) parent = container->Inner();
        auto binder = MakeBinder(*this, *c, parent);
        if (!binder) continue;
        byControl_[c] = binder.get();
        made.push_back(binder.get());
        if (c->kind() == ui::Kind::StatusBar) docked_.push_back(binder->Widget());
        binders_.push_back(std::move(binder));
    }
    // Labels, lines, shapes and images lie under the windowed controls, in their own order.
    for (auto it = made.rbegin(); it != made.rend(); ++it)
        if ((*it)->Graphical()) (*it)->Widget()->lower();
    for (Binder* b : made) b->Sync();
}

void FormWindow::SyncControls() {
    for (auto& b : binders_) b->Sync();
}

void FormWindow::BuildMenus() {
    auto bar = form_->MenuBar();
    if (bar.empty()) return;
    menuRows_ = new QWidget(this);
    auto* rows = new QVBoxLayout(menuRows_);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    menuBar_ = new QMenuBar(menuRows_);
    menuBar_->installEventFilter(this);
    rows->addWidget(menuBar_);
    for (ui::Menu* top : bar) {
        if (top->Items().empty()) {
            QAction* action = menuBar_->addAction(Q(top->Caption()));
            menus_.push_back(std::make_unique<MenuBinder>(*top, action, nullptr));
            topMenus_.push_back(action);
            continue;
        }
        QMenu* menu = menuBar_->addMenu(Q(top->Caption()));
        menu->installEventFilter(this);
        menus_.push_back(std::make_unique<MenuBinder>(*top, menu->menuAction(), menu));
        topMenus_.push_back(menu->menuAction());
        for (ui::Menu* item : top->Items()) AddMenu(menu, *item);
    }
    // A title shown or hidden (a change of game) lays the rows out again.
    for (QAction* a : topMenus_)
        QObject::connect(a, &QAction::visibleChanged, this, [this] {
            if (form_) SyncForm();
        });
}

QAction* FormWindow::NextMenu(QAction* from, int step) const {
    std::vector<QAction*> shown;
    for (QAction* a : topMenus_)
        if (a->isVisible()) shown.push_back(a);
    auto at = std::find(shown.begin(), shown.end(), from);
    if (at == shown.end() || shown.size() < 2) return nullptr;
    const int n = int(shown.size());
    return shown[size_t(((at - shown.begin() + step) % n + n) % n)];
}

QMenuBar* FormWindow::RowOf(QAction* menu) const {
    for (QMenuBar* r : moreRows_)
        if (r->actions().contains(menu)) return r;
    return menuBar_;
}

bool FormWindow::StepMenu(QAction* from, int step) {
    QAction* next = NextMenu(from, step);
    if (!next) return false;
    if (from->menu()) from->menu()->hide();
    RowOf(next)->setActiveAction(next);
    return true;
}

bool FormWindow::StepTitle(QMenuBar& bar, int step) {
    QAction* from = bar.activeAction();
    QAction* next = from ? NextMenu(from, step) : nullptr;
    // Within one row the bar steps by itself; into another row the next title opens, since a
    // bar lights a title without opening it only from Alt or from a menu closed by Esc.
    if (!next || RowOf(next) == &bar) return false;
    return StepMenu(from, step);
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1 && Alive()) {
        ui::UserKey(*form_, ui::vbKeyF1, VbShift(event->modifiers()));
        AfterUserAction();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Alt let go alone lights the first title; Right and Left then go on across the rows of
        // a wrapped bar, as across one bar.
        if (auto* bar = qobject_cast<QMenuBar*>(watched); bar && key->modifiers() == Qt::NoModifier &&
                                                         (key->key() == Qt::Key_Right || key->key() == Qt::Key_Left) &&
                                                         !QApplication::activePopupWidget())
            return StepTitle(*bar, key->key() == Qt::Key_Right ? 1 : -1);
        auto* menu = qobject_cast<QMenu*>(watched);
        if (menu && key->modifiers() == Qt::NoModifier && (key->key() == Qt::Key_Right || key->key() == Qt::Key_Left)) {
            // Right on an entry with a submenu opens the submenu, as always.
            QAction* active = menu->activeAction();
            const bool opensSub = active && active->menu() && active->isEnabled();
            if ((key->key() == Qt::Key_Left || !opensSub) &&
                StepMenu(menu->menuAction(), key->key() == Qt::Key_Right ? 1 : -1))
                return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

int FormWindow::WrapMenus(int width) {
    if (!menuBar_) return 0;
    // The widths the bar gives its entries, as it lays them out itself.
    const QStyle* style = menuBar_->style();
    const int itemSpacing = style->pixelMetric(QStyle::PM_MenuBarItemSpacing, nullptr, menuBar_);
    const int edge = style->pixelMetric(QStyle::PM_MenuBarHMargin, nullptr, menuBar_) +
                     style->pixelMetric(QStyle::PM_MenuBarPanelWidth, nullptr, menuBar_);
    // A few pixels to spare: a row filled to the last pixel would still fold its last menu away.
    const int room = std::max(1, width - 2 * edge - 4);
    std::vector<std::vector<QAction*>> wanted(1);
    int used = 0;
    for (QAction* a : topMenus_) {
        // A menu hidden (another game's) stands in no row: a bar keeps the Alt letter of every
        // title it holds, and a hidden twin of a shown title ("Metodi") would take its turn on
        // the same keys.
        if (!a->isVisible()) continue;
        QStyleOptionMenuItem opt;
        opt.initFrom(menuBar_);
        opt.menuItemType = QStyleOptionMenuItem::Normal;
        opt.text = a->text();
        QSize text = menuBar_->fontMetrics().size(Qt::TextShowMnemonic, a->text());
        int w = style->sizeFromContents(QStyle::CT_MenuBarItem, &opt, text, menuBar_).width();
        if (used > 0 && used + w > room) {
            wanted.emplace_back();
            used = 0;
        }
        wanted.back().push_back(a);
        used += w + itemSpacing;
    }
    while (moreRows_.size() + 1 < wanted.size()) {
        auto* row = new QMenuBar(menuRows_);
        row->installEventFilter(this);
        menuRows_->layout()->addWidget(row);
        moreRows_.push_back(row);
    }
    int height = 0;
    for (size_t i = 0; i <= moreRows_.size(); ++i) {
        QMenuBar* row = i == 0 ? menuBar_ : moreRows_[i - 1];
        const std::vector<QAction*> none;
        const std::vector<QAction*>& actions = i < wanted.size() ? wanted[i] : none;
        // Compared element by element: Qt's own comparison hands two empty lists' null
        // buffers to memcmp.
        const QList<QAction*> shown = row->actions();
        if (!std::equal(shown.begin(), shown.end(), actions.begin(), actions.end())) {
            for (QAction* a : row->actions()) row->removeAction(a);
            for (QAction* a : actions) row->addAction(a);
        }
        row->setVisible(i == 0 || !actions.empty());
        if (row->isVisibleTo(this)) height += row->sizeHint().height();
    }
    menuRows_->setFixedHeight(height);
    return height;
}

void FormWindow::AddMenu(QMenu* parent, ui::Menu& entry) {
    if (!entry.Items().empty()) {
        QMenu* sub = parent->addMenu(Q(entry.Caption()));
        menus_.push_back(std::make_unique<MenuBinder>(entry, sub->menuAction(), sub));
        for (ui::Menu* item : entry.Items()) AddMenu(sub, *item);
        return;
    }
    auto* action = new QAction(parent);
    parent->addAction(action);
    menus_.push_back(std::make_unique<MenuBinder>(entry, action, nullptr));
}

void FormWindow::ApplyFlags() {
    Qt::WindowFlags f = Qt::Window;
    int border = form_->BorderStyle();
    if (border == 0) {
        f |= Qt::FramelessWindowHint;
    } else {
        if (border == 3) f = Qt::Dialog;
        if (border == 4 || border == 5) f = Qt::Tool;
        f |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (form_->ControlBox()) {
            f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
            // Fixed dialogs and tool windows have no minimize or maximize buttons.
            if (form_->MinButton() && border != 3 && border < 4) f |= Qt::WindowMinimizeButtonHint;
            if (form_->MaxButton() && border != 3 && border < 4) f |= Qt::WindowMaximizeButtonHint;
        }
    }
    if (form_->TopMost()) f |= Qt::WindowStaysOnTopHint;
    if (f == flags_) return;
    flags_ = f;
    bool shown = isVisible();
    setWindowFlags(f);
    if (shown) {
        show();
        DeclareOwner();
    }
}

void FormWindow::SyncForm() {
    if (!form_) return;
    applying_ = true;
    setWindowTitle(Q(form_->Caption()));
    ApplyFlags();
    QPalette p = client_->palette();
    p.setColor(QPalette::Window, ToQColor(form_->BackColor()));
    client_->setPalette(p);
    setEnabled(form_->Enabled());
    if (form_->MousePointer() != ui::vbDefault) setCursor(CursorShape(form_->MousePointer()));
    else unsetCursor();

    int menuHeight = WrapMenus(std::max(1, ToPixels(form_->ScaleWidth())));
    QSize size(std::max(1, ToPixels(form_->ScaleWidth())), std::max(1, ToPixels(form_->ScaleHeight())) + menuHeight);
    int border = form_->BorderStyle();
    bool fixed = border == 1 || border == 3 || border == 4;
    if (form_->WindowState() == 0) {
        if (fixed) {
            setFixedSize(size);
        } else {
            setMinimumSize(0, 0);
            setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            if (this->size() != size) resize(size);
        }
        if (placed_) {
            QPoint at(ToPixels(form_->Left()), ToPixels(form_->Top()));
            if (pos() != at) move(at);
        }
    }
    if (isVisible()) {
        Qt::WindowStates state = form_->WindowState() == 1 ? Qt::WindowMinimized
                                 : form_->WindowState() == 2 ? Qt::WindowMaximized
                                                              : Qt::WindowNoState;
        if ((windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)) != state) setWindowState(state);
    }
    applying_ = false;
}

void FormWindow::ShowForm(bool modal) {
    if (!form_) return;
    AdoptNewControls();
    if (!placed_) {
        placed_ = true;
        // A form that never got a place opens in the middle of its owner, or of the screen.
        if (form_->Left() == 0 && form_->Top() == 0) {
            QRect area = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry() : QRect(0, 0, 1024, 768);
            if (ui::Form* owner = form_->Owner())
                if (FormWindow* w = renderer_.FindWindow(*owner); w && w->isVisible()) area = w->frameGeometry();
            int width = ToPixels(form_->Width()), height = ToPixels(form_->Height());
            QPoint at(area.left() + std::max(0, (area.width() - width) / 2), area.top() + std::max(0, (area.height() - height) / 2));
            applying_ = true;
            form_->Move(ToTwips(at.x()), ToTwips(at.y()));
            applying_ = false;
        }
    }
    SyncForm();
    if (isVisible() && (windowModality() != Qt::NonModal) != modal) hide();
    setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
    if (ui::Form* owner = form_->Owner()) {
        // The owner's window is made now if it is still loading (the first start's tip opens
        // before the main window shows): a window belongs to its owner from its first
        // showing, and the window manager keeps it in front of the owner whenever that shows.
        if (FormWindow* w = owner->Loaded() ? &renderer_.WindowFor(*owner) : renderer_.FindWindow(*owner)) {
            winId();
            w->winId();
            if (windowHandle() && w->windowHandle()) windowHandle()->setTransientParent(w->windowHandle());
        }
    }
    // A modeless window shown for an owner that has not shown yet (the first start's tip,
    // opened while the main window loads) waits for it: a window manager puts the window it
    // maps last in front and gives it the keyboard, and an owner mapped after the window
    // would cover it. Should the owner never show, the window shows once the events run.
    if (!modal && OwnerNotShown()) {
        if (!awaitingOwner_) {
            awaitingOwner_ = true;
            QTimer::singleShot(0, this, [this] {
                if (awaitingOwner_) Map();
            });
        }
        return;
    }
    Map();
    // The windows that waited for this one come up in front of it.
    for (ui::Form* f : ui::app().Forms())
        if (f->Owner() == form_)
            if (FormWindow* w = renderer_.FindWindow(*f); w && w->awaitingOwner_) w->Map();
}

bool FormWindow::OwnerNotShown() const {
    const ui::Form* owner = form_->Owner();
    return owner && owner->Loaded() && !owner->Visible();
}

void FormWindow::Map() {
    awaitingOwner_ = false;
    // Hidden or gone while it waited.
    if (!form_ || !form_->Loaded() || !form_->Visible()) return;
    applying_ = true;
    switch (form_->WindowState()) {
    case 1: showMinimized(); break;
    case 2: showMaximized(); break;
    default: show(); break;
    }
    DeclareOwner();
    applying_ = false;
    raise();
    activateWindow();
    SyncFocus();
}

namespace {

// The one X request the windows make themselves, resolved in the X library that Qt's xcb platform
// plugin has already loaded: the program needs no X library of its own, so it starts where Qt has no
// X11 at all (Wayland, eglfs, vnc) and reaches this only on the xcb platform. The numbers are the
// core protocol's own: PropModeReplace, and the predefined atoms WM_TRANSIENT_FOR and WINDOW.
constexpr std::uint8_t ModoSostituisci = 0;
constexpr std::uint32_t AtomoWmTransientFor = 68;
constexpr std::uint32_t AtomoWindow = 33;
// What the change request hands back: the request's sequence number, unused here.
struct CookieX {
    unsigned int sequenza;
};
using CambiaProprieta = CookieX (*)(void* connessione, std::uint8_t modo, std::uint32_t finestra,
                                    std::uint32_t proprieta, std::uint32_t tipo, std::uint8_t formato,
                                    std::uint32_t lunghezza, const void* dati);
using Invia = int (*)(void* connessione);

struct RichiesteX {
    CambiaProprieta cambia = nullptr;
    Invia invia = nullptr;
};

const RichiesteX& FunzioniX() {
    static const RichiesteX funzioni = [] {
        RichiesteX f;
        // RTLD_NOLOAD: only a library already loaded, never one brought in here.
        void* libreria = dlopen("libxcb.so.1", RTLD_LAZY | RTLD_NOLOAD);
        if (!libreria) return f;
        f.cambia = reinterpret_cast<CambiaProprieta>(dlsym(libreria, "xcb_change_property"));
        f.invia = reinterpret_cast<Invia>(dlsym(libreria, "xcb_flush"));
        if (!f.cambia || !f.invia) f = {};
        // The plugin keeps the library loaded as long as the program shows windows on X: the count
        // this look-up took is given back.
        dlclose(libreria);
        return f;
    }();
    return funzioni;
}

} // namespace

void FormWindow::DeclareOwner() {
    // On X11 the owner is the window's WM_TRANSIENT_FOR, by which the window manager keeps
    // it above the owner whatever the user clicks, and hides it while the owner is minimised.
    // Qt's X11 backend writes it only for dialog and tool windows, at each showing; but those
    // types would drop an owned window from the taskbar, where each window keeps its own
    // entry. So the window stays a normal one and the owner is written here, once Qt has shown
    // it. Other platforms take the transient parent set when it is shown, and the offscreen
    // one, which answers for X11 too, has no screen of its own.
#if QT_CONFIG(xcb)
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection() || !form_ || !form_->Owner() || !isVisible()) return;
    const FormWindow* owner = renderer_.FindWindow(*form_->Owner());
    if (!owner || !owner->internalWinId()) return;
    const RichiesteX& x = FunzioniX();
    if (!x.cambia) return;
    const std::uint32_t di = std::uint32_t(owner->internalWinId());
    void* connessione = x11->connection();
    x.cambia(connessione, ModoSostituisci, std::uint32_t(winId()), AtomoWmTransientFor, AtomoWindow, 32, 1, &di);
    x.invia(connessione);
#endif
}

void FormWindow::Detach() {
    for (auto& b : binders_) b->Detach();
    for (auto& m : menus_) m->Detach();
    form_ = nullptr;
}

void FormWindow::SyncFocus() {
    if (!form_) return;
    ui::Control* active = form_->ActiveControl();
    // A window that gives no control the focus keeps the keyboard itself, so that the system
    // does not hand it to the first button (and Return to that button); Tab goes on from there.
    if (!active) {
        if (!focusWidget()) client_->setFocus(Qt::OtherFocusReason);
        return;
    }
    QWidget* w = WidgetOf(*active);
    // A box the handler has just shown or enabled (the panel it opens for typing) is still
    // hidden on the screen until its change is drawn: drawn now, it takes the keys that follow
    // at once, the first one too.
    if (w && !(w->isVisible() && w->isEnabled()) && Accepts(*active)) SyncPending();
    if (w && w->isVisible() && w->isEnabled() && !w->hasFocus()) w->setFocus(Qt::OtherFocusReason);
}

void FormWindow::AfterUserAction() {
    if (form_ && Alive()) SyncFocus();
}

bool FormWindow::KeepsFormFocus(const ui::Control& given) {
    ui::Control* active = form_ ? form_->ActiveControl() : nullptr;
    if (!active || active == &given) return false;
    QWidget* w = WidgetOf(*active);
    if (!w || !w->isVisible() || !w->isEnabled()) return false;
    FocusLater(active);
    return true;
}

void FormWindow::FocusLater(ui::Control* control) {
    if (!control) return;
    QPointer<QWidget> w = WidgetOf(*control);
    QTimer::singleShot(0, this, [w] {
        if (w) w->setFocus(Qt::OtherFocusReason);
    });
}

bool FormWindow::PressDefault(ui::Control& focused) { return form_ && ui::PressDefault(*form_, &focused); }

bool FormWindow::PressCancel() { return form_ && ui::PressCancel(*form_); }

void FormWindow::DockBottom(QWidget& widget, int heightTwips) {
    int height = heightTwips > 0 ? ToPixels(heightTwips) : QFontMetrics(widget.font()).height() + 8;
    QRect r(0, client_->height() - height, client_->width(), height);
    if (widget.geometry() != r) widget.setGeometry(r);
}

void FormWindow::LayoutDocked() {
    for (QWidget* w : docked_)
        for (auto& b : binders_)
            if (b->Widget() == w && b->Control()) DockBottom(*w, b->Control()->Height());
}

void FormWindow::closeEvent(QCloseEvent* event) {
    // The window goes only when the form unloads; the form may refuse, or turn the
    // close into a stop request while it calculates.
    event->ignore();
    if (!Alive()) {
        hide();
        return;
    }
    ui::Form* f = form_;
    AsUser([f] { f->UserClose(ui::vbFormControlMenu); });
}

void FormWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (applying_ || !isVisible() || !Alive() || form_->WindowState() == 1) return;
    int menuHeight = WrapMenus(event->size().width());
    int frameWidth = form_->Width() - form_->ScaleWidth(), frameHeight = form_->Height() - form_->ScaleHeight();
    int width = ToTwips(event->size().width()) + frameWidth;
    int height = ToTwips(std::max(0, event->size().height() - menuHeight)) + frameHeight;
    // Twips that do not fall on whole pixels come back rounded: that is no resize.
    if (std::abs(width - form_->Width()) < 15 && std::abs(height - form_->Height()) < 15) return;
    ui::Form* f = form_;
    AsUser([&] { f->UserResize(width, height); });
    AfterUserAction();
}

void FormWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (applying_ || !isVisible() || !Alive() || form_->WindowState() != 0) return;
    applying_ = true;
    form_->Move(ToTwips(pos().x()), ToTwips(pos().y()));
    applying_ = false;
}

void FormWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || applying_ || !Alive()) return;
    int state = isMinimized() ? 1 : isMaximized() ? 2 : 0;
    if (state == form_->WindowState()) return;
    applying_ = true;
    form_->SetWindowState(state);
    applying_ = false;
}

bool FormWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && Alive()) renderer_.Activated(*this);
    return QWidget::event(event);
}

} // namespace gui

#pragma once
// What the window manager of the test's X screen holds: the order it stacks the windows in,
// the window it gave the keyboard, a window's types and states; and the user's click, made
// on the X server itself (through xdotool) so that the window manager sees it as a user's.
#include <QGuiApplication>
#include <QPoint>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace schermo_x11 {

// True when the X screen and its window manager are running; otherwise why not.
bool Disponibile();
extern std::string perche_no;

inline xcb_connection_t* Connessione() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

inline xcb_window_t Radice() {
    return xcb_setup_roots_iterator(xcb_get_setup(Connessione())).data->root;
}

inline xcb_atom_t Atomo(const std::string& nome) {
    xcb_connection_t* c = Connessione();
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(nome.size()), nome.c_str()), nullptr);
    const xcb_atom_t a = r ? r->atom : XCB_ATOM_NONE;
    free(r);
    return a;
}

// A property made of 32-bit values (windows, atoms).
inline std::vector<uint32_t> Valori(xcb_window_t w, const std::string& proprieta, xcb_atom_t tipo) {
    xcb_connection_t* c = Connessione();
    xcb_get_property_reply_t* r =
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, Atomo(proprieta), tipo, 0, 4096), nullptr);
    std::vector<uint32_t> v;
    if (r && r->format == 32) {
        const auto* p = static_cast<const uint32_t*>(xcb_get_property_value(r));
        v.assign(p, p + xcb_get_property_value_length(r) / 4);
    }
    free(r);
    return v;
}

// The managed windows from the lowest to the one in front.
inline std::vector<uint32_t> Impilate() { return Valori(Radice(), "_NET_CLIENT_LIST_STACKING", XCB_ATOM_WINDOW); }

inline uint32_t Attiva() {
    const auto v = Valori(Radice(), "_NET_ACTIVE_WINDOW", XCB_ATOM_WINDOW);
    return v.empty() ? 0 : v.front();
}

inline uint32_t Finestra(const QWidget& w) { return uint32_t(w.window()->winId()); }

// Where the window manager has w in its stack (from 0, the lowest), -1 when it has it not.
inline int Posto(const QWidget& w) {
    const auto v = Impilate();
    const auto i = std::find(v.begin(), v.end(), Finestra(w));
    return i == v.end() ? -1 : int(i - v.begin());
}

// A click of the first button at p (screen pixels), as the user's. The server takes the move
// before the click; waiting for the move to be seen would wait for ever on a pointer already
// standing there.
inline bool Clicca(QPoint p) {
    const std::string comando = "xdotool mousemove " + std::to_string(p.x()) + " " + std::to_string(p.y()) + " click 1";
    return std::system(comando.c_str()) == 0;
}

// Keys pressed on the X server, as the user's, into the window that has the keyboard: a key
// named as xdotool names it ("ctrl+a", "Escape"), or a text typed key by key.
inline bool Tasto(const std::string& tasto) { return std::system(("xdotool key " + tasto).c_str()) == 0; }
inline bool Digita(const std::string& testo) {
    return std::system(("xdotool type --delay 30 '" + testo + "'").c_str()) == 0;
}

} // namespace schermo_x11

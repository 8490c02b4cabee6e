#pragma once
// The main window's menu tree as data: every menu-bar menu, entry and separator in
// order, the games it belongs to, and what choosing it does (the window it opens and
// how, or the main window's tool it runs). The main window builds its menus from it.
#include <span>
#include <string_view>

namespace shell {

// The games a menu or entry belongs to, as a set of bits.
enum Giochi : unsigned {
    SoloLotto = 1u << 0,
    Solo10eLotto = 1u << 1,
    SoloSuperEnalotto = 1u << 2,
    TuttiIGiochi = SoloLotto | Solo10eLotto | SoloSuperEnalotto
};
// The bit of game 0, 1 or 2 (GiocoCorrente); 0 for any other value.
unsigned BitGioco(int gioco);

// How an entry's command shows its window.
enum class Show {
    Owned,        // once: shown modeless owned by the main window, brought back when loaded
    New,          // a new window on every choice, modeless, owned by the main window
    ModalOwned,   // modal, owned by the main window
    ModalNoOwner, // modal, without owner
    Tool,         // a command of the main window itself (close all, reset, help...)
    Separator
};

// What happens to an error raised while the window loads or is shown.
enum class OnError {
    Window, // the window reports its own failures
    Ignore, // dropped without a message
    Report  // handed to the error reporter with the main window's caption as the place
};

struct MenuBarEntry {
    std::string_view name;
    std::string_view caption;
    unsigned games;
    bool createdVisible;
};

struct MenuEntry {
    std::string_view menu; // the menu-bar menu that holds it
    std::string_view name;
    std::string_view caption; // "-" for a separator
    unsigned games;
    Show show;
    std::string_view window = {}; // empty for tools and separators
    std::string_view tag = {};    // set on a new window before it is shown
    OnError onError = OnError::Window;
};

// The fourteen menu-bar menus in menu-bar order.
std::span<const MenuBarEntry> MenuBar();
// Every entry and separator, grouped by menu-bar menu in menu-bar order, each group in menu order.
std::span<const MenuEntry> MenuEntries();

} // namespace shell

// The window tests on a real X screen: a virtual X server (Xvfb) of this process's own, with
// the openbox window manager on it, since how windows stack and take the keyboard is the
// window manager's doing. Where either program (or xdotool, which clicks as the user does)
// is missing, the tests are skipped on Qt's offscreen platform.
#include "SchermoX11.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

// _dl_map_object_deps: the windows' one look-up of the X library Qt loaded (FunzioniX, once a run),
// whose list of that library's dependencies the dynamic loader keeps while the library stays loaded;
// the quick unwinding of a leak's stack stops inside the loader, short of the look-up itself.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libglib\nleak:libQt6Core\nleak:libcups\nleak:libQt6XcbQpa\nleak:libxkbcommon\nleak:libfontconfig\nleak:libdbus\n"
           "leak:_dl_map_object_deps\n";
}
extern "C" const char* __lsan_default_options() { return "use_tls=0"; }

namespace schermo_x11 {

std::string perche_no = "not started";

bool Disponibile() { return perche_no.empty(); }

} // namespace schermo_x11

namespace {

bool NelPercorso(const std::string& programma) {
    const char* path = std::getenv("PATH");
    std::string resto = path ? path : "";
    while (!resto.empty()) {
        const auto fine = resto.find(':');
        const std::string cartella = resto.substr(0, fine);
        std::error_code ec;
        if (!cartella.empty() && std::filesystem::exists(std::filesystem::path(cartella) / programma, ec)) return true;
        if (fine == std::string::npos) break;
        resto = resto.substr(fine + 1);
    }
    return false;
}

// Starts a program of ours; its output goes nowhere, and it keeps the other files it was given.
pid_t Avvia(const std::vector<std::string>& argomenti) {
    const pid_t pid = fork();
    if (pid != 0) return pid;
    setpgid(0, 0);
    for (int fd = 0; fd < 3; ++fd) {
        const int nulla = open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
        dup2(nulla, fd);
        close(nulla);
    }
    std::vector<char*> argv;
    for (const auto& a : argomenti) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
}

void Ferma(pid_t& pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    int stato = 0;
    waitpid(pid, &stato, 0);
    pid = 0;
}

// The display number Xvfb writes once it takes connections, or "" after ten seconds.
std::string LeggiSchermo(int fd) {
    std::string letto;
    const auto fine = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < fine && letto.find('\n') == std::string::npos) {
        pollfd attesa{fd, POLLIN, 0};
        if (poll(&attesa, 1, 100) <= 0) continue;
        char c[16];
        const ssize_t n = read(fd, c, sizeof c);
        if (n <= 0) break;
        letto.append(c, std::size_t(n));
    }
    const auto a_capo = letto.find('\n');
    return a_capo == std::string::npos ? "" : letto.substr(0, a_capo);
}

// True once a window manager has claimed the screen (its check window on the root).
bool GestoreAttivo(const std::string& schermo) {
    xcb_connection_t* c = xcb_connect(schermo.c_str(), nullptr);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return false;
    }
    const xcb_window_t radice = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    bool attivo = false;
    const auto fine = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    const char nome[] = "_NET_SUPPORTING_WM_CHECK";
    xcb_intern_atom_reply_t* atomo = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof nome - 1, nome), nullptr);
    while (atomo && !attivo && std::chrono::steady_clock::now() < fine) {
        xcb_get_property_reply_t* p =
            xcb_get_property_reply(c, xcb_get_property(c, 0, radice, atomo->atom, XCB_ATOM_WINDOW, 0, 1), nullptr);
        attivo = p && xcb_get_property_value_length(p) == 4;
        free(p);
        if (!attivo) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    free(atomo);
    xcb_disconnect(c);
    return attivo;
}

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    pid_t server = 0, gestore = 0;
    if (!NelPercorso("Xvfb") || !NelPercorso("openbox") || !NelPercorso("xdotool")) {
        schermo_x11::perche_no = "Xvfb, openbox or xdotool is not installed";
    } else {
        int tubo[2];
        if (pipe(tubo) == 0) {
            server = Avvia({"Xvfb", "-displayfd", std::to_string(tubo[1]), "-screen", "0", "1600x1200x24", "-nolisten", "tcp"});
            close(tubo[1]);
            const std::string numero = LeggiSchermo(tubo[0]);
            close(tubo[0]);
            if (numero.empty()) {
                schermo_x11::perche_no = "Xvfb did not start";
            } else {
                const std::string schermo = ":" + numero;
                setenv("DISPLAY", schermo.c_str(), 1);
                gestore = Avvia({"openbox", "--sm-disable"});
                schermo_x11::perche_no = GestoreAttivo(schermo) ? "" : "openbox did not start";
            }
        }
    }
    setenv("QT_QPA_PLATFORM", schermo_x11::Disponibile() ? "xcb" : "offscreen", 1);
    int esito = 0;
    {
        auto app = std::make_unique<QApplication>(argc, argv);
        esito = RUN_ALL_TESTS();
    }
    // The window manager and the server go after the application has let go of the screen.
    Ferma(gestore);
    Ferma(server);
    return esito;
}

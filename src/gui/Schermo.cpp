/*
 * Tells from the arguments, the environment and the socket files whether a display looks
 * reachable, without connecting to one. A platform named by the user settles it at once; then
 * Wayland is tried, and a Wayland socket that is absent still leaves X its turn.
 */
#include "gui/Schermo.h"

#include <filesystem>

namespace gui {

const char* const SuggerimentoSenzaSchermo =
    "Quintara11 mostra le sue finestre su un desktop, e qui non c'è uno schermo aperto.\n"
    "Avviarlo da una sessione grafica, oppure su uno schermo virtuale: xvfb-run make run\n"
    "(apt-get install xvfb installa xvfb-run).\n";

namespace {

// With an error_code, a path that can't be examined counts as absent instead of throwing.
bool Esiste(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::exists(p, ec);
}

std::string Valore(const std::function<const char*(const char*)>& ambiente, const char* nome) {
    const char* v = ambiente(nome);
    return v ? v : "";
}

} // namespace

bool SchermoDisponibile(const std::vector<std::string>& args, const std::function<const char*(const char*)>& ambiente) {
    for (const auto& a : args)
        if (a == "-platform" || a.starts_with("-platform=")) return true;
    if (!Valore(ambiente, "QT_QPA_PLATFORM").empty()) return true;
    if (const std::string wayland = Valore(ambiente, "WAYLAND_DISPLAY"); !wayland.empty()) {
        // A relative name is looked up in XDG_RUNTIME_DIR; an absolute one is the socket's own
        // path.
        const std::filesystem::path presa = wayland.front() == '/'
                                                ? std::filesystem::path(wayland)
                                                : std::filesystem::path(Valore(ambiente, "XDG_RUNTIME_DIR")) / wayland;
        if (Esiste(presa)) return true;
    }
    const std::string x = Valore(ambiente, "DISPLAY");
    if (x.empty()) return false;
    const auto due = x.find(':');
    if (due == std::string::npos) return false;
    // "host:0" goes over the network: only the connection can tell.
    if (const std::string host = x.substr(0, due); !host.empty() && host != "unix") return true;
    std::string numero = x.substr(due + 1);
    // The screen after the dot plays no part: ":1.0" looks for the socket X1.
    numero = numero.substr(0, numero.find('.'));
    return !numero.empty() && Esiste("/tmp/.X11-unix/X" + numero);
}

} // namespace gui

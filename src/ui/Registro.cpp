/*
 * Static objects append a library name and a function pointer to one shared list as they are
 * constructed, and RegistraFinestre later walks it in that order, calling the functions whose name
 * matches the area.
 */
#include "ui/Registro.h"

#include <utility>

namespace ui {

namespace {

// Filled while the program's static objects are made, before main: built on first use.
std::vector<std::pair<std::string, void (*)()>>& Librerie() {
    static std::vector<std::pair<std::string, void (*)()>> librerie;
    return librerie;
}

} // namespace

FinestreDellaLibreria::FinestreDellaLibreria(const char* libreria, void (*registra)()) {
    Librerie().emplace_back(libreria, registra);
}

void RegistraFinestre(std::string_view area) {
    for (const auto& [libreria, registra] : Librerie()) {
        std::string_view nome = libreria;
        // The size test keeps the index in range: for "stats", "stats_a" has '_' at index 5 and
        // matches, "statsx" does not.
        if (nome == area || (nome.size() > area.size() && nome.substr(0, area.size()) == area &&
                             nome[area.size()] == '_'))
            registra();
    }
}

std::vector<std::string> LibrerieConFinestre() {
    std::vector<std::string> nomi;
    for (const auto& voce : Librerie()) nomi.push_back(voce.first);
    return nomi;
}

} // namespace ui

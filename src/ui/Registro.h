#pragma once
#include "ui/SoloFinestre.h"
// The windows each library of the program brings. A folder's Windows.cpp names its own once,
//     QUINTARA_FINESTRE {
//         ui::RegisterForm<frmRitardi>(ui::Instancing::Single);
//     }
// and every program that links the library finds them here by area ("stats" for the
// libraries stats_*), with no list of the folders anywhere: the build names the library
// (QUINTARA_TARGET) and tells the linker to keep its registration (cmake/Quintara.cmake).
#include "ui/App.h"

#include <string_view>

namespace ui {

// One library's registration, made by QUINTARA_FINESTRE when the program starts.
struct FinestreDellaLibreria {
    FinestreDellaLibreria(const char* libreria, void (*registra)());
};

// Registers with the form factory the windows of every linked library of the area: the
// library named as the area, or one named <area>_<folder>.
void RegistraFinestre(std::string_view area);

// The linked libraries that registered windows, in the order they were linked.
std::vector<std::string> LibrerieConFinestre();

} // namespace ui

#define QUINTARA_FINESTRE_TESTO2(t) #t
#define QUINTARA_FINESTRE_TESTO(t) QUINTARA_FINESTRE_TESTO2(t)
#define QUINTARA_FINESTRE_SIMBOLO2(t) quintara_finestre_##t
#define QUINTARA_FINESTRE_SIMBOLO(t) QUINTARA_FINESTRE_SIMBOLO2(t)
#define QUINTARA_FINESTRE                                                                       \
    static void RegistraFinestreDellaCartella();                                                \
    extern "C" {                                                                                \
    extern const ui::FinestreDellaLibreria QUINTARA_FINESTRE_SIMBOLO(QUINTARA_TARGET);          \
    const ui::FinestreDellaLibreria QUINTARA_FINESTRE_SIMBOLO(QUINTARA_TARGET){                 \
        QUINTARA_FINESTRE_TESTO(QUINTARA_TARGET), &RegistraFinestreDellaCartella};              \
    }                                                                                           \
    static void RegistraFinestreDellaCartella()

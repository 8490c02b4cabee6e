#include "common/GuidaArgomenti.h"

#include "common/Context.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Form.h"
#include "ui/Help.h"
#include "ui/Platform.h"

namespace common {

void GuidaDellaFinestra(ui::Form& finestra) {
    if (ui::Control* aiuto = finestra.FindControl("cmdHelp"); aiuto && aiuto->kind() == ui::Kind::CommandButton)
        if (aiuto->UserClick()) return;
    MostraArgomento(finestra.Name());
}

void MostraArgomento(const std::string& argomento) { MostraGuida(ctx().Guida.NomeFileGuida(), argomento); }

void MostraGuida(const std::string& file, const std::string& argomento) {
    // A viewer that fails must not stop the window that asked for help.
    try {
        ui::app().platform().ShowHelp(file, argomento);
    } catch (...) {
    }
    // Without a page the viewer shows nothing: a help command must not seem to do nothing.
    if (ui::HelpPage(file, argomento).empty())
        ui::MsgBox("La guida non è disponibile: nessuna pagina di aiuto per questo argomento.", ui::vbInformation,
                   "Aiuto");
}

} // namespace common

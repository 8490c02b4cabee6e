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

void AvvisaGuidaIlleggibile() {
    if (const std::string messaggio = ui::HelpFaultsMessage(ui::HelpFaults()); !messaggio.empty())
        ui::MsgBox(messaggio, ui::vbExclamation, "Aiuto");
}

void MostraGuida(const std::string& file, const std::string& argomento) {
    ui::HelpFaults();
    // A viewer that fails must not stop the window that asked for help.
    try {
        ui::app().platform().ShowHelp(file, argomento);
    } catch (...) {
    }
    const std::string pagina = ui::HelpPage(file, argomento);
    AvvisaGuidaIlleggibile();
    // Without a page the viewer shows nothing: a help command must not seem to do nothing.
    if (pagina.empty())
        ui::MsgBox("La guida non è disponibile: nessuna pagina di aiuto per questo argomento.", ui::vbInformation,
                   "Aiuto");
}

} // namespace common

#include "shell/Finestre.h"

#include "common/Context.h"
#include "common/modSettaggi.h"
#include "ui/Constants.h"
#include "ui/Form.h"

namespace shell {

ui::Form* ApriFinestra(const std::string& nome, int modale, ui::Form* proprietario) {
    if (!ui::app().HasForm(nome)) return nullptr;
    // A window that refuses to open goes when this frame ends: it is never handed back.
    ui::HandlerFrame frame;
    ui::Form& f = ui::app().OpenForm(nome);
    f.Show(modale, proprietario);
    return f.Loaded() ? &f : nullptr;
}

bool CalcoloInCorso(const ui::Form& principale) {
    for (ui::Form* f : ui::app().Forms())
        if (f != &principale && f->Busy()) return true;
    return false;
}

bool RimandaDopoCalcolo(const ui::Form& principale, std::function<void()> comando) {
    if (!CalcoloInCorso(principale)) return false;
    common::Context& c = common::ctx();
    c.StopRichiesto = true;
    c.ElaborazioneAnnullata = true;
    for (ui::Form* f : ui::app().Forms())
        if (f != &principale && f->Busy()) f->UserClose(ui::vbFormCode);
    ui::app().RunWhenIdle(std::move(comando), &principale);
    return true;
}

void RicoloraFinestre() {
    auto finestre = ui::app().Forms();
    for (size_t i = finestre.size(); i-- > 1;) {
        common::ctx().FormCorrente = finestre[i];
        common::ImpostaColoriForm(*finestre[i]);
    }
}

ErroriCatturati::ErroriCatturati(std::function<void(const ui::HandlerError&)> cattura)
    : precedente_(ui::app().ErrorReporter()) {
    ui::app().SetErrorReporter(std::move(cattura));
}

ErroriCatturati::~ErroriCatturati() { ui::app().SetErrorReporter(std::move(precedente_)); }

} // namespace shell

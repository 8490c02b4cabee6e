/*
 * Edits the download address kept in the settings. Loading shows the stored address, or the main
 * one by default, with the update button disabled; typing or choosing a preset enables it. The
 * update handler validates the text, stores the result and closes the window, while leaving by the
 * exit button stores nothing.
 */
#include "shell/frmUrl.h"

#include "common/Context.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "shell/Web.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Palette.h"
#include "ui/Platform.h"

namespace shell {

namespace {

using ui::RossoChiaro, ui::VerdeAcceso;

} // namespace

frmUrl::frmUrl() : ui::Form(FormName) {
    SetCaption("Url");
    SetClientSize(5880, 1860);
    FormLoad = [this] { Form_Load(); };
    txtUrl.Change = [this] {
        if (!txtUrl.Text().empty()) cmdAggiorna.SetEnabled(true);
    };
    cmdUrlDefault.Click = [this] {
        txtUrl.SetText(IndirizzoPrincipale);
        Segna(IndirizzoPrincipale);
        cmdAggiorna.SetEnabled(true);
    };
    cmdUrlAlternativa.Click = [this] {
        txtUrl.SetText(IndirizzoAlternativo);
        Segna(IndirizzoAlternativo);
        cmdAggiorna.SetEnabled(true);
    };
    cmdAggiorna.Click = [this] { cmdAggiorna_Click(); };
    ui::ChiudeLaFinestra(cmdEsci);
    // The button that closes without storing is the one Esc presses.
    cmdEsci.SetCancel(true);
}

void frmUrl::Form_Load() {
    ui::Platform& p = ui::app().platform();
    Move((p.ScreenWidth() - Width()) / 2, (p.ScreenHeight() - Height()) / 2);
    txtUrl.SetText(common::LeggiIni("Quintara11", "Options", "Url", IndirizzoPrincipale));
    // Comes after SetText, because a Change raised by filling the box would enable the button
    // before the user has edited anything.
    cmdAggiorna.SetEnabled(false);
    Segna(txtUrl.Text());
    common::ctx().FormCorrente = this;
    common::ImpostaColoriForm(*this);
    cmdAggiorna.SetToolTipText("Aggiorna l'url");
}

// Compares the whole string exactly, so a custom address leaves both buttons red.
void frmUrl::Segna(const std::string& indirizzo) {
    cmdUrlDefault.SetBackColor(indirizzo == IndirizzoPrincipale ? VerdeAcceso : RossoChiaro);
    cmdUrlAlternativa.SetBackColor(indirizzo == IndirizzoAlternativo ? VerdeAcceso : RossoChiaro);
}

void frmUrl::cmdAggiorna_Click() {
    // The length test and the validation work on this result, not on the raw text; anything under
    // 12 characters is refused without calling IndirizzoValido.
    const std::string testo = ConPrefissoHttp(txtUrl.Text());
    // Only an http or https address with a host becomes the base of the downloads.
    std::string valido = testo.size() >= 12 ? IndirizzoValido(testo) : std::string();
    // A refusal keeps the window open with the typed text and leaves the stored address unchanged.
    if (valido.empty()) {
        ui::MsgBox("Url non valida", ui::vbOKOnly);
        txtUrl.SetFocus();
        return;
    }
    // Stores what IndirizzoValido returned, not the text as typed.
    common::ScriviIni("Quintara11", "Options", "Url", valido);
    cmdAggiorna.SetEnabled(false);
    ui::MsgBox("Aggiornamento URL effettuato", ui::vbInformation, "Aggiornamento URL");
    Unload();
}

} // namespace shell

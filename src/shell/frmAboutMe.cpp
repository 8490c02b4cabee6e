/*
 * Wires the about box in two stages: the constructor sets fixed texts, size and click handlers,
 * while the version, mail pointer and colours wait for the FormLoad handler. The mail label and
 * the handler that opens a new mail share one address constant, so they can't drift apart.
 */
#include "shell/frmAboutMe.h"

#include "common/Context.h"
#include "common/GestisciErrore.h"
#include "common/Lotto.h"
#include "common/modSettaggi.h"
#include "shell/Web.h"
#include "ui/Constants.h"
#include "ui/Platform.h"

namespace shell {

frmAboutMe::frmAboutMe() : ui::Form(FormName) {
    SetCaption("Informazioni su Quintara");
    SetClientSize(5760, 3420);
    lblMail.SetCaption(IndirizzoSupporto);
    FormLoad = [this] { Form_Load(); };
    ui::ChiudeLaFinestra(cmdOk);
    cmdSysInfo.Click = [this] { StartSysInfo(); };
    lblMail.Click = [] { InviaEmail(IndirizzoSupporto); };
}

void frmAboutMe::Form_Load() {
    try {
        // The three parts are joined without padding: 4, 0 and 12 would give "Versione 4.0.12".
        lblVersion.SetCaption("Versione " + std::to_string(common::VersioneMajor) + "." +
                              std::to_string(common::VersioneMinor) + "." + std::to_string(common::VersioneRevision));
        lblTitle.SetCaption("Quintara");
        // The hand over the mail address, when its cursor file is there.
        if (common::EsisteFile(common::PercorsoFile("\\Dati\\h_point.cur"))) lblMail.SetMousePointer(ui::vbCustom);
        common::ctx().FormCorrente = this;
        common::ImpostaColoriForm(*this);
    } catch (...) {
        // A failure while loading is reported under this window's caption and not rethrown;
        // pulsanti is handed over as 0 and not read afterwards.
        common::Errore e = common::ErroreCorrente();
        std::int32_t pulsanti = 0;
        common::GestisciErrore(e, Caption(), pulsanti);
    }
}

void frmAboutMe::StartSysInfo() {
    ui::MsgBox("Informazioni sul sistema non disponibili in questa fase.", ui::vbOKOnly);
}

} // namespace shell

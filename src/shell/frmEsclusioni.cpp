#include "shell/frmEsclusioni.h"

#include "common/Context.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "ui/Constants.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <cmath>

namespace shell {

namespace {

constexpr const char* Programma = "Quintara11";

// A box is ticked when its setting reads as the number 1; any other text (a hand-edited
// value, a word) leaves it clear, as the start-up that reads the same keys takes it.
int Casella(const std::string& valore) {
    return common::InteroIni(valore, 0) == 1 ? ui::vbChecked : ui::vbUnchecked;
}

} // namespace

frmEsclusioni::frmEsclusioni() : ui::Form(FormName) {
    SetCaption("  Opzioni");
    SetClientSize(4440, 4480);
    FormLoad = [this] { Form_Load(); };
    cmdOk.Click = [this] { cmdOk_Click(); };
    ui::ChiudeLaFinestra(cmdAnnulla);
    cmdHelp.Click = [] { common::ctx().Guida.HelpContext(8080); };
}

void frmEsclusioni::Form_Load() {
    chkLoadTipsAtStartup.SetValue(Casella(common::LeggiIni(Programma, "Options", "Show Tips at Startup", "1")));
    chkLog.SetValue(Casella(common::LeggiIni(Programma, "Options", "LogFile", "1")));
    chkCompatibile.SetValue(Casella(common::LeggiIni(Programma, "Options", "Compatibile", "0")));
    const std::string giorni = common::LeggiIni(Programma, "Options", "Giorni estrazione", "NNYNYYY");
    for (int i = 1; i <= 7; ++i)
        if (i <= int(giorni.size()) && giorni[size_t(i - 1)] == 'Y') chkDay[i].SetValue(ui::vbChecked);
    common::ctx().FormCorrente = this;
    common::ImpostaColoriForm(*this);
}

void frmEsclusioni::cmdOk_Click() {
    std::string giorni = "NNNNNNN";
    for (int i = 1; i <= 7; ++i) giorni[size_t(i - 1)] = chkDay[i].Value() == ui::vbChecked ? 'Y' : 'N';
    if (giorni == "NNNNNNN") {
        ui::MsgBox("E' necessario selezionare almeno un giorno estrazione!", ui::vbOKOnly);
        return;
    }
    auto uno = [](const ui::CheckBox& c) { return c.Value() == ui::vbChecked ? "1" : "0"; };
    // What this press stores is one setting, in one write of the settings file.
    const common::ImpostazioneUnica unaImpostazione;
    common::ScriviIni(Programma, "Options", "Giorni estrazione", giorni);
    common::ScriviIni(Programma, "Options", "Show Tips at Startup", uno(chkLoadTipsAtStartup));
    common::ScriviIni(Programma, "Options", "LogFile", uno(chkLog));
    common::ScriviIni(Programma, "Options", "Compatibile", uno(chkCompatibile));
    Unload();
}

} // namespace shell

/*
 * Keeps one list to which successive requests add their lines. Aggiungi records the caller in the
 * shared context, opens the window and fills it; the load handler reads that caller to place the
 * window, and unloading clears it. Printing and saving take the title, Tag and lines from the
 * controls, so they follow what the window holds at that moment.
 */
#include "shell/frmProbabiliAbbinamenti.h"

#include "common/Context.h"
#include "common/modSettaggi.h"
#include "shell/ElencoRisultati.h"
#include "ui/App.h"
#include "ui/Constants.h"

namespace shell {

frmProbabiliAbbinamenti::frmProbabiliAbbinamenti() : ui::Form(FormName) {
    SetCaption(" Abbinamenti probabili ");
    SetClientSize(5640, 4740);
    FormLoad = [this] {
        common::ctx().FormCorrente = this;
        common::ImpostaColoriForm(*this);
        // Below and to the right of the window that asked; without one, where it is.
        if (ui::Form* chiamante = common::ctx().FormChiamante)
            Move(chiamante->Left() + 850, chiamante->Top() + 1250);
    };
    FormUnload = [](int&) { common::ctx().FormChiamante = nullptr; };
    cmdCancellaElenco.Click = [this] { lstPronostico.Clear(); };
    cmdStampa.Click = [this] { StampaElenco(Label1.Caption(), lstPronostico); };
    cmdPrintToFile.Click = [this] {
        // The report name ends with the Tag of the latest Aggiungi call, even when the list also
        // holds lines from earlier ones.
        SalvaElenco(lstPronostico.ListCount() == 0, "ProbabiliAbbinamenti_" + Tag(), Label1.Caption(), lstPronostico);
    };
    ui::ChiudeLaFinestra(cmdOk);
}

frmProbabiliAbbinamenti& frmProbabiliAbbinamenti::Aggiungi(ui::Form& chiamante, const std::string& titolo,
                                                         const std::string& descrizione,
                                                         const std::vector<std::string>& righe) {
    // Has to precede OpenForm: the load handler takes the window's position from FormChiamante.
    common::ctx().FormChiamante = &chiamante;
    auto& f = dynamic_cast<frmProbabiliAbbinamenti&>(ui::app().OpenForm(FormName));
    for (const auto& r : righe) f.lstPronostico.AddItem(r);
    f.Label1.SetCaption(titolo);
    f.SetTag(descrizione);
    // Counts the whole list, not just righe: an empty request adds the notice only if no earlier
    // lines are present.
    if (f.lstPronostico.ListCount() == 0) {
        f.lstPronostico.AddItem("Nessun abbinamento valido con la");
        f.lstPronostico.AddItem("percentuale impostata.");
    }
    f.Show(ui::vbModeless, &chiamante);
    return f;
}

} // namespace shell

/*
 * Keeps long calculations stoppable while they run on the window thread. Guard objects raise
 * counts in the shared Context when built and lower them when destroyed, and the stop windows open
 * and close with them. The running job polls through VerificaStop or Annullata, which let pending
 * messages run before they read the stop flags.
 */
#include "common/VerificaStop.h"

#include "common/BarraAvanzamento.h"
#include "common/Context.h"
#include "common/frmElaborazioni.h"
#include "common/frmStoppaElaborazioni.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Platform.h"

namespace common {

namespace {

// The stop windows open centred on the window that calculates, owned by it.
void MostraSopra(ui::Form& finestra, ui::Form& proprietario) {
    // Half the difference in size is added to the owner's corner: an owner at 1000 and 5000 wide
    // puts a window 3000 wide at 2000.
    finestra.Move(proprietario.Left() + (proprietario.Width() - finestra.Width()) / 2,
                  proprietario.Top() + (proprietario.Height() - finestra.Height()) / 2);
    // Modeless, so that Show returns and the calculation goes on while the window waits for a
    // press.
    finestra.Show(ui::vbModeless, &proprietario);
}

void Chiudi(const char* nome) {
    if (ui::Form* f = ui::app().FindLoaded(nome)) f->Unload(ui::vbFormCode);
}

} // namespace

bool VerificaStop(ui::Form& finestra, bool disabilita) {
    // Messages run first, so a click still waiting in the queue is seen by the test below.
    ui::DoEvents();
    Context& c = ctx();
    if (!c.StopRichiesto && !finestra.StopRequested()) return false;
    // One press answers one check: with two calculations running, the one that polls first takes
    // it.
    c.StopRichiesto = false;
    if (disabilita) {
        for (const char* nome : {"cmdStampa", "cmdPrintToFile"})
            if (ui::Control* ctl = finestra.FindControl(nome)) ctl->SetEnabled(false);
    }
    AzzeraBarra(finestra);
    // Another calculation still running keeps the stop window.
    if (c.ElaborazioneAttiva() <= 1) Chiudi(frmStoppaElaborazioni::FormName);
    return true;
}

ElaborazioneConStop::ElaborazioneConStop(ui::Form& finestra) : finestra_(finestra) {
    Context& c = ctx();
    // A press that came after the last check of an ended calculation stops nothing new.
    if (c.ElaborazioneAttiva() == 0) c.StopRichiesto = false;
    ++c.elaborazioneAttiva_;
    // A second calculation finds the window already loaded and leaves it with its first owner.
    if (!ui::app().FindLoaded(frmStoppaElaborazioni::FormName))
        MostraSopra(ui::form<frmStoppaElaborazioni>(), finestra);
}

ElaborazioneConStop::~ElaborazioneConStop() {
    Context& c = ctx();
    // VerificaStop may have closed the window already; Chiudi then finds none and does nothing.
    if (--c.elaborazioneAttiva_ <= 0) {
        c.elaborazioneAttiva_ = 0;
        Chiudi(frmStoppaElaborazioni::FormName);
    }
}

GuardiaElaborazione::GuardiaElaborazione() {
    Context& c = ctx();
    c.ElaborazioneAnnullata = false;
    ++c.elaborazioneInCorso_;
}

GuardiaElaborazione::~GuardiaElaborazione() {
    Context& c = ctx();
    // From 2 to 1 the cancel flag stays as it is, so the job still running can read it.
    if (--c.elaborazioneInCorso_ <= 0) {
        c.elaborazioneInCorso_ = 0;
        c.ElaborazioneAnnullata = false;
    }
}

// guardia_ is built before this body runs and destroyed after the destructor's body, so the count
// there still includes this job: 1 means it is the last.
ElaborazioneConAnnulla::ElaborazioneConAnnulla(ui::Form& finestra, const std::string& descrizione)
    : finestra_(finestra) {
    frmElaborazioni& stop = ui::form<frmElaborazioni>();
    stop.lblDescrizioneJob.SetCaption(descrizione);
    if (!stop.Visible()) MostraSopra(stop, finestra);
}

ElaborazioneConAnnulla::~ElaborazioneConAnnulla() {
    // The last search running takes the window away; its guard then lowers the flag.
    if (ctx().ElaborazioneInCorso() <= 1) Chiudi(frmElaborazioni::FormName);
}

void ElaborazioneConAnnulla::Descrizione(const std::string& testo) {
    // The cast gives null when the window is not loaded, and the text is then dropped without
    // reopening it.
    if (auto* stop = dynamic_cast<frmElaborazioni*>(ui::app().FindLoaded(frmElaborazioni::FormName)))
        stop->lblDescrizioneJob.SetCaption(testo);
}

namespace {
// A count, so that with overlapping holders Attiva stays true until the last one is gone.
int chiusureFerme = 0;
} // namespace

ChiusuraPrincipaleFerma::ChiusuraPrincipaleFerma() { ++chiusureFerme; }
ChiusuraPrincipaleFerma::~ChiusuraPrincipaleFerma() { --chiusureFerme; }
bool ChiusuraPrincipaleFerma::Attiva() { return chiusureFerme > 0; }

bool ElaborazioneConAnnulla::Annullata() {
    ui::DoEvents();
    // Reading does not clear the flag, unlike VerificaStop, so nested loops can ask again on their
    // way out.
    return ctx().ElaborazioneAnnullata || finestra_.StopRequested();
}

} // namespace common

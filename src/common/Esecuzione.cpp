/*
 * Wraps a calculation in a frame tied to the object's lifetime: the constructor registers the
 * window and turns its inputs off, Stop looks for a reason to end, and the destructor gives
 * everything back, also when an exception unwinds. The list FinestreInCalcolo in the context is
 * the shared state by which InCorso knows that a run is under way.
 */
#include "common/Esecuzione.h"

#include "common/BarraAvanzamento.h"
#include "common/Context.h"
#include "common/RisultatoCorsa.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Control.h"
#include "ui/Form.h"
#include "ui/Platform.h"

#include <algorithm>
#include <iterator>

namespace common {

std::vector<ui::Control*> IngressiDi(const ui::Form& finestra, const std::vector<ui::Control*>& restano) {
    std::vector<ui::Control*> ingressi;
    for (ui::Control* c : finestra.Controls()) {
        switch (c->kind()) {
        case ui::Kind::CommandButton:
        case ui::Kind::CheckBox:
        case ui::Kind::OptionButton:
        case ui::Kind::TextBox:
        case ui::Kind::ListBox:
        case ui::Kind::ComboBox:
        case ui::Kind::FileList:
        case ui::Kind::DatePicker:
        case ui::Kind::UpDown:
        case ui::Kind::Slider:
        case ui::Kind::FlatScrollBar:
            if (std::find(restano.begin(), restano.end(), c) == restano.end()) ingressi.push_back(c);
            break;
        default: break;
        }
    }
    return ingressi;
}

Esecuzione::Esecuzione(ui::Form& finestra, const OpzioniEsecuzione& opzioni) : finestra_(finestra), opzioni_(opzioni) {
    ctx().FinestreInCalcolo.push_back(&finestra_);
    // Restano and Anche are read only when this holds; naming Ingressi or setting any of the other
    // three leaves them without effect.
    const bool tutti = opzioni_.Ingressi.empty() && !opzioni_.Abilita && !opzioni_.TrattieniInput &&
                       !opzioni_.IngressiLiberi;
    std::vector<ui::Control*> ingressi = opzioni_.Ingressi;
    if (tutti) {
        ingressi = IngressiDi(finestra_, opzioni_.Restano);
        ingressi.insert(ingressi.end(), opzioni_.Anche.begin(), opzioni_.Anche.end());
    }
    for (ui::Control* c : ingressi) {
        // The state is taken before the control is disabled, so one that was already off stays off
        // afterwards. List a control once: a second entry would record false and, restored last,
        // leave it disabled.
        stati_.emplace_back(c, c->Enabled());
        c->SetEnabled(false);
    }
    if (opzioni_.Abilita) opzioni_.Abilita(false);
    if (opzioni_.Risultato) opzioni_.Risultato->Svuota();
    // An Esc pressed before the run (to leave a box, to close a message) stops nothing of it.
    ui::app().platform().ForgetEsc();
    // A close refused during an earlier run stops nothing of this one.
    finestra_.ClearStopRequest();
    if (!opzioni_.FinestraAlPrimoControllo) MostraFinestra();
}

void Esecuzione::MostraFinestra() {
    // Set even for Nessuna, so that Stop does not come back here at every check.
    mostrata_ = true;
    switch (opzioni_.Stop) {
    case FinestraStop::Nessuna: break;
    case FinestraStop::Guardia: guardia_.emplace(); break;
    case FinestraStop::Stoppa: stoppa_.emplace(finestra_); break;
    case FinestraStop::Annulla: annulla_.emplace(finestra_, opzioni_.Descrizione); break;
    }
}

Esecuzione::~Esecuzione() {
    // The window is no longer calculating when its inputs come back, so that the rule a window
    // gives them back by reads it as ended.
    auto& inCalcolo = ctx().FinestreInCalcolo;
    // Searched from the back, so the latest entry of this window goes: of A, B, A the last A.
    // base() of a reverse iterator points one past its element, hence the std::next before it.
    if (const auto i = std::find(inCalcolo.rbegin(), inCalcolo.rend(), &finestra_); i != inCalcolo.rend())
        inCalcolo.erase(std::next(i).base());
    for (auto& [c, abilitato] : stati_) c->SetEnabled(abilitato);
    if (opzioni_.Abilita) opzioni_.Abilita(true);
    // At most one of the three was built; reset does nothing on the others.
    annulla_.reset();
    stoppa_.reset();
    guardia_.reset();
}

bool Esecuzione::Stop() {
    if (fermata_) return true;
    if (!mostrata_) MostraFinestra();
    // This path returns before Richiesta is asked and without looking at a stop window's button.
    if (opzioni_.TrattieniInput) {
        fermata_ = (opzioni_.Esc && ui::app().platform().EscPressed()) ||
                   (opzioni_.ChiusuraFerma && finestra_.StopRequested());
        return fermata_;
    }
    switch (opzioni_.Stop) {
    case FinestraStop::Stoppa: fermata_ = stoppa_->Stop(opzioni_.DisabilitaStampaAlloStop); break;
    case FinestraStop::Annulla:
        // When the close box must not stop the run, Annullata is passed over for the branch below,
        // where the button still counts through ElaborazioneAnnullata and StopRequested is left
        // out.
        if (opzioni_.ChiusuraFerma) {
            fermata_ = annulla_->Annullata();
            break;
        }
        [[fallthrough]];
    default:
        ui::DoEvents();
        // Guardia comes here too, so ElaborazioneAnnullata ends its run as well; with Nessuna that
        // flag is ignored.
        fermata_ = (opzioni_.ChiusuraFerma && finestra_.StopRequested()) ||
                   (opzioni_.Stop != FinestraStop::Nessuna && ctx().ElaborazioneAnnullata);
        break;
    }
    if (!fermata_ && opzioni_.Richiesta) fermata_ = opzioni_.Richiesta();
    if (!fermata_ && opzioni_.Esc) fermata_ = ui::app().platform().EscPressed();
    return fermata_;
}

void Esecuzione::Aggiorna() { ui::DoEvents(); }

void Esecuzione::Progresso(double valore) {
    if (opzioni_.Barra) opzioni_.Barra->SetValue(valore);
}

void Esecuzione::Descrizione(const std::string& testo) {
    // Text given while the window is not up is dropped, not kept: with FinestraAlPrimoControllo, a
    // call before the first Stop changes nothing and the window opens with opzioni_.Descrizione.
    if (annulla_) annulla_->Descrizione(testo);
}

bool Esecuzione::InCorso() { return !ctx().FinestreInCalcolo.empty(); }

bool Esecuzione::InCorso(const ui::Form& finestra) {
    const auto& inCalcolo = ctx().FinestreInCalcolo;
    // Windows are compared by address, so this tells one open window from another of the same
    // class.
    return std::find(inCalcolo.begin(), inCalcolo.end(), &finestra) != inCalcolo.end();
}

void AvvisaMemoriaInsufficiente(const std::string& titolo) { ui::MsgBox(MemoriaInsufficienteCalcolo, ui::vbExclamation, titolo); }

} // namespace common

#include "common/frmCercaArgomento.h"

#include "common/Context.h"
#include "common/GuidaArgomenti.h"
#include "common/modSettaggi.h"
#include "vb/vb.h"

namespace common {

frmCercaArgomento::frmCercaArgomento() : ui::Form(FormName) {
    SetCaption("Cerca argomento");
    SetMinButton(false);
    SetMaxButton(false);
    SetClientSize(6315, 4590);
    cmdCerca.SetDefault(true);
    cmdChiudi.SetCancel(true);
    lblEsito.SetCaption("Scrivere una parola e premere Cerca.");

    FormLoad = [this] {
        PosizionaForm(*this);
        ImpostaColoriForm(*this);
    };
    // The word is typed at once; Enter searches.
    Activate = [this] { ui::Fuoco(txtParola); };
    FormUnload = [this](int&) { SalvaPosizioneForm(*this); };
    cmdCerca.Click = [this] { Cerca(); };
    cmdMostra.Click = [this] { MostraScelto(); };
    lstArgomenti.DblClick = [this] { MostraScelto(); };
    ui::ChiudeLaFinestra(cmdChiudi);
}

void frmCercaArgomento::Cerca() {
    const std::string parola = vb::Trim(txtParola.Text());
    lstArgomenti.Clear();
    trovati_.clear();
    if (parola.empty()) {
        lblEsito.SetCaption("Scrivere una parola da cercare.");
        return;
    }
    ui::HelpFaults();
    trovati_ = ui::SearchHelp(ctx().Guida.NomeFileGuida(), parola);
    AvvisaGuidaIlleggibile();
    for (const ui::HelpMatch& m : trovati_) lstArgomenti.AddItem(m.Title);
    if (trovati_.empty()) {
        lblEsito.SetCaption("Nessun argomento contiene \"" + parola + "\".");
        return;
    }
    lblEsito.SetCaption(trovati_.size() == 1 ? std::string("1 argomento trovato: doppio clic per leggerlo.")
                                             : std::to_string(trovati_.size()) +
                                                   " argomenti trovati: doppio clic per leggerne uno.");
    lstArgomenti.SetListIndex(0);
}

void frmCercaArgomento::MostraScelto() {
    const int scelto = lstArgomenti.ListIndex();
    if (scelto < 0 || scelto >= int(trovati_.size())) {
        lblEsito.SetCaption("Scegliere un argomento dell'elenco.");
        return;
    }
    MostraArgomento(trovati_[size_t(scelto)].Topic);
}

} // namespace common

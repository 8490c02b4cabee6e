/*
 * Connects the controls to their actions and runs the comparison. The texts of the first two boxes
 * go to TrovaConvergenze, and its outcome leads either to a message with the focus on a box or to
 * the common numbers and the three counts. A refused input returns before anything is shown, so
 * the earlier result stays in view.
 */
#include "forecast/formationtables/frmConvergenze.h"

#include "common/Context.h"
#include "common/modSettaggi.h"
#include "forecast/formationtables/FileFormazioni.h"
#include "forecast/formationtables/GruppiNumeri.h"
#include "forecast/formationtables/frmQuadrature.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Platform.h"

namespace forecast {

frmConvergenze::frmConvergenze() : ui::Form(FormName) {
    SetCaption(" Convergenze");
    SetClientSize(7440, 3780);
    txtSerieNumeri[2].Locked = true;
    for (int i = 0; i <= 2; ++i) {
        txtSerieNumeri[i].KeyPress = [](int& k) { k = quarnel::FiltraTastoGruppo(k); };
        txtSerieNumeri[i].GotFocus = [this, i] {
            txtSerieNumeri[i].SelStart = 0;
            // Longer than the 260 characters that all ninety numbers take with their dashes, so a
            // full group is selected whole.
            txtSerieNumeri[i].SelLength = 300;
        };
    }
    for (int i = 0; i <= 1; ++i)
        cmdIncollaConvergenze[i].Click = [this, i] { txtSerieNumeri[i].SetText(ui::app().platform().ClipboardText()); };
    cmdCopia.Click = [this] { ui::app().platform().SetClipboardText(comuni_); };
    cmdConvergi.Click = [this] { cmdConvergi_Click(); };
    cmdCancellaTutto.Click = [this] {
        for (int i = 0; i <= 1; ++i) txtSerieNumeri[i].SetText("");
        // Goes through MostraComuni so that the text kept for copying is emptied along with the
        // box.
        MostraComuni("");
        for (int i = 0; i <= 1; ++i) lblQuantiNumeri[i].SetCaption("0");
        lblQuanteConvergenze.SetCaption("0");
        ui::Fuoco(txtSerieNumeri[0]);
    };
    ui::ChiudeLaFinestra(cmdChiudi);
    ImpostaFinestraStrumento(*this);
}

void frmConvergenze::cmdConvergi_Click() {
    // An empty box ends the search silently. Its single empty piece would otherwise read as 0 and
    // bring up an error message.
    if (txtSerieNumeri[0].Text().empty() || txtSerieNumeri[1].Text().empty()) return;
    const quarnel::Convergenze c = quarnel::TrovaConvergenze(txtSerieNumeri[0].Text(), txtSerieNumeri[1].Text());
    using E = quarnel::EsitoConvergenze;
    const char* trattino = "Uno o più numeri non sono corretti!\r\nInserire i numeri separati da un trattino.";
    switch (c.Esito) {
    case E::FuoriPrimo:
        ui::MsgBox("Uno o più numeri non sono corretti!\r\nInserire numeri tra 1 e 90 separati da un trattino.", ui::vbOKOnly);
        ui::Fuoco(txtSerieNumeri[0]);
        return;
    case E::DoppioPrimo:
    case E::DoppioSecondo:
        ui::MsgBox("Non sono ammessi numeri uguali nella stessa riga!", ui::vbOKOnly);
        // The outcome tells which group has the double, so the focus goes to that box.
        ui::Fuoco(txtSerieNumeri[c.Esito == E::DoppioPrimo ? 0 : 1]);
        return;
    case E::FuoriSecondo:
        ui::MsgBox(trattino, ui::vbOKOnly);
        ui::Fuoco(txtSerieNumeri[1]);
        return;
    case E::NonLeggibile:
        ui::MsgBox(trattino, ui::vbOKOnly);
        // This outcome does not tell which group failed, so the focus goes to the first box.
        ui::Fuoco(txtSerieNumeri[0]);
        return;
    case E::Fatto: break;
    }
    // Reached only when both groups were read in full.
    MostraComuni(c.Comuni);
    lblQuantiNumeri[0].SetCaption(std::to_string(c.Primo));
    lblQuantiNumeri[1].SetCaption(std::to_string(c.Secondo));
    lblQuanteConvergenze.SetCaption(std::to_string(c.Quante));
}

void frmConvergenze::MostraComuni(const std::string& testo) {
    comuni_ = testo;
    txtSerieNumeri[2].SetText(testo);
}

} // namespace forecast

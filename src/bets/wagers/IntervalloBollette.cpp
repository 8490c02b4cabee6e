/*
 * Asks for the first and last list position to print and passes them to the bet window as label
 * texts. Only cmdOk with a valid range fills the labels; a refusal or cmdEsci leaves both empty.
 */
#include "bets/wagers/IntervalloBollette.h"

#include "common/Context.h"
#include "common/modSettaggi.h"
#include "ui/Constants.h"
#include "ui/Platform.h"
#include "vb/vb.h"

namespace bets {

IntervalloBollette::IntervalloBollette(const char* name, const char* caption) : ui::Form(name) {
    SetCaption(caption);
    SetClientSize(2940, 1320);
    txtDalla.SetToolTipText("Numero bolletta di inizio stampa");
    txtAlla.SetToolTipText("Numero bolletta di fine stampa");
    for (ui::TextBox* box : {&txtDalla, &txtAlla})
        box->KeyPress = [](int& k) { k = common::FiltraTastoNumerico(k, false, false); };
    // The list is read at load, not here: Finestra() is pure virtual and can't be called during
    // this base's construction.
    FormLoad = [this] { Form_Load(); };
    cmdOk.Click = [this] { cmdOk_Click(); };
    cmdEsci.Click = [this] { cmdEsci_Click(); };
}

void IntervalloBollette::Form_Load() {
    common::ctx().FormCorrente = this;
    common::ImpostaColoriForm(*this);
    txtDalla.SetText("1");
    txtAlla.SetText(std::to_string(Finestra().ListView1.Count()));
}

void IntervalloBollette::cmdOk_Click() {
    FinestraGiocate& f = Finestra();
    const double n = f.ListView1.Count();
    const double d = vb::Val(txtDalla.Text());
    const double a = vb::Val(txtAlla.Text());
    auto rifiuta = [&](ui::TextBox& box) {
        ui::MsgBox("Valore errato!", ui::vbOKOnly, "Errore");
        f.lblStampaDalla.SetCaption("");
        f.lblStampaAlla.SetCaption("");
        box.SelStart = 0;
        box.SelLength = 10;
        box.SetFocus();
    };
    // With 12 bets, 3 to 12 passes, while 5 to 3 is refused at the first box. An empty list gives
    // n = 0, so no range passes and cmdEsci is the way out.
    if (d <= 0 || d > n || d > a) return rifiuta(txtDalla);
    if (a <= 0 || a > n || a < d) return rifiuta(txtAlla);
    f.lblStampaDalla.SetCaption(txtDalla.Text());
    f.lblStampaAlla.SetCaption(txtAlla.Text());
    Unload();
}

void IntervalloBollette::cmdEsci_Click() {
    Finestra().lblStampaDalla.SetCaption("");
    Finestra().lblStampaAlla.SetCaption("");
    Unload();
}

} // namespace bets

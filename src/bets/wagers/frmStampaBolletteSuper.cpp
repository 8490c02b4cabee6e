/*
 * Presets the two boxes with the whole list of frmGiocateSuper, checks the range typed, and hands
 * it back as text in that window's two range labels. Form_Load and cmdOk_Click each go through
 * Giocate, so the range is measured against the rows listed at that moment. A refused range blanks
 * both labels and keeps the dialog open for another try.
 */
#include "bets/wagers/frmStampaBolletteSuper.h"

#include "bets/wagers/frmGiocateSuper.h"
#include "common/modSettaggi.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Platform.h"
#include "vb/vb.h"

namespace bets {

namespace {

frmGiocateSuper& Giocate() { return static_cast<frmGiocateSuper&>(ui::app().OpenForm(frmGiocateSuper::FormName)); }

// Text that cannot be converted counts as 0, which the range check in cmdOk_Click refuses.
double ValoreRiga(const ui::TextBox& box) {
    try {
        return vb::Val(box.Text());
    } catch (...) {
        return 0;
    }
}

} // namespace

frmStampaBolletteSuper::frmStampaBolletteSuper() : ui::Form(FormName) {
    SetCaption("Stampa bollette SuperEn.");
    SetClientSize(Larghezza, 1100);
    SetMinButton(false);
    SetMaxButton(false);
    FormLoad = [this] { Form_Load(); };
    auto filtro = [](int& KeyAscii) {
        KeyAscii = common::FiltraTastoNumerico(KeyAscii, false, false);
    };
    txtDalla.KeyPress = filtro;
    txtAlla.KeyPress = filtro;
    cmdOk.Click = [this] { cmdOk_Click(); };
    ui::ChiudeLaFinestra(cmdEsci);
}

void frmStampaBolletteSuper::Form_Load() {
    common::ImpostaColoriForm(*this);
    txtDalla.SetText("1");
    txtAlla.SetText(std::to_string(Giocate().ListView1.Count()));
}

void frmStampaBolletteSuper::cmdOk_Click() {
    frmGiocateSuper& g = Giocate();
    const double n = g.ListView1.Count();
    const double dalla = ValoreRiga(txtDalla), alla = ValoreRiga(txtAlla);
    auto rifiuta = [&](ui::TextBox& box) {
        ui::MsgBox("Valore errato!", ui::vbOKOnly, "Errore");
        g.lblStampaDalla.SetCaption("");
        g.lblStampaAlla.SetCaption("");
        box.SelStart = 0;
        box.SelLength = static_cast<int>(box.Text().size());
        ui::Fuoco(box);
    };
    // Rows count from 1. With 12 rows, 5 to 3 is refused at the first box and 5 to 13 at the
    // second; an empty list refuses everything.
    if (dalla <= 0 || dalla > n || dalla > alla) return rifiuta(txtDalla);
    if (alla <= 0 || alla > n || alla < dalla) return rifiuta(txtAlla);
    g.lblStampaDalla.SetCaption(txtDalla.Text());
    g.lblStampaAlla.SetCaption(txtAlla.Text());
    Unload();
}

} // namespace bets

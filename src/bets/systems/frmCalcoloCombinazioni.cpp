/*
 * Takes the two amounts typed by the user, has CalcolaCombinazioni work out the result as text and
 * shows it with its number of digits. The constructor sets up the boxes and ties the buttons to
 * their handlers; the window keeps no state besides what its controls show.
 */
#include "bets/systems/frmCalcoloCombinazioni.h"

#include "bets/wagers/modCalcoloCombinazioni.h"
#include "common/Context.h"
#include "common/modSettaggi.h"
#include "vb/vb.h"

#include <algorithm>

namespace bets {

frmCalcoloCombinazioni::frmCalcoloCombinazioni() : ui::Form(FormName) {
    SetCaption("Calcolo combinazioni");
    SetClientSize(6480, 3060);
    txtnumeri.MaxLength = 3;
    txtFormazionitotali.MaxLength = 5;
    txtRes.MultiLine = true;
    txtRes.Locked = true;
    struct Selezione {
        ui::TextBox& box;
        int lunghezza;
    };
    // Each box selects its content when it gets the focus, so typing replaces it. The handler
    // captures a pointer to the box and a copy of the length, because the Selezione entries are
    // gone after the loop.
    for (auto [box, lunghezza] : {Selezione{txtnumeri, 10}, Selezione{txtFormazionitotali, 10}, Selezione{txtRes, 50}}) {
        ui::TextBox* b = &box;
        b->GotFocus = [b, l = lunghezza] {
            b->SelStart = 0;
            b->SelLength = l;
        };
    }
    for (ui::TextBox* b : {&txtnumeri, &txtFormazionitotali})
        b->KeyPress = [](int& KeyAscii) {
            KeyAscii = common::FiltraTastoNumerico(KeyAscii, false, false);
        };
    FormLoad = [this] {
        common::PosizionaForm(*this, common::ctx().PosizioneCentrata);
        common::ImpostaColoriForm(*this);
    };
    FormUnload = [this](int&) { common::SalvaPosizioneForm(*this, false); };
    cmdCalcola.Click = [this] { cmdCalcola_Click(); };
    cmdCancellaElenco.Click = [this] { cmdCancellaElenco_Click(); };
    cmdHelp.Click = [] { common::ctx().Guida.HelpContext(8040); };
}

void frmCalcoloCombinazioni::cmdCalcola_Click() {
    // A box that gives no number counts as 0.
    std::string risultato = CalcolaCombinazioni(vb::ValLng(txtnumeri.Text()).value_or(0),
                                                vb::ValLng(txtFormazionitotali.Text()).value_or(0));
    txtRes.SetText(risultato);
    // The word "Overflow" is no number, so no digit count is shown for it.
    if (risultato == "Overflow") {
        lblCifre.SetCaption("");
        return;
    }
    // The dots only group the digits and are not counted: "1.234" gives 4.
    auto cifre = std::count_if(risultato.begin(), risultato.end(), [](char c) { return c != '.'; });
    lblCifre.SetCaption("(" + vb::Quanti(cifre, "cifra", "cifre") + ")");
}

void frmCalcoloCombinazioni::cmdCancellaElenco_Click() {
    txtRes.SetText("");
    txtnumeri.SetText("");
    txtFormazionitotali.SetText("");
    lblCifre.SetCaption("");
    txtnumeri.SetFocus();
}

} // namespace bets

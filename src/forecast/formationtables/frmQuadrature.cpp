/*
 * Turns a typed group of numbers into three derived groups and copies any of the four to the
 * clipboard. cmdOk_Click fills boxes 1 to 3 from box 0; cmdCopia_Click also sets a flag in the
 * shared context, which the ambo window checks before it pastes.
 */
#include "forecast/formationtables/frmQuadrature.h"

#include "common/Context.h"
#include "common/modSettaggi.h"
#include "forecast/formationtables/FileFormazioni.h"
#include "forecast/formationtables/GruppiNumeri.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Platform.h"

namespace forecast {

// Replaces the form's load and unload handlers. They hold a reference to the form, so it must live
// as long as they can be called.
void ImpostaFinestraStrumento(ui::Form& finestra) {
    finestra.FormLoad = [&finestra] {
        auto& c = common::ctx();
        c.FormCorrente = &finestra;
        common::PosizionaForm(finestra, c.PosizioneCentrata);
        common::ImpostaColoriForm(finestra);
    };
    finestra.FormUnload = [&finestra](int&) { common::SalvaPosizioneForm(finestra); };
}

frmQuadrature::frmQuadrature() : ui::Form(FormName) {
    SetCaption("Quadrature");
    SetClientSize(6000, 3300);
    for (int i = 0; i <= 3; ++i) {
        txtNumeriControllo[i].SetFont(ui::Font{"Arial", 12, true});
        cmdCopia[i].SetEnabled(false);
        txtNumeriControllo[i].Change = [this, i] {
            cmdOk.SetEnabled(true);
            cmdCopia[i].SetEnabled(!txtNumeriControllo[i].Text().empty());
        };
        txtNumeriControllo[i].KeyPress = [](int& k) { k = quarnel::FiltraTastoGruppo(k); };
        cmdCopia[i].Click = [this, i] { cmdCopia_Click(i); };
    }
    cmdOk.Click = [this] { cmdOk_Click(); };
    Resize = [this] {
        // A window too narrow for the boxes keeps the layout it has.
        const int w = ScaleWidth();
        if (w < 2400) return;
        for (int i = 0; i <= 3; ++i) {
            auto& box = txtNumeriControllo[i];
            // The first box leaves room for two buttons, the others for one: at width 6000 they
            // are 4160 and 5000 wide, as designed.
            box.Move(box.Left(), box.Top(), w - (i == 0 ? 1840 : 1000));
            cmdCopia[i].Move(w - 800, cmdCopia[i].Top());
        }
        cmdOk.Move(w - 1680, cmdOk.Top());
    };
    ImpostaFinestraStrumento(*this);
}

void frmQuadrature::cmdOk_Click() {
    if (txtNumeriControllo[0].Text().empty()) return;
    const auto quadratura = quarnel::Quadratura(txtNumeriControllo[0].Text());
    if (!quadratura) {
        ui::MsgBox("Uno o più numeri non sono corretti!\r\nInserire i numeri separati da un trattino.", ui::vbOKOnly);
        return;
    }
    // The three results, indexes 0 to 2, go to boxes 1 to 3.
    for (int i = 1; i <= 3; ++i) txtNumeriControllo[i].SetText((*quadratura)[static_cast<std::size_t>(i - 1)]);
}

void frmQuadrature::cmdCopia_Click(int Index) {
    auto& piattaforma = ui::app().platform();
    const std::string& testo = txtNumeriControllo[Index].Text();
    piattaforma.SetClipboardText(testo);
    // Copying an empty box clears the flag, and the ambo window's paste then does nothing.
    common::ctx().NumeriNegliAppunti = !testo.empty();
}

} // namespace forecast

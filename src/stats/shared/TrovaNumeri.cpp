/*
 * Lets the user pick up to five numbers and colours the grid labels that show them. Scelti holds
 * the choice between the panel and the grid: "Ok" fills it and repaints, "Annulla" zeroes it.
 * Since it outlives the panel's closing, EvidenziaNumeri can be called again after the captions
 * change.
 */
#include "stats/shared/TrovaNumeri.h"

#include "common/modSettaggi.h"
#include "ui/Constants.h"
#include "ui/Palette.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <memory>
#include <string>

namespace stats {

// The panel must be built before the controls that take its address as parent. The handlers
// capture this, so the object must stay where it was built, and the form and labels must outlive
// it.
TrovaNumeri::TrovaNumeri(ui::Form& finestra, ui::ControlArray<ui::Label>& numeri, ui::Rect bottone,
                         ui::Rect pannello, const char* etichetta, int indice)
    : cmdTrova(finestra, "cmdTrova", bottone, "Trova..."), picEvidenzia(finestra, "picEvidenzia", pannello),
      Etichetta(&picEvidenzia, etichetta, {60, 120, 1900, 255}, "Trova i seguenti numeri:", indice),
      txtEstratto(ui::Range(1, 5),
                  [this](int k) {
                      return std::make_unique<ui::TextBox>(&picEvidenzia, "txtEstratto",
                                                           ui::Rect{2000 + 480 * (k - 1), 75, 420, 315}, "", k);
                  }),
      cmdOk(&picEvidenzia, "cmdOk", {4500, 75, 900, 315}, "Ok"),
      cmdAnnulla(&picEvidenzia, "cmdAnnulla", {5460, 75, 1000, 315}, "Annulla"), finestra_(finestra),
      numeri_(numeri) {
    picEvidenzia.SetVisible(false);
    cmdTrova.SetToolTipText("Evidenzia fino a 5 numeri nell'elenco");
    cmdOk.SetToolTipText("Conferma");
    cmdAnnulla.SetToolTipText("Annulla");
    for (int k = 1; k <= 5; ++k) {
        auto& t = txtEstratto[k];
        t.SetToolTipText(vb::Ordinale(k) + " numero da evidenziare");
        t.MaxLength = 2;
        t.GotFocus = [&t] {
            if (t.Locked) return;
            t.SelStart = 0;
            t.SelLength = 2;
        };
        t.KeyPress = [](int& tasto) { tasto = common::FiltraTastoNumerico(tasto); };
        t.Validate = [&t](int& cancel) {
            const double v = vb::Val(t.Text());
            // An empty box reads as 0 and passes, meaning no number in that place.
            if (v >= 0 && v <= 90) return;
            cancel = 1;
            ui::MsgBox("inserisci un numero tra 1 e 90 !", ui::vbExclamation);
            t.SelStart = 0;
            t.SelLength = 20;
        };
    }
    cmdTrova.Click = [this] {
        picEvidenzia.SetVisible(true);
        ui::Fuoco(txtEstratto[1]);
    };
    cmdOk.Click = [this] {
        for (int k = 1; k <= 5; ++k) {
            const double v = vb::Val(txtEstratto[k].Text());
            if (v > 0 && v <= 90) Scelti[static_cast<std::size_t>(k)] = static_cast<int>(v);
        }
        // The old colours go first, or numbers no longer chosen would stay highlighted.
        TogliEvidenziazione();
        EvidenziaNumeri();
        picEvidenzia.SetVisible(false);
        if (DopoOk) DopoOk();
    };
    cmdAnnulla.Click = [this] {
        for (int k = 1; k <= 5; ++k) txtEstratto[k].SetText("");
        // Without this the next EvidenziaNumeri would bring the numbers back.
        Scelti.fill(0);
        TogliEvidenziazione();
    };
}

void TrovaNumeri::TogliEvidenziazione() {
    for (int k = 0; k <= 89; ++k) {
        numeri_[k].SetBackColor(finestra_.BackColor());
        numeri_[k].SetForeColor(ColoreNumero);
    }
}

void TrovaNumeri::EvidenziaNumeri() {
    for (int n : Scelti) {
        if (n <= 0) continue;
        for (int k = 0; k <= 89; ++k)
            if (vb::ValTroncato(numeri_[k].Caption(), vb::LimiteLng) == n) {
                numeri_[k].SetBackColor(ui::Rosso);
                numeri_[k].SetForeColor(ui::Giallo);
            }
    }
}

} // namespace stats

#pragma once
// What the Lotto and SuperEnalotto draw input windows share: the same controls behave the
// same in both, so their set-up and date handling live here once. The templates take the
// window itself because both name their controls alike.
#include "common/ArchivioLotto.h"
#include "common/Context.h"
#include "common/modSettaggi.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Controls.h"
#include "ui/Palette.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <cstdint>
#include <string>

namespace archive::inputcomune {

using ui::Bianco, ui::CianoChiaro;
inline constexpr const char* Conferma = "Conferma";

// The leading digits of a box's text; stops early so a long paste cannot overflow.
int Numero(const std::string& testo);

// Kept for the whole run (one program folder): a later opening shows the draw last shown.
struct Memoria {
    std::string percorso;
    bool inizializzato = false;
    std::int32_t cod = 0;
};
// Forgets m when the program folder changed since it was filled.
Memoria& Aggiorna(Memoria& m);

// Properties every control of the window starts with; only the boxes' alignment differs.
template <class F>
void ImpostaControlli(F& f, int allineamento) {
    for (auto& [k, box] : f.txtEstratto) {
        box->Alignment = allineamento;
        box->MaxLength = 2;
        box->Locked = true;
    }
    for (ui::TextBox* t : {&f.txtGiorno, &f.txtMese, &f.txtAnno}) t->Locked = true;
    f.txtGiorno.SetToolTipText("Giorno estrazione");
    f.txtMese.SetToolTipText("Mese estrazione");
    f.txtAnno.SetToolTipText("Anno estrazione");
    f.cmdPrecedente.SetToolTipText("-1 estrazione oppure diminuisce di 1 giorno la data");
    f.cmdSuccessiva.SetToolTipText("+1 estrazione oppure aumentadi 1 giorno la data");
    f.Slider1.SetMin(1);
    f.Slider1.SmallChange = 1;
    f.Slider1.LargeChange = 10;
    f.Slider1.SetToolTipText("Slider numero estrazione");
    f.cboGiornoSettimana.Style = 2;
    f.cboGiornoSettimana.SetEnabled(false);
    f.Text1.MultiLine = true;
    f.Text1.Locked = true;
    f.Text1.SetFont(ui::Font{"Courier New", 10});
    f.Text1.SetToolTipText("Puoi incollare qui (CTRL-V) una estrazione memorizzata negli appunti di Windows, "
                           "quindi premi \"Inserisci\"");
    f.cmdInserisci.SetEnabled(false);
    f.cmdInserisci.SetToolTipText("Inseriscii dati presenti nella finestra di testo");
    f.cmdCancella.SetEnabled(false);
    f.cmdCancella.SetToolTipText("Cancella i dati presenti nella finestra di testo");
    f.cmdAiuto.SetToolTipText("Aiuto");
    f.cmdNuova.SetToolTipText("Nuova estrazione");
    f.cmdMemorizza.SetEnabled(false);
    f.cmdMemorizza.SetToolTipText("memorizza estrazione");
    f.cmdCorreggi.SetToolTipText("Correggi estrazione");
    f.cmdEsci.SetToolTipText("Esci");
}

// Focus selects a box's number, Enter is swallowed, and a number out of range is refused.
template <class F>
void CollegaCaselle(F& f) {
    f.txtEstratto.On(&ui::TextBox::GotFocus, [&f](int k) {
        if (f.txtEstratto[k].Locked) return;
        f.txtEstratto[k].SelStart = 0;
        f.txtEstratto[k].SelLength = 2;
    });
    f.txtEstratto.On(&ui::TextBox::KeyPress, [](int, int& KeyAscii) {
        // Enter moves on like Tab; the box itself never takes it.
        if (KeyAscii == 13) {
            KeyAscii = 0;
            return;
        }
        KeyAscii = common::FiltraTastoNumerico(static_cast<std::int16_t>(KeyAscii), false, false);
    });
    f.txtEstratto.On(&ui::TextBox::Validate, [&f](int k, int& Cancel) {
        int v = Numero(f.txtEstratto[k].Text());
        if (v < 0 || v > 90) {
            Cancel = 1;
            ui::MsgBox("inserisci un numero tra 1 e 90 !", ui::vbExclamation, ui::app().Title);
            f.txtEstratto[k].SelStart = 0;
            f.txtEstratto[k].SelLength = static_cast<int>(f.txtEstratto[k].Text().size());
        }
    });
}

// The date in the three date boxes, 0 when they do not hold one.
template <class F>
std::int32_t DataMostrata(const F& f) {
    std::int32_t d = 0;
    if (!common::DataRecord(f.txtGiorno.Text() + f.txtMese.Text() + f.txtAnno.Text(), d)) return 0;
    return d;
}

template <class F>
void ImpostaData(F& f, std::int32_t data) {
    int y, m, d;
    vb::SplitDate(data, y, m, d);
    f.txtMese.SetText(vb::Format(m, "00"));
    f.txtAnno.SetText(vb::Format(y, "0000"));
    f.txtGiorno.SetText(vb::Format(d, "00"));
    f.lblGiornoEstraz.SetCaption(vb::NomeGiorno(vb::Weekday(data)));
}

// Entry mode frees the date and the save; browsing frees the slider and the mode buttons.
template <class F>
void ImpostaModifica(F& f, bool attiva) {
    f.cboGiornoSettimana.SetEnabled(attiva);
    f.cmdMemorizza.SetEnabled(attiva);
    f.Slider1.SetEnabled(!attiva);
    f.cmdNuova.SetEnabled(!attiva);
    f.cmdCorreggi.SetEnabled(!attiva);
    for (ui::TextBox* t : {&f.txtGiorno, &f.txtMese, &f.txtAnno}) t->SetBackColor(attiva ? Bianco : CianoChiaro);
}

template <class F>
void Cancella(F& f) {
    f.Text1.SetText("");
    for (auto& [k, box] : f.txtEstratto) box->SetText("");
}

} // namespace archive::inputcomune

/*
 * Shows the prize table as a grid of ten rows, by numbers played, with one column per kind of
 * prize, and lets it be edited and saved. Form_Load fills the boxes from the table that
 * ApriVincite returns, cmdModifica_Click unlocks them, and cmdMemorizza_Click checks them, writes
 * the file and locks them again. The Estratto column hangs on its first box: the rows below start
 * as that prize divided by the numbers played. tabella_ holds the table last loaded or saved, and
 * a save replaces it only once the write has succeeded.
 */
#include "bets/wagers/frmVincite.h"

#include "bets/slips/modStampaSchedina.h"
#include "common/Context.h"
#include "common/Giornale.h"
#include "common/modSettaggi.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <cmath>

namespace bets {

namespace {

const char* const kNomiSorte[] = {"", "Estratto", "Ambo", "Terno", "Quaterna", "Cinquina", "Estratto determinato"};
constexpr ui::Color kColoreTasto = ui::vbButtonFace;

std::string DueDecimali(double v) { return vb::Format(v, "0.00", true); }

// The digits before the comma make a number other than zero.
bool ParteInteraNonZero(double v) { return std::trunc(v) != 0; }

// The text with its first comma turned into a point, as the table stores amounts.
std::string ConPunto(std::string testo) {
    if (auto p = testo.find(','); p != std::string::npos) testo[p] = '.';
    return testo;
}

} // namespace

// posto gives each kind its place from left to right, which differs from the order of the kinds:
// kind 2 is in place 3, at 960 + 3 * 1080 = 4200. Boxes 1020 wide leave a gap of 60.
int frmVincite::Colonna(int sorte) {
    static const int posto[] = {0, 0, 3, 4, 5, 6, 1, 2};
    return 960 + 1080 * posto[sorte];
}

// True where the kind needs more numbers than were played, such as a Terno on 2 numbers. Kinds not
// named in the switch are never barred.
bool frmVincite::Trattino(int sorte, int numeri) {
    switch (sorte) {
    case premio::Ambo: return numeri < 2;
    case premio::Terno: return numeri < 3;
    case premio::Quaterna: return numeri < 4;
    case premio::Cinquina: return numeri < 5;
    default: return false;
    }
}

ui::ControlArray<ui::TextBox> frmVincite::Caselle(int sorte) {
    static const char* nomi[] = {"", "txtEstratto", "txtAmbo", "txtTerno", "txtQuaterna", "txtCinquina",
                                 "txtEstrattoDeter", "txtAmbetto"};
    return ui::ControlArray<ui::TextBox>(ui::Range(1, 10), [this, sorte](int n) {
        return std::make_unique<ui::TextBox>(*this, nomi[sorte], ui::Rect{Colonna(sorte), Riga(n), 1020, 315}, "", n);
    });
}

// Any kind not listed falls through to the Ambetto boxes, so callers keep sorte within 1 to
// NumeroSortiPremio.
ui::TextBox& frmVincite::Casella(int sorte, int numeri) {
    switch (sorte) {
    case premio::Estratto: return txtEstratto[numeri];
    case premio::Ambo: return txtAmbo[numeri];
    case premio::Terno: return txtTerno[numeri];
    case premio::Quaterna: return txtQuaterna[numeri];
    case premio::Cinquina: return txtCinquina[numeri];
    case premio::EstrattoDeterminato: return txtEstrattoDeter[numeri];
    default: return txtAmbetto[numeri];
    }
}

frmVincite::frmVincite() : ui::Form(FormName) {
    SetCaption("Quintara - Tabella delle vincite");
    SetClientSize(8640, 5800);
    for (int k = 1; k <= NumeroSortiPremio; ++k)
        for (int n = 1; n <= 10; ++n) {
            ui::TextBox& box = Casella(k, n);
            box.SetEnabled(false);
            if (Trattino(k, n)) {
                box.SetText("--");
                box.Alignment = ui::vbCenter;
                box.Locked = true;
                box.SetBackColor(kColoreTasto);
            } else {
                box.Alignment = ui::vbRightJustify;
                // The Estratto of 4 numbers and more has no limit of its own.
                box.MaxLength = (k == premio::Estratto && n >= 4) ? 0 : 10;
            }
            if (k != premio::EstrattoDeterminato)
                box.KeyPress = [this, &box](int& KeyAscii) { FiltraImporto(box, KeyAscii); };
            box.LostFocus = [this, k, n] { Riformatta(k, n); };
        }
    txtTasse.Alignment = ui::vbRightJustify;
    txtFranchigia.Alignment = ui::vbRightJustify;
    txtTasse.SetEnabled(false);
    txtFranchigia.SetEnabled(false);
    txtTasse.SetToolTipText("Percentuale di tassazione applicata alla vincita");
    txtTasse.KeyPress = [this](int& KeyAscii) { FiltraImporto(txtTasse, KeyAscii); };
    txtFranchigia.KeyPress = [](int& KeyAscii) {
        KeyAscii = common::FiltraTastoNumerico(KeyAscii, false, false);
    };
    txtEstratto[1].Change = [this] { DerivaEstratto(); };

    FormLoad = [this] { Form_Load(); };
    cmdModifica.Click = [this] { cmdModifica_Click(); };
    cmdMemorizza.Click = [this] { cmdMemorizza_Click(); };
    cmdVincita.Click = [this] { ui::app().OpenForm("frmCalcolaVincite").Show(ui::vbModeless, this); };
    cmdHelp.Click = [] { common::ctx().Guida.HelpContext(8050); };
}

void frmVincite::Form_Load() {
    // Shown after a refused load, the window loads again: it goes at once, without a second message.
    if (rifiutata_) {
        Unload();
        return;
    }
    // Without a table the window closes. The flag is set before Unload, so a later load goes
    // straight out without calling ApriVincite again.
    auto letta = ApriVincite();
    if (!letta) {
        rifiutata_ = true;
        Unload();
        return;
    }
    tabella_ = *letta;
    // Row 1 must be filled first, since the Estratto of later rows is read back from its box. A
    // prize of 12,00 there gives 6,00 for 2 numbers and 1,20 for 10.
    for (int n = 1; n <= 10; ++n)
        for (int k = 1; k <= NumeroSortiPremio; ++k) {
            if (Trattino(k, n)) continue;
            // The Estratto of 2 numbers and more is always that of one number shared out.
            double v = (k == premio::Estratto && n > 1) ? NumeroConVirgola(txtEstratto[1].Text()) / n : tabella_.Premio(n, k);
            Casella(k, n).SetText(v == 0 ? "--" : DueDecimali(v));
        }
    txtTasse.SetText(tabella_.Tasse());
    txtFranchigia.SetText(tabella_.Franchigia());
    common::ImpostaColoriForm(*this);
    // Stops at kind 6, the last with an entry in kNomiSorte; a seventh would read past the array.
    for (int n = 1; n <= 10; ++n)
        for (int k = 1; k <= 6; ++k)
            Casella(k, n).SetToolTipText(std::string("Vincita con puntata su ") + kNomiSorte[k] + " e " + vb::Str(n) +
                                         " Numeri giocati");
    cmdModifica.SetToolTipText("Modifica i valori inseriti");
    cmdMemorizza.SetToolTipText("Memorizza i valori inseriti");
    cmdVincita.SetToolTipText("Calcola la vincita");
    cmdMemorizza.SetEnabled(true);
}

// A point is first turned into a comma, so both keys work as the decimal sign. Setting KeyAscii to
// 0 drops the key: with "1,5" in the box, a second comma or point is refused, while digits and
// backspace pass.
void frmVincite::FiltraImporto(ui::TextBox& box, int& KeyAscii) {
    if (KeyAscii == '.') KeyAscii = ',';
    if (KeyAscii == ',') {
        if (box.Text().find(',') != std::string::npos) KeyAscii = 0;
        return;
    }
    if (KeyAscii == ui::vbKeyBack || (KeyAscii >= '0' && KeyAscii <= '9')) return;
    KeyAscii = 0;
}

void frmVincite::DerivaEstratto() {
    // Only a prize whose whole part is not zero is shared out: 0,50 leaves the rows as they are.
    const double v = NumeroConVirgola(txtEstratto[1].Text());
    if (!ParteInteraNonZero(v)) return;
    for (int n = 2; n <= 10; ++n) txtEstratto[n].SetText(DueDecimali(v / n));
}

// Tidies a box when it loses the focus. Estratto row 1 shares its value out again, and the other
// Estratto rows change only if the whole part is not zero. EstrattoDeterminato is left as typed.
// For the remaining kinds "7.5" becomes "7,50", while text that does not parse as a number gets no
// decimals.
void frmVincite::Riformatta(int sorte, int numeri) {
    ui::TextBox& box = Casella(sorte, numeri);
    if (Trattino(sorte, numeri) || sorte == premio::EstrattoDeterminato) return;
    if (sorte == premio::Estratto) {
        if (numeri == 1) DerivaEstratto();
        else if (ParteInteraNonZero(NumeroConVirgola(box.Text()))) box.SetText(DueDecimali(NumeroConVirgola(box.Text())));
        return;
    }
    std::string testo = box.Text();
    if (auto p = testo.find('.'); p != std::string::npos) testo[p] = ',';
    if (auto v = NumeroDaTesto(testo)) testo = DueDecimali(*v);
    box.SetText(testo);
}

// Despite the method's name, true opens the boxes for editing and false closes them. Dashed boxes
// and the Ambetto for 1 number stay disabled either way.
void frmVincite::Blocca(bool sblocca) {
    for (int n = 1; n <= 10; ++n)
        for (int k = 1; k <= NumeroSortiPremio; ++k)
            if (!Trattino(k, n) && !(k == premio::Ambetto && n == 1)) Casella(k, n).SetEnabled(sblocca);
    txtTasse.SetEnabled(sblocca);
    txtFranchigia.SetEnabled(sblocca);
    cmdMemorizza.SetEnabled(sblocca);
}

void frmVincite::cmdModifica_Click() { Blocca(true); }

void frmVincite::cmdMemorizza_Click() {
    // Every value is checked before anything is stored: a prize is a number of at most
    // 10 characters or "--"/empty (no prize), the tax a rate from 0 to 100, the franchise
    // whole euros.
    auto rifiuta = [](ui::TextBox& box) {
        ui::MsgBox("Valore errato!", ui::vbOKOnly, "Errore");
        if (ui::Fuoco(box)) {
            box.SelStart = 0;
            box.SelLength = static_cast<int>(box.Text().size());
        }
    };
    for (int n = 1; n <= 10; ++n)
        for (int k = 1; k <= NumeroSortiPremio; ++k) {
            ui::TextBox& box = Casella(k, n);
            const std::string testo = vb::Trim(box.Text());
            if (testo.empty() || testo == "--") continue;
            auto v = NumeroDaTesto(testo);
            if (!v || *v < 0 || box.Text().size() > LarghezzaCampoPremio) return rifiuta(box);
        }
    // A blank tax is accepted, so the text is tested before the parsed value. A blank franchise
    // passes as well, since it has no character outside the digits.
    auto tasse = NumeroDaTesto(txtTasse.Text());
    if (!vb::Trim(txtTasse.Text()).empty() &&
        (!tasse || *tasse < 0 || *tasse > 100 || txtTasse.Text().size() > LarghezzaCampoPremio))
        return rifiuta(txtTasse);
    const std::string franchigia = txtFranchigia.Text();
    if (franchigia.size() > LarghezzaCampoPremio ||
        franchigia.find_first_not_of("0123456789") != std::string::npos)
        return rifiuta(txtFranchigia);

    // The table shown is the program's own, standing in for a damaged file: that file is the
    // user's, and is not written over.
    if (tabella_.Danneggiata) {
        ui::MsgBox("Il file " + PercorsoPremio().string() + " non è valido: non viene sovrascritto.", ui::vbCritical,
                   "Errore");
        return;
    }
    // The new table is built apart from tabella_. If the write fails, the old one is still held
    // and the boxes are not locked, so saving can be tried again.
    TabellaPremio nuova;
    for (int n = 1; n <= 10; ++n)
        for (int k = 1; k <= NumeroSortiPremio; ++k) ImpostaCampoPremio(nuova.Riga(n), k, ConPunto(Casella(k, n).Text()));
    ImpostaCampoPremio(nuova.Riga(RecordTasse), 1, txtTasse.Text());
    ImpostaCampoPremio(nuova.Riga(RecordTasse), 2, franchigia);
    // Letto is carried over and then passed by address, so tabella_ takes over whatever value the
    // write leaves in it.
    nuova.Letto = tabella_.Letto;
    if (!ScriviPremio(PercorsoPremio(), nuova, &nuova.Letto)) {
        ui::MsgBox(common::MessaggioNonScritto("Impossibile salvare il file", PercorsoPremio()), ui::vbCritical, "Errore");
        return;
    }
    tabella_ = nuova;
    Blocca(false);
}

} // namespace bets

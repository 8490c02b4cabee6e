/*
 * Works out what a bet would win from the prizes in the editor window and the stakes typed here.
 * Form_Load copies the prize table and the franchise into members. Choosing how many numbers are
 * played decides which stake boxes are open, and cmdCalcola_Click hands the stakes to
 * CalcolaVincita and spreads its result over the locked boxes. The boxes share one index: 0 for
 * the totals, 1 to 7 for the sorti.
 */
#include "bets/wagers/frmCalcolaVincite.h"

#include "bets/wagers/frmVincite.h"
#include "bets/wagers/modCalcoloCombinazioni.h"
#include "common/Context.h"
#include "common/modSettaggi.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Palette.h"
#include "vb/vb.h"

namespace bets {

namespace {

std::string TestoImporto(double v) { return vb::Trim(FormattaImporto(v, false)); }

double Numero(const ui::TextBox& box) { return NumeroConVirgola(box.Text()); }

// Text that cannot be converted gives 0, which cmdCalcola_Click takes as no choice of numbers.
int Intero(const std::string& testo) {
    try {
        return vb::ValTroncato(testo, vb::LimiteLng);
    } catch (...) {
        return 0;
    }
}

} // namespace

// The array maps a sorte to its place on screen, which differs from its number. Sorte 6 has place
// 1 and so 1320 + 390 = 1710; sorte 2 has place 3 and so 1320 + 1170 = 2490.
int frmCalcolaVincite::Riga(int sorte) {
    static const int posto[] = {0, 0, 3, 4, 5, 6, 1, 2};
    return 1320 + 390 * posto[sorte];
}

frmCalcolaVincite::frmCalcolaVincite() : ui::Form(FormName) {
    SetCaption("Calcolo vincite");
    SetClientSize(7640, 4920); // the tax lines whole beside the amounts
    for (ui::ComboBox* c : {&cboNumeroNumeri, &cboRuote, &cboSortiti}) c->Style = 2;
    for (int i = 1; i <= 10; ++i) {
        cboNumeroNumeri.AddItem(std::to_string(i));
        cboRuote.AddItem(std::to_string(i));
    }
    cboNumeroNumeri.SetToolTipText("Quantità di numeri giocati");
    cboRuote.SetToolTipText("Quantità di ruote giocate");
    cboSortiti.SetToolTipText("Numeri sortiti");
    static const char* puntata[] = {"Giocata totale", "Puntata sull'estratto", "Puntata sull'ambo", "Puntata sul terno",
                                    "Puntata sulla quaterna", "Puntata sulla cinquina",
                                    "Puntata sull'estratto determinato", "Puntata sull'ambetto"};
    static const char* vincita[] = {"Vincita al netto della tassazione e della puntata iniziale", "Vincita sull'estratto",
                                    "Vincita sull'ambo", "Vincita sul terno", "Vincita sulla quaterna",
                                    "Vincita sulla cinquina", "Vincita sull'estratto determinato",
                                    "Vincita sull'ambetto"};
    static const char* quanti[] = {"", "Numero vincite estratto", "Numero vincite ambo", "Numero vincite terno",
                                   "Numero vincite quaterna", "Numero vincite cinquina",
                                   "Numero vincite estratto determinato", ""};
    for (int i = 0; i <= 7; ++i) {
        txtPuntata[i].SetToolTipText(puntata[i]);
        txtVincita[i].SetToolTipText(vincita[i]);
        txtVincita[i].Locked = true;
        txtVincita[i].Alignment = i == 0 ? ui::vbCenter : ui::vbRightJustify;
        if (i == 0) {
            // Box 0 shows the computed total stake, so it is locked and skips the setup for typed
            // stakes below, which Abilita ends by closing every stake box.
            txtPuntata[0].Locked = true;
            txtPuntata[0].Alignment = ui::vbCenter;
            continue;
        }
        txtQuanti[i].SetToolTipText(quanti[i]);
        txtQuanti[i].Locked = true;
        txtQuanti[i].Alignment = ui::vbCenter;
        txtPuntata[i].Alignment = ui::vbRightJustify;
        txtPuntata[i].MaxLength = 8;
        Abilita(i, false);
    }
    // A point typed becomes a comma, and a comma is dropped when the box already has one: after
    // "1,5" another "." adds nothing. Setting KeyAscii to 0 discards the key. Backspace has to be
    // let through by name, since it is not a digit.
    txtPuntata.On(&ui::TextBox::KeyPress, [this](int i, int& KeyAscii) {
        if (KeyAscii == '.') KeyAscii = ',';
        if (KeyAscii == ',') {
            if (txtPuntata[i].Text().find(',') != std::string::npos) KeyAscii = 0;
        } else if (KeyAscii != ui::vbKeyBack && (KeyAscii < '0' || KeyAscii > '9')) {
            KeyAscii = 0;
        }
    });
    txtPuntata.On(&ui::TextBox::GotFocus, [this](int i) {
        txtPuntata[i].SelStart = 0;
        txtPuntata[i].SelLength = static_cast<int>(txtPuntata[i].Text().size());
    });

    FormLoad = [this] { Form_Load(); };
    cboNumeroNumeri.Click = [this] { cboNumeroNumeri_Click(); };
    cboRuote.Click = [this] { PulisciRisultati(); };
    cmdCalcola.Click = [this] { cmdCalcola_Click(); };
    cmdCancella.Click = [this] { cmdCancella_Click(); };
    cmdHelp.Click = [] { common::ctx().Guida.HelpContext(7055); };
    ui::ChiudeLaFinestra(cmdEsci);
}

// Closing a box also empties it, because cmdCalcola_Click reads all seven boxes, closed ones
// included, and a stake left behind would still enter the calculation.
void frmCalcolaVincite::Abilita(int sorte, bool abilita) {
    ui::TextBox& box = txtPuntata[sorte];
    if (!abilita) box.SetText("");
    box.SetEnabled(abilita);
    box.SetBackColor(abilita ? ui::Bianco : ui::vbButtonFace);
}

void frmCalcolaVincite::Form_Load() {
    // Shown after a refused load, the window loads again: it goes at once, without a second message.
    if (rifiutata_) {
        Unload();
        return;
    }
    // When no table comes back, the flag is set before Unload so that the next load takes the
    // early exit above.
    auto tabella = ApriVincite();
    if (!tabella) {
        rifiutata_ = true;
        Unload();
        return;
    }
    cboRuote.SetListIndex(0);
    cboNumeroNumeri.SetListIndex(0);
    // The prizes are those the editor shows now, edits not yet stored included.
    auto& editor = static_cast<frmVincite&>(ui::app().OpenForm(frmVincite::FormName));
    // A sorte gets a prize only if that many numbers can make it; the rest hold 0. With 3 numbers,
    // Estratto, Estratto determinato, Ambo, Ambetto and Terno are read from the editor, while
    // Quaterna and Cinquina stay at 0.
    for (int n = 1; n <= 10; ++n)
        for (int k = 1; k <= NumeroSortiPremio; ++k) {
            const bool gioca = k == premio::Estratto || k == premio::EstrattoDeterminato ||
                               ((k == premio::Ambo || k == premio::Ambetto) && n >= 2) || (k >= premio::Terno && k <= premio::Cinquina && n >= k);
            premi_[static_cast<std::size_t>(n)][static_cast<std::size_t>(k)] = gioca ? Numero(editor.Casella(k, n)) : 0;
        }
    common::ImpostaColoriForm(*this);
    lblDescrizioneTassazione[0].SetCaption("Tassazione : " + tabella->Tasse() + " %");
    lblDescrizioneTassazione[1].SetCaption("oltre i " + tabella->Franchigia() + " €");
    const double f = NumeroPremio(tabella->Franchigia());
    franchigia_ = f > 0 ? f : 0;
    cmdCalcola.SetToolTipText("Calcola la vincita");
    cmdCancella.SetToolTipText("Cancella tutte le giocate");
    cmdEsci.SetToolTipText("Uscita");
}

void frmCalcolaVincite::PulisciRisultati() {
    for (int i = 0; i <= 7; ++i) txtVincita[i].SetText("");
    for (int i = 1; i <= 7; ++i) txtQuanti[i].SetText("");
}

// The count of numbers drawn stops at 5 even when more are played. With 3 played, sorti 4 and 5
// close, the list offers 1 to 3, and sorti 1, 2, 3, 6 and 7 open. With 7 played, everything opens
// and the list offers 1 to 5. Stakes in boxes that stay open are kept; only the results are
// cleared.
void frmCalcolaVincite::cboNumeroNumeri_Click() {
    PulisciRisultati();
    cboSortiti.Clear();
    const int n = Intero(cboNumeroNumeri.Text());
    for (int k = n + 1; k <= 5; ++k) Abilita(k, false);
    if (n == 1) Abilita(premio::Ambetto, false);
    for (int i = 1; i <= std::min(n, 5); ++i) {
        cboSortiti.AddItem(std::to_string(i));
        Abilita(i, true);
        if (i == 1) Abilita(premio::EstrattoDeterminato, true);
        if (i == 2) Abilita(premio::Ambetto, true);
    }
    if (cboSortiti.ListCount() > 0) cboSortiti.SetListIndex(0);
}

void frmCalcolaVincite::cmdCalcola_Click() {
    auto& editor = static_cast<frmVincite&>(ui::app().OpenForm(frmVincite::FormName));
    // The tax rate is read from the editor at every calculation, while the prizes and the
    // franchise are those taken at Form_Load.
    const double aliquota = NumeroConVirgola(editor.txtTasse.Text());
    const int ruote = Intero(cboRuote.Text().substr(0, 2));
    const int numeri = Intero(cboNumeroNumeri.Text());
    const int sortiti = Intero(cboSortiti.Text());
    if (numeri == 0) return;
    // The stakes are collected by sorte, with slot 0 left at zero.
    PerSorte puntate{};
    for (int k = 1; k <= NumeroSortiPremio; ++k) puntate[static_cast<std::size_t>(k)] = Numero(txtPuntata[k]);
    PulisciRisultati();
    const Vincita v = CalcolaVincita(premi_, numeri, ruote, sortiti, puntate, aliquota, franchigia_);
    for (int k = 1; k <= NumeroSortiPremio; ++k) {
        // A sorte with no win keeps the empty boxes left by PulisciRisultati, so no "(0)" is
        // shown.
        if (v.Lordo[static_cast<std::size_t>(k)] <= 0) continue;
        txtVincita[k].SetText(TestoImporto(v.Lordo[static_cast<std::size_t>(k)]));
        txtQuanti[k].SetText("(" + std::to_string(v.Quanti[static_cast<std::size_t>(k)]) + ")");
    }
    txtPuntata[0].SetText(TestoImporto(v.TotalePuntata));
    // The net is shown only when some sorte wins; otherwise the box reads "0,00" whatever Netto
    // holds.
    txtVincita[0].SetText(v.TotaleLordo > 0 ? TestoImporto(v.Netto) : "0,00");
}

void frmCalcolaVincite::cmdCancella_Click() {
    cboNumeroNumeri.SetListIndex(0);
    cboRuote.SetListIndex(0);
    for (int i = 0; i <= 7; ++i) {
        txtPuntata[i].SetText("");
        txtVincita[i].SetText("");
    }
    for (int i = 1; i <= 7; ++i) {
        txtQuanti[i].SetText("");
        Abilita(i, false);
    }
    // With all boxes closed and emptied, these two are opened again because they are the sorti
    // playable with one number, the first entry of the list.
    Abilita(premio::Estratto, true);
    Abilita(premio::EstrattoDeterminato, true);
}

} // namespace bets

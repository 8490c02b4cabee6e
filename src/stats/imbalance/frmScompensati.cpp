/*
 * Fills and exports a table that ranks the numbers or groups of one wheel. The constructor wires
 * the events and Form_Load settles the wheel and the formation. cmdCalcola_Click checks date,
 * cycles, draws and wheel in turn, runs CalcolaScompensati through common::Esegui and writes each
 * row both to the list and to righe_. Print and file work from righe_ and from the header kept in
 * corsa_, so boxes edited after a run do not alter what they give out. The draw last found is
 * shared through the context's EstrazioneTrovata, which the calculation and the date buttons all
 * update.
 */
#include "stats/imbalance/frmScompensati.h"

#include "common/ArchivioLotto.h"
#include "common/CMouse.h"
#include "common/CercaEstrazione.h"
#include "common/Context.h"
#include "common/Esecuzione.h"
#include "common/RapportoTesto.h"
#include "common/RitardoRuota.h"
#include "common/StampaProtetta.h"
#include "common/modSettaggi.h"
#include "stats/imbalance/Scompensati.h"
#include "stats/shared/ControlliComuni.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Palette.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <algorithm>
#include <cmath>

namespace stats {

namespace {

// The order is fixed: the list index becomes TipoFormazione, which is cast to FormazioneScompenso,
// and the code tests 0, 1 and 4 for Numeri, Decine and Gemelli.
const char* const VociFormazione[] = {"Numeri", "Decine", "Cadenze", "Figure", "Gemelli"};

// A box's number: its leading number, a half going to the even neighbour; a value far
// beyond any archive stays in range.
std::int32_t ValoreBox(const std::string& testo) { return common::TestoIntero(testo) ? vb::ValArrotondato(testo, 1e6) : 0; }

std::string Cella(std::int32_t v, std::size_t larghezza) { return vb::ADestra(v, larghezza); }

} // namespace

frmScompensati::frmScompensati() : ui::Form(FormName) {
    SetCaption("Tabella scompensati/sovramedia");
    SetClientSize(9120, 6072);
    cmdPrecedente.SetToolTipText("-1 Estrazione");
    cmdSuccessiva.SetToolTipText("+1 Estrazione");
    txtCicli.SetText(" 20");
    txtCicli.MaxLength = 3;
    txtCicli.Alignment = ui::vbCenter;
    txtCicli.SetToolTipText("Numero di cicli da considerare");
    txtEstrazioniPerCiclo.SetText("18");
    txtEstrazioniPerCiclo.MaxLength = 3;
    txtEstrazioniPerCiclo.Alignment = ui::vbCenter;
    txtEstrazioniPerCiclo.SetToolTipText("Numero estrazioni per ciclo");
    cboFormazione.Style = 2;
    for (const char* v : VociFormazione) cboFormazione.AddItem(v);
    cboFormazione.SetToolTipText("Formazione per ambo da ricercare");
    ListView.SetFont(ui::Font{"Arial", 8});
    ListView.AddColumn("Numero", 1000);
    ListView.AddColumn("Frequenza", 2117, ui::vbCenter);
    ListView.AddColumn("Ritardo", 2117, ui::vbCenter);
    ListView.AddColumn("Scompenso", 2646, ui::vbCenter);

    FormLoad = [this] { Form_Load(); };
    FormUnload = [this](int&) { common::SalvaPosizioneForm(*this); };
    // Each handler captures its own copy of i, so a click still knows its wheel after the loop has
    // ended.
    for (int i = 1; i <= 11; ++i) chkRuota[i].Click = [this, i] { chkRuota_Click(i); };
    cboFormazione.Click = [this] { cboFormazione_Click(); };
    cmdCalcola.Click = [this] { cmdCalcola_Click(); };
    cmdPrecedente.Click = [this] { Sposta(-1); };
    cmdSuccessiva.Click = [this] { Sposta(+1); };
    cmdUltima.Click = [this] { cmdUltima_Click(); };
    ListView.ColumnClick = [this](int c) { OrdinaAlClic(ListView, c); };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    cmdPrintToFile.Click = [this] { cmdPrintToFile_Click(); };
    cmdHelp.Click = [] { common::ctx().Guida.HelpContext(6020); };
    for (ui::TextBox* t : {&txtCicli, &txtEstrazioniPerCiclo}) {
        // Three characters is the box's MaxLength, so entering it selects the whole text and the
        // first key typed replaces it.
        t->GotFocus = [t] {
            t->SelStart = 0;
            t->SelLength = 3;
        };
        t->KeyPress = [](int& tasto) { tasto = common::FiltraTastoNumerico(tasto); };
    }
}

// Settings come before the wheel is worked out, because the loop below reads the boxes they tick.
// The formation is set last, once RuotaScelta holds a valid wheel.
void frmScompensati::Form_Load() {
    auto& c = common::ctx();
    c.FormCorrente = this;
    common::PosizionaForm(*this, c.PosizioneCentrata);
    common::CaricaSettaggiRicerca(true);
    common::ImpostaColoriForm(*this);
    // A saved setting written by hand may tick no wheel: the window falls back to Bari
    // rather than calculate on no wheel.
    int spuntata = 0;
    // The lowest ticked wheel wins: with 3 and 7 ticked, spuntata becomes 3 and the condition ends
    // the loop.
    for (int i = 1; i <= 11 && spuntata == 0; ++i)
        if (chkRuota[i].Value() == ui::vbChecked) spuntata = i;
    if (spuntata == 0) {
        chkRuota[1].SetValue(ui::vbChecked);
        spuntata = 1;
    }
    RuotaScelta = spuntata;
    cboFormazione.SetListIndex(0);
}

// Clears only the visible list; righe_ and corsa_ still hold the previous run. That is why print
// and file test ListView.Count() as well as corsa_, and why a new run empties righe_ before it
// adds rows.
void frmScompensati::PulisciLista() { ListView.Clear(); }

// While settings load, a tick only records its wheel and the list is left alone. Afterwards the
// shared helper decides which single wheel stays chosen, and the list is emptied because its rows
// belong to the wheel chosen before.
void frmScompensati::chkRuota_Click(int Index) {
    auto& c = common::ctx();
    if (c.CaricamentoImpostazioni) {
        if (chkRuota[Index].Value() == ui::vbChecked) RuotaScelta = Index;
        return;
    }
    c.FormCorrente = this;
    RuotaScelta = common::CambiaModificaCancellaRuotaSingola(*this, Index);
    PulisciLista();
}

void frmScompensati::cboFormazione_Click() {
    // ListIndex is negative when nothing is selected; max turns that into 0, the single numbers.
    TipoFormazione = std::max(0, cboFormazione.ListIndex());
    PulisciLista();
    auto& colonne = ListView.ColumnHeaders();
    colonne[0].Text = cboFormazione.Text();
    colonne[0].Width = TipoFormazione == 0 ? 1000 : 1600;
    // Changing the formation overwrites the draws per cycle the user typed, with 18 for single
    // numbers and 9 for groups; the number of cycles stays as it was.
    txtEstrazioniPerCiclo.SetText(TipoFormazione == 0 ? "18" : "9");
}

void frmScompensati::cmdCalcola_Click() {
    // A second click during a run must leave before PulisciLista, or it would empty the list under
    // the run in progress.
    if (common::Esecuzione::InCorso()) return;
    common::CMouse mouse;
    mouse.SetPointer(11);
    // Cleared ahead of the checks, so a refused search leaves an empty list and not rows that
    // disagree with the boxes.
    PulisciLista();
    auto& c = common::ctx();
    const auto trovata = common::CercaEstrazione(vb::FormatData(DTPickerA.Value()), true);
    if (trovata.ErroreData) return;
    c.EstrazioneTrovata = trovata.EstrazioneTrovata;
    // The picker moves to the date of the draw actually found. This must precede Intestazione(),
    // which reads the picker, so that the header names the draw the run ends on.
    DTPickerA.SetValue(common::SerialeEstrazione(trovata.EstrazioneTrovata));

    ParametriScompensati p;
    p.Fine = trovata.EstrazioneTrovata;
    p.Cicli = ValoreBox(txtCicli.Text());
    // Text that is not a number counts as 0 in ValoreBox, so it is refused here together with an
    // empty box.
    if (p.Cicli < 1) {
        ui::MsgBox("Inserire correttemente il numero dei cicli!", ui::vbExclamation, "Errore");
        ui::Fuoco(txtCicli);
        return;
    }
    p.EstrazioniPerCiclo = ValoreBox(txtEstrazioniPerCiclo.Text());
    if (p.EstrazioniPerCiclo < 1) {
        ui::MsgBox("Inserire correttemente il n. di estrazioni per ciclo!", ui::vbExclamation, "Errore");
        ui::Fuoco(txtEstrazioniPerCiclo);
        return;
    }
    // Only the end draw and the two counts are filled in by now; the wheel and the formation
    // follow below, so this test cannot depend on them.
    if (InizioScompensati(p) < 1) {
        ui::MsgBox("Ricerca impossibile!", ui::vbCritical, "Errore");
        return;
    }
    p.Ruota = RuotaScelta;
    p.Formazione = static_cast<FormazioneScompenso>(TipoFormazione);
    // A stretch longer than the wheel's own draws would read the draws before its first one
    // (the Nazionale before it began) as draws without outings.
    const std::int64_t tratto = std::int64_t{p.Cicli} * p.EstrazioniPerCiclo;
    const std::int32_t estratte = common::EstrazioniSullaRuota(c.Estrazioni.Tutti(), p.Ruota, p.Fine);
    // With 20 cycles of 18 draws the stretch is 360: a wheel with 359 draws up to the end date is
    // refused, one with exactly 360 goes on.
    if (estratte < tratto) {
        // A count of one takes the singular, as the sentence reads it.
        const auto quante = [](std::int64_t n, const char* una, const char* molte) {
            return std::to_string(n) + " " + (n == 1 ? una : molte);
        };
        ui::MsgBox("Ricerca impossibile!\r\nLa ruota di " + vb::RTrim(c.NomiRuote[static_cast<std::size_t>(p.Ruota)]) + " conta " +
                       quante(estratte, "estrazione", "estrazioni") + " fino al " + common::DataEstrazione(p.Fine) + ": " +
                       quante(p.Cicli, "ciclo", "cicli") + " di " + quante(p.EstrazioniPerCiclo, "estrazione", "estrazioni") +
                       (p.Cicli == 1 ? " ne richiede " : " ne richiedono ") + std::to_string(tratto) + ".",
                   ui::vbCritical, "Errore");
        return;
    }

    // The bar's range is never empty: one cycle of one draw still has a step to show.
    const std::int64_t passi = TipoFormazione == 0 ? std::int64_t{p.Cicli} * p.EstrazioniPerCiclo - 1
                               : TipoFormazione == 1 ? 8
                               : TipoFormazione == 4 ? 1
                                                     : 9;
    // For single numbers the maximum is the stretch less one, 359 for 20 cycles of 18; for groups
    // it is 8, 9, 9 or 1 by formation.
    ProgressBar1.SetMax(static_cast<double>(std::max<std::int64_t>(1, passi)));
    ProgressBar1.SetValue(0);
    common::OpzioniEsecuzione o;
    o.Esc = true;
    o.Barra = &ProgressBar1;
    // Intestazione() is evaluated before Esegui starts, so the header holds the boxes as they were
    // at the start of the run. The calculation reports its steps to the bar and polls Stop() to
    // learn whether it must end early.
    const auto esito = common::Esegui(*this, o, corsa_, Intestazione(), [&](common::Esecuzione& e, const auto&) {
        return CalcolaScompensati(
            c.Estrazioni.Tutti(), p, [&e](std::int32_t v) { e.Progresso(v); }, [&e] { return e.Stop(); });
    });
    // A stopped calculation lists nothing: the list stays empty, as the run found it.
    if (!esito.Avviata || esito.Fermata) return;
    const auto& righe = esito.Righe;
    const bool numeri = TipoFormazione == 0;
    // The kept rows restart together with the list, so that righe_ holds no rows of an earlier run
    // beside the new ones.
    if (ListView.Count() == 0) righe_.Svuota();
    for (const RigaScompenso& r : righe) {
        const RigaScompensoMostrata mostrata{r.Testo, Cella(r.Frequenza, 4), Cella(r.Ritardo, 4),
                                             Cella(r.Scompenso, numeri ? 5 : 4)};
        // The same padded texts go to the list and to the kept row, so the printout shows what the
        // window shows. The returned item is the list's, used here only for colours and bold.
        auto& voce = righe_.Aggiungi(ListView, mostrata, mostrata[0], {mostrata[1], mostrata[2], mostrata[3]});
        voce.SetCellStyle(0, ui::Verde);
        voce.SetCellStyle(1, ui::BluScuro);
        voce.SetCellBold(2, true);
        // A value of 0 takes the bold style with the positive ones; only values below 0 turn dark
        // red.
        if (r.Scompenso < 0) voce.SetCellStyle(3, ui::RossoScuro);
        else voce.SetCellBold(3, true);
    }
    // For groups the bar ends on the Valore of the last row, or on 0 when there are no rows to
    // take it from.
    ProgressBar1.SetValue(numeri ? ProgressBar1.Max() : (righe.empty() ? 0 : righe.back().Valore));
}

// Steps from the draw found for the picker's date, or from the shared position if that date gives
// an error. The listed rows stay, since their own date is held in corsa_.
void frmScompensati::Sposta(int passo) {
    auto& c = common::ctx();
    if (passo < 0 && c.EstrazioneTrovata <= 1) return;
    if (passo > 0 && c.EstrazioneTrovata >= c.NumeroEstrazioni) return;
    const auto trovata = common::CercaEstrazione(vb::FormatData(DTPickerA.Value()), true);
    if (!trovata.ErroreData) c.EstrazioneTrovata = trovata.EstrazioneTrovata;
    // The upper bound is at least 1 because std::clamp needs its low bound not above its high one,
    // which an archive with no draws would break.
    c.EstrazioneTrovata = std::clamp(c.EstrazioneTrovata + passo, 1, std::max(1, c.NumeroEstrazioni));
    DTPickerA.SetValue(common::SerialeEstrazione(c.EstrazioneTrovata));
}

void frmScompensati::cmdUltima_Click() {
    auto& c = common::ctx();
    c.EstrazioneTrovata = c.NumeroEstrazioni;
    DTPickerA.SetValue(common::SerialeEstrazione(c.NumeroEstrazioni));
}

// Reads the live controls, so it describes a run only if taken when the run starts. The clamp
// keeps the wheel within 1 to 11 when it indexes the names and codes.
frmScompensati::Corsa frmScompensati::Intestazione() const {
    const auto& c = common::ctx();
    Corsa t;
    t.Sigla = c.SigleRuote[static_cast<std::size_t>(std::clamp(RuotaScelta, 1, 11))];
    t.Formazione = cboFormazione.Text();
    t.Ruota = vb::RTrim(c.NomiRuote[static_cast<std::size_t>(std::clamp(RuotaScelta, 1, 11))]);
    t.Data = vb::FormatData(DTPickerA.Value());
    t.Cicli = txtCicli.Text();
    t.Estrazioni = txtEstrazioniPerCiclo.Text();
    t.Gruppi = TipoFormazione != 0;
    return t;
}

// Rows come back in the list's present order, so a sort by column carries over to paper and file.
std::vector<RigaScompensoMostrata> frmScompensati::RigheMostrate() const { return righe_.InOrdine(ListView); }

void frmScompensati::cmdStampa_Click() {
    if (common::RifiutaStampaVuota(ListView.Count() == 0 || corsa_.Vuoto())) return;
    // Copying into the base type drops Sigla, which only the file name needs.
    const IntestazioneScompensati t = *corsa_;
    const auto righe = RigheMostrate();
    common::StampaConDialogo([&](ui::Printer& p, int copie) { StampaScompensati(p, copie, t, righe); });
}

// The suggested name is worked out before the emptiness flag can act, so it must exist even
// without a run: Oppure then falls back to the header as the window shows it.
void frmScompensati::cmdPrintToFile_Click() {
    const std::string file = common::ChiediFileRapporto(
        ListView.Count() == 0 || corsa_.Vuoto(), NomeRapportoScompensati(corsa_.Oppure([this] { return Intestazione(); }).Sigla));
    // An empty name ends the export before corsa_ is dereferenced.
    if (file.empty()) return;
    common::ScriviRapporto(file, RapportoScompensati(*corsa_, RigheMostrate()));
}

} // namespace stats

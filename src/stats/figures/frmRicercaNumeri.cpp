/*
 * Runs the number search window on top of FinestraRicercaFormazioni, which holds the controls and
 * steps shared with similar windows. Clicks on the 90 cells go through ContaNumeriSelezionati,
 * which refreshes the count, the sorti on offer and the calculate button. Calcola reads the
 * controls and searches either wheel by wheel or all wheels together. Its outcome travels in
 * stampabile_, which BloccaInput passes on when the controls are locked or released, so that flag
 * and the print buttons must be changed together.
 */
#include "stats/figures/frmRicercaNumeri.h"

#include "common/Context.h"
#include "common/modSettaggi.h"
#include "stats/figures/UsciteRicerca.h"
#include "stats/searches/StampaRuoteDistinte.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Platform.h"
#include "vb/vb.h"

namespace stats {

namespace {

// These values are matched to the fields of AspettoRicercaLotto by position, so a change of order
// there has to be repeated here.
const AspettoRicercaLotto AspettoNumeri{
    "Quintara - Ricerca numeri", 9720, GrigliaBassa, 9480, false, {120, 6300, 9480, 2900},
    {5200, 7700, 4300, 1440},    7920};

} // namespace

frmRicercaNumeri::frmRicercaNumeri() : FinestraRicercaFormazioni(FormName, AspettoNumeri) {
    for (int k = 0; k <= 89; ++k) {
        lblTabella[k].SetFontBold(true);
        lblTabella[k].SetToolTipText("Fare click per selezionare/deselezionare un numero");
        lblTabella[k].Click = [this, k] { lblTabella_Click(k); };
    }
    for (int i = 0; i <= 9; ++i) cmdNumero[i].SetFontBold(true);
    // The period is taken from the date pickers in this window, so the inherited text boxes are
    // not shown.
    txtDataInizio.SetVisible(false);
    txtDataFine.SetVisible(false);

    FormLoad = [this] { Form_Load(); };
    Activate = [this] { AbilitaSceltaElaborazione(0xC0FFFF); };
    cmdCancella.Click = [this] { cmdCancella_Click(); };
    cboSorte.Click = [this] {
        if (common::ctx().ElaborazioneInCorso() == 0) frameSceltaStampa.SetVisible(false);
    };
    cmdCalcola.Click = [this] { cmdCalcola_Click(); };
    cmdHelp.Click = [this] {
        if (common::ctx().ElaborazioneInCorso() != 0) return;
        // The window has two help topics, and its Tag decides which one opens.
        common::ctx().Guida.HelpContext(Tag() == "Ambetti" ? 3040 : 4130);
    };
    CollegaUscite({frameSceltaStampa, cmdStampaAnalitica, cmdStampaSintetica, cmdAnnulla, cmdStampa, cmdPrintToFile,
                   cboSceltaElaboraz, ProgressBar1, [this] { return DatiStampa(); }, [this] { return common::Esecuzione::InCorso(*this); },
                   Pannello.Corsa});
}

void frmRicercaNumeri::Form_Load() {
    PreparaFinestraRicerca(*this, lblTabella, 90, cboSceltaElaboraz, ListView1);
    common::CaricaRuoteConNazionale();
    // Set before the clearing below, which recounts the numbers and may reach CaricaSorti, where
    // NumeroPosizioni decides what is offered.
    NumeroPosizioni = 5;
    cmdCancella_Click();
    cmdCancella.SetToolTipText("Azzera il contenuto della tabella");
    AbilitaSceltaElaborazione(0xC0FFFF);
}

int frmRicercaNumeri::ContaNumeriSelezionati() {
    const int n = static_cast<int>(NumeriScelti().size());
    if (MostraSelezionati(n, vb::Str(n))) CaricaSorti();
    // Unlike the figure window, the button goes off with no number chosen, and a recount during a
    // run cannot turn it back on.
    cmdCalcola.SetEnabled(n > 0 && !common::Esecuzione::InCorso(*this));
    return n;
}

void frmRicercaNumeri::AzzeraRisultati() { AzzeraPannelloRicerca(frameSceltaStampa, ListView1, Pannello); }

// The place chosen is read first, before the list is refilled. An entry is offered when enough
// numbers are selected for it: with 3 numbers up to sorte 3, with 12 up to 5, but then without the
// ambetti entries, which stop at 10 numbers.
void frmRicercaNumeri::CaricaSorti() {
    const int prima = cboSorte.ListIndex();
    const int s = Selezionati();
    if (AvviaSorti(cboSorte, s, NumeroPosizioni, PosizioneDeterminata)) return;
    for (const VoceSorte& v : VociSorte) {
        if (v.sorte > std::min(s, 5) || (v.ambetti && s > 10)) continue;
        cboSorte.AddItem(v.testo);
    }
    if (s == 1) cboSorte.SetListIndex(0);
    // The choice comes back by its place in the list, which may now name another sorte;
    // a place past the list's end chooses nothing. With nothing chosen before there is
    // nothing to bring back, so a lone "Estratti" stays chosen.
    if (prima > 0 && prima < cboSorte.ListCount()) cboSorte.SetListIndex(prima);
    // The first place is not brought back above, so going from one number to two can arrive here
    // with no choice; the second entry is then taken, provided more than one position is in play.
    if (cboSorte.ListIndex() < 0 && NumeroPosizioni > 1 && cboSorte.ListCount() > 1) cboSorte.SetListIndex(1);
}

void frmRicercaNumeri::lblTabella_Click(int k) {
    if (common::Esecuzione::InCorso(*this)) return;
    SegnaCella(lblTabella[k], CellaLibera(lblTabella[k]));
    ContaNumeriSelezionati();
}

void frmRicercaNumeri::FormazioneScelta() { frameSceltaStampa.SetVisible(false); }

void frmRicercaNumeri::cmdCancella_Click() {
    if (common::ctx().ElaborazioneInCorso() != 0 || common::Esecuzione::InCorso(*this)) return;
    for (int k = 0; k <= 89; ++k) SegnaCella(lblTabella[k], false);
    MostraSelezionati(0, "0");
    AzzeraRisultati();
    ContaNumeriSelezionati();
    cmdStampa.SetEnabled(false);
    cmdPrintToFile.SetEnabled(false);
    // Lowered along with the print buttons, or the next release in BloccaInput would work from a
    // stale flag.
    stampabile_ = false;
}

// Calls must come in pairs, lock then release. The lock saves each digit button's state before
// disabling it; a second lock in a row would save them all as disabled, and the release would
// leave them so.
void frmRicercaNumeri::BloccaInput(bool bloccato) {
    BloccaInputRicerca(*this, bloccato, stampabile_);
    for (int i = 0; i <= 3; ++i) cmdFormazione[i].SetEnabled(!bloccato);
    for (int i = 0; i <= 11; ++i) chkRuota[i].SetEnabled(!bloccato);
    // The digit buttons come back as the preset kind last chosen left them.
    for (int d = 0; d <= 9; ++d) {
        const auto i = static_cast<std::size_t>(d);
        if (bloccato) cifre_[i] = cmdNumero[d].Enabled();
        cmdNumero[d].SetEnabled(!bloccato && cifre_[i]);
    }
    AbilitaSceltaElaborazione(0xC0FFFF);
    // Comes back on only if the grid still holds a number, the same rule as in
    // ContaNumeriSelezionati.
    cmdCalcola.SetEnabled(!bloccato && !NumeriScelti().empty());
}

// Returns nothing: success is told by raising stampabile_, which is not lowered here, so a stopped
// or refused search leaves it as it was.
void frmRicercaNumeri::Calcola(common::Esecuzione& e) {
    AzzeraRisultati();
    NumeroPosizioni = 0;
    const int n = Selezionati();
    if (n < 1) {
        ui::MsgBox("E' necessario selezionare almeno un numero !", ui::vbExclamation);
        return;
    }
    // The mode box counts only while "Tutte" enables it (the search's lock disables it too).
    const bool distinte = cboSceltaElaboraz.Text() == "Ruote distinte" && chkRuota[0].Value() == ui::vbChecked;
    std::optional<ParametriRicercaNumeri> letti = LeggiRicercaNumeri();
    if (!letti) return;
    ParametriRicercaNumeri& p = *letti;
    if (distinte) {
        RuotaAnalisi = 1;
        // Each pass reads its own wheel alone, Nazionale ticked or not.
        const RuotePerRuota rr = RuotePerRuotaNumeri(cboSorte, DTPickerDa, DTPickerA, p.Numeri);
        if (CercaRuotePerRuota(*this, ProgressBar1, std::move(p), rr, e)) stampabile_ = true;
        return;
    }
    RuotaAnalisi = 0;
    e.Aggiorna(); // the cleared results show before the search
    // A stopped search leaves the cleared results.
    const std::optional<RisultatoRicercaNumeri> r = CercaInsieme(ProgressBar1, p, e);
    if (!r) return;
    // The rows show each number as it is, where the figure window turns it into its figure.
    ElencaRighe(ListView1, RigheElenco, *r, [](int x) { return x; });
    Pannello.Mostra(*r, p, NumeroPosizioni, p.Numeri.size());
    if (ListView1.Count() > 1) stampabile_ = true;
    ui::Fuoco(cmdHelp);
}

DatiRicercaNumeri frmRicercaNumeri::DatiStampa() {
    DatiRicercaNumeri d = DatiSchermo();
    d.BianchiDopo = true;
    return d;
}

} // namespace stats

/*
 * Runs a number search in one of three ways: the grid's numbers over the chosen wheels together,
 * the same numbers wheel by wheel into the shared report, or up to five panel numbers with their
 * own positions and wheels. Calcola chooses the way from the panel's visibility and the mode
 * combo. ContaNumeriSelezionati keeps the counter, the list of sorti and the calculate buttons in
 * step after each change of selection. stampabile_ records that there is something to print, and
 * BloccaInput passes it on when it locks or unlocks the controls. Only the advanced way enables
 * the probabilistic table.
 */
#include "stats/searches/frmRicercaNumeriAmpia.h"

#include "common/ArchivioLotto.h"
#include "common/Context.h"
#include "common/Lotto.h"
#include "common/RapportoTesto.h"
#include "common/StampaProtetta.h"
#include "common/modSettaggi.h"
#include "stats/searches/PannelloRicerca.h"
#include "stats/searches/RicercaAvanzata.h"
#include "stats/searches/StampaRicercaNumeri.h"
#include "stats/searches/StampaRuoteDistinte.h"
#include "stats/searches/frmGeneraTabellaRicercaNumeri.h"
#include "stats/shared/ControlliComuni.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <string_view>

namespace stats {

namespace {

const AspettoRicercaLotto AspettoAmpia{
    "Quintara - Ricerca numeri", 9720, GrigliaAlta, 9480, true, {120, 270, 9240, 2600},
    {4800, 1200, 4300, 1400},    7920};

} // namespace

frmRicercaNumeriAmpia::frmRicercaNumeriAmpia() : FinestraRicercaFormazioni(FormName, AspettoAmpia) {
    PreparaGriglia(lblTabella, [this](int k) { lblTabella_Click(k); });

    FormLoad = [this] { Form_Load(); };
    Activate = [this] { AbilitaSceltaElaborazione(ColoreListe()); };
    cmdCancella.Click = [this] { cmdCancella_Click(); };
    // Results listed for another sorte no longer apply, so a new choice clears them, but not while
    // a run is on.
    cboSorte.Click = [this] {
        if (common::ctx().ElaborazioneInCorso() == 0) AzzeraRisultati();
    };
    // Both buttons share one handler; what is searched depends on whether the panel is open, not
    // on the button pressed.
    for (int i = 0; i <= 1; ++i) cmdCalcola[i].Click = [this] { cmdCalcola_Click(); };
    fraOpzioni.SetVisible(false);
    for (const char* t : {" 1 estrazione", " 2 estrazioni", " 3 estrazioni", " 4 estrazioni", " 5 estrazioni"})
        cboPassi.AddItem(t);
    cboPassi.Style = 2;
    cboPassi.SetListIndex(0);
    txtNumeroNumeri.MaxLength = 1;
    txtNumeroNumeri.SetToolTipText("1° numero da evidenziare");
    // The selection is longer than the one character allowed, so it covers the whole text and
    // typing replaces it.
    txtNumeroNumeri.GotFocus = [this] {
        txtNumeroNumeri.SelStart = 0;
        txtNumeroNumeri.SelLength = 2;
    };
    txtNumeroNumeri.KeyPress = [](int& tasto) { tasto = common::FiltraTastoNumerico(tasto); };
    for (int n = 0; n <= 4; ++n) {
        ui::TextBox& t = txtNumero[n];
        t.MaxLength = 2;
        t.Alignment = 2;
        t.SetToolTipText("1° numero da evidenziare");
        // Capturing t by reference binds to the text box itself, not to the loop's name for it, so
        // the handler stays valid after the loop.
        t.GotFocus = [&t] {
            t.SelStart = 0;
            t.SelLength = 3;
        };
        t.KeyPress = [](int& tasto) { tasto = common::FiltraTastoNumerico(tasto); };
        // With the panel open these boxes are what gets counted, so each edit can turn the
        // calculate buttons on or off.
        t.Change = [this] { ContaNumeriSelezionati(); };
    }
    // Stays hidden until an advanced search has run, and disabled until one has listed enough
    // rows.
    cmdTabellaProbabilistica.SetVisible(false);
    cmdTabellaProbabilistica.SetEnabled(false);
    cmdTabellaProbabilistica.Click = [this] {
        auto& tabella = static_cast<frmGeneraTabellaRicercaNumeri&>(
            ui::app().OpenForm(frmGeneraTabellaRicercaNumeri::FormName));
        // Passing this window as owner lets the table read the rows again at each calculation;
        // PrendiRighe then leaves it a copy that outlives this window.
        tabella.Show(0, this);
        tabella.PrendiRighe(ListView1);
    };
    mnuOpzioniAvanzate.Click = [this] { MostraOpzioni(!fraOpzioni.Visible()); };
    cmdOk.Click = [this] { MostraOpzioni(false); };
    cmdCancellaTutto.Click = [this] { cmdCancellaTutto_Click(); };
    CollegaStampe<DatiRicercaNumeri>([this] { return DatiSchermo(); }, StampaAnaliticaRicercaNumeri,
                                     StampaSinteticaRicercaNumeri, RapportoRicercaNumeri);
    cmdHelp.Click = [this] {
        if (common::ctx().ElaborazioneInCorso() != 0) return;
        common::ctx().Guida.HelpContext(Tag() == "Ambetti" ? 3040 : 4135);
    };
}

void frmRicercaNumeriAmpia::Form_Load() {
    PreparaFinestraRicerca(*this, lblTabella, 90, cboSceltaElaboraz, ListView1);
    common::CaricaRuoteConNazionale();
    // Set before cmdCancella_Click, because the CaricaSorti call in there reads it.
    NumeroPosizioni = 5;
    cmdCancella_Click();
    cmdCancella.SetToolTipText("Azzera il contenuto della tabella");
    lblSelezionati.SetToolTipText("Quantità di numeri selezionati");
    DTPickerDa.SetToolTipText("Data inizio ricerca");
    DTPickerA.SetToolTipText("Data fine ricerca");
    AbilitaSceltaElaborazione(ColoreListe());
}

int frmRicercaNumeriAmpia::ContaNumeriSelezionati() {
    int n = static_cast<int>(NumeriScelti().size());
    // An open panel replaces the grid's count with the number of its boxes above zero: "12", "",
    // "0", "45", "" count as 2.
    if (fraOpzioni.Visible()) {
        n = 0;
        for (int i = 0; i <= 4; ++i) n += vb::Val(txtNumero[i].Text()) > 0 ? 1 : 0;
    }
    // The sorti offered depend on how many numbers are selected, so they are reloaded when
    // MostraSelezionati returns true.
    if (MostraSelezionati(n, std::to_string(n))) CaricaSorti();
    for (int i = 0; i <= 1; ++i) cmdCalcola[i].SetEnabled(n > 0 && !common::Esecuzione::InCorso(*this));
    return n;
}

void frmRicercaNumeriAmpia::AzzeraRisultati() {
    AzzeraElenco();
    lblOccorrenze.SetCaption("");
}

void frmRicercaNumeriAmpia::CaricaSorti() {
    // Read before the list is rebuilt, since afterwards the old choice can no longer be told.
    const bool primaScelta = cboSorte.ListIndex() == 0;
    const int n = Selezionati();
    // True means that nothing is left to add here.
    if (AvviaSorti(cboSorte, n, NumeroPosizioni, PosizioneDeterminata)) return;
    for (const VoceSorte& v : VociSorte) {
        // Ambetti are offered for 2 to 10 numbers, and no sorte above the count of numbers: with n
        // = 3, entries of sorte 4 and 5 are skipped.
        if (v.ambetti && (n < 2 || n > 10)) continue;
        if (v.sorte > n) continue;
        cboSorte.AddItem(v.testo);
    }
    // One number, or a first entry chosen before, selects the first entry. Failing that, if
    // nothing is selected and more than one position is in play, the second entry is taken,
    // provided the list has one.
    if (n == 1 || primaScelta) cboSorte.SetListIndex(0);
    if (cboSorte.ListIndex() < 0 && NumeroPosizioni > 1 && cboSorte.ListCount() > 1) cboSorte.SetListIndex(1);
}

void frmRicercaNumeriAmpia::lblTabella_Click(int k) {
    if (common::Esecuzione::InCorso(*this)) return;
    // A free cell becomes marked and a marked one free, so the same click selects and deselects.
    SegnaCella(lblTabella[k], CellaLibera(lblTabella[k]));
    ContaNumeriSelezionati();
}

void frmRicercaNumeriAmpia::cmdCancella_Click() {
    if (common::ctx().ElaborazioneInCorso() != 0) return;
    for (int k = 0; k <= 89; ++k) {
        SegnaCella(lblTabella[k], false);
    }
    // Zero is shown and the sorti are reloaded unconditionally, without waiting for
    // MostraSelezionati to ask for it.
    MostraSelezionati(0, "0");
    CaricaSorti();
    AzzeraRisultati();
    // Counted again because an open panel has its own numbers, which this button does not clear:
    // with two filled boxes the counter goes back from 0 to 2.
    ContaNumeriSelezionati();
    cmdStampa.SetEnabled(false);
    cmdPrintToFile.SetEnabled(false);
    // Lowered together with the two print buttons, since BloccaInput hands this flag on at the
    // next lock or unlock.
    stampabile_ = false;
}

void frmRicercaNumeriAmpia::BloccaInput(bool bloccato) {
    BloccaInputRicerca(*this, bloccato, stampabile_);
    for (int i = 0; i <= 3; ++i) cmdFormazione[i].SetEnabled(!bloccato);
    // The wheel boxes stay off after a run if the panel is open, in agreement with MostraOpzioni.
    for (int i = 0; i <= 11; ++i) chkRuota[i].SetEnabled(!bloccato && !fraOpzioni.Visible());
    for (ui::Control* c : std::initializer_list<ui::Control*>{&cmdCancellaTutto, &cmdOk, &mnuOpzioniAvanzate,
                                                               &txtNumeroNumeri, &cboPassi, &chkSequenza})
        c->SetEnabled(!bloccato);
    for (int i = 0; i <= 4; ++i) txtNumero[i].SetEnabled(!bloccato);
    // Locking turns off all ten digit buttons; unlocking goes through cmdFormazione_Click, so that
    // they return to the state the current formation type calls for.
    if (bloccato)
        for (int d = 0; d <= 9; ++d) cmdNumero[d].SetEnabled(false);
    else cmdFormazione_Click(TipoFormazione == 3 ? 3 : TipoFormazione);
    AbilitaSceltaElaborazione(ColoreListe());
    // The recount decides the calculate buttons: off while this window runs or with nothing
    // selected, on otherwise.
    ContaNumeriSelezionati();
}

void frmRicercaNumeriAmpia::Calcola(common::Esecuzione& e) {
    if (fraOpzioni.Visible()) {
        RicercaAvanzata(e);
        return;
    }
    const int n = ContaNumeriSelezionati();
    AzzeraRisultati();
    // Zeroed only after the count, because the count may run CaricaSorti, which reads the
    // positions.
    NumeroPosizioni = 0;
    if (n <= 0) {
        ui::MsgBox("E' necessario selezionare almeno un numero !", ui::vbExclamation);
        return;
    }
    // The mode combo counts only while "Tutte" enables it (the run's lock disables it too).
    const bool distinte = cboSceltaElaboraz.Text() == "Ruote distinte" && chkRuota[0].Value() == ui::vbChecked;
    std::optional<ParametriRicercaNumeri> letti = LeggiRicercaNumeri();
    // Without valid parameters the search ends here, with the earlier results already cleared.
    if (!letti) return;
    ParametriRicercaNumeri& p = *letti;
    if (distinte) {
        RuotaAnalisi = 1;
        // p is moved from here, so this branch must return without using it again.
        RicercaRuoteDistinte(std::move(p), e);
        return;
    }
    RuotaAnalisi = 0;
    // These rows carry no tags for the probabilistic table.
    cmdTabellaProbabilistica.SetVisible(false);
    e.Aggiorna(); // the cleared results show before the search
    // A stopped search leaves the cleared results.
    if (const std::optional<RisultatoRicercaNumeri> r = CercaInsieme(ProgressBar1, p, e)) MostraRisultati(*r, p);
}

void frmRicercaNumeriAmpia::MostraRisultati(const RisultatoRicercaNumeri& r, const ParametriRicercaNumeri& p) {
    ElencaRighe(ListView1, RigheElenco, r, [](int n) { return n; });
    Pannello.Mostra(r, p, NumeroPosizioni, p.Numeri.size());
    // A single row does not count as a printable result; at least two are needed.
    if (ListView1.Count() > 1) stampabile_ = true;
    ui::Fuoco(cmdHelp);
}

void frmRicercaNumeriAmpia::RicercaRuoteDistinte(ParametriRicercaNumeri p, common::Esecuzione& e) {
    // Built before the next statement moves p away, because it reads p.Numeri.
    const RuotePerRuota rr = RuotePerRuotaNumeri(cboSorte, DTPickerDa, DTPickerA, p.Numeri);
    if (CercaRuotePerRuota(*this, ProgressBar1, std::move(p), rr, e)) stampabile_ = true;
}

void frmRicercaNumeriAmpia::MostraOpzioni(bool mostra) {
    // The wheel boxes serve the grid search; in the panel each number has wheels of its own.
    for (int i = 0; i <= 11; ++i) chkRuota[i].SetEnabled(!mostra);
    // Must precede the recount, which looks at the panel's visibility to know what to count.
    fraOpzioni.SetVisible(mostra);
    // The count follows what the calculate buttons now search: the panel's rows or the grid.
    ContaNumeriSelezionati();
}

void frmRicercaNumeriAmpia::cmdCancellaTutto_Click() {
    for (int i = 0; i <= 4; ++i) txtNumero[i].SetText("");
    // Panel boxes are numbered from 1: 5 rows of 5 positions make 25, 5 rows of 11 wheels make 55.
    for (int i = 1; i <= 25; ++i) chkPosizioneAvanzate[i].SetValue(ui::vbUnchecked);
    for (int i = 1; i <= 55; ++i) chkRuotaAvanzate[i].SetValue(ui::vbUnchecked);
    cmdTabellaProbabilistica.SetEnabled(false);
}

void frmRicercaNumeriAmpia::RicercaAvanzata(common::Esecuzione& e) {
    auto& c = common::ctx();
    AzzeraRisultati();
    common::Periodo periodo;
    if (!LeggiPeriodoRicerca(DTPickerDa, DTPickerA, txtDataInizio, txtDataFine, periodo)) return;
    // The period is also published in the shared context, beside the copy in p.
    c.IndiceInizioRicerca = periodo.Inizio;
    c.IndiceFineRicerca = periodo.Fine;

    ParametriRicercaAvanzata p;
    p.Periodo = periodo;
    // Blank rows are skipped, so entry and row can differ: with rows 0 and 2 filled, righe holds 0
    // and 2, and entry 1 leads back to text box 2.
    std::vector<int> righe; // the panel's row of each entry
    for (int n = 0; n <= 4; ++n) {
        const std::string testo = txtNumero[n].Text();
        const double valore = vb::Val(testo);
        // An empty or zero box drops its row and unchecks its boxes. Row n = 2 owns positions 11
        // to 15 and wheels 23 to 33.
        if (!(valore > 0)) {
            for (int q = 1; q <= 5; ++q) chkPosizioneAvanzate[5 * n + q].SetValue(ui::vbUnchecked);
            for (int w = 1; w <= 11; ++w) chkRuotaAvanzate[11 * n + w].SetValue(ui::vbUnchecked);
            continue;
        }
        CriterioNumero voce;
        // The cap comes before the cast, so even a huge value fits an int.
        voce.Numero = static_cast<int>(vb::Round(std::min(valore, 1e6)));
        bool posizioni = false, ruote = false;
        // The inner assignment stores the box in the criterion, while |= notes whether at least
        // one is checked. Element 0 is not used.
        for (int q = 1; q <= 5; ++q)
            posizioni |= voce.Posizione[static_cast<std::size_t>(q)] =
                chkPosizioneAvanzate[5 * n + q].Value() == ui::vbChecked;
        for (int w = 1; w <= 11; ++w)
            ruote |= voce.Ruota[static_cast<std::size_t>(w)] = chkRuotaAvanzate[11 * n + w].Value() == ui::vbChecked;
        if (!posizioni) {
            ui::MsgBox("Scegliere almeno una posizione estrattiva del numero " + testo + "!", ui::vbExclamation, "Errore");
            return;
        }
        if (!ruote) {
            ui::MsgBox("Scegliere almeno una ruota per il numero " + testo + "!", ui::vbExclamation, "Errore");
            return;
        }
        p.Criteri.push_back(voce);
        righe.push_back(n);
    }
    if (p.Criteri.empty()) {
        ui::MsgBox("Nessun numero inserito!", ui::vbExclamation, "Errore");
        return;
    }
    // Each pair is compared once. The same number may appear twice if no wheel and position
    // coincide: 12 on wheel 1 in positions 1 and 2 as separate rows passes, but wheels 1 and 2 in
    // position 1 against wheel 2 in positions 1 and 3 meet at wheel 2, position 1, and are
    // refused.
    for (std::size_t m = 1; m < p.Criteri.size(); ++m)
        for (std::size_t j = 0; j < m; ++j) {
            const CriterioNumero &a = p.Criteri[j], &b = p.Criteri[m];
            if (a.Numero != b.Numero) continue;
            bool stesse = false;
            for (std::size_t w = 1; w <= 11; ++w)
                for (std::size_t q = 1; q <= 5; ++q)
                    stesse |= a.Ruota[w] && b.Ruota[w] && a.Posizione[q] && b.Posizione[q];
            if (stesse) {
                ui::MsgBox("Due numeri uguali con stessa ruota e stessa posizione non sono ammessi!", ui::vbExclamation,
                           "Errore");
                // The cursor goes to the later of the two rows, found through righe.
                ui::Fuoco(txtNumero[righe[m]]);
                return;
            }
        }
    p.Minimo = vb::ValArrotondato(txtNumeroNumeri.Text(), vb::LimiteLng);
    if (p.Minimo <= 0) {
        ui::MsgBox("Scegliere la quantità minima di numeri da rintracciare!", ui::vbExclamation, "Errore");
        ui::Fuoco(txtNumeroNumeri);
        return;
    }
    // The index is passed, not the number in the label: " 1 estrazione" gives 0 and " 5
    // estrazioni" gives 4. No selection, -1, also becomes 0.
    p.Passi = std::max(cboPassi.ListIndex(), 0);
    p.Sequenza = chkSequenza.Value() == ui::vbChecked;
    // The bar never gets an empty range: a one-draw period still has room.
    ProgressBar1.SetMax(std::max(1, p.Periodo.Fine - p.Periodo.Inizio));
    e.Aggiorna(); // the cleared results show before the search
    // Progress above the bar's maximum is dropped, since that maximum is one less than the draws
    // in the period: draws 1 to 10 give 9.
    const RisultatoRicercaAvanzata r = CercaAvanzata(c.Estrazioni.Tutti(), p, [this](std::int32_t v) {
        if (v <= ProgressBar1.Max()) ProgressBar1.SetValue(v);
    });
    ElencaRigheAvanzate(ListView1, RigheElenco, r);
    Pannello.Analizzate(std::to_string(r.Tratti));
    lblOccorrenze.SetCaption("(" + std::to_string(r.Occorrenze) + " occorrenze)");
    for (int j = 1; j <= 5; ++j) Pannello.Valore(j, 0, std::to_string(r.Uscite[static_cast<std::size_t>(j)]));
    // These are the window's general wheel boxes, 0 to 11, read for the heading; the wheels
    // searched are those in p.Criteri.
    std::array<bool, 12> ruote{};
    for (std::size_t w = 0; w <= 11; ++w) ruote[w] = chkRuota[static_cast<int>(w)].Value() == ui::vbChecked;
    Pannello.Corsa.Tieni(TestataRicerca(*this, p.Periodo, ruote, CelleScelte(lblTabella, 90)));
    const bool elencato = ListView1.Count() >= 2;
    if (elencato) stampabile_ = true;
    // Its rows carry the wheel and draw tags the probabilistic table reads.
    cmdTabellaProbabilistica.SetVisible(true);
    // After a search with fewer than two rows the button is shown but stays disabled.
    cmdTabellaProbabilistica.SetEnabled(elencato);
}

} // namespace stats

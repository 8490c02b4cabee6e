/*
 * Runs a search for triples of numbers from the window's inputs and lists, sorts and prints the
 * rows found. The constructor wires the controls, and the two combo handlers shape the columns and
 * empty the list when the question changes. cmdCalcola_Click turns the controls into parameters,
 * runs CercaTerzine through common::Esegui, then hands the rows to elenco_ and their headings to
 * corsa_. Printing reads those two members, not the input controls, so a printout describes the
 * run listed. A close pressed during a run passes from RifiutaChiusura to QueryUnload through
 * chiusuraRifiutata_.
 */
#include "stats/searches/frmTerzineAmbo.h"

#include "common/CMouse.h"
#include "common/Context.h"
#include "common/Esecuzione.h"
#include "common/RapportoTesto.h"
#include "common/StampaProtetta.h"
#include "common/modSettaggi.h"
#include "stats/searches/PannelloRicerca.h"
#include "stats/searches/StampaTerzine.h"
#include "stats/shared/ControlliComuni.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <algorithm>
#include <functional>
#include <new>
#include <string_view>
#include <utility>

namespace stats {

frmTerzineAmbo::frmTerzineAmbo() : ui::Form(FormName) {
    SetCaption("Ricerca storica terzine per ambo");
    SetClientSize(11280, 7800);
    cboAnalisi.Style = 2;
    for (const char* t : {"Ritardo relativo", "Ritardo totale", "Terzina meno freq.", "Terzina più freq."})
        cboAnalisi.AddItem(t);
    cboContemporanee.Style = 2;
    for (const char* t : {"1 Ruota", "2 Ruote", "3 Ruote"}) cboContemporanee.AddItem(t);
    // The heading is compared as a string_view because comparing the bare pointers would test
    // addresses, not text.
    for (const char* t : {"Terzina", "Ritardo max storico", "Ruote", "Dal", "Al", "Max attuale e terzina"})
        ListView.AddColumn(t, std::string_view(t) == "Max attuale e terzina" ? 1700 : 1350);
    lblElabRuote.SetFontBold(true);

    FormLoad = [this] { Form_Load(); };
    QueryUnload = [this](int& cancel, int) {
        // A running search is stopped from the stop window, never by closing this one:
        // a close asked for while it ran is refused when the search hands it on.
        if (!RicercaInCorso() && !chiusuraRifiutata_) return;
        // The flag serves for one refusal: cleared here, it lets the next close through once no
        // search is running.
        chiusuraRifiutata_ = false;
        cancel = 1;
    };
    FormUnload = [this](int&) { common::SalvaPosizioneForm(*this); };
    cboAnalisi.Click = [this] { cboAnalisi_Click(); };
    cboContemporanee.Click = [this] { cboContemporanee_Click(); };
    for (int i = 0; i <= 11; ++i)
        chkRuota[i].Click = [this, i] {
            common::ctx().FormCorrente = this;
            common::CambiaRuotaConNazionale(*this, i);
        };
    txtSommaMinima.KeyPress = [](int& tasto) {
        tasto = common::FiltraTastoNumerico(tasto, false, false);
    };
    cmdCalcola.Click = [this] { cmdCalcola_Click(); };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    cmdHelp.Click = [] { common::ctx().Guida.HelpContext(4020); };
    // Columns count from 1 and sort keys from 0, so a click on column 3 sorts by key 2. The order
    // flips at each click, even when another column is chosen, and must be set before Ordina,
    // which is given nothing but the list.
    ListView.ColumnClick = [this](int colonna) {
        ListView.SetSortKey(colonna - 1);
        ListView.SetSorted(true);
        ListView.SetSortOrder(ListView.SortOrder() == 1 ? 0 : 1);
        MostraOrdinato([this] { ElencoTerzine::Ordina(ListView); });
    };
}

void frmTerzineAmbo::Form_Load() {
    cboContemporanee.SetListIndex(0);
    cboAnalisi.SetListIndex(0);
    cboAnalisi_Click();
    auto& c = common::ctx();
    c.FormCorrente = this;
    common::PosizionaForm(*this, c.PosizioneCentrata);
    common::ImpostaColoriForm(*this);
    common::CaricaRuoteConNazionale();
}

// Hiding the controls also unticks the box, because cmdCalcola_Click looks at the tick and not at
// the visibility: a tick left behind would apply a threshold the user can no longer see.
void frmTerzineAmbo::MostraSommaMinima(bool mostra) {
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&txtSommaMinima, &lblSommaMinima[0], &lblSommaMinima[1], &chkSommaMinima})
        c->SetVisible(mostra);
    if (!mostra) chkSommaMinima.SetValue(ui::vbUnchecked);
}

void frmTerzineAmbo::cboAnalisi_Click() {
    // The last column is as wide as its heading: the longer one of the total delay takes
    // part of the room its hidden "Dal" column leaves.
    struct Colonne {
        const char* titolo2;
        int larghezza2, larghezza4;
        const char* titolo6;
        int larghezza6, ordine;
    };
    // The rows are indexed by the position in cboAnalisi, so they must keep the order in which the
    // constructor adds its items. A width of 0 hides the column. In ordine 1 is descending and 0
    // ascending, so the minimum frequency starts from its lowest values and the other analyses
    // from their highest.
    static const Colonne colonne[] = {
        {"Ritardo max storico", 2500, 1350, "Max attuale e terzina", 1700, 1},
        {"Ritardo max storico e frequenza", 3850, 0, "Max attuale, frequenza e terzina", 2600, 1},
        {"Frequenza minima", 2500, 1350, "Max attuale e terzina", 1700, 0},
        {"Frequenza massima", 2500, 1350, "Max attuale e terzina", 1700, 1},
    };
    const int i = cboAnalisi.ListIndex();
    if (i >= 0 && i <= 3) {
        const Colonne& c = colonne[i];
        auto& h = ListView.ColumnHeaders();
        h[1].Text = c.titolo2;
        h[1].Width = c.larghezza2;
        h[3].Width = c.larghezza4;
        h[5].Text = c.titolo6;
        h[5].Width = c.larghezza6;
        ListView.Changed();
        ListView.SetSortOrder(c.ordine);
        // The threshold is offered for the total delay over two or three wheels;
        // cboContemporanee_Click applies the same condition from its side, and the two must stay
        // in step.
        MostraSommaMinima(i == 1 && cboContemporanee.ListIndex() > 0);
    }
    // Rows of the previous analysis would stand under the wrong headings, so the list is emptied.
    // cmdStampa_Click then finds a count of zero and has nothing to print, even if corsa_ still
    // holds a run.
    elenco_.Mostra(ListView, {});
}

void frmTerzineAmbo::cboContemporanee_Click() {
    const int i = cboContemporanee.ListIndex();
    if (i == 0) MostraSommaMinima(false);
    else if (i == 1 || i == 2) MostraSommaMinima(cboAnalisi.ListIndex() == 1);
    elenco_.Mostra(ListView, {});
}

// The runner calls this through o.Abilita. Wheels and dates are not among these controls, which is
// why cmdCalcola_Click copies them before the run starts.
void frmTerzineAmbo::AbilitaOpzioni(bool abilita) {
    for (ui::Control* c : std::initializer_list<ui::Control*>{&cboContemporanee, &cboAnalisi, &chkSommaMinima,
                                                              &txtSommaMinima, &cmdCalcola, &cmdStampa})
        c->SetEnabled(abilita);
}

void frmTerzineAmbo::cmdCalcola_Click() {
    auto& c = common::ctx();
    // One calculation at a time in the whole program.
    if (c.ElaborazioneInCorso() != 0 || common::Esecuzione::InCorso()) return;
    const int analisi = cboAnalisi.ListIndex();
    ParametriTerzineAmbo p;
    // With nothing selected ListIndex is -1, which the clamp turns into the first analysis. Below,
    // positions 0 to 2 become 1 to 3 wheels, so "2 Ruote" at position 1 gives 2.
    p.Analisi = static_cast<AnalisiTerzine>(std::clamp(analisi, 0, 3));
    p.Contemporanee = std::clamp(cboContemporanee.ListIndex(), 0, 2) + 1;
    // Box 0 stands for wheels 1 to 10 whatever their own boxes say; wheel 11 joins them only when
    // its own box is ticked too.
    if (chkRuota[0].Value() == ui::vbChecked) {
        for (std::size_t w = 1; w <= 10; ++w) p.Ruote[w] = true;
        p.Ruote[11] = chkRuota[11].Value() == ui::vbChecked;
    } else {
        for (int w = 1; w <= 11; ++w) p.Ruote[static_cast<std::size_t>(w)] = chkRuota[w].Value() == ui::vbChecked;
    }
    if (std::none_of(p.Ruote.begin(), p.Ruote.end(), [](bool b) { return b; })) {
        ui::MsgBox("E' necessario selezionare almeno una ruota !", ui::vbExclamation);
        return;
    }
    common::Periodo periodo;
    // A refused period ends the click here, with the rows already listed still in place.
    if (!LeggiPeriodoRicerca(DTPickerDa, DTPickerA, txtDataInizio, txtDataFine, periodo)) return;
    p.Periodo = periodo;
    if (p.Analisi == AnalisiTerzine::RitardoTotale) {
        if (chkSommaMinima.Value() == ui::vbChecked) {
            const double valore = vb::Val(txtSommaMinima.Text());
            // The cap comes before CLng because a larger value could overflow a 32-bit integer:
            // 3000000000 becomes 2000000000, while 2000 passes unchanged. An empty box reads as 0
            // and is refused just below.
            p.SogliaMinima = valore > 2e9 ? 2000000000 : vb::CLng(valore);
            if (p.SogliaMinima <= 0) {
                ui::MsgBox("Inserire il valore minimo da ricercare!", ui::vbExclamation, "Errore");
                ui::Fuoco(txtSommaMinima);
                return;
            }
            // With a threshold the rows start sorted by the "Ruote" column, ascending; without
            // one, by the second column, descending.
            ListView.SetSortKey(2);
            ListView.SetSortOrder(0);
        } else {
            ListView.SetSortKey(1);
            ListView.SetSortOrder(1);
        }
    } else {
        ListView.SetSortKey(1);
    }
    p.Filtro = common::FiltroCorrente();

    // The maximum is kept at least one above the minimum, so a period of a single draw still gives
    // the bar a range: from 500 to 500 it runs from 500 to 501.
    ProgressBar1.SetMax(std::max(p.Periodo.Fine, p.Periodo.Inizio + 1));
    ProgressBar1.SetMin(p.Periodo.Inizio);
    elenco_.Mostra(ListView, {});
    // Busy before the stop window shows: its showing may already let the user act.
    common::OpzioniEsecuzione o;
    o.Stop = common::FinestraStop::Annulla;
    o.Descrizione = "Ricerca terzine...";
    // Only the stop button stops a search; the close box pressed meanwhile is refused.
    o.ChiusuraFerma = false;
    o.Barra = &ProgressBar1;
    o.Abilita = [this](bool abilita) { AbilitaOpzioni(abilita); };
    o.Risultato = &corsa_;
    // The headings are taken before the run starts, since the date pickers stay enabled and could
    // show another period by its end.
    DatiStampaTerzine corsa;
    corsa.Analisi = std::clamp(cboAnalisi.ListIndex(), 0, 3);
    corsa.Contemporanee = cboContemporanee.Text();
    corsa.TestoAnalisi = cboAnalisi.Text();
    corsa.Dal = vb::FormatData(DTPickerDa.Value());
    corsa.Al = vb::FormatData(DTPickerA.Value());
    auto esito = common::Esegui(*this, o, [&](common::Esecuzione& e) {
        return CercaTerzine(
            c.Estrazioni.Tutti(), p,
            [&](std::int32_t n) {
                // Returning true tells the search to stop. Values outside the bar's range are not
                // passed on as progress, but the search continues.
                if (e.Stop()) return true;
                if (n >= ProgressBar1.Min() && n <= ProgressBar1.Max()) e.Progresso(n);
                return false;
            },
            [&](const std::vector<int>& ruote) { lblElabRuote.SetCaption(TestoGruppo(ruote)); });
    });
    // This comes before the test of the outcome, so that a close pressed during the run is refused
    // even when there is nothing to show.
    RifiutaChiusura();
    if (!esito.Mostrabile()) return;
    // The headings are kept only for a run that can be shown, together with the rows handed to
    // elenco_ below.
    corsa_.Tieni(std::move(corsa));
    ProgressBar1.SetValue(esito.Righe.Interrotta ? ProgressBar1.Min() : ProgressBar1.Max());
    // The names are gathered before the rows are moved into elenco_, after which esito.Righe can
    // no longer be relied on.
    std::string vuoti; // the groups without a counted draw, as the list names them
    for (const GruppoTerzine& g : esito.Righe.Gruppi)
        if (g.Conteggiate == 0 && p.Analisi != AnalisiTerzine::RitardoTotale)
            vuoti += (vuoti.empty() ? "" : ", ") + TestoGruppo(g.Ruote);
    MostraOrdinato([&] { elenco_.Mostra(ListView, std::move(esito.Righe)); });
    // Without a counted draw every triple of a group would tie: the period is refused for that
    // group instead, named, as the other groups' rows may stand above.
    if (!vuoti.empty()) ui::MsgBox("Nessuna estrazione valida nel periodo indicato per " + vuoti + " !", ui::vbExclamation);
}

// Both the display after a run and the sort on a header click pass through here. Only bad_alloc is
// caught; another exception goes on to the caller.
void frmTerzineAmbo::MostraOrdinato(const std::function<void()>& mostra) {
    try {
        mostra();
    } catch (const std::bad_alloc&) {
        common::AvvisaMemoriaInsufficiente(Caption());
    }
}

// Clearing the request keeps a close meant for this run from counting against the next one; the
// flag carries the refusal to QueryUnload.
void frmTerzineAmbo::RifiutaChiusura() {
    if (!StopRequested()) return;
    ClearStopRequest();
    chiusuraRifiutata_ = true;
}

void frmTerzineAmbo::cmdStampa_Click() {
    if (RicercaInCorso() || common::RifiutaStampaVuota(ListView.Count() == 0 || corsa_.Vuoto())) return;
    // A copy is completed for printing, so the row count and the row reader never enter the
    // headings kept in corsa_.
    DatiStampaTerzine d = *corsa_;
    const int analisi = d.Analisi;
    d.Quante = static_cast<std::size_t>(ListView.Count());
    d.Riga = [this](std::size_t i) {
        // Rows are fetched by their place in the list, so the printout follows the order on
        // screen. The index counts from 0 and the list from 1.
        const RigaTerzine r = elenco_.RigaMostrata(ListView, static_cast<int>(i) + 1);
        std::array<std::string, 6> colonne;
        for (std::size_t c = 0; c < colonne.size(); ++c) colonne[c] = r.Colonna(static_cast<int>(c));
        return colonne;
    };
    // The least frequent triples can fill thousands of pages: a long printout is confirmed first.
    const int pagine = static_cast<int>(d.Quante) / LayoutStampaTerzine(analisi).RighePagina + 1;
    // If a page held 50 rows, 35000 rows would give 35000 / 50 + 1 = 701 pages and ask, while
    // 34999 would give 700 and print directly. "No" is the default button, so a stray Enter does
    // not start the job.
    if (pagine > 700 && ui::MsgBox("Sono previste " + std::to_string(pagine) + " pagine. Confermi?",
                                   ui::vbYesNo + ui::vbExclamation + ui::vbDefaultButton2, "Conferma") != ui::vbYes)
        return;
    common::StampaConDialogo([&](ui::Printer& pr, int copie) {
        ListView.ColumnHeaders()[1].Text = TitoloColonnaStampa(analisi);
        ListView.Changed();
        d.DataOra = common::DataOraTitolo();
        StampaTerzine(pr, d, copie);
    });
}

bool frmTerzineAmbo::RicercaInCorso() const { return common::Esecuzione::InCorso(*this); }

} // namespace stats

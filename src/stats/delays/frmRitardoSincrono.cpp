/*
 * Runs the three calculations of one window and turns each result into a coloured list and a
 * printable page. The three calculation handlers share one path: drop the click if a run is going,
 * read the inputs, calculate through common::Esegui, and only after a completed run store the
 * result in Pagine, fill the list and note the draws covered in InizioStampa and FineStampa.
 * Printing takes its rows from Pagine and its period from those notes, so the two must be written
 * together. The sort boxes are read when a calculation is started; changing one does not reorder
 * rows already listed.
 */
#include "stats/delays/frmRitardoSincrono.h"

#include "bets/wagers/GiocaNumeri.h"
#include "common/ArchivioLotto.h"
#include "common/CMouse.h"
#include "common/Context.h"
#include "common/Esecuzione.h"
#include "common/RapportoTesto.h"
#include "common/StampaProtetta.h"
#include "common/frmDati.h"
#include "common/modSettaggi.h"
#include "stats/delays/RitardoSincrono.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Palette.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <utility>

namespace stats {

namespace {

using ui::BluScuro, ui::RossoScuro, ui::VerdeScuro;
// Pages 0 and 2 work on a window of fixed length and show this when the end draw has too few draws
// behind it; page 1 takes its start and end as given.
const char* const MessaggioPocheEstrazioni = "Numero di estrazioni troppo basso per eseguire l'elaborazione!";
const char* const Descrizioni[] = {"Situazione attuale (Rls 1<--->5)", "Rls1 Globale", "Rls1 Multiruota"};

std::string Rapporto(double v) { return TestoRapportoSincrono(v); }

// A box's whole number; text beyond the archive's reach stays within a draw index's range.
// One cell in its colour and bold; column 0 is the item's own text, which alone takes
// the item's colour.
void Colora(ui::ListItem& voce, int colonna, ui::Color colore) {
    voce.SetCellColor(colonna, colore);
    voce.SetCellBold(colonna, true);
}
void InRosso(ui::ListItem& voce, int colonna) { Colora(voce, colonna, RossoScuro); }

} // namespace

// Every calculation stops on Esc or the close box, with the window's bar; a stopped one
// leaves its page as it was.
common::OpzioniEsecuzione frmRitardoSincrono::OpzioniCalcolo() {
    common::OpzioniEsecuzione o;
    o.Esc = true;
    o.Barra = &ProgressBar1;
    return o;
}

// Builds what needs no shared context: texts, columns and handlers. Position, colours and stored
// settings wait for Form_Load, and the context is touched here only inside handlers that run
// later.
frmRitardoSincrono::frmRitardoSincrono() : ui::Form(FormName) {
    SetCaption("Ritardi sincroni di livello");
    SetClientSize(11460, 7860);
    // Box 0 has the same rectangle as box 1, so it would cover the first wheel if it were shown.
    // Wheels count from 1, which is why the click handlers below start there too.
    chkRuota[0].SetVisible(false);
    FrameSincroni[3].SetVisible(false);
    txtDataInizio.SetToolTipText("Data inizio ricerca");
    txtDataFine.SetToolTipText("Data fine ricerca");
    txtLivello.MaxLength = 2;
    txtLivello.Alignment = ui::vbCenter;
    txtLivello.SetToolTipText("RLS1 Globale");

    // The outer index is that of the sort box, not of the page: entry 1 serves page 2 and entry 2
    // serves page 1. The calculation handlers compare these texts literally, so a wording changed
    // here must change there as well, or the choice falls through to the last alternative of the
    // comparison.
    static const std::vector<std::vector<const char*>> voci{
        {"Ordina per ritardo sincrono", "Ordina per ritardo cronologico", "Ordina per rapporto sincrono/cronologico"},
        {"Ordina per numero", "Ordina per rapporto totale"},
        {"Ordina per RLS1 attuale", "Ordina per RLS1 storico", "Ordina per numero"}};
    for (int i = 0; i <= 2; ++i) {
        cboOrdinamento[i].Style = 2;
        for (const char* v : voci[static_cast<std::size_t>(i)]) cboOrdinamento[i].AddItem(v);
        cboOrdinamento[i].SetToolTipText("Tipo di ordinamento");
        ListView[i].SetFont(ui::Font{"Arial", 8});
    }
    // The columns of page 0 are addressed by number when rows are filled: 0 the chronological
    // delay, 1 to 5 the numbers, 6 the synchronous delay, 7 the ratio, 8 the level, 9 the note. A
    // column inserted here shifts every later SetSubItem and Colora call.
    ListView[0].AddColumn("Rit cronol.", 1100);
    for (const char* t : {"n1", "n2", "n3", "n4", "n5"}) ListView[0].AddColumn(t, 600, ui::vbCenter);
    for (const char* t : {"Rit sincrono", "Rapporto", "Liv."}) ListView[0].AddColumn(t, 1300, ui::vbCenter);
    // Wide enough for the widest note, "Migliore cinquina".
    ListView[0].AddColumn("Note", 1700, ui::vbCenter);
    for (const char* t : {"Numero", "RLS1 Globale attuale", "RLS1 Globale storico", "Note"}) ListView[1].AddColumn(t, 2400);
    ListView[2].AddColumn("Numero", 900);
    // Column w belongs to wheel w, from 1 for Ba to 10 for Ve, so a wheel index can be used
    // directly as a column number; the total ratio follows in column 11.
    for (const char* t : {"Ba", "Ca", "Fi", "Ge", "Mi", "Na", "Pa", "Ro", "To", "Ve"}) ListView[2].AddColumn(t, 600, ui::vbCenter);
    ListView[2].AddColumn("Rapporto totale", 1800);

    FormLoad = [this] { Form_Load(); };
    FormUnload = [this](int&) { Form_Unload(); };
    // The handlers keep i by value, because they run long after the loop variable has gone.
    for (int i = 0; i <= 2; ++i) {
        cmdComandi[i].Click = [this, i] { cmdComandi_Click(i); };
        cmdStampa[i].Click = [this, i] { cmdStampa_Click(i); };
        cmdGioca[i].Click = [] { bets::MostraGiocate(); };
    }
    for (int i = 1; i <= 11; ++i) chkRuota[i].Click = [this, i] { chkRuota_Click(i); };
    cmdRileva.Click = [this] { cmdRileva_Click(); };
    cmdRilevaLivelli.Click = [this] { cmdRilevaLivelli_Click(); };
    cmdRilevaMultiruota.Click = [this] { cmdRilevaMultiruota_Click(); };
    cmdHelp.Click = [] { common::ctx().Guida.HelpContext(6110); };
    // Another level makes the listed rows out of date, so the list and the rows meant for the
    // printout are emptied together. TestataStampa relies on this when it reads the level from the
    // box.
    txtLivello.Change = [this] {
        ListView[1].Clear();
        Pagine.Globale.Elenco.clear();
    };
    txtLivello.GotFocus = [this] {
        txtLivello.SelStart = 0;
        txtLivello.SelLength = 2;
    };
    txtLivello.KeyPress = [](int& tasto) { tasto = common::FiltraTastoNumerico(tasto); };
}

void frmRitardoSincrono::Form_Load() {
    auto& c = common::ctx();
    c.FormCorrente = this;
    common::PosizionaForm(*this, c.PosizioneCentrata);
    common::ImpostaColoriForm(*this);
    common::CaricaSettaggiRicerca(true);
    // Page 0 starts sorted by synchronous delay, page 2 (box 1) by total ratio and page 1 (box 2)
    // by current RLS1.
    cboOrdinamento[0].SetListIndex(0);
    cboOrdinamento[1].SetListIndex(1);
    cboOrdinamento[2].SetListIndex(0);
    for (int i = 0; i <= 2; ++i) {
        // Each print button stays off until its own page has completed a calculation.
        cmdStampa[i].SetEnabled(false);
        cmdStampa[i].SetToolTipText("Stampa il risultato dell'elaborazione");
        cmdGioca[i].SetToolTipText("Inserisci la giocata in archivio oppure stampa la bolletta");
    }
    for (ui::CommandButton* b : {&cmdRileva, &cmdRilevaLivelli, &cmdRilevaMultiruota})
        b->SetToolTipText("Inizia l'elaborazione");
    cmdComandi_Click(0);
}

void frmRitardoSincrono::Form_Unload() { common::SalvaPosizioneForm(*this); }

void frmRitardoSincrono::cmdComandi_Click(int Index) {
    // The lists stand on the window over their pages, so they follow them.
    for (int i = 0; i <= 2; ++i) {
        FrameSincroni[i].SetVisible(i == Index);
        ListView[i].SetVisible(i == Index);
    }
    lblDescrizione.SetCaption(Descrizioni[Index]);
    if (Index == 1) ui::Fuoco(txtLivello);
}

void frmRitardoSincrono::chkRuota_Click(int Index) {
    // Clicks that arrive while the CaricamentoImpostazioni flag is up must not go through the
    // single-wheel logic.
    if (common::ctx().CaricamentoImpostazioni) return;
    common::CambiaModificaCancellaRuotaSingola(*this, Index);
}

int frmRitardoSincrono::RuotaScelta() {
    if (const int ruota = common::RuotaSpuntata(*this)) return ruota;
    ui::MsgBox("E' necessario selezionare una ruota!", ui::vbCritical, "Errore");
    return 0;
}

void frmRitardoSincrono::cmdRileva_Click() {
    // A click that arrives during a run is dropped before any control or result is touched.
    if (common::Esecuzione::InCorso()) return;
    common::CMouse mouse;
    mouse.SetPointer(11);
    auto& c = common::ctx();
    // The start date is checked, though the situation is taken back from the end draw.
    common::Periodo periodo;
    if (!common::LeggiPeriodo(&DTPickerDa, DTPickerA, periodo)) return;
    const std::int32_t fine = periodo.Fine;
    const int ruota = RuotaScelta();
    if (ruota == 0) return;
    // The situation needs 250 draws up to the end draw.
    if (fine < EstrazioniSituazione) {
        ui::MsgBox(MessaggioPocheEstrazioni, ui::vbExclamation, "Errore");
        return;
    }
    ProgressBar1.SetMax(EstrazioniSituazione);
    ProgressBar1.SetValue(0);
    const std::string ordine = cboOrdinamento[0].Text();
    // The ratio order has no comparison of its own: it is what remains when neither of the other
    // two texts matches.
    const OrdineSituazione o = ordine == "Ordina per ritardo cronologico" ? OrdineSituazione::Cronologico
                               : ordine == "Ordina per ritardo sincrono"  ? OrdineSituazione::Sincrono
                                                                          : OrdineSituazione::Rapporto;
    auto esito = common::Esegui(*this, OpzioniCalcolo(), [&](common::Esecuzione& e) {
        return SituazioneAttuale(c.Estrazioni.Tutti(), ruota, fine, [&e] { return e.Stop(); });
    });
    // The list, Pagine and the print notes are all written below this line, so a run that did not
    // start or was stopped leaves the earlier result whole and printable.
    if (!esito.Avviata || esito.Fermata) return;
    auto& lista = ListView[0];
    lista.Clear();
    // The groups are stored before the list is built, because each entry of Elenco refers to its
    // group by index into Gruppi. Reordering Gruppi afterwards would make the rows show other
    // groups.
    Pagine.Situazione.Gruppi = std::move(esito.Righe);
    Pagine.Situazione.Elenco = ElencoSituazione(Pagine.Situazione.Gruppi, o);
    const auto& gruppi = Pagine.Situazione.Gruppi;
    for (const VoceSituazione& v : Pagine.Situazione.Elenco) {
        const GruppoSincrono& g = gruppi[v.Gruppo];
        auto& voce = lista.Add(vb::ADestra(g.RitardoCronologico, 6));
        Colora(voce, 0, RossoScuro);
        for (std::size_t p = 0; p < 5; ++p) {
            // A 0 marks an unused place, as in a group of fewer than five numbers; its column
            // stays blank. Place p goes to column p + 1, since column 0 holds the chronological
            // delay.
            if (!g.Numeri[p]) continue;
            const int colonna = static_cast<int>(p) + 1;
            voce.SetSubItem(colonna, std::to_string(g.Numeri[p]));
            Colora(voce, colonna, BluScuro);
        }
        voce.SetSubItem(6, std::to_string(g.RitardoSincrono));
        Colora(voce, 6, RossoScuro);
        voce.SetSubItem(7, g.HaRapporto() ? Rapporto(g.Rapporto()) : "---");
        Colora(voce, 7, VerdeScuro);
        voce.SetSubItem(8, std::to_string(g.Livello));
        voce.SetSubItem(9, v.Migliore ? EtichettaMigliore(g.Livello) : "");
    }
    ProgressBar1.SetValue(EstrazioniSituazione);
    RuotaStampa[0] = ruota;
    // Both ends count, hence the minus one: with 250 draws and an end at draw 1000 the first draw
    // is 1000 - 249 = 751. An end at 250, the lowest accepted, gives draw 1.
    InizioStampa[0] = fine - (EstrazioniSituazione - 1);
    FineStampa[0] = fine;
    cmdStampa[0].SetEnabled(true);
}

void frmRitardoSincrono::cmdRilevaLivelli_Click() {
    if (common::Esecuzione::InCorso()) return;
    common::CMouse mouse;
    mouse.SetPointer(11);
    auto& c = common::ctx();
    // This page gets its start and end as draw indexes from frmDati, while page 0 reads the date
    // pickers through LeggiPeriodo.
    auto& dati = ui::form<common::frmDati>();
    const std::int32_t inizio = dati.Indice(true);
    const std::int32_t fine = dati.Indice(false);
    auto& lista = ListView[1];
    const int ruota = RuotaScelta();
    const int livello = vb::ValTroncato(txtLivello.Text(), 1e9);
    // Without a wheel or a level of at least 1 the old rows are removed from both the list and
    // Pagine. RuotaScelta has already shown its own message, so only the missing level is reported
    // here.
    if (ruota == 0 || livello < 1) {
        lista.Clear();
        Pagine.Globale.Elenco.clear();
        ProgressBar1.SetMax(90);
        if (ruota == 0) return;
        ui::MsgBox("Inserire il livello da ricercare", ui::vbOKOnly);
        ui::Fuoco(txtLivello);
        return;
    }
    ProgressBar1.SetMax(90);
    // Sort box 2 is the one standing on page 1.
    const std::string ordine = cboOrdinamento[2].Text();
    const OrdineRls1 o = ordine == "Ordina per RLS1 attuale"   ? OrdineRls1::Attuale
                         : ordine == "Ordina per RLS1 storico" ? OrdineRls1::Storico
                                                               : OrdineRls1::Numero;
    auto esito = common::Esegui(*this, OpzioniCalcolo(), [&](common::Esecuzione& e) {
        return Rls1Globale(
            c.Estrazioni.Tutti(), ruota, inizio, fine, livello, [&e](double v) { e.Progresso(v); },
            [&e] { return e.Stop(); });
    });
    if (!esito.Avviata || esito.Fermata) return;
    lista.Clear();
    // The two headings carry the level, so they change only together with the rows counted for it.
    lista.ColumnHeaders()[1].Text = IntestazioneRls1Attuale(livello);
    lista.ColumnHeaders()[2].Text = IntestazioneRls1Storico(livello);
    Pagine.Globale.Livello = livello;
    Pagine.Globale.Risultato = std::move(esito.Righe);
    // Elenco holds the Lotto numbers themselves in display order, and each one is also the index
    // of its entry in Risultato.Numeri.
    Pagine.Globale.Elenco = ElencoRls1Globale(Pagine.Globale.Risultato, o);
    const auto& r = Pagine.Globale.Risultato;
    for (int x : Pagine.Globale.Elenco) {
        const Rls1Numero& n = r.Numeri[static_cast<std::size_t>(x)];
        auto& voce = lista.Add("   " + std::to_string(x));
        Colora(voce, 0, BluScuro);
        voce.SetSubItem(1, n.Attuale > 0 ? Rapporto(n.Attuale) : "---");
        voce.SetSubItem(2, n.Storico > 0 ? Rapporto(n.Storico) : "---");
        if (const std::string nota = NotaRls1Globale(r, x); !nota.empty()) voce.SetSubItem(3, nota);
        // The two marks are independent: a number may have its current value, its historical value
        // or both in red, and either mark also reddens the note.
        if (n.MaxInCorso()) {
            InRosso(voce, 1);
            InRosso(voce, 3);
        }
        if (x == r.MaxStorico) {
            InRosso(voce, 2);
            InRosso(voce, 3);
        }
    }
    ProgressBar1.SetValue(90);
    RuotaStampa[1] = ruota;
    InizioStampa[1] = inizio;
    FineStampa[1] = fine;
    cmdStampa[1].SetEnabled(true);
}

void frmRitardoSincrono::cmdRilevaMultiruota_Click() {
    if (common::Esecuzione::InCorso()) return;
    common::CMouse mouse;
    mouse.SetPointer(11);
    auto& c = common::ctx();
    const std::int32_t fine = ui::form<common::frmDati>().Indice(false);
    // The table looks 401 draws back from the end draw.
    if (fine < EstrazioniMultiruota) {
        ui::MsgBox(MessaggioPocheEstrazioni, ui::vbExclamation, "Errore");
        return;
    }
    ProgressBar1.SetMax(10);
    const OrdineMultiruota o = cboOrdinamento[1].Text() == "Ordina per rapporto totale" ? OrdineMultiruota::RapportoTotale
                                                                                         : OrdineMultiruota::Numero;
    auto esito = common::Esegui(*this, OpzioniCalcolo(), [&](common::Esecuzione& e) {
        return Rls1Multiruota(
            c.Estrazioni.Tutti(), fine, [&e](double v) { e.Progresso(v); }, [&e] { return e.Stop(); });
    });
    if (!esito.Avviata || esito.Fermata) return;
    auto& lista = ListView[2];
    lista.Clear();
    Pagine.Multiruota.Risultato = std::move(esito.Righe);
    Pagine.Multiruota.Elenco = ElencoRls1Multiruota(Pagine.Multiruota.Risultato, o);
    const auto& r = Pagine.Multiruota.Risultato;
    for (int x : Pagine.Multiruota.Elenco) {
        const auto ux = static_cast<std::size_t>(x);
        auto& voce = lista.Add("   " + std::to_string(x));
        Colora(voce, 0, BluScuro);
        // All ten wheels are tabulated, so this page asks for no wheel and leaves RuotaStampa
        // alone.
        for (int w = 1; w <= 10; ++w)
            if (r.Voci[static_cast<std::size_t>(w)][ux].Presente()) voce.SetSubItem(w, "X");
        // 0 means that no wheel stands out for this number; any other value is both the wheel and
        // its column.
        if (r.RuotaMigliore[ux]) InRosso(voce, r.RuotaMigliore[ux]);
        voce.SetSubItem(11, Rapporto(r.Totale[ux]));
        InRosso(voce, 11);
    }
    ProgressBar1.SetValue(10);
    // When fine equals EstrazioniMultiruota, the lowest value the test above lets through, the
    // first draw is 1.
    InizioStampa[2] = fine - (EstrazioniMultiruota - 1);
    FineStampa[2] = fine;
    cmdStampa[2].SetEnabled(true);
}

std::array<std::string, 3> frmRitardoSincrono::TestataStampa(int indice) const {
    const auto& c = common::ctx();
    const auto i = static_cast<std::size_t>(indice);
    // The heading names the draws the page's calculation covered.
    std::string periodo = "Dal " + common::DataEstrazione(InizioStampa[i]) + " al " + common::DataEstrazione(FineStampa[i]);
    // Page 2 covers every wheel, so its period line names none.
    if (indice != 2) periodo += " sulla ruota di " + c.NomiRuote[static_cast<std::size_t>(RuotaStampa[i])];
    static const char* const terza[] = {" Situazione attuale", " Rls1 Globale ", " RLS1 Multiruota"};
    std::string ultima = terza[i];
    // The box still holds the level of the listed rows: typing another one empties the list, and
    // an empty list is not printed.
    if (indice == 1) ultima += txtLivello.Text();
    return {"Ritardi sincroni di livello - " + common::DataOraTitolo(), periodo, ultima};
}

void frmRitardoSincrono::cmdStampa_Click(int Index) {
    // Both tests are needed: the button is off before the first result, but it stays on when a new
    // level later empties the list of page 1.
    if (!cmdStampa[Index].Enabled() || common::RifiutaStampaVuota(ListView[Index].Count() == 0)) return;
    common::StampaConDialogo([&](ui::Printer& p, int copie) {
        StampaRitardoSincrono(p, Index, Pagine, TestataStampa(Index), vb::ValTroncato(txtLivello.Text(), 1e9),
                              copie);
    });
}

} // namespace stats

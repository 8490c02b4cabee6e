/*
 * Runs the figure search window: handlers keep the chosen figures, the wheel boxes and the
 * positions in step, and a click on the calculate button starts the search. cmdCalcola_Click locks
 * the buttons, lets Calcola turn the controls into a ParametriRicercaNumeri, then unlocks them
 * according to the outcome. Calcola goes one of two ways: wheel by wheel into the shared report,
 * or all wheels together into ListView1, RigheElenco and Pannello. The printouts read the window
 * when asked, through DatiStampa, so they depend on what the last run left there.
 */
#include "stats/figures/frmRicercaFigure.h"

#include "common/CMouse.h"
#include "common/Context.h"
#include "common/VerificaStop.h"
#include "common/frmDati.h"
#include "common/modSettaggi.h"
#include "stats/figures/UsciteRicerca.h"
#include "stats/searches/PannelloRicerca.h"
#include "stats/searches/StampaRuoteDistinte.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <algorithm>

namespace stats {

frmRicercaFigure::frmRicercaFigure() : ui::Form(FormName) {
    SetCaption("Quintara - Ricerca figure");
    SetClientSize(11640, 7560);
    // Cell k stands for figure k + 1. Each handler captures k by value, because the loop variable
    // is gone by the time a click arrives.
    for (int k = 0; k <= 16; ++k) {
        lblTabella[k].SetFontBold(true);
        lblTabella[k].SetToolTipText("Fare click per selezionare/deselezionare un numero");
        if (k >= 9) lblTabella[k].SetVisible(false);
        lblTabella[k].Click = [this, k] { lblTabella_Click(k); };
    }
    optTipoFigura[0].SetValue(true);
    for (int i = 0; i <= 1; ++i) optTipoFigura[i].Click = [this, i] { optTipoFigura_Click(i); };
    cboSorte.Style = 2;
    for (const char* t : {"Estratti", "Ambi", "Terni", "Quaterne", "Cinquine"}) cboSorte.AddItem(t);
    cboSorte.SetToolTipText("Sorte minima da rilevare");
    cboSceltaElaboraz.Style = 2;
    cboSceltaElaboraz.AddItem("Globale");
    cboSceltaElaboraz.AddItem("Ruote distinte");
    cboSceltaElaboraz.SetToolTipText("Elabora ogni singola ruota oppure tutte insieme");
    txtDataInizio.SetToolTipText("Data inizio ricerca");
    txtDataFine.SetToolTipText("Data fine ricerca");
    ColonneRisultati(ListView1);
    for (int p = 1; p <= 5; ++p) {
        chkPosizione[p].SetEnabled(false);
        // Recounted from zero at each click instead of moved by one, so the count cannot drift
        // from the boxes: with 1, 3 and 5 ticked it is 3, with none it is 0. The results are
        // cleared because they were found with other positions.
        chkPosizione[p].Click = [this] {
            NumeroPosizioni = 0;
            for (int q = 1; q <= 5; ++q)
                if (chkPosizione[q].Value() == ui::vbChecked) ++NumeroPosizioni;
            AzzeraRisultati();
        };
    }
    cmdStampa.SetEnabled(false);
    cmdPrintToFile.SetEnabled(false);

    FormLoad = [this] { Form_Load(); };
    Activate = [this] { Form_Activate(); };
    FormUnload = [this](int&) { common::SalvaPosizioneForm(*this); };
    // A nonzero cancel keeps the window open while its own search runs, since the run still works
    // on this window's controls.
    QueryUnload = [this](int& cancel, int) {
        if (common::Esecuzione::InCorso(*this)) cancel = 1;
    };
    cmdCancella.Click = [this] { cmdCancella_Click(); };
    for (int i = 0; i <= 11; ++i) chkRuota[i].Click = [this, i] { chkRuota_Click(i); };
    chkPosDet.Click = [this] { chkPosDet_Click(); };
    // Determined positions apply to single estratti, the entry at index 0, so another sorte
    // unticks them. chkPosDet_Click guards the same rule from the other side.
    cboSorte.Click = [this] {
        if (common::ctx().ElaborazioneInCorso() != 0) return;
        if (cboSorte.ListIndex() != 0) chkPosDet.SetValue(ui::vbUnchecked);
    };
    for (ui::TextBox* t : {&txtDataInizio, &txtDataFine})
        t->Click = [] { ui::MsgBox("Selezionare la data dal pannello impostazioni", ui::vbOKOnly); };
    ListView1.ColumnClick = [this](int colonna) { OrdinaRisultati(ListView1, colonna); };
    cmdCalcola.Click = [this] { cmdCalcola_Click(); };
    CollegaUscite({frameSceltaStampa, cmdStampaAnalitica, cmdStampaSintetica, cmdAnnulla, cmdStampa, cmdPrintToFile,
                   cboSceltaElaboraz, ProgressBar1, [this] { return DatiStampa(); }, [this] { return common::Esecuzione::InCorso(*this); },
                   Pannello.Corsa});
}

DatiRicercaNumeri frmRicercaFigure::DatiStampa() {
    DatiRicercaNumeri d = DatiMostrati(SchermoDi(*this));
    d.BianchiDopo = true;
    return d;
}

void frmRicercaFigure::Form_Load() {
    // Figures 10 to 17 stay hidden until the extended kind shows them.
    PreparaFinestraRicerca(*this, lblTabella, 9, cboSceltaElaboraz, ListView1);
    // Five positions means no restriction: the whole draw counts until chkPosDet is ticked.
    NumeroPosizioni = 5;
    cmdCancella_Click();
    cmdCancella.SetToolTipText("Azzera il contenuto della tabella");
    cboSorte.SetListIndex(0);
}

// The settings are read again at each activation, so that a period changed while another window
// was in front is picked up here.
void frmRicercaFigure::Form_Activate() {
    common::ctx().FormCorrente = this;
    common::CaricaSettaggiRicerca(false);
    AbilitaSceltaElaborazione(nullptr);
}

// Wheel by wheel can be chosen only while chkRuota[0] is ticked. With a text in colore the
// background comes from the ColoreListe setting; with null it is a fixed colour and the settings
// are not read. Either shows only while the box is enabled.
void frmRicercaFigure::AbilitaSceltaElaborazione(const char* colore) {
    const bool tutte = chkRuota[0].Value() == ui::vbChecked;
    cboSceltaElaboraz.SetEnabled(tutte);
    const ui::Color fondo =
        colore ? static_cast<ui::Color>(common::LeggiInteroIni("Settings", "ColoreListe", colore, true)) : 0xC0FFFF;
    cboSceltaElaboraz.SetBackColor(tutte ? fondo : 0x8000000F);
}

// Scans all 17 cells, hidden ones included. That works because optTipoFigura_Click frees the last
// eight when it hides them.
std::vector<int> frmRicercaFigure::FigureScelte() const { return CelleScelte(lblTabella, 17); }

int frmRicercaFigure::ContaSelezionati() {
    const int n = static_cast<int>(FigureScelte().size());
    // The calculate button stays on with no figure chosen: its click says what to choose.
    lblSelezionati.SetCaption(vb::Str(n));
    return n;
}

void frmRicercaFigure::AzzeraRisultati() { AzzeraPannelloRicerca(frameSceltaStampa, ListView1, Pannello); }

void frmRicercaFigure::Libera(int k) { SegnaCella(lblTabella[k], false); }

void frmRicercaFigure::lblTabella_Click(int k) {
    if (common::Esecuzione::InCorso(*this)) return;
    // A toggle: a free cell passes true and becomes selected, a selected one passes false and is
    // freed.
    SegnaCella(lblTabella[k], CellaLibera(lblTabella[k]));
    ContaSelezionati();
}

// Going back to the classic kind frees the extended cells as well as hiding them, or they would
// still be searched. With 3 and 12 selected, the switch leaves 3 and the caption shows 1, which is
// why the count comes last.
void frmRicercaFigure::optTipoFigura_Click(int i) {
    for (int k = 9; k <= 16; ++k) {
        lblTabella[k].SetVisible(i == 1);
        if (i == 0) Libera(k);
    }
    ContaSelezionati();
}

void frmRicercaFigure::cmdCancella_Click() {
    if (common::ctx().ElaborazioneInCorso() != 0) return;
    for (int k = 0; k <= 16; ++k) Libera(k);
    lblSelezionati.SetCaption("0");
    AzzeraRisultati();
    ContaSelezionati();
    cmdStampa.SetEnabled(false);
    cmdPrintToFile.SetEnabled(false);
}

void frmRicercaFigure::chkRuota_Click(int i) {
    common::ctx().FormCorrente = this;
    common::CambiaModificaCancellaRuota(*this, i);
    ListView1.Clear();
    // Done after the shared wheel call, so that it reads chkRuota[0] as that call leaves it.
    AbilitaSceltaElaborazione("11533048");
}

// Ticking is refused, and undone, unless the sorte is the estratti. Otherwise the five position
// boxes follow this one, and unticking puts NumeroPosizioni back to 5 whatever boxes are still
// ticked.
void frmRicercaFigure::chkPosDet_Click() {
    const bool spuntata = chkPosDet.Value() == ui::vbChecked;
    if (spuntata && cboSorte.ListIndex() != 0) {
        ui::MsgBox("La ricerca in posizione determinata è possibile solamente con i singoli estratti!", ui::vbCritical,
                   "Errore");
        chkPosDet.SetValue(ui::vbUnchecked);
        return;
    }
    for (int p = 1; p <= 5; ++p) chkPosizione[p].SetEnabled(spuntata);
    if (!spuntata) NumeroPosizioni = 5;
    AzzeraRisultati();
}

void frmRicercaFigure::cmdCalcola_Click() {
    // The print buttons wait for the run's end: they come back as they were, or on once a
    // search has shown something to print.
    bool stampa = cmdStampa.Enabled();
    EseguiRicercaBloccata(
        *this, common::Esecuzione::InCorso(*this), Pannello.Corsa,
        [this, &stampa](bool bloccato) {
            if (bloccato) {
                for (ui::Control* x : std::initializer_list<ui::Control*>{&cmdCalcola, &cboSorte, &cmdCancella,
                                                                         &cmdStampa, &cmdPrintToFile})
                    x->SetEnabled(false);
                return;
            }
            cmdCalcola.SetEnabled(true);
            cboSorte.SetEnabled(true);
            cmdCancella.SetEnabled(true);
            ContaSelezionati();
            if (stampa) {
                cmdStampa.SetEnabled(true);
                cmdPrintToFile.SetEnabled(true);
            }
        },
        [this, &stampa](common::Esecuzione& e) { stampa = Calcola(e) || stampa; });
}

// Reads and checks the controls one after another, and gives up with false at the first that does
// not serve. The old results are gone by then, even when nothing is searched.
bool frmRicercaFigure::Calcola(common::Esecuzione& e) {
    auto& c = common::ctx();
    AzzeraRisultati();
    ParametriRicercaNumeri p;
    p.Numeri = FigureScelte();
    if (p.Numeri.empty()) {
        ui::MsgBox("E' necessario selezionare almeno una figura !", ui::vbExclamation);
        return false;
    }
    c.FormCorrente = this;
    common::CaricaSettaggiRicerca(false);
    auto& dati = ui::form<common::frmDati>();
    // The period comes from the shared frmDati window, not from this window's date boxes, which
    // are used only for the report's description. Its bounds are also copied into the context.
    p.Periodo = common::PeriodoEstrazioni(dati.Indice(true), dati.Indice(false));
    c.IndiceInizioRicerca = p.Periodo.Inizio;
    c.IndiceFineRicerca = p.Periodo.Fine;
    NumeroPosizioni = 0;
    if (!LeggiPosizioni(chkPosDet, chkPosizione, p, NumeroPosizioni)) return false;
    // The list index is one less than the sorte: Estratti at 0 gives 1, Cinquine at 4 gives 5.
    // With nothing chosen the index is -1, which gives 0 and is refused below.
    const int sorte = cboSorte.ListIndex() + 1;
    if (sorte < 1 || sorte > 5) {
        ui::MsgBox("E' necessario selezionare la sorte minima da rilevare !", ui::vbExclamation);
        return false;
    }
    p.Sorte = sorte;
    AzzeraRisultati();
    p.Figure = optTipoFigura[0].Value() ? TipoFigura::Classica : TipoFigura::Estesa;
    p.Filtro = common::FiltroCorrente();
    if (!LeggiRuote(chkRuota, p.Ruote)) return false;
    e.Aggiorna(); // the cleared results show before the search
    // Both tests are needed: the box can still read "Ruote distinte" after chkRuota[0] is
    // unticked, since that disables it without changing its text.
    const bool distinte = cboSceltaElaboraz.Text() == "Ruote distinte" && chkRuota[0].Value() == ui::vbChecked;
    if (distinte) {
        RuotaAnalisi = 1;
        RuotePerRuota rr;
        rr.Descrizione = vb::Trim(cboSorte.Text()) + " dal " + txtDataInizio.Text() + " al " + txtDataFine.Text();
        rr.NumeriCercati = TestoNumeriCercati(p.Numeri, "Figure : ");
        rr.Titolo = "Quintara - Ricerca figure ruota per ruota";
        rr.BarraOgniEstrazione = true;
        // The parameters are moved away here, so nothing after this may use p; the description
        // above had to be built first.
        return CercaRuotePerRuota(*this, ProgressBar1, std::move(p), rr, e);
    }
    RuotaAnalisi = 0;
    // A stopped search leaves the cleared results and nothing new to print.
    const std::optional<RisultatoRicercaNumeri> r = CercaInsieme(ProgressBar1, p, e);
    if (!r) return false;
    const TipoFigura tipo = p.Figure;
    // The list shows a number by its figure, of the kind searched; a value outside 1 to 90 becomes
    // 0 and never reaches ClasseNumero.
    ElencaRighe(ListView1, RigheElenco, *r, [tipo](int n) { return n >= 1 && n <= 90 ? ClasseNumero(n, tipo) : 0; });
    Pannello.Mostra(*r, p, NumeroPosizioni, 0);
    // A single row does not count as something to print.
    return ListView1.Count() > 1;
}

} // namespace stats

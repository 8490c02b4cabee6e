/*
 * Holds the behaviour shared by the lotto number search windows. The base class wires the
 * controls, guards against clicks during a run and ties the result list, the statistics panel and
 * the print choice to one stored run, Pannello.Corsa. The derived class adds the buttons that mark
 * whole formations on the 90-number grid and turns the controls into search parameters. Calcola,
 * which does the search itself, is handed as a callback to EseguiRicercaBloccata together with the
 * input lock.
 */
#include "stats/searches/FinestraRicercaLotto.h"

#include "common/Context.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "stats/shared/ControlliComuni.h"
#include "ui/Constants.h"
#include "vb/vb.h"

namespace stats {

FinestraRicercaLotto::FinestraRicercaLotto(const char* nome, const AspettoRicercaLotto& aspetto)
    : ui::Form(nome), Aspetto(aspetto) {
    SetCaption(Aspetto.Titolo);
    SetClientSize(Aspetto.Larghezza, 9750);
    // The position boxes start disabled. Each click recounts NumeroPosizioni first, because
    // LeggiPosizioni is later given that count along with the boxes.
    for (int i = 1; i <= 5; ++i) {
        chkPosizione[i].SetEnabled(false);
        chkPosizione[i].Click = [this] {
            NumeroPosizioni = PosizioniSpuntate(chkPosizione);
            CaricaSorti();
            AzzeraRisultati();
        };
    }
    // The index is captured by value, since the handlers run long after the loop variable is gone.
    for (int i = 0; i <= 11; ++i)
        chkRuota[i].Click = [this, i] {
            common::ctx().FormCorrente = this;
            CambiaRuota(i);
            // The wheels' rows are gone: what is left of their search (its figures) is no whole
            // result to print or write any more.
            if (ListView1.Count() > 0) Pannello.Corsa.Svuota();
            // Must follow the Count test above: once the list is cleared, that test could no
            // longer tell that a result had been shown.
            ListView1.Clear();
            AbilitaSceltaElaborazione(ColoreListe());
        };
    chkPosDet.Click = [this] {
        SegnaPosizioneDeterminata(*this, common::Esecuzione::InCorso(*this));
        CaricaSorti();
        AzzeraRisultati();
    };
    cboSorte.Style = 2;
    cboSorte.SetToolTipText("Sorte minima da rilevare");
    cboSceltaElaboraz.Style = 2;
    cboSceltaElaboraz.AddItem("Globale");
    cboSceltaElaboraz.AddItem("Ruote distinte");
    cboSceltaElaboraz.SetToolTipText("Elabora ogni singola ruota oppure tutte insieme");
    ColonneRisultati(ListView1);
    ListView1.ColumnClick = [this](int c) { OrdinaRisultati(ListView1, c); };
    CollegaSceltaStampa(frameSceltaStampa, cmdAnnulla);
    cmdStampaSintetica.SetToolTipText("Stampa solo statistiche finali");
    cmdStampaAnalitica.SetToolTipText("Stampa il risultato dell'elaborazione");
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    cmdStampa.SetEnabled(false);
    cmdPrintToFile.SetEnabled(false);

    FormUnload = [this](int&) { common::SalvaPosizioneForm(*this); };
    // A wheel-by-wheel search yields between wheels: closing the window then would pull
    // the controls from under it.
    QueryUnload = [this](int& cancel, int) {
        if (common::Esecuzione::InCorso(*this)) cancel = 1;
    };
}

void FinestraRicercaLotto::CambiaRuota(int i) { common::CambiaRuotaConNazionale(*this, i); }

void FinestraRicercaLotto::cmdCalcola_Click() {
    EseguiRicercaBloccata(
        *this, common::Esecuzione::InCorso(*this), Pannello.Corsa, [this](bool bloccato) { BloccaInput(bloccato); },
        [this](common::Esecuzione& e) { Calcola(e); });
}

// Only opens the choice between the two kinds of printout. It does nothing while a computation
// runs, and an empty run is turned away before the choice appears.
void FinestraRicercaLotto::cmdStampa_Click() {
    if (common::ctx().ElaborazioneInCorso() != 0 || common::Esecuzione::InCorso(*this)) return;
    if (common::RifiutaStampaVuota(Pannello.Corsa.Vuoto())) return;
    ApriSceltaStampa(frameSceltaStampa, cmdStampaAnalitica, cboSceltaElaboraz, ListView1);
}

// The choice between joint and separate wheels is open only with box 0, all wheels, ticked and no
// run in progress. The colour follows the tick alone, so during a run over all wheels the box is
// disabled but keeps the list colour.
void FinestraRicercaLotto::AbilitaSceltaElaborazione(ui::Color fondo) {
    fondo_ = fondo;
    const bool tutte = chkRuota[0].Value() == ui::vbChecked;
    cboSceltaElaboraz.SetEnabled(tutte && !common::Esecuzione::InCorso(*this));
    cboSceltaElaboraz.SetBackColor(tutte ? fondo : 0x8000000F);
}

ui::Color FinestraRicercaLotto::ColoreListe() {
    return static_cast<ui::Color>(
        common::LeggiInteroIni("Settings", "ColoreListe", 9033978, true));
}

DatiRicercaNumeri FinestraRicercaLotto::DatiSchermo() {
    return DatiMostrati(SchermoDi(*this));
}

void FinestraRicercaLotto::TitoloAmbi(bool ambetti) { Pannello.Titolo(2, ambetti ? "Ambetti:" : "Ambi:"); }

// Returns true only when the caption changed. The count is stored first, so it stays current even
// when the text is the same and the label is left alone.
bool FinestraRicercaLotto::MostraSelezionati(int n, const std::string& testo) {
    selezionati_ = n;
    if (testo == testoSelezionati_) return false;
    testoSelezionati_ = testo;
    lblSelezionati.SetCaption(testo);
    return true;
}

void FinestraRicercaLotto::AzzeraElenco() {
    ListView1.Clear();
    Pannello.Azzera();
}

// The digit buttons stay disabled until a formation type is picked, as their meaning depends on
// TipoFormazione.
FinestraRicercaFormazioni::FinestraRicercaFormazioni(const char* nome, const AspettoRicercaLotto& aspetto)
    : FinestraRicercaLotto(nome, aspetto) {
    for (int i = 0; i <= 9; ++i) {
        cmdNumero[i].SetBackColor(0xC0FFC0);
        cmdNumero[i].SetEnabled(false);
        cmdNumero[i].SetToolTipText("Seleziona la formazione numero...");
        cmdNumero[i].Click = [this, i] { cmdNumero_Click(i); };
    }
    for (int i = 0; i <= 3; ++i) {
        cmdFormazione[i].SetToolTipText("Inserisce la formazione indicata");
        cmdFormazione[i].Click = [this, i] { cmdFormazione_Click(i); };
    }
}

std::vector<int> FinestraRicercaFormazioni::NumeriScelti() const { return CelleScelte(lblTabella, 90); }

// Each failed reading ends with nullopt, but what was done before it stays: the period's indices
// are already in the shared context when the positions or the sorte are refused.
std::optional<ParametriRicercaNumeri> FinestraRicercaFormazioni::LeggiRicercaNumeri() {
    common::Periodo periodo;
    if (!LeggiPeriodoRicerca(DTPickerDa, DTPickerA, txtDataInizio, txtDataFine, periodo)) return std::nullopt;
    common::ctx().IndiceInizioRicerca = periodo.Inizio;
    common::ctx().IndiceFineRicerca = periodo.Fine;
    ParametriRicercaNumeri p;
    p.Periodo = periodo;
    if (!LeggiPosizioni(chkPosDet, chkPosizione, p, NumeroPosizioni)) return std::nullopt;
    const VoceSorte* voce = CercaVoceSorte(cboSorte.Text());
    if (!voce) {
        MessaggioSorteMancante();
        return std::nullopt;
    }
    p.Sorte = voce->sorte;
    p.Ambetti = voce->ambetti;
    // Runs after the period, positions and sorte are accepted, so a refusal there does not reach
    // it; a refusal of the wheels below comes when it has already run.
    AzzeraRisultati();
    p.Numeri = NumeriScelti();
    TitoloAmbi(p.Ambetti);
    if (!LeggiRuote(chkRuota, p.Ruote)) return std::nullopt;
    p.Filtro = common::FiltroCorrente();
    return p;
}

void FinestraRicercaFormazioni::cmdFormazione_Click(int i) {
    if (common::ctx().ElaborazioneInCorso() != 0 || common::Esecuzione::InCorso(*this)) return;
    FormazioneScelta();
    AbilitaCifreFormazione(cmdNumero, i);
    // Type 3 needs no digit: it marks 11, 22 and so on to 88 at once, leaving out those the
    // restrictions refuse. Number n sits in cell n - 1, so 11 is cell 10.
    if (i == 3) {
        const common::Filtro filtro = common::FiltroCorrente();
        for (int n = 11; n <= 88; n += 11)
            if (filtro.NumeroConsentito(n)) SegnaCella(lblTabella[n - 1], true);
        ContaNumeriSelezionati();
    }
    TipoFormazione = i;
}

// Marks the allowed numbers whose formation under the current type is i. The loop only sets marks
// and never removes one, so it adds to the cells already chosen.
void FinestraRicercaFormazioni::cmdNumero_Click(int i) {
    if (common::ctx().ElaborazioneInCorso() != 0 || common::Esecuzione::InCorso(*this)) return;
    const common::Filtro filtro = common::FiltroCorrente();
    for (int n = 1; n <= 90; ++n)
        if (filtro.NumeroConsentito(n) && FormazioneDelNumero(TipoFormazione, n) == i)
            SegnaCella(lblTabella[n - 1], true);
    ContaNumeriSelezionati();
    AzzeraRisultati();
}

} // namespace stats

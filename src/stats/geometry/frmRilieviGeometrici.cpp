/*
 * Runs the window where a figure of up to ten cells is marked on a grid and searched for on one
 * wheel over a period. A cell's background colour is its marked state, and cmdCalcola_Click turns
 * the colours into the grid handed to CalcolaRilievi. The rows found go to the list and to righe_
 * together, while corsa_ keeps the heading of the finished search. Printing and the text file both
 * start from Mostrati, which joins that heading with the rows in the list's order. SvuotaRisultati
 * empties all of these at once, so that list, figures and heading stay in step.
 */
#include "stats/geometry/frmRilieviGeometrici.h"

#include "common/ArchivioLotto.h"
#include "common/CMouse.h"
#include "common/Context.h"
#include "common/Esecuzione.h"
#include "common/RapportoTesto.h"
#include "common/StampaProtetta.h"
#include "common/modSettaggi.h"
#include "stats/shared/ControlliComuni.h"
#include "ui/Color.h"
#include "ui/Constants.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <algorithm>
#include <array>

namespace stats {

namespace {

// Bianco and Segnata are compared for equality to tell whether a cell is marked, so cells must be
// painted with exactly these two values.
constexpr ui::Color Bianco = ui::RGB(255, 255, 255);
constexpr ui::Color Segnata = ui::RGB(255, 0, 0);
constexpr ui::Color VerdeData = ui::RGB(0, 64, 0);
constexpr ui::Color BluRitardo = ui::RGB(0, 0, 192);
// The place in this array plus one is the sorte's number, and the combo's text is matched against
// these strings whole, padding spaces included.
const std::array<const char*, 5> Sorti{"Estratti", "Ambi    ", "Terni   ", "Quaterne", "Cinquine"};

} // namespace

frmRilieviGeometrici::frmRilieviGeometrici() : ui::Form(FormName) {
    SetCaption(" I rilievi geometrici (simmetrie)");
    SetClientSize(10560, 5880);
    for (int i = 0; i <= 49; ++i) {
        lblTabella[i].SetBackColor(Bianco);
        lblTabella[i].SetToolTipText("Fare click per selezionare/deselezionare una casella");
    }
    cmdCancella.SetToolTipText("Cancella tutti i numeri selezionati ed i risultati di ricerca");
    cboSorte.Style = 2;
    lblNUmeroEstrazioni.SetToolTipText(SuggerimentoEstrazioniAnalizzate);
    lblestratti[0].SetToolTipText("Sortite effettive");
    // Cell 0 is the date, 1 to 5 the positions and 6 the delay; cmdCalcola_Click colours cells by
    // these indexes.
    ListView1.AddColumn("Data", 1150, 0);
    for (const char* c : {"1°", "2°", "3°", "4°", "5°"}) ListView1.AddColumn(c, 480, 2);
    ListView1.AddColumn("Rit.", 600, 2);
    ListView1.AddColumn("", 2500, 0);

    FormLoad = [this] { Form_Load(); };
    FormUnload = [this](int&) { common::SalvaPosizioneForm(*this); };
    lblTabella.On(&ui::Control::Click, [this](int i) { lblTabella_Click(i); });
    chkRuota.On(&ui::Control::Click, [this](int i) { chkRuota_Click(i); });
    cboSorte.Click = [this] { SvuotaRisultati(); };
    cmdCancella.Click = [this] { cmdCancella_Click(); };
    cmdCalcola.Click = [this] { cmdCalcola_Click(); };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    cmdPrintToFile.Click = [this] { cmdPrintToFile_Click(); };
    cmdHelp.Click = [] { common::ctx().Guida.HelpContext(1060); };
}

void frmRilieviGeometrici::Form_Load() {
    auto& c = common::ctx();
    c.FormCorrente = this;
    common::PosizionaForm(*this, c.PosizioneCentrata);
    common::ImpostaColoriForm(*this);
    // This call gets no form argument; FormCorrente already names this window by the time it runs.
    common::CaricaSettaggiRicerca(true);
    // The boxes are read after the settings load. With none ticked RuotaScelta stays 0 until
    // cmdCalcola_Click raises it to at least 1.
    for (int w = 1; w <= 11; ++w)
        if (chkRuota[w].Value() == ui::vbChecked) RuotaScelta = static_cast<std::int16_t>(w);
}

// Emptying corsa_ also sends Mostrati back to reading the controls, which cmdCalcola_Click relies
// on when it takes the new heading.
void frmRilieviGeometrici::SvuotaRisultati() {
    corsa_.Svuota();
    ListView1.Clear();
    righe_.Svuota();
    MostraEstrazioni("");
    lblestratti[0].SetCaption("");
    MostraDescrizione("");
}

// The text is kept beside the label because Mostrati reads estrazioni_; a caption set directly
// would not reach the printout.
void frmRilieviGeometrici::MostraEstrazioni(const std::string& testo) {
    estrazioni_ = testo;
    lblNUmeroEstrazioni.SetCaption(testo);
}

void frmRilieviGeometrici::MostraDescrizione(const std::string& testo) {
    descrizione_ = testo;
    lblDescrizioneSorte.SetCaption(testo);
}

void frmRilieviGeometrici::lblTabella_Click(int Index) {
    auto& cella = lblTabella[Index];
    cella.SetBackColor(cella.BackColor() == Bianco ? Segnata : Bianco);
    int segnate = 0;
    for (int i = 0; i <= 49; ++i)
        if (lblTabella[i].BackColor() == Segnata) ++segnate;
    // The click is applied first and counted afterwards: an eleventh mark is taken back here, and
    // the return leaves the sorte list as it was for ten.
    if (segnate > 10) {
        cella.SetBackColor(Bianco);
        ui::MsgBox("La quantità massima di caselle selezionabili è 10", ui::vbOKOnly);
        return;
    }
    // The calculate button stays on with no cell marked: its click says what to choose.
    QuanteCaselle = static_cast<std::int16_t>(segnate);
    // The list offers no sorte larger than the number of marked cells, five at most. With three
    // cells it holds Estratti, Ambi and Terni; an earlier choice of Terni is selected again, while
    // Quaterne is gone and the first entry takes its place. With no cell the list is empty and
    // nothing is selected.
    const std::string scelta = cboSorte.Text();
    cboSorte.Clear();
    for (int k = 0; k < std::min(segnate, 5); ++k) cboSorte.AddItem(Sorti[static_cast<std::size_t>(k)]);
    int indice = segnate > 0 ? 0 : -1;
    for (int k = 0; k < cboSorte.ListCount(); ++k)
        if (cboSorte.List(k) == scelta) indice = k;
    if (indice >= 0) cboSorte.SetListIndex(indice);
}

void frmRilieviGeometrici::chkRuota_Click(int Index) {
    common::ctx().FormCorrente = this;
    RuotaScelta = static_cast<std::int16_t>(common::CambiaModificaCancellaRuotaSingola(*this, Index));
}

void frmRilieviGeometrici::cmdCancella_Click() {
    for (int i = 0; i <= 49; ++i) lblTabella[i].SetBackColor(Bianco);
    cboSorte.Clear();
    SvuotaRisultati();
    cmdStampa.SetEnabled(false);
    cmdPrintToFile.SetEnabled(false);
}

void frmRilieviGeometrici::cmdCalcola_Click() {
    // A click during a running calculation is dropped before it can empty the list.
    if (common::Esecuzione::InCorso()) return;
    common::CMouse mouse;
    mouse.SetPointer(11);
    bool qualcuna = false;
    // The colours decide here and not QuanteCaselle, which this code writes in lblTabella_Click
    // alone.
    for (int i = 0; i <= 49; ++i) qualcuna = qualcuna || lblTabella[i].BackColor() == Segnata;
    if (!qualcuna) {
        ui::MsgBox("E' necessario selezionare almeno una casella !", ui::vbExclamation);
        return;
    }
    // From here on, each early return leaves the window without results; the check above returned
    // with the former ones still shown.
    SvuotaRisultati();
    auto& c = common::ctx();
    c.FormCorrente = this;
    common::Periodo periodo;
    common::ModoPeriodo modo;
    modo.SpostaPicker = modo.Fuoco = modo.Ordine = true;
    modo.TestoA = &txtDataFine;
    if (!common::LeggiPeriodo(&DTPickerDa, DTPickerA, periodo, modo)) return;
    c.IndiceInizioRicerca = periodo.Inizio;
    c.IndiceFineRicerca = periodo.Fine;

    ParametriRilievi p;
    p.Periodo = periodo;
    // Cleared first, or cells marked for an earlier search would stay in the figure. Cell 17
    // becomes row 17 / 5 + 1 = 4, position 17 % 5 + 1 = 3.
    CaselleFigura = {};
    for (int i = 0; i <= 49; ++i)
        if (lblTabella[i].BackColor() == Segnata)
            CaselleFigura[static_cast<std::size_t>(i / 5 + 1)][static_cast<std::size_t>(i % 5 + 1)] = true;
    p.Caselle = CaselleFigura;
    // 0 means that no entry matched, as with an empty combo; "Terni   " is found at k = 2 and
    // gives 3.
    p.SorteMinima = 0;
    for (std::size_t k = 0; k < Sorti.size(); ++k)
        if (cboSorte.Text() == Sorti[k]) p.SorteMinima = static_cast<int>(k) + 1;
    if (p.SorteMinima == 0) {
        ui::MsgBox("E' necessario selezionare la sorte minima da rilevare !", ui::vbExclamation);
        return;
    }
    lblSpacer.SetCaption(p.SorteMinima == 1 ? "-" : ".");
    ProgressBar1.SetMax(periodo.Fine - periodo.Inizio);
    // Before any wheel was ever chosen the window still needs one: Bari, the wheel the
    // saved setting falls back to.
    RuotaScelta = static_cast<std::int16_t>(std::max(1, common::RuotaSpuntata(*this)));
    p.Ruota = RuotaScelta;

    const auto& archivio = c.Estrazioni.Tutti();
    ProgressBar1.SetCaptionEsc();
    common::OpzioniEsecuzione o;
    o.TrattieniInput = true;
    o.Esc = true;
    o.Barra = &ProgressBar1;
    const auto esito = common::Esegui(*this, o, [&](common::Esecuzione& e) {
        // The emptied list and the sorte's spacer show before the search.
        e.Aggiorna();
        // The search calls this at its steps: the bar moves on multiples of 50, while the returned
        // stop request is checked at each call.
        return CalcolaRilievi(archivio, p, [&e](std::int32_t passo) {
            if (passo % 50 == 0) e.Progresso(passo);
            return e.Stop();
        });
    });
    ProgressBar1.SetCaption("");
    if (!esito.Mostrabile()) return;
    const auto& r = esito.Righe;
    if (r.Interrotto) {
        MostraDescrizione("Elaborazione interrotta");
    } else {
        for (const auto& riga : RigheRilievi(archivio, p, r)) {
            // The row is stored along with its list entry, so that righe_ can later return the
            // rows in the order shown.
            auto& voce = righe_.Aggiungi(ListView1, riga, riga.Celle[0], {riga.Celle.begin() + 1, riga.Celle.end()});
            if (riga.Tipo == TipoRigaRilievo::Figura || riga.Tipo == TipoRigaRilievo::Sfaldamento)
                voce.SetCellColor(0, VerdeData);
            // Grassetto counts the positions from 0, the list from 1 because the date comes first.
            for (int q = 0; q < 5; ++q)
                if (riga.Grassetto[static_cast<std::size_t>(q)]) {
                    voce.SetCellColor(q + 1, Segnata);
                    voce.SetCellBold(q + 1, true);
                }
            if (riga.Tipo == TipoRigaRilievo::Sfaldamento || riga.Tipo == TipoRigaRilievo::Ritardo) {
                voce.SetCellColor(6, BluRitardo);
                voce.SetCellBold(6, true);
            }
        }
    }
    // Both end draws count: a period from 100 to 350 shows 251, while the bar's maximum is 250.
    MostraEstrazioni(std::to_string(periodo.Fine - periodo.Inizio + 1));
    ProgressBar1.SetValue(periodo.Fine - periodo.Inizio);
    // A stopped search shows its notice and lists nothing: there is nothing to print.
    if (!r.Interrotto) {
        // corsa_ is still empty here, so Mostrati reads wheel, dates and figures from the window;
        // the draws text must therefore be written before. The rows are dropped because Mostrati
        // takes them from the list each time.
        RilieviMostrati t = Mostrati();
        t.Righe.clear();
        corsa_.Tieni(std::move(t));
    }
    cmdStampa.SetEnabled(true);
    cmdPrintToFile.SetEnabled(true);
}

// After a finished search the kept heading is used, so a wheel or date changed since then does not
// alter the report. Otherwise the controls supply it, and with no wheel ticked the wheel's name
// and abbreviation stay as constructed.
RilieviMostrati frmRilieviGeometrici::Mostrati() const {
    if (!corsa_.Vuoto()) {
        RilieviMostrati m = *corsa_;
        m.Righe = righe_.InOrdine(ListView1);
        return m;
    }
    RilieviMostrati m;
    common::CaricaNomiRuote();
    const auto& c = common::ctx();
    for (int w = 1; w <= 11; ++w)
        if (chkRuota[w].Value() == ui::vbChecked) {
            m.NomeRuota = vb::Trim(c.NomiRuote[static_cast<std::size_t>(w)]);
            m.Sigla = std::string(common::SigleRuoteLotto[static_cast<std::size_t>(w)]);
            break;
        }
    m.DataDa = vb::FormatData(DTPickerDa.Value());
    m.DataA = vb::FormatData(DTPickerA.Value());
    m.Estrazioni = estrazioni_;
    m.Descrizione = descrizione_;
    // The window never writes a count of outings under the list: the line stays empty.
    m.Estratti.clear();
    // This is the figure of the last calculation, not the cells coloured at the moment.
    m.Caselle = CaselleFigura;
    m.Righe = righe_.InOrdine(ListView1);
    return m;
}

void frmRilieviGeometrici::cmdStampa_Click() {
    const RilieviMostrati m = Mostrati();
    common::StampaConDialogo(corsa_, [&](ui::Printer& p, int copie) { StampaRilievi(p, copie, m); });
}

void frmRilieviGeometrici::cmdPrintToFile_Click() {
    const RilieviMostrati m = Mostrati();
    const std::string file = common::ChiediFileRapporto(corsa_, NomeRapportoRilievi(m));
    // No file name means nothing is written.
    if (file.empty()) return;
    common::ScriviRapporto(file, RapportoRilievi(m));
}

} // namespace stats

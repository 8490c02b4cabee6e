/*
 * Calculates the current delay, historical delay and ratio of the 90 numbers and draws them in a
 * fixed grid of labels. cmdCalcola_Click settles the period, runs the calculation through Esegui,
 * orders the numbers and writes each row's texts both to the labels and to elenco_. The outputs
 * take their rows from elenco_ and their headings from corsa_, through Mostrati. Choosing an order
 * discards all of this, so the grid has to be calculated again. The SuperEnalotto has three extra
 * controls held by pointers that stay null for the 10eLotto.
 */
#include "stats/games/frmRitardiGioco.h"

#include "common/CMouse.h"
#include "common/Context.h"
#include "common/ElencoNumeriDat.h"
#include "common/Esecuzione.h"
#include "common/RapportoTesto.h"
#include "common/StampaProtetta.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "stats/games/FinestreGioco.h"
#include "stats/games/RitardiGioco.h"
#include "ui/Constants.h"
#include "ui/Palette.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <algorithm>
#include <array>

namespace stats {

// Frame2 is built here because its caption depends on the game. It is declared ahead of the
// controls that take its address as their parent, and that order has to be kept.
frmRitardiGioco::frmRitardiGioco(const char* nome, Gioco gioco)
    : ui::Form(nome), GiocoFinestra(gioco),
      Frame2(*this, "Frame2", {120, 60, 3000, 1440}, gioco == Gioco::SuperEnalotto ? "Opzioni" : "Ordinamento") {
    SetCaption(Super() ? "Quintara - Ritardi SuperEnalotto" : "Quintara - Ritardi 10eLotto");
    SetClientSize(9300, 8040);
    // For the 10eLotto these pointers stay null, so code shared by both games tests them before
    // use.
    if (Super()) {
        cboTipo = std::make_unique<ui::ComboBox>(&Frame2, "cboTipo", ui::Rect{120, 270, 2760, 315});
        cboTipo->Style = 2;
        for (const char* t : {"Sestina", "Jolly", "Superstar"}) cboTipo->AddItem(t);
        cboTipo->SetToolTipText("Tipo di ordinamento");
        txtDataFine = std::make_unique<ui::TextBox>(*this, "txtDataFine", ui::Rect{1980, 1050, 1140, 315});
        txtDataFine->SetToolTipText("Data fine ricerca");
        txtDataFine->SetVisible(false);
        lblEstrazioni = std::make_unique<ui::Label>(*this, "lblEstrazioni", ui::Rect{3240, 780, 5940, 255});
    }
    cboOrdinamento.Style = 2;
    for (const char* o : {"Ordina per ritardo attuale", "Ordina per ritardo storico",
                          "Ordina per rapporto storico/attuale", "Ordina per numero"})
        cboOrdinamento.AddItem(o);
    cboOrdinamento.SetToolTipText("Tipo di ordinamento");
    // The index is a position in the grid, not a lottery number: position 0 shows whichever number
    // comes first in the chosen order.
    for (int i = 0; i <= 89; ++i) {
        lblNumero[i].SetToolTipText("Numero");
        lblNumero[i].SetForeColor(ui::BluMedio);
        lblValore[i].SetToolTipText("Ritardo");
        lblValore[i].SetForeColor(ui::Rosso);
        lblValore[i].SetBackColor(ui::Bianco);
        lblStorico[i].SetToolTipText("Ritardo storico");
        lblStorico[i].SetForeColor(ui::GrigioScuro);
        lblStorico[i].SetBackColor(ui::Pesca);
        lblRapporto[i].SetToolTipText("Rapporto ritardo attuale/storico");
        lblRapporto[i].SetForeColor(ui::Verde);
        lblRapporto[i].SetBackColor(ui::GialloChiaro);
        for (ui::Label* l : {&lblNumero[i], &lblValore[i], &lblStorico[i], &lblRapporto[i]}) l->Alignment = ui::vbCenter;
    }
    // Twenty captions serve the grid: four lines for each of its five bands.
    for (int k = 0; k <= 19; ++k) lblDescrizioni[k].SetForeColor(ui::BluScuro);
    FrameSingole.SetVisible(false);
    cmdStampa.SetEnabled(false);
    cmdPrintToFile.SetEnabled(false);

    FormLoad = [this] { Form_Load(); };
    FormUnload = [this](int&) { common::SalvaPosizioneForm(*this); };
    cmdCalcola.Click = [this] { cmdCalcola_Click(); };
    cboOrdinamento.Click = [this] { cboOrdinamento_Click(); };
    Trova.DopoOk = [this] { ui::Fuoco(cboOrdinamento); };
    cmdGioca.Click = [this] { MostraGiocateGioco(GiocoFinestra); };
    cmdHelp.Click = [this] {
        common::ctx().Guida.HelpContext(Super() ? 22030 : 12030);
        ui::Fuoco(cboOrdinamento);
    };
    cmdStampa.Click = [this] {
        const RitardiGiocoMostrati m = Mostrati();
        common::StampaConDialogo([&](ui::Printer& p, int copie) { StampaRitardiGioco(p, copie, m); });
    };
    cmdPrintToFile.Click = [this] { cmdPrintToFile_Click(); };
}

void frmRitardiGioco::Form_Load() {
    cboOrdinamento.SetListIndex(0);
    // The three value labels start hidden and are shown again when a finished calculation writes
    // the grid.
    for (int i = 0; i <= 89; ++i)
        for (ui::Label* l : {&lblValore[i], &lblStorico[i], &lblRapporto[i]}) l->SetVisible(false);
    auto& c = common::ctx();
    c.FormCorrente = this;
    common::PosizionaForm(*this, c.PosizioneCentrata);
    common::ImpostaColoriForm(*this);
    common::CaricaSettaggiRicerca(false);
    if (cboTipo) cboTipo->SetListIndex(0);
    Trova.Scelti.fill(0);
    Trova.TogliEvidenziazione();
}

// A new order does not rearrange the grid. Only the texts of the last run are kept, not its
// delays, so the rows, headings and labels are emptied and the outputs disabled until the next
// calculation.
void frmRitardiGioco::cboOrdinamento_Click() {
    cmdStampa.SetEnabled(false);
    cmdPrintToFile.SetEnabled(false);
    ProgressBar1.SetValue(0);
    FrameSingole.SetVisible(false);
    elenco_ = {};
    corsa_.Svuota();
    for (int i = 0; i <= 89; ++i)
        for (ui::Label* l : {&lblNumero[i], &lblValore[i], &lblStorico[i], &lblRapporto[i]}) l->SetCaption("");
}

// The steps keep a fixed order: period, shared indexes, the choices in the combos, the run, and
// the grid last. The two early returns on a refused period come before the grid is touched.
void frmRitardiGioco::cmdCalcola_Click() {
    if (common::Esecuzione::InCorso()) return;
    common::CMouse mouse;
    mouse.SetPointer(11);
    auto& c = common::ctx();
    common::Periodo periodo;
    // The start has a different source for each game: the period just read for the SuperEnalotto,
    // the saved settings for the 10eLotto. Both then pass through the same lower limit of 1.
    std::int32_t inizio = 1;
    if (Super()) {
        if (!common::LeggiPeriodoPannello(DTPickerA, periodo, true)) return;
        inizio = periodo.Inizio;
    } else {
        if (!common::LeggiPeriodo(nullptr, DTPickerA, periodo, {.SpostaPicker = true})) return;
        // The 10eLotto start is the saved one, read anew at every calculation.
        inizio = common::LeggiInteroIni("Settings10", "InizioRicerca", 1, true);
    }
    // A start that names no draw is the first draw.
    periodo = common::PeriodoEstrazioni(Super(), std::max<std::int32_t>(inizio, 1), periodo.Fine);
    // The indexes are shared through the context after the start has been corrected, so a saved
    // start of 0 is passed on as the period built from draw 1.
    c.IndiceInizioRicerca = periodo.Inizio;
    c.IndiceFineRicerca = periodo.Fine;
    if (lblEstrazioni) lblEstrazioni->SetCaption("");

    const std::string tipo = cboTipo ? cboTipo->Text() : std::string();
    // The order is read before the run and used after it, both to sort the grid and to decide
    // whether the numbers are handed over.
    const OrdineRitardi ordine = OrdineDaTesto(cboOrdinamento.Text());
    Trova.TogliEvidenziazione();
    const ArchivioGioco archivio = ArchivioCorrente(GiocoFinestra, TipoSuperDaTesto(tipo));
    // The bar needs a maximum of at least 1: a period of a single draw, from 100 to 100, would
    // give 0, while 100 to 350 gives 250.
    ProgressBar1.SetMax(std::max(1, periodo.Fine - periodo.Inizio));
    common::OpzioniEsecuzione o;
    o.Esc = true;
    o.Barra = &ProgressBar1;
    // A stopped pass leaves the grid of the pass before, headed as it was.
    o.StopTienePrecedente = true;
    // The headings are taken before the run starts, so they describe the date and restrictions it
    // was started with; Esegui receives them together with corsa_.
    const Corsa record{vb::FormatData(DTPickerA.Value()), common::DescrizioneRestrizioni(false)};
    const auto corsa = common::Esegui(*this, o, corsa_, record, [&](common::Esecuzione& e, const Corsa&) {
        return CalcolaRitardiGioco(
            archivio, periodo.Inizio, periodo.Fine, [&e](std::int32_t v) { e.Progresso(v); },
            [&e] { return e.Stop(); });
    });
    // A stopped pass shows nothing new.
    if (!corsa.Mostrabile() || corsa.Righe.Ritardi.Interrotto) return;
    const RisultatoRitardiGioco& esito = corsa.Righe;
    ProgressBar1.SetValue(ProgressBar1.Max());
    const RisultatoRitardi& r = esito.Ritardi;
    if (lblEstrazioni) lblEstrazioni->SetCaption(PrefissoEstrazioniValide(tipo) + " " + std::to_string(esito.EstrazioniValide));
    FrameSingole.SetVisible(true);
    cmdStampa.SetEnabled(true);
    cmdPrintToFile.SetEnabled(true);

    // Rows past the allowed numbers are emptied, so that nothing of an earlier result is
    // printed, reported or handed over.
    const std::vector<int> numeri = OrdinaRitardi(r, ordine, archivio.Filtro);
    // All 90 positions are rewritten even when numeri is shorter. If the filter allows 40 numbers,
    // positions 0 to 39 are filled and 40 to 89 emptied; position 39 stands in band 39 / 18 = 2,
    // column 39 % 18 = 3, both counted from 0.
    for (int i = 0; i <= 89; ++i) {
        const std::array<std::string, 4> testi = TestiRigaRitardi(r, numeri, static_cast<std::size_t>(i));
        // The same four texts go to elenco_ and to the labels, which keeps the outputs equal to
        // the grid without reading the labels back.
        elenco_[static_cast<std::size_t>(i)] = {testi[0], testi[1], testi[2], testi[3]};
        lblNumero[i].SetCaption(testi[0]);
        lblValore[i].SetCaption(testi[1]);
        lblStorico[i].SetCaption(testi[2]);
        lblRapporto[i].SetCaption(testi[3]);
        for (ui::Label* l : {&lblValore[i], &lblStorico[i], &lblRapporto[i]}) l->SetVisible(true);
    }
    // Highlighting comes after the captions are written, because the finder works on the lblNumero
    // labels and the numbers have just changed places.
    Trova.EvidenziaNumeri();
    // The orders by current delay and by ratio hand their numbers over; the other two do not write
    // the file.
    if (ordine == OrdineRitardi::Attuale || ordine == OrdineRitardi::Rapporto) ScriviRitardiDat(numeri);
    ui::Fuoco(cboOrdinamento);
}

// Passes on the numbers in grid order with the end date, without the emptied positions, since
// numeri holds just the allowed numbers.
void frmRitardiGioco::ScriviRitardiDat(const std::vector<int>& numeri) {
    ConsegnaNumeri(common::FileRitardi, {vb::FormatData(DTPickerA.Value())}, numeri);
}

RitardiGiocoMostrati frmRitardiGioco::Mostrati() {
    RitardiGiocoMostrati m;
    m.Gioco = Super() ? "Superenalotto" : "10eLotto";
    // The headings of the run shown are preferred; date and restrictions are read from the window
    // when none is kept, as after a change of order.
    const Corsa t = corsa_.Oppure([this] {
        return Corsa{vb::FormatData(DTPickerA.Value()), common::DescrizioneRestrizioni(false)};
    });
    m.DataFine = t.DataFine;
    m.Restrizioni = t.Restrizioni;
    m.Elenco = elenco_;
    return m;
}

void frmRitardiGioco::cmdPrintToFile_Click() {
    const RitardiGiocoMostrati m = Mostrati();
    SalvaRapporto(false, NomeRapportoRitardiGioco(m), [&] { return RapportoRitardiGioco(m); });
}

} // namespace stats

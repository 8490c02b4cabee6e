/*
 * Calculates the current delay of the 90 numbers over a chosen period and wheels, and shows each
 * number in one of six delay bands with a summary per band. A calculation reads the inputs into
 * ParametriFasce, runs CalcolaFasce through common::Esegui and, only if it completes, replaces the
 * list, the headings and the summary. What was shown is kept in members, from which Mostrate()
 * builds the data for both printout and report. Changing the date, a wheel or a position empties
 * the results, so old figures do not stand beside new inputs.
 */
#include "forecast/ambata/frmAmbataFasce.h"

#include "bets/wagers/GiocaNumeri.h"
#include "common/ArchivioLotto.h"
#include "common/CMouse.h"
#include "common/CercaEstrazione.h"
#include "common/Context.h"
#include "common/Esecuzione.h"
#include "common/RapportoTesto.h"
#include "common/StampaProtetta.h"
#include "common/modSettaggi.h"
#include "stats/shared/ControlliComuni.h"
#include "ui/App.h"
#include "ui/Palette.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <algorithm>
#include <array>

namespace forecast {

frmAmbataFasce::frmAmbataFasce() : ui::Form(FormName) {
    SetCaption("Quintara - Fasce di ritardo");
    SetClientSize(10440, 7320);
    cmdPrecedente.SetToolTipText("-1 Estrazione");
    cmdSuccessiva.SetToolTipText("+1 Estrazione");
    // The position boxes start disabled and are handed to AbilitaPosizioniDeterminate when
    // chkPosDet is clicked.
    for (int p = 1; p <= 5; ++p) chkPosizione[p].SetEnabled(false);
    auto& lista = ListView[0];
    lista.AddColumn("N.", 900);
    lista.AddColumn("Rit.", 700, 2);
    // The number is column 0 and the delay column 1, so band k sits in column k + 1. The headings
    // and the rows written later rely on this offset.
    for (int k = 1; k <= 6; ++k) lista.AddColumn(vb::Ordinale(k) + " Fascia", 1300, 2);
    // Enabled by the first completed calculation and left so afterwards; the print handlers check
    // the row count themselves.
    cmdStampa.SetEnabled(false);
    cmdPrintToFile.SetEnabled(false);

    FormLoad = [this] { Form_Load(); };
    FormUnload = [this](int&) { common::SalvaPosizioneForm(*this); };
    for (int i = 0; i <= 11; ++i)
        chkRuota[i].Click = [this, i] {
            common::ctx().FormCorrente = this;
            common::CambiaModificaCancellaRuota(*this, i);
            CancellaRisultati();
        };
    chkPosDet.Click = [this] { common::AbilitaPosizioniDeterminate(*this); };
    for (int p = 1; p <= 5; ++p) chkPosizione[p].Click = [this] { CancellaRisultati(); };
    DTPickerA.Change = [this] { CancellaRisultati(); };
    cmdCalcola.Click = [this] { cmdCalcola_Click(); };
    cmdPrecedente.Click = [this] { Sposta(-1); };
    cmdSuccessiva.Click = [this] { Sposta(1); };
    cmdUltima.Click = [this] { Sposta(0); };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    cmdPrintToFile.Click = [this] { cmdPrintToFile_Click(); };
    cmdGioca.Click = [] { bets::MostraGiocate(); };
    cmdHelp.Click = [] { common::ctx().Guida.HelpContext(2060); };
    lista.ColumnClick = [this](int c) { stats::OrdinaAlClic(ListView[0], c); };
}

void frmAmbataFasce::Form_Load() {
    auto& c = common::ctx();
    c.FormCorrente = this;
    common::PosizionaForm(*this, c.PosizioneCentrata);
    common::ImpostaColoriForm(*this);
    common::CaricaSettaggiRicerca(false);
}

// Empties the list and the summary together with RiepilogoMostrato, which the labels mirror. The
// band headings go back to their ordinals, since the limits they showed belonged to the cleared
// run.
void frmAmbataFasce::CancellaRisultati() {
    ListView[0].Clear();
    RiepilogoMostrato = {};
    for (int c = 0; c <= 5; ++c) {
        lblFascia[c].SetCaption("");
        lblRit1[c].SetCaption("");
        lblRit2[c].SetCaption("");
        lblRit3[c].SetCaption("");
    }
    for (int k = 1; k <= 6; ++k)
        ListView[0].ColumnHeaders()[static_cast<std::size_t>(k + 1)].Text = vb::Ordinale(k) + " Fascia";
}

void frmAmbataFasce::cmdCalcola_Click() {
    // A click that arrives while a run is in progress is ignored.
    if (common::Esecuzione::InCorso()) return;
    common::CMouse mouse;
    mouse.SetPointer(11);
    auto& c = common::ctx();
    common::Periodo periodo;
    if (!common::LeggiPeriodoPannello(DTPickerA, periodo)) return;
    c.IndiceInizioRicerca = periodo.Inizio;
    c.IndiceFineRicerca = periodo.Fine;

    ParametriFasce p;
    p.Periodo = periodo;
    std::string ruote;
    int numeroRuote = 0;
    for (int i = 0; i <= 11; ++i)
        if (Spuntata(chkRuota[i])) {
            // Box 0 stands for the whole set and is not a wheel, so its entry stays false: i > 0
            // is false only for it.
            p.Ruote[static_cast<std::size_t>(i)] = i > 0;
            ruote += c.SigleRuote[static_cast<std::size_t>(i)] + " ";
            ++numeroRuote;
        }
    // Box 0 overrides the names and the count gathered above and switches on wheels 1 to 10. Wheel
    // 11 keeps what its own box gave it.
    if (Spuntata(chkRuota[0])) {
        for (std::size_t w = 1; w <= 10; ++w) p.Ruote[w] = true;
        ruote = "Tutte ";
        numeroRuote = 10;
    }
    if (numeroRuote == 0) {
        ui::MsgBox("Selezionare almeno una ruota!", ui::vbExclamation, "Errore");
        return;
    }
    std::string posizioni;
    // Without chkPosDet the five positions count and p.Posizioni keeps its initial value. With it,
    // ticking 2 and 4 gives a count of 2 and the text " 2 4"; the count is used again for the
    // summary delays.
    int numeroPosizioni = 5;
    if (Spuntata(chkPosDet)) {
        numeroPosizioni = 0;
        for (int q = 1; q <= 5; ++q) {
            p.Posizioni[static_cast<std::size_t>(q)] = Spuntata(chkPosizione[q]);
            if (!p.Posizioni[static_cast<std::size_t>(q)]) continue;
            posizioni += " " + std::to_string(q);
            ++numeroPosizioni;
        }
        if (posizioni.empty()) {
            ui::MsgBox("E' necessario selezionare almeno una posizione estrattiva !", ui::vbExclamation);
            return;
        }
        posizioni = "posizione " + posizioni;
    }
    p.Filtro = common::FiltroCorrente();

    // A period of a single draw has a difference of 0; the maximum of 1 keeps the bar's range from
    // being empty.
    ProgressBar1.SetMax(std::max(1, periodo.Fine - periodo.Inizio));
    ProgressBar1.SetValue(0);
    common::OpzioniEsecuzione o;
    o.Esc = true;
    o.Barra = &ProgressBar1;
    o.StopTienePrecedente = true;
    // CorsaOra() is evaluated as the run is launched, so the date, wheels and restrictions kept in
    // corsa_ are those the run started with.
    const auto esito = common::Esegui(*this, o, corsa_, CorsaOra(), [&](common::Esecuzione& e, const Corsa&) {
        return CalcolaFasce(
            c.Estrazioni.Tutti(), p, [&e](std::int32_t v) { e.Progresso(v); }, [&e] { return e.Stop(); });
    });
    // A stopped pass shows nothing new: the bands, the list and what they print stay as they were.
    if (!esito.Mostrabile() || esito.Righe.Interrotto) return;
    const RisultatoFasce& r = esito.Righe;
    TestoRuote = ruote;
    TestoPosizioni = posizioni;
    Limiti = r.Limiti;
    auto& lista = ListView[0];
    auto& intestazioni = lista.ColumnHeaders();
    // Band 1 starts at 0 and band 6 has no upper limit, so both are written apart from the loop.
    // If Superiore[1] were 12, the first heading would read "Fascia 0 - 12".
    intestazioni[2].Text = "Fascia 0 - " + std::to_string(Limiti.Superiore[1]);
    for (std::size_t k = 2; k <= 5; ++k)
        intestazioni[k + 1].Text =
            "Fascia  " + std::to_string(Limiti.Inferiore[k]) + " - " + std::to_string(Limiti.Superiore[k]);
    intestazioni[7].Text = "Fascia  " + std::to_string(Limiti.Superiore[5]) + " +";
    lista.Clear();
    // The list and righe_ must be emptied and refilled together, because the report takes its rows
    // from righe_ in the order of the list.
    righe_.Svuota();
    // Sorting left on by a click on a column would reorder the rows while they are added in order
    // from 1 to 90.
    lista.SetSorted(false);
    ProgressBar1.SetValue(ProgressBar1.Max());
    cmdStampa.SetEnabled(true);
    cmdPrintToFile.SetEnabled(true);
    for (int n = 1; n <= 90; ++n) {
        const std::int32_t x = r.RitardoAttuale[static_cast<std::size_t>(n)];
        std::vector<std::string> celle(7);
        celle[0] = vb::FormatText(std::to_string(x), "@@@");
        // celle[0] holds the delay and celle[1] to celle[6] the bands. A number in band 3 fills
        // celle[3], which the copy below moves to riga[4], the column headed for band 3; the other
        // band cells stay empty.
        celle[static_cast<std::size_t>(FasciaDi(Limiti, x))] = CellaFascia(Limiti, x);
        std::array<std::string, 8> riga{"   " + vb::FormatText(std::to_string(n), "@@@")};
        std::copy(celle.begin(), celle.end(), riga.begin() + 1);
        auto& voce = righe_.Aggiungi(lista, riga, riga[0], celle);
        voce.cells[0].Bold = true;
        voce.SetCellColor(0, ui::Blu);
        voce.cells[1].Bold = true;
    }
    // Bands run from 1 to 6 in the result but from 0 to 5 in the labels and in RiepilogoMostrato.
    // Row 0 holds the quantities, rows 1 to 3 the delays of estratto, ambo and terno.
    for (int f = 1; f <= 6; ++f) {
        const auto k = static_cast<std::size_t>(f - 1);
        RiepilogoMostrato[0][k] = std::to_string(r.QuantitaEffettiva[static_cast<std::size_t>(f)]);
        for (int sorte = 1; sorte <= 3; ++sorte)
            RiepilogoMostrato[static_cast<std::size_t>(sorte)][k] = RitardoSorte(r, sorte, f, numeroPosizioni);
        lblFascia[f - 1].SetCaption(RiepilogoMostrato[0][k]);
        lblRit1[f - 1].SetCaption(RiepilogoMostrato[1][k]);
        lblRit2[f - 1].SetCaption(RiepilogoMostrato[2][k]);
        lblRit3[f - 1].SetCaption(RiepilogoMostrato[3][k]);
    }
}

// Moves the date by one draw for -1 or 1, or to the last draw for 0. From draw 500, -1 leads to
// 499. At either end, or when the date lookup fails, it returns before touching the results.
void frmAmbataFasce::Sposta(int verso) {
    const std::int32_t ultima = common::ctx().NumeroEstrazioni;
    std::int32_t d = ultima;
    if (verso == 0) {
        if (DTPickerA.Value() == common::SerialeEstrazione(ultima)) return;
    } else {
        const auto r = common::CercaEstrazione(vb::FormatData(DTPickerA.Value()), true);
        if (r.ErroreData) return;
        if (r.EstrazioneTrovata == (verso < 0 ? 1 : ultima)) return;
        d = r.EstrazioneTrovata + verso;
    }
    CancellaRisultati();
    DTPickerA.SetValue(common::SerialeEstrazione(d));
}

frmAmbataFasce::Corsa frmAmbataFasce::CorsaOra() const {
    return {vb::FormatData(DTPickerA.Value()), common::DescrizioneRestrizioni(false), Spuntata(chkRuota[0]),
            stats::SigleRuoteSpuntate(chkRuota)};
}

FasceMostrate frmAmbataFasce::Mostrate() const {
    // Takes the inputs stored with the run shown and falls back to the present ones when there is
    // none.
    const Corsa t = corsa_.Oppure([this] { return CorsaOra(); });
    FasceMostrate m;
    m.TestoRuote = TestoRuote;
    m.TestoPosizioni = TestoPosizioni;
    m.DataFine = t.DataFine;
    m.Limiti = Limiti;
    m.Restrizioni = t.Restrizioni;
    // Rows are taken in the list's present order, so the user's sorting carries over to paper and
    // file.
    m.Righe = righe_.InOrdine(ListView[0]);
    for (std::size_t r = 0; r < TitoliRiepilogo.size(); ++r) m.Descrizioni[r] = TitoliRiepilogo[r];
    for (std::size_t c = 0; c < 6; ++c) {
        m.Riepilogo[0][c] = RiepilogoMostrato[0][c];
        // The theoretical quantities go in as row 1, which pushes the delays down by one:
        // RiepilogoMostrato[1] becomes Riepilogo[2].
        m.Riepilogo[1][c] = QuantitaTeoriche[c];
        for (std::size_t k = 1; k <= 3; ++k) m.Riepilogo[k + 1][c] = RiepilogoMostrato[k][c];
    }
    m.Tutte = t.Tutte;
    m.Sigle = t.Sigle;
    return m;
}

void frmAmbataFasce::cmdStampa_Click() {
    const FasceMostrate m = Mostrate();
    // A complete result has exactly 90 rows. After an input change the list is empty while the
    // button is still enabled, and this test turns the request away.
    if (common::RifiutaStampaVuota(m.Righe.size() != 90)) return;
    common::StampaConDialogo([&](ui::Printer& p, int copie) { StampaFasce(p, copie, m); }, common::AvvisoStampa::Testo);
}

void frmAmbataFasce::cmdPrintToFile_Click() {
    const FasceMostrate m = Mostrate();
    const std::string file = common::ChiediFileRapporto(m.Righe.size() != 90, NomeRapportoFasce(m));
    // An empty name means there is no file to write.
    if (file.empty()) return;
    common::ScriviRapporto(file, RapportoFasce(m));
}

} // namespace forecast

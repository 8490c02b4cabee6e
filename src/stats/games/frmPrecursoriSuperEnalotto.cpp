/*
 * Runs the precursor search over the SuperEnalotto draws of a chosen period and fills two lists:
 * the examined numbers with their precursors, and the proposed numbers with their score.
 * cmdCalcola_Click reads the inputs, runs CalcolaPrecursori and writes both lists. Rows are added
 * through precursori_ and proposti_, which later give them back in the order the list has at that
 * moment. Mostrati builds from these one copy that serves the printout and the text report. A list
 * and its row store therefore have to be emptied and filled together.
 */
#include "stats/games/frmPrecursoriSuperEnalotto.h"

#include "common/CMouse.h"
#include "common/Context.h"
#include "common/Esecuzione.h"
#include "common/RapportoTesto.h"
#include "common/StampaProtetta.h"
#include "common/modSettaggi.h"
#include "stats/games/FinestreGioco.h"
#include "stats/games/Precursori.h"
#include "stats/shared/ControlliComuni.h"
#include "vb/vb.h"

#include <algorithm>

namespace stats {

frmPrecursoriSuperEnalotto::frmPrecursoriSuperEnalotto() : ui::Form(FormName) {
    SetCaption("Quintara - Precursori SuperEnalotto");
    SetClientSize(9240, 8400);
    cboNumeroEstrazioni.SetToolTipText("Estrazioni precedenti nelle quali cercare i precursori");
    for (int i = 1; i <= 15; ++i) cboNumeroEstrazioni.AddItem(std::to_string(i));
    for (const char* c : {"Numero", "1", "2", "3", "4", "5"}) ListView[0].AddColumn(c, 700);
    ListView[0].SetToolTipText("Lista precursori");
    ListView[1].AddColumn("   Numero", 1000);
    ListView[1].AddColumn("Valore precursori", 1600);
    ListView[1].SetToolTipText("Precursori attualmente presenti");
    for (int k = 0; k <= 1; ++k) {
        auto& lista = ListView[k];
        // The handler captures the control rather than the loop's k, so it still refers to the
        // right list when a click comes after the constructor has ended.
        lista.ColumnClick = [&lista](int colonna) { OrdinaAlClic(lista, colonna); };
    }
    cmdStampa.SetEnabled(false);
    cmdPrintToFile.SetEnabled(false);

    FormLoad = [this] {
        cboNumeroEstrazioni.SetText("1");
        for (int k = 0; k <= 1; ++k) ListView[k].SetSortOrder(1);
        auto& c = common::ctx();
        c.FormCorrente = this;
        common::PosizionaForm(*this, c.PosizioneCentrata);
        common::CaricaSettaggiRicerca(true);
        common::ImpostaColoriForm(*this);
    };
    FormUnload = [this](int&) { common::SalvaPosizioneForm(*this); };
    cmdCalcola.Click = [this] { cmdCalcola_Click(); };
    cmdGioca.Click = [] { MostraGiocateGioco(Gioco::SuperEnalotto); };
    cmdHelp.Click = [] { common::ctx().Guida.HelpContext(4170); };
    cmdStampa.Click = [this] {
        // The copy is taken before the dialog opens, so the job prints the rows as they stood at
        // the click.
        const PrecursoriMostrati m = Mostrati();
        common::StampaConDialogo([&](ui::Printer& p, int copie) { StampaPrecursori(p, copie, m); });
    };
    cmdPrintToFile.Click = [this] { cmdPrintToFile_Click(); };
}

void frmPrecursoriSuperEnalotto::cmdCalcola_Click() {
    // A click that arrives while a calculation is running is ignored; a second one would empty the
    // lists that the first is about to fill.
    if (common::Esecuzione::InCorso()) return;
    common::CMouse mouse;
    mouse.SetPointer(11);
    // Lists, row stores and caption are emptied before the period is read, so a refused period
    // leaves the window without results.
    ListView[0].Clear();
    ListView[1].Clear();
    precursori_.Svuota();
    proposti_.Svuota();
    Label5.SetCaption("");
    common::Periodo periodo;
    if (!common::LeggiPeriodo(&DTPickerDa, DTPickerA, periodo, {.SpostaPicker = true, .SuperEnalotto = true})) return;
    auto& c = common::ctx();
    c.IndiceInizioRicerca = periodo.Inizio;
    c.IndiceFineRicerca = periodo.Fine;
    ParametriPrecursori p;
    p.Periodo = periodo;
    // The count has 0 as its floor and is capped at one million, which keeps odd text in the combo
    // from reaching the calculation as a negative number.
    p.Precedenti = std::max(0, vb::ValTroncato(cboNumeroEstrazioni.Text(), 1e6));
    p.Filtro = common::FiltroCorrente();
    ProgressBar1.SetMax(90);
    common::OpzioniEsecuzione o;
    o.Esc = true;
    o.Barra = &ProgressBar1;
    const auto esito = common::Esegui(*this, o, [&](common::Esecuzione& e) {
        return CalcolaPrecursori(
            c.SuperEnalotto.Tutti(), p, [&e](int v) { e.Progresso(v); }, [&e] { return e.Stop(); });
    });
    // A stopped count lists nothing: the lists stay empty, as the run left them.
    if (!esito.Avviata || esito.Righe.Interrotto) return;
    const RisultatoPrecursori& r = esito.Righe;
    ProgressBar1.SetValue(90);
    // Esaminato and Precursori are indexed by the number itself, 1 to 90; numbers that were not
    // examined get no row.
    for (int x = 1; x <= 90; ++x) {
        const auto i = static_cast<std::size_t>(x);
        if (!r.Esaminato[i]) continue;
        // Cell 0 holds the number and cells 1 to 5 its precursors. With three precursors, cells 1
        // to 3 are written and the last two stay empty; the array has no room for more than five.
        std::array<std::string, 6> riga{vb::ADestra(x, 5)};
        for (std::size_t k = 0; k < r.Precursori[i].size(); ++k)
            riga[k + 1] = vb::ADestra(r.Precursori[i][k].Numero, 3);
        // The first cell goes in as the row's text and the remaining five as its further cells,
        // next to the full row that the store keeps for the outputs.
        precursori_.Aggiungi(ListView[0], riga, riga[0], {riga.begin() + 1, riga.end()});
    }
    for (const auto& [numero, punteggio] : r.Proposti) {
        const std::array<std::string, 2> riga{vb::ADestra(numero, 6), vb::ADestra(punteggio, 5)};
        proposti_.Aggiungi(ListView[1], riga, riga[0], {riga[1]});
    }
    const std::string fine = vb::FormatData(DTPickerA.Value());
    // Counts 0 and 1 take the singular wording about the next draw; a count of 5 gives "nei 5
    // colpi successivi al" and the end date.
    Label5.SetCaption(p.Precedenti < 2
                          ? "I numeri sopra esposti hanno maggiore probabilità di sortita nell'estrazione successiva al " + fine
                          : "I numeri sopra esposti hanno maggiore probabilità di sortita nei " +
                                std::to_string(p.Precedenti) + " colpi successivi al " + fine);
    cmdStampa.SetEnabled(true);
    cmdPrintToFile.SetEnabled(true);
}

// Rows come from the stores in the lists' current order, so a sort by column click carries over to
// the outputs, while dates, count and restrictions are read at the moment of the call.
PrecursoriMostrati frmPrecursoriSuperEnalotto::Mostrati() {
    PrecursoriMostrati m;
    m.Adesso = common::DataOraTitolo();
    m.Precedenti = cboNumeroEstrazioni.Text();
    m.DataDa = vb::FormatData(DTPickerDa.Value());
    m.DataA = vb::FormatData(DTPickerA.Value());
    m.Restrizioni = common::DescrizioneRestrizioni(false);
    m.Precursori = precursori_.InOrdine(ListView[0]);
    m.Proposti = proposti_.InOrdine(ListView[1]);
    return m;
}

void frmPrecursoriSuperEnalotto::cmdPrintToFile_Click() {
    const PrecursoriMostrati m = Mostrati();
    SalvaRapporto("Numeri_precursori_Superenalotto", [&] { return RapportoPrecursori(m); });
}

} // namespace stats

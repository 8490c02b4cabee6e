/*
 * Wires the controls of a number window to their handlers and moves its data between the screen,
 * the settings and the outputs. The choice of numbers lives in the table's cells themselves: a
 * click changes the cell, then ContaSelezionati recounts from the table. Result rows enter through
 * AggiungiRiga, which keeps them beside the list, and Lista joins them with their heading for the
 * printout and the report. The constructor just prepares the controls; CaricaFinestra brings in
 * the saved state afterwards.
 */
#include "stats/imbalance/FinestraMetodo.h"

#include "common/Context.h"
#include "common/modSettaggi.h"
#include "stats/imbalance/MetodiNumeri.h"
#include "stats/searches/PannelloRicerca.h"
#include "stats/shared/ControlliComuni.h"
#include "ui/Constants.h"
#include "vb/vb.h"

#include <algorithm>

namespace stats {

FinestraMetodoNumeri::FinestraMetodoNumeri(const char* nome, MetodoLista metodo, std::int32_t dataMinima)
    : ui::Form(nome), metodo_(metodo) {
    SetClientSize(14150, 8500);
    Command3.SetToolTipText("-1 Estrazione");
    Command2.SetToolTipText("+1 Estrazione");
    // The five positions start ticked and disabled, so all of them are chosen from the outset.
    for (int p = 1; p <= 5; ++p) {
        chkPosizione[p].SetValue(ui::vbChecked);
        chkPosizione[p].SetEnabled(false);
    }
    DTPickerStorico.MinDate = dataMinima;
    DTPickerStorico.SetValue(vb::DateSerial(1947, 1, 4));
    ListView.SetFont(ui::Font{"Arial", 8});

    FormUnload = [this](int&) {
        common::SalvaPosizioneForm(*this);
        SalvaNumeriScelti(lblTabella);
    };
    for (int k = 0; k <= 89; ++k)
        lblTabella[k].Click = [this, k] {
            // The new mark is the cell's state before the click: a free cell becomes chosen, a
            // chosen one free.
            SegnaCella(lblTabella[k], CellaLibera(lblTabella[k]));
            ContaSelezionati();
        };
    for (int i = 0; i <= 11; ++i)
        chkRuota[i].Click = [this, i] {
            common::ctx().FormCorrente = this;
            common::CambiaRuotaConNazionale(*this, i);
            ContaSelezionati();
        };
    cmdCancella.Click = [this] {
        // Cells are cleared directly, not through their Click handlers, so one recount after the
        // loop is enough.
        for (int k = 0; k <= 89; ++k) SegnaCella(lblTabella[k], false);
        ContaSelezionati();
        SvuotaLista();
    };
    Command3.Click = [this] { PassoEstrazione(DTPickerStorico, -1, ListView); };
    Command2.Click = [this] { PassoEstrazione(DTPickerStorico, +1, ListView); };
    ListView.ColumnClick = [this](int c) { OrdinaAlClic(ListView, c); };
    cmdStampa.Click = [this] { StampaVista(Lista()); };
    cmdPrintToFile.Click = [this] { RapportoVista(Lista()); };
    dataStorico_.Collega(DTPickerStorico, [this] { SvuotaLista(); });
}

void FinestraMetodoNumeri::CaricaFinestra() {
    auto& c = common::ctx();
    c.FormCorrente = this;
    common::PosizionaForm(*this, c.PosizioneCentrata);
    common::ImpostaColoriForm(*this);
    common::CaricaRuoteConNazionale();
    // Loading marks the cells without recounting; without the call that follows, the counters
    // would miss the saved choice.
    CaricaNumeriScelti(lblTabella);
    ContaSelezionati();
}

// Reaches the derived window's label through the pure virtual Formazioni(), so it must not run
// while this class is still being constructed.
int FinestraMetodoNumeri::ContaSelezionati() {
    const int n = static_cast<int>(CelleScelte(lblTabella, 90).size());
    lblSelezionati.SetCaption(std::to_string(n));
    const std::int64_t m = n;
    std::int64_t formazioni = m;
    // Combinations without repetition: 6 numbers make 6*5/2 = 15 pairs or 6*5*4/6 = 20 triples.
    // Too few numbers give 0, as 2*1*0/6 does for triples.
    if (Quanti == 2) formazioni = m * (m - 1) / 2;
    if (Quanti == 3) formazioni = m * (m - 1) * (m - 2) / 6;
    FormazioniContate = std::max<std::int64_t>(0, formazioni);
    Formazioni().SetCaption(MigliaiaMetodo(FormazioniContate));
    return n;
}

void FinestraMetodoNumeri::PreparaBox(ui::TextBox& t, const char* testo, int limite) {
    t.SetText(testo);
    t.MaxLength = limite;
    t.SetToolTipText("Numero estrazioni da considerare");
    t.GotFocus = [&t, limite] {
        t.SelStart = 0;
        t.SelLength = limite;
    };
    t.KeyPress = [](int& tasto) { tasto = common::FiltraTastoNumerico(tasto); };
}

int FinestraMetodoNumeri::LeggiRuotePosizioni(std::array<bool, 12>& ruote, std::array<bool, 6>& posizioni) {
    common::ctx().FormCorrente = this;
    const int quante = common::ContaRuoteSelezionate(*this);
    // Wheels are tested before positions. After a 0 the arrays must not be used: ruote may already
    // be filled while posizioni is untouched.
    if (quante == 0) return 0;
    ruote = common::RuoteSelezionate(*this);
    if (common::ContaPosizioniDeterminate(*this) == 0) return 0;
    posizioni = common::SelezionaPosizioniDeterminate(*this);
    return quante;
}

ui::ListItem& FinestraMetodoNumeri::AggiungiRiga(const std::string& testo, const std::vector<std::string>& celle) {
    // The kept row is flat, first cell included, so ListaDaRighe can match cells to columns by
    // place.
    std::vector<std::string> riga{testo};
    riga.insert(riga.end(), celle.begin(), celle.end());
    return righe_.Aggiungi(ListView, std::move(riga), testo, celle);
}

void FinestraMetodoNumeri::SvuotaLista() {
    ListView.Clear();
    righe_.Svuota();
}

void FinestraMetodoNumeri::MostraDescrizione(const std::string& testo) {
    descrizione_ = testo;
    lblDescrizioneJob.SetCaption(testo);
}

FinestraMetodoNumeri::Testata FinestraMetodoNumeri::TestataOra() {
    return {common::ctx().TestoPosizioniDeterminate, common::DescrizioneRestrizioni(true)};
}

ListaMetodo FinestraMetodoNumeri::Lista() const {
    const Testata t = corsa_.Oppure([] { return TestataOra(); });
    return ListaDaRighe(metodo_, ListView.ColumnHeaders(), righe_.InOrdine(ListView), SigleRuoteScelte, descrizione_,
                        t.Posizioni, t.Restrizioni);
}

} // namespace stats

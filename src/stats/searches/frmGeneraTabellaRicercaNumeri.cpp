/*
 * Turns the tags of the rows found by a number search into a table of tens or fifteens and prints
 * it. PrendiRighe stores the tags; cmdCalcola_Click takes them again if the owner window is still
 * open, computes the rows and passes them to Aggiungi, which writes the grid and the row store
 * beside it. The grouping combo decides, through Gruppo, which grid and which store are in use, so
 * the two must switch together. cmdStampa_Click reads the store rather than the cells, skipping
 * the three heading rows that PreparaTabella puts first.
 */
#include "stats/searches/frmGeneraTabellaRicercaNumeri.h"

#include "common/CMouse.h"
#include "common/Context.h"
#include "common/Esecuzione.h"
#include "common/StampaProtetta.h"
#include "common/clsIni.h"
#include "common/modRazionale.h"
#include "common/modSettaggi.h"
#include "stats/searches/frmRicercaNumeriAmpia.h"
#include "ui/App.h"
#include "vb/vb.h"

#include <algorithm>

namespace stats {

frmGeneraTabellaRicercaNumeri::frmGeneraTabellaRicercaNumeri() : ui::Form(FormName) {
    SetCaption("Tabella probabilistica (decine) da numeri ricercati");
    SetClientSize(15240, 6300);
    cboMinimo.Style = 2;
    cboVisualizza.Style = 2;
    cboDecineQuindicine.Style = 2;
    cboVisualizza.AddItem("Visualizza estrazioni intere");
    cboVisualizza.AddItem("Visualizza singole posizioni");
    cboDecineQuindicine.AddItem("Decine");
    cboDecineQuindicine.AddItem("Quindicine");
    ui::Font courier = ListView1.Font();
    courier.Name = "Courier New";
    courier.Size = 9;
    for (ui::ListView* l : {&ListView2, &ListView1}) {
        l->SetFont(courier);
        l->AddColumn("Data", 1000);
    }
    // Nine groups of ten and six groups of fifteen both cover the 90 numbers. Aggiungi produces 90
    // / g cells in this same order, so a change to the column count must be made there too.
    for (int k = 0; k <= 8; ++k) ListView2.AddColumn("Decina " + std::to_string(k), 1250);
    for (int k = 1; k <= 6; ++k) ListView1.AddColumn("Quindicina " + std::to_string(k), 1800);
    // Both grids end with the same six columns, five numbers and the wheel, which lets
    // cmdCalcola_Click find them by counting back from the end.
    for (ui::ListView* l : {&ListView2, &ListView1}) {
        for (int q = 1; q <= 5; ++q) l->AddColumn(vb::Ordinale(q), 400);
        l->AddColumn("R.", 390);
    }
    FormLoad = [this] {
        common::ctx().FormCorrente = this;
        common::PosizionaForm(*this, common::ctx().PosizioneCentrata);
        common::ImpostaColoriForm(*this);
        for (char c = '0'; c <= '9'; ++c) cboMinimo.AddItem(std::string(1, c));
        for (char c = 'A'; c <= 'Z'; ++c) cboMinimo.AddItem(std::string(1, c));
        // Index 9 is the character "9", the same threshold cmdCalcola_Click falls back on when the
        // combo has no text.
        cboMinimo.SetListIndex(9);
        cboVisualizza.SetListIndex(0);
        cboDecineQuindicine.SetListIndex(0);
        // Called directly so that exactly one grid is visible from the start, whether or not
        // setting the index raises Click.
        cboDecineQuindicine_Click();
    };
    FormUnload = [this](int&) { common::SalvaPosizioneForm(*this); };
    cboDecineQuindicine.Click = [this] { cboDecineQuindicine_Click(); };
    cmdCalcola.Click = [this] { cmdCalcola_Click(); };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
}

// The old copy is dropped first, so tags of two searches never mix. List rows count from 1.
void frmGeneraTabellaRicercaNumeri::PrendiRighe(const ui::ListView& risultati) {
    tag_.clear();
    for (int r = 1; r <= risultati.Count(); ++r) tag_.push_back(risultati.Item(r).Tag);
}

// Switching only swaps the visible grid and computes nothing: each grid keeps the rows of the last
// calculation made in its own grouping. With no choice (index -1) the grids stay as they are.
void frmGeneraTabellaRicercaNumeri::cboDecineQuindicine_Click() {
    const int i = cboDecineQuindicine.ListIndex();
    if (i != 0 && i != 1) return;
    ListView2.SetVisible(i == 0);
    ListView1.SetVisible(i == 1);
}

ui::ListView& frmGeneraTabellaRicercaNumeri::TabellaVisibile() { return Gruppo() == 15 ? ListView1 : ListView2; }

// Must pick by the same test as TabellaVisibile, or rows would be stored beside the wrong grid and
// printed from there.
common::RigheMostrate<RigaTabellaRicerca>& frmGeneraTabellaRicercaNumeri::RigheVisibili() {
    return Gruppo() == 15 ? righeQuindicine_ : righeDecine_;
}

void frmGeneraTabellaRicercaNumeri::Aggiungi(const RigaTabellaRicerca& riga) {
    ui::ListView& t = TabellaVisibile();
    const int g = Gruppo();
    // A separator row has no cells and is marked by its "salto" tag; it still enters the store, so
    // that grid and store hold the same rows.
    if (riga.Salto) {
        RigheVisibili().Aggiungi(t, riga, " ", {}).Tag = "salto";
        return;
    }
    std::vector<std::string> celle;
    // Cuts the code into pieces of g characters, counted from 1: with g = 10, k = 3 takes
    // characters 31 to 40; with g = 15, k = 5 takes 76 to 90. An empty code still yields its blank
    // cells, which keeps the numbers under their own columns.
    for (int k = 0; k < 90 / g; ++k) celle.push_back(riga.Codice.empty() ? "" : common::MidRiga(riga.Codice, g * k + 1, g));
    // On screen a position has its degree sign ("3°"); the printout keeps the row's "3'".
    for (std::size_t q = 0; q < 5; ++q) celle.push_back(vb::OrdinaliConGrado(riga.Numeri[q]));
    celle.push_back(riga.Ruota);
    RigheVisibili().Aggiungi(t, riga, riga.Testo, celle);
}

// Grid and store are emptied together, then get the heading rows. cmdStampa_Click counts on there
// being three of them.
void frmGeneraTabellaRicercaNumeri::PreparaTabella() {
    TabellaVisibile().Clear();
    RigheVisibili().Svuota();
    for (const RigaTabellaRicerca& r : RigheIntestazioneTabella()) Aggiungi(r);
}

void frmGeneraTabellaRicercaNumeri::cmdCalcola_Click() {
    if (common::Esecuzione::InCorso()) return;
    common::CMouse mouse;
    mouse.SetPointer(11);
    // The rows of the window that showed the table, read again while it is open; once
    // it is closed, the copy taken when it showed the table.
    const std::vector<ui::Form*> aperte = ui::app().Forms();
    // The owner is looked up among the open forms before it is used, because a cast through a
    // pointer to a closed window would be undefined behaviour.
    if (std::find(aperte.begin(), aperte.end(), Owner()) != aperte.end())
        if (auto* ricerca = dynamic_cast<frmRicercaNumeriAmpia*>(Owner())) PrendiRighe(ricerca->ListView1);
    // Leaving here, before PreparaTabella, keeps a table already on show.
    if (tag_.empty()) return;
    const int soglia = cboMinimo.Text().empty() ? 9 : SogliaDaCarattere(cboMinimo.Text()[0]);
    ProgressBar1.SetMax(std::max<std::size_t>(tag_.size(), 1));
    PreparaTabella();
    const bool posizioni = cboVisualizza.ListIndex() == 1;
    auto& colonne = TabellaVisibile().ColumnHeaders();
    // The first of the six closing columns: 16 - 6 = 10 in the tens grid, 13 - 6 = 7 in the
    // fifteens grid. By position, only the first number column keeps a heading, "n.".
    const std::size_t primo = colonne.size() - 6;
    for (std::size_t q = 0; q < 5; ++q) colonne[primo + q].Text = posizioni ? (q == 0 ? "n." : "") : vb::Ordinale(q + 1);
    common::OpzioniEsecuzione o;
    o.Barra = &ProgressBar1;
    const auto esito = common::Esegui(*this, o, [&](common::Esecuzione& e) {
        // One yield, so that the headers and the cleared table show before the rows come.
        e.Aggiorna();
        // The loop walks its own copy, so a PrendiRighe call that refills tag_ during the run
        // cannot invalidate it.
        const std::vector<std::string> tag = tag_;
        const bool singole = cboVisualizza.ListIndex() == 1;
        const auto archivio = common::ctx().Estrazioni.Tutti();
        std::vector<RigaTabellaRicerca> righe;
        for (std::size_t i = 0; i < tag.size(); ++i) {
            e.Progresso(static_cast<double>(i + 1));
            // One tag per call lets the bar advance by source row, while the results stay in the
            // order of the tags.
            for (RigaTabellaRicerca& r : RigheTabellaRicerca(archivio, {tag[i]}, soglia, singole)) righe.push_back(std::move(r));
        }
        return righe;
    });
    // Rows reach the grid only after the whole run, so a run that cannot be shown leaves the
    // headings alone rather than a partial table.
    if (!esito.Mostrabile()) return;
    for (const RigaTabellaRicerca& r : esito.Righe) Aggiungi(r);
}

void frmGeneraTabellaRicercaNumeri::cmdStampa_Click() {
    DatiStampaTabellaRicerca d;
    d.Posizioni = cboVisualizza.ListIndex() == 1;
    d.Gruppo = Gruppo();
    d.Font = common::LeggiIni("Quintara11", "Options", "NomeFontStampa", "Arial Narrow");
    d.Dimensione = common::LeggiInteroIni("Options", "SizeFontStampa", 9, true);
    d.RighePagina =
        std::max(1, common::LeggiInteroIni("Options", "RighePagina", 72, true));
    // The rows after the three leading ones, as the table lists them.
    auto righe = RigheVisibili().InOrdine(TabellaVisibile());
    for (std::size_t r = 3; r < righe.size(); ++r) {
        // righe is a local copy, so moving rows out of it and trimming them leaves the stored rows
        // intact for the next printout.
        RigaTabellaRicerca& riga = righe[r];
        // The table shows the code's first 90 characters and no sixth number.
        if (riga.Codice.size() > 90) riga.Codice.resize(90);
        riga.Numeri[5].clear();
        d.Righe.push_back(std::move(riga));
    }
    // Before a calculation the table has no rows to print.
    if (common::RifiutaStampaVuota(d.Righe.empty())) return;
    common::StampaConDialogo([&](ui::Printer& p, int) { StampaTabellaRicerca(p, d); });
}

} // namespace stats

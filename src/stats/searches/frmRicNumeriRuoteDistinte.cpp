/*
 * Shows a ten-row report that searches fill from outside, and prints or saves it. Each Scrivi
 * method records its text in scritti_, and the visible ones also set the labels; output is built
 * from scritti_ through DatiStampa, so a label set directly would not be printed. An empty
 * description means that no report exists yet. Mostra and Rimetti take and restore the whole state
 * around a search that may be stopped.
 */
#include "stats/searches/frmRicNumeriRuoteDistinte.h"

#include "common/RapportoTesto.h"
#include "common/StampaProtetta.h"
#include "common/modSettaggi.h"
#include "ui/App.h"

#include <algorithm>
#include <vector>

namespace stats {

frmRicNumeriRuoteDistinte::frmRicNumeriRuoteDistinte() : ui::Form(FormName) {
    SetCaption("Quintara - Ricerca numeri ruota per ruota");
    SetClientSize(8880, 5520);
    Label2.SetToolTipText("Descrizione della ricerca effettuata");
    lblNumeriCercati.SetToolTipText("Numeri ricercati");
    FormLoad = [this] {
        common::ImpostaColoriForm(*this);
        for (int r = 0; r <= 9; ++r) {
            lblNEstrazioni[r].SetToolTipText("Estrazioni analizzate");
            lblUsciteTeoriche[r].SetToolTipText("Uscite teoriche");
            lblUsciteEffettive[r].SetToolTipText("Uscite effettive");
            lblRiterdoMax[r].SetToolTipText("Ritardo massimo osservato");
            lblRiterdoAttuale[r].SetToolTipText("Ritardo attuale");
        }
    };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    cmdPrintToFile.Click = [this] { cmdPrintToFile_Click(); };
}

// Column 2, row 3 lands at left 2760 + 2 * 1200 = 5160 and top 1320 + 3 * 360 = 2400. The header's
// member initialisers call this, and scritti_ is declared after those arrays, so it must not be
// touched here.
std::unique_ptr<ui::Label> frmRicNumeriRuoteDistinte::Valore(const char* nome, int colonna, int riga) {
    auto l = std::make_unique<ui::Label>(
        *this, nome, ui::Rect{PrimaColonna + PassoColonne * colonna, 1320 + 360 * riga, PassoColonne - 20, 255}, "", riga);
    l->Alignment = 1;
    return l;
}

// The value goes to 0 before the maximum changes, so a shorter range never meets a larger old
// value. The empty texts clear the row in scritti_ as well as on screen.
void frmRicNumeriRuoteDistinte::AzzeraRiga(int r, int massimo) {
    // A bar never gets an empty or reversed range: a one-draw period still has room.
    ProgressBar[r].SetValue(0);
    ProgressBar[r].SetMax(std::max(1, massimo));
    ScriviRiga(r, {});
}

void frmRicNumeriRuoteDistinte::ScriviDescrizione(const std::string& descrizione) {
    scritti_.Descrizione = descrizione;
    Label2.SetCaption(descrizione);
}

void frmRicNumeriRuoteDistinte::ScriviNumeriCercati(const std::string& numeri) {
    scritti_.Numeri = numeri;
    lblNumeriCercati.SetCaption(numeri);
}

// No label shows the restrictions; they are kept just for the printout and the file.
void frmRicNumeriRuoteDistinte::ScriviRestrizioni(const std::string& restrizioni) {
    scritti_.Restrizioni = restrizioni;
}

void frmRicNumeriRuoteDistinte::ScriviRiga(int r, const std::array<std::string, 5>& v) {
    // at() throws for a row outside 0 to 9 before a label is touched.
    scritti_.Righe.at(static_cast<std::size_t>(r)) = v;
    lblNEstrazioni[r].SetCaption(v[0]);
    lblUsciteTeoriche[r].SetCaption(v[1]);
    lblUsciteEffettive[r].SetCaption(v[2]);
    lblRiterdoMax[r].SetCaption(v[3]);
    lblRiterdoAttuale[r].SetCaption(v[4]);
}

// The time is stamped on the copy, so each output carries its own.
DatiRuoteDistinte frmRicNumeriRuoteDistinte::DatiStampa() const {
    DatiRuoteDistinte d = scritti_;
    d.DataOra = common::DataOraTitolo();
    return d;
}

frmRicNumeriRuoteDistinte::Mostrato frmRicNumeriRuoteDistinte::Mostra() const {
    Mostrato m{Caption(), Visible(), Owner(), scritti_, {}};
    for (int r = 0; r <= 9; ++r) m.Barre.at(static_cast<std::size_t>(r)) = {ProgressBar[r].Value(), ProgressBar[r].Max()};
    return m;
}

void frmRicNumeriRuoteDistinte::Rimetti(const Mostrato& m) {
    SetCaption(m.Titolo);
    ScriviDescrizione(m.Scritti.Descrizione);
    ScriviNumeriCercati(m.Scritti.Numeri);
    ScriviRestrizioni(m.Scritti.Restrizioni);
    for (int r = 0; r <= 9; ++r) {
        const auto i = static_cast<std::size_t>(r);
        ScriviRiga(r, m.Scritti.Righe.at(i));
        // Zero first, then the maximum, then the value: going from 400 of 500 back to 20 of 50,
        // setting the maximum first would leave 400 above it.
        ProgressBar[r].SetValue(0);
        ProgressBar[r].SetMax(m.Barre.at(i).second);
        ProgressBar[r].SetValue(m.Barre.at(i).first);
    }
    // The window that filled it may have closed since.
    const std::vector<ui::Form*> aperte = ui::app().Forms();
    // The saved owner is a plain pointer, so it is put back only if null or still among the open
    // forms; otherwise the present owner stays.
    if (m.Proprietario == nullptr || std::find(aperte.begin(), aperte.end(), m.Proprietario) != aperte.end())
        SetOwner(m.Proprietario);
    // Visibility comes last, after texts and bars are back in place.
    SetVisible(m.Visibile);
}

void frmRicNumeriRuoteDistinte::cmdStampa_Click() {
    // Before a search has written the report there is nothing to print.
    if (common::RifiutaStampaVuota(scritti_.Descrizione.empty())) return;
    common::StampaConDialogo([this](ui::Printer& p, int copie) { StampaRuoteDistinte(p, DatiStampa(), copie); });
}

void frmRicNumeriRuoteDistinte::cmdPrintToFile_Click() {
    const std::string file = common::ChiediFileRapporto(scritti_.Descrizione.empty(), NomeRapportoRuoteDistinte);
    if (file.empty()) return;
    // The data are taken after the file has been chosen, so the time is that of writing.
    common::ScriviRapporto(file, RapportoRuoteDistinte(DatiStampa()));
}

} // namespace stats

/*
 * Computes the delay of each admitted number in each of the five drawn positions and in total, and
 * shows them in six lists. A calculation reads wheels, end date, filter and ordering, ranks the
 * rows and adds them as padded text that the lists can sort by themselves. The rows are kept in
 * mostrate_ and the header of the search in corsa_. Changing the wheels or the ordering empties
 * the lists and the header; the outputs take that header and each list's own order.
 */
#include "stats/multilevel/frmRitPosDet.h"

#include "bets/wagers/GiocaNumeri.h"
#include "common/ArchivioLotto.h"
#include "common/CMouse.h"
#include "common/Context.h"
#include "common/RapportoTesto.h"
#include "common/StampaProtetta.h"
#include "common/modSettaggi.h"
#include "stats/multilevel/RitardiPosizione.h"
#include "stats/shared/ControlliComuni.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Palette.h"
#include "vb/vb.h"

#include <algorithm>

namespace stats {

namespace {

using ui::Rosso;
const char* const PerNumero = "Ordina per numero";

// Pads on the left to the length of the mask: 7 under "@@" becomes " 7", which as text sorts
// before "10".
std::string Campo(std::int32_t v, const char* maschera) { return vb::FormatText(std::to_string(v), maschera); }

} // namespace

frmRitPosDet::frmRitPosDet() : ui::Form(FormName) {
    SetCaption("Quintara - Ritardi in posizione determinata");
    SetClientSize(9480, 7500);
    txtDataFine.SetToolTipText("Data fine ricerca");
    // A drop-down list without free typing: the text is one of the two items, which the comparison
    // with PerNumero in cmdCalcola_Click counts on.
    cboOrdinamento.Style = 2;
    cboOrdinamento.AddItem("Ordina per ritardo attuale");
    cboOrdinamento.AddItem(PerNumero);
    cboOrdinamento.SetToolTipText("Tipo di ordinamento");
    // Lists 0-4 are the five positions, list 5 the total.
    for (int k = 0; k <= 5; ++k) {
        auto& lista = ListView[k];
        lista.SetToolTipText("Risultati");
        lista.AddColumn("N.", 555, 1);
        lista.AddColumn(k == 5 ? "Tot." : "Rit.", 735, 1);
        // Sorted at design: rows take their place by the sort column as they arrive.
        lista.SetSorted(true);
    }
    cmdStampa.SetEnabled(false);
    cmdPrintToFile.SetEnabled(false);

    FormLoad = [this] { Form_Load(); };
    FormUnload = [this](int&) { common::SalvaPosizioneForm(*this); };
    chkRuota.On(&ui::Control::Click, [this](int i) { chkRuota_Click(i); });
    cboOrdinamento.Click = [this] { cboOrdinamento_Click(); };
    cmdCalcola.Click = [this] { cmdCalcola_Click(); };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    cmdPrintToFile.Click = [this] { cmdPrintToFile_Click(); };
    cmdGioca.Click = [] { bets::MostraGiocate(); };
    cmdHelp.Click = [] { common::ctx().Guida.HelpContext(4090); };
    for (int k = 0; k <= 5; ++k) ListView[k].ColumnClick = [this, k](int c) { ListView_ColumnClick(k, c); };
}

void frmRitPosDet::Form_Load() {
    cboOrdinamento.SetListIndex(0);
    // Largest delay first, to match the ordering just selected; cmdCalcola_Click sets order and
    // key again for all six lists.
    for (int k = 0; k <= 4; ++k) ListView[k].SetSortOrder(1);
    auto& c = common::ctx();
    c.FormCorrente = this;
    common::PosizionaForm(*this, c.PosizioneCentrata);
    common::ImpostaColoriForm(*this);
    common::CaricaSettaggiRicerca(false);
}

void frmRitPosDet::chkRuota_Click(int Index) {
    // The shared routine settles the boxes first, since PreparaRicerca reads the wheels from them.
    common::CambiaModificaCancellaRuota(*this, Index);
    PreparaRicerca();
    SvuotaListati();
}

// The ordering is applied as a calculation adds its rows, so a new choice empties the lists and
// takes effect at the next one.
void frmRitPosDet::cboOrdinamento_Click() { SvuotaListati(); }

void frmRitPosDet::SvuotaListati() {
    for (int k = 0; k <= 5; ++k) ListView[k].Clear();
    corsa_.Svuota();
}

// Brings the window back to "nothing computed" and takes the wheels from the boxes. It runs at
// each wheel change and again at the start of a calculation.
void frmRitPosDet::PreparaRicerca() {
    SvuotaListati();
    cmdStampa.SetEnabled(false);
    cmdPrintToFile.SetEnabled(false);
    RuoteScelte = common::RuoteSelezionate(*this);
    NumeroRuoteScelte = 0;
    // Entry 0 is the box for all the wheels and is left out of the count: with wheels 3 and 7
    // ticked the result is 2.
    for (int w = 1; w <= 11; ++w)
        if (RuoteScelte[static_cast<std::size_t>(w)]) ++NumeroRuoteScelte;
}

void frmRitPosDet::cmdCalcola_Click() {
    common::CMouse mouse;
    mouse.SetPointer(11);
    // Runs before the checks, so a refused calculation leaves empty lists and disabled outputs,
    // not the old results.
    PreparaRicerca();
    // Without a wheel no draw could end a delay: the window refuses, as every
    // multi-wheel window does, and computes nothing.
    if (common::ContaRuoteSelezionate(*this) == 0) return;

    auto& c = common::ctx();
    common::Periodo periodo;
    if (!common::LeggiPeriodoPannello(DTPickerA, periodo)) return;
    c.IndiceInizioRicerca = periodo.Inizio;
    c.IndiceFineRicerca = periodo.Fine;

    const bool perNumero = cboOrdinamento.Text() == PerNumero;
    for (int k = 0; k <= 5; ++k) {
        ListView[k].Clear();
        mostrate_[static_cast<std::size_t>(k)].Svuota();
        // By number: ascending on column 0. By delay: descending on column 1. Both are set before
        // the rows go in, because the lists place each row as it arrives.
        ListView[k].SetSortOrder(perNumero ? 0 : 1);
        ListView[k].SetSortKey(perNumero ? 0 : 1);
    }

    const RisultatoRitardiPerPosizione r =
        CalcolaRitardiPosizione(c.Estrazioni.Tutti(), periodo.Fine, RuoteScelte, common::FiltroCorrente());
    // Rows go in already ranked (equal values by number), so the lists' own sorting by
    // text keeps that order.
    for (int k = 0; k <= 5; ++k) {
        // The result keeps the total in column 0 and the positions in 1-5, so lists 0-4 read
        // columns 1-5 and list 5 reads column 0.
        const auto colonna = static_cast<std::size_t>(k == 5 ? 0 : k + 1);
        // Four places, or as many as the list's widest value needs: with one width for
        // all its rows the text order of a list stays its numeric order.
        long long massimo = 0;
        // The maximum is taken over the admitted numbers, the same ones that are listed. If it is
        // 12345 the mask has five places and 37 becomes "   37"; with four, "  37" and "12345"
        // would compare wrongly as text.
        for (int n : r.Consentiti) massimo = std::max<long long>(massimo, r.Ritardo[static_cast<std::size_t>(n)][colonna]);
        const std::string maschera(vb::LarghezzaNumeri(massimo, 4), '@');
        // By number the admitted numbers go in as they come; by delay they are ranked for this
        // list's column, so the six lists can each have a different order.
        for (int n : perNumero ? r.Consentiti : OrdinaPerRitardoPosizione(r, static_cast<int>(colonna))) {
            const RigaPosizioneMostrata riga{Campo(n, "@@"),
                                             Campo(r.Ritardo[static_cast<std::size_t>(n)][colonna], maschera.c_str())};
            auto& voce = mostrate_[static_cast<std::size_t>(k)].Aggiungi(ListView[k], riga, riga.Numero, {riga.Valore});
            voce.SetCellColor(1, Rosso);
        }
    }
    // Kept once the lists are full, so the outputs describe this search even if the date or the
    // restrictions change afterwards.
    corsa_.Tieni(IntestazioneControlli());
    cmdStampa.SetEnabled(true);
    cmdPrintToFile.SetEnabled(true);
}

void frmRitPosDet::ListView_ColumnClick(int Index, int colonna) {
    // Sorts the clicked list alone; the other five keep their order.
    OrdinaAlClic(ListView[Index], colonna);
}

ListeRitardiPosizione frmRitPosDet::ListeMostrate() const {
    ListeRitardiPosizione liste;
    for (int k = 0; k <= 5; ++k) {
        // Each list is read in its own current order, so a sort by header click carries over to
        // printout and report.
        liste[static_cast<std::size_t>(k)] = mostrate_[static_cast<std::size_t>(k)].InOrdine(ListView[k]);
    }
    return liste;
}

common::IntestazioneAnalisi frmRitPosDet::Intestazione() const {
    // The controls are the fallback for when no finished search is held.
    return corsa_.Vuoto() ? IntestazioneControlli() : *corsa_;
}

common::IntestazioneAnalisi frmRitPosDet::IntestazioneControlli() const {
    common::IntestazioneAnalisi t;
    t.DataFine = vb::FormatData(DTPickerA.Value());
    t.Tutte = chkRuota[0].Value() == ui::vbChecked;
    if (!t.Tutte) t.Sigle = SigleRuoteSpuntate(chkRuota);
    // The restrictions are stored as text at this moment, so a kept header goes on naming the ones
    // then in force.
    t.Restrizioni = common::DescrizioneRestrizioni(false);
    return t;
}

void frmRitPosDet::cmdStampa_Click() {
    // Header, rows and time are gathered before the dialog opens; the print routine uses these
    // copies, so the sheets agree with the window as it was at the click.
    const common::IntestazioneAnalisi t = Intestazione();
    const ListeRitardiPosizione liste = ListeMostrate();
    const std::string dataOra = common::DataOraTitolo();
    common::StampaConDialogo(
        corsa_, [&](ui::Printer& p, int copie) { StampaRitardiPosizione(p, copie, t, liste, dataOra); });
}

void frmRitPosDet::cmdPrintToFile_Click() {
    const common::IntestazioneAnalisi t = Intestazione();
    // The proposed name is built from the header of the search. An empty answer means no file, and
    // nothing is written.
    const std::string file = common::ChiediFileRapporto(corsa_, NomeRapportoRitardiPosizione(t));
    if (file.empty()) return;
    common::ScriviRapporto(file, RapportoRitardiPosizione(t, ListeMostrate(), common::DataOraTitolo()));
}

} // namespace stats

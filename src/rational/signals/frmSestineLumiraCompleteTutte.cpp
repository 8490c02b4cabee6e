/*
 * Adds to the book window a panel that lists, for the five numbers drawn on one wheel at the end
 * date, the signals reaching a chosen percentage. The constructor builds the panel and chains its
 * refresh steps behind the book's own handlers, so the wheel combo and the date label follow the
 * book's controls. The summary button finds the draw, has the book calculated if its list is
 * empty, and fills the list and riepilogo_ together. Printing and the text file then take their
 * rows from riepilogo_ through that list.
 */
#include "rational/signals/frmSestineLumiraCompleteTutte.h"

#include "common/CercaEstrazione.h"
#include "common/Context.h"
#include "common/RapportoTesto.h"
#include "common/StampaProtetta.h"
#include "rational/signals/StampaRiepilogoSegnalazioni.h"
#include "ui/Constants.h"
#include "ui/TextMetrics.h"
#include "vb/vb.h"

#include <algorithm>
#include <array>
#include <utility>

namespace rational::segnali {

namespace {

// Runs the handler the book set first, then the addition.
void Dopo(std::function<void()>& evento, std::function<void()> poi) {
    // The old handler is moved into the closure before evento is overwritten. Capturing evento by
    // reference instead would make the new handler call itself without end. The test on prima is
    // needed because calling an empty std::function throws.
    evento = [prima = std::move(evento), poi = std::move(poi)] {
        if (prima) prima();
        poi();
    };
}

} // namespace

frmSestineLumiraCompleteTutte::frmSestineLumiraCompleteTutte()
    : libri::FinestraLibro(FormName, libri::VarianteLibro::SestineLumiraCompleteTutte),
      cmdRiepilogo(*this, "cmdRiepilogo", {8240, 5100, 2400, 375}, "Riepilogo segnalazioni"),
      lblPercentualeRiepilogo(*this, "lblPercentualeRiepilogo", {10800, 5160, 1500, 255}, "Perc. minima:"),
      cboPercentualeRiepilogo(*this, "cboPercentualeRiepilogo", {12350, 5130, 800, 315}),
      lblEstrazioneRiepilogo(*this, "lblEstrazioneRiepilogo", {8240, 5640, 3900, 255}),
      cboRuota(*this, "cboRuota", {12350, 5610, 800, 315}),
      fraRiepilogo(*this, "fraRiepilogo", {120, 2040, 7800, 7200}, "Riepilogo segnalazioni"),
      ListViewRiepilogo(&fraRiepilogo, "ListViewRiepilogo", {120, 300, 7560, 6300}),
      cmdStampaRiepilogo(&fraRiepilogo, "cmdStampaRiepilogo", {120, 6720, 600, 375}),
      cmdTxtRiepilogo(&fraRiepilogo, "cmdTxtRiepilogo", {780, 6720, 600, 375}),
      cmdChiudi(&fraRiepilogo, "cmdChiudi", {6480, 6720, 1200, 375}, "Chiudi") {
    static const char* const soglie[] = {"10", "20", "30", "40", "50", "60", "70", "80", "90",
                                         "91", "92", "93", "94", "95", "96", "97", "98", "99"};
    // The threshold is the item's place in the list: only its items can be chosen.
    cboPercentualeRiepilogo.Style = 2;
    for (const char* s : soglie) cboPercentualeRiepilogo.AddItem(s);
    cboRuota.Style = 2;
    ListViewRiepilogo.AddColumn("Num.", 900);
    ListViewRiepilogo.AddColumn("Perc.", 900);
    ListViewRiepilogo.AddColumn("Segnalati", LarghezzaSegnalati);
    ListViewRiepilogo.SetFont({"Courier", 9});
    cmdStampaRiepilogo.SetToolTipText("Stampa");
    cmdTxtRiepilogo.SetToolTipText("Salva su file di testo");
    // Hidden until cmdRiepilogo_Click has filled it. The close button only hides it again and
    // leaves the rows in place.
    fraRiepilogo.SetVisible(false);

    cmdRiepilogo.Click = [this] { cmdRiepilogo_Click(); };
    cmdStampaRiepilogo.Click = [this] { cmdStampaRiepilogo_Click(); };
    cmdTxtRiepilogo.Click = [this] { cmdTxtRiepilogo_Click(); };
    cmdChiudi.Click = [this] { fraRiepilogo.SetVisible(false); };
    // The book's own handlers first: the wheels, the seats and the end date also renew the
    // wheels of the summary and the date its label names.
    for (auto& [i, c] : chkRuota) Dopo(c->Click, [this] { CaricaComboRuote(); });
    // cmdSede is dereferenced here, so the base constructor must already have created the seat
    // buttons for this variant.
    for (auto& [i, b] : *cmdSede) Dopo(b->Click, [this] { CaricaComboRuote(); });
    Dopo(txtDataFine.Change, [this] { AggiornaEtichetta(); });
    Dopo(FormLoad, [this] {
        // Position 7 is the eighth item, "80". This runs after the book's load handler, so the
        // label and wheels are read from the controls as that handler left them.
        cboPercentualeRiepilogo.SetListIndex(7);
        AggiornaEtichetta();
        CaricaComboRuote();
    });
}

void frmSestineLumiraCompleteTutte::AggiornaEtichetta() {
    // The text ends in " su " because the wheel follows it: in the combo beside the label on
    // screen, and as the next argument in Titolo().
    estrazioneRiepilogo_ = "dei numeri estratti il " + txtDataFine.Text() + " su ";
    lblEstrazioneRiepilogo.SetCaption(estrazioneRiepilogo_);
}

// Box 0 stands for wheels 1 to 10 only, and wheel 11 needs its own tick. With 3 and 7 ticked the
// combo gets two items; with 0 and 11 it gets eleven. Each rebuild selects the first item again,
// and with nothing ticked the combo stays empty.
void frmSestineLumiraCompleteTutte::CaricaComboRuote() {
    const auto& sigle = common::ctx().SigleRuote;
    cboRuota.Clear();
    const bool tutte = chkRuota[0].Value() == ui::vbChecked;
    for (int r = 1; r <= 10; ++r)
        if (tutte || chkRuota[r].Value() == ui::vbChecked) cboRuota.AddItem(sigle[static_cast<std::size_t>(r)]);
    if (chkRuota[11].Value() == ui::vbChecked) cboRuota.AddItem(sigle[11]);
    if (cboRuota.ListCount() > 0) cboRuota.SetListIndex(0);
}

std::string frmSestineLumiraCompleteTutte::Titolo() const {
    return TitoloRiepilogo(estrazioneRiepilogo_, cboRuota.Text(), cboPercentualeRiepilogo.Text());
}

void frmSestineLumiraCompleteTutte::cmdRiepilogo_Click() {
    // A date the search refuses, or no wheel to read, leaves the summary as it was.
    const auto trovata = common::CercaEstrazione(txtDataFine.Text(), false);
    if (trovata.ErroreData) return;
    const auto& sigle = common::ctx().SigleRuote;
    // The wheel is found by its text because the combo position is not the wheel number: with only
    // 3 and 7 listed, position 1 is wheel 7.
    int ruota = 0;
    for (int r = 1; r <= 11 && ruota == 0; ++r)
        if (sigle[static_cast<std::size_t>(r)] == vb::Trim(cboRuota.Text())) ruota = r;
    if (ruota == 0) return;
    // EstrazioneTrovata counts from 1, so draw 1 is element 0. The wheels in the record are
    // zero-based too, hence ruota - 1 below.
    const auto& record = common::ctx().Estrazioni.Tutti()[static_cast<std::size_t>(trovata.EstrazioneTrovata - 1)];
    std::array<int, 5> estratti{};
    for (std::size_t p = 0; p < 5; ++p) {
        const int x = record.Ruote[static_cast<std::size_t>(ruota - 1)][p];
        // A stored value above 90 is no lottery number and becomes 0: 90 is kept, 91 is not.
        estratti[p] = x <= 90 ? x : 0;
    }
    // A negative index, with nothing chosen, is raised to 0, the first threshold, 10.
    const int soglia = SogliaRiepilogo(std::max(cboPercentualeRiepilogo.ListIndex(), 0));
    // A book already listed is reused as it is. Otherwise the calculation must run before the
    // tabulation handler, which is called only if one is set.
    if (ListView1.Count() == 0) {
        cmdCalcola_Click();
        if (cmdTabulato.Click) cmdTabulato.Click();
    }
    // Stands in when no book results from the calculation. It is a named local so that the
    // reference l stays valid until the function ends.
    const libri::Libro vuoto{};
    const libri::Libro& l = LibroCorrente() ? *LibroCorrente() : vuoto;
    // The list and riepilogo_ are emptied and refilled together, since the outputs later match one
    // against the other.
    ListViewRiepilogo.Clear();
    riepilogo_.Svuota();
    std::vector<RigaSegnalati> righe = RigheRiepilogo(l.Primi, estratti, soglia);
    // A low threshold signals most of the 90 numbers in one row: the column takes its widest
    // row whole, and the list scrolls sideways to it.
    int larghezza = LarghezzaSegnalati;
    for (const RigaSegnalati& r : righe)
        larghezza = std::max(larghezza, static_cast<int>(ui::TextWidth(r.Segnalati, ListViewRiepilogo.Font())) + 240);
    ListViewRiepilogo.ColumnHeaders()[2].Width = larghezza;
    for (RigaSegnalati& r : righe) {
        // The texts are copied first because r is moved in the same call, and the order in which
        // arguments are evaluated is not fixed.
        const std::string numero = r.Numero, percentuale = r.Percentuale, segnalati = r.Segnalati;
        riepilogo_.Aggiungi(ListViewRiepilogo, std::move(r), numero, {percentuale, segnalati});
    }
    fraRiepilogo.SetVisible(true);
}

void frmSestineLumiraCompleteTutte::cmdStampaRiepilogo_Click() {
    if (common::RifiutaStampaVuota(ListViewRiepilogo.Count() == 0)) return;
    const auto righe = riepilogo_.InOrdine(ListViewRiepilogo);
    const std::string titolo = Titolo();
    // The lambda holds titolo and righe by reference, so printing has to finish before this
    // function returns.
    common::StampaConDialogo([&](ui::Printer& p, int) { StampaRiepilogo(p, titolo, righe); });
}

void frmSestineLumiraCompleteTutte::cmdTxtRiepilogo_Click() {
    const std::string file = common::ChiediFileRapporto(
        ListViewRiepilogo.Count() == 0, NomeFileRiepilogo(cboPercentualeRiepilogo.Text(), cboRuota.Text()));
    // An empty name means there is no file to write.
    if (file.empty()) return;
    common::ScriviRapporto(file, RigheFileRiepilogo(Titolo(), riepilogo_.InOrdine(ListViewRiepilogo)));
}

} // namespace rational::segnali

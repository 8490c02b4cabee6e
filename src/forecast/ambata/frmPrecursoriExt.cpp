/*
 * Finds which numbers came out in the draws before each outing of a searched number and lists
 * them, alone or in sets. An archive pass fills Presenze, then Cerca turns that table into rows
 * for the set size picked in cboInsieme. cmdCalcola_Click skips the pass when Insiemi is filled
 * and UltimaPassata equals the present inputs, so whatever drops Insiemi forces a full run. The
 * rows are kept in insiemi_ and their heading in corsa_, and Mostrati joins the two for the
 * printout and the text report. The handlers that clear or read the rows return at once while a
 * search of this window is running.
 */
#include "forecast/ambata/frmPrecursoriExt.h"

#include "bets/wagers/GiocaNumeri.h"
#include "bets/wagers/frmGiocateSuper.h"
#include "common/CMouse.h"
#include "common/Context.h"
#include "common/Esecuzione.h"
#include "common/RapportoTesto.h"
#include "common/StampaProtetta.h"
#include "common/modSettaggi.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "vb/vb.h"

#include <array>

namespace forecast {

namespace {

// Runs parallel to Dimensioni: the entry at index 5 names sets of 7 numbers and Dimensioni[5] is
// 7. Form_Load adds the entries in this order and Cerca uses the list index as the subscript, so a
// new size needs a place in both arrays and a new bound in Cerca.
const std::array<const char*, 9> VociInsieme{
    "Visualizza precursori singoli",   "Visualizza insiemi di 2 numeri", "Visualizza insiemi di 3 numeri",
    "Visualizza insiemi di 4 numeri",  "Visualizza insiemi di 5 numeri", "Visualizza insiemi di 7 numeri",
    "Visualizza insiemi di 9 numeri",  "Visualizza insiemi di 12 numeri", "Visualizza insiemi di 15 numeri"};
constexpr std::array<std::int32_t, 9> Dimensioni{1, 2, 3, 4, 5, 7, 9, 12, 15};
constexpr ui::Color GialloChiaro = 0xC0FFFF; // red 255, green 255, blue 192

} // namespace

// The wheel boxes are created for Lotto alone; with super set, chkRuota stays null and code that
// reaches for it has to test it first.
FinestraPrecursoriExt::FinestraPrecursoriExt(const char* nome, bool super) : ui::Form(nome), Super(super) {
    SetCaption(super ? "Precursori SuperEnalotto (Extended)" : "Precursori (Extended)");
    SetClientSize(12240, 8340);
    if (!super) {
        // Boxes 0 and 1 share the left position 120, and box 11 lands at 120 + 420 * 10 = 4320.
        // Box 0 is then hidden and gets no handler, so the usable indexes are 1 to 11.
        chkRuota = std::make_unique<ui::ControlArray<ui::CheckBox>>(ui::Range(0, 11), [this](int i) {
            return std::make_unique<ui::CheckBox>(&Frame1, "chkRuota", ui::Rect{120 + 420 * (i > 0 ? i - 1 : 0), 240, 390, 390},
                                                  "", i);
        });
        (*chkRuota)[0].SetVisible(false);
        // The index is captured by value, because the handler runs long after the loop variable is
        // gone.
        for (int i = 1; i <= 11; ++i) (*chkRuota)[i].Click = [this, i] { chkRuota_Click(i); };
    }
    cboNumero.SetToolTipText("Numero da ricercare");
    cboNumeroEstrazioni.SetToolTipText("Estrazioni precedenti da analizzare");
    // Any count of previous draws may be typed: the search reads as many as the archive holds.
    cboNumeroEstrazioni.Digitazione = ui::ComboBox::Digitabile::NumeroIntero;
    Check1.SetToolTipText("Prende in considerazione solamente le ultime sortite indicate nella casella a fianco");
    cboUscite.Style = 2;
    cboUscite.SetToolTipText("Ultime sortite da considerare");
    txtDataInizio.SetToolTipText("Data inizio ricerca");
    txtDataFine.SetToolTipText("Data fine ricerca");
    cboInsieme.Style = 2;
    cboInsieme.SetToolTipText("Insiemi di precursori da valutare");
    ListView[0].SetToolTipText("Lista insiemi di precursori");
    ListView[0].AddColumn("Numeri", 4200);
    ListView[0].AddColumn("al", 800, 2);
    ListView[0].AddColumn("Presenze", 1000, 2);
    ListView[1].SetToolTipText("Lista precursori attualmente presenti");
    ListView[1].AddColumn("   Numero", 1800);
    lblSortite.SetToolTipText("Sortite del numero ricercato");
    cmdStampa.SetEnabled(false);
    cmdPrintToFile.SetEnabled(false);

    FormLoad = [this] { Form_Load(); };
    FormUnload = [this](int&) { common::SalvaPosizioneForm(*this); };
    // Typing a number clears the rows as well as the cached sets. Picking one from the drop-down
    // drops the cache alone, so the earlier rows stay readable until the next calculation, which
    // is then a full run and clears them.
    cboNumero.Change = [this] { Invalida(true); };
    cboNumero.Click = [this] { Invalida(false); };
    cboNumeroEstrazioni.Change = [this] { Invalida(true); };
    cboNumeroEstrazioni.Click = [this] { Invalida(true); };
    Check1.Click = [this] { Check1_Click(); };
    cmdCalcola.Click = [this] { cmdCalcola_Click(); };
    cmdCancella.Click = [this] { cmdCancella_Click(); };
    cmdGioca.Click = [this] { cmdGioca_Click(); };
    cmdHelp.Click = [this] {
        if (!RicercaInCorso()) common::ctx().Guida.HelpContext(6120);
    };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    cmdPrintToFile.Click = [this] { cmdPrintToFile_Click(); };
    ListView[0].ItemClick = [this](int) { ListView_Click(); };
}

void FinestraPrecursoriExt::Form_Load() {
    for (int n = 1; n <= 18; ++n) {
        cboNumeroEstrazioni.AddItem(std::to_string(n));
        cboUscite.AddItem(std::to_string(n));
    }
    for (int n = 1; n <= 90; ++n) cboNumero.AddItem(std::to_string(n));
    // Positions count from 0 and the entries from 1, so index 8 selects "9", the value
    // EstrazioniDaAnalizzare starts with.
    cboNumeroEstrazioni.SetListIndex(8);
    cboNumero.SetListIndex(0);
    cboUscite.SetListIndex(0);
    // Matches the unticked Check1; Check1_Click later switches the enabled state and the colour
    // together.
    cboUscite.SetEnabled(false);
    cboUscite.SetBackColor(ui::vbButtonFace);
    for (const char* voce : VociInsieme) cboInsieme.AddItem(voce);
    cboInsieme.SetListIndex(0);
    auto& c = common::ctx();
    c.FormCorrente = this;
    common::PosizionaForm(*this, c.PosizioneCentrata);
    common::CaricaSettaggiRicerca(true);
    common::ImpostaColoriForm(*this);
    cmdCancella.SetToolTipText("Azzera il contenuto della lista");
}

// The cache needs no reset for a new wheel: the wheel is part of Ingressi, and a different one
// fails the comparison with UltimaPassata.
void FinestraPrecursoriExt::chkRuota_Click(int Index) {
    common::ctx().FormCorrente = this;
    common::CambiaModificaCancellaRuotaSingola(*this, Index);
}

// Dropping Insiemi is enough to force a new pass, whatever UltimaPassata holds. Without the guard,
// a change arriving during a run would empty the sets the search is working with.
void FinestraPrecursoriExt::Invalida(bool svuota) {
    if (RicercaInCorso()) return;
    Insiemi.reset();
    if (svuota) cmdCancella_Click();
}

void FinestraPrecursoriExt::Check1_Click() {
    if (RicercaInCorso()) return;
    const bool spuntata = Spuntata(Check1);
    cboUscite.SetEnabled(spuntata);
    cboUscite.SetBackColor(spuntata ? GialloChiaro : ui::vbButtonFace);
    // cmdCalcola_Click falls back on this field when the box is clear, so a count left over from
    // the last run, say 5, would otherwise still be passed to the search.
    if (!spuntata) UltimeSortite = 0;
    cmdCancella_Click();
}

void FinestraPrecursoriExt::BloccaIngressi(bool blocca) {
    for (ui::Control* c : std::initializer_list<ui::Control*>{&cboNumero, &cboNumeroEstrazioni, &Check1, &DTPickerDa,
                                                              &DTPickerA, &cmdCalcola, &cboInsieme, &cmdCancella,
                                                              &ListView[0]})
        c->SetEnabled(!blocca);
    // Kept out of the loop above because the end of a run must not enable it unless Check1 is
    // ticked.
    cboUscite.SetEnabled(!blocca && Spuntata(Check1));
    if (chkRuota)
        for (int i = 1; i <= 11; ++i) (*chkRuota)[i].SetEnabled(!blocca);
}

// The period is read before anything is cleared, so a refused one leaves the rows, the cache and
// the indexes of the last run as they were.
void FinestraPrecursoriExt::cmdCalcola_Click() {
    if (common::Esecuzione::InCorso()) return;
    common::CMouse mouse;
    mouse.SetPointer(11);
    common::Periodo periodo;
    if (!common::LeggiPeriodo(&DTPickerDa, DTPickerA, periodo, {.SpostaPicker = true, .SuperEnalotto = Super})) return;
    IndiceInizio = periodo.Inizio;
    IndiceFine = periodo.Fine;

    Ingressi ingressi;
    ingressi.Ruota = static_cast<std::int16_t>(common::RuotaSpuntata(*this));
    ingressi.Inizio = IndiceInizio;
    ingressi.Fine = IndiceFine;
    ingressi.Estrazioni = vb::ValArrotondato(cboNumeroEstrazioni.Text(), 1e9);
    ingressi.Numero = vb::ValArrotondato(cboNumero.Text(), 1e9);
    ingressi.Ultime = Spuntata(Check1) ? vb::ValArrotondato(cboUscite.Text(), 1e9) : UltimeSortite;

    auto& c = common::ctx();
    // The set size is not among the inputs compared. With the number, the wheel, the period and
    // the counts unchanged and Insiemi filled, going from sets of 4 to sets of 5 skips the pass
    // and appends the new rows below the old ones.
    if (!(Insiemi && UltimaPassata == ingressi)) {
        // A full run: the archive pass first.
        ListView[0].Clear();
        insiemi_.Svuota();
        corsa_.Svuota();
        ListView[1].Clear();
        lblSortite.SetCaption("");
        Presenze = {};
        Insiemi.reset();
        // Cleared before the pass and set again only when the pass returns a table, so a stopped
        // pass is not taken for a finished one, either by the next click or by the heading code
        // below.
        UltimaPassata.reset();
        // A value of 0 or less becomes wheel 1, which keeps the later subscript into NomiRuote
        // from going negative.
        RuotaScelta = ingressi.Ruota > 0 ? ingressi.Ruota : 1;
        EstrazioniDaAnalizzare = ingressi.Estrazioni;
        NumeroCercato = ingressi.Numero;
        UltimeSortite = ingressi.Ultime;
        ProgressBar1.SetMax(90);
        common::Esegui(*this, Opzioni(), [&](common::Esecuzione& e) {
            ParametriPassata p{periodo, EstrazioniDaAnalizzare, NumeroCercato, UltimeSortite, RuotaScelta};
            auto fermo = [&](std::int32_t) { return e.Stop(); };
            auto t =
                Super ? PassataSuper(c.SuperEnalotto.Tutti(), p, fermo) : PassataLotto(c.Estrazioni.Tutti(), p, fermo);
            if (t) {
                Presenze = std::move(*t);
                // Recorded before the search because it describes Presenze, not the rows: if Cerca
                // is stopped, the table still belongs to these inputs.
                UltimaPassata = ingressi;
                Cerca(e);
            } else {
                ProgressBar1.SetValue(0);
            }
        });
    } else {
        common::Esegui(*this, Opzioni(), [&](common::Esecuzione& e) { Cerca(e); });
    }
    // The rows listed come from the pass of these inputs (the one made now, or the one kept).
    if (ListView[0].Count() > 0 && UltimaPassata == ingressi) {
        // The heading is written from the fields the pass used, not from the controls, so a typed
        // text that was rounded appears as the value really searched.
        PrecursoriEstesiMostrati t;
        t.Super = Super;
        t.Estrazioni = std::to_string(EstrazioniDaAnalizzare);
        t.Ruota = c.NomiRuote[static_cast<std::size_t>(RuotaScelta)];
        t.Numero = std::to_string(NumeroCercato);
        t.Sortite = Presenze.NumeroSortite();
        t.DataDa = periodo.DataInizio;
        t.DataA = periodo.DataFine;
        corsa_.Tieni(std::move(t));
    }
    // A completed search always leaves a row; a stopped one enables the outputs only over rows.
    if (ListView[0].Count() > 0) {
        cmdStampa.SetEnabled(true);
        cmdPrintToFile.SetEnabled(true);
    }
}

common::OpzioniEsecuzione FinestraPrecursoriExt::Opzioni() {
    common::OpzioniEsecuzione o;
    o.Stop = common::FinestraStop::Annulla;
    o.Descrizione = "Analisi estrazioni...";
    // The argument is true when the controls are to be given back, the reverse of what
    // BloccaIngressi expects, hence the negation.
    o.Abilita = [this](bool abilita) {
        BloccaIngressi(!abilita);
    };
    return o;
}

// Works on the Presenze table left by the pass and passes Insiemi along as the cache of larger
// sets. A stopped search adds no rows and leaves those already listed in place.
void FinestraPrecursoriExt::Cerca(common::Esecuzione& stop) {
    const int scelta = cboInsieme.ListIndex();
    // Index 6 gives sets of 9; an index outside 0 to 8 gives size 0 instead of reading past the
    // array.
    const std::int32_t dimensione = scelta >= 0 && scelta < 9 ? Dimensioni[static_cast<std::size_t>(scelta)] : 0;
    const RisultatoInsiemi r = CalcolaInsiemiPrecursori(Presenze, NumeroCercato, dimensione, Insiemi,
                                                        [&](std::int32_t massimo, std::int32_t valore) {
                                                            // The maximum goes first so that the value is set
                                                            // against its own scale; the same callback tells the
                                                            // search whether to stop.
                                                            ProgressBar1.SetMax(massimo);
                                                            ProgressBar1.SetValue(valore);
                                                            return stop.Stop();
                                                        });
    lblSortite.SetCaption(r.Sortite);
    if (r.Interrotta) {
        ProgressBar1.SetValue(0);
        return;
    }
    for (const RigaInsieme& riga : r.Righe) AggiungiInsieme({riga.Testo, riga.Percentuale, riga.Presenze});
    if (dimensione == 1) ProgressBar1.SetValue(ProgressBar1.Max());
    // Tests the whole list, not this search alone: a search that finds nothing below earlier rows
    // adds no such line.
    if (ListView[0].Count() == 0) AggiungiInsieme({"Nessun dato da visualizzare", "", ""});
}

void FinestraPrecursoriExt::AggiungiInsieme(std::vector<std::string> riga) {
    // The text and the cells are copied before riga is moved from. The row must have at least one
    // element; Cerca passes three.
    const std::string testo = riga[0];
    const std::vector<std::string> celle(riga.begin() + 1, riga.end());
    insiemi_.Aggiungi(ListView[0], std::move(riga), testo, celle);
}

// Answers from the fields of the last pass, not from the controls, so a row still refers to its
// own number after another has been picked in cboNumero.
void FinestraPrecursoriExt::ListView_Click() {
    if (RicercaInCorso()) return;
    const int scelta = ListView[0].SelectedIndex();
    // List positions start at 1 here, and a lower value means no row is selected.
    if (scelta < 1) return;
    ListView[1].Clear();
    ParametriPresenti p;
    p.Fine = IndiceFine;
    p.Estrazioni = EstrazioniDaAnalizzare;
    p.NumeroCercato = NumeroCercato;
    p.Ruota = RuotaScelta;
    // The record is looked up through the list entry, which stays right if the list order differs
    // from the order of adding. Its first cell holds the numbers of the set.
    p.Numeri = NumeriDellaRiga(insiemi_.DellaVoce(ListView[0], scelta)[0]);
    const auto& c = common::ctx();
    const auto righe = Super ? PrecursoriPresentiSuper(c.SuperEnalotto.Tutti(), p, common::FiltroCorrente())
                             : PrecursoriPresentiLotto(c.Estrazioni.Tutti(), p);
    for (const std::string& r : righe) ListView[1].Add(r);
}

// Rows, records and heading go together, so the outputs cannot pair an old heading with an empty
// list. Insiemi and Presenze are left alone, and the same inputs can be listed again without a new
// pass.
void FinestraPrecursoriExt::cmdCancella_Click() {
    if (RicercaInCorso()) return;
    ListView[0].Clear();
    insiemi_.Svuota();
    corsa_.Svuota();
    ListView[1].Clear();
}

void FinestraPrecursoriExt::cmdGioca_Click() {
    if (Super) ui::form<bets::frmGiocateSuper>().Show(ui::vbModeless, nullptr);
    else bets::MostraGiocate();
}

// Without a kept heading a default one is used, so the game is set here in either case. The date
// is that of the output, not of the search.
PrecursoriEstesiMostrati FinestraPrecursoriExt::Mostrati() const {
    PrecursoriEstesiMostrati m = corsa_.Vuoto() ? PrecursoriEstesiMostrati{} : *corsa_;
    m.Super = Super;
    m.Oggi = common::Adesso("%d/%m/%Y");
    m.Righe = insiemi_.InOrdine(ListView[0]);
    return m;
}

void FinestraPrecursoriExt::cmdStampa_Click() {
    if (RicercaInCorso()) return;
    const PrecursoriEstesiMostrati m = Mostrati();
    // The callback holds m by reference, so it has to run before this function returns.
    common::StampaConDialogo(corsa_, [&](ui::Printer& p, int copie) { StampaPrecursoriEstesi(p, copie, m); },
                             common::AvvisoStampa::Testo);
}

void FinestraPrecursoriExt::cmdPrintToFile_Click() {
    if (RicercaInCorso()) return;
    const PrecursoriEstesiMostrati m = Mostrati();
    const std::string file = common::ChiediFileRapporto(corsa_, NomeRapportoPrecursoriEstesi(m));
    // An empty name means no file was chosen, and nothing is written.
    if (file.empty()) return;
    common::ScriviRapporto(file, RapportoPrecursoriEstesi(m));
}

// Asks about this window's run, while cmdCalcola_Click calls InCorso without naming a window.
bool FinestraPrecursoriExt::RicercaInCorso() const { return common::Esecuzione::InCorso(*this); }

} // namespace forecast

/*
 * Drives the search for the numbers that come out together with, or soon after, a set chosen on a
 * board of 90, for Lotto, 10eLotto and SuperEnalotto. Board clicks and the draw loader fill
 * scelti_; the calculation turns the controls into parameters and a table of draws, runs the
 * search and hands the result to elenchi_, which fills the two lists. The headings are stored with
 * that result, and the printout and the text report read them from there, not from the controls.
 * Changing the selection empties the lists, so old results never stand beside new numbers.
 */
#include "forecast/spies/FinestraSimpatici.h"

#include "common/ArchivioLotto.h"
#include "common/CMouse.h"
#include "common/Context.h"
#include "common/ElencoNumeriDat.h"
#include "common/Esecuzione.h"
#include "common/Giornale.h"
#include "common/RapportoTesto.h"
#include "common/StampaProtetta.h"
#include "common/TestataRapporto.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "forecast/spies/ListeSpie.h"
#include "forecast/spies/NumeriSimpatici.h"
#include "stats/shared/ControlliComuni.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Controls.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <algorithm>
#include <bit>

namespace forecast::spie {

namespace {

constexpr const char* AppIni = "Quintara11";
constexpr ui::Color Giallo = ui::RGB(255, 255, 0), Rosso = ui::RGB(255, 0, 0);
constexpr ui::Color Azzurro = ui::RGB(192, 255, 255), Blu = ui::RGB(0, 0, 128);

// Only the ticked value counts; whatever else the box holds reads as not ticked.
bool Spuntato(const ui::CheckBox& c) { return c.Value() == ui::vbChecked; }
// Both message helpers return void, which lets a void method write "return Avviso(...)" to tell
// the user and leave in one statement.
void Avviso(const std::string& testo) { ui::MsgBox(testo, ui::vbExclamation, ui::app().Title); }
void Avverti(const std::string& testo) { ui::MsgBox(testo, ui::vbOKOnly, ui::app().Title); }

// The record keeps the date as eight characters without separators: "07012024" becomes
// "07/01/2024". The lengths are given explicitly, so the field needs no terminator.
std::string DataRecord(const char* data) {
    return std::string(data, 2) + "/" + std::string(data + 2, 2) + "/" + std::string(data + 4, 4);
}

} // namespace

// The properties are set first and the event handlers attached at the end, so no value assigned in
// between can run a handler on a half-built window. gioco_ is fixed here, and later methods branch
// on it.
FinestraSimpatici::FinestraSimpatici(const char* nome, GiocoSimpatici gioco) : ui::Form(nome), gioco_(gioco) {
    const bool lotto = gioco == GiocoSimpatici::Lotto;
    SetCaption(gioco == GiocoSimpatici::Lotto          ? "Quintara - Numeri Simpatici o numeri Spia"
               : gioco == GiocoSimpatici::DieciELotto ? "Quintara - Numeri Simpatici o numeri Spia 10eLotto"
                                                       : "Quintara - Numeri Simpatici o numeri Spia SuperEnalotto");
    SetClientSize(12000, 8175);
    for (int k = 0; k <= 89; ++k) {
        lblTabella[k].SetToolTipText("Fare click per selezionare/deselezionare un numero");
        lblTabella[k].Alignment = 2;
        // k is captured by value, so each label keeps its own index; the label at index k stands
        // for number k + 1.
        lblTabella[k].Click = [this, k] { lblTabella_Click(k); };
        Dipingi(k + 1);
    }
    lblSelezionati.SetToolTipText("Quantità di numeri selezionati");
    cboQuanti.Style = 2;
    cboQuanti.SetToolTipText("Quantità minima da rilevare");
    Check1.SetToolTipText("Permette di inserire i numeri sortiti nell'estrazione indicata");
    txtNumeroEstrazione.MaxLength = lotto ? 7 : 5;
    txtNumeroEstrazione.SetToolTipText("N. estrazione da verificare");
    txtNumeroEstrazione.SetEnabled(false);
    cmdOk.SetEnabled(false);
    // The position boxes open only when the matching "determined positions" box is ticked.
    for (int p = 1; p <= 5; ++p) {
        chkPosizione[p].SetEnabled(false);
        chkPosizioneS[p].SetEnabled(false);
    }
    optStessaEstrazione.SetToolTipText("Rileva i simpatici nella stessa estrazione");
    optEstrazioniSuccessive.SetToolTipText("Rileva i simpatici nelle estrazioni successive");
    txtNumeroEstrazioni.MaxLength = 2;
    txtNumeroEstrazioni.SetToolTipText("Quantità di estrazioni successive da analizzare");
    optEstrazioniSuccessive.SetValue(true);
    cboSorte.Style = 2;
    cboSorte.SetToolTipText("Sorte minima da rilevare");
    // The order of these entries matters: the calculation takes the list index plus 1 as the Sorte
    // value, so "Ambi" at index 1 becomes 2.
    for (const char* s : {lotto ? "Estratti" : "Numeri", "Ambi", "Terni"}) cboSorte.AddItem(s);
    Label5[0].SetCaption("Numeri ricercati");
    Label5[1].SetCaption(lotto ? "Formazioni spiate" : "Numeri spiati");
    for (ui::ListView* l : {&ListView1, &ListView2}) l->SetToolTipText("Elenco numeri simpatici");
    ListView1.AddColumn("   Numero", 1200, 0);
    ListView1.AddColumn("Sortite", lotto ? 1100 : 1200, 2);
    // The five position columns exist on Lotto only, where the drawing order of a wheel is known.
    if (lotto)
        for (int p = 1; p <= 5; ++p) ListView1.AddColumn(vb::Ordinale(p) + " p.", 600, 2);
    // Both columns inside the list beside its scroll bar: a count at its right edge is never
    // cut there (1487 read as 148).
    ListView2.AddColumn("Formazione", 1250, 0);
    ListView2.AddColumn("Sortite", 700, 2);
    lblEstrazioniConsiderate.SetToolTipText("Estrazioni analizzate");
    // Calculation opens with the first selected number, the two outputs with the first completed
    // search.
    for (ui::CommandButton* b : {&cmdCalcola, &cmdStampa, &cmdPrintToFile}) b->SetEnabled(false);
    frameSceltaStampa.SetVisible(false);
    txtDataInizio.SetVisible(false);
    txtDataFine.SetVisible(false);
    txtDataInizio.SetToolTipText("Data inizio ricerca");
    txtDataFine.SetToolTipText("Data fine ricerca");
    if (!lotto) {
        // The twins have no wheels, no positions and none of the Lotto-only options.
        for (int i = 0; i <= 11; ++i) chkRuota[i].SetVisible(false);
        for (ui::Control* c : std::initializer_list<ui::Control*>{&chkPosDet, &lblPosCercati, &chkPosDetSpiati, &lblPosSpiati,
                                                                   &chkSola, &lblSola, &chk2Consecutive, &chkOrdinate, &lblCerca})
            c->SetVisible(false);
        for (int p = 1; p <= 5; ++p) {
            chkPosizione[p].SetVisible(false);
            chkPosizioneS[p].SetVisible(false);
        }
        txtNumeroEstrazioni.SetText("");
        txtNumeroEstrazioni.SetEnabled(false);
        // The SuperEnalotto draw loader keeps the words of the Lotto one beside its box.
        if (gioco == GiocoSimpatici::DieciELotto)
            for (ui::Control* c : std::initializer_list<ui::Control*>{&Check1, &txtNumeroEstrazione, &cmdOk, &lblDataEstrazione})
                c->SetVisible(false);
    }

    FormLoad = [this] { Form_Load(); };
    Activate = [this] { Form_Activate(); };
    // The cancel argument is ignored: closing saves the window's position and is never refused
    // here.
    FormUnload = [this](int&) { common::SalvaPosizioneForm(*this, false); };
    cmdCancella.Click = [this] { cmdCancella_Click(); };
    for (int i = 0; i <= 11; ++i) chkRuota[i].Click = [this, i] { chkRuota_Click(i); };
    Check1.Click = [this] { Check1_Click(); };
    txtNumeroEstrazione.Change = [this] { txtNumeroEstrazione_Change(); };
    txtNumeroEstrazione.GotFocus = [this] {
        txtNumeroEstrazione.SelStart = 0;
        txtNumeroEstrazione.SelLength = 7;
    };
    // The key arrives by reference, so the filter's answer replaces it before the box sees it.
    for (ui::TextBox* t : {&txtNumeroEstrazione, &txtNumeroEstrazioni})
        t->KeyPress = [](int& tasto) { tasto = common::FiltraTastoNumerico(tasto, false, false); };
    cmdOk.Click = [this] { cmdOk_Click(); };
    // This only opens or closes the five boxes; their ticks stay as they were.
    chkPosDet.Click = [this] {
        for (int p = 1; p <= 5; ++p) chkPosizione[p].SetEnabled(Spuntato(chkPosDet));
    };
    chkPosDetSpiati.Click = [this] {
        for (int p = 1; p <= 5; ++p) chkPosizioneS[p].SetEnabled(Spuntato(chkPosDetSpiati));
    };
    // On the twins the count of later draws has no meaning within one draw, so its box is emptied
    // and closed. On Lotto the box is left alone and the two options about later draws are dropped
    // instead.
    optStessaEstrazione.Click = [this] {
        if (gioco_ != GiocoSimpatici::Lotto) {
            txtNumeroEstrazioni.SetText("");
            txtNumeroEstrazioni.SetBackColor(ui::vbButtonFace);
            txtNumeroEstrazioni.SetEnabled(false);
            lblMessaggio.SetCaption("");
            SvuotaListe();
            return;
        }
        const bool stessa = optStessaEstrazione.Value();
        if (stessa) {
            // Unticking before disabling matters: a tick left on a disabled box would still be
            // read by the calculation.
            chk2Consecutive.SetValue(ui::vbUnchecked);
            chkSola.SetValue(ui::vbUnchecked);
        }
        chk2Consecutive.SetEnabled(!stessa);
        chkSola.SetEnabled(!stessa);
    };
    // The twins get their count box back with 5 as a starting value, because the same-draw choice
    // had emptied it.
    optEstrazioniSuccessive.Click = [this] {
        if (gioco_ != GiocoSimpatici::Lotto) {
            txtNumeroEstrazioni.SetEnabled(true);
            txtNumeroEstrazioni.SetBackColor(ui::vbWhite);
            txtNumeroEstrazioni.SetText("5");
            SvuotaListe();
            return;
        }
        chk2Consecutive.SetEnabled(optEstrazioniSuccessive.Value());
        chkSola.SetEnabled(optEstrazioniSuccessive.Value());
    };
    // The option on consecutive draws needs later draws, so ticking it moves the interval choice
    // there. Unticking changes nothing, which keeps this handler from undoing the same-draw one.
    chk2Consecutive.Click = [this] {
        if (Spuntato(chk2Consecutive)) optEstrazioniSuccessive.SetValue(true);
    };
    txtNumeroEstrazioni.Change = [this] {
        // The count is held to 18: typing 25 turns into 18. The replacement is below the limit, so
        // a Change event raised by it ends at this test.
        if (vb::ValTroncato(txtNumeroEstrazioni.Text(), 2147483647.0) >= 19) {
            txtNumeroEstrazioni.SetText("18");
            SvuotaListe();
        }
    };
    txtNumeroEstrazioni.GotFocus = [this] {
        txtNumeroEstrazioni.SelStart = 0;
        txtNumeroEstrazioni.SelLength = 10;
    };
    cboSorte.Click = [this] { cboSorte_Click(); };
    ListView1.ColumnClick = [this](int colonna) { stats::OrdinaAlClic(ListView1, colonna); };
    cmdGioca.Click = [this] {
        const char* finestra = gioco_ == GiocoSimpatici::Lotto          ? "frmGiocate"
                               : gioco_ == GiocoSimpatici::DieciELotto ? "frmGiocate10eLotto"
                                                                       : "frmGiocateSuper";
        ui::app().OpenForm(finestra).Show(ui::vbModeless, nullptr);
    };
    cmdHelp.Click = [this] { common::ctx().Guida.HelpContext(gioco_ == GiocoSimpatici::SuperEnalotto ? 22080 : 4140); };
    cmdAnnulla.Click = [this] { frameSceltaStampa.SetVisible(false); };
    // The choice of lists to print opens only over a list to print.
    cmdStampa.Click = [this] {
        if (common::RifiutaStampaVuota(elenchi_.Vuoto())) return;
        ui::ApriRiquadro(frameSceltaStampa);
    };
    cmdStampaListaSpiati.Click = [this] { StampaLista(true); };
    cmdStampaListaRicercati.Click = [this] { StampaLista(false); };
    cmdPrintToFile.Click = [this] { cmdPrintToFile_Click(); };
    cmdCalcola.Click = [this] { cmdCalcola_Click(); };
}

void FinestraSimpatici::Form_Load() {
    auto& c = common::ctx();
    NascondiEsclusi();
    c.FormCorrente = this;
    common::PosizionaForm(*this, c.PosizioneCentrata);
    common::CaricaSettaggiRicerca(gioco_ != GiocoSimpatici::Lotto);
    common::ImpostaColoriForm(*this);
    const char* sezione = gioco_ == GiocoSimpatici::Lotto          ? "Settings"
                          : gioco_ == GiocoSimpatici::DieciELotto ? "Settings10"
                                                                  : "SettingsSuper";
    const auto colore = static_cast<ui::Color>(
        common::LeggiInteroIni(sezione, "ColoreListe", 9033978, true));
    for (int i = 0; i <= 1; ++i) Label5[i].SetBackColor(colore);
    ListView1.SetSortOrder(1);
    // The constructor chose later draws for the three games; the twins start from the same draw
    // instead.
    if (gioco_ != GiocoSimpatici::Lotto) optStessaEstrazione.SetValue(true);
    cboSorte.SetListIndex(0);
    // Called directly so that the column heading and the interval choices match the first entry
    // even if setting the index raises no event.
    cboSorte_Click();
    cmdCancella.SetToolTipText("Azzera la tabella dei numeri inseriti");
}

void FinestraSimpatici::Form_Activate() { NascondiEsclusi(); }

// Runs on load and again at each activation, so a restriction changed in another window is applied
// on coming back. The draw loader relies on the result: it skips the numbers whose label is
// hidden.
void FinestraSimpatici::NascondiEsclusi() {
    const common::Filtro filtro = common::FiltroCorrente();
    for (int n = 1; n <= 90; ++n)
        if (!filtro.NumeroConsentito(n)) lblTabella[n - 1].SetVisible(false);
}

// n is the number itself, 1 to 90. scelti_ is indexed by number and the labels from 0, hence the
// two different subscripts. Changing scelti_ does not repaint: whoever writes an element calls
// this after it.
void FinestraSimpatici::Dipingi(int n) {
    const bool s = scelti_[static_cast<std::size_t>(n)];
    lblTabella[n - 1].SetBackColor(s ? Giallo : Azzurro);
    lblTabella[n - 1].SetForeColor(s ? Rosso : Blu);
}

// The numbers come out ascending and without duplicates, since the result is read off the flags.
// Element 0 of scelti_ stands for no number and is skipped.
std::vector<int> FinestraSimpatici::Selezionati() const {
    std::vector<int> n;
    for (int x = 1; x <= 90; ++x)
        if (scelti_[static_cast<std::size_t>(x)]) n.push_back(x);
    return n;
}

// To be called after every change of scelti_: it brings the counter, the calculate button and the
// minimum choices back in line with the selection.
void FinestraSimpatici::AggiornaNumeriSelezionati() {
    const int quanti = static_cast<int>(Selezionati().size());
    lblSelezionati.SetCaption(std::to_string(quanti));
    cmdCalcola.SetEnabled(quanti >= 1);
    cboQuanti.Clear();
    // A minimum above what one draw can hold could never be met. With 7 numbers selected, Lotto
    // offers 1 to 5, 10eLotto 1 to 7 and SuperEnalotto 1 to 6.
    const int tetto = gioco_ == GiocoSimpatici::Lotto ? 5 : gioco_ == GiocoSimpatici::DieciELotto ? 10 : 6;
    for (int k = 1; k <= std::min(quanti, tetto); ++k) cboQuanti.AddItem(std::to_string(k) + " dei selezionati");
    // Rebuilding the entries loses the earlier choice, so the minimum goes back to 1. With nothing
    // selected the combo stays empty.
    if (cboQuanti.ListCount() > 0) cboQuanti.SetListIndex(0);
}

void FinestraSimpatici::SvuotaListe() { elenchi_.Svuota(); }

void FinestraSimpatici::lblTabella_Click(int k) {
    auto& s = scelti_[static_cast<std::size_t>(k + 1)];
    // With ten numbers already selected, a click on an eleventh falls into the else branch, which
    // leaves it unselected; a click on a selected number always frees it.
    if (!s && Selezionati().size() < 10)
        s = true;
    else
        s = false;
    Dipingi(k + 1);
    AggiornaNumeriSelezionati();
    SvuotaListe();
    lblEstrazioniConsiderate.SetCaption("");
}

// Also used by the draw loader, which needs an empty board before it selects the numbers of a
// draw. It leaves the loader's own box and date label alone, so they can call it without losing
// what was typed.
void FinestraSimpatici::cmdCancella_Click() {
    scelti_.fill(false);
    for (int n = 1; n <= 90; ++n) Dipingi(n);
    lblSelezionati.SetCaption("0");
    SvuotaListe();
    lblEstrazioniConsiderate.SetCaption("");
    lblMessaggio.SetCaption("");
    cmdStampa.SetEnabled(false);
    cmdPrintToFile.SetEnabled(false);
    AggiornaNumeriSelezionati();
}

void FinestraSimpatici::chkRuota_Click(int i) {
    common::ctx().FormCorrente = this;
    common::CambiaModificaCancellaRuota(*this, i);
    if (Spuntato(chkRuota[0])) {
        Check1.SetEnabled(false);
        return;
    }
    int spuntate = 0;
    // Box 0 stands for all the wheels and is not counted; the single wheels are 1 to 11.
    for (int w = 1; w <= 11; ++w) spuntate += Spuntato(chkRuota[w]) ? 1 : 0;
    // A draw can be loaded only when exactly one wheel is ticked, because its five numbers are
    // read from that wheel. With two ticked, the reader would take the first and pass over the
    // second, so the loader is emptied and closed.
    if (spuntate == 1) {
        Check1.SetEnabled(true);
        return;
    }
    Check1.SetValue(ui::vbUnchecked);
    Check1.SetEnabled(false);
    txtNumeroEstrazione.SetBackColor(ui::vbButtonFace);
    txtNumeroEstrazione.SetEnabled(false);
    txtNumeroEstrazione.SetText("");
    cmdOk.SetEnabled(false);
    lblDataEstrazione.SetCaption("");
}

// 10eLotto shares the Lotto count because its numbers are derived from the Lotto draws; only
// SuperEnalotto has an archive of its own.
std::int32_t FinestraSimpatici::UltimaEstrazione() const {
    return gioco_ == GiocoSimpatici::SuperEnalotto ? common::ctx().NumeroEstrazioniSuper : common::ctx().NumeroEstrazioni;
}

std::int32_t FinestraSimpatici::PrimaEstrazioneCaricabile() const {
    return gioco_ == GiocoSimpatici::SuperEnalotto ? common::EstrazioneInizio1947 : 1;
}

// Draw n is element n - 1 of the archive. An index outside it leaves the numbers empty and the
// date as the caller passed it. On the Lotto archive the date is filled even when no wheel is
// ticked, but the numbers then stay empty.
void FinestraSimpatici::LeggiNumeriEstrazione(std::int32_t n, std::vector<int>& numeri, std::string& data) const {
    const auto& c = common::ctx();
    numeri.clear();
    if (gioco_ == GiocoSimpatici::SuperEnalotto) {
        const auto tutte = c.SuperEnalotto.Tutti();
        // The test for n below 1 comes first, so the conversion to an unsigned size never sees a
        // negative value.
        if (n < 1 || static_cast<std::size_t>(n) > tutte.size()) return;
        const auto& r = tutte[static_cast<std::size_t>(n - 1)];
        data = DataRecord(r.Data);
        for (int k = 0; k < 6; ++k) numeri.push_back(r.Numeri[k]);
        return;
    }
    const auto tutte = c.Estrazioni.Tutti();
    if (n < 1 || static_cast<std::size_t>(n) > tutte.size()) return;
    const auto& r = tutte[static_cast<std::size_t>(n - 1)];
    data = DataRecord(r.Data);
    int w = 0;
    // The loop ends at the first ticked wheel. w keeps the box index, where 0 means none found, so
    // the record's wheel is w - 1.
    for (int k = 1; k <= 11 && w == 0; ++k)
        if (Spuntato(chkRuota[k])) w = k;
    if (w == 0) return;
    for (int k = 0; k < 5; ++k) numeri.push_back(r.Ruote[w - 1][k]);
}

void FinestraSimpatici::Check1_Click() {
    if (Spuntato(Check1)) {
        txtNumeroEstrazione.SetBackColor(ui::vbWhite);
        txtNumeroEstrazione.SetEnabled(true);
        txtNumeroEstrazione.SetText(std::to_string(UltimaEstrazione()));
        cmdOk.SetEnabled(true);
        std::vector<int> numeri;
        std::string data;
        // The date is read here as well, so the label is right whether or not setting the text
        // raises the Change event.
        LeggiNumeriEstrazione(UltimaEstrazione(), numeri, data);
        lblDataEstrazione.SetCaption("del " + data);
        return;
    }
    txtNumeroEstrazione.SetBackColor(ui::vbButtonFace);
    txtNumeroEstrazione.SetEnabled(false);
    txtNumeroEstrazione.SetText("");
    cmdOk.SetEnabled(false);
    lblDataEstrazione.SetCaption("");
}

// Runs at each keystroke, so a number still being typed already counts: on the way to 123 the text
// passes through 1 and 12, and each one in range shows its own date and clears the board. Out of
// range, only the date goes and the selection stays.
void FinestraSimpatici::txtNumeroEstrazione_Change() {
    const std::int32_t n = vb::ValTroncato(txtNumeroEstrazione.Text(), 2147483647.0);
    if (n > UltimaEstrazione() || n < PrimaEstrazioneCaricabile()) {
        lblDataEstrazione.SetCaption("");
        return;
    }
    std::vector<int> numeri;
    std::string data;
    LeggiNumeriEstrazione(n, numeri, data);
    lblDataEstrazione.SetCaption("del " + data);
    cmdCancella_Click();
}

void FinestraSimpatici::cmdOk_Click() {
    if (!cmdOk.Enabled()) return;
    const std::int32_t n = vb::ValTroncato(txtNumeroEstrazione.Text(), 2147483647.0);
    // An index below 1 is refused as one past the last: there is no record to load. The
    // SuperEnalotto records before 1947 load like the others (the date label only shows the
    // draws from 1947 on).
    if (n > UltimaEstrazione() || n < 1) {
        ui::MsgBox("Ultima estrazione memorizzata n. " + std::to_string(UltimaEstrazione()), ui::vbExclamation,
                   ui::app().Title);
        return;
    }
    // The board is cleared first, so the loaded draw replaces the earlier selection and does not
    // add to it.
    cmdCancella_Click();
    std::vector<int> numeri;
    std::string data;
    LeggiNumeriEstrazione(n, numeri, data);
    // A 0 marks a missing number. Lotto still loads the others, so 12, 0, 45, 7, 88 selects four
    // numbers; SuperEnalotto loads a draw only when all six are there.
    const bool completa = std::find(numeri.begin(), numeri.end(), 0) == numeri.end();
    if (gioco_ == GiocoSimpatici::Lotto || completa)
        for (int x : numeri)
            if (x >= 1 && x <= 90 && lblTabella[x - 1].Visible()) {
                scelti_[static_cast<std::size_t>(x)] = true;
                Dipingi(x);
            }
    // Needed once more after the loop, because the clearing above left the minimum combo empty and
    // the calculate button off.
    AggiornaNumeriSelezionati();
}

void FinestraSimpatici::cboSorte_Click() {
    const std::string sorte = cboSorte.Text();
    // An index of -1, with nothing chosen, is treated like the first entry.
    const bool estratti = cboSorte.ListIndex() <= 0;
    if (!estratti) {
        // Pairs and triples are searched in later draws only. The choice is moved before the
        // same-draw button is disabled, so the disabled button is never left as the active one.
        if (!optEstrazioniSuccessive.Value()) optEstrazioniSuccessive.SetValue(true);
        optStessaEstrazione.SetEnabled(false);
    } else {
        optStessaEstrazione.SetEnabled(true);
    }
    // The first column is named after what its rows hold; an empty text would blank the heading,
    // so it is skipped.
    if (!sorte.empty()) ListView1.ColumnHeaders()[0].Text = sorte;
    SvuotaListe();
}

void FinestraSimpatici::cmdCalcola_Click() {
    // A second start is refused while a search is running, before anything on the window is
    // touched.
    if (common::Esecuzione::InCorso()) return;
    common::CMouse clessidra;
    clessidra.SetPointer(11);
    if (gioco_ == GiocoSimpatici::Lotto)
        CalcolaLotto();
    else
        CalcolaGemelli();
}


// Everything that can refuse the input comes first, so most refusals leave the old lists on
// screen. Only then are the lists emptied, the remaining parameters filled and the search started.
void FinestraSimpatici::CalcolaLotto() {
    auto& c = common::ctx();
    const std::vector<int> spie = Selezionati();
    if (spie.empty()) return Avviso("E' necessario selezionare almeno un numero !");
    std::int32_t n = 0;
    common::Periodo periodo;
    if (!LeggiIntervalloSpie(optEstrazioniSuccessive, txtNumeroEstrazioni, DTPickerDa, DTPickerA, lblMessaggio,
                             lblEstrazioniConsiderate, false, n, periodo))
        return;
    ParametriSimpatici p;
    // The || stops at the first refusal, so the second group of positions is not even read and the
    // user gets one message at a time. Each call fills a bit mask for the search and a text for
    // the headings.
    if (!PosizioniSpie(chkPosDet, chkPosizione, "ricercati",
                       "E' necessario selezionare almeno una posizione estrattiva dei n. ricercati!", p.PostiCercati,
                       TestoPosDetRicercati) ||
        !PosizioniSpie(chkPosDetSpiati, chkPosizioneS, "spiati",
                       "E' necessario selezionare almeno una posizione estrattiva dei n. spiati!", p.PostiSpiati,
                       TestoPosDetSpiati))
        return;
    p.Ruote = RuoteSpie(chkRuota, TestoRuote);
    // The clamp turns an index of -1 into 0, so the cast receives only 1, 2 or 3.
    p.Tipo = static_cast<Sorte>(std::clamp(cboSorte.ListIndex(), 0, 2) + 1);
    // Each bit of the mask is one drawing position, and a position holds one number. A triple
    // needs three of them, so "Terni" with two positions is refused.
    if (std::popcount(p.PostiSpiati) < static_cast<int>(p.Tipo))
        return Avverti("Selezionare almeno " + std::to_string(static_cast<int>(p.Tipo)) + " posizioni estrattive dei n. spiati!");
    SvuotaListe();
    // An earlier sort by column is switched off, so the new rows stay in the order in which they
    // are added.
    ListView1.SetSorted(false);
    // The last n draws of the period have too few draws after them to start from. With a period
    // from 100 to 200 and n = 5, the bar runs to 95.
    ProgressBar1.SetMax(periodo.Fine - n - periodo.Inizio);
    // The entry begins with its number, "3 dei selezionati", and one character is enough because
    // Lotto offers at most 5. An empty combo gives 0 and ends the run.
    p.Minimo = cboQuanti.Text().empty() ? 0 : cboQuanti.Text()[0] - '0';
    if (p.Minimo <= 0) return;
    // A draw cannot show more of the chosen numbers than the positions looked at: a minimum of 3
    // over two positions could never be reached.
    if (p.Minimo > std::popcount(p.PostiCercati))
        return Avverti("Selezionare almeno " + std::to_string(p.Minimo) + " posizioni estrattive dei n. ricercati!");

    p.Spie = spie;
    p.Successive = n;
    p.Periodo = periodo;
    p.Consecutive = Spuntato(chk2Consecutive);
    p.SoloUltima = Spuntato(chkSola);
    p.Filtro = common::FiltroCorrente();
    const TabellaEstrazioni t = TabellaLotto(c.Estrazioni.Tutti(), p.Periodo.Inizio, p.Periodo.Fine, p.Filtro, Spuntato(chkOrdinate));
    ProgressBar1.SetCaptionEsc();
    const auto esito = Cerca(t, p);
    // Cleared before the outcome is tested, so the Esc hint goes away on every path out.
    ProgressBar1.SetCaption("");
    if (!esito.Mostrabile()) return;
    const RisultatoSimpatici& r = esito.Righe;
    // A stopped search shows nothing new: the lists and the count stay as the search emptied
    // them, the buttons as they were, and the bar goes back to its start.
    if (r.Interrotta) {
        ProgressBar1.SetValue(0);
        return;
    }
    // The headings are taken from the controls at this moment and kept with the lists, so a later
    // change of wheels or dates does not alter the printout of this search.
    elenchi_.Mostra(r, p.Tipo, p.PostiSpiati, true, " ", TestataControlli());
    // With no rows the file is not written, and the one from an earlier search stays.
    if (ListView1.Count() > 0) ScriviSimpatici(static_cast<int>(p.Tipo), r.Spiati);
    ProgressBar1.SetValue(ProgressBar1.Max());
    lblEstrazioniConsiderate.SetCaption(std::to_string(r.Considerate));
    cmdStampa.SetEnabled(true);
    cmdPrintToFile.SetEnabled(true);
}

// The search of the three games through the runner: every input and the board are off while it
// runs; Esc pressed while it runs and the close box stop it.
common::Esito<RisultatoSimpatici> FinestraSimpatici::Cerca(const TabellaEstrazioni& t, const ParametriSimpatici& p) {
    common::OpzioniEsecuzione o;
    for (int k = 0; k < 90; ++k) o.Anche.push_back(&lblTabella[k]);
    o.Esc = true;
    // The table and the parameters are captured by reference: they are locals of the calculating
    // method and must live until the runner returns. The inner function is how the search asks
    // whether it has to stop.
    return common::Esegui(*this, o, [&](common::Esecuzione& e) { return CercaSimpatici(t, p, [&] { return e.Stop(); }); });
}

void FinestraSimpatici::ScriviSimpatici(int tipo, const std::vector<RigaSpiata>& spiati) {
    common::ElencoNumeriDat elenco;
    // The all-wheels box wins over the single ones; otherwise the short names are joined, each
    // followed by a space.
    if (Spuntato(chkRuota[0])) {
        elenco.Ruote = "Tutte";
    } else {
        for (int w = 1; w <= 11; ++w)
            if (Spuntato(chkRuota[w])) elenco.Ruote += common::ctx().SigleRuote[static_cast<std::size_t>(w)] + " ";
    }
    elenco.Date = {vb::FormatData(DTPickerDa.Value()), vb::FormatData(DTPickerA.Value())};
    // The numbers of the listed rows, as the search ranked them: the first 30 single numbers,
    // or the numbers of the formations up to 101.
    for (std::size_t i = 0; i < spiati.size(); ++i) {
        const RigaSpiata& riga = spiati[i];
        if (tipo == 1) {
            if (i >= 30) break;
            elenco.Numeri.push_back(riga.Numeri[0]);
            continue;
        }
        for (int k = 0; k < riga.Quanti; ++k) {
            // The limit can cut a formation in two. With pairs, 50 rows give 100 numbers, the next
            // row adds its first number as the 101st and the second is left out. The break leaves
            // only the inner loop, but later rows stop at the same test.
            if (elenco.Numeri.size() >= 101) break;
            elenco.Numeri.push_back(riga.Numeri[static_cast<std::size_t>(k)]);
        }
    }
    // The lists are already filled: a file that can't be written is only told, and the old one stays.
    if (!common::ScriviElencoNumeri(common::FileSimpatici, elenco))
        ui::MsgBox(common::MessaggioNonScritto("Impossibile scrivere il file", common::PercorsoFile(common::FileSimpatici)),
                   ui::vbCritical, "Errore");
}

// The path of 10eLotto and SuperEnalotto: the same steps as on Lotto without wheels, positions or
// the list file.
void FinestraSimpatici::CalcolaGemelli() {
    auto& c = common::ctx();
    const bool super = gioco_ == GiocoSimpatici::SuperEnalotto;
    const std::vector<int> spie = Selezionati();
    if (spie.empty()) return Avviso("E' necessario selezionare almeno un numero !");
    std::int32_t n = 0;
    common::Periodo periodo;
    if (!LeggiIntervalloSpie(optEstrazioniSuccessive, txtNumeroEstrazioni, DTPickerDa, DTPickerA, lblMessaggio,
                             lblEstrazioniConsiderate, super, n, periodo))
        return;
    // The search range is also published in the shared context. Its end is the last draw that
    // still has n draws after it, so a period ending at 200 with n = 5 gives 195.
    c.IndiceInizioRicerca = periodo.Inizio;
    c.IndiceFineRicerca = periodo.Fine - n;
    ParametriSimpatici p;
    p.Tipo = static_cast<Sorte>(std::clamp(cboSorte.ListIndex(), 0, 2) + 1);
    SvuotaListe();
    ListView1.SetSorted(false);
    ProgressBar1.SetMax(periodo.Fine - n - periodo.Inizio);
    // The whole leading number is parsed here, because 10eLotto goes up to 10: the first character
    // alone would turn "10 dei selezionati" into 1.
    p.Minimo = vb::ValTroncato(cboQuanti.Text(), vb::LimiteLng);
    p.Spie = spie;
    p.Successive = n;
    p.Periodo = periodo;
    p.Filtro = common::FiltroCorrente();
    const TabellaEstrazioni t =
        super ? TabellaSuperEnalotto(c.SuperEnalotto.Tutti(), p.Periodo.Inizio, p.Periodo.Fine, p.Filtro)
              : Tabella10eLotto(c.Estrazioni.Tutti(), p.Periodo.Inizio, p.Periodo.Fine, p.Filtro);
    const auto esito = Cerca(t, p);
    if (!esito.Mostrabile()) return;
    // A stopped search leaves the lists and the count empty, the buttons as they were, and
    // the bar back at its start.
    if (esito.Righe.Interrotta) {
        ProgressBar1.SetValue(0);
        return;
    }
    const RisultatoSimpatici& r = esito.Righe;
    // The position mask is 0 and the positions flag false, since these games keep no drawing order
    // to show.
    elenchi_.Mostra(r, p.Tipo, 0, false, "", TestataControlli());
    ProgressBar1.SetValue(ProgressBar1.Max());
    lblEstrazioniConsiderate.SetCaption(std::to_string(r.Considerate));
    cmdStampa.SetEnabled(true);
    cmdPrintToFile.SetEnabled(true);
}

// --- Printouts and report ------------------------------------------------------------


std::string FinestraSimpatici::TestoNumeri() const {
    std::string t;
    // Each number's label shows the number itself.
    for (int n : Selezionati()) t += (t.empty() ? "" : " -") + std::to_string(n);
    return t;
}

// There are two wordings: the capitalised one stands as a heading line of its own, the other
// begins with a space so that it can be appended straight to the period or the wheels. In the
// second, a count of 0 or an empty box reads as the same draw.
std::string FinestraSimpatici::TestoIntervallo(bool maiuscola) const {
    if (maiuscola)
        return optStessaEstrazione.Value() ? "Nella stessa estrazione"
                                           : "Nelle " + txtNumeroEstrazioni.Text() + " estrazioni successive";
    if (optEstrazioniSuccessive.Value() && vb::ValTroncato(txtNumeroEstrazioni.Text(), 2147483647.0) != 0)
        return " nelle " + txtNumeroEstrazioni.Text() + " estrazioni successive";
    return " nella stessa estrazione";
}

std::string FinestraSimpatici::TestoPosizioni() const {
    return TestoPosDetSpiati.empty() ? TestoPosDetRicercati : TestoPosDetRicercati + " - " + TestoPosDetSpiati;
}

// Collects what the outputs need to describe the search. It reads the live controls, so it must be
// called when the result is shown, not when it is printed.
TestataSpie FinestraSimpatici::TestataControlli() {
    TestataSpie t;
    t.Valori = TestoNumeri();
    t.Dal = vb::FormatData(DTPickerDa.Value());
    t.Al = vb::FormatData(DTPickerA.Value());
    t.Intervallo = TestoIntervallo(false);
    t.IntervalloTitolo = TestoIntervallo(true);
    t.Ruote = TestoRuote;
    t.Posizioni = TestoPosizioni();
    t.Restrizioni = common::RigheDiTesto(common::DescrizioneRestrizioni(false));
    if (gioco_ != GiocoSimpatici::Lotto) t.DopoRestrizioni = common::DescrizionePosizioniDeterminate(*this);
    // Single numbers on Lotto are the one case with a count for each position; this flag later
    // selects the layout that prints those counts.
    t.Estratti = gioco_ == GiocoSimpatici::Lotto && cboSorte.ListIndex() == 0;
    return t;
}

// true prints ListView1, false ListView2. One list can be empty while the other has rows, so the
// chosen one is tested by itself. After a refusal the choice panel stays open for the other list.
void FinestraSimpatici::StampaLista(bool spiati) {
    const ui::ListView& lista = spiati ? ListView1 : ListView2;
    if (lista.Count() == 0 || elenchi_.Vuoto()) {
        ui::MsgBox(common::NullaDaStampare, ui::vbOKOnly, ui::app().Title);
        return;
    }
    // The headings of the search the lists show.
    const TestataSpie& t = elenchi_.Testata();
    const bool lotto = gioco_ == GiocoSimpatici::Lotto, super = gioco_ == GiocoSimpatici::SuperEnalotto;
    const std::string titolo = gioco_ == GiocoSimpatici::DieciELotto ? "Quintara - Numeri Simpatici/Spia 10eLotto"
                                                                      : "Quintara - Numeri Simpatici/Spia Superenalotto";
    StampaElencoSpie s;
    if (spiati) {
        if (lotto) {
            s.Testata = {"Quintara by Verdane - Numeri Simpatici/Spia ", " Numeri : " + t.Valori + " -" + t.Periodo(),
                         "Sulle ruote : " + t.Ruote + t.Intervallo};
            // The positions line is added only when there is one, to avoid an empty heading.
            if (!t.Posizioni.empty()) s.Testata.push_back(t.Posizioni);
        } else if (super) {
            s.Testata = {titolo, " Numeri : " + t.Valori + " -" + t.Periodo(), t.IntervalloTitolo};
        } else {
            s.Testata = {titolo, " Numeri : " + t.Valori, t.Periodo() + t.Intervallo};
        }
        s.Larghezza = lotto ? 100 : 80;
        s.Didascalia = "Lista numeri spiati";
        s.ColonnaDidascalia = 29;
        s.TitoloPosizioni = t.Estratti;
        s.Voci = elenchi_.Voci(lista, t.Estratti);
        // Rows with counts for each position need their own layout; the others are set out in
        // columns.
        s.Righe = t.Estratti ? Disposizione::Posizioni : Disposizione::Unita8;
        s.LarghezzaRighe = lotto ? 100 : 80;
    } else {
        s.Testata = {lotto ? "Quintara by Verdane - Numeri Simpatici/Spia - " : titolo, " Numeri : " + t.Valori,
                     t.Periodo() + t.Intervallo};
        s.Larghezza = 80;
        s.Didascalia = "Sortite dei numeri cercati";
        s.ColonnaDidascalia = 26;
        s.Voci = elenchi_.Voci(lista, false);
        s.Righe = lotto ? Disposizione::Divisa15 : Disposizione::Divisa21;
        s.LarghezzaRighe = lotto ? 100 : 80;
    }
    s.Restrizioni = t.Restrizioni;
    s.DopoRestrizioni = t.DopoRestrizioni;
    StampaPagineSpie(s, lotto ? 10 : 12);
    frameSceltaStampa.SetVisible(false);
}

void FinestraSimpatici::cmdPrintToFile_Click() {
    const bool lotto = gioco_ == GiocoSimpatici::Lotto, super = gioco_ == GiocoSimpatici::SuperEnalotto;
    // Lotto names the file after the wheels of the search shown. Before a first result there are
    // no stored headings, so the current text of the wheels is used.
    const std::string nome = lotto ? "Numeri_simpatici_" + (elenchi_.Vuoto() ? TestoRuote : elenchi_.Testata().Ruote)
                             : super ? "Numeri_simpatici_superenalotto.txt"
                                     : "Numeri_simpatici_10eLotto.txt";
    const std::string file = common::ChiediFileRapporto(elenchi_.Vuoto(), nome);
    // An empty name means there is no file to write, and nothing is built.
    if (file.empty()) return;
    const TestataSpie& t = elenchi_.Testata();
    RapportoElenchiSpie r;
    if (lotto) {
        r.Testata = {"Quintara - Numeri simpatici/Spia", " Numeri : " + t.Valori, t.Periodo() + t.Intervallo};
        if (!t.Posizioni.empty()) r.Testata.push_back(t.Posizioni);
    } else if (super) {
        r.Testata = {"Quintara - Numeri simpatici Superenalotto", " Numeri : " + t.Valori + " -" + t.Periodo(),
                     t.IntervalloTitolo};
    } else {
        r.Testata = {"Quintara - Numeri simpatici 10eLotto", " Numeri : " + t.Valori, t.Periodo() + t.Intervallo};
    }
    r.Restrizioni = t.Restrizioni;
    r.RigaPosizioniVuota = !lotto;
    // Unlike the printout, which takes one list at a time, the report holds both, and each has its
    // own entries and layout.
    r.Spiati = elenchi_.Voci(ListView1, t.Estratti);
    r.RigheSpiati = t.Estratti ? Disposizione::Posizioni : lotto ? Disposizione::Divisa15 : super ? Disposizione::Unita8 : Disposizione::Unita21;
    r.LarghezzaSpiati = lotto ? 100 : super ? 80 : 85;
    r.TitoloPosizioni = t.Estratti;
    r.Ricercati = elenchi_.Voci(ListView2, false);
    common::ScriviRapporto(file, RigheRapportoSpie(r));
}

} // namespace forecast::spie

/*
 * Runs the capogioco search window: it turns the wheel, the base, the kind of search and the
 * period into parameters, runs CercaCapogioco and fills the two result lists. The period lives in
 * the draw indexes dalla_, alla_ and ultima_, which the pickers, arrows and boxes update and
 * cmdCalcola_Click reads. BloccoPeriodo keeps those controls from answering each other while code
 * writes them. AzzeraRisultati empties the lists together with the copies in righe_ and
 * statistica_, from which Intestazione builds the printout and the text report. Form_Load must
 * date the reference picker before ImpostaEstrazioneBase can work out a period.
 */
#include "forecast/pairingsearch/frmCapogiocoAbbinamenti.h"

#include "common/ArchivioLotto.h"
#include "common/CMouse.h"
#include "common/CercaEstrazione.h"
#include "common/Context.h"
#include "common/Esecuzione.h"
#include "common/RapportoTesto.h"
#include "common/StampaProtetta.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "forecast/pairingsearch/ControlliAbbinamenti.h"
#include "ui/App.h"
#include "ui/Platform.h"
#include "ui/Constants.h"
#include "ui/Printer.h"
#include "vb/vb.h"

#include <algorithm>
#include <utility>

namespace forecast::pairingsearch {

namespace {

// Colours carry red in the lowest byte and blue in the highest, so 0xFF is pure red and 0xFF0000
// pure blue.
constexpr ui::Color RossoSortite = 0xFF, BluPercentuale = 0xFF0000;

// The number at the start of a text, to the nearest whole number (halves to the even one).
// A text typed past any sensible size is held to a million, far beyond every archive.
std::int32_t Intero(const std::string& testo) { return vb::ValArrotondato(testo, 1e6); }

} // namespace

// Builds the fixed state of the controls and connects their events, without reading the archive or
// the settings, which Form_Load does. The starting values are set before the handlers exist, so
// choosing optEstrazione and optPeriodo here does not start a period calculation.
frmCapogiocoAbbinamenti::frmCapogiocoAbbinamenti() : ui::Form(FormName) {
    SetCaption("Quintara - Ricerca Capogioco e accoppiamenti a ruota");
    SetClientSize(12960, 9600);
    for (const char* t : {"Ricerca Capogioco", "Ricerca Abbinamento", "Ricerca decina (Estratti)", "Ricerca decina (Ambi)",
                          "Ricerca decina (Terni)"})
        cboTipo.AddItem(t);
    cboTipo.Style = 2;
    for (const char* t : {"Ultimo anno", "Ultimi 5 anni", "Ultimi 10 anni"}) cboPeriodo.AddItem(t);
    cboPeriodo.Style = 2;
    txtNumero.MaxLength = 2;
    // Disabled because optEstrazione is the base chosen at the start; the base lambda below
    // enables it when optNumero is clicked.
    txtNumero.SetEnabled(false);
    // One figure typed in each; the "-1" and "+1" the settings give stand as they are.
    txtDalla.MaxLength = 1;
    txtAlla.MaxLength = 1;
    txtNumeroEstrazioni.MaxLength = 4;
    txtNumeroEstrazioni.SetEnabled(false);
    for (int p = 1; p <= 5; ++p) {
        txtEstratto[p].Locked = true;
        chkPosizione[p].SetEnabled(false);
    }
    optEstrazione.SetValue(true);
    optPeriodo.SetValue(true);
    DTPickerDa.SetEnabled(false);
    DTPickerA.SetEnabled(false);
    cmdPrecedenteFast.SetToolTipText("-10 Estrazioni");
    cmdPrecedente.SetToolTipText("-1 Estrazione");
    cmdSuccessiva.SetToolTipText("+1 Estrazione");
    cmdSuccessivaFast.SetToolTipText("+10 Estrazioni");
    // These hidden controls still serve: the labels receive the draw indexes through MostraIndice,
    // and Form_Load looks in txtDataFine for a starting date.
    for (ui::Control* c : {static_cast<ui::Control*>(&lblDalla), static_cast<ui::Control*>(&lblAlla),
                           static_cast<ui::Control*>(&lblNumeroUltimaEstrazione), static_cast<ui::Control*>(&txtDataFine)})
        c->SetVisible(false);
    txtDataFine.Locked = true;
    ListView1.AddColumn("N.", 450);
    ListView1.AddColumn("Sortite", 1100);
    ListView1.AddColumn("% di sortita", 1400);
    ListView1.AddColumn("Range attuale", 1800);
    // Sort keys count from 0, so key 1 is the second column, "Sortite".
    ListView1.SetSortKey(1);
    ListView1.SetSorted(true);
    ListView2.AddColumn("", 6000);
    ListView2.HideColumnHeaders = true;

    FormLoad = [this] { Form_Load(); };
    FormUnload = [this](int&) { Form_Unload(); };
    for (int i = 1; i <= 11; ++i)
        chkRuota[i].Click = [this, i] {
            // RuotaCliccata has to be set before MostraEstratti, which reads it to choose the
            // wheel whose five numbers are shown. The results go first, since they belong to the
            // wheel chosen before.
            const int spuntata = common::CambiaModificaCancellaRuotaSingola(*this, i);
            AzzeraRisultati();
            RuotaCliccata = spuntata;
            MostraEstratti();
        };
    // The ticks in the position boxes survive when they are disabled; cmdCalcola_Click then passes
    // over them and takes all five positions.
    chkPosDet.Click = [this] {
        for (int p = 1; p <= 5; ++p) chkPosizione[p].SetEnabled(Spuntata(chkPosDet));
    };
    for (int p = 1; p <= 5; ++p)
        chkPosizione[p].Click = [this] {
            AzzeraRisultati();
            GrassettoEstratti();
        };
    // The typed number and the reference draw exclude each other's controls.
    const auto base = [this](bool numero) {
        txtNumero.SetEnabled(numero);
        for (ui::Control* c : {static_cast<ui::Control*>(&cmdPrecedenteFast), static_cast<ui::Control*>(&cmdPrecedente),
                               static_cast<ui::Control*>(&cmdSuccessiva), static_cast<ui::Control*>(&cmdSuccessivaFast),
                               static_cast<ui::Control*>(&DTPickerEstrazione)})
            c->SetEnabled(!numero);
        GrassettoEstratti();
        AzzeraRisultati();
    };
    // Both handlers hold a copy of base, which is a local of the constructor; a reference to it
    // would dangle as soon as the constructor returned.
    optNumero.Click = [base] { base(true); };
    optEstrazione.Click = [base] { base(false); };
    txtNumero.Click = [this] { AzzeraRisultati(); };
    cboTipo.Click = [this] { cboTipo_Click(); };
    txtDalla.Change = [this] { AggiornaEtichetta(); };
    txtAlla.Change = [this] { AggiornaEtichetta(); };
    cmdPrecedente.Click = [this] { Passo(-1); };
    cmdPrecedenteFast.Click = [this] { Passo(-10); };
    cmdSuccessiva.Click = [this] { Passo(1); };
    cmdSuccessivaFast.Click = [this] { Passo(10); };
    // A step of 0 stands for the last draw in the archive, not for staying in place.
    cmdUltima.Click = [this] { Passo(0); };
    cboPeriodo.Click = [this] { ImpostaEstrazioneBase(); };
    optPeriodo.Click = [this] {
        DTPickerDa.SetEnabled(false);
        DTPickerA.SetEnabled(false);
        txtNumeroEstrazioni.SetEnabled(false);
        ImpostaEstrazioneBase();
    };
    // Choosing free dates moves nothing yet: the period changes when one of the two pickers loses
    // the focus and PeriodoDaDate runs.
    optDalAl.Click = [this] {
        DTPickerDa.SetEnabled(true);
        DTPickerA.SetEnabled(true);
        txtNumeroEstrazioni.SetEnabled(false);
    };
    optNumeroEstrazioni.Click = [this] {
        DTPickerDa.SetEnabled(false);
        DTPickerA.SetEnabled(true);
        txtNumeroEstrazioni.SetEnabled(true);
        ui::Fuoco(txtNumeroEstrazioni);
    };
    DTPickerDa.LostFocus = [this] { PeriodoDaDate(true); };
    DTPickerA.LostFocus = [this] { PeriodoDaDate(false); };
    txtNumeroEstrazioni.Change = [this] { PeriodoDaNumero(); };
    // Columns arrive counted from 1 and sort keys count from 0, so column 3 gives key 2. Each
    // click also flips the order, even when it lands on a different column from the last one.
    ListView1.ColumnClick = [this](int colonna) {
        ListView1.SetSortKey(colonna - 1);
        ListView1.SetSorted(true);
        ListView1.SetSortOrder(ListView1.SortOrder() == 0 ? 1 : 0);
    };
    for (ui::TextBox* t : {&txtNumero, &txtDalla, &txtAlla})
        t->KeyPress = [](int& tasto) { tasto = common::FiltraTastoNumerico(tasto, false, false); };
    // Entered, each box has its text selected (the window of draws its "-1" or "+1"), so the
    // figure typed takes its place.
    for (auto [t, lunghezza] : {std::pair{&txtNumero, 3}, std::pair{&txtDalla, 2}, std::pair{&txtAlla, 2},
                                std::pair{&txtNumeroEstrazioni, 4}})
        t->GotFocus = [t, lunghezza] {
            t->SelStart = 0;
            t->SelLength = lunghezza;
        };
    // Codes below 32 are control keys such as Backspace and must pass, or the box could not be
    // corrected. Above them the ten digits go through, and any other key is set to 0, which drops
    // it.
    txtNumeroEstrazioni.KeyPress = [](int& tasto) {
        if (tasto >= 32 && (tasto < '0' || tasto > '9')) tasto = 0;
    };
    cmdHelp.Click = [] { common::ctx().Guida.HelpContext(2095); };
    cmdCalcola.Click = [this] { cmdCalcola_Click(); };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    cmdPrintToFile.Click = [this] { cmdPrintToFile_Click(); };
    // A date chosen by the user recalculates the period through this callback. Code that writes
    // the picker itself does so inside DaCodice and calls ImpostaEstrazioneBase on its own.
    data_.Collega(DTPickerEstrazione, [this] { ImpostaEstrazioneBase(); });
}

// The order matters: the form becomes FormCorrente before the settings loader, which is given no
// form, and the wheel is known before ImpostaEstrazioneBase shows its numbers. That call comes
// last because it needs the reference picker already dated.
void frmCapogiocoAbbinamenti::Form_Load() {
    cboTipo.SetListIndex(0);
    ListView1.SetSortOrder(1);
    txtDalla.SetText(common::LeggiIni(AppIni, "Settings", "AbbinamentiDalla", "-1"));
    txtAlla.SetText(common::LeggiIni(AppIni, "Settings", "AbbinamentiAlla", "+1"));
    auto& c = common::ctx();
    c.FormCorrente = this;
    common::PosizionaForm(*this, c.PosizioneCentrata);
    common::CaricaSettaggiRicerca(true);
    // The loop runs upwards, so the highest ticked wheel is kept; with no tick RuotaCliccata stays
    // as it was.
    for (int i = 1; i <= 11; ++i)
        if (Spuntata(chkRuota[i])) RuotaCliccata = i;
    common::ImpostaColoriForm(*this);
    MostraIndice(lblNumeroUltimaEstrazione, ultima_, c.NumeroEstrazioni);
    const std::int32_t ultima = common::SerialeEstrazione(c.NumeroEstrazioni);
    // The limits are in place before ImpostaEstrazioneBase writes a date into either picker.
    for (ui::DatePicker* d : {&DTPickerDa, &DTPickerA}) {
        d->MinDate = vb::DateSerial(1871, 1, 7);
        d->MaxDate = ultima;
    }
    // Selecting an entry would run cboPeriodo's handler, and with it ImpostaEstrazioneBase, while
    // the reference picker has no date from this load yet. Entry 1 is "Ultimi 5 anni".
    BloccoPeriodo = true;
    cboPeriodo.SetListIndex(1);
    BloccoPeriodo = false;
    std::int32_t data = 0;
    // A text that is no date, an empty one included, gives way to the date of the last draw.
    if (!vb::ParseData(txtDataFine.Text(), data)) data = ultima;
    data_.DaCodice([&] { DTPickerEstrazione.SetValue(data); });
    ImpostaEstrazioneBase();
}

void frmCapogiocoAbbinamenti::Form_Unload() {
    common::SalvaPosizioneForm(*this, false);
    // The texts are saved as they stand, sign included, under the two keys Form_Load reads back.
    common::ScriviImpostazioni("Settings", {{"AbbinamentiDalla", txtDalla.Text()}, {"AbbinamentiAlla", txtAlla.Text()}});
}

// Empties the lists and the kept copies in one go. Outputs test ListView1 for emptiness but take
// their text from righe_ and statistica_, so clearing one side alone would let them disagree.
// Risultato is left holding the last finished run.
void frmCapogiocoAbbinamenti::AzzeraRisultati() {
    ListView1.Clear();
    ListView2.Clear();
    righe_.Svuota();
    statistica_.clear();
    // Without results the bar shows no search: a refused one leaves none of the run before.
    ProgressBar1.SetValue(0);
}

// Writes the index and its label together, so what the search uses and what the label says cannot
// drift apart. The value is not range checked here.
void frmCapogiocoAbbinamenti::MostraIndice(ui::Label& etichetta, std::int32_t& indice, std::int32_t valore) {
    indice = valore;
    etichetta.SetCaption(std::to_string(valore));
}

void frmCapogiocoAbbinamenti::MostraEstratti() {
    // The boxes show the wheel the search will read, so a report never names another wheel's numbers.
    const auto& c = common::ctx();
    const std::int32_t r = ultima_;
    // Draws, wheels and positions count from 1 here while the archive counts from 0: draw 1, wheel
    // 11, position 5 is read at Tutti()[0].Ruote[10][4]. With an index out of range the boxes keep
    // what they show.
    if (r < 1 || r > c.NumeroEstrazioni || RuotaCliccata < 1 || RuotaCliccata > 11) return;
    const auto& e = c.Estrazioni.Tutti()[static_cast<std::size_t>(r - 1)];
    // A wheel that did not draw that day holds no number: its boxes stay empty, not "0".
    for (int p = 1; p <= 5; ++p) {
        const int n = e.Ruote[RuotaCliccata - 1][p - 1];
        // The text is kept in estratti_ as well, because Intestazione takes the numbers from there
        // and not from the boxes.
        estratti_[static_cast<std::size_t>(p)] = n == 0 ? std::string() : std::to_string(n);
        txtEstratto[p].SetText(estratti_[static_cast<std::size_t>(p)]);
    }
}

// Bold marks the reference draw's numbers at ticked positions. With a typed number as the base
// none is bold, since the draw shown is then not what is searched.
void frmCapogiocoAbbinamenti::GrassettoEstratti() {
    for (int p = 1; p <= 5; ++p) txtEstratto[p].SetFontBold(optEstrazione.Value() && Spuntata(chkPosizione[p]));
}

// Finds the draw for the reference date, makes it the end of the period, then goes back 1, 5 or 10
// years for the start. A reference draw of 15/03/2020 with "Ultimi 5 anni" looks for a start at
// 15/03/2015. It returns false, with nothing changed, while BloccoPeriodo is set, when the archive
// is empty or when the reference date is refused.
bool frmCapogiocoAbbinamenti::ImpostaEstrazioneBase() {
    if (BloccoPeriodo) return false;
    const auto& c = common::ctx();
    if (c.NumeroEstrazioni < 1) return false;
    // Both dates are found before anything moves: a refused one leaves the window as it was.
    const auto rif = common::CercaEstrazione(vb::FormatData(DTPickerEstrazione.Value()), true);
    if (rif.ErroreData) return false;
    const std::int32_t r = rif.EstrazioneTrovata;
    int anno = 0, mese = 0, giorno = 0;
    vb::SplitDate(common::SerialeEstrazione(r), anno, mese, giorno);
    // The years run parallel to the entries of cboPeriodo, so the two lists must change together.
    // With no entry selected the index is -1, and the clamp takes it to one year.
    static constexpr int anni[] = {1, 5, 10};
    const int y = anni[std::clamp(cboPeriodo.ListIndex(), 0, 2)];
    const std::string inizio = vb::Format(giorno, "00") + "/" + vb::Format(mese, "00") + "/" + std::to_string(anno - y);
    // Years reaching before the archive start at its first draw rather than being refused.
    std::int32_t serialeInizio = 0;
    common::RisultatoCercaEstrazione da;
    da.EstrazioneTrovata = 1;
    // A real date earlier than draw 1 skips the lookup and keeps the preset start of 1. A text
    // that does not parse goes on to CercaEstrazione, so that the refusal and its message come
    // from there.
    if (!vb::ParseData(inizio, serialeInizio) || serialeInizio >= common::SerialeEstrazione(1)) {
        da = common::CercaEstrazione(inizio, false);
        // A start that is no date (29 February of a common year) has had its message; the
        // period then starts at the last draw found, the reference draw itself.
        if (da.ErroreData) da.EstrazioneTrovata = r;
    }
    // Without the block, writing txtNumeroEstrazioni below could fire its Change handler, and
    // PeriodoDaNumero would recalculate dalla_ in the middle of the update.
    BloccoPeriodo = true;
    DTPickerA.SetValue(common::SerialeEstrazione(r));
    MostraIndice(lblAlla, alla_, r);
    // ultima_ must be stored before MostraEstratti, which reads the reference draw from it.
    MostraIndice(lblNumeroUltimaEstrazione, ultima_, r);
    MostraEstratti();
    MostraIndice(lblDalla, dalla_, da.EstrazioneTrovata);
    DTPickerDa.SetValue(common::SerialeEstrazione(da.EstrazioneTrovata));
    // Both ends count: from draw 9001 to draw 9100 the period holds 9100 - 9001 + 1 = 100 draws.
    txtNumeroEstrazioni.SetText(std::to_string(r - da.EstrazioneTrovata + 1));
    BloccoPeriodo = false;
    AzzeraRisultati();
    return true;
}

// Moves the reference draw by quanti, or to the last draw when quanti is 0, and has
// ImpostaEstrazioneBase rebuild the period around it. Nothing happens while a computation is
// running or the archive is empty.
void frmCapogiocoAbbinamenti::Passo(int quanti) {
    const auto& c = common::ctx();
    if (c.ElaborazioneInCorso() || c.NumeroEstrazioni < 1) return;
    std::int32_t nuova = c.NumeroEstrazioni;
    if (quanti != 0) {
        const auto r = common::CercaEstrazione(vb::FormatData(DTPickerEstrazione.Value()), true);
        if (r.ErroreData) return;
        const std::int32_t trovata = r.EstrazioneTrovata;
        // At the end of the archive a forward step leaves at once, so the results on screen are
        // kept.
        if (quanti > 0 && trovata >= c.NumeroEstrazioni) return;
        // A long step stops at the ends of the archive: from draw 5, -10 gives -5 and is held to
        // 1; from draw 9996 of 10000, +10 is held to 10000.
        nuova = std::clamp<std::int32_t>(trovata + quanti, 1, c.NumeroEstrazioni);
    }
    // Kept so that the picker can go back to its former date if ImpostaEstrazioneBase refuses the
    // new one.
    const std::int32_t prima = DTPickerEstrazione.Value();
    ListView1.Clear();
    data_.DaCodice([&] {
        DTPickerEstrazione.SetValue(common::SerialeEstrazione(nuova));
        if (!ImpostaEstrazioneBase()) DTPickerEstrazione.SetValue(prima);
    });
}

// Moves one end of the period to the draw found for its picker and leaves the other alone. It
// works just while optDalAl is chosen; a refused date changes neither index.
void frmCapogiocoAbbinamenti::PeriodoDaDate(bool inizio) {
    if (BloccoPeriodo || !optDalAl.Value()) return;
    ui::DatePicker& picker = inizio ? DTPickerDa : DTPickerA;
    const auto r = common::CercaEstrazione(vb::FormatData(picker.Value()), !inizio);
    if (r.ErroreData) return;
    BloccoPeriodo = true;
    if (inizio) MostraIndice(lblDalla, dalla_, r.EstrazioneTrovata);
    else MostraIndice(lblAlla, alla_, r.EstrazioneTrovata);
    // The picker is set back to the date of the draw actually found, which may differ from the
    // date entered.
    picker.SetValue(common::SerialeEstrazione(r.EstrazioneTrovata));
    txtNumeroEstrazioni.SetText(std::to_string(alla_ - dalla_ + 1));
    BloccoPeriodo = false;
}

// Counts back from the closing draw, both ends included: with alla_ at 10000 and 100 typed, dalla_
// becomes 10000 - 100 + 1 = 9901. The search takes its start from dalla_, not from DTPickerDa.
void frmCapogiocoAbbinamenti::PeriodoDaNumero() {
    if (BloccoPeriodo || !optNumeroEstrazioni.Value()) return;
    MostraIndice(lblDalla, dalla_, alla_ - Intero(txtNumeroEstrazioni.Text()) + 1);
}

void frmCapogiocoAbbinamenti::cboTipo_Click() {
    const int t = cboTipo.ListIndex();
    // Entry 1 pairs numbers within the same draw, so a window of draws before and after has no
    // meaning there and its boxes are hidden.
    const bool finestra = t != 1;
    txtDalla.SetEnabled(finestra);
    txtAlla.SetEnabled(finestra);
    fraEstrazioni.SetVisible(finestra);
    if (t >= 0) {
        // Entries 2 to 4 list decades instead of numbers. The flag is kept for Intestazione, so
        // the outputs head their first column as the list does.
        decine_ = t >= 2;
        ListView1.ColumnHeaders()[0].Text = decine_ ? "Dec." : "N.";
        ListView1.ColumnHeaders()[0].Width = t >= 2 ? 750 : 450;
    }
    AggiornaEtichetta();
    AzzeraRisultati();
}

// Rebuilds the heading of the first list from the kind of search and the two boxes. With kind 0
// and "2" and "3" typed it reads "Numeri abbinati dalla - 2 alla + 3".
void frmCapogiocoAbbinamenti::AggiornaEtichetta() {
    const int t = cboTipo.ListIndex();
    const std::string finestra = " dalla - " + txtDalla.Text() + " alla + " + txtAlla.Text();
    static const char* const inizi[] = {"Numeri abbinati", "", "Estratti in decina", "Ambi in decina", "Terni in decina"};
    if (t < 0 || t > 4) Label2[0].SetCaption("");
    else if (t == 1) Label2[0].SetCaption("Numeri abbinati (stessa estrazione)");
    else Label2[0].SetCaption(std::string(inizi[t]) + finestra);
}

// Checks the choices one after another, fills ParametriCapogioco and runs the search. The old
// results are cleared before the checks, so a refused search leaves empty lists rather than rows
// that no longer match the controls.
void frmCapogiocoAbbinamenti::cmdCalcola_Click() {
    if (common::Esecuzione::InCorso()) return;
    common::CMouse clessidra;
    clessidra.SetPointer(ui::vbHourglass);
    AzzeraRisultati();
    PosizioniScelte = {};
    ParametriCapogioco p;
    p.Ruota = 0;
    for (int i = 1; i <= 11; ++i)
        if (Spuntata(chkRuota[i])) p.Ruota = i;
    if (p.Ruota == 0) {
        ui::MsgBox("E' necessario selezionare almeno una ruota !", ui::vbExclamation, ui::app().Title);
        return;
    }
    // Without "Posizione determinata" all five positions count, whatever the boxes hold. Slot 0 is
    // unused, which is why the count below starts one element in.
    for (int pos = 1; pos <= 5; ++pos)
        PosizioniScelte[static_cast<std::size_t>(pos)] = !Spuntata(chkPosDet) || chkPosizione[pos].Value() != ui::vbUnchecked;
    if (std::count(PosizioniScelte.begin() + 1, PosizioniScelte.end(), true) == 0) {
        ui::MsgBox("E' necessario selezionare almeno una posizione estrattiva !", ui::vbExclamation, ui::app().Title);
        return;
    }
    p.Posizioni = PosizioniScelte;
    // The cast ties the order of the entries in cboTipo to the values of TipoCapogioco: entries
    // may not be reordered on their own. No selection, -1, becomes entry 0.
    p.Tipo = static_cast<TipoCapogioco>(std::clamp(cboTipo.ListIndex(), 0, 4));
    if (p.Tipo != TipoCapogioco::Abbinamento) {
        p.Prima = Intero(txtDalla.Text());
        p.Dopo = Intero(txtAlla.Text());
        // The window reaches nine draws each way at most, as its label says; a value beyond
        // (one the settings file holds) is refused before anything is counted.
        for (auto [valore, box] : {std::pair{p.Prima, &txtDalla}, std::pair{p.Dopo, &txtAlla}})
            if (valore < -9 || valore > 9) {
                ui::MsgBox("Inserire un valore compreso tra -9 e +9!", ui::vbExclamation, "Errore");
                ui::Fuoco(*box);
                return;
            }
    }
    const auto& c = common::ctx();
    if (optNumero.Value()) {
        const std::int32_t n = Intero(txtNumero.Text());
        if (n < 1 || n > 90) {
            ui::MsgBox("Inserire un numero corretto!", ui::vbExclamation, "Errore");
            ui::Fuoco(txtNumero);
            return;
        }
        // The typed number is looked for at each chosen position; the other slots keep their
        // default.
        for (int pos = 1; pos <= 5; ++pos)
            if (PosizioniScelte[static_cast<std::size_t>(pos)]) p.Numeri[static_cast<std::size_t>(pos)] = n;
    } else {
        const std::int32_t r = ultima_;
        if (r < 1 || r > c.NumeroEstrazioni) return;
        const auto& e = c.Estrazioni.Tutti()[static_cast<std::size_t>(r - 1)];
        // A wheel that did not draw holds zeros, which would otherwise enter the search as if they
        // were numbers.
        if (!common::RuotaEstratta(e, p.Ruota)) {
            ui::MsgBox("La ruota di " + vb::RTrim(c.NomiRuote[static_cast<std::size_t>(p.Ruota)]) + " non è stata estratta il " +
                           common::DataEstrazione(r) + ": scegliere un'altra estrazione!",
                       ui::vbExclamation, "Errore");
            return;
        }
        // The numbers come from the archive for p.Ruota, not from the text in the boxes.
        for (int pos = 1; pos <= 5; ++pos)
            if (PosizioniScelte[static_cast<std::size_t>(pos)]) p.Numeri[static_cast<std::size_t>(pos)] = e.Ruote[p.Ruota - 1][pos - 1];
    }
    InizioPeriodo = dalla_;
    FinePeriodo = alla_;
    p.Periodo = common::PeriodoEstrazioni(InizioPeriodo, FinePeriodo);
    // The bar spans the distance between the two ends: draws 9001 to 9100 give a maximum of 99.
    ProgressBar1.SetMax(FinePeriodo - InizioPeriodo);
    common::OpzioniEsecuzione o;
    o.Esc = true;
    o.Barra = &ProgressBar1;
    // The search knows nothing of the window: it reports its progress through the first callback
    // and asks through the second whether it must stop.
    auto esito = common::Esegui(*this, o, [&](common::Esecuzione& e) {
        return CercaCapogioco(
            c.Estrazioni.Tutti(), p, [&e](std::int32_t v) { e.Progresso(v); }, [&e] { return e.Stop(); });
    });
    // A stopped search shows nothing: the lists stay empty, as the run found them.
    if (!esito.Mostrabile() || esito.Righe.Interrotto) return;
    Risultato = std::move(esito.Righe);
    ProgressBar1.SetValue(ProgressBar1.Max());
    // The plain lines are kept for the outputs; OrdinaliConGrado changes just the text shown in
    // ListView2.
    statistica_ = Risultato.Statistica;
    for (const auto& l : Risultato.Statistica) ListView2.Add(vb::OrdinaliConGrado(l));
    for (const auto& r : Risultato.Righe) {
        std::array<std::string, 3> riga{r.CellaValore(), r.CellaSortite(), r.CellaPercentuale(Risultato.Casi)};
        // The row is kept with three cells while the list gets a fourth, the current range, which
        // therefore does not reach the printout or the report.
        auto& item = righe_.Aggiungi(ListView1, riga, riga[0], {riga[1], riga[2], r.CellaRange()});
        item.SetCellStyle(1, RossoSortite, false);
        item.SetCellStyle(2, BluPercentuale, false);
    }
}

// Gathers what the outputs need. Rows, statistics and the reference numbers come from the kept
// copies and the positions from the last search, while the number, kind, window and wheels are
// read from the controls now. Rows are taken through ListView1, so a sort on screen carries over.
IntestazioneCapogioco frmCapogiocoAbbinamenti::Intestazione() {
    IntestazioneCapogioco t;
    t.PerNumero = optNumero.Value();
    t.Numero = txtNumero.Text();
    t.Estratti = estratti_;
    t.Posizioni = PosizioniScelte;
    t.Tipo = cboTipo.Text();
    t.Dalla = txtDalla.Text();
    t.Alla = txtAlla.Text();
    for (int i = 1; i <= 11; ++i)
        if (Spuntata(chkRuota[i])) t.Ruote.push_back(common::ctx().NomiRuote[static_cast<std::size_t>(i)]);
    t.Decine = decine_;
    t.Statistica = statistica_;
    t.Righe = righe_.InOrdine(ListView1);
    return t;
}

void frmCapogiocoAbbinamenti::cmdPrintToFile_Click() {
    // Collected before the file is asked for, so the report describes the window as it was at the
    // click. An empty file name ends the request without writing.
    const auto t = Intestazione();
    const std::string file = common::ChiediFileRapporto(ListView1.Count() == 0, NomeRapportoCapogioco);
    if (file.empty()) return;
    common::ScriviRapporto(file, RapportoCapogioco(t));
}

void frmCapogiocoAbbinamenti::cmdStampa_Click() {
    if (common::RifiutaStampaVuota(ListView1.Count() == 0)) return;
    // The text is composed once, before the dialog, and every copy prints the same lines.
    const auto righe = StampaCapogioco(Intestazione());
    common::StampaConDialogo(
        [&](ui::Printer& pr, int copie) {
            for (int copia = 1; copia <= copie; ++copia) {
                // Each copy is a print job of its own.
                if (copia > 1) pr.EndDoc();
                // The font is set inside the loop because the previous copy ended with bold
                // switched off, and the next must begin with its bold lines.
                pr.Font.Name = "Courier New";
                pr.Font.Size = 10;
                pr.Font.Bold = true;
                for (const auto& l : righe.Grassetto) pr.Print(l);
                pr.Font.Bold = false;
                for (const auto& l : righe.Normali) pr.Print(l);
            }
        });
}

} // namespace forecast::pairingsearch

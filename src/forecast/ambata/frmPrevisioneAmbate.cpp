/*
 * Lists forecast numbers for the ticked wheels up to an end date, by one of three rules. The
 * cycles chosen become a count of draws that depends on how many wheels are ticked, so ContaRuote
 * has to run before AggiornaCicli. cmdCalcola_Click takes that count from EstrazioniAnalisi, fills
 * ListView[0] and righe_ in step and keeps the control values in corsa_ as the heading. Mostrata
 * joins heading and rows for the printout and the text report.
 */
#include "forecast/ambata/frmPrevisioneAmbate.h"

#include "bets/wagers/GiocaNumeri.h"
#include "common/ArchivioLotto.h"
#include "common/CMouse.h"
#include "common/CercaEstrazione.h"
#include "common/Context.h"
#include "common/Esecuzione.h"
#include "common/RapportoTesto.h"
#include "common/StampaProtetta.h"
#include "common/clsIni.h"
#include "common/frmDati.h"
#include "common/modSettaggi.h"
#include "stats/shared/ControlliComuni.h"
#include "ui/App.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <algorithm>

namespace forecast {

namespace {

// The position in cboScelta is cast straight to RegolaAmbate, so this order has to follow the
// values of that enumeration.
const std::array<const char*, 3> Regole{"Ciclicità", "Ritardo prevalente", "Ritardo medio"};

} // namespace

frmPrevisioneAmbate::frmPrevisioneAmbate() : ui::Form(FormName) {
    SetCaption("Previsione ambate");
    SetClientSize(9840, 8000);
    for (const char* c : {"10", "15", "20", "25", "30", "40", "50", "60", "70", "80", "90", "100", "125", "150", "200",
                          "250", "300"})
        cboCicli.AddItem(c);
    cboCicli.SetToolTipText("Cicli estrattivi da analizzare");
    // Any number of cycles may be typed, bounded as it is typed by the draws of the period.
    cboCicli.Digitazione = ui::ComboBox::Digitabile::NumeroIntero;
    cboScelta.Style = 2;
    for (const char* r : Regole) cboScelta.AddItem(r);
    cboScelta.SetToolTipText("Scelta tipo previsione");
    txtDataFine.SetToolTipText("Data fine ricerca");
    // The end date as text, for the shared date routines only: the picker shows it.
    txtDataFine.SetVisible(false);
    ListView[0].SetToolTipText("Lista previsioni");
    ListView[0].AddColumn("Numero", 900);
    ListView[0].AddColumn("Frequenza", 1500, 2);
    ListView[0].AddColumn("Ritardo", 1000, 2);
    ListView[0].AddColumn("Probabile sortita entro", 2100, 2);
    cmdStampa.SetEnabled(false);
    cmdPrintToFile.SetEnabled(false);

    FormLoad = [this] { Form_Load(); };
    FormUnload = [this](int&) { common::SalvaPosizioneForm(*this); };
    // Click covers a count picked from the list and Change a typed one; both have to refresh
    // EstrazioniAnalisi, which the calculation reads instead of the combo.
    cboCicli.Click = [this] { AggiornaCicli(); };
    cboCicli.Change = [this] { AggiornaCicli(); };
    cboCicli.KeyPress = [this](int& k) { cboCicli_KeyPress(k); };
    for (int i = 0; i <= 11; ++i) chkRuota[i].Click = [this, i] { chkRuota_Click(i); };
    cmdCalcola.Click = [this] { cmdCalcola_Click(); };
    cmdPrecedente.Click = [this] { Sposta(-1); };
    cmdSuccessiva.Click = [this] { Sposta(1); };
    cmdUltima.Click = [this] {
        DTPickerA.SetValue(common::SerialeEstrazione(common::ctx().NumeroEstrazioni));
    };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    cmdPrintToFile.Click = [this] { cmdPrintToFile_Click(); };
    cmdGioca.Click = [] { bets::MostraGiocate(); };
    cmdHelp.Click = [] { common::ctx().Guida.HelpContext(5020); };
    ListView[0].ColumnClick = [this](int c) { stats::OrdinaAlClic(ListView[0], c); };
}

// The order at the end matters: the wheels are loaded, then counted, then used to work out the
// draws. Calling AggiornaCicli while the count is still 0 would leave the caption and
// EstrazioniAnalisi untouched.
void frmPrevisioneAmbate::Form_Load() {
    cboCicli.SetListIndex(0);
    cboScelta.SetListIndex(0);
    ListView[0].SetSortOrder(1);
    auto& c = common::ctx();
    c.FormCorrente = this;
    common::PosizionaForm(*this, c.PosizioneCentrata);
    common::ImpostaColoriForm(*this);
    common::CaricaRuoteConNazionale();
    ContaRuote();
    AggiornaCicli();
}

void frmPrevisioneAmbate::ContaRuote() {
    // The wheels the boxes show, the ones the calculation reads: before the first click the
    // stored choice may not be written yet, and the loader's default ticks Nazionale too.
    const std::array<bool, 12> ruote = common::RuoteSelezionate(*this);
    // Position 0 is the box for all wheels, not a wheel, so counting starts at 1: with boxes 1, 2
    // and 5 ticked the result is 3.
    NumeroRuoteScelte = static_cast<std::int32_t>(std::count(ruote.begin() + 1, ruote.end(), true));
}

void frmPrevisioneAmbate::AggiornaCicli() {
    // With no wheel ticked the last count and caption stay, and EstrazioniDaCicli is not called
    // with zero wheels.
    if (NumeroRuoteScelte == 0) return;
    // Text that is not a whole number counts as 0 cycles.
    EstrazioniAnalisi = EstrazioniDaCicli(common::InteroCasella(cboCicli.Text()).value_or(0), NumeroRuoteScelte);
    lblEstrazioni.SetCaption("(" + std::to_string(EstrazioniAnalisi) + (EstrazioniAnalisi == 1 ? " estrazione)" : " estrazioni)"));
}

void frmPrevisioneAmbate::chkRuota_Click(int Index) {
    common::ctx().FormCorrente = this;
    common::CambiaRuotaConNazionale(*this, Index);
    ContaRuote();
    AggiornaCicli();
}

// Judges the number as it would read with the new key added, and cancels the key by setting it to
// 0. If the data window shows 1800 draws the limit is 100: "10" followed by "0" passes, since 100
// is not above it, while "10" followed by "1" is refused.
void frmPrevisioneAmbate::cboCicli_KeyPress(int& KeyAscii) {
    KeyAscii = common::FiltraTastoNumerico(KeyAscii, false, false);
    // Control keys such as Backspace, and a key the filter has turned to 0, add no character and
    // need no check.
    if (KeyAscii < 32) return;
    std::string cifre;
    // Keeps the digits alone, so words or separators in the caption do not cut the number short:
    // "1.800" is read as 1800.
    for (char ch : ui::form<common::frmDati>().lblQuanteEstrazioni.Caption())
        if (ch >= '0' && ch <= '9') cifre += ch;
    // The division is not rounded: 1000 draws give 55.55, so 55 is accepted and 56 is not.
    const double limite = vb::Val(cifre) / 18;
    // A whole number past 32 bits is past any limit too; any other text is the run's to refuse.
    const std::string testo = cboCicli.Text() + static_cast<char>(KeyAscii);
    if (common::TestoIntero(testo) && common::InteroCasella(testo).value_or(INT32_MAX) > limite) {
        ui::MsgBox(common::OltreIlPannello, ui::vbOKOnly);
        KeyAscii = 0;
    }
}

void frmPrevisioneAmbate::cmdCalcola_Click() {
    if (common::Esecuzione::InCorso()) return;
    common::CMouse mouse;
    mouse.SetPointer(11);
    common::Periodo periodo;
    // The null pointer stands for the start date, which this window does not have.
    if (!common::LeggiPeriodo(nullptr, DTPickerA, periodo, {.SpostaPicker = true})) return;
    ContaRuote();
    // The old results and their outputs go before the run starts, so a stopped calculation leaves
    // nothing that could be printed as its result.
    cmdStampa.SetEnabled(false);
    cmdPrintToFile.SetEnabled(false);
    ListView[0].Clear();
    righe_.Svuota();
    corsa_.Svuota();

    ParametriPrevisioneAmbate p;
    p.Fine = periodo.Fine;
    p.Estrazioni = EstrazioniAnalisi;
    p.Ruote = common::RuoteSelezionate(*this);
    // With no entry selected the index is negative, and max turns it into the first rule.
    p.Regola = static_cast<RegolaAmbate>(std::max(0, cboScelta.ListIndex()));
    // Keeps the maximum at 1 or more: a single draw would otherwise give 0, and no draws -1.
    ProgressBar1.SetMax(std::max(1, EstrazioniAnalisi - 1));

    common::OpzioniEsecuzione o;
    o.Esc = true;
    o.Barra = &ProgressBar1;
    const auto esito = common::Esegui(*this, o, [&](common::Esecuzione& e) {
        return CalcolaPrevisioneAmbate(
            common::ctx().Estrazioni.Tutti(), p, [&e](std::int32_t v) { e.Progresso(v); }, [&e] { return e.Stop(); });
    });
    // A stopped calculation lists nothing: the list stays empty, as the run found it.
    if (!esito.Mostrabile() || esito.Righe.Interrotto) return;
    const RisultatoPrevisioneAmbate& r = esito.Righe;
    // The second column holds a different quantity under each rule, so its heading is set again at
    // every run.
    ListView[0].ColumnHeaders()[1].Text = IntestazioneValore(p.Regola);
    for (const RigaPrevisioneAmbate& riga : r.Righe) {
        // Padding on the left makes a comparison as text agree with the numeric order: 9 sorts
        // before 10 because its text starts with one more space.
        const std::vector<std::string> celle{vb::ADestra(riga.Numero, 6), vb::ADestra(riga.Valore, 4),
                                             vb::ADestra(riga.Ritardo, 4), TestoEntro(riga.Entro)};
        righe_.Aggiungi(ListView[0], celle, celle[0], {celle.begin() + 1, celle.end()});
    }
    ProgressBar1.SetValue(ProgressBar1.Max());
    if (ListView[0].Count() > 0) {
        // Taken at the end of the run, so controls changed afterwards do not alter the heading of
        // the rows listed.
        corsa_.Tieni(TestataControlli());
        cmdStampa.SetEnabled(true);
        cmdPrintToFile.SetEnabled(true);
    }
}

// Steps from the draw found for the date shown, with verso -1 for the previous and 1 for the next.
// It stays put at either end: from draw 1 there is no step back, and with 100 draws in the archive
// 99 moves to 100 and 100 stays.
void frmPrevisioneAmbate::Sposta(int verso) {
    const auto r = common::CercaEstrazione(vb::FormatData(DTPickerA.Value()), true);
    if (r.ErroreData) return;
    const std::int32_t limite = verso < 0 ? 1 : common::ctx().NumeroEstrazioni;
    if (r.EstrazioneTrovata == limite) return;
    DTPickerA.SetValue(common::SerialeEstrazione(r.EstrazioneTrovata + verso));
}

PrevisioneAmbateMostrata frmPrevisioneAmbate::Mostrata() const {
    // The kept heading wins; the controls are read only when no result is held.
    PrevisioneAmbateMostrata m = corsa_.Oppure([this] { return TestataControlli(); });
    // Rows follow the order the list shows now, so sorting by a column also changes the printout
    // and the report.
    m.Righe = righe_.InOrdine(ListView[0]);
    return m;
}

PrevisioneAmbateMostrata frmPrevisioneAmbate::TestataControlli() const {
    PrevisioneAmbateMostrata m;
    m.DataFine = vb::FormatData(DTPickerA.Value());
    m.Cicli = cboCicli.Text();
    m.Tutte = Spuntata(chkRuota[0]);
    m.Sigle = stats::SigleRuoteSpuntate(chkRuota);
    m.Regola = static_cast<RegolaAmbate>(std::max(0, cboScelta.ListIndex()));
    return m;
}

void frmPrevisioneAmbate::cmdStampa_Click() {
    const PrevisioneAmbateMostrata m = Mostrata();
    common::StampaConDialogo(corsa_, [&](ui::Printer& p, int copie) { StampaPrevisioneAmbate(p, copie, m); },
                             common::AvvisoStampa::Testo);
}

void frmPrevisioneAmbate::cmdPrintToFile_Click() {
    const PrevisioneAmbateMostrata m = Mostrata();
    const std::string file = common::ChiediFileRapporto(corsa_, NomeRapportoPrevisioneAmbate(m));
    // No name chosen, no report written.
    if (file.empty()) return;
    common::ScriviRapporto(file, RapportoPrevisioneAmbate(m));
}

} // namespace forecast

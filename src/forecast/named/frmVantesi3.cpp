/*
 * Turns the window's boxes, ticks and options into one CalcolaVantesi run and spreads its result
 * over forty numbered boxes, their labels and the ambo list. The constructor wires the controls,
 * Form_Load fills them from the settings and Form_Unload writes them back. A calculation checks
 * the input, rewrites the number boxes, clears the old results, runs, and fills risultati_, ambi_
 * and, last, corsa_. The printout is built from these three. A change of wheel, draw, draw count
 * or precursor span goes through PulisciRisultati, which drops them together.
 */
#include "forecast/named/frmVantesi3.h"

#include "common/ArchivioLotto.h"
#include "common/CMouse.h"
#include "common/Context.h"
#include "common/Esecuzione.h"
#include "common/StampaProtetta.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "forecast/named/PrevisioneFreqRitPrec.h"
#include "forecast/named/ValoriImpostati.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Palette.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <algorithm>

namespace forecast::named {

namespace {

// Serves twice: as the default when the setting is read, and as the value saved when the box holds
// no usable count on closing.
constexpr std::int32_t EstrazioniPredefinite = 180;
constexpr int PrecursoriPredefiniti = 5;

// A box's whole number, 0 for an empty box; a text that is none ("1a", "1e400") reads -1, refused
// as a count or a number out of range.
std::int32_t InteroCasella(const std::string& testo) {
    // Spaces alone count as empty. Keeping 0 apart from -1 lets LeggiNumeriVantesi tell a box left
    // blank from one with a wrong text.
    if (testo.find_first_not_of(' ') == std::string::npos) return 0;
    return common::InteroCasella(testo).value_or(-1);
}

} // namespace

frmVantesi3::frmVantesi3() : ui::Form(FormName) {
    SetCaption(" Previsioni da frequenze/ritardi/precursori");
    SetClientSize(13080, 8580);
    // The array starts at 0 but wheels are 1 to 11. Element 0 is laid out on the same spot as
    // element 1 and would cover it.
    chkRuota[0].SetVisible(false);
    cmdPrecedente.SetToolTipText("-1 Estrazione");
    cmdSuccessiva.SetToolTipText("+1 Estrazione");
    txtEstrazioni.SetToolTipText("Numero estrazioni da considerare");
    // Five characters reach 99999, the upper bound used when the setting is loaded and saved.
    txtEstrazioni.MaxLength = 5;
    cboNumeroEstrazioni.Style = 2;
    cboNumeroEstrazioni.SetToolTipText("Estrazioni precedenti nelle quali cercare i precursori");
    // The entry for q lands at list index q - 1, which Form_Load relies on when it selects the
    // saved count.
    for (int q = 1; q <= VantesiMassimePrecursori; ++q) cboNumeroEstrazioni.AddItem(vb::ADestra(q, 2));
    for (int k = 1; k <= 10; ++k) txtNumero[k].MaxLength = 3;
    ListView.SetFont(ui::Font{"Arial", 8});
    ListView.AddColumn("Ambo", 900);
    ListView.AddColumn("Rit. assoluto", 1200, ui::vbRightJustify);
    ListView.AddColumn("Precursori presenti", 3000, ui::vbRightJustify);
    ListView.AddColumn("Valore", 900, ui::vbRightJustify);

    FormLoad = [this] { Form_Load(); };
    FormUnload = [this](int&) { Form_Unload(); };
    // The index is captured by value because the handler runs long after the loop variable is
    // gone.
    for (int i = 1; i <= 11; ++i) chkRuota[i].Click = [this, i] { chkRuota_Click(i); };
    cboNumeroEstrazioni.Click = [this] { PulisciRisultati(); };
    txtEstrazioni.Change = [this] {
        PulisciRisultati();
        AggiornaMedia();
    };
    txtEstrazioni.GotFocus = [this] { SelezionaInizio(txtEstrazioni, 3); };
    txtEstrazioni.KeyPress = [](int& k) { k = common::FiltraTastoNumerico(k); };
    for (int k = 1; k <= 10; ++k) {
        txtNumero[k].GotFocus = [this, k] { SelezionaInizio(txtNumero[k], 3); };
        // Goes with the handler below: AvantiConInvio sees each key first, and when it returns
        // true the character filter is skipped.
        txtNumero[k].KeepsReturn = true;
        txtNumero[k].KeyPress = [this, k](int& tasto) {
            if (ui::AvantiConInvio(txtNumero[k], tasto)) return;
            // Codes under 32 are control keys such as backspace and must pass, or the box could
            // not be corrected. Of the rest only digits and the two signs stay; "a" (97) becomes
            // 0, which drops the key.
            if (tasto >= 32 && tasto != '+' && tasto != '-' && (tasto < '0' || tasto > '9')) tasto = 0;
        };
    }
    cmdCalcola.Click = [this] { cmdCalcola_Click(); };
    cmdCancellaNumeri.Click = [this] { cmdCancellaNumeri_Click(); };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    cmdHelp.Click = [] { common::ctx().Guida.HelpContext(5010); };
    cmdPrecedente.Click = [this] { Sposta(-1); };
    cmdSuccessiva.Click = [this] { Sposta(1); };
    cmdUltima.Click = [this] {
        // Dates set by the program are wrapped in DaCodice, here as in Sposta and in the
        // calculation, and the clearing is then called explicitly.
        data_.DaCodice([&] { DTPickerA.SetValue(common::SerialeEstrazione(common::ctx().NumeroEstrazioni)); });
        PulisciRisultati();
    };
    // A date typed or picked: no forecast of another draw stays beside it.
    data_.Collega(DTPickerA, [this] { PulisciRisultati(); });
}

void frmVantesi3::Form_Load() {
    // The bounds 0 and 2 match the three option buttons, since the value is used at once as an
    // index into them.
    const int tipo = ImpostazioneIntera("Options", "TipoPrecursori", 0, 0, 2);
    optPrecursori[tipo].SetValue(true);
    // The setting holds the count and the list wants a position from 0: a saved 5 selects index 4.
    cboNumeroEstrazioni.SetListIndex(ImpostazioneIntera("Options", "QtaPrecursori", PrecursoriPredefiniti, 1, VantesiMassimePrecursori) - 1);
    txtEstrazioni.SetText(std::to_string(
        ImpostazioneIntera("Options", "QtaEstrazioni", EstrazioniPredefinite, 1, 99999)));
    data_.DaCodice([&] { CaricaFinestraRuotaSingola(*this, cmdCalcola); });
    // Sets media_ and its label from the loaded count directly, so that neither depends on SetText
    // raising Change.
    AggiornaMedia();
    for (int i = 0; i <= 39; ++i) txtNumeroTrovato[i].SetBackColor(ui::CianoChiaro);
}

void frmVantesi3::Form_Unload() {
    common::SalvaPosizioneForm(*this);
    int tipo = 0;
    for (int i = 0; i <= 2; ++i)
        if (optPrecursori[i].Value()) tipo = i;
    common::ScriviIni("Quintara11", "Options", "TipoPrecursori", std::to_string(tipo));
    const std::int32_t d = InteroCasella(txtEstrazioni.Text());
    // An empty box (0), a wrong text (-1) or a zero is saved as 180, so the next opening starts
    // from a usable count.
    common::ScriviIni("Quintara11", "Options", "QtaEstrazioni",
                      std::to_string(d > 0 && d <= 99999 ? d : EstrazioniPredefinite));
    common::ScriviIni("Quintara11", "Options", "QtaPrecursori", cboNumeroEstrazioni.Text());
}

// The calculation takes the wheel from RuotaScelta while the printout's heading reads the ticks,
// so the two must stay in step whenever a wheel is picked.
void frmVantesi3::chkRuota_Click(int Index) {
    ScegliRuotaSingola(*this, Index, RuotaScelta);
    PulisciRisultati();
}

// Empties the screen and the stored copies together and leaves the inputs alone. The label arrays
// carry on the numbering of the boxes, hence the four ranges. Resetting corsa_ is what makes
// cmdStampa_Click refuse to print until the next completed run.
void frmVantesi3::PulisciRisultati() {
    for (int i = 0; i <= 39; ++i) txtNumeroTrovato[i].SetText("");
    for (int i = 0; i <= 9; ++i) lblFreq[i].SetCaption("");
    for (int i = 10; i <= 19; ++i) lblRit[i].SetCaption("");
    for (int i = 20; i <= 29; ++i) lblPrecursori[i].SetCaption("");
    for (int i = 30; i <= 39; ++i) lblPosizioni[i].SetCaption("");
    ListView.Clear();
    ambi_.clear();
    risultati_ = {};
    corsa_.reset();
}

// The caller passes the label with the same index as the box: 0 to 9 frequency, 10 to 19 delay, 20
// to 29 precursors, 30 to 39 final ranking.
void frmVantesi3::MostraRisultato(int i, const std::string& numero, ui::Label& etichetta, const std::string& testo) {
    risultati_[static_cast<std::size_t>(i)] = {numero, testo};
    txtNumeroTrovato[i].SetText(numero);
    // On screen an ordinal carries its degree sign; the printout keeps the label as written ("3'").
    etichetta.SetCaption(vb::OrdinaliConGrado(testo));
}

void frmVantesi3::AggiornaMedia() {
    // With 5 numbers drawn out of 90, a number is expected on a wheel once in 18 draws, so 180
    // draws give 10. A wrong text reads -1 and is raised to 0 to avoid a negative average.
    media_ = "(media: " + vb::Format(std::max(InteroCasella(txtEstrazioni.Text()), 0) / 18.0, "###0.0", true) + ")";
    lblMedia.SetCaption(media_);
}

void frmVantesi3::Sposta(int verso) {
    bool spostata = false;
    // The lambda reports through spostata, so DaCodice has to run it before returning. When the
    // date does not move, the results still belong to it and are kept.
    data_.DaCodice([&] { spostata = SpostaDataEstrazione(DTPickerA, verso); });
    if (spostata) PulisciRisultati();
}

void frmVantesi3::cmdCalcola_Click() {
    // A click during a run is dropped before any box or result is touched.
    if (common::Esecuzione::InCorso()) return;
    common::CMouse mouse;
    mouse.SetPointer(11);
    const std::int32_t d = InteroCasella(txtEstrazioni.Text());
    std::array<std::int32_t, 10> caselle{};
    std::array<bool, 10> capo{};
    for (int k = 1; k <= 10; ++k) {
        caselle[static_cast<std::size_t>(k - 1)] = InteroCasella(txtNumero[k].Text());
        capo[static_cast<std::size_t>(k - 1)] = chkCapo[k].Value() == ui::vbChecked;
    }
    // Boxes count from 1 and the arrays from 0, but Casella comes back as a box number and indexes
    // txtNumero directly. A refusal below returns before anything is rewritten, so earlier results
    // stay on screen.
    const InputVantesi in = LeggiNumeriVantesi(d, caselle, capo);
    switch (in.Errore) {
    case ErroreVantesi::Estrazioni:
        ui::MsgBox("Inserire il numero di estrazioni da considerare");
        ui::Fuoco(txtEstrazioni);
        return;
    case ErroreVantesi::NumeroErrato:
        ui::MsgBox("Numero errato!", ui::vbExclamation);
        ui::Fuoco(txtNumero[in.Casella]);
        return;
    case ErroreVantesi::PocheNumeri:
        ui::MsgBox("Inserire almeno 3 numeri!");
        ui::Fuoco(txtNumero[1]);
        return;
    case ErroreVantesi::NumeriUguali:
        ui::MsgBox("Non sono ammessi numeri uguali!", ui::vbExclamation);
        ui::Fuoco(txtNumero[1]);
        return;
    case ErroreVantesi::TroppiCapogioco:
        ui::MsgBox("E' possibile scegliere al max 2 capogioco!", ui::vbExclamation, "Errore");
        return;
    case ErroreVantesi::Nessuno: break;
    }
    // The numbers close up into the first boxes, sorted, their capogioco ticks with them.
    const std::size_t n = in.Numeri.size();
    // All ticks go first because the numbers change boxes. With 40 (ticked), 7 and 12 in boxes 1
    // to 3, the boxes become 7, 12, 40 and the tick must move from box 1 to box 3.
    for (int k = 1; k <= 10; ++k) chkCapo[k].SetValue(ui::vbUnchecked);
    for (int k = 1; k <= 10; ++k) {
        const std::size_t i = static_cast<std::size_t>(k - 1);
        txtNumero[k].SetText(i < n ? std::to_string(in.Numeri[i]) : "");
        if (i < n && in.Capogioco[i]) chkCapo[k].SetValue(ui::vbChecked);
    }

    ParametriVantesi p;
    p.Numeri = in.Numeri;
    p.Capogioco = in.Capogioco;
    p.Frequenze = d;
    p.Ruota = RuotaScelta;
    // One unit for each pair of numbers: 3 numbers make 3 pairs, 10 make 45.
    ProgressBar1.SetMax(static_cast<double>(n * (n - 1) / 2));
    ProgressBar1.SetValue(0);
    // From here the old results are gone, even if the draw is not found or the draw count is
    // refused below.
    PulisciRisultati();
    const auto trovata = EstrazioneDelPicker(DTPickerA);
    if (!trovata) return;
    p.Estrazione = *trovata;
    // Puts the date of the draw found back in the picker, because the message below and the
    // printout's heading read the date from there.
    data_.DaCodice([&] { DTPickerA.SetValue(common::SerialeEstrazione(p.Estrazione)); });
    // The frequency window may not reach before the archive's first draw.
    if (d > p.Estrazione) {
        ui::MsgBox("Le estrazioni fino al " + vb::FormatData(DTPickerA.Value()) + " sono " +
                       std::to_string(p.Estrazione) + ": inserire un numero di estrazioni non superiore.",
                   ui::vbExclamation);
        ui::Fuoco(txtEstrazioni);
        return;
    }
    // An empty combo reads 0 and is raised to 1.
    p.Precursori = std::clamp(InteroCasella(cboNumeroEstrazioni.Text()), 1, VantesiMassimePrecursori);
    // The button's index is cast straight to the enum, so the buttons and the enumerators must
    // keep the same order.
    for (int i = 0; i <= 2; ++i)
        if (optPrecursori[i].Value()) p.Tipo = static_cast<TipoPrecursoriVantesi>(i);

    common::OpzioniEsecuzione o;
    o.Esc = true;
    o.Barra = &ProgressBar1;
    // The lambda refers to p and the other locals of this method, which works because the result
    // is taken here before they go out of scope.
    const auto esito = common::Esegui(*this, o, [&](common::Esecuzione& e) {
        return CalcolaVantesi(
            common::ctx().Estrazioni.Tutti(), p, [&e](double v) { e.Progresso(v); }, [&e] { return e.Stop(); });
    });
    // A stopped calculation shows nothing: the results stay cleared, as the run found them.
    if (!esito.Mostrabile() || esito.Righe.Interrotto) return;
    const RisultatoVantesi& ris = esito.Righe;
    // PerFrequenza, PerRitardo and PerValore hold positions in ris.Numeri, not the numbers
    // themselves: a first entry of 2 puts Numeri[2] in the first box. The precursor block is not
    // ranked and follows the order of Numeri.
    for (std::size_t j = 0; j < n; ++j) {
        const int i = static_cast<int>(j);
        const NumeroVantesi& f = ris.Numeri[static_cast<std::size_t>(ris.PerFrequenza[j])];
        MostraRisultato(i, std::to_string(f.Numero), lblFreq[i], std::to_string(f.Frequenza));
        const NumeroVantesi& rt = ris.Numeri[static_cast<std::size_t>(ris.PerRitardo[j])];
        MostraRisultato(10 + i, std::to_string(rt.Numero), lblRit[10 + i], std::to_string(rt.Ritardo));
        const NumeroVantesi& pr = ris.Numeri[j];
        MostraRisultato(20 + i, std::to_string(pr.Numero), lblPrecursori[20 + i], pr.TestoPrecursori);
        const NumeroVantesi& v = ris.Numeri[static_cast<std::size_t>(ris.PerValore[j])];
        MostraRisultato(30 + i, std::to_string(v.Numero), lblPosizioni[30 + i], v.TestoPosizioni);
    }
    for (const AmboVantesi& a : ris.Ambi) {
        // The row is formatted once, stored, and the list is filled from the stored copy, so
        // screen and printout carry the same text.
        ambi_.push_back({CellaAmboVantesi(a), vb::ADestra(a.Ritardo, 4), vb::ADestra(a.Presenti, 15),
                         vb::ADestra(a.Punteggio, 4)});
        const auto& mostrata = ambi_.back();
        ui::ListItem& riga = ListView.Add(mostrata[0], {mostrata[1], mostrata[2], mostrata[3]});
        riga.SetCellStyle(1, ui::Blu, false);
        riga.SetCellStyle(3, ui::Rosso, true);
    }
    ProgressBar1.SetValue(ProgressBar1.Max());
    // Taken last, when the boxes are sorted and the date is that of the draw used. Later edits to
    // the inputs do not alter this copy.
    corsa_ = Impostazioni();
}

void frmVantesi3::cmdCancellaNumeri_Click() {
    PulisciRisultati();
    for (int k = 1; k <= 10; ++k) txtNumero[k].SetText("");
    ui::Fuoco(txtNumero[1]);
}

// Reads the controls as they stand at the call and leaves Risultati and Ambi unset; Mostrati adds
// those.
DatiStampaVantesi frmVantesi3::Impostazioni() const {
    DatiStampaVantesi d;
    d.Data = vb::FormatData(DTPickerA.Value());
    const auto& nomi = common::ctx().NomiRuote;
    for (int k = 1; k <= 10; ++k) {
        if (!txtNumero[k].Text().empty()) d.Numeri.push_back(txtNumero[k].Text());
        if (chkCapo[k].Value() == ui::vbChecked) d.Capogioco.push_back(txtNumero[k].Text());
    }
    for (int w = 1; w <= 11; ++w)
        if (chkRuota[w].Value() == ui::vbChecked) d.Ruote += vb::RTrim(nomi[static_cast<std::size_t>(w)]);
    d.Estrazioni = txtEstrazioni.Text();
    d.Media = media_;
    d.Precursori = cboNumeroEstrazioni.Text();
    return d;
}

DatiStampaVantesi frmVantesi3::Mostrati() const {
    // The numbers, wheel, date and counts of the run shown head it.
    DatiStampaVantesi d = corsa_ ? *corsa_ : Impostazioni();
    // The boxes take typing, so their numbers are read as they stand; the labels as written.
    for (std::size_t i = 0; i < risultati_.size(); ++i)
        d.Risultati[i] = {txtNumeroTrovato[static_cast<int>(i)].Text(), risultati_[i].Etichetta};
    d.Ambi = ambi_;
    return d;
}

void frmVantesi3::cmdStampa_Click() {
    // The report is put together before the dialog opens, so the check and the printing work on
    // the same copy.
    const DatiStampaVantesi d = Mostrati();
    if (common::RifiutaStampaVuota(!corsa_ || !StampabileVantesi(d))) return;
    common::StampaConDialogo([&](ui::Printer& p, int copie) { StampaVantesi(p, copie, d); });
}

} // namespace forecast::named

/*
 * Runs the search window: it reads the settings, has CalcolaTerminator scan the archive, then
 * shows and prints what comes back. cmdCalcola_Click clears the old results, checks the input,
 * runs the scan, and stores the outcome in mostrato_ and its heading in testata_. cmdStampa_Click
 * prints from these two, not from the controls. AzzeraRisultati empties both together with the
 * lists and labels.
 */
#include "forecast/isotopy/frmTerminator2.h"

#include "common/Context.h"
#include "common/Esecuzione.h"
#include "common/RapportoTesto.h"
#include "common/StampaProtetta.h"
#include "common/modSettaggi.h"
#include "forecast/isotopy/FinestreAurelan.h"
#include "forecast/isotopy/frmElaborazioni1.h"
#include "forecast/isotopy/frmHelp.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Platform.h"
#include "vb/vb.h"

namespace forecast::isotopy {

frmTerminator2::frmTerminator2() : ui::Form(FormName) {
    SetCaption("Aurelan Vostrel - Terminator");
    SetClientSize(11640, 7560);
    BloccaCaselle({&txtDataInizio, &txtDataFine, &txtNumeroEstrazioni});
    for (const char* t : {"23 (terni)", "24 (terni)", "25 (terni)", "29 (quaterne)", "30 (quaterne)", "31 (quaterne)",
                          "32 (quaterne)"})
        cboNumero.AddItem(t);
    cboNumero.Style = 2;
    for (int i = 1; i <= 2; ++i) cboCapogioco[i].Style = 2;
    PreparaListaAurelan(ListView1, {{"Terno", 5000}});
    PreparaListaAurelan(ListView2, {{"Terno", 5100}});
    cmdCalcola.SetToolTipText("Calcola");
    cmdHelp.SetToolTipText("Aiuto");
    cmdStampa.SetEnabled(false);
    // A capogioco list is enabled only while its box is ticked, and box 2 only while box 1 is;
    // chkCapogioco_Click keeps to this from here on.
    cboCapogioco[1].SetEnabled(false);
    cboCapogioco[2].SetEnabled(false);
    chkCapogioco[2].SetEnabled(false);

    FormLoad = [this] {
        for (int i = 1; i <= 2; ++i) {
            // Emptied first, so that a second load does not list 1 to 90 twice. Number n sits at
            // list index n - 1, so index 0 selects 1.
            cboCapogioco[i].Clear();
            for (int n = 1; n <= 90; ++n) cboCapogioco[i].AddItem(std::to_string(n));
            cboCapogioco[i].SetListIndex(0);
        }
        cboNumero.SetListIndex(0);
        CaricaFinestraAurelan(*this);
    };
    chkRuota.On(&ui::Control::Click, [this](int i) { chkRuota_Click(i); });
    chkCapogioco.On(&ui::Control::Click, [this](int i) { chkCapogioco_Click(i); });
    // These settings shape the search, so a click on one of them drops the results shown.
    chkDoppieFigure.Click = [this] { AzzeraRisultati(); };
    chkFormule.Click = [this] { AzzeraRisultati(); };
    cboNumero.Click = [this] { AzzeraRisultati(); };
    cmdMeno.Click = [this] {
        // The results go only when CambiaColpi returns true.
        if (CambiaColpi(txtNumeroEstrazioni, -1)) AzzeraRisultati();
    };
    cmdPiu.Click = [this] {
        if (CambiaColpi(txtNumeroEstrazioni, 1)) AzzeraRisultati();
    };
    cmdHelp.Click = [] { MostraAiuto("[33]"); };
    txtDataInizio.Click = AvvisoPannelloDati;
    cmdCalcola.Click = [this] { cmdCalcola_Click(); };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
}

// An empty testata_ is the sign that there is nothing to print, so it must be cleared together
// with mostrato_. The print button keeps its state; cmdStampa_Click does the checking.
void frmTerminator2::AzzeraRisultati() {
    ListView1.Clear();
    ListView2.Clear();
    mostrato_ = {};
    testata_.clear();
    for (ui::Label* l : {&lblTotFormazioni[0], &lblTotFormazioni[1], &Label5[2], &lblFormulaFrequente, &lblCasi})
        l->SetCaption("");
}

void frmTerminator2::chkRuota_Click(int Index) {
    RuotaSelezionata = SceltaRuotaAurelan(*this, Index);
}

void frmTerminator2::chkCapogioco_Click(int Index) {
    const bool spuntato = chkCapogioco[Index].Value() == ui::vbChecked;
    cboCapogioco[Index].SetEnabled(spuntato);
    if (Index == 1) {
        chkCapogioco[2].SetEnabled(spuntato);
        // Testata looks at box 2 on its own, so a tick left here would put in the heading a second
        // capogioco that the search had ignored.
        if (!spuntato) chkCapogioco[2].SetValue(ui::vbUnchecked);
    }
    AzzeraRisultati();
}

void frmTerminator2::cmdCalcola_Click() {
    // This check and the next come before AzzeraRisultati, so a click during a run or without a
    // valid wheel does not get as far as clearing the results.
    if (common::Esecuzione::InCorso()) return;
    if (!RuotaValida(*this, RuotaSelezionata)) return;
    AzzeraRisultati();
    ParametriTerminator p;
    // Only the leading number counts: "23 (terni)" gives 23.
    p.Peso = vb::ValTroncato(cboNumero.Text(), vb::LimiteLng);
    // Held to 1 to 18: "9" stays 9, "25" becomes 18, and a blank text, read as 0, becomes 1.
    p.Colpi = std::clamp(vb::ValTroncato(txtNumeroEstrazioni.Text(), vb::LimiteLng), 1, 18);
    p.Ruota = RuotaSelezionata;
    const bool capo1 = chkCapogioco[1].Value() == ui::vbChecked;
    const bool capo2 = capo1 && chkCapogioco[2].Value() == ui::vbChecked;
    // The lists hold 1 to 90, so 0 can stand for a capogioco that is not set.
    p.Capogioco1 = capo1 ? vb::ValTroncato(cboCapogioco[1].Text(), vb::LimiteLng) : 0;
    p.Capogioco2 = capo2 ? vb::ValTroncato(cboCapogioco[2].Text(), vb::LimiteLng) : 0;
    p.DoppieFigure = chkDoppieFigure.Value() == ui::vbChecked;
    p.Formula = chkFormule.Value() == ui::vbChecked;
    std::tie(p.Periodo.Inizio, p.Periodo.Fine) = PeriodoImpostato();
    // Without the capo2 test, two unset capogioco would both be 0, compare equal and block the
    // search.
    if (capo2 && p.Capogioco1 == p.Capogioco2) {
        ui::MsgBox("I capogioco devono essere diversi!", ui::vbOKOnly);
        return;
    }
    // A period of one draw, with both ends equal, passes.
    if (p.Periodo.Fine < p.Periodo.Inizio) {
        AvvisoFineMinoreInizio();
        return;
    }
    // Declared outside the block because calcolo is destroyed at its end, before the results are
    // shown.
    RisultatoTerminator r;
    {
        CalcoloAurelan calcolo(*this, ui::form<frmElaborazioni1>());
        if (!calcolo.Attiva()) return;
        AvanzamentoTerminator av;
        av.Scala = [this](double minimo, double massimo) {
            ProgressBar1.SetMin(minimo);
            ProgressBar1.SetMax(massimo);
        };
        av.Barra = [this](double v) { ProgressBar1.SetValue(v); };
        av.Ferma = [&] { return calcolo.Ferma(); };
        r = CalcolaTerminator(common::ctx().Estrazioni.Tutti(), p, av);
    }
    // An unfinished scan leaves the button as it was, which is disabled until a first scan has
    // finished.
    if (r.ScansioneFinita) cmdStampa.SetEnabled(true);
    lblCasi.SetCaption(r.CasiMostrati);
    lblFormulaFrequente.SetCaption(r.FormulaFrequente);
    // Must come before Testata, which reads Casi and FormulaFrequente from mostrato_; the other
    // way round the heading would carry the blanks left by AzzeraRisultati.
    mostrato_ = r;
    testata_ = Testata();
    for (const std::string& v : r.Sortite) ListView1.Add(v);
    for (const std::string& v : r.Vergini) ListView2.Add(v);
    if (r.Esito == EsitoTerminator::TroppeQuaterne)
        ui::MsgBox("Le quaterne mai sortite sono più di 32.500 - Non è possibile visualizzarle.", ui::vbInformation);
    if (r.Esito == EsitoTerminator::NessunaFormazione)
        ui::MsgBox("Nessuna formazione rispetta le condizioni impostate", ui::vbOKOnly);
    Label5[2].SetCaption(r.Isolate);
    lblTotFormazioni[0].SetCaption(r.TotaleSortite);
    lblTotFormazioni[1].SetCaption(r.TotaleVergini);
    // With no Isolate text the bar stays where the scan's callbacks left it.
    if (!r.Isolate.empty()) ProgressBar1.SetValue(ProgressBar1.Max());
}

std::vector<std::string> frmTerminator2::Testata() const {
    const auto& c = common::ctx();
    // The range test keeps a wheel of 0 from being looked up; the heading then has an empty wheel
    // name.
    const std::string ruota =
        RuotaSelezionata >= 1 && RuotaSelezionata <= 11 ? vb::RTrim(c.NomiRuote[static_cast<std::size_t>(RuotaSelezionata)]) : "";
    std::string t3 = "Ricerca N. " + cboNumero.Text() + " di peso figurale";
    if (chkCapogioco[1].Value() == ui::vbChecked) t3 += " - 1' Capogioco: " + cboCapogioco[1].Text();
    if (chkCapogioco[2].Value() == ui::vbChecked) t3 += " - 2' Capogioco: " + cboCapogioco[2].Text();
    // Without the double-figure filter the third line is just the draws searched, as in " nei 9
    // colpi successivi".
    std::vector<std::string> t = {
        "Periodo dal " + txtDataInizio.Text() + " al " + txtDataFine.Text() + " sulla ruota di " + ruota, t3,
        std::string(chkDoppieFigure.Value() == ui::vbChecked ? "Solo formazioni con doppie figure 6-7-8-9" : "") +
            " nei " + txtNumeroEstrazioni.Text() + " colpi successivi",
        mostrato_.Casi};
    if (chkFormule.Value() == ui::vbChecked)
        t.push_back("Solo formazioni in formula più frequente : " + mostrato_.FormulaFrequente);
    return t;
}

void frmTerminator2::cmdStampa_Click() {
    // The inputs of the search shown head it; once its results went, there is nothing to print.
    if (common::RifiutaStampaVuota(testata_.empty())) return;
    DatiStampaTerminator s;
    // The title is made at printing time, while the lines of testata_ date from the search.
    s.Testata = {"Aurelan Vostrel - Terminator - " + common::DataOraTitolo()};
    s.Testata.insert(s.Testata.end(), testata_.begin(), testata_.end());
    s.Isolate = mostrato_.Isolate;
    s.TotaleSortite = mostrato_.TotaleSortite;
    s.TotaleVergini = mostrato_.TotaleVergini;
    s.Sortite = mostrato_.Sortite;
    s.Vergini = mostrato_.Vergini;
    StampaCopie([&] { return StampaTerminator(s); });
}

} // namespace forecast::isotopy

/*
 * Computes predicted numbers for one wheel from the draws between a start date and a detection
 * date, and shows up to seven with their frequencies. The start can come from the settings, the
 * year slider or typing; the calculation turns both dates into draw indexes and writes the
 * matching dates back. The count runs beside a second form that shows the number being worked on.
 * Labels, previsti_ and corsa_ are cleared together, and printing draws on the last two.
 */
#include "forecast/isotopy/frmSciaNumerica.h"

#include "common/ArchivioLotto.h"
#include "common/CercaEstrazione.h"
#include "common/Context.h"
#include "common/Esecuzione.h"
#include "common/RapportoTesto.h"
#include "common/StampaProtetta.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "forecast/isotopy/FinestreAurelan.h"
#include "forecast/isotopy/frmElaborazioni2.h"
#include "forecast/isotopy/frmHelp.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Platform.h"
#include "vb/vb.h"

namespace forecast::isotopy {

namespace {

// The stored start draw, draw 1 when it is not positive.
std::int32_t InizioImpostato() {
    const std::int32_t n = IndiceImpostazione(common::LeggiIni("Quintara11", "Settings", "InizioRicerca", "1"));
    return n <= 0 ? 1 : n;
}

int AnnoData(const std::string& data) {
    // Reads the year from the last four characters: "07/01/1871" gives 1871, and a text shorter
    // than four gives 0.
    return data.size() >= 4 ? vb::ValTroncato(data.substr(data.size() - 4), vb::LimiteLng) : 0;
}

} // namespace

frmSciaNumerica::frmSciaNumerica() : ui::Form(FormName) {
    SetCaption("Aurelan Vostrel - Scia inversa");
    SetClientSize(10560, 4500);
    txtDataInizio.MaxLength = 10;
    txtDataInizio.Alignment = 2;
    txtDataInizio.SetToolTipText("Data inizio ricerca (Non deve essere inferiore alla data di inizio gestione degli archivi)");
    BloccaCaselle({&txtDataRilevazione, &txtNumeroEstrazioni});
    txtDataRilevazione.MaxLength = 10;
    txtNumeroEstrazioni.MaxLength = 2;
    // Both ends share one year until FormLoad sets the range from the archive.
    Slider1.SetMin(1871);
    Slider1.SetMax(1871);
    for (int r = 1; r <= 7; ++r) {
        ui::Font f = lblVeggente[r].Font();
        f.Bold = true;
        f.Size = 12;
        lblVeggente[r].SetFont(f);
        lblPercento[r].SetFont(f);
    }
    cmdCalcola.SetToolTipText("Calcola");
    cmdHelp.SetToolTipText("Aiuto");
    cmdStampa.SetEnabled(false);

    FormLoad = [this] {
        const auto& c = common::ctx();
        txtDataInizio.SetText(common::DataEstrazione(InizioImpostato()));
        txtDataRilevazione.SetText(common::DataEstrazione(c.NumeroEstrazioni));
        // The archived years: 1871 (first drawn on 07/01/1871) to the last draw's, on the real archive.
        const int primo = AnnoData(common::DataEstrazione(1));
        Slider1.SetMin(primo);
        // The max keeps the upper end from falling below the lower one, which the std::clamp on
        // the next line requires. The limits are set before the value so that it lands inside the
        // new range.
        Slider1.SetMax(std::max(primo, AnnoData(common::DataEstrazione(c.NumeroEstrazioni))));
        Slider1.SetValue(std::clamp(AnnoData(txtDataInizio.Text()), Slider1.Min(), Slider1.Max()));
        CaricaFinestraAurelan(*this);
    };
    chkRuota.On(&ui::Control::Click, [this](int i) { chkRuota_Click(i); });
    Slider1.Change = [this] { Slider1_Change(); };
    // Click runs the same handler, so pressing the slider without moving it can bring back the
    // start of its year after another date was typed.
    Slider1.Click = [this] { Slider1_Change(); };
    cmdMeno.Click = [this] { CambiaColpi(txtNumeroEstrazioni, -1); };
    cmdPiu.Click = [this] { CambiaColpi(txtNumeroEstrazioni, 1); };
    cmdPrecedente.Click = [this] { cmdPrecedente_Click(); };
    cmdSuccessiva.Click = [this] { cmdSuccessiva_Click(); };
    cmdHelp.Click = [] { MostraAiuto("[44]"); };
    cmdCalcola.Click = [this] { cmdCalcola_Click(); };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
}

void frmSciaNumerica::PulisciRisultati() {
    for (int r = 1; r <= 7; ++r) MostraPrevisto(r, "", "");
    corsa_.Svuota();
    cmdStampa.SetEnabled(false);
}

void frmSciaNumerica::MostraPrevisto(int r, const std::string& numero, const std::string& valore) {
    // r runs from 1 to 7 like the labels, while previsti_ starts at 0: label 1 belongs to row 0.
    // Writing both here keeps the printed rows equal to those on screen.
    previsti_[static_cast<std::size_t>(r - 1)] = {numero, valore};
    lblVeggente[r].SetCaption(numero);
    lblPercento[r].SetCaption(valore);
}

void frmSciaNumerica::Slider1_Change() {
    const int anno = Slider1.Value();
    // In the lowest year the first draw may fall after 1 January, so its own date is used. For
    // later years the search starts from the first day, as with "01/01/1950" for 1950.
    const std::string data = anno <= Slider1.Min() ? common::DataEstrazione(1) : "01/01/" + std::to_string(anno);
    const auto r = common::CercaEstrazione(data, false);
    if (r.ErroreData) return;
    IndiceInizio = r.EstrazioneTrovata;
    txtDataInizio.SetText(common::DataEstrazione(r.EstrazioneTrovata));
}

void frmSciaNumerica::chkRuota_Click(int Index) {
    // The start date is saved and put back around the wheel choice, so a date typed or set with
    // the slider survives whatever SceltaRuotaAurelan writes in the box.
    const std::string inizio = txtDataInizio.Text();
    RuotaScelta = SceltaRuotaAurelan(*this, Index);
    txtDataInizio.SetText(inizio);
    PulisciRisultati();
}

void frmSciaNumerica::cmdPrecedente_Click() {
    // The lower limit is the stored start and not the date in the box. With a stored start of 500,
    // stepping back from draw 500 gives 499 and is refused.
    const std::int32_t inizio = InizioImpostato();
    const auto r = common::CercaEstrazione(txtDataRilevazione.Text(), false);
    if (r.ErroreData) return;
    const std::int32_t n = r.EstrazioneTrovata - 1;
    // Stands before the limit check, so even a refused step turns printing off;
    // cmdSuccessiva_Click does so only when it really moves.
    cmdStampa.SetEnabled(false);
    if (n < 1 || n < inizio) return;
    txtDataRilevazione.SetText(common::DataEstrazione(n));
}

void frmSciaNumerica::cmdSuccessiva_Click() {
    const std::int32_t n = EstrazioneAccanto(txtDataRilevazione.Text(), 1);
    if (n == 0) return;
    cmdStampa.SetEnabled(false);
    txtDataRilevazione.SetText(common::DataEstrazione(n));
}

void frmSciaNumerica::cmdCalcola_Click() {
    if (common::Esecuzione::InCorso()) return;
    if (!RuotaValida(*this, RuotaScelta)) return;
    std::int32_t serial = 0;
    // A date that parses is rewritten in the standard form before the search. One that doesn't is
    // left as typed for CercaEstrazione to judge.
    if (vb::ParseData(txtDataInizio.Text(), serial)) txtDataInizio.SetText(vb::FormatData(serial));
    const auto inizio = common::CercaEstrazione(txtDataInizio.Text(), false);
    if (inizio.ErroreData) return;
    IndiceInizio = inizio.EstrazioneTrovata;
    txtDataInizio.SetText(common::DataEstrazione(IndiceInizio));
    const auto rilevazione = common::CercaEstrazione(txtDataRilevazione.Text(), true);
    if (rilevazione.ErroreData) return;
    IndiceRilevazione = rilevazione.EstrazioneTrovata;
    txtDataRilevazione.SetText(common::DataEstrazione(IndiceRilevazione));
    // Done once both dates are resolved, so an error in either leaves the earlier results, while a
    // reversed period clears them. Equal draws pass the check below.
    PulisciRisultati();
    if (IndiceRilevazione < IndiceInizio) {
        AvvisoFineMinoreInizio();
        return;
    }
    ParametriScia p;
    p.Inizio = IndiceInizio;
    p.Rilevazione = IndiceRilevazione;
    p.Ruota = RuotaScelta;
    p.K = std::clamp(vb::ValTroncato(txtNumeroEstrazioni.Text(), vb::LimiteLng), 1, 18);
    ProgressBar1.SetMax(IndiceRilevazione - IndiceInizio);
    RisultatoScia r;
    {
        frmElaborazioni2& dialogo = ui::form<frmElaborazioni2>();
        // The inner block ends the life of calcolo before any result is shown; r is declared
        // outside it to carry the outcome past that point.
        CalcoloAurelan calcolo(*this, dialogo);
        if (!calcolo.Attiva()) return;
        AvanzamentoScia av;
        av.Numero = [&](int n) {
            // The dialog may no longer be loaded while the count goes on, so its label is touched
            // only if it is; Aggiorna is called in either case.
            if (dialogo.Loaded()) dialogo.lblElaborato.SetCaption(std::to_string(n));
            calcolo.Aggiorna();
        };
        av.Barra = [this](std::int32_t v) { ProgressBar1.SetValue(v); };
        av.Ferma = [&] { return calcolo.Ferma(); };
        r = CalcolaScia(common::ctx().Estrazioni.Tutti(), p, av);
    }
    // The labels were blanked before the count, so a run stopped here shows nothing and corsa_
    // stays empty.
    if (r.Interrotto || r.SenzaRecenti) return;
    // The printout's headings of this run, whatever the wheel, the slider and the boxes show since.
    const auto& c = common::ctx();
    corsa_.Tieni({"Scia inversa sulla ruota di " + c.NomiRuote[static_cast<std::size_t>(p.Ruota)],
                  "Ricerca dal " + txtDataInizio.Text() + " al " + txtDataRilevazione.Text() + " nei " + std::to_string(p.K) +
                      " colpi precedenti"});
    // Shows seven at most. If four come back, labels 5 to 7 keep the blanks set by
    // PulisciRisultati.
    for (std::size_t k = 0; k < r.Previsti.size() && k < 7; ++k)
        MostraPrevisto(static_cast<int>(k) + 1, std::to_string(r.Previsti[k].Numero),
                       std::to_string(r.Previsti[k].Frequenza));
    cmdStampa.SetEnabled(true);
}

void frmSciaNumerica::cmdStampa_Click() {
    // Must come before the indexing of corsa_ below: element 0 is the wheel line and element 1 the
    // period line, and both exist only after a completed run.
    if (common::RifiutaStampaVuota(corsa_.Vuoto())) return;
    const std::array<std::string, 3> titoli{"Aurelan Vostrel - Scia inversa - " + common::DataOraTitolo(), (*corsa_)[0],
                                            (*corsa_)[1]};
    // Copies every row, including those left as empty strings when there were fewer predictions
    // than labels.
    const std::vector<Riga> previsti(previsti_.begin(), previsti_.end());
    StampaCopie([&] { return StampaScia(titoli, previsti); });
}

} // namespace forecast::isotopy

/*
 * Counts what followed one number on one wheel and fills a ranked list for each of five positions.
 * Wheel, number and following draws come from the window, while the period comes from
 * PeriodoImpostato. A finished run leaves its heading lines in corsa_ and its rows in mostrate_,
 * so printing repeats that run even if the controls have changed since. An empty corsa_ is what
 * tells the print handler that there is nothing to print.
 */
#include "forecast/isotopy/frmMarkers.h"

#include "common/ArchivioLotto.h"
#include "common/Context.h"
#include "common/Esecuzione.h"
#include "common/RapportoTesto.h"
#include "common/StampaProtetta.h"
#include "common/modSettaggi.h"
#include "forecast/isotopy/FinestreAurelan.h"
#include "forecast/isotopy/frmHelp.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Platform.h"
#include "vb/vb.h"

namespace forecast::isotopy {

frmMarkers::frmMarkers() : ui::Form(FormName) {
    SetCaption("Aurelan Vostrel - Markers");
    SetClientSize(11640, 6540);
    BloccaCaselle({&txtDataInizio, &txtDataFine, &txtNumeroEstrazioni});
    txtNumeroEstrazioni.MaxLength = 2;
    cboNumero.Style = 2;
    for (int p = 1; p <= 5; ++p) PreparaListaAurelan(ListView[p], {{"N.", 900}, {"Sor.", 900}});
    cmdCalcola.SetToolTipText("Calcola");
    cmdHelp.SetToolTipText("Aiuto");
    cmdStampa.SetEnabled(false);

    FormLoad = [this] {
        cboNumero.Clear();
        for (int n = 1; n <= 90; ++n) cboNumero.AddItem(std::to_string(n));
        // Index 0 is the number 1, so the list opens with a valid choice.
        cboNumero.SetListIndex(0);
        CaricaFinestraAurelan(*this);
    };
    chkRuota.On(&ui::Control::Click, [this](int i) { chkRuota_Click(i); });
    txtDataInizio.Click = AvvisoPannelloDati;
    cmdMeno.Click = [this] { CambiaColpi(txtNumeroEstrazioni, -1); };
    cmdPiu.Click = [this] { CambiaColpi(txtNumeroEstrazioni, 1); };
    cmdHelp.Click = [] { MostraAiuto("[34]"); };
    cmdCalcola.Click = [this] { cmdCalcola_Click(); };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
}

void frmMarkers::chkRuota_Click(int Index) {
    RuotaSelezionata = SceltaRuotaAurelan(*this, Index);
}

void frmMarkers::cmdCalcola_Click() {
    if (common::Esecuzione::InCorso()) return;
    // Checked before anything is cleared, because the wheel later indexes NomiRuote; a refusal
    // here keeps the earlier results.
    if (!RuotaValida(*this, RuotaSelezionata)) return;
    ParametriMarkers p;
    std::tie(p.Periodo.Inizio, p.Periodo.Fine) = PeriodoImpostato();
    p.Ruota = RuotaSelezionata;
    p.Numero = std::clamp(vb::ValTroncato(cboNumero.Text(), vb::LimiteLng), 1, 90);
    p.Colpi = std::clamp(vb::ValTroncato(txtNumeroEstrazioni.Text(), vb::LimiteLng), 1, 18);
    for (int q = 1; q <= 5; ++q) ListView[q].Clear();
    // Emptied before the count, so a run that doesn't finish leaves nothing to print even while
    // the button is still enabled from an earlier one.
    corsa_.Svuota();
    ProgressBar1.SetMax(p.Periodo.Fine - p.Periodo.Inizio);
    MostraCasi("");
    common::OpzioniEsecuzione o;
    o.IngressiLiberi = true;
    const auto esito = common::Esegui(*this, o, [&](common::Esecuzione& e) {
        e.Aggiorna();
        return CalcolaMarkers(common::ctx().Estrazioni.Tutti(), p);
    });
    // Lists, cases line and corsa_ were all cleared above, so leaving here shows an empty result
    // and not an old one.
    if (!esito.Mostrabile()) return;
    const RisultatoMarkers& r = esito.Righe;
    ProgressBar1.SetValue(ProgressBar1.Max());
    MostraCasi(TestoSortitePeriodo(p.Numero, r.Uscite, r.Esaminate, false),
               TestoSortitePeriodo(p.Numero, r.Uscite, r.Esaminate, true));
    cmdStampa.SetEnabled(true);
    // Positions run from 1 to 5 and index mostrate_ directly; that is why it has six elements,
    // with slot 0 unused.
    for (int q = 1; q <= 5; ++q) RiempiLista(ListView[q], mostrate_[static_cast<std::size_t>(q)], MarkersPosizione(r, q));
    const auto& c = common::ctx();
    // Built from p, the values the run really used, and not from the controls. It must follow
    // MostraCasi, which sets the casi_ line included here.
    corsa_.Tieni(
        {"Numero " + std::to_string(p.Numero) + " sulla ruota di " + c.NomiRuote[static_cast<std::size_t>(p.Ruota)],
         "Ricerca markers dal " + common::DataEstrazione(p.Periodo.Inizio) + " al " +
             common::DataEstrazione(p.Periodo.Fine) + " nei " + std::to_string(p.Colpi) + " colpi successivi",
         casi_});
}

void frmMarkers::cmdStampa_Click() {
    if (common::RifiutaStampaVuota(corsa_.Vuoto())) return;
    const std::vector<std::string> centrate = *corsa_;
    // Six slots again, with slot 0 left empty, so that TabellaMarkers finds position 1 at index 1.
    std::array<std::vector<Riga>, 6> posizioni;
    for (int q = 1; q <= 5; ++q) posizioni[static_cast<std::size_t>(q)] = RigheLista(ListView[q], mostrate_[static_cast<std::size_t>(q)]);
    StampaCopie([&] {
        DocumentoStampa d = TestataAurelan("Aurelan Vostrel - Markers - " + common::DataOraTitolo(), centrate);
        TabellaMarkers(d, posizioni);
        return d;
    });
}

} // namespace forecast::isotopy

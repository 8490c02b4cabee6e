#include "forecast/ambata/FinestraAmbata.h"

#include "common/Context.h"
#include "common/modSettaggi.h"
#include "forecast/ambata/FormazioniClassiche.h"

namespace forecast {

FinestraAmbata::FinestraAmbata(const char* nome, bool testiCentrati, const char* titolo, const char* nomeRapporto)
    : ui::Form(nome),
      Periodo(*this, {6600, 1020, 6300, 2700}, testiCentrati),
      Elenco(*this, {120, 4680, 10300, 3000}, titolo, nomeRapporto) {
    SetClientSize(13020, 8800);
    cboTipoNumeri.Style = 2;
    for (const char* t : TipiFormazione) cboTipoNumeri.AddItem(t);
    for (int p = 1; p <= 5; ++p) chkPosizione[p].SetEnabled(false);
    FormUnload = [this](int&) { common::SalvaPosizioneForm(*this); };
    for (int i = 0; i <= 11; ++i)
        chkRuota[i].Click = [this, i] {
            common::ctx().FormCorrente = this;
            common::CambiaRuotaConNazionale(*this, i);
        };
    chkPosDet.Click = [this] { common::AbilitaPosizioniDeterminate(*this); };
}

void FinestraAmbata::CaricaFinestra() {
    Elenco.cboRisultati.SetListIndex(4);
    auto& c = common::ctx();
    c.FormCorrente = this;
    common::PosizionaForm(*this, c.PosizioneCentrata);
    common::ImpostaColoriForm(*this);
    common::CaricaRuoteConNazionale();
    cboTipoNumeri.SetListIndex(0);
    Periodo.DopoCaricamento();
}

void FinestraAmbata::CaricaGruppiPredefiniti() {
    const int tipo = cboTipoNumeri.ListIndex();
    const GruppiFormazione gruppi = GruppiClassici(tipo);
    for (int g = 0; g <= 10; ++g) {
        const std::string testo = tipo >= 0 ? TestoGruppo(gruppi[static_cast<std::size_t>(g)]) : "";
        lblDescrizioneFormazione[g].SetCaption(testo);
        lblDescrizioneFormazione[g].SetToolTipText(testo);
        lblDescrizioneFormazione[g].SetEnabled(!testo.empty());
    }
}

std::optional<SceltaAmbata> FinestraAmbata::LeggiScelte() {
    common::ctx().FormCorrente = this;
    SceltaAmbata s;
    s.NumeroRuote = common::ContaRuoteSelezionate(*this);
    if (s.NumeroRuote == 0) return std::nullopt;
    s.Ruote = common::RuoteSelezionate(*this);
    common::Periodo pickers;
    if (!common::LeggiPeriodo(&Periodo.DTPickerDa, Periodo.DTPickerA, pickers,
                              {.SpostaPicker = true, .Fuoco = true, .Ordine = true, .TestoDa = &Periodo.txtDataInizio,
                               .TestoA = &Periodo.txtDataFine}))
        return std::nullopt;
    s.NumeroPosizioni = common::ContaPosizioniDeterminate(*this);
    if (s.NumeroPosizioni == 0) return std::nullopt;
    s.Posizioni = common::SelezionaPosizioniDeterminate(*this);
    const auto periodo = Periodo.Calcola(pickers);
    if (!periodo) return std::nullopt;
    s.Periodo = *periodo;
    return s;
}

} // namespace forecast

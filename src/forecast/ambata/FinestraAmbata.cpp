/*
 * Sets up the controls the ambata windows share and turns what the user chose into a checked
 * SceltaAmbata. The constructor fills the type list and attaches the click handlers,
 * CaricaFinestra applies the defaults on loading, and LeggiScelte reads the boxes back when a
 * calculation starts. The free functions receive their form, boxes and lists as arguments, so a
 * window built on another class can use them too. Several steps first store the form in the
 * context's FormCorrente.
 */
#include "forecast/ambata/FinestraAmbata.h"

#include "common/Context.h"
#include "common/GruppiNumeri.h"
#include "common/modSettaggi.h"
#include "ui/Constants.h"
#include "ui/Platform.h"
#include "vb/vb.h"

namespace forecast {

FinestraAmbata::FinestraAmbata(const char* nome, bool testiCentrati, const char* titolo, const char* nomeRapporto)
    : ui::Form(nome),
      Periodo(*this, {6600, 1020, 6300, 2700}, testiCentrati),
      Elenco(*this, {120, 4680, 10300, 3000}, titolo, nomeRapporto) {
    SetClientSize(13020, 8800);
    cboTipoNumeri.Style = 2;
    for (const char* t : common::TipiFormazioneClassica) cboTipoNumeri.AddItem(t);
    for (int p = 1; p <= 5; ++p) chkPosizione[p].SetEnabled(false);
    FormUnload = [this](int&) { common::SalvaPosizioneForm(*this); };
    CollegaRuotePosizioni(*this, chkRuota, chkPosDet);
}

void FinestraAmbata::CaricaFinestra() {
    CaricaSceltePredefinite(*this, Elenco, cboTipoNumeri);
    Periodo.DopoCaricamento();
}

void CaricaSceltePredefinite(ui::Form& f, ElencoAmbata& elenco, ui::ComboBox& cboTipoNumeri) {
    elenco.cboRisultati.SetListIndex(4);
    auto& c = common::ctx();
    // The form becomes the current one before the calls below, because CaricaRuoteConNazionale is
    // given no form of its own.
    c.FormCorrente = &f;
    common::PosizionaForm(f, c.PosizioneCentrata);
    common::ImpostaColoriForm(f);
    common::CaricaRuoteConNazionale();
    cboTipoNumeri.SetListIndex(0);
}

void FinestraAmbata::CaricaGruppiPredefiniti() {
    GruppiMostrati = MostraGruppiClassici(cboTipoNumeri.ListIndex(), lblDescrizioneFormazione);
}

void CollegaRuotePosizioni(ui::Form& f, ui::ControlArray<ui::CheckBox>& chkRuota, ui::CheckBox& chkPosDet) {
    // Each handler copies i, since the loop variable is gone by the time of a click, but holds f
    // by reference, so the form must outlive its boxes.
    for (int i = 0; i <= 11; ++i)
        chkRuota[i].Click = [&f, i] {
            common::ctx().FormCorrente = &f;
            common::CambiaRuotaConNazionale(f, i);
        };
    chkPosDet.Click = [&f] { common::AbilitaPosizioniDeterminate(f); };
}

std::array<std::string, 11> MostraGruppiClassici(int tipo, ui::ControlArray<ui::Label>& etichette) {
    const common::GruppiEtichette gruppi = common::GruppiClassici(tipo);
    std::array<std::string, 11> testi{};
    for (int g = 0; g <= 10; ++g) {
        // A negative tipo, as ListIndex gives when nothing is chosen, makes all eleven texts
        // empty, which clears and disables the labels.
        const std::string testo = tipo >= 0 ? common::TestoGruppo(gruppi[static_cast<std::size_t>(g)]) : "";
        testi[static_cast<std::size_t>(g)] = testo;
        etichette[g].SetCaption(testo);
        etichette[g].SetToolTipText(testo);
        etichette[g].SetEnabled(!testo.empty());
    }
    return testi;
}

bool CaricaFormazioniPersonali(std::vector<common::RigaFormazione>& formazioni, ui::ComboBox& tipi) {
    if (!common::ApriFormazioniPersonali(formazioni)) return false;
    for (const std::string& nome : common::NomiFormazioniScritte(formazioni)) tipi.AddItem(vb::Trim(nome));
    return true;
}

void MostraElementi(const std::vector<common::RigaFormazione>& formazioni, const std::string& nome,
                    ui::ListView& elementi, common::RigheMostrate<common::RigaFormazione>& mostrati) {
    // The view and its companion list are emptied and refilled together, so that their rows keep
    // the same order.
    elementi.Clear();
    mostrati.Svuota();
    for (const common::RigaFormazione& r : common::ElementiFormazione(formazioni, nome))
        mostrati.Aggiungi(elementi, r, r.Elemento, {r.Numeri});
}

std::optional<SceltaAmbata> FinestraAmbata::LeggiScelte() {
    common::ctx().FormCorrente = this;
    SceltaAmbata s;
    s.NumeroRuote = common::ContaRuoteSelezionate(*this);
    // The checks run in a fixed order (wheels, dates, positions, period) and the first refusal
    // ends the reading with no result, so a caller never sees a half-filled choice.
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
    // The period comes last because it is worked out from the dates that LeggiPeriodo has put into
    // pickers.
    const auto periodo = Periodo.Calcola(pickers);
    if (!periodo) return std::nullopt;
    s.Periodo = *periodo;
    return s;
}

} // namespace forecast

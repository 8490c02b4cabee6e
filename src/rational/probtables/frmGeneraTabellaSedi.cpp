/*
 * Lets the user choose a drawing seat and calculates the table of its wheels. The ticked boxes are
 * the real selection: a seat button sets them, and MostraSede reads them back to work out the
 * seat, its file code, its caption and its wheels in order. The calculation and the printout use
 * what the last MostraSede left, so it must run after every change to the ticks. The coloured
 * wheel labels are refreshed separately.
 */
#include "rational/probtables/frmGeneraTabellaSedi.h"

#include "common/Context.h"
#include "common/SediEstrazionali.h"
#include "common/modSettaggi.h"
#include "stats/searches/TabellaRicercaNumeri.h"
#include "ui/Constants.h"
#include "ui/Platform.h"

namespace rational::probtables {

namespace {
constexpr ui::Color Evidenziata = 0x00FFFF; // yellow
constexpr ui::Color Normale = 0xE0E0E0;
} // namespace

frmGeneraTabellaSedi::frmGeneraTabellaSedi()
    : FinestraTabella(FormName, "Tabella probabilistica per sedi estrazionali (decine)", Variante::Sedi) {
    orizzontale_ = &chkStampaOrizzontale;
    excel_ = &cmdExcel;
    lblSede.SetFontBold(true);
    for (auto& [i, c] : chkRuota) {
        c->SetVisible(false);
        // Changing a wheel makes the listed table out of date, so it is emptied, unless the code
        // is changing several boxes in one go.
        c->Click = [this] {
            if (!BloccoSvuotaLista) SvuotaLista();
        };
    }
    for (auto& [i, p] : picRuota) {
        p->SetCaption(std::string(common::SigleRuoteLotto[static_cast<std::size_t>(i)]));
        p->Alignment = 2;
    }
    for (auto& [i, b] : cmdSede) b->Click = [this, i = i] { cmdSede_Click(i); };
    FormLoad = [this] {
        Form_Load();
        MostraSede();
        // Wheels stored by another window (the default "Tutte" and Nazionale among them)
        // that form no seat open the window on the first seat, so that it calculates at
        // once; nothing is stored until the user picks a seat.
        if (SedeCorrente == 0) {
            SpuntaSede(0);
            MostraSede();
        }
        AggiornaImmaginiRuote();
    };
}

void frmGeneraTabellaSedi::CaricaSelezione() { common::CaricaRuoteConNazionale(); }

// Box 0 ("Tutte") is not passed on; only wheels 1 to 11 decide the seat. The seat index counts
// from 0 but SedeCorrente from 1, so Milano is 1 there and 2 here, leaving 0 for none. When no
// seat matches, RuoteSede keeps its earlier wheels, so SedeCorrente has to be checked before they
// are used.
std::string frmGeneraTabellaSedi::VerificaSede() {
    common::ctx().FormCorrente = this;
    common::ContaRuoteSelezionate(*this);
    std::array<bool, 12> ruote{};
    for (int w = 1; w <= 11; ++w) ruote[static_cast<std::size_t>(w)] = chkRuota[w].Value() == ui::vbChecked;
    const int sede = common::SedeDelleRuote(ruote);
    if (sede < 0) {
        CodiceSede = "Sede_";
        SedeCorrente = 0;
        return "Nessuna sede selezionata";
    }
    const common::SedeEstrazionale& s = common::InizializzaSedi()[static_cast<std::size_t>(sede)];
    CodiceSede = "Sede_" + std::string(s.Sigla);
    SedeCorrente = sede + 1;
    RuoteSede = {};
    const std::vector<int> ordine = common::RuoteConPropriaPrima(sede);
    for (std::size_t k = 0; k < ordine.size() && k < 4; ++k) RuoteSede[k] = static_cast<std::int16_t>(ordine[k]);
    return "Sede estraz. di " + std::string(s.Nome);
}

void frmGeneraTabellaSedi::AggiornaImmaginiRuote() {
    for (int i = 0; i <= 11; ++i)
        picRuota[i].SetBackColor(chkRuota[i].Value() == ui::vbChecked ? Evidenziata : Normale);
}

void frmGeneraTabellaSedi::PulisciRuote() {
    for (int i = 0; i <= 11; ++i) chkRuota[i].SetValue(ui::vbUnchecked);
}

void frmGeneraTabellaSedi::SpuntaSede(int indice) {
    BloccoSvuotaLista = true;
    PulisciRuote();
    // The last wheel ticked empties the list, so a seat change always empties it once.
    const std::vector<int>& ruote = common::InizializzaSedi()[static_cast<std::size_t>(indice)].Ruote;
    for (std::size_t k = 0; k < ruote.size(); ++k) {
        // The lock is lifted before the last tick, not after it, because the box's Click reads it.
        // With three wheels that happens at k = 2.
        if (k + 1 == ruote.size()) BloccoSvuotaLista = false;
        chkRuota[ruote[k]].SetValue(ui::vbChecked);
    }
    BloccoSvuotaLista = false;
}

void frmGeneraTabellaSedi::cmdSede_Click(int indice) {
    SpuntaSede(indice);
    // The ticks must already be set, since MostraSede works out the seat from them.
    MostraSede();
    common::ctx().FormCorrente = this;
    common::CambiaRuotaConNazionale(*this, indice);
    AggiornaImmaginiRuote();
}

bool frmGeneraTabellaSedi::PrimaDelCalcolo() {
    MostraSede();
    if (SedeCorrente != 0) return true;
    ui::MsgBox("Le ruote selezionate non corrispondono ad una sede estrazionale!", ui::vbExclamation, "Errore");
    // The ticks are cleared under the lock, so refusing the calculation does not empty the list
    // through the boxes.
    BloccoSvuotaLista = true;
    PulisciRuote();
    BloccoSvuotaLista = false;
    AggiornaImmaginiRuote();
    return false;
}

// The seat needs no test here: PrimaDelCalcolo returns false when the ticks form none.
bool frmGeneraTabellaSedi::Parametri(ParametriTabella& p) {
    p.Sede = RuoteSede;
    return true;
}

void frmGeneraTabellaSedi::TitoloStampa(stats::DatiStampaTabellaRicerca& d) const {
    d.TitoloGrassetto = sede_;
}

void frmGeneraTabellaSedi::MostraSede() {
    sede_ = VerificaSede();
    lblSede.SetCaption(sede_);
}

} // namespace rational::probtables

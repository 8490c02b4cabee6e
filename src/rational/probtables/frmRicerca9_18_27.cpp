/*
 * Runs the wheel choice and the sums panel of the search window, while the base class holds the
 * search itself. Wheel boxes and seat buttons keep NumeroRuote up to date, and LeggiRuote turns
 * the ticks into the wheel list when a search asks for it. The panel keeps no list of marked
 * numbers: the background colour of each board label is the mark, and AggiornaSomme reads it back
 * after each click, clearing or calculation. The wheel loading and seat ticking are free
 * functions, shared with the comparison window.
 */
#include "rational/probtables/frmRicerca9_18_27.h"

#include "common/Context.h"
#include "common/SediEstrazionali.h"
#include "common/modSettaggi.h"
#include "rational/probtables/StampaRicerca9_18_27.h"
#include "rational/probtables/frmRicerca9_18_27_Comparativa.h"
#include "ui/App.h"
#include "ui/Constants.h"

namespace rational::probtables {

namespace {

// These colours are state as well as looks: lblTabella_Click compares the background with
// CianoChiaro and Segnato compares it with Giallo, so a board label must carry no other
// background.
constexpr ui::Color CianoChiaro = ui::RGB(192, 255, 255), Navy = ui::RGB(0, 0, 128);
constexpr ui::Color Giallo = ui::RGB(255, 255, 0), Rosso = ui::RGB(255, 0, 0);

} // namespace

const std::vector<int>& RuoteSede9_18_27(int sede) {
    return common::InizializzaSedi().at(static_cast<std::size_t>(sede)).Ruote;
}

// Boxes are cleared and ticked with blocco set, so the click handler ignores them. The last wheel
// starts unticked, so ticking it after the release is a real change and lets the handler count the
// whole seat once. The seat must have at least one wheel, since back() is taken without a check.
void TicchettaSede(ui::ControlArray<ui::CheckBox>& chkRuota, bool& blocco, int sede) {
    const auto& ruote = RuoteSede9_18_27(sede);
    blocco = true;
    for (int i = 0; i <= 11; ++i) chkRuota[i].SetValue(ui::vbUnchecked);
    for (std::size_t k = 0; k + 1 < ruote.size(); ++k) chkRuota[ruote[k]].SetValue(ui::vbChecked);
    blocco = false;
    chkRuota[ruote.back()].SetValue(ui::vbChecked);
}

frmRicerca9_18_27::frmRicerca9_18_27() : FinestraRicerca9_18_27(FormName, false) {
    txtDataInizio.SetVisible(false);
    Label2[6].SetVisible(false);
    fraSomme.SetVisible(false);
    ui::Font arial;
    arial.Name = "Arial";
    arial.Size = 12;
    arial.Bold = true;
    for (int i = 0; i <= 89; ++i) {
        ui::Label& l = lblTabella[i];
        l.SetFont(arial);
        l.Alignment = ui::vbCenter;
        l.SetBackColor(CianoChiaro);
        l.SetForeColor(Navy);
        l.SetToolTipText("Fare click per selezionare/deselezionare un numero");
    }
    FormLoad = [this] { Form_Load(); };
    chkRuota.On(&ui::Control::Click, [this](int i) { chkRuota_Click(i); });
    cmdSede.On(&ui::Control::Click, [this](int i) { cmdSede_Click(i); });
    lblTabella.On(&ui::Control::Click, [this](int i) { lblTabella_Click(i); });
    cmdCancella.Click = [this] {
        for (int i = 0; i <= 89; ++i) {
            lblTabella[i].SetBackColor(CianoChiaro);
            lblTabella[i].SetForeColor(Navy);
        }
        AggiornaSomme();
    };
    // The captions are refreshed on each toggle because the layout may have changed since they
    // were last written.
    cmdSomma.Click = [this] {
        fraSomme.SetVisible(!fraSomme.Visible());
        EtichetteSomme();
    };
    cmdEsci.Click = [this] { fraSomme.SetVisible(false); };
    cmdSinistra.Click = [this] { fraSomme.Move(120, fraSomme.Top()); };
    cmdCentro.Click = [this] { fraSomme.Move(6315, fraSomme.Top()); };
    cmdDestra.Click = [this] { fraSomme.Move(12195, fraSomme.Top()); };
    cmdComparativa.Click = [this] { ui::form<frmRicerca9_18_27_Comparativa>().Show(0, this); };
}

std::int16_t CaricaRuote9_18_27(ui::Form& f) {
    auto& c = common::ctx();
    // CaricaRuoteConNazionale is called without a form, so the context must name this window
    // beforehand.
    c.FormCorrente = &f;
    common::PosizionaForm(f, c.PosizioneCentrata);
    common::CaricaRuoteConNazionale();
    // The loader's ticks leave the count to be taken once they are all in.
    return static_cast<std::int16_t>(ElencoRuote(common::RuoteSelezionate(f)).size());
}

void frmRicerca9_18_27::Form_Load() {
    NumeroRuote = CaricaRuote9_18_27(*this);
    common::ImpostaColoriForm(*this);
    CaricaComuni();
}

void frmRicerca9_18_27::chkRuota_Click(int Index) {
    auto& c = common::ctx();
    // Clicks raised by a seat button or by the loading of settings stop here, before the shared
    // wheel change and the recount.
    if (BloccoSede || c.CaricamentoImpostazioni) return;
    c.FormCorrente = this;
    common::CambiaRuotaConNazionale(*this, Index);
    NumeroRuote = common::ContaRuoteSelezionate(*this);
}

void frmRicerca9_18_27::cmdSede_Click(int Index) { TicchettaSede(chkRuota, BloccoSede, Index); }

bool frmRicerca9_18_27::LeggiRuote(std::vector<int>& ruote) {
    if (NumeroRuote == 0) return false;
    common::ctx().FormCorrente = this;
    RuoteScelte = common::RuoteSelezionate(*this);
    ruote = ElencoRuote(RuoteScelte);
    return !ruote.empty();
}

std::string frmRicerca9_18_27::DescrizioneRuote() {
    std::array<bool, 12> spuntate{};
    for (int i = 0; i <= 11; ++i) spuntate[static_cast<std::size_t>(i)] = chkRuota[i].Value() == ui::vbChecked;
    return DescrizioneRuote9_18_27(spuntate, common::ctx().NomiRuote);
}

// The sums of the numbers marked on the board work apart from the search.
std::vector<ui::Control*> frmRicerca9_18_27::UsabiliInRicerca() {
    return {&cmdSomma, &txtDataInizio, &cmdCancella, &cmdEsci, &cmdSinistra, &cmdCentro, &cmdDestra};
}

// The range test comes first because number n sits at label n - 1: 90 reads label 89, while 0 or
// 91 answers false without touching the array.
bool frmRicerca9_18_27::Segnato(int numero) const {
    return numero >= 1 && numero <= 90 && lblTabella[numero - 1].BackColor() == Giallo;
}

void frmRicerca9_18_27::lblTabella_Click(int Index) {
    ui::Label& l = lblTabella[Index];
    const bool segna = l.BackColor() == CianoChiaro;
    l.SetBackColor(segna ? Giallo : CianoChiaro);
    l.SetForeColor(segna ? Rosso : Navy);
    AggiornaSomme();
}

void frmRicerca9_18_27::EtichetteSomme() {
    const bool cadenze = Classi() == Disposizione::Cadenze;
    // Decine run from "D 0" to "D 8" and need nine places; cadenze run from "C 1" to "C 9" with "C
    // 0" in the tenth, which is hidden for decine.
    for (int k = 0; k <= 8; ++k) Label[k].SetCaption(cadenze ? "C " + std::to_string(k + 1) : "D " + std::to_string(k));
    Label[9].SetCaption(cadenze ? "C 0" : "");
    Label[9].SetVisible(cadenze);
    lblSomma[9].SetVisible(cadenze);
}

void frmRicerca9_18_27::AggiornaSomme() {
    EtichetteSomme();
    // The sums follow the layout chosen now over the counts of the last calculation.
    std::array<bool, 91> segnati{};
    for (int n = 1; n <= 90; ++n) segnati[static_cast<std::size_t>(n)] = Segnato(n);
    // Slot 0 of the marks stays false, so numbers index the array directly. The result may hold at
    // most ten sums, one for each label.
    const auto somme = SommeSegnati(TabellaConteggi, Classi(), segnati);
    for (std::size_t k = 0; k < somme.size(); ++k) lblSomma[static_cast<int>(k)].SetCaption(std::to_string(somme[k]));
}

} // namespace rational::probtables

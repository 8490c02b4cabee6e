/*
 * Recalculates and shows the comparison grid whenever a parameter changes. Most handlers go
 * through AzzeraRisultati, which empties the grid and then calls cmdCalcola_Click; a change of
 * view goes straight to the calculation. That method finds the end draw, gathers the parameters,
 * runs ConfrontaSeguiti9_18_27 through the common runner and writes forty boxes from the returned
 * states. FormCaricato holds back AzzeraRisultati while the lists are being filled, and
 * dataInCorso_ delays the calculation while a date is being typed.
 */
#include "rational/probtables/frmRicerca9_18_27_Comparativa.h"

#include "common/CMouse.h"
#include "common/Context.h"
#include "common/Esecuzione.h"
#include "common/modSettaggi.h"
#include "rational/followup/ArchiviAperti.h"
#include "rational/probtables/FinestraRicerca9_18_27.h"
#include "rational/probtables/frmRicerca9_18_27.h"
#include "ui/Constants.h"

#include <algorithm>

namespace rational::probtables {

namespace {

constexpr ui::Color VerdePiu = ui::RGB(0, 128, 0), RossoMeno = ui::RGB(255, 0, 0), NeroZero = ui::RGB(0, 0, 0);

} // namespace

int frmRicerca9_18_27_Comparativa::ColonnaX(int c) {
    // The column captions and the result boxes both take their left edge from this table, which
    // keeps them aligned. An index outside 0 to 9 gets the nearest end column.
    static constexpr int x[] = {2880, 3293, 3706, 4119, 4532, 4945, 5358, 5771, 6184, 6600};
    return x[std::clamp(c, 0, 9)];
}

frmRicerca9_18_27_Comparativa::frmRicerca9_18_27_Comparativa() : ui::Form(FormName) {
    SetCaption("Quintara - Visualizza comparativa alla +1 per 9 - 18 - 27 volte");
    SetClientSize(8676, 5748);
    txtDataFine.MaxLength = 10;
    cboDecineCadenze.Style = 2;
    cboDecineCadenze.AddItem("Decine");
    cboDecineCadenze.AddItem("Cadenze");
    cboNumero.Style = 2;
    CboQuale.Style = 2;
    for (const char* s : {"Comparazione", "Situazione attuale", "Situazione precedente"}) CboQuale.AddItem(s);
    cboDifferenza.Style = 2;
    for (int k = 1; k <= 40; ++k) txtRisult[k].Locked = true;

    FormLoad = [this] { Form_Load(); };
    FormUnload = [this](int&) {
        // Once the window unloads, changes to its controls no longer empty the grid or recalculate
        // through AzzeraRisultati.
        FormCaricato = false;
        common::SalvaPosizioneForm(*this);
    };
    chkRuota.On(&ui::Control::Click, [this](int i) { chkRuota_Click(i); });
    cmdSede.On(&ui::Control::Click, [this](int i) { cmdSede_Click(i); });
    // The new date recalculates through its change.
    cmdDataPrec.Click = [this] { DateGioco{false}.Passo(txtDataFine, -1); };
    cmdDataSucc.Click = [this] { DateGioco{false}.Passo(txtDataFine, 1); };
    txtDataFine.Change = [this] { txtDataFine_Change(); };
    txtDataFine.Validate = [this](int& Cancel) { txtDataFine_Validate(Cancel); };
    cboNumero.Click = [this] { AzzeraRisultati(); };
    cboDifferenza.Click = [this] { AzzeraRisultati(); };
    cboDecineCadenze.Click = [this] { cboDecineCadenze_Click(); };
    CboQuale.Click = [this] { cmdCalcola_Click(); };
    cmdCalcola.Click = [this] { cmdCalcola_Click(); };
}

void frmRicerca9_18_27_Comparativa::Form_Load() {
    NumeroRuote = CaricaRuote9_18_27(*this);
    common::ImpostaColoriForm(*this);
    cboDecineCadenze.SetListIndex(0);
    for (int n = 1; n <= 90; ++n) cboNumero.AddItem(std::to_string(n));
    for (int d = 1; d <= 10; ++d) cboDifferenza.AddItem(std::to_string(d));
    cboNumero.SetListIndex(0);
    cboDifferenza.SetListIndex(0);
    // The lists above are filled and preset with the flag still false, so their clicks calculate
    // nothing. It is raised just before the view is chosen, whose click runs the first calculation
    // with the other parameters in place.
    FormCaricato = true;
    CboQuale.SetListIndex(0);
}

void frmRicerca9_18_27_Comparativa::SvuotaGriglia() {
    for (int k = 1; k <= 40; ++k) {
        txtRisult[k].SetText("-");
        txtRisult[k].SetForeColor(NeroZero);
    }
}

void frmRicerca9_18_27_Comparativa::AzzeraRisultati() {
    if (!FormCaricato) return;
    // Emptying first matters because the calculation can return early, for instance with no wheel
    // chosen, and the figures of the former parameters would otherwise stay on show.
    SvuotaGriglia();
    cmdCalcola_Click();
}

void frmRicerca9_18_27_Comparativa::txtDataFine_Change() {
    // A date being typed counts once it fills the box or the box is left: counted key by key,
    // its first figure would already be refused as no date, and the keys after it lost.
    // The grid of the date before goes at the first key all the same.
    dataInCorso_ = ActiveControl() == &txtDataFine && txtDataFine.Text().size() < 10;
    // With the box active, nine characters only empty the grid and the tenth calculates. A text
    // set while another control is active counts at once, whatever its length.
    if (!dataInCorso_) AzzeraRisultati();
    else if (FormCaricato) SvuotaGriglia();
}

void frmRicerca9_18_27_Comparativa::txtDataFine_Validate(int& Cancel) {
    if (!dataInCorso_) return;
    // A date left half typed is refused with the date search's message and keeps the focus.
    std::int32_t fine = 0;
    if (!DateGioco{false}.Cerca(txtDataFine.Text(), fine)) {
        Cancel = 1;
        return;
    }
    // The flag is lowered only after the date has been found, so a refused text is tested again at
    // the next attempt to leave the box.
    dataInCorso_ = false;
    AzzeraRisultati();
}

void frmRicerca9_18_27_Comparativa::cboDecineCadenze_Click() {
    const bool cadenze = cboDecineCadenze.ListIndex() == 1;
    // For cadenze the first nine columns read 1 to 9 and the tenth 0; for decine they read 0 to 8
    // and the tenth column is hidden, together with boxes 10, 20, 30 and 40.
    for (int i = 0; i <= 8; ++i) lblEtichetta[i].SetCaption(std::to_string(cadenze ? i + 1 : i));
    lblEtichetta[9].SetCaption(cadenze ? "0" : "x");
    lblEtichetta[9].SetVisible(cadenze);
    for (int k : {10, 20, 30, 40}) txtRisult[k].SetVisible(cadenze);
    AzzeraRisultati();
}

void frmRicerca9_18_27_Comparativa::chkRuota_Click(int Index) {
    auto& c = common::ctx();
    if (BloccoSede || c.CaricamentoImpostazioni) return;
    AzzeraRisultati();
    c.FormCorrente = this;
    common::CambiaRuotaConNazionale(*this, Index);
    NumeroRuote = common::ContaRuoteSelezionate(*this);
    std::array<bool, 12> spuntate{};
    // Box 0 is left out here and in the comparison below, so its tick neither makes nor spoils a
    // seat.
    for (int i = 1; i <= 11; ++i) spuntate[static_cast<std::size_t>(i)] = chkRuota[i].Value() == ui::vbChecked;
    // A seat's boxes ticked in full: the seat button recalculates once, after its last tick.
    for (int sede = 0; sede <= 2; ++sede) {
        std::array<bool, 12> attese{};
        for (int r : RuoteSede9_18_27(sede)) attese[static_cast<std::size_t>(r)] = true;
        if (std::equal(spuntate.begin() + 1, spuntate.end(), attese.begin() + 1)) return;
    }
    AzzeraRisultati();
}

void frmRicerca9_18_27_Comparativa::cmdSede_Click(int Index) {
    // The last tick passes through chkRuota_Click, which brings NumeroRuote up to date before the
    // recalculation below reads it.
    TicchettaSede(chkRuota, BloccoSede, Index);
    AzzeraRisultati();
}

void frmRicerca9_18_27_Comparativa::cmdCalcola_Click() {
    // A change arriving while a run is in progress is dropped, not queued.
    if (common::Esecuzione::InCorso()) return;
    common::CMouse mouse;
    mouse.SetPointer(11);
    const DateGioco date{false};
    std::int32_t fine = 0;
    if (!date.Cerca(txtDataFine.Text(), fine)) return;
    EstrazioneFine = fine;
    // The box is rewritten with the date of the draw found, so it shows the draw that the figures
    // are counted up to.
    txtDataFine.SetText(date.Data(fine));
    if (NumeroRuote == 0) return;
    auto& c = common::ctx();
    c.FormCorrente = this;
    RuoteScelte = common::RuoteSelezionate(*this);

    ParametriComparativa p;
    p.Periodo = common::PeriodoEstrazioni(false, 1, fine);
    p.Classi = cboDecineCadenze.ListIndex() == 1 ? Disposizione::Cadenze : Disposizione::Decine;
    // A list with no selection gives -1, which max turns into 0: the distance, like the number
    // below, then falls back to 1. Index 4 stands for 5.
    p.Differenza = std::max(0, cboDifferenza.ListIndex()) + 1;
    p.Numero = std::max(0, cboNumero.ListIndex()) + 1;
    // The index is clamped before the cast, so no selection shows the first view, "Comparazione".
    const auto vista = static_cast<VistaComparativa>(std::clamp(CboQuale.ListIndex(), 0, 2));
    p.Ruote = ElencoRuote(RuoteScelte);
    const Fonte9_18_27 fonte(seguito::ArchivioLotto());

    common::OpzioniEsecuzione o;
    // The result boxes only show: they stay as they are.
    for (auto& [i, x] : txtRisult) o.Restano.push_back(x.get());
    const auto esito = common::Esegui(*this, o, [&](common::Esecuzione&) { return ConfrontaSeguiti9_18_27(fonte, p); });
    // A run that did not start or was stopped leaves Stati as it was and writes nothing to the
    // grid.
    if (!esito.Avviata || esito.Fermata) return;
    Stati = esito.Righe;

    const auto classi = ClassiInOrdine(p.Classi);
    for (int r = 0; r <= 3; ++r)
        for (std::size_t col = 0; col < classi.size(); ++col) {
            const CellaComparativa cella = CellaDi(Stati, vista, r, classi[col]);
            // Boxes count from 1 in rows of ten, whatever the number of classes: row 2, column 4
            // is box 25. With nine decine the tenth box of each row is left unwritten and stays
            // hidden.
            ui::TextBox& box = txtRisult[10 * r + static_cast<int>(col) + 1];
            box.SetText(cella.Testo);
            box.SetForeColor(cella.Segno > 0 ? VerdePiu : cella.Segno < 0 ? RossoMeno : NeroZero);
        }
}

} // namespace rational::probtables

/*
 * Runs the window that tabulates one value for each Lotto number on each wheel and on all wheels
 * together. The constructor builds the columns and ties every event to its handler. A run reads
 * the controls, has the values calculated, fills the list and only then keeps the settings that
 * head it. The printout and the text file both take their data from Mostrata, which joins those
 * kept settings with the rows in the list's present order. Changing the kind of value or the
 * positions empties the list, and an empty list is refused by both outputs.
 */
#include "stats/geometry/frmValoriCredibili.h"

#include "common/CMouse.h"
#include "common/Context.h"
#include "common/RapportoTesto.h"
#include "common/StampaProtetta.h"
#include "common/modSettaggi.h"
#include "stats/geometry/ValoriOggettivi.h"
#include "ui/App.h"
#include "ui/Color.h"
#include "ui/Constants.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace stats {

namespace {

// The two greens mark the fixed columns, number and total; the other three colours mark single
// wheel cells by the sign the calculation gave them.
constexpr ui::Color VerdeScuro = ui::RGB(0, 64, 0);
constexpr ui::Color Verde = ui::RGB(0, 128, 0);
constexpr ui::Color RossoMassimo = ui::RGB(255, 0, 0);
constexpr ui::Color BluMinimo = ui::RGB(0, 0, 255);
constexpr ui::Color Viola = ui::RGB(192, 0, 192);

// A box's whole number; a text that is none ("1a", "1e400") reads 0, which the run refuses.
std::int32_t Intero(const std::string& testo) { return common::InteroCasella(testo).value_or(0); }

} // namespace

// The order of the combo entries matters, because the run casts the selected index straight to
// ValoreMostrato. The list gets 13 columns: 0 the number, 1 to 11 the wheels, 12 the total, and
// the run addresses colours and bold by these indexes. The position boxes start disabled, and
// chkPosDet_Click opens them.
frmValoriCredibili::frmValoriCredibili() : ui::Form(FormName) {
    SetCaption("Valori oggettivi dei 90 numeri");
    SetClientSize(17940, 8460);
    cboValoriVisualizzati.Style = 2;
    cboValoriVisualizzati.AddItem("Vedi i ritardi");
    cboValoriVisualizzati.AddItem("Vedi le frequenze");
    cboValoriVisualizzati.AddItem("Vedi indici di convenienza");
    ListView1.AddColumn("Numero", 2028, 0);
    for (std::size_t w = 1; w <= 11; ++w) ListView1.AddColumn(std::string(common::SigleRuoteLotto[w]), 1235, 2);
    ListView1.AddColumn("TUTTE", 1764, 2);
    for (int p = 1; p <= 5; ++p) chkPosizione[p].SetEnabled(false);

    FormLoad = [this] { Form_Load(); };
    FormUnload = [this](int&) { common::SalvaPosizioneForm(*this); };
    cmdCalcola.Click = [this] { cmdCalcola_Click(); };
    cboValoriVisualizzati.Click = [this] { ListView1.Clear(); };
    chkPosizione.On(&ui::Control::Click, [this](int) { ListView1.Clear(); });
    chkPosDet.Click = [this] { chkPosDet_Click(); };
    txtEstrazioni.Change = [this] { txtEstrazioni_Change(); };
    txtCicli.Change = [this] { txtCicli_Change(); };
    txtEstrazioni.GotFocus = [this] { txtEstrazioni.SelStart = 0, txtEstrazioni.SelLength = 5; };
    txtCicli.GotFocus = [this] { txtCicli.SelStart = 0, txtCicli.SelLength = 5; };
    txtEstrazioni.KeyPress = [](int& k) { k = common::FiltraTastoNumerico(k, false, false); };
    txtCicli.KeyPress = [](int& k) { k = common::FiltraTastoNumerico(k, true, false); };
    ListView1.ColumnClick = [this](int c) { ListView1_ColumnClick(c); };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    cmdPrintToFile.Click = [this] { cmdPrintToFile_Click(); };
    cmdHelp.Click = [] { common::ctx().Guida.HelpContext(4120); };
}

void frmValoriCredibili::Form_Load() {
    auto& c = common::ctx();
    c.FormCorrente = this;
    common::PosizionaForm(*this, c.PosizioneCentrata);
    common::ImpostaColoriForm(*this);
    common::CaricaSettaggiRicerca(false);
    cboValoriVisualizzati.SetListIndex(0);
}

// Switching the option off also unticks the five boxes, so no position stays selected behind a
// disabled box. The list is emptied in both cases, since its rows belong to the former choice.
void frmValoriCredibili::chkPosDet_Click() {
    const bool attivo = chkPosDet.Value() == ui::vbChecked;
    for (int p = 1; p <= 5; ++p) {
        chkPosizione[p].SetEnabled(attivo);
        if (!attivo) chkPosizione[p].SetValue(ui::vbUnchecked);
    }
    ListView1.Clear();
}

// One cycle is 18 draws, so 360 draws show as 20.00 cycles. InCambio stops the text written here
// from setting off txtCicli_Change, which would write back into the box being typed in.
void frmValoriCredibili::txtEstrazioni_Change() {
    if (InCambio) return;
    InCambio = true;
    txtCicli.SetText(vb::Format(Intero(txtEstrazioni.Text()) / 18.0, "0.00", true));
    InCambio = false;
    ListView1.Clear();
}

// The reverse conversion rounds down to whole draws: 2.55 cycles are 45.9 draws and give 45. An
// emptied box leaves the count of draws as it is.
void frmValoriCredibili::txtCicli_Change() {
    if (InCambio) return;
    InCambio = true;
    if (!txtCicli.Text().empty()) {
        // The cycles are typed with the user's decimal comma; a number past any range (pasted) is
        // no count of cycles, as one that is no number.
        double cicli = std::numeric_limits<double>::quiet_NaN();
        try {
            cicli = ValoreCella(txtCicli.Text());
        } catch (const vb::Overflow&) {
        }
        // A value that is not finite, or a count of 1e15 or more, ends up as 0 draws, which the
        // run then refuses with its message.
        const double estrazioni = std::isfinite(cicli) ? vb::Int(cicli * 18) : 0;
        txtEstrazioni.SetText(std::fabs(estrazioni) < 1e15 ? vb::Format(estrazioni, "0") : "0");
    }
    InCambio = false;
}

// The list and the kept settings are cleared before any check, so a run that stops early leaves
// nothing to print under old headings. Sorting is switched off as well, so that the new rows stay
// in the order in which they are added.
void frmValoriCredibili::cmdCalcola_Click() {
    common::CMouse mouse;
    mouse.SetPointer(11);
    ListView1.Clear();
    corsa_.Svuota();
    ListView1.SetSorted(false);

    auto& c = common::ctx();
    c.FormCorrente = this;
    common::Periodo periodo;
    common::ModoPeriodo modo;
    modo.SpostaPicker = true;
    if (!common::LeggiPeriodo(nullptr, DTPickerA, periodo, modo)) return;
    c.IndiceFineRicerca = periodo.Fine;

    // With no position to search, the run ends here, before the count of draws is looked at.
    if (common::ContaPosizioniDeterminate(*this) == 0) return;
    ParametriValoriOggettivi p;
    p.Posizioni = common::SelezionaPosizioniDeterminate(*this);
    p.N = Intero(txtEstrazioni.Text());
    if (p.N < 1) {
        ui::MsgBox("Inserire il numero estrazioni di ricerca!", ui::vbExclamation, "Errore");
        return;
    }
    c.IndiceInizioRicerca = 1;
    p.Fine = periodo.Fine;
    p.Filtro = common::FiltroCorrente();

    const auto r = CalcolaValoriOggettivi(c.Estrazioni.Tutti(), p);
    // A combo with no selection has index -1, which is raised to 0 and so shows the first kind.
    const auto righe =
        TabellaValoriOggettivi(r, static_cast<ValoreMostrato>(std::max(0, cboValoriVisualizzati.ListIndex())));
    ListView1.Clear();
    righe_.Svuota();
    for (const auto& riga : righe) {
        // The calculation puts the all-wheels value in cell 0, while the list shows it last: cells
        // 1 to 11 go to columns 1 to 11 and cell 0 to column 12. The copy is capped at 12 cells
        // because the thirteenth place of the array holds the number.
        std::vector<std::string> celle(riga.Celle.begin() + 1, riga.Celle.end());
        celle.push_back(riga.Celle[0]);
        std::array<std::string, 13> mostrata{riga.Numero};
        std::copy_n(celle.begin(), std::min<std::size_t>(celle.size(), 12), mostrata.begin() + 1);
        auto& voce = righe_.Aggiungi(ListView1, std::move(mostrata), riga.Numero, celle);
        voce.SetCellColor(0, VerdeScuro);
        voce.SetCellBold(0, true);
        for (int w = 1; w <= 11; ++w) {
            switch (riga.Segni[static_cast<std::size_t>(w)]) {
            case SegnoCella::MassimoRiga: voce.SetCellColor(w, RossoMassimo); break;
            case SegnoCella::MinimoRiga: voce.SetCellColor(w, BluMinimo); break;
            case SegnoCella::MassimoTabella: voce.SetCellColor(w, Viola); break;
            // This continue belongs to the loop over the wheels, so an unmarked cell also skips
            // the bold below.
            case SegnoCella::Nessuno: continue;
            }
            voce.SetCellBold(w, true);
        }
        voce.SetCellColor(12, Verde);
        voce.SetCellBold(12, true);
    }
    // Kept last, when the rows are complete. Boxes edited afterwards no longer alter the headings
    // of this table.
    corsa_.Tieni(Impostazioni());
}

// The key must be compared before it is replaced: a second click on the same column reverses the
// order, while a click on another column keeps the present direction.
void frmValoriCredibili::ListView1_ColumnClick(int colonna) {
    // The list counts its columns from 1 in the click, its sort key from 0.
    const int chiave = colonna - 1;
    ListView1.SetSorted(true);
    if (ListView1.SortKey() == chiave) ListView1.SetSortOrder(ListView1.SortOrder() == 0 ? 1 : 0);
    ListView1.SetSortKey(chiave);
}

TabellaValoriMostrata frmValoriCredibili::Impostazioni() const {
    TabellaValoriMostrata t;
    t.Tipo = std::max(0, cboValoriVisualizzati.ListIndex());
    t.Estrazioni = txtEstrazioni.Text();
    t.DataFine = vb::FormatData(DTPickerA.Value());
    return t;
}

// The settings of the listed run take precedence, and the controls are read only when no run is
// kept.
TabellaValoriMostrata frmValoriCredibili::Mostrata() const {
    TabellaValoriMostrata t = corsa_.Oppure([this] { return Impostazioni(); });
    t.Righe = righe_.InOrdine(ListView1);
    return t;
}

// The callback holds the table by reference, so it has to finish before this handler returns.
void frmValoriCredibili::cmdStampa_Click() {
    if (common::RifiutaStampaVuota(ListView1.Count() == 0)) return;
    const TabellaValoriMostrata t = Mostrata();
    common::StampaConDialogo([&](ui::Printer& p, int copie) { StampaValoriOggettivi(p, copie, t); });
}

void frmValoriCredibili::cmdPrintToFile_Click() {
    const std::string file = common::ChiediFileRapporto(ListView1.Count() == 0, "Quintara_Valori_oggettivi");
    if (file.empty()) return;
    common::ScriviRapporto(file, RapportoValoriOggettivi(Mostrata()));
}

} // namespace stats

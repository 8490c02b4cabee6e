/*
 * Turns one table of pairing counts into a text list for the number and percentage picked in the
 * two combos. cmdCalcola_Click fills the table through common::Esegui, and after that the combos
 * just read it again through MostraElenco, with no new calculation. Clicks on wheels, seats or
 * limits and changes of the end date empty both table and text through AzzeraAbbinamenti.
 */
#include "rational/lunghette/frmVediAbbinamentiPercentuale.h"

#include "rational/followup/ValoriControlli.h"
#include "rational/lunghette/ControlliTabulati.h"

#include "common/CMouse.h"
#include "common/Context.h"
#include "common/Esecuzione.h"
#include "common/modSettaggi.h"
#include "rational/lunghette/Lunghette.h"
#include "ui/Constants.h"

#include <algorithm>

namespace rational::lunghette {

frmVediAbbinamentiPercentuale::frmVediAbbinamentiPercentuale() : ui::Form(FormName) {
    SetCaption("Quintara - Visualizza abbinamenti (P.R.)");
    SetClientSize(8150, 4700);
    cboNumero.Style = 2;
    cboPercentuale.Style = 2;
    // The items go in ascending order from 1, so list index 0 is number 1. MostraElenco relies on
    // this when it adds 1 to ListIndex.
    for (int n = 1; n <= 90; ++n) cboNumero.AddItem(std::to_string(n));
    for (auto p : PercentualiMinime) cboPercentuale.AddItem(std::string(p));
    optColpi[0].SetValue(true);
    // The font is taken, renamed and set back whole, so its other properties stay as they were.
    ui::Font arial = txtVediAbbinamenti.Font();
    arial.Name = "Arial";
    txtVediAbbinamenti.SetFont(arial);
    txtVediAbbinamenti.Locked = true;
    // The pairings of a number run longer than a line: the box wraps them and scrolls.
    txtVediAbbinamenti.MultiLine = true;
    cmdCalcola.SetToolTipText("Calcola");

    FormLoad = [this] { Form_Load(); };
    FormUnload = [this](int&) { common::SalvaPosizioneForm(*this, false); };
    // The index is captured by value because the handler runs long after the loop variable is
    // gone.
    for (int i = 0; i <= 11; ++i) chkRuota[i].Click = [this, i] { chkRuota_Click(i); };
    for (int i = 0; i <= 2; ++i) cmdSede[i].Click = [this, i] { cmdSede_Click(i); };
    for (int i = 0; i <= 3; ++i) optColpi[i].Click = [this] { AzzeraAbbinamenti(); };
    txtDataFine.Change = [this] { AzzeraAbbinamenti(); };
    cmdDataPrec.Click = [this] { Naviga(-1); };
    cmdDataSucc.Click = [this] { Naviga(1); };
    txtNumeroVolte.KeyPress = [](int& k) {
        k = common::FiltraTastoNumerico(k, false, false);
    };
    cmdCalcola.Click = [this] { cmdCalcola_Click(); };
    cboNumero.Click = [this] { MostraElenco(); };
    cboPercentuale.Click = [this] { MostraElenco(); };
}

// InCaricamento is up only while the wheels are loaded, so clicks raised by the loading take the
// silent count in chkRuota_Click. The count is then taken here once. AzzeraAbbinamenti comes last
// and wipes any text produced by setting the combos.
void frmVediAbbinamentiPercentuale::Form_Load() {
    auto& c = common::ctx();
    c.FormCorrente = this;
    common::PosizionaForm(*this, c.PosizioneCentrata);
    InCaricamento = true;
    common::CaricaRuoteConNazionale();
    InCaricamento = false;
    const auto ruote = common::RuoteSelezionate(*this);
    NumeroRuote = static_cast<int>(std::count(ruote.begin() + 1, ruote.end(), true));
    common::ImpostaColoriForm(*this);
    cboNumero.SetListIndex(0);
    cboPercentuale.SetListIndex(5);
    AzzeraAbbinamenti();
}

void frmVediAbbinamentiPercentuale::AzzeraAbbinamenti() {
    std::fill(ConteggiAbbinamenti.begin(), ConteggiAbbinamenti.end(), 0);
    txtVediAbbinamenti.SetText("");
}

void frmVediAbbinamentiPercentuale::MostraElenco() {
    txtVediAbbinamenti.SetText(
        ElencoAbbinamenti(ConteggiAbbinamenti, cboNumero.ListIndex() + 1, cboPercentuale.ListIndex() + 1));
}

// Does nothing while BloccoSede is set, the flag that cmdSede_Click hands to SpuntaSede. Outside
// loading, the count goes through ContaRuoteSelezionate, which can warn the user.
void frmVediAbbinamentiPercentuale::chkRuota_Click(int i) {
    if (BloccoSede) return;
    common::ctx().FormCorrente = this;
    if (i >= 0) common::CambiaRuotaConNazionale(*this, i);
    const auto ruote = common::RuoteSelezionate(*this);
    NumeroRuote = InCaricamento ? static_cast<int>(std::count(ruote.begin() + 1, ruote.end(), true))
                                : common::ContaRuoteSelezionate(*this);
    AzzeraAbbinamenti();
}

void frmVediAbbinamentiPercentuale::cmdSede_Click(int i) {
    SpuntaSede(chkRuota, i, BloccoSede);
    AzzeraAbbinamenti();
}

void frmVediAbbinamentiPercentuale::Naviga(int verso) { PassoDataFine(txtDataFine, verso); }

// Old results are cleared before the input is checked, so an early return leaves an empty list and
// not figures from an earlier search.
void frmVediAbbinamentiPercentuale::cmdCalcola_Click() {
    if (common::Esecuzione::InCorso()) return;
    common::CMouse clessidra;
    clessidra.SetPointer(ui::vbHourglass);
    AzzeraAbbinamenti();
    const auto fine = LeggiFineEVolte(txtDataFine, txtNumeroVolte);
    if (!fine) return;
    EstrazioneFine = fine->Fine;
    NumeroUscite = fine->Volte;
    if (NumeroRuote == 0) {
        // Said again to the user who asks: the wheel click's warning may be long gone.
        common::ContaRuoteSelezionate(*this);
        return;
    }
    common::ctx().FormCorrente = this;
    const auto ruote = common::RuoteSelezionate(*this);
    const int limite = seguito::LimiteColpi(optColpi);
    ProgressBar1.SetMax(9);
    ProgressBar1.SetValue(0);
    common::OpzioniEsecuzione o;
    o.Ingressi = {&cmdCalcola};
    o.Barra = &ProgressBar1;
    // The lambda captures locals by reference, so they must live until Esegui returns.
    const auto esito = common::Esegui(*this, o, [&](common::Esecuzione& e) {
        std::string chiave;
        // One character per wheel, 1 to 11: wheels 1 and 3 alone give "10100000000". The cached
        // indexes depend on this key alone, so whatever else influences IndiciAbbinamenti would
        // have to be added to it. End draw, times and limit stay out because they are applied
        // afterwards.
        for (int w = 1; w <= 11; ++w) chiave += ruote[static_cast<std::size_t>(w)] ? '1' : '0';
        const auto& ix =
            Indici.Di(chiave, [&](const common::TabellaEstrazioni& t) { return IndiciAbbinamenti(t, ruote); });
        // The namespace is spelled out because the member ConteggiAbbinamenti hides the function
        // of the same name.
        auto c = lunghette::ConteggiAbbinamenti(ix, EstrazioneFine, NumeroUscite, limite);
        e.Progresso(9);
        return c;
    });
    // A run that cannot be shown leaves the table as cleared above.
    if (!esito.Mostrabile()) return;
    ConteggiAbbinamenti = esito.Righe;
    MostraElenco();
}

} // namespace rational::lunghette

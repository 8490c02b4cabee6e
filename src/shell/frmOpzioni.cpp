/*
 * Edits the search restrictions, which are kept as short strings in one section of the settings.
 * On loading, the lists are filled first and the stored values are then put into the controls,
 * which from there on hold the whole state of the editor. The click handlers keep each switch in
 * step with the controls that depend on it. OK checks the choice, turns the controls back into
 * strings, writes them in one call and only then has the restrictions taken up again.
 */
#include "shell/frmOpzioni.h"

#include "common/Context.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "shell/VerificaRestrizioni.h"
#include "shell/Finestre.h"
#include "ui/Color.h"
#include "ui/Constants.h"
#include "ui/Palette.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <algorithm>
#include <optional>

namespace shell {

namespace {

constexpr ui::Color BluSelezionato = ui::Blu;
constexpr ui::Color GialloSelezionato = ui::GialloChiaro;
constexpr ui::Color RossoNonSelezionato = ui::Rosso;
using ui::Bianco;

// Turns a month name back into its number by comparing it with each name the lists were filled
// from; 0 means no match.
int MeseDelTesto(const std::string& testo) {
    for (int m = 1; m <= 12; ++m)
        if (common::NomeMeseRestrizioni(m) == testo) return m;
    return 0;
}

// A day number of the settings, as a list index 0 to 30: days outside 1..31 are brought
// back to the nearest end of the month.
int IndiceGiorno(const std::string& testo) {
    const double v = common::NumeroIni(testo, 1);
    // Written as a negation so that a NaN also ends at index 0.
    if (!(v >= 1)) return 0;
    if (v >= 31) return 30;
    // Here v is at least 1 and below 31, so rounding either way still gives an index from 0 to 30;
    // 15 gives 14.
    return vb::CLng(v) - 1;
}


} // namespace

frmOpzioni::frmOpzioni() : ui::Form(FormName) {
    SetCaption("Restrizioni di ricerca");
    SetClientSize(8376, 7284);
    lblSelezionati.SetFont({"Arial", 12, true});
    cboGiornoDal.Style = 2;
    cboGiornoAl.Style = 2;
    chkNumeri.SetToolTipText("Esclusione di alcuni numeri dalle ricerche statistiche");
    chkGiorni.SetToolTipText("Inserisce un periodo di indagine limitato ai giorni della settimana indicati");
    chkMesi.SetToolTipText("Inserisce un periodo di indagine limitato ai mesi indicati");
    chkPeriodo.SetToolTipText("Inserisce un periodo di indagine limitato tra le date indicate");
    // Every control that depends on a switch starts disabled; its switch enables it.
    for (auto& [n, c] : chkNumero) c->SetEnabled(false);
    // The list type is spelled out because the pointers are to different control classes, from
    // which no common type could be deduced.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&lblSelezionati, &cmdSeleziona, &cmdElimina, &cboGiorno[0],
                                                              &cboGiorno[1], &cboMese[0], &cboMese[1], &cboGiornoDal,
                                                              &cboGiornoAl})
        c->SetEnabled(false);
    for (auto& [i, c] : chkDay) c->SetEnabled(false);
    for (auto& [i, c] : chkMese) c->SetEnabled(false);

    FormLoad = [this] { Form_Load(); };
    FormUnload = [this](int&) { Form_Unload(); };
    chkNumeri.Click = [this] { chkNumeri_Click(); };
    // One handler serves every number box; the index it receives is the number itself.
    chkNumero.On(&ui::Control::Click, [this](int n) {
        ColoraNumero(n);
        ContaNumeriSelezionati();
    });
    chkGiorni.Click = [this] { chkGiorni_Click(); };
    chkMesi.Click = [this] { chkMesi_Click(); };
    chkPeriodo.Click = [this] { chkPeriodo_Click(); };
    chkGiorniMese.Click = [this] { chkGiorniMese_Click(); };
    cmdSeleziona.Click = [this] { cmdSeleziona_Click(); };
    cmdElimina.Click = [this] { cmdElimina_Click(); };
    cmdOk.Click = [this] { cmdOk_Click(); };
    // This button has no path to SalvaRestrizioni, so the choices made in the window are dropped.
    ui::ChiudeLaFinestra(cmdAnnulla);
    cmdHelp.Click = [] { common::ctx().Guida.HelpContext(8070); };
}

// The lists must be filled before CaricaRestrizioni runs, since it selects their entries by index
// and by text.
void frmOpzioni::Form_Load() {
    for (ui::ComboBox* c : {&cboGiorno[0], &cboGiorno[1], &cboGiornoDal, &cboGiornoAl})
        for (int g = 1; g <= 31; ++g) c->AddItem(std::to_string(g));
    cboGiornoDal.SetListIndex(0);
    // Index 30 is day 31, so the starting choice covers the whole month.
    cboGiornoAl.SetListIndex(30);
    for (int i = 0; i <= 1; ++i)
        for (int m = 1; m <= 12; ++m) cboMese[i].AddItem(common::NomeMeseRestrizioni(m));
    for (int i = 0; i <= 1; ++i) {
        cboGiorno[i].SetListIndex(0);
        cboMese[i].SetListIndex(0);
    }
    common::ctx().FormCorrente = this;
    common::ImpostaColoriForm(*this);
    common::PosizionaForm(*this);
    cmdSeleziona.SetToolTipText("Seleziona tutti i 90 numeri");
    cmdElimina.SetToolTipText("Elimina tutti i numeri");
    CaricaRestrizioni();
}

// Tied to unloading and not to OK, so the position is stored even when the choices are not.
void frmOpzioni::Form_Unload() { common::SalvaPosizioneForm(*this); }

// The fallback values describe no restriction at all: every switch off, and all numbers, weekdays
// and months selected.
void frmOpzioni::CaricaRestrizioni() {
    const std::string sezione = common::SezioneRestrizioni();
    auto leggi = [&](const char* chiave, const std::string& predefinito) {
        return common::LeggiIni("Quintara11", sezione, chiave, predefinito);
    };
    const std::string numero = leggi("Numero", "N"), giorno = leggi("Giorno", "N"), mese = leggi("Mese", "N"),
                      periodo = leggi("Periodo", "N"), dalAl = leggi("DalAl", "N");
    const std::string numeri = leggi("Numeri", std::string(90, '1'));
    const std::string giorni = leggi("Giorni", "YYYYYYY");
    const std::string mesi = leggi("Mesi", std::string(12, 'Y'));
    // A period end is two digits for the day followed directly by the month name, the form
    // SalvaRestrizioni builds.
    const std::string dal = leggi("Dal", "01" + common::NomeMeseRestrizioni(1));
    const std::string al = leggi("Al", "31" + common::NomeMeseRestrizioni(12));

    if (dalAl == "Y") chkGiorniMese.SetValue(ui::vbChecked);
    cboGiornoDal.SetListIndex(IndiceGiorno(leggi("GiornoDal", "1")));
    cboGiornoAl.SetListIndex(IndiceGiorno(leggi("GiornoAl", "31")));
    if (numero == "Y") chkNumeri.SetValue(ui::vbChecked);
    for (int n = 1; n <= 90; ++n) {
        // Only a '0' clears a number, and positions beyond the end of the string count as
        // selected: with 80 characters, 81 to 90 stay checked.
        chkNumero[n].SetValue(n > int(numeri.size()) || numeri[size_t(n - 1)] != '0' ? ui::vbChecked : ui::vbUnchecked);
        ColoraNumero(n);
    }
    if (giorno == "Y") chkGiorni.SetValue(ui::vbChecked);
    // The opposite rule to the numbers: only a 'Y' checks a day, so a string that is too short
    // leaves the remaining days unchecked. The months below work the same way.
    for (int i = 1; i <= 7; ++i) chkDay[i].SetValue(i <= int(giorni.size()) && giorni[size_t(i - 1)] == 'Y');
    if (mese == "Y") chkMesi.SetValue(ui::vbChecked);
    for (int i = 1; i <= 12; ++i) chkMese[i].SetValue(i <= int(mesi.size()) && mesi[size_t(i - 1)] == 'Y');
    // The dates are filled in after both switches, because chkPeriodo_Click puts the four boxes
    // back to the whole year when the period is off.
    if (periodo == "Y") chkPeriodo.SetValue(ui::vbChecked);
    // A stored value that matches no item leaves the box on its load selection.
    Ignora([&] { cboGiorno[0].SetText(std::to_string(vb::ValTroncato(dal.substr(0, 2), vb::LimiteLng))); });
    // Passing through a number drops the leading zero, so "05" selects the item "5". Each box has
    // its own Ignora, so that a failure in one does not keep the others from being filled.
    Ignora([&] { cboGiorno[1].SetText(std::to_string(vb::ValTroncato(al.substr(0, 2), vb::LimiteLng))); });
    Ignora([&] { cboMese[0].SetText(dal.size() > 2 ? dal.substr(2) : std::string()); });
    Ignora([&] { cboMese[1].SetText(al.size() > 2 ? al.substr(2) : std::string()); });
}

// Returns false only from the first check, before any control or setting has been changed.
bool frmOpzioni::SalvaRestrizioni() {
    // Compared as numbers, since as text "9" would come after "10". Equal days pass and give a
    // range of one day.
    if (vb::Val(cboGiornoAl.Text()) < vb::Val(cboGiornoDal.Text())) {
        ui::MsgBox("Giorno finale minore del giorno iniziale nelle restrizioni!", ui::vbExclamation, "Errore");
        return false;
    }
    auto sn = [](bool on) { return std::string(on ? "Y" : "N"); };
    const std::string dalAl = sn(chkGiorniMese.Value() == ui::vbChecked);
    const std::string numero = sn(chkNumeri.Value() == ui::vbChecked);
    std::string numeri(90, '0');
    for (int n = 1; n <= 90; ++n)
        if (chkNumero[n].Value() == ui::vbChecked) numeri[size_t(n - 1)] = '1';

    std::string giorno = "N", mese = "N", periodo = "N";
    // These stay without a value while their switch is off, whereas the numbers are passed on
    // whatever their switch says.
    std::optional<std::string> giorni, mesi;
    if (chkGiorni.Value() == ui::vbChecked) {
        giorno = "Y";
        giorni = std::string(7, 'N');
        // Day i sits at position i - 1: with only days 1 and 3 checked the string is "YNYNNNN".
        for (int i = 1; i <= 7; ++i)
            if (chkDay[i].Value() == ui::vbChecked) (*giorni)[size_t(i - 1)] = 'Y';
    }
    if (chkMesi.Value() == ui::vbChecked) {
        mese = "Y";
        mesi = std::string(12, 'N');
        for (int i = 1; i <= 12; ++i)
            if (chkMese[i].Value() == ui::vbChecked) (*mesi)[size_t(i - 1)] = 'Y';
    }
    // With the period off, these ends of the whole year are what gets written.
    std::string dal = "01" + common::NomeMeseRestrizioni(1), al = "31" + common::NomeMeseRestrizioni(12);
    if (chkPeriodo.Value() == ui::vbChecked) {
        periodo = "Y";
        std::string estremi[2];
        for (int i = 0; i <= 1; ++i) {
            int giornoDelMese = vb::ValTroncato(cboGiorno[i].Text(), vb::LimiteLng);
            const int m = MeseDelTesto(cboMese[i].Text());
            // A day the month does not have becomes its last day (28 for February).
            int ultimo = (m == 4 || m == 6 || m == 9 || m == 11) ? 30 : m == 2 ? 28 : 31;
            // Day 31 with month 4 becomes 30 and the box moves to index 29, so the window shows
            // the day that is stored. An unmatched month (0) is held to 31.
            if (giornoDelMese > ultimo) {
                giornoDelMese = ultimo;
                cboGiorno[i].SetListIndex(ultimo - 1);
            }
            // The day is padded to two digits, 5 giving "05", because CaricaRestrizioni cuts the
            // string after its second character.
            estremi[i] = vb::Format(giornoDelMese, "00") + cboMese[i].Text();
        }
        dal = estremi[0];
        al = estremi[1];
    }

    // The restrictions chosen are one write of the settings: each switch lands with what it lets
    // through, and the whole choice with it.
    std::vector<common::clsIni::Valore> scritte;
    // Only queues the pair; nothing reaches the settings before ScriviImpostazioni gets the full
    // list.
    auto scrivi = [&](const char* chiave, const std::optional<std::string>& valore) { scritte.push_back({chiave, valore}); };
    scrivi("Numero", numero);
    scrivi("Giorno", giorno);
    scrivi("Mese", mese);
    scrivi("Periodo", periodo);
    scrivi("DalAl", dalAl);
    scrivi("Numeri", numeri);
    scrivi("Giorni", giorni);
    scrivi("Mesi", mesi);
    scrivi("Dal", dal);
    scrivi("Al", al);
    // Stored without padding and even with the switch off, so the chosen days come back the next
    // time the window loads.
    scrivi("GiornoDal", cboGiornoDal.Text());
    scrivi("GiornoAl", cboGiornoAl.Text());
    common::ScriviImpostazioni(common::SezioneRestrizioni(), scritte);
    // Both calls must follow the write, so that whatever they take from the settings is the new
    // choice.
    common::SettaRestrizioni();
    VerificaRestrizioni();
    return true;
}

void frmOpzioni::cmdOk_Click() {
    // What this press stores is one setting, in one write of the settings file.
    const common::ImpostazioneUnica unaImpostazione;
    // A refused save leaves the editor open with the user's choices and writes nothing.
    if (SalvaRestrizioni()) Unload();
}

// Recounts from the boxes each time instead of keeping a running total that could drift from them.
void frmOpzioni::ContaNumeriSelezionati() {
    int quanti = 0;
    for (auto& [n, c] : chkNumero) quanti += c->Value() == ui::vbChecked;
    lblSelezionati.SetCaption(std::to_string(quanti));
}

// Reads the state from the box, so it has to be called after the value has been set.
void frmOpzioni::ColoraNumero(int n) {
    ui::CheckBox& c = chkNumero[n];
    const bool on = c.Value() == ui::vbChecked;
    c.SetForeColor(on ? BluSelezionato : RossoNonSelezionato);
    c.SetBackColor(on ? GialloSelezionato : ui::vbButtonFace);
}

// Switching off only disables the boxes; their marks remain and SalvaRestrizioni still stores
// them.
void frmOpzioni::chkNumeri_Click() {
    const bool on = chkNumeri.Value() == ui::vbChecked;
    for (auto& [n, c] : chkNumero) c->SetEnabled(on);
    lblSelezionati.SetEnabled(on);
    cmdSeleziona.SetEnabled(on);
    cmdElimina.SetEnabled(on);
}

void frmOpzioni::cmdSeleziona_Click() {
    for (auto& [n, c] : chkNumero) {
        c->SetValue(ui::vbChecked);
        c->SetBackColor(GialloSelezionato);
    }
    // The total is known here, so it is written without a recount; it relies on there being ninety
    // boxes.
    lblSelezionati.SetCaption("90");
}

void frmOpzioni::cmdElimina_Click() {
    for (auto& [n, c] : chkNumero) {
        c->SetValue(ui::vbUnchecked);
        c->SetBackColor(ui::vbButtonFace);
    }
    lblSelezionati.SetCaption("0");
}

// Leaves the other switches alone: weekdays can be combined with either the months or the period.
void frmOpzioni::chkGiorni_Click() {
    for (auto& [i, c] : chkDay) c->SetEnabled(chkGiorni.Value() == ui::vbChecked);
}

void frmOpzioni::chkMesi_Click() {
    const bool on = chkMesi.Value() == ui::vbChecked;
    for (auto& [i, c] : chkMese) c->SetEnabled(on);
    // The months and the period of the year are never on together.
    if (on) chkPeriodo.SetValue(ui::vbUnchecked);
}

void frmOpzioni::AbilitaPeriodo(bool on) {
    for (ui::ComboBox* c : {&cboGiorno[0], &cboMese[0], &cboGiorno[1], &cboMese[1]}) {
        c->SetEnabled(on);
        c->SetBackColor(on ? Bianco : ui::vbButtonFace);
    }
}

// This handler and chkMesi_Click clear each other's switch only when their own is on. The branch
// for off touches no switch, so the two cannot keep triggering each other.
void frmOpzioni::chkPeriodo_Click() {
    if (chkPeriodo.Value() == ui::vbChecked) {
        AbilitaPeriodo(true);
        chkMesi.SetValue(ui::vbUnchecked);
        return;
    }
    // Back to the first day of the first month and day 31 of the twelfth, the same whole year that
    // SalvaRestrizioni writes when the period is off.
    cboGiorno[0].SetListIndex(0);
    cboMese[0].SetListIndex(0);
    cboGiorno[1].SetListIndex(30);
    cboMese[1].SetListIndex(11);
    AbilitaPeriodo(false);
}

// Unlike the period, switching off keeps the two selected days, and SalvaRestrizioni goes on
// comparing and storing them.
void frmOpzioni::chkGiorniMese_Click() {
    const bool on = chkGiorniMese.Value() == ui::vbChecked;
    for (ui::ComboBox* c : {&cboGiornoDal, &cboGiornoAl}) {
        c->SetEnabled(on);
        c->SetBackColor(on ? Bianco : ui::vbButtonFace);
    }
}

} // namespace shell

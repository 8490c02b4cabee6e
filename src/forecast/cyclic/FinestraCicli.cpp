/*
 * Runs the cyclic frequency window for both games, with Super() separating the two. LeggiParametri
 * turns the controls into a RichiestaCicli, Calcola runs it and keeps Risultato, and
 * MostraRisultati builds columns, rows and information lines from the two. The filters work on the
 * rows now listed, read by RigheMostrate and written back by Mostra, so each one starts from what
 * the last left. Printing joins those rows to the heading kept by TieniTestata, which later
 * changes to the controls do not alter. Choices are restored on load and saved on unload.
 */
#include "forecast/cyclic/FinestraCicli.h"

#include "common/ArchivioLotto.h"
#include "common/CMouse.h"
#include "common/CercaEstrazione.h"
#include "common/Context.h"
#include "common/Esecuzione.h"
#include "common/FileAtomico.h"
#include "common/GruppiNumeri.h"
#include "common/RapportoTesto.h"
#include "common/RighePagina.h"
#include "common/StampaProtetta.h"
#include "common/TestataRapporto.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "forecast/cyclic/FiltriCicli.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace forecast {

namespace {

using namespace forecast::cicliche;

// The bytes run blue, green, red from the highest down: 0xFF0000 is blue and 0x80 a dark red.
constexpr ui::Color Blu = 0xFF0000, RossoScuro = 0x80, VerdeScuro = 0x8000;
constexpr const char* Sezione = "Options";

std::string Leggi(std::string_view chiave, std::string_view predefinito) {
    return common::LeggiIni("", Sezione, chiave, predefinito);
}

// A check box or list takes the leading number; a value the control refuses leaves it.
void ApplicaCheck(ui::CheckBox& c, const std::string& v) {
    const int x = common::InteroIni(v, -1);
    if (x >= 0 && x <= 2) c.SetValue(x);
}
void ApplicaLista(ui::ComboBox& c, const std::string& v) {
    // The index is checked against the present length of the list: one saved when more personal
    // formations existed is ignored instead of selecting nothing valid.
    const int x = common::InteroIni(v, -1);
    if (x >= 0 && x < c.ListCount()) c.SetListIndex(x);
}
void ApplicaOpzione(ui::OptionButton& o, const std::string& v) {
    // "0" does nothing: an option button is cleared by choosing another of its group, not by
    // itself.
    if (v == "1") o.SetValue(true);
}
std::string Uno(bool b) { return b ? "1" : "0"; }

std::string NomeMeseBreve(int m) {
    static const char* const nomi[] = {"gen", "feb", "mar", "apr", "mag", "giu", "lug", "ago", "set", "ott", "nov", "dic"};
    return m >= 1 && m <= 12 ? nomi[m - 1] : "";
}

std::string DataPicker(const ui::DatePicker& p) { return vb::FormatData(p.Value()); }

} // namespace

FinestraCicli::FinestraCicli(const char* nome, std::int16_t gioco) : ui::Form(nome), gioco_(gioco) {
    SetCaption(Super() ? "Quintara - Frequenze cicliche SuperEnalotto" : "Quintara - Frequenze cicliche");
    SetClientSize(13500, 10440);
    // The entries follow the numeric order of Sorte, because the list index is cast to it. Entries
    // from 4 on are the kinds that cboSorteRicerca_Click treats as per ambo.
    cboSorteRicerca.Style = 2;
    for (const char* s : {"Estratti", "Coppie per estratto", "Terzine per estratto", "Quartine per estratto", "Ambi",
                          "Terzine per ambo", "Quartine per ambo"})
        cboSorteRicerca.AddItem(s);
    // Index 0 is the whole range of numbers, 1 to 9 are read as the classic kinds, and the
    // personal formations that Form_Load adds start at 10. The tests on the index elsewhere in
    // this window depend on this layout.
    cboTipoNumeri.Style = 2;
    cboTipoNumeri.AddItem("Tutti i 90 numeri");
    for (const char* t : common::TipiFormazioneClassica) cboTipoNumeri.AddItem(t);
    // The entries are read back as numbers by LeggiParametri, so they must stay plain digits.
    // Index 3, "100", is the fallback when no saved choice fits.
    cboQuantiRisultati.Style = 2;
    for (const char* q : {"10", "20", "50", "100", "200", "300", "500", "1000", "1500", "2000", "2500", "3000", "3500", "4005"})
        cboQuantiRisultati.AddItem(q);
    cboMese.Style = 2;
    for (const char* m : {"Gennaio", "Febbraio", "Marzo", "Aprile", "Maggio", "Giugno", "Luglio", "Agosto", "Settembre",
                          "Ottobre", "Novembre", "Dicembre"})
        cboMese.AddItem(m);
    cboMese.SetListIndex(0);
    cboMese.SetEnabled(false);
    txtNumeroEstrazioni.MaxLength = 4;
    txtEstrazioniPerCiclo.MaxLength = 5;
    txtPilota.MaxLength = 2;
    txtCapo.MaxLength = 2;
    txtFormazioni2.MaxLength = 2;
    txtDataInizio.MaxLength = 10;
    txtDataFine.MaxLength = 10;
    txtPilota.SetEnabled(false);
    for (int p = 1; p <= 5; ++p) chkPosizione[p].SetEnabled(false);
    for (int m = 1; m <= 12; ++m) chkMese[m].SetEnabled(false);
    chkRaggruppa.SetEnabled(false);
    cmdSelezionaTutti.SetEnabled(false);
    // These first choices are made before the Click handlers are attached further down, so none of
    // the handlers runs on a half-prepared window. That is why the controls that depend on them
    // are enabled or disabled by hand here.
    optPeriodo[0].SetValue(true);
    optSuddivisione[0].SetValue(true);
    optOrdinamento[1].SetValue(true);
    optOrdinamento[2].SetEnabled(false);
    optCapo[0].SetValue(true);
    fraGruppi.SetVisible(false);
    ListViewElementi.SetVisible(false);
    ListViewElementi.AddColumn("Id");
    ListViewElementi.AddColumn("Componenti");
    txtDataInizio.SetVisible(false);
    txtDataFine.SetVisible(false);
    if (Super()) {
        // Six numbers, no wheels or positions: the draws are read whole.
        for (int i = 0; i <= 11; ++i) chkRuota[i].SetVisible(false);
        chkPosDet.SetVisible(false);
        for (int p = 1; p <= 5; ++p) chkPosizione[p].SetVisible(false);
        // The wheel count is fixed here because chkRuota_Click, which counts the wheels, is not
        // called at load for this game. Left at 0, it would make cboSorteRicerca_Click return
        // before working out the theoretical divisor.
        QuanteRuote = 1;
        txtNumeroEstrazioni.SetText("150");
        txtEstrazioniPerCiclo.SetText("15");
        for (ui::Control* c : std::initializer_list<ui::Control*>{&cboSorteRicerca, &cboTipoNumeri, &cboMese, &cboQuantiRisultati})
            c->SetToolTipText("Tipo formazione da inserire");
        for (ui::Control* c : std::initializer_list<ui::Control*>{&txtPilota, &txtCapo, &txtFormazioni2, &txtEstrazioniPerCiclo})
            c->SetToolTipText("Numero estrazioni da considerare");
        txtNumeroEstrazioni.SetToolTipText("Data inizio ricerca");
    }

    // The number boxes take digits and control keys only; focus selects the whole text.
    const std::pair<ui::TextBox*, int> caselle[] = {
        {&txtCapo, 3}, {&txtEstrazioniPerCiclo, 5}, {&txtFormazioni2, 5}, {&txtNumeroEstrazioni, 5}, {&txtPilota, 2}};
    // The handlers copy the pointer and the length, since caselle is gone when the constructor
    // ends while the boxes live as long as the window.
    for (const auto& [t, lunghezza] : caselle) {
        t->KeyPress = [](int& k) { k = common::FiltraTastoNumerico(k); };
        t->GotFocus = [t, lunghezza] {
            t->SelStart = 0;
            t->SelLength = lunghezza;
        };
    }

    FormLoad = [this] { Form_Load(); };
    FormUnload = [this](int&) { Form_Unload(); };
    cboSorteRicerca.Click = [this] { cboSorteRicerca_Click(); };
    cboTipoNumeri.Click = [this] { cboTipoNumeri_Click(); };
    // cboSorteRicerca_Click is also the place where the theoretical divisor is worked out and, on
    // request, written as the draws per cycle. So whatever the divisor depends on, such as the
    // positions and this box, calls it too.
    ChkCalcoloAutomatico.Click = [this] { cboSorteRicerca_Click(); };
    for (int p = 1; p <= 5; ++p) chkPosizione[p].Click = [this] { cboSorteRicerca_Click(); };
    chkPosDet.Click = [this] { chkPosDet_Click(); };
    chkPilota.Click = [this] { chkPilota_Click(); };
    chkRaggruppa.Click = [this] { chkRaggruppa_Click(); };
    for (int i = 0; i <= 11; ++i) chkRuota[i].Click = [this, i] { chkRuota_Click(i); };
    for (int i = 0; i <= 4; ++i) optOrdinamento[i].Click = [this, i] { optOrdinamento_Click(i); };
    for (int i = 0; i <= 2; ++i) optPeriodo[i].Click = [this, i] { optPeriodo_Click(i); };
    for (int i = 0; i <= 1; ++i) optSuddivisione[i].Click = [this, i] { optSuddivisione_Click(i); };
    ListView.ColumnClick = [this](int c) { ListView_ColumnClick(c); };
    cmdCalcola.Click = [this] { cmdCalcola_Click(); };
    cmdHelp.Click = [] { common::ctx().Guida.HelpContext(2085); };
    cmdCapo.Click = [this] { cmdCapo_Click(); };
    cmdDuePresenzeCiclo.Click = [this] { cmdDuePresenzeCiclo_Click(); };
    cmdCoperturaTotale.Click = [this] { cmdCoperturaTotale_Click(); };
    cmdSelezionaTutti.Click = [this] { cmdSelezionaTutti_Click(); };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    cmdPrintToFile.Click = [this] { cmdPrintToFile_Click(); };
    cmdGioca.Click = [this] { ui::app().OpenForm(Super() ? "frmGiocateSuper" : "frmGiocate").Show(ui::vbModeless, nullptr); };
}

void FinestraCicli::Form_Load() {
    // Without its formations the window closes itself, and the return keeps the rest of the load
    // from working on a window already unloaded.
    if (!common::ApriFormazioniPersonali(Formazioni)) {
        Unload();
        return;
    }
    for (const std::string& nome : common::NomiFormazioniScritte(Formazioni)) cboTipoNumeri.AddItem(vb::Trim(nome));

    auto& c = common::ctx();
    c.FormCorrente = this;
    common::PosizionaForm(*this, c.PosizioneCentrata);
    common::ImpostaColoriForm(*this);
    if (Super())
        common::CaricaSettaggiRicerca(false);
    else
        common::CaricaRuoteConNazionale();
    // The start five years before the end, never before the first draw nor, for the
    // SuperEnalotto, before the first date its search takes.
    int y = 0, m = 0, d = 0;
    vb::SplitDate(DTPickerA.Value(), y, m, d);
    // DateSerial carries a day that does not exist forward, so 29 February in a year that lacks it
    // becomes 1 March.
    const std::int32_t inizio = vb::DateSerial(y - 5, m, d);
    const bool vuoto = Super() ? c.SuperEnalotto.Tutti().empty() : c.Estrazioni.Tutti().empty();
    if (!vuoto) {
        std::int32_t primo = 0;
        vb::ParseData(DataDi(1), primo);
        if (Super()) primo = std::max(primo, vb::DateSerial(1947, 1, 4));
        if (inizio <= primo) {
            DTPickerDa.SetValue(primo);
        } else {
            // The picker gets the date of a draw that was found, not the calculated day; on a
            // failed search it keeps the value it had.
            const auto r = Cerca(vb::FormatData(inizio), false);
            if (!r.ErroreData) DTPickerDa.SetValue(r.DataEstrazioneTrovata);
        }
    }
    CaricaImpostazioni();
    // -1 stands for no wheel clicked: the wheels are only counted and no box is changed. It comes
    // after the settings so that the divisor is worked out from the restored kind and positions.
    if (!Super()) chkRuota_Click(-1);
}

// The order matters, because some choices limit others. A value that belongs to an option, such as
// the number of draws or the months, is read only when that option was saved as chosen; otherwise
// its box keeps what it has.
void FinestraCicli::CaricaImpostazioni() {
    caricamento_ = true;
    if (!Super()) {
        ApplicaCheck(chkPosDet, Leggi("CicliPosDet", "0"));
        for (int p = 1; p <= 5; ++p) ApplicaCheck(chkPosizione[p], Leggi("CicliPosDet" + std::to_string(p), "0"));
    }
    ApplicaLista(cboSorteRicerca, Leggi("CicliSorteRicerca", "0"));
    if (Super()) {
        ApplicaCheck(chkPilota, Leggi("CicliChkPilota", "0"));
        if (Spuntata(chkPilota)) txtPilota.SetText(Leggi("CicliNPilota", "1"));
    }
    const std::string p0 = Leggi("CicliOptPeriodo0", "1");
    ApplicaOpzione(optPeriodo[0], p0);
    if (p0 == "1") txtNumeroEstrazioni.SetText(Leggi("CicliNEstrazioni", NumeroEstrazioniPredefinito()));
    ApplicaOpzione(optPeriodo[1], Leggi("CicliOptPeriodo1", "0"));
    // The options are applied in turn and a later "1" takes over the group. With nothing saved,
    // options 0 and 2 both read "1", so the search between two dates ends up chosen.
    ApplicaOpzione(optPeriodo[2], Leggi("CicliOptPeriodo2", "1"));
    const std::string s0 = Leggi("CicliOptSuddivisione0", "1");
    ApplicaOpzione(optSuddivisione[0], s0);
    if (s0 == "1") {
        txtEstrazioniPerCiclo.SetText(Leggi("CicliNumeroEstrazioniPerCiclo", "18"));
        ApplicaCheck(ChkCalcoloAutomatico, Leggi("CicliOptSuddivisioneCalcoloAut", "0"));
        ApplicaCheck(chkAdegua, Leggi("CicliOptSuddivisioneAdeguamento", "0"));
    }
    const std::string s1 = Leggi("CicliOptSuddivisione1", "0");
    ApplicaOpzione(optSuddivisione[1], s1);
    if (s1 == "1") {
        const std::string mesi = Leggi("CicliOptSuddivisioneMesi", "111111111111");
        // One character a month, January first: "111000000000" checks the first three. A shorter
        // text leaves the remaining months unchecked, since the length is tested before the
        // character is read.
        for (int m = 1; m <= 12; ++m)
            chkMese[m].SetValue(static_cast<std::size_t>(m) <= mesi.size() && mesi[static_cast<std::size_t>(m - 1)] == '1' ? 1 : 0);
        ApplicaCheck(chkRaggruppa, Leggi("CicliOptSuddivisioneRaggrupopamento", "0"));
    }
    ApplicaCheck(chkOnniPresenti, Leggi("CicliOnnipresenti", "0"));
    ApplicaLista(cboQuantiRisultati, Leggi("CicliQuantirisultati", "3"));
    ApplicaLista(cboTipoNumeri, Leggi("CicliTipoNumeri", "0"));
    // Applied again after the number type, because any kind but the first sends cboTipoNumeri back
    // to entry 0; a saved type restored on the line above must not survive beside such a kind.
    ApplicaLista(cboSorteRicerca, Leggi("CicliSorteRicerca", "0"));
    ApplicaLista(cboMese, Leggi("CicliOrdinaMese", "0"));
    static const char* const predefiniti[] = {"0", "1", "0", "0", "0"};
    for (int i = 0; i <= 4; ++i) ApplicaOpzione(optOrdinamento[i], Leggi("CiclioptOrdinamento" + std::to_string(i), predefiniti[i]));
    // A list still without a choice, because its saved index was refused, gets a valid one here;
    // the code that reads the lists uses their index and text.
    if (cboSorteRicerca.ListIndex() < 0) cboSorteRicerca.SetListIndex(0);
    if (cboTipoNumeri.ListIndex() < 0) cboTipoNumeri.SetListIndex(0);
    if (cboQuantiRisultati.ListIndex() < 0) cboQuantiRisultati.SetListIndex(3);
    caricamento_ = false;
}

void FinestraCicli::Form_Unload() {
    common::SalvaPosizioneForm(*this);
    // The window's choices are one write of the settings: the option chosen of each group and the
    // values that go with it land together or not at all.
    std::vector<common::clsIni::Valore> scritte;
    const auto Scrivi = [&](std::string chiave, std::string valore) {
        scritte.push_back({std::move(chiave), std::move(valore)});
    };
    if (!Super()) {
        Scrivi("CicliPosDet", std::to_string(chkPosDet.Value()));
        for (int p = 1; p <= 5; ++p) Scrivi("CicliPosDet" + std::to_string(p), std::to_string(chkPosizione[p].Value()));
    }
    Scrivi("CicliSorteRicerca", std::to_string(cboSorteRicerca.ListIndex()));
    if (Super()) {
        Scrivi("CicliChkPilota", std::to_string(chkPilota.Value()));
        // The pilot number is saved only while its box is checked, and a text that is not above
        // zero is replaced by "1", so the next load does not restore an unusable number.
        if (Spuntata(chkPilota))
            Scrivi("CicliNPilota", vb::Val(txtPilota.Text()) > 0 ? txtPilota.Text() : std::string("1"));
    }
    Scrivi("CicliOptPeriodo0", Uno(optPeriodo[0].Value()));
    // The count is saved as typed only when it is the chosen way of setting the period and is
    // above zero; in the other cases the game's default goes in its place.
    Scrivi("CicliNEstrazioni", optPeriodo[0].Value() && vb::Val(txtNumeroEstrazioni.Text()) > 0 ? txtNumeroEstrazioni.Text()
                                                                                                 : NumeroEstrazioniPredefinito());
    Scrivi("CicliOptPeriodo1", Uno(optPeriodo[1].Value()));
    Scrivi("CicliOptPeriodo2", Uno(optPeriodo[2].Value()));
    Scrivi("CicliOptSuddivisione0", Uno(optSuddivisione[0].Value()));
    if (optSuddivisione[0].Value()) {
        Scrivi("CicliNumeroEstrazioniPerCiclo", txtEstrazioniPerCiclo.Text());
        Scrivi("CicliOptSuddivisioneCalcoloAut", std::to_string(ChkCalcoloAutomatico.Value()));
        Scrivi("CicliOptSuddivisioneAdeguamento", std::to_string(chkAdegua.Value()));
    }
    Scrivi("CicliOptSuddivisione1", Uno(optSuddivisione[1].Value()));
    if (optSuddivisione[1].Value()) {
        std::string mesi;
        // Position in the text is the month, which is how CaricaImpostazioni reads it back; the
        // text has twelve characters whatever is checked.
        for (int m = 1; m <= 12; ++m) mesi += chkMese[m].Value() == ui::vbChecked ? '1' : '0';
        Scrivi("CicliOptSuddivisioneMesi", mesi);
        Scrivi("CicliOptSuddivisioneRaggrupopamento", std::to_string(chkRaggruppa.Value()));
    }
    Scrivi("CicliOnnipresenti", std::to_string(chkOnniPresenti.Value()));
    Scrivi("CicliQuantirisultati", std::to_string(cboQuantiRisultati.ListIndex()));
    Scrivi("CicliTipoNumeri", std::to_string(cboTipoNumeri.ListIndex()));
    Scrivi("CicliOrdinaMese", std::to_string(cboMese.ListIndex()));
    for (int i = 0; i <= 4; ++i) Scrivi("CiclioptOrdinamento" + std::to_string(i), Uno(optOrdinamento[i].Value()));
    common::ScriviImpostazioni(Sezione, scritte);
}

// Keeps the kind of search, the number type and the positions consistent, then works out the
// theoretical divisor from them. It serves as handler for several controls, so it must give the
// same outcome when called repeatedly without a change.
void FinestraCicli::cboSorteRicerca_Click() {
    const int sorte = cboSorteRicerca.ListIndex();
    if (sorte < 0) return;
    int p = 0;
    if (Spuntata(chkPosDet))
        for (int i = 1; i <= 5; ++i) p += Spuntata(chkPosizione[i]) ? 1 : 0;
    // No determined position checked means that all five count.
    if (p == 0) p = 5;
    const bool perAmbo = sorte >= 4;
    // Number groups apply to single numbers alone, so any other kind goes back to entry 0 and
    // locks the list.
    if (sorte >= 1) {
        cboTipoNumeri.SetListIndex(0);
        cboTipoNumeri.SetEnabled(false);
    } else {
        cboTipoNumeri.SetEnabled(true);
    }
    if (perAmbo) {
        chkPosDet.SetValue(0);
        chkPosDet.SetEnabled(false);
    } else {
        chkPosDet.SetEnabled(true);
    }
    // With no wheel chosen there is nothing to work the divisor out for; the former one stays
    // until a wheel is checked.
    if (QuanteRuote == 0) return;
    DivisoreTeorico = Super() ? cicliche::DivisoreTeoricoSuperEnalotto(static_cast<Sorte>(sorte))
                              : cicliche::DivisoreTeorico(static_cast<Sorte>(sorte), p, QuanteRuote);
    // The divisor becomes the length of a cycle, rounded to whole draws by "#0", so one outing is
    // expected per cycle.
    if (Spuntata(ChkCalcoloAutomatico)) txtEstrazioniPerCiclo.SetText(vb::Format(DivisoreTeorico, "#0"));
}

// Fills formazioniScelte_, the formations the next calculation copies. The box chkOnniPresenti
// goes with the whole range of numbers only, so it is cleared before being disabled:
// LeggiParametri reads its value without asking whether it is enabled.
void FinestraCicli::cboTipoNumeri_Click() {
    const int tipo = cboTipoNumeri.ListIndex();
    if (tipo == 0) {
        chkOnniPresenti.SetEnabled(true);
    } else {
        chkOnniPresenti.SetValue(0);
        chkOnniPresenti.SetEnabled(false);
    }
    // An index of -1, nothing chosen, comes this way too and leaves the groups empty.
    if (tipo <= 9) {
        CaricaGruppiPredefiniti();
        return;
    }
    ListViewElementi.Clear();
    formazioniScelte_.clear();
    for (const common::RigaFormazione& r : common::ElementiFormazione(Formazioni, cboTipoNumeri.Text())) {
        ListViewElementi.Add(r.Elemento, {r.Numeri});
        FormazioneCiclica f;
        // A text over 15 characters gives way to its place in the list. The place is the size plus
        // one because the formation is added afterwards: the third reads as 3.
        f.Testo = r.Numeri.size() > 15 ? "  " + vb::ADestra(static_cast<int>(formazioniScelte_.size()) + 1, 2) : " " + r.Numeri;
        for (int n : common::NumeriDaTesto(r.Numeri)) f.Numeri.push_back(n);
        formazioniScelte_.push_back(std::move(f));
    }
}

// Writes each group both to its label and to formazioniScelte_, skipping the empty ones in the
// latter. Types outside 1 to 9 start from empty groups, so the call also clears the labels and the
// chosen formations. The type is lowered by one for GruppiClassici, since entry 0 of the list is
// not a classic kind.
void FinestraCicli::CaricaGruppiPredefiniti() {
    const int tipo = cboTipoNumeri.ListIndex();
    const common::GruppiEtichette gruppi =
        tipo >= 1 && tipo <= 9 ? common::GruppiClassici(tipo - 1) : common::GruppiEtichette{};
    formazioniScelte_.clear();
    for (int g = 0; g <= 10; ++g) {
        // The twins are one label each here, 11 to 88, not the one group the other windows use.
        std::string testo = tipo != 9            ? common::TestoGruppo(gruppi[static_cast<std::size_t>(g)])
                            : (g >= 1 && g <= 8) ? std::string(2, static_cast<char>('0' + g)) + " "
                                                 : std::string();
        if (!testo.empty()) {
            FormazioneCiclica f;
            // A text over 12 characters is shown as the number of its label, g, which counts from
            // 0 and includes the labels skipped.
            f.Testo = testo.size() > 12 ? "  " + vb::ADestra(g, 2) : " " + testo;
            // For the twins, label 3 gets the text "33 " and the single number 11 x 3 = 33.
            f.Numeri = tipo != 9 ? gruppi[static_cast<std::size_t>(g)] : std::vector<std::int32_t>{11 * g};
            formazioniScelte_.push_back(std::move(f));
        }
        lblDescrizioneFormazione[g].SetCaption(testo);
        lblDescrizioneFormazione[g].SetToolTipText(testo);
        lblDescrizioneFormazione[g].SetEnabled(!testo.empty());
    }
}

void FinestraCicli::chkPilota_Click() {
    const bool pilota = Spuntata(chkPilota);
    txtPilota.SetEnabled(pilota);
    if (pilota) {
        // The division into cycles is chosen before the one into months is disabled, so that a
        // disabled option is not left as the chosen one. With a pilot the adjustment of the period
        // is cleared as well.
        optSuddivisione[0].SetValue(true);
        optSuddivisione[1].SetEnabled(false);
        chkAdegua.SetValue(0);
        chkAdegua.SetEnabled(false);
        ui::Fuoco(txtPilota);
    } else {
        optSuddivisione[1].SetEnabled(true);
        // The adjustment belongs to the division into cycles, so it comes back only if that is the
        // one chosen.
        chkAdegua.SetEnabled(optSuddivisione[0].Value());
    }
}

void FinestraCicli::chkPosDet_Click() {
    for (int p = 1; p <= 5; ++p) chkPosizione[p].SetEnabled(Spuntata(chkPosDet));
    cboSorteRicerca_Click();
}

void FinestraCicli::chkRaggruppa_Click() {
    if (Spuntata(chkRaggruppa)) {
        optOrdinamento[2].SetEnabled(true);
        return;
    }
    // The order moves to option 1 before option 2 is disabled, or the list would go on being
    // ordered by a choice that can no longer be reached.
    if (optOrdinamento[2].Value()) optOrdinamento[1].SetValue(true);
    optOrdinamento[2].SetEnabled(false);
}

// Counts the wheels, keeps them in QuanteRuote and RuoteScelte, and has the divisor worked out
// again. Form_Load calls it with -1 to count without a click. The count follows
// CambiaRuotaConNazionale because that call may change other boxes of the group.
void FinestraCicli::chkRuota_Click(int Index) {
    auto& c = common::ctx();
    c.FormCorrente = this;
    if (Index >= 0) common::CambiaRuotaConNazionale(*this, Index);
    // Counted quietly: the message for no wheel belongs to the calculation.
    int n = 0;
    if (Spuntata(chkRuota[0])) {
        // Box 0 stands for the ten wheels together; box 11 is counted on top of them.
        n = Spuntata(chkRuota[11]) ? 11 : 10;
    } else {
        for (int i = 1; i <= 11; ++i) n += Spuntata(chkRuota[i]) ? 1 : 0;
    }
    QuanteRuote = static_cast<std::int16_t>(n);
    // QuanteRuote is already 0 here, but RuoteScelte keeps its last value; the calculation counts
    // the wheels again before it reads them.
    if (n == 0) return;
    RuoteScelte = common::RuoteSelezionate(*this);
    cboSorteRicerca_Click();
}

void FinestraCicli::optOrdinamento_Click(int Index) {
    cboMese.SetEnabled(optOrdinamento[2].Value());
    // Ordering by a month needs one column per calendar month, which grouping gives, so choosing
    // it checks the box.
    if (Index == 2 && optOrdinamento[2].Value()) chkRaggruppa.SetValue(1);
}

// Option 0 counts back from the end date and option 2 uses both dates. Option 1 locks both
// pickers, yet ControllaPeriodoECicli still takes the end date from DTPickerA and goes back one
// year from it.
void FinestraCicli::optPeriodo_Click(int Index) {
    txtNumeroEstrazioni.SetEnabled(Index == 0);
    DTPickerDa.SetEnabled(Index == 2);
    DTPickerA.SetEnabled(Index != 1);
}

void FinestraCicli::optSuddivisione_Click(int Index) {
    const bool mesi = Index == 1;
    for (int m = 1; m <= 12; ++m) chkMese[m].SetEnabled(mesi);
    chkRaggruppa.SetEnabled(mesi);
    cmdSelezionaTutti.SetEnabled(mesi);
    txtEstrazioniPerCiclo.SetEnabled(!mesi);
    // Two choices lock the adjustment: the division into months and the pilot. Testing both here
    // keeps a return to cycles from enabling it while the pilot is on.
    chkAdegua.SetEnabled(!mesi && !Spuntata(chkPilota));
    if (mesi) {
        optOrdinamento[2].SetEnabled(true);
        return;
    }
    if (optOrdinamento[2].Value()) optOrdinamento[1].SetValue(true);
    optOrdinamento[2].SetEnabled(false);
}

void FinestraCicli::ListView_ColumnClick(int Column) {
    // The event names the header from 1; the sort key counts the columns from 0.
    ListView.SetSortKey(Column - 1);
    // The direction flips on every click, even when another column is clicked. The list compares
    // texts, and MostraRighe pads the counts to four characters, so "   9" comes before "  12".
    ListView.SetSortOrder(ListView.SortOrder() == 0 ? 1 : 0);
    ListView.SetSorted(true);
}

common::RisultatoCercaEstrazione FinestraCicli::Cerca(const std::string& data, bool precedente) const {
    return Super() ? common::CercaEstrazioneSuperEnalotto(data, precedente) : common::CercaEstrazione(data, precedente);
}

// n counts from 1. For the SuperEnalotto it is brought into the range of the archive before it is
// used as an index, so 0 gives the first draw and a number past the end gives the last. An empty
// archive or an unreadable date falls back on the common function.
std::string FinestraCicli::DataDi(std::int32_t n) const {
    if (!Super()) return common::DataEstrazione(n);
    // The SuperEnalotto draw's own date, whatever game the main window has chosen.
    const auto archivio = common::ctx().SuperEnalotto.Tutti();
    if (archivio.empty()) return common::DataEstrazione(n);
    n = std::clamp<std::int32_t>(n, 1, static_cast<std::int32_t>(archivio.size()));
    std::int32_t seriale = 0;
    if (!common::DataRecord(archivio[static_cast<std::size_t>(n - 1)], seriale)) return common::DataEstrazione(n);
    return vb::FormatData(seriale);
}

std::string FinestraCicli::NumeroEstrazioniPredefinito() const { return Super() ? "150" : "180"; }

// Checks the period and its division, and answers with their description; an empty text means
// refused. EstrazioneInizio and EstrazioneFine must already hold the draws of the two pickers,
// since the start is reckoned from the end and may be moved here. It also sets EstrazioniPerCiclo,
// NumeroCicli and MesiScelti, which LeggiParametri and MostraRisultati read afterwards.
std::string FinestraCicli::ControllaPeriodoECicli() {
    descrizioneSchermo_.clear();
    MesiScelti.fill(false);
    // Cleared first because the division into months does not set it: a value from an earlier run
    // would show a cycle in progress that does not exist.
    EstrazioniCicloInCorso = 0;
    std::string t;
    std::int32_t d = 0;
    const std::string fine = DataPicker(DTPickerA);
    auto testoUltime = [&](std::int32_t n) { return "Ultime  " + std::to_string(n) + " estrazioni fino al " + fine; };
    if (optPeriodo[0].Value()) {
        const std::int32_t n = vb::ValArrotondato(txtNumeroEstrazioni.Text(), 1e9);
        if (n < 1) {
            ui::MsgBox("Inserire un numero valido!", ui::vbOKOnly);
            ui::Fuoco(txtNumeroEstrazioni);
            return "";
        }
        // The period may not begin before draw 1. With the end at draw 1000, 180 draws start at
        // 1000 - 180 + 1 = 821, and 1000 is the largest count accepted.
        if (EstrazioneFine - n + 1 < 1) {
            ui::MsgBox("Valore non permesso!", ui::vbOKOnly);
            ui::Fuoco(txtNumeroEstrazioni);
            return "";
        }
        EstrazioneInizio = EstrazioneFine - n + 1;
        d = n;
        t = testoUltime(n);
    } else if (optPeriodo[1].Value()) {
        int y = 0, m = 0, g = 0;
        vb::SplitDate(DTPickerA.Value(), y, m, g);
        const auto r = Cerca(vb::FormatData(vb::DateSerial(y - 1, m, g)), false);
        if (r.ErroreData) return "";
        EstrazioneInizio = r.EstrazioneTrovata;
        t = "Ultimo anno (Dal " + DataDi(EstrazioneInizio) + " al " + fine + ")";
        d = EstrazioneFine - EstrazioneInizio + 1;
    } else {
        t = "Dal " + DataPicker(DTPickerDa) + " al " + fine;
        d = EstrazioneFine - EstrazioneInizio + 1;
    }
    if (optSuddivisione[0].Value()) {
        EstrazioniPerCiclo = vb::ValArrotondato(txtEstrazioniPerCiclo.Text(), 1e9);
        // One draw per cycle is refused as well as zero or less.
        if (EstrazioniPerCiclo <= 1) {
            ui::MsgBox("Inserire un numero valido di estrazioni !", ui::vbOKOnly);
            ui::Fuoco(txtEstrazioniPerCiclo);
            return "";
        }
        const auto div = DividiInCicli(d, EstrazioniPerCiclo, Spuntata(chkAdegua));
        // Draws taken off leave from the start, so the end of the period stays where it was. If 30
        // are taken from 180, the start moves on by 30 and 150 remain. The count box or picker and
        // the description are then written again, or they would name a period longer than the one
        // calculated.
        if (div.Tolte > 0) {
            d -= div.Tolte;
            EstrazioneInizio += div.Tolte;
            if (optPeriodo[0].Value()) {
                txtNumeroEstrazioni.SetText(std::to_string(d));
                t = testoUltime(d);
            } else if (optPeriodo[1].Value()) {
                t = "Ultimo anno (Dal " + DataDi(EstrazioneInizio) + " al " + fine + ")";
            } else {
                std::int32_t s = 0;
                vb::ParseData(DataDi(EstrazioneInizio), s);
                DTPickerDa.SetValue(s);
                t = "Dal " + DataPicker(DTPickerDa) + " al " + fine;
            }
        }
        EstrazioniCicloInCorso = div.InCorso;
        NumeroCicli = div.Cicli;
        // With a pilot the description stops at the period: the length and number of the cycles
        // from this division are not mentioned.
        if (Spuntata(chkPilota)) return t;
        const std::string da = " da " + std::to_string(EstrazioniPerCiclo) + " estrazioni";
        // The screen text has the singular for one cycle, while the text returned, which goes to
        // the printed heading, keeps the plural.
        descrizioneSchermo_ = t + " in " + vb::Quanti(NumeroCicli, "ciclo", "cicli") + da;
        return t + " in " + std::to_string(NumeroCicli) + " cicli" + da;
    }
    QuantiMesi = 0;
    for (int m = 1; m <= 12; ++m)
        if (Spuntata(chkMese[m])) {
            MesiScelti[static_cast<std::size_t>(m)] = true;
            ++QuantiMesi;
        }
    if (QuantiMesi == 0) {
        ui::MsgBox("Selezionare almeno un mese da considerare !", ui::vbOKOnly);
        return "";
    }
    // Grouped, the months make twelve cycles however many are checked. Ungrouped, the number is
    // known only after the calculation, when Calcola takes it from the result.
    if (Spuntata(chkRaggruppa)) NumeroCicli = 12;
    return t + " con suddivisione in mesi ";
}

// Passed to the run as its Abilita callback, so that the buttons acting on the rows and the frames
// holding the parameters can be switched off and on together.
void FinestraCicli::AbilitaInput(bool abilita) {
    for (ui::Control* c : std::initializer_list<ui::Control*>{&cmdCalcola, &cmdStampa, &cmdPrintToFile, &cmdGioca, &cmdCapo,
                                                               &cmdDuePresenzeCiclo, &cmdCoperturaTotale, &cboSorteRicerca,
                                                               &fraSuddivisione, &fraRisultati, &fraPeriodoRicerca})
        c->SetEnabled(abilita);
}

// Builds the headings for the result just calculated: six fixed columns, then the cycles.
// CicliMostrati counts on exactly six, and MostraRighe must give its cells in the same order.
// intestazioni_ keeps the plain texts for printing, while the list shows them with their ordinals
// rewritten.
void FinestraCicli::ImpostaColonne(const RichiestaCicli& r) {
    // Sorting is turned off before the list is emptied and its columns are rebuilt;
    // MostraRisultati turns it on again once the new rows are in.
    ListView.SetSorted(false);
    ListView.Clear();
    ListView.ClearColumns();
    intestazioni_.clear();
    const auto colonna = [this](const std::string& testo, int larghezza, int allineamento = 0) {
        intestazioni_.push_back(testo);
        ListView.AddColumn(vb::OrdinaliConGrado(testo), larghezza, allineamento);
    };
    static const std::pair<const char*, int> prima[] = {{"n.", 700},      {"Coppia", 1100}, {"Terzina", 1150}, {"Quartina", 1300},
                                                        {"Ambo", 1000},   {"Terzina", 1150}, {"Quartina", 1300}};
    const auto k = static_cast<std::size_t>(r.Parametri.Tipo);
    if (r.Formazioni) colonna(r.NomeTipoNumeri.substr(0, 12), 1500);
    else colonna(prima[k].first, prima[k].second);
    colonna("Ritardo att.", 1140, 2);
    // With the mark of the sort the list opens in.
    colonna("Sortite tot.", 1320, 2);
    colonna("Media ciclo", 1200, 2);
    colonna("Cicli pres.", 1070, 2);
    colonna("Prox ciclo", 1070, 2);
    const bool mesi = r.Parametri.Divisione == Suddivisione::Mesi;
    const std::int32_t raggr = Risultato.CicliRaggruppati;
    // The first raggr cycles share one column and the separate ones begin after them. With 3 of 10
    // grouped there is one joint column and then 4 to 10, eight in all.
    if (raggr > 0) colonna("Primi " + std::to_string(raggr) + (mesi ? " mesi" : " cicli"), 1700, 2);
    for (std::int32_t c = raggr + 1; c <= Risultato.NumeroCicli; ++c) {
        if (!mesi) {
            colonna(std::to_string(c) + "' C", 750, 2);
            continue;
        }
        // The first two characters of a label are the month and those from the fourth on are what
        // sets it apart, appended when present: a label that is just "03" becomes "mar".
        const std::string& e = Risultato.EtichetteMesi[static_cast<std::size_t>(c - 1)];
        const int m = vb::ValArrotondato(e.substr(0, 2), 1e9);
        colonna(NomeMeseBreve(m) + (e.size() > 3 ? " " + e.substr(3) : std::string()), 850, 2);
    }
}

void FinestraCicli::MostraRighe(const std::vector<RigaCiclica>& righe, const RichiestaCicli& richiesta) {
    const std::int32_t raggr = Risultato.CicliRaggruppati;
    // The means right-aligned in the width of the longest, so that the list sorted by their
    // text keeps them in the order of their values past 9,99 too.
    const auto media = [&](const RigaCiclica& r) {
        // A run without cycles has no mean to show.
        return Risultato.NumeroCicli > 0 ? vb::Format(static_cast<double>(r.Totale) / Risultato.NumeroCicli, "#0.00", true)
                                         : std::string("-");
    };
    std::size_t larghezzaMedia = 0;
    // The widest mean must be known before the first row is written, so the means are formatted
    // twice: here for their width and below for the cell.
    for (const RigaCiclica& r : righe) larghezzaMedia = std::max(larghezzaMedia, media(r).size());
    std::vector<std::vector<std::string>> testi;
    for (const RigaCiclica& r : righe) {
        std::vector<std::string> celle{r.Testo};
        celle.push_back(vb::ADestra(r.Ritardo, 4));
        celle.push_back(vb::ADestra(r.Totale, 4));
        celle.push_back(vb::ADestra(media(r), larghezzaMedia));
        celle.push_back(vb::ADestra(r.Presenze, 4));
        // A negative value means there is no next cycle figure and shows as a dash.
        celle.push_back(r.Prossimo >= 0 ? vb::ADestra(r.Prossimo, 4) : std::string("-"));
        std::int64_t primi = 0;
        for (std::int32_t c = 1; c <= static_cast<std::int32_t>(r.Cicli.size()); ++c) {
            const std::int32_t f = r.Cicli[static_cast<std::size_t>(c - 1)];
            // The grouped cycles are added up and written once, at the last of them. With raggr =
            // 3 and counts 1, 0, 2, 4 the cells are 3 and 4. With raggr = 0 neither test ever
            // holds and each cycle gets its own cell.
            if (c < raggr)
                primi += f;
            else
                celle.push_back(vb::ADestra(c == raggr ? primi + f : f, 4));
        }
        testi.push_back(std::move(celle));
    }
    // Preset groups leave their delay and total plain; every other row has them coloured.
    celleColorate_ = !richiesta.Formazioni || richiesta.TipoNumeri >= 10;
    Mostra(testi);
}

// Replaces the listed rows and their copy in righe_ together, since RigheMostrate pairs the two.
// The filters come through here as well, so the choice of colours is kept in celleColorate_ from
// the calculation and not passed in. Cells 1 and 2 are the delay and the total.
void FinestraCicli::Mostra(const std::vector<std::vector<std::string>>& righe) {
    ListView.Clear();
    righe_.Svuota();
    for (const auto& r : righe) {
        auto& riga = righe_.Aggiungi(ListView, r, r.empty() ? std::string() : r[0],
                                     r.size() > 1 ? std::vector<std::string>(r.begin() + 1, r.end())
                                                  : std::vector<std::string>{});
        riga.SetForeColor(Blu);
        riga.SetBold(true);
        if (celleColorate_) {
            riga.SetCellStyle(1, RossoScuro);
            riga.SetCellStyle(2, VerdeScuro);
        }
    }
}

std::vector<std::vector<std::string>> FinestraCicli::RigheMostrate() const {
    // The listed rows in the list's order, one text a column.
    std::vector<std::vector<std::string>> v = righe_.InOrdine(ListView);
    // Every row is brought to the number of headings, with empty texts where it was shorter, so
    // that callers may use a column number without checking.
    for (auto& riga : v) riga.resize(intestazioni_.size());
    return v;
}

// The flags must come from the rows in the order the list has now: nothing may sort or change the
// list between the RigheMostrate call they were made from and this one.
void FinestraCicli::Tieni(const std::vector<bool>& resta) {
    const auto righe = RigheMostrate();
    std::vector<std::vector<std::string>> tenute;
    for (std::size_t i = 0; i < righe.size() && i < resta.size(); ++i)
        if (resta[i]) tenute.push_back(righe[i]);
    Mostra(tenute);
}

// Reads the counts back from the cells, one row of numbers per listed row. The grouped first
// cycles occupy one column and count as a single cycle. No value means that the number of columns
// was refused and the user already told; the limits are 2 and 100, both included.
std::optional<std::vector<std::vector<std::int32_t>>> FinestraCicli::CicliMostrati(const char* troppi) {
    const int cicli = static_cast<int>(intestazioni_.size()) - 6;
    if (cicli < 2) {
        ui::MsgBox("Numero di cicli insufficiente!", ui::vbExclamation, "Errore");
        return std::nullopt;
    }
    if (cicli > 100) {
        ui::MsgBox(troppi, ui::vbExclamation, "Errore");
        return std::nullopt;
    }
    std::vector<std::vector<std::int32_t>> v;
    for (const auto& riga : RigheMostrate()) {
        std::vector<std::int32_t> u;
        for (std::size_t c = 6; c < riga.size(); ++c) u.push_back(vb::ValArrotondato(riga[c], 1e9));
        v.push_back(std::move(u));
    }
    return v;
}

void FinestraCicli::cmdCapo_Click() {
    common::CMouse mouse;
    mouse.SetPointer(11);
    const std::int32_t a = vb::ValArrotondato(txtCapo.Text(), 1e9);
    if (a < 1 || a > 90) {
        ui::MsgBox("Inserire correttamente il numero!", ui::vbExclamation, "Errore");
        ui::Fuoco(txtCapo);
        return;
    }
    // An empty list has nothing to keep or remove, like the sibling filters.
    if (ListView.Count() == 0) return;
    std::vector<std::string> testi;
    for (const auto& r : RigheMostrate()) testi.push_back(r[0]);
    // The first option keeps the rows with the number and the other removes them. The flags are
    // then counted for the message, so the figure covers this filter alone and not what earlier
    // ones removed.
    const auto resta = FiltroCapo(testi, a, optCapo[0].Value());
    Tieni(resta);
    const auto tolte = std::count(resta.begin(), resta.end(), false);
    ui::MsgBox("Sono state eliminate " + std::to_string(tolte) + " formazioni", ui::vbInformation, "Conferma");
}

void FinestraCicli::cmdDuePresenzeCiclo_Click() {
    if (ListView.Count() == 0) return;
    const auto cicli = CicliMostrati("Possono essere presenti fino a 100 cicli!");
    if (!cicli) return;
    const std::int32_t k = vb::ValArrotondato(txtFormazioni2.Text(), 1e9);
    // k may not exceed the rows listed now, which can be fewer than the calculation gave if a
    // filter has already run.
    if (k < 1 || k > ListView.Count()) {
        ui::MsgBox(k < 1 ? "Numero di formazioni non valido!" : "Numero di formazioni insufficiente!", ui::vbExclamation, "Errore");
        ui::Fuoco(txtFormazioni2);
        return;
    }
    Tieni(DuePresenzeCiclo(*cicli, k));
}

// One button switches both ways, with soloCopertura_ telling which view is up. Single numbers in
// groups return to the full list by calculating again; the other kinds get back the rows set aside
// before the cover. In the first case LeggiParametri resets the button during the new calculation.
void FinestraCicli::cmdCoperturaTotale_Click() {
    if (soloCopertura_) {
        if (cboSorteRicerca.ListIndex() == 0 && cboTipoNumeri.ListIndex() >= 1) {
            cmdCalcola_Click();
            return;
        }
        Mostra(ListViewOrdinPrincipale);
        MostraCopertura(false);
        return;
    }
    if (ListView.Count() == 0) return;
    const auto cicli = CicliMostrati("Possono essere presenti max 100 cicli per la funzione copertura totale!");
    if (!cicli) return;
    // Set aside before Tieni drops rows: this copy is what the next click shows again.
    ListViewOrdinPrincipale = RigheMostrate();
    const auto copertura = CoperturaTotale(*cicli);
    Tieni(copertura.Scelte);
    const int tutti = static_cast<int>(cicli->front().size());
    // When no row came out in any cycle, CoperturaTotale keeps the whole list and reports 0
    // covered, so this message appears although no row was removed.
    if (copertura.Coperti < tutti)
        ui::MsgBox("Copertura totale impossibile (Coperti " + std::to_string(copertura.Coperti) + " su " + std::to_string(tutti) + ")",
                   ui::vbInformation);
    MostraCopertura(true);
}

void FinestraCicli::MostraCopertura(bool solo) {
    soloCopertura_ = solo;
    lblCopertura.SetCaption(solo ? "Mostra tutti gli elementi" : "Mostra solo copertura totale dei cicli");
}

void FinestraCicli::cmdSelezionaTutti_Click() {
    // selezionaMesi_ is what this click does. The caption is then set to the opposite action and
    // the flag turned over, so both describe the next click.
    for (int m = 1; m <= 12; ++m) chkMese[m].SetValue(selezionaMesi_ ? 1 : 0);
    cmdSelezionaTutti.SetCaption(selezionaMesi_ ? "cancella tutti" : "seleziona tutti");
    selezionaMesi_ = !selezionaMesi_;
}

// Keeps the heading of the run just shown, so that printing later names the wheels, period and
// restrictions that were calculated even if the controls have changed since.
void FinestraCicli::TieniTestata(const RichiestaCicli& r) {
    CorsaCicli c;
    ElencoStampaCicli& e = c.Testata;
    e.Titolo = Super() ? "Quintara - Frequenze cicliche Superenalotto " : "Quintara - Frequenze cicliche su " + ElencoRuote;
    e.Descrizione = descrizioneMostrata_;
    if (!Super()) e.Posizioni = common::ctx().TestoPosizioniDeterminate;
    const std::string restrizioni = common::DescrizioneRestrizioni(true);
    // Splits at the line ends, allowing da to equal the length: "A\r\nB" gives A and B, an empty
    // text gives one empty line, and a text ending in a line end gives an empty last one.
    for (std::size_t da = 0; da <= restrizioni.size();) {
        const auto a = restrizioni.find("\r\n", da);
        e.Restrizioni.push_back(restrizioni.substr(da, a == std::string::npos ? std::string::npos : a - da));
        if (a == std::string::npos) break;
        da = a + 2;
    }
    e.Sorte = static_cast<int>(r.Parametri.Tipo);
    e.Formazioni = r.TipoNumeri >= 1;
    c.NomeRapporto = Super() ? std::string("Quintara Frequenze cicliche Superenalotto ")
                             : "Quintara Frequenze cicliche su " + ElencoRuote;
    corsa_.Tieni(std::move(c));
}

// Rows and headings are those listed now, after filters and sorting, while the rest comes from the
// kept run. corsa_ must not be empty, which callers make sure of through NullaDaStampare.
ElencoStampaCicli FinestraCicli::ElencoStampa() const {
    ElencoStampaCicli e = corsa_->Testata;
    e.Intestazioni = intestazioni_;
    e.Righe = RigheMostrate();
    return e;
}

bool FinestraCicli::NullaDaStampare() const { return ListView.Count() == 0 || corsa_.Vuoto(); }

void FinestraCicli::cmdPrintToFile_Click() {
    // The name of the report is read from corsa_ only when there is something to print, since
    // corsa_ may hold no run otherwise.
    const std::string file =
        common::ChiediFileRapporto(NullaDaStampare(), NullaDaStampare() ? std::string() : corsa_->NomeRapporto);
    if (file.empty()) return;
    common::ScriviRapporto(file, RigheRapportoCicli(ElencoStampa()));
}

void FinestraCicli::cmdStampa_Click() {
    if (common::RifiutaStampaVuota(NullaDaStampare())) return;
    const auto e = ElencoStampa();
    const bool orizzontale = StampaOrizzontale(e);
    // Width in characters and rows per page go with the orientation: 140 by 40 across, 100 by 60
    // upright. The columns are placed by counting characters, which is why the font set below is a
    // fixed-width one.
    const int larghezza = orizzontale ? 140 : 100, perPagina = orizzontale ? 40 : 60;
    const int h = static_cast<int>(e.Intestazioni.size());
    const int p2 = ColonnaRitardo(e.Sorte, e.Formazioni);
    // What is left after the delay column and 14 more characters is split into cells of eight.
    // With p2 at 20, an upright page has (100 - 34) / 8 = 8 whole cells.
    const int prima = PrimaColonnaUlteriore(h, (larghezza - (p2 + 14)) / 8);
    common::StampaConDialogo([&](ui::Printer& p, int copie) {
        p.Font.Name = "Courier New";
        p.Font.Size = 10;
        p.SetOrientation(orizzontale ? 2 : 1);
        auto centrato = [&](const std::string& t) {
            p.Tab(common::ColonnaCentrataSuCento(t));
            p.Print(t);
        };
        // Field by field at its column: a field that finds the line already past its
        // column goes on the next line, so a long row text never hides the delay.
        auto campi = [&](const std::vector<std::string>& c) {
            for (const auto& [colonna, campo] : CampiACColonna(c, p2, prima)) {
                p.Tab(colonna);
                p.PrintInline(campo);
            }
            p.Print();
        };
        auto testata = [&](int pagina) {
            p.Font.Bold = true;
            p.Print();
            centrato(e.Titolo);
            centrato(e.Descrizione);
            if (!e.Posizioni.empty()) centrato(e.Posizioni);
            p.Print();
            p.Font.Bold = false;
            for (const auto& r : e.Restrizioni) p.Print(r);
            common::StampaNumeroPagina(p, pagina);
            p.Print();
            auto intestazione = CampiIntestazione(e.Intestazioni);
            intestazione[0] = "  " + intestazione[0];
            campi(intestazione);
            p.Print();
        };
        for (int copia = 0; copia < copie; ++copia) {
            // Each copy starts a sheet of its own, so that its pages are numbered from 1; the
            // rows a page are counted again under the heading wherever a page begins.
            if (copia > 0) p.NewPage();
            // The first page of each copy is headed by hand; pagine gets the same function for the
            // pages that follow.
            testata(1);
            common::RigheContate pagine(p, perPagina, testata);
            for (std::size_t i = 0; i < e.Righe.size(); ++i) {
                // A row whose fields do not fit takes several lines, so the lines are counted
                // before it is printed and not taken as one. After the row, pagine is told whether
                // another follows.
                pagine.PrimaDiRiga(LineeCampi(CampiACColonna(e.Righe[i], p2, prima)));
                campi(e.Righe[i]);
                pagine.DopoRiga(i + 1 < e.Righe.size());
            }
        }
        // The document is closed once, after the last copy, so all copies go out as one print job.
        p.EndDoc();
    });
}

// Reads, calculates and shows, stopping at the first stage that fails. The rows of the last run
// stay listed until MostraRisultati rebuilds the columns, so a refused or failed run does not
// empty the list.
void FinestraCicli::cmdCalcola_Click() {
    if (common::Esecuzione::InCorso()) return;
    if (common::Esecuzione::InCorso(*this)) return;
    common::CMouse mouse;
    mouse.SetPointer(11);
    common::ctx().FormCorrente = this;
    std::optional<RichiestaCicli> richiesta = LeggiParametri();
    if (!richiesta) return;
    if (!Calcola(*richiesta)) return;
    MostraRisultati(*richiesta);
}

// Does more than read: it moves the pickers to the dates of the draws found and sets the members
// that the calculation and the heading use. The end must be known before ControllaPeriodoECicli,
// which reckons the start from it. No value means a choice was refused and nothing is calculated.
std::optional<FinestraCicli::RichiestaCicli> FinestraCicli::LeggiParametri() {
    const auto& c = common::ctx();
    const auto inizio = Cerca(DataPicker(DTPickerDa), false);
    if (inizio.ErroreData) return std::nullopt;
    EstrazioneInizio = inizio.EstrazioneTrovata;
    DTPickerDa.SetValue(inizio.DataEstrazioneTrovata);
    const auto fine = Cerca(DataPicker(DTPickerA), true);
    if (fine.ErroreData) return std::nullopt;
    EstrazioneFine = fine.EstrazioneTrovata;
    DTPickerA.SetValue(fine.DataEstrazioneTrovata);
    // Compared only for the search between two dates; with the other options the start taken from
    // the picker is replaced further on.
    if (optPeriodo[2].Value() && EstrazioneFine < EstrazioneInizio) {
        ui::MsgBox("Datafine minore della data inizio!", ui::vbExclamation);
        ui::Fuoco(DTPickerA);
        return std::nullopt;
    }
    if (!Super()) {
        QuanteRuote = common::ContaRuoteSelezionate(*this);
        if (QuanteRuote == 0) return std::nullopt;
        RuoteScelte = common::RuoteSelezionate(*this);
        QuantePosizioni = common::ContaPosizioniDeterminate(*this);
        if (QuantePosizioni == 0) return std::nullopt;
        PosizioniScelte = common::SelezionaPosizioniDeterminate(*this);
    }
    std::int32_t pilota = 0;
    // The box must be enabled as well as checked; otherwise the pilot stays 0, which stands for
    // none.
    if (chkPilota.Enabled() && Spuntata(chkPilota)) {
        pilota = vb::ValArrotondato(txtPilota.Text(), 1e9);
        if (pilota < 1 || pilota > 90) {
            ui::MsgBox("Inserire correttamente la spia pilota!", ui::vbExclamation, "Errore");
            ui::Fuoco(txtPilota);
            return std::nullopt;
        }
    }
    DescrizionePeriodo = ControllaPeriodoECicli();
    if (DescrizionePeriodo.empty()) return std::nullopt;
    descrizioneMostrata_ = DescrizionePeriodo;
    lblDescrizioneJob.SetCaption(descrizioneSchermo_.empty() ? DescrizionePeriodo : descrizioneSchermo_);
    ElencoRuote.clear();
    for (std::size_t w = 1; w <= 11 && !Super(); ++w) {
        if (!RuoteScelte[w]) continue;
        ElencoRuote += c.NomiRuote[w] + " ";
        if (c.PrimaEstrazioneRuota[w] > EstrazioneInizio) {
            ui::MsgBox("Attenzione!\r\n\r\nUna o più delle ruote selezionate non ha effettuato estrazioni nel periodo indicato!\r\n"
                       "Le informazioni sulla media e sulle uscite teoriche non potranno essere corrette.",
                       ui::vbExclamation);
            break;
        }
    }
    // New rows replace a cover view, so the button goes back to offering the cover.
    MostraCopertura(false);

    RichiestaCicli r;
    ParametriCicli& p = r.Parametri;
    p.Periodo = common::PeriodoEstrazioni(Super(), EstrazioneInizio, EstrazioneFine);
    p.Tipo = static_cast<Sorte>(std::max(0, cboSorteRicerca.ListIndex()));
    p.Ruote = RuoteScelte;
    p.Posizioni = PosizioniScelte;
    p.Divisione = optSuddivisione[1].Value() ? Suddivisione::Mesi : Suddivisione::Cicli;
    p.EstrazioniPerCiclo = EstrazioniPerCiclo;
    p.Pilota = pilota;
    p.Mesi = MesiScelti;
    p.Raggruppa = Spuntata(chkRaggruppa);
    p.OnniPresenti = Spuntata(chkOnniPresenti);
    // No item chosen reads as the list's default, "100": an empty choice would list nothing.
    QuantiRisultati = cboQuantiRisultati.ListIndex() < 0 ? 100 : vb::ValArrotondato(cboQuantiRisultati.Text(), 1e9);
    p.QuantiRisultati = QuantiRisultati;
    p.Filtro = common::FiltroCorrente();
    // Each option sets both the order used by the calculation and the list column that shows it: 1
    // is the delay, 2 the total, 4 the cycles with an outing and 0 the row's own text.
    if (optOrdinamento[0].Value()) p.Ordine = Criterio::Ritardo, r.ColonnaOrdine = 1;
    if (optOrdinamento[1].Value()) p.Ordine = Criterio::Frequenza, r.ColonnaOrdine = 2;
    // The month counts from 1 for the calculation, while the column counts from 6, after the fixed
    // ones. March has index 2, so it is month 3 and column 8.
    if (optOrdinamento[2].Value())
        p.Ordine = Criterio::FrequenzaMese, p.Mese = cboMese.ListIndex() + 1, r.ColonnaOrdine = cboMese.ListIndex() + 6;
    if (optOrdinamento[3].Value()) p.Ordine = Criterio::Numerico, r.ColonnaOrdine = 0, r.VersoOrdine = 0;
    if (optOrdinamento[4].Value()) p.Ordine = Criterio::Presenze, r.ColonnaOrdine = 4;

    r.TipoNumeri = cboTipoNumeri.ListIndex();
    r.NomeTipoNumeri = cboTipoNumeri.Text();
    r.SpiaPilota = Spuntata(chkPilota);
    r.Formazioni = p.Tipo == Sorte::Estratti && r.TipoNumeri >= 1;
    if (r.Formazioni) {
        // Copied, so that another choice in the list cannot change the formations of this request.
        r.Elementi = formazioniScelte_;
        // Only a personal formation can mix sizes; the theoretical outings need one size.
        for (const FormazioneCiclica& f : r.Elementi)
            if (f.Numeri.size() != r.Elementi.front().Numeri.size()) {
                r.Omogenee = false;
                ui::MsgBox("Attenzione! Le formazioni selezionate non sono omogenee!", ui::vbInformation);
                break;
            }
    }
    return r;
}

bool FinestraCicli::Calcola(const RichiestaCicli& r) {
    const auto& c = common::ctx();
    // A copy, because Stop and Avanzamento below refer to the execution object, which exists only
    // during the run. The request goes on to MostraRisultati without them.
    ParametriCicli p = r.Parametri;
    common::OpzioniEsecuzione o;
    o.TrattieniInput = true;
    o.Esc = true;
    o.Barra = &ProgressBar1;
    o.Abilita = [this](bool abilita) {
        AbilitaInput(abilita);
    };
    ProgressBar1.SetCaptionEsc();
    // The steps reported run to 100 for the kinds per ambo and to 90 for the others.
    ProgressBar1.SetMax(PerAmbo(p.Tipo) ? 100 : 90);
    ProgressBar1.SetValue(0);
    auto esito = common::Esegui(*this, o, [&](common::Esecuzione& e) {
        p.Stop = [&e] { return e.Stop(); };
        p.Avanzamento = [&e](int valore) { e.Progresso(valore); };
        if (Super())
            return r.Formazioni ? CalcolaFormazioniCicliche(c.SuperEnalotto.Tutti(), p, r.Elementi, SpazioConteggi)
                                : CalcolaFrequenzeCicliche(c.SuperEnalotto.Tutti(), p, SpazioConteggi);
        return r.Formazioni ? CalcolaFormazioniCicliche(c.Estrazioni.Tutti(), p, r.Elementi, SpazioConteggi)
                            : CalcolaFrequenzeCicliche(c.Estrazioni.Tutti(), p, SpazioConteggi);
    });
    ProgressBar1.SetCaption("");
    // Risultato is replaced only after this test and the one for errors, so it keeps describing
    // the rows still listed when a run gives nothing to show.
    if (!esito.Mostrabile()) return false;
    auto& risultato = esito.Righe;
    if (!risultato.Errore.empty()) {
        ui::MsgBox(risultato.Errore, ui::vbExclamation);
        ProgressBar1.SetValue(0);
        return false;
    }
    Risultato = std::move(risultato);
    // The count from the result takes the place of the one worked out beforehand, which did not
    // allow for a pilot or for ungrouped months.
    NumeroCicli = Risultato.NumeroCicli;
    return true;
}

// The order counts: the columns come before the rows, the rows before the sort, and the heading is
// kept last, once the run is on screen. Risultato and NumeroCicli must come from the Calcola call
// made for this same request.
void FinestraCicli::MostraRisultati(const RichiestaCicli& r) {
    const Sorte sorte = r.Parametri.Tipo;
    const std::int32_t pilota = r.Parametri.Pilota;
    ImpostaColonne(r);
    lstInfo.Clear();
    const bool mesi = r.Parametri.Divisione == Suddivisione::Mesi;
    const std::string v = vb::Quanti(Risultato.EstrazioniValide, "estrazione", "estrazioni"),
                      cicli = vb::Quanti(NumeroCicli, "ciclo", "cicli"), cc = vb::Ordinale(NumeroCicli);
    if (mesi)
        lstInfo.AddItem(v);
    else if (EstrazioniCicloInCorso > 0)
        lstInfo.AddItem(v + " - " + cicli + "  (" + cc + " in corso da " +
                        vb::Quanti(EstrazioniCicloInCorso, "estrazione", "estrazioni") + ")");
    else if (r.SpiaPilota)
        lstInfo.AddItem(v + " - " + cicli + " dopo la sortita della spia pilota");
    else
        lstInfo.AddItem(v + " - " + cicli);

    // Worked out again from the wheels and positions the run used, since the earlier value came
    // from the controls as they stood at the last click.
    DivisoreTeorico = Super() ? cicliche::DivisoreTeoricoSuperEnalotto(sorte)
                              : cicliche::DivisoreTeorico(sorte, QuantePosizioni, QuanteRuote);
    // Months differ in their number of draws, so the mean per cycle is left out for them and only
    // the total is given. With 180 valid draws and a divisor of 18 the total is 10.
    auto teoriche = [&](double perCiclo, double totali) {
        if (!mesi) lstInfo.AddItem("Media teorica per ciclo : " + vb::Format(perCiclo, "#0.0", true));
        lstInfo.AddItem("Sortite teoriche totali : " + vb::Format(totali, "#0.0", true));
    };
    // The quotient is taken in double precision: in single precision 140 / 400 falls just
    // under 0.35 and shows as 0,3.
    if (!r.Formazioni && pilota == 0 && DivisoreTeorico > 0)
        teoriche(static_cast<double>(EstrazioniPerCiclo) / static_cast<double>(DivisoreTeorico),
                 static_cast<double>(Risultato.EstrazioniValide) / static_cast<double>(DivisoreTeorico));
    // One expected figure can stand for the whole list only if the formations have the same size,
    // which is also why the size of the last one will do. An interrupted run gets no figure.
    if (r.Formazioni && r.Omogenee && !Risultato.Interrotto && !r.Elementi.empty()) {
        const double s = static_cast<double>(r.Elementi.back().Numeri.size());
        // Draws in which one number is expected once: 18 on a Lotto wheel, 15 of the six of 90.
        const double fattore = Super() ? 15.0 : 18.0;
        // Draws over the factor, times wheels, share of the five positions and numbers in the
        // formation. With 18 draws per cycle, 2 wheels, five positions and 3 numbers this is 1 x 2
        // x 1 x 3 = 6.
        teoriche(EstrazioniPerCiclo / fattore * QuanteRuote * (QuantePosizioni / 5.0) * s,
                 Risultato.EstrazioniValide / fattore * QuanteRuote * (QuantePosizioni / 5.0) * s);
    }

    MostraRighe(Risultato.Righe, r);
    if (sorte == Sorte::Estratti && !r.Formazioni) {
        for (const auto& riga : Risultato.RigheAssenza) lstInfo.AddItem(riga);
        for (const auto& riga : Risultato.RigheMassimo) lstInfo.AddItem("Max" + riga);
    }
    // Sorted after the rows are in, by the column and direction of the request. RigheMostrate
    // follows the order of the list, so this is also the order that the filters and the printout
    // start from.
    ListView.SetSortKey(r.ColonnaOrdine);
    ListView.SetSortOrder(r.VersoOrdine);
    ListView.SetSorted(true);
    ProgressBar1.SetValue(ProgressBar1.Max());
    TieniTestata(r);
    if (Risultato.Interrotto) {
        // A list cut short by Esc must not pass for a complete one.
        lstInfo.AddItem("Elaborazione interrotta: elenco incompleto");
        ProgressBar1.SetCaption("ELABORAZIONE INTERROTTA");
    }
}

} // namespace forecast

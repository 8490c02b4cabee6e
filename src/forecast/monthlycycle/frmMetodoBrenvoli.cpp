/*
 * Connects the search window to the monthly-cycle engine: the controls fill a parameter record,
 * the engine judges the algorithms, and the outcome becomes list rows, a draw-by-draw check and
 * exports. A run in cmdCalcola_Click leaves its result, its type and its wheels in members, and
 * later clicks read those members rather than the controls, so a listed row keeps its meaning
 * after a setting is touched. Clicking a row stores its key and variable, from which the forecast
 * numbers and the verification are worked out. Most changes of a setting clear the results, so the
 * list does not outlive the choices that made it. The calendar of monthly indexes has to match the
 * archive before dates are resolved, hence the refresh at the head of the handlers that use it.
 */
#include "forecast/monthlycycle/frmMetodoBrenvoli.h"

#include "common/ArchivioLotto.h"
#include "common/CMouse.h"
#include "common/CercaEstrazione.h"
#include "common/Context.h"
#include "common/Esecuzione.h"
#include "common/RapportoTesto.h"
#include "common/RighePagina.h"
#include "common/StampaProtetta.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <tuple>

namespace forecast::brenvoli {

namespace {

constexpr const char* Sezione = "MetodoBrenvoli";
constexpr const char* Titolo = "Quintara - Metodo Kerrow Brenvoli";
// Colours are written blue, green, red from the high byte down, so 0xFF is pure red and 0xFF0000
// pure blue.
constexpr ui::Color Rosso = 0xFF, Blu = 0xFF0000, Verde = 0xC000, VerdeScuro = 0x4000;

// Reads the number a text starts with, so "9 (u)" gives 9. A value outside the 16-bit range gives
// 0 before any conversion is tried: "40000" becomes 0, the same as an empty box.
int Valore(const std::string& t) {
    const double v = vb::Val(t);
    return v > 32767 || v < -32768 ? 0 : vb::CInt(v);
}

std::string Data(const ui::DatePicker& p) { return vb::FormatData(p.Value()); }

std::int64_t AdessoMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(ui::app().platform().Now().time_since_epoch()).count();
}

// A view on the live table, not a copy: it must not be held while draws may be added. A negative
// count is raised to 0 before the cast, since as an unsigned size it would be huge and the whole
// table would be taken.
std::span<const common::RecordEstrazione> Archivio() {
    const auto& tutti = common::ctx().Estrazioni.Tutti();
    return {tutti.data(), std::min<std::size_t>(tutti.size(), static_cast<std::size_t>(std::max(common::ctx().NumeroEstrazioni, 0)))};
}

// The fixed-column line of the report and the printout: 80 blanks with each value written
// from its column on, never past column 80.
std::string Colonne(const std::vector<std::pair<int, std::string>>& valori) {
    std::string riga(80, ' ');
    for (const auto& [colonna, testo] : valori)
        for (std::size_t i = 0; i < testo.size(); ++i) {
            // Columns count from 1 and positions are bytes: {44, "Freq."} fills indexes 43 to 47.
            // A later value overwrites an earlier one where they meet.
            const std::size_t p = static_cast<std::size_t>(colonna - 1) + i;
            if (p < riga.size()) riga[p] = testo[i];
        }
    return riga;
}

} // namespace

// Builds the cells to the right of the algorithm's name, in the order of the columns laid out by
// ImpostaColonne: 3 for type 1, 8 for the triples, 10 for the pairs. The last one is the forecast.
// A change here needs the same change in the columns, in RigheFisse and in the CSV headings.
std::vector<std::string> CelleAlgoritmo(TipoAlgoritmi tipo, const RigaAlgoritmo& r) {
    // The "no result" row gets blanks in place of counts, so readers of the cells must accept
    // fewer than the usual number.
    if (r.Vuota) return {" ", " "};
    // Padding on the left keeps numbers in order when compared as text: " 9" comes before "10",
    // where "9" would come after it.
    auto q2 = [](int n) { return vb::FormatText(std::to_string(n), "@@"); };
    auto q4 = [](int n) { return vb::FormatText(std::to_string(n), "@@@@"); };
    std::vector<std::string> c;
    if (tipo == TipoAlgoritmi::Tipo1) return {q4(r.Frequenza), q4(r.Quantita), r.Previsione};
    if (tipo == TipoAlgoritmi::Coppie) c = {q2(r.QuantiAlgoritmo), q2(r.Variabile), q2(r.QuantiVariabile)};
    else c = {r.Coppia ? std::string(" -") : q2(r.Variabile)};
    c.push_back(q4(r.Totale));
    for (int h : r.Esiti) c.push_back(q4(h));
    c.push_back(r.Previsione);
    return c;
}

// Sets the fixed contents and limits first and assigns the handlers afterwards, so the starting
// values set here run none of them. The saved settings come later, in Form_Load.
frmMetodoBrenvoli::frmMetodoBrenvoli() : ui::Form(FormName) {
    SetCaption("Metodo Kerrow");
    SetClientSize(13200, 8900);
    for (auto* c : {&cboSorte, &cboMese, &cboIndice, &cboTipoAlgoritmi, &cboSorteMinima, &cboIndiceRisultati}) c->Style = 2;
    for (const char* s : {"Ambata", "Ambo", "Terno"}) cboSorte.AddItem(s);
    for (const char* s : {"Algoritmi tipo 1", "Algoritmi tipo 2 (terzine)", "Algoritmi tipo 2 (coppie)"}) cboTipoAlgoritmi.AddItem(s);
    for (const char* s : {"Tutte", "Ambate", "Ambi", "Terni", "Quaterne", "Cinquine"}) cboSorteMinima.AddItem(s);
    for (int m = 1; m <= 12; ++m) cboMese.AddItem(vb::NomeMese(m));
    // In this box the list position is the monthly index itself, with 0 for "ultima". The results
    // box differs: 0 is "tutti", 1 to 22 are the indexes and "ultima" comes last, at 23. Both
    // positions are passed on as plain numbers, so the order of the items matters.
    cboIndice.AddItem("ultima");
    cboIndiceRisultati.AddItem("tutti");
    for (int k = 1; k <= 22; ++k) {
        cboIndice.AddItem(std::to_string(k));
        cboIndiceRisultati.AddItem(std::to_string(k));
    }
    cboIndiceRisultati.AddItem("ultima");
    // The search starts by month, so the monthly index stays disabled until optSelezione_Click
    // switches to it.
    cboIndice.SetEnabled(false);
    updownColpi.SetMin(1);
    updownColpi.SetMax(13);
    updownColpi.SetValue(10);
    UpDownCicli.SetMin(1);
    UpDownCicli.SetMax(24);
    UpDownCicli.SetValue(10);
    UpDownAddendi.SetMin(1);
    UpDownAddendi.SetMax(3);
    UpDownAddendi.SetValue(2);
    updownColpi.Buddy = &txtColpi;
    UpDownCicli.Buddy = &txtCicli;
    UpDownAddendi.Buddy = &txtAddendi;
    for (auto* u : {&updownColpi, &UpDownCicli}) u->SetToolTipText("Aumenta o diminuisce il margine superiore");
    for (auto* t : {&txtColpi, &txtCicli, &txtAddendi, &txtQuantiAlgoritmi, &txtIndice, &txtCicliCompleti,
                    &txtEstrazioneElaborata, &txtEstrazioni, &txtTempo, &txtQuantiRisultatiInLista,
                    &txtAlgoritmoControllato, &txtIndiceDataAlgo, &txtNumeriAlgo})
        t->Locked = true;
    txtVariabile.MaxLength = 2;
    optSelezione[0].SetValue(true);
    optVerifiche[0].SetValue(true);
    ui::Font arial = ListView.Font();
    arial.Name = "Arial";
    ListView.SetFont(arial);
    ListView1.SetToolTipText("Lista risultati");
    // Verifica fills these columns by position: date, monthly index of the origin draw, five
    // numbers, colpo. Adding or moving one means changing the cell numbers it colours.
    for (const auto& [t, w, a] : std::initializer_list<std::tuple<const char*, int, int>>{
             {"Data", 1150, 0}, {"I or.", 500, 0}, {"1°", 450, 2}, {"2°", 450, 2}, {"3°", 450, 2}, {"4°", 450, 2}, {"5°", 450, 2}, {"Cp", 450, 2}})
        ListView1.AddColumn(t, w, a);

    FormLoad = [this] { Form_Load(); };
    FormUnload = [this](int&) { Form_Unload(); };
    // The buttons write just the text; the work of a new value hangs on the text's own Change
    // handler below.
    updownColpi.Change = [this] { txtColpi.SetText(std::to_string(updownColpi.Value())); };
    UpDownCicli.Change = [this] { txtCicli.SetText(std::to_string(UpDownCicli.Value())); };
    UpDownAddendi.Change = [this] { txtAddendi.SetText(std::to_string(UpDownAddendi.Value())); };
    for (auto* t : {&txtCicli, &txtColpi})
        t->Change = [this] {
            CalcolaDataPartenza();
            AzzeraRisultati();
        };
    txtAddendi.Change = [this] {
        txtQuantiAlgoritmi.SetText(TestoContaAlgoritmi());
        AzzeraRisultati();
    };
    txtVariabile.Change = [this] { txtQuantiAlgoritmi.SetText(TestoContaAlgoritmi()); };
    txtVariabile.GotFocus = [this] {
        txtVariabile.SelStart = 0;
        txtVariabile.SelLength = 3;
    };
    txtVariabile.KeyPress = [](int& k) { k = common::FiltraTastoNumerico(k); };
    // Box 0 stands for all the wheels and 11 for Nazionale, so this loop starts at 0, while the
    // game wheel boxes start at 1.
    for (int i = 0; i <= 11; ++i) chkRuota[i].Click = [this, i] { chkRuota_Click(i); };
    for (int i = 1; i <= 11; ++i) chkRuotaG[i].Click = [this, i] { chkRuotaG_Click(i); };
    cboTipoAlgoritmi.Click = [this] { cboTipoAlgoritmi_Click(); };
    cboSorte.Click = [this] { cboSorte_Click(); };
    cboSorteMinima.Click = [this] { cboSorteMinima_Click(); };
    for (auto* c : {&cboMese, &cboIndice})
        c->Click = [this] {
            CalcolaDataPartenza();
            AzzeraRisultati();
        };
    for (int i = 0; i <= 1; ++i) {
        optSelezione[i].Click = [this, i] { optSelezione_Click(i); };
        // Where the verification starts is no input of the automatic start date, so this choice
        // clears the results without moving the date.
        optVerifiche[i].Click = [this] { AzzeraRisultati(); };
    }
    chkCalcoloDataAutomatico.Click = [this] {
        if (ui::Spuntata(chkCalcoloDataAutomatico)) CalcolaDataPartenza();
    };
    cmdDataPrec.Click = [this] { Passo(false, -1); };
    cmdDataSucc.Click = [this] { Passo(false, 1); };
    cmdDataPrecAlgo.Click = [this] { Passo(true, -1); };
    cmdDataSuccAlgo.Click = [this] { Passo(true, 1); };
    cmdUltima.Click = [this] { cmdUltima_Click(); };
    cmdConferma.Click = [this] { CalcolaNumeriAlgo(); };
    DTPickerA.LostFocus = [this] {
        if (ui::Spuntata(chkCalcoloDataAutomatico)) DTPickerVerifiche.SetValue(DTPickerA.Value());
    };
    data_.Collega(DTPickerA, [this] { DataInizioScritta(); });
    DTPickerDataAlgo.Click = [this] { CalcolaNumeriAlgo(); };
    DTPickerDataAlgo.LostFocus = [this] { CalcolaNumeriAlgo(); };
    cmdCalcola.Click = [this] { cmdCalcola_Click(); };
    cmdExcel.Click = [this] { cmdExcel_Click(); };
    cmdPrintToFile.Click = [this] { cmdPrintToFile_Click(); };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    cmdHelp.Click = [] { common::ctx().Guida.HelpContext(6005); };
    ListView.ItemClick = [this](int i) { ListView_ItemClick(i); };
    ListView.ColumnClick = [this](int c) { ListView_ColumnClick(c); };
    ListView1.ColumnClick = [this](int c) {
        ListView1.SetSorted(true);
        // Columns are numbered from 1 in the event and from 0 in the sort key. A second click on
        // the same column turns the order round.
        if (c - 1 == ListView1.SortKey()) ListView1.SetSortOrder(1 - ListView1.SortOrder());
        else ListView1.SetSortKey(c - 1);
    };
}

// The cycle choices the search and the cycle check both read.
template <class P>
void frmMetodoBrenvoli::LeggiSelezione(P& p) const {
    // A template because ParametriCicliMensili and ParametriVerifica are separate types with the
    // same field names; filling both here keeps the check on the same cycle rules as the search.
    p.PerMese = optSelezione[0].Value();
    p.Mese = cboMese.ListIndex() + 1;
    // With nothing selected the position is -1, which is raised to 0 and so reads as "ultima".
    p.Indice = std::max(cboIndice.ListIndex(), 0);
    p.DalMeseSuccessivo = optVerifiche[0].Value();
    p.Colpi = Valore(txtColpi.Text());
    p.Cicli = Valore(txtCicli.Text());
}

// The type chosen in the controls now, with no selection read as type 1. The type of the rows in
// the list is TipoRisultato, and the two differ once the user changes the box after a search.
TipoAlgoritmi frmMetodoBrenvoli::Tipo() const {
    const int i = cboTipoAlgoritmi.ListIndex();
    return i == 1 ? TipoAlgoritmi::Terzine : i == 2 ? TipoAlgoritmi::Coppie : TipoAlgoritmi::Tipo1;
}

// Restores the saved settings, then derives month, index and dates from the archive. FormCaricato
// stays false until the boxes are filled, so handlers run meanwhile neither move the start date
// nor count the wheels.
void frmMetodoBrenvoli::Form_Load() {
    FormCaricato = false;
    auto& c = common::ctx();
    txtColpi.SetText(common::LeggiIni("", Sezione, "Colpi", "10"));
    // The saved text is held to the button's own range: a stored 20 sets it to 13.
    updownColpi.SetValue(std::clamp(common::InteroIni(txtColpi.Text(), 10), 1, 13));
    txtCicli.SetText(common::LeggiIni("", Sezione, "Cicli", "10"));
    UpDownCicli.SetValue(std::clamp(common::InteroIni(txtCicli.Text(), 10), 1, 24));
    txtAddendi.SetText(common::LeggiIni("", Sezione, "Addendi", "1"));
    UpDownAddendi.SetValue(std::clamp(common::InteroIni(txtAddendi.Text(), 1), 1, 3));
    chkCalcoloDataAutomatico.SetValue(common::LeggiInteroIni(Sezione, "CalcoloDataPartenza", 1) == 1 ? 1 : 0);
    c.FormCorrente = this;
    common::PosizionaForm(*this, c.PosizioneCentrata);
    common::ImpostaColoriForm(*this);
    // The period's last draw goes into the picker as the load's own date: the start draw's index
    // keeps its "1" until a date button or the automatic start date moves it, and the monthly
    // index chosen below is read from it.
    data_.DaCodice([] { common::CaricaRuoteConNazionale(); });
    // The game wheel: pushed into the boxes without saving it back.
    c.CaricamentoImpostazioni = true;
    const auto spunte = LeggiMascheraRuotaGioco(common::LeggiIni("", "Settings", "RuotaGioco", std::string(MascheraRuotaGiocoPredefinita)));
    for (int i = 1; i <= 11; ++i) chkRuotaG[i].SetValue(spunte[static_cast<std::size_t>(i)] ? 1 : 0);
    c.CaricamentoImpostazioni = false;
    // Built here directly, because CalcolaDataPartenza skips the refresh while the form is
    // loading.
    AggiornaCalendario();

    int y = 0, m = 0, d = 0;
    // The month box starts on the month of the start date now in the picker; positions count from
    // 0, hence m - 1.
    vb::SplitDate(DTPickerA.Value(), y, m, d);
    cboMese.SetListIndex(m - 1);
    cboIndice.SetListIndex(std::clamp(Valore(txtIndice.Text()), 0, 22));
    cboSorte.SetListIndex(0);
    cboTipoAlgoritmi.SetListIndex(0);
    cboIndiceRisultati.SetListIndex(0);
    cboSorteMinima.SetListIndex(0);
    // From here the handlers work in full. The call that follows does once what they skipped
    // during the load.
    FormCaricato = true;
    CalcolaDataPartenza();
    // The forecast origin: the first draw of the last draw's month.
    const std::int32_t n = c.NumeroEstrazioni;
    // An empty archive has no last draw, so the forecast origin keeps its own value.
    if (n >= 1) {
        vb::SplitDate(common::SerialeEstrazione(n), y, m, d);
        const auto r = common::CercaEstrazione(vb::FormatData(vb::DateSerial(y, m, 1)), false);
        const std::int32_t trovata = r.ErroreData ? n : r.EstrazioneTrovata;
        DTPickerDataAlgo.SetValue(common::SerialeEstrazione(trovata));
        txtIndiceDataAlgo.SetText(std::to_string(IndiceMensile(trovata)));
    }
    DTPickerVerifiche.SetValue(DTPickerA.Value());
}

// Month, index, sorte and type are not saved, as Form_Load sets them anew. The game wheel is
// missing here because chkRuotaG_Click writes it at the click.
void frmMetodoBrenvoli::Form_Unload() {
    common::SalvaPosizioneForm(*this, false);
    common::ScriviIni("", Sezione, "Colpi", txtColpi.Text());
    common::ScriviIni("", Sezione, "Cicli", txtCicli.Text());
    common::ScriviIni("", Sezione, "Addendi", txtAddendi.Text());
    common::ScriviIni("", Sezione, "CalcoloDataPartenza", ui::Spuntata(chkCalcoloDataAutomatico) ? "1" : "0");
}

// Drops all that belongs to the last search's rows: both lists, the checked algorithm, the
// progress texts and the count tables. The two lists of rows inside Risultato go too, so a later
// CaricaListaTipo2 cannot bring old rows back. TipoRisultato, RuoteCalcolo and the stored heading
// stay.
void frmMetodoBrenvoli::AzzeraRisultati() {
    ListView.Clear();
    Righe.Svuota();
    ListView1.Clear();
    // An empty key means that no algorithm is under check, and CalcolaNumeriAlgo then stops after
    // updating the date and index.
    Controlla("", "", 0);
    for (auto* t : {&txtNumeriAlgo, &txtTempo, &txtCicliCompleti, &txtEstrazioni, &txtEstrazioneElaborata, &txtQuantiRisultatiInLista})
        t->SetText("");
    Risultato.Esiti.clear();
    Risultato.Totali.clear();
    Risultato.Righe1.clear();
    Risultato.Righe2.clear();
}

// Lays out the list for the type chosen in the controls and empties it, since rows of another type
// would not fit the new columns.
void frmMetodoBrenvoli::ImpostaColonne() {
    ListView.ClearColumns();
    ListView.Clear();
    Righe.Svuota();
    using C = std::tuple<const char*, int, int>;
    std::vector<C> colonne;
    // The sort key counts columns from 0 and picks the main count: 1 is "Freq." for type 1, 2 is
    // "Totale" for the triples and 4 is "Totale" for the pairs, which have two more columns before
    // it.
    int chiave = 1;
    switch (Tipo()) {
    case TipoAlgoritmi::Tipo1:
        colonne = {C{"Algoritmo", 4800, 0}, C{"Freq.", 900, 2}, C{"Quan.", 900, 2}, C{"N.ri", 1350, 2}};
        break;
    case TipoAlgoritmi::Terzine:
        // The last column is one unit wide: the forecast is held there without taking room. It
        // must stay, because RigheCsv writes as many fields as the list has columns.
        colonne = {C{"Algoritmo", 1300, 0}, C{"Var +", 750, 2},    C{"Totale", 1000, 2},  C{"Ambate", 1000, 2}, C{"Ambi", 900, 2},
                   C{"Terni", 900, 2},      C{"Quaterne", 1000, 2}, C{"Cinquine", 1000, 2}, C{"N.", 1, 2}};
        chiave = 2;
        break;
    case TipoAlgoritmi::Coppie:
        colonne = {C{"Algoritmo", 1150, 0}, C{"Qtà A", 750, 2},  C{"Var +", 750, 2},    C{"Qtà V+", 850, 2},
                   C{"Totale", 1000, 2},    C{"Ambate", 1000, 2}, C{"Ambi", 900, 2},     C{"Terni", 900, 2},
                   C{"Quaterne", 1000, 2},  C{"Cinquine", 1000, 2}, C{"N.", 1, 2}};
        chiave = 4;
        break;
    }
    for (const auto& [t, w, a] : colonne) ListView.AddColumn(t, w, a);
    ListView.SetSortKey(chiave);
}

void frmMetodoBrenvoli::cboTipoAlgoritmi_Click() {
    AzzeraRisultati();
    // Sorte and addends matter to type 1 alone, and the minimum sorte to type 2 alone, so one
    // group of controls is enabled while the other is not.
    const bool tipo1 = Tipo() == TipoAlgoritmi::Tipo1;
    cboSorte.SetEnabled(tipo1);
    cboSorteMinima.SetEnabled(!tipo1);
    UpDownAddendi.SetEnabled(tipo1);
    txtAddendi.SetEnabled(tipo1);
    ImpostaColonne();
    txtQuantiAlgoritmi.SetText(TestoContaAlgoritmi());
}

void frmMetodoBrenvoli::cboSorte_Click() {
    const int i = cboSorte.ListIndex();
    if (i >= 0) {
        // The most addends each sorte allows: three for ambata, two for ambo, one for terno. The
        // limit is set before the value returns to 1, and the text is written as well, so it reads
        // 1 even if the button already stood there.
        UpDownAddendi.SetMax(i == 0 ? 3 : i == 1 ? 2 : 1);
        UpDownAddendi.SetValue(1);
        txtAddendi.SetText("1");
    }
    txtQuantiAlgoritmi.SetText(TestoContaAlgoritmi());
    AzzeraRisultati();
}

// Runs the check of the selected type-2 row again with the new minimum. The stored variable is 0
// when nothing is checked or the row is type 1, and then just the old check is cleared.
void frmMetodoBrenvoli::cboSorteMinima_Click() {
    txtQuantiRisultatiInLista.SetText("");
    ListView1.Clear();
    const int v = variabileControllata_;
    const int scelta = ListView.SelectedIndex();
    if (v > 0 && Tipo() != TipoAlgoritmi::Tipo1 && scelta > 0 && scelta <= ListView.Count())
        Verifica(Righe.DellaVoce(ListView, scelta).Chiave, v);
}

void frmMetodoBrenvoli::chkRuota_Click(int i) {
    common::ctx().FormCorrente = this;
    common::CambiaRuotaConNazionale(*this, i);
    AzzeraRisultati();
    txtQuantiAlgoritmi.SetText(TestoContaAlgoritmi());
}

// Makes the eleven boxes act as one choice: clicking 5 while 3 is ticked leaves 5 alone, and
// clicking the ticked box ticks it again.
void frmMetodoBrenvoli::chkRuotaG_Click(int i) {
    auto& c = common::ctx();
    c.FormCorrente = this;
    if (!c.CaricamentoImpostazioni && !salvaRuotaGioco_) {
        // Setting the boxes can raise Click again. Under this flag such nested calls neither save
        // nor change the chosen wheel, and the outer call does both once.
        salvaRuotaGioco_ = true;
        for (int k = 1; k <= 11; ++k) chkRuotaG[k].SetValue(k == i ? 1 : 0);
        common::ScriviIni("", "Settings", "RuotaGioco", MascheraRuotaGioco(i));
        salvaRuotaGioco_ = false;
    }
    if (!salvaRuotaGioco_) {
        std::array<bool, 12> spunte{};
        for (int k = 1; k <= 11; ++k) spunte[static_cast<std::size_t>(k)] = ui::Spuntata(chkRuotaG[k]);
        // During the load the wheel comes from the boxes as they stand, because i is merely the
        // box being filled and need not be the ticked one.
        RuotaGiocoScelta = c.CaricamentoImpostazioni ? RuotaGiocoDaMaschera(spunte) : i;
    }
    AzzeraRisultati();
}

// Option 0 selects by month and 1 by monthly index. With the index every cycle starts at the same
// one, so the filter of results by index goes back to "tutti" and is disabled.
void frmMetodoBrenvoli::optSelezione_Click(int i) {
    cboMese.SetEnabled(i == 0);
    cboIndice.SetEnabled(i == 1);
    if (i == 1) cboIndiceRisultati.SetListIndex(0);
    cboIndiceRisultati.SetEnabled(i == 0);
    CalcolaDataPartenza();
    AzzeraRisultati();
}

// The calendar's arrays are read with the draw number itself, counted from 1. A draw outside them
// gives 0, which is no monthly index.
std::int32_t frmMetodoBrenvoli::IndiceMensile(std::int32_t n) const {
    return n >= 1 && n <= Calendario.NumeroEstrazioni() ? Calendario.IndiceMensile[static_cast<std::size_t>(n)] : 0;
}

void frmMetodoBrenvoli::AggiornaCalendario() {
    // Draws stored while the window is open join the calendar before anything reads it.
    if (Calendario.NumeroEstrazioni() != static_cast<std::int32_t>(Archivio().size()))
        Calendario = CalendarioDaArchivio(Archivio(), common::LeggiIni("Quintara11", "Options", "Giorni estrazione", "NNYNYYY"));
}

// Answers a start date entered by the user: it shows the index of that day's draw and clears the
// results, but leaves the date as typed. cmdCalcola_Click later moves it to a real draw.
void frmMetodoBrenvoli::DataInizioScritta() {
    AggiornaCalendario();
    if (const auto n = common::EstrazioneDelGiorno(DTPickerA.Value())) MostraIndiceMensile(*n);
    else txtIndice.SetText(""); // a day outside the archive has no draw; the search says why
    AzzeraRisultati();
}

void frmMetodoBrenvoli::MostraIndiceMensile(std::int32_t n) {
    if (n < 1 || n > Calendario.NumeroEstrazioni()) return;
    const auto u = static_cast<std::size_t>(n);
    // The month's last draw is marked: a ninth draw that closes its month shows "9 (u)". Form_Load
    // reads the index back from this text through Valore, so the number must come first.
    txtIndice.SetText(std::to_string(Calendario.IndiceMensile[u]) + (Calendario.FineMese[u] ? " (u)" : ""));
}

void frmMetodoBrenvoli::MostraTempoTrascorso(std::int64_t inizioMs) {
    // A clock set back during the search would give a negative time, so it is held at 0. For 3725
    // seconds the parts are 1, 2 and 5, shown as "01:02:05".
    const std::int64_t s = std::max<std::int64_t>(0, (AdessoMs() - inizioMs) / 1000);
    const std::int64_t h = s / 3600, m = (s / 60) % 60, sec = s % 60;
    txtTempo.SetText(vb::Format(static_cast<double>(h), "00") + ":" + vb::Format(static_cast<double>(m), "00") + ":" +
                     vb::Format(static_cast<double>(sec), "00"));
}

// Moves one of the two dates by one draw, verso being -1 or 1. A new start date clears the
// results; a new forecast origin keeps them, as the search does not depend on it, and works out
// the checked algorithm's numbers again.
void frmMetodoBrenvoli::Passo(bool algo, int verso) {
    AggiornaCalendario();
    ui::DatePicker& p = algo ? DTPickerDataAlgo : DTPickerA;
    // The start date looks for the draw before a date without one; the forecast origin the one after.
    const auto r = common::CercaEstrazione(Data(p), !algo);
    if (r.ErroreData) return;
    const std::int32_t n = r.EstrazioneTrovata, N = common::ctx().NumeroEstrazioni;
    std::int32_t nuova = n + verso;
    // A step back that would land on draw 18 or before does nothing, so 19 is the earliest draw
    // these buttons reach.
    if (verso < 0 && nuova <= 18) return;
    if (verso > 0) {
        // At the last draw the start date stays put without clearing anything. The forecast origin
        // goes on with the step held to the last draw, which refreshes its index and numbers.
        if (!algo && n >= N) return;
        nuova = std::min(nuova, N);
    }
    data_.DaCodice([&] { p.SetValue(common::SerialeEstrazione(nuova)); });
    if (algo) {
        txtIndiceDataAlgo.SetText(std::to_string(IndiceMensile(nuova)));
        CalcolaNumeriAlgo();
        return;
    }
    MostraIndiceMensile(nuova);
    DTPickerVerifiche.SetValue(DTPickerA.Value());
    AzzeraRisultati();
}

void frmMetodoBrenvoli::cmdUltima_Click() {
    const std::int32_t N = common::ctx().NumeroEstrazioni;
    if (N < 1) return;
    data_.DaCodice([&] { DTPickerA.SetValue(common::SerialeEstrazione(N)); });
    MostraIndiceMensile(N);
    AzzeraRisultati();
    DTPickerVerifiche.SetValue(DTPickerA.Value());
}

std::string frmMetodoBrenvoli::TestoContaAlgoritmi() const {
    // While the form loads this must return before the wheel count, which would otherwise speak to
    // the user over half-filled boxes.
    if (!FormCaricato) return {};
    // The common count also tells the user when no wheel is ticked.
    const int n = common::ContaRuoteSelezionate(const_cast<frmMetodoBrenvoli&>(*this));
    return brenvoli::TestoContaAlgoritmi(
        ContaAlgoritmi(Tipo(), cboSorte.ListIndex() + 1, Valore(txtAddendi.Text()), n, Valore(txtVariabile.Text())));
}

// Looks for a start date early enough to hold the requested cycles and colpi. Nothing happens
// during the load, with the automatic date switched off, or on an empty archive.
void frmMetodoBrenvoli::CalcolaDataPartenza() {
    if (FormCaricato) AggiornaCalendario();
    if (!FormCaricato || !ui::Spuntata(chkCalcoloDataAutomatico) || Calendario.NumeroEstrazioni() < 1) return;
    const auto d = CercaDataPartenza(Calendario, optSelezione[0].Value(), cboMese.ListIndex() + 1, cboIndice.ListIndex(),
                                     Valore(txtCicli.Text()), Valore(txtColpi.Text()));
    // The warning does not end the work: the date still moves to the draw the search for it gave
    // back.
    if (!d.Trovata)
        ui::MsgBox("L'indice inserito non permette di ottenere il numero di cicli previsto!", ui::vbExclamation, "Errore");
    // Held to the last draw, since the number is next turned into a date and must exist in the
    // archive.
    const std::int32_t n = std::min(d.Estrazione, Calendario.NumeroEstrazioni());
    // The first draw of that month: the first day looks for the draw after it.
    int y = 0, m = 0, g = 0;
    // Just year and month are kept. A draw in the middle of a month leads back to the first of
    // that month, and from there forward to its first draw.
    vb::SplitDate(common::SerialeEstrazione(n), y, m, g);
    const auto r = common::CercaEstrazione(vb::FormatData(vb::DateSerial(y, m, 1)), false);
    if (r.ErroreData) return;
    const std::int32_t inizio = r.EstrazioneTrovata;
    data_.DaCodice([&] { DTPickerA.SetValue(common::SerialeEstrazione(inizio)); });
    MostraIndiceMensile(inizio);
    DTPickerVerifiche.SetValue(DTPickerA.Value());
    txtQuantiAlgoritmi.SetText(TestoContaAlgoritmi());
}

void frmMetodoBrenvoli::AbilitaInput(bool abilita) {
    for (ui::Control* c : std::initializer_list<ui::Control*>{&fraRuote, &fraColpi, &fraCicli, &fraSorte, &fraSelezione,
                                                              &fraVerifiche, &fraData, &fraRisultati, &cmdCalcola,
                                                              &cmdExcel, &cmdPrintToFile, &cmdStampa, &ListView})
        c->SetEnabled(abilita);
}

// Runs the search in a fixed order: refresh the calendar, clear the old results, collect and check
// the settings, lay out the list, search, show. Each refusal returns before the columns are
// rebuilt.
void frmMetodoBrenvoli::cmdCalcola_Click() {
    if (common::Esecuzione::InCorso()) return;
    if (common::Esecuzione::InCorso(*this) || common::Esecuzione::InCorso()) return;
    AggiornaCalendario();
    common::CMouse clessidra;
    clessidra.SetPointer(11);
    AzzeraRisultati();
    auto& c = common::ctx();
    c.FormCorrente = this;
    QuanteRuoteCalcolo = common::ContaRuoteSelezionate(*this);
    if (QuanteRuoteCalcolo == 0) return;
    // Kept as a member because forecasts and verifications of the listed rows must use the wheels
    // of this search.
    RuoteCalcolo = common::RuoteSelezionate(*this);
    const std::int64_t inizio = AdessoMs();
    ParametriCicliMensili p;
    p.Tipo = Tipo();
    p.RuoteCalcolo = RuoteCalcolo;
    p.RuotaGioco = RuotaGiocoScelta;
    p.PrimaNazionale = common::ctx().PrimaEstrazioneRuota[11];
    LeggiSelezione(p);
    // A variable that is no whole number ("1a", a sign alone) is no variable, not the one it
    // starts with nor "every variable".
    if (!common::ConteggiInteri({&txtVariabile}, "Variabile errata!", ui::vbExclamation, "Errore")) return;
    p.Variabile = Valore(txtVariabile.Text());
    p.Addendi = Valore(txtAddendi.Text());
    p.Sorte = cboSorte.ListIndex() + 1;
    // True when the setting was refused, after telling the user why and, for the variable, moving
    // the focus to its box.
    auto rifiutata = [&](const RifiutoRicerca& rifiuto) {
        if (rifiuto.Messaggio.empty()) return false;
        ui::MsgBox(rifiuto.Messaggio, ui::vbExclamation, "Errore");
        if (rifiuto.Variabile) ui::Fuoco(txtVariabile);
        return true;
    };
    // The wheel checks come before the date; the Nazionale limit, which needs the start draw,
    // comes before the variable's.
    if (rifiutata(RifiutoRuoteCicliMensili(p))) return;
    // A date the search refuses stops it; the earlier draw stands for a date without one.
    const auto r = common::CercaEstrazione(Data(DTPickerA), true);
    if (r.ErroreData) return;
    p.Inizio = r.EstrazioneTrovata;
    // The picker now shows the draw the search will really start from, which may be earlier than
    // the day typed. The heading and the exports read the date from here.
    data_.DaCodice([&] { DTPickerA.SetValue(common::SerialeEstrazione(p.Inizio)); });
    if (rifiutata(RifiutoCicliMensili(p))) return;
    ImpostaColonne();
    ListView.SetSorted(true);
    ListView.SetSortOrder(1);
    // The bar's range is never below 1, even with zero cycles in the text.
    ProgressBar1.SetMax(std::max(p.Cicli, 1));
    ProgressBar1.SetValue(0);
    ProgressBar1.SetCaptionEsc();
    txtEstrazioni.SetText("0");
    txtEstrazioneElaborata.SetText("");
    txtCicliCompleti.SetText("1 di " + std::to_string(p.Cicli));

    common::OpzioniEsecuzione o;
    o.Esc = true;
    o.Barra = &ProgressBar1;
    o.Abilita = [this](bool abilita) {
        AbilitaInput(abilita);
    };
    // The count shown last. Draws come far more often than cycles, so bar and clock are touched
    // when this changes and not at every draw.
    int ultimiCicli = 0;
    auto avanzamento = [&](common::Esecuzione& e, std::int32_t n, int cicli) {
        // Asked first, so a stop is noticed at every draw, even one that shows nothing. False ends
        // the search.
        if (e.Stop()) return false;
        if (n < 1 || n > Calendario.NumeroEstrazioni()) return true;
        // Every candidate draw shows its date and monthly index; the cycle count is the one
        // reached before this draw, and the search's own count completes it at the end.
        if (EstrazioneSelezionata(Calendario, p.PerMese, p.Mese, p.Indice, n)) {
            txtEstrazioneElaborata.SetText(common::DataEstrazione(n));
            txtEstrazioni.SetText(std::to_string(IndiceMensile(n)));
        }
        if (cicli != ultimiCicli) {
            ultimiCicli = cicli;
            // The count includes the cycle now running, so the bar shows one fewer: with cicli at
            // 3 it stands at 2 while the text reads "3 di 10".
            e.Progresso(std::max(cicli - 1, 0));
            if (cicli <= p.Cicli) txtCicliCompleti.SetText(std::to_string(cicli) + " di " + std::to_string(p.Cicli));
            MostraTempoTrascorso(inizio);
        }
        return true;
    };
    // The search yields: a copy keeps its draws still if another window stores new ones meanwhile.
    const std::vector<common::RecordEstrazione> copia(Archivio().begin(), Archivio().end());
    // Copied together with the draws: the search needs a calendar that covers the same draws, and
    // AggiornaCalendario may replace the member during the run.
    const CalendarioMensile calendario = Calendario;
    auto esito = common::Esegui(*this, o, [&](common::Esecuzione& e) {
        return CercaAlgoritmiMensili(copia, calendario, p,
                                     [&](std::int32_t n, int cicli) { return avanzamento(e, n, cicli); });
    });
    if (!esito.Mostrabile()) return;
    // Emptied until the new rows are listed. An interrupted search therefore leaves no stored
    // heading, and the outputs fall back on the controls.
    intestazione_.clear();
    Risultato = std::move(esito.Righe);
    // Must be set before MostraRisultati, as the cells, the keys and the forecasts of the rows are
    // all built by this type.
    TipoRisultato = p.Tipo;
    if (Risultato.Interrotta) {
        ProgressBar1.SetValue(ProgressBar1.Max());
        ProgressBar1.SetCaption("ELABORAZIONE INTERROTTA!");
        // Only a type-1 walk stopped at one of its draws clears the results; a type-2 walk, or
        // the ambo count that follows the walk, leaves the progress texts where they stood. The
        // list is empty either way.
        if (p.Tipo == TipoAlgoritmi::Tipo1 && !Risultato.InterrottaDopoIlCammino) AzzeraRisultati();
        return;
    }
    if (Risultato.CicliTrovati >= 1 && Risultato.CicliTrovati <= p.Cicli)
        txtCicliCompleti.SetText(std::to_string(Risultato.CicliTrovati) + " di " + std::to_string(p.Cicli));
    MostraRisultati();
    // The wheels, counts, sorte and date of this search head its outputs.
    intestazione_ = IntestazioneControlli();
    MostraTempoTrascorso(inizio);
    ProgressBar1.SetValue(ProgressBar1.Max());
    ProgressBar1.SetCaption(Risultato.CicliTrovati == p.Cicli ? "ELABORAZIONE COMPLETATA"
                                                               : "CICLI COMPLETATI DIVERSI DA QUELLI RICHIESTI");
}

// Turns the stored result into list rows. Type 1 is written here, in two passes because of the
// repeated forecasts; type 2 goes to CaricaListaTipo2.
void frmMetodoBrenvoli::MostraRisultati() {
    ProgressBar1.SetMax(std::max(Valore(txtCicli.Text()), 1));
    ProgressBar1.SetCaption("Verifica di ogni ciclo...");
    // A largest count of 0 means that nothing was won. The single row shown has an empty key, so a
    // click on it is ignored.
    if (Risultato.Massimo == 0) {
        RigaAlgoritmo vuota;
        vuota.Algoritmo = "Nessun risultato da visualizzare.";
        vuota.Vuota = true;
        AggiungiRiga(std::move(vuota));
        return;
    }
    if (TipoRisultato != TipoAlgoritmi::Tipo1) {
        CaricaListaTipo2();
        return;
    }
    const Famiglia f = Risultato.Tipologia;
    std::vector<RigaAlgoritmo> righe;
    for (const RigaTipo1& r : Risultato.Righe1) {
        RigaAlgoritmo riga;
        riga.Algoritmo = TestoAlgoritmo(f, r);
        riga.Chiave = ChiaveAlgoritmo(f, r);
        riga.Frequenza = r.Frequenza;
        riga.Quantita = r.Quantita;
        righe.push_back(std::move(riga));
    }
    // A terno's forecast is not written; the others carry how many rows give the same one.
    const int sorte = cboSorte.ListIndex();
    if (sorte != 2) {
        // All the forecasts are worked out before a row is written, because the number beside each
        // one needs the full tally.
        std::vector<std::string> previsioni;
        for (const auto& r : righe) previsioni.push_back(CalcolaPrevisione(r));
        std::map<std::pair<int, int>, int> volte;
        // The value by which two forecasts count as the same: the number alone for ambata, the two
        // numbers in rising order for ambo. A text starting with "45" and ending with "12" gives
        // 12 and 45, like its reverse.
        auto coppia = [&](const std::string& t) {
            if (sorte == 0) return std::pair<int, int>{Valore(t), 0};
            const int a = t.size() >= 2 ? Valore(t.substr(0, 2)) : 0,
                      b = t.size() >= 2 ? Valore(t.substr(t.size() - 2)) : 0;
            return std::pair<int, int>{std::min(a, b), std::max(a, b)};
        };
        for (const auto& t : previsioni) {
            const auto k = coppia(t);
            // An ambo forecast with the same number twice is no pair and is left out of the tally.
            if (sorte == 0 || k.first != k.second) ++volte[k];
        }
        for (std::size_t i = 0; i < righe.size(); ++i) {
            std::string t = previsioni[i];
            // A pair left out above is found here with 0, so it gets no suffix. When three rows
            // share a forecast, each of the three ends in " (3)".
            const int v = volte[coppia(t)];
            if (v > 1) t += " (" + std::to_string(v) + ")";
            righe[i].Previsione = t;
        }
    }
    for (auto& r : righe) AggiungiRiga(std::move(r));
}

// The one way into the list: it adds the visible item and its record together. Code that clears
// the list has to empty Righe too, or the records no longer match the items.
void frmMetodoBrenvoli::AggiungiRiga(RigaAlgoritmo r) {
    // The algorithm's own notation ("3' su VE + 12") stays in its files; the list shows "3°".
    const std::string testo = vb::OrdinaliConGrado(r.Algoritmo), chiave = r.Chiave;
    // Text, key and cells are taken before the record is moved away on the next line; r must not
    // be read after that.
    const auto celle = CelleAlgoritmo(TipoRisultato, r);
    Righe.Aggiungi(ListView, std::move(r), testo, celle).Tag = chiave;
}

// Fills the list from the stored type-2 rows. It also serves to close opened triples, since it
// starts again from Risultato and not from what is shown.
void frmMetodoBrenvoli::CaricaListaTipo2() {
    if (Risultato.Soglia == 0) return;
    ListView.Clear();
    Righe.Svuota();
    const bool terzine = TipoRisultato == TipoAlgoritmi::Terzine;
    // The bar follows the algorithm number, as the rows come in algorithm order.
    const int gruppi = terzine ? 165 : 55;
    ProgressBar1.SetMax(gruppi);
    for (const RigaTipo2& r : Risultato.Righe2) {
        ProgressBar1.SetValue(std::min(r.Algoritmo, gruppi));
        RigaAlgoritmo riga;
        riga.Algoritmo = terzine ? NomeTerzina(r.Algoritmo) : NomeCoppia(r.Algoritmo);
        // Three digits with leading zeros: algorithm 7 has the key "007". ListView_ItemClick cuts
        // and extends keys by these fixed widths.
        riga.Chiave = vb::Format(r.Algoritmo, "000");
        if (!terzine) {
            riga.QuantiAlgoritmo = Risultato.QuantiPerAlgoritmo[static_cast<std::size_t>(r.Algoritmo)];
            riga.QuantiVariabile = Risultato.QuantiPerVariabile[static_cast<std::size_t>(r.V)];
        }
        riga.Variabile = r.V;
        riga.Totale = r.Totale;
        riga.Esiti = r.Esiti;
        // Key and variable must already be in the row, because the forecast is computed from them.
        riga.Previsione = CalcolaPrevisione(riga);
        AggiungiRiga(std::move(riga));
    }
    ListaEspansa = false;
}

// The numbers a row gives at the forecast origin, with the wheels of the last search. It moves no
// control, so it can be called for each row of a list; a date without a usable draw gives an empty
// text.
std::string frmMetodoBrenvoli::CalcolaPrevisione(const RigaAlgoritmo& riga) const {
    const auto r = common::CercaEstrazione(Data(DTPickerDataAlgo), false);
    if (r.ErroreData) return {};
    const auto arc = Archivio();
    if (r.EstrazioneTrovata < 1 || static_cast<std::size_t>(r.EstrazioneTrovata) > arc.size()) return {};
    // A pair row's variable is in its key.
    const int v = TipoRisultato == TipoAlgoritmi::Tipo1 || riga.Coppia ? 0 : riga.Variabile;
    return TestoPrevisione(NumeriChiave(TipoRisultato, riga.Chiave, v,
                                        arc[static_cast<std::size_t>(r.EstrazioneTrovata - 1)], RuoteCalcolo));
}

// Moves the forecast origin to the draw found for its date, then shows the numbers of the
// algorithm under check. Without one, the date and its index are still brought up to date.
void frmMetodoBrenvoli::CalcolaNumeriAlgo() {
    AggiornaCalendario();
    const auto r = common::CercaEstrazione(Data(DTPickerDataAlgo), false);
    if (r.ErroreData) return;
    const std::int32_t d = r.EstrazioneTrovata;
    DTPickerDataAlgo.SetValue(common::SerialeEstrazione(d));
    txtIndiceDataAlgo.SetText(std::to_string(IndiceMensile(d)));
    const std::string chiave = chiaveControllata_;
    if (chiave.empty()) return;
    const auto arc = Archivio();
    const int v = variabileControllata_;
    // A key that names nothing leaves the box as it was; a group whose wheels hold no number
    // at that draw empties it.
    if (!ChiaveNomina(TipoRisultato, chiave)) return;
    const auto numeri = NumeriChiave(TipoRisultato, chiave, v, arc[static_cast<std::size_t>(d - 1)], RuoteCalcolo);
    txtNumeriAlgo.SetText(TestoNumeriAlgoritmo(TipoRisultato, numeri));
}

// Replays one algorithm over the cycles and lists the outcome by draw. Type and wheels come from
// the search; cycles, colpi and start follow the controls as they are now, so a row can be checked
// over another period without searching again.
void frmMetodoBrenvoli::Verifica(const std::string& chiave, int variabile) {
    AggiornaCalendario();
    ParametriVerifica p;
    p.Tipo = TipoRisultato;
    p.Chiave = chiave;
    p.Variabile = variabile;
    const auto r = common::CercaEstrazione(Data(DTPickerVerifiche), false);
    if (r.ErroreData) return;
    p.Inizio = r.EstrazioneTrovata;
    DTPickerVerifiche.SetValue(common::SerialeEstrazione(p.Inizio));
    LeggiSelezione(p);
    p.CicloLibero = ui::Spuntata(chkRicercaLibera);
    if (p.CicloLibero) {
        // A free cycle starts from the forecast origin in place of the selected months, so a date
        // without a draw there ends the check.
        const auto o = common::CercaEstrazione(Data(DTPickerDataAlgo), false);
        if (o.ErroreData) return;
        p.OrigineLibera = o.EstrazioneTrovata;
    }
    p.IndiceRisultati = std::max(cboIndiceRisultati.ListIndex(), 0);
    p.SorteMinima = std::max(cboSorteMinima.ListIndex(), 0);
    p.RuoteCalcolo = RuoteCalcolo;
    p.RuotaGioco = RuotaGiocoScelta;
    p.PrimaNazionale = common::ctx().PrimaEstrazioneRuota[11];
    if (p.Tipo == TipoAlgoritmi::Tipo1) {
        // A type-1 check clears the list before it runs and keeps the rows in the order they come.
        // For type 2 the old rows stay until the new ones are ready.
        ListView1.Clear();
        ListView1.SetSorted(false);
    }
    common::OpzioniEsecuzione o;
    o.Esc = true;
    o.TrattieniInput = true;
    // Only a type-1 verification stops.
    const auto esito = common::Esegui(*this, o, [&](common::Esecuzione& stop) {
        return VerificaCicli(Archivio(), Calendario, p,
                             [&](std::int32_t) { return p.Tipo != TipoAlgoritmi::Tipo1 || !stop.Stop(); });
    });
    if (!esito.Mostrabile()) return;
    const auto& e = esito.Righe;
    if (!e.Rifiuto.empty()) {
        ui::MsgBox(e.Rifiuto, ui::vbExclamation, "Errore");
        return;
    }
    if (e.Nulla) return;
    if (e.Interrotta) {
        ProgressBar1.SetValue(ProgressBar1.Max());
        ProgressBar1.SetCaption("ELABORAZIONE INTERROTTA!");
        // An interrupted check also clears the search's own list, not just the verification.
        AzzeraRisultati();
        return;
    }
    ListView1.Clear();
    for (const RigaVerifica& rv : e.Righe) {
        std::vector<std::string> sub{vb::FormatText(std::to_string(IndiceMensile(rv.Origine)), "@@")};
        for (int x : rv.Numeri) sub.push_back(vb::FormatText(std::to_string(x), "@@"));
        sub.push_back(vb::FormatText(std::to_string(rv.Colpo), "@@"));
        // A row without a draw, number 0, is listed with an empty date.
        auto& item = ListView1.Add(rv.Estrazione ? common::DataEstrazione(rv.Estrazione) : "", sub);
        item.SetForeColor(VerdeScuro);
        // Cell 0 is the date, 1 the origin's index, 2 to 6 the five numbers and 7 the colpo, so
        // hit number j is painted red at 2 + j.
        item.SetCellColor(1, Blu);
        for (int j = 0; j < 5; ++j)
            if (rv.Colpito[static_cast<std::size_t>(j)]) item.SetCellStyle(2 + j, Rosso);
        item.SetCellColor(7, Verde);
    }
    if (p.Tipo != TipoAlgoritmi::Tipo1) txtQuantiRisultatiInLista.SetText(std::to_string(e.QuantiRisultati(p.SorteMinima)));
}

// Checks the clicked algorithm. Types 1 and pairs just run the check; a triple also opens into its
// three pairs or closes again, its state being written in the key: "007" closed, "007." open, and
// "D112007" for pair 1 with variable 12 of algorithm 7.
void frmMetodoBrenvoli::ListView_ItemClick(int riga) {
    if (riga < 1 || riga > ListView.Count() || common::Esecuzione::InCorso(*this)) return;
    // A copy, because the list and its records may be emptied and rebuilt further down.
    const RigaAlgoritmo scelta = Righe.DellaVoce(ListView, riga);
    const std::string chiave = scelta.Chiave;
    if (chiave.empty()) return;
    if (TipoRisultato == TipoAlgoritmi::Tipo1) {
        // The key is stored first, as CalcolaNumeriAlgo reads it from the members.
        Controlla(scelta.Algoritmo, chiave, 0);
        CalcolaNumeriAlgo();
        Verifica(chiave, 0);
        return;
    }
    if (TipoRisultato == TipoAlgoritmi::Coppie) {
        const int v = scelta.Variabile;
        Controlla(scelta.Algoritmo + " + " + std::to_string(v), chiave, v);
        CalcolaNumeriAlgo();
        Verifica(chiave, v);
        return;
    }
    // Terzine: the list is rebuilt around the clicked row, which opens into its pairs or closes.
    std::vector<RigaAlgoritmo> righe = Righe.InOrdine(ListView);
    // Writes the rows back in the order of the vector. Sorting is switched off so the pairs stay
    // under their triple, and the selection returns to the same position, which still holds the
    // clicked row because rows come and go below it.
    auto riscrivi = [&] {
        ListView.SetSorted(false);
        ListView.Clear();
        Righe.Svuota();
        for (auto& r : righe) AggiungiRiga(std::move(r));
        ListView.SetSelectedIndex(riga);
    };
    // A reference into righe: it must not be used once the pairs are inserted, as the insertion
    // may move the whole vector.
    auto& cliccata = righe[static_cast<std::size_t>(riga - 1)];
    int v = 0;
    if (chiave.back() == '.') {
        v = cliccata.Variabile;
        cliccata.Chiave = chiave.substr(0, 3);
        const auto da = righe.begin() + riga;
        // Removes the three pairs under the triple, or fewer if the list ends sooner.
        righe.erase(da, da + std::min<std::ptrdiff_t>(3, righe.end() - da));
        riscrivi();
    } else if (chiave[0] != 'D') {
        v = cliccata.Variabile;
        const int a = Valore(chiave);
        // Blanks are added so the cuts below stay inside the text even when the name is short.
        const std::string nome = cliccata.Algoritmo + std::string(9, ' ');
        cliccata.Chiave = chiave + ".";
        std::vector<RigaAlgoritmo> coppie;
        for (int l = 1; l <= 3; ++l) {
            RigaAlgoritmo r;
            // The name holds three two-letter codes with one character between them: "AA BB CC"
            // gives "AA BB", "AA CC" and "BB CC".
            r.Algoritmo = "   " + (l == 1   ? nome.substr(0, 5)
                                   : l == 2 ? nome.substr(0, 2) + " " + nome.substr(6, 2)
                                            : nome.substr(3, 5));
            // The key carries all a pair row needs: the pair, the variable in two digits and the
            // triple in three. It is built from the key as it was before the dot was added.
            r.Chiave = "D" + std::to_string(l) + vb::Format(v, "00") + chiave;
            r.Coppia = true;
            for (int h = 1; h <= 5; ++h) {
                // Position in the count table, with l as the group: for algorithm 7, variable 12,
                // pair 1 and ambata it is ((6 * 90 + 11) * 4 + 1) * 5 + 0 = 11025.
                const std::size_t idx = ((static_cast<std::size_t>((a - 1) * 90 + v - 1) * 4 + static_cast<std::size_t>(l)) * 5) +
                                        static_cast<std::size_t>(h - 1);
                // Counts are read after testing algorithm, variable and table size; a table
                // emptied by AzzeraRisultati gives 0.
                const int n = v >= 1 && a >= 1 && idx < Risultato.Esiti.size() ? Risultato.Esiti[idx] : 0;
                r.Esiti[static_cast<std::size_t>(h - 1)] = n;
                r.Totale += n;
            }
            r.Previsione = CalcolaPrevisione(r);
            coppie.push_back(std::move(r));
        }
        righe.insert(righe.begin() + riga, coppie.begin(), coppie.end());
        riscrivi();
    } else {
        // A pair row neither opens nor closes. Its variable is read from characters 3 and 4 of the
        // key, "12" in "D112007".
        v = Valore(chiave.substr(2, 2));
    }
    if (v == 0) return;
    // Read again from the list, because opening or closing has changed the key of this row.
    const RigaAlgoritmo aperta = Righe.DellaVoce(ListView, riga);
    Controlla(aperta.Algoritmo + " + " + std::to_string(v), aperta.Chiave, v);
    Verifica(aperta.Chiave, v);
    CalcolaNumeriAlgo();
    ListaEspansa = true;
}

// Key and variable change together here, so the numbers box, the check and the repeat on a new
// minimum sorte speak of the same algorithm.
void frmMetodoBrenvoli::Controlla(const std::string& testo, const std::string& chiave, int variabile) {
    chiaveControllata_ = chiave;
    variabileControllata_ = variabile;
    txtAlgoritmoControllato.SetText(testo);
    txtAlgoritmoControllato.SetTag(chiave);
}

void frmMetodoBrenvoli::ListView_ColumnClick(int colonna) {
    // Sorting would part the opened pairs from their triple, so the list first goes back to plain
    // triples.
    if (TipoRisultato != TipoAlgoritmi::Tipo1 && ListaEspansa && ListView.Count() > 0) CaricaListaTipo2();
    ListView.SetSorted(true);
    // The first column turns the order round at every click. Another column takes over as the key
    // at the first click, with the order unchanged, and turns it from the second on.
    if (colonna == 1) {
        ListView.SetSortKey(0);
        colonnaOrdinamento_ = 1;
    } else if (colonna != colonnaOrdinamento_) {
        ListView.SetSortKey(colonna - 1);
        colonnaOrdinamento_ = colonna;
        return;
    }
    ListView.SetSortOrder(1 - ListView.SortOrder());
}

// After a finished search the outputs carry the heading stored then, even if controls have been
// changed since; otherwise it is read from the controls.
std::vector<std::string> frmMetodoBrenvoli::IntestazioneRicerca() const {
    return intestazione_.empty() ? IntestazioneControlli() : intestazione_;
}

std::vector<std::string> frmMetodoBrenvoli::IntestazioneControlli() const {
    std::vector<std::string> h(10);
    h[0] = Titolo;
    if (ui::Spuntata(chkRuota[0])) {
        h[1] = std::string("Ruote di calcolo : Tutte ") + (ui::Spuntata(chkRuota[11]) ? "+ NZ" : "");
    } else {
        h[1] = "Ruote di calcolo : ";
        for (int i = 1; i <= 11; ++i)
            if (ui::Spuntata(chkRuota[i])) h[1] += std::string(common::SigleRuoteLotto[static_cast<std::size_t>(i)]) + " ";
    }
    h[2] = "Ruota di gioco   : ";
    for (int i = 1; i <= 11; ++i)
        if (ui::Spuntata(chkRuotaG[i])) {
            h[2] += common::SigleRuoteLotto[static_cast<std::size_t>(i)];
            break;
        }
    h[3] = "Colpi di gioco   : " + txtColpi.Text();
    h[4] = "Cicli analizzati : " + txtCicli.Text();
    h[5] = "Tipo ricerca     : " + cboTipoAlgoritmi.Text();
    // An empty box or 0 means every variable, the same rule the search applies to Variabile.
    const bool tutte = vb::Val(txtVariabile.Text()) < 1;
    if (cboTipoAlgoritmi.ListIndex() == 0)
        // The heading's words stay fixed whatever the count, in the file, the report and on paper.
        h[6] = "Sorte da ricercare : " + cboSorte.Text() + " con " + txtAddendi.Text() + " addendi e " +
               (tutte ? std::string("tutte le 90 variabili") : "variabile " + txtVariabile.Text());
    else
        h[6] = "Variabile da ricercare : " + (tutte ? std::string("tutte le 90 variabili") : txtVariabile.Text());
    h[7] = optSelezione[0].Value() ? "Tipo selezione  : mese di " + cboMese.Text() : "Tipo selezione  : indice mensile " + cboIndice.Text();
    h[8] = optVerifiche[0].Value() ? "Verifica esiti  : dal mese successivo" : "Verifica esiti  : dall'estrazione successiva";
    h[9] = "Data di inizio ricerca : " + Data(DTPickerA);
    return h;
}

std::string frmMetodoBrenvoli::NomeFileProposto() const {
    std::string d = Data(DTPickerA);
    // Takes the digit groups of the date and skips the separator characters between them.
    std::string nome = d.substr(0, 2) + d.substr(3, 2) + d.substr(6, 4) + " ";
    if (ui::Spuntata(chkRuota[0])) {
        nome += "Tutte";
        if (ui::Spuntata(chkRuota[11])) nome += " e NZ";
    } else {
        for (int i = 1; i <= 11; ++i)
            if (ui::Spuntata(chkRuota[i])) nome += std::string(common::SigleRuoteLotto[static_cast<std::size_t>(i)]) + " ";
    }
    for (int i = 1; i <= 11; ++i)
        if (ui::Spuntata(chkRuotaG[i])) {
            nome += " su " + std::string(common::SigleRuoteLotto[static_cast<std::size_t>(i)]) + " ";
            break;
        }
    return nome;
}

// The headings over the rows of RigheFisse, so the positions in the two must be changed together.
// The type-1 heading of the numbers starts two columns before its values to make room for the
// date.
std::string frmMetodoBrenvoli::LineaColonne() const {
    if (cboTipoAlgoritmi.ListIndex() <= 0)
        return Colonne({{2, "Algoritmo"}, {44, "Freq."}, {51, "Quant."}, {58, "N.ri al " + Data(DTPickerDataAlgo)}});
    return Colonne({{2, "Algoritmo"}, {13, "Var +"}, {20, "Totale"}, {30, "Ambate"}, {40, "Ambi"}, {50, "Terni"},
                    {60, "Quaterne"}, {70, "Cinquine"}});
}

// One line for a type-1 row and two for type 2, the second with date and forecast. The page count
// of cmdStampa_Click relies on these numbers.
std::vector<std::string> frmMetodoBrenvoli::RigheFisse(const RigaAlgoritmo& r) const {
    const auto celle = CelleAlgoritmo(TipoRisultato, r);
    // Cells count from 1, and a missing one is empty text, which lets the "no result" row pass
    // through the same layout.
    auto cella = [&](int c) {
        return c >= 1 && static_cast<std::size_t>(c) <= celle.size() ? celle[static_cast<std::size_t>(c - 1)]
                                                                     : std::string();
    };
    if (cboTipoAlgoritmi.ListIndex() <= 0)
        return {Colonne({{2, r.Algoritmo}, {44, cella(1)}, {51, cella(2)}, {60, cella(3)}})};
    const int o = cboTipoAlgoritmi.ListIndex() == 2 ? 1 : 0; // the pairs' two extra columns
    // Skips the pairs' two quantity columns. With pairs, s(1) is cell 2, the variable, s(2) is
    // cell 4, the total, and s(8) is cell 10, the forecast; with triples the numbers stay as they
    // are.
    auto s = [&](int c) { return cella(c + (c >= 2 ? 2 * o : o)); };
    return {
        Colonne({{2, r.Algoritmo}, {14, s(1)}, {20, s(2)}, {30, s(3)}, {40, s(4)}, {50, s(5)}, {60, s(6)}, {70, s(7)}}),
        Colonne({{2, Data(DTPickerDataAlgo)}, {14, s(8)}})};
}

std::vector<std::string> frmMetodoBrenvoli::RigheCsv() const {
    const auto h = IntestazioneRicerca();
    std::vector<std::string> r{h[0], ""};
    for (std::size_t i = 1; i < h.size(); ++i) r.push_back(h[i]);
    r.push_back("");
    const int tipo = std::max(cboTipoAlgoritmi.ListIndex(), 0);
    static const char* const testate[] = {"Algoritmo;Freq.;Quant.;N.ri al ", "Algoritmo;Var +;Totale;Ambate;Ambi;Terni;Quaterne;Cinquine;N.ri al ",
                                          "Algoritmo;Qtà A;Var +;Qtà V+;Totale;Ambate;Ambi;Terni;Quaterne;Cinquine;N.ri al "};
    r.push_back(testate[tipo] + Data(DTPickerDataAlgo));
    r.push_back("");
    const std::size_t colonne = ListView.ColumnHeaders().size();
    // Rows follow the order shown in the list, opened pairs included. Cells a row lacks become
    // empty fields, so each line has as many fields as the list has columns.
    for (const RigaAlgoritmo& riga : Righe.InOrdine(ListView)) {
        const auto celle = CelleAlgoritmo(TipoRisultato, riga);
        std::string l = riga.Algoritmo;
        for (std::size_t c = 1; c < colonne; ++c) l += ";" + (c <= celle.size() ? celle[c - 1] : std::string());
        r.push_back(l);
    }
    return r;
}

// The same heading and rows as the CSV, but set in fixed columns, for a file to be read as plain
// text.
std::vector<std::string> frmMetodoBrenvoli::RigheRapporto() const {
    const auto h = IntestazioneRicerca();
    std::vector<std::string> r{h[0], ""};
    for (std::size_t i = 1; i < h.size(); ++i) r.push_back(h[i]);
    r.push_back("");
    r.push_back(LineaColonne());
    r.push_back("");
    for (const RigaAlgoritmo& riga : Righe.InOrdine(ListView))
        for (auto& l : RigheFisse(riga)) r.push_back(l);
    r.push_back("");
    return r;
}

namespace {
// The exports are written in the code page the program has always written.
bool ScriviAnsi(const std::string& file, const std::vector<std::string>& righe) {
    // Lines are joined in UTF-8, each ended by CR LF, the last included, and converted once at the
    // end.
    std::string testo;
    for (const auto& r : righe) testo += r + "\r\n";
    return common::ScriviTestoRapporto(file, vb::Utf8ToCp1252(testo));
}
} // namespace

void frmMetodoBrenvoli::cmdExcel_Click() {
    const std::string file =
        common::ChiediFileRapporto(Righe.InOrdine(ListView).empty(), NomeFileProposto(), "File CSV (*.Csv)|*.Csv");
    // An empty name means there is no file to write. The button makes a CSV text and drives no
    // spreadsheet program.
    if (!file.empty()) ScriviAnsi(file, RigheCsv());
}

void frmMetodoBrenvoli::cmdPrintToFile_Click() {
    const std::string file = common::ChiediFileRapporto(Righe.InOrdine(ListView).empty(), NomeFileProposto());
    if (!file.empty()) ScriviAnsi(file, RigheRapporto());
}

void frmMetodoBrenvoli::cmdStampa_Click() {
    const auto h = IntestazioneRicerca();
    const std::string colonne = LineaColonne();
    const bool tipo1 = cboTipoAlgoritmi.ListIndex() <= 0;
    // Heading, columns and rows are collected before the dialog opens, so every copy prints the
    // same content.
    const auto righe = Righe.InOrdine(ListView);
    // A search always lists a row, "Nessun risultato" at least: an empty list is one before any
    // search, and there is nothing to print.
    if (common::RifiutaStampaVuota(righe.empty())) return;
    common::StampaConDialogo([&](ui::Printer& p, int copie) {
        p.Font.Name = "Courier New";
        p.Font.Size = 12;
        // Rows a page: type 1 one line each, type 2 two lines and a blank one; a copy's first
        // page holds fewer under the title and the settings.
        const int linee = tipo1 ? 1 : 3, perPagina = tipo1 ? 56 : 19, primaPagina = tipo1 ? 44 : 15;
        for (int copia = 1; copia <= copie; ++copia) {
            // The copies run on; one that finds too little room for its opening and a row
            // starts a page of its own.
            p.KeepLines(15 + linee);
            p.Print();
            p.Tab(2);
            p.Print(h[0]);
            p.Print();
            for (std::size_t i = 1; i < h.size(); ++i) {
                p.Tab(2);
                p.Print(h[i]);
            }
            p.Print();
            p.Print(colonne);
            p.Print();
            // Counts the rows and repeats the column headings on later pages. The last argument is
            // the room the opening takes on the first page: 56 - 44 = 12 rows for type 1, 19 - 15
            // = 4 for type 2.
            common::RigheContate pagine(
                p, perPagina,
                [&] {
                    p.Print();
                    p.Print(colonne);
                    p.Print();
                },
                perPagina - primaPagina);
            for (std::size_t i = 0; i < righe.size(); ++i) {
                pagine.PrimaDiRiga(linee);
                for (const auto& l : RigheFisse(righe[i])) p.Print(l);
                // The blank line is the third of the three lines that linee counts for a type-2
                // row.
                if (!tipo1) p.Print();
                // Tells the counter whether another row follows, which is false after the last.
                pagine.DopoRiga(i + 1 < righe.size());
            }
        }
    });
}

} // namespace forecast::brenvoli

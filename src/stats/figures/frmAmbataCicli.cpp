/*
 * Runs the window that counts outings by cycles or by months and shows, prints or saves the
 * resulting table. A calculation reads the controls into ParametriCicli, has PreparaPeriodo settle
 * the period and its division, takes the groups from Gruppi, and passes all this to the counting
 * and table functions. What the run produced is then kept in members beside the list. Printing and
 * saving read those members through DatiStampa and not the controls, which may have changed since.
 * The index in the type list steers much of the code: 0 is the 90 numbers, 1 to 9 the preset
 * types, from 10 on the personal formations.
 */
#include "stats/figures/frmAmbataCicli.h"

#include "bets/wagers/frmGiocate.h"
#include "common/ArchivioLotto.h"
#include "common/CMouse.h"
#include "common/CercaEstrazione.h"
#include "common/Context.h"
#include "common/GruppiNumeri.h"
#include "common/RapportoTesto.h"
#include "common/StampaProtetta.h"
#include "common/modSettaggi.h"
#include "stats/figures/UsciteRicerca.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <filesystem>
#include <fstream>

namespace stats {

namespace {

// The colour values carry blue in the high byte and red in the low one: 0xFF0000 is blue and 0x80
// a dark red.
constexpr ui::Color BluRiga = 0xFF0000, RossoRitardo = 0x80, VerdeTotale = 0x8000;

std::string DataPicker(const ui::DatePicker& d) { return vb::FormatData(d.Value()); }

// The same day and month so many years before; 29 February becomes 28 February.
std::int32_t AnniPrima(std::int32_t data, int anni) {
    int a = 0, m = 0, g = 0;
    vb::SplitDate(data, a, m, g);
    return vb::DateSerial(a - anni, m, std::min(g, vb::DaysInMonth(a - anni, m)));
}

} // namespace

// The initial choices are set before the Click handlers exist, so no handler adapts the other
// controls. The enabled states are therefore written out here and must agree with what
// optPeriodo_Click(0) and optSuddivisione_Click(0) would set.
frmAmbataCicli::frmAmbataCicli() : ui::Form(FormName) {
    SetCaption("Quintara - Frequenze cicliche");
    SetClientSize(15960, 8580);
    for (int p = 1; p <= 5; ++p) chkPosizione[p].SetEnabled(false);
    optPeriodo[0].SetValue(true);
    txtNumeroEstrazioni.Alignment = ui::vbCenter;
    txtNumeroEstrazioni.MaxLength = 4;
    txtNumeroEstrazioni.SetToolTipText("Data inizio ricerca");
    DTPickerDa.SetEnabled(false);
    optSuddivisione[0].SetValue(true);
    txtEstrazioniPerCiclo.Alignment = ui::vbCenter;
    txtEstrazioniPerCiclo.MaxLength = 5;
    txtEstrazioniPerCiclo.SetToolTipText("Numero estrazioni da considerare");
    cmdSelezionaTutti.SetEnabled(false);
    for (int m = 1; m <= 12; ++m) {
        chkMese[m].SetValue(ui::vbChecked);
        chkMese[m].SetEnabled(false);
    }
    chkRaggruppa.SetValue(ui::vbChecked);
    chkRaggruppa.SetEnabled(false);
    cboTipoNumeri.Style = 2;
    cboTipoNumeri.SetToolTipText("Tipo formazione da inserire");
    // The order of the entries is a contract: cboTipoNumeri_Click, CaricaGruppiPredefiniti, Gruppi
    // and cmdCalcola_Click all tell the types apart by index. The personal names come after these,
    // in Form_Load, and must start at 10.
    cboTipoNumeri.AddItem("Tutti i 90 numeri");
    for (const char* t : common::TipiFormazioneClassica) cboTipoNumeri.AddItem(t);
    for (ui::TextBox* t : {&txtDataInizio, &txtDataFine}) {
        t->SetVisible(false);
        t->MaxLength = 10;
    }
    txtDataInizio.SetToolTipText("Data inizio ricerca");
    txtDataFine.SetToolTipText("Data fine ricerca");
    ListViewElementi.SetVisible(false);
    ListViewElementi.AddColumn("Id");
    ListViewElementi.AddColumn("Componenti");
    ui::Font f = ListView.Font();
    f.Name = "Arial";
    ListView.SetFont(f);

    FormLoad = [this] { Form_Load(); };
    FormUnload = [this](int&) { common::SalvaPosizioneForm(*this); };
    cboTipoNumeri.Click = [this] { cboTipoNumeri_Click(); };
    for (int i = 0; i <= 11; ++i)
        chkRuota[i].Click = [this, i] {
            common::ctx().FormCorrente = this;
            common::CambiaRuotaConNazionale(*this, i);
        };
    chkPosDet.Click = [this] {
        for (int p = 1; p <= 5; ++p) chkPosizione[p].SetEnabled(chkPosDet.Value() == ui::vbChecked);
    };
    for (int i = 0; i <= 2; ++i) optPeriodo[i].Click = [this, i] { optPeriodo_Click(i); };
    for (int i = 0; i <= 1; ++i) optSuddivisione[i].Click = [this, i] { optSuddivisione_Click(i); };
    cmdSelezionaTutti.Click = [this] { cmdSelezionaTutti_Click(); };
    for (ui::TextBox* t : {&txtNumeroEstrazioni, &txtEstrazioniPerCiclo}) {
        t->GotFocus = [t] {
            t->SelStart = 0;
            // Five characters cover the longer of the two fields, whose limits are 4 and 5, so
            // typing replaces the whole old value.
            t->SelLength = 5;
        };
        t->KeyPress = [](int& tasto) { tasto = common::FiltraTastoNumerico(tasto); };
    }
    ListView.ColumnClick = [this](int colonna) {
        // The header click counts columns from 1 and the sort key from 0. The direction flips at
        // each click, also when the click is on a different column from the last one.
        ListView.SetSortKey(colonna - 1);
        ListView.SetSorted(true);
        ListView.SetSortOrder(ListView.SortOrder() == 0 ? 1 : 0);
    };
    // The list starts ascending, so the first header click sorts descending.
    ListView.SetSortOrder(0);
    cmdCalcola.Click = [this] { cmdCalcola_Click(); };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    cmdPrintToFile.Click = [this] { cmdPrintToFile_Click(); };
    cmdGioca.Click = [] { ui::form<bets::frmGiocate>().Show(ui::vbModeless, nullptr); };
    cmdHelp.Click = [] { common::ctx().Guida.HelpContext(2080); };
}

void frmAmbataCicli::Form_Load() {
    // Without the personal formations the window closes itself, and nothing after this point runs.
    if (!common::ApriFormazioniPersonali(Formazioni)) {
        Unload();
        return;
    }
    for (const std::string& nome : common::NomiFormazioniScritte(Formazioni)) cboTipoNumeri.AddItem(nome);
    auto& c = common::ctx();
    c.FormCorrente = this;
    common::PosizionaForm(*this, c.PosizioneCentrata);
    common::ImpostaColoriForm(*this);
    common::CaricaRuoteConNazionale();
    // The start goes five years before the end.
    const std::int32_t indietro = AnniPrima(DTPickerA.Value(), 5);
    // The start moves to the date of the draw found for that day; when the search reports a date
    // error the picker keeps the value it had.
    const common::RisultatoCercaEstrazione r = common::CercaEstrazione(vb::FormatData(indietro), false);
    if (!r.ErroreData) DTPickerDa.SetValue(r.DataEstrazioneTrovata);
    cboTipoNumeri.SetListIndex(0);
    CaricaGruppiPredefiniti();
}

// An index up to 9, no selection included, fills the labels with preset groups. Beyond that the
// elements of the personal formation are loaded by name, and elementi_ keeps their texts in list
// order for Gruppi.
void frmAmbataCicli::cboTipoNumeri_Click() {
    const int tipo = cboTipoNumeri.ListIndex();
    if (tipo <= 9) {
        CaricaGruppiPredefiniti();
        return;
    }
    ListViewElementi.Clear();
    elementi_.clear();
    for (const common::RigaFormazione& r : common::ElementiFormazione(Formazioni, vb::Trim(cboTipoNumeri.Text()))) {
        ListViewElementi.Add(r.Elemento, {r.Numeri});
        elementi_.push_back(r.Numeri);
    }
}

// Fills all eleven places, 0 to 10, so that texts of the type chosen before do not remain.
// gruppiMostrati_ keeps the same texts as the labels, and Gruppi builds the preset groups from it.
void frmAmbataCicli::CaricaGruppiPredefiniti() {
    const int tipo = cboTipoNumeri.ListIndex();
    common::GruppiEtichette gruppi{};
    // The classic types are numbered from 0 there and from 1 in the list, hence the shift. Type 9
    // is not asked for: its texts are made below, 11 for place 1 up to 88 for place 8, with places
    // 0, 9 and 10 empty.
    if (tipo >= 1 && tipo <= 8) gruppi = common::GruppiClassici(tipo - 1);
    for (int g = 0; g <= 10; ++g) {
        std::string testo;
        if (tipo == 9) {
            // The twins one by one: the digit twice and a blank.
            if (g >= 1 && g <= 8) testo = std::to_string(11 * g) + " ";
        } else testo = common::TestoGruppo(gruppi[static_cast<std::size_t>(g)]);
        gruppiMostrati_[static_cast<std::size_t>(g)] = testo;
        lblDescrizioneFormazione[g].SetCaption(testo);
        lblDescrizioneFormazione[g].SetToolTipText(testo);
        lblDescrizioneFormazione[g].SetEnabled(!testo.empty());
    }
}

// Choice 0 is a count of draws up to the end date, 1 the last year, 2 a pair of dates. The last
// year locks the end date but still counts back from the value it shows.
void frmAmbataCicli::optPeriodo_Click(int i) {
    txtNumeroEstrazioni.SetEnabled(i == 0);
    DTPickerDa.SetEnabled(i == 2);
    DTPickerA.SetEnabled(i != 1);
}

void frmAmbataCicli::optSuddivisione_Click(int i) {
    const bool mesi = i == 1;
    for (int m = 1; m <= 12; ++m) chkMese[m].SetEnabled(mesi);
    chkRaggruppa.SetEnabled(mesi);
    cmdSelezionaTutti.SetEnabled(mesi);
    txtEstrazioniPerCiclo.SetEnabled(!mesi);
    chkAdegua.SetEnabled(!mesi);
}

// The flag remembers what the button did last, not the state of the boxes. It starts false with
// all months ticked, so the first click clears them; months ticked by hand do not change what the
// next click does.
void frmAmbataCicli::cmdSelezionaTutti_Click() {
    for (int m = 1; m <= 12; ++m) chkMese[m].SetValue(MesiDeselezionati ? ui::vbChecked : ui::vbUnchecked);
    MesiDeselezionati = !MesiDeselezionati;
    cmdSelezionaTutti.SetCaption(MesiDeselezionati ? "seleziona tutti" : "cancella tutti");
}

// Settles the first draw, the number of draws and the division, and writes them into p. Fine stays
// as read: each adjustment moves the start. No value means the calculation must stop. The returned
// text is the one for the printouts; descrizioneSchermo_ is filled only for cycles and stays empty
// for months, which makes the label fall back on the returned text.
std::optional<std::string> frmAmbataCicli::PreparaPeriodo(ParametriCicli& p, std::int32_t& cicloInCorso) {
    descrizioneSchermo_.clear();
    const int modo = optPeriodo[0].Value() ? 0 : optPeriodo[1].Value() ? 1 : 2;
    const std::string al = DataPicker(DTPickerA);
    std::int32_t inizio = p.Periodo.Inizio;
    const std::int32_t fine = p.Periodo.Fine;
    std::int32_t n = 0;
    // Reads n, inizio and the start picker when called, not when defined, so it must be called
    // after their last adjustment; earlier it would describe draws that are then left out.
    const auto descrizione = [&] {
        switch (modo) {
        case 0: return "Ultime " + vb::Str(n) + " estrazioni fino al " + al;
        case 1: return "Ultimo anno (Dal " + common::DataEstrazione(inizio) + " al " + al + ")";
        default: return "Dal " + DataPicker(DTPickerDa) + " al " + al;
        }
    };
    if (modo == 0) {
        // A text that is no whole number ("1a") is refused as a count below 1 is.
        n = common::TestoIntero(txtNumeroEstrazioni.Text()) ? vb::ValArrotondato(txtNumeroEstrazioni.Text(), 1e9) : 0;
        // Draws count from 1 and both ends belong to the period. With the last draw at 1000, a
        // count of 180 starts at 821 and a count of 1000 at 1; 1001 would start at 0 and is
        // refused.
        if (n < 1 || fine - n + 1 < 1) {
            ui::MsgBox(n < 1 ? "Inserire un numero valido!" : "Valore non permesso!", ui::vbOKOnly);
            ui::Fuoco(txtNumeroEstrazioni);
            return std::nullopt;
        }
        inizio = fine - n + 1;
    } else if (modo == 1) {
        const common::RisultatoCercaEstrazione r =
            common::CercaEstrazione(vb::FormatData(AnniPrima(DTPickerA.Value(), 1)), false);
        // A date error stops the run without a message from this method.
        if (r.ErroreData) return std::nullopt;
        inizio = r.EstrazioneTrovata;
    }
    // The count includes both ends: draws 821 to 1000 are 180. For choice 0 it is already the
    // number typed.
    if (modo != 0) n = fine - inizio + 1;
    cicloInCorso = 0;
    p.MesiScelti = {};
    if (!optSuddivisione[1].Value()) {
        p.Mesi = false;
        p.EstrazioniCiclo =
            common::TestoIntero(txtEstrazioniPerCiclo.Text()) ? vb::ValArrotondato(txtEstrazioniPerCiclo.Text(), 1e9) : 0;
        // A cycle of a single draw is refused too; the smallest one accepted is 2.
        if (p.EstrazioniCiclo <= 1) {
            ui::MsgBox("Inserire un numero valido di estrazioni !", ui::vbOKOnly);
            ui::Fuoco(txtEstrazioniPerCiclo);
            return std::nullopt;
        }
        const DivisioneCicli d = DividiInCicli(n, p.EstrazioniCiclo, Spuntata(chkAdegua));
        if (d.Scartate > 0) {
            // Only complete cycles stay: the oldest draws go.
            n = d.Estrazioni;
            // The count and the start move together so that the end does not change: if 10 of the
            // draws 901 to 1000 are dropped, 90 remain and the start becomes 911. The field the
            // user filled is then brought into line; the last year has no such field, and its new
            // start appears only in the description.
            inizio += d.Scartate;
            if (modo == 0) txtNumeroEstrazioni.SetText(std::to_string(n));
            if (modo == 2) DTPickerDa.SetValue(common::SerialeEstrazione(inizio));
        }
        cicloInCorso = d.InCorso;
        p.Periodo = common::PeriodoEstrazioni(inizio, fine, descrizione());
        const std::string da = " da " + std::to_string(p.EstrazioniCiclo) + " estrazioni";
        descrizioneSchermo_ = p.Periodo.Testo + " in " + vb::Quanti(d.NumeroCicli, "ciclo", "cicli") + da;
        return p.Periodo.Testo + " in " + std::to_string(d.NumeroCicli) + " cicli" + da;
    }
    p.Mesi = true;
    int scelti = 0;
    for (int m = 1; m <= 12; ++m)
        if (Spuntata(chkMese[m])) {
            p.MesiScelti[static_cast<std::size_t>(m)] = true;
            ++scelti;
        }
    // Only the division in months needs this check, since the month boxes are not read for cycles.
    if (scelti == 0) {
        ui::MsgBox("Selezionare almeno un mese da considerare !", ui::vbOKOnly);
        return std::nullopt;
    }
    p.Raggruppa = Spuntata(chkRaggruppa);
    p.Periodo = common::PeriodoEstrazioni(inizio, fine, descrizione());
    return p.Periodo.Testo + " con suddivisione in mesi ";
}

// The groups to count for the chosen type, with per receiving how many numbers each holds. No
// selection is treated as the 90 numbers, one per group. For personal formations a per of 0 is
// what cmdCalcola_Click reports as groups of uneven size.
std::vector<GruppoCicli> frmAmbataCicli::Gruppi(std::size_t& per) {
    const int tipo = cboTipoNumeri.ListIndex();
    const std::string intestazione = cboTipoNumeri.Text().substr(0, 12);
    if (tipo <= 0) {
        per = 1;
        return GruppiNumeriCicli();
    }
    std::vector<GruppoCicli> gruppi;
    if (tipo <= 9) {
        std::vector<TestoGruppoCicli> etichette;
        // Empty places are skipped, but each text keeps its place number g, so the numbering may
        // have gaps.
        for (int g = 0; g <= 10; ++g)
            if (const std::string& testo = gruppiMostrati_[static_cast<std::size_t>(g)]; !testo.empty())
                etichette.push_back({g, testo});
        gruppi = GruppiPredefinitiCicli(etichette, intestazione, tipo == 9);
        // The groups of a preset type all hold as many numbers as the last one.
        per = gruppi.empty() ? 0 : gruppi.back().Numeri.size();
        return gruppi;
    }
    gruppi = GruppiPersonaliCicli(elementi_, intestazione);
    per = NumeriPerGruppo(gruppi);
    return gruppi;
}

// The checks that can stop the run all come before the first stored result is replaced, so a
// refused calculation leaves the previous table and its printout data together. Past the
// description there is no other return: the later messages only warn.
void frmAmbataCicli::cmdCalcola_Click() {
    common::CMouse mouse;
    mouse.SetPointer(11);
    auto& c = common::ctx();
    ParametriCicli p;
    if (!common::LeggiPeriodo(&DTPickerDa, DTPickerA, p.Periodo, {.SpostaPicker = true})) return;
    // Only the choice of two dates is tested, because PreparaPeriodo replaces the start in the
    // other two cases.
    if (optPeriodo[2].Value() && p.Periodo.Fine < p.Periodo.Inizio) {
        ui::MsgBox("Datafine minore della data inizio!", ui::vbExclamation);
        ui::Fuoco(DTPickerA);
        return;
    }
    if (common::ContaRuoteSelezionate(*this) == 0) return;
    p.Ruote = common::RuoteSelezionate(*this);
    if (common::ContaPosizioniDeterminate(*this) == 0) return;
    p.Posizioni = common::SelezionaPosizioniDeterminate(*this);
    p.Filtro = common::FiltroCorrente();
    std::size_t per = 0;
    const std::vector<GruppoCicli> gruppi = Gruppi(per);
    // A personal formation without elements has nothing to count.
    if (gruppi.empty()) {
        ui::MsgBox("La formazione selezionata non contiene elementi!", ui::vbExclamation);
        return;
    }
    std::int32_t inCorso = 0;
    const std::optional<std::string> descrizione = PreparaPeriodo(p, inCorso);
    if (!descrizione) return;
    descrizioneJob_ = *descrizione;
    lblDescrizioneJob.SetCaption(descrizioneSchermo_.empty() ? descrizioneJob_ : descrizioneSchermo_);

    TestoRuote.clear();
    bool primaDelleRuote = false;
    // Runs after PreparaPeriodo because the comparison needs the final start. Each code is
    // followed by a blank, the last one included, as in "BA NA ".
    for (std::size_t w = 1; w <= 11; ++w)
        if (p.Ruote[w]) {
            TestoRuote += std::string(common::SigleRuoteLotto[w]) + " ";
            if (p.Periodo.Inizio < c.PrimaEstrazioneRuota[w]) primaDelleRuote = true;
        }
    if (primaDelleRuote)
        ui::MsgBox("Attenzione!\r\n\r\nUna o più delle ruote selezionate non ha effettuato estrazioni nel periodo "
                   "indicato!\r\nLe informazioni sulla media e sulle uscite teoriche non potranno essere corrette.",
                   ui::vbExclamation);

    const ConteggiCicli conti = ContaSortiteCicli(c.Estrazioni.Tutti(), p);
    // Uneven personal groups are still counted and shown; only the preset types and the numbers
    // skip this question.
    if (cboTipoNumeri.ListIndex() >= 10 && per == 0)
        ui::MsgBox("Attenzione! Le formazioni selezionate non sono omogenee!", ui::vbInformation);
    const bool numeri = cboTipoNumeri.ListIndex() <= 0;
    const TabellaCicli t =
        TabellaFrequenzeCicliche(conti, p, gruppi, numeri ? "n." : cboTipoNumeri.Text().substr(0, 12), per);

    ListView.Clear();
    righe_.Svuota();
    // The number of columns changes with the period and the division, so they are rebuilt at each
    // run, not just the rows.
    ListView.ClearColumns();
    intestazioni_ = t.Intestazioni;
    formazioni_ = !numeri;
    posizioni_ = c.TestoPosizioniDeterminate;
    restrizioni_ = common::DescrizioneRestrizioni(true);
    // Sorting is switched off before the rows go in, so they appear in the order of the table even
    // if a header was clicked on the previous one.
    ListView.SetSorted(false);
    for (std::size_t k = 0; k < t.Intestazioni.size(); ++k) {
        // The first column is wider for formations, whose texts are longer than a number. The
        // delay and the total share one width, and the fourth column is widened only when the
        // count has grouped cycles.
        const int larghezza = k == 0                                 ? (numeri ? 700 : 1500)
                              : k <= 2                               ? 1200
                              : k == 3 && conti.CicliRaggruppati > 0 ? 1700
                              : p.Mesi                               ? 850
                                                                     : 750;
        // The ordinal sign is added for the screen only; intestazioni_ keeps the plain headings
        // for the printout and the report.
        ListView.AddColumn(vb::OrdinaliConGrado(t.Intestazioni[k]), larghezza, k == 0 ? 0 : ui::vbCenter);
    }
    for (const RigaCicli& r : t.Righe) {
        std::vector<std::string> riga{r.Testo};
        riga.insert(riga.end(), r.Celle.begin(), r.Celle.end());
        // Brings each kept row to one cell per heading, with empty cells where the table gave
        // fewer.
        riga.resize(intestazioni_.size());
        ui::ListItem& voce = righe_.Aggiungi(ListView, std::move(riga), r.Testo, r.Celle);
        voce.SetCellStyle(0, BluRiga);
        voce.SetCellStyle(1, RossoRitardo);
        voce.SetCellStyle(2, VerdeTotale);
    }
    lstInfo.Clear();
    for (const std::string& riga : t.Info) lstInfo.AddItem(riga);
}

DatiStampaCicli frmAmbataCicli::DatiStampa() {
    DatiStampaCicli d;
    d.Intestazioni = intestazioni_;
    // The rows come in the order the list shows now, so a sort by header carries over to paper and
    // file.
    d.Righe = righe_.InOrdine(ListView);
    d.Formazioni = formazioni_;
    d.TestoRuote = TestoRuote;
    d.Descrizione = descrizioneJob_;
    d.Posizioni = posizioni_;
    d.Restrizioni = restrizioni_;
    return d;
}

void frmAmbataCicli::cmdStampa_Click() {
    // Tested before the data are gathered, so an empty list neither asks for a confirmation nor
    // opens the print dialog.
    if (common::RifiutaStampaVuota(ListView.Count() == 0)) return;
    const DatiStampaCicli d = DatiStampa();
    // A list beyond 700 pages is confirmed before it starts.
    if (!ConfermaPagine(PagineCicli(d))) return;
    common::StampaConDialogo([&](ui::Printer& p, int copie) { StampaFrequenzeCicliche(p, d, copie); });
}

void frmAmbataCicli::cmdPrintToFile_Click() {
    const DatiStampaCicli d = DatiStampa();
    // The empty list is passed on as a flag instead of being refused here; an empty name returned
    // leaves the disk untouched.
    const std::string file =
        common::ChiediFileRapporto(ListView.Count() == 0, NomeRapportoFrequenzeCicliche(d.TestoRuote));
    if (!file.empty()) common::ScriviRapporto(file, RapportoFrequenzeCicliche(d));
}

} // namespace stats

/*
 * Drives the window that lists formation groups for a wheel and period and sums up the latest
 * draws in a panel over the list. Form_Load sets the dates and the two combos; the calculation and
 * the summary each validate their dates, run the work through common::Esegui and show rows only
 * once it has returned. The list rows stay in righe_ and the summary in riepilogo_, and the print
 * handlers read those rather than the controls. A wheel change empties the list and hides the
 * panel.
 */
#include "rational/methods/frmGruppiFormazione.h"

#include "common/CarattereStampa.h"
#include "common/ArchivioLotto.h"
#include "common/CMouse.h"
#include "common/Context.h"
#include "common/Esecuzione.h"
#include "common/StampaProtetta.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "rational/methods/FinestreMetodi.h"
#include "rational/methods/StampaGruppiFormazione.h"
#include "ui/Constants.h"
#include "ui/Platform.h"
#include "vb/vb.h"

namespace rational::metodi {

namespace {

// The draws before this one lack what a group reads back.
constexpr std::int32_t UltimaNonSupportata = 4122;

// Fixed-pitch type keeps each ten-character slice aligned with the heading rows above it. The list
// without dates still gets a first column, 15 wide, so in both lists the decine start at the
// second column and rows are built the same way.
void ColonneGriglia(ui::ListView& l, bool data) {
    l.SetFont(ui::Font{"Courier New", 9});
    l.AddColumn(data ? "Data" : " ", data ? 1000 : 15);
    for (int d = 0; d < 9; ++d) l.AddColumn("Decina " + std::to_string(d), 1250);
}

} // namespace

frmGruppiFormazione::frmGruppiFormazione() : ui::Form(FormName) {
    SetCaption("Gruppi di formazione");
    SetClientSize(14820, 8700);
    txtDataInizio.MaxLength = 10;
    txtDataFine.MaxLength = 10;
    txtNumeroEstrazioni.MaxLength = 2;
    txtRisultato.SetFont(ui::Font{"Courier New", 9});
    cboQuante.Style = 2;
    for (int i = 1; i <= 30; ++i) cboQuante.AddItem(std::to_string(i));
    cboMinimo.Style = 2;
    ColonneGriglia(ListView2, true);
    for (int q = 1; q <= 5; ++q) ListView2.AddColumn(vb::Ordinale(q), 400);
    ColonneGriglia(ListView3, false);
    fraRiepilogo.SetVisible(false);

    FormLoad = [this] { Form_Load(); };
    FormUnload = [this](int&) { common::SalvaPosizioneForm(*this); };
    for (int i = 1; i <= 11; ++i) chkRuota[i].Click = [this, i] { chkRuota_Click(i); };
    cmdCalcola.Click = [this] { cmdCalcola_Click(); };
    cmdRiepilogo.Click = [this] { cmdRiepilogo_Click(); };
    cmdOk.Click = [this] { fraRiepilogo.SetVisible(false); };
    // The index itself is the minimum, because Form_Load fills the combo in value order; a
    // negative index counts as 0.
    cboMinimo.Click = [this] { MinimoRiepilogo = std::max(0, cboMinimo.ListIndex()); };
    // The two highlight choices exclude each other. Each handler acts only when its own box has
    // become ticked, so clearing the other box cannot bounce back and clear this one.
    chkEvidenzia.Click = [this] {
        if (Spuntata(chkEvidenzia)) chkEvidenziaSortiti.SetValue(ui::vbUnchecked);
    };
    chkEvidenziaSortiti.Click = [this] {
        if (Spuntata(chkEvidenziaSortiti)) chkEvidenzia.SetValue(ui::vbUnchecked);
    };
    for (ui::TextBox* t : {&txtDataInizio, &txtDataFine})
        t->KeyPress = [](int& tasto) {
            // Codes up to 31 pass so that control keys such as backspace keep working; of the rest
            // only digits and the slash get through.
            if (tasto > 31 && tasto != '/' && (tasto < '0' || tasto > '9')) tasto = 0;
        };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    cmdStampaRiepilogo.Click = [this] { cmdStampaRiepilogo_Click(); };
}

void frmGruppiFormazione::Form_Load() {
    RuotaScelta = PreparaFinestra(*this);
    // Still false while PreparaFinestra runs, so a wheel click raised in there leaves the dates it
    // loads; from here on chkRuota_Click puts the user's dates back.
    caricata_ = true;
    std::int32_t fine = 0;
    if (vb::ParseData(txtDataFine.Text(), fine)) {
        int a, m, g;
        vb::SplitDate(fine, a, m, g);
        // The period starts three months before the end date. DateSerial carries a month below 1
        // into the year before: an end of 15/02/2020 gives month -1, which is 15/11/2019. The box
        // then takes the date of the draw found, and stays as it was if none is found.
        if (const auto d = CercaData(vb::FormatData(vb::DateSerial(a, m - 3, g)), false))
            txtDataInizio.SetText(common::DataEstrazione(*d));
    }
    // Entry 26 reads "27", since the list starts at 1.
    cboQuante.SetListIndex(26);
    cboMinimo.Clear();
    for (int i = 0; i <= 9; ++i) cboMinimo.AddItem(std::to_string(i));
    // The letters carry on from the digits, so A is index 10 and Z is index 35. Inserting or
    // reordering entries would change the minimum handed to the summary.
    for (char l = 'A'; l <= 'Z'; ++l) cboMinimo.AddItem(std::string(1, l));
    cboMinimo.SetListIndex(9);
}

void frmGruppiFormazione::chkRuota_Click(int Index) {
    // The shared wheel routine reloads the period settings; the window keeps its own dates.
    const std::string inizio = txtDataInizio.Text(), fine = txtDataFine.Text();
    if (!CambiaRuota(*this, chkRuota, Index, RuotaScelta)) return;
    if (caricata_) {
        txtDataInizio.SetText(inizio);
        txtDataFine.SetText(fine);
    }
    // The rows belong to the wheel just left. List and righe_ are emptied together, so that the
    // print button cannot put the old rows under the new wheel's name.
    ListView2.Clear();
    righe_.clear();
    fraRiepilogo.SetVisible(false);
}

// Empties the list and writes two heading rows and a blank one. Each heading is cut into nine
// slices of ten characters, slice 3 being characters 30 to 39; substr throws if a text is too
// short to reach a slice's start.
void frmGruppiFormazione::AggiungiIntestazione(ui::ListView& lista) {
    lista.Clear();
    const std::string decine = RigaDecine(), unita = RigaUnita();
    std::vector<std::string> a, b, vuota;
    for (int d = 0; d < 9; ++d) {
        a.push_back(decine.substr(static_cast<std::size_t>(10 * d), 10));
        b.push_back(unita.substr(static_cast<std::size_t>(10 * d), 10));
        vuota.emplace_back();
    }
    lista.Add("", a);
    lista.Add("", b);
    lista.Add("", vuota);
}

void frmGruppiFormazione::MostraRiga(const RigaGruppi& r) {
    std::vector<std::string> celle;
    for (int d = 0; d < 9; ++d) celle.push_back(r.Griglia.substr(static_cast<std::size_t>(10 * d), 10));
    // A row with no draw behind it still gets its five cells, but blank.
    for (int n : r.Numeri) celle.push_back(r.Estrazione ? std::to_string(n) : "");
    ListView2.Add(r.Data, celle);
}

void frmGruppiFormazione::cmdCalcola_Click() {
    if (common::Esecuzione::InCorso()) return;
    common::CMouse mouse;
    mouse.SetPointer(11);
    const auto inizio = CercaData(txtDataInizio.Text(), false);
    if (!inizio) return;
    // The box is rewritten with the date of the draw found, so the user sees the start really
    // used.
    txtDataInizio.SetText(common::DataEstrazione(*inizio));
    // The limit itself is refused: 4123 is the first draw accepted.
    if (*inizio <= UltimaNonSupportata) {
        ui::MsgBox("Data non supportata!", ui::vbExclamation, "Errore");
        return;
    }
    const auto fine = CercaData(txtDataFine.Text(), false);
    if (!fine) return;
    txtDataFine.SetText(common::DataEstrazione(*fine));
    if (*fine < *inizio) {
        ui::MsgBox("Data fine minore della data inizio!", ui::vbExclamation, "Errore");
        return;
    }
    ParametriGruppi p;
    p.Periodo = common::PeriodoEstrazioni(*inizio, *fine);
    // Turns the list index back into the number shown: index 26 gives 27. With no selection the
    // result is held at 1.
    p.Quante = std::max(1, cboQuante.ListIndex() + 1);
    ProgressBar1.SetMax(static_cast<double>(*fine - *inizio));
    // The old rows go before the highlight count is checked, so a refusal below leaves headings
    // alone and an empty righe_, which cmdStampa_Click declines to print.
    AggiungiIntestazione(ListView2);
    righe_.clear();
    if (Spuntata(chkEvidenzia)) p.Evidenzia = Evidenziazione::Ripetuti;
    // Tested second, so this choice would win if both boxes were ticked. A count below 1 ends the
    // calculation.
    if (Spuntata(chkEvidenziaSortiti)) {
        p.Evidenzia = Evidenziazione::Sortiti;
        p.UltimeSortite = ValoreIntero(txtNumeroEstrazioni.Text());
        if (p.UltimeSortite - 1 < 0) {
            ui::MsgBox("Selezionare il numero di estrazioni per le quali evidenziare i sortiti", ui::vbExclamation,
                       "Errore");
            return;
        }
    }
    common::OpzioniEsecuzione o;
    o.Ingressi = {&fraContenitore, &fraRiepilogo};
    o.Stop = common::FinestraStop::Stoppa;
    o.FinestraAlPrimoControllo = true;
    o.Barra = &ProgressBar1;
    const Ruota& ruota = RuotaLotto(RuotaScelta);
    auto esito = common::Esegui(*this, o, [&](common::Esecuzione& e) {
        return ListaGruppi(ruota, p, [&](std::int32_t i) {
            e.Progresso(static_cast<double>(i));
            // Stop is asked only when i is a multiple of 64: at 128 it is, from 129 to 191 it is
            // not. Progress is reported at every call.
            return (i % 64 == 0) && e.Stop();
        });
    });
    if (!esito.Mostrabile()) return;
    // The rows are kept before being shown, so the printout has the same rows as the list.
    righe_ = std::move(esito.Righe);
    for (const RigaGruppi& r : righe_) MostraRiga(r);
}

void frmGruppiFormazione::cmdRiepilogo_Click() {
    if (common::Esecuzione::InCorso()) return;
    common::CMouse mouse;
    mouse.SetPointer(11);
    const auto fine = CercaData(txtDataFine.Text(), false);
    if (!fine) return;
    txtDataFine.SetText(common::DataEstrazione(*fine));
    // Panel state and result text are noted before the run changes them, since a stop has to put
    // both back.
    const bool aperto = fraRiepilogo.Visible();
    const std::string risultato = txtRisultato.Text();
    fraRiepilogo.SetVisible(true);
    ProgressBar1.SetMax(26);
    txtRisultato.SetText("");
    common::OpzioniEsecuzione o;
    o.Esc = true;
    o.Barra = &ProgressBar1;
    const Ruota& ruota = RuotaLotto(RuotaScelta);
    auto esito = common::Esegui(*this, o, [&](common::Esecuzione& e) {
        return Riepilogo(
            ruota, *fine, MinimoRiepilogo, [&e](std::int32_t fatte) { e.Progresso(fatte); }, [&e] { return e.Stop(); });
    });
    // A stopped summary leaves the panel as it was, with the last summary's rows to print.
    if (esito.Fermata) {
        fraRiepilogo.SetVisible(aperto);
        txtRisultato.SetText(risultato);
        ProgressBar1.SetValue(0);
        return;
    }
    // Replaced only past the stop check, so an interrupted run cannot overwrite the summary
    // already held.
    riepilogo_ = std::move(esito.Righe);
    ProgressBar1.SetValue(26);
    AggiungiIntestazione(ListView3);
    for (const std::string& riga : riepilogo_.Righe) {
        std::vector<std::string> celle;
        for (int d = 0; d < 9; ++d) celle.push_back(riga.substr(static_cast<std::size_t>(10 * d), 10));
        ListView3.Add("", celle);
    }
    txtRisultato.SetText(riepilogo_.Risultato);
}

namespace {

TestataGruppi Testata(const frmGruppiFormazione& f) {
    TestataGruppi t;
    t.Quante = f.cboQuante.Text();
    // The clamp keeps the wheel within 1 to 11 before it is used as an index into the names.
    t.Ruota = common::ctx().NomiRuote[static_cast<std::size_t>(std::clamp(f.RuotaScelta, 1, 11))];
    t.DataFine = f.txtDataFine.Text();
    const ui::Font carattere = common::CarattereStampa();
    t.Font = carattere.Name;
    t.Size = carattere.Size;
    t.RighePagina = common::LeggiInteroIni("Options", "RighePagina", 72);
    return t;
}

} // namespace

void frmGruppiFormazione::cmdStampa_Click() {
    // Before a calculation, or after a wheel click emptied the list, a sheet of headings alone
    // is no printout.
    if (common::RifiutaStampaVuota(righe_.empty())) return;
    const TestataGruppi t = Testata(*this);
    common::StampaConDialogo([&](ui::Printer& p, int) { StampaListaGruppi(p, t, righe_); });
}

void frmGruppiFormazione::cmdStampaRiepilogo_Click() {
    const TestataGruppi t = Testata(*this);
    common::StampaConDialogo([&](ui::Printer& p, int) { StampaRiepilogoGruppi(p, t, riepilogo_, MinimoRiepilogo); });
}

} // namespace rational::metodi

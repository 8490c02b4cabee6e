/*
 * Runs the waiting-times calculation for one wheel and up to five spy numbers taken from the draw
 * at the picker's date, then lists, prints or saves the rows. The picker and the wheel boxes fill
 * the spy boxes, and cmdCalcola_Click turns the controls into a ParametriAttesa and hands the work
 * to common::Esegui. Results accumulate in the list, with their text kept beside it in righe_ and
 * the record of the run in corsa_. Printing and saving read those two, not the controls, so both
 * outputs describe the runs listed even if the boxes have changed since.
 */
#include "forecast/named/frmAmbataTempiAttesa.h"

#include "bets/wagers/GiocaNumeri.h"
#include "common/ArchivioLotto.h"
#include "common/CMouse.h"
#include "common/Context.h"
#include "common/Esecuzione.h"
#include "common/RapportoTesto.h"
#include "common/RighePagina.h"
#include "common/StampaProtetta.h"
#include "common/modSettaggi.h"
#include "forecast/named/TempiAttesa.h"
#include "forecast/named/ValoriImpostati.h"
#include "stats/shared/ControlliComuni.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Palette.h"
#include "ui/Platform.h"
#include "ui/Printer.h"
#include "vb/vb.h"

#include <algorithm>

namespace forecast::named {

namespace {

constexpr int RighePerPaginaAttesa = 60;
// Used when the threshold box is left empty; it lies far above 99, the most that two typed digits
// can give.
constexpr std::int32_t SogliaVuota = 10000;

// Bold goes off before the column headings, so the title alone is bold and the rows printed
// afterwards come out plain.
void IntestazioneAttesa(ui::Printer& p, const std::string& titolo) {
    p.Font.Bold = true;
    p.Print();
    p.Tab(vb::RientroCentrato(titolo));
    p.Print(titolo);
    p.Print();
    p.Font.Bold = false;
    for (const std::string& t : TestataAttesa()) {
        p.Tab(2);
        p.Print(t);
    }
    p.Print();
}

} // namespace

frmAmbataTempiAttesa::frmAmbataTempiAttesa() : ui::Form(FormName) {
    SetCaption("Metodo Tempi di attesa");
    SetClientSize(10560, 7760);
    cmdPrecedente.SetToolTipText("-1 Estrazione");
    cmdSuccessiva.SetToolTipText("+1 Estrazione");
    txtDataFine.SetVisible(false);
    txtUscite.MaxLength = 4;
    txtSoglia.MaxLength = 2;
    for (int k = 1; k <= 5; ++k) {
        txtEstrazione[k].MaxLength = 2;
        txtEstrazione[k].Alignment = ui::vbCenter;
        chkNumero[k].SetValue(ui::vbChecked);
    }
    auto& lista = ListView[0];
    lista.AddColumn("Spia", 700);
    lista.AddColumn("Ruota", 700);
    lista.AddColumn("S", 500);
    lista.AddColumn("Prima previs.", 1200);
    lista.AddColumn("Ultima previs.", 1300);
    lista.AddColumn("Spiato", 800);
    lista.AddColumn("Attesa media", 1200);
    lista.AddColumn("Sortita prevista", 1500);
    lista.AddColumn("N. estrazioni", 1300);
    cmdStampa.SetEnabled(false);
    cmdPrintToFile.SetEnabled(false);

    FormLoad = [this] { Form_Load(); };
    FormUnload = [this](int&) { common::SalvaPosizioneForm(*this); };
    // The index is captured by value because the handler runs long after the loop has ended.
    for (int i = 1; i <= 11; ++i) chkRuota[i].Click = [this, i] { chkRuota_Click(i); };
    cmdCalcola.Click = [this] { cmdCalcola_Click(); };
    cmdCancellaLIsta.Click = [this] { ListView[0].Clear(); };
    cmdPrecedente.Click = [this] { Sposta(-1); };
    cmdSuccessiva.Click = [this] { Sposta(1); };
    // The last draw is known by its number, so the boxes are filled directly from it, without
    // searching the archive by date as MostraData does.
    cmdUltima.Click = [this] {
        data_.DaCodice([&] { DTPickerA.SetValue(common::SerialeEstrazione(common::ctx().NumeroEstrazioni)); });
        MostraEstrazione(common::ctx().NumeroEstrazioni);
        ListView[0].Clear();
    };
    // Rows of different dates must not mix, since the report has one title for all of them. A
    // change of wheel does not clear the list, so runs on several wheels for the same date can
    // stand together.
    DTPickerA.Change = [this] { ListView[0].Clear(); };
    DTPickerA.Click = [this] { ListView[0].Clear(); };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    cmdPrintToFile.Click = [this] { cmdPrintToFile_Click(); };
    cmdGioca.Click = [] { bets::MostraGiocate(); };
    cmdHelp.Click = [] { common::ctx().Guida.HelpContext(6060); };
    lista.ColumnClick = [this](int c) { stats::OrdinaAlClic(ListView[0], c); };
    // KeyPress passes the key by reference, so the filter's result replaces the key typed.
    const auto filtro = [](int& k) { k = common::FiltraTastoNumerico(k); };
    for (int k = 1; k <= 5; ++k) {
        // The lengths asked for, 3 here and 5 below, exceed what the boxes accept, so the whole
        // content is selected and the next key typed replaces it.
        txtEstrazione[k].GotFocus = [this, k] { SelezionaInizio(txtEstrazione[k], 3); };
        txtEstrazione[k].KeyPress = filtro;
    }
    txtSoglia.GotFocus = [this] { SelezionaInizio(txtSoglia, 5); };
    txtUscite.GotFocus = [this] { SelezionaInizio(txtUscite, 5); };
    txtSoglia.KeyPress = filtro;
    txtUscite.KeyPress = filtro;
    data_.Collega(DTPickerA, [this] { DataScritta(); });
}

// A wheel click raised while the settings load stores the wheel but makes ScegliRuotaSingola
// return false, so the spy boxes are filled here once loading is over.
void frmAmbataTempiAttesa::Form_Load() {
    ListView[0].SetSortOrder(1);
    data_.DaCodice([&] { CaricaFinestraRuotaSingola(*this, cmdCalcola); });
    MostraData();
}

// The draw of the picker's date in the spy boxes; a refused date changes nothing.
void frmAmbataTempiAttesa::MostraData() {
    if (const auto n = EstrazioneDelPicker(DTPickerA)) MostraEstrazione(*n);
}

void frmAmbataTempiAttesa::chkRuota_Click(int Index) {
    if (ScegliRuotaSingola(*this, Index, RuotaScelta)) MostraData();
}

void frmAmbataTempiAttesa::MostraEstrazione(std::int32_t n) {
    lblNumEstrazione.SetCaption(std::to_string(n));
    const auto numeri = NumeriRuota(n, RuotaScelta);
    for (int k = 1; k <= 5; ++k) txtEstrazione[k].SetText(std::to_string(numeri[static_cast<std::size_t>(k - 1)]));
}

// The list is emptied whether or not the day has a draw, as its rows belong to the date shown
// before.
void frmAmbataTempiAttesa::DataScritta() {
    if (const auto n = common::EstrazioneDelGiorno(DTPickerA.Value())) {
        MostraEstrazione(*n);
    } else {
        // A day outside the archive has no draw and no spies; the run says why.
        lblNumEstrazione.SetCaption("");
        for (int k = 1; k <= 5; ++k) txtEstrazione[k].SetText("");
    }
    ListView[0].Clear();
}

void frmAmbataTempiAttesa::Sposta(int verso) {
    bool spostata = false;
    data_.DaCodice([&] { spostata = SpostaDataEstrazione(DTPickerA, verso); });
    // At the first or last draw the picker stays put, and the rows listed are still valid, so
    // nothing is cleared.
    if (!spostata) return;
    MostraData();
    ListView[0].Clear();
}

void frmAmbataTempiAttesa::cmdCalcola_Click() {
    // A click during a run is dropped before any control or parameter is touched.
    if (common::Esecuzione::InCorso()) return;
    common::CMouse mouse;
    mouse.SetPointer(11);
    const auto trovata = EstrazioneDelPicker(DTPickerA);
    if (!trovata) return;
    ParametriAttesa p;
    p.Estrazione = *trovata;
    // The spies shown stay those the run measures, typed or not.
    data_.DaCodice([&] { DTPickerA.SetValue(common::SerialeEstrazione(p.Estrazione)); });
    cmdStampa.SetEnabled(false);
    cmdPrintToFile.SetEnabled(false);
    const double uscite = vb::Val(txtUscite.Text());
    // The range is tested before rounding: 0.6 is refused, not rounded up to 1.
    if (uscite < 1 || uscite > 999) {
        ui::MsgBox("Numero uscite richieste errato!", ui::vbCritical, "Errore");
        ui::Fuoco(txtUscite);
        return;
    }
    p.Uscite = static_cast<std::int32_t>(vb::Round(uscite));
    // An empty box and a typed 0 differ: the first gives 10000, the second 0. Negative values are
    // raised to 0.
    p.Soglia = txtSoglia.Text().empty() ? SogliaVuota : std::max(0, vb::ValTroncato(txtSoglia.Text(), 1e9));
    p.Ruota = RuotaScelta;
    p.StessaPosizione = chkPosizioneEstrattiva.Value() == ui::vbChecked;
    for (int k = 1; k <= 5; ++k) {
        if (chkNumero[k].Value() != ui::vbChecked) continue;
        const double s = vb::Val(txtEstrazione[k].Text());
        // An empty box reads as 0, as does a number missing from the draw, so its tick is removed
        // and the run goes on with the others. Each spy keeps its box number k, the position it
        // holds in the draw.
        if (s < 1 || s > 90) chkNumero[k].SetValue(ui::vbUnchecked);
        else p.Spie.push_back({static_cast<int>(s), k});
    }
    if (p.Spie.empty()) {
        ui::MsgBox("Selezionare almeno un numero spia da ricercare!", ui::vbCritical, "Errore");
        return;
    }
    ProgressBar1.SetValue(0);
    // Ninety steps for each spy: three spies give a range of 270.
    ProgressBar1.SetMax(90.0 * static_cast<double>(p.Spie.size()));
    common::OpzioniEsecuzione o;
    o.Esc = true;
    o.Barra = &ProgressBar1;
    o.StopTienePrecedente = true;
    const auto esito = common::Esegui(*this, o, corsa_, vb::FormatData(DTPickerA.Value()), [&](common::Esecuzione& e, const auto&) {
        return CalcolaTempiAttesa(
            common::ctx().Estrazioni.Tutti(), p, [&e](double v) { e.Progresso(v); }, [&e] { return e.Stop(); });
    });
    if (!esito.Avviata) return;
    auto& lista = ListView[0];
    // A stopped calculation adds nothing to the list, which keeps the rows of the runs before:
    // the runner gives back their record, which heads them on paper.
    if (!esito.Fermata) {
        ProgressBar1.SetValue(ProgressBar1.Max());
        // The list is cleared in several places that leave righe_ alone, so the stored texts are
        // dropped here, before the first new row, to keep the two in step.
        if (lista.Count() == 0) righe_.Svuota();
        for (const RigaAttesa& r : esito.Righe) {
            // Nine texts, one per column: the first is the item itself, the other eight its
            // further cells. Cells count from 0, so 5 is "Spiato" and 7 and 8 are the last two
            // columns.
            const auto celle = CelleAttesa(r, p.Estrazione, p.Ruota);
            ui::ListItem& voce =
                righe_.Aggiungi(lista, celle, celle[0], std::vector<std::string>(celle.begin() + 1, celle.end()));
            voce.SetCellBold(0, true);
            voce.SetCellBold(5, true);
            // With draw 5000 as the start, a forecast for 5001 is green, while one for 5000 or
            // earlier is dark red.
            const ui::Color colore = r.Prevista > p.Estrazione ? ui::Verde : ui::RossoScuro;
            voce.SetCellStyle(7, colore);
            voce.SetCellStyle(8, colore);
        }
    }
    // The test is on the list, not on the outcome, so a stopped run that leaves earlier rows in
    // place turns printing back on.
    if (lista.Count() > 0) {
        cmdStampa.SetEnabled(true);
        cmdPrintToFile.SetEnabled(true);
    }
}

// The date of the run shown, whatever the picker shows since.
std::string frmAmbataTempiAttesa::Titolo() const { return TitoloAttesa(*corsa_); }

// Titolo dereferences corsa_, so an empty record counts as nothing to print even when the list has
// rows.
bool frmAmbataTempiAttesa::Vuota() const { return ListView[0].Count() == 0 || corsa_.Vuoto(); }

std::vector<std::array<std::string, 9>> frmAmbataTempiAttesa::Righe() const { return righe_.InOrdine(ListView[0]); }

void frmAmbataTempiAttesa::cmdStampa_Click() {
    if (common::RifiutaStampaVuota(Vuota())) return;
    // Title and rows are taken once, before the dialog opens, so all copies carry the same
    // content.
    const std::string titolo = Titolo();
    const auto righe = Righe();
    common::StampaConDialogo([&](ui::Printer& p, int copie) {
        p.Font.Name = "Courier New";
        p.Font.Size = 10;
        for (int copia = 0; copia < copie; ++copia) {
            IntestazioneAttesa(p, titolo);
            // No page is begun after the last row for the heading alone.
            common::RigheContate pagine(p, RighePerPaginaAttesa, [&] { IntestazioneAttesa(p, titolo); });
            for (std::size_t i = 0; i < righe.size(); ++i) {
                p.Print(RigaTestoAttesa(righe[i]));
                pagine.DopoRiga(i + 1 < righe.size());
            }
            p.EndDoc();
        }
    });
}

void frmAmbataTempiAttesa::cmdPrintToFile_Click() {
    const std::string file = common::ChiediFileRapporto(Vuota(), "Ambate_tempi_attesa");
    // Without a file name nothing is built: the title and the rows are read only after this test.
    if (file.empty()) return;
    common::ScriviRapporto(file, RapportoAttesa(Titolo(), Righe()));
}

} // namespace forecast::named

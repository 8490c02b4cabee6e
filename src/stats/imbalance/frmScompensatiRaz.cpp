/*
 * Computes the imbalance of the Lotto numbers on the ticked wheels and lays it out as ten rows of
 * up to ten cells with a sum per row. Each value is written twice, to its label and to mostrata_,
 * and print and file read only mostrata_. Changing the wheels, the formation, the count or the
 * date through its buttons empties both copies, so a table is not exported under inputs it was not
 * computed from. An empty Gruppo in all rows is the sign that there is nothing to export. The end
 * draw is shared with other code through the context's EstrazioneTrovata.
 */
#include "stats/imbalance/frmScompensatiRaz.h"

#include "common/ArchivioLotto.h"
#include "common/CMouse.h"
#include "common/CercaEstrazione.h"
#include "common/Context.h"
#include "common/RapportoTesto.h"
#include "common/StampaProtetta.h"
#include "common/modSettaggi.h"
#include "stats/imbalance/ScompensatiRaz.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Palette.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <algorithm>
#include <cmath>

namespace stats {

namespace {

// Colours hold blue in the high byte and red in the low one: Navy is hexadecimal 800000,
// half-strength blue, and GialloTesto is 00FFFF, full green and red.
constexpr ui::Color CianoCella = 16777152, GialloGruppo = 8454143, Navy = 8388608, GialloTesto = 65535;
constexpr ui::Color Negativo = 192; // the dark red of a value below 0

void Stile(ui::Label& l, ui::Color sfondo, ui::Color testo) {
    l.BorderStyle = 1;
    l.Alignment = ui::vbCenter;
    l.SetFontBold(true);
    l.SetBackColor(sfondo);
    l.SetForeColor(testo);
}

// Keeps label and stored cell in step: the sign is stored with the text so that the printout can
// mark negatives without parsing it. Zero is shown in black.
void MostraValore(ui::Label& l, CellaMostrata& mostrata, std::int64_t v) {
    mostrata = {TestoScompenso(v), v < 0};
    l.SetCaption(mostrata.Testo);
    l.SetForeColor(v < 0 ? Negativo : ui::Nero);
}

// The leading digits of a box, 0 for none; a number past 16 bits stays in range.
std::int32_t Volte(const std::string& testo) {
    // The clamp comes before the cast because converting a double outside the integer's range is
    // undefined. "36" gives 36 and an empty box gives 0.
    return static_cast<std::int32_t>(std::clamp(std::trunc(vb::Val(testo)), 0.0, 32767.0));
}

const char* const SenzaRuota = "E' necessario selezionare almeno una ruota!";

} // namespace

frmScompensatiRaz::frmScompensatiRaz() : ui::Form(FormName) {
    SetCaption("Numeri scompensati");
    SetClientSize(9480, 10752);
    cboFormazione.Style = 2;
    for (const char* v : {"Decine", "Cadenze", "Figure", "Gemelli"}) cboFormazione.AddItem(v);
    cboFormazione.SetToolTipText("Formazione per ambo da ricercare");
    txtNumeroVolte.SetText("36");
    txtNumeroVolte.MaxLength = 2;
    txtNumeroVolte.Alignment = ui::vbCenter;
    txtDataFine.Alignment = ui::vbCenter;
    txtDataInizio.SetVisible(false);
    txtDataInizio.Locked = true;
    // Cells are numbered row by row, so 1 to 10 are the first row and 91 to 100 the last.
    for (int k = 1; k <= 100; ++k) {
        Stile(lblDescrizione[k], CianoCella, ui::Nero);
        Stile(lblScompenso[k], ui::Bianco, ui::Nero);
    }
    for (int r = 1; r <= 10; ++r) {
        Stile(lblDescrizioneDecina[r], GialloGruppo, ui::Nero);
        Stile(lblSomma[r], GialloGruppo, ui::Nero);
    }
    for (ui::Label* l : {&Label[0], &lblTitolo, &Label[2]}) Stile(*l, Navy, GialloTesto);

    FormLoad = [this] { Form_Load(); };
    FormUnload = [this](int&) { common::SalvaPosizioneForm(*this); };
    chkRuota.On(&ui::Control::Click, [this](int i) { chkRuota_Click(i); });
    cmdSede.On(&ui::Control::Click, [this](int i) { cmdSede_Click(i); });
    // The rows are groups of the chosen formation, so a new choice empties the table; nothing is
    // recalculated until cmdCalcola is clicked.
    cboFormazione.Click = [this] {
        FormazioneScelta = std::max(0, cboFormazione.ListIndex());
        PulisciTabella();
    };
    cmdCalcola.Click = [this] { cmdCalcola_Click(); };
    cmdDataPrec.Click = [this] { cmdDataPrec_Click(); };
    cmdDataSucc.Click = [this] { cmdDataSucc_Click(); };
    cmdUltima.Click = [this] { cmdUltima_Click(); };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    cmdPrintToFile.Click = [this] { cmdPrintToFile_Click(); };
    cmdHelp.Click = [] { common::ctx().Guida.HelpContext(4030); };
    txtNumeroVolte.GotFocus = [this] {
        txtNumeroVolte.SelStart = 0;
        txtNumeroVolte.SelLength = 3;
    };
    // Every key pressed in the box empties the table, even one the filter turns away.
    txtNumeroVolte.KeyPress = [this](int& tasto) {
        tasto = common::FiltraTastoNumerico(tasto);
        PulisciTabella();
    };
}

void frmScompensatiRaz::Form_Load() {
    auto& c = common::ctx();
    c.FormCorrente = this;
    common::PosizionaForm(*this, c.PosizioneCentrata);
    common::CaricaRuoteConNazionale();
    // The count is made here because chkRuota_Click returns early while settings load.
    NumeroRuoteScelte = 0;
    for (int i = 1; i <= 11; ++i)
        if (chkRuota[i].Value() == ui::vbChecked) ++NumeroRuoteScelte;
    // Box 0 stands for all the wheels and overrides the count: ten of them, or eleven when box 11
    // is ticked too.
    if (chkRuota[0].Value() == ui::vbChecked) NumeroRuoteScelte = chkRuota[11].Value() == ui::vbChecked ? 11 : 10;
    cboFormazione.SetListIndex(0);
    common::ImpostaColoriForm(*this);
}

// Blanks the labels and the stored rows together; if the rows were left, print and file would
// still give out a table no longer on screen. Title, heading, count and date stay in mostrata_,
// which does no harm since the export test looks only at the rows.
void frmScompensatiRaz::PulisciTabella() {
    for (int k = 1; k <= 100; ++k) {
        lblScompenso[k].SetCaption("");
        lblScompenso[k].SetForeColor(ui::Nero);
        lblDescrizione[k].SetCaption("");
    }
    for (int r = 1; r <= 10; ++r) {
        lblDescrizioneDecina[r].SetCaption("");
        lblSomma[r].SetCaption("");
        lblSomma[r].SetForeColor(ui::Nero);
    }
    for (auto& riga : mostrata_.Righe) riga = {};
}

// Ignored while cmdSede_Click sets several boxes and while settings load, as both would otherwise
// recount and clear at each box. In other cases the shared helper adjusts the boxes first and the
// count is taken afterwards.
void frmScompensatiRaz::chkRuota_Click(int Index) {
    if (BloccoSede) return;
    auto& c = common::ctx();
    if (c.CaricamentoImpostazioni) return;
    PulisciTabella();
    c.FormCorrente = this;
    common::CambiaRuotaConNazionale(*this, Index);
    NumeroRuoteScelte = common::ContaRuoteSelezionate(*this);
    PulisciTabella();
}

void frmScompensatiRaz::cmdSede_Click(int Index) {
    // Wheels by button: Roma, Milano, Napoli. The order must match the captions given to cmdSede
    // in the header.
    static const std::vector<std::vector<int>> sedi{{2, 3, 8, 11}, {4, 5, 9, 10}, {1, 6, 7}};
    const auto& ruote = sedi[static_cast<std::size_t>(Index)];
    BloccoSede = true;
    for (int i = 0; i <= 11; ++i) chkRuota[i].SetValue(ui::vbUnchecked);
    // All boxes but the seat's last are ticked under the lock; the last is ticked after it is
    // lifted, so that chkRuota_Click runs once for the whole seat. For Roma, 2, 3 and 8 are silent
    // and 11 triggers the recount.
    for (std::size_t k = 0; k + 1 < ruote.size(); ++k) chkRuota[ruote[k]].SetValue(ui::vbChecked);
    BloccoSede = false;
    chkRuota[ruote.back()].SetValue(ui::vbChecked);
    PulisciTabella();
}

// Besides building the title text it refreshes NumeroRuoteScelte, which cmdCalcola_Click relies on
// for its test that a wheel is chosen.
std::string frmScompensatiRaz::DescrizioneRuote() {
    auto& c = common::ctx();
    c.FormCorrente = this;
    NumeroRuoteScelte = common::ContaRuoteSelezionate(*this);
    std::array<bool, 12> spuntate{};
    for (int i = 0; i <= 11; ++i) spuntate[static_cast<std::size_t>(i)] = chkRuota[i].Value() == ui::vbChecked;
    return DescrizioneRuoteScompensati(spuntate, c.NomiRuote, c.SigleRuote);
}

void frmScompensatiRaz::cmdCalcola_Click() {
    common::CMouse mouse;
    mouse.SetPointer(11);
    mostrata_.Titolo = "Scompensati " + DescrizioneRuote();
    lblTitolo.SetCaption(mostrata_.Titolo);
    auto& c = common::ctx();
    // A run refused (its date, its count, no wheel) empties the table of the run before: it came
    // from other inputs than the boxes hold now, and File and Stampa would give it out.
    const auto trovata = common::CercaEstrazione(txtDataFine.Text(), false);
    if (trovata.ErroreData) return PulisciTabella();
    c.EstrazioneTrovata = trovata.EstrazioneTrovata;
    // The box takes the date of the draw found, which is also the date stored for the printout at
    // the end.
    txtDataFine.SetText(vb::FormatData(trovata.DataEstrazioneTrovata));
    if (!common::ConteggiInteri({&txtNumeroVolte})) return PulisciTabella();
    const std::int32_t volte = Volte(txtNumeroVolte.Text());
    if (NumeroRuoteScelte == 0) return PulisciTabella();
    c.FormCorrente = this;
    // The scan runs to its end without yielding: nothing on the window can change what
    // it reads while it runs.
    const auto valori = CalcolaScompensatiRaz(c.Estrazioni.Tutti(), trovata.EstrazioneTrovata, volte,
                                              common::RuoteSelezionate(*this), common::FiltroCorrente());
    mostrata_.Formazione = IntestazioneGruppiScompensati(FormazioneScelta);
    Label[0].SetCaption(mostrata_.Formazione);
    int r = 1;
    for (const GruppoTabella& g : GruppiTabellaScompensati(FormazioneScelta)) {
        auto& riga = mostrata_.Righe.at(static_cast<std::size_t>(r - 1));
        std::int64_t somma = 0;
        // Row 3 starts at cell 21. A group with fewer than ten numbers leaves the rest of its row
        // untouched; those cells are already blank, because changing the formation clears the
        // table.
        int k = 10 * (r - 1) + 1;
        for (int n : g.Numeri) {
            // Results are indexed by the Lotto number itself, not by its place in the table.
            const std::int16_t v = valori[static_cast<std::size_t>(n)];
            // Turns the running cell into a column from 0: cell 23 in row 3 gives 23 - 20 - 1 = 2,
            // the third column.
            const auto colonna = static_cast<std::size_t>(k - 10 * (r - 1) - 1);
            riga.Numeri.at(colonna) = std::to_string(n);
            lblDescrizione[k].SetCaption(riga.Numeri[colonna]);
            MostraValore(lblScompenso[k], riga.Valori[colonna], v);
            somma += v;
            ++k;
        }
        riga.Gruppo = g.Etichetta;
        lblDescrizioneDecina[r].SetCaption(g.Etichetta);
        MostraValore(lblSomma[r], riga.Somma, somma);
        ++r;
    }
    // The count and date of this run head its table, whatever the boxes show since.
    mostrata_.Volte = txtNumeroVolte.Text();
    mostrata_.DataFine = txtDataFine.Text();
}

void frmScompensatiRaz::cmdDataPrec_Click() {
    auto& c = common::ctx();
    const auto trovata = common::CercaEstrazione(txtDataFine.Text(), false);
    if (!trovata.ErroreData) c.EstrazioneTrovata = trovata.EstrazioneTrovata;
    --c.EstrazioneTrovata;
    // Stepping back stops at draw 19: from there the decrement gives 18, and the box and the table
    // stay as they are.
    if (c.EstrazioneTrovata <= 18) return;
    txtDataFine.SetText(common::DataEstrazione(c.EstrazioneTrovata));
    PulisciTabella();
}

void frmScompensatiRaz::cmdDataSucc_Click() {
    auto& c = common::ctx();
    const auto trovata = common::CercaEstrazione(txtDataFine.Text(), false);
    if (!trovata.ErroreData) c.EstrazioneTrovata = trovata.EstrazioneTrovata;
    // At the last draw nothing changes, so a table already computed survives the click.
    if (c.EstrazioneTrovata >= c.NumeroEstrazioni) return;
    ++c.EstrazioneTrovata;
    txtDataFine.SetText(common::DataEstrazione(c.EstrazioneTrovata));
    PulisciTabella();
}

void frmScompensatiRaz::cmdUltima_Click() {
    auto& c = common::ctx();
    if (c.EstrazioneTrovata >= c.NumeroEstrazioni) return;
    c.EstrazioneTrovata = c.NumeroEstrazioni;
    txtDataFine.SetText(common::DataEstrazione(c.NumeroEstrazioni));
    PulisciTabella();
}

// Returns a copy, with the count and date stored by the last completed run and not read again from
// the boxes.
TabellaScompensatiMostrata frmScompensatiRaz::TabellaMostrata() const {
    return mostrata_;
}

void frmScompensatiRaz::cmdStampa_Click() {
    // Before a search, or once a change of wheels has emptied the table, there is nothing
    // to print.
    if (common::RifiutaStampaVuota(
            std::all_of(mostrata_.Righe.begin(), mostrata_.Righe.end(), [](const auto& r) { return r.Gruppo.empty(); })))
        return;
    // Taken before the dialog opens, so the pages come from one fixed table.
    const TabellaScompensatiMostrata t = TabellaMostrata();
    common::StampaConDialogo([&](ui::Printer& p, int copie) { StampaScompensatiRaz(p, copie, t); });
}

void frmScompensatiRaz::cmdPrintToFile_Click() {
    // The suggested file name is the run's title, wheels included; an empty answer writes nothing.
    const std::string file = common::ChiediFileRapporto(
        std::all_of(mostrata_.Righe.begin(), mostrata_.Righe.end(), [](const auto& r) { return r.Gruppo.empty(); }),
        mostrata_.Titolo);
    if (file.empty()) return;
    common::ScriviRapporto(file, RapportoScompensatiRaz(TabellaMostrata()));
}

} // namespace stats

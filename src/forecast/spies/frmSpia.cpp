/*
 * Wires the controls of the window, runs the search and turns its result into list rows, a
 * printout or a text report. cmdCalcola_Click checks the input, runs CercaSpiaSpiato inside
 * common::Esegui, fills ListView1 through righe_ and last of all stores the heading in corsa_.
 * Both outputs take their heading from Intestazione and their lines from RigaSpia, so they
 * describe the search that was made even if the controls have changed since. The list, righe_,
 * corsa_ and totUscite_ belong together and are cleared together.
 */
#include "forecast/spies/frmSpia.h"

#include "common/CMouse.h"
#include "common/Context.h"
#include "common/Esecuzione.h"
#include "common/RapportoTesto.h"
#include "common/StampaProtetta.h"
#include "common/modSettaggi.h"
#include "forecast/spies/SpiaSpiato.h"
#include "forecast/spies/StampaSpie.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <algorithm>

namespace forecast::spie {

namespace {

// Returns void, which lets the checks below warn and leave in a single return statement.
void AvvisoSpia(const std::string& testo) { ui::MsgBox(testo, ui::vbExclamation, ui::app().Title); }

} // namespace

frmSpia::frmSpia() : ui::Form(FormName) {
    SetCaption("Numero spia, spiato e numero prevalente in decina ");
    SetClientSize(11520, 6780);
    // Wheels are numbered from 1. Box 0 has the same place as box 1 in the layout, so it has to
    // stay hidden.
    chkRuota[0].SetVisible(false);
    // The handlers capture the pointer t by value. It points to a member of the window, so it
    // stays valid after the loop, where a reference to t would not.
    for (ui::TextBox* t : {&txtSpia, &txtSpiato}) {
        t->MaxLength = 2;
        t->Alignment = 2;
        t->SetFontBold(true);
        t->GotFocus = [t] {
            t->SelStart = 0;
            // Longer than the two characters allowed, so the whole text is selected and the next
            // key replaces it.
            t->SelLength = 20;
        };
        t->KeyPress = [](int& tasto) { tasto = common::FiltraTastoNumerico(tasto, false, false); };
        t->Validate = [t](int& annulla) {
            const double v = vb::Val(t->Text());
            // An empty box evaluates to 0 and is let through, so the user can leave it blank while
            // moving around. The minimum of 1 is enforced when the search starts.
            if (v < 0 || v > 90) {
                annulla = 1;
                AvvisoSpia("inserisci un numero tra 1 e 90 !");
                t->SelStart = 0;
                t->SelLength = 20;
            }
        };
    }
    for (int p = 1; p <= 5; ++p) chkPosizione[p].SetEnabled(false);
    // Entry k of the list stands for k + 1 shots, which is why the index is read back with 1
    // added.
    for (int c = 1; c <= 9; ++c) cboColpi.AddItem(std::to_string(c));
    cboColpi.Style = 2;
    // Index d covers d * 10 + 1 to d * 10 + 10, so d = 8 is "81 - 90".
    for (int d = 0; d < 9; ++d)
        cboDecina.AddItem(d == 0 ? " 1 - 10" : std::to_string(d * 10 + 1) + " - " + std::to_string(d * 10 + 10));
    cboDecina.Style = 2;
    ListView1.AddColumn("Numero", 900, 0);
    ListView1.AddColumn("Sortite tot.", 1100, 0);
    // All nine shot columns exist from the start. A search with fewer shots fills only the first
    // ones.
    for (int k = 1; k <= 9; ++k) ListView1.AddColumn(vb::Ordinale(k) + " Colpo", 900, k <= 6 ? 2 : 0);
    txtDataInizio.SetVisible(false);
    txtDataFine.SetVisible(false);

    FormLoad = [this] { Form_Load(); };
    FormUnload = [this](int&) { common::SalvaPosizioneForm(*this, false); };
    // The current window is set before the helper is called, and the wheel it returns is kept in
    // RuotaScelta. The search reads that field and does not look at the boxes again.
    for (int i = 1; i <= 11; ++i)
        chkRuota[i].Click = [this, i] {
            common::ctx().FormCorrente = this;
            RuotaScelta = common::CambiaModificaCancellaRuotaSingola(*this, i);
        };
    // The ticks are not cleared here when the option is switched off. The search looks at them
    // only while chkPosDet is checked.
    chkPosDet.Click = [this] {
        for (int p = 1; p <= 5; ++p) chkPosizione[p].SetEnabled(chkPosDet.Value() == ui::vbChecked);
    };
    txtSpiato.Change = [this] {
        if (txtSpiato.Text().empty()) return;
        // Typing the spied number proposes its own decade, which the user can still change.
        // Subtracting 1 first keeps the tens in the right group: 10 gives index 0, 11 gives 1 and
        // 90 gives 8.
        const int n = vb::ValTroncato(txtSpiato.Text(), vb::LimiteLng);
        // Only the nine decades exist: anything else leaves no decade chosen.
        cboDecina.SetListIndex(n >= 1 && n <= 90 ? (n - 1) / 10 : -1);
    };
    // Columns arrive numbered from 1 and sort keys start at 0. The direction flips at every click,
    // also when the click is on a different column from the last one.
    ListView1.ColumnClick = [this](int colonna) {
        ListView1.SetSortKey(colonna - 1);
        ListView1.SetSorted(true);
        ListView1.SetSortOrder(ListView1.SortOrder() == 0 ? 1 : 0);
    };
    cmdHelp.Click = [] { common::ctx().Guida.HelpContext(4150); };
    cmdCalcola.Click = [this] { cmdCalcola_Click(); };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    cmdPrintToFile.Click = [this] { cmdPrintToFile_Click(); };
}

void frmSpia::Form_Load() {
    auto& c = common::ctx();
    c.FormCorrente = this;
    common::PosizionaForm(*this, c.PosizioneCentrata);
    common::CaricaSettaggiRicerca(true);
    // Aligns RuotaScelta with the boxes once the settings call has run. If several were ticked the
    // highest index would win, and with none the field keeps its value.
    for (int i = 1; i <= 11; ++i)
        if (chkRuota[i].Value() == ui::vbChecked) RuotaScelta = i;
    cboDecina.SetListIndex(0);
    // Index 2 is three shots.
    cboColpi.SetListIndex(2);
    common::ImpostaColoriForm(*this);
}

void frmSpia::cmdCalcola_Click() {
    // A second click while a search is running is ignored, so a run never clears the list another
    // is about to fill.
    if (common::Esecuzione::InCorso()) return;
    common::CMouse clessidra;
    clessidra.SetPointer(11);
    ParametriSpiaSpiato p;
    // A text that is no whole number ("1a") is refused as an empty box is.
    p.Spia = common::TestoIntero(txtSpia.Text()) ? vb::ValTroncato(txtSpia.Text(), vb::LimiteLng) : 0;
    // Catches empty, non-numeric and zero input together, since the first two were turned into 0.
    if (p.Spia < 1) {
        AvvisoSpia("E' necessario selezionare il numero spia !");
        ui::Fuoco(txtSpia);
        return;
    }
    p.Spiato = common::TestoIntero(txtSpiato.Text()) ? vb::ValTroncato(txtSpiato.Text(), vb::LimiteLng) : 0;
    if (p.Spiato < 1) {
        AvvisoSpia("E' necessario selezionare il numero da spiare !");
        ui::Fuoco(txtSpiato);
        return;
    }
    common::Periodo periodo;
    if (!common::LeggiPeriodo(&DTPickerDa, DTPickerA, periodo)) return;
    // A start after the end is refused as the sibling windows refuse it, the list left as it was.
    if (periodo.Fine < periodo.Inizio) return AvvisoSpia("Data finale minore della data iniziale !");
    // Five set bits, one for each drawn position, so by default every position counts. With
    // chkPosDet checked the mask is rebuilt from the ticked boxes alone, and an empty mask is
    // refused.
    p.Posti = 0x1F;
    if (chkPosDet.Value() == ui::vbChecked) {
        p.Posti = 0;
        for (int q = 1; q <= 5; ++q)
            if (chkPosizione[q].Value() == ui::vbChecked) p.Posti |= Posto(q);
        if (p.Posti == 0) return AvvisoSpia("E' necessario selezionare almeno una posizione estrattiva !");
    }
    // Clearing starts only after every check has passed, so refused input leaves the previous
    // list, heading and count usable.
    ListView1.Clear();
    righe_.Svuota();
    corsa_.Svuota();
    // With sorting off, the new rows stay in the order in which the search returns them, whatever
    // column was sorted before.
    ListView1.SetSorted(false);
    totUscite_.clear();
    lblTotUscite.SetCaption(totUscite_);
    ProgressBar1.SetMax(periodo.Fine - periodo.Inizio);
    p.Ruota = RuotaScelta;
    p.Decina = cboDecina.ListIndex() + 1;
    // With nothing selected the index is -1, which max raises to 0, giving one shot. Index 2 gives
    // 3.
    p.Colpi = std::max(cboColpi.ListIndex(), 0) + 1;
    p.Periodo = periodo;
    p.Filtro = common::FiltroCorrente();
    common::OpzioniEsecuzione o;
    o.Esc = true;
    o.Barra = &ProgressBar1;
    // The lambda borrows p and the engine borrows e by reference. That works because Esegui hands
    // back the finished result before this function goes on.
    const auto esito = common::Esegui(*this, o, [&](common::Esecuzione& e) {
        return CercaSpiaSpiato(
            common::ctx().Estrazioni.Tutti(), p, [&e](std::int32_t v) { e.Progresso(v); }, [&e] { return e.Stop(); });
    });
    // A stopped search lists nothing: the list and the count stay empty, as the run left them.
    if (!esito.Mostrabile() || esito.Righe.Interrotto) return;
    const RisultatoSpiaSpiato& r = esito.Righe;
    ProgressBar1.SetValue(ProgressBar1.Max());
    for (const RigaDecina& riga : r.Righe) {
        // celle holds the total and the shots, and mostrata puts the number in front of them. So
        // mostrata[1] is the total and mostrata[k + 1] is shot k, the layout RigaSpia relies on.
        // Three shots make five entries.
        std::vector<std::string> celle{vb::ADestra(riga.Totale, 4)};
        for (int k = 1; k <= p.Colpi; ++k) celle.push_back(vb::ADestra(riga.Colpi[static_cast<std::size_t>(k)], 3));
        std::vector<std::string> mostrata{"  " + vb::ADestra(riga.Numero, 2)};
        mostrata.insert(mostrata.end(), celle.begin(), celle.end());
        auto& voce = righe_.Aggiungi(ListView1, mostrata, mostrata[0], celle);
        voce.SetCellStyle(0, ui::RGB(0, 0, 255), true);
        voce.SetCellStyle(1, ui::RGB(0, 0x40, 0), true);
    }
    totUscite_ = "Uscite " + vb::ConArticolo("del", p.Spiato) + " dopo " + vb::ConArticolo("il", p.Spia) +
                 " nel periodo considerato : " + std::to_string(r.Eventi);
    lblTotUscite.SetCaption(totUscite_);
    // Has to come after totUscite_ is set, because the heading copies that text. Stored earlier,
    // it would carry an empty count line.
    corsa_.Tieni(IntestazioneControlli());
}

std::vector<std::string> frmSpia::Intestazione() const {
    return corsa_.Oppure([this] { return IntestazioneControlli(); });
}

// The six lines are a fixed contract with the callers: 0 to 4 are the heading and 5 holds the
// column titles. A line added in between shifts both reports.
std::vector<std::string> frmSpia::IntestazioneControlli() const {
    const auto& c = common::ctx();
    const std::string ruota = RuotaScelta >= 1 && RuotaScelta <= 11 ? c.NomiRuote[static_cast<std::size_t>(RuotaScelta)] : "";
    const int colpi = std::max(cboColpi.ListIndex(), 0) + 1;
    std::string titoli = " Numero  Sortite tot. ";
    // Each title is eight characters wide as long as the shot has one digit, matching the step of
    // 8 in RigaSpia.
    for (int i = 1; i <= colpi; ++i) titoli += std::to_string(i) + "'Colpo ";
    return {"Quintara by Verdane - Stampa risultati ricerca numero spia/spiato",
            "Ruota : " + vb::RTrim(ruota) + " - Numero spia " + txtSpia.Text() + " - Numero spiato " + txtSpiato.Text(),
            "Dal " + vb::FormatData(DTPickerDa.Value()) + " al " + vb::FormatData(DTPickerA.Value()),
            totUscite_,
            "Numeri sortiti nella decina considerata " + cboDecina.Text() + " nei " + std::to_string(colpi) +
                " colpi successivi all'evento",
            titoli};
}

namespace {

// A listed row as a line of the given width, the number and the shot cells at their columns.
std::string RigaSpia(const std::vector<std::string>& mostrata, std::size_t larghezza, std::size_t numero,
                     std::size_t colpo) {
    // Rows are shorter than nine shots when fewer were searched, so a missing cell reads as empty
    // text.
    const auto testo = [&](std::size_t k) { return k < mostrata.size() ? mostrata[k] : std::string(); };
    std::string riga(larghezza, ' ');
    ScriviInColonna(riga, numero, vb::ADestra(testo(0), 4));
    ScriviInColonna(riga, 13, vb::ADestra(testo(1), 4));
    // Shot k goes to column 8 * k + colpo: with colpo 17 the first is at 25 and the third at 41.
    // Cells that are missing leave their blanks untouched.
    for (int k = 1; k <= 9; ++k) {
        const std::string cella = testo(static_cast<std::size_t>(k) + 1);
        if (!cella.empty()) ScriviInColonna(riga, 8 * static_cast<std::size_t>(k) + colpo, vb::ADestra(cella, 3));
    }
    return riga;
}

} // namespace

void frmSpia::cmdStampa_Click() {
    if (common::RifiutaStampaVuota(ListView1.Count() == 0)) return;
    const auto testata = Intestazione();
    common::StampaConDialogo([&](ui::Printer& pr, int copie) {
        // A fixed-width font is needed because both the columns and the centring are made of
        // spaces.
        pr.Font.Name = "Courier New";
        pr.Font.Size = 10;
        pr.Font.Bold = true;
        const auto centrata = [&](const std::string& t) {
            // Centres on 96 characters: a text of 60 gets (96 - 60) / 2 - 1 = 17 leading spaces.
            // The max keeps the count from going negative on long texts.
            pr.Print(std::string(static_cast<std::size_t>(std::max((96 - static_cast<int>(vb::Len(t))) / 2 - 1, 0)), ' ') + t);
        };
        for (int copia = 1; copia <= copie; ++copia) {
            pr.Print("");
            centrata(testata[0]);
            pr.Print("");
            centrata(testata[1]);
            centrata(testata[2]);
            pr.Print("");
            centrata(testata[3]);
            centrata(testata[4]);
            pr.Print("");
            // The extra space moves the titles one column right, which is why the rows below use 4
            // and 18 where the text report uses 3 and 17.
            pr.Print(" " + testata[5]);
            pr.Print("");
            for (const auto& mostrata : righe_.InOrdine(ListView1)) pr.Print(RigaSpia(mostrata, 93, 4, 18));
        }
    });
}

void frmSpia::cmdPrintToFile_Click() {
    const auto& c = common::ctx();
    const std::string ruota = RuotaScelta >= 1 && RuotaScelta <= 11 ? c.NomiRuote[static_cast<std::size_t>(RuotaScelta)] : "";
    const std::string file = common::ChiediFileRapporto(ListView1.Count() == 0, "Quintara - Spia e spiato su " + ruota);
    if (file.empty()) return;
    const auto testata = Intestazione();
    std::vector<std::string> righe(testata.begin(), testata.begin() + 5);
    righe.push_back(RigaVuotaSpie);
    righe.push_back(testata[5]);
    for (const auto& mostrata : righe_.InOrdine(ListView1)) righe.push_back(RigaSpia(mostrata, 100, 3, 17));
    common::ScriviRapporto(file, righe);
}

} // namespace forecast::spie

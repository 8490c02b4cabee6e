/*
 * Shows the summary of a multilevel Top 20 calculation in a small window beside the one that ran
 * it. Mostra drives it: it sets the columns for the group size, shows the window, then turns each
 * computed row into a list item and keeps the row itself in righe_. Printing and the text report
 * read the rows back through RigheMostrate, so they follow the list as it stands, under the date
 * kept in data_.
 */
#include "stats/multilevel/frmRitMulti3Top10.h"

#include "common/StampaProtetta.h"
#include "common/RapportoTesto.h"
#include "common/modSettaggi.h"
#include "stats/multilevel/StampaTop20Livelli.h"
#include "ui/Constants.h"
#include "ui/Palette.h"

#include <cstddef>

namespace stats {

namespace {

using ui::Rosso;

// Width of the list and of the window for groups of one, two and three numbers.
struct Larghezze {
    int lista, finestra;
};
constexpr Larghezze PerQuanti[] = {{3840, 4185}, {4200, 4550}, {4800, 5150}};

} // namespace

frmRitMulti3Top10::frmRitMulti3Top10() : ui::Form(FormName) {
    SetCaption("Quintara - Ritardi multilivello  TOP 20");
    SetClientSize(5400, 5748); // the date of the summary whole beside the list
    txtDataElaborazione.SetEnabled(false);

    FormLoad = [this] { Form_Load(); };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    cmdPrintToFile.Click = [this] { cmdPrintToFile_Click(); };
    cmdChiudi.Click = [this] { cmdChiudi_Click(); };
}

// The summary keeps no place of its own: its owner puts it beside itself.
void frmRitMulti3Top10::Form_Load() { common::ImpostaColoriForm(*this); }

void frmRitMulti3Top10::PreparaColonne(int quanti) {
    // Held to 1-3 because it picks the entry of PerQuanti: 0 becomes 1, 5 becomes 3. The later
    // steps use quanti_, not the raw argument, so columns, calculation and cells agree.
    quanti_ = quanti < 1 ? 1 : quanti > 3 ? 3 : quanti;
    ListViewTop.Clear();
    ListViewTop.ClearColumns();
    ListViewTop.SetSorted(false);
    ListViewTop.AddColumn("Liv.", 700, ui::vbLeftJustify);
    // With two numbers the columns take 700 + 2 * 550 + 1250 + 750 = 3800 of the 4200 wide list.
    for (int k = 0; k < quanti_; ++k) ListViewTop.AddColumn("N.", 550, ui::vbLeftJustify);
    ListViewTop.AddColumn("Ruote", 1250, ui::vbCenter);
    ListViewTop.AddColumn("Rit.", 750, ui::vbCenter);
    const Larghezze& l = PerQuanti[quanti_ - 1];
    ListViewTop.Move(ListViewTop.Left(), ListViewTop.Top(), l.lista);
    Move(Left(), Top(), l.finestra);
}

void frmRitMulti3Top10::Mostra(ui::Form& proprietario, const RisultatoMultilivello& primoPasso,
                               const RisultatoMultilivello& secondoPasso, const std::vector<int>& livelli, int quanti,
                               ModoRuoteMultilivello modo, const std::string& data) {
    PreparaColonne(quanti);
    data_ = data;
    txtDataElaborazione.SetText(data_);
    Show(0, &proprietario);
    // The list and the rows behind it are emptied together, so a second call does not add to the
    // previous summary.
    ListViewTop.Clear();
    righe_.Svuota();
    Move(proprietario.Left() + proprietario.Width(), proprietario.Top());

    for (RigaTop20 r : CalcolaRiepilogoTop20(primoPasso, secondoPasso, livelli, quanti_, modo).Righe) {
        // The row as listed: as many number cells as the list has columns for.
        r.Numeri.resize(static_cast<std::size_t>(quanti_));
        r.Evidenziati.resize(static_cast<std::size_t>(quanti_), false);
        std::vector<std::string> celle(r.Numeri);
        celle.push_back(r.Ruote);
        celle.push_back(r.Ritardo);
        // Level and highlights are copied out first: the call that adds the row also moves r away,
        // and the highlights are still needed after it.
        const std::string livello = r.Livello;
        const std::vector<bool> evidenziati = r.Evidenziati;
        ui::ListItem& voce = righe_.Aggiungi(ListViewTop, std::move(r), livello, celle);
        for (std::size_t k = 0; k < evidenziati.size(); ++k) {
            if (!evidenziati[k]) continue;
            // Cell 0 holds the level, so number k sits in cell k + 1: a highlight on the second
            // number (k = 1) colours cell 2.
            voce.SetCellColor(static_cast<int>(k) + 1, Rosso);
            voce.SetCellBold(static_cast<int>(k) + 1, true);
        }
    }
}

std::vector<RigaTop20> frmRitMulti3Top10::RigheMostrate() const { return righe_.InOrdine(ListViewTop); }

void frmRitMulti3Top10::cmdStampa_Click() {
    // One copy of the rows serves both the empty check and the printout.
    const std::vector<RigaTop20> righe = RigheMostrate();
    if (common::RifiutaStampaVuota(righe.empty())) return;
    common::StampaConDialogo([&](ui::Printer& p, int copie) { StampaTop20(p, copie, righe, data_); });
}

void frmRitMulti3Top10::cmdPrintToFile_Click() {
    const std::string file = common::ChiediFileRapporto(RigheMostrate().empty(), NomeRapportoTop20);
    // An empty name ends the command before anything is written.
    if (file.empty()) return;
    common::ScriviRapporto(file, RapportoTop20(RigheMostrate(), data_));
}

void frmRitMulti3Top10::cmdChiudi_Click() { Unload(); }

} // namespace stats

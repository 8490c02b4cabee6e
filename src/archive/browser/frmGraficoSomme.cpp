/*
 * Charts one sum and one distance per point for the window that opens it, as bars or lines. Riempi
 * may be called again while the window is open: it resizes the data, rebuilds the row labels and
 * redraws, leaving the series setup of the constructor alone.
 */
#include "archive/browser/frmGraficoSomme.h"

#include "common/StampaProtetta.h"

#include "common/Context.h"
#include "common/modSettaggi.h"
#include "ui/Palette.h"
#include "ui/Platform.h"

#include <algorithm>

namespace archive {

frmGraficoSomme::frmGraficoSomme() : ui::Form(FormName) {
    SetCaption(" Grafico Somme e distanze");
    SetClientSize(9135, 5580);
    MSChart1.SetSize(0, 2);
    MSChart1.ColumnLabels = {"Somme", "Distanze"};
    // Same order as ColumnLabels and the two legend squares below: sums first, then distances.
    // Riempi writes columns 1 and 2 in that order too.
    MSChart1.SeriesColors = {ui::Rosso, ui::VerdeAcceso};
    Label1[0].SetBackColor(ui::Rosso);
    Label1[1].SetBackColor(ui::VerdeAcceso);
    FormLoad = [this] { Form_Load(); };
    Resize = [this] { Form_Resize(); };
    FormUnload = [this](int&) { common::SalvaPosizioneForm(*this); };
    cmdTipoGrafico.Click = [this] { cmdTipoGrafico_Click(); };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
}

void frmGraficoSomme::Form_Load() {
    common::ctx().FormCorrente = this;
    common::PosizionaForm(*this, true);
    common::ImpostaColoriForm(*this);
    cmdTipoGrafico.SetToolTipText("Grafico a barre/Grafico a linee");
}

void frmGraficoSomme::Form_Resize() {
    const int larghezza = Width() - 175;
    if (larghezza > 0) MSChart1.Move(MSChart1.Left(), MSChart1.Top(), larghezza, MSChart1.Height());
}

void frmGraficoSomme::Riempi(const std::string& descrizione, const std::vector<Punto>& punti) {
    lblDescrizione.SetCaption(descrizione);
    MSChart1.SetSize(static_cast<int>(punti.size()), 2);
    // Labels are appended in the loop, so those of the previous fill must go first or they would
    // stay in front of the new ones.
    MSChart1.RowLabels.clear();
    for (std::size_t i = 0; i < punti.size(); ++i) {
        const int riga = static_cast<int>(i) + 1;
        MSChart1.RowLabels.push_back(punti[i].Etichetta);
        // Lifts a negative value to 0, so a cell without a value still keeps its place along the
        // axis.
        MSChart1.SetValue(riga, 1, std::max(punti[i].Somma, 0));
        MSChart1.SetValue(riga, 2, std::max(punti[i].Distanza, 0));
    }
    MSChart1.Refresh();
}

void frmGraficoSomme::cmdTipoGrafico_Click() { ui::AlternaBarreLinee(MSChart1, cmdTipoGrafico); }

void frmGraficoSomme::cmdStampa_Click() { common::StampaFinestraLargaPagina(*this); }

} // namespace archive

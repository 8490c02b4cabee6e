/*
 * Draws the sums and distances it is handed as two series, one chart row per point. The window
 * computes nothing itself: its opener shows it and then calls Riempi, and each call replaces the
 * former rows while the series names and colours set in the constructor stay.
 */
#include "archive/browser/frmGrafico30Somme.h"

#include "common/StampaProtetta.h"

#include "common/Context.h"
#include "common/modSettaggi.h"
#include "ui/Constants.h"
#include "ui/Palette.h"
#include "ui/Platform.h"
#include "ui/Printer.h"

#include <exception>
#include <string>
#include <algorithm>

namespace archive {

frmGrafico30Somme::frmGrafico30Somme() : ui::Form(FormName) {
    SetCaption(" Grafico Somme e distanze");
    SetClientSize(11135, 5580);
    MSChart1.SetSize(0, 2);
    MSChart1.ColumnLabels = {"Somme", "Distanze"};
    MSChart1.SeriesColors = {ui::Rosso, ui::VerdeAcceso};
    Label1[0].SetBackColor(ui::Rosso);
    Label1[1].SetBackColor(ui::VerdeAcceso);
    FormLoad = [this] {
        common::ctx().FormCorrente = this;
        common::PosizionaForm(*this, common::ctx().PosizioneCentrata);
        common::ImpostaColoriForm(*this);
        cmdTipoGrafico.SetToolTipText("Grafico a barre/Grafico a linee");
    };
    Resize = [this] {
        // The chart follows the window's width less 175, so 11175 gives 11000. At 175 or less the
        // result is not positive and the chart keeps its last width.
        const int larghezza = Width() - 175;
        if (larghezza > 0) MSChart1.Move(MSChart1.Left(), MSChart1.Top(), larghezza, MSChart1.Height());
    };
    FormUnload = [this](int&) { common::SalvaPosizioneForm(*this); };
    cmdTipoGrafico.Click = [this] { cmdTipoGrafico_Click(); };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
}

void frmGrafico30Somme::Riempi(const std::string& descrizione, const std::vector<frmGraficoSomme::Punto>& punti) {
    lblDescrizione.SetCaption(descrizione);
    // Sized before the values are written, so that each row exists when SetValue reaches it. Chart
    // rows and columns count from 1, the points from 0.
    MSChart1.SetSize(static_cast<int>(punti.size()), 2);
    MSChart1.RowLabels.clear();
    for (std::size_t i = 0; i < punti.size(); ++i) {
        const int riga = static_cast<int>(i) + 1;
        MSChart1.RowLabels.push_back(punti[i].Etichetta);
        MSChart1.SetValue(riga, 1, std::max(punti[i].Somma, 0));
        MSChart1.SetValue(riga, 2, std::max(punti[i].Distanza, 0));
    }
    MSChart1.Refresh();
}

void frmGrafico30Somme::cmdTipoGrafico_Click() { ui::AlternaBarreLinee(MSChart1, cmdTipoGrafico); }

void frmGrafico30Somme::cmdStampa_Click() { common::StampaFinestraLargaPagina(*this); }

} // namespace archive

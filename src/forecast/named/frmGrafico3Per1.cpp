/*
 * Draws a table of text values as a chart with a legend below it. Form_Load paints the legend
 * squares; Riempi, called with the data, replaces titles, labels, colours and values in one go.
 * Form_Resize fits the chart to the window and carries the buttons and the legend along with its
 * lower edge.
 */
#include "forecast/named/frmGrafico3Per1.h"

#include "common/Context.h"
#include "common/StampaProtetta.h"
#include "common/modSettaggi.h"
#include "ui/Palette.h"

#include <cstdlib>

namespace forecast::named {

namespace {
// Series take these colours in order, and the legend squares use the same entries, which is what
// matches a square to its bars. Callers pass at most four series: a fifth would need a colour here
// and another pair of labels.
constexpr ui::Color ColoriSerie[] = {ui::RGB(255, 0, 0), ui::RGB(0, 255, 0), ui::RGB(0, 0, 255), ui::RGB(255, 255, 0)};
}

frmGrafico3Per1::frmGrafico3Per1() : ui::Form(FormName) {
    SetCaption(" Grafico");
    SetClientSize(13632, 8256);
    FormLoad = [this] { Form_Load(); };
    Resize = [this] { Form_Resize(); };
    FormUnload = [this](int&) { common::SalvaPosizioneForm(*this); };
    cmdTipoGrafico.Click = [this] { ui::AlternaBarreLinee(MSChart1, cmdTipoGrafico); };
    cmdStampa.Click = [this] { common::StampaFinestraLargaPagina(*this); };
}

void frmGrafico3Per1::Form_Load() {
    common::ctx().FormCorrente = this;
    common::PosizionaForm(*this, common::ctx().PosizioneCentrata);
    common::ImpostaColoriForm(*this);
    cmdTipoGrafico.SetToolTipText("Grafico a barre/Grafico a linee");
    for (int i = 1; i <= 4; ++i) lblColore[i].SetBackColor(ColoriSerie[i - 1]);
}

void frmGrafico3Per1::Form_Resize() {
    // A window too small for the layout keeps what fits.
    const int w = Width(), h = Height();
    // The chart starts under the description, not behind it: it is as much shorter, and the
    // buttons and the legend keep their distance from its lower edge, so that no height of the
    // window puts the chart over them.
    const int altezza = h - 1150 - MSChart1.Top();
    if (w > 125 && altezza > 0) {
        // The shift must be taken before the chart is resized. With the chart at 420 and 7100
        // high, a window height of 9000 gives 9000 - 1150 - 420 = 7430, so everything below moves
        // down by 330.
        const int scarto = altezza - MSChart1.Height();
        MSChart1.Move(MSChart1.Left(), MSChart1.Top(), w - 125, altezza);
        std::vector<ui::Control*> sotto{&cmdTipoGrafico, &cmdStampa};
        for (int i = 1; i <= 4; ++i) sotto.insert(sotto.end(), {&lblColore[i], &lblDescrizioneColonna[i]});
        for (ui::Control* c : sotto) c->Move(c->Left(), c->Top() + scarto);
    }
    // The width tests here and below keep a left edge from going negative in a narrow window; the
    // control then stays where it was.
    if (w > cmdTipoGrafico.Width()) cmdTipoGrafico.Move((w - cmdTipoGrafico.Width()) / 2, cmdTipoGrafico.Top(), cmdTipoGrafico.Width(), cmdTipoGrafico.Height());
    if (w > 1450) cmdStampa.Move(w - 1450, cmdStampa.Top(), cmdStampa.Width(), cmdStampa.Height());
    if (w > lblDescrizione.Width()) lblDescrizione.Move((w - lblDescrizione.Width()) / 2 + 800, lblDescrizione.Top(), lblDescrizione.Width(), lblDescrizione.Height());
}

void frmGrafico3Per1::Riempi(const std::string& descrizione, const std::vector<std::string>& etichette,
                             const std::vector<Serie>& serie) {
    lblDescrizione.SetCaption(descrizione);
    for (int i = 1; i <= 4; ++i) {
        // Legend pairs beyond the last series are hidden and blanked, so none is left from an
        // earlier, larger table.
        const bool c = static_cast<std::size_t>(i) <= serie.size();
        lblColore[i].SetVisible(c);
        lblDescrizioneColonna[i].SetVisible(c);
        lblDescrizioneColonna[i].SetCaption(c ? serie[static_cast<std::size_t>(i - 1)].Titolo : "");
    }
    MSChart1.SetSize(static_cast<int>(etichette.size()), static_cast<int>(serie.size()));
    MSChart1.RowLabels = etichette;
    // Labels and colours are appended series by series below, so a second call has to start from
    // empty lists.
    MSChart1.ColumnLabels.clear();
    MSChart1.SeriesColors.clear();
    for (std::size_t s = 0; s < serie.size(); ++s) {
        MSChart1.ColumnLabels.push_back(serie[s].Titolo);
        MSChart1.SeriesColors.push_back(ColoriSerie[s]);
        // The switched-off global delay "-" has no value: a gap, not a zero.
        for (std::size_t r = 0; r < serie[s].Valori.size(); ++r) {
            const std::string& v = serie[s].Valori[r];
            const int riga = static_cast<int>(r) + 1, colonna = static_cast<int>(s) + 1;
            // One digit is enough to make the text a value: "0" plots a zero. atof reads the
            // leading number and stops there, so "12%" would give 12.
            if (v.find_first_of("0123456789") == std::string::npos)
                MSChart1.ClearValue(riga, colonna);
            else
                MSChart1.SetValue(riga, colonna, std::atof(v.c_str()));
        }
    }
    MSChart1.Refresh();
}

} // namespace forecast::named

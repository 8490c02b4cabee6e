/*
 * Fills a fixed 10 by 10 grid of labels from a square block that may be smaller. Apri opens and
 * shows the window, then writes headings, cells, sums, deviations and description, checking each
 * vector's length so that short input leaves labels unfilled instead of reading past the end. The
 * load handler cascades the window, and the print button hides itself while the form is printed.
 */
#include "shell/frmTabelline.h"

#include <algorithm>

#include "common/Context.h"
#include "common/modSettaggi.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Platform.h"

namespace shell {

frmTabelline::frmTabelline() : ui::Form(FormName) {
    SetCaption("Tabella delle somme");
    SetClientSize(6240, 5100);
    FormLoad = [this] {
        common::ctx().FormCorrente = this;
        common::ImpostaColoriForm(*this);
        // Each open table of sums pushes the new one 300 twips right and down.
        auto finestre = ui::app().Forms();
        // Tables are recognised by their caption, and entry 0 of the list is not examined. With
        // two other tables among the later entries, the new one moves twice, 600 twips in each
        // direction.
        for (size_t i = finestre.size(); i-- > 1;)
            if (finestre[i] != this && finestre[i]->Caption() == Caption()) Move(Left() + 300, Top() + 300);
    };
    cmdStampa.Click = [this] {
        ui::PrinterDialogRequest richiesta;
        if (!ui::app().platform().ShowPrinter(richiesta)) return;
        // The button would otherwise appear on the printed form; it is shown again on both the
        // normal and the exception path.
        cmdStampa.SetVisible(false);
        try {
            ui::PrintForm(*this);
        } catch (...) {
            cmdStampa.SetVisible(true);
            throw;
        }
        cmdStampa.SetVisible(true);
    };
}

frmTabelline& frmTabelline::Apri(ui::Form& chiamante, const DatiTabellina& d) {
    auto& t = dynamic_cast<frmTabelline&>(ui::app().OpenForm(FormName));
    t.Show(ui::vbModeless, &chiamante);
    // Bounds every loop over the block, since the grid has ten rows and columns; zero or a
    // negative side leaves the table blank.
    const int lato = std::clamp(d.Lato, 0, 10);
    auto testo = [lato](const std::vector<std::string>& v, int i) {
        return i < lato && static_cast<std::size_t>(i) < v.size() ? v[static_cast<std::size_t>(i)] : std::string();
    };
    for (int i = 0; i < 10; ++i) {
        t.lblEtic[i].SetCaption(i < lato ? testo(d.Colonne, i) : "");
        t.lblEtic[10 + i].SetCaption(i < lato ? testo(d.Righe, i) : "");
    }
    for (int i = 0; i < 100; ++i) t.lblTabella[i].SetCaption("");
    for (int r = 0; r < lato; ++r)
        for (int c = 0; c < lato; ++c) {
            // The source row is d.Lato cells long, the grid row always 10: with Lato = 3, row 1,
            // column 2 reads Celle[5] and writes label 12. The unclamped d.Lato keeps rows aligned
            // even when it exceeds 10.
            const std::size_t i = static_cast<std::size_t>(r * d.Lato + c);
            if (i >= d.Celle.size()) continue;
            ui::Label& cella = t.lblTabella[10 * r + c];
            cella.SetBackColor(d.Celle[i].Back);
            cella.SetForeColor(d.Celle[i].Fore);
            cella.SetCaption(d.Celle[i].Testo);
        }
    const ui::Color fondo = t.lblScarto[0].BackColor(), testoColore = t.lblScarto[0].ForeColor();
    for (int c = 0; c < lato && static_cast<std::size_t>(c) < d.SommeColonne.size(); ++c) {
        ui::Label& somma = t.lblSommaVert[c];
        somma.SetCaption(std::to_string(d.SommeColonne[static_cast<std::size_t>(c)]));
        somma.SetForeColor(testoColore);
        // A missing flag counts as not smallest, and tied columns are all marked if flagged.
        const bool minima = static_cast<std::size_t>(c) < d.ColonneMinime.size() && d.ColonneMinime[static_cast<std::size_t>(c)];
        somma.SetBackColor(minima ? ui::Color{8438015} : fondo);
    }
    // Slot 10 follows the ten possible column sums, so the mean keeps its place whatever the side.
    t.lblSommaVert[10].SetCaption(std::to_string(d.Media));
    for (int r = 0; r < lato; ++r) {
        if (static_cast<std::size_t>(r) < d.SommeRighe.size())
            t.lblSommaOrizz[r].SetCaption(std::to_string(d.SommeRighe[static_cast<std::size_t>(r)]));
        if (static_cast<std::size_t>(r) < d.Scarti.size()) t.lblScarto[r].SetCaption(std::to_string(d.Scarti[static_cast<std::size_t>(r)]));
    }
    t.lblDescrizione.SetCaption(d.Descrizione);
    return t;
}

} // namespace shell

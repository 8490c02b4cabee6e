/*
 * Shows the results of the sfaldamenti searches in two kinds of window. frmProbabiliDecCadFigure
 * opens anew at each call of Apri, while frmNumeriSfaldati is one shared window that Mostra
 * empties and refills. Both keep their own copy of the data beside the list on screen, and
 * printing and saving read that copy, so the two must be changed together.
 */
#include "rational/grouptabulato/frmSfaldamenti.h"

#include "common/Context.h"
#include "common/RapportoTesto.h"
#include "common/StampaProtetta.h"
#include "common/modSettaggi.h"
#include "shell/ElencoRisultati.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/TextMetrics.h"
#include "vb/vb.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace rational::tabulatogruppi {

frmProbabiliDecCadFigure::frmProbabiliDecCadFigure()
    : ui::Form(FormName), lblTitolo(*this, "lblTitolo", {120, 120, 6000, 255}, "Probabili abbinamenti"),
      ListView2(*this, "ListView2", {120, 480, 9600, 3600}), cmdPrintToFile(*this, "cmdPrintToFile", {120, 4200, 600, 400}),
      cmdStampa(*this, "cmdStampa", {780, 4200, 600, 400}), cmdOk(*this, "cmdOk", {8520, 4200, 1200, 400}, "Ok") {
    SetCaption("  Probabilità");
    SetClientSize(9840, 4720);
    // The order is that of the ten fields in each entry of campi: field 0 goes under the first
    // heading and field 9 under the last.
    static const char* const colonne[] = {"Data spia", "Ruota/e", "Data sfaldam.", "Ruota", "Colpo", "1°", "2°", "3°", "4°", "5°"};
    // "Data sfaldam." takes a little more than the others: its heading whole over its dates.
    for (const char* c : colonne) ListView2.AddColumn(c, std::string_view(c) == "Data sfaldam." ? 1150 : 900);
    ListView2.SetToolTipText("Lista risultati");
    FormLoad = [this] { common::ImpostaColoriForm(*this); };
    ui::ChiudeLaFinestra(cmdOk);
    cmdPrintToFile.Click = [this] {
        // The heading is indented by two blanks here and by Tab(3) on paper, which puts it in the
        // same column.
        std::vector<std::string> righe{std::string(10, ' '), titolo_, std::string(10, ' '),
                                       std::string("  ") + IntestazioneSfaldamento, std::string(10, ' ')};
        for (const auto& c : campi_) righe.push_back(RigaStampaSfaldamento(c));
        righe.push_back(std::string(78, '_'));
        common::SalvaRigheInCalce(campi_.empty(), titolo_, righe, ui::vbYesNo);
    };
    cmdStampa.Click = [this] {
        if (common::RifiutaStampaVuota(campi_.empty())) return;
        common::StampaConDialogo([&](ui::Printer& p, int) {
            p.Font = ui::Font{"Courier New", 12};
            p.Print();
            p.Tab(3);
            p.Print(titolo_);
            p.Print();
            p.Tab(3);
            p.Print(IntestazioneSfaldamento);
            p.Print();
            for (const auto& c : campi_) p.Print(RigaStampaSfaldamento(c));
        });
    };
}

// The caller becomes the owner of the window, which is modeless, and also fixes its position. The
// data are copied into campi_, so the caller's vector need not outlive the call.
frmProbabiliDecCadFigure& frmProbabiliDecCadFigure::Apri(ui::Form& chiamante, const std::string& caption,
                                                         const std::string& titolo,
                                                         const std::vector<std::array<std::string, 10>>& campi) {
    auto& f = dynamic_cast<frmProbabiliDecCadFigure&>(ui::app().OpenForm(FormName));
    f.Move(chiamante.Left() + 500, chiamante.Top() + 1250);
    f.SetCaption(caption);
    f.titolo_ = titolo;
    f.lblTitolo.SetCaption(titolo);
    f.campi_ = campi;
    for (const auto& c : campi) {
        // On screen the colpo has its degree sign ("3° colpo"); the printout and the file keep their columns.
        auto& riga = f.ListView2.Add(c[0]);
        // Field 0 is already the text of the row itself, so the sub-items start at 1.
        for (std::size_t i = 1; i < c.size(); ++i) riga.SetSubItem(static_cast<int>(i), vb::OrdinaliConGrado(c[i]));
    }
    // A column as wide as its widest value, the margins of a cell beside it: a date of ten
    // figures and the codes of several wheels are shown whole.
    auto& colonne = f.ListView2.ColumnHeaders();
    // Rows count from 1 and columns from 0. A column can only grow: a text 1000 wide asks for 1240
    // and widens a column of 900, one 600 wide asks for 840 and changes nothing. Rounding up keeps
    // a fraction from clipping the last character.
    for (int r = 1; r <= f.ListView2.Count(); ++r)
        for (std::size_t k = 0; k < colonne.size(); ++k) {
            const double serve = ui::TextWidth(f.ListView2.Item(r).SubItem(static_cast<int>(k)), f.ListView2.Font()) + 240;
            colonne[k].Width = std::max(colonne[k].Width, static_cast<int>(std::ceil(serve)));
        }
    f.Show(ui::vbModeless, &chiamante);
    return f;
}

frmNumeriSfaldati::frmNumeriSfaldati()
    : ui::Form(FormName), Label1(*this, "Label1", {120, 120, 5400, 255}, "Numeri sfaldati"),
      Label2(*this, "Label2", {120, 420, 5400, 255}), lstPronostico(*this, "lstPronostico", {120, 780, 5400, 3000}),
      cmdCancellaElenco(*this, "cmdCancellaElenco", {120, 3900, 600, 400}),
      cmdPrintToFile(*this, "cmdPrintToFile", {780, 3900, 600, 400}), cmdStampa(*this, "cmdStampa", {1440, 3900, 600, 400}),
      cmdOk(*this, "cmdOk", {4320, 3900, 1200, 400}, "Ok") {
    SetCaption(" Numeri sfaldati");
    SetClientSize(5640, 4420);
    lstPronostico.SetFont({"Courier New", 9});
    FormLoad = [this] { common::ImpostaColoriForm(*this); };
    ui::ChiudeLaFinestra(cmdOk);
    // Both the lines and the list are emptied, while the two headings stay; a printout is then
    // refused until a line is added.
    cmdCancellaElenco.Click = [this] {
        righe_.clear();
        lstPronostico.Clear();
    };
    cmdPrintToFile.Click = [this] { shell::SalvaElenco(righe_.empty(), "NumeriSfaldati_Tu", titolo_, righe_); };
    cmdStampa.Click = [this] {
        if (common::RifiutaStampaVuota(righe_.empty())) return;
        common::StampaConDialogo([&](ui::Printer& p, int) {
            p.Font = ui::Font{"Courier New", 12};
            p.Print();
            p.Print(titolo_);
            p.Print(parametri_);
            p.Print();
            for (const std::string& r : righe_) p.Print(r);
        });
    };
}

frmNumeriSfaldati& frmNumeriSfaldati::Mostra(ui::Form& chiamante, const std::string& titolo, const std::string& parametri,
                                             const std::vector<int>& numeri) {
    // Asked before the shared window is fetched, so that only a first opening places it beside the
    // caller; one already open stays where the user has moved it.
    const bool aperta = ui::isLoaded<frmNumeriSfaldati>();
    auto& f = ui::form<frmNumeriSfaldati>();
    if (!aperta) f.Move(chiamante.Left() + 850, chiamante.Top() + 1250);
    f.Show(ui::vbModeless, &chiamante);
    f.lstPronostico.Clear();
    f.righe_.clear();
    f.titolo_ = titolo;
    f.parametri_ = parametri;
    f.Label1.SetCaption(titolo);
    f.Label2.SetCaption(parametri);
    // Filling through Aggiungi keeps righe_ and the list equal. With no numbers the window shows
    // just its headings.
    for (int n : numeri) f.Aggiungi(std::to_string(n));
    return f;
}

// The one place that adds a line, to the copy and to the list alike. A line added by a caller
// counts like the numbers: it is printed and saved, and it makes the list no longer empty.
void frmNumeriSfaldati::Aggiungi(const std::string& riga) {
    righe_.push_back(riga);
    lstPronostico.AddItem(riga);
}

} // namespace rational::tabulatogruppi

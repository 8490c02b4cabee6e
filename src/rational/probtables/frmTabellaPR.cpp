/*
 * Draws the letter table one page at a time and lets the user regroup its ninety number columns.
 * Collega supplies the table, MostraPagina copies the rows of the chosen page into pagina_, and
 * Disegna paints them in the column order of the current grouping. DisponiColonne rebuilds the
 * rulers and captions for a new grouping and repaints the copied rows without asking the table
 * again. Buttons and scroll bar both lead to MostraPagina, with inPagina_ keeping the bar's own
 * updates from calling it a second time.
 */
#include "rational/probtables/frmTabellaPR.h"

#include "common/Context.h"
#include "common/StampaProtetta.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "rational/probtables/LayoutTabella.h"
#include "rational/probtables/PaginaGriglia.h"
#include "ui/Platform.h"
#include "ui/Printer.h"
#include "vb/vb.h"

#include <algorithm>
#include <array>

namespace rational::probtables {

namespace {

constexpr int Colonna = 135; // twips between two number columns
constexpr ui::Color RossoSegnato = 255;

// A number text marks its number only when it is one of 1 to 90 (not a position "1'").
int NumeroSegnato(const std::string& t) {
    // The length is limited to two digits before stoi, which therefore cannot overflow or throw.
    // "07" gives 7, while "0", "91" and an empty text give 0, meaning no number.
    if (t.empty() || t.size() > 2 || !std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return 0;
    const int n = std::stoi(t);
    return n >= 1 && n <= 90 ? n : 0;
}

ui::Color Colore(const char* chiave, const char* predefinito) {
    return static_cast<ui::Color>(common::LeggiInteroIni("Settings", chiave, predefinito, true));
}

} // namespace

frmTabellaPR::frmTabellaPR() : ui::Form(FormName) {
    SetCaption("Tabella Mastro Lettere");
    SetClientSize(15420, 8400);
    cboFormazione.Style = 2;
    for (const Raggruppamento& r : Raggruppamenti()) cboFormazione.AddItem(r.Voce);
    const struct {
        ui::CommandButton* b;
        const char* suggerimento;
        int spostamento;
    } pulsanti[] = {{&cmdInizio, "Inizio", -100}, {&cmdMeno27, "-27", -27}, {&cmdMeno, "-1", -1},
                    {&cmdPiu, "+1", 1},           {&cmd27, "+27", 27},      {&cmdFine, "Fine", 100}};
    for (const auto& p : pulsanti) {
        p.b->SetToolTipText(p.suggerimento);
        // The shift is copied into the handler, since p ends with the loop. The false says that
        // the value is a shift, whereas the scroll bar below passes a position with true.
        p.b->Click = [this, s = p.spostamento] { MostraPagina(s, false); };
    }
    FlatScrollBar1.Orientation = 0;
    FlatScrollBar1.SetMin(4);
    FlatScrollBar1.SetMax(4);
    FlatScrollBar1.SetValue(4);
    FlatScrollBar1.SmallChange = 1;
    FlatScrollBar1.LargeChange = RighePagina;
    FlatScrollBar1.Change = [this] {
        // MostraPagina sets the bar's value itself; without this test that change would start a
        // second page change inside the first.
        if (!inPagina_) MostraPagina(FlatScrollBar1.Value(), true);
    };
    // Dragging uses the same handler as a finished change, so the page follows the thumb.
    FlatScrollBar1.Scroll = FlatScrollBar1.Change;
    for (ui::LabelGrid* g :
         {&lblGridDecina, &lblGridUnita, &lblData, &lblGrid, &lblGridNumero, &lblGridDecinaD, &lblGridUnitaD}) {
        ui::Font f = g->Font();
        f.Name = "Courier New";
        f.Size = 8;
        g->SetFont(f);
    }
    cboFormazione.Click = [this] {
        DisponiColonne();
        SetCaption("Tabella mastro lettere " + cboFormazione.Text());
    };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    FormLoad = [this] {
        // The colours are read first because both InizializzaGriglia and the first choice of
        // grouping, at the end of loading, paint with them.
        coloreListe_ = Colore("ColoreListe", "9033978");
        coloreEtichette_ = Colore("ColoreEtichette", "15724527");
        const ui::Color coloreForm = Colore("ColoreForm", "15531993");
        common::ctx().FormCorrente = this;
        common::PosizionaForm(*this, common::ctx().PosizioneCentrata);
        SetBackColor(coloreForm);
        Frame.SetBackColor(coloreForm);
        InizializzaGriglia();
        cboFormazione.SetListIndex(0);
    };
}

void frmTabellaPR::Collega(std::weak_ptr<const TabellaMostrata> fonte, const std::string& ruota) {
    // The reference is weak, so this window does not keep the table alive; MostraPagina treats a
    // vanished table as one with no rows.
    fonte_ = std::move(fonte);
    lblRuota.SetCaption(ruota);
}

void frmTabellaPR::InizializzaGriglia() {
    for (int i = 1; i <= lblGrid.CellCount(); ++i) {
        ui::GridCell& c = lblGrid.Cell(i);
        c.Caption = ".";
        // This background lasts: Disegna resets the caption, text colour and bold of these cells
        // but leaves their background alone.
        c.BackColor = coloreListe_;
    }
    for (int i = 1; i <= lblGridNumero.CellCount(); ++i) lblGridNumero.Cell(i).Caption = "0";
    lblGrid.Refresh();
    lblGridNumero.Refresh();
}

// The rulers follow the grouping's column order; the page is laid out again in it.
void frmTabellaPR::DisponiColonne() {
    const int i = std::clamp(cboFormazione.ListIndex(), 0, 4);
    const Raggruppamento& r = Raggruppamenti()[static_cast<std::size_t>(i)];
    // The frame is hidden while columns, captions and cells change, so a half-arranged table is
    // not seen.
    Frame.SetVisible(false);
    int colonna = 0;
    for (std::size_t g = 0; g < r.Gruppi.size(); ++g) {
        for (int n : r.Gruppi[g]) {
            ++colonna;
            // Two digits are needed because the tens and units go to separate rulers: 7 becomes
            // "07", with "0" above and "7" in the units grid.
            const std::string d = vb::Format(n, "00");
            // Alternate groups in the two label colours, so a group's columns read together.
            const ui::Color sfondo = g % 2 == 0 ? coloreEtichette_ : coloreListe_;
            for (auto [griglia, cifra] : std::array<std::pair<ui::LabelGrid*, char>, 4>{{{&lblGridDecina, d[0]},
                                                                                         {&lblGridDecinaD, d[0]},
                                                                                         {&lblGridUnita, d[1]},
                                                                                         {&lblGridUnitaD, d[1]}}}) {
                ui::GridCell& c = griglia->Cell(colonna);
                c.Caption = std::string(1, cifra);
                c.BackColor = sfondo;
            }
        }
        ui::Label& didascalia = lblDescrizione[static_cast<int>(g)];
        // By now colonna has already passed the group, so the group's size is taken off to find
        // its left edge. For a second group of ten after another ten, colonna is 20, the left edge
        // is 1080 + 10 * 135 = 2430 and the width 1350.
        didascalia.Move(1080 + (colonna - static_cast<int>(r.Gruppi[g].size())) * Colonna, 480,
                        static_cast<int>(r.Gruppi[g].size()) * Colonna, 255);
        didascalia.SetCaption(r.Didascalie[g]);
        didascalia.SetVisible(true);
    }
    // Captions left over from a grouping with more groups are hidden, up to the last label, 14.
    for (int g = static_cast<int>(r.Gruppi.size()); g <= 14; ++g) lblDescrizione[g].SetVisible(false);
    for (ui::LabelGrid* g : {&lblGridDecina, &lblGridUnita, &lblGridDecinaD, &lblGridUnitaD}) g->Refresh();
    Disegna();
    Frame.SetVisible(true);
}

void frmTabellaPR::MostraPagina(int spostamento, bool daBarra) {
    // The lock holds the table for the whole call, so the row pointers read below do not outlive
    // it.
    const auto fonte = fonte_.lock();
    const int n = fonte ? fonte->Conta() : 0;
    inPagina_ = true;
    // The last position leaves 27 rows from there to the end: with 100 rows it is 74, covering 74
    // to 100. Short or missing tables give 4, the bar's minimum, so the range never turns upside
    // down.
    FlatScrollBar1.SetMax(std::max(n - 26, 4));
    const Pagina p = ScegliPagina(n, PrimaRiga, UltimaRiga, spostamento, daBarra);
    if (p.Cambia) {
        pagina_.clear();
        for (int r = p.Prima; r <= p.Ultima && fonte; ++r)
            if (const RigaTabella* riga = fonte->Riga(r)) pagina_.push_back(*riga);
        Disegna();
        PrimaRiga = p.Prima;
        UltimaRiga = p.Ultima;
        // The bar is moved while inPagina_ is still true, and the value is clamped because the
        // page's first row may lie outside the bar's range.
        FlatScrollBar1.SetValue(std::clamp(p.Prima, 4, FlatScrollBar1.Max()));
    }
    inPagina_ = false;
}

// One paint per grid: the cells are set as data, then each grid is refreshed once.
void frmTabellaPR::Disegna() {
    const int i = std::clamp(cboFormazione.ListIndex(), 0, 4);
    // Maps each number to its column, counted from 1 in the order of the groups; slot 0 is unused.
    std::array<int, 91> colonna{};
    int c = 0;
    for (const auto& g : Raggruppamenti()[static_cast<std::size_t>(i)].Gruppi)
        for (int n : g) colonna[static_cast<std::size_t>(n)] = ++c;
    // Everything is blanked first, so a page with fewer rows leaves no text or red marks from the
    // one before.
    for (int k = 1; k <= lblGrid.CellCount(); ++k) {
        ui::GridCell& cella = lblGrid.Cell(k);
        cella.Caption.clear();
        cella.ForeColor = 0;
        cella.Bold = false;
    }
    for (int k = 1; k <= lblGridNumero.CellCount(); ++k) lblGridNumero.Cell(k).Caption.clear();
    for (int k = 1; k <= lblData.CellCount(); ++k) lblData.Cell(k).Caption.clear();
    for (std::size_t j = 0; j < pagina_.size() && j < RighePagina; ++j) {
        const RigaLista riga = RigaMostrata(Variante::Decine, pagina_[j]);
        // Each row takes 90 consecutive cells: for the third row, j = 2, the base is 180 and
        // column 5 is cell 185.
        const int base = static_cast<int>(j) * 90;
        std::array<bool, 91> segnati{};
        for (int q = 0; q < 5; ++q) {
            const std::string t =
                static_cast<std::size_t>(9 + q) < riga.Celle.size() ? riga.Celle[static_cast<std::size_t>(9 + q)] : "";
            lblGridNumero.Cell(static_cast<int>(j) * 5 + q + 1).Caption = t;
            // Texts that are not numbers all fall on slot 0, which is cleared after the loop so
            // that it marks nothing.
            segnati[static_cast<std::size_t>(NumeroSegnato(t))] = true;
        }
        segnati[0] = false;
        lblData.Cell(static_cast<int>(j) + 1).Caption = riga.Testo;
        for (int n = 1; n <= 90; ++n) {
            ui::GridCell& cella = lblGrid.Cell(base + colonna[static_cast<std::size_t>(n)]);
            // The code is read by number but written by column, so a new grouping moves the
            // characters without changing the row data.
            cella.Caption = common::MidRiga(pagina_[j].Codice, n, 1);
            if (segnati[static_cast<std::size_t>(n)]) {
                // Red and in bold: the grid's cells take no underline.
                cella.ForeColor = RossoSegnato;
                cella.Bold = true;
            }
        }
    }
    lblGrid.Refresh();
    lblGridNumero.Refresh();
    lblData.Refresh();
}

void frmTabellaPR::cmdStampa_Click() {
    common::StampaConDialogo(
        [this](ui::Printer& p, int) {
            // Landscape is set before the window is printed, and portrait afterwards, whatever the
            // orientation was on entry.
            p.SetOrientation(ui::vbPRORLandscape);
            ui::PrintForm(*this);
            p.SetOrientation(ui::vbPRORPortrait);
        },
        common::AvvisoStampa::Nessuno);
}

} // namespace rational::probtables

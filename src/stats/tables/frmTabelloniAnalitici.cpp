/*
 * Shows the tables of one draw through a grid that holds a screenful of rows. CaricaTabelloni
 * fills tabelle_ and the figure marks in segni_; VisualizzaTabelloni builds schermo_ from them at
 * a row offset, and Mostra copies schermo_ to the controls. The step buttons and the date picker
 * go through Passo, which keeps picker and tables on the same draw. The scroll bar runs against
 * the row offset, its maximum standing for offset 0. Two flags keep the window's own changes to
 * picker and focus from starting a new search.
 */
#include "stats/tables/frmTabelloniAnalitici.h"

#include "common/ArchivioLotto.h"
#include "common/CercaEstrazione.h"
#include "common/Context.h"
#include "common/RapportoTesto.h"
#include "common/StampaProtetta.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "stats/tables/StampaCarta.h"
#include "stats/tables/frmAmbataTabellone.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Platform.h"
#include "ui/Printer.h"
#include "ui/Rotella.h"
#include "vb/vb.h"

#include <algorithm>
#include <stdexcept>

namespace stats {

namespace {

constexpr ui::Color VerdeFigura = 65280;

// Exceptions other than VbError carry no number and are shown with 0.
void MessaggioTabelloni(const char* frase, const std::exception& e) {
    const auto* vb = dynamic_cast<const ui::VbError*>(&e);
    ui::MsgBox(std::string(frase) + "\nN. " + std::to_string(vb ? vb->Number() : 0) + ": " + e.what(), ui::vbExclamation,
               "Errore");
}

} // namespace

frmTabelloniAnalitici::frmTabelloniAnalitici() : ui::Form(FormName) {
    SetCaption("Tabelloni analitici");
    SetClientSize(17100, 9780);
    VScroll1.Orientation = 0;
    VScroll1.SetMin(1);
    VScroll1.SmallChange = 1;
    VScroll1.LargeChange = undici::RigheSchermo;
    lblGrid.SetFont(ui::Font{"Arial", 8});
    for (int i = 1; i <= undici::CelleSchermo; ++i) lblGrid.Cell(i).BackColor = undici::SfondoRigaChiara;
    lblUltimaEstrazioneVisualizzata.SetVisible(false);
    // The box stays grayed and disabled until the saturation box is ticked; chkFigura_Click
    // switches it.
    chkSortiti.SetEnabled(false);
    chkSortiti.SetValue(ui::vbGrayed);

    FormLoad = [this] { Form_Load(); };
    FormUnload = [this](int&) { Form_Unload(); };
    Activate = [this] { ui::Fuoco(VScroll1); };
    // The offset is the row count less the bar's value: with 120 rows, value 120 gives offset 0
    // and value 110 gives offset 10.
    VScroll1.Change = [this] { VisualizzaTabelloni(tabelle_.Righe() - VScroll1.Value()); };
    VScroll1.Scroll = VScroll1.Change;
    DTPickerA.Change = [this] { CambiaData(); };
    // Leaving the picker searches again even when the date has not changed; CambiaData filters out
    // the cases the window causes itself.
    DTPickerA.LostFocus = [this] { CambiaData(); };
    // The step buttons stop at the first and last draw instead of wrapping: with 10000 draws, a
    // page forward from 9990 lands on 10000.
    cmdPrecedente.Click = [this] { Passo(std::max(Visualizzata() - 1, undici::PrimaEstrazione)); };
    cmdPrecedentePag.Click = [this] { Passo(std::max(Visualizzata() - undici::RigheSchermo, undici::PrimaEstrazione)); };
    cmdSuccessiva.Click = [this] { Passo(std::min(Visualizzata() + 1, common::ctx().NumeroEstrazioni)); };
    cmdSuccesivaPag.Click = [this] { Passo(std::min(Visualizzata() + undici::RigheSchermo, common::ctx().NumeroEstrazioni)); };
    cmdUltima.Click = [this] { Passo(common::ctx().NumeroEstrazioni); };
    for (int k : {0, 5, 6, 7, 8}) chkFigura[k].Click = [this, k] { chkFigura_Click(k); };
    chkSortiti.Click = [this] { VisualizzaTabelloni(tabelle_.Righe() - VScroll1.Value()); };
    for (int w = 1; w <= undici::Ruote; ++w) lblRuota[w].Click = [this, w] { lblRuota_Click(w); };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    cmdPrintToFile.Click = [this] { cmdPrintToFile_Click(); };
    cmdHelp.Click = [] { common::ctx().Guida.HelpContext(1050); };
}

void frmTabelloniAnalitici::Form_Load() {
    auto& c = common::ctx();
    // The wheel moves the tables through the platform's wheel hook, unless the program runs
    // in compatible mode.
    if (!c.ModalitaCompatibile)
        for (ui::Control* controllo : Controls()) controllo->MouseWheel = [this](int delta) { RuotaMouse(delta); };
    try {
        common::CaricaNomiRuote();
        c.FormCorrente = this;
        common::PosizionaForm(*this, c.PosizioneCentrata);
        common::ImpostaColoriForm(*this);
        for (int w = 1; w <= undici::Ruote; ++w) {
            lblRuota[w].SetCaption(vb::Trim(c.NomiRuote[static_cast<std::size_t>(w)]));
            lblRuota[w].SetBackColor(undici::ColoriRuote[static_cast<std::size_t>(w)]);
        }
        for (int k : {0, 5, 6, 7, 8}) {
            chkFigura[k].SetBackColor(ui::vbWhite);
            chkFigura[k].SetForeColor(ui::vbBlack);
        }
        if (c.NumeroEstrazioni >= 1) {
            // Setting the picker from code must not make CambiaData search for a draw.
            impostaData_ = true;
            DTPickerA.SetValue(common::SerialeEstrazione(c.NumeroEstrazioni));
            impostaData_ = false;
        }
        // With fewer draws than PrimaEstrazione this returns without loading, and the tables stay
        // empty.
        CaricaTabelloni(c.NumeroEstrazioni);
        VScroll1.SetValue(VScroll1.Max());
        // The saved saturation choice comes back last, because the box's handler works on tables
        // already loaded and displayed.
        chkFigura[0].SetValue(common::LeggiNumeroIni("Options", "Saturazione", 0) == 1 ? 1 : 0);
    } catch (const std::exception&) {
        ui::MsgBox("Errore nel caricamento del modulo tabelloni analitici del " + common::DataEstrazione(c.NumeroEstrazioni),
                   ui::vbExclamation, "Errore");
    }
}

void frmTabelloniAnalitici::Form_Unload() {
    // Stored as 1 or 0, the form in which Form_Load compares it.
    common::ScriviIni("Quintara11", "Options", "Saturazione", chkFigura[0].Value() == 1 ? "1" : "0");
    common::SalvaPosizioneForm(*this);
    if (common::ctx().FormCorrente == this) common::ctx().FormCorrente = nullptr;
}

// The picker's date as text: CambiaData searches for it, and the printout and report carry it.
std::string frmTabelloniAnalitici::DataMostrata() const { return vb::FormatData(DTPickerA.Value()); }

// A draw out of range is ignored and the tables already shown stay. Otherwise the tables are
// loaded, the marks rebuilt and the display restarted at offset 0.
void frmTabelloniAnalitici::CaricaTabelloni(std::int32_t a) {
    auto& c = common::ctx();
    if (a > c.NumeroEstrazioni || a < undici::PrimaEstrazione) return;
    try {
        visualizzata_ = a;
        lblUltimaEstrazioneVisualizzata.SetCaption(std::to_string(a));
        tabelle_ = undici::CaricaTabelloni(c.Estrazioni.Tutti(), a);
        // The marks run parallel to tabelle_.Numeri, one entry for each, so they are emptied and
        // resized with every load.
        segni_.assign(tabelle_.Numeri.size(), {});
        // The bar's maximum first: a value past the old maximum would be refused.
        VScroll1.SetMax(std::max(tabelle_.Righe(), 1));
        // The figures still ticked are marked again on the new tables. Saturation is not kept in
        // segni_: it is passed on at each display.
        for (int k = 5; k <= 8; ++k)
            if (chkFigura[k].Value() == ui::vbChecked) undici::EvidenziaFigura(tabelle_, k, segni_);
    } catch (const std::exception& e) {
        MessaggioTabelloni("Errore nel caricamento dei tabelloni analitici!", e);
        return;
    }
    VisualizzaTabelloni(0);
}

// Redraws from offset p, then sets the bar from schermo_.Primo, the first row really displayed,
// which need not be p.
void frmTabelloniAnalitici::VisualizzaTabelloni(int p) {
    const auto& c = common::ctx();
    try {
        // The next draw after the one shown; nothing when it is the last.
        sortiti_ = chkSortiti.Value() == ui::vbUnchecked || Visualizzata() < 1
                       ? undici::NumeriSortiti{}
                       : undici::CaricaSortiti(c.Estrazioni.Tutti(), Visualizzata() + 1);
        undici::VisualizzaTabelloni(tabelle_, segni_, sortiti_, p, rigaAlternata_, chkFigura[0].Value() == ui::vbChecked,
                                    schermo_);
        Mostra();
        // With 120 rows and Primo at 10 the bar goes to 110; with Primo at 120 the result 0 is
        // raised to the minimum of 1. A value above the maximum is not set.
        const int valore = std::max(tabelle_.Righe() - schermo_.Primo, VScroll1.Min());
        if (valore <= VScroll1.Max()) VScroll1.SetValue(valore);
    } catch (const std::exception& e) {
        MessaggioTabelloni("Errore nella visualizzazione dei tabelloni analitici!", e);
    }
    // The focus returns to the bar because RuotaMouse obeys the wheel only there.
    ui::Fuoco(VScroll1);
}

void frmTabelloniAnalitici::Mostra() {
    for (int r = 1; r <= undici::RigheSchermo; ++r) {
        // A negative value marks a screen row with no table row behind it: its label is blanked
        // and keeps its colour.
        const std::int32_t rit = schermo_.Rit[static_cast<std::size_t>(r - 1)];
        // The same index appears on both sides of the grid: with 36 rows, r = 1 fills labels 1 and
        // 37.
        for (int i : {r, r + undici::RigheSchermo}) {
            lblIndice[i].SetCaption(rit < 0 ? "" : std::to_string(rit));
            if (rit >= 0) lblIndice[i].SetBackColor(undici::SfondoRit);
        }
    }
    for (int i = 0; i < undici::CelleSchermo; ++i) {
        // Screen cells are indexed from 0 and grid cells from 1. A Numero below 1 is an empty
        // cell, which still takes its colours.
        const auto& s = schermo_.Celle[static_cast<std::size_t>(i)];
        auto& cella = lblGrid.Cell(i + 1);
        cella.Caption = s.Numero >= 1 ? std::to_string(s.Numero) : "";
        cella.BackColor = s.Sfondo;
        cella.ForeColor = s.Testo;
        cella.Bold = s.Grassetto;
    }
    lblGrid.Refresh();
}

// Moves just the bar; the tables follow through its Change handler. From value 100 to 99 with 120
// rows, the offset goes from 20 to 21.
void frmTabelloniAnalitici::ScrollUp() {
    if (VScroll1.Value() > VScroll1.Min()) VScroll1.SetValue(VScroll1.Value() - 1);
}

void frmTabelloniAnalitici::ScrollDown() {
    if (VScroll1.Value() < VScroll1.Max()) VScroll1.SetValue(VScroll1.Value() + 1);
}

void frmTabelloniAnalitici::RuotaMouse(int delta) {
    // One row per wheel message, and only while the scroll bar has the focus.
    if (ActiveControl() != &VScroll1) return;
    if (ui::RotellaVersoAlto(delta))
        ScrollUp();
    else
        ScrollDown();
}

// Boxes 5 to 8 change the marks in segni_ and redraw at the same offset. Box 0 is the saturation,
// which leaves the marks alone and governs chkSortiti.
void frmTabelloniAnalitici::chkFigura_Click(int k) {
    const bool spuntata = chkFigura[k].Value() == ui::vbChecked;
    try {
        // The marks of this figure are cleared first in both cases, so ticking starts from a clean
        // set and unticking needs nothing more.
        if (k > 0) undici::CancellaFigura(k, segni_);
        chkFigura[k].SetBackColor(spuntata ? VerdeFigura : ui::vbWhite);
        if (k > 0 && spuntata) undici::EvidenziaFigura(tabelle_, k, segni_);
    } catch (const std::exception& e) {
        MessaggioTabelloni("Errore nella evidenziazione dei tabelloni analitici!", e);
    }
    if (k == 0) {
        chkSortiti.SetEnabled(spuntata);
        chkSortiti.SetValue(spuntata ? ui::vbChecked : ui::vbGrayed);
        if (spuntata) {
            // A box already ticked redisplayed nothing: the saturation goes over the grid shown.
            undici::EvidenziaSaturazione(schermo_, sortiti_, 30);
            Mostra();
            return;
        }
    }
    VisualizzaTabelloni(tabelle_.Righe() - VScroll1.Value());
}

// A date that cannot be read sends the focus back to the picker. Otherwise the draw found is
// shown, raised to PrimaEstrazione when the search gives a lower one.
void frmTabelloniAnalitici::CambiaData() {
    if (impostaData_ || mostrando_) return;
    const auto r = common::CercaEstrazione(DataMostrata(), false);
    if (r.ErroreData) {
        DTPickerA.SetFocus();
        return;
    }
    Passo(std::max(r.EstrazioneTrovata, undici::PrimaEstrazione));
}

// Moves the picker to the draw's own date, so a date typed between two draws is replaced by that
// of the draw shown.
void frmTabelloniAnalitici::Passo(std::int32_t a) {
    if (a < 1 || a > common::ctx().NumeroEstrazioni) return;
    impostaData_ = true;
    DTPickerA.SetValue(common::SerialeEstrazione(a));
    impostaData_ = false;
    mostrando_ = true;
    try {
        CaricaTabelloni(a);
    } catch (...) {
        // The flag is cleared on failure too; left set, it would make CambiaData ignore the picker
        // from then on.
        mostrando_ = false;
        throw;
    }
    mostrando_ = false;
}

// Opens a new single table for wheel w, placed 200 right of and below the last open window
// captioned "Tabellone analitico", or at 200, 200 when there is none and the screen has room.
void frmTabelloniAnalitici::lblRuota_Click(int w) {
    int alto = 0, sinistra = 0;
    for (ui::Form* f : ui::app().Forms())
        if (f->Caption() == "Tabellone analitico") {
            alto = f->Top();
            sinistra = f->Left();
        }
    auto& tabella = static_cast<frmAmbataTabellone&>(ui::app().Adopt(std::make_unique<frmAmbataTabellone>(frmAmbataTabellone::NomeAltraRuota)));
    tabella.Load();
    // The new window may not have stayed loaded, and then it must not be shown or filled.
    if (!tabella.Loaded()) return;
    tabella.Show(ui::vbModeless, this);
    const auto& p = ui::app().platform();
    // Each coordinate is checked by itself: on a screen 15000 wide, a left of 3000 gives 3200,
    // while 12900 would give 13100, past the limit of 13000, and falls back to 200.
    tabella.Move(p.ScreenWidth() - 2000 >= sinistra + 200 ? sinistra + 200 : 200,
                 p.ScreenHeight() - 2000 >= alto + 200 ? alto + 200 : 200);
    // The wheel is ticked before the calculation is raised, since the click is what starts the new
    // table's work.
    tabella.chkRuota[w].SetValue(ui::vbChecked);
    tabella.cmdCalcola.Raise(tabella.cmdCalcola.Click);
}

// Estrazione at 0 means no tables are loaded. The lines come from tabelle_, not schermo_, so the
// scroll position plays no part.
void frmTabelloniAnalitici::cmdStampa_Click() {
    if (common::RifiutaStampaVuota(tabelle_.Estrazione == 0)) return;
    const auto righe = undici::RigheStampaTabelloni(tabelle_, DataMostrata());
    common::StampaConDialogo([&](ui::Printer& p, int copie) {
        StampaOrizzontale(p, copie, 7, false, righe, undici::TestataPagineTabelloni());
    });
}

// An empty file name ends the click with nothing written.
void frmTabelloniAnalitici::cmdPrintToFile_Click() {
    const std::string file = common::ChiediFileRapporto(tabelle_.Estrazione == 0, "Elenco_tabelloni.txt");
    if (file.empty()) return;
    common::ScriviRapporto(file, undici::RigheReportTabelloni(tabelle_, DataMostrata()));
}

} // namespace stats

/*
 * Shows the presence counts in a list and sends them to the printer or to a text report.
 * MostraPresenze keeps the rows in righe_ and the date in the window's tag, and both outputs are
 * rebuilt from these two, not from the list. The window's place and size are read from the
 * settings when it loads and written back when it unloads.
 */
#include "forecast/formationtables/frmPresenze.h"

#include "common/RapportoTesto.h"
#include "common/StampaProtetta.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "forecast/formationtables/StampaQuarnel.h"
#include "ui/Constants.h"
#include "ui/Palette.h"
#include "ui/TextMetrics.h"
#include "vb/vb.h"

#include <algorithm>

namespace forecast {

namespace {

// Reads the section that Form_Unload writes, so the keys in both places must stay the same.
int Misura(const char* chiave, const char* predefinito) {
    return common::LeggiInteroIni("Forms", chiave, predefinito, true);
}

} // namespace

frmPresenze::frmPresenze() : ui::Form(FormName) {
    SetCaption("Presenze dei singoli numeri");
    SetClientSize(9740, 5160);
    ListViewPresenze.SetFont(ui::Font{"Arial", 12});
    ListViewPresenze.AddColumn("Pres.", 1000, ui::vbRightJustify);
    ListViewPresenze.AddColumn("Numeri", 8200);
    FormLoad = [this] { Form_Load(); };
    Resize = [this] { Form_Resize(); };
    FormUnload = [this](int&) { Form_Unload(); };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    cmdPrintToFile.Click = [this] { cmdPrintToFile_Click(); };
    ui::ChiudeLaFinestra(cmdEsci);
}

void frmPresenze::Form_Load() {
    // While this is set Form_Resize returns at once, so moving the window does not lay out the
    // controls.
    Caricamento = true;
    // Stored sizes smaller than the window's present ones are ignored, so it never opens below its
    // designed size.
    Move(Misura("TabellaPresenzeLeft", "1250"), Misura("TabellaPresenzeTop", "1250"),
         std::max(Misura("TabellaPresenzeWidth", "10000"), Width()), std::max(Misura("TabellaPresenzeHeight", "6000"), Height()));
    common::ImpostaColoriForm(*this);
    Caricamento = false;
}

void frmPresenze::Form_Resize() {
    // State 1 is the minimized window, which has no useful area to lay out.
    if (Caricamento || WindowState() == 1) return;
    const int w = ScaleWidth(), h = ScaleHeight();
    // Below these sizes the subtractions that follow would leave the list too small or even
    // negative in height.
    if (w < 4000 || h < 1800) return;
    ListViewPresenze.Move(ListViewPresenze.Left(), ListViewPresenze.Top(), w - 240, h - 900);
    ListViewPresenze.ColumnHeaders()[1].Width = std::max({1000, w - 1600, LarghezzaNumeri()});
    // The three buttons, 1200 apart, make a block 3600 wide, centred by starting 1800 left of the
    // middle: a width of 9740 puts them at 3070, 4270 and 5470.
    int sinistra = std::max(120, w / 2 - 1800);
    for (ui::CommandButton* b : {&cmdStampa, &cmdPrintToFile, &cmdEsci}) {
        b->Move(sinistra, h - 560);
        sinistra += 1200;
    }
}

void frmPresenze::Form_Unload() {
    // A minimized window's place is not worth keeping, so the values stored earlier remain.
    if (WindowState() == 1) return;
    common::ScriviImpostazioni("Forms", {{"TabellaPresenzeLeft", std::to_string(Left())},
                                         {"TabellaPresenzeTop", std::to_string(Top())},
                                         {"TabellaPresenzeWidth", std::to_string(Width())},
                                         {"TabellaPresenzeHeight", std::to_string(Height())}});
}

void frmPresenze::MostraPresenze(const std::vector<quarnel::RigaPresenze>& righe, const std::string& data) {
    ListViewPresenze.Clear();
    // Must come before the column width is set, since LarghezzaNumeri measures the rows kept here.
    righe_ = righe;
    // One row per count with all its numbers: the column takes the longest list whole (all
    // 90 share the count 0 on a new table) and the list scrolls sideways to it.
    ListViewPresenze.ColumnHeaders()[1].Width = std::max({1000, ScaleWidth() - 1600, LarghezzaNumeri()});
    for (const quarnel::RigaPresenze& r : righe)
        ListViewPresenze.Add(vb::ADestra(r.Presenze, 3), {r.Numeri}).SetCellStyle(0, ui::BluScuro);
    // The tag is where the print title and the proposed file name take the date from.
    SetTag(data);
}

int frmPresenze::LarghezzaNumeri() const {
    int larghezza = 0;
    // The widest list in the list's own font, with 240 added as margin. Without rows the result is
    // 0 and the other two widths decide.
    for (const quarnel::RigaPresenze& r : righe_)
        larghezza = std::max(larghezza, static_cast<int>(ui::TextWidth(r.Numeri, ListViewPresenze.Font())) + 240);
    return larghezza;
}

namespace {

// Used by both outputs, so the print and the report have the same title and rows.
quarnel::PresenzeMostrate Mostrate(const std::vector<quarnel::RigaPresenze>& righe, const std::string& data) {
    quarnel::PresenzeMostrate m;
    m.Titolo = quarnel::TitoloPresenze(data);
    for (const quarnel::RigaPresenze& r : righe) m.Righe.push_back({vb::ADestra(r.Presenze, 3), r.Numeri});
    return m;
}

} // namespace

void frmPresenze::cmdStampa_Click() {
    if (common::RifiutaStampaVuota(ListViewPresenze.Count() == 0)) return;
    const quarnel::PresenzeMostrate m = Mostrate(righe_, Tag());
    // The function holds m by reference, so it has to run before this handler returns.
    common::StampaConDialogo([&](ui::Printer& p, int copie) { quarnel::StampaPresenze(p, copie, m); },
                             common::AvvisoStampa::Testo);
}

void frmPresenze::cmdPrintToFile_Click() {
    const quarnel::PresenzeMostrate m = Mostrate(righe_, Tag());
    const std::string file = common::ChiediFileRapporto(
        ListViewPresenze.Count() == 0, "Quintara_Metodo_Quarnel_Presenze_" + quarnel::DataPerNomeFile(Tag()));
    // With no file name nothing is written.
    if (file.empty()) return;
    common::ScriviRapporto(file, quarnel::RapportoPresenze(m));
}

} // namespace forecast

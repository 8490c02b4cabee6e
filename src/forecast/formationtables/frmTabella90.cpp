#include "forecast/formationtables/frmTabella90.h"

#include "common/RapportoTesto.h"
#include "common/StampaProtetta.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "forecast/formationtables/frmPresenze.h"
#include "forecast/formationtables/frmQuarnel.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Palette.h"
#include "vb/vb.h"

#include <algorithm>

namespace forecast {

frmTabella90::frmTabella90() : ui::Form(FormName) {
    SetCaption("Tabella presenze");
    SetClientSize(9615, 6600);
    ListView.SetFont(ui::Font{"Arial", 12});
    ListView.AddColumn("N.", 650, ui::vbRightJustify);
    ListView.AddColumn("Ruote", 3800);
    ListView.AddColumn("N.", 650, ui::vbRightJustify);
    ListView.AddColumn("Ruote", 3800);

    FormLoad = [this] { Form_Load(); };
    Resize = [this] { Form_Resize(); };
    FormUnload = [this](int&) { Form_Unload(); };
    cmdPresenze.Click = [this] { cmdPresenze_Click(); };
    cmdCancellaElenco.Click = [this] { AzzeraTabella(); };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    cmdPrintToFile.Click = [this] { cmdPrintToFile_Click(); };
    ui::ChiudeLaFinestra(cmdEsci);
}

void frmTabella90::Form_Load() {
    Caricamento = true;
    const int larghezza =
        common::LeggiInteroIni("Forms", "TabellaQuarnelWidth", 10000, true);
    const int altezza =
        common::LeggiInteroIni("Forms", "TabellaQuarnelHeight", 8000, true);
    common::PosizionaForm(*this);
    Move(Left(), Top(), std::max(larghezza, Width()), std::max(altezza, Height()));
    common::ImpostaColoriForm(*this);
    AzzeraTabella();
    Caricamento = false;
}

void frmTabella90::Form_Resize() {
    if (Caricamento || WindowState() == 1) return;
    const int w = ScaleWidth(), h = ScaleHeight();
    if (w < 5000 || h < 2000) return;
    ListView.Move(ListView.Left(), ListView.Top(), w - 240, std::min(h - 900, 13400));
    auto& colonne = ListView.ColumnHeaders();
    colonne[1].Width = colonne[3].Width = std::max(500, w / 2 - 1000);
    const int alto = h - 560;
    int sinistra = std::max(1400, w / 2 - 2400);
    for (ui::CommandButton* b : {&cmdStampa, &cmdPrintToFile, &cmdCancellaElenco, &cmdEsci}) {
        b->Move(sinistra, alto);
        sinistra += 1200;
    }
    cmdPresenze.Move(cmdPresenze.Left(), alto);
}

void frmTabella90::Form_Unload() {
    if (WindowState() == 1) return;
    common::SalvaPosizioneForm(*this);
    common::ScriviImpostazioni("Forms", {{"TabellaQuarnelWidth", std::to_string(Width())},
                                         {"TabellaQuarnelHeight", std::to_string(Height())}});
}

void frmTabella90::AzzeraTabella() {
    Celle = quarnel::CelleVuote();
    ListView.Clear();
    for (int i = 1; i <= 45; ++i) {
        ui::ListItem& riga = ListView.Add(vb::ADestra(i, 3), {" ", vb::ADestra(i + 45, 3), " "});
        riga.SetCellStyle(0, ui::BluScuro);
        riga.SetCellStyle(2, ui::BluScuro);
    }
}

void frmTabella90::MostraCelle() {
    for (int i = 1; i <= 45 && i <= ListView.Count(); ++i) {
        ListView.Item(i).SetSubItem(1, Celle[static_cast<std::size_t>(i)]);
        ListView.Item(i).SetSubItem(3, Celle[static_cast<std::size_t>(i + 45)]);
    }
}

void frmTabella90::AggiungiPresenze(const std::vector<std::string>& formazioni, char lettera, const std::string& data) {
    quarnel::AggiungiPresenze(Celle, formazioni, lettera);
    MostraCelle();
    SetTag(data);
}

void frmTabella90::cmdPresenze_Click() {
    auto& presenze = ui::form<frmPresenze>();
    presenze.MostraPresenze(quarnel::RaggruppaPresenze(Celle), Tag());
    presenze.Show(0, this);
}

quarnel::Tabella90Mostrata frmTabella90::Mostrata(const std::string& data) const {
    quarnel::Tabella90Mostrata m;
    m.Titolo = quarnel::TitoloPresenze(data);
    for (const auto& c : ListView.ColumnHeaders()) m.Intestazioni.push_back(c.Text);
    // The table's 45 rows, each holding the numbers i and i + 45 with their presences.
    for (int i = 1; i <= ListView.Count(); ++i)
        m.Righe.push_back({vb::ADestra(i, 3), Celle[static_cast<std::size_t>(i)], vb::ADestra(i + 45, 3),
                           Celle[static_cast<std::size_t>(i + 45)]});
    return m;
}

void frmTabella90::cmdStampa_Click() {
    if (common::RifiutaStampaVuota(ListView.Count() == 0)) return;
    const quarnel::Tabella90Mostrata m = Mostrata(Tag());
    common::StampaConDialogo([&](ui::Printer& p, int copie) { quarnel::StampaTabella90(p, copie, m); },
                             common::AvvisoStampa::Testo);
}

void frmTabella90::cmdPrintToFile_Click() {
    // The title carries the date the delay window shows now, the name the table's own.
    const std::string data =
        ui::isLoaded<frmQuarnel>() ? vb::FormatData(ui::form<frmQuarnel>().DTPickerA.Value()) : Tag();
    const quarnel::Tabella90Mostrata m = Mostrata(data);
    const std::string file = common::ChiediFileRapporto(ListView.Count() == 0, "Quintara_Metodo_Quarnel_Tabella_" +
                                                                                   quarnel::DataPerNomeFile(Tag()));
    if (file.empty()) return;
    common::ScriviRapporto(file, quarnel::RapportoTabella90(m));
}

} // namespace forecast

#include "archive/browser/frmReportDecCadFig.h"

#include "archive/browser/ReportDecCadFig.h"
#include "common/ArchivioLotto.h"
#include "common/Context.h"
#include "common/Esecuzione.h"
#include "common/RapportoTesto.h"
#include "common/RighePagina.h"
#include "common/StampaProtetta.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "ui/Constants.h"
#include "ui/Palette.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <algorithm>

namespace archive {

namespace {
using ui::Bianco;

// The lines of the page header: two empty lines, the four report lines, an empty line.
constexpr int LineeIntestazione = 7;

// The up-down keeps its label's number within 1..ColpiMassimi.
void Collega(ui::UpDown& su, ui::Label& etichetta) {
    su.SetMin(1);
    su.SetMax(ColpiMassimi);
    su.Increment = 1;
    su.Buddy = &etichetta;
    su.Change = [&su, &etichetta] { etichetta.SetCaption(std::to_string(su.Value())); };
}

int Colpo(const std::string& testo) { return std::clamp(vb::ValTroncato(testo, vb::LimiteLng), 1, ColpiMassimi); }

std::int32_t DataDi(std::int32_t n) {
    std::int32_t serial = 0;
    vb::ParseData(common::DataEstrazione(n), serial);
    return serial;
}
} // namespace

frmReportDecCadFig::frmReportDecCadFig() : ui::Form(FormName) {
    SetCaption("Report statistico somme decine/cadenze/figure");
    SetClientSize(9840, 7400);
    lstReport.AddColumn("Report", 9400);
    Collega(UpDown2, lblColpiDa);
    Collega(UpDown1, lblColpi);
    FormLoad = [this] { Form_Load(); };
    cmdCalcola.Click = [this] { cmdCalcola_Click(); };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    cmdPrintToFile.Click = [this] { cmdPrintToFile_Click(); };
}

void frmReportDecCadFig::Form_Load() {
    // A stored number of colpi outside what the report follows is brought within it.
    const int colpi = std::clamp(common::LeggiInteroIni("Options", "NumeroColpi", 9, true), 1, ColpiMassimi);
    UpDown1.SetValue(colpi);
    lblColpi.SetCaption(std::to_string(colpi));
    UpDown2.SetValue(1);
    common::ctx().FormCorrente = this;
    common::ImpostaColoriForm(*this);
    const auto inizio = common::IndiceSalvato("Settings", "InizioRicerca", 1, common::ctx().NumeroEstrazioni);
    const auto fine = common::IndiceSalvato("Settings", "FineRicerca", common::ctx().NumeroEstrazioni,
                                            common::ctx().NumeroEstrazioni);
    DTPickerDa.SetValue(DataDi(inizio));
    DTPickerA.SetValue(DataDi(fine));
    lblColpiDa.SetBackColor(Bianco);
    lblColpi.SetBackColor(Bianco);
}

std::vector<std::string> frmReportDecCadFig::Righe() const { return righe_; }

void frmReportDecCadFig::cmdCalcola_Click() {
    // While another window calculates, this one keeps its report.
    if (common::Esecuzione::InCorso()) return;
    const int da = Colpo(lblColpiDa.Caption()), a = Colpo(lblColpi.Caption());
    if (a < da) {
        ui::MsgBox("Verificare i colpi successivi <Da - A> minore di zero!", ui::vbExclamation);
        return;
    }
    // A date the search refuses (it has said why) stops here, and the last report stays.
    ParametriReportDecCadFig par;
    par.Da = da;
    par.A = a;
    // The report names the dates as chosen, not those of the draws found.
    par.DataDa = vb::FormatData(DTPickerDa.Value());
    par.DataA = vb::FormatData(DTPickerA.Value());
    common::Periodo periodo;
    if (!common::LeggiPeriodo(&DTPickerDa, DTPickerA, periodo)) return;
    par.Primo = periodo.Inizio;
    par.Ultimo = periodo.Fine;

    lstReport.Clear();
    righe_.clear();
    cmdStampa.SetEnabled(false);
    cmdPrintToFile.SetEnabled(false);
    // The bar takes a new range only above its minimum: the order of the two settings
    // depends on where the last range lay, so that neither is ever refused.
    const double alto = std::max<double>(par.Ultimo, par.Primo + 1);
    if (alto > ProgressBar1.Min()) {
        ProgressBar1.SetMax(alto);
        ProgressBar1.SetMin(par.Primo);
    } else {
        ProgressBar1.SetMin(par.Primo);
        ProgressBar1.SetMax(alto);
    }
    ProgressBar1.SetValue(par.Primo);
    common::OpzioniEsecuzione o;
    o.Esc = true;
    o.Barra = &ProgressBar1;
    const auto esito = common::Esegui(*this, o, [&](common::Esecuzione& e) {
        return ReportDecCadFig(
            common::ctx().Estrazioni.Tutti(), par, [&e](std::int32_t k) { e.Progresso(k); }, [&e] { return e.Stop(); });
    });
    // A stopped report shows nothing: the list stays empty and there is nothing to print.
    if (!esito.Avviata || esito.Fermata) return;
    ProgressBar1.SetValue(ProgressBar1.Max());
    righe_ = esito.Righe;
    // On screen an ordinal has its degree sign ("dal 1° al 9° colpo"); the printout and the file
    // keep the rows.
    for (const auto& r : righe_) lstReport.Add(vb::ComeSulloSchermo(r));
    cmdStampa.SetEnabled(true);
    cmdPrintToFile.SetEnabled(true);
}

void frmReportDecCadFig::StampaIntestazione(int pagina) {
    ui::Printer& p = ui::ThePrinter();
    const auto righe = Righe();
    p.Font.Bold = true;
    p.Print();
    p.Print();
    p.Print(righe[0] + "    Pag." + std::to_string(pagina));
    for (std::size_t i = 1; i <= 3; ++i) p.Print(righe[i]);
    p.Font.Bold = false;
    p.Print();
}

void frmReportDecCadFig::cmdStampa_Click() {
    const auto righe = Righe();
    // The report's rows follow its four heading lines.
    if (common::RifiutaStampaVuota(righe.size() < 5)) return;
    common::StampaConDialogo([&](ui::Printer& p, int copie) {
        p.Font.Name = "Courier New";
        p.Font.Size = 10;
        // Each copy opens a sheet of its own, numbered from 1. A page ends when it is full (the
        // month separator's own break after 61 lines never comes, as no more lines fit under
        // the header), and the next opens with the header and its number.
        int pagina = 1;
        ui::PageHeadingScope testate(p, [&](ui::Printer&) { StampaIntestazione(++pagina); });
        for (int copia = 1; copia <= copie; ++copia) {
            if (copia > 1) p.NewPage();
            pagina = 1;
            StampaIntestazione(pagina);
            for (std::size_t i = 4; i < righe.size(); ++i) p.Print(righe[i]);
        }
    });
}

void frmReportDecCadFig::cmdPrintToFile_Click() {
    const auto righe = Righe();
    // The report's rows follow its four heading lines.
    const std::string file = common::ChiediFileRapporto(righe.size() < 5, "Report");
    if (file.empty()) return;
    common::ScriviRapporto(file, righe);
}

} // namespace archive

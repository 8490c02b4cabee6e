#include "cyclometry/sums/frmReportMetodoSommativo.h"

#include "common/ArchivioLotto.h"
#include "common/CMouse.h"
#include "common/Context.h"
#include "common/Periodo.h"
#include "common/VerificaStop.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "cyclometry/shared/ControlliCiclometria.h"
#include "cyclometry/shared/ReportPeriodo.h"
#include "cyclometry/sums/FinestraAmbata.h"
#include "cyclometry/sums/MetodiSommativi.h"
#include "cyclometry/sums/ReportSommativo.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Palette.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <algorithm>

namespace cyclometry {

frmReportMetodoSommativo::frmReportMetodoSommativo() : ui::Form(FormName) {
    SetCaption(" Report Metodo sommativo");
    SetClientSize(11120, 4940);
    ImpostaColpi(UpDown2, lblColpiDa, UpDown1, lblColpi);
    UpDown2.Change = [this] { lblColpiDa.SetCaption(std::to_string(UpDown2.Value())); };
    UpDown1.Change = [this] { lblColpi.SetCaption(std::to_string(UpDown1.Value())); };
    for (int i = 1; i <= 4; ++i) {
        UpDown[i].SetMin(-89);
        UpDown[i].SetMax(89);
        UpDown[i].Buddy = &lblNumInGioco[i];
        UpDown[i].Change = [this, i] {
            const int v = UpDown[i].Value();
            lblNumInGioco[i].SetCaption((v > 0 ? "+" : "") + std::to_string(v));
        };
    }
    lstReport.AddColumn("Report", 7200);
    lstCasiValidi.AddColumn("Combinazione", 1400);
    lstCasiValidi.SetVisible(false);
    cmdCalcola.SetToolTipText("Calcola");
    cmdStampa.SetToolTipText("Stampa");
    cmdPrintToFile.SetToolTipText("Salva su file");
    cmdStampa.SetEnabled(false);
    cmdPrintToFile.SetEnabled(false);
    for (int e = 1; e <= 55; ++e) lblEstratto[e].Click = [this, e] { lblEstratto_Click(e); };
    FormLoad = [this] { Form_Load(); };
    cmdCalcola.Click = [this] { cmdCalcola_Click(); };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    cmdPrintToFile.Click = [this] { cmdPrintToFile_Click(); };
}

void frmReportMetodoSommativo::Form_Load() {
    auto& c = common::ctx();
    common::ImpostaColoriForm(*this);
    // Colpi beyond the report's table are brought within it.
    const int colpi =
        std::clamp(ValoreCasella(common::LeggiIni("Quintara11", "Options", "NumeroColpi", "9")), 1, ColpoMassimo);
    UpDown1.SetValue(colpi);
    lblColpi.SetCaption(std::to_string(colpi));
    const auto indice = [&c](const char* chiave, std::int32_t predefinito) {
        const double v = vb::Val(common::LeggiIni("Quintara11", "Settings", chiave, std::to_string(predefinito)));
        return static_cast<std::int32_t>(std::clamp(v, 1.0, static_cast<double>(std::max(c.NumeroEstrazioni, 1))));
    };
    if (c.NumeroEstrazioni > 0) {
        const std::int32_t inizio = indice("InizioRicerca", 1), fine = indice("FineRicerca", c.NumeroEstrazioni);
        DTPickerDa.MinDate = DTPickerA.MinDate = vb::DateSerial(1871, 1, 7);
        const std::int32_t ultima = common::SerialeEstrazione(fine);
        DTPickerDa.MaxDate = DTPickerA.MaxDate = std::max(ultima, DTPickerDa.MinDate);
        // A saved start after the saved end opens on the end: the pickers hold no later date.
        DTPickerDa.SetValue(std::clamp(common::SerialeEstrazione(inizio), DTPickerDa.MinDate, DTPickerDa.MaxDate));
        DTPickerA.SetValue(DTPickerA.MaxDate);
    }
    lblColpi.SetBackColor(ui::Bianco);
    lblColpiDa.SetBackColor(ui::Bianco);
    ColoreEstratti = static_cast<ui::Color>(
        vb::Val(common::LeggiIni("Quintara11", common::SezioneSettings(), "ColoreListe", "11533048")));
    // The board's marks and offsets come over once; later changes on either side stay there.
    if (auto* tavola = dynamic_cast<frmMetodoSommativo*>(ui::app().FindLoaded(frmMetodoSommativo::FormName))) {
        Segni = tavola->Tavola.Segni;
        for (int i = 1; i <= 4; ++i) {
            const std::string v = tavola->lblNumInGioco[i].Caption();
            UpDown[i].SetValue(std::clamp(ValoreCasella(v), -89, 89));
            lblNumInGioco[i].SetCaption(v);
        }
    }
    for (int e = 1; e <= 55; ++e)
        lblEstratto[e].SetBackColor(Segni[static_cast<std::size_t>(e)] ? ui::Rosso : ColoreEstratti);
}

void frmReportMetodoSommativo::lblEstratto_Click(int k) {
    auto& segno = Segni[static_cast<std::size_t>(k)];
    if (!segno && std::count(Segni.begin(), Segni.end(), true) >= 2) return;
    segno = !segno;
    lblEstratto[k].SetBackColor(segno ? ui::Rosso : ColoreEstratti);
}

void frmReportMetodoSommativo::AbilitaIngressi(bool abilita) {
    for (ui::Control* c : std::initializer_list<ui::Control*>{&cmdCalcola, &DTPickerDa, &DTPickerA, &UpDown1, &UpDown2,
                                                               &Frame1})
        c->SetEnabled(abilita);
    for (int i = 1; i <= 4; ++i) UpDown[i].SetEnabled(abilita);
}

void frmReportMetodoSommativo::cmdCalcola_Click() {
    const int da = ValoreCasella(lblColpiDa.Caption()), a = ValoreCasella(lblColpi.Caption());
    if (a < da) {
        ui::MsgBox("Verifcare i colpi successivi <Da - A> minore di zero!", ui::vbExclamation);
        return;
    }
    lstReport.Clear();
    cmdStampa.SetEnabled(false);
    cmdPrintToFile.SetEnabled(false);
    std::array<std::string, 4> didascalie;
    somme::ParametriSommativo p;
    for (int i = 1; i <= 4; ++i) {
        didascalie[static_cast<std::size_t>(i - 1)] = lblNumInGioco[i].Caption();
        p.Offset[static_cast<std::size_t>(i - 1)] = ValoreCasella(lblNumInGioco[i].Caption());
    }
    if (const std::string m = somme::ControllaOffset(didascalie); !m.empty()) {
        ui::MsgBox(m, ui::vbOKOnly);
        return;
    }
    for (int e = 1; e <= 55; ++e) {
        if (!Segni[static_cast<std::size_t>(e)]) continue;
        (p.Estratto1 == 0 ? p.Estratto1 : p.Estratto2) = e;
        if (p.Estratto2 != 0) break;
    }
    if (p.Estratto2 == 0) {
        ui::MsgBox("Selezionare la posizione di 2 estratti nel tabellone!", ui::vbOKOnly);
        return;
    }
    // The start takes the draw on or after its date, the end the draw on or before it;
    // a date the search refuses has been told and stops the report.
    common::Periodo periodo;
    if (!common::LeggiPeriodo(&DTPickerDa, DTPickerA, periodo)) return;
    p.Periodo = {periodo.Inizio, periodo.Fine, da, a};

    common::CMouse mouse;
    mouse.SetPointer(11);
    AbilitaIngressi(false);
    ProgressBar1.SetMax(periodo.Fine);
    ProgressBar1.SetMin(periodo.Inizio);
    ProgressBar1.SetMax(periodo.Fine);
    bool fermato = false;
    RisultatoReport r;
    {
        common::ElaborazioneConStop stop(*this);
        r = somme::ReportSommativo(ArchivioLotto(), p, [&](std::int32_t d) {
            ProgressBar1.SetValue(d);
            if (d % 50 == 0 && stop.Stop(true)) fermato = true;
            return fermato;
        });
    }
    AbilitaIngressi(true);
    if (fermato) return;
    ProgressBar1.SetValue(ProgressBar1.Max());
    for (const auto& riga : somme::IntestazioneSommativo(p.Estratto1, p.Estratto2, da, a,
                                                         vb::FormatData(DTPickerDa.Value()),
                                                         vb::FormatData(DTPickerA.Value())))
        lstReport.Add(riga);
    for (const auto& riga : r.Righe) lstReport.Add(riga);
    cmdStampa.SetEnabled(true);
    cmdPrintToFile.SetEnabled(true);
}

std::vector<std::string> frmReportMetodoSommativo::Righe() const { return RigheReport(lstReport); }

void frmReportMetodoSommativo::cmdStampa_Click() { StampaListaReport(lstReport); }

void frmReportMetodoSommativo::cmdPrintToFile_Click() { SalvaListaReport(lstReport); }

} // namespace cyclometry

/*
 * Takes a period and a range of colpi from the inputs, has the derived window work out the report
 * lines through Calcola, and lists them for reading, printing and saving. The constructor wires
 * the events and Form_Load restores the saved colpi and dates within their limits.
 * cmdCalcola_Click then checks the inputs, empties the old report, fills a RichiestaRapporto and
 * passes the calculation to common::Esegui. The lines end in righe_, which the list, the print and
 * the file are all fed from, so it must change together with the list and the two output buttons.
 */
#include "cyclometry/shared/FinestraRapportoStatistico.h"

#include "common/ArchivioLotto.h"
#include "common/CMouse.h"
#include "common/Context.h"
#include "common/Esecuzione.h"
#include "common/Periodo.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "cyclometry/shared/ControlliCiclometria.h"
#include "cyclometry/shared/ReportPeriodo.h"
#include "ui/Constants.h"
#include "ui/Palette.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <algorithm>

namespace cyclometry {

FinestraRapportoStatistico::FinestraRapportoStatistico(const char* nome, const char* caption, bool ricerca)
    : ui::Form(nome), ricerca_(ricerca) {
    SetCaption(caption);
    SetClientSize(10680, 7320);
    ImpostaColpi(UpDown2, lblColpiDa, UpDown1, lblColpi);
    lstReport.AddColumn("Report", 10200);
    lstCasiValidi.AddColumn("Combinazione", 1400);
    lstCasiValidi.SetVisible(false);
    lstDate.SetVisible(false);
    cmdCalcola.SetToolTipText("Calcola il report");
    cmdStampa.SetToolTipText("Stampa il report");
    cmdPrintToFile.SetToolTipText("Salva il report su file");
    // Both outputs stay disabled until cmdCalcola_Click has lines to give them.
    cmdStampa.SetEnabled(false);
    cmdPrintToFile.SetEnabled(false);

    FormLoad = [this] { Form_Load(); };
    UpDown2.Change = [this] { lblColpiDa.SetCaption(std::to_string(UpDown2.Value())); };
    UpDown1.Change = [this] { lblColpi.SetCaption(std::to_string(UpDown1.Value())); };
    cmdCalcola.Click = [this] { cmdCalcola_Click(); };
    cmdStampa.Click = [this] { StampaListaReport(righe_); };
    cmdPrintToFile.Click = [this] { SalvaListaReport(righe_); };
}

void FinestraRapportoStatistico::Form_Load() {
    auto& c = common::ctx();
    // A colpo A beyond the report's table is brought within it.
    const int colpi = std::clamp(common::LeggiInteroIni("Options", "NumeroColpi", 9, true), 1,
                                 ColpoMassimo);
    UpDown1.SetValue(colpi);
    // The caption is set together with the control because cmdCalcola_Click reads the colpi from
    // the captions, not from the UpDown values.
    lblColpi.SetCaption(std::to_string(colpi));
    c.FormCorrente = this;
    if (ricerca_) common::CaricaSettaggiRicerca(true);
    common::ImpostaColoriForm(*this);
    // A saved index is held between 1 and the number of draws before it is narrowed to an integer:
    // with 5000 draws, a saved 7000 becomes 5000. With an empty archive the upper limit is 1,
    // which keeps the clamp's limits in order.
    const auto indice = [&c](const char* chiave, std::int32_t predefinito) {
        const double v = common::LeggiNumeroIni("Settings", chiave, predefinito);
        return static_cast<std::int32_t>(std::clamp(v, 1.0, static_cast<double>(std::max(c.NumeroEstrazioni, 1))));
    };
    const std::int32_t inizio = indice("InizioRicerca", 1), fine = indice("FineRicerca", c.NumeroEstrazioni);
    if (c.NumeroEstrazioni > 0) {
        DTPickerDa.MinDate = DTPickerA.MinDate = vb::DateSerial(1871, 1, 7);
        const std::int32_t ultima = common::SerialeEstrazione(fine);
        // The last date is never put before the first, so the clamp of the start date below has
        // valid limits. This line reads MinDate, which must therefore be set first.
        DTPickerDa.MaxDate = DTPickerA.MaxDate = std::max(ultima, DTPickerDa.MinDate);
        // A saved start after the saved end (the settings hold what the search window
        // last had) starts at the end: the picker takes no date beyond its limits.
        DTPickerDa.SetValue(std::clamp(common::SerialeEstrazione(inizio), DTPickerDa.MinDate, DTPickerDa.MaxDate));
        DTPickerA.SetValue(ultima);
    }
    lblColpi.SetBackColor(ui::Bianco);
    lblColpiDa.SetBackColor(ui::Bianco);
    // Called last, so the window's own load finds the colpi and dates already in place.
    Carica();
}

// Handed to the run as its switch for the inputs. The print and save buttons are left out because
// cmdCalcola_Click enables them only when a report exists.
void FinestraRapportoStatistico::Abilita(bool si) {
    for (ui::Control* c : std::initializer_list<ui::Control*>{&cmdCalcola, &DTPickerDa, &DTPickerA, &UpDown1, &UpDown2})
        c->SetEnabled(si);
    AbilitaIngressi(si);
}

void FinestraRapportoStatistico::cmdCalcola_Click() {
    // A click during a run is dropped before anything is read or cleared.
    if (common::Esecuzione::InCorso()) return;
    const int da = vb::ValTroncato(lblColpiDa.Caption(), 1e6), a = vb::ValTroncato(lblColpi.Caption(), 1e6);
    // Equal values pass: from 3 to 3 asks for the third colpo alone.
    if (a < da) {
        ui::MsgBox("Verificare i colpi successivi <Da - A> minore di zero!", ui::vbExclamation);
        return;
    }
    // A date the search refuses has been told and stops the report.
    common::Periodo periodo;
    if (!common::LeggiPeriodo(&DTPickerDa, DTPickerA, periodo)) return;
    // Clearing waits until the inputs are accepted, so a refused click keeps the previous report.
    // From here on the old lines are gone, even if the new run gives none.
    lstReport.Clear();
    righe_.clear();
    cmdStampa.SetEnabled(false);
    cmdPrintToFile.SetEnabled(false);
    common::CMouse mouse;
    mouse.SetPointer(11);
    // The maximum is set on both sides of the minimum because the period may move either way. From
    // 1-100 to 500-900 the maximum has to rise first; from 500-900 to 1-100 the first call sets
    // 100 while the minimum is still 500, and the last call sets it again.
    ProgressBar1.SetMax(periodo.Fine);
    ProgressBar1.SetMin(periodo.Inizio);
    ProgressBar1.SetMax(periodo.Fine);

    RichiestaRapporto r;
    r.Periodo = periodo;
    // The heading writes the dates as the pickers show them.
    r.Periodo.DataInizio = vb::FormatData(DTPickerDa.Value());
    r.Periodo.DataFine = vb::FormatData(DTPickerA.Value());
    r.ColpoDa = da;
    r.ColpoA = a;
    r.TestoColpoDa = lblColpiDa.Caption();
    r.TestoColpoA = lblColpi.Caption();
    common::OpzioniEsecuzione o;
    o.Stop = common::FinestraStop::Stoppa;
    o.DisabilitaStampaAlloStop = true;
    o.Abilita = [this](bool si) { Abilita(si); };
    o.Barra = &ProgressBar1;
    const auto esito = common::Esegui(*this, o, [&](common::Esecuzione& e) {
        // The callbacks are set inside the run because they refer to e, which is handed over only
        // here; r must not be used with them after the run.
        r.Avanzamento = [&e](std::int32_t d) { e.Progresso(d); };
        r.Stop = [&e] { return e.Stop(); };
        return Calcola(r);
    });
    const auto& righe = esito.Righe;
    if (!righe) {
        // A run its inputs refused leaves no bar standing as if a report had been made.
        if (!esito.Fermata) ProgressBar1.SetValue(ProgressBar1.Min());
        return;
    }
    ProgressBar1.SetValue(ProgressBar1.Max());
    righe_ = *righe;
    // The list gets the lines converted for the screen, while righe_ keeps them as calculated for
    // print and file.
    for (const auto& riga : righe_) lstReport.Add(vb::ComeSulloSchermo(riga));
    lstDate.Clear();
    cmdStampa.SetEnabled(true);
    cmdPrintToFile.SetEnabled(true);
}

// The reference is to the member itself, so the next accepted calculation changes what the caller
// sees.
const std::vector<std::string>& FinestraRapportoStatistico::Righe() const { return righe_; }

} // namespace cyclometry

#include "cyclometry/freesearch/frmReportRicercaLibera.h"

#include "common/ArchivioLotto.h"
#include "common/CMouse.h"
#include "common/Context.h"
#include "common/Periodo.h"
#include "common/RapportoTesto.h"
#include "common/StampaProtetta.h"
#include "common/VerificaStop.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "cyclometry/freesearch/RicercaLibera.h"
#include "cyclometry/freesearch/frmRicercaLibera.h"
#include "cyclometry/shared/ControlliCiclometria.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Palette.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <algorithm>
#include <cmath>

namespace cyclometry {

namespace {

constexpr const char* AppReport = "Quintara11";

} // namespace

FinestraReportRicercaLibera::FinestraReportRicercaLibera(const char* nome, int ruote, const char* ricerca)
    : ui::Form(nome), Ruote(ruote), ricerca_(ricerca) {
    SetCaption(ruote == 4   ? "Report statistiche a ricerca libera - 4 RUOTE"
               : ruote == 3 ? "Report statistiche a ricerca libera - 3 RUOTE"
               : ruote == 1 ? "Report statistiche a ricerca libera - Ruota singola"
                            : "Report statistiche a ricerca libera - Doppia ruota");
    SetClientSize(10680, 7320);
    ImpostaColpi(UpDown2, lblColpiDa, UpDown1, lblColpi);
    lstReport.AddColumn("Report", 10200);
    lstReport.SetFont([] {
        ui::Font f;
        f.Name = "Arial";
        return f;
    }());
    lstCasiValidi.AddColumn("Combinazione", 1400);
    lstCasiValidi.SetVisible(false);
    lstDate.SetVisible(false);
    cmdStampa.SetEnabled(false);
    cmdPrintToFile.SetEnabled(false);

    FormLoad = [this] { Form_Load(); };
    UpDown2.Change = [this] { lblColpiDa.SetCaption(std::to_string(UpDown2.Value())); };
    UpDown1.Change = [this] { lblColpi.SetCaption(std::to_string(UpDown1.Value())); };
    for (int i = 0; i <= 11; ++i)
        chkRuota[i].Click = [this, i] {
            common::ctx().FormCorrente = this;
            common::CambiaModificaCancellaRuotaGiocate(*this, i);
        };
    // A box holding a number above 90 is told and takes the focus back when another box
    // of the two rows is entered.
    const auto caselle = [this](ui::TextBox& t, bool giocare, int i) {
        CasellaNumero(t);
        t.GotFocus = [this, &t, giocare] {
            t.SelStart = 0;
            t.SelLength = 3;
            if (errato_ == 0) return;
            ui::TextBox& torna = erratoGiocare_ ? txtNumeroDaGiocare[errato_] : txtNumeroDaCercare[errato_];
            if (&torna != &t) ui::Fuoco(torna);
        };
        t.Validate = [this, &t, giocare, i](int&) {
            errato_ = 0;
            if (vb::Val(t.Text()) <= 90) return;
            ui::MsgBox("Numero errato", ui::vbExclamation);
            errato_ = i;
            erratoGiocare_ = giocare;
        };
    };
    for (int i = 1; i <= 4; ++i) caselle(txtNumeroDaCercare[i], false, i);
    for (int i = 1; i <= 6; ++i) {
        caselle(txtNumeroDaGiocare[i], true, i);
        txtNumeroDaGiocare[i].LostFocus = [this, i] { NumeroGiocare_LostFocus(i); };
    }
    cmdCalcola.Click = [this] { cmdCalcola_Click(); };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    cmdPrintToFile.Click = [this] { cmdPrintToFile_Click(); };
}

void FinestraReportRicercaLibera::Form_Load() {
    auto& c = common::ctx();
    // Colpi beyond the report's table are brought within it.
    const int colpi =
        std::clamp(ValoreCasella(common::LeggiIni(AppReport, "Options", "NumeroColpi", "9")), 1, ColpoMassimo);
    UpDown1.SetValue(colpi);
    lblColpi.SetCaption(std::to_string(colpi));
    c.FormCorrente = this;
    common::CaricaSettaggiRicerca(true);
    common::ImpostaColoriForm(*this);

    const auto indice = [&c](const char* chiave, std::int32_t predefinito) {
        const double v = vb::Val(common::LeggiIni(AppReport, "Settings", chiave, std::to_string(predefinito)));
        return static_cast<std::int32_t>(std::clamp(v, 1.0, static_cast<double>(std::max(c.NumeroEstrazioni, 1))));
    };
    const std::int32_t inizio = indice("InizioRicerca", 1), fine = indice("FineRicerca", c.NumeroEstrazioni);
    if (c.NumeroEstrazioni > 0) {
        DTPickerDa.MinDate = DTPickerA.MinDate = vb::DateSerial(1871, 1, 7);
        const std::int32_t ultima = common::SerialeEstrazione(fine);
        DTPickerDa.MaxDate = DTPickerA.MaxDate = std::max(ultima, DTPickerDa.MinDate);
        DTPickerDa.SetValue(common::SerialeEstrazione(inizio));
        DTPickerA.SetValue(ultima);
    }
    for (int i = 1; i <= 4; ++i) txtNumeroDaCercare[i].SetBackColor(ui::Bianco);
    for (int i = 1; i <= 6; ++i) txtNumeroDaGiocare[i].SetBackColor(ui::Bianco);
    lblColpi.SetBackColor(ui::Bianco);
    lblColpiDa.SetBackColor(ui::Bianco);

    if (auto* ricerca = dynamic_cast<FinestraRicercaLibera*>(ui::app().FindLoaded(ricerca_))) {
        for (int i = 1; i <= 4; ++i)
            if (!ricerca->txtDistanza[i].Text().empty()) txtNumeroDaCercare[i].SetText(ricerca->txtDistanza[i].Text());
        for (int i = 1; i <= 6; ++i)
            if (!ricerca->txtAmbata[i - 1].Text().empty())
                txtNumeroDaGiocare[i].SetText(ricerca->txtAmbata[i - 1].Text());
    }
    for (int i : {0, 11}) {
        chkRuota[i].SetValue(ui::vbChecked);
        common::ctx().FormCorrente = this;
        common::CambiaModificaCancellaRuotaGiocate(*this, i);
    }
}

void FinestraReportRicercaLibera::NumeroGiocare_LostFocus(int indice) {
    const int n = static_cast<int>(std::lround(std::clamp(vb::Val(txtNumeroDaGiocare[indice].Text()), -1.0e6, 1.0e6)));
    if (n <= 0) return;
    for (int c = 1; c <= 6; ++c) {
        if (c == indice) continue;
        if (static_cast<int>(std::lround(std::clamp(vb::Val(txtNumeroDaGiocare[c].Text()), -1.0e6, 1.0e6))) != n)
            continue;
        ui::MsgBox("Numero già presente!", ui::vbExclamation);
        txtNumeroDaGiocare[indice].SetText("");
        ui::Fuoco(txtNumeroDaGiocare[indice]);
    }
}

void FinestraReportRicercaLibera::cmdCalcola_Click() {
    const int da = ValoreCasella(lblColpiDa.Caption()), a = ValoreCasella(lblColpi.Caption());
    if (a < da) {
        ui::MsgBox("Verifcare i colpi successivi <Da - A> minore di zero!", ui::vbExclamation);
        return;
    }
    lstReport.Clear();
    cmdStampa.SetEnabled(false);
    cmdPrintToFile.SetEnabled(false);
    std::array<int, 4> caselle{};
    for (int i = 1; i <= 4; ++i) caselle[static_cast<std::size_t>(i - 1)] = ValoreCasella(txtNumeroDaCercare[i].Text());
    freesearch::ParametriReportLibero p;
    p.Ruote = Ruote;
    p.Numeri = freesearch::ListaNumeri(caselle);
    if (const auto rifiuto = freesearch::ControllaNumeri(p.Numeri, Ruote, true);
        rifiuto != freesearch::RifiutoNumeri::Nessuno) {
        ui::MsgBox(freesearch::MessaggioNumeri(rifiuto, Ruote, true), ui::vbExclamation);
        if (rifiuto == freesearch::RifiutoNumeri::Pochi) ui::Fuoco(txtNumeroDaCercare[1]);
        return;
    }
    for (int i = 1; i <= 6; ++i)
        p.Giocare[static_cast<std::size_t>(i - 1)] = ValoreCasella(txtNumeroDaGiocare[i].Text());
    // From here the calculation can be stopped, and its inputs wait until it ends. The
    // pending messages run once before the scan: a stop asked there ends it at once.
    common::ElaborazioneConStop stop(*this);
    struct Riabilita {
        FinestraReportRicercaLibera& f;
        ~Riabilita() { f.InputAbilitati(true); }
    } riabilita{*this};
    InputAbilitati(false);
    if (stop.Stop(true)) return;
    for (int w = 1; w <= 11; ++w)
        p.Scelte[static_cast<std::size_t>(w)] =
            chkRuota[w].Value() == ui::vbChecked || (w <= 10 && chkRuota[0].Value() == ui::vbChecked);

    // The start takes the draw on or after its date, the end the draw on or before it;
    // a date the search refuses has been told and stops the report.
    common::Periodo periodo;
    if (!common::LeggiPeriodo(&DTPickerDa, DTPickerA, periodo)) return;
    p.Periodo.Inizio = periodo.Inizio;
    p.Periodo.Fine = periodo.Fine;
    p.Periodo.ColpoDa = da;
    p.Periodo.ColpoA = a;

    common::CMouse mouse;
    mouse.SetPointer(11);
    freesearch::IntestazioneLibera intestazione;
    for (int i = 1; i <= 4; ++i) intestazione.Cercare[static_cast<std::size_t>(i - 1)] = txtNumeroDaCercare[i].Text();
    intestazione.Giocare = p.Giocare;
    intestazione.ColpoDa = lblColpiDa.Caption();
    intestazione.ColpoA = lblColpi.Caption();
    intestazione.DataDa = vb::FormatData(DTPickerDa.Value());
    intestazione.DataA = vb::FormatData(DTPickerA.Value());
    ProgressBar1.SetMax(periodo.Fine);
    ProgressBar1.SetMin(periodo.Inizio);
    ProgressBar1.SetMax(periodo.Fine);
    const auto archivio = ArchivioLotto();
    // The stop is asked at every move of the progress bar.
    const RisultatoReport r = freesearch::ReportRicercaLibera(
        archivio, p, [this](std::int32_t d) { ProgressBar1.SetValue(d); }, [&stop] { return stop.Stop(true); });
    if (r.Interrotto) return;
    ProgressBar1.SetValue(ProgressBar1.Max());
    for (const auto& riga : freesearch::RigheIntestazione(intestazione)) lstReport.Add(riga);
    for (const auto& riga : r.Righe) lstReport.Add(riga);

    // The working list keeps the useful cases of the period's last draw.
    lstCasiValidi.Clear();
    if (periodo.Fine >= 1 && periodo.Fine <= static_cast<std::int32_t>(archivio.size()) &&
        periodo.Inizio <= periodo.Fine) {
        OpzioniInsiemi o;
        o.Ruote = Ruote;
        o.Scelte = p.Scelte;
        for (const auto& i :
             freesearch::CercaCombinazioni(archivio[static_cast<std::size_t>(periodo.Fine - 1)], p.Numeri, o)) {
            std::string chiave;
            for (int k = 0; k < i.Quante; ++k) chiave += vb::Format(i.Ruote[static_cast<std::size_t>(k)], "00");
            lstCasiValidi.Add(chiave);
        }
    }
    lstDate.Clear();
    cmdStampa.SetEnabled(true);
    cmdPrintToFile.SetEnabled(true);
}

void FinestraReportRicercaLibera::InputAbilitati(bool abilitati) {
    cmdCalcola.SetEnabled(abilitati);
    DTPickerDa.SetEnabled(abilitati);
    DTPickerA.SetEnabled(abilitati);
    UpDown1.SetEnabled(abilitati);
    UpDown2.SetEnabled(abilitati);
    for (int i = 0; i <= 11; ++i) chkRuota[i].SetEnabled(abilitati);
    for (int i = 1; i <= 4; ++i) txtNumeroDaCercare[i].SetEnabled(abilitati);
    for (int i = 1; i <= 6; ++i) txtNumeroDaGiocare[i].SetEnabled(abilitati);
}

std::vector<std::string> FinestraReportRicercaLibera::Righe() const { return RigheReport(lstReport); }

void FinestraReportRicercaLibera::cmdStampa_Click() { StampaListaReport(lstReport); }

void FinestraReportRicercaLibera::cmdPrintToFile_Click() { SalvaListaReport(lstReport); }

} // namespace cyclometry

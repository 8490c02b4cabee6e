/*
 * Runs the period report behind the four report windows, which differ in the wheel count and in
 * the search window they draw on. Loading copies the numbers standing in that search window.
 * Calcola then checks the boxes, gathers the parameters, runs the scan and returns the heading
 * lines followed by the report lines, or no value after a refusal or a stop. The number boxes
 * share one remembered error, set when a box is validated and acted on when another gets the
 * focus.
 */
#include "cyclometry/freesearch/frmReportRicercaLibera.h"

#include "common/ArchivioLotto.h"
#include "common/Context.h"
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

// The name in ricerca is kept as a pointer and not copied, so it must outlive the window; the
// derived classes pass literals.
FinestraReportRicercaLibera::FinestraReportRicercaLibera(const char* nome, int ruote, const char* ricerca)
    : FinestraRapportoStatistico(nome,
                                 ruote == 4   ? "Report statistiche a ricerca libera - 4 RUOTE"
                                 : ruote == 3 ? "Report statistiche a ricerca libera - 3 RUOTE"
                                 : ruote == 1 ? "Report statistiche a ricerca libera - Ruota singola"
                                              : "Report statistiche a ricerca libera - Doppia ruota",
                                 true),
      Ruote(ruote), ricerca_(ricerca) {
    lstReport.SetFont([] {
        ui::Font f;
        f.Name = "Arial";
        return f;
    }());
    for (int i = 0; i <= 11; ++i)
        chkRuota[i].Click = [this, i] {
            common::ctx().FormCorrente = this;
            common::CambiaModificaCancellaRuotaGiocate(*this, i);
        };
    // A box holding a number above 90 is told and takes the focus back when another box
    // of the two rows is entered.
    const auto caselle = [this](ui::TextBox& t, bool giocare, int i) {
        CasellaNumero(t);
        t.GotFocus = [this, &t] {
            t.SelStart = 0;
            t.SelLength = 3;
            if (errato_ == 0) return;
            ui::TextBox& torna = erratoGiocare_ ? txtNumeroDaGiocare[errato_] : txtNumeroDaCercare[errato_];
            // The refused box itself is left out, so its own GotFocus does not ask for the focus
            // again.
            if (&torna != &t) ui::Fuoco(torna);
        };
        t.Validate = [this, &t, giocare, i](int&) {
            // Each validation first drops the earlier error, so a corrected box lets the focus
            // move on. 90 passes and 91 is refused; an empty box counts as 0 and passes.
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
}

void FinestraReportRicercaLibera::Carica() {
    for (int i = 1; i <= 4; ++i) txtNumeroDaCercare[i].SetBackColor(ui::Bianco);
    for (int i = 1; i <= 6; ++i) txtNumeroDaGiocare[i].SetBackColor(ui::Bianco);
    // When no loaded window of that name and type is found, the boxes keep their own texts.
    if (auto* ricerca = dynamic_cast<FinestraRicercaLibera*>(ui::app().FindLoaded(ricerca_))) {
        for (int i = 1; i <= 4; ++i)
            if (!ricerca->txtDistanza[i].Text().empty()) txtNumeroDaCercare[i].SetText(ricerca->txtDistanza[i].Text());
        // The search window counts its boxes to play from 0 and this one from 1, so its txtAmbata
        // 0 lands in box 1.
        for (int i = 1; i <= 6; ++i)
            if (!ricerca->txtAmbata[i - 1].Text().empty())
                txtNumeroDaGiocare[i].SetText(ricerca->txtAmbata[i - 1].Text());
    }
    // Boxes 0 and 11 together stand for all eleven wheels, as Calcola reads them.
    for (int i : {0, 11}) {
        chkRuota[i].SetValue(ui::vbChecked);
        common::ctx().FormCorrente = this;
        common::CambiaModificaCancellaRuotaGiocate(*this, i);
    }
}

void FinestraReportRicercaLibera::NumeroGiocare_LostFocus(int indice) {
    const int n = vb::ValArrotondato(txtNumeroDaGiocare[indice].Text(), 1e6);
    if (n <= 0) return;
    for (int c = 1; c <= 6; ++c) {
        if (c == indice) continue;
        // The comparison is by value, so "07" and "7" are the same number. Empty boxes and zeros
        // have already left the method above.
        if (vb::ValArrotondato(txtNumeroDaGiocare[c].Text(), 1e6) != n) continue;
        ui::MsgBox("Numero già presente!", ui::vbExclamation);
        txtNumeroDaGiocare[indice].SetText("");
        ui::Fuoco(txtNumeroDaGiocare[indice]);
    }
}

std::optional<std::vector<std::string>> FinestraReportRicercaLibera::Calcola(const RichiestaRapporto& r) {
    for (int i = 1; i <= 4; ++i)
        if (!common::ConteggiInteri({&txtNumeroDaCercare[i]})) return std::nullopt;
    for (int i = 1; i <= 6; ++i)
        if (!common::ConteggiInteri({&txtNumeroDaGiocare[i]})) return std::nullopt;
    std::array<int, 4> caselle{};
    for (int i = 1; i <= 4; ++i)
        caselle[static_cast<std::size_t>(i - 1)] = vb::ValTroncato(txtNumeroDaCercare[i].Text(), 1e6);
    freesearch::ParametriReportLibero p;
    p.Ruote = Ruote;
    // Empty boxes become 0 and drop out here: 5, empty, 12, empty gives the list 5, 12.
    p.Numeri = freesearch::ListaNumeri(caselle);
    if (const auto rifiuto = freesearch::ControllaNumeri(p.Numeri, Ruote, true);
        rifiuto != freesearch::RifiutoNumeri::Nessuno) {
        ui::MsgBox(freesearch::MessaggioNumeri(rifiuto, Ruote, true), ui::vbExclamation);
        if (rifiuto == freesearch::RifiutoNumeri::Pochi) ui::Fuoco(txtNumeroDaCercare[1]);
        return std::nullopt;
    }
    for (int i = 1; i <= 6; ++i)
        p.Giocare[static_cast<std::size_t>(i - 1)] = vb::ValTroncato(txtNumeroDaGiocare[i].Text(), 1e6);
    // The pending messages run once before the scan: a stop asked there ends it at once.
    if (r.Stop()) return std::nullopt;
    // Box 0 brings in wheels 1 to 10 but not 11, which needs its own tick.
    for (int w = 1; w <= 11; ++w)
        p.Scelte[static_cast<std::size_t>(w)] =
            chkRuota[w].Value() == ui::vbChecked || (w <= 10 && chkRuota[0].Value() == ui::vbChecked);
    p.Periodo.Periodo = r.Periodo;
    p.Periodo.ColpoDa = r.ColpoDa;
    p.Periodo.ColpoA = r.ColpoA;

    freesearch::IntestazioneLibera intestazione;
    for (int i = 1; i <= 4; ++i) intestazione.Cercare[static_cast<std::size_t>(i - 1)] = txtNumeroDaCercare[i].Text();
    intestazione.Giocare = p.Giocare;
    intestazione.ColpoDa = r.TestoColpoDa;
    intestazione.ColpoA = r.TestoColpoA;
    intestazione.DataDa = r.Periodo.DataInizio;
    intestazione.DataA = r.Periodo.DataFine;
    const auto archivio = ArchivioLotto();
    // The stop is asked at every move of the progress bar.
    const RisultatoReport report = freesearch::ReportRicercaLibera(archivio, p, r.Avanzamento, r.Stop);
    // A stop discards the lines gathered so far; no partial report is returned.
    if (report.Interrotto) return std::nullopt;
    std::vector<std::string> righe = freesearch::RigheIntestazione(intestazione);
    righe.insert(righe.end(), report.Righe.begin(), report.Righe.end());

    // The working list keeps the useful cases of the period's last draw.
    lstCasiValidi.Clear();
    // Fine counts draws from 1, so draw 100 is element 99 of the archive. The test keeps an empty
    // archive or a reversed period from being read.
    if (r.Periodo.Fine >= 1 && r.Periodo.Fine <= static_cast<std::int32_t>(archivio.size()) &&
        r.Periodo.Inizio <= r.Periodo.Fine) {
        OpzioniInsiemi o;
        o.Ruote = Ruote;
        o.Scelte = p.Scelte;
        for (const auto& i :
             freesearch::CercaCombinazioni(archivio[static_cast<std::size_t>(r.Periodo.Fine - 1)], p.Numeri, o)) {
            std::string chiave;
            // Wheels 3 and 7 give the key "0307", two digits for each wheel.
            for (int k = 0; k < i.Quante; ++k) chiave += vb::Format(i.Ruote[static_cast<std::size_t>(k)], "00");
            lstCasiValidi.Add(chiave);
        }
    }
    return righe;
}

void FinestraReportRicercaLibera::AbilitaIngressi(bool si) {
    for (int i = 0; i <= 11; ++i) chkRuota[i].SetEnabled(si);
    for (int i = 1; i <= 4; ++i) txtNumeroDaCercare[i].SetEnabled(si);
    for (int i = 1; i <= 6; ++i) txtNumeroDaGiocare[i].SetEnabled(si);
}

} // namespace cyclometry

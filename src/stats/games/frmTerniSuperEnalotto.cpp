/*
 * Calculates two lists of SuperEnalotto terzine, delays in list 0 and frequencies in list 1, each
 * with its own calculate button. The index k of the button selects the period, the calculation,
 * the column order and the caption. The base window supplies the formation choice, the running of
 * the calculation and the rows and headings shown; Mostrate gathers these for both the printout
 * and the text report.
 */
#include "stats/games/frmTerniSuperEnalotto.h"

#include "common/CMouse.h"
#include "common/Context.h"
#include "common/Esecuzione.h"
#include "common/RapportoTesto.h"
#include "common/StampaProtetta.h"
#include "common/modSettaggi.h"
#include "stats/games/FinestreGioco.h"
#include "stats/games/Terzine.h"
#include "ui/Constants.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <algorithm>

namespace stats {

frmTerniSuperEnalotto::frmTerniSuperEnalotto()
    : FinestraFormazioniSuper(FormName, {"Cadenza", "Decina", "Figura", "Quindicina", "Gemelli", "Tutti i 90 num."}) {
    SetCaption("Quintara - Ritardi e frequenze delle terzine SuperEnalotto");
    SetClientSize(LarghezzaFinestra(), 9120);
    // Indexed like the formation names given to the base class, so the two orders must match.
    // Being static, the array is still there when the click handlers run, long after the
    // constructor has ended.
    static const char* descrizioni[] = {" Numeri in Cadenza (tutte)", " Numeri in Decina (tutte)",
                                        " Numeri in Figura (tutte)",  " Numeri in Quindicina (tutte)",
                                        " Numeri Gemelli ",           " Tutti i 90 numeri "};
    for (int i = 0; i <= 5; ++i) cmdFormazione[i].Click = [this, i] { SceltaFormazione(i, descrizioni[i]); };
    chkInverso.SetToolTipText("Inverte l'ordinamento");
    // The second list swaps Ritardo and Frequenza. cmdCalcola_Click fills the cells by position
    // and must keep to this order.
    const char* colonne[2][3] = {{"    Terzina", "Ritardo", "Frequenza"}, {"    Terzina", "Frequenza", "Ritardo"}};
    for (int k = 0; k <= 1; ++k) {
        for (const char* c : colonne[k]) ListView[k].AddColumn(c, 1300);
        ListView[k].SetToolTipText(k == 0 ? "Lista dei ritardi" : "Lista delle frequenze");
    }

    FormLoad = [this] {
        cmdFormazione[5].SetTag("1");
        auto& c = common::ctx();
        c.FormCorrente = this;
        common::PosizionaForm(*this, c.PosizioneCentrata);
        common::ImpostaColoriForm(*this);
        cboNumeroRisultati.SetListIndex(2);
        common::CaricaSettaggiRicerca(false);
    };
    cmdCalcola.On(&ui::Control::Click, [this](int k) { cmdCalcola_Click(k); });
    cmdHelp.Click = [] { common::ctx().Guida.HelpContext(4220); };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    cmdPrintToFile.Click = [this] { cmdPrintToFile_Click(); };
}

void frmTerniSuperEnalotto::cmdCalcola_Click(int k) {
    if (common::Esecuzione::InCorso()) return;
    common::CMouse mouse;
    mouse.SetPointer(11);
    ParametriTerzine p;
    if (!PeriodoLista(k, "1", p.Periodo.Inizio, p.Periodo.Fine)) return;
    // The number of the chosen formation is cast straight to the enum, so the order of the buttons
    // and that of TipoFormazione have to agree.
    p.Tipo = static_cast<TipoFormazione>(FormazioneScelta());
    p.Classe = ClasseScelta();
    p.Risultati = RisultatiChiesti();
    p.Inverso = chkInverso.Value() == ui::vbChecked;
    p.Filtro = common::FiltroCorrente();

    ProgressBar1.SetMax(std::max(1, p.Periodo.Fine - p.Periodo.Inizio));
    const auto archivio = common::ctx().SuperEnalotto.Tutti();
    // Both calculations take the same parameters and return the same result type, so the rest of
    // the method differs by k just in cell order and caption.
    const auto esito = CalcolaLista(k, [&](const auto& avanza, const auto& stop) {
        return k == 0 ? RitardiTerzine(archivio, p, avanza, stop) : FrequenzeTerzine(archivio, p, avanza, stop);
    });
    // A stopped calculation (Esc, or out of memory) leaves the list empty, as the run found it.
    if (!esito.Avviata || esito.Fermata || esito.Righe.Interrotto) return;
    const RisultatoTerzine& r = esito.Righe;
    // Sorting is switched off before the rows go in, so they keep the order the calculation gave
    // them.
    ListView[k].SetSorted(false);
    for (const RigaTerzina& t : r.Righe) {
        const std::string testo = vb::ADestra(TestoFormazione({t.Numeri[0], t.Numeri[1], t.Numeri[2]}), 11);
        // The dashes are padded to six characters, the width used for the numbers below. In list 0
        // "mai usc." lands in the Ritardo column.
        if (t.MaiUscita) AggiungiRiga(k, testo, {"mai usc.", "    --"});
        else if (k == 0) AggiungiRiga(k, testo, {vb::ADestra(t.Ritardo, 6), vb::ADestra(t.Frequenza, 6)});
        else AggiungiRiga(k, testo, {vb::ADestra(t.Frequenza, 6), vb::ADestra(t.Ritardo, 6)});
    }
    ProgressBar1.SetValue(ProgressBar1.Max());
    // With 40 of 120 terzine never drawn in 500 draws, list 0 reads "Mai sortiti: 40 di 120 in 500
    // estrazioni".
    lblEstrazioniConsiderate[k].SetCaption(
        k == 0 ? "Mai sortiti: " + std::to_string(r.MaiUscite) + " di " + std::to_string(r.Totale) + " in " +
                     std::to_string(r.Analizzate) + " estrazioni"
               : std::to_string(r.Analizzate) + " Estrazioni analizzate");
    cmdStampa.SetEnabled(true);
    cmdPrintToFile.SetEnabled(true);
}

// Without a heading the result comes back with no rows. Otherwise cells are copied by position:
// r[1] is the delay in Ritardi but the frequency in Frequenze.
TerzineMostrate frmTerniSuperEnalotto::Mostrate() {
    TerzineMostrate m;
    // Headed by the runs shown, whatever the pickers and the formation show since.
    if (!MettiTestata(m)) return m;
    const auto righe = RigheMostrate(2);
    for (int k = 0; k <= 1; ++k)
        for (const auto& r : righe[static_cast<std::size_t>(k)])
            (k == 0 ? m.Ritardi : m.Frequenze).push_back({r[0], r[1], r[2]});
    return m;
}

void frmTerniSuperEnalotto::cmdStampa_Click() {
    const TerzineMostrate m = Mostrate();
    // The test for an empty printout comes first, so the question about the number of pages isn't
    // put when there is nothing to print.
    if (common::RifiutaStampaVuota(!TestataMostrata()) || !PagineConfermate(PagineTerzine(m), 2, "Sono previste circa "))
        return;
    common::StampaConDialogo([&](ui::Printer& p, int copie) { StampaTerzine(p, copie, m); });
}

void frmTerniSuperEnalotto::cmdPrintToFile_Click() {
    const TerzineMostrate m = Mostrate();
    // Refuses on the same condition as the printout, a missing heading, and not on the row count
    // of either list.
    SalvaRapporto(!TestataMostrata(), "Terzine_Superenalotto", [&] { return RapportoTerzine(m); });
}

} // namespace stats

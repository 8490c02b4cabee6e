/*
 * Adds to the shared formation window the ambo search over runs of consecutive numbers. Ticking
 * chkConsecutivi changes the sizes on offer and the controls in use, and CercaConsecutive then
 * reads the inputs, runs the search inside common::Esegui and writes its rows to the first list.
 */
#include "stats/formationdelays/frmFormazioniAmbo.h"

#include "common/Context.h"
#include "common/Esecuzione.h"
#include "common/modSettaggi.h"
#include "stats/formationdelays/FormazioniConsecutive.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Platform.h"
#include "vb/vb.h"

namespace stats {

frmFormazioniAmbo::frmFormazioniAmbo() : FinestraFormazioni(FormName, 2) {
    cboNumeroRisultatiFake.Style = 2;
    cboNumeroRisultatiFake.AddItem("Tutti");
    cboNumeroRisultatiFake.SetToolTipText("Quantitativo di risultati desiderato");
    cboNumeroRisultatiFake.SetVisible(false);
    chkConsecutivi.Click = [this] { chkConsecutivi_Click(); };
    // The base class has already set FormLoad. Its handler is copied and called first, so
    // replacing it loses none of the base loading.
    const auto caricamento = FormLoad;
    FormLoad = [this, caricamento] {
        caricamento();
        cboNumeroRisultatiFake.SetListIndex(0);
    };
}

void frmFormazioniAmbo::chkConsecutivi_Click() {
    const bool consecutivi = Consecutivi();
    // Refilling the sizes is followed by a fresh selection below, because the old index may not
    // exist in the shorter list.
    RiempiDimensioni(consecutivi ? 15 : 10);
    Frame3.SetEnabled(!consecutivi);
    cboNumeroRisultatiFake.SetVisible(consecutivi);
    cboFormazione.SetListIndex(0);
}

void frmFormazioniAmbo::CercaConsecutive(int indice) {
    if (common::Esecuzione::InCorso()) return;
    namespace rf = ritformazioni;
    lblEstrazioniConsiderate.SetCaption("");
    MostraPer("");
    auto& lista = ListView[0];
    SvuotaElenco();
    lblTempo.SetCaption("");
    OraInizioRicerca = ui::app().platform().Now(); // the clock the label reads
    rf::ParametriFormazioni p;
    if (!LeggiPeriodoRuote(p)) return;
    // Index 0 means three numbers and index 12 fifteen; no selection, -1, is clamped to three.
    p.Dimensione = std::clamp(cboFormazione.ListIndex(), 0, 12) + 3;
    p.Filtro = common::FiltroCorrente();
    lista.SetSortKey(indice + 1);
    lista.SetSortOrder(1);
    lista.SetSorted(true);

    common::OpzioniEsecuzione o;
    o.Stop = common::FinestraStop::Annulla;
    o.Descrizione = "Analisi estrazioni...";
    o.Abilita = [this](bool abilita) { AbilitaInput(abilita); };
    o.Barra = &ProgressBar1;
    // A run of 3 can start from 1 to 88, so the last start is 91 - 3 = 88 and the percentage ends
    // at 100.
    const int massimo = 91 - p.Dimensione;
    ProgressBar1.SetMin(0);
    ProgressBar1.SetMax(massimo);
    const auto corsa = common::Esegui(*this, o, [&](common::Esecuzione& e) {
        // The callback gets the first number of the run under examination, and returning true
        // stops the search.
        auto esito = rf::CercaFormazioniConsecutive(common::ctx().Estrazioni.Tutti(), p, [&](int inizio) {
            e.Progresso(inizio);
            MostraPer(vb::Format(inizio * 100.0 / massimo, "##0") + " %");
            if (!e.Stop()) return false;
            e.Progresso(0);
            return true;
        });
        // Rows are written inside the run, also those returned by a search that was stopped.
        for (const rf::RigaFormazione& r : esito.Righe) ScriviRiga(r);
        return esito;
    });
    if (!corsa.Mostrabile()) return;
    const rf::EsitoConsecutive& esito = corsa.Righe;
    MostraPer("100 %");
    ConcludiRicerca(esito.EstrazioniValide, esito.Interrotta);
}

} // namespace stats

#include "stats/formationdelays/frmFormazioniAmbo.h"

#include "common/Context.h"
#include "common/VerificaStop.h"
#include "common/modSettaggi.h"
#include "stats/formationdelays/FormazioniConsecutive.h"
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
    const auto caricamento = FormLoad;
    FormLoad = [this, caricamento] {
        caricamento();
        cboNumeroRisultatiFake.SetListIndex(0);
    };
}

void frmFormazioniAmbo::chkConsecutivi_Click() {
    const bool consecutivi = Consecutivi();
    RiempiDimensioni(consecutivi ? 15 : 10);
    Frame3.SetEnabled(!consecutivi);
    cboNumeroRisultatiFake.SetVisible(consecutivi);
    cboFormazione.SetListIndex(0);
}

void frmFormazioniAmbo::CercaConsecutive(int indice) {
    namespace rf = ritformazioni;
    lblEstrazioniConsiderate.SetCaption("");
    lblPer.SetCaption("");
    auto& lista = ListView[0];
    lista.Clear();
    lblTempo.SetCaption("");
    OraInizioRicerca = std::chrono::system_clock::now();
    rf::ParametriFormazioni p;
    if (!LeggiPeriodoRuote(p)) return;
    p.Dimensione = std::clamp(cboFormazione.ListIndex(), 0, 12) + 3;
    p.Filtro = common::FiltroCorrente();
    lista.SetSortKey(indice + 1);
    lista.SetSortOrder(1);
    lista.SetSorted(true);

    AbilitaInput(false);
    struct Riabilita {
        FinestraFormazioni& f;
        void (FinestraFormazioni::*abilita)(bool);
        ~Riabilita() { (f.*abilita)(true); }
    };
    rf::EsitoConsecutive esito;
    {
        Riabilita riabilita{*this, &frmFormazioniAmbo::AbilitaInput};
        common::ElaborazioneConAnnulla stop(*this, "Analisi estrazioni...");
        const int massimo = 91 - p.Dimensione;
        ProgressBar1.SetMin(0);
        ProgressBar1.SetMax(massimo);
        esito = rf::CercaFormazioniConsecutive(common::ctx().Estrazioni.Tutti(), p, [&](int inizio) {
            ProgressBar1.SetValue(inizio);
            lblPer.SetCaption(vb::Format(inizio * 100.0 / massimo, "##0") + " %");
            if (!stop.Annullata()) return false;
            ProgressBar1.SetValue(0);
            return true;
        });
        for (const rf::RigaFormazione& r : esito.Righe) ScriviRiga(r);
    }
    lblPer.SetCaption("100 %");
    ConcludiRicerca(esito.EstrazioniValide, esito.Interrotta);
}

} // namespace stats

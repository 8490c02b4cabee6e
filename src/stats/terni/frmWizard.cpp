/*
 * Finds where a formation has gone undrawn longest, for two or three numbers according to sorte_,
 * over sets of one to five wheels. cmdElabora_Click reads the formation, the number of wheels and
 * the end date, runs the search and splits each line it returns into list cells. The rows stay in
 * righe_ and the settings in corsa_, which Mostrato joins for the printout and the text file. A
 * new formation or wheel count clears the results, while moving the date leaves them listed.
 */
#include "stats/terni/frmWizard.h"

#include "bets/wagers/GiocaNumeri.h"
#include "common/ArchivioLotto.h"
#include "common/CercaEstrazione.h"
#include "common/Context.h"
#include "common/Esecuzione.h"
#include "common/RapportoTesto.h"
#include "common/StampaProtetta.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "stats/shared/ControlliComuni.h"
#include "ui/Palette.h"
#include "ui/Platform.h"
#include "vb/vb.h"

namespace stats {

using maggiorritardo::Sorte;

FinestraMaggiorRitardo::FinestraMaggiorRitardo(const char* nome, Sorte sorte) : ui::Form(nome), sorte_(sorte) {
    SetCaption(sorte == Sorte::Ambo ? "Scopri dove hanno il maggior ritardo per ambo..."
                                    : "Scopri dove hanno il maggior ritardo per terno...");
    SetClientSize(10815, 6960);
    cboFormazione.Style = 2;
    // Entries keep the order of TipiOfferti because cmdElabora_Click uses the list index to pick
    // from that same sequence; sorting the box would select the wrong formation.
    for (const auto& t : maggiorritardo::TipiOfferti(sorte)) cboFormazione.AddItem(t.Testo);
    ListView1.AddColumn("   Tipo", 1650);
    ListView1.AddColumn("Numeri", 3000, 2);
    ListView1.AddColumn("Ruote", 2000);
    ListView1.AddColumn("Ritardo", 900);
    ListView1.AddColumn("Cicli rit.", 1000);
    ListView1.SetSortKey(4);
    ListView1.SetSortOrder(1);
    ListView1.SetSorted(true);
    cmdStampa.SetEnabled(false);
    cmdPrintToFile.SetEnabled(false);

    FormLoad = [this] { Form_Load(); };
    cboFormazione.Click = [this] {
        if (!common::Esecuzione::InCorso(*this)) AzzeraRisultati();
    };
    for (int i = 1; i <= 5; ++i)
        lblNruote[i].Click = [this, i] {
            if (common::Esecuzione::InCorso(*this)) return;
            ScegliRuote(i);
            AzzeraRisultati();
        };
    cmdPrecedente.Click = [this] { SpostaEstrazione(-1); };
    cmdSuccessiva.Click = [this] { SpostaEstrazione(1); };
    cmdUltima.Click = [this] {
        DTPickerA.SetValue(common::SerialeEstrazione(common::ctx().NumeroEstrazioni));
    };
    cmdElabora.Click = [this] { cmdElabora_Click(); };
    ListView1.ColumnClick = [this](int colonna) {
        if (!common::Esecuzione::InCorso(*this)) OrdinaAlClic(ListView1, colonna);
    };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    cmdPrintToFile.Click = [this] { cmdPrintToFile_Click(); };
    cmdGioca.Click = [] { bets::MostraGiocate(); };
    cmdHelp.Click = [sorte] { common::ctx().Guida.HelpContext(sorte == Sorte::Ambo ? 5050 : 5060); };
}

// The end date opens on the draw saved as FineRicerca, and ScegliRuote(1) sets ruote_ and the
// label colours together, so a search can start without a click on a label.
void FinestraMaggiorRitardo::Form_Load() {
    cboFormazione.SetListIndex(0);
    auto& c = common::ctx();
    const auto fine = common::IndiceSalvato("Settings", "FineRicerca", c.NumeroEstrazioni, c.NumeroEstrazioni);
    DTPickerA.SetValue(common::SerialeEstrazione(fine));
    ScegliRuote(1);
    c.FormCorrente = this;
    common::ImpostaColoriForm(*this);
    cboFormazione.SetToolTipText("Formazione classica da ricercare");
    cmdPrecedente.SetToolTipText("Estrazione precedente");
    cmdSuccessiva.SetToolTipText("Estrazione successiva");
    cmdUltima.SetToolTipText("Ultima estrazione");
    cmdElabora.SetToolTipText("Elabora la statistica con i parametri inseriti");
    ListView1.SetToolTipText("Elenco risultati");
}

void FinestraMaggiorRitardo::ScegliRuote(int k) {
    ruote_ = k;
    for (int i = 1; i <= 5; ++i) {
        lblNruote[i].SetBackColor(i == k ? ui::Giallo : ui::Nero);
        lblNruote[i].SetForeColor(i == k ? ui::Nero : ui::Giallo);
    }
}

// With corsa_ emptied, Mostrato falls back on the current controls. righe_ is left for the next
// search to empty.
void FinestraMaggiorRitardo::AzzeraRisultati() {
    ListView1.Clear();
    corsa_.Svuota();
    cmdStampa.SetEnabled(false);
    cmdPrintToFile.SetEnabled(false);
}

// The picked date is first resolved to a draw number, then the step is applied: draw 100 with -1
// gives 99. A step to 0 or past the last draw is ignored and the date stays.
void FinestraMaggiorRitardo::SpostaEstrazione(int passo) {
    if (common::Esecuzione::InCorso(*this)) return;
    const auto r = common::CercaEstrazione(vb::FormatData(DTPickerA.Value()), true);
    if (r.ErroreData) return;
    const std::int32_t n = r.EstrazioneTrovata + passo;
    if (n < 1 || n > common::ctx().NumeroEstrazioni) return;
    DTPickerA.SetValue(common::SerialeEstrazione(n));
}

void FinestraMaggiorRitardo::cmdElabora_Click() {
    auto& c = common::ctx();
    // One search at a time in the whole program.
    if (c.ElaborazioneInCorso() != 0 || common::Esecuzione::InCorso()) return;
    // The list, its kept rows and its settings are emptied together, so a date error below leaves
    // nothing listed. The buttons may then still be on, but both handlers refuse an empty list.
    ListView1.Clear();
    righe_.Svuota();
    corsa_.Svuota();
    // Returns the ranking to the constructor's key, whatever column was clicked since.
    ListView1.SetSortKey(4);
    const auto fine = common::CercaEstrazione(vb::FormatData(DTPickerA.Value()), true);
    if (fine.ErroreData) return;
    DTPickerA.SetValue(common::SerialeEstrazione(fine.EstrazioneTrovata));
    cmdStampa.SetEnabled(false);
    cmdPrintToFile.SetEnabled(false);

    maggiorritardo::Parametri p;
    p.Gioco = sorte_;
    const auto tipi = maggiorritardo::TipiOfferti(sorte_);
    // The clamp turns an index of -1, nothing selected, into the first formation. It needs at
    // least one formation on offer, otherwise its upper bound would fall below the lower one.
    p.Formazione = tipi[static_cast<std::size_t>(std::clamp(cboFormazione.ListIndex(), 0, static_cast<int>(tipi.size()) - 1))]
                       .Formazione;
    p.Ruote = ruote_;
    // The start draw belongs to this search alone: the shared one other windows read stays.
    p.Periodo = common::PeriodoEstrazioni(maggiorritardo::InizioRicerca(sorte_, p.Formazione, ruote_), fine.EstrazioneTrovata);
    p.Filtro = common::FiltroCorrente();
    ProgressBar1.SetValue(0);
    ProgressBar1.SetMax(maggiorritardo::NumeroInsiemi(ruote_));

    common::OpzioniEsecuzione o;
    // The last-draw button, the bet window and the help stay usable: the run read its end date
    // before it started.
    o.Restano = {&cmdUltima, &cmdGioca, &cmdHelp};
    for (int i = 1; i <= 5; ++i) o.Anche.push_back(&lblNruote[i]);
    o.Stop = common::FinestraStop::Annulla;
    o.Descrizione = "Analisi estrazioni...";
    o.Barra = &ProgressBar1;
    const auto esito = common::Esegui(*this, o, [&](common::Esecuzione& e) {
        e.Aggiorna();
        return maggiorritardo::CercaMaggiorRitardo(c.Estrazioni.Tutti(), p, [&](int fatti) {
            e.Progresso(fatti);
            // Returning true stops the search; the bar goes back to 0 first.
            if (!e.Stop()) return false;
            e.Progresso(0);
            return true;
        });
    });
    if (!esito.Mostrabile()) return;
    const maggiorritardo::Risultato& r = esito.Righe;
    // A stopped terno search shows nothing; the ambo one shows the sets it measured.
    if (r.Interrotta && sorte_ == Sorte::Terno) return;
    for (const std::string& riga : r.Righe) {
        // The list shows the numbers as Campi gives them, while the row kept for the outputs holds
        // them trimmed.
        const maggiorritardo::CampiRiga campi = maggiorritardo::Campi(riga);
        righe_
            .Aggiungi(ListView1, {campi.Tipo, vb::Trim(campi.Numeri), campi.Ruote, campi.Ritardo, campi.Cicli},
                      campi.Tipo, {campi.Numeri, campi.Ruote, campi.Ritardo, campi.Cicli})
            .SetCellStyle(4, ui::Rosso);
    }
    // Reached only by a run whose rows are listed: the returns above leave corsa_ empty.
    corsa_.Tieni(Impostazioni());
    if (ListView1.Count() > 0) {
        cmdStampa.SetEnabled(true);
        cmdPrintToFile.SetEnabled(true);
    }
}

// Reads the controls as they are at the call: once when a run's rows are listed, and again from
// Mostrato if no settings were kept.
MaggiorRitardoMostrato FinestraMaggiorRitardo::Impostazioni() const {
    MaggiorRitardoMostrato m;
    m.Formazione = cboFormazione.Text();
    m.Ruote = ruote_;
    m.Data = vb::FormatData(DTPickerA.Value());
    return m;
}

// Only the formation, wheels and date come from the kept settings; the kind, today's date and the
// rows are filled in at each call, the rows in the order the list shows now.
MaggiorRitardoMostrato FinestraMaggiorRitardo::Mostrato() const {
    MaggiorRitardoMostrato m = corsa_.Oppure([this] { return Impostazioni(); });
    m.Terno = sorte_ == Sorte::Terno;
    m.Oggi = common::Adesso("%d/%m/%Y");
    m.Righe = righe_.InOrdine(ListView1);
    return m;
}

void FinestraMaggiorRitardo::cmdStampa_Click() {
    if (common::Esecuzione::InCorso(*this) || common::RifiutaStampaVuota(ListView1.Count() == 0)) return;
    const MaggiorRitardoMostrato m = Mostrato();
    common::StampaConDialogo([&](ui::Printer& pr, int copie) { StampaMaggiorRitardo(pr, copie, m); });
}

// An empty list has already returned by the time the name is asked for, hence the fixed false for
// ChiediFileRapporto. An empty name ends the call with nothing written.
void FinestraMaggiorRitardo::cmdPrintToFile_Click() {
    if (common::Esecuzione::InCorso(*this) || ListView1.Count() == 0) return;
    const MaggiorRitardoMostrato m = Mostrato();
    const std::string file = common::ChiediFileRapporto(false, NomeRapportoMaggiorRitardo(m));
    if (file.empty()) return;
    common::ScriviRapporto(file, RapportoMaggiorRitardo(m));
}

} // namespace stats

/*
 * Runs the search for numbers drawn together with a chosen one and shows the outcome in four
 * lists. The constructor wires the controls, cmdCalcola_Click checks the input, runs the
 * calculation and fills the lists, and Mostrati collects what the printout and the report need.
 * Each list has a parallel store in righe_, while corsa_ holds the heading of the run, so these
 * have to be filled and emptied together. Changing the number, a wheel or a position discards the
 * results at once; the dates are compared when the window is activated.
 */
#include "stats/pairings/frmAbbinamenti.h"

#include "bets/wagers/GiocaNumeri.h"
#include "common/CMouse.h"
#include "common/Context.h"
#include "common/Esecuzione.h"
#include "common/RapportoTesto.h"
#include "common/StampaProtetta.h"
#include "common/modSettaggi.h"
#include "stats/pairings/Abbinamenti.h"
#include "stats/shared/ControlliComuni.h"
#include "ui/Constants.h"
#include "ui/Palette.h"
#include "ui/Platform.h"
#include "vb/vb.h"

namespace stats {

namespace {

// A whole number with its sign place, as the runtime's Str writes it.
std::string ConSegno(std::int64_t n) { return (n < 0 ? "" : " ") + std::to_string(n); }

} // namespace

// Sets up the controls and attaches the handlers. The lambdas capture this, and the loop index by
// value, because the loop variable is gone by the time a click arrives.
frmAbbinamenti::frmAbbinamenti() : ui::Form(FormName) {
    SetCaption("Quintara - Accoppiamenti ambate");
    SetClientSize(7440, 7800);
    cboNumero.Style = 2;
    txtDataInizio.SetToolTipText("Data inizio ricerca");
    txtDataFine.SetToolTipText("Data fine ricerca");
    txtDataInizio.SetVisible(false);
    txtDataFine.SetVisible(false);
    for (int i = 1; i <= 4; ++i) {
        ListView[i].AddColumn("N.", 700, 1);
        ListView[i].AddColumn("Sortite", 900, 1);
        ListView[i].ColumnClick = [this, i](int colonna) { OrdinaAlClic(ListView[i], colonna); };
    }
    // The position boxes stay disabled until chkPosDet is ticked; its handler switches them on and
    // off.
    for (int p = 1; p <= 5; ++p) chkPosizione[p].SetEnabled(false);
    cmdStampa.SetEnabled(false);
    cmdPrintToFile.SetEnabled(false);

    FormLoad = [this] { Form_Load(); };
    Activate = [this] { Form_Activate(); };
    FormUnload = [this](int&) { common::SalvaPosizioneForm(*this); };
    cboNumero.Click = [this] { AzzeraRisultati(); };
    for (int i = 0; i <= 11; ++i)
        chkRuota[i].Click = [this, i] {
            // The window registers itself as the current form before the shared wheel helper runs,
            // as it also does on load and before a calculation.
            common::ctx().FormCorrente = this;
            common::CambiaModificaCancellaRuota(*this, i);
            AzzeraRisultati();
        };
    chkPosDet.Click = [this] {
        for (int p = 1; p <= 5; ++p) chkPosizione[p].SetEnabled(chkPosDet.Value() == ui::vbChecked);
        AzzeraRisultati();
    };
    for (int p = 1; p <= 5; ++p) chkPosizione[p].Click = [this] { AzzeraRisultati(); };
    cmdCalcola.Click = [this] { cmdCalcola_Click(); };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    cmdPrintToFile.Click = [this] { cmdPrintToFile_Click(); };
    cmdGioca.Click = [] { bets::MostraGiocate(); };
    cmdHelp.Click = [] { common::ctx().Guida.HelpContext(2090); };
}

void frmAbbinamenti::Form_Load() {
    // Number n sits at index n - 1, so index 0 below selects 1.
    for (int n = 1; n <= 90; ++n) cboNumero.AddItem(std::to_string(n));
    cboNumero.SetListIndex(0);
    for (int i = 1; i <= 4; ++i) ListView[i].SetSortOrder(1);
    auto& c = common::ctx();
    c.FormCorrente = this;
    common::PosizionaForm(*this, c.PosizioneCentrata);
    common::ImpostaColoriForm(*this);
    common::CaricaSettaggiRicerca(false);
}

// Compares the inputs with those of the previous activation and empties the lists when they
// differ, so that old rows do not stand under new dates. On the first activation the stored dates
// are still empty strings.
void frmAbbinamenti::Form_Activate() {
    Attivazione ora{vb::FormatData(DTPickerDa.Value()), vb::FormatData(DTPickerA.Value()),
                    static_cast<std::int16_t>(vb::ValTroncato(cboNumero.Text(), 32767)), 0};
    for (int w = 1; w <= 11; ++w)
        if (chkRuota[w].Value() == ui::vbChecked) ora.RuotaMassima = static_cast<std::int16_t>(w);
    if (!(ora == UltimaAttivazione)) SvuotaListe();
    UltimaAttivazione = ora;
}

// Empties the visible lists, their stored rows and the kept heading in one go. The controls are
// numbered 1 to 4 and the stores 0 to 3, hence the i - 1.
void frmAbbinamenti::SvuotaListe() {
    for (int i = 1; i <= 4; ++i) {
        ListView[i].Clear();
        righe_[static_cast<std::size_t>(i - 1)].Svuota();
    }
    corsa_.Svuota();
}

void frmAbbinamenti::AzzeraRisultati() {
    cmdStampa.SetEnabled(false);
    cmdPrintToFile.SetEnabled(false);
    SvuotaListe();
}

void frmAbbinamenti::cmdCalcola_Click() {
    // A click that arrives while a calculation is under way is dropped.
    if (common::Esecuzione::InCorso()) return;
    common::CMouse mouse;
    mouse.SetPointer(11);
    auto& c = common::ctx();
    c.FormCorrente = this;
    // The checks from here on return before anything is emptied, so rejected input leaves the
    // previous rows on screen.
    if (common::ContaRuoteSelezionate(*this) == 0) return;
    ParametriAbbinamenti p;
    p.Ruote = common::RuoteSelezionate(*this);
    common::Periodo periodo;
    if (!common::LeggiPeriodo(&DTPickerDa, DTPickerA, periodo,
                              {.SpostaPicker = true, .Fuoco = true, .Ordine = true, .TestoDa = &txtDataInizio,
                               .TestoA = &txtDataFine}))
        return;
    p.Periodo = periodo;
    if (common::ContaPosizioniDeterminate(*this) == 0) return;
    p.Posizioni = common::SelezionaPosizioniDeterminate(*this);
    p.Numero = vb::ValTroncato(cboNumero.Text(), vb::LimiteLng);
    p.Ultime18 = chk18.Value() == ui::vbChecked;
    p.Filtro = common::FiltroCorrente();
    // The chosen number itself has to pass the number restriction; otherwise the user is told and
    // no search starts.
    if (!p.Filtro.NumeroConsentito(p.Numero)) {
        ui::MsgBox("Il numero impostato non è presente nella tabella generale dei numeri da considerare !");
        return;
    }
    SvuotaListe();
    // The bar's range is the distance between the first and last draw, so draws 100 to 150 give
    // 50.
    ProgressBar1.SetMax(p.Periodo.Fine - p.Periodo.Inizio);
    casi_.clear();
    lblCasi.SetCaption(casi_);
    const auto esito = common::Esegui(*this, {}, [&](common::Esecuzione& e) {
        e.Aggiorna();
        return CalcolaAbbinamenti(c.Estrazioni.Tutti(), p);
    });
    // A run whose outcome cannot be shown ends here, with the lists already empty.
    if (!esito.Mostrabile()) return;
    const RisultatoAbbinamenti& r = esito.Righe;
    ProgressBar1.SetValue(ProgressBar1.Max());
    std::string casi = "Sortite del " + ConSegno(p.Numero);
    if (chkPosDet.Value() == ui::vbChecked) {
        std::string posizioni = " in ";
        for (int k = 1; k <= 5; ++k)
            if (p.Posizioni[static_cast<std::size_t>(k)]) posizioni += std::to_string(k) + "' e ";
        // Each position adds "n' e ", so positions 1 and 3 build " in 1' e 3' e "; cutting two
        // characters removes the last "e " and keeps the blank before "posizione". This expects at
        // least one selected position.
        casi += posizioni.substr(0, posizioni.size() - 2) + "posizione nel periodo considerato : ";
    } else {
        casi += " nel periodo considerato : ";
    }
    casi_ = casi + ConSegno(r.Casi);
    lblCasi.SetCaption(vb::OrdinaliConGrado(casi_)); // "in 1° e 3° posizione"; the printout keeps "1'"
    // With no cases the line above still reports the zero, but there are no rows to list.
    if (r.Casi == 0) return;
    cmdStampa.SetEnabled(true);
    cmdPrintToFile.SetEnabled(true);
    static constexpr const char* fasi[] = {"Assoluto...", "Decina...", "Cadenza...", "Figura..."};
    for (int i = 1; i <= 4; ++i) {
        lblDescrizioneRuota.SetCaption(fasi[i - 1]);
        for (const auto& [n, f] : ListaAbbinamenti(r, static_cast<ClasseAbbinamento>(i - 1), p.Numero, p.Filtro)) {
            // Padding to 2 and 4 characters makes text order agree with numeric order, as " 9"
            // sorts before "10".
            std::pair<std::string, std::string> riga{vb::ADestra(std::to_string(n), 2), vb::ADestra(std::to_string(f), 4)};
            // Copied before the pair is moved from in the next call, where the order in which
            // arguments are evaluated is not fixed.
            const std::string numero = riga.first, sortite = riga.second;
            righe_[static_cast<std::size_t>(i - 1)].Aggiungi(ListView[i], std::move(riga), numero, {sortite}).SetCellColor(1, ui::Rosso);
        }
    }
    lblDescrizioneRuota.SetCaption("Finito");
    // Keeps the heading as it was for this run. The date pickers and chk18 have no handler that
    // empties the lists, so reading them at print time could describe a different search.
    corsa_.Tieni(Intestazione());
}

// Reads the controls as they stand now, except the line of cases, which comes from the
// calculation. The time and the lists are left for Mostrati to fill.
AbbinamentiMostrati frmAbbinamenti::Intestazione() {
    AbbinamentiMostrati m;
    m.Numero = cboNumero.Text();
    m.Tutte = chkRuota[0].Value() == ui::vbChecked;
    m.Sigle = SigleRuoteSpuntate(chkRuota);
    m.DataDa = vb::FormatData(DTPickerDa.Value());
    m.DataA = vb::FormatData(DTPickerA.Value());
    m.Casi = casi_;
    m.Restrizioni = common::DescrizioneRestrizioni(false);
    m.Posizioni = common::DescrizionePosizioniDeterminate(*this);
    return m;
}

AbbinamentiMostrati frmAbbinamenti::Mostrati() {
    AbbinamentiMostrati m = corsa_.Oppure([this] { return Intestazione(); });
    m.DataOra = common::DataOraTitolo();
    // The rows are taken in the list's current order, so a sort by column click carries over to
    // the outputs.
    for (int i = 1; i <= 4; ++i) m.Liste[static_cast<std::size_t>(i - 1)] = righe_[static_cast<std::size_t>(i - 1)].InOrdine(ListView[i]);
    return m;
}

void frmAbbinamenti::cmdStampa_Click() {
    if (!cmdStampa.Enabled()) return;
    // Collected before the dialog opens, so the printout shows the lists as they stood at the
    // click.
    const AbbinamentiMostrati m = Mostrati();
    common::StampaConDialogo(corsa_, [&](ui::Printer& p, int copie) { StampaAbbinamenti(p, copie, m); });
}

void frmAbbinamenti::cmdPrintToFile_Click() {
    if (!cmdPrintToFile.Enabled()) return;
    const AbbinamentiMostrati m = Mostrati();
    const std::string file = common::ChiediFileRapporto(corsa_, NomeRapportoAbbinamenti(m));
    // An empty name means no file was chosen, and nothing is written.
    if (file.empty()) return;
    common::ScriviRapporto(file, RapportoAbbinamenti(m));
}

} // namespace stats

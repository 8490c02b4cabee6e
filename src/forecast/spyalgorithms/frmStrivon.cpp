/*
 * Drives a search window for Lotto forecasts: the settings become a range of draws and a set of
 * parameters, the searches run as stoppable jobs, and the algorithms found fill a sorted list.
 * Picking a row makes it the capogioco, whose code is kept in txtCapogioco.Tag; the paired
 * algorithms, the paired numbers, the view of the numbers and the report all start from that code.
 * The searches check their input first, then store wheels and range in the form's fields, then go
 * through Elabora, which locks the controls and moves the bar. A change of settings goes through
 * AzzeraRisultati, because the results shown belong to the settings that produced them. Draws are
 * handled by their number in the archive, and dates are turned into numbers by CercaEstrazione.
 */
#include "forecast/spyalgorithms/frmStrivon.h"

#include "common/ArchivioLotto.h"
#include "common/CMouse.h"
#include "common/CercaEstrazione.h"
#include "common/Context.h"
#include "common/Esecuzione.h"
#include "common/modSettaggi.h"
#include "forecast/spyalgorithms/NumeriAbbinati.h"
#include "forecast/spyalgorithms/RigheStrivon.h"
#include "forecast/spyalgorithms/frmCapoAbbinamentiStrivon.h"
#include "forecast/spyalgorithms/frmReportStrivon.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <algorithm>

namespace forecast::strivon {

namespace {

using algoritmi::TipoSpia;

// Returns nothing, so a void handler can show the message and leave in one statement, as in return
// AvvisoStrivon(...).
void AvvisoStrivon(const std::string& testo) { ui::MsgBox(testo, ui::vbExclamation); }

// Callers take a result below 1 as no usable choice and refuse or correct it themselves.
int ValoreCombo(const ui::ComboBox& c) { return vb::ValTroncato(c.Text(), vb::LimiteLng); }

// The wheel boxes 1..11 as flags; "Tutte" stands for Bari to Venezia.
std::array<bool, 12> RuoteScelte(const ui::ControlArray<ui::CheckBox>& caselle) {
    // Slot 0 stays false: the flags are read by wheel number, from 1 to 11.
    std::array<bool, 12> r{};
    const bool tutte = Spuntata(caselle[0]);
    // The eleventh wheel counts only when its own box is ticked. Box 0 alone gives wheels 1 to 10;
    // boxes 0 and 11 give 1 to 11; boxes 3 and 11 give just those two.
    for (int i = 1; i <= 11; ++i) r[static_cast<std::size_t>(i)] = Spuntata(caselle[i]) || (tutte && i <= 10);
    return r;
}

// A day serial of the same kind the date pickers and vb::DateSerial use, so Form_Load can compare
// it and set it without converting.
constexpr std::int32_t Data1947 = 17171; // 04/01/1947

} // namespace

// The start values are set before the handlers below are assigned, so none of these handlers runs
// for them. The combo boxes are filled later, in Form_Load.
frmStrivon::frmStrivon() : ui::Form(FormName) {
    SetCaption("Strivon by Verdane");
    SetClientSize(12120, 9420);
    optSpia[0].SetValue(true);
    optTipo[0].SetCaption("Numero fisso");
    optTipo[1].SetCaption("Tutti i numeri");
    optTipo[2].SetCaption("Numeri usciti il" + std::string(42, ' ') + "(una sola ruota di ricerca)");
    optTipo[0].SetValue(true);
    optPeriodo[0].SetToolTipText("Ricerca nel periodo");
    optPeriodo[1].SetToolTipText("Ricerca nelle ultime sortite della spia");
    optPeriodo[0].SetValue(true);
    // The boxes for the spy's positions start disabled because chkPosDet is what opens them. Those
    // for the algorithm's valid positions start all ticked, which Form_Load mirrors in
    // PosizioniValide.
    for (int p = 1; p <= 5; ++p) {
        chkPosizione[p].SetEnabled(false);
        chkPosizioneA[p].SetValue(ui::vbChecked);
    }
    chkStessaPosizione.SetEnabled(false);
    cboSortite.SetEnabled(false);
    for (ui::ComboBox* c : {&cboNumero, &cboSortite, &cboColpi, &cboAlgoAbbinati, &cboNumAbbinati}) c->Style = 2;
    // The wheel boxes carry no word of their own: each shows its wheel's picture, yellow when
    // ticked, as the main window's wheels.
    for (const auto& [titolo, larghezza] : {std::pair{"Descrizione algoritmo", 2300}, {"Pres./Quantità", 1500},
                                           {"% Pres.", 1000}, {"Numero", 900}, {"Sortite", 900}})
        ListViewOrdin2.AddColumn(titolo, larghezza);
    // Sort keys count from 0, as the colonna - 1 in ColumnClick shows, so key 2 is the third
    // column, "% Pres.".
    ListViewOrdin2.SetSortKey(2);
    ListViewOrdin2.SetSortOrder(1);
    ListViewOrdin2.SetSorted(true);
    cmdCancellaAlgoritmiAbbinati.SetToolTipText("Cancella gli algoritmi abbinati");
    cmdCancellaNumeriAbbinati.SetToolTipText("Cancella i numeri abbinati");

    FormLoad = [this] { Form_Load(); };
    FormUnload = [this](int&) { Form_Unload(); };
    for (int i = 0; i <= 2; ++i) {
        // Changing the kind of spy rewrites the captions, sets which position boxes can be used
        // and drops the results of the former kind.
        optSpia[i].Click = [this, i] {
            static const char* const sortite[] = {"sortite del numero spia", "sortite della somma spia",
                                                  "sortite della differenza spia"};
            static const char* const fisso[] = {"Numero fisso", "Somma fissa", "Differenza fissa"};
            static const char* const tutti[] = {"Tutti i numeri", "Tutte le somme", "Tutte le differenze"};
            static const char* const usciti[] = {"Numeri usciti il", "Somme uscite il", "Differenze uscite il"};
            // Blanks left in the third caption for each kind. The first entry repeats the 42 of
            // the constructor's starting caption, so the two have to change together.
            static const int spazi[] = {42, 40, 36};
            lblDescriviRicerca.SetCaption(sortite[i]);
            optTipo[0].SetCaption(fisso[i]);
            optTipo[1].SetCaption(tutti[i]);
            optTipo[2].SetCaption(std::string(usciti[i]) + std::string(static_cast<std::size_t>(spazi[i]), ' ') +
                                  "(una sola ruota di ricerca)");
            static const char* const colonna[] = {"Numero", "Somma", "Differenza"};
            // Headers count from 0 here: index 3 is the column created as "Numero".
            ListViewOrdin2.ColumnHeaders()[3].Text = colonna[i];
            // Positions go with a number spy only. For a sum or a difference the boxes are
            // unticked as well as disabled, so no old tick is read by a later search.
            if (i == 0) {
                chkPosDet.SetEnabled(optTipo[0].Value());
                chkStessaPosizione.SetEnabled(optTipo[2].Value() && DTPRicerca.Enabled());
                for (int p = 1; p <= 5; ++p) chkPosizione[p].SetEnabled(Spuntata(chkPosDet));
            } else {
                chkPosDet.SetValue(ui::vbUnchecked);
                chkPosDet.SetEnabled(false);
                for (int p = 1; p <= 5; ++p) chkPosizione[p].SetEnabled(false);
                chkStessaPosizione.SetValue(ui::vbUnchecked);
                chkStessaPosizione.SetEnabled(false);
            }
            AzzeraRisultati();
        };
        // The type decides where the spy comes from: 0 takes the value in cboNumero, 1 tries all
        // the values, 2 takes those drawn on the day in DTPRicerca. Each choice closes the
        // controls that belong to the others.
        optTipo[i].Click = [this, i] {
            if (i >= 1) {
                cboNumero.SetEnabled(false);
                chkPosDet.SetValue(ui::vbUnchecked);
                chkPosDet.SetEnabled(false);
                for (int p = 1; p <= 5; ++p) {
                    chkPosizione[p].SetValue(ui::vbUnchecked);
                    chkPosizione[p].SetEnabled(false);
                }
            } else {
                cboNumero.SetEnabled(true);
                // Single positions need both a fixed value and a number spy. The handler of
                // optSpia applies the same rule from its side, so the order of the two choices
                // does not matter.
                chkPosDet.SetEnabled(optSpia[0].Value());
                DTPRicerca.SetEnabled(false);
                chkStessaPosizione.SetValue(ui::vbUnchecked);
                chkStessaPosizione.SetEnabled(false);
                ui::Fuoco(cboNumero);
            }
            if (i == 1) {
                DTPRicerca.SetEnabled(false);
                chkStessaPosizione.SetValue(ui::vbUnchecked);
                chkStessaPosizione.SetEnabled(false);
            } else if (i == 2) {
                DTPRicerca.SetEnabled(true);
                // The same position can be asked only of numbers, so with a sum or a difference
                // selected the box stays disabled even in the search by date.
                chkStessaPosizione.SetEnabled(optSpia[0].Value());
            }
            AzzeraRisultati();
        };
    }
    // Both groups of wheels clear the results, but only the search wheels call AbilitaModoData,
    // since the search by date depends on how many of them are ticked.
    for (int i = 0; i <= 11; ++i) {
        chkRuota[i].Click = [this, i] {
            common::ctx().FormCorrente = this;
            common::CambiaRuotaConNazionale(*this, i);
            AzzeraRisultati();
            AbilitaModoData();
        };
        chkRuotaG[i].Click = [this, i] {
            metodospia::SalvaRuoteSpia(*this, i);
            AzzeraRisultati();
        };
    }
    chkPosDet.Click = [this] {
        for (int p = 1; p <= 5; ++p) chkPosizione[p].SetEnabled(Spuntata(chkPosDet));
        AzzeraRisultati();
    };
    for (int p = 1; p <= 5; ++p) {
        chkPosizione[p].Click = [this] { AzzeraRisultati(); };
        chkPosizioneA[p].Click = [this] {
            AzzeraRisultati();
            // Rebuilt from the boxes at each click. Slot 0 tells whether at least one is ticked,
            // which is what the searches test: with 2 and 4 ticked, slots 0, 2 and 4 are true;
            // with none, all are false.
            PosizioniValide = {};
            for (int q = 1; q <= 5; ++q)
                if (Spuntata(chkPosizioneA[q])) PosizioniValide[static_cast<std::size_t>(q)] = PosizioniValide[0] = true;
        };
    }
    chkStessaPosizione.Click = [this] { AzzeraRisultati(); };
    cboNumero.Click = [this] { AzzeraRisultati(); };
    DTPickerDa.Change = [this] {
        if (!SpostandoPeriodo) AzzeraRisultati();
    };
    DTPickerA.Change = [this] {
        // When SpostaPeriodo moves the picker, the copies to DTPRicerca and txtDataFine are
        // skipped along with the clearing, so a search that wants those two updated sets them
        // itself.
        if (SpostandoPeriodo) return;
        DTPRicerca.SetValue(DTPickerA.Value());
        txtDataFine.SetText(vb::FormatData(DTPickerA.Value()));
        AzzeraRisultati();
    };
    cboColpi.Click = [this] {
        // The report prints this caption when the box is ticked, so the number in it has to follow
        // cboColpi.
        chkUltime.SetCaption("controllo delle ultime " + cboColpi.Text() + " estraz.");
        AzzeraRisultati();
    };
    for (int i = 0; i <= 1; ++i)
        optPeriodo[i].Click = [this] {
            // Either a start date or a number of occurrences bounds the search, so only one of the
            // two controls is enabled at a time.
            DTPickerDa.SetEnabled(optPeriodo[0].Value());
            cboSortite.SetEnabled(!optPeriodo[0].Value());
            AzzeraRisultati();
        };
    txtDataFine.GotFocus = [this] {
        txtDataFine.SelStart = 0;
        txtDataFine.SelLength = 10;
        // Remembered so that LostFocus recalculates only when the text has changed while the field
        // had the focus; merely passing through keeps the paired numbers.
        dataFineEntrando_ = txtDataFine.Text();
    };
    txtDataFine.LostFocus = [this] {
        if (txtDataFine.Text() != dataFineEntrando_) DataFineScritta();
    };
    txtDataFine.KeyPress = [](int& tasto) {
        // The slash goes round the numeric filter because it separates the parts of the date.
        if (tasto != '/') tasto = common::FiltraTastoNumerico(tasto, false, false);
    };
    ListViewOrdin2.ItemClick = [this](int) { ListViewOrdin2_Click(); };
    // The order is reversed at each click, whichever column it falls on.
    ListViewOrdin2.ColumnClick = [this](int colonna) {
        ListViewOrdin2.SetSortKey(colonna - 1);
        ListViewOrdin2.SetSorted(true);
        ListViewOrdin2.SetSortOrder(ListViewOrdin2.SortOrder() == 1 ? 0 : 1);
    };
    cmdPrecedente.Click = [this] { Sposta(-1); };
    cmdSuccessiva.Click = [this] { Sposta(+1); };
    cmdCancellaAlgoritmiAbbinati.Click = [this] {
        SvuotaAlgoritmiAbbinati();
        AlgoritmiAbbinati.clear();
    };
    cmdCancellaNumeriAbbinati.Click = [this] { SvuotaNumeriAbbinati(); };
    cmdHelp.Click = [] { common::ctx().Guida.HelpContext(4005); };
    cmdCalcola.Click = [this] { cmdCalcola_Click(); };
    cmdAlgoAbbinati.Click = [this] { cmdAlgoAbbinati_Click(); };
    cmdNumAbbinati.Click = [this] { cmdNumAbbinati_Click(); };
    cmdVediNumeri.Click = [this] { cmdVediNumeri_Click(); };
    // Index 0 asks for the summary. The detail, index 1, is asked from the report window through
    // its Dettaglio callback.
    cmdReport.Click = [this] { cmdReport_Click(0); };
}

// Fills the combo boxes before choosing their entries, then loads the wheels, and only after that
// fits the search by date and the dates to them.
void frmStrivon::Form_Load() {
    // Matches the five boxes ticked in the constructor; slot 0 is the "at least one" flag.
    PosizioniValide = {true, true, true, true, true, true};
    // One loop serves lists of different lengths: 90 values for the spy, 99 occurrences, 30 draws
    // of play and 14 pairings.
    for (int i = 1; i <= 99; ++i) {
        const std::string voce = vb::ADestra(i, 2);
        if (i <= 90) cboNumero.AddItem(voce);
        cboSortite.AddItem(voce);
        if (i <= 30) cboColpi.AddItem(voce);
        if (i <= 14) {
            cboAlgoAbbinati.AddItem(voce);
            cboNumAbbinati.AddItem(voce);
        }
    }
    // Indexes count from 0 while the entries start from 1, so index 2 selects 3. The others below
    // select spy 1, 10 occurrences and 6 draws of play.
    cboAlgoAbbinati.SetListIndex(2);
    cboNumAbbinati.SetListIndex(2);
    cboNumero.SetListIndex(0);
    cboSortite.SetListIndex(9);
    cboColpi.SetListIndex(5);
    auto& c = common::ctx();
    common::PosizionaForm(*this, c.PosizioneCentrata);
    common::ImpostaColoriForm(*this);
    c.FormCorrente = this;
    common::CaricaRuoteConNazionale();
    metodospia::CaricaRuoteSpia(*this);
    // Counts the ticked search wheels, so it has to follow their loading.
    AbilitaModoData();
    // A year of draws up to the end date, never before the first draw of the archive (a date
    // before it would be refused with a message while the window opens).
    const std::int32_t fine = DTPickerA.Value();
    int anno = 0, mese = 0, giorno = 0;
    vb::SplitDate(fine, anno, mese, giorno);
    const std::int32_t unAnnoPrima = vb::DateSerial(anno - 1, mese, giorno);
    // With an end date of 01/06/1947 a year before would be 01/06/1946, which is earlier than the
    // constant, so the start becomes 04/01/1947.
    if (Data1947 >= unAnnoPrima) {
        DTPickerDa.SetValue(Data1947);
    } else if (c.NumeroEstrazioni > 0) {
        // An archive that begins later than a year before the end date gives its own first draw as
        // the start. With an empty archive this branch is not entered and the picker keeps its
        // value.
        const std::int32_t prima = common::SerialeEstrazione(1);
        if (unAnnoPrima <= prima) {
            DTPickerDa.SetValue(prima);
        } else {
            // A year before may not be a day of draw, so the picker takes the date of the draw
            // found; if the lookup fails it is left as it was.
            const auto r = common::CercaEstrazione(vb::FormatData(unAnnoPrima), true);
            if (!r.ErroreData && r.EstrazioneTrovata > 0) DTPickerDa.SetValue(r.DataEstrazioneTrovata);
        }
    }
    DTPRicerca.SetValue(DTPickerA.Value());
    AzzeraRisultati();
}

void frmStrivon::Form_Unload() { common::SalvaPosizioneForm(*this, false); }

// Counts wheels, not ticks: "Tutte" is worth 10, or 11 with the eleventh box. The search by date
// therefore refuses "Tutte" even though a single box is ticked.
int frmStrivon::ContaRuoteRicerca() const {
    if (Spuntata(chkRuota[0])) return Spuntata(chkRuota[11]) ? 11 : 10;
    int n = 0;
    for (int i = 1; i <= 11; ++i) n += Spuntata(chkRuota[i]);
    return n;
}

// Opens the search by date when fewer than two search wheels are ticked and closes it otherwise.
// No wheel at all leaves it open, and RicercaPerData then refuses the start with a message. During
// a job of this form the controls stay disabled.
void frmStrivon::AbilitaModoData() {
    if (ContaRuoteRicerca() < 2) {
        optTipo[2].SetEnabled(!RicercaInCorso());
        DTPRicerca.SetEnabled(!RicercaInCorso());
        if (optSpia[0].Value()) {
            chkStessaPosizione.SetEnabled(!RicercaInCorso());
        } else {
            chkStessaPosizione.SetValue(ui::vbUnchecked);
            chkStessaPosizione.SetEnabled(false);
        }
        return;
    }
    // Goes back to the fixed value before disabling the option, so that the selected type is never
    // one that cannot be used.
    if (optTipo[2].Value()) optTipo[0].SetValue(true);
    optTipo[2].SetEnabled(false);
    DTPRicerca.SetEnabled(false);
    chkStessaPosizione.SetEnabled(false);
    chkStessaPosizione.SetValue(ui::vbUnchecked);
}

// Brings the window back to having no capogioco. It runs at each change of settings and, in the
// searches, just before the new job starts.
void frmStrivon::AzzeraRisultati() {
    lblSortite.SetCaption("");
    ListViewOrdin2.Clear();
    // Emptied together with the list, because a click looks up its row's texts here.
    algoritmiMostrati_.Svuota();
    txtCapogioco.SetText("");
    // The empty tag is the sign, read throughout the form, that no capogioco is chosen; the text
    // box alone is only what the user sees.
    txtCapogioco.SetTag("");
    SvuotaAlgoritmiAbbinati();
    SvuotaNumeriAbbinati();
    lblCapo.SetCaption("");
    cmdReport.SetEnabled(false);
}

// The number is what remains when neither of the other two options is selected.
TipoSpia frmStrivon::TipoSpiaScelto() const {
    return optSpia[1].Value() ? TipoSpia::Somma : optSpia[2].Value() ? TipoSpia::Differenza : TipoSpia::Numero;
}

// Gives the first and last draw as numbers in the archive, or nothing when a date is refused. The
// end is not yet shortened by the draws of play: Intervallo does that.
std::optional<std::pair<std::int32_t, std::int32_t>> frmStrivon::Periodo() {
    const auto fine = common::CercaEstrazione(vb::FormatData(DTPickerA.Value()), true);
    if (fine.ErroreData) return std::nullopt;
    // In the search by occurrences the range starts from draw 1, and the callers pass the number
    // of occurrences wanted in the Sortite parameter.
    std::int32_t inizio = 1;
    if (optPeriodo[0].Value()) {
        const auto da = common::CercaEstrazione(vb::FormatData(DTPickerDa.Value()), false);
        if (da.ErroreData) return std::nullopt;
        inizio = da.EstrazioneTrovata;
    }
    return std::pair{inizio, fine.EstrazioneTrovata};
}

void frmStrivon::Blocca(bool blocca) {
    // While a search runs nothing that would clear its results or start another job is usable.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&fraCosa, &fraTipologia, &fraColpi, &fraRuote, &fraIntervallo,
                                                              &fraValidita, &ListViewOrdin2, &cmdPrecedente, &cmdSuccessiva,
                                                              &cmdCancellaAlgoritmiAbbinati, &cmdCancellaNumeriAbbinati,
                                                              &cmdAlgoAbbinati, &cmdNumAbbinati, &cboAlgoAbbinati, &cboNumAbbinati,
                                                              &cmdVediNumeri})
        c->SetEnabled(!blocca);
    // The summary needs a capogioco: after a job it comes back only with one.
    cmdReport.SetEnabled(!blocca && !txtCapogioco.Tag().empty());
}

// Adds a row for each algorithm of one spy. The texts are also kept in algoritmiMostrati_, from
// which a click takes back the description and the code; the second argument of Aggiungi is the
// description in the form made for sorting.
void frmStrivon::AggiungiRighe(const EsitoValoreSpia& esito) {
    for (const RigaAlgoritmoSpia& r : esito.Righe) {
        const TestiRigaStrivon t = TestiRiga(r, esito.Valore, esito.CasiTrovati);
        algoritmiMostrati_.Aggiungi(ListViewOrdin2, t, vb::OrdinaliConGrado(t.Descrizione), {t.PresQuantita, t.Percentuale, t.Valore, t.Casi})
            .Tag = t.Codice;
    }
}

// Runs a job with hourglass, bar and stop window, and returns false if it was stopped. The job
// receives a function to call with the draw being examined; when that returns false the job has to
// end. The caller's results count only if this returns true.
bool frmStrivon::Elabora(std::int32_t fine, std::int32_t passi, const std::function<bool(const ContinuaRicerca&)>& lavoro) {
    common::CMouse clessidra;
    clessidra.SetPointer(11);
    // A range of a single draw gives a difference of 0; at least 1 keeps the bar's maximum above
    // its minimum.
    passi = std::max<std::int32_t>(passi, 1);
    common::OpzioniEsecuzione o;
    o.Stop = common::FinestraStop::Annulla;
    o.Descrizione = "Analisi algoritmi...";
    o.Esc = true;
    o.Barra = &ProgressBar1;
    // Called to lock and unlock the form around the job. Unlocking enables the controls as a
    // group, so AbilitaModoData follows to close again what the number of wheels forbids.
    o.Abilita = [this](bool abilita) {
        Blocca(!abilita);
        if (abilita) AbilitaModoData();
    };
    ProgressBar1.SetMax(passi);
    ProgressBar1.SetMin(0);
    ProgressBar1.SetMax(passi);
    ProgressBar1.SetValue(0);
    const bool finita = common::Esegui(*this, o, [&](common::Esecuzione& e) {
                            return lavoro([&](std::int32_t d) {
                                // The distance from the last draw serves as progress: with fine at
                                // 5000, draw 4900 gives 100, a multiple of 50, and moves the bar.
                                // The stop request is tested at each call, not only on these
                                // steps.
                                if ((fine - d) % 50 == 0) e.Progresso(fine - d);
                                return !e.Stop();
                            });
                        }).Righe;
    // Reset after each job, so a stop does not carry over to the next one.
    common::ctx().ElaborazioneAnnullata = false;
    ProgressBar1.SetValue(finita ? ProgressBar1.Max() : 0);
    return finita;
}

// Common end of the searches for spies. The rows reach the list only after the job is complete, so
// a stopped search leaves it empty instead of partly filled.
bool frmStrivon::Esegui(const ParametriRicercaSpia& par, const std::vector<SpiaCercata>& voci, std::size_t quante,
                        bool soloPari) {
    std::vector<EsitoValoreSpia> esiti;
    if (!Elabora(par.Periodo.Fine, par.Periodo.Fine - par.Periodo.Inizio, [&](const ContinuaRicerca& continua) {
            return CercaAlgoritmiSpie(common::ctx().Estrazioni.Tutti(), common::FiltroCorrente(), par, voci, quante, soloPari,
                                      esiti, continua);
        }))
        return false;
    for (const EsitoValoreSpia& e : esiti) AggiungiRighe(e);
    // The line on the occurrences makes sense for one fixed value only. The search over all values
    // and the one by date pass soloPari as true and leave it blank.
    if (voci.size() == 1 && !soloPari) lblSortite.SetCaption(TestoSortiteSpia(par.Tipo, voci[0].Valore, esiti[0].SortiteSpia));
    return true;
}

// The flag makes the Change handlers of both pickers return at once; without it, moving the dates
// would call AzzeraRisultati.
void frmStrivon::SpostaPeriodo(std::pair<std::int32_t, std::int32_t> periodo) {
    // The pickers go to the dates of the draws found; that is no change of the settings.
    SpostandoPeriodo = true;
    // In the search by occurrences the range begins at draw 1 only as a bound, so the start picker
    // keeps the user's date.
    if (optPeriodo[0].Value()) DTPickerDa.SetValue(common::SerialeEstrazione(periodo.first));
    DTPickerA.SetValue(common::SerialeEstrazione(periodo.second));
    SpostandoPeriodo = false;
}

// Gives the message itself and still returns the value, so callers only test for less than 1 and
// leave without a second message.
int frmStrivon::Colpi() {
    const int colpi = ValoreCombo(cboColpi);
    if (colpi < 1) {
        AvvisoStrivon("Inserire il n. di colpi di gioco !");
        ui::Fuoco(cboColpi);
    }
    return colpi;
}

// Writes the range of the cases into par, or gives the message and returns false with par
// untouched.
bool frmStrivon::Intervallo(std::pair<std::int32_t, std::int32_t> periodo, int colpi, ParametriRicercaSpia& par) {
    // Unless the last draws are wanted too, the cases stop colpi draws before the end.
    const std::int32_t fine = periodo.second - (Spuntata(chkUltime) ? 0 : colpi);
    // With draws 1000 to 1200 and 6 draws of play the cases end at 1194, so each has its 6 draws
    // inside the period; with chkUltime ticked they reach 1200. Exactly one draw is still
    // accepted, one fewer is not.
    if (fine >= periodo.first && fine >= 1) {
        par.Periodo = common::PeriodoEstrazioni(periodo.first, fine);
        return true;
    }
    AvvisoStrivon("Data finale minore della data iniziale oppure n. di estrazioni insufficienti!");
    return false;
}

// Calculates the paired algorithms on draw n, one value for each description and in the same
// order. A 0 means no number and is left out when the callers write the text.
std::vector<int> frmStrivon::ValoriAbbinati(std::int32_t n, int valore) {
    // A paired value equal to the capogioco's or to an earlier one moves on to the next number.
    std::vector<int> abbinati;
    for (std::size_t k = 0; k < descrizioniAbbinate_.size(); ++k) {
        // A missing code, or one that is not 9 characters long, gives 0. With capogioco 45 and
        // paired values 45 and 46, the first moves to 46 and the second, finding 46 taken, moves
        // to 47.
        int v = k < AlgoritmiAbbinati.size() && AlgoritmiAbbinati[k].size() == 9 ? ValoreCodice(AlgoritmiAbbinati[k], n) : 0;
        while (v > 0 && (v == valore || std::find(abbinati.begin(), abbinati.end(), v) != abbinati.end())) v = algoritmi::AlgoSomma(v, 1);
        // Zeros are added too, so that position k keeps matching description k.
        abbinati.push_back(v);
    }
    return abbinati;
}

// "Tutte" is read from the boxes, the single wheels from RuoteGioco, so callers have to refresh
// RuoteGioco first. The text begins with a blank, as each wheel's abbreviation does.
std::string frmStrivon::TestoRuoteGioco() const {
    if (Spuntata(chkRuotaG[0])) return Spuntata(chkRuotaG[11]) ? " Tutte + NZ" : " Tutte";
    std::string ruote;
    for (int r = 1; r <= 11; ++r)
        if (RuoteGioco[static_cast<std::size_t>(r)]) ruote += " " + std::string(common::SigleRuoteLotto[static_cast<std::size_t>(r)]);
    return ruote;
}

// Starts the search for a fixed value or for all of them, and hands the one by date over to
// RicercaPerData.
void frmStrivon::cmdCalcola_Click() {
    // The first test covers a job of whatever window, the second this form's own and the
    // application's processing flag.
    if (common::Esecuzione::InCorso()) return;
    if (RicercaInCorso() || common::ctx().ElaborazioneInCorso()) return;
    if (optTipo[2].Value()) {
        RicercaPerData();
        return;
    }
    // Every check comes before anything is cleared: a refused search leaves the capogioco, the
    // paired algorithms, the wheel sets and the pickers as they were.
    std::array<bool, 6> posizioni{true, true, true, true, true, true};
    if (Spuntata(chkPosDet)) posizioni = common::SelezionaPosizioniDeterminate(*this);
    // Starts from slot 1 because slot 0 is not a position.
    if (std::none_of(posizioni.begin() + 1, posizioni.end(), [](bool b) { return b; }))
        return AvvisoStrivon("Scegliere almeno una posizione estrattiva !");
    if (!PosizioniValide[0]) return AvvisoStrivon("Scegliere almeno una posizione validità algoritmo !");
    const auto periodo = Periodo();
    if (!periodo) return;
    const bool tutti = optTipo[1].Value();
    const int colpi = Colpi();
    if (colpi < 1) return;
    ParametriRicercaSpia par;
    if (!Intervallo(*periodo, colpi, par)) return;
    if (ContaRuoteRicerca() == 0) return AvvisoStrivon("Scegliere almeno una ruota di ricerca !");
    par.Tipo = TipoSpiaScelto();
    const int valore = ValoreCombo(cboNumero);
    if (!tutti && valore < 1) {
        // Indexed by the value of TipoSpia, so the texts have to keep its order: number, sum,
        // difference.
        static const char* const testi[] = {"Inserire il numero spia !", "Inserire la somma spia !", "Inserire la differenza spia !"};
        AvvisoStrivon(testi[static_cast<int>(par.Tipo)]);
        ui::Fuoco(cboNumero);
        return;
    }
    if (optPeriodo[1].Value()) {
        par.Sortite = ValoreCombo(cboSortite);
        if (par.Sortite < 1) {
            AvvisoStrivon("Inserire il n. di sortite da ricercare!");
            ui::Fuoco(cboSortite);
        return;
        }
    }
    // The numbers run from 1 to 90 and are all different within a draw, so a difference reaches 89
    // at most; cboNumero offers 90 for every kind of spy.
    if (!tutti && par.Tipo == TipoSpia::Differenza && valore == 90) {
        ui::MsgBox("Differenza non permessa.");
        ui::Fuoco(cboNumero);
        return;
    }

    txtCapogioco.SetTag("");
    AlgoritmiAbbinati.clear();
    RuoteRicerca = RuoteScelte(chkRuota);
    RuoteGioco = RuoteScelte(chkRuotaG);
    PosizioniSpia = posizioni;
    // These hold the shortened range, while the pickers get the whole one: with an end at draw
    // 1200 and 6 draws of play, EstrazioneFinale is 1194 and DTPickerA shows the date of 1200.
    EstrazioneIniziale = par.Periodo.Inizio;
    EstrazioneFinale = par.Periodo.Fine;
    SpostaPeriodo(*periodo);
    AzzeraRisultati();

    par.Colpi = colpi;
    par.RuoteRicerca = RuoteRicerca;
    par.RuoteGioco = RuoteGioco;
    // For a sum or a difference all positions are passed, whatever the boxes said.
    par.PosizioniSpia = par.Tipo == TipoSpia::Numero ? posizioni : std::array<bool, 6>{true, true, true, true, true, true};
    par.PosizioniValide = PosizioniValide;
    // Each entry pairs a value with the positions where it counts, so a fixed value is simply a
    // list of one.
    const std::vector<SpiaCercata> voci = tutti ? TuttiIValori(par) : std::vector<SpiaCercata>{{valore, par.PosizioniSpia}};
    // Moving the picker did not update this field, since its Change handler was held back. It is
    // set only after a complete search; a stopped one leaves the date as it was.
    if (Esegui(par, voci, 5, tutti)) txtDataFine.SetText(vb::FormatData(DTPickerA.Value()));
}

// Searches for the spies drawn on one wheel on a given day. As in cmdCalcola_Click, the checks
// come first and the fields change only once they have all passed.
void frmStrivon::RicercaPerData() {
    if (common::Esecuzione::InCorso()) return;
    const auto periodo = Periodo();
    if (!periodo) return;
    if (!PosizioniValide[0]) return AvvisoStrivon("Scegliere almeno una posizione validità algoritmo !");
    const int colpi = Colpi();
    if (colpi < 1) return;
    ParametriRicercaSpia par;
    if (!Intervallo(*periodo, colpi, par)) return;
    if (ContaRuoteRicerca() != 1) return AvvisoStrivon("Scegliere una sola ruota di ricerca !");
    // The count has just been found to be exactly 1, so the loop stops on the ticked wheel; if
    // none of the first ten is ticked it ends on 11, which must then be the one.
    int ruota = 1;
    while (ruota < 11 && !Spuntata(chkRuota[ruota])) ++ruota;
    const auto giorno = common::CercaEstrazione(vb::FormatData(DTPRicerca.Value()), true);
    if (giorno.ErroreData) return;
    if (optPeriodo[1].Value()) {
        par.Sortite = ValoreCombo(cboSortite);
        if (par.Sortite < 1) return AvvisoStrivon("Inserire il n. di sortite da ricercare!");
    }

    txtCapogioco.SetTag("");
    RuoteGioco = RuoteScelte(chkRuotaG);
    EstrazioneIniziale = par.Periodo.Inizio;
    EstrazioneFinale = par.Periodo.Fine;
    EstrazioneLetta = giorno.EstrazioneTrovata;
    SpostaPeriodo(*periodo);
    // The date asked for may not be a day of draw, so the picker shows that of the draw really
    // used.
    DTPRicerca.SetValue(giorno.DataEstrazioneTrovata);
    AzzeraRisultati();

    par.Colpi = colpi;
    par.Tipo = TipoSpiaScelto();
    par.RuoteRicerca[static_cast<std::size_t>(ruota)] = true;
    par.RuoteGioco = RuoteGioco;
    par.PosizioniValide = PosizioniValide;
    const auto valori = SpieDelGiorno(common::ctx().Estrazioni.Leggi(giorno.EstrazioneTrovata), ruota, par.Tipo);
    const bool stessa = par.Tipo == TipoSpia::Numero && Spuntata(chkStessaPosizione);
    std::vector<SpiaCercata> voci;
    for (std::size_t s = 0; s < valori.size(); ++s) {
        SpiaCercata v{valori[s], {true, true, true, true, true, true}};
        if (stessa) {
            v.PosizioniSpia = {};
            // The values follow the order of extraction and s counts from 0: the third number has
            // s = 2 and is searched in position 3 only. Without the same position box, each value
            // is searched in all five.
            v.PosizioniSpia[s + 1] = true;
        }
        voci.push_back(v);
    }
    Esegui(par, voci, 3, true);
}

// Calculates a code on draw n. A refused code shows its reason, and the value in the outcome is
// returned all the same, so callers need no check of their own to go on.
int frmStrivon::ValoreCodice(const std::string& codice, std::int32_t n) {
    const algoritmi::EsitoAlgoritmo e = algoritmi::CalcolaAlgoritmo(codice, common::ctx().Estrazioni.Leggi(n));
    if (!e.Valido()) ui::MsgBox(e.Rifiuto);
    return e.Valore;
}

// Makes the selected row the capogioco and shows its value on the draw of txtDataFine.
void frmStrivon::ListViewOrdin2_Click() {
    const int riga = ListViewOrdin2.SelectedIndex();
    if (RicercaInCorso() || ListViewOrdin2.Count() == 0 || riga < 1) return;
    // The list is sorted by the user's clicks, so the texts are looked up through the row shown
    // and not by the order in which they were added.
    const TestiRigaStrivon& t = algoritmiMostrati_.DellaVoce(ListViewOrdin2, riga);
    txtCapogioco.SetText(t.Descrizione);
    txtCapogioco.SetTag(t.Codice);
    // The paired algorithms and numbers were found for the previous capogioco and do not hold for
    // the new one.
    AlgoritmiAbbinati.clear();
    SvuotaAlgoritmiAbbinati();
    SvuotaNumeriAbbinati();
    int valore = 0;
    const auto r = common::CercaEstrazione(txtDataFine.Text(), true);
    // If the date is refused the calculation is skipped and the label shows 0.
    if (!r.ErroreData) valore = ValoreCodice(txtCapogioco.Tag(), r.EstrazioneTrovata);
    lblCapo.SetCaption(std::to_string(valore));
    cmdReport.SetEnabled(true);
}

// Moves the date to the previous or the next draw and recalculates the capogioco there.
void frmStrivon::Sposta(int passo) {
    // A date the search refuses has had its message: the buttons then stay where they are.
    const auto r = common::CercaEstrazione(txtDataFine.Text(), true);
    if (r.ErroreData) return;
    const std::int32_t n = r.EstrazioneTrovata;
    // Going forward stops at the last draw of the archive. Going back, the last step allowed is
    // from draw 19 to 18.
    if (passo < 0 ? n < 19 : n >= common::ctx().NumeroEstrazioni) return;
    EstrazioneLetta = n + passo;
    txtDataFine.SetText(vb::FormatData(common::SerialeEstrazione(EstrazioneLetta)));
    if (!txtCapogioco.Tag().empty()) {
        lblCapo.SetCaption(std::to_string(ValoreCodice(txtCapogioco.Tag(), EstrazioneLetta)));
        // The paired numbers were counted for the value on the former draw. The paired algorithms
        // remain, since their codes are calculated again on whichever draw is played.
        SvuotaNumeriAbbinati();
    }
}

// Runs when the date field is left with a changed text, and recalculates without giving a message
// for a date that is incomplete or outside the archive.
void frmStrivon::DataFineScritta() {
    if (txtCapogioco.Tag().empty()) return;
    // The numbers found for another draw are no longer the ones to play.
    SvuotaNumeriAbbinati();
    const std::string testo = txtDataFine.Text();
    // Tested first in the condition below, so with an empty archive the serial of draw 1 is not
    // asked for.
    const std::int32_t ultima = common::ctx().NumeroEstrazioni;
    std::int32_t giorno = 0;
    // A text that names no day of the archive has no number yet; "Vedi" tells what is wrong.
    if (ultima < 1 || testo.size() != 10 || !vb::ParseData(testo, giorno) || giorno < common::SerialeEstrazione(1) ||
        giorno > common::SerialeEstrazione(ultima)) {
        lblCapo.SetCaption("");
        return;
    }
    const auto r = common::CercaEstrazione(testo, false);
    if (r.ErroreData) {
        lblCapo.SetCaption("");
        return;
    }
    EstrazioneLetta = r.EstrazioneTrovata;
    lblCapo.SetCaption(std::to_string(ValoreCodice(txtCapogioco.Tag(), EstrazioneLetta)));
}

// Looks for the algorithms to play together with the capogioco, over the same range and wheels as
// the main search.
void frmStrivon::cmdAlgoAbbinati_Click() {
    if (common::Esecuzione::InCorso()) return;
    if (RicercaInCorso() || common::ctx().ElaborazioneInCorso()) return;
    // Every check comes before anything changes, so a refusal keeps the paired list and the
    // wheel sets of the last run.
    const auto periodo = Periodo();
    if (!periodo) return;
    const int colpi = Colpi();
    if (colpi < 1) return;
    ParametriRicercaSpia par;
    if (!Intervallo(*periodo, colpi, par)) return;
    par.Colpi = colpi;
    const int quanti = ValoreCombo(cboAlgoAbbinati);
    if (quanti < 1) return AvvisoStrivon("Inserire il n. di abbinamenti da trovare !");
    if (optPeriodo[1].Value()) {
        par.Sortite = ValoreCombo(cboSortite);
        if (par.Sortite < 1) return AvvisoStrivon("Inserire il n. di sortite da ricercare!");
    }
    const std::string abbinamenti = "Impossibile calcolare gli abbinamenti: ";
    const algoritmi::CodiceLetto capo = LeggiCapogioco(txtCapogioco.Tag(), abbinamenti, abbinamenti);
    if (!capo.Valido()) {
        ui::MsgBox(capo.Rifiuto);
        return;
    }

    SvuotaAlgoritmiAbbinati();
    RuoteRicerca = RuoteScelte(chkRuota);
    RuoteGioco = RuoteScelte(chkRuotaG);
    EstrazioneIniziale = par.Periodo.Inizio;
    EstrazioneFinale = par.Periodo.Fine;
    SpostaPeriodo(*periodo);
    par.RuoteRicerca = RuoteRicerca;
    par.RuoteGioco = RuoteGioco;
    EsitoAbbinati esito;
    if (!Elabora(par.Periodo.Fine, par.Periodo.Fine - par.Periodo.Inizio, [&](const ContinuaRicerca& continua) {
            return CercaAlgoritmiAbbinati(common::ctx().Estrazioni.Tutti(), common::FiltroCorrente(), par, capo.Valore,
                                          static_cast<std::size_t>(quanti), esito, continua);
        }))
        return;
    if (esito.Righe.empty()) return;
    // The descriptions, the lines of the list and the codes are filled in the same loop, because
    // ValoriAbbinati matches code and description by position.
    AlgoritmiAbbinati.clear();
    for (const AlgoritmoAbbinato& a : esito.Righe) {
        descrizioniAbbinate_.push_back(algoritmi::DescrizioneAlgoritmo(a.Algoritmo));
        lstAlgoritmiAbbinati.AddItem(vb::ADestra(a.Percentuale, 3) + " %   " + descrizioniAbbinate_.back());
        AlgoritmiAbbinati.push_back(algoritmi::CodiceAbbinato(a.Algoritmo));
    }
}

// Looks for the numbers to pair with the value the capogioco has on one draw. It does not go
// through Elabora, so it shows no bar and cannot be stopped.
void frmStrivon::cmdNumAbbinati_Click() {
    if (RicercaInCorso() || common::ctx().ElaborazioneInCorso()) return;
    const auto giorno = common::CercaEstrazione(txtDataFine.Text(), false);
    if (giorno.ErroreData) return;
    if (Colpi() < 1) return;
    const algoritmi::CodiceLetto capo = LeggiCapogioco(txtCapogioco.Tag(), "Impossibile calcolare gli abbinamenti: ");
    if (!capo.Valido()) {
        ui::MsgBox(capo.Rifiuto);
        return;
    }
    const auto& archivio = common::ctx().Estrazioni;
    const int valore = algoritmi::ValoreAlgoritmo(capo.Valore, archivio.Leggi(giorno.EstrazioneTrovata).Ruote);
    // A value of 0 means the algorithm gives no number on this draw, so there is nothing to pair.
    if (valore == 0) {
        ui::MsgBox("Impossibile calcolare i numeri abbinati.");
        return;
    }
    RuoteGioco = RuoteScelte(chkRuotaG);
    EstrazioneFinale = giorno.EstrazioneTrovata;
    // The draws examined go from number 100 to the one of txtDataFine, independently of the period
    // set in the pickers.
    EstrazioneIniziale = 100;
    txtDataFine.SetText(vb::FormatData(giorno.DataEstrazioneTrovata));
    // Kept from going below 0 because the conversion to std::size_t would turn a negative number
    // into a huge one.
    const int quanti = std::max(ValoreCombo(cboNumAbbinati), 0);
    const EsitoNumeriAbbinati esito = CercaNumeriAbbinati(archivio.Tutti(), common::FiltroCorrente(), RuoteGioco, EstrazioneIniziale,
                                                          EstrazioneFinale, valore, static_cast<std::size_t>(quanti));
    SvuotaNumeriAbbinati();
    for (const NumeroAbbinato& n : esito.Numeri) {
        numeriAbbinati_.push_back(RigaNumeroAbbinato(n, esito.Casi));
        lstNumeriAbbinati.AddItem(numeriAbbinati_.back());
    }
}

// Takes the number from the last two characters of each row, so the text built by
// RigaNumeroAbbinato has to end with it. A shorter row is taken whole.
std::string frmStrivon::TestoNumeriAbbinati() const {
    std::string testo;
    for (const std::string& riga : numeriAbbinati_) testo += " " + riga.substr(riga.size() >= 2 ? riga.size() - 2 : 0);
    return testo;
}

// The checks shared by the view of the numbers and the report: no job running, a capogioco chosen,
// a valid date and at least one draw of play. Each refusal except the first gives a message. colpi
// is meaningful only when a draw is returned.
std::optional<common::RisultatoCercaEstrazione> frmStrivon::DopoIlGiorno(int& colpi) {
    if (RicercaInCorso() || common::ctx().ElaborazioneInCorso()) return std::nullopt;
    if (txtCapogioco.Tag().empty()) {
        ui::MsgBox("Inserire almeno il capogioco.");
        return std::nullopt;
    }
    const auto giorno = common::CercaEstrazione(txtDataFine.Text(), false);
    if (giorno.ErroreData) return std::nullopt;
    colpi = Colpi();
    if (colpi < 1) return std::nullopt;
    return giorno;
}

// Opens the window with the numbers to play after the draw of txtDataFine: wheels, capogioco and
// both kinds of pairings.
void frmStrivon::cmdVediNumeri_Click() {
    const std::string codice = txtCapogioco.Tag();
    int colpi = 0;
    const auto giorno = DopoIlGiorno(colpi);
    if (!giorno) return;
    EstrazioneFinale = EstrazioneLetta = giorno->EstrazioneTrovata;
    txtDataFine.SetText(vb::FormatData(giorno->DataEstrazioneTrovata));
    RuoteRicerca = RuoteScelte(chkRuota);
    RuoteGioco = RuoteScelte(chkRuotaG);

    const algoritmi::Algoritmo capo = algoritmi::LeggiCodice(codice).Valore;
    std::array<bool, 6> posizioni{};
    // The mask counts from 0 and the flags from 1, so position 1 reads element 0. Sums and
    // differences accept all positions.
    for (std::size_t p = 1; p <= 5; ++p) posizioni[p] = capo.Tipo != TipoSpia::Numero || capo.MascheraPosizioni[p - 1];
    // Only a warning: the numbers are calculated and shown even when the spy did not come out on
    // that draw.
    if (!SpiaPresente(common::ctx().Estrazioni.Leggi(EstrazioneFinale), RuoteRicerca, capo.Tipo, posizioni, capo.ValoreSpia)) {
        static const char* const cosa[] = {"Numero spia ", "Somma spia ", "Differenza spia "};
        ui::MsgBox(std::string("Attenzione! ") + cosa[static_cast<int>(capo.Tipo)] + vb::Str(capo.ValoreSpia) +
                   " non presente nelle ruote di ricerca il " + txtDataFine.Text());
    }
    const int valore = ValoreCodice(codice, EstrazioneFinale);
    // Starts from -1 because the capogioco's own row is in the list and matches itself: three rows
    // with the same value make 2 other algorithms.
    int altri = -1;
    for (const TestiRigaStrivon& t : algoritmiMostrati_.InOrdine(ListViewOrdin2))
        altri += ValoreCodice(t.Codice, EstrazioneFinale) == valore;
    const std::vector<int> abbinati = ValoriAbbinati(EstrazioneFinale, valore);

    auto& w = static_cast<frmCapoAbbinamentiStrivon&>(ui::app().OpenForm(frmCapoAbbinamentiStrivon::FormName));
    w.Show(0, this);
    w.Label1[1].SetCaption("per " + cboColpi.Text() + " colpi dopo l'estrazione del " + txtDataFine.Text());
    if (altri == 1) w.lblMultiSegnalazione.SetCaption("(Segnalato anche da un'altro algoritmo)");
    else if (altri >= 2) w.lblMultiSegnalazione.SetCaption("(Segnalato da altri" + vb::Str(altri) + " algoritmi)");
    std::string testo;
    for (int v : abbinati)
        if (v > 0) testo += " " + vb::ADestra(v, 2);
    w.Mostra({TestoRuoteGioco(), std::to_string(valore), testo, TestoNumeriAbbinati()});
    // Reads the field when the window asks for it, so the date is the current one and not a copy
    // taken at opening.
    w.DataGiocata = [this] { return txtDataFine.Text(); };
    ui::Fuoco(w.cmdOk);
}

// Replays the technique over the whole period and shows the summary with index 0 or the list of
// wins with index 1. Both run the full calculation with the settings of the moment.
void frmStrivon::cmdReport_Click(int indice) {
    if (common::Esecuzione::InCorso()) return;
    const std::string codice = txtCapogioco.Tag();
    int colpi = 0;
    const auto giorno = DopoIlGiorno(colpi);
    if (!giorno) return;
    const auto periodo = Periodo();
    if (!periodo) return;
    const algoritmi::CodiceLetto capo = algoritmi::LeggiCodice(codice);
    if (!capo.Valido()) {
        ui::MsgBox(capo.Rifiuto);
        return;
    }
    EstrazioneFinale = giorno->EstrazioneTrovata;
    txtDataFine.SetText(vb::FormatData(giorno->DataEstrazioneTrovata));
    RuoteRicerca = RuoteScelte(chkRuota);
    RuoteGioco = RuoteScelte(chkRuotaG);
    // Slot 0 stays false here, unlike in PosizioniValide, where it stands for at least one
    // position.
    std::array<bool, 6> caselle{};
    for (int p = 1; p <= 5; ++p) caselle[static_cast<std::size_t>(p)] = Spuntata(chkPosizioneA[p]);
    const std::string posizioni = TestoPosizioniValide(caselle);

    // The values on the draw to play after, as the summary lists them.
    const int valore = ValoreCodice(codice, EstrazioneFinale);
    const std::vector<int> abbinati = ValoriAbbinati(EstrazioneFinale, valore);
    std::string ruoteRicerca;
    for (int r = 1; r <= 11; ++r)
        if (RuoteRicerca[static_cast<std::size_t>(r)]) ruoteRicerca += std::string(common::SigleRuoteLotto[static_cast<std::size_t>(r)]) + " ";
    const std::string ruoteGioco = TestoRuoteGioco();
    const std::string condizione = TestoCondizione(capo.Valore, codice);
    std::array<bool, 8> giorni{};
    for (std::size_t g = 1; g <= 7; ++g) giorni[g] = common::ctx().GiorniConsentiti[g];
    const std::string testoGiorni = TestoGiorni(giorni);

    std::vector<std::string> righe;
    // The opening lines are needed only by the summary; the detail has its own two lines of
    // description.
    if (indice == 0) {
        righe = {"Strivon", " ", "Data inizio ricerca " + vb::FormatData(DTPickerDa.Value()),
                 "Data fine ricerca " + vb::FormatData(DTPickerA.Value()), " ", condizione};
        if (!testoGiorni.empty()) righe.push_back(testoGiorni);
        righe.push_back("Ruota/e di ricerca condizione " + ruoteRicerca);
        righe.push_back("Ruota/e di gioco " + ruoteGioco);
        righe.push_back("Colpi di gioco " + cboColpi.Text() + (Spuntata(chkUltime) ? " (con " + chkUltime.Caption() + ")" : ""));
        righe.push_back(" ");
        righe.push_back("Ruota/e di gioco " + ruoteGioco);
        righe.push_back("Ambata/capogioco: " + std::to_string(valore) + posizioni);
        if (!descrizioniAbbinate_.empty()) {
            std::string t;
            for (int v : abbinati)
                if (v > 0) t += " " + vb::ADestra(v, 2);
            righe.push_back("Abbinamenti per ambo (da algoritmi): ");
            righe.push_back(t);
        }
        if (!numeriAbbinati_.empty()) {
            righe.push_back("Abbinamenti per ambo (da numeri abbinati al capogioco): ");
            righe.push_back(TestoNumeriAbbinati());
        }
        for (const char* t : {" ", "Operazioni da eseguire", " ", "Calcolo capogioco:"}) righe.push_back(t);
        righe.push_back(txtCapogioco.Text());
        righe.push_back(" ");
        if (!descrizioniAbbinate_.empty()) {
            righe.push_back("Calcolo abbinamenti:");
            for (const std::string& d : descrizioniAbbinate_) righe.push_back(d);
        }
    }

    ParametriReplica par;
    // The period goes to its very end, without taking off the draws of play as Intervallo does for
    // the searches.
    par.Periodo = common::PeriodoEstrazioni(periodo->first, periodo->second);
    par.Colpi = colpi;
    // 0 when the period is set by dates, the count of occurrences otherwise.
    par.Sortite = optPeriodo[1].Value() ? ValoreCombo(cboSortite) : 0;
    par.RuoteRicerca = RuoteRicerca;
    par.RuoteGioco = RuoteGioco;
    par.PosizioniValide = caselle;
    EstrazioneIniziale = par.Periodo.Inizio;
    // Replaces the draw to play after, set above: the values for that draw have already been
    // calculated, and from here on the field holds the end of the period.
    EstrazioneFinale = par.Periodo.Fine;
    // Takes only as many codes as there are descriptions shown, and never more than exist, so
    // codes without a line in the list stay out of the replay.
    std::vector<std::string> coppie(
        AlgoritmiAbbinati.begin(),
        AlgoritmiAbbinati.begin() + std::min<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(descrizioniAbbinate_.size()),
                                                             static_cast<std::ptrdiff_t>(AlgoritmiAbbinati.size())));
    EsitoReplica esito;
    if (!Elabora(par.Periodo.Fine, par.Periodo.Fine - par.Periodo.Inizio, [&](const ContinuaRicerca& continua) {
            bool fermata = false;
            // ReplicaTecnica returns its outcome and not whether it was stopped, so the function
            // it calls records the stop in fermata. It returns true, to go on, as long as no stop
            // was asked.
            esito = ReplicaTecnica(common::ctx().Estrazioni.Tutti(), common::FiltroCorrente(), par, codice, coppie, posizioni,
                                   [&](std::int32_t d) { return (fermata = !continua(d)) == false; });
            return !fermata;
        }))
        return;
    if (!esito.Rifiuto.empty()) {
        ui::MsgBox(esito.Rifiuto);
        return;
    }
    auto& dettaglio = static_cast<frmDettaglioStrivon&>(ui::app().OpenForm(frmDettaglioStrivon::FormName));
    dettaglio.Riempi(esito.Righe);
    dettaglio.Descrivi(condizione + " su " + ruoteRicerca, testoGiorni);
    if (indice == 1) {
        dettaglio.Show(0, this);
        ui::Fuoco(dettaglio.cmdOk);
        return;
    }
    // For the summary the detail window is closed without having been shown; the lines that follow
    // come from esito.
    dettaglio.Unload();
    for (const std::string& r : RigheRisultato(esito)) righe.push_back(r);
    auto& report = static_cast<frmReportStrivon&>(ui::app().OpenForm(frmReportStrivon::FormName));
    report.Show(0, this);
    report.Mostra(righe);
    // The button in the report runs the replay again with index 1, so the detail follows any
    // setting changed in the meantime.
    report.Dettaglio = [this] { cmdReport_Click(1); };
}

// Asks about a job started by this form, while InCorso without an argument is not tied to one
// form.
bool frmStrivon::RicercaInCorso() const { return common::Esecuzione::InCorso(*this); }

} // namespace forecast::strivon

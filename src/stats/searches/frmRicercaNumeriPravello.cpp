/*
 * Searches the draws for a group of up to ten numbers, held in ten text boxes and typed there or
 * copied from a stored formation, and lists the results together with delay and frequency of the
 * group's pairs. The boxes are the source of the group: Calcola validates them, redraws the grid
 * from them and then reads the search numbers back from the grid. The number of filled boxes and
 * NumeroPosizioni decide which sorte can be chosen, so both must be current before CaricaSorti
 * runs. A run ends either in the wheel-by-wheel report or in the result list, summary panel and
 * pairs' list. What printing needs is kept from the run in mesiCorsa_, ambi_ and stampabile_.
 */
#include "stats/searches/frmRicercaNumeriPravello.h"

#include "common/ArchivioLotto.h"
#include "common/Context.h"
#include "common/RapportoTesto.h"
#include "common/StampaProtetta.h"
#include "common/modSettaggi.h"
#include "stats/searches/FormazioniLunghette.h"
#include "stats/searches/StampaRuoteDistinte.h"
#include "stats/shared/ControlliComuni.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <algorithm>

namespace stats {

namespace {

// The sorte entries, each exactly eight characters, with their minimum sorte.
struct VoceSorteLunghetta {
    const char* testo;
    int sorte;
    // Tells Ambetti from Ambi, since both entries carry a minimum sorte of 2.
    bool ambetti;
};
// Entries stand in rising order of sorte, so fewer numbers cut entries from the end and a list
// index keeps its meaning. The text is also the key by which Calcola finds the entry again,
// padding blanks included.
constexpr VoceSorteLunghetta VociSorteLunghetta[] = {{"Estratti", 1, false}, {"Ambi    ", 2, false},
                                                     {"Ambetti ", 2, true},  {"Terni   ", 3, false},
                                                     {"Quaterne", 4, false}, {"Cinquine", 5, false}};

// Colour values run blue, green, red from the high byte down, so 0xFF0000 is blue and 0x000080 a
// dark red.
constexpr ui::Color BluAmbo = 0xFF0000, RossoScuroAmbo = 0x000080, VerdeAmbo = 0x008000;

const AspettoRicercaLotto AspettoPravello{"Quintara - Analisi periodica lunghette",
                                          13320,
                                          GrigliaAlta,
                                          12960,
                                          true,
                                          {120, 270, 12720, 2600},
                                          {8280, 1200, 4300, 1400},
                                          11400};

} // namespace

frmRicercaNumeriPravello::frmRicercaNumeriPravello() : FinestraRicercaLotto(FormName, AspettoPravello) {
    PreparaGriglia(lblTabella, [this](int k) { lblTabella_Click(k); });
    static const char* ordinali[] = {"1°", "2°", "3°", "4°", "5°", "2°", "3°", "4°", "5°", "1°"};
    for (int i = 1; i <= 10; ++i) {
        ui::TextBox& t = txtEstratto[i];
        t.MaxLength = 2;
        t.Alignment = 2;
        t.SetToolTipText(std::string(ordinali[i - 1]) + " numero da evidenziare");
        // The capture refers to the text box itself, not to the loop's local name, so the handler
        // stays valid after the loop as long as the control exists.
        t.GotFocus = [&t] {
            t.SelStart = 0;
            t.SelLength = 2;
        };
        // The filter's result is written back through the reference, which replaces the key being
        // typed.
        t.KeyPress = [](int& tasto) { tasto = common::FiltraTastoNumerico(tasto); };
        t.Validate = [this, i](int& cancel) { txtEstratto_Validate(i, cancel); };
    }
    // No month is ticked at first, and Calcola refuses to run until at least one is.
    for (int m = 1; m <= 12; ++m) chkMese[m].SetValue(ui::vbUnchecked);
    cboTipoNumeri.Style = 2;
    cboTipoNumeri.SetToolTipText("Tipo formazione da inserire");
    cboTipoNumeri.Click = [this] { cboTipoNumeri_Click(); };
    ListViewElementi.AddColumn("Elementi", 2560);
    ListViewElementi.AddColumn("Id", 420);
    ListViewElementi.ItemClick = [this](int) { ListViewElementi_Click(); };
    ListViewOrdin.AddColumn("Formazione");
    ListViewOrdin.AddColumn("Elem.");
    ListViewOrdin.AddColumn("Elemento");
    ListViewOrdin.SetVisible(false);
    txtDataInizio.SetToolTipText("Data inizio ricerca");
    txtDataFine.SetToolTipText("Data fine ricerca");
    lblSelezionati.SetToolTipText("Quantità di numeri selezionati");
    ListViewAmbi.AddColumn("Ambo", 1100);
    ListViewAmbi.AddColumn("Ritardo", 1000, ui::vbCenter);
    ListViewAmbi.AddColumn("Freq.", 900, ui::vbCenter);

    FormLoad = [this] { Form_Load(); };
    Activate = [this] { AbilitaSceltaElaborazione(0xC0FFFF); };
    cmdCancella.Click = [this] { cmdCancella_Click(); };
    cmdSelezionaTutti.Click = [this] { cmdSelezionaTutti_Click(); };
    cboSorte.Click = [this] {
        if (common::ctx().ElaborazioneInCorso() == 0) frameSceltaStampa.SetVisible(false);
    };
    cboSorte.Change = [this] { frameSceltaStampa.SetVisible(false); };
    cmdCalcola.Click = [this] { cmdCalcola_Click(); };
    // The print data is passed as a function, so DatiStampa can gather it after a run instead of
    // once at construction.
    CollegaStampe<DatiLunghetta>([this] { return DatiStampa(); }, StampaAnaliticaLunghetta, StampaSinteticaLunghetta,
                                 RapportoLunghetta);
    cmdHelp.Click = [] { common::ctx().Guida.HelpContext(4010); };
    // Columns arrive counted from 1 while the sort key counts from 0: a click on column 2 sorts by
    // key 1. Each click also flips the direction, even when it moves to another column.
    ListViewAmbi.ColumnClick = [this](int c) {
        ListViewAmbi.SetSortKey(c - 1);
        ListViewAmbi.SetSorted(true);
        ListViewAmbi.SetSortOrder(ListViewAmbi.SortOrder() == 0 ? 1 : 0);
    };
}

// NumeroPosizioni must be set before cmdCancella_Click, which reaches CaricaSorti through
// ContaNumeriInseriti and so already reads it.
void frmRicercaNumeriPravello::Form_Load() {
    PreparaFinestraRicerca(*this, lblTabella, 90, cboSceltaElaboraz, ListView1);
    common::CaricaSettaggiRicerca(false);
    NumeroPosizioni = 5;
    cmdCancella_Click();
    cmdCancella.SetToolTipText("Azzera il contenuto della tabella");
    CaricaFormazioni();
}

// Rebuilds formazioni_ with the personal rows first and the built-in ones after them, then fills
// the type combo in the same order and shows the elements of its first entry.
void frmRicercaNumeriPravello::CaricaFormazioni() {
    ListViewOrdin.Clear();
    cboTipoNumeri.Clear();
    formazioni_.clear();
    const common::EsitoFormazioni esito = common::LeggiFormazioniPersonali(formazioni_);
    if (esito == common::EsitoFormazioni::NonValido)
        ui::MsgBox("Archivio Formazioni personali non valido!", ui::vbOKOnly);
    // Any outcome but Ok drops rows that may have been read before the failure; the built-in
    // formations are still loaded. Only NonValido is reported to the user.
    if (esito != common::EsitoFormazioni::Ok) formazioni_.clear();
    for (const std::string& nome : common::NomiFormazioni(formazioni_)) {
        // A blank name is no formation to choose.
        if (!common::Pulito(nome).empty()) cboTipoNumeri.AddItem(common::Pulito(nome));
    }
    // The built-in rows join after the personal names have been listed, so NomiFormazioni sees
    // personal rows alone; the built-in types get their combo entries from their own list.
    const auto& predefinite = FormazioniLunghette();
    formazioni_.insert(formazioni_.end(), predefinite.begin(), predefinite.end());
    for (const std::string& tipo : TipiFormazioniLunghette()) cboTipoNumeri.AddItem(tipo);
    for (const common::RigaFormazione& r : formazioni_) ListViewOrdin.Add(r.Nome, {r.Elemento, r.Numeri});
    cboTipoNumeri.SetListIndex(0);
    // The direct call fills the elements list whether or not setting the index raises Click. A
    // second pass gives the same list, because the handler clears it first.
    cboTipoNumeri_Click();
}

// Keeps elementi_ in step with the visible list: row 1 on screen is elementi_[0].
// ListViewElementi_Click relies on this match, so both must be refilled together.
void frmRicercaNumeriPravello::cboTipoNumeri_Click() {
    ListViewElementi.Clear();
    elementi_ = common::ElementiFormazione(formazioni_, cboTipoNumeri.Text());
    for (const common::RigaFormazione& r : elementi_) ListViewElementi.Add(r.Numeri, {r.Elemento});
}

// Copies the chosen element into the ten boxes, replacing what they held, then refreshes the count
// and the sorte. An index below 1 or past the last element changes nothing.
void frmRicercaNumeriPravello::ListViewElementi_Click() {
    const int scelto = ListViewElementi.SelectedIndex();
    if (scelto < 1 || scelto > static_cast<int>(elementi_.size())) return;
    std::vector<int> numeri = common::NumeriDaTesto(elementi_[static_cast<std::size_t>(scelto) - 1].Numeri);
    // An element stored without numbers has nothing to put in the boxes.
    if (numeri.empty()) return;
    // Sorting comes before the cut at ten boxes, so an element of twelve numbers leaves its ten
    // lowest.
    std::sort(numeri.begin(), numeri.end());
    for (int i = 1; i <= 10; ++i) txtEstratto[i].SetText("");
    for (std::size_t i = 0; i < numeri.size() && i < 10; ++i) {
        if (numeri[i] < 1 || numeri[i] > 90) {
            ui::MsgBox("Un numero dell'elemento scelto non è corretto !", ui::vbExclamation, "Errore");
            return;
        }
        txtEstratto[static_cast<int>(i) + 1].SetText(std::to_string(numeri[i]));
    }
    ContaNumeriInseriti();
}

// An empty box is accepted, as it merely means one number fewer; it needs its own test because Val
// of an empty text is 0, which the range check would refuse. Setting cancel to 1 reports the entry
// as rejected, and its text is selected for retyping.
void frmRicercaNumeriPravello::txtEstratto_Validate(int i, int& cancel) {
    ui::TextBox& t = txtEstratto[i];
    const double v = vb::Val(t.Text());
    if (!t.Text().empty() && (v < 1 || v > 90)) {
        cancel = 1;
        ui::MsgBox("inserisci un numero tra 1 e 90 !", ui::vbExclamation);
        t.SelStart = 0;
        t.SelLength = 20;
    }
    ContaNumeriInseriti();
}

// Counts filled boxes, not valid or distinct numbers; Calcola checks those. The count must be
// stored by MostraSelezionati before CaricaSorti, which reads it back through Selezionati.
int frmRicercaNumeriPravello::ContaNumeriInseriti() {
    int n = 0;
    for (int i = 1; i <= 10; ++i)
        if (!txtEstratto[i].Text().empty()) ++n;
    MostraSelezionati(n, vb::Str(n));
    CaricaSorti();
    return n;
}

// Offers the sorte the group can reach: three numbers give Estratti, Ambi, Ambetti and Terni. An
// earlier choice past the first entry is restored by index if it still exists. With Terni at index
// 3 and the group cut to two numbers, only three entries remain, so it is not restored.
void frmRicercaNumeriPravello::CaricaSorti() {
    const int prima = std::max(cboSorte.ListIndex(), 0);
    const int n = Selezionati();
    if (AvviaSorti(cboSorte, n, NumeroPosizioni, PosizioneDeterminata)) return;
    for (const VoceSorteLunghetta& v : VociSorteLunghetta) {
        if (v.ambetti && n < 2) continue;
        if (v.sorte > n) continue;
        cboSorte.AddItem(v.testo);
    }
    if (n == 1) cboSorte.SetListIndex(0);
    if (prima != 0 && prima < cboSorte.ListCount()) cboSorte.SetListIndex(prima);
    if (cboSorte.ListIndex() < 0 && NumeroPosizioni > 1 && cboSorte.ListCount() > 1) cboSorte.SetListIndex(1);
}

// Empties the pairs' list but not ambi_, which ElencaAmbi resets when it next finds that list
// empty.
void frmRicercaNumeriPravello::AzzeraRisultati() {
    frameSceltaStampa.SetVisible(false);
    AzzeraElenco();
    ListViewAmbi.Clear();
}

void frmRicercaNumeriPravello::lblTabella_Click(int k) {
    frameSceltaStampa.SetVisible(false);
    SegnaCella(lblTabella[k], CellaLibera(lblTabella[k]));
    ContaNumeriInseriti();
}

void frmRicercaNumeriPravello::cmdCancella_Click() {
    if (common::ctx().ElaborazioneInCorso() != 0) return;
    frameSceltaStampa.SetVisible(false);
    for (int k = 0; k <= 89; ++k) SegnaCella(lblTabella[k], false);
    MostraSelezionati(0, "0");
    ListView1.Clear();
    AzzeraRisultati();
    ContaNumeriInseriti();
    cmdStampa.SetEnabled(false);
    cmdPrintToFile.SetEnabled(false);
    // The flag falls together with the two buttons, because BloccaInput hands it to
    // BloccaInputRicerca whenever the window is locked or unlocked.
    stampabile_ = false;
}

void frmRicercaNumeriPravello::cmdSelezionaTutti_Click() {
    // The flag follows this button, not the single month boxes, and the caption names what the
    // next click will do.
    MesiTuttiScelti = !MesiTuttiScelti;
    for (int m = 1; m <= 12; ++m) chkMese[m].SetValue(MesiTuttiScelti ? ui::vbChecked : ui::vbUnchecked);
    cmdSelezionaTutti.SetCaption(MesiTuttiScelti ? "Cancella tutti" : "Seleziona tutti");
}

// Its wheels follow the general search settings ("Ruote"), without Nazionale's own rule.
void frmRicercaNumeriPravello::CambiaRuota(int i) { common::CambiaModificaCancellaRuota(*this, i); }

// Locks or frees the shared inputs first, then those special to this window. The mode combo comes
// last, as its state depends on more than the lock.
void frmRicercaNumeriPravello::BloccaInput(bool bloccato) {
    BloccaInputRicerca(*this, bloccato, stampabile_);
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&cmdCalcola, &cboTipoNumeri, &ListViewElementi, &cmdSelezionaTutti})
        c->SetEnabled(!bloccato);
    for (int i = 1; i <= 10; ++i) txtEstratto[i].SetEnabled(!bloccato);
    for (int m = 1; m <= 12; ++m) chkMese[m].SetEnabled(!bloccato);
    for (int i = 0; i <= 11; ++i) chkRuota[i].SetEnabled(!bloccato);
    AbilitaSceltaElaborazione(FondoScelta());
}

// Validates the inputs step by step, returning at the first one refused, and then runs one of two
// searches. Old results are cleared before the checks, so a refused input leaves an empty window
// rather than results that no longer match it.
void frmRicercaNumeriPravello::Calcola(common::Esecuzione& e) {
    auto& c = common::ctx();
    AzzeraRisultati();
    NumeroPosizioni = 0;
    ParametriRicercaNumeri p;
    if (!LeggiPosizioni(chkPosDet, chkPosizione, p, NumeroPosizioni)) return;
    // Runs after LeggiPosizioni has updated NumeroPosizioni, so the sorte are rebuilt for the
    // positions of this run.
    ContaNumeriInseriti();
    p.Mesi = {};
    bool qualcuno = false;
    for (int m = 1; m <= 12; ++m)
        if (chkMese[m].Value() == ui::vbChecked) qualcuno = p.Mesi[static_cast<std::size_t>(m)] = true;
    if (!qualcuno) {
        ui::MsgBox("Nessun mese selezionato!", ui::vbExclamation, "Errore");
        return;
    }

    std::vector<int> numeri;
    for (int i = 1; i <= 10; ++i) {
        const std::string& testo = txtEstratto[i].Text();
        if (testo.empty()) continue;
        const double v = vb::Val(testo);
        if (v < 1 || v > 90) {
            ui::MsgBox("Numero errato !", ui::vbExclamation, "Errore");
            ui::Fuoco(txtEstratto[i]);
            return;
        }
        // The range was checked before rounding, so the result stays within 1 to 90 and is a valid
        // index for the grid.
        numeri.push_back(static_cast<int>(vb::Round(v)));
    }
    if (numeri.empty()) {
        ui::MsgBox("E' necessario selezionare almeno un numero !", ui::vbExclamation, "Errore");
        return;
    }
    // Sorting closes gaps and makes equal numbers neighbours: 40, blank, 7 is written back as 7,
    // 40. One pass over adjacent pairs then finds duplicates, and index i in the vector is box i +
    // 1, so 7, 7, 40 puts the focus on box 2.
    std::sort(numeri.begin(), numeri.end());
    for (int i = 1; i <= 10; ++i)
        txtEstratto[i].SetText(static_cast<std::size_t>(i) <= numeri.size()
                                   ? std::to_string(numeri[static_cast<std::size_t>(i - 1)])
                                   : "");
    for (std::size_t i = 1; i < numeri.size(); ++i)
        if (numeri[i] == numeri[i - 1]) {
            ui::MsgBox("Non sono permessi numeri uguali !", ui::vbExclamation, "Errore");
            ui::Fuoco(txtEstratto[static_cast<int>(i) + 1]);
            return;
        }
    AmbiLunghetta = AmbiDelGruppo(numeri);
    // The grid is redrawn from the boxes because p.Numeri is read from it below. Marks made by
    // clicking cells are replaced here. Number n sits in cell n - 1.
    for (int k = 0; k <= 89; ++k) SegnaCella(lblTabella[k], false);
    for (int n : numeri) SegnaCella(lblTabella[n - 1], true);

    common::Periodo periodo;
    if (!LeggiPeriodoRicerca(DTPickerDa, DTPickerA, txtDataInizio, txtDataFine, periodo)) return;
    p.Periodo = periodo;
    // Stays null when the combo's text matches no entry, as when nothing is chosen. Otherwise it
    // points into the constant table, so it outlives the loop.
    const VoceSorteLunghetta* voce = nullptr;
    for (const VoceSorteLunghetta& v : VociSorteLunghetta)
        if (cboSorte.Text() == v.testo) voce = &v;
    if (!voce) {
        ui::MsgBox("E' necessario selezionare la sorte minima da rilevare !", ui::vbExclamation);
        return;
    }
    p.Sorte = voce->sorte;
    p.Ambetti = voce->ambetti;
    AzzeraRisultati();
    // The mode counts only while "Tutte" enables its combo; the run's lock disables it.
    const bool distinte = cboSceltaElaboraz.Text() == "Ruote distinte" && chkRuota[0].Value() == ui::vbChecked;
    p.Numeri = CelleScelte(lblTabella, 90);
    TitoloAmbi(p.Ambetti);
    if (!LeggiRuote(chkRuota, p.Ruote)) return;
    p.Filtro = common::FiltroCorrente();

    if (distinte) {
        RuotaAnalisi = 1;
        RuotePerRuota rr;
        rr.Descrizione = vb::Trim(cboSorte.Text()) + " dal " + vb::FormatData(DTPickerDa.Value()) + " al " +
                         vb::FormatData(DTPickerA.Value());
        // Everything the report needs from p is copied before the call below moves p away.
        rr.NumeriCercati = TestoNumeriCercati(p.Numeri);
        rr.Numeri = p.Numeri.size();
        if (CercaRuotePerRuota(*this, ProgressBar1, std::move(p), rr, e)) stampabile_ = true;
        return;
    }
    RuotaAnalisi = 0;
    e.Aggiorna(); // the cleared results show before the search
    ParametriAmbiLunghetta pa;
    pa.Periodo = p.Periodo;
    pa.Ruote = p.Ruote;
    // Slot 0 stands for "Tutte" and is spread over wheels 1 to 10 for the pairs' calculation;
    // later slots stay as read. The change is made in the copy, so the main search still gets the
    // wheels as chosen.
    if (pa.Ruote[0])
        for (std::size_t w = 1; w <= 10; ++w) pa.Ruote[w] = true;
    pa.Mesi = p.Mesi;
    pa.Filtro = p.Filtro;
    if (pa.Periodo.Fine < pa.Periodo.Inizio)
        ui::MsgBox("La data fine ricerca non può essere inferiore alla data inizio ", ui::vbExclamation);
    // No numbers are passed: the tables in Ambi are indexed by pair, and ElencaAmbi later picks
    // out those of AmbiLunghetta.
    CalcolaRitardiAmbi(c.Estrazioni.Tutti(), pa, *Ambi);

    // A stopped search leaves the cleared results, the pairs' list included.
    const std::optional<RisultatoRicercaNumeri> r = CercaInsieme(ProgressBar1, p, e);
    if (!r) return;
    ElencaRighe(ListView1, RigheElenco, *r, [](int n) { return n; });
    Pannello.Mostra(*r, p, NumeroPosizioni, p.Numeri.size());
    // The months are noted as they were for this run, so ticking other boxes afterwards does not
    // alter what is printed with its results.
    mesiCorsa_.clear();
    for (int m = 1; m <= 12; ++m)
        if (p.Mesi[static_cast<std::size_t>(m)]) mesiCorsa_ += chkMese[m].Caption() + " ";
    // A list of just one row does not make the run printable.
    if (ListView1.Count() > 1) stampabile_ = true;
    ElencaAmbi();
}

void frmRicercaNumeriPravello::ElencaAmbi() {
    if (ListViewAmbi.Count() == 0) ambi_.Svuota();
    for (const auto& [a, b] : AmbiLunghetta) {
        const auto ia = static_cast<std::size_t>(a), ib = static_cast<std::size_t>(b);
        // Padding makes text order agree with number order when a column is sorted as text: 5 and
        // 12 give "05 - 12", and a delay of 7 padded to five places comes before 12.
        const std::array<std::string, 3> riga{vb::Format(a, "00") + " - " + vb::Format(b, "00"),
                                              vb::ADestra(Ambi->Ritardo[ia][ib], 5),
                                              vb::ADestra(Ambi->Frequenza[ia][ib], 5)};
        ui::ListItem& v = ambi_.Aggiungi(ListViewAmbi, riga, riga[0], {riga[1], riga[2]});
        v.SetCellStyle(0, BluAmbo);
        v.SetCellStyle(1, RossoScuroAmbo);
        v.SetCellStyle(2, VerdeAmbo);
    }
}

DatiLunghetta frmRicercaNumeriPravello::DatiStampa() {
    DatiLunghetta d;
    // The cast assigns only the base part, filled from the data on screen; the months and pairs
    // special to this window are added after it.
    static_cast<DatiRicercaNumeri&>(d) = DatiSchermo();
    d.Mesi = mesiCorsa_;
    d.Ambi = ambi_.InOrdine(ListViewAmbi);
    return d;
}

} // namespace stats

/*
 * Takes a delay analysis from the window's controls to the result list. A click on the calculate
 * button fills parametri_, PerOpzione turns it into an Analisi made of callbacks and texts, and
 * Esegui runs Elabora, which calls those callbacks in order and writes each section as soon as it
 * is known. The formation analysis also needs the groups or elements that the click on
 * cboTipoNumeri put in GruppiMostrati or ElementiMostrati. parametri_ and titolo_ belong to the
 * run in progress and are read again while the headings are written, so a second run must not
 * start meanwhile.
 */
#include "forecast/ambatadelays/frmAmbataRitardi.h"

#include "common/CMouse.h"
#include "common/Context.h"
#include "common/GruppiNumeri.h"
#include "common/VerificaStop.h"
#include "common/Esecuzione.h"
#include "common/modSettaggi.h"
#include "forecast/ambata/FinestraAmbata.h"
#include "forecast/ambatadelays/LetturaRitardi.h"
#include "ui/App.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <algorithm>

namespace forecast {

namespace {

// Colours keep red in the lowest byte, so 128 is a half-strength red.
constexpr ui::Color RossoScuro = 128;

} // namespace

// The index is the analysis number that cmdCalcola_Click passes to PerOpzione, so the texts must
// keep this order. i is not checked and must lie in 0 to 14. The runs of blanks in entries 7 and 8
// leave room for the input boxes laid over them; a change in their length moves the words under
// the boxes.
const char* frmAmbataRitardi::Didascalia(int i) {
    static const char* const testi[] = {"Ritardo cronologico assoluto di 1 numero",
                                        "Ritardo cronologico assoluto di 1 numero in 2 ruote",
                                        "Ritardo cronologico assoluto di 1 numero in 3 ruote",
                                        "Ritardo cronologico assoluto di 2 numeri (stessa ruota)",
                                        "Ritardo cronologico assoluto di 2 numeri (ruote diverse)",
                                        "Ritardo cronologico assoluto di 3 numeri (stessa ruota)",
                                        "Ritardo cronologico assoluto di 3 numeri (ruote diverse)",
                                        "Somma di               ritardi consecutivi",
                                        "Ritardo di                n. in",
                                        "Ritardo globale di 1 numero in 2 ruote",
                                        "Ritardo globale di 1 numero in 3 ruote",
                                        "Isocroni: ritardo di 1 numero in 2 ruote",
                                        "Isocroni: ritardo di 1 numero in 3 ruote",
                                        "Ritardo di posizione",
                                        "Ritardo di posizione derivata (su tutte le ruote)"};
    return testi[i];
}

frmAmbataRitardi::frmAmbataRitardi()
    : ui::Form(FormName), Elenco(*this, {5340, 600, 9660, 5700}, "", "Ritardi Ambate.txt") {
    SetCaption("Ambata - Tipologie di Ritardo");
    SetClientSize(15120, 7440);
    txtDataInizio.SetVisible(false);
    txtDataFine.SetVisible(false);
    fraGruppi.SetVisible(false);
    ListViewElementi.SetVisible(false);
    ListViewElementi.AddColumn("Id");
    ListViewElementi.AddColumn("Componenti");
    // Style 2 is the drop-down list that takes no typing, so Text() is the text of a listed entry
    // and can serve to look a formation up.
    cboTipoNumeri.Style = 2;
    for (const char* t : common::TipiFormazioneClassica) cboTipoNumeri.AddItem(t);
    for (int p = 1; p <= 5; ++p) chkPosizione[p].SetEnabled(false);
    optElaborazione[0].SetValue(true);

    // Three characters is more than either box holds, so gaining the focus selects the whole text
    // and the next digit replaces it.
    auto selezionaTre = [](ui::TextBox& t) {
        t.GotFocus = [&t] {
            t.SelStart = 0;
            t.SelLength = 3;
        };
    };
    selezionaTre(txtLivello);
    selezionaTre(txtNumeriInFormazione);
    txtLivello.MaxLength = 1;
    txtNumeriInFormazione.MaxLength = 1;
    txtLivello.KeyPress = [](int& k) { k = common::FiltraTastoNumerico(k); };
    // Codes up to 31 are control keys and pass, so backspace still works. Of the rest only 1, 2
    // and 3 pass: '2' is kept, while '4' becomes 0, which cancels the key.
    txtNumeriInFormazione.KeyPress = [](int& k) {
        if (k > 31 && (k < '1' || k > '3')) k = 0;
    };

    FormLoad = [this] { Form_Load(); };
    FormUnload = [this](int&) { common::SalvaPosizioneForm(*this); };
    CollegaRuotePosizioni(*this, chkRuota, chkPosDet);
    // i is captured by value: each handler keeps its own option number after the loop has ended.
    for (int i = 0; i <= 14; ++i) optElaborazione[i].Click = [this, i] { optElaborazione_Click(i); };
    cboTipoNumeri.Click = [this] { cboTipoNumeri_Click(); };
    cmdCalcola.Click = [this] { cmdCalcola_Click(); };
    cmdHelp.Click = [] { common::ctx().Guida.HelpContext(2020); };
}

void frmAmbataRitardi::Form_Load() {
    // A damaged formations file is told and the window does not open; one that can't be read
    // leaves the built-in kinds, after saying so: the other analyses stay at hand.
    if (!CaricaFormazioniPersonali(Formazioni, cboTipoNumeri)) {
        Unload();
        return;
    }
    CaricaSceltePredefinite(*this, Elenco, cboTipoNumeri);
    // Called by hand because option 0 was set in the constructor before its Click handler existed,
    // so its caption has not been coloured yet.
    optElaborazione_Click(0);
}

// All fifteen captions are coloured again, which returns the former choice to black without having
// to remember it.
void frmAmbataRitardi::optElaborazione_Click(int Index) {
    for (int i = 0; i <= 14; ++i) Label1[i].SetForeColor(i == Index ? RossoScuro : ui::vbBlack);
    ui::Fuoco(cmdCalcola);
}

// The classic kinds were added first, so their list index is also their type number; later entries
// are personal formations, found by name. Each branch fills a different holder, and
// LeggiFormazioni repeats the same test to read the right one.
void frmAmbataRitardi::cboTipoNumeri_Click() {
    const int tipo = cboTipoNumeri.ListIndex();
    if (tipo < common::NumeroTipiClassici) GruppiMostrati = MostraGruppiClassici(tipo, lblDescrizioneFormazione);
    else MostraElementi(Formazioni, cboTipoNumeri.Text(), ListViewElementi, ElementiMostrati);
}

void frmAmbataRitardi::cmdCalcola_Click() {
    // A click during a run is dropped here, before parametri_ and titolo_, which the run still
    // reads, are overwritten.
    if (common::Esecuzione::InCorso()) return;
    auto& c = common::ctx();
    common::CMouse mouse;
    mouse.SetPointer(11);
    c.FormCorrente = this;
    ritardiambata::Parametri& p = parametri_;
    // Emptied first because LeggiFormazioni appends to p.Gruppi: groups of an earlier run would
    // otherwise be counted again.
    p = {};
    if (common::ContaRuoteSelezionate(*this) == 0) return;
    p.Ruote = common::RuoteSelezionate(*this);
    common::Periodo periodo;
    if (!common::LeggiPeriodo(&DTPickerDa, DTPickerA, periodo,
                              {.SpostaPicker = true, .Fuoco = true, .Ordine = true, .TestoDa = &txtDataInizio,
                               .TestoA = &txtDataFine}))
        return;
    p.Periodo = periodo;
    // The dates are read after LeggiPeriodo has accepted the pickers, so that the headings name
    // the period being calculated.
    p.DataFine = vb::FormatData(DTPickerA.Value());
    titolo_ = "Quintara - Analisi ambate dal " + vb::FormatData(DTPickerDa.Value()) + " al " + p.DataFine;
    if (common::ContaPosizioniDeterminate(*this) == 0) return;
    p.Posizioni = common::SelezionaPosizioniDeterminate(*this);
    p.Filtro = common::FiltroCorrente();
    p.PrimaEstrazioneRuota = c.PrimaEstrazioneRuota;
    p.QuantiRisultati = std::max(0, Elenco.RisultatiPerElaborazione);
    int scelta = 0;
    // Read downwards so that the lowest option set wins; with none set, analysis 0 is taken.
    for (int i = 14; i >= 0; --i)
        if (optElaborazione[i].Value()) scelta = i;
    ProgressBar1.SetValue(0);
    if (scelta == 7) p.Livello = vb::ValArrotondato(txtLivello.Text(), 1e9);
    if (scelta == 8 && !LeggiFormazioni(p)) return;
    const auto analisi = ritardiambata::PerOpzione(c.Estrazioni.Tutti(), p, scelta);
    // Building an Analisi runs none of its callbacks, so a refusal costs nothing.
    // SommaRitardiConsecutivi fills them even when it refuses a level below 2; this test is what
    // keeps them from running.
    if (!analisi.Rifiuto.empty()) {
        ui::MsgBox(analisi.Rifiuto, ui::vbExclamation, analisi.TitoloRifiuto);
        if (scelta == 7) ui::Fuoco(txtLivello);
        return;
    }
    Esegui(analisi);
}

// When the positions are fewer than k the answer is true with no groups read, and the case is left
// to PerOpzione.
bool frmAmbataRitardi::LeggiFormazioni(ritardiambata::Parametri& p) {
    std::int32_t k = vb::ValArrotondato(txtNumeriInFormazione.Text(), 1e9);
    if (k < 1) {
        // The box is corrected too, so that TestoNumeri, read from it below, agrees with k.
        txtNumeriInFormazione.SetText("1");
        k = 1;
    }
    p.NumeriInFormazione = k;
    p.TestoNumeri = txtNumeriInFormazione.Text();
    p.TipoFormazione = cboTipoNumeri.Text();
    // Too few positions is told before the formations are looked at.
    if (ritardiambata::lettura::QuantePosizioni(p) < k) return true;
    if (cboTipoNumeri.ListIndex() < common::NumeroTipiClassici) {
        // Empty labels are skipped but g is kept as the group's number: if label 0 is empty, the
        // first group is number 1.
        for (int g = 0; g <= 10; ++g)
            if (const std::string& testo = GruppiMostrati[static_cast<std::size_t>(g)]; !testo.empty())
                p.Gruppi.push_back({g, testo, common::LeggiGruppo(testo)});
        return true;
    }
    bool avvisato = false;
    const auto elementi = ElementiMostrati.InOrdine(ListViewElementi);
    for (int r = 1; r <= static_cast<int>(elementi.size()); ++r) {
        const std::string& testo = elementi[static_cast<std::size_t>(r - 1)].Numeri;
        std::vector<std::int32_t> membri;
        for (int n : common::NumeriDaTesto(testo))
            if (!testo.empty()) membri.push_back(n);
        // Sizes are compared with the first element's and the notice comes once. With sizes 3, 4
        // and 5 it shows at the second element, and all three are still kept.
        if (!p.Gruppi.empty() && membri.size() != p.Gruppi.front().Membri.size() && !avvisato) {
            ui::MsgBox("Attenzione! Le formazioni selezionate non sono omogenee!", ui::vbInformation);
            avvisato = true;
        }
        // k is at least 1, so an element without numbers is refused here as well. Groups already
        // added stay in p, but the caller gives up the run and the next one empties them.
        if (static_cast<std::int32_t>(membri.size()) < k) {
            ui::MsgBox("Ricerca impossibile! Le formazioni selezionate devono contenere almeno " + vb::ADestra(k, 2) +
                           " numeri!",
                       ui::vbExclamation);
            return false;
        }
        p.Gruppi.push_back({r, testo, membri});
    }
    return true;
}

// analisi is a local of cmdCalcola_Click and the lambda holds it by reference, so the work has to
// end before common::Esegui returns.
void frmAmbataRitardi::Esegui(const ritardiambata::Analisi& analisi) {
    common::OpzioniEsecuzione o;
    o.IngressiLiberi = true;
    o.Stop = common::FinestraStop::Stoppa;
    o.Barra = &ProgressBar1;
    // The current delays are listed as soon as they are known, even when the history stops.
    common::Esegui(*this, o, [&](common::Esecuzione& e) { Elabora(analisi, e); });
}

void frmAmbataRitardi::Elabora(const ritardiambata::Analisi& analisi, common::Esecuzione& e) {
    // The maximum is set with each step because every analysis may count in its own unit. Both
    // callbacks refer to e and must not outlive this call.
    ritardiambata::Controllo controllo{[&e] { return e.Stop(); },
                                       [this, &e](double valore, double massimo) {
                                           ProgressBar1.SetMax(massimo);
                                           e.Progresso(valore);
                                       }};
    // A preparation that answers false ends the run before a line is written.
    if (analisi.Prepara && !analisi.Prepara(controllo)) return;
    Intestazione(analisi.Titolo, true, analisi.RigaVuota);
    auto correnti = analisi.Correnti(controllo);
    if (!correnti) return;
    // No value means the section was stopped; an empty list means it finished and found nothing,
    // which gets its own line if the analysis has one.
    if (correnti->empty() && !analisi.NessunCorrente.empty()) Elenco.Aggiungi(analisi.NessunCorrente);
    Elenca(std::move(*correnti), analisi.CorrentiElencate);
    Elenco.Aggiungi(" ");
    // Headed first, the history keeps its heading even when stopped; otherwise the heading is
    // written only once the rows are known.
    if (analisi.StoricoIntestatoPrima) Intestazione(analisi.TitoloStorico, false, analisi.RigaVuota);
    auto storico = analisi.Storico(controllo);
    if (!storico) return;
    if (!analisi.StoricoIntestatoPrima) Intestazione(analisi.TitoloStorico, false, analisi.RigaVuota);
    ProgressBar1.SetValue(ProgressBar1.Max());
    Elenca(std::move(*storico), analisi.StoricoElencato);
    Elenco.AggiungiSeparatore();
}

void frmAmbataRitardi::Intestazione(const std::string& titolo, bool situazione, const std::string& vuota) {
    // The list ends with this run's lines from here: the printout heads it with this run's period.
    if (situazione) Elenco.TieniTitolo(titolo_);
    Elenco.Aggiungi(titolo);
    if (situazione) Elenco.Aggiungi("Situazione al " + parametri_.DataFine);
    const std::string& posizioni = common::ctx().TestoPosizioniDeterminate;
    if (!posizioni.empty()) Elenco.Aggiungi(posizioni);
    Elenco.Aggiungi(vuota);
}

// righe is moved on rather than copied: the sums of consecutive delays, for one, give up to 11 x
// 90 = 990 rows.
void frmAmbataRitardi::Elenca(std::vector<Candidato> righe, bool elencate) {
    if (elencate) {
        for (const Candidato& r : righe) Elenco.Aggiungi(r.Testo);
        return;
    }
    for (const std::string& r :
         MiglioriCandidati(std::move(righe), static_cast<std::size_t>(std::max(0, Elenco.RisultatiPerElaborazione))))
        Elenco.Aggiungi(r);
}

} // namespace forecast

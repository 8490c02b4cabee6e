/*
 * Runs the Morvela window: a search over the chosen wheels and period, run by CercaAbbinamenti,
 * whose result can be viewed by wheel, width and total without searching again. cmdCalcola_Click
 * fills Risultato and the wheel lists, then MostraAbbinamenti draws a view of it and records what
 * is on screen in Mostrata. corsa_ keeps the heading of the run, so that prints and reports
 * describe that run even after the controls have changed. CaricamentoForm and BloccoEventi hold
 * the handlers back while code sets several controls in a row.
 */
#include "forecast/pairingsearch/frmMorvela.h"

#include "common/ArchivioLotto.h"
#include "common/CMouse.h"
#include "common/CercaEstrazione.h"
#include "common/Context.h"
#include "common/Esecuzione.h"
#include "common/RapportoTesto.h"
#include "common/SediEstrazionali.h"
#include "common/StampaProtetta.h"
#include "common/modSettaggi.h"
#include "forecast/pairingsearch/ControlliAbbinamenti.h"
#include "forecast/pairingsearch/frmVisualizzaEstrazScelte.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Controls.h"
#include "ui/Platform.h"
#include "ui/Printer.h"
#include "vb/vb.h"

#include <algorithm>
#include <utility>

namespace forecast::pairingsearch {

namespace {

constexpr ui::Color Grigio = 0xE0E0E0, Bianco = 0xFFFFFF;

// A view of the archive held by the context: it copies nothing and owns nothing, so it is fetched
// at each use rather than stored.
std::span<const common::RecordEstrazione> Archivio() { return common::ctx().Estrazioni.Tutti(); }

// Takes a wheel from 1 to 11 and drops the blanks that pad the stored name.
std::string NomeRuota(int w) { return vb::RTrim(common::ctx().NomiRuote[static_cast<std::size_t>(w)]); }

} // namespace

// Prepares the controls and connects the events; archive and saved choices wait for Form_Load.
// cmdOpzioni starts disabled and grey because it is available just when exactly one wheel is
// selected.
frmMorvela::frmMorvela() : ui::Form(FormName) {
    SetCaption("Morvela");
    SetClientSize(14136, 10752);
    CboSceltaVisualizzazione.Style = 2;
    CboSceltaVisualizzazione.AddItem("Totale");
    CboSceltaVisualizzazione.AddItem("Singola ruota");
    cboRuota.Style = 2;
    cboRuota2.Style = 2;
    cmdOpzioni.SetEnabled(false);
    cmdOpzioni.SetBackColor(Grigio);
    frameSceltaStampa.SetVisible(false);
    PreparaMorvela(*this, [this](int l, int riga) { ListView1_ItemClick(l, riga); });

    FormLoad = [this] { Form_Load(); };
    Resize = [this] { Form_Resize(); };
    FormUnload = [this](int&) { Form_Unload(); };
    // Box 0 is "Tutte" and boxes 1 to 11 are the single wheels, so the loop starts from 0.
    for (int i = 0; i <= 11; ++i) chkRuota[i].Click = [this, i] { chkRuota_Click(i); };
    for (int i = 0; i <= 2; ++i) cmdSede[i].Click = [this, i] { cmdSede_Click(i); };
    cmdCalcola.Click = [this] { cmdCalcola_Click(); };
    cmdDataPrec.Click = [this] { Naviga(-1); };
    cmdDataSucc.Click = [this] { Naviga(1); };
    cmdUltima.Click = [this] { Naviga(0); };
    cmdOpzioni.Click = [this] { fraOpzioni.SetVisible(true); };
    cmdOk.Click = [this] { fraOpzioni.SetVisible(false); };
    cmdStampa.Click = [this] { ui::ApriRiquadro(frameSceltaStampa); };
    cmdAnnulla.Click = [this] { frameSceltaStampa.SetVisible(false); };
    cmdStampaAnalitica.Click = [this] { cmdStampaAnalitica_Click(); };
    cmdStampaSintetica.Click = [this] { cmdStampaSintetica_Click(); };
    cmdPrintToFile.Click = [this] { cmdPrintToFile_Click(); };
    // The wheel lists and chkSeconda choose a view of the result already found; they redraw and do
    // not search.
    cboRuota.Click = [this] { MostraAbbinamenti(); };
    cboRuota2.Click = [this] { MostraAbbinamenti(); };
    chkSeconda.Click = [this] { MostraAbbinamenti(); };
    cboDecQui.Click = [this] { cboDecQui_Click(); };
    CboSceltaVisualizzazione.Click = [this] { CboSceltaVisualizzazione_Click(); };
    // A reference date typed or picked is the one the arrows step from, and no search of
    // another draw stays beside it.
    data_.Collega(DTPickerA, [this] {
        txtDataFine.SetText(vb::FormatData(DTPickerA.Value()));
        PulisciRisultati();
    });
}

// CaricamentoForm stays set until the controls have their starting values. Meanwhile Form_Resize
// and MostraAbbinamenti return at once, and chkRuota_Click counts wheels without reporting an
// empty choice.
void frmMorvela::Form_Load() {
    CaricamentoForm = true;
    auto& c = common::ctx();
    c.FormCorrente = this;
    common::PosizionaForm(*this, c.PosizioneCentrata);
    // Runs inside DaCodice so that a date written during the load is not taken for one entered by
    // the user.
    data_.DaCodice([] { common::CaricaRuoteConNazionale(); });
    // Once more on the whole saved choice, which the loader ticked box by box.
    chkRuota_Click(-1);
    ApplicaAltezzaMorvela(*this);
    // All six entries start selected. EstrazioniScelte is a pointer that ListView1_ItemClick also
    // hands to the detail window, so both windows refer to the same choice.
    for (int k = 0; k <= 5; ++k) (*EstrazioniScelte)[static_cast<std::size_t>(k)] = true;
    common::ImpostaColoriForm(*this);
    // Entry 1 gives groups of 15 numbers, entry 0 groups of 10; MostraAbbinamenti and Intestazione
    // both read it that way.
    cboDecQui.SetListIndex(1);
    CboSceltaVisualizzazione.SetListIndex(1);
    CaricamentoForm = false;
    // Called by hand because resize events during loading were ignored.
    Form_Resize();
}

void frmMorvela::Form_Resize() {
    if (CaricamentoForm) return;
    DisponiListe(*this, fraContenitore, ListView1, 2950);
    // The maximum with 0 keeps the position and width from going negative when the window is made
    // very small.
    ProgressBar1.Controllo().Move(ProgressBar1.Controllo().Left(), std::max(Height() - 1000, 0), std::max(Width() - 500, 0),
                                  ProgressBar1.Controllo().Height());
}

void frmMorvela::Form_Unload() { SalvaFinestraMorvela(*this); }

// Brings the count, the options button and the description of the wheels into line with the boxes.
// An index of -1 recalculates them without treating any box as clicked.
void frmMorvela::chkRuota_Click(int i) {
    if (BloccoEventi) return;
    if (i >= 0) common::CambiaRuotaConNazionale(*this, i);
    const auto ruote = common::RuoteSelezionate(*this);
    // While the loader ticks the saved wheels one by one, an empty choice on the way is no error.
    NumeroRuote = CaricamentoForm || i < 0 ? static_cast<int>(std::count(ruote.begin() + 1, ruote.end(), true))
                                           : common::ContaRuoteSelezionate(*this);
    cmdOpzioni.SetEnabled(NumeroRuote == 1);
    cmdOpzioni.SetBackColor(NumeroRuote == 1 ? Bianco : Grigio);
    if (NumeroRuote == 1) {
        // With a single wheel the method ends here, before PulisciRisultati, so the lists stay on
        // screen.
        for (int w = 1; w <= 11; ++w)
            if (ruote[static_cast<std::size_t>(w)]) DescrizioneRuote = NomeRuota(w);
        return;
    }
    if (!Spuntata(chkRuota[0]) || NumeroRuote == 0) {
        // "Tutte" is never a seat; a seat keeps the lists on screen.
        const int sede = NumeroRuote == 0 ? -1 : common::SedeDelleRuote(ruote);
        if (sede >= 0) {
            DescrizioneRuote = "Sede di " + std::string(common::InizializzaSedi()[static_cast<std::size_t>(sede)].Nome);
            return;
        }
    }
    if (NumeroRuote == 0) {
        DescrizioneRuote.clear();
    } else if (Spuntata(chkRuota[0])) {
        DescrizioneRuote = Spuntata(chkRuota[11]) ? "Tutte + NZ" : "Tutte";
    } else {
        DescrizioneRuote.clear();
        // Lists the short names in wheel order, each followed by a blank, the last one included.
        for (int w = 1; w <= 11; ++w)
            if (ruote[static_cast<std::size_t>(w)]) DescrizioneRuote += std::string(common::SigleRuoteLotto[static_cast<std::size_t>(w)]) + " ";
    }
    PulisciRisultati();
}

// Selects the wheels of one seat as if it were a single click. Events stay blocked until the last
// box, so with three wheels the first two are ticked silently and the third runs chkRuota_Click on
// the complete seat.
void frmMorvela::cmdSede_Click(int i) {
    BloccoEventi = true;
    for (int w = 0; w <= 11; ++w) chkRuota[w].SetValue(ui::vbUnchecked);
    const auto& ruote = common::InizializzaSedi()[static_cast<std::size_t>(i)].Ruote;
    for (std::size_t k = 0; k < ruote.size(); ++k) {
        if (k + 1 == ruote.size()) BloccoEventi = false;
        chkRuota[ruote[k]].SetValue(ui::vbChecked);
    }
    // Repeated after the loop so that events are free again even if the seat had no wheels.
    BloccoEventi = false;
    DescrizioneRuote = "Sede di " + std::string(common::InizializzaSedi()[static_cast<std::size_t>(i)].Nome);
    // Needed here because chkRuota_Click returns early for a seat and leaves the old lists in
    // place.
    PulisciRisultati();
}

// Clears what is shown, on screen and in Mostrata, but leaves Risultato and corsa_ alone. Emptying
// cboRuota is what disables the old result: MostraAbbinamenti and RisultatiMostrati both treat an
// empty cboRuota as nothing to show.
void frmMorvela::PulisciRisultati() {
    cboRuota.Clear();
    SvuotaListe(ListView1, Mostrata);
    for (int i = 1; i <= 5; ++i) {
        Mostrata.Numeri[static_cast<std::size_t>(i - 1)].clear();
        lblNumero[i].SetCaption("");
    }
    AzzeraTotali(lblRisultatoDecina, Mostrata);
}

// Steps from the draw of the date in txtDataFine: -1 back, 1 forward, 0 to the last. When
// PassoEstrazione answers 0 there is nowhere to go, and the results stay.
void frmMorvela::Naviga(int verso) {
    const auto& c = common::ctx();
    if (c.NumeroEstrazioni < 1) return;
    // A date the search refuses has had its message and leaves the window as it was.
    const auto r = common::CercaEstrazione(txtDataFine.Text(), true);
    if (r.ErroreData) return;
    const std::int32_t nuova = PassoEstrazione(verso, r.EstrazioneTrovata, c.NumeroEstrazioni);
    if (nuova == 0) return;
    txtDataFine.SetText(common::DataEstrazione(nuova));
    // Written inside DaCodice so the picker's own callback stays out; the text and the clearing it
    // would handle are done here.
    data_.DaCodice([&] { DTPickerA.SetValue(common::SerialeEstrazione(nuova)); });
    PulisciRisultati();
}

// Reads the wheels, offsets and period, runs the search and shows the first wheel found. The old
// lists are emptied after the period has been accepted, so a refused date leaves the former
// results readable.
void frmMorvela::cmdCalcola_Click() {
    if (common::Esecuzione::InCorso()) return;
    common::CMouse clessidra;
    clessidra.SetPointer(ui::vbHourglass);
    NumeroRuote = common::ContaRuoteSelezionate(*this);
    if (NumeroRuote == 0) return;
    ParametriAbbinamenti p;
    p.Ruote = common::RuoteSelezionate(*this);
    // The bar counts wheels: each progress call from the search adds one step, up to NumeroRuote.
    ProgressBar1.SetMax(NumeroRuote);
    ProgressBar1.SetValue(0);
    Scostamenti caselle{};
    for (int k = 0; k <= 9; ++k) caselle[static_cast<std::size_t>(k)] = Spuntata(chkEstraMeno[k]);
    // The ten boxes are passed along with the number of wheels, and ScostamentiAnalizzati decides
    // from both which offsets are searched.
    p.Analizzate = ScostamentiAnalizzati(NumeroRuote, caselle);
    common::Periodo periodo;
    common::ModoPeriodo modo;
    modo.SpostaPicker = true;
    modo.Fuoco = true;
    modo.Ordine = true;
    modo.TestoDa = &txtDataInizio;
    modo.TestoA = &txtDataFine;
    bool letto = false;
    // Reading the period may move the pickers, and outside DaCodice the change to DTPickerA could
    // run the callback that clears the results.
    data_.DaCodice([&] { letto = common::LeggiPeriodo(&DTPickerDa, DTPickerA, periodo, modo); });
    if (!letto) return;
    p.Inizio = periodo.Inizio;
    p.Riferimento = periodo.Fine;
    SvuotaListe(ListView1, Mostrata);
    cboRuota.Clear();
    cboRuota2.Clear();
    double passi = 0;
    common::OpzioniEsecuzione o;
    o.Esc = true;
    o.Barra = &ProgressBar1;
    // The heading is taken at the start of the run and goes with corsa_, so later changes to the
    // dates or wheels do not alter what the outputs say about this result.
    auto esito = common::Esegui(*this, o, corsa_, Intestazione(), [&](common::Esecuzione& e, const auto&) {
        return CercaAbbinamenti(
            Archivio(), p, [&] { e.Progresso(++passi); }, [&e] { return e.Stop(); });
    });
    // A stopped search shows nothing: the lists stay empty, as the run left them.
    if (!esito.Mostrabile() || esito.Righe.Interrotto) return;
    Risultato = std::move(esito.Righe);
    // Both lists follow the order of ElencoRuote, which lets ListIndex serve directly as an index
    // into it. Sorting them would break ListView1_ItemClick.
    for (int w : Risultato.ElencoRuote) {
        std::string nome = common::ctx().NomiRuote[static_cast<std::size_t>(w)];
        // The character goes through unsigned char because toupper is undefined for negative
        // values, which accented letters can have.
        std::transform(nome.begin(), nome.end(), nome.begin(), [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
        cboRuota.AddItem(nome);
        cboRuota2.AddItem(nome);
    }
    // Each selection would redraw by itself, the first while cboRuota2 has no entry selected;
    // blocked, they leave one redraw at the end.
    BloccoEventi = true;
    cboRuota.SetListIndex(0);
    cboRuota2.SetListIndex(0);
    BloccoEventi = false;
    MostraAbbinamenti();
}

// Draws the current view from Risultato without a new search. It does nothing while loading, while
// events are blocked or when no wheel is listed.
void frmMorvela::MostraAbbinamenti() {
    if (CaricamentoForm || BloccoEventi || cboRuota.ListCount() == 0) return;
    VistaAbbinamenti v;
    v.PrimaRuota = cboRuota.ListIndex();
    v.SecondaRuota = cboRuota2.ListIndex();
    v.Seconda = Spuntata(chkSeconda);
    v.Totale = CboSceltaVisualizzazione.ListIndex() == 0;
    v.Ampiezza = cboDecQui.ListIndex() == 0 ? 10 : 15;
    v.Scelte = *EstrazioniScelte;
    // The namespace is spelled out because the member of the same name hides the free function
    // that builds the lists.
    const auto l = pairingsearch::MostraAbbinamenti(Archivio(), Risultato, v);
    for (int i = 1; i <= 5; ++i) {
        // Numeri counts from 0 and Cinquina from 1, so the number at position 5 goes into slot 4.
        auto& numero = Mostrata.Numeri[static_cast<std::size_t>(i - 1)];
        numero = std::to_string(l.Cinquina[static_cast<std::size_t>(i)]);
        lblNumero[i].SetCaption(numero);
    }
    RiempiListe(ListView1, lblRisultatoDecina, l, Mostrata);
}

void frmMorvela::cboDecQui_Click() {
    MostraGruppi(lblDecina, lblRisultatoDecina, cboDecQui.ListIndex() == 0);
    MostraAbbinamenti();
}

// A second wheel makes sense just in the single wheel view, so the total view unticks and disables
// chkSeconda.
void frmMorvela::CboSceltaVisualizzazione_Click() {
    MostraAbbinamenti();
    if (CboSceltaVisualizzazione.ListIndex() == 1) {
        chkSeconda.SetEnabled(true);
    } else {
        chkSeconda.SetValue(ui::vbUnchecked);
        chkSeconda.SetEnabled(false);
    }
}

// The outputs need rows on screen, a listed wheel and the heading of a run; this is the shared
// test they pass before using any of them.
bool frmMorvela::RisultatiMostrati() const {
    return ListView1[0].Count() > 0 && cboRuota.ListCount() > 0 && !corsa_.Vuoto();
}

// Dereferences corsa_, so it may be called just after RisultatiMostrati has confirmed that a run
// is there.
IntestazioneAbbinamenti frmMorvela::IntestazioneMostrata() const { return IntestazioneDellaCorsa(Intestazione(), *corsa_); }

void frmMorvela::ListView1_ItemClick(int lista, int riga) {
    // The blank rows between groups open nothing.
    const RigaAbbinamenti* r = RigaCliccata(Mostrata, ListView1, lista, riga);
    if (r == nullptr || cboRuota.ListIndex() < 0) return;
    const auto indice = static_cast<std::size_t>(cboRuota.ListIndex());
    // Checked against the result as well as the list, since the index is about to be used on
    // ElencoRuote.
    if (indice >= Risultato.ElencoRuote.size()) return;
    // OpenForm returns the general form type; the cast holds because this name is registered for
    // this class. The form is registered NewPerOpen, so another row can be opened beside it.
    auto& v = static_cast<frmVisualizzaEstrazScelte&>(ui::app().OpenForm(frmVisualizzaEstrazScelte::FormName));
    v.Apri(r->Numero, r->Abbinamenti, Risultato.ElencoRuote[indice], Risultato.Riferimento, EstrazioniScelte, *this);
}

// Describes the controls as they are now; IntestazioneMostrata combines it with the heading kept
// from the run.
IntestazioneAbbinamenti frmMorvela::Intestazione() const {
    IntestazioneAbbinamenti t;
    t.DataDa = vb::FormatData(DTPickerDa.Value());
    t.DataA = vb::FormatData(DTPickerA.Value());
    t.DescrizioneRuote = DescrizioneRuote;
    t.Totale = CboSceltaVisualizzazione.ListIndex() == 0;
    t.Ampiezza = cboDecQui.ListIndex() == 0 ? 10 : 15;
    t.Scelte = *EstrazioniScelte;
    for (int w = 1; w <= 11; ++w) t.NomiRuote[static_cast<std::size_t>(w)] = NomeRuota(w);
    return t;
}

void frmMorvela::cmdStampaAnalitica_Click() {
    if (common::RifiutaStampaVuota(!RisultatiMostrati())) return;
    const auto pagine = PagineAnalitiche(Archivio(), Risultato, IntestazioneMostrata());
    common::StampaConDialogo(
        [&](ui::Printer& pr, int copie) {
            pr.Font.Name = "Courier New";
            pr.Font.Size = 10;
            bool prima = true;
            for (int copia = 1; copia <= copie; ++copia)
                for (const auto& pagina : pagine) {
                    // A new page comes before every page but the very first, across copies too:
                    // two copies of three pages make five page breaks in one job.
                    if (!prima) pr.NewPage();
                    prima = false;
                    StampaRighe(pr, pagina);
                }
        });
    frameSceltaStampa.SetVisible(false);
}

void frmMorvela::cmdStampaSintetica_Click() {
    if (common::RifiutaStampaVuota(!RisultatiMostrati())) return;
    // Works on a copy so that the wheel's name is added for the printout without altering
    // Mostrata.
    VistaMostrata v = Mostrata;
    v.Ruota = cboRuota.Text();
    const auto pagina = StampaSintetica(IntestazioneMostrata(), v);
    common::StampaConDialogo([&](ui::Printer& pr, int copie) { StampaPaginaSintetica(pr, copie, pagina, 9); });
    frameSceltaStampa.SetVisible(false);
}

void frmMorvela::cmdPrintToFile_Click() {
    const std::string file =
        common::ChiediFileRapporto(!RisultatiMostrati(), NomeRapportoAbbinamenti(corsa_.Oppure([this] {
            return Intestazione();
        }).DescrizioneRuote));
    if (file.empty()) return;
    common::ScriviRapporto(file, RapportoAbbinamenti(Archivio(), Risultato, IntestazioneMostrata()));
}

} // namespace forecast::pairingsearch

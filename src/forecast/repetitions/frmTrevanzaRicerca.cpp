// The search of the repetition window: its start and checks, the walk that yields to the
// window at every found draw (waiting there in step-by-step mode), the counting, the ranking
// list, the highlighting and the two outputs.
#include "common/ArchivioLotto.h"
#include "common/CercaEstrazione.h"
#include "common/Context.h"
#include "common/Esecuzione.h"
#include "common/RapportoTesto.h"
#include "common/StampaProtetta.h"
#include "common/modSettaggi.h"
#include "forecast/repetitions/ControlliTrevanza.h"
#include "forecast/repetitions/frmTrevanza.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Palette.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <algorithm>

namespace forecast {

namespace tz = trevanza;
using trevanzaui::DataDelRecord;

namespace {

// Draws visited between two yields when nothing is found.
constexpr int VisiteTraPause = 512;
// These two override the default text colour for this search: the panel of chosen numbers reads in
// the first, the grid of found draws in the second. Resets below must pick the one that belongs to
// the area being repainted.
constexpr ui::Color TestoPannelloRicerca = ui::VerdeScuro;
constexpr ui::Color TestoGrigliaRicerca = ui::BluScuro;

void Avviso(const char* testo) { ui::MsgBox(testo, ui::vbExclamation); }

// The total beside five counts as written: their sum, empty when it is 0.
std::string Totale(const std::array<std::string, 5>& conteggi) {
    // The sum is 64-bit so five counts near the 32-bit limit can't overflow it. Counts of "12" and
    // "3" beside three of "0" give "15"; five zeros give an empty text, so the total label goes
    // blank rather than showing 0.
    long long somma = 0;
    for (const std::string& c : conteggi) somma += vb::ValTroncato(c, vb::LimiteLng);
    return somma == 0 ? std::string() : std::to_string(somma);
}

} // namespace

// posizione runs from 1 to 5 and indexes the label directly, while the stored array starts at 0.
// The text is kept in conteggi_ as well as on screen because the totals and both outputs read it
// from there, so captions must be changed through this method.
void frmTrevanza::MostraRicorrenza(int posizione, const std::string& testo) {
    conteggi_.Ricorrenze[static_cast<std::size_t>(posizione - 1)] = testo;
    lblRicorrenze[posizione].SetCaption(testo);
}

void frmTrevanza::MostraRicorrenzaAmbi(int tipo, const std::string& testo) {
    conteggi_.RicorrenzeAmbi[static_cast<std::size_t>(tipo - 1)] = testo;
    lblRicorrenzeAmbi[tipo].SetCaption(testo);
}

void frmTrevanza::MostraTotaleRicorrenze() {
    conteggi_.TotaleRicorrenze = Totale(conteggi_.Ricorrenze);
    lblTotRicorrenze.SetCaption(conteggi_.TotaleRicorrenze);
}

// Has to run after the five single counts are written, since it sums the stored texts and not the
// search's tables.
void frmTrevanza::MostraTotaleRicorrenzeAmbi() {
    conteggi_.TotaleRicorrenzeAmbi = Totale(conteggi_.RicorrenzeAmbi);
    lblTotRicorrenzeAmbi.SetCaption(conteggi_.TotaleRicorrenzeAmbi);
}

// The number in conteggi_ is the counter itself, which cmdCarica_Click raises by one; the label
// only mirrors it.
void frmTrevanza::MostraCarichi(int carichi) {
    conteggi_.Carichi = carichi;
    lblCarichi.SetCaption(std::to_string(carichi));
}

// Taken as the first step of a search, before its checks, so each way out of the search has to
// pass through SbloccaControlli. The row ticks chkQuale and the letters in txtCaricaIn are left
// open: Conta reads them afresh at each count, so a change between two steps takes effect at the
// next one.
void frmTrevanza::BloccaControlli() {
    // STOP works in every mode; the step button only in step-by-step mode.
    cmdStop.SetEnabled(true);
    if (Spuntata(chkPasso)) cmdProssima.SetEnabled(true);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&chkIsotopi, &chkNonIsotopi, &cmdCalcola, &cmdPrecedente,
                                                              &cmdSuccessiva, &cmdStampa, &cmdPrintToFile,
                                                              &cboTipoRicerca, &cboDecinaRicerca})
        c->SetEnabled(false);
    // Text boxes are locked rather than disabled, so they keep accepting focus while refusing
    // edits.
    txtRipetizioni.Locked = true;
    for (int i = 1; i <= 9; ++i) chkDecina[i].SetEnabled(false);
    for (int i = 1; i <= 11; ++i) chkRuota[i].SetEnabled(false);
    for (int i = 1; i <= 5; ++i) {
        chkVisualizza[i].SetEnabled(false);
        chkNumero[i].SetEnabled(false);
    }
    for (int i = 0; i <= 3; ++i) optsingolo[i].SetEnabled(false);
    for (int r = 0; r < 25; ++r) txtN[r].Locked = true;
}

// The counterpart of BloccaControlli, shared by a refused start, a finished walk and a stop. A
// control added to one list needs its entry in the other, or it stays disabled after the first
// search.
void frmTrevanza::SbloccaControlli() {
    cmdProssima.SetEnabled(false);
    cmdStop.SetEnabled(false);
    // These two aren't simply switched back on: with the fourth mode chosen they stay disabled, as
    // that mode had them before the search.
    chkIsotopi.SetEnabled(!optsingolo[3].Value());
    chkNonIsotopi.SetEnabled(!optsingolo[3].Value());
    for (ui::Control* c : std::initializer_list<ui::Control*>{&cmdCalcola, &cmdPrecedente, &cmdSuccessiva, &cmdStampa,
                                                              &cmdPrintToFile, &cboTipoRicerca, &cboDecinaRicerca})
        c->SetEnabled(true);
    txtRipetizioni.Locked = false;
    for (int i = 1; i <= 9; ++i) chkDecina[i].SetEnabled(true);
    for (int i = 1; i <= 11; ++i) chkRuota[i].SetEnabled(true);
    for (int i = 1; i <= 5; ++i) {
        chkVisualizza[i].SetEnabled(true);
        chkNumero[i].SetEnabled(true);
    }
    for (int i = 0; i <= 3; ++i) optsingolo[i].SetEnabled(true);
    for (int r = 0; r < 25; ++r) {
        txtN[r].Locked = false;
        chkQuale[r].SetEnabled(true);
    }
}

// Turns the typed distances into signed offsets from the found draw. Row 0 is that draw and keeps
// offset 0; the other 24 rows each need a value above zero, whether ticked or not, and the first
// that lacks one ends the reading with a message and false.
bool frmTrevanza::LeggiSpostamenti(std::array<int, tz::RigheGriglia>& s) {
    s = {};
    for (int r = 1; r < 25; ++r) {
        const int v = vb::ValArrotondato(txtN[r].Text(), 2e9);
        if (v <= 0) {
            Avviso("Valore non valido in una casella selezionata !");
            return false;
        }
        // Rows 1 to 12 look back and rows 13 to 24 look ahead: a 3 typed in row 2 becomes -3, the
        // same 3 in row 14 stays 3.
        s[static_cast<std::size_t>(r)] = r <= 12 ? -v : v;
    }
    return true;
}

// Runs in a fixed order: lock the window, check the inputs, clear the old results, gather the
// parameters, let the search object validate them, then raise the flags and hand over to Prosegui.
// Any exit before that last call must go through rifiuta, otherwise the window stays locked.
void frmTrevanza::cmdCalcola_Click() {
    if (RicercaInCorso() || common::Esecuzione::InCorso()) return;
    BloccaControlli();
    // A null text unlocks without showing a message; it is used after the period and date lookups
    // fail.
    const auto rifiuta = [this](const char* testo) {
        if (testo) Avviso(testo);
        SbloccaControlli();
    };
    if (txtElementiInLista.Text().empty() || vb::ValArrotondato(txtElementiInLista.Text(), 2e9) <= 0) {
        rifiuta("E' necessario scegliere il numero minimo di elementi da inserire in elenco!");
        ui::Fuoco(txtElementiInLista);
        return;
    }
    for (int i = 0; i < 125; ++i) {
        Colori(Trovato(i), TestoGrigliaRicerca, ui::Bianco);
        Trovato(i).Bold = false;
    }
    // With the decine ranking on, the panel's colours carry the class highlighting, so the plain
    // reset is skipped here and the panel is painted again further down.
    if (!ClassificaDecine())
        for (int i = 1; i <= 125; ++i) {
            Colori(Numero(i), TestoPannelloRicerca, ui::Bianco);
            Numero(i).Bold = false;
        }
    tz::ParametriTrevanza p;
    if (!LeggiSpostamenti(p.Spostamenti)) {
        rifiuta("E' necessario scegliere le estrazioni in cui cercare (A,B,C,D...)");
        return;
    }
    bool ruota = false;
    for (int i = 1; i <= 11; ++i) ruota = ruota || Spuntata(chkRuota[i]);
    if (!ruota) {
        rifiuta("E' necessario scegliere la ruota da analizzare!");
        return;
    }
    // The found numbers are emptied only once the distances and the wheel are accepted. A refusal
    // up to this point leaves the previous numbers on screen, though already without their
    // colours.
    for (int i = 0; i < 125; ++i) SetTrovato(i, "");
    lblTrovati3.Refresh();
    for (int r = 0; r < 25; ++r) {
        lblNumeroEst[r].SetCaption("");
        lblDataEst[r].SetCaption("");
    }
    // Key 1 is the total, which MostraClassifica puts right after the label in each row. The order
    // is set before any row is added, so the rows fall into place as they arrive.
    ListView1.Clear();
    ListView1.SetSortKey(1);
    ListView1.SetSortOrder(1);
    ListView1.SetSorted(true);

    common::Periodo periodo;
    if (!common::LeggiPeriodo(&DTPickerDa, DTPickerA, periodo,
                              {.SpostaPicker = true, .Fuoco = true, .Ordine = true, .TestoDa = &txtDataInizio,
                               .TestoA = &txtDataFine})) {
        rifiuta(nullptr);
        return;
    }
    // The search range is the window's own: the program-wide range stays as the other windows left it.
    const auto scelta = common::CercaEstrazione(txtDataConsiderata.Text(), true);
    if (scelta.ErroreData) {
        rifiuta(nullptr);
        return;
    }
    // The walk ends at whichever comes first, the considered draw or the end of the period. With a
    // period of draws 100 to 500, a considered draw 450 gives 100 to 450, while 600 leaves 100 to
    // 500.
    p.Periodo = scelta.EstrazioneTrovata < periodo.Fine
                    ? common::PeriodoEstrazioni(periodo.Inizio, scelta.EstrazioneTrovata)
                    : periodo;

    AzzeraRisultati();
    if (ClassificaDecine()) {
        for (int r = 0; r <= 24; ++r)
            for (int d = 1; d <= 9; ++d) EvidenziaDecinePannello(d, r);
        lblNumero.Refresh();
    }

    p.Ruota = RuotaScelta;
    p.Scelti = NumeriScelti();
    // A negative entry is raised to 0 here, so the search never receives a repetition count below
    // zero.
    p.Ripetizioni = std::max(0, vb::ValArrotondato(txtRipetizioni.Text(), 2e9));
    for (int i = 0; i <= 3; ++i)
        if (optsingolo[i].Value()) p.Modo = i;
    p.Isotopi = Spuntata(chkIsotopi);
    p.NonIsotopi = Spuntata(chkNonIsotopi);
    p.NumeroDeterminato = vb::ValArrotondato(txtNrDeterminato.Text(), 2e9);
    // Control arrays count from 1 and the parameter arrays from 0: chkNumero[1] fills
    // Posizioni[0]. The same shift applies to DecineValutate below, while Vedi is zero-based on
    // both sides.
    for (std::size_t i = 0; i < 5; ++i) {
        p.Posizioni[i] = Spuntata(chkNumero[static_cast<int>(i) + 1]);
        p.TipiAmbo[i] = Spuntata(chkVisualizza[static_cast<int>(i) + 1]);
    }
    p.LateraliTerni = Spuntata(chkCercaLateraliTerni);
    p.Quindicine = Quindicine();
    // An empty selection has list index -1 and so becomes 0, which keeps it apart from the real
    // choices starting at 1.
    p.DecinaCercata = cboDecinaRicerca.ListIndex() + 1;
    for (std::size_t d = 0; d < 9; ++d) p.DecineValutate[d] = Spuntata(chkDecina[static_cast<int>(d) + 1]);
    p.ClassificaDecine = ClassificaDecine();
    for (int r = 0; r < 25; ++r) p.Vedi[static_cast<std::size_t>(r)] = Spuntata(chkVedi[r]);

    const int voce = cboTipoRicerca.ListIndex();
    const bool alNumeri = !ClassificaDecine();
    // Does nothing while the decine ranking is on, because it would wipe the class colours just
    // painted on the first five numbers.
    const auto pannelloNeutro = [&](ui::Color testo) {
        if (!alNumeri) return;
        for (int k = 1; k <= 5; ++k) {
            Numero(k).ForeColor = testo;
            Numero(k).Bold = false;
        }
        lblNumero.Refresh();
    };
    // Each branch clears only the result captions of its own kind, leaving those of the other
    // kinds as they were. The default branch also takes a list with nothing selected, which then
    // searches for numbers.
    switch (voce) {
    case 1:
        p.Tipo = tz::TipoTrevanza::Ambi;
        for (int k = 1; k <= 5; ++k) {
            MostraRicorrenzaAmbi(k, "");
            lblPosizione[k].SetCaption("");
        }
        MostraTotaleRicorrenzeAmbi();
        pannelloNeutro(TestoGrigliaRicerca);
        break;
    case 2:
        p.Tipo = tz::TipoTrevanza::Terni;
        lblRipetizTerniTrovate.SetCaption("");
        // Recomputed only for a terni search. MostraTrovata tests it together with the Terni type,
        // so a value left by an earlier search has no effect on the display of the other kinds.
        EvidenziazioneAmbi = optEvidenzia[1].Value() || optEvidenzia[2].Value();
        pannelloNeutro(TestoGrigliaRicerca);
        break;
    case 3:
        p.Tipo = tz::TipoTrevanza::Decine;
        lblRipetizioni.SetCaption("");
        for (int d = 1; d <= 9; ++d) lblRicorrenzeDecine[d].SetCaption("");
        lblTotRicorrenzeDecine.SetCaption("");
        break;
    default:
        p.Tipo = tz::TipoTrevanza::Numeri;
        for (int k = 1; k <= 5; ++k) MostraRicorrenza(k, "");
        MostraTotaleRicorrenze();
        // In mode 3 the first five panel numbers keep the look they have.
        if (p.Modo != 3) pannelloNeutro(TestoPannelloRicerca);
        break;
    }
    p.EvidenziazioneAmbi = EvidenziazioneAmbi;
    // Kept apart from the parameters because the ranking, the list clicks and the outputs ask for
    // the kind of the last search, while the combo box may have moved on since.
    TipoRicercaEseguita = static_cast<int>(p.Tipo);

    // The constructor validates the parameters and Errore() reports the outcome, so it has to be
    // read before the first Avanza. A refusal returns with ricercaAperta_ not raised, and Prosegui
    // will then not walk this object.
    ricerca_ = std::make_unique<tz::RicercaTrevanza>(common::ctx().Estrazioni.Tutti(), p);
    switch (ricerca_->Errore()) {
    case tz::ErroreTrevanza::Nessuno: break;
    case tz::ErroreTrevanza::NessunNumero: rifiuta("E' necessario scegliere almeno un numero da ricercare ! "); return;
    case tz::ErroreTrevanza::NumeroDeterminato:
        rifiuta("inserisci un numero tra 1 e 90 !");
        txtNrDeterminato.SelStart = 0;
        txtNrDeterminato.SelLength = static_cast<int>(txtNrDeterminato.Text().size());
        ui::Fuoco(txtNrDeterminato);
        return;
    case tz::ErroreTrevanza::NessunTipoAmbo: rifiuta("E' necessario scegliere il tipo di ambi da cercare !"); return;
    case tz::ErroreTrevanza::NessunaEstrazione: rifiuta("E' necessario scegliere una estrazione valida !"); return;
    case tz::ErroreTrevanza::NessunaDecina: rifiuta("E' necessario selezionare la decina da ricercare !"); return;
    case tz::ErroreTrevanza::NessunaDecinaValutata:
        rifiuta("E' necessario selezionare almeno una decina da valutare !");
        return;
    }
    if (p.Tipo == tz::TipoTrevanza::Decine) {
        for (int r = 0; r <= 24; ++r)
            for (int d = 1; d <= 9; ++d) EvidenziaDecinePannello(d, r);
        lblNumero.Refresh();
    }
    // Records the settings as they stand at the start, for the printed and the saved report.
    // Impostazioni reads TipoRicercaEseguita, so that member must already hold the new kind.
    corsa_.Tieni(Impostazioni());
    // The flags go before Prosegui: it returns at once unless ricercaAperta_ is true, and a
    // StopRicerca left over from an earlier click would end the new walk straight away.
    StopRicerca = false;
    PassoRichiesto = false;
    ricercaAperta_ = true;
    inAttesa_ = false;
    Prosegui();
}

// Starts or resumes the walk from wherever ricerca_ stands. Each turn of the loop ends in one of
// three ways: the range is finished, a batch passed with nothing found, or a draw was found and is
// shown. In step-by-step mode the job ends after each find, and the next call picks up from the
// same object.
void frmTrevanza::Prosegui() {
    // A step asked for while the runner still runs the last one waits for it to end.
    if (!ricerca_ || !ricercaAperta_ || common::Esecuzione::InCorso(*this)) return;
    // A search shown step by step runs again from each step the user asks for.
    common::OpzioniEsecuzione o;
    o.IngressiLiberi = true;
    // Asks for a stop on the button's flag and also when the search was closed in the meantime, so
    // the loop can't go on for a search that no longer counts as open.
    o.Richiesta = [this] { return StopRicerca || !ricercaAperta_; };
    const auto esito = common::Esegui(*this, o, [&](common::Esecuzione& e) {
        for (;;) {
            const auto passo = ricerca_->Avanza(VisiteTraPause);
            // The count stands for the draws walked: with none walked the caption stays empty.
            if (TipoRicercaEseguita == static_cast<int>(tz::TipoTrevanza::Terni) && ricerca_->Visitata())
                lblRipetizTerniTrovate.SetCaption("Trovate " + std::to_string(ricerca_->TerniTrovati()) +
                                                  " occorrenze");
            if (passo == tz::RicercaTrevanza::Passo::Fine) {
                Chiudi();
                return;
            }
            if (passo == tz::RicercaTrevanza::Passo::Continua) {
                // With nothing found this is the only place where the loop notices a stop, so the
                // batch size sets how quickly the button answers during a long empty stretch.
                if (e.Stop()) {
                    Interrompi();
                    return;
                }
                continue;
            }
            MostraTrovata();
            // The request that led here is used up once its draw is on screen; a later one counts
            // for the next draw.
            PassoRichiesto = false;
            // Only the continuous mode polls here. Step by step the job is about to end, and a
            // stop pressed during the wait is handled by cmdStop_Click.
            if (!PassoPasso && e.Stop()) {
                Interrompi();
                return;
            }
            // The search may have been closed while the loop yielded; leaving here avoids marking
            // a closed search as waiting.
            if (!ricercaAperta_) return;
            if (PassoPasso) {
                if (Spuntata(chkCarica)) cmdCarica.SetEnabled(true);
                // inAttesa_ tells cmdStop_Click that no loop is running to see its flag. The
                // position of the walk stays inside ricerca_.
                inAttesa_ = true;
                return;
            }
        }
    });
    // A step out of memory ends the search as a stop does, the window's inputs back.
    if (esito.MemoriaEsaurita) Interrompi();
}

// Decides when a found draw enters the counts. Continuous mode counts it at once and leaves the
// ranking to Chiudi. Step by step it is counted and ranked here, unless chkCarica is ticked: then
// it is only shown, and cmdCarica_Click counts it if the user wants it.
void frmTrevanza::MostraTrovata() {
    const auto tipo = ricerca_->Parametri().Tipo;
    if (tipo == tz::TipoTrevanza::Ambi && !ClassificaDecine()) {
        // Wipes the marks of the previous find: the five chosen numbers go back to the grid's
        // colour, the other 120 to green.
        for (int i = 1; i <= 125; ++i) {
            Numero(i).ForeColor = i <= 5 ? TestoGrigliaRicerca : ui::Verde;
            Numero(i).Bold = false;
        }
        lblNumero.Refresh();
    }
    MostraGriglia();
    // Comes after MostraGriglia because both branches may repaint cells, and drawing the grid
    // later would cover their marks with the older ones.
    if (!PassoPasso)
        Conta();
    else if (tipo == tz::TipoTrevanza::Terni && EvidenziazioneAmbi)
        EvidenziaAmbiUguali();
    if (PassoPasso && !Spuntata(chkCarica)) {
        Conta();
        MostraClassifica();
    }
}

// Translates a mark into colours. Marks form ranges: the ambo types, the single repeated mark, and
// two blocks of 13 that index the same colour tables, so ClasseBase + 4 and AmbiUgualiBase + 4
// look alike. A mark outside them all gets testoNormale on white.
void frmTrevanza::ColoraCella(ui::GridCell& cella, int segno, bool grassetto, ui::Color testoNormale) {
    ui::Color testo = testoNormale, sfondo = ui::Bianco;
    if (segno >= tz::AmboIdentico && segno <= tz::AmboMisto) {
        testo = trevanzaui::ColoreTipoAmbo(segno);
    } else if (segno == tz::Ripetuto) {
        testo = ui::Rosso;
    } else if (segno >= tz::ClasseBase && segno < tz::ClasseBase + 13) {
        testo = ColoriTestoDecina[static_cast<std::size_t>(segno - tz::ClasseBase)];
        sfondo = ColoriSfondoDecina[static_cast<std::size_t>(segno - tz::ClasseBase)];
    } else if (segno >= tz::AmbiUgualiBase && segno < tz::AmbiUgualiBase + 13) {
        testo = ColoriTestoDecina[static_cast<std::size_t>(segno - tz::AmbiUgualiBase)];
        sfondo = ColoriSfondoDecina[static_cast<std::size_t>(segno - tz::AmbiUgualiBase)];
    }
    cella.ForeColor = testo;
    cella.BackColor = sfondo;
    cella.Bold = grassetto;
}

// Copies the search's current grid to the window: 25 rows of 5 cells, cell k of row r being 5 * r
// + k, so row 2, cell 3 is number 13. It changes neither the search nor its counts, which is why
// Conta can call it again just to refresh the colours.
void frmTrevanza::MostraGriglia() {
    const auto& g = ricerca_->GrigliaCorrente();
    const auto& archivio = common::ctx().Estrazioni;
    for (int r = 0; r < 25; ++r) {
        const auto& riga = g.Righe[static_cast<std::size_t>(r)];
        for (int k = 0; k < 5; ++k) {
            const auto& c = riga.Celle[static_cast<std::size_t>(k)];
            SetTrovato(5 * r + k, c.Vuota ? std::string() : std::to_string(c.Numero));
            ColoraCella(Trovato(5 * r + k), c.Segno, c.Grassetto, TestoGrigliaRicerca);
        }
        if (riga.Estrazione > 0) {
            const auto& rec = archivio.Leggi(riga.Estrazione);
            const std::string indice = std::to_string(riga.Estrazione);
            lblNumeroEst[r].SetCaption(std::to_string(rec.NumeroAnno));
            // The caption shows the number of the draw within its year, which repeats from year to
            // year; tag and tooltip carry the archive index, which identifies it.
            lblNumeroEst[r].SetTag(indice);
            lblNumeroEst[r].SetToolTipText(indice);
            lblDataEst[r].SetCaption(DataDelRecord(rec));
            lblDataEst[r].SetToolTipText(indice);
        } else {
            // A row with no draw, such as one whose offset falls outside the archive, must lose
            // its tag too, or it would still point to the draw shown before.
            lblNumeroEst[r].SetCaption("");
            lblNumeroEst[r].SetTag("");
            lblNumeroEst[r].SetToolTipText("");
            lblDataEst[r].SetCaption("");
            lblDataEst[r].SetToolTipText("");
        }
    }
    lblTrovati3.Refresh();
}

// Adds the current grid to the tables and shows the counts. It adds up over the finds, so it must
// run once for each draw meant to count. Ticks and letters are read from the window at each call,
// so they may differ from one find to the next.
void frmTrevanza::Conta() {
    std::array<bool, tz::RigheGriglia> quale{};
    std::array<int, tz::RigheGriglia> destinazione{};
    for (int r = 0; r < 25; ++r) {
        quale[static_cast<std::size_t>(r)] = Spuntata(chkQuale[r]);
        // A row counts under itself unless its box names another one. The letters follow the
        // list's columns: A to L are rows 1 to 12, M is row 0, N to Y are rows 13 to 24. So "C"
        // sends the row to 3 and "P" to 15; a lower-case letter or any other sign leaves it where
        // it is.
        int c = r;
        const std::string& lettera = txtCaricaIn[r].Text();
        if (!lettera.empty()) {
            const char l = lettera[0];
            if (l >= 'A' && l <= 'L') c = l - 'A' + 1;
            else if (l == 'M') c = 0;
            else if (l >= 'N' && l <= 'Y') c = l - 'N' + 13;
        }
        destinazione[static_cast<std::size_t>(r)] = c;
    }
    // Must come before ricerca_->Conta(), which works with the rows and targets set here.
    ricerca_->ImpostaRigheContate(quale, destinazione, Spuntata(chkValuta));
    ricerca_->Conta();
    const auto& t = ricerca_->Tabelle();
    switch (ricerca_->Parametri().Tipo) {
    case tz::TipoTrevanza::Decine: lblRipetizioni.SetCaption(std::to_string(t.UscitePerRiga[0][0])); break;
    case tz::TipoTrevanza::Numeri:
        // Only ticked positions are written; the others keep the empty text given at the start and
        // add nothing to the total.
        for (int p = 1; p <= 5; ++p)
            if (Spuntata(chkNumero[p]))
                MostraRicorrenza(p, std::to_string(t.RicorrenzePosizione[static_cast<std::size_t>(p)]));
        MostraTotaleRicorrenze();
        break;
    case tz::TipoTrevanza::Ambi:
        for (int k = 1; k <= 5; ++k)
            if (Spuntata(chkVisualizza[k]))
                MostraRicorrenzaAmbi(k, std::to_string(t.RicorrenzeAmbi[static_cast<std::size_t>(k)]));
        MostraTotaleRicorrenzeAmbi();
        break;
    default: break;
    }
    // The decine ranking colours the counted rows.
    if (ClassificaDecine()) MostraGriglia();
}

// Ends a walk that reached the end of its range: final counts, final marks, ranking, then the
// window is unlocked. A stop goes through Interrompi instead and gets no new ranking.
void frmTrevanza::Chiudi() {
    const auto& p = ricerca_->Parametri();
    if (p.Tipo == tz::TipoTrevanza::Numeri && !ClassificaDecine()) {
        for (int i = 6; i <= 125; ++i) {
            Numero(i).ForeColor = TestoPannelloRicerca;
            Numero(i).Bold = false;
        }
    }
    if (p.Tipo == tz::TipoTrevanza::Ambi) {
        const auto& t = ricerca_->Tabelle();
        // As the terni's caption: no count where no draw was walked.
        for (int k = 1; k <= 5 && ricerca_->Visitata(); ++k)
            if (Spuntata(chkVisualizza[k]))
                MostraRicorrenzaAmbi(k, std::to_string(t.RicorrenzeAmbi[static_cast<std::size_t>(k)]));
        MostraTotaleRicorrenzeAmbi();
        if (!ClassificaDecine()) {
            const auto tipo = [&](int k) { return Spuntata(chkVisualizza[k]); };
            // The last found draw's hits mark the chosen numbers they repeat.
            for (int k = 0; k < 5; ++k) {
                // Cells 0 to 4 are row 0, the found draw itself, and bold is how the grid shows a
                // hit; the others are passed over.
                if (!Trovato(k).Bold) continue;
                const int x = vb::ValArrotondato(trovati_[static_cast<std::size_t>(k)], 2e9);
                for (int pos = 1; pos <= 5; ++pos) {
                    const int scelto = Valore(pos);
                    // An empty or zero box in the panel can't match; without this test a found 1
                    // would count as the neighbour of 0.
                    if (scelto <= 0) continue;
                    // Types 1 and 3 match the number itself, types 2 and 4 its neighbours. With 45
                    // chosen, a found 45 marks it under the first pair, a found 44 or 46 under the
                    // second.
                    if ((x == scelto && (tipo(1) || tipo(3))) ||
                        ((x == scelto + 1 || x == scelto - 1) && (tipo(2) || tipo(4)))) {
                        Numero(pos).ForeColor = ui::RossoMedio;
                        Numero(pos).Bold = true;
                    }
                }
            }
        }
    }
    lblNumero.Refresh();
    MostraClassifica();
    SbloccaControlli();
    ricercaAperta_ = false;
    inAttesa_ = false;
}

// Closes the search but keeps counts and ranking as they stand on screen. StopRicerca is lowered
// here because the request has now been met.
void frmTrevanza::Interrompi() {
    SbloccaControlli();
    StopRicerca = false;
    ricercaAperta_ = false;
    inAttesa_ = false;
}

// During a walk the flag is enough, since the loop sees it at its next check. While waiting
// between two steps no loop is running, so the search has to be closed from here.
void frmTrevanza::cmdStop_Click() {
    StopRicerca = true;
    cmdCarica.SetEnabled(false);
    if (inAttesa_) Interrompi();
}

void frmTrevanza::cmdCarica_Click() {
    // A disabled start button means the window is still locked by a search; only then is there a
    // shown draw waiting to be counted. The load counter below rises in either case.
    if (!cmdCalcola.Enabled() && ricerca_ && ricercaAperta_) {
        Conta();
        MostraClassifica();
    }
    MostraCarichi(conteggi_.Carichi + 1);
}

// Rebuilds the list from the tables as they are now, so it can be called after each step as well
// as at the end. It adds nothing to the counts. With no search yet, or with the element box empty,
// the list is simply left blank.
void frmTrevanza::MostraClassifica() {
    ListView1.Clear();
    // voci_ holds the rows for print and file and has to be emptied together with the list, or the
    // outputs would carry rows of the previous ranking.
    voci_.Svuota();
    if (!ricerca_ || txtElementiInLista.Text().empty()) return;
    const int n = vb::ValArrotondato(txtElementiInLista.Text(), 2e9);
    const auto& t = ricerca_->Tabelle();
    const int tipo = TipoRicercaEseguita;
    const bool decinaRicerca = tipo == static_cast<int>(tz::TipoTrevanza::Decine);
    if (tipo == static_cast<int>(tz::TipoTrevanza::Numeri) && !ClassificaDecine()) {
        for (int p = 1; p <= 5; ++p)
            if (Spuntata(chkNumero[p]))
                MostraRicorrenza(p, std::to_string(t.RicorrenzePosizione[static_cast<std::size_t>(p)]));
        MostraTotaleRicorrenze();
        // The loop further down marks ranked numbers in red; a ranking made at an earlier step may
        // have marked others, so they are cleared first.
        for (int i = 6; i <= 125; ++i) {
            Numero(i).ForeColor = TestoPannelloRicerca;
            Numero(i).Bold = false;
        }
    }
    int scelta = 0;
    for (int i = 0; i <= 2; ++i)
        if (optRicercaEstrattiAmbiDecine[i].Value()) scelta = i;
    if (decinaRicerca) {
        // A decine search has a single ranking, so the option chosen for the other kinds is
        // ignored.
        scelta = 0;
        // There are six classes with Quindicine() on and nine otherwise. Classes count from 1,
        // while DecineValutate counts from 0.
        const int classi = Quindicine() ? 6 : 9;
        long long somma = 0;
        const auto& valutate = ricerca_->Parametri().DecineValutate;
        for (int i = 1; i <= classi; ++i) {
            // A class left out of the evaluation is neither shown nor added to the total.
            if (!valutate[static_cast<std::size_t>(i - 1)]) continue;
            lblRicorrenzeDecine[i].SetCaption(std::to_string(t.TotaleUscite[static_cast<std::size_t>(i)]));
            somma += t.TotaleUscite[static_cast<std::size_t>(i)];
        }
        lblTotRicorrenzeDecine.SetCaption(std::to_string(somma));
    }
    if (scelta == 1 && t.MassimoUscite >= 1) ListView1.ColumnHeaders()[0].Text = "Ambo";
    const auto voci = tz::Classifica(t, static_cast<tz::TipoTrevanza>(tipo == 6 ? 7 : tipo), scelta, Quindicine(), n);
    // The list's columns: A..L, then M, then N..Y; each as wide as its largest count needs.
    const auto rigaDi = [](int colonna) { return static_cast<std::size_t>(colonna < 12 ? colonna + 1 : colonna == 12 ? 0 : colonna); };
    std::array<std::size_t, 25> larghezze{};
    // Widths are worked out in a pass of their own, because the largest count of a column must be
    // known before any cell is padded. Through rigaDi, column 0 reads row 1, column 11 row 12,
    // column 12 row 0, and from column 13 on the two numbers agree.
    for (int colonna = 0; colonna < 25; ++colonna) {
        std::int32_t massimo = 0;
        for (const auto& v : voci) massimo = std::max(massimo, v.PerRiga[rigaDi(colonna)]);
        larghezze[static_cast<std::size_t>(colonna)] = vb::LarghezzaNumeri(massimo, 3);
    }
    int aggiunte = 0;
    for (const auto& v : voci) {
        // The total leads, followed by the 25 counts in column order, which is what makes it
        // column 1 once the label is put in front. Counts below 1 appear as a blank so the real
        // ones stand out.
        std::vector<std::string> celle{v.Totale};
        for (int colonna = 0; colonna < 25; ++colonna) {
            const std::int32_t x = v.PerRiga[rigaDi(colonna)];
            celle.push_back(x < 1 ? std::string(" ") : vb::ADestra(x, larghezze[static_cast<std::size_t>(colonna)]));
        }
        std::vector<std::string> riga{v.Etichetta};
        riga.insert(riga.end(), celle.begin(), celle.end());
        // The row goes to the list and the same cells to voci_, so the outputs repeat what is on
        // screen. riga is moved away here and must not be read afterwards.
        ui::ListItem& voce = voci_.Aggiungi(ListView1, std::move(riga), v.Etichetta, celle);
        voce.SetCellBold(0, true);
        voce.SetCellStyle(1, ui::Verde);
        ++aggiunte;
        // The first nine numbers of the ranking are marked around the chosen draw.
        if (v.Classe > 0 && aggiunte <= 9)
            for (int i = 6; i <= 125; ++i)
                if (Valore(i) == v.Classe) {
                    Numero(i).ForeColor = ui::Rosso;
                    Numero(i).Bold = true;
                }
    }
    lblNumero.Refresh();
}

// Marks the ambi that panel and grid have in common, and works both during a search and on a grid
// left on screen after it.
void frmTrevanza::EvidenziaAmbiUguali() {
    // Row p holds panel boxes 5 * p + 1 to 5 * p + 5: row 1 is boxes 6 to 10, row 12 is boxes 61
    // to 65. Row 0 stays at zero, and negative values are raised to 0.
    std::array<std::array<int, 5>, 13> pannello{};
    for (int p = 1; p <= 12; ++p)
        for (int k = 1; k <= 5; ++k)
            pannello[static_cast<std::size_t>(p)][static_cast<std::size_t>(k - 1)] = std::max(0, Valore(5 * p + k));
    // During a search the marks go into the grid being counted; otherwise into the one shown.
    tz::Griglia mostrata;
    tz::Griglia& g = ricerca_ && ricercaAperta_ ? ricerca_->GrigliaCorrente() : mostrata;
    if (&g == &mostrata)
        for (int r = 0; r < 25; ++r)
            for (int k = 0; k < 5; ++k) {
                // With no search open the numbers are read back from the texts on screen; an empty
                // text makes the cell Vuota rather than a number 0.
                const std::string& testo = trovati_[static_cast<std::size_t>(5 * r + k)];
                auto& c = mostrata.Righe[static_cast<std::size_t>(r)].Celle[static_cast<std::size_t>(k)];
                c.Vuota = testo.empty();
                c.Numero = vb::ValArrotondato(testo, 2e9);
            }
    // Sets the marks in g and returns those of the panel, so it has to run before both repainting
    // loops.
    const auto segni = tz::EvidenziaAmbiUguali(pannello, g, optEvidenzia[2].Value());
    // Starts at row 1: the found draw in row 0 keeps the colours it already has.
    for (int r = 1; r < 25; ++r)
        for (int k = 0; k < 5; ++k) {
            const auto& c = g.Righe[static_cast<std::size_t>(r)].Celle[static_cast<std::size_t>(k)];
            ColoraCella(Trovato(5 * r + k), c.Segno, c.Grassetto, TestoGrigliaRicerca);
        }
    // The whole panel is cleared first, since only boxes with a mark are painted below and old
    // marks would otherwise remain.
    for (int i = 6; i <= 125; ++i) {
        Colori(Numero(i), TestoPannelloRicerca, ui::Bianco);
        Numero(i).Bold = false;
    }
    for (int p = 1; p <= 12; ++p)
        for (int k = 1; k <= 5; ++k) {
            const int s = segni[static_cast<std::size_t>(p)][static_cast<std::size_t>(k - 1)];
            if (s != tz::Nessuno) ColoraCella(Numero(5 * p + k), s, true, TestoPannelloRicerca);
        }
    lblTrovati3.Refresh();
    lblNumero.Refresh();
}

void frmTrevanza::optEvidenzia_Click(int i) {
    // An event for an option that is not selected is ignored, so only the newly chosen one sets up
    // the window.
    if (!optEvidenzia[i].Value()) return;
    const bool ambi = i != 0;
    chkCercaLateraliTerni.SetEnabled(!ambi);
    // The marks are applied at once to the grid on screen, without waiting for the next found
    // draw. Option 0 paints nothing here; it only brings back the colour legend and the terni box.
    if (ambi) EvidenziaAmbiUguali();
    for (int k = 0; k <= 8; ++k) Label29[k].SetVisible(!ambi);
    for (int k = 14; k <= 22; ++k) lblColore[k].SetVisible(!ambi);
}

// Shows how often the clicked number came out in each of the five positions. It applies only to
// the ranking of single numbers and to three kinds of search; other clicks leave the captions
// alone.
void frmTrevanza::ListView1_ItemClick(int i) {
    if (!optRicercaEstrattiAmbiDecine[0].Value() || !ricerca_) return;
    if (TipoRicercaEseguita != 1 && TipoRicercaEseguita != 2 && TipoRicercaEseguita != 7) return;
    if (i < 1 || i > ListView1.Count()) return;
    const std::string etichetta = vb::Trim(ListView1.Item(i).Text());
    // An ambo's label is not a whole number: nothing changes.
    if (etichetta.empty() || etichetta.size() > 2 || !std::all_of(etichetta.begin(), etichetta.end(), ::isdigit)) return;
    // The label is one or two digits by now, so std::stoi can neither throw nor overflow. It may
    // still read 91 to 99, which the next test keeps away from the table.
    const int n = std::stoi(etichetta);
    if (n < 0 || n > 90) return;
    for (int k = 1; k <= 5; ++k)
        lblPosizione[k].SetCaption(std::to_string(ricerca_->Tabelle().UscitePosizione[static_cast<std::size_t>(n)]
                                                                                    [static_cast<std::size_t>(k)]));
}

// Reads the settings from the controls as they are at the moment of the call. Counts and ranking
// aren't included; Mostrata adds them.
tz::TrevanzaMostrata frmTrevanza::Impostazioni() const {
    tz::TrevanzaMostrata m;
    m.TipoRicercaEseguita = TipoRicercaEseguita;
    m.TipoScelto = cboTipoRicerca.ListIndex();
    m.Numeri = NumeriScelti();
    m.DataConsiderata = txtDataConsiderata.Text();
    // The clamp keeps the index within the twelve names even when RuotaScelta holds a value
    // outside 0 to 11.
    m.NomeRuota = common::ctx().NomiRuote[static_cast<std::size_t>(std::clamp(RuotaScelta, 0, 11))];
    m.DataDa = vb::FormatData(DTPickerDa.Value());
    m.DataA = vb::FormatData(DTPickerA.Value());
    m.Ripetizioni = txtRipetizioni.Text();
    for (int i = 0; i <= 3; ++i)
        if (optsingolo[i].Value()) m.Singolo = i;
    m.NumeroDeterminato = txtNrDeterminato.Text();
    m.DecinaRicerca = cboDecinaRicerca.Text();
    for (int r = 0; r < 25; ++r) {
        m.Quale[static_cast<std::size_t>(r)] = Spuntata(chkQuale[r]);
        m.Distanze[static_cast<std::size_t>(r)] = txtN[r].Text();
    }
    for (int i = 1; i <= 5; ++i) {
        const auto k = static_cast<std::size_t>(i - 1);
        m.Posizioni[k] = Spuntata(chkNumero[i]);
        m.TipiAmbo[k] = Spuntata(chkVisualizza[i]);
    }
    return m;
}

// Joins two sources for the outputs: the settings recorded through corsa_ when the search started,
// with the live controls as the alternative, and the counts and rows as they stand now. Rows are
// taken in the order of the list, so a changed sorting shows in the report too.
tz::TrevanzaMostrata frmTrevanza::Mostrata() const {
    tz::TrevanzaMostrata m = corsa_.Oppure([this] { return Impostazioni(); });
    m.Titolo = "Quintara - Ricerca precursori e spie - " + common::DataOraTitolo();
    m.Carichi = std::to_string(conteggi_.Carichi);
    m.Ricorrenze = conteggi_.Ricorrenze;
    m.RicorrenzeAmbi = conteggi_.RicorrenzeAmbi;
    m.TotaleRicorrenze = conteggi_.TotaleRicorrenze;
    m.TotaleRicorrenzeAmbi = conteggi_.TotaleRicorrenzeAmbi;
    m.Voci = voci_.InOrdine(ListView1);
    return m;
}

void frmTrevanza::cmdStampa_Click() {
    if (common::RifiutaStampaVuota(ListView1.Count() == 0)) return;
    // Gathered before the dialog opens, so the printed pages show the state at the click.
    const tz::TrevanzaMostrata m = Mostrata();
    common::StampaConDialogo([&](ui::Printer& p, int copie) { tz::StampaTrevanza(p, copie, m); });
}

void frmTrevanza::cmdPrintToFile_Click() {
    // Needed before the file is asked for, as the proposed name contains the wheel.
    const tz::TrevanzaMostrata m = Mostrata();
    const std::string file =
        common::ChiediFileRapporto(ListView1.Count() == 0, "Ricerca_precursori_spie_" + vb::Trim(m.NomeRuota) + ".txt");
    // An empty name means there is no file to write, and the command ends quietly.
    if (file.empty()) return;
    common::ScriviRapporto(file, tz::RapportoTrevanza(m));
}

} // namespace forecast

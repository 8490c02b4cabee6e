/*
 * Runs the window that searches the archive for chosen sums and lists both what came out with them
 * and the sums found. The constructor wires the controls, and most rules between options live in
 * its small handlers. cmdCalcola_Click checks the input again, gathers it into one parameter
 * object, runs CercaSommeSpia under common::Esegui and hands the result to elenchi_ with a set of
 * headings. Printing and the report file take their headings from elenchi_, so they describe the
 * search that was run even if the controls have changed since. SvuotaListe drops that result when
 * the kind changes or a new search starts.
 */
#include "forecast/spies/frmSommeSpia.h"

#include "common/CMouse.h"
#include "common/Context.h"
#include "common/Esecuzione.h"
#include "common/RapportoTesto.h"
#include "common/StampaProtetta.h"
#include "common/TestataRapporto.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "forecast/spies/ListeSpie.h"
#include "forecast/spies/SommeSpia.h"
#include "stats/shared/ControlliComuni.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Controls.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace forecast::spie {

namespace {

// The box check, the check on ticking chkTrovaF90 and the calculation all read a sum through here,
// so a text cannot count as one value in one place and another elsewhere.
std::int32_t ValoreSomma(const ui::TextBox& t) { return vb::ValArrotondato(t.Text(), vb::LimiteLng); }
void AvvisoSomme(const std::string& testo) { ui::MsgBox(testo, ui::vbExclamation, ui::app().Title); }

} // namespace

frmSommeSpia::frmSommeSpia() : ui::Form(FormName) {
    SetCaption("Quintara - Somme Spia");
    SetClientSize(12000, 7830);
    // The sum boxes are used from index 1 to 12. The handlers keep a reference to their own box,
    // so the form must stay at the same address while they are attached.
    for (int i = 1; i <= 12; ++i) {
        auto& t = txtSommaTot[i];
        t.MaxLength = 3;
        t.Alignment = 2;
        t.GotFocus = [&t] {
            t.SelStart = 0;
            t.SelLength = 3;
        };
        // An empty box is accepted, since a search needs only one sum. Otherwise the limits are
        // those of two different numbers from 1 to 90: 1 + 2 = 3 and 89 + 90 = 179. A refused
        // value sets annulla and is selected for retyping, and the list of quantities is rebuilt
        // only after an accepted one.
        t.Validate = [this, &t](int& annulla) {
            if (t.Text().empty()) return;
            const std::int32_t v = ValoreSomma(t);
            if (v < 3 || v > 179) {
                annulla = 1;
                ui::MsgBox("inserisci un numero tra 3 e 179 !", ui::vbExclamation, ui::app().Title);
                t.SelStart = 0;
                t.SelLength = 3;
            }
            AggiornaQuanti();
        };
    }
    cboQuanti.Style = 2;
    cboQuanti.SetToolTipText("Quantità minima da rilevare");
    for (int p = 1; p <= 5; ++p) chkPosizioneS[p].SetEnabled(false);
    optStessaEstrazione.SetToolTipText("Rileva i simpatici nella stessa estrazione");
    optEstrazioniSuccessive.SetToolTipText("Rileva i simpatici nelle estrazioni successive");
    // Set before the Click handlers below are attached, so choosing the default here does not run
    // them.
    optEstrazioniSuccessive.SetValue(true);
    txtNumeroEstrazioni.MaxLength = 2;
    txtNumeroEstrazioni.SetToolTipText("Quantità di estrazioni successive da analizzare");
    cboSorte.Style = 2;
    cboSorte.SetToolTipText("Sorte minima da rilevare");
    for (const char* s : {"Estratti", "Ambi", "Terni"}) cboSorte.AddItem(s);
    ListView1.AddColumn("   Numero", 1200, 0);
    ListView1.AddColumn("Sortite", 1100, 2);
    for (int p = 1; p <= 5; ++p) ListView1.AddColumn(vb::Ordinale(p) + " p.", 600, 2);
    // Both columns inside the list beside its scroll bar, as in the spy numbers' window.
    ListView2.AddColumn("Somma/e", 1250, 0);
    ListView2.AddColumn("Sortite", 700, 2);
    lblEstrazioniConsiderate.SetToolTipText("Estrazioni analizzate");
    for (ui::CommandButton* b : {&cmdStampa, &cmdPrintToFile}) b->SetEnabled(false);
    frameSceltaStampa.SetVisible(false);
    txtDataInizio.SetVisible(false);
    txtDataFine.SetVisible(false);

    FormLoad = [this] { Form_Load(); };
    FormUnload = [this](int&) { common::SalvaPosizioneForm(*this, false); };
    cmdEliminaSomme.Click = [this] {
        for (int i = 1; i <= 12; ++i) txtSommaTot[i].SetText("");
    };
    // Acts only when the box is being ticked, and stops at the first sum above 90. With 120 in a
    // box the user is warned and sent there; the tick remains, and cmdCalcola_Click applies the
    // same limit of 90 again.
    chkTrovaF90.Click = [this] {
        if (!Spuntata(chkTrovaF90)) return;
        for (int i = 1; i <= 12; ++i)
            if (ValoreSomma(txtSommaTot[i]) > 90) {
                ui::MsgBox("Se selezionato il fuori 90, il valore max delle somme ricercate è 90!", ui::vbInformation,
                           ui::app().Title);
                ui::Fuoco(txtSommaTot[i]);
                return;
            }
    };
    for (int i = 0; i <= 11; ++i)
        chkRuota[i].Click = [this, i] {
            common::ctx().FormCorrente = this;
            common::CambiaModificaCancellaRuota(*this, i);
        };
    chkPosDetSpiati.Click = [this] {
        for (int p = 1; p <= 5; ++p) chkPosizioneS[p].SetEnabled(Spuntata(chkPosDetSpiati));
    };
    cboSorte.Click = [this] { cboSorte_Click(); };
    optEstrazioniSuccessive.Click = [this] { chk2Consecutive.SetEnabled(optEstrazioniSuccessive.Value()); };
    // Seeing the sums again in the next draw goes only with the following-draws option, so
    // choosing the same draw clears and disables that box. If clearing it raises its Click, that
    // handler reacts only to a tick, so the two cannot call each other endlessly.
    optStessaEstrazione.Click = [this] {
        if (optStessaEstrazione.Value()) chk2Consecutive.SetValue(ui::vbUnchecked);
        chk2Consecutive.SetEnabled(!optStessaEstrazione.Value());
    };
    chk2Consecutive.Click = [this] {
        if (Spuntata(chk2Consecutive)) optEstrazioniSuccessive.SetValue(true);
    };
    txtNumeroEstrazioni.GotFocus = [this] {
        txtNumeroEstrazioni.SelStart = 0;
        txtNumeroEstrazioni.SelLength = 10;
    };
    txtNumeroEstrazioni.KeyPress = [](int& tasto) {
        tasto = common::FiltraTastoNumerico(tasto, false, false);
    };
    // Caps the following draws at 18: typing 45 leaves 18. Should the replacement raise Change
    // again, 18 fails the test and the handler ends there.
    txtNumeroEstrazioni.Change = [this] {
        if (vb::Val(txtNumeroEstrazioni.Text()) >= 19) {
            txtNumeroEstrazioni.SetText("18");
            SvuotaListe();
        }
    };
    ListView1.ColumnClick = [this](int colonna) { stats::OrdinaAlClic(ListView1, colonna); };
    cmdGioca.Click = [] { ui::app().OpenForm("frmGiocate").Show(ui::vbModeless, nullptr); };
    cmdHelp.Click = [] { common::ctx().Guida.HelpContext(4160); };
    // The choice of lists to print opens only over a search to print.
    cmdStampa.Click = [this] {
        if (common::RifiutaStampaVuota(elenchi_.Vuoto())) return;
        ui::ApriRiquadro(frameSceltaStampa);
    };
    cmdAnnulla.Click = [this] { frameSceltaStampa.SetVisible(false); };
    cmdStampaListaSpiati.Click = [this] { StampaLista(true); };
    cmdStampaListaRicercati.Click = [this] { StampaLista(false); };
    cmdPrintToFile.Click = [this] { cmdPrintToFile_Click(); };
    cmdCalcola.Click = [this] { cmdCalcola_Click(); };
}

void frmSommeSpia::Form_Load() {
    auto& c = common::ctx();
    c.FormCorrente = this;
    common::PosizionaForm(*this, c.PosizioneCentrata);
    common::CaricaSettaggiRicerca(false);
    common::ImpostaColoriForm(*this);
    const auto colore = static_cast<ui::Color>(
        common::LeggiInteroIni("Settings", "ColoreListe", 9033978, true));
    for (int i = 0; i <= 1; ++i) Label5[i].SetBackColor(colore);
    ListView1.SetSortOrder(1);
    cboSorte.SetListIndex(0);
    // Called directly so that the heading and the options match the first kind even if setting the
    // index raises no Click. Running it twice gives the same state.
    cboSorte_Click();
}

// Offers as many quantities as there are filled boxes, up to five: three filled boxes give 1 to 3,
// seven give 1 to 5. Each rebuild returns the choice to the first entry.
void frmSommeSpia::AggiornaQuanti() {
    int piene = 0;
    for (int i = 1; i <= 12; ++i) piene += txtSommaTot[i].Text().empty() ? 0 : 1;
    cboQuanti.Clear();
    // Each entry must begin with its quantity as a single digit, because cmdCalcola_Click reads
    // back only the first character.
    for (int k = 1; k <= std::min(piene, 5); ++k) cboQuanti.AddItem(k == 1 ? "1 somma" : std::to_string(k) + " somme");
    if (cboQuanti.ListCount() > 0) cboQuanti.SetListIndex(0);
}

void frmSommeSpia::SvuotaListe() { elenchi_.Svuota(); }

// Ambi and terni are searched only in following draws, so they force that option and lock the
// other. The lists are emptied because rows of the earlier kind would stand under the new heading.
void frmSommeSpia::cboSorte_Click() {
    if (cboSorte.ListIndex() > 0) {
        optEstrazioniSuccessive.SetValue(true);
        optStessaEstrazione.SetEnabled(false);
    } else {
        optStessaEstrazione.SetEnabled(true);
    }
    if (!cboSorte.Text().empty()) ListView1.ColumnHeaders()[0].Text = cboSorte.Text();
    SvuotaListe();
}

void frmSommeSpia::cmdCalcola_Click() {
    // A click that arrives while a run is in progress is dropped, so two searches never overlap.
    if (common::Esecuzione::InCorso()) return;
    auto& c = common::ctx();
    common::CMouse clessidra;
    clessidra.SetPointer(11);
    ParametriSomme p;
    p.Fuori90 = Spuntata(chkTrovaF90);
    const int massimo = p.Fuori90 ? 90 : 179;
    // Empty boxes are skipped, so the sums enter p.Spie in box order without gaps. The range is
    // checked again here because the upper limit depends on chkTrovaF90, which may be ticked after
    // a sum was accepted.
    for (int i = 1; i <= 12; ++i) {
        if (txtSommaTot[i].Text().empty()) continue;
        const std::int32_t v = ValoreSomma(txtSommaTot[i]);
        if (v < 3 || v > massimo) {
            AvvisoSomme("Una somma non è compresa tra 3 e " + std::to_string(massimo) + "!");
            ui::Fuoco(txtSommaTot[i]);
            return;
        }
        p.Spie.push_back(v);
    }
    if (p.Spie.empty()) {
        AvvisoSomme("E' necessario indicare almeno una somma !");
        ui::Fuoco(txtSommaTot[1]);
        return;
    }
    // Duplicates are looked for in a sorted copy, where equal values become neighbours: 50, 12, 50
    // turns into 12, 50, 50 and is refused. p.Spie itself keeps the order of the boxes.
    auto ordinate = p.Spie;
    std::sort(ordinate.begin(), ordinate.end());
    if (std::adjacent_find(ordinate.begin(), ordinate.end()) != ordinate.end()) return AvvisoSomme("Non sono permesse somme uguali!");
    std::int32_t n = 0;
    common::Periodo periodo;
    if (!LeggiIntervalloSpie(optEstrazioniSuccessive, txtNumeroEstrazioni, DTPickerDa, DTPickerA, lblMessaggio,
                             lblEstrazioniConsiderate, false, n, periodo))
        return;
    c.IndiceInizioRicerca = periodo.Inizio;
    // The shared end stops n draws early, leaving room for n following draws: a period of 100 to
    // 200 with n = 5 gives 195. p receives the whole period and n separately.
    c.IndiceFineRicerca = periodo.Fine - n;
    if (!PosizioniSpie(chkPosDetSpiati, chkPosizioneS, "spiati",
                       "E' necessario scegliere almeno una posizione estrattiva dei n. spiati!", p.PostiSpiati,
                       TestoPosDetSpiati))
        return;
    p.Ruote = RuoteSpie(chkRuota, TestoRuote);
    // List index 0, 1 or 2 becomes kind 1, 2 or 3, and the clamp turns a missing selection (-1)
    // into Estratti. The value is also the size of the formation, which the next test relies on.
    p.Tipo = static_cast<Sorte>(std::clamp(cboSorte.ListIndex(), 0, 2) + 1);
    // A formation needs at least as many positions as it has numbers: terni with two positions
    // chosen gives 2 < 3 and is refused.
    if (std::popcount(p.PostiSpiati) < static_cast<int>(p.Tipo))
        return void(ui::MsgBox("Selezionare almeno " + std::to_string(static_cast<int>(p.Tipo)) +
                                   " posizioni estrattive dei n. spiati!",
                               ui::vbOKOnly, ui::app().Title));
    p.Consecutive = Spuntata(chk2Consecutive);
    // Emptied only once the checks above have passed, so a refused input leaves the previous
    // results in view.
    SvuotaListe();
    ListView1.SetSorted(false);
    ProgressBar1.SetMax(periodo.Fine - n - periodo.Inizio);
    // "3 somme" gives '3' - '0' = 3. An empty choice gives 0, and the next line then ends before
    // any search.
    p.Minimo = cboQuanti.Text().empty() ? 0 : cboQuanti.Text()[0] - '0';
    if (p.Minimo <= 0) return;
    p.Successive = n;
    p.Periodo = periodo;
    p.Filtro = common::FiltroCorrente();
    common::OpzioniEsecuzione o;
    o.Esc = true;
    const auto esito = common::Esegui(*this, o, [&](common::Esecuzione& e) {
        return CercaSommeSpia(c.Estrazioni.Tutti(), p, [&e] { return e.Stop(); });
    });
    // A stopped search lists nothing: the lists stay empty, as the run found them.
    if (!esito.Mostrabile() || esito.Righe.Interrotta) return;
    const RisultatoSimpatici& r = esito.Righe;
    // The headings are read from the controls here, together with the result they describe, and
    // stay with it until the lists are emptied or filled again.
    elenchi_.Mostra(r, p.Tipo, p.PostiSpiati, true, " ", TestataControlli());
    lblEstrazioniConsiderate.SetCaption(std::to_string(r.Considerate));
    ProgressBar1.SetValue(ProgressBar1.Max());
    cmdStampa.SetEnabled(true);
    cmdPrintToFile.SetEnabled(true);
}

// Joins the filled boxes with " -": 12 and 45 give "12 -45".
std::string frmSommeSpia::TestoSomme() const {
    std::string t;
    for (int i = 1; i <= 12; ++i)
        if (!txtSommaTot[i].Text().empty()) t += (t.empty() ? "" : " -") + txtSommaTot[i].Text();
    return t;
}

std::string frmSommeSpia::TestoIntervallo() const {
    // A count of 0 or an empty field is worded as the same draw even when the following-draws
    // option is on, in line with N = 0 meaning the outing's own draw.
    if (optEstrazioniSuccessive.Value() && vb::Val(txtNumeroEstrazioni.Text()) != 0)
        return " nelle " + txtNumeroEstrazioni.Text() + " estrazioni successive";
    return " nella stessa estrazione";
}

TestataSpie frmSommeSpia::TestataControlli() const {
    TestataSpie t;
    t.Valori = TestoSomme();
    t.Dal = vb::FormatData(DTPickerDa.Value());
    t.Al = vb::FormatData(DTPickerA.Value());
    t.Intervallo = TestoIntervallo();
    t.Ruote = TestoRuote;
    // Left empty when no positions were described, which the print and the report test before
    // adding the line.
    if (!TestoPosDetSpiati.empty()) t.Posizioni = " - " + TestoPosDetSpiati;
    t.Restrizioni = common::RigheDiTesto(common::DescrizioneRestrizioni(false));
    t.Estratti = cboSorte.ListIndex() == 0;
    return t;
}

void frmSommeSpia::StampaLista(bool spiati) {
    const ui::ListView& lista = spiati ? ListView1 : ListView2;
    if (lista.Count() == 0 || elenchi_.Vuoto()) {
        ui::MsgBox(common::NullaDaStampare, ui::vbOKOnly, ui::app().Title);
        return;
    }
    // The headings of the calculation the lists show.
    const TestataSpie& t = elenchi_.Testata();
    StampaElencoSpie s;
    s.Restrizioni = t.Restrizioni;
    if (spiati) {
        s.Testata = {"Quintara by Verdane - Somme spia ", " Somme : " + t.Valori + " -" + t.Periodo(),
                     "Sulle ruote : " + t.Ruote + t.Intervallo};
        if (!t.Posizioni.empty()) s.Testata.push_back(t.Posizioni);
        s.Larghezza = 100;
        s.Didascalia = "Lista numeri spiati";
        s.ColonnaDidascalia = 29;
        // Only single numbers carry counts by position, so ambi and terni go without those titles
        // and use a different row layout.
        s.TitoloPosizioni = t.Estratti;
        s.Voci = elenchi_.Voci(lista, t.Estratti);
        s.Righe = t.Estratti ? Disposizione::Posizioni : Disposizione::Unita8;
    } else {
        s.Testata = {"Quintara by Verdane - Somme spia - ", " Somme : " + t.Valori, t.Periodo() + t.Intervallo};
        s.Larghezza = 80;
        s.Didascalia = "Sortite delle somme cercate";
        s.ColonnaDidascalia = 26;
        s.Voci = elenchi_.Voci(lista, false);
        s.Righe = Disposizione::Divisa18;
        s.Parola = " uscita ";
    }
    StampaPagineSpie(s, 10);
    frameSceltaStampa.SetVisible(false);
}

// Writes both lists into one report, where StampaLista prints one at a time. The stored headings
// are read for the file name only when a result exists; an empty name returned by the request ends
// without writing.
void frmSommeSpia::cmdPrintToFile_Click() {
    const std::string file = common::ChiediFileRapporto(
        elenchi_.Vuoto(), "Somme_spia_" + (elenchi_.Vuoto() ? TestoRuote : elenchi_.Testata().Ruote));
    if (file.empty()) return;
    const TestataSpie& t = elenchi_.Testata();
    RapportoElenchiSpie r;
    r.Testata = {"Quintara - Somme spia", " Somme : " + t.Valori, t.Periodo() + t.Intervallo};
    if (!t.Posizioni.empty()) r.Testata.push_back(t.Posizioni);
    r.Restrizioni = t.Restrizioni;
    r.Spiati = elenchi_.Voci(ListView1, t.Estratti);
    r.RigheSpiati = t.Estratti ? Disposizione::Posizioni : Disposizione::Divisa18;
    r.TitoloPosizioni = t.Estratti;
    r.ParolaSpiati = " uscito ";
    r.Ricercati = elenchi_.Voci(ListView2, false);
    common::ScriviRapporto(file, RigheRapportoSpie(r));
}

} // namespace forecast::spie

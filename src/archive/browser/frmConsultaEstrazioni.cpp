/*
 * Shows the archive in a grid of 55 boxes, either one draw over eleven wheels or ten draws of one
 * wheel. Most handlers change a state such as EstrazioneCorrente, RuotaSelezionata or
 * TipoVisualizzazione and then call ConsultaEstrazioni_Visualizza. That redraw fills the boxes
 * first, then runs delays or frequencies, the analysis, the linked windows and the finds, in this
 * order. The texts, colours and dates shown are also kept in caselle_, colori_ and date_, from
 * which printing and the hand-over to other windows read. VisualizzazioneInCorso keeps the redraw
 * from starting itself again.
 */
#include "archive/browser/frmConsultaEstrazioni.h"

#include "archive/browser/RicercheConsulta.h"
#include "archive/browser/RitardiConsulta.h"
#include "archive/browser/frmDecCadFig.h"
#include "archive/browser/frmGraficiSommeDistanzeMeltrani.h"
#include "archive/browser/frmRicercaNumeriLaterali.h"
#include "archive/browser/frmSommeDistanze.h"
#include "archive/browser/frmSommeDistanzeMeltrani.h"
#include "common/ArchivioLotto.h"
#include "common/CercaEstrazione.h"
#include "common/ComboDigitata.h"
#include "common/Context.h"
#include "common/Errore.h"
#include "common/GestisciErrore.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Palette.h"
#include "ui/Platform.h"
#include "ui/Printer.h"
#include "vb/vb.h"

#include <algorithm>
#include <cmath>

namespace archive {

namespace {

constexpr ui::Color SfondoCasella = ui::CianoChiaro;
constexpr ui::Color TestoCasella = ui::BluScuro;
constexpr ui::Color SfondoCifraAttesa = ui::Pesca;
constexpr ui::Color MarcaMassimo = ui::Rosso;
constexpr ui::Color MarcaMinimo = ui::Blu;
constexpr int LarghezzaPiena = 15585;
constexpr int LarghezzaRistretta = 4170;
// Lies between the two widths above, so Form_Resize shows the small command panel at 4170 and
// hides it at 15585.
constexpr int SogliaComandiSmall = 7000;

int Valore(const std::string& testo) { return vb::ValArrotondato(testo, vb::LimiteLng); }

// A truth value as the settings hold it: "True", "False" or a number.
bool LeggiVerita(const std::string& testo, bool& valore) {
    const std::string t = vb::Trim(testo);
    std::string minuscolo(t);
    std::transform(minuscolo.begin(), minuscolo.end(), minuscolo.begin(), [](unsigned char ch) { return std::tolower(ch); });
    // The comma operator stores the value and then returns true, meaning that the text was
    // understood; the truth value itself goes out through valore.
    if (minuscolo == "true" || minuscolo == "vero") return valore = true, true;
    if (minuscolo == "false" || minuscolo == "falso") return valore = false, true;
    // A text must look like a number before it is read as one: "-1" is true and "0" false, while
    // "abc" is refused and leaves valore as it was, instead of passing for 0.
    if (!t.empty() && (std::isdigit(static_cast<unsigned char>(t[0])) || t[0] == '-' || t[0] == '.')) {
        valore = vb::Val(t) != 0;
        return true;
    }
    return false;
}

} // namespace

std::vector<int> frmConsultaEstrazioni::Modelli() {
    std::vector<int> indici = ui::Range(0, 5);
    for (int i = 8; i <= 13; ++i) indici.push_back(i);
    return indici;
}

frmConsultaEstrazioni& frmConsultaEstrazioni::Condivisa() {
    // Looks for the browser carrying the condivisa_ flag; browsers opened in other ways are passed
    // over even when they are loaded.
    for (ui::Form* f : ui::app().Forms())
        if (auto* b = dynamic_cast<frmConsultaEstrazioni*>(f); b && b->condivisa_) return *b;
    auto nuova = std::make_unique<frmConsultaEstrazioni>();
    nuova->condivisa_ = true;
    // The application takes over ownership, so nuova is empty from here on and the window has to
    // be reached through the reference.
    auto& b = static_cast<frmConsultaEstrazioni&>(ui::app().Adopt(std::move(nuova)));
    b.Load();
    return b;
}

frmConsultaEstrazioni::frmConsultaEstrazioni() : ui::Form(FormName) {
    SetCaption(Titolo);
    SetClientSize(15696, 8064);
    ValoriIniziali();
    FormLoad = [this] { Form_Load(); };
    FormUnload = [this](int&) { Form_Unload(); };
    Resize = [this] { Form_Resize(); };
    CollegaNavigazione();
    CollegaVisualizzazione();
    CollegaAnalisi();
    CollegaConsegne();
    CollegaRicerche();
}

void frmConsultaEstrazioni::ValoriIniziali() {
    // Start values set before the handlers, so that they run nothing.
    for (int s = 10; s <= 100; s += 10) cboSalto.AddItem(std::to_string(s));
    optTipoVis[0].SetValue(true);
    optPeriodo[0].SetValue(true);
    Label7[0].SetFontBold(true);
    Slider1.SetMin(1);
    Slider1.SmallChange = 1;
    ListViewNumeri.AddColumn("N.", 600);
    ListViewNumeri.AddColumn("Sortite", 900);
    for (auto* f : {&fraTrovaNumeri, &fraRiepilogoNumeri, &fraSomme, &fraRiepilogoSomme, &fraDistanze,
                    &fraRiepilogoDistanze, &fraSomma})
        f->SetVisible(false);
    ListViewNumeri.SetVisible(false);
    lblIndice.SetVisible(false);
    cmdVisualizza.SetVisible(false);
    // The dates start hidden because the grid opens on all wheels. cmdStampa_Click reads the
    // visibility of lblData[0] to tell the two modes apart, so this state is more than looks.
    for (int r = 0; r <= 9; ++r) lblData[r].SetVisible(false);
    for (int k = 1; k <= 11; ++k) lblAsterisco[k].SetVisible(false);
    for (int i = 0; i <= 2; ++i) {
        optPeriodo[i].SetEnabled(false);
    }
    optPeriodo[3].SetEnabled(false);
    txtNumeroEstrazioni.SetEnabled(false);
    txtCicli.SetEnabled(false);
    chkConsideraAttuale.SetEnabled(false);
    lblSorMedia.SetVisible(false);
    txtCicli.SetToolTipText("Numero di cicli da considerare");
    lblTotaleEstrazioni.SetToolTipText("Progressivo assoluto dal 1871");
    cmdFastPrec.SetToolTipText("Indietro di 10-100 estrazioni");
    cmdPrecedente.SetToolTipText("- 1 Estrazione");
    cmdSuccessiva.SetToolTipText("+ 1 Estrazione");
    cmdFastSucc.SetToolTipText("Avanti di 10-100 estrazioni");
    Slider1.SetToolTipText("Slider numero estrazione");
    cboSalto.SetToolTipText("Salto estrazioni");
    chkOrdin.SetToolTipText("Se spuntata ordina le estrazioni per numero crescente");
    // The boxes are output only: Griglia reads caselle_, so a text typed into a box would not
    // reach the calculations.
    for (int i = 1; i <= 55; ++i) txtEstratto[i].Locked = true;
}

void frmConsultaEstrazioni::CollegaNavigazione() {
    // The step comes from the box's Click: a step typed into it counts first as the item it names.
    cmdFastPrec.Click = [this] {
        if (common::LeggiComboDigitate({&cboSalto})) Sposta(std::max(1, EstrazioneCorrente - SaltoEstrazioni), true);
    };
    // At draw 1 the move stays at 1 and still redraws. The fast buttons are held in the same way:
    // from draw 5 a step of 10 back also ends at 1.
    cmdPrecedente.Click = [this] { Sposta(std::max(1, EstrazioneCorrente - 1), true); };
    cmdSuccessiva.Click = [this] { cmdSuccessiva_Click(true); };
    cmdFastSucc.Click = [this] {
        if (common::LeggiComboDigitate({&cboSalto}))
            Sposta(std::min(common::ctx().NumeroEstrazioni, EstrazioneCorrente + SaltoEstrazioni), true);
    };
    // This second set of buttons makes the same moves but passes false, so the row sums panel is
    // not recalculated.
    cmdPrecPlus.Click = [this] {
        if (common::LeggiComboDigitate({&cboSalto})) Sposta(std::max(1, EstrazioneCorrente - SaltoEstrazioni), false);
    };
    cmdPrec.Click = [this] { Sposta(std::max(1, EstrazioneCorrente - 1), false); };
    cmdsucc.Click = [this] { cmdSuccessiva_Click(false); };
    cmdSuccPlus.Click = [this] {
        if (common::LeggiComboDigitate({&cboSalto}))
            Sposta(std::min(common::ctx().NumeroEstrazioni, EstrazioneCorrente + SaltoEstrazioni), false);
    };
    Slider1.Change = [this] {
        // The redraw sets the slider itself; without this test that change would come back here as
        // a move by the user.
        if (VisualizzazioneInCorso) return;
        EstrazioneCorrente = Slider1.Value();
        ConsultaEstrazioni_Visualizza();
    };
    cmdConferma.Click = [this] { Conferma(DTPicker1, true); };
    cmdConfermaSmall.Click = [this] { Conferma(DTPicker2, false); };
    cboSalto.Click = [this] {
        SaltoEstrazioni = static_cast<std::int16_t>(Valore(cboSalto.Text()));
        Slider1.LargeChange = SaltoEstrazioni;
    };
    for (int i = 0; i <= 11; ++i) cmdRuota[i].Click = [this, i] { cmdRuota_Click(i); };
    cmdResize.Click = [this] { cmdResize_Click(); };
    cmdVisualizza.Click = [this] {
        Show(ui::vbModeless);
        ConsultaEstrazioni_Visualizza();
    };
    chkOrdin.Click = [this] { ConsultaEstrazioni_Visualizza(); };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    cmdHelp.Click = [] { common::ctx().Guida.HelpContext(1020); };
    ui::ChiudeLaFinestra(cmdEsci);
    mnuVisualizzaRiepilogo.Click = [this] {
        MostraRiepilogo = !MostraRiepilogo;
        mnuVisualizzaRiepilogo.SetChecked(MostraRiepilogo);
        // The analysis is unloaded before the redraw, which then runs with the new choice. The
        // choice is written to the settings only in Form_Unload.
        ScaricaAnalisi();
        ConsultaEstrazioni_Visualizza();
    };
}

void frmConsultaEstrazioni::CollegaVisualizzazione() {
    for (int t = 0; t <= 2; ++t)
        optTipoVis[t].Click = [this, t] {
            ImpostaTipoVisualizzazione(t);
            ConsultaEstrazioni_Visualizza();
        };
    auto periodo = [this] {
        // A period that cannot be worked out leaves the display as it is.
        if (CalcolaPeriodo()) ConsultaEstrazioni_Visualizza();
    };
    for (int i = 0; i <= 3; ++i) optPeriodo[i].Click = periodo;
    chkConsideraAttuale.Click = periodo;
    auto conteggio = [this](ui::TextBox& t) {
        return [this, &t] {
            // Nothing is redrawn while the box is empty or holds 0, as happens midway through
            // typing a new count. The box is captured by reference, which holds because it is a
            // member of the same window as the handler.
            if (vb::Val(t.Text()) > 0) ConsultaEstrazioni_Visualizza();
        };
    };
    txtNumeroEstrazioni.Change = conteggio(txtNumeroEstrazioni);
    txtCicli.Change = conteggio(txtCicli);
    auto soloCifre = [](int& tasto) { tasto = common::FiltraTastoNumerico(tasto); };
    for (ui::TextBox* t : {&txtNumeroEstrazioni, &txtCicli, &txtSomma, &txtDistanza, &txtRitardo}) t->KeyPress = soloCifre;
    for (int i = 0; i <= 5; ++i) txtSommaTot[i].KeyPress = soloCifre;
}

void frmConsultaEstrazioni::CollegaAnalisi() {
    // The two numbers are the first and last value of the class: nine decine counted from 0, ten
    // cadenze, nine figure from 1, and six quindicine, since 90 / 15 = 6.
    cmdDecine.Click = [this] { Classe_Click(AnalisiDecina, "Decina", 0, 8); };
    cmdCadenze.Click = [this] { Classe_Click(AnalisiCadenza, "Cadenza", 0, 9); };
    cmdFigure.Click = [this] { Classe_Click(AnalisiFigura, "Figura", 1, 9); };
    cmdQuindicina.Click = [this] { Classe_Click(AnalisiQuindicina, "Quindicina", 1, 6); };
    for (int d = 0; d <= 9; ++d)
        cmdNumero[d].Click = [this, d] {
            // A digit button replaces the digit alone and keeps the description set before it, so
            // "Decina" followed by 3 reads "Decina" and " 3".
            MostraFamiglia(descrFamiglia_, " " + std::to_string(d));
            ConsultaEstrazioni_Visualizza();
        };
    struct Pulsante {
        // A pointer to member names the button without tying it to a window, so one static table
        // serves every browser and each constructor binds its own controls.
        ui::CommandButton frmConsultaEstrazioni::*controllo;
        int tipo;
        const char* descrizione;
    };
    static const Pulsante pulsanti[] = {
        {&frmConsultaEstrazioni::cmdComplementari, AnalisiComplementari, "Ambi complementari"},
        {&frmConsultaEstrazioni::cmdSimmetrici, AnalisiSimmetrici, "Ambi simmetrici"},
        {&frmConsultaEstrazioni::cmdGemelli, AnalisiGemelli, "Gemelli"},
        {&frmConsultaEstrazioni::cmdVertibili, AnalisiVertibili, "Ambi vertibili"},
        {&frmConsultaEstrazioni::cmdRadicali, AnalisiRadicali, "Ambi radicali"},
        {&frmConsultaEstrazioni::cmdNumeriRipetuti, AnalisiNumeriRipetuti, "Numeri ripetuti"},
        {&frmConsultaEstrazioni::cmdAmbiRipetuti, AnalisiAmbiRipetuti, "Ambi ripetuti"},
        {&frmConsultaEstrazioni::cmdUsciti, AnalisiUsciti, "Usciti su 90"},
        {&frmConsultaEstrazioni::cmdNonUsciti, AnalisiNonUsciti, "Non usciti su 90"},
        {&frmConsultaEstrazioni::cmdUscitiScorsa, AnalisiUscitiScorsa, "Usciti scorsa est."},
        {&frmConsultaEstrazioni::cmdNonUscitiScorsa, AnalisiNonUscitiScorsa, "Non usciti scorsa est."},
        {&frmConsultaEstrazioni::cmd1x2, Analisi1X2, "1 - X - 2"},
        {&frmConsultaEstrazioni::cmdPariDispari, AnalisiPariDispari, "Pari - Dispari"},
        {&frmConsultaEstrazioni::cmdSommeUguali, AnalisiSommeUguali, "Somme uguali isotope"},
        {&frmConsultaEstrazioni::cmdDistanzeUguali, AnalisiDistanzeUguali, "Distanze uguali isotope"},
        {&frmConsultaEstrazioni::cmdTerzine, AnalisiTerzine, "Terzine simmetriche"},
    };
    for (const Pulsante& p : pulsanti) {
        const int tipo = p.tipo;
        const std::string descrizione = p.descrizione;
        (this->*p.controllo).Click = [this, tipo, descrizione] { Analisi_Click(tipo, descrizione); };
    }
    // Kept out of the table because the description holds the text of txtRitardo, which has to be
    // read at the click and not when the handlers are bound.
    cmdRitardi.Click = [this] { Analisi_Click(AnalisiUltimoRitardo, "Ultimo ritardo => a " + txtRitardo.Text()); };
    cmdSomma.Click = [this] { cmdSomma_Click(); };
    cmdDistanza.Click = [this] { cmdDistanza_Click(); };
    cmdReset.Click = [this] { cmdReset_Click(); };
    cmdCadDecFig.Click = [this] { cmdCadDecFig_Click(); };
    chkF90.Click = [this] { cmdSomma_Click(); };
    chkIsotopi.Click = [this] { cmdSomma_Click(); };
    chlIsotopiDistanza.Click = [this] { cmdDistanza_Click(); };
    // The option matters to two analyses; the one in force is run again, and with any other the
    // click does nothing.
    chkNumeriAmbiIsotopi.Click = [this] {
        if (TipoAnalisi == AnalisiNumeriRipetuti) Analisi_Click(AnalisiNumeriRipetuti, "Numeri ripetuti");
        else if (TipoAnalisi == AnalisiAmbiRipetuti) Analisi_Click(AnalisiAmbiRipetuti, "Ambi ripetuti");
    };
    // Leaving the box rewrites the description and keeps the digit, but runs no analysis; that
    // waits for cmdRitardi.
    txtRitardo.LostFocus = [this] { MostraFamiglia("Ultimo ritardo => a " + txtRitardo.Text(), nFamiglia_); };
    auto convalida = [](ui::TextBox& t, double minimo, double massimo, const char* messaggio) {
        return [&t, minimo, massimo, messaggio](int& annulla) {
            const double v = vb::Val(t.Text());
            if (v >= minimo && v <= massimo) return;
            ui::MsgBox(messaggio, ui::vbExclamation);
            // A non-zero value cancels leaving the box, so the user stays in it with the first
            // three characters selected, enough for the longest valid entry, 180.
            annulla = 1;
            t.SelStart = 0;
            t.SelLength = 3;
        };
    };
    txtSomma.Validate = convalida(txtSomma, 2, 180, "inserisci un numero tra 2 e 180 !");
    txtDistanza.Validate = convalida(txtDistanza, 1, 89, "inserisci un numero tra 1 e 89 !");
    for (ui::TextBox* t : {&txtSomma, &txtDistanza, &txtRitardo})
        t->GotFocus = [t] {
            t->SelStart = 0;
            t->SelLength = 5;
        };
}

void frmConsultaEstrazioni::CollegaConsegne() {
    cmdSommeDistanze.Click = [this] {
        // The flag outlives the click: from now on each redraw refreshes the sums and distances
        // window at its step 16.
        common::ctx().SommeDistanzeAttivo = true;
        AggiornaSommeDistanze();
    };
    for (int i = 0; i <= 1; ++i) cmdSommeDistanzeMeltrani[i].Click = [this, i] { cmdSommeDistanzeMeltrani_Click(i); };
    cmdGraficiSommeDistanzeMeltrani.Click = [this] {
        // A date that finds no draw only moves the focus to the picker; the hand-over goes on, as
        // it uses EstrazioneCorrente and not the date.
        if (common::CercaEstrazione(vb::FormatData(DTPicker1.Value()), false).ErroreData) ui::Fuoco(DTPicker1);
        SommeDistanze30Attivo = true;
        AggiornaSommeDistanze30(this, EstrazioneCorrente, RuotaSelezionata);
    };
}

void frmConsultaEstrazioni::CollegaRicerche() {
    mnuTrovaNumeri.Click = [this] { MostraPannello(1); };
    mnuTrovaSomme.Click = [this] { MostraPannello(2); };
    mnuTrovaDistanze.Click = [this] { MostraPannello(3); };
    for (int n = 1; n <= 90; ++n)
        chkNumero[n].Click = [this, n] {
            // Ticking a number changes its colour and nothing else; the search starts from cmdOk.
            chkNumero[n].SetForeColor(chkNumero[n].Value() == ui::vbChecked ? ui::Rosso : ui::Blu);
        };
    cmdOk.Click = [this] { cmdOk_Click(); };
    cmdElimina.Click = [this] {
        // Clears the choice together with the list and counts, whereas cmdEliminaNumeri below
        // keeps the ticked numbers and starts the counting afresh.
        for (int n = 1; n <= 90; ++n) chkNumero[n].SetValue(ui::vbUnchecked);
        ListViewNumeri.Clear();
        ContaNumeriTrovati = {};
    };
    cmdEliminaNumeri.Click = [this] {
        ListViewNumeri.Clear();
        ContaNumeriTrovati = {};
    };
    cmdOkSomme.Click = [this] { cmdOkSomme_Click(); };
    cmdEliminaSomme.Click = [this] {
        for (int i = 0; i <= 5; ++i) txtSommaTot[i].SetText("");
        // The values sought go and the totals stay; cmdAzzeraSomme does the opposite. The
        // distances further down are split in the same way.
        SommeCercate = {};
    };
    cmdAzzeraSomme.Click = [this] {
        MostraTotali(totaliSomme_, lblTotaleSomma, {});
    };
    cmdOkDistanze.Click = [this] { cmdOkDistanze_Click(); };
    cmdEliminaDistanze.Click = [this] {
        for (int i = 0; i <= 5; ++i) txtDistanzaTot[i].SetText("");
        DistanzeCercate = {};
    };
    cmdAzzeraDistanze.Click = [this] {
        MostraTotali(totaliDistanze_, lblTotaleDistanza, {});
    };
    for (int r = 0; r <= 9; ++r) {
        // The wheel's name plate: Bari on row 0 to Venezia on row 9.
        imgRuota[r].Picture = "ruota-" + std::to_string(r + 1);
        // Name plate and date take turns on the same row, depending on the mode, so both lead to
        // the sums of that row.
        imgRuota[r].Click = [this, r] { RigaSomme_Click(r); };
        lblData[r].Click = [this, r] { RigaSomme_Click(r); };
    }
    lblNazionale.Click = [this] { RigaSomme_Click(10); };
    cmdCancella.Click = [this] { fraSomma.SetVisible(false); };
}

// ---- Load and unload -------------------------------------------------------------------

void frmConsultaEstrazioni::Errore(int passo, const char* procedura) {
    // The exception is not passed in but fetched as the current one, so this has to be called from
    // inside a catch block, as both callers do.
    const common::Errore e = common::ErroreCorrente();
    ui::MsgBox("Errore " + std::to_string(e.Numero) + " : " + e.Descrizione + " in riga " + std::to_string(passo) +
                   " - Procedura " + procedura,
               ui::vbOKOnly);
}

void frmConsultaEstrazioni::Form_Load() {
    auto& c = common::ctx();
    int passo = 1;
    // Each step that fails is reported and loading goes on with the next.
    auto fai = [&](int n, auto&& azione) {
        passo = n;
        try {
            azione();
        } catch (...) {
            Errore(passo, "ConsultaEstrazioni_FormLoad");
        }
    };
    fai(1, [&] {
        c.FormCorrente = this;
        common::PosizionaForm(*this);
    });
    fai(2, [&] {
        bool valore = false;
        const std::string testo = common::LeggiIni("Quintara11", "Options", "Riepilogo", "True");
        // An unreadable setting raises an error, which fai reports; MostraRiepilogo then keeps the
        // value it had.
        if (!LeggiVerita(testo, valore)) common::SollevaErrore(13);
        MostraRiepilogo = valore;
        mnuVisualizzaRiepilogo.SetChecked(MostraRiepilogo);
    });
    fai(3, [&] {
        // Each further browser opens offset from those already open.
        const auto finestre = ui::app().Forms();
        // Runs from the last window down to index 1 and never looks at index 0. Two other browsers
        // found on the way move this one by 1000 in each direction.
        for (std::size_t i = finestre.size(); i-- > 1;)
            if (finestre[i] != this && finestre[i]->Caption() == Titolo) Move(Left() + 500, Top() + 500);
    });
    fai(4, [&] {
        common::CaricaNomiRuote();
        // Index 0 stands for all wheels and 1..11 for the single ones, the same numbering as
        // RuotaSelezionata and the cmdRuota buttons.
        TitoliRuote = {"Tutte le ruote", "Bari", "Cagliari", "Firenze", "Genova", "Milano",
                       "Napoli", "Palermo", "Roma", "Torino", "Venezia", "Nazionale"};
        DisabilitaCifre();
        // Each row holds the four numbers built on one digit: for g = 3 they are 3, 30, 33 and 39.
        for (int g = 1; g <= 8; ++g) TabellaRadicali[static_cast<std::size_t>(g - 1)] = {g, 10 * g, 11 * g, 10 * g + 9};
    });
    fai(5, [&] {
        ImpostaUltimaEstrazione();
        ConsultaEstrazioni_Visualizza();
    });
    // Choosing the first item, 10, goes through the Click handler, which sets both SaltoEstrazioni
    // and the slider's large step.
    fai(6, [&] { cboSalto.SetListIndex(0); });
    fai(7, [&] {
        c.FormCorrente = this;
        common::ImpostaColoriForm(*this);
    });
    fai(8, [&] {
        cmdResize.SetCaption("<");
        cmdReset.SetToolTipText("Annulla la selezione impostata");
        // Comes after the offset of step 3 and passes the current position on, so only the size
        // changes here.
        Move(Left(), Top(), LarghezzaPiena, 8905);
    });
    fai(9, [&] {
        ui::form<frmGraficiSommeDistanzeMeltrani>();
    });
}

void frmConsultaEstrazioni::Form_Unload() {
    DisabilitaCifre();
    MostraFamiglia("Nessuna selezione", "");
    lblNFamiglia.SetBackColor(ui::vbButtonFace);
    // Has to be cleared before the redraw that follows, which would otherwise run the old analysis
    // once more.
    TipoAnalisi = AnalisiNessuna;
    // Once more without analysis, so the windows that follow the browser are left plain.
    ConsultaEstrazioni_Visualizza();
    common::SalvaPosizioneForm(*this);
    common::ScriviIni("Quintara11", "Options", "Riepilogo", MostraRiepilogo ? "True" : "False");
    // Without this browser the sums and distances window fills itself again from what it holds.
    if (ultimoRiempitore_ == this) {
        ultimoRiempitore_ = nullptr;
        for (ui::Form* f : ui::app().Forms())
            if (auto* s = dynamic_cast<frmSommeDistanze*>(f)) s->Riempitore = nullptr;
    }
}

void frmConsultaEstrazioni::Form_Resize() { fraComandiSmall.SetVisible(Width() < SogliaComandiSmall); }

void frmConsultaEstrazioni::ImpostaUltimaEstrazione() {
    const std::int32_t n = common::ctx().NumeroEstrazioni;
    EstrazioneCorrente = n;
    // An empty archive would give a maximum of 0, below the slider's minimum of 1.
    Slider1.SetMax(std::max(1, n));
    estrazioneMostrata_ = n;
    lblTotaleEstrazioni.SetCaption(" " + std::to_string(n));
}

void frmConsultaEstrazioni::DisabilitaCifre() {
    for (int d = 0; d <= 9; ++d) cmdNumero[d].SetEnabled(false);
}

void frmConsultaEstrazioni::TitoloAnalisi() {
    if (!ui::app().HasForm("frmAnalisi")) return;
    ui::app().OpenForm("frmAnalisi").SetCaption("Estrazione del " + vb::FormatData(DTPicker1.Value()));
}

GrigliaConsulta frmConsultaEstrazioni::Griglia() const {
    GrigliaConsulta g{};
    // Reads the texts as shown, so with chkOrdin ticked the grid holds the sorted numbers.
    // Position p of row r, both from 0, is at 5 * r + p.
    for (std::size_t i = 0; i < 55; ++i) g[i] = Valore(caselle_[i]);
    return g;
}

void frmConsultaEstrazioni::MostraCasella(int i, const std::string& testo) {
    // Boxes count from 1 and the stored texts from 0. Writing to txtEstratto directly would leave
    // Griglia and the printout with the old text.
    caselle_[static_cast<std::size_t>(i - 1)] = testo;
    txtEstratto[i].SetText(testo);
}

void frmConsultaEstrazioni::ColoraCasella(int i, const CoppiaColori& colori) {
    // The printout takes its colours from this copy, so every mark has to pass through here to
    // appear on paper.
    colori_[static_cast<std::size_t>(i - 1)] = colori;
    txtEstratto[i].SetBackColor(colori.Sfondo);
    txtEstratto[i].SetForeColor(colori.Testo);
}

void frmConsultaEstrazioni::MostraFamiglia(const std::string& descrizione, const std::string& cifra) {
    descrFamiglia_ = descrizione;
    nFamiglia_ = cifra;
    lblDescrFamiglia.SetCaption(descrFamiglia_);
    lblNFamiglia.SetCaption(nFamiglia_);
}

void frmConsultaEstrazioni::MostraTotali(std::array<std::int32_t, 6>& totali, ui::ControlArray<ui::Label>& etichette,
                                         const std::array<std::int32_t, 6>& valori) {
    // Sets the stored totals and their labels together; an empty {} as valori sets all six to 0.
    totali = valori;
    for (int i = 0; i <= 5; ++i) etichette[i].SetCaption(std::to_string(totali[static_cast<std::size_t>(i)]));
}

void frmConsultaEstrazioni::MostraData(int riga, const std::string& data) {
    date_[static_cast<std::size_t>(riga)] = data;
    lblData[riga].SetCaption(data);
}

// ---- Redraw ----------------------------------------------------------------------------

void frmConsultaEstrazioni::ColoriPredefiniti(int casella) {
    ColoraCasella(casella, {SfondoCasella, TestoCasella});
}

void frmConsultaEstrazioni::RiempiRiga(int riga, const common::RecordEstrazione& r, int ruota) {
    std::array<int, 5> numeri{};
    // Wheels are numbered from 1 but stored from 0. The boxes follow 5 * riga + p with p from 1,
    // so the third number of row 2 goes to box 13.
    for (int p = 0; p < 5; ++p) numeri[static_cast<std::size_t>(p)] = r.Ruote[ruota - 1][p];
    // Sorted, a missing number (0) comes first; every later step sees the sorted places.
    if (chkOrdin.Value() == ui::vbChecked) std::sort(numeri.begin(), numeri.end());
    for (int p = 1; p <= 5; ++p) {
        auto& box = txtEstratto[5 * riga + p];
        // Resetting the colours while filling wipes the marks of the previous analysis; those
        // still wanted are put back by the later steps of the redraw.
        ColoriPredefiniti(5 * riga + p);
        const std::string testo = std::to_string(numeri[static_cast<std::size_t>(p - 1)]);
        MostraCasella(5 * riga + p, testo);
        box.SetToolTipText(testo);
    }
}

void frmConsultaEstrazioni::MostraEstrazioneTutteRuote() {
    for (int riga = 0; riga <= 10; ++riga) RiempiRiga(riga, RecordCorrente, riga + 1);
}

void frmConsultaEstrazioni::ConsultaEstrazioni_Visualizza() {
    for (int k = 1; k <= 11; ++k) lblAsterisco[k].SetVisible(false);
    // Catches the calls that come back from controls set further down, above all the slider.
    if (VisualizzazioneInCorso) return;
    auto& c = common::ctx();
    int passo = 1;
    try {
        passo = 2;
        VisualizzazioneInCorso = true;
        if (RuotaSelezionata != 0) {
            // One wheel fills ten rows, so the eleventh, used for the Nazionale in the other mode,
            // is emptied.
            for (int i = 51; i <= 55; ++i) {
                ColoriPredefiniti(i);
                MostraCasella(i, "");
                txtEstratto[i].SetToolTipText("");
            }
            // The chosen draw is the last row, except near the start: draw 200 shows 191..200,
            // while draw 4 shows 1..10.
            const std::int32_t ultima = std::max<std::int32_t>(EstrazioneCorrente, 10);
            for (int r = 0; r <= 9; ++r) {
                const std::int32_t d = ultima - 9 + r;
                EstrazioniRighe[static_cast<std::size_t>(r)] = d;
                // An archive of fewer than ten draws leaves the rows after its last draw empty.
                if (d > c.NumeroEstrazioni) {
                    MostraData(r, "");
                    for (int p = 1; p <= 5; ++p) {
                        ColoriPredefiniti(5 * r + p);
                        MostraCasella(5 * r + p, "");
                        txtEstratto[5 * r + p].SetToolTipText("");
                    }
                    continue;
                }
                // After the loop RecordCorrente holds the last draw read, and the year and weekday
                // labels below are taken from it.
                RecordCorrente = c.Estrazioni.Leggi(d);
                MostraData(r, common::DataEstrazione(d));
                RiempiRiga(r, RecordCorrente, RuotaSelezionata);
            }
        } else {
            RecordCorrente = c.Estrazioni.Leggi(EstrazioneCorrente);
            std::int32_t serial = 0;
            // A record whose date cannot be read stops the redraw here, before the pickers or
            // boxes are changed.
            if (!common::DataRecord(RecordCorrente, serial)) common::SollevaErrore(13);
            passo = 3;
            DTPicker1.SetValue(serial);
            passo = 4;
            DTPicker2.SetValue(serial);
            passo = 5;
            MostraEstrazioneTutteRuote();
        }
        passo = 6;
        numeroAnno_ = " " + std::to_string(RecordCorrente.NumeroAnno);
        lblNumeroAnnoEstraz.SetCaption(numeroAnno_);
        lblAnnoEstrazione.SetCaption(std::string(RecordCorrente.Data + 4, 4) + " / ");
        passo = 7;
        // Draws appended while the window is open widen the slider's range.
        if (Slider1.Max() < c.NumeroEstrazioni) Slider1.SetMax(c.NumeroEstrazioni);
        // std::clamp needs a lower bound not above the upper one, which the inner max guarantees
        // even if the slider's range is reversed.
        Slider1.SetValue(std::clamp(EstrazioneCorrente, Slider1.Min(), std::max(Slider1.Min(), Slider1.Max())));
        passo = 8;
        // The weekday is stored as a digit character, so subtracting '0' gives its number.
        lblGiornoEstraz.SetCaption(vb::NomeGiorno(RecordCorrente.GiornoData - '0'));
        passo = 10;
        lblGiornoPrevisto.SetCaption("(" + vb::NomeGiorno(RecordCorrente.GiornoSettimana - '0') + ")");
        passo = 11;
        VisualizzazioneInCorso = false;
        passo = 12;
        estrazioneMostrata_ = EstrazioneCorrente;
        lblTotaleEstrazioni.SetCaption(" " + std::to_string(EstrazioneCorrente));
        passo = 13;
        if (TipoVisualizzazione == 1) MostraRitardiAllaSortita(EstrazioneCorrente);
        passo = 14;
        // CalcolaPeriodo has to run before the label and the frequencies, and when it fails both
        // are skipped.
        if (TipoVisualizzazione == 2 && CalcolaPeriodo()) {
            lblSorMedia.SetCaption("Sortita media: " + vb::Format(SortitaMedia, "##0.0", true));
            MostraFrequenzePeriodo();
        }
        passo = 15;
        // The lateral-numbers window, while loaded, marks the grid at every redraw.
        if (TipoAnalisi != AnalisiNessuna || MetodoLateraleAttivo) ConsultaEstrazioni_VisualizzaAnalisi();
        passo = 16;
        if (c.SommeDistanzeAttivo) {
            AggiornaSommeDistanze();
            // Its chart would show the draw left behind.
            if (ui::Form* grafico = ui::app().FindLoaded("frmGraficoSomme")) grafico->Unload();
        }
        if (SommeDistanze30Attivo) AggiornaSommeDistanze30(this, EstrazioneCorrente, RuotaSelezionata);
        passo = 17;
        // Runs last, so its marks go over those of the analysis. The finds add to running totals,
        // so a redraw made without need also raises the counts.
        ColoraRicerche();
    } catch (...) {
        // If the flag stayed set after a failure, every later redraw would return at the test near
        // the top and the grid would freeze.
        VisualizzazioneInCorso = false;
        Errore(passo, "ConsultaEstrazioni_Visualizza");
    }
}

// ---- Navigation ------------------------------------------------------------------------

void frmConsultaEstrazioni::Sposta(std::int32_t nuova, bool sommeRighe) {
    // Takes the number as given: the callers keep it between 1 and the last draw.
    EstrazioneCorrente = nuova;
    ConsultaEstrazioni_Visualizza();
    // Row 10 is the Nazionale's, the same one lblNazionale opens. An open panel would otherwise
    // keep the sums of the draw just left.
    if (sommeRighe && fraSomma.Visible()) RigaSomme_Click(10);
}

void frmConsultaEstrazioni::cmdSuccessiva_Click(bool sommeRighe) {
    // At the last draw nothing happens at all, not even a redraw, unlike the fast buttons, which
    // stop at the last draw and show it again.
    if (EstrazioneCorrente >= common::ctx().NumeroEstrazioni) return;
    Sposta(EstrazioneCorrente + 1, sommeRighe);
}

void frmConsultaEstrazioni::Conferma(ui::DatePicker& picker, bool sommeRighe) {
    // A date between two draws gives the later one.
    const auto r = common::CercaEstrazione(vb::FormatData(picker.Value()), false);
    if (r.ErroreData) {
        ui::Fuoco(picker);
    } else {
        EstrazioneCorrente = r.EstrazioneTrovata;
        // Both pickers are set here because the redraw moves them only when all wheels are shown;
        // with a single wheel they would keep the date typed.
        DTPicker1.SetValue(r.DataEstrazioneTrovata);
        DTPicker2.SetValue(r.DataEstrazioneTrovata);
        ConsultaEstrazioni_Visualizza();
    }
    if (sommeRighe && fraSomma.Visible()) RigaSomme_Click(10);
}

void frmConsultaEstrazioni::cmdRuota_Click(int i) {
    titoloRuota_ = TitoliRuote[static_cast<std::size_t>(i)];
    Label1.SetCaption(titoloRuota_);
    // The rows change meaning between wheels and draws, so an open sums panel would no longer
    // match its row.
    fraSomma.SetVisible(false);
    const bool tutte = i == 0;
    lblNazionale.SetCaption(tutte ? "Nazionale" : "");
    for (int r = 0; r <= 9; ++r) {
        lblData[r].SetVisible(!tutte);
        imgRuota[r].SetVisible(tutte);
    }
    // These need all the wheels of one draw; in the delay and frequency displays they stay off.
    const bool abilita = tutte && TipoVisualizzazione == 0;
    for (ui::Control* ctl : std::initializer_list<ui::Control*>{&cmdUsciti, &cmdNonUsciti, &cmdUscitiScorsa,
                                                                &cmdNonUscitiScorsa, &cmd1x2, &cmdPariDispari,
                                                                &cmdRitardi, &txtRitardo})
        ctl->SetEnabled(abilita);
    if (!tutte) ScaricaAnalisi();
    // Set after the switch of labels and the unloading of the analysis, and just before the
    // redraw, which takes its mode from it.
    RuotaSelezionata = static_cast<std::int16_t>(i);
    ConsultaEstrazioni_Visualizza();
}

void frmConsultaEstrazioni::cmdResize_Click() {
    FinestraRistretta = !FinestraRistretta;
    // The button shows what the next press does: enlarge when narrow, shrink when wide.
    cmdResize.SetCaption(FinestraRistretta ? ">" : "<");
    Move(Left(), Top(), FinestraRistretta ? LarghezzaRistretta : LarghezzaPiena);
}

void frmConsultaEstrazioni::cmdStampa_Click() {
    // Decides the heading, the captions and the number of rows, ten dated draws or eleven wheels,
    // without reading the archive again.
    const bool ruotaSingola = lblData[0].Visible();
    std::string intestazione = ruotaSingola ? " Estrazioni "
                                            : "Estrazione n. " + numeroAnno_ + " del " +
                                                  vb::FormatData(DTPicker1.Value());
    auto& p = ui::ThePrinter();
    try {
        p.Font = ui::Font{"Arial", 12};
        p.Font.Bold = true;
        p.CurrentX = 600;
        p.CurrentY = 600;
        p.Print(intestazione);
        p.Font.Bold = false;
        p.CurrentX = 600;
        p.Print(descrFamiglia_ + " " + nFamiglia_);
        p.CurrentX = 600;
        p.Print(titoloRuota_);
        const double alto = 1800, passo = 400;
        const int righe = ruotaSingola ? 10 : 11;
        for (int r = 0; r < righe; ++r) {
            const double y = alto + passo * r;
            p.CurrentX = 600;
            p.CurrentY = y + 60;
            p.Print(ruotaSingola ? date_[static_cast<std::size_t>(r)] : TitoliRuote[static_cast<std::size_t>(r + 1)]);
            for (int k = 1; k <= 5; ++k) {
                const CoppiaColori& colori = colori_[static_cast<std::size_t>(5 * r + k - 1)];
                const double x = 2400 + 600 * (k - 1);
                // The fill is drawn before the frame, which it would otherwise cover. Boxes start
                // every 600 across and rows every 400 down; at 540 by 340 each leaves a gap of 60.
                p.Line(x, y, x + 540, y + 340, colori.Sfondo, ui::LineBox::BF);
                p.Line(x, y, x + 540, y + 340, ui::Color{0}, ui::LineBox::B);
                p.ForeColor = colori.Testo;
                p.CurrentX = x + 100;
                p.CurrentY = y + 40;
                p.Print(caselle_[static_cast<std::size_t>(5 * r + k - 1)]);
                // Back to black so that the caption of the next row is not printed in the colour
                // of this box.
                p.ForeColor = ui::vbBlack;
            }
        }
        p.EndDoc();
    } catch (const std::exception& e) {
        // The job is dropped whole; the user is told why.
        p.KillDoc();
        // Only a printer error carries a number; any other exception is shown as error 0 with its
        // own text.
        const auto* errore = dynamic_cast<const ui::PrinterError*>(&e);
        ui::MsgBox("Errore " + std::to_string(errore ? errore->Number : 0) + " : " + e.what(), ui::vbExclamation,
                   "Errore");
    }
}

// ---- Hand-over to the sums and distances windows -----------------------------------------

void frmConsultaEstrazioni::AggiornaSommeDistanze() {
    auto& c = common::ctx();
    auto& f = ui::form<frmSommeDistanze>();
    f.Show(ui::vbModeless, this);
    std::array<std::string, 11> didascalie;
    std::string descrizione;
    if (RuotaSelezionata != 0) {
        // Ten dates are copied, so the eleventh caption stays empty, and its row reads as zeros
        // because boxes 51..55 were cleared.
        for (std::size_t i = 0; i < 10; ++i) didascalie[i] = date_[i];
        descrizione = c.NomiRuote[static_cast<std::size_t>(RuotaSelezionata)];
    } else {
        for (int i = 1; i <= 11; ++i) didascalie[static_cast<std::size_t>(i - 1)] = vb::Trim(c.NomiRuote[static_cast<std::size_t>(i)]);
        descrizione = vb::FormatData(DTPicker1.Value());
    }
    const auto g = Griglia();
    std::vector<RigaCinque> righe(11);
    for (std::size_t r = 0; r < 11; ++r)
        for (std::size_t p = 0; p < 5; ++p) righe[r][p] = g[5 * r + p];
    // Shared by the open browsers: the last one to fill the window is the one that answers its
    // requests.
    ultimoRiempitore_ = this;
    f.Riempitore = [this] {
        // A function left from an earlier filling does nothing once another browser has taken
        // over.
        if (ultimoRiempitore_ != this) return;
        common::ctx().SommeDistanzeAttivo = true;
        AggiornaSommeDistanze();
    };
    f.Riempi(didascalie, descrizione, righe);
}

void frmConsultaEstrazioni::cmdSommeDistanzeMeltrani_Click(int indice) {
    // The draw is passed through the shared context, so it has to be set before the click below
    // starts the calculation.
    common::ctx().EstrazioneTrovata = EstrazioneCorrente;
    auto& f = ui::form<frmSommeDistanzeMeltrani>();
    f.Show(ui::vbModeless, this);
    // With all wheels shown there is no single wheel to hand over, and wheel 1 is ticked instead.
    f.chkRuota[RuotaSelezionata == 0 ? 1 : RuotaSelezionata].SetValue(ui::vbChecked);
    if (indice == 0) f.cmdSommeUguali.Click();
    else f.cmdDistanzeUguali.Click();
}

} // namespace archive

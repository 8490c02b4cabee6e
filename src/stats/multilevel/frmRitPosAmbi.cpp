/*
 * Ranks the ambi of a chosen formation by positional delay and lists them with their chronological
 * delay and ratio. The button tags hold the choice: "1" marks the chosen formation and, for the
 * first four families, the chosen number. Changing wheels, formation or number empties the list
 * and turns the outputs off; cmdCalcola_Click then reads the controls, runs a stoppable pass with
 * the inputs locked and fills the list. The header of the finished search is kept in corsa_, and
 * the outputs join it with the rows in their current order.
 */
#include "stats/multilevel/frmRitPosAmbi.h"

#include "bets/wagers/GiocaNumeri.h"
#include "common/ArchivioLotto.h"
#include "common/Context.h"
#include "common/Esecuzione.h"
#include "common/modSettaggi.h"
#include "stats/shared/ControlliComuni.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Palette.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <optional>
#include <utility>

namespace stats {

namespace {

constexpr ui::Color BluAmbo = ui::BluMedio, RossoRitardo = ui::RossoScuro;

// The members each family's number buttons offer: cadenze 0-9, decine 0-8, figure 1-9,
// quindicine 1-6.
constexpr int Membri[4][2] = {{0, 9}, {0, 8}, {1, 9}, {1, 6}};

// Right-aligns in five places, so that text order is also numeric order: 9 and 10 become "    9"
// and "   10", while unpadded "10" would sort before "9". This holds for values from 0 to 99999.
std::string Cinque(std::int32_t v) { return vb::FormatText(std::to_string(v), "@@@@@"); }

// While the pass yields, the window takes no input but the stop window's and Esc: a click
// that changed the wheels or the formation under a running pass would rank one choice
// under the caption of another.
// The inputs a pass locks, all on again after it.
void BloccaInput(frmRitPosAmbi& f, bool abilita) {
    for (int i = 0; i <= 11; ++i) f.chkRuota[i].SetEnabled(abilita);
    // Disabling the two panels covers the controls inside them: formation, number and output
    // buttons in Picture3, date, check box and Calcola in Picture1.
    f.Picture3.SetEnabled(abilita);
    f.Picture1.SetEnabled(abilita);
    // The list is a child of the window, not of Picture1, so it needs its own lock.
    f.ListView[0].SetEnabled(abilita);
}

} // namespace

std::string frmRitPosAmbi::CaptionFormazione(int i) {
    // Indexes 0-7 are cast straight to FamigliaAmbi, so the order of the buttons has to follow the
    // values of that type.
    return i == 8 ? "Tutti i 4005 ambi" : NomeFamiglia(static_cast<FamigliaAmbi>(i));
}

frmRitPosAmbi::frmRitPosAmbi() : ui::Form(FormName) {
    SetCaption("Quintara - Ritardo di posizione degli ambi");
    SetClientSize(13200, 8640);
    // No number can be chosen at the start, since the initial choice is all the ambi, which has no
    // numbered members.
    for (int d = 0; d <= 9; ++d) {
        cmdNumero[d].SetEnabled(false);
        cmdNumero[d].SetTag("0");
    }
    cmdStampa.SetEnabled(false);
    cmdPrintToFile.SetEnabled(false);
    chkRitardiFormazione.SetEnabled(false);
    lblChek1.SetEnabled(false);
    lblChek2.SetEnabled(false);
    Label4.SetVisible(false);
    DTPickerDa.SetVisible(false);
    txtDataFine.SetVisible(false);
    auto& lista = ListView[0];
    // The five columns side by side within the list, room kept for its scroll bar.
    lista.AddColumn("Ambo", 1000, 0);
    lista.AddColumn("Rit. Posizione", 1500, 2);
    lista.AddColumn("Rit. Cronologico", 1700, 2);
    lista.AddColumn("Rapp. RP/RC", 1500, 2);
    lista.AddColumn("Posizione", 1300, 2);

    FormLoad = [this] { Form_Load(); };
    FormUnload = [this](int&) { common::SalvaPosizioneForm(*this); };
    // The index is captured by value: each handler keeps its own after the loop variable is gone.
    for (int i = 0; i <= 11; ++i) chkRuota[i].Click = [this, i] { chkRuota_Click(i); };
    for (int i = 0; i <= 8; ++i) cmdFormazione[i].Click = [this, i] { cmdFormazione_Click(i); };
    for (int d = 0; d <= 9; ++d) cmdNumero[d].Click = [this, d] { cmdNumero_Click(d); };
    cmdCalcola[0].Click = [this] { cmdCalcola_Click(); };
    lista.ColumnClick = [this](int colonna) { ListView_ColumnClick(colonna); };
    cmdGioca.Click = [] { bets::MostraGiocate(); };
    cmdHelp.Click = [] { common::ctx().Guida.HelpContext(4190); };
    cmdStampa.Click = [this] { StampaConDomandaRitPosAmbi(DatiStampa()); };
    cmdPrintToFile.Click = [this] { ScriviRapportoRitPosAmbi(DatiStampa()); };
}

void frmRitPosAmbi::Form_Load() {
    // Marks "all the ambi" as chosen, in agreement with the initial text of lblDescrizione.
    cmdFormazione[8].SetTag("1");
    auto& c = common::ctx();
    c.FormCorrente = this;
    common::PosizionaForm(*this, c.PosizioneCentrata);
    common::ImpostaColoriForm(*this);
    common::CaricaSettaggiRicerca(false);
    for (int i = 0; i <= 8; ++i) cmdFormazione[i].SetToolTipText("Inserisce la formazione indicata");
    for (int d = 0; d <= 9; ++d) cmdNumero[d].SetToolTipText("Seleziona la formazione numero...");
}

FamigliaAmbi frmRitPosAmbi::FormazioneScelta() const {
    for (int i = 0; i <= 8; ++i)
        if (cmdFormazione[i].Tag() == "1") return static_cast<FamigliaAmbi>(i);
    return FamigliaAmbi::TuttiGliAmbi;
}

int frmRitPosAmbi::NumeroScelto() const {
    for (int d = 0; d <= 9; ++d)
        if (cmdNumero[d].Tag() == "1") return d;
    return -1;
}

// Drops the rows shown, the header kept for them and the right to print them in one step, so that
// results never stay under a choice that did not produce them.
void frmRitPosAmbi::SvuotaLista() {
    ListView[0].Clear();
    corsa_.Svuota();
    cmdStampa.SetEnabled(false);
    cmdPrintToFile.SetEnabled(false);
}

void frmRitPosAmbi::chkRuota_Click(int i) {
    // The shared routine may change other wheel boxes too, so the list is emptied after it.
    common::CambiaModificaCancellaRuota(*this, i);
    SvuotaLista();
}

void frmRitPosAmbi::cmdFormazione_Click(int i) {
    // Tags work as a radio group: all are cleared before one is set. The number goes too, because
    // a number picked for one family may not exist in another.
    for (int k = 0; k <= 8; ++k) cmdFormazione[k].SetTag("");
    for (int d = 0; d <= 9; ++d) {
        cmdNumero[d].SetTag("0");
        cmdNumero[d].SetEnabled(false);
    }
    cmdFormazione[i].SetTag("1");
    for (ui::Control* c : {static_cast<ui::Control*>(&chkRitardiFormazione), static_cast<ui::Control*>(&lblChek1),
                           static_cast<ui::Control*>(&lblChek2)})
        c->SetEnabled(i != 8);
    if (i <= 3) {
        // Only the members of the family come on: for i = 2 the range is 1-9, so button 0 stays
        // off. Families 4-7 have no row in Membri and are searched whole.
        for (int d = Membri[i][0]; d <= Membri[i][1]; ++d) cmdNumero[d].SetEnabled(true);
        Descrivi(" Ambi in " + CaptionFormazione(i) + " (tutte)");
    } else if (i <= 7) {
        Descrivi(" Ambi di " + CaptionFormazione(i) + " ");
    } else {
        // A disabled box keeps its tick, and cmdCalcola_Click reads the value without asking
        // whether the box is enabled; clearing it keeps the filter out of a search on all the
        // ambi.
        chkRitardiFormazione.SetValue(ui::vbUnchecked);
        Descrivi(" Tutti i 4005 Ambi ");
    }
    SvuotaLista();
}

void frmRitPosAmbi::Descrivi(std::string testo) {
    // The text is kept beside the label because TestataControlli puts it in the header of the
    // outputs.
    descrizione_ = std::move(testo);
    lblDescrizione.SetCaption(descrizione_);
}

void frmRitPosAmbi::cmdNumero_Click(int d) {
    for (int k = 0; k <= 9; ++k) cmdNumero[k].SetTag("0");
    cmdNumero[d].SetTag("1");
    std::string famiglia;
    // Looks at families 0-3 alone, the ones whose choice enables number buttons. With number 7 the
    // description becomes " Ambi in ", the caption of the family, then " 7".
    for (int i = 0; i <= 3 && famiglia.empty(); ++i)
        if (cmdFormazione[i].Tag() == "1") famiglia = cmdFormazione[i].Caption();
    Descrivi(" Ambi in " + famiglia + " " + std::to_string(d));
    SvuotaLista();
}

void frmRitPosAmbi::cmdCalcola_Click() {
    // The pass yields to the window while it runs, so a second start has to be turned away here.
    if (common::Esecuzione::InCorso()) return;
    if (common::ContaRuoteSelezionate(*this) == 0) return;
    const std::array<bool, 12> ruote = common::RuoteSelezionate(*this);
    common::Periodo periodo;
    // The checks come before the list is touched: a period that can't be read leaves the previous
    // results on screen.
    if (!common::LeggiPeriodo(&DTPickerDa, DTPickerA, periodo,
                              {.SpostaPicker = true, .Fuoco = true, .Ordine = true, .TestoA = &txtDataFine}))
        return;
    auto& c = common::ctx();
    c.IndiceInizioRicerca = periodo.Inizio;
    c.IndiceFineRicerca = periodo.Fine;
    const std::int32_t fine = periodo.Fine;
    const FamigliaAmbi f = FormazioneScelta();
    const TabellaAmbi* tabella = nullptr;
    // The table is fetched just for the families that need it; for the others tabella stays null
    // and goes on as such to AmbiFormazione. A needed table that is missing ends the command.
    if (FamigliaDaTabella(f) && !(tabella = TabellaAmbiInstallata())) return;

    auto& lista = ListView[0];
    lista.Clear();
    // Hidden while it is refilled; the pass shows it again once the rows are in.
    lista.SetVisible(false);
    lblEstrazioniConsiderate.SetCaption("Calcolo ritardo iniziale...");
    const auto archivio = c.Estrazioni.Tutti();
    // The first draw to examine is worked out back from the end draw and the wheels, and replaces
    // the start read with the period, in the shared context as well.
    const std::int32_t inizio = InizioRitardiPosizioneAmbi(archivio, fine, ruote);
    c.IndiceInizioRicerca = inizio;
    const auto ambi = AmbiFormazione(f, NumeroScelto(), tabella);
    const ParametriPosizioneAmbi p{common::PeriodoEstrazioni(inizio, fine), ruote,
                                   chkRitardiFormazione.Value() == ui::vbChecked};
    // Both ends count: draws 801 to 1000 make 1000 - 801 + 1 = 200.
    const std::string pianificate = std::to_string(fine - inizio + 1);

    // Esc stops the pass as the stop button does; a press from before the pass is dropped.
    common::OpzioniEsecuzione o;
    o.Stop = common::FinestraStop::Annulla;
    o.Esc = true;
    o.Barra = &ProgressBar1;
    o.Abilita = [this](bool abilita) { BloccaInput(*this, abilita); };
    // A stopped pass lists the rows it reached.
    const auto esito = common::Esegui(*this, o, [&](common::Esecuzione& e) {
        ProgressBar1.SetMax(fine - inizio);
        // The calculation knows nothing of the window: it asks the first callback whether to stop
        // and reports through the second, where passo moves the bar and contate goes into the
        // label.
        const RisultatoPosizioneAmbi r = CalcolaRitardiPosizioneAmbi(
            archivio, ambi, p,
            {[&] { return e.Stop(); },
             [&](std::int32_t passo, std::int32_t contate) {
                 e.Progresso(passo);
                 lblEstrazioniConsiderate.SetCaption(std::to_string(contate) + " di " + pianificate +
                                                     " estrazioni analizzate");
             }});
        RiempiLista(r);
        ProgressBar1.SetValue(ProgressBar1.Max());
        lista.SetVisible(true);
        // The closing date comes from r.Ultima, not from fine, because a stopped pass may end on
        // an earlier draw; the count shown against the planned one tells the same.
        lblEstrazioniConsiderate.SetCaption(std::to_string(r.Contate) + " di " + pianificate +
                                            " estrazioni analizzate (dal " + common::DataEstrazione(inizio) + " al " +
                                            common::DataEstrazione(r.Ultima) + ")");
    });
    // Past this point the results count as listed: the header is kept and the outputs come on.
    // Otherwise the output buttons are left as they were.
    if (!esito.Mostrabile()) return;
    // The header is read from the controls now, while they still hold what the pass used:
    // BloccaInput kept them locked as it ran. A date changed later does not alter it.
    corsa_.Tieni(TestataControlli());
    cmdStampa.SetEnabled(true);
    cmdPrintToFile.SetEnabled(true);
}

void frmRitPosAmbi::RiempiLista(const RisultatoPosizioneAmbi& r) {
    auto& lista = ListView[0];
    // The rows come in ranking order, whatever order a header click chose before.
    lista.SetSorted(false);
    righe_.Svuota();
    for (const auto& riga : r.Righe) {
        // The row is stored as the texts shown, so list, printout and report carry the same padded
        // figures.
        const RigaRitPosAmbi m{TestoAmboPosizione(riga.Ambo), Cinque(riga.RP), Cinque(riga.RC),
                               RapportoPosizioneAmbo(riga.RP, riga.RC), Cinque(riga.Posizione)};
        // The ambo is the item's own text, cell 0; the other four texts fill cells 1-4 in the
        // order of the columns made in the constructor.
        auto& voce = righe_.Aggiungi(lista, m, m.Ambo, {m.RP, m.RC, m.Rapporto, m.Posizione});
        voce.SetCellBold(0, true);
        voce.SetCellColor(0, BluAmbo);
        voce.SetCellBold(1, true);
        voce.SetCellColor(1, RossoRitardo);
    }
}

void frmRitPosAmbi::ListView_ColumnClick(int colonna) {
    OrdinaAlClic(ListView[0], colonna);
}

DatiRitPosAmbi frmRitPosAmbi::DatiStampa() const {
    // The kept header has precedence; the controls are read when no search is being held.
    DatiRitPosAmbi d = corsa_.Oppure([this] { return TestataControlli(); });
    // The rows in the list's current order.
    d.Righe = righe_.InOrdine(ListView[0]);
    return d;
}

DatiRitPosAmbi frmRitPosAmbi::TestataControlli() const {
    DatiRitPosAmbi d;
    d.Data = vb::FormatData(DTPickerA.Value());
    d.Descrizione = descrizione_;
    // Box 0 stands for all the wheels. When it is ticked the list of abbreviations stays empty and
    // Tutte alone tells the outputs what was searched.
    d.Tutte = chkRuota[0].Value() == ui::vbChecked;
    if (!d.Tutte) d.Sigle = SigleRuoteSpuntate(chkRuota);
    return d;
}

} // namespace stats

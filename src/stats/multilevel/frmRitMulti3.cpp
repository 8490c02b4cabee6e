/*
 * Computes multilevel delays for groups of one to three numbers and shows them in virtual lists,
 * whose cells are made on request from a shared result. A calculation runs inside common::Esegui
 * as one pass over lists 0 to 9 and, in the top 20 mode, a second over lists 10 to 19. Each pass
 * leaves its result in a Passo; contenuti_ ties a list to one part of it through a vector of row
 * indexes, so a sort moves indexes and not rows. usciteDopo_ carries the state of the print
 * buttons out of the run, and corsa_ keeps the heading and levels for the outputs. Two complete
 * passes end in the summary window.
 */
#include "stats/multilevel/frmRitMulti3.h"

#include "common/ArchivioLotto.h"
#include "common/CMouse.h"
#include "common/Context.h"
#include "common/Esecuzione.h"
#include "common/RapportoTesto.h"
#include "common/StampaProtetta.h"
#include "common/modSettaggi.h"
#include "stats/multilevel/frmRitMulti3Top10.h"
#include "stats/shared/ControlliComuni.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <algorithm>
#include <numeric>

namespace stats {

namespace {

const char* const RifiutoNazionale =
    "Non è possibile portare a termine la ricerca: la ruota NZ\r\n"
    "ha iniziato l'attività nel maggio 2005 e alla data \r\n"
    "impostata non sono state effettuate estrazioni sufficienti.\r\n"
    "Per effettuare l'elaborazione deselezionare la ruota NZ.";

// Pads to two places for levels 1 to 99: 7 gives " 7", 12 gives "12".
std::string Livello(int k) { return k < 10 ? " " + std::to_string(k) : std::to_string(k); }

} // namespace

frmRitMulti3::frmRitMulti3() : ui::Form(FormName) {
    SetCaption("Quintara - Ritardi multilivello (consecutivi)");
    SetClientSize(17688, 9816);
    for (int p = 1; p <= 5; ++p) chkPosizione[p].SetEnabled(false);
    cboRuoteDaElaborare.Style = 2;
    for (const char* t : {"Tutte le ruote selez.", "1 Ruota", "2 Ruote", "3 Ruote"}) cboRuoteDaElaborare.AddItem(t);
    cboQuanti.Style = 2;
    for (const char* t : {"1 Numero", "2 Numeri", "3 Numeri"}) cboQuanti.AddItem(t);
    cboOrdinamento.Style = 2;
    cboOrdinamento.AddItem("Ordina per ritardo attuale");
    cboOrdinamento.AddItem("Ordina per numero");
    for (int i = 0; i <= 19; ++i) {
        auto& cbo = cboLivello[i];
        cbo.Style = 2;
        // Combos 1 to 4 hold level 1 with a trailing blank. The calculation reads the text through
        // vb::ValTroncato, so both spellings count as 1.
        for (int k = 1; k <= 30; ++k) cbo.AddItem(k == 1 && i >= 1 && i <= 4 ? " 1 " : Livello(k));
        auto& lista = ListView[i];
        lista.AddColumn("N.", 1100);
        lista.AddColumn("Ruote", 1200);
        lista.AddColumn("Rit.", 800, 1);
        lista.GridLines = true;
        // Lists 10 to 19 get the same columns and levels as the others but stay hidden with their
        // combos and boxes; the second pass of the top 20 mode fills them.
        if (i >= 10) {
            lista.SetVisible(false);
            cbo.SetVisible(false);
            chkListaAttiva[i].SetVisible(false);
        }
    }
    // Ticked and then hidden, this box can't be cleared by the user, so a first pass has at least
    // list 0 to compute.
    chkListaAttiva[0].SetValue(ui::vbChecked);
    chkListaAttiva[0].SetVisible(false);
    ListViewOrdinamento.AddColumn("N.");
    ListViewOrdinamento.AddColumn("Rit.");
    ListViewOrdinamento.SetVisible(false);
    // Hidden but still read: Form_Load puts it on item 0, which makes p.PerNumero false and has
    // MostraLista mark the lists as descending by delay.
    cboOrdinamento.SetVisible(false);
    txtDataFine.SetEnabled(false);
    txtDataFine.SetToolTipText("Data fine ricerca");
    txtDataFine.SetVisible(false);
    cmdGioca.SetVisible(false);
    cmdStampa.SetEnabled(false);
    cmdPrintToFile.SetEnabled(false);

    FormLoad = [this] { Form_Load(); };
    FormUnload = [this](int&) { common::SalvaPosizioneForm(*this); };
    cmdCalcola.Click = [this] { cmdCalcola_Click(); };
    chkRuota.On(&ui::Control::Click, [this](int i) { chkRuota_Click(i); });
    chkPosDet.Click = [this] { chkPosDet_Click(); };
    chkPosizione.On(&ui::Control::Click, [this](int) { CancellaListati(); });
    chkListaAttiva.On(&ui::Control::Click, [this](int i) { chkListaAttiva_Click(i); });
    for (int i = 0; i <= 19; ++i) ListView[i].ColumnClick = [this, i](int c) { ListView_ColumnClick(i, c); };
    cmdHelp.Click = [] { common::ctx().Guida.HelpContext(4080); };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    cmdPrintToFile.Click = [this] { cmdPrintToFile_Click(); };
}

void frmRitMulti3::Form_Load() {
    cboOrdinamento.SetListIndex(0);
    // Lists 0 to 9 open ticked on levels 1 to 10. The hidden combos get their levels in
    // cmdCalcola_Click, when the top 20 mode is chosen.
    for (int i = 0; i <= 9; ++i) {
        cboLivello[i].SetListIndex(i);
        chkListaAttiva[i].SetValue(ui::vbChecked);
    }
    auto& c = common::ctx();
    c.FormCorrente = this;
    common::PosizionaForm(*this, c.PosizioneCentrata);
    common::ImpostaColoriForm(*this);
    common::CaricaRuoteConNazionale();
    cboQuanti.SetListIndex(0);
    cboRuoteDaElaborare.SetListIndex(1);
}

// Box 0 stands for wheels 1 to 10 whatever their own boxes say, and wheel 11 joins only by its own
// tick. Box 0 alone gives 10 wheels, boxes 0 and 11 give 11, boxes 3 and 11 give 2.
void frmRitMulti3::AnalisiRuote() {
    NumeroRuoteScelte = 0;
    RuoteScelte.fill(false);
    if (chkRuota[0].Value() == ui::vbChecked) {
        for (int w = 1; w <= 10; ++w) RuoteScelte[static_cast<std::size_t>(w)] = true;
        NumeroRuoteScelte = 10;
        if (chkRuota[11].Value() == ui::vbChecked) {
            RuoteScelte[11] = true;
            NumeroRuoteScelte = 11;
        }
        return;
    }
    for (int w = 1; w <= 11; ++w)
        if (chkRuota[w].Value() == ui::vbChecked) {
            RuoteScelte[static_cast<std::size_t>(w)] = true;
            ++NumeroRuoteScelte;
        }
}

void frmRitMulti3::CancellaListati() {
    for (int i = 0; i <= 19; ++i) {
        ListView[i].Clear();
        // Resetting the content drops this list's share of the Passo; the result is freed when its
        // last holder lets go.
        contenuti_[static_cast<std::size_t>(i)] = {};
    }
    corsa_.Svuota();
    cmdStampa.SetEnabled(false);
    cmdPrintToFile.SetEnabled(false);
    // Inside a calculation the buttons are locked: they stay off when it ends early.
    usciteDopo_ = false;
}

// The bar is left out because it has to keep moving while the other controls are locked. The
// pointers are borrowed: the controls stay owned by the form.
std::vector<ui::Control*> frmRitMulti3::Comandi() {
    std::vector<ui::Control*> comandi;
    for (ui::Control* c : Controls())
        if (c != &ProgressBar1.Controllo()) comandi.push_back(c);
    return comandi;
}

void frmRitMulti3::cmdCalcola_Click() {
    // A run lets events through while it works, so this handler can be entered again before the
    // first click has returned.
    if (common::Esecuzione::InCorso()) return;
    // Every calculation needs a wheel, the pooled one too: with none it would list every
    // group with the same count of draws.
    if (common::ContaRuoteSelezionate(*this) == 0) return;
    const bool top20 = chkTop10.Value() == ui::vbChecked;
    // Read before the first pass moves the picker. With 01/01/1960 chosen, the picker may go back
    // to a draw of December 1959, yet the year test sees 1960 in both passes.
    const std::string dataScelta = vb::FormatData(DTPickerA.Value());
    // The top 20 mode overrides the user's levels and ticks: list l takes level l + 1 and all
    // twenty lists take part.
    if (top20) {
        for (int l = 0; l <= 19; ++l) {
            cboLivello[l].SetListIndex(l);
            chkListaAttiva[l].SetValue(ui::vbChecked);
        }
        ProgressBar1.SetCaptionEsc("Calcolo livelli da 1 a 10");
    } else {
        ProgressBar1.SetCaptionEsc();
    }

    // No second calculation inside a running one: every input waits for the end, and a
    // stop comes only from Esc or the close box.
    usciteDopo_.reset();
    common::OpzioniEsecuzione o;
    o.Ingressi = Comandi();
    o.Esc = true;
    o.Barra = &ProgressBar1;
    // Each pointer stays null if its pass is refused before it has a result.
    std::shared_ptr<const Passo> primo, secondo;
    const auto esito = common::Esegui(*this, o, [&](common::Esecuzione& e) {
        FinePasso fine = CalcolaRitardiMultilivello(0, dataScelta, primo, e);
        if (top20 && fine == FinePasso::Completo) {
            ProgressBar1.SetCaptionEsc("Calcolo livelli da 11 a 20");
            fine = CalcolaRitardiMultilivello(10, dataScelta, secondo, e);
        }
        ProgressBar1.SetCaption("");
        return fine;
    });
    if (!esito.Mostrabile()) return;
    const FinePasso fine = esito.Righe;
    // The buttons are set here, after Esegui has ended, because they are among the locked inputs
    // during the run. Without a value, as after a refusal that came before CancellaListati, they
    // keep their earlier state along with the earlier lists.
    if (usciteDopo_) {
        cmdStampa.SetEnabled(*usciteDopo_);
        cmdPrintToFile.SetEnabled(*usciteDopo_);
    }
    // A stopped run is kept as well, since its lists can be printed. On false, CancellaListati has
    // already emptied corsa_; with no value, the heading of the earlier run stays valid for its
    // rows.
    if (usciteDopo_.value_or(false)) {
        TestataLivelli t{IntestazioneControlli(), {}};
        for (int l = 0; l <= 9; ++l) t.Livelli[static_cast<std::size_t>(l)] = cboLivello[l].Text();
        corsa_.Tieni(std::move(t));
    }
    // A stop or a refusal in either pass ends the whole calculation: no summary of a
    // half-computed set of levels.
    if (!top20 || fine != FinePasso::Completo || StopRequested()) return;
    if (!primo || !secondo) return;
    // The order matters to the summary: levels 0 to 9 of this vector go with the first result, 10
    // to 19 with the second.
    std::vector<int> livelli;
    for (int l = 0; l <= 19; ++l) livelli.push_back(vb::ValTroncato(cboLivello[l].Text(), vb::LimiteLng));
    ui::form<frmRitMulti3Top10>().Mostra(*this, primo->Risultato, secondo->Risultato, livelli,
                                         cboQuanti.ListIndex() + 1, primo->Modo, dataScelta);
}

// Runs one pass over the ten lists from primaLista, which is 0 or 10. fatto is set as soon as
// there is a result to show, so it is filled after a stop and after the refusal for wheel NZ, but
// not after the other refusals. Completo is the one outcome that lets the caller go on to the
// second pass or the summary.
frmRitMulti3::FinePasso frmRitMulti3::CalcolaRitardiMultilivello(int primaLista, const std::string& dataScelta,
                                                                 std::shared_ptr<const Passo>& fatto,
                                                                 common::Esecuzione& e) {
    common::CMouse mouse;
    mouse.SetPointer(11);
    auto& c = common::ctx();

    // The year is the last four characters, so the text must have at least four: "31/12/1959" is
    // refused, "01/01/1960" passes.
    if (vb::Val(dataScelta.substr(dataScelta.size() - 4)) < 1960) {
        ui::MsgBox("Non è possibile effettuare la ricerca con data inferiore all'anno 1960!", ui::vbExclamation,
                   "Errore");
        return FinePasso::Rifiutato;
    }
    common::Periodo periodo;
    if (!common::LeggiPeriodoPannello(DTPickerA, periodo)) return FinePasso::Rifiutato;
    c.IndiceInizioRicerca = periodo.Inizio;
    c.IndiceFineRicerca = periodo.Fine;
    txtDataFine.SetText(vb::FormatData(DTPickerA.Value()));

    AnalisiRuote();
    if (common::ContaPosizioniDeterminate(*this) == 0) return FinePasso::Rifiutato;
    ParametriMultilivello p;
    p.Posizioni = common::SelezionaPosizioniDeterminate(*this);
    // Only the first pass empties the lists; doing it in the second would wipe the levels 1 to 10
    // just shown.
    if (primaLista == 0) CancellaListati();
    e.Progresso(0);
    e.Aggiorna();

    // Just the end comes from the panel: the count starts from the fixed EstrazioneInizio1947, not
    // from periodo.Inizio.
    p.Periodo = common::PeriodoEstrazioni(common::EstrazioneInizio1947, periodo.Fine);
    p.Filtro = common::FiltroCorrente();
    p.InizioNazionale = c.PrimaEstrazioneRuota[11];
    p.Ruote = RuoteScelte;
    // The combo's index is the enum value, so items and ModoRuoteMultilivello must keep the same
    // order. With nothing selected the index is -1, which max turns into the first item; cboQuanti
    // is brought into 1 to 3 in the same way.
    p.Modo = static_cast<ModoRuoteMultilivello>(std::max(0, cboRuoteDaElaborare.ListIndex()));
    p.Quanti = std::clamp(cboQuanti.ListIndex() + 1, 1, 3);
    p.PerNumero = cboOrdinamento.ListIndex() == 1;
    // liste and p.Livelli grow in step, so result k belongs to list liste[k]. With lists 1 and 2
    // unticked, liste begins 0, 3, 4 and the second result goes to list 3.
    std::vector<int> liste;
    for (int l = primaLista; l < primaLista + 10; ++l) {
        if (chkListaAttiva[l].Value() != ui::vbChecked) continue;
        liste.push_back(l);
        // A text that reads as 0 becomes level 1.
        p.Livelli.push_back(std::max(1, vb::ValTroncato(cboLivello[l].Text(), vb::LimiteLng)));
    }
    bool fermato = false;
    auto passo = std::make_shared<Passo>();
    passo->Modo = p.Modo;
    // The callback moves the bar and answers whether to stop. fermato keeps that answer, so a stop
    // is reported even if the result isn't marked Interrotto.
    passo->Risultato = stats::CalcolaRitardiMultilivello(c.Estrazioni.Tutti(), p, [&](int fatti, int totale) {
        if (totale > 0 && ProgressBar1.Max() != totale) ProgressBar1.SetMax(totale);
        e.Progresso(fatti);
        fermato = e.Stop();
        return fermato;
    });
    const RisultatoMultilivello& r = passo->Risultato;
    if (r.Esito == EsitoMultilivello::RuoteInsufficienti) {
        ui::MsgBox("Numero ruote selezionate insufficiente !", ui::vbExclamation, "Errore");
        return FinePasso::Rifiutato;
    }
    fatto = passo;
    for (std::size_t k = 0; k < liste.size(); ++k) {
        ListView[liste[k]].Clear();
        contenuti_[static_cast<std::size_t>(liste[k])] = {};
        // The result may hold fewer lists than were asked for, or empty ones, so the index is
        // checked before use.
        if (k < r.Liste.size() && !r.Liste[k].empty()) MostraLista(liste[k], passo, k);
    }
    ProgressBar1.SetValue(ProgressBar1.Max());
    if (r.Esito == EsitoMultilivello::RifiutoNazionale) {
        // The lists keep what was computed before the refusal, without placeholders; the
        // print buttons follow what they hold.
        bool righe = false;
        for (int l = 0; l <= 9; ++l) righe = righe || ListaConRighe(l);
        usciteDopo_ = righe;
        ui::MsgBox(RifiutoNazionale, ui::vbExclamation, "Errore");
        return FinePasso::Rifiutato;
    }
    // Runs after the NZ refusal has returned, so that case gets no placeholders. Unticked lists
    // aren't in liste and stay blank.
    for (int l : liste)
        if (ListView[l].Count() == 0) MostraSegnaposto(l);
    usciteDopo_ = true;
    return fermato || r.Esito == EsitoMultilivello::Interrotto ? FinePasso::Fermato : FinePasso::Completo;
}

// Ties list l to one list of the pass without copying rows: ordine starts as 0, 1, 2 and so on,
// the order of the calculation. The sort key counts columns from 0, so 2 is the delay and 0 the
// numbers. The content must be complete before SetVirtual, because the cell callback reads
// contenuti_[l] at the time of each request.
void frmRitMulti3::MostraLista(int l, const std::shared_ptr<const Passo>& passo, std::size_t lista) {
    Contenuto& c = contenuti_[static_cast<std::size_t>(l)];
    c = {};
    c.passo = passo;
    c.lista = lista;
    c.ordine.resize(passo->Risultato.Liste[lista].size());
    std::iota(c.ordine.begin(), c.ordine.end(), 0U);
    c.discendente = cboOrdinamento.ListIndex() != 1;
    ListView[l].SetSortKey(c.discendente ? 2 : 0);
    ListView[l].SetSortOrder(c.discendente ? 1 : 0);
    ListView[l].SetVirtual(static_cast<int>(c.ordine.size()),
                           [this, l](int riga, int colonna) { return Cella(l, riga, colonna); });
}

void frmRitMulti3::MostraSegnaposto(int l) {
    Contenuto& c = contenuti_[static_cast<std::size_t>(l)];
    c = {};
    c.segnaposto = true;
    ListView[l].SetVirtual(1, [this, l](int riga, int colonna) { return Cella(l, riga, colonna); });
}

// Rows count from 1 and columns from 0; a row out of range gives an empty text. The row goes
// through ordine: if ordine[0] is 41, row 1 shows group 41 of the result.
std::string frmRitMulti3::Cella(int l, int riga, int colonna) const {
    const Contenuto& c = contenuti_[static_cast<std::size_t>(l)];
    if (c.segnaposto) return colonna == 0 ? "--" : colonna == 1 ? "N.D." : "";
    if (!c.passo || riga < 1 || static_cast<std::size_t>(riga) > c.ordine.size()) return "";
    const auto& r = c.passo->Risultato;
    const GruppoRitardo& g = r.Liste[c.lista][c.ordine[static_cast<std::size_t>(riga - 1)]];
    switch (colonna) {
    case 0: return TestoGruppo(g);
    case 1: return TestoRuote(r, g, c.passo->Modo);
    case 2: return vb::FormatText(std::to_string(g.Ritardo), "@@@@");
    default: return "";
    }
}

bool frmRitMulti3::ListaConRighe(int l) const { return ListView[l].Count() > 0; }

void frmRitMulti3::ListView_ColumnClick(int i, int colonna) {
    Contenuto& c = contenuti_[static_cast<std::size_t>(i)];
    // Columns count from 1 here. A placeholder or empty list has no pass behind it, so a click
    // leaves it alone.
    if (!c.passo || colonna < 1 || colonna > 3) return;
    // The common list behaviour: a list sorted descending becomes ascending, any other
    // descending; keys are the numbers behind the cells, equal keys in the calculation's order.
    c.discendente = !c.discendente;
    const auto& righe = c.passo->Risultato.Liste[c.lista];
    auto chiave = [&](std::uint32_t k) {
        const GruppoRitardo& g = righe[k];
        switch (colonna) {
        // Packs the group into one integer that orders by first, then second, then third number:
        // 5, 12, 90 gives 5 * 65536 + 12 * 256 + 90 = 330842. The last two must stay below 256, as
        // Lotto numbers up to 90 do.
        case 1: return static_cast<std::int64_t>(g.Numeri[0]) << 16 | g.Numeri[1] << 8 | g.Numeri[2];
        case 2: return static_cast<std::int64_t>(g.Ruote);
        default: return static_cast<std::int64_t>(g.Ritardo);
        }
    };
    // Starting again from the plain order is what puts ties in the calculation's order; sorting
    // the previous permutation would leave them as the last click did.
    std::iota(c.ordine.begin(), c.ordine.end(), 0U);
    std::stable_sort(c.ordine.begin(), c.ordine.end(), [&](std::uint32_t a, std::uint32_t b) {
        return c.discendente ? chiave(a) > chiave(b) : chiave(a) < chiave(b);
    });
    ListView[i].SetSortKey(colonna - 1);
    ListView[i].SetSortOrder(c.discendente ? 1 : 0);
    ListView[i].SetVirtual(static_cast<int>(c.ordine.size()),
                           [this, i](int riga, int col) { return Cella(i, riga, col); });
}

// Greys the list and its combo but keeps the rows shown; the next calculation empties an unticked
// list and doesn't refill it.
void frmRitMulti3::chkListaAttiva_Click(int i) {
    const bool attiva = chkListaAttiva[i].Value() != ui::vbUnchecked;
    ListView[i].SetEnabled(attiva);
    cboLivello[i].SetEnabled(attiva);
}

// The shown results were counted on other wheels, so they are dropped along with their heading.
void frmRitMulti3::chkRuota_Click(int i) {
    common::CambiaRuotaConNazionale(*this, i);
    CancellaListati();
}

void frmRitMulti3::chkPosDet_Click() {
    common::AbilitaPosizioniDeterminate(*this);
    CancellaListati();
}

ListeMultilivelloMostrate frmRitMulti3::ListeMostrate() const {
    ListeMultilivelloMostrate liste;
    for (int l = 0; l <= 9; ++l) {
        auto& lista = liste[static_cast<std::size_t>(l)];
        lista.Livello = corsa_.Vuoto() ? cboLivello[l].Text() : corsa_->Livelli[static_cast<std::size_t>(l)];
        // The pooled lists run to 117,480 rows: each is made from the list's rows, in the
        // list's order, as it is written, not copied.
        lista.Quante = static_cast<std::size_t>(ListView[l].Count());
        // Leggi counts from 0 and Cella from 1, so i = 0 reads row 1. The lambda reads through
        // this form when called, so the form must outlive it and a sort made in between changes
        // what it returns. The largest list is all triples of 90 numbers: 90 * 89 * 88 / 6 =
        // 117,480.
        lista.Leggi = [this, l](std::size_t i) -> ListaMultilivelloMostrata::Cella3 {
            const int r = static_cast<int>(i) + 1;
            return {Cella(l, r, 0), Cella(l, r, 1), Cella(l, r, 2)};
        };
    }
    return liste;
}

// A kept run answers with the heading it was counted under, even if the date has been changed
// since.
common::IntestazioneAnalisi frmRitMulti3::Intestazione() {
    return corsa_.Vuoto() ? IntestazioneControlli() : corsa_->Intestazione;
}

common::IntestazioneAnalisi frmRitMulti3::IntestazioneControlli() {
    common::IntestazioneAnalisi t;
    t.DataFine = vb::FormatData(DTPickerA.Value());
    t.Tutte = chkRuota[0].Value() == ui::vbChecked;
    t.Sigle = SigleRuoteSpuntate(chkRuota);
    t.Restrizioni = common::DescrizioneRestrizioni(false);
    t.Posizioni = common::DescrizionePosizioniDeterminate(*this);
    return t;
}

// Heading and time are fixed before the dialog, while the rows are read from the lists as they are
// printed. The lambda refers to these locals, so it must run before the method returns.
void frmRitMulti3::cmdStampa_Click() {
    const common::IntestazioneAnalisi t = Intestazione();
    const ListeMultilivelloMostrate liste = ListeMostrate();
    const std::string adesso = common::DataOraTitolo();
    common::StampaConDialogo(corsa_,
                             [&](ui::Printer& p, int copie) { StampaRitardiMultilivello(p, copie, t, liste, adesso); });
}

void frmRitMulti3::cmdPrintToFile_Click() {
    const common::IntestazioneAnalisi t = Intestazione();
    const std::string file = common::ChiediFileRapporto(corsa_, NomeRapportoRitardiMultilivello(t));
    // No name, no report: the rows are not read at all.
    if (file.empty()) return;
    common::ScriviRapporto(file, RapportoRitardiMultilivello(t, ListeMostrate(), common::DataOraTitolo()));
}

} // namespace stats

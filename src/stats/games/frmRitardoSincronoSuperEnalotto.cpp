/*
 * Offers two separate calculations on the SuperEnalotto draws, each with its own page, list, row
 * store and print button: the synchronous delays by group in list 0, and the RLS1 values of each
 * number for a typed level in list 1. cmdRileva_Click fills the first and cmdRilevaLivelli_Click
 * the second, clearing the list and its store together. Each then calls TieniCorsa, which records
 * the period or level its rows belong to. Mostrati combines both lists with those records for the
 * printout.
 */
#include "stats/games/frmRitardoSincronoSuperEnalotto.h"

#include "common/CMouse.h"
#include "common/Context.h"
#include "common/Esecuzione.h"
#include "common/RapportoTesto.h"
#include "common/StampaProtetta.h"
#include "common/frmDati.h"
#include "common/modSettaggi.h"
#include "stats/games/FinestreGioco.h"
#include "stats/delays/StampaRitardoSincrono.h"
#include "stats/games/RitardoSincronoSuper.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <algorithm>

namespace stats {

namespace {

// Colours are written with red in the lowest byte and blue in the highest: 128 is hex 000080, a
// dark red, 8388608 is 800000, a dark blue, and 16384 is 004000, a dark green.
constexpr ui::Color RossoScuroSinc = 128, BluScuroSinc = 8388608, VerdeScuroSinc = 16384;


} // namespace

// Both calculations stop on Esc or the close box, with the window's bar; a stopped one
// leaves its view as it was.
common::OpzioniEsecuzione frmRitardoSincronoSuperEnalotto::OpzioniCalcolo() {
    common::OpzioniEsecuzione o;
    o.Esc = true;
    o.Barra = &ProgressBar1;
    return o;
}

frmRitardoSincronoSuperEnalotto::frmRitardoSincronoSuperEnalotto() : ui::Form(FormName) {
    SetCaption("Ritardi sincroni di livello SuperEnalotto");
    SetClientSize(10200, 8760);
    FrameSincroni[1].SetVisible(false);
    // The lists stand on the window over their pages, so they follow them: the second
    // would otherwise cover the first page's results.
    ListView[1].SetVisible(false);
    txtDataInizio.SetToolTipText("Data inizio ricerca");
    txtDataFine.SetToolTipText("Data fine ricerca");
    for (const char* o : {"Ordina per ritardo sincrono", "Ordina per ritardo cronologico",
                          "Ordina per rapporto sincrono/cronologico"})
        cboOrdinamento[0].AddItem(o);
    for (const char* o : {"Ordina per RLS1 attuale", "Ordina per RLS1 storico", "Ordina per numero"})
        cboOrdinamento[2].AddItem(o);
    // The order combos in use have indexes 0 and 2, matching the situation list and the RLS1 list;
    // index 2 therefore belongs to ListView[1].
    for (int i : {0, 2}) {
        cboOrdinamento[i].Style = 2;
        cboOrdinamento[i].SetToolTipText("Tipo di ordinamento");
    }
    txtLivello.SetToolTipText("RLS1 Globale");
    const std::pair<const char*, int> colonne0[] = {{"Rit cronol.", 1150}, {"n1", 400},       {"n2", 400},
                                                    {"n3", 400},          {"n4", 400},       {"n5", 400},
                                                    {"n6", 400},          {"Rit sinc", 900}, {"Rapporto", 1200},
                                                    {"Liv.", 500},        {"Note", 1700}};
    // The first column is told apart by its title to get its own alignment, so renaming it in the
    // table means renaming it in this test as well.
    for (const auto& [t, w] : colonne0) ListView[0].AddColumn(t, w, std::string(t) == "Rit cronol." ? 0 : 2);
    // The pointers from c_str() hold as long as colonneRls1_ is unchanged; the table is used up in
    // the next loop, before a run can replace the headings.
    const std::pair<const char*, int> colonne1[] = {
        {"Numero", 1000}, {colonneRls1_[0].c_str(), 2500}, {colonneRls1_[1].c_str(), 2500}, {"Note", 1750}};
    for (const auto& [t, w] : colonne1) ListView[1].AddColumn(t, w, std::string(t) == "Numero" ? 0 : 2);
    ListView[1].SetToolTipText("Risultato elaborazione");
    for (int i = 0; i <= 1; ++i) {
        cmdStampa[i].SetEnabled(false);
        cmdStampa[i].SetToolTipText("Stampa il risultato dell'elaborazione");
        cmdGioca[i].SetToolTipText("Inserisci la giocata in archivio oppure stampa la bolletta");
        cmdGioca[i].Click = [] { MostraGiocateGioco(Gioco::SuperEnalotto); };
    }
    cmdRileva.SetToolTipText("Inizia l'elaborazione");
    cmdRilevaLivelli.SetToolTipText("Inizia l'elaborazione");

    FormLoad = [this] {
        auto& c = common::ctx();
        c.FormCorrente = this;
        common::PosizionaForm(*this, c.PosizioneCentrata);
        common::ImpostaColoriForm(*this);
        common::CaricaSettaggiRicerca(true);
        cboOrdinamento[0].SetText("Ordina per ritardo sincrono");
        cboOrdinamento[2].SetText("Ordina per RLS1 attuale");
    };
    FormUnload = [this](int&) { common::SalvaPosizioneForm(*this); };
    cmdComandi.On(&ui::Control::Click, [this](int i) {
        // Frame and list of the same index are switched together, so the list of the page left
        // behind does not cover the new one.
        for (int k = 0; k <= 1; ++k) {
            FrameSincroni[k].SetVisible(i == k);
            ListView[k].SetVisible(i == k);
        }
        lblDescrizione.SetCaption(i == 0 ? "Situazione attuale (Rls 1<--->5)" : "Rls1 Globale");
        // The focus moves after the page has been made visible, because a hidden control cannot
        // take it.
        if (i == 1) ui::Fuoco(txtLivello);
    });
    cmdRileva.Click = [this] { cmdRileva_Click(); };
    cmdRilevaLivelli.Click = [this] { cmdRilevaLivelli_Click(); };
    // The rows of list 1 belong to the level they were calculated for, so editing the level
    // empties the list and its store at once.
    txtLivello.Change = [this] {
        ListView[1].Clear();
        rls1_.Svuota();
    };
    // Selects the first two characters on entry, so that typing replaces a level of one or two
    // digits.
    txtLivello.GotFocus = [this] {
        txtLivello.SelStart = 0;
        txtLivello.SelLength = 2;
    };
    // The key arrives by reference, and what the filter returns takes its place.
    txtLivello.KeyPress = [](int& tasto) { tasto = common::FiltraTastoNumerico(tasto); };
    cmdHelp.Click = [] { common::ctx().Guida.HelpContext(6110); };
    cmdStampa.On(&ui::Control::Click, [this](int i) {
        // The button stays enabled after a run, but editing the level can empty list 1 afterwards,
        // so the row count is checked at each click.
        if (common::RifiutaStampaVuota(ListView[i].Count() == 0)) return;
        const SincroniSuperMostrati m = Mostrati();
        common::StampaConDialogo([&](ui::Printer& p, int copie) {
            if (i == 0)
                StampaSituazioneSuper(p, copie, m);
            else
                StampaRls1GlobaleSuper(p, copie, m);
        });
    });
}

void frmRitardoSincronoSuperEnalotto::cmdRileva_Click() {
    if (common::Esecuzione::InCorso()) return;
    common::CMouse mouse;
    mouse.SetPointer(11);
    common::Periodo periodo;
    // A refused period returns with the list untouched. The calculation below uses the end of the
    // period; the start goes into the headings through TieniCorsa.
    if (!common::LeggiPeriodo(&DTPickerDa, DTPickerA, periodo, {.SuperEnalotto = true})) return;
    ProgressBar1.SetMax(250);
    const auto esito = common::Esegui(*this, OpzioniCalcolo(), [&](common::Esecuzione& e) {
        // This calculation is given a stop test and no progress callback, so the bar is set to its
        // full 250 after the run ends.
        return RigheSincroneSuper(common::ctx().SuperEnalotto.Tutti(), periodo.Fine, [&e] { return e.Stop(); });
    });
    if (!esito.Avviata || esito.Fermata) return;
    const auto& righe = esito.Righe;
    ProgressBar1.SetValue(250);
    auto& lista = ListView[0];
    // The old rows are removed here, after the test for a stopped run, and list and store are
    // emptied in the same step.
    lista.Clear();
    situazione_.Svuota();
    const std::string testo = cboOrdinamento[0].Text();
    // The order is chosen by the item's text, and a text that matches neither of the first two
    // falls to the ratio, the third item.
    const OrdineSituazione ordine = testo == "Ordina per ritardo cronologico" ? OrdineSituazione::Cronologico
                                    : testo == "Ordina per ritardo sincrono"  ? OrdineSituazione::Sincrono
                                                                              : OrdineSituazione::Rapporto;
    for (const VoceSituazione& v : ElencoSincroniSuper(righe, ordine)) {
        const auto& riga = righe[v.Gruppo];
        // Gruppo counts from 0 as an index into righe, while Ritardi expects the group's number
        // counted from 1: index 0 is passed as 1.
        const RitardiGruppo ritardi = riga.Ritardi(static_cast<int>(v.Gruppo) + 1);
        std::vector<std::string> celle;
        // A 0 among the numbers stands for an unused place and becomes an empty cell, which keeps
        // the later values in their own columns.
        for (int n : riga.Numeri) celle.push_back(n ? std::to_string(n) : "");
        celle.push_back(std::to_string(riga.Ritardo));
        celle.push_back(ritardi.HaRapporto() ? TestoRapportoSincrono(ritardi.Rapporto()) : "---");
        celle.push_back(std::to_string(ritardi.Livello));
        celle.push_back(v.Migliore ? EtichettaMigliore(ritardi.Livello) : "");
        // Eleven places match the eleven columns: the chronological delay first, then six numbers
        // and four values from celle. std::copy does not check the length, so a new cell needs a
        // wider array and another column.
        std::array<std::string, 11> mostrata{vb::ADestra(ritardi.Cronologico, 6)};
        std::copy(celle.begin(), celle.end(), mostrata.begin() + 1);
        auto& voce = situazione_.Aggiungi(lista, mostrata, mostrata[0], celle);
        // Cells are coloured by position: 0 is the chronological delay, 1 to 6 the numbers, 7 the
        // synchronous delay and 8 the ratio. Moving a column means moving these indexes too.
        voce.SetCellColor(0, RossoScuroSinc);
        voce.SetCellBold(0, true);
        for (int k = 1; k <= 6; ++k) {
            voce.SetCellColor(k, BluScuroSinc);
            voce.SetCellBold(k, true);
        }
        voce.SetCellColor(7, RossoScuroSinc);
        voce.SetCellBold(7, true);
        voce.SetCellColor(8, VerdeScuroSinc);
        voce.SetCellBold(8, true);
    }
    TieniCorsa(0);
    cmdStampa[0].SetEnabled(true);
}

// Takes the period and level from the controls as they stand now; TieniCorsa picks from it the
// parts it has to keep.
frmRitardoSincronoSuperEnalotto::CorsaSincroni frmRitardoSincronoSuperEnalotto::Impostazioni() const {
    return {{vb::FormatData(DTPickerDa.Value()), vb::FormatData(DTPickerA.Value())}, txtLivello.Text(), true};
}

void frmRitardoSincronoSuperEnalotto::TieniCorsa(int lista) {
    // Each list keeps the period or level of its own run; the other, while it lists nothing,
    // those shown at this one.
    const CorsaSincroni ora = Impostazioni();
    // For example, a run of list 1 at level 3 with list 0 empty stores both period and level. A
    // later run of list 0 replaces the period, and the level stays 3 as long as list 1 has rows.
    if (lista == 0 || ListView[0].Count() == 0) corsa_.Periodo = ora.Periodo;
    if (lista == 1 || ListView[1].Count() == 0) corsa_.Livello = ora.Livello;
    corsa_.Tenuta = true;
}

// Works on the level typed in txtLivello. A level below 1 empties the list and asks for another,
// whereas a stopped run leaves the earlier rows in place.
void frmRitardoSincronoSuperEnalotto::cmdRilevaLivelli_Click() {
    if (common::Esecuzione::InCorso()) return;
    common::CMouse mouse;
    mouse.SetPointer(11);
    const auto& dati = ui::form<common::frmDati>();
    // The bounds come from the shared frmDati form, true for the start and false for the end, and
    // not from the date pickers of this window.
    const std::int32_t inizio = dati.Indice(true);
    const std::int32_t fine = dati.Indice(false);
    auto& lista = ListView[1];
    ProgressBar1.SetMax(90);
    // The text is turned into a number and rounded before the test: 1.6 searches level 2, while
    // 0.4 rounds to 0 and is refused, as is an empty box.
    const double livello = vb::Round(vb::Val(txtLivello.Text()));
    if (livello < 1) {
        lista.Clear();
        rls1_.Svuota();
        ui::MsgBox("Inserire il livello da ricercare", ui::vbOKOnly);
        ui::Fuoco(txtLivello);
        return;
    }
    // The limit is applied while the value is still a double, because converting one too large for
    // an int has no defined result.
    const int n = static_cast<int>(std::min(livello, 1e6));
    const auto esito = common::Esegui(*this, OpzioniCalcolo(), [&](common::Esecuzione& e) {
        return Rls1GlobaleSuper(
            common::ctx().SuperEnalotto.Tutti(), inizio, fine, n, [&e](double v) { e.Progresso(v); },
            [&e] { return e.Stop(); });
    });
    if (!esito.Avviata || esito.Fermata) return;
    const RisultatoRls1Globale& r = esito.Righe;
    ProgressBar1.SetValue(90);
    lista.Clear();
    rls1_.Svuota();
    // The headings name the level, so they are rebuilt for each finished run. They are kept in
    // colonneRls1_ as well, from where Mostrati passes them to the printout.
    colonneRls1_ = {IntestazioneRls1Attuale(n), IntestazioneRls1Storico(n)};
    lista.ColumnHeaders()[1].Text = colonneRls1_[0];
    lista.ColumnHeaders()[2].Text = colonneRls1_[1];
    const std::string testo = cboOrdinamento[2].Text();
    // A text that matches neither RLS1 order sorts by number, the third item.
    const OrdineRls1 ordine = testo == "Ordina per RLS1 attuale"   ? OrdineRls1::Attuale
                              : testo == "Ordina per RLS1 storico" ? OrdineRls1::Storico
                                                                   : OrdineRls1::Numero;
    // p is both the number shown in the first column and its index in r.Numeri.
    for (int p : ElencoRls1Globale(r, ordine)) {
        const Rls1Numero& v = r.Numeri[static_cast<std::size_t>(p)];
        // A value of 0 or less has nothing to show and appears as "---".
        const std::array<std::string, 4> mostrata{vb::ADestra(p, 4),
                                                  v.Attuale > 0 ? TestoRapportoSincrono(v.Attuale) : "---",
                                                  v.Storico > 0 ? TestoRapportoSincrono(v.Storico) : "---",
                                                  NotaRls1Globale(r, p)};
        auto& voce = rls1_.Aggiungi(lista, mostrata, mostrata[0], {mostrata.begin() + 1, mostrata.end()});
        voce.SetCellColor(0, BluScuroSinc);
        voce.SetCellBold(0, true);
        // Marks the current value and the note in cells 1 and 3, the test below the historical
        // value and the note in 2 and 3. A number that meets both conditions has all three in red.
        if (v.MaxInCorso())
            for (int c : {1, 3}) {
                voce.SetCellColor(c, RossoScuroSinc);
                voce.SetCellBold(c, true);
            }
        if (p == r.MaxStorico) {
            for (int c : {2, 3}) {
                voce.SetCellColor(c, RossoScuroSinc);
                voce.SetCellBold(c, true);
            }
        }
    }
    // Called once the rows are in, together with enabling this list's own print button; the button
    // of the other list is left as it was.
    TieniCorsa(1);
    cmdStampa[1].SetEnabled(true);
}

// Both lists go into the copy whichever button was pressed, and the print handler picks the page
// from its index. Rows follow the order shown on screen.
SincroniSuperMostrati frmRitardoSincronoSuperEnalotto::Mostrati() {
    SincroniSuperMostrati m;
    m.Adesso = common::DataOraTitolo();
    // Until a run has been kept, the headings come from the controls; afterwards from the record,
    // so later edits to the dates do not change them.
    const CorsaSincroni corsa = corsa_.Tenuta ? corsa_ : Impostazioni();
    m.DataDa = corsa.Periodo.first;
    m.DataA = corsa.Periodo.second;
    m.Livello = corsa.Livello;
    m.Colonne = colonneRls1_;
    m.Situazione = situazione_.InOrdine(ListView[0]);
    m.Rls1 = rls1_.InOrdine(ListView[1]);
    return m;
}

} // namespace stats

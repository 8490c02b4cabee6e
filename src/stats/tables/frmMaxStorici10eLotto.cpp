/*
 * Searches the 10eLotto archive for the rows that stood longest and lists them, after making sure
 * the stored table on disk covers the whole archive. The calculate button clears the list, gathers
 * period and options, has AggiornaStore complete or rebuild the table file, and goes on to
 * Scansione only when that succeeded. Both long steps run through common::Esegui with the options
 * built by Opzioni. TabelloneInAggiornamento tells the close handler that the file is being
 * written, and annulla_ carries a press of the cancel button into that writing.
 */
#include "stats/tables/frmMaxStorici10eLotto.h"

#include "common/ArchivioLotto.h"
#include "common/Context.h"
#include "common/Esecuzione.h"
#include "common/FileAtomico.h"
#include "common/modSettaggi.h"
#include "stats/tables/AvvisoStore.h"
#include "stats/tables/StoreTabellone.h"
#include "stats/tables/frmTabelloneClassico10eLotto.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Palette.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <algorithm>
#include <utility>

namespace stats {

namespace {

// Widths by column index: 0 is RC, 1 to 20 the numbers, 21 RLS, 22 RLS/RC, 23 the date. A column
// added or moved has to change here, in the AddColumn calls, in ColonnaOrdine and in the cell
// numbers Scansione fills.
constexpr int LarghezzeMassimi10eLotto[24] = {600, 450, 450, 450, 450, 450, 450, 450, 450, 450, 450, 450,
                                              450, 450, 450, 450, 450, 450, 450, 450, 450, 600, 930, 1200};
// Column that holds the value of each ranking in cboOrdinamento: choice 0 sorts on RC (0), 1 on
// RLS (21), 2 on RLS/RC (22).
constexpr int ColonnaOrdine[3] = {0, 21, 22};

} // namespace

frmMaxStorici10eLotto::frmMaxStorici10eLotto() : ui::Form(FormName) {
    SetCaption(" Tabellone analitico 10eLotto - Max storici");
    SetClientSize(13020, 5664);
    cboOrdinamento.Style = 2;
    for (const char* v : {"Per ritardo cronologico", "Per ritardo di liv. sincrono", "Per rapporto RLS/RC"})
        cboOrdinamento.AddItem(v);
    cboQta.Style = 2;
    for (int i : {0, 1}) {
        auto& l = ListView[i];
        l.SetFont(ui::Font{"Arial", 8});
        l.AddColumn("RC", LarghezzeMassimi10eLotto[0], ui::vbRightJustify);
        for (int k = 1; k <= 20; ++k) l.AddColumn(std::to_string(k) + "°", LarghezzeMassimi10eLotto[k], ui::vbCenter);
        l.AddColumn("RLS", LarghezzeMassimi10eLotto[21], ui::vbCenter);
        l.AddColumn("RLS/RC", LarghezzeMassimi10eLotto[22], ui::vbCenter);
        l.AddColumn("QUANDO", LarghezzeMassimi10eLotto[23], ui::vbCenter);
        l.SetSorted(true);
        l.SetSortOrder(1);
        // The list's order only: the rows kept are the best by the ranking whatever it shows.
        l.ColumnClick = [&l](int colonna) {
            // The click counts columns from 1 and the sort key from 0: a click on RLS/RC arrives
            // as 23 and gives key 22. The direction flips at each click, even when the click moves
            // to another column.
            l.SetSortKey(colonna - 1);
            l.SetSortOrder(1 - l.SortOrder());
        };
    }
    // The twin list stands in while the scan fills the real one out of sight.
    ListView[0].SetVisible(false);
    for (int i : {0, 1, 2, 3, 4}) lblElaborazioneParziale[i].SetVisible(false);
    fraInfo.SetVisible(false);
    ProgressBar2.SetVisible(false);
    fraInfo.SetBackColor(ui::GialloChiaro);
    lblInfoTabella.SetCaption("Stor_10eLotto_Tab.ind");
    cmdCalcola.SetDefault(true);

    FormLoad = [this] {
        auto& c = common::ctx();
        common::PosizionaForm(*this, c.PosizioneCentrata);
        common::ImpostaColoriForm(*this);
        cboOrdinamento.SetListIndex(0);
        optLivello[1].SetValue(true);
        // Called directly so that livello_, the checkbox and cboQta are set up whether or not
        // setting the option's value raises its Click.
        optLivello_Click(1);
        for (int k = 1; k <= 20; ++k) optLivello[k].SetBackColor(ui::Bianco);
    };
    QueryUnload = [](int& Cancel, int UnloadMode) {
        // Closing while the store is written would lose the work done: refused. A close
        // asked for during the calculation waits for it: the store is finished, the scan
        // stops at its next draw, then the window goes.
        if (TabelloneInAggiornamento && UnloadMode == ui::vbFormControlMenu) Cancel = 1;
    };
    FormUnload = [this](int&) { common::SalvaPosizioneForm(*this); };
    for (int k = 1; k <= 20; ++k) optLivello[k].Click = [this, k] { optLivello_Click(k); };
    chkRipetizione.Click = [this] { chkRipetizione_Click(); };
    // The rows on show were picked by the previous ranking, so a new choice empties the list until
    // the next calculation.
    cboOrdinamento.Click = [this] { PreparaLista(true); };
    cmdCalcola.Click = [this] { cmdCalcola_Click(); };
    cmdAnnulla.Click = [this] { annulla_ = true; };
}

// Refills the row counts in tens, up to 90 when the checkbox is both shown and ticked and up to 50
// otherwise, then selects scelta again if it is still offered. If not, the choice falls back to
// "20": with "70" selected, leaving level 1 cuts the list at 50 and 20 is chosen.
void frmMaxStorici10eLotto::RiempiQta(const std::string& scelta) {
    const int ultimo = chkRipetizione.Visible() && chkRipetizione.Value() == 1 ? 90 : 50;
    cboQta.Clear();
    for (int n = 10; n <= ultimo; n += 10) cboQta.AddItem(std::to_string(n));
    int indice = 1; // "20"
    for (int i = 0; i < cboQta.ListCount(); ++i)
        if (vb::Val(scelta) != 0 && cboQta.List(i) == scelta) indice = i;
    cboQta.SetListIndex(indice);
}

void frmMaxStorici10eLotto::optLivello_Click(int k) {
    livello_ = k;
    ui::Fuoco(cmdCalcola);
    PreparaLista(true);
    const std::string scelta = vb::Val(cboQta.Text()) == 0 ? "20" : cboQta.Text();
    // The checkbox belongs to level 1 alone. It has to be shown or hidden before RiempiQta, which
    // reads its visibility to find the upper limit.
    chkRipetizione.SetVisible(k == 1);
    RiempiQta(scelta);
}

void frmMaxStorici10eLotto::chkRipetizione_Click() { RiempiQta(cboQta.Text()); }

void frmMaxStorici10eLotto::AzzeraParziali() {
    // Clears the mark of an earlier stopped scan. Labels 0 and 2 carry fixed words and keep their
    // captions; 3 and 4 carry dates and are blanked.
    for (int i : {0, 2, 3, 4}) lblElaborazioneParziale[i].SetVisible(false);
    for (int i : {3, 4}) lblElaborazioneParziale[i].SetCaption("");
}

common::OpzioniEsecuzione frmMaxStorici10eLotto::Opzioni() {
    common::OpzioniEsecuzione o;
    // The callback holds this, so the options must not outlive the window.
    o.Abilita = [this](bool si) {
        for (int k = 1; k <= 20; ++k) optLivello[k].SetEnabled(si);
        cmdCalcola.SetEnabled(si);
    };
    return o;
}

void frmMaxStorici10eLotto::PreparaLista(bool svuota) {
    if (svuota) ListView[1].Clear();
    auto& colonne = ListView[1].ColumnHeaders();
    for (std::size_t i = 0; i < colonne.size() && i < std::size(LarghezzeMassimi10eLotto); ++i)
        colonne[i].Width = LarghezzeMassimi10eLotto[i];
    ListView[1].Changed();
}

void frmMaxStorici10eLotto::cmdCalcola_Click() {
    auto& c = common::ctx();
    // Tested before the list is cleared, so a click during another run leaves the rows as they
    // are.
    if (common::Esecuzione::InCorso()) return;
    PreparaLista(true);
    AzzeraParziali();
    // The period is the one of the classic table's pickers at this moment; without that
    // window open the whole archive is searched.
    common::Periodo periodo{1, c.NumeroEstrazioni, "", ""};
    if (auto* tabellone = dynamic_cast<frmTabelloneClassico10eLotto*>(ui::app().FindLoaded("frmTabelloneClassico10eLotto"))) {
        if (!common::LeggiPeriodo(&tabellone->DTPickerDa, tabellone->DTPickerA, periodo)) return;
    }
    OpzioniMassimi10eLotto opzioni;
    opzioni.Periodo = periodo;
    opzioni.Livello = livello_;
    // The clamp keeps the value within the three rankings and so within ColonnaOrdine, also for an
    // index of -1 with nothing selected.
    opzioni.Ordine = static_cast<OrdineTabellone>(std::clamp(cboOrdinamento.ListIndex(), 0, 2));
    // Floored at 0 before the cast, since a negative number would become a huge std::size_t.
    opzioni.Quanti = static_cast<std::size_t>(std::max(0, vb::ValTroncato(cboQta.Text(), vb::LimiteLng)));
    opzioni.SenzaRipetizioni = chkRipetizione.Value() == 1;
    ListView[1].SetSortKey(ColonnaOrdine[static_cast<int>(opzioni.Ordine)]);
    // A refused rebuild, a cancelled writing or a failed one ends here, with the list left empty.
    if (!AggiornaStore()) return;
    Scansione(opzioni);
}

// Returns true only when the stored table matches the archive. With 1000 draws in the archive, a
// count of 1000 returns at once, 990 adds the missing draws, and a negative count asks for
// confirmation and rebuilds from the start.
bool frmMaxStorici10eLotto::AggiornaStore() {
    auto& c = common::ctx();
    const auto file = PercorsoTabellone10eLotto(c.PercorsoApp / "Tabelle");
    const auto archivio = c.Estrazioni.Tutti();
    const std::int32_t presenti = DrawsTabellone10eLotto(file, archivio);
    if (presenti == c.NumeroEstrazioni) return true;
    const bool ricostruisci = presenti < 0;
    if (ricostruisci &&
        ui::MsgBox("ATTENZIONE !\nVerrà azzerata e rigenerata la tabella Stor_10eLotto_Tab.ind\nper riallineamento della stessa.\n\nConfermi?",
                   ui::vbYesNo | ui::vbExclamation | ui::vbDefaultButton2, "Conferma") != ui::vbYes)
        return false;
    // Only the window's own button stops the writing; a close waits for it.
    common::OpzioniEsecuzione o = Opzioni();
    o.ChiusuraFerma = false;
    // Reading and clearing the flag in one step makes one press count as one request.
    o.Richiesta = [this] { return std::exchange(annulla_, false); };
    // Drops a press left over from before, which would otherwise stop this writing at its first
    // check.
    annulla_ = false;
    const auto aggiornamento =
        common::Esegui(*this, o, [&](common::Esecuzione& e) {
            TabelloneInAggiornamento = true;
            fraInfo.SetVisible(true);
            ProgressBar2.SetVisible(true);
            ProgressBar2.SetMax(std::max(1, c.NumeroEstrazioni));
            // The bar starts from the draws already stored: with 900 of 1000 it covers 900 to
            // 1000, while a rebuild, whose count is negative, starts at 0.
            ProgressBar2.SetMin(std::max(0, presenti));
            ProgressBar2.SetValue(std::max(0, presenti));
            const AvanzamentoStore avanzamento = [this, &e](std::int32_t fatto, std::int32_t) {
                ProgressBar2.SetValue(std::clamp(fatto, ProgressBar2.Min(), ProgressBar2.Max()));
                return !e.Stop();
            };
            const EsitoStore fatto =
                ricostruisci ? RicostruisciTabellone10eLotto(file, archivio, c.NumeroEstrazioni, avanzamento)
                             : AggiornaTabellone10eLotto(file, archivio, c.NumeroEstrazioni, avanzamento);
            // Has to be cleared once the writing ends, or QueryUnload would go on refusing to
            // close the window.
            TabelloneInAggiornamento = false;
            fraInfo.SetVisible(false);
            ProgressBar2.SetVisible(false);
            return fatto;
        });
    if (!aggiornamento.Mostrabile()) return false;
    const EsitoStore esito = aggiornamento.Righe;
    AvvisaEsitoStore(esito, file, false);
    return esito == EsitoStore::Aggiornato;
}

void frmMaxStorici10eLotto::Scansione(const OpzioniMassimi10eLotto& opzioni) {
    auto& c = common::ctx();
    std::string tabella;
    // The table is loaded whole and searched in memory, so this has to come after AggiornaStore
    // has finished with the file.
    common::LeggiFileIntero(PercorsoTabellone10eLotto(c.PercorsoApp / "Tabelle"), tabella);
    ListView[1].SetVisible(false);
    ListView[0].SetVisible(true);
    ProgressBar1.SetMin(0);
    // A period of a single draw gives a difference of 0, hence the minimum of 1.
    ProgressBar1.SetMax(std::max(1, opzioni.Periodo.Fine - opzioni.Periodo.Inizio));
    common::OpzioniEsecuzione o = Opzioni();
    o.Stop = common::FinestraStop::Annulla;
    o.Descrizione = "Ricerca massimi storici 10eLotto";
    o.Barra = &ProgressBar1;
    // A stop keeps the maxima found so far, marked as partial.
    const auto ricerca =
        common::Esegui(*this, o, [&](common::Esecuzione& e) {
            return CercaMassimiStorici10eLotto(tabella, c.Estrazioni.Tutti(), opzioni, [&](std::int32_t k) {
                // The scan goes back from the end of the period, so the distance from Fine is the
                // work done: with Fine at 1000, draw 900 gives 100. Progress is reported at
                // multiples of 50, but a stop is looked for at each call.
                const std::int32_t p = opzioni.Periodo.Fine - k;
                if (p % 50 == 0) e.Progresso(p);
                return !e.Stop();
            });
        });
    if (!ricerca.Mostrabile()) return;
    const RisultatoMassimi10eLotto& r = ricerca.Righe;
    auto& lista = ListView[1];
    for (const auto& m : r.Righe) {
        auto& voce = lista.Add(m.RC);
        voce.Key = m.Chiave;
        voce.SetCellStyle(0, ui::RossoScuro);
        for (int k = 1; k <= 20; ++k) {
            // Residui counts from 0 and the cells from 1. A row with fewer than 20 entries leaves
            // its last cells blank.
            if (static_cast<std::size_t>(k) <= m.Residui.size()) voce.SetSubItem(k, m.Residui[static_cast<std::size_t>(k - 1)]);
            voce.SetCellStyle(k, ui::BluScuro);
        }
        voce.SetSubItem(21, m.RLS);
        voce.SetCellStyle(21, ui::RossoScuro);
        voce.SetSubItem(22, m.Rapporto);
        voce.SetCellStyle(22, ui::VerdeScuro);
        voce.SetSubItem(23, m.Data);
    }
    ProgressBar1.SetValue(ProgressBar1.Max());
    ListView[1].SetVisible(true);
    ListView[0].SetVisible(false);
    if (r.Fermato) {
        for (int i : {0, 2, 3, 4}) lblElaborazioneParziale[i].SetVisible(true);
        // Stopped before any draw was read: the scan reached nothing below the end.
        lblElaborazioneParziale[3].SetCaption(
            common::DataEstrazione(r.Raggiunta > 0 ? r.Raggiunta : opzioni.Periodo.Fine));
        lblElaborazioneParziale[4].SetCaption(common::DataEstrazione(opzioni.Periodo.Fine));
    }
}

} // namespace stats

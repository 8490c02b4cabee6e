/*
 * A calculation brings the table files up to the end draw, reads the table into memory and scans
 * it for the twenty highest row states, which Mostra puts in ListView[1]. The period has to arrive
 * through Imposta before the click: with an end draw of 0 nothing is computed. The rows found stay
 * in righe_, from which the printout and the report are made. The update and the scan both take
 * their settings from Opzioni and are stopped through ferma_.
 */
#include "stats/tables/frmTabelloneStoricoSuperenalotto.h"

#include "common/Context.h"
#include "common/Esecuzione.h"
#include "common/FileAtomico.h"
#include "common/RapportoTesto.h"
#include "common/StampaProtetta.h"
#include "common/VerificaStop.h"
#include "common/modSettaggi.h"
#include "stats/tables/StampaCarta.h"
#include "stats/tables/StampaTabellone.h"
#include "stats/tables/AvvisoStore.h"
#include "stats/tables/StoreTabellone.h"
#include "stats/tables/TabelloneSuper.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Palette.h"
#include "vb/vb.h"

#include <algorithm>
#include <utility>

namespace stats {

frmTabelloneStoricoSuperenalotto::frmTabelloneStoricoSuperenalotto() : ui::Form(FormName) {
    SetCaption(" Tabellone analitico SuperEnalotto - Max storici");
    SetClientSize(8160, 6180);
    for (int i = 0; i <= 2; ++i) lblElaborazioneParziale[i].SetVisible(false);
    fraInfo.SetVisible(false);
    ProgressBar2.SetVisible(false);
    fraInfo.SetBackColor(ui::GialloChiaro);
    cboOrdinamento.Style = 2;
    // cmdCalcola_Click casts the position of the chosen entry to OrdineTabellone, so the entries
    // must keep this order.
    for (const char* v : {"Per ritardo cronologico", "Per ritardo di liv. sincrono", "Per rapporto RLS/RC"})
        cboOrdinamento.AddItem(v);
    // Both lists get the same columns, so swapping one for the other changes nothing but the rows.
    // Mostra fills the sub-items by position and depends on this column order.
    for (int i : {0, 1}) {
        auto& l = ListView[i];
        l.SetFont(ui::Font{"Arial", 8});
        l.AddColumn("RC", 500);
        for (int p = 1; p <= 6; ++p) l.AddColumn(vb::Ordinale(p), 450, ui::vbCenter);
        l.AddColumn("RLS", 600, ui::vbCenter);
        l.AddColumn("RLS/RC", 950, ui::vbCenter);
        l.AddColumn("Data", 1200, ui::vbCenter);
    }
    // The twin list stands in, empty, while the scan fills the real one out of sight.
    ListView[0].SetVisible(false);
    cmdCalcola.SetDefault(true);

    FormLoad = [this] {
        auto& c = common::ctx();
        c.FormCorrente = this;
        common::ImpostaColoriForm(*this);
        common::PosizionaForm(*this, c.PosizioneCentrata);
        cboOrdinamento.SetListIndex(0);
        optLivello[1].SetValue(true);
    };
    QueryUnload = [](int& Cancel, int UnloadMode) {
        // Closing while the table files are written would lose the work: refused. A close
        // during the scan stops it, then the window goes.
        if (TabelloneInAggiornamento && UnloadMode == ui::vbFormControlMenu) Cancel = 1;
    };
    // Another window may have become the current one meanwhile, and then its entry is left alone.
    FormUnload = [this](int&) {
        common::SalvaPosizioneForm(*this);
        if (common::ctx().FormCorrente == this) common::ctx().FormCorrente = nullptr;
    };
    for (int i = 1; i <= 6; ++i) optLivello[i].Click = [this] { ui::Fuoco(cmdCalcola); };
    cmdCalcola.Click = [this] { cmdCalcola_Click(); };
    // The click just raises the flag; the run under way picks it up through Opzioni.
    cmdAnnulla.Click = [this] { ferma_ = true; };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    cmdPrintToFile.Click = [this] { cmdPrintToFile_Click(); };
    cmdHelp.Click = [] { common::ctx().Guida.HelpContext(21040); };
}

void frmTabelloneStoricoSuperenalotto::Imposta(std::int32_t inizio, std::int32_t fine) {
    inizio_ = inizio;
    fine_ = fine;
}

// Falls back to 1 when no button is set, so callers get a level from 1 to 6 in either case.
int frmTabelloneStoricoSuperenalotto::Livello() const {
    for (int i = 1; i <= 6; ++i)
        if (optLivello[i].Value()) return i;
    return 1;
}

common::OpzioniEsecuzione frmTabelloneStoricoSuperenalotto::Opzioni() {
    common::OpzioniEsecuzione o;
    o.Abilita = [this](bool si) {
        for (int i = 1; i <= 6; ++i) optLivello[i].SetEnabled(si);
        cboOrdinamento.SetEnabled(si);
        cmdCalcola.SetEnabled(si);
    };
    // Reading the request also clears it, so a stop that one run has taken does not carry over to
    // the next.
    o.Richiesta = [this] { return std::exchange(ferma_, false); };
    return o;
}

void frmTabelloneStoricoSuperenalotto::cmdCalcola_Click() {
    const auto& c = common::ctx();
    if (common::Esecuzione::InCorso()) return;
    for (int i = 0; i <= 2; ++i) lblElaborazioneParziale[i].SetVisible(false);
    for (int i : {3, 4}) lblElaborazioneParziale[i].SetCaption("");
    // The board's period is fitted to the archive: an end of 3200 with 3000 draws becomes 3000,
    // and a start of 0 becomes 1. An empty archive gives 0 and ends the click here, with the
    // previous rows kept.
    const std::int32_t fine = std::min(fine_, c.NumeroEstrazioniSuper);
    if (fine < 1) return;
    const std::int32_t inizio = std::max<std::int32_t>(inizio_, 1);
    const int livello = Livello();
    // With nothing selected the index is -1, which the clamp turns into the first order.
    const auto ordine = static_cast<OrdineTabellone>(std::clamp(cboOrdinamento.ListIndex(), 0, 2));
    // The old rows go before the update starts, so a refused or stopped update leaves the empty
    // twin on screen and nothing to print.
    righe_.clear();
    ListView[1].SetVisible(false);
    ListView[0].Move(ListView[0].Left(), 840);
    ListView[0].SetVisible(true);
    ListView[1].Clear();
    if (!AggiornaTabelle(fine)) return;

    std::string tabella;
    common::LeggiFileIntero(PercorsiTabelloneSuper(c.PercorsoApp / "Tabelle").Tabella, tabella);
    ProgressBar1.SetMin(0);
    // A period of one draw would give a maximum of 0, equal to the minimum; it is raised to 1.
    ProgressBar1.SetMax(std::max(1, fine - inizio));
    common::OpzioniEsecuzione o = Opzioni();
    o.Stop = common::FinestraStop::Annulla;
    o.Descrizione = "Ricerca massimi storici Superenalotto";
    o.Barra = &ProgressBar1;
    // A stop keeps the maxima found so far, marked as partial.
    const auto ricerca = common::Esegui(*this, o, [&](common::Esecuzione& e) {
        // Closing the main window meanwhile stops the scan.
        const common::ChiusuraPrincipaleFerma chiusura;
        // Progress is counted back from the end draw: with fine at 3000, k at 2950 moves the bar
        // to 50. The bar moves at every 50th draw, while the stop is checked at each call.
        return CercaMassimiStoriciSuper(tabella, c.SuperEnalotto.Tutti(), inizio, fine, livello, ordine, 20,
                                        [&](std::int32_t k) {
                                            if ((fine - k) % 50 == 0) e.Progresso(fine - k);
                                            return !e.Stop();
                                        });
    });
    if (ricerca.Mostrabile()) Mostra(ricerca.Righe, fine);
}

// Returns true when the scan may go on: the files already hold the whole archive, or the update
// ended as Aggiornato. A negative count from DrawsTabelloneSuper means the files must be rebuilt.
bool frmTabelloneStoricoSuperenalotto::AggiornaTabelle(std::int32_t fine) {
    auto& c = common::ctx();
    const auto file = PercorsiTabelloneSuper(c.PercorsoApp / "Tabelle");
    const auto archivio = c.SuperEnalotto.Tutti();
    const auto conta = static_cast<std::int32_t>(archivio.size());
    const std::int32_t presenti = DrawsTabelloneSuper(file, archivio);
    const bool ricostruisci = presenti < 0;
    if (!ricostruisci && presenti >= conta) return true;
    // The second button, No, is the default, so a bare Enter does not wipe the tables.
    if (ricostruisci && ui::MsgBox("ATTENZIONE !\nVerranno azzerate e rigenerate le tabelle Superenalotto_Tab.ind e "
                                   "Superenalotto_Liv.ind\nper riallineamento delle stesse.\n\nConfermi?",
                                   ui::vbYesNo | ui::vbExclamation | ui::vbDefaultButton2, "Conferma") != ui::vbYes)
        return false;
    // Only the window's own button (or its board closing) stops the writing; the close box
    // is refused meanwhile.
    common::OpzioniEsecuzione o = Opzioni();
    o.ChiusuraFerma = false;
    // Drops a stop asked for before this run began, which would otherwise end it at the first
    // check.
    ferma_ = false;
    // A table behind the archive gains at least its next draw, and no more than the end
    // draw asks for.
    const std::int32_t fino = ricostruisci ? fine : std::max(fine, presenti + 1);
    const auto aggiornamento =
        common::Esegui(*this, o, [&](common::Esecuzione& e) {
            // While this is set QueryUnload refuses the close box, so it must cover the whole of
            // the writing.
            TabelloneInAggiornamento = true;
            fraInfo.SetVisible(true);
            ProgressBar2.SetVisible(true);
            // The maximum comes first, so that presenti already lies within the range when it
            // becomes the minimum and the value.
            ProgressBar2.SetMax(std::max(1, conta));
            ProgressBar2.SetMin(ricostruisci ? 0 : presenti);
            ProgressBar2.SetValue(ricostruisci ? 0 : presenti);
            const AvanzamentoStore avanzamento = [this, &e](std::int32_t fatto, std::int32_t) {
                if (fatto % 50 == 0) ProgressBar2.SetValue(std::clamp(fatto, ProgressBar2.Min(), ProgressBar2.Max()));
                return !e.Stop();
            };
            const EsitoStore fatto = ricostruisci ? RicostruisciTabelloneSuper(file, archivio, fino, avanzamento)
                                                  : AggiornaTabelloneSuper(file, archivio, fino, avanzamento);
            TabelloneInAggiornamento = false;
            fraInfo.SetVisible(false);
            ProgressBar2.SetVisible(false);
            return fatto;
        });
    if (!aggiornamento.Mostrabile()) return false;
    const EsitoStore esito = aggiornamento.Righe;
    AvvisaEsitoStore(esito, file.Tabella, true);
    return esito == EsitoStore::Aggiornato;
}

// Keeps a copy of the rows for printing and saving, fills the hidden list, then swaps it with the
// twin, which goes back to its place at 5200.
void frmTabelloneStoricoSuperenalotto::Mostra(const RisultatoMassimiSuper& r, std::int32_t fine) {
    righe_ = r.Righe;
    auto& lista = ListView[1];
    for (const auto& m : righe_) {
        auto& voce = lista.Add(m.RC);
        voce.Key = m.Chiave;
        voce.SetCellStyle(0, ui::RossoScuro, true);
        // The numbers are indexed from 0 but sit in sub-items 1 to 6, since column 0 is the RC of
        // the item itself.
        for (int p = 0; p < 6; ++p) {
            voce.SetSubItem(p + 1, m.Numeri[static_cast<std::size_t>(p)]);
            voce.SetCellStyle(p + 1, ui::BluScuro, true);
        }
        voce.SetSubItem(7, m.RLS);
        voce.SetCellStyle(7, ui::RossoScuro, true);
        voce.SetSubItem(8, m.Rapporto);
        voce.SetCellStyle(8, ui::VerdeScuro, true);
        voce.SetSubItem(9, m.Data);
    }
    ProgressBar1.SetValue(ProgressBar1.Max());
    lista.SetVisible(true);
    ListView[0].SetVisible(false);
    ListView[0].Move(ListView[0].Left(), 5200);
    if (r.Fermato) {
        const auto archivio = common::ctx().SuperEnalotto.Tutti();
        for (int i = 0; i <= 2; ++i) lblElaborazioneParziale[i].SetVisible(true);
        // A stopped scan covers the draws from the one it reached up to the end draw; when it
        // reports none reached, the end draw stands for both dates.
        const std::int32_t raggiunta = r.Raggiunta > 0 ? r.Raggiunta : fine;
        // Draws are numbered from 1 and the archive is indexed from 0: draw 3000 is at 2999.
        lblElaborazioneParziale[3].SetCaption(DataTabellone(archivio[static_cast<std::size_t>(raggiunta - 1)]));
        lblElaborazioneParziale[4].SetCaption(DataTabellone(archivio[static_cast<std::size_t>(fine - 1)]));
    }
}

// The lines are made from righe_ rather than read back from the list, and are ready before the
// dialog opens.
void frmTabelloneStoricoSuperenalotto::cmdStampa_Click() {
    if (common::RifiutaStampaVuota(righe_.empty())) return;
    const std::string sottotitolo = "Max storici L" + std::to_string(Livello());
    std::vector<std::string> righe;
    for (const auto& m : righe_) righe.push_back(RigaStampaMassimoSuper(m));
    common::StampaConDialogo([&](ui::Printer& p, int copie) {
        StampaDocumentoTabellone(p, copie, {"Tabellone analitico Superenalotto", sottotitolo},
                                 TestataStampaTabelloneSuper(), righe);
    });
}

// The level goes into the suggested name, such as TabelloneStoricoSuperenalottoL3. An empty name
// in return means there is nothing to write.
void frmTabelloneStoricoSuperenalotto::cmdPrintToFile_Click() {
    const std::string livello = "L" + std::to_string(Livello());
    const std::string file = common::ChiediFileRapporto(righe_.empty(), "TabelloneStoricoSuperenalotto" + livello);
    if (file.empty()) return;
    common::ScriviRapporto(
        file, RigheReportMassimiSuper("Tabellone analitico Superenalotto", "Max storici " + livello, righe_));
}

} // namespace stats

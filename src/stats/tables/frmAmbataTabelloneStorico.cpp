/*
 * Searches the historic maxima of one wheel for a chosen level and order, then lists, prints or
 * saves them. The opener passes wheel, archive and period through Imposta before a search can
 * work. cmdCalcola_Click makes two runs in turn: the first brings the table files level with the
 * archive, the second searches the table text, and it starts only when the first ended as
 * Aggiornato. Abilita locks the inputs during both. The rows found stay in righe_, from which the
 * print and the report are made without a new search.
 */
#include "stats/tables/frmAmbataTabelloneStorico.h"

#include "common/ArchivioLotto.h"
#include "common/Context.h"
#include "common/Esecuzione.h"
#include "common/FileAtomico.h"
#include "common/RapportoTesto.h"
#include "common/StampaProtetta.h"
#include "common/modSettaggi.h"
#include "stats/tables/StampaCarta.h"
#include "stats/tables/StampaTabellone.h"
#include "stats/tables/AvvisoStore.h"
#include "stats/tables/StoreTabellone.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Palette.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <algorithm>
#include <utility>

namespace stats {

frmAmbataTabelloneStorico::frmAmbataTabelloneStorico() : ui::Form(FormName) {
    SetCaption(" Tabellone analitico - Max storici  ");
    SetClientSize(8160, 6780);
    fraInfo.SetVisible(false);
    ProgressBar2.SetVisible(false);
    for (int i = 0; i <= 2; ++i) lblElaborazioneParziale[i].SetVisible(false);
    optLivello[1].SetValue(true);
    cboOrdinamento.Style = 2;
    // cmdCalcola_Click casts the list index straight to OrdineTabellone, so these entries have to
    // stay in the order of that enumeration.
    for (const char* v : {"Per ritardo cronologico", "Per ritardo di liv. sincrono", "Per rapporto RLS/RC"})
        cboOrdinamento.AddItem(v);
    ListView.SetFont(ui::Font{"Arial", 8});
    ListView.AddColumn("RC", 450);
    for (const char* t : {"1°", "2°", "3°", "4°", "5°"}) ListView.AddColumn(t, 450, ui::vbCenter);
    ListView.AddColumn("RLS", 600, ui::vbCenter);
    ListView.AddColumn("RLS/RC", 950, ui::vbCenter);
    ListView.AddColumn("Data", 1200, ui::vbCenter);

    FormLoad = [this] {
        common::ctx().FormCorrente = this;
        common::ImpostaColoriForm(*this);
        cboOrdinamento.SetListIndex(0);
    };
    QueryUnload = [this](int& Cancel, int UnloadMode) {
        // Closing while the table files are written would only lose the work: refused.
        if (TabelloneInAggiornamento && UnloadMode == ui::vbFormControlMenu) Cancel = 1;
        if (aggiornamento_) annulla_ = true;
    };
    // Choosing a level starts no search; it only moves the focus to Calcola.
    for (int i = 1; i <= 5; ++i) optLivello[i].Click = [this] { ui::Fuoco(cmdCalcola); };
    cmdCalcola.Click = [this] { cmdCalcola_Click(); };
    cmdAnnulla.Click = [this] { annulla_ = true; };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    cmdPrintToFile.Click = [this] { cmdPrintToFile_Click(); };
    cmdHelp.Click = [] { common::ctx().Guida.HelpContext(1040); };
}

// Stores the values without checking them. cmdCalcola_Click limits the period to the archive and
// refuses a wheel outside 1 to 11.
void frmAmbataTabelloneStorico::Imposta(int ruota, const std::string& nomeRuota, const std::string& archivio,
                                        std::int32_t inizio, std::int32_t fine) {
    ruota_ = ruota;
    nomeRuota_ = nomeRuota;
    archivio_ = archivio;
    inizio_ = inizio;
    fine_ = fine;
    lblRuota.SetCaption(nomeRuota_);
}

// The result is always from 1 to 5, with level 1 standing in when no option is set.
int frmAmbataTabelloneStorico::Livello() const {
    for (int i = 1; i <= 5; ++i)
        if (optLivello[i].Value()) return i;
    return 1;
}

// Handed to both runs to lock what defines the search. cmdAnnulla is left out, so a run can still
// be stopped.
void frmAmbataTabelloneStorico::Abilita(bool si) {
    for (int i = 1; i <= 5; ++i) optLivello[i].SetEnabled(si);
    cboOrdinamento.SetEnabled(si);
    cmdCalcola.SetEnabled(si);
}

void frmAmbataTabelloneStorico::cmdCalcola_Click() {
    auto& c = common::ctx();
    // Tested before anything is cleared, so a click during another run leaves the rows on view
    // untouched.
    if (common::Esecuzione::InCorso()) return;
    common::CaricaNomiRuote();
    for (int i = 0; i <= 2; ++i) lblElaborazioneParziale[i].SetVisible(false);
    lblElaborazioneParziale[3].SetCaption("");
    lblElaborazioneParziale[4].SetCaption("");
    const int ruota = ruota_;
    // The period is cut to the draws at hand: a start of 0 and an end of 5000 with 4800 draws
    // become 1 and 4800. With an empty archive the end falls below 1 and is refused below.
    const std::int32_t inizio = std::max<std::int32_t>(1, inizio_);
    const std::int32_t fine = std::min(c.NumeroEstrazioni, fine_);
    const std::string& nome = archivio_;
    FileTabellone file;
    if (ruota < 1 || ruota > 11 || fine < 1 || !PercorsiTabellone(c.PercorsoApp / "Tabelle", ruota, nome, file)) {
        // The archive is named by its file, as the table window names it: the archive name
        // the opener hands over is empty for the program's own archive.
        ui::MsgBox("Archivio " + common::FileEstrazioni().string() + " non valido!", ui::vbCritical);
        return;
    }
    ListView.Clear();
    righe_.clear();
    const auto archivio = c.Estrazioni.Tutti();

    // The table files first: only this window's own button stops their writing, and
    // closing the window meanwhile waits for them.
    common::OpzioniEsecuzione aggiorna;
    aggiorna.Abilita = [this](bool si) { Abilita(si); };
    aggiorna.ChiusuraFerma = false;
    // Reads the request and clears it in one step, so one click on Annulla is not counted again at
    // the next check.
    aggiorna.Richiesta = [this] { return std::exchange(annulla_, false); };
    const auto aggiornamento =
        common::Esegui(*this, aggiorna, [&](common::Esecuzione& e) {
            // The count decides the work. With 4800 draws in the archive, a negative count asks to
            // rebuild both files, 4700 leads to an update, and 4800 writes nothing and stays
            // Aggiornato.
            const std::int32_t presenti = DrawsTabellone(file, archivio, ruota);
            EsitoStore fatto = EsitoStore::Aggiornato;
            lblInfoTabella.SetCaption(file.Tabella.filename().string());
            fraInfo.SetVisible(true);
            ProgressBar2.SetVisible(true);
            ProgressBar2.SetMax(std::max<std::int32_t>(1, static_cast<std::int32_t>(archivio.size())));
            // The bar starts from the draws already stored, so it measures only the work left; a
            // negative count starts it at 0.
            const std::int32_t da = std::clamp<std::int32_t>(presenti, 0, ProgressBar2.Max());
            ProgressBar2.SetMin(da);
            ProgressBar2.SetValue(da);
            const AvanzamentoStore avanzamento = [this, &e](std::int32_t scritta, std::int32_t) {
                // The bar moves only at multiples of 50, but the stop request is looked at on
                // every call.
                if (scritta % 50 == 0)
                    ProgressBar2.SetValue(std::clamp(scritta, ProgressBar2.Min(), ProgressBar2.Max()));
                return !e.Stop();
            };
            aggiornamento_ = TabelloneInAggiornamento = true;
            if (presenti < 0) {
                const std::string testo = "ATTENZIONE !\nVerranno azzerate e rigenerate le tabelle " +
                                          file.Tabella.filename().string() + " e " + file.Livelli.filename().string() +
                                          "\nper riallineamento delle stesse.\n\nConfermi?";
                // The second button is the default, and any answer other than Yes ends as Fermato
                // before the rebuild is called.
                if (ui::MsgBox(testo, ui::vbYesNo | ui::vbExclamation | ui::vbDefaultButton2, "Conferma") != ui::vbYes)
                    fatto = EsitoStore::Fermato;
                else fatto = RicostruisciTabellone(file, archivio, ruota, fine, avanzamento);
            } else if (presenti < static_cast<std::int32_t>(archivio.size())) {
                // A store behind the archive always gains at least its next draw, even when it
                // already reaches past the period's end; the draws after the end wait for a later call.
                fatto = AggiornaTabellone(file, archivio, ruota, std::max(fine, presenti + 1), avanzamento);
            }
            aggiornamento_ = TabelloneInAggiornamento = false;
            fraInfo.SetVisible(false);
            ProgressBar2.SetVisible(false);
            return fatto;
        });
    if (!aggiornamento.Mostrabile()) return;
    const EsitoStore esito = aggiornamento.Righe;
    AvvisaEsitoStore(esito, file.Tabella, false);
    // A stopped or failed update ends here with the list already emptied, so no maxima are taken
    // from a table that is not up to date.
    if (esito != EsitoStore::Aggiornato) return;
    std::string tabella;
    // Read only after the update, so the search also sees the draws just written.
    common::LeggiFileIntero(file.Tabella, tabella);

    common::OpzioniEsecuzione cerca;
    cerca.Abilita = [this](bool si) { Abilita(si); };
    cerca.Stop = common::FinestraStop::Annulla;
    cerca.Descrizione = "Ricerca massimi storici";
    ProgressBar1.SetMin(0);
    // A period of a single draw would give a maximum of 0, equal to the minimum, so at least 1 is
    // used.
    ProgressBar1.SetMax(std::max(1, fine - inizio));
    cerca.Barra = &ProgressBar1;
    // A stop keeps the maxima found so far, marked as partial.
    auto ricerca =
        common::Esegui(*this, cerca, [&](common::Esecuzione& e) {
            // The clamp turns a list index of -1, meaning no selection, into 0, so the cast gets a
            // value from 0 to 2.
            return CercaMassimiStorici(tabella, archivio, inizio, fine, Livello(),
                                       static_cast<OrdineTabellone>(std::clamp(cboOrdinamento.ListIndex(), 0, 2)), 20,
                                       [&](std::int32_t k) {
                                           // Progress is the distance from the end draw: with the
                                           // end at 4800, draw 4750 gives 50.
                                           if ((fine - k) % 50 == 0) e.Progresso(fine - k);
                                           return !e.Stop();
                                       });
        });
    if (!ricerca.Mostrabile()) return;
    RisultatoMassimi& r = ricerca.Righe;
    // Progress arrives in steps of 50, so a finished search may leave the bar short of its end; a
    // stopped one keeps the point it reached.
    if (!r.Fermato) ProgressBar1.SetValue(ProgressBar1.Max());
    // Only Righe is moved; Fermato and Raggiunta are still read from r below.
    righe_ = std::move(r.Righe);
    for (const auto& m : righe_) {
        auto& voce = ListView.Add(m.RC);
        voce.SetCellStyle(0, ui::RossoScuro);
        for (int p = 0; p < 5; ++p) {
            voce.SetSubItem(p + 1, m.Numeri[static_cast<std::size_t>(p)]);
            voce.SetCellStyle(p + 1, ui::BluScuro);
        }
        voce.SetSubItem(6, m.RLS);
        voce.SetCellStyle(6, ui::RossoScuro);
        voce.SetSubItem(7, m.Rapporto);
        voce.SetCellStyle(7, ui::VerdeScuro);
        voce.SetSubItem(8, m.Data);
    }
    if (r.Fermato) {
        for (int i = 0; i <= 2; ++i) lblElaborazioneParziale[i].SetVisible(true);
        // Label 3 was blanked at the start and stays so when no draw was reached; otherwise it
        // shows the date of the draw where the search stopped, beside the date of the end draw.
        if (r.Raggiunta > 0) lblElaborazioneParziale[3].SetCaption(common::DataEstrazione(r.Raggiunta));
        lblElaborazioneParziale[4].SetCaption(common::DataEstrazione(fine));
    }
}

std::string frmAmbataTabelloneStorico::Titolo() const {
    return "Tabellone analitico sulla ruota di " + nomeRuota_;
}

void frmAmbataTabelloneStorico::cmdStampa_Click() {
    // righe_ is empty before the first search and after one that found nothing, so neither prints
    // a sheet of headings alone.
    if (common::RifiutaStampaVuota(righe_.empty())) return;
    const std::string titolo = Titolo();
    const std::string sottotitolo = "Max storici L" + std::to_string(Livello());
    std::vector<std::string> righe;
    for (const auto& m : righe_) righe.push_back(RigaStampaMassimo(m));
    common::StampaConDialogo([&](ui::Printer& p, int copie) {
        StampaDocumentoTabellone(p, copie, {titolo, sottotitolo}, TestataStampaMassimi(), righe);
    });
}

void frmAmbataTabelloneStorico::cmdPrintToFile_Click() {
    const std::string livello = "L" + std::to_string(Livello());
    const std::string file =
        common::ChiediFileRapporto(righe_.empty(), "Tabellone_" + vb::RTrim(nomeRuota_) + "_Storici_" + livello);
    if (file.empty()) return;
    common::ScriviRapporto(file, RigheReportMassimi(Titolo(), "Max storici " + livello, righe_));
}

} // namespace stats

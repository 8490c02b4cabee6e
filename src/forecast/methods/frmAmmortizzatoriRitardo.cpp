/*
 * Drives the window in which a draw is picked by date and its shock-absorber table shown, with a
 * search of historical values over a period beside it. The button, the date steps, the history
 * rows and the recalculation menu all end in cmdCalcola_Click, which turns the date into a draw,
 * brings the table file up to it when needed, reads the file back and passes it to Mostra. The
 * history search only reads that file, so the table must have been built beforehand.
 * EstrazioneRichiesta and UltimoRecordTabella carry the current draw and the extent of the file
 * from one action to the next.
 */
#include "forecast/methods/frmAmmortizzatoriRitardo.h"

#include "common/ArchivioLotto.h"
#include "common/CMouse.h"
#include "common/CercaEstrazione.h"
#include "common/Context.h"
#include "common/Esecuzione.h"
#include "common/Giornale.h"
#include "common/RapportoTesto.h"
#include "common/StampaProtetta.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "forecast/methods/TabelleAmmortizzatori.h"
#include "forecast/methods/VistaAmmortizzatori.h"
#include "stats/shared/ControlliComuni.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Palette.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <algorithm>

namespace forecast {

namespace ammortizzatori {

// No value means the step leads nowhere and the caller must leave everything as it is. Pages stop
// at the ends instead of passing them: with primo = 100, a page back from 110 gives 100, and a
// second one gives nothing. Prima and Ultima answer even when already there, so they can be used
// to show the same draw again.
std::optional<std::int32_t> DopoPasso(Passo passo, std::int32_t richiesta, std::int32_t primo, std::int32_t ultima) {
    switch (passo) {
    case Passo::Prima: return primo;
    case Passo::IndietroPagina:
        if (richiesta <= primo) return std::nullopt;
        return std::max(primo, richiesta - 18);
    case Passo::Indietro:
        if (richiesta <= primo) return std::nullopt;
        return richiesta - 1;
    case Passo::Avanti:
        if (richiesta >= ultima) return std::nullopt;
        return richiesta + 1;
    case Passo::AvantiPagina:
        if (richiesta >= ultima) return std::nullopt;
        return std::min(ultima, richiesta + 18);
    case Passo::Ultima: return ultima;
    }
    return std::nullopt;
}

} // namespace ammortizzatori

namespace {

using namespace ammortizzatori;

constexpr const char* TitoloStorici = "Valori storici";
constexpr int AvvisoStile = ui::vbExclamation;

// Anything other than Rosso comes out orange, Nessuno included, so callers test for Nessuno first.
ui::Color Colore(Segno s) { return s == Segno::Rosso ? ui::Rosso : ui::Arancione; }

std::string DataMinima(bool nazionale, std::int32_t primo) {
    return std::string("Con le ") + (nazionale ? "11" : "10") + " ruote la data minima analizzabile è " +
           common::DataEstrazione(primo);
}

// The date of a record's Data field as a serial; 0 when it is not a date.
std::int32_t SerialeDi(const RecordAmmortizzatori& r) {
    std::int32_t s = 0;
    // The field is copied by its size because a fixed-width record field need not end in a null
    // character.
    return vb::ParseData(std::string(r.Data, sizeof r.Data), s) ? s : 0;
}

} // namespace

// Only the controls and their handlers are prepared here; whatever needs the archive or the saved
// settings waits for Form_Load.
frmAmmortizzatoriRitardo::frmAmmortizzatoriRitardo() : ui::Form(FormName) {
    SetCaption("Quintara - Ammortizzatori del ritardo");
    SetClientSize(10640, 9660);
    cmdCalcola.SetToolTipText("Avvia l'elaborazione");
    cmdPrima.SetToolTipText("Prima estrazione in archivio");
    cmdPrecedentePag.SetToolTipText("- 18 estrazioni");
    cmdPrecedente.SetToolTipText("- 1 estrazione");
    cmdSuccessiva.SetToolTipText("+ 1 estrazione");
    cmdSuccesivaPag.SetToolTipText("+ 18 estrazioni");
    cmdUltima.SetToolTipText("Ultima estrazione in archivio");
    for (ui::CommandButton* b : {&cmdStampa, &cmdStampaStorico}) b->SetToolTipText("Stampa risultato");
    for (ui::CommandButton* b : {&cmdPrintToFile, &cmdPrintToFileStorico}) b->SetToolTipText("Salva risultato su file testo");
    ListView1.AddColumn("   Numero (i)", 2200);
    ListView1.AddColumn("Ruota", 900);
    ListView1.AddColumn("R P D", 900, 2);
    ListView1.AddColumn("Ritardo cronologico", 1700, 2);
    ListView1.AddColumn("Rapporto", 1100, 2);
    ListView1.AddColumn("Scala A", 900, 2);
    ListView1.AddColumn("Scala B", 900, 2);
    // Only four tied numbers fit a stored row, and no stored value passes 999.
    ListView1.SetToolTipText("Con più di quattro numeri a pari ritardo sono indicati i quattro più piccoli; "
                             "ritardi e R.P.D. oltre 999 sono indicati come 999");
    ListViewStorici.AddColumn("   Data", 1500);
    ListViewStorici.AddColumn(intestazioneMisura_, 1000, 2);
    ListViewStorici.AddColumn("Scala A", 1000, 2);
    ListViewStorici.AddColumn("Scala B", 1000, 2);
    ListViewStorici.SetSortKey(1);
    ListViewStorici.SetSortOrder(1);
    ListViewStorici.SetSorted(true);
    cboRpdAttesa.Style = 2;
    cboRpdAttesa.AddItem(" RPD max");
    cboRpdAttesa.AddItem(" Attesa max colpi");
    cboPosizioneRPD.Style = 2;
    // Up to four conditions, each with a scale, an indicator and a position. All start hidden and
    // only the first button shows; cmdPiu_Click opens them one at a time. The ten entries suit the
    // set of ten wheels, and chkNazionale_Click fills the lists again when the set changes.
    for (int k = 0; k <= 3; ++k) {
        cboScala[k].Style = cboIndicatore[k].Style = cboPosizione[k].Style = 2;
        cboScala[k].AddItem(" Sc A");
        cboScala[k].AddItem(" Sc B");
        for (int i = 1; i <= 10; ++i) {
            cboIndicatore[k].AddItem(" Indicatore " + std::to_string(i));
            cboPosizione[k].AddItem(" " + std::to_string(i));
        }
        for (ui::Control* c : std::initializer_list<ui::Control*>{&cboScala[k], &cboIndicatore[k], &lblSpiegazione[k],
                                                                 &cboPosizione[k]})
            c->SetVisible(false);
        if (k > 0) CmdPiu[k].SetVisible(false);
        CmdPiu[k].Click = [this, k] { cmdPiu_Click(k); };
        // The listed history belongs to the conditions it was searched with, so changing one of
        // them empties it. StoriciMostrati relies on this when it reads the combos at printing
        // time.
        auto svuota = [this] { ListViewStorici.Clear(); };
        cboScala[k].Click = svuota;
        cboIndicatore[k].Click = svuota;
        cboPosizione[k].Click = svuota;
    }

    FormLoad = [this] { Form_Load(); };
    FormUnload = [this](int&) { common::SalvaPosizioneForm(*this); };
    // While a calculation runs the button does nothing; a step of the date or a row of the
    // history recalculates through the same routine, and empties the lists the run would fill.
    cmdCalcola.Click = [this] {
        if (!common::Esecuzione::InCorso()) cmdCalcola_Click();
    };
    cmdPrima.Click = [this] { Naviga(Passo::Prima); };
    cmdPrecedentePag.Click = [this] { Naviga(Passo::IndietroPagina); };
    cmdPrecedente.Click = [this] { Naviga(Passo::Indietro); };
    cmdSuccessiva.Click = [this] { Naviga(Passo::Avanti); };
    cmdSuccesivaPag.Click = [this] { Naviga(Passo::AvantiPagina); };
    cmdUltima.Click = [this] { Naviga(Passo::Ultima); };
    DTPickerA.Change = [this] {
        // Dates written by ImpostaData are ignored here. Without this test a step or a calculation
        // that aligns the picker would be taken for a choice of the user and would clear the
        // results.
        if (DataDaCodice) return;
        Scrivi(txtDataCalcolata, dataCalcolata_, "");
        Scrivi(txtNumeroEstrazioneCalcolata, numeroCalcolato_, "");
        ListView1.Clear();
    };
    chkNazionale.Click = [this] { chkNazionale_Click(); };
    cboRpdAttesa.Click = [this] { cboRpdAttesa_Click(); };
    cboPosizioneRPD.Click = [this] { ListViewStorici.Clear(); };
    cmdCalcolaStorici.Click = [this] { cmdCalcolaStorici_Click(); };
    ListView1.ColumnClick = [this](int c) {
        if (c > 1) stats::OrdinaAlClic(ListView1, c);
    };
    ListViewStorici.ItemClick = [this](int r) { ListViewStorici_ItemClick(r); };
    mnuRicalcolo.Click = [this] { mnuRicalcolo_Click(); };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    cmdPrintToFile.Click = [this] { cmdPrintToFile_Click(); };
    cmdStampaStorico.Click = [this] { cmdStampaStorico_Click(); };
    cmdPrintToFileStorico.Click = [this] { cmdPrintToFileStorico_Click(); };
}

bool frmAmmortizzatoriRitardo::Nazionale() const { return chkNazionale.Value() == ui::vbChecked; }

void frmAmmortizzatoriRitardo::Form_Load() {
    auto& c = common::ctx();
    c.FormCorrente = this;
    common::CaricaSettaggiRicerca(false);
    common::PosizionaForm(*this, c.PosizioneCentrata);
    EstrazioneRichiesta = common::IndiceSalvato("Settings", "FineRicerca", c.NumeroEstrazioni, c.NumeroEstrazioni);
    common::ImpostaColoriForm(*this);
    ListView1.SetSortOrder(1);
    // cboPosizioneRPD is left empty by the constructor and gets its entries through
    // cboRpdAttesa_Click, so the measure is chosen before the position.
    cboRpdAttesa.SetListIndex(0);
    cboPosizioneRPD.SetListIndex(0);
    for (int k = 0; k <= 3; ++k) {
        cboScala[k].SetListIndex(0);
        cboIndicatore[k].SetListIndex(0);
        cboPosizione[k].SetListIndex(0);
    }
    // While this is set, ImpostaPeriodoStorico takes the whole span of the archive and does not
    // look at the table file, so opening the window raises no message about a table that was never
    // built.
    CaricamentoStorico = true;
    ImpostaPeriodoStorico();
    CaricamentoStorico = false;
}

// The flag must be up for the whole of SetValue, since the Change handler of DTPickerA looks at it
// to tell this write from one of the user.
void frmAmmortizzatoriRitardo::ImpostaData(ui::DatePicker& picker, std::int32_t estrazione) {
    DataDaCodice = true;
    picker.SetValue(common::SerialeEstrazione(estrazione));
    DataDaCodice = false;
}

void frmAmmortizzatoriRitardo::ImpostaPeriodoStorico() {
    auto& c = common::ctx();
    const bool nz = Nazionale();
    // Draw 0 is passed wherever only the fixed traits of the set matter, here its first draw and
    // elsewhere its number of wheels.
    const std::int32_t primo = ParametriInsieme(nz, 0).Primo;
    if (CaricamentoStorico) {
        ImpostaData(DTPickerDaStorico, primo);
        ImpostaData(DTPickerAStorico, c.NumeroEstrazioni);
        return;
    }
    // Ticking the other set looks at its file and never creates one.
    const auto file = PercorsoTabella(c.PercorsoApp, nz);
    const InfoTabella info = EsaminaTabella(file);
    if (info.Stato == StatoTabella::Incongruente) {
        ui::MsgBox("File " + file.string() + " non congruente \r\nE' necessario ricreare la tabella storici!",
                   AvvisoStile, TitoloStorici);
        return;
    }
    std::vector<RecordAmmortizzatori> tabella;
    // A file holding only filler (a build stopped before its first table) stores no table.
    if (info.Stato == StatoTabella::Vuota || info.Record < primo || !LeggiTabella(file, tabella) ||
        static_cast<std::int32_t>(tabella.size()) < primo) {
        ui::MsgBox("E' necessario creare prima la tabella storici!", AvvisoStile, TitoloStorici);
        return;
    }
    // The file and the archive may differ in length, so the period ends at the shorter of the two:
    // 5000 draws with 4800 records give 4800.
    const std::int32_t ultimo = std::min<std::int32_t>(c.NumeroEstrazioni, static_cast<std::int32_t>(tabella.size()));
    // The dates come from the stored records, not from the archive. Record k is at index k - 1,
    // and a field that is no date leaves the picker as it was.
    if (const std::int32_t s = SerialeDi(tabella[static_cast<std::size_t>(primo - 1)])) DTPickerDaStorico.SetValue(s);
    if (ultimo >= 1)
        if (const std::int32_t s = SerialeDi(tabella[static_cast<std::size_t>(ultimo - 1)])) DTPickerAStorico.SetValue(s);
}

// Opzioni hands this to both runs. The date steps, the history rows and the menu reach
// cmdCalcola_Click without the InCorso test that its button makes, so they have to stay in this
// list: locking them is what keeps a second calculation from starting inside the first.
void frmAmmortizzatoriRitardo::Abilita(bool si) {
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &DTPickerA, &cmdPrima, &cmdPrecedentePag, &cmdPrecedente, &cmdSuccessiva, &cmdSuccesivaPag, &cmdUltima,
             &chkNazionale, &cmdCalcola, &cmdStampa, &cmdPrintToFile, &fraStorici, &ListViewStorici, &ListView1,
             &mnuRicalcolo})
        c->SetEnabled(si);
}

void frmAmmortizzatoriRitardo::Naviga(Passo passo) {
    const std::int32_t primo = ParametriInsieme(Nazionale(), 0).Primo;
    const auto nuova = DopoPasso(passo, EstrazioneRichiesta, primo, common::ctx().NumeroEstrazioni);
    if (!nuova) return;
    EstrazioneRichiesta = *nuova;
    // The picker must be set before the calculation, because cmdCalcola_Click works out the draw
    // from the date shown and overwrites EstrazioneRichiesta with it.
    ImpostaData(DTPickerA, EstrazioneRichiesta);
    // A draw the file does not hold yet waits for the user's own press, which extends it.
    if (UltimoRecordTabella >= EstrazioneRichiesta) cmdCalcola_Click();
}

// Once the date has led to a draw, the list is emptied and stays empty on every early return; only
// Mostra fills it again. A date that leads to no draw leaves the old table on view.
void frmAmmortizzatoriRitardo::cmdCalcola_Click() {
    common::CMouse mouse;
    mouse.SetPointer(11);
    auto& c = common::ctx();
    const auto trovata = common::CercaEstrazione(vb::FormatData(DTPickerA.Value()), true);
    if (trovata.ErroreData) return;
    c.IndiceFineRicerca = EstrazioneRichiesta = trovata.EstrazioneTrovata;
    // The picker takes the date of the draw actually found, which need not be the date the user
    // typed.
    ImpostaData(DTPickerA, EstrazioneRichiesta);
    ListView1.Clear();
    tabella_.Svuota();
    const bool nz = Nazionale();
    ParametriAmmortizzatori p = ParametriInsieme(nz, EstrazioneRichiesta);
    // No table exists before the set's first draw. The picker is moved there but nothing is
    // calculated, so the user sees the new date and confirms it with another press.
    if (EstrazioneRichiesta < p.Primo) {
        ui::MsgBox(DataMinima(nz, p.Primo), AvvisoStile, "Errore");
        ImpostaData(DTPickerA, p.Primo);
        return;
    }
    const auto archivio = c.Estrazioni.Tutti();
    const auto file = PercorsoTabella(c.PercorsoApp, nz);
    InfoTabella info = EsaminaTabella(file);
    bool ricostruisci = false;
    if (info.Stato == StatoTabella::Incongruente) {
        // With 0 here the date steps only move the date, so a refused rebuild does not bring the
        // same question back at every step.
        UltimoRecordTabella = 0;
        const std::string domanda =
            "File " + file.filename().string() + " non congruente \r\nE' necessario ricreare la tabella. Confermi ?";
        if (ui::MsgBox(domanda, ui::vbYesNo | ui::vbExclamation | ui::vbDefaultButton2, "Conferma") != ui::vbYes) return;
        ricostruisci = true;
    } else if (RicalcoloRichiesto) {
        // The request is used up before the run starts, so a rebuild that is stopped or fails is
        // not begun again by the next ordinary press.
        RicalcoloRichiesto = false;
        ricostruisci = true;
    } else {
        UltimoRecordTabella = info.Record;
    }

    // A file that already reaches the draw is read as it is, which is what makes stepping through
    // stored draws quick.
    if (ricostruisci || info.Record < EstrazioneRichiesta) {
        Scrivi(txtQuanteInVetta, inVetta_, "");
        // The bar covers the draws to be added: a file of 4000 records starts it at 4001. A
        // rebuild, or a file that ends before the first table, starts it at p.Primo.
        const std::int32_t inizio = ricostruisci ? p.Primo : std::max(p.Primo, info.Record + 1);
        ProgressBar1.SetMax(EstrazioneRichiesta);
        ProgressBar1.SetMin(inizio);
        ProgressBar1.SetValue(inizio);
        ProgressBar1.SetCaptionEsc("AGGIORNAMENTO TABELLA IN CORSO...");
        const auto corsa = common::Esegui(*this, Opzioni(), [&](common::Esecuzione& e) {
            e.Aggiorna();
            // Set inside the callback because it needs the run's own object. The bar moves once in
            // 50 draws to keep the display from slowing the work, while the request to stop is
            // looked at on every call.
            p.Stop = [&](std::int32_t o) {
                if (o % 50 == 0) e.Progresso(o);
                if (!e.Stop()) return false;
                ProgressBar1.SetCaption("AGGIORNAMENTO TABELLA INTERROTTO AL ");
                return true;
            };
            return ricostruisci ? RicostruisciTabella(file, archivio, p) : EstendiTabella(file, archivio, p);
        });
        if (!corsa.Mostrabile()) return;
        const RisultatoTabella& esito = corsa.Righe;
        for (const std::string& a : esito.Avvisi) ui::MsgBox(a, ui::vbInformation);
        // After a stop the count is still good: an extension reports the records it managed to
        // add, a rebuild those of the old file it left in place. After an error 0 makes the next
        // steps wait for the button.
        UltimoRecordTabella = esito.Esito == EsitoTabella::Errore ? 0 : esito.Record;
        if (esito.Esito == EsitoTabella::Errore) {
            ui::MsgBox(common::MessaggioNonScritto("Impossibile aggiornare la tabella", file), ui::vbCritical, "Errore");
            return;
        }
        // A stopped update shows no table, even though the records kept in the file serve the next
        // press.
        if (esito.Esito == EsitoTabella::Fermata) return;
    }
    std::vector<RecordAmmortizzatori> tabella;
    // The table is always shown from the file, whether or not a run has just written it. The size
    // is checked against the draw because Mostra needs that very record.
    if (!LeggiTabella(file, tabella) || static_cast<std::int32_t>(tabella.size()) < EstrazioneRichiesta) {
        ui::MsgBox("Impossibile leggere la tabella " + file.string(), ui::vbCritical, "Errore");
        return;
    }
    Mostra(tabella);
}

// Shared by the table update and the history search, so both lock the same controls and drive the
// same bar.
common::OpzioniEsecuzione frmAmmortizzatoriRitardo::Opzioni() {
    common::OpzioniEsecuzione o;
    o.Esc = true;
    o.Barra = &ProgressBar1;
    o.Abilita = [this](bool abilita) { Abilita(abilita); };
    return o;
}

// Fills the list and, row by row, the printable copy in tabella_, so that paper and text file
// carry the same values and colours as the screen. The caller has already emptied both and made
// sure that the record of EstrazioneRichiesta exists.
void frmAmmortizzatoriRitardo::Mostra(const std::vector<RecordAmmortizzatori>& tabella) {
    auto& c = common::ctx();
    ProgressBar1.SetValue(ProgressBar1.Max());
    ProgressBar1.SetCaption("");
    const Vista v = VistaTabella(tabella, c.Estrazioni.Tutti(), EstrazioneRichiesta, ParametriInsieme(Nazionale(), 0).Ruote);
    if (v.DataNota) {
        Scrivi(txtDataCalcolata, dataCalcolata_, v.Data);
        Scrivi(txtNumeroEstrazioneCalcolata, numeroCalcolato_, v.NumeroAnno);
    }
    Scrivi(txtQuanteInVetta, inVetta_, std::to_string(v.InVetta));
    for (const RigaVista& r : v.Righe) {
        // A delay below 1 gives a blank instead of a division by zero; an RPD of 45 with a delay
        // of 60 gives 0.75, written with three decimals.
        const std::string rapporto = r.Ritardo < 1 ? " " : vb::Format(static_cast<double>(r.Rpd) / r.Ritardo, "0.000", true);
        // The short names are indexed by the wheel number itself, without subtracting 1; a row
        // with no wheel gets an empty cell.
        const std::string ruota =
            r.Ruota >= 1 && r.Ruota <= 11 ? c.SigleRuote[static_cast<std::size_t>(r.Ruota)] : std::string();
        // The printed counterpart of the SetCellStyle calls below: a marked cell carries its
        // emphasis and colour along with the text.
        const auto cella = [](const std::string& testo, Segno segno) {
            return segno == Segno::Nessuno ? CellaStampa{testo, false, ui::vbBlack}
                                           : CellaStampa{testo, true, Colore(segno)};
        };
        const RigaTabellaStampa stampata{cella(r.Testo, r.Riga),
                                         ruota,
                                         vb::ADestra(r.Rpd, 3),
                                         vb::ADestra(r.Ritardo, 3),
                                         rapporto,
                                         cella(vb::ADestra(r.ScalaA, 2), r.CellaA),
                                         cella(vb::ADestra(r.ScalaB, 2), r.CellaB)};
        ui::ListItem& riga = tabella_.Aggiungi(
            ListView1, stampata, r.Testo,
            {ruota, stampata.Rpd, stampata.Ritardo, rapporto, stampata.ScalaA.Testo, stampata.ScalaB.Testo});
        // The cell numbers follow the order in which the constructor added the columns: 0 is the
        // numbers, 5 scale A and 6 scale B. Moving a column means changing them here too.
        if (r.Riga != Segno::Nessuno) riga.SetCellStyle(0, Colore(r.Riga));
        if (r.CellaA != Segno::Nessuno) riga.SetCellStyle(5, Colore(r.CellaA));
        if (r.CellaB != Segno::Nessuno) riga.SetCellStyle(6, Colore(r.CellaB));
    }
}

// The caption is the state: "+" means closed, "-" open. Opening a condition reveals the button of
// the next, and closing one closes all those after it, so the open conditions are always the first
// ones without gaps. With three open, "-" on the second leaves the first open and the second
// button back at "+". The search depends on this when it stops at the first hidden one.
void frmAmmortizzatoriRitardo::cmdPiu_Click(int i) {
    if (CmdPiu[i].Caption() == "+") {
        // Conditions take the place of the single rank, so its combo disappears with the first of
        // them and returns only when that first one is closed.
        cboPosizioneRPD.SetVisible(false);
        cboScala[i].SetVisible(true);
        cboIndicatore[i].SetVisible(true);
        lblSpiegazione[i].SetVisible(true);
        cboPosizione[i].SetVisible(true);
        if (i < 3) CmdPiu[i + 1].SetVisible(true);
        CmdPiu[i].SetCaption("-");
    } else {
        if (i == 0) cboPosizioneRPD.SetVisible(true);
        for (int k = i; k <= 3; ++k) {
            cboScala[k].SetVisible(false);
            cboIndicatore[k].SetVisible(false);
            lblSpiegazione[k].SetVisible(false);
            cboPosizione[k].SetVisible(false);
            if (k > i) {
                CmdPiu[k].SetVisible(false);
                CmdPiu[k].SetCaption("+");
            }
        }
        CmdPiu[i].SetCaption("+");
    }
    ListViewStorici.Clear();
}

// Entry i - 1 stands for rank i, and for waits one more entry follows the last rank. That way
// ListIndex + 1 is directly the Posizione of the search, with Ruote + 1 meaning any rank.
void frmAmmortizzatoriRitardo::RiempiPosizioniRpd() {
    const int w = ParametriInsieme(Nazionale(), 0).Ruote;
    const int indice = cboPosizioneRPD.ListIndex();
    cboPosizioneRPD.Clear();
    ListViewStorici.Clear();
    for (int i = 1; i <= w; ++i) cboPosizioneRPD.AddItem(" della posizione " + std::to_string(i));
    if (cboRpdAttesa.ListIndex() == 1) cboPosizioneRPD.AddItem(" di una qualsiasi posiz.");
    const int quante = cboPosizioneRPD.ListCount();
    // The choice survives the refill when it still exists. If it was just past the new end, the
    // last entry is taken: with ten wheels, "any" is index 10 among waits, and moving to RPD
    // leaves ten entries, so index 9, rank 10, is selected. Anything else falls back to the first.
    cboPosizioneRPD.SetListIndex(indice >= 0 && indice < quante ? indice : indice == quante ? quante - 1 : 0);
}

void frmAmmortizzatoriRitardo::cboRpdAttesa_Click() {
    RiempiPosizioniRpd();
    // The heading is kept in a member as well, because the printed history uses it.
    intestazioneMisura_ = cboRpdAttesa.ListIndex() == 1 ? "Attesa" : "R.P.D.";
    ListViewStorici.ColumnHeaders()[1].Text = intestazioneMisura_;
}

void frmAmmortizzatoriRitardo::chkNazionale_Click() {
    Scrivi(txtDataCalcolata, dataCalcolata_, "");
    Scrivi(txtNumeroEstrazioneCalcolata, numeroCalcolato_, "");
    Scrivi(txtQuanteInVetta, inVetta_, "");
    ListView1.Clear();
    ListViewStorici.Clear();
    ImpostaPeriodoStorico();
    RiempiPosizioniRpd();
    const int w = ParametriInsieme(Nazionale(), 0).Ruote;
    for (int k = 0; k <= 3; ++k) {
        // The choices are read before Clear loses them, and cut to the new set: going from 11
        // wheels to 10, index 10 becomes 9, so indicator 11 turns into indicator 10.
        const int indicatore = std::min(cboIndicatore[k].ListIndex(), w - 1);
        const int posizione = std::min(cboPosizione[k].ListIndex(), w - 1);
        cboIndicatore[k].Clear();
        cboPosizione[k].Clear();
        for (int i = 1; i <= w; ++i) {
            cboIndicatore[k].AddItem(" Indicatore " + std::to_string(i));
            cboPosizione[k].AddItem(" " + std::to_string(i));
        }
        cboIndicatore[k].SetListIndex(indicatore);
        cboPosizione[k].SetListIndex(posizione);
    }
}

// Searches the stored tables from the first date to the second and lists what is found. The file
// is only read here: when it is empty, damaged or too short the user is told to build or update
// it, and the lists keep what they held.
void frmAmmortizzatoriRitardo::cmdCalcolaStorici_Click() {
    if (common::Esecuzione::InCorso()) return;
    common::CMouse mouse;
    mouse.SetPointer(11);
    auto& c = common::ctx();
    const auto da = common::CercaEstrazione(vb::FormatData(DTPickerDaStorico.Value()), false);
    if (da.ErroreData) return;
    const auto a = common::CercaEstrazione(vb::FormatData(DTPickerAStorico.Value()), true);
    if (a.ErroreData) return;
    const bool nz = Nazionale();
    const ParametriAmmortizzatori insieme = ParametriInsieme(nz, 0);
    if (da.EstrazioneTrovata < insieme.Primo) {
        ui::MsgBox(DataMinima(nz, insieme.Primo), AvvisoStile, "Errore");
        ImpostaData(DTPickerDaStorico, insieme.Primo);
        return;
    }
    const auto file = PercorsoTabella(c.PercorsoApp, nz);
    const InfoTabella info = EsaminaTabella(file);
    std::vector<RecordAmmortizzatori> tabella;
    if (info.Stato == StatoTabella::Vuota) {
        ui::MsgBox("E' necessario creare prima la tabella storici!", AvvisoStile, TitoloStorici);
        return;
    }
    if (info.Stato == StatoTabella::Incongruente || !LeggiTabella(file, tabella)) {
        ui::MsgBox("File " + file.string() + " non congruente \r\nE' necessario ricreare la tabella storici!",
                   AvvisoStile, TitoloStorici);
        return;
    }
    // Every draw of the period must have its record, so the file has to reach the last one; it is
    // not extended from here.
    if (static_cast<std::int32_t>(tabella.size()) < a.EstrazioneTrovata) {
        ui::MsgBox("E' necessario aggiornare la tabella storici!", AvvisoStile, TitoloStorici);
        return;
    }
    if (const std::int32_t s = SerialeDi(tabella[static_cast<std::size_t>(a.EstrazioneTrovata - 1)]))
        DTPickerAStorico.SetValue(s);
    if (a.EstrazioneTrovata < da.EstrazioneTrovata) {
        ui::MsgBox("Estrazione fine minore dell'estrazione inizio!", AvvisoStile, TitoloStorici);
        return;
    }

    ParametriStorici p;
    p.Ruote = insieme.Ruote;
    p.Da = da.EstrazioneTrovata;
    p.A = a.EstrazioneTrovata;
    p.Misura = cboRpdAttesa.ListIndex() == 1 ? MisuraStorico::AttesaMassima : MisuraStorico::RpdMassimo;
    p.Posizione = cboPosizioneRPD.ListIndex() + 1;
    // Stops at the first hidden condition, which is enough because cmdPiu_Click leaves no gaps.
    // The second entry of the scale combo is scale B, and the other two indices become values from
    // 1. With no condition open the vector stays empty and Posizione decides.
    for (int k = 0; k <= 3 && cboScala[k].Visible(); ++k)
        p.Condizioni.push_back({cboScala[k].ListIndex() == 1, cboIndicatore[k].ListIndex() + 1, cboPosizione[k].ListIndex() + 1});
    ListViewStorici.Clear();
    ListView1.Clear();
    Scrivi(txtDataCalcolata, dataCalcolata_, "");
    Scrivi(txtNumeroEstrazioneCalcolata, numeroCalcolato_, "");
    Scrivi(txtQuanteInVetta, inVetta_, "");
    ProgressBar1.SetMax(p.A);
    ProgressBar1.SetMin(p.Da);
    ProgressBar1.SetValue(p.Da);
    ProgressBar1.SetCaptionEsc();
    const auto esito = common::Esegui(*this, Opzioni(), [&](common::Esecuzione& e) {
        e.Aggiorna();
        p.Stop = [&](std::int32_t d) {
            if (d % 50 == 0) e.Progresso(d);
            return e.Stop();
        };
        return CercaStorici(tabella, c.Estrazioni.Tutti(), p);
    });
    ProgressBar1.SetCaption("");
    const RisultatoStorici& r = esito.Righe;
    // Emptied only now, just before the new rows, so the printable copy is refilled together with
    // the list.
    storici_.Svuota();
    // Fermato is not consulted: the rows the search hands back are listed after a stop too. The
    // tag goes with each list item so that a click can find its draw whatever the order of the
    // rows.
    for (const RigaStorico& riga : r.Righe)
        storici_
            .Aggiungi(ListViewStorici, {riga.Data, riga.Misura, riga.ScalaA, riga.ScalaB}, riga.Data,
                      {riga.Misura, riga.ScalaA, riga.ScalaB})
            .Tag = riga.Tag;
    ProgressBar1.SetValue(ProgressBar1.Max());
}

void frmAmmortizzatoriRitardo::ListViewStorici_ItemClick(int riga) {
    if (riga < 1 || riga > ListViewStorici.Count()) return;
    // The tag is the draw's index as text; a value outside the archive makes the click do nothing.
    const auto n = vb::ValTroncato(ListViewStorici.Item(riga).Tag, vb::LimiteLng);
    if (n < 1 || n > common::ctx().NumeroEstrazioni) return;
    EstrazioneRichiesta = n;
    ImpostaData(DTPickerA, n);
    cmdCalcola_Click();
}

// Nothing is rebuilt here: the flag makes the next pass of cmdCalcola_Click rebuild the file
// instead of extending it, up to the draw that the date picker leads to. The default button is No,
// so a hasty Enter does not start the long run.
void frmAmmortizzatoriRitardo::mnuRicalcolo_Click() {
    const std::string testo = std::string("Il ricalcolo della tabella storica") + (Nazionale() ? " (11 ruote) " : " (10 ruote) ") +
                              "dall'inizio dell'archivio\r\n"
                              "richiederà un po' di tempo, tuttavia risolve gli eventuali errori\r\n"
                              "dovuti all'inserimento di una o più estrazioni errate e\r\n"
                              "successivamente corrette.\r\n"
                              "Confermi il ricalcolo?";
    if (ui::MsgBox(testo, ui::vbYesNo | ui::vbExclamation | ui::vbDefaultButton2, "Conferma") != ui::vbYes) return;
    RicalcoloRichiesto = true;
    cmdCalcola_Click();
}

// Date, number and heading count come from the texts kept when the table was shown, not from the
// picker, which a step may have moved since.
TabellaStampa frmAmmortizzatoriRitardo::TabellaMostrata() const {
    TabellaStampa t;
    t.Data = dataCalcolata_;
    t.NumeroEstrazione = numeroCalcolato_;
    t.InVetta = inVetta_;
    t.Nazionale = Nazionale();
    t.Righe = tabella_.InOrdine(ListView1);
    return t;
}

StoriciStampa frmAmmortizzatoriRitardo::StoriciMostrati() const {
    StoriciStampa s;
    s.Da = vb::FormatData(DTPickerDaStorico.Value());
    s.A = vb::FormatData(DTPickerAStorico.Value());
    s.Nazionale = Nazionale();
    s.Misura = cboRpdAttesa.Text();
    s.IntestazioneMisura = intestazioneMisura_;
    // A visible rank combo means that no condition is open. Otherwise the first condition takes
    // its place, and since each entry begins with a space the parts join as they are: " Sc A
    // Indicatore 3 entro la posizione 5".
    s.Condizione = cboPosizioneRPD.Visible() ? cboPosizioneRPD.Text()
                                             : cboScala[0].Text() + cboIndicatore[0].Text() + " entro la posizione" +
                                                   cboPosizione[0].Text();
    // The first condition is already in Condizione, so only the further open ones are added, each
    // introduced by "e".
    for (int k = 1; k <= 3; ++k)
        if (cboScala[k].Visible())
            s.AltreCondizioni.push_back(" e " + cboScala[k].Text() + cboIndicatore[k].Text() + " entro la posizione" +
                                        cboPosizione[k].Text());
    s.Righe = storici_.InOrdine(ListViewStorici);
    return s;
}

void frmAmmortizzatoriRitardo::cmdStampa_Click() {
    if (common::RifiutaStampaVuota(ListView1.Count() == 0)) return;
    // The data is gathered once before the dialog, so the drawing callback works on a fixed copy
    // and not on the controls.
    const TabellaStampa t = TabellaMostrata();
    common::StampaConDialogo([&](ui::Printer& p, int copie) { StampaTabella(p, copie, t); });
}

void frmAmmortizzatoriRitardo::cmdPrintToFile_Click() {
    const std::string file = common::ChiediFileRapporto(ListView1.Count() == 0, "Ammortizzatori_Ritardo");
    // No file name means there is nowhere to write, and the report is not even composed.
    if (file.empty()) return;
    common::ScriviRapporto(file, RapportoTabella(TabellaMostrata()));
}

void frmAmmortizzatoriRitardo::cmdStampaStorico_Click() {
    if (common::RifiutaStampaVuota(ListViewStorici.Count() == 0)) return;
    const StoriciStampa s = StoriciMostrati();
    common::StampaConDialogo([&](ui::Printer& p, int copie) { StampaStorici(p, copie, s); });
}

void frmAmmortizzatoriRitardo::cmdPrintToFileStorico_Click() {
    const std::string file = common::ChiediFileRapporto(ListViewStorici.Count() == 0, "Ammortizzatori_Ritardo_Storici");
    if (file.empty()) return;
    // Built from the same StoriciMostrati as the printout, so a change to the history's contents
    // reaches both.
    common::ScriviRapporto(file, RapportoStorici(StoriciMostrati()));
}

} // namespace forecast

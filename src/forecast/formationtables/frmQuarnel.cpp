/*
 * Lists the formations of one titled block of a text file, with their delays and marks on a single
 * wheel, and lets the user tick, save, print or pass them to the table of 90.
 * CaricaTitoliFormazioni reads the titles, CaricaBloccoFormazioni loads the chosen block and
 * CalcolaRitardiFormazioni adds the delays. List item i, Righe[i-1] and ritardiMostrati_[i-1]
 * describe the same row, so the three must be rebuilt together. Ticks are saved as one string of
 * 0s and 1s for each title and wheel.
 */
#include "forecast/formationtables/frmQuarnel.h"

#include "common/ArchivioLotto.h"
#include "common/CMouse.h"
#include "common/CercaEstrazione.h"
#include "common/Context.h"
#include "common/FileAtomico.h"
#include "common/Giornale.h"
#include "common/RapportoTesto.h"
#include "common/StampaProtetta.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "forecast/formationtables/RitardiQuarnel.h"
#include "forecast/formationtables/StampaQuarnel.h"
#include "forecast/formationtables/frmTabella90.h"
#include "forecast/methods/NavigazioneEstrazioni.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Palette.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

namespace forecast {

namespace {

// Tag given to rows that are not formations. TogliSpunteVietate and ApplicaSelezioniSalvate look
// for it to keep such rows unticked.
constexpr const char* NonConsentita = "NotAllow";
constexpr const char* NonValido = "File formazioni numeriche non valido!";
// The least size Form_Load gives the window, whatever the settings hold.
constexpr int LarghezzaQuarnel = 10935, AltezzaQuarnel = 8000;

// The list's columns: heading, width and alignment.
struct ColonnaQuarnel {
    const char* Titolo;
    int Larghezza, Allineamento;
};
// The order matters: the delay and the mark are written as sub-items 3 and 4, and Mostrata picks
// its headings by index.
constexpr ColonnaQuarnel ColonneQuarnel[] = {{"Formazione numerica", 7400, 0},
                                             {"N.", 700, ui::vbRightJustify},
                                             {"Elem.", 700, ui::vbRightJustify},
                                             {"Ritardo", 900, ui::vbRightJustify},
                                             {"V.", 500, ui::vbCenter}};

std::string Opzione(const std::string& chiave, const std::string& predefinito = "") {
    return common::LeggiIni("Quintara11", "Options", chiave, predefinito);
}
// False when the settings file could not be written.
bool ScriviOpzione(const std::string& chiave, const std::string& valore) {
    auto& ini = common::ctx().IniApp;
    // The section is chosen first, since SetValue is given just the key and the value.
    ini.ApplicationKey("Options");
    return ini.SetValue(chiave, valore);
}
// What a save of the selections tells when the settings were not written: testo, and why when another
// program held the settings' folder all the wait.
void AvvisaSelezioniNonScritte(std::string testo, const std::string& titolo = "") {
    if (const auto& occupata = common::ctx().IniApp.Occupata(); !occupata.empty())
        testo += "\r\n\r\n" + common::MessaggioCartellaOccupata(occupata);
    ui::MsgBox(testo, ui::vbExclamation, titolo);
}

// The file's lines, or nothing when it cannot be read.
std::optional<std::vector<std::string>> LeggiRighe(const std::string& percorso) {
    std::string bytes;
    if (!common::LeggiFileIntero(percorso, bytes)) return std::nullopt;
    return quarnel::RigheFileFormazioni(bytes);
}

} // namespace

frmQuarnel::frmQuarnel() : ui::Form(FormName) {
    SetCaption("Metodo Quarnel");
    SetClientSize(10815, 7440);
    cboSceltaelaborazione.Style = 2;
    cboVerifica.Style = 2;
    for (const char* v : {"Verifica ultima estrazione", "Verifica ultime 2 estrazioni", "Verifica ultime 3 estrazioni",
                          "Verifica ultime 4 estrazioni", "Verifica ultime 5 estrazioni"})
        cboVerifica.AddItem(v);
    ListView.SetFont(ui::Font{"Arial", 8});
    ListView.Checkboxes = true;
    for (const ColonnaQuarnel& c : ColonneQuarnel) ListView.AddColumn(c.Titolo, c.Larghezza, c.Allineamento);
    cmdPrecedente.SetToolTipText("-1 Estrazione");
    cmdSuccessiva.SetToolTipText("+1 Estrazione");
    cmdSalva.SetToolTipText("Salva le selezioni");

    FormLoad = [this] { Form_Load(); };
    Resize = [this] { Form_Resize(); };
    FormUnload = [this](int&) { Form_Unload(); };
    mnuFileFormazioni.Click = [this] { mnuFileFormazioni_Click(); };
    mnuAzzeramentoSelezioni.Click = [this] { mnuAzzeramentoSelezioni_Click(); };
    cboSceltaelaborazione.Click = [this] { cboSceltaelaborazione_Click(); };
    for (int i = 1; i <= 11; ++i) chkRuota[i].Click = [this, i] { chkRuota_Click(i); };
    DTPickerA.Change = [this] { PulisciRitardi(); };
    cmdPrecedente.Click = [this] {
        if (metodi::SpostaEstrazione(DTPickerA, -1)) PulisciRitardi();
    };
    cmdSuccessiva.Click = [this] {
        if (metodi::SpostaEstrazione(DTPickerA, 1)) PulisciRitardi();
    };
    cmdUltima.Click = [this] {
        metodi::UltimaEstrazione(DTPickerA);
        PulisciRitardi();
    };
    // The entry's index is the threshold passed to the calculation: "Verifica ultime 3 estrazioni"
    // is index 2, so the threshold is 2. No selection, a negative index, counts as 0.
    cboVerifica.Click = [this] { SogliaVerifica = std::max(0, cboVerifica.ListIndex()); };
    // Both steps can add ticks and neither removes one, so the result is the ticks already there
    // plus those of the calculation and the saved ones.
    cmdCaricaRitardi.Click = [this] {
        common::CMouse mouse;
        mouse.SetPointer(11);
        CalcolaRitardiFormazioni();
        ApplicaSelezioniSalvate();
    };
    cmdCancellaSelezioni.Click = [this] { cmdCancellaSelezioni_Click(); };
    cmdSalva.Click = [this] { cmdSalva_Click(); };
    cmdAggiorna.Click = [this] { cmdAggiorna_Click(); };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    cmdPrintToFile.Click = [this] { cmdPrintToFile_Click(); };
    // A click on a row toggles its tick. On a row that is not a formation the tick is set and
    // taken off again at once by TogliSpunteVietate.
    ListView.ItemClick = [this](int i) {
        ui::ListItem& riga = ListView.Item(i);
        riga.Checked = !riga.Checked;
        TogliSpunteVietate();
    };
    ListView.ItemCheck = [this](int) { TogliSpunteVietate(); };
}

void frmQuarnel::Form_Load() {
    auto& c = common::ctx();
    const int larghezza =
        common::LeggiInteroIni("Forms", "QuarnelWidth", 10935, true);
    const int altezza =
        common::LeggiInteroIni("Forms", "QuarnelHeight", 8000, true);
    chkAutomatico.SetValue(common::LeggiNumeroIni("Forms", "QuarnelAutomatico", 1) != 0 ? ui::vbChecked
                                                                                                            : ui::vbUnchecked);
    // While this is true, chkRuota_Click does not apply saved ticks; they are applied once below,
    // when the block is loaded.
    CaricamentoFinestra = true;
    c.FormCorrente = this;
    common::PosizionaForm(*this, c.PosizioneCentrata);
    // A stored size smaller than the design would hide the buttons under the list.
    Move(Left(), Top(), std::max(larghezza, LarghezzaQuarnel), std::max(altezza, AltezzaQuarnel));
    common::CaricaSettaggiRicerca(true);
    common::ImpostaColoriForm(*this);
    cboVerifica.SetListIndex(0);
    if (CaricaTitoliFormazioni("")) CaricaBloccoFormazioni(PercorsoFormazioni);
    // With no file chosen there is nothing to list, so the window closes itself during its own
    // load.
    if (PercorsoFormazioni.empty()) {
        Unload();
        return;
    }
    if (cboSceltaelaborazione.ListCount() > 0 && cboSceltaelaborazione.ListIndex() != 0)
        cboSceltaelaborazione.SetListIndex(0);
    CaricamentoFinestra = false;
    ApplicaSelezioniSalvate();
    SetCaption("Metodo Quarnel - " + std::filesystem::path(PercorsoFormazioni).filename().string());
}

void frmQuarnel::Form_Resize() {
    // In state 1 the layout is left alone, and Form_Unload saves neither position nor size.
    if (WindowState() == 1) return;
    const int w = ScaleWidth(), h = ScaleHeight();
    if (w < 6000 || h < 2400) return; // too small to lay out: the controls stay where they are
    ListView.Move(ListView.Left(), ListView.Top(), w - 330, h - 2340);
    // The other four columns take 2800. At width 10815 the list is 10485 wide and this column
    // 7315, which leaves 370 free beside the columns.
    ListView.ColumnHeaders()[0].Width = std::max(1000, w - 3500);
    const int riga = h - 1320;
    for (ui::Control* c : std::initializer_list<ui::Control*>{&DTPickerA, &cmdPrecedente, &cmdSuccessiva, &cmdUltima,
                                                              &cboVerifica})
        c->Move(c->Left(), riga);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&cmdSalva, &cmdStampa, &cmdPrintToFile})
        c->Move(c->Left(), riga - 60);
    chkAutomatico.Move(chkAutomatico.Left(), h - 840);
    cmdCancellaSelezioni.Move(w - 5880, h - 480);
    cmdAggiorna.Move(w - 3980, h - 480);
    cmdCaricaRitardi.Move(w - 2080, h - 480);
}

void frmQuarnel::Form_Unload() {
    if (WindowState() != 1) {
        common::SalvaPosizioneForm(*this);
        common::ScriviImpostazioni("Forms", {{"QuarnelWidth", std::to_string(Width())},
                                             {"QuarnelHeight", std::to_string(Height())}});
    }
    // The automatic option is written in every window state, unlike the position and size above.
    common::ScriviIni("Quintara11", "Forms", "QuarnelAutomatico", chkAutomatico.Value() == ui::vbChecked ? "1" : "0");
}

// Guards each use of Titoli[ElaborazioneScelta]: it rejects the negative index of an empty choice
// and an index left from a file with more titles.
bool frmQuarnel::ElaborazioneValida() const {
    return ElaborazioneScelta >= 0 && static_cast<std::size_t>(ElaborazioneScelta) < Titoli.size();
}

// Looks for the file in this order: the argument, the path in the settings, the default file
// unless the user came through the menu, then a dialog. Returns true only when at least one title
// was read, and the callers load the block only then. nuovaScelta allows one more choice when a
// file has no titles.
bool frmQuarnel::CaricaTitoliFormazioni(std::string percorso, bool nuovaScelta) {
    common::CMouse mouse;
    mouse.SetPointer(11);
    bool nuovo = false;
    if (percorso.empty()) percorso = common::PercorsoDaIni(Opzione("FileFormazioniQuarnelNew"), "Formule").string();
    if (percorso.empty() && !SceltaFileDaMenu) {
        percorso = common::PercorsoFile("\\Formule\\FormazioniQuarnelNew.txt").string();
        nuovo = true;
    }
    // A path that no longer leads to a regular file is dropped, which brings up the dialog. The
    // error_code form reports a failing check as false instead of throwing.
    std::error_code ec;
    if (!percorso.empty() && !std::filesystem::is_regular_file(percorso, ec)) percorso.clear();
    if (percorso.empty()) {
        ui::FileDialogRequest richiesta;
        richiesta.DialogTitle = "Apri il file formazioni numeriche";
        richiesta.Filter = "File di testo (*.Txt)|*.txt";
        percorso = ui::app().platform().ShowOpen(richiesta);
        if (percorso.empty()) {
            // A cancelled choice keeps the file loaded before, when there is one.
            if (!PercorsoFormazioni.empty()) {
                // mnuFileFormazioni_Click blanks the stored path before asking, so a cancelled
                // choice has to write the current one back.
                ScriviOpzione("FileFormazioniQuarnelNew", common::PercorsoPerIni(PercorsoFormazioni));
            } else {
                ui::MsgBox(NonValido, ui::vbCritical);
                ScriviOpzione("FileFormazioniQuarnelNew", "");
            }
            return false;
        }
        nuovo = true;
    }
    const auto righe = LeggiRighe(percorso);
    PercorsoFormazioni = percorso;
    if (!righe) {
        ui::MsgBox(NonValido, ui::vbCritical);
        ScriviOpzione("FileFormazioniQuarnelNew", "");
        return false;
    }
    const quarnel::TitoliLetti letti = quarnel::LeggiTitoliFormazioni(*righe);
    // Titoli and the combo are filled in the same order, so the combo's index is also the index
    // into Titoli.
    Titoli = letti.Titoli;
    cboSceltaelaborazione.Clear();
    for (const auto& t : Titoli) cboSceltaelaborazione.AddItem(t.Nome);
    if (letti.NonValido) {
        ui::MsgBox(NonValido, ui::vbCritical);
        ScriviOpzione("FileFormazioniQuarnelNew", "");
        return false;
    }
    if (!Titoli.empty()) {
        cboSceltaelaborazione.SetListIndex(0);
        // A path is stored only once its file has given titles, and only if it did not come from
        // the settings or the argument.
        if (nuovo) ScriviOpzione("FileFormazioniQuarnelNew", common::PercorsoPerIni(percorso));
        return true;
    }
    ui::MsgBox("Errore nel caricamento del file delle formazioni numeriche.\r\nE' necessario inserire il file corretto "
               "nella cartella del programma, oppure caricarlo con l'apposita funzione <Scelta file formazioni "
               "numeriche...>",
               ui::vbCritical, "Errore");
    ListView.Clear();
    Righe.clear();
    // The user picks another file once; a second file without titles ends the choice.
    if (nuovaScelta) mnuFileFormazioni_Click(false);
    return false;
}

// Reads the file again and replaces the list, Righe and ritardiMostrati_ with the block of the
// chosen title. Without a valid title, or when the file cannot be read, the rows on show stay.
void frmQuarnel::CaricaBloccoFormazioni(const std::string& percorso) {
    if (!ElaborazioneValida()) return;
    common::CMouse mouse;
    mouse.SetPointer(11);
    const auto righe = LeggiRighe(percorso);
    if (!righe) {
        ui::MsgBox(NonValido, ui::vbCritical);
        ScriviOpzione("FileFormazioniQuarnelNew", "");
        return;
    }
    ListView.Clear();
    std::int32_t contatore = 0;
    Righe = quarnel::LeggiBloccoFormazioni(*righe, Titoli[static_cast<std::size_t>(ElaborazioneScelta)].Etichetta,
                                           &contatore);
    // One blank pair, delay and mark, for each row: CalcolaRitardiFormazioni indexes this vector
    // by row and needs it to be as long as Righe.
    ritardiMostrati_.assign(Righe.size(), {" ", " "});
    for (const quarnel::RigaQuarnel& r : Righe) {
        const bool formazione = r.Selezionabile();
        // The cells are the counter, the number of elements, the delay and the mark. The last two
        // stay blank until a calculation, and rows that are not formations have no number of
        // elements.
        ui::ListItem& riga = ListView.Add(
            r.Testo, {vb::ADestra(r.Contatore, 5), formazione ? vb::ADestra(r.Elementi, 3) : " ", " ", " "});
        if (!formazione) riga.Tag = NonConsentita;
        if (r.Tipo == quarnel::TipoRigaQuarnel::Gruppo) {
            riga.SetForeColor(ui::BluScuro);
            riga.SetBold(true);
        } else if (formazione) {
            riga.SetForeColor(ui::BluScuro);
        }
    }
    // A zero counter means the block gave no counted row; the stored path is then cleared so the
    // same file is not taken from the settings again.
    if (contatore == 0) {
        ui::MsgBox("Errore nel caricamento del file delle formazioni numeriche.\r\nE' necessario inserire il file "
                   "corretto nella cartella del programma!",
                   ui::vbCritical, "Errore");
        ScriviOpzione("FileFormazioniQuarnelNew", "");
    }
}

// Blanking the stored path and setting SceltaFileDaMenu make CaricaTitoliFormazioni pass over both
// the settings and the default file, so the dialog opens.
void frmQuarnel::mnuFileFormazioni_Click(bool nuovaScelta) {
    ScriviOpzione("FileFormazioniQuarnelNew", "");
    SceltaFileDaMenu = true;
    if (CaricaTitoliFormazioni("", nuovaScelta)) CaricaBloccoFormazioni(PercorsoFormazioni);
    if (!PercorsoFormazioni.empty())
        SetCaption("Metodo Quarnel - " + std::filesystem::path(PercorsoFormazioni).filename().string());
}

void frmQuarnel::cboSceltaelaborazione_Click() {
    // Set before the load, because CaricaBloccoFormazioni takes the title from this member.
    ElaborazioneScelta = cboSceltaelaborazione.ListIndex();
    CaricaBloccoFormazioni(PercorsoFormazioni);
}

void frmQuarnel::chkRuota_Click(int Index) {
    auto& c = common::ctx();
    // While settings load or the boxes are locked, a ticked box only records its wheel and name.
    // The list is left alone and the other boxes are not changed from here.
    if (c.CaricamentoImpostazioni || c.BloccoClick.Ruota) {
        if (chkRuota[Index].Value() == ui::vbChecked) {
            RuotaScelta = Index;
            MostraNomeRuota(Index);
        }
        return;
    }
    c.FormCorrente = this;
    RuotaScelta = common::CambiaModificaCancellaRuotaSingola(*this, Index);
    if (RuotaScelta > 0) MostraNomeRuota(RuotaScelta);
    // Delays and ticks belong to the wheel just left. The ticks must be removed before the saved
    // ones are applied, since ApplicaSelezioniSalvate only adds.
    PulisciRitardi();
    cmdCancellaSelezioni_Click();
    if (!CaricamentoFinestra) ApplicaSelezioniSalvate();
}

// Blanks the delays and marks in the list and in the kept copy; if the copy were left, the
// printout and report would still show the old ones. Ticks are not touched.
void frmQuarnel::PulisciRitardi() {
    for (int i = 1; i <= ListView.Count(); ++i) {
        ui::ListItem& riga = ListView.Item(i);
        riga.SetSubItem(3, " ");
        riga.SetSubItem(4, " ");
    }
    for (auto& r : ritardiMostrati_) r = {" ", " "};
}

void frmQuarnel::TogliSpunteVietate() {
    for (int i = 1; i <= ListView.Count(); ++i)
        if (ListView.Item(i).Tag == NonConsentita) ListView.Item(i).Checked = false;
}

void frmQuarnel::cmdCancellaSelezioni_Click() {
    for (int i = 1; i <= ListView.Count(); ++i) ListView.Item(i).Checked = false;
}

// Computes the delays of the listed formations on the chosen wheel up to the draw in the picker.
// Without a valid title, date, list or wheel from 1 to 11 no delay is written, though a valid date
// still moves the picker to the draw found.
void frmQuarnel::CalcolaRitardiFormazioni() {
    if (!ElaborazioneValida()) return;
    const auto trovata = common::CercaEstrazione(vb::FormatData(DTPickerA.Value()), true);
    if (trovata.ErroreData) return;
    auto& c = common::ctx();
    c.EstrazioneTrovata = trovata.EstrazioneTrovata;
    // The picker is moved before any delay is written, so its Change handler, which clears the
    // delays, cannot wipe out the new ones.
    DTPickerA.SetValue(common::SerialeEstrazione(trovata.EstrazioneTrovata));
    if (ListView.Count() == 0 || RuotaScelta < 1 || RuotaScelta > 11) return;
    quarnel::ParametriRitardiQuarnel p;
    p.Riferimento = trovata.EstrazioneTrovata;
    p.Ruota = RuotaScelta;
    // The first draw is taken per wheel, so the search starts where the chosen wheel's own draws
    // do.
    p.PrimaEstrazione = c.PrimaEstrazioneRuota[static_cast<std::size_t>(RuotaScelta)];
    p.Punti = Titoli[static_cast<std::size_t>(ElaborazioneScelta)].Punti;
    p.Soglia = SogliaVerifica;
    p.Automatico = chkAutomatico.Value() == ui::vbChecked;
    const auto esiti = quarnel::CalcolaRitardiQuarnel(c.Estrazioni.Tutti(), Righe, p);
    // Results follow the order of Righe: result 0 goes to list item 1.
    for (std::size_t r = 0; r < esiti.size() && static_cast<int>(r) < ListView.Count(); ++r) {
        ui::ListItem& riga = ListView.Item(static_cast<int>(r) + 1);
        const quarnel::EsitoQuarnel& e = esiti[r];
        auto& mostrati = ritardiMostrati_.at(r);
        // A row without a delay keeps the text it had. The mark works alike: Segnato writes a red
        // X, Vuoto blanks it, and another value leaves it as it was.
        if (e.Ritardo) mostrati[0] = vb::ADestra(*e.Ritardo, 5);
        if (e.Segno == quarnel::SegnoQuarnel::Segnato) {
            mostrati[1] = "X";
            riga.SetCellStyle(4, ui::RossoMedio);
        } else if (e.Segno == quarnel::SegnoQuarnel::Vuoto) {
            mostrati[1] = " ";
        }
        riga.SetSubItem(3, mostrati[0]);
        riga.SetSubItem(4, mostrati[1]);
        // The calculation only adds ticks; a row the user ticked stays ticked when this is false.
        if (e.Spunta) riga.Checked = true;
    }
}

// Joins the fixed prefix, the title's label and the wheel's abbreviation: label T1 and
// abbreviation BA would give "selezioni0T1BA". It reads ElaborazioneScelta without checking it, so
// callers must make sure it is valid.
std::string frmQuarnel::ChiaveSelezioni(int ruota) const {
    return "selezioni0" + Titoli[static_cast<std::size_t>(ElaborazioneScelta)].Etichetta +
           common::ctx().SigleRuote[static_cast<std::size_t>(ruota)];
}

void frmQuarnel::cmdSalva_Click() {
    if (ListView.Count() == 0 || RuotaScelta < 1 || !ElaborazioneValida()) return;
    // Each list row has its character, headings included, so positions match rows: ticks on rows 1
    // and 3 of four give "1010".
    std::string spunte(static_cast<std::size_t>(ListView.Count()), '0');
    for (int i = 1; i <= ListView.Count(); ++i)
        if (ListView.Item(i).Checked) spunte[static_cast<std::size_t>(i - 1)] = '1';
    if (!ScriviOpzione(ChiaveSelezioni(RuotaScelta), spunte)) AvvisaSelezioniNonScritte("Impossibile salvare le selezioni.");
}

void frmQuarnel::ApplicaSelezioniSalvate() {
    if (ListView.Count() == 0 || RuotaScelta < 1 || !ElaborazioneValida()) return;
    const std::string spunte =
        Opzione(ChiaveSelezioni(RuotaScelta), std::string(static_cast<std::size_t>(ListView.Count()), '0'));
    // Stops at the shorter of list and string, so rows beyond a short string stay as they are and
    // extra characters are ignored. A 0 does not remove a tick; callers that want just the saved
    // ticks clear the list first.
    for (int i = 1; i <= ListView.Count() && static_cast<std::size_t>(i) <= spunte.size(); ++i) {
        ui::ListItem& riga = ListView.Item(i);
        if (spunte[static_cast<std::size_t>(i - 1)] == '1' && riga.Tag != NonConsentita) riga.Checked = true;
    }
}

void frmQuarnel::mnuAzzeramentoSelezioni_Click() {
    if (ui::MsgBox("Azzeramento di TUTTE le selezioni. Confermi?", ui::vbYesNo + ui::vbExclamation + ui::vbDefaultButton2,
                   "Conferma") != ui::vbYes)
        return;
    // Every selection in one write of the settings, after one wait: all are emptied, or none.
    const int scelta = ElaborazioneScelta;
    // ChiaveSelezioni takes the title from ElaborazioneScelta, so the member steps through the
    // titles and is put back afterwards. Four titles give 44 keys, one for each of the 11 wheels.
    std::vector<common::clsIni::Valore> vuote;
    for (std::size_t t = 0; t < Titoli.size(); ++t) {
        ElaborazioneScelta = static_cast<int>(t);
        for (int w = 1; w <= 11; ++w) vuote.push_back({ChiaveSelezioni(w), std::string()});
    }
    ElaborazioneScelta = scelta;
    auto& ini = common::ctx().IniApp;
    ini.ApplicationKey("Options");
    const bool riuscito = ini.SetValues(vuote);
    cmdCancellaSelezioni_Click();
    if (riuscito) ui::MsgBox("Azzeramento effettuato!", ui::vbInformation, "Azzeramento selezioni");
    else AvvisaSelezioniNonScritte("Impossibile azzerare le selezioni.", "Azzeramento selezioni");
}

void frmQuarnel::MostraNomeRuota(int ruota) {
    // The name is kept besides the caption because Mostrata puts it in the title of the outputs.
    nomeRuota_ = common::ctx().NomiRuote[static_cast<std::size_t>(ruota)];
    lblNomeRuota.SetCaption(nomeRuota_);
}

std::vector<std::string> frmQuarnel::FormazioniSpuntate() const {
    // The list shows the rows of Righe in their order; the user's ticks choose among them.
    std::vector<std::string> f;
    for (int i = 1; i <= ListView.Count() && i <= static_cast<int>(Righe.size()); ++i) {
        const quarnel::RigaQuarnel& r = Righe[static_cast<std::size_t>(i - 1)];
        // Both tests are needed: the tick is the user's choice, and Selezionabile keeps group and
        // text rows out of what is passed on.
        if (ListView.Item(i).Checked && r.Selezionabile()) f.push_back(r.Testo);
    }
    return f;
}

void frmQuarnel::cmdAggiorna_Click() {
    // Without a wheel there is no letter to give the presences.
    if (RuotaScelta < 1) return;
    auto& tabella = ui::form<frmTabella90>();
    // The presences are added before the window is shown, so it opens with them already in the
    // table.
    tabella.AggiungiPresenze(FormazioniSpuntate(), quarnel::LetteraRuota(RuotaScelta), vb::FormatData(DTPickerA.Value()));
    tabella.Show(0, this);
}

// Builds the rows from Righe and ritardiMostrati_ instead of reading the list's cells. The counter
// column, index 1, is left out of the headings and the rows alike, so each row has four cells
// under four headings.
quarnel::TabellaQuarnelMostrata frmQuarnel::Mostrata() const {
    quarnel::TabellaQuarnelMostrata m;
    m.Titolo = quarnel::TitoloQuarnel(cboSceltaelaborazione.Text(), nomeRuota_, vb::FormatData(DTPickerA.Value()));
    for (std::size_t k : {0u, 2u, 3u, 4u}) m.Intestazioni.push_back(ColonneQuarnel[k].Titolo);
    for (std::size_t i = 0; i < Righe.size() && i < ritardiMostrati_.size(); ++i) {
        const quarnel::RigaQuarnel& r = Righe[i];
        m.Righe.push_back({r.Testo, r.Selezionabile() ? vb::ADestra(r.Elementi, 3) : " ", ritardiMostrati_[i][0],
                           ritardiMostrati_[i][1]});
    }
    return m;
}

void frmQuarnel::cmdStampa_Click() {
    if (common::RifiutaStampaVuota(ListView.Count() == 0)) return;
    // The rows are copied before the dialog opens, and the print callback works on that copy.
    const quarnel::TabellaQuarnelMostrata m = Mostrata();
    common::StampaConDialogo([&](ui::Printer& p, int copie) { quarnel::StampaQuarnel(p, copie, m); },
                             common::AvvisoStampa::Testo);
}

void frmQuarnel::cmdPrintToFile_Click() {
    const quarnel::TabellaQuarnelMostrata m = Mostrata();
    const std::string file = common::ChiediFileRapporto(ListView.Count() == 0, "Quintara - Metodo Quarnel");
    // An empty path ends the command with nothing written.
    if (file.empty()) return;
    common::ScriviRapporto(file, quarnel::RapportoQuarnel(m));
}

} // namespace forecast

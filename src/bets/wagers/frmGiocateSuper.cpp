/*
 * Composes SuperEnalotto bets of one or two panels, keeps them in a list tied to a file and prints
 * them. Boxes pass through ValidaGiocata and OrdinaNumeri before they become a record, and
 * AggiungiRiga turns a record into row text; Giocate reads the rows back whenever they are saved
 * or printed on slips from the list. fileGiocate_, lettoDalFile_ and elencoModificato_ describe
 * the file in use, what was read from it and whether the list has changed since. Commands that
 * would replace the list first go through ChiediSalvataggio, and writing goes through
 * SalvaGiocate.
 */
#include "bets/wagers/frmGiocateSuper.h"

#include "bets/wagers/FinestraGiocate.h"
#include "bets/wagers/StampaGiocateSuper.h"
#include "common/Context.h"
#include "common/Lotto.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Palette.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <algorithm>
#include <system_error>

namespace bets {

namespace {

constexpr const char* kFiltro = "File giocate SuperEnalotto (*.Gis)|*.Gis";
constexpr const char* ChiaveIni = "File_BolletteSuper";

// No is the default button, so pressing Enter by habit does not empty or delete a file.
bool Conferma(const std::string& domanda) {
    return ui::MsgBox(domanda, ui::vbYesNo + ui::vbExclamation + ui::vbDefaultButton2, "Conferma") == ui::vbYes;
}

void Errore(const std::string& testo) { ui::MsgBox(testo, ui::vbOKOnly, "Errore"); }

// A box's value: its text read as a number, empty text 0.
double Valore(const ui::TextBox& box) {
    // Text on which Val throws counts as 0, the same as an empty box, so the checks need no error
    // path of their own.
    try {
        return vb::Val(box.Text());
    } catch (...) {
        return 0;
    }
}

// The name label: the file's name without its extension.
std::string NomeArchivioSuper(const std::string& path) {
    // Four characters are cut, the length of ".gis": "Default.gis" shows as "Default". A name of
    // four characters or fewer gives an empty label.
    std::string nome = std::filesystem::path(path).filename().string();
    return nome.size() > 4 ? nome.substr(0, nome.size() - 4) : std::string();
}

} // namespace

frmGiocateSuper::frmGiocateSuper() : ui::Form(FormName) {
    SetCaption("Giocate SuperEnalotto");
    SetClientSize(8760, 6285);
    for (auto* caselle : {&txtEstratto, &txtSuper}) {
        ImpostaCaselleNumeri(*caselle);
        for (auto& [i, box] : *caselle) box->Alignment = ui::vbCenter;
    }
    ListView1.AddColumn("N.", 370);
    ListView1.AddColumn("Pannello A", 2450);
    ListView1.AddColumn("Pannello B", 2450);
    ListView1.AddColumn("Sup A", 650);
    ListView1.AddColumn("Sup B", 650);
    // The position of the entries selects the slip: cmdVediSchedina_Click opens frmProvaStampaF
    // for index 1 and frmProvaStampaE otherwise.
    cboSchedina.Style = 2;
    cboSchedina.AddItem("1");
    cboSchedina.AddItem("2");
    AccostaElenco(*this);
    ImpostaElencoGiocate(*this);

    FormLoad = [this] { Form_Load(); };
    QueryUnload = [this](int& Cancel, int UnloadMode) { Form_QueryUnload(Cancel, UnloadMode); };
    FormUnload = [this](int& Cancel) { Form_Unload(Cancel); };
    cmdAggiungi.Click = [this] { cmdAggiungi_Click(); };
    cmdCancella.Click = [this] { cmdCancella_Click(); };
    cmdNuovo.Click = [this] { cmdNuovo_Click(); };
    cmdApri.Click = [this] { cmdApri_Click(); };
    cmdSalva.Click = [this] { cmdSalva_Click(); };
    cmdAzzeraElenco.Click = [this] { cmdAzzeraElenco_Click(); };
    cmdCancellaElenco.Click = [this] { cmdCancellaElenco_Click(); };
    cmdCancellaGiocata.Click = [this] { cmdCancellaGiocata_Click(); };
    ListView1.DblClick = [this] { ListView1_DblClick(); };
    cmdHelp.Click = [] { common::ctx().Guida.HelpContext(27030); };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    cmdStampaBollettainArchivio.Click = [this] { cmdStampaBollettainArchivio_Click(); };
    cmdStampaBollette.Click = [this] { cmdStampaBollette_Click(); };
    cmdStampaTabulato.Click = [this] { cmdStampaTabulato_Click(); };
    cmdVediSchedina.Click = [this] { cmdVediSchedina_Click(); };
}

// Asked before reading the configured file and before emptying or deleting one, so those steps are
// skipped when no bet file is in use.
bool frmGiocateSuper::Segnaposto() const { return SenzaFileGiocate(fileGiocate_); }

void frmGiocateSuper::Form_Load() {
    // Printing stays disabled unless LeggiRecords runs below.
    AbilitaStampe(false);
    fileGiocate_ = FileGiocateImpostato(ChiaveIni, "\\Giocate\\Default.gis").string();
    // The placeholder means no file is chosen yet: nothing is read and nothing created.
    if (!Segnaposto()) {
        FileGiocateSuper letto;
        const int esito = ApriFileGiocate(fileGiocate_, letto);
        // Kept for later: SalvaGiocate and cmdCancellaElenco_Click hand it on with the path when
        // the file is written or deleted.
        lettoDalFile_ = letto.Letto;
        if (esito == 1) LeggiRecords(letto);
        // A refused file is kept as it is: the bets of this session go to a file chosen anew.
        if (esito == 2) fileGiocate_ = PercorsoSegnaposto().string();
    }
    common::ctx().FormCorrente = this;
    common::PosizionaForm(*this, common::ctx().PosizioneCentrata);
    common::ImpostaColoriForm(*this);
    cboSchedina.SetListIndex(0);
    SuggerimentiGiocate(*this);
    fraDettaglio.SetBackColor(ui::Giallo);
    // Rows that come from the file are not a change, so there is nothing to save yet.
    cmdSalva.SetEnabled(false);
}

void frmGiocateSuper::Form_QueryUnload(int& Cancel, int) {
    // A false result means the bets were not dealt with, and setting Cancel keeps the window and
    // its list open.
    if (!SalvaAllaChiusura(
            fileGiocate_, elencoModificato_, [this] { return SalvaGiocate(fileGiocate_); },
            [this] { return ChiediSalvataggio(); }))
        Cancel = 1;
}

void frmGiocateSuper::Form_Unload(int&) {
    // Stores the path under the key that Form_Load reads, so the next session starts with the same
    // file.
    ScriviFileGiocateImpostato(ChiaveIni, fileGiocate_);
    common::SalvaPosizioneForm(*this, false);
}

// The name is also held in nomeElenco_ because the save question and the tabulato heading use it.
void frmGiocateSuper::MostraNomeElenco(const std::string& nome) {
    nomeElenco_ = nome;
    lblNomeArchivio.SetCaption(nomeElenco_);
}

// True means the caller may go on and drop the list: nothing had changed, the user answered No, or
// the save went through. Cancel and a failed save (result 2) give false, and the caller must then
// leave everything as it is.
bool frmGiocateSuper::ChiediSalvataggio() {
    if (!elencoModificato_) return true;
    int risposta = ui::MsgBox(DomandaElencoVariato(fileGiocate_, nomeElenco_),
                              ui::vbYesNoCancel + ui::vbExclamation + ui::vbDefaultButton1, "Conferma");
    if (risposta == ui::vbCancel) return false;
    if (risposta == ui::vbNo) return true;
    return SalvaGiocate(fileGiocate_) != 2;
}

void frmGiocateSuper::FuocoCasella(ui::TextBox& box) {
    ui::Fuoco(box);
    // The whole text is selected, so typing replaces the refused number.
    box.SelStart = 0;
    box.SelLength = static_cast<int>(box.Text().size());
}

// Panel A is required and panel B optional. Each panel is counted first, then checked box by box,
// then searched for repeats; the first failure shows its message and ends the check. It also
// changes the boxes, since zeros are emptied on the way.
bool frmGiocateSuper::ValidaGiocata() {
    auto conta = [this](int da) {
        int n = 0;
        for (int i = da; i < da + 10; ++i) {
            // Only numbers from 1 to 90 count towards the six. With 1 to 5 and 95 the count is 5,
            // so the user is told about the missing number before the wrong one.
            double v = vb::Fix(Valore(txtEstratto[i]));
            if (v >= 1 && v <= 90) ++n;
        }
        return n;
    };
    // Zeros are emptied, numbers above 90 refused; false with the focus on the box.
    auto controlla = [this](ui::TextBox& box) {
        double v = Valore(box);
        if (v == 0) {
            box.SetText("");
        } else if (v > 90) {
            Errore("Numero non permesso!");
            FuocoCasella(box);
            return false;
        }
        return true;
    };
    // Values are compared, not texts, so "7" and "07" are a repeat; the focus goes to the second
    // of the two. This has to follow controlla, which empties zeros: two boxes holding "0" would
    // otherwise be reported as equal numbers.
    auto ripetuti = [this](int da) {
        for (int i = da; i < da + 9; ++i)
            for (int j = i + 1; j < da + 10; ++j)
                if (!txtEstratto[i].Text().empty() && !txtEstratto[j].Text().empty() &&
                    Valore(txtEstratto[i]) == Valore(txtEstratto[j])) {
                    Errore("Non è possibile inserire numeri uguali !");
                    FuocoCasella(txtEstratto[j]);
                    return true;
                }
        return false;
    };
    if (conta(1) < 6) {
        Errore("Inserire almeno sei numeri nel 1° pannello!");
        return false;
    }
    for (int i = 1; i <= 10; ++i)
        if (!controlla(txtEstratto[i])) return false;
    if (!controlla(txtSuper[0])) return false;
    if (ripetuti(1)) return false;
    // No number in panel B means a bet of one panel: its Superstar is emptied, because it would
    // belong to no numbers. From one to five numbers are refused.
    const int b = conta(11);
    if (b == 0) {
        txtSuper[1].SetText("");
        return true;
    }
    if (b < 6) {
        Errore("Inserire almeno sei numeri nel 2° pannello!");
        return false;
    }
    for (int i = 11; i <= 20; ++i)
        if (!controlla(txtEstratto[i])) return false;
    if (!controlla(txtSuper[1])) return false;
    return !ripetuti(11);
}

// The panels are sorted separately, boxes 1 to 10 and 11 to 20, so no number moves from one to the
// other. lstOrdin is just a work list and is left empty.
void frmGiocateSuper::OrdinaNumeri() {
    for (int da : {1, 11})
        OrdinaCaselle(lstOrdin, txtEstratto, da, da + 9, [this](int i) { return Valore(txtEstratto[i]); });
    lstOrdin.Clear();
}

// senzaSuperstar is the text shown for a missing Superstar: empty for a bet just added, a blank
// for one read from a file. SuperstarDaTesto must accept both when Giocate reads the row.
void frmGiocateSuper::AggiungiRiga(const std::string& numero, const RecordGiocataSuper& r, const char* senzaSuperstar) {
    ListView1.Add(numero, {TestoPannello(r.NumeriA), TestoPannello(r.NumeriB), TestoSuperstar(r.SuperstarA, senzaSuperstar),
                           TestoSuperstar(r.SuperstarB, senzaSuperstar)});
}

void frmGiocateSuper::AbilitaStampe(bool abilita) {
    cmdStampaBollette.SetEnabled(abilita);
    cmdStampaTabulato.SetEnabled(abilita);
}

// Keeps the flag and the Save button in step; setting elencoModificato_ alone leaves the button as
// it was.
void frmGiocateSuper::ImpostaModificato(bool modificato) {
    elencoModificato_ = modificato;
    cmdSalva.SetEnabled(modificato);
}

void frmGiocateSuper::cmdAggiungi_Click() {
    if (!ValidaGiocata()) return;
    OrdinaNumeri();
    RecordGiocataSuper r{};
    // Anything outside 1 to 90 becomes 0, the value for "no number", so the cast to a byte cannot
    // overflow.
    auto numero = [](const ui::TextBox& box) -> std::uint8_t {
        double v = vb::Round(Valore(box));
        return (v >= 1 && v <= 90) ? static_cast<std::uint8_t>(v) : 0;
    };
    int a = 0, b = 0;
    // The indexes a and b advance only on a real number, so each panel is filled from the front
    // without gaps and its remaining places keep the 0 from r{}.
    for (int i = 1; i <= 10; ++i)
        if (auto n = numero(txtEstratto[i])) r.NumeriA[a++] = n;
    for (int i = 11; i <= 20; ++i)
        if (auto n = numero(txtEstratto[i])) r.NumeriB[b++] = n;
    r.SuperstarA = numero(txtSuper[0]);
    r.SuperstarB = numero(txtSuper[1]);
    AggiungiRiga(std::to_string(ListView1.Count() + 1), r, "");
    ImpostaModificato(true);
    AbilitaStampe(true);
}

void frmGiocateSuper::cmdCancella_Click() {
    for (auto& [i, box] : txtEstratto) box->SetText("");
    ui::Fuoco(txtEstratto[1]);
}

// The rows are the only store of the bets. The text that TestoPannello and TestoSuperstar write
// must therefore be readable by PannelloDaTesto and SuperstarDaTesto, or bets would change when
// saved or printed.
std::vector<RecordGiocataSuper> frmGiocateSuper::Giocate() const {
    std::vector<RecordGiocataSuper> giocate;
    for (int i = 1; i <= ListView1.Count(); ++i) {
        const ui::ListItem& riga = ListView1.Item(i);
        RecordGiocataSuper r{};
        PannelloDaTesto(riga.SubItem(1), r.NumeriA);
        PannelloDaTesto(riga.SubItem(2), r.NumeriB);
        r.SuperstarA = SuperstarDaTesto(riga.SubItem(3));
        r.SuperstarB = SuperstarDaTesto(riga.SubItem(4));
        giocate.push_back(r);
    }
    return giocate;
}

// Returns 1 when bets were read, 0 when the path is accepted without any being read, 2 when the
// file is refused after a message, and 4 for a text file name. With 4 nothing is read, letto stays
// untouched and the caller has to give any message.
int frmGiocateSuper::ApriFileGiocate(const std::string& path, FileGiocateSuper& letto) {
    if (NomeFileTesto(path)) return 4;
    letto = LeggiGiocateSuper(path);
    switch (letto.Esito) {
    case EsitoGiocateSuper::NonValido:
        // A damaged file is never deleted and never written over: no file is in use.
        ui::MsgBox("Il file " + path + " non è valido.", ui::vbOKOnly + ui::vbExclamation, "Errore");
        return 2;
    case EsitoGiocateSuper::Illeggibile:
        ui::MsgBox("Impossibile leggere il file " + path + ".", ui::vbCritical, "Errore");
        return 2;
    default: break;
    }
    // Reached only for an accepted path, so a refused file leaves the name on screen as it was.
    MostraNomeElenco(NomeArchivioSuper(path));
    return letto.Esito == EsitoGiocateSuper::Letto ? 1 : 0;
}

// Adds to the list without clearing it and leaves the modified flag alone; cmdApri_Click empties
// the list beforehand.
void frmGiocateSuper::LeggiRecords(const FileGiocateSuper& letto) {
    int n = 0;
    for (const RecordGiocataSuper& r : letto.Giocate) AggiungiRiga(std::to_string(++n), r, " ");
    AbilitaStampe(true);
}

// Returns 1 after saving a list with bets, 0 when nothing had changed or the saved list is empty,
// and 2 when the user gave no name or writing failed. Callers test for 2, since 0 is not a
// failure. The path is taken by value because a newly chosen name may replace it.
int frmGiocateSuper::SalvaGiocate(std::string path) {
    if (!elencoModificato_) return 0;
    // A text file is never written: its bets go to a file named anew, as a new list's.
    if (SenzaFileGiocate(path)) {
        common::ContenutoLetto confermato;
        path = ScegliFileDaSalvare(kFiltro, confermato);
        if (path.empty()) return 2;
        // Another file than the one read: replaced only while it is what the user confirmed.
        lettoDalFile_ = std::move(confermato);
    }
    if (!ScriviGiocateSuper(path, Giocate(), &lettoDalFile_)) {
        // On a true answer the window lets go of the file: path, read contents and name are reset.
        // The list and its modified flag stay, so the next save asks for a name and no bet is
        // lost.
        if (AvvisaSalvataggioFallito(path)) {
            fileGiocate_ = PercorsoSegnaposto().string();
            lettoDalFile_ = {};
            MostraNomeElenco("");
        }
        return 2;
    }
    // The path becomes the file in use only after a successful write, so a failed save under a new
    // name does not switch files.
    fileGiocate_ = path;
    MostraNomeElenco(NomeArchivioSuper(path));
    ImpostaModificato(false);
    return ListView1.Count() > 0 ? 1 : 0;
}

void frmGiocateSuper::cmdNuovo_Click() {
    // Has to come before anything is reset: saving needs the old path and the rows still in the
    // list.
    if (!ChiediSalvataggio()) return;
    fileGiocate_ = PercorsoSegnaposto().string();
    lettoDalFile_ = {};
    MostraNomeElenco("");
    ListView1.Clear();
    elencoModificato_ = false;
    fraDettaglio.SetVisible(false);
    ui::Fuoco(txtEstratto[1]);
}

void frmGiocateSuper::cmdApri_Click() {
    if (!ChiediSalvataggio()) return;
    std::string scelto = ScegliFileGiocateDaAprire(kFiltro);
    if (scelto.empty()) return;
    FileGiocateSuper letto;
    // The file is read into a local first, so a refused or badly named one leaves the current
    // list, path and saved contents intact.
    const int esito = ApriFileGiocate(scelto, letto);
    if (esito == 4) {
        Errore("Scegliere un nome di file valido!");
        return;
    }
    // The bets on screen are dropped only for a file that could be read.
    if (esito == 2) return;
    fileGiocate_ = scelto;
    lettoDalFile_ = letto.Letto;
    ListView1.Clear();
    fraDettaglio.SetVisible(false);
    // After the switch the list matches the new file. With result 0 it stays empty and the print
    // buttons stay off; LeggiRecords turns them on again when there are bets to show.
    ImpostaModificato(false);
    AbilitaStampe(false);
    if (esito == 1) LeggiRecords(letto);
    ui::Fuoco(txtEstratto[1]);
}

void frmGiocateSuper::cmdSalva_Click() {
    if (!elencoModificato_) return;
    SalvaGiocate(fileGiocate_);
    ui::Fuoco(txtEstratto[1]);
}

void frmGiocateSuper::cmdAzzeraElenco_Click() {
    if (Segnaposto()) return;
    // The question names the file that will be emptied.
    if (!Conferma("Confermi l'azzeramento dell'elenco del file " + fileGiocate_ + "?")) return;
    ListView1.Clear();
    fraDettaglio.SetVisible(false);
    AbilitaStampe(false);
    // An emptied list must count as a change, because SalvaGiocate returns at once when the flag
    // is down and the file would keep its bets.
    ImpostaModificato(true);
    // After result 2 the flag stays up and Save remains available for another try.
    if (SalvaGiocate(fileGiocate_) != 2) ImpostaModificato(false);
    ui::Fuoco(txtEstratto[1]);
}

void frmGiocateSuper::cmdCancellaElenco_Click() {
    if (Segnaposto()) return;
    if (!Conferma("Confermi la cancellazione del file " + fileGiocate_ + "?")) return;
    // If the file is not deleted, the list and the path stay as they are.
    if (!CancellaFileGiocate(fileGiocate_, lettoDalFile_)) return;
    fileGiocate_ = PercorsoSegnaposto().string();
    lettoDalFile_ = {};
    MostraNomeElenco("");
    ListView1.Clear();
    fraDettaglio.SetVisible(false);
    AbilitaStampe(false);
    ImpostaModificato(false);
    ui::Fuoco(txtEstratto[1]);
}

void frmGiocateSuper::ListView1_DblClick() {
    const int i = ListView1.SelectedIndex();
    // Rows count from 1, so an index below 1 means no row is selected.
    if (ListView1.Count() == 0 || i < 1) return;
    const ui::ListItem& riga = ListView1.Item(i);
    // Remembered so that cmdStampaBollettainArchivio_Click prints the bet on show, even if another
    // row is selected meanwhile.
    indiceDettaglio_ = i;
    lblIndex.SetCaption(std::to_string(i));
    fraDettaglio.SetVisible(true);
    lblDettaglioNumero[0].SetCaption(riga.SubItem(1));
    lblDettaglioNumero[1].SetCaption(riga.SubItem(2));
    lblSuperstar[0].SetCaption(riga.SubItem(3));
    lblSuperstar[1].SetCaption(riga.SubItem(4));
}

void frmGiocateSuper::cmdCancellaGiocata_Click() {
    CancellaGiocataScelta(*this, [this] { ImpostaModificato(true); });
}

void frmGiocateSuper::cmdStampa_Click() {
    if (!ValidaGiocata()) return;
    OrdinaNumeri();
    RecordGiocataSuper r{};
    auto numero = [](const ui::TextBox& box) -> std::uint8_t {
        double v = vb::Round(Valore(box));
        return (v >= 1 && v <= 90) ? static_cast<std::uint8_t>(v) : 0;
    };
    // Unlike cmdAggiungi_Click, each box keeps its own place in the record, and an empty one
    // leaves a 0 there.
    for (int i = 1; i <= 10; ++i) r.NumeriA[i - 1] = numero(txtEstratto[i]);
    for (int i = 11; i <= 20; ++i) r.NumeriB[i - 11] = numero(txtEstratto[i]);
    r.SuperstarA = numero(txtSuper[0]);
    r.SuperstarB = numero(txtSuper[1]);
    // The bet goes to the slip without entering the list. The range is fixed to the single record,
    // so no dialog is needed.
    StampaSchedineSuper(SchedinaScelta(cboSchedina.ListIndex()), std::span(&r, 1), [] { return std::pair{1, 1}; });
}

void frmGiocateSuper::cmdStampaBollettainArchivio_Click() {
    const int i = indiceDettaglio_;
    std::vector<RecordGiocataSuper> giocate = Giocate();
    std::vector<RecordGiocataSuper> una;
    // The row number counts from 1 and the vector from 0: row 3 is giocate[2]. An index outside
    // the list leaves una empty.
    if (i >= 1 && i <= static_cast<int>(giocate.size())) una.push_back(giocate[static_cast<std::size_t>(i - 1)]);
    StampaSchedineSuper(SchedinaScelta(cboSchedina.ListIndex()), una, [] { return std::pair{1, 1}; });
}

void frmGiocateSuper::cmdStampaBollette_Click() {
    // The bets are collected before the callback can open the dialog. The callback empties both
    // labels, waits for the modal dialog and reads the range back from them, so a dialog that
    // leaves them empty yields 0 and 0, not an earlier range.
    StampaSchedineSuper(SchedinaScelta(cboSchedina.ListIndex()), Giocate(), [this] {
        lblStampaDalla.SetCaption("");
        lblStampaAlla.SetCaption("");
        ui::app().OpenForm("frmStampaBolletteSuper").Show(ui::vbModal, this);
        auto leggi = [](const ui::Label& l) {
            try {
                return vb::CLng(vb::Val(l.Caption()));
            } catch (...) {
                return 0;
            }
        };
        return std::pair{static_cast<int>(leggi(lblStampaDalla)), static_cast<int>(leggi(lblStampaAlla))};
    });
}

void frmGiocateSuper::cmdStampaTabulato_Click() {
    std::vector<std::vector<std::string>> righe;
    for (int i = 1; i <= ListView1.Count(); ++i) {
        const ui::ListItem& r = ListView1.Item(i);
        // Five texts per row in the order of the list columns, taken as displayed and not
        // converted to records.
        righe.push_back({r.Text(), r.SubItem(1), r.SubItem(2), r.SubItem(3), r.SubItem(4)});
    }
    StampaTabulatoSuper(nomeElenco_, righe);
}

void frmGiocateSuper::cmdVediSchedina_Click() {
    const char* nome = cboSchedina.ListIndex() == 1 ? "frmProvaStampaF" : "frmProvaStampaE";
    ui::app().OpenForm(nome).Show(ui::vbModeless, this);
}

frmGiocateSuper& MostraGiocateSuper() {
    // The cast is unchecked, so FormName must stay registered for this very class.
    auto& f = static_cast<frmGiocateSuper&>(ui::app().OpenForm(frmGiocateSuper::FormName));
    f.Show();
    return f;
}

frmGiocateSuper& GiocaNumeriSuper(std::span<const int> numeri) {
    frmGiocateSuper& f = MostraGiocateSuper();
    // Fills panel A only, from box 1, and ignores anything after the tenth number. A value of 0 or
    // less skips its box and leaves the text there: {5, 0, 12} sets boxes 1 and 3. Upper limit and
    // repeats are not checked here; ValidaGiocata does that when the bet is added or printed.
    for (std::size_t i = 0; i < numeri.size() && i < 10; ++i)
        if (numeri[i] > 0) f.txtEstratto[static_cast<int>(i) + 1].SetText(std::to_string(numeri[i]));
    return f;
}

} // namespace bets

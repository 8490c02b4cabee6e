/*
 * Carries a bet list between a window and its file, and checks the numbers of the bet being typed.
 * PercorsoArchivio, LettoDalFile and ElencoModificato are the shared state: where the list
 * belongs, what that file held, and whether rows still need writing. Opening and saving go through
 * ApriArchivioGiocate and SalvaArchivioGiocate, which leave the record format to the derived
 * window's CaricaRighe and ScriviRighe. The commands for a new list and for opening another call
 * ChiediSalvataggio first and stop when it returns false. A placeholder path stands for a list
 * without a file, and saving then asks for a name.
 */
#include "bets/wagers/FinestraGiocate.h"

#include "common/Context.h"
#include "common/FileAtomico.h"
#include "common/Giornale.h"
#include "common/RapportoTesto.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <chrono>
#include <cstdio>
#include <system_error>

namespace bets {

namespace {

constexpr int Domanda = ui::vbYesNo + ui::vbExclamation + ui::vbDefaultButton2;

std::string OggiDdMmYyyy() {
    auto ora = ui::app().platform().Now();
    auto giorni = std::chrono::floor<std::chrono::days>(ora);
    std::chrono::year_month_day ymd{giorni};
    char testo[16];
    std::snprintf(testo, sizeof testo, "%02u%02u%04d", unsigned(ymd.day()), unsigned(ymd.month()), int(ymd.year()));
    return testo;
}

} // namespace

void ImpostaCaselleNumeri(ui::ControlArray<ui::TextBox>& caselle) {
    for (auto& [i, box] : caselle) box->MaxLength = 2;
    // The handler keeps a reference to caselle, so the array must live as long as its boxes can
    // raise events.
    caselle.On(&ui::TextBox::GotFocus, [&caselle](int i) {
        ui::TextBox& box = caselle[i];
        if (box.Locked) return;
        box.SelStart = 0;
        box.SelLength = 2;
    });
    caselle.On(&ui::TextBox::KeyPress, [](int, int& KeyAscii) {
        KeyAscii = common::FiltraTastoNumerico(KeyAscii, false, false);
    });
}

void OrdinaCaselle(ui::ListBox& ordin, ui::ControlArray<ui::TextBox>& caselle, int da, int a,
                   const std::function<double(int)>& valore) {
    ordin.Clear();
    for (int i = da; i <= a; ++i) {
        const double v = valore(i);
        // The list sorts text, so the leading zero is what puts 5 before 12: "05" comes before
        // "12", while "5" would follow it. ordin must have Sorted set, as ImpostaElencoGiocate
        // does.
        if (v > 0) ordin.AddItem(vb::Format(v, "00"));
        // Box i is emptied only after valore has read it. Boxes 12, empty, 5 end as 5, 12, empty.
        caselle[i].SetText("");
    }
    for (int k = 0; k < ordin.ListCount() && da + k <= a; ++k)
        caselle[da + k].SetText(std::to_string(vb::ValTroncato(ordin.List(k), vb::LimiteLng)));
}

std::string ScegliFileDaAprire(const char* filtro) {
    ui::FileDialogRequest richiesta;
    richiesta.DialogTitle = "Apri file";
    richiesta.Filter = filtro;
    richiesta.InitDir = common::PercorsoFile("\\Giocate").string();
    return ui::app().platform().ShowOpen(richiesta);
}

std::string ScegliFileGiocateDaAprire(const char* filtro) {
    std::string scelto = ScegliFileDaAprire(filtro);
    if (!scelto.empty() && NomeFileTesto(scelto)) {
        ui::MsgBox("Scegliere un nome di file valido!", ui::vbOKOnly, "Errore");
        return {};
    }
    return scelto;
}

bool AvvisaSalvataggioFallito(const std::filesystem::path& file) {
    std::string motivo;
    std::string testo = common::MessaggioNonScritto("Impossibile salvare il file", file, {}, motivo);
    const bool cambiato = common::RifiutoFileCambiato(motivo, file);
    if (cambiato)
        testo += "\r\nLe giocate restano nell'elenco, che non è più legato al file: salvarlo con un altro nome, "
                 "oppure riaprire il file per vedere le giocate che contiene ora.";
    ui::MsgBox(testo, ui::vbCritical, "Errore");
    return cambiato;
}

std::string ScegliFileDaSalvare(const char* filtro, common::ContenutoLetto& confermato) {
    ui::FileDialogRequest richiesta;
    richiesta.DialogTitle = "Scegli il nome del File";
    richiesta.FileName = common::NomeFileValido("Archivio_" + OggiDdMmYyyy());
    richiesta.Filter = filtro;
    richiesta.InitDir = common::PercorsoFile("\\Giocate").string();
    for (;;) {
        std::string nome = ui::app().platform().ShowSave(richiesta);
        if (nome.empty()) return {};
        std::filesystem::path scelto(nome);
        if (scelto.filename().empty() || NomeFileTesto(scelto)) {
            // A text file is never a bet file: refused before anything is touched.
            ui::MsgBox("Scegliere un nome di file valido!", ui::vbOKOnly, "Errore");
            return {};
        }
        // No shows the dialog again, as does a file there that can't be read whole, once told.
        if (common::ConfermaSovrascrittura(scelto, confermato)) return nome;
    }
}

bool CancellaFileGiocate(const std::filesystem::path& file, common::ContenutoLetto& letto) {
    if (common::RimuoviFileLetto(file, letto)) return true;
    ui::MsgBox(common::MessaggioNonScritto("Impossibile cancellare il file", file), ui::vbCritical, "Errore");
    return false;
}

std::filesystem::path FileGiocateImpostato(const char* chiave, const char* predefinito) {
    // The default goes through PercorsoPerIni so that it has the form of a stored path and the
    // lines below can treat both alike.
    const std::string salvato = common::LeggiIni("Quintara11", "Settings", chiave,
                                                 common::PercorsoPerIni(common::PercorsoFile(predefinito)));
    if (salvato.empty() || common::CodaInCartella(salvato, "Giocate") == std::filesystem::path("XXX"))
        return PercorsoSegnaposto();
    const std::filesystem::path file = common::PercorsoDaIni(salvato, "Giocate");
    if (const std::string rifiuto = RifiutoPercorsoImpostazioni(file); !rifiuto.empty()) {
        ui::MsgBox(rifiuto, ui::vbOKOnly + ui::vbExclamation, "Errore");
        return PercorsoSegnaposto();
    }
    return file;
}

void ScriviFileGiocateImpostato(const char* chiave, const std::filesystem::path& file) {
    common::ScriviPercorsoIni("Settings", chiave, file);
}

bool SalvaAllaChiusura(const std::filesystem::path& file, bool modificato, const std::function<int()>& salva,
                       const std::function<bool()>& chiedi) {
    if (!modificato) return true;
    if (SenzaFileGiocate(file)) return chiedi();
    return salva() != 2;
}

std::string DomandaElencoVariato(const std::filesystem::path& file, const std::string& nome) {
    if (SenzaFileGiocate(file)) return "L'elenco nuovo non è ancora salvato in un file. Vuoi salvarlo ?";
    return "Il file " + nome + " è variato. Vuoi salvarlo ?";
}

// Wires what the bet windows share. Nothing here loads the list: CaricaRighe and
// AggiornaTotaleElenco are pure virtual and the derived part does not exist yet, so CaricaAllAvvio
// has to be called later, once the derived window is built.
FinestraGiocate::FinestraGiocate(const char* name, FormatoFileGiocate formato) : ui::Form(name), formato_(formato) {
    ImpostaElencoGiocate(*this);
    lblNomeArchivio.SetToolTipText("Nome elenco");
    ImpostaCaselleNumeri(txtEstratto);
    cmdCancella.Click = [this] { cmdCancella_Click(); };
    cmdNuovo.Click = [this] { cmdNuovo_Click(); };
    cmdApri.Click = [this] { cmdApri_Click(); };
    cmdSalva.Click = [this] { cmdSalva_Click(); };
    cmdAzzeraElenco.Click = [this] { cmdAzzeraElenco_Click(); };
    cmdCancellaElenco.Click = [this] { cmdCancellaElenco_Click(); };
    cmdCancellaGiocata.Click = [this] { cmdCancellaGiocata_Click(); };
    ListView1.DblClick = [this] { ListView1_DblClick(); };
    QueryUnload = [this](int& Cancel, int UnloadMode) { QueryUnloadGiocate(Cancel, UnloadMode); };
}

// --- The bet being edited ------------------------------------------------------------

int FinestraGiocate::ValoreBox(int i) const {
    double v = vb::Int(vb::Val(txtEstratto[i].Text()));
    // Clamped to the 16-bit range before the cast, because converting a double that int cannot
    // hold is undefined. 40000 gives 32767, which ControllaNumeri still refuses as above 90.
    if (v < -32768 || v > 32767) return v < 0 ? -32768 : 32767;
    return static_cast<int>(v);
}

void FinestraGiocate::SelezionaBox(ui::TextBox& box) {
    box.SetFocus();
    box.SelStart = 0;
    box.SelLength = 10;
}

// Checks in three passes: at least one number from 1 to 90, then none above 90, then no
// duplicates. The first failure shows its message and returns false, with the offending box
// selected when there is one. Boxes are changed too: one whose value is 0 is emptied, so a typed
// "0" does not stay in the bet.
bool FinestraGiocate::ControllaNumeri() {
    int quanti = 0;
    for (int i = 1; i <= 10; ++i)
        if (ValoreBox(i) >= 1 && ValoreBox(i) <= 90) ++quanti;
    // Only values from 1 to 90 were counted, so a lone 95 gets this message and not the one below.
    if (quanti == 0) {
        ui::MsgBox(MessaggioNessunNumero(), ui::vbOKOnly, "Errore");
        return false;
    }
    for (int i = 1; i <= 10; ++i) {
        if (ValoreBox(i) == 0) txtEstratto[i].SetText("");
        else if (ValoreBox(i) > 90) {
            ui::MsgBox("Numero non permesso!", ui::vbOKOnly, "Errore");
            SelezionaBox(txtEstratto[i]);
            return false;
        }
    }
    // Empty boxes all read 0, so zero is left out of the comparison. With 7 in boxes 2 and 5, box
    // 5 is selected, as the later of the two.
    for (int i = 1; i <= 9; ++i)
        for (int j = i + 1; j <= 10; ++j)
            if (ValoreBox(i) != 0 && ValoreBox(i) == ValoreBox(j)) {
                ui::MsgBox("Non è possibile inserire numeri uguali !", ui::vbOKOnly, "Errore");
                SelezionaBox(txtEstratto[j]);
                return false;
            }
    return true;
}

// Meant for numbers ControllaNumeri has accepted: the sort on two-digit text holds up to 99, while
// "105" would land before "12".
void FinestraGiocate::OrdinaNumeriGiocata() {
    OrdinaCaselle(lstOrdin, txtEstratto, 1, 10, [this](int i) { return ValoreBox(i); });
}

std::vector<int> FinestraGiocate::NumeriBox() const {
    std::vector<int> numeri;
    for (int i = 1; i <= 10; ++i)
        if (ValoreBox(i) >= 1 && ValoreBox(i) <= 90) numeri.push_back(ValoreBox(i));
    return numeri;
}

void FinestraGiocate::cmdCancella_Click() {
    for (int i = 1; i <= 10; ++i) txtEstratto[i].SetText("");
    txtEstratto[1].SetFocus();
}

// --- The list and its file -----------------------------------------------------------

void FinestraGiocate::MostraNomeElenco(const std::string& nome) {
    NomeElencoMostrato = nome;
    lblNomeArchivio.SetCaption(NomeElencoMostrato);
}

void FinestraGiocate::MostraIndiceDettaglio(int riga) {
    IndiceDettaglio = riga;
    lblIndex.SetCaption(std::to_string(riga));
}

void FinestraGiocate::ListaCambiata() {
    ElencoModificato = true;
    cmdSalva.SetEnabled(true);
}

int FinestraGiocate::ApriArchivioGiocate(const std::filesystem::path& file) {
    // Rows and LettoDalFile are dropped before any test, so no return below leaves the old file's
    // rows or remembered content behind a new path.
    ListView1.Clear();
    LettoDalFile = {};
    if (EPercorsoSegnaposto(file)) {
        // A list without a file: nothing to read and no file to make.
        MostraNomeElenco("");
        return 0;
    }
    // A text file is never a bet file: nothing is read, and as the list's file it is
    // never written.
    if (NomeFileTesto(file)) return 4;
    EsitoFileGiocate esito = CaricaRighe(file, LettoDalFile);
    if (esito == EsitoFileGiocate::NonValido || esito == EsitoFileGiocate::Illeggibile) {
        ListView1.Clear();
        // The damaged file stays as it is; the list goes on unnamed, so no later save
        // writes over what may still be recovered from it.
        ui::MsgBox("Il file " + file.string() + " non è valido.", ui::vbOKOnly + ui::vbExclamation, "Errore");
        // Callers such as cmdApri_Click pass PercorsoArchivio itself as file, so from here on file
        // names the placeholder too; the message has to come first.
        PercorsoArchivio = PercorsoSegnaposto();
        MostraNomeElenco("");
        return 2;
    }
    MostraNomeElenco(NomeElenco(file));
    if (esito == EsitoFileGiocate::Vuoto) return 0;
    cmdStampaBollette.SetEnabled(true);
    cmdStampaTabulato.SetEnabled(true);
    return 1;
}

// Works in a fixed order: settle the destination, write, and only then adopt it as
// PercorsoArchivio and clear the change flag. A cancel or failure therefore leaves
// ElencoModificato set, and the save can be tried again.
int FinestraGiocate::SalvaArchivioGiocate(const std::filesystem::path& file) {
    if (!ElencoModificato) return 0;
    // A copy, since file is often PercorsoArchivio itself, which changes below.
    std::filesystem::path destinazione = file;
    // A text file is never written: its bets go to a file named anew, as a new list's.
    if (SenzaFileGiocate(file)) {
        common::ContenutoLetto confermato;
        std::string scelto = ScegliFileDaSalvare(formato_.Filtro, confermato);
        // Cancelled or refused: the list keeps its changes.
        if (scelto.empty()) return 2;
        destinazione = scelto;
        // Another file than the one read: replaced only while it is what the user confirmed.
        LettoDalFile = std::move(confermato);
    }
    if (!ScriviRighe(destinazione, LettoDalFile)) {
        if (AvvisaSalvataggioFallito(destinazione)) {
            // The file on disk is no longer the one this list came from. Dropping the path makes
            // the next save ask for a name instead of failing against the changed file again.
            PercorsoArchivio = PercorsoSegnaposto();
            LettoDalFile = {};
            MostraNomeElenco("");
        }
        return 2;
    }
    PercorsoArchivio = destinazione;
    MostraNomeElenco(NomeElenco(destinazione));
    ElencoModificato = false;
    cmdSalva.SetEnabled(false);
    return ListView1.Count() > 0 ? 1 : 0;
}

bool FinestraGiocate::ScriviFileVuoto() {
    // Passing LettoDalFile limits the emptying to the content this window knows; a file changed
    // since is refused and the list stays.
    if (common::SalvaFileLetto(PercorsoArchivio, {}, LettoDalFile)) return true;
    ui::MsgBox(common::MessaggioNonScritto("Impossibile svuotare il file", PercorsoArchivio), ui::vbCritical, "Errore");
    return false;
}

bool FinestraGiocate::ChiediSalvataggio(bool conAnnulla) {
    if (!ElencoModificato) return true;
    int stile = (conAnnulla ? ui::vbYesNoCancel : ui::vbYesNo) + ui::vbExclamation + ui::vbDefaultButton2;
    int risposta = ui::MsgBox(DomandaElencoVariato(PercorsoArchivio, NomeElencoMostrato), stile, "Conferma");
    if (risposta == ui::vbCancel) return false;
    // No returns true with ElencoModificato still set: the caller may go on, and cmdNuovo_Click
    // and cmdApri_Click clear the flag once the list is replaced.
    if (risposta != ui::vbYes) return true;
    return SalvaArchivioGiocate(PercorsoArchivio) != 2;
}

void FinestraGiocate::CaricaAllAvvio() {
    // Disabled first, since ApriArchivioGiocate only enables them, and only when records were
    // read.
    cmdStampaBollette.SetEnabled(false);
    cmdStampaTabulato.SetEnabled(false);
    PercorsoArchivio = FileGiocateImpostato(formato_.ChiaveIni, formato_.Predefinito);
    ApriArchivioGiocate(PercorsoArchivio);
    ElencoModificato = false;
    AggiornaTotaleElenco();
}

void FinestraGiocate::ScriviPercorsoIni() {
    ScriviFileGiocateImpostato(formato_.ChiaveIni, PercorsoArchivio);
}

void FinestraGiocate::QueryUnloadGiocate(int& Cancel, int UnloadMode) {
    // A list without a file asks: save, discard or stay, the unsaved bets never dropped
    // without asking. Staying is offered only when the user closes the window; the
    // program's own exit cannot wait.
    if (!SalvaAllaChiusura(
            PercorsoArchivio, ElencoModificato, [this] { return SalvaArchivioGiocate(PercorsoArchivio); },
            [this, UnloadMode] { return ChiediSalvataggio(UnloadMode == ui::vbFormControlMenu); }))
        Cancel = 1;
}

void FinestraGiocate::cmdNuovo_Click() {
    if (!ChiediSalvataggio(false)) return;
    PercorsoArchivio = PercorsoSegnaposto();
    MostraNomeElenco("");
    ListView1.Clear();
    AggiornaTotaleElenco();
    ElencoModificato = false;
    txtEstratto[1].SetFocus();
}

void FinestraGiocate::cmdApri_Click() {
    if (!ChiediSalvataggio(false)) return;
    std::string nome = ScegliFileGiocateDaAprire(formato_.Filtro);
    // Cancelled or refused: the current list stays, and changes declined in the question above are
    // still marked.
    if (nome.empty()) return;
    // The path is set before loading because ApriArchivioGiocate puts the placeholder here when it
    // finds the file damaged; setting it afterwards would bind an empty list to that file.
    PercorsoArchivio = nome;
    ElencoModificato = false;
    ApriArchivioGiocate(PercorsoArchivio);
    ElencoModificato = false;
    AggiornaTotaleElenco();
    txtEstratto[1].SetFocus();
}

void FinestraGiocate::cmdSalva_Click() {
    if (!ElencoModificato) return;
    SalvaArchivioGiocate(PercorsoArchivio);
    txtEstratto[1].SetFocus();
}

// Empties the file but keeps it as the list's file, unlike cmdCancellaElenco_Click, which removes
// it and leaves the list unnamed. Unsaved changes go with the rows; this confirmation is the only
// question asked.
void FinestraGiocate::cmdAzzeraElenco_Click() {
    if (SenzaFileGiocate(PercorsoArchivio)) return;
    // The question names the file that will be emptied.
    if (ui::MsgBox("Confermi l'azzeramento dell'elenco del file " + PercorsoArchivio.string() + "?", Domanda,
                   "Conferma") != ui::vbYes)
        return;
    // The file is emptied first: only when that worked is the list emptied too.
    if (!ScriviFileVuoto()) return;
    ListView1.Clear();
    cmdStampaBollette.SetEnabled(false);
    cmdStampaTabulato.SetEnabled(false);
    ElencoModificato = false;
    cmdSalva.SetEnabled(false);
    AggiornaTotaleElenco();
    txtEstratto[1].SetFocus();
}

void FinestraGiocate::cmdCancellaElenco_Click() {
    if (SenzaFileGiocate(PercorsoArchivio)) return;
    if (ui::MsgBox("Confermi la cancellazione del file " + PercorsoArchivio.string() + "?", Domanda, "Conferma") !=
        ui::vbYes)
        return;
    // A file that stays (one the program may not remove, one another program saved since) keeps
    // the list and its name, as the message says.
    if (!CancellaFileGiocate(PercorsoArchivio, LettoDalFile)) return;
    PercorsoArchivio = PercorsoSegnaposto();
    LettoDalFile = {};
    MostraNomeElenco("");
    ListView1.Clear();
    cmdStampaBollette.SetEnabled(false);
    cmdStampaTabulato.SetEnabled(false);
    ElencoModificato = false;
    cmdSalva.SetEnabled(false);
    AggiornaTotaleElenco();
    txtEstratto[1].SetFocus();
}

void FinestraGiocate::ListView1_DblClick() {
    if (ListView1.Count() == 0 || ListView1.SelectedIndex() == 0) return;
    MostraDettaglio(ListView1.SelectedIndex());
}

void FinestraGiocate::cmdCancellaGiocata_Click() {
    const int p = ListView1.SelectedIndex();
    if (p < 1 || p > ListView1.Count()) return;
    // The callback runs after the row is removed, and not at all when the user answers No.
    CancellaGiocataScelta(*this, [this] { ListaCambiata(); });
    AggiornaTotaleElenco();
}

// Both outputs are written even when the result is false, so the caller must test it before using
// them. With 5 rows, captions 2 and 4 pass, while 4 and 2, 0 and 3, or 3 and 6 are refused.
bool FinestraGiocate::IntervalloStampa(int& dalla, int& alla) const {
    dalla = vb::ValTroncato(lblStampaDalla.Caption(), vb::LimiteLng);
    alla = vb::ValTroncato(lblStampaAlla.Caption(), vb::LimiteLng);
    return dalla > 0 && alla > 0 && dalla <= alla && alla <= ListView1.Count();
}

std::string FinestraGiocate::TestoTotaleElenco(int colonna) const {
    if (ListView1.Count() == 0) return Importo().TestoEuro();
    Importo somma;
    // Amounts are read back from the text of the rows, so colonna must be a column that holds
    // amounts. Rows of 1,50 and 0,50 give "Tot. € 2,00".
    for (int i = 1; i <= ListView1.Count(); ++i) somma += ImportoDaTesto(ListView1.Item(i).SubItem(colonna));
    return "Tot. " + somma.TestoEuro();
}

} // namespace bets

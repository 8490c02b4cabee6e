#pragma once
// What the Lotto and 10eLotto bet windows share: the ten number boxes of the bet being
// edited, the list of bets kept in a bet file with its file commands, the detail frame
// and the hidden range labels of the slip print. Each window adds its own stakes, its
// own record and its own printing.
#include "bets/wagers/RecordGiocata.h"
#include "common/Giornale.h"

#include "ui/Constants.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"
#include "ui/Platform.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace bets {

// How the file of a bet window is named and stored.
struct FormatoFileGiocate {
    const char* Filtro;        // "File giocate Quintara (*.Gio)|*.Gio"
    const char* ChiaveIni;     // Settings key of the current file
    const char* Predefinito;   // "\Giocate\Default.gio"
    const char* LuogoErrori;   // the window's name for the error reporter
};

// What every bet window does alike, its SuperEnalotto one included.

// The number boxes of a bet: two characters each, digits and control keys only, the
// text selected from its start when a box that can be typed in takes the focus.
void ImpostaCaselleNumeri(ui::ControlArray<ui::TextBox>& caselle);
// Sorts the boxes da..a: the values above 0 (valore reads box i) go as two-digit texts
// into the hidden sorted list and every box is emptied; then the sorted values are
// written back into the leading boxes as plain numbers.
void OrdinaCaselle(ui::ListBox& ordin, ui::ControlArray<ui::TextBox>& caselle, int da, int a,
                   const std::function<double(int)>& valore);
// The open dialog of a bet file of that filter, in the bets folder: the chosen path, ""
// when cancelled.
std::string ScegliFileDaAprire(const char* filtro);
// The same dialog where a bet list is opened: a text file is never a bet file, whatever
// folder holds it, and is refused with its message. "" when cancelled or refused.
std::string ScegliFileGiocateDaAprire(const char* filtro);
// The save dialog of a new bet file of that filter, in the bets folder, proposing
// "Archivio_" followed by today's date (ddmmyyyy). A file there is replaced only when the user
// confirms (common::ConfermaSovrascrittura), else the dialog opens again. The chosen path; "" when
// cancelled, or when a text file's name was refused after its message. confermato receives what
// the chosen file held when the user was asked to replace it (Mancante for a new name), so that
// the save replaces only that (common::SalvaFileLetto); a file that can't be read whole is refused
// after its message, as every store refuses to write over one, and the dialog opens again.
std::string ScegliFileDaSalvare(const char* filtro, common::ContenutoLetto& confermato);
// "Cancella elenco" of a bet window of any game: the list's file is removed, held and only while it
// is still what the window read (letto). False, after the message that says why, when it stays: the
// window then keeps its list and its name.
bool CancellaFileGiocate(const std::filesystem::path& file, common::ContenutoLetto& letto);

// The bet file a bet window or a verification window opens with: the settings key's
// path (default the program's data path predefinito, "\Giocate\Default.gio"), read where
// the program folder now stands. A placeholder of any folder's "Giocate" means no file chosen; a path that
// RifiutoPercorsoImpostazioni refuses is told in a message and leaves the list without a
// file, so that its bets are saved to a file the user names.
std::filesystem::path FileGiocateImpostato(const char* chiave, const char* predefinito);
// Stores the window's bet file under its key; the placeholder is stored as well.
void ScriviFileGiocateImpostato(const char* chiave, const std::filesystem::path& file);
// What closing a bet window does with a changed list: a list that has its file is saved
// (salva, the window's save: 2 cancelled or failed) without a question, as the bets added
// are meant to stay; a new list without a file asks (chiedi), as only the user can name its
// file. False when the window must stay open with its bets: the save failed, or chiedi
// said so.
bool SalvaAllaChiusura(const std::filesystem::path& file, bool modificato, const std::function<int()>& salva,
                       const std::function<bool()>& chiedi);
// What a bet window of any game tells when its bets could not be written to the file, and why
// when that is known. True when the file was changed by another program since the window read
// it: the window's list then goes on without a file, for the user to save it under another name
// or to open the file again.
bool AvvisaSalvataggioFallito(const std::filesystem::path& file);
// The question before a changed list is saved or dropped: it names the list's file, or
// says that a new list has none yet.
std::string DomandaElencoVariato(const std::filesystem::path& file, const std::string& nome);
// The list of a bet window F stands right under the bet being edited, whatever room each game's
// stakes take above it: the list frame and every control at or below its top (the list, the
// detail frame) move up to a caption's height under the lowest control above it. Each window
// calls it once its own controls are all there.
template <class F>
void AccostaElenco(F& f) {
    const int cima = f.fraElenco.Top();
    int fondo = 0;
    for (ui::Control* c : f.Controls())
        if (!c->Container() && c->kind() != ui::Kind::Menu && c->Top() < cima) fondo = std::max(fondo, c->Top() + c->Height());
    const int salto = cima - (fondo + 240);
    if (salto <= 0) return;
    for (ui::Control* c : f.Controls())
        if (!c->Container() && c->kind() != ui::Kind::Menu && c->Top() >= cima) c->Move(c->Left(), c->Top() - salto);
}

// Shows or hides the detail frame of a bet window F; the window ends under the lowest of
// its list and the detail shown, so a hidden detail below the list leaves no empty band.
template <class F>
void MostraFrameDettaglio(F& f, bool mostra) {
    f.fraDettaglio.SetVisible(mostra);
    int fondo = f.fraElenco.Top() + f.fraElenco.Height();
    if (mostra) fondo = std::max(fondo, f.fraDettaglio.Top() + f.fraDettaglio.Height());
    f.Move(f.Left(), f.Top(), f.Width(), f.Height() - f.ScaleHeight() + fondo + 120);
}

// The list of bets of a bet window F (ListView1, lstOrdin, fraDettaglio, the range labels,
// the buttons): the hidden helpers and the detail frame hidden, as every window starts.
template <class F>
void ImpostaElencoGiocate(F& f) {
    f.ListView1.SetToolTipText("Doppio click sulla giocata per visualizzare i dettagli");
    f.lstOrdin.Sorted = true;
    f.lstOrdin.SetVisible(false);
    f.lblStampaDalla.SetVisible(false);
    f.lblStampaAlla.SetVisible(false);
    MostraFrameDettaglio(f, false);
    f.cmdEsci.Click = [&f] { MostraFrameDettaglio(f, false); };
}

// The tooltips of the buttons every bet window has, set when the window loads.
template <class F>
void SuggerimentiGiocate(F& f) {
    const std::pair<ui::Control*, const char*> suggerimenti[] = {
        {&f.cmdAggiungi, "Aggiunge la giocata attuale nell'elenco"},
        {&f.cmdCancella, "Cancella tutti i numeri presenti nella giocata"},
        {&f.cmdStampa, "Stampa la giocata attuale senza inserirla in archivio"},
        {&f.cmdNuovo, "Imposta un nuovo archivio vuoto"},
        {&f.cmdApri, "Apre un archivio esistente"},
        {&f.cmdSalva, "Salva l'archivio attualmente in uso"},
        {&f.cmdAzzeraElenco, "Vuota l'archivio attualmente in uso senza cancellarlo"},
        {&f.cmdCancellaElenco, "Elimina l'archivio attualmente in uso"},
        {&f.cmdStampaBollette, "Stampa le bollette presenti nell'archivio in uso"},
        {&f.cmdStampaTabulato, "Stampa l'elenco delle giocate presenti nell'archivio in uso"},
        {&f.cmdCancellaGiocata, "Cancella la giocata selezionata"},
        {&f.cmdStampaBollettainArchivio, "Stampa la giocata selezionata"}};
    for (auto [pulsante, testo] : suggerimenti) pulsante->SetToolTipText(testo);
}

// Asks, then deletes the selected row of the list: the detail frame hides, cambiata marks
// the list changed, an empty list prints nothing. Nothing when no row is selected.
template <class F, class Cambiata>
void CancellaGiocataScelta(F& f, Cambiata cambiata) {
    const int p = f.ListView1.SelectedIndex();
    if (p < 1 || p > f.ListView1.Count()) return;
    if (ui::MsgBox("Sei sicuro di cancellare la giocata " + std::to_string(p) + "?",
                   ui::vbYesNo + ui::vbExclamation + ui::vbDefaultButton2, "Conferma") != ui::vbYes)
        return;
    f.ListView1.Remove(p);
    MostraFrameDettaglio(f, false);
    cambiata();
    if (f.ListView1.Count() == 0) {
        f.cmdStampaBollette.SetEnabled(false);
        f.cmdStampaTabulato.SetEnabled(false);
    }
}

class FinestraGiocate : public ui::Form {
public:
    // The current list has changes not yet in its file.
    bool Modificato() const { return ElencoModificato; }
    const std::filesystem::path& Percorso() const { return PercorsoArchivio; }

    ui::ControlArray<ui::TextBox> txtEstratto{ui::Range(1, 10), [this](int i) {
        return std::make_unique<ui::TextBox>(*this, "txtEstratto", ui::Rect{120 + 480 * (i - 1), 360, 435, 375}, "", i);
    }};
    ui::CommandButton cmdAggiungi{*this, "cmdAggiungi", {5040, 300, 495, 495}};
    ui::CommandButton cmdCancella{*this, "cmdCancella", {5580, 300, 495, 495}};
    ui::CommandButton cmdStampa{*this, "cmdStampa", {6120, 300, 495, 495}};
    ui::CommandButton cmdHelp{*this, "cmdHelp", {6660, 300, 495, 495}};

    ui::Frame fraElenco{*this, "fraElenco", {120, 4200, 9255, 3975}, "Elenco giocate in archivio"};
    ui::ListView ListView1{*this, "ListView1", {240, 4500, 7935, 3015}};
    ui::Label lblNomeArchivio{&fraElenco, "lblNomeArchivio", {120, 3420, 3495, 255}};
    ui::Label lblTotaleGiocate{&fraElenco, "lblTotaleGiocate", {3720, 3420, 2535, 255}};
    ui::CommandButton cmdNuovo{&fraElenco, "cmdNuovo", {8160, 240, 495, 495}};
    ui::CommandButton cmdApri{&fraElenco, "cmdApri", {8160, 780, 495, 495}};
    ui::CommandButton cmdSalva{&fraElenco, "cmdSalva", {8160, 1320, 495, 495}};
    ui::CommandButton cmdAzzeraElenco{&fraElenco, "cmdAzzeraElenco", {8160, 1860, 495, 495}};
    ui::CommandButton cmdCancellaElenco{&fraElenco, "cmdCancellaElenco", {8160, 2400, 495, 495}};
    ui::CommandButton cmdStampaBollette{&fraElenco, "cmdStampaBollette", {8700, 240, 495, 495}};
    ui::CommandButton cmdStampaTabulato{&fraElenco, "cmdStampaTabulato", {8700, 780, 495, 495}};

    ui::Frame fraDettaglio{*this, "fraDettaglio", {120, 8280, 9255, 1695}, "Dettaglio giocata"};
    ui::Label lblIndex{&fraDettaglio, "lblIndex", {120, 240, 495, 255}};
    ui::Label Label20{&fraDettaglio, "Label20", {720, 240, 900, 255}, "Numeri :"};
    ui::Label lblDettaglioNumero{&fraDettaglio, "lblDettaglioNumero", {1680, 240, 3495, 255}};
    ui::CommandButton cmdEsci{&fraDettaglio, "cmdEsci", {8640, 240, 495, 495}};
    ui::CommandButton cmdStampaBollettainArchivio{&fraDettaglio, "cmdStampaBollettainArchivio", {8640, 780, 495, 495}};
    ui::CommandButton cmdCancellaGiocata{&fraDettaglio, "cmdCancellaGiocata", {8100, 780, 495, 495}};

    ui::ListBox lstOrdin{*this, "lstOrdin", {0, 0, 100, 100}};
    ui::Label lblStampaDalla{*this, "lblStampaDalla", {0, 0, 100, 100}};
    ui::Label lblStampaAlla{*this, "lblStampaAlla", {0, 0, 100, 100}};

protected:
    FinestraGiocate(const char* name, FormatoFileGiocate formato);

    // The window's own record: reads the file into list rows, or writes the rows; letto is what the
    // list holds of the file, received by the reading and checked and moved on by the writing.
    virtual EsitoFileGiocate CaricaRighe(const std::filesystem::path& file, common::ContenutoLetto& letto) = 0;
    virtual bool ScriviRighe(const std::filesystem::path& file, common::ContenutoLetto& letto) = 0;
    // The list total label after rows changed.
    virtual void AggiornaTotaleElenco() = 0;
    // What the list total label shows: the sum of the amounts of column colonna ("Tot. € 2,00"),
    // "€ 0,00" for an empty list.
    std::string TestoTotaleElenco(int colonna) const;
    // The first and last number box messages differ between the games.
    virtual const char* MessaggioNessunNumero() const = 0;

    // The value of a number box: the whole part of the number its text begins with.
    int ValoreBox(int i) const;
    // The number checks shared by both games; false after the message.
    bool ControllaNumeri();
    // The numbers of the boxes in ascending order in the first boxes, the rest emptied.
    void OrdinaNumeriGiocata();
    // The numbers of the boxes 1 to 90, in box order.
    std::vector<int> NumeriBox() const;
    void SelezionaBox(ui::TextBox& box);

    // File side. ApriArchivioGiocate loads the path into the (emptied) list: 1 records
    // read, 0 an empty list, 2 a file refused, 4 a text file's name: nothing read.
    int ApriArchivioGiocate(const std::filesystem::path& file);
    // 0 nothing to write or nothing written (a text file's name is never written), 1 records
    // written, 2 cancelled or failed
    // (the list keeps its changes and the old file stays as it was).
    int SalvaArchivioGiocate(const std::filesystem::path& file);
    // Asks to save a changed list ("Nuovo", "Apri", and closing a list without a file);
    // false when the caller must not go on (Cancel, or a save that did not happen).
    // conAnnulla offers Cancel as well as Yes and No.
    bool ChiediSalvataggio(bool conAnnulla);
    void ListaCambiata();
    // Empties the current file; false after the error report, the file as it was.
    bool ScriviFileVuoto();

    void CaricaAllAvvio();
    void ScriviPercorsoIni();
    void QueryUnloadGiocate(int& Cancel, int UnloadMode);

    void cmdNuovo_Click();
    void cmdApri_Click();
    void cmdSalva_Click();
    void cmdAzzeraElenco_Click();
    void cmdCancellaElenco_Click();
    void cmdCancella_Click();
    void cmdCancellaGiocata_Click();
    void ListView1_DblClick();
    virtual void MostraDettaglio(int riga) = 0;

    // Range dialog result: the first and last list position, or false.
    bool IntervalloStampa(int& dalla, int& alla) const;

    // The list's name as its label shows it, and the list position the detail panel shows
    // (0 before any): the question to save, the tabulato heading and the detail's slip read these.
    void MostraNomeElenco(const std::string& nome);
    void MostraIndiceDettaglio(int riga);

    std::filesystem::path PercorsoArchivio;
    // What the list's file held when it was last read or written by this window.
    common::ContenutoLetto LettoDalFile;
    bool ElencoModificato = false;
    FormatoFileGiocate formato_;
    std::string NomeElencoMostrato;
    int IndiceDettaglio = 0;
};

} // namespace bets

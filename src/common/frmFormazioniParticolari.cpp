/*
 * Edits the user's personal formations: one list shows their names, the other the elements of the
 * current one. The rows in righe_ are the working copy; loading fills them, and adding, renaming
 * or deleting changes them together with the lists. The edits reach the file through
 * SalvaFormazioniPersonali, which runs when the window closes and before the statistics window
 * opens. A key on each row ties a line of the element list to its row, and salvate_ holds the rows
 * as last read or written, to tell whether there is anything to save.
 */
#include "common/frmFormazioniParticolari.h"

#include "common/Context.h"
#include "common/GestisciErrore.h"
#include "common/RighePagina.h"
#include "common/StampaProtetta.h"
#include "common/frmFormazioniParticolariRitFre.h"
#include "common/modSettaggi.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Platform.h"
#include "ui/Printer.h"
#include "vb/vb.h"

#include <algorithm>
#include <cmath>

namespace common {

namespace {

void Avviso(const std::string& testo) { ui::MsgBox(testo, ui::vbOKOnly); }

// The second button is the default, so a bare Enter answers No.
bool Conferma(const std::string& domanda) {
    return ui::MsgBox(domanda, ui::vbYesNo + ui::vbExclamation + ui::vbDefaultButton2, "Conferma") == ui::vbYes;
}

void SelezionaTutto(ui::TextBox& box) {
    box.SelStart = 0;
    box.SelLength = static_cast<int>(box.Text().size());
}

} // namespace

frmFormazioniParticolari::frmFormazioniParticolari() : ui::Form(FormName) {
    SetCaption("Gestione formazioni personali");
    Move(0, 0, 8160, 6120);
    ListViewFormazioni.AddColumn("Formazione", 3200);
    ListViewFormazioni.SetSorted(true);
    ListViewElementi.AddColumn("Id", 600);
    ListViewElementi.AddColumn("Componenti", 3000);
    ListViewElementi.SetSorted(true);
    fraInputFormazione.SetVisible(false);
    fraNuovoElemento.SetVisible(false);
    txtNuovaFormazione.MaxLength = 20;
    // Three characters match the "@@@" width that cmdOkElemento_Click pads the id to.
    txtId.MaxLength = 3;
    txtId.Alignment = ui::vbCenter;
    // Two digits still let 91 to 99 be typed; cmdOkElemento_Click turns those away.
    for (auto& [i, box] : txtNumero) {
        box->MaxLength = 2;
        box->Alignment = ui::vbCenter;
    }
    optFormazione[1].SetValue(true);

    FormLoad = [this] { Form_Load(); };
    QueryUnload = [this](int& Cancel, int UnloadMode) { Form_QueryUnload(Cancel, UnloadMode); };
    FormUnload = [this](int&) {
        // A refused window was not placed by PosizionaForm, so its position must not replace the
        // stored one.
        if (!rifiutata_) SalvaPosizioneForm(*this, false);
    };
    cmdNuovaFormazione.Click = [this] { cmdNuovaFormazione_Click(); };
    cmdModificaFormazione.Click = [this] { cmdModificaFormazione_Click(); };
    cmdCancellaFormazione.Click = [this] { cmdCancellaFormazione_Click(); };
    ListViewFormazioni.Click = [this] { ListViewFormazioni_Click(); };
    cmdOk.Click = [this] { cmdOk_Click(); };
    cmdAnnulla.Click = [this] { fraInputFormazione.SetVisible(false); };
    txtNuovaFormazione.GotFocus = [this] { SelezionaTutto(txtNuovaFormazione); };
    txtNuovaFormazione.KeyPress = [this](int& KeyAscii) {
        if (KeyAscii == ui::vbKeyReturn) {
            KeyAscii = 0;
            cmdOk.UserClick();
        }
    };
    cmdNuovoElemento.Click = [this] { cmdNuovoElemento_Click(); };
    cmdCancellaElemento.Click = [this] { cmdCancellaElemento_Click(); };
    cmdOkElemento.Click = [this] { cmdOkElemento_Click(); };
    cmdEsciElemento.Click = [this] { fraNuovoElemento.SetVisible(false); };
    txtId.KeyPress = [](int& KeyAscii) { KeyAscii = FiltraTastoNumerico(KeyAscii); };
    for (auto& [i, box] : txtNumero) box->KeepsReturn = true;
    txtNumero.On(&ui::TextBox::KeyPress, [this](int Index, int& KeyAscii) {
        if (KeyAscii == ui::vbKeyReturn) {
            // Enter moves on as Tab does.
            KeyAscii = 0;
            // The boxes run from 0 to 9: Enter in box 3 goes to box 4, Enter in box 9 to the
            // button that adds the element.
            if (Index < 9) ui::Fuoco(txtNumero[Index + 1]);
            else ui::Fuoco(cmdOkElemento);
            return;
        }
        KeyAscii = FiltraTastoNumerico(KeyAscii);
    });
    txtNumero.On(&ui::TextBox::GotFocus, [this](int Index) { SelezionaTutto(txtNumero[Index]); });
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    cmdRiFre.Click = [this] { cmdRiFre_Click(); };
    cmdHelp.Click = [] { ctx().Guida.HelpContext(2070); };
}

// Builds the rows without their keys in a buffer that the next call overwrites. A caller that
// wants to keep them must copy them, as the assignments to salvate_ do. Leaving the keys out lets
// two sets of rows compare by content alone.
const std::vector<RigaFormazione>& frmFormazioniParticolari::Righe() const {
    vista_.clear();
    for (const Riga& r : righe_) vista_.push_back(r.r);
    return vista_;
}

void frmFormazioniParticolari::Form_Load() {
    std::vector<RigaFormazione> lette;
    const EsitoFormazioni esito = LeggiFormazioniPersonali(lette, &letto_);
    if (esito != EsitoFormazioni::Ok) {
        // Without the file's content the window would write back nothing over it.
        if (!rifiutata_) {
            if (esito == EsitoFormazioni::NonValido) Avviso("Archivio Formazioni non valido!");
            else MessaggioFileCorrotto(FileFormazioniPersonali().string());
        }
        // Must be set before Unload, whose handlers read it: Form_QueryUnload then skips the save
        // and FormUnload leaves the stored position alone. It also keeps a second failed load of
        // the same object from repeating the message.
        rifiutata_ = true;
        Unload();
        return;
    }
    ctx().FormCorrente = this;
    PosizionaForm(*this, ctx().PosizioneCentrata);
    ImpostaColoriForm(*this);
    // Keys come from a counter that only goes up here, so the key of a deleted row is not given
    // out again.
    for (RigaFormazione& r : lette) righe_.push_back({std::move(r), prossimaChiave_++});
    salvate_ = Righe();
    ListViewFormazioni.Clear();
    for (const std::string& nome : NomiFormazioni(Righe())) ListViewFormazioni.Add(Pulito(nome));
    if (ListViewFormazioni.Count() > 0) {
        ListViewFormazioni.SetSelectedIndex(1);
        RendiCorrente(ListViewFormazioni.Item(1).Text());
    }
}

// A save that succeeds, or finds nothing changed, lets the window close. After a failed save the
// question is put only for a close from the window's own menu; other unload modes go on without
// it.
void frmFormazioniParticolari::Form_QueryUnload(int& Cancel, int UnloadMode) {
    if (rifiutata_ || SalvaFormazioniPersonali()) return;
    // The user may keep the window, and the edits, to try again.
    if (UnloadMode == ui::vbFormControlMenu && !Conferma("Chiudere senza salvare le formazioni?")) Cancel = 1;
}

bool frmFormazioniParticolari::SalvaFormazioniPersonali() {
    // Judged on the rows, not on the bytes they would make: a file written in another order, or by
    // hand, is not rewritten, nor a save of another program undone, when the user changed nothing.
    if (Righe() == salvate_) return true;
    // salvate_ moves forward only after a successful write, so after a failure the rows still
    // count as changed and the next attempt writes them again.
    if (ScriviFormazioniPersonali(Righe(), letto_)) {
        salvate_ = Righe();
        return true;
    }
    const std::filesystem::path file = FileFormazioniPersonali();
    std::string testo = "Impossibile salvare il file " + file.string();
    // The bare message stands alone when no reason is known; the advice about reopening is added
    // only when the reason is a file changed by another program.
    if (const std::string motivo = RifiutoSalvataggio(file); !motivo.empty()) {
        testo += ".\r\n\r\n" + motivo;
        if (RifiutoFileCambiato(motivo, file))
            testo += "\r\nLe formazioni restano nella finestra: chiuderla senza salvare e riaprirla mostra quelle "
                     "salvate dall'altro programma.";
    }
    ui::MsgBox(testo, ui::vbCritical, "Errore");
    return false;
}

// Keeps the rows of one formation together, which the grouping in cmdStampa_Click relies on, so it
// runs after each added or renamed row. The sort is stable: elements of the same formation stay in
// the order they had.
void frmFormazioniParticolari::Ordina() {
    std::stable_sort(righe_.begin(), righe_.end(),
                     [](const Riga& a, const Riga& b) { return NomePrecede(a.r.Nome, b.r.Nome); });
}

// corrente_ holds the name already passed through Pulito, and row names get the same treatment
// before they are compared with it. An empty corrente_ means that no formation is current.
void frmFormazioniParticolari::RendiCorrente(const std::string& nome) {
    corrente_ = Pulito(nome);
    lblFormazione.SetCaption(corrente_);
    RiempiElementi();
}

void frmFormazioniParticolari::RiempiElementi() {
    ListViewElementi.Clear();
    const std::string& corrente = corrente_;
    for (const Riga& r : righe_) {
        if (Pulito(r.r.Nome) != corrente) continue;
        // The Tag is the only way back from a line to its row: the list sorts itself, so a
        // position in it says nothing about a position in righe_.
        ListViewElementi.Add(r.r.Elemento, {r.r.Numeri}).Tag = std::to_string(r.chiave);
    }
}

// Finds the line by name because the sorted list decides where an added one lands. Without a match
// the selection stays as it was.
void frmFormazioniParticolari::SelezionaFormazione(const std::string& nome) {
    for (int i = 1; i <= ListViewFormazioni.Count(); ++i) {
        if (Pulito(ListViewFormazioni.Item(i).Text()) == Pulito(nome)) {
            ListViewFormazioni.SetSelectedIndex(i);
            return;
        }
    }
}

// Positions count from 1 and 0 means no selection; callers must test for 0 before passing the
// result to Item or Remove.
int frmFormazioniParticolari::RigaSelezionata() const { return ListViewFormazioni.SelectedIndex(); }

// Proposes the number of listed elements plus one, so 5 when four are shown; the user may overtype
// it. It also runs after each added element, to empty the boxes for the next.
void frmFormazioniParticolari::MostraNumeroElemento() {
    txtId.SetText(std::to_string(ListViewElementi.Count() + 1));
    for (auto& [i, box] : txtNumero) box->SetText("");
    ui::Fuoco(txtNumero[0]);
}

void frmFormazioniParticolari::cmdNuovaFormazione_Click() {
    txtNuovaFormazione.SetText("");
    lblDescrizioneOperazione.SetCaption("Inserisci il nome della nuova formazione");
    // The same frame serves new names and renames; this flag tells cmdOk_Click which of the two it
    // is confirming.
    rinomina_ = false;
    fraInputFormazione.SetVisible(true);
    ui::Fuoco(txtNuovaFormazione);
}

void frmFormazioniParticolari::cmdModificaFormazione_Click() {
    if (corrente_.empty() || RigaSelezionata() == 0) {
        Avviso("Selezionare una formazione!");
        return;
    }
    txtNuovaFormazione.SetText(Pulito(ListViewFormazioni.Item(RigaSelezionata()).Text()));
    lblDescrizioneOperazione.SetCaption("Rinomina la formazione");
    rinomina_ = true;
    fraInputFormazione.SetVisible(true);
    ui::Fuoco(txtNuovaFormazione);
}

void frmFormazioniParticolari::cmdOk_Click() {
    // Blanks around a name can't be stored apart from the name itself.
    const std::string nome = Pulito(txtNuovaFormazione.Text());
    if (nome.empty()) {
        fraInputFormazione.SetVisible(false);
        return;
    }
    if (!NomeFormazioneValido(nome)) {
        Avviso("Nome non valido!");
        return;
    }
    // tranne is the list position to leave out: 0 leaves out none, while a rename passes its own
    // line.
    auto presente = [&](int tranne) {
        for (int i = 1; i <= ListViewFormazioni.Count(); ++i)
            if (i != tranne && Pulito(ListViewFormazioni.Item(i).Text()) == nome) return true;
        return false;
    };
    if (!rinomina_) {
        if (presente(0)) {
            Avviso("Formazione gi\xC3\xA0 presente !");
            return;
        }
        // A new name enters the list alone. righe_ has nothing to save for it until an element is
        // added under that name.
        ListViewFormazioni.Add(Pulito(nome));
        SelezionaFormazione(nome);
        fraInputFormazione.SetVisible(false);
        return;
    }
    // The line renamed is the one selected now, not the one selected when the frame was opened.
    const int selezionata = RigaSelezionata();
    if (selezionata == 0) {
        fraInputFormazione.SetVisible(false);
        return;
    }
    const std::string vecchio = Pulito(ListViewFormazioni.Item(selezionata).Text());
    if (nome == vecchio) {
        fraInputFormazione.SetVisible(false);
        return;
    }
    if (presente(selezionata)) {
        Avviso("Formazione gi\xC3\xA0 presente !");
        return;
    }
    // Removing and adding lets the sorted list put the new name in its place. From here on
    // selezionata may point to another line, so the line is looked up again by name at the end.
    ListViewFormazioni.Remove(selezionata);
    ListViewFormazioni.Add(Pulito(nome));
    for (Riga& r : righe_)
        if (Pulito(r.r.Nome) == vecchio) r.r.Nome = nome;
    Ordina();
    fraInputFormazione.SetVisible(false);
    // Has to follow the renaming of the rows: RiempiElementi picks them by name and would find
    // none under the new one.
    RendiCorrente(nome);
    SelezionaFormazione(nome);
}

void frmFormazioniParticolari::cmdCancellaFormazione_Click() {
    if (corrente_.empty() || RigaSelezionata() == 0) {
        Avviso("Selezionare una formazione!");
        return;
    }
    const int selezionata = RigaSelezionata();
    // Copied before the line is removed, since the rows are then filtered by this name.
    const std::string nome = Pulito(ListViewFormazioni.Item(selezionata).Text());
    if (!Conferma("Vuoi cancellare la formazione " + nome + "?")) return;
    ListViewFormazioni.Remove(selezionata);
    std::erase_if(righe_, [&](const Riga& r) { return Pulito(r.r.Nome) == nome; });
    ListViewElementi.Clear();
    // With no current formation, cmdNuovoElemento_Click refuses to open its frame until another
    // one is chosen.
    corrente_.clear();
    lblFormazione.SetCaption("");
}

void frmFormazioniParticolari::ListViewFormazioni_Click() {
    const int selezionata = RigaSelezionata();
    if (selezionata == 0) return;
    RendiCorrente(ListViewFormazioni.Item(selezionata).Text());
}

void frmFormazioniParticolari::cmdNuovoElemento_Click() {
    if (corrente_.empty()) {
        Avviso("Selezionare una formazione!");
        return;
    }
    fraNuovoElemento.SetVisible(true);
    MostraNumeroElemento();
}

void frmFormazioniParticolari::cmdOkElemento_Click() {
    std::int32_t valori[10];
    // A box left empty counts as 0, meaning unused, so gaps are allowed: 5, empty, 12 gives an
    // element of two numbers.
    for (int i = 0; i < 10; ++i) valori[i] = vb::ValLng(txtNumero[i].Text()).value_or(0);
    for (int i = 0; i < 9; ++i) {
        for (int j = i + 1; j < 10; ++j) {
            // Zeros are left out, or two empty boxes would clash. With 7 in boxes 2 and 5 the
            // focus goes to box 5, the later one.
            if (valori[i] != 0 && valori[i] == valori[j]) {
                Avviso("Non \xC3\xA8 possibile inserire numeri uguali!");
                ui::Fuoco(txtNumero[j]);
                return;
            }
        }
    }
    std::vector<int> numeri;
    for (int i = 0; i < 10; ++i) {
        if (valori[i] > 90) {
            Avviso("Numero non valido!");
            ui::Fuoco(txtNumero[i]);
            return;
        }
        if (valori[i] > 0) numeri.push_back(valori[i]);
    }
    if (numeri.empty()) {
        Avviso("Elemento non valido!");
        return;
    }
    if (txtId.Text().empty() || vb::ValLng(txtId.Text()).value_or(0) <= 0) {
        Avviso("Identificativo non valido!");
        ui::Fuoco(txtId);
        return;
    }
    // Pads on the left, so that ids sorted as text follow their numbers: "  9" comes before " 10",
    // whereas "9" would come after "10".
    const std::string id = vb::FormatText(txtId.Text(), "@@@");
    const std::string testo = TestoNumeri(numeri);
    // Drawn once and given to both the list line and the row; with different keys,
    // cmdCancellaElemento_Click would not find the row.
    const int chiave = prossimaChiave_++;
    ListViewElementi.Add(id, {testo}).Tag = std::to_string(chiave);
    righe_.push_back({{corrente_, id, testo}, chiave});
    Ordina();
    MostraNumeroElemento();
}

void frmFormazioniParticolari::cmdCancellaElemento_Click() {
    const int selezionato = ListViewElementi.SelectedIndex();
    if (selezionato == 0) return;
    const ui::ListItem& riga = ListViewElementi.Item(selezionato);
    if (!Conferma("Vuoi cancellare l'elemento " + Pulito(riga.Text()) + " - " + Pulito(riga.SubItem(1)) + "?")) return;
    // Exactly the element chosen, even when another one has the same numbers.
    const std::string chiave = ListViewElementi.Item(selezionato).Tag;
    std::erase_if(righe_, [&](const Riga& r) { return std::to_string(r.chiave) == chiave; });
    ListViewElementi.Remove(selezionato);
}

void frmFormazioniParticolari::cmdStampa_Click() {
    if (common::RifiutaStampaVuota(righe_.empty())) return;

    // The groups to print: the formations in the order of the record list.
    std::vector<std::vector<RigaFormazione>> gruppi;
    const std::string& corrente = corrente_;
    const bool soloCorrente = optFormazione[0].Value();
    for (const Riga& r : righe_) {
        const std::string nome = Pulito(r.r.Nome);
        if (soloCorrente && nome != corrente) continue;
        // A change of name opens a new group, so rows A, A, B give groups of two and one. The
        // empty test must come first, as back() needs an element; no group stays empty, which
        // g.front() relies on later.
        if (gruppi.empty() || Pulito(gruppi.back().front().Nome) != nome) gruppi.emplace_back();
        gruppi.back().push_back(r.r);
    }
    for (auto& g : gruppi)
        std::stable_sort(g.begin(), g.end(), [](const RigaFormazione& a, const RigaFormazione& b) {
            return a.Elemento < b.Elemento;
        });

    // The printer's own failure ends the print; it has told the user itself.
    StampaConDialogo([&](ui::Printer& p, int copie) {
        p.Font.Name = "Courier New";
        p.Font.Size = 10;
        for (int copia = 0; copia < copie; ++copia) {
            p.Print();
            p.Print();
            for (std::size_t k = 0; k < gruppi.size(); ++k) {
                const auto& g = gruppi[k];
                const int n = static_cast<int>(g.size());
                const bool ultimo = k + 1 == gruppi.size();
                // A long group starts where the page stands; a short one and the last one start
                // a new page when, with it, the page would pass 62 lines or the paper: the lines
                // are read from the page itself, so a page the printer began counts from its top.
                const int usate = static_cast<int>(std::lround(p.CurrentY / p.TextHeight("X")));
                // The 4 covers the two blank lines, the name and the blank line after it, so a
                // group of 10 needs room for 14.
                const bool sulFoglio = RigheCheStanno(p, n + 4) == n + 4;
                // With 50 lines used, a group of 20 would reach 70 and gets a new page; one of 55
                // that is not the last starts where the page stands.
                if ((usate + n > 62 || !sulFoglio) && (ultimo || n < 50)) p.NewPage();
                p.Print();
                p.Print();
                p.Font.Bold = true;
                p.Tab(7);
                p.Print(Pulito(g.front().Nome));
                p.Font.Bold = false;
                p.Print();
                for (const RigaFormazione& e : g) {
                    p.Tab(3);
                    // Stripped and padded again, so the ids line up whatever blanks the row holds.
                    p.PrintInline(vb::FormatText(Pulito(e.Elemento), "@@@"));
                    p.Tab(7);
                    p.Print(e.Numeri);
                }
            }
        }
    }, AvvisoStampa::Nessuno);
}

void frmFormazioniParticolari::cmdRiFre_Click() {
    // When the save fails the statistics window stays shut, so it does not open over edits that
    // exist only in memory.
    if (!SalvaFormazioniPersonali()) return;
    ui::form<frmFormazioniParticolariRitFre>().Show(ui::vbModeless, this);
}

} // namespace common

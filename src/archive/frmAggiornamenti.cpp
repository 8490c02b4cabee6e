/*
 * Appends draws from an update file to the Lotto archive in two steps. Opening a file reads it
 * whole, checks it against the date of the last archived draw and keeps an accepted result in
 * file_; the update button then writes the new draws held there. Choosing another file drops the
 * earlier result first, so what gets appended belongs to the last file that passed the check.
 */
#include "archive/frmAggiornamenti.h"

#include "common/ArchivioLotto.h"
#include "common/Context.h"
#include "common/FileAtomico.h"
#include "common/GestisciErrore.h"
#include "common/modSettaggi.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Platform.h"
#include "vb/vb.h"

namespace archive {

frmAggiornamenti::frmAggiornamenti() : ui::Form(FormName) {
    SetCaption("Aggiormanemto estrazioni da file");
    SetClientSize(3600, 2300);
    cmdAggiorna.SetEnabled(false);
    FormLoad = [this] { Form_Load(); };
    cmdApri.Click = [this] { cmdApri_Click(); };
    cmdAggiorna.Click = [this] { cmdAggiorna_Click(); };
    cmdEsci.Click = [this] { Unload(); };
    cmdHelp.Click = [] { common::ctx().Guida.HelpContext(1080); };
}

void frmAggiornamenti::Form_Load() {
    common::Context& c = common::ctx();
    // Stays 0 when the archive is empty, which is how the file check is told that there is no last
    // draw.
    DataUltimaEstrazione = 0;
    if (c.NumeroEstrazioni > 0) {
        const auto& r = c.Estrazioni[c.NumeroEstrazioni];
        lblNumero.SetCaption(std::to_string(r.NumeroAnno));
        lblAnno.SetCaption(std::string(r.Data + 4, 4));
        if (common::DataRecord(r, DataUltimaEstrazione)) lblUltima.SetCaption(vb::FormatData(DataUltimaEstrazione));
    }
    c.FormCorrente = this;
    common::ImpostaColoriForm(*this);
    cmdApri.SetToolTipText("Apre un archivio aggiornamento estrazioni precedentemente esportato");
    cmdAggiorna.SetToolTipText("Aggiorna l'archivio estrazioni con i dati del file selezionato");
    cmdEsci.SetToolTipText("Esci senza modificare nulla");
    cmdHelp.SetToolTipText("Spiegazioni dettagliate sul form attuale");
}

void frmAggiornamenti::cmdApri_Click() {
    // Cleared before the dialog opens, so a cancelled choice or a rejected file leaves nothing to
    // append.
    file_ = {};
    cmdAggiorna.SetEnabled(false);
    ui::FileDialogRequest req;
    req.DialogTitle = "Apri";
    req.Filter = "File aggiornamento Quintara (*.bin)|*.bin|File aggiornamento Quintara (*.zvq)|*.zvq|"
                 "Tutti i file (*.*)|*.*";
    req.FilterIndex = 1;
    std::string nome = ui::app().platform().ShowOpen(req);
    if (nome.empty()) return;
    std::string bytes;
    // The whole file is read and checked now: the append never reads a file changed under it.
    if (!common::LeggiFileIntero(nome, bytes)) bytes.clear();
    // Done before the last date is read again, because that date is looked up through
    // NumeroEstrazioni and the window may have been open for a while.
    common::RicontaArchivi();
    common::Context& c = common::ctx();
    DataUltimaEstrazione = 0;
    if (c.NumeroEstrazioni > 0) common::DataRecord(c.Estrazioni[c.NumeroEstrazioni], DataUltimaEstrazione);
    // A file that could not be read arrives here as empty bytes and is left to the same check.
    FileAggiornamento f = ControllaFileAggiornamento(bytes, DataUltimaEstrazione);
    if (f.esito == FileAggiornamento::Esito::Corrotto) {
        common::MessaggioFileCorrotto(nome);
        return;
    }
    lblFile.SetCaption(vb::FormatData(f.dataUltima));
    if (f.esito == FileAggiornamento::Esito::Discontinuo) {
        lblFile.SetCaption("");
        ui::MsgBox("Discontinuità di memorizzazione - Aggiornamento impossibile", ui::vbCritical,
                   "Aggiornamento archivi");
        return;
    }
    file_ = std::move(f);
    // An accepted file may hold no new draws; its date is then shown but the button stays off.
    cmdAggiorna.SetEnabled(!file_.nuovi.empty());
}

void frmAggiornamenti::cmdAggiorna_Click() {
    if (!cmdAggiorna.Enabled() || file_.nuovi.empty()) return;
    cmdAggiorna.SetEnabled(false);
    cmdApri.SetEnabled(false);
    bool ok = AccodaEstrazioni(file_.nuovi);
    cmdApri.SetEnabled(true);
    // After a failure the update button stays off although file_ is kept, so the file has to be
    // opened, and thus checked, again.
    if (!ok) {
        ui::MsgBox("Errore scrivendo l'archivio delle estrazioni: l'archivio non è stato modificato.",
                   ui::vbExclamation, Caption());
        return;
    }
    // The count and the date both come from file_, so the message is built before file_ is
    // emptied.
    std::size_t quante = file_.nuovi.size();
    ui::MsgBox("Aggiornamento archivi al " + vb::FormatData(file_.dataUltima) + " effettuato (" +
                   std::to_string(quante) + (quante == 1 ? " estrazione aggiunta)" : " estrazioni aggiunte)"),
               ui::vbInformation, "Aggiornamento archivi");
    file_ = {};
    common::AggiornaUltimaEstrazione();
    Unload();
}

} // namespace archive

#include "archive/maintenance/AggiornamentiDaFile.h"

#include "common/ArchivioLotto.h"
#include "common/Context.h"
#include "common/GestisciErrore.h"
#include "common/modSettaggi.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Platform.h"
#include "vb/vb.h"


namespace archive {

AggiornamentiDaFile::AggiornamentiDaFile(const char* nome, bool super) : ui::Form(nome), file_(super) {
    SetCaption(super ? "Agg. estrazioni SuperEnalotto da file" : "Aggiornamento estrazioni da file");
    // Wide enough for its whole title beside the title bar's buttons, and for the four
    // buttons with their words.
    SetClientSize(5300, 2200);
    cmdAggiorna.SetEnabled(false);
    FormLoad = [this] { Form_Load(); };
    QueryUnload = [this](int& Cancel, int) { Form_QueryUnload(Cancel); };
    cmdApri.Click = [this] { cmdApri_Click(); };
    cmdAggiorna.Click = [this] { cmdAggiorna_Click(); };
    ui::ChiudeLaFinestra(cmdEsci);
    cmdHelp.Click = [] { common::ctx().Guida.HelpContext(1080); };
}

void AggiornamentiDaFile::Form_Load() {
    Aggiornamento::Ultima u = file_.UltimaArchivio();
    lblNumero.SetCaption(u.numero);
    lblAnno.SetCaption(u.anno);
    if (u.data) lblUltima.SetCaption(vb::FormatData(u.data));
    common::ctx().FormCorrente = this;
    common::ImpostaColoriForm(*this);
    cmdApri.SetToolTipText("Apre un archivio aggiornamento estrazioni precedentemente esportato");
    cmdAggiorna.SetToolTipText("Aggiorna l'archivio estrazioni con i dati del file selezionato");
    cmdEsci.SetToolTipText("Esci senza modificare nulla");
    cmdHelp.SetToolTipText("Spiegazioni dettagliate sul form attuale");
}

void AggiornamentiDaFile::Form_QueryUnload(int& Cancel) {
    // The archive is being written: the window stays until the write is over.
    if (inScrittura_) Cancel = 1;
}

void AggiornamentiDaFile::cmdApri_Click() {
    file_.Chiudi();
    cmdAggiorna.SetEnabled(false);
    ui::FileDialogRequest req;
    req.DialogTitle = "Apri";
    req.Filter = file_.Super() ? "File aggiornamento Quintara (*.bin)|*.bin|Tutti i file (*.*)|*.*"
                               : "File aggiornamento Quintara (*.bin)|*.bin|File aggiornamento Quintara (*.zvq)|*.zvq|"
                                 "Tutti i file (*.*)|*.*";
    req.FilterIndex = 1;
    std::string nome = ui::app().platform().ShowOpen(req);
    if (nome.empty()) return;
    // Checked as it is read, the whole of it now: the append never reads a file changed under it.
    EsitoFile esito = file_.ControllaFile(nome);
    if (esito == EsitoFile::Corrotto) {
        ui::MsgBox(file_.MessaggioCorrotto(nome), ui::vbCritical, "Errore");
        file_.Chiudi();
        return;
    }
    if (esito == EsitoFile::NonValido) {
        ui::MsgBox(file_.MessaggioNonValido(), ui::vbCritical, "Aggiornamento archivi");
        file_.Chiudi();
        return;
    }
    if (esito == EsitoFile::ArchivioNonLetto) {
        ui::MsgBox(MessaggioAccodaFallita(false), ui::vbExclamation, Caption());
        file_.Chiudi();
        return;
    }
    lblFile.SetCaption(vb::FormatData(file_.DataFile()));
    if (esito == EsitoFile::Discontinuo) {
        lblFile.SetCaption("");
        file_.Chiudi();
        ui::MsgBox("Discontinuità di memorizzazione - Aggiornamento impossibile", ui::vbCritical,
                   "Aggiornamento archivi");
        return;
    }
    cmdAggiorna.SetEnabled(file_.Nuovi() > 0);
    // A file that ends on or before the archive's last draw adds nothing: said, rather than a
    // grey button alone (a file of real draws on the demo folder, whose invented ones run later).
    if (file_.Nuovi() == 0)
        ui::MsgBox(MessaggioNienteDaAggiungere(file_.UltimaArchivio().data), ui::vbInformation, "Aggiornamento archivi");
}

void AggiornamentiDaFile::cmdAggiorna_Click() {
    if (!cmdAggiorna.Enabled() || file_.Nuovi() == 0) return;
    cmdAggiorna.SetEnabled(false);
    cmdApri.SetEnabled(false);
    cmdEsci.SetEnabled(false);
    std::int32_t dataFile = file_.DataFile();
    inScrittura_ = true;
    bool ok = file_.Accoda();
    inScrittura_ = false;
    cmdApri.SetEnabled(true);
    cmdEsci.SetEnabled(true);
    common::AggiornaUltimaEstrazione();
    if (!ok) {
        ui::MsgBox(MessaggioAccodaFallita(file_.Riletto()),
                   ui::vbExclamation, Caption());
        // Refused while another program wrote: the file stays chosen for the retry.
        cmdAggiorna.SetEnabled(file_.Nuovi() > 0);
        return;
    }
    Aggiornamento::Ultima u = file_.UltimaArchivio();
    lblNumero.SetCaption(u.numero);
    lblAnno.SetCaption(u.anno);
    ui::MsgBox(file_.MessaggioFatto(dataFile), file_.Riletto() ? ui::vbInformation : ui::vbExclamation,
               "Aggiornamento archivi");
    Unload();
}

} // namespace archive

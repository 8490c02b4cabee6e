/*
 * Shows the last stored draw of one game and exports that game's archive on request. The super_
 * flag, fixed at construction, selects the archive, the destination and the wording throughout. A
 * click settles the destination, runs EsportaArchivio and closes the window only after a
 * successful write. The click handler and the unload handler share inScrittura_, which blocks
 * closing while the write is under way.
 */
#include "archive/maintenance/EsportazioneArchivio.h"

#include "archive/maintenance/Esportazione.h"
#include "common/ArchivioLotto.h"
#include "archive/maintenance/Aggiornamento.h"
#include "common/Context.h"
#include "common/RapportoTesto.h"
#include "common/VerificaStop.h"
#include "common/modSettaggi.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Platform.h"
#include "vb/vb.h"

namespace archive {

EsportazioneArchivio::EsportazioneArchivio(const char* nome, bool super) : ui::Form(nome), super_(super) {
    SetCaption(super ? "Esportazione archivio SuperEnalotto" : "Esportazione archivio lotto");
    SetClientSize(Larghezza, 1700);
    lblNumero.SetToolTipText("Numero estrazione");
    lblAnno.SetToolTipText("Anno estrazione");
    lblUltima.SetToolTipText("Data di esportazione degli archivi");
    FormLoad = [this] { Form_Load(); };
    QueryUnload = [this](int& Cancel, int) { Form_QueryUnload(Cancel); };
    cmdEsporta.Click = [this] { cmdEsporta_Click(); };
    ui::ChiudeLaFinestra(cmdEsci);
    cmdHelp.Click = [] { common::ctx().Guida.HelpContext(1100); };
}

std::filesystem::path EsportazioneArchivio::DestinazioneLotto() {
    return common::PercorsoFile("\\Archivi export\\AggiornamentoQnt.bin");
}

void EsportazioneArchivio::Form_Load() {
    const common::Context& c = common::ctx();
    // An empty archive shows no draw.
    const char* data = nullptr;
    int numero = 0;
    // With a count of zero neither branch runs, data stays null and the three labels are left
    // untouched.
    if (super_ && c.NumeroEstrazioniSuper > 0) {
        numero = c.SuperEnalotto[c.NumeroEstrazioniSuper].Concorso;
        data = c.SuperEnalotto[c.NumeroEstrazioniSuper].Data;
    } else if (!super_ && c.NumeroEstrazioni > 0) {
        numero = c.Estrazioni[c.NumeroEstrazioni].NumeroAnno;
        data = c.Estrazioni[c.NumeroEstrazioni].Data;
    }
    if (data) {
        lblNumero.SetCaption(std::to_string(numero));
        // Skips the two day and two month digits: "07012023" shows "2023".
        lblAnno.SetCaption(std::string(data + 4, 4));
        std::int32_t d;
        // The length is given explicitly because the date field is eight bare characters; one that
        // does not decode leaves the caption empty.
        lblUltima.SetCaption(common::DataRecord(std::string_view(data, 8), d) ? vb::FormatData(d) : "");
    }
    common::ctx().FormCorrente = this;
    common::ImpostaColoriForm(*this);
    cmdEsporta.SetToolTipText("Salva il file delle estrazioni");
}

void EsportazioneArchivio::Form_QueryUnload(int& Cancel) {
    if (inScrittura_) Cancel = 1;
}

void EsportazioneArchivio::cmdEsporta_Click() {
    std::filesystem::path destinazione;
    common::ContenutoLetto confermato;
    const char* titolo = super_ ? "Esportazione archivio" : "Esportazione archivi";
    if (super_) {
        ui::FileDialogRequest req;
        req.DialogTitle = "Salva";
        req.Filter = "File aggiornamento Quintara (*.bin)|*.bin|File aggiornamento Quintara (*.zvq)|*.zvq";
        req.FilterIndex = 1;
        std::string nome = ui::app().platform().ShowSave(req);
        // No name chosen ends the click before any control or flag has changed.
        if (nome.empty()) return;
        destinazione = nome;
        // An archive of the program is refused before any question; a file there is written over only
        // when the user says so, and only while it is what the question saw.
        if (const std::string rifiuto = RifiutoDestinazione(destinazione); !rifiuto.empty()) {
            ui::MsgBox(rifiuto, ui::vbExclamation, titolo);
            return;
        }
        // What the file held at the question is kept in confermato and travels to the write; on
        // the Lotto path it keeps its default value, as no question is asked.
        if (!common::ConfermaSovrascrittura(destinazione, confermato)) return;
    } else {
        // Its folder is made on first use by the write: a new installation has none.
        destinazione = DestinazioneLotto();
    }
    cmdEsporta.SetEnabled(false);
    cmdEsci.SetEnabled(false);
    // Set together with the disabled buttons, so neither a second export nor a close can start
    // during the write.
    inScrittura_ = true;
    EsitoScrittura e;
    {
        // The block bounds the life of occupato: it is destroyed before the buttons come back and
        // before a message box opens.
        ScritturaArchivi occupato;
        e = EsportaArchivio(super_, destinazione, std::move(confermato));
    }
    // Must be cleared before Unload below, since Form_QueryUnload cancels a close while it is
    // true.
    inScrittura_ = false;
    cmdEsporta.SetEnabled(true);
    cmdEsci.SetEnabled(true);
    // After a refusal the window stays open with its buttons enabled, so the user can try again
    // or, for SuperEnalotto, choose another file.
    if (!e.scritto) {
        ui::MsgBox(e.errore, ui::vbExclamation, titolo);
        return;
    }
    if (super_)
        ui::MsgBox("Esportazione archivio SuperEnalotto " + destinazione.string() + " al " + e.dataUltima + " effettuata",
                   ui::vbInformation, "Esportazione archivio");
    else
        ui::MsgBox("Esportazione archivio  al " + e.dataUltima + " effettuata\r\nDestinazione : " + destinazione.string(),
                   ui::vbInformation, "Esportazione archivi");
    Unload();
}

} // namespace archive

/*
 * Two buttons write the Lotto archive to files under \Test: one as three .IND files, the other as
 * a single CSV. Both build the whole content first and hand it to Scrivi, which replaces the files
 * through one journal and answers an error text, empty on success. The conversion runs under
 * common::Esegui with a progress bar and a stop test, while the CSV is built directly in its click
 * handler.
 */
#include "archive/maintenance/frmConversioni.h"

#include "archive/maintenance/Esportazione.h"
#include "archive/maintenance/Aggiornamento.h"
#include "common/Context.h"
#include "common/Esecuzione.h"
#include "common/ArchivioLotto.h"
#include "common/Giornale.h"
#include "common/VerificaStop.h"
#include "ui/Constants.h"
#include "ui/Platform.h"

namespace archive {

frmConversioni::frmConversioni() : ui::Form(FormName) {
    SetCaption("Conversione archivio Quintara Dos");
    SetClientSize(Larghezza, 1900);
    cmdControlla.Click = [this] { cmdControlla_Click(); };
    cmdCsv.Click = [this] { cmdCsv_Click(); };
}

std::string frmConversioni::Scrivi(const std::vector<std::pair<const char*, std::string>>& file) {
    ScritturaArchivi occupato;
    // Each file is written whole and afresh: a second run gives the same files. The three
    // make one archive, so they change together, whatever stops the program halfway.
    const std::filesystem::path giornale = common::PercorsoFile("\\Test") / common::NomeGiornale;
    common::ScritturaGiornale scrittura(giornale);
    for (const auto& [nome, bytes] : file) scrittura.Sostituisci(common::PercorsoFile(nome), bytes);
    if (!scrittura.Esegui()) {
        // The message names the group by its first file, so a failed conversion shows the path of
        // RUOTE.IND. The test for an empty list keeps front() from being called on an empty
        // vector.
        std::string errore = "Impossibile scrivere il file " +
                             (file.empty() ? std::string() : common::PercorsoFile(file.front().first).string());
        if (const std::string motivo = common::GiornaleRifiutato(giornale); !motivo.empty())
            errore += "\r\n\r\n" + motivo;
        return errore;
    }
    return {};
}

void frmConversioni::cmdControlla_Click() {
    if (common::Esecuzione::InCorso()) return;
    common::Context& c = common::ctx();
    // At least 1, so that an empty archive still gives the bar a range above zero.
    ProgressBar.SetMax(std::max(1, c.NumeroEstrazioni));
    // The draws are converted in memory and written only after: a stopped run writes
    // nothing, and the three files change together or not at all.
    common::OpzioniEsecuzione o;
    o.Esc = true;
    o.Barra = &ProgressBar;
    const auto esito = common::Esegui(*this, o, [](common::Esecuzione& e) {
        return ConversioneArchivio([&e](std::int32_t r) { e.Progresso(r); }, [&e] { return e.Stop(); });
    });
    if (!esito.Mostrabile()) return;
    const FileConversione& f = esito.Righe;
    // A stopped run clears the bar and returns before Scrivi, so the files under \Test are left
    // untouched.
    if (f.Interrotta) {
        ProgressBar.SetValue(0);
        return;
    }
    lblEstrazioni.SetCaption(std::to_string(f.convertite));
    std::string errore = Scrivi({{"\\Test\\RUOTE.IND", f.ruote}, {"\\Test\\COD_LOT.IND", f.codLot},
                                 {"\\Test\\ANNI.IND", f.anni}});
    ProgressBar.SetValue(ProgressBar.Max());
    lblUltima.SetCaption(f.dataUltima);
    if (!errore.empty()) ui::MsgBox(errore, ui::vbExclamation, Caption());
}

void frmConversioni::cmdCsv_Click() {
    cmdControlla.SetEnabled(false);
    cmdCsv.SetEnabled(false);
    common::Context& c = common::ctx();
    std::string errore = Scrivi({{"\\Test\\ArchivioQnt.csv", ArchivioCsv()}});
    // The count shown does not fall below PrimaConvertita - 1, even when the archive holds fewer
    // draws than that.
    lblEstrazioni.SetCaption(std::to_string(std::max(c.NumeroEstrazioni, PrimaConvertita - 1)));
    cmdControlla.SetEnabled(true);
    cmdCsv.SetEnabled(true);
    if (!errore.empty()) ui::MsgBox(errore, ui::vbExclamation, Caption());
}

} // namespace archive

#include "rational/signals/RapportoInCalce.h"

#include "common/FileAtomico.h"
#include "common/Lotto.h"
#include "common/RapportoTesto.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Platform.h"

namespace rational::segnali {

bool SalvaRapportoInCalce(bool vuoto, const std::string& nomeProposto, const std::vector<std::string>& righe) {
    const std::string file = common::ChiediFileTesto(vuoto, nomeProposto, "File di testo (*.Txt)|*.Txt");
    if (file.empty()) return false;
    std::string testo;
    // Replaced only while it is what the user was asked about, or what was read to add to it.
    common::ContenutoLetto letto;
    if (!common::ContenutoDaSostituire(file, letto)) return false;
    if (letto != common::ContenutoLetto::Mancante()) {
        const int risposta =
            ui::MsgBox("Il file " + file + " \xC3\xA8 gi\xC3\xA0 esistente. Le informazioni vanno aggiunte in calce ?",
                       ui::vbYesNoCancel + ui::vbExclamation + ui::vbDefaultButton2, "Conferma");
        if (risposta == ui::vbCancel) return false;
        if (risposta == ui::vbYes && !common::LeggiFileIntero(file, testo)) {
            ui::MsgBox("Impossibile leggere il file " + file + ".", ui::vbCritical, "Errore");
            return false;
        }
        if (risposta == ui::vbYes) letto = common::ContenutoLetto::Di(testo);
    }
    for (const auto& r : righe) testo += r + "\r\n";
    return common::ScriviTestoRapportoLetto(file, std::move(testo), std::move(letto));
}

} // namespace rational::segnali
